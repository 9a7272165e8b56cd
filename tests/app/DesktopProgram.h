// The built desktop program and one headless run of it over a save folder in a temporary directory.
#pragma once

#include "platform/Image.h"
#include "support/TestSupport.h"
#include "tools/gameserver/LoopbackServer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A file of dir as text; empty when it is missing.
inline std::string Text(const testing_support::TempDir& dir, const std::string& name) {
    const std::vector<unsigned char> bytes = dir.Read(name);
    return std::string(bytes.begin(), bytes.end());
}

// The 64-bit word at byte at of the record file name in dir's save folder; -1 when the file is shorter.
inline int64_t SavedWord(const testing_support::TempDir& dir, const std::string& name, size_t at) {
    const std::vector<unsigned char> bytes = dir.Read("save/" + name);
    int64_t v = -1;
    if (bytes.size() >= at + sizeof v) std::memcpy(&v, bytes.data() + at, sizeof v);
    return v;
}

// Sets the 64-bit word at byte at of the record file name in dir's save folder; false when the file is shorter.
inline bool SetSavedWord(const testing_support::TempDir& dir, const std::string& name, size_t at, int64_t v) {
    std::vector<unsigned char> bytes = dir.Read("save/" + name);
    if (bytes.size() < at + sizeof v) return false;
    std::memcpy(bytes.data() + at, &v, sizeof v);
    std::ofstream out(dir.File("save/" + name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The save record file of dir's save folder as a record T; null when the file is missing or not T's size.
template <class T> std::unique_ptr<T> ReadRecord(const testing_support::TempDir& dir, const std::string& file) {
    const std::vector<unsigned char> bytes = dir.Read("save/" + file);
    if (bytes.size() != sizeof(T)) return nullptr;
    auto record = std::make_unique<T>();
    std::memcpy(static_cast<void*>(record.get()), bytes.data(), sizeof(T));
    return record;
}

// The program running headless over dir's save folder (past the first touch wait, with the extra options)
// while the test looks on: its terminal output comes through a pipe, and the files put in place in or
// removed from dir's save folder are watched from before it starts, so that a test acts on what it says
// or writes (a line, a file) and never on time passing.
class RunningGame {
public:
    // env: assignments of the program's environment (NAME='value' ...), none when empty.
    RunningGame(const testing_support::TempDir& dir, const std::string& extra, const std::string& env = "") {
        std::filesystem::create_directories(dir.File("save"));
        m_watch = inotify_init1(IN_CLOEXEC);
        if (m_watch >= 0) inotify_add_watch(m_watch, dir.File("save").c_str(), IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE);
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) return;
        const std::string cmd = env + " ASAN_OPTIONS=detect_leaks=0 exec " + Program() + " --package " +
                                testing_support::PackageDir() + " --save " + dir.File("save") +
                                " --headless --touch 568,320@40 " + extra;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], 1);
            dup2(out[1], 2);
            execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        m_out = out[0];
    }
    ~RunningGame() {
        if (m_pid > 0 && !m_waited) Kill();
        if (m_out >= 0) close(m_out);
        if (m_watch >= 0) close(m_watch);
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    bool Started() const { return m_pid > 0 && m_out >= 0 && m_watch >= 0; }
    // Until a line of output after the last one waited on holds text; false when the program ended first.
    bool WaitForLine(const std::string& text) {
        for (;;) {
            const size_t found = m_output.find(text, m_lineAt);
            if (found != std::string::npos) {
                m_lineAt = found + text.size();
                return true;
            }
            if (!Pump()) return false;
        }
    }
    // Until a file of the save folder named name is put in place (moved there or written and closed) or,
    // with removed, removed, after the last file event waited on; false when the program ended first.
    bool WaitForFile(const std::string& name, bool removed) {
        for (;;) {
            for (; m_eventAt < m_events.size(); ++m_eventAt)
                if (m_events[m_eventAt].first == name && ((m_events[m_eventAt].second & IN_DELETE) != 0) == removed) {
                    ++m_eventAt;
                    return true;
                }
            if (!Pump()) return false;
        }
    }
    // The file events taken so far are not waited on: a wait after it looks at later ones only.
    void SkipFileEvents() { m_eventAt = m_events.size(); }
    // Killed at once (SIGKILL), or already ended; its wait status.
    int Kill() {
        kill(m_pid, SIGKILL);
        return Reap();
    }
    // Until it ends, its output read on the way; its wait status.
    int Wait() {
        while (Pump()) {
        }
        return Reap();
    }
    const std::string& Output() const { return m_output; }

private:
    // Takes what comes next, output or file events; false once the output is closed (the program ended).
    bool Pump() {
        if (m_out < 0) return false;
        pollfd fds[2] = {{m_out, POLLIN, 0}, {m_watch, POLLIN, 0}};
        if (poll(fds, m_watch >= 0 ? 2 : 1, -1) < 0) return errno == EINTR;
        if (fds[1].revents & POLLIN) {
            alignas(inotify_event) char buffer[4096];
            const ssize_t n = read(m_watch, buffer, sizeof buffer);
            for (char* p = buffer; n > 0 && p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0) m_events.emplace_back(e->name, e->mask);
                p += sizeof(inotify_event) + e->len;
            }
        }
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char buffer[65536];
            const ssize_t n = read(m_out, buffer, sizeof buffer);
            if (n <= 0) {
                close(m_out);
                m_out = -1;
                return false;
            }
            m_output.append(buffer, size_t(n));
        }
        return true;
    }
    int Reap() {
        int status = 0;
        if (!m_waited) waitpid(m_pid, &status, 0);
        m_waited = true;
        m_status = status;
        return m_status;
    }

    pid_t m_pid = -1;
    int m_out = -1, m_watch = -1;
    bool m_waited = false;
    int m_status = 0;
    std::string m_output;
    size_t m_lineAt = 0, m_eventAt = 0;
    std::vector<std::pair<std::string, uint32_t>> m_events;
};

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
// The loading prompt, the daily reward's collect and close: the demo player's lobby online, from frame 330.
constexpr const char* kOnlineLobby = " --touch 568,320@40 --touch 568,480@260 --touch 568,320@330 ";

