// A stage-like (mode 6) battle over stage 1's table against a computer-built army, both sides automatic:
// the enemy army is the combat set-up's (seeded) made in the lobby of the demo save, the battle starts as
// the combat start starts it, and the player's auto switch is on. Two launches end in the same state, and
// that state is the recorded trace (units' types, places, HP and motions, both sides' minerals, the bases,
// and the random generator's next draw). MODE6_TRACE_RECORD=<file> writes the trace of the current code.
// Another seed draws a droid army, which makes its droids.
#include "support/DateKeys.h"
#include "shell/ShellFixture.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "constants/ConstantSettings.h"
#include "platform/HttpClient.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "support/SourcePath.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/play/BattleState.h"
#include "ui/lobby/combat/CombatTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The army seed of the recorded trace gives side 1 a hero army.
constexpr unsigned c_uArmySeed = 8, c_uBattleSeed = 11;

// One launch: the lobby of the demo save (no server), the set-up, the battle. The test body is the caller's.
class Mode6Battle : public ::testing::Test {
public:
    explicit Mode6Battle(unsigned armySeed = c_uArmySeed) : armySeed(armySeed) {}
    void TestBody() override {}
    ~Mode6Battle() override {
        if (app) DestroyApplication();
        plat::Director::Get().Reset();
        plat::HttpClient::Get().Shutdown();
        constants::ResetConstantSettings();
    }

    // Plays `frames` frames from the battle's start, describing its state every 300 frames.
    std::string Play(int frames) {
        if (!Launch()) return "";
        CXGameUIScene* lobby = Scene();
        CXGameUIParams& params = *CXGameUIParams::ms_pSingleton;
        // The combat lobby's set-up, as its window runs it after a new search, with the draws seeded.
        lobby->SetBattleVSmodeSwitch(1);
        lobby->SetBattleCombatPlayer();
        std::srand(armySeed);
        lobby->SetBattleCombatSides();
        params.m_iBasesPerSide = static_cast<int>(Ext(combat_tables::OFS_COMBAT_VSMODE));
        params.m_iBattleCombatReady = 1;
        if (lobby->OnStartBattleCombatmode() != 1) return "";
        // The stage-like mode over stage 1's table.
        params.m_iGameMode = 6;
        params.m_iCurrentStage = 0;
        if (!StepUntil([] { return Scene() && Scene()->m_bBattleStarted && World()->pEnemyBase.Get(); }, 600))
            return "";
        std::srand(c_uBattleSeed);
        if (!StepUntil([] { return Scene()->m_bBattleReady && Scene()->m_fUISlideTop.x == 0; }, 300)) return "";
        if (params.m_iGameMode != 6) return "";
        Scene()->SetAutoPlayOption(1);
        std::string states = Army(params);
        for (int f = 1; f <= frames; ++f) {
            if (!app->StepFrame()) return "";
            if (f % 300 == 0 || f == frames) states += "frame " + std::to_string(f) + "\n" + battle_state::Describe();
        }
        return states + "rand " + std::to_string(std::rand()) + "\n";
    }

private:
    bool Launch() {
        const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "demo_save";
        for (const auto& f : fs::directory_iterator(demo))
            fs::copy_file(f.path(), fs::path(fixture.save.Path()) / f.path().filename(), fs::copy_options::overwrite_existing);
        {
            // This day's, week's and season's resets done: no reset window over the lobby whatever the date.
            CXFileIO records;
            records.m_pXFileIOOptionsExt->OnLoad();
            testing_support::SetResetsDone(*records.m_pXFileIOOptionsExt->GetClass());
            // The booster and defence pages' battle switches off: the demo player's items stay out of these
            // battles, so the two armies alone make the trace.
            for (int word : {600, 616}) records.m_pXFileIOOptionsExt->GetClass()->Word(word) = 1;
            records.OnSaveGroup({CXFileIO::SLOT_OPTIONSEXT});
        }
        // No server: nothing that arrives late changes the lobby or the battle.
        constants::SetSetting(constants::Setting::ServerRoot, "http://127.0.0.1:1/");
        app = CreateApplication();
        plat::RunConfig cfg;
        cfg.frames = 1000000;
        cfg.width = shell_test::kSmallFrame.width; // the trace reads no pixels
        cfg.height = shell_test::kSmallFrame.height;
        if (!app->Launch(cfg)) return false;
        while (app->GetFramesDrawn() < 41)
            if (!app->StepFrame()) return false;
        shell_test::FirstStart::Tap();
        if (!StepUntil([] {
                CXViewEntry* view = CXEngine::GetCurrentView();
                return view && view->m_iState == 1 && Scene() && !Scene()->IsLobbyWindowOpen();
            }, 1500))
            return false;
        for (int i = 0; i < 30; ++i)
            if (!app->StepFrame()) return false;
        return !Scene()->IsLobbyWindowOpen();
    }
    template <typename F> bool StepUntil(F cond, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (cond()) return true;
            if (!app->StepFrame()) return false;
        }
        return cond();
    }
    static CXGameUIScene* Scene() {
        CXRenderBattleUI* ui = CXSystems::GetBattleUI();
        return ui ? ui->GetScene() : nullptr;
    }
    static XBattleWorld* World() {
        CXGames* games = CXSystems::GetGames();
        return games ? &games->m_XBattleWorld : nullptr;
    }
    static int64_t Ext(int offset) { return CXSystemBasic::GetFileIO()->m_pXFileIOOptionsExt->GetClass()->Word(offset); }
    // Side 1's deck records as the set-up left them: entry=level/family/unit.
    static std::string Army(const CXGameUIParams& params) {
        std::string s = "army";
        for (int e = 0; e < 62; ++e)
            if (const XGameVSPlayer& r = params.m_XGameVSPlayer[1][e]; r.iLV != 0)
                s += " " + std::to_string(e) + "=" + std::to_string(r.iLV) + "/" + std::to_string(r.iFamily) + "/" +
                     std::to_string(r.UnitID());
        return s + "\n";
    }

    unsigned armySeed;
    shell_test::ShellFixture fixture;
    CXApplication* app = nullptr;
};

