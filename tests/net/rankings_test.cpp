// Opponents, rankings and the friend check from other players' uploads.
#include "NetFixture.h"

#include "formats/StatTableWriter.h"

#include "net/CXNetworkRows.h"
#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "render/CXSystemFilesText.h"
#include "state/CXGameUIGameServer.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

using net_test::NetFixture;
using net_test::ServerFixture;

namespace {

// One other player's game, as it is put into a save text.
struct Player {
    // The reader tests expect this id back from the text. Text() writes it as the first line, in
    // place of the id the game's own writer put there.
    std::string id;
    std::string nickname = "Nick";
    int64_t stage = 0;
    int64_t arcade = 0;            // tail value 3
    int64_t wins = 0, losses = 0;  // header values 15 and 16
    int64_t zoru02 = 0, zoru = 0;  // tail values 4 and 5
    int64_t bonus = 0;             // header value 17
    std::vector<XBattleSlotExt> deck1{}, deck2{}, deck3{};
    // The index goes straight into the first block of unit records, so index 0 is the hero whose
    // stat row has id 1 and index 15 the one whose row has id 16.
    std::vector<std::pair<int, int64_t>> heroes{}; // owned hero index and level
};

// Most tests here hand a reply text straight to one of the network readers, then look at the
// requests it queued in the recorded list and at the records it filled. Nothing is answered by
// itself: a test gives a reply with Answer(), or pumps frames for requests that were refused.
class RankingTest : public ::testing::Test, public NetFixture {
protected:
    // The season info is a static member that outlives a test, so it is put back to its defaults
    // here. The fixed random seed makes the picks of the readers the same on each run.
    void SetUp() override {
        Record();
        SetUserID("me");
        std::srand(11);
        CXGameUIScene::m_tXGamePvPSeasonInfo = XGamePvPSeasonInfo();
    }
    // The loader exists only in tests that called Rows(), hence the check. It is removed here so
    // that the stat rows of one test do not reach the next.
    void TearDown() override {
        if (CXStateLoader::ms_pSingleton) DeleteSingleton<CXStateLoader>();
    }
    CXGameUISingletons& Data() { return *CXGameUISingletons::ms_pSingleton; }
    std::list<CXGameUIGameServer*>& List(int n) { return Scene().m_tGameRankingList[n]; }

