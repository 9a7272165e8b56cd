// Effect movement and behaviours: the slide, the follow step, delayed velocities, the dash shadow, tool-point
// placement, shadows, signs, the reward flight, crowded battles and the virtual camera.
#include "FxFixture.h"

#include "battle/core/XBattleWorld.h"
#include "platform/FileUtils.h"
#include "platform/Texture.h"
#include "render/MyBitmap.h"
#include "render/CXGeometry.h"
#include "render/CXRender2D.h"
#include "render/CXRenderCamera.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"

using namespace fx_test;

namespace {

class FxMoveTest : public FxTest {
protected:
    // A lasting effect: no life, not ended by its motion.
    CXFx* Lasting(int iType = 619) {
        CXFx* fx = Make(iType);
        fx->m_iDeleteTick = 0;
        fx->m_bDeleteAnimationEnd = 0;
        return fx;
    }
    CXPlayer* Unit(int iType, float x, float y = 1728) {
        CXPlayer* p = AddActor(iType, 10, x, y);
        p->m_fHP = p->m_fHPMax = 100;
        p->m_vScale = PVRTVec3(1, 1, 1);
        p->m_bClipping = 0;
        return p;
    }
};

} // namespace

TEST_F(FxMoveTest, SlideSlowsByAFifthAndRestsWithZeroVelocity) {
    CXFx* fx = Lasting();
    fx->m_fSlideSpeed = 1;
    fx->m_bFaceMove = 1;
    Frame();
    EXPECT_FLOAT_EQ(fx->m_vMoveDelta.x, 0.8f);
    Frame();
    EXPECT_FLOAT_EQ(fx->m_vMoveDelta.x, 0.64f);
    Frames(18); // a speed of 0.8^20 is still above 0.01
    EXPECT_GT(fx->m_fSlideSpeed, 0.01f);
    Frame(); // a speed of 0.8^21: at rest on this frame
    EXPECT_EQ(fx->m_fSlideSpeed, 0);
    EXPECT_EQ(fx->m_vMoveDelta.x, 0);
    EXPECT_EQ(fx->m_iDisappearTick, 20);
    // Without the move-facing switch the slide runs against the facing.
    CXFx* back = Lasting();
    back->m_fSlideSpeed = 1;
    back->m_bFaceMove = 0;
    Frame();
    EXPECT_LT(back->m_vMoveDelta.x, 0);
    EXPECT_EQ(back->IsFlip(), 0);
}

TEST_F(FxMoveTest, FollowMirrorsTheOffsetByFacingUnlessTold) {
    CXPlayer* m = Unit(1, 1000, 1500);
    m->m_vTransform.z = 5;
    m->SetFlip(1);
    CXFx* fx = Lasting();
    m->SetFxAttach(fx, PVRTVec3(30, -20, 1));
    Frame();
    EXPECT_EQ(fx->IsFlip(), 1); // x and facing switches on: the master's facing
    EXPECT_FLOAT_EQ(fx->m_vTransform.x, 970);
    EXPECT_FLOAT_EQ(fx->m_vTransform.y, 1480);
    EXPECT_FLOAT_EQ(fx->m_vTransform.z, 6);
    CXFx* plain = Lasting();
    m->SetFxAttach(plain, PVRTVec3(30, -20, 1));
    plain->m_bFollowTargetNoFlip = 1;
    Frame();
    EXPECT_FLOAT_EQ(plain->m_vTransform.x, 1030);
    // A switch off leaves that axis alone.
    CXFx* loose = Lasting();
    m->SetFxAttach(loose, PVRTVec3(30, -20, 1));
    loose->m_vFollowTarget.y = 0;
    loose->m_vMoveDelta.y = -3;
    Frame();
    EXPECT_FLOAT_EQ(loose->m_vTransform.y, 1500 - 20 - 3);
}

