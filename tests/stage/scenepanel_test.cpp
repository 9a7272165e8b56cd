// The scene panel: its constructed state and helpers, and the story, game-map and dialogue scenes run
// frame by frame (update, draw, the view's own fade step) over the demo package's sheets.
#include "ResultsFixture.h"

#include "formats/StatTableWriter.h"
#include "platform/Clock.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "render/CXFontManager.h"
#include "render/CXRender2D.h"
#include "render/CXStateLoader.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFont.h"
#include "render/VXSPRITE.h"
#include "stage/CXGameUIScript.h"
#include "ui/battle/CXGameUIManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

class PanelTest : public results_test::ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        CXSystemBasic::ms_pSingleton->Create(CXSystemBasic::SLOT_FONTMANAGER);
        Campaign(6, 6);
        Scene().m_bBattleRunning = 1;
    }
    void TearDown() override {
        if (CXStateLoader::ms_pSingleton) DeleteSingleton<CXStateLoader>();
        ResultsTest::TearDown();
    }
    CXGameUIScript& Panel() { return *host->host->m_pXGameUI->m_pXGameUIManager->m_pXGameUIScript; }
    CXSystemFont& Font() { return *CXSystemBasic::GetFontManager()->m_pXSystemFont; }
    CXSystemFiles& Files() { return *CXSystemBasic::GetSystemFiles(); }

    // One frame of the panel with the view's fade step after it; the text the frame drew last, or "-"
    // when it drew none.
    std::string PanelFrame() {
        Font().m_pTextLast = nullptr;
        Panel().OnTransform();
        Panel().OnRender2D();
        const std::string text = Font().m_pTextLast ? Font().m_pTextLast->GetString() : "-";
        ++View().m_iCurTick;
        View().OnState();
        Mouse().Release();
        return text;
    }
    void PanelFrames(int n) {
        for (int i = 0; i < n; ++i)
            PanelFrame();
    }
    // A touch of a phase at a game point for the next frame.
    void Touch(int phase, float x = 568, float y = 320) { Mouse().Set(phase, {x, 640 - y}, {x, 640 - y}); }
    // A table of lines in the first language slot.
    void Table(int table, const std::vector<std::string>& lines) {
        std::string text = "{\n";
        for (const std::string& l : lines)
            text += l + "\n";
        Files().LoadFileTXTData(text + "}\n#\n", table);
    }
    // A started scene stops the battle clock, as the stage's scene script does.
    void StopClockOn(int started) {
        if (started == 0) Scene().m_bBattleRunning = 0;
    }
};

// Panel ------------------------------------------------------------------------------------------

TEST_F(PanelTest, ANewPanelHoldsBothSidesAndFreezesOnlyUnitsWithAStatRow) {
    CXGameUIScript fresh;
    EXPECT_EQ(fresh.m_bStopPlayer, 1);
    EXPECT_EQ(fresh.m_bStopEnemy, 1);
    EXPECT_NE(fresh.m_pSceneButtons, nullptr);
    EXPECT_EQ(Panel().m_bStopPlayer, 1); // the hub's panel too

    static const XStatePlayer row{};
    CXPlayer* hero = AddActor(1, 10, 100);
    CXPlayer* enemy = AddActor(106, 9, 100);
    CXPlayer* shot = AddActor(106, 9, 100); // an effect in a unit list: no stat row
    hero->m_pXStatePlayer = enemy->m_pXStatePlayer = &row;
    Panel().SetMoveStopPlayers(1);
    EXPECT_EQ(hero->m_bMoveStop, 1);
    EXPECT_EQ(enemy->m_bMoveStop, 1);
    EXPECT_EQ(shot->m_bMoveStop, 0);
    Panel().SetMoveStopPlayers(0);
    EXPECT_EQ(hero->m_bMoveStop + enemy->m_bMoveStop, 0);
}

