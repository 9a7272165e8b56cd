// The scheduled stage notation: a stage laid out from its own rows and the variants it names, and the
// faults in a stage block that the converter refuses with their line.
#include "stagegen/StageScheduled.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// One variant for each of the ten groups, which is what the stage below needs. A heading says
// which word the value after the colon fills, so wave "30: 3" starts at 30 with 3 in word 1. The
// reader joins group and letter into a key, so "cool-time A" is looked up as "CoolTimeA".
constexpr const char* kSchedules = R"(Wave schedules (kind 3; 1 variants; value after the colon: word 1):
- wave A (2 rows; stages 1): 30: 3; then with words 8, 11 = 7, 3000: 18000: 7.
Base-HP schedules (kind 5; 1 variants; value after the colon: none):
- base-HP A (0 rows; stages 1): no rows.
Alarm schedules (kind 6; 1 variants; value after the colon: word 5):
- alarm A (0 rows; stages 1): no rows.
Buff schedules (kind 7; 1 variants; value after the colon: none):
- buff A (0 rows; stages 1): no rows.
AI-mode schedules (kind 8; 1 variants; value after the colon: word 5):
- AI-mode A (0 rows; stages 1): no rows.
Cool-time schedules (kinds 11, 12 and 9; 1 variants; value after the colon: none):
- cool-time A (2 rows; stages 1): kind 11: 30-1500; then kind 9 with words 8, 9 = 1, 2: 4500.
Hold schedules (kind 15; 1 variants; value after the colon: word 5):
- hold A (1 rows; stages 1): 30-3000: 20.
Kill-bonus schedules (kind 37; 1 variants; value after the colon: word 5):
- kill-bonus A (0 rows; stages 1): no rows.
Level-offset schedules (kind 72; 1 variants; value after the colon: word 5):
- level-offset A (0 rows; stages 1): no rows.
Gate schedules (kind 73; 1 variants; value after the colon: word 5):
- gate A (0 rows; stages 1): no rows.
)";

// The 13 records add up from several places: five unit rows, three own event rows (k31, k36, k30),
// then one row from hold A and two each from wave A and cool-time A. The fault table below edits
// this text by exact substring, so rewording a line here can break a fault entry.
constexpr const char* kStage = R"(Stage 1: 13 records, 5 unit rows then 8 event rows.
- Setting rows: k30 w2=540; k36 w5=29 w6=1
- Single event rows: k31 t9000 w1=665 w5=100
- Unit rows, in table order: kind 62: 116 x3 at 30; kind 51: 124 x6 at 600, 106 x5 at 1200-21000 (records 1 to 2), the same two rows again
- w12: 90 (124), 900 (others)
- w5/w16: 500/10004 (k62), 0/10003 (1-2), 0/10005 (3-4)
- Equal: r3-4 = r1-2 but w16
- Event schedules: wave A, base-HP A, alarm A, buff A, AI-mode A, cool-time A, hold A, kill-bonus A (none), level-offset A (none), gate A.
)";

// Uses EXPECT because gtest's ASSERT macros return without a value and so do not fit a function
// that returns a map. A failed read is reported, and the test carries on with whatever was read.
std::map<std::string, stagegen::CompactBlock> Variants() {
    std::map<std::string, stagegen::CompactBlock> v;
    std::string error;
    EXPECT_TRUE(stagegen::ReadSchedules(kSchedules, "blocks.txt", v, error)) << error;
    return v;
}

} // namespace

