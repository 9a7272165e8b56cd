// The rankings board: the uploads that open it, its readiness wait, tabs, game-services and scope
// buttons, scrolling, the rows it draws and the player's row it copies, and closing.
#include "RankingFixture.h"

#include "platform/Log.h"
#include "state/XGameUISharing.h"
#include "ui/battle/CXGameUIPopUp.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ranking_test;

namespace {

// Drives the rankings board through a whole lobby scene and checks what it sends, draws, stores
// and saves. A test opens the board on a tab, puts rows into the scene's ranking lists by hand,
// then feeds touches and steps frames. Outgoing requests end in the sent vector and get no reply,
// so the pending flags and download lists are set and cleared by the tests themselves. The scene,
// the network object, the settings words and the scripted Java host are shared state, which is why
// cases reset what they are about to measure.
const PVRTVec3 c_vTabScale(0.6f, 0.72f, 1), c_vServiceScale(0.72f, 0.72f, 1), c_vScopeScale(0.6f, 0.6f, 1);

// Adds to the fixture the board's own opening sequence and readers for its state, pop-ups, Java
// calls and drawn texts.
class RankingsWindowTest : public RankingTest {
protected:
    // The lobby with the board open on `tab` and its sheets in; requests go to the recorder.
    CXGameUIScene& Open(int tab) {
        // The recorder has to be in place before the board opens, because the opening itself
        // uploads. The tab word is written as well as passed on, since the button tests read the
        // current tab from that word. Clearing the recorder last means that a test counts only the
        // requests made after the opening.
        Record();
        CXGameUIScene& s = NewLobby();
        Word(OFS_OPTIONSEXT_RANKING_TAB) = tab;
        s.SetBattlePlayerRanking(tab);
        Settle();
        Answered();
        sent.clear();
        return s;
    }
    // Every request answered: nothing pending, no download outstanding.
    void Answered() {
        // The recorder stores requests without replying, so the opening's upload would stay
        // pending and hold the board in its loading state. Resetting the states and the per-player
        // lists by hand stands in for the replies.
        for (XNetRequestState& r : Net().m_XRequest) r = XNetRequestState();
        for (auto& list : Net().m_vDownloadCount) list.clear();
    }
    // OBM_ListAddProc runs before the vector is touched, here and in LastPopUp, so that newly
    // raised pop-ups are counted too. The vector holds plain pointers, so each pop-up is deleted
    // before the vector is cleared.
    void ClearPopUps() {
        host->OBM_ListAddProc();
        for (CXGameUIPopUp* p : host->m_vecPopUp) delete p;
        host->m_vecPopUp.clear();
    }
    int State() { return Scene().m_bOpenPVPFriends; }
    const CXGameUIPopUp* LastPopUp() {
        host->OBM_ListAddProc();
        return host->m_vecPopUp.empty() ? nullptr : host->m_vecPopUp.back();
    }
    int JavaCount(const std::string& method) { return java.Count(method); }
    // Walks the recorded Java calls from the newest back and takes the second argument of the
    // first PlayGameSetScore found. The result is -1 if no score was submitted, which differs from
    // every score the cases expect.
    int LastScore() {
        for (auto it = java.Calls().rbegin(); it != java.Calls().rend(); ++it)
            if (it->method == "PlayGameSetScore") return it->args[1].intValue;
        return -1;
    }
    // Looks at the texts of the last drawn frame. rfind with position 0 is a prefix test, so any
    // ending after "Loading" is accepted.
    bool LoadingShown() {
        return std::any_of(m_texts.begin(), m_texts.end(), [](const windows_test::DrawnText& t) { return t.text.rfind("Loading", 0) == 0; });
    }
};

// ---- Requests that open the board ----

TEST_F(RankingsWindowTest, OpeningUploadsOnlyWhileTheRankingHasNoRows) {
    struct Case {
        int n;
        const char* post;  // "" none
        const char* own;   // the own-entry GET, "" none
    };
    // Rankings 2 and 3 follow the upload with a GET of the player's own entry, named by the user
    // id "me" from the fixture; 0 and 1 only upload, and 5 sends nothing.
    const Case cases[] = {{0, "stage01/_Create_File.php", ""},
                          {1, "pvp01/_Create_File.php", ""},
                          {2, "arcade/_Create_File.php", "arcade/me.txt"},
                          {3, "zoruzirazov/_Create_File.php", "zoruzirazov/me.txt"},
                          {5, "", ""}};
    Record();
    CXGameUIScene& s = NewLobby();
    for (const Case& c : cases) {
        sent.clear();
        // Both fields are put back to 0 so that the 1 found afterwards comes from this call and
        // not from the previous case.
        s.m_bOpenPVPFriends = 0;
        s.m_iPVPFriendsSlot = 0;
        s.SetBattlePlayerRanking(c.n);
        EXPECT_EQ(s.m_bOpenPVPFriends, 1) << c.n;
        EXPECT_EQ(s.m_iPVPFriendsSlot, 1) << c.n;
        EXPECT_EQ(Sent(c.post), *c.post ? 1 : static_cast<int>(sent.size())) << c.n;
        if (*c.own) {
            ASSERT_EQ(sent.size(), 2u) << c.n;
            EXPECT_NE(sent[1].url.find(c.own), std::string::npos) << sent[1].url;
            EXPECT_EQ(sent[1].method, plat::HttpMethod::Get);
        } else if (c.n != 5) {
            EXPECT_EQ(sent.size(), 1u) << c.n;
        }
    }
    // A ranking with rows sends nothing, but the board still opens and centres again.
    Rows(2, 3);
    sent.clear();
    // Non-zero values are planted here; the zeros checked below then prove that opening resets the
    // centring counter and the coast even if nothing is uploaded.
    Drag().iCentre = 9;
    Motion().fCoast = 1;
    s.m_bOpenPVPFriends = 0;
    s.SetBattlePlayerRanking(2);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(s.m_bOpenPVPFriends, 1);
    EXPECT_EQ(Drag().iCentre, 0);
    EXPECT_EQ(Motion().fCoast, 0);
}

TEST_F(RankingsWindowTest, ThePVPUploadWithoutBattlesCarriesThePoints) {
    Record();
    CXGameUIScene& s = NewLobby();
    // With no wins and no losses there is no win rate to mix in, so the score in the file name is
    // the plain 640, padded with zeros to nine digits.
    Word(CXFileIOOptionsExt::OFS_PVPWIN) = Word(CXFileIOOptionsExt::OFS_PVPLOSE) = 0;
    Word(OFS_OPTIONSEXT_PVP_SCORE) = 640;
    s.SetBattlePlayerRanking(1);
    ASSERT_EQ(sent.size(), 1u);
    // The ranking file is named by its score.
    EXPECT_NE(sent[0].body.find("000000640_"), std::string::npos);
}

TEST_F(RankingsWindowTest, ARestrictedAccountGetsTheNoticeAndNoBoard) {
    Record();
    CXGameUIScene& s = NewLobby();
    // The restriction is set after the lobby exists and before the board is asked for, so the
    // refusal comes from SetBattlePlayerRanking: the open flag stays 0 and the upload is skipped.
    CXGameUISingletons::ms_pSingleton->m_bGameRestrictions = 1;
    s.SetBattlePlayerRanking(0);
    EXPECT_EQ(s.m_bOpenPVPFriends, 0);
    EXPECT_TRUE(sent.empty());
    const CXGameUIPopUp* p = LastPopUp();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_iType, CXGameUIPopUp::TYPE_QUESTION_STAY);
    EXPECT_EQ(p->m_iID, 12);
    EXPECT_EQ(p->m_strText, "If you would like to resume, \nplease email us your game ID.");
}

