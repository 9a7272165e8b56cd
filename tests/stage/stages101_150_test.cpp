// Campaign stages 101-150 as the game builds them: stage 101 word for word, the builders' contract,
// the layout of every table and each ten stages' member table row by row.
#include "stagegen/StageSheet.h"
#include "support/StageTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>
#include <map>
#include <set>

namespace {

using stage_test::LoadStage;
using stage_test::StageTable;

// Each fault becomes a separate non-fatal failure, so one run lists every wrong cell of a table.
// The reported source line is the same for all of them, so only the text of the fault tells the
// stage and column.
void ExpectMemberTable(const char* markdown) {
    for (const std::string& fault : stage_test::CheckMemberTable(markdown)) ADD_FAILURE() << fault;
}

// The worked example of stage 101, as written.
const char* const kStage101 = R"(
#### Stage 101

`GetStageCreateInit101`: 65 records (15 unit, 50 event).

| id | kind | cap | start | end | w5 | w6 | w7 | w10 | w12 | w14 | w15 |
|---|---|---|---|---|---|---|---|---|---|---|---|
| 156 | 51 | 4 | 150 |  |  |  |  | 30 | 90 | -3 |  |
| 142 | 51 | 5 | 1200 |  |  |  |  | 30 |  | -3 |  |
| 151 | 51 | 3 | 1650 |  |  |  |  | 30 |  | 3 | 10 |
| 143 | 51 | 2 | 1950 |  |  |  |  | 20 |  | -3 |  |
| 145 | 51 | 2 | 2250 |  |  |  |  | 20 |  | -3 |  |
| 155 | 57 | 3 | 2400 |  | 2000 | -2 |  | 30 | 90 | 3 | 10 |
| 157 | 57 | 4 | 2700 |  | 1000 | -2 |  | 30 | 300 | -3 |  |
| 163 | 56 | 1 | 5400 |  | 700 | -2 | -1 | 1 | 900 | -5 |  |
| 235 | 51 | 3 | 2400 |  |  |  |  | 20 |  | -3 |  |
| 236 | 51 | 3 | 3600 |  |  |  |  | 10 |  | -3 |  |
| 241 | 51 | 2 | 4800 |  |  |  |  | 30 | 900 | -3 |  |
| 242 | 51 | 1 | 6000 |  |  |  |  | 20 | 900 | -3 |  |
| 243 | 51 | 1 | 7200 |  |  |  |  | 10 | 900 | -3 |  |
| 224 | 57 | 2 | 3000 |  | 900 | -2 |  | 2 | 600 | -3 | 10 |
| 225 | 56 | 1 | 4500 |  | 700 | -2 |  | 2 | 900 | 3 | 15 |

- kind 31: at 5400 n=655 w5=100; at 9000 n=659 w5=100
- kind 36: at 0 w5=29 w6=1 w8=2500
- kind 34: at 0 w5=3 w8=1 w9=1
- kind 39: at 2400 w5=3 w6=9
- kind 30: at -810
- kind 15: at 30-3000 w5=15; at 3000-6000 w5=20; at 6000-9000 w5=25; at 9000-12000 w5=12 w8=80; at 12000-15000 w5=8 w8=50; at 15000-18000 w5=8 w8=30; at 18000 w5=5 w8=20
- kind 3: at 30 n=3; at 150 n=3; at 300 n=5; at 900 n=3; at 1500 n=3; at 2100 n=7; at 3000 n=3; at 4500 n=6; at 6000 n=7; at 7500 n=5; at 9000 n=5
- kind 4: at 13500 n=3; at 15000 n=3
- kind 5: at 80-150 n=3 w5=270 w6=1 w8=5 w9=90 w10=150; at 40-150 n=3 w5=270 w6=1 w8=5 w9=30 w10=150; at 50-150 n=3 w5=90 w8=5 w9=30 w10=150 w16=1
- kind 6: at 3000-4500 w5=1500; at 6000-7500 w5=1500; at 9000-10500 w5=1500
- kind 8: at 30-900 w5=1200 w11=1; at 1500-2400 w5=1200 w11=1; at 3600-4500 w5=1200 w11=1
- kind 7: at 900-1800 w11=2 w12=0.1 w13=0.1; at 3600-4500 w11=2 w12=0.1 w13=0.1; at 6300-7200 w11=2 w12=0.1 w13=0.1
- kinds 9-14: k11 at 30-1500; k12 at 1500-4500; k9 at 4500-9000
- kind 73: at 300-600 w5=3; at 1200-1500 w5=3; at 2400-2700 w5=5; at 3600-3900 w5=7; at 6000-6300 w5=7; at 7500-7800 w5=7
- kind 37: at 30-3000 w5=10; at 3000-6000 w5=5
- kind 72: at 9000 w5=-3
)";

TEST(Stages101To110, Stage101WordForWord) {
    std::vector<stagegen::SheetStage> sheet;
    std::string error;
    // The raw string begins with a line break; + 1 skips it, so the reader starts at the stage
    // heading.
    ASSERT_TRUE(stagegen::ReadSheet(kStage101 + 1, "stage101", sheet, error)) << error;
    const StageTable t = LoadStage(101);
    ASSERT_EQ(t.iCount, 65);
    ASSERT_EQ(sheet.at(0).records.size(), 65u);
    // Whole records are compared byte by byte, so words that no single check names are covered
    // too, and a fraction such as 0.1 must be the very same single on both sides. The two size
    // checks above are fatal because this loop indexes both tables.
    for (int i = 0; i < t.iCount; ++i)
        EXPECT_EQ(std::memcmp(&t.rows[i], &sheet[0].records[i], sizeof(XStageCreateInit)), 0) << "record " << i;
    // a few words read straight from the text
    EXPECT_EQ(t.rows[0].iUnitID, 156);
    EXPECT_EQ(t.rows[7].vParam.z, -1);       // type 163 on the fixed depth
    // In the records w5-w7 are vParam, w8-w10 vStep, w11-w13 vStepTick and w14-w16 vBonus. The -5
    // in column w14 of the eighth unit row is therefore vBonus.x.
    EXPECT_EQ(t.rows[7].vBonus.x, -5);
    // Record 20 follows from the order of the text: 15 units take 0-14, kind 31 takes 15 and 16,
    // and kinds 36, 34 and 39 one each up to 19. The start tick of kind 30 holds a signed offset,
    // not a time.
    EXPECT_EQ(t.rows[20].iKind, 30);
    EXPECT_EQ(t.rows[20].iTickStart, -810);
    EXPECT_EQ(t.rows[50].vStepTick.y, 0.1f); // the buffs' factor, nearest single
    EXPECT_EQ(t.rows[64].iKind, 72);
    EXPECT_EQ(t.rows[64].vParam.x, -3);
}

TEST(Stages101To150, BuildersKeepTheContract) {
    for (int st = 101; st <= 150; ++st) {
        SCOPED_TRACE(st);
        // The same table is built twice and compared as raw bytes. A builder that keeps state
        // between calls, or leaves a word unset, can differ here even though each table looks
        // right by itself.
        const StageTable a = LoadStage(st), b = LoadStage(st);
        // Fatal, because two empty tables would pass the byte comparison with nothing checked.
        ASSERT_GT(a.iCount, 0);
        ASSERT_EQ(a.iCount, b.iCount);
        EXPECT_EQ(std::memcmp(a.rows.get(), b.rows.get(), a.iCount * sizeof(XStageCreateInit)), 0);
    }
    EXPECT_EQ(LoadStage(101).iCount, 65);
    EXPECT_EQ(LoadStage(150).iCount, 134);
}

