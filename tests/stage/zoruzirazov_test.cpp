// The Zoruzirazov settlement and result screen: the saved bests, the one row, the ranking refresh on the
// loopback server, the player's place counted from the scene's ranking list, and the two ways out.
#include "PvPFixture.h"

#include "net/CXNetwork.h"
#include "render/CXSystemFilesText.h"
#include "shell/CXEngine.h"
#include "state/CXFileIODeviceID.h"
#include "state/CXGameUIGameServer.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <string>
#include <vector>

namespace {

// Puts a finished run of this mode in place without playing it, then checks what the settlement
// saves, sends and draws. SetUp fixes the run's numbers and the player's identity, Settled jumps
// to the result screen, and Entry fills ranking list 3, from which a drawn frame counts the
// player's place. Tests that must not reach the loopback server switch the connection off before
// they call Settled, because the settlement itself starts the upload.
class ZoruzirazovTest : public pvp_test::PvPTest {
protected:
    void SetUp() override {
        PvPTest::SetUp();
        P().m_iGameMode = ID_BATTLEMODE_ZORUZIRAZOV;
        P().m_iBasesPerSide = 1;
        P().m_iWaveZoruzirazov = 12;
        P().m_iDamagedZoruzirazov = 3400;
        P().m_iWaveZoruzirazovLV = 7;
        // The id has mixed case on purpose, since the tests list it as "meplayer" and "MEPLAYER"
        // too. The nickname differs from the id, so a drawn name shows which of the two was used.
        CXFileIODeviceID& id = *host->IO().m_pXFileIODeviceID->GetClass();
        std::strcpy(id.strUserID, "MePlayer");
        std::strcpy(id.strNickname, "Captain");
        host->IO().m_pXFileIODeviceID->OnSave();
        // The save is written in the background, so the wait makes sure the identity is on disk
        // before a test body begins.
        plat::files::SaveWriter::Get().Wait();
    }
    // The result screen of a settled run.
    void Settled() {
        // These fields are set by hand to stand at the result without a battle. They come before
        // SetGameClearPVP so that the settlement runs on a stage that already counts as cleared.
        S().m_iStageClearFrame = 1;
        S().m_bGameResultSet = 1;
        S().m_iGameResultFrame = 1;
        S().SetGameClearPVP();
    }
    void Entry(const char* userID, int nation, int64_t stage = 0, int64_t value = 0) {
        // The list holds raw pointers and the fixture keeps none of its own, so after the push the
        // entry is reachable only through the scene's list.
        auto* e = new CXGameUIGameServer();
        e->strUserID = userID;
        e->iNation = nation;
        e->fListValue[0] = stage;
        e->fListValue[1] = value;
        Scene().m_tGameRankingList[3].push_back(e);
    }
    CXNetwork& Net() { return *CXEngine::GetNetwork(); }
};

TEST_F(ZoruzirazovTest, SettlementKeepsTheBestsAndRefreshesTheRankingOnlyOnline) {
    // One best lies above this run and one below it: wave 15 beats the run's 12 and must stay,
    // while score 1000 loses to 3400 and must be replaced. This shows that each best is judged
    // alone.
    Word(OFS_OPTIONSEXT_BEST_WAVE_ZORUZIRAZOV) = 15;
    Word(OFS_OPTIONSEXT_BEST_SCORE_ZORUZIRAZOV) = 1000;
    Entry("old", 1);
    java.SetConnected(false);
    Settled();
    EXPECT_EQ(S().m_vGameRankingPVP.size(), 1u);
    EXPECT_EQ(S().m_pGameRankingPVPMy, S().m_vGameRankingPVP.front());
    EXPECT_EQ(Scene().m_tGameRankingList[3].size(), 1u) << "offline: the list stays";
    // Waiting for the writer and loading again makes the next checks read the file and not the
    // values still in memory.
    plat::files::SaveWriter::Get().Wait();
    host->IO().m_pXFileIOOptionsExt->OnLoad();
    EXPECT_EQ(Word(OFS_OPTIONSEXT_BEST_WAVE_ZORUZIRAZOV), 15);
    EXPECT_EQ(Word(OFS_OPTIONSEXT_BEST_SCORE_ZORUZIRAZOV), 3400) << "saved";
    EXPECT_TRUE(Logged(1, 400).empty());

    // The second half needs a connected client and an unsettled run, so the state of the offline
    // half is dropped here before the same steps are repeated.
    Fresh();
    Entry("old", 1);
    Settled();
    EXPECT_TRUE(Scene().m_tGameRankingList[3].empty()) << "released for the refresh";
    EXPECT_EQ(Scene().m_bOpenPVPFriends, 0) << "only the upload, no window";
    // The log is searched as a whole, so neither the order of the requests nor further ones
    // between them matter. Method and target must match in the same request.
    bool bUpload = false, bOwnEntry = false;
    for (const auto& r : Logged(2)) {
        bUpload |= r.method == "POST" && r.target.find("zoruzirazov/_Create_File.php") != std::string::npos;
        bOwnEntry |= r.method == "GET" && r.target.find("zoruzirazov/MePlayer.txt") != std::string::npos;
    }
    EXPECT_TRUE(bUpload);
    EXPECT_TRUE(bOwnEntry);
}

TEST_F(ZoruzirazovTest, ResultReadsItsRankingListFromTheServer) {
    Settled();
    // The upload stores the player's entry; the client then lists the folder and reads every entry.
    // Each frame comes once the client has every answer it asked for (the minute bounds a hung server).
    for (int i = 0; i < 300 && Scene().m_tGameRankingList[3].empty(); ++i) {
        // The order is wait, pump, frame: the answers have to be in and handed over before the
        // frame that acts on them. The loop ends with the first entry in the list, or after 300
        // rounds.
        EXPECT_TRUE(plat::HttpClient::Get().WaitForReplies(60000));
        plat::FrameQueue::Get().Pump();
        Frame();
    }
    // ASSERT stops the test here, because front() on an empty list would be undefined.
    ASSERT_EQ(Scene().m_tGameRankingList[3].size(), 1u);
    EXPECT_EQ(Scene().m_tGameRankingList[3].front()->strUserID, "MePlayer");
    // A wrong place is planted so that the 0 expected below can only come from a new count.
    Scene().m_iRankingMyPlace = 5;
    // The question marks stay as long as the client is busy, so this loop uses drawn frames and
    // stops at the first one without them.
    for (int i = 0; i < 300; ++i) {
        EXPECT_TRUE(plat::HttpClient::Get().WaitForReplies(60000));
        plat::FrameQueue::Get().Pump();
        DrawnFrame();
        if (!Drawn("??", 242, 193)) break;
    }
    EXPECT_FALSE(Drawn("??", 242, 193)) << "the client went idle";
    EXPECT_EQ(Scene().m_iRankingMyPlace, 0) << "first place: a medal";
    EXPECT_FALSE(Drawn("1", 242, 193));
}

TEST_F(ZoruzirazovTest, OwnPlaceByScopeWithoutRepeats) {
    Word(OFS_OPTIONSEXT_NATION) = 5;
    const struct {
        const char* name;
        int64_t scope;
        std::vector<std::pair<const char*, int>> entries;
        // The place counts from 0. With all players, a, b and c stand ahead, which gives 3; with
        // own nation, b of nation 7 is skipped, which gives 2. In the third case "a" and "A" are
        // one player when case is ignored, so only one stands ahead.
        int place;
    } cases[] = {
        {"all players", 0, {{"a", 5}, {"b", 7}, {"c", 5}, {"meplayer", 5}}, 3},
        {"own nation", 1, {{"a", 5}, {"b", 7}, {"c", 5}, {"meplayer", 5}}, 2},
        {"listed twice in a row", 0, {{"a", 5}, {"A", 5}, {"meplayer", 5}}, 1},
        {"first", 0, {{"MEPLAYER", 5}, {"a", 5}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // The options are written after Fresh and before the settlement, so each case starts with
        // its own nation and scope.
        Word(OFS_OPTIONSEXT_NATION) = 5;
        Word(OFS_OPTIONSEXT_RANKING_SCOPE) = c.scope;
        java.SetConnected(false);
        Settled();
        // Every entry carries 77 and 12, so the two values checked below show that the player's
        // own entry was found and read.
        for (const auto& [id, nation] : c.entries) Entry(id, nation, 77, 12);
        DrawnFrame();
        EXPECT_EQ(Scene().m_iRankingMyPlace, c.place);
        EXPECT_EQ(Scene().m_iRankingMyNation, 5);
        EXPECT_EQ(Scene().m_iRankingMyValue[0], 77);
        EXPECT_EQ(Scene().m_iRankingMyValue[1], 12);
        // Places 0-2 show a medal, the others their number.
        EXPECT_EQ(Drawn("4", 242, 193), c.place == 3);
        EXPECT_FALSE(Drawn("1", 242, 193));
        EXPECT_TRUE(Drawn("Captain", 393, 190)) << "the own nickname for the empty name";
    }
}

TEST_F(ZoruzirazovTest, BusyClientShowsQuestionMarksAndKeepsThePlace) {
    java.SetConnected(false);
    Settled();
    Scene().m_iRankingMyPlace = 6;
    Entry("meplayer", 0);
    // One pending download in slot 3 is enough to make the client count as busy. The player's
    // entry is already listed, so a count made now would turn the planted 6 into 0.
    Net().m_vDownloadCount[3].push_back(48);
    DrawnFrame();
    EXPECT_TRUE(Drawn("??", 242, 193));
    EXPECT_EQ(Scene().m_iRankingMyPlace, 6);
    Net().m_vDownloadCount[3].clear();
    DrawnFrame();
    EXPECT_FALSE(Drawn("??", 242, 193));
    EXPECT_EQ(Scene().m_iRankingMyPlace, 0);
}

TEST_F(ZoruzirazovTest, NextBattleAndBackKeyStartANewRunTheLobbyButtonLeaves) {
    // Way 0 taps the next battle button, 1 presses the back key and 2 taps the lobby button. All
    // three leave the view and reset the run; only the request to start a battle tells them apart.
    for (int way : {0, 1, 2}) {
        SCOPED_TRACE(way);
        Fresh();
        java.SetConnected(false);
        Settled();
        Frames(3);
        if (way == 0) Tap(643, 535);
        if (way == 1) {
            View().m_bBackClicked = 1;
            Frame();
        }
        if (way == 2) Tap(493, 535);
        EXPECT_EQ(View().IsNextView(), 1);
        EXPECT_EQ(P().m_iWaveZoruzirazov, 0);
        EXPECT_EQ(P().m_iDamagedZoruzirazov, 0);
        // This level goes back to 10 and not to 0, unlike the wave and the damage; SetUp chose 7
        // so that the reset can be seen.
        EXPECT_EQ(P().m_iWaveZoruzirazovLV, 10);
        EXPECT_EQ(P().m_iBattleStartRequest, way == 2 ? 0 : 1) << "the next run starts at once";
        EXPECT_EQ(P().m_iGameMode, ID_BATTLEMODE_ZORUZIRAZOV);
    }
}

// Under the gold box: the battle gold and its bonus as they roll; the kill and untouched-base bonuses go to
// the save alone.
TEST_F(ZoruzirazovTest, TheGoldUnderItsBoxIsTheBattleGoldAndBonus) {
    java.SetConnected(false);
    Game().fGold = 0;
    AddPlayerBase(800);
    World().m_fGetGold = 1000;
    World().m_fKillBonus = 1e6f;
    S().OnSetStageClear(1);
    for (int i = 0; i < 300 && S().m_iGameResultDoneFrame == 0; ++i) Frame();
    const XGameResult& r = S().m_XGameResult;
    const int64_t shown = static_cast<int64_t>(r.fGetGold + r.fGetBonus);
    // Both bonuses must be above zero, or the sum below would also hold when they were never paid
    // and the text check could not show that they are left out of the box.
    EXPECT_GT(r.fKillHP, 0);
    EXPECT_GT(r.iPerfectBonus, 0);
    EXPECT_EQ(Game().fGold, shown + static_cast<int64_t>(r.fKillHP) + r.iPerfectBonus);
    EXPECT_EQ(TextAt(515, 315), CXSystemFilesText::GetComma(shown));
}

TEST_F(ZoruzirazovTest, FriendsWindowHoldsTheInput) {
    java.SetConnected(false);
    Settled();
    Scene().m_bOpenPVPFriends = 1;
    // The same tap starts the next battle in the test of the ways out; here the open window has to
    // swallow it.
    Tap(643, 535);
    EXPECT_EQ(View().IsNextView(), 0);
}

} // namespace
