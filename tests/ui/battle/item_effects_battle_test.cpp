// A battle on the demo package where each player item is used by a tap on its slot and its effect shows:
// heal icons, shield bubbles, ice blocks, falling meteors, the lightning over the enemy base, the nuclear
// countdown from 10 and its blast, a placed defence box. BATTLE_TEST_SHOTS=<dir> keeps item_fx_*.png.
#include "BattlefieldItemsFixture.h"

#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "state/CXGameUISingletons.h"

namespace {

class ItemEffectsBattleTest : public items_test::ItemsBattleTest {
protected:
    void SetUp() override {
        ItemsBattleTest::SetUp();
        if (!CXGameUISingletons::ms_pSingleton) {
            MakeSingleton<CXGameUISingletons>();
            m_bNames = true;
        }
    }
    void TearDown() override {
        if (m_bNames) DeleteSingleton<CXGameUISingletons>();
        ItemsBattleTest::TearDown();
    }
    CXObjManager* Objects() { return m_field->GetGames()->m_pXObjManager; }
    // The item in the first slot, touched.
    void TapUse(int type, float power = 50) {
        auto* item = new CXGameUIItem();
        item->m_iType = type;
        item->m_fPower = power;
        item->m_iCreateID = 496;
        Items().AppendItem(item);
        Frame();
        auto* mouse = CXSystems::GetMouse();
        mouse->Set(1, PVRTVec2(956, 640 - 45), PVRTVec2(956, 640 - 45));
        Frame();
        mouse->Set(4, PVRTVec2(956, 640 - 45), PVRTVec2(956, 640 - 45));
        Frame();
        Frame(); // what the use made joins the world
    }
    size_t Named(int group, const char* name) {
        size_t n = 0;
        for (CXObj* o : Objects()->m_listObj[group])
            n += o->m_szName == name && !o->IsDeactive();
        return n;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    bool m_bNames = false;
};

TEST_F(ItemEffectsBattleTest, EachItemShowsItsEffectAfterATap) {
    Frame();
    CXPlayer* hero = nullptr;
    for (CXObj* o : Objects()->m_listObj[10])
        if (!hero && o->m_iType == 1) hero = static_cast<CXPlayer*>(o);
    ASSERT_NE(hero, nullptr);
    hero->m_vTransform.x = 2400;
    hero->m_fHPMax = 50000;
    hero->m_fHP = 10000;
    m_field->GetGames()->m_pXRenderCamera->SetCamera(hero);
    std::vector<CXPlayer*> enemies;
    for (int i = 0; i < 3; ++i) {
        auto* e = dynamic_cast<CXPlayer*>(CXCreateObj::SetGroup(106, 9));
        ASSERT_NE(e, nullptr);
        enemies.push_back(e);
    }
    Frame();
    for (size_t i = 0; i < enemies.size(); ++i) {
        enemies[i]->m_vTransform.x = hero->m_vTransform.x + 300 + 60 * static_cast<float>(i);
        enemies[i]->m_fHP = enemies[i]->m_fHPMax = 100000;
    }

    TapUse(CXGameUIItem::ID_TYPE_HEAL);
    EXPECT_EQ(hero->m_fHP, 35000);
    Shot("item_fx_heal.png");

    TapUse(CXGameUIItem::ID_TYPE_SHIELD);
    EXPECT_GE(Named(13, "Fx-ID_SPRITE_FX_PARTICLE12"), 1u);
    EXPECT_EQ(hero->m_bItemShield, 1);
    Shot("item_fx_shield.png");

    TapUse(CXGameUIItem::ID_TYPE_FREEZE);
    EXPECT_GE(Named(13, "Fx_ID_SPRITE_FX_PARTICLE12_ICED"), enemies.size()) << "the field's own enemies freeze too";
    for (CXPlayer* e : enemies)
        EXPECT_EQ(e->m_fHP, 80000);
    Shot("item_fx_ice.png");

    TapUse(CXGameUIItem::ID_TYPE_METEOR);
    Frames(40);
    EXPECT_GT(Named(12, "Shoot-ID_SPRITE_METEOR"), 0u);
    Shot("item_fx_meteors.png");

    CXObj* enemyBase = m_scene->m_pBattleBase.Get(1);
    ASSERT_NE(enemyBase, nullptr);
    TapUse(CXGameUIItem::ID_TYPE_LIGHTNING);
    EXPECT_EQ(Named(12, "Shoot-ID_SPRITE_LIGHTNING"), 12u);
    EXPECT_NE(static_cast<CXPlayer*>(enemyBase)->m_iItemTimer, 0);
    Frames(20);
    Shot("item_fx_lightning.png");

    TapUse(CXGameUIItem::ID_TYPE_NUCLEARBOMB);
    CXGameUIItem* count = Items().FindItem(0, CXGameUIItem::ID_TYPE_NUCLEARBOMB_COUNTDOWN);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetCountDownSeconds(), 9) << "from 10, less the frame after the tap";
    EXPECT_EQ(Named(13, "Fx_ID_SPRITE_NUCLEARBOMB"), 1u);
    Shot("item_fx_countdown.png");
    for (int i = 0; i < 320 && Items().FindItem(0, CXGameUIItem::ID_TYPE_NUCLEARBOMB_COUNTDOWN); ++i)
        Frame();
    EXPECT_EQ(Items().FindItem(0, CXGameUIItem::ID_TYPE_NUCLEARBOMB_COUNTDOWN), nullptr);
    size_t blast = 0;
    for (int i = 0; i < 40 && blast == 0; ++i) {
        Frame();
        blast = Named(12, "Shoot-ID_SPRITE_NUCLEARBOMB") + Named(12, "Shoot_ID_SPRITE_NUCLEARBOMB_Exp");
    }
    EXPECT_GT(blast, 0u) << "the detonation drops the bomb";
    Shot("item_fx_blast.png");

