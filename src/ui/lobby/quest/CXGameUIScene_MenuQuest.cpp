// Menu quests: progress from events across the game, the daily and weekly resets that turn unclaimed
// rewards into gifts, and the PVP season reset.
#include "ui/battle/CXGameUIScene.h"

#include "constants/GameDataTables.h"
#include "platform/Log.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "state/SaturatingAdd.h"
#include "state/XGameUIGift.h"
#include "ui/battle/SceneRecords.h"

#include <algorithm>
#include <array>
#include <limits>

namespace menu_quest {
namespace {

XGameMenuQuest Row(const XGameMenuQuestDefault& d) {
    XGameMenuQuest q;
    q.vPos = d.vPos;
    q.iGold = d.iReward;
    q.iGems = d.iReward02;
    q.iTarget = d.iGoal;
    q.iKind = d.iSet;
    q.bSummary = d.iComplete;
    q.iIcon = d.iKind;
    q.iBonus = static_cast<int32_t>(d.iBonus);
    return q;
}

struct XCatalogue {
    std::array<XGameMenuQuest, kMenuQuestDailyCount> daily;
    std::array<XGameMenuQuest, kMenuQuestWeeklyCount> weekly;
    std::array<XGameMenuQuest, kMenuQuest4WeeklyCount> achievements;
    XGameMenuQuest summary[3];
};

const XCatalogue& Table() {
    static const XCatalogue c = [] {
        XCatalogue t;
        for (int i = 0; i < kMenuQuestDailyCount; ++i) t.daily[i] = Row(c_XGameMenuQuestDaily[i]);
        for (int i = 0; i < kMenuQuestWeeklyCount; ++i) t.weekly[i] = Row(c_XGameMenuQuestWeekly[i]);
        for (int i = 0; i < kMenuQuest4WeeklyCount; ++i) t.achievements[i] = Row(c_XGameMenuQuest4Weekly[i]);
        t.summary[0] = Row(c_XGameMenuQuestDailyAll);
        t.summary[1] = Row(c_XGameMenuQuestWeeklyAll);
        t.summary[2] = Row(c_XGameMenuQuest4WeeklyAll);
        return t;
    }();
    return c;
}

} // namespace

int QuestCount(int kind) {
    return kind == 0 ? kMenuQuestDailyCount : kind == 1 ? kMenuQuestWeeklyCount : kind == 2 ? kMenuQuest4WeeklyCount : 0;
}

const XGameMenuQuest* Catalogue(int kind, int index) {
    const XCatalogue& t = Table();
    if (kind < 0 || kind > 2) return nullptr;
    if (index == -1) return &t.summary[kind];
    if (index < 0 || index >= QuestCount(kind)) return nullptr;
    return kind == 0 ? &t.daily[index] : kind == 1 ? &t.weekly[index] : &t.achievements[index];
}

int64_t SeasonRating(int64_t r) {
    static constexpr int64_t kSteps[][2] = {{3200, 1800}, {2600, 1700}, {2000, 1500}, {1500, 1200}, {1000, 800}, {500, 400}};
    for (const auto& s : kSteps)
        if (r >= s[0]) return s[1];
    return r;
}

int64_t TierFloor(int tier) {
    static constexpr int64_t kFloors[7] = {0, 500, 1000, 1500, 2000, 2600, 3200};
    return kFloors[std::clamp(tier, 0, 6)];
}

} // namespace menu_quest

namespace {

// Options-extension words of the season reset: entry 43 iSaved, entry 51 iCount, entry 46 iCount.
constexpr int c_iTierSaved = 688, c_iTierFloor = CXFileIOOptionsExt::OFS_PVPTIER, c_iSeasonCleared = 744;

using menu_quest::Catalogue;
using menu_quest::QuestCount;

CXFileIOGameMenuQuest* QuestRecord(CXFileIO* io) {
    return io && io->m_pXFileIOGameMenuQuest ? io->m_pXFileIOGameMenuQuest->m_pClass : nullptr;
}

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A slot at or past its target holds the target; a running one turns claimable with the row's reward.
bool Complete(XGameMenuQuestSlot& slot, const XGameMenuQuest& row) {
    if (slot.iCount < row.iTarget) return false;
    slot.iCount = row.iTarget;
    if (slot.iState == XGameMenuQuestSlot::ID_RUNNING) {
        slot.iState = XGameMenuQuestSlot::ID_CLAIMABLE;
        slot.iGold = row.iGold;
        slot.iGems = row.iGems;
    }
    return true;
}

// A finished, unclaimed slot becomes one gift (gems when it has gems, else gold); every slot is cleared.
void ResetSlot(XGameMenuQuestSlot& slot, int source, std::vector<XGameUIGift*>& gifts) {
    if (slot.iState == XGameMenuQuestSlot::ID_CLAIMABLE) {
        const bool gems = slot.iGems != 0;
        gifts.push_back(new XGameUIGift(gems ? XGameUIGift::ID_GEMS : XGameUIGift::ID_GOLD, gems ? slot.iGems : slot.iGold,
                                        source));
    }
    slot.iState = slot.iCount = slot.iGold = slot.iGems = 0;
}

// Clears a kind's slots and its summary slot, storing their gifts and the quest record in one commit.
void ResetKind(CXGameUIScene& scene, int kind, int source) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    CXFileIOGameMenuQuest* record = QuestRecord(io);
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (!record || !data) return;
    for (int i = 0; i < QuestCount(kind); ++i) ResetSlot(record->Slots(kind)[i], source, data->m_vGameUIGift);
    ResetSlot(*record->Summary(kind), source, data->m_vGameUIGift);
    CXGameUIScene::SaveGameGift(*io, &scene, {CXFileIO::SLOT_GAMEMENUQUEST});
}

} // namespace

