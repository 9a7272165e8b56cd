// The battle's buttons from the stage table and the decks: producers' stat rows, words and cuts, event
// buttons, enemy skill switches, multi-base sides; the deck rebuild; the deck rows and attack ranks.
#include "ButtonsFixture.h"

#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameEquip.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include <cstdlib>
#include <cstring>

using scene_test::ButtonsTest;

namespace {

using Button = CXGameUIBattleCreateButton;

class CreateButtonsTest : public ButtonsTest {
protected:
    std::vector<Button*> Producers() { return OfType(Scene().m_vBattleCreateEnemy, Button::ID_TYPE_STAGE, 1); }
    std::vector<Button*> Events(const std::vector<Button*>& list) {
        return Find(list, [](const Button& b) { return b.m_iType == Button::ID_TYPE_GAMEPLAY; });
    }
};

TEST_F(CreateButtonsTest, ProducerStatRowFollowsTheIdAndThePreviousProducer) {
    struct Case {
        int mode;
        std::vector<int> ids;
        float lastPrice; // the last producer's price tells the row it read
    };
    const Case cases[] = {
        {0, {105}, 10500},      // hero row 105
        {0, {106}, 1001},       // enemy row 1
        {0, {723}, 1618},       // enemy row 618
        {0, {1, 800}, 1800},    // after a hero: offset 1, enemy row 800
        {0, {106, 800}, 1695},  // after an enemy: offset 106, row 695
        {0, {800}, 1695},       // before any producer: offset 106
        {1, {50}, 1001},        // other modes: always the enemy table from 106
    };
    for (const Case& c : cases) {
        RebuildScene();
        Params().m_iGameMode = c.mode;
        std::vector<XStageCreateInit> records;
        for (int id : c.ids)
            records.push_back(Unit(id, 51));
        Scene().ReleaseStageCreateInit();
        auto* table = new XStageCreateInit[records.size()];
        std::copy(records.begin(), records.end(), table);
        Scene().m_pXStageCreateInit = table;
        Stage().m_iStageCreateCount = static_cast<int>(records.size());
        Scene().CreateBattleButton();
        const auto producers = Producers();
        ASSERT_EQ(producers.size(), c.ids.size()) << c.mode;
        EXPECT_FLOAT_EQ(producers.back()->m_fBattleGAS, c.lastPrice) << c.mode << " " << c.ids.back();
        EXPECT_FLOAT_EQ(producers.back()->m_XCoolTime.fHP, producers.back()->m_XCoolTime.fFullHP); // starts charged
    }
}

TEST_F(CreateButtonsTest, StartKindsAndRuleOnlyEventsMakeNoButton) {
    Table({Unit(106, 44), Unit(106, 40), Unit(106, 49), Event(13), Event(14), Event(21), Event(22), Event(30), Event(34),
           Unit(106, 51), Event(3)});
    Scene().CreateBattleButton();
    EXPECT_EQ(Producers().size(), 1u);
    const auto events = Events(Scene().m_vBattleCreateEnemy);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->m_iKind, 3);
    EXPECT_TRUE(Events(Scene().m_vBattleCreateButton).empty());
}

TEST_F(CreateButtonsTest, PriceAndCoolDownCutsOnlyInStageModes) {
    // Hero 15: price 1500 (cut 1200), cool-down 150 (cut 120); hero 14: 1400 cuts to 1120, rounded to 1100.
    for (int mode : {0, 4, 7}) {
        RebuildScene();
        Params().m_iGameMode = mode;
        XStageCreateInit cut = Unit(15, 51, 1, 1);
        cut.vParam = PVRTVec3(7, 8, 9);
        Table({cut, Unit(14, 51, 1, 0)});
        Scene().CreateBattleButton();
        const auto p = Producers();
        ASSERT_EQ(p.size(), 2u);
        if (mode == 0) {
            EXPECT_FLOAT_EQ(p[0]->m_fBattleGAS, 1200);
            EXPECT_FLOAT_EQ(p[0]->m_XCoolTime.fFullHP, 120);
            EXPECT_FLOAT_EQ(p[0]->m_XCoolTimeSaved.fFullHP, 120);
            EXPECT_FLOAT_EQ(p[0]->m_vPos.y, 8); // kinds 50-65 take words 5-7
            EXPECT_EQ(p[0]->m_iHoldTick, 8);
            EXPECT_FLOAT_EQ(p[1]->m_fBattleGAS, 1100);
        } else {
            // Modes 4 and 7 read every id from enemy row 1 up, with full price and cool-down and no words.
            EXPECT_FLOAT_EQ(p[0]->m_fBattleGAS, 1001) << mode;
            EXPECT_FLOAT_EQ(p[0]->m_XCoolTime.fFullHP, 2001) << mode;
            EXPECT_FLOAT_EQ(p[0]->m_vPos.y, 0) << mode;
        }
    }
}