TEST_F(RankingsWindowTest, AUserIDTooLongForItsTargetAsksForNoOwnEntry) {
    Record();
    CXGameUIScene& s = NewLobby();
    const std::string id(60, 'u');
    // memcpy brings no terminator along, so the array is zeroed first and the 60 characters end at
    // a zero byte.
    std::memset(DeviceID().strUserID, 0, sizeof DeviceID().strUserID);
    std::memcpy(DeviceID().strUserID, id.data(), id.size());
    s.SetBattlePlayerRanking(2);
    EXPECT_EQ(Sent("arcade/_Create_File.php"), 1);
    EXPECT_EQ(sent.size(), 1u) << "no GET of the whole arcade folder";
    // Request 47 is one of those the readiness test watches. A flag set for a GET that was not
    // sent would keep the board loading until its time-out.
    EXPECT_EQ(Net().m_XRequest[47].bSend, 0) << "nothing to wait for";
}

// ---- Readiness ----

TEST_F(RankingsWindowTest, LoadingLastsWhileAWatchedRequestIsOutOrUntilState150) {
    CXGameUIScene& s = Open(0);
    Rows(0, 3);
    // One flag is raised at a time and lowered before the next, so each id is shown to block the
    // board by itself.
    for (int id : {139, 140, 141, 142, 40, 41, 42, 43, 45, 46, 47, 48}) {
        Net().m_XRequest[id].bSend = 1;
        Step();
        EXPECT_TRUE(LoadingShown()) << id;
        Net().m_XRequest[id].bSend = 0;
    }
    Net().m_vDownloadCount[3].push_back(1);
    Step();
    EXPECT_TRUE(LoadingShown()) << "a per-player download outstanding";
    Net().m_vDownloadCount[3].clear();
    Step();
    EXPECT_FALSE(LoadingShown());
    // A reply that never comes blocks the board only until state 150.
    Net().m_XRequest[41].bSend = 1;
    // The state counts frames while the board is open. From 148 the first step still shows the
    // loading text and the second passes 149, where the board stops waiting although request 41 is
    // still out.
    s.m_bOpenPVPFriends = 148;
    Step();
    EXPECT_TRUE(LoadingShown());
    Step();
    EXPECT_FALSE(LoadingShown()) << "state " << s.m_bOpenPVPFriends;
    EXPECT_GT(s.m_bOpenPVPFriends, 149);
}

