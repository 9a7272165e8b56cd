/*
 * Fills one root directory with named files, leaving alone those whose bytes already match. The
 * first failure is kept as text in m_error, and Write does nothing once Ok() reports false. Names
 * that reach the disk or already match collect in m_written, so RemoveUnwritten must run after the
 * writes, or it deletes files still wanted.
 */
#include "PackageWriter.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace demo {

namespace fs = std::filesystem;

PackageWriter::PackageWriter(std::string root) : m_root(std::move(root)) {
    std::error_code ec;
    fs::create_directories(m_root, ec);
    if (ec) m_error = "cannot create " + m_root + ": " + ec.message();
}

void PackageWriter::Write(const std::string& name, const std::string& bytes) {
    if (!Ok()) return;
    fs::path p = fs::path(m_root) / name;
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    {
        // The inner scope closes this reader before the same path is opened for truncation.
        std::ifstream in(p, std::ios::binary);
        if (in) {
            std::string old{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (old == bytes) {
                // An unchanged file counts as written, so it keeps its timestamp and survives
                // RemoveUnwritten.
                m_written.insert(name);
                return;
            }
        }
    }
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
        m_error = "cannot write " + p.string();
        return;
    }
    m_written.insert(name);
}

void PackageWriter::Write(const std::string& name, const std::vector<unsigned char>& bytes) {
    Write(name, std::string(bytes.begin(), bytes.end()));
}

void PackageWriter::Copy(const std::string& name, const std::string& sourcePath) {
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
        m_error = "missing " + sourcePath;
        return;
    }
    Write(name, std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

void PackageWriter::RemoveUnwritten(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // Any name containing ".." is skipped, even "a..b", so removal cannot climb out of m_root
        // that way.
        if (m_written.count(name) || name.find("..") != std::string::npos) continue;
        std::error_code ec;
        fs::remove(fs::path(m_root) / name, ec);
    }
}

} // namespace demo
