// Every screen the lobby and the pause menu open, walked in one headless run of the desktop program by the
// taps of data/screen-walk.txt over the demo player's save and the loopback server: no drawn text may be a
// table's placeholder line ("<table> N line L"), the lobby's BATTLE caption shows whole over its plate, and its
// gold and gem numbers sit on their counters' plates beside their icons, the windows over the lobby hide it
// behind their panels (opaque all over), the cloud windows show their close marks on their close areas, the cloud
// download's help line has no gap, the PVP lobby's nicknames end clear of their badges, and the pictures the walk
// meets are no tiles with a sign, their captions inside their plates, the heroes of the hero window and the PVP
// line-up standing on their shadows; stage 5's rain falls as streaks. The sanitizer build walks on small frames and
// checks the words and the frames drawn only.
#include "SheetFrames.h"

#include "platform/Image.h"
#include "render/CXSystemFilesText.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptionsExt.h"
#include "tools/package/DemoSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int c_iLobbyFrame = 300; // the lobby alone: the calendar closed, the settings not yet open
constexpr int c_iShotEvery = 20;
// The sanitizer build walks the same screens on small frames: their pixels are the normal build's to check.
#ifdef GAME_SANITIZED_BUILD
constexpr bool c_bPixels = false;
#else
constexpr bool c_bPixels = true;
#endif

// Pixels of a box of game points whose RGB bytes match.
template <class Match> int CountPixels(const plat::Image& image, int x0, int y0, int x1, int y1, Match match) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const int px = x * image.GetWidth() / 1136, py = y * image.GetHeight() / 640;
            n += match(&image.GetData()[(static_cast<size_t>(py) * image.GetWidth() + px) * 4]);
        }
    return n;
}

// Pixels of a box of game points within 12 of colour c in each channel.
int PixelsOf(const plat::Image& image, int x0, int y0, int x1, int y1, const unsigned char (&c)[3]) {
    return CountPixels(image, x0, y0, x1, y1, [&c](const unsigned char* p) {
        return std::abs(p[0] - c[0]) <= 12 && std::abs(p[1] - c[1]) <= 12 && std::abs(p[2] - c[2]) <= 12;
    });
}

// The frame at which the script saw text, or -1.
int SeenAt(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        const size_t at = line.find(" saw \"");
        if (line.find("script: line ") == std::string::npos || at == std::string::npos || line.find(text, at) == std::string::npos)
            continue;
        const size_t frame = line.rfind(" at frame ");
        if (frame != std::string::npos) return std::atoi(line.c_str() + frame + 10);
    }
    return -1;
}

bool LoadShot(const testing_support::TempDir& dir, int frame, plat::Image& image) {
    char name[40];
    std::snprintf(name, sizeof name, "shots/frame_%06d.png", frame);
    const auto png = dir.Read(name);
    return !png.empty() && image.InitWithData(png.data(), png.size(), name) && image.GetFormat() == plat::Image::Format::RGBA8888;
}

// Near-white pixels of a screenshot inside a box of game points.
int WhitePixels(const plat::Image& image, int x0, int y0, int x1, int y1) {
    return CountPixels(image, x0, y0, x1, y1, [](const unsigned char* p) { return p[0] >= 235 && p[1] >= 235 && p[2] >= 235; });
}

// Pixels of a box of game points that show a colour: neither grey nor white nor dark, as the sky, a cell's
// fill or an icon do and a dark plate and white letters do not.
int ColourfulPixels(const plat::Image& image, int x0, int y0, int x1, int y1) {
    return CountPixels(image, x0, y0, x1, y1,
                       [](const unsigned char* p) { return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60; });
}

} // namespace

