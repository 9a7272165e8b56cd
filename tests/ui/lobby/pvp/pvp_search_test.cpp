// The opponent search against the loopback server (five uploaded players) and the build of the PVP
// window step for leagues 0, 3 and 6: recorded results, and no save record touched. Then the opponent a
// search downloads as the side the build fields: two decks, and texts the game could not have written.
#include "net/NetFixture.h"

#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXFileIOGameExt.h"

#include "platform/Log.h"
#include "shell/RecordBytes.h"
#include "state/CXFileIOOptions.h"
#include "platform/SaveMarks.h"
#include "platform/SaveWriter.h"
#include "support/RecordedText.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/pvp/PVPBuildTables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using net_test::ServerFixture;

namespace {

std::map<std::string, std::string> Files(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const auto& f : std::filesystem::recursive_directory_iterator(folder)) {
        if (!f.is_regular_file()) continue;
        std::ifstream in(f.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        out[f.path().string()] = text.str();
    }
    return out;
}

class PVPSearchTest : public ::testing::Test, public ServerFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Ok());
        SetUserID("me");
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // The lobby's search in league group G and league L (the window opened first when asked): the match
    // asked and every request of the search answered.
    void Search(int G, int L, bool open = false) {
        CXGameUIScene& scene = Scene();
        scene_records::SetOptionsExtWord(pvp_build::OFS_PVP_LEAGUE_GROUP, G);
        scene_records::SetOptionsExtWord(pvp_build::OFS_PVP_SELECTED_LEAGUE, L);
        scene_records::SetOptionsExtWord(pvp_build::OFS_PVP_VSMODE, 1);
        if (open) scene.OnOpenGameModePVP();
        scene.m_bOpenPVP = 3; // past its opening and load frame: the levels and downloads set stand
        std::srand(17);
        scene.SetBattleVSmodeMatch();
        scene.SetBattleVSmodeSwitch(1);
        net->m_iVSRequestID = 0;
        net->OnSend(25, nullptr);
        ASSERT_TRUE(PumpUntil([&] {
            for (int id = 25; id <= 30; ++id)
                if (State(id).bSend != 0) return false;
            return true;
        }));
    }
    // Side 1 as the build leaves it.
    std::string Dump() {
        const CXGameUIParams& p = Params();
        std::ostringstream out;
        for (int i = 0; i < 62; ++i)
            if (p.m_XGameVSPlayer[1][i].iLV != 0) out << i << "=" << p.m_XGameVSPlayer[1][i].iLV << " ";
        out << "| base";
        for (int r = 0; r < 14; ++r) out << " " << p.m_XGameBaseLV[1][r].iLV;
        out << " T" << p.m_XGameBaseLV[1][0].iFamily << " | ";
        for (int j = 0; j < 20; ++j) out << scene_buttons::BattleItemCount(p.m_XFactoryItems[1][j]);
        out << "/";
        for (int j = 0; j < 9; ++j) out << scene_buttons::BattleItemCount(p.m_XDefenseItems[1][j]);
        const XGamePVPSide& s = Scene().m_XGamePVPSide[1];
        out << " | " << s.iRank << " " << s.iPoint << " " << s.iNation << " " << s.iWin << " " << s.iLose << " | "
            << p.m_iBattlePVPReward << " " << p.m_iBattleRewardGems << " " << p.m_iBattleLoseGold << " "
            << Scene().m_iEnemyTrophyLv;
        return out.str();
    }
};