    // A save text made by the game's own writer from the live records, under another user id.
    std::string Text(const Player& p) {
        // The live records are overwritten and not restored. Each value that Player describes is
        // written again on every call, so one player's decks, heroes or scores do not leak into
        // the next text. A value outside Player, such as the PVP rating, keeps what the test gave
        // it and goes into the text as well.
        CXFileIOGameExt& units = *IO().m_pXFileIOGameExt->m_pClass;
        for (auto& block : units.m_XBattleSlot)
            for (XBattleSlotExt& s : block)
                s = XBattleSlotExt{0, -1, 0};
        for (XPlayerLevelIO& u : units.m_XUnits[0])
            u = XPlayerLevelIO();
        // There is no bounds check: a deck must fit its block. Slots past the end of the deck keep
        // the empty value, type -1, that the loop above gave them.
        auto put = [&](const std::vector<XBattleSlotExt>& deck, int block) {
            for (size_t i = 0; i < deck.size(); ++i)
                units.m_XBattleSlot[block][i] = deck[i];
        };
        put(p.deck1, 0);
        put(p.deck2, 1);
        put(p.deck3, 2);
        for (auto [hero, level] : p.heroes) {
            units.m_XUnits[0][hero].bOpen = 1;
            units.m_XUnits[0][hero].fUnitLV = level;
        }
        Game().fStage[0] = p.stage;
        Ext().Word(CXFileIOOptionsExt::OFS_EXTVALUE896) = p.arcade;
        Ext().Word(CXFileIOOptionsExt::OFS_PVPWIN) = p.wins;
        Ext().Word(CXFileIOOptionsExt::OFS_PVPLOSE) = p.losses;
        Ext().Word(CXFileIOOptionsExt::OFS_EXTVALUE680) = p.zoru02;
        Ext().Word(CXFileIOOptionsExt::OFS_EXTVALUE696) = p.zoru;
        // The field is cleared first because the copy below brings no terminator: after a long
        // name, a shorter one would keep the old tail. The length is not checked, so a test's
        // nickname must be shorter than the field.
        std::memset(DeviceID().strNickname, 0, sizeof DeviceID().strNickname);
        std::memcpy(DeviceID().strNickname, p.nickname.data(), p.nickname.size());
        std::string text = CXNetwork::SetGameUploadDatas(XGameDataLinks{IO(), 0, p.bonus}, nullptr);
        // Everything before the first newline is the live user's id and is swapped for the
        // player's: with id "vs2" the text starts "vs2\n" and goes on with the written values. A
        // text without a newline would make substr throw.
        return p.id + text.substr(text.find('\n'));
    }
    // Stat rows of heroes: id, HP and the attack points of its attacks (no growth).
    void Rows(const std::vector<std::pair<int, std::vector<float>>>& heroes, float hp = 1000) {
        // Ratings need hero stats, so the rows are written as a stat table and read back through
        // the game's own loader. An empty attack list gives a hero with HP and no attacks.
        auto* loader = MakeSingleton<CXStateLoader>();
        loader->SetDumpOutput(nullptr);
        std::vector<formats::StatRow> rows;
        for (const auto& [id, attacks] : heroes) {
            formats::StatRow r;
            r.row.iID = id;
            r.row.fHP = hp;
            for (float ap : attacks) {
                XAttack a{};
                a.iMotion = 1;
                a.fAP = ap;
                r.attacks.push_back(a);
            }
            rows.push_back(r);
        }
        plat::LogCapture quiet;
        loader->LoadData(formats::WriteStatTable(rows), 0);
    }
    // The number in a name is its place in the listing: Names(3) gives "p0.txt/p1.txt/p2.txt/".
    // Tests read the picked place back out of a URL or a file name this way.
    static std::string Names(int n, const std::string& prefix = "p") {
        std::string list;
        for (int i = 0; i < n; ++i)
            list += prefix + std::to_string(i) + ".txt/";
        return list;
    }
    std::vector<std::string> SentURLs() {
        std::vector<std::string> urls;
        for (const auto& s : sent)
            urls.push_back(s.request.url);
        return urls;
    }
    // Replies given on the next frames (refused requests among them).
    void Frames(int n = 2) {
        for (int i = 0; i < n; ++i)
            plat::FrameQueue::Get().Pump();
    }
};

// The size test must come first: the subtraction is unsigned and would wrap for a string shorter
// than the tail, and compare would then throw.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

// The search takes one pick out of each of five bands of 50 places. With 40 names only band 0,
// places 0 to 49, can hit a name, and a pick of 40 to 49 misses too, so each seed leaves one
// request or none.
TEST_F(RankingTest, VSPicksNamesInBandsAndAsksNothingForAPickPastTheList) {
    for (int seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        sent.clear();
        ASSERT_EQ(net->OnDownloadGameReadFilePVP(Names(40)), 1);
        // Bands 1-4 lie past 40 names; band 0 picks past it 10 times in 50.
        ASSERT_LE(sent.size(), 1u);
        for (const std::string& url : SentURLs()) {
            EXPECT_NE(url.find("/update/p"), std::string::npos) << url;
            EXPECT_TRUE(EndsWith(url, ".txt")) << url;
        }
        // File k belongs to band k - 1, so files 2 to 5 are the four bands past the list. They
        // must be empty and not hold the name of an earlier search.
        for (int k = 2; k <= 5; ++k)
            EXPECT_EQ(Data().m_strGamePVPFile[k], "");
    }
    Frames();
    // Ids 27 to 30 fetch opponents 2 to 5. A pick without a name still has to end its request, or
    // the state would stay busy and a wait on it would not finish.
    for (int id = 27; id <= 30; ++id)
        EXPECT_EQ(State(id).bSend, 0) << id; // answered empty
}

// The 301st name, at index 300, must not be stored: the marker "old" put there beforehand shows
// that the reader stops at 300 names.
TEST_F(RankingTest, VSListKeepsThreeHundredNamesAndRefetchesOneOpponentAlone) {
    Data().m_strGamePVPDevice[300] = "old";
    ASSERT_EQ(net->OnDownloadGameReadFilePVP(Names(301)), 1);
    EXPECT_EQ(Data().m_strGamePVPDevice[299], "p299.txt");
    EXPECT_EQ(Data().m_strGamePVPDevice[300], "old");
    ASSERT_EQ(sent.size(), 5u);
    for (int j = 0; j < 5; ++j) {
        const std::string& name = Data().m_strGamePVPFile[j + 1];
        // The + 1 skips the "p". For j = 2 the pick must lie in places 100 to 149.
        const int index = std::atoi(name.c_str() + 1);
        EXPECT_GE(index, j * 50);
        EXPECT_LT(index, j * 50 + 50);
        EXPECT_TRUE(EndsWith(sent[j].request.url, "/update/" + name));
    }

    for (int k = 1; k <= 5; ++k)
        Data().m_tGamePVPPlayer[k].strUserID = "kept" + std::to_string(k);
    sent.clear();
    // A request id set here narrows the next listing to one opponent. Id 28 is opponent 3, as 26
    // is opponent 1, so the new pick comes from band 2, places 100 to 149, and the other four
    // players stay. The reader sets the id back to 0, which makes the listing after it a full
    // search again.
    net->m_iVSRequestID = 28;
    ASSERT_EQ(net->OnDownloadGameReadFilePVP(Names(200)), 1);
    EXPECT_EQ(net->m_iVSRequestID, 0);
    EXPECT_EQ(Data().m_tGamePVPPlayer[3].strUserID, "");
    for (int k : {1, 2, 4, 5})
        EXPECT_EQ(Data().m_tGamePVPPlayer[k].strUserID, "kept" + std::to_string(k));
    const int index = std::atoi(Data().m_strGamePVPFile[3].c_str() + 1);
    EXPECT_GE(index, 100);
    EXPECT_LT(index, 150);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(EndsWith(sent[0].request.url, "/update/" + Data().m_strGamePVPFile[3]));
    // An empty listing (the reader's own end mark only) resets the opponents and asks for nobody.
    sent.clear();
    EXPECT_EQ(net->OnDownloadGameReadFilePVP("\n\t/"), 1);
    EXPECT_EQ(Data().m_tGamePVPPlayer[1].strUserID, "");
    EXPECT_TRUE(sent.empty());
}

// The request id chooses the slot: 27 fills VS opponent 2, counted from 26 for opponent 1, and 35
// fills arcade opponent 3, counted from 32 for opponent 0.
TEST_F(RankingTest, OpponentTextsFillTheirSlots) {
    EXPECT_EQ(net->OnDownloadGameVSPlayerID(Text({.id = "vs2", .nickname = "Two", .stage = 8}), 27), 1);
    EXPECT_EQ(Data().m_tGamePVPPlayer[2].strUserID, "vs2");
    EXPECT_EQ(Data().m_tGamePVPPlayer[2].strNickname, "Two");
    EXPECT_EQ(Data().m_tGamePVPPlayer[2].fStage, 8);
    EXPECT_EQ(Data().m_tGamePVPPlayer[2].bLoaded, 1);
    // A text cut before its nickname gets a generated one.
    EXPECT_EQ(net->OnDownloadGameArcadePlayerID("ar3\n1, 5, ", 35), 1);
    EXPECT_EQ(Data().m_tGameArcadePlayer[3].strUserID, "ar3");
    EXPECT_EQ(Data().m_tGameArcadePlayer[3].strNickname, CXSystemFilesText::GetGenerateNickname("ar3"));
    EXPECT_FALSE(Data().m_tGameArcadePlayer[3].strNickname.empty());
    // Separators alone give no user id, and the reader reports that with 0 instead of 1.
    EXPECT_EQ(net->OnDownloadGameVSPlayerID(" ,;", 26), 0);
}

TEST_F(RankingTest, ArcadeEightPicksAndNamesThatDoNotFitTheirField) {
    ASSERT_EQ(net->OnDownloadGameReadFileArcade(Names(200)), 1);
    ASSERT_EQ(sent.size(), 8u);
    for (int j = 0; j < 8; ++j) {
        const std::string& url = sent[j].request.url;
        // The search runs from the end of the URL because an earlier folder could also start with
        // "p". The + 2 passes "/p", so "/p37.txt" gives 37, which belongs to band 1, places 25 to
        // 49.
        const int index = std::atoi(url.c_str() + url.rfind("/p") + 2);
        EXPECT_GE(index, j * 25) << url;
        EXPECT_LT(index, j * 25 + 25) << url;
    }
    struct Case {
        std::string name;
        bool sent;
    };
    std::string hangul;
    for (int i = 0; i < 63; ++i)
        hangul += "\xED\x95\x9C"; // 63 characters, 189 bytes
    // The limit counts bytes, not characters. 63 letters fit and 64 do not; the Hangul name has 63
    // characters too, but at three bytes each it takes 189 and is refused.
    const Case cases[] = {{std::string(63, 'a'), true}, {std::string(64, 'a'), false}, {hangul, false}};
    for (const Case& c : cases) {
        sent.clear();
        std::string list;
        // 25 equal names fill band 0 exactly, so its pick gets this name whatever the random
        // number is. The other seven bands lie past the list and ask for nothing, which leaves one
        // request at most.
        for (int i = 0; i < 25; ++i)
            list += c.name + "\n";
        ASSERT_EQ(net->OnDownloadGameReadFileArcade(list), 1);
        EXPECT_EQ(sent.size(), c.sent ? 1u : 0u) << c.name.size();
        Frames();
        // A recorded request that nobody answers stays busy, so 1 means the name was sent. A
        // refused one has had its empty reply by now and is back at 0.
        EXPECT_EQ(State(32).bSend, c.sent ? 1 : 0);
    }
}

// The arcade's eight picks pass over the player's own file as the VS search's do: with it at every even
// place of the listing, each pick that lands there takes its neighbour in the band.
TEST_F(RankingTest, ArcadePicksNeverTheOwnUpload) {
    SetUserID("me");
    std::string list;
    for (int i = 0; i < 200; ++i)
        list += (i % 2 == 0 ? std::string("me.txt") : "p" + std::to_string(i)) + "\n";
    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::srand(seed);
        sent.clear();
        ASSERT_EQ(net->OnDownloadGameReadFileArcade(list), 1);
        // Still eight requests: a pick on the own file is moved to a neighbour, not dropped.
        ASSERT_EQ(sent.size(), 8u);
        for (const auto& s : sent)
            EXPECT_EQ(s.request.url.find("me.txt"), std::string::npos) << s.request.url;
    }
}

