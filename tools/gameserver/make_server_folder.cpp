// Makes the folder the loopback game server serves for the desktop program: the configuration
// texts, and save texts written by the library's own writer for a few demo players.
//   make_server_folder DIR
#include "net/CXNetwork.h"
#include "platform/FileUtils.h"
#include "state/CXFileIO.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* kConfig = "ad/zezorararavirezivid/";
constexpr const char* kGame = "gameserver/zezorararavirezivid/";

bool Write(const fs::path& path, const std::string& text) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) std::fprintf(stderr, "make_server_folder: cannot write %s\n", path.c_str());
    return bool(out);
}

struct DemoPlayer {
    const char* userID;
    const char* nickname;
    int64_t stage, gold, gems;
};

// A save text as the game uploads it, made from fresh records in a scratch folder.
std::string SaveText(const fs::path& scratch, const DemoPlayer& p) {
    std::error_code ec;
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
    plat::files::SetWritablePath(scratch.string());
    CXFileIO io;
    CXFileIODeviceID& device = *io.m_pXFileIODeviceID->GetClass();
    std::strncpy(device.strUserID, p.userID, sizeof device.strUserID - 1);
    std::strncpy(device.strNickname, p.nickname, sizeof device.strNickname - 1);
    XGameIO& game = io.m_pXFileIOGame->GetClass()->m_XGameIO;
    game.fStage[0] = p.stage;
    game.fGold = p.gold;
    game.fGems = p.gems;
    return CXNetwork::SetGameUploadDatas(XGameDataLinks{io, 0, 0}, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_server_folder DIR\n");
        return 2;
    }
    const fs::path root = argv[1];
    const fs::path config = root / kConfig, game = root / kGame;
    bool ok = true;
    // Store texts (iOS, Android), version codes (iOS, Android) and the 19 run-time switches; switch 15
    // (the video timer's cap in thousands of seconds) makes the game ask for the server timer.
    ok &= Write(config / "game_update.txt",
                "itms-apps://itunes.example/app market://details?id=com.vodividive.demo\n#\n");
    ok &= Write(config / "game_version.txt", "9 9\n#\n");
    ok &= Write(config / "game_params.txt", "1000 0 30 0 0 0 0 150 0 0 0 0 0 3 120 1 0 0 1\n#\n");

    const DemoPlayer players[] = {
        {"demo-0001", "Demo", 12, 5000, 40},
        {"demo-0002", "Rival", 30, 12000, 90},
        {"demo-0003", "Scout", 5, 800, 3},
    };
    const fs::path scratch = root / ".scratch";
    for (const DemoPlayer& p : players) {
        const std::string text = SaveText(scratch, p);
        ok &= !text.empty() && Write(game / "update" / (std::string(p.userID) + ".txt"), text);
        // The first player's cloud copy, which the download window restores by the game id.
        if (&p == &players[0]) ok &= Write(game / "upload" / (std::string(p.userID) + ".txt"), text);
    }
    // A gift for the first player: 250 gold and 5 gems, in a save text's first two lines.
    ok &= Write(config / "game_gift" / (std::string(players[0].userID) + ".txt"),
                std::string(players[0].userID) + "\n0, 0, 250, 5, 0, \n");
    std::error_code ec;
    fs::remove_all(scratch, ec);
    for (const char* folder : {"upload/", "upload02/", "restrictions/", "stage01/", "pvp01/", "arcade/", "zoruzirazov/",
                               "shark/", "pvp/", "stage/"})
        fs::create_directories(game / folder, ec);
    fs::create_directories(config / "game_gift", ec);
    fs::create_directories(config / "game_giftpvp", ec);
    return ok ? 0 : 1;
}
