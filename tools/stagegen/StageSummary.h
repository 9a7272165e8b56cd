// The summary rows of campaign stages 1-100 and the rule that rebuilds a row from a stage table.
#pragma once

#include "stage/XStageCreateInit.h"

#include <span>
#include <string>
#include <vector>

namespace stagegen {

struct XStageKindCount {
    int iKind;
    int iCount;
    bool operator==(const XStageKindCount&) const = default;
};

struct XStageSummary {
    int iStage;
    int iRecords, iUnits, iEvents;
    int bArea, iArea, iFrontLine;                                  // kind 30: word 2, word 5
    int bBackGnd, iBackSet, iBackW6, iBackW8, iBackW9, iBackW10, iBackW11; // kind 34
    int iQuestType, iQuestW6, iGold, iGems, iItem, iItemCount, iQuestW11; // kind 36
    std::vector<int> vUnitIDs;                   // in the order of their first record
    std::vector<XStageKindCount> vUnitKinds;     // rising kind
    int iWaveRows, iWaveLevels, iWaveLastTick;   // kind 3
    std::vector<XStageKindCount> vOtherKinds;    // every other event kind but 3, 30, 34, 36; rising
    bool operator==(const XStageSummary&) const = default;
};

// Stages 1-100, in order.
const std::vector<XStageSummary>& GetStageSummaries();
// The summary row of a built table (iStage is copied from the argument).
XStageSummary SummarizeStage(int iStage, std::span<const XStageCreateInit> rows);
// One line of the row for messages.
std::string DescribeSummary(const XStageSummary& s);

// Word n (0-16) of a record; the integer words 0-4 as floats.
float GetWord(const XStageCreateInit& r, int n);
void SetWord(XStageCreateInit& r, int n, float v);

// The tables given word for word: stages 1, 10 and 100 (empty span for any other) and the Zoruzirazov table.
std::span<const XStageCreateInit> GetTranscribedStage(int iStage);
std::span<const XStageCreateInit> GetTranscribedZoruzirazov();

} // namespace stagegen
