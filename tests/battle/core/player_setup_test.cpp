#include "PlayerFixture.h"

#include "render/MyBitmap.h"
#include "render/XStatePlayer.h"
#include "state/XGameVSPlayer.h"
#include "state/XPlayerLevelIO.h"

#include <cstring>
#include <memory>
#include <vector>

using namespace player_test;

namespace {

class SetupTest : public PlayerTest {
protected:
    SetupTest() {
        // Hero rows 1..5 and enemy rows 1..5 and 10004 differ by their HP, so a test sees which row was taken.
        std::vector<formats::StatRow> heroes, enemies;
        for (int i = 1; i <= 5; ++i)
            heroes.push_back(UnitRow(i, 100.0f * i));
        for (int i = 1; i <= 5; ++i)
            enemies.push_back(UnitRow(i, 1000.0f * i));
        enemies.push_back(UnitRow(10004, 7777));
        LoadRows(0, heroes);
        LoadRows(1, enemies);
    }
};

} // namespace

TEST_F(SetupTest, CampaignEnemyLevelGainsByStageIndexAndModeLevels) {
    struct Case {
        int iMode;
        int64_t iStage;
        int iStrong, iPower;
        int64_t iPresetLV;
        int64_t iExpectedLV;
    } cases[] = {
        // Stage 20: v = 6 x 0.7 = 4.2, gain 4; then m_fLV = trunc(L + 0.1 L).
        {0, 20, 0, 0, 0, 4},
        // Stage 31: 9.3 x 0.9 = 8.37, gain 8 -> 8.8.
        {0, 31, 0, 0, 0, 8},
        // Stage 120: 36 - 1.2 = 34.8, gain 34 -> 37.4.
        {0, 120, 0, 0, 0, 37},
        // Strength step k = 2 at stage 20: L = 4 + 0.5 x 4.2 x 2 = 8.2 -> 8 -> 8.8.
        {0, 20, 2, 0, 0, 8},
        // A preset level adds: 10 + 4 = 14 -> 15.4.
        {0, 20, 0, 0, 10, 15},
        // Mode 4 uses its own level (50 -> 55); mode 1 the stage index (30 -> 33).
        {4, 999, 0, 0, 0, 55},
        {1, 30, 0, 0, 0, 33},
        // Mode 3: 40 + 0.2 x 10 = 42 -> 46.2.
        {3, 999, 0, 10, 0, 46},
    };
    for (const Case& c : cases) {
        m_world.iGameMode = c.iMode;
        m_world.iStageIndex = c.iStage;
        m_world.iMode3LV = 40;
        m_world.iMode4LV = 50;
        CXPlayer* p = AddActor(110, 9, 1000);
        p->m_iStrongLevel = c.iStrong;
        p->m_iPowerLevel = c.iPower;
        p->m_fLV = c.iPresetLV;
        p->Initialize();
        EXPECT_EQ(p->m_fLV, c.iExpectedLV) << "mode " << c.iMode << " stage " << c.iStage;
    }
}

TEST_F(SetupTest, RowChoiceByTypeModeAndCopy) {
    struct Case {
        int iMode, iType, iOrigin, iCopy;
        float fExpectedHP; // row HP at level 0
    } cases[] = {
        {0, 5, 0, 0, 500},      // hero table, row 5
        {0, 110, 0, 0, 5000},   // enemy table, row 110 - 105
        {0, 110, 730, 6, 0},    // a hero copy reads hero row 110, which the table lacks
        {1, 110, 730, 6, 5000}, // in PVP the copy reads the enemy table
        {7, 110, 0, 6, 0},      // mode 7 with a copy index: hero table
        {0, 752, 0, 0, 7777},   // special unit 752: enemy row 10004
    };
    for (const Case& c : cases) {
        m_world.iGameMode = c.iMode;
        CXPlayer* p = AddActor(c.iType, 9, 1000);
        p->m_iTypeOrigin = c.iOrigin;
        p->m_iTypeCopy = c.iCopy;
        p->SetArmor();
        if (c.fExpectedHP == 0) {
            EXPECT_EQ(p->m_pXStatePlayer, nullptr) << c.iType;
        } else {
            ASSERT_NE(p->m_pXStatePlayer, nullptr) << c.iType;
            EXPECT_EQ(p->m_pXStatePlayer->fHP, c.fExpectedHP) << c.iType;
        }
    }
}