TEST(DesktopScreenWalkTest, EveryScreenDrawsItsWordsAndTheLobbyCaptionsShowWhole) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    // Exit 4: a step still waited for its screen's words when the frames ran out.
    const int status = desktop_test::RunTracedScript(dir, "screen-walk.txt", 2600, online.server->Root(), c_iShotEvery,
                                                     c_bPixels ? "" : desktop_test::kSmallFrame);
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

    // The settings' row icons, the free page's cards, the PVP button, the battleship window (its list's tiles,
    // locks and battleship models, the veil over a battleship not in use, the body under the chosen model and the
    // model's shadow), the lobby's notice badges, the PVP question's video mark and the loading screen's close
    // button are pictures and plates, not the sheets' tiles with a sign or an effect's ring; the rankings'
    // service buttons, the free cards' lines and the PVP button's title and season line stay inside their rings and
    // plates, clear of the cards' and the button's pictures (the plates' sixth module).
    {
        desktop_test::XPackageFiles files;
        desktop_test::ExpectPicturesNotSigns(lines, {{"the settings' sound and music icons", "ui_battle06", 31, {0, 1}},
                                                     {"the settings' vibration and language icons", "ui_battle06", 32, {9, 7}},
                                                     {"the free page's cards", "ui_shop14", 9, {0, 1, 11, 12}},
                                                     {"the PVP lobby button", "ui_battle10", 22, {0}},
                                                     {"the battleships' list tiles", "ui_battle10", 4, {3}},
                                                     {"the locked battleships' locks", "ui_battle10", 21, {0}},
                                                     {"the chosen battleship's model", "ui_base01", 1, {-1}},
                                                     {"battleship 224's model", "ui_base01", 2, {0}},
                                                     {"battleship 225's model", "ui_base01", 3, {0}},
                                                     {"the lifting base's model", "ui_base01", 7, {0}},
                                                     {"the veil over a battleship not in use", "ui_battle02", 21, {3}},
                                                     {"the body under the model", "ui_shop09_01", 0, {0}},
                                                     {"the model's shadow", "fx_particle02", 0, {-1}},
                                                     {"the lobby buttons' notice badges", "ui_battle06", 16, {0}},
                                                     {"the PVP question's video mark", "ui_battle06", 19, {3}},
                                                     {"the loading screen's close button", "ui_battle09", 44, {1}}});
        // The heroes of the lobby's body sheets that stand on a shadow (the hero window's figure, the PVP line-up)
        // have their feet on it, where the shadow sat behind their middle: every such figure's lowest point lies
        // within 4 points of the shadow drawn at its x.
        int onShadows = 0;
        const std::vector<desktop_test::XSpriteDraw> draws = desktop_test::SpritesDrawn(lines);
        for (const desktop_test::XSpriteDraw& body : draws) {
            if (body.sheet.rfind("ui_body", 0) != 0 || body.motion == 0) continue;
            const desktop_test::XSpriteDraw* shadow = nullptr;
            for (const desktop_test::XSpriteDraw& d : draws)
                if (d.sheet == "fx_particle02" && d.motion == 0 && std::fabs(d.x - body.x) < 1 &&
                    (!shadow || std::fabs(d.y - body.y) < std::fabs(shadow->y - body.y)))
                    shadow = &d;
            if (!shadow) continue;
            ++onShadows;
            const float feet = body.y + desktop_test::FrameSpan(body.sheet, body.motion, body.frame).bottom * body.scale;
            EXPECT_NEAR(feet, shadow->y, 4) << body.sheet << " motion " << body.motion << " at " << body.x << "," << body.y;
        }
        EXPECT_GE(onShadows, 2) << "the hero window's figure and the line-up's heroes";
        const auto face = plat::FontFace::Open((fs::path(testing_support::PackageDir()) / "fonts" / "LilitaOne-Regular.ttf").string());
        ASSERT_NE(face, nullptr);
        const desktop_test::XCaption c_Rings[] = {
            {"at 780,40 size 40", 780, 40, 1, "ui_shop14", 0, 7, 780, 0.72f, 40, 40}, // AWARDS
            {"at 920,40 size 40", 920, 40, 1, "ui_shop14", 0, 7, 920, 0.72f, 40, 40}, // the leaderboards
        };
        for (const auto& c : c_Rings) desktop_test::ExpectFits(lines, c, *face);
        const desktop_test::XCaption c_OnPictures[] = {
            {"at 677,422 size 40", 677, 40, 1, "ui_shop14", 9, 11, 677, 1, 422, 397},     // the 2X card's time
            {"at 897,422 size 36", 897, 36, 1, "ui_shop14", 9, 12, 897, 1, 422, 397},     // the booster card's
            {"at 950,372 size 55", 950, 55, 0, "ui_battle10", 22, 0, 975, 1, 372, 400},    // "PvP" in a season
            {"at 950,385 size 35", 950, 35, 0, "ui_battle10", 22, 0, 975, 1, 385, 400, 0}, // the season's number
        };
        for (const auto& c : c_OnPictures) desktop_test::ExpectFits(lines, c, *face, 5);

        // The panels the windows draw under what they cover are opaque all over: a see-through fill let the cloud
        // upload's lines show through the gift window, the pause menu through "Leave this battle?" and the lobby
        // through the settings.
        const struct {
            const char* screen;
            const char* sheet;
            int motion, frame;
        } c_OpaquePanels[] = {
            {"the settings window", "ui_battle06", 21, 2},       {"the game-id window", "ui_battle06", 21, 3},
            {"a notice", "ui_battle06", 17, 0},                   {"a question with a title", "ui_battle06", 17, 1},
            {"the calendar", "ui_battle06", 1, 0},                {"the gift window", "ui_battle06", 0, 0},
            {"a gift's row", "ui_battle06", 0, 2},                {"the rewards window", "ui_battle06", 14, 0},
            {"the cloud upload window", "ui_battle06_01", 0, 0}, {"the cloud download window", "ui_battle06_01", 1, 0},
            {"the quest window", "ui_battle35", 0, 0},            {"the PVP lobby", "ui_battle11", 8, 0},
            {"the item pages", "ui_shop09", 0, 0},                {"the item pages' side panel", "ui_battle09", 8, 0},
        };
        const std::vector<desktop_test::XSpriteDraw> drawn = desktop_test::SpritesDrawn(lines);
        for (const auto& p : c_OpaquePanels) {
            EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const desktop_test::XSpriteDraw& d) {
                return d.sheet == p.sheet && d.motion == p.motion && d.frame == p.frame;
            })) << p.screen << ": not drawn";
            EXPECT_GT(desktop_test::OpaqueShare(p.sheet, p.motion, p.frame), 0.99) << p.screen << ": " << p.sheet << " motion "
                                                                                  << p.motion << " frame " << p.frame;
        }

        // The PVP lobby's cards write the nicknames from x 178 and 874 (Noto, outline 1, 31.5 from 15 characters
        // on) left of the tier and league badges at 370 and 1066: the default "Commander_" and six digits ends
        // clear of the badge.
        const auto noto = plat::FontFace::Open((fs::path(testing_support::PackageDir()) / "fonts" / "NotoSans-Regular.ttf").string());
        ASSERT_NE(noto, nullptr);
        int nicknames = 0;
        for (const auto& [nameX, badgeX] : {std::pair{178, 370}, std::pair{874, 1066}}) {
            const std::string where = "font -996 at " + std::to_string(nameX) + ",120 size ";
            const auto badge = std::find_if(drawn.begin(), drawn.end(), [&](const desktop_test::XSpriteDraw& d) {
                return d.sheet == "ui_battle11" && d.motion == 11 && d.x == float(badgeX) && d.y == 124;
            });
            ASSERT_NE(badge, drawn.end()) << "no badge at " << badgeX;
            const float badgeLeft = badge->x + desktop_test::FrameSpan(badge->sheet, 11, badge->frame).left * badge->scale;
            for (const std::string& line : lines) {
                const size_t at = line.find(" draw text: " + where);
                if (at == std::string::npos) continue;
                const size_t open = line.find('"', at), close = line.rfind('"');
                const std::string name = line.substr(open + 1, close - open - 1);
                const float size = CXSystemFilesText::GetConvertStringLength(name) >= 15 ? 31.5f : 35;
                const float right = float(nameX) + desktop_test::TextWidth(*noto, name, size) - 2; // outline 1, not 2
                EXPECT_LT(right, badgeLeft) << "\"" << name << "\" runs into the badge at " << badgeX;
                ++nicknames;
                break;
            }
        }
        EXPECT_EQ(nicknames, 2) << "both cards' nicknames drawn";
    }
    if (!c_bPixels) return;

    // The lobby's BATTLE caption, drawn before the button's plate: its first letters show as much ink as
    // its last ones, where a plate over it would leave only its last letters.
    plat::Image image;
    ASSERT_TRUE(LoadShot(dir, c_iLobbyFrame, image)) << "no screenshot of frame " << c_iLobbyFrame;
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

    // Windows over the lobby: a box where the screen draws nothing but its panel shows the panel's
    // colour, where a panel that lets the lobby show through would leave the dimmed lobby. Each shot is
    // the first one after the script saw the screen's text, plus a wait for its pop-ups.
    constexpr unsigned char c_Dark[3] = {24, 30, 48}, c_Window[3] = {14, 44, 58};
    const struct {
        const char* screen;
        const char* seen;
        int after;
        int x0, y0, x1, y1;
        const unsigned char (&colour)[3];
    } c_Panels[] = {
        {"the rankings' first row, left of its rank", "\"LEADERS\"", 0, 135, 160, 152, 210, c_Window},
        {"the gift window's panel under its list", "\"GIFTS\"", 0, 140, 520, 190, 590, c_Dark},
        {"the PVP lobby's backdrop", "Fight the armies", 120, 620, 370, 700, 440, c_Window},
        {"the PVP lobby's player card", "Fight the armies", 120, 38, 150, 58, 180, c_Dark},
        {"the cloud upload window's panel", "Keep a copy of your game", 0, 200, 490, 330, 530, c_Dark},
        {"the cloud download window's panel", "Bring back your game", 0, 200, 430, 340, 520, c_Dark},
        {"the quest window's panel left of its rows", "WEEKLY", 0, 60, 200, 230, 580, c_Window},
    };
    for (const auto& p : c_Panels) {
        const int seen = SeenAt(lines, p.seen);
        ASSERT_GE(seen, 0) << p.screen << ": the script did not see " << p.seen;
        const int frame = (seen + p.after) / c_iShotEvery * c_iShotEvery + c_iShotEvery;
        plat::Image shot;
        ASSERT_TRUE(LoadShot(dir, frame, shot)) << p.screen << ": no screenshot of frame " << frame;
        const int area = (p.x1 - p.x0) * (p.y1 - p.y0);
        EXPECT_GT(PixelsOf(shot, p.x0, p.y0, p.x1, p.y1, p.colour) * 10, area * 9) << p.screen << " at frame " << frame;
    }

    // The cloud windows show their close mark where their close area is: the panel's box 0, at the screen
    // centre, holds the mark's white cross (where it was an empty dark square). On the download window the help
    // line under "Game ID" (y 583) reads on without a gap: between "Tap the box" and "to type it" no stretch of the row
    // is wider than a few letters' room (it was a hundred points of bare panel).
    auto firstShot = [&](const char* seen, plat::Image& shot) {
        const int at = SeenAt(lines, seen);
        return at >= 0 && LoadShot(dir, at / c_iShotEvery * c_iShotEvery + c_iShotEvery, shot);
    };
    {
        desktop_test::XPackageFiles files;
        for (const auto& [motion, seen] : {std::pair{0, "Keep a copy of your game"}, std::pair{1, "Bring back your game"}}) {
            plat::Image shot;
            ASSERT_TRUE(firstShot(seen, shot)) << seen;
            const desktop_test::XSpan box = desktop_test::FrameBox("ui_battle06_01", motion, 0, 0);
            ASSERT_LT(box.left, box.right) << "motion " << motion << ": no close area";
            EXPECT_GT(WhitePixels(shot, 568 + int(box.left), 320 + int(box.top), 568 + int(box.right), 320 + int(box.bottom)), 400)
                << "motion " << motion << ": no close mark on the close area";
        }
    }
    plat::Image download;
    ASSERT_TRUE(firstShot("Bring back your game", download));
    std::vector<bool> inked;
    for (int x = 395; x < 720; ++x)
        inked.push_back(CountPixels(download, x, 573, x + 1, 593, [](const unsigned char* p) { return std::max({p[0], p[1], p[2]}) > 120; }) > 0);
    const auto lineFrom = std::find(inked.begin(), inked.end(), true);
    const auto lineTo = std::find(inked.rbegin(), inked.rend(), true).base();
    int gap = 0, widest = 0;
    for (auto it = lineFrom; it < lineTo; ++it) {
        gap = *it ? 0 : gap + 1;
        widest = std::max(widest, gap);
    }
    EXPECT_GT(lineTo - lineFrom, 250) << "the help line is drawn";
    EXPECT_LT(widest, 14) << "a gap of " << widest << " points in the help line";
}