// ---- Tabs and game services ----

TEST_F(RankingsWindowTest, ThePVPTabOpensPastProgress13AndWhilePVPIsAvailable) {
    struct Case {
        int64_t progress;
        int availability;
        bool popUp, switched;
    };
    // Availability 1 or 2 blocks the tab silently even at progress 20. At availability 0 the
    // progress decides: 13 raises a pop-up and stays on the stage tab, 14 switches. The two
    // neighbouring values pin the lock's edge.
    const Case cases[] = {{20, 1, false, false}, {20, 2, false, false}, {13, 0, true, false}, {14, 0, false, true}};
    for (const Case& c : cases) {
        Game().fStage[0] = c.progress;
        Params().m_iPVPState = c.availability;
        ClearPopUps();
        CXGameUIScene& s = Open(0);
        Rows(0, 2);
        // Centre looks the touch box up in the window's sheet, so the scale and position given
        // must be those the board uses for this button. The press then follows the sheet's
        // geometry and needs no fixed screen point.
        Press(Centre(0, 7, c_vTabScale, PVRTVec3(390, 40, 0)));
        EXPECT_EQ(LastPopUp() != nullptr, c.popUp) << c.progress << "/" << c.availability;
        EXPECT_EQ(Word(OFS_OPTIONSEXT_RANKING_TAB), c.switched ? 1 : 0) << c.progress;
        if (c.switched) {
            EXPECT_TRUE(s.m_tGameRankingList[0].empty()) << "the lists are released";
            EXPECT_EQ(Sent("pvp01/_Create_File.php"), 1) << "the PVP ranking is uploaded";
            // Reading the settings back from disk separates a saved tab from one changed only in
            // memory.
            ReloadFromDisk();
            EXPECT_EQ(Word(OFS_OPTIONSEXT_RANKING_TAB), 1) << "saved";
            EXPECT_EQ(s.m_bOpenPVPFriends, 1) << "the board opens again on the new tab";
            // The switch has uploaded again and no reply will come, so the new board gets its
            // frames to load and its pending requests are cleared before the next press.
            Settle();
            Answered();
            // Back to the stage tab: its button sits where the PVP tab's was.
            Press(Centre(0, 7, c_vTabScale, PVRTVec3(390, 40, 0)));
            EXPECT_EQ(Word(OFS_OPTIONSEXT_RANKING_TAB), 0);
        }
        ClearPopUps();
    }
}