TEST_F(PanelTest, RankingFileNameAndStrongestHero) {
    plat::clock::SetFixedTime(1700000000, 0);
    EXPECT_EQ(CXGameUIScript::GetRankingsScoreMillisUUID(5, "abc"), "000000005_1700000000000_abc.txt");

    int index = -1, level = -1;
    CXGameUIScript::GetBattleHeroLvMax(index, level);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(level, 0);

    // Heroes 3 and 5 (types 4 and 6) reach the same HP: the earlier one wins.
    auto* loader = MakeSingleton<CXStateLoader>();
    loader->SetDumpOutput(nullptr);
    std::vector<formats::StatRow> rows;
    for (int id : {4, 6}) {
        formats::StatRow r;
        r.row.iID = id;
        r.row.fHP = 1000;
        rows.push_back(r);
    }
    {
        plat::LogCapture quiet;
        loader->LoadData(formats::WriteStatTable(rows), 0);
    }
    CXFileIOGameExt& ext = *host->IO().m_pXFileIOGameExt->m_pClass;
    for (int i : {3, 5}) {
        ext.m_XUnits[0][i].bOpen = 1;
        ext.m_XUnits[0][i].fUnitLV = 7;
    }
    CXGameUIScript::GetBattleHeroLvMax(index, level);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(level, 7);
}

TEST_F(PanelTest, ToolPointOffsetFollowsBothFlips) {
    VXSPRITEFRAME frames[2] = {};
    frames[0].iPivotX = 10;
    frames[0].iPivotY = 20;
    frames[1].iPivotX = 16;
    frames[1].iPivotY = 12;
    VXSPRITEMOTION motion{};
    motion.nFrameCount = 2;
    motion.pFrame = frames;
    VXSPRITE sprite{};
    sprite.nSprCount = 1;
    sprite.pMotion = &motion;
    struct Case {
        int descFlip, frameMirror;
        float x;
    };
    for (const Case c : {Case{0, 0, 12}, Case{1, 0, -12}, Case{0, 1, -12}, Case{1, 1, 12}}) {
        SCOPED_TRACE(c.descFlip * 2 + c.frameMirror);
        frames[1].iMirror = c.frameMirror;
        XRenderDESC desc;
        desc.iCurFrame = 1;
        desc.bFlip = c.descFlip;
        PVRTVec3 out(0, 0, 9);
        CXGameUIScript::SetHitPosFromTools(out, &sprite, desc, PVRTVec3(2, 3, 1));
        EXPECT_EQ(out.x, c.x);
        EXPECT_EQ(out.y, -24);
        EXPECT_EQ(out.z, 9);
    }
    PVRTVec3 out(5, 5, 5);
    XRenderDESC past;
    past.iCurFrame = 2;
    CXGameUIScript::SetHitPosFromTools(out, &sprite, past, PVRTVec3(1, 1, 1));
    CXGameUIScript::SetHitPosFromTools(out, nullptr, XRenderDESC(), PVRTVec3(1, 1, 1));
    EXPECT_EQ(out.x, 5);
    EXPECT_EQ(out.y, 5);
}

