// The selected hero's panel and the detail panels of heroes, tools, items and bases, through real GL.
#include "PanelFixture.h"

#include "platform/Clock.h"
#include "stage/XSideStat.h"
#include "ui/lobby/buttons/MiniShopPanel.h"

using namespace minishop_test;

namespace {

class HeroPanelTest : public PanelTest {
protected:
    HeroPanelTest() {
        for (int slot = 72; slot <= 75; ++slot) Sheet(slot, 80);
        Scene().m_iMaxBuildCoolDown = 420;
    }
    // The stat-row backgrounds (sheet 32, motion 17) in draw order.
    std::vector<XDrawn> Cells() const { return Of(32, 17); }
    std::string TextAt(float x, float y) const {
        const std::vector<XText> at = TextsAt(x, y);
        return at.empty() ? "<none>" : at.back().text;
    }
    // The panel's figure: body sheet 72 at the figure's anchor.
    std::vector<XDrawn> Figures() const {
        std::vector<XDrawn> out;
        for (const XDrawn& d : Of(72))
            if (d.pos.x == 580 && d.pos.y == 360) out.push_back(d);
        return out;
    }
};

TEST_F(HeroPanelTest, OwnedAndNotOwnedHeroes) {
    MiniShop& b = Selected(112);
    Draw(b);
    EXPECT_EQ(TextAt(385, 113), ""); // no name, no role
    EXPECT_EQ(TextAt(385, 138), "");
    EXPECT_TRUE(Of(33, 7).empty()); // no gauge
    EXPECT_EQ(FindText("t15.10"), nullptr);
    EXPECT_EQ(Cells().size(), 5u); // HP, DP, one attack, cost, cool-down
    EXPECT_TRUE(Of(32, 20).empty()); // no marks without ownership
    ASSERT_EQ(Figures().size(), 1u); // the figure from its body sheet
    EXPECT_EQ(Figures()[0].desc.iCurMotion, 5);
    Own(112, 3);
    Draw(b);
    EXPECT_EQ(TextAt(385, 113), "t65.4");
    EXPECT_EQ(TextAt(385, 138), "t63.12");
    EXPECT_EQ(Of(33, 7).size(), 2u);
    EXPECT_EQ(TextAt(332, 170), "4");
    EXPECT_EQ(TextAt(415, 172), "6.1%");
    EXPECT_NE(FindText("t15.10"), nullptr); // the status caption while not picked
    EXPECT_EQ(Of(32, 20).size(), 5u);       // levelled rows 0-2 and the open upgrades of rows 12, 13
    // Without the last body sheet there is no figure.
    Scene().ReleaseSpriteGameBattle(75);
    Draw(b);
    EXPECT_TRUE(Figures().empty());
    // A master hero above 115 has no unlock stage: its figure shows, never "???".
    Draw(Selected(117));
    EXPECT_EQ(FindText("???"), nullptr);
}

TEST_F(HeroPanelTest, NameSizesByByteLength) {
    for (const auto& [id, size] : {std::pair{108, 47.0f}, std::pair{109, 37.6f}, std::pair{110, 37.6f}, std::pair{111, 33.84f}}) {
        Own(id);
        Draw(Selected(id));
        const std::vector<XText> at = TextsAt(385, 113);
        ASSERT_EQ(at.size(), 1u);
        EXPECT_FLOAT_EQ(at[0].size, size) << id;
    }
}

TEST_F(HeroPanelTest, GaugeBarAndPercentAtTheLevels) {
    // A 200 x 20 bar: drawn at 0.75 from x 340, its left edge fixed, cut at the level's share of 49.
    const std::string name = CXGameUIScene::GetSpriteGameBattleName(35);
    std::vector<unsigned char> rgba(200 * 20 * 4, 255);
    ASSERT_TRUE(plat::WritePNG(package.File(name + ".png"), rgba.data(), 200, 20));
    package.Write(name + ".sdf", formats::WriteSdf(formats::SingleModuleSdf(200, 20)));
    Scene().ReleaseSpriteGameBattle(35);
    struct Case {
        int64_t level;
        const char* number;
        const char* percent;
        bool lit360, lit470, lit495;
    };
    for (const Case c : {Case{0, "1", "0.0%", false, false, false}, Case{24, "25", "49.0%", true, false, false},
                         Case{49, "50", "100.0%", true, true, false}, Case{57, "58", "116.3%", true, true, false}}) {
        Own(113, c.level);
        CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, 1), nullptr);
        Draw(Selected(113));
        EXPECT_EQ(TextAt(332, 170), c.number);
        EXPECT_EQ(TextAt(415, 172), c.percent);
        EXPECT_EQ(gl.Pixel(360, 168)[0] > 128, c.lit360) << c.level;
        EXPECT_EQ(gl.Pixel(470, 168)[0] > 128, c.lit470) << c.level;
        EXPECT_EQ(gl.Pixel(495, 168)[0] > 128, c.lit495) << c.level;
    }
}