// With the own file at each band's last place, a pick that lands there takes the one before it: every
// request names a place of its own band, the arcade's of 25 and the VS search's of 50. The listing runs one
// name past the last band, so that a pick crossing out of it would be asked for too.
TEST_F(RankingTest, AnOwnUploadAtABandsEndIsPassedOverWithinTheBand) {
    // The reader is a member function pointer, so both searches run through the same checks. Each
    // takes the listing by value and returns 1 when it was read.
    const struct {
        const char* what;
        int (CXNetwork::*reader)(std::string);
        int band, bands;
    } cases[] = {{"arcade", &CXNetwork::OnDownloadGameReadFileArcade, 25, 8},
                 {"VS search", &CXNetwork::OnDownloadGameReadFilePVP, 50, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string list;
        // For the arcade this gives places 0 to 200 with the own file at 24, 49, 74 and so on. A
        // pick of 24 must become 23; stepping forward would give 25, a place of the next band.
        for (int i = 0; i <= c.band * c.bands; ++i)
            list += (i % c.band == c.band - 1 ? std::string("me.txt") : "p" + std::to_string(i) + ".txt") + "\n";
        plat::LogCapture log;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            std::srand(seed);
            sent.clear();
            ASSERT_EQ((net->*c.reader)(list), 1);
            ASSERT_EQ(sent.size(), size_t(c.bands));
            for (int j = 0; j < c.bands; ++j) {
                const std::string& url = sent[j].request.url;
                // This has to stop the test before the place is parsed: a URL of the own file has
                // no "p" number at its end.
                ASSERT_EQ(url.find("me.txt"), std::string::npos) << url;
                const int place = std::atoi(url.c_str() + url.rfind("/p") + 2);
                EXPECT_GE(place, j * c.band) << url;
                EXPECT_LT(place, j * c.band + c.band) << url;
            }
        }
        // Without this the test could pass with no pick ever touching the case it is about. The
        // log line proves that at least one of the 30 seeds landed on the own file.
        EXPECT_GT(log.Count("the player's own upload"), 0) << "no pick landed on a band's end";
    }
}

