// Gathers textured quads into one draw call while the GL state they are drawn with stays the same.
// The state helpers of GLState.h, primitives, labels, texture changes and read-backs flush what is
// gathered before they change anything, so drawing order and pixels are those of one call a quad.
#pragma once

namespace plat {
class Texture;
}

namespace plat::draw {

// Opens (or nests) a batch: until the matching EndSpriteBatch, DrawTexturedQuad gathers its quads.
// Nothing is gathered while batching is switched off.
void BeginSpriteBatch();
// Closes one level; the last level draws what is gathered.
void EndSpriteBatch();
bool IsSpriteBatchOpen();
// Draws what is gathered in one call; nothing when nothing is.
void FlushSpriteBatch();
// Drops what is gathered without drawing it (the context it belongs to is gone).
void DiscardSpriteBatch();
// On by default; off makes every quad its own draw call again.
void SetSpriteBatchEnabled(bool on);
bool IsSpriteBatchEnabled();

// Adds one quad (the 4-vertex strip of DrawTexturedQuad) drawn with the current GL state; false when no
// batch is open, so the caller draws it itself.
bool AddBatchedQuad(const float positions[8], const float texCoords[8], const unsigned char colors[16]);

// Quads of plain textures (texture times vertex colour, no alpha texture) gather across texture and
// blend changes. When drawn, a quad moves back to an earlier quad of its texture and blend only past
// quads it does not overlap, so every pixel still gets its fragments in the order they were drawn, and
// each texture and blend of the run takes one call. True when the quad was gathered so; false when the
// caller draws it with its own state (a pending run of such quads is drawn first, so the state the
// caller sets is the real one).
bool AddBatchedPlainQuad(const Texture* texture, const float positions[8], const float texCoords[8],
                         const unsigned char colors[16]);
// True while such a run is gathered with a known blend: a blend change then goes into the run (its next
// quads are drawn with it) instead of drawing the run first.
bool HoldsBlendChanges();

class SpriteBatchScope {
public:
    SpriteBatchScope() { BeginSpriteBatch(); }
    ~SpriteBatchScope() { EndSpriteBatch(); }
    SpriteBatchScope(const SpriteBatchScope&) = delete;
    SpriteBatchScope& operator=(const SpriteBatchScope&) = delete;
};

} // namespace plat::draw