TEST_F(PanelTest, BossCaptionFreezesUnitsUntilItsCloseButtonAndSignTextsFadeOut) {
    static const XStatePlayer row{};
    CXPlayer* hero = AddActor(1, 10, 100);
    hero->m_pXStatePlayer = &row;
    CXGameUIManager& hub = *host->host->m_pXGameUI->m_pXGameUIManager;
    Panel().SetScenePlayer();
    EXPECT_NE(hub.m_pXGameUIBattleScene, nullptr);
    PanelFrame();
    EXPECT_EQ(hero->m_bMoveStop, 1); // frozen at tick 1
    EXPECT_EQ(Panel().m_iBossScriptTick, 2);
    // The close button answers from tick 20 on.
    Touch(TOUCH_PHASE_BEGAN, 1060, 600);
    PanelFrame();
    Touch(TOUCH_PHASE_ENDED, 1060, 600);
    PanelFrame();
    EXPECT_EQ(Panel().m_iBossScriptTick, 4);
    while (Panel().m_iBossScriptTick < 21)
        PanelFrame();
    EXPECT_EQ(Panel().m_bBossTouch, 1);
    Touch(TOUCH_PHASE_BEGAN, 1060, 600);
    PanelFrame();
    Touch(TOUCH_PHASE_ENDED, 1060, 600);
    PanelFrame();
    EXPECT_EQ(Panel().m_iBossScriptTick, 0);
    EXPECT_EQ(Panel().m_bBossScenePlayer, 0);
    EXPECT_EQ(hero->m_bMoveStop, 0);
    EXPECT_EQ(hub.m_pXGameUIBattleScene, nullptr);
    ASSERT_NE(hub.m_pXGameUIBattleTutorial, nullptr);
    EXPECT_EQ(hub.m_pXGameUIBattleTutorial->m_iType, 6);

    Panel().m_bSignScript = 1;
    Panel().m_iSignFadeOut = 1;
    PanelFrames(13);
    EXPECT_EQ(Panel().m_bSignScript, 1);
    PanelFrame();
    EXPECT_EQ(Panel().m_bSignScript, 0);
    EXPECT_EQ(Panel().m_iSignFadeOut, 0);
}

// Story ------------------------------------------------------------------------------------------

class StoryTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Table(CXGameUIScript::c_iTextStory, {"ABCD", "EFGH", "IJKL", "MNOP", "QRST"});
        const int started = Panel().LoadSceneStory();
        ASSERT_EQ(started, 0);
        StopClockOn(started);
    }
};

TEST_F(StoryTest, TypesEveryOtherFrameHoldsAPageAndTurnsItWithAnEmptyFrame) {
    EXPECT_NE(Scene().m_pXSpriteUI[CXGameUIScript::c_iSheetStory], nullptr);
    EXPECT_EQ(Panel().LoadSceneStory(), 1); // a second start while it runs
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(PanelFrame(), "-") << i; // page ticks 0-30: no text yet
    std::vector<std::string> typed;
    while (Panel().m_iPageHold == 0 && typed.size() < 20)
        typed.push_back(PanelFrame());
    // One more character every other frame until the line is complete, then the hold begins.
    ASSERT_GE(typed.size(), 10u);
    ASSERT_LE(typed.size(), 11u);
    EXPECT_EQ(typed.front(), "A");
    EXPECT_EQ(typed.back(), "ABCD");
    for (size_t i = 2; i < typed.size(); ++i) {
        const size_t grew = typed[i].size() - typed[i - 2].size();
        // The first character shows from the start of the count, so "A" stands for four frames.
        EXPECT_TRUE(grew == 1 || (grew == 0 && (typed[i] == "ABCD" || typed[i] == "A"))) << i;
    }
    // The hold counts to 180, one more on each frame the typing runs past the line's end, so about 120
    // frames; the page then turns with nothing drawn.
    int held = 1, holdBeforeTurn = 0;
    std::string text;
    while (Panel().m_iPage == 0 && held < 400) {
        holdBeforeTurn = Panel().m_iPageHold;
        text = PanelFrame();
        ++held;
    }
    EXPECT_GE(holdBeforeTurn, 180);
    EXPECT_NEAR(held, 120, 2);
    EXPECT_EQ(text, "-");
    EXPECT_EQ(PanelFrame().substr(0, 1), "E");
}

