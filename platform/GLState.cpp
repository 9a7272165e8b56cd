// Remembered GL state; every helper compares before it calls GL.
#include "platform/GLState.h"

#include "platform/Director.h"
#include "platform/Log.h"
#include "platform/SpriteBatch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace plat::gl {

namespace {

constexpr int kUnits = 2;
constexpr GLuint kUnknown = ~0u;

struct State {
    GLenum blendSrc = GL_NONE, blendDst = GL_NONE;
    int blendOn = -1; // -1 unknown
    // The factors BlendFunc was given last. They differ from GL's only while a sprite batch holds the
    // change for the quads it gathers (it sets GL's per call and these again when it draws).
    GLenum wantSrc = GL_NONE, wantDst = GL_NONE;
    bool wantKnown = false;
    GLuint bound[kUnits] = {kUnknown, kUnknown};
    int activeUnit = -1;
    GLuint program = kUnknown;
    unsigned attribs = 0;
    bool attribsKnown = false;
    bool customProjection = false;
    float orthoWidth = 0, orthoHeight = 0; // design size the default projection was made for
    float projection[16] = {};
    unsigned projectionVersion = 1;
    StateCallCounts counts;
};

// Plain data with constant initialisation: still valid while other statics are destroyed.
State g_state;

State& S() {
    return g_state;
}

// Quads gathered so far were meant for the state about to change.
void Flush() {
    draw::FlushSpriteBatch();
}

void ActiveUnit(int unit) {
    State& s = S();
    if (s.activeUnit == unit) return;
    Flush();
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    s.activeUnit = unit;
    ++s.counts.activeTexture;
}

} // namespace

void BlendFunc(GLenum src, GLenum dst) {
    State& s = S();
    if (s.wantKnown && s.wantSrc == src && s.wantDst == dst) return;
    const bool held = s.wantKnown && draw::HoldsBlendChanges();
    s.wantSrc = src, s.wantDst = dst, s.wantKnown = true;
    if (held) return;
    ApplyBlendFunc(src, dst);
}

bool GetBlendFunc(GLenum& src, GLenum& dst) {
    const State& s = S();
    src = s.wantSrc, dst = s.wantDst;
    return s.wantKnown;
}

void ApplyBlendFunc(GLenum src, GLenum dst) {
    State& s = S();
    bool on = !(src == GL_ONE && dst == GL_ZERO);
    if (s.blendOn != int(on) || (on && (s.blendSrc != src || s.blendDst != dst))) Flush();
    if (s.blendOn != int(on)) {
        if (on)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        s.blendOn = on;
    }
    if (!on || (s.blendSrc == src && s.blendDst == dst)) return;
    glBlendFunc(src, dst);
    s.blendSrc = src;
    s.blendDst = dst;
    ++s.counts.blendFunc;
}

