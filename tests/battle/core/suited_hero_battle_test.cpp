// A hero of the demo package set up with its suit and its saved mechanic rides the mechanic into battle,
// jumps off when the mechanic is destroyed (its suit applying then), and fights on under scripted joystick
// control; every frame is drawn.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "platform/FileUtils.h"
#include "render/CXRenderCamera.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "shell/CXBattlefield.h"
#include "shell/CXGames.h"
#include "state/XGameVSPlayer.h"
#include "ui/battle/SceneSprites.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

TEST(SuitedHeroBattleTest, RidesItsMechanicThenFightsOnFootUnderTheJoystick) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    plat::files::SetSearchPaths({testing_support::PackageDir()});
    std::srand(5);
    auto field = std::make_unique<CXBattlefield>();
    ASSERT_TRUE(field->Init());
    CXObjManager* objects = field->GetGames()->m_pXObjManager;
    XBattleWorld& world = field->GetGames()->m_XBattleWorld;
    CXRenderCamera* cam = field->GetGames()->m_pXRenderCamera;

    // Hero 1 wears a suit of +50 % HP and rides mechanic 140001, whose sheet the battle has loaded.
    static XGameSuitFactors suits[4][XGAME_PLAYER_UNITS] = {};
    suits[0][0].k[0] = 0.5f;
    world.pPlayerSuits = suits;
    world.fnGetHeroMechanic = [](int hero) { return hero == 0 ? 140001 : 0; };
    _MyBitmap* texture = CXTextureLoader::Load("mechanic02", -1);
    ASSERT_NE(texture, nullptr);
    VXSPRITE* sheet = new VXSPRITE;
    sheet->SetDefaults();
    sheet->Set(texture, 596);
    ASSERT_TRUE(CXTextureLoader::SDF("mechanic02", sheet, 0, 0));
    world.fnGetMechanicSprite = [&](int i) { return i == 1 ? sheet : nullptr; };
    field->OnFrame();
    CXPlayer* hero = nullptr;
    CXPlayer* enemy = nullptr;
    for (int g : {9, 10})
        for (CXObj* o : objects->m_listObj[g]) {
            auto* p = static_cast<CXPlayer*>(o);
            if (dynamic_cast<CXBox*>(p)) continue;
            if (g == 10 && p->m_iType == 1 && !hero)
                hero = p;
            else if (g == 9 && p->m_iType == 106 && !enemy)
                enemy = p;
            else
                p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        }
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(enemy, nullptr);
    world.bBattleUI = 1;
    objects->OBM_ListAddProc();
    auto* mech = hero->m_ppTarget[CXPlayer::ID_TARGET_BOX].As<CXBox>();
    ASSERT_NE(mech, nullptr);
    EXPECT_EQ(hero->m_iMechanicID, 140001);
    EXPECT_EQ(mech->m_iType, 596);
    const int64_t hpOnBoard = hero->m_fHP; // no suit while riding

    // Ridden a while: the hero goes where its mechanic goes.
    CXObjLink heroLink(hero), enemyLink(enemy), mechLink(mech);
    for (int i = 0; i < 60; ++i)
        field->OnFrame();
    ASSERT_TRUE(heroLink.Get() && mechLink.Get());
    EXPECT_FLOAT_EQ(hero->m_vTransform.x, mech->m_vTransform.x);
    EXPECT_EQ(hero->m_bDraw, 0);
    // An enemy at the mechanic attacks there for a while: the rider inside is no target and takes no blow.
    enemy->m_vTransform.x = mech->m_vTransform.x + 120;
    enemy->m_vTransform.z = mech->m_vTransform.z;
    enemy->m_fHP = enemy->m_fHPMax = 1000000;
    mech->m_fHP = mech->m_fHPMax = 1000000;
    const int64_t heroHP = hero->m_fHP;
    int attacks = 0;
    for (int i = 0; i < 400 && heroLink.Get() && mechLink.Get() && enemyLink.Get(); ++i) {
        field->OnFrame();
        if (enemy->IsAnimationAttack(-1)) ++attacks;
        ASSERT_NE(enemy->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), hero);
    }
    ASSERT_TRUE(heroLink.Get() && mechLink.Get() && enemyLink.Get());
    EXPECT_GT(attacks, 0) << "the enemy fought at the mechanic";
    EXPECT_EQ(hero->m_fHP, heroHP) << "the rider is not hit while it rides";
    EXPECT_EQ(hero->m_bActive, 0);
    // The mechanic is destroyed: the hero is on foot with its suit.
    mech->OnSendMessage(CXObj::MSG_REMOVE, enemy);
    field->OnFrame();
    ASSERT_TRUE(heroLink.Get());
    EXPECT_EQ(hero->m_iMechanicID, 0);
    EXPECT_EQ(hero->m_fHPMax, static_cast<int64_t>(static_cast<double>(hpOnBoard) * 1.5));
    // It drops from the seat on the jump arc's falling half and lands on the ground line.
    ASSERT_LT(hero->m_vTransform.y, CXPlayer::c_fGround);
    int landed = -1;
    for (int i = 0; i < 120 && landed < 0 && heroLink.Get(); ++i) {
        field->OnFrame();
        if (hero->m_vTransform.y == CXPlayer::c_fGround && hero->m_fFallAngle == 0) landed = i;
    }
    EXPECT_GE(landed, 0) << "it hangs at y " << hero->m_vTransform.y;

    // Under the joystick: walk at the enemy, then attack with button 1 until a blow lands.
    world.pJoyControl = hero;
    cam->m_pTarget = hero;
    cam->m_bManualControl = 1;
    enemy->m_vTransform.x = hero->m_vTransform.x + 400;
    enemy->m_vTransform.z = hero->m_vTransform.z;
    enemy->m_fHP = enemy->m_fHPMax = 1000000;
    XJoyStickInput& joy = world.XJoyInput;
    bool bWalked = false, bAttacked = false;
    for (int f = 0; f < 900 && heroLink.Get() && enemyLink.Get() && enemy->m_fHP == enemy->m_fHPMax; ++f) {
        const bool bNear = enemy->m_vTransform.x - hero->m_vTransform.x < 60;
        joy = XJoyStickInput();
        joy.bPressed = !bNear;
        joy.fAngle = 0;
        joy.iHoldCount = f;
        joy.bButton[0] = joy.bButtonDown[0] = bNear && f % 20 == 0;
        field->OnFrame();
        if (hero->GetMotion() == 2 || hero->GetMotion() == 3) bWalked = true;
        if (hero->IsAnimationAttack(-1)) bAttacked = true;
    }
    ASSERT_TRUE(heroLink.Get() && enemyLink.Get());
    EXPECT_TRUE(bWalked);
    EXPECT_TRUE(bAttacked);
    EXPECT_LT(enemy->m_fHP, enemy->m_fHPMax);
    world.pJoyControl.Reset();
    world.pPlayerSuits = nullptr;
    world.fnGetMechanicSprite = nullptr;
    field.reset(); // effects of the wreck still point at the sheet
    scene_sprites::FreeSprite(sheet);
}

