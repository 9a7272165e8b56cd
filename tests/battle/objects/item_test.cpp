// Pick-up items: rewards by kind, merging into the item bar, blinking and vanishing, the chest, the flight
// to the bar, bounces, the level fade, and the pick-up by units that walk into an item.
#include "battle/objects/CXFx.h"
#include "battle/objects/CXItem.h"
#include "FactoryFixture.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayer.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemCoolTimeManager.h"

#include <cmath>
#include <memory>

using namespace factory_test;

namespace {

// Fixture with a main unit under the camera and helpers that make items. Tests either send MSG_HIT
// for an immediate reward or run frames to see the item's own life.
class ItemTest : public FactoryTest {
protected:
    ItemTest() {
        // The main unit has to be the camera's before any test runs, because items that borrow the
        // camera give it back to this unit.
        m_camera.SetMainCamera(m_pMain = AddActor(1, 10, 500), 0);
    }
    CXGameUIStage& Stage() { return *m_ui.m_pXGameUIStage; }

    // An item of that type lying still on the ground line at x, joined to its group.
    CXItem* MakeItem(int iType, float x = 1000) {
        // The factory only queues the item, so its position can be set before it joins the group.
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
    // At player level 5 a coin of 10 pays 11. The gold bag further down pays exactly its 20, which
    // makes 31.
    EXPECT_FLOAT_EQ(Stage().m_XGameResult.fGetGold, 11);
    EXPECT_FLOAT_EQ(Stage().m_XGameResult.fGetBonus, 1.1f);
    EXPECT_EQ(m_world.m_iGoldItemCount, 1);
    EXPECT_NE(coin->IsDeactive(), 0);

    CXItem* gems = MakeItem(647);
    gems->m_fHP = 7;
    gems->OnSendMessage(CXObj::MSG_HIT, nullptr);
    EXPECT_EQ(Stage().m_iGemsTotal, 7);
    EXPECT_EQ(m_world.m_iGemsItemCount, 1);

    CXItem* score = MakeItem(646);
    // The item is made as a coin and relabelled: the reward follows m_iBoxType, not the type it
    // was created with.
    score->m_iBoxType = CXItem::ID_TYPE_SCORE;
    score->m_fHP = 25;
    score->OnSendMessage(CXObj::MSG_HIT, nullptr);
    EXPECT_FLOAT_EQ(Stage().m_XGameResult.fCurrentScore, 25);
    EXPECT_FLOAT_EQ(Stage().m_XGameResult.fGetBonus, 1.1f + 2);
    m_manager.OBM_ListAddProc();
    bool bText = false;
    // The score text is found by its string, and bText also needs its delete tick to be 30.
    for (CXObj* o : m_manager.m_listObj[13])
        if (auto* fx = dynamic_cast<CXFx*>(o); fx && fx->m_strFont == "SCORE +25") bText = fx->m_iDeleteTick == 30;
    EXPECT_TRUE(bText);

    CXItem* bag = MakeItem(646);
    bag->m_iBoxType = CXItem::ID_TYPE_GOLDBAG;
    bag->m_fHP = 20;
    bag->OnSendMessage(CXObj::MSG_HIT, nullptr);
    EXPECT_FLOAT_EQ(Stage().m_XGameResult.fGetGold, 31);
    EXPECT_EQ(m_world.m_iGoldItemCount, 2);

    CXItem* card = MakeItem(656);
    card->m_iBoxType = CXItem::ID_TYPE_COOLTIME;
    // The card carries its data in fields with other names: m_iTargetGroup becomes the slot,
    // m_iHitShootGroup the side and its list, the two box parameters the unit's family and ID, and
    // m_iAttackPeriod the full time.
    card->m_iTargetGroup = 2;
    card->m_iHitShootGroup = 1;
    card->m_iBoxParam1 = 1;
    card->m_iBoxParam2 = 751;
    card->m_iAttackPeriod = 300;
    card->OnSendMessage(CXObj::MSG_HIT, nullptr);
    ASSERT_EQ(Scene().m_pXGameUIItemCoolTimeManager->m_list[1].size(), 1u);
    const CXGameUIItemCoolTime* g = Scene().m_pXGameUIItemCoolTimeManager->m_list[1].front();
    EXPECT_EQ(g->m_iSlot, 2);
    EXPECT_EQ(g->m_iSide, 1);
    EXPECT_EQ(g->m_iUnitFamily, 1);
    EXPECT_EQ(g->m_iUnitID, 751);
    EXPECT_FLOAT_EQ(g->m_fTimeMax, 300);
    EXPECT_FLOAT_EQ(g->m_fTimeRate, 1);
    EXPECT_FLOAT_EQ(g->m_fScale, 0.8f);
    EXPECT_FLOAT_EQ(g->m_vScale.x, 0.8f);

    // Kinds without a reward only go.
    for (int k : {22, 23, 29, 36}) {
        CXItem* none = MakeItem(646);
        none->m_iBoxType = k;
        none->OnSendMessage(CXObj::MSG_HIT, nullptr);
        EXPECT_NE(none->IsDeactive(), 0);
    }
    // The gold is still 31 and the bar empty, so neither these kinds nor the ones before them left
    // anything behind.
    EXPECT_FLOAT_EQ(Stage().m_XGameResult.fGetGold, 31);
    EXPECT_TRUE(Items().m_listItem[0].empty());
}

TEST_F(ItemTest, BattleItemsMergeByKindAndTheCameraComesBack) {
    CXItem* first = MakeItem(656); // kind 3
    Frame();
    first->OnSendMessage(CXObj::MSG_HIT, nullptr);
    ASSERT_EQ(Items().m_listItem[0].size(), 1u);
    // The entry is changed in place when a second item of its kind arrives, so this pointer serves
    // for the later checks too.
    CXGameUIItem* e = Items().m_listItem[0].front();
    EXPECT_EQ(e->m_iType, 3);
    EXPECT_EQ(e->m_iUseCount, 1);
    EXPECT_EQ(e->m_iPickCount, 0);

    // Merging keeps the list at one entry: the uses go from 1 to 2 and the picks from 0 to 1.
    CXItem* second = MakeItem(656);
    second->m_iItemTouch = 1;
    Frame();
    m_camera.m_pTarget = second; // a delayed item took the camera
    second->OnSendMessage(CXObj::MSG_HIT, nullptr);
    EXPECT_EQ(Items().m_listItem[0].size(), 1u);
    EXPECT_EQ(e->m_iPickCount, 1);
    EXPECT_EQ(e->m_iUseCount, 2);
    EXPECT_EQ(m_camera.m_pTarget.Get(), m_pMain);
    // The main unit is moved to the item's x as the camera returns to it, so the view does not
    // jump.
    EXPECT_FLOAT_EQ(m_pMain->m_vTransform.x, second->m_vTransform.x);

    // Strength by kind and the kind extras.
    CXItem* rocket = MakeItem(655); // kind 2 keeps its value
    // Kinds 2 and 13 are new to the bar, so each is appended and back() is the entry just made.
    rocket->OnSendMessage(CXObj::MSG_HIT, nullptr);
    EXPECT_FLOAT_EQ(Items().m_listItem[0].back()->m_fPower, 100);
    CXItem* rate = MakeItem(666); // kind 13
    rate->OnSendMessage(CXObj::MSG_HIT, nullptr);
    EXPECT_FLOAT_EQ(Items().m_listItem[0].back()->m_fPower, 0);
    EXPECT_FLOAT_EQ(Items().m_listItem[0].back()->m_fParam, 0.5f);
}

TEST_F(ItemTest, UntakenItemsBlinkFrom451AndVanishFrom601) {
    CXItem* p = MakeItem(654); // kind 1
    // Without this the item would fly to the bar by itself long before it blinks.
    p->m_bAutoEat = 0;
    CXObjLink l = p;
    Frame();
    p->m_iCurTick = 450;
    Frame();
    EXPECT_EQ(p->m_bDraw, 1);
    std::vector<int> draws;
    // Blinking shows the item while bit 1 of the tick is set: 451 is 448 + 3, so shown; 452 and
    // 453 leave the bit clear; 454 sets it again.
    for (int i = 0; i < 4; ++i) {
        Frame();
        draws.push_back(p->m_bDraw);
    }
    EXPECT_EQ(draws, (std::vector<int>{1, 0, 0, 1})); // ticks 451..454: bit 1 of the tick
    // The check sees the tick before it is counted on: the first frame tests 600 and does nothing,
    // the second tests 601 and marks the item as dead.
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
    // This is the state a touch leaves behind. The next frame turns it into the opening motion.
    chest->m_iEatState = 1;
    Frame();
    EXPECT_EQ(chest->GetMotion(), 1);
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(chest->GetMotion(), 1);
    // One frame entered motion 1 and three more passed in it, so this is the fifth, when the chest
    // spills and goes on to motion 2.
    Frame(); // fifth frame of motion 1
    EXPECT_EQ(chest->GetMotion(), 2);
    // The end is 20 ticks after the check, and one of them is already counted here. That leaves
    // the 20 frames the last loop measures.
    EXPECT_EQ(chest->m_iItemLife, chest->m_iCurTick + 19); // the tick counted on after the check
    m_manager.OBM_ListAddProc();
    int coins = 0;
    // The coins have the chest's own type 650 and share its group, so the chest is left out by its
    // pointer. Each coin carries the chest's full value.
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
        // x shrinks from landing to landing: 10, 3.5, 1.225, 0.42875. The fall speed is put back
        // to 20 each time, so every bounce in this loop gives -6.
        x *= 0.35f;
        y *= -0.3f;
        EXPECT_FLOAT_EQ(p->m_XMotionDamage.vJump.x, x);
        EXPECT_FLOAT_EQ(p->m_XMotionDamage.vJump.y, y);
        EXPECT_FLOAT_EQ(p->m_XMotionDamage.vJump.z, 0);
        EXPECT_EQ(p->m_iJumpCount, i + 1);
        p->m_XMotionDamage.vJump.y = 20;
        y = 20;
    }
    // The count has reached its maximum of 3, so this fourth landing stops the item instead of
    // bouncing it.
    p->OnCollideLanding(nullptr);
    EXPECT_FLOAT_EQ(p->m_XMotionDamage.vJump.x, 0);
    EXPECT_FLOAT_EQ(p->m_XMotionDamage.vJump.y, 0);
}

TEST_F(ItemTest, LevelFadeCountsDownFrom19) {
    CXItem* p = MakeItem(654);
    p->m_bAutoEat = 0;
    CXObjLink l = p;
    Frame();
    // The life ends at the current tick, so the fade starts with the next frame.
    p->m_iItemLife = p->m_iCurTick;
    p->SetDeleteAlpha(19);
    // Cleared so that the first level recorded must have been written by the fade.
    p->m_XRenderDESC.iBlend = 0;
    std::vector<int> levels;
    int ticks = 0;
    while (Alive(l) && ticks < 40) {
        Frame();
        ++ticks;
        // After the last frame p is gone, so its level may be read only while the link holds.
        if (Alive(l)) levels.push_back(p->m_XRenderDESC.iBlend);
    }
    std::vector<int> want;
    // Levels 19 down to 5 are 15 frames. The 16th removes the item, hence 16 ticks.
    for (int v = 19; v >= 5; --v)
        want.push_back(v);
    EXPECT_EQ(levels, want);
    EXPECT_EQ(ticks, 16);
}

// The colour fade dims the colour and its alpha word over 15 ticks; the draw alpha (0..255) is left alone.
TEST_F(ItemTest, ColourFadeDimsTheColourNotTheDrawAlpha) {
    CXItem* p = MakeItem(654);
    p->m_bAutoEat = 0;
    CXObjLink l = p;
    Frame();
    p->m_iItemLife = p->m_iCurTick;
    p->SetDeleteAlpha(2);
    // The starting colour is kept because each step is checked against it, not against the step
    // before.
    const PVRTVec4 c = p->m_XRenderDESC.vColor;
    const float fAlpha = p->m_XRenderDESC.fAlpha;
    int ticks = 0;
    while (Alive(l) && ticks < 40) {
        Frame();
        ++ticks;
        if (!Alive(l)) break;
        // Tick 1 still has the full colour, tick 2 has 14/15 of it and tick 16 has none. The item
        // is gone on tick 17.
        const float f = 1 - static_cast<float>(ticks - 1) / 15;
        EXPECT_FLOAT_EQ(p->m_XRenderDESC.fAlpha, fAlpha) << ticks;
        // The alpha word is only capped by the factor, while the colour parts are multiplied by
        // it.
        EXPECT_FLOAT_EQ(p->m_XRenderDESC.vColor.w, std::min(f, c.w)) << ticks;
        EXPECT_FLOAT_EQ(p->m_XRenderDESC.vColor.x, c.x * f) << ticks;
        EXPECT_EQ(p->m_XRenderDESC.iBlend, 2) << ticks;
    }
    EXPECT_EQ(ticks, 17);
}

TEST_F(ItemTest, DoneWhenCoinsAndBattleItemsFlyToTheBar) {
    CXItem* coin = MakeItem(646);
    CXItem* item = MakeItem(658); // kind 5, flies by itself
    CXObjLink lc = coin, li = item;
    // The limit only keeps a stuck item from hanging the test. The checks after the loop decide.
    for (int i = 0; i < 300 && (Alive(lc) || Alive(li)); ++i)
        Frame();
    EXPECT_FALSE(Alive(lc));
    EXPECT_FALSE(Alive(li));
    EXPECT_FLOAT_EQ(Stage().m_XGameResult.fGetGold, 10);
    ASSERT_EQ(Items().m_listItem[0].size(), 1u);
    EXPECT_EQ(Items().m_listItem[0].front()->m_iType, 5);
}

} // namespace

