// The lobby's menu-quest record ("xfileio_gamemenuquest"): one 24-byte slot per quest and per summary
// row, and the quest window's selected tab.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct XGameMenuQuestSlot {
    enum { ID_RUNNING = 0, ID_CLAIMABLE = 1, ID_CLAIMED = 2 };
    int32_t iState = 0;
    int32_t iCount = 0;
    int32_t iGold = 0; // copied from the catalogue when the quest becomes claimable
    int32_t iGems = 0;
    uint8_t XReserved16[8]{};
};
static_assert(sizeof(XGameMenuQuestSlot) == 24);

class CXFileIOGameMenuQuest {
public:
    static constexpr int c_iDailySlots = 32, c_iWeeklySlots = 64, c_iAchievementSlots = 1024;
    XGameMenuQuestSlot m_XDaily[c_iDailySlots];
    XGameMenuQuestSlot m_XWeekly[c_iWeeklySlots];
    XGameMenuQuestSlot m_XAchievement[c_iAchievementSlots];
    XGameMenuQuestSlot m_XSummary[3]; // daily, weekly, achievements
    int32_t iTab = 0;                 // the quest window's tab: 0 daily, 1 weekly, 2 achievements
    uint8_t XReserved26956[12]{};

    // The slots of kind 0..2 (null for another kind) and the summary slot of a kind.
    XGameMenuQuestSlot* Slots(int kind) {
        return kind == 0 ? m_XDaily : kind == 1 ? m_XWeekly : kind == 2 ? m_XAchievement : nullptr;
    }
    XGameMenuQuestSlot* Summary(int kind) { return kind >= 0 && kind < 3 ? &m_XSummary[kind] : nullptr; }
    const XGameMenuQuestSlot* Slots(int kind) const {
        return kind == 0 ? m_XDaily : kind == 1 ? m_XWeekly : kind == 2 ? m_XAchievement : nullptr;
    }
    const XGameMenuQuestSlot* Summary(int kind) const { return kind >= 0 && kind < 3 ? &m_XSummary[kind] : nullptr; }
};

static_assert(sizeof(CXFileIOGameMenuQuest) == 26968);
static_assert(offsetof(CXFileIOGameMenuQuest, m_XDaily) == 0);
static_assert(offsetof(CXFileIOGameMenuQuest, m_XWeekly) == 768);
static_assert(offsetof(CXFileIOGameMenuQuest, m_XAchievement) == 2304);
static_assert(offsetof(CXFileIOGameMenuQuest, m_XSummary) == 26880);
static_assert(offsetof(CXFileIOGameMenuQuest, m_XSummary) + sizeof(XGameMenuQuestSlot) == 26904);
static_assert(offsetof(CXFileIOGameMenuQuest, m_XSummary) + 2 * sizeof(XGameMenuQuestSlot) == 26928);
static_assert(offsetof(CXFileIOGameMenuQuest, iTab) == 26952);
static_assert(std::has_unique_object_representations_v<CXFileIOGameMenuQuest>);