#ifndef GAME_SANITIZED_BUILD
static void ExpectOwnPictures(const plat::Image& shot, const char* sheetName, const std::vector<std::array<int, 4>>& boxes,
                              float tint = 1);

// The settings window's rows name their switch and sliders: each row's caption, drawn from x 150, writes its
// word in white as far as x 300, and no two rows show the same word (the rows once showed signs alone). Their
// icons at x 120 are pictures, each its own (a shaking phone, a speaker, a note, a globe), where they were a
// triangle, a square in a square, a dot and a diamond.
TEST(DesktopScreenWalkTest, TheSettingsRowsShowTheirCaptions) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    ASSERT_EQ(online.Run("--frames 460" + online.Shots(460) + desktop_test::kOnlineLobby + "--touch 70,290@400"), 0)
        << "see " << dir.File("err.txt");
    const plat::Image shot = desktop_test::ReadPicture(dir.File("shots/frame_000460.png"));
    ASSERT_GT(shot.GetWidth(), 0);
    std::vector<std::vector<bool>> words;
    for (int y : {210, 300, 390, 480}) { // vibration, effects, music, language
        std::vector<bool> white;
        for (int py = y - 14; py < y + 14; ++py)
            for (int px = 190; px < 300; ++px) {
                const unsigned char* p = &shot.GetData()[(static_cast<size_t>(py * shot.GetHeight() / 640) * shot.GetWidth() +
                                                          static_cast<size_t>(px * shot.GetWidth() / 1136)) * 4];
                white.push_back(p[0] > 180 && p[1] > 180 && p[2] > 180);
            }
        EXPECT_GT(std::count(white.begin(), white.end(), true), static_cast<long>(white.size() / 20)) << "row " << y << ": " << std::count(white.begin(), white.end(), true) << " of " << white.size();
        for (const auto& other : words) EXPECT_NE(white, other) << "row " << y << " repeats a caption";
        words.push_back(white);
    }
    std::vector<std::array<int, 4>> icons;
    for (const int y : {210, 300, 390, 480}) icons.push_back({120 - 26, y - 26, 120 + 26, y + 26});
    ExpectOwnPictures(shot, "ui_battle06.png", icons);
    // The language buttons are arrows: yellow heads whose broad end faces the language name between them, the
    // previous one (365,480) pointing left, the next one (545,480) right.
    for (const int x : {365, 545}) {
        int nearName = 0, farSide = 0;
        for (int py = 460; py < 500; ++py)
            for (int px = x - 20; px < x + 20; ++px) {
                const unsigned char* p = &shot.GetData()[(static_cast<size_t>(py * shot.GetHeight() / 640) * shot.GetWidth() +
                                                          static_cast<size_t>(px * shot.GetWidth() / 1136)) * 4];
                if (p[0] > 200 && p[1] > 180 && p[2] < 170) ++((px < x) == (x < 455) ? farSide : nearName);
            }
        EXPECT_GT(nearName, 200) << "arrow at " << x;
        EXPECT_GT(nearName, 2 * farSide) << "arrow at " << x << " points away from the language name";
    }
}

