// The face of the action buttons: the selected entry's saved level kept in range, what is drawn and when
// the step ends.
#include "PanelFixture.h"

using namespace minishop_test;

namespace {

class ActionFaceTest : public PanelTest {
protected:
    XPlayerLevelIO& Unit(int block, int n) { return IO().m_pXFileIOGameExt->m_pClass->m_XUnits[block][n]; }
    MiniShop& Action() {
        if (!m_pAction) m_pAction = &Button(359);
        return *m_pAction;
    }
    void DrawOn(int selected, int page = 0) {
        Scene().m_iSelectedID = selected;
        Scene().m_bOpenPowerUp = page;
        Draw(Action());
    }
    bool FaceDrawn() { return !Of(12).empty(); }
    MiniShop* m_pAction = nullptr;
};

TEST_F(ActionFaceTest, HeroLevelKeptWithinItsRange) {
    struct Case {
        int64_t stored, kept;
    } const cases[] = {{57, 49}, {-3, 0}, {12, 12}};
    for (const Case& c : cases) {
        Unit(0, 1).bOpen = 1;
        Unit(0, 1).fUnitLV = c.stored;
        DrawOn(109);
        EXPECT_EQ(Unit(0, 1).fUnitLV, c.kept) << c.stored;
        EXPECT_TRUE(FaceDrawn()) << c.stored;
        EXPECT_NE(FindText("t15.0"), nullptr) << c.stored; // the default plate text of an owned hero
    }
    Unit(0, 2).bOpen = 0;
    DrawOn(110);
    EXPECT_NE(FindText("t15.36"), nullptr);
}

TEST_F(ActionFaceTest, ExcludedHeroPageDrawsNothing) {
    Unit(0, 17).bOpen = 1; // hero 125
    DrawOn(125, 18);
    EXPECT_FALSE(FaceDrawn());
    DrawOn(125, 0);
    EXPECT_TRUE(FaceDrawn());
}

TEST_F(ActionFaceTest, ToolAtItsCapIsLoweredAndEmptyRangesStay) {
    Game().fStage[Params().m_iCampaignSlot] = 40;
    XPlayerLevelIO& tool = Game().XUnitsB[187 - 184]; // cap 20
    tool.bOpen = 1;
    tool.fUnitLV = 25;
    DrawOn(187);
    EXPECT_EQ(tool.fUnitLV, 19);
    XPlayerLevelIO& none = Game().XUnitsB[0]; // tool 184: no levels
    none.fUnitLV = 4;
    DrawOn(184);
    EXPECT_EQ(none.fUnitLV, 4);
    // Battleship stats and a droid's main level have no cap here either.
    Unit(3, 0).bOpen = 1;
    Unit(3, 0).fUnitLV = 6;
    DrawOn(393, 0);
    EXPECT_EQ(Unit(3, 0).fUnitLV, 6);
}

TEST_F(ActionFaceTest, OwnedDroidPageAtItsCapShowsMax) {
    Unit(3, 0).bOpen = 1;
    Unit(3, 0).XPartsLevel[0].fLV = 11; // cap 9
    DrawOn(393, 1);
    EXPECT_EQ(Unit(3, 0).XPartsLevel[0].fLV, 8);
    EXPECT_NE(FindText("t15.11: MAX"), nullptr);
    Unit(3, 0).XPartsLevel[0].fLV = 2;
    DrawOn(393, 1);
    EXPECT_EQ(FindText("t15.11: MAX"), nullptr);
}

} // namespace