TEST_F(RankingTest, RankingLinesBySection) {
    // With the rank in front and the id behind, a line has 13 fields. The junk line also has 13
    // but stands before a section name, and the line starting with 4 has 12; neither becomes an
    // entry.
    const std::string row = "|7|x|3|Nick\r|50|60|70|2|900|a|b|";
    const std::string text = "junk|1|2|3|4|5|6|7|8|9|10|11|before\n"
                             "TOP\n1" + row + "u1\r\n2" + row + "u2\n\n3" + row + "u3\n"
                             "4|12|fields|only|a|b|c|d|e|f|g|h\n"
                             "MYRANK\n9" + row + "me\n"
                             "AROUND\n8" + row + "u8\n9" + row + "me\n";
    for (int list : {0, 1}) {
        if (list == 0)
            net->OnDownloadReadGameStage(text);
        else
            net->OnDownloadReadGamePVP(text);
        std::vector<CXGameUIGameServer*> rows(List(list).begin(), List(list).end());
        ASSERT_EQ(rows.size(), 6u);
        std::vector<std::string> ids;
        for (CXGameUIGameServer* e : rows)
            ids.push_back(e->strUserID);
        // The board is the TOP rows, one separator with an empty id, then the AROUND rows. The
        // MYRANK row adds no entry: "me" appears once, from AROUND.
        EXPECT_EQ(ids, (std::vector<std::string>{"u1", "u2", "u3", "", "u8", "me"}));
        EXPECT_EQ(rows[3]->m_bSeparator, 1);
        EXPECT_EQ(rows[3]->m_iRank, -1);
        EXPECT_EQ(rows[3]->iNation, -1);
        const CXGameUIGameServer& e = *rows[1];
        EXPECT_EQ(e.m_iRankingType, list);
        // Ranks are kept from zero, so the line that says 2 is stored as 1.
        EXPECT_EQ(e.m_iRank, 1);
        EXPECT_EQ(e.m_iBestHero, 7);
        EXPECT_EQ(e.iNation, 3);
        EXPECT_EQ(e.strNickname, "Nick");
        EXPECT_EQ(e.fListValue[0], 50);
        // The stage board repeats its first value, 50, in the second place, while the PVP board
        // keeps the second value of the line, 60.
        EXPECT_EQ(e.fListValue[1], list == 0 ? 50 : 60);
        EXPECT_EQ(e.fListValue[2], 70);
        EXPECT_EQ(e.iPVPTier, 2);
        EXPECT_EQ(e.fPVPRating, 900);
    }
    // A rank at the int limit does not wrap.
    net->OnDownloadReadGameStage("TOP\n-99999999999" + row + "x\n");
    ASSERT_EQ(List(0).size(), 1u);
    EXPECT_EQ(List(0).front()->m_iRank, INT32_MIN);
}

// A reply far longer than the server's format keeps only what a board shows, and its memory stays
// near that: without the cut, 100,000 rows of full entries take tens of gigabytes.
TEST_F(RankingTest, AHugeRankingReplyKeepsWhatABoardShows) {
    const std::string row = "|7|x|3|Nick|50|60|70|2|900|a|b|u\n";
    std::string text = "TOP\n";
    for (int i = 1; i <= 50000; ++i)
        text += std::to_string(i) + row;
    text += "AROUND\n";
    for (int i = 1; i <= 50000; ++i)
        text += std::to_string(i) + row;
    // The peak belongs to the whole process and does not fall again. Both figures are taken after
    // the text is built, so the text itself is not charged to the reader.
    const size_t before = testing_support::ResidentBytes(), peakBefore = testing_support::PeakResidentBytes();
    for (int list : {0, 1}) {
        plat::LogCapture log;
        if (list == 0)
            net->OnDownloadReadGameStage(text);
        else
            net->OnDownloadReadGamePVP(text);
        ASSERT_EQ(List(list).size(), 100u + 1 + 11);
        EXPECT_EQ(List(list).back()->m_iRank, 10);
        EXPECT_EQ(log.Count("rows past what the board shows"), 1);
    }
#ifdef __SANITIZE_ADDRESS__
    const size_t bound = size_t(640) << 20; // the sanitizer keeps freed blocks a while and pads every one
#else
    const size_t bound = size_t(160) << 20;
#endif
    // An earlier test may already have raised the peak above the bound, and the larger of the two
    // figures keeps that from failing this one.
    EXPECT_LE(testing_support::PeakResidentBytes(), std::max(peakBefore, before + bound));
}

