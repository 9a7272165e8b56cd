// Makes the folder the loopback game server serves for the desktop program: the configuration
// texts, and save texts written by the library's own writer for a few demo players.
//   make_server_folder DIR
#include "net/CXNetwork.h"
#include "platform/FileUtils.h"
#include "state/CXFileIO.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
    int64_t arcade = 0;            // arcade score
    int64_t wins = 0, losses = 0;  // the shark ranking's values
    int64_t zoru = 0, zoru02 = 0;  // the Zoruzirazov ranking's values
    int nation = 0;
    int hero = 0;                  // the deck's first hero (unit id 45 + hero), owned at `level`
    int64_t level = 0;
    const char* folders = "";      // the further folders holding the player's file
    int64_t rating = 0;            // PVP points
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
    CXFileIOOptionsExt& ext = *io.m_pXFileIOOptionsExt->GetClass();
    ext.Word(CXFileIOOptionsExt::OFS_EXTVALUE896) = p.arcade;
    ext.Word(CXFileIOOptionsExt::OFS_PVPWIN) = p.wins;
    ext.Word(CXFileIOOptionsExt::OFS_PVPLOSE) = p.losses;
    ext.Word(CXFileIOOptionsExt::OFS_EXTVALUE696) = p.zoru;
    ext.Word(CXFileIOOptionsExt::OFS_EXTVALUE680) = p.zoru02;
    ext.Word(CXFileIOOptionsExt::OFS_NATION) = p.nation;
    ext.Word(CXFileIOOptionsExt::OFS_PVPRATING) = p.rating;
    CXFileIOGameExt& units = *io.m_pXFileIOGameExt->GetClass();
    // The player's hero first, then three heroes every player starts near, at the same level.
    int slot = 0;
    for (int hero : {p.hero, 0, 2, 3, 5}) {
        if (slot == 4 || (slot > 0 && hero == p.hero)) continue;
        units.m_XBattleSlot[0][slot++] = XBattleSlotExt{1, 45 + hero, 0};
        units.m_XUnits[0][hero].bOpen = 1;
        units.m_XUnits[0][hero].fUnitLV = p.level;
    }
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

    // Everyone's automatic copy is in update/ (the VS and arcade opponents); some players also keep a
    // manual copy (upload/), a PVP file (pvp/) or an arcade, Zoruzirazov or shark entry. Each deck hero
    // is one the game fields, and each player carries PVP points.
    const DemoPlayer players[] = {
        {"demo-0001", "Demo", 12, 5000, 40, 0, 0, 0, 0, 0, 1, 3, 0, "upload", 900},
        {"demo-0002", "Rival", 30, 12000, 90, 120, 7, 2, 40, 9, 1, 3, 8, "pvp arcade zoruzirazov shark", 1400},
        {"demo-0003", "Scout", 5, 800, 3, 45, 2, 1, 12, 30, 2, 5, 2, "arcade shark", 700},
        {"demo-0004", "Falcon", 44, 20000, 150, 300, 12, 3, 75, 1, 3, 2, 15, "upload arcade zoruzirazov", 2100},
        {"demo-0005", "Marlin", 18, 3000, 20, 80, 5, 5, 20, 20, 4, 0, 4, "pvp arcade shark", 1100},
        {"demo-0006", "Badger", 61, 40000, 300, 510, 30, 4, 99, 5, 5, 18, 25, "arcade zoruzirazov", 2600},
        {"demo-0007", "Otter", 9, 1500, 9, 15, 1, 9, 8, 40, 6, 19, 3, "upload shark", 500},
        {"demo-0008", "Heron", 27, 9000, 70, 200, 9, 3, 50, 12, 7, 20, 10, "pvp arcade zoruzirazov", 1700},
        {"demo-0009", "Lynx", 35, 15000, 110, 260, 15, 6, 60, 60, 8, 21, 12, "arcade shark", 1900},
        {"demo-0010", "Wren", 3, 400, 1, 0, 0, 0, 2, 2, 0, 0, 1, "zoruzirazov", 300},
        {"demo-0011", "Pike", 52, 30000, 220, 420, 22, 8, 88, 3, 1, 22, 20, "arcade shark", 2400},
        {"demo-0012", "Moth", 14, 2500, 15, 60, 3, 2, 16, 16, 2, 23, 5, "zoruzirazov", 1000},
    };
    const fs::path scratch = root / ".scratch";
    std::vector<std::string> texts;
    for (const DemoPlayer& p : players) {
        const std::string text = SaveText(scratch, p);
        texts.push_back(text);
        const std::string file = std::string(p.userID) + ".txt";
        ok &= !text.empty() && Write(game / "update" / file, text);
        std::string folders = p.folders;
        for (size_t at = 0; at < folders.size();) {
            const size_t end = std::min(folders.find(' ', at), folders.size());
            ok &= Write(game / folders.substr(at, end - at) / file, text);
            at = end + 1;
        }
        // The stage and PVP rankings list the ranking texts ("%09lld_%lld_%s.txt": score, upload time in
        // milliseconds, user id) that the ranking uploads leave.
        const std::string ranking = std::to_string(p.hero) + "|" + std::to_string(p.level) + "|" +
                                    std::to_string(p.nation) + "|" + p.nickname + "|" + std::to_string(p.wins) + "|" +
                                    std::to_string(p.losses) + "|0|0|0|0|";
        char name[128];
        std::snprintf(name, sizeof name, "%09lld_%lld_%s.txt", static_cast<long long>(p.stage),
                      1798000000000LL + (&p - players), p.userID);
        ok &= Write(game / "stage01" / name, ranking);
        std::snprintf(name, sizeof name, "%09lld_%lld_%s.txt", static_cast<long long>(p.wins * 100),
                      1798000000000LL + (&p - players), p.userID);
        ok &= Write(game / "pvp01" / name, ranking);
    }
    // The VS and arcade opponents are picked in bands of the listing (up to name 250): a crowd of
    // further players fills it, each a dozen player's game under its own id.
    for (int i = static_cast<int>(std::size(players)) + 1; i <= 250; ++i) {
        char id[32];
        std::snprintf(id, sizeof id, "demo-%04d", i);
        const std::string& text = texts[i % texts.size()];
        ok &= Write(game / "update" / (std::string(id) + ".txt"), id + text.substr(text.find('\n')));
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
