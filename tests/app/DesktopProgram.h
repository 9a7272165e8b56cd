// The built desktop program and one headless run of it over a save folder in a temporary directory.
#pragma once

#include "support/TestSupport.h"
#include "tools/gameserver/LoopbackServer.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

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

// The demo player's save (beside the package) copied into dir/save; the demo server folder into www.
inline void CopyDemoPlayer(const testing_support::TempDir& dir) {
    const std::filesystem::path demo = std::filesystem::path(testing_support::PackageDir()).parent_path() / "demo_save";
    std::filesystem::create_directories(dir.File("save"));
    for (const auto& f : std::filesystem::directory_iterator(demo))
        std::filesystem::copy_file(f.path(), std::filesystem::path(dir.File("save")) / f.path().filename());
}
inline void CopyDemoServer(const testing_support::TempDir& www) {
    const std::filesystem::path demo = std::filesystem::path(testing_support::PackageDir()).parent_path() / "server";
    std::filesystem::copy(demo, www.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// The demo player's save in dir/save and the loopback server serving a copy of the demo server folder.
struct DemoPlayerOnline {
    testing_support::TempDir dir, www;
    std::unique_ptr<gameserver::LoopbackServer> server;
    DemoPlayerOnline() {
        CopyDemoServer(www);
        server = std::make_unique<gameserver::LoopbackServer>(www.Path());
        CopyDemoPlayer(dir);
    }
};

// A headless run of the script data/scriptName with seed 7 and every draw traced into dir/save's log, a
// screenshot every shotEvery frames into dir/shots, against the server at serverRoot (none when empty: the
// game plays offline); the exit status, -1 when the program did not exit.
inline int RunTracedScript(const testing_support::TempDir& dir, const std::string& scriptName, int frames,
                           const std::string& serverRoot, int shotEvery) {
    const std::string server = serverRoot.empty() ? "" : "GAME_SERVER_ROOT=" + serverRoot + " ";
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + server + Program() + " --package " +
                            testing_support::PackageDir() + " --save " + dir.File("save") +
                            " --headless --wait-replies --seed 7 --trace-draws --log-level debug --frames " +
                            std::to_string(frames) + " --screenshot-every " + std::to_string(shotEvery) +
                            " --screenshot-dir " + dir.File("shots") + " --script " + testing_support::SourceDir() +
                            "/tests/app/data/" + scriptName + " > " + dir.File("out.txt") + " 2> " + dir.File("err.txt");
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// With --trace-draws: the log's lines, a line broken by a drawn text's own line break joined to the one it belongs to.
inline std::vector<std::string> LogLines(const std::string& log) {
    static const std::regex start(R"(^\s*\d+\.\d{3} [DIWE] )");
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, start) || lines.empty()) lines.push_back(line);
        else lines.back() += "\n" + line;
    }
    return lines;
}

// The drawn texts that are placeholder lines, each with the first draw that showed it.
inline std::map<std::string, std::string> Placeholders(const std::vector<std::string>& lines) {
    static const std::regex placeholder(R"(\b[a-z]+ \d+ (line|줄) \d+\b)");
    std::map<std::string, std::string> found;
    for (const std::string& line : lines) {
        if (line.find(" draw text: ") == std::string::npos) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), placeholder), end; it != end; ++it)
            found.emplace(it->str(), line);
    }
    return found;
}

inline bool Drawn(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(" draw text: ") != std::string::npos && line.find("\"" + text) != std::string::npos) return true;
    return false;
}

} // namespace desktop_test
