// The daily login reward: the 21-day calendar and the claim window over it.
#include "ui/battle/CXGameUIScene.h"

#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFilesText.h"
#include "render/VXSPRITE.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/SaturatingAdd.h"
#include "ui/lobby/windows/DailyRewardTable.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>

using namespace lobby_window;
using namespace daily_reward;

namespace {

// Shows a 21-cell calendar, opens a claim window over it when a day is still unclaimed, and grants
// and saves the reward. The first move step compares the day counter with the claimed counter in
// the gift book and, if a claim is due, starts the calendar and a delay together. When the delay
// ends the claim window opens; collecting pays out, stores the counter and starts the calendar's
// own closing timer. The m_iGame... fields are step counters as well as states, with 0 meaning
// inactive, so their thresholds also time the drawing.
constexpr int c_iSheet = 22, c_iFactorySheet = 27, c_iDefenseSheet = 28, c_iIconSheet = 68;
constexpr int c_iCollectButton = 33, c_iCalendarButton = 34; // the windows' own button records
const PVRTVec3 c_vCollectPos(568, 480, 0), c_vCollectScale(0.68f, 0.8f, 0.8f);
const PVRTVec3 c_vCentre(568, 320, 0), c_vOne(1, 1, 1);
constexpr int c_iClaimDelay = 65, c_iAutoCollect = 901, c_iCalendarClose = 900;

CXFileIO* IO() {
    return CXSystemBasic::GetFileIO();
}

// A missing store reads as 0, which the due check treats as nothing to claim.
int64_t DayCounter() {
    CXFileIO* io = IO();
    return io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass->Word(CXFileIOOptionsExt::OFS_DAILY_COUNT)
                                          : 0;
}

XGameGiftBook* Book() {
    CXFileIO* io = IO();
    return io && io->m_pXFileIOGameGift ? &io->m_pXFileIOGameGift->m_pClass->m_XBook : nullptr;
}

const XKind* Kind(int kind) {
    return kind >= 0 && kind < c_iKinds ? &c_XKinds[kind] : nullptr;
}

std::string AmountText(int kind, int64_t amount) {
    // The currencies, kinds 0 to 2, read as "x1,000"; the table items from kind 3 on read as
    // "+1,000".
    return std::string(kind >= 3 ? "+" : "x") + CXSystemFilesText::GetComma(amount);
}

PVRTVec3 CellPos(int k) {
    // Seven cells to a row, the last pushed 20 further right because it is wider. Cell 9 is row 1,
    // column 2, at (435, 360); cell 6 is at (975, 230).
    const int r = k / 7, c = k % 7;
    return PVRTVec3(175.0f + 130.0f * c + (c == 6 ? 20.0f : 0.0f), 230.0f + 130.0f * r, 0);
}

bool BigCell(int k) {
    return k % 7 == 6;
}

void DrawCellIcon(CXGameUIScene& s, int k, PVRTVec3 at) {
    const XKind* kind = Kind(c_XEntries[k].iKind);
    if (!kind) return;
    // A kind with its own cell scale is drawn alone; the others get a backing from the factory
    // sheet, at the same scale as the icon.
    if (kind->fCell > 0) {
        DrawFrame(s.m_pXSpriteUI[kind->iSheet], kind->iMotion, kind->iFrame, at, PVRTVec3(kind->fCell, kind->fCell, 1));
        return;
    }
    const int c = k % 7;
    const float scale = c == 0 || c == 6 ? 0.45f : 0.4f;
    DrawFrame(s.m_pXSpriteUI[c_iFactorySheet], 15, 0, at, PVRTVec3(scale, scale, 1));
    DrawFrame(s.m_pXSpriteUI[kind->iSheet], kind->iMotion, kind->iFrame, at, PVRTVec3(scale, scale, 1));
}

// The stamp's scale by its counter.
float StampScale(int n) {
    // The stamp shrinks from 4.0 at 0 to 1.0 at 20, swells to 1.14 at 23, drops to 0.86 at 24 and
    // settles at 1.0 from 26 on.
    if (n <= 20) return 4.0f - 0.15f * static_cast<float>(n);
    if (n <= 23) return 1.0f + 0.07f * static_cast<float>(n - 21);
    if (n <= 26) return 1.0f + 0.07f * static_cast<float>(n - 26);
    return 1.0f;
}

} // namespace

