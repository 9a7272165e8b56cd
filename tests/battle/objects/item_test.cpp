// Pick-up items: rewards by kind, merging into the item bar, blinking and vanishing, the chest, the flight
// to the bar, bounces, the level fade, and the pick-up by units that walk into an item.
#include "battle/objects/CXFx.h"
#include "battle/objects/CXItem.h"
#include "FactoryFixture.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIItem.h"

#include <memory>

using namespace factory_test;

namespace {

class ItemTest : public FactoryTest {
protected:
    ItemTest() {
        m_camera.SetMainCamera(m_pMain = AddActor(1, 10, 500), 0);
    }
    CXGameUIStage& Stage() { return *m_ui.m_pXGameUIStage; }

    // An item of that type lying still on the ground line at x, joined to its group.
    CXItem* MakeItem(int iType, float x = 1000) {
        auto* p = static_cast<CXItem*>(CXCreateObj::Set(iType));
        p->m_vTransform = PVRTVec3(x, 1728, 0);
        m_manager.OBM_ListAddProc();
        return p;
    }
    // One world frame, and then whether the item is still in the world.
    static bool Alive(const CXObjLink& l) { return l.Get() != nullptr; }

    CXPlayer* m_pMain = nullptr;
};

TEST_F(ItemTest, RewardsByKind) {
    m_world.iPlayerLV = 5;
    CXItem* coin = MakeItem(646);
    Frame();
    coin->m_fHP = 10;
    coin->OnSendMessage(CXObj::MSG_HIT, nullptr);
    EXPECT_FLOAT_EQ(Stage().m_XGameResult.fGetGold, 11);
    EXPECT_FLOAT_EQ(Stage().m_XGameResult.fBonus, 1.1f);
    EXPECT_EQ(Stage().m_iGetGoldCount, 1);
    EXPECT_NE(coin->IsDeactive(), 0);

    CXItem* gems = MakeItem(647);
    gems->m_fHP = 7;
    gems->OnSendMessage(CXObj::MSG_HIT, nullptr);
    EXPECT_EQ(Stage().m_iGemsTotal, 7);
    EXPECT_EQ(Stage().m_iGetGemsCount, 1);

    CXItem* score = MakeItem(646);
    score->m_iBoxType = CXItem::ID_TYPE_SCORE;
    score->m_fHP = 25;
    score->OnSendMessage(CXObj::MSG_HIT, nullptr);
    EXPECT_FLOAT_EQ(Stage().m_XGameResult.fScore, 25);
    EXPECT_FLOAT_EQ(Stage().m_XGameResult.fBonus, 1.1f + 2);
    m_manager.OBM_ListAddProc();
    bool bText = false;
    for (CXObj* o : m_manager.m_listObj[13])
        if (auto* fx = dynamic_cast<CXFx*>(o); fx && fx->m_strFont == "SCORE +25") bText = fx->m_iDeleteTick == 30;
    EXPECT_TRUE(bText);

    CXItem* bag = MakeItem(646);
    bag->m_iBoxType = CXItem::ID_TYPE_GOLDBAG;
    bag->m_fHP = 20;
    bag->OnSendMessage(CXObj::MSG_HIT, nullptr);
    EXPECT_FLOAT_EQ(Stage().m_XGameResult.fGetGold, 31);
    EXPECT_EQ(Stage().m_iGetGoldCount, 2);

    CXItem* card = MakeItem(656);
    card->m_iBoxType = CXItem::ID_TYPE_COOLTIME;
    card->m_iTargetGroup = 2;
    card->m_iHitShootGroup = 1;
    card->m_iBoxParam1 = 1;
    card->m_iBoxParam2 = 751;
    card->m_iAttackPeriod = 300;
    card->OnSendMessage(CXObj::MSG_HIT, nullptr);
    ASSERT_EQ(Items().m_XCoolTime.m_list[1].size(), 1u);
    const CXGameUIItemCoolTime* g = Items().m_XCoolTime.m_list[1].front();
    EXPECT_EQ(g->m_iSide, 2);
    EXPECT_EQ(g->m_iFamily, 1);
    EXPECT_EQ(g->m_iUnitID, 751);
    EXPECT_FLOAT_EQ(g->m_fLength, 300);
    EXPECT_FLOAT_EQ(g->m_vScale.x, 0.8f);

    // Kinds without a reward only go.
    for (int k : {22, 23, 29, 36}) {
        CXItem* none = MakeItem(646);
        none->m_iBoxType = k;
        none->OnSendMessage(CXObj::MSG_HIT, nullptr);
        EXPECT_NE(none->IsDeactive(), 0);
    }
    EXPECT_FLOAT_EQ(Stage().m_XGameResult.fGetGold, 31);
    EXPECT_TRUE(Items().m_listItemPlayer.empty());
}

TEST_F(ItemTest, BattleItemsMergeByKindAndTheCameraComesBack) {
    CXItem* first = MakeItem(656); // kind 3
    Frame();
    first->OnSendMessage(CXObj::MSG_HIT, nullptr);
    ASSERT_EQ(Items().m_listItemPlayer.size(), 1u);
    CXGameUIItem* e = Items().m_listItemPlayer.front();
    EXPECT_EQ(e->m_iKind, 3);
    EXPECT_EQ(e->m_iCount, 0);

    CXItem* second = MakeItem(656);
    second->m_iItemTouch = 1;
    Frame();
    m_camera.m_pTarget = second; // a delayed item took the camera
    second->OnSendMessage(CXObj::MSG_HIT, nullptr);
    EXPECT_EQ(Items().m_listItemPlayer.size(), 1u);
    EXPECT_EQ(e->m_iCount, 1);
    EXPECT_EQ(e->m_iUseCount, 1);
    EXPECT_EQ(m_camera.m_pTarget.Get(), m_pMain);
    EXPECT_FLOAT_EQ(m_pMain->m_vTransform.x, second->m_vTransform.x);

    // Strength by kind and the kind extras.
    CXItem* rocket = MakeItem(655); // kind 2 keeps its value
    rocket->OnSendMessage(CXObj::MSG_HIT, nullptr);
    EXPECT_FLOAT_EQ(Items().m_listItemPlayer.front()->m_fStrength, 100);
    CXItem* rate = MakeItem(666); // kind 13
    rate->OnSendMessage(CXObj::MSG_HIT, nullptr);
    EXPECT_FLOAT_EQ(Items().m_listItemPlayer.front()->m_fStrength, 0);
    EXPECT_FLOAT_EQ(Items().m_listItemPlayer.front()->m_fRate, 0.5f);
}

TEST_F(ItemTest, UntakenItemsBlinkFrom451AndVanishFrom601) {
    CXItem* p = MakeItem(654); // kind 1
    p->m_bAutoEat = 0;
    CXObjLink l = p;
    Frame();
    p->m_iCurTick = 450;
    Frame();
    EXPECT_EQ(p->m_bDraw, 1);
    std::vector<int> draws;
    for (int i = 0; i < 4; ++i) {
        Frame();
        draws.push_back(p->m_bDraw);
    }
    EXPECT_EQ(draws, (std::vector<int>{1, 0, 0, 1})); // ticks 451..454: bit 1 of the tick
    p->m_iCurTick = 600;
    Frame();
    EXPECT_EQ(p->m_iDeadTick, 0);
    Frame();
    EXPECT_EQ(p->m_iDeadTick, 601);
    for (int i = 0; i < 400 && Alive(l); ++i)
        Frame();
    EXPECT_FALSE(Alive(l));
}

TEST_F(ItemTest, TouchedChestOpensSpillsOnTheFifthFrameAndEnds) {
    CXItem* chest = MakeItem(650);
    CXObjLink l = chest;
    chest->m_fHP = 77;
    chest->Create2D(&m_sprite);
    Frame();
    chest->SetMotion(0);
    chest->m_iEatState = 1;
    Frame();
    EXPECT_EQ(chest->GetMotion(), 1);
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(chest->GetMotion(), 1);
    Frame(); // fifth frame of motion 1
    EXPECT_EQ(chest->GetMotion(), 2);
    EXPECT_EQ(chest->m_iItemLife, chest->m_iCurTick + 19); // the tick counted on after the check
    m_manager.OBM_ListAddProc();
    int coins = 0;
    for (CXObj* o : m_manager.m_listObj[8])
        if (auto* c = dynamic_cast<CXPlayer*>(o); c && c != chest && o->m_iType == 650) {
            ++coins;
            EXPECT_EQ(c->m_fHP, 77);
        }
    EXPECT_EQ(coins, 15);
    int frames = 0;
    while (Alive(l) && frames < 40) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 20);
}