    TapUse(24);
    size_t boxes = 0;
    for (CXObj* o : Objects()->m_listObj[7])
        boxes += o->m_iType == 496 && !o->IsDeactive();
    EXPECT_EQ(boxes, 1u);
    Shot("item_fx_defence.png");
}

// A landed meteor's blast reaches what its picture covers: a field enemy standing where it bursts loses HP
// by the blast's own rule (at least the meteor's 100 on a small unit).
TEST_F(ItemEffectsBattleTest, AMeteorsBlastTakesHPFromTheUnitItBurstsOn) {
    Frame();
    CXPlayer* enemy = nullptr;
    for (CXObj* o : Objects()->m_listObj[9])
        if (!enemy && o->m_iType == CXBattlefield::c_iEnemies[0]) enemy = static_cast<CXPlayer*>(o);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->m_pXSprite, nullptr) << "the field's own enemy, with its sheet";
    plat::LogCapture debug(plat::LogLevel::Debug);
    TapUse(CXGameUIItem::ID_TYPE_METEOR);
    // Out on the field: behind its own line an enemy is held back.
    const float front = m_scene->m_pBattleBase.Get(0)->m_vTransform.x + 300;
    CXObj* blast = nullptr;
    for (int i = 0; i < 150 && !blast; ++i) {
        Frame();
        for (CXObj* o : Objects()->m_listObj[12])
            if (!blast && !o->IsDeactive() && o->m_szName == "Shoot-ID_SPRITE_METEOR-Exp" && o->m_vTransform.x > front)
                blast = o;
    }
    ASSERT_NE(blast, nullptr) << "no meteor landed";
    const CXObjLink link(blast);
    enemy->m_vTransform.x = blast->m_vTransform.x;
    const int64_t full = enemy->m_fHPMax;
    ASSERT_EQ(enemy->m_fHP, full);
    ASSERT_LT(full, 1000) << "a unit small enough for the blast's floor of 100";
    for (int i = 0; i < 10 && enemy->m_fHP == full && link.Get(); ++i) Frame();
    EXPECT_LT(enemy->m_fHP, full);
    EXPECT_GT(debug.Count("Shoot-ID_SPRITE_NUCLEARBOMB-Exp, 100, " + std::to_string(full)), 0)
        << "the blast's damage: the larger of its share of the unit's HP and the meteor's 100";
}

} // namespace

// The air fighter takes the camera; once past the enemy base it hands the point it left where the view was
// its start, which waits out half of its 300-frame hold; the point then takes the camera and ends itself.
TEST_F(ItemEffectsBattleTest, AirFighterPointHoldsThenTakesTheCameraAndEnds) {
    Frame();
    CXRenderCamera* camera = m_field->GetGames()->m_pXRenderCamera;
    TapUse(CXGameUIItem::ID_TYPE_AIRFIGHTER);
    ASSERT_EQ(Named(13, "Fx_Item_AirFighter"), 1u);
    CXFx* point = nullptr;
    for (CXObj* o : Objects()->m_listObj[13])
        if (o->m_szName == "Fx_ID_VIRTUAL_CAMERA" && !o->IsDeactive()) point = dynamic_cast<CXFx*>(o);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->m_iDeleteTick, 0);
    EXPECT_EQ(point->m_iJumpCountMax, 300);
    const CXObjLink link(point);
    int64_t took = -1;
    for (int i = 0; i < 400 && link.Get() && !point->IsDeactive(); ++i) {
        if (took < 0 && camera->m_pTarget.Get() == point) took = point->m_iCurTick;
        Frame();
    }
    EXPECT_EQ(Named(13, "Fx_Item_AirFighter"), 0u) << "the fighter has flown off";
    EXPECT_GE(took, 150) << "taken within the first half of the hold";
    EXPECT_TRUE(!link.Get() || point->IsDeactive()) << "the point never ended";
}

// The lightning's bolts have no owner: their hits on the enemy base take the ownerless shot's damage. Its trace,
// as every per-hit trace (here also the shake of the hit), is a debug line; the info log keeps none of them.
TEST_F(ItemEffectsBattleTest, AnOwnerlessShotsHitsAreTracedAtDebugOnly) {
    Frame();
    plat::LogCapture debug(plat::LogLevel::Debug);
    plat::LogCapture info(plat::LogLevel::Info);
    TapUse(CXGameUIItem::ID_TYPE_LIGHTNING);
    ASSERT_EQ(Named(12, "Shoot-ID_SPRITE_LIGHTNING"), 12u);
    for (int i = 0; i < 300 && Named(12, "Shoot-ID_SPRITE_LIGHTNING") != 0; ++i) Frame();
    for (const char* trace : {"Shoot: AttackDamage.fAP", "Device: vibrate"}) {
        EXPECT_GT(debug.Count(trace), 0) << trace << ": the bolts' hits trace it";
        EXPECT_EQ(info.Count(trace), 0) << trace << " is an info line";
    }
}