void CXGameUIScene::SetGameMenuQuestLv(int kind, int index, int amount, int save) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    CXFileIOGameMenuQuest* record = QuestRecord(io);
    if (!record || kind < 0 || kind > 2) return;
    const int count = QuestCount(kind);
    index = std::min(index, count - 1);
    if (index < 0) {
        plat::Log("SetGameMenuQuestLv, %d, %d: no such quest", kind, index);
        return;
    }
    XGameMenuQuestSlot* slots = record->Slots(kind);
    XGameMenuQuestSlot& slot = slots[index];
    // In 64 bits, held at the int32 limits: a damaged count or a huge kill total never wraps.
    if (kind == 2 && amount < 1)
        slot.iCount = Clamp32(-static_cast<int64_t>(amount));
    else
        slot.iCount = Clamp32(static_cast<int64_t>(slot.iCount) + amount);
    Complete(slot, *Catalogue(kind, index));

    int done = 0;
    for (int i = 0; i < count; ++i) done += Complete(slots[i], *Catalogue(kind, i)) ? 1 : 0;
    XGameMenuQuestSlot& summary = *record->Summary(kind);
    summary.iCount = done;
    Complete(summary, *Catalogue(kind, -1));

    // The open window's rows follow the counts; their states change as the window draws them.
    int row = 0;
    for (const auto& q : m_vGameMenuQuest[kind]) {
        if (q->bSummary)
            q->iCount = std::min(summary.iCount, q->iTarget);
        else if (row < count)
            q->iCount = std::min(slots[row++].iCount, q->iTarget);
    }
    if (save != 0) io->m_pXFileIOGameMenuQuest->OnSave();
}

void CXGameUIScene::SetGameMenuQuestAchievements() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io || !io->m_pXFileIOGame || !io->m_pXFileIOOptionsExt) return;
    const XGameIO& game = io->m_pXFileIOGame->m_pClass->m_XGameIO;
    const CXFileIOOptionsExt& ext = *io->m_pXFileIOOptionsExt->m_pClass;
    // A total at or past the target completes it; below, the count is set to the total.
    const auto set = [this](int index, int64_t total) {
        const int32_t target = Catalogue(2, index)->iTarget;
        SetGameMenuQuestLv(2, index, total >= target ? target : -Clamp32(std::max<int64_t>(total, 0)), 0);
    };
    const int64_t progress = SaturatingAdd(scene_records::GetCampaignProgress(), 1);
    for (int i : {0, 1, 2}) set(i, progress);
    for (int i : {3, 4, 5}) set(i, game.iValue32[1]); // enemy units defeated in total
    for (int i : {8, 9}) set(i, ext.Word(CXFileIOOptionsExt::OFS_PVPWIN));
    static constexpr int64_t kRatings[4] = {1000, 1500, 2000, 2600};
    const int64_t rating = ext.Word(CXFileIOOptionsExt::OFS_PVPRATING);
    for (int i = 0; i < 4; ++i)
        if (rating >= kRatings[i]) SetGameMenuQuestLv(2, 10 + i, Catalogue(2, 10 + i)->iTarget, 0);
}

void CXGameUIScene::ResetGameMenuQuestDailyIO() {
    ++m_iMenuQuestResets[0];
    ResetKind(*this, 0, 2);
}

void CXGameUIScene::ResetGameMenuQuestWeeklyIO() {
    ++m_iMenuQuestResets[1];
    ResetKind(*this, 1, 3);
}

void CXGameUIScene::ResetGameMenuQuest4WeeklyIO() {
    ++m_iMenuQuestResets[2];
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io || !io->m_pXFileIOOptionsExt || !io->m_pXFileIOGameGift) return;
    CXFileIOOptionsExt& ext = *io->m_pXFileIOOptionsExt->m_pClass;
    XGameGiftBook& book = io->m_pXFileIOGameGift->m_pClass->m_XBook;
    int64_t& rating = ext.Word(CXFileIOOptionsExt::OFS_PVPRATING);
    const int oldTier = CXGameUIStage::GetCurrentTierLv(Clamp32(rating));
    rating = menu_quest::SeasonRating(rating);
    const int tier = CXGameUIStage::GetCurrentTierLv(Clamp32(rating));
    ext.Word(c_iTierSaved) = tier;
    ext.Word(c_iTierFloor) = menu_quest::TierFloor(tier);
    ext.Word(c_iSeasonCleared) = 0;
    // The reward screen may come in a later run: the flag and the old tier are kept with the rating.
    book.bValid = 1;
    book.bSeasonReward = 1;
    book.iSeasonOldTier = oldTier;
    io->OnSaveGroup({CXFileIO::SLOT_OPTIONSEXT, CXFileIO::SLOT_GAMEGIFT});
    plat::Log("ResetGameMenuQuest4WeeklyIO, %d, %lld, %d", oldTier, static_cast<long long>(rating), tier);
    m_tXGamePvPSeasonInfo.m_iPVPSeasonTier = oldTier;
    m_iOpenBattlePvPSeasonReward = 1;
    if (CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton) {
        play->m_iGamePvPWinCount = play->m_iGamePvPLoseCount = 0;
        play->m_iGamePvPSupply = play->m_iGamePvPSupplyEx = play->m_iGamePvPPointsAdjust = 0;
    }
}

void CXGameUIScene::ReleaseGameMenuQuest() {
    m_pGameMenuQuestReward = nullptr;
    for (auto& list : m_vGameMenuQuest) list.clear();
}

void CXGameUIScene::ResetSelectRectQuest() {
    for (XListScroll& s : m_XGameMenuQuestScroll) s = XListScroll{};
}
