// Campaign stages 201-280 as the game builds them from their compact rows and shared blocks: each ten
// stages' member table row by row, and what holds over all eighty tables.
#include "support/StageTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

using stage_test::LoadStage;
using stage_test::StageTable;
using stage_test::Word;

// Faults are collected and not thrown, so a table with several wrong cells shows them together. A
// clean table yields an empty list and the loop does nothing.
void ExpectMemberTable(const char* markdown) {
    for (const std::string& fault : stage_test::CheckMemberTable(markdown)) ADD_FAILURE() << fault;
}

} // namespace

// The last two columns account for the event part. Stage 201 has 109 event records, 99 of them its
// own; the other 10 come from blocks 5B and 72A. Block 72A has six rows, which leaves four for 5B.
// When a stage's own rows change, the total, the event count and the last column have to change
// together.
TEST(Stages201To210, MemberTableRowByRow) {
    // The enemy type cell gives a count of distinct ids, then only the lowest and highest. In
    // stage 201 that is 14 ids between 106 and 125, a span of 20 numbers, so the span must not be
    // read as a full run. The counts by kind add up to the units: 16 + 3 + 1 + 2 = 22.
    ExpectMemberTable(R"(
| Stage | Member | Records (unit + event) | Battle area (kind 30) | Background (kinds 34, 76) | Stage quest (kind 36) | Enemy unit types | Producer rows by kind | Blocks used | Own event rows |
|---|---|---|---|---|---|---|---|---|---|
| 201 | `CXGameUIStage::GetStageCreateInit201` | 131 (22 + 109) | 2700 | 34: w5=2 w8=1 w9=1; 76: t4 w5=20 w6=4 | type 29, w6=1, w8=9000, w14=302, w15=5 | 14: 106-125 | 51x16 53x3 56x1 57x2 | 5B 72A | 99: 31x5, 36, 34, 76, 39x3, 30, 15x12, 3x29, 6x5, 8x5, 7x7, 11, 12x3, 9x11, 73x14 |
| 202 | `CXGameUIStage::GetStageCreateInit202` | 92 (15 + 77) | 2160 | 34: w5=2 w8=1 w9=1; 76: t5 w6=5 | type 29, w6=1, w8=2500 | 13: 115-245 | 51x9 57x6 | 6B 9B 15G 72A | 46: 31x2, 36, 34, 76, 30, 3x20, 5x3, 8x2, 7x2, 73x11, 37x2 |
| 203 | `CXGameUIStage::GetStageCreateInit203` | 96 (19 + 77) | 2700 | 34: w5=1 w9=1; 76: t5 w6=5 | type 29, w6=1, w8=1000, w9=30 | 15: 106-244 | 51x14 56x4 57x1 | 5D 6B 9B 15G 37B 72A | 41: 31x2, 36, 34, 76, 30, 3x19, 8x2, 7x2, 73x12 |
| 204 | `CXGameUIStage::GetStageCreateInit204` | 96 (15 + 81) | -540 | 34: w5=5 w9=1; 76: t5 w6=5 | type 29, w6=1, w8=1000, w9=30 | 15: 161-236 | 51x10 55x1 56x3 61x1 | 5D 6B 9B 37B 72A 73H | 40: 31x2, 36, 34, 35, 76, 30, 15x7, 3x22, 8x3, 7 |
| 205 | `CXGameUIStage::GetStageCreateInit205` | 104 (20 + 84) | 2700 | 34: w5=2 w8=1 w9=1; 76: t5 w6=5 | type 29, w6=1, w9=50, w14=298, w15=3 | 15: 106-127 | 51x12 56x3 57x5 | 15E 72A | 71: 31x5, 66, 36, 34, 76, 39, 30, 3x17, 5x3, 6x5, 8x2, 7x2, 10, 11, 12x2, 9x11, 73x12, 37x4 |
| 206 | `CXGameUIStage::GetStageCreateInit206` | 94 (18 + 76) | -540 | 34: none; 76: t5 w6=5 | type 29, w6=1, w8=2500 | 13: 142-174 | 51x16 57x2 | 9B 15E 72A | 48: 36, 76, 30, 3x22, 5x2, 6x2, 8x3, 7x3, 73x11, 37x2 |
| 207 | `CXGameUIStage::GetStageCreateInit207` | 98 (22 + 76) | 2700 | 34: none; 76: t5 w6=5 | type 29, w6=1, w8=1000, w9=30 | 15: 106-244 | 51x14 56x4 57x1 62x3 | 5D 6B 9B 37B 72A 73F | 35: 36, 76, 30, 15x7, 3x21, 8x2, 7x2 |
| 208 | `CXGameUIStage::GetStageCreateInit208` | 103 (19 + 84) | -540 | 34: w5=1 w8=2 w9=1; 76: t5 w6=5 | type 29, w6=1, w8=2500 | 19: 142-240 | 0x3 51x8 56x3 57x4 63x1 | 5D 6B 9C 37A 72A | 56: 31x2, 36, 34, 76, 30, 15x7, 3x25, 8x3, 7x3, 73x12 |
| 209 | `CXGameUIStage::GetStageCreateInit209` | 100 (14 + 86) | 0 | 34: w5=1 w9=2 w10=888; 76: t5 w6=5 | type 29, w6=1, w8=1000, w9=30 | 14: 215-228 | 51x8 56x4 57x2 | 5D 6B 15E 72A 73F | 55: 31x2, 36, 34, 76, 30, 3x25, 4, 8x3, 7x3, 11x2, 12, 9x12, 37x2 |
| 210 | `CXGameUIStage::GetStageCreateInit210` | 127 (28 + 99) | 6480 | 34: w5=2 w8=1 w9=1; 76: t5 w5=20 w6=4 | type 29, w6=1, w9=100, w14=273, w15=5 | 24: 106-228 | 51x18 56x3 57x7 | 9B 15E 37C 72A | 66: 31x3, 36, 34, 76, 39x3, 30, 3x24, 5x3, 6x4, 8x6, 7x6, 73x13 |
)");
}

