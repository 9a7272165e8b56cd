// A session in the PVP lobby of the desktop program against the loopback server, by scripted taps over
// the demo player's save (raised to tier 6): open the lobby (331), open and close the nickname box,
// change the league both ways, press BATTLE and let the lobby's battle button (332) start the battle. A restart finds the league, the nickname and the
// points with the loss taken in advance in the records. The opponent card names the downloaded player, and the
// season windows hide the lobby behind panels that hold their lines.
#include "net/CXNetwork.h"
#include "state/CXFileIODeviceID.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/GameRecords.h"
#include "state/XGameUploadDatas.h"
#include "SheetFrames.h"
#include "tools/gameserver/LoopbackServer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int c_iPoints = 3300;

const char* const c_szSession = "--touch 568,320@40 "  // title
                                "--touch 568,480@240 " // the daily reward: collect
                                "--touch 568,320@270 " // and close the calendar
                                "--touch 975,400@300 " // 331: the PVP lobby
                                "--touch 568,420@380 " // the lobby's first-visit tip
                                "--touch 568,420@420 "
                                "--touch 220,150@450 " // the nickname box opens
                                "--touch 700,420@490 " // a tap outside closes it
                                "--touch 405,545@520 " // league left: 0 -> 6
                                "--touch 730,545@530 " // league right: 6 -> 0
                                "--touch 405,545@540 " // and left again: 6
                                "--touch 945,570@560 " // BATTLE; 332 then starts the battle
                                "--touch 945,570@620"; // again, should a search still have been running

template <class T> bool ReadRecord(const testing_support::TempDir& dir, const std::string& name, T& out) {
    const auto bytes = dir.Read("save/" + name + ".xpp");
    if (bytes.size() != sizeof(T)) return false;
    std::memcpy(static_cast<void*>(&out), bytes.data(), sizeof(T));
    return true;
}

template <class T> void WriteRecord(const testing_support::TempDir& dir, const std::string& name, const T& in) {
    std::ofstream(dir.File("save/" + name + ".xpp"), std::ios::binary)
        .write(reinterpret_cast<const char*>(&in), sizeof(T));
}

int RunSession(const testing_support::TempDir& dir, const std::string& root, int frames, const std::string& script) {
    const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 GAME_SERVER_ROOT=" + root + " " + desktop_test::Program() +
                            " --package " + testing_support::PackageDir() + " --save " + dir.File("save") +
                            " --headless --log-level debug --wait-replies --frames " + std::to_string(frames) + " --screenshot-every 10 --screenshot-dir " +
                            dir.File("shots") + " " + script + " > " + dir.File("out.txt") + " 2> " + dir.File("err.txt");
    return std::system(cmd.c_str());
}

// The PVP lobby past its two notices, opened from the online lobby, shot at frame 460 into dir/shots.
int RunToTheLobbyPastItsNotices(const desktop_test::DemoPlayerOnline& online) {
    fs::create_directories(online.dir.File("shots"));
    return RunSession(online.dir, online.server->Root(), 460,
                      "--touch 568,320@40 --touch 568,480@240 --touch 568,320@270 --touch 975,400@300 "
                      "--touch 568,420@380 --touch 568,420@420");
}

} // namespace

