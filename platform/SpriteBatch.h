// Gathers textured quads into one draw call while the GL state they are drawn with stays the same.
// The state helpers of GLState.h, primitives, labels, texture changes and read-backs flush what is
// gathered before they change anything, so drawing order and pixels are those of one call a quad.
#pragma once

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

class SpriteBatchScope {
public:
    SpriteBatchScope() { BeginSpriteBatch(); }
    ~SpriteBatchScope() { EndSpriteBatch(); }
    SpriteBatchScope(const SpriteBatchScope&) = delete;
    SpriteBatchScope& operator=(const SpriteBatchScope&) = delete;
};

} // namespace plat::draw