// Whether a kind comes from a block or from own rows does not change the record count rule. Stages
// 217 and 218 use the same blocks except 73H: 89 - 42 = 47 block rows against 91 - 56 = 35. The
// difference of 12 is what 218 writes itself as 73x12. For stage 212, all 0 means that a kind-34
// record is there with zero words, unlike none.
TEST(Stages211To220, MemberTableRowByRow) {
    ExpectMemberTable(R"(
| Stage | Member | Records (unit + event) | Battle area (kind 30) | Background (kinds 34, 76) | Stage quest (kind 36) | Enemy unit types | Producer rows by kind | Blocks used | Own event rows |
|---|---|---|---|---|---|---|---|---|---|
| 211 | `CXGameUIStage::GetStageCreateInit211` | 101 (22 + 79) | 2700 | 34: w5=2 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 18: 106-226 | 51x14 56x6 57x2 | 5D 6B 9C 15G 37B 72A 73F | 32: 31x3, 36, 34, 76, 30, 3x21, 8x2, 7x2 |
| 212 | `CXGameUIStage::GetStageCreateInit212` | 103 (26 + 77) | 2700 | 34: all 0; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 23: 106-243 | 51x20 56x4 57x2 | 5D 9B 37A 72A | 51: 31x3, 36, 34, 76, 30, 15x7, 3x18, 6x2, 8x2, 7x3, 73x12 |
| 213 | `CXGameUIStage::GetStageCreateInit213` | 79 (20 + 59) | 3240 | 34: w5=6 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1000, w9=30 | 17: 115-227 | 51x15 56x3 57x2 | 5D 6B 15A 37A 72A | 38: 31x3, 36, 34, 76, 30, 3x12, 8x2, 7, 11x2, 12, 9, 73x12 |
| 214 | `CXGameUIStage::GetStageCreateInit214` | 96 (14 + 82) | 0 | 34: w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1000, w9=30 | 14: 191-236 | 51x9 53x1 56x4 | 5D 6B 9C 15A 37A 72A 73F | 35: 31x2, 36, 34, 76, 30, 3x23, 8x3, 7x3 |
| 215 | `CXGameUIStage::GetStageCreateInit215` | 106 (19 + 87) | 1080 | 34: w5=3 w8=1 w9=2 w10=888; 76: t5 w6=5 | type 29, w6=1, w8=1000, w9=30 | 14: 106-247 | 51x15 55x1 56x3 | 6B 9C 15A 37A 72A | 55: 31x3, 36, 34, 76, 39, 30, 3x24, 5x3, 8x4, 7x4, 73x12 |
| 216 | `CXGameUIStage::GetStageCreateInit216` | 98 (14 + 84) | 3240 | 34: w9=1; 76: t5 w6=5 | type 29, w6=1, w8=1000, w9=30 | 10: 115-176 | 51x5 56x4 57x5 | 6B 9C 15A 37A 72A 73H | 40: 31x3, 36, 34, 76, 30, 3x21, 5x3, 8x5, 7x4 |
| 217 | `CXGameUIStage::GetStageCreateInit217` | 107 (18 + 89) | -540 | 34: w9=2 w10=777; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000, w14=302, w15=5 | 18: 216-245 | 51x13 56x3 57x2 | 5C 6B 9C 15A 37A 72A 73H | 42: 31x2, 36, 34, 76, 30, 3x24, 8x6, 7x6 |
| 218 | `CXGameUIStage::GetStageCreateInit218` | 110 (19 + 91) | -540 | 34: w5=2 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 17: 142-240 | 0x3 51x8 56x5 61x3 | 5C 6B 9C 15A 37A 72A | 56: 31x3, 36, 34, 76, 30, 3x25, 8x6, 7x6, 73x12 |
| 219 | `CXGameUIStage::GetStageCreateInit219` | 108 (19 + 89) | -540 | 34: w5=5 w8=1 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000, w14=276, w15=5 | 19: 224-246 | 51x13 56x2 57x4 | 5C 6B 9C 15A 37A 72A | 54: 31x2, 36, 34, 35, 76, 30, 3x23, 8x6, 7x6, 73x12 |
| 220 | `CXGameUIStage::GetStageCreateInit220` | 136 (28 + 108) | 6480 | 34: w5=3 w8=1 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w9=100, w14=303, w15=5 | 23: 106-159 | 51x20 56x1 57x7 | 5C 9B 37C 72A | 79: 31x4, 36, 34, 76, 39x3, 30, 15x12, 3x23, 6x4, 8x10, 7x7, 73x12 |
)");
}