TEST_F(RankingsWindowTest, TheLeaderboardButtonSubmitsTheTabsScore) {
    Word(OFS_OPTIONSEXT_PVP_SCORE) = 500;
    Word(CXFileIOOptionsExt::OFS_PVPWIN) = 3;
    Word(CXFileIOOptionsExt::OFS_PVPLOSE) = 1;
    Word(CXFileIOOptionsExt::OFS_EXTVALUE896) = 4321; // the arcade best
    Word(CXFileIOOptionsExt::OFS_EXTVALUE696) = 17;   // the Zoruzirazov best wave
    struct Case {
        int tab;
        int score;
        int shown;
    };
    // Tab 0 submits progress plus one, 20 giving 21. Tab 1 submits 575, which is the 500 points
    // plus 75, the percentage of 3 wins in 4 battles. Tabs 2 and 3 submit their stored best
    // unchanged, and only these two also show the leaderboards.
    const Case cases[] = {{0, 21, 0}, {1, 575, 0}, {2, 4321, 1}, {3, 17, 1}};
    for (const Case& c : cases) {
        Open(c.tab);
        // Calls from the opening or an earlier case would otherwise be counted with this press.
        java.ClearCalls();
        Press(Centre(0, 7, c_vServiceScale, PVRTVec3(920, 40, 0)));
        EXPECT_EQ(LastScore(), c.score) << c.tab;
        EXPECT_EQ(JavaCount("PlayGameShowLeaderBoards"), c.shown) << c.tab;
    }
}

TEST_F(RankingsWindowTest, AchievementsFollowTheCampaignProgress) {
    struct Case {
        int64_t progress;
        int set;
    };
    // Progress 8 submits no achievement, 9 submits the first and 99 has two. The achievements
    // screen is shown once in each case, even with nothing to submit.
    for (const Case& c : {Case{8, 0}, Case{9, 1}, Case{99, 2}}) {
        Game().fStage[0] = c.progress;
        Open(0);
        java.ClearCalls();
        // The services answer while the lists are still loading.
        Net().m_XRequest[40].bSend = 1;
        Press(Centre(0, 7, c_vServiceScale, PVRTVec3(780, 40, 0)));
        EXPECT_EQ(JavaCount("PlayGameSetAchievements"), c.set) << c.progress;
        EXPECT_EQ(JavaCount("PlayGameShowAchievements"), 1);
    }
}

// ---- Scope and scrolling ----

TEST_F(RankingsWindowTest, ScopeButtonsSearchAgainAndSaveTheScope) {
    CXGameUIScene& s = Open(1);
    Rows(1, 3);
    // The wait flag and the centring counter start away from the values expected later, so the
    // press has to be what changes them.
    s.m_iBattleVSmodeWait = 0;
    Drag().iCentre = 8;
    Press(Centre(0, 7, c_vScopeScale, PVRTVec3(450, 120, 0)));
    EXPECT_EQ(Word(OFS_OPTIONSEXT_RANKING_SCOPE), 1);
    EXPECT_EQ(s.m_iBattleVSmodeMatch, 1);
    EXPECT_EQ(s.m_iBattleVSmodeWait, 1);
    EXPECT_EQ(Drag().iCentre, 0) << "the next draw with the player's row centres";
    EXPECT_NE(Net().m_XRequest[25].bSend, 0) << "the PVP opponents are asked for again";
    ReloadFromDisk();
    EXPECT_EQ(Word(OFS_OPTIONSEXT_RANKING_SCOPE), 1);
    Press(Centre(0, 7, c_vScopeScale, PVRTVec3(310, 120, 0)));
    EXPECT_EQ(Word(OFS_OPTIONSEXT_RANKING_SCOPE), 0);
    // An empty list: the scope buttons do nothing.
    s.ReleaseRanking();
    // The same press changed the scope from 0 to 1 earlier in this test. With the lists released
    // it leaves the 0 in place.
    Press(Centre(0, 7, c_vScopeScale, PVRTVec3(450, 120, 0)));
    EXPECT_EQ(Word(OFS_OPTIONSEXT_RANKING_SCOPE), 0);
}