TEST_F(PVPSearchTest, SearchThenBuildForThreeLeagues) {
    const std::string text = CXNetwork::SetGameUploadDatas(XGameDataLinks{IO(), 0, 0}, nullptr);
    for (int n = 1; n <= 5; ++n)
        Write(GameFile("update/player0" + std::to_string(n) + ".txt"),
              "Player0" + std::to_string(n) + text.substr(text.find('\n')));

    // The built sides are recorded in data/pvp_search_replay.txt (PVP_SEARCH_RECORD=1 re-records).
    struct Case {
        int G, L;
    };
    const Case cases[] = {{0, 0}, {1, 3}, {2, 6}};
    std::string replay;
    CXGameUIScene& scene = Scene();
    // What the window's opening leaves: the deck heroes' levels and the averages.
    float heroLV[62] = {};
    float baseLV[14] = {};
    for (int i : {0, 2, 3, 5, 12, 13}) heroLV[i] = static_cast<float>(8 + i);
    scene.m_pPVPHeroLV = heroLV;
    scene.m_pPVPBaseLV = baseLV;
    scene.m_fBattlePVPModeHeroLV = 14;
    scene.m_fBattlePVPModeBaseLV = 6;
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Search(c.G, c.L));
        EXPECT_FALSE(CXGameUISingletons::ms_pSingleton->m_strGamePVPDevice[4].empty()) << "the five names listed";
        plat::files::SaveWriter::Get().Wait();
        const auto before = Files(save.Path());
        std::srand(23);
        {
            plat::LogCapture quiet;
            scene.OnMoveGameModePVP();
        }
        EXPECT_EQ(scene.m_iBattleVSmodeMatch, 2) << "built once; the check counts on";
        const std::string dump = Dump();
        replay += "# G" + std::to_string(c.G) + " L" + std::to_string(c.L) + "\n" + dump +
                  (dump.empty() || dump.back() != '\n' ? "\n" : "");
        EXPECT_EQ(Params().m_iBattleSelectedStage, c.L);
        plat::files::SaveWriter::Get().Wait();
        EXPECT_EQ(Files(save.Path()) == before, true) << "the build changes no save record";
    }
    scene.m_pPVPHeroLV = nullptr;
    scene.m_pPVPBaseLV = nullptr;
    testing_support::ExpectRecordedText(replay, __FILE__, "pvp_search_replay.txt", "PVP_SEARCH_RECORD");
}

// One uploaded player: the first deck row's heroes (record, level), written from the live records by the
// game's own writer; the records are put back after.
struct XOpponent {
    std::vector<std::pair<int, int64_t>> deck;
    int64_t part = 0, base = 0, suit = 0, rating = 0;
    int nation = 0;
    std::string nickname = "Opponent";
    int suitKind = 2; // the suit the deck's first hero wears, by its place in the suit list
};

