// Campaign stages 281-350 as the game builds them from their indexed record tables and shared blocks:
// the member table of all seventy and what holds over them.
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

// Gathers the event rows, those with unit id 0, whose kind lies in 9 to 14, as copies in record
// order. Nothing is sorted by tick, which EdgeCases relies on when it reads the first two rows and
// the last one. Those callers index the result directly, so a stage needs at least two such rows
// before it is passed in.
std::vector<XStageCreateInit> Cuts(const StageTable& t) {
    std::vector<XStageCreateInit> v;
    for (const XStageCreateInit& r : t.Rows())
        if (r.iUnitID == 0 && r.iKind >= 9 && r.iKind <= 14) v.push_back(r);
    return v;
}

} // namespace

// CheckMemberTable takes the whole table as text and hands back one string per mismatch, and
// ADD_FAILURE reports each without stopping, so a single run shows them all. The columns
// cross-check: stage 281 has 19 unit and 94 event records, 113 in total. Distinct ids may be fewer
// than unit records, as in 282 with 29 records on 26 ids. A dash under kind 34 marks a stage
// without that kind: seven stages have one, which agrees with the count of 63 in the next test,
// while the empty brackets of 312 still count as having it.
TEST(Stages281To350, MemberTableRowByRow) {
    for (const std::string& fault : stage_test::CheckMemberTable(R"(
| stage | records | unit records | event records | kind 30 w2 | kind 34 (w5, w6, w8, w9, w10, w11) | kind 36 (w5, w6, w8, w9, w11, w14, w15) | kind 76 (w2, w5, w6, w8, w9, w10) | distinct unit ids | id range | kind 3 records | last kind 3 tick |
|---|---|---|---|---|---|---|---|---|---|---|---|
| 281 | 113 | 19 | 94 | 0 | (2, 0, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 19 | 129-243 | 24 | 120000 |
| 282 | 124 | 29 | 95 | 540 | (2, 0, 0, 1) | (29, 1, 3500) | (5, 30, 6) | 26 | 127-243 | 24 | 120000 |
| 283 | 119 | 25 | 94 | 4320 | (2, 0, 1, 1) | (29, 1, 3500) | (5, 30, 6) | 20 | 106-156 | 24 | 120000 |
| 284 | 119 | 24 | 95 | 2700 | (1, 0, 0, 1) | (29, 1, 3500) | (5, 30, 6) | 22 | 106-237 | 24 | 120000 |
| 285 | 129 | 29 | 100 | 3240 | (1, 0, 0, 1) | (29, 1, 3500) | (5, 30, 6) | 25 | 115-243 | 24 | 120000 |
| 286 | 130 | 31 | 99 | 0 | (3, 0, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 27 | 132-246 | 24 | 120000 |
| 287 | 127 | 31 | 96 | -540 | (3, 0, 1, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 28 | 106-243 | 24 | 120000 |
| 288 | 123 | 27 | 96 | -540 | (4, 0, 1, 1) | (29, 1, 3500) | (5, 30, 6) | 27 | 132-241 | 24 | 120000 |
| 289 | 125 | 31 | 94 | 2700 | (4, 0, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 26 | 106-174 | 24 | 120000 |
| 290 | 143 | 25 | 118 | 8100 | (5, 0, 1, 1) | (29, 1, 0, 100, 0, 304, 5) | (3, 30, 6) | 13 | 108-126 | 24 | 120000 |
| 291 | 135 | 33 | 102 | 3240 | (1, 0, 0, 1) | (29, 1, 3500) | (5, 30, 6) | 32 | 106-241 | 21 | 120000 |
| 292 | 122 | 20 | 102 | 4320 | (0, 0, 0, 1) | (29, 1, 3500) | (4, 30, 6) | 12 | 106-124 | 25 | 120000 |
| 293 | 137 | 33 | 104 | 0 | (0, 0, 1, 1) | (29, 1, 2000, 30) | (3, 30, 6) | 32 | 132-241 | 25 | 120000 |
| 294 | 130 | 27 | 103 | 2700 | (0, 0, 0, 1) | (29, 1, 2000, 30) | (4, 30, 6) | 17 | 108-126 | 25 | 120000 |
| 295 | 136 | 29 | 107 | -540 | (0, 0, 0, 1) | (29, 1, 2000, 30) | (4, 30, 6) | 28 | 127-186 | 25 | 120000 |
| 296 | 133 | 30 | 103 | 1080 | (1, 0, 1, 1) | (29, 1, 2000, 30) | (3, 30, 6) | 20 | 115-243 | 25 | 120000 |
| 297 | 124 | 21 | 103 | 4320 | (3, 0, 0, 1) | (29, 1, 3500) | (3, 30, 6) | 11 | 115-126 | 25 | 120000 |
| 298 | 124 | 17 | 107 | 2700 | (3, 0, 0, 1) | (29, 1, 3500) | (4, 30, 6) | 9 | 106-124 | 25 | 120000 |
| 299 | 143 | 35 | 108 | 0 | (1, 0, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 34 | 132-241 | 25 | 120000 |
| 300 | 158 | 26 | 132 | 6480 | (2, 0, 1, 1) | (29, 1, 0, 200, 0, 296, 5) | (3, 30, 6) | 16 | 106-126 | 29 | 120000 |
| 301 | 145 | 23 | 122 | 4320 | (2, 0, 1, 1) | (29, 1, 10000, 0, 0, 269, 5) | (4, 20, 4) | 15 | 106-125 | 29 | 120000 |
| 302 | 100 | 16 | 84 | 4320 | (7, 0, 1, 1) | (29, 1, 3500) | (5, 30, 6) | 13 | 115-245 | 20 | 120000 |
| 303 | 105 | 19 | 86 | 4320 | (1, 0, 0, 1, 888) | (29, 1, 2000, 30) | (5, 30, 6) | 15 | 106-244 | 22 | 120000 |
| 304 | 101 | 15 | 86 | 0 | (5, 0, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 15 | 161-236 | 22 | 120000 |
| 305 | 113 | 21 | 92 | 4320 | (2, 0, 1, 1) | (29, 1, 0, 50, 0, 273, 5) | (5, 30, 6) | 15 | 106-127 | 23 | 120000 |
| 306 | 98 | 18 | 80 | -540 | - | (29, 1, 3500) | (5, 30, 6) | 13 | 142-174 | 22 | 120000 |
| 307 | 107 | 23 | 84 | 4320 | - | (29, 1, 2000, 30) | (5, 30, 6) | 15 | 106-244 | 25 | 120000 |
| 308 | 106 | 19 | 87 | 0 | (1, 0, 2, 1) | (29, 1, 3500) | (5, 30, 6) | 19 | 142-240 | 25 | 120000 |
| 309 | 104 | 14 | 90 | 0 | (1, 0, 0, 2, 777) | (29, 1, 2000, 30) | (5, 30, 6) | 14 | 215-228 | 25 | 120000 |
| 310 | 135 | 29 | 106 | 9720 | (2, 0, 1, 1) | (29, 1, 0, 100, 0, 276, 5) | (5, 30, 6) | 24 | 106-228 | 24 | 120000 |
| 311 | 111 | 23 | 88 | 4320 | (2, 0, 0, 1) | (29, 1, 3500) | (5, 30, 6) | 18 | 106-226 | 24 | 120000 |
| 312 | 106 | 27 | 79 | 4320 | () | (29, 1, 3500) | (5, 30, 6) | 23 | 106-243 | 18 | 120000 |
| 313 | 87 | 21 | 66 | 4320 | (6, 0, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 17 | 115-227 | 15 | 15000 |
| 314 | 98 | 14 | 84 | -540 | (0, 0, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 14 | 191-236 | 23 | 120000 |
| 315 | 110 | 19 | 91 | 3240 | (3, 0, 1, 2, 888) | (29, 1, 2000, 30) | (5, 30, 6) | 14 | 106-247 | 24 | 120000 |
| 316 | 108 | 15 | 93 | 4320 | (0, 0, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 10 | 115-176 | 24 | 120000 |
| 317 | 113 | 18 | 95 | -540 | (0, 0, 0, 2, 777) | (29, 1, 3500, 0, 0, 275, 5) | (5, 30, 6) | 18 | 216-245 | 24 | 120000 |
| 318 | 112 | 18 | 94 | -540 | (0, 0, 1, 1) | (29, 1, 3500, 0, 0, 277, 5) | (5, 30, 6) | 18 | 216-245 | 24 | 120000 |
| 319 | 113 | 19 | 94 | -540 | (5, 0, 1, 1) | (29, 1, 3500, 0, 0, 304, 3) | (5, 30, 6) | 19 | 224-246 | 23 | 120000 |
| 320 | 138 | 28 | 110 | 8100 | (3, 0, 1, 1) | (29, 1, 0, 100, 0, 303, 5) | (5, 30, 6) | 23 | 106-159 | 23 | 120000 |
| 321 | 109 | 15 | 94 | -540 | (4, 0, 2, 1) | (29, 1, 3500) | (5, 30, 6) | 15 | 132-225 | 24 | 120000 |
| 322 | 113 | 18 | 95 | 1080 | (4, 0, 2, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 15 | 106-247 | 24 | 120000 |
| 323 | 110 | 20 | 90 | -540 | (0, 0, 1, 1) | (29, 1, 3500) | (5, 30, 6) | 20 | 161-247 | 24 | 120000 |
| 324 | 112 | 19 | 93 | -540 | - | (29, 1, 2000, 30) | (5, 30, 6) | 19 | 223-243 | 24 | 120000 |
| 325 | 111 | 16 | 95 | 0 | - | (29, 1, 2000, 30) | (5, 30, 6) | 16 | 106-246 | 24 | 120000 |
| 326 | 116 | 21 | 95 | 4320 | (1, 0, 0, 1) | (29, 1, 3500) | (5, 30, 6) | 16 | 106-225 | 24 | 120000 |
| 327 | 112 | 17 | 95 | 0 | (1, 0, 0, 1) | (29, 1, 3500) | (5, 30, 6) | 16 | 132-246 | 24 | 120000 |
| 328 | 115 | 22 | 93 | -540 | (3, 0, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 22 | 219-247 | 24 | 120000 |
| 329 | 111 | 17 | 94 | -540 | (0, 0, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 17 | 161-243 | 24 | 120000 |
| 330 | 153 | 41 | 112 | 10800 | (4, 0, 1, 1) | (29, 1, 0, 100, 0, 270, 5) | (3, 30, 6) | 28 | 106-174 | 24 | 120000 |
| 331 | 117 | 32 | 85 | 4320 | (6, 0, 1, 1) | (29, 1, 3500) | (5, 30, 6) | 26 | 115-247 | 24 | 120000 |
| 332 | 108 | 19 | 89 | -540 | (4, 0, 1) | (29, 1, 3500) | (5, 30, 6, 1, 1, 1) | 19 | 215-243 | 24 | 120000 |
| 333 | 109 | 18 | 91 | 0 | (4) | (29, 1, 3500) | (5, 30, 6) | 17 | 132-243 | 24 | 120000 |
| 334 | 114 | 25 | 89 | -540 | (5, 0, 1) | (29, 1, 3500) | (5, 30, 6) | 25 | 215-243 | 24 | 120000 |
| 335 | 120 | 21 | 99 | -540 | (4, 0, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 20 | 127-246 | 24 | 120000 |
| 336 | 117 | 29 | 88 | 5400 | (3, 0, 1, 1) | (29, 1, 3500) | (5, 30, 6) | 22 | 115-227 | 24 | 120000 |
| 337 | 115 | 30 | 85 | 4320 | - | (29, 1, 3500) | (5, 30, 6) | 24 | 106-247 | 24 | 120000 |
| 338 | 114 | 22 | 92 | -540 | (4, 0, 1, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 22 | 127-243 | 24 | 120000 |
| 339 | 114 | 27 | 87 | -540 | (3, 0, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 27 | 215-243 | 24 | 120000 |
| 340 | 164 | 42 | 122 | 10800 | (2, 0, 1, 1) | (29, 1, 0, 200, 0, 298, 3) | (4, 30, 6) | 32 | 108-174 | 29 | 120000 |
| 341 | 109 | 18 | 91 | 5400 | (0, 0, 0, 1) | (29, 1, 4000) | (5, 30, 6) | 12 | 106-176 | 24 | 120000 |
| 342 | 110 | 25 | 85 | 4320 | (1, 0, 0, 1) | (29, 1, 2500, 30) | (5, 30, 6) | 20 | 115-247 | 24 | 120000 |
| 343 | 111 | 25 | 86 | 0 | (2, 0, 0, 1) | (29, 1, 3500) | (5, 30, 6) | 25 | 117-243 | 24 | 120000 |
| 344 | 119 | 35 | 84 | 4320 | (4, 0, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 27 | 115-226 | 24 | 120000 |
| 345 | 112 | 26 | 86 | -540 | (3, 0, 1, 1) | (29, 1, 3500) | (5, 30, 6) | 24 | 127-243 | 24 | 120000 |
| 346 | 101 | 16 | 85 | 4320 | (6, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 11 | 115-176 | 24 | 120000 |
| 347 | 111 | 24 | 87 | 0 | (6, 0, 1) | (29, 1, 2000, 30) | (5, 30, 6) | 20 | 108-228 | 24 | 120000 |
| 348 | 112 | 28 | 84 | 4320 | - | (29, 1, 2000, 30) | (5, 30, 6) | 22 | 115-190 | 24 | 120000 |
| 349 | 109 | 26 | 83 | 4320 | - | (29, 1, 2000, 30) | (5, 30, 6) | 21 | 106-224 | 24 | 120000 |
| 350 | 154 | 45 | 109 | 10800 | (1, 0, 0, 1) | (29, 1, 7000, 0, 0, 273, 5) | (3, 30, 6) | 34 | 106-174 | 24 | 120000 |
)")) ADD_FAILURE() << fault;
}

// Sizes, the tenth stages, the kinds of every table, the unit kinds, the windows and the record order.
TEST(Stages281To350, PatternsAcrossTheRange) {
    // The order in which runs of event kinds may follow each other, which is not numeric: 8 comes
    // before 7, and 66 before 36. Three entries stand for whole groups: 9 for kinds 9 to 14, 66
    // also for 67, and 33 also for 35. A stage may lack entries but may not swap them.
    const std::vector<int> kOrder = {31, 66, 36, 34, 33, 76, 39, 30, 15, 3, 4, 5, 6, 8, 7, 9, 73, 37, 72};
    int total = 0, minSize = 1000, maxSize = 0;
    // The two maps count different things: stagesWithKind goes up at most once per stage and kind,
    // while unitKinds goes up for each unit record.
    std::map<int, int> stagesWithKind, unitKinds;
    std::map<int, int> kind6Windows, kind8Windows;
    int gates = 0;
    std::set<int> ids;
    for (int st = 281; st <= 350; ++st) {
        // Adds the stage number to any failure raised in this pass of the loop, since most of the
        // checks below do not print it themselves.
        SCOPED_TRACE(st);
        const StageTable t = LoadStage(st);
        total += t.iCount;
        minSize = std::min(minSize, t.iCount);
        maxSize = std::max(maxSize, t.iCount);
        const auto units = t.Units();
        // Both bounds are reached: stages 309 and 314 have 14 unit records, and 350 has 45.
        EXPECT_GE(units.size(), 14u);
        EXPECT_LE(units.size(), 45u);
        for (const XStageCreateInit& u : units) {
            ++unitKinds[u.iKind];
            ids.insert(u.iUnitID);
            for (int w : {8, 9, 11, 13}) EXPECT_EQ(Word(u, w), 0);
        }
        // A set, so that a kind with many records in one stage still adds only one to
        // stagesWithKind.
        std::set<int> kinds;
        for (const XStageCreateInit& r : t.Rows())
            if (r.iUnitID == 0) kinds.insert(r.iKind);
        for (int k : kinds) ++stagesWithKind[k];
        // Each kind 73 record spans exactly 300 ticks, and the running count is compared with the
        // total for the range after the loop.
        for (const XStageCreateInit& g : t.OfKind(73)) {
            EXPECT_EQ(g.iTickEnd, g.iTickStart + 300);
            ++gates;
        }
        // Windows are tallied by length rather than checked one by one, so the few odd lengths
        // show up as their own map entries at the end.
        for (const XStageCreateInit& r : t.OfKind(6)) ++kind6Windows[r.iTickEnd - r.iTickStart];
        for (const XStageCreateInit& r : t.OfKind(8)) ++kind8Windows[r.iTickEnd - r.iTickStart];
        // the hold chain from tick 30, open-ended but in 314
        const auto holds = t.OfKind(15);
        // Has to be fatal, because front() and back() below are undefined on an empty vector.
        ASSERT_FALSE(holds.empty());
        EXPECT_EQ(holds.front().iTickStart, 30);
        // Each hold starts on the very tick where the one before it ends, so the chain has neither
        // gaps nor overlaps.
        for (size_t i = 1; i < holds.size(); ++i) EXPECT_EQ(holds[i].iTickStart, holds[i - 1].iTickEnd);
        // An end tick of 0 on the last hold means open-ended, not a window that closes at tick 0.
        EXPECT_EQ(holds.back().iTickEnd, st == 314 ? 42000 : 0);
        EXPECT_EQ(t.OfKind(72).front().iTickStart, 1);
        EXPECT_EQ(t.OfKind(3).front().iTickStart, 30);
        // The start tick is a whole multiple of 54. A negative multiple would pass too, since the
        // C++ remainder of -540 by 54 is 0.
        EXPECT_EQ(t.OfKind(30)[0].iTickStart % 54, 0);
        // runs in the order of the range; 300 has its kinds 67 and 66 before 31
        std::vector<int> order = kOrder;
        // Stage 300 gets a second 66 at the front, so its opening 67 and 66 match there, before
        // 31. The usual 66 entry stays in the list after 31.
        if (st == 300) order.insert(order.begin(), 66);
        // Index in order of the last matched group. It never moves back, which is what turns the
        // search below into an order check.
        size_t at = 0;
        int last = -1;
        std::set<int> seen;
        for (const XStageCreateInit& r : t.Rows()) {
            // Unit records are passed over, so one standing between two event records of the same
            // group does not split their run.
            if (r.iUnitID != 0) continue;
            // Folds related kinds into one group, so that a mixed stretch such as 11, 12, 9 counts
            // as a single run of group 9 and its inner order is left free.
            const int group = r.iKind >= 9 && r.iKind <= 14 ? 9 : r.iKind == 67 ? 66 : r.iKind == 35 ? 33 : r.iKind;
            if (group == last) continue;
            if (!(st == 300 && group == 66 && seen.count(66) == 0)) {
                // A group that returns after another has started fails here. In stage 300 the
                // search alone would not catch this for 66, because its order list holds that
                // entry twice.
                EXPECT_EQ(seen.count(group), 0u) << "kind " << group;
            }
            seen.insert(group);
            // Searching from the current position lets absent kinds be skipped: stage 306 has no
            // kind 34, so after 36 it goes on to a later entry. A group that belongs earlier is
            // not found and yields end().
            const auto pos = std::find(order.begin() + static_cast<long>(at), order.end(), group);
            // Fatal, so that the index below is not taken from end() and carried into the
            // following rows.
            ASSERT_NE(pos, order.end()) << "kind " << group << " out of order";
            at = static_cast<size_t>(pos - order.begin());
            last = group;
        }
    }
    // The smallest stage is 313 with 87 records and the largest is 340 with 164.
    EXPECT_EQ(minSize, 87);
    EXPECT_EQ(maxSize, 164);
    // The tolerance admits totals from 8306 to 8312. The records column of the member table adds
    // up to 8306, a mean of about 118.66, so losing a single record already fails this check.
    EXPECT_NEAR(total / 70.0, 118.7, 0.05);
    // These kinds occur in each of the seventy stages. A kind that was never counted reads as 0
    // through operator[] and so fails as a plain mismatch.
    for (int k : {36, 76, 30, 15, 3, 5, 6, 8, 7, 9, 11, 12, 73, 72}) EXPECT_EQ(stagesWithKind[k], 70) << "kind " << k;
    EXPECT_EQ(stagesWithKind[31], 67);
    EXPECT_EQ(stagesWithKind[34], 63);
    EXPECT_EQ(stagesWithKind[37], 51);
    EXPECT_EQ(stagesWithKind[39], 45);
    // Counts the stages with kind 66 or 67. Stage 300 is in both tallies, so one is taken off to
    // avoid counting it twice.
    EXPECT_EQ(stagesWithKind[66] + (stagesWithKind[67] - 1), 10); // 300 has both
    EXPECT_EQ(stagesWithKind[33], 2);
    EXPECT_EQ(stagesWithKind[35], 2);
    EXPECT_EQ(stagesWithKind[4], 1);
    EXPECT_EQ(stagesWithKind[10], 1);
    // The whole map is compared, so an unexpected unit kind fails as surely as a wrong count. The
    // counts add up to 1680, the sum of the unit records column. The six records of kind 0 are the
    // ones EdgeCases looks up by position.
    const std::map<int, int> kUnitKinds = {{0, 6},  {51, 1044}, {53, 70}, {55, 4}, {56, 250}, {57, 277},
                                           {59, 19}, {60, 1},    {61, 5},  {62, 3}, {63, 1}};
    EXPECT_EQ(unitKinds, kUnitKinds);
    EXPECT_EQ(gates, 803);
    // Exact tallies of window length: 318 kind 6 records and 343 of kind 8, nearly all of them
    // 1500 and 900 ticks long. A changed start or end tick moves a record to another length and
    // breaks the match.
    EXPECT_EQ(kind6Windows, (std::map<int, int>{{1470, 1}, {1500, 310}, {15000, 7}}));
    EXPECT_EQ(kind8Windows, (std::map<int, int>{{870, 35}, {900, 308}}));
    // The set is ordered, so its first and last elements are the lowest and highest unit ids used
    // in the range.
    EXPECT_GE(*ids.begin(), 106);
    EXPECT_LE(*ids.rbegin(), 247);
}

TEST(Stages281To350, EdgeCases) {
    // tenth stages the largest of their ten, but 301 over 310
    for (int first = 281; first <= 341; first += 10) {
        // The comparison below is strict, so on a tie the earlier stage is kept. A tenth stage
        // therefore passes only if it is larger than all nine before it. In the group from 301,
        // stage 301 has 145 records against 135 in 310.
        int best = 0, bestStage = 0;
        for (int st = first; st < first + 10; ++st)
            if (LoadStage(st).iCount > best) best = LoadStage(st).iCount, bestStage = st;
        EXPECT_EQ(bestStage, first == 301 ? 301 : first + 9) << first;
    }
    const StageTable t300 = LoadStage(300);
    // Unit records are left out, so the three kinds checked below are the first three event
    // records, wherever they stand among all the rows.
    std::vector<int> eventKinds;
    for (const XStageCreateInit& r : t300.Rows())
        if (r.iUnitID == 0) eventKinds.push_back(r.iKind);
    // Fatal, because the three lines after it index the vector without a check of their own.
    ASSERT_GE(eventKinds.size(), 3u);
    EXPECT_EQ(eventKinds[0], 67);
    EXPECT_EQ(eventKinds[1], 66);
    EXPECT_EQ(eventKinds[2], 31);
    const StageTable t313 = LoadStage(313);
    // Stage 313 stops early: its 15 kind 3 records end at tick 15000, where the other stages go on
    // to 120000.
    EXPECT_EQ(t313.OfKind(3).size(), 15u);
    EXPECT_EQ(t313.OfKind(3).back().iTickStart, 15000);
    // Stage 305 is the one stage with a kind 10 record, and it stands first, pushing 11 to second
    // place. The loop below therefore leaves 305 out and expects 11 and then 12 everywhere else.
    const auto cuts305 = Cuts(LoadStage(305));
    EXPECT_EQ(cuts305[0].iKind, 10);
    EXPECT_EQ(cuts305[1].iKind, 11);
    for (int st = 281; st <= 350; ++st)
        if (st != 305) {
            const auto cuts = Cuts(LoadStage(st));
            EXPECT_EQ(cuts[0].iKind, 11) << st;
            EXPECT_EQ(cuts[1].iKind, 12) << st;
        }
    // 286's kind-9 row at 60000 after the one at 129000; 287's record 7 never produces
    const auto cuts286 = Cuts(LoadStage(286));
    // back() is the last row in record order, not the latest in time, so this pins the order in
    // which the table lists its rows.
    EXPECT_EQ(cuts286.back().iTickStart, 60000);
    const StageTable t287 = LoadStage(287);
    // Row indexes count from 0 over unit and event rows together. This row starts at 21000 but
    // ends at 15000, so no tick lies inside its window.
    EXPECT_EQ(t287.Rows()[7].iUnitID, 159);
    EXPECT_EQ(t287.Rows()[7].iTickStart, 21000);
    EXPECT_EQ(t287.Rows()[7].iTickEnd, 15000);
    // kind 0 records where the range has them
    for (auto [st, rec] : {std::pair{286, 9}, {308, 0}, {308, 3}, {308, 4}, {321, 3}, {321, 5}})
    {
        // Each pair is a stage and a zero-based row index. The positions are exact, so inserting
        // or moving a row ahead of one of them fails here even when the totals per kind stay the
        // same.
        const StageTable t = LoadStage(st);
        EXPECT_EQ(t.Rows()[rec].iKind, 0) << st << " " << rec;
    }
}