namespace {

// Units walking into items.
class PickUpTest : public ItemTest {
protected:
    PickUpTest() {
        // Mode 1 lets both sides take supplies. A test that needs the other rule sets the mode to
        // 0 itself.
        m_world.iGameMode = 1;
    }
    // A unit standing (motion 1) at x on the ground, 40 x 80, that takes items.
    CXPlayer* Unit(int iGroup, float x = 1000) {
        CXPlayer* u = AddActor(1, iGroup, x);
        u->m_vCollide = PVRTVec3(40, 80, 0);
        u->SetMotion(1);
        // 50 of 200 makes a full heal easy to see. Several tests take HP = 200 as the sign that
        // the item was taken.
        u->m_fHP = 50;
        u->m_fHPMax = 200;
        u->m_iItemTouch = 1;
        return u;
    }
    // An item that lies still, old enough to be taken.
    CXItem* Lying(int iType, float x = 1000) {
        CXItem* p = MakeItem(iType, x);
        // The frame comes before the values below, as its own step would change tick, speed and
        // jump again.
        Frame();
        p->m_iCurTick = 40;
        p->m_iItemTouch = 1;
        p->m_bDraw = 1;
        p->m_vMoveDelta = PVRTVec3();
        p->m_XMotionDamage.vJump = PVRTVec3();
        p->m_vCollide = PVRTVec3(60, 60, 0); // the demo sheets' attack boxes size some items to nothing
        return p;
    }
};

TEST_F(PickUpTest, OnlyStillItemsOfThirtyTicksAreTaken) {
    struct Case {
        int64_t tick;
        float vx, jumpY;
        bool taken;
    };
    // One condition fails in each refused row: too young at 29, sliding sideways, or still
    // jumping. The last row meets them all at exactly 30 ticks.
    for (const Case& c : {Case{29, 0, 0, false}, Case{30, 2, 0, false}, Case{30, 0, -1, false}, Case{30, 0, 0, true}}) {
        SCOPED_TRACE(c.tick);
        CXItem* p = Lying(648);
        CXPlayer* u = Unit(10);
        p->m_iCurTick = c.tick;
        p->m_vMoveDelta.x = c.vx;
        p->m_XMotionDamage.vJump.y = c.jumpY;
        // Called directly rather than through a frame, which would count the tick on from 29 to
        // 30.
        p->OnAttackCollide();
        EXPECT_EQ(u->m_fHP == 200, c.taken);
        // Both are removed so that the next row does not find this unit or an item that was
        // refused.
        u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

TEST_F(PickUpTest, PlayerUnitsComeFirstAndTheCampaignKeepsOwnSupplies) {
    CXItem* p = Lying(648);
    // The enemy is added first, so the player's unit is served for its group and not for its place
    // in a list.
    CXPlayer* enemy = Unit(9);
    CXPlayer* player = Unit(10);
    p->OnAttackCollide();
    EXPECT_EQ(player->m_fHP, 200);
    EXPECT_EQ(enemy->m_fHP, 50);
    EXPECT_EQ(player->m_iInvincibleMax, 90);
    EXPECT_EQ(player->m_iReflectHoldTicks, 180);
    // The healed unit flashes white through the whole count, not only its first steps.
    for (int i = 0; i < 9; ++i) {
        player->OnCheckHitCount();
        EXPECT_EQ(player->m_iDupBlend, 3) << i;
    }
    player->OnCheckHitCount();
    EXPECT_EQ(player->m_iDupBlend, 0);
    EXPECT_EQ(p->m_bEnable, 0);
    EXPECT_EQ(p->m_iDeleteAlpha, 19); // the opened box fades out
    EXPECT_EQ(p->m_iItemLife, p->m_iCurTick + 30);

    // In mode 0 the item's m_iDropTargetGroup shuts out that group: with 10 set, the unit of group
    // 10 gets nothing and the one of group 9 is healed.
    m_world.iGameMode = 0;
    player->m_fHP = enemy->m_fHP = 50;
    CXItem* own = Lying(649);
    own->m_iDropTargetGroup = 10;
    own->OnAttackCollide();
    EXPECT_EQ(player->m_fHP, 50);
    EXPECT_EQ(enemy->m_fHP, 200);
    // Item 649 protects twice as long as 648: 180 and 360 instead of 90 and 180.
    EXPECT_EQ(enemy->m_iInvincibleMax, 180);
    EXPECT_EQ(enemy->m_iReflectHoldTicks, 360);
}

TEST_F(PickUpTest, BulletBoxesOnlyTopUpAStockThatIsNotLarger) {
    CXPlayer* u = Unit(10);
    // The unit must ask for this kind. The plain 1 that Unit sets stands for ordinary items.
    u->m_iItemTouch = CXItem::ID_TYPE_BULLETBOX;
    u->m_iDropValue = 50;
    CXItem* small = Lying(652);
    // 40 is less than the unit's 50, so the box is refused and stays. An equal 50 is accepted and
    // makes 100.
    small->m_iDropValue = 40;
    small->OnAttackCollide();
    EXPECT_EQ(small->IsDeactive(), 0);
    EXPECT_EQ(u->m_iDropValue, 50);
    CXItem* same = Lying(652);
    same->m_iDropValue = 50;
    same->OnAttackCollide();
    EXPECT_NE(same->IsDeactive(), 0);
    EXPECT_EQ(u->m_iDropValue, 100);
    EXPECT_EQ(u->GetMotion(), 31);
    m_manager.OBM_ListAddProc();
    int shown = 0;
    for (CXObj* o : m_manager.m_listObj[13])
        if (o->m_szName == "Fx_Particle03_BulletEatted") shown = static_cast<CXPlayer*>(o)->m_iDropValue;
    EXPECT_EQ(shown, 50);
}

TEST_F(PickUpTest, SupplyBoxSpillsAtStage99AndItemBoxGoesAtOnce) {
    // The object is not passed to anything, so the code under test reaches the stage number
    // through the class itself. It has to live until the test ends.
    auto params = std::make_unique<CXGameUIParams>();
    params->m_iCurrentStage = 99;
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // Three seeds with one expected result show that the contents do not depend on chance at
        // this stage.
        std::srand(seed);
        CXItem* box = Lying(644);
        box->Create2D(&m_sprite);
        box->SetMotion(4);
        box->SetName("BoxItem_Supply01");
        CXPlayer* u = Unit(10);
        m_manager.OBM_ListAddProc();
        // New items are appended to group 8, so those past this index are what the box spilled.
        const size_t before = m_manager.m_listObj[8].size();
        box->OnAttackCollide();
        m_manager.OBM_ListAddProc();
        std::vector<int> types;
        for (size_t i = before; i < m_manager.m_listObj[8].size(); ++i)
            types.push_back(m_manager.m_listObj[8][i]->m_iType);
        EXPECT_EQ(types, (std::vector<int>{655, 659}));
        EXPECT_EQ(box->GetMotion(), 5);
        u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
    CXItem* item01 = Lying(644);
    item01->SetName("BoxItem_Item01");
    CXPlayer* u = Unit(10);
    item01->OnAttackCollide();
    // The name decides: this box is removed at once, without the opening motion, yet the unit is
    // still healed.
    EXPECT_NE(item01->IsDeactive(), 0);
    EXPECT_EQ(u->m_XActionStep.iCount, 0);
    EXPECT_EQ(u->m_fHP, 200);
}

TEST_F(PickUpTest, WeaponTakeSwapsTypeRowAndSpeeds) {
    formats::StatRow row = player_test::UnitRow(40);
    // Speeds and guard value are chosen for this row so that the unit's later values can only have
    // come from it.
    row.row.fSpeed = 6;
    row.row.fRun = 9;
    row.row.fGuardBottom = 0.25f;
    LoadRows(0, {row});
    CXPlayer* u = Unit(10);
    u->m_bWeaponTake = 1;
    CXItem* gun = Lying(653);
    gun->m_iBoxType = CXItem::ID_TYPE_WEAPONS;
    // On the item m_iTypeSwap is the type to change into. On the unit it afterwards holds the type
    // it had before, 1.
    gun->m_iTypeSwap = 40;
    gun->m_iDropValue = 30;
    gun->m_pXStatePlayer = m_loader.GetXState(0, 40);
    gun->OnAttackCollide();
    EXPECT_NE(gun->IsDeactive(), 0);
    EXPECT_EQ(u->m_iType, 40);
    EXPECT_EQ(u->m_iTypeSwap, 1);
    EXPECT_EQ(u->m_iDropValue, 30);
    EXPECT_EQ(u->m_pXStatePlayer, m_loader.GetXState(0, 40));
    EXPECT_FLOAT_EQ(u->m_fSpeedWalk, 6);
    EXPECT_FLOAT_EQ(u->m_fSpeedRun, 9);
    // The hit chance is taken from the row's fGuardBottom.
    EXPECT_FLOAT_EQ(u->m_fHitChance, 0.25f);
    EXPECT_EQ(u->m_iInvincibleMax, 90);
    EXPECT_EQ(u->m_iReflectHoldTicks, 180);
    EXPECT_EQ(u->m_XActionStep.iState, 2) << "the unit stands while it takes the weapon";
    EXPECT_EQ(u->m_XActionStep.iLimit, 20);

    // A unit already carrying a weapon takes no other.
    CXItem* other = Lying(653);
    other->m_iBoxType = CXItem::ID_TYPE_WEAPONS;
    other->m_iTypeSwap = 40;
    other->OnAttackCollide();
    EXPECT_EQ(other->IsDeactive(), 0);
}

TEST_F(PickUpTest, VehicleTakeRidesOnItsRow) {
    // Vehicle types count from 105 in this table: type 132 is row 27, the same row asked for
    // below.
    formats::StatRow row = player_test::UnitRow(132 - 105, 1000);
    row.row.fScale = 1.5f;
    LoadRows(1, {row});
    CXPlayer* u = Unit(10);
    u->m_bWeaponTake = 1;
    u->m_fAP = 100;
    u->m_fHP = u->m_fHPMax = 400;
    CXItem* mech = Lying(653);
    mech->m_iBoxType = CXItem::ID_TYPE_WEAPONS;
    mech->m_iTypeSwap = 132;
    XStateAbilities ab;
    ab.fAP = static_cast<int64_t>(m_loader.GetXState(1, 27)->GetAttack(0)->fAP);
    ab.fHP = 1000;
    ab.pXStatePlayer = m_loader.GetXState(1, 27);
    // Mounting reads the vehicle's abilities from here, so they must be set before the pick-up.
    CXGameUIPlayer::SetAbilities(ab);
    mech->OnAttackCollide();
    EXPECT_NE(mech->IsDeactive(), 0);
    EXPECT_FLOAT_EQ(u->m_vScale.x, 1.5f);
    // The unit's own HP and AP are put aside in m_fRideHP and m_fMinAP before the combined values
    // replace them.
    EXPECT_FLOAT_EQ(u->m_fRideHP, 400);
    EXPECT_FLOAT_EQ(u->m_fMinAP, 100);
    EXPECT_EQ(u->m_fAP, static_cast<int64_t>((100 + ab.fAP) * 0.7));
    // Rider and vehicle are added and scaled: (400 + 1000) x 0.7. The cast cuts off the fraction,
    // so the test repeats the expression instead of a rounded number.
    EXPECT_EQ(u->m_fHP, static_cast<int64_t>((400 + ab.fHP) * 0.7));
    EXPECT_EQ(u->m_fHPMax, u->m_fHP);
    m_manager.OBM_ListAddProc();
    bool bRide = false;
    // The ride effect must belong to this unit, so its owner is checked as well as its name.
    for (CXObj* o : m_manager.m_listObj[13])
        if (o->m_szName == "ID_CREATE_FX_VEHICLE") bRide = static_cast<CXPlayer*>(o)->GetOwner() == u;
    EXPECT_TRUE(bRide);

    // Without its stat row the vehicle is not mounted and the item stays.
    CXPlayer* v = Unit(10, 3000);
    v->m_bWeaponTake = 1;
    CXItem* lost = Lying(653, 3000);
    lost->m_iBoxType = CXItem::ID_TYPE_WEAPONS;
    // Type 133 would need row 28, which was not loaded. The refusal has to leave both unit and
    // item as they were.
    lost->m_iTypeSwap = 133;
    lost->OnAttackCollide();
    EXPECT_EQ(lost->IsDeactive(), 0);
    EXPECT_EQ(v->m_iPlayerType, 0);
}

TEST_F(PickUpTest, DoneWhenAUnitTakesASupplyBoxInTheWorld) {
    CXPlayer* u = Unit(10);
    CXItem* box = MakeItem(648);
    box->m_iItemTouch = 1;
    box->m_bAutoEat = 0;
    CXObjLink l = box;
    for (int i = 0; i < 120 && u->m_fHP != u->m_fHPMax; ++i) {
        // The box may still move while it settles, so the unit is put under it before each frame.
        u->m_vTransform.x = box->m_vTransform.x;
        Frame();
    }
    EXPECT_EQ(u->m_fHP, u->m_fHPMax);
    for (int i = 0; i < 60 && Alive(l); ++i)
        Frame();
    EXPECT_FALSE(Alive(l));
}

} // namespace

#include "render/CXGeometry.h"
#include "render/CXSurface.h"
#include "shell/CXMouse.h"
#include "shell/CXSystems.h"

namespace {

TEST_F(ItemTest, TouchInsideTheProjectedRectangleTakesTheItem) {
    CXSystems systems;
    // The mouse is deleted together with systems, so the test does not free it.
    systems.m_pXMouse = new CXMouse(); // the systems own it
    CXMouse& mouse = *systems.m_pXMouse;
    // Clears the old touch, then turns a screen point into engine coordinates. OnLandScape changes
    // p in place, so it has to run before Set.
    auto touchAt = [&](float x, float y) {
        mouse.Release();
        PVRTVec2 p(x, y);
        CXSurface::OnLandScape(p); // back to engine coordinates
        mouse.Set(1, p, p);
    };
    struct Case {
        float dx, dy;
        int64_t tick;
        bool taken;
    };
    // The second row's offset is doubled below, 120 to the side and outside the rectangle. The
    // third hits the middle, but at tick 40 the item is too young.
    for (const Case& c : {Case{0, 0, 60, true}, Case{60, 0, 60, false}, Case{0, 0, 40, false}}) {
        SCOPED_TRACE(c.dx);
        CXItem* p = MakeItem(654);
        p->m_bAutoEat = 0;
        p->m_bTouchEat = 1;
        Frame();
        p->m_iCurTick = c.tick;
        p->m_iJumpCount = 0;
        p->m_vTransform = PVRTVec3(500, 300, CXGeometry::PROJ_AXIS_Z); // at the axis depth: drawn where it is
        const float z = p->m_vTransform.z;
        const float cx = CXGeometry::PROJ_X(p->m_vTransform.x, z);
        // The item's point is at its feet, so the middle of its rectangle lies half its height
        // above.
        const float cy = CXGeometry::PROJ_Y(p->m_vTransform.y - p->m_vCollide.y / 2, z);
        touchAt(cx + c.dx * 2, cy + c.dy);
        ASSERT_EQ(mouse.GetBegan().size(), 1u);
        // The order matters: drawing notes the touch, the release then ends it, and OnCheck acts
        // on what was noted.
        Frame(); // the draw step sees the touch
        mouse.Release();
        p->OnCheck(); // the check step takes it (the manager leaves objects this far off the camera alone)
        EXPECT_EQ(p->IsDeactive() != 0, c.taken);
        EXPECT_EQ(p->m_iEatState == 1, c.taken);
        p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

TEST_F(ItemTest, DelayedItemRunsFromTheBaseWithTheCameraAndHandsItBack) {
    // The base at x 800 is where the delayed item starts, so the range of 800 to 1100 checked
    // below is measured from it.
    CXPlayer* base = AddActor(541, 10, 800);
    m_world.pPlayerBase = base;
    for (float run : {150.0f, -150.0f}) { // a left-facing run ends where it was sent as well
        SCOPED_TRACE(run);
        CXItem* p = MakeItem(654);
        p->m_bAutoEat = 0;
        p->m_iItemTouch = 1;
        // The item begins hidden and appears after its show tick of 2. The loop below waits up to
        // 4 frames for that.
        p->m_bDraw = 0;
        p->m_iShowTick = 2;
        p->m_fDropRunX = run;
        p->SetFlip(run < 0 ? 1 : 0);
        p->m_iItemLife = 100;
        for (int i = 0; i < 4 && !p->m_bDraw; ++i)
            Frame();
        ASSERT_EQ(p->m_bDraw, 1);
        const float x0 = p->m_vTransform.x;
        EXPECT_GE(x0, 800);
        EXPECT_LT(x0, 1100);
        EXPECT_EQ(m_camera.m_pTarget.Get(), p);
        EXPECT_EQ(m_camera.m_iHoldTicks, 30);
        // The life is lengthened when the item appears, so the hidden time and the run do not use
        // it up.
        EXPECT_GT(p->m_iItemLife, 100);
        for (int i = 0; i < 40 && p->m_fDropRunX != 0; ++i)
            Frame();
        EXPECT_FLOAT_EQ(p->m_fDropRunX, 0);
        // The item moves in steps, so it may stop up to 10 from the exact end, in either
        // direction.
        EXPECT_LE(std::fabs(p->m_vTransform.x - (x0 + run)), 10.0f);
        EXPECT_EQ(m_camera.m_pTarget.Get(), m_pMain);
        // The main unit is brought to where the run ended, so the camera has no way to travel
        // back.
        EXPECT_FLOAT_EQ(m_pMain->m_vTransform.x, p->m_vTransform.x);
        p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

} // namespace