TEST_F(RankingTest, SeasonRewardByOwnRank) {
    const std::string row = "|0|0|0|n|0|0|0|0|0|0|0|me\n";
    struct Case {
        const char* rank;
        int position, reward;
    };
    // The position is the rank as written, without the step down by one that board rows get. With
    // no MYRANK section the position is -1 and the reward the lowest, 10, even though the TOP row
    // carries the player's own id.
    const Case cases[] = {{"0", 0, 5000}, {"2", 2, 2500}, {"150", 150, 10}, {nullptr, -1, 10}};
    for (const Case& c : cases) {
        const std::string text = c.rank ? "TOP\n1" + row + "MYRANK\n" + c.rank + row : "TOP\n1" + row;
        EXPECT_EQ(net->OnDownloadReadGamePVPSeason(text), 1);
        EXPECT_EQ(CXGameUIScene::m_tXGamePvPSeasonInfo.m_iPVPSeasonRankPosition, c.position);
        EXPECT_EQ(CXGameUIScene::m_tXGamePvPSeasonInfo.m_iPVPSeasonRankBonus, c.reward) << (c.rank ? c.rank : "none");
    }
}

TEST_F(RankingTest, NameListsAskForEachPlayerAndTheOwnFile) {
    struct Case {
        int (CXNetwork::*reader)(std::string);
        int64_t vsFlag;
        int list;
        const char* folder;
        size_t requests; // with the own file
    };
    const Case cases[] = {{&CXNetwork::OnDownloadReadGameArcade, 0, 2, "/arcade/", 200},
                          {&CXNetwork::OnDownloadReadGameArcade, 1, 2, "/arcade/", 500},
                          {&CXNetwork::OnDownloadReadGameZoruzirazov, 0, 3, "/zoruzirazov/", 200}};
    for (const Case& c : cases) {
        // This word raises the arcade's limit from 200 requests to 500. The listing has 600 names,
        // so the limit and not the listing decides the count, and the own file takes the last
        // place within it.
        Ext().Word(480) = c.vsFlag;
        sent.clear();
        // A leftover entry from an earlier ranking: the reader must empty the list before the
        // replies start to fill it.
        Scene().m_tGameRankingList[c.list].push_back(new CXGameUIGameServer());
        ASSERT_EQ((net->*c.reader)(Names(600)), 1);
        ASSERT_EQ(sent.size(), c.requests);
        EXPECT_NE(sent.front().request.url.find(std::string(c.folder) + "p0.txt"), std::string::npos);
        EXPECT_TRUE(EndsWith(sent.back().request.url, std::string(c.folder) + "me.txt"));
        EXPECT_TRUE(List(c.list).empty());
    }
    // The own file listed in another letter case is not asked for twice.
    sent.clear();
    ASSERT_EQ(net->OnDownloadReadGameArcade("a.txt\nME.TXT\nb.txt\n#\nc.txt"), 1);
    // The three are a.txt, b.txt and the own file once. The "#" ends the listing, so c.txt is not
    // asked for.
    EXPECT_EQ(SentURLs().size(), 3u);
    // An empty listing still asks for the own file.
    sent.clear();
    EXPECT_EQ(net->OnDownloadReadGameArcade("\r\n"), 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(EndsWith(sent[0].request.url, "/arcade/me.txt"));
}

// Names are left out at random, but the last name and then the own file close the requests on each
// seed. All 100 names with the own file would be 101, so a count below that means at least one was
// left out, and the differing counts show that the choice follows the seed.
TEST_F(RankingTest, SharkListLeavesOutSomeNamesAndKeepsTheLast) {
    std::set<size_t> counts;
    for (int seed = 1; seed <= 8; ++seed) {
        std::srand(seed);
        sent.clear();
        ASSERT_EQ(net->OnDownloadReadGameShark(Names(100)), 1);
        counts.insert(sent.size());
        ASSERT_GE(sent.size(), 2u);
        EXPECT_TRUE(EndsWith(sent[sent.size() - 2].request.url, "/shark/p99.txt"));
        EXPECT_TRUE(EndsWith(sent.back().request.url, "/shark/me.txt"));
        EXPECT_LT(sent.size(), 101u);
    }
    EXPECT_GT(counts.size(), 1u);
}

TEST_F(RankingTest, DownloadCounterDrainsWhateverTheRepliesAre) {
    ASSERT_EQ(net->OnDownloadReadGameArcade("a.txt/" + std::string(70, 'x') + "/me.txt"), 1);
    ASSERT_EQ(sent.size(), 2u); // the long name is not sent
    // The refused name is counted along with the two that were sent. Its own empty reply, given on
    // a later frame, takes the counter from 1 to 0; if it were not counted down, the ranking would
    // look unfinished for good.
    EXPECT_EQ(net->m_vDownloadCount[2].size(), 3u);
    Answer(sent[0].request, 404, "x");
    Answer(sent[1].request, 200, Text({.id = "me"}));
    EXPECT_EQ(net->m_vDownloadCount[2].size(), 1u);
    Frames();
    EXPECT_TRUE(net->m_vDownloadCount[2].empty());
    // Of three replies only the readable text made an entry. The 404 and the refused name count
    // down and add nothing.
    EXPECT_EQ(List(2).size(), 1u);
    // A cut reply counts as empty too.
    sent.clear();
    ASSERT_EQ(net->OnDownloadReadGameZoruzirazov("me.txt"), 1);
    Answer(sent[0].request, 200, "abc", false);
    EXPECT_TRUE(net->m_vDownloadCount[3].empty());
}

TEST_F(RankingTest, EntriesSortedAsTheyArrive) {
    Rows({{1, {100, 300}}});
    // Arcade: the score alone while the ranking type is not 1.
    net->OnDownloadUserIDGameArcade(Text({.id = "b", .arcade = 499, .losses = 999999}));
    net->OnDownloadUserIDGameArcade(Text({.id = "a", .arcade = 500, .losses = 0}));
    // The 999999 losses of "b" do not help it here: 500 beats 499 on the arcade score alone.
    EXPECT_EQ(List(2).front()->strUserID, "a");
    EXPECT_EQ(List(2).front()->m_iRankingType, 2);
    // Shark with the ranking type 1: the PVP score is added.
    Ext().Word(728) = 1;
    auto shark = [&](const char* id, int64_t score, int64_t pvp) {
        std::string text = Text({.id = id, .wins = score});
        // The rating is not part of Player, so Text() writes whatever stands in the live record.
        // It goes back to 0 afterwards to keep it out of later texts.
        Ext().Word(CXFileIOOptionsExt::OFS_PVPRATING) = pvp;
        text = Text({.id = id, .wins = score});
        Ext().Word(CXFileIOOptionsExt::OFS_PVPRATING) = 0;
        net->OnDownloadUserIDGameShark(text);
    };
    shark("s100", 100, 0);
    shark("s10", 10, 100);
    ASSERT_EQ(List(0).size(), 2u);
    // With the PVP score added, s10 has 10 + 100 = 110 and passes s100 with 100 + 0. Shark entries
    // share list 0 with the stage ranking.
    EXPECT_EQ(List(0).front()->strUserID, "s10");
    EXPECT_EQ(List(0).front()->m_iRankingType, 0);
    EXPECT_EQ(List(0).front()->m_fRating, 0);
    // Zoruzirazov: the first value, then the second.
    net->OnDownloadUserIDGameZoruzirazov(Text({.id = "z42", .zoru02 = 2, .zoru = 4}));
    net->OnDownloadUserIDGameZoruzirazov(Text({.id = "z51", .zoru02 = 1, .zoru = 5}));
    net->OnDownloadUserIDGameZoruzirazov(Text({.id = "z51b", .zoru02 = 1, .zoru = 5}));
    std::vector<std::string> order;
    for (CXGameUIGameServer* e : List(3))
        order.push_back(e->strUserID);
    // Both value pairs add up to 6, so the order cannot come from a sum: 5 beats 4 in the zoru
    // value. The two equal entries stay in the order they arrived.
    EXPECT_EQ(order, (std::vector<std::string>{"z51", "z51b", "z42"}));
}

TEST_F(RankingTest, BestHeroAndRating) {
    // Hero 1: 0.5 x 1000 + 10 x (100 + 300) / 2 = 2500. Hero 16 (unit 60) is no master: only in the second list.
    Rows({{1, {100, 300}}, {16, {1000}}, {4, {}}});
    // Each number shows up as its own term of the rating: stage 12 gives 12, arcade 3 gives 300
    // and losses 50 give 0.5, beside 25 for the hero's 2500. The bonus of 7 is added after the
    // scaling.
    Player p{.id = "r", .stage = 12, .arcade = 3, .losses = 50, .bonus = 7};
    p.deck1 = {{1, 30, 0}, {1, 60, 0}, {1, 49, 0}, {1, 50, 0}}; // 30 counts as hero 0; 49 has no attacks; 50 no row
    p.heroes = {{0, 2}, {15, 9}, {4, 1}, {5, 1}};
    net->OnDownloadUserIDGameArcade(Text(p));
    ASSERT_EQ(List(2).size(), 1u);
    const CXGameUIGameServer& e = *List(2).front();
    EXPECT_EQ(e.m_iBestHero, 0);
    EXPECT_EQ(e.m_iBestLevel, 2);
    // (25 + 12 + 300 + 0.5) x 0.01 + 7
    EXPECT_FLOAT_EQ(e.m_fRating, 10.375f);
    EXPECT_EQ(e.m_iRatingBonus, 7);
    EXPECT_EQ(e.XDeck[1].iType, 60);
    EXPECT_EQ(e.XUnitData.XUnits[15].fUnitLV, 9);

    // Unit 60 counts in the second deck, as hero 15 with 0.5 x 1000 + 10 x 1000 = 10500, well
    // above the 2500 of hero 0. The check accepts either end of the list, as both entries have the
    // same score.
    p.deck2 = {{1, 60, 0}};
    net->OnDownloadUserIDGameArcade(Text(p));
    EXPECT_EQ(List(2).back()->m_iBestHero == 15 || List(2).front()->m_iBestHero == 15, true);

    // A score whose hundredfold leaves 64 bits: the rating stops at 10,000,000.
    net->OnDownloadUserIDGameArcade(Text({.id = "big", .arcade = 100000000000000000, .bonus = 5}));
    // 10^17 times 100 is 10^19, past the signed 64-bit limit of about 9.2 x 10^18. The bonus of 5
    // is added after the cap, and a float still holds 10000005 exactly.
    EXPECT_FLOAT_EQ(List(2).front()->m_fRating, 10000005.0f);
}

TEST_F(RankingTest, OwnRatingOnlyFromTheOwnFile) {
    Rows({{1, {100, 300}}});
    Player p{.id = "ME", .stage = 12, .arcade = 3, .losses = 50, .bonus = 7};
    p.deck1 = {{1, 45, 0}};
    p.heroes = {{0, 2}};
    p.id = "other";
    net->OnDownloadUserIDMyArcade(Text(p));
    EXPECT_EQ(Data().m_iMyRating, 0);
    p.id = "ME";
    // The user id is "me", so the own file is recognised without regard to letter case. The rating
    // works out as 10.375 and is kept as the whole number 10; the text adds no entry to the arcade
    // list.
    net->OnDownloadUserIDMyArcade(Text(p));
    EXPECT_EQ(Data().m_iMyRating, 10);
    EXPECT_EQ(Data().m_iMyRatingBonus, 7);
    EXPECT_TRUE(List(2).empty());
}

// An arcade text whose id matches a saved opponent's, letter case aside, also refreshes that
// opponent. The saved id takes the spelling of the text, and opponents with another id stay as
// they were.
TEST_F(RankingTest, AFreshUploadOfAPVPOpponentReloadsIt) {
    Data().m_tGamePVPSavedID[2].strUserID = "Opp2";
    net->OnDownloadUserIDGameArcade(Text({.id = "opp2"}));
    EXPECT_EQ(Data().m_tGamePVPPlayer[2].strUserID, "opp2");
    EXPECT_EQ(Data().m_tGamePVPSavedID[2].strUserID, "opp2");
    EXPECT_EQ(Data().m_tGamePVPPlayer[1].strUserID, "");
}

namespace {

// Unlike the tests above, these run against the loopback server, so replies arrive while frames
// are pumped and each test waits for a state before it checks anything.
class FriendTest : public ::testing::Test, public ServerFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Ok());
        SetUserID("me");
        // Other players in every folder: an empty folder lists nothing, which ends a check.
        for (const char* folder : {"pvp/", "update/", "upload/"})
            Put(GameFile(std::string(folder) + "other.txt"), "other");
    }
    // Request 51 lists the folders one after another; once a listing has the id, request 52
    // fetches that player's file.
    void Check(const std::string& id) {
        XGameServerUpdate u = Update(0, 0, 0, id.c_str());
        net->OnSend(51, &u);
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        // The query is cut off so that paths compare equal whatever parameters were sent. Without
        // a "?" find gives npos and the whole target is kept.
        for (const auto& r : server.Requests())
            paths.push_back(r.target.substr(0, r.target.find('?')));
        return paths;
    }
    // Both pop-up containers are searched, so a notice is counted whichever of them holds it at
    // that moment.
    int Notices() {
        int n = 0;
        for (CXGameUIPopUp* p : host->m_listPopUpAdd)
            n += p->m_iType == 3;
        for (CXGameUIPopUp* p : host->m_vecPopUp)
            n += p->m_iType == 3;
        return n;
    }
};

} // namespace

