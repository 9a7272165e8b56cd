// A battle of actors, stepped and drawn headless: frames per second, the logic and draw steps' times (and
// the logic's GL-thread CPU time and user-space instructions a unit, which show how the step grows with the
// crowd; the instructions do not move with the machine's load or its caches), GL draw calls and state
// changes a frame beside the dead units drawn darkened, and the frame against the same number of quads
// drawn in one call.
// Arguments: hits on (1) or off, sprite batch on (1) or off, units a side, field. Each run is the same 300
// frames from the same start (the units close in and fight), so the figures do not depend on how many
// frames the library would pick: later frames of this field are much cheaper than the first ones.
// Field 0 packs every unit into one clash of 600 px a side, so the crowd grows denser with the units and
// each blow lands on more of them (the game's own work a unit grows with it); field 1 lines up one clash
// of at most 50 a side every 8000 px, beyond sight of the next, so a unit meets the same crowd at any
// count and its cost a unit shows how the scans grow with the units.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "formats/FigureSdf.h"
#include "formats/StatTableWriter.h"
#include "render/CXGeometry.h"
#include "render/CXRenderCamera.h"
#include "render/CXSprite.h"
#include "render/CXStateLoader.h"
#include "render/CXTextureLoader.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "support/TestSupport.h"

#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/Primitives.h"
#include "platform/SpriteBatch.h"
#include "platform/Texture.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <vector>

