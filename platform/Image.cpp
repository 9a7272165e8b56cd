/*
 * Turns the bytes of a PNG or PKM file into an Image. InitWithFile reads the file and passes it to
 * InitWithData, which empties the image, picks a decoder by the leading bytes and empties the
 * image again if that decoder fails. Both decoders check the picture's size against one
 * process-wide limit before they allocate pixel storage, and set the members only after the last
 * check that can fail. DecodeToRGB works afterwards on the stored ETC1 blocks.
 */
#include "platform/Image.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"

#include <android/ETC1/etc1.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace plat {

namespace {

// Also the cap on what SetMaxTextureSize accepts. An RGBA picture of this size takes 8192 * 8192 *
// 4 = 268435456 bytes, which still fits 32-bit arithmetic.
constexpr int kMaxSide = 8192;

// Read by decodes on worker threads.
std::atomic<int> g_maxSide{kMaxSide};

// Logs (unless quiet) and refuses a size no texture could take.
bool IsUsableSize(const char* kind, const std::string& name, unsigned width, unsigned height, bool quiet) {
    // Read once, so the test and the logged limit agree even if another thread stores a new value
    // in between.
    const int maxSide = g_maxSide.load(std::memory_order_relaxed);
    if (width > 0 && height > 0 && width <= unsigned(maxSide) && height <= unsigned(maxSide)) return true;
    if (!quiet)
        LogWarning("Image: %s %s has an unusable size %ux%u (at most %d a side)", kind, name.c_str(), width, height,
                   maxSide);
    return false;
}

} // namespace

// Clamped to at least 1, so the casts to unsigned in IsUsableSize never meet a negative limit.
// Relaxed order is enough, as the number guards no other data.
void Image::SetMaxTextureSize(int size) {
    g_maxSide.store(std::clamp(size, 1, kMaxSide), std::memory_order_relaxed);
}

int Image::GetMaxSide() {
    return g_maxSide.load(std::memory_order_relaxed);
}

std::vector<unsigned char> Image::DecodeToRGB() const {
    if (m_format != Format::ETC1) return {};
    std::vector<unsigned char> rgb(size_t(m_width) * size_t(m_height) * 3);
    // The 3 asks for three bytes per pixel, and the stride of width * 3 leaves no padding between
    // rows. A result other than 0 means failure.
    if (etc1_decode_image(m_data.data(), rgb.data(), etc1_uint32(m_width), etc1_uint32(m_height), 3,
                          etc1_uint32(m_width) * 3) != 0)
        return {};
    return rgb;
}

bool Image::InitWithFile(const std::string& path, bool quiet) {
    std::vector<unsigned char> bytes;
    // InitWithData is not reached after a failed read, so the image is emptied here too and no
    // earlier picture stays behind.
    if (!files::ReadFile(path, bytes)) {
        if (!quiet) LogWarning("Image: cannot read %s", path.c_str());
        *this = Image{};
        return false;
    }
    return InitWithData(bytes.data(), bytes.size(), path, quiet);
}

bool Image::InitWithData(const unsigned char* data, size_t size, const std::string& name, bool quiet) {
    *this = Image{};
    bool ok = false;
    // The length tests come first, so neither signature check reads past the end of a short
    // buffer.
    if (data && size >= 8 && png_sig_cmp(data, 0, 8) == 0)
        ok = InitWithPNG(data, size, name, quiet);
    else if (data && size >= 4 && std::memcmp(data, "PKM ", 4) == 0)
        ok = InitWithPKM(data, size, name, quiet);
    else if (!quiet)
        LogWarning("Image: %s is neither PNG nor PKM", name.c_str());
    if (!ok) *this = Image{};
    return ok;
}

bool Image::InitWithPNG(const unsigned char* data, size_t size, const std::string& name, bool quiet) {
    png_image image;
    // libpng wants the struct zeroed and its version set before the read begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        if (!quiet) LogWarning("Image: broken PNG %s: %s", name.c_str(), image.message);
        return false;
    }
    // Chosen before the pixels are read: libpng converts whatever the file holds to 8-bit RGBA,
    // and PNG_IMAGE_SIZE below depends on this format too.
    image.format = PNG_FORMAT_RGBA;
    if (!IsUsableSize("PNG", name, image.width, image.height, quiet)) {
        // The begun read holds libpng memory, which this early exit must release; a completed read
        // releases it by itself.
        png_image_free(&image);
        return false;
    }
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        if (!quiet) LogWarning("Image: broken PNG %s: %s", name.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    // Premultiplied, as the drawing's default blend factors expect.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        // Adding 127 rounds the division to the nearest value: colour 200 at alpha 128 gives
        // (25600 + 127) / 255 = 100. Alpha 255 would change nothing, so such pixels are skipped.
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

bool Image::InitWithPKM(const unsigned char* data, size_t size, const std::string& name, bool quiet) {
    // The length is tested first, because the validity check reads the whole header.
    if (size < ETC_PKM_HEADER_SIZE || !etc1_pkm_is_valid(data)) {
        if (!quiet) LogWarning("Image: broken PKM %s: no valid \"PKM 10\" ETC1 header", name.c_str());
        return false;
    }
    // The header holds the picture's own size; the blocks cover it rounded up to whole blocks.
    const unsigned originalWidth = etc1_pkm_get_width(data), originalHeight = etc1_pkm_get_height(data);
    // Rounds up to a multiple of 4: 5 becomes 8 and 8 stays 8. A side of 0 stays 0 and is refused
    // below.
    const unsigned width = (originalWidth + 3) & ~3u, height = (originalHeight + 3) & ~3u;
    if (!IsUsableSize("PKM", name, width, height, quiet)) return false;
    const size_t blocks = etc1_get_encoded_data_size(width, height);
    // Cannot wrap, since the size is known to cover the header. An 8x8 picture needs 4 blocks of 8
    // bytes, 32 in all; bytes beyond the blocks are ignored.
    if (size - ETC_PKM_HEADER_SIZE < blocks) {
        if (!quiet)
            LogWarning("Image: truncated PKM %s: %zu of %zu block bytes", name.c_str(), size - ETC_PKM_HEADER_SIZE,
                       blocks);
        return false;
    }
    m_format = Format::ETC1;
    m_width = int(width);
    m_height = int(height);
    m_originalWidth = int(originalWidth);
    m_originalHeight = int(originalHeight);
    m_data.assign(data + ETC_PKM_HEADER_SIZE, data + ETC_PKM_HEADER_SIZE + blocks);
    return true;
}

} // namespace plat