// Event groups in the lot's order; kinds 9-14 are one group. Stage 105 puts kind 76 after kind 15.
int GroupRank(int stage, int kind) {
    // The place in this list gives the rank, doubled so that an odd number is free between
    // neighbours. Kind 15 ranks 20 and kind 3 ranks 22, which leaves 21 for kind 76 in stage 105;
    // in other stages 76 ranks 14.
    static const int kOrder[] = {67, 31, 66, 36, 34, 35, 33, 76, 39, 30, 15, 3, 4, 5, 6, 8, 7, 9, 73, 74, 37, 72};
    // Folding 10-14 into 9 gives them one rank, so they may follow each other in any order. Stage
    // 101 lists 11, 12, 9.
    if (kind >= 10 && kind <= 14) kind = 9;
    if (stage == 105 && kind == 76) return 2 * 10 + 1; // between 15 (rank 10) and 3 (rank 11)
    for (int i = 0; i < static_cast<int>(std::size(kOrder)); ++i)
        if (kOrder[i] == kind) return 2 * i;
    // A kind missing from the list gives -1, which the layout test treats as a failure. A new kind
    // therefore has to be added to kOrder first.
    return -1;
}

TEST(Stages101To150, LayoutOfEveryTable) {
    for (int st = 101; st <= 150; ++st) {
        SCOPED_TRACE(st);
        const StageTable t = LoadStage(st);
        bool events = false;
        int rank = -1;
        std::map<int, int> kinds;
        for (int i = 0; i < t.iCount; ++i) {
            const XStageCreateInit& r = t.rows[i];
            // A record with a unit id is a producer and one without is an event. Once an event has
            // been seen no further producer may follow, so all units stand at the front of the
            // table.
            if (r.iUnitID != 0) {
                EXPECT_FALSE(events) << "unit record " << i << " after the events";
                continue;
            }
            events = true;
            ++kinds[r.iKind];
            const int g = GroupRank(st, r.iKind);
            ASSERT_GE(g, 0) << "record " << i << " of kind " << r.iKind;
            // Equal ranks are allowed, since a group holds several records. A kind that comes back
            // after a later group has begun has a lower rank and fails.
            EXPECT_GE(g, rank) << "record " << i << " of kind " << r.iKind << " out of its group's place";
            rank = g;
            if (r.iKind == 73) {
                EXPECT_EQ(r.iTickEnd, r.iTickStart + 300) << "gate " << i;
            }
        }
        // Reading a missing key from the map gives 0, so a stage without its single record of kind
        // 30 or 36 fails here as well.
        EXPECT_EQ(kinds[30], 1);
        EXPECT_EQ(kinds[36], 1);
        for (int k : {33, 34, 35, 76}) EXPECT_LE(kinds[k], 1) << "kind " << k;
    }
    // Records 29 to 31 of stage 105 read 15, 76, 3, the one place the odd rank 21 stands for.
    EXPECT_EQ(LoadStage(105).rows[30].iKind, 76);
    EXPECT_EQ(LoadStage(105).rows[29].iKind, 15);
    EXPECT_EQ(LoadStage(105).rows[31].iKind, 3);
}

// The column checks see a wrong cell in each column, and name a column they cannot check.
TEST(Stages101To150, MemberTableChecksCatchAWrongCell) {
    const char* const kWrong = R"(
| Stage | Size (unit + event) | Area (kind 30 w2) | Kind 34 | Quest (kind 36) | Producers (first-last start) | Producer kinds | Waves (kind 3: records / sum of n) | Largest tick | Hold ladder (kind 15 w5) | Gates (kind 73) | Gates (kind 73 w5, table order) | Colour |
|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 101 | 65 (14 + 51) | -540 | - | w5=29 w6=1 w8=2000 | 15 (150-7500) | 10 of kind 51, 3 of kind 57, 1 of kind 56 | 11 / 51 | 18300 | 15 20 25 12 8 8 | 7 | 3, 3, 5, 7, 7, 7 (w6 1000) | red |
)";
    const std::vector<std::string> faults = stage_test::CheckMemberTable(kWrong);
    // Twelve columns stand beside Stage and each gives one fault. The size cell counts as wrong
    // although 14 + 51 is still 65, because the split should be 15 + 50. A heading without a check
    // is a fault too, so a misspelt column cannot go by unchecked.
    ASSERT_EQ(faults.size(), 12u);
    EXPECT_NE(faults.back().find("no check for the column \"Colour\""), std::string::npos) << faults.back();
    // The counterpart with correct cells, showing that the checker does not simply object to
    // everything. For stage 106 a dash means that there is no record of kind 34.
    const char* const kRight = R"(
| Stage | Hold ladder (kind 15 w5) | Gates (kind 73) | Gates (kind 73 w5, table order) | Kind 34 |
|---|---|---|---|---|
| 101 | 15 20 25 12 8 8 5 | 6 | 3, 3, 5, 7, 7, 7 | w5=3 w8=1 w9=1 |
| 106 | 15 20 25 30 15 10 5 | 5 | 3, 3, 5, 3, 5 | - |
)";
    for (const std::string& fault : stage_test::CheckMemberTable(kRight)) ADD_FAILURE() << fault;
}

TEST(Stages101To110, MemberTableRowByRow) {
    // Every cell is worked out again from the built table. The waves cell 11 / 50 of stage 101,
    // for example, means 11 records of kind 3 whose counts 3+3+5+3+3+7+3+6+7+5+5 add up to 50.
    ExpectMemberTable(R"(
| Stage | Size (unit + event records) | Area (kind 30 w2) | Kind 34 | Quest (kind 36) | Producers (first-last start) | Producer kinds | Waves (kind 3: records / sum of n) | Largest tick |
|---|---|---|---|---|---|---|---|---|
| 101 | 65 (15 + 50) | -810 | w5=3 w8=1 w9=1 | w5=29 w6=1 w8=2500 | 15 (150-7200) | 10 of kind 51, 3 of kind 57, 2 of kind 56 | 11 / 50 | 18000 |
| 102 | 60 (13 + 47) | 540 | w5=2 w8=2 w9=1 | w5=29 w6=1 w8=2500 | 13 (300-7500) | 8 of kind 51, 4 of kind 57, 1 of kind 53 | 11 / 45 | 18000 |
| 103 | 61 (14 + 47) | -810 | w5=2 w9=1 w10=888 | w5=29 w6=1 w8=1000 w9=30 | 14 (150-6600) | 10 of kind 51, 3 of kind 56, 1 of kind 57 | 11 / 52 | 18000 |
| 104 | 66 (15 + 51) | -540 | w5=5 w9=1 w10=888 | w5=29 w6=1 w8=1000 w9=30 | 15 (30-7500) | 10 of kind 51, 3 of kind 56, 1 of kind 55, 1 of kind 61 | 14 / 67 | 18000 |
| 105 | 78 (15 + 63) | 0 | w5=2 w8=1 w9=1 | w5=29 w6=1 w9=50 w14=269 w15=5 | 15 (300-10500) | 8 of kind 51, 4 of kind 57, 2 of kind 56, 1 of kind 53 | 14 / 68 | 21000 |
| 106 | 63 (18 + 45) | -810 | - | w5=29 w6=1 w8=3000 | 18 (150-4500) | 16 of kind 51, 2 of kind 57 | 13 / 51 | 18000 |
| 107 | 70 (18 + 52) | -540 | - | w5=29 w6=1 w8=1500 w9=30 | 18 (30-6600) | 10 of kind 51, 4 of kind 56, 3 of kind 62, 1 of kind 57 | 16 / 77 | 18000 |
| 108 | 68 (18 + 50) | 0 | - | w5=29 w6=1 w8=2500 | 18 (150-12000) | 8 of kind 51, 4 of kind 57, 3 of kind 0, 3 of kind 56 | 16 / 75 | 18000 |
| 109 | 68 (12 + 56) | -540 | w5=1 w9=2 w10=888 | w5=29 w6=1 w8=1000 w9=30 | 12 (150-6900) | 8 of kind 51, 2 of kind 56, 2 of kind 57 | 17 / 82 | 18000 |
| 110 | 84 (24 + 60) | 1620 | w5=2 w8=1 w9=1 | w5=29 w6=1 w9=100 w14=273 w15=3 | 24 (150-12000) | 14 of kind 51, 6 of kind 57, 2 of kind 53, 2 of kind 56 | 16 / 77 | 25500 |
)");
}

