// The game tutorial window, opened by its state as nothing in the lobby opens it: loading, paging with
// the wrap both ways, the close that marks the tutorial seen once, and the text tables it leaves loaded.
#include "WindowsFixture.h"

#include "platform/Screenshot.h"
#include "render/CXSprite.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"

#include <cstdlib>
#include <filesystem>

using windows_test::WindowsTest;

namespace {

const PVRTVec2 c_vClose(1080, 75), c_vPrev(118, 320), c_vNext(1018, 320);

class GameTutorialTest : public WindowsTest {
protected:
    // The arrows' boxes and the close picture are appended sprite 757 of the kept bank.
    GameTutorialTest() {
        CXSprite* bank = CXGames::GetSprite();
        bank->Load("ui_battle20", 757, nullptr, "", 0, 0);
        bank->MakeAppendSdf(CXRenderBattleUI::c_iSpriteIndexCount);
        CXRender2D::m_pSpriteBank = bank;
    }
    // One frame with the window's own steps after the scene's, as a chain entry would run them.
    void TutorialFrame(CXGameUIScene& s) {
        m_texts.clear();
        Frame();
        s.OnMoveGameTutorial();
        s.OnDrawGameTutorial();
        CXSystems::GetMouse()->Release();
    }
    void TutorialTap(CXGameUIScene& s, PVRTVec2 at) {
        Touch(TOUCH_PHASE_BEGAN, at.x, at.y);
        TutorialFrame(s);
        Touch(TOUCH_PHASE_ENDED, at.x, at.y);
        TutorialFrame(s);
        TutorialFrame(s); // a clicked button stays locked for one frame
    }
    CXGameUIScene& Opened() {
        CXGameUIScene& s = NewLobby();
        s.m_iGameTutorial = 1;
        TutorialFrame(s); // 1 -> 2
        TutorialFrame(s); // loads, 3
        return s;
    }
    static bool TableLoaded(int slot) {
        const CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
        return files && !files->GetGameUIFileTXT(slot, 0).empty();
    }
    void Shot(const char* name) {
        const std::string shot = save.File(name);
        ASSERT_TRUE(plat::SaveScreenshot(shot));
        if (const char* dir = std::getenv("GAME_TEST_SHOTS"))
            std::filesystem::copy_file(shot, std::string(dir) + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

} // namespace

TEST_F(GameTutorialTest, LoadingShowsUntilTheSheetsAreInThenThePageWithItsNumber) {
    CXGameUIScene& s = NewLobby();
    s.m_iGameTutorial = 1;
    TutorialFrame(s);
    EXPECT_EQ(s.m_iGameTutorial, 2);
    EXPECT_TRUE(Drawn("Loading"));
    EXPECT_EQ(s.m_pXSpriteTutorial[0], nullptr);
    Shot("game_tutorial_loading.png");
    TutorialFrame(s);
    EXPECT_EQ(s.m_iGameTutorial, 3);
    ASSERT_NE(s.m_pXSpriteTutorial[0], nullptr);
    ASSERT_NE(s.m_pXSpriteTutorial[1], nullptr);
    EXPECT_FALSE(Drawn("Loading"));
    EXPECT_TRUE(Drawn("1/17"));
    EXPECT_TRUE(TableLoaded(30));
    Shot("game_tutorial_page01.png");
    TutorialFrame(s);
    EXPECT_EQ(s.m_iGameTutorial, 4);
    EXPECT_EQ(s.m_iGameTutorialTick, 2);
}

TEST_F(GameTutorialTest, TheArrowsWrapAroundBothWaysAndRestartThePictures) {
    CXGameUIScene& s = Opened();
    s.m_pXSpriteTutorial[1]->iCurFrame = 5;
    TutorialTap(s, c_vPrev);
    EXPECT_EQ(s.m_iGameTutorialPage, 16);
    EXPECT_LE(s.m_pXSpriteTutorial[1]->iCurFrame, 2); // restarted, then run on by the frames drawn since
    TutorialFrame(s);
    EXPECT_TRUE(Drawn("17/17"));
    Shot("game_tutorial_page17.png");
    TutorialTap(s, c_vNext);
    EXPECT_EQ(s.m_iGameTutorialPage, 0);
    TutorialTap(s, c_vNext);
    EXPECT_EQ(s.m_iGameTutorialPage, 1);
    TutorialTap(s, c_vPrev);
    EXPECT_EQ(s.m_iGameTutorialPage, 0);
}

TEST_F(GameTutorialTest, ClosingMarksTheTutorialSeenOnceAndFreesItsSheets) {
    CXGameUIScene& s = Opened();
    ASSERT_EQ(Ext().Word(CXFileIOOptionsExt::OFS_GAME_TUTORIAL), 0);
    TutorialTap(s, c_vClose);
    EXPECT_EQ(s.m_iGameTutorial, 0);
    EXPECT_EQ(s.m_pXSpriteTutorial[0], nullptr);
    EXPECT_EQ(s.m_pXSpriteTutorial[1], nullptr);
    EXPECT_FALSE(TableLoaded(30));
    EXPECT_FALSE(TableLoaded(49));
    ReloadFromDisk();
    EXPECT_EQ(Ext().Word(CXFileIOOptionsExt::OFS_GAME_TUTORIAL), 1);

    // A second close finds the mark set and writes nothing.
    Ext().Word(CXFileIOOptionsExt::OFS_GAME_TUTORIAL) = 7; // in memory only: a save would put 7 on disk
    s.m_iGameTutorial = 1;
    TutorialFrame(s);
    TutorialFrame(s);
    Back();
    TutorialFrame(s);
    EXPECT_EQ(s.m_iGameTutorial, 0);
    ReloadFromDisk();
    EXPECT_EQ(Ext().Word(CXFileIOOptionsExt::OFS_GAME_TUTORIAL), 1);
}

TEST_F(GameTutorialTest, WithTheLabsWindowOpenItsToolTextStaysLoaded) {
    CXGameUIScene& s = NewLobby();
    CXSystemBasic::GetSystemFiles()->LoadFileTXT("context_tools01", 49);
    s.m_bOpenLabs = 1;
    s.m_iGameTutorial = 1;
    TutorialFrame(s);
    TutorialFrame(s);
    // In a whole frame the labs page, which runs first, would take the back key: the tutorial alone here.
    Back();
    s.OnMoveGameTutorial();
    s.OnDrawGameTutorial();
    EXPECT_EQ(s.m_iGameTutorial, 0);
    EXPECT_TRUE(TableLoaded(49));
    EXPECT_FALSE(TableLoaded(30));
}
