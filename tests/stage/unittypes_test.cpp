// The unit classes at the edges of their id sets, the prices with and without the mineral power-up, the
// capacity of the saved base level and the vehicle box counts; plus the defence purchase limits.
#include "shell/UIHostFixture.h"

#include "battle/core/CXPlayer.h"
#include "formats/StatTableWriter.h"
#include "render/CXStateLoader.h"
#include "render/VXSPRITE.h"
#include "state/CXFileIOGameExt.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using S = CXGameUIStage;

// Every id from -2 to 260 that a test accepts.
template <class F> std::vector<int> Members(F test) {
    // The scan starts below zero so that a test which wrongly accepts 0 or a negative id is
    // caught, and it ends at 260, so ids above that go unchecked here. Ids are collected in
    // ascending order, which the comparison with Ranges relies on.
    std::vector<int> ids;
    for (int id = -2; id <= 260; ++id)
        if (test(id)) ids.push_back(id);
    return ids;
}
// Both ends of a pair are included, so {22, 22} yields the single id 22 and {1, 12} yields twelve
// ids. Vectors compare element by element, so the pairs must be written in ascending order and
// must not overlap, or an equal set would still compare as different.
std::vector<int> Ranges(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> ids;
    for (auto [a, b] : ranges)
        for (int id = a; id <= b; ++id) ids.push_back(id);
    return ids;
}

