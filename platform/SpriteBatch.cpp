// One triangle strip for many quads: each quad after the first is joined by repeating the previous
// quad's last vertex and its own first, two degenerate triangles that draw nothing. Every quad then
// starts on an even strip position, so its two triangles are rasterised exactly as its own strip was.
// Runs of plain-texture quads are drawn one call a texture and blend: a texture change is what a call
// costs most when sprites of different sheets alternate in depth order, and sprites far apart need no
// order. A blend applies to each fragment on its own, so quads that share no pixel need none either.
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
};

// Quads of one texture and blend drawn in one call, in their order; groups are drawn in the order they
// began.
struct Group {
    GLuint texture = 0;
    GLenum blendSrc = GL_NONE, blendDst = GL_NONE;
    Box box{};
    std::vector<int> quads;
    GLint first = 0;
    GLsizei count = 0;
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

// Forgets what was gathered; the group records keep their storage for the next run.
void ClearGathered(Batch& b) {
    b.vertices.clear();
    b.plain.clear();
    for (int g = 0; g < b.groupCount; ++g)
        b.groups[size_t(g)].quads.clear();
    b.groupCount = 0;
    b.plainProgram = nullptr;
}

void DrawPlainRun(Batch& b) {
    b.vertices.clear();
    for (int g = 0; g < b.groupCount; ++g) {
        Group& group = b.groups[size_t(g)];
        group.first = GLint(b.vertices.size());
        bool joined = false;
        for (int q : group.quads) {
            const Vertex* v = b.plain[size_t(q)].v;
            if (joined) {
                b.vertices.push_back(b.vertices.back());
                b.vertices.push_back(v[0]);
            }
            b.vertices.insert(b.vertices.end(), v, v + 4);
            joined = true;
        }
        group.count = GLsizei(b.vertices.size()) - group.first;
    }
    const Vertex* v = b.vertices.data();
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &v->x);
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &v->u);
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), v->color);
    for (int g = 0; g < b.groupCount; ++g) {
        const Group& group = b.groups[size_t(g)];
        if (b.plainBlendKnown) gl::ApplyBlendFunc(group.blendSrc, group.blendDst);
        gl::BindTexture2DN(0, group.texture);
        glDrawArrays(GL_TRIANGLE_STRIP, group.first, group.count);
        gl::CountDrawCall();
    }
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
    glDrawArrays(GL_TRIANGLE_STRIP, 0, GLsizei(b.vertices.size()));
    gl::CountDrawCall();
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
    gl::CountQuadFill(positions, !b.plainBlendKnown || !(src == GL_ONE && dst == GL_ZERO));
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
    const int g = GroupFor(b, texture->GetName(), src, dst, q.box);
    Group& group = b.groups[size_t(g)];
    group.box = {std::min(group.box.x0, q.box.x0), std::min(group.box.y0, q.box.y0), std::max(group.box.x1, q.box.x1),
                 std::max(group.box.y1, q.box.y1)};
    group.quads.push_back(int(b.plain.size()));
    b.plain.push_back(q);
    return true;
}

} // namespace plat::draw
