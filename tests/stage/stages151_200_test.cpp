// Campaign stages 151-200 as the game builds them: each ten stages' member tables row by row, and the
// figures that hold over all of 101-200.
#include "support/StageTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

using stage_test::LoadStage;
using stage_test::StageTable;
using stage_test::Word;

// The checker hands back one string per mismatch, and each becomes a non-fatal failure, so a
// single run lists all reported faults instead of stopping at the first. An empty result adds
// nothing and the test passes. ADD_FAILURE gives the position of this helper whichever test called
// it, so the test name and the fault text are what lead back to the table.
void ExpectMemberTable(const char* markdown) {
    for (const std::string& fault : stage_test::CheckMemberTable(markdown)) ADD_FAILURE() << fault;
}

} // namespace

// The checker receives nothing but this text, and the tables differ in their columns, so the
// headings are what tell it how to read a cell; reword one only together with the checker. Records
// is the sum of its two parts, 26 + 77 = 103 for stage 151, and the unit part is also the producer
// count, 26 again.
TEST(Stages151To160, MemberTableRowByRow) {
    // The raw string ends at the first closing parenthesis followed directly by a double quote.
    // Cells such as 26 (30-18000) are therefore fine, but a quoted word straight after a
    // parenthesis would cut the table short.
    ExpectMemberTable(R"(
| Stage | Records (unit + event) | Area (kind 30 w2) | Kind 34 | Quest (kind 36) | Producers (first-last start) | Waves (kind 3: records / sum of n) | Last timeline tick | Rungs / gates / cuts / levels (kinds 15 / 73 / 9-14 / 72) |
|---|---|---|---|---|---|---|---|---|
| 151 | 103 (26 + 77) | 0 | w8=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 26 (30-18000) | 24 / 141 | 94800 | 10 / 12 / 5 / 4 |
| 152 | 99 (26 + 73) | 1080 | w5=1 w9=1 | w5=29 w6=1 w8=2500 | 26 (150-7500) | 23 / 134 | 60000 | 10 / 10 / 5 / 4 |
| 153 | 101 (22 + 79) | 1080 | w9=1 w10=888 | w5=29 w6=1 w8=2500 | 22 (30-12000) | 24 / 141 | 60000 | 10 / 10 / 6 / 6 |
| 154 | 107 (26 + 81) | 0 | w8=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 26 (30-15000) | 24 / 141 | 60000 | 10 / 12 / 6 / 6 |
| 155 | 109 (20 + 89) | -540 | w8=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 20 (30-15000) | 24 / 141 | 60000 | 10 / 12 / 10 / 6 |
| 156 | 104 (21 + 83) | -540 | w8=1 w9=1 | w5=29 w6=1 w8=2500 | 21 (30-12000) | 24 / 141 | 60000 | 10 / 12 / 11 / 6 |
| 157 | 103 (16 + 87) | 0 | w5=6 w8=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 16 (30-15000) | 24 / 141 | 60000 | 10 / 12 / 13 / 6 |
| 158 | 111 (25 + 86) | 0 | w8=1 w9=1 | w5=29 w6=1 w8=2500 | 25 (30-21000) | 24 / 141 | 60000 | 10 / 12 / 13 / 6 |
| 159 | 104 (20 + 84) | -540 | w8=1 w9=1 | w5=29 w6=1 w8=2500 | 20 (30-9000) | 24 / 141 | 73800 | 10 / 13 / 13 / 6 |
| 160 | 145 (34 + 111) | 2700 | w5=3 w8=1 w9=1 | w5=29 w6=1 w8=6000 w14=277 w15=5 | 34 (30-18000) | 22 / 127 | 129000 | 12 / 14 / 20 / 7 |
)");
}