struct DemoPlayerOnline {
    testing_support::TempDir dir, www;
    std::unique_ptr<gameserver::LoopbackServer> server;
    DemoPlayerOnline() {
        CopyDemoServer(www);
        server = std::make_unique<gameserver::LoopbackServer>(www.Path());
        CopyDemoPlayer(dir);
    }
    // A headless run over dir/save against the server, each frame waiting for its replies; args gives the
    // frames, the taps and what is traced. The system() status.
    int Run(const std::string& args) const {
        const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 GAME_SERVER_ROOT=" + server->Root() + " " + Program() +
                                " --package " + testing_support::PackageDir() + " --save " + dir.File("save") +
                                " --headless --wait-replies " + args + " > " + dir.File("out.txt") + " 2> " +
                                dir.File("err.txt");
        return std::system(cmd.c_str());
    }
    // A run to frame `frames` through the online lobby (kOnlineLobby), every draw traced into dir/save's log, then
    // the taps and options of `then`.
    int RunFromLobby(int frames, const std::string& then) const {
        return Run("--trace-draws --log-level debug --frames " + std::to_string(frames) + kOnlineLobby + then);
    }
    // A screenshot every `every` frames into dir/shots.
    std::string Shots(int every) const {
        std::filesystem::create_directories(dir.File("shots"));
        return " --screenshot-every " + std::to_string(every) + " --screenshot-dir " + dir.File("shots") + " ";
    }
};

