// Every built campaign stage opened in the whole program on the demo package, headless, every frame drawn:
// the first of a range as `--battle N` opens it, each further one by rebuilding the view as a retry does.
// Each stage runs to battle frame 10 and fails on a failure line of the loaders, the factory or the stage
// code, or unless the scene holds its whole table: the records, one enemy producer per unit row, one event
// object per event row of an object kind, and the start units of kinds 59-63.
#include "shell/ShellFixture.h"
#include "support/FailureLines.h"
#include "support/StageTables.h"

#include "battle/core/CXObj.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "platform/SaveWriter.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "stage/StageKinds.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Button = CXGameUIBattleCreateButton;

// A range of stages run in one process.
struct Shard {
    int iFirst, iLast;
};

// Later ranges join here.
const Shard kShards[] = {
    {1, 25},    {26, 50},   {51, 75},   {76, 100},  {101, 125}, {126, 150}, {151, 175},
    {176, 200}, {201, 225}, {226, 250}, {251, 275}, {276, 300}, {301, 325}, {326, 350},
    {351, 375}, {376, 400},
    // Stage numbers past 400 replay 301-400.
    {401, 401}, {450, 451}, {500, 500},
};

// The sanitizer build opens every fifth stage of a range: the whole sweep there would take most of an hour.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kStride = 5;
#else
constexpr int kStride = 1;
#endif

// What a stage's table puts on the field, counted from the table as the game builds it.
struct Expected {
    int iStage = 0;
    int iRecords = 0;
    std::map<int, int> producers;  // unit id -> unit rows of producer kinds
    std::map<int, int> events;     // event kind -> rows of a kind that becomes an object
    std::map<int, int> startUnits; // unit id -> units placed by kinds 59-63
    std::vector<int> unknownKinds; // event kinds no reader knows
    std::set<int> enemySprites;    // enemy types the battle draws: producers and the units type 126 releases
    int iArea = 0;                 // kind 30's battle area (0: the default)
    int iEnemyBase = 0;            // kind 76's enemy base kind (0: the default)
    int iRainStart = -1, iRainEnd = -1; // kind 33's window
};

// Event kinds read at load time or by the battle's own rules: no object of their own.
bool IsObjectKind(int kind) {
    switch (kind) {
    case 13: case 14: case 17: case 21: case 22: case 30: case 33: case 34: case 35: case 36: case 76:
        return false;
    default:
        return true;
    }
}

// The index the battle loader asks for: past 400, 300 + index % 100.
int64_t TableIndex(int stage) { return stage - 1 >= 400 ? 300 + (stage - 1) % 100 : stage - 1; }

Expected Expect(int stage) {
    const stage_test::StageTable table = stage_test::LoadStage(static_cast<int>(TableIndex(stage)) + 1);
    Expected e;
    e.iStage = stage;
    e.iRecords = table.iCount;
    for (const XStageCreateInit& r : table.Rows()) {
        if (r.iUnitID != 0) {
            if (r.iKind < 40 || r.iKind > 49) ++e.producers[r.iUnitID];
            if (r.iKind >= 59 && r.iKind <= 63) e.startUnits[r.iUnitID] += r.iCount;
            if (r.iKind >= 50 && r.iUnitID >= 106 && r.iUnitID <= 723) {
                e.enemySprites.insert(r.iUnitID);
                if (r.iUnitID == 126)
                    for (float w : {r.vBonus.x, r.vBonus.y, r.vBonus.z})
                        if (w != 0) e.enemySprites.insert(static_cast<int>(w));
            }
        } else if (r.iKind == 0) {
            // an empty record (stages 25, 29, 34, 36): nothing reads it
        } else if (!FindStageEventKind(r.iKind)) {
            e.unknownKinds.push_back(r.iKind);
        } else if (IsObjectKind(r.iKind)) {
            ++e.events[r.iKind];
        } else if (r.iKind == 30) {
            e.iArea = r.iTickStart;
        } else if (r.iKind == 76) {
            e.iEnemyBase = r.iTickStart;
        } else if (r.iKind == 33) {
            e.iRainStart = r.iTickStart;
            e.iRainEnd = r.iTickEnd;
        }
    }
    return e;
}

std::string Show(const std::map<int, int>& m) {
    std::ostringstream s;
    for (auto [k, n] : m) s << k << "x" << n << " ";
    return s.str();
}

