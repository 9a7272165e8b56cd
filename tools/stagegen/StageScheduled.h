// The scheduled stage notation of campaign stages 351 on: the shared event schedules as written (one
// variant a line, in the schedules' own notation), and per stage its count line, its setting and single
// event rows, its unit rows with their words by value, and the letters of its ten schedule variants.
#pragma once

#include "stagegen/StageCompact.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace stagegen {

// Reads the schedules file: "<Group> schedules (kind K; N variants; value after the colon: word W):"
// headings, then "- <group> <L> (<n> rows; stages ...): <rows>." lines. Every variant's row count and
// every heading's variant count is checked; false with "file:line: what". Empty variants are kept.
bool ReadSchedules(std::string_view text, const std::string& fileName, std::map<std::string, CompactBlock>& variants,
                   std::string& error);

// Reads one file of stages against the variants; each stage is checked against its count line, its
// words by value against its rows (every name known, no row given two values for one word).
bool ReadScheduledStages(std::string_view text, const std::string& fileName,
                         const std::map<std::string, CompactBlock>& variants, std::vector<CompactStage>& stages,
                         std::string& error, std::map<std::string, std::set<int>>* naming = nullptr);

// Converts scheduleDir (blocks.txt, the schedules, and stagesNNN-MMM.txt of ten stages) into outDir:
// StageBlocksScheduled.h/.cpp (the variants with rows, once) and StageDefsNNN.cpp; every variant's stage
// list is checked against the stages naming it, both ways, for the stage files present.
bool ConvertScheduled(const std::string& scheduleDir, const std::string& outDir, std::string& error);

} // namespace stagegen