TEST_F(SetupTest, HitAttackAndDefencePointsFromTheRowAndTheLevel) {
    m_world.iGameMode = 1;
    m_world.iStageIndex = 10; // enemy level trunc(10 + 1) = 11
    CXPlayer* p = AddActor(106, 9, 1000);
    p->Initialize();
    ASSERT_EQ(p->m_fLV, 11);
    // HP and AP x (1 + 0.5 x 11), DP x (1 + 0.25 x 11).
    EXPECT_EQ(p->m_fHP, 6500);
    EXPECT_EQ(p->m_fHPMax, 6500);
    EXPECT_EQ(p->m_fDP, 375);
    EXPECT_EQ(p->m_fDPMax, 375);
    EXPECT_EQ(p->m_fAP, 650);
    EXPECT_EQ(p->m_fSpeedWalk, 3);
    EXPECT_EQ(p->m_fSpeedRunBase, 5);
    EXPECT_EQ(p->GetMotion(), 1);
    // A 40 x 80 unit weighs 32, raised to 98.
    EXPECT_EQ(p->m_fWeight, 98);

    // Strength and power steps raise HP after the levelling; a shield share adds on top.
    CXPlayer* q = AddActor(106, 9, 1000);
    q->m_iStrongLevel = 1;
    q->m_iPowerLevel = 1;
    q->m_fShieldRate = 0.5f;
    q->Initialize();
    const int64_t hp = static_cast<int64_t>(static_cast<int64_t>(6500 + 0.5 * 6500) * 1.1);
    EXPECT_EQ(q->m_fHPMax, static_cast<int64_t>(0.5f * static_cast<float>(hp) + static_cast<float>(hp)));

    // Battle item 1 of the slot (factory entry 0) multiplies HP by 1.5.
    auto items = std::make_unique<XGameBattleItem[][XGAME_PLAYER_UNITS]>(XGAME_PLAYER_SLOTS);
    const int64_t one = 1;
    std::memcpy(&items[0][0].iValue[1], &one, sizeof one);
    m_world.pBattleItems = items.get();
    CXPlayer* r = AddActor(106, 9, 1000);
    r->Initialize();
    EXPECT_EQ(r->m_fHP, 9750);
    m_world.pBattleItems = nullptr;
}

TEST_F(SetupTest, PlayerUnitsReadTheirLevelFromTheUnitTables) {
    m_world.iGameMode = 1;
    auto tables = std::make_unique<XGameVSPlayer[][XGAME_PLAYER_UNITS]>(XGAME_PLAYER_SLOTS);
    tables[1][2].iLV = 20;
    m_world.pVSPlayer = tables.get();
    CXPlayer* p = AddActor(3, 10, 500);
    p->m_iVSPlayerIndex = 1;
    p->Initialize();
    EXPECT_EQ(p->m_fLV, 20);
    EXPECT_EQ(p->m_fHP, 3300); // 300 x (1 + 0.5 x 20)
    m_world.pVSPlayer = nullptr;
}

TEST_F(SetupTest, ListedTargetsOfStageType10ByStageIndex) {
    m_world.iGameMode = 0;
    m_world.iStageType = 10;
    for (int64_t iStage : {150, 250}) {
        m_world.iStageIndex = iStage;
        CXPlayer* p = AddActor(106, 9, 1000);
        p->m_fLV = 5;
        p->Initialize();
        EXPECT_EQ(p->m_iDropCount, 50);
        EXPECT_EQ(p->m_fView, 1500);
        EXPECT_EQ(p->m_fHPRate, iStage < 200 ? 2.0f : 3.5f);
        EXPECT_EQ(p->m_fAPRate, iStage < 200 ? -0.7f : -0.2f);
        EXPECT_EQ(p->m_fBossScale, iStage < 200 ? 3.0f : 2.0f);
        EXPECT_EQ(p->m_bStageTarget, 1);
        EXPECT_EQ(p->m_fLV, 5); // trunc(5 + 0.5)
    }
}

TEST_F(SetupTest, TypeWithoutRowKeepsItsConstructionValuesAndStillRuns) {
    CXPlayer* p = AddActor(60, 10, 500); // no hero row 60
    p->Initialize();
    EXPECT_EQ(p->m_pXStatePlayer, nullptr);
    EXPECT_EQ(p->m_fHP, 0);
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(p->m_iCurTick, 3);
}

