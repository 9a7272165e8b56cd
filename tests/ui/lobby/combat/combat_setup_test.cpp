// The combat side set-up on fixture saves: families, caps and the minimum army, bases and battleships,
// suits and mechanics given once, the enemy suit hand-over, factory items, the reward figure, the shown
// units, and a seeded replay of every difficulty and team size.
#include "ui/battle/SceneFixture.h"

#include "platform/Log.h"
#include "support/RecordedText.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/combat/CombatTables.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

using scene_test::SceneTest;
using namespace combat_tables;

namespace {

class CombatSetUpTest : public SceneTest {
protected:
    CombatSetUpTest() {
        CXFileIOGameExt& ext = *IO().m_pXFileIOGameExt->m_pClass;
        for (int i = 0; i < 62; i += 2) {
            ext.m_XUnits[0][i].bOpen = 1;
            ext.m_XUnits[0][i].fUnitLV = 10 + i / 2;
        }
        for (int block : {3, 4, 5}) {
            ext.m_XUnits[block][0].bOpen = 1;
            ext.m_XUnits[block][0].fUnitLV = 20;
        }
        for (int b = 0; b < 14; ++b) IO().m_pXFileIOGame->m_pClass->m_XGameIO.XUnitsB[b].fUnitLV = b % 3 == 0 ? 0 : 6 + b;
    }
    // The player's saved base upgrades and the selected battleship's levels (items 0 and 1).
    void SetOwnBases(int64_t v, int shipType = 0) {
        for (int b = 0; b < 14; ++b) IO().m_pXFileIOGame->m_pClass->m_XGameIO.XUnitsB[b].fUnitLV = v;
        CXFileIOBattleShip& ships = *IO().m_pXFileIOBattleShip->m_pClass;
        ships.iBattleShip = shipType;
        ships.m_XBattleShips[shipType].fUnitLV = v;
        ships.m_XBattleShips[shipType].XPartsLevel[0].fLV = v;
    }
    CXGameUIStage& Stage() { return *Scene().m_pXGameUIStage; }
    CXGameUISingletons& Data() { return *CXGameUISingletons::ms_pSingleton; }
    void Choose(int d, int t, int family = 0) {
        scene_records::SetOptionsExtWord(OFS_COMBAT_DIFFICULTY, d);
        scene_records::SetOptionsExtWord(OFS_COMBAT_VSMODE, t);
        Scene().m_iMiniShopUnitTab = family;
        // As a new search leaves them: sides 1..5 cleared, every side in use.
        Scene().SetBattleVSmodeSwitch(1);
    }
    void SetUp(unsigned seed) {
        std::srand(seed);
        plat::LogCapture quiet;
        Scene().SetBattleCombatSides();
    }
    XGameVSPlayer& Unit(int s, int e) { return Params().m_XGameVSPlayer[s][e]; }
    int64_t BaseLV(int s, int i) { return Params().m_XGameBaseLV[s][i].iLV; }
    static bool On(const XGameBattleItem& item) { return scene_buttons::BattleItemCount(item) != 0; }

