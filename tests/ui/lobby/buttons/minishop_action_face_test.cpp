// The face of the action buttons: the selected entry's saved level kept in range, what is drawn and when
// the step ends.
#include "PanelFixture.h"

#include "shell/CXMouse.h"
#include "shell/CXSystems.h"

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

// Attention blinks: the face drawn once more, additive, in the frames each hint asks for; the counters
// move on with every draw.
TEST_F(ActionFaceTest, AttentionBlinksAndTheirCounters) {
    Unit(0, 1).bOpen = 1;
    auto blinks = [&](int tick) {
        Action().m_iTick = tick;
        DrawOn(109);
        int n = 0;
        for (const XDrawn& d : Of(12)) n += d.desc.iBlend == 3 && d.desc.fAlpha == 255;
        return n;
    };
    EXPECT_EQ(blinks(1), 0) << "no hint";
    CXGameUIScene& s = Scene();
    s.m_bMiniShopUpgradeHint = 1;
    EXPECT_EQ(blinks(39), 1);
    EXPECT_EQ(blinks(40), 0);
    s.m_bMiniShopUpgradeHint = 0;
    Sheet(17, 24); // its files in the package, then out of the slot again
    s.ReleaseSpriteGameBattle(17);
    ASSERT_EQ(s.m_pXSpriteUI[17], nullptr);
    s.m_iMiniShopHintBlink = 1;
    EXPECT_EQ(blinks(1), 1);
    EXPECT_NE(s.m_pXSpriteUI[17], nullptr);
    s.m_iMiniShopHintBlink = 0;

    // The first counter blinks while it stood at 58 or less.
    s.m_iMiniShopHintCount[0] = 58;
    EXPECT_EQ(blinks(1), 1);
    EXPECT_EQ(s.m_iMiniShopHintCount[0], 59);
    EXPECT_EQ(blinks(1), 0);
    EXPECT_EQ(s.m_iMiniShopHintCount[0], 60);
    s.m_iMiniShopHintCount[0] = 0;
    // The second wraps to 0 after 60 and then rests.
    s.m_iMiniShopHintCount[1] = 60;
    EXPECT_EQ(blinks(21), 1);
    EXPECT_EQ(s.m_iMiniShopHintCount[1], 0);
    EXPECT_EQ(blinks(21), 0);

    // The host's counter: blinks up to 178, counts on to 360, then goes back to 0 with one last blink.
    struct Case {
        int before, tick, blinks, after;
    } const cases[] = {{178, 1, 1, 179}, {179, 1, 0, 180}, {200, 15, 0, 201}, {360, 15, 1, 0}, {0, 1, 0, 0}};
    for (const Case& c : cases) {
        host->m_iHintCount = c.before;
        EXPECT_EQ(blinks(c.tick), c.blinks) << c.before;
        EXPECT_EQ(host->m_iHintCount, c.after) << c.before;
    }
}