TEST_F(SetupTest, SharedSpriteWalkDelayFollowsTheLastActorSetUp) {
    m_world.iGameMode = 1;
    CXPlayer* a = AddActor(106, 9, 1000);
    a->m_fSpeedWalk = 5; // f = 1 + 0.25 x 2 = 1.5
    a->Initialize();
    EXPECT_FLOAT_EQ(m_motions[1].fDelay, 1.5f);
    CXPlayer* b = AddActor(106, 9, 1000);
    b->m_fSpeedWalk = 6; // a rate of 1.5 + 0.25 = 1.75
    b->Initialize();
    EXPECT_FLOAT_EQ(m_motions[1].fDelay, 1.75f);
}

TEST_F(SetupTest, RowsStayWhereTheyAreWhenMoreTablesLoad) {
    CXPlayer* p = AddActor(106, 9, 1000);
    p->Initialize();
    const XStatePlayer* row = p->m_pXStatePlayer;
    ASSERT_NE(row, nullptr);
    std::vector<formats::StatRow> more;
    for (int i = 100; i < 400; ++i)
        more.push_back(UnitRow(i));
    LoadRows(1, more);
    LoadRows(0, more);
    EXPECT_EQ(p->m_pXStatePlayer, row);
    EXPECT_EQ(p->m_pXStatePlayer->iID, 1);
    EXPECT_EQ(p->m_pXStatePlayer->GetAttack(0)->fMaxDist, 150);
}

TEST_F(SetupTest, BitmapPartsIdTakesTheTextureOfAFurtherSprite) {
    _MyBitmap bmp;
    VXSPRITE other{};
    other.pBitmap = &bmp;
    m_world.fnGetBattleSprite = [&](int, int iID) { return iID == 5 + 115 ? &other : nullptr; };
    CXPlayer* p = AddActor(1, 10, 500);
    p->m_iBmpPartsID = 5;
    p->Initialize();
    EXPECT_EQ(p->m_pBitmap, &bmp);
    EXPECT_EQ(p->m_pXSprite, &m_sprite); // the sprite itself stays
    CXPlayer* q = AddUnit(2, 10, 600);
    EXPECT_EQ(q->m_pBitmap, nullptr);
}

// A saved hero entry: its level, its HP, defence and attack upgrade counts and its costume reach the unit
// and its unit-table entry; linked heroes level with their partner's entry.
TEST_F(SetupTest, SavedHeroEntriesGiveLevelsUpgradesAndLinks) {
    LoadRows(0, {UnitRow(40, 400), UnitRow(43, 430)});
    std::vector<XPlayerLevelIO> saved(63);
    auto tables = std::make_unique<XGameVSPlayer[][XGAME_PLAYER_UNITS]>(XGAME_PLAYER_SLOTS);
    m_world.pVSPlayer = tables.get();
    const CXPlayer* plain = [&] {
        CXPlayer* p = AddActor(2, 10, 500);
        p->Initialize();
        return p;
    }();
    m_world.pHeroSaved = saved.data();
    // Two upgrades of HP and attack (parameter 0.5) and four of defence (0.25) double each base value.
    saved[1].XPartsLevel[0].fLV = 2;
    saved[1].XPartsLevel[16].fLV = 4;
    saved[1].XPartsLevel[1].fLV = 2;
    saved[1].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV = 3;
    CXPlayer* p = AddActor(2, 10, 500);
    p->Initialize();
    EXPECT_EQ(p->m_fHP, 2 * plain->m_fHP);
    EXPECT_EQ(p->m_fDP, 2 * plain->m_fDP);
    EXPECT_EQ(p->m_fAP, 2 * plain->m_fAP);
    EXPECT_EQ(tables[0][1].XUpgrade[0].fLV, 2);
    EXPECT_EQ(tables[0][1].iCostume, 3);

    struct Row {
        int type, partner;
        int open; // the partner's entry is open: the unit remembers it
    };
    for (const Row& r : {Row{40, 45, 1}, Row{43, 44, 0}}) {
        saved[r.partner - 1].fUnitLV = 7;
        saved[r.partner - 1].bOpen = r.open;
        CXPlayer* q = AddActor(r.type, 10, 500);
        q->Initialize();
        EXPECT_EQ(q->m_fLV, 7) << r.type;
        EXPECT_EQ(q->m_iLinkedHero, r.open ? r.partner : 0) << r.type;
        EXPECT_EQ(tables[0][r.type - 1].iLV, 7) << r.type;
    }
    m_world.pVSPlayer = nullptr;
    m_world.pHeroSaved = nullptr;
}