TEST_F(RankingsWindowTest, ScrollLimitsFollowTheRowCount) {
    struct Case {
        int rows;
        float low, rest; // the clamp while the finger is down, the spring-back limit
    };
    // Six rows fit, and each further row adds 75 of travel: 7 rows rest at -75, 20 rows at -14 *
    // 75 = -1050. While the finger is down the list may go 300 beyond that, to -375 and -1350.
    const Case cases[] = {{6, 0, 0}, {7, -375, -75}, {20, -1350, -1050}};
    for (const Case& c : cases) {
        Open(0);
        Rows(0, c.rows);
        Step();
        // Up by the finger's step of 10 a step, in five strokes the finger never leaves, held at the clamp.
        for (int stroke = 0; stroke < 5; ++stroke) {
            // A new BEGAN without an ENDED before it moves the finger back to its start and keeps
            // it down, so the spring-back does not set in between strokes. It must not, because
            // the clamp is read before the release.
            Touch(TOUCH_PHASE_BEGAN, 568, 600);
            Step();
            for (int k = 0; k < 40; ++k) Move(600 - 10 * k, 590 - 10 * k);
        }
        EXPECT_EQ(Scroll().fY, c.low) << c.rows;
        Touch(TOUCH_PHASE_ENDED, 568, 200);
        Step();
        // The spring works over several frames, so the resting offset is read only after enough of
        // them have passed.
        for (int i = 0; i < 200; ++i) Step();
        EXPECT_EQ(Scroll().fY, c.rest) << c.rows << " springs back";
        for (int stroke = 0; stroke < 5; ++stroke) {
            Touch(TOUCH_PHASE_BEGAN, 568, 200);
            Step();
            for (int k = 0; k < 40; ++k) Move(200 + 10 * k, 210 + 10 * k);
        }
        // At the top the overshoot is 300 as well, whatever the row count, and the list then
        // springs back to 0. A list that fits does not move in this direction either.
        EXPECT_EQ(Scroll().fY, c.rows <= 6 ? 0 : 300) << c.rows;
        Touch(TOUCH_PHASE_ENDED, 568, 600);
        Step();
        for (int i = 0; i < 200; ++i) Step();
        EXPECT_EQ(Scroll().fY, 0) << c.rows;
    }
}

// A move of the finger moves the rows by the velocity, five times its step; once the finger is lifted the
// velocity coasts down by 1.5 a frame, each frame's added to the offset. A step of 1 (velocity 5) is no drag.
TEST_F(RankingsWindowTest, TheRowsMoveByTheVelocityAndCoast) {
    struct Case {
        float step;
        float moved, rest;
    };
    // -50, then -48.5, -47, ... -0.5: the coast adds -808.5.
    const Case cases[] = {{-10, -50, -858.5f}, {-1, 0, 0}};
    for (const Case& c : cases) {
        Open(0);
        // Twenty rows can rest as far down as -1050. The coast ends at -858.5, inside that limit,
        // so neither the clamp nor the spring changes the sum.
        Rows(0, 20);
        Step();
        Touch(TOUCH_PHASE_BEGAN, 568, 400);
        Step();
        Move(400, 400 + c.step);
        EXPECT_EQ(Scroll().fY, c.moved) << c.step;
        Touch(TOUCH_PHASE_ENDED, 568, 400 + c.step);
        Step();
        // The coast from 48.5 down to 0.5 in steps of 1.5 takes 33 frames, so 60 are enough. The
        // offsets are multiples of 0.5, which a float holds exactly, so they can be compared for
        // equality.
        for (int i = 0; i < 60; ++i) Step();
        EXPECT_EQ(Motion().fVelocity, 0) << c.step;
        EXPECT_EQ(Scroll().fY, c.rest) << c.step;
    }
}

TEST_F(RankingsWindowTest, AFastDragStopsWaitingForThePVPDownloads) {
    Open(1);
    Rows(1, 10);
    Step();
    // Past the time-out the list reacts while downloads are still outstanding.
    Scene().m_bOpenPVPFriends = 150;
    Net().m_vDownloadCount[1] = {1, 1};
    Touch(TOUCH_PHASE_BEGAN, 568, 400);
    Step();
    // A step of 1 gives velocity 5 and leaves the downloads alone. The next move is 9 units,
    // velocity 45, which counts as a drag and empties the list of outstanding downloads.
    Move(400, 401);
    EXPECT_EQ(Net().m_vDownloadCount[1].size(), 2u) << "5 units a step is no drag";
    Move(401, 410);
    EXPECT_TRUE(Net().m_vDownloadCount[1].empty());
    EXPECT_EQ(Scroll().fMoving, 1);
}