TEST_F(HeroPanelTest, NineAttacksWithOneOfKindTwelveAndTheRowFlags) {
    Own(117); // nine attacks: 11, 12, 13 (unlock 5), 15, 16, 11, 14, 13, 14
    MiniShop& b = Selected(117);
    Draw(b);
    const std::vector<XDrawn> cells = Cells();
    ASSERT_EQ(cells.size(), 11u); // kinds 12 (with more than seven attacks) and 16 left out
    const char* labels[] = {"t15.13", "t15.44", "t15.141", "t15.151", "t15.152", "t15.142",
                            "t15.153", "t15.154", "t15.155", "t15.16", "t15.38"};
    for (size_t i = 0; i < cells.size(); ++i) {
        const float x = 850.0f + 180.0f * static_cast<float>(i % 2), y = 155.0f + 68.0f * static_cast<float>(i / 2);
        EXPECT_FLOAT_EQ(cells[i].pos.x, x);
        EXPECT_FLOAT_EQ(cells[i].pos.y, y);
        EXPECT_EQ(TextAt(x - 30, y - 12), labels[i]) << i;
    }
    EXPECT_EQ(TextAt(820, 164), "1,000");    // HP at level 0
    EXPECT_EQ(TextAt(1000, 164), "50");      // DP
    EXPECT_EQ(TextAt(1000, 232), "120");     // the locked kind-13 attack
    EXPECT_EQ(TextAt(1103, 238), "Lv6");     // its unlock level
    EXPECT_EQ(cells[3].desc.iCurFrame, 3);   // locked background
    EXPECT_EQ(cells[3].desc.iBlend, 2);      // dimmed
    EXPECT_EQ(TextAt(1000, 436), "300");     // the cost, kept as the sort value
    EXPECT_FLOAT_EQ(b.m_fSortValue, 300);
    EXPECT_EQ(TextAt(820, 504), "7");        // cool-down in whole seconds
    // Level 5 opens the attack; the cool-down upgrade shows 80 % of the seconds.
    Hero(117).fUnitLV = 5;
    HeroWord(117, 328) = 1;
    Draw(b);
    EXPECT_EQ(TextAt(1103, 238), "<none>");
    EXPECT_EQ(TextAt(820, 504), "5");
    // A base that cannot hold the cost: the short row, red, with its own label.
    const_cast<XStatePlayer*>(minishop::StatRow(0, 10))->fBuildMineral = 2000;
    Draw(b);
    EXPECT_EQ(TextAt(1000, 427 - 12), "t15.64");
    EXPECT_EQ(Cells()[9].desc.iCurFrame, 4);
    const std::vector<XText> cost = TextsAt(1000, 436);
    ASSERT_EQ(cost.size(), 1u);
    EXPECT_EQ(cost[0].colour.y, 0);
}

TEST_F(HeroPanelTest, UpgradedStatsFollowTheStatFormulas) {
    Own(112, 4);
    HeroWord(112, 40) = 2;  // HP upgrades
    HeroWord(112, 296) = 1; // DP upgrades
    HeroWord(112, 56) = 3;  // kind-11 attack upgrades
    Draw(Selected(112));
    // HP input 1000 + 1000 x 2 x 0.1 = 1200, at level 4: x 1.4 = 1680; DP 50 + 5 = 55 x 1.4 = 77;
    // AP 100 + 100 x 3 x 0.1 = 130 x 1.4 = 182.
    EXPECT_EQ(TextAt(820, 164), "1,680");
    EXPECT_EQ(TextAt(1000, 164), "77");
    EXPECT_EQ(TextAt(820, 232), "182");
}