// Stages with the same block list must leave the same remainder, a quick test for a new row: 223
// gives 85 - 24 = 61 and 224 gives 87 - 26 = 61. A background cell with no entry for 34, as in 223
// to 225, means that the stage has no such record, and its own rows list none either.
TEST(Stages221To230, MemberTableRowByRow) {
    ExpectMemberTable(R"(
| Stage | Member | Records (unit + event) | Battle area (kind 30) | Background (kinds 34, 76) | Stage quest (kind 36) | Enemy unit types | Producer rows by kind | Blocks used | Own event rows |
|---|---|---|---|---|---|---|---|---|---|
| 221 | `CXGameUIStage::GetStageCreateInit221` | 105 (15 + 90) | 540 | 34: w5=4 w8=2 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3500 | 15: 132-225 | 0x2 51x9 56x1 57x2 61x1 | 3A 5C 6B 9D 15A 37A 72A | 30: 31x2, 36, 34, 76, 30, 8x6, 7x6, 73x12 |
| 222 | `CXGameUIStage::GetStageCreateInit222` | 105 (17 + 88) | 1080 | 34: w5=4 w8=2 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 14: 106-247 | 51x10 55x1 56x3 61x3 | 3A 5C 6B 9D 15A 37A 72A | 28: 31x3, 36, 34, 76, 30, 8x5, 7x4, 73x12 |
| 223 | `CXGameUIStage::GetStageCreateInit223` | 105 (20 + 85) | 0 | 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 20: 161-247 | 51x9 56x9 57x2 | 3A 5C 6C 9D 15A 37B 72A | 24: 31x3, 36, 76, 30, 8x3, 7x3, 73x12 |
| 224 | `CXGameUIStage::GetStageCreateInit224` | 106 (19 + 87) | 0 | 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 19: 223-243 | 51x13 56x4 57x2 | 3A 5C 6C 9D 15A 37B 72A | 26: 31x3, 36, 76, 30, 8x4, 7x4, 73x12 |
| 225 | `CXGameUIStage::GetStageCreateInit225` | 104 (16 + 88) | 540 | 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 16: 106-246 | 51x9 55x1 56x4 57x2 | 3A 5C 6C 9D 15A 37A 72A | 27: 31x3, 66, 36, 76, 30, 8x4, 7x4, 73x12 |
| 226 | `CXGameUIStage::GetStageCreateInit226` | 108 (20 + 88) | 3240 | 34: w5=1 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 16: 106-225 | 51x17 56x3 | 3A 5C 6C 9A 15A 37A 72A 73G | 15: 31x3, 36, 34, 76, 30, 8x4, 7x4 |
| 227 | `CXGameUIStage::GetStageCreateInit227` | 106 (17 + 89) | 0 | 34: w5=1 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 16: 132-246 | 51x8 56x6 57x3 | 3A 5C 6C 9A 15A 37A 72A 73G | 16: 31x2, 36, 34, 76, 30, 8x5, 7x5 |
| 228 | `CXGameUIStage::GetStageCreateInit228` | 110 (22 + 88) | 0 | 34: w5=3 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 22: 219-247 | 51x17 56x3 57x2 | 3A 5C 6E 9A 15A 37A 72A 73G | 14: 31x2, 36, 34, 76, 30, 8x4, 7x4 |
| 229 | `CXGameUIStage::GetStageCreateInit229` | 105 (17 + 88) | 0 | 34: w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 17: 161-243 | 51x13 56x4 | 3A 5C 6E 9A 15A 37A 72A 73G | 14: 31x2, 36, 34, 76, 30, 8x4, 7x4 |
| 230 | `CXGameUIStage::GetStageCreateInit230` | 148 (41 + 107) | 6480 | 34: w5=4 w8=1 w9=1; 76: t3 w5=20 w6=5 | type 29, w6=1, w9=100, w14=275, w15=9 | 28: 106-174 | 51x29 56x3 57x9 | 5B 6F 9A 37C 72A 73C | 58: 31x5, 36, 34, 76, 39x3, 30, 15x8, 3x21, 8x9, 7x8 |
)");
}

// Own rows are written as runs in table order. That is why stage 240 ends in 11, 12, 9, 12, 9, 12,
// 9x11 and not in one count per kind: records of kinds 9 to 12 are ordered by start tick, so the
// kinds alternate. Its runs add up to 85, leaving 34 of the 119 events to blocks.
TEST(Stages231To240, MemberTableRowByRow) {
    ExpectMemberTable(R"(
| Stage | Member | Records (unit + event) | Battle area (kind 30) | Background (kinds 34, 76) | Stage quest (kind 36) | Enemy unit types | Producer rows by kind | Blocks used | Own event rows |
|---|---|---|---|---|---|---|---|---|---|
| 231 | `CXGameUIStage::GetStageCreateInit231` | 113 (31 + 82) | 3240 | 34: w5=6 w8=1 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3500 | 26: 115-247 | 51x17 56x6 57x8 | 5B 6G 9A 37A 72A 73C | 40: 31x3, 36, 34, 76, 30, 15x8, 3x19, 8x3, 7x3 |
| 232 | `CXGameUIStage::GetStageCreateInit232` | 110 (19 + 91) | -540 | 34: w5=4 w8=1; 76: t5 w5=20 w6=5 w8=1 w9=1 w10=1 | type 29, w6=1, w8=3500 | 19: 215-243 | 51x15 56x4 | 3A 5B 6G 9A 15F 37A 72A 73C | 17: 31x3, 36, 34, 76, 30, 8x4, 7x6 |
| 233 | `CXGameUIStage::GetStageCreateInit233` | 112 (18 + 94) | -540 | 34: w5=4; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 17: 132-243 | 51x9 56x4 57x5 | 3A 5B 6C 9A 15F 37A 72A 73C | 19: 31x3, 36, 34, 76, 39, 30, 8x4, 7x7 |
| 234 | `CXGameUIStage::GetStageCreateInit234` | 117 (25 + 92) | -540 | 34: w5=5 w8=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 25: 215-243 | 51x21 57x4 | 3A 5B 6G 9A 15F 37A 72A 73C | 18: 31x3, 36, 34, 76, 39, 30, 8x4, 7x6 |
| 235 | `CXGameUIStage::GetStageCreateInit235` | 109 (21 + 88) | -540 | 34: w5=4 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 20: 127-246 | 51x8 56x7 57x6 | 3A 5C 6E 9A 37A 72A | 33: 31x3, 67, 36, 34, 76, 30, 15x7, 8x6, 7x6, 73x6 |
| 236 | `CXGameUIStage::GetStageCreateInit236` | 113 (28 + 85) | 3240 | 34: w5=3 w8=1 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 22: 115-227 | 51x17 56x6 57x5 | 5B 6G 9A 37A 72A 73C | 43: 31x3, 36, 34, 76, 39, 30, 15x8, 3x20, 8x3, 7x4 |
| 237 | `CXGameUIStage::GetStageCreateInit237` | 114 (30 + 84) | 3780 | 34: none; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 24: 106-247 | 51x20 56x5 57x5 | 5B 6A 9A 37A 72A 73C | 41: 31x3, 36, 76, 30, 15x8, 3x21, 8x3, 7x3 |
| 238 | `CXGameUIStage::GetStageCreateInit238` | 116 (22 + 94) | -540 | 34: w5=4 w8=1 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 22: 127-243 | 51x15 56x7 | 3A 5B 6A 9A 15F 37A 72A 73C | 19: 31x3, 36, 34, 76, 30, 8x5, 7x7 |
| 239 | `CXGameUIStage::GetStageCreateInit239` | 115 (27 + 88) | -540 | 34: w5=3 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 27: 215-243 | 51x23 57x4 | 3A 5A 9A 37A 72A 73C | 27: 31x2, 36, 34, 76, 30, 15x8, 6x5, 8x4, 7x4 |
| 240 | `CXGameUIStage::GetStageCreateInit240` | 161 (42 + 119) | 5400 | 34: w5=2 w8=1 w9=1; 76: t4 w5=20 w6=5 | type 29, w6=1, w9=200, w14=298, w15=3 | 32: 108-174 | 51x23 56x7 57x12 | 5B 6F 37C 72A 73C | 85: 31x5, 36, 34, 76, 39x3, 30, 15x8, 3x29, 8x9, 7x10, 11, 12, 9, 12, 9, 12, 9x11 |
)");
}

