// Decoded picture files: PNG (RGBA, premultiplied on load) and PKM (ETC1 blocks, decodable to RGB).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plat {

class Image {
public:
    enum class Format { None, RGBA8888, ETC1 };

    // Decodes a whole file's bytes; the format is taken from the bytes (PNG signature or "PKM 10").
    // A broken or truncated file logs a line naming 'name' (unless quiet) and returns false; the image
    // stays empty. Any thread: a decode touches nothing shared.
    bool InitWithData(const unsigned char* data, size_t size, const std::string& name, bool quiet = false);
    // Reads the file through the search paths and decodes it.
    bool InitWithFile(const std::string& path, bool quiet = false);

    Format GetFormat() const { return m_format; }
    // Pixel size. For ETC1 the encoded size (a multiple of 4), which the GL texture has.
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // PKM only: the picture's size before padding to whole blocks.
    int GetOriginalWidth() const { return m_originalWidth; }
    int GetOriginalHeight() const { return m_originalHeight; }
    bool HasPremultipliedAlpha() const { return m_premultiplied; }
    // RGBA8888: width x height x 4 bytes, top row first. ETC1: the blocks, 8 bytes per 4x4 block.
    const std::vector<unsigned char>& GetData() const { return m_data; }

    // Pictures wider or taller than this are refused before any pixel memory is taken: the GL's
    // maximum texture size once a context has told it, and never above 8192 (the default).
    static void SetMaxTextureSize(int size);
    static int GetMaxSide();

    // ETC1 only: the blocks decoded to RGB, 3 bytes per pixel, width x height, top row first
    // (for a GL that takes no ETC1 upload). Empty for any other format.
    std::vector<unsigned char> DecodeToRGB() const;

private:
    bool InitWithPNG(const unsigned char* data, size_t size, const std::string& name, bool quiet);
    bool InitWithPKM(const unsigned char* data, size_t size, const std::string& name, bool quiet);

    Format m_format = Format::None;
    int m_width = 0, m_height = 0;
    int m_originalWidth = 0, m_originalHeight = 0;
    bool m_premultiplied = false;
    std::vector<unsigned char> m_data;
};

} // namespace plat
