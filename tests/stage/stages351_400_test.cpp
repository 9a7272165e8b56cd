// Campaign stages 351-400 as the game builds them from the shared event schedules and the stage blocks:
// stage 351 word for word, the count lines, the schedules at their places and the layout of every table.
#include "support/StageTables.h"
#include "support/TestSupport.h"

#include "stagegen/StageScheduled.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stage_test::LoadStage;
using stage_test::StageTable;
using stage_test::Word;

// The stages whose tables are built so far.
constexpr int kFirst = 351;
// Both ends belong to the range. SchedulesStandAtTheirGroupsPlaces skips a stage outside these
// bounds and LayoutOfEveryTable loops over them, while the other tests write 351 and 400 out, so a
// change of range has to be made in both forms.
constexpr int kLast = 400;

// Stage 351 as the range's worked example gives it (row, then words 0 to 16).
constexpr const char* kStage351 = R"(
| Row | 0 | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9 | 10 | 11 | 12 | 13 | 14 | 15 | 16 |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 0 | 124 | 6 | 600 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 90 | 0 | 0 | 0 | 10003 |
| 1 | 106 | 5 | 1200 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 150 | 0 | 10 | 10 | 10003 |
| 2 | 107 | 5 | 1800 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 300 | 0 | 10 | 10 | 10003 |
| 3 | 108 | 5 | 3000 | 21000 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 600 | 0 | 10 | 10 | 10003 |
| 4 | 109 | 3 | 4500 | 21000 | 51 | 0 | 0 | 0 | 0 | 0 | 30 | 0 | 900 | 0 | 10 | 20 | 10003 |
| 5 | 124 | 6 | 600 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 90 | 0 | 0 | 0 | 10005 |
| 6 | 106 | 5 | 1200 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 150 | 0 | 10 | 10 | 10005 |
| 7 | 107 | 5 | 1800 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 300 | 0 | 10 | 10 | 10005 |
| 8 | 108 | 5 | 3000 | 21000 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 600 | 0 | 10 | 10 | 10005 |
| 9 | 109 | 3 | 4500 | 21000 | 51 | 0 | 0 | 0 | 0 | 0 | 30 | 0 | 900 | 0 | 10 | 20 | 10005 |
| 10 | 111 | 3 | 12000 | 0 | 56 | 700 | -2 | 0 | 0 | 0 | 3 | 0 | 900 | 0 | 0 | 20 | 0 |
| 11 | 112 | 3 | 18000 | 0 | 56 | 700 | -2 | 0 | 0 | 0 | 3 | 0 | 900 | 0 | 0 | 20 | 0 |
| 12 | 237 | 3 | 30 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 900 | 0 | 0 | 0 | 0 |
| 13 | 238 | 3 | 900 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 900 | 0 | 0 | 0 | 0 |
| 14 | 239 | 3 | 2400 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 900 | 0 | 0 | 0 | 0 |
| 15 | 240 | 3 | 3000 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 900 | 0 | 0 | 0 | 0 |
| 16 | 241 | 3 | 3600 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 10 | 0 | 900 | 0 | 0 | 0 | 0 |
| 17 | 242 | 3 | 4200 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 10 | 0 | 900 | 0 | 0 | 0 | 0 |
| 18 | 243 | 3 | 4800 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 10 | 0 | 900 | 0 | 0 | 0 | 0 |
| 19 | 215 | 4 | 30 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 30 | 0 | 0 | 0 | 0 |
| 20 | 216 | 4 | 300 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 30 | 0 | 0 | 0 | 0 |
| 21 | 217 | 4 | 900 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 30 | 0 | 0 | 0 | 0 |
| 22 | 218 | 4 | 1500 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 30 | 0 | 0 | 0 | 0 |
| 23 | 219 | 4 | 1500 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 30 | 0 | 30 | 0 | 0 | 0 | 0 |
| 24 | 220 | 4 | 2100 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 30 | 0 | 30 | 0 | 0 | 0 | 0 |
| 25 | 221 | 4 | 2400 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 30 | 0 | 600 | 0 | 5 | 20 | 0 |
| 26 | 222 | 3 | 2400 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 30 | 0 | 900 | 0 | 5 | 20 | 0 |
| 27 | 223 | 3 | 3000 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 30 | 0 | 900 | 0 | 5 | 10 | 0 |
| 28 | 224 | 4 | 4500 | 0 | 51 | 0 | 0 | 0 | 0 | 0 | 20 | 0 | 900 | 0 | -15 | -10 | 0 |
| 29 | 225 | 3 | 1500 | 0 | 57 | 2000 | -2 | 0 | 0 | 0 | 10 | 0 | 900 | 0 | -15 | -10 | 0 |
| 30 | 226 | 3 | 3000 | 0 | 57 | 1000 | -2 | 0 | 0 | 0 | 6 | 0 | 900 | 0 | -15 | -10 | 0 |
| 31 | 227 | 3 | 12000 | 0 | 57 | 1000 | -2 | 0 | 0 | 0 | 3 | 0 | 900 | 0 | 0 | 10 | 0 |
| 32 | 228 | 3 | 21000 | 0 | 57 | 700 | -2 | 0 | 0 | 0 | 3 | 0 | 900 | 0 | 0 | 15 | 0 |
| 33 | 189 | 1 | 1800 | 0 | 53 | 1200 | 0 | -1 | 0 | 0 | 1 | 0 | 0 | 0 | 0 | 0 | 0 |
| 34 | 127 | 3 | 2100 | 0 | 56 | 700 | -2 | 0 | 0 | 0 | 3 | 0 | 900 | 0 | 10 | 10 | 0 |
| 35 | 128 | 3 | 3600 | 0 | 56 | 700 | -2 | 0 | 0 | 0 | 3 | 0 | 900 | 0 | 0 | 10 | 0 |
| 36 | 0 | 665 | 9000 | 0 | 31 | 100 | 0 | 0 | 3 | 30000 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 37 | 0 | 655 | 15000 | 0 | 31 | 100 | 0 | 0 | 3 | 30000 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 38 | 0 | 659 | 24000 | 0 | 31 | 100 | 0 | 0 | 3 | 30000 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 39 | 0 | 0 | 0 | 0 | 36 | 29 | 1 | 0 | 2000 | 30 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 40 | 0 | 0 | 0 | 0 | 34 | 0 | 0 | 0 | 1 | 1 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 41 | 0 | 0 | 5 | 0 | 76 | 30 | 6 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 42 | 0 | 0 | 4320 | 0 | 30 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 43 | 0 | 0 | 30 | 3000 | 15 | 10 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 44 | 0 | 0 | 3000 | 6000 | 15 | 10 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 45 | 0 | 0 | 6000 | 9000 | 15 | 15 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 46 | 0 | 0 | 9000 | 12000 | 15 | 20 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 47 | 0 | 0 | 12000 | 15000 | 15 | 25 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 48 | 0 | 0 | 15000 | 18000 | 15 | 20 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 49 | 0 | 0 | 18000 | 21000 | 15 | 15 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 50 | 0 | 0 | 21000 | 30000 | 15 | 15 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 51 | 0 | 0 | 30000 | 36000 | 15 | 5 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 52 | 0 | 0 | 36000 | 42000 | 15 | 5 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 53 | 0 | 0 | 42000 | 0 | 15 | 5 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 54 | 0 | 3 | 30 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 55 | 0 | 3 | 300 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 56 | 0 | 7 | 900 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 57 | 0 | 3 | 1500 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 58 | 0 | 3 | 2100 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 59 | 0 | 3 | 3000 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 60 | 0 | 6 | 4500 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 61 | 0 | 9 | 6000 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 62 | 0 | 5 | 7500 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 63 | 0 | 7 | 9000 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 64 | 0 | 5 | 10500 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 65 | 0 | 7 | 12000 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 66 | 0 | 5 | 13500 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 67 | 0 | 7 | 15000 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 68 | 0 | 5 | 16500 | 0 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 69 | 0 | 7 | 18000 | 0 | 3 | 0 | 0 | 0 | 7 | 7 | 7 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 70 | 0 | 7 | 30000 | 0 | 3 | 0 | 0 | 0 | 7 | 7 | 7 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 71 | 0 | 7 | 45000 | 0 | 3 | 0 | 0 | 0 | 7 | 7 | 7 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 72 | 0 | 7 | 60000 | 0 | 3 | 0 | 0 | 0 | 7 | 7 | 7 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 73 | 0 | 7 | 72000 | 0 | 3 | 0 | 0 | 0 | 7 | 7 | 7 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 74 | 0 | 7 | 84000 | 0 | 3 | 0 | 0 | 0 | 7 | 7 | 7 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 75 | 0 | 7 | 96000 | 0 | 3 | 0 | 0 | 0 | 7 | 7 | 7 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 76 | 0 | 7 | 108000 | 0 | 3 | 0 | 0 | 0 | 7 | 7 | 7 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 77 | 0 | 7 | 120000 | 0 | 3 | 0 | 0 | 0 | 7 | 7 | 7 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 78 | 0 | 7 | 80 | 210 | 5 | 360 | 1 | 0 | 6 | 180 | 300 | 0 | 0 | 0 | 0 | 0 | 0 |
| 79 | 0 | 7 | 40 | 210 | 5 | 360 | 1 | 0 | 6 | 180 | 300 | 0 | 0 | 0 | 0 | 0 | 0 |
| 80 | 0 | 0 | 3000 | 4500 | 6 | 1000 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 81 | 0 | 0 | 6000 | 7500 | 6 | 1500 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 82 | 0 | 0 | 12000 | 13500 | 6 | 1500 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 83 | 0 | 0 | 15000 | 16500 | 6 | 1500 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 84 | 0 | 0 | 1500 | 2400 | 8 | 1000 | 0 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 | 0 |
| 85 | 0 | 0 | 6000 | 6900 | 8 | 1000 | 0 | 0 | 0 | 0 | 0 | 1 | 0 | 0 | 0 | 0 | 0 |
| 86 | 0 | 0 | 2400 | 3000 | 7 | 0 | 0 | 0 | 0 | 0 | 0 | 4 | 0.15 | 0.15 | 10 | 10 | 0 |
| 87 | 0 | 0 | 6300 | 7200 | 7 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0.15 | 0.15 | 10 | 10 | 0 |
| 88 | 0 | 0 | 30 | 1500 | 11 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 89 | 0 | 0 | 1500 | 4500 | 12 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 90 | 0 | 0 | 4500 | 9000 | 9 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 91 | 0 | 0 | 10500 | 12000 | 12 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 92 | 0 | 0 | 15000 | 0 | 9 | 0 | 0 | 0 | 1 | 2 | 3 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 93 | 0 | 0 | 27000 | 0 | 9 | 0 | 0 | 0 | 1 | 2 | 3 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 94 | 0 | 0 | 37500 | 0 | 9 | 0 | 0 | 0 | 1 | 2 | 3 | 1500 | 3000 | 4500 | 0 | 0 | 0 |
| 95 | 0 | 0 | 45000 | 0 | 9 | 0 | 0 | 0 | 1 | 2 | 3 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 96 | 0 | 0 | 57000 | 0 | 9 | 0 | 0 | 0 | 1 | 2 | 3 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 97 | 0 | 0 | 69000 | 0 | 9 | 0 | 0 | 0 | 1 | 2 | 3 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 98 | 0 | 0 | 81000 | 0 | 9 | 0 | 0 | 0 | 1 | 2 | 3 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 99 | 0 | 0 | 93000 | 0 | 9 | 0 | 0 | 0 | 1 | 2 | 3 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 100 | 0 | 0 | 105000 | 0 | 9 | 0 | 0 | 0 | 1 | 2 | 3 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 101 | 0 | 0 | 117000 | 0 | 9 | 0 | 0 | 0 | 1 | 2 | 3 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 102 | 0 | 0 | 129000 | 0 | 9 | 0 | 0 | 0 | 1 | 2 | 3 | 3000 | 6000 | 9000 | 0 | 0 | 0 |
| 103 | 0 | 0 | 300 | 600 | 73 | 3 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 104 | 0 | 0 | 1200 | 1500 | 73 | 4 | 1000 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 105 | 0 | 0 | 2400 | 2700 | 73 | 5 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 106 | 0 | 0 | 3600 | 3900 | 73 | 7 | 1000 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 107 | 0 | 0 | 6000 | 6300 | 73 | 5 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 108 | 0 | 0 | 7500 | 7800 | 73 | 7 | 2000 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 109 | 0 | 0 | 10500 | 10800 | 73 | 10 | 2000 | 0 | 0 | 0 | 0 | 3000 | 4500 | 6000 | 0 | 0 | 0 |
| 110 | 0 | 0 | 28500 | 28800 | 73 | 10 | 2000 | 0 | 0 | 0 | 0 | 3000 | 4500 | 6000 | 0 | 0 | 0 |
| 111 | 0 | 0 | 31500 | 31800 | 73 | 12 | 0 | 0 | 0 | 0 | 0 | 3000 | 4500 | 6000 | 0 | 0 | 0 |
| 112 | 0 | 0 | 52500 | 52800 | 73 | 12 | 0 | 0 | 0 | 0 | 0 | 3000 | 4500 | 6000 | 0 | 0 | 0 |
| 113 | 0 | 0 | 73500 | 73800 | 73 | 12 | 0 | 0 | 0 | 0 | 0 | 3000 | 4500 | 6000 | 0 | 0 | 0 |
| 114 | 0 | 0 | 94500 | 94800 | 73 | 12 | 0 | 0 | 0 | 0 | 0 | 3000 | 4500 | 6000 | 0 | 0 | 0 |
| 115 | 0 | 0 | 30 | 3000 | 37 | 5 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 116 | 0 | 0 | 3000 | 6000 | 37 | 5 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 117 | 0 | 0 | 1 | 3000 | 72 | -8 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 118 | 0 | 0 | 3000 | 6000 | 72 | -9 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 119 | 0 | 0 | 6000 | 9000 | 72 | -13 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 120 | 0 | 0 | 12000 | 15000 | 72 | -11 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 121 | 0 | 0 | 15000 | 18000 | 72 | -13 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
| 122 | 0 | 0 | 21000 | 0 | 72 | -15 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 |
)";