class PVPDownloadedOpponentTest : public PVPSearchTest {
protected:
    std::string Text(const std::string& id, const XOpponent& o) {
        CXFileIOGameExt& ext = *IO().m_pXFileIOGameExt->m_pClass;
        CXFileIOGameEquip& equip = *IO().m_pXFileIOGameEquip->m_pClass;
        CXFileIOOptionsExt& options = *IO().m_pXFileIOOptionsExt->m_pClass;
        const auto keepExt = std::make_unique<CXFileIOGameExt>(ext);
        const auto keepEquip = std::make_unique<CXFileIOGameEquip>(equip);
        CXFileIOBattleShip& ships = *IO().m_pXFileIOBattleShip->m_pClass;
        const auto keepShips = std::make_unique<CXFileIOBattleShip>(ships);
        const CXFileIOOptionsExt keepOptions = options;
        const CXFileIODeviceID keepDevice = DeviceID();
        std::memset(DeviceID().strNickname, 0, sizeof DeviceID().strNickname);
        std::memcpy(DeviceID().strNickname, o.nickname.data(), std::min(o.nickname.size(), sizeof DeviceID().strNickname - 1));
        const auto keepGame = std::make_unique<XGameIO>(Game());
        for (XBattleSlotExt& s : ext.m_XBattleSlot[0]) s = XBattleSlotExt{0, -1, 0};
        for (size_t n = 0; n < o.deck.size(); ++n) {
            const auto [record, level] = o.deck[n];
            ext.m_XBattleSlot[0][n] = XBattleSlotExt{1, 45 + record, 0};
            ext.m_XUnits[0][record].bOpen = 1;
            ext.m_XUnits[0][record].fUnitLV = level;
            ext.m_XUnits[0][record].XPartsLevel[1].fLV = o.part;
        }
        for (int b = 0; b < 14; ++b) Game().XUnitsB[b].fUnitLV = o.base;
        ships.m_XBattleShips[0].bOpen = 1;
        ships.m_XBattleShips[0].fUnitLV = o.base;
        equip.m_XEquipA[0][o.suitKind] = XEquipEntry{};
        if (o.suit != 0) {
            equip.m_XEquipA[0][o.suitKind].iKey = 1;
            equip.m_XEquipA[0][o.suitKind].fValue = o.suit;
        }
        options.Word(CXFileIOOptionsExt::OFS_NATION) = o.nation;
        options.Word(CXFileIOOptionsExt::OFS_PVPRATING) = o.rating;
        const std::string text = CXNetwork::SetGameUploadDatas(XGameDataLinks{IO(), 0, 0}, nullptr);
        std::memcpy(static_cast<void*>(&ext), keepExt.get(), sizeof ext);
        plat::files::MarkWholeWrite(&ext);
        equip = *keepEquip;
        ships = *keepShips;
        options = keepOptions;
        DeviceID() = keepDevice;
        Game() = *keepGame;
        return id + text.substr(text.find('\n'));
    }
    // The update folder holds fifty copies of the text: the search's first band always finds one.
    void Serve(const std::string& id, const std::string& text) {
        std::filesystem::remove_all(GameFile("update"));
        for (int n = 0; n < 50; ++n) {
            const std::string name = id + "-" + std::to_string(n);
            Write(GameFile("update/" + name + ".txt"), text.empty() ? "" : name + text.substr(text.find('\n')));
        }
    }
    // A search, then the window's build step in league 3.
    void SearchAndBuild() {
        CXGameUIScene& scene = Scene();
        ASSERT_NO_FATAL_FAILURE(Search(1, 3, true));
        std::srand(23);
        scene.OnMoveGameModePVP();
        ASSERT_EQ(scene.m_iBattleVSmodeMatch, 2) << "built";
    }
    std::map<int, int64_t> SideOne() {
        std::map<int, int64_t> units;
        for (int i = 0; i < XGAME_PLAYER_UNITS; ++i)
            if (Params().m_XGameVSPlayer[1][i].iLV != 0) units[i] = Params().m_XGameVSPlayer[1][i].iLV;
        return units;
    }
    const XGameUploadDatas& Slot(int k) { return CXGameUISingletons::ms_pSingleton->m_tGamePVPPlayer[k]; }
    const XGameUploadDatas& Second(int k) { return CXGameUISingletons::ms_pSingleton->m_tGamePVPSavedID[k]; }
};

// Two searches in turn find two players of different heroes: each time side 1 is that player's deck at
// its levels, not a side grown from the player's own army.
TEST_F(PVPDownloadedOpponentTest, TheSideTheBuildFieldsIsTheDownloadedPlayersDeck) {
    const XOpponent first{{{2, 9}, {5, 4}}, 3, 5, 0, 1200, 17, "Falcon"};
    const XOpponent second{{{12, 11}, {18, 6}, {47, 2}}, 0, 8, 0, 40, 90, "Heron"};
    const std::string firstText = Text("First", first), secondText = Text("Second", second);

    // An earlier opponent of another family left its word in the options.
    CXFileIOOptions& options = *IO().m_pXFileIOOptions->m_pClass;
    record::Set64(options, 120, 3);
    IO().m_pXFileIOOptions->OnSave();
    Serve("First", firstText);
    SearchAndBuild();
    EXPECT_EQ(record::Get64(options, 120), 0) << "side 1's opponent family, heroes";
    plat::files::SaveWriter::Get().Wait();
    {
        const auto stored = std::make_unique<CXFileIOOptions>();
        std::ifstream in(save.Path() + "/xfileio_options.xpp", std::ios::binary);
        in.read(reinterpret_cast<char*>(stored.get()), sizeof *stored);
        EXPECT_EQ(record::Get64(*stored, 120), 0) << "and the record is written";
    }
    EXPECT_EQ(SideOne(), (std::map<int, int64_t>{{2, 9}, {5, 4}}));
    EXPECT_EQ(Params().m_XGameVSPlayer[1][2].XUpgrade[1].fLV, 3) << "the text's part level";
    EXPECT_EQ(Params().m_XGameBaseLV[1][4].iLV, 5) << "the text's base level";
    EXPECT_EQ(Slot(1).strUserID.rfind("First-", 0), 0u) << Slot(1).strUserID;
    EXPECT_EQ(Slot(1).strNickname, "Falcon") << "the name the lobby's card shows";
    EXPECT_EQ(Scene().m_XGamePVPSide[1].iNation, 17);
    EXPECT_EQ(Scene().m_XGamePVPSide[1].iPoint, 1200) << "the downloaded player's points, not generated ones";
    EXPECT_EQ(Params().m_iPVPOpponentScore, 1200);
    EXPECT_TRUE(Second(1).strUserID.empty()) << "not kept: the next search fields what it finds";

    Serve("Second", secondText);
    SearchAndBuild();
    EXPECT_EQ(SideOne(), (std::map<int, int64_t>{{12, 11}, {18, 6}, {47, 2}}));
    EXPECT_EQ(Slot(1).strUserID.rfind("Second-", 0), 0u) << Slot(1).strUserID;
    EXPECT_EQ(Slot(1).strNickname, "Heron");
    EXPECT_EQ(Scene().m_XGamePVPSide[1].iNation, 90);

    // The same search with nothing to download fields the generated side, which holds other heroes.
    Serve("Nobody", "");
    SearchAndBuild();
    EXPECT_TRUE(Slot(1).strUserID.empty());
    EXPECT_NE(SideOne(), (std::map<int, int64_t>{{12, 11}, {18, 6}, {47, 2}}));
}