// One launch in a child process (each launch needs a process of its own): what it describes.
std::string PlayInChild(int frames, unsigned armySeed = c_uArmySeed) {
    return battle_state::RunInChild([frames, armySeed] {
        Mode6Battle battle(armySeed);
        return battle.Play(frames);
    });
}

using battle_state::UnitLines;

constexpr int c_iRecordedFrames = 3000;
// The sanitizer build runs the frames several times slower: a shorter battle, checked against the
// recorded trace's first states.
#if defined(__SANITIZE_ADDRESS__)
constexpr int c_iFrames = 1200;
#else
constexpr int c_iFrames = c_iRecordedFrames;
#endif

} // namespace

TEST(Mode6BattleTest, TwoSeededRunsAgainstAComputerArmyFollowTheRecordedTrace) {
    const std::string first = PlayInChild(c_iFrames);
    ASSERT_FALSE(first.empty()) << "the first run ended without a state";
    EXPECT_GT(UnitLines(first, 0), 0) << first;
    EXPECT_GT(UnitLines(first, 1), 0) << "the computer army made units\n" << first;
    if (const char* record = std::getenv("MODE6_TRACE_RECORD")) {
        std::ofstream(record) << first;
        GTEST_SKIP() << "trace written to " << record;
    }
    const std::string second = PlayInChild(c_iFrames);
    EXPECT_EQ(first, second);

    std::ifstream in(testing_support::SourceFolder(__FILE__) / "data" / "mode6_trace.txt");
    ASSERT_TRUE(in) << "recorded trace missing";
    std::istringstream got(first);
    std::string want, have;
    int row = 0;
    while (std::getline(got, have)) {
        ++row;
        // A shorter run ends with its own next draw.
        if (c_iFrames != c_iRecordedFrames && have.rfind("rand ", 0) == 0) break;
        ASSERT_TRUE(std::getline(in, want)) << "the recorded trace ends early at row " << row;
        ASSERT_EQ(have, want) << "first difference at row " << row;
    }
    if (c_iFrames == c_iRecordedFrames) {
        EXPECT_FALSE(std::getline(in, want)) << "the run ends before the recorded trace";
    }
}

TEST(Mode6BattleTest, AComputerDroidArmyMakesItsDroids) {
    // This seed gives side 1 one droid record (variant 0, unit 750); its first droids leave by frame 1200.
    const std::string states = PlayInChild(1500, 3);
    ASSERT_FALSE(states.empty()) << "the run ended without a state";
    ASSERT_EQ(states.rfind("army 0=1/1/750\n", 0), 0u) << states.substr(0, states.find('\n'));
    EXPECT_GT(UnitLines(states, 1), 0) << "the droid army made no units\n" << states;
    // Every unit of side 1 is the army's droid.
    std::istringstream in(states);
    int side = -1;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("side ", 0) == 0) side = line[5] - '0';
        else if (line.rfind("  ", 0) == 0 && side == 1) EXPECT_EQ(line.rfind("  750 at ", 0), 0u) << line;
        else if (line.rfind("  ", 0) != 0) side = -1;
    }
}
