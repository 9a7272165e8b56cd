// Hero 1 and enemy 106 of the demo package fight through the real hit path until one dies, drawn every
// frame: damage numbers, the dying flight and the kill's counters. BATTLE_TEST_SHOTS=<dir> keeps pictures.
#include "battle/objects/CXFx.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "platform/FileUtils.h"
#include "platform/Screenshot.h"
#include "shell/CXBattlefield.h"
#include "render/CXRenderCamera.h"
#include "shell/CXGames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(FightTest, HeroOneAndEnemy106FightUntilOneDies) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    plat::files::SetSearchPaths({testing_support::PackageDir()});
    std::srand(3);
    auto* field = new CXBattlefield();
    ASSERT_TRUE(field->Init());
    CXObjManager* objects = field->GetGames()->m_pXObjManager;
    XBattleWorld& world = field->GetGames()->m_XBattleWorld;
    field->OnFrame();
    // Only the pair is left on the field.
    CXPlayer* hero = nullptr;
    CXPlayer* enemy = nullptr;
    for (int g : {9, 10})
        for (CXObj* o : objects->m_listObj[g]) {
            auto* p = static_cast<CXPlayer*>(o);
            if (g == 10 && p->m_iType == 1 && !hero)
                hero = p;
            else if (g == 9 && p->m_iType == 106 && !enemy)
                enemy = p;
            else
                p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        }
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(enemy, nullptr);
    world.bBattleUI = 1; // damage numbers are a battle-view feature
    field->GetGames()->m_pXRenderCamera->SetCamera(hero);
    // Face to face in the middle of the field.
    hero->m_vTransform.x = 2400;
    enemy->m_vTransform.x = 2520;
    const char* dir = std::getenv("BATTLE_TEST_SHOTS");
    int numbers = 0, golds = 0, frames = 0;
    auto make = world.fnCreateObj;
    world.fnCreateObj = [&](int iType, int iGroup) {
        CXObj* o = make(iType, iGroup);
        if (iType == 646) ++golds;
        return o;
    };
    bool bShotHit = false;
    CXObjLink heroLink(hero), enemyLink(enemy);
    while (frames < 6000 && heroLink.Get() && enemyLink.Get() && hero->m_fHP > 0 && enemy->m_fHP > 0) {
        field->OnFrame();
        ++frames;
        // The pair fights with its own attack scripts; every hit they land shows a damage number.
        for (CXObj* o : objects->m_listAddObj)
            if (auto* fx = dynamic_cast<CXFx*>(o); fx && !fx->m_strFont.empty()) ++numbers;
        if (dir && !bShotHit && (hero->m_fHP < hero->m_fHPMax || enemy->m_fHP < enemy->m_fHPMax)) {
            bShotHit = true;
            plat::SaveScreenshot(std::string(dir) + "/fight_hit.png");
        }
    }
    ASSERT_TRUE(heroLink.Get() && enemyLink.Get());
    CXPlayer* dead = hero->m_fHP <= 0 ? hero : enemy;
    EXPECT_EQ(dead, enemy);
    ASSERT_LE(dead->m_fHP, 0) << "no death in " << frames << " frames";
    EXPECT_EQ(dead->m_bAnimationHit, 1);
    const int m = dead->GetMotion();
    EXPECT_TRUE(m == 35 || m == 44 || m == 45) << m;
    EXPECT_EQ(world.m_fKillCount, dead == enemy ? 1 : 0);
    // The body flies and lands.
    float top = dead->m_vTransform.y;
    for (int i = 0; i < 40; ++i) {
        field->OnFrame();
        top = std::min(top, dead->m_vTransform.y);
        if (dir && i == 6) plat::SaveScreenshot(std::string(dir) + "/fight_dying.png");
    }
    EXPECT_LT(top, CXPlayer::c_fGround - 5);
    EXPECT_GT(numbers, 0);
    // Gold is a 9 % roll a kill: the hero goes on through fresh enemies until one throws its pick-up.
    for (int kills = 0; kills < 100 && golds == 0; ++kills) {
        auto* next = dynamic_cast<CXPlayer*>(CXCreateObj::SetGroup(106, 9));
        ASSERT_NE(next, nullptr);
        field->OnFrame();
        next->m_vTransform.x = hero->m_vTransform.x + 120;
        next->m_fHP = 1;
        next->OnSendMessage(CXObj::MSG_HIT, hero);
        ASSERT_EQ(next->m_fHP, 0);
    }
    EXPECT_EQ(golds, 1) << "a thrown gold pick-up";
    for (int i = 0; i < 10; ++i)
        field->OnFrame();
    if (dir) plat::SaveScreenshot(std::string(dir) + "/fight_gold.png");
    field->Release();
    plat::files::Reset();
}