// The tutorial's pointing hands (sheet 18): at the entry's button while the player can follow the hint,
// then at the top bar; each tutorial moves its own hand state or the stage's hint target and timer on.
TEST_F(ActionFaceTest, TutorialHandsPointAndMoveTheHintOn) {
    CXGameUIStage* stage = Scene().m_pXGameUIStage;
    ASSERT_NE(stage, nullptr);
    CXGameUIScene& s = Scene();
    struct Case {
        const char* what;
        int id, state, target, timer, first, selected;
        int64_t gems;
        bool owned;
        int motion;    // the hand's motion, 0 for no hand
        float x, y;    // where it points (x relative to the button for the entry's hands)
        int stateAfter, targetAfter, timerAfter;
    } const cases[] = {
        {"2004 at its entry", 2004, 1, 0, 10, 0, 189, 100, false, 3, 60, 0, 1, 0, 11},
        {"2004 out of gems", 2004, 1, 0, 10, 0, 189, 42, false, 3, 60, 0, -1, 0, 1},
        {"2004 hint ran out", 2004, 1, 0, 899, 0, 189, 100, false, 3, 60, 0, -1, 0, 1},
        {"2004 other entry", 2004, 1, 0, 10, 0, 190, 100, false, 0, 0, 0, 1, 0, 10},
        {"2004 at the bar", 2004, -1, 0, 899, 0, 190, 100, false, 3, 80, 45, -2, 0, 900},
        {"2008 at its entry", 2008, 1, 0, 10, 0, 265, 19, false, 3, 60, 0, 1, 0, 11},
        {"2007 on the hero", 2007, 0, 109, 10, 0, 109, 0, false, 0, 0, 0, 0, 109, 11},
        {"2007 hero levelled", 2007, 0, 109, 10, 0, 109, 0, true, 0, 0, 0, 0, -1, 11},
        {"2007 after", 2007, 0, -2, 899, 0, 150, 0, false, 3, 640, 470, 0, -2, 0},
        {"2009 on the hero", 2009, 0, 109, 10, 0, 109, 0, false, 4, -60, 0, 0, 109, 11},
        {"2009 hint ran out", 2009, 0, 109, 899, 0, 109, 0, false, 4, -60, 0, 0, -1, 900},
        {"2009 after", 2009, 0, -1, 5, 0, 109, 0, false, 3, 80, 45, 0, -1, 5},
        {"first hint", 0, 0, 0, 10, 1, 108, 100000, false, 4, -60, 0, 0, 0, 11},
        {"first hint, too few gems", 0, 0, 0, 10, 1, 108, 0, false, 4, -60, 0, 0, -1, 10},
        {"no hint", 0, 0, 0, 10, 0, 108, 100000, false, 0, 0, 0, 0, 0, 10},
        {"after, on 129", 0, 0, -1, 10, 0, 129, 0, false, 0, 0, 0, 0, -1, 10},
        {"done, on 129", 0, 0, -2, 10, 0, 129, 0, false, 3, 80, 45, 0, -2, 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        s.m_iTutorialSceneID = k.id;
        s.m_iTutorialHandState = k.state;
        stage->m_iStageHintTarget = k.target;
        stage->m_iStageHintTimer = k.timer;
        stage->m_bStageFirstHint = k.first;
        Game().fGems = k.gems;
        Hero(109).bOpen = k.owned;
        Hero(109).fUnitLV = k.owned ? 3 : 0;
        s.m_pMiniShopSelect = &Action(); // a factory item's face needs its selected button
        DrawOn(k.selected);
        const std::vector<XDrawn> hands = Of(18);
        if (k.motion == 0) {
            EXPECT_TRUE(hands.empty());
        } else {
            ASSERT_EQ(hands.size(), 1u);
            EXPECT_EQ(hands[0].desc.iCurMotion, k.motion);
            const bool atEntry = k.x == 60 || k.x == -60;
            const PVRTVec3 b = Action().m_vPos;
            EXPECT_FLOAT_EQ(hands[0].pos.x, atEntry ? b.x + k.x : k.x);
            EXPECT_FLOAT_EQ(hands[0].pos.y, atEntry ? b.y : k.y);
        }
        EXPECT_EQ(s.m_iTutorialHandState, k.stateAfter);
        EXPECT_EQ(stage->m_iStageHintTarget, k.targetAfter);
        EXPECT_EQ(stage->m_iStageHintTimer, k.timerAfter);
    }
    s.m_iTutorialSceneID = 0;
    s.m_pMiniShopSelect = nullptr;
}

// The whole way of the tools tutorial: after the fourth first clear the result screen's pointer opens the
// tools page on card 189, and there the hand points at the tool's buy button.
TEST_F(ActionFaceTest, TheResultScreensToolsPointerLeadsToTheToolsHand) {
    CXGameUIStage* stage = Scene().m_pXGameUIStage;
    ASSERT_NE(stage, nullptr);
    Params().m_iGameMode = 0;
    Game().fStage[Params().m_iCampaignSlot] = 4;
    Game().fGems = 100;
    // The pointer's picture (bank sprite 749, frame 6 of motion 0) with a box of (-40, -40) to (40, 40).
    VXSPRITEFRAME frames[7]{};
    frames[6].rcBoxLeft[0] = frames[6].rcBoxTop[0] = -40;
    frames[6].rcBoxRight[0] = frames[6].rcBoxBottom[0] = 40;
    VXSPRITEMOTION motion{};
    motion.nFrameCount = 7;
    motion.fDelay = 1;
    motion.pFrame = frames;
    VXSPRITE pointer{};
    pointer.nSprCount = 1;
    pointer.pMotion = &motion;
    VXSPRITE*& slot = CXGames::GetSprite()->m_pvXSpriteIndex[749];
    VXSPRITE* const kept = slot;
    slot = &pointer;
    ASSERT_EQ(stage->DrawGameStageTutorial(), 1) << "the pointer starts";
    CXMouse& mouse = *CXSystems::GetMouse();
    mouse.Set(1, {35, 640 - 35}, {35, 640 - 35});
    stage->DrawGameStageTutorial();
    mouse.Release();
    mouse.Set(4, {35, 640 - 35}, {35, 640 - 35});
    stage->DrawGameStageTutorial();
    mouse.Release();
    slot = kept;
    ASSERT_EQ(Scene().m_bOpenLabs, 1) << "the tools page opened";
    ASSERT_EQ(Scene().m_iSelectedID, 189);
    Scene().m_pMiniShopSelect = &Action();
    Draw(Action());
    const std::vector<XDrawn> hands = Of(18);
    ASSERT_EQ(hands.size(), 1u) << "the hand shows at its step";
    EXPECT_EQ(hands[0].desc.iCurMotion, 3);
    EXPECT_FLOAT_EQ(hands[0].pos.x, Action().m_vPos.x + 60);
    Scene().m_pMiniShopSelect = nullptr;
}

} // namespace
