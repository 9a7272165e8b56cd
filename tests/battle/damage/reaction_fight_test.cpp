// Heroes 01-03 against enemies 106-110 of the demo package through the real hit path, drawn every frame:
// knock-back and shake, knock-downs, a grab, a burn, a shock, a stun, blood and debris.
// BATTLE_TEST_SHOTS=<dir> keeps one picture per reaction.
#include "ReactionFight.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "platform/FileUtils.h"
#include "platform/Screenshot.h"
#include "render/CXRenderCamera.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "shell/CXBattlefield.h"
#include "shell/CXGames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

namespace {

using damage_test::XReactionFight;

std::string RunFight(unsigned iSeed, bool bPictures) {
    testing_support::HeadlessGL gl;
    EXPECT_TRUE(gl.Ok());
    XReactionFight f;
    f.Begin(iSeed);
    const char* dir = bPictures ? std::getenv("BATTLE_TEST_SHOTS") : nullptr;
    auto shot = [&](const char* name) {
        if (dir) plat::SaveScreenshot(std::string(dir) + "/" + name);
    };
    CXPlayer* h1 = f.Unit(1, 10, 2400);
    CXPlayer* h2 = f.Unit(2, 10, 2300);
    CXPlayer* h3 = f.Unit(3, 10, 2200);
    f.field->GetGames()->m_pXRenderCamera->SetCamera(h1);
    CXPlayer* e[5];
    for (int i = 0; i < 5; ++i)
        e[i] = f.Unit(106 + i, 9, 2520 + 60.0f * i);

    // Knock-back and shake.
    const float x0 = e[0]->m_vTransform.x;
    f.Blow(h1, 10, e[0], 1);
    EXPECT_NE(e[0]->m_XMotionDamage.vJump.x, 0);
    EXPECT_TRUE(e[0]->GetMotion() == 32 || e[0]->GetMotion() == 33) << e[0]->GetMotion();
    shot("reaction_knockback.png");
    f.Blow(h1, 11, e[0], 30);
    EXPECT_NE(e[0]->m_vTransform.x, x0);
    // A knock-down blow.
    f.Blow(h1, 19, e[1], 2);
    EXPECT_EQ(e[1]->GetMotion(), 35);
    shot("reaction_knockdown.png");
    // A grab.
    e[2]->SetMotion(1);
    f.Blow(h1, 17, e[2], 1);
    EXPECT_EQ(h1->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), e[2]);
    shot("reaction_grab.png");
    // A burn and a shock: one in ten takes.
    bool bBurn = false, bShock = false;
    for (int i = 0; i < 60 && !(bBurn && bShock); ++i) {
        for (CXPlayer* v : {e[3], e[4]}) {
            v->SetMotion(1);
            v->m_XMotionDamage.Reset();
        }
        if (!bBurn) f.Blow(h2, 12, e[3], 1);
        bBurn = bBurn || e[3]->GetMotion() == 39;
        if (!bShock) f.Blow(h3, 13, e[4], 1);
        bShock = bShock || e[4]->GetMotion() == 40;
    }
    EXPECT_TRUE(bBurn);
    EXPECT_TRUE(bShock);
    EXPECT_EQ(f.names.count("Fx_ID_SPRITE_FX_PARTICLE23_FIRE"), 1u);
    EXPECT_EQ(f.names.count("Fx_ID_SPRITE_FX_PARTICLE23_ELECTRIC"), 1u);
    shot("reaction_status.png");
    // A stun: blows in a row on an idle unit.
    CXPlayer* s = f.Unit(107, 9, 2700);
    s->m_vCollide.y = 60; // a knock-down after thirteen hits
    bool bStun = false;
    for (int i = 0; i < 40 && !bStun; ++i) {
        s->SetMotion(1);
        s->m_XMotionDamage.iJumpState = 0;
        f.Blow(h3, 18, s, 0); // hero 03 motion 18 has no knock-down roll
        bStun = s->m_iStun != 0; // the knock-down after thirteen hits in a row stuns
        f.Step();
    }
    EXPECT_TRUE(bStun);
    shot("reaction_stun.png");
    // Blood of flesh bodies and debris of machine-like ones (109).
    EXPECT_EQ(f.names.count("FX_PARTICLE05_01"), 1u);
    CXPlayer* d = f.Unit(109, 9, 2800);
    d->SetMotion(1);
    d->m_iPlayerType = 2; // a machine body: its hit effects run on every hit
    f.Blow(h2, 10, d, 2);
    EXPECT_EQ(f.names.count("Enemy27_Boom01"), 1u);
    shot("reaction_debris.png");
    f.End();
    return f.log;
}