TEST_F(HeroPanelTest, LevelUpOverlayRisesFadesAndEnds) {
    Own(112, 2); // HP 1200 against 1100 at level 1
    MiniShop& b = Selected(112);
    Stage().m_iStageLobbyTutorial = 1;
    Stage().m_iStageLobbyTutorialTick = 1;
    std::vector<float> ys;
    for (int frame = 1; frame <= 32; ++frame) {
        Draw(b);
        const XText* plus = FindText("+100");
        ys.push_back(plus ? plus->pos.y : -1);
    }
    EXPECT_FLOAT_EQ(ys[0], 140);  // 15 above the HP cell
    EXPECT_FLOAT_EQ(ys[13], 140); // still, up to the grown counter 15
    EXPECT_FLOAT_EQ(ys[14], 139); // then one a frame
    EXPECT_FLOAT_EQ(ys[28], 125);
    EXPECT_FLOAT_EQ(ys[29], -1); // gone once the counter had reached 30
    EXPECT_EQ(Stage().m_iStageLobbyTutorial, 0);
    EXPECT_EQ(Stage().m_iStageLobbyTutorialTick, 0);
}

TEST_F(HeroPanelTest, TutorialPointersByProgress) {
    Own(112);
    Params().m_iGameMode = 0;
    Scene().m_iLobbyTutorialStep = 6;
    Stage().m_bHintFlag = 1;
    Scene().m_iHeroWindowCount = 30;
    struct Case {
        int64_t progress;
        float x, y;
        int byte;
    };
    for (const Case c : {Case{2, 1080, 135, 296}, Case{5, 1080, 203, 312}, Case{6, 900, 271, 328}}) {
        SetProgress(c.progress);
        Draw(Selected(112));
        const std::vector<XDrawn> hands = OfBank(760);
        ASSERT_EQ(hands.size(), 1u) << c.progress;
        EXPECT_FLOAT_EQ(hands[0].pos.x, c.x);
        EXPECT_FLOAT_EQ(hands[0].pos.y, c.y);
        HeroWord(112, c.byte) = 1; // bought: the step moves on, no hand
        Draw(Selected(112));
        EXPECT_TRUE(OfBank(760).empty());
        EXPECT_EQ(Scene().m_iLobbyTutorialStep, 8);
        Scene().m_iLobbyTutorialStep = 6;
    }
}

TEST_F(HeroPanelTest, DeckJoinButtonByTheRowsOpenState) {
    Own(112);
    ExtWord(88) = 1;
    MiniShop& b = Selected(112);
    MiniShop& slot = Slot(Scene().m_vMiniShopDeck, 45, 112, 1);
    auto join = [&] {
        Draw(b);
        const std::vector<XText> at = TextsAt(345, 118);
        return at.empty() ? -1.0f : at.back().colour.x;
    };
    EXPECT_FLOAT_EQ(join(), 1);
    slot.m_bOpen = 0;
    EXPECT_FLOAT_EQ(join(), 0.6f);
    slot.m_bOpen = 1;
    MiniShop& row1 = Slot(Scene().m_vMiniShopNewDeck, 40000, 120, 1);
    Scene().m_iNewDeckChoice1 = 0; // the new deck in use hides the main deck
    EXPECT_FLOAT_EQ(join(), 0.6f);
    row1.m_iPlayerID = 112 - 63;
    EXPECT_FLOAT_EQ(join(), 1);
    b.m_pXButton[1].m_iPressed = 1;
    Draw(b);
    ASSERT_EQ(Of(32, 9).size(), 1u);
    EXPECT_FLOAT_EQ(Of(32, 9)[0].scale.z, 1.1f);
    EXPECT_FLOAT_EQ(TextsAt(345, 118).back().size, 33);
    ExtWord(88) = 0; // before the first battle: no button
    EXPECT_FLOAT_EQ(join(), -1);
}

// Stage 7's result screen points at hero 13 (card 120); followed, the hero's cost row carries the hint
// (sheet 18, motion 2, at the right of the row) until the cost page is opened.
TEST_F(HeroPanelTest, TheProgress7PointerHintsAtHero13sCostRow) {
    Params().m_iGameMode = 0;
    SetProgress(7);
    Stage().m_iGameResultFrame = 90;
    ASSERT_EQ(Stage().DrawGameStageTutorial(), 1);
    ASSERT_EQ(Scene().m_iTutorialStep, 1007);
    EXPECT_EQ(Stage().m_iNewHeroIndex, 12);
    // Followed: the tap on the pointer (QuestTest.AFollowedPointerOpensItsScreenOnTheCardAndHandsTheLobbyItsHand)
    // moves the step on by 1000.
    Scene().m_iTutorialStep += 1000;
    auto hints = [&] {
        int n = 0;
        for (const XDrawn& d : Of(18, 2)) n += d.pos.x == 1030 && d.pos.y == 310;
        return n;
    };
    Draw(Selected(120));
    EXPECT_EQ(hints(), 1);
    Draw(Selected(121));
    EXPECT_EQ(hints(), 0) << "another hero's row";
}

