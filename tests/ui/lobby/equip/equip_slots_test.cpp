// The equipment of the unit cards: the wearer marker's jump to the wearer with its record check and repair,
// the suit slot row and the hero card's mechanic slot.
#include "EquipFixture.h"

#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/buttons/MiniShopMove.h"
#include "ui/lobby/equip/EquipWindow.h"

#include <array>

using equip_test::EquipTest;
using equip_test::kMechanic;
using equip_test::kSuit;

namespace {

class EquipSlotsTest : public EquipTest {
protected:
    // The marker's step as the window runs it: the scene's selection names the item.
    void Jump(CXGameUIScene& s, int item) {
        s.m_iSelectedID = item;
        CXGameUIBattleMiniShop marker;
        marker.MovePowerUpEquipPlayer();
    }
};

} // namespace

TEST_F(EquipSlotsTest, TheMarkerChecksTheWearersRecordAndSlots) {
    struct Case {
        const char* name;
        int item, wearer, family, index;
        bool owned;
        std::array<int32_t, 5> slots;  // before
        std::array<int32_t, 5> after;  // the wearer's slots after the check
        bool keepsWearer;
        const char* alert; // "" for none
    };
    const Case cases[] = {
        {"owned, in its slot", kSuit + 2, 110, 0, 2, true, {0, kSuit + 2, 0, 0, 0}, {0, kSuit + 2, 0, 0, 0}, true, ""},
        {"owned, other suits", kSuit, 113, 0, 5, true, {kSuit + 1, kSuit + 3, 0, 0, 0}, {kSuit + 1, kSuit + 3, 0, 0, 0}, false, ""},
        // Only the hero's first c slots count: a third slot is past the two of hero 5.
        {"owned, past its slots", kSuit, 113, 0, 5, true, {0, 0, kSuit, 0, 0}, {0, 0, kSuit, 0, 0}, false, ""},
        {"mechanic, hero not owned", kMechanic + 1, 110, 0, 2, false, {kSuit, 0, 0, 0, kMechanic + 1}, {kSuit, 0, 0, 0, 0}, false,
         "Alert: 1. Error Check, ID_SHOP_EQUIP_01."},
        {"mechanic, owned", kMechanic, 108, 0, 0, true, {0, 0, 0, 0, kMechanic}, {0, 0, 0, 0, kMechanic}, true, ""},
        {"hero not owned", kSuit, 112, 0, 4, false, {kSuit, kSuit + 1, 0, 0, 0}, {0, 0, 0, 0, 0}, false,
         "Alert: 1. Error Check, ID_SHOP_EQUIP_01."},
        {"droid not owned", kSuit + 4, 394, 1, 1, false, {kSuit + 4, kSuit + 5, 0, 0, 0}, {0, 0, 0, 0, 0}, false,
         "Alert: 2. Error Check, ID_SHOP_EQUIP_01."},
        {"bug not owned", kSuit + 4, 406, 2, 0, false, {kSuit + 4, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, false,
         "Alert: 3. Error Check, ID_SHOP_EQUIP_01."},
        {"devil not owned", kSuit + 6, 420, 3, 1, false, {0, kSuit + 6, 0, 0, 0}, {0, 0, 0, 0, 0}, false,
         "Alert: 4. Error Check, ID_SHOP_EQUIP_01."},
        {"devil owned", kSuit + 6, 420, 3, 1, true, {0, kSuit + 6, 0, 0, 0}, {0, kSuit + 6, 0, 0, 0}, true, ""},
        // Heroes 52..63 have no suit slot, nor do the heroes past the tables (ids 172..182).
        {"hero without slots", kSuit, 160, 0, 52, true, {kSuit, 0, 0, 0, 0}, {kSuit, 0, 0, 0, 0}, false, ""},
        {"hero past the tables", kSuit, 175, 0, 67, true, {kSuit, 0, 0, 0, 0}, {kSuit, 0, 0, 0, 0}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CXGameUIScene& s = NewLobby();
        plat::MessageBox::Reset();
        SaveEquip(); // the disk holds no wearer: only a save of the check can put one there
        Unit(c.family, c.index).bOpen = c.owned ? 1 : 0;
        std::copy(c.slots.begin(), c.slots.end(), Slots(c.family, c.index));
        Wear(c.item, c.wearer, c.item >= kMechanic ? 4 : 0);
        int64_t& witness = Equip().m_XEquipB[7][0].iValues[0]; // a word only a save takes to the disk
        witness = 77;
        s.m_iMiniShopUnitTab = 3 - c.family; // any other tab
        Jump(s, c.item);
        EXPECT_EQ(s.m_iMiniShopUnitTab, c.family);
        EXPECT_EQ(equip_window::ShownUnit(s, c.family), c.wearer);
        EXPECT_EQ(Params().m_iMainMenuUnitTabPending, c.family);
        EXPECT_EQ(Wearer(Item(c.item)), c.keepsWearer ? c.wearer : 0);
        EXPECT_EQ(WearerSlot(Item(c.item)), c.keepsWearer ? (c.item >= kMechanic ? 4 : 0) : 0);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(Slots(c.family, c.index)[k], c.after[k]) << k;
        const std::vector<std::string> alerts = Shown();
        if (*c.alert)
            EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
        else
            EXPECT_TRUE(alerts.empty());
        // A record that agreed is not written; a repaired one is, slots and all.
        ReloadFromDisk();
        EXPECT_EQ(Equip().m_XEquipB[7][0].iValues[0], c.keepsWearer ? 0 : 77);
        EXPECT_EQ(Wearer(Item(c.item)), 0);
        if (!c.keepsWearer) {
            for (int k = 0; k < 5; ++k) EXPECT_EQ(Slots(c.family, c.index)[k], c.after[k]) << k;
        }
        Equip().m_XEquipB[7][0].iValues[0] = 0;
        SaveEquip();
    }
}

TEST_F(EquipSlotsTest, TheMarkerIgnoresItemsThatAreNotOwnedOrNotWornAndMechanicsOffHeroes) {
    struct Case {
        int item, wearer;
        bool owned;
    };
    const Case cases[] = {{kSuit, 110, false}, {kSuit, 0, true}, {kSuit, 405, true}, {kMechanic, 394, true}, {kSuit + 30, 110, true}};
    for (const Case& c : cases) {
        CXGameUIScene& s = NewLobby();
        s.m_iMiniShopUnitTab = 2;
        if (c.item <= kSuit + 26 || c.item >= kMechanic) {
            Wear(c.item, c.wearer, 0);
            Item(c.item).iKey = c.owned ? 1 : 0;
        }
        Jump(s, c.item);
        EXPECT_EQ(s.m_iMiniShopUnitTab, 2) << c.item << " " << c.wearer;
        EXPECT_TRUE(Shown().empty());
    }
}

TEST_F(EquipSlotsTest, TheMarkerScrollsTheHeroAndDevilListsToTheWearerAndMarksTheNewDeck) {
    CXGameUIScene& s = NewLobby();
    Unit(0, 2).bOpen = 1; // hero 3: a hero the stage offers, so it has a card
    Slots(0, 2)[0] = kSuit;
    Wear(kSuit, 110, 0);
    s.m_iMiniShopScrollRequest = s.m_iMiniShopScrollTarget = 0;
    ASSERT_FALSE(s.m_vMiniShopNewDeck.empty());
    s.m_vMiniShopNewDeck.front()->m_iNewDeck = 0; // new deck 1 in front
    s.m_iMiniShopUnitTab = 1;
    Jump(s, kSuit);
    int number = -1;
    for (CXGameUIBattleMiniShop* b : s.m_vMiniShopUnits[0])
        if (b->m_iID == 110) number = b->m_iNumber;
    ASSERT_GE(number, 0);
    EXPECT_EQ(s.m_iMiniShopScrollRequest, 1);
    EXPECT_EQ(s.m_iMiniShopScrollTarget, number);
    EXPECT_EQ(s.m_iMainMenuDeckRowHighlight[0], -1); // heroes are the saved tab
    EXPECT_EQ(s.m_iMiniShopSelectHero, 110);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_XLobbySelection[0].iSelectedID, 110);

    Unit(3, 1).bOpen = 1;
    Slots(3, 1)[1] = kSuit + 1;
    Wear(kSuit + 1, 420, 1);
    Jump(s, kSuit + 1);
    EXPECT_EQ(s.m_iMainMenuDeckRowHighlight[0], 3);
    EXPECT_EQ(s.m_iMiniShopFamilySelect[2], 420);
    EXPECT_EQ(s.m_XSelection[3].iSelectedCopy, 420);
}

TEST_F(EquipSlotsTest, TheSlotRowLocksTheLastSlotUntilItsLevelAndDrawsWornSuits) {
    CXGameUIScene& s = NewLobby();
    Unit(0, 0).bOpen = 1;
    CXGameUIBattleMiniShop card;
    for (int64_t level = 0; level <= 5; ++level) {
        Unit(0, 0).fUnitLV = level;
        m_texts.clear();
        card.DrawEquipSuitSlots(PVRTVec3(100, 200, 72), 0, 0);
        EXPECT_EQ(Drawn("Lv5"), level < 4) << level;
    }
    // The all-slots option opens the last slot at once.
    Unit(0, 0).fUnitLV = 0;
    Ext().Word(minishop_move::OFS_ALL_SLOTS) = 1;
    m_texts.clear();
    card.DrawEquipSuitSlots(PVRTVec3(100, 200, 72), 0, 0);
    EXPECT_FALSE(Drawn("Lv5"));
    Ext().Word(minishop_move::OFS_ALL_SLOTS) = 0;

    // Frames: 0 worn by an owned unit, 1 empty, 2 locked; the worn suit's picture is clamped to the 20 drawn.
    Slots(0, 0)[0] = kSuit + 25;
    VXSPRITE* slotSheet = s.LoadSpriteGameBattle(32);
    VXSPRITE* ringSheet = s.LoadSpriteGameBattle(13);
    VXSPRITE* suits = CXRender2D::m_pSpriteBank ? CXRender2D::m_pSpriteBank->GetAppendSDF(762) : nullptr;
    auto drawn = DrawnSprites([&] { card.DrawEquipSuitSlots(PVRTVec3(100, 200, 72), 0, 0); });
    EXPECT_EQ(Count(drawn, slotSheet, 2, 0), 1);
    EXPECT_EQ(Count(drawn, slotSheet, 2, 2), 1);
    if (suits) {
        EXPECT_EQ(Count(drawn, suits, 19, 0), 1);
    }
    EXPECT_EQ(Count(drawn, ringSheet, 19, 0), 0);
    // The selected suit gets its ring while no equip animation runs.
    s.m_iSelectedID = s.m_iSelectSuitsID = kSuit + 25;
    drawn = DrawnSprites([&] { card.DrawEquipSuitSlots(PVRTVec3(100, 200, 72), 0, 0); });
    EXPECT_EQ(Count(drawn, ringSheet, 19, 0), 1);
    // A refused equip blinks every usable slot on the suits list, not the ring.
    s.m_bSuitsSlotFull = 5;
    s.m_iMiniShopScreen = 3;
    card.m_iTick = 3;
    drawn = DrawnSprites([&] { card.DrawEquipSuitSlots(PVRTVec3(100, 200, 72), 0, 0); });
    EXPECT_EQ(Count(drawn, ringSheet, 19, 0), 1); // slot 0 only: slot 1 is locked
    card.m_iTick = 10;
    drawn = DrawnSprites([&] { card.DrawEquipSuitSlots(PVRTVec3(100, 200, 72), 0, 0); });
    EXPECT_EQ(Count(drawn, ringSheet, 19, 0), 0);
    // A not-owned unit's worn slot takes frame 1; a hero without slots draws none.
    Unit(0, 0).bOpen = 0;
    drawn = DrawnSprites([&] { card.DrawEquipSuitSlots(PVRTVec3(100, 200, 72), 0, 0); });
    EXPECT_EQ(Count(drawn, slotSheet, 2, 0), 0);
    EXPECT_EQ(Count(drawn, slotSheet, 2, 1), 1);
    drawn = DrawnSprites([&] { card.DrawEquipSuitSlots(PVRTVec3(100, 200, 72), 0, 55); });
    EXPECT_TRUE(drawn.empty());
}

TEST_F(EquipSlotsTest, TheCardsDrawNoSlotWhileTheMenusAreLocked) {
    CXGameUIScene& s = NewLobby();
    s.LoadSpriteGameBattle(32);
    Unit(0, 0).bOpen = 1;
    CXGameUIBattleMiniShop card;
    float a = 0, b = 0, c = 0, d = 0;
    const auto drawn = DrawnSprites([&] {
        card.DrawPowerUpEquip(PVRTVec3(100, 200, 72), 0, 0, a, b, c, d);
        card.DrawEquipMechanic(PVRTVec3(100, 300, 72), 0, 0);
    });
    EXPECT_TRUE(drawn.empty());
}

TEST_F(EquipSlotsTest, TheMechanicSlotIsAHerosOnly) {
    CXGameUIScene& s = NewLobby();
    VXSPRITE* slotSheet = s.LoadSpriteGameBattle(32);
    VXSPRITE* mechanics = s.SetSpriteUI(60, "ui_mechanic01");
    CXGameUIBattleMiniShop card;
    Unit(0, 0).bOpen = 1;
    Unit(0, 0).fUnitLV = 0;
    m_texts.clear();
    card.DrawEquipMechanicSlot(PVRTVec3(100, 300, 72), 0, 0);
    EXPECT_TRUE(Drawn("Lv44"));
    Unit(0, 0).fUnitLV = 43;
    Slots(0, 0)[4] = kMechanic + 1;
    const auto drawn = DrawnSprites([&] { card.DrawEquipMechanicSlot(PVRTVec3(100, 300, 72), 0, 0); });
    EXPECT_EQ(Count(drawn, slotSheet, 2, 0), 1);
    EXPECT_EQ(Count(drawn, mechanics, 1, 0), 1);
    EXPECT_TRUE(DrawnSprites([&] { card.DrawEquipMechanicSlot(PVRTVec3(100, 300, 72), 1, 0); }).empty());
}

TEST_F(EquipSlotsTest, ARefusedMechanicRunsTheCounterAndTheHerosSlotDrawsNoBlink) {
    CXGameUIScene& s = NewLobby();
    VXSPRITE* ringSheet = s.LoadSpriteGameBattle(13);
    s.LoadSpriteGameBattle(32);
    // Hero 108 is owned but 34 levels short of its mechanic slot: the equip button refuses and says why.
    Mechanic(kMechanic).iKey = 1;
    Unit(0, 0).bOpen = 1;
    Unit(0, 0).fUnitLV = 10;
    s.m_iMiniShopUnitTab = 0;
    s.m_iMiniShopSelectHero = 108;
    s.m_iSelectedID = kMechanic;
    CXGameUIBattleMiniShop* equip = nullptr;
    for (CXGameUIBattleMiniShop* b : s.m_vMiniShopMenu)
        if (b && b->m_iID == 376) equip = b;
    ASSERT_NE(equip, nullptr);
    equip->OnPressBar(1);
    ASSERT_EQ(s.m_bMechanicSlotFull, 1);
    EXPECT_EQ(Slots(0, 0)[4], 0);

    CXGameUIBattleMiniShop card;
    auto rings = [&] {
        return Count(DrawnSprites([&] { card.DrawEquipMechanicSlot(PVRTVec3(100, 300, 72), 0, 0); }), ringSheet, 19, 0);
    };
    // Even with the slot open (level 43) and the mechanic list up, the slot draws no ring while the counter runs.
    Unit(0, 0).fUnitLV = 43;
    for (int screen : {7, 3})
        for (int tick : {3, 10}) {
            card.m_iTick = tick;
            s.m_iMiniShopScreen = screen;
            EXPECT_EQ(rings(), 0) << tick << " " << screen;
        }
    // The scene's check runs the counter out after 40 frames.
    s.m_iMiniShopScreen = 7;
    card.m_iTick = 3;
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(s.m_bMechanicSlotFull, 0);
    EXPECT_EQ(rings(), 0);
}
