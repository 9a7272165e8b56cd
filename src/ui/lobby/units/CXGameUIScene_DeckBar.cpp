// The deck bar's clear and sort buttons: they empty or order the deck on the front page.
#include "ui/battle/CXGameUIScene.h"

#include "render/CXRender2D.h"
#include "render/CXSystemFiles.h"
#include "render/VXSPRITE.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIScript.h"
#include "stage/CXGameUIStage.h"
#include "state/XBattleSlotExt.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/deck/CXGameBattleDeckSortList.h"
#include "ui/lobby/units/HeroWindowAccess.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>

using namespace hero_window;
using Button = CXGameUIBattleMiniShop;
using ButtonList = std::vector<CXGameUIBattleMiniShop*>;

namespace {

// Indices into m_XWindowButton; input and drawing share them together with the two positions
// below, so a button is hit where it is shown.
constexpr int c_iSortButton = 14, c_iClearButton = 15;
constexpr int c_iButtonSheet = 32, c_iPointerSheet = 18, c_iRingSprite = 749;
const PVRTVec3 c_vClearPos(113, 572, 0), c_vSortPos(48, 572, 0);
const PVRTVec3 c_vButtonScale(0.7f, 0.7f, 0.7f);

// One deck of the bar: its list, its ids, its saved group and the unit a cleared slot shows (-1 none,
// or the first of the main deck's suggested units 45 + k).
struct XBarDeck {
    ButtonList CXGameUIScene::*list;
    int first, last, group;
    bool suggest;
};
// The main deck must stay first: OnMoveBattleSlot starts at index 1 on the other tabs to leave it
// alone. Each id range spans eight entries, matching the eight saved slots that ClearDeck writes
// for the group.
const XBarDeck c_XBarDecks[3] = {
    {&CXGameUIScene::m_vMiniShopDeck, 45, 52, 0, true},
    {&CXGameUIScene::m_vMiniShopNewDeck, 40000, 40007, 1, false},
    {&CXGameUIScene::m_vMiniShopNewDeck02, 40008, 40015, 2, false},
};

// Empties the deck's front-page entries; outside the pause menu also their places, units and saved slots.
// True when a saved slot changed.
bool ClearDeck(CXGameUIScene& s, const XBarDeck& d, bool paused) {
    // k counts the front-page entries met so far and gives each its place and suggested unit, so
    // list order decides, not the id. The third entry of the main deck goes to DeckPlace(2) and
    // shows unit 47.
    int k = 0;
    for (Button* b : s.*d.list) {
        if (!b || b->m_iID < d.first || b->m_iID > d.last || b->m_iNewDeck != 0) continue;
        b->m_bOpen = 0;
        // In the pause menu just m_bOpen drops; place, unit and saved slots stay as they were.
        if (!paused) {
            b->m_vPos = b->m_vPosBase = DeckPlace(k);
            b->m_iPlayerID = d.suggest ? 45 + k : -1;
            b->m_bCleared = 1;
        }
        ++k;
    }
    // With no entry on the front page the saved group is left alone, so a deck lying behind
    // another keeps its units.
    if (paused || k == 0) return false;
    bool changed = false;
    for (int slot = 0; slot < 8; ++slot)
        if (XBattleSlotExt* r = DeckSlot(d.group, slot)) {
            // Compared before writing, so clearing an already empty deck reports no change and
            // costs no save. An empty saved slot is held as bOpen 1 with iType -1.
            changed = changed || r->bOpen != 1 || r->iType != -1;
            r->bOpen = 1;
            r->iType = -1;
        }
    return changed;
}

// Sorts a deck by unit cost and lays its front-page entries out again in their new order.
void SortDeck(ButtonList& list, int first, int last, bool stopAtBack) {
    // The whole list is reordered, entries behind the front page included; the loop below then
    // gives new places to front-page entries with an id in range.
    std::stable_sort(list.begin(), list.end(), CXGameBattleDeckSortList<Button>());
    int k = 0;
    for (Button* b : list) {
        if (!b) continue;
        if (b->m_iNewDeck != 0) {
            // The extra decks end the layout at the first entry off the front page; the main deck
            // passes false and steps over such entries.
            if (stopAtBack) break;
            continue;
        }
        if (b->m_iID < first || b->m_iID > last) continue;
        // k moves on just for an entry that is placed, so skipped ones leave no gap in the row.
        b->m_vPos = b->m_vPosBase = DeckPlace(k++);
    }
}

// The first entry stands for the page of its whole list; an empty list or a null first entry
// counts as not in front.
bool IsFront(const ButtonList& list) { return !list.empty() && list.front() && list.front()->m_iNewDeck == 0; }

// Shrinks with the press state held in the button, while the caption keeps its size. An empty
// caption is not drawn.
void DrawButton(VXSPRITE* sheet, const CXButton& state, PVRTVec3 pos, int line) {
    lobby_window::DrawFrame(sheet, 20, 7, pos, lobby_window::PressedScale(state, c_vButtonScale));
    const std::string caption = Text(15, line);
    if (!caption.empty())
        CXRender2D::DrawString(-1000, caption, PVRTVec2(pos.x, pos.y), 25, PVRTVec3(1, 1, 1), 1, 1, nullptr);
}

void DrawBank(CXGameUIScene& s, int id, int motion, int frame, PVRTVec3 pos, float scale) {
    VXSPRITE* sprite = s.GetAppendSpriteUI(id);
    // A bank sprite that can't be had is skipped for this frame.
    if (!sprite) return;
    XRenderDESC d;
    d.iCurMotion = motion;
    d.iCurFrame = frame;
    CXRender2D::DrawSpriteSDF(sprite, pos, PVRTVec3(), PVRTVec3(scale, scale, scale), &d);
}

// The bar works only while its tab's units can be used, no shop is over it and no introduction step runs.
bool IsBarAvailable(const CXGameUIScene& s) {
    // Both the input and the drawing ask this first, so a hidden bar can't be pressed.
    if (lobby_window::IsNextView() || s.IsShopOpen() || OptionsEntry(c_iLobbyIntroEntry) == 1) return false;
    return s.IsUnitTabUnlocked(s.m_iMiniShopUnitTab) != 0;
}

} // namespace