    std::string Dump() {
        std::ostringstream out;
        for (int s = 0; s < 6; ++s) {
            out << "side " << s << " f" << Unit(s, 0).iFamily << ":";
            for (int e = 0; e < 62; ++e) {
                const XGameVSPlayer& u = Unit(s, e);
                if (u.iLV == 0) continue;
                out << " " << e << "=" << u.iLV << "/" << u.XUpgrade[0].fLV << u.XUpgrade[1].fLV << u.XUpgrade[2].fLV
                    << "/" << u.XUpgrade[3].fLV << "/" << u.UnitID() << "/" << u.Mechanic();
                const XGameEnemySuit& r = Params().m_XEnemySuits[s][e];
                if (r.iHeader[0] || r.iHeader[1] || r.iTail) out << "s" << r.iHeader[0] << "," << r.iHeader[1] << "," << r.iTail;
            }
            out << " | base";
            for (int i = 0; i < 14; ++i) out << " " << BaseLV(s, i);
            out << " T" << Params().m_XGameBaseLV[s][0].iFamily << " F" << Unit(s, 0).BattleShipFlag() << " | ";
            for (int j = 0; j < 8; ++j) out << (On(Params().m_XFactoryItems[s][j]) ? "1" : "0");
            out << " | lv";
            for (int k = 0; k < 20; ++k) out << " " << Params().m_fGameVSSuitsLV[s][k];
            const XGamePVPSide& show = Scene().m_XGamePVPSide[s];
            out << " | " << show.iRank << " " << show.iNation << " " << show.iIconID << " " << show.iLV << "\n";
        }
        out << "reward " << Params().m_iBattlePVPReward;
        return out.str();
    }
};

// Every family and unit stays within the tables: allies take the player's family, opponents one
// drawn family; levels within their caps; heroes get no upgrades; droid and bug entries 0 and 1 no
// bonus item; suits and mechanics at most once a side.
TEST_F(CombatSetUpTest, ArmiesStayWithinTheirTablesAtEveryDifficulty) {
    for (int family : {0, 1, 2, 3})
        for (int d = 0; d < 3; ++d)
            for (unsigned seed = 1; seed <= 6; ++seed) {
                Choose(d, 3, family);
                SetUp(seed);
                const int E = Unit(1, 0).iFamily;
                for (int s = 1; s < 6; ++s) {
                    const int G = Unit(s, 0).iFamily;
                    EXPECT_EQ(G, s % 2 == 0 ? family : E) << "side " << s;
                    const int b = d == 0 ? 1 : d == 1 ? 2 : c_iCombatFamilyBonus[E] + 2;
                    int levels = 0;
                    std::set<int> suits, mechanics;
                    for (int e = 0; e < 62; ++e) {
                        const XGameVSPlayer& u = Unit(s, e);
                        if (u.iLV == 0) continue;
                        ++levels;
                        EXPECT_EQ(u.iFamily, G);
                        EXPECT_LE(u.iLV, LevelCap(G, e, b)) << "side " << s << " entry " << e;
                        if (G == 0) {
                            EXPECT_EQ(u.XUpgrade[0].fLV + u.XUpgrade[1].fLV + u.XUpgrade[2].fLV, 0);
                        }
                        if (G != 0) {
                            EXPECT_LT(e, 2) << "one or two units a side";
                        }
                        if (G == 1 || G == 2) {
                            EXPECT_EQ(u.XUpgrade[3].fLV, 0) << "entries 0 and 1 carry no item";
                        }
                        EXPECT_EQ(u.UnitID(), c_iCombatUnitBase[G] + e);
                        const XGameEnemySuit& r = Params().m_XEnemySuits[s][e];
                        for (int w : {0, 1})
                            if (r.iHeader[w] != 0) {
                                EXPECT_TRUE(suits.insert(r.iHeader[w]).second) << "suit twice";
                            }
                        if (r.iHeader[4] != 0) {
                            EXPECT_TRUE(mechanics.insert(r.iHeader[4]).second) << "mechanic twice";
                        }
                    }
                    if (G != 0 && d == 2) {
                        EXPECT_EQ(levels, 2) << "minimum pass: both units";
                    }
                    if (G != 0) {
                        EXPECT_GE(levels, 1) << "minimum pass";
                    }
                    if (d == 0) {
                        EXPECT_TRUE(suits.empty() && mechanics.empty()) << "no suits at difficulty 0";
                    }
                }
                EXPECT_GE(Params().m_iBattlePVPReward, 300);
            }
}

// Without any owned unit of the family, A is 0: droid, bug and devil entries still get level 1 from
// the minimum pass (the floor applies before the cap).
TEST_F(CombatSetUpTest, NoOwnedUnitsLeaveTheMinimumArmyAtLevelOne) {
    CXFileIOGameExt& ext = *IO().m_pXFileIOGameExt->m_pClass;
    for (int block : {3, 4, 5}) ext.m_XUnits[block][0].bOpen = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Choose(1, 3, 1);
        SetUp(seed);
        for (int s : {2, 4}) {
            EXPECT_EQ(Unit(s, 0).iLV, 1) << "seed " << seed;
            EXPECT_EQ(Unit(s, 1).iLV, 0) << "one unit below difficulty 2's full army";
        }
    }
}