TEST_F(FxMoveTest, DelayedAndSlowDeltaReleasedOnOneFrameLeaveTheSlowOne) {
    CXPlayer* m = Unit(1, 1000);
    CXFx* fx = Lasting();
    m->SetFxAttach(fx, PVRTVec3());
    fx->m_vFollowTarget = PVRTVec4(0, 0, 0, 0);
    fx->SetTargetDelta(PVRTVec3(10, -4, 0), 3, 3);
    Frames(4); // ticks 0..3
    EXPECT_FLOAT_EQ(fx->m_vMoveDelta.x, 0);
    Frame(); // tick 4 passes both
    EXPECT_FLOAT_EQ(fx->m_vMoveDelta.x, 1);
    EXPECT_FLOAT_EQ(fx->m_vMoveDelta.y, -0.4f);
    EXPECT_EQ(fx->m_iTargetDeltaTick, 0);
    EXPECT_EQ(fx->m_iTargetDeltaSlowTick, 0);
}

TEST_F(FxMoveTest, DashShadowFollowsTheDashTable) {
    CXPlayer* m = Unit(47, 1000);
    m->SetMotion(11);
    m->m_bAnimationEnable = 0;
    m->m_vScale = PVRTVec3(0.5f, 0.5f, 0.5f);
    CXFx* fx = Lasting(630);
    m->SetFxAttach(fx, PVRTVec3());
    fx->m_vScaleBase = PVRTVec3(2, 2, 2);
    fx->m_vScale = fx->m_vScaleBase;
    m->SetFrame(1); // frames 0..2 stay where the follow step put it
    Frame();
    EXPECT_FLOAT_EQ(fx->m_vTransform.x, 1000);
    m->SetFrame(3);
    Frame();
    EXPECT_FLOAT_EQ(fx->m_vTransform.x, 1000 - 970 * 0.5f); // facing +x: behind it
    EXPECT_FLOAT_EQ(fx->m_vScale.x, 2);
    m->SetFrame(12);
    Frame();
    EXPECT_FLOAT_EQ(fx->m_vTransform.x, 1000);
    EXPECT_FLOAT_EQ(fx->m_vScale.x, 1.2f);
    m->SetFrame(19);
    Frame();
    EXPECT_FALSE(Alive(fx));
    CXFx* other = Lasting(630);
    m->SetFxAttach(other, PVRTVec3());
    m->SetFrame(5);
    Frame();
    EXPECT_TRUE(Alive(other));
    m->SetMotion(1);
    Frame();
    EXPECT_FALSE(Alive(other));
}

TEST_F(FxMoveTest, ToolPointPlacementTakesTheFrameMirror) {
    CXPlayer* m = Unit(1, 1000);
    m->m_vScale = PVRTVec3(2, 3, 1);
    m->m_bAnimationEnable = 0;
    VXSPRITEFRAME& f = m_motions[0].pFrame[0];
    f.iPivotX = 10;
    f.iPivotY = -40;
    f.iMirror = 1;
    f.nModuleCount = 2;
    CXFx* fx = Lasting();
    m->SetFxAttach(fx, PVRTVec3());
    fx->m_vTransform.x = 1000;
    fx->SetShadowPosFromTools(PVRTVec2(5, 0));
    EXPECT_FLOAT_EQ(fx->m_vTransform.x, 1000 - (5 + 10) * 2);
    EXPECT_FLOAT_EQ(fx->m_fShadowOffsetY, -40 * 3);
    EXPECT_EQ(fx->m_bDraw, 1);
    // A frame index past the motion is clamped to its last frame.
    m->SetFrame(99);
    m_motions[0].pFrame[29].iPivotX = 1;
    fx->m_vTransform.x = 1000;
    fx->SetShadowPosFromTools(PVRTVec2());
    EXPECT_FLOAT_EQ(fx->m_vTransform.x, 1002);
    EXPECT_EQ(fx->m_bDraw, 0); // a frame of one module hides it
}