TEST(DesktopPVPLobbyTest, TapsOpenTheLobbyChangeTheLeagueAndStartTheBattle) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir, www;
    const fs::path package = fs::path(testing_support::PackageDir()).parent_path();
    fs::copy(package / "server", www.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    gameserver::LoopbackServer server(www.Path());
    ASSERT_TRUE(server.Ok());
    fs::create_directories(dir.File("save"));
    fs::create_directories(dir.File("shots"));
    for (const auto& f : fs::directory_iterator(package / "demo_save"))
        fs::copy_file(f.path(), fs::path(dir.File("save")) / f.path().filename());
    {
        CXFileIOOptionsExt ext;
        ASSERT_TRUE(ReadRecord(dir, "xfileio_optionsext", ext));
        ext.Word(OFS_OPTIONSEXT_PVP_TIER_FLOOR) = 3200;
        ext.Word(OFS_OPTIONSEXT_PVP_SCORE) = c_iPoints;
        ext.Word(OFS_OPTIONSEXT_PVP_TIER) = 0;
        ext.Word(856) = 2; // the nation hint was seen: the nickname box opens at once
            WriteRecord(dir, "xfileio_optionsext", ext);
    }

    ASSERT_EQ(RunSession(dir, server.Root(), 720, c_szSession + std::string(desktop_test::kSmallFrame)), 0) << "see " << dir.File("err.txt");
    // The box, the lobby after the league change, the battle.
    for (const char* shot : {"shots/frame_000470.png", "shots/frame_000540.png", "shots/frame_000700.png"})
        EXPECT_TRUE(fs::exists(dir.File(shot))) << shot;
    const auto bytes = dir.Read("save/battlegame.log");
    const std::string log(bytes.begin(), bytes.end());
    EXPECT_NE(log.find("did begin"), std::string::npos) << "the nickname box took the keyboard";
    EXPECT_NE(log.find("battle start: set-up done (mode 1"), std::string::npos) << "a PVP battle started";
    // The opponent's build dumps its values where the tables' dumps are: at debug.
    EXPECT_NE(log.find(" D PVP m_XGameBaseLV, "), std::string::npos);

    // A restart: the records hold what the lobby left.
    ASSERT_EQ(RunSession(dir, server.Root(), 60, "--touch 568,320@40"), 0) << "see " << dir.File("err.txt");
    CXFileIOOptionsExt ext;
    ASSERT_TRUE(ReadRecord(dir, "xfileio_optionsext", ext));
    EXPECT_EQ(ext.Word(OFS_OPTIONSEXT_PVP_TIER), 6) << "the league chosen";
    const int64_t points = ext.Word(OFS_OPTIONSEXT_PVP_SCORE);
    EXPECT_TRUE(points == c_iPoints - 35 || points == c_iPoints - 40) << points << ": tier 6's loss taken in advance";
    CXFileIODeviceID device;
    ASSERT_TRUE(ReadRecord(dir, "xfileio_deviceid", device));
    EXPECT_NE(device.strNickname[0], '\0') << "a nickname";
}

// The player's army in the PVP lobby stands in the body sheet's own colours: the lobby draws it under a
// black colour blend, which once turned every owned hero into a black square.
TEST(DesktopPVPLobbyTest, ThePlayersArmyShowsItsHeroesInTheirColours) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    ASSERT_EQ(RunToTheLobbyPastItsNotices(online), 0) << "see " << dir.File("err.txt");
    const auto body = desktop_test::FillColours(
        desktop_test::ReadPicture((fs::path(testing_support::PackageDir()) / "ui_body01.png").string()));
    ASSERT_FALSE(body.empty());
    const plat::Image shot = desktop_test::ReadPicture(dir.File("shots/frame_000460.png"));
    ASSERT_GT(shot.GetWidth(), 0);
    // Heroes 1 to 8 of the demo deck, all on body sheet 1, between x 100 and 430, standing on their shadows; the
    // field shows between them, the window's dark colour, but far less than black squares would leave.
    const auto army = desktop_test::Shares(shot, 100, 350, 430, 460, body);
    EXPECT_GT(army.art, 0.25) << "dark share " << army.dark;
    EXPECT_LT(army.dark, 0.6);
}

// The PVP lobby's nation flags are flags from the flag sheet's strip below its cells (the player's at
// (148, 120), the opponent's at (844, 120)), where they were plain tiles with a sign; its BATTLE button is a
// plate as wide as its caption, from the plate strip of ui_battle10.
TEST(DesktopPVPLobbyTest, TheFlagsAreFlagsAndBattleIsAPlateUnderItsCaption) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    ASSERT_EQ(RunToTheLobbyPastItsNotices(online), 0) << "see " << dir.File("err.txt");
    const plat::Image shot = desktop_test::ReadPicture(dir.File("shots/frame_000460.png"));
    const plat::Image flags = desktop_test::ReadPicture((fs::path(testing_support::PackageDir()) / "ui_shop04.png").string());
    const plat::Image plates = desktop_test::ReadPicture((fs::path(testing_support::PackageDir()) / "ui_battle10.png").string());
    ASSERT_GT(shot.GetWidth(), 0);
    ASSERT_GT(flags.GetHeight(), 256);
    ASSERT_GT(plates.GetHeight(), 256);
    // Drawn at 0.8: 32 x 24 points; the first visit's hint ring lies around the player's.
    for (const int x : {148, 844}) {
        const auto flag = desktop_test::Shares(shot, x - 13, 111, x + 13, 129, desktop_test::StripColours(flags, 256));
        EXPECT_GT(flag.art, 0.5) << "flag at " << x;
    }
    // Around the caption, left of its first letter (x 925) and right of its last.
    const auto strip = desktop_test::StripColours(plates, 256);
    EXPECT_GT(desktop_test::Shares(shot, 908, 540, 922, 600, strip).art, 0.8);
    EXPECT_GT(desktop_test::Shares(shot, 1042, 540, 1056, 600, strip).art, 0.8);
}