TEST_F(RankingsWindowTest, TheNationScopeCountsOnlyTheDrawnRows) {
    Word(OFS_OPTIONSEXT_RANKING_SCOPE) = 1;
    Word(OFS_OPTIONSEXT_NATION) = 7;
    Open(1);
    // Every fifth of the twenty rows has the player's nation 7, so four are drawn. That is below
    // the seven rows needed to scroll, although the list itself holds twenty.
    for (int i = 0; i < 20; ++i) Row(1, "p" + std::to_string(i), i, i % 5 == 0 ? 7 : 3);
    Step();
    EXPECT_EQ(Motion().fRows, 4) << "p0, p5, p10 and p15";
    Touch(TOUCH_PHASE_BEGAN, 568, 600);
    Step();
    for (int k = 0; k < 10; ++k) Move(600 - 10 * k, 590 - 10 * k);
    EXPECT_EQ(Scroll().fY, 0) << "four rows do not scroll";
    // Ranks are the row positions there.
    EXPECT_TRUE(Drawn("4"));
    // p15 has server rank 15, which would appear as 16; as the fourth drawn row it is numbered 4.
    EXPECT_FALSE(Drawn("16")) << "p15's own rank is not shown";
}

// ---- Rows ----

TEST_F(RankingsWindowTest, RowsSkipRepeatsAndTheRanksBeginOnTheFourthRow) {
    Open(1);
    Row(1, "a", 0);
    Row(1, "A", 0); // the same player again
    Row(1, "b", 1);
    Row(1, "c", 2);
    Row(1, "d", 3);
    Row(1, "e", 4);
    Step();
    // Six entries give five rows because "a" and "A" are the same user id when case is ignored.
    // The repeat takes no place, so the later rows move up.
    EXPECT_EQ(Motion().fRows, 5);
    EXPECT_EQ(Motion().fAnyRow, 1);
    EXPECT_FALSE(Drawn("3"));
    EXPECT_TRUE(Drawn("4"));
    EXPECT_TRUE(Drawn("5"));
    // Row y: 185, 265, 345, 425, then 75 apart: the names sit on them.
    const float expected[5] = {185, 265, 345, 425, 500};
    const char* names[5] = {"N_a", "N_b", "N_c", "N_d", "N_e"};
    for (int i = 0; i < 5; ++i) {
        auto it = std::find_if(m_texts.begin(), m_texts.end(), [&](const windows_test::DrawnText& t) { return t.text == names[i]; });
        ASSERT_NE(it, m_texts.end()) << names[i];
        // The drawn position includes the scroll offset, so it is added to the expected value
        // instead of assuming that the list rests at 0.
        EXPECT_EQ(it->pos.y, expected[i] + Scroll().fY) << names[i];
    }
}

TEST_F(RankingsWindowTest, ThePlayersRowIsCopiedAndItsPVPRankKept) {
    CXGameUIScene& s = Open(1);
    Row(1, "x", 0);
    // The id is in capitals while the device's is "me", so the row is found only if case is
    // ignored.
    CXGameUIGameServer& me = Row(1, "ME", 41, 5);
    me.fListValue[0] = 7;
    me.fListValue[1] = 3;
    me.fListValue[2] = 1234;
    me.fPVPRating = 1600;
    Step();
    EXPECT_EQ(s.m_iRankingMyPlace, 41);
    EXPECT_EQ(s.m_iRankingMyValue[0], 7);
    EXPECT_EQ(s.m_iRankingMyValue[1], 3);
    EXPECT_EQ(s.m_iRankingMyValue03, 1234);
    EXPECT_EQ(s.m_iRankingMyNation, 5);
    EXPECT_EQ(s.m_iRankingMyRating, 1600);
    // On the PVP tab the rank goes into entry 9 and entry 8 keeps its 0. The 70.0% drawn comes
    // from 7 wins and 3 losses.
    EXPECT_EQ(Params64(9), 41);
    EXPECT_EQ(Params64(8), 0);
    EXPECT_TRUE(Drawn("70.0%"));
    EXPECT_TRUE(Drawn("1,234"));
}

