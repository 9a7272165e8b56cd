// GL state helpers: blend factors, texture units, the current program, vertex attributes and the
// projection. Each helper remembers what it set last and skips calls that would change nothing.
// GL thread only. Code that changes these states with raw GL calls must call InvalidateStateCache.
// Every helper that changes a state first draws the quads a sprite batch gathered (SpriteBatch.h).
#pragma once

#include <GLES2/gl2.h>

namespace plat::gl {

// Sets the blend factors; (ONE, ZERO) switches blending off, anything else switches it on.
void BlendFunc(GLenum src, GLenum dst);
// The default of the drawing interface: premultiplied alpha, (ONE, ONE_MINUS_SRC_ALPHA).
void BlendResetToDefault();
// For a sprite batch that draws quads of several blends in one run: the factors BlendFunc was given
// last (false when unknown), and GL's blend set for one call of the run, the factors given kept.
bool GetBlendFunc(GLenum& src, GLenum& dst);
void ApplyBlendFunc(GLenum src, GLenum dst);

// Binds a 2D texture on unit 0.
void BindTexture2D(GLuint texture);
// Binds a 2D texture on unit 0 or 1 (other units are ignored with a log line).
void BindTexture2DN(int unit, GLuint texture);
// Deletes a texture and forgets it where it was bound, so a reused GL name is bound again.
void DeleteTexture(GLuint texture);

void UseProgram(GLuint program);
void DeleteProgram(GLuint program);

// Vertex attribute flags; the attribute locations are fixed for every program.
enum VertexAttribFlag : unsigned {
    kVertexAttribFlagNone = 0,
    kVertexAttribFlagPosition = 1u << 0, // location 0
    kVertexAttribFlagColor = 1u << 1,    // location 1
    kVertexAttribFlagTexCoord = 1u << 2, // location 2
    kVertexAttribFlagPosColorTex = kVertexAttribFlagPosition | kVertexAttribFlagColor | kVertexAttribFlagTexCoord,
};
// Enables exactly the attributes in flags (locations 0..2) and disables the others of the three.
void EnableVertexAttribs(unsigned flags);

// Clips drawing to a box of device pixels (origin bottom left) and enables the scissor test; a
// negative width or height counts as 0, so the box clips everything away.
void EnableScissor(int left, int bottom, int width, int height);
void DisableScissor();

// Forgets every remembered state (after a new context, or raw GL changes); quads a sprite batch
// gathered are dropped, so flush them first where the context lives on.
void InvalidateStateCache();

// The projection that programs load with their built-in uniforms: a column-major 4x4 matrix.
// By default the orthographic projection of the director's design size (y up, origin bottom left).
void SetProjection(const float matrix[16]);
void ResetProjection();
const float* GetProjection();
// Changes whenever the projection (or the context, through InvalidateStateCache) changes, so
// programs load it again only then.
unsigned GetProjectionVersion();
// An orthographic projection of (0, 0)..(width, height), depth -1024..1024, into out.
void MakeOrthographic(float width, float height, float out[16]);

// Numbers of GL calls the helpers actually made (skipped ones are not counted); for tests and benchmarks.
struct StateCallCounts {
    int blendFunc = 0;
    int bindTexture = 0;
    int activeTexture = 0;
    int useProgram = 0;
    int vertexAttribArray = 0;
    int drawCalls = 0; // counted by the platform's drawing code, which draws through DrawArrays
    // Seconds spent inside those draw calls: the GL's own work on them (on the software rasteriser, vertex
    // processing and binning), apart from the caller's work that gathered what they draw.
    double drawSeconds = 0;
    // Area of everything drawn (textured quads, glyphs, solid shapes and lines), in design units squared
    // (a screen is 1136 x 640 of them), and the part of it drawn with blending on (the rasteriser reads
    // the destination there).
    double quadFill = 0, blendedQuadFill = 0;
};
// glDrawArrays, counted and timed.
void DrawArrays(GLenum mode, GLint first, GLsizei count);
// The screen area one quad of the strip order 0-1-2, 1-2-3 covers, counted as drawn blended or not.
void CountQuadFill(const float positions[8], bool blended);
// True when the factors BlendFunc was given last switch blending on (or are unknown).
bool IsBlendOn();
const StateCallCounts& GetStateCallCounts();
void ResetStateCallCounts();

} // namespace plat::gl
