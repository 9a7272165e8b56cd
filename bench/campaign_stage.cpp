// A real battle: the whole program on the demo package opens the first campaign stage as a player does
// (loading, title tap, stage start), then the argument's units a side are put on the field as the
// production buttons put them (the factory, at the side's base, landed and reset). Every frame is the
// program's own frame: the stage's scripts, the HUD, the sprite batch and the swap, finished on the GL side
// before it is counted. Counters: the object manager's logic and draw-data times (and the logic's time a
// unit, which shows how the step grows with the crowd), draw calls and state changes a frame.
#include "shell/ShellFixture.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/core/XFrameCosts.h"
#include "battle/objects/CXCreateObj.h"
#include "platform/GLState.h"
#include "platform/Log.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

// GAME_BENCH_FRAMES shortens the run for a profiler (figures then cover only the first frames).
int64_t Frames() {
    const char* env = std::getenv("GAME_BENCH_FRAMES");
    const long n = env ? std::strtol(env, nullptr, 10) : 0;
    return n > 0 ? n : 300;
}
// The stage's own units: the player's hero 18 and the enemy's 124.
constexpr int kPlayerUnit = 18, kEnemyUnit = 124;

XBattleWorld* World() {
    CXGames* games = CXSystems::GetGames();
    return games ? &games->m_XBattleWorld : nullptr;
}

CXGameUIScene* Scene() {
    CXRenderBattleUI* ui = CXSystems::GetBattleUI();
    return ui ? ui->GetScene() : nullptr;
}

// Units of one side spread over the stretch before their base, facing the other side.
int PutUnits(int kPerSide, int iType, int iGroup, float fBaseX, float fToward) {
    int n = 0;
    for (int i = 0; i < kPerSide; ++i) {
        auto* u = ObjCast<CXPlayer>(CXCreateObj::SetGroup(iType, iGroup));
        if (!u) continue;
        u->SetMotion(1);
        u->m_vTransform.x = fBaseX + fToward * static_cast<float>(100 + std::rand() % 900);
        u->m_vTransform.y = CXPlayer::c_fGround;
        u->m_vTransform.z = 600 - 50 + static_cast<float>(std::rand() % 100);
        u->SetFlip(fToward < 0 ? 1 : 0);
        u->SetLanding();
        u->OnResetParam();
        u->SetTargetBase();
        ++n;
    }
    return n;
}

struct XOpenStage {
    XOpenStage() {
        CXEngine::ms_fnBeforeFirstView = [] {
            CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
            params->m_iGameMode = 0;
            params->m_iCurrentStage = 0;
            params->m_iBattleStartRequest = 1;
        };
        CXRenderBattleUI::m_iGameDateResetCount = 0;
        CXRenderBattleUI::m_bLoadGameInitialize = 0;
        start = std::make_unique<shell_test::FirstStart>(1000000);
        ok = start->launched && start->StepTo(41);
        if (ok) {
            shell_test::FirstStart::Tap();
            ok = start->StepToRunning(400) != 0 &&
                 start->StepUntil([] { return Scene() && Scene()->m_bBattleStarted && World()->pEnemyBase.Get(); },
                                  600);
        }
    }
    ~XOpenStage() {
        start.reset();
        CXEngine::ms_fnBeforeFirstView = nullptr;
    }
    shell_test::ShellFixture fixture;
    std::unique_ptr<shell_test::FirstStart> start;
    bool ok = false;
};

void BM_CampaignStage(benchmark::State& state) {
    const int kPerSide = static_cast<int>(state.range(0));
    setenv("GAME_PACKAGE_DIR", GAME_PACKAGE_DIR_DEFAULT, 0);
    plat::SetTerminalLevel(plat::LogLevel::Error);
    XOpenStage stage;
    XBattleWorld* w = World();
    CXObjManager* objects = CXGames::GetObjManager();
    auto* playerBase = w ? w->pPlayerBase.As<CXPlayer>() : nullptr;
    auto* enemyBase = w ? w->pEnemyBase.As<CXPlayer>() : nullptr;
    if (!stage.ok || !objects || !playerBase || !enemyBase) {
        state.SkipWithError("the campaign stage did not open");
        return;
    }
    std::srand(11);
    const float fDir = enemyBase->m_vTransform.x > playerBase->m_vTransform.x ? 1.0f : -1.0f;
    int placed = PutUnits(kPerSide, kPlayerUnit, 10, playerBase->m_vTransform.x, fDir);
    placed += PutUnits(kPerSide, kEnemyUnit, 9, enemyBase->m_vTransform.x, -fDir);
    if (placed != 2 * kPerSide) {
        state.SkipWithError("the factory made fewer units than asked");
        return;
    }
    // The units join the field in the next frame; the bases are kept standing so the battle goes on.
    stage.start->app->StepFrame();
    const int64_t playerHP = playerBase->m_fHP, enemyHP = enemyBase->m_fHP;

    using Clock = std::chrono::steady_clock;
    double frame_s = 0;
    const double logic0 = GetFrameCosts().fTransformSeconds, draw0 = GetFrameCosts().fRenderSeconds;
    const double drawGL0 = GetFrameCosts().fRenderGLSeconds;
    int64_t units = 0;
    plat::gl::ResetStateCallCounts();
    for (auto _ : state) {
        playerBase->m_fHP = playerHP;
        enemyBase->m_fHP = enemyHP;
        const auto t0 = Clock::now();
        stage.start->app->StepFrame(); // ends in the swap, which finishes the frame headless
        frame_s += std::chrono::duration<double>(Clock::now() - t0).count();
        units += static_cast<int64_t>(objects->m_listObj[9].size() + objects->m_listObj[10].size());
    }
    const plat::gl::StateCallCounts calls = plat::gl::GetStateCallCounts();
    const double frames = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["frame_ms"] = 1e3 * frame_s / frames;
    state.counters["logic_ms"] = 1e3 * (GetFrameCosts().fTransformSeconds - logic0) / frames;
    state.counters["draw_data_ms"] = 1e3 * (GetFrameCosts().fRenderSeconds - draw0) / frames;
    // Of the draw data, the GL's own work inside the draw calls, and the game's own part (what it adds to
    // the GL work that any drawing of the quads pays).
    const double drawGL = 1e3 * (GetFrameCosts().fRenderGLSeconds - drawGL0) / frames;
    state.counters["draw_data_gl_ms"] = drawGL;
    state.counters["draw_data_own_ms"] = state.counters["draw_data_ms"] - drawGL;
    state.counters["logic_and_own_draw_data_ms"] = state.counters["logic_ms"] + state.counters["draw_data_own_ms"];
    state.counters["units"] = double(units) / frames;
    state.counters["logic_us_per_unit"] = units > 0 ? 1e6 * (GetFrameCosts().fTransformSeconds - logic0) / double(units) : 0;
    state.counters["draw_calls"] = double(calls.drawCalls) / frames;
    state.counters["texture_binds"] = double(calls.bindTexture) / frames;
    state.counters["program_changes"] = double(calls.useProgram) / frames;
    state.counters["blend_changes"] = double(calls.blendFunc) / frames;
    // The area drawn a frame in screens (1136 x 640), and the part drawn blended.
    state.counters["fill_screens"] = calls.quadFill / (1136.0 * 640.0) / frames;
    state.counters["blended_fill_screens"] = calls.blendedQuadFill / (1136.0 * 640.0) / frames;
}
BENCHMARK(BM_CampaignStage)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(Frames());

} // namespace

BENCHMARK_MAIN();