// Knock-down blows of hero 3 (motion 18) on s until one stuns it: the knock-down after thirteen hits in a row does.
void KnockDownUntilStunned(XReactionFight& f, CXPlayer* h3, CXPlayer* s) {
    for (int i = 0; i < 40 && s->m_iStun == 0; ++i) {
        s->SetMotion(1);
        s->m_XMotionDamage.iJumpState = 0;
        f.Blow(h3, 18, s, 0);
        if (s->m_iStun == 0) f.Step();
    }
}

TEST(ReactionFightTest, HeroesAgainstEnemiesShowEveryReaction) {
    RunFight(11, true);
}

TEST(ReactionFightTest, ReplayOfASeedIsStable) {
    const std::string a = RunFight(23, false);
    const std::string b = RunFight(23, false);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

} // namespace

// A stun through the hit path lasts its length: the knock-down that stuns holds the stun until the unit is
// up, then the unit shows the stars, stays in the stun motion for the stun's length and stands again.
TEST(ReactionFightTest, StunLastsItsLengthAndEnds) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    XReactionFight f;
    f.Begin(7);
    CXPlayer* h3 = f.Unit(3, 10, 2200);
    CXPlayer* s = f.Unit(107, 9, 2320);
    s->m_vCollide.y = 60; // the knock-down after thirteen hits in a row stuns
    KnockDownUntilStunned(f, h3, s);
    ASSERT_EQ(s->m_iStun, 1);
    const int iLength = s->m_iStunTick;
    EXPECT_EQ(iLength, 30);
    h3->m_vTransform.x = 1200; // out of reach: nothing else hits the stunned unit
    int iFrames = 0;
    for (; iFrames < 200 && s->GetMotion() != 34; ++iFrames) {
        EXPECT_EQ(s->m_iStun, 1) << iFrames; // held while the unit falls, lies and gets up
        f.Step();
    }
    ASSERT_EQ(s->GetMotion(), 34);
    auto stars = [&] {
        for (CXObj* o : f.objects->m_listAddObj)
            if (o->m_szName == "Fx_Particle_Stun") return true;
        for (const auto& list : f.objects->m_listObj)
            for (CXObj* o : list)
                if (o->m_szName == "Fx_Particle_Stun") return true;
        return false;
    };
    bool bStars = false;
    for (iFrames = 0; iFrames < 200 && s->GetMotion() == 34; ++iFrames) {
        EXPECT_NE(s->m_iStun, 0) << iFrames;
        f.Step();
        bStars = bStars || stars();
    }
    EXPECT_TRUE(bStars);
    EXPECT_EQ(iFrames, iLength - 1); // from the stun motion's first step to the length
    EXPECT_EQ(s->m_iStun, 0);
    EXPECT_EQ(s->m_iStunTick, 30);
    EXPECT_TRUE(s->GetMotion() == 1 || s->GetMotion() == 2) << s->GetMotion();
    f.End();
}

// A stun's length goes back to 30 when the stun ends: after the 15-tick stun of a run of hits on a
// standing unit, the stun of a knock-down, which sets no length of its own, lasts the full 30.
TEST(ReactionFightTest, AStunAfterAShortStunLastsTheFullLength) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    XReactionFight f;
    f.Begin(7);
    CXPlayer* h3 = f.Unit(3, 10, 2200);
    CXPlayer* s = f.Unit(107, 9, 2320);
    s->m_vCollide.y = 60;
    // The hero out of reach: the frames the unit spends in the stun motion.
    auto stunFrames = [&] {
        h3->m_vTransform.x = 1200;
        int n = 0;
        for (int i = 0; i < 200 && s->GetMotion() != 34; ++i)
            f.Step();
        for (; n < 200 && s->GetMotion() == 34; ++n)
            f.Step();
        EXPECT_EQ(s->m_iStun, 0);
        for (int i = 0; i < 10; ++i)
            f.Step();
        h3->m_vTransform.x = 2200;
        return n;
    };
    // The hit effects' step of each blow counts the run.
    for (int i = 0; i < 40 && s->m_iStun == 0; ++i) {
        s->SetMotion(1);
        XAttackDamage r;
        r.fAP = 100;
        int out = 0;
        s->SetParticleMotionHit(out, h3, r);
    }
    ASSERT_EQ(s->m_iStun, 1);
    EXPECT_EQ(stunFrames(), 14) << "the short stun";
    // Knock-down blows: the last one stuns.
    KnockDownUntilStunned(f, h3, s);
    ASSERT_EQ(s->m_iStun, 1);
    EXPECT_EQ(stunFrames(), 29) << "the knock-down's stun";
    f.End();
}