void daily_reward::Claim(CXFileIO& store, int64_t day, int64_t amount, int64_t claimed) {
    CXFileIO* io = &store;
    // Both records must exist before anything changes; otherwise a reward could be paid without
    // its claim being recorded.
    if (!io->m_pXFileIOGame || !io->m_pXFileIOGameGift) return;
    XGameIO& game = io->m_pXFileIOGame->m_pClass->m_XGameIO;
    // The double remainder keeps the index in 0 to 20 for a negative day too: -1 gives (-1 + 21) %
    // 21 = 20.
    const int kind = c_XEntries[(day % c_iDays + c_iDays) % c_iDays].iKind;
    const XKind* k = Kind(kind);
    int64_t* value = nullptr;
    int32_t* owned = nullptr;
    if (kind == 0) value = &game.fGold;
    if (kind == 1) value = &game.fGems;
    if (kind == 2) value = &game.fStone;
    if (k && k->iTable != ID_TABLE_NONE) {
        // An item reward raises the entry's value and also marks the entry as owned, so it works
        // for an item the player did not have yet.
        XGameTableEntry& item = k->iTable == ID_TABLE_FACTORY ? game.XTableA[k->iItem] : game.XTableB[k->iItem];
        value = &item.fValue;
        owned = &item.iKey;
    }
    XGameGiftBook& book = io->m_pXFileIOGameGift->m_pClass->m_XBook;
    // The sum stops at the type's limit instead of wrapping round.
    if (value) *value = SaturatingAdd(*value, amount);
    if (owned) *owned = 1;
    // A negative counter grants the reward and leaves the claim record as it is.
    if (claimed >= 0) {
        book.bValid = 1;
        book.fDailyClaimed = claimed;
    }
    // The reward and the claimed counter land together, so a claim is never granted twice or lost.
    io->OnSaveGroup({CXFileIO::SLOT_GAME, CXFileIO::SLOT_GAMEEXT, CXFileIO::SLOT_GAMEEQUIP, CXFileIO::SLOT_GAMEGIFT});
    plat::Log("SetGameVideoDaily, %lld, %d, %lld", static_cast<long long>(day), kind, static_cast<long long>(amount));
}

void CXGameUIScene::SetGameVideoDaily(int64_t day, int64_t amount, int64_t claimed) {
    if (CXFileIO* io = IO()) Claim(*io, day, amount, claimed);
}

void CXGameUIScene::CheckGameEventDaily() {
    XGameGiftBook* book = Book();
    const int64_t n = DayCounter();
    if (!book) return;
    if (book->bValid != 1) {
        // A record from before the counter: today counts as claimed (a new game starts at 0).
        book->bValid = 1;
        book->fDailyClaimed = n;
        if (CXFileIO* io = IO()) io->OnSaveGroup({CXFileIO::SLOT_GAMEGIFT});
        return;
    }
    // A claim is due only if the day counter is ahead of the claimed one, for example 5 against 4.
    // The last three tests keep a running calendar or claim from being started again.
    if (n <= 0 || book->fDailyClaimed >= n || m_iGameEventDaily || m_iGameVideoDailyWait || m_iGameVideoDaily) return;
    plat::Log("CheckGameEventDaily: the claim of day %lld is still due", static_cast<long long>(n));
    m_iGameEventDaily = m_iGameVideoDailyWait = 1;
}