TEST_F(ItemTest, FlightRadiusGrowsWithTheScrollStep) {
    for (float step : {0.0f, 4.0f}) {
        SCOPED_TRACE(step);
        Scene().m_fCameraScrollStep = step;
        CXItem* p = MakeItem(654);
        Frame();
        p->m_iCurTick = 100;
        const PVRTVec3 target(m_camera.m_vPos.x, m_camera.m_vPos.y - 250, 0);
        p->m_vTransform = PVRTVec3(target.x + 110, target.y, 0);
        p->OnTrace();
        EXPECT_EQ(p->IsDeactive(), step == 0 ? 0 : 1);
        EXPECT_LE(p->m_vMoveDelta.x, -5); // the step toward the bar, at least 5
    }
}

TEST_F(ItemTest, BouncesScaleTheSpeedsUntilTheThirdLanding) {
    CXItem* p = MakeItem(646);
    Frame();
    p->m_iJumpCount = 0;
    p->m_iJumpCountMax = 3;
    p->m_XMotionDamage.vJump = PVRTVec3(10, 20, 4);
    float x = 10, y = 20;
    for (int i = 0; i < 3; ++i) {
        p->m_XMotionDamage.fJumpStartY = 0;
        p->OnCollideLanding(nullptr);
        x *= 0.35f;
        y *= -0.3f;
        EXPECT_FLOAT_EQ(p->m_XMotionDamage.vJump.x, x);
        EXPECT_FLOAT_EQ(p->m_XMotionDamage.vJump.y, y);
        EXPECT_FLOAT_EQ(p->m_XMotionDamage.vJump.z, 0);
        EXPECT_EQ(p->m_iJumpCount, i + 1);
        p->m_XMotionDamage.vJump.y = 20;
        y = 20;
    }
    p->OnCollideLanding(nullptr);
    EXPECT_FLOAT_EQ(p->m_XMotionDamage.vJump.x, 0);
    EXPECT_FLOAT_EQ(p->m_XMotionDamage.vJump.y, 0);
}