// The note (+1 row) on block 9A in stages 243 and 244 goes with the single 9 that closes their own
// rows. That record stands after the block's 15, so these stages have 16 records of kinds 9 to 12;
// HandFormsAndWaveSums looks at its place and ticks.
TEST(Stages241To250, MemberTableRowByRow) {
    ExpectMemberTable(R"(
| Stage | Member | Records (unit + event) | Battle area (kind 30) | Background (kinds 34, 76) | Stage quest (kind 36) | Enemy unit types | Producer rows by kind | Blocks used | Own event rows |
|---|---|---|---|---|---|---|---|---|---|
| 241 | `CXGameUIStage::GetStageCreateInit241` | 105 (17 + 88) | 4320 | 34: w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3500 | 12: 106-176 | 51x9 56x4 57x4 | 3A 5A 9A 37A 72A 73D | 28: 31x3, 36, 34, 76, 30, 15x8, 6x6, 8x3, 7x4 |
| 242 | `CXGameUIStage::GetStageCreateInit242` | 107 (24 + 83) | 4320 | 34: w5=1 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=2000, w9=30 | 20: 115-247 | 51x11 53x1 56x7 57x5 | 3A 5A 6H 9A 15D 37A 72A 73D | 12: 31x3, 36, 34, 76, 30, 8x2, 7x3 |
| 243 | `CXGameUIStage::GetStageCreateInit243` | 113 (25 + 88) | 0 | 34: w5=2 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 25: 117-243 | 51x17 56x1 57x7 | 3A 5B 6C 9A (+1 row) 15D 37A 72A 73D | 14: 31x2, 36, 34, 76, 30, 8x3, 7x4, 9 |
| 244 | `CXGameUIStage::GetStageCreateInit244` | 120 (34 + 86) | 4320 | 34: w5=4 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 27: 115-226 | 51x18 56x2 57x14 | 3A 5B 9A (+1 row) 15D 37A 72A 73D | 16: 31x3, 36, 34, 76, 30, 6x3, 8x2, 7x3, 9 |
| 245 | `CXGameUIStage::GetStageCreateInit245` | 119 (26 + 93) | -540 | 34: w5=3 w8=1 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 24: 127-243 | 51x15 56x11 | 3A 5B 9A 15D 37A 72A 73D | 23: 31x3, 66, 36, 34, 76, 30, 6x6, 8x4, 7x5 |
| 246 | `CXGameUIStage::GetStageCreateInit246` | 101 (15 + 86) | 4320 | 34: w5=6 w8=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 11: 115-176 | 51x5 56x7 57x3 | 3A 5B 6C 9A 15D 37A 72A 73D | 12: 31x3, 36, 34, 76, 30, 8x2, 7x3 |
| 247 | `CXGameUIStage::GetStageCreateInit247` | 110 (24 + 86) | 2700 | 34: w5=6 w8=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 20: 108-228 | 51x18 56x2 57x4 | 3A 5A 6C 9A 15D 37A 72A 73D | 14: 31x3, 36, 34, 76, 30, 8x2, 7x5 |
| 248 | `CXGameUIStage::GetStageCreateInit248` | 109 (27 + 82) | 4320 | 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 22: 115-190 | 51x14 53x1 56x2 57x10 | 3A 5A 6H 9A 37A 72A 73E | 19: 31x3, 36, 76, 30, 15x8, 8x2, 7x3 |
| 249 | `CXGameUIStage::GetStageCreateInit249` | 107 (25 + 82) | 4320 | 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 21: 106-224 | 51x19 56x5 57x1 | 3A 5A 6H 9A 37A 72A 73E | 19: 31x3, 36, 76, 30, 15x8, 8x2, 7x3 |
| 250 | `CXGameUIStage::GetStageCreateInit250` | 153 (45 + 108) | 8100 | 34: w5=1 w9=1; 76: t3 w5=20 w6=5 | type 29, w6=1, w8=6500, w14=277, w15=5 | 34: 106-174 | 51x28 56x9 57x8 | 3A 5B 9A 37C 72A 73E | 43: 31x4, 36, 34, 76, 39x3, 30, 15x11, 6x5, 8x8, 7x8 |
)");
}