TEST_F(CreateButtonsTest, WordTenLimitsTheCountOneLessForKinds59To63) {
    XStageCreateInit a = Unit(106, 51), b = Unit(106, 60);
    a.vStep.z = b.vStep.z = 3;
    Table({a, b});
    Scene().CreateBattleButton();
    const auto p = Producers();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_FLOAT_EQ(p[0]->m_vIndexSaved.z, 3);
    EXPECT_FLOAT_EQ(p[1]->m_vIndexSaved.z, 2);
    EXPECT_EQ(p[0]->m_bCountLimit, 1);
    EXPECT_FLOAT_EQ(Scene().m_fUnitGASMax[1], 1001);
}

TEST_F(CreateButtonsTest, ItemDropEventsGrowWithTheStage) {
    struct Case {
        int64_t stage;
        float w8, expected;
    };
    for (const Case& c : {Case{1150, 3, 8}, Case{12000, 3, 53}, Case{12000, 0, 0}}) {
        RebuildScene();
        Params().m_iCurrentStage = c.stage;
        Table({Event(31, PVRTVec3(c.w8, 0, 0)), Event(32, PVRTVec3(c.w8, 0, 0))});
        Scene().CreateBattleButton();
        const auto enemy = Events(Scene().m_vBattleCreateEnemy);
        const auto player = Events(Scene().m_vBattleCreateButton);
        ASSERT_EQ(enemy.size(), 1u);
        ASSERT_EQ(player.size(), 1u);
        EXPECT_FLOAT_EQ(enemy[0]->m_vIndexSaved.x, c.expected) << c.stage;
        EXPECT_EQ(enemy[0]->m_iProduced, static_cast<int>(c.expected));
        EXPECT_FLOAT_EQ(player[0]->m_vIndexSaved.x, c.expected);
    }
}

TEST_F(CreateButtonsTest, EventWordsCopiedByKind) {
    XStageCreateInit e16 = Event(16, PVRTVec3(1, 2, 3), PVRTVec3(4, 5, 6));
    e16.vParam = PVRTVec3(7, 8, 9);
    XStageCreateInit e3 = Event(3, PVRTVec3(1, 2, 3), PVRTVec3(4, 5, 6));
    e3.vBonus = PVRTVec3(10, 11, 12);
    Table({e16, e3});
    Scene().CreateBattleButton();
    const auto player = Events(Scene().m_vBattleCreateButton);
    const auto enemy = Events(Scene().m_vBattleCreateEnemy);
    ASSERT_EQ(player.size(), 1u);
    ASSERT_EQ(enemy.size(), 1u);
    // Kind 16: position and saved words only.
    EXPECT_FLOAT_EQ(player[0]->m_vPos.x, 7);
    EXPECT_FLOAT_EQ(player[0]->m_vIndexSaved.y, 2);
    EXPECT_FLOAT_EQ(player[0]->m_vTickSaved.x, 0);
    EXPECT_EQ(player[0]->m_bDraw, 0);
    // Kind 3: all four runs, word 13 as its produced count.
    EXPECT_FLOAT_EQ(enemy[0]->m_vTickSaved.y, 5);
    EXPECT_FLOAT_EQ(enemy[0]->m_vLevelSaved.z, 12);
    EXPECT_EQ(enemy[0]->m_iProduced, 6);
}

TEST_F(CreateButtonsTest, Kind76SwitchesOffChosenEnemySkills) {
    for (PVRTVec3 words : {PVRTVec3(0, 0, 0), PVRTVec3(1, 0, 1)}) {
        RebuildScene();
        Table({Event(76, words), Unit(106, 51)});
        Scene().CreateBattleButton();
        const auto skills = OfType(Scene().m_vBattleCreateEnemy, Button::ID_TYPE_SKILL, 1);
        ASSERT_EQ(skills.size(), 3u);
        EXPECT_EQ(skills[0]->m_bEnable, words.x == 0 ? 1 : 0);
        EXPECT_EQ(skills[1]->m_bEnable, 1);
        EXPECT_EQ(skills[2]->m_bEnable, words.z == 0 ? 1 : 0);
    }
}