// On a unit sheet as the sprite loader reads it from the package: the tool point (the hand) moves 8 a frame
// through an attack, and the shield moves with it.
TEST_F(FxMoveTest, ShieldFollowsTheHandOfALoadedSheet) {
    plat::files::SetSearchPaths({testing_support::PackageDir()});
    _MyBitmap* t = CXTextureLoader::Load("player01", -1);
    ASSERT_NE(t, nullptr);
    auto* sheet = new VXSPRITE;
    sheet->SetDefaults();
    sheet->Set(t, 0);
    sheet->pBitmap = t;
    ASSERT_TRUE(CXTextureLoader::SDF("player01", sheet, 0, 0));
    ASSERT_GT(sheet->nSprCount, 11);
    CXPlayer* m = Unit(1, 1000);
    m->m_pXSprite = sheet;
    m->m_vScale = PVRTVec3(1.5f, 1.5f, 1);
    m->SetMotion(11);
    m->m_bAnimationEnable = 0;
    CXFx* shield = Lasting();
    shield->SetName("Fx-ID_SPRITE_FX_PARTICLE12");
    m->SetFxAttach(shield, PVRTVec3());
    for (int f : {0, 3}) {
        m->SetFrame(f);
        Frame();
        EXPECT_FLOAT_EQ(shield->m_vTransform.x, 1000 + 8 * f * 1.5f) << "frame " << f;
        EXPECT_FLOAT_EQ(shield->m_vTransform.y, 1728) << "frame " << f;
    }
    m->m_pXSprite = nullptr;
    CXTextureLoader::FreeMyBitmap(sheet);
    CXSprite::ReleaseSDF(sheet);
    plat::files::Reset();
}

TEST_F(FxMoveTest, ShadowShrinksUnderARisingMasterToATenth) {
    CXPlayer* m = Unit(1, 1000, 1728);
    CXFx* shadow = Lasting(622);
    m->SetFxAttach(shadow, PVRTVec3());
    shadow->m_vScaleBase = PVRTVec3(1, 0.5f, 1);
    Frame();
    EXPECT_FLOAT_EQ(shadow->m_vScale.x, 1);
    EXPECT_FLOAT_EQ(shadow->m_vTransform.y, 1728);
    m->m_vTransform.y = 1728 * 0.5f / 0.8f; // f = 0.5
    Frame();
    EXPECT_NEAR(shadow->m_vScale.x, 0.5f, 1e-5);
    EXPECT_NEAR(shadow->m_vScale.y, 0.25f, 1e-5);
    m->m_vTransform.y = 50;
    Frame();
    EXPECT_FLOAT_EQ(shadow->m_vScale.x, 0.1f);
    // The shadow takes its master's draw switch and goes with it.
    m->m_bDraw = 0;
    Frame();
    EXPECT_EQ(shadow->m_bDraw, 0);
    m->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    Frame();
    EXPECT_FALSE(Alive(shadow));
}

TEST_F(FxMoveTest, LeaderSignBlinksThenSpinsWhileItsUnitIsControlled) {
    CXPlayer* m = Unit(1, 1000);
    m_world.pJoyControl = m;
    CXFx* sign = Lasting();
    sign->SetName("ID_CREATE_UI_PLAYER_LEADER");
    m->SetFxAttach(sign, PVRTVec3(0, -100, 0));
    std::vector<int> shown;
    for (int t = 0; t <= 24; ++t) {
        Frame();
        shown.push_back(sign->m_bDraw);
    }
    for (int t = 0; t <= 19; ++t)
        EXPECT_EQ(shown[t], (t / 2) % 2) << t;
    EXPECT_EQ(shown[20], 0);
    for (int t = 21; t <= 24; ++t)
        EXPECT_EQ(shown[t], 1) << t;
    EXPECT_FLOAT_EQ(sign->m_vRotate.y, 4 * 20);
    m_world.pJoyControl.Reset();
    Frame();
    EXPECT_FALSE(Alive(sign));
}