// An unknown tab falls back to the main deck, so callers get a valid list for any number.
ButtonList& CXGameUIScene::GetDeckRow(int tab) {
    switch (tab) {
    case 1: return m_vMiniShopDeckDroids;
    case 2: return m_vMiniShopDeckBugs;
    case 3: return m_vMiniShopDeckDevils;
    default: return m_vMiniShopDeck;
    }
}

// Tab 0 needs no unlocking. A number outside 0 to 3 counts as locked, which also turns the deck
// bar off.
int CXGameUIScene::IsUnitTabUnlocked(int tab) const {
    switch (tab) {
    case 0: return 1;
    case 1: return IsPlayerDroidsUnlock();
    case 2: return IsPlayerBugsUnlock();
    case 3: return IsPlayerDevilzUnlock();
    default: return 0;
    }
}

// Clear is tested before sort and returns, so one call handles at most one of the two buttons.
void CXGameUIScene::OnMoveBattleSlot() {
    if (!IsBarAvailable(*this)) return;
    const bool paused = m_bUIPause != 0;
    VXSPRITE* sheet = m_pXSpriteUI[c_iButtonSheet];
    if (lobby_window::Button(m_XWindowButton[c_iClearButton], sheet, 20, 7, c_vButtonScale, c_vClearPos)) {
        CXMusic::OnPlayWave(101, -1, 0, -1.0f);
        CXGameUIScript* script = Script(*this);
        // The pop-up comes once, while the notice count is 0. The clear below still runs, with
        // ClearDeck's reduced effect for the pause menu.
        if (paused && script && script->m_iDeckLockNotice == 0) {
            PopUp(Text(3, 22) + "\n" + Text(3, 16));
            ++script->m_iDeckLockNotice;
        }
        bool changed = false;
        // The hero tab clears all three decks, the other tabs just the two extra ones. ClearDeck
        // stands left of the || so that it runs for each deck even after an earlier one reported a
        // change.
        for (int d = m_iMiniShopUnitTab == 0 ? 0 : 1; d < 3; ++d)
            changed = ClearDeck(*this, c_XBarDecks[d], paused) || changed;
        // A clear that only lived in memory came back with the next start.
        if (changed) SaveGameExt();
        return;
    }
    if (!lobby_window::Button(m_XWindowButton[c_iSortButton], sheet, 20, 7, c_vButtonScale, c_vSortPos)) return;
    CXMusic::OnPlayWave(101, -1, 0, -1.0f);
    CXGameUIStage* stage = Stage(*this);
    // Sorting during this tutorial step ends it: the pointer in OnDrawBattleSlot needs state -1.
    // Text table 30 is loaded first because the pop-up reads its line from it.
    if (paused && stage && stage->m_iStageTutorialState != 0) {
        stage->m_iStageTutorialState = -2;
        stage->m_iStageTutorialTick = 0;
        if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->LoadFileTXT("context_tutorial01", 30);
        PopUp(Text(30, 54));
    }
    // Any value but 0 means running; OnDrawBattleSlot counts it up and returns it to 0 at 15.
    m_iMiniShopDeckSortTick = 1;
    // Entry 45 is searched for through the whole list, since an earlier sort may have moved it
    // away from the front.
    if (m_iMiniShopUnitTab == 0 &&
        std::any_of(m_vMiniShopDeck.begin(), m_vMiniShopDeck.end(), [](const Button* b) { return b && b->m_iID == 45 && b->m_iNewDeck == 0; }))
        SortDeck(m_vMiniShopDeck, 45, 52, false);
    if (IsFront(m_vMiniShopNewDeck)) SortDeck(m_vMiniShopNewDeck, 40000, 40007, true);
    if (IsFront(m_vMiniShopNewDeck02)) SortDeck(m_vMiniShopNewDeck02, 40008, 40015, true);
}