// Comparing whole vectors fails on an extra id as well as on a missing one. Some rows are unions
// of others and have to change with them: "hero or master" is the master row plus the hero row,
// and "master or slayer" on side 1 covers masters, heroes, slayers and mechanics, for example
// 39-43 from the mechanics joined with 44 from the slayers. Soldiers such as 18 stay out of it.
TEST(UnitTypeTest, EachSetHoldsExactlyItsIds) {
    struct Case {
        const char* name;
        std::vector<int> got, want;
    } cases[] = {
        {"master", Members(S::IsPlayerTypeMaster), Ranges({{1, 12}})},
        {"hero", Members(S::IsPlayerTypeHero), Ranges({{13, 17}, {46, 57}, {59, 62}})},
        {"soldier", Members(S::IsPlayerTypeSoldier), Ranges({{18, 19}, {22, 22}, {24, 27}, {36, 38}})},
        {"slayer", Members(S::IsPlayerTypeSlayer), Ranges({{28, 35}, {44, 44}})},
        {"mechanic", Members(S::IsPlayerTypeMechanic), Ranges({{20, 21}, {23, 23}, {39, 43}, {58, 58}})},
        {"hero or master", Members(S::IsPlayerTypeHeroMaster), Ranges({{1, 17}, {46, 57}, {59, 62}})},
        {"master or slayer", Members([](int id) { return S::IsPlayerTypeMasterSlayer(id, 1); }),
         Ranges({{1, 17}, {20, 21}, {23, 23}, {28, 35}, {39, 44}, {46, 62}})},
        {"shoots", Members(S::IsPlayerTypeHasShoot),
         Ranges({{1, 2}, {5, 6}, {11, 11}, {17, 18}, {22, 23}, {25, 27}, {36, 37}, {112, 112}, {119, 119},
                 {130, 131}, {150, 150}, {181, 181}, {184, 184}})},
        {"after delay", Members(S::IsPlayerTypeAttackAfterDelay), Ranges({{132, 135}, {178, 179}, {182, 183}})},
        {"no jump", Members(S::IsPlayerTypeHasNotJump), Ranges({{38, 44}, {58, 58}})},
        {"zombie", Members(S::IsPlayerTypeEnableInfectedZombie), Ranges({{1, 19}, {22, 22}, {24, 24}})},
        {"spirit item", Members(S::IsSpiritItemPlayer),
         Ranges({{1, 19}, {22, 22}, {24, 25}, {46, 57}, {59, 62}, {152, 154}, {164, 164}, {177, 177}, {194, 194},
                 {248, 249}})},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every set that differs, each
    // by its name.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(UnitTypeTest, SidesNegativesAndTheOwnedAndBattleshipComplements) {
    EXPECT_EQ(S::IsPlayerTypeMasterSlayer(1, 0), 1);
    EXPECT_EQ(S::IsPlayerTypeMasterSlayer(1, 2), 0) << "only sides 0 and 1";
    EXPECT_EQ(S::IsPlayerTypeMasterSlayer(1, -1), 0);
    // The four positive ids pin single points rather than a range: 61 and 2 answer 1 while 60 and
    // 25 answer 0. A negative id also answers 1.
    EXPECT_EQ(S::IsPlayerTypeHasNot(-1), 1);
    EXPECT_EQ(S::IsPlayerTypeHasNot(61), 1);
    EXPECT_EQ(S::IsPlayerTypeHasNot(60), 0);
    EXPECT_EQ(S::IsPlayerTypeHasNot(2), 1);
    EXPECT_EQ(S::IsPlayerTypeHasNot(25), 0);
    // Only 541, 542, 543 and 547 answer 0. The list takes their neighbours on both sides, and -541
    // shows that the sign is not dropped before the comparison.
    for (int id : {540, 544, 545, 546, 548, -541}) EXPECT_EQ(S::IsBattleshipTypeHasNot(id), 1) << id;
    for (int id : {541, 542, 543, 547}) EXPECT_EQ(S::IsBattleshipTypeHasNot(id), 0) << id;
    EXPECT_EQ(S::IsPlayerTypeNotBattlePlayer(1), 0);
    // The shot attack: 12 for the first group, 10 for the second, nothing else.
    EXPECT_EQ(S::IsPlayerEnableShootAttack(5, 12), 1);
    // Each group takes its own second argument and refuses that of the other: 5 goes with 12 and
    // 184 goes with 10, so swapping the two must give 0.
    EXPECT_EQ(S::IsPlayerEnableShootAttack(5, 10), 0);
    EXPECT_EQ(S::IsPlayerEnableShootAttack(184, 10), 1);
    EXPECT_EQ(S::IsPlayerEnableShootAttack(184, 12), 0);
    // The null case comes first because this function takes a unit pointer and not an id, and a
    // missing unit has to count as a plain no.
    EXPECT_EQ(S::IsPlayerTypeGrabEnemy(nullptr), 0);
    CXPlayer unit;
    unit.m_iType = 208;
    EXPECT_EQ(S::IsPlayerTypeGrabEnemy(&unit), 1);
    unit.m_iType = 207;
    EXPECT_EQ(S::IsPlayerTypeGrabEnemy(&unit), 0);
}

TEST(UnitTypeTest, CapacityOfTheBaseLevel) {
    // Level -5 is where the floor of 200 begins: -6 gives the same 200, and -4 is the first level
    // above it with 300. The steps are not even, since 0 to 1 alone adds 600.
    EXPECT_EQ(S::GetBaseMineralForLevel(-6), 200);
    EXPECT_EQ(S::GetBaseMineralForLevel(-5), 200);
    EXPECT_EQ(S::GetBaseMineralForLevel(-4), 300);
    EXPECT_EQ(S::GetBaseMineralForLevel(0), 1700);
    EXPECT_EQ(S::GetBaseMineralForLevel(1), 2300);
    // A damaged saved level stops at the int range and the frame goes on.
    EXPECT_EQ(S::GetBaseMineralForLevel(INT64_MAX - 10), INT_MAX);
    // The lowest possible level must land on the same floor of 200 as -6, so the arithmetic may
    // not wrap round to a large capacity.
    EXPECT_EQ(S::GetBaseMineralForLevel(INT64_MIN), 200);
}

TEST(UnitTypeTest, VehicleBoxCountsAndTheRoundDown) {
    struct Case {
        int vehicle;
        int count;
        // The attack value expected after the call, which starts from 10. With 5 boxes it becomes
        // 50 and with 6 it becomes 60; vehicles without boxes leave it at 10.
        float attack;
    } cases[] = {{0, 5, 50}, {-3, 5, 50}, {2, 6, 60}, {4, 6, 60}, {11, 5, 50}, {3, 0, 10}, {8, 0, 10}, {12, 0, 10}};
    for (const Case& c : cases) {
        // The call changes attack through its argument, so it is set back to 10 for each case;
        // otherwise the 50 of one vehicle would carry over into the next.
        float attack = 10;
        int unused = 0;
        EXPECT_EQ(S::GetAPVehicleBoxCount(c.vehicle, 0, attack, unused), c.count) << c.vehicle;
        EXPECT_FLOAT_EQ(attack, c.attack) << c.vehicle;
    }
    float attack = 10;
    int unused = 0;
    EXPECT_EQ(S::GetAPBoxCount(0, 0, attack, unused), 0);
    // Prices under 1000 pass unchanged, and from 1000 on they drop to the hundred below. 999 and
    // 1000 sit on both sides of that limit, and 1299.5 shows that the result is never rounded up
    // to 1300.
    for (auto [in, out] : {std::pair{999.0f, 999.0f}, {1000.0f, 1000.0f}, {1250.0f, 1200.0f}, {1299.5f, 1200.0f}}) {
        float price = in;
        S::GetUnitMineralRoundDown(price);
        EXPECT_FLOAT_EQ(price, out) << in;
    }
}

// Frames with an attack box, or their frame times: the frame's own delay percent, else the motion's
// delay, each at least 1 tick.
TEST(UnitTypeTest, AttackBoxFramesAndTheirTimes) {
    VXSPRITEFRAME frames[4] = {};
    for (VXSPRITEFRAME& f : frames) f.Reset();
    // Frame 0 is left as Reset made it and must not count. Slot 7 of rcBoxLeft carries the frame's
    // delay percent: 350 stands for 3.5 ticks and 40 for 0.4, while frame 1 sets none and so takes
    // the 2.5 of its motion. Frame 3 has its left edge at 0 and still counts as having a box.
    frames[1].rcBoxLeft[0] = 8, frames[1].rcBoxRight[0] = 70;
    frames[2].rcBoxLeft[0] = -10, frames[2].rcBoxRight[0] = 40, frames[2].rcBoxLeft[7] = 350;
    frames[3].rcBoxLeft[0] = 0, frames[3].rcBoxRight[0] = 5, frames[3].rcBoxLeft[7] = 40;
    VXSPRITEMOTION motions[2] = {{4, 2.5f, frames}, {0, 1, nullptr}};
    VXSPRITE sprite{};
    sprite.pMotion = motions;
    sprite.nSprCount = 2;
    EXPECT_EQ(S::GetAttackBoxCount(&sprite, 0, 0), 3);
    EXPECT_EQ(S::GetAttackBoxCount(&sprite, 0, 1), 7); // boxes of 2.5 + 3.5 + 1 (0.4 raised to 1)
    // Motion 1 exists but has no frames and a null frame pointer, 2 equals nSprCount and so is one
    // past the end, and -1 lies before the start. All must give 0 without a frame being read.
    for (int motion : {1, 2, -1}) EXPECT_EQ(S::GetAttackBoxCount(&sprite, motion, 0), 0) << motion;
    EXPECT_EQ(S::GetAttackBoxCount(nullptr, 0, 0), 0);
}

TEST(UnitTypeTest, DefencePurchaseLimits) {
    // Only 302 to 304 have a limit. Their neighbours 301 and 305 give 0, and so does -302, which
    // must not be taken for 302.
    for (auto [id, limit] : {std::pair{301, 0}, {302, 99}, {303, 100}, {304, 119}, {305, 0}, {-302, 0}})
        EXPECT_EQ(S::GetDefenseBuyStageMax(id), limit) << id;
}

// Loads a stat table of three priced units, so that the price functions read known numbers. The
// tests address units by index while the rows carry ids, and index 0 belongs to id 1.
class UnitPriceTest : public testing::Test, public shell_test::UIHostFixture {
protected:
    UnitPriceTest() {
        std::vector<formats::StatRow> rows;
        for (auto [id, price] : {std::pair{1, 1562.5f}, {2, 1187.5f}, {3, 1250.0f}}) {
            formats::StatRow r;
            r.row.iID = id;
            r.row.fScale = 1;
            r.row.fBuildMineral = price;
            rows.push_back(r);
        }
        MakeSingleton<CXStateLoader>()->LoadData(formats::WriteStatTable(rows), 0);
    }
    // This body runs before the base class destructors, so the loader is gone before the host
    // fixture is taken down.
    ~UnitPriceTest() override { DeleteSingleton<CXStateLoader>(); }
    // Takes the zero-based unit index, not the row id, and raises the saved mineral part of that
    // unit to level 3, which is what brings the price down by a fifth.
    void Discount(int index) {
        IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][index].XPartsLevel[XPlayerLevelIO::ID_PARTSMINERAL].fLV = 3;
    }
};