// The range's kind table: per kind its rows, its stages and, for every word, its non-zero values.
constexpr const char* kKindTable = R"(
| Kind | Row | Label | Rows | Stages | Non-zero words and their values |
|---|---|---|---|---|---|
| 0 | unit | producer without set-up (ids 143 and 145) | 11 | 353, 355, 359-361, 365, 376, 386 | word 0: 143, 145; word 1: 3, 4; word 2: 90, 600, 1500; word 10: 8, 30 (8 rows) |
| 51 | unit | ordinary producer | 845 | all 50 | word 0: 106 to 243 (42 values); word 1: 2, 3, 4, 5, 6, 7; word 2: 30 to 15000 (25 values); word 3: 3600, 5400, 10500, 21000 (179 rows); word 5: 2000 (1 row); word 6: -2 (1 row); word 10: 8, 10, 20, 30, 50 (439 rows); word 12: 30, 90, 150, 180, 300, 600, 900 (640 rows); word 14: -15, 3, 5, 10, 20 (344 rows); word 15: -10, 10, 15, 20 (347 rows); word 16: 10002, 10003, 10004, 10005 (325 rows) |
| 53 | unit | holding producer | 111 | 42 stages from 351 to 400 | word 0: 111 to 228 (20 values); word 1: 1, 2, 3, 4; word 2: 30 to 30000 (16 values); word 3: 21000 (1 row); word 5: 700, 1000, 1200, 2000; word 6: -2 (89 rows); word 7: -1 (22 rows); word 8: 136 (1 row); word 10: 1, 2, 3, 4; word 12: 900 (89 rows); word 14: -20, 20, 30, 50 (13 rows); word 15: 10, 15, 20, 25, 30, 40, 50 (49 rows); word 16: 10002 (2 rows) |
| 56 | unit | holding producer | 270 | 46 stages from 351 to 400 | word 0: 110 to 247 (34 values); word 1: 2, 3, 4, 5; word 2: 900 to 24000 (18 values); word 3: 10500, 21000 (65 rows); word 5: -3000, -2400, 500, 700, 800, 900, 1000, 1200, 2000; word 6: -2, 26981 (266 rows); word 10: 2, 3, 4, 5, 6, 8, 10, 30; word 12: 90, 600, 900 (266 rows); word 14: -20, -15, -10, 3, 5, 10, 20, 30 (122 rows); word 15: -10, 10, 15, 20, 25, 30 (167 rows); word 16: 10003, 10004, 10005 (63 rows) |
| 57 | unit | holding producer | 225 | 46 stages from 351 to 400 | word 0: 110 to 228 (15 values); word 1: 2, 3, 4, 5; word 2: 30 to 21000 (15 values); word 3: 21000 (98 rows); word 5: 700, 900, 1000, 1200, 1400, 1500, 1700, 2000, 2400, 2500; word 6: -2; word 10: 3, 6, 10, 15, 30 (223 rows); word 12: 300, 600, 900; word 14: -15, 10, 20, 25, 30, 60, 125 (102 rows); word 15: -10, 10, 15, 20, 25, 30, 35, 115 (105 rows); word 16: 10002, 10003, 10004, 10005 (158 rows) |
| 59 | unit | ordinary producer with start units | 25 | 370, 377, 379, 380, 382, 384, 386, 396 | word 0: 106 to 237 (12 values); word 1: 2, 3, 4, 5, 6; word 2: 30, 150, 300, 600, 1200, 3000, 4500; word 5: 600 to 2500 (11 values); word 6: 26976, 26978 (5 rows); word 10: 10 (1 row); word 12: 90, 150, 300, 600, 900 (21 rows); word 14: 3, 10 (4 rows); word 15: 10, 20 (4 rows); word 16: 10004, 10005 (9 rows) |
| 60 | unit | holding producer with start units | 1 | 380 | word 0: 136; word 1: 3; word 2: 6000; word 5: 1000; word 6: -2; word 10: 3; word 12: 900 |
| 62 | unit | holding producer with start units | 2 | 354 | word 0: 116; word 1: 3; word 2: 30; word 5: 500, 900; word 6: -2; word 10: 1; word 12: 900; word 14: 50; word 15: 50; word 16: 10004, 10005 |
| 63 | unit | holding producer with start units | 1 | 360 | word 0: 185; word 1: 3; word 2: 30; word 5: 700; word 6: -2; word 10: 1; word 12: 900; word 15: 15 |
| 3 | event | wave | 1293 | all 50 | word 1: 3, 5, 6, 7, 9; word 2: 30 to 240000 (39 values); word 8: 7 (551 rows); word 9: 7 (551 rows); word 10: 7 (551 rows); word 11: 3000 (551 rows); word 12: 6000 (551 rows); word 13: 9000 (551 rows) |
| 5 | event | base-HP | 112 | all 50 | word 1: 5, 7; word 2: 30, 40, 70, 80; word 3: 150, 210; word 5: 180, 360; word 6: 1 (100 rows); word 8: 3, 6; word 9: 90, 180; word 10: 300; word 16: 1 (12 rows) |
| 6 | event | alarm | 255 | all 50 | word 2: 3000, 6000, 9000, 12000, 15000, 18000, 24000, 30000; word 3: 4500, 7500, 10500, 13500, 16500, 19500, 25500, 31500, 45000; word 5: 1000, 1500 |
| 7 | event | buff | 359 | all 50 | word 2: 30 to 45300 (14 values); word 3: 1800 to 46200 (14 values); word 11: 4 (65 rows); word 12: 0.1, 0.15, 0.2; word 13: 0.1, 0.15, 0.2; word 14: 10, 20 (343 rows); word 15: 10, 20 (343 rows) |
| 8 | event | AI-mode | 258 | all 50 | word 2: 30 to 45000 (15 values); word 3: 900 to 45900 (15 values); word 5: 1000; word 11: 1 |
| 9 | event | enemy cool-time cut: ready | 729 | all 50 | word 2: 4500 to 237000 (27 values); word 3: 9000, 16500, 24000, 27000, 30000, 33000, 36000 (88 rows); word 8: 1 (641 rows); word 9: 2 (641 rows); word 10: 3 (641 rows); word 11: 1500, 3000 (641 rows); word 12: 3000, 6000 (641 rows); word 13: 4500, 9000 (641 rows) |
| 11 | event | enemy cool-time cut: 50 % | 50 | all 50 | word 2: 30; word 3: 1500 |
| 12 | event | enemy cool-time cut: 75 % | 109 | all 50 | word 2: 1500, 10500, 19500; word 3: 4500, 12000, 21000 |
| 15 | event | hold | 583 | all 50 | word 2: 30 to 90000 (13 values); word 3: 3000 to 90000 (12 values) (533 rows); word 5: 5, 10, 15, 20, 25, 30, 35 |
| 30 | event | battle area (setting row) | 50 | all 50 | word 2: -540, 540, 2700, 4320, 4860, 5400, 10800, 11880, 12960, 16200 (40 rows) |
| 31 | event | enemy item drop | 152 | 48 stages from 351 to 400 | word 1: 654, 655, 656, 659, 660, 661, 663, 664, 665, 666; word 2: 6000 to 54000 (14 values); word 5: 100; word 8: 2, 3 (148 rows); word 9: 30000 (148 rows) |
| 33 | event | weather (setting row) | 2 | 395, 396 | word 2: 30; word 3: 9000; word 10: 777 |
| 34 | event | background (setting row) | 50 | all 50 | word 5: 1, 2, 3, 4, 5, 7 (36 rows); word 8: 1 (27 rows); word 9: 1 (49 rows) |
| 36 | event | stage quest (setting row) | 50 | all 50 | word 5: 29; word 6: 1; word 8: 2000, 3500, 7000 (47 rows); word 9: 30, 100, 200 (25 rows); word 14: 269, 273, 296, 302, 303 (5 rows); word 15: 5 (5 rows) |
| 37 | event | kill bonus | 31 | 13 stages from 351 to 400 | word 2: 30, 3000, 21000, 24000, 27000; word 3: 3000, 6000, 24000, 27000 (26 rows); word 5: 5, 10, 20, 30 |
| 39 | event | enemy defence item | 36 | 22 stages from 353 to 400 | word 2: 3000, 4500, 5400, 6000, 6600, 7500; word 5: 1, 3, 4, 5; word 6: 19 (22 rows) |
| 66 | event | support (player side) | 7 | 356, 362, 365, 375, 385, 388, 398 | word 1: 1; word 2: 30000, 36000, 45000; word 5: 600 (1 row); word 6: 70 (6 rows); word 7: -1 (1 row); word 8: 8, 10; word 11: 1, 2 (5 rows) |
| 67 | event | support (enemy side) | 1 | 400 | word 1: 1; word 2: 51000; word 5: -1000; word 7: -1; word 8: 9 |
| 72 | event | level offset | 264 | 44 stages from 351 to 394 | word 2: 1, 3000, 6000, 12000, 15000, 21000; word 3: 3000, 6000, 9000, 15000, 18000 (220 rows); word 5: -15, -14, -13, -12, -11, -10, -9, -8, -7, -6 |
| 73 | event | production gate | 696 | all 50 | word 2: 300 to 94500 (16 values); word 3: 600 to 94800 (16 values); word 5: 3, 4, 5, 7, 9, 10, 12; word 6: 1000, 2000 (346 rows); word 11: 3000 (206 rows); word 12: 4500 (206 rows); word 13: 6000 (206 rows) |
| 76 | event | enemy base (setting row) | 50 | all 50 | word 2: 3, 4, 5; word 5: 30, 40, 50; word 6: 6, 7, 10 |
)";