// The lists are positional: entry n belongs to rung n. For stage 151 word 8 stays 0 through rung 5
// and is 80 on rung 6. One row can speak for several stages, as 158, 159 does. Stage 160 has
// twelve entries under a heading for ten, which its stage cell notes and which agrees with the 12
// rungs in its member row.
TEST(Stages151To160, HoldLadderByRung) {
    ExpectMemberTable(R"(
| Stage | word 5, rungs 1-10 | word 8, rungs 1-10 |
|---|---|---|
| 151 | 10, 10, 15, 20, 25, 20, 15, 15, 5, 5 | 0, 0, 0, 0, 0, 80, 50, 30, 20, 20 |
| 152 | 10, 10, 15, 20, 25, 20, 20, 15, 5, 5 | 0, 0, 0, 0, 90, 80, 50, 30, 20, 20 |
| 153 | 20, 30, 25, 30, 30, 20, 15, 10, 5, 5 | 0, 0, 0, 80, 70, 50, 40, 30, 20, 10 |
| 154 | 10, 15, 20, 25, 25, 20, 15, 15, 5, 5 | 0, 0, 0, 0, 80, 60, 50, 40, 30, 20 |
| 155 | 10, 15, 20, 25, 20, 20, 15, 15, 5, 5 | 0, 0, 0, 90, 80, 60, 50, 40, 30, 20 |
| 156 | 10, 15, 20, 20, 25, 20, 15, 15, 5, 5 | 0, 0, 0, 0, 80, 60, 50, 40, 30, 20 |
| 157 | 10, 15, 20, 25, 20, 20, 15, 15, 5, 5 | 0, 0, 0, 90, 80, 60, 50, 40, 30, 20 |
| 158, 159 | 10, 15, 20, 25, 30, 25, 20, 15, 5, 5 | 0, 0, 0, 90, 80, 60, 50, 40, 30, 20 |
| 160 (12 rungs) | 10, 10, 15, 20, 25, 20, 20, 15, 15, 5, 5, 5 | 0, 0, 0, 0, 0, 90, 80, 60, 50, 40, 30, 20 |
)");
}

TEST(Stages161To170, MemberTableRowByRow) {
    ExpectMemberTable(R"(
| Stage | Records (unit + event) | Area (kind 30 w2) | Kind 34 | Quest (kind 36) | Producers (first-last start) | Waves (kind 3: records / sum of n) | Last timeline tick |
|---|---|---|---|---|---|---|---|
| 161 | 106 (18 + 88) | 540 | w5=2 w8=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 18 (30-10500) | 24 / 141 | 94800 |
| 162 | 109 (20 + 89) | -540 | w8=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 20 (30-15000) | 24 / 141 | 94800 |
| 163 | 110 (21 + 89) | 540 | w5=5 w9=1 | w5=29 w6=1 w8=2500 | 21 (30-15000) | 24 / 141 | 94800 |
| 164 | 107 (19 + 88) | 0 | w8=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 19 (30-12000) | 24 / 141 | 94800 |
| 165 | 112 (21 + 91) | 540 | w8=1 w9=1 | w5=29 w6=1 w8=2500 | 21 (30-6000) | 24 / 141 | 94800 |
| 166 | 101 (19 + 82) | 0 | w5=5 w8=1 w9=1 | w5=29 w6=1 w8=2500 | 19 (30-18000) | 20 / 113 | 94800 |
| 167 | 111 (24 + 87) | 0 | w8=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 24 (30-7500) | 24 / 141 | 94800 |
| 168 | 100 (17 + 83) | -540 | w5=5 w9=1 | w5=29 w6=1 w8=2500 | 17 (30-15000) | 21 / 122 | 94800 |
| 169 | 104 (22 + 82) | 0 | w5=1 w9=1 | w5=29 w6=1 w8=2500 | 22 (30-18000) | 21 / 122 | 94800 |
| 170 | 127 (33 + 94) | 2700 | w5=2 w8=1 w9=1 | w5=29 w6=1 w9=100 w14=270 w15=5 | 33 (30-15000) | 19 / 114 | 94800 |
)");
}

// A cell such as 6 (90) names the first rung whose word 8 is not zero and the value there; the
// values after it are not listed. The word 5 lists stop at rung 9, although GrowthByDecade expects
// twelve rungs in these stages.
TEST(Stages161To170, HoldLadderByRung) {
    ExpectMemberTable(R"(
| Stage | word 5, rungs 1-9 | first rung with word 8 |
|---|---|---|
| 161 | 10, 15, 20, 25, 20, 20, 20, 10, 5 | 6 (90) |
| 162 | 10, 15, 20, 25, 20, 20, 20, 10, 5 | 7 (80) |
| 163 | 10, 15, 20, 20, 20, 20, 15, 15, 5 | 6 (90) |
| 164 | 10, 10, 15, 20, 20, 15, 15, 15, 5 | 6 (90) |
| 165 | 10, 10, 15, 20, 20, 20, 20, 10, 5 | 6 (90) |
| 166 | 10, 15, 20, 25, 30, 20, 25, 15, 5 | 6 (90) |
| 167 | 10, 15, 20, 25, 30, 20, 20, 10, 5 | 6 (90) |
| 168 | 10, 15, 20, 30, 30, 20, 20, 15, 5 | 6 (90) |
| 169 | 10, 10, 15, 20, 25, 20, 20, 15, 5 | 6 (90) |
| 170 | 10, 15, 20, 20, 25, 20, 15, 15, 15 | 7 (80) |
)");
}

