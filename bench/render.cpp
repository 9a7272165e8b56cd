// Frames per second of the immediate drawing path, headless: 2,000 single textured quads from one
// texture per frame, and 200 label draws per frame. The baseline for later batching work.
#include "support/TestSupport.h"

#include "platform/FileUtils.h"
#include "platform/FontCache.h"
#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/Label.h"
#include "platform/Primitives.h"
#include "platform/Texture.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One quad as four corners in the order (x, y), (x + w, y), (x, y + h), (x + w, y + h). Each
// corner has two position floats, two texture floats and four colour bytes, so the arrays go to
// DrawTexturedQuad as they are.
struct Quad {
    float positions[8];
    float texCoords[8];
    unsigned char colors[16];
};

std::vector<Quad> MakeQuads(int count) {
    // The fixed seed gives every run of the same build the same quads, so their frame rates can be
    // compared.
    srand(1);
    std::vector<Quad> quads(static_cast<size_t>(count));
    for (Quad& q : quads) {
        // Corners start at x 0 to 1099 and y 0 to 599, and sides are 32 to 63 long. Each
        // declarator is finished before the next, so the order of the rand() calls is fixed.
        float x = float(rand() % 1100), y = float(rand() % 600), w = 32 + float(rand() % 32),
              h = 32 + float(rand() % 32);
        const float p[8] = {x, y, x + w, y, x, y + h, x + w, y + h};
        // The second texture coordinate runs against y: corner (x, y) takes (0, 1) and corner (x +
        // w, y + h) takes (1, 0).
        const float t[8] = {0, 1, 1, 1, 0, 0, 1, 0};
        for (int i = 0; i < 8; ++i)
            q.positions[i] = p[i], q.texCoords[i] = t[i];
        for (int i = 0; i < 16; ++i)
            q.colors[i] = 255;
    }
    return quads;
}

// SkipWithError only marks the run and does not leave the benchmark, so a caller must return on
// false. The state cache is dropped because a new context starts from GL's defaults, not from what
// an earlier one was set to.
bool ContextReady(benchmark::State& state, const testing_support::HeadlessGL& gl) {
    if (!gl.Ok()) state.SkipWithError("no headless GL");
    plat::gl::InvalidateStateCache();
    return gl.Ok();
}

void ReportFps(benchmark::State& state) {
    // kIsRate divides the count by the measured time: 300 iterations in 2 seconds report 150. Call
    // it after the loop, when the iteration count is final.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Every run has its own context: nothing cached may outlive it.
void DropContextCaches() {
    plat::FontCache::Get().Reset();
    plat::GLProgramCache::Get().Reset();
    plat::gl::InvalidateStateCache();
}

void BM_TexturedQuads2000(benchmark::State& state) {
    testing_support::HeadlessGL gl;
    if (!ContextReady(state, gl)) return;
    std::vector<unsigned char> rgba(64 * 64 * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = (unsigned char)(i * 7);
    plat::Texture* texture = plat::Texture::CreateWithRGBA(rgba.data(), 64, 64, true);
    texture->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
    std::vector<Quad> quads = MakeQuads(2000);
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        // This is the blend for colours already multiplied by their alpha.
        plat::gl::BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (const Quad& q : quads)
            plat::draw::DrawTexturedQuad(texture, q.positions, q.texCoords, q.colors);
        // GL may queue draws and return at once; waiting here puts their execution inside the
        // iteration's time.
        glFinish();
    }
    ReportFps(state);
    texture->Release();
    // gl was declared first and so is destroyed last: the texture and the caches are let go while
    // the context still exists.
    DropContextCaches();
}
BENCHMARK(BM_TexturedQuads2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// As the game draws text: one label per font, set up afresh for every string.
void BM_Labels200(benchmark::State& state) {
    testing_support::HeadlessGL gl;
    if (!ContextReady(state, gl)) return;
    plat::files::SetSearchPaths({testing_support::PackageDir()});
    plat::Label* label = plat::Label::CreateWithTTF("", "fonts/NotoSans-Regular.ttf", 22);
    if (!label) {
        state.SkipWithError("no font");
        return;
    }
    const bool outlined = state.range(0) != 0;
    std::vector<std::string> texts;
    // The strings are built before the loop so that only label work is timed; i = 1 gives "Stage 2
    // - Gold 37".
    for (int i = 0; i < 200; ++i)
        texts.push_back("Stage " + std::to_string(i + 1) + " - Gold " + std::to_string(i * 37));
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        for (int i = 0; i < 200; ++i) {
            // Even draws use 24.2 and odd ones 22, so the size changes at every draw, also from
            // the last label of a frame to the first of the next.
            label->SetFontSize(i % 2 ? 22.f : 24.2f);
            // Eight columns, 135 apart, and 25 rows, 24 apart: i = 199 lands in column 7, row 24,
            // at (985, 596).
            label->SetPosition({float(40 + (i % 8) * 135), float(20 + (i / 8) * 24)});
            label->SetAnchorPoint({0, 0.5f});
            label->SetTextColor({255, 255, 255, 255});
            if (outlined)
                label->EnableOutline({0, 0, 0, 255}, 2);
            else
                label->DisableOutline();
            label->SetString(texts[size_t(i)]);
            label->Draw();
        }
        glFinish();
    }
    ReportFps(state);
    label->Release();
    DropContextCaches();
}
BENCHMARK(BM_Labels200)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