TEST_F(ItemTest, LevelFadeCountsDownFrom19) {
    CXItem* p = MakeItem(654);
    p->m_bAutoEat = 0;
    CXObjLink l = p;
    Frame();
    p->m_iItemLife = p->m_iCurTick;
    p->SetDeleteAlpha(19);
    p->m_XRenderDESC.iBlend = 0;
    std::vector<int> levels;
    int ticks = 0;
    while (Alive(l) && ticks < 40) {
        Frame();
        ++ticks;
        if (Alive(l)) levels.push_back(p->m_XRenderDESC.iBlend);
    }
    std::vector<int> want;
    for (int v = 19; v >= 5; --v)
        want.push_back(v);
    EXPECT_EQ(levels, want);
    EXPECT_EQ(ticks, 16);
}

TEST_F(ItemTest, DoneWhenCoinsAndBattleItemsFlyToTheBar) {
    CXItem* coin = MakeItem(646);
    CXItem* item = MakeItem(658); // kind 5, flies by itself
    CXObjLink lc = coin, li = item;
    for (int i = 0; i < 300 && (Alive(lc) || Alive(li)); ++i)
        Frame();
    EXPECT_FALSE(Alive(lc));
    EXPECT_FALSE(Alive(li));
    EXPECT_FLOAT_EQ(Stage().m_XGameResult.fGetGold, 10);
    ASSERT_EQ(Items().m_listItemPlayer.size(), 1u);
    EXPECT_EQ(Items().m_listItemPlayer.front()->m_iKind, 5);
}

} // namespace