TEST_F(CreateButtonsTest, PlayerBaseDeckRowsAndSkills) {
    Scene().CreateBattleButton();
    CXGameUIScene& s = Scene();
    const auto bases = OfType(s.m_vBattleCreateButton, Button::ID_TYPE_BASE, 0);
    ASSERT_EQ(bases.size(), 1u);
    EXPECT_EQ(bases[0]->m_iSpriteID, 760);
    EXPECT_EQ(bases[0]->m_iBaseLVMax, 5);
    for (int r = 0; r < 3; ++r) {
        ASSERT_EQ(s.m_vNewDeckButton[r].size(), 8u);
        const Button& first = *s.m_vNewDeckButton[r][0];
        EXPECT_FLOAT_EQ(first.m_vPos.x, 210.0f - 10.0f * r);
        EXPECT_FLOAT_EQ(first.m_vPos.y, 575.0f - 10.0f * r);
        EXPECT_EQ(s.m_vNewDeckButton[r][7]->m_iID, 8);
    }
    EXPECT_FLOAT_EQ(s.m_vNewDeckButton[0][7]->m_fBattleGAS, 800);
    EXPECT_FLOAT_EQ(s.m_fUnitGASMax[0], 800);
    EXPECT_EQ(s.m_vBattleUnitPlayer.size(), 24u);
    EXPECT_EQ(OfType(s.m_vBattleCreateButton, Button::ID_TYPE_SKILL, 0).size(), 3u);
    // Campaign stage 0's enemy: 200 minerals of 300.
    EXPECT_FLOAT_EQ(s.m_XBattleGAS[1].m_fGAS, 200);
    EXPECT_FLOAT_EQ(s.m_XBattleGAS[1].m_fGASMax, 300);
    EXPECT_FLOAT_EQ(s.m_XBattleGAS[0].m_fGASMax, 200); // the hero army
}

TEST_F(CreateButtonsTest, MultiBaseSides) {
    // Opponent decks: side 1 and side 3 one hero each.
    for (int side : {1, 3}) {
        XGameVSPlayer& r = Params().m_XGameVSPlayer[side][4];
        r.iLV = 3;
        r.iFamily = 0;
    }
    // Side 1's hero wears a suit (word 0) and rides mechanic 140001 (word 4).
    Params().m_XEnemySuits[1][4].iHeader[0] = 100150;
    Params().m_XEnemySuits[1][4].iHeader[4] = 140001;
    struct Case {
        int mode, stageType, bases;
        size_t alliedBases, enemyBases3, deck1, deck3;
    };
    const Case cases[] = {
        {0, 5, 2, 0, 1, 1, 1}, // survive stage: no ally, side 1 from the table, side 3 and both decks
        {1, 0, 1, 1, 0, 1, 0}, // versus, one base a side: ally side 2, side 1's deck
        {0, 0, 1, 1, 0, 1, 0}, // campaign ordinary type: the enemy-deck switch is on
    };
    for (const Case& c : cases) {
        RebuildScene();
        Params().m_iGameMode = c.mode;
        Params().m_iStageType = c.stageType;
        Params().m_iBasesPerSide = c.bases;
        Table({Unit(106, 51)});
        Scene().CreateBattleButton();
        CXGameUIScene& s = Scene();
        EXPECT_EQ(OfType(s.m_vBattleCreateButton, Button::ID_TYPE_BASE, 2).size(), c.alliedBases) << c.mode;
        EXPECT_EQ(OfType(s.m_vBattleCreateEnemy, Button::ID_TYPE_BASE, 3).size(), c.enemyBases3) << c.mode;
        const auto deck1 = Find(s.m_vBattleCreateEnemy, [](const Button& b) { return b.m_iTypeBase == 1 && b.m_iID == 5; });
        EXPECT_EQ(deck1.size(), c.deck1) << c.mode;
        const auto deck3 = Find(s.m_vBattleCreateEnemy, [](const Button& b) { return b.m_iTypeBase == 3 && b.m_iID == 5; });
        EXPECT_EQ(deck3.size(), c.deck3) << c.mode;
        if (!deck1.empty()) {
            // Hero 5 at record 4: the x 50 factor tests record 4 + 1 as a unit id; its price is hero 5's.
            EXPECT_FLOAT_EQ(deck1[0]->m_fBattleGAS, 500);
            EXPECT_FLOAT_EQ(deck1[0]->m_fBestUnitGAS, 500);
            EXPECT_FLOAT_EQ(deck1[0]->m_vPos.x, 235 + 95 * 4);
            EXPECT_EQ(deck1[0]->m_iMechanicID, 140001) << "the mechanic word, not the suit";
        }
        // The stage-table producer exists only where side 1 comes from the table.
        EXPECT_EQ(Producers().size() - deck1.size(), c.mode == 0 && c.stageType == 5 ? 1u : 0u) << c.mode;
    }
}