TEST(Stages111To120, MemberTableRowByRow) {
    // The cell "all 0" of stage 112 means that the background record exists with no word set,
    // which is not the same as having none. The last tick of stage 120 is 90000 because its
    // twelfth rung of kind 15 starts there.
    ExpectMemberTable(R"(
| Stage | Records (unit + event) | Area (kind 30 w2) | Background (kind 34) | Quest (kind 36) | Producers (first-last start) | Waves (kind 3: records / sum of w1) | Gates (kind 73 w5, table order) | Last tick |
|---|---|---|---|---|---|---|---|---|
| 111 | 69 (17 + 52) | 1080 | w5=6 w9=1 | w5=29 w6=1 w8=3000 | 17 (300-13500) | 16 / 85 | 3, 3, 3, 5, 5, 5 | 18000 |
| 112 | 70 (23 + 47) | 540 | all 0 | w5=29 w6=1 w8=3000 | 23 (30-9000) | 11 / 56 | 6, 8, 3, 5, 5, 5 | 18000 |
| 113 | 67 (16 + 51) | 540 | w5=6 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 16 (30-6000) | 15 / 72 | 4, 4, 4, 6, 6, 6 | 18000 |
| 114 | 63 (14 + 49) | -540 | w9=1 | w5=29 w6=1 w8=1000 w9=30 | 14 (30-7500) | 14 / 67 | 3, 3, 3, 5, 5, 5 | 18000 |
| 115 | 68 (14 + 54) | 540 | w5=3 w8=1 w9=2 w10=888 | w5=29 w6=1 w8=1000 w9=30 | 14 (30-7500) | 16 / 81 | 9, 5, 5, 7, 7, 7 | 18000 |
| 116 | 67 (10 + 57) | 540 | w9=1 | w5=29 w6=1 w8=1000 w9=30 | 10 (300-9000) | 15 / 74 | 3, 3, 5, 7, 7, 7, 7, 7 | 18000 |
| 117 | 74 (18 + 56) | 0 | w9=2 w10=777 | w5=29 w6=1 w8=2500 w14=302 w15=5 | 18 (30-12000) | 15 / 74 | 3, 3, 5, 7, 7, 7 | 18000 |
| 118 | 78 (19 + 59) | 0 | w5=2 w9=1 | w5=29 w6=1 w8=2500 | 19 (30-9000) | 16 / 81 | 6, 8, 3, 5, 5, 5 (w6 2000) | 18000 |
| 119 | 77 (19 + 58) | 0 | w5=5 w8=1 w9=1 | w5=29 w6=1 w8=2500 w14=304 w15=3 | 19 (30-7500) | 14 / 73 | 3, 3, 3, 5, 5, 5 (w6 2000) | 18000 |
| 120 | 88 (23 + 65) | 1620 | w5=3 w8=1 w9=1 w10=888 | w5=29 w6=1 w9=100 w14=303 w15=5 | 23 (150-6000) | 14 / 73 | 3, 3, 3, 5, 5, 5 (w6 2000) | 90000 |
)");
}

TEST(Stages121To130, MemberTableRowByRow) {
    // "none" for stages 123 to 125 says that the table has no record of kind 34. The unit counts
    // of this column add up to 179, the same total that the decade test and the shared frame test
    // arrive at.
    ExpectMemberTable(R"(
| Stage | Records (unit + event) | Area (kind 30 w2) | Background (kind 34) | Quest (kind 36) | Producers (first-last start) | Waves (kind 3: records / sum of w1) | Gates (kind 73 w5, table order) | Last tick |
|---|---|---|---|---|---|---|---|---|
| 121 | 73 (15 + 58) | 0 | w5=4 w8=1 w9=1 | w5=29 w6=1 w8=4000 | 15 (30-5400) | 16 / 83 | 3, 3, 3, 5, 5, 5 (w6 1000, 2000) | 18000 |
| 122 | 65 (14 + 51) | -540 | w5=4 w8=2 w9=1 w10=999 | w5=29 w6=1 w8=1000 w9=30 | 14 (30-5400) | 16 / 83 | 3, 3, 3, 5, 5, 5 (w6 1000, 2000) | 18000 |
| 123 | 74 (20 + 54) | -540 | none | w5=29 w6=1 w8=2500 | 20 (30-12000) | 16 / 83 | 3, 3, 3, 5, 5, 5 (w6 1000, 2000) | 18000 |
| 124 | 75 (18 + 57) | -540 | none | w5=29 w6=1 w8=1000 w9=30 | 18 (30-15000) | 16 / 83 | 3, 3, 3, 5, 5, 5 (w6 1000, 2000) | 18000 |
| 125 | 68 (14 + 54) | 0 | none | w5=29 w6=1 w8=1000 w9=30 | 14 (30-3000) | 16 / 83 | 3, 3, 3, 5, 5, 5 (w6 2000) | 18000 |
| 126 | 79 (16 + 63) | -540 | w5=1 w9=1 | w5=29 w6=1 w8=2200 | 16 (150-6000) | 16 / 83 | 3, 3, 3, 5, 5, 5 (w6 1000, 2000) | 21000 |
| 127 | 77 (17 + 60) | 0 | w5=1 w9=1 | w5=29 w6=1 w8=2500 | 17 (150-6000) | 16 / 83 | 3, 3, 3, 5, 5, 5 (w6 1000, 2000) | 21000 |
| 128 | 87 (22 + 65) | -1080 | w5=3 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 22 (30-6900) | 17 / 90 | 3, 3, 3, 5, 5, 5 (w6 1000, 2000) | 21000 |
| 129 | 79 (17 + 62) | -540 | w9=1 | w5=29 w6=1 w8=1000 w9=30 | 17 (30-7200) | 18 / 93 | 3, 3, 3, 5, 5, 5 (w6 1000, 2000) | 21000 |
| 130 | 114 (26 + 88) | 3780 | w5=4 w8=1 w9=1 | w5=29 w6=1 w9=100 w14=276 w15=5 | 26 (150-10500) | 20 / 117 | 5, 6, 5, 7, 5, 7, 11, 10, 12, 12, 12, 12 (w6 1000, 2000) | 94800 |
)");
}