TEST_F(FxMoveTest, RewardFliesToTheCounterAtFivePerAxisAtLeast) {
    m_camera.m_vPos = PVRTVec3(1000, 1000, 0);
    CXFx* fx = Lasting();
    fx->SetName("Fx-ID_SPRITE_FX_PARTICLE28");
    fx->m_vTransform = PVRTVec3(482 + 600, 730 + 8, 0); // far in x, close in y
    Frame();
    EXPECT_FLOAT_EQ(fx->m_vMoveDelta.x, -600 * 0.2f);
    EXPECT_FLOAT_EQ(fx->m_vMoveDelta.y, -5); // 8 x 0.2 raised to 5
    // It goes on the frame it comes within 40 of the point.
    const PVRTVec3 goal(1000 - 518, 1000 - 270, 0);
    float last = 1e9f;
    for (int n = 0; n < 100 && !fx->IsDeactive(); ++n) {
        const PVRTVec3 d = goal - fx->m_vTransform;
        last = std::sqrt(d.x * d.x + d.y * d.y);
        m_manager.OnTransform();
        m_manager.OnRender2D();
    }
    EXPECT_TRUE(fx->IsDeactive());
    EXPECT_LT(last, 40);
    m_manager.OBM_MessageProc();
}

TEST_F(FxMoveTest, CrowdedBattleDropsYoungOptionalEffects) {
    int units = 0; // the scene's unit total: any keeps the battle crowded for a while
    m_world.fnBattleUnitTotal = [&units] { return units; };
    CXFx* old = Lasting();
    old->m_bDeleteAlpha = 1;
    CXFx* deep = Lasting();
    deep->m_bDeleteAlpha = 1;
    deep->m_bCrowdedDepth = 1;
    Frames(10);
    deep->m_vTransform.z = 560; // after the first frame's depth nudge
    units = 1;
    CXFx* young = Lasting();
    young->m_bDeleteAlpha = 1;
    CXFx* plain = Lasting();
    Frame();
    EXPECT_FALSE(Alive(young));
    EXPECT_TRUE(Alive(plain));
    EXPECT_TRUE(Alive(old)); // older than 9 ticks
    EXPECT_TRUE(Alive(deep));
    deep->m_vTransform.z = 561;
    Frame();
    EXPECT_FALSE(Alive(deep));
}

TEST_F(FxMoveTest, VirtualCameraTakesTheCameraThenHandsItHome) {
    CXPlayer* home = Unit(1, 300);
    m_camera.m_pCamSaved = home;
    m_camera.SetCamera(home);
    CXFx* cam = Lasting();
    cam->m_pXSprite = nullptr;
    cam->SetName("Fx_ID_VIRTUAL_CAMERA");
    cam->m_vTransform = PVRTVec3(2000, 1500, 0);
    cam->m_iJumpCountMax = 20; // hold time
    cam->m_iJumpCount = 10;    // start tick
    Frames(10);
    EXPECT_EQ(m_camera.m_pTarget.Get(), home);
    Frame();
    EXPECT_EQ(m_camera.m_pTarget.Get(), cam);
    int n = 0;
    while (Alive(cam) && n < 400) {
        Frame();
        ++n;
    }
    EXPECT_FALSE(Alive(cam));
    EXPECT_EQ(m_camera.m_pTarget.Get(), home);
    EXPECT_FLOAT_EQ(home->m_vTransform.x, 2000);
}