// An enemy rider of side 1 gives its mechanic that side: the mechanic takes the side's group and its own
// entry of the side's mechanic table (the level the combat lobby rolled for that mechanic).
TEST(SuitedHeroBattleTest, AnEnemyRidersMechanicTakesItsSidesLevelForItsKind) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    plat::files::SetSearchPaths({testing_support::PackageDir()});
    static XGameVSPlayer levels[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    levels[1][0].iLV = 4;
    levels[1][1].iLV = 7;
    levels[1][2].iLV = 9;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        std::srand(5);
        auto field = std::make_unique<CXBattlefield>();
        ASSERT_TRUE(field->Init());
        XBattleWorld& world = field->GetGames()->m_XBattleWorld;
        // Every enemy of the field rides mechanic k (their types share the suit table's last entry).
        static XGameEnemySuit suits[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
        suits[1][61].iHeader[4] = 140000 + k;
        world.pEnemySuits = suits;
        world.pMechanicTables = levels;
        const std::string name = "mechanic0" + std::to_string(k + 1);
        _MyBitmap* texture = CXTextureLoader::Load(name.c_str(), -1);
        ASSERT_NE(texture, nullptr);
        VXSPRITE* sheet = new VXSPRITE;
        sheet->SetDefaults();
        sheet->Set(texture, 595 + k);
        ASSERT_TRUE(CXTextureLoader::SDF(name.c_str(), sheet, 0, 0));
        world.fnGetMechanicSprite = [&](int i) { return i == k ? sheet : nullptr; };
        field->OnFrame();
        field->OnFrame();
        int seen = 0;
        for (CXObj* o : field->GetGames()->m_pXObjManager->m_listObj[9]) {
            auto* rider = static_cast<CXPlayer*>(o);
            if (dynamic_cast<CXBox*>(rider)) continue;
            auto* mech = rider->m_ppTarget[CXPlayer::ID_TARGET_BOX].As<CXBox>();
            if (!mech) continue;
            ++seen;
            EXPECT_EQ(mech->m_iType, 595 + k);
            EXPECT_EQ(mech->m_iSideGroup, 9) << "the enemy side's group";
            EXPECT_EQ(mech->m_fLV, levels[1][k].iLV) << "its own kind's entry";
        }
        EXPECT_GT(seen, 0) << "an enemy rides its mechanic";
        world.pEnemySuits = nullptr;
        world.pMechanicTables = nullptr;
        world.fnGetMechanicSprite = nullptr;
        field.reset();
        scene_sprites::FreeSprite(sheet);
    }
}
