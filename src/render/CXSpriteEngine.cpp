// Record copies out of a sprite file's bytes.
#include "render/CXSpriteEngine.h"

#include <cstring>

namespace {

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