TEST_F(FxMoveTest, EmptyExtentsAndMissingRowsAreSafe) {
    // A burst from a zero-size effect places every piece on the effect instead of a NaN offset.
    CXFx* fx = Lasting(439);
    fx->m_vCollide = PVRTVec3();
    fx->CreateModule(1);
    fx->m_fHP = fx->m_fHPMax = 10;
    fx->m_fDP = 1;
    CXPlayer* a = Unit(1, 100);
    a->m_fHPMax = 5;
    fx->m_fDamageRate = 1;
    fx->OnSendMessage(CXObj::MSG_HIT, a);
    m_manager.OBM_ListAddProc();
    int pieces = 0;
    for (CXObj* o : m_manager.m_listObj[13]) {
        if (o == fx) continue;
        ++pieces;
        EXPECT_FALSE(std::isnan(o->m_vTransform.x));
        EXPECT_FALSE(std::isnan(o->m_vTransform.y));
    }
    EXPECT_GE(pieces, 70);
    // An HP bar shows its master's share of full HP across its picture: empty over a master without
    // full HP, hidden over a dead one.
    std::vector<unsigned char> white(40 * 8 * 4, 255);
    _MyBitmap barBitmap{};
    barBitmap.pTexture = plat::Texture::CreateWithRGBA(white.data(), 40, 8, true);
    VXSPRITE barSprite = m_sprite;
    barSprite.pBitmap = &barBitmap;
    const struct {
        int64_t hp, hpMax;
        int draw;
        float width;
    } bars[] = {{100, 0, 1, 0}, {50, 100, 1, 20}, {100, 100, 1, 40}, {0, 100, 0, -1}};
    std::vector<CXFx*> made;
    for (const auto& c : bars) {
        CXPlayer* m = Unit(1, 1000 + 50.0f * static_cast<float>(made.size()));
        m->m_fHP = c.hp;
        m->m_fHPMax = c.hpMax;
        CXFx* bar = Lasting();
        bar->m_pXSprite = &barSprite;
        bar->m_vSrcRect = PVRTVec4(-1, -1, -1, -1);
        bar->SetName("ID_CREATE_UI_BATTLE_HP");
        m->SetFxAttach(bar, PVRTVec3());
        made.push_back(bar);
    }
    Frame();
    for (size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(made[i]->m_bDraw, bars[i].draw) << bars[i].hp << "/" << bars[i].hpMax;
        EXPECT_FLOAT_EQ(made[i]->m_vSrcRect.z, bars[i].width) << bars[i].hp << "/" << bars[i].hpMax;
        made[i]->m_pXSprite = &m_sprite;
    }
    barBitmap.pTexture->Release();
    // A vehicle effect without a stat row leaves the unit's speeds and scale as they are.
    CXPlayer* rider = Unit(1, 1200);
    rider->m_fSpeedWalk = 7;
    rider->m_vScale = PVRTVec3(1.5f, 1.5f, 1.5f);
    CXFx* v = Lasting();
    v->SetName("ID_CREATE_FX_VEHICLE");
    v->m_iTypeSwap = 133;
    rider->SetFxAttach(v, PVRTVec3());
    Frame();
    EXPECT_EQ(rider->m_iType, 133);
    EXPECT_EQ(rider->m_iTypeSwap, 1);
    EXPECT_FLOAT_EQ(rider->m_fSpeedWalk, 7);
    EXPECT_FLOAT_EQ(rider->m_vScale.x, 1.5f);
    EXPECT_FALSE(Alive(v));
}

TEST_F(FxMoveTest, ThrownPickUpsStayInsideTheBattleArea) {
    m_world.fAreaLeft = 500;
    m_world.fAreaRight = 3000;
    CXPlayer* base = Unit(541, 800);
    m_world.pPlayerBase = base;
    CXFx* item = Lasting();
    item->SetName("BoxItem_Weapon01");
    item->m_vCollide = PVRTVec3(100, 50, 0);
    item->m_vTransform.x = 100;
    CXFx* part = Lasting();
    part->SetName("ID_CREATE_FX_PARTS01-HEAD");
    part->m_vCollide = PVRTVec3(100, 50, 0);
    part->m_vTransform.x = 100;
    CXFx* free = Lasting();
    free->m_vTransform.x = 100;
    Frame();
    // The inner kind keeps off the player base's body too; the outer kind only keeps in the area.
    ASSERT_GT(base->GetBoxCollide(-1), 0);
    EXPECT_FLOAT_EQ(item->m_vTransform.x, std::max(550.0f, 800 + base->GetBoxCollide(-1)));
    EXPECT_FLOAT_EQ(part->m_vTransform.x, 550);
    EXPECT_FLOAT_EQ(free->m_vTransform.x, 100);
    part->m_vTransform.x = 5000;
    Frame();
    EXPECT_FLOAT_EQ(part->m_vTransform.x, 2950);
}