TEST(Stages131To140, MemberTableRowByRow) {
    // The quest cells of stages 131 and 132 begin with w5=34 and w5=26 where the other eight have
    // 29. They stand so in the tables and are not to be evened out.
    ExpectMemberTable(R"(
| Stage | Records (unit + event) | Area (kind 30 w2) | Kind 34 | Quest (kind 36) | Producers (first-last start) | Waves (kind 3: records / sum of word 1) | Hold ladder (kind 15 w5) | Gates (kind 73) | Largest event w2/w3 |
|---|---|---|---|---|---|---|---|---|---|
| 131 | 85 (21 + 64) | 0 | w5=6 w8=1 w9=1 | w5=34 w6=1 w8=3000 w14=269 w15=3 | 21 (300-7500) | 17 / 92 | 10 15 20 20 15 10 10 5 | 7 | 21000 |
| 132 | 80 (18 + 62) | -1080 | w5=4 w8=1 w10=777 | w5=26 w6=1 w8=3000 w14=296 w15=3 | 18 (30-4800) | 15 / 78 | 10 15 15 10 10 10 10 5 | 7 | 21000 |
| 133 | 80 (17 + 63) | 0 | w5=4 | w5=29 w6=1 w8=2500 | 17 (30-7500) | 16 / 85 | 10 15 20 25 15 15 10 5 | 7 | 21000 |
| 134 | 85 (22 + 63) | -540 | w5=5 w8=1 | w5=29 w6=1 w8=2500 | 22 (30-6000) | 16 / 87 | 10 15 20 25 20 15 10 5 | 7 | 21000 |
| 135 | 87 (20 + 67) | 0 | w5=4 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 20 (150-6000) | 18 / 95 | 10 15 20 15 10 10 5 5 | 7 | 21000 |
| 136 | 86 (23 + 63) | 540 | w5=3 w8=1 w9=1 | w5=29 w6=1 w8=2500 | 23 (30-6000) | 15 / 78 | 10 15 20 25 20 15 10 5 | 7 | 21000 |
| 137 | 86 (25 + 61) | 0 | - | w5=29 w6=1 w8=2500 | 25 (30-12000) | 17 / 92 | 10 15 20 25 20 15 10 5 | 7 | 22500 |
| 138 | 86 (20 + 66) | -540 | w5=4 w8=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 20 (30-7500) | 16 / 85 | 10 15 20 25 20 15 10 5 | 7 | 21000 |
| 139 | 98 (27 + 71) | -540 | w5=3 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 27 (30-6000) | 19 / 106 | 20 20 25 25 20 15 10 5 | 7 | 24000 |
| 140 | 130 (32 + 98) | 4320 | w5=1 w9=1 | w5=29 w6=1 w9=200 w14=298 w15=3 | 32 (150-19500) | 24 / 141 | 10 15 20 25 20 15 10 5 | 9 | 60000 |
)");
}

TEST(Stages141To150, MemberTableRowByRow) {
    // The 31800 that most rows share is the end of the ninth gate, 31500 + 300. Stage 145 goes on
    // to 36000 with its last wave, and 94800 in stage 150 is again a gate's end, 94500 + 300.
    ExpectMemberTable(R"(
| Stage | Records (unit + event) | Area (kind 30 w2) | Kind 34 | Quest (kind 36) | Producers (first-last start) | Waves (kind 3: records / sum of word 1) | Hold ladder (kind 15 w5) | Gates (kind 73) | Largest event w2/w3 |
|---|---|---|---|---|---|---|---|---|---|
| 141 | 83 (10 + 73) | 0 | w9=1 | w5=29 w6=1 w8=3000 | 10 (600-10500) | 21 / 120 | 10 15 20 25 20 15 10 5 | 9 | 31800 |
| 142 | 87 (19 + 68) | 0 | w5=1 w9=1 | w5=29 w6=1 w8=1500 w9=30 | 19 (30-9000) | 18 / 99 | 20 30 25 30 25 20 15 10 | 9 | 31800 |
| 143 | 89 (23 + 66) | 0 | w5=2 w9=1 | w5=29 w6=1 w8=2500 | 23 (30-6000) | 19 / 106 | 10 15 20 25 20 15 15 10 | 9 | 31800 |
| 144 | 93 (21 + 72) | -1080 | w5=4 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 21 (150-6000) | 19 / 106 | 20 30 25 30 20 15 10 5 | 9 | 31800 |
| 145 | 100 (24 + 76) | -810 | w5=3 w8=1 w9=1 | w5=29 w6=1 w8=2500 | 24 (30-27000) | 20 / 113 | 20 30 25 30 25 20 15 10 | 9 | 36000 |
| 146 | 75 (8 + 67) | 540 | w5=6 w8=1 | w5=29 w6=1 w8=1000 w9=30 | 8 (300-9000) | 19 / 106 | 10 10 15 20 25 20 15 10 | 9 | 31800 |
| 147 | 88 (21 + 67) | 0 | w5=6 w8=1 | w5=29 w6=1 w8=1000 w9=30 | 21 (30-15000) | 19 / 106 | 10 15 20 20 15 10 10 5 | 9 | 31800 |
| 148 | 84 (19 + 65) | 0 | - | w5=29 w6=1 w8=1000 w9=30 | 19 (150-18000) | 19 / 106 | 10 15 20 25 20 15 10 5 | 9 | 31800 |
| 149 | 86 (18 + 68) | 0 | - | w5=29 w6=1 w8=1000 w9=30 | 18 (30-7500) | 19 / 106 | 10 15 20 25 20 15 10 5 | 9 | 31800 |
| 150 | 134 (34 + 100) | 2700 | w5=1 w9=1 | w5=29 w6=1 w8=6000 w14=275 w15=5 | 34 (30-18000) | 24 / 141 | 10 15 20 25 20 15 10 10 5 5 | 12 | 94800 |
)");
}

TEST(Stages111To150, DecadeTotals) {
    // The last two rows leave out the closing stage of their decade, so a failure can be narrowed
    // down. 903 - 773 gives the 130 records of stage 140, and 919 - 785 the 134 of stage 150.
    struct Case {
        int first, last, records, units;
    };
    const Case kCases[] = {
        {111, 120, 721, 173}, {121, 130, 791, 179}, {131, 140, 903, 225}, {141, 150, 919, 197},
        {131, 139, 773, 193}, {141, 149, 785, 163},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.first);
        int records = 0, units = 0;
        for (int st = c.first; st <= c.last; ++st) {
            const StageTable t = LoadStage(st);
            records += t.iCount;
            // Units are counted from the records themselves, so a producer turned into an event
            // changes this sum even when the record total stays the same.
            units += static_cast<int>(t.Units().size());
        }
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(units, c.units);
    }
}

TEST(Stages131To140, HoldLadderByRung) {
    // One row may stand for several stages, as "136, 138" does; its cells must then hold for each
    // of them. The number at a position in the w8 column belongs to the same rung as the number at
    // that position in w5.
    ExpectMemberTable(R"(
| Stage | w5 by rung | w8 by rung |
|---|---|---|
| 131 | 10 15 20 20 15 10 10 5 | 0 0 90 80 50 40 30 20 |
| 132 | 10 15 15 10 10 10 10 5 | 0 0 90 80 50 40 30 20 |
| 133 | 10 15 20 25 15 15 10 5 | 0 0 90 80 50 40 30 20 |
| 134 | 10 15 20 25 20 15 10 5 | 0 0 90 80 50 40 30 20 |
| 135 | 10 15 20 15 10 10 5 5 | 0 80 50 40 30 30 20 20 |
| 136, 138 | 10 15 20 25 20 15 10 5 | 0 0 90 80 50 30 20 20 |
| 137 | 10 15 20 25 20 15 10 5 | 0 0 0 80 50 30 20 20 |
| 139 | 20 20 25 25 20 15 10 5 | 0 0 0 80 50 30 20 20 |
| 140 | 10 15 20 25 20 15 10 5 | 0 90 80 50 30 20 20 20 |
)");
    for (int st = 131; st <= 140; ++st) {
        const std::vector<XStageCreateInit> rungs = LoadStage(st).OfKind(15);
        ASSERT_EQ(rungs.size(), 8u) << st;
        // Nine edges bound eight rungs: each rung ends on the tick where the next one starts, so
        // no gap or overlap is possible. The final 0 means that the last rung, from 21000, has no
        // end.
        const int kEdges[] = {30, 3000, 6000, 9000, 12000, 15000, 18000, 21000, 0};
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(rungs[i].iTickStart, kEdges[i]) << st;
            EXPECT_EQ(rungs[i].iTickEnd, kEdges[i + 1]) << st;
        }
    }
}