TEST_F(StoryTest, EndingCaptionAndTheAutomaticExitThroughTheFade) {
    Panel().m_iPage = 5; // past the last page: the ending begins
    Files().ResetGameUIFileTXT(CXGameUIScript::c_iTextInformation);
    Files().LoadFileTXTData("{\nl0\nl1\nl2\nl3\nCaption\n}\n#\n", CXGameUIScript::c_iTextInformation);
    PanelFrame();
    EXPECT_EQ(Panel().m_iStoryEnd, 2);
    std::string text;
    int frames = 1;
    while (text != "Caption" && frames < 200) {
        text = PanelFrame();
        ++frames;
    }
    EXPECT_EQ(Panel().m_iStoryEnd, 92); // the caption shows once the count passes 90
    while (Panel().m_iSceneExit == 0 && frames < 500) {
        PanelFrame();
        ++frames;
    }
    EXPECT_EQ(Panel().m_iStoryEnd, 302); // leaves by itself from 301
    EXPECT_EQ(Panel().m_iSceneExit, 2);
    PanelFrames(28);
    EXPECT_EQ(View().m_iFadeMode, 0);
    PanelFrame();
    EXPECT_EQ(View().m_iFadeMode, 1);
    EXPECT_EQ(Scene().m_bBattleRunning, 0);
    for (int i = 0; i < 60 && Panel().m_bStoryScene; ++i)
        PanelFrame();
    EXPECT_EQ(Panel().m_bStoryScene, 0);
    EXPECT_EQ(Scene().m_bBattleRunning, 1);
    EXPECT_EQ(Scene().m_pXSpriteUI[CXGameUIScript::c_iSheetStory], nullptr);
    EXPECT_FALSE(Files().IsLoadedTXT(CXGameUIScript::c_iTextStory));
    EXPECT_EQ(Panel().LoadSceneStory(), 0); // only the run's shown mark keeps it from playing again
}

TEST_F(StoryTest, ASkipAtPageTickHundredLeavesAndAHeldTouchFastForwards) {
    PanelFrames(100);
    VXSPRITE* sheet = Scene().m_pXSpriteUI[CXGameUIScript::c_iSheetStory];
    ASSERT_NE(sheet, nullptr);
    PVRTVec4 box;
    CXRender2D::GetCollideBox(sheet, 0, 2, PVRTVec3(0.7f, 0.7f, 1), box, 0);
    const float x = 1040 + box.x + box.z / 2, y = 55 + box.y + box.w / 2;
    Touch(TOUCH_PHASE_BEGAN, x, y);
    PanelFrame();
    Touch(TOUCH_PHASE_ENDED, x, y);
    PanelFrame();
    EXPECT_EQ(Panel().m_iSceneExit, 2); // set and counted at the click
    PanelFrames(28);
    EXPECT_EQ(View().m_iFadeMode, 0);
    PanelFrame();
    EXPECT_EQ(View().m_iFadeMode, 1); // 29 frames after the click
    EXPECT_EQ(Panel().m_iTouchHold, 0);

    // A fresh story: a finger held from the start turns the pages within a few frames each.
    Fresh(); // started again by the fixture
    PanelFrames(31);
    Touch(TOUCH_PHASE_BEGAN);
    PanelFrame();
    int frames = 0;
    while (Panel().m_iPage < 5 && frames < 200) {
        PanelFrame();
        ++frames;
    }
    EXPECT_EQ(Panel().m_iPage, 5);
    EXPECT_LT(frames, 5 * 40);
}

// Game map ---------------------------------------------------------------------------------------

class MapTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Campaign(9, 9);
    }
    int Start() {
        const int started = Panel().LoadSceneGameMap();
        StopClockOn(started);
        return started;
    }
    // Frames until the path's first dot shows (tick 16 on).
    void ToTick(int tick) {
        while (Panel().m_iMapTick < tick)
            PanelFrame();
    }
};