// Drawing also advances the blink, sort and tutorial counters, so their length is counted in calls
// of this method.
void CXGameUIScene::OnDrawBattleSlot() {
    if (!IsBarAvailable(*this)) return;
    VXSPRITE* sheet = m_pXSpriteUI[c_iButtonSheet];
    DrawButton(sheet, m_XWindowButton[c_iClearButton], c_vClearPos, 28);
    if (m_bUIPause == 0 && m_iBattleSlotClearBlink != 0) {
        // The ring shows on five of every ten ticks. A blink started at 1 ends after 29 draws,
        // when the counter reaches 30.
        if (m_iTick % 10 <= 4) DrawBank(*this, c_iRingSprite, 11, 0, c_vClearPos, 0.5f);
        if (++m_iBattleSlotClearBlink >= 30) m_iBattleSlotClearBlink = 0;
    }
    DrawButton(sheet, m_XWindowButton[c_iSortButton], c_vSortPos, 65);
    if (m_iMiniShopDeckSortTick != 0 && ++m_iMiniShopDeckSortTick >= 15) m_iMiniShopDeckSortTick = 0;
    CXGameUIStage* stage = Stage(*this);
    if (!stage || stage->m_iStageTutorialState != -1 || scene_records::GetCampaignProgress() != 10 || m_iSelectedID == 107) return;
    // The count runs whichever card is selected. Starting from 0, the 301st draw sets state -2;
    // that draw still finishes, and the next one returns above.
    if (stage->m_iStageTutorialTick++ >= 300) {
        stage->m_iStageTutorialTick = 0;
        stage->m_iStageTutorialState = -2;
    }
    // Fetched before the selection test, so the sheet is requested even while another card is
    // selected.
    VXSPRITE* pointer = LoadSpriteGameBattle(c_iPointerSheet);
    if (m_iSelectedID != 129) return;
    DrawBank(*this, c_iRingSprite, 11, 0, c_vSortPos, 0.55f);
    if (!pointer) return;
    const long long tick = m_pMiniShopSelect ? m_pMiniShopSelect->m_iTick : m_iTick;
    // Motion 1 is read just when the sprite has motions and more than one of them; otherwise frame
    // 0 is used.
    const int frame = pointer->pMotion && pointer->nSprCount > 1 ? GetFrameOfTick(tick, pointer->pMotion[1].fDelay, pointer->pMotion[1].nFrameCount) : 0;
    XRenderDESC d;
    d.iCurMotion = 1;
    d.iCurFrame = frame;
    CXRender2D::DrawSpriteSDF(pointer, PVRTVec3(48, 557, 0), PVRTVec3(), PVRTVec3(1, 1, 1), &d);
}