TEST_F(CreateButtonsTest, OpponentDroidRecordsMakeTheirVariantWithItsRowsPriceAndCoolDown) {
    Params().m_iGameMode = 1;
    Params().m_iBasesPerSide = 1;
    XGameVSPlayer* deck = Params().m_XGameVSPlayer[1];
    for (int x : {0, 1, 2}) {
        deck[x].iLV = 2;
        deck[x].iFamily = x < 2 ? 1 : 2; // droids by their default ids 750 and 751; a bug without a stat row
    }
    deck[1].MineralDown() = 1;
    Scene().CreateBattleButton();
    const auto units = Find(Scene().m_vBattleCreateEnemy, [](const Button& b) { return b.m_iTypeBase == 1 && b.m_iUnitFamily != 0; });
    ASSERT_EQ(units.size(), 2u) << "no stat row, no button";
    struct Want {
        int id;
        float coolDown, price;
    };
    const Want want[] = {{750, 12002, 11002}, {751, 12003, 8800}}; // 11003 x 0.8 rounded down to hundreds
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(units[i]->m_iID, want[i].id);
        EXPECT_FLOAT_EQ(units[i]->m_XCoolTime.fRate, 1);
        EXPECT_FLOAT_EQ(units[i]->m_XCoolTime.fFullHP, want[i].coolDown);
        EXPECT_FLOAT_EQ(units[i]->m_fBattleGAS, want[i].price);
        EXPECT_EQ(units[i]->m_iType, Button::ID_TYPE_STAGE);
    }
    EXPECT_FLOAT_EQ(Scene().m_fUnitGASMax[1], 11002);
}

// ---- The deck rebuild ----

class DeckTest : public ButtonsTest {
protected:
    DeckTest() { Scene().CreateBattleButton(); }
    Button& Row(int r, int slot) { return *Scene().m_vNewDeckButton[r][slot]; }
    void Own(int hero) { Hero(hero).bOpen = 1; }
};

TEST_F(DeckTest, SlotIdsByRow) {
    DeckSlot(0, 0, 45);
    DeckSlot(0, 1, 44);
    DeckSlot(0, 2, 107);
    DeckSlot(1, 0, 107);
    DeckSlot(1, 1, 46);
    Own(0);
    Own(1);
    Scene().ResetBattleCreateButtons();
    EXPECT_EQ(Row(0, 0).m_iID, 1);
    EXPECT_EQ(Row(0, 0).m_iIndex, 0);
    EXPECT_EQ(Row(0, 1).m_iID, 1); // ids below 45 count as hero 1
    EXPECT_EQ(Row(0, 2).m_bEnable, 0);
    // Row 1 leaves a button of id 107 as it was: placeholder hero 1, enabled.
    EXPECT_EQ(Row(1, 0).m_iID, 1);
    EXPECT_EQ(Row(1, 0).m_bEnable, 1);
    EXPECT_EQ(Row(1, 1).m_iID, 2);
    EXPECT_EQ(Params().m_XGameNewDeck[0][1].UnitID(), 2);
    EXPECT_EQ(Params().m_XGameNewDeck[0][1].iLV, 1); // owned at level 0 counts as level 1
    EXPECT_EQ(Params().m_XGameVSPlayer[0][0].iLV, 1);
}

TEST_F(DeckTest, PriceCutsRoundAboveAThousand) {
    struct Case {
        int id;
        float price;
    };
    const Case cases[] = {{15, 1200}, {14, 1100}, {12, 960}};
    for (int i = 0; i < 3; ++i) {
        DeckSlot(0, i, 44 + cases[i].id);
        Own(cases[i].id - 1);
        Hero(cases[i].id - 1).iValue08 = 1;
    }
    Hero(13).iValue16 = 1;
    Scene().ResetBattleCreateButtons();
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(Row(0, i).m_fBattleGAS, cases[i].price) << cases[i].id;
    EXPECT_FLOAT_EQ(Row(0, 1).m_XCoolTime.fFullHP, 112); // hero 14's cool-down cut
    // Mean of 10 x 15 and 30 x 15 at level 0, x 50 for a hero type.
    EXPECT_FLOAT_EQ(Row(0, 0).m_fAttackPower, 300.0f * (CXGameUIStage::IsPlayerTypeHero(15) ? 50 : 1));
}

TEST_F(DeckTest, ClosedSlotOutsideAndInsideThePauseMenu) {
    DeckSlot(0, 0, 47, 0);
    Own(2);
    Params().m_XGameVSPlayer[0][2].iLV = 4;
    Scene().ResetBattleCreateButtons();
    EXPECT_EQ(Row(0, 0).m_bEnable, 0);
    EXPECT_EQ(Params().m_XGameVSPlayer[0][2].iLV, 0);
    // With the pause menu open the lobby slot button decides.
    CXGameUIBattleMiniShop lobby;
    lobby.m_iPlayerID = 47;
    lobby.m_bOpen = 1;
    Scene().m_vMiniShopDeck.push_back(&lobby);
    Scene().m_bUIPause = 1;
    Scene().ResetBattleCreateButtons();
    EXPECT_EQ(Row(0, 0).m_bEnable, 1);
    EXPECT_EQ(Row(0, 0).m_iID, 3);
    Scene().m_vMiniShopDeck.clear();
}

