// The menu quest window: three tabs of quest rows, claims tested while the rows are drawn, the reward
// panel and its bonus video.
#include "ui/battle/CXGameUIScene.h"

#include "platform/Log.h"
#include "render/CXFontManager.h"
#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFilesText.h"
#include "render/CXSystemFont.h"
#include "platform/Texture.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/SaturatingAdd.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/quest/QuestVideo.h"
#include "ui/lobby/windows/ListScroll.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace lobby_window;

namespace {

// A target below 10 takes the first bar sheet of a pair and a larger one the second, so drawRow
// depends on the order 46 to 49.
constexpr int c_iSheet = 45;              // the window; 46/47 running bars, 48/49 claimed bars
constexpr int c_iTextTable = 40;          // the window's texts; 41..43 the quest texts
constexpr int c_iCloseButton = 20, c_iBonusButton = 21; // the window's own button records
const PVRTVec3 c_vCentre(568, 320, 0), c_vOne(1, 1, 1), c_vRow(0.75f, 0.75f, 0.75f);
// The vector holds x, y, width and height, so the list runs from y 175 to 520. The same area clips
// the rows, takes the scroll touches and limits where a claim button answers.
const PVRTVec4 c_vListArea(0, 175, 1136, 345);
constexpr float c_fRowStep = 82, c_fTop = 300, c_fDeadZone = 7, c_fDragFactor = 5;
constexpr float c_fText = 0.969f, c_fClaimedText = 0.678f;

CXFileIO* IO() {
    return CXSystemBasic::GetFileIO();
}

// Null when the save object or its quest part is absent, so callers test it before use.
CXFileIOGameMenuQuest* Record() {
    CXFileIO* io = IO();
    return io && io->m_pXFileIOGameMenuQuest ? io->m_pXFileIOGameMenuQuest->m_pClass : nullptr;
}

// The slot is the live saved one, so writing through it changes the record in memory. The index
// has no upper check here and must be below QuestCount(kind).
XGameMenuQuestSlot* SlotOf(int kind, int index) {
    CXFileIOGameMenuQuest* r = Record();
    if (!r) return nullptr;
    return index < 0 ? r->Summary(kind) : r->Slots(kind) ? &r->Slots(kind)[index] : nullptr;
}

// The saved slot a row of the window is built from (index -1: the summary row).
const XGameMenuQuestSlot* SavedSlot(int kind, int index) {
    const CXFileIOGameMenuQuest* r = Record();
    if (!r) return nullptr;
    return index < 0 ? r->Summary(kind) : r->Slots(kind) ? &r->Slots(kind)[index] : nullptr;
}

// The saved tab is clamped because it indexes the row lists and the scroll array. A stored 7 opens
// tab 2, and a missing record opens tab 0.
int Tab() {
    const CXFileIOGameMenuQuest* r = Record();
    return r ? std::clamp(r->iTab, 0, 2) : 0;
}

CXSystemFont* Font() {
    CXFontManager* fonts = CXSystemBasic::GetFontManager();
    return fonts ? fonts->m_pXSystemFont : nullptr;
}

// A text with the system font's outline set, reset after it.
void Text(int font, const std::string& text, PVRTVec2 at, float size, PVRTVec3 colour, int align, int outline = 1) {
    // The outline size is state on the shared font, so it is set just before the draw and reset
    // after it. Otherwise the next text drawn elsewhere would inherit it.
    if (CXSystemFont* f = Font()) f->m_iOutlineSize = outline;
    CXRender2D::DrawString(font, text, at, size, colour, align, 1, nullptr);
    if (CXSystemFont* f = Font()) f->ResetSystemFont();
}

// The smaller size of a text from so many characters on (characters, not bytes: captions come from the
// text tables).
float Size(const std::string& text, int from, float size, float smaller) {
    // For progress texts the limit is 10: "1,234/5,000" has 11 characters and takes the smaller
    // size, while "12/50" keeps the full one.
    return CXSystemFilesText::GetConvertStringLength(text) >= from ? smaller : size;
}

PVRTVec3 Grey(float v) {
    return PVRTVec3(v, v, v);
}

// Pop-ups still waiting in the add list count as open too, so a claim is already blocked before
// they reach the main list.
bool IsPopUpOpen() {
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    return host && (!host->m_vecPopUp.empty() || !host->m_listPopUpAdd.empty());
}

// One frame of a tab's list scrolling over the frame's touches.
void Scroll(CXGameUIScene::XListScroll& s, const CXMouse& mouse, int rows) {
    // The rule is built once and shared by the three tabs. What differs between tabs is the scroll
    // state passed in as s.
    static const list_scroll::XListScrollRule c_XRule{c_vListArea, c_fDragFactor, c_fDeadZone, c_fRowStep, c_fTop, true};
    list_scroll::Scroll(s, mouse, rows, c_XRule);
}

// The progress bar's fill: the texture of a bar sheet from the bar's left end, cut to count / target.
void DrawBarFill(VXSPRITE* fill, float left, float y, int count, int target) {
    // The target test also keeps the division below from dividing by zero.
    if (!fill || !fill->pBitmap || !fill->pBitmap->pTexture || target <= 0) return;
    const float w = static_cast<float>(fill->pBitmap->pTexture->GetPixelWidth());
    const float h = static_cast<float>(fill->pBitmap->pTexture->GetPixelHeight());
    // With a texture 400 wide and a count of 3 out of 10 the cut is 120, drawn 90 wide at the row
    // scale of 0.75. The clamp keeps a negative or overshooting count inside the texture.
    const float cut = std::clamp(w * static_cast<float>(count) / static_cast<float>(target), 0.0f, w);
    XRenderDESC d;
    d.pBitmap = fill->pBitmap;
    // The bar is drawn 0.75 * h high, so starting 0.375 * h above y centres it on y.
    CXRender2D::DrawSprite(left, y - 0.375f * h, 0.75f * cut, 0.75f * h, 0, 0, cut, h, &d, PVRTVec3());
}

std::string Progress(const XGameMenuQuest& q) {
    std::string s = CXSystemFilesText::GetComma(q.iCount);
    // Targets above 9999 are left out to keep the line short: 2500 of 5000 reads "2,500/5,000",
    // but 2500 of 20000 reads "2,500".
    if (q.iTarget <= 9999) s += "/" + CXSystemFilesText::GetComma(q.iTarget);
    return s;
}

float BarX(const XGameMenuQuest& q) {
    // Longer progress texts push the bar to the right: a target of 5 gives -65, 500 gives -42 and
    // 5000 gives -22 from the row's x.
    return q.vPos.x + (q.iTarget < 10 ? -65.0f : q.iTarget < 1000 ? -42.0f : -22.0f);
}

} // namespace

