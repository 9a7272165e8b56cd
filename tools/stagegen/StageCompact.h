// The compact stage notation of campaign stages 201 on: shared event blocks, and per stage its member
// row, its unit roster and its own event rows. The converter lays each table out in the lot's record
// order and writes the blocks once, a stage being the list of its own runs and the blocks it names.
#pragma once

#include "stage/XStageCreateInit.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace stagegen {

struct CompactBlock {
    std::string name; // "3A"
    int iKind = 0;    // the kind group the block stands for (9 for kinds 9-12)
    int iRows = 0;    // as its heading says
    std::vector<int> stages;
    std::vector<XStageCreateInit> rows;
};

// One part of a stage's table: its own rows, or a named block.
struct CompactPart {
    std::string block; // empty for own rows
    std::vector<XStageCreateInit> rows;
    bool extended = false; // own rows follow the block (its member row notes it)
};

struct CompactStage {
    int iStage = 0;
    std::vector<CompactPart> parts;
    int Count() const;
};

// Reads blocks.txt's text into blocks (by name); false with "file:line: what".
bool ReadCompactBlocks(std::string_view text, const std::string& fileName, std::map<std::string, CompactBlock>& blocks,
                       std::string& error);

// Reads one file of ten stages and lays its tables out; every stage is checked against its member row.
bool ReadCompactStages(std::string_view text, const std::string& fileName,
                       const std::map<std::string, CompactBlock>& blocks, std::vector<CompactStage>& stages,
                       std::string& error);

// Converts compactDir (blocks.txt and stagesNNN-MMM.txt) into outDir: StageBlocks.h/.cpp and one
// StageDefsNNN.cpp per ten stages; every block's stage list is checked against the stages naming it.
bool ConvertCompact(const std::string& compactDir, const std::string& outDir, std::string& error);

} // namespace stagegen