// Base levels: with no player upgrade 0 or 3 f, 3 f or 0, 5 f by difficulty; capped items stop at
// their cap (items 7 and 9 at c - 1, 0 at difficulty 0); a player battleship type without a cap row
// (16) caps item 0 at c - 1.
TEST_F(CombatSetUpTest, BaseLevelsFollowThePlayersUpgradesAndCaps) {
    SetOwnBases(0);
    for (unsigned seed = 1; seed <= 10; ++seed) {
        Choose(2, 1);
        SetUp(seed);
        const int64_t v = BaseLV(1, 3);
        EXPECT_TRUE(v >= 5 && v <= 12) << v; // 5 x (100 + rand mod 150) / 100
        Choose(0, 1);
        SetUp(seed);
        for (int i : {3, 4, 11}) EXPECT_TRUE(BaseLV(1, i) == 0 || (BaseLV(1, i) >= 1 && BaseLV(1, i) <= 4)) << i;
    }
    SetOwnBases(50);
    Choose(0, 1);
    SetUp(3);
    EXPECT_EQ(BaseLV(1, 7), 0);
    EXPECT_EQ(BaseLV(1, 9), 0);
    EXPECT_EQ(BaseLV(1, 3), 20) << "cap 20 - 1 + 1";
    EXPECT_GE(BaseLV(1, 1), 30) << "item 1 has no cap";
    EXPECT_EQ(BaseLV(1, 0), 30) << "battleship type 0 caps at 30 - 1 + c";
    SetOwnBases(50, 16);
    SetUp(3);
    EXPECT_EQ(BaseLV(1, 0), 0) << "type 16 has no cap row: c - 1";
}

// At difficulty 1 a droid, bug or devil side always takes its family's fallback battleship (3, 4, 5).
TEST_F(CombatSetUpTest, NonHeroSidesTakeTheirFallbackBattleshipAtDifficultyOne) {
    for (int family : {1, 2, 3})
        for (unsigned seed = 1; seed <= 8; ++seed) {
            Choose(1, 2, family);
            SetUp(seed);
            EXPECT_EQ(Params().m_XGameBaseLV[2][0].iFamily, family + 2) << "seed " << seed;
        }
}

// With no built side the reward is m x 2 x 200: 400, 420 and 500; its debug line keeps its breaks.
TEST_F(CombatSetUpTest, RewardWithoutLevelsByDifficulty) {
    const int expected[3] = {400, 420, 500};
    const char* logged[3] = {"1,000 Old, \n400 m_iBattlePVPReward, \n2 fGold, \n0 fAPAdded,",
                             "1,050 Old, \n420 m_iBattlePVPReward, \n2 fGold, \n0 fAPAdded,",
                             "1,250 Old, \n500 m_iBattlePVPReward, \n2 fGold, \n0 fAPAdded,"};
    for (int d = 0; d < 3; ++d) {
        Choose(d, 1);
        for (int k = 0; k < 6; ++k) Scene().m_iBattleVSmodeSlot[k] = 0;
        plat::LogCapture log;
        SetUp(5);
        EXPECT_EQ(Params().m_iBattlePVPReward, expected[d]);
        const auto lines = log.Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), logged[d]), lines.end()) << logged[d];
    }
}

// A tagged opponent weighs 1.5; a tagged player side counts against the figure.
TEST_F(CombatSetUpTest, RecordTagsWeighTheReward) {
    Choose(2, 1);
    for (int e = 0; e < 62; e += 3) Unit(0, e).iLV = 30;
    SetUp(9);
    const int plain = Params().m_iBattlePVPReward;
    Data().m_tGamePVPPlayer[1].iRecordTag = 1;
    SetUp(9);
    const int opponentTagged = Params().m_iBattlePVPReward;
    Data().m_tGamePVPPlayer[1].iRecordTag = 0;
    Data().m_tGamePVPPlayer[0].iRecordTag = 1;
    SetUp(9);
    EXPECT_GT(opponentTagged, plain);
    EXPECT_LT(Params().m_iBattlePVPReward, plain);
}

