// Every screen the lobby and the pause menu open, walked in one headless run of the desktop program by the
// taps of data/screen-walk.txt over the demo player's save and the loopback server: no drawn text may be a
// table's placeholder line ("<table> N line L"), the lobby's BATTLE caption shows whole over its plate, and its
// gold and gem numbers sit on their counters' plates beside their icons.
#include "DesktopProgram.h"

#include "platform/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int c_iLobbyFrame = 300; // the lobby alone: the calendar closed, the settings not yet open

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

// Pixels of a box of game points that show a colour: neither grey nor white nor dark, as the sky, a cell's
// fill or an icon do and a dark plate and white letters do not.
int ColourfulPixels(const plat::Image& image, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int px = x * image.GetWidth() / 1136, py = y * image.GetHeight() / 640;
            const unsigned char* p = &image.GetData()[(static_cast<size_t>(py) * image.GetWidth() + px) * 4];
            n += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60;
        }
    return n;
}

} // namespace

TEST(DesktopScreenWalkTest, EveryScreenDrawsItsWordsAndTheLobbyCaptionsShowWhole) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    // Exit 4: a step still waited for its screen's words when the frames ran out.
    const int status = desktop_test::RunTracedScript(dir, "screen-walk.txt", 2600, online.server->Root(), c_iLobbyFrame);
    const auto errBytes = dir.Read("err.txt");
    ASSERT_EQ(status, 0) << std::string(errBytes.begin(), errBytes.end());

    const auto bytes = dir.Read("save/battlegame.log");
    const std::vector<std::string> lines = desktop_test::LogLines(std::string(bytes.begin(), bytes.end()));
    for (const auto& [text, line] : desktop_test::Placeholders(lines)) ADD_FAILURE() << "placeholder \"" << text << "\": " << line;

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
    for (const auto& s : c_Screens) EXPECT_TRUE(desktop_test::Drawn(lines, s.text)) << s.screen << ": \"" << s.text << "\"";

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

    // The currency counters (at x, y 35, scale 0.8) write their number centred 10 right of x. Around the
    // number lies the counter's own plate, not the sky or a labelled cell; left of it the icon shows its
    // colours and none of the number's white.
    const struct {
        const char* counter;
        int x;
    } c_Counters[] = {{"gold", 790}, {"gems", 1020}};
    for (const auto& c : c_Counters) {
        const int number = WhitePixels(image, c.x - 45, 20, c.x + 65, 50);
        EXPECT_GT(number, 150) << c.counter << ": no number";
        EXPECT_LT(ColourfulPixels(image, c.x - 45, 20, c.x + 65, 50), 40) << c.counter << ": the number is not on its plate";
        EXPECT_EQ(WhitePixels(image, c.x - 102, 18, c.x - 68, 52), 0) << c.counter << ": the number runs onto its icon";
        EXPECT_GT(ColourfulPixels(image, c.x - 102, 18, c.x - 68, 52), 400) << c.counter << ": no icon left of the number";
    }
}
