// One triangle strip for many quads: each quad after the first is joined by repeating the previous
// quad's last vertex and its own first, two degenerate triangles that draw nothing. Every quad then
// starts on an even strip position, so its two triangles are rasterised exactly as its own strip was.
#include "platform/SpriteBatch.h"

#include "platform/GLProgram.h"
#include "platform/GLState.h"

#include <GLES2/gl2.h>

#include <vector>

namespace plat::draw {

namespace {

struct Vertex {
    float x, y, u, v;
    unsigned char color[4];
};

// A bound on one call's vertices keeps the buffer small when a scene never changes state.
constexpr size_t kMaxVertices = 6 * 4096;

struct Batch {
    int depth = 0;
    bool enabled = true;
    bool flushing = false;
    std::vector<Vertex> vertices;
};

Batch& B() {
    static Batch* batch = new Batch; // kept past static destruction: textures may be freed late
    return *batch;
}

void Push(std::vector<Vertex>& out, const float* p, const float* t, const unsigned char* c, int i) {
    out.push_back(
        {p[2 * i], p[2 * i + 1], t[2 * i], t[2 * i + 1], {c[4 * i], c[4 * i + 1], c[4 * i + 2], c[4 * i + 3]}});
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
    if (b.vertices.empty() || b.flushing) return;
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
    B().vertices.clear();
}

void SetSpriteBatchEnabled(bool on) {
    Batch& b = B();
    if (!on) FlushSpriteBatch();
    b.enabled = on;
}

bool IsSpriteBatchEnabled() {
    return B().enabled;
}

bool AddBatchedQuad(const float positions[8], const float texCoords[8], const unsigned char colors[16]) {
    if (!IsSpriteBatchOpen()) return false;
    Batch& b = B();
    if (b.vertices.size() + 6 > kMaxVertices) FlushSpriteBatch();
    if (!b.vertices.empty()) {
        b.vertices.push_back(b.vertices.back());
        Push(b.vertices, positions, texCoords, colors, 0);
    }
    for (int i = 0; i < 4; ++i)
        Push(b.vertices, positions, texCoords, colors, i);
    return true;
}

} // namespace plat::draw