// Turns a pipe table into one vector of numbers per data line. In kStage351 a line gives 18 cells:
// the row number at index 0, then words 0 to 16, so word w stands at index w + 1. Lines that are
// not table rows are passed over, including the empty one that the raw string starts with.
std::vector<std::vector<double>> MarkdownRows(std::string_view text) {
    std::vector<std::vector<double>> rows;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        // The rule line is known by three dashes in a row, so the single minus of a value such as
        // -15 does not drop its row. The header is known by "Row", which no data line may
        // therefore contain.
        if (line.size() < 2 || line[0] != '|' || line.find("---") != std::string::npos || line.find("Row") != std::string::npos)
            continue;
        std::vector<double> cells;
        std::istringstream cellsIn(line.substr(1));
        // A blank cell is left out, not read as 0, so a gap in the table would move the later
        // words one place down; the caller's check for 18 cells catches that. std::stod skips the
        // leading space and stops at the trailing one, and throws on a cell that holds text.
        for (std::string cell; std::getline(cellsIn, cell, '|');)
            if (cell.find_first_not_of(' ') != std::string::npos) cells.push_back(std::stod(cell));
        rows.push_back(cells);
    }
    return rows;
}

// Reads the schedule file whole from the source tree at run time, so an edit to it counts without
// a rebuild of this test. A file that does not open gives an empty string and no error here; the
// search for the first fault's text then finds nothing and ends the schedules test.
std::string SchedulesText() {
    std::ifstream in(testing_support::SourceDir() + "/tools/stagegen/schedules/blocks.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses the schedules into a map whose keys are the group's name with the variant's letter behind
// it, such as "WaveA". GoogleTest's ASSERT macros need a function that returns void, so a failed
// read is recorded with EXPECT and the map goes back as far as it was filled.
std::map<std::string, stagegen::CompactBlock> Schedules() {
    std::map<std::string, stagegen::CompactBlock> variants;
    std::string error;
    EXPECT_TRUE(stagegen::ReadSchedules(SchedulesText(), "blocks.txt", variants, error)) << error;
    return variants;
}

// The kind group of an event kind in the table layout (the cool-time kinds share one place).
int GroupOf(int kind) { return kind == 11 || kind == 12 ? 9 : kind; }

// The index in this list is a group's place in the table: 67 has place 0 and 72 has place 18.
// Kinds 11 and 12 are absent because GroupOf turns them into 9 first. An event kind that is
// missing here stops LayoutOfEveryTable, so a new kind needs an entry at its right place.
constexpr int kEventOrder[] = {67, 31, 66, 36, 34, 33, 76, 39, 30, 15, 3, 5, 6, 8, 7, 9, 73, 37, 72};

// Compares words 0 to 16 exactly, with no tolerance. That suits its uses, where both rows come
// from the same kind of table data and no arithmetic lies between them. Word 4 is the row's kind,
// so two rows of different kinds never count as the same.
bool SameWords(const XStageCreateInit& a, const XStageCreateInit& b) {
    for (int w = 0; w <= 16; ++w)
        if (Word(a, w) != Word(b, w)) return false;
    return true;
}

} // namespace

// Holds the built table of stage 351 against the written one, record by record. The other tests
// check counts, order or chosen words, so this is the one that shows a wrong value in any word of
// a whole table.
TEST(Stages351To400, Stage351WordForWord) {
    const StageTable t = LoadStage(351);
    const auto expected = MarkdownRows(kStage351);
    // Both sizes are asserted before the loop, because it takes its bound from the written table
    // and uses the same index in the built one. The 123 records are 36 unit rows followed by 87
    // event rows.
    ASSERT_EQ(expected.size(), 123u);
    ASSERT_EQ(t.iCount, 123);
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(expected[i].size(), 18u);
        // The row number written in the first cell must equal the position. A line dropped from or
        // swapped in the written table is thus reported as such, and not as a long run of wrong
        // words in the records after it.
        ASSERT_EQ(expected[i][0], static_cast<double>(i));
        // The written value is rounded to float before it is compared. Record 86 has 0.15 in words
        // 12 and 13, which has no exact binary form: the double from std::stod and the nearest
        // float differ, so without the cast an equal word would be reported as wrong.
        for (int w = 0; w <= 16; ++w)
            EXPECT_EQ(Word(t.Rows()[i], w), static_cast<float>(expected[i][w + 1])) << "record " << i << " word " << w;
    }
}

