// A battle on the demo package: an enemy killed by the hit path drops a pick-up from the stage's kind-31
// drop event, a player unit collects it, the item shows in the row and a tap uses it; a seeded versus
// battle rolls both rate tables to a recorded result. BATTLE_TEST_SHOTS=<dir> keeps items_*.png.
#include "BattlefieldItemsFixture.h"

namespace {

using items_test::ItemsBattleTest;

TEST_F(ItemsBattleTest, KilledEnemyDropsAPickUpThatIsCollectedAndUsedByATap) {
    CXObjManager* objects = m_field->GetGames()->m_pXObjManager;
    // The stage's drop event: heal pick-ups (654) at every enemy death, two of them.
    using Button = CXGameUIBattleCreateButton;
    auto* drop = new Button();
    drop->m_iTypeBase = 1;
    drop->m_iType = Button::ID_TYPE_GAMEPLAY;
    drop->m_iID = 31;
    drop->m_iStartTick = drop->m_iTick = 1;
    drop->m_iCount = 654;
    drop->m_vPos = PVRTVec3(100, 0, 0);
    drop->m_vIndexSaved = PVRTVec3(2, 1, 0);
    m_scene->m_vBattleCreateEnemy.push_back(drop);
    Frame();
    CXPlayer* hero = nullptr;
    for (CXObj* o : objects->m_listObj[10])
        if (!hero && o->m_iType == 1) hero = static_cast<CXPlayer*>(o);
    ASSERT_NE(hero, nullptr);
    m_field->GetGames()->m_pXRenderCamera->SetCamera(hero);
    hero->m_vTransform.x = 2400;
    hero->m_fHP = hero->m_fHPMax = 50000;
    // A meteor with its gauge charging.
    auto* meteor = new CXGameUIItem();
    meteor->m_iType = CXGameUIItem::ID_TYPE_METEOR;
    meteor->m_iSource = CXGameUIItem::ID_SOURCE_FACTORY;
    meteor->m_XCoolTime.fFullHP = 750;
    meteor->m_XCoolTime.fRate = 1;
    for (int kill = 0; kill < 2; ++kill) {
        auto* enemy = dynamic_cast<CXPlayer*>(CXCreateObj::SetGroup(106, 9));
        ASSERT_NE(enemy, nullptr);
        Frame();
        enemy->m_vTransform.x = hero->m_vTransform.x + 60;
        enemy->m_fHP = 1;
        drop->m_iTick = drop->m_iStartTick;
        enemy->OnSendMessage(CXObj::MSG_HIT, hero);
        ASSERT_EQ(enemy->m_fHP, 0);
        Frame();
    }
    EXPECT_EQ(drop->m_iState, Button::ID_STATE_FINISHED);
    // The hero walks over the thrown pick-ups.
    CXGameUIItem* heal = nullptr;
    for (int i = 0; i < 900 && !(heal && heal->m_iUseCount == 2); ++i) {
        for (CXObj* o : objects->m_listObj[8])
            if (o->m_iType == 654 && !o->IsDeactive()) hero->m_vTransform.x = o->m_vTransform.x;
        Frame();
        heal = Items().FindItem(0, CXGameUIItem::ID_TYPE_HEAL);
    }
    ASSERT_NE(heal, nullptr) << "no pick-up collected";
    EXPECT_EQ(heal->m_iUseCount, 2);
    // The collected item takes the first slot; a factory item given later the second.
    Items().AppendItem(meteor);
    Frame();
    EXPECT_FLOAT_EQ(heal->m_vPos.x, 956);
    EXPECT_FLOAT_EQ(heal->m_vPos.y, 45);
    EXPECT_FLOAT_EQ(meteor->m_vPos.x, 886);
    EXPECT_GT(Ink(956, 45, 20), 0) << "the heal icon";
    EXPECT_LT(meteor->m_XCoolTime.fHP, meteor->m_XCoolTime.fFullHP);
    const long covered = Ink(886, 45, 20);
    Shot("items_row.png");
    // A tap on the heal uses one of its two.
    auto* mouse = CXSystems::GetMouse();
    mouse->Set(1, PVRTVec2(956, 640 - 45), PVRTVec2(956, 640 - 45));
    Frame();
    mouse->Set(4, PVRTVec2(956, 640 - 45), PVRTVec2(956, 640 - 45));
    Frame();
    EXPECT_EQ(heal->m_iUseCount, 1);
    Shot("items_used.png");
    meteor->m_XCoolTime.fHP = meteor->m_XCoolTime.fFullHP;
    Frame();
    EXPECT_NE(Ink(886, 45, 20), covered) << "the charged meteor shows without its cover";
    Shot("items_charged.png");
}

TEST_F(ItemsBattleTest, SeededVersusRatesAreRecorded) {
    CXGameUIParams::ms_pSingleton->m_iGameMode = 1;
    std::srand(2024);
    Items().OnTransform();
    ASSERT_NE(Items().m_pItemsRatePlayer, nullptr);
    ASSERT_NE(Items().m_pItemsRateEnemy, nullptr);
    std::string dump;
    for (const XItemsRate* table : {Items().m_pItemsRatePlayer, Items().m_pItemsRateEnemy}) {
        for (int k = 0; k < CXGameUIItemManager::c_iRateKinds; ++k)
            if (table[k].fRate != 0) dump += std::to_string(k) + ":" + std::to_string(static_cast<int>(table[k].fTime)) + " ";
        dump += "| ";
    }
    EXPECT_EQ(dump, "0:8400 1:9000 2:7800 4:3600 5:6000 9:21600 10:18600 11:6600 12:4800 | "
                    "0:9600 1:3600 2:7200 4:6600 5:4200 6:5400 7:20100 9:18600 10:23100 11:4800 | ");
}

} // namespace