// The last column lists word 5 of the kind-72 records in table order. Stage 180 differs from its
// nine neighbours in all six values, and its run from -10 to -17 is the one the tables of stages
// 201-280 end with.
TEST(Stages171To180, MemberTableRowByRow) {
    ExpectMemberTable(R"(
| Stage | Records (unit + event) | Area (kind 30 w2) | Kind 34 | Quest (kind 36) | Producers (first-last start) | Waves (kind 3: records / sum of n) | Last timeline tick | Kind 72 ladder (w5) |
|---|---|---|---|---|---|---|---|---|
| 171 | 98 (20 + 78) | -540 | w5=1 w8=1 w9=1 | w5=29 w6=1 w8=3000 | 20 (30-10500) | 17 / 94 | 94800 | -7 / -5 / -8 / -5 / -8 / -12 |
| 172 | 105 (26 + 79) | 540 | w5=2 w8=1 w9=1 | w5=29 w6=1 w8=1500 w9=30 | 26 (30-18000) | 19 / 110 | 94800 | -7 / -5 / -8 / -5 / -8 / -12 |
| 173 | 100 (22 + 78) | -540 | w5=3 w9=1 | w5=29 w6=1 w8=2500 | 22 (30-21000) | 19 / 108 | 94800 | -7 / -8 / -8 / -5 / -8 / -12 |
| 174 | 99 (22 + 77) | -540 | w5=5 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 22 (30-15000) | 19 / 108 | 94800 | -7 / -5 / -8 / -5 / -8 / -12 |
| 175 | 103 (22 + 81) | 540 | w5=5 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 22 (30-18000) | 18 / 97 | 94800 | -7 / -5 / -8 / -8 / -10 / -14 |
| 176 | 105 (26 + 79) | 1080 | w5=1 w9=1 | w5=29 w6=1 w8=2500 | 26 (150-21000) | 19 / 119 | 94800 | -7 / -5 / -8 / -6 / -8 / -12 |
| 177 | 111 (30 + 81) | -540 | w5=1 w8=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 30 (30-15000) | 19 / 113 | 94800 | -7 / -5 / -8 / -6 / -8 / -12 |
| 178 | 104 (26 + 78) | 0 | w8=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 26 (30-12000) | 19 / 116 | 94800 | -7 / -5 / -8 / -5 / -8 / -12 |
| 179 | 98 (24 + 74) | -540 | w5=3 w9=1 | w5=29 w6=1 w8=2500 | 24 (30-15000) | 17 / 101 | 94800 | -7 / -5 / -8 / -6 / -8 / -12 |
| 180 | 133 (37 + 96) | 5400 | w8=1 w9=1 | w5=29 w6=1 w8=6000 w14=273 w15=5 | 37 (30-18000) | 24 / 141 | 94800 | -10 / -11 / -15 / -13 / -15 / -17 |
)");
}

// A list that starts at rung 7 has six values and one that starts at rung 6 has seven, so both run
// to rung 12 and end at 20. Stage 175 says none because word 8 is zero on its whole ladder. The 5
// of rungs 9-12 stands in the heading, not in the rows.
TEST(Stages171To180, HoldLadderByRung) {
    ExpectMemberTable(R"(
| Stage | word 5, rungs 1-8 (rungs 9-12: 5) | word 8 |
|---|---|---|
| 171 | 10, 15, 20, 20, 20, 15, 15, 15 | from rung 7: 80, 60, 50, 40, 30, 20 |
| 172, 173, 176 | 10, 15, 20, 20, 20, 15, 15, 15 | from rung 6: 80, 70, 60, 50, 40, 30, 20 |
| 174 | 10, 15, 20, 20, 20, 20, 20, 15 | from rung 6: 80, 70, 60, 50, 40, 30, 20 |
| 175 | 10, 15, 20, 20, 20, 20, 15, 10 | none |
| 177, 178 | 10, 15, 15, 20, 20, 20, 15, 15 | from rung 6: 80, 70, 60, 50, 40, 30, 20 |
| 179 | 10, 15, 15, 20, 20, 15, 15, 15 | from rung 6: 80, 70, 60, 50, 40, 30, 20 |
| 180 | 10, 15, 20, 20, 25, 20, 15, 10 | from rung 6: 80, 70, 60, 50, 40, 30, 20 |
)");
}