// Stages 251, 252 and 253 share one block list and each has 74 block rows. Stage 253 needs only 8
// own rows where the other two have 11, because it has no kind-31 records: 82 - 8 = 74 against 85
// - 11 = 74.
TEST(Stages251To260, MemberTableRowByRow) {
    ExpectMemberTable(R"(
| Stage | Member | Records (unit + event) | Battle area (kind 30) | Background (kinds 34, 76) | Stage quest (kind 36) | Enemy unit types | Producer rows by kind | Blocks used | Own event rows |
|---|---|---|---|---|---|---|---|---|---|
| 251 | `CXGameUIStage::GetStageCreateInit251` | 120 (35 + 85) | 4320 | 34: w8=1 w9=1 w10=777; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 31: 106-243 | 51x26 53x1 56x4 57x4 | 3A 5A 6I 9A 15C 37A 72A 73E | 11: 31x3, 36, 34, 76, 30, 8x2, 7x2 |
| 252 | `CXGameUIStage::GetStageCreateInit252` | 116 (31 + 85) | 4320 | 34: w5=1 w8=2 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 25: 108-246 | 51x18 53x1 56x4 57x8 | 3A 5A 6I 9A 15C 37A 72A 73E | 11: 31x3, 36, 34, 76, 30, 8x2, 7x2 |
| 253 | `CXGameUIStage::GetStageCreateInit253` | 113 (31 + 82) | 4320 | 34: w5=3 w9=1; 76: t5 w5=30 w6=5 | type 29, w6=1, w8=3000 | 25: 115-227 | 0x1 51x19 56x10 57x1 | 3A 5A 6I 9A 15C 37A 72A 73E | 8: 36, 34, 76, 30, 8x2, 7x2 |
| 254 | `CXGameUIStage::GetStageCreateInit254` | 129 (36 + 93) | 4320 | 34: w9=1; 76: t5 w5=30 w6=5 | type 29, w6=1, w8=1500, w9=30 | 28: 108-246 | 51x17 53x1 56x10 57x6 62x2 | 3A 5A 6E 9A 15C 37A 72A 73A | 15: 31x3, 36, 34, 76, 30, 8x5, 7x3 |
| 255 | `CXGameUIStage::GetStageCreateInit255` | 119 (29 + 90) | 4320 | 34: w5=3 w8=1 w9=1; 76: t4 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 24: 108-241 | 0x1 51x20 56x8 | 3A 5A 6D 9A 37A 72A 73A | 23: 31x3, 36, 34, 76, 30, 15x10, 8x3, 7x3 |
| 256 | `CXGameUIStage::GetStageCreateInit256` | 116 (27 + 89) | -540 | 34: w8=2 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 27: 129-227 | 51x14 53x1 56x5 57x7 | 3A 5A 6D 9A 15C 37A 72A 73A | 12: 66, 36, 34, 76, 39, 30, 8x3, 7x3 |
| 257 | `CXGameUIStage::GetStageCreateInit257` | 112 (20 + 92) | -540 | 34: w5=6 w8=1 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=1500, w9=30 | 20: 127-224 | 51x11 56x9 | 3A 6D 9A 37A 72A 73A | 27: 31x3, 36, 34, 76, 39, 30, 15x10, 5x3, 8x3, 7x3 |
| 258 | `CXGameUIStage::GetStageCreateInit258` | 119 (32 + 87) | 4320 | 34: w8=1 w9=1; 76: t3 w5=20 w6=5 | type 29, w6=1, w8=3000 | 28: 106-243 | 51x24 53x1 56x7 | 5A 6D 9A 15C 37A 72A 73A | 34: 31x4, 36, 34, 76, 30, 3x21, 8x2, 7x3 |
| 259 | `CXGameUIStage::GetStageCreateInit259` | 117 (30 + 87) | 0 | 34: w8=1 w9=1; 76: t5 w5=20 w6=5 | type 29, w6=1, w8=3000 | 27: 108-226 | 0x2 51x14 56x7 57x7 | 3A 5A 6D 9A 15C 72A 73A | 12: 31x3, 36, 34, 76, 30, 8x2, 7x3 |
| 260 | `CXGameUIStage::GetStageCreateInit260` | 167 (49 + 118) | 8100 | 34: w5=3 w8=1 w9=1; 76: t3 w5=30 w6=6 | type 29, w6=1, w8=6500, w14=302, w15=5 | 38: 106-246 | 0x2 51x26 53x5 56x7 57x8 63x1 | 3A 5B 6F 9A 37D 72A 73A | 45: 31x4, 36, 34, 76, 39x3, 30, 15x12, 8x10, 7x12 |
)");
}