void CXGameUIScene::OnMoveGameVideoDaily() {
    if (IsNextView()) return;
    // The check runs once, on the first step that is not held back by a view change.
    if (!m_bGameEventDailyChecked) {
        m_bGameEventDailyChecked = 1;
        CheckGameEventDaily();
    }
    // The delay starts at 1 and is compared before it is raised, so the claim window opens on the
    // 65th step.
    if (m_iGameVideoDailyWait != 0 && m_iGameVideoDailyWait++ >= c_iClaimDelay) {
        m_iGameVideoDaily = 1;
        m_iGameVideoDailyWait = 0;
        LoadSpriteGameBattle(c_iSheet);
        CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
        if (CXGameUIStage* stage = host ? host->GetStage() : nullptr) stage->ResetVisibleAdFullReward();
    }
    if (m_iGameVideoDaily == 0) return;
    ++m_iGameVideoDaily;
    // The raw counter n is what gets stored as claimed, while d, the day derived from it, selects
    // the reward and the amount.
    const int64_t n = DayCounter();
    const int64_t d = Today(n);
    const int64_t amount = CXRenderBattleUI::GetGameGoldEventDaily(d);
    const bool click =
        Button(m_XWindowButton[c_iCollectButton], m_pXSpriteUI[c_iSheet], 19, 1, c_vCollectScale, c_vCollectPos);
    // Without a click the reward is collected by itself once the counter reaches 901, but only
    // while m_bRewardedAdUse is 0.
    if (!click && (m_iGameVideoDaily < c_iAutoCollect || CXGameInBilling::m_bRewardedAdUse != 0)) return;
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
    SetGameVideoDaily(d, amount, n);
    // Starts the calendar's closing timer. Until a reward has been collected it stays 0 and the
    // calendar closes on input alone.
    m_iGameEventDailyClose = 1;
    m_iGameVideoDaily = m_iGameVideoDailyWait = 0;
    // Drops the current touches, so the tap that collected does not also act on the calendar
    // beneath.
    ReleaseTouches();
}

void CXGameUIScene::OnMoveGameEventDaily() {
    if (IsNextView() || m_iGameEventDaily == 0) return;
    const auto close = [this] {
        m_iGameEventDaily = m_iGameEventDailyClose = m_iGameEventDailyStamp = 0;
        FreeSheets(*this, {c_iFactorySheet, c_iDefenseSheet, c_iSheet});
    };
    // This step does nothing but advance, which gives the draw step a chance to show "Loading"
    // before the sheets are loaded in the next one.
    if (m_iGameEventDaily == 1) {
        m_iGameEventDaily = 2;
        return;
    }
    if (m_iGameEventDaily == 2) {
        for (int sheet : {c_iFactorySheet, c_iDefenseSheet, c_iSheet, c_iIconSheet})
            LoadSpriteGameBattle(sheet);
    } else if (m_iGameEventDailyClose != 0 && m_iGameEventDailyClose++ >= c_iCalendarClose) {
        close();
        return;
    }
    // The stamp's counter starts only after the calendar's has reached 30, the point from which
    // the stamp is drawn.
    if (m_iGameEventDaily++ >= 30) ++m_iGameEventDailyStamp;
    // No closing input is taken during the delay, so the calendar cannot be dismissed before the
    // claim window appears.
    if (m_iGameVideoDailyWait != 0) return;
    const bool click =
        Button(m_XWindowButton[c_iCalendarButton], m_pXSpriteUI[c_iSheet], 1, 0, c_vOne, c_vCentre) || BackKey();
    if (!click) return;
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
    close();
}

void CXGameUIScene::OnDrawGameVideoDaily() {
    if (m_iGameVideoDaily == 0) return;
    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    const CXButton& collect = m_XWindowButton[c_iCollectButton];
    const int64_t d = Today(DayCounter());
    const int kind = c_XEntries[d % c_iDays].iKind;
    Dim(0.75f);
    DrawFrame(sheet, 14, 0, c_vCentre, c_vOne);
    DrawFrame(sheet, 19, 1, c_vCollectPos, collect.m_iPressed ? PVRTVec3(0.748f, 0.88f, 1) : c_vCollectScale);
    DrawText(-1000, Text(1, 17), PVRTVec2(568, 480), PressedSize(collect, 50, 55));
    if (const XKind* k = Kind(kind))
        DrawFrame(m_pXSpriteUI[k->iSheet], k->iMotion, k->iFrame, PVRTVec3(568, 325, 0), PVRTVec3(k->fScale, k->fScale, 1));
    DrawText(-1000, AmountText(kind, CXRenderBattleUI::GetGameGoldEventDaily(d)), PVRTVec2(568, 370), 50);
    DrawText(-1000, "REWARDS", PVRTVec2(568, 245), 30);
}