// The full list is the 24 waves with a sum of 141 that stage 180 keeps. Stage 171 leaves out seven
// ticks, 24 - 7 = 17; stage 175 leaves out seven and adds one, 24 - 7 + 1 = 18. The first column
// repeats the wave cells of the member table, so a change to a stage's waves has to be made in
// both places.
TEST(Stages171To180, WavesLeftOutAndAdded) {
    ExpectMemberTable(R"(
| Stage | waves / levels at their starts | ticks of the list left out | added |
|---|---|---|---|
| 171 | 17 / 94 | 2100, 6000, 9000, 12000, 15000, 18000, 27000 | - |
| 172 | 19 / 110 | 2100, 6000, 12000, 16500, 19500 | - |
| 173, 174 | 19 / 108 | 2100, 6000, 9000, 12000, 15000 | - |
| 175 | 18 / 97 | 6000, 9000, 12000, 15000, 18000, 21000, 22500 | stepped wave at 24000 |
| 176 | 19 / 119 | 2100, 4500, 7500, 10500, 13500, 16500 | stepped wave at 24000 |
| 177 | 19 / 113 | 4500, 7500, 10500, 16500, 19500 | - |
| 178 | 19 / 116 | 1500, 3000, 6000, 10500, 16500 | - |
| 179 | 17 / 101 | 4500, 7500, 10500, 13500, 16500, 19500, 24000 | - |
| 180 | 24 / 141 | none | - |
)");
}

// The counts in the last column add up to the producers: stage 181 has 11 + 1 + 4 + 2 = 18. Kind 0
// is a real producer kind and gets its own entry, as in stage 186.
TEST(Stages181To190, MemberTableRowByRow) {
    ExpectMemberTable(R"(
| Stage | Records (unit + event) | Area (kind 30 w2) | Kind 34 | Quest (kind 36) | Producers (first-last start) | Waves (kind 3: records / sum of n) | Last timeline tick | Producer kinds |
|---|---|---|---|---|---|---|---|---|
| 181 | 107 (18 + 89) | -270 | w5=2 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 18 (30-9000) | 24 / 141 | 94800 | 51 x11, 53 x1, 56 x4, 57 x2 |
| 182 | 109 (26 + 83) | 540 | w5=2 w9=1 | w5=29 w6=1 w8=2500 | 26 (30-15000) | 20 / 120 | 94800 | 51 x15, 53 x2, 56 x2, 57 x5, 59 x2 |
| 183 | 107 (23 + 84) | 2700 | w5=2 w8=1 w9=1 | w5=29 w6=1 w8=2500 | 23 (150-21000) | 20 / 111 | 94800 | 51 x12, 53 x2, 57 x3, 59 x5, 60 x1 |
| 184 | 108 (22 + 86) | 0 | w5=1 w9=1 | w5=29 w6=1 w8=2500 | 22 (30-7500) | 24 / 141 | 94800 | 51 x11, 53 x1, 56 x6, 57 x2, 59 x2 |
| 185 | 110 (28 + 82) | 1080 | w5=1 w9=1 | w5=29 w6=1 w8=2500 | 28 (30-15000) | 19 / 115 | 94800 | 51 x18, 53 x4, 56 x5, 57 x1 |
| 186 | 110 (27 + 83) | -540 | w5=3 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 27 (30-18000) | 19 / 115 | 94800 | 0 x1, 51 x11, 53 x2, 56 x6, 57 x3, 59 x4 |
| 187 | 111 (24 + 87) | -540 | w5=3 w8=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 24 (30-18000) | 19 / 115 | 94800 | 51 x17, 53 x1, 56 x3, 57 x3 |
| 188 | 106 (21 + 85) | -540 | w5=4 w8=1 w9=1 | w5=29 w6=1 w8=2500 | 21 (30-12000) | 19 / 115 | 94800 | 51 x13, 53 x2, 57 x6 |
| 189 | 103 (24 + 79) | 0 | w5=4 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 24 (30-15000) | 19 / 115 | 94800 | 51 x17, 53 x2, 57 x5 |
| 190 | 131 (21 + 110) | 5400 | w5=5 w8=1 w9=1 | w5=29 w6=1 w9=100 w14=304 w15=5 | 21 (30-21000) | 26 / 161 | 129000 | 51 x11, 53 x3, 56 x2, 57 x5 |
)");
}

