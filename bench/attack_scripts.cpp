// 200 units of mixed types (scripted fighters and types whose scripts are still to come) fight in the
// battlefield world on the demo package, stepped and drawn headless. Each iteration is one whole frame;
// the units' attack scripts are then run once more on the state the frame left, timed apart, which gives
// the runner's share of a frame (counter "share"). The extra run doubles the scripts' first-tick events.
// A second row does the same for the bases' scripts and the evasive and boss-item steps.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "platform/FileUtils.h"
#include "shell/CXBattlefield.h"
#include "shell/CXGames.h"
#include "state/CXGameUIPlayType.h"
#include "support/ArenaBout.h"
#include "support/TestSupport.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kUnits = 200;
constexpr int kTypes[] = {1,   195, 106, 107, 2,   43,  124, 109, 110, 118, 13,  125,
                          145, 146, 149, 156, 157, 230, 231, 170, 210, 244, 127, 143, 123,
                          3,   4,   5,   6,   198, 201, 203, 205,
                          7,   8,   9,   10,  11,  12,  207,
                          158, 161, 176, 242, 211, 212, 213, 215, 219, 222, 226,
                          187, 188, 189, 190, 191, 192, 165, 166, 175, 168, 177};

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The battlefield world on the demo package with its units removed; null (and the state skipped) when it
// cannot start. The GL context must outlive it.
CXBattlefield* StartField(benchmark::State& state, const testing_support::HeadlessGL& gl) {
    if (!gl.Ok()) {
        state.SkipWithError("no GL context");
        return nullptr;
    }
    const char* env = std::getenv("GAME_PACKAGE_DIR");
    plat::files::SetSearchPaths({env ? env : GAME_PACKAGE_DIR_DEFAULT});
    std::srand(1);
    auto* field = new CXBattlefield();
    if (!field->Init()) {
        state.SkipWithError("the battlefield did not start");
        return nullptr;
    }
    field->OnFrame();
    for (int g : {9, 10})
        for (CXObj* o : field->GetGames()->m_pXObjManager->m_listObj[g])
            o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    return field;
}

void SetCounters(benchmark::State& state, double fFrames, double fScripts, int64_t n) {
    if (n <= 0) return;
    state.counters["frame_us"] = fFrames / static_cast<double>(n) * 1e6;
    state.counters["scripts_us"] = fScripts / static_cast<double>(n) * 1e6;
    state.counters["share"] = fFrames > 0 ? fScripts / fFrames : 0;
}