TEST_F(MapTest, LayoutFromTheBackgroundOrTheRecordAndTheRefusals) {
    struct Case {
        int forced, layout, background;
        int started, layoutAfter, sheet;
    };
    const Case cases[] = {
        {0, 0, 5, 0, 5, 78}, {0, 2, 8, 0, 2, 77},  {1, 9, 5, 0, 9, 77},
        {1, 4, 0, 0, 4, 78}, {1, 10, 0, 1, 10, 0}, {0, 3, -1, 1, -1, 0}, // no path table for these: refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout * 100 + c.background);
        Fresh();
        Campaign(9, 9);
        Panel().m_bMapSceneForced = c.forced;
        Panel().m_iMapLayout = c.layout;
        S().m_iBackGndStageID = c.background;
        plat::LogCapture log;
        EXPECT_EQ(Panel().LoadSceneGameMap(), c.started);
        EXPECT_EQ(Panel().m_iMapLayout, c.layoutAfter);
        EXPECT_EQ(Panel().m_bMapScene, c.started == 0 ? 1 : 0);
        if (c.started == 0) {
            EXPECT_EQ(Panel().m_iMapSheet, c.sheet);
            EXPECT_NE(Scene().m_pXSpriteUI[c.sheet], nullptr);
            EXPECT_EQ(Panel().LoadSceneGameMap(), 1); // running: refused
        }
    }
    Fresh();
    Panel().m_bMapSceneOff = 1;
    EXPECT_EQ(Panel().LoadSceneGameMap(), 1);
}

TEST_F(MapTest, PanDotsLabelsAndTheFirstTouch) {
    S().m_iBackGndStageID = 1; // P1 (250, 170), P2 (425, 295), P3 (660, 415)
    Files().LoadFileTXTData("{\nw0\nw1\nw2\nw3\nw4\nw5\nw6\nw7\nStage\n}\n#\n", 12);
    ASSERT_EQ(Start(), 0);
    PanelFrame();
    // First frame: the pan points 40 away from P3 and nothing is drawn.
    const float dx = 660 - 568, dy = 415 - 320, len = std::sqrt(dx * dx + dy * dy);
    EXPECT_FLOAT_EQ(Panel().m_vMapPan.x, -40 * dx / len);
    EXPECT_FLOAT_EQ(Panel().m_vMapPan.y, -40 * dy / len);
    EXPECT_EQ(Panel().m_iMapTick, 1);
    PanelFrame();
    EXPECT_FLOAT_EQ(Panel().m_vMapPan.x, -40 * dx / len * 0.8f);

    // A touch before tick 16 does nothing.
    Touch(TOUCH_PHASE_BEGAN);
    PanelFrame();
    EXPECT_EQ(Panel().m_iSceneExit, 0);
    ToTick(16);
    // The path: segment 1 holds floor(215.06 / 22) = 9 dots, segment 2 floor(263.6 / 22) = 11.
    std::string label;
    while (Panel().m_iMapAfterPath == 0 && Panel().m_iMapTick < 200)
        label = PanelFrame();
    EXPECT_EQ(Panel().m_iMapTick, 16 + 2 * 10 + 2 * 12 - 1);
    EXPECT_EQ(label, "Stage 10"); // the last marker carries the stage now starting
    EXPECT_EQ(Panel().m_iPathStep1, 2 * 10 + 2 * 12 - 1);

    Touch(TOUCH_PHASE_BEGAN);
    PanelFrame();
    EXPECT_EQ(Panel().m_iSceneExit, 2);
    PanelFrames(28);
    EXPECT_EQ(View().m_iFadeMode, 0);
    PanelFrame();
    EXPECT_EQ(View().m_iFadeMode, 1);
    for (int i = 0; i < 60 && Panel().m_bMapScene; ++i)
        PanelFrame();
    EXPECT_EQ(Panel().m_bMapScene, 0);
    EXPECT_EQ(Scene().m_bBattleRunning, 1);
    EXPECT_EQ(Panel().m_pMapPath, nullptr);
    EXPECT_EQ(Scene().m_pXSpriteUI[77], nullptr);
    EXPECT_EQ(Panel().LoadSceneGameMap(), 1); // once a view
}

TEST_F(MapTest, TheAutomaticExitBeginsSixtyOneFramesAfterThePath) {
    S().m_iBackGndStageID = 1;
    ASSERT_EQ(Start(), 0);
    while (Panel().m_iMapAfterPath == 0)
        PanelFrame();
    int frames = 0;
    while (Panel().m_iTouchHold == 0 && frames < 100) {
        PanelFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 60);
    while (Panel().m_iSceneExit == 0 && frames < 200) {
        PanelFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 60 + 29);
}