// A weighted slide's span: speed x 100 / weight, and on the row's roll (its hit-get-back chance in
// percent) that times the row's factor. The package's rows roll a heavier hit of at most twice the span.
TEST(ReactionFightTest, TheWeightRollMultipliesByTheRowsFactorOnItsChance) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    XReactionFight f;
    f.Begin(3);
    CXPlayer* v = f.Unit(106, 9, 2400);
    const XStatePlayer* row = v->m_pXStatePlayer;
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->fHitGetBack, 0);
    const float plain = 30 * 100 / v->m_fWeight;
    const float heavy = std::max(plain * row->fHitMaxRate, 1.0f);
    ASSERT_NE(heavy, plain);
    EXPECT_GT(heavy, plain);
    EXPECT_LE(heavy, 2 * plain) << "a rolled hit of " << row->fHitMaxRate << " times the span";
    int rolled = 0;
    constexpr int kRolls = 2000;
    std::srand(8);
    for (int i = 0; i < kRolls; ++i) {
        const float got = v->GetWeightHit(30);
        if (got == heavy) {
            ++rolled;
        } else {
            ASSERT_FLOAT_EQ(got, plain) << i;
        }
    }
    // The chance in percent: about 80 of 2000 at 4 %.
    EXPECT_NEAR(rolled, kRolls * row->fHitGetBack / 100, kRolls * row->fHitGetBack / 300);
    f.End();
}

// Every sound and effect sheet the reaction rows name is in the demo package.
TEST(ReactionFightTest, PackageCarriesTheSoundsAndSheetsTheRowsName) {
    namespace fs = std::filesystem;
    const fs::path dir = testing_support::PackageDir();
    for (int wave : {6, 8, 13, 16, 17, 21, 40, 41, 42, 68}) {
        char name[32];
        std::snprintf(name, sizeof name, "wave%02d.ogg", wave + 1);
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
    // Sprite ids 601-604 and 621 are the particle sheets n + 598.
    for (int id : {601, 602, 603, 604, 621}) {
        char name[40];
        std::snprintf(name, sizeof name, "fx_particle%02d.sdf.ccz", id - 598);
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    }
}

TEST(ReactionFightTest, FallenProducedUnitsAddKillPoints) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    XReactionFight f;
    f.Begin(7);
    XBattleWorld& w = f.field->GetGames()->m_XBattleWorld;
    CXPlayer* hero = f.Unit(1, 10, 2400); // the factory makes heroes as production units
    CXPlayer* foe = f.Unit(106, 9, 2480); // and enemies with the default kind
    f.field->GetGames()->m_pXRenderCamera->SetCamera(hero);
    const float k0 = w.m_fKillPoint;
    hero->m_fHP = 1;
    foe->m_fAP = 100000;
    f.Blow(foe, 10, hero);
    EXPECT_LE(hero->m_fHP, 0);
    EXPECT_FLOAT_EQ(w.m_fKillPoint, k0 + 40);
    CXPlayer* foe2 = f.Unit(107, 9, 2480);
    foe2->m_fHP = 1;
    CXPlayer* hero2 = f.Unit(2, 10, 2400);
    hero2->m_fAP = 100000;
    f.Blow(hero2, 10, foe2);
    EXPECT_LE(foe2->m_fHP, 0);
    EXPECT_FLOAT_EQ(w.m_fKillPoint, k0 + 40);
    f.End();
}