// Stage 266 uses the blocks of 263 except 3A and writes 21 waves itself. Its block rows are 90 -
// 49 = 41 against 93 - 28 = 65, so block 3A has 24 rows. Giving 266 that block in place of its own
// rows would therefore change its wave count.
TEST(Stages261To270, MemberTableRowByRow) {
    ExpectMemberTable(R"(
| Stage | Member | Records (unit + event) | Battle area (kind 30) | Background (kinds 34, 76) | Stage quest (kind 36) | Enemy unit types | Producer rows by kind | Blocks used | Own event rows |
|---|---|---|---|---|---|---|---|---|---|
| 261 | `CXGameUIStage::GetStageCreateInit261` | 119 (26 + 93) | 4320 | 34: w5=2 w8=1 w9=1; 76: t5 w5=30 w6=6 | type 29, w6=1, w8=1500, w9=30 | 23: 115-226 | 0x1 51x12 53x1 56x9 57x3 | 3A 5A 6A 9A 72A 73A | 28: 31x3, 36, 34, 76, 30, 15x12, 8x3, 7x6 |
| 262 | `CXGameUIStage::GetStageCreateInit262` | 124 (29 + 95) | 1620 | 34: w8=1 w9=1; 76: t5 w5=30 w6=6 | type 29, w6=1, w8=1500, w9=30 | 27: 108-241 | 51x18 53x3 56x2 57x6 | 3A 5A 6A 9A 72A 73A | 30: 31x3, 36, 34, 76, 30, 15x12, 8x4, 7x7 |
| 263 | `CXGameUIStage::GetStageCreateInit263` | 127 (34 + 93) | 4320 | 34: w5=5 w9=1; 76: t5 w5=30 w6=6 | type 29, w6=1, w8=3000 | 30: 115-247 | 51x18 53x2 56x12 57x2 | 3A 5A 6A 9A 72A 73A | 28: 31x3, 36, 34, 76, 30, 15x12, 8x3, 7x6 |
| 264 | `CXGameUIStage::GetStageCreateInit264` | 123 (29 + 94) | 0 | 34: w8=1 w9=1; 76: t5 w5=30 w6=6 | type 29, w6=1, w8=1500, w9=30 | 27: 127-228 | 51x12 53x3 56x4 57x10 | 3A 5A 6A 9A 72A 73A | 29: 31x3, 36, 34, 76, 30, 15x12, 8x4, 7x6 |
| 265 | `CXGameUIStage::GetStageCreateInit265` | 126 (31 + 95) | 2700 | 34: w8=1 w9=1; 76: t4 w5=30 w6=6 | type 29, w6=1, w8=3000 | 25: 106-186 | 0x2 51x18 56x8 57x3 | 3A 5A 6A 9A 72A 73A | 30: 31x3, 66, 36, 34, 76, 39, 30, 15x12, 8x3, 7x6 |
| 266 | `CXGameUIStage::GetStageCreateInit266` | 113 (23 + 90) | 540 | 34: w5=5 w8=1 w9=1; 76: t5 w5=30 w6=6 | type 29, w6=1, w8=3000 | 23: 119-235 | 51x11 56x11 57x1 | 5A 6A 9A 72A 73A | 49: 31x3, 36, 34, 76, 30, 15x12, 3x21, 8x3, 7x6 |
| 267 | `CXGameUIStage::GetStageCreateInit267` | 125 (33 + 92) | 2700 | 34: w8=1 w9=1; 76: t5 w5=30 w6=6 | type 29, w6=1, w8=1500, w9=30 | 26: 106-246 | 51x20 53x1 56x6 57x6 | 3A 5A 6A 9A 72A 73A | 27: 31x3, 36, 34, 76, 39, 30, 15x12, 8x2, 7x5 |
| 268 | `CXGameUIStage::GetStageCreateInit268` | 109 (23 + 86) | 1620 | 34: w5=5 w9=1; 76: t4 w5=30 w6=6 | type 29, w6=1, w8=3000 | 18: 107-238 | 51x14 53x2 56x5 57x2 | 3B 5A 6A 9A 15B 72A 73B | 16: 31x4, 36, 34, 76, 30, 8x3, 7x5 |
| 269 | `CXGameUIStage::GetStageCreateInit269` | 112 (27 + 85) | -540 | 34: w5=1 w9=1; 76: t5 w5=30 w6=6 | type 29, w6=1, w8=3000 | 27: 127-246 | 51x12 56x12 57x3 | 3B 5A 6A 9A 15B 72A 73B | 15: 31x3, 36, 34, 76, 30, 8x3, 7x5 |
| 270 | `CXGameUIStage::GetStageCreateInit270` | 164 (50 + 114) | 8100 | 34: w5=3 w8=1 w9=1; 76: t3 w5=30 w6=6 | type 29, w6=1, w9=100, w14=270, w15=5 | 35: 106-174 | 51x28 53x3 56x8 57x7 59x4 | 3A 5B 6F 9A 37D 72A 73B | 45: 31x4, 36, 34, 76, 39x3, 30, 15x12, 8x10, 7x12 |
)");
}

// Stage 273 writes its 12 rungs itself where 274 takes block 15B: 86 - 28 = 58 block rows against
// 85 - 15 = 70, so the block also has 12. Stages 275 and 276 use 3A instead of 3B and have three
// block rows more, 73.
TEST(Stages271To280, MemberTableRowByRow) {
    ExpectMemberTable(R"(
| Stage | Member | Records (unit + event) | Battle area (kind 30) | Background (kinds 34, 76) | Stage quest (kind 36) | Enemy unit types | Producer rows by kind | Blocks used | Own event rows |
|---|---|---|---|---|---|---|---|---|---|
| 271 | `CXGameUIStage::GetStageCreateInit271` | 108 (24 + 84) | -540 | 34: w5=1 w8=1 w9=1; 76: t5 w5=30 w6=6 | type 29, w6=1, w8=3000 | 24: 129-243 | 51x12 53x1 56x9 57x2 | 3B 5A 6A 9A 15B 72A 73B | 14: 31x3, 36, 34, 76, 30, 8x2, 7x5 |
| 272 | `CXGameUIStage::GetStageCreateInit272` | 116 (33 + 83) | 2700 | 34: w5=2 w8=1 w9=1; 76: t5 w5=30 w6=6 | type 29, w6=1, w8=1500, w9=30 | 28: 115-174 | 51x17 53x2 56x7 57x7 | 3B 5A 6A 9A 15B 72A 73B | 13: 31x3, 36, 34, 76, 30, 8x2, 7x4 |
| 273 | `CXGameUIStage::GetStageCreateInit273` | 109 (23 + 86) | -540 | 34: w5=3 w9=1; 76: t5 w5=30 w6=6 | type 29, w6=1, w8=3000 | 22: 127-228 | 51x10 53x2 56x4 57x7 | 3B 5A 6A 9A 72A 73B | 28: 31x3, 36, 34, 76, 30, 15x12, 8x3, 7x6 |
| 274 | `CXGameUIStage::GetStageCreateInit274` | 114 (29 + 85) | 1620 | 34: w5=5 w9=1; 76: t5 w5=30 w6=6 | type 29, w6=1, w8=1500, w9=30 | 25: 115-247 | 51x15 53x1 56x10 57x3 | 3B 5A 6A 9A 15B 72A 73B | 15: 31x3, 36, 34, 76, 30, 8x3, 7x5 |
| 275 | `CXGameUIStage::GetStageCreateInit275` | 113 (22 + 91) | 2700 | 34: w5=5 w9=1; 76: t4 w5=30 w6=6 | type 29, w6=1, w8=1500, w9=30 | 18: 106-174 | 51x13 53x1 56x3 57x5 | 3A 5A 6A 9A 15B 72A 73B | 18: 31x4, 36, 34, 76, 39, 30, 8x3, 7x6 |
| 276 | `CXGameUIStage::GetStageCreateInit276` | 118 (27 + 91) | 2700 | 34: w5=1 w9=1; 76: t3 w5=30 w6=6 | type 29, w6=1, w8=3000 | 23: 115-243 | 0x1 51x18 56x7 57x1 | 3A 5A 6A 9A 15B 72A 73B | 18: 31x3, 36, 34, 76, 39, 30, 8x3, 7x7 |
| 277 | `CXGameUIStage::GetStageCreateInit277` | 119 (33 + 86) | 540 | 34: w5=1 w8=1 w9=1; 76: t5 w5=30 w6=6 | type 29, w6=1, w8=1500, w9=30 | 29: 127-246 | 51x12 53x2 56x12 57x3 59x4 | 3C 5A 9A 15B 72A 73B | 19: 31x3, 36, 34, 76, 30, 6x3, 8x3, 7x6 |
| 278 | `CXGameUIStage::GetStageCreateInit278` | 120 (34 + 86) | 2700 | 34: w8=1 w9=1; 76: t5 w5=30 w6=6 | type 29, w6=1, w8=1500, w9=30 | 27: 106-246 | 51x20 56x7 57x7 | 3C 5A 9A 72A 73B | 31: 31x3, 36, 34, 76, 30, 15x12, 6x3, 8x3, 7x6 |
| 279 | `CXGameUIStage::GetStageCreateInit279` | 115 (26 + 89) | 540 | 34: w5=3 w9=1; 76: t5 w5=30 w6=6 | type 29, w6=1, w8=3000 | 24: 127-243 | 51x17 53x2 56x2 57x3 59x2 | 3C 5A 6A 9A 15B 72A 73B | 18: 31x3, 36, 34, 76, 30, 8x4, 7x7 |
| 280 | `CXGameUIStage::GetStageCreateInit280` | 162 (44 + 118) | 8100 | 34: w8=1 w9=1; 76: t4 w5=30 w6=6 | type 29, w6=1, w8=7000, w14=273, w15=5 | 38: 106-185 | 51x20 53x6 56x4 57x8 59x5 60x1 | 3A 5B 9A 37D 72A 73B | 56: 31x4, 36, 34, 76, 39x3, 30, 15x12, 6x8, 8x12, 7x13 |
)");
}

