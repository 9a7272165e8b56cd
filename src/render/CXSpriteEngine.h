// Record copies out of a sprite file's bytes, and the vertex arrays of one textured quad.
#pragma once

#include "render/SprFile.h"

class CXSpriteEngine {
public:
    // Each copies one record from data + cursor and advances the cursor by the record's size.
    // The caller has checked that the bytes are there.
    static void Load(const unsigned char* data, int& cursor, _tagSprFileHeader& record);
    static void Load(const unsigned char* data, int& cursor, _tagSprColorKey& record);
    static void Load(const unsigned char* data, int& cursor, _tagSprInfoHeader& record);
    static void Load(const unsigned char* data, int& cursor, _tagSprFrame& record);
};