TEST(Stages141To150, HoldLadderByRung) {
    // Stage 150 has ten rungs, so its cells hold ten numbers where the other rows hold eight.
    ExpectMemberTable(R"(
| Stage | w5 by rung | w8 by rung |
|---|---|---|
| 141 | 10 15 20 25 20 15 10 5 | 0 90 80 50 30 20 20 20 |
| 142 | 20 30 25 30 25 20 15 10 | 0 0 90 80 50 30 20 20 |
| 143 | 10 15 20 25 20 15 15 10 | 0 0 90 80 50 30 20 20 |
| 144 | 20 30 25 30 20 15 10 5 | 0 0 0 80 50 30 20 20 |
| 145 | 20 30 25 30 25 20 15 10 | 0 0 0 80 50 30 20 20 |
| 146 | 10 10 15 20 25 20 15 10 | 0 0 0 80 50 30 20 20 |
| 147 | 10 15 20 20 15 10 10 5 | 0 0 0 80 50 30 20 20 |
| 148, 149 | 10 15 20 25 20 15 10 5 | 0 0 90 80 50 30 20 20 |
| 150 | 10 15 20 25 20 15 10 10 5 5 | 0 0 0 0 90 80 50 30 20 20 |
)");
    const std::vector<XStageCreateInit> rungs = LoadStage(150).OfKind(15);
    ASSERT_EQ(rungs.size(), 10u);
    // In stage 150 the rung from 21000 is no longer the last one, so it closes at 30000. The open
    // end moves to the tenth rung, from 36000.
    EXPECT_EQ(rungs[7].iTickStart, 21000);
    EXPECT_EQ(rungs[7].iTickEnd, 30000);
    EXPECT_EQ(rungs[9].iTickStart, 36000);
    EXPECT_EQ(rungs[9].iTickEnd, 0);
}

// The waves after the common opening, as (tick, levels, stepped); a stepped wave carries counts 7 at
// steps 3000, 6000, 9000 and no other wave has any.
struct Wave {
    int tick, levels;
    bool stepped;
};

// The checks on end tick, bonus and steps cover every wave of the stage; only waves later than
// after are compared with the expected list. The comparison keeps table order, so a list with the
// right waves in the wrong order fails.
void ExpectWavesAfter(int stage, int after, const std::vector<Wave>& expected) {
    SCOPED_TRACE(stage);
    std::vector<Wave> got;
    for (const XStageCreateInit& w : LoadStage(stage).OfKind(3)) {
        EXPECT_EQ(w.iTickEnd, 0);
        EXPECT_EQ(w.vBonus.x, 0);
        // The first step tick alone decides whether a wave is stepped. The branches then require
        // the full set of steps, or a first step count of 0.
        const bool stepped = w.vStepTick.x != 0;
        if (stepped) {
            EXPECT_EQ(w.vStep.x, 7);
            EXPECT_EQ(w.vStep.y, 7);
            EXPECT_EQ(w.vStep.z, 7);
            EXPECT_EQ(w.vStepTick.x, 3000);
            EXPECT_EQ(w.vStepTick.y, 6000);
            EXPECT_EQ(w.vStepTick.z, 9000);
        } else {
            EXPECT_EQ(w.vStep.x, 0);
        }
        // Strictly later: with after at 21000 the wave on 21000 is left out, and stage 141's list
        // starts at 22500.
        if (w.iTickStart > after) got.push_back({w.iTickStart, w.iCount, stepped});
    }
    // Fatal, because the loop below indexes both lists by the same position.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].tick, expected[i].tick) << i;
        EXPECT_EQ(got[i].levels, expected[i].levels) << i;
        EXPECT_EQ(got[i].stepped, expected[i].stepped) << i;
    }
}

TEST(Stages131To140, WavesAfterTick16500) {
    const std::vector<Wave> none;
    ExpectWavesAfter(131, 16500, {{18000, 7, false}, {19500, 7, false}});
    ExpectWavesAfter(132, 16500, none);
    ExpectWavesAfter(136, 16500, none);
    ExpectWavesAfter(133, 16500, {{18000, 7, false}});
    // Stage 134 has no wave after 16500 but 16 records in all, one more than 132 and 136. Its
    // additional wave therefore lies at or before that tick.
    ExpectWavesAfter(134, 16500, none);
    ExpectWavesAfter(135, 16500, {{18000, 7, false}, {19500, 5, false}, {21000, 5, false}});
    ExpectWavesAfter(137, 16500, {{19500, 7, false}, {22500, 7, false}});
    ExpectWavesAfter(138, 16500, {{19500, 7, false}});
    ExpectWavesAfter(139, 16500, {{18000, 7, false}, {19500, 7, false}, {21000, 7, false}, {22500, 7, false}});
    ExpectWavesAfter(140, 16500,
                     {{18000, 7, false}, {19500, 7, false}, {21000, 7, false}, {22500, 7, false}, {24000, 7, false},
                      {27000, 7, false}, {30000, 7, true}, {45000, 7, true}, {60000, 7, true}});
    // The totals tie in with the lists above. Stages 132 and 136 have 15 waves adding up to 78;
    // stage 135 has the three later waves of 7, 5 and 5 on top, which makes 18 and 95, and stage
    // 140 nine of 7, which makes 24 and 141.
    ExpectMemberTable(R"(
| Stage | Records / sum of word 1 |
|---|---|
| 131 | 17 / 92 |
| 132, 136 | 15 / 78 |
| 133 | 16 / 85 |
| 134 | 16 / 87 |
| 135 | 18 / 95 |
| 137 | 17 / 92 |
| 138 | 16 / 85 |
| 139 | 19 / 106 |
| 140 | 24 / 141 |
)");
}

TEST(Stages141To150, WavesAfterTick21000) {
    ExpectWavesAfter(141, 21000, {{22500, 7, false}, {24000, 7, false}, {27000, 7, false}});
    // The empty list is a check in its own right: stage 142 must have nothing after 21000, so its
    // 18 waves are just the common opening.
    ExpectWavesAfter(142, 21000, {});
    for (int st : {143, 144, 146, 147, 148, 149}) ExpectWavesAfter(st, 21000, {{24000, 7, true}});
    ExpectWavesAfter(145, 21000, {{24000, 7, true}, {36000, 7, true}});
    ExpectWavesAfter(150, 21000,
                     {{22500, 7, false}, {24000, 7, false}, {27000, 7, false}, {30000, 7, true}, {45000, 7, true},
                      {60000, 7, true}});
    // the opening eighteen of every stage
    const int kTicks[] = {30, 300, 900, 1500, 2100, 3000, 4500, 6000, 7500, 9000, 10500, 12000, 13500, 15000, 16500, 18000, 19500, 21000};
    // These eighteen levels add up to 99, the sum in the member table for stage 142. Stage 143
    // adds one wave of 7 and comes to 106, stage 141 three and comes to 120.
    const int kLevels[] = {3, 3, 7, 3, 3, 3, 6, 9, 5, 7, 5, 7, 5, 7, 5, 7, 7, 7};
    for (int st = 141; st <= 150; ++st) {
        const std::vector<XStageCreateInit> waves = LoadStage(st).OfKind(3);
        // At least 18 and not exactly 18, since most of these stages have further waves, up to 24
        // in stage 150. It is fatal because the loop reads 18 entries.
        ASSERT_GE(waves.size(), 18u) << st;
        for (size_t i = 0; i < 18; ++i) {
            EXPECT_EQ(waves[i].iTickStart, kTicks[i]) << st << " wave " << i;
            EXPECT_EQ(waves[i].iCount, kLevels[i]) << st << " wave " << i;
        }
    }
}