namespace {

// GAME_BENCH_FRAMES shortens the run for a profiler (figures then cover only the first frames).
int64_t Frames() {
    const char* env = std::getenv("GAME_BENCH_FRAMES");
    const long n = env ? std::strtol(env, nullptr, 10) : 0;
    return n > 0 ? n : 300;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The calling thread's user-space instructions, where the kernel lets a process count its own.
class InstructionCounter {
public:
    InstructionCounter() {
        perf_event_attr attr{};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        m_fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter() {
        if (m_fd >= 0) close(m_fd);
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;
    bool Works() const { return m_fd >= 0; }
    uint64_t Read() const {
        uint64_t n = 0;
        if (m_fd < 0 || read(m_fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return 0;
        return n;
    }

private:
    int m_fd = -1;
};

// A unit row: 40 x 80 body, walk 3, run 5, one attack of reach 150 in motion 10.
formats::StatRow Row(int iID) {
    formats::StatRow r;
    r.row.iID = iID;
    r.row.fScale = 1;
    r.row.vCollide = {40, 80, 0};
    r.row.fWeight = 100;
    r.row.iMoveID = 1;
    r.row.fView = 3000;
    r.row.fHP = 100000;
    r.row.fDP = 100;
    r.row.fSpeed = 3;
    r.row.fRun = 5;
    XAttack a{};
    a.iMotion = 11;
    a.fAP = 100;
    a.fMaxHP = 100;
    a.fMaxDist = 150;
    a.iDelayMinInit = a.iDelayMaxInit = 5;
    a.iDelayMinAfter = a.iDelayMaxAfter = 10;
    a.fRate = 100;
    a.iFinishAttack = 3;
    r.attacks = {a};
    return r;
}

// Seconds a frame of one textured quad a unit, drawn in one call and finished.
double ReferenceFrameSeconds(const plat::Texture* texture, CXObjManager& manager, PVRTVec3 camera, int frames) {
    std::vector<PVRTVec3> places;
    for (int list : {9, 10})
        for (CXObj* o : manager.m_listObj[list])
            places.push_back(o->m_vTransform);
    const float uv[8] = {0, 1, 1, 1, 0, 0, 1, 0};
    unsigned char colours[16];
    std::fill(std::begin(colours), std::end(colours), 255);
    const auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        glClear(GL_COLOR_BUFFER_BIT);
        plat::gl::BlendResetToDefault();
        {
            plat::draw::SpriteBatchScope batch;
            for (const PVRTVec3& p : places) {
                const float x = p.x - camera.x - 20, y = 640 - (p.y - camera.y);
                const float pos[8] = {x, y, x + 40, y, x, y + 80, x + 40, y + 80};
                plat::draw::DrawTexturedQuad(texture, pos, uv, colours);
            }
        }
        glFinish();
    }
    return Seconds(std::chrono::steady_clock::now() - t0) / frames;
}

void BM_BattleActors(benchmark::State& state) {
    const int kPerSide = static_cast<int>(state.range(2));
    const bool bFronts = state.range(3) != 0;
    constexpr int kFrontSize = 50;
    constexpr float kFrontGap = 8000;
    testing_support::HeadlessGL gl;
    if (!gl.Ok()) {
        state.SkipWithError("no headless GL");
        return;
    }
    CXGeometry::ResetAll();
    CXGeometry::Reset();
    std::vector<unsigned char> rgba(40 * 80 * 4, 200);
    plat::Texture* texture = plat::Texture::CreateWithRGBA(rgba.data(), 40, 80, true);
    texture->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
    _MyBitmap bitmap;
    bitmap.pTexture = texture;
    // 40 motions of 4 frames; every frame has a body box, the attack motion an attack box ahead.
    formats::SdfFile file = formats::FigureSdf(40, 80, 40, 4);
    for (auto& f : file.motions[10].frames)
        f.boxes[0] = {10, -60, 170, -20};
    const auto bytes = formats::WriteSdf(file);
    VXSPRITE sprite{};
    sprite.SetDefaults();
    sprite.pBitmap = &bitmap;
    CXTextureLoader::ParseSDF(bytes.data(), int(bytes.size()), &sprite, "bench", 0);

    CXStateLoader loader; // the stat-table singleton while it lives
    loader.SetDumpOutput(nullptr);
    loader.LoadData(formats::WriteStatTable({Row(1)}), 0);
    loader.LoadData(formats::WriteStatTable({Row(1)}), 1);
    XBattleWorld world;
    world.bBattleUI = 1;
    world.bShowBars = 1;
    CXRenderCamera camera(&world);
    camera.m_vPos = PVRTVec3(1000, 1728 + 40 - 640, 0);
    CXObjManager manager(&camera, &world);
    std::srand(1);
    for (int i = 0; i < 2 * kPerSide; ++i) {
        auto* p = new CXPlayer;
        const bool bEnemy = i % 2 == 1;
        p->m_iType = bEnemy ? 106 : 1;
        p->m_iGroup = bEnemy ? 9 : 10;
        const float fFront = bFronts ? kFrontGap * float(i / 2 / kFrontSize) : 0;
        p->m_vTransform = PVRTVec3(fFront + (bEnemy ? 1700 + float(std::rand() % 600) : 900 + float(std::rand() % 600)),
                                   1728, float(std::rand() % 100));
        p->m_pXSprite = &sprite;
        p->m_bClipping = 0;
        p->m_bProjection = 0;
        p->SetFlip(bEnemy ? 1 : 0);
        manager.OBM_SendAddObjMsg(p);
    }
    manager.OBM_ListAddProc();
    // With the hit path on, every unit lands a blow on an opponent every sixth frame.
    const bool bHits = state.range(0) != 0;
    std::vector<CXPlayer*> units;
    for (CXObj* o : manager.m_listObj[10])
        units.push_back(static_cast<CXPlayer*>(o));
    std::vector<CXPlayer*> enemies;
    for (CXObj* o : manager.m_listObj[9])
        enemies.push_back(static_cast<CXPlayer*>(o));

    const bool bBatch = state.range(1) != 0;
    double frame_s = 0, logic_s = 0, logic_cpu_s = 0, hit_s = 0, draw_s = 0;
    const InstructionCounter instructions;
    uint64_t logic_instructions = 0;
    int64_t frame = 0, darkened = 0;
    plat::gl::ResetStateCallCounts();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        const auto t0 = std::chrono::steady_clock::now();
        const double cpu0 = ThreadCpuSeconds();
        const uint64_t ins0 = instructions.Read();
        if (bHits && ++frame % 6 == 0) {
            for (size_t i = 0; i < units.size() && i < enemies.size(); ++i) {
                units[i]->m_bAttackReaction = enemies[i]->m_bAttackReaction = 1;
                units[i]->SetMotion(10 + static_cast<int>(frame / 6 % 4));
                enemies[i]->m_fHP = units[i]->m_fHP = 100000;
                enemies[i]->OnSendMessage(CXObj::MSG_HIT, units[i]);
                units[i]->OnSendMessage(CXObj::MSG_HIT, enemies[i]);
            }
        }
        const auto th = std::chrono::steady_clock::now();
        hit_s += Seconds(th - t0);
        manager.OnTransform();
        logic_instructions += instructions.Read() - ins0;
        const auto t1 = std::chrono::steady_clock::now();
        logic_cpu_s += ThreadCpuSeconds() - cpu0;
        for (int list : {9, 10})
            for (CXObj* o : manager.m_listObj[list]) {
                const auto* a = static_cast<const CXPlayer*>(o);
                if (a->m_iDarkenMode == 2 && a->m_fDarken > 0) ++darkened;
            }
        if (bBatch) plat::draw::BeginSpriteBatch();
        manager.OnRender2D();
        if (bBatch) plat::draw::EndSpriteBatch();
        const auto t1d = std::chrono::steady_clock::now();
        manager.OBM_MessageProc();
        // Finished before the clock stops, so the frame's cost is its own and not deferred to a read-back.
        glFinish();
        const auto t2 = std::chrono::steady_clock::now();
        logic_s += Seconds(t1 - t0);
        draw_s += Seconds(t1d - t1);
        frame_s += Seconds(t2 - t0);
    }
    const plat::gl::StateCallCounts calls = plat::gl::GetStateCallCounts();
    const double frames = double(std::max<int64_t>(state.iterations(), 1));

    // The reference: one quad a unit of the same texture at the unit's place, all in one call.
    const double gl_s = calls.drawSeconds;
    const double ref_s = ReferenceFrameSeconds(texture, manager, camera.m_vPos, 20);
    const double ref_gl_s = (plat::gl::GetStateCallCounts().drawSeconds - gl_s) / 20;
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()) / frame_s);
    state.counters["logic_share_pct"] = benchmark::Counter(frame_s > 0 ? 100.0 * logic_s / frame_s : 0);
    state.counters["actors"] = 2 * kPerSide;
    state.counters["logic_ms"] = 1e3 * logic_s / frames;
    state.counters["logic_cpu_us_per_unit"] = 1e6 * logic_cpu_s / frames / (2 * kPerSide);
    if (instructions.Works())
        state.counters["logic_kinstructions_per_unit"] = 1e-3 * double(logic_instructions) / frames / (2 * kPerSide);
    state.counters["draw_data_ms"] = 1e3 * draw_s / frames;
    // Of the draw data, the GL's own work inside the draw calls (the one-call reference's is beside it), and
    // the game's own part.
    state.counters["draw_data_gl_ms"] = 1e3 * gl_s / frames;
    state.counters["one_call_gl_ms"] = 1e3 * ref_gl_s;
    state.counters["draw_data_own_ms"] = 1e3 * (draw_s - gl_s) / frames;
    state.counters["logic_and_own_draw_data_ms"] = 1e3 * (logic_s + draw_s - gl_s) / frames;
    state.counters["draw_calls"] = double(calls.drawCalls) / frames;
    // The dead units drawn darkened a frame: their shade must not break the sprite batch.
    state.counters["darkened_units"] = double(darkened) / frames;
    state.counters["texture_binds"] = double(calls.bindTexture) / frames;
    state.counters["program_changes"] = double(calls.useProgram) / frames;
    state.counters["blend_changes"] = double(calls.blendFunc) / frames;
    // The area drawn a frame in screens (1136 x 640), and the part drawn blended.
    state.counters["fill_screens"] = calls.quadFill / (1136.0 * 640.0) / frames;
    state.counters["blended_fill_screens"] = calls.blendedQuadFill / (1136.0 * 640.0) / frames;
    state.counters["frame_vs_one_call"] = ref_s > 0 ? frame_s / frames / ref_s : 0;
    if (bHits) state.counters["hit_share_pct"] = benchmark::Counter(frame_s > 0 ? 100.0 * hit_s / frame_s : 0);
    manager.EraseAll();
    CXSprite::ReleaseSDFData(sprite);
    texture->Release();
    plat::GLProgramCache::Get().Reset();
}
BENCHMARK(BM_BattleActors)
    ->Args({0, 1, 25, 0})
    ->Args({0, 1, 50, 0})
    ->Args({0, 1, 100, 0})
    ->Args({0, 1, 200, 0})
    ->Args({0, 1, 400, 0})
    ->Args({0, 1, 100, 1})
    ->Args({0, 1, 200, 1})
    ->Args({0, 1, 400, 1})
    ->Args({1, 1, 100, 0})
    ->Args({0, 0, 100, 0})
    ->Iterations(Frames())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
