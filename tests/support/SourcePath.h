// The folder of a source file as the compiler named it, for tests that keep data beside their source.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A build through a compiler cache may name the file relative to the build folder: it is looked up from
// the working folder and each folder above it, so tests run from any folder of the build find it.
inline std::filesystem::path SourceFolder(const char* file) {
    std::filesystem::path here = file;
    if (here.is_relative()) {
        std::error_code ec;
        for (auto dir = std::filesystem::current_path(ec); !ec; dir = dir.parent_path()) {
            if (std::filesystem::exists(dir / here, ec)) {
                here = dir / here;
                break;
            }
            if (dir == dir.parent_path())
                break;
        }
    }
    return here.parent_path();
}

} // namespace testing_support
