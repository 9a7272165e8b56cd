// One triangle strip for many quads: each quad after the first is joined by repeating the previous
// quad's last vertex and its own first, two degenerate triangles that draw nothing. Every quad then
// starts on an even strip position, so its two triangles are rasterised exactly as its own strip was.
// Runs of plain-texture quads are drawn one call a texture and blend: a texture change is what a call
// costs most when sprites of different sheets alternate in depth order, and sprites far apart need no
// order. A blend applies to each fragment on its own, so quads that share no pixel need none either.
// A large quad whose texture has wholly clear margins, under a blend that keeps the destination for a
// clear source, is drawn on its own with the scissor round what it can change: the rasteriser then
// skips the margins, and the pixels it draws are those of the whole quad.
#include "platform/SpriteBatch.h"

#include "platform/GLProgram.h"
#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat::draw {

namespace {

struct Vertex {
    float x, y, u, v;
    unsigned char color[4];
};

// A bound on one call's vertices keeps the buffer small when a scene never changes state.
constexpr size_t kMaxVertices = 6 * 4096;
constexpr size_t kMaxPlainQuads = 4096;
// Quads a new one is tested against before it just starts a group of its own (keeps a crowded run linear).
constexpr int kOverlapBudget = 256;
constexpr float kHuge = 3e38f;

struct Box {
    float x0, y0, x1, y1;
    // Boxes a unit apart count as touching: no pixel can then be covered by both.
    bool Touches(const Box& o) const { return x0 <= o.x1 + 1 && o.x0 <= x1 + 1 && y0 <= o.y1 + 1 && o.y0 <= y1 + 1; }
};

struct PlainQuad {
    Vertex v[4];
    Box box;
    // Set when the quad is drawn scissored to keep (design units): it changes no pixel outside.
    bool trimmed = false;
    Box keep{};
};

// Quads of one texture and blend drawn in one call, in their order; groups are drawn in the order they
// began.
struct Group {
    GLuint texture = 0;
    GLenum blendSrc = GL_NONE, blendDst = GL_NONE;
    Box box{};
    std::vector<int> quads;
};

struct Batch {
    int depth = 0;
    bool enabled = true;
    bool flushing = false;
    std::vector<Vertex> vertices;
    // A run of plain-texture quads, drawn with plainProgram on the state of its first quad but for the
    // blend, which each quad takes from the moment it was added (when the run's blend is known).
    const GLProgram* plainProgram = nullptr;
    bool plainBlendKnown = false;
    std::vector<PlainQuad> plain;
    std::vector<Group> groups; // the first groupCount are in use; the rest keep their storage
    int groupCount = 0;
    // The calls a run is drawn in: a group's quads up to a trimmed one, the trimmed one, and so on.
    struct Call {
        int group;
        GLint first;
        GLsizei count;
        int trimmed; // the quad drawn scissored, or -1
    };
    std::vector<Call> calls;
};

Batch& B() {
    static Batch* batch = new Batch; // kept past static destruction: textures may be freed late
    return *batch;
}

// Blends whose result is the source alone where the source alpha is 1.
bool OverBlend(GLenum src, GLenum dst) {
    return (src == GL_ONE || src == GL_SRC_ALPHA) && dst == GL_ONE_MINUS_SRC_ALPHA;
}

void Push(std::vector<Vertex>& out, const float* p, const float* t, const unsigned char* c, int i) {
    out.push_back(
        {p[2 * i], p[2 * i + 1], t[2 * i], t[2 * i + 1], {c[4 * i], c[4 * i + 1], c[4 * i + 2], c[4 * i + 3]}});
}

// A margin trim must save at least this area (design units) to be worth a call of its own.
constexpr float kTrimMinSaving = 64 * 64;
// Texels and pixels the kept box reaches past the content: linear filtering reads a texel's
// neighbours, and the rasteriser's interpolation may round a little either way.
constexpr float kTexelMargin = 2;
constexpr int kPixelMargin = 1;

// Blends that leave the destination as it was wherever the source is wholly zero.
bool KeepsDestOnClear(GLenum dst) {
    return dst == GL_ONE || dst == GL_ONE_MINUS_SRC_ALPHA || dst == GL_ONE_MINUS_SRC_COLOR;
}

// For an upright quad whose texture coordinates follow its axes, the design box outside which every
// fragment samples only zero texels: false when the quad is not such a quad. An empty box (x1 < x0 or
// y1 < y0) draws nothing.
bool ContentBoxOf(const Texture& texture, const float p[8], const float t[8], const Box& box, Box& out) {
    const Texture::TexelBox& c = texture.GetContentBox();
    // Along one axis: the span of positions whose coordinate lies in the content's texels (with the
    // margin); coordinates follow positions linearly, as the rasteriser interpolates them.
    auto span = [](float a, float b, float ta, float tb, float size, int c0, int c1, float& lo, float& hi) {
        const float k0 = (float(c0) - kTexelMargin) / size, k1 = (float(c1) + kTexelMargin) / size;
        if (ta == tb) {
            lo = a, hi = ta >= k0 && ta <= k1 ? b : a - 1;
            return;
        }
        float s0 = a + (k0 - ta) / (tb - ta) * (b - a), s1 = a + (k1 - ta) / (tb - ta) * (b - a);
        if (s0 > s1) std::swap(s0, s1);
        lo = std::max(a, s0), hi = std::min(b, s1);
    };
    if (c.x0 >= c.x1 || c.y0 >= c.y1) {
        out = {box.x0, box.y0, box.x0 - 1, box.y0 - 1}; // every texel is zero
        return true;
    }
    // The coordinates at the box's sides: each vertex sits on a corner, and the vertices of one side
    // share its coordinate.
    float u[2] = {}, v[2] = {};
    bool set[2][2] = {}, corner[4] = {};
    for (int i = 0; i < 4; ++i) {
        const float x = p[2 * i], y = p[2 * i + 1];
        const int sx = x == box.x0 ? 0 : x == box.x1 ? 1 : -1, sy = y == box.y0 ? 0 : y == box.y1 ? 1 : -1;
        if (sx < 0 || sy < 0) return false;
        corner[sx + 2 * sy] = true;
        const float tu = t[2 * i], tv = t[2 * i + 1];
        if ((set[0][sx] && u[sx] != tu) || (set[1][sy] && v[sy] != tv)) return false;
        u[sx] = tu, v[sy] = tv;
        set[0][sx] = set[1][sy] = true;
    }
    if (!(corner[0] && corner[1] && corner[2] && corner[3]) || box.x0 == box.x1 || box.y0 == box.y1) return false;
    span(box.x0, box.x1, u[0], u[1], float(texture.GetPixelWidth()), c.x0, c.x1, out.x0, out.x1);
    span(box.y0, box.y1, v[0], v[1], float(texture.GetPixelHeight()), c.y0, c.y1, out.y0, out.y1);
    return true;
}
// Forgets what was gathered; the group records keep their storage for the next run.
void ClearGathered(Batch& b) {
    b.vertices.clear();
    b.plain.clear();
    for (int g = 0; g < b.groupCount; ++g)
        b.groups[size_t(g)].quads.clear();
    b.groupCount = 0;
    b.plainProgram = nullptr;
}

// The scissor box of device pixels round a trimmed quad's kept box, within the viewport and the
// scissor the run is drawn under; false when the projection is not one this can follow (the quad is
// then drawn whole).
struct Scissor {
    bool on = false;
    GLint box[4] = {};
};

bool TrimScissor(const Box& keep, const Scissor& run, const GLint viewport[4], Scissor& out) {
    const float* m = gl::GetProjection();
    // Only an axis-aligned projection without perspective maps a box to a box.
    if (m[1] != 0 || m[4] != 0 || m[3] != 0 || m[7] != 0 || m[11] != 0 || m[15] != 1) return false;
    auto window = [&](double ndc, int axis) { return (ndc + 1) * 0.5 * viewport[2 + axis] + viewport[axis]; };
    double x0 = window(m[0] * double(keep.x0) + m[12], 0), x1 = window(m[0] * double(keep.x1) + m[12], 0);
    double y0 = window(m[5] * double(keep.y0) + m[13], 1), y1 = window(m[5] * double(keep.y1) + m[13], 1);
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return false;
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    double lo[2] = {std::floor(x0) - kPixelMargin, std::floor(y0) - kPixelMargin};
    double hi[2] = {std::ceil(x1) + kPixelMargin, std::ceil(y1) + kPixelMargin};
    for (int a = 0; a < 2; ++a) {
        lo[a] = std::max(lo[a], double(viewport[a])), hi[a] = std::min(hi[a], double(viewport[a] + viewport[2 + a]));
        if (run.on) lo[a] = std::max(lo[a], double(run.box[a])), hi[a] = std::min(hi[a], double(run.box[a] + run.box[2 + a]));
        hi[a] = std::max(hi[a], lo[a]);
    }
    out.on = true;
    out.box[0] = GLint(lo[0]), out.box[1] = GLint(lo[1]);
    out.box[2] = GLint(hi[0] - lo[0]), out.box[3] = GLint(hi[1] - lo[1]);
    return true;
}

void ApplyScissor(const Scissor& want, Scissor& have) {
    if (want.on != have.on) {
        if (want.on)
            glEnable(GL_SCISSOR_TEST);
        else
            glDisable(GL_SCISSOR_TEST);
    }
    if (want.on && !std::equal(want.box, want.box + 4, have.box)) glScissor(want.box[0], want.box[1], want.box[2], want.box[3]);
    have = want;
}

void DrawPlainRun(Batch& b) {
    b.vertices.clear();
    b.calls.clear();
    bool anyTrimmed = false;
    for (int g = 0; g < b.groupCount; ++g) {
        Group& group = b.groups[size_t(g)];
        bool joined = false;
        for (int q : group.quads) {
            const PlainQuad& quad = b.plain[size_t(q)];
            const Vertex* v = quad.v;
            if (quad.trimmed || !joined) {
                b.calls.push_back({g, GLint(b.vertices.size()), 0, quad.trimmed ? q : -1});
            } else {
                b.vertices.push_back(b.vertices.back());
                b.vertices.push_back(v[0]);
            }
            b.vertices.insert(b.vertices.end(), v, v + 4);
            b.calls.back().count = GLsizei(b.vertices.size()) - b.calls.back().first;
            // A trimmed quad is a call of its own; the quads after it start the next.
            joined = !quad.trimmed;
            anyTrimmed = anyTrimmed || quad.trimmed;
        }
    }
    // The scissor and viewport the run is drawn under, read only when a quad is trimmed.
    Scissor run, have;
    GLint viewport[4] = {};
    if (anyTrimmed) {
        run.on = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        if (run.on) glGetIntegerv(GL_SCISSOR_BOX, run.box);
        glGetIntegerv(GL_VIEWPORT, viewport);
        have = run;
    }
    const Vertex* v = b.vertices.data();
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &v->x);
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &v->u);
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), v->color);
    for (const Batch::Call& call : b.calls) {
        const Group& group = b.groups[size_t(call.group)];
        if (b.plainBlendKnown) gl::ApplyBlendFunc(group.blendSrc, group.blendDst);
        gl::BindTexture2DN(0, group.texture);
        if (anyTrimmed) {
            Scissor want = run;
            if (call.trimmed >= 0 && !TrimScissor(b.plain[size_t(call.trimmed)].keep, run, viewport, want)) want = run;
            ApplyScissor(want, have);
        }
        gl::DrawArrays(GL_TRIANGLE_STRIP, call.first, call.count);
    }
    if (anyTrimmed) ApplyScissor(run, have);
    // GL's blend as the last quad's own draw would have left it, for whatever draws next.
    GLenum src, dst;
    if (b.plainBlendKnown && gl::GetBlendFunc(src, dst)) gl::ApplyBlendFunc(src, dst);
    ClearGathered(b);
}

