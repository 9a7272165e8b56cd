// Record copies out of a sprite file's bytes, and the vertex arrays of one textured quad.
#pragma once

#include "render/PVRTVec.h"
#include "render/SprFile.h"
#include "render/tpoint.h"

class CXSpriteEngine {
public:
    // Each copies one record from data + cursor and advances the cursor by the record's size.
    // The caller has checked that the bytes are there.
    static void Load(const unsigned char* data, int& cursor, _tagSprFileHeader& record);
    static void Load(const unsigned char* data, int& cursor, _tagSprColorKey& record);
    static void Load(const unsigned char* data, int& cursor, _tagSprInfoHeader& record);
    static void Load(const unsigned char* data, int& cursor, _tagSprFrame& record);

    // Widens the quad's texels by (du, dv) and fills the arrays in the order V1, V2, V0, V3:
    // uv 8 floats (texels / picture size), positions 8 floats, colours 16 bytes (trunc(c x 255)).
    static void DrawTexture(float width, float height, float du, float dv, tpoint* quad, float* uv, float* positions,
                            unsigned char* colours, PVRTVec4 colour);
};
