// Package data file lookup and inflate.
#include "render/PackageTXT.h"

#include "platform/FileUtils.h"
#include "platform/Log.h"

#include <cstring>
#include <vector>

// Tries the plain file first, so it wins when both forms exist, then reads, inflates if needed and
// cuts at the first NUL. text is assigned last, after the early return for a missing file.
bool LoadPackageTXT(const std::string& name, std::string& text) {
    namespace files = plat::files;
    std::string path = name + ".txt";
    bool compressed = false;
    if (!files::IsFileExist(path)) {
        path = name + ".txt.ccz";
        if (!files::IsFileExist(path)) {
            plat::LogWarning("2-2. TXT is null (%s)", path.c_str());
            return false;
        }
        compressed = true;
    }
    std::vector<unsigned char> data;
    files::ReadFile(path, data);
    const std::vector<unsigned char>* bytes = &data;
    std::vector<unsigned char> inflated;
    // bytes moves to the inflated copy only when inflating succeeded and gave data; otherwise it
    // keeps pointing at the raw file.
    if (compressed && !data.empty() && files::Inflate(data.data(), data.size(), inflated) && !inflated.empty())
        bytes = &inflated;
    // The parsers work on a C string: anything after a NUL byte is never seen.
    const char* begin = reinterpret_cast<const char*>(bytes->data());
    size_t size = bytes->size();
    // An empty vector may have a null data(), which memchr must not get.
    const void* nul = size ? std::memchr(begin, 0, size) : nullptr;
    if (nul) size = size_t(static_cast<const char*>(nul) - begin);
    text.assign(begin, size);
    return true;
}