// The settings window's controls read as they act: the vibration switch reads ON on a blue plate while
// vibration is on and, once tapped, OFF on a grey one; each volume bar lights as many of its 20 cells as its
// saved volume / 5, grey beyond them, where the switch was one sign in either state and the bars a heap of
// squares.
TEST(DesktopScreenWalkTest, TheSettingsSwitchAndBarsReadAsTheyAct) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    ASSERT_EQ(online.RunFromLobby(500, online.Shots(20) + "--touch 70,290@400 --touch 518,210@470"), 0)
        << "see " << dir.File("err.txt");
    EXPECT_EQ(desktop_test::SavedWord(dir, "xfileio_options.xpp", 16), 0) << "not saved before the window closes";
    int on = 0, off = 0;
    for (const std::string& line : desktop_test::LogLines(desktop_test::Text(dir, "save/battlegame.log"))) {
        if (line.find(" motion 32 at 518,210,") == std::string::npos) continue;
        on += line.find(" frame 10 sheet ui_battle06") != std::string::npos;
        off += line.find(" frame 11 sheet ui_battle06") != std::string::npos;
    }
    EXPECT_GT(on, 0) << "the switch while vibration is on";
    EXPECT_GT(off, 0) << "the switch once tapped";

    const unsigned char blue[3] = {36, 92, 150}, grey[3] = {60, 62, 70}, lit[3] = {250, 226, 120};
    const plat::Image before = desktop_test::ReadPicture(dir.File("shots/frame_000460.png"));
    const plat::Image after = desktop_test::ReadPicture(dir.File("shots/frame_000500.png"));
    ASSERT_GT(before.GetWidth(), 0);
    ASSERT_GT(after.GetWidth(), 0);
    // The plate, 100 x 44 around (518, 210), and its word in white over its middle.
    const int plate = 100 * 44;
    EXPECT_GT(PixelsOf(before, 468, 188, 568, 232, blue) * 10, plate * 6) << "ON's blue plate";
    EXPECT_GT(PixelsOf(after, 468, 188, 568, 232, grey) * 10, plate * 6) << "OFF's grey plate";
    std::vector<bool> words[2];
    for (int k = 0; k < 2; ++k) {
        const plat::Image& shot = k == 0 ? before : after;
        CountPixels(shot, 480, 196, 556, 224, [&](const unsigned char* p) {
            words[k].push_back(p[0] > 200 && p[1] > 200 && p[2] > 200);
            return true;
        });
        EXPECT_GT(std::count(words[k].begin(), words[k].end(), true), 100) << (k == 0 ? "ON" : "OFF");
    }
    EXPECT_NE(words[0], words[1]) << "the two words differ";

    const int64_t volumes[2] = {desktop_test::SavedWord(dir, "xfileio_options.xpp", 8),
                                desktop_test::SavedWord(dir, "xfileio_options.xpp", 0)}; // effects, music
    for (int bar = 0; bar < 2; ++bar) {
        const int y = bar == 0 ? 300 : 390, full = static_cast<int>(volumes[bar] / 5);
        for (int i = 0; i < 20; ++i) {
            if (i == full) continue; // under the knob
            const int x = 365 + 9 * i;
            EXPECT_GT(PixelsOf(before, x - 2, y - 10, x + 2, y + 10, i < full ? lit : grey), 30)
                << "bar " << y << ", cell " << i << " of volume " << volumes[bar];
        }
    }
}

// The settings window's row captions and its switch's ON and OFF are type that stays sharp on a window twice
// the design size: solid white strokes whose edges are a pixel or so across, fewer soft pixels than white ones.
// They were once the block font magnified into blurred squares, over two soft pixels for each white one.
TEST(DesktopScreenWalkTest, TheSettingsWordsStaySharpOnALargeWindow) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    ASSERT_EQ(desktop_test::RunSession(dir, 300, "--frame-size 2272x1280 --touch 568,320@40 --touch 70,290@200 --touch 518,210@250"), 0)
        << "see " << dir.File("err.txt");
    const plat::Image on = desktop_test::ReadPicture(dir.File("shots/frame_000240.png"));
    const plat::Image off = desktop_test::ReadPicture(dir.File("shots/frame_000300.png"));
    ASSERT_EQ(on.GetWidth(), 2272);
    ASSERT_EQ(off.GetWidth(), 2272);
    struct XWord {
        const char* what;
        const plat::Image& shot;
        int x0, y0, x1, y1; // game points, inside the row or the switch's plate
    };
    const XWord words[] = {
        {"vibration", on, 152, 190, 335, 230}, {"sound", on, 152, 280, 335, 320}, {"music", on, 152, 370, 335, 410},
        {"language", on, 152, 460, 335, 500}, {"ON", on, 478, 198, 558, 222},     {"OFF", off, 478, 198, 558, 222},
    };
    for (const XWord& w : words) {
        int white = 0, soft = 0;
        for (int py = w.y0 * 2; py < w.y1 * 2; ++py)
            for (int px = w.x0 * 2; px < w.x1 * 2; ++px) {
                const unsigned char* p = &w.shot.GetData()[(static_cast<size_t>(py) * 2272 + static_cast<size_t>(px)) * 4];
                const int least = std::min({p[0], p[1], p[2]});
                white += least > 200;
                soft += least > 70 && least <= 200;
            }
        EXPECT_GT(white, 600) << w.what;
        EXPECT_LT(soft * 10, white * 3) << w.what << ": " << soft << " soft pixels to " << white << " white";
    }
}

// Each box (x0, y0, x1, y1 in game points) of the shot shows mostly colours that only the strips below the
// sheet's cells hold (times tint, for a button drawn dimmed), so a picture from there and not a cell's plain tile,
// and no two boxes show the same pixels.
static void ExpectOwnPictures(const plat::Image& shot, const char* sheetName, const std::vector<std::array<int, 4>>& boxes,
                              float tint) {
    const plat::Image sheet = desktop_test::ReadPicture((fs::path(testing_support::PackageDir()) / sheetName).string());
    ASSERT_GT(shot.GetWidth(), 0);
    ASSERT_GT(sheet.GetHeight(), 256) << sheetName;
    const auto pictures = desktop_test::StripColours(sheet, 256);
    std::vector<std::vector<unsigned char>> seen;
    for (const auto& [x0, y0, x1, y1] : boxes) {
        EXPECT_GT(desktop_test::Shares(shot, x0, y0, x1, y1, pictures, tint).art, 0.6) << "picture at " << x0 << "," << y0;
        std::vector<unsigned char> pixels;
        for (int py = y0; py < y1; ++py) {
            const unsigned char* row = &shot.GetData()[(static_cast<size_t>(py * shot.GetHeight() / 640) * shot.GetWidth() +
                                                        static_cast<size_t>(x0 * shot.GetWidth() / 1136)) * 4];
            pixels.insert(pixels.end(), row, row + (x1 - x0) * 4 * shot.GetWidth() / 1136);
        }
        for (const auto& other : seen) EXPECT_NE(pixels, other) << "picture at " << x0 << "," << y0 << " repeats another";
        seen.push_back(pixels);
    }
}

// 300 frames of the demo player's save with no server and the taps of `taps`, a shot every 20 frames into
// dir/shots; the system() status.
static int RunDemoPlayerOffline(const testing_support::TempDir& dir, const std::string& taps) {
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    return desktop_test::RunSession(dir, 300, taps);
}

// The lobby's menu buttons are pictures of what they open (a gift, a bag, a cup, a screen, a cog, a list), each
// from the strips below ui_battle01's cells and each its own, above the caption written over the button's foot;
// the PVP button's swords stay behind its title. The buttons were once plain tiles with a sign.
TEST(DesktopScreenWalkTest, TheLobbysMenuButtonsShowWhatTheyOpen) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    ASSERT_EQ(online.Run("--frames 400" + online.Shots(400) + desktop_test::kOnlineLobby), 0) << "see " << dir.File("err.txt");
    std::vector<std::array<int, 4>> boxes;
    for (const int y : {100, 195, 290})
        for (const int x : {70, 180})
            boxes.push_back({x - 24, y - 26, x + 24, y + 8}); // above the caption: the upper two thirds (scale 0.9, 58 points)
    ExpectOwnPictures(desktop_test::ReadPicture(dir.File("shots/frame_000400.png")), "ui_battle01.png", boxes);
}

