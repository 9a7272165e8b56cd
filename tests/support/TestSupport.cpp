#include "TestSupport.h"

#include "platform/Director.h"
#include "platform/FontCache.h"
#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/SaveWriter.h"
#include "platform/SpriteBatch.h"
#include "platform/TextureCache.h"

#include <GLES2/gl2.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace testing_support {

namespace {

constexpr const char* kTempPrefix = "battlegame-test-";

} // namespace

void RemoveFoldersOfEndedRuns(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(kTempPrefix, 0) != 0) continue;
        const std::string rest = name.substr(std::strlen(kTempPrefix));
        const size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string::npos || rest.find_first_not_of("0123456789") != dash) continue;
        const long pid = std::strtol(rest.c_str(), nullptr, 10);
        if (pid <= 0 || pid == static_cast<long>(getpid())) continue;
        if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code tec;
        const auto touched = fs::last_write_time(e.path(), tec);
        if (tec || now - touched < std::chrono::hours(1)) continue;
        fs::remove_all(e.path(), tec);
    }
}

TempDir::TempDir() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    static const bool swept = (RemoveFoldersOfEndedRuns(dir.string()), true);
    (void)swept;
    std::string tmpl = (dir / (kTempPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    m_path = tmpl;
}

TempDir::~TempDir() {
    // Saves queued by the test still land in this folder on the writer thread: let them finish first,
    // or they would recreate it after the removal and leave it behind.
    plat::files::SaveWriter& writer = plat::files::SaveWriter::Get();
    writer.Wait();
    // A mark reports the failures since the previous one: a save this test made fail is counted here,
    // not by the first mark of the next test in this process (or of a child it forks).
    writer.Mark();
    writer.WaitIdle();
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

namespace {
bool MountSmallDisk(const std::string& path, size_t bytes, unsigned long flags) {
    const std::string options = "size=" + std::to_string(bytes);
    return ::mount("tmpfs", path.c_str(), "tmpfs", flags, options.c_str()) == 0;
}
} // namespace

SmallDisk::SmallDisk(const std::string& path, size_t bytes, bool keep) : m_path(path), m_bytes(bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    std::vector<std::pair<std::string, std::string>> files;
    if (keep) {
        plat::files::SaveWriter::Get().WaitIdle();
        for (const auto& entry : std::filesystem::directory_iterator(path, ec)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files.emplace_back(entry.path().filename().string(),
                               std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
            m_bytes += files.back().second.size() + 4096;
        }
    }
    m_mounted = MountSmallDisk(path, m_bytes, 0);
    if (!m_mounted) return;
    for (const auto& [name, bytes] : files)
        std::ofstream(path + "/" + name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

SmallDisk::~SmallDisk() {
    if (!m_mounted) return;
    // The writer may still be writing under it.
    plat::files::SaveWriter::Get().WaitIdle();
    ::umount2(m_path.c_str(), MNT_DETACH);
}

bool SmallDisk::Resize(size_t bytes) {
    m_bytes = bytes;
    return m_mounted && MountSmallDisk(m_path, bytes, MS_REMOUNT);
}

bool SmallDisk::SetReadOnly(bool readOnly) {
    return m_mounted && MountSmallDisk(m_path, m_bytes, MS_REMOUNT | (readOnly ? MS_RDONLY : 0));
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
    std::filesystem::path p = File(name);
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

void TempDir::Write(const std::string& name, const std::vector<unsigned char>& bytes) const {
    Write(name, std::string(bytes.begin(), bytes.end()));
}

std::vector<unsigned char> TempDir::Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

HeadlessGL::HeadlessGL(int width, int height) {
    plat::GLViewConfig config;
    config.width = width;
    config.height = height;
    config.headless = true;
    m_view = plat::GLView::Create(config);
    if (m_view) {
        plat::Director::Get().SetGLView(m_view.get());
        glViewport(0, 0, width, height);
        // A new surface's pixels are undefined: the driver may hand back the buffer of the last test's
        // context with its frame still in it. Every test starts on zeros, as a fresh buffer reads.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
}

HeadlessGL::~HeadlessGL() {
    // What the platform caches belongs to this context; the next test's context starts clean.
    plat::TextureCache::Get().RemoveAllTextures();
    plat::FontCache::Get().Reset();
    plat::GLProgramCache::Get().Reset();
    plat::gl::InvalidateStateCache();
    plat::gl::ResetProjection();
    if (plat::Director::Get().GetGLView() == m_view.get()) plat::Director::Get().SetGLView(nullptr);
}

std::array<unsigned char, 4> HeadlessGL::Pixel(int x, int y) const {
    std::array<unsigned char, 4> p{};
    int h = m_view ? m_view->GetFrameHeight() : 0;
    plat::draw::FlushSpriteBatch();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, h - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return p;
}

size_t ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return size_t(resident) * size_t(sysconf(_SC_PAGESIZE));
}

size_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return size_t(usage.ru_maxrss) * 1024;
}

std::string PackageDir() {
    const char* p = std::getenv("GAME_PACKAGE_DIR");
    return p ? p : "";
}

std::string SourceDir() {
    const char* p = std::getenv("GAME_SOURCE_DIR");
    return p ? p : ".";
}

} // namespace testing_support