// Index 0 costs 1562.5, and four fifths of that is 1250, which rounds down to 1200. Index 1 costs
// 1187.5 and comes to 950, too low for rounding. Index 2 keeps its 1250, which shows that rounding
// belongs to the discount and not to every price.
TEST_F(UnitPriceTest, TheMineralPowerUpTakesAFifthAndRoundsLargePricesDown) {
    Discount(0);
    Discount(1);
    EXPECT_FLOAT_EQ(S::GetUnitMineralPlayers(0), 1200) << "1250 after the fifth, rounded down";
    EXPECT_FLOAT_EQ(S::GetUnitMineralPlayers(1), 950) << "below 1000: not rounded";
    EXPECT_FLOAT_EQ(S::GetUnitMineralPlayers(2), 1250) << "no power-up: no rounding either";
    EXPECT_FLOAT_EQ(S::GetUnitMineralPlayers(9), 0) << "no stat row";
    EXPECT_FLOAT_EQ(S::GetUnitMineralEnemies(2), 1250);
    EXPECT_FLOAT_EQ(S::GetUnitMineralEnemies(9), 0) << "no stat row: price 0, not a null read";
}

TEST_F(UnitPriceTest, CapacityFromTheSavedBaseLevel) {
    // The saved level goes through the same scale as GetBaseMineralForLevel, where level 1 gives
    // 2300.
    Game().XUnitsB[5].fUnitLV = 1;
    EXPECT_EQ(S::GetBaseMineralPlayers(), 2300);
}

} // namespace
