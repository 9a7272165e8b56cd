// The PVP build on fixture records: the generated armies by league, the caps, second records, items,
// the trophy value, the shown values and the rewards, and a seeded replay of every league row.
#include "ui/battle/SceneFixture.h"

#include "platform/Log.h"
#include "support/RecordedText.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOGameExt.h"
#include "state/GameRecords.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/pvp/PVPBuildTables.h"

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

using scene_test::SceneTest;
using namespace pvp_build;

namespace {

// Runs the scene's PVP build and reward steps on planted records and checks what they leave in the
// shared battle parameters, the scene's side records and the singleton's player slots. The
// constructor plants the player's own levels, Choose writes the league and VS mode into the
// options record, and Build seeds rand() and generates the sides from them. Choose has to come
// before Build, and saved opponent records have to be in place before Build too. Tests then read
// side 0 as the player, odd sides as opponents and even sides as allies. Reward tests skip the
// build and set the league, scores and streak themselves, and the last test compares a text dump
// of each league row with a recording.
class PVPBuildTest : public SceneTest {
protected:
    PVPBuildTest() {
        // Every third hero gets a level and the rest stay at 0, so the build meets both owned and
        // missing heroes: entry 0 holds 10, entry 3 holds 13, entries 1 and 2 hold 0.
        for (int i = 0; i < 62; ++i) heroLV[i] = i % 3 == 0 ? static_cast<float>(10 + i) : 0.0f;
        for (int b = 0; b < 14; ++b) baseLV[b] = static_cast<float>(b % 4 == 0 ? 0 : 5 + b);
        // The scene keeps bare pointers into this fixture's arrays, which is why the destructor
        // has to clear them.
        Scene().m_pPVPHeroLV = heroLV;
        Scene().m_pPVPBaseLV = baseLV;
        Scene().m_fBattlePVPModeHeroLV = 18;
        Scene().m_fBattlePVPModeBaseLV = 9;
        Scene().m_iBattleVSmodeSlot[1] = 1;
        // The zeros fall on other stats than in baseLV (every third here, every fourth there), so
        // the two sources differ: stat 3 is 0 here and 8 there, stat 4 is 8 here and 0 there.
        for (int b = 0; b < 14; ++b) Stage().m_XSideStat[0][b].fLV = b % 3 == 0 ? 0 : 4 + b;
        CXFileIOGameExt& ext = *IO().m_pXFileIOGameExt->m_pClass;
        // The same entries as in heroLV are opened, each with a single part at level 2. The part
        // moves with the entry: entry 21 gets level 30 and part 21 % 19 = 2.
        for (int i = 0; i < 62; i += 3) {
            ext.m_XUnits[0][i].bOpen = 1;
            ext.m_XUnits[0][i].fUnitLV = 9 + i;
            ext.m_XUnits[0][i].XPartsLevel[i % 19].fLV = 2;
        }
    }
    ~PVPBuildTest() override {
        // Cleared before the arrays go away with this object, since the scene is reached through
        // the base fixture, which is torn down later.
        Scene().m_pPVPHeroLV = nullptr;
        Scene().m_pPVPBaseLV = nullptr;
    }
    CXGameUIStage& Stage() { return *Scene().m_pXGameUIStage; }
    CXGameUISingletons& Data() { return *CXGameUISingletons::ms_pSingleton; }
    void Choose(int G, int L, int vs) {
        scene_records::SetOptionsExtWord(OFS_PVP_LEAGUE_GROUP, G);
        scene_records::SetOptionsExtWord(OFS_PVP_SELECTED_LEAGUE, L);
        scene_records::SetOptionsExtWord(OFS_PVP_VSMODE, vs);
        // All five other slots are taken in each VS mode, so a side that stays empty after the
        // build is empty because of the mode and not because its slot was closed.
        for (int k = 1; k < 6; ++k) Scene().m_iBattleVSmodeSlot[k] = 1;
    }
    void Build(unsigned seed) {
        // The seed is set right before the build, so no earlier draw shifts the sequence and one
        // seed with the same records gives the same armies.
        std::srand(seed);
        plat::LogCapture quiet;
        Scene().SetBattlePVPBuild();
    }
    XGameVSPlayer& Unit(int k, int i) { return Params().m_XGameVSPlayer[k][i]; }
    XGameVSPlayer& BaseOf(int k, int r) { return Params().m_XGameBaseLV[k][r]; }
    static bool On(const XGameBattleItem& item) { return scene_buttons::BattleItemCount(item) != 0; }