// Checks the number of records per stage and that loading is repeatable: two loads of one stage
// give equal rows in separate buffers, so neither result is a view of a table shared with the
// other.
TEST(Stages351To400, CountsAndTheBuilderContract) {
    // In each entry records is the sum of units and events: 36 + 87 = 123 for stage 351 and 41 +
    // 152 = 193 for stage 400. A changed stage needs all three numbers brought into line.
    struct Count {
        int stage, records, units, events;
    };
    const Count kCounts[] = {{351, 123, 36, 87}, {352, 117, 31, 86}, {353, 117, 32, 85},  {354, 129, 36, 93},
                             {355, 120, 29, 91}, {356, 118, 27, 91}, {357, 112, 20, 92},  {358, 123, 33, 90},
                             {359, 119, 30, 89}, {360, 168, 49, 119}, {361, 120, 27, 93},  {362, 123, 29, 94},
                             {363, 128, 35, 93}, {364, 122, 29, 93}, {365, 129, 33, 96},  {366, 112, 23, 89},
                             {367, 126, 34, 92}, {368, 113, 23, 90}, {369, 117, 27, 90},  {370, 170, 50, 120},
                             {371, 114, 24, 90}, {372, 122, 34, 88}, {373, 112, 23, 89},  {374, 120, 30, 90},
                             {375, 120, 23, 97}, {376, 125, 29, 96}, {377, 126, 33, 93},  {378, 128, 35, 93},
                             {379, 117, 25, 92}, {380, 168, 43, 125}, {381, 118, 19, 99},  {382, 126, 27, 99},
                             {383, 119, 20, 99}, {384, 123, 24, 99}, {385, 134, 30, 104}, {386, 134, 31, 103},
                             {387, 133, 31, 102}, {388, 128, 27, 101}, {389, 131, 32, 99}, {390, 169, 25, 144},
                             {391, 160, 36, 124}, {392, 147, 22, 125}, {393, 160, 33, 127}, {394, 154, 27, 127},
                             {395, 153, 29, 124}, {396, 151, 30, 121}, {397, 141, 21, 120}, {398, 140, 19, 121},
                             {399, 156, 35, 121}, {400, 193, 41, 152}};
    for (const Count& c : kCounts) {
        SCOPED_TRACE(c.stage);
        const StageTable a = LoadStage(c.stage), b = LoadStage(c.stage);
        ASSERT_EQ(a.iCount, c.records);
        EXPECT_EQ(static_cast<int>(a.Units().size()), c.units);
        // Compares the addresses of the two row buffers, not their contents. A loader that kept
        // one table and handed it out twice would fail here although the rows below would match.
        EXPECT_NE(a.rows.get(), b.rows.get());
        // The counts must agree before the loop, since it reads both tables with the index of the
        // first. ASSERT leaves the whole test at the first stage that differs, so later stages are
        // then not reported.
        ASSERT_EQ(b.iCount, a.iCount);
        for (int i = 0; i < a.iCount; ++i) EXPECT_TRUE(SameWords(a.Rows()[i], b.Rows()[i])) << "record " << i;
    }
}