// Texts the game never writes: values past every cap are cut to a generated side's caps; a doubled text,
// one cut short of its unit records, a deck of nothing owned or of heroes the game lacks leaves the
// generated units under the downloaded player's name and flag. None of them touches a save record but the
// options' opponent family.
TEST_F(PVPDownloadedOpponentTest, AStrangeTextIsCutToTheCapsOrLeavesTheGeneratedSide) {
    const XOpponent plain{{{3, 12}, {13, 7}}, 2, 6, 0, 800, 30};
    const std::string plainText = Text("Plain", plain);
    const std::string wild = Text("Wild", XOpponent{{{3, 500}, {13, 7}}, 900, 999, 99, -70, 9999});
    const std::string wild0 = Text("Wild0", XOpponent{{{3, 12}, {13, 7}}, 2, 6, 99, 800, 30, "Opponent", 0});
    const std::string unowned = Text("Unowned", XOpponent{{}, 0, 6, 0, 800, 30, "Wren"});
    // Heroes 2 and 8 are types the game does not have.
    const std::string lacking = Text("Lacking", XOpponent{{{1, 12}, {7, 7}}, 0, 6, 0, 800, 30, "Moth"});

    Serve("Nobody", "");
    SearchAndBuild();
    const std::map<int, int64_t> generated = SideOne();
    const int generatedNation = Scene().m_XGamePVPSide[1].iNation;
    ASSERT_NE(generatedNation, 30) << "the fixture's flag must differ from the generated one";

    plat::files::SaveWriter::Get().Wait();
    const auto before = Files(save.Path());
    const int64_t heroCap = 49 + 2, baseCap = 30 - 1 + 2; // league 3's enemy cap bonuses
    Serve("Wild", wild);
    SearchAndBuild();
    EXPECT_EQ(SideOne(), (std::map<int, int64_t>{{3, heroCap}, {13, 7}}));
    EXPECT_EQ(Params().m_XGameVSPlayer[1][3].XUpgrade[1].fLV, heroCap);
    EXPECT_EQ(Params().m_XGameBaseLV[1][4].iLV, baseCap);
    EXPECT_EQ(Params().m_XGameBaseLV[1][6].iLV, 29) << "record 6 has no enemy bonus";
    EXPECT_EQ(Params().m_XGameBaseLV[1][0].iLV, 29 + 2) << "the battleship's cap";
    // The one suit the text owns, at its level-up cap; the first suit of the list as well as a later one.
    auto suitLevels = [&](int iSuit) {
        std::vector<float> levels;
        for (int i : {3, 13})
            if (Params().m_iGameVSSuits[1][i] == iSuit) levels.push_back(Params().m_fGameVSSuitsLV[1][i]);
        return levels;
    };
    EXPECT_EQ(suitLevels(100147), std::vector<float>{10.0f}) << "suit 2's level-up cap";
    EXPECT_EQ(Scene().m_XGamePVPSide[1].iNation, 234);
    EXPECT_EQ(Scene().m_XGamePVPSide[1].iPoint, 0);
    Serve("Wild0", wild0);
    SearchAndBuild();
    EXPECT_EQ(suitLevels(100145), std::vector<float>{10.0f}) << "suit 0's level-up cap";

    // Cut past its deck, before the unit records that own the deck's heroes.
    const size_t cutAt = plainText.find('\n', plainText.find("(1, 48,)"));
    const struct {
        const char* name;
        std::string text;
        const char* nickname;
    } cases[] = {
        // Its second copy is read as a further record, out of step: nothing of it can be fielded.
        {"doubled", plainText + plainText, nullptr},
        {"cut short", plainText.substr(0, cutAt), "Opponent"},
        {"nothing owned", unowned, "Wren"},
        {"heroes the game lacks", lacking, "Moth"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XGameUploadDatas d;
        CXNetwork::SetUserIDGamePVP(c.text, d);
        ASSERT_FALSE(d.strUserID.empty()) << "the text still reads as a player";
        Serve("Odd", c.text);
        SearchAndBuild();
        EXPECT_EQ(SideOne(), generated) << "the generated units, as with no download";
        EXPECT_FALSE(Slot(1).strUserID.empty()) << "the downloaded player stays named";
        if (!c.nickname) continue; // out of step: its header words are whatever the second copy gives
        EXPECT_EQ(Slot(1).strUserID.rfind("Odd-", 0), 0u) << Slot(1).strUserID;
        EXPECT_EQ(Slot(1).strNickname, c.nickname);
        EXPECT_EQ(Scene().m_XGamePVPSide[1].iNation, 30) << "the downloaded player's flag";
    }
    plat::files::SaveWriter::Get().Wait();
    const auto after = Files(save.Path());
    for (const auto& [path, bytes] : after) {
        if (path.find("xfileio_options.xpp") != std::string::npos) continue; // the opponent family
        EXPECT_TRUE(before.count(path) && before.at(path) == bytes) << path << " changed";
    }
}

// The player's own upload (user id "me") listed at the very place the search's first pick lands: the
// pick takes its neighbour, so the side is another player's, never the player's own army and name.
TEST_F(PVPDownloadedOpponentTest, ThePlayersOwnUploadIsNeverTheOpponent) {
    const std::string own = Text("me", XOpponent{{{2, 9}}, 0, 5, 0, 0, 17, "Myself"});
    const std::string other = Text("Other", XOpponent{{{12, 11}}, 0, 5, 0, 0, 90, "Otter"});
    Serve("Other", other);
    // Where the first pick lands, from the second search on (the first one leaves the lobby's state).
    ASSERT_NO_FATAL_FAILURE(SearchAndBuild());
    int at = -1;
    {
        plat::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(SearchAndBuild());
        for (const std::string& line : log.Lines())
            if (const size_t p = line.find("m_iFilePVP, 0, "); p != std::string::npos) at = std::atoi(line.c_str() + p + 15);
    }
    ASSERT_GE(at, 0);
    ASSERT_LT(at, 50);
    // The listing is sorted by name: "A-" names before "me.txt", "z-" names after it.
    std::filesystem::remove_all(GameFile("update"));
    for (int n = 0; n < 50; ++n) {
        if (n == at) {
            Write(GameFile("update/me.txt"), own);
            continue;
        }
        const std::string name = (n < at ? "A-" : "z-") + std::to_string(100 + n);
        Write(GameFile("update/" + name + ".txt"), name + other.substr(other.find('\n')));
    }
    plat::LogCapture log;
    SearchAndBuild();
    EXPECT_TRUE(log.Contains("the player's own upload")) << "the pick landed on it";
    EXPECT_NE(Slot(1).strUserID, "me");
    EXPECT_EQ(Slot(1).strNickname, "Otter");
    EXPECT_EQ(SideOne(), (std::map<int, int64_t>{{12, 11}}));
}

} // namespace
