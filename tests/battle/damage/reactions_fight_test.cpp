// The status and launch reactions in a headless fight on the demo package, drawn every frame: hero 55
// freezes an enemy, hero 22 launches one and enemy 124 shocks a hero. BATTLE_TEST_SHOTS=<dir> keeps
// reaction_freeze.png, reaction_launch.png and reaction_enemy_shock.png. The enemy grabs catch there too.
#include "ReactionFight.h"

#include "battle/objects/CXShoot.h"
#include "state/CXGameUISingletons.h"

#include "platform/Screenshot.h"
#include "support/ArenaBout.h"
#include "render/CXRenderCamera.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace {

using damage_test::XReactionFight;

// A unit made as a stage makes it (its sheets loaded, at the battle depth), hardy and tall enough to be
// thrown and grabbed.
CXPlayer* FieldUnit(XReactionFight& f, int iType, int iGroup, float x) {
    CXPlayer* p = testing_support::AddFieldUnit(iType, iGroup, x);
    f.field->OnFrame();
    p->m_fHP = p->m_fHPMax = 100000;
    p->m_vCollide.y = std::max(p->m_vCollide.y, 120.0f);
    return p;
}

// The victim stands free again before each try, so that each blow starts a new reaction.
void Stand(CXPlayer* v) {
    v->SetMotion(1);
    v->m_XMotionDamage.Reset();
}

TEST(ReactionsFightTest, FreezeLaunchAndEnemyShock) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    XReactionFight f;
    f.Begin(5);
    const char* dir = std::getenv("BATTLE_TEST_SHOTS");
    auto shot = [&](const char* name) {
        if (dir) plat::SaveScreenshot(std::string(dir) + "/" + name);
    };
    CXPlayer* h55 = FieldUnit(f, 55, 10, 2400);
    CXPlayer* h22 = FieldUnit(f, 22, 10, 2300);
    CXPlayer* h1 = FieldUnit(f, 1, 10, 2200);
    f.field->GetGames()->m_pXRenderCamera->SetCamera(h55);
    CXPlayer* iced = FieldUnit(f, 106, 9, 2520);
    CXPlayer* flung = FieldUnit(f, 107, 9, 2420);
    CXPlayer* shocker = FieldUnit(f, 124, 9, 2280);

    // Hero 55's motion 11 freezes one hit in five: the ice block and a fifth of the HP gone.
    bool bFrozen = false;
    for (int i = 0; i < 60 && !bFrozen; ++i) {
        Stand(iced);
        const int64_t hp = iced->m_fHP;
        f.Blow(h55, 11, iced, 1);
        bFrozen = iced->m_bIced != 0;
        if (bFrozen) {
            EXPECT_LE(iced->m_fHP, hp * 8 / 10);
        }
    }
    EXPECT_TRUE(bFrozen);
    EXPECT_EQ(f.names.count("Fx_ID_SPRITE_FX_PARTICLE12_ICED"), 1u);
    shot("reaction_freeze.png");

    // Hero 22's motion 10 on its frame tick 1 launches a body-box hit now and then: knocked flying.
    bool bLaunched = false;
    for (int i = 0; i < 400 && !bLaunched; ++i) {
        Stand(flung);
        flung->m_bForceCritical = 0;
        h22->SetMotion(10);
        h22->m_iFrameStepTick = 1;
        h22->m_bAttackReaction = 1;
        flung->OnSendMessage(CXObj::MSG_HIT, h22);
        bLaunched = flung->GetMotion() == 35;
        f.Step();
    }
    EXPECT_TRUE(bLaunched);
    for (int i = 0; i < 6; ++i)
        f.Step();
    shot("reaction_launch.png");

    // Enemy 124's motion 10 electrifies a hero one hit in ten.
    bool bShock = false;
    for (int i = 0; i < 80 && !bShock; ++i) {
        Stand(h1);
        h1->m_bGuard = 0;
        f.Blow(shocker, 10, h1, 1);
        bShock = h1->GetMotion() == 40;
    }
    EXPECT_TRUE(bShock);
    EXPECT_EQ(f.names.count("Fx_ID_SPRITE_FX_PARTICLE23_ELECTRIC"), 1u);
    f.field->GetGames()->m_pXRenderCamera->SetCamera(h1);
    for (int i = 0; i < 3; ++i)
        f.Step();
    shot("reaction_enemy_shock.png");

    // The grabs of enemies 109, 125 and 145 catch a standing hero through the hit path.
    for (auto [type, motion] : {std::pair{109, 11}, std::pair{125, 11}, std::pair{145, 10}}) {
        CXPlayer* g = FieldUnit(f, type, 9, 2300);
        Stand(h1);
        f.Blow(g, motion, h1, 0);
        EXPECT_EQ(g->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), h1) << type;
        g->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Reset();
        g->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    }
    f.End();
}

} // namespace

// The base weapon's first shot, once its plain push went through, turns onto its trace-missile arc (its own
// flight step lowers the arc angle by 10 a frame) and stops hitting.
TEST(ReactionsFightTest, BaseWeaponShotFliesOffOnItsArc) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    // The reactions know the shot by its name's id, from the data singleton's name table (large: on the heap).
    auto data = std::make_unique<CXGameUISingletons>();
    XReactionFight f;
    f.Begin(7);
    CXPlayer* v = FieldUnit(f, 106, 9, 2400);
    auto* s = dynamic_cast<CXShoot*>(CXCreateObj::Set(425));
    ASSERT_NE(s, nullptr);
    s->SetName("Shoot_Base_Weapon01");
    s->m_vTransform = PVRTVec3(2350, CXPlayer::c_fGround - 40, v->m_vTransform.z);
    s->m_vMoveDelta = PVRTVec3(20, 0, 0);
    s->m_fAP = 10;
    s->m_fHP = 100;
    s->m_bAttackReaction = s->m_bAttackReactionSoft = 1; // a blow that gives a reaction
    f.field->OnFrame();
    Stand(v);
    v->OnSendMessage(CXObj::MSG_HIT, s);
    EXPECT_EQ(s->m_bEnableHit, 0) << "it hits no more";
    EXPECT_NE(s->m_fTraceMissileDir, 0);
    EXPECT_EQ(s->m_iMissileEndTick, s->m_iCurTick + 20);
    const float a0 = s->m_fLaunchAngle;
    EXPECT_GE(a0, 90);
    EXPECT_LT(a0, 180);
    EXPECT_GE(s->m_fLaunchAngleScale, -1);
    EXPECT_LT(s->m_fLaunchAngleScale, 2);
    const CXObjLink link(s);
    f.Step();
    ASSERT_NE(link.Get(), nullptr);
    EXPECT_FLOAT_EQ(s->m_fLaunchAngle, a0 - 10) << "the arc runs";
    f.End();
    data.reset();
    CXGameUISingletons::ms_pSingleton = nullptr;
}