// The lobby's bottom row (SHIPS, DEFENCE, BOOSTERS, LABS, HEROES at scale 1.1, their captions 23 below the
// centre, the pictures above them) and the stage button beside "STAGE n" (905, 505, scale 0.75) are pictures of
// what they open, each its own, where they were plain tiles with a sign. Offline: the row does not wait on the
// server.
TEST(DesktopScreenWalkTest, TheLobbysBottomRowAndStageButtonShowWhatTheyOpen) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    ASSERT_EQ(RunDemoPlayerOffline(dir, "--touch 568,320@40"), 0) << "see " << dir.File("err.txt");
    std::vector<std::array<int, 4>> boxes;
    for (const int x : {140, 290, 440, 590, 740})
        boxes.push_back({x - 24, 565 - 55, x + 24, 565 - 7}); // above the caption (53 points, ending 4 above the point)
    boxes.push_back({905 - 20, 505 - 20, 905 + 20, 505 + 20});
    ExpectOwnPictures(desktop_test::ReadPicture(dir.File("shots/frame_000300.png")), "ui_battle01.png", boxes);
}

// A battle's auto button (1104, 33) and speed button (1043, 33), scale 0.6, dimmed to 0.7 while auto play is off
// and the faster speeds are not owned, are a looped arrow and a fast-forward head, where they were plain tiles.
TEST(DesktopScreenWalkTest, TheBattlesAutoAndSpeedButtonsShowWhatTheyDo) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    ASSERT_EQ(RunDemoPlayerOffline(dir, "--battle 3 --touch 568,320@41"), 0) << "see " << dir.File("err.txt");
    ExpectOwnPictures(desktop_test::ReadPicture(dir.File("shots/frame_000300.png")), "ui_battle12.png",
                      {{1104 - 16, 33 - 16, 1104 + 16, 33 + 16}, {1043 - 16, 33 - 16, 1043 + 16, 33 + 16}}, 0.7f);
}

// Shares of a box of game points showing the coin's gold (red and green high, blue low) and the gem's blue.
static std::pair<double, double> GoldAndBlue(const plat::Image& shot, int x, int y, int half) {
    int gold = 0, blue = 0;
    const int all = CountPixels(shot, x - half, y - half, x + half, y + half, [&](const unsigned char* p) {
        gold += p[0] > 200 && p[1] > 140 && p[1] < 220 && p[2] < 110;
        blue += p[2] > 180 && p[2] > p[0] + 60;
        return true;
    });
    return {double(gold) / all, double(blue) / all};
}

// Every amount of gold or gems on the lobby's windows stands beside a gold coin or a blue gem, where one tile
// with a sign stood for either: the quest rewards (gold on the daily rows, gems for all five), the gift window's
// gifts (gold, then gems) and the free page's gold and gems cards.
TEST(DesktopScreenWalkTest, EveryAmountOfGoldOrGemsShowsACoinOrAGem) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    // The quests (shot at 460), closed; the free page (560), closed past its alert notice; the gifts (680).
    ASSERT_EQ(online.Run("--frames 680" + online.Shots(20) + desktop_test::kOnlineLobby +
                         "--touch 180,290@400 --touch 1058,80@470 --touch 180,195@500 --touch 20,43@570 "
                         "--touch 568,420@600 --touch 70,100@620"),
              0)
        << "see " << dir.File("err.txt");
    const struct {
        const char* what;
        int frame, x, y, half;
        bool gems;
    } c_Icons[] = {
        {"a daily quest's gold", 460, 683, 219, 12, false}, {"another daily quest's gold", 460, 683, 465, 12, false},
        {"all five quests' gems", 460, 683, 547, 10, true}, {"the free gold card", 560, 237, 359, 12, false},
        {"the free gems card", 560, 457, 357, 9, true},     {"a gift of gold", 680, 715, 246, 10, false},
        {"a gift of gems", 680, 715, 346, 8, true},
    };
    for (const auto& icon : c_Icons) {
        char name[40];
        std::snprintf(name, sizeof name, "shots/frame_%06d.png", icon.frame);
        const plat::Image shot = desktop_test::ReadPicture(dir.File(name));
        ASSERT_GT(shot.GetWidth(), 0) << name;
        const auto [gold, blue] = GoldAndBlue(shot, icon.x, icon.y, icon.half);
        EXPECT_GT(icon.gems ? blue : gold, 0.4) << icon.what << " at " << icon.x << "," << icon.y;
        EXPECT_LT(icon.gems ? gold : blue, 0.05) << icon.what << " shows the other currency's colour";
    }
}

// The booster, defence and labs pages show their items as pictures from the strips below their sheets' cells
// (ui_battle08_01, _02 and _05: a medkit, a wall, a welder), in the grid (over plain blue plates, scale 0.65) and
// in the selected item's panel (770, 150); their battle switch (630, 115) is a switch; the defence panel's
// UPGRADE and BUY (796 and 964 at y 560) are blue buttons under the coin and the gem of their prices, as the
// labs' UPGRADE (880, 560) is under its coin. Each was a plain tile with a sign.
TEST(DesktopScreenWalkTest, TheItemPagesShowTheirItemsSwitchesAndPrices) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    // The boosters (shot at 260), closed; the defence page with its first item chosen (380), closed; the labs (480).
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    ASSERT_EQ(desktop_test::RunSession(dir, 500, "--touch 568,320@40 --touch 440,565@200 --touch 20,43@270 "
                                                 "--touch 290,565@300 --touch 133,217@350 --touch 20,43@390 "
                                                 "--touch 590,565@420"),
              0)
        << "see " << dir.File("err.txt");
    const unsigned char plateBlue[3] = {36, 92, 150};
    const struct {
        const char* page;
        int frame;
        const char* sheet;
        bool bSwitch;
    } c_Pages[] = {{"the boosters", 260, "ui_battle08_01.png", true},
                   {"the defence page", 380, "ui_battle08_02.png", true},
                   {"the labs", 480, "ui_battle08_05.png", false}};
    for (const auto& page : c_Pages) {
        char name[40];
        std::snprintf(name, sizeof name, "shots/frame_%06d.png", page.frame);
        const plat::Image shot = desktop_test::ReadPicture(dir.File(name));
        ASSERT_GT(shot.GetWidth(), 0) << name;
        const plat::Image sheet = desktop_test::ReadPicture((fs::path(testing_support::PackageDir()) / page.sheet).string());
        ASSERT_GT(sheet.GetHeight(), 256) << page.sheet;
        const auto pictures = desktop_test::StripColours(sheet, 256);
        EXPECT_GT(desktop_test::Shares(shot, 121, 205, 145, 229, pictures).art, 0.15) << page.page << ": the first item's picture";
        EXPECT_GT(desktop_test::Shares(shot, 760, 140, 780, 160, pictures).art, 0.15) << page.page << ": the panel's picture";
        // The plate's fill between the grid item's picture and its ring.
        EXPECT_GT(PixelsOf(shot, 98, 200, 108, 234, plateBlue), 300) << page.page << ": the first item's plate";
        if (page.bSwitch) {
            const plat::Image ui = desktop_test::ReadPicture((fs::path(testing_support::PackageDir()) / "ui_battle09.png").string());
            EXPECT_GT(desktop_test::Shares(shot, 612, 105, 648, 125, desktop_test::StripColours(ui, 256)).art, 0.6)
                << page.page << ": the battle switch";
        }
    }
    const plat::Image defence = desktop_test::ReadPicture(dir.File("shots/frame_000380.png"));
    const plat::Image labs = desktop_test::ReadPicture(dir.File("shots/frame_000480.png"));
    ASSERT_GT(defence.GetWidth(), 0);
    ASSERT_GT(labs.GetWidth(), 0);
    EXPECT_GT(PixelsOf(defence, 722, 540, 744, 580, plateBlue), 700) << "UPGRADE's button left of its coin";
    EXPECT_GT(PixelsOf(defence, 890, 540, 912, 580, plateBlue), 700) << "BUY's button left of its gem";
    const struct {
        const char* what;
        const plat::Image& shot;
        int x;
        bool gems;
    } c_Prices[] = {{"the defence upgrade's coin", defence, 764, false},
                    {"the defence item's gem", defence, 942, true},
                    {"the labs upgrade's coin", labs, 845, false}};
    for (const auto& price : c_Prices) {
        const auto [gold, blue] = GoldAndBlue(price.shot, price.x, 560, 8);
        EXPECT_GT(price.gems ? blue : gold, 0.4) << price.what;
        EXPECT_LT(price.gems ? gold : blue, 0.05) << price.what << " shows the other currency's colour";
    }
}

