// Presses of the menu bar buttons: the defence level-up, equipping suits and mechanics, the battleship
// part choice, the stage-select arrows and the new-version notice.
#include "PanelFixture.h"

#include "shell/CXRenderBattleUI.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/buttons/MiniShopMove.h"

#include <vector>

using namespace minishop_test;

namespace {

// Drives the bar buttons through OnPressBar and reads the outcome back from the save records, the
// scene flags and the host's queue of pop-ups.
class BarTest : public PanelTest {
protected:
    BarTest() {
        // PanelTest does not load table 2, so it is loaded here; loading one of PanelTest's tables
        // again would append to it.
        Texts(2, 60);
        Game().fGold = 100000;
    }
    // Pop-ups queued by a press are freed here, and the list is emptied so that the host keeps no
    // dangling pointers.
    ~BarTest() override {
        for (CXGameUIPopUp* p : host->m_listPopUpAdd) delete p;
        host->m_listPopUpAdd.clear();
    }
    CXFileIOGameEquip& Equip() { return *IO().m_pXFileIOGameEquip->m_pClass; }
    // Views a hero's equip entry as 32-bit slot words: suits go in from index 0, the mechanic in
    // index 4.
    int32_t* HeroSlots(int h) { return reinterpret_cast<int32_t*>(&Equip().m_XEquipB[0][h]); }
    // The offset is in bytes and must be a multiple of 4. Byte 16 holds the wearer's hero ID, byte
    // 20 the slot index it sits in.
    int32_t& Word(XEquipEntry& e, int byte) { return reinterpret_cast<int32_t*>(&e)[byte / 4]; }
    XPlayerLevelIO& Hero(int id) { return IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][id - 108]; }
    // Every call makes a new button, so only the scene and the save records carry state from one
    // press to the next.
    void Press(int button, int selected) {
        Scene().m_iSelectedID = selected;
        Button(button).OnPressBar(1);
    }
    // Pop-ups pile up over a whole test, so the expected sizes count all presses so far.
    std::vector<const CXGameUIPopUp*> PopUps() const { return {host->m_listPopUpAdd.begin(), host->m_listPopUpAdd.end()}; }
};

TEST_F(BarTest, DefenceLevelUpNeedsTheItemAndGold) {
    Press(369, 299); // not one of the raised items
    EXPECT_EQ(Game().fGold, 100000);
    XGameTableEntry& e = Game().XTableB[296 - 296];
    // With the key at 0 the press must only raise the toast; the gold check further down also
    // proves that it cost nothing.
    e.iKey = 0;
    Press(369, 296);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps()[0]->m_strToast, "t3.24");
    e.iKey = 1;
    e.iExtra = 0;
    Press(369, 296);
    EXPECT_EQ(e.iExtra, 1);
    // Row 4 at x = 1, level 0: (1 + 1) x 600.
    EXPECT_EQ(Game().fGold, 100000 - 1200);
    e.iExtra = 29;
    Press(369, 296);
    EXPECT_EQ(e.iExtra, 29);
}

TEST_F(BarTest, SuitOnAndOffAndTheLevelNeed) {
    Hero(108).bOpen = 1;
    Hero(108).fUnitLV = 3; // below 5 - 1: one of the two slots
    Scene().m_iMiniShopUnitTab = 0;
    Scene().m_iMiniShopSelectHero = 108;
    for (int u : {0, 1}) {
        Equip().m_XEquipA[0][u] = XEquipEntry{};
        Equip().m_XEquipA[0][u].iKey = 1;
    }
    for (int k = 0; k < 8; ++k) HeroSlots(0)[k] = 0;
    // Suit 100145 is entry 0 of m_XEquipA[0] and 100146 is entry 1. The same button puts a suit on
    // and takes it off.
    Press(375, 100145);
    EXPECT_EQ(HeroSlots(0)[0], 100145);
    EXPECT_EQ(Word(Equip().m_XEquipA[0][0], 16), 108);
    Press(375, 100146);
    EXPECT_EQ(HeroSlots(0)[1], 0);
    EXPECT_EQ(Scene().m_bSuitsSlotFull, 1);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps()[0]->m_strToast, "t0.125 or later.");
    // Taken off: the slot and the suit's wearer cleared.
    Press(375, 100145);
    EXPECT_EQ(HeroSlots(0)[0], 0);
    EXPECT_EQ(Word(Equip().m_XEquipA[0][0], 16), 0);
    // With the all-slots flag the second slot takes the suit.
    Ext().Word(minishop_move::OFS_ALL_SLOTS) = 1;
    Scene().m_bSuitsSlotFull = 0;
    // The hero is still at level 3, so the flag alone opens the second slot. The first suit goes
    // back on to fill slot 0, which leaves slot 1 for the next.
    Press(375, 100145);
    Press(375, 100146);
    EXPECT_EQ(HeroSlots(0)[1], 100146);
}

