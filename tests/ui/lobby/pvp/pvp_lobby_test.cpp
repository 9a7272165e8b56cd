// The PVP lobby window's input: opening checks, the load and wait steps, the build's check and retry,
// the buttons, the nickname box, BATTLE's gates and arming, and the close.
#include "PVPLobbyFixture.h"

#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptionsExt.h"
#include "platform/TextInput.h"
#include "ui/battle/CXGameUIPopUp.h"

using namespace pvp_lobby_test;

namespace {

// Adds the two settings these tests vary most: whether an opponent side has a unit, and how far
// the campaign has come.
class PVPLobbyWindowTest : public PVPLobbyTest {
protected:
    // The opponent side holds a unit, so that the build's check passes.
    void ArmSide(int side) { Params().m_XGameVSPlayer[side][4].iLV = 5; }
    // Progress is kept per campaign slot, so the value must go into the slot now selected; the
    // league caps at 14 and 99 are tested through it.
    void SetProgress(int64_t p) { Game().fStage[Params().m_iCampaignSlot] = p; }
};

// The tier score itself remembers the warning. The first opening below the line turns the floor
// 1000 into 1001, and the next one, finding 1001, drops it to 500, the floor of the tier beneath.
TEST_F(PVPLobbyWindowTest, OpeningTierChecksWarnThenDemote) {
    const struct {
        int64_t score, points;
        int64_t after;
    } cases[] = {
        {1000, 974, 1001}, // at the floor, below the line (975): warned
        {1001, 974, 500},  // warned before: the previous tier's floor
        {1000, 975, 1000}, // on the line: kept
        {0, 0, 0},         // tier 0 has no line
        {3200, 3189, 3201},
    };
    for (const auto& c : cases) {
        SetWord(OFS_TIER_SCORE, c.score);
        SetWord(OFS_POINTS, c.points);
        Params().m_iBattleCombatGold = 4500; // left by a combat lobby
        // 1 requests the opening. The next step runs the checks and moves the value to 2, so
        // setting it again reopens the window for each case.
        Scene().m_bOpenPVP = 1;
        Step();
        EXPECT_EQ(W(OFS_TIER_SCORE), c.after) << c.score << " " << c.points;
        EXPECT_EQ(Scene().m_bOpenPVP, 2);
        EXPECT_EQ(Scene().m_iBattleVSmodeMatch, 1);
        EXPECT_EQ(Params().m_iBattlePVPMode, 1);
        EXPECT_EQ(Params().m_iBattleCombatGold, 0);
    }
}

// The league must pass both the score and the progress test. Score 1000 only reaches tier 2, so
// league 5 falls to 2 even at progress 120, while league 9 stays with a score of 0 once progress
// is 99.
TEST_F(PVPLobbyWindowTest, OpeningMovesTheLeagueToWhatTheScoreAndProgressAllow) {
    const struct {
        int64_t league, score, progress, after;
    } cases[] = {
        {5, 1000, 120, 2}, // the score does not reach 2600
        {5, 2600, 13, 2},  // progress below 14
        {5, 2600, 14, 5},
        {9, 0, 98, 4},     // special leagues: no floor, progress caps
        {9, 0, 99, 9},
        {11, 0, 13, 2},
    };
    for (const auto& c : cases) {
        SetWord(OFS_LEAGUE, c.league);
        SetWord(OFS_TIER_SCORE, c.score);
        // Points equal to the score keep the demotion check out of play; lower points could change
        // the score before the league is compared with it.
        SetWord(OFS_POINTS, c.score);
        SetProgress(c.progress);
        Scene().m_bOpenPVP = 1;
        Step();
        EXPECT_EQ(W(OFS_LEAGUE), c.after) << c.league << " " << c.score << " " << c.progress;
    }
}

TEST_F(PVPLobbyWindowTest, OpeningWithTheDateCheckAsksTheDateOnce) {
    SetWord(OFS_DATE_CHECK, 1);
    CXRenderBattleUI::m_iGameDateResetCountPvP = 0;
    // A value other than 0, so that the reset checked below can be seen.
    CXRenderBattleUI::m_iGameDateResetCount = 30;
    Scene().m_bOpenPVP = 1;
    Step();
    EXPECT_EQ(net->m_XRequest[14].bSend, 1);
    EXPECT_EQ(CXRenderBattleUI::m_iGameDateResetCount, 0);
}

TEST_F(PVPLobbyWindowTest, WaitsForTheDownloadsUntil91ThenBuilds) {
    Open();
    // Starting at 89 puts the limit a few steps away. Two steps count to 90 and 91 with the
    // download still pending, and the third, finding 91, drops it and builds.
    Scene().m_iBattleVSmodeWait = 89;
    net->m_XRequest[27].bSend = 1;
    Step();
    EXPECT_EQ(Scene().m_iBattleVSmodeMatch, 1) << "waiting";
    EXPECT_EQ(Scene().m_iBattleVSmodeWait, 90);
    Step();
    EXPECT_EQ(Scene().m_iBattleVSmodeWait, 91);
    EXPECT_EQ(Scene().m_iBattleVSmodeMatch, 1);
    Step();
    EXPECT_EQ(net->m_XRequest[27].bSend, 0) << "abandoned";
    EXPECT_EQ(Scene().m_iBattleVSmodeMatch, 2) << "built";
    // The wait is not reset: a later pending download is abandoned at once.
    net->m_XRequest[28].bSend = 1;
    // Back to 1 asks for another load and build while the wait still stands at its limit.
    Scene().m_iBattleVSmodeMatch = 1;
    Step();
    EXPECT_EQ(net->m_XRequest[28].bSend, 0);
    EXPECT_EQ(Scene().m_iBattleVSmodeMatch, 2);
}

// Requests 27 and 28 hold the build back in the test above; 26 does not, so the build comes on the
// first step even with it pending.
TEST_F(PVPLobbyWindowTest, APendingRequest26DoesNotHoldTheBuild) {
    Open();
    net->m_XRequest[26].bSend = 1;
    Step();
    EXPECT_EQ(Scene().m_iBattleVSmodeMatch, 2);
}

// The mode decides which sides must hold a unit: side 1 in mode 1, sides 1 to 3 in mode 2, none in
// mode 3. One gap is enough for a retry, as with side 2 missing in mode 2.
TEST_F(PVPLobbyWindowTest, TheCheckRetriesWhenAnOpponentSideIsEmpty) {
    const struct {
        int vs;
        std::vector<int> armed;
        bool retried;
    } cases[] = {{1, {1}, false}, {1, {}, true}, {2, {1, 2, 3}, false}, {2, {1, 3}, true}, {3, {}, false}};
    for (const auto& c : cases) {
        SetWord(OFS_VSMODE, c.vs);
        Open();
        Step(); // the build
        // The sides are emptied after the build and before its check, so that only the units armed
        // here count.
        for (int side = 1; side < 6; ++side)
            for (auto& u : Params().m_XGameVSPlayer[side]) u = XGameVSPlayer{};
        for (int side : c.armed) ArmSide(side);
        // After the build the value stays above 1 until the check decides: 0 means passed, 1 asks
        // for a new build.
        while (Scene().m_iBattleVSmodeMatch > 1) {
            Step();
            Answered();
        }
        EXPECT_EQ(Scene().m_iBattleVSmodeMatch, c.retried ? 1 : 0) << c.vs << " " << c.armed.size();
        Scene().m_bOpenPVP = 0;
    }
}

// The open value doubles as a step counter. A refused click leaves it counting, at 9 here, while
// an accepted one closes the window, 0, and sets the versus match.
TEST_F(PVPLobbyWindowTest, BattleIsTakenFromTheEighthOpenStep) {
    for (bool eighth : {false, true}) {
        SetWord(OFS_VSMODE, 1);
        Open();
        Step(); // the load step and the build
        ArmSide(1);
        StepTo(eighth ? 8 : 7);
        Click(At(AREA_BATTLE));
        if (eighth) {
            EXPECT_EQ(Scene().m_bOpenPVP, 0) << "armed";
            EXPECT_EQ(Scene().m_iVersusMatchBase, 1);
        } else {
            EXPECT_EQ(Scene().m_bOpenPVP, 9) << "refused on the seventh";
            EXPECT_EQ(Scene().m_iVersusMatchBase, 0);
        }
    }
}

TEST_F(PVPLobbyWindowTest, BattleRefusesALeagueAboveTheScore) {
    Open();
    Step();
    ArmSide(1);
    StepTo(10);
    // Set after the opening, which would otherwise have lowered the league itself. Score 1500
    // reaches tier 3, so BATTLE moves league 4 down to 3 and starts a new build instead of the
    // battle.
    SetWord(OFS_LEAGUE, 4);
    SetWord(OFS_TIER_SCORE, 1500);
    Click(At(AREA_BATTLE));
    EXPECT_NE(Scene().m_bOpenPVP, 0);
    EXPECT_EQ(W(OFS_LEAGUE), 3);
    EXPECT_EQ(Scene().m_iBattleVSmodeMatch, 1) << "a new build";
}

TEST_F(PVPLobbyWindowTest, SpecialLeaguesNeedAMasterSlayerInTheDeck) {
    // Progress of 99 or more is needed here, or the opening would cap league 8 to 4 and the deck
    // would not be tested.
    SetProgress(120);
    SetWord(OFS_LEAGUE, 8);
    auto& slots = IO().m_pXFileIOGameExt->GetClass()->m_XBattleSlot;
    for (auto& row : slots)
        for (auto& s : row) s = XBattleSlotExt{};
    slots[0][0] = {1, 62, 0}; // hero 18: no master slayer
    Open();
    Step();
    ArmSide(1);
    StepTo(10);
    ASSERT_EQ(Params().m_iBattleSelectedStage, 8);
    Click(At(AREA_BATTLE));
    EXPECT_NE(Scene().m_bOpenPVP, 0) << "refused";
    // The second row of slots counts too: the master slayer need not stand in the first.
    slots[1][3] = {1, 45, 0}; // hero 1
    Step();
    Click(At(AREA_BATTLE));
    EXPECT_EQ(Scene().m_bOpenPVP, 0);
}

// The loss is booked before the battle starts, so the points go from 1000 to 980 as the window
// closes.
TEST_F(PVPLobbyWindowTest, BattleTakesThePenaltyInAdvanceAndSavesIt) {
    SetWord(OFS_POINTS, 1000);
    SetWord(OFS_TIER_SCORE, 1000);
    SetWord(OFS_LEAGUE, 2);
    Open();
    Step();
    ArmSide(1);
    // With an opponent weaker than the player's 1000 points the loss would be 5 higher, and the
    // expected -20 would not hold.
    Scene().m_XGamePVPSide[1].iPoint = 1200; // stronger: no extra loss
    StepTo(10);
    Click(At(AREA_BATTLE));
    ASSERT_EQ(Scene().m_bOpenPVP, 0);
    EXPECT_EQ(Play().m_iGamePvPPointsAdjust, -20) << "the loss of tier 2, drawn with the stakes";
    EXPECT_EQ(W(OFS_POINTS), 980);
    // Saves go through a writer that may still be busy; the wait makes sure the file is complete
    // before it is read.
    plat::files::SaveWriter::Get().Wait();
    EXPECT_EQ(OnDiskOptions().Word(OFS_POINTS), 980);
}

TEST_F(PVPLobbyWindowTest, LeagueArrowsWrapAndTheFilterTogglesSaved) {
    SetWord(OFS_LEAGUE, 0);
    Open();
    StepTo(5);
    Click(At(AREA_LEAGUE_LEFT));
    EXPECT_EQ(W(OFS_LEAGUE), 6);
    // A new league needs new opponents, so the arrow also asks for another build.
    EXPECT_EQ(Scene().m_iBattleVSmodeMatch, 1);
    // The right arrow is the panel's second box: each press moves one league on, 6 wrapping to 0.
    for (int64_t expected : {0, 1}) {
        Answered();
        Step();
        Click(At(AREA_LEAGUE_RIGHT));
        EXPECT_EQ(W(OFS_LEAGUE), expected);
        EXPECT_EQ(OnDiskOptions().Word(OFS_LEAGUE), expected);
    }
    for (int64_t expected : {1, 0}) {
        Answered();
        Step(); // a button takes a new press a step after its click
        Click(At(AREA_FILTER));
        EXPECT_EQ(W(OFS_NATION_FILTER), expected);
        plat::files::SaveWriter::Get().Wait();
        EXPECT_EQ(OnDiskOptions().Word(OFS_NATION_FILTER), expected);
    }
}

// Each gate is tried alone, first offline with an open account, then online with a restricted one,
// so that neither refusal can hide the other.
TEST_F(PVPLobbyWindowTest, FriendsNeedTheNetworkAndAnOpenAccount) {
    Open();
    StepTo(5);
    java.SetConnected(false);
    Click(At(AREA_FRIENDS));
    EXPECT_EQ(Scene().m_bOpenPVPFriends, 0) << "offline";
    java.SetConnected(true);
    Data().m_bGameRestrictions = 1;
    Step();
    Click(At(AREA_FRIENDS));
    EXPECT_EQ(Scene().m_bOpenPVPFriends, 0) << "restricted";
    EXPECT_TRUE(std::any_of(host->m_listPopUpAdd.begin(), host->m_listPopUpAdd.end(),
                            [](const CXGameUIPopUp* p) { return p->m_iType == 7 && p->m_iID == 12; }))
        << "the restriction message";
    Data().m_bGameRestrictions = 0;
    Step();
    Click(At(AREA_FRIENDS));
    EXPECT_EQ(Scene().m_bOpenPVPFriends, 1);
    EXPECT_EQ(Scene().m_iPVPFriendsSlot, 1);
    EXPECT_EQ(W(OFS_RANKING_TAB), 1);
}

// Each side draws from its own block of 50 names, side k from 50 * k on. With 300 names side 5 can
// pick 250 to 299; with 40 even side 1 starts past the end, so the old files stay and nothing is
// requested.
TEST_F(PVPLobbyWindowTest, VSModeResetPicksOnlyNamesOfTheLastList) {
    for (int names : {40, 300}) {
        // The whole table gets old names first, so a pick past the count would show up as "old"
        // instead of an empty text.
        for (int i = 0; i < 300; ++i) Data().m_strGamePVPDevice[i] = "old" + std::to_string(i);
        for (int i = 0; i < names; ++i) Data().m_strGamePVPDevice[i] = "n" + std::to_string(i);
        Data().m_iGamePVPDeviceCount = names;
        SetWord(OFS_VSMODE, 2);
        Open();
        StepTo(5);
        Scene().m_iBattleVSmodeMatch = 0;
        for (int k = 1; k < 6; ++k) {
            Data().m_strGamePVPFile[k] = "kept";
            Data().m_tGamePVPSavedID[k].Reset();
        }
        Data().m_tGamePVPSavedID[3].strUserID = "friend"; // a side with a second record is not asked again
        std::srand(11);
        int expected[6] = {};
        // Replays the draws the reset will make from the same seed. This holds only while the
        // reset calls rand once for each asked side, in rising order, and does not draw for the
        // skipped side 3.
        for (int k : {1, 2, 4, 5}) expected[k] = 50 * k + std::rand() % 50;
        // Seeded again because working out the expected picks has used up the sequence.
        std::srand(11);
        Touch(1, At(AREA_VS_RESET));
        Step();
        EXPECT_EQ(W(OFS_VSMODE), 1);
        EXPECT_EQ(Data().m_strGamePVPFile[3], "kept");
        for (int k : {1, 2, 4, 5}) {
            const bool named = expected[k] < names;
            EXPECT_EQ(Data().m_strGamePVPFile[k], named ? "n" + std::to_string(expected[k]) : "kept") << names << " " << k;
            // Side k's file is asked for by request 25 + k, so 26 belongs to side 1 and 30 to side
            // 5.
            EXPECT_EQ(net->m_XRequest[25 + k].bSend, named ? 1 : 0) << names << " " << k;
        }
        Scene().m_bOpenPVP = 0;
    }
}

TEST_F(PVPLobbyWindowTest, TheFlagOpensTheNationWindowOnce) {
    Open();
    StepTo(5);
    Touch(1, At(AREA_FLAG));
    Step();
    EXPECT_EQ(Scene().m_bOpenNationChange, 1);
    // This mark is what lets the nickname box open in the next test.
    EXPECT_EQ(W(OFS_NATION_SEEN), 1);
}

// Follows the box through its ways of closing. The nation mark gates it: 0 keeps it shut, 1 opens
// it with a hint and becomes 2. After that, where the touch lands and whether there is a text
// decide if a name is stored.
TEST_F(PVPLobbyWindowTest, TheNicknameBox) {
    SetWord(OFS_WINS, 3);
    SetWord(OFS_LOSSES, 1);
    SetWord(OFS_POINTS, 1200);
    SetProgress(42);
    SetNickname("Old");
    Open();
    StepTo(5);
    CEditBox* box = NameBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ(NameEdit()->GetText(), "Old");
    // Before the flag was touched the box does not open.
    Touch(4, At(AREA_NAME_EDIT));
    Step();
    EXPECT_FALSE(box->IsVisible());
    SetWord(OFS_NATION_SEEN, 1);
    Touch(4, At(AREA_NAME_EDIT));
    Step();
    ASSERT_TRUE(box->IsVisible());
    EXPECT_EQ(W(OFS_NATION_SEEN), 2) << "the hint pop-up was shown";
    // Inside the name area: kept open, nothing stored.
    box->m_strNickName = "Neo";
    Touch(1, At(AREA_NAME));
    Step();
    EXPECT_TRUE(box->IsVisible());
    EXPECT_EQ(GetNickname(), "Old");
    // Outside with an empty text: closed, nothing stored or sent.
    box->m_strNickName.clear();
    Answered();
    Touch(1, PVRTVec2(700, 400));
    Step();
    EXPECT_FALSE(box->IsVisible());
    EXPECT_EQ(GetNickname(), "Old");
    EXPECT_EQ(net->m_XRequest[135].bSend, 0);
    // Outside with a text: stored and uploaded with both ranking records.
    Touch(4, At(AREA_NAME_EDIT));
    Step();
    box->m_strNickName = "Neo";
    Answered();
    Touch(1, PVRTVec2(700, 400));
    Step();
    EXPECT_EQ(GetNickname(), "Neo");
    EXPECT_TRUE(box->m_strNickName.empty());
    EXPECT_EQ(net->m_XRequest[135].bSend, 1);
    EXPECT_EQ(SentTo(ScoreName(42)), 1) << "139: the campaign progress";
    // 3 wins and 1 loss make a rate of 75, and the record carries it added to the 1200 points, so
    // the name looked for is that of 1275.
    EXPECT_EQ(SentTo(ScoreName(75 + 1200)), 1) << "140: the win rate and the points";
}

TEST_F(PVPLobbyWindowTest, ANicknameTypedIntoTheBoxIsStoredWhenConfirmed) {
    // With the mark at 2 the box opens and the hint has already been shown.
    SetWord(OFS_NATION_SEEN, 2);
    Open();
    StepTo(5);
    Touch(4, At(AREA_NAME_EDIT));
    Step();
    ASSERT_TRUE(NameEdit()->IsEditing());
    plat::TextInputTarget* keyboard = plat::TextInput::GetTarget();
    ASSERT_NE(keyboard, nullptr);
    keyboard->InsertText("Ace");
    // Return stores the name and closes the box within the call: both are checked before another
    // step runs.
    keyboard->OnTextKey(plat::TextKey::Return);
    EXPECT_EQ(GetNickname(), "Ace");
    EXPECT_FALSE(NameBox()->IsVisible());
    plat::files::SaveWriter::Get().Wait();
    // Loading again replaces the nickname in memory, so the next check reads what was really
    // written.
    IO().m_pXFileIODeviceID->OnLoad();
    EXPECT_EQ(GetNickname(), "Ace") << "on disk";
    Step();
    EXPECT_TRUE(Drawn("Ace"));
}

TEST_F(PVPLobbyWindowTest, CloseClearsTheBattleSetUpAndSavesTheLeagueCap) {
    SetWord(OFS_LEAGUE, 5);
    SetWord(OFS_TIER_SCORE, 2600);
    SetWord(OFS_POINTS, 2600);
    SetProgress(50);
    Open();
    StepTo(5);
    // Lowered only after the opening, which let league 5 stay at progress 50. The 2 expected at
    // the end can then only come from the cap applied on closing.
    SetProgress(10);
    // The reward and the supply counter get values other than 0, so that their clearing can be
    // seen.
    Params().m_iBattlePVPReward = 500;
    Scene().m_iOpenBattlePvPSupplyReward = 40;
    Click(PVRTVec2(20, 43));
    EXPECT_EQ(Scene().m_bOpenPVP, 0);
    EXPECT_EQ(Params().m_iBattlePVPReward, 0);
    EXPECT_EQ(Params().m_iBattlePVPMode, 0);
    EXPECT_EQ(Scene().m_iOpenBattlePvPSupplyReward, 0);
    EXPECT_EQ(W(OFS_LEAGUE), 2);
    EXPECT_FALSE(NameBox()->IsVisible());
    // A closed window ignores the back key and its steps.
    Step();
    EXPECT_EQ(Scene().m_bOpenPVP, 0);
}

} // namespace