// The level gauge beside the chosen hero's name (415, 172, scale 0.75) is a dark bar filled from its left end, where
// the fill was a whole sheet stretched into a tall stripe down past the name and the gauge a tile with a sign.
TEST(DesktopScreenWalkTest, TheHerosLevelGaugeIsABar) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    ASSERT_EQ(RunDemoPlayerOffline(dir, "--touch 568,320@40 --touch 740,565@200"), 0) << "see " << dir.File("err.txt");
    const plat::Image shot = desktop_test::ReadPicture(dir.File("shots/frame_000300.png"));
    ASSERT_GT(shot.GetWidth(), 0);
    const unsigned char dark[3] = {24, 30, 48};
    EXPECT_GT(PixelsOf(shot, 450, 166, 505, 178, dark), 55 * 12 * 7 / 10) << "the gauge's bar right of its percentage";
    EXPECT_LT(ColourfulPixels(shot, 319, 182, 339, 194), 10) << "the fill runs down past the gauge";
}

// The pause menu's LOBBY, RETRY and RESUME (408, 568 and 728 at y 355, their captions below) are pictures of
// what they do, each its own, where they were a diamond, a ring and a dot.
TEST(DesktopScreenWalkTest, ThePauseMenusButtonsShowWhatTheyDo) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    ASSERT_EQ(RunDemoPlayerOffline(dir, "--battle 1 --touch 568,320@41 --touch 35,35@240"), 0) << "see " << dir.File("err.txt");
    std::vector<std::array<int, 4>> boxes;
    for (const int x : {408, 568, 728})
        boxes.push_back({x - 26, 355 - 26, x + 26, 355 + 26});
    ExpectOwnPictures(desktop_test::ReadPicture(dir.File("shots/frame_000300.png")), "ui_battle09.png", boxes);
}

// The hero window's deck step points at three deck slots (210, 531 and 959 at y 575) with a hand, where a
// green tile cycled through its signs: the hand's skin shows within the slot's upper part.
TEST(DesktopScreenWalkTest, TheDeckStepPointsWithAHand) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    // A player with eight heroes who has not been through the guided deck step: HEROES starts it.
    ASSERT_TRUE(desktop_test::SetSavedWord(dir, "xfileio_optionsext.xpp", CXFileIOOptionsExt::OFS_DECK2COUNT, 0));
    fs::create_directories(dir.File("shots"));
    ASSERT_EQ(desktop_test::RunSession(dir, 300, "--touch 568,320@40 --touch 740,565@200"), 0) << "see " << dir.File("err.txt");
    const plat::Image shot = desktop_test::ReadPicture(dir.File("shots/frame_000260.png"));
    ASSERT_GT(shot.GetWidth(), 0);
    const std::set<unsigned> skin = {0xFAE0C4};
    for (const int x : {210, 531, 959})
        EXPECT_GT(desktop_test::Shares(shot, x - 40, 530, x + 40, 600, skin).art, 0.03) << "the slot at " << x;
}

// After the stage map icon's notice (905, 505) a hand points up at each stage arrow from 40 below it (scale
// 0.7), where a green tile with a sign blinked there: its frames are pictures and its skin shows below the arrows.
TEST(DesktopScreenWalkTest, TheStageArrowsHintPointsWithAHand) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    // A player who has not been through the lobby's hints (its options-extension hint step): the icon's notice
    // comes, and its OK starts the hint.
    constexpr size_t c_iLobbyHintStep = 448;
    ASSERT_TRUE(desktop_test::SetSavedWord(dir, "xfileio_optionsext.xpp", c_iLobbyHintStep, 0));
    fs::create_directories(dir.File("shots"));
    ASSERT_EQ(desktop_test::RunSession(dir, 300, "--trace-draws --log-level debug --touch 568,320@40 --touch 905,505@200 "
                                                 "--touch 568,420@260"),
              0)
        << "see " << dir.File("err.txt");
    const std::vector<std::string> lines = desktop_test::LogLines(desktop_test::Text(dir, "save/battlegame.log"));
    ASSERT_TRUE(desktop_test::Drawn(lines, "Arrows pick a stage")) << "the map icon's notice";
    {
        desktop_test::XPackageFiles files;
        desktop_test::ExpectPicturesNotSigns(lines, {{"the stage arrows' hint", "ui_battle23", 31, {-1}}});
    }
    const plat::Image shot = desktop_test::ReadPicture(dir.File("shots/frame_000280.png"));
    ASSERT_GT(shot.GetWidth(), 0);
    const std::set<unsigned> skin = {0xFAE0C4};
    // The lower arrow's hand at full strength; the higher one's is dimmed while no higher stage is open.
    EXPECT_GT(desktop_test::Shares(shot, 440, 330, 480, 375, skin).art, 0.05) << "the hand below the lower stage's arrow";
}