// What holds over the eighty tables: sizes, the first and last records, the kinds of every table and
// the record order with its three exceptions.
TEST(Stages201To280, LotWideFigures) {
    // The six rows that each of the eighty tables must end with. The windows are not continuous:
    // nothing covers 9000 to 12000 or 18000 to 21000, and the last row has 0 as its end. The empty
    // braces set the remaining fields to zero, and the byte comparison below checks those as well.
    const XStageCreateInit kBlock72A[6] = {
        {0, 0, 1, 3000, 72, {-10, 0, 0}, {}, {}, {}},      {0, 0, 3000, 6000, 72, {-11, 0, 0}, {}, {}, {}},
        {0, 0, 6000, 9000, 72, {-15, 0, 0}, {}, {}, {}},   {0, 0, 12000, 15000, 72, {-13, 0, 0}, {}, {}, {}},
        {0, 0, 15000, 18000, 72, {-15, 0, 0}, {}, {}, {}}, {0, 0, 21000, 0, 72, {-17, 0, 0}, {}, {}, {}},
    };
    // Allowed order of the event groups. A stage may skip entries but not go back. The 9 stands
    // for kinds 9 to 12 and the 66 also for 67, matching the folding in the loop.
    const std::vector<int> kOrder = {31, 66, 36, 34, 35, 76, 39, 30, 15, 3, 4, 5, 6, 8, 7, 9, 73, 37, 72};
    std::set<int> ids;
    // The minimums start at 1000, above any size found here, and the maximums at 0, so the first
    // table replaces them all.
    int minSize = 1000, maxSize = 0, minUnits = 1000, maxUnits = 0, minEvents = 1000, maxEvents = 0;
    std::map<int, int> tablesWithKind; // event kinds
    for (int st = 201; st <= 280; ++st) {
        SCOPED_TRACE(st);
        const StageTable t = LoadStage(st);
        const auto rows = t.Rows();
        // Six closing rows plus one opening unit make seven. The check must be fatal, because with
        // fewer than six rows the unsigned subtraction below would wrap round and index far
        // outside the table.
        ASSERT_GE(rows.size(), 7u);
        EXPECT_NE(rows[0].iUnitID, 0);
        for (int i = 0; i < 6; ++i) {
            // With the 131 records of stage 201 this reads indexes 125 to 130.
            const XStageCreateInit& r = rows[rows.size() - 6 + i];
            // Compares whole records byte by byte, so a stray value in a field the table columns
            // do not show also fails.
            EXPECT_EQ(std::memcmp(&r, &kBlock72A[i], sizeof r), 0) << "record " << rows.size() - 6 + i;
        }
        const int units = static_cast<int>(t.Units().size());
        minSize = std::min(minSize, t.iCount);
        maxSize = std::max(maxSize, t.iCount);
        minUnits = std::min(minUnits, units);
        maxUnits = std::max(maxUnits, units);
        // Size, units and events are tracked apart because their extremes lie in different stages:
        // 260 is the largest table with 167 records, 270 has the most units with 50, and 240 the
        // most events, 161 - 42 = 119.
        minEvents = std::min(minEvents, t.iCount - units);
        maxEvents = std::max(maxEvents, t.iCount - units);
        for (const XStageCreateInit& u : t.Units()) ids.insert(u.iUnitID);
        std::set<int> kinds;
        // groups in the lot's order, each whole; within kinds 9-12 by start tick but for 243 and 244
        size_t at = 0;
        int last = -1;
        std::set<int> seen;
        int lastTick = -1;
        for (const XStageCreateInit& r : rows) {
            if (r.iUnitID != 0) continue;
            kinds.insert(r.iKind);
            // Folding 67 into 66 lets the 67 of stage 235 stand between 31 and 36 without an entry
            // of its own. Only the order check uses the folded value; the set of kinds filled just
            // above keeps 67 and 10 to 12 apart.
            const int group = r.iKind >= 9 && r.iKind <= 12 ? 9 : r.iKind == 67 ? 66 : r.iKind;
            // Stages 243 and 244 are exempt because their own kind-9 record starts at 25500 but
            // follows a block that ends with one starting at 129000.
            if (group == 9 && st != 243 && st != 244) {
                // Equal start ticks pass, so two such records may begin together.
                EXPECT_GE(r.iTickStart, lastTick) << "kinds 9-12 by start tick";
                lastTick = r.iTickStart;
            }
            if (group == last) continue;
            // Names the case where a group comes back after another one; the search below would
            // report it merely as out of order.
            EXPECT_EQ(seen.count(group), 0u) << "kind " << group << " split";
            seen.insert(group);
            // Searching onward from the last match is what enforces the order, since an earlier
            // group is no longer in reach.
            const auto pos = std::find(kOrder.begin() + static_cast<long>(at), kOrder.end(), group);
            // Ends the whole test at the first misplaced group, because there is no position to
            // continue from; the totals after the loop are then not checked.
            ASSERT_NE(pos, kOrder.end()) << "kind " << group << " out of order";
            at = static_cast<size_t>(pos - kOrder.begin());
            last = group;
        }
        // The set holds a kind once however many records have it, so this counts tables and not
        // records.
        for (int k : kinds) ++tablesWithKind[k];
    }
    EXPECT_EQ(minSize, 79);
    EXPECT_EQ(maxSize, 167);
    EXPECT_EQ(minUnits, 14);
    EXPECT_EQ(maxUnits, 50);
    EXPECT_EQ(minEvents, 59);
    EXPECT_EQ(maxEvents, 119);
    EXPECT_EQ(ids.size(), 88u);
    // Only bounds: the ids must stay within 106 to 247, while the number of distinct ones is fixed
    // at 88.
    EXPECT_GE(*ids.begin(), 106);
    EXPECT_LE(*ids.rbegin(), 247);
    for (int k : {3, 5, 6, 7, 8, 9, 11, 12, 15, 30, 36, 72, 73, 76}) EXPECT_EQ(tablesWithKind[k], 80) << "kind " << k;
    // The four tables without kind 31 are 206, 207, 253 and 256. The eight without kind 34 are
    // 206, 207, 223, 224, 225, 237, 248 and 249. Adding such a record to one of them changes the
    // count here as well as that stage's row.
    EXPECT_EQ(tablesWithKind[31], 76);
    EXPECT_EQ(tablesWithKind[34], 72);
    EXPECT_EQ(tablesWithKind[37], 60);
    EXPECT_EQ(tablesWithKind[39], 20);
    // Each rare kind can be traced to its stages: 4 to 209, 10 to 205, 35 to 204 and 219, and 67
    // to 235. Indexing a map with a kind that was never seen gives 0, so a vanished kind fails as
    // 0 against the expected number.
    EXPECT_EQ(tablesWithKind[4], 1);
    EXPECT_EQ(tablesWithKind[10], 1);
    EXPECT_EQ(tablesWithKind[35], 2);
    EXPECT_EQ(tablesWithKind[66], 5);
    EXPECT_EQ(tablesWithKind[67], 1);
}