void BlendResetToDefault() {
    BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void BindTexture2D(GLuint texture) {
    // Callers follow with raw calls on the active unit: it must be unit 0 even when the bind is skipped.
    ActiveUnit(0);
    BindTexture2DN(0, texture);
}

void BindTexture2DN(int unit, GLuint texture) {
    if (unit < 0 || unit >= kUnits) {
        LogWarning("GLState: texture unit %d is not supported", unit);
        return;
    }
    State& s = S();
    if (s.bound[unit] == texture) return;
    Flush();
    ActiveUnit(unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    s.bound[unit] = texture;
    ++s.counts.bindTexture;
}

void DeleteTexture(GLuint texture) {
    if (texture == 0) return;
    Flush();
    State& s = S();
    for (GLuint& b : s.bound)
        if (b == texture) b = kUnknown;
    glDeleteTextures(1, &texture);
}

void UseProgram(GLuint program) {
    State& s = S();
    if (s.program == program) return;
    Flush();
    glUseProgram(program);
    s.program = program;
    ++s.counts.useProgram;
}

void DeleteProgram(GLuint program) {
    if (program == 0) return;
    Flush();
    State& s = S();
    if (s.program == program) s.program = kUnknown;
    glDeleteProgram(program);
}

void EnableVertexAttribs(unsigned flags) {
    State& s = S();
    flags &= kVertexAttribFlagPosColorTex;
    for (GLuint i = 0; i < 3; ++i) {
        unsigned bit = 1u << i;
        bool want = (flags & bit) != 0;
        bool have = (s.attribs & bit) != 0;
        if (s.attribsKnown && want == have) continue;
        Flush();
        if (want)
            glEnableVertexAttribArray(i);
        else
            glDisableVertexAttribArray(i);
        ++s.counts.vertexAttribArray;
    }
    s.attribs = flags;
    s.attribsKnown = true;
}

void EnableScissor(int left, int bottom, int width, int height) {
    Flush();
    glScissor(left, bottom, std::max(width, 0), std::max(height, 0));
    glEnable(GL_SCISSOR_TEST);
}

void DisableScissor() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

void InvalidateStateCache() {
    // What was gathered belonged to the state now forgotten (or to a context that is gone).
    draw::DiscardSpriteBatch();
    State& s = S();
    s.blendSrc = s.blendDst = GL_NONE;
    s.blendOn = -1;
    s.wantSrc = s.wantDst = GL_NONE;
    s.wantKnown = false;
    for (GLuint& b : s.bound)
        b = kUnknown;
    s.activeUnit = -1;
    s.program = kUnknown;
    s.attribs = 0;
    s.attribsKnown = false;
    ++s.projectionVersion; // programs of a new context hold no projection yet
}

void SetProjection(const float matrix[16]) {
    Flush();
    State& s = S();
    std::memcpy(s.projection, matrix, sizeof s.projection);
    s.customProjection = true;
    ++s.projectionVersion;
}

void ResetProjection() {
    Flush();
    State& s = S();
    s.customProjection = false;
    s.orthoWidth = s.orthoHeight = 0;
    ++s.projectionVersion;
}

const float* GetProjection() {
    State& s = S();
    if (!s.customProjection) {
        Size design = Director::Get().GetDesignSize();
        if (design.width != s.orthoWidth || design.height != s.orthoHeight) {
            Flush();
            MakeOrthographic(design.width, design.height, s.projection);
            s.orthoWidth = design.width;
            s.orthoHeight = design.height;
            ++s.projectionVersion;
        }
    }
    return s.projection;
}

unsigned GetProjectionVersion() {
    GetProjection();
    return S().projectionVersion;
}

void MakeOrthographic(float width, float height, float out[16]) {
    const float nearZ = -1024, farZ = 1024;
    std::memset(out, 0, sizeof(float) * 16);
    out[0] = 2 / width;
    out[5] = 2 / height;
    out[10] = -2 / (farZ - nearZ);
    out[12] = -1;
    out[13] = -1;
    out[14] = -(farZ + nearZ) / (farZ - nearZ);
    out[15] = 1;
}

void DrawArrays(GLenum mode, GLint first, GLsizei count) {
    const auto t0 = std::chrono::steady_clock::now();
    glDrawArrays(mode, first, count);
    StateCallCounts& c = S().counts;
    c.drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++c.drawCalls;
}

void CountQuadFill(const float p[8], bool blended) {
    // positions are in design units, as the default projection takes them
    auto triangle = [&](int a, int b, int c) {
        return std::fabs((p[2 * b] - p[2 * a]) * (p[2 * c + 1] - p[2 * a + 1]) -
                         (p[2 * c] - p[2 * a]) * (p[2 * b + 1] - p[2 * a + 1])) *
               0.5;
    };
    double area = triangle(0, 1, 2) + triangle(1, 2, 3);
    if (!std::isfinite(area) || area <= 0) return;
    // Only what lands on the screen is filled: the quad's share of its box that the design area keeps
    // (exact for the upright quads most sprites are).
    const State& st = S();
    if (st.orthoWidth > 0 && st.orthoHeight > 0) {
        double x0 = p[0], x1 = p[0], y0 = p[1], y1 = p[1];
        for (int i = 1; i < 4; ++i) {
            x0 = std::min<double>(x0, p[2 * i]), x1 = std::max<double>(x1, p[2 * i]);
            y0 = std::min<double>(y0, p[2 * i + 1]), y1 = std::max<double>(y1, p[2 * i + 1]);
        }
        const double box = (x1 - x0) * (y1 - y0);
        const double kept = std::max(0.0, std::min<double>(x1, st.orthoWidth) - std::max(x0, 0.0)) *
                            std::max(0.0, std::min<double>(y1, st.orthoHeight) - std::max(y0, 0.0));
        if (box > 0) area *= kept / box;
    }
    S().counts.quadFill += area;
    if (blended) S().counts.blendedQuadFill += area;
}

bool IsBlendOn() {
    const State& s = S();
    return !s.wantKnown || !(s.wantSrc == GL_ONE && s.wantDst == GL_ZERO);
}

const StateCallCounts& GetStateCallCounts() {
    return S().counts;
}
void ResetStateCallCounts() {
    S().counts = {};
}

} // namespace plat::gl