// Here a column is a span of ticks instead of a rung number, which works because these ten stages
// share the same twelve windows. Each window begins where the one before it ends, and the last has
// no end tick. The figure is word 5 of the rung.
TEST(Stages181To190, HoldLadderByWindow) {
    ExpectMemberTable(R"(
| Stage | 30-3000 | 3000-6000 | 6000-9000 | 9000-12000 | 12000-15000 | 15000-18000 | 18000-21000 | 21000-30000 | 30000-36000 | 36000-45000 | 45000-90000 | 90000-end |
|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 181 | 10 | 10 | 15 | 20 | 20 | 20 | 15 | 15 | 5 | 5 | 5 | 5 |
| 182 | 10 | 15 | 15 | 20 | 20 | 20 | 15 | 15 | 10 | 5 | 5 | 5 |
| 183 | 10 | 10 | 15 | 20 | 20 | 20 | 20 | 15 | 10 | 5 | 5 | 5 |
| 184 | 10 | 10 | 15 | 20 | 20 | 15 | 15 | 15 | 15 | 5 | 5 | 5 |
| 185 | 10 | 10 | 15 | 20 | 20 | 15 | 15 | 15 | 10 | 10 | 5 | 5 |
| 186 | 10 | 10 | 15 | 20 | 20 | 20 | 15 | 15 | 15 | 10 | 5 | 5 |
| 187 | 10 | 10 | 15 | 20 | 20 | 20 | 15 | 15 | 15 | 5 | 5 | 5 |
| 188 | 10 | 10 | 15 | 20 | 20 | 20 | 20 | 15 | 15 | 5 | 5 | 5 |
| 189 | 10 | 10 | 15 | 20 | 20 | 15 | 15 | 15 | 15 | 5 | 5 | 5 |
| 190 | 10 | 10 | 15 | 20 | 20 | 20 | 15 | 10 | 5 | 5 | 5 | 5 |
)");
}

// The last column lists distinct ids, with runs folded into ranges. Stage 192 names 4 + 2 + 3 + 1
// = 10 ids for its 20 producers, so ids repeat among the rows. A range claims the ids between its
// ends too, which is why 192 breaks off at 109 and resumes at 111.
TEST(Stages191To200, MemberTableRowByRow) {
    ExpectMemberTable(R"(
| Stage | Records (unit + event) | Area (kind 30 w2) | Kind 34 | Quest (kind 36) | Producers (first-last start) | Waves (kind 3: records / sum of n) | Last timeline tick | Producer ids |
|---|---|---|---|---|---|---|---|---|
| 191 | 119 (27 + 92) | 1080 | w5=1 w9=1 | w5=29 w6=1 w8=3000 | 27 (30-9000) | 22 / 129 | 129000 | 106-111, 124, 132-134, 142-147, 151, 156-159, 174, 231-234 |
| 192 | 109 (20 + 89) | 2700 | w9=1 w10=999 | w5=29 w6=1 w8=3000 | 20 (30-12000) | 23 / 142 | 129000 | 106-109, 111-112, 116-118, 124 |
| 193 | 130 (32 + 98) | 0 | w8=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 32 (30-15000) | 23 / 142 | 129000 | 132-135, 142-149, 151, 156-159, 174, 225-228, 231-236, 239-241 |
| 194 | 122 (23 + 99) | 2700 | w9=1 | w5=29 w6=1 w8=1000 w9=30 | 23 (30-21000) | 21 / 122 | 129000 | 108-110, 115-122, 125-126 |
| 195 | 129 (29 + 100) | -540 | w9=1 | w5=29 w6=1 w8=1000 w9=30 | 29 (30-18000) | 23 / 136 | 129000 | 127, 129, 132-136, 142-149, 151, 156-163, 174, 176, 185-186 |
| 196 | 126 (27 + 99) | 1080 | w5=1 w8=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 27 (30-9000) | 22 / 129 | 129000 | 115-120, 125-126, 132-134, 142-143, 151, 240-243 |
| 197 | 118 (20 + 98) | 2700 | w5=3 w9=1 | w5=29 w6=1 w8=2500 | 20 (30-16500) | 22 / 133 | 129000 | 115-122, 125-126 |
| 198 | 118 (18 + 100) | 2700 | w5=3 w9=1 | w5=29 w6=1 w8=2500 | 18 (30-16500) | 22 / 129 | 129000 | 106-109, 111-113, 124 |
| 199 | 135 (34 + 101) | -540 | w5=1 w9=1 | w5=29 w6=1 w8=1000 w9=30 | 34 (30-18000) | 22 / 135 | 129000 | 132-136, 142-149, 151, 156-159, 174, 191, 225-228, 231-236, 239-241 |
| 200 | 141 (26 + 115) | 6480 | w5=7 w8=1 w9=1 | w5=29 w6=1 w9=200 w14=269 w15=5 | 26 (300-18000) | 24 / 150 | 129000 | 106-109, 115-126 |
)");
}

