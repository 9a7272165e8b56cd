// 200 units of mixed types (scripted fighters and types whose scripts are still to come) fight in the
// battlefield world on the demo package, stepped and drawn headless. Each iteration is one whole frame;
// the units' attack scripts are then run once more on the state the frame left, timed apart, which gives
// the runner's share of a frame (counter "share"). The extra run doubles the scripts' first-tick events.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXCreateObj.h"
#include "platform/FileUtils.h"
#include "shell/CXBattlefield.h"
#include "shell/CXGames.h"
#include "state/CXGameUIPlayType.h"
#include "support/TestSupport.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kUnits = 200;
constexpr int kTypes[] = {1,   195, 106, 107, 2,   43,  124, 109, 110, 118, 13,  125,
                          145, 146, 149, 156, 157, 230, 231, 170, 210, 244, 127, 143, 123};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_AttackScripts(benchmark::State& state) {
    testing_support::HeadlessGL gl;
    if (!gl.Ok()) {
        state.SkipWithError("no GL context");
        return;
    }
    const char* env = std::getenv("GAME_PACKAGE_DIR");
    plat::files::SetSearchPaths({env ? env : GAME_PACKAGE_DIR_DEFAULT});
    std::srand(1);
    auto* field = new CXBattlefield();
    if (!field->Init()) {
        state.SkipWithError("the battlefield did not start");
        return;
    }
    CXObjManager& objects = *field->GetGames()->m_pXObjManager;
    field->OnFrame();
    for (int g : {9, 10})
        for (CXObj* o : objects.m_listObj[g])
            o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    std::vector<CXObjLink> units;
    for (int i = 0; i < kUnits; ++i) {
        const int iType = kTypes[i % (sizeof(kTypes) / sizeof(kTypes[0]))];
        const int iGroup = iType <= 105 ? 10 : 9;
        if (CXGameUIPlayType* pt = CXGameUIPlayType::ms_pSingleton) {
            const int side = iGroup == 10 ? 0 : 1;
            if (iType <= 105)
                pt->CreateBattlePlayer(side, iType, 0);
            else
                pt->CreateBattleEnemy(side, iType, 0, 0, 1);
        }
        auto* p = dynamic_cast<CXPlayer*>(CXCreateObj::SetGroup(iType, iGroup));
        if (!p) continue;
        p->m_vTransform = PVRTVec3(1800 + 10.0f * i, CXPlayer::c_fGround, 600);
        p->m_iVSPlayerIndex = iGroup == 10 ? 0 : 1;
        units.push_back(CXObjLink(p));
    }
    field->OnFrame();
    for (CXObjLink& l : units)
        if (auto* p = l.As<CXPlayer>()) p->m_fHP = p->m_fHPMax = int64_t{1} << 40;

    double fFrames = 0, fScripts = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        field->OnFrame();
        const auto t1 = std::chrono::steady_clock::now();
        for (CXObjLink& l : units) {
            auto* p = l.As<CXPlayer>();
            if (!p || p->IsDeactive() || !p->m_pXStatePlayer) continue;
            const CXPlayer::XAttackScriptRow r = CXPlayer::GetAttackScriptRow(p->m_iType);
            if (CXPlayer::AttackScript fn = CXPlayer::GetAttackScript(r.iFamily, r.iNumber)) (p->*fn)(r.iCheck);
        }
        const auto t2 = std::chrono::steady_clock::now();
        fFrames += Seconds(t1 - t0);
        fScripts += Seconds(t2 - t1);
        ++n;
        state.SetIterationTime(Seconds(t2 - t0));
    }
    if (n > 0) {
        state.counters["frame_us"] = fFrames / static_cast<double>(n) * 1e6;
        state.counters["scripts_us"] = fScripts / static_cast<double>(n) * 1e6;
        state.counters["share"] = fFrames > 0 ? fScripts / fFrames : 0;
    }
    field->Release();
    plat::files::Reset();
}

} // namespace

BENCHMARK(BM_AttackScripts)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