// The PVP lobby's buttons and marks are pictures from the strips below their sheets' cells, where they were
// plain tiles with a sign: SEARCH, NATIONS and the friends button (scale 0.8, above the captions 25 below),
// both tier badges over their names, the league panel's arrows and the close button at the top left. The
// first visit's hint at the player's flag is a pointing hand up and left of the flag, clear of the name
// written from x 178 (the hint was once a tile over its first letter).
TEST(DesktopPVPLobbyTest, TheButtonsAndMarksArePicturesAndTheFlagHintLeavesTheNameClear) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    ASSERT_EQ(RunToTheLobbyPastItsNotices(online), 0) << "see " << dir.File("err.txt");
    const plat::Image shot = desktop_test::ReadPicture(dir.File("shots/frame_000460.png"));
    ASSERT_GT(shot.GetWidth(), 0);
    const auto strip = [](const char* sheet) {
        const plat::Image image = desktop_test::ReadPicture((fs::path(testing_support::PackageDir()) / sheet).string());
        EXPECT_GT(image.GetHeight(), 256) << sheet;
        return desktop_test::StripColours(image, 256);
    };
    const auto lobby = strip("ui_battle11.png");
    struct Mark {
        int x, y, half, above, below;
    };
    for (const Mark& m : std::initializer_list<Mark>{{80, 570, 20, 22, 6}, {195, 570, 20, 22, 6}, {310, 570, 20, 22, 18},
                                                     {370, 124, 18, 18, 14}, {1066, 124, 18, 18, 14},
                                                     {405, 545, 16, 16, 16}, {730, 545, 16, 16, 16}})
        EXPECT_GT(desktop_test::Shares(shot, m.x - m.half, m.y - m.above, m.x + m.half, m.y + m.below, lobby).art, 0.6)
            << "the mark at " << m.x << "," << m.y;
    // The close button's plate around its white cross, a colour the sheet's cells hold too.
    EXPECT_GT(desktop_test::Shares(shot, 12, 35, 28, 51, strip("ui_shop14.png")).art, 0.25) << "the close button";
    const std::set<unsigned> skin = {0xFAE0C4};
    EXPECT_GT(desktop_test::Shares(shot, 104, 92, 132, 120, skin).art, 0.15) << "the hand beside the flag";
    EXPECT_EQ(desktop_test::Shares(shot, 172, 100, 240, 140, skin).art, 0) << "the hand over the name";
}

// The lobby's opponent card names the player the search downloaded and the build fielded: each name the
// card shows is the nickname in that player's served text, and the last one is the fielded player's.
TEST(DesktopPVPLobbyTest, TheOpponentCardNamesTheDownloadedPlayer) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    fs::create_directories(dir.File("shots"));
    ASSERT_EQ(RunSession(dir, online.server->Root(), 470,
                         "--seed 7 --trace-draws --touch 568,320@40 --touch 568,480@240 --touch 568,320@270 "
                         "--touch 975,400@300 --touch 568,420@380 --touch 568,420@420" +
                             std::string(desktop_test::kSmallFrame)),
              0)
        << "see " << dir.File("err.txt");
    const auto bytes = dir.Read("save/battlegame.log");
    const std::string log(bytes.begin(), bytes.end());
    std::istringstream in(log);
    std::string fielded, lastName;
    const std::string card = "draw text: font -996 at 874,120 size ";
    for (std::string line; std::getline(in, line);) {
        if (const size_t at = line.find("PVP opponent "); at != std::string::npos && line.find(" fields side 1") != std::string::npos)
            fielded = line.substr(at + 13, line.find(' ', at + 13) - at - 13);
        if (const size_t at = line.find(card); at != std::string::npos) {
            const size_t open = line.find('"', at);
            lastName = line.substr(open + 1, line.rfind('"') - open - 1);
        }
    }
    ASSERT_FALSE(fielded.empty()) << "no downloaded player fielded";
    EXPECT_EQ(fielded.rfind("demo-", 0), 0u) << fielded;
    EXPECT_NE(fielded, "demo-0001") << "the demo player's own upload";
    std::ifstream text(fs::path(online.www.Path()) / "gameserver/zezorararavirezivid/update" / (fielded + ".txt"),
                       std::ios::binary);
    std::ostringstream served;
    served << text.rdbuf();
    XGameUploadDatas player;
    CXNetwork::SetUserIDGamePVP(served.str(), player);
    ASSERT_FALSE(player.strNickname.empty()) << fielded;
    EXPECT_EQ(lastName, player.strNickname) << "the card under " << fielded;
}