// m_iGameMenuQuest is the window's step: 0 is closed, 1 loads sheets and texts, 2 builds the rows,
// and higher values are the running window. Loading and building fall in separate calls because
// the rows copy their captions from the tables loaded in step 1.
void CXGameUIScene::OnMoveGameMenuQuest() {
    // While the reward panel is up nothing here runs, so the window can't be closed, switched or
    // scrolled under it, and the row the panel points at stays in place.
    if (m_iGameMenuQuest == 0 || m_iGameMenuQuestReward != 0 || IsNextView()) return;
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    if (m_iGameMenuQuest == 1) {
        for (int sheet = c_iSheet; sheet <= c_iSheet + 4; ++sheet) LoadSpriteGameBattle(sheet);
        if (files)
            for (int n = 1; n <= 4; ++n) {
                char name[32];
                // The file numbers start at 1 and the tables at 40, so n = 3 loads
                // "context_gamequest03" into table 42.
                std::snprintf(name, sizeof name, "context_gamequest%02d", n);
                files->LoadFileTXT(name, c_iTextTable + n - 1);
            }
    } else if (m_iGameMenuQuest == 2) {
        // The achievement counts are refreshed first, because the rows below are copied from the
        // saved slots. That call passes save 0, so the new counts stay in memory until a later
        // save.
        SetGameMenuQuestAchievements();
        ReleaseGameMenuQuest();
        for (int kind = 0; kind < XGameMenuQuest::ID_KINDS; ++kind) {
            int done = 0;
            for (int i = 0; i < menu_quest::QuestCount(kind); ++i) {
                // Each row is its own copy of the catalogue entry, so its count, state and text
                // can change without touching the shared table.
                auto row = std::make_unique<XGameMenuQuest>(*menu_quest::Catalogue(kind, i));
                if (const XGameMenuQuestSlot* slot = SavedSlot(kind, i)) {
                    row->iCount = slot->iCount;
                    row->iState = slot->iState;
                }
                row->strText = lobby_window::Text(menu_quest::TextTable(kind), i);
                // A row that is claimable or claimed shows a full bar even if its saved count is
                // lower, and it counts towards the summary.
                if (row->iCount >= row->iTarget || row->iState != 0) {
                    row->iCount = row->iTarget;
                    ++done;
                }
                m_vGameMenuQuest[kind].push_back(std::move(row));
            }
            auto summary = std::make_unique<XGameMenuQuest>(*menu_quest::Catalogue(kind, -1));
            // The summary count comes from the rows just built, not from the saved summary slot.
            // Its state does come from that slot, so a claimed summary stays claimed.
            summary->iCount = std::min(done, summary->iTarget);
            if (const XGameMenuQuestSlot* slot = SavedSlot(kind, -1)) summary->iState = slot->iState;
            summary->strText = lobby_window::Text(c_iTextTable, menu_quest::SummaryLine(kind));
            m_vGameMenuQuest[kind].push_back(std::move(summary));
        }
    }
    ++m_iGameMenuQuest;

    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    // Closing undoes step 1 and step 2: the same five sheets, the four text tables and the rows
    // are released. The final save stores the chosen tab and the counts and claimable states that
    // were changed in memory. The return matters because the code below would go on with a closed
    // window.
    if (Button(m_XWindowButton[c_iCloseButton], sheet, 0, 0, c_vOne, c_vCentre) || BackKey()) {
        for (int n = c_iSheet; n <= c_iSheet + 4; ++n) ReleaseSpriteGameBattle(n);
        if (files)
            for (int t = c_iTextTable; t <= c_iTextTable + 3; ++t) files->ResetGameUIFileTXT(t);
        ReleaseGameMenuQuest();
        CXMusic::OnPlayWave(101, -1, 0, -1.0f);
        if (CXFileIO* io = IO(); io && io->m_pXFileIOGameMenuQuest) io->m_pXFileIOGameMenuQuest->OnSave();
        m_iGameMenuQuest = m_iGameMenuQuestReward = m_bGameMenuQuestAds = 0;
        return;
    }

    CXFileIOGameMenuQuest* record = Record();
    const int tab = Tab();
    for (int t = 0; t < XGameMenuQuest::ID_KINDS && record; ++t) {
        PVRTVec2 at, size;
        // The current tab is skipped, so touching it plays no sound. The loop stops at the first
        // tab hit.
        if (t != tab && ElementRect(sheet, 1, t, c_vOne, c_vCentre, at, size) && Touched(TOUCH_PHASE_BEGAN, at, size)) {
            record->iTab = t;
            CXMusic::OnPlayWave(100, -1, 0, -1.0f);
            break;
        }
    }
    // The tab is read again because the loop above may just have changed it, and each tab keeps
    // its own scroll state.
    const int selected = Tab();
    XListScroll& s = m_XGameMenuQuestScroll[selected];
    const int rows = static_cast<int>(m_vGameMenuQuest[selected].size());
    // The size includes the summary row, so four rows mean three quests in the list. Such a short
    // list is put back to its unscrolled position each frame.
    if (rows <= 4) {
        s = XListScroll{};
        return;
    }
    if (const CXMouse* mouse = CXSystems::GetMouse()) Scroll(s, *mouse, rows);
}

