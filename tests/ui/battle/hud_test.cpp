// The battle HUD's drawing rules and the pause's entry and exit on a scene over real save records: the
// texts drawn, the drag hint's conditions, the stage title, the wave-mode save and the pause's speed.
#include "SceneFixture.h"

#include "platform/Director.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFiles.h"
#include "state/CXFileIOOptionsExt.h"
#include "ui/battle/SceneRecords.h"

#include <string>
#include <vector>

using scene_test::SceneTest;

namespace {

// One text as the watch in HUDTest's constructor received it; the tests compare these values
// exactly.
struct Seen {
    std::string strText;
    PVRTVec2 vPos;
    float fSize;
};

// The watch lambda captures nothing, so the list it fills has to be reachable without the test
// object. The destructor empties it, because it outlives each test.
std::vector<Seen>& Texts() {
    static std::vector<Seen> texts;
    return texts;
}

// The constructor hooks the renderer's text watch and the destructor unhooks it, so no text is
// recorded between tests. A test sets up a scene with Battle(), draws it, then looks the texts up
// with Find().
class HUDTest : public SceneTest {
protected:
    HUDTest() {
        CXRender2D::m_pfnTextWatch = [](int, const std::string& text, PVRTVec2 pos, float size, PVRTVec3) {
            Texts().push_back({text, pos, size});
        };
    }
    ~HUDTest() override {
        CXRender2D::m_pfnTextWatch = nullptr;
        Texts().clear();
    }
    // A running campaign battle of stage 1 on a fresh save.
    CXGameUIScene& Battle(int mode = 0) {
        // Mode and stage are set before the rebuild, so they are already in place when the scene
        // is built.
        Params().m_iGameMode = mode;
        Params().m_iCurrentStage = 0;
        CXGameUIScene& s = RebuildScene();
        s.m_iGameStartTick = 20;
        // With no slide offset the texts stand at their final places, which the position checks
        // rely on.
        s.m_fUISlideTop = s.m_fUISlideBottom = PVRTVec3();
        return s;
    }
    // Returns the first exact match, padding spaces included, or null. The pointer goes into the
    // shared list, so it holds only until the next draw or clear.
    static const Seen* Find(const std::string& text) {
        for (const Seen& t : Texts())
            if (t.strText == text) return &t;
        return nullptr;
    }
    // Leaves the texts of a single pass in the list. A call also counts as a frame for what
    // drawing itself advances, such as the hint pulse.
    void Draw() {
        Texts().clear();
        Scene().OnDrawUIInfomation();
    }
};

TEST_F(HUDTest, WaveScoreShrinksFromTenMillion) {
    struct Case {
        int mode;
        int64_t value;
        const char* label;
        const char* text;
        float size;
    };
    const Case cases[] = {
        {4, 9999999, "DAMAGE", "9,999,999", 50},
        {4, 12345678, "DAMAGE", "12,345,678", 40},
        {7, 10000000, "Z-SCORE", "10,000,000", 40},
    };
    for (const Case& c : cases) {
        Battle(c.mode);
        // Both counters get the value, so one loop serves the damage mode and the zombie mode
        // alike.
        Params().m_iDamagedWave = Params().m_iDamagedZombies = c.value;
        Draw();
        const Seen* label = Find(c.label);
        const Seen* value = Find(c.text);
        ASSERT_NE(label, nullptr) << c.text;
        ASSERT_NE(value, nullptr) << c.text;
        EXPECT_EQ(label->vPos.x, 500);
        EXPECT_EQ(value->vPos.x, 520);
        EXPECT_EQ(value->fSize, c.size) << c.text;
    }
    // Campaign mode has no score line.
    Battle(0);
    // The counter is filled on purpose: the missing text then comes from the mode and not from a
    // zero score.
    Params().m_iDamagedWave = 12345678;
    Draw();
    EXPECT_EQ(Find("12,345,678"), nullptr);
}

TEST_F(HUDTest, MineralsLineGoesWithTheFirstBase) {
    CXGameUIScene& s = Battle();
    CXBox& base = Base(0);
    s.m_pBattleBase[0] = &base;
    s.m_XBattleGAS[0].m_fGAS = 150;
    s.m_XBattleGAS[0].m_fGASMax = 12000;
    Draw();
    const Seen* amount = Find("150  ");
    const Seen* capacity = Find("  12,000");
    ASSERT_NE(amount, nullptr);
    ASSERT_NE(capacity, nullptr);
    EXPECT_EQ(amount->vPos.x, 220);
    EXPECT_EQ(amount->vPos.y, 35);
    EXPECT_FLOAT_EQ(capacity->fSize, 60 * 0.95f) << "a capacity of 10,000 or more draws smaller";
    // The banner moves the HUD down, but not the minerals.
    s.m_fBannerHeight = 70;
    Draw();
    EXPECT_EQ(Find("150  ")->vPos.y, 35);
    // The amounts stay set, so dropping the link to the base is the only reason for the line to
    // vanish.
    s.m_pBattleBase[0].Reset();
    Draw();
    EXPECT_EQ(Find("150  "), nullptr);
    EXPECT_EQ(Find("/"), nullptr);
}

TEST_F(HUDTest, FirstStagePulseCountsItsCycles) {
    CXGameUIScene& s = Battle();
    s.m_pBattleBase[0] = &Base(0);
    s.m_XBattleGAS[0].m_fGASMax = 500;
    s.m_iHintStep = 1;
    // Per frame, how often the capacity is drawn: twice while the pulse is lit, once while it is
    // not. Frames 0 and 9 are lit, 10 is dark and 20 is lit again.
    std::vector<int> copies;
    for (int f = 0; f < 150; ++f) {
        Draw();
        int n = 0;
        for (const Seen& t : Texts())
            if (t.strText == "  500") ++n;
        copies.push_back(n);
    }
    EXPECT_EQ(copies[0], 2);
    EXPECT_EQ(copies[9], 2);
    EXPECT_EQ(copies[10], 1);
    EXPECT_EQ(copies[20], 2);
    EXPECT_EQ(s.m_iHintStep, 2) << "one cycle of 150 frames";
    EXPECT_EQ(s.m_iHintTick, 0);
    // Not after the first stage.
    s.m_iHintStep = 1;
    // The step is back at 1, so the stage index alone has to stop the second copy.
    Params().m_iCurrentStage = 1;
    Draw();
    int n = 0;
    for (const Seen& t : Texts())
        if (t.strText == "  500") ++n;
    EXPECT_EQ(n, 1);
}

TEST_F(HUDTest, DragHintOnlyInTheFirstCampaignBattleBeforeTheFirstDrag) {
    struct Case {
        int mode, tick, progress, step;
        bool bShown;
    };
    // The first two rows bracket the start at tick 3. Each later row with no hint changes one
    // value of the shown row {0, 3, 0, 0}.
    const Case cases[] = {
        {0, 2, 0, 0, false}, {0, 3, 0, 0, true}, {0, 400, 0, 0, true}, {0, 3, 0, 1, false},
        {0, 3, 1, 0, false}, // a stage once won
        {1, 3, 0, 0, false}, {5, 3, 0, 0, false},
    };
    for (const Case& c : cases) {
        CXGameUIScene& s = Battle(c.mode);
        Game().fStage[0] = c.progress;
        // Has to follow Battle(), which puts the tick at 20.
        s.m_iGameStartTick = c.tick;
        s.m_iTutorialStep = c.step;
        s.OnDrawUITutorial();
        EXPECT_EQ(s.m_bDragHintShown != 0, c.bShown) << c.mode << " " << c.tick << " " << c.progress << " " << c.step;
    }
}

TEST_F(HUDTest, StageTitleRunsSixteenTimesFasterWhileDragging) {
    for (const bool bDrag : {false, true}) {
        CXGameUIScene& s = Battle();
        s.m_iGameStartTick = 15;
        int drawn = 0;
        // The bound of 200 ends the loop if the title never reports itself done.
        while (!s.m_bStageTitleDone && s.m_iGameStartTick < 200) {
            s.m_iMapCameraDrag = bDrag ? 1 : 0;
            // The title is drawn directly and not through Draw(), so the list is cleared by hand.
            Texts().clear();
            s.OnDrawUIGetReadyFight();
            if (const Seen* t = Find("STAGE 1")) {
                ++drawn;
                EXPECT_EQ(t->fSize, 100);
            }
            ++s.m_iGameStartTick;
        }
        // 121 frames at sixteen times the pace are 7.6, which rounds up to 8.
        EXPECT_EQ(drawn, bDrag ? 8 : 121) << bDrag;
    }
}

TEST_F(HUDTest, WaveModeSavesEvery36000Frames) {
    CXGameUIScene& s = Battle(4);
    Params().m_iDamagedWave = 5000;
    s.m_iGameStartTick = 35999;
    s.OnCheckWaveModeSaved();
    EXPECT_EQ(s.m_iWaveModeSavedTick, 0);
    s.m_iGameStartTick = 36000;
    s.OnCheckWaveModeSaved();
    EXPECT_EQ(s.m_iWaveModeSavedTick, 1);
    EXPECT_NE(Ext().Word(scene_records::OFS_WAVE_SAVE_MODE4), 0) << "the run is stored";
    int shown = 0;
    // The saved tick also times the notice: the check moves it on until it returns to 0, and the
    // bound of 100 stops a notice that never ends.
    for (int f = 0; f < 100 && s.m_iWaveModeSavedTick != 0; ++f) {
        ++s.m_iGameStartTick;
        Draw();
        if (Find("AUTO SAVED")) ++shown;
        s.OnCheckWaveModeSaved();
    }
    EXPECT_EQ(s.m_iWaveModeSavedTick, 0);
    // With four frames in ten hidden, a full 100 frames would show about 60, inside both limits.
    EXPECT_GT(shown, 50) << "blinking: hidden on the frames whose count mod 10 is at most 3";
    EXPECT_LT(shown, 90);
}

TEST_F(HUDTest, PauseRestoresTheSavedSpeedNotThePreviousOne) {
    CXGameUIScene& s = Battle();
    Ext().Word(scene_records::OFS_GAME_SPEED) = 1;
    // The running speed differs from the saved word 1, so the interval after the pause tells which
    // of them was restored.
    CXGameUIPlayType::ms_pSingleton->SetGameSpeed(2);
    s.m_iSpeedExpiredTick = 40;
    s.SetUIPause();
    EXPECT_EQ(s.m_bUIPause, 1);
    EXPECT_EQ(s.m_iSpeedExpiredTick, 0);
    EXPECT_DOUBLE_EQ(plat::Director::Get().GetAnimationInterval(), 0.025) << "normal speed while paused";
    // Marks the pause as one made by the app going to the background; leaving the pause has to
    // clear this mark too.
    s.m_bUIPauseBackground = 1;
    s.ResetUIPause();
    EXPECT_EQ(s.m_bUIPause, 0);
    EXPECT_EQ(s.m_bUIPauseBackground, 0);
    EXPECT_DOUBLE_EQ(plat::Director::Get().GetAnimationInterval(), 0.02) << "the saved speed 1";
}

TEST_F(HUDTest, PauseModeLines) {
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    // The entries have no keys, so a word is found by its place. l0 to l3 only fill the places
    // ahead of WAVES.
    files->LoadFileTXTData("{\nl0\nl1\nl2\nl3\nWAVES\nFIELD\nVERSUS\nSTAGES\nSTAGE\n}\n#\n", 12);
    struct Case {
        int mode, field;
        const char* line;
    };
    // Fields 6 and 7 share one distance, field 8 has question marks in its place, and mode 9 gives
    // an empty line.
    const Case cases[] = {
        {1, 0, "VERSUS 600m"},   {1, 5, "VERSUS 1,200m"}, {1, 6, "VERSUS 1,500m"}, {1, 7, "VERSUS 1,500m"},
        {1, 8, "VERSUS ? ? ?"}, {4, 0, "WAVES"},          {5, 0, "FIELD"},         {9, 0, ""},
    };
    for (const Case& c : cases) {
        Params().m_iPVPFieldIndex = c.field;
        EXPECT_EQ(CXGameUIScene::GetPauseModeLine(c.mode), c.line) << c.mode << " " << c.field;
    }
    // The index counts from 0 and the title from 1, so 1233 reads 1,234, with the thousands
    // separated.
    Params().m_iCurrentStage = 1233;
    EXPECT_EQ(CXGameUIScene::GetPauseModeLine(0), "STAGE 1,234");
}

TEST_F(HUDTest, PauseTitleOnlyInBattle) {
    CXGameUIScene& s = Battle();
    Texts().clear();
    s.OnDrawUIMiniShopPause();
    EXPECT_NE(Find("PAUSE"), nullptr);
    s.m_bOpenPVPFriends = 1;
    Texts().clear();
    s.OnDrawUIMiniShopPause();
    EXPECT_EQ(Find("PAUSE"), nullptr) << "the friends window hides the title";
    // The window is closed again, so in the last check only the zero start tick can hide the
    // title.
    s.m_bOpenPVPFriends = 0;
    s.m_iGameStartTick = 0;
    Texts().clear();
    s.OnDrawUIMiniShopPause();
    EXPECT_EQ(Find("PAUSE"), nullptr);
}

} // namespace
