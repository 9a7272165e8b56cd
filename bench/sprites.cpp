// Sprite bank loading and multi-module sprite drawing, headless.
#include "formats/SdfWriter.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/MyBitmap.h"
#include "render/XRenderDESC.h"
#include "support/TestSupport.h"

#include "platform/FileUtils.h"
#include "platform/GLProgramCache.h"
#include "platform/Texture.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A unit-like sprite: 4 motions of 6 frames, each frame of `modules` modules cut from a 64 x 64 sheet.
formats::SdfFile UnitSprite(int modules) {
    // All 24 frames get the same modules, so the drawing cost does not depend on which motion or
    // frame is picked; six modules a frame make 144 in the file.
    formats::SdfFile file;
    for (int m = 0; m < 4; ++m) {
        formats::SdfMotion motion;
        for (int f = 0; f < 6; ++f) {
            formats::SdfFrame frame;
            frame.boxes[0] = {-20, -60, 20, 0};
            for (int i = 0; i < modules; ++i) {
                formats::SdfModule mod;
                // Each cut is 8 x 16. The remainders keep its far corner within 56 x 48, inside
                // the sheet, for any module count: i = 7 starts at (0, 16).
                mod.srcX1 = (i * 8) % 56, mod.srcY1 = (i * 16) % 48;
                mod.srcX2 = mod.srcX1 + 8, mod.srcY2 = mod.srcY1 + 16;
                mod.dstX = -16 + i * 4, mod.dstY = -48 + i * 6;
                // Rotation cycles through 0, 15 and 30, and the code alternates between 2010 and
                // 0, so neighbouring modules never share either value.
                mod.rotate = (i % 3) * 15;
                mod.code = i % 2 ? 0 : 2010;
                frame.modules.push_back(mod);
            }
            motion.frames.push_back(frame);
        }
        file.motions.push_back(motion);
    }
    return file;
}

void BM_LoadBank800(benchmark::State& state) {
    testing_support::TempDir dir;
    const auto bytes = formats::WriteSdf(UnitSprite(6));
    // The files are written before the loop, so only reading them back is timed.
    for (int i = 0; i < 800; ++i)
        dir.Write("spr" + std::to_string(i) + ".sdf", bytes);
    plat::files::SetSearchPaths({dir.Path()});
    _MyBitmap shared; // a bitmap handed in, so the bench measures the sprite files and the bank
    for (auto _ : state) {
        // A new bank for each iteration makes every load start from nothing. Its destructor runs
        // inside the loop, so the time includes freeing the 800 sprites.
        CXSprite bank;
        for (int i = 0; i < 800; ++i)
            bank.Load("spr" + std::to_string(i), i, &shared, "", 0, 0);
        bank.MakeAppendSdf(800);
        benchmark::DoNotOptimize(bank.GetAppendSDF(799));
    }
    // Counts sprites rather than banks: 10 iterations report 8,000 items.
    state.SetItemsProcessed(state.iterations() * 800);
    // The search path names this run's temporary folder, so it is cleared before another benchmark
    // looks for files.
    plat::files::Reset();
}
BENCHMARK(BM_LoadBank800)->Unit(benchmark::kMillisecond);

void BM_Draw500Sprites(benchmark::State& state) {
    testing_support::HeadlessGL gl;
    if (!gl.Ok()) {
        state.SkipWithError("no headless GL");
        return;
    }
    // Every byte is 200, alpha included, so the sheet is uniform and slightly translucent.
    std::vector<unsigned char> rgba(64 * 64 * 4, 200);
    plat::Texture* texture = plat::Texture::CreateWithRGBA(rgba.data(), 64, 64, true);
    texture->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
    _MyBitmap bitmap;
    bitmap.pTexture = texture;
    CXSprite bank;
    testing_support::TempDir dir;
    dir.Write("unit.sdf", formats::WriteSdf(UnitSprite(static_cast<int>(state.range(0)))));
    plat::files::SetSearchPaths({dir.Path()});
    bank.Load("unit", 0, &bitmap, "", 0, 0);
    bank.MakeAppendSdf(1);
    // The sprite comes from the bank, which therefore has to stay alive through the drawing loop.
    VXSPRITE* sprite = bank.GetAppendSDF(0);
    XRenderDESC desc;
    int tick = 0;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        for (int i = 0; i < 500; ++i) {
            // Neighbouring sprites differ in motion, frame and flip, and the tick moves all of
            // them one frame on: tick 2 with i = 5 draws motion 1, frame 1, flipped.
            desc.iCurMotion = i % 4;
            desc.iCurFrame = (tick + i) % 6;
            desc.bFlip = i & 1;
            // The position depends on i alone, so each frame covers the same places: x from 40 to
            // 1099 and y from 100 to 619.
            CXRender2D::DrawSpriteSDF(sprite, {float(40 + (i * 37) % 1060), float(100 + (i * 53) % 520), 0}, {},
                                      {1, 1, 1}, &desc);
        }
        glFinish();
        ++tick;
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // With the registered argument of 6 this is 3,000 modules a frame.
    state.counters["modules_per_frame"] = double(500 * state.range(0));
    texture->Release();
    // The cached programs belong to this context, so they are dropped before gl goes out of scope.
    plat::GLProgramCache::Get().Reset();
    plat::files::Reset();
}
BENCHMARK(BM_Draw500Sprites)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