TEST_F(FxMoveTest, RemainsOnTheGroundStayForGoodAndTurnSeeThrough) {
    CXFx* fx = Lasting();
    fx->SetName("Fx_Boom_Base");
    fx->m_iJumpCountMax = 1; // no smoke after the first tick
    fx->SetMotion(35);
    fx->m_iMotionNext = 36;
    fx->m_iPartsState = 1;
    fx->m_vTransform.y = 1728;
    Frames(30); // the end of the 30-frame motion
    EXPECT_EQ(fx->GetMotion(), 36);
    EXPECT_EQ(fx->m_iMotionNext, 0);
    EXPECT_EQ(fx->m_bNoDeactive, 1);
    EXPECT_EQ(fx->m_bCollideBoxAlpha, 1);
    EXPECT_EQ(fx->m_iPartsState, 0);
    Frames(40);
    EXPECT_EQ(fx->GetFrame(), 29); // motion 36 holds its last frame
    EXPECT_TRUE(Alive(fx));
}

TEST_F(FxMoveTest, BloodExplosionSpraysDropsThatSplashOnTheGround) {
    std::srand(5);
    CXSprite bank; // every sprite id draws the fixture sprite
    bank.m_pvXSpriteIndex.assign(700, &m_sprite);
    CXRender2D::m_pSpriteBank = &bank;
    m_world.fnGetBloodColor = [](int) { return PVRTVec4(0.5f, 0, 0, 1); };
    CXFx* boom = Lasting();
    boom->SetName("Fx_Boom_Blood");
    boom->m_vCollide = PVRTVec3(80, 80, 0);
    boom->m_vTransform.y = 1600;
    boom->m_iJumpCountMax = 3;
    boom->m_iTintMode = 19;
    Frame();
    m_manager.OBM_ListAddProc();
    CXFx* drop = nullptr;
    for (CXObj* o : m_manager.m_listObj[13])
        if (o->m_szName == "FX_PARTICLE05_01") drop = dynamic_cast<CXFx*>(o);
    ASSERT_NE(drop, nullptr);
    EXPECT_FLOAT_EQ(drop->m_XRenderDESC.vColor.x, 0.5f);
    EXPECT_EQ(drop->m_XRenderDESC.iBlend, 19);
    EXPECT_EQ(drop->m_iDeleteAlpha, 19);
    EXPECT_LT(drop->m_XMotionDamage.vJump.y, 0); // thrown up
    const int made = Count();
    Frames(10); // past its last emitting tick: nothing more unless drops splash
    // Drops fall through the ground line and leave splashes of sprite 603 with a 30-tick life.
    drop->m_bDeleteAnimationEnd = 0;
    int n = 0;
    while (Alive(drop) && n < 120) {
        Frame();
        ++n;
    }
    EXPECT_FALSE(Alive(drop));
    bool bSplash = false;
    for (CXObj* o : m_manager.m_listObj[13]) {
        auto* s = dynamic_cast<CXFx*>(o);
        if (s && s->m_iDeleteTick == 30 && s->m_bHoldLastFrame) bSplash = true;
    }
    EXPECT_TRUE(bSplash);
    EXPECT_GT(made, 1);
    m_manager.Release();
    CXRender2D::m_pSpriteBank = nullptr;
}

