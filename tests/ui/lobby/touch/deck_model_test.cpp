// The deck model: the battle-start check, the placement of bought units, the family unlocks and the sort.
#include "TouchFixture.h"

#include "state/CXGameUIParams.h"
#include "render/XStatePlayer.h"
#include "ui/lobby/buttons/MiniShopMove.h"
#include "ui/lobby/deck/CXGameBattleDeckSortList.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

using namespace touch_test;

namespace {

// Checks the deck rules on hand-built rows of buttons, with no touches and almost no drawing
// state. The class empties the records and builds rows; each test then sets ownership, progress
// and the page of each deck, makes one call and reads back two things that must agree: the entries
// in the scene and the saved slot tables. Page 0 is the deck in front, and hero n appears as unit
// 45 + n. The last test stands apart from the fixture and checks the layout of the power-up cells.
class DeckModelTest : public TouchTest {
protected:
    // The scene is rebuilt first and the records are emptied after it, so each test starts from
    // closed slots whatever the rebuild left in them.
    DeckModelTest() {
        RebuildScene();
        // Fresh records: no deck slot in use, no hero owned.
        for (auto& group : Slots())
            for (XBattleSlotExt& s : group) s = XBattleSlotExt{0, -1, 0};
        // Only unit group 0, the heroes, is cleared here. A test that depends on another group has
        // to set or clear it itself, as the readiness test does with group 3.
        for (auto& u : Ext0().m_XUnits[0]) u.bOpen = 0;
    }
    CXFileIOGameExt& Ext0() { return *IO().m_pXFileIOGameExt->m_pClass; }
    void SetProgress(int64_t p) { Game().fStage[Params().m_iCampaignSlot] = p; }
    // Eight entries of a row on a page, owned by the scene.
    std::vector<MiniShop*>& Row(std::vector<MiniShop*>& list, int firstID, int page) {
        // Each page is shifted 10 left and 10 up against the one before it. Entry 3 on page 1
        // stands at x = 210 + 321 - 10 = 521 and y = 565. Unit -1 with the open flag at 0 is an
        // empty slot.
        for (int k = 0; k < 8; ++k) {
            auto* b = new MiniShop();
            b->m_iID = firstID + k;
            b->m_iPlayerID = -1;
            b->m_bOpen = 0;
            b->m_iNewDeck = page;
            b->m_vPos = b->m_vPosBase = PVRTVec3(210.0f + 107.0f * k - 10.0f * page, 575.0f - 10.0f * page, 0);
            list.push_back(b);
        }
        return list;
    }
    // A pop-up may still be queued or may already be on show, so both lists are summed. Tests
    // compare this sum before and after a call.
    size_t PopUps() const { return host->m_listPopUpAdd.size() + host->m_vecPopUp.size(); }
};

// Runs one check over a table of records. The setups capture the scene's records by reference and
// run after the reset, so no case sees what an earlier one wrote. A refusal has to come with
// exactly one new pop-up.
TEST_F(DeckModelTest, BattleStartReadinessByTabAndDecks) {
    CXGameUIScene& s = Scene();
    auto& main = Row(s.m_vMiniShopDeck, 45, 0);
    auto& row1 = Row(s.m_vMiniShopNewDeck, 40000, 1);
    Row(s.m_vMiniShopNewDeck02, 40008, 2);
    MiniShop probe;
    struct Case {
        const char* name;
        int64_t progress;
        int tab;
        std::function<void()> setup;
        int ready;
    } const cases[] = {
        {"a new player always starts", 0, 0, [] {}, 1},
        {"owned hero in a closed slot", 5, 0, [&] { Ext0().m_XUnits[0][2].bOpen = 1; Slots()[0][0] = {0, 47, 0}; }, 0},
        {"open unassigned slot stands for its own record", 5, 0,
         [&] { Ext0().m_XUnits[0][3].bOpen = 1; Slots()[0][3] = {1, -1, 0}; }, 1},
        {"a unit past 106 counts for no record", 5, 0,
         [&] { Ext0().m_XUnits[0][3].bOpen = 1; Slots()[0][3] = {1, 200, 0}; }, 0},
        {"a new deck 2 entry counts for heroes", 5, 0, [&] { Slots()[2][4] = {1, 50, 0}; }, 1},
        {"but not for droids", 5, 1, [&] { Slots()[2][4] = {1, 50, 0}; }, 0},
        {"an open droid slot", 5, 1, [&] { Ext0().m_XUnits[3][1].bOpen = 1; Slots()[3][0] = {1, 10001, 0}; }, 1},
    };
    for (const Case& c : cases) {
        for (auto& group : Slots())
            for (XBattleSlotExt& slot : group) slot = XBattleSlotExt{0, -1, 0};
        // Groups 0 and 3 are the only ones the cases open, so clearing these two is enough to
        // separate the cases.
        for (int b : {0, 3}) for (auto& u : Ext0().m_XUnits[b]) u.bOpen = 0;
        for (MiniShop* e : main) e->m_iAlertEmpty = 0;
        SetProgress(c.progress);
        s.m_iMiniShopUnitTab = c.tab;
        s.m_iMiniShopAlertTick = 0;
        c.setup();
        // Pop-ups pile up over the cases, so the count is taken anew before each call and only the
        // difference is checked.
        const size_t popUps = PopUps();
        EXPECT_EQ(probe.IsBattleStartReady(), c.ready) << c.name;
        EXPECT_EQ(PopUps(), popUps + (c.ready ? 0 : 1)) << c.name;
        // The empty-slot alert on the main deck is checked for the hero tab only; for the droid
        // tab the pop-up is the only sign checked.
        if (!c.ready && c.tab == 0) {
            EXPECT_EQ(main[0]->m_iAlertEmpty, 1) << c.name;
            EXPECT_EQ(s.m_iMiniShopAlertTick, 1) << c.name;
        }
    }
    // New deck 1 is flagged only while it is in front.
    EXPECT_EQ(row1[0]->m_iAlertEmpty, 0);
    // Seven entries move to page 0 and entry 3 stays behind on page 1. Entry 2 is then flagged but
    // entry 4 is not, although it is on page 0 itself: flagging goes no further than the first
    // entry that is not in front.
    for (MiniShop* e : row1) e->m_iNewDeck = 0;
    row1[3]->m_iNewDeck = 1;
    // The last case left only droid records open. They do not count on the hero tab, so the answer
    // is 0 again.
    SetProgress(5);
    s.m_iMiniShopUnitTab = 0;
    EXPECT_EQ(probe.IsBattleStartReady(), 0);
    EXPECT_EQ(row1[2]->m_iAlertEmpty, 1);
    EXPECT_EQ(row1[4]->m_iAlertEmpty, 0);
}

// Hero 10 is unit 45 + 10 = 55. The test follows the order in which decks are tried: main deck,
// new deck 1, new deck 2, then refusal with 0.
TEST_F(DeckModelTest, HeroPlacementFillsTheFirstFreeSlotOfTheRightDeck) {
    CXGameUIScene& s = Scene();
    auto& main = Row(s.m_vMiniShopDeck, 45, 0);
    auto& row1 = Row(s.m_vMiniShopNewDeck, 40000, 1);
    auto& row2 = Row(s.m_vMiniShopNewDeck02, 40008, 2);
    // Main deck in front with one free slot, the last one among them: the hero takes it, in the
    // scene and in the saved deck record, before any new deck.
    for (const int free : {7, 2}) {
        SCOPED_TRACE(free);
        // The whole main deck is written again on each pass, entries and records alike, so unit 55
        // from the pass with slot 7 is gone before slot 2 is tried.
        for (int k = 0; k < 8; ++k) {
            main[k]->m_iPlayerID = 45 + k;
            main[k]->m_bOpen = k == free ? 0 : 1;
            Slots()[0][k] = {k == free ? 0 : 1, 45 + k, 0};
        }
        EXPECT_EQ(s.SetBuyPlayerBattleSlotHeroes(10, 1), 1);
        EXPECT_EQ(main[free]->m_iPlayerID, 55);
        EXPECT_EQ(main[free]->m_bOpen, 1);
        EXPECT_EQ(row1[0]->m_iPlayerID, -1) << "not in new deck 1";
        // Saving and loading again makes the checks below read what reached the file, not just the
        // tables in memory.
        IO().OnSaveGroup({CXFileIO::SLOT_GAMEEXT});
        IO().m_pXFileIOGameExt->OnLoad();
        EXPECT_EQ(Slots()[0][free].bOpen, 1);
        EXPECT_EQ(Slots()[0][free].iType, 55);
        EXPECT_EQ(Slots()[1][0].bOpen, 0);
    }
    // Main deck full: new deck 1 takes it, then new deck 2 once new deck 1 is full.
    EXPECT_EQ(s.SetBuyPlayerBattleSlotHeroes(11, 1), 1);
    EXPECT_EQ(row1[0]->m_iPlayerID, 56);
    EXPECT_EQ(Slots()[1][0].iType, 56);
    // Only the open flag is raised here; entries 1 to 7 still hold unit -1. That is enough to make
    // the deck full, because an open slot is taken whether or not it shows a unit.
    for (MiniShop* e : row1) e->m_bOpen = 1;
    EXPECT_EQ(s.SetBuyPlayerBattleSlotHeroes(12, 1), 1);
    EXPECT_EQ(row2[0]->m_iPlayerID, 57);
    // A record {1, -1} counts as taken: nothing is placed when every slot is taken so.
    for (MiniShop* e : row2) e->m_bOpen = 1;
    EXPECT_EQ(s.SetBuyPlayerBattleSlotHeroes(13, 1), 0);
    EXPECT_EQ(Find(main, 58), nullptr);
}

// Hero 5 is unit 50, planted in three places before the call. Afterwards it may stand in one slot
// only: main slot 0 is opened, and the other two showings go back to -1.
TEST_F(DeckModelTest, HeroPlacementDropsStaleEntriesAndClearsASecondShowing) {
    CXGameUIScene& s = Scene();
    auto& main = Row(s.m_vMiniShopDeck, 45, 0);
    auto& row1 = Row(s.m_vMiniShopNewDeck, 40000, 1);
    Row(s.m_vMiniShopNewDeck02, 40008, 2);
    row1[1]->m_iPlayerID = 50; // inactive, stale
    main[0]->m_iPlayerID = 50; // free slot showing the hero
    main[3]->m_iPlayerID = 50; // inactive second showing
    // The record is opened beforehand so that the 0 expected at the end proves the call closed it.
    Slots()[0][3].bOpen = 1;
    EXPECT_EQ(s.SetBuyPlayerBattleSlotHeroes(5, 1), 1);
    EXPECT_EQ(row1[1]->m_iPlayerID, -1);
    EXPECT_EQ(main[0]->m_bOpen, 1);
    EXPECT_EQ(Slots()[0][0].bOpen, 1);
    EXPECT_EQ(main[3]->m_iPlayerID, -1);
    EXPECT_EQ(Slots()[0][3].bOpen, 0);
}

// The pages are turned so that new deck 2 is in front. Hero 3, unit 48, must pass over the free
// slots of the other two decks, which shows that the page decides and not a fixed order of the
// lists.
TEST_F(DeckModelTest, HeroPlacementByTheDeckInFrontAndInThePauseMenu) {
    CXGameUIScene& s = Scene();
    auto& main = Row(s.m_vMiniShopDeck, 45, 1);
    auto& row1 = Row(s.m_vMiniShopNewDeck, 40000, 2);
    auto& row2 = Row(s.m_vMiniShopNewDeck02, 40008, 0);
    // Main deck behind and new deck 1 on page 2 while new deck 2 has room: new deck 2 takes it.
    EXPECT_EQ(s.SetBuyPlayerBattleSlotHeroes(3, 1), 1);
    EXPECT_EQ(main[0]->m_iPlayerID, -1);
    EXPECT_EQ(row1[0]->m_iPlayerID, -1);
    EXPECT_EQ(row2[0]->m_iPlayerID, 48);
    EXPECT_EQ(Slots()[2][0].iType, 48);
    // In the pause menu of a mode-2 battle a hero outside the masters fills a slot, stays inactive, and the
    // battle deck record says so.
    s.m_bUIPause = 1;
    Params().m_iGameMode = 2;
    // The loop looks for the first hero whose player type, n + 1, is not a master, and stops after
    // that one. Slot 1 is expected because slot 0 was taken above. The call returns 0 although the
    // slot is filled: the deck record is open, while the entry and the battle record stay
    // inactive.
    for (int n = 0; n < 62; ++n) {
        if (CXGameUIStage::IsPlayerTypeMaster(n + 1)) continue;
        EXPECT_EQ(s.SetBuyPlayerBattleSlotHeroes(n, 1), 0);
        EXPECT_EQ(row2[1]->m_iPlayerID, 45 + n);
        EXPECT_EQ(row2[1]->m_bOpen, 0);
        EXPECT_EQ(Slots()[2][1].bOpen, 1);
        EXPECT_EQ(Params().m_XBattleDeckSlot[2][1].iType, 45 + n);
        EXPECT_EQ(Params().m_XBattleDeckSlot[2][1].bOpen, 0);
        break;
    }
}

// The ids start at 20000 for bugs and 30000 for devils, so devil 1 is 30001. It lands in slot 1
// because the bug has already taken slot 0.
TEST_F(DeckModelTest, FamiliesGoOnlyIntoNewDeckOneWhileItIsInFront) {
    CXGameUIScene& s = Scene();
    auto& row1 = Row(s.m_vMiniShopNewDeck, 40000, 1);
    s.SetBuyPlayerBattleSlotDroids(1, 1);
    EXPECT_EQ(row1[0]->m_iPlayerID, -1);
    for (MiniShop* e : row1) e->m_iNewDeck = 0;
    s.SetBuyPlayerBattleSlotBugs(0, 1);
    EXPECT_EQ(row1[0]->m_iPlayerID, 20000);
    EXPECT_EQ(Slots()[1][0].iType, 20000);
    s.SetBuyPlayerBattleSlotDevils(1, 1);
    EXPECT_EQ(row1[1]->m_iPlayerID, 30001);
}

// Each limit is tested on both sides: 198 and 199 for droids and bugs, 298 and 299 for devils. An
// owned unit replaces the progress, but for its own family only: group 5 opens the devils at
// progress 0 and leaves the bugs locked.
TEST_F(DeckModelTest, FamilyUnlocksAtTheirStagesOrOwnedUnits) {
    CXGameUIScene& s = Scene();
    struct Case {
        int64_t progress;
        int droids, devils;
    } const cases[] = {{198, 0, 0}, {199, 1, 0}, {298, 1, 0}, {299, 1, 1}};
    for (const Case& c : cases) {
        SetProgress(c.progress);
        EXPECT_EQ(s.IsPlayerDroidsUnlock(), c.droids) << c.progress;
        EXPECT_EQ(s.IsPlayerBugsUnlock(), c.droids) << c.progress;
        EXPECT_EQ(s.IsPlayerDevilzUnlock(), c.devils) << c.progress;
    }
    SetProgress(0);
    Ext0().m_XUnits[5][1].bOpen = 1;
    EXPECT_EQ(s.IsPlayerDevilzUnlock(), 1);
    EXPECT_EQ(s.IsPlayerBugsUnlock(), 0);
    EXPECT_EQ(CXGameUIScene::GetBattleSlotFileIOGroup(), 0);
}

// The smart pointers in own keep the buttons alive while the sort moves the raw pointers in deck.
TEST_F(DeckModelTest, SortPutsActiveCheapestFirstThenInactiveThenEmpty) {
    std::vector<MiniShop*> deck;
    std::vector<std::unique_ptr<MiniShop>> own;
    struct Slot {
        int unit, open;
    } const slots[] = {{45, 1}, {-1, 0}, {46, 1}, {47, 0}};
    for (const Slot& sl : slots) {
        own.push_back(std::make_unique<MiniShop>());
        own.back()->m_iPlayerID = sl.unit;
        own.back()->m_bOpen = sl.open;
        deck.push_back(own.back().get());
    }
    using Sort = CXGameBattleDeckSortList<MiniShop>;
    // Keys are read before sorting, while the indexes still match the table of slots.
    const float k0 = Sort::Key(*deck[0]), k2 = Sort::Key(*deck[2]), k3 = Sort::Key(*deck[3]);
    EXPECT_EQ(Sort::Key(*deck[1]), 1000000.0f);
    // Unit 47 is hero index 2. The price is cut to a whole number before it is multiplied, as the
    // expected key requires.
    const float m3 = static_cast<float>(static_cast<int>(CXGameUIStage::GetUnitMineralPlayers(2)));
    EXPECT_EQ(k3, m3 == 0 ? 1000000.0f : 1000.0f * m3); // inactive: a thousand times its price
    // The null entry stays outside the sorted range; the comparator is asked about it separately
    // and must answer false on both sides. The loop below stops at i + 2 for the same reason, so
    // it never reads a key through null.
    deck.push_back(nullptr);
    std::sort(deck.begin(), deck.end() - 1, Sort());
    EXPECT_FALSE(Sort()(nullptr, deck[0]));
    EXPECT_FALSE(Sort()(deck[0], nullptr));
    for (size_t i = 0; i + 2 < deck.size(); ++i) EXPECT_LE(Sort::Key(*deck[i]), Sort::Key(*deck[i + 1]));
    // The empty slot sorts last, behind the inactive one.
    if (k3 < 1000000.0f) {
        EXPECT_EQ(deck[3]->m_iPlayerID, -1);
    }
    EXPECT_LT(std::max(k0, k2), 1000000.0f);
}

} // namespace