// The move step's deck-join flag is the panel's pick flag: an owned hero in a deck row (the main deck, the
// first or the second new deck) is drawn without the grey look and without the status caption; out of every
// row it is greyed under the caption.
TEST_F(HeroPanelTest, AnOwnedHeroInADeckIsDrawnWithoutTheGreyLookOrTheCaption) {
    Own(112);
    ExtWord(88) = 1; // past the first battle: the panel's move step runs
    MiniShop& b = Selected(112);
    auto frame = [&] {
        b.OnTransform();
        Draw(b);
    };
    struct Row {
        const char* name;
        std::vector<MiniShop*>* row;
        int slotId;
    };
    for (const Row& r :
         {Row{"main deck", &Scene().m_vMiniShopDeck, 45}, Row{"new deck 1", &Scene().m_vMiniShopNewDeck, 40000},
          Row{"new deck 2", &Scene().m_vMiniShopNewDeck02, 40008}}) {
        MiniShop& slot = Slot(*r.row, r.slotId, 112, 1);
        frame();
        EXPECT_EQ(Scene().m_bMiniShopHeroPick, 1) << r.name;
        EXPECT_EQ(FindText("t15.10"), nullptr) << r.name;
        ASSERT_EQ(Figures().size(), 1u);
        EXPECT_EQ(Figures()[0].desc.iBlendEx, 0) << r.name << ": in colour";
        slot.m_bOpen = 0;
        slot.m_iPlayerID = -1;
        frame();
        EXPECT_EQ(Scene().m_bMiniShopHeroPick, 0) << r.name;
        EXPECT_NE(FindText("t15.10"), nullptr) << "in no deck row";
        ASSERT_EQ(Figures().size(), 1u);
        EXPECT_EQ(Figures()[0].desc.iBlendEx, 2) << "the grey look";
    }
}

class DetailPanelTest : public PanelTest {
protected:
    DetailPanelTest() {
        Menu(359, PVRTVec3(500, 600, 0));
        Menu(360, PVRTVec3(700, 600, 0));
        Menu(363, PVRTVec3(800, 600, 0));
        Menu(370, PVRTVec3(900, 600, 0));
    }
    std::string TextAt(float x, float y) const {
        const std::vector<XText> at = TextsAt(x, y);
        return at.empty() ? "<none>" : at.back().text;
    }
    // The coin's frame beside a price at (x, y), -1 without one.
    int Coin(float x, float y) const {
        for (const XDrawn& d : Of(12, 16))
            if (d.pos.x == x - 25 && d.pos.y == y) return d.desc.iCurFrame;
        return -1;
    }
};

TEST_F(DetailPanelTest, HeroPricesClosedAndPerPage) {
    MiniShop& b = Selected(108);
    SetProgress(44); // below its unlock stage 45: no price, the stage line
    Draw(b);
    EXPECT_EQ(TextAt(500, 600), "t12.8 46");
    EXPECT_EQ(Coin(500, 600), -1);
    SetProgress(45); // not owned: the buy price
    Draw(b);
    EXPECT_EQ(TextAt(500, 600), "34");
    EXPECT_EQ(Coin(500, 600), 1);
    Own(108);
    Draw(b);
    EXPECT_EQ(TextAt(500, 600), "1,000");
    EXPECT_EQ(Coin(500, 600), 0);
    struct Case {
        int id, page;
        bool map;
        const char* text;
    };
    Own(172);
    const Case cases[] = {
        {108, 3, false, "10"}, // (2400 div 50) x 0.1 = 4.8, raised to 10
        {108, 3, true, "21"},  // the page-7 row on 1.1 x the exponent
        {172, 3, true, "10"},  // no stat row: the fallback
        {108, 18, false, "12"},
        {108, 1, false, ""}, // page 1 hands U to its own face; the text shows P,
    };
    for (const Case& c : cases) {
        MiniShop& h = Selected(c.id);
        Scene().m_bOpenPowerUp = c.page;
        Scene().m_mPowerUpPage.clear();
        if (c.map) Scene().m_mPowerUpPage[1] = 1;
        Draw(h);
        EXPECT_EQ(TextAt(700, 600), c.text) << c.id << " page " << c.page;
    }
    Scene().m_bOpenPowerUp = 0;
    Draw(Selected(172)); // no stat row, closed: the price base x (1 + 0.05 L)
    EXPECT_EQ(TextAt(500, 600), "140");
}

