// The built desktop program and one headless run of it over a save folder in a temporary directory.
#pragma once

#include "support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace desktop_test {

inline std::string Program() {
    const char* bin = std::getenv("GAME_BINARY_DIR");
    return (std::filesystem::path(bin ? bin : ".") / "app" / "battlegame").string();
}

// 200 headless frames past the first touch wait, with the extra options; the system() status.
inline int RunGame(const testing_support::TempDir& dir, const std::string& extra) {
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + Program() + " --package " + testing_support::PackageDir() +
                            " --save " + dir.File("save") + " --headless --frames 200 --touch 568,320@40 " + extra +
                            " > " + dir.File("out.txt") + " 2> " + dir.File("err.txt");
    return std::system(cmd.c_str());
}

// A scripted headless run over the save folder in dir, a screenshot every 20 frames into dir/shots; the
// system() status.
inline int RunSession(const testing_support::TempDir& dir, int frames, const std::string& script) {
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + Program() + " --package " + testing_support::PackageDir() +
                            " --save " + dir.File("save") + " --headless --frames " + std::to_string(frames) +
                            " --screenshot-every 20 --screenshot-dir " + dir.File("shots") + " " + script + " > " +
                            dir.File("out.txt") + " 2> " + dir.File("err.txt");
    return std::system(cmd.c_str());
}

} // namespace desktop_test