class StageSweep : public ::testing::TestWithParam<Shard> {
protected:
    static CXGameUIScene* Scene() {
        CXRenderBattleUI* ui = CXSystems::GetBattleUI();
        return ui ? ui->GetScene() : nullptr;
    }
    static CXGameUIStage* Stage() {
        CXRenderBattleUI* ui = CXSystems::GetBattleUI();
        return ui ? ui->GetStage() : nullptr;
    }
    static XBattleWorld* World() {
        CXGames* games = CXSystems::GetGames();
        return games ? &games->m_XBattleWorld : nullptr;
    }
    static int BattleFrame() {
        XBattleWorld* w = World();
        return w ? static_cast<int>(w->iBattleFrame) : -1;
    }
    static bool Started() {
        CXGameUIScene* s = Scene();
        return s && s->m_bBattleStarted && World()->pEnemyBase.Get();
    }

    bool StepUntil(const std::function<bool()>& cond, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (cond()) return true;
            if (!m_start->app->StepFrame()) return false;
        }
        return cond();
    }

    // The first stage as the desktop's --battle opens it.
    bool Open(int stage) {
        CXEngine::OpenCampaignBattle(stage);
        m_start = std::make_unique<shell_test::FirstStart>(1000000, shell_test::kSmallFrame);
        if (!m_start->launched || !m_start->StepTo(41)) return false;
        shell_test::FirstStart::Tap();
        return m_start->StepToRunning(400) != 0 && StepUntil(Started, 600);
    }

    // The next stage as a retry opens it: the campaign's current stage moved, the view rebuilt.
    bool Retry(int stage) {
        CXGameUIParams::ms_pSingleton->m_iCurrentStage = stage - 1;
        Stage()->SetRenderRetry();
        CXGameUIParams::ms_pSingleton->m_iBattleStartRequest = 1;
        if (!StepUntil([] { return !Started(); }, 200)) return false;
        return StepUntil(Started, 800);
    }

    // Everything a stage fails on, one line each.
    std::vector<std::string> Check(const Expected& e, const plat::LogCapture& log) {
        std::vector<std::string> faults;
        for (const std::string& line : testing_support::FailureLines(log.Lines())) faults.push_back("log: " + line);
        for (int k : e.unknownKinds) faults.push_back("event kind " + std::to_string(k) + " has no reader");
        CXGameUIScene* scene = Scene();
        CXGameUIStage* stage = Stage();
        if (scene->m_iStageCreateIndex != TableIndex(e.iStage))
            faults.push_back("the scene opened index " + std::to_string(scene->m_iStageCreateIndex));
        if (stage->m_iStageCreateCount != e.iRecords)
            faults.push_back("records " + std::to_string(stage->m_iStageCreateCount) + ", table " +
                             std::to_string(e.iRecords));
        // The load-time records: the field's length, the enemy base that stands at its end, the rain.
        if (e.iArea != 0 && CXGameUIParams::ms_pSingleton->m_fBattleAreaPosMaxX != static_cast<float>(e.iArea))
            faults.push_back("battle area " + std::to_string(CXGameUIParams::ms_pSingleton->m_fBattleAreaPosMaxX) +
                             ", table " + std::to_string(e.iArea));
        // The enemy side's base kind is 5 where the table names none.
        if (const int kind = e.iEnemyBase != 0 ? e.iEnemyBase : 5; World()->pEnemyBase->m_iType != 541 + kind)
            faults.push_back("enemy base type " + std::to_string(World()->pEnemyBase->m_iType) + ", table kind " +
                             std::to_string(e.iEnemyBase));
        // no rain left over from the stage before (start 0 is off; background set 4 writes 0-1)
        if (e.iRainStart < 0 && stage->m_iRainStartFrame != 0)
            faults.push_back("rain without a rain record");
        if (e.iRainStart >= 0 && (stage->m_iRainStartFrame != e.iRainStart || stage->m_iRainEndFrame != e.iRainEnd))
            faults.push_back("rain " + std::to_string(stage->m_iRainStartFrame) + "-" +
                             std::to_string(stage->m_iRainEndFrame));
        for (int type : e.enemySprites)
            if (!CXGameUIPlayType::FindSprite(CXGameUIPlayType::ms_pSingleton->m_pvBattlePlayer[1], type))
                faults.push_back("no sprite of enemy type " + std::to_string(type));
        std::map<int, int> producers, events;
        for (const Button* b : scene->m_vBattleCreateEnemy)
            if (b && b->m_iType == Button::ID_TYPE_STAGE) ++producers[b->m_iID];
        for (const auto* side : {&scene->m_vBattleCreateButton, &scene->m_vBattleCreateEnemy})
            for (const Button* b : *side)
                if (b && b->m_iType == Button::ID_TYPE_GAMEPLAY) ++events[b->m_iKind];
        if (producers != e.producers)
            faults.push_back("producers " + Show(producers) + "; unit rows " + Show(e.producers));
        if (events != e.events) faults.push_back("event objects " + Show(events) + "; event rows " + Show(e.events));
        for (auto [id, n] : e.startUnits) {
            int placed = 0;
            for (const CXObj* o : CXGames::GetObjManager()->m_vEnemyUnits)
                if (o && o->m_iType == id) ++placed;
            if (placed < n)
                faults.push_back("start unit " + std::to_string(id) + ": " + std::to_string(placed) + " of " +
                                 std::to_string(n));
        }
        return faults;
    }

    void TearDown() override {
        m_start.reset();
        CXEngine::ms_fnBeforeFirstView = nullptr;
        plat::files::SaveWriter::Get().Wait();
    }

    shell_test::ShellFixture m_fixture; // the demo package and a fresh save folder
    std::unique_ptr<shell_test::FirstStart> m_start;
};