TEST_F(DetailPanelTest, MaximumLines) {
    Own(108, 9); // campaign progress 0: the cap is 10
    MiniShop& b = Selected(108);
    Draw(b);
    EXPECT_EQ(TextAt(500, 600), "t15.11: 10/50");
    Scene().m_bOpenPowerUp = 1;
    HeroWord(108, 40) = 30;
    Draw(b);
    EXPECT_EQ(TextAt(700, 600), "t15.11: t15.45");
    EXPECT_EQ(TextAt(300, 194), "Lv.31");
    HeroWord(108, 40) = 14;
    Draw(b);
    EXPECT_EQ(TextAt(300, 194), "Lv.15");
}

TEST_F(DetailPanelTest, ToolPanels) {
    struct Case {
        int id, tab;
        const char* gain;
    };
    for (const Case c : {Case{187, 0, "+2.0%"}, Case{197, 0, "+4.0%"}, Case{189, 2, "+20.0%"}, Case{190, 0, "+5.0%"}}) {
        Game().XUnitsB[c.id - 184].bOpen = 1;
        Scene().m_iMiniShopUnitTab = c.tab;
        Draw(Selected(c.id));
        EXPECT_EQ(TextAt(790, 310), c.gain) << c.id;
        EXPECT_EQ(TextAt(820, 115), "LV 1");
        EXPECT_EQ(TextAt(820, 165), "t49." + std::to_string(2 * c.id - 368));
    }
    // An owned tool's level-up price stands 10 left of button 363.
    Scene().m_iMiniShopUnitTab = 0;
    Draw(Selected(187));
    EXPECT_EQ(TextAt(790, 600), "1,600");
    EXPECT_EQ(Coin(790, 600), 0);
    // The mineral maximum, blinking after a selection.
    Game().XUnitsB[188 - 184].bOpen = 1;
    MiniShop& maxTool = Selected(188);
    Draw(maxTool);
    EXPECT_EQ(TextAt(730, 226), "MAX: 1,700");
    EXPECT_EQ(TextAt(790, 310), "+600");
    maxTool.m_iTick = 25;
    Draw(maxTool);
    EXPECT_EQ(TextAt(730, 226), "MAX: 1,700") << "no selection made yet";
    maxTool.OnPressFamily();
    Draw(maxTool);
    EXPECT_EQ(TextAt(730, 226), "MAX: ");
    // At its cap: the maximum state and no price.
    Game().XUnitsB[187 - 184].fUnitLV = 19;
    Draw(Selected(187));
    EXPECT_EQ(TextAt(800, 600), "t15.11: t15.45");
    EXPECT_EQ(TextAt(790, 600), "<none>");
    // A locked tool: plate, level, name and description, no rate.
    MiniShop& locked = Selected(200);
    locked.m_bUnlocked = 0;
    Game().XUnitsB[200 - 184].fUnitLV = 2;
    Draw(locked);
    EXPECT_EQ(TextAt(820, 115), "LV 3");
    EXPECT_EQ(TextAt(730, 460), "t49.33");
    EXPECT_EQ(FindText("Next Rate"), nullptr);
}

TEST_F(DetailPanelTest, FactoryItemPanels) {
    struct Case {
        int id;
        const char* price;
    };
    for (const Case c : {Case{283, "10"}, Case{275, "38"}, Case{259, "15"}}) {
        Draw(Selected(c.id));
        EXPECT_EQ(TextAt(880, 560), c.price) << c.id;
        EXPECT_EQ(TextAt(820, 165), "t16." + std::to_string(c.id - 259));
    }
    EXPECT_EQ(TextAt(820, 140), "BATTLE");
    EXPECT_EQ(TextAt(750, 240), "t15.71");
    // Item 268: the reward amount and a one-minute timer from its saved start.
    plat::clock::SetFixedTime(1800000000);
    XGameTableEntry& e = Game().XTableA[268 - 259];
    const int32_t start = 1800000000 - 30;
    std::memcpy(reinterpret_cast<char*>(&e) + 8, &start, 4);
    MiniShop& timer = Selected(268);
    timer.m_iBonusGoldADS = 1500;
    Draw(timer);
    EXPECT_EQ(TextAt(790, 495), "1,500");
    EXPECT_EQ(TextAt(740, 475), "TIME 00:30");
    Draw(Selected(267));
    EXPECT_EQ(FindText("TIME 00:30"), nullptr);
    // Locked: the yellow line, never a price.
    MiniShop& locked = Selected(290);
    locked.m_bUnlocked = 0;
    Draw(locked);
    EXPECT_EQ(TextAt(742, 445), "t15.7");
    EXPECT_EQ(TextAt(880, 560), "<none>");
    // 279 shows a level and four stat cells of box row 54.
    Draw(Selected(279));
    EXPECT_EQ(TextAt(820, 115), "LV 1");
    EXPECT_EQ(Of(32, 17).size(), 4u);
    EXPECT_EQ(TextAt(775, 314), "3,000");
    EXPECT_EQ(TextAt(775, 369), "120"); // attack 30 x 4
}

