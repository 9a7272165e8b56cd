// The support events on the screen: a fixture stage with a squad (kind 66) and a bomb strike (kind 67)
// drawn every frame from the demo package's sheets. BATTLE_TEST_SHOTS=<dir> keeps the screenshots.
#include "GamePlayFixture.h"

#include "platform/FileUtils.h"
#include "platform/GLState.h"
#include "platform/Screenshot.h"
#include "render/CXFontManager.h"
#include "render/CXGeometry.h"
#include "render/CXRender2D.h"
#include "render/CXRenderCamera.h"
#include "support/TestSupport.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using gameplay_test::GamePlayTest;
using gameplay_test::Rec;
using Button = CXGameUIBattleCreateButton;

namespace {

// Draws the squad banner and the bomb strike into a headless GL context and checks the picture by
// counting lit pixels and by the state of the events. Draw hands the effects the events have made
// to the scene's effect list, renders them and then advances one frame, so the loops count drawn
// frames. The effect list and the font manager pointer are shared outside the fixture, so the
// destructor clears both.
class GamePlayScreenTest : public GamePlayTest {
protected:
    GamePlayScreenTest() {
        // The context is new for each test, so GL state remembered from an earlier one no longer
        // holds and has to be dropped before anything is drawn.
        plat::gl::InvalidateStateCache();
        plat::files::SetSearchPaths({package.Path(), testing_support::PackageDir()});
        CXGeometry::Reset();
        m_fonts = std::make_unique<CXFontManager>();
        CXRender2D::m_pFontManager = m_fonts.get();
        if (CXRenderCamera* camera = CXGames::GetRenderCamera()) camera->m_vPos = PVRTVec3(0, 1100, 0);
    }
    ~GamePlayScreenTest() override {
        // The list only borrows the effects, which belong to the fixture's own collection, and the
        // font pointer refers to m_fonts. Both are cut here because the members are destroyed
        // after this body has run.
        Objects().m_listObj[13].clear();
        CXRender2D::m_pFontManager = nullptr;
    }
    // The frame with the effects of the events drawn over a black field.
    void Draw() {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        XObjList& effects = Objects().m_listObj[13];
        for (auto& p : made) {
            auto* fx = dynamic_cast<CXFx*>(p.get());
            // An effect stays in the collection from frame to frame, so without this search it
            // would be added again and drawn once more with every frame.
            if (!fx || std::find(effects.begin(), effects.end(), fx) != effects.end()) continue;
            fx->m_pXRenderCamera = CXGames::GetRenderCamera();
            effects.push_back(fx);
        }
        Objects().OnRender2D();
        Frame();
    }
    // Looks at every second pixel in both directions, so the result is about a quarter of the lit
    // area. A pixel counts when its three channels add up to more than 60, which leaves out the
    // black field.
    int Lit(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) {
                const auto px = m_gl.Pixel(x, y);
                n += px[0] + px[1] + px[2] > 60;
            }
        return n;
    }
    void Shot(const char* file) {
        EXPECT_TRUE(plat::SaveScreenshot(m_out.File(file)));
        if (const char* dir = std::getenv("BATTLE_TEST_SHOTS")) plat::SaveScreenshot(std::string(dir) + "/" + file);
    }
    testing_support::HeadlessGL m_gl;
    testing_support::TempDir m_out;
    std::unique_ptr<CXFontManager> m_fonts;
};

TEST_F(GamePlayScreenTest, BannerSquadAndBomb) {
    ASSERT_TRUE(m_gl.Ok());
    ASSERT_FALSE(testing_support::PackageDir().empty());
    Button* squad = Event(Rec(66, 0, 5, 0, {0, 0, 0}, {8, 0, 0}, {0, 0, 0}), 0);
    Button* bomb = Event(Rec(67, 0, 150, 0, {600, 0, 0}, {10, 0, 0}), 1);
    // The limit on frames turns a stuck event into a failed check instead of an endless loop. At
    // tick 25 the squad, started at 5, is still showing its banner, and the bomb does not start
    // before 150.
    for (int i = 0; i < 60 && squad->m_iTick < 25; ++i) Draw();
    ASSERT_EQ(squad->m_iTick, 25);
    const XGameDrawUIBattleInformation& b = Scene().m_XGameDrawUIBattleInformation;
    EXPECT_EQ(b.iSpriteSlot, 20);
    EXPECT_GT(b.x, -307.2f) << "the banner slides in";
    EXPECT_GT(Lit(0, 100, 568, 330), 0) << "the banner shows";
    Shot("gameplay_banner.png");
    for (int i = 0; i < 60 && squad->m_iState == Button::ID_STATE_LIVE; ++i) Draw();
    EXPECT_EQ(squad->m_iState, Button::ID_STATE_FINISHED);
    for (int i = 0; i < 10; ++i) Draw();
    Shot("gameplay_squad.png");
    for (int i = 0; i < 300 && bomb->m_iState == Button::ID_STATE_LIVE; ++i) Draw();
    CXFx* strike = nullptr;
    // The strike is told from the squad's effects by its collide group, 9.
    for (auto& p : made)
        if (auto* fx = dynamic_cast<CXFx*>(p.get()); fx && fx->m_iCollideGroup == 9) strike = fx;
    ASSERT_NE(strike, nullptr);
    EXPECT_NE(strike->m_pXSprite, nullptr) << "the bomb has sheet 10";
    if (CXRenderCamera* camera = CXGames::GetRenderCamera()) camera->m_vPos = PVRTVec3(strike->m_vTransform.x - 568, 1200, 0);
    Draw();
    Shot("gameplay_bomb.png");
}

} // namespace