// Arcade leaves out the heroes that are neither heroes nor masters: the master rule switches off their
// buttons and closes their lobby slots, so the rebuild of a pause (RESUME's) keeps them out.
TEST_F(DeckTest, ArcadesRefusedHeroStaysOutThroughAPause) {
    DeckSlot(0, 0, 62); // hero 18
    DeckSlot(0, 1, 45); // hero 1
    Own(17);
    Own(0);
    Params().m_iGameMode = 2;
    Scene().ResetBattleCreateButtons();
    ASSERT_EQ(Row(0, 0).m_bEnable, 1);
    CXGameUIBattleMiniShop lobby[2];
    lobby[0].m_iPlayerID = 62;
    lobby[1].m_iPlayerID = 45;
    Scene().m_vMiniShopDeck = {&lobby[0], &lobby[1]};
    Scene().SetBattlePVPMasterMode();
    EXPECT_EQ(Row(0, 0).m_bEnable, 0);
    EXPECT_EQ(lobby[0].m_bOpen, 0);
    EXPECT_EQ(lobby[1].m_bOpen, 1);
    Scene().m_bUIPause = 1;
    Scene().ResetBattleCreateButtons();
    EXPECT_EQ(Row(0, 0).m_bEnable, 0);
    EXPECT_EQ(Row(0, 1).m_bEnable, 1);
    Scene().m_vMiniShopDeck.clear();
}

TEST_F(DeckTest, SwitchingOneUnitByFamily) {
    for (int r = 0; r < 3; ++r) {
        DeckSlot(r, 0, 49);
        DeckSlot(r, 1, 49);
    }
    Own(4);
    struct Case {
        int family;
        int expected[3][2]; // enabled after the switch: rows 0-2, slots 0-1
    };
    const Case cases[] = {
        {2, {{0, 0}, {0, 1}, {1, 1}}}, // bugs: every match in row 0, then the first in row 1, then stop
        {0, {{0, 0}, {0, 0}, {0, 0}}},
        {5, {{1, 1}, {1, 1}, {1, 1}}}, // unknown family: nothing
    };
    for (const Case& c : cases) {
        Scene().ResetBattleCreateButtons(c.family, 5, 0, 1);
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 2; ++s)
                EXPECT_EQ(Row(r, s).m_bEnable, c.expected[r][s]) << c.family << " row " << r << " slot " << s;
    }
}

TEST_F(DeckTest, OwnedFlagIsTheDeckFlag) {
    DeckSlot(0, 0, 45);
    Own(0);
    Scene().ResetBattleCreateButtons();
    EXPECT_FLOAT_EQ(Row(0, 0).m_XCoolTime.fFullHP, 10);
    EXPECT_EQ(Row(0, 0).m_iUnitFamily, 0);
    EXPECT_EQ(Row(0, 0).m_bDeckOpen, 1);
    Hero(0).bOpen = 0;
    Scene().ResetBattleCreateButtons();
    EXPECT_EQ(Row(0, 0).m_bDeckOpen, 0);
}

TEST_F(DeckTest, DroidArmyButtonsMakeTheirVariantFromTheDroidDeck) {
    scene_records::SetOptionsExtWord(scene_records::OFS_ARMY_FAMILY, 1);
    DeckSlot(3, 0, 10001);
    DeckSlot(3, 1, 10000);
    GameExt().m_XUnits[3][1].bOpen = 1;
    GameExt().m_XUnits[3][1].fUnitLV = 4;
    Params().m_XPlayerSuits[1][0].k[8] = 0.5f; // variant 0's suit halves its price
    Scene().ResetBattleCreateButtons();
    const Button& owned = Row(0, 0);
    EXPECT_EQ(owned.m_iUnitFamily, 1);
    EXPECT_EQ(owned.m_iID, 751);
    EXPECT_EQ(owned.m_iIndex, 1);
    EXPECT_FLOAT_EQ(owned.m_XCoolTime.fRate, 1);
    EXPECT_FLOAT_EQ(owned.m_XCoolTime.fFullHP, 12003);
    EXPECT_FLOAT_EQ(owned.m_fBattleGAS, 11003);
    EXPECT_EQ(owned.m_bDeckOpen, 1);
    EXPECT_EQ(owned.m_bEnable, 1);
    EXPECT_EQ(Params().m_XGameVSPlayer[0][1].iLV, 4);
    EXPECT_EQ(Params().m_XGameVSPlayer[0][1].iFamily, 1);
    const Button& unowned = Row(0, 1);
    EXPECT_EQ(unowned.m_iID, 750);
    EXPECT_FLOAT_EQ(unowned.m_fBattleGAS, 5501);
    EXPECT_EQ(unowned.m_bDeckOpen, 0);
    // The new-deck rows stay heroes.
    EXPECT_EQ(Row(1, 0).m_iUnitFamily, 0);
}