// A checker that passed over a heading it did not know would let the tables above succeed unread.
// These two tables are wrong on purpose, and the exact fault counts show that the column forms
// used in them are really compared.
TEST(Stages151To200, MemberTableChecksCatchAWrongCell) {
    // The five cells after the stage number are wrong, one fault each. Stage 151 really ends at
    // 94800 and has 4 levels, so the second cell is off in just one of its four numbers and still
    // counts once.
    const char* const kWrong = R"(
| Stage | Last timeline tick | Rungs / gates / cuts / levels (kinds 15 / 73 / 9-14 / 72) | Kind 72 ladder (w5) | Producer ids | Producer kinds |
|---|---|---|---|---|---|
| 151 | 94000 | 10 / 12 / 5 / 5 | -7 / -5 / -7 / -8 | 106-110 | 51 x1 |
)";
    EXPECT_EQ(stage_test::CheckMemberTable(kWrong).size(), 5u);
    // Against stage 151 the last word 5 should be 5, the first word 8 is on rung 6, and the word 8
    // list lacks its 30, 20, 20. The first window holds 10 and the last 5. The stage keeps the
    // full 24 waves, so nothing is left out and nothing is added: seven wrong cells, seven faults.
    const char* const kWindows = R"(
| Stage | word 5, rungs 1-10 | first rung with word 8 | word 8 | 30-3000 | 36000-end | ticks of the list left out | added |
|---|---|---|---|---|---|---|---|
| 151 | 10, 10, 15, 20, 25, 20, 15, 15, 5, 6 | 5 (80) | from rung 6: 80, 50 | 15 | 6 | 30 | stepped wave at 24000 |
)";
    EXPECT_EQ(stage_test::CheckMemberTable(kWindows).size(), 7u);
}

// What holds over the hundred stages 101-200.
TEST(Stages101To200, LotWideFigures) {
    int records = 0, producers = 0;
    std::map<int, int> byKind, spawns, word3;
    int retire = 0, word7 = 0, costumes = 0, kind34 = 0, kind76 = 0;
    std::set<int> ids;
    std::map<int, std::set<int>> rareStages;
    for (int st = 101; st <= 200; ++st) {
        // Puts the stage number into any failure raised in this pass of the loop; without it a
        // failed wave or gate check would not say which table it came from.
        SCOPED_TRACE(st);
        const StageTable t = LoadStage(st);
        records += t.iCount;
        for (const XStageCreateInit& u : t.Units()) {
            ++producers;
            ++byKind[u.iKind];
            ids.insert(u.iUnitID);
            // Only three values of word 10 are tallied. The totals below come to 874 + 337 + 298 =
            // 1509 of 2131 producers, so the other 622 hold something else.
            if (Word(u, 10) == 30 || Word(u, 10) == 0 || Word(u, 10) == 1) ++spawns[static_cast<int>(Word(u, 10))];
            // Both limits count. An end tick of 0 falls outside the range, and negative ends are
            // markers tallied by value on the next line.
            if (u.iTickEnd >= 900 && u.iTickEnd <= 21000) ++retire;
            if (u.iTickEnd < 0) ++word3[u.iTickEnd];
            word7 += Word(u, 7) == -1;
            const double costume = Word(u, 16);
            costumes += costume == 10002 || costume == 10003 || costume == 10004;
        }
        EXPECT_EQ(t.OfKind(30).size(), 1u);
        EXPECT_EQ(t.OfKind(36).size(), 1u);
        // Adds one per stage that has the kind, however many records it has, so the 91 expected
        // below means nine stages without it.
        kind34 += !t.OfKind(34).empty();
        kind76 += !t.OfKind(76).empty();
        for (int kind : {4, 35, 33, 74, 66, 67})
            if (!t.OfKind(kind).empty()) rareStages[kind].insert(st);
        for (const XStageCreateInit& w : t.OfKind(3)) {
            EXPECT_EQ(w.iTickEnd, 0);
            EXPECT_EQ(Word(w, 14), 0);
        }
        // A gate spans exactly 300 ticks: one that starts at 3000 must end at 3300.
        for (const XStageCreateInit& g : t.OfKind(73)) EXPECT_EQ(g.iTickEnd, g.iTickStart + 300);
    }
    // These are sums over a hundred tables, so adding or removing a single record in any stage
    // moves this total along with the stage's own row and possibly its decade's range.
    EXPECT_EQ(records, 9595);
    EXPECT_EQ(producers, 2131);
    EXPECT_EQ(byKind[51], 1294);
    EXPECT_EQ(byKind[56], 344);
    EXPECT_EQ(byKind[57], 326);
    EXPECT_EQ(byKind[53], 95);
    // The five kinds checked here make 2082 of the 2131 producers; the other 49 are of kinds such
    // as the 59 and 60 of stage 183.
    EXPECT_EQ(byKind[0], 23);
    EXPECT_EQ(spawns[30], 874);
    EXPECT_EQ(spawns[0], 337);
    EXPECT_EQ(spawns[1], 298);
    EXPECT_EQ(retire, 184);
    EXPECT_EQ(word3[-1], 42);
    EXPECT_EQ(word3[-3], 42);
    EXPECT_EQ(word7, 130);
    EXPECT_EQ(costumes, 387);
    EXPECT_EQ(ids.size(), 89u);
    EXPECT_EQ(*ids.begin(), 106);
    EXPECT_EQ(*ids.rbegin(), 247);
    EXPECT_EQ(kind34, 91);
    EXPECT_EQ(kind76, 91);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(rareStages[4], (std::set<int>{101, 103, 105, 107, 109, 110, 112}));
    EXPECT_EQ(rareStages[35], (std::set<int>{104, 119, 120, 150}));
    EXPECT_EQ(rareStages[33], (std::set<int>{195, 196}));
    EXPECT_EQ(rareStages[74], (std::set<int>{105}));
    EXPECT_EQ(rareStages[66], (std::set<int>{135, 143, 152, 156, 163, 165, 175, 185, 195, 200}));
    EXPECT_EQ(rareStages[67], (std::set<int>{200}));
}

