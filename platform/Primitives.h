// Untextured primitives and the raw textured quad, in design units with y up.
// They draw with the current blend factors (set them with plat::gl::BlendFunc) and the current projection.
#pragma once

#include "platform/Types.h"

namespace plat {
class Texture;
}

namespace plat::draw {

void SetPointSize(float size);
void DrawPoint(Vec2 point, Color4F color);
void DrawPoints(const Vec2* points, int count, Color4F color);
void SetLineWidth(float width);
void DrawLine(Vec2 from, Vec2 to, Color4F color);
// The rectangle with corners origin and destination (any two opposite corners).
void DrawSolidRect(Vec2 origin, Vec2 destination, Color4F color);
// A convex polygon (a fan from the first point); fewer than 3 points draw nothing.
void DrawSolidPoly(const Vec2* points, int count, Color4F color);

// One quad as a 4-vertex triangle strip with the texture's own program: positions (8 floats),
// texture coordinates 0..1 (8 floats) and colours (16 bytes, normalised), the texture on unit 0 and
// its alpha texture on unit 1. Nothing is drawn when the texture or its program is null. While a sprite
// batch is open (SpriteBatch.h) the quad joins the batch's one draw call instead.
void DrawTexturedQuad(const Texture* texture, const float positions[8], const float texCoords[8],
                      const unsigned char colors[16]);

} // namespace plat::draw