// The group a new quad of this texture and blend joins: the earliest group of both that no later group
// holds a quad it overlaps (it is drawn after its own group's quads and before every later group's);
// otherwise a new group at the end. Earliest, not last: a row of buttons drawn in layers of two blends
// then takes one call a layer instead of two a button. A group of the quad's own key is passed only
// when its box is clear of the quad, so a crowded field costs no more tests than joining the last one.
int GroupFor(Batch& b, GLuint texture, GLenum src, GLenum dst, const Box& box) {
    int g = -1;
    int budget = kOverlapBudget;
    for (int k = b.groupCount - 1; k >= 0; --k) {
        const Group& group = b.groups[size_t(k)];
        bool touches = --budget < 0 || group.box.Touches(box);
        if (group.texture == texture && group.blendSrc == src && group.blendDst == dst) {
            g = k;
            // Joining this group needs no quad test; going past it is only worth it when that is free.
            if (touches) break;
            continue;
        }
        if (touches)
            for (int q : group.quads)
                if ((touches = --budget < 0 || b.plain[size_t(q)].box.Touches(box))) break;
        if (touches) break;
    }
    if (g >= 0) return g;
    if (size_t(b.groupCount) == b.groups.size()) b.groups.emplace_back();
    Group& fresh = b.groups[size_t(b.groupCount)];
    fresh.texture = texture;
    fresh.blendSrc = src, fresh.blendDst = dst;
    fresh.box = box;
    return b.groupCount++;
}

} // namespace