void CXGameUIScene::OnDrawGameEventDaily() {
    if (m_iGameEventDaily == 0 || m_bOpenGamePersonality != 0) return;
    if (m_iGameEventDaily <= 2) {
        Dim(0.5f);
        DrawText(-1000, "Loading", PVRTVec2(568, 320), 40);
        return;
    }
    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    const int64_t n = DayCounter();
    const int64_t d = Today(n);
    // Here t is the cell that gets the stamp and u the one tagged as tomorrow's.
    const int t = static_cast<int>(d % c_iDays), u = static_cast<int>(n % c_iDays);
    // The first day of the running 21-day round. For d = 25, b is 21 and t is 4, so cell 4 shows
    // the amount of day 25.
    const int64_t b = d / c_iDays * c_iDays;
    const bool claiming = m_iGameVideoDailyWait != 0 || m_iGameVideoDaily != 0;
    const bool tomorrow = m_iGameVideoDaily == 0 && m_iGameEventDaily > 65;
    Dim(0.85f);
    DrawFrame(sheet, 1, claiming ? 1 : 0, c_vCentre, c_vOne);
    DrawText(-1000, Text(1, 64), PVRTVec2(568, 80), 70);
    if (m_iGameVideoDaily == 0 && m_iGameEventDaily >= 66) DrawFrame(sheet, 28, 4, CellPos(u), c_vOne);
    for (int k = 0; k < c_iDays; ++k) {
        const PVRTVec3 at = CellPos(k);
        const bool big = BigCell(k);
        DrawFrame(sheet, 28, big ? 2 : 0, at, c_vOne);
        DrawCellIcon(*this, k, at);
        const PVRTVec3 dayColour = big ? PVRTVec3(246 / 255.0f, 200 / 255.0f, 69 / 255.0f)
                                          : PVRTVec3(112 / 255.0f, 253 / 255.0f, 1.0f);
        DrawText(-1000, "DAY " + CXSystemFilesText::GetComma(k + 1), PVRTVec2(at.x - (big ? 70 : 50), at.y - 35), 30,
                 dayColour, 0);
        DrawText(-1000, AmountText(c_XEntries[k].iKind, CXRenderBattleUI::GetGameGoldEventDaily(b + k)),
                 PVRTVec2(at.x + (big ? 65 : 45), at.y + 25), 35, PVRTVec3(1, 1, 1), 2);
        // Earlier cells are marked at once, today's only after step 30, when its stamp comes down.
        const bool claimed = k < t || (k == t && m_iGameEventDaily > 30);
        // When t is the last cell, u can wrap to cell 0, which counts as claimed in this round.
        // Its mark is left out from step 66 on, so it can stand as tomorrow's cell.
        if (claimed && !(k == u && m_iGameEventDaily > 65)) DrawFrame(sheet, 28, big ? 7 : 1, at, c_vOne);
    }
    if (tomorrow) {
        const PVRTVec3 at = CellPos(u);
        const bool big = BigCell(u);
        DrawFrame(sheet, 28, big ? 5 : 3, at, c_vOne);
        DrawFrame(sheet, 28, big ? 6 : 5, at, c_vOne);
        // Black on the light tag, in the face without an outline: an outline in the same black blots the letters.
        DrawText(-997, "Tomorrow item", PVRTVec2(at.x - 5, at.y - 73), 30, PVRTVec3(0, 0, 0));
    }
    if (m_iGameEventDaily >= 30 && sheet) {
        const int stamp = std::max(m_iGameEventDailyStamp, 0);
        const float s = StampScale(stamp);
        XRenderDESC desc;
        desc.iCurMotion = 14;
        desc.iCurFrame = 2;
        // During the first 15 values the blend mode moves with the counter, from 5 to 19;
        // afterwards the descriptor's default applies.
        if (stamp <= 14) desc.iBlend = stamp + 5;
        CXRender2D::DrawSpriteSDF(sheet, CellPos(t), PVRTVec3(), PVRTVec3(s, s, 1), &desc);
    }
}
