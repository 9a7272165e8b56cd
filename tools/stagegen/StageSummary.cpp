/*
 * Condenses a stage's rows into one comparable summary and prints that summary as a line of text.
 * SummarizeStage goes through the rows once, splits them into units and events by iUnitID, and
 * copies or tallies words according to the event kind. GetWord and SetWord give access to a record
 * by word number, using the same layout.
 */
#include "stagegen/StageSummary.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace stagegen {

namespace {

void Count(std::map<int, int>& counts, int kind) { ++counts[kind]; }

// The map iterates by rising key, so the list does not depend on row order and two summaries can
// be compared element by element.
std::vector<XStageKindCount> ToList(const std::map<int, int>& counts) {
    std::vector<XStageKindCount> out;
    for (const auto& [kind, n] : counts) out.push_back({kind, n});
    return out;
}

void Write(std::ostringstream& o, const std::vector<XStageKindCount>& list) {
    for (const XStageKindCount& k : list) o << ' ' << k.iKind << 'x' << k.iCount;
}

} // namespace

namespace {

// Words 5 to 16 only: 12 gives index 2 and component 1, so vStepTick.y.
float* FloatWord(XStageCreateInit& r, int n) {
    PVRTVec3* v[] = {&r.vParam, &r.vStep, &r.vStepTick, &r.vBonus};
    PVRTVec3& t = *v[(n - 5) / 3];
    const int c = (n - 5) % 3;
    return c == 0 ? &t.x : c == 1 ? &t.y : &t.z;
}

} // namespace

float GetWord(const XStageCreateInit& r, int n) {
    const int32_t ints[] = {r.iUnitID, r.iCount, r.iTickStart, r.iTickEnd, r.iKind};
    if (n < 5) return static_cast<float>(ints[n]);
    // The cast only lets the read share FloatWord; nothing is written through it.
    return *FloatWord(const_cast<XStageCreateInit&>(r), n);
}

// For words 0 to 4 the fraction is dropped toward zero, so 2.9 stores 2.
void SetWord(XStageCreateInit& r, int n, float v) {
    int32_t* ints[] = {&r.iUnitID, &r.iCount, &r.iTickStart, &r.iTickEnd, &r.iKind};
    if (n < 5)
        *ints[n] = static_cast<int32_t>(v);
    else
        *FloatWord(r, n) = v;
}

XStageSummary SummarizeStage(int iStage, std::span<const XStageCreateInit> rows) {
    // The braces zero all fields; the counters below and the kinds that may be absent rely on it.
    XStageSummary s{};
    s.iStage = iStage;
    s.iRecords = static_cast<int>(rows.size());
    std::map<int, int> unitKinds, otherKinds;
    for (const XStageCreateInit& r : rows) {
        if (r.iUnitID != 0) {
            ++s.iUnits;
            Count(unitKinds, r.iKind);
            // A linear search instead of a set keeps the ids in order of first appearance.
            if (std::find(s.vUnitIDs.begin(), s.vUnitIDs.end(), r.iUnitID) == s.vUnitIDs.end())
                s.vUnitIDs.push_back(r.iUnitID);
            continue;
        }
        ++s.iEvents;
        switch (r.iKind) {
        case 3:
            ++s.iWaveRows;
            s.iWaveLevels += r.iCount;
            // Takes the tick of the last such row in table order, not the highest tick. Counts add
            // up: rows with 3 and 5 give iWaveLevels 8.
            s.iWaveLastTick = r.iTickStart;
            break;
        // If kind 30, 34 or 36 occurs more than once, the last row's values win.
        case 30:
            s.bArea = 1;
            s.iArea = r.iTickStart;
            s.iFrontLine = static_cast<int>(r.vParam.x);
            break;
        case 34:
            s.bBackGnd = 1;
            s.iBackSet = static_cast<int>(r.vParam.x);
            s.iBackW6 = static_cast<int>(r.vParam.y);
            s.iBackW8 = static_cast<int>(r.vStep.x);
            s.iBackW9 = static_cast<int>(r.vStep.y);
            s.iBackW10 = static_cast<int>(r.vStep.z);
            s.iBackW11 = static_cast<int>(r.vStepTick.x);
            break;
        // Sets no flag, so a stage without this kind simply shows zeros.
        case 36:
            s.iQuestType = static_cast<int>(r.vParam.x);
            s.iQuestW6 = static_cast<int>(r.vParam.y);
            s.iGold = static_cast<int>(r.vStep.x);
            s.iGems = static_cast<int>(r.vStep.y);
            s.iQuestW11 = static_cast<int>(r.vStepTick.x);
            s.iItem = static_cast<int>(r.vBonus.x);
            s.iItemCount = static_cast<int>(r.vBonus.y);
            break;
        default:
            Count(otherKinds, r.iKind);
        }
    }
    s.vUnitKinds = ToList(unitKinds);
    s.vOtherKinds = ToList(otherKinds);
    return s;
}

// The area and back parts appear only if their rows exist; the rest is always printed. Kind lists
// read as kind, "x", number of rows: "4x7" is seven rows of kind 4.
std::string DescribeSummary(const XStageSummary& s) {
    std::ostringstream o;
    o << "stage " << s.iStage << ": " << s.iRecords << " (" << s.iUnits << " + " << s.iEvents << ")";
    if (s.bArea) o << " area " << s.iArea << '/' << s.iFrontLine;
    if (s.bBackGnd)
        o << " back " << s.iBackSet << ';' << s.iBackW6 << '/' << s.iBackW8 << '/' << s.iBackW9 << '/' << s.iBackW10
          << '/' << s.iBackW11;
    o << " quest " << s.iQuestType << ';' << s.iQuestW6 << " gold " << s.iGold << " gems " << s.iGems << " item "
      << s.iItem << 'x' << s.iItemCount << " w11 " << s.iQuestW11 << " ids";
    for (int id : s.vUnitIDs) o << ' ' << id;
    o << " units";
    Write(o, s.vUnitKinds);
    o << " waves " << s.iWaveRows << '/' << s.iWaveLevels << '/' << s.iWaveLastTick << " other";
    Write(o, s.vOtherKinds);
    return o.str();
}

} // namespace stagegen