// The rows that tell the hand forms apart: 243's own kind-9 row after block 9A, 240's kind-39 order and
// 261's kind-15 rows from the kind-15 table; the wave sums of 258 and 266.
TEST(Stages201To280, HandFormsAndWaveSums) {
    for (int st : {243, 244}) {
        // The lambda is called on the spot, so the list can be filled in a loop and still be const
        // afterwards. It copies the records out, and the table itself lives only inside the
        // lambda.
        const std::vector<XStageCreateInit> cuts = [&] {
            std::vector<XStageCreateInit> v;
            const StageTable t = LoadStage(st);
            for (const XStageCreateInit& r : t.Rows())
                if (r.iUnitID == 0 && r.iKind >= 9 && r.iKind <= 12) v.push_back(r);
            return v;
        }();
        // Must be fatal, since indexes 14 and 15 are read next.
        ASSERT_EQ(cuts.size(), 16u) << st;
        // Index 14 is the last record of the block, and index 15 the stage's own. The pair of
        // start ticks, 129000 and then 25500, proves that the own record was appended and not
        // sorted in by time.
        EXPECT_EQ(cuts[14].iTickStart, 129000) << st;
        EXPECT_EQ(cuts[15].iKind, 9) << st;
        EXPECT_EQ(cuts[15].iTickStart, 25500) << st;
        EXPECT_EQ(cuts[15].iTickEnd, 27000) << st;
    }
    // The member table only says 39x3 for stage 240. The order matters here: the middle record
    // starts later than the last, so sorting these rows by tick would break the match.
    std::vector<int> ticks39;
    for (const XStageCreateInit& r : LoadStage(240).OfKind(39)) ticks39.push_back(r.iTickStart);
    EXPECT_EQ(ticks39, (std::vector<int>{3000, 4500, 3600}));
    // Stage 261 writes its twelve rungs itself, and its member row gives only their number, so
    // this is where their values are checked. Exact comparison of floats is fine because small
    // whole numbers have an exact float form.
    std::vector<float> hold;
    for (const XStageCreateInit& r : LoadStage(261).OfKind(15)) hold.push_back(r.vParam.x);
    EXPECT_EQ(hold, (std::vector<float>{10, 10, 15, 20, 15, 15, 10, 5, 5, 5, 5, 5}));
    // The closing rung has 0 in its end field, as the last row of block 72A does.
    EXPECT_EQ(LoadStage(261).OfKind(15).back().iTickEnd, 0);
    // The first pair is spelled out because it gives the braced list its element type; the second
    // can then be bare braces.
    for (auto [st, sum] : {std::pair{258, 124}, {266, 120}}) {
        // Both stages write 21 waves of their own, so their member rows look alike in that
        // respect. The sums of iCount, 124 and 120, tell them apart and catch a changed wave
        // strength that leaves the number of rows as it was.
        int n = 0;
        for (const XStageCreateInit& r : LoadStage(st).OfKind(3)) n += r.iCount;
        EXPECT_EQ(n, sum) << st;
    }
}