TEST_F(FriendTest, FoundOnlyInTheUploadFolder) {
    Put(GameFile("upload/pal.txt"), "pal\n1, 2, ");
    Check("pal");
    ASSERT_TRUE(PumpUntil([&] { return State(52).bRecv == 1; })) << testing::PrintToString(Paths());
    const std::vector<std::string> expected = {GamePath("pvp/_Read_GamePVP.php"), GamePath("update/_Read_GamePVP.php"),
                                               GamePath("upload/_Read_GamePVP.php"), GamePath("upload/pal.txt")};
    EXPECT_EQ(Paths(), expected);
    // The mode is the folder's place in the search: 0 for pvp/, 1 for update/, 2 for upload/.
    EXPECT_EQ(State(51).iMode, 2);
}

TEST_F(FriendTest, AnotherLetterCaseIsStillFound) {
    Put(GameFile("pvp/pal.txt"), "pal");
    Check("PAL");
    ASSERT_TRUE(PumpUntil([&] { return Paths().size() >= 2 && State(52).bSend == 0; }));
    // Found in the listing; the file is asked for by the id as typed.
    EXPECT_EQ(Paths().back(), GamePath("pvp/PAL.txt"));
}

TEST_F(FriendTest, NowhereShowsOneNoticeAndFetchesNothing) {
    Check("ghost");
    ASSERT_TRUE(PumpUntil([&] { return Notices() >= 1; }));
    // A few more frames give a second notice or a late file request the chance to appear before
    // the counts are taken.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(Paths().size(), 3u);
    EXPECT_EQ(Notices(), 1);
}

