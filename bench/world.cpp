// One world frame with 1,000 plain objects across the groups, stepped and drawn headless.
#include "battle/core/CXObj.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "formats/SdfWriter.h"
#include "render/CXGeometry.h"
#include "render/CXRenderCamera.h"
#include "render/CXTextureLoader.h"
#include "render/CXSprite.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "support/TestSupport.h"

#include "platform/GLProgramCache.h"
#include "platform/Texture.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kObjects = 1000;
// The groups a battle fills most, none of them culled, so every object is sorted and drawn each frame.
constexpr int kGroups[] = {3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Converts the clock's own ticks to fractional seconds, so short spans are not rounded to zero.
double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_WorldFrame1000(benchmark::State& state) {
    testing_support::HeadlessGL gl;
    if (!gl.Ok()) {
        state.SkipWithError("no headless GL");
        return;
    }
    CXGeometry::ResetAll();
    CXGeometry::Reset();
    std::vector<unsigned char> rgba(16 * 16 * 4, 180);
    plat::Texture* texture = plat::Texture::CreateWithRGBA(rgba.data(), 16, 16, true);
    texture->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
    _MyBitmap bitmap;
    bitmap.pTexture = texture;
    const auto bytes = formats::WriteSdf(formats::SingleModuleSdf(16, 16));
    VXSPRITE sprite{};
    sprite.SetDefaults();
    sprite.pBitmap = &bitmap;
    CXTextureLoader::ParseSDF(bytes.data(), int(bytes.size()), &sprite, "bench", 0);

    // The camera points to the world and the manager to both, so this order of declaration
    // destroys the manager first and the world last.
    XBattleWorld world;
    CXRenderCamera camera(&world);
    CXObjManager manager(&camera, &world);
    std::srand(1);
    for (int i = 0; i < kObjects; ++i) {
        auto* o = new CXObj;
        // Objects are dealt to the eleven groups in turn: i = 12 goes to group 6. Of 1,000 objects
        // the first ten groups get 91 each and group 15 gets 90.
        o->m_iGroup = kGroups[i % std::size(kGroups)];
        // Depths are spread from 550 to 649 so that the sort has real work to do.
        o->m_vTransform = PVRTVec3(float(std::rand() % 1136), float(std::rand() % 640), 550 + float(std::rand() % 100));
        // Half the objects move right and half left, so positions change from frame to frame.
        o->m_vMoveDelta = PVRTVec3(i % 2 ? 0.5f : -0.5f, 0, 0);
        o->m_vScale = PVRTVec3(1, 1, 1);
        o->Create2D(&sprite);
        manager.OBM_SendAddObjMsg(o);
    }
    manager.OnTransform(); // the objects join their groups

    // Both sums are kept by hand because an iteration also holds a second, separate sort that is
    // not part of the frame.
    double frame = 0, sort = 0;
    std::vector<CXObj*> lists[3];
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        const auto t0 = std::chrono::steady_clock::now();
        manager.OnTransform();
        manager.OnRender2D();
        manager.OBM_MessageProc();
        // Waits for the drawing to finish before the clock is read, so the frame's time includes
        // it.
        glFinish();
        frame += Seconds(std::chrono::steady_clock::now() - t0);

        // The sort alone, on the lists as the visit routed them this frame.
        state.PauseTiming();
        // Emptying and refilling the lists in group order makes the sort start from that order,
        // not from what the frame left behind.
        manager.ResetObject();
        for (int g : CXObjManager::c_iGroupOrder)
            for (CXObj* o : manager.m_listObj[g])
                manager.AddObject(o);
        state.ResumeTiming();
        const auto t1 = std::chrono::steady_clock::now();
        manager.ExecuteObjectSort();
        // This sort runs with the benchmark's timer on, so the reported time per iteration is the
        // frame plus one extra sort.
        sort += Seconds(std::chrono::steady_clock::now() - t1);
    }
    // Divides by the frame's own sum, which leaves the extra sort out: 100 iterations over 0.5
    // seconds give 200.
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()) / frame);
    // Sorting for 0.02 of 0.5 seconds gives 4 percent; the test avoids a division by zero.
    state.counters["sort_share_pct"] = benchmark::Counter(frame > 0 ? 100.0 * sort / frame : 0);
    state.counters["objects"] = kObjects;
    // The objects were created on this sprite, so they go before its data, and the texture goes
    // after both.
    manager.EraseAll();
    CXSprite::ReleaseSDFData(sprite);
    texture->Release();
    plat::GLProgramCache::Get().Reset();
}
BENCHMARK(BM_WorldFrame1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