    // Everything the build leaves for the sides, one line per side.
    std::string Dump() {
        // The text is what the recorded replay compares, so a change of order, separator or field
        // here changes the recording even when the build itself is unchanged.
        std::ostringstream out;
        for (int k = 0; k < 6; ++k) {
            out << "side " << k << ":";
            for (int i = 0; i < 62; ++i) {
                XGameVSPlayer& u = Unit(k, i);
                // A level of 0 means the hero is absent; its parts and unit number are left out of
                // the dump.
                if (u.iLV == 0) continue;
                int words = 0;
                // Parts are packed into one number, bit j for part j: parts 0 and 2 on give 1 + 4
                // = 5.
                for (int j = 0; j < 19; ++j) words |= u.PartLV(j) != 0 ? 1 << j : 0;
                out << " " << i << "=" << u.iLV << "/" << words << "/" << u.UnitID();
            }
            out << " | base";
            for (int r = 0; r < 14; ++r) out << " " << BaseOf(k, r).iLV;
            out << " T" << BaseOf(k, 0).iFamily << " | items";
            for (int j = 0; j < 20; ++j) out << (On(Params().m_XFactoryItems[k][j]) ? "1" : "0");
            out << "/";
            for (int j = 0; j < 9; ++j) {
                const XGameBattleItem& d = Params().m_XDefenseItems[k][j];
                int64_t level;
                // The level is a 64-bit value that starts at iValue[3]; memcpy reads it without
                // treating that element as an int64_t itself.
                std::memcpy(&level, &d.iValue[3], sizeof level);
                out << (On(d) ? std::to_string(level) : std::string("-"));
            }
            const XGamePVPSide& s = Scene().m_XGamePVPSide[k];
            out << " | " << s.iRank << " " << s.iIconID << " " << s.iLV << " " << s.iPoint << " " << s.iNation << " "
                << s.iWin << " " << s.iLose << "\n";
        }
        // These values exist once per battle, not per side. The L at the end is the league that
        // was really built, which differs from the chosen one when the league is drawn at random.
        out << "rewards " << Params().m_iBattlePVPReward << " " << Params().m_iBattleRewardGems << " "
            << Params().m_iBattleLoseGold << " " << Params().m_iBattlePVPGoldReward << " trophy "
            << Scene().m_iEnemyTrophyLv << " L" << Params().m_iBattleSelectedStage << "\n";
        return out.str();
    }

