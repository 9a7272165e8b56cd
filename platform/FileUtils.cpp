/*
 * Finds files by walking an ordered list of folders, reads them whole and inflates compressed data
 * in memory. The search paths, writable path and inflate limit are file-wide settings that last
 * until changed or Reset. ReadFile and IsFileExist both go through GetFullPath, so they agree on
 * which file a name means; the writable folder is searched just when it is also among the search
 * paths.
 */
#include "platform/FileUtils.h"

#include "platform/Log.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace plat::files {

namespace {
constexpr size_t kDefaultInflateLimit = size_t(64) << 20;

std::vector<std::string> g_searchPaths;
std::string g_writablePath;
size_t g_inflateLimit = kDefaultInflateLimit;

std::string WithSlash(std::string p) {
    // An empty path stays empty, so an unset writable path does not turn into the root folder.
    if (!p.empty() && p.back() != '/') p.push_back('/');
    return p;
}
} // namespace

void SetSearchPaths(std::vector<std::string> paths) {
    g_searchPaths.clear();
    for (auto& p : paths)
        g_searchPaths.push_back(WithSlash(std::move(p)));
}

const std::vector<std::string>& GetSearchPaths() {
    return g_searchPaths;
}

void SetWritablePath(const std::string& path) {
    g_writablePath = WithSlash(path);
    if (g_writablePath.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(g_writablePath, ec);
    if (ec) LogError("FileUtils: cannot create writable path %s: %s", g_writablePath.c_str(), ec.message().c_str());
}

const std::string& GetWritablePath() {
    return g_writablePath;
}

static bool IsRegularFile(const std::string& path) {
    std::error_code ec;
    // With an error code, a missing path gives false instead of an exception; folders do not count
    // as files.
    return std::filesystem::is_regular_file(path, ec);
}

std::string GetFullPath(const std::string& name) {
    if (name.empty()) return {};
    if (name.front() == '/') return IsRegularFile(name) ? name : std::string();
    for (const auto& dir : g_searchPaths) {
        std::string full = dir + name;
        if (IsRegularFile(full)) return full;
    }
    return {};
}

bool IsFileExist(const std::string& name) {
    return !GetFullPath(name).empty();
}

bool ReadFile(const std::string& name, std::vector<unsigned char>& out) {
    out.clear();
    std::string full = GetFullPath(name);
    if (full.empty()) return false;
    FILE* f = std::fopen(full.c_str(), "rb");
    if (!f) return false;
    // One allocation for the whole file: fonts run to megabytes and are read inside a frame.
    struct stat st;
    // The size is just a hint for the allocation; the loop below reads to the end, whatever fstat
    // said.
    if (::fstat(fileno(f), &st) == 0 && st.st_size > 0) out.reserve(size_t(st.st_size));
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.insert(out.end(), buf, buf + n);
    // fread returns 0 both at the end and on an error, so ferror tells them apart.
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) {
        LogWarning("FileUtils: read error on %s", full.c_str());
        out.clear();
    }
    return ok;
}

void SetInflateLimit(size_t bytes) {
    g_inflateLimit = bytes;
}

size_t GetInflateLimit() {
    return g_inflateLimit;
}

bool Inflate(const unsigned char* data, size_t size, std::vector<unsigned char>& out, size_t limit) {
    out.clear();
    if (!data || size < 2) return false;
    z_stream zs{};
    // 32 + 15: accept a zlib or a gzip header, whichever the stream starts with.
    if (inflateInit2(&zs, 32 + MAX_WBITS) != Z_OK) return false;
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(size);
    unsigned char buf[65536];
    int rc;
    do {
        zs.next_out = buf;
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        // out never passes limit, as earlier chunks were held to it, so limit - out.size() cannot
        // wrap. With a limit of 100000 and 65536 bytes kept, a next chunk of 40000 exceeds the
        // 34464 left and is refused.
        const size_t produced = sizeof buf - zs.avail_out;
        // Checked before the bytes are kept: a small bomb must not grow out first.
        if (produced > limit - out.size()) {
            LogWarning("FileUtils: inflated data passes the limit of %zu bytes; refused", limit);
            rc = Z_DATA_ERROR;
            break;
        }
        out.insert(out.end(), buf, buf + produced);
        // A full buffer may mean more output is waiting inside zlib, so running out of input
        // counts as truncation just when room is left in buf.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_BUF_ERROR; // input ended before the stream did
            break;
        }
    } while (rc != Z_STREAM_END);
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        out.clear();
        return false;
    }
    return true;
}

void Reset() {
    g_searchPaths.clear();
    g_writablePath.clear();
    g_inflateLimit = kDefaultInflateLimit;
}

} // namespace plat::files
