// Writes sprite files (".sdf", or ".sdf.ccz" compressed) from a plain description, for fixtures and the demo package.
#pragma once

#include <string>
#include <vector>

namespace formats {

struct SdfModule {
    int srcX1 = 0, srcY1 = 0, srcX2 = 0, srcY2 = 0;
    int dstX = 0, dstY = 0;
    int rotate = 0;
    int skew = 0;
    int flipV = 0, flipH = 0;
    int code = 0;
    int scaleW = 0, scaleH = 0;
    int pivotX = 0, pivotY = 0;
    int tiltX = 0, tiltY = 0;
};

struct SdfBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct SdfFrame {
    int skew = 0;
    int mirror = 0;
    int rotate = 0;
    int pivotX = 0, pivotY = 0;
    int scale = 0;
    int extra = 0;
    SdfBox boxes[8];
    // When not 0 these overwrite box 6 left/right (the frame tilts) and box 7 left (the delay percent).
    int tiltX = 0, tiltY = 0;
    int delayPercent = 0;
    std::vector<SdfModule> modules;
};

struct SdfMotion {
    int delayPercent = 100; // the trailer's delay; 100 = one frame per tick
    std::vector<SdfFrame> frames;
};

struct SdfFile {
    int width = 0, height = 0;
    int align = 100;
    std::vector<SdfMotion> motions;
};

// The file's bytes: header, colour key, motion blocks (module indexes numbered across the file), trailer.
std::vector<unsigned char> WriteSdf(const SdfFile& file);
// zlib-compressed form of WriteSdf, as ".sdf.ccz" holds it.
std::vector<unsigned char> WriteSdfCompressed(const SdfFile& file);
// Writes path (the caller adds ".sdf" or ".sdf.ccz"); false when the file cannot be written.
bool SaveSdf(const std::string& path, const SdfFile& file, bool compressed);

// A sprite of one motion with one frame of one module covering (0, 0, w, h) of its texture, box 0 the same.
SdfFile SingleModuleSdf(int w, int h);

} // namespace formats