TEST_F(DeckTest, DeckHeroRidesTheMechanicOfItsEquipmentRow) {
    DeckSlot(0, 0, 45);
    DeckSlot(0, 1, 46);
    Own(0);
    Own(1);
    int32_t words[8] = {0, 0, 0, 0, 140001, 0, 0, 0};
    std::memcpy(IO().m_pXFileIOGameEquip->m_pClass->m_XEquipB[0][0].iValues, words, sizeof words);
    Scene().ResetBattleCreateButtons();
    EXPECT_EQ(Row(0, 0).m_iMechanicID, 140001);
    EXPECT_EQ(Row(0, 1).m_iMechanicID, 0);
}

TEST_F(DeckTest, ArcadeSwitchesOffNonMastersAndItsRowHides) {
    Params().m_iGameMode = 2;
    for (int s = 0; s < 8; ++s)
        DeckSlot(1, s, 62); // hero 18 is not a master
    Own(17);
    CXGameUIScene& scene = Scene();
    scene.SetDeckChanged();
    ASSERT_FALSE(scene.m_vNewDeckButton[1].empty());
    for (Button* b : scene.m_vNewDeckButton[1])
        EXPECT_EQ(b->m_bEnable, 0);
    EXPECT_EQ(scene.m_iNewDeckCount[1], 0);
    EXPECT_EQ(Row(1, 0).m_bDraw, 0);
    // Versus stage 7: nothing is switched off.
    Params().m_iGameMode = 1;
    Params().m_iBattleSelectedStage = 7;
    scene.SetDeckChanged();
    EXPECT_EQ(Row(1, 0).m_bEnable, 1);
}

// ---- Rows and attack power ----

class RowsTest : public ButtonsTest {
protected:
    RowsTest() {
        Scene().CreateBattleButton();
        // A campaign player who has won once: the extra rows may show.
        IO().m_pXFileIOGame->m_pClass->m_XGameIO.fStage[0] = 1;
    }
    Button& Row(int r, int slot) { return *Scene().m_vNewDeckButton[r][slot]; }
    void RowEnabled(int r, bool on) {
        for (Button* b : Scene().m_vNewDeckButton[r])
            b->m_bEnable = on;
    }
    void CountAndLayOut() {
        for (int r = 0; r < 3; ++r)
            Scene().SetNewDeckBattleCreateButtons(r);
        Scene().SetNewDeckBattlePosition();
    }
};

TEST_F(RowsTest, HiddenRowsAndTheirPlaces) {
    struct Case {
        bool row1, row2;
        int count;
        float row2x, row2y;
        int row2slot;
    };
    const Case cases[] = {
        {true, true, 2, 190, 555, 2},  // both in use
        {true, false, 1, 190, 555, 2}, // row 2 hidden keeps its place
        {false, true, 1, 200, 565, 1}, // a lone second new deck takes the first one's place
    };
    for (const Case& c : cases) {
        RowEnabled(1, c.row1);
        RowEnabled(2, c.row2);
        CountAndLayOut();
        EXPECT_EQ(Scene().GetNewDeckBattleCount(), c.count);
        EXPECT_EQ(Row(1, 0).m_bDraw, c.row1 ? 1 : 0);
        EXPECT_EQ(Row(1, 0).m_bActive, c.row1 ? 1 : 0);
        EXPECT_FLOAT_EQ(Row(2, 1).m_vPos.x, c.row2x + 99) << c.row1 << c.row2;
        EXPECT_FLOAT_EQ(Row(2, 1).m_vPos.y, c.row2y);
        EXPECT_EQ(Row(2, 1).m_iRowSlot, c.row2slot);
    }
    // Progress 0 in the campaign: the extra rows are hidden whatever their buttons; row 0 still counts.
    IO().m_pXFileIOGame->m_pClass->m_XGameIO.fStage[0] = 0;
    RowEnabled(1, true);
    CountAndLayOut();
    EXPECT_EQ(Scene().m_iNewDeckCount[1], 0);
    EXPECT_EQ(Scene().m_iNewDeckCount[0], 8);
}

TEST_F(RowsTest, HiddenButtonGivesUpItsColumn) {
    Row(0, 2).m_bDraw = 0;
    Scene().SetNewDeckBattlePosition();
    EXPECT_FLOAT_EQ(Row(0, 1).m_vPos.x, 309);
    EXPECT_FLOAT_EQ(Row(0, 3).m_vPos.x, 408);
    EXPECT_FLOAT_EQ(Row(0, 3).m_vIndexSaved.x, 408);
}