// Gates as (start, limit, distance, stepped); each closes for 300 ticks.
struct Gate {
    int start, limit, distance;
    bool stepped;
};

// The limit is w5 and the distance w6 of a kind 73 record. All gates of the stage are compared in
// table order, so the expected list has to be complete.
void ExpectGates(int stage, const std::vector<Gate>& expected) {
    SCOPED_TRACE(stage);
    const std::vector<XStageCreateInit> gates = LoadStage(stage).OfKind(73);
    ASSERT_EQ(gates.size(), expected.size());
    for (size_t i = 0; i < gates.size(); ++i) {
        EXPECT_EQ(gates[i].iTickStart, expected[i].start) << i;
        EXPECT_EQ(gates[i].iTickEnd, expected[i].start + 300) << i;
        EXPECT_EQ(gates[i].vParam.x, expected[i].limit) << i;
        EXPECT_EQ(gates[i].vParam.y, expected[i].distance) << i;
        // A stepped gate carries 3000, 4500 and 6000, not the 3000, 6000 and 9000 of a stepped
        // wave.
        const PVRTVec3 steps = expected[i].stepped ? PVRTVec3(3000, 4500, 6000) : PVRTVec3();
        EXPECT_EQ(gates[i].vStepTick.x, steps.x) << i;
        EXPECT_EQ(gates[i].vStepTick.y, steps.y) << i;
        EXPECT_EQ(gates[i].vStepTick.z, steps.z) << i;
    }
}

TEST(Stages131To150, Gates) {
    const std::vector<Gate> kSeven = {{300, 5, 0, false},   {1200, 6, 1000, false}, {2400, 5, 0, false},
                                      {3600, 7, 1000, false}, {6000, 5, 0, false},   {7500, 7, 2000, false},
                                      {10500, 10, 2000, true}};
    for (int st : {131, 132, 133, 134, 136, 137, 138, 139}) ExpectGates(st, kSeven);
    // Stage 135 keeps the starts, distances and steps of the common seven; only the limits differ,
    // for instance 3 in place of 6 at 1200.
    std::vector<Gate> eased = kSeven;
    const int kEased[] = {5, 3, 3, 5, 5, 5, 10};
    for (size_t i = 0; i < eased.size(); ++i) eased[i].limit = kEased[i];
    ExpectGates(135, eased);
    // From here the list is changed in place, and each call checks it as it stands at that point.
    // Moving a call up or down would compare a stage with the wrong gates.
    std::vector<Gate> nine = kSeven;
    nine.push_back({16500, 10, 2000, true});
    nine.push_back({31500, 10, 0, true});
    ExpectGates(140, nine);
    for (int st = 141; st <= 147; ++st) ExpectGates(st, nine);
    // Stages 148 and 149 lower only the first two limits, from 5 to 3 and from 6 to 4. Stage 150
    // is checked afterwards with the same lowered values.
    nine[0].limit = 3;
    nine[1].limit = 4;
    ExpectGates(148, nine);
    ExpectGates(149, nine);
    // The last three gates follow 31500 at steps of 21000. With the nine before them they make the
    // 12 gates of stage 150's table row.
    for (int start : {52500, 73500, 94500}) nine.push_back({start, 10, 0, true});
    ExpectGates(150, nine);
}

// Values that look odd but stand as written.
TEST(Stages101To150, OddValuesStandAsWritten) {
    // Returns the first producer with the id. When there is none the failure is recorded here and
    // an empty record comes back, so the test carries on and reports the other values as well.
    auto unit = [](int stage, int id) {
        for (const XStageCreateInit& u : LoadStage(stage).Units())
            if (u.iUnitID == id) return u;
        ADD_FAILURE() << "stage " << stage << " has no producer of " << id;
        return XStageCreateInit{};
    };
    // Far outside the range of the usual w6 values, yet stated on purpose: anyone who tidies such
    // a number changes the table. The same goes for -870, which type 244 has in both stage 103 and
    // stage 107.
    EXPECT_EQ(unit(102, 117).vParam.y, 26972);
    EXPECT_EQ(unit(103, 244).vParam.y, -870);
    EXPECT_EQ(unit(107, 244).vParam.y, -870);
    EXPECT_EQ(unit(136, 119).vParam.y, 26981);
    const XStageCreateInit plain = unit(118, 230); // kind 0: words 14-16 nobody reads
    EXPECT_EQ(plain.iKind, 0);
    EXPECT_EQ(plain.vBonus.x, 10);
    EXPECT_EQ(plain.vBonus.y, 10);
    EXPECT_EQ(plain.vBonus.z, 1197);
    // Stage 122 has no hold ladder at all, unlike its neighbours, so a loop over the decade must
    // not count on one.
    EXPECT_TRUE(LoadStage(122).OfKind(15).empty());
    // These nine stages are the ones whose member table cells for kind 34 read "-" or "none".
    // Stage 112 is not among them, as it has a record with nothing set.
    for (int st : {106, 107, 108, 123, 124, 125, 137, 148, 149}) EXPECT_TRUE(LoadStage(st).OfKind(34).empty()) << st;
    std::vector<int> unlocks;
    for (const XStageCreateInit& r : LoadStage(140).OfKind(39)) unlocks.push_back(r.iTickStart);
    // The ticks are not in rising order: 3600 stands after 4500. The list is compared unsorted, so
    // sorting the table would fail here.
    EXPECT_EQ(unlocks, (std::vector<int>{3000, 4500, 3600}));
    const XStageCreateInit boss = unit(130, 112);
    // Producers can have a negative end word, -1 here and -3 for two producers of stage 140. Code
    // that reads the word as a tick has to tell these apart from a real end.
    EXPECT_EQ(boss.iTickEnd, -1);
    EXPECT_EQ(boss.vParam.x, -3000);
    EXPECT_EQ(unit(140, 136).iTickEnd, -3);
    EXPECT_EQ(unit(140, 174).iTickEnd, -3);
    const XStageCreateInit waiter = unit(150, 121);
    EXPECT_EQ(waiter.vStep.x, 111);
    EXPECT_EQ(waiter.vStepTick.y, 900);
    const std::vector<XStageCreateInit> scene = LoadStage(150).OfKind(35);
    ASSERT_EQ(scene.size(), 1u);
    EXPECT_EQ(scene[0].vParam.x, 1);
    EXPECT_EQ(scene[0].vStep.x, 6);
    const std::vector<XStageCreateInit> ladder120 = LoadStage(120).OfKind(15);
    ASSERT_EQ(ladder120.size(), 12u);
    // The twelfth rung starts at 90000 and has no end, which is where the last tick in stage 120's
    // table row comes from.
    EXPECT_EQ(ladder120.back().iTickStart, 90000);
    EXPECT_EQ(ladder120.back().iTickEnd, 0);
}