// Each variant's rows stand whole, in its order, at its group's place in every built stage that names it,
// and every built stage has exactly one variant of each of the ten groups.
TEST(Stages351To400, SchedulesStandAtTheirGroupsPlaces) {
    // Works in three steps: count the variants per group, compare each variant's rows with the
    // built stages that name it, then break the text on purpose and expect the reader to refuse
    // it.
    const auto variants = Schedules();
    std::map<std::string, int> perGroup;
    // Cutting the last character leaves the group: "WaveA" counts under "Wave". This holds while a
    // variant is marked by one character; a longer mark would open a group of its own and upset
    // the comparison. The expected counts add up to 90 variants.
    for (const auto& [name, v] : variants) ++perGroup[name.substr(0, name.size() - 1)];
    const std::map<std::string, int> kVariants = {{"Wave", 8},     {"BaseHP", 2}, {"Alarm", 8}, {"Buff", 19},
                                                  {"AIMode", 13},  {"CoolTime", 6}, {"Hold", 22}, {"KillBonus", 3},
                                                  {"LevelOffset", 4}, {"Gate", 5}};
    EXPECT_EQ(perGroup, kVariants);
    std::map<int, int> named; // stage -> groups naming it
    for (const auto& [name, v] : variants)
        for (int s : v.stages) {
            // The naming is counted before the range check, so the map also gathers stages outside
            // 351 to 400. That does no harm, as the final loop reads the entries of 351 to 400,
            // where each stage must have been named ten times, once per group.
            ++named[s];
            if (s < kFirst || s > kLast) continue;
            SCOPED_TRACE(name + " in stage " + std::to_string(s));
            const StageTable t = LoadStage(s);
            // Gathers the stage's event rows of this group in table order. The test on iUnitID
            // keeps unit rows out, and GroupOf brings kinds 9, 11 and 12 together, so a cool-time
            // variant is compared as one mixed run. The true kind is still checked, through word 4
            // in SameWords.
            std::vector<XStageCreateInit> group;
            for (const XStageCreateInit& r : t.Rows())
                if (r.iUnitID == 0 && GroupOf(r.iKind) == v.iKind) group.push_back(r);
            // The sizes must match before the rows are paired by index. A variant without rows
            // fits as well: both sizes are then 0, and the stage must have no row of that kind.
            // That the group stands in one piece follows from LayoutOfEveryTable, where places may
            // not fall.
            ASSERT_EQ(group.size(), v.rows.size());
            for (size_t i = 0; i < group.size(); ++i) EXPECT_TRUE(SameWords(group[i], v.rows[i])) << "row " << i;
        }
    for (int s = 351; s <= 400; ++s) EXPECT_EQ(named[s], 10) << s;
    // Reading the schedules is strict: a row count or a variant count that the rows do not bear is refused.
    const std::string text = SchedulesText();
    // One deliberate damage to the schedule text: the first occurrence of from is replaced by to,
    // and the reader's error must contain message.
    struct Fault {
        std::string from, to, message;
    };
    // Each entry makes one claim of the text disagree with its rows or takes away one needed part.
    // In the first, the heading of wave A says 23 while its 24 rows stay, so the reader must
    // report 24 against 23. The from texts must stand in blocks.txt letter for letter, so
    // rewording those lines there means rewording them here.
    const Fault kFaults[] = {
        {"- wave A (24 rows;", "- wave A (23 rows;", "WaveA has 24 rows, not 23"},
        {"(kind 5; 2 variants;", "(kind 5; 3 variants;", "2 variants, not 3"},
        {"- buff M (2 rows; stage 353): each with", "- buff M (2 rows; stage 353): with", "a \"with\" run of 2 rows"},
        {"kind 11: 30-1500; then kind 12: 1500-4500; then kind 9: 4500-9000; then kind 12: 10500-12000; then kind 9: 15000-16500",
         "kind 11: 30-1500; then kind 12: 1500-4500; then 4500-9000; then kind 12: 10500-12000; then kind 9: 15000-16500",
         "a cool-time run without its kind"},
        {"- hold J (11 rows; stage 351): 30-3000: 10;", "- hold J (11 rows; stage 351): 30-3000;", "lacks its value"},
    };
    for (const Fault& f : kFaults) {
        // Starts again from the intact text for each fault, so the damages do not add up and an
        // error can be traced to the one change made.
        std::string broken = text;
        const size_t at = broken.find(f.from);
        // Must hold before the replacement: std::string::replace throws when the position is npos.
        // It also shows that the schedule text has moved away from this list, which would
        // otherwise look like a reader that accepts a fault.
        ASSERT_NE(at, std::string::npos) << f.from;
        broken.replace(at, f.from.size(), f.to);
        // A new map and a new error string per fault keep the outcome of one reading from being
        // taken for that of the next. The message is looked for as a part of the error, so the
        // reader may add more around it.
        std::map<std::string, stagegen::CompactBlock> out;
        std::string error;
        EXPECT_FALSE(stagegen::ReadSchedules(broken, "blocks.txt", out, error)) << f.to;
        EXPECT_NE(error.find(f.message), std::string::npos) << error;
    }
}

// The layout rules that every table of the range follows.
TEST(Stages351To400, LayoutOfEveryTable) {
    // Walks each table once from top to bottom and carries a little state along: whether an event
    // row has been seen, whether a unit row without start units has been seen, and the highest
    // place reached. The checks on counts and on the cool-time run follow after the walk.
    for (int s = kFirst; s <= kLast; ++s) {
        SCOPED_TRACE(s);
        const StageTable t = LoadStage(s);
        bool events = false, otherUnit = false;
        int place = 0;
        std::vector<int> coolTime;
        std::map<int, int> kinds;
        for (const XStageCreateInit& r : t.Rows()) {
            if (r.iUnitID != 0) {
                EXPECT_FALSE(events) << "a unit row after an event row";
                // Kinds 59 to 63 are the unit kinds with start units, and their rows must come
                // before the other unit rows. In stage 354, for example, records 0 and 1 are of
                // kind 62 and open the table.
                const bool startUnits = r.iKind >= 59 && r.iKind <= 63;
                EXPECT_FALSE(startUnits && otherUnit) << "a start-unit row after another unit row";
                // Updated after the check above, so a row is judged by the rows before it and not
                // by itself. Once true it stays true for the rest of the stage.
                otherUnit = otherUnit || !startUnits;
                continue;
            }
            events = true;
            ++kinds[r.iKind];
            // Finds the group's place in kEventOrder. A kind that is not listed gives the end of
            // the array, index 19, which the assertion below turns into a failure before the value
            // can be used as a place.
            const int at = static_cast<int>(std::find(std::begin(kEventOrder), std::end(kEventOrder), GroupOf(r.iKind)) -
                                            std::begin(kEventOrder));
            ASSERT_LT(at, static_cast<int>(std::size(kEventOrder))) << "kind " << r.iKind;
            // Equal places are allowed, since a group has many rows, but a lower one is not. In
            // stage 351 record 77 is of kind 3 at place 10 and record 78 of kind 5 at place 11;
            // another row of kind 3 after that would give 10 against 11 and fail.
            EXPECT_GE(at, place) << "kind " << r.iKind << " out of its place";
            place = at;
            // Keeps the real kinds of the cool-time rows in their order. The place check sees them
            // all as group 9, so the sequence of 11, 12 and 9 is tested separately below.
            if (GroupOf(r.iKind) == 9) coolTime.push_back(r.iKind);
        }
        // These kinds occur exactly once in a stage: the four setting rows that every stage has,
        // and the single row of kind 11. Reading a missing key of the map gives 0, so an absent
        // kind fails the comparison and does not throw.
        for (int k : {30, 34, 36, 76, 11}) EXPECT_EQ(kinds[k], 1) << "kind " << k;
        for (int k : {3, 5, 6, 7, 8, 9, 12, 15, 73}) EXPECT_GE(kinds[k], 1) << "kind " << k;
        // The cool-time run opens with a fixed sequence, and stages from 392 on have one more pair
        // of 9 and 12 in it. In stage 351 records 88 to 91 are 11, 12, 9, 12 and records 92 to 102
        // are all of kind 9. Over the range this makes 41 x 2 + 9 x 3 = 109 rows of kind 12, as
        // the kind table says.
        const std::vector<int> lead = s < 392 ? std::vector<int>{11, 12, 9, 12} : std::vector<int>{11, 12, 9, 12, 9, 12};
        // Needed before the next two lines: std::equal reads as many entries of coolTime as lead
        // has, and the last check starts that many entries in.
        ASSERT_GE(coolTime.size(), lead.size());
        EXPECT_TRUE(std::equal(lead.begin(), lead.end(), coolTime.begin()));
        EXPECT_TRUE(std::all_of(coolTime.begin() + lead.size(), coolTime.end(), [](int k) { return k == 9; }));
        // Six rows of level offset up to stage 394 and none after it, which gives 44 x 6 = 264
        // rows, the number in the kind table.
        EXPECT_EQ(kinds[72], s <= 394 ? 6 : 0);
    }
}