void BeginSpriteBatch() {
    ++B().depth;
}

void EndSpriteBatch() {
    Batch& b = B();
    if (b.depth <= 0) return;
    if (--b.depth == 0) FlushSpriteBatch();
}

bool IsSpriteBatchOpen() {
    const Batch& b = B();
    return b.enabled && b.depth > 0;
}

void FlushSpriteBatch() {
    Batch& b = B();
    if (b.flushing) return;
    if (!b.plain.empty()) {
        b.flushing = true;
        DrawPlainRun(b);
        b.flushing = false;
        return;
    }
    if (b.vertices.empty()) return;
    b.flushing = true;
    const Vertex* v = b.vertices.data();
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &v->x);
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &v->u);
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), v->color);
    gl::DrawArrays(GL_TRIANGLE_STRIP, 0, GLsizei(b.vertices.size()));
    b.vertices.clear();
    b.flushing = false;
}

void DiscardSpriteBatch() {
    Batch& b = B();
    ClearGathered(b);
}

void SetSpriteBatchEnabled(bool on) {
    Batch& b = B();
    if (!on) FlushSpriteBatch();
    b.enabled = on;
}

bool IsSpriteBatchEnabled() {
    return B().enabled;
}

bool HoldsBlendChanges() {
    const Batch& b = B();
    return !b.flushing && !b.plain.empty() && b.plainBlendKnown;
}