// Drawing also changes state here: a row turns claimable and a claim is taken while its row is
// drawn, so skipping the draw would skip both.
void CXGameUIScene::OnDrawGameMenuQuest() {
    if (m_iGameMenuQuest == 0 || IsNextView()) return;
    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    const int tab = Tab();
    Dim(0.75f);
    DrawFrame(sheet, 0, 0, c_vCentre, c_vOne);
    for (int t = 0; t < 3; ++t) {
        DrawFrame(sheet, 1, t, c_vCentre, c_vOne);
        if (t == tab) DrawFrame(sheet, 1, 3 + t, c_vCentre, c_vOne);
        Text(-1000, lobby_window::Text(c_iTextTable, 1 + t), PVRTVec2(568 + 225.0f * (t - 1), 150), 45,
             t == tab ? c_vOne : Grey(0.7f), 1);
    }
    Text(-1000, lobby_window::Text(c_iTextTable, 0), PVRTVec2(530, 80), 70, Grey(c_fText), 0, 3);

    const bool panel = m_iGameMenuQuestReward != 0;
    const XListScroll& scroll = m_XGameMenuQuestScroll[tab];
    // One row: its elements, the turn to claimable and the claim of a touch ending on its button.
    const auto drawRow = [&](XGameMenuQuest& q, int index, float y, bool summary) {
        const bool claimed = q.iState == XGameMenuQuestSlot::ID_CLAIMED;
        const PVRTVec3 colour = Grey(claimed ? c_fClaimedText : c_fText);
        const float x = q.vPos.x;
        DrawFrame(sheet, 2, summary ? 1 : 0, PVRTVec3(x, y, 0), c_vRow);
        // The limits lie 100 beyond the list area on both sides. A quest row outside them gets
        // just its frame, and its turn to claimable waits until it is scrolled into view. The
        // summary row is exempt.
        if (!summary && (y < 75 || y > 620)) return;
        // Icon frame 0 is the daily and weekly summary, 12 the achievement summary and 13 an
        // achievement with icon 0. Other rows shift by one, so icon 3 uses frame 4.
        const int icon = summary ? (q.iKind == 2 ? 12 : 0) : (q.iKind == 2 && q.iIcon == 0 ? 13 : q.iIcon + 1);
        DrawFrame(sheet, 4, icon, PVRTVec3(x - 278, y, 0), c_vRow);
        Text(-1000, q.strText, PVRTVec2(x - 218, y - 15), 35, colour, 0);
        const std::string progress = Progress(q);
        Text(-999, progress, PVRTVec2(x - 218, y + 15), Size(progress, 10, 35, 31.5f), colour, 0);
        DrawFrame(sheet, 6, q.iTarget < 10 ? 0 : 1, PVRTVec3(BarX(q), y + 15, 0), c_vRow);
        {
            // The fill starts at the bar's left end (its touch box).
            PVRTVec2 at, size;
            // A running row with target 5 uses sheet 46, and a claimed one with target 50 uses 45
            // + 3 + 1 = 49.
            VXSPRITE* fill = m_pXSpriteUI[c_iSheet + (claimed ? 3 : 1) + (q.iTarget < 10 ? 0 : 1)];
            if (ElementRect(sheet, 6, q.iTarget < 10 ? 0 : 1, c_vRow, PVRTVec3(BarX(q), y + 15, 0), at, size))
                DrawBarFill(fill, at.x, y + 15, q.iCount, q.iTarget);
        }
        const bool gems = q.iGems != 0;
        DrawFrame(sheet, 5, gems ? 1 : 0, PVRTVec3(x + 115, y, 0), c_vRow);
        const std::string amount = CXSystemFilesText::GetComma(gems ? q.iGems : q.iGold);
        Text(-1000, amount, PVRTVec2(x + 140, y), Size(amount, 6, 35, 31.5f), Grey(c_fText), 0);
        // The count reached the target: the row and its slot turn claimable as it is drawn.
        if (q.iState == XGameMenuQuestSlot::ID_RUNNING && q.iCount >= q.iTarget) {
            q.iCount = q.iTarget;
            q.iState = XGameMenuQuestSlot::ID_CLAIMABLE;
            // The reward is copied into the slot with the state, because a reset turns an
            // unclaimed slot into a gift from the slot's own gold and gems. Nothing is saved at
            // this point.
            if (XGameMenuQuestSlot* slot = SlotOf(q.iKind, summary ? -1 : index)) {
                slot->iState = XGameMenuQuestSlot::ID_CLAIMABLE;
                slot->iGold = q.iGold;
                slot->iGems = q.iGems;
            }
        }
        const PVRTVec3 button(x + 260, y, 0);
        const int frame = q.iState == XGameMenuQuestSlot::ID_CLAIMABLE ? 1 : 0;
        DrawFrame(sheet, 3, frame, button, c_vRow, claimed ? 0.7f : 1.0f);
        const std::string caption = lobby_window::Text(c_iTextTable, 4 + q.iState);
        Text(-1000, caption, PVRTVec2(button.x, button.y), Size(caption, 7, 35, 31.5f),
             colour, 1);
        // The row is fully drawn by now, so an open panel or pop-up blocks the claim without
        // hiding anything.
        if (q.iState != XGameMenuQuestSlot::ID_CLAIMABLE || panel || IsPopUpOpen()) return;
        PVRTVec2 at, size;
        if (!ElementRect(sheet, 3, 0, c_vRow, button, at, size)) return;
        // Clipping hides a row but doesn't stop touches, so a list button must have its at.y
        // between 175 and 520. A touch that ends a drag is not taken as a claim. The summary row
        // doesn't scroll and skips both tests.
        if (!summary && (scroll.fDrag != 0 || at.y < c_vListArea.y || at.y > c_vListArea.y + c_vListArea.w)) return;
        if (!Touched(TOUCH_PHASE_ENDED, at, size)) return;
        ClaimGameMenuQuest(q, summary ? -1 : index);
    };

    auto& list = m_vGameMenuQuest[tab];
    CXSurface::OnBeginClip(c_vListArea);
    int k = 0;
    for (auto& q : list) {
        if (q->bSummary) continue;
        // Rows are 82 apart: k = 2 adds 164 before the scroll offset. k skips the summary and
        // follows the catalogue order of the build step, so it doubles as the saved slot index.
        const float y = q->vPos.y + c_fRowStep * static_cast<float>(k) + scroll.fOffset;
        drawRow(*q, k, y, false);
        ++k;
    }
    CXSurface::OnEndClip(c_vListArea);
    // The summary is drawn after the clip ends and without the scroll offset, so it stays fixed
    // outside the list.
    for (auto& q : list)
        if (q->bSummary) drawRow(*q, -1, q->vPos.y, true);

    // The member is read again instead of the earlier panel value, so a claim made in this frame
    // shows its panel at once.
    if (m_iGameMenuQuestReward != 0) OnDrawGameMenuQuestReward();
}

