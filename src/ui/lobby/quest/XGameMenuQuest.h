// One menu-quest row: a catalogue entry, or a row of the quest window's lists.
#pragma once

#include "render/PVRTVec.h"

#include <cstdint>
#include <string>

class CXFileIOGameMenuQuest;
struct XGameMenuQuestSlot;

struct XGameMenuQuest {
    enum { ID_DAILY = 0, ID_WEEKLY = 1, ID_ACHIEVEMENT = 2, ID_KINDS = 3 };
    PVRTVec3 vPos;
    int32_t iGold = 0;
    int32_t iGems = 0; // a row never has both
    int32_t iCount = 0;
    int32_t iTarget = 0;
    int32_t iKind = 0;
    int32_t bSummary = 0;
    int32_t iIcon = 0;
    int32_t iState = 0; // 0 running, 1 claimable, 2 claimed
    std::string strText;
    int32_t iBonus = 0; // gold a rewarded video adds after the summary row was claimed
};

namespace menu_quest {

// Quests of a kind (5, 6, 14; 0 for another kind).
int QuestCount(int kind);
// Catalogue row `index` of a kind, or its summary row for index -1; null outside the catalogue.
const XGameMenuQuest* Catalogue(int kind, int index);
// The text table of a kind's quest texts (41, 42, 43) and the summary line of table 40 (13, 14, 15).
inline int TextTable(int kind) { return 41 + kind; }
inline int SummaryLine(int kind) { return 13 + kind; }

// The season reset's new rating for rating r (unchanged below 500).
int64_t SeasonRating(int64_t r);
// The lowest rating of PVP tier 0..6.
int64_t TierFloor(int tier);

} // namespace menu_quest