// Stage 4's quest panel (568, 220) for a player who has cleared three stages is a dark plate under its title,
// its reward with a gem before it, its goal and "1/1", where a beige tile with a ring lay over both lines.
TEST(DesktopScreenWalkTest, TheStageQuestPanelHoldsItsLines) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    ASSERT_TRUE(demo::WriteDemoSave(dir.File("save"), 3));
    fs::create_directories(dir.File("shots"));
    ASSERT_EQ(desktop_test::RunSession(dir, 200, "--trace-draws --log-level debug --battle 4 --touch 568,320@41"), 0)
        << "see " << dir.File("err.txt");
    const std::vector<std::string> lines = desktop_test::LogLines(desktop_test::Text(dir, "save/battlegame.log"));
    desktop_test::XPackageFiles files;
    desktop_test::ExpectPicturesNotSigns(lines, {{"stage 4's quest panel", "ui_battle05_01", 0, {1}}});
    const auto face = plat::FontFace::Open((fs::path(testing_support::PackageDir()) / "fonts" / "LilitaOne-Regular.ttf").string());
    ASSERT_NE(face, nullptr);
    const desktop_test::XCaption c_Lines[] = {
        {"at 408,195 size 55", 408, 55, 0, "ui_battle05_01", 0, 1, 568, 1, 195, 220}, // STAGE QUEST
        {"at 693,197 size 38", 693, 38, 0, "ui_battle05_01", 0, 1, 568, 1, 197, 220}, // the gems
        {"at 411,245 size 32", 411, 32, 0, "ui_battle05_01", 0, 1, 568, 1, 245, 220}, // the goal
        {"at 792,246 size 37", 792, 37, 1, "ui_battle05_01", 0, 1, 568, 1, 246, 220}, // 1/1
    };
    for (const auto& c : c_Lines) desktop_test::ExpectFits(lines, c, *face, 5);
    const plat::Image shot = desktop_test::ReadPicture(dir.File("shots/frame_000200.png"));
    const auto [gold, blue] = GoldAndBlue(shot, 668, 197, 10);
    EXPECT_GT(blue, 0.4) << "the gem before the reward";
    EXPECT_LT(gold, 0.05) << "a coin before a reward of gems";
}

// Stage 9's quest asks for hero 14 (record 13), which its player took into the deck's first slot after stage 8:
// the slot's button sends the hero and the achieved pop-up (568, 220, scale 0.9) is a banner that says "QUEST
// COMPLETE!" in white beside a tick, where a beige tile with a plus stood.
TEST(DesktopScreenWalkTest, TheStageQuestsAchievedPopUpSaysSo) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    ASSERT_TRUE(demo::WriteDemoSave(dir.File("save"), 8));
    const size_t unit = offsetof(CXFileIOGameExt, m_XUnits) + 13 * sizeof(XPlayerLevelIO);
    ASSERT_TRUE(desktop_test::SetSavedWord(dir, "xfileio_gameext.xpp", unit + offsetof(XPlayerLevelIO, bOpen), 1));
    ASSERT_TRUE(desktop_test::SetSavedWord(dir, "xfileio_gameext.xpp", unit + offsetof(XPlayerLevelIO, fUnitLV), 5));
    // The slot: open, unit type 45 + 13.
    ASSERT_TRUE(desktop_test::SetSavedWord(dir, "xfileio_gameext.xpp", offsetof(CXFileIOGameExt, m_XBattleSlot),
                                           int64_t(58) << 32 | 1));
    fs::create_directories(dir.File("shots"));
    dir.Write("steps.txt", std::string("touch 568,320@41\n"
                                       "touch 568,220@200\n" // the quest's panel closed
                                       "touch 210,575@+60 every 40 until \"scale 0.90 frame 0 sheet ui_battle05_01\"\n"
                                       "end@+30\n"));
    ASSERT_EQ(desktop_test::RunSession(dir, 1500, "--seed 7 --trace-draws --log-level debug --battle 9 --script " + dir.File("steps.txt")), 0)
        << "see " << dir.File("err.txt");
    const std::vector<std::string> lines = desktop_test::LogLines(desktop_test::Text(dir, "save/battlegame.log"));
    {
        desktop_test::XPackageFiles files;
        desktop_test::ExpectPicturesNotSigns(lines, {{"the achieved pop-up", "ui_battle05_01", 1, {0}}});
    }
    const int seen = SeenAt(lines, "scale 0.90 frame 0 sheet ui_battle05_01");
    ASSERT_GE(seen, 0) << "no pop-up";
    plat::Image shot;
    const int frame = seen / 20 * 20 + 20;
    ASSERT_TRUE(LoadShot(dir, frame, shot)) << frame;
    // The words over the band right of the tick, and the tick's green at the band's left.
    EXPECT_GT(WhitePixels(shot, 470, 200, 740, 240), 800) << "frame " << frame;
    constexpr unsigned char c_Tick[3] = {40, 160, 70};
    EXPECT_GT(PixelsOf(shot, 398, 205, 430, 235, c_Tick), 60) << "frame " << frame;
}

// No black band lies over the top of a battle, whichever background set its stage takes (stages 1, 13, 91, 121,
// 163 and 157 take sets 1, 2, 4, 5, 6 and 7), nor of the lobby (set 3): the rows above the sky and those between
// the far hills and the ground show the scenery, where the camera framed the far layer 74 points (the lobby 32)
// below the screen's top and left a gap under its hills. The runs go side by side.
TEST(DesktopScreenWalkTest, TheBackgroundsCoverTheScreenFromItsTop) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    const std::vector<std::string> c_Runs = {"",           "--battle 1",   "--battle 13", "--battle 91",
                                             "--battle 121", "--battle 163", "--battle 157"};
    std::vector<std::unique_ptr<testing_support::TempDir>> dirs;
    std::string all;
    for (const std::string& run : c_Runs) {
        dirs.push_back(std::make_unique<testing_support::TempDir>());
        const testing_support::TempDir& dir = *dirs.back();
        desktop_test::CopyDemoPlayer(dir);
        fs::create_directories(dir.File("shots"));
        all += "(ASAN_OPTIONS=detect_leaks=0 " + desktop_test::Program() + " --package " + testing_support::PackageDir() +
               " --save " + dir.File("save") + " --headless --frames 300 --screenshot-every 300 --screenshot-dir " +
               dir.File("shots") + " --touch 568,320@41 " + run + " > " + dir.File("out.txt") + " 2>&1 || echo failed) & ";
    }
    const std::string cmd = "(" + all + "wait) | grep -q failed";
    EXPECT_NE(std::system(cmd.c_str()), 0) << "a run failed";
    for (size_t i = 0; i < c_Runs.size(); ++i) {
        const plat::Image shot = desktop_test::ReadPicture(dirs[i]->File("shots/frame_000300.png"));
        ASSERT_GT(shot.GetWidth(), 0) << "the lobby" << c_Runs[i];
        // Between the HUD's buttons at the top, and across the field under the hills.
        for (const auto& [y0, y1] : {std::pair{2, 14}, std::pair{60, 72}, std::pair{405, 425}}) {
            const int dark = CountPixels(shot, 300, y0, 1000, y1, [](const unsigned char* p) { return std::max({p[0], p[1], p[2]}) < 30; });
            EXPECT_LT(dark, (y1 - y0) * 700 / 20) << (c_Runs[i].empty() ? "the lobby" : c_Runs[i]) << ", rows " << y0 << "-" << y1;
        }
    }
}
#endif

// Stage 5's rain (the weather's drops, fx_particle01 motion 0) falls as streaks of water, where it fell as rings.
TEST(DesktopScreenWalkTest, StageFivesRainFallsAsStreaks) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    fs::create_directories(dir.File("shots"));
    ASSERT_EQ(desktop_test::RunSession(dir, 400, "--trace-draws --log-level debug --battle 5 --frame-size 284x160 --touch 568,320@41"), 0)
        << "see " << dir.File("err.txt");
    const std::vector<std::string> lines = desktop_test::LogLines(desktop_test::Text(dir, "save/battlegame.log"));
    desktop_test::XPackageFiles files;
    desktop_test::ExpectPicturesNotSigns(lines, {{"the rain", "fx_particle01", 0, {-1}}});
}

