/*
 * Reads the GL frame buffer back into memory and encodes RGBA pixels as PNG through libpng.
 * SaveScreenshot chains the two steps and makes the pixels opaque in between, so ReadFramePixels
 * alone returns alpha as GL gave it. Both steps rely on rows of width * 4 bytes without padding,
 * top row first.
 */
#include "platform/Screenshot.h"

#include "platform/Director.h"
#include "platform/Log.h"
#include "platform/SpriteBatch.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <cstdio>

namespace plat {

std::vector<unsigned char> ReadFramePixels(int& width, int& height) {
    Size frame = Director::Get().GetFrameSize();
    width = int(frame.width);
    height = int(frame.height);
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
    // A frame without area gives an empty vector, which SaveScreenshot reports as failure before a
    // file is opened.
    if (pixels.empty()) return pixels;
    draw::FlushSpriteBatch();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom.
    std::vector<unsigned char> flipped(pixels.size());
    size_t row = size_t(width) * 4;
    // With height 3, output rows 0, 1, 2 come from GL rows 2, 1, 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[size_t(height - 1 - y) * row], row, &flipped[size_t(y) * row]);
    return flipped;
}

bool WritePNG(const std::string& path, const unsigned char* rgba, int width, int height) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        LogWarning("Screenshot: cannot open %s", path.c_str());
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // An error in a png_ call below jumps back here, so this branch also ends a half-done write;
    // png, info and f keep their values because nothing assigns them after setjmp.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        LogWarning("Screenshot: PNG write failed for %s", path.c_str());
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgba + size_t(y) * size_t(width) * 4));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a full disk may show up only here.
    bool ok = std::fclose(f) == 0;
    if (!ok) LogWarning("Screenshot: close failed for %s", path.c_str());
    return ok;
}

bool SaveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    std::vector<unsigned char> pixels = ReadFramePixels(w, h);
    // Screenshots show what a player sees: opaque.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    return !pixels.empty() && WritePNG(path, pixels.data(), w, h);
}

} // namespace plat
