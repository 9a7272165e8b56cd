// Drawn through the headless GL: an HP bar's width against the actor's HP, and two fixture actors that
// fight until one dies, fades and is removed.
#include "PlayerFixture.h"
#include "SolidSprites.h"

#include "formats/FigureSdf.h"
#include "platform/FontCache.h"
#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/Screenshot.h"
#include "platform/Texture.h"
#include "platform/TextureCache.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/MyBitmap.h"
#include "support/TestSupport.h"

#include <GLES2/gl2.h>

#include <cstdlib>

using namespace player_test;

namespace {

using Pixel = std::array<unsigned char, 4>;
const Pixel kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

// A fighter whose hit path is a stand-in for the damage subsystem: every tenth step a hit takes 150 HP,
// and at 0 HP it falls into lying motion 35.
class Fighter : public CXPlayer {
public:
    void OnGetMsgHit(int iMsg, CXObj* /*pSender*/) override {
        if (iMsg != MSG_HIT || m_iHitCountTick != 0 || m_fHP <= 0) return;
        m_iHitCountTick = 1;
        m_iHitDisplayTick = 1;
        m_fHP = std::max<int64_t>(m_fHP - 150, 0);
        if (m_fHP == 0) SetMotion(35);
    }
};

class HPBarTest : public PlayerTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.Ok());
        plat::gl::InvalidateStateCache();
        LoadRows(0, {UnitRow(1)});
        LoadRows(1, {UnitRow(1)});
        // The gauge texture of the bank: 200 x 10 green, as sprite 786 (789 falls back to it).
        m_gauge = Bitmap(200, 10, 0, 255, 0);
        m_bank.AppendSDF(m_gauge, "", 786, "", 1);
        m_bank.MakeAppendSdf(790);
        CXRender2D::m_pSpriteBank = &m_bank;
        m_camera.m_vPos = PVRTVec3(500, 1728 + 40 - 640, 0); // world x 500.., ground at screen y 600
    }
    void TearDown() override {
        CXRender2D::m_pSpriteBank = nullptr;
        m_bank.Release();
        m_solid.Release();
    }

    _MyBitmap* Bitmap(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
        return m_solid.Bitmap(w, h, r, g, b);
    }

    // A 40 x 80 figure with its body box; motion 10 (the attack) also carries attack box 0, reaching 170 ahead.
    VXSPRITE* Figure(unsigned char r, unsigned char g, unsigned char b) {
        formats::SdfFile file = formats::FigureSdf(40, 80, 40, 4);
        for (auto& f : file.motions[10].frames)
            f.boxes[0] = {10, -60, 170, -20};
        return m_solid.Sprite(file, Bitmap(40, 80, r, g, b));
    }

    void Draw() {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        m_manager.OnRender2D();
    }

    CXPlayer* BarActor() {
        CXPlayer* p = AddUnit(1, 10, 800); // screen x 300: the full bar spans 200..400
        p->m_bProjection = 0;
        p->m_bClipping = 0;
        p->m_vHPBarScale = PVRTVec2(1, 1);
        p->m_fHPBarOffsetY = -200; // bar centre at screen y 600 - 200 + 11
        p->m_fDP = 0;
        Frame(); // joins the draw lists
        p->m_fHPMax = 1000;
        return p;
    }

    testing_support::HeadlessGL m_gl;
    CXSprite m_bank;
    _MyBitmap* m_gauge = nullptr;
    SolidSprites m_solid;
};

} // namespace