// A headless run of the script data/scriptName with seed 7 and every draw traced into dir/save's log, a
// screenshot every shotEvery frames into dir/shots, against the server at serverRoot (none when empty: the
// game plays offline); the exit status, -1 when the program did not exit. A long play that reads no pixels
// passes kSmallFrame as extra.
constexpr const char* kSmallFrame = " --frame-size 284x160";
inline int RunTracedScript(const testing_support::TempDir& dir, const std::string& scriptName, int frames,
                           const std::string& serverRoot, int shotEvery, const std::string& extra = "") {
    const std::string server = serverRoot.empty() ? "" : "GAME_SERVER_ROOT=" + serverRoot + " ";
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + server + Program() + " --package " +
                            testing_support::PackageDir() + " --save " + dir.File("save") +
                            " --headless --wait-replies --seed 7 --trace-draws --log-level debug --frames " +
                            std::to_string(frames) + " --screenshot-every " + std::to_string(shotEvery) +
                            " --screenshot-dir " + dir.File("shots") + extra + " --script " + testing_support::SourceDir() +
                            "/tests/app/data/" + scriptName + " > " + dir.File("out.txt") + " 2> " + dir.File("err.txt");
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The log's entries, one a line (the log writes a break inside an entry as \n); a line without a time and level,
// which only an older log holds, joins the entry before it.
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

// The drawn texts that are placeholder lines, or a whole text that is a stand-in a player reads as one ("N/A",
// "TBD"), each with the first draw that showed it.
inline std::map<std::string, std::string> Placeholders(const std::vector<std::string>& lines) {
    static const std::regex placeholder(R"(\b[a-z]+ \d+ (line|줄) \d+\b)");
    static const std::set<std::string> standIns = {"N/A", "n/a", "TBD", "TODO", "XXX"};
    std::map<std::string, std::string> found;
    for (const std::string& line : lines) {
        const size_t at = line.find(" draw text: ");
        if (at == std::string::npos) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), placeholder), end; it != end; ++it)
            found.emplace(it->str(), line);
        const size_t open = line.find('"', at), close = line.rfind('"');
        if (open != std::string::npos && close > open && standIns.count(line.substr(open + 1, close - open - 1)))
            found.emplace(line.substr(open + 1, close - open - 1), line);
    }
    return found;
}

inline bool Drawn(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(" draw text: ") != std::string::npos && line.find("\"" + text) != std::string::npos) return true;
    return false;
}

// A decoded RGBA picture file (a screenshot, or a texture of the package); empty when it does not decode.
inline plat::Image ReadPicture(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    plat::Image image;
    if (bytes.empty() || !image.InitWithData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), path, true) ||
        image.GetFormat() != plat::Image::Format::RGBA8888)
        return plat::Image();
    return image;
}

// The colours a package texture fills its cells with: its opaque colours other than white and the near-black
// of its numbers; of its first `rows` rows only when rows is not negative.
inline std::set<unsigned> FillColours(const plat::Image& texture, int rows = -1) {
    std::set<unsigned> colours;
    const std::vector<unsigned char>& d = texture.GetData();
    const size_t end = rows < 0 ? d.size() : std::min(d.size(), size_t(texture.GetWidth()) * size_t(rows) * 4);
    for (size_t i = 0; i + 3 < end; i += 4) {
        if (d[i + 3] != 255) continue;
        const int r = d[i], g = d[i + 1], b = d[i + 2];
        if ((r > 240 && g > 240 && b > 240) || (r < 40 && g < 40 && b < 40)) continue;
        colours.insert(unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b));
    }
    return colours;
}

// The fill colours (as FillColours gives them) that only the rows of a package texture from `fromRow` on hold:
// the pictures of the strips the package lays below a sheet's cells.
inline std::set<unsigned> StripColours(const plat::Image& texture, int fromRow) {
    const std::set<unsigned> above = FillColours(texture, fromRow);
    std::set<unsigned> strip;
    for (unsigned c : FillColours(texture))
        if (!above.count(c)) strip.insert(c);
    return strip;
}

// Shares of a box of game points of a screenshot: pixels showing one of the colours times `tint` (each channel
// within 3), and pixels whose brightest channel is below 60.
struct PixelShares {
    double art = 0, dark = 0;
};
inline PixelShares Shares(const plat::Image& shot, int x0, int y0, int x1, int y1, const std::set<unsigned>& colours,
                          float tint = 1) {
    int art = 0, dark = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int px = x * shot.GetWidth() / 1136, py = y * shot.GetHeight() / 640;
            const unsigned char* p = &shot.GetData()[(static_cast<size_t>(py) * shot.GetWidth() + px) * 4];
            ++all;
            dark += std::max({p[0], p[1], p[2]}) < 60;
            for (unsigned c : colours) {
                const int r = int((c >> 16 & 255) * tint + 0.5f), g = int((c >> 8 & 255) * tint + 0.5f),
                          b = int((c & 255) * tint + 0.5f);
                if (std::abs(p[0] - r) <= 3 && std::abs(p[1] - g) <= 3 && std::abs(p[2] - b) <= 3) {
                    ++art;
                    break;
                }
            }
        }
    return {all ? double(art) / all : 0, all ? double(dark) / all : 0};
}

} // namespace desktop_test