// The record order of every table: units, then the event groups in one order, each group whole; 105
// puts kind 76 after kind 15 and 200 kind 66 before kind 31.
TEST(Stages101To200, RecordOrder) {
    // A position list, not a list of required groups: a stage may lack some of them. The entry 9
    // stands for kinds 9 to 14 together.
    const std::vector<int> kOrder = {67, 31, 66, 36, 34, 35, 33, 76, 39, 30, 15, 3, 4, 5, 6, 8, 7, 9, 73, 74, 37, 72};
    for (int st = 101; st <= 200; ++st) {
        SCOPED_TRACE(st);
        std::vector<int> order = kOrder;
        // The entry is erased before it is inserted again, so it appears once, and both searches
        // run on the current vector. For 105 the middle becomes 39, 30, 15, 76, 3.
        if (st == 105) {
            order.erase(std::find(order.begin(), order.end(), 76));
            order.insert(std::find(order.begin(), order.end(), 15) + 1, 76);
        }
        if (st == 200) {
            order.erase(std::find(order.begin(), order.end(), 66));
            order.insert(std::find(order.begin(), order.end(), 31), 66);
        }
        const StageTable t = LoadStage(st);
        bool inEvents = false;
        int at = 0;
        std::set<int> seen;
        int last = -1;
        for (const XStageCreateInit& r : t.Rows()) {
            if (r.iUnitID != 0) {
                EXPECT_FALSE(inEvents) << "a unit record after the events";
                continue;
            }
            inEvents = true;
            // Kinds 9 to 14 are mixed with one another inside one group, so they are folded to 9;
            // otherwise a run such as 12, 9, 12 would look like a split group.
            const int group = r.iKind >= 9 && r.iKind <= 14 ? 9 : r.iKind;
            if (group == last) continue;
            EXPECT_EQ(seen.count(group), 0u) << "kind " << group << " split";
            seen.insert(group);
            // The search starts at the last matched place, so groups can be skipped but never
            // revisited: after 7, a later 8 is not found.
            const auto pos = std::find(order.begin() + at, order.end(), group);
            // Fatal, because the end position is no usable place to go on from. It leaves the
            // whole test, so stages after the failing one are not looked at in that run.
            ASSERT_NE(pos, order.end()) << "kind " << group << " out of order";
            at = static_cast<int>(pos - order.begin());
            last = group;
        }
    }
}