// The first cloud upload's OK opens the gift window with the upload's gift: taken and closed, the window
// stays closed (it once came back by itself, "No gifts yet" on an empty list, as the gift stored before the
// window opened still asked for an opening).
TEST(DesktopScreenWalkTest, TheGiftWindowTheUploadOpensStaysClosedOnceClosed) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    std::ofstream(online.dir.File("steps.txt")) << "touch 568,320@41\n"
                                                   "touch 568,480@+200\n"
                                                   "touch 568,320@+30\n"
                                                   "touch 70,290@+40\n"                          // settings
                                                   "touch 710,300@\"CLOUD UPLOAD\"+20\n"         // cloud upload
                                                   "touch 568,550@\"Keep a copy of your game\"+20\n" // UPLOAD
                                                   "touch 568,420@\"Upload complete!\"+20\n"     // its OK
                                                   "touch 855,163@\"TAKE ALL\"+20\n"             // the gifts taken
                                                   "touch 975,70@\"ReceiveAll\"+20\n"          // the window closed
                                                   "end@+80\n";
    ASSERT_EQ(online.Run("--seed 7 --trace-draws --log-level debug --frames 1500" + std::string(desktop_test::kSmallFrame) +
                         " --script " + online.dir.File("steps.txt")),
              0);
    const auto bytes = online.dir.Read("save/battlegame.log");
    const std::vector<std::string> lines = desktop_test::LogLines(std::string(bytes.begin(), bytes.end()));
    // From the gifts taken on: the window's title for the 20 frames before the close, not in the 80 after it.
    auto closed = std::find_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.find("script: line 9 saw") != std::string::npos; });
    ASSERT_NE(closed, lines.end());
    int titles = 0;
    for (auto it = closed; it != lines.end(); ++it)
        if (it->find("draw text: ") != std::string::npos && it->find("\"GIFTS\"") != std::string::npos) ++titles;
    EXPECT_GE(titles, 15);
    EXPECT_LE(titles, 30) << "the gift window came back after its close";
}

// Offline, the first cloud upload's UPLOAD still ends the cloud-save guide with its gift and opens the gift
// window, and the upload's empty reply shows its failure over that window. The window stands on its opening
// frame under the notice, which says it looks for new gifts; once OK closes the notice it lists the upload's
// gift under its own title.
TEST(DesktopScreenWalkTest, AFailedUploadLeavesTheGiftWindowListingTheUploadsGift) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    dir.Write("steps.txt", std::string("touch 568,320@41\n"
                                       "touch 568,480@+200\n"
                                       "touch 568,320@+30\n"
                                       "touch 70,290@+40\n"                              // settings
                                       "touch 710,300@\"CLOUD UPLOAD\"+20\n"             // cloud upload
                                       "touch 568,550@\"Keep a copy of your game\"+20\n" // UPLOAD
                                       "touch 568,420@\"The upload failed\"+20\n"        // its OK
                                       "wait@\"Gifts for you\"+1\n"
                                       "end@+60\n"));
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + desktop_test::Program() + " --package " +
                            testing_support::PackageDir() + " --save " + dir.File("save") +
                            " --headless --seed 7 --trace-draws --log-level debug --frames 1500" +
                            desktop_test::kSmallFrame + " --script " + dir.File("steps.txt") + " > " +
                            dir.File("out.txt") + " 2> " + dir.File("err.txt");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << desktop_test::Text(dir, "err.txt");
    const auto bytes = dir.Read("save/battlegame.log");
    const std::vector<std::string> lines = desktop_test::LogLines(std::string(bytes.begin(), bytes.end()));
    const auto seen = [&](int step) {
        const std::string text = "script: line " + std::to_string(step) + " saw";
        return std::find_if(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    const auto failed = seen(7), listed = seen(8);
    ASSERT_TRUE(failed < listed && listed != lines.end());
    // From the failure's first frame to the list after OK: the notice over the window's opening frame.
    const std::vector<std::string> notice(failed, listed), after(listed, lines.end());
    EXPECT_TRUE(desktop_test::Drawn(notice, "The upload failed. Try again later."));
    EXPECT_TRUE(desktop_test::Drawn(notice, "Checking for new gifts"));
    EXPECT_FALSE(desktop_test::Drawn(notice, "Loading"));
    EXPECT_TRUE(desktop_test::Drawn(after, "Cloud save gift"));
    EXPECT_FALSE(desktop_test::Drawn(after, "Checking for new gifts")) << "the window stays past its opening frame";
}

// The lobby's map icon (352) opens the stage choice over the dimmed lobby; its first press's notice says how the
// choice closes. A tap inside the choice's rectangle keeps it, one outside puts the STAGE plate and its arrows
// away and lights the lobby again, and the icon brings them back.
TEST(DesktopScreenWalkTest, TheMapIconsStageChoiceClosesAtATapOutsideIt) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    ASSERT_TRUE(desktop_test::SetSavedWord(dir, "xfileio_optionsext.xpp", 448, 0)) << "the hint not yet seen";
    fs::create_directories(dir.File("shots"));
    const std::string taps = " --touch 905,505@260"  // the icon: the notice
                             " --touch 568,420@320"  // its OK
                             " --touch 400,250@380"  // inside the choice, away from the arrows
                             " --touch 250,450@440"  // outside it
                             " --touch 905,505@500"; // the icon again
    ASSERT_EQ(desktop_test::RunGame(dir, "--seed 7 --trace-draws --log-level debug --frames 560 --screenshot-every 20 "
                                         "--screenshot-dir " +
                                             dir.File("shots") + taps),
              0)
        << desktop_test::Text(dir, "err.txt");
    const auto bytes = dir.Read("save/battlegame.log");
    const std::vector<std::string> lines = desktop_test::LogLines(std::string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(desktop_test::Drawn(lines, "Arrows pick a stage; tap elsewhere to close."));
    struct XState {
        int frame;
        bool plate, dimmed;
    };
    for (const XState& s : {XState{240, true, false}, XState{360, true, true}, XState{420, true, true},
                            XState{480, false, false}, XState{540, true, true}}) {
        plat::Image shot;
        ASSERT_TRUE(LoadShot(dir, s.frame, shot)) << s.frame;
        // The plate's white frame and STAGE; the sky left of it, under the dim of an open choice.
        EXPECT_EQ(WhitePixels(shot, 495, 268, 642, 370) > 400, s.plate) << "frame " << s.frame;
        const size_t skyX = 300 * size_t(shot.GetWidth()) / 1136, skyY = 150 * size_t(shot.GetHeight()) / 640;
        const unsigned char* sky = &shot.GetData()[(skyY * shot.GetWidth() + skyX) * 4];
        EXPECT_EQ(sky[2] < 90, s.dimmed) << "frame " << s.frame << ": sky blue " << int(sky[2]);
    }
}
