// A small battle scene drawn headless: a unit's damage number, a "DEAD" text and a wreck's rising smoke
// show on the screen after a few world frames.
#include "FxScreenFixture.h"

#include <cstdlib>

using namespace fx_test;

TEST_F(FxScreenTest, DamageNumberDeadTextAndWreckSmokeAreDrawn) {
    std::srand(11);
    const float z = CXGeometry::PROJ_AXIS_Z;
    LoadRows(1, {player_test::UnitRow(1)});
    // An enemy unit takes a hit: its damage number rises over it.
    CXPlayer* e = AddUnit(106, 9, 250);
    e->m_vTransform = PVRTVec3(250, 1600, z);
    e->m_vCollide = PVRTVec3(40, 80, 0);
    e->m_fHP = e->m_fHPMax = 5000;
    e->m_iHitCountTick = 1;
    e->m_iCurTick = 12;
    XAttackDamage hit;
    hit.fAP = 1234;
    ASSERT_NE(e->OnCreateID(CXPlayer::ID_CREATE_FX_FONT_DAMAGE, &hit), nullptr);
    // A "DEAD" text over a fallen one.
    CXFx* dead = Make(619, PVRTVec3(600, 1350, z));
    dead->m_pXSprite = Solid(4, 4, 0, 0, 255);
    dead->SetName("Fx-ID_CREATE_FX_FONT_DEAD");
    dead->m_iDeleteTick = 0;
    dead->m_bDeleteAnimationEnd = 0;
    // A wreck on the ground, smoking.
    CXFx* wreck = Make(619, PVRTVec3(900, 1700, z));
    wreck->m_pXSprite = Solid(60, 30, 90, 60, 30);
    wreck->SetMotion(0);
    wreck->SetName("Fx_Boom_Base");
    wreck->m_vCollide = PVRTVec3(120, 60, 0);
    wreck->m_iDeleteTick = 0;
    wreck->m_bDeleteAnimationEnd = 0;
    wreck->m_bHoldLastFrame = 1;
    wreck->m_iJumpCountMax = 200;

    for (int i = 0; i < 8; ++i) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Frame();
    }
    // Cream digits near the unit's head (the number started 80 above it and drifts a little).
    EXPECT_GT(Count(150, 300, 400, 560, 248, 245, 228), 20);
    // White letters around the "DEAD" text's point (drawn at depth 599.7).
    const int dx = int(CXGeometry::PROJ_X(600, 599.7f)), dy = int(CXGeometry::PROJ_Y(1350 - 1100, 599.7f));
    EXPECT_GT(Count(dx - 80, dy - 40, dx + 80, dy + 40, 255, 255, 255), 20);
    // Grey smoke above the wreck.
    EXPECT_GT(Count(800, 450, 1000, 600, 180, 180, 180), 20);

    testing_support::TempDir out;
    EXPECT_TRUE(plat::SaveScreenshot(out.File("effects.png")));
    EXPECT_FALSE(out.Read("effects.png").empty());
}
