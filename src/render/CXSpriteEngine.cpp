// Record copies out of a sprite file's bytes.
#include "render/CXSpriteEngine.h"

#include <algorithm>
#include <cstring>

namespace {

// Moves a record as raw bytes, so T must be trivially copyable and laid out in memory as it is in
// the file. memcpy lets a record start at an unaligned offset. Successive Load calls sharing one
// cursor read adjacent records.
template <class T> void Copy(const unsigned char* data, int& cursor, T& record) {
    std::memcpy(&record, data + cursor, sizeof(T));
    cursor += static_cast<int>(sizeof(T));
}

} // namespace

void CXSpriteEngine::Load(const unsigned char* data, int& cursor, _tagSprFileHeader& record) {
    Copy(data, cursor, record);
}
void CXSpriteEngine::Load(const unsigned char* data, int& cursor, _tagSprColorKey& record) {
    Copy(data, cursor, record);
}
void CXSpriteEngine::Load(const unsigned char* data, int& cursor, _tagSprInfoHeader& record) {
    Copy(data, cursor, record);
}
void CXSpriteEngine::Load(const unsigned char* data, int& cursor, _tagSprFrame& record) {
    Copy(data, cursor, record);
}

void CXSpriteEngine::DrawTexture(float width, float height, float du, float dv, tpoint* quad, float* uv,
                                 float* positions, unsigned char* colours, PVRTVec4 colour) {
    // The quad is changed in place, so a second call with the same quad widens it again.
    tvertex* v = quad->v;
    v[0].u -= du;
    v[1].u -= du;
    v[2].u += du;
    v[3].u += du;
    v[0].v -= dv;
    v[3].v -= dv;
    v[1].v += dv;
    v[2].v += dv;
    // Drawn as a triangle strip, this order gives triangles 1-2-0 and 2-0-3, which share the
    // diagonal between corners 2 and 0.
    const int order[4] = {1, 2, 0, 3};
    for (int i = 0; i < 4; ++i) {
        const tvertex& p = v[order[i]];
        uv[2 * i] = p.u / width;
        uv[2 * i + 1] = p.v / height;
        positions[2 * i] = p.x;
        positions[2 * i + 1] = p.y;
    }
    // Components outside 0..1 are clamped: the byte conversion of such a value would be undefined.
    auto byte = [](float c) { return static_cast<unsigned char>(std::clamp(c, 0.0f, 1.0f) * 255); };
    // A component of 0.5 gives 127.5, stored as 127; the four bytes then repeat for each corner.
    const unsigned char rgba[4] = {byte(colour.x), byte(colour.y), byte(colour.z), byte(colour.w)};
    for (int i = 0; i < 16; ++i)
        colours[i] = rgba[i % 4];
}
