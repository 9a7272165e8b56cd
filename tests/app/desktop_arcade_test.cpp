// The arcade in the desktop program against the loopback server with the demo server folder: a tap on
// the arcade button opens the map with its eight downloaded opponents, START walks the pawn and the
// battle of map point 1 starts in game mode 2 with its gold reward; its pause names the opponent's base level.
// The map, its faces, rings, pawn and buttons and the battle's joystick are pictures and plates, not tiles with a
// sign, and START lies on its plate.
#include "support/DateKeys.h"
#include "SheetFrames.h"

#include "platform/Image.h"
#include "tools/gameserver/LoopbackServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const c_szSession = "--touch 568,320@40 "  // title
                                "--touch 975,290@200 " // lobby button 333: the arcade
                                "--touch 986,570@420 " // START
                                "--touch 35,35@705";   // the battle's pause button

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Share of the field band (between the top bar and the production row) taken by its most common
// colour: an empty sky covers nearly all of it, a field of ground, trees and units far less.
double FlatShareOfField(const std::string& png) {
    const std::string bytes = ReadAll(png);
    plat::Image image;
    if (!image.InitWithData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), png)) return 1;
    const std::vector<unsigned char>& px = image.GetData();
    const int w = image.GetWidth();
    std::map<uint32_t, int> colours;
    int all = 0;
    for (int y = 300; y < 500; y += 4)
        for (int x = 0; x < w; x += 4, ++all) {
            const unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            ++colours[(uint32_t(p[0] >> 3) << 10) | (uint32_t(p[1] >> 3) << 5) | uint32_t(p[2] >> 3)];
        }
    int most = 0;
    for (const auto& [c, n] : colours) most = std::max(most, n);
    return all ? static_cast<double>(most) / all : 1;
}

} // namespace

TEST(DesktopArcadeTest, TheArcadeButtonOpensTheMapAndStartLeadsIntoAModeTwoBattle) {
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    testing_support::TempDir dir;
    const fs::path build = fs::path(testing_support::PackageDir()).parent_path();
    fs::copy(build / "server", dir.File("server"), fs::copy_options::recursive);
    fs::create_directories(dir.File("save"));
    fs::create_directories(dir.File("shots"));
    for (const auto& f : fs::directory_iterator(build / "demo_save"))
        fs::copy_file(f.path(), fs::path(dir.File("save")) / f.path().filename());
    {
        // This day's resets done: no daily calendar covers the lobby.
        auto ext = desktop_test::ReadRecord<CXFileIOOptionsExt>(dir, "xfileio_optionsext.xpp");
        ASSERT_TRUE(ext);
        testing_support::SetResetsDone(*ext);
        std::ofstream(dir.File("save/xfileio_optionsext.xpp"), std::ios::binary)
            .write(reinterpret_cast<const char*>(ext.get()), sizeof *ext);
    }
    gameserver::LoopbackServer server(dir.File("server"));
    ASSERT_TRUE(server.Ok());

    const std::string cmd = "GAME_SERVER_ROOT=" + server.Root() + " ASAN_OPTIONS=detect_leaks=0 " + desktop_test::Program() +
                            " --package " + testing_support::PackageDir() + " --save " + dir.File("save") +
                            " --headless --log-level debug --trace-draws --wait-replies --frames 760 --screenshot-every 50 --screenshot-dir " + dir.File("shots") + " " +
                            c_szSession + " > " + dir.File("out.txt") + " 2> " + dir.File("err.txt");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "see " << dir.File("err.txt");
    EXPECT_TRUE(fs::exists(dir.File("shots/frame_000400.png"))) << "the map";
    EXPECT_TRUE(fs::exists(dir.File("shots/frame_000450.png"))) << "the pawn";
    // The battle opens about frame 480: within 300 frames the field (ground, the champion) fills the view
    // under the sky, instead of a zoom that leaves nothing but sky on the screen.
    EXPECT_LT(FlatShareOfField(dir.File("shots/frame_000700.png")), 0.6) << "the arcade field is not in view";

    const std::string log = ReadAll(dir.File("save/battlegame.log"));
    EXPECT_NE(log.find("OnDownloadGameReadFileArcade"), std::string::npos) << "the opponents were asked for";
    EXPECT_NE(log.find("arcade battle: point 1, gold 60, gems 0, background 6"), std::string::npos);
    EXPECT_NE(log.find("m_iBackGndStageID, 6 2"), std::string::npos) << "the battle loads in game mode 2";
    // Both commanders take the field: the battle reads the ones the arcade window chose.
    EXPECT_EQ(log.find("the factory makes no object"), std::string::npos) << "a commander of no unit type";
    // The pause names the level of the base fought: the first battle of a run meets a base of level 1.
    EXPECT_NE(log.find("size 60 \"Enemy base level 1\""), std::string::npos) << "the pause menu's mode line";
    // The route between the map's points (ui_battle16 motion 0), the face grid's tiles, the gold ring round the
    // chosen face and point, the pawn and the shade over a face not fielded (motion 1 frames 0, 1, 2, 4), the
    // refresh and control buttons (ui_battle09 motions 11 and 10).
    {
        desktop_test::XPackageFiles files;
        desktop_test::ExpectPicturesNotSigns(desktop_test::LogLines(log), {{"the map's route", "ui_battle16", 0, {0}},
                                                                           {"the faces, rings and pawn", "ui_battle16", 1, {0, 1, 2, 4}},
                                                                           {"the control toggle", "ui_battle09", 10, {0}},
                                                                           {"the refresh button", "ui_battle09", 11, {0}}});
        // The battle's joystick (ui_battle14) and its hero's panel: the stick's pad and knob (motion 0 frames 0 and
        // 1), the attack, skill and jump buttons (motions 1, 2, 3), the hand-back button (motion 6) and the
        // portrait's frame (ui_battle15 motion 1), where lilac, purple and pink tiles with signs stood. The stick
        // takes its touches in its knob's box at scale 1 over the whole pad, a button in its box at 0.99 over its
        // picture drawn at 0.9.
        desktop_test::ExpectPicturesNotSigns(desktop_test::LogLines(log), {{"the stick", "ui_battle14", 0, {0, 1}},
                                                                           {"the attack button", "ui_battle14", 1, {0}},
                                                                           {"the skill button", "ui_battle14", 2, {0}},
                                                                           {"the jump button", "ui_battle14", 3, {0}},
                                                                           {"the hand-back button", "ui_battle14", 6, {0}},
                                                                           {"the portrait's frame", "ui_battle15", 1, {0}}});
        desktop_test::ExpectTouchCovers("ui_battle14", 0, 1, 1, 0, 1);
        for (int button = 1; button <= 3; ++button) desktop_test::ExpectTouchCovers("ui_battle14", button, 0, 0.99f, 0, 0.9f);
        // START, centred on the lobby BATTLE button's plate at scale 0.85, lies on the plate: its S ran some 20
        // points off the plate's left end.
        const auto face = plat::FontFace::Open((fs::path(testing_support::PackageDir()) / "fonts" / "LilitaOne-Regular.ttf").string());
        ASSERT_NE(face, nullptr);
        desktop_test::ExpectFits(desktop_test::LogLines(log), {"at 986,570 size 70", 986, 70, 1, "ui_battle01", 5, 0, 986, 0.85f, 570, 570}, *face);
    }
    int opponents = 0;
    for (const gameserver::LoggedRequest& r : server.Requests())
        if (r.target.find("/update/demo-") != std::string::npos) ++opponents;
    EXPECT_GE(opponents, 8);
}