TEST_F(HPBarTest, GaugeWidthFollowsTheHPShare) {
    CXPlayer* p = BarActor();
    m_world.bShowBars = 1;
    struct Case {
        int64_t iHP;
        int iLastGreen; // screen x of the last green pixel (-1: no bar)
    };
    const Case cases[] = {{1000, 399}, {500, 299}, {250, 249}, {5000, 399}, {-40, -1}, {0, -1}};
    for (const Case& c : cases) {
        p->m_fHP = c.iHP;
        Draw();
        if (c.iLastGreen < 0) {
            EXPECT_EQ(m_gl.Pixel(201, 411), kBlack) << c.iHP;
            continue;
        }
        EXPECT_EQ(m_gl.Pixel(201, 411), kGreen) << c.iHP;
        EXPECT_EQ(m_gl.Pixel(c.iLastGreen - 1, 411), kGreen) << c.iHP;
        EXPECT_EQ(m_gl.Pixel(c.iLastGreen + 2, 411), kBlack) << c.iHP;
        EXPECT_EQ(m_gl.Pixel(198, 411), kBlack) << c.iHP;
    }
    // No display condition: no bar; a maximum of 0: no bar either.
    p->m_fHP = 1000;
    m_world.bShowBars = 0;
    Draw();
    EXPECT_EQ(m_gl.Pixel(300, 411), kBlack);
    m_world.bShowBars = 1;
    p->m_fHPMax = 0;
    Draw();
    EXPECT_EQ(m_gl.Pixel(300, 411), kBlack);
}

TEST_F(HPBarTest, BlinkingActorAndItsBarAreAbsentOnTwoOfFourTicks) {
    CXPlayer* p = BarActor();
    m_world.bShowBars = 1;
    p->m_fHP = 1000;
    p->m_bBlink = 1;
    std::vector<bool> shown;
    for (int t = 0; t < 4; ++t) {
        p->m_iCurTick = t;
        Draw();
        shown.push_back(m_gl.Pixel(300, 411) == kGreen);
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true}));
}

TEST_F(HPBarTest, TwoActorsFightUntilOneDiesFadesAndIsRemoved) {
    std::srand(3);
    auto* p = AddActor<Fighter>(1, 10, 700);
    auto* e = AddActor<Fighter>(106, 9, 1100);
    p->m_pXSprite = Figure(255, 0, 0);
    e->m_pXSprite = Figure(0, 0, 255);
    for (Fighter* a : {p, e}) {
        a->m_bProjection = 0;
        a->m_bClipping = 0;
        a->m_iDisappearDelay = 30;
    }
    e->m_fHPBarOffsetY = -120;
    p->m_fHPBarOffsetY = -120;
    CXObjLink pl(p), el(e);
    int64_t iFirstHP[2] = {-1, -1};
    bool bHurt = false, bShot = false;
    for (int i = 0; i < 3000 && pl.Get() && el.Get(); ++i) {
        Frame();
        if (iFirstHP[0] < 0 && p->m_fHPMax > 0) iFirstHP[0] = p->m_fHPMax, iFirstHP[1] = e->m_fHPMax;
        if (!bHurt && (p->m_fHP < p->m_fHPMax || e->m_fHP < e->m_fHPMax)) bHurt = true;
        if (bHurt && !bShot && p->m_fHP > 0 && e->m_fHP > 0 && p->m_fHP < p->m_fHPMax) {
            Draw();
            if (const char* dir = std::getenv("BATTLE_TEST_SHOTS"))
                plat::SaveScreenshot(std::string(dir) + "/fight_hp.png");
            // The hurt unit's gauge stops short of its full width.
            const int cx = static_cast<int>(p->m_vTransform.x) - 500;
            const float f = static_cast<float>(p->m_fHP) / static_cast<float>(p->m_fHPMax);
            const int left = cx - 25, right = left + static_cast<int>(50 * f);
            EXPECT_EQ(m_gl.Pixel(left + 1, 600 - 120 + 11), kGreen);
            EXPECT_EQ(m_gl.Pixel(right + 2, 600 - 120 + 11), kBlack);
            bShot = true;
        }
    }
    EXPECT_TRUE(bHurt);
    EXPECT_TRUE(bShot);
    // Exactly one of them fell, faded out and was deleted; the other stands.
    EXPECT_NE(pl.Get() == nullptr, el.Get() == nullptr);
    Draw();
    if (const char* dir = std::getenv("BATTLE_TEST_SHOTS")) plat::SaveScreenshot(std::string(dir) + "/fight_end.png");
}
