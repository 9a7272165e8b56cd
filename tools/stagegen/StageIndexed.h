// The indexed stage notation of campaign stages 281 on: per stage its count line, its unit table (rec,
// w0 id, w4 kind, then the words that are not 0 in some row, the caption naming the others) and its
// event lines, each with the index range of its records and one tuple per record, or a named block.
#pragma once

#include "stagegen/StageCompact.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace stagegen {

// Reads the blocks file ("Kind K (...; columns wA, wB):" headings, then "- NAME, N records, stages ...:
// (tuple) ..." lines); false with "file:line: what".
bool ReadIndexedBlocks(std::string_view text, const std::string& fileName, std::map<std::string, CompactBlock>& blocks,
                       std::string& error);

// Reads one file of stages; every index range, rec cell and count line is checked.
bool ReadIndexedStages(std::string_view text, const std::string& fileName,
                       const std::map<std::string, CompactBlock>& blocks, std::vector<CompactStage>& stages,
                       std::string& error);

// Converts indexedDir (blocks.txt and stagesNNN-MMM.txt of ten stages) into outDir: StageBlocksIndexed.h/.cpp
// and StageDefsNNN.cpp; every block's stage list is checked against the stages naming it, both ways.
bool ConvertIndexed(const std::string& indexedDir, const std::string& outDir, std::string& error);

} // namespace stagegen