TEST_F(RowsTest, LobbyPagesRotateAndReturnHome) {
    CXGameUIBattleMiniShop pages[3];
    for (int p = 0; p < 3; ++p) {
        pages[p].m_iNewDeck = p;
        pages[p].m_vPos = PVRTVec3(300, 575.0f - 10.0f * p, 0);
    }
    CXGameUIScene& s = Scene();
    s.m_vMiniShopDeck = {&pages[0]};
    s.m_vMiniShopNewDeck = {&pages[1]};
    s.m_vMiniShopNewDeck02 = {&pages[2]};
    s.ResetNewDeckPosition(); // at home: nothing
    EXPECT_FLOAT_EQ(pages[1].m_vPos.y, 565);
    s.RotateNewDeckPosition();
    EXPECT_EQ(pages[0].m_iNewDeck, 2);
    EXPECT_EQ(pages[1].m_iNewDeck, 0);
    EXPECT_EQ(pages[2].m_iNewDeck, 1);
    EXPECT_FLOAT_EQ(pages[0].m_vPos.y, 565);
    EXPECT_FLOAT_EQ(pages[1].m_vPos.y, 575);
    EXPECT_FLOAT_EQ(pages[2].m_vPos.y, 565);
    EXPECT_EQ(pages[0].m_iDragState, 5);
    s.RotateNewDeckPosition();
    EXPECT_EQ(pages[0].m_iNewDeck, 1);
    EXPECT_EQ(pages[1].m_iNewDeck, 2);
    EXPECT_EQ(pages[2].m_iNewDeck, 0);
    EXPECT_FLOAT_EQ(pages[0].m_vPos.y, 565); // held at the lower bound
    s.ResetNewDeckPosition();
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(pages[p].m_iNewDeck, p);
    EXPECT_FLOAT_EQ(pages[0].m_vPos.y, 575);
    EXPECT_FLOAT_EQ(pages[2].m_vPos.x, 300);
    s.m_vMiniShopDeck.clear();
    s.m_vMiniShopNewDeck.clear();
    s.m_vMiniShopNewDeck02.clear();
}

TEST_F(RowsTest, BestAttackPowerAndRanks) {
    CXGameUIScene& s = Scene();
    s.m_XBattleGAS[0].m_fGASMax = 500;
    Button& a = Row(0, 0);
    Button& b = Row(0, 1);
    Button& dear = Row(0, 2);
    Button& unowned = Row(0, 3);
    for (Button* x : {&a, &b, &dear, &unowned}) {
        x->m_bDeckOpen = 1;
        x->m_fBattleGAS = 100;
        x->m_fAttackPower = 50;
    }
    b.m_fBattleGAS = 200;
    dear.m_fBattleGAS = 900;
    dear.m_fAttackPower = 80;
    unowned.m_bDeckOpen = 0;
    unowned.m_fAttackPower = 99;
    unowned.m_iAttackRank = 42;
    for (Button* x : {&a, &b, &dear, &unowned})
        s.OnSetBestAttackPowerPlayer(x);
    const auto& r = s.m_XBestAttackPower[0];
    EXPECT_FLOAT_EQ(r.fBestAP, 50);
    EXPECT_FLOAT_EQ(r.fBestAPGAS, 100); // of equal powers the first stays
    EXPECT_FLOAT_EQ(r.fBestAPAll, 80);
    EXPECT_FLOAT_EQ(r.fBestAPAllGAS, 900);
    int rank = 0;
    for (Button* x : {&a, &unowned, &dear})
        s.OnSetSortAttackPowerPlayer(x, rank);
    EXPECT_EQ(a.m_iAttackRank, 0);
    EXPECT_EQ(dear.m_iAttackRank, 1);
    EXPECT_EQ(unowned.m_iAttackRank, 42);
    EXPECT_EQ(r.iAttackRankMax, 1);
    // Campaign enemy buttons are ranked but not folded in.
    Button e;
    e.m_iType = Button::ID_TYPE_STAGE;
    e.m_iTypeBase = 1;
    e.m_iID = 106;
    e.m_fAttackPower = 10;
    s.OnSetBestAttackPowerEnemy(&e);
    EXPECT_FLOAT_EQ(s.m_XBestAttackPower[1].fBestAPAll, 0);
    rank = 0;
    s.OnSetSortAttackPowerEnemy(&e, rank);
    EXPECT_EQ(rank, 1);
    Params().m_iGameMode = 6;
    s.OnSetBestAttackPowerEnemy(&e);
    EXPECT_FLOAT_EQ(s.m_XBestAttackPower[1].fBestAPAll, 10);
}

