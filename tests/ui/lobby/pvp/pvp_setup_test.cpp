// The small PVP operations: side flags and emptied sides, the friend hand-over, level caps, and the
// tolerant formation order.
#include "ui/battle/SceneFixture.h"

#include "platform/Log.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIGameServer.h"
#include "ui/lobby/pvp/CXGamePVPPlayerSortList.h"

#include <vector>

using scene_test::SceneTest;

namespace {

// Runs the lobby's PVP operations directly on the fixture's scene and checks the records they
// change. The shared state is indexed by side: Params() holds the unit and base levels, the
// singletons hold two upload records, and the scene holds the mode flags and the slot a chosen
// friend goes to. Side 0 is the player's own and sides 1 to 5 are opponents, so the tests fill
// sides first, make one call, then compare what was emptied with what had to stay. The level cap
// and the sort are tested without the fixture. The last test takes the window's opening step,
// which has to come before a build.
class PVPSetUpTest : public SceneTest {
protected:
    CXGameUISingletons& Data() { return *CXGameUISingletons::ms_pSingleton; }
    // Side k holds a unit and a base level, and its upload slots a user id.
    void FillSide(int k) {
        // The levels only have to differ from 0, and the two user ids from each other, so a check
        // can tell an emptied record from a kept one and the first upload record from the second.
        Params().m_XGameVSPlayer[k][3].iLV = 7;
        Params().m_XGameBaseLV[k][2].iLV = 4;
        Data().m_tGamePVPPlayer[k].strUserID = "slot";
        Data().m_tGamePVPSavedID[k].strUserID = "second";
    }
};

TEST_F(PVPSetUpTest, SwitchOffClearsTheFlagsOnly) {
    // Raised by hand so that the zeros below are the call's work and not the starting state.
    for (int& f : Scene().m_iBattleVSmodeSlot) f = 1;
    FillSide(2);
    Scene().SetBattleVSmodeSwitch(0);
    for (int f : Scene().m_iBattleVSmodeSlot) EXPECT_EQ(f, 0);
    EXPECT_EQ(Params().m_XGameVSPlayer[2][3].iLV, 7);
    EXPECT_EQ(Data().m_tGamePVPPlayer[2].strUserID, "slot");
}

// Switching on raises the flag of side 0 too, but empties only sides 1 to 5: their levels and
// first upload record go, their second record is kept.
TEST_F(PVPSetUpTest, SwitchOnEmptiesEveryOpponentSide) {
    for (int k = 0; k < 6; ++k) FillSide(k);
    Scene().SetBattleVSmodeSwitch(1);
    for (int f : Scene().m_iBattleVSmodeSlot) EXPECT_EQ(f, 1);
    EXPECT_EQ(Params().m_XGameVSPlayer[0][3].iLV, 7) << "the player's own side stays";
    for (int k = 1; k < 6; ++k) {
        EXPECT_EQ(Params().m_XGameVSPlayer[k][3].iLV, 0) << k;
        EXPECT_EQ(Params().m_XGameBaseLV[k][2].iLV, 0) << k;
        EXPECT_TRUE(Data().m_tGamePVPPlayer[k].strUserID.empty()) << k;
        EXPECT_EQ(Data().m_tGamePVPSavedID[k].strUserID, "second") << "second records stay";
    }
}

// With -1 as the request the side's second record goes as well, unlike SetBattleVSmodeSwitch(1),
// which keeps it. Side 4 is filled to show that the neighbour is not touched.
TEST_F(PVPSetUpTest, EachWithoutRequestEmptiesOneSideAndItsSecondRecord) {
    FillSide(3);
    FillSide(4);
    Scene().SetBattleVSmodeEach(3, -1);
    EXPECT_EQ(Scene().m_iBattleVSmodeSlot[3], 1);
    EXPECT_EQ(Params().m_XGameVSPlayer[3][3].iLV, 0);
    EXPECT_EQ(Params().m_XGameBaseLV[3][2].iLV, 0);
    EXPECT_TRUE(Data().m_tGamePVPPlayer[3].strUserID.empty());
    EXPECT_TRUE(Data().m_tGamePVPSavedID[3].strUserID.empty());
    EXPECT_EQ(Params().m_XGameVSPlayer[4][3].iLV, 7);
    plat::LogCapture quiet;
    // Sides run from 0 to 5, so 6 is the first index past the end; it must be refused with a log
    // line.
    Scene().SetBattleVSmodeEach(6, -1);
    EXPECT_TRUE(quiet.Contains("no such side"));
}

TEST_F(PVPSetUpTest, MatchStartsTheWaitOnce) {
    Scene().SetBattleVSmodeMatch();
    EXPECT_EQ(Scene().m_iBattleVSmodeMatch, 1);
    EXPECT_EQ(Scene().m_iBattleVSmodeWait, 1);
    // Stands for a wait already under way: a second match request must not set it back to 1.
    Scene().m_iBattleVSmodeWait = 40;
    Scene().SetBattleVSmodeMatch();
    EXPECT_EQ(Scene().m_iBattleVSmodeWait, 40);
}

TEST_F(PVPSetUpTest, FriendsWindowOpensUnderTheSecondNoticeOnceItIsArmed) {
    // Only a non-null marker that the call has to clear. It does not point at a real entry, so
    // nothing on this path may read through it.
    Scene().m_pPVPFriendsFocus = reinterpret_cast<CXGameUIGameServer*>(&Scene());
    Scene().m_pXGameUIStage->m_bPVPNotice = 1;
    Scene().SetBattlePVPFriends(3);
    EXPECT_EQ(Scene().m_bOpenPVPFriends, 1);
    EXPECT_EQ(Scene().m_pPVPFriendsFocus, nullptr);
    EXPECT_EQ(Scene().m_iPVPFriendsSlot, 3);
    EXPECT_EQ(Scene().m_pXGameUIStage->m_bPVPNotice, 0);
    EXPECT_EQ(Scene().m_iConfirmLevelUpID, 332);
    // Zeroed by hand so that a second notice would show. The first call used up m_bPVPNotice, so
    // the next one leaves the id at 0.
    Scene().m_iConfirmLevelUpID = 0;
    Scene().SetBattlePVPFriends(1);
    EXPECT_EQ(Scene().m_iConfirmLevelUpID, 0) << "once";
}

TEST_F(PVPSetUpTest, AFriendLoadsIntoItsSideAndTheListsForgetIt) {
    EXPECT_EQ(Scene().SetBattlePVPLoadInfo(), 0) << "no friend chosen";
    CXGameUIGameServer* friendEntry = Scene().CreateRanking(1);
    friendEntry->strUserID = "pal";
    // Slot key 47 is 45 plus unit record 2, the record opened below at level 6. It arrives as
    // m_XGameVSPlayer[2][2]: the first 2 is the side from m_iPVPFriendsSlot, the second the unit
    // record.
    friendEntry->XDeck[0] = XBattleSlotExt{1, 47, 0};
    friendEntry->XUnitData.XUnits[2].bOpen = 1;
    friendEntry->XUnitData.XUnits[2].fUnitLV = 6;
    // A second list with one entry, to show that loading empties list 4 while list 1, which owns
    // the friend's entry, keeps it.
    Scene().CreateRanking(4);
    Scene().m_pPVPFriendsFocus = friendEntry;
    Scene().m_iPVPFriendsSlot = 2;
    plat::LogCapture quiet;
    EXPECT_EQ(Scene().SetBattlePVPLoadInfo(), 1);
    EXPECT_EQ(Params().m_XGameVSPlayer[2][2].iLV, 6);
    EXPECT_EQ(Data().m_tGamePVPPlayer[2].strUserID, "pal");
    EXPECT_EQ(Scene().m_pPVPFriendsFocus, nullptr);
    EXPECT_TRUE(Scene().m_tGameRankingList[4].empty());
    EXPECT_EQ(Scene().m_tGameRankingList[1].size(), 1u);
}

// The focus points at an entry owned by list 1, so releasing that list must null it or it would
// dangle; releasing list 0 must leave it alone.
TEST_F(PVPSetUpTest, ReleasingThePVPListClearsTheFriendFocus) {
    Scene().m_pPVPFriendsFocus = Scene().CreateRanking(1);
    Scene().ReleaseRanking(0);
    EXPECT_NE(Scene().m_pPVPFriendsFocus, nullptr);
    Scene().ReleaseRanking(1);
    EXPECT_EQ(Scene().m_pPVPFriendsFocus, nullptr);
}

TEST(PVPBaseCap, CutsToTheRecordsCap) {
    struct Case {
        float level;
        int record, bonus;
        float out;
        int cut;
    };
    // The cap is the record's limit less 1 plus the bonus: record 3 gives 19, or 22 with bonus 3,
    // and record 6 gives 29. A level equal to the cap, 19, is not cut. Records 20 and -5 pin the
    // results outside the table, 19 and -1.
    const Case cases[] = {
        {0, 3, 0, 0, 0},   {25, 3, 0, 19, 1}, {25, 3, 3, 22, 1}, {19, 3, 0, 19, 0},
        {40, 20, 0, 19, 1}, {40, -5, 0, -1, 1}, {5, 4, 2, 5, 0},  {35, 6, 0, 29, 1},
    };
    plat::LogCapture quiet;
    for (const Case& c : cases) {
        // A copy, because the call writes the cut level back through its argument; the return
        // value says only whether it cut.
        float v = c.level;
        EXPECT_EQ(CXGameUIScene::SetBattleBaseLVMax(v, c.record, c.bonus, 0), c.cut) << c.level << " " << c.record;
        EXPECT_FLOAT_EQ(v, c.out) << c.level << " " << c.record;
    }
}

TEST_F(PVPSetUpTest, NewDeckLevelsOfTypesTheStageLacks) {
    Params().m_XGameVSPlayer[2][1].iLV = 9; // hero 2: the stage lacks it
    Params().m_XGameVSPlayer[2][0].iLV = 9; // hero 1: offered
    // Guards the premise: were hero 2 offered here, its level would rightly stay and the check for
    // 0 below would mean nothing.
    ASSERT_TRUE(CXGameUIStage::IsPlayerTypeHasNot(2));
    Scene().SetNewDeckPVPPlayers(1, 1, 0);
    EXPECT_EQ(Params().m_XGameVSPlayer[2][1].iLV, 9) << "a level of 0 changes nothing";
    Scene().SetNewDeckPVPPlayers(1, 1, 4);
    Scene().SetNewDeckPVPPlayers(1, 0, 4);
    EXPECT_EQ(Params().m_XGameVSPlayer[2][1].iLV, 0);
    EXPECT_EQ(Params().m_XGameVSPlayer[2][0].iLV, 9);
}

// Entries with the given keys, sorted; the result is the entries' indexes.
std::vector<int> SortedOrder(const std::vector<float>& keys, int nullAt = -1) {
    // Sized once and never grown, so the pointers in the list stay valid and subtracting
    // entries.data() gives back the original index.
    std::vector<XGameVSPlayer> entries(keys.size());
    std::vector<XGameVSPlayer*> list;
    for (size_t i = 0; i < keys.size(); ++i) {
        entries[i].SetSortKey(keys[i]);
        list.push_back(static_cast<int>(i) == nullAt ? nullptr : &entries[i]);
    }
    StablePVPSort(list, CXGamePVPPlayerSortList<XGameVSPlayer>());
    std::vector<int> out;
    for (XGameVSPlayer* e : list) out.push_back(e ? static_cast<int>(e - entries.data()) : -1);
    return out;
}

// A gap of 0.01 reorders entries and one of 0.00001 does not. Within a class the entry gathered
// later comes first: 2.04 goes ahead of 2.01, and both follow 4.03.
TEST(PVPSortList, HighestKeyFirstWithinTolerance) {
    EXPECT_EQ(SortedOrder({3.01f, 3.02f}), (std::vector<int>{1, 0}));
    EXPECT_EQ(SortedOrder({3.0f, 3.00001f}), (std::vector<int>{0, 1})) << "close keys keep their order";
    EXPECT_EQ(SortedOrder({3.00001f, 3.0f}), (std::vector<int>{0, 1}));
    // Keys as the formation writes them: class + 0.01 per gathered entry.
    EXPECT_EQ(SortedOrder({0.00f, 2.01f, 0.02f, 4.03f, 2.04f}), (std::vector<int>{3, 4, 1, 2, 0}));
    // A null entry never moves ahead of another.
    EXPECT_EQ(SortedOrder({1, 5, 3}, 0), (std::vector<int>{-1, 1, 2}));
    EXPECT_EQ(SortedOrder({}), (std::vector<int>{}));
}

TEST_F(PVPSetUpTest, OpeningTakesFreshDeckLevelsAndTheirAverages) {
    CXFileIOGameExt& ext = *IO().m_pXFileIOGameExt->m_pClass;
    // Every deck row is cleared first, since any other hero left in a slot would shift the
    // average.
    for (auto& row : ext.m_XBattleSlot)
        for (auto& slot : row) slot = {};
    ext.m_XBattleSlot[0][0] = {1, 47, 0}; // hero 3 in the main row
    ext.m_XBattleSlot[1][1] = {1, 50, 0}; // hero 6 in a new deck
    // Unit levels are stored one below the level shown: 6 and 2 become 7 and 3. Their average, 5,
    // counts only the two heroes in the deck, not all 62 entries.
    ext.m_XUnits[0][2].fUnitLV = 6;
    ext.m_XUnits[0][5].fUnitLV = 2;
    // Bases at 0 are left out of the average: (4 + 8) / 2 = 6, not 12 / 14. These levels are used
    // as they stand, with no 1 added.
    for (int b = 0; b < 14; ++b) Stage().m_XSideStat[0][b].fLV = b == 0 ? 4 : b == 3 ? 8 : 0;
    float stale[62] = {};
    stale[10] = 99; // a level of the last opening, no longer in the deck
    Scene().m_pPVPHeroLV = stale;
    Scene().m_bOpenPVP = 1;
    Scene().SetBattleVSmodeMatch();
    plat::LogCapture log;
    Scene().OnMoveGameModePVP();
    EXPECT_EQ(Scene().m_bOpenPVP, 2);
    EXPECT_EQ(Scene().m_iBattleVSmodeMatch, 1) << "the build waits for a later step";
    ASSERT_NE(Scene().m_pPVPHeroLV, stale);
    EXPECT_FLOAT_EQ(Scene().m_pPVPHeroLV[2], 7);
    EXPECT_FLOAT_EQ(Scene().m_pPVPHeroLV[5], 3);
    EXPECT_FLOAT_EQ(Scene().m_pPVPHeroLV[10], 0);
    EXPECT_FLOAT_EQ(Scene().m_fBattlePVPModeHeroLV, 5);
    EXPECT_FLOAT_EQ(Scene().m_fBattlePVPModeBaseLV, 6);
    EXPECT_TRUE(log.Contains("m_fBattlePVPModeHeroLV, 5.00, 6.00"));
    // Reopened with an empty deck and no bases: zero levels, zero averages.
    ext.m_XBattleSlot[0][0] = {};
    ext.m_XBattleSlot[1][1] = {};
    for (int b = 0; b < 14; ++b) Stage().m_XSideStat[0][b].fLV = 0;
    // The levels are gathered only in the opening state, so it is set again. With no hero and no
    // base to count, the averages must come out as 0 and not as a division by zero.
    Scene().m_bOpenPVP = 1;
    Scene().OnMoveGameModePVP();
    EXPECT_FLOAT_EQ(Scene().m_pPVPHeroLV[2], 0);
    EXPECT_FLOAT_EQ(Scene().m_fBattlePVPModeHeroLV, 0);
    EXPECT_FLOAT_EQ(Scene().m_fBattlePVPModeBaseLV, 0);
}

} // namespace