TEST(StageScheduled, AStageIsItsRowsThenItsVariantsAtTheirPlaces) {
    const auto variants = Variants();
    // Seven of the ten variants have no rows, yet they must still get a map entry, because a stage
    // names them too.
    ASSERT_EQ(variants.size(), 10u);
    // "with words 8, 11 = 7, 3000" belongs to the row at 18000: word 8 is vStep.x and word 11 is
    // vStepTick.x.
    EXPECT_EQ(variants.at("WaveA").rows.at(1).vStep.x, 7);
    EXPECT_EQ(variants.at("WaveA").rows.at(1).vStepTick.x, 3000);
    EXPECT_EQ(variants.at("CoolTimeA").rows.at(1).iKind, 9);
    std::vector<stagegen::CompactStage> stages;
    std::string error;
    ASSERT_TRUE(stagegen::ReadScheduledStages(kStage, "stages.txt", variants, stages, error)) << error;
    ASSERT_EQ(stages.size(), 1u);
    std::vector<XStageCreateInit> rows;
    std::vector<std::string> spans;
    for (const stagegen::CompactPart& p : stages[0].parts) {
        rows.insert(rows.end(), p.rows.begin(), p.rows.end());
        // A part made of the stage's own rows has an empty block name; a part taken from a variant
        // carries that variant's key.
        spans.push_back(p.block);
    }
    // Own rows in one run, then the groups in the layout's order (hold before wave, cool-time after).
    EXPECT_EQ(spans, (std::vector<std::string>{"", "HoldA", "WaveA", "CoolTimeA"}));
    ASSERT_EQ(rows.size(), 13u);
    struct Expect {
        int record, unit, kind;
        float w5, w12, w16;
    };
    // Record 1 traced: unit 124 takes w12 90 from "90 (124)" and w5/w16 0/10003 from the range
    // 1-2. Records 3 and 4 are the repeated rows, which differ in w16. Own event rows come out as
    // 31, 36, 30, not in the order the text names them. Record 8 is the hold row with its 20 in
    // word 5.
    const Expect kRows[] = {{0, 116, 62, 500, 900, 10004}, {1, 124, 51, 0, 90, 10003},  {2, 106, 51, 0, 900, 10003},
                            {3, 124, 51, 0, 90, 10005},    {4, 106, 51, 0, 900, 10005}, {5, 0, 31, 100, 0, 0},
                            {6, 0, 36, 29, 0, 0},          {7, 0, 30, 0, 0, 0},         {8, 0, 15, 20, 0, 0}};
    for (const Expect& e : kRows) {
        SCOPED_TRACE(e.record);
        const XStageCreateInit& r = rows[e.record];
        EXPECT_EQ(r.iUnitID, e.unit);
        EXPECT_EQ(r.iKind, e.kind);
        EXPECT_EQ(r.vParam.x, e.w5);
        EXPECT_EQ(r.vStepTick.y, e.w12);
        EXPECT_EQ(r.vBonus.z, e.w16);
    }
    // "1200-21000" gives the end tick, and "the same two rows again" must copy it to record 4.
    EXPECT_EQ(rows[2].iTickEnd, 21000);
    EXPECT_EQ(rows[4].iTickEnd, 21000);
    // w2=540 in the setting row is word 2, the start tick.
    EXPECT_EQ(rows[7].iTickStart, 540);
}

TEST(StageScheduled, FaultsAreRefusedWithTheirLine) {
    const auto variants = Variants();
    struct Fault {
        const char* from;
        const char* to;
        const char* message;
    };
    // Each entry spoils one place. Widening 1-2 to 1-3 overlaps 3-4, so record 3 gets word 5
    // twice; dropping "but w16" makes the equality claim false, as 10005 is not 10003.
    const Fault kFaults[] = {
        {"90 (124)", "90 (125)", "stages.txt:5: no unit row of id 125"},
        {"0/10003 (1-2)", "0/10003 (1-3)", "stages.txt:6: record 3 is given word 5 twice"},
        {"13 records", "14 records", "stages.txt:1: stage 1 has 13 records"},
        {"r3-4 = r1-2 but w16", "r3-4 = r1-2", "record 3 differs from record 1 in word 16"},
        {"hold A,", "hold B,", "stages.txt:8: no variant HoldB"},
        {"at 30; kind 51", "at 30 (records 0 to 1); kind 51", "stages.txt:4: the rows so far do not end at record 1"},
        {"wave A, ", "", "stages.txt:8: not one variant of each of the ten groups"},
        {"k31 t9000", "k32 t9000", "stages.txt:3: kind 32 is no setting or single row"},
        {"(records 1 to 2)", "(records 1 to 2) (record 2)", "stages.txt:4: bad note"},
    };
    for (const Fault& f : kFaults) {
        std::string text = kStage;
        const size_t at = text.find(f.from);
        // Without this stop, an entry that no longer matches the fixture would make replace()
        // throw instead of naming the text it looked for.
        ASSERT_NE(at, std::string::npos) << f.from;
        text.replace(at, std::string(f.from).size(), f.to);
        std::vector<stagegen::CompactStage> stages;
        std::string error;
        EXPECT_FALSE(stagegen::ReadScheduledStages(text, "stages.txt", variants, stages, error)) << f.to;
        // A substring match, so wording around the quoted part may change freely.
        EXPECT_NE(error.find(f.message), std::string::npos) << error;
    }
}
