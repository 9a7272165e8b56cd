// The shark rankings: the upload on opening, the tutorial notice, scrolling from eight rows, the rank
// shown, closing, and renaming on the player's row against the loopback server.
#include "RankingFixture.h"

#include "platform/EditBox.h"
#include "render/CXSystemFiles.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/SceneRecords.h"

#include <algorithm>
#include <string>

using namespace ranking_test;

namespace {

// Tests the shark rankings window by setting the scene's open flag to 1 and stepping: the first
// step uploads and moves the state to 2, and closing returns it to 0. Rows go into ranking list 0,
// and a touch on the player's own row opens the name editor. The tests store requests in the
// recorder, except the rename test, which runs against the loopback server. The tutorial word is
// set before opening, because a 0 there brings up the notice.
constexpr int c_iOfsTutorialSeen = OFS_OPTIONSEXT_SHARK_TUTORIAL_SEEN;

class SharkRankingsTest : public RankingTest {
protected:
    // The caller must have called Record first, since the step uploads. Only the request states
    // are reset; the recorder keeps the opening's upload, so a test that counts requests clears it
    // itself.
    CXGameUIScene& Open() {
        CXGameUIScene& s = NewLobby();
        s.m_bOpenSharkRankings = 1;
        Step();
        for (XNetRequestState& r : Net().m_XRequest) r = XNetRequestState();
        return s;
    }
    int State() { return Scene().m_bOpenSharkRankings; }
    // The player's row's name box: a touch that ends on the row's name opens the editor.
    void TapName(float rowY) {
        // Only the end of a touch is sent, at x = 413, inside the name. The caller adds the scroll
        // offset to rowY, as the rows move with it.
        Touch(TOUCH_PHASE_ENDED, 568 - 175 + 20, rowY);
        Step();
    }
    int Posts(const std::vector<gameserver::LoggedRequest>& log, const std::string& path) {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const gameserver::LoggedRequest& r) {
            return r.method == "POST" && r.target.find(path) != std::string::npos;
        }));
    }
};

TEST_F(SharkRankingsTest, OpeningUploadsTheDistanceAndShowsTheNoticeOnce) {
    Record();
    Word(c_iOfsTutorialSeen) = 0;
    CXGameUIScene& s = NewLobby();
    // A tutorial text of exactly 81 units is drawn at 0.9 of its size.
    scene_records::SystemFiles()->LoadFileTXTData("{\nzero\none\n" + std::string(81, 'x') + "\n}\n", 33);
    Params().m_iCurrentShark = 1200;
    s.m_bOpenSharkRankings = 1;
    Step();
    EXPECT_EQ(State(), 2);
    ASSERT_EQ(Sent("shark/_Create_File.php"), 1);
    host->OBM_ListAddProc();
    ASSERT_EQ(host->m_vecPopUp.size(), 1u);
    const CXGameUIPopUp* p = host->m_vecPopUp.back();
    EXPECT_EQ(p->m_iType, CXGameUIPopUp::TYPE_OK);
    EXPECT_EQ(p->m_strText, std::string(81, 'x'));
    EXPECT_FLOAT_EQ(p->m_fTextSize, 42 * 0.9f);
    ReloadFromDisk();
    EXPECT_EQ(Word(c_iOfsTutorialSeen), 1);
    // The first notice is removed by hand so that an empty vector after the second opening means
    // that no new one was raised.
    for (CXGameUIPopUp* q : host->m_vecPopUp) delete q;
    host->m_vecPopUp.clear();
    // The second opening uploads again, without the notice.
    s.m_bOpenSharkRankings = 1;
    Step();
    // The recorder was not cleared, so 2 is the total of both openings.
    EXPECT_EQ(Sent("shark/_Create_File.php"), 2);
    host->OBM_ListAddProc();
    EXPECT_TRUE(host->m_vecPopUp.empty());
}

TEST_F(SharkRankingsTest, EightRowsScrollSevenDoNot) {
    Record();
    Word(c_iOfsTutorialSeen) = 1;
    struct Case {
        int rows;
        float low, rest;
    };
    // Seven rows stay put. The eighth frees 225 at once, three rows of 75, and a held finger can
    // pull the list another 225 past that, to -450.
    for (const Case& c : {Case{7, 0, 0}, Case{8, -450, -225}}) {
        Open();
        Rows(0, c.rows);
        Step();
        // Two strokes the finger never leaves reach the clamp.
        for (int stroke = 0; stroke < 2; ++stroke) {
            Touch(TOUCH_PHASE_BEGAN, 568, 600);
            Step();
            for (int k = 0; k < 40; ++k) Move(600 - 10 * k, 590 - 10 * k);
        }
        EXPECT_EQ(Scroll().fY, c.low) << c.rows;
        Touch(TOUCH_PHASE_ENDED, 568, 200);
        Step();
        for (int i = 0; i < 100; ++i) Step();
        EXPECT_EQ(Scroll().fY, c.rest) << c.rows;
        Scene().ReleaseRanking();
    }
}