    // Indexed by hero number less one, like the unit tables: entry 0 belongs to hero 1.
    float heroLV[62] = {};
    float baseLV[14] = {};
};

// One case per row of the league table, in VS modes 1 and 2.
struct XRowCase {
    // G is the league group and L the league within it, in the order Choose takes them.
    int G, L;
};
constexpr XRowCase kRows[] = {{0, 8}, {0, 1}, {0, 0}, {1, 9}, {1, 3}, {1, 2}, {2, 4},
                              {2, 5}, {2, 6}, {2, 8}, {2, 10}, {2, 2}, {3, 4}};

TEST_F(PVPBuildTest, GeneratedSidesKeepTheLeagueCaps) {
    for (int vs : {1, 2})
        for (const XRowCase& c : kRows) {
            Choose(c.G, c.L, vs);
            Build(11);
            const XLeagueParams t = GetLeagueParams(c.G, c.L, vs);
            const std::string where = "G" + std::to_string(c.G) + " L" + std::to_string(c.L) + " vs" + std::to_string(vs);
            // VS mode 1 fills side 1 alone, mode 2 fills sides 1 to 3: two opponents and, as side
            // 2, an ally.
            const int last = vs == 1 ? 1 : 3;
            for (int k = 1; k < 6; ++k) {
                const bool enemy = k % 2 == 1;
                int present = 0;
                for (int i = 0; i < 62; ++i) {
                    const XGameVSPlayer& u = Unit(k, i);
                    if (u.iLV == 0) continue;
                    ++present;
                    // The league's bonus raises the cap for opponents but not for an ally, so side
                    // 2 stays at 49 or below in each row.
                    EXPECT_LE(u.iLV, 49 + (enemy ? t.iHeroBonus : 0)) << where << " side " << k << " hero " << i;
                    EXPECT_FALSE(CXGameUIStage::IsPlayerTypeHasNot(i + 1)) << where << " hero " << i;
                    EXPECT_EQ(u.UnitID(), i + 1) << where;
                }
                if (k > last) {
                    EXPECT_EQ(present, 0) << where << ": side " << k << " is not in use";
                }
                if (k > last) continue;
                const int bonus = enemy ? t.iBaseBonus : 0;
                EXPECT_LE(BaseOf(k, 0).iLV, 29 + bonus) << where;
                EXPECT_LE(BaseOf(k, 4).iLV, 29 + bonus) << where;
                EXPECT_LE(BaseOf(k, 5).iLV, 29 + bonus) << where;
                // Stat 6 keeps its cap of 29 on opponents as well; the base bonus that lifts stats
                // 0, 4 and 5 does not apply to it.
                EXPECT_LE(BaseOf(k, 6).iLV, 29) << where;
                // The base types allowed depend on the group alone, not on the league or the VS
                // mode.
                const std::set<int> types = c.G == 0 ? std::set<int>{1, 6}
                                            : c.G == 1 ? std::set<int>{0, 1}
                                            : c.G == 2 ? std::set<int>{0, 1, 2}
                                                       : std::set<int>{0};
                EXPECT_TRUE(types.count(BaseOf(k, 0).iFamily)) << where << " type " << BaseOf(k, 0).iFamily;
            }
            // Upgrade words forced by the league.
            const int forcedFrom = c.G == 2 && (c.L == 5 || c.L == 6) ? 17 : c.G == 2 && c.L == 10 ? 16 : 19;
            // The check covers all 62 entries, absent heroes included. A start of 17 covers parts
            // 17 and 18, a start of 16 adds part 16, and 19 leaves the loop empty for rows that
            // force nothing.
            for (int i = 0; i < 62; ++i)
                for (int j = forcedFrom; j < 19; ++j) EXPECT_EQ(Unit(1, i).PartLV(j), 1) << where << " word " << j;
            // Armies of groups 0 and 3 carry no parts at all, so both loops start from 0.
            if (c.G == 0 || c.G == 3) {
                for (int i = 0; i < 62; ++i)
                    for (int j = 0; j < 19; ++j) EXPECT_EQ(Unit(1, i).PartLV(j), 0) << where;
            }
        }
}

TEST_F(PVPBuildTest, MasterSlayerLeaguesFilterBothArmies) {
    for (int L : {8, 9, 10}) {
        Choose(2, L, 1);
        Build(5);
        for (int i = 0; i < 62; ++i)
            if (Unit(1, i).iLV != 0) {
                // The type checks take the hero number, which is one above the table index.
                EXPECT_TRUE(CXGameUIStage::IsPlayerTypeMasterSlayer(i + 1, 1)) << L << " " << i;
            }
        // A fixed league passes through unchanged, unlike league 11, which is replaced by the one
        // drawn.
        EXPECT_EQ(Params().m_iBattleSelectedStage, L);
    }
}

TEST_F(PVPBuildTest, RandomLeagueDrawsOneOfTheFirstSix) {
    std::set<int> seen;
    // 39 seeds give each of the six leagues room to turn up; the set comparison also fails if a
    // league outside 0 to 5 is drawn.
    for (unsigned seed = 1; seed < 40; ++seed) {
        Choose(1, 11, 1);
        Build(seed);
        seen.insert(Params().m_iBattleSelectedStage);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
    Choose(1, 7, 1);
    // Planted by hand because the last random build left its own draw here, and league 7 reads
    // whatever the field holds.
    Params().m_iBattleSelectedStage = 4;
    Build(1);
    EXPECT_EQ(Params().m_iBattleSelectedStage, 4) << "league 7 keeps the previous stage";
}

TEST_F(PVPBuildTest, ASecondRecordReplacesItsSide) {
    // VS mode 2 is needed for side 3 to take part; side 1 has no saved record and serves as the
    // comparison.
    Choose(2, 5, 2);
    XGameUploadDatas& second = Data().m_tGamePVPSavedID[3];
    second.strUserID = "rival";
    second.iNation = 77;
    second.iRankingPos = 12;
    second.bLoaded = 1;
    // The saved hero gets a level but no unit number, so the 6 expected below has to come from the
    // build: entry 5 plus one.
    Params().m_XGameVSPlayerSaved[3][5].iLV = 33;
    Params().m_XGameBaseLVSaved[3][2].iLV = 21;
    Build(3);
    EXPECT_EQ(Data().m_tGamePVPPlayer[3].strUserID, "rival");
    EXPECT_EQ(Unit(3, 5).iLV, 33);
    EXPECT_EQ(Unit(3, 5).UnitID(), 6) << "unit numbers follow the replacement";
    for (int i = 0; i < 62; ++i)
        if (i != 5) {
            // The saved table replaces the side as a whole. Had it been merged, generated heroes
            // would remain in other entries.
            EXPECT_EQ(Unit(3, i).iLV, 0) << i;
        }
    EXPECT_EQ(BaseOf(3, 2).iLV, 21);
    EXPECT_EQ(Scene().m_XGamePVPSide[3].iNation, 77) << "a real player keeps its nation";
    EXPECT_EQ(Scene().m_XGamePVPSide[3].iRank, 12);
    int generated = 0;
    for (int i = 0; i < 62; ++i) generated += Unit(1, i).iLV != 0;
    EXPECT_GT(generated, 0) << "side 1 stays generated";
}

TEST_F(PVPBuildTest, CommandersAreCutToTheirFamilyCaps) {
    struct Case {
        int family, entry, unitID;
        int64_t level, shown;
    };
    // Unit numbers follow the family: entry 12 of family 0 is 13, while families 1, 2 and 3 count
    // from 750, 760 and 770, so entry 1 of family 3 is 771. The shown caps are 49, 53, 59 and 47.
    const Case cases[] = {{0, 12, 13, 70, 49}, {1, 1, 751, 80, 53}, {2, 0, 760, 90, 59}, {3, 1, 771, 60, 47}};
    for (const Case& c : cases) {
        Choose(1, 2, 1);
        XGameUploadDatas& second = Data().m_tGamePVPSavedID[1];
        second.strUserID = "rival";
        second.iFamily = c.family;
        second.bLoaded = 1;
        // The saved table outlives each case, so it is emptied first. Otherwise the hero of an
        // earlier case would still be there and could compete for commander.
        std::fill(std::begin(Params().m_XGameVSPlayerSaved[1]), std::end(Params().m_XGameVSPlayerSaved[1]),
                  XGameVSPlayer{});
        XGameVSPlayer& u = Params().m_XGameVSPlayerSaved[1][c.entry];
        u.iFamily = c.family;
        u.iLV = c.level;
        u.UnitID() = c.unitID;
        u.iCostumeID = 2;
        Build(4);
        const XGamePVPSide& side = Scene().m_XGamePVPSide[1];
        EXPECT_EQ(side.iIconID, c.entry) << c.family;
        EXPECT_EQ(side.iEntry, c.entry) << c.family;
        EXPECT_EQ(side.iLV, c.shown) << c.family;
        const XGameUploadDatas& slot = Data().m_tGamePVPPlayer[1];
        EXPECT_EQ(slot.iPortraitID, c.entry);
        EXPECT_EQ(slot.iPortraitKind, c.family);
        EXPECT_EQ(slot.iLevel, c.shown);
        EXPECT_EQ(slot.iCostume, 2);
        // The cap touches the shown level alone: in the first case the side shows 49 while the
        // hero keeps 70 in the table.
        EXPECT_EQ(Unit(1, c.entry).iLV, c.level) << "the table keeps its level";
    }
}

TEST_F(PVPBuildTest, NoItemsInTheFirstLeague) {
    for (unsigned seed = 1; seed < 20; ++seed) {
        Choose(0, 0, 1);
        Params().m_XFactoryItems[0][10].iValue[0] = 1; // owned items raise nothing here
        Build(seed);
        // The whole range of 128 slots is checked, not just the 20 factory and 9 defense slots
        // that the dump prints.
        for (int j = 0; j < 128; ++j) {
            EXPECT_FALSE(On(Params().m_XFactoryItems[1][j])) << seed << " " << j;
            EXPECT_FALSE(On(Params().m_XDefenseItems[1][j])) << seed << " " << j;
        }
    }
}

TEST_F(PVPBuildTest, ItemsOfTheTopLeagueUseTheirLevels) {
    int factory = 0, defense = 0;
    Params().m_iGameMode = 1;
    // Items are drawn by chance, so hits are added up over 29 seeds; a single build may leave a
    // kind of item empty.
    for (unsigned seed = 1; seed < 30; ++seed) {
        Choose(2, 6, 1);
        Build(seed);
        for (int j = 0; j < 20; ++j) factory += On(Params().m_XFactoryItems[1][j]);
        for (int j : {0, 1, 2, 6, 7, 8}) {
            const XGameBattleItem& d = Params().m_XDefenseItems[1][j];
            // The level is read for items that are on; a slot that is off says nothing about
            // levels.
            if (!On(d)) continue;
            ++defense;
            int64_t level;
            std::memcpy(&level, &d.iValue[3], sizeof level);
            EXPECT_GE(level, 0);
            EXPECT_LE(level, 29);
        }
        for (int j : {0, 2, 4, 6}) EXPECT_FALSE(On(Params().m_XFactoryItems[1][j])) << "skipped in PVP";
    }
    EXPECT_GT(factory, 0);
    EXPECT_GT(defense, 0);
}

TEST_F(PVPBuildTest, TrophyValueFromItemsAndBattleships) {
    CXGameUIParams& p = Params();
    // A base of type 3 adds no battleship value, which leaves the item part to be measured alone.
    p.m_XGameBaseLV[1][0].iFamily = 3;
    EXPECT_EQ(TrophyValue(p, 1, 4), 0) << "every item off and no battleship value";
    for (int j = 0; j < 20; ++j) scene_buttons::SetBattleItemCount(p.m_XFactoryItems[1][j], 1);
    for (int j = 0; j < 9; ++j) scene_buttons::SetBattleItemCount(p.m_XDefenseItems[1][j], 1);
    // With all items on, the item part is 570 and recurs in each sum below; what is added to it
    // comes from the bases' types.
    EXPECT_EQ(TrophyValue(p, 1, 4), 100 + 200 + 270);
    p.m_XGameBaseLV[1][0].iFamily = 2;
    p.m_XGameBaseLV[2][0].iFamily = 0;
    p.m_XGameBaseLV[3][0].iFamily = 1;
    EXPECT_EQ(TrophyValue(p, 1, 4), 570 + 200);
    EXPECT_EQ(TrophyValue(p, 2, 4), 570 + 320);
    // The doubling covers the battleship part and not the items: 570 + 2 * 420 = 1410, where
    // doubling everything would give 1980.
    EXPECT_EQ(TrophyValue(p, 3, 1), 570 + 2 * 420) << "doubled in leagues 0 and 1";
    // VS mode 4 counts no battleship, so the bases set above leave the sum at 570.
    EXPECT_EQ(TrophyValue(p, 4, 4), 570);
}

TEST_F(PVPBuildTest, ShownValuesByLeagueGroup) {
    struct Case {
        int G, L;
        int64_t pointsLow, pointsHigh, rankLow, rankHigh;
    };
    // Points follow the league and ranks follow the group in these rows. League 2 of group 2 has
    // equal bounds of 0, so it must show exactly 0 points.
    const Case cases[] = {{2, 6, 3200, 3200 + 1799, 1, 300},     {2, 4, 2000, 2599, 1, 300},
                          {2, 2, 0, 0, 1, 300},                  {1, 3, 1500, 1999, 500, 1499},
                          {0, 1, 500, 999, 10000, 19999},        {0, 0, 0, 499, 10000, 19999}};
    for (const Case& c : cases)
        for (unsigned seed = 1; seed < 6; ++seed) {
            Choose(c.G, c.L, 1);
            Build(seed);
            const XGamePVPSide& s = Scene().m_XGamePVPSide[1];
            EXPECT_GE(s.iPoint, c.pointsLow) << c.G << " " << c.L;
            EXPECT_LE(s.iPoint, c.pointsHigh) << c.G << " " << c.L;
            EXPECT_GE(s.iRank, c.rankLow) << c.G << " " << c.L;
            EXPECT_LE(s.iRank, c.rankHigh) << c.G << " " << c.L;
            EXPECT_EQ(s.iLeague, c.L);
            // The opponent's score is kept in two places, and the battle parameters must agree
            // with side 1.
            EXPECT_EQ(Params().m_iPVPOpponentScore, s.iPoint);
            EXPECT_GE(s.iNation, 0);
            EXPECT_LE(s.iNation, 234);
        }
}

TEST_F(PVPBuildTest, NationFilterAndKeptRank) {
    scene_records::SetOptionsExtWord(OFS_OPTIONSEXT_NATION, 40);
    scene_records::SetOptionsExtWord(OFS_PVP_NATION_FILTER, 1);
    Choose(1, 2, 1);
    // The mark is used up by the build that honours it: the first build keeps rank 4 and clears
    // the mark, the second, with the same seed, draws a new rank.
    Scene().m_XGamePVPSide[1].bKeep = 1;
    Scene().m_XGamePVPSide[1].iRank = 4;
    Build(9);
    EXPECT_EQ(Scene().m_XGamePVPSide[1].iNation, 40);
    EXPECT_EQ(Scene().m_XGamePVPSide[1].iRank, 4) << "a kept rank survives one build";
    EXPECT_EQ(Scene().m_XGamePVPSide[1].bKeep, 0);
    Build(9);
    EXPECT_NE(Scene().m_XGamePVPSide[1].iRank, 4);
}

TEST_F(PVPBuildTest, NationsWrapIntoTheTable) {
    // The filter has to be off here; with it on, the opponent simply takes the player's own
    // nation.
    scene_records::SetOptionsExtWord(OFS_PVP_NATION_FILTER, 0);
    std::set<int> seen;
    // Own nations at both ends of 0 to 234, so that a nation picked near them runs past an end and
    // has to wrap.
    for (int own : {0, 1, 233, 234})
        for (unsigned seed = 1; seed < 30; ++seed) {
            scene_records::SetOptionsExtWord(OFS_OPTIONSEXT_NATION, own);
            Choose(0, 2, 1);
            Build(seed);
            const int n = Scene().m_XGamePVPSide[1].iNation;
            EXPECT_GE(n, 0);
            EXPECT_LE(n, 234);
            seen.insert(n);
        }
    EXPECT_TRUE(seen.count(221)) << "the 50 % nation";
    EXPECT_TRUE(seen.count(232) || seen.count(233)) << "a nation below 0 wraps to the top";
    EXPECT_TRUE(seen.count(1) || seen.count(0)) << "a nation above 234 wraps to the bottom";
}

TEST_F(PVPBuildTest, GoldRewardMinimumsAndCap) {
    const int minimums[7] = {30, 40, 50, 60, 70, 90, 120};
    for (int L = 0; L <= 6; ++L) {
        // Group 3 generates no heroes, so the reward falls back to the league's minimum.
        Choose(3, L, 1); // no generated army: the sum is 0
        Build(1);
        EXPECT_EQ(Params().m_iBattlePVPGoldReward, minimums[L]) << L;
    }
    Choose(3, 9, 1);
    Build(1);
    EXPECT_EQ(Params().m_iBattlePVPGoldReward, 90);
    // A strong second record: the sum is far above the cap.
    Data().m_tGamePVPSavedID[1].strUserID = "strong";
    // 62 heroes at level 5000 with all 19 parts at 9 push the sum far beyond 1500, so the cap
    // decides the result.
    for (int i = 0; i < 62; ++i) {
        Params().m_XGameVSPlayerSaved[1][i].iLV = 5000;
        for (int j = 0; j < 19; ++j) Params().m_XGameVSPlayerSaved[1][i].PartLV(j) = 9;
    }
    Choose(2, 6, 1);
    // Opened after the earlier builds so that it sees one build's lines. Build opens a capture of
    // its own inside this one, and the lines must still arrive here.
    plat::LogCapture log;
    Build(1);
    EXPECT_EQ(Params().m_iBattlePVPGoldReward, 1500);
    // The reward's debug line keeps its breaks: the kept reward, the gold sum and the base level.
    int found = 0;
    for (const std::string& line : log.Lines())
        if (line.find("m_iBattlePVPReward") != std::string::npos) {
            ++found;
            // rfind with position 0 can match at the start alone, so this checks the beginning of
            // the message. The message holds line breaks itself yet counts as one captured entry.
            EXPECT_EQ(line.rfind(" Old, \n1500 m_iBattlePVPReward, \n", 0), 0u) << line;
            EXPECT_NE(line.find(" fGold, \n"), std::string::npos) << line;
            // The tail compared is 10 characters long, the length of " fAPAdded,"; a trailing
            // break or space would fail.
            EXPECT_EQ(line.substr(line.size() - 10), " fAPAdded,") << line;
        }
    EXPECT_EQ(found, 1);
}

class PVPRewardsTest : public PVPBuildTest {
protected:
    void Rewards(int L, int64_t P0, int64_t P1, int streak, int64_t selected, int mode = 0) {
        // The league fought in and the player's selected league are separate inputs; their
        // distance decides how much of the streak bonus is paid. Each input is written on every
        // call, so nothing carries over from the previous case.
        Params().m_iBattleSelectedStage = L;
        scene_records::SetOptionsExtWord(OFS_OPTIONSEXT_PVP_SCORE, P0);
        scene_records::SetOptionsExtWord(OFS_PVP_SELECTED_LEAGUE, selected);
        scene_records::SetOptionsExtWord(OFS_PVP_REWARD_MODE, mode);
        Scene().m_XGamePVPSide[1].iPoint = P1;
        CXGameUIPlayType::ms_pSingleton->m_iGamePvPWinCount = streak;
        Scene().SetBattlePVPRewards();
    }
};

TEST_F(PVPRewardsTest, LeagueTableStreaksAndDifference) {
    struct Case {
        int L;
        int64_t P0, P1;
        int streak;
        int64_t selected;
        int prize, multiple, lose;
    };
    // The streak bonus applies to the league's prize before the score part is added: in league 4 a
    // streak of 2 gives 520 * 1.1 + 40 = 612, not 560 * 1.1 = 616. The score part is 40 at equal
    // scores and moves in steps of 20: 60 at 100 above, 20 at 200 below, 0 at 300 below. League 7
    // pays like league 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 120 + 40, 0, 40},
        {3, 1500, 1599, 0, 3, 380 + 40, 6, 120},     // 99 above
        {3, 1500, 1600, 0, 3, 380 + 60, 7, 120},     // 100 above
        {6, 3200, 3000, 0, 6, 1000 + 20, 24, 250},   // 200 below
        {6, 3200, 2900, 0, 6, 1000 + 0, 24, 250},    // 300 below
        {6, 3200, 3400, 0, 6, 1000 + 80, 25, 250},
        {4, 2000, 2000, 1, 4, 520 + 40, 12, 150},    // a streak of 1: no bonus
        {4, 2000, 2000, 2, 4, 572 + 40, 13, 150},    // 10 %
        {4, 2000, 2000, 9, 4, 780 + 40, 18, 150},    // as 7: 50 %
        {4, 2000, 2000, 9, 3, 650 + 40, 15, 150},    // tier one above the league: half
        {4, 2000, 2000, 9, 2, 520 + 40, 12, 150},    // two above: none
        {7, 0, 0, 0, 0, 120 + 40, 0, 40},
    };
    for (const Case& c : cases) {
        Rewards(c.L, c.P0, c.P1, c.streak, c.selected);
        EXPECT_EQ(Params().m_iBattlePVPReward, c.prize) << c.L << " " << c.P1 - c.P0 << " " << c.streak;
        EXPECT_EQ(Params().m_iBattleRewardGems, c.multiple) << c.L << " " << c.P1 - c.P0 << " " << c.streak;
        EXPECT_EQ(Params().m_iBattleLoseGold, c.lose) << c.L;
    }
}

TEST_F(PVPRewardsTest, RewardModeOneGivesTheGoldRewardAsSecondReward) {
    Params().m_iBattlePVPGoldReward = 2200;
    Rewards(5, 2600, 2600, 0, 5, 1);
    EXPECT_EQ(Params().m_iBattlePVPReward, 0);
    EXPECT_EQ(Params().m_iBattleRewardGems, 2);
    EXPECT_EQ(Params().m_iBattleLoseGold, 200);
    // A small gold reward still pays out: 2200 gave 2 above, and 40 gives 1 instead of 0.
    Params().m_iBattlePVPGoldReward = 40;
    Rewards(5, 2600, 2600, 0, 5, 1);
    EXPECT_EQ(Params().m_iBattleRewardGems, 1);
    // A marker value that no league here pays, so an untouched field can be told from one written
    // again.
    Params().m_iBattleLoseGold = 7;
    Rewards(5, 2600, 2600, 0, 5, 2);
    EXPECT_EQ(Params().m_iBattleLoseGold, 7) << "another mode changes nothing";
}

// Recorded results of every league row (VS modes 1 and 2, seed 21) in data/pvp_build_replay.txt: a change
// there is a change of the generated opponents, their draws or their order. PVP_BUILD_RECORD=1 re-records.
TEST_F(PVPBuildTest, RecordedReplayOfEveryLeagueRow) {
    std::string replay;
    // One fixture serves all rows and its records carry over between builds, so the order of modes
    // and rows belongs to the recording.
    for (int vs : {1, 2})
        for (size_t r = 0; r < std::size(kRows); ++r) {
            Choose(kRows[r].G, kRows[r].L, vs);
            // Seeded again for each row, so a row that draws more or fewer numbers does not shift
            // the random sequence of the rows after it.
            Build(21);
            const std::string dump = Dump();
            // The heading names the row, so a difference in the recording points to its group,
            // league and mode.
            replay += "# G" + std::to_string(kRows[r].G) + " L" + std::to_string(kRows[r].L) + " vs" +
                      std::to_string(vs) + "\n" + dump + (dump.empty() || dump.back() != '\n' ? "\n" : "");
        }
    testing_support::ExpectRecordedText(replay, __FILE__, "pvp_build_replay.txt", "PVP_BUILD_RECORD");
}

} // namespace