TEST_F(BarTest, RecordedSlotOutsideTheRowClearsNoWord) {
    XEquipEntry& suit = Equip().m_XEquipA[0][0];
    suit.iKey = 1;
    Word(suit, 16) = 108;
    // Slot 9 lies past the eight words of the row: counted from hero 0 it would land on word 1 of
    // hero 1 (9 - 8).
    Word(suit, 20) = 9;
    // Distinct values 70 to 77 make a stray write to any word show up.
    for (int k = 0; k < 8; ++k) HeroSlots(0)[k] = 70 + k;
    HeroSlots(1)[1] = 55; // the word after the row
    Press(375, 100145);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(HeroSlots(0)[k], 70 + k);
    EXPECT_EQ(HeroSlots(1)[1], 55);
    // The suit's own record is still cleared, so it no longer counts as worn.
    EXPECT_EQ(Word(suit, 16), 0);
    EXPECT_EQ(Word(suit, 20), 0);
}

TEST_F(BarTest, EquipmentStaysInThePauseMenu) {
    Scene().m_bUIPause = 1;
    XEquipEntry& suit = Equip().m_XEquipA[0][0];
    suit.iKey = 1;
    Hero(108).bOpen = 1;
    Scene().m_iMiniShopSelectHero = 108;
    HeroSlots(0)[0] = 0;
    Press(375, 100145);
    EXPECT_EQ(HeroSlots(0)[0], 0);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps()[0]->m_strToast, "t3.1");
}

TEST_F(BarTest, MechanicNeedsItsLevelAndTheFourthSlot) {
    XEquipEntry& mech = Equip().m_XEquipA[1][0];
    mech = XEquipEntry{};
    mech.iKey = 1;
    Scene().m_iMiniShopUnitTab = 0;
    Scene().m_iMiniShopSelectHero = 108;
    Hero(108).bOpen = 1;
    Hero(108).fUnitLV = 10; // hero 0 needs 44
    HeroSlots(0)[4] = 0;
    Press(376, 140000);
    EXPECT_EQ(Scene().m_bMechanicSlotFull, 1);
    EXPECT_EQ(HeroSlots(0)[4], 0);
    // Stored levels start at 0, so 43 meets the need of 44.
    Hero(108).fUnitLV = 43;
    Press(376, 140000);
    EXPECT_EQ(HeroSlots(0)[4], 140000);
    EXPECT_EQ(Word(mech, 16), 108);
    EXPECT_EQ(Word(mech, 20), 4);
    Press(376, 140000);
    EXPECT_EQ(HeroSlots(0)[4], 0);
}

TEST_F(BarTest, BattleShipChoiceOutsideThePause) {
    CXFileIOBattleShip& ship = *IO().m_pXFileIOBattleShip->m_pClass;
    ship.m_XBattleShips[2].bOpen = 1;
    ship.iBattleShip = 0;
    // Base IDs start at 223 for entry 0: 225 picks entry 2, and 226 picks entry 3, which is closed
    // and leaves the choice alone.
    Press(377, 225);
    EXPECT_EQ(ship.iBattleShip, 2);
    ship.m_XBattleShips[3].bOpen = 0;
    Press(377, 226);
    EXPECT_EQ(ship.iBattleShip, 2);
}

TEST_F(BarTest, StageArrowsStepByTheHoldAndClamp) {
    Ext().Word(minishop_move::OFS_STAGE_ROUTE) = 0;
    // Progress 10 is the upper limit: 8 + 3 = 11 is cut to 10. Reaching it stores 0 as the saved
    // choice instead of the stage number.
    Game().fStage[Params().m_iCampaignSlot] = 10;
    struct Case {
        int button, hold;
        int64_t stage, after, saved;
    } const cases[] = {
        {380, 60, 4, 7, 7},   // step 3
        {380, 60, 8, 10, 0},  // past the progress: the newest stage
        {380, 0, 9, 10, 0},   // onto the progress
        {379, 30, 1, 0, 0},   // step 2 stops at 0
        {379, 0, 5, 4, 4},
    };
    // The saved choice is not reset between rows, so the 0 expected in the second row shows that
    // the 7 from the first was overwritten.
    for (const Case& c : cases) {
        Params().m_iCurrentStage = c.stage;
        MiniShop& b = Button(c.button);
        // The hold is set by hand after the button is made, which is why Press is not used here.
        b.m_iHoldTick = c.hold;
        b.OnPressBar(1);
        EXPECT_EQ(Params().m_iCurrentStage, c.after) << c.button << " " << c.stage;
        EXPECT_EQ(Ext().Word(minishop_move::OFS_STAGE_CHOICE), c.saved) << c.button << " " << c.stage;
    }
}

TEST_F(BarTest, NewVersionNoticeOnlyForANewerVersion) {
    Params().m_iGameVersion[1] = 9;
    Press(385, 0);
    EXPECT_TRUE(PopUps().empty());
    // 9 and 10 also show that versions compare as numbers, since as text "10" would sort before
    // "9".
    Params().m_iGameVersion[1] = 10;
    Press(385, 0);
    ASSERT_EQ(PopUps().size(), 1u);
    EXPECT_EQ(PopUps()[0]->m_iType, 4);
    EXPECT_EQ(PopUps()[0]->m_iID, 13);
}

} // namespace