TEST_F(DetailPanelTest, DefenceItemPanels) {
    SetProgress(98);
    MiniShop& b = Selected(302);
    Draw(b);
    EXPECT_EQ(TextAt(964, 560), "t12.8 100");
    EXPECT_EQ(Of(32, 17).size(), 3u); // HP, DP, mineral cost: no attack cell
    EXPECT_EQ(TextAt(953 - 20, 368 - 12), "<none>");
    EXPECT_EQ(TextAt(803 - 20, 368 - 12), "t15.16");
    SetProgress(99);
    Draw(b);
    EXPECT_EQ(TextAt(964, 560), "35"); // from 1.17 x 30
    Draw(Selected(296));
    EXPECT_EQ(Of(32, 17).size(), 4u);
    EXPECT_EQ(TextAt(820, 115), "LV 1");
    EXPECT_EQ(TextAt(803 - 20, 368 + 9), "120"); // attack 30 x 4
    EXPECT_EQ(TextAt(820, 140), "DEFENSE");
    // Outside the six: the name twice and no price.
    Draw(Selected(310));
    EXPECT_EQ(TextAt(820, 140), "t21.14");
    EXPECT_EQ(TextAt(820, 165), "t21.14");
    EXPECT_EQ(TextAt(964, 560), "<none>");
}

TEST_F(DetailPanelTest, BasePanels) {
    CXFileIOBattleShip& ships = *IO().m_pXFileIOBattleShip->m_pClass;
    ships.m_XBattleShips[0].bOpen = 1;
    ships.m_XBattleShips[0].fUnitLV = 29;
    Draw(Selected(223));
    EXPECT_EQ(TextAt(900, 600), "t15.11: 30/30");
    EXPECT_EQ(Coin(900, 600), -1);
    EXPECT_EQ(Of(32, 17).size(), 3u); // one attack: three cells
    ships.m_XBattleShips[16].bOpen = 1;
    Draw(Selected(239));
    EXPECT_EQ(TextAt(510, 175), "0.0%");
    EXPECT_EQ(TextAt(427, 173), "1");
    EXPECT_EQ(TextAt(490, 111), "t6.16");
    // Not owned: a black model, no name, the buy price; six boxes on each attack of 225.
    Draw(Selected(225));
    std::vector<XDrawn> model;
    for (const XDrawn& d : Of(52))
        if (d.pos.x == 620 && d.pos.y == 440) model.push_back(d);
    ASSERT_EQ(model.size(), 1u);
    EXPECT_EQ(model[0].desc.iBlend, 2);
    EXPECT_FLOAT_EQ(model[0].desc.vColor.x, 0);
    EXPECT_EQ(TextAt(490, 111), "<none>");
    EXPECT_EQ(TextAt(900, 600), "46");
    EXPECT_EQ(Coin(900, 600), 1);
    ASSERT_EQ(Of(32, 17).size(), 4u);
    EXPECT_EQ(TextAt(895, 155 + 136 + 9), "360"); // 60 x 6
    EXPECT_EQ(TextAt(895, 155 + 204 + 9), "240"); // 40 x 6
    Draw(Selected(226));
    EXPECT_EQ(TextAt(895, 155 + 136 + 9), "60");
    EXPECT_EQ(TextAt(895, 155 + 204 + 9), "40");
}

TEST_F(DetailPanelTest, OnlyTheSelectedButtonDrawsAPanel) {
    MiniShop& other = Button(260, 12);
    Selected(261);
    Draw(other);
    EXPECT_EQ(FindText("Equipment Component."), nullptr);
}

} // namespace
