#include "ShellFixture.h"

#include "platform/AudioEngine.h"
#include "render/CXFontManager.h"
#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "shell/CXGames.h"
#include "shell/CXSystemBasic.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

using shell_test::ShellFixture;

namespace {

// The first loading screen alone: the font manager with its two sprites and a kept bank with jobs.
class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.Ok());
        MakeSingleton<CXSystemBasic>()->Create(CXSystemBasic::SLOT_FONTMANAGER);
        fonts = CXSystemBasic::GetFontManager();
        fonts->OnLoadSprite();
        ASSERT_NE(fonts->m_pXSpriteLoading[1], nullptr);
        fonts->m_iLoadingFrame = 1;
        CXGames::ms_pXSprite = &bank;
    }
    void TearDown() override {
        for (CXSpriteLoading* job : bank.m_pvXSpriteLoading)
            delete job;
        bank.m_pvXSpriteLoading.clear();
        CXGames::ms_pXSprite = nullptr;
        DeleteSingleton<CXSystemBasic>();
        // The touch sound preloaded at counter 3 waits in the player's cache; no sound singleton ends it here.
        plat::AudioEngine::End();
    }
    void Draw() {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        fonts->DrawLoading();
    }
    bool Green(int x, int y) {
        auto p = gl.Pixel(x, y);
        return p[1] > 150 && p[0] < 100 && p[2] < 100;
    }

    ShellFixture fixture;
    testing_support::HeadlessGL gl;
    CXSprite bank;
    CXFontManager* fonts = nullptr;
};

} // namespace

TEST_F(LoadingScreenTest, CoverThinsFromPointNineUntilJobsOrATouch) {
    Draw(); // counter 1 -> 2: alpha 0.88 over the white screen
    EXPECT_NEAR(gl.Pixel(100, 100)[0], 255 * 0.12, 2);
    EXPECT_EQ(fonts->m_iLoadingFrame, 2);
    // A queued job replaces the cover by the bar.
    bank.m_pvXSpriteLoading.push_back(new CXSpriteLoading());
    Draw();
    EXPECT_EQ(gl.Pixel(100, 100)[0], 255);
}

TEST_F(LoadingScreenTest, BarGrowsRightFromAFixedEdgeAndThePercentIsStored) {
    for (int i = 0; i < 7; ++i)
        bank.m_pvXSpriteLoading.push_back(new CXSpriteLoading());
    // ui_loading02 is 100 x 10: left edge 567 - 55 = 512, rows 539.35 .. 550.65, full width 110.
    struct {
        int done;
        int percent;
        int lastGreen; // the last column inside the bar, -1 for none
    } cases[] = {{0, 0, -1}, {3, 42, 558}, {7, 100, 621}, {9, 100, 621}};
    for (auto c : cases) {
        bank.m_iLoadingIndex = c.done;
        Draw();
        EXPECT_EQ(bank.m_iLoadingPercent, c.percent) << c.done;
        EXPECT_FALSE(Green(510, 545)) << c.done;
        if (c.lastGreen < 0) {
            EXPECT_FALSE(Green(514, 545)) << c.done;
            continue;
        }
        EXPECT_TRUE(Green(514, 545)) << c.done;
        EXPECT_TRUE(Green(c.lastGreen, 541)) << c.done;
        EXPECT_TRUE(Green(c.lastGreen, 549)) << c.done;
        EXPECT_FALSE(Green(c.lastGreen + 3, 545)) << c.done;
        EXPECT_FALSE(Green(540, 537)) << c.done;
        EXPECT_FALSE(Green(540, 553)) << c.done;
    }
}