// Start-unit producers (placed at battle start, no later spawns), boss producers with a negative
// distance, 105's 30-tick triggers and 112's all-zero background, by their words.
TEST(Stages101To130, StartUnitsBossesAndShortTriggers) {
    // guard is read from w5, depth from w7 and spawns from w10. The depths used are -1, 60 and
    // -60, and the guard is negative for the bosses only.
    struct Producer {
        int stage, id, kind, end;
        float guard, depth, spawns;
    };
    const Producer kCases[] = {
        {104, 162, 61, 0, 700, -1, 1},    {107, 108, 62, 0, 700, -60, 1},  {107, 109, 62, 0, 1000, -1, 1},
        {107, 115, 62, 0, 700, 60, 1},    {118, 158, 61, 0, 500, 60, 1},   {118, 161, 61, 0, 800, -1, 1},
        {118, 159, 61, 0, 500, -60, 1},   {105, 127, 53, -1, -3000, -1, 1}, {110, 149, 53, -1, -2400, -1, 1}, {121, 149, 61, 0, -2100, -1, 1},
    };
    for (const Producer& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.stage << " " << c.id);
        bool found = false;
        for (const XStageCreateInit& u : LoadStage(c.stage).Units()) {
            // Matched by id and kind together. The loop does not stop at the first hit, so if a
            // stage has several such producers, every one must have these words.
            if (u.iUnitID != c.id || u.iKind != c.kind) continue;
            found = true;
            EXPECT_EQ(u.iTickEnd, c.end);
            EXPECT_EQ(u.vParam.x, c.guard);
            EXPECT_EQ(u.vParam.z, c.depth);
            EXPECT_EQ(u.vStep.z, c.spawns);
        }
        // Without this a producer missing from the table would pass, because none of the checks
        // inside the loop would have run.
        EXPECT_TRUE(found);
    }
    const std::vector<XStageCreateInit> triggers = LoadStage(105).OfKind(5);
    ASSERT_GE(triggers.size(), 2u);
    // The second tick word, 30, is smaller than the start of 80 or 40, so for these records it
    // cannot be an end tick that follows the start. Stage 101 has 80 with 150 in the same two
    // words.
    EXPECT_EQ(triggers[0].iTickStart, 80);
    EXPECT_EQ(triggers[0].iTickEnd, 30);
    EXPECT_EQ(triggers[1].iTickStart, 40);
    EXPECT_EQ(triggers[1].iTickEnd, 30);
    const std::vector<XStageCreateInit> background = LoadStage(112).OfKind(34);
    // The record is there exactly once and sets nothing. The member table writes this as "all 0",
    // in contrast to the stages that have no such record.
    ASSERT_EQ(background.size(), 1u);
    EXPECT_EQ(stage_test::FloatWords(background[0]), "");
}

// (start, end, kind) of a stage's records of the given kinds, in table order.
std::vector<std::vector<int>> Windows(int stage, std::initializer_list<int> kinds) {
    std::vector<std::vector<int>> out;
    const StageTable t = LoadStage(stage);
    // Producers are left out by their unit id, because their iKind is a number from a different
    // use of the same field. Table order is kept, so comparing the result also checks the order
    // unless the caller sorts it.
    for (const XStageCreateInit& r : t.Rows())
        if (r.iUnitID == 0 && std::find(kinds.begin(), kinds.end(), r.iKind) != kinds.end())
            out.push_back({r.iTickStart, r.iTickEnd, r.iKind});
    return out;
}

TEST(Stages111To120, SharedEventFrame) {
    using W = std::vector<std::vector<int>>;
    for (int st = 111; st <= 120; ++st) {
        SCOPED_TRACE(st);
        const StageTable t = LoadStage(st);
        EXPECT_EQ(Windows(st, {6}), (W{{3000, 4500, 6}, {6000, 7500, 6}, {9000, 10500, 6}}));
        for (const XStageCreateInit& a : t.OfKind(6)) EXPECT_EQ(a.vParam.x, 1500);
        const std::vector<XStageCreateInit> offset = t.OfKind(72);
        ASSERT_EQ(offset.size(), 1u);
        EXPECT_EQ(offset[0].iTickStart, 9000);
        EXPECT_EQ(offset[0].iTickEnd, 0);
        EXPECT_EQ(offset[0].vParam.x, -3);
        EXPECT_EQ(Windows(st, {37}), (W{{30, 3000, 37}, {3000, 6000, 37}}));
        // Both records of kind 37 hold 10 in stage 111 and 5 in the nine other stages.
        for (const XStageCreateInit& k : t.OfKind(37)) EXPECT_EQ(k.vParam.x, st == 111 ? 10 : 5);
        // Stage 112 cuts its middle window short at 3000 and starts the last one there. Stage 113
        // puts in a second window of kind 11 from 4500 to 9000, which moves the one of kind 9 to
        // 9000-12000.
        const W cuts = st == 112   ? W{{30, 1500, 11}, {1500, 3000, 12}, {3000, 9000, 9}}
                       : st == 113 ? W{{30, 1500, 11}, {1500, 4500, 12}, {4500, 9000, 11}, {9000, 12000, 9}}
                                   : W{{30, 1500, 11}, {1500, 4500, 12}, {4500, 9000, 9}};
        EXPECT_EQ(Windows(st, {9, 10, 11, 12, 13, 14}), cuts);
        std::vector<int> gates;
        for (const XStageCreateInit& g : t.OfKind(73)) gates.push_back(g.iTickStart);
        std::vector<int> expected = {300, 1200, 2400, 3600, 6000, 7500};
        // Stage 116 is the only one of the ten with eight gates, the last two at 10500 and 13500.
        if (st == 116) expected.insert(expected.end(), {10500, 13500});
        EXPECT_EQ(gates, expected);
        // Everything above holds for stage 120 as well. Only its ladder is different, with twelve
        // rungs in place of seven, and it is checked after the loop.
        if (st == 120) continue;
        const W ladder = {{30, 3000, 15},     {3000, 6000, 15},   {6000, 9000, 15}, {9000, 12000, 15},
                          {12000, 15000, 15}, {15000, 18000, 15}, {18000, 0, 15}};
        EXPECT_EQ(Windows(st, {15}), ladder);
        // The fourth rung, 9000 to 12000, is the only one whose limit varies: 25 in stages 111 and
        // 114, 30 in the others.
        const float fourth = st == 111 || st == 114 ? 25 : 30;
        const float kLimits[] = {15, 20, 25, fourth, 15, 10, 5}, kHalving[] = {0, 0, 0, 80, 50, 30, 20};
        const std::vector<XStageCreateInit> rungs = t.OfKind(15);
        for (size_t i = 0; i < rungs.size(); ++i) {
            EXPECT_EQ(rungs[i].vParam.x, kLimits[i]) << "rung " << i;
            EXPECT_EQ(rungs[i].vStep.x, kHalving[i]) << "rung " << i;
        }
    }
    // stage 120's twelve rungs
    const std::vector<XStageCreateInit> rungs = LoadStage(120).OfKind(15);
    ASSERT_EQ(rungs.size(), 12u);
    // Thirteen edges for twelve rungs. The rungs are not equally long: up to 21000 they follow the
    // 3000 grid, then they widen to 9000, 6000, 9000 and 45000, and the last one stays open.
    const int kEdges[] = {30, 3000, 6000, 9000, 12000, 15000, 18000, 21000, 30000, 36000, 45000, 90000, 0};
    const float kLimits[] = {20, 30, 25, 30, 35, 25, 25, 20, 20, 15, 15, 10};
    const float kHalving[] = {0, 0, 0, 0, 0, 0, 80, 60, 50, 40, 30, 20};
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(rungs[i].iTickStart, kEdges[i]) << i;
        EXPECT_EQ(rungs[i].iTickEnd, kEdges[i + 1]) << i;
        EXPECT_EQ(rungs[i].vParam.x, kLimits[i]) << i;
        EXPECT_EQ(rungs[i].vStep.x, kHalving[i]) << i;
    }
}

