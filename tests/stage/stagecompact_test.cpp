// The compact stage notation: rows, tick lists, blocks, the layout in the lot's record order and the
// checks against each stage's member row.
#include "stagegen/StageCompact.h"
#include "support/StageTables.h"

#include <gtest/gtest.h>

namespace {

using stagegen::CompactBlock;
using stagegen::CompactStage;

// Rows are separated by semicolons and kinds by bars, and a tick list in braces stands for one row
// per tick. Block 9A thus has three rows: one of kind 11 and two of kind 9, at 4500 and 15000.
const char* const kBlocks =
    "- Block 5A (2 rows; stages 201): kind 5: t80-210 w1=7 w5=360; t40-210 w1=7 w5=360\n"
    "- Block 9A (3 rows; stages 201): kind 11: t30-1500 | kind 9: t{4500, 15000} w8=1\n";

// One stage in the notation; member row cells: records, blocks, own rows.
std::string Stage(const std::string& records, const std::string& blocks, const std::string& own,
                  const std::string& ownRows) {
    // The two unit rows are fixed, so a records cell has to read 2 + events, and the callers vary
    // only what concerns the event rows.
    return "| Stage | Member | Records (unit + event) | Battle area (kind 30) | Background (kinds 34, 76) | Stage "
           "quest (kind 36) | Enemy unit types | Producer rows by kind | Blocks used | Own event rows |\n"
           "|---|---|---|---|---|---|---|---|---|---|\n"
           "| 201 | m | " + records + " | 0 | - | - | - | - | " + blocks + " | " + own + " |\n\n"
           "Stage 201 (2 unit rows):\n- 124x5 t300 k51 w12=90 w16=10002\n- 106x3 t900-15000 k56 w5=-3000 w6=-2\n"
           "Own event rows of stage 201: " + ownRows + "\n";
}

// Blocks are read first because a stage's Blocks cell refers to them. The && stops at the first
// failure, so error keeps the message of the step that went wrong.
struct Read {
    std::map<std::string, CompactBlock> blocks;
    std::vector<CompactStage> stages;
    std::string error;
    bool ok = false;
    explicit Read(const std::string& stage) {
        ok = stagegen::ReadCompactBlocks(kBlocks, "blocks.txt", blocks, error) &&
             stagegen::ReadCompactStages(stage, "s.txt", blocks, stages, error);
    }
};

} // namespace

TEST(StageCompact, LaysOutUnitsOwnRowsAndBlocksInTheRecordOrder) {
    // an own row after a block of kinds 9-12 stands after the block, as the member row's note says
    Read r(Stage("12 (2 + 10)", "5A 9A (+1 row)", "5: 36, 30, 3x2, 12",
                 "k36 t0 w5=29 w6=1 w8=1000 | k30 w2=2700 | k3 t{30, 300} w1=3 | k12 t1500-4500."));
    // The 12 records are 2 units, 5 own rows (36, 30, two of kind 3 and 12) and the 5 rows of the
    // blocks, 2 from 5A and 3 from 9A.
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.stages.size(), 1u);
    std::vector<XStageCreateInit> rows;
    for (const stagegen::CompactPart& p : r.stages[0].parts) rows.insert(rows.end(), p.rows.begin(), p.rows.end());
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[1].iUnitID, 106);
    EXPECT_EQ(rows[1].iTickEnd, 15000);
    EXPECT_EQ(rows[1].vParam.x, -3000);
    EXPECT_EQ(rows[1].vParam.y, -2);
    EXPECT_EQ(rows[0].vBonus.z, 10002);
    // The own rows are split around the blocks: 36, 30 and both of kind 3 come before 5A, and kind
    // 12 follows 9A.
    const int kinds[] = {51, 56, 36, 30, 3, 3, 5, 5, 11, 9, 9, 12};
    for (size_t i = 0; i < 12 && i < rows.size(); ++i) EXPECT_EQ(rows[i].iKind, kinds[i]) << i;
    EXPECT_EQ(rows[3].iTickStart, 2700); // k30 w2
    EXPECT_EQ(rows[5].iTickStart, 300);  // the tick list in order
    EXPECT_EQ(rows[5].iCount, 3);
    // the block's parts are shared, the own runs between them are the stage's
    ASSERT_EQ(r.stages[0].parts.size(), 4u);
    EXPECT_EQ(r.stages[0].parts[1].block, "5A");
    EXPECT_EQ(r.stages[0].parts[2].block, "9A");
    EXPECT_EQ(r.stages[0].parts[3].block, "");
    EXPECT_EQ(r.stages[0].parts[3].rows[0].iKind, 12);
    // without the note the same rows are refused
    Read bare(Stage("12 (2 + 10)", "5A 9A", "5: 36, 30, 3x2, 12",
                    "k36 t0 w5=29 w6=1 w8=1000 | k30 w2=2700 | k3 t{30, 300} w1=3 | k12 t1500-4500."));
    EXPECT_FALSE(bare.ok);
    EXPECT_NE(bare.error.find("without the note"), std::string::npos) << bare.error;
}