// Words that the stage Parts single out, each read from the built table.
TEST(Stages351To400, SingledOutRecords) {
    // One expected word: record is the position in the built table, counted from 0 with unit and
    // event rows together, and word is the index that Word takes.
    struct Case {
        int stage, record, word;
        double value;
    };
    // An entry reads as stage, record, word, value: {352, 17, 2, 990} says that word 2 of record
    // 17 in stage 352 is 990. Because records are positions, a row added or removed near the top
    // of a stage shifts the later entries of that stage. All values are whole numbers, so they
    // compare exactly without a cast to float.
    const Case kCases[] = {
        // 351: records 0 and 5 differ only in word 16; record 3 ends at 21000, record 0 never.
        {351, 0, 16, 10003}, {351, 5, 16, 10005}, {351, 0, 3, 0}, {351, 3, 3, 21000}, {351, 117, 2, 1},
        // 352: unit 156 twice, the second from 990 to 21000 with costume 10002.
        {352, 16, 0, 156}, {352, 16, 2, 900}, {352, 16, 3, 0}, {352, 17, 2, 990}, {352, 17, 3, 21000}, {352, 17, 16, 10002},
        // 353: the kind-0 row of unit 145 from tick 90 with word 10 = 30 only.
        {353, 12, 0, 145}, {353, 12, 4, 0}, {353, 12, 1, 4}, {353, 12, 2, 90}, {353, 12, 10, 30}, {353, 12, 12, 0},
        // 354: two kind-62 rows of 116 open the table, apart in words 5 and 16; units 119 and 120 hold behind.
        {354, 0, 4, 62}, {354, 1, 4, 62}, {354, 0, 5, 900}, {354, 1, 5, 500}, {354, 0, 16, 10004}, {354, 1, 16, 10005},
        {354, 15, 0, 119}, {354, 15, 5, -2400}, {354, 16, 0, 120}, {354, 16, 5, -3000},
        // 355: the kind-0 row of 143 with word 10 = 8.
        {355, 16, 0, 143}, {355, 16, 4, 0}, {355, 16, 2, 600}, {355, 16, 10, 8},
        // 357: unit 223 of kind 51 with the holding words; unit 136 with behaviour 26981.
        {357, 14, 0, 223}, {357, 14, 4, 51}, {357, 14, 5, 2000}, {357, 14, 6, -2}, {357, 5, 0, 136}, {357, 5, 6, 26981},
        // 360: the kind-63 start row first; the copies 6-10 carry word 10 = 30, records 1-5 do not.
        {360, 0, 0, 185}, {360, 0, 4, 63}, {360, 0, 5, 700}, {360, 0, 6, -2}, {360, 0, 10, 1}, {360, 0, 12, 900},
        {360, 0, 15, 15}, {360, 1, 10, 0}, {360, 6, 10, 30}, {360, 32, 0, 156}, {360, 32, 16, 10002},
        // 370: four kind-59 rows first; row 126 carries the range's largest words 14 and 15.
        {370, 0, 4, 59}, {370, 3, 4, 59}, {370, 4, 4, 51},
        // 373 opens with a kind-53 row; 378's copy of 108 lacks word 10; the second 156 of 380 and 383.
        {373, 0, 0, 159}, {373, 0, 4, 53}, {373, 0, 14, 50}, {373, 0, 15, 50}, {373, 0, 16, 10002},
        {378, 3, 10, 30}, {378, 8, 10, 0}, {380, 30, 0, 156}, {380, 31, 2, 990}, {380, 31, 15, 20}, {380, 31, 16, 10002},
        {383, 15, 0, 156}, {383, 16, 15, 20},
        // 382: unit 237 as kind 59 and kind 51; 386: only its first start row has a code and a costume.
        {382, 0, 4, 59}, {382, 0, 5, 600}, {382, 0, 10, 10}, {382, 1, 4, 51}, {382, 1, 5, 0}, {382, 1, 10, 0},
        {386, 0, 6, 26976}, {386, 0, 16, 10005}, {386, 1, 6, 0}, {386, 1, 16, 0}, {390, 1, 10, 0}, {390, 3, 10, 30},
        // 391-395.
        {391, 6, 0, 111}, {391, 6, 10, 2}, {391, 6, 14, -20}, {391, 10, 0, 156}, {391, 11, 2, 990}, {391, 11, 16, 10002},
        {393, 3, 0, 156}, {395, 4, 16, 10002}, {394, 18, 0, 126}, {394, 18, 14, 125}, {394, 18, 15, 115},
        {394, 0, 0, 108}, {394, 0, 3, 21000}, {394, 6, 0, 125}, {394, 6, 3, 0},
        {392, 0, 2, 30}, {392, 1, 2, 600}, {392, 0, 16, 10003}, {392, 5, 16, 10004}, {392, 10, 16, 10005},
        // 396's six start rows; 397's third run; 398's three runs.
        {396, 0, 6, 26978}, {396, 0, 12, 300}, {396, 0, 16, 10004}, {396, 3, 1, 6}, {396, 3, 5, 2000},
        {396, 4, 5, 1500}, {396, 5, 5, 1000}, {397, 11, 15, 10}, {397, 13, 15, 10}, {398, 0, 16, 10003},
        {398, 5, 16, 10004}, {398, 10, 16, 10005},
    };
    std::map<int, StageTable> tables;
    for (const Case& c : kCases) {
        // Loads a stage when its first case comes up and keeps the table for the rest. The count
        // check is needed for that: emplace alone would still run LoadStage for its argument each
        // time, even with the key already present.
        if (!tables.count(c.stage)) tables.emplace(c.stage, LoadStage(c.stage));
        const StageTable& t = tables.at(c.stage);
        ASSERT_LT(c.record, t.iCount);
        EXPECT_EQ(Word(t.Rows()[c.record], c.word), c.value) << c.stage << " record " << c.record << " word " << c.word;
    }
    // 353 has no item drop and one defence item; 355 and 357 keep a battle-area row of zeros; 356 has the
    // group's support row; the kind-53 rows of 189 and 191 share their words.
    EXPECT_TRUE(LoadStage(353).OfKind(31).empty());
    EXPECT_EQ(LoadStage(353).OfKind(39).size(), 1u);
    for (int s : {355, 357, 359}) {
        const auto area = LoadStage(s).OfKind(30);
        ASSERT_EQ(area.size(), 1u);
        // Builds the expected row from zeros with the kind alone set. A battle area of 0 is thus a
        // row that must be present, not one that may be left out.
        XStageCreateInit zero{};
        zero.iKind = 30;
        EXPECT_TRUE(SameWords(area[0], zero)) << s;
    }
    // Negative battle areas; 368's fourth item drop without a count.
    for (int s : {364, 373}) EXPECT_EQ(LoadStage(s).OfKind(30).at(0).iTickStart, -540) << s;
    const auto drops = LoadStage(368).OfKind(31);
    // The size must be checked before the fourth entry is read. In these rows iCount is word 1 and
    // holds one of the values the kind table lists for kind 31, here 666; the count meant above is
    // word 8, which is 0 here together with word 9.
    ASSERT_EQ(drops.size(), 4u);
    EXPECT_EQ(drops[3].iCount, 666);
    EXPECT_EQ(Word(drops[3], 8), 0);
    EXPECT_EQ(Word(drops[3], 9), 0);
    // Takes words 14 and 15 from the last row of unit 126 in stage 370. Without such a row both
    // stay 0 and fail against 125 and 115, which are also the highest values the kind table lists
    // for these words in any unit kind.
    double largest14 = 0, largest15 = 0;
    for (const XStageCreateInit& u : LoadStage(370).Units())
        if (u.iUnitID == 126) {
            largest14 = Word(u, 14);
            largest15 = Word(u, 15);
        }
    EXPECT_EQ(largest14, 125);
    EXPECT_EQ(largest15, 115);
    // 380's defence items in their written order; 390's fifth drop counts two; 400 opens its events with kind 67.
    const auto items380 = LoadStage(380).OfKind(39);
    // Three rows must exist before the second and third are read. Their start ticks, 7500 and then
    // 6000, run backwards: the order is the written one, so sorting these rows by tick while
    // building would break this check.
    ASSERT_EQ(items380.size(), 3u);
    EXPECT_EQ(items380[1].iTickStart, 7500);
    EXPECT_EQ(items380[2].iTickStart, 6000);
    // The index 4 is the fifth drop. With fewer rows at() throws, which GoogleTest reports as a
    // failure of this test, where the plain index operator would read past the end.
    EXPECT_EQ(Word(LoadStage(390).OfKind(31).at(4), 8), 2);
    const StageTable t400 = LoadStage(400);
    // Stage 400 has 41 unit rows, records 0 to 40, so record 41 is its first event row. Kind 67
    // holds place 0 in kEventOrder and must therefore stand there.
    EXPECT_EQ(t400.Rows()[41].iUnitID, 0);
    EXPECT_EQ(t400.Rows()[41].iKind, 67);
    const auto support = LoadStage(356).OfKind(66);
    ASSERT_EQ(support.size(), 1u);
    EXPECT_EQ(support[0].iTickStart, 30000);
    EXPECT_EQ(Word(support[0], 8), 10);
    // Record 33 of stage 351 shows the shared words: unit 189 has count 1, word 5 = 1200, word 6 =
    // 0, word 7 = -1, word 10 = 1 and word 12 = 0. The start tick is not among the words compared,
    // so these rows may differ in it.
    for (int s : {351, 352, 354, 356})
        for (const XStageCreateInit& u : LoadStage(s).Units())
            if (u.iKind == 53 && (u.iUnitID == 189 || u.iUnitID == 191)) {
                EXPECT_EQ(u.iCount, 1);
                EXPECT_EQ(Word(u, 5), 1200);
                EXPECT_EQ(Word(u, 6), 0);
                EXPECT_EQ(Word(u, 7), -1);
                EXPECT_EQ(Word(u, 10), 1);
                EXPECT_EQ(Word(u, 12), 0);
            }
}

