/*
 * Draws flat shapes and single textured quads straight from arrays in memory. Points are turned
 * into small rectangles, and all flat shapes go through DrawColored, which flushes the sprite
 * batch, counts the covered area and issues the draw. Textured quads are first offered to the
 * sprite batch and drawn at once if it declines them. Point size and line width are shared by all
 * callers and stay until set again.
 */
#include "platform/Primitives.h"

#include "platform/GLProgram.h"
#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/SpriteBatch.h"
#include "platform/Texture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat::draw {

namespace {

float g_pointSize = 1, g_lineWidth = 1;

// The screen area a shape covers goes into the fill counts as the textured quads' does: each triangle of a
// strip or fan as a quad with its last corner twice, a line as the rectangle its width sweeps.
void CountShapeFill(GLenum mode, const Vec2* v, int count) {
    const bool blended = gl::IsBlendOn();
    auto triangle = [&](const Vec2& a, const Vec2& b, const Vec2& c) {
        const float q[8] = {a.x, a.y, b.x, b.y, c.x, c.y, c.x, c.y};
        gl::CountQuadFill(q, blended);
    };
    if (mode == GL_TRIANGLE_STRIP && count == 4) {
        const float q[8] = {v[0].x, v[0].y, v[1].x, v[1].y, v[2].x, v[2].y, v[3].x, v[3].y};
        gl::CountQuadFill(q, blended);
    } else if (mode == GL_TRIANGLE_STRIP) {
        for (int i = 2; i < count; ++i)
            triangle(v[i - 2], v[i - 1], v[i]);
    } else if (mode == GL_TRIANGLE_FAN) {
        for (int i = 2; i < count; ++i)
            triangle(v[0], v[i - 1], v[i]);
    } else if (mode == GL_LINES) {
        for (int i = 0; i + 1 < count; i += 2) {
            const float dx = v[i + 1].x - v[i].x, dy = v[i + 1].y - v[i].y, len = std::hypot(dx, dy);
            // Written as a negation so that a NaN length is skipped along with zero, which could
            // not be divided by.
            if (!(len > 0)) continue;
            // This is the line's normal at half the width: from (0, 0) to (10, 0) at width 2 it is
            // (0, 1), and the corners are (0, 1), (0, -1), (10, 1), (10, -1), in strip order.
            const float nx = -dy / len * g_lineWidth / 2, ny = dx / len * g_lineWidth / 2;
            const float q[8] = {v[i].x + nx,     v[i].y + ny,     v[i].x - nx,     v[i].y - ny,
                                v[i + 1].x + nx, v[i + 1].y + ny, v[i + 1].x - nx, v[i + 1].y - ny};
            gl::CountQuadFill(q, blended);
        }
    }
}

// Every vertex gets the same colour; the colour program needs it per vertex.
void DrawColored(GLenum mode, const Vec2* points, int count, Color4F color) {
    if (!points || count <= 0) return;
    // Quads waiting in a batch must go out first, or they would cover a shape that was drawn after
    // them.
    FlushSpriteBatch();
    GLProgram* program = GLProgramCache::Get().GetProgram(kProgramPositionColor);
    if (!program) return;
    CountShapeFill(mode, points, count);
    program->SetUniformsForBuiltins();
    // Shapes here are small; a long polygon gets a heap array.
    Color4F local[16];
    std::vector<Color4F> heap;
    Color4F* colors = local;
    if (count > 16) {
        heap.assign(size_t(count), color);
        colors = heap.data();
    } else {
        std::fill(local, local + count, color);
    }
    gl::EnableVertexAttribs(gl::kVertexAttribFlagPosition | gl::kVertexAttribFlagColor);
    // GL reads both arrays through these addresses during the draw call, so they must live until
    // then; that is why heap is declared outside the if.
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, points);
    glVertexAttribPointer(kAttribColor, 4, GL_FLOAT, GL_FALSE, 0, colors);
    gl::DrawArrays(mode, 0, count);
}

} // namespace

void SetPointSize(float size) {
    g_pointSize = size > 0 ? size : 1;
}

void DrawPoint(Vec2 point, Color4F color) {
    DrawPoints(&point, 1, color);
}

void DrawPoints(const Vec2* points, int count, Color4F color) {
    // The colour program has no point size; a point is a small square.
    float h = g_pointSize / 2;
    // At size 4 a point at (10, 10) covers (8, 8) to (12, 12). Each point is a draw of its own.
    for (int i = 0; points && i < count; ++i)
        DrawSolidRect({points[i].x - h, points[i].y - h}, {points[i].x + h, points[i].y + h}, color);
}

void SetLineWidth(float width) {
    // Kept here as well because CountShapeFill needs the width; zero, negative and NaN become 1.
    g_lineWidth = width > 0 ? width : 1;
    glLineWidth(g_lineWidth);
}

void DrawLine(Vec2 from, Vec2 to, Color4F color) {
    Vec2 v[2] = {from, to};
    DrawColored(GL_LINES, v, 2, color);
}

void DrawSolidRect(Vec2 origin, Vec2 destination, Color4F color) {
    // The corners go row by row, not round the edge: a strip draws 0, 1, 2 and then 1, 2, 3, which
    // in this order fill the rectangle.
    Vec2 v[4] = {origin, {destination.x, origin.y}, {origin.x, destination.y}, destination};
    DrawColored(GL_TRIANGLE_STRIP, v, 4, color);
}

void DrawSolidPoly(const Vec2* points, int count, Color4F color) {
    if (count < 3) return;
    DrawColored(GL_TRIANGLE_FAN, points, count, color);
}

void DrawTexturedQuad(const Texture* texture, const float positions[8], const float texCoords[8],
                      const unsigned char colors[16]) {
    if (!texture || !texture->GetGLProgram()) return;
    if (AddBatchedPlainQuad(texture, positions, texCoords, colors)) return;
    texture->GetGLProgram()->SetUniformsForBuiltins();
    gl::BindTexture2DN(0, texture->GetName());
    // Without an alpha texture unit 1 is set to 0, so that one from an earlier quad does not stay
    // bound.
    gl::BindTexture2DN(1, texture->GetAlphaTexture() ? texture->GetAlphaTexture()->GetName() : 0);
    gl::EnableVertexAttribs(gl::kVertexAttribFlagPosColorTex);
    gl::CountQuadFill(positions, gl::IsBlendOn());
    // This call is given no texture or program, so the state above has to be set before it; the
    // area is counted above because the function may return here.
    if (AddBatchedQuad(positions, texCoords, colors)) return;
    glVertexAttribPointer(kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, positions);
    glVertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, texCoords);
    glVertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colors);
    gl::DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace plat::draw
