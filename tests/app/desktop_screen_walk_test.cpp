// Every screen the lobby and the pause menu open, walked in one headless run of the desktop program by the
// taps of data/screen-walk.txt over the demo player's save and the loopback server: no drawn text may be a
// table's placeholder line ("<table> N line L"), and the lobby's BATTLE caption shows whole over its plate.
#include "DesktopProgram.h"

#include "platform/Image.h"
#include "tools/gameserver/LoopbackServer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

constexpr int c_iLobbyFrame = 300; // the lobby alone: the calendar closed, the settings not yet open

// The log's lines, a line broken by a drawn text's own line break joined to the one it belongs to.
std::vector<std::string> LogLines(const std::string& log) {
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
std::map<std::string, std::string> Placeholders(const std::vector<std::string>& lines) {
    static const std::regex placeholder(R"(\b[a-z]+ \d+ (line|줄) \d+\b)");
    std::map<std::string, std::string> found;
    for (const std::string& line : lines) {
        if (line.find(" draw text: ") == std::string::npos) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), placeholder), end; it != end; ++it)
            found.emplace(it->str(), line);
    }
    return found;
}

bool Drawn(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(" draw text: ") != std::string::npos && line.find("\"" + text) != std::string::npos) return true;
    return false;
}

// Near-white pixels of a screenshot inside a box of game points.
int WhitePixels(const plat::Image& image, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int px = x * image.GetWidth() / 1136, py = y * image.GetHeight() / 640;
            const unsigned char* p = &image.GetData()[(static_cast<size_t>(py) * image.GetWidth() + px) * 4];
            n += p[0] >= 235 && p[1] >= 235 && p[2] >= 235;
        }
    return n;
}

} // namespace

TEST(DesktopScreenWalkTest, EveryScreenDrawsItsWordsAndTheBattleCaptionShowsWhole) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir, www;
    const fs::path package = fs::path(testing_support::PackageDir()).parent_path();
    fs::copy(package / "server", www.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    gameserver::LoopbackServer server(www.Path());
    ASSERT_TRUE(server.Ok());
    fs::create_directories(dir.File("save"));
    for (const auto& f : fs::directory_iterator(package / "demo_save"))
        fs::copy_file(f.path(), fs::path(dir.File("save")) / f.path().filename());

    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 GAME_SERVER_ROOT=" + server.Root() + " " +
                            desktop_test::Program() + " --package " + testing_support::PackageDir() + " --save " +
                            dir.File("save") + " --headless --wait-replies --seed 7 --trace-draws --log-level debug" +
                            " --frames 2600 --screenshot-every " + std::to_string(c_iLobbyFrame) + " --screenshot-dir " +
                            dir.File("shots") + " --script " + testing_support::SourceDir() +
                            "/tests/app/data/screen-walk.txt > " + dir.File("out.txt") + " 2> " + dir.File("err.txt");
    // Exit 4: a step still waited for its screen's words when the frames ran out.
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << status;
    const auto errBytes = dir.Read("err.txt");
    ASSERT_EQ(WEXITSTATUS(status), 0) << std::string(errBytes.begin(), errBytes.end());

    const auto bytes = dir.Read("save/battlegame.log");
    const std::vector<std::string> lines = LogLines(std::string(bytes.begin(), bytes.end()));
    for (const auto& [text, line] : Placeholders(lines)) ADD_FAILURE() << "placeholder \"" << text << "\": " << line;

    // The screens the script does not wait on drew their words too.
    const struct {
        const char* screen;
        const char* text;
    } c_Screens[] = {
        {"the settings' support button", "EMAIL US"},     {"the rankings' scopes", "WORLD"},
        {"the free-rewards page's tab", "FREE"},          {"the quest window", "DAILY"},
        {"the PVP lobby", "Win rate"},                    {"the PVP lobby's tiers", "BRONZE"},
        {"the upload window", "How it works"},            {"the pause menu", "PAUSE"},
    };
    for (const auto& s : c_Screens) EXPECT_TRUE(Drawn(lines, s.text)) << s.screen << ": \"" << s.text << "\"";

    // The lobby's BATTLE caption, drawn before the button's plate: its first letters show as much ink as
    // its last ones, where a plate over it would leave only its last letters.
    char name[40];
    std::snprintf(name, sizeof name, "shots/frame_%06d.png", c_iLobbyFrame);
    const auto png = dir.Read(name);
    plat::Image image;
    ASSERT_TRUE(!png.empty() && image.InitWithData(png.data(), png.size(), name) &&
                image.GetFormat() == plat::Image::Format::RGBA8888)
        << name;
    const int first = WhitePixels(image, 952, 548, 1006, 588), last = WhitePixels(image, 1008, 548, 1062, 588);
    EXPECT_GT(last, 150) << "no caption after BAT";
    EXPECT_GT(first * 10, last * 6) << "BAT " << first << ", TLE " << last << " white pixels";
}