TEST_P(StageSweep, EveryStageOfTheRangeOpensWithItsWholeTable) {
    const Shard shard = GetParam();
    std::vector<Expected> expected;
    for (int n = shard.iFirst; n <= shard.iLast; n += kStride) expected.push_back(Expect(n));

    plat::LogCapture log(plat::LogLevel::Debug);
    for (const Expected& e : expected) {
        std::srand(static_cast<unsigned>(e.iStage));
        log.Clear();
        const bool bOpened = e.iStage == shard.iFirst ? Open(e.iStage) : Retry(e.iStage);
        ASSERT_TRUE(bOpened) << "stage " << e.iStage << " did not start its battle";
        ASSERT_TRUE(StepUntil([] { return BattleFrame() >= 10; }, 200)) << "stage " << e.iStage;
        for (const std::string& fault : Check(e, log)) ADD_FAILURE() << "stage " << e.iStage << ": " << fault;
    }
}

// The pattern list holds the loaders' own words: a missing picture, a missing or damaged sprite file
// fail; the loader's plain trace of a good read does not.
TEST(StageSweepPatterns, CatchTheLoadersFailureLinesAndNotTheirTraces) {
    testing_support::TempDir dir;
    dir.Write("broken.sdf", std::string("SDF"));
    dir.Write("good.sdf", formats::WriteSdf(formats::SingleModuleSdf(2, 2)));
    plat::files::SetSearchPaths({dir.Path()});
    const struct {
        const char* what;
        std::function<void()> load;
        bool bFails;
    } cases[] = {
        {"missing picture", [] { EXPECT_EQ(CXTextureLoader::Load("no_such_sheet", -1), nullptr); }, true},
        {"missing sprite file", [] { VXSPRITE s{}; s.SetDefaults(); CXTextureLoader::SDF("no_such_sheet", &s, 0, 0); }, true},
        {"damaged sprite file", [] { VXSPRITE s{}; s.SetDefaults(); CXTextureLoader::SDF("broken", &s, 0, 0); }, true},
        {"good sprite file", [] { VXSPRITE s{}; s.SetDefaults(); CXTextureLoader::SDF("good", &s, 0, 0); CXSprite::ReleaseSDFData(s); }, false},
    };
    for (const auto& c : cases) {
        plat::LogCapture log(plat::LogLevel::Debug);
        c.load();
        EXPECT_FALSE(log.Lines().empty()) << c.what;
        EXPECT_EQ(!testing_support::FailureLines(log.Lines()).empty(), c.bFails) << c.what;
    }
    plat::files::Reset();
}

std::string ShardName(const ::testing::TestParamInfo<Shard>& info) {
    return "stages_" + std::to_string(info.param.iFirst) + "_" + std::to_string(info.param.iLast);
}

INSTANTIATE_TEST_SUITE_P(Campaign, StageSweep, ::testing::ValuesIn(kShards), ShardName);

} // namespace