// Difficulty 2 copies a kept factory block of a side without its flag and draws nothing.
TEST_F(CombatSetUpTest, FactoryItemsCopyAKeptBlockAtDifficultyTwo) {
    Choose(2, 3);
    Scene().m_iBattleVSmodeSlot[3] = 0;
    Data().m_tGamePVPSavedID[3].strUserID = "kept";
    scene_buttons::SetBattleItemCount(Params().m_XFactoryItemsSaved[3][11], 4);
    SetUp(2);
    EXPECT_EQ(scene_buttons::BattleItemCount(Params().m_XFactoryItems[1][11]), 4);
    Data().m_tGamePVPSavedID[3].strUserID.clear();
    Choose(0, 3);
    SetUp(2);
    for (int s = 1; s < 6; ++s)
        for (int j = 0; j < 20; ++j) EXPECT_FALSE(On(Params().m_XFactoryItems[s][j])) << "no items below difficulty 2";
}

// The enemy suit hand-over: suit 100163 raises the stage's flag; mechanic ids go to their slots; the
// slots are cleared on every call.
TEST_F(CombatSetUpTest, EnemySuitsHandOverMechanicsAndTheSuitFlag) {
    Params().m_XGameVSPlayer[3][0].iFamily = 0;
    Params().m_XEnemySuits[3][4].iHeader[1] = 100163;
    Params().m_XEnemySuits[3][9].iHeader[4] = 140002;
    Params().m_XEnemySuits[3][70].iHeader[4] = 140001; // past the 62 heroes
    plat::LogCapture quiet;
    Scene().SetEnemySuitsLV(3, 4);
    EXPECT_EQ(Stage().m_iStageEnemySuitFlag, 1);
    EXPECT_EQ(Stage().m_iStageEnemyMechanic[2], 140002);
    EXPECT_EQ(Stage().m_iStageEnemyMechanic[1], 0);
    Scene().SetEnemySuitsLV(1, 2);
    EXPECT_EQ(Stage().m_iStageEnemySuitFlag, 0);
    EXPECT_EQ(Stage().m_iStageEnemyMechanic[2], 0);
}

// The player's shown unit is measured at the player's own saved level, capped at 49 for heroes.
TEST_F(CombatSetUpTest, ShownUnitUsesThePlayersOwnLevel) {
    Choose(1, 1);
    SetUp(4);
    Params().m_XGameVSPlayer[0][5].iFamily = 0;
    Params().m_XGameVSPlayer[0][5].iLV = 40;
    Params().m_XGameVSPlayer[0][5].UnitID() = 6;
    IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][5].fUnitLV = 70;
    SetUp(4);
    EXPECT_EQ(Scene().m_XGamePVPSide[0].iIconID, 5);
    EXPECT_EQ(Scene().m_XGamePVPSide[0].iLV, 49);
    EXPECT_EQ(Data().m_tGamePVPPlayer[0].iLevel, 49);
}

// Recorded results of every difficulty and team size (seed 31) in data/combat_setup_replay.txt: a change
// there is a change of the generated sides, their draws or their order. COMBAT_SETUP_RECORD=1 re-records.
TEST_F(CombatSetUpTest, RecordedReplayOfEveryDifficultyAndTeamSize) {
    std::string replay;
    for (int d = 0; d < 3; ++d)
        for (int t = 1; t <= 3; ++t) {
            Choose(d, t);
            SetUp(31);
            const std::string dump = Dump();
            replay += "# d" + std::to_string(d) + " t" + std::to_string(t) + "\n" + dump +
                      (dump.empty() || dump.back() != '\n' ? "\n" : "");
        }
    testing_support::ExpectRecordedText(replay, __FILE__, "combat_setup_replay.txt", "COMBAT_SETUP_RECORD");
}

} // namespace