TEST(Stages141To150, TimedWindows) {
    using W = std::vector<std::vector<int>>;
    auto in = [](int st, std::initializer_list<int> stages) {
        return std::find(stages.begin(), stages.end(), st) != stages.end();
    };
    // The expected lists are put together condition by condition and not in table order, so both
    // sides are sorted. The order of the records is not tested here, but a missing, additional or
    // doubled window still shows.
    auto sorted = [](W w) {
        std::sort(w.begin(), w.end());
        return w;
    };
    for (int st = 141; st <= 150; ++st) {
        SCOPED_TRACE(st);
        // Stage 144, for example, gets 3000, 9000 and 12000: it is the one stage without the
        // window at 6000. Stage 150 is the one without 12000 and has 30000-45000 as well.
        W alarms = {{3000, 4500, 6}};
        if (st != 144) alarms.push_back({6000, 7500, 6});
        if (in(st, {141, 143, 144, 145, 146, 147, 150})) alarms.push_back({9000, 10500, 6});
        if (st != 150) alarms.push_back({12000, 13500, 6});
        if (in(st, {141, 145, 150})) {
            alarms.push_back({15000, 16500, 6});
            alarms.push_back({18000, 19500, 6});
        }
        if (st == 150) alarms.push_back({30000, 45000, 6});
        EXPECT_EQ(sorted(Windows(st, {6})), sorted(alarms));
        // The value goes with the start tick and not with the stage: 1000 for windows starting at
        // 3000 or 9000, 1500 for all others.
        for (const XStageCreateInit& a : LoadStage(st).OfKind(6))
            EXPECT_EQ(a.vParam.x, a.iTickStart == 3000 || a.iTickStart == 9000 ? 1000 : 1500) << a.iTickStart;

        // The start ticks are gathered first and the windows built from them afterwards. Stage 141
        // comes to 30, 1500, 6000 and 13500, stage 143 to 30, 3600 and 9900.
        std::vector<int> ai = {30};
        if (in(st, {141, 142, 144, 149, 150})) ai.push_back(1500);
        if (in(st, {142, 143, 145, 146, 147, 148, 149})) ai.insert(ai.end(), {3600, 9900});
        if (in(st, {141, 144, 150})) ai.push_back(6000);
        if (in(st, {141, 145, 150})) ai.push_back(13500);
        if (st == 150) ai.insert(ai.end(), {24000, 30000, 33000, 39000, 45000});
        W modes;
        // Windows are 900 ticks long, 1500 to 2400 for instance. The opening one is the exception:
        // it starts at 30 but still ends at 900.
        for (int start : ai) modes.push_back({start, start == 30 ? 900 : start + 900, 8});
        EXPECT_EQ(sorted(Windows(st, {8})), sorted(modes));
        for (const XStageCreateInit& m : LoadStage(st).OfKind(8)) {
            EXPECT_EQ(m.vParam.x, 1000);
            EXPECT_EQ(m.vStepTick.x, 1);
        }

        // Four windows are common to all ten stages. Stage 148 is the only one without
        // 15000-16500, so with the one from 25500 it has five in all.
        W cuts = {{30, 1500, 11}, {1500, 4500, 12}, {4500, 9000, 9}, {10500, 12000, 12}};
        if (st != 148) cuts.push_back({15000, 16500, 9});
        if (in(st, {145, 150})) {
            cuts.push_back({19500, 21000, 12});
            cuts.push_back({22500, 24000, 9});
        }
        if (st >= 143) cuts.push_back({25500, 27000, 9});
        EXPECT_EQ(sorted(Windows(st, {9, 10, 11, 12, 13, 14})), sorted(cuts));
    }
}

TEST(Stages121To130, SharedEventFrame) {
    using W = std::vector<std::vector<int>>;
    // Counted over all ten stages and compared after the loop, so that a producer which changes
    // kind is noticed even when each stage keeps its size.
    int producers = 0;
    std::map<int, int> byKind;
    for (int st = 121; st <= 130; ++st) {
        SCOPED_TRACE(st);
        const StageTable t = LoadStage(st);
        for (const XStageCreateInit& u : t.Units()) ++byKind[u.iKind], ++producers;
        const W cuts = Windows(st, {9, 10, 11, 12, 13, 14});
        W expected = {{30, 1500, 11}, {1500, 4500, 12}, {4500, 9000, 9}};
        // Stages 121 to 125 stop at 9000, later ones go on to 21000 and stage 130 to 27000.
        // Nothing is sorted here, so the table has to list the windows in just this order.
        if (st >= 126) expected.insert(expected.end(), {{10500, 12000, 12}, {15000, 16500, 9}, {19500, 21000, 12}});
        if (st == 130) expected.insert(expected.end(), {{22500, 24000, 9}, {25500, 27000, 9}});
        EXPECT_EQ(cuts, expected);
        const std::vector<XStageCreateInit> gates = t.OfKind(73);
        ASSERT_GE(gates.size(), 6u);
        // The first six gates start on the same ticks in all ten stages; only stage 130 has limits
        // of its own, 5 for example where the others have 3 at tick 300.
        const float kLimits[] = {3, 3, 3, 5, 5, 5}, kLimits130[] = {5, 6, 5, 7, 5, 7};
        const int kStarts[] = {300, 1200, 2400, 3600, 6000, 7500};
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(gates[i].iTickStart, kStarts[i]);
            EXPECT_EQ(gates[i].vParam.x, st == 130 ? kLimits130[i] : kLimits[i]) << i;
        }
        // Stage 130 is left out because it has four records of kind 72, checked after the loop,
        // and more than six gates.
        if (st < 130) {
            const std::vector<XStageCreateInit> offset = t.OfKind(72);
            ASSERT_EQ(offset.size(), 1u);
            EXPECT_EQ(offset[0].iTickStart, 9000);
            EXPECT_EQ(offset[0].vParam.x, -3);
            EXPECT_EQ(gates.size(), 6u);
        }
        const std::vector<XStageCreateInit> base = t.OfKind(76);
        ASSERT_EQ(base.size(), 1u);
        // For kind 76 the start word is not the same in every stage: 3 in stage 130 and 5 in the
        // other nine.
        EXPECT_EQ(base[0].iTickStart, st == 130 ? 3 : 5);
        EXPECT_TRUE(t.OfKind(4).empty());
        EXPECT_TRUE(t.OfKind(35).empty());
        EXPECT_TRUE(t.OfKind(33).empty());
    }
    EXPECT_EQ(producers, 179);
    // The counts by kind add up to the 179 above: 2 + 120 + 2 + 2 + 36 + 16 + 1.
    EXPECT_EQ(byKind, (std::map<int, int>{{0, 2}, {51, 120}, {53, 2}, {55, 2}, {56, 36}, {57, 16}, {61, 1}}));
    std::vector<int> offsets;
    // Each record is flattened to start, end and w5, so the list reads in threes: 6000-9000 with
    // -6, 12000-15000 with -3, 15000-21000 with -5, and from 21000 on with -9. Between 9000 and
    // 12000 no record applies.
    for (const XStageCreateInit& r : LoadStage(130).OfKind(72)) offsets.insert(offsets.end(), {r.iTickStart, r.iTickEnd, int(r.vParam.x)});
    EXPECT_EQ(offsets, (std::vector<int>{6000, 9000, -6, 12000, 15000, -3, 15000, 21000, -5, 21000, 0, -9}));
}

} // namespace
