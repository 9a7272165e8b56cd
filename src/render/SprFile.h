// The packed little-endian records of a sprite file, exactly as they lie on disk.
#pragma once

#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "sprite files are read by copying little-endian bytes");

#pragma pack(push, 1)

struct _tagSprFileHeader {
    uint8_t nReserved;
    int32_t nSprCount; // motions
    int32_t nWidth;    // image size; not used by the reader
    int32_t nHeight;
    int32_t nAlign; // percent applied to every position and size of the file
};

struct _tagSprColorKey {
    uint16_t nKey;
    uint8_t nKeyEx;
};

struct _tagSprInfoHeader {
    int32_t nReserved[4];
    int32_t nFrameCount; // first header of a motion block
    int32_t nDelay;      // trailer header: the motion's delay in percent
};

// One record type serves both frames and modules; the indexes below name the values in use.
struct _tagSprFrame {
    int32_t nValue[51];
};

#pragma pack(pop)

static_assert(sizeof(_tagSprFileHeader) == 17);
static_assert(sizeof(_tagSprColorKey) == 3);
static_assert(sizeof(_tagSprInfoHeader) == 24);
static_assert(sizeof(_tagSprFrame) == 204);

// Value indexes of a _tagSprFrame read as a frame record (byte offset / 4).
namespace SprFrameValue {
constexpr int ModuleStart = 6;
constexpr int ModuleEnd = 7;
constexpr int Skew = 8;
constexpr int Mirror = 9;
constexpr int Rotate = 10;
constexpr int PivotX = 12;
constexpr int PivotY = 14;
constexpr int Scale = 16;
constexpr int Extra = 18;
constexpr int BoxLeft = 19; // 8 values each
constexpr int BoxTop = 27;
constexpr int BoxRight = 35;
constexpr int BoxBottom = 43;
constexpr int BoxCount = 8;
constexpr int TiltBox = 6;  // box 6 left / right carry the frame's x / y tilt
constexpr int DelayBox = 7; // box 7 left carries the frame delay percent
} // namespace SprFrameValue

// Value indexes of a _tagSprFrame read as a module record.
namespace SprModuleValue {
constexpr int SrcX1 = 0;
constexpr int SrcY1 = 1;
constexpr int SrcX2 = 2;
constexpr int SrcY2 = 3;
constexpr int DstX = 4;
constexpr int DstY = 5;
constexpr int Rotate = 6;
constexpr int Skew = 7;
constexpr int FlipV = 8;
constexpr int FlipH = 9;
constexpr int Code = 10;
constexpr int ScaleW = 15;
constexpr int ScaleH = 16;
constexpr int PivotX = 17;
constexpr int PivotY = 18;
constexpr int TiltX = 25;
constexpr int TiltY = 41;
} // namespace SprModuleValue