TEST_F(FxMoveTest, BannerArrowFadesOnceTheCameraReachesItsMaster) {
    CXPlayer* m = Unit(1, 2000);
    CXFx* arrow = Lasting(642);
    ASSERT_EQ(arrow->m_iGroup, 15);
    arrow->SetName("UI_BATTLE12_03_ARROW");
    m->SetFxAttach(arrow, PVRTVec3(0, -200, 0));
    arrow->m_vFollowTarget.z = 0; // its depth is the projection's, not the master's
    CXPlayer* followed = Unit(1, 500);
    m_camera.m_pTarget = followed;
    Frames(3);
    EXPECT_FLOAT_EQ(arrow->m_vTransform.z, CXGeometry::PROJ_AXIS_Z);
    EXPECT_EQ(arrow->m_iDeleteTick, 0);
    followed->m_vTransform.x = 1800; // within 768 of the master
    Frame();
    EXPECT_NE(arrow->m_iDeleteTick, 0);
    EXPECT_EQ(arrow->m_iDeleteAlpha, 19);
    EXPECT_EQ(arrow->m_bDeleteAnimationEnd, 1);
    int n = 0;
    while (Alive(arrow, 15) && n < 60) {
        Frame();
        ++n;
    }
    EXPECT_FALSE(Alive(arrow, 15));
    EXPECT_LE(n, 17);
}

TEST_F(FxMoveTest, ThreeBouncesWithALimitOfTwoEndInASlide) {
    CXFx fx;
    fx.m_iJumpCountMax = 2;
    fx.m_fMoveSpeed = 6;
    fx.m_fWeight = 100;
    fx.m_fAP = 100;
    fx.m_bFaceMove = 1;
    fx.SetJumpCount();
    EXPECT_EQ(fx.m_iJumpCount, 1);
    EXPECT_FLOAT_EQ(fx.m_fJumpAngle, 1);
    EXPECT_FLOAT_EQ(fx.m_vMoveDelta.x, 6); // speed x direction / (0.5 n + 0.5)
    EXPECT_EQ(fx.m_fAP, 50);
    fx.SetJumpCount();
    EXPECT_FLOAT_EQ(fx.m_vMoveDelta.x, 4);
    EXPECT_FLOAT_EQ(fx.m_fJumpStep, 40);
    EXPECT_EQ(fx.m_fAP, 25);
    fx.SetJumpCount();
    EXPECT_EQ(fx.m_bJumpCount, 0);
    EXPECT_EQ(fx.m_iJumpCount, 0);
    EXPECT_FLOAT_EQ(fx.m_vMoveDelta.x, 0);
    EXPECT_FLOAT_EQ(fx.m_fSlideSpeed, 4);
    EXPECT_EQ(fx.m_fAP, 25);
}

TEST_F(FxMoveTest, ShieldSitsOnTheMastersToolPointAndTurnsWithTheFrame) {
    CXPlayer* m = Unit(1, 1000);
    m->SetMotion(11);
    m->m_bAnimationEnable = 0;
    m->m_vCollide = PVRTVec3(40, 80, 0);
    m_motions[11].pFrame[0].iPivotX = 4;
    m_motions[11].pFrame[2].iPivotX = 14;
    m_motions[11].pFrame[2].iPivotY = -6;
    m_motions[11].pFrame[2].iRotate = 30;
    m_motions[11].pFrame[2].nModuleCount = 3;
    m->SetFrame(2);
    CXFx* shield = Lasting();
    shield->SetName("Fx-ID_SPRITE_FX_PARTICLE12");
    m->SetFxAttach(shield, PVRTVec3());
    Frame();
    EXPECT_FLOAT_EQ(shield->m_vTransform.x, 1000 + 10); // the tool point's move since the motion's first frame
    EXPECT_FLOAT_EQ(shield->m_vTransform.y, 1728 - 6);
    EXPECT_EQ(shield->m_XRenderDESC.bRotatePivot, 1);
    EXPECT_FLOAT_EQ(shield->m_vRotate.z, 30);
    EXPECT_FLOAT_EQ(shield->m_XRenderDESC.vPivotOffset.y, 40);
    EXPECT_EQ(shield->m_bDraw, 1);
    m->SetMotion(1); // other motions of type 1: shown where the follow step puts it
    Frame();
    EXPECT_FLOAT_EQ(shield->m_vTransform.x, 1000);
    EXPECT_EQ(shield->m_bDraw, 1);
}