// Dialogue ---------------------------------------------------------------------------------------

TEST_F(MapTest, DialoguePagesDimmingEndAndTheMapsRestart) {
    struct Case {
        int id;
        int firstPage;
    };
    for (const Case c : {Case{1, 0}, Case{6, 10}}) {
        SCOPED_TRACE(c.id);
        Fresh();
        std::vector<std::string> lines;
        for (int i = 0; i < 12; ++i)
            lines.push_back("P" + std::to_string(i));
        Table(CXGameUIScript::c_iTextDialogue, lines);
        Panel().m_bMapSceneForced = 1;
        Panel().m_iMapLayout = 1;
        Panel().m_iDialogue = c.id;
        ASSERT_EQ(Start(), 0);
        EXPECT_EQ(Panel().m_iPage, c.firstPage);
        PanelFrame(); // the map's first frame
        // The speaker of an even page is the left one: the right portrait dims from frame 11.
        auto bodies = [&] {
            return std::pair<int, int>(At(136, 350)[0] + At(136, 350)[1], At(1000, 350)[0] + At(1000, 350)[1]);
        };
        PanelFrames(5);
        const auto early = bodies();
        EXPECT_EQ(early.first, early.second);
        PanelFrames(10);
        const auto dimmed = bodies();
        EXPECT_LT(dimmed.second, dimmed.first * 3 / 4);
        // A touch in the first 30 dialogue frames does nothing.
        Touch(TOUCH_PHASE_BEGAN);
        PanelFrame();
        EXPECT_EQ(Panel().m_bDialogueHeld, 0);
        Touch(TOUCH_PHASE_ENDED);
        std::string last;
        std::vector<int> pages;
        while (Panel().m_iDialogueEnd == 0 && pages.size() < 1000) {
            last = PanelFrame();
            pages.push_back(Panel().m_iPage);
        }
        EXPECT_EQ(pages.front(), c.firstPage);
        EXPECT_EQ(Panel().m_iPage, c.firstPage + 1);
        EXPECT_GT(std::count(pages.begin(), pages.end(), c.firstPage + 1), 120) << pages.size();
        EXPECT_EQ(Panel().m_iMapTick, 1); // the map stands while the dialogue runs
        // The end comes on the 180th frame of the end count, the turn's frame counted.
        int frames = 0;
        while (Panel().m_iDialogue != 0 && frames < 400) {
            last = PanelFrame();
            ++frames;
        }
        EXPECT_EQ(frames, 179);
        EXPECT_EQ(Panel().m_iMapTick, 1); // restarted at 0 and counted once
    }
}

TEST_F(MapTest, ATouchEndsTheDialogueOnceItsEndCountRuns) {
    Panel().m_bMapSceneForced = 1;
    Panel().m_iMapLayout = 1;
    Panel().m_iDialogue = 1;
    ASSERT_EQ(Start(), 0);
    PanelFrame();
    PanelFrames(40);
    Touch(TOUCH_PHASE_BEGAN);
    PanelFrame();
    EXPECT_EQ(Panel().m_bDialogueHeld, 1);
    EXPECT_EQ(Panel().m_bDialogueTouchEnd, 0); // no end count yet: a held touch only fast-forwards
    int frames = 0;
    while (Panel().m_iDialogueEnd == 0 && frames < 400) {
        PanelFrame();
        ++frames;
    }
    EXPECT_LT(frames, 60);
    Touch(TOUCH_PHASE_ENDED);
    PanelFrame();
    Touch(TOUCH_PHASE_BEGAN);
    PanelFrame();
    EXPECT_EQ(Panel().m_bDialogueTouchEnd, 1);
    EXPECT_NE(Panel().m_iDialogue, 0);
    PanelFrame();
    EXPECT_EQ(Panel().m_iDialogue, 0);
    EXPECT_EQ(Panel().m_iMapTick, 1);
}

} // namespace