namespace {

// Splits a table line into trimmed texts. Unlike MarkdownRows it keeps an empty cell in the
// middle, so the columns stay at their indices. The line must not be empty, because substr(1)
// would throw; the caller skips lines shorter than two characters.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line.substr(1));
    for (std::string c; std::getline(in, c, '|');) {
        // A cell of nothing but spaces gives npos for both ends and becomes an empty text.
        // Otherwise both ends are included, hence the + 1 in the length.
        const size_t a = c.find_first_not_of(' '), b = c.find_last_not_of(' ');
        cells.push_back(a == std::string::npos ? "" : c.substr(a, b - a + 1));
    }
    // Spaces after the closing bar would count as one more cell. Dropping it keeps a kind line at
    // its six columns.
    if (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

// Cuts at each occurrence of sep and keeps empty pieces; a text without sep comes back as a single
// piece. "353, 355, 359-361" cut at ", " gives three. The separator must not be empty, since the
// search would then never move forward.
std::vector<std::string> Split(const std::string& s, const std::string& sep) {
    std::vector<std::string> out;
    for (size_t at = 0;;) {
        const size_t next = s.find(sep, at);
        out.push_back(s.substr(at, next == std::string::npos ? next : next - at));
        if (next == std::string::npos) return out;
        at = next + sep.size();
    }
}

// "all 50", "42 stages from 351 to 400" or a list such as "353, 355, 359-361": what the stage set must be.
std::string CheckStages(const std::string& cell, const std::set<int>& stages) {
    // Returns an empty text when the cell agrees with the set, otherwise a short reason. The size
    // is enough in this case: the stages are collected from a loop over 351 to 400, so 50
    // different ones are all of them.
    if (cell == "all 50") return stages.size() == 50 ? "" : "not in all 50";
    int n = 0, a = 0, b = 0;
    // All three numbers must be read for this form to apply; a list such as "353, 355" stops after
    // the first and goes on below. The size is compared before the ends, so an empty set differs
    // from a count above 0 and is never asked for its first element.
    if (std::sscanf(cell.c_str(), "%d stages from %d to %d", &n, &a, &b) == 3)
        return static_cast<int>(stages.size()) == n && *stages.begin() == a && *stages.rbegin() == b ? "" : "other stages";
    std::set<int> listed;
    for (const std::string& part : Split(cell, ", ")) {
        // A single stage sets both ends anew. In "359-361, 365" b would still be 361 from the
        // range before, and the loop from 365 to 361 would add nothing.
        if (std::sscanf(part.c_str(), "%d-%d", &a, &b) != 2) b = a = std::stoi(part);
        for (int st = a; st <= b; ++st) listed.insert(st);
    }
    return listed == stages ? "" : "other stages";
}

// "word 3: 3600, 5400 (179 rows)" or "word 2: 30 to 15000 (25 values)": the word's non-zero values and the
// rows that hold one (all the kind's rows unless said).
std::string CheckWord(const std::string& text, const std::vector<XStageCreateInit>& rows) {
    // Checks one word of one kind against its cell and returns an empty text on agreement. It
    // first splits off the number of rows, then gathers what the rows hold, and last compares the
    // values as a range or as a list.
    int w = 0;
    const size_t colon = text.find(": ");
    if (std::sscanf(text.c_str(), "word %d:", &w) != 1 || colon == std::string::npos) return "bad word cell " + text;
    std::string values = text.substr(colon + 2);
    size_t expectedRows = rows.size();
    // Looks at the end of the text for the row count, in the plural or the singular. "(25 values)"
    // ends otherwise and stays, as it belongs to the range form. Without a row count the word must
    // be non-zero in all rows of the kind.
    if (values.size() > 5 && (values.substr(values.size() - 6) == " rows)" || values.substr(values.size() - 5) == " row)")) {
        // The last bracket is the one to cut: "3000 to 90000 (12 values) (533 rows)" gives 533
        // expected rows and leaves "3000 to 90000 (12 values)" for the range form below.
        const size_t open = values.rfind(" (");
        expectedRows = std::stoul(values.substr(open + 2));
        values = values.substr(0, open);
    }
    // Values are gathered as float and the listed ones are read with std::stof, so 0.15 in a cell
    // and 0.15 in a row become the same number. As doubles they would not meet in the set
    // comparison.
    std::set<float> seen;
    size_t nonZero = 0;
    for (const XStageCreateInit& r : rows)
        if (const double v = Word(r, w); v != 0) {
            ++nonZero;
            seen.insert(static_cast<float>(v));
        }
    const std::string where = "word " + std::to_string(w);
    // The number of rows is reported first, with the number found, since a wrong count helps more
    // in finding the row than a message about the values.
    if (nonZero != expectedRows) return where + ": " + std::to_string(nonZero) + " non-zero rows";
    double a = 0, b = 0;
    int count = 0;
    // The range form fixes the lowest value, the highest and how many different ones there are:
    // "106 to 243 (42 values)" needs 42 distinct values with those ends. A plain list does not
    // give the three numbers and is compared value by value below.
    if (std::sscanf(values.c_str(), "%lf to %lf (%d values)", &a, &b, &count) == 3)
        return static_cast<int>(seen.size()) == count && *seen.begin() == a && *seen.rbegin() == b ? ""
                                                                                                 : where + ": other values";
    std::set<float> listed;
    for (const std::string& v : Split(values, ", ")) listed.insert(std::stof(v));
    return listed == seen ? "" : where + ": other values";
}

} // namespace

// The kind table of the range from the fifty built tables: per kind its rows and stages, and for every word
// its set of non-zero values and the rows that hold one; a word the table leaves out is 0 in every row.
TEST(Stages351To400, KindTableFromTheBuiltTables) {
    // The key joins "is a unit row" with the kind, because the kind table has unit and event kinds
    // as separate entries. All rows of the fifty stages are gathered first, so that each line of
    // the table can be checked against complete sets.
    std::map<std::pair<bool, int>, std::vector<XStageCreateInit>> rows;
    std::map<std::pair<bool, int>, std::set<int>> stages;
    for (int s = 351; s <= 400; ++s) {
        const StageTable t = LoadStage(s);
        for (const XStageCreateInit& r : t.Rows()) {
            rows[{r.iUnitID != 0, r.iKind}].push_back(r);
            stages[{r.iUnitID != 0, r.iKind}].insert(s);
        }
    }
    std::istringstream in(kKindTable);
    std::set<std::pair<bool, int>> listed;
    for (std::string line; std::getline(in, line);) {
        // The header is recognised by its start, since the words in it also occur elsewhere in the
        // table. The cells of the remaining lines are kind, unit or event, label, number of rows,
        // stages and words, in that order.
        if (line.size() < 2 || line[0] != '|' || line.find("---") != std::string::npos || line.find("| Kind |") == 0) continue;
        const std::vector<std::string> c = Cells(line);
        ASSERT_EQ(c.size(), 6u) << line;
        const std::pair<bool, int> key{c[1] == "unit", std::stoi(c[0])};
        SCOPED_TRACE("kind " + c[0]);
        listed.insert(key);
        // A kind that the table lists but no stage has gives an empty vector here, and the row
        // count below then fails. The counts in the table add up to 1491 unit rows and 5137 event
        // rows, 6628 in all, as SizesTenthStagesAndKinship expects.
        const std::vector<XStageCreateInit>& of = rows[key];
        EXPECT_EQ(of.size(), std::stoul(c[3]));
        EXPECT_EQ(CheckStages(c[4], stages[key]), "");
        // Word 4 counts as named from the start: it is the kind itself, already fixed by the key,
        // and the table does not list it. Without this the zero check below would fail for each
        // kind other than 0.
        std::set<int> named{4};
        for (const std::string& word : Split(c[5], "; ")) {
            EXPECT_EQ(CheckWord(word, of), "");
            // Skips the five characters of "word " and reads up to the colon, so "word 10: 8, 30
            // (8 rows)" names word 10.
            named.insert(std::stoi(word.substr(5)));
        }
        for (int w = 0; w <= 16; ++w)
            if (!named.count(w)) {
                for (const XStageCreateInit& r : of) EXPECT_EQ(Word(r, w), 0) << "word " << w;
            }
    }
    // The check in the other direction: each kind found in the built tables must have a line in
    // the kind table. Without it a new kind would pass unseen, as the loop above starts from the
    // lines that are there.
    for (const auto& [key, of] : rows) EXPECT_TRUE(listed.count(key)) << "kind " << key.second << " not in the table";
}

// The sizes, the tenth stages and the kinship with stages 251-300 and 301-350.
TEST(Stages351To400, SizesTenthStagesAndKinship) {
    // Adds up over the range what the kinship figures need. equal100 and equal50 count rows that
    // also occur in the stage 100 or 50 numbers earlier, so the tables of 251 to 350 take part,
    // and a change to one of them can fail this test.
    int records = 0, units = 0, equal100 = 0, equal100Units = 0, equal50 = 0;
    std::map<int, int> areas;
    for (int s = 351; s <= 400; ++s) {
        const StageTable t = LoadStage(s), back100 = LoadStage(s - 100), back50 = LoadStage(s - 50);
        records += t.iCount;
        units += static_cast<int>(t.Units().size());
        EXPECT_GE(t.iCount, 112);
        EXPECT_LE(t.iCount, 193);
        const int area = t.OfKind(30).at(0).iTickStart;
        // Every tenth stage is larger than the others, with at least 168 records against at most
        // 160, and has three rows each of kinds 39 and 37. Its battle area is left out of the
        // tally and compared one by one further down.
        if (s % 10 == 0) {
            EXPECT_GE(t.iCount, 168) << s;
            EXPECT_EQ(t.OfKind(39).size(), 3u) << s;
            EXPECT_EQ(t.OfKind(37).size(), 3u) << s;
        } else {
            EXPECT_LE(t.iCount, 160) << s;
            ++areas[area];
        }
        // A row of the older table answers one row only (the tables repeat rows).
        auto matched = [&](const StageTable& other, bool unitsOnly) {
            // Marks the rows of the older table that are already taken. A row that stands twice in
            // the newer table and once in the older one counts once. The marks belong to one call,
            // so the pass over all rows and the pass over unit rows do not disturb each other.
            std::vector<bool> used(other.iCount, false);
            int n = 0;
            for (const XStageCreateInit& r : t.Rows()) {
                // Skipping the event rows of the newer table is enough: word 0 is the unit number,
                // so a unit row can match nothing but a unit row. The difference of the two passes
                // is therefore the number of matching event rows.
                if (unitsOnly && r.iUnitID == 0) continue;
                for (int j = 0; j < other.iCount; ++j)
                    if (!used[j] && SameWords(r, other.Rows()[j])) {
                        used[j] = true;
                        ++n;
                        break;
                    }
            }
            return n;
        };
        equal100 += matched(back100, false);
        equal100Units += matched(back100, true);
        equal50 += matched(back50, false);
    }
    EXPECT_EQ(records, 6628);
    EXPECT_EQ(units, 1491);
    EXPECT_EQ(LoadStage(400).iCount, 193);
    for (int s : {357, 366, 373}) EXPECT_EQ(LoadStage(s).iCount, 112) << s;
    // The tally covers the 45 stages that are not tenth ones: 5 + 10 + 8 + 2 + 16 + 2 + 2 = 45.
    // The ten with area 0 are the rows missing from the kind table's 40 non-zero ones for kind 30.
    const std::map<int, int> kAreas = {{-540, 5}, {0, 10}, {540, 8}, {2700, 2}, {4320, 16}, {4860, 2}, {5400, 2}};
    EXPECT_EQ(areas, kAreas);
    // In the order of stages 360, 370, 380, 390 and 400, which the loop reaches as 360 + 10 * i.
    const int kTenthAreas[] = {10800, 10800, 11880, 12960, 16200};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(LoadStage(360 + 10 * i).OfKind(30).at(0).iTickStart, kTenthAreas[i]);
    EXPECT_EQ(equal100, 4731);
    // Whole percentages, rounded to the nearest by adding half the divisor before the integer
    // division. 5137 is 6628 - 1491, the number of event rows, so this is the share of event rows
    // found again 100 stages earlier; the next line does the same for unit rows.
    EXPECT_EQ((100 * (equal100 - equal100Units) + 5137 / 2) / 5137, 80);
    EXPECT_EQ((100 * equal100Units + 1491 / 2) / 1491, 42);
    // The rounding leaves some room: with 6628 records and 3314 added, any equal50 from 2486 to
    // 2551 gives 38, while 2485 gives 37 and 2552 gives 39. Small edits to a stage may therefore
    // pass here although the exact sum equal100 above fails.
    EXPECT_EQ((100 * equal50 + 6628 / 2) / 6628, 38);
}

// The schedules that the Parts keep as written: 386's late kind-9 row, 391's doubled rows, unit 237 as
// start unit and producer at one tick.
TEST(Stages351To400, SchedulesAndRowsKeptAsWritten) {
    const auto cuts386 = LoadStage(386).OfKind(9);
    // Two rows are needed because size() - 2 is unsigned and would wrap round to a huge index for
    // a shorter list.
    ASSERT_GE(cuts386.size(), 2u);
    EXPECT_EQ(cuts386.back().iTickStart, 60000);
    // The row before the last starts at 129000 and the last at 60000. The rows keep the order in
    // which they were written, so a builder that sorted them by tick would fail here.
    EXPECT_EQ(cuts386[cuts386.size() - 2].iTickStart, 129000);
    const auto cuts391 = LoadStage(391).OfKind(9);
    int pairs = 0;
    // Compares each row with the later ones, so a row that stands twice adds one pair and is never
    // paired with itself. One that stood three times would add three. The bool from SameWords
    // counts as 0 or 1.
    for (size_t i = 0; i < cuts391.size(); ++i)
        for (size_t j = i + 1; j < cuts391.size(); ++j) pairs += SameWords(cuts391[i], cuts391[j]);
    EXPECT_EQ(pairs, 9);
    for (int s : {379, 382}) {
        const StageTable t = LoadStage(s);
        std::set<int> kinds;
        for (const XStageCreateInit& u : t.Units())
            if (u.iUnitID == 237 && u.iTickStart == 30) kinds.insert(u.iKind);
        // The set must hold both kinds and no other: the unit has a start-unit row and an ordinary
        // producer row at tick 30 in the same stage, and neither may replace the other when the
        // table is built.
        EXPECT_EQ(kinds, (std::set<int>{51, 59})) << s;
    }
    for (int s = 351; s <= 400; ++s) {
        const StageTable t = LoadStage(s);
        // The conditional operator binds less tightly than the comparisons, so the whole "395 or
        // 396" test chooses between one row and none. The same shape serves kind 67 below, which
        // stage 400 alone has.
        EXPECT_EQ(t.OfKind(33).size(), s == 395 || s == 396 ? 1u : 0u) << s;
        EXPECT_EQ(t.OfKind(67).size(), s == 400 ? 1u : 0u) << s;
        // Compares two truth values, so it works in both directions: stages 353 and 391 must have
        // no row of kind 31, and each of the other 48 must have at least one.
        EXPECT_EQ(t.OfKind(31).empty(), s == 353 || s == 391) << s;
    }
}