TEST_F(FriendTest, AnEmptyListReplyEndsTheCheckQuietly) {
    // An empty reply is not the same as a listing without the name: the check stops at the first
    // folder instead of going on to update/, and shows no notice.
    ASSERT_TRUE(server.SetFault(GamePath("pvp/"), "empty"));
    Check("pal");
    ASSERT_TRUE(PumpUntil([&] { return Paths().size() >= 1 && State(51).bSend == 0; }));
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(Paths().size(), 1u);
    EXPECT_EQ(Notices(), 0);
}

// The demo server folder: five VS and eight arcade opponents, a friend in each folder and the six
// rankings, each in its order.
TEST_F(FriendTest, DemoFolderOpponentsFriendsAndRankings) {
    namespace fs = std::filesystem;
    const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "server";
    ASSERT_TRUE(fs::exists(demo / "gameserver/zezorararavirezivid/update/demo-0001.txt")) << demo;
    // SetUp has already made some of these folders, so the copy must merge into them. Working on a
    // copy keeps the demo folder itself unchanged.
    fs::copy(demo, www.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    SetUserID("demo-0006");
    CXGameUISingletons& data = *CXGameUISingletons::ms_pSingleton;

    std::srand(5);
    net->OnSend(25, nullptr);
    net->OnSend(31, nullptr);
    ASSERT_TRUE(PumpUntil([&] {
        // 25 and 31 are the two listings, 26 to 30 the VS opponents and 32 to 39 the arcade ones.
        for (int id = 25; id <= 39; ++id)
            if (State(id).bSend) return false;
        return true;
    }));
    int vs = 0, arcade = 0;
    for (int k = 1; k <= 5; ++k)
        vs += data.m_tGamePVPPlayer[k].bLoaded;
    for (int j = 0; j < 8; ++j)
        arcade += data.m_tGameArcadePlayer[j].bLoaded;
    EXPECT_EQ(vs, 5);
    EXPECT_EQ(arcade, 8);
    for (int k = 1; k <= 5; ++k)
        if (data.m_tGamePVPPlayer[k].bLoaded) {
            // The id inside the text must match the file picked for the same slot, which shows
            // that the replies did not get swapped between slots.
            EXPECT_EQ(data.m_tGamePVPPlayer[k].strUserID + ".txt", data.m_strGamePVPFile[k]);
        }

    for (const char* id : {"demo-0002", "demo-0003", "demo-0004"}) { // pvp/, update/, upload/
        Check(id);
        EXPECT_TRUE(PumpUntil([&] { return State(52).bRecv == 1; })) << id;
        // Cleared by hand, as otherwise the wait for the next friend would be met at once by this
        // one's reply.
        State(52).bRecv = 0;
    }

    // The six rankings.
    auto send = [&](int id, int64_t info) {
        XGameServerUpdate u = Update(0, info);
        net->OnSend(id, &u);
    };
    auto settled = [&] {
        return PumpUntil(
            [&] {
                for (int id : {40, 41, 42, 43, 44, 47, 48, 53, 54})
                    if (State(id).bSend) return false;
                // The name-list rankings fetch one file per player, so idle requests are not
                // enough: the counters must be empty too before the lists are complete.
                for (const auto& c : net->m_vDownloadCount)
                    if (!c.empty()) return false;
                return true;
            },
            20000);
    };
    auto keys = [&](int list, int value) {
        std::vector<int64_t> k;
        for (CXGameUIGameServer* e : Scene().m_tGameRankingList[list])
            if (!e->m_bSeparator) k.push_back(value < 3 ? e->fListValue[value] : e->fPVPRating);
        return k;
    };
    // Sorted when read backwards means falling when read forwards, and equal neighbours are
    // allowed.
    auto descending = [](const std::vector<int64_t>& k) { return std::is_sorted(k.rbegin(), k.rend()); };
    send(40, 0);
    ASSERT_TRUE(settled());
    // The server's order (by stage); the rows around demo-0006 follow the separator.
    std::vector<int64_t> stage = keys(0, 0);
    ASSERT_GE(stage.size(), 12u);
    // Only the first 12 rows are compared, because the rows after the separator start again at a
    // higher value.
    EXPECT_TRUE(descending({stage.begin(), stage.begin() + 12}));
    EXPECT_EQ(stage.front(), 61);

    send(41, 0);
    send(44, 0);
    send(42, 2000);
    send(43, 2000);
    ASSERT_TRUE(settled());
    const std::vector<int64_t> pvp = keys(1, 1);
    ASSERT_GE(pvp.size(), 12u);
    EXPECT_TRUE(descending({pvp.begin(), pvp.begin() + 12}));
    EXPECT_EQ(CXGameUIScene::m_tXGamePvPSeasonInfo.m_iPVPSeasonRankPosition, 1);
    EXPECT_EQ(CXGameUIScene::m_tXGamePvPSeasonInfo.m_iPVPSeasonRankBonus, 3500); // field 0 as the server writes it
    EXPECT_EQ(keys(2, 1).size(), 8u);
    EXPECT_TRUE(descending(keys(2, 1)));
    EXPECT_EQ(keys(3, 1).size(), 6u);
    EXPECT_TRUE(descending(keys(3, 1)));

    // The shark ranking goes into the same list as the stage ranking, whose rows would otherwise
    // be counted and sorted among the new ones.
    Scene().ReleaseRanking(0);
    send(53, 1500);
    ASSERT_TRUE(settled());
    // Some shark names are left out at random; the own file is asked for too (not there).
    EXPECT_GE(keys(0, 1).size(), 1u);
    EXPECT_LE(keys(0, 1).size(), 6u);
    EXPECT_TRUE(descending(keys(0, 1)));
}