TEST(StageCompact, RefusesWhatDoesNotAgreeWithItsMemberRow) {
    // Each row breaks one agreement and expects its own message. In the second, 2 units and 2 own
    // rows make 4 records where the cell claims 5; in the first, kind 5 comes both as an own row
    // and from block 5A.
    struct Case {
        std::string records, blocks, own, rows, error;
    };
    const Case kCases[] = {
        {"6 (2 + 4)", "5A", "2: 36, 5", "k36 t0 | k5 t80-210 w1=7", "own rows and block 5A"},
        {"5 (2 + 3)", "", "2: 36x2", "k36 t0; k36 t1", "4 records, its member row 5"},
        {"4 (2 + 2)", "", "2: 36, 30", "k36 t0; k36 t1", "own event rows"},
        {"4 (2 + 2)", "7Z", "2: 36x2", "k36 t0; k36 t1", "no block 7Z"},
        {"4 (2 + 2)", "", "2: 36x2", "k36 t0 w5=1 w5=2", "words out of order"},
        {"4 (2 + 2)", "", "2: 36x2", "k36 t0 q5", "unknown token"},
    };
    for (const Case& c : kCases) {
        Read r(Stage(c.records, c.blocks, c.own, c.rows));
        EXPECT_FALSE(r.ok) << c.rows;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // The message has to name the source text as well, since the reader is given that name
        // only for its errors.
        EXPECT_NE(r.error.find("s.txt:"), std::string::npos) << r.error;
    }
    std::map<std::string, CompactBlock> blocks;
    std::string error;
    // A block is checked against its own heading before any stage uses it: one row stands under a
    // heading that promises three.
    EXPECT_FALSE(stagegen::ReadCompactBlocks("- Block 5A (3 rows; stages 201): kind 5: t80-210 w1=7\n", "b.txt", blocks, error));
    EXPECT_NE(error.find("has 1 rows, its heading 3"), std::string::npos) << error;
}

TEST(Stages201To280, ColumnChecksCatchAWrongCell) {
    const char* const kWrong = R"(
| Stage | Member | Battle area (kind 30) | Background (kinds 34, 76) | Stage quest (kind 36) | Enemy unit types | Producer rows by kind |
|---|---|---|---|---|---|---|
| 201 | `CXGameUIStage::GetStageCreateInit202` | 2701 | 34: w5=2 w8=1 w9=1; 76: t5 w5=20 w6=4 | type 29, w6=1, w8=9001, w14=302, w15=5 | 14: 106-126 | 51x16 53x3 56x1 57x3 |
)";
    // Six columns stand beside Stage and each gives one fault. The Member cell is among them, as
    // it names 202 on the row of stage 201.
    EXPECT_EQ(stage_test::CheckMemberTable(kWrong).size(), 6u);
}
