// Shared test fixtures: temporary folders, a headless GL context, pixel reads.
#pragma once

#include "platform/GLView.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A fresh folder under the system temp dir, removed with everything in it at destruction. Its name carries
// the process id, so that a run killed before its clean-up leaves folders the next run can tell apart.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_path; }
    // Path()/name
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) const;
    void Write(const std::string& name, const std::vector<unsigned char>& bytes) const;
    std::vector<unsigned char> Read(const std::string& name) const;

private:
    std::string m_path;
};

// A small filesystem of its own (tmpfs) mounted at path, a folder made for it, unmounted at
// destruction: real "no space" and "read-only" errors for the saves under it. Needs the right to
// mount (root); Ok() tells whether it is there.
class SmallDisk {
public:
    // keep: the files the folder holds now are put on the new filesystem (with room for bytes more).
    SmallDisk(const std::string& path, size_t bytes, bool keep = false);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Ok() const { return m_mounted; }
    // Remounts with a new size (space freed or taken) or read-only or writable again.
    bool Resize(size_t bytes);
    bool SetReadOnly(bool readOnly);

private:
    std::string m_path;
    size_t m_bytes;
    bool m_mounted = false;
};

// Removes the temporary folders in dir of runs that ended without their clean-up: the process of the
// name is gone and the folder was left alone for an hour. The first temporary folder of a run calls it.
void RemoveFoldersOfEndedRuns(const std::string& dir);

// A headless GLES 2 context of the given frame size, with the director pointed at it.
class HeadlessGL {
public:
    explicit HeadlessGL(int width = 1136, int height = 640);
    ~HeadlessGL();
    bool Ok() const { return m_view != nullptr; }
    plat::GLView* View() const { return m_view.get(); }
    // RGBA of the frame-buffer pixel at (x, y), y counted from the top.
    std::array<unsigned char, 4> Pixel(int x, int y) const;

private:
    std::unique_ptr<plat::GLView> m_view;
};

// Resident memory of this process now, and the most it has had so far (bytes). A refusal that
// must come before a large allocation shows as a peak that stays near the level before it.
size_t ResidentBytes();
size_t PeakResidentBytes();

// The demo package folder made by the build (GAME_PACKAGE_DIR), or "" when unknown.
std::string PackageDir();
// The source tree (GAME_SOURCE_DIR).
std::string SourceDir();

} // namespace testing_support