TEST_F(RankingsWindowTest, CentringOnThePlayersRank) {
    struct Case {
        int rank;
        float y;
    };
    // From rank 8 to rank 10 the offset grows by 150, two rows of 75, while rank 2 is near enough
    // to the top to need no scrolling.
    const Case cases[] = {{5, -75}, {8, -315}, {10, -465}, {2, 0}};
    for (const Case& c : cases) {
        CXGameUIScene& s = Open(0);
        for (int i = 0; i < 12; ++i) Row(0, i == c.rank ? "me" : "p" + std::to_string(i), i);
        Step();
        EXPECT_EQ(Scroll().fY, c.y) << c.rank;
        EXPECT_EQ(Drag().iCentre, 6);
        s.ReleaseRanking();
    }
    // A rank from the server at either end of the int range: no wrap, the far one centred far down.
    for (const int rank : {28633120, INT32_MAX, INT32_MIN}) {
        CXGameUIScene& s = Open(0);
        Rows(0, 11);
        // 28633120 * 75 is 2147484000, just above the largest 32-bit int, so an offset computed in
        // int would wrap to the other sign. The lowest int has to end at the top, like a small
        // rank.
        Row(0, "me", rank);
        Step();
        if (rank > 0)
            EXPECT_LT(Scroll().fY, -2.0e9f) << rank;
        else
            EXPECT_EQ(Scroll().fY, 0) << rank;
        s.ReleaseRanking();
    }
    // No player's row: the counter gives up at state 150.
    CXGameUIScene& s = Open(0);
    Rows(0, 3);
    // One step takes the state from 149 to 150. The counter then ends at 5, whereas finding the
    // player's row leaves it at 6.
    s.m_bOpenPVPFriends = 149;
    Drag().iCentre = 0;
    Step();
    EXPECT_EQ(Drag().iCentre, 5);
}

TEST_F(RankingsWindowTest, AHeroWithoutCostumeTakesNoCostumeSprite) {
    CXGameUIScene& s = Open(0);
    auto* costume = new VXSPRITE;
    costume->SetDefaults();
    costume->iKey = 2 * 4 + 0; // a sprite under the key costume 0 would ask for
    costume->bLoaded = 1;
    s.m_tPVPCostumeList.push_back(costume);
    XRenderDESC desc;
    VXSPRITE* out = nullptr;
    s.GetPVPCostumeList(desc, 4, 0, out);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(desc.pBitmap, nullptr);
    // Hero 4 with costume 3 asks for key 11. Finding the same sprite under that key shows that the
    // search works, so the null before it was due to costume 0 alone.
    costume->iKey = 2 * 4 + 3;
    s.GetPVPCostumeList(desc, 4, 3, out);
    EXPECT_EQ(out, costume);
}

// ---- Closing ----

TEST_F(RankingsWindowTest, ClosingAbandonsTheRequestsFreesTheRowsAndKeepsTheName) {
    CXGameUIScene& s = Open(1);
    // Rows go into the open tab's list and into another one, to show that closing frees every list
    // and not just the one on view.
    Rows(1, 4);
    Rows(3, 2);
    Net().m_XRequest[41].bSend = 1;
    Net().m_vDownloadCount[2].push_back(1);
    ASSERT_NE(ranking_list::NameBox(), nullptr) << "the opening made the nickname box";
    ranking_list::NameBox()->m_strNickName = "Renamed";
    Params64(9) = 33;
    // Back only queues the key; the closing happens in the step after it.
    Back();
    Step();
    EXPECT_EQ(s.m_bOpenPVPFriends, 0);
    EXPECT_EQ(Net().m_XRequest[41].bSend, 0);
    EXPECT_TRUE(Net().m_vDownloadCount[2].empty());
    for (const auto& list : s.m_tGameRankingList) EXPECT_TRUE(list.empty());
    EXPECT_EQ(s.m_pPVPFriendsFocus, nullptr);
    EXPECT_EQ(ranking_list::NameBox(), nullptr);
    EXPECT_TRUE(s.m_vLoadMenu.empty());
    ReloadFromDisk();
    EXPECT_STREQ(DeviceID().strNickname, "Renamed");
    EXPECT_EQ(Params64(9), 33);
}

} // namespace

namespace {

TEST_F(RankingsWindowTest, ALongNameIsKeptUpToACharacterBoundary) {
    Open(0);
    ASSERT_NE(ranking_list::NameBox(), nullptr);
    std::string name;
    for (int i = 0; i < 65; ++i) name += "\xC3\xA9"; // 130 bytes of two-byte characters
    ranking_list::NameBox()->m_strNickName = name;
    Back();
    Step();
    ReloadFromDisk();
    // 126 bytes are 63 whole characters. The 64th would take bytes 127 and 128, and a cut between
    // those two would leave half a UTF-8 sequence in the saved name.
    EXPECT_EQ(std::string(DeviceID().strNickname), name.substr(0, 126)) << "cut before the character that would not fit";
}

} // namespace