TEST_F(RowsTest, DeletedButtonLeavesEveryList) {
    CXGameUIScene& s = Scene();
    Button* gone = s.m_vNewDeckButton[1][3];
    s.m_lDelBattleCreateButton.push_back(gone);
    s.OBM_MessageProc();
    EXPECT_EQ(s.m_vNewDeckButton[1].size(), 7u);
    EXPECT_EQ(std::count(s.m_vBattleUnitPlayer.begin(), s.m_vBattleUnitPlayer.end(), gone), 0);
    // The next sort reads only live buttons (the sanitizer build catches a freed one).
    std::sort(s.m_vBattleUnitPlayer.begin(), s.m_vBattleUnitPlayer.end(), CompareGameUIBattleButtonSort);
}

} // namespace

namespace {

TEST_F(DeckTest, ItemLevelsIntoTheLobbyButtonsAndTheBattleTable) {
    XGameIO& game = IO().m_pXFileIOGame->m_pClass->m_XGameIO;
    game.XTableA[260 - 259] = {1, 0, 4, 2};  // item 260: count 4, level 2
    game.XTableA[262 - 259] = {1, 0, -3, 1}; // a negative count is repaired
    game.XTableA[267 - 259] = {7, 0, 0, 0};  // item 267 counts in its first word
    CXGameUIBattleMiniShop items[4];
    const int ids[4] = {260, 262, 267, 261};
    for (int i = 0; i < 4; ++i) {
        items[i].m_iID = ids[i];
        items[i].m_bUnlocked = i != 3; // a locked button is left alone
        Scene().m_vMiniShopFactory.push_back(&items[i]);
    }
    items[3].m_iItemCount = 9;
    Scene().OnSetFactoryLV();
    EXPECT_EQ(items[0].m_iItemCount, 4);
    EXPECT_EQ(items[0].m_iItemLevel, 2);
    EXPECT_EQ(items[1].m_iItemCount, 0);
    EXPECT_EQ(game.XTableA[262 - 259].fValue, 0);
    EXPECT_EQ(items[2].m_iItemCount, 7);
    EXPECT_EQ(items[3].m_iItemCount, 9); // unavailable: untouched
    int64_t count;
    std::memcpy(&count, &Params().m_XFactoryItems[0][1].iValue[1], sizeof count);
    EXPECT_EQ(count, 4);
    Scene().m_vMiniShopFactory.clear();
}

TEST_F(DeckTest, PvpLobbyArraysTakeTheDeckHeroAndBaseLevels) {
    float levels[62] = {};
    Scene().m_pPVPHeroLV = levels;
    DeckSlot(0, 0, 47);
    DeckSlot(1, 0, 47);
    DeckSlot(2, 0, 50, 0); // closed
    Hero(2).fUnitLV = 6;
    Hero(5).fUnitLV = 9;
    float bases[14] = {};
    bases[1] = 4;
    Scene().m_pPVPBaseLV = bases;
    Game().XUnitsB[0].fUnitLV = 3;
    Game().XUnitsB[13].fUnitLV = 8;
    Scene().SetBattlePlayerDeck();
    EXPECT_FLOAT_EQ(levels[2], 7);
    EXPECT_FLOAT_EQ(levels[5], 0);
    EXPECT_FLOAT_EQ(bases[0], 3);
    EXPECT_FLOAT_EQ(bases[1], 4) << "a saved level of 0 leaves the entry";
    EXPECT_FLOAT_EQ(bases[13], 8);
    Scene().m_pPVPHeroLV = nullptr;
    Scene().m_pPVPBaseLV = nullptr;
}

TEST_F(DeckTest, DormantLevelHelpers) {
    float v = 80;
    EXPECT_EQ(Scene().SetBattleHeroLVMax(v, 3, 10, 0), 1);
    EXPECT_FLOAT_EQ(v, 59);
    v = 0;
    EXPECT_EQ(Scene().SetBattleHeroLVMax(v, 3, 10, 0), 0);
    // Seeded: level 7's 9 % chance and level 0's 8 % chance over 1000 draws.
    std::srand(7);
    int cut01 = 0, cut02 = 0;
    for (int i = 0; i < 1000; ++i) {
        float a = 1, b = 1;
        Scene().SetUnitsEnableLV01(7, a);
        Scene().SetUnitsEnableLV02(0, b);
        cut01 += a == 0;
        cut02 += b == 0;
    }
    EXPECT_NEAR(cut01, 90, 30);
    EXPECT_NEAR(cut02, 80, 30);
    float none = 1;
    Scene().SetUnitsEnableLV01(8, none);
    EXPECT_FLOAT_EQ(none, 1);
}

} // namespace
