// A volley of shots of different flight kinds flies at an enemy base through real world frames and is drawn
// through the headless GL: every path is checked frame by frame, and the frame shows the shots until they hit.
#include "ShotFixture.h"

#include "../core/SolidSprites.h"
#include "formats/FigureSdf.h"
#include "platform/GLState.h"
#include "platform/Screenshot.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdlib>

using namespace shot_test;

namespace {

using Pixel = std::array<unsigned char, 4>;

class ShootVolleyTest : public ShotTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.Ok());
        plat::gl::InvalidateStateCache();
        // The camera shows world x 500..1636 with the ground line 40 points above the bottom edge.
        m_camera.m_vPos = PVRTVec3(500, 1728 + 40 - 640, 0);
    }
    void TearDown() override {
        m_manager.EraseAll();
        m_solid.Release();
    }

    // A w x h block of one colour standing on its origin (shots: centred), 30 motions of 4 frames, with its
    // body box and, for shots, an attack rectangle of its size.
    VXSPRITE* Block(int w, int h, bool bShot, unsigned char r, unsigned char g, unsigned char b) {
        formats::SdfFile file = formats::FigureSdf(w, h, 30, 4);
        const int top = bShot ? -h / 2 : -h;
        for (formats::SdfMotion& m : file.motions)
            for (formats::SdfFrame& f : m.frames) {
                f.modules[0].dstY = top;
                f.boxes[2] = {-w / 2, top, w / 2, top + h};
                if (bShot) f.boxes[0] = f.boxes[2];
            }
        return m_solid.Sprite(file, m_solid.Bitmap(w, h, r, g, b));
    }

    CXShoot* Shot(VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3 v) {
        CXShoot* s = Fire(425, pos, v);
        s->SetXSprite(sprite, nullptr);
        s->SetMotion(0);
        s->m_vScale = PVRTVec3(1, 1, 1);
        s->m_vCollide = PVRTVec3(20, 20, 0);
        s->m_bProjection = 0;
        s->m_bClipping = 0;
        s->m_bHitEnemySide = 0;
        return s;
    }

    // One world frame drawn on a cleared frame buffer.
    void DrawnFrame() {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        Frame();
    }

    player_test::SolidSprites m_solid;
};

} // namespace

TEST_F(ShootVolleyTest, VolleyOfEveryFlightKindHitsTheEnemyBase) {
    VXSPRITE* red = Block(20, 20, true, 255, 0, 0);
    VXSPRITE* blue = Block(200, 200, false, 0, 0, 255);
    StillBox* base = Box(545, 1400);
    base->SetXSprite(blue, nullptr);
    base->SetMotion(0);
    base->m_iBoxType = CXBox::ID_TYPE_BOX_BASE;
    base->m_iHitShootGroup = 12;
    base->m_bProjection = 0;
    base->m_bClipping = 0;
    base->SetBoxCollide();

    // Straight; missile homing after tick 3; tracer; arc launch that sets off at tick 5; thrown on a curve.
    CXShoot* straight = Shot(red, PVRTVec3(600, 1600, 0), PVRTVec3(20, 0, 0));
    CXShoot* missile = Shot(red, PVRTVec3(600, 1300, 0), PVRTVec3(15, 0, 0));
    missile->m_bMissile = 1;
    missile->m_iActiveTick = 3;
    missile->m_fMissileTurn = 0.3f;
    missile->m_ppTarget[CXPlayer::ID_TARGET_MISSILE] = base;
    CXShoot* tracer = Shot(red, PVRTVec3(700, 1400, 0), PVRTVec3(10, 0, 0));
    tracer->m_bTrace = 1;
    tracer->m_bTraceArrive = 0;
    tracer->m_fTraceTurn = 0.05f;
    tracer->m_ppTarget[CXPlayer::ID_TARGET_MISSILE] = base;
    base->m_ppTarget[CXPlayer::ID_TARGET_SHOOT] = tracer;
    CXShoot* arc = Shot(red, PVRTVec3(650, 1600, 0), PVRTVec3(25, 0, 0));
    arc->m_bLaunchArc = 1;
    arc->m_fLaunchAngle = 30;
    arc->m_fLaunchSpeed = 6;
    arc->m_fLaunchAngleScale = 1;
    arc->m_iActiveTick = 5;
    CXShoot* thrown = Shot(red, PVRTVec3(950, 1650, 0), PVRTVec3(16, 0, 0));
    thrown->m_bJump = 1;
    thrown->m_fJumpAngle = 30;
    thrown->m_fJumpSpeed = 6;
    thrown->m_fJumpStep = 10;

    CXShoot* shots[] = {straight, missile, tracer, arc, thrown};
    std::vector<CXObjLink> links;
    for (CXShoot* s : shots)
        links.emplace_back(s);
    const Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

    DrawnFrame();
    // Drawn at their positions (less the camera) in the first frame's draw pass.
    EXPECT_EQ(m_gl.Pixel(620 - 500, 1600 - 1128), kRed);
    EXPECT_EQ(m_gl.Pixel(1400 - 500, 1600 - 1128), kBlue);
    float prevStraight = straight->m_vTransform.x, prevTracerGap = 1400 - tracer->m_vTransform.x;
    float prevArcZ = arc->m_vTransform.z;
    bool bThrownRose = false;
    for (int frame = 2; frame <= 90; ++frame) {
        DrawnFrame();
        if (links[0].Get()) {
            EXPECT_FLOAT_EQ(straight->m_vTransform.x, prevStraight + 20) << frame;
            EXPECT_FLOAT_EQ(straight->m_vTransform.y, 1600);
            prevStraight = straight->m_vTransform.x;
        }
        if (links[1].Get() && frame > 5) {
            EXPECT_EQ(missile->m_bMissileHoming, 1) << frame;
        }
        if (links[2].Get()) {
            const float gap = 1400 - tracer->m_vTransform.x;
            EXPECT_LT(gap, prevTracerGap) << frame;
            prevTracerGap = gap;
        }
        if (links[3].Get() && frame <= 3) {
            EXPECT_GT(arc->m_vTransform.z, prevArcZ) << frame; // the launch rises in depth first
            EXPECT_FLOAT_EQ(arc->m_vTransform.x, 675);         // its first move still had its start speed
            prevArcZ = arc->m_vTransform.z;
        }
        if (links[4].Get() && thrown->m_vMoveDelta.y < 0) bThrownRose = true;
        if (frame == 8) {
            if (const char* dir = std::getenv("BATTLE_TEST_SHOTS"))
                plat::SaveScreenshot(std::string(dir) + "/volley.png");
            const int sx = static_cast<int>(straight->m_vTransform.x) - 500;
            ASSERT_NE(links[0].Get(), nullptr);
            EXPECT_EQ(m_gl.Pixel(sx, 1600 - 1128), kRed);
        }
    }
    EXPECT_TRUE(bThrownRose);
    for (size_t i = 0; i < links.size(); ++i)
        EXPECT_EQ(links[i].Get(), nullptr) << "shot " << i << " never hit";
    EXPECT_EQ(base->m_vHits.size(), links.size());
    DrawnFrame();
    if (const char* dir = std::getenv("BATTLE_TEST_SHOTS")) plat::SaveScreenshot(std::string(dir) + "/volley_hit.png");
    // Only the base is left on the frame.
    EXPECT_EQ(m_gl.Pixel(1400 - 500, 1600 - 1128), kBlue);
    EXPECT_EQ(m_gl.Pixel(1100 - 500, 1500 - 1128), kBlack);
}