bool AddBatchedQuad(const float positions[8], const float texCoords[8], const unsigned char colors[16]) {
    if (!IsSpriteBatchOpen()) return false;
    Batch& b = B();
    if (!b.plain.empty() || b.vertices.size() + 6 > kMaxVertices) FlushSpriteBatch();
    if (!b.vertices.empty()) {
        b.vertices.push_back(b.vertices.back());
        Push(b.vertices, positions, texCoords, colors, 0);
    }
    for (int i = 0; i < 4; ++i)
        Push(b.vertices, positions, texCoords, colors, i);
    return true;
}

bool AddBatchedPlainQuad(const Texture* texture, const float positions[8], const float texCoords[8],
                         const unsigned char colors[16]) {
    Batch& b = B();
    const GLProgram* program = texture ? texture->GetGLProgram() : nullptr;
    const bool plain = IsSpriteBatchOpen() && program && texture->GetName() != 0 && !texture->GetAlphaTexture() &&
                       program->GetName() == kProgramPositionTextureColor;
    if (!plain || (!b.plain.empty() && program != b.plainProgram)) {
        if (!b.plain.empty()) FlushSpriteBatch();
        if (!plain) return false;
    }
    GLenum src = GL_NONE, dst = GL_NONE;
    if (b.plain.empty()) {
        // The state every quad of the run shares, set as a quad of its own sets it (each helper draws
        // what was gathered before under another state).
        program->SetUniformsForBuiltins();
        gl::BindTexture2DN(1, 0);
        gl::EnableVertexAttribs(gl::kVertexAttribFlagPosColorTex);
        FlushSpriteBatch();
        b.plainProgram = program;
        b.plainBlendKnown = gl::GetBlendFunc(src, dst);
    } else if (b.plain.size() >= kMaxPlainQuads) {
        FlushSpriteBatch();
        b.plainProgram = program;
        b.plainBlendKnown = gl::GetBlendFunc(src, dst);
    } else {
        gl::GetBlendFunc(src, dst);
    }
    // Over-blending an opaque texel (texture and vertex alpha both 1) leaves nothing of what is below,
    // so such a quad draws the same pixels unblended, and the rasteriser reads no destination for it.
    if (b.plainBlendKnown && texture->IsOpaque() && OverBlend(src, dst) && colors[3] == 255 && colors[7] == 255 &&
        colors[11] == 255 && colors[15] == 255) {
        src = GL_ONE, dst = GL_ZERO;
    }
    PlainQuad q;
    q.box = {positions[0], positions[1], positions[0], positions[1]};
    bool finite = true;
    for (int i = 0; i < 4; ++i) {
        const float x = positions[2 * i], y = positions[2 * i + 1];
        q.v[i] = {x, y, texCoords[2 * i], texCoords[2 * i + 1],
                  {colors[4 * i], colors[4 * i + 1], colors[4 * i + 2], colors[4 * i + 3]}};
        q.box.x0 = std::min(q.box.x0, x), q.box.x1 = std::max(q.box.x1, x);
        q.box.y0 = std::min(q.box.y0, y), q.box.y1 = std::max(q.box.y1, y);
        finite = finite && std::isfinite(x) && std::isfinite(y);
    }
    // A quad with a corner that is no finite number has no box to test: it counts as covering all.
    if (!finite) q.box = {-kHuge, -kHuge, kHuge, kHuge};
    const Texture::TexelBox& content = texture->GetContentBox();
    const bool margins = content.x0 > 0 || content.y0 > 0 || content.x1 < texture->GetPixelWidth() ||
                         content.y1 < texture->GetPixelHeight();
    Box keep{};
    if (finite && margins && b.plainBlendKnown && KeepsDestOnClear(dst) &&
        ContentBoxOf(*texture, positions, texCoords, q.box, keep)) {
        if (keep.x1 < keep.x0 || keep.y1 < keep.y0) return true; // only zero texels: it changes no pixel
        const float saving = (q.box.x1 - q.box.x0) * (q.box.y1 - q.box.y0) - (keep.x1 - keep.x0) * (keep.y1 - keep.y0);
        if (saving >= kTrimMinSaving) q.trimmed = true, q.keep = keep;
    }
    const bool blended = !b.plainBlendKnown || !(src == GL_ONE && dst == GL_ZERO);
    if (q.trimmed) {
        const float kept[8] = {keep.x0, keep.y0, keep.x1, keep.y0, keep.x0, keep.y1, keep.x1, keep.y1};
        gl::CountQuadFill(kept, blended);
    } else {
        gl::CountQuadFill(positions, blended);
    }
    const int g = GroupFor(b, texture->GetName(), src, dst, q.box);
    Group& group = b.groups[size_t(g)];
    group.box = {std::min(group.box.x0, q.box.x0), std::min(group.box.y0, q.box.y0), std::max(group.box.x1, q.box.x1),
                 std::max(group.box.y1, q.box.y1)};
    group.quads.push_back(int(b.plain.size()));
    b.plain.push_back(q);
    return true;
}

} // namespace plat::draw