void BM_AttackScripts(benchmark::State& state) {
    testing_support::HeadlessGL gl;
    CXBattlefield* field = StartField(state, gl);
    if (!field) return;
    std::vector<CXObjLink> units;
    for (int i = 0; i < kUnits; ++i) {
        const int iType = kTypes[i % (sizeof(kTypes) / sizeof(kTypes[0]))];
        const int iGroup = iType <= 105 ? 10 : 9;
        if (CXPlayer* p = testing_support::AddFieldUnit(iType, iGroup, 1800 + 10.0f * i)) units.push_back(CXObjLink(p));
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
    SetCounters(state, fFrames, fScripts, n);
    field->Release();
    plat::files::Reset();
}

// Two bases of every type 541-552 attacking in a loop among 100 units; the base scripts and every unit's
// evasive and boss-item steps are run once more on the state each frame left, timed apart (counter "share").
void BM_BaseScripts(benchmark::State& state) {
    testing_support::HeadlessGL gl;
    CXBattlefield* field = StartField(state, gl);
    if (!field) return;
    std::vector<CXObjLink> bases, units;
    for (int i = 0; i < 24; ++i) {
        auto* b = dynamic_cast<CXBox*>(CXCreateObj::Set(541 + i % 12));
        if (!b) continue;
        b->m_vTransform = PVRTVec3(1500 + 150.0f * i, CXPlayer::c_fGround - b->m_fAir, 600);
        b->SetBaseIndex(i % 2);
        b->SetFlip(i % 2);
        bases.push_back(CXObjLink(b));
    }
    for (int i = 0; i < 100; ++i)
        if (CXPlayer* p = testing_support::AddFieldUnit(i % 2 ? 1 : 106, i % 2 ? 10 : 9, 1800 + 20.0f * i)) units.push_back(CXObjLink(p));
    field->OnFrame();
    for (auto* v : {&bases, &units})
        for (CXObjLink& l : *v)
            if (auto* p = l.As<CXPlayer>()) p->m_fHP = p->m_fHPMax = int64_t{1} << 40;
    double fFrames = 0, fScripts = 0;
    int64_t n = 0;
    for (auto _ : state) {
        for (CXObjLink& l : bases)
            if (auto* b = l.As<CXPlayer>(); b && b->GetMotion() == 1) b->SetMotion(10 + (b->m_iType & 1));
        const auto t0 = std::chrono::steady_clock::now();
        field->OnFrame();
        const auto t1 = std::chrono::steady_clock::now();
        for (CXObjLink& l : bases)
            if (auto* b = l.As<CXPlayer>())
                if (CXBox::BaseAttackScript fn = CXBox::GetBaseAttackScript(b->m_iType)) (b->*fn)();
        for (CXObjLink& l : units)
            if (auto* p = l.As<CXPlayer>(); p && !p->IsDeactive()) {
                p->SetPlayerBasicMotion();
                p->SetBossAttackFactory();
            }
        const auto t2 = std::chrono::steady_clock::now();
        fFrames += Seconds(t1 - t0);
        fScripts += Seconds(t2 - t1);
        ++n;
        state.SetIterationTime(Seconds(t2 - t0));
    }
    SetCounters(state, fFrames, fScripts, n);
    field->Release();
    plat::files::Reset();
}

// The special units past the dispatch table (203 to 208 and the 301 family, 100 of them) attacking in a
// loop among 60 heroes; their scripts, from their type table, run once more on the state the frame left,
// timed apart (counter "share").
void BM_SpecialScripts(benchmark::State& state) {
    testing_support::HeadlessGL gl;
    CXBattlefield* field = StartField(state, gl);
    if (!field) return;
    constexpr int kSpecial[] = {308, 309, 310, 311, 313, 406, 407, 408, 409, 410, 411, 412,
                                413, 414, 415, 416, 417, 418, 419, 420};
    std::vector<CXObjLink> units, heroes;
    for (int i = 0; i < 100; ++i)
        if (CXPlayer* p = testing_support::AddFieldUnit(kSpecial[i % 20], 9, 1800 + 15.0f * i)) units.push_back(CXObjLink(p));
    for (int i = 0; i < 60; ++i)
        if (CXPlayer* p = testing_support::AddFieldUnit(1 + i % 6, 10, 1700 + 20.0f * i)) heroes.push_back(CXObjLink(p));
    field->OnFrame();
    for (auto* v : {&units, &heroes})
        for (CXObjLink& l : *v)
            if (auto* p = l.As<CXPlayer>()) p->m_fHP = p->m_fHPMax = int64_t{1} << 40;
    double fFrames = 0, fScripts = 0;
    int64_t n = 0;
    for (auto _ : state) {
        for (CXObjLink& l : units)
            if (auto* p = l.As<CXPlayer>(); p && p->GetMotion() <= 2) p->SetMotion(10 + (p->m_iType & 1));
        const auto t0 = std::chrono::steady_clock::now();
        field->OnFrame();
        const auto t1 = std::chrono::steady_clock::now();
        for (CXObjLink& l : units)
            if (auto* p = l.As<CXPlayer>(); p && !p->IsDeactive())
                if (CXPlayer::SpecialScript fn = CXPlayer::GetSpecialScript(p->m_iType)) (p->*fn)();
        const auto t2 = std::chrono::steady_clock::now();
        fFrames += Seconds(t1 - t0);
        fScripts += Seconds(t2 - t1);
        ++n;
        state.SetIterationTime(Seconds(t2 - t0));
    }
    SetCounters(state, fFrames, fScripts, n);
    field->Release();
    plat::files::Reset();
}

} // namespace

BENCHMARK(BM_SpecialScripts)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaseScripts)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AttackScripts)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
