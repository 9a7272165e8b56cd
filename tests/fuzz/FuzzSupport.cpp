/*
 * Gives the fuzz targets a scratch directory for input files and helpers that read parsed sprites
 * and pictures through to the end. A broken expectation calls abort, which a fuzzer reports as a
 * crash. What the readers collect goes through Keep, so that the compiler cannot drop the reads.
 */
#include "FuzzSupport.h"

#include "platform/Image.h"
#include "render/VXSPRITE.h"
#include "support/TestSupport.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

const std::string& ScratchDir() {
    // Created on the first call and kept until the program exits, so all scratch files share one
    // directory.
    static testing_support::TempDir dir;
    return dir.Path();
}

void WriteScratchFile(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchDir() + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    // A target that cannot write its input tests nothing: stop loudly rather than pass.
    if (!f || (size && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", path.c_str());
        std::abort();
    }
}

void RemoveScratchFile(const std::string& name) {
    std::remove((ScratchDir() + "/" + name).c_str());
}

// A store to a volatile must really happen, so the sum behind it has to be computed.
volatile int64_t g_kept;

void Keep(int64_t value) {
    g_kept = value;
}

void ReadWholeSprite(const VXSPRITE& sprite) {
    int64_t sum = 0;
    for (int i = 0; i < sprite.nSprCount; ++i) {
        const VXSPRITEMOTION& motion = sprite.pMotion[i];
        for (int f = 0; f < motion.nFrameCount; ++f) {
            const VXSPRITEFRAME& frame = motion.pFrame[f];
            // Widening the first operand makes the addition 64-bit, so extreme values from the
            // input cannot overflow an int.
            sum += int64_t(frame.iPivotX) + frame.rcBoxBottom[7];
            for (int m = 0; m < frame.nModuleCount; ++m)
                sum += int64_t(frame.pModule[m].iSrcX1) + frame.pModule[m].iPivotY;
        }
    }
    Keep(sum);
}

void DecodePicture(const uint8_t* data, size_t size) {
    plat::Image image;
    if (!image.InitWithData(data, size, "fuzz")) {
        // A failed load must leave the image empty, without format or data.
        if (image.GetFormat() != plat::Image::Format::None || !image.GetData().empty()) std::abort();
        return;
    }
    const size_t w = size_t(image.GetWidth()), h = size_t(image.GetHeight());
    if (image.GetFormat() == plat::Image::Format::RGBA8888) {
        if (image.GetData().size() != w * h * 4) std::abort();
        return;
    }
    // Compressed data takes 8 bytes per block of 4 x 4 pixels: an 8 x 8 picture has 4 blocks, 32
    // bytes, and decodes to 192 bytes of RGB.
    if (w % 4 || h % 4 || image.GetData().size() != (w / 4) * (h / 4) * 8) std::abort();
    const std::vector<unsigned char> rgb = image.DecodeToRGB();
    if (rgb.size() != w * h * 3) std::abort();
}

} // namespace fuzz