TEST_F(SharkRankingsTest, TheRankShownIsTheServersOnlyInTheFirstFrame) {
    Record();
    Word(c_iOfsTutorialSeen) = 1;
    Open();
    Rows(0, 3);
    Row(0, "late", 41);
    Step();
    // The first frame with rows prints the rank as delivered, 41, without adding one. From the
    // next frame the row shows its place in the list, which is 4.
    EXPECT_TRUE(Drawn("41"));
    Step();
    EXPECT_FALSE(Drawn("41"));
    EXPECT_TRUE(Drawn("4"));
}

TEST_F(SharkRankingsTest, ClosingAbandonsTheRequestsButKeepsTheList) {
    Record();
    Word(c_iOfsTutorialSeen) = 1;
    CXGameUIScene& s = Open();
    Rows(0, 2);
    Row(0, "me", 2);
    Step();
    // Rows start at 170 and are 75 apart, so the third one, the player's, is at 320 plus the
    // scroll offset.
    TapName(170 + 2 * 75 + Scroll().fY);
    ASSERT_NE(ranking_list::NameBox(), nullptr);
    ranking_list::NameBox()->m_strNickName = "Unused";
    Net().m_XRequest[53].bSend = 1;
    Net().m_vDownloadCount[4].push_back(1);
    Back();
    Step();
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(Net().m_XRequest[53].bSend, 0);
    EXPECT_TRUE(Net().m_vDownloadCount[4].empty());
    EXPECT_EQ(s.m_tGameRankingList[0].size(), 3u);
    EXPECT_EQ(ranking_list::NameBox(), nullptr) << "the editor goes with the window";
    // Closing drops the typed text; a name is taken over only by a touch beside the box. The
    // rankings board differs here, as it saves the name on closing.
    EXPECT_STREQ(DeviceID().strNickname, "Captain");
    EXPECT_TRUE(scene_records::SystemFiles()->GetGameUIFileTXT(33, 0).empty()) << "its text slot is freed";
}

TEST_F(SharkRankingsTest, AnEmptyNameChangesNothing) {
    Record();
    Word(c_iOfsTutorialSeen) = 1;
    Open();
    Row(0, "me", 0);
    Step();
    TapName(170);
    ASSERT_NE(ranking_list::NameBox(), nullptr);
    sent.clear();
    // This touch beside the box is what commits a name. Nothing was typed, so the editor closes
    // without an upload, and the state stays at 2 or more instead of returning to 1 for a
    // reopening.
    Touch(TOUCH_PHASE_BEGAN, 100, 600);
    Step();
    EXPECT_EQ(ranking_list::NameBox(), nullptr);
    EXPECT_TRUE(sent.empty());
    EXPECT_STREQ(DeviceID().strNickname, "Captain");
    EXPECT_GE(State(), 2);
}

TEST_F(SharkRankingsTest, RenamingOnThePlayersRowSavesTheNameAndOpensAgain) {
    StartServer();
    Word(c_iOfsTutorialSeen) = 1;
    CXGameUIScene& s = NewLobby();
    s.m_bOpenSharkRankings = 1;
    // The upload, the folder's names and the player's own entry come back from the server.
    ASSERT_TRUE(StepUntil([&] {
        for (const CXGameUIGameServer* e : s.m_tGameRankingList[0])
            if (e->strUserID == "me") return true;
        return false;
    }));
    // The player's row can arrive while other replies are still on their way, so the test also
    // waits for download list 4 and these three requests before it touches the row.
    StepUntil([&] { return ranking_list::AreListsEmpty({4}) && !ranking_list::IsPending({53, 54, 143}); });
    Step();
    TapName(170 + Scroll().fY);
    CEditBox* box = ranking_list::NameBox();
    ASSERT_NE(box, nullptr) << "the editor opens on the player's row";
    EXPECT_TRUE(box->IsVisible());
    ASSERT_NE(box->GetEditBox(), nullptr);
    EXPECT_EQ(box->GetEditBox()->GetPlaceHolder(), "Captain");
    // Typed and confirmed, then a touch beside the box commits it.
    box->GetEditBox()->SetText("Renamed");
    box->editBoxReturn(box->GetEditBox());
    // The number of requests logged so far marks where the rename begins, so the opening's own
    // upload is not counted below.
    const size_t before = Logged(1).size();
    Touch(TOUCH_PHASE_BEGAN, 100, 600);
    Step();
    EXPECT_EQ(ranking_list::NameBox(), nullptr);
    EXPECT_EQ(State(), 1);
    Step();
    EXPECT_EQ(State(), 2) << "opened again by the next step";
    auto sharkPosts = [&] {
        const auto log = server->Requests();
        // The start is limited to the log's size so that the iterator cannot pass the end.
        const std::vector<gameserver::LoggedRequest> after(log.begin() + static_cast<long>(std::min(before, log.size())), log.end());
        return Posts(after, "shark/_Create_File.php");
    };
    // The wait ends at the second post or after five seconds, and the exact count is checked
    // afterwards, so a missing upload fails there.
    StepUntil([&] { return sharkPosts() >= 2; }, 5000);
    EXPECT_EQ(sharkPosts(), 2) << "the rename's upload and the reopening's";
    ReloadFromDisk();
    EXPECT_STREQ(DeviceID().strNickname, "Renamed");
}

} // namespace