namespace {

// Attack a belongs to button a + 2, between the fixed buttons 0, 1 and 12, 13. Motions 12, 17 and
// 16 sit at attacks 1, 3 and 8, so buttons 3, 5 and 10 are missing, while motion 23 keeps button
// 8. That leaves 2 + 6 + 2 = 10 cells.
TEST(PowerUpCellsTest, NineAttacksLoseTheirMotionTwelveAndTheLongMotions) {
    XAttack attacks[9] = {};
    const int motions[9] = {11, 12, 13, 17, 14, 15, 23, 10, 16};
    for (int a = 0; a < 9; ++a) attacks[a].iMotion = motions[a];
    XStatePlayer row{};
    row.iAttackMax = 9;
    row.pXAttack = attacks;
    minishop_move::XPowerUpCell cells[minishop_move::c_iPowerUpCells];
    const int n = minishop_move::GetPowerUpCells(&row, cells);
    const int buttons[] = {0, 1, 2, 4, 6, 7, 8, 9, 12, 13};
    ASSERT_EQ(n, static_cast<int>(std::size(buttons)));
    for (int c = 0; c < n; ++c) EXPECT_EQ(cells[c].iButton, buttons[c]) << c;
    EXPECT_EQ(cells[2].iMotion, 11);
    // With seven attacks a motion-12 attack keeps its cell.
    row.iAttackMax = 7;
    // The count is 10 again, for another reason: attacks 7 and 8 are cut off, motion 17 is still
    // dropped, and attack 1 now stays as button 3 in cell 3.
    EXPECT_EQ(minishop_move::GetPowerUpCells(&row, cells), 2 + 6 + 2);
    EXPECT_EQ(cells[3].iButton, 3);
    EXPECT_FLOAT_EQ(minishop_move::PowerUpCellPos(3).x, 1030);
    EXPECT_FLOAT_EQ(minishop_move::PowerUpCellPos(3).y, 223);
}

} // namespace