// By decade: table sizes (min-max, the tenth stage), producers, waves, gates, rungs, the largest tick
// and the tenth stage's area.
TEST(Stages101To200, GrowthByDecade) {
    struct Range {
        int lo, hi;
    };
    struct Decade {
        Range size;
        int tenthSize;
        Range producers, waves, gates, rungs, largest;
        int tenthArea;
    };
    // Row d covers stages 101 + 10d to 110 + 10d. The sixth row is 151-160: sizes run from 99
    // (stage 152) to 145 (stage 160), producers from 16 (stage 157) to 34 (stage 160). Equal
    // bounds, as in 14, 14 for gates, mean that the ten stages agree.
    const Decade kDecades[] = {
        {{60, 84}, 84, {12, 24}, {11, 17}, {5, 8}, {7, 8}, {18000, 25500}, 1620},
        {{63, 88}, 88, {10, 23}, {11, 16}, {6, 8}, {7, 12}, {18000, 90000}, 1620},
        {{65, 114}, 114, {14, 26}, {16, 20}, {6, 12}, {0, 8}, {18000, 94800}, 3780},
        {{80, 130}, 130, {17, 32}, {15, 24}, {7, 9}, {8, 8}, {21000, 60000}, 4320},
        {{75, 134}, 134, {8, 34}, {18, 24}, {9, 12}, {8, 10}, {31800, 94800}, 2700},
        {{99, 145}, 145, {16, 34}, {22, 24}, {10, 14}, {10, 12}, {60000, 129000}, 2700},
        {{100, 127}, 127, {17, 33}, {19, 24}, {14, 14}, {12, 12}, {94800, 94800}, 2700},
        {{98, 133}, 133, {20, 37}, {17, 24}, {14, 14}, {12, 12}, {94800, 94800}, 5400},
        {{103, 131}, 131, {18, 28}, {19, 26}, {14, 14}, {12, 12}, {94800, 129000}, 5400},
        {{109, 141}, 141, {18, 34}, {21, 24}, {14, 14}, {12, 12}, {129000, 129000}, 6480},
    };
    // Dereferencing the results needs a non-empty vector; each one passed here holds ten entries,
    // one per stage.
    auto minMax = [](std::vector<int> v) { return Range{*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())}; };
    for (int d = 0; d < 10; ++d) {
        SCOPED_TRACE(101 + 10 * d);
        std::vector<int> size, producers, waves, gates, rungs, largest;
        int tenthArea = 0, tenthSize = 0;
        for (int st = 101 + 10 * d; st <= 110 + 10 * d; ++st) {
            const StageTable t = LoadStage(st);
            size.push_back(t.iCount);
            producers.push_back(static_cast<int>(t.Units().size()));
            waves.push_back(static_cast<int>(t.OfKind(3).size()));
            gates.push_back(static_cast<int>(t.OfKind(73).size()));
            rungs.push_back(static_cast<int>(t.OfKind(15).size()));
            int big = 0;
            // Unit records are left out, and so are kinds 5 and 30. The start field of kind 30
            // holds the stage's area, 2700 in stage 160, and not a tick. Taking both start and end
            // also covers records whose end is 0, such as waves.
            for (const XStageCreateInit& r : t.Rows())
                if (r.iUnitID == 0 && r.iKind != 5 && r.iKind != 30) big = std::max({big, r.iTickStart, r.iTickEnd});
            largest.push_back(big);
            if (st % 10 == 0) {
                // Element 0 exists only if the stage has a kind-30 record; LotWideFigures expects
                // exactly one in each.
                tenthArea = t.OfKind(30)[0].iTickStart;
                tenthSize = t.iCount;
            }
        }
        const Decade& want = kDecades[d];
        auto expectRange = [](Range got, Range want, const char* what) {
            EXPECT_EQ(got.lo, want.lo) << what;
            EXPECT_EQ(got.hi, want.hi) << what;
        };
        expectRange(minMax(size), want.size, "table size");
        EXPECT_EQ(tenthSize, want.tenthSize);
        EXPECT_EQ(tenthSize, minMax(size).hi) << "the tenth stage is the largest";
        expectRange(minMax(producers), want.producers, "producers");
        expectRange(minMax(waves), want.waves, "waves");
        expectRange(minMax(gates), want.gates, "gates");
        expectRange(minMax(rungs), want.rungs, "rungs");
        expectRange(minMax(largest), want.largest, "largest tick");
        EXPECT_EQ(tenthArea, want.tenthArea);
    }
}