void CXGameUIScene::ClaimGameMenuQuest(XGameMenuQuest& q, int index) {
    CXFileIO* io = IO();
    XGameMenuQuestSlot* slot = SlotOf(q.iKind, index);
    // Everything needed is checked before anything is paid, so a failed check leaves the quest
    // claimable.
    if (!io || !io->m_pXFileIOGame || !slot) return;
    XGameIO& game = io->m_pXFileIOGame->m_pClass->m_XGameIO;
    game.fGems = SaturatingAdd(game.fGems, static_cast<int64_t>(q.iGems));
    game.fGold = SaturatingAdd(game.fGold, static_cast<int64_t>(q.iGold));
    slot->iState = XGameMenuQuestSlot::ID_CLAIMED;
    // The reward and the claimed state land together: a quest is never paid twice.
    io->OnSaveGroup({CXFileIO::SLOT_GAME, CXFileIO::SLOT_GAMEMENUQUEST});
    plat::Log("ClaimGameMenuQuest, %d, %d, %d, %d", q.iKind, index, q.iGold, q.iGems);
    q.iState = XGameMenuQuestSlot::ID_CLAIMED;
    // The panel borrows the row from its tab's list. ReleaseGameMenuQuest clears this pointer
    // along with the lists, so it must not be kept anywhere else.
    m_pGameMenuQuestReward = &q;
    m_iGameMenuQuestReward = 1;
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
}

