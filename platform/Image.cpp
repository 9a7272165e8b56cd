#include "platform/Image.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

constexpr size_t kPKMHeaderSize = 16;
constexpr int kMaxSide = 8192;

int g_maxSide = kMaxSide;

// Logs and refuses a size no texture could take.
bool IsUsableSize(const char* kind, const std::string& name, unsigned width, unsigned height) {
    if (width > 0 && height > 0 && width <= unsigned(g_maxSide) && height <= unsigned(g_maxSide)) return true;
    LogWarning("Image: %s %s has an unusable size %ux%u (at most %d a side)", kind, name.c_str(), width, height, g_maxSide);
    return false;
}

int ReadBE16(const unsigned char* p) {
    return (p[0] << 8) | p[1];
}

const int kETC1Modifiers[8][4] = {
    {2, 8, -2, -8},     {5, 17, -5, -17},   {9, 29, -9, -29},     {13, 42, -13, -42},
    {18, 60, -18, -60}, {24, 80, -24, -80}, {33, 106, -33, -106}, {47, 183, -47, -183},
};

unsigned char Clamp255(int v) {
    return (unsigned char)std::clamp(v, 0, 255);
}

int Extend4(int v) {
    return (v << 4) | v;
}
int Extend5(int v) {
    return (v << 3) | (v >> 2);
}
int SignExtend3(int v) {
    return (v & 4) ? v - 8 : v;
}

// One 4x4 block into rgb (stride in bytes), clipped to the rows and columns that exist.
void DecodeBlock(const unsigned char* b, unsigned char* rgb, size_t stride) {
    unsigned high = (unsigned(b[0]) << 24) | (unsigned(b[1]) << 16) | (unsigned(b[2]) << 8) | b[3];
    unsigned low = (unsigned(b[4]) << 24) | (unsigned(b[5]) << 16) | (unsigned(b[6]) << 8) | b[7];
    int base[2][3];
    if (high & 2) { // differential
        for (int c = 0; c < 3; ++c) {
            int shift = 27 - c * 8;
            int v = int((high >> shift) & 31);
            int d = SignExtend3(int((high >> (shift - 3)) & 7));
            base[0][c] = Extend5(v);
            base[1][c] = Extend5((v + d) & 31);
        }
    } else {
        for (int c = 0; c < 3; ++c) {
            int shift = 28 - c * 8;
            base[0][c] = Extend4(int((high >> shift) & 15));
            base[1][c] = Extend4(int((high >> (shift - 4)) & 15));
        }
    }
    int table[2] = {int((high >> 5) & 7), int((high >> 2) & 7)};
    bool flip = high & 1;
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            int i = x * 4 + y;
            int index = int(((low >> (16 + i)) & 1) << 1 | ((low >> i) & 1));
            int sub = flip ? (y >= 2) : (x >= 2);
            int m = kETC1Modifiers[table[sub]][index];
            unsigned char* p = rgb + size_t(y) * stride + size_t(x) * 3;
            for (int c = 0; c < 3; ++c)
                p[c] = Clamp255(base[sub][c] + m);
        }
    }
}

} // namespace

void Image::SetMaxTextureSize(int size) {
    g_maxSide = std::clamp(size, 1, kMaxSide);
}

int Image::GetMaxSide() {
    return g_maxSide;
}

std::vector<unsigned char> Image::DecodeETC1(const unsigned char* blocks, int width, int height) {
    std::vector<unsigned char> rgb(size_t(width) * size_t(height) * 3);
    size_t stride = size_t(width) * 3;
    const unsigned char* b = blocks;
    for (int by = 0; by < height / 4; ++by)
        for (int bx = 0; bx < width / 4; ++bx, b += 8)
            DecodeBlock(b, rgb.data() + size_t(by) * 4 * stride + size_t(bx) * 12, stride);
    return rgb;
}

bool Image::InitWithFile(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!files::ReadFile(path, bytes)) {
        LogWarning("Image: cannot read %s", path.c_str());
        *this = Image{};
        return false;
    }
    return InitWithData(bytes.data(), bytes.size(), path);
}

bool Image::InitWithData(const unsigned char* data, size_t size, const std::string& name) {
    *this = Image{};
    bool ok = false;
    if (data && size >= 8 && png_sig_cmp(data, 0, 8) == 0)
        ok = InitWithPNG(data, size, name);
    else if (data && size >= 4 && std::memcmp(data, "PKM ", 4) == 0)
        ok = InitWithPKM(data, size, name);
    else
        LogWarning("Image: %s is neither PNG nor PKM", name.c_str());
    if (!ok) *this = Image{};
    return ok;
}

bool Image::InitWithPNG(const unsigned char* data, size_t size, const std::string& name) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        LogWarning("Image: broken PNG %s: %s", name.c_str(), image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    if (!IsUsableSize("PNG", name, image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        LogWarning("Image: broken PNG %s: %s", name.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    // Premultiplied, as the drawing's default blend factors expect.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned a = pixels[i + 3];
        if (a == 255) continue;
        for (int c = 0; c < 3; ++c)
            pixels[i + size_t(c)] = (unsigned char)((pixels[i + size_t(c)] * a + 127) / 255);
    }
    m_format = Format::RGBA8888;
    m_width = int(image.width);
    m_height = int(image.height);
    m_premultiplied = true;
    m_data = std::move(pixels);
    return true;
}

bool Image::InitWithPKM(const unsigned char* data, size_t size, const std::string& name) {
    if (size < kPKMHeaderSize || std::memcmp(data, "PKM 10", 6) != 0) {
        LogWarning("Image: broken PKM %s: no \"PKM 10\" header", name.c_str());
        return false;
    }
    int type = ReadBE16(data + 6);
    int width = ReadBE16(data + 8), height = ReadBE16(data + 10);
    int originalWidth = ReadBE16(data + 12), originalHeight = ReadBE16(data + 14);
    if (type != 0 || width == 0 || height == 0 || width % 4 || height % 4 || originalWidth > width ||
        originalHeight > height) {
        LogWarning("Image: broken PKM %s: type %d, size %dx%d (%dx%d)", name.c_str(), type, width, height, originalWidth,
            originalHeight);
        return false;
    }
    if (!IsUsableSize("PKM", name, unsigned(width), unsigned(height))) return false;
    size_t blocks = size_t(width / 4) * size_t(height / 4) * 8;
    if (size - kPKMHeaderSize < blocks) {
        LogWarning("Image: truncated PKM %s: %zu of %zu block bytes", name.c_str(), size - kPKMHeaderSize, blocks);
        return false;
    }
    m_format = Format::ETC1;
    m_width = width;
    m_height = height;
    m_originalWidth = originalWidth;
    m_originalHeight = originalHeight;
    m_data.assign(data + kPKMHeaderSize, data + kPKMHeaderSize + blocks);
    return true;
}

} // namespace plat
