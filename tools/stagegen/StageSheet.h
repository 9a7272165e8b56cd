// The stage sheets of campaign stages 101 on: a strict reader of their notation and the writer of the
// const-row source files the library compiles.
#pragma once

#include "stage/XStageCreateInit.h"

#include <string>
#include <string_view>
#include <vector>

namespace stagegen {

struct SheetStage {
    int iStage = 0;
    int iUnits = 0;  // from the count line
    int iEvents = 0; // from the count line
    std::vector<XStageCreateInit> records;
};

// Reads one sheet file's text. On the first line that is not in the notation, or a stage that does not
// match its count line, returns false with "file:line: what" in error.
bool ReadSheet(std::string_view text, const std::string& fileName, std::vector<SheetStage>& stages,
               std::string& error);

// The sheet file of a range of ten stages, e.g. "stages101-110.txt"; first stage or 0 when not one.
int SheetFirstStage(std::string_view fileName);

// The defs source of ten stages starting at first ("StageDefs101.cpp" holds g_XStageRows101).
std::string DefsFileName(int first);
std::string WriteDefsFile(int first, const std::vector<SheetStage>& stages);

// Converts every sheet of sheetDir into outDir; false with the error (file:line) on the first fault.
bool ConvertSheets(const std::string& sheetDir, const std::string& outDir, std::string& error);

} // namespace stagegen