// A season reset of an earlier run (the gift record's pending mark, with tier 4 ended) shows the season reward
// window over the PVP lobby once its tips are closed, and its CLAIM the season information window. Each draws a
// panel that hides the lobby (opaque all over; each was a small tile with the lobby showing around it) and is
// itself the box a touch claims or closes on, and the windows' outermost lines and their buttons' captions lie
// on their panels and plates, in words of their own.
TEST(DesktopPVPLobbyTest, TheSeasonWindowsHideTheLobbyBehindPanelsThatHoldTheirLines) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    desktop_test::DemoPlayerOnline online;
    ASSERT_TRUE(online.server->Ok());
    const testing_support::TempDir& dir = online.dir;
    ASSERT_TRUE(desktop_test::SetSavedWord(dir, "xfileio_gamegift.xpp", 4832, 1 | int64_t(4) << 32));
    ASSERT_EQ(online.Run("--trace-draws --log-level debug --frames 560 --touch 568,320@40 --touch 568,480@240 "
                         "--touch 568,320@270 --touch 975,400@300 --touch 568,420@380 --touch 568,420@420 "
                         "--touch 568,600@500" + std::string(desktop_test::kSmallFrame)),
              0)
        << "see " << dir.File("err.txt");
    const std::vector<std::string> lines = desktop_test::LogLines(desktop_test::Text(dir, "save/battlegame.log"));
    for (const auto& [text, line] : desktop_test::Placeholders(lines)) ADD_FAILURE() << text << " in " << line;

    desktop_test::XPackageFiles files;
    const std::vector<desktop_test::XSpriteDraw> drawn = desktop_test::SpritesDrawn(lines);
    for (const char* sheet : {"ui_battle36", "ui_battle37"}) {
        SCOPED_TRACE(sheet);
        EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const desktop_test::XSpriteDraw& d) {
            return d.sheet == sheet && d.motion == 0 && d.frame == 0 && d.x == 568 && d.y == 320;
        })) << "the panel not drawn";
        EXPECT_GT(desktop_test::OpaqueShare(sheet, 0, 0), 0.99);
        const desktop_test::XSpan span = desktop_test::FrameSpan(sheet, 0, 0), box = desktop_test::FrameBox(sheet, 0, 0, 0);
        EXPECT_EQ(std::tie(box.left, box.right, box.top, box.bottom), std::tie(span.left, span.right, span.top, span.bottom))
            << "the touch box is not the panel";
    }
    const auto face = plat::FontFace::Open((fs::path(testing_support::PackageDir()) / "fonts" / "LilitaOne-Regular.ttf").string());
    ASSERT_NE(face, nullptr);
    const desktop_test::XCaption c_Lines[] = {
        // The reward window: its heading, the notes at its lower right, the ended tier's name, the last reward
        // column, CLAIM on its button.
        {"at 568,80 size 100", 568, 100, 1, "ui_battle36", 0, 0, 568, 1, 80, 320},
        {"at 581,509 size 30", 581, 30, 0, "ui_battle36", 0, 0, 568, 1, 509, 320},
        {"at 558,537 size 30", 558, 30, 0, "ui_battle36", 0, 0, 568, 1, 537, 320},
        {"at 218,345 size 50", 218, 50, 1, "ui_battle36", 0, 0, 568, 1},
        {"at 958,327 size 45", 958, 45, 1, "ui_battle36", 0, 0, 568, 1},
        {"at 568,600 size 55", 568, 55, 1, "ui_battle36", 1, 0, 568, 1, 600, 600},
        // The information window: its heading, the note, the longest tier caption, the rank bonus amounts, OK.
        {"at 568,71 size 90", 568, 90, 1, "ui_battle37", 0, 0, 568, 1, 71, 320},
        {"at 689,522 size 30", 689, 30, 1, "ui_battle37", 0, 0, 568, 1, 522, 320},
        {"at 211,366 size 24", 211, 24.3f, 0, "ui_battle37", 0, 0, 568, 1}, // PLATINUM, a long name at 0.9
        {"at 893,245 size 30", 893, 30, 1, "ui_battle37", 0, 0, 568, 1},
        {"at 568,590 size 55", 568, 55, 1, "ui_battle37", 1, 0, 568, 1, 590, 590},
    };
    for (const auto& c : c_Lines) desktop_test::ExpectFits(lines, c, *face);
}
