// The label stage through real GL: hero entries, deck and new-deck slots, the closing marks and hand-over,
// and the tool, base and item labels.
#include "PanelFixture.h"

#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/MiniShopPanel.h"

using namespace minishop_test;

namespace {

class LabelsTest : public PanelTest {
protected:
    LabelsTest() { Sheet(71, 80); } // the face sheet: one motion per hero
    std::vector<MiniShop*>& Deck() { return Scene().m_vMiniShopDeck; }
    std::vector<MiniShop*>& NewDeck1() { return Scene().m_vMiniShopNewDeck; }
    // Check marks (sheet 32, motion 21) and glows or veils (sheet 13, motion 21) of the last step.
    std::vector<XDrawn> Checks() const { return Of(32, 21); }
    std::vector<XDrawn> Veils() const { return Of(13, 21); }
};

TEST_F(LabelsTest, PortraitOffsetsInTheListAndInADeckSlot) {
    // A body sheet's figure stands on its feet: each hero's offset lifts it into the tile.
    Scene().ReleaseSpriteGameBattle(71);
    for (int slot : {72, 73, 74}) Sheet(slot, 80);
    struct Case {
        int id, bodySlot;
        float dx, dyList, dyDeck;
    };
    for (const Case c : {Case{108, 72, 0, 75, 85}, Case{118, 73, -5, 95, 105}, Case{167, 72, 0, 80, 90},
                         Case{168, 74, 0, 70, 80}}) {
        Own(c.id);
        Draw(Button(c.id, 33, PVRTVec3(200, 200, 0)));
        std::vector<XDrawn> icons = Of(c.bodySlot);
        ASSERT_EQ(icons.size(), 1u) << c.id;
        EXPECT_FLOAT_EQ(icons[0].pos.x, 200 + c.dx) << c.id;
        EXPECT_FLOAT_EQ(icons[0].pos.y, 200 + c.dyList) << c.id;
        EXPECT_EQ(icons[0].desc.iCurMotion, c.id - 107) << "motion = hero id";
        EXPECT_FLOAT_EQ(icons[0].scale.x, 0.6f);
        Draw(Slot(Deck(), 45, c.id, 1, PVRTVec3(300, 560, 0)));
        icons = Of(c.bodySlot);
        ASSERT_EQ(icons.size(), 1u) << c.id;
        EXPECT_FLOAT_EQ(icons[0].pos.x, 300 + c.dx) << c.id;
        EXPECT_FLOAT_EQ(icons[0].pos.y, 560 + c.dyDeck) << c.id;
        EXPECT_FLOAT_EQ(icons[0].scale.x, 0.8f);
    }
    // The face sheet replaces the figure and sits on the tile's and the slot's centre.
    Sheet(71, 80);
    Draw(Button(118, 33, PVRTVec3(200, 200, 0)));
    std::vector<XDrawn> faces = Of(71);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_FLOAT_EQ(faces[0].pos.x, 200);
    EXPECT_FLOAT_EQ(faces[0].pos.y, 200);
    EXPECT_EQ(faces[0].desc.iCurMotion, 10);
    EXPECT_TRUE(Of(73).empty());
    Draw(Slot(Deck(), 45, 118, 1, PVRTVec3(300, 560, 0)));
    faces = Of(71);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_FLOAT_EQ(faces[0].pos.x, 300);
    EXPECT_FLOAT_EQ(faces[0].pos.y, 560);
}

TEST_F(LabelsTest, TileBoxCutsToTheListAndKeepsASliver) {
    const PVRTVec4 list(0, 98, 450, 392);
    struct Case {
        PVRTVec3 p;
        PVRTVec4 box;
    };
    const Case cases[] = {
        {PVRTVec3(200, 200, 0), PVRTVec4(165, 166, 70, 68)}, // inside
        {PVRTVec3(200, 98, 0), PVRTVec4(165, 98, 70, 34)},   // half above the top
        {PVRTVec3(200, 0, 0), PVRTVec4(165, 98, 70, 0.1f)},  // fully above: a sliver
        {PVRTVec3(440, 200, 0), PVRTVec4(405, 166, 45, 68)}, // past the right edge
    };
    for (const Case& c : cases) {
        const PVRTVec4 b = minishop::TileBox(c.p, 70, 68, list);
        EXPECT_FLOAT_EQ(b.x, c.box.x);
        EXPECT_FLOAT_EQ(b.y, c.box.y);
        EXPECT_FLOAT_EQ(b.z, c.box.z);
        EXPECT_FLOAT_EQ(b.w, c.box.w) << c.p.y;
    }
}

TEST_F(LabelsTest, PlacedHeroesByDeckRowNewDecksInUseAndThePauseMenu) {
    Own(110);
    MiniShop& entry = Button(110, 33, PVRTVec3(200, 200, 0));
    Slot(Deck(), 46, 110, 1);
    // In the main deck: the check mark of row 0 and neither glow nor veil.
    Draw(entry);
    ASSERT_EQ(Checks().size(), 1u);
    EXPECT_EQ(Checks()[0].desc.iCurFrame, 0);
    EXPECT_FLOAT_EQ(Checks()[0].pos.x, 225);
    EXPECT_TRUE(Veils().empty());
    // A new deck in use hides the main deck: glow (blend 13, owned) and veil (blend 8).
    MiniShop& other = Slot(NewDeck1(), 40000, 120, 1);
    Scene().m_iNewDeckChoice1 = 0;
    Draw(entry);
    EXPECT_TRUE(Checks().empty());
    ASSERT_EQ(Veils().size(), 2u);
    EXPECT_EQ(Veils()[0].desc.iBlend, 13);
    EXPECT_EQ(Veils()[1].desc.iBlend, 8);
    // Held by the new deck itself: row 1.
    other.m_iPlayerID = 110 - 63;
    Draw(entry);
    ASSERT_EQ(Checks().size(), 1u);
    EXPECT_EQ(Checks()[0].desc.iCurFrame, 1);
    // The pause menu on another tab than the battle deck's counts only front new-deck entries.
    Scene().m_iNewDeckChoice1 = -1;
    other.m_iPlayerID = 120 - 63;
    Scene().m_bUIPause = 1;
    scene_records::SetOptionsExtWord(scene_records::OFS_DECK_PAGE, 2);
    Draw(entry);
    EXPECT_TRUE(Checks().empty());
    other.m_iPlayerID = 110 - 63;
    Draw(entry);
    EXPECT_EQ(Checks().size(), 1u);
    other.m_iNewDeck = 1;
    Draw(entry);
    EXPECT_TRUE(Checks().empty());
    // Not owned: never placed.
    Scene().m_bUIPause = 0;
    Hero(110).bOpen = 0;
    Draw(entry);
    EXPECT_TRUE(Checks().empty());
}

TEST_F(LabelsTest, HeroTintsBySelectionVersionAndUnlockStage) {
    MiniShop& locked = Button(108, 33, PVRTVec3(200, 200, 0)); // unlock stage 45
    SetProgress(44);
    Draw(locked);
    ASSERT_EQ(Of(71).size(), 1u);
    EXPECT_EQ(Of(71)[0].desc.iBlend, 2);
    EXPECT_FLOAT_EQ(Of(71)[0].desc.vColor.x, 0); // a black silhouette
    SetProgress(45);
    Draw(locked);
    EXPECT_FLOAT_EQ(Of(71)[0].desc.vColor.x, 0.7f);
    Own(108);
    Draw(locked);
    EXPECT_FLOAT_EQ(Of(71)[0].desc.vColor.x, 0.9f);
    Scene().m_iSelectedID = 108; // the selected entry is not tinted and animates
    Draw(locked);
    EXPECT_EQ(Of(71)[0].desc.iBlend, 0);
}

TEST_F(LabelsTest, DeckCostShrinksAtTenCharactersAndBlinks) {
    Own(108);
    MiniShop& slot = Slot(Deck(), 45, 108, 1);
    auto* row = const_cast<XStatePlayer*>(minishop::StatRow(0, 1));
    struct Case {
        float price;
        const char* text;
        float size;
    };
    for (const Case c : {Case{300, "300", 45}, Case{1e8f, "100000000", 45}, Case{1e9f, "1000000000", 40.5f}}) {
        row->fBuildMineral = c.price;
        Draw(slot);
        const XText* cost = FindText(c.text);
        ASSERT_NE(cost, nullptr) << c.text;
        EXPECT_FLOAT_EQ(cost->size, c.size);
        EXPECT_FLOAT_EQ(cost->pos.y, 560 + 27);
    }
    row->fBuildMineral = 300;
    for (const auto& [blink, shown] : {std::pair{5, false}, std::pair{6, false}, std::pair{7, true}, std::pair{0, true}}) {
        Scene().m_iBattleSlotBlink = blink;
        Draw(slot);
        EXPECT_EQ(FindText("300") != nullptr, shown) << blink;
    }
}

TEST_F(LabelsTest, NewDeckPreviewsShowNewOverALightLock) {
    MiniShop& second = Slot(Scene().m_vMiniShopNewDeck02, 40008, -1, 0);
    MiniShop& first = Slot(NewDeck1(), 40000, -1, 0);
    // Second row: previewed while the scene asks and the row is not bought.
    Scene().m_bNewDeckSecondRow = 1;
    Draw(second);
    ASSERT_NE(FindText("NEW"), nullptr);
    ASSERT_EQ(Of(32, 6).size(), 1u);
    EXPECT_EQ(Of(32, 6)[0].desc.iBlend, 9);
    ExtWord(848) = 1;
    Draw(second);
    EXPECT_EQ(FindText("NEW"), nullptr);
    EXPECT_TRUE(Of(32, 6).empty()); // an empty slot draws nothing
    // First row: previewed while the new-deck state is 2 and not seen, in front.
    ExtWord(920) = 2;
    Draw(first);
    ASSERT_NE(FindText("NEW"), nullptr);
    EXPECT_EQ(Of(71).size(), 1u);
    EXPECT_EQ(Of(71)[0].desc.iCurMotion, 0); // hero 108
    ExtWord(928) = 1;
    Draw(first);
    EXPECT_EQ(FindText("NEW"), nullptr);
    // A closed slot that is not previewed: the lock twice.
    first.m_iPlayerID = 50;
    Draw(first);
    ASSERT_EQ(Of(32, 6).size(), 2u);
    EXPECT_EQ(Of(32, 6)[0].desc.iBlend, 13);
}

TEST_F(LabelsTest, AlertCounterRunsToFortyNineThenStops) {
    MiniShop& slot = Slot(Deck(), 47, -1, 0);
    slot.m_iAlertEmpty = 1;
    std::vector<int> seen;
    int blinks = 0;
    for (int i = 1; i <= 55; ++i) {
        slot.m_iTick = i;
        Draw(slot);
        seen.push_back(slot.m_iAlertEmpty);
        for (const XDrawn& d : OfBank(749))
            if (d.pos.y == 560 - 7) ++blinks;
    }
    EXPECT_EQ(seen[0], 2);
    EXPECT_EQ(seen[47], 49);
    EXPECT_EQ(seen[48], 0);
    EXPECT_EQ(seen[54], 0);
    EXPECT_EQ(blinks, 24); // ticks 1..49 with tick mod 10 of 0..4
}

TEST_F(LabelsTest, PilotViewShowsTheMechanicWithTheHeroInItsCockpit) {
    Sheet(60, 3);
    Own(109);
    MiniShop& slot = Slot(Deck(), 45, 109, 1);
    struct Case {
        int mechanic;
        float dx, dy, scale;
        int modules;
    };
    for (const Case c : {Case{140001, -12, 16, 0.36f, 1}, Case{140000, -10, 24, 0.33f, 9}}) {
        int32_t id = c.mechanic;
        std::memcpy(reinterpret_cast<char*>(IO().m_pXFileIOGameEquip->m_pClass->m_XEquipB[0][1].iValues) + 16, &id, 4);
        Draw(slot);
        ASSERT_EQ(Of(60).size(), 1u);
        const XDrawn d = Of(60)[0];
        EXPECT_EQ(d.desc.iCurMotion, c.mechanic - 140000);
        EXPECT_FLOAT_EQ(d.pos.x, 300 + c.dx);
        EXPECT_FLOAT_EQ(d.pos.y, 560 + c.dy);
        EXPECT_FLOAT_EQ(d.scale.x, c.scale);
        EXPECT_EQ(d.desc.iPartsModuleCount, c.modules);
        EXPECT_TRUE(Of(71).empty()); // the mechanic replaces the hero
        EXPECT_NE(FindText("300"), nullptr); // the cost follows
    }
}

TEST_F(LabelsTest, SelectedHerosSlotIsHandedToTheScene) {
    for (int i = 0; i < 8; ++i) {
        const int hero = i == 1 ? 109 : i == 3 ? -1 : 120 + i;
        Own(hero > 0 ? hero : 120);
        Slot(Deck(), 45 + i, hero, 1, PVRTVec3(100.0f + 100 * i, 560, 0));
    }
    auto frame = [&] {
        for (MiniShop* b : Deck()) Draw(*b);
    };
    Scene().m_iSelectedID = 109;
    frame();
    EXPECT_EQ(Scene().m_pMiniShopSelectDeck, Deck()[1]);
    frame();
    EXPECT_EQ(Scene().m_pMiniShopSelectDeck, Deck()[1]);
    Deck()[1]->m_bOpen = 0;
    frame();
    EXPECT_EQ(Scene().m_pMiniShopSelectDeck, nullptr);
}

TEST_F(LabelsTest, InactiveButtonShowsItsFaceOnly) {
    Own(112);
    MiniShop& b = Selected(112);
    b.m_iSpriteSlot = 33;
    b.m_bActive = 0;
    Draw(b);
    EXPECT_EQ(Of(33).size(), 1u);
    EXPECT_EQ(sprites.size(), 1u);
    EXPECT_TRUE(texts.empty());
    b.m_bActive = 1;
    Draw(b);
    EXPECT_GT(sprites.size(), 3u); // labels, panel and the selection ring
    EXPECT_EQ(OfBank(749).size(), 1u);
}

TEST_F(LabelsTest, BaseVeilsAndTheInUseMark) {
    Scene().m_iMiniShopScreen = 5;
    CXFileIOBattleShip& ships = *IO().m_pXFileIOBattleShip->m_pClass;
    for (int k : {0, 1, 2}) ships.m_XBattleShips[k].bOpen = 1;
    ships.iBattleShip = 0;
    Scene().m_XSelection[5].iSelectedID = 224;
    struct Case {
        int id;
        std::vector<int> veils;
        bool mark;
    };
    const Case cases[] = {{223, {}, true}, {224, {}, false}, {225, {17}, false}, {226, {17, 17, 0}, false}};
    for (const Case& c : cases) {
        Draw(Button(c.id, 33, PVRTVec3(200, 200, 0)));
        std::vector<int> blends;
        for (const XDrawn& d : Veils()) blends.push_back(d.desc.iBlend);
        EXPECT_EQ(blends, c.veils) << c.id;
        EXPECT_EQ(Checks().size(), c.mark ? 1u : 0u) << c.id;
    }
    // The model: sheet 52 in its motion, scale from its stat row times 0.3 (x 0.8 for 223), offset (-20, 50).
    Draw(Button(223, 33, PVRTVec3(200, 200, 0)));
    ASSERT_EQ(Of(52).size(), 1u);
    EXPECT_EQ(Of(52)[0].desc.iCurMotion, 1);
    EXPECT_FLOAT_EQ(Of(52)[0].scale.x, 0.3f * 0.8f);
    EXPECT_FLOAT_EQ(Of(52)[0].pos.y, 250);
    Draw(Button(236, 33, PVRTVec3(200, 200, 0))); // no model sheet: bank sprite 760 in frame 2
    ASSERT_EQ(OfBank(760).size(), 1u);
    EXPECT_EQ(OfBank(760)[0].desc.iCurFrame, 2);
}

TEST_F(LabelsTest, UnitTabButtonIconByTab) {
    struct Case {
        int tab, frame, sprite;
        float scale, dy;
    };
    for (const Case c : {Case{0, 2, 531, 0.2f, 20}, Case{1, 3, 539, 0.2f, 25}, Case{3, 4, 534, 0.1904f, 25}}) {
        Scene().m_iMiniShopUnitTab = c.tab;
        Draw(Button(184, 33, PVRTVec3(300, 300, 0)));
        ASSERT_EQ(OfBank(760).size(), 1u);
        EXPECT_EQ(OfBank(760)[0].desc.iCurFrame, c.frame);
        ASSERT_EQ(OfBank(c.sprite).size(), 1u) << c.tab;
        EXPECT_FLOAT_EQ(OfBank(c.sprite)[0].scale.x, c.scale);
        EXPECT_FLOAT_EQ(OfBank(c.sprite)[0].pos.y, 300 + c.dy);
    }
}

TEST_F(LabelsTest, ItemCountsStopAtNineHundredNinetyNine) {
    struct Case {
        int id, page;
        int64_t count;
        const char* text;
    };
    for (const Case c : {Case{260, 1, 0, "0"}, Case{260, 1, 5, "5"}, Case{300, 2, 1500, "999"}}) {
        Scene().m_iMiniShopScreen = c.page;
        MiniShop& b = Button(c.id, 33, PVRTVec3(300, 300, 0));
        (c.id < 296 ? b.m_iItemCount : b.m_iDefenseCount) = c.count;
        Draw(b);
        const XText* t = FindText(c.text);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_FLOAT_EQ(t->pos.x, 340);
        EXPECT_FLOAT_EQ(t->size, 70);
        EXPECT_EQ(Of(c.id < 296 ? 27 : 28).size(), 1u);
    }
}

} // namespace