void CXGameUIScene::GrantGameMenuQuestBonus(int64_t bonus) {
    CXFileIO* io = IO();
    if (!io || !io->m_pXFileIOGame || !Record()) return;
    XGameIO& game = io->m_pXFileIOGame->m_pClass->m_XGameIO;
    game.fGold = SaturatingAdd(game.fGold, bonus);
    // The bonus video also advances the fifth daily and the fifth weekly quest. Save 0 holds both
    // back so that they are stored together with the gold in the group save below.
    SetGameMenuQuestLv(0, 4, 1, 0);
    SetGameMenuQuestLv(1, 4, 1, 0);
    io->OnSaveGroup({CXFileIO::SLOT_GAME, CXFileIO::SLOT_GAMEMENUQUEST});
    plat::LogDebug("m_iGameMenuQuestBonus, %lld", static_cast<long long>(bonus));
}

// m_iGameMenuQuestReward counts the panel's frames from 1, and zero means no panel. The checks run
// in order: bonus button, finished video, then closing.
void CXGameUIScene::OnDrawGameMenuQuestReward() {
    XGameMenuQuest* q = m_pGameMenuQuestReward;
    if (!q) {
        m_iGameMenuQuestReward = 0;
        return;
    }
    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    // The bonus button belongs to summary rows with a bonus amount. The whole panel then moves up
    // by 50 to make room for it.
    const bool bonus = q->bSummary != 0 && q->iBonus != 0;
    const bool gems = q->iGems != 0;
    const float f = bonus ? -50.0f : 0.0f;
    Dim(0.75f);
    DrawFrame(sheet, 7, gems ? 1 : 0, PVRTVec3(568, 320 + f, 0), PVRTVec3(0.8f, 0.8f, 0.8f));
    Text(-1000, lobby_window::Text(c_iTextTable, 7), PVRTVec2(568, 200 + f), 100, PVRTVec3(0.976f, 0.827f, 0.439f), 1, 4);
    const std::string amount = (gems ? "x" : "+") + CXSystemFilesText::GetComma(gems ? q->iGems : q->iGold);
    Text(-999, amount, PVRTVec2(568, 440 + f), 70, gems ? PVRTVec3(0.980f, 0.431f, 0.969f) : PVRTVec3(0.961f, 0.875f, 0.541f),
         0, 3);
    Text(-1000, lobby_window::Text(c_iTextTable, gems ? 9 : 8), PVRTVec2(548, 440 + f), 70, c_vOne, 2, 3);

    bool pressed = false;
    if (bonus) {
        CXButton& b = m_XWindowButton[c_iBonusButton];
        const PVRTVec3 at(568, 540 + f, 0);
        pressed = Button(b, sheet, 8, 0, c_vOne, at);
        DrawFrame(sheet, 8, q->iBonus <= 999 ? 0 : 1, at, PressedScale(b, c_vOne));
        Text(-1000, "+" + CXSystemFilesText::GetComma(q->iBonus), PVRTVec2(573, 555 + f), 37, PVRTVec3(1.0f, 0.8f, 0.075f), 2);
        Text(-1000, lobby_window::Text(c_iTextTable, 10), PVRTVec2(578, 555 + f), 37, c_vOne, 0);
        Text(-1000, lobby_window::Text(c_iTextTable, 12), PVRTVec2(528, 527 + f), 50, c_vOne, 0, 0);
    }
    // The counter starts over and the method returns, so the touch that asks for the video can't
    // also close the panel.
    if (pressed) {
        quest_video::Request(true);
        m_iGameMenuQuestReward = 1;
        m_bGameMenuQuestAds = 1;
        return;
    }
    // The video is polled while its flag is set, and the flag is cleared with the payment, so one
    // finished video pays once. The bonus is read from the row before the pointer is dropped.
    if (m_bGameMenuQuestAds != 0 && PollRewardedVideo()) {
        GrantGameMenuQuestBonus(q->iBonus);
        if (CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr) {
            auto* popUp = new CXGameUIPopUp();
            popUp->m_iType = CXGameUIPopUp::TYPE_OK;
            popUp->m_iID = 47;
            popUp->SetMessage(lobby_window::Text(1, 20), 0);
            host->OBM_SendAddObjMsg(popUp);
        }
        m_iGameMenuQuestReward = m_bGameMenuQuestAds = 0;
        m_pGameMenuQuestReward = nullptr;
        return;
    }
    const int n = ++m_iGameMenuQuestReward;
    // Touches are ignored in the first frames, so the touch that claimed the quest doesn't dismiss
    // the panel at once.
    if (n < 30) return;
    // A panel without a bonus closes by itself after 90 frames. One with a bonus stays until it is
    // touched or the video pays.
    bool close = !bonus && m_bGameMenuQuestAds == 0 && n > 90;
    PVRTVec2 all(0, 0);
    // The area is the whole surface. A touch closes the panel from frame 31, or from frame 91 once
    // a video was requested, which leaves time for its result to arrive.
    if (n > (m_bGameMenuQuestAds ? 90 : 30) && Touched(TOUCH_PHASE_ENDED, all, CXSurface::m_vSize)) {
        CXMusic::OnPlayWave(102, -1, 0, -1.0f);
        close = true;
    }
    if (close) {
        // With the counter back at zero OnMoveGameMenuQuest takes input again. The row itself
        // stays in the list as claimed.
        m_iGameMenuQuestReward = 0;
        m_pGameMenuQuestReward = nullptr;
    }
}
