// The suits and mechanic windows' input: opening and loading, the costume reload, stepping through the owned
// units of a tab, the preview tap into the hero window, the list, the wearer marker and take-all-off.
#include "ui/lobby/equip/EquipWindow.h"

#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXTransform.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "state/XPlayerLevelIO.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopBuy.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/units/HeroWindowAccess.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cmath>

using Scene = CXGameUIScene;
using Button = CXGameUIBattleMiniShop;
using minishop_buy::EquipWord;

namespace equip_window {

// The suits window's settings for the shared code below. The buttons value picks the row of
// m_XEquipButton and recordBlock the block of m_XEquipA. Item ids map to records by subtracting
// firstItem, so the last shown item 100164 is record 19, while the block is walked over all 27
// records when worn items are counted.
const Scene::XEquipWindow c_XSuitsWindow = {
    .open = &Scene::m_bOpenSuits,
    .buttons = 0,
    .sheet = 7,
    .sheetName = "shoot09",
    .keepSheetWithHero = false,
    .arrowX = 786,
    .swipeX = 760,
    .previewX = 825,
    .tick = &Scene::m_bSuitsSlotFull,
    .selected = &Scene::m_iSelectSuitsID,
    .scroll = &Scene::m_vSuitsScroll,
    .scrollSaved = &CXGameUISingletons::m_vSuitsScrollSaved,
    .entries = &Scene::m_vMiniShopSuits,
    .listTab = 3,
    .dragList = true,
    .minScroll = 0,
    .menuButtons = {375, 361},
    .firstItem = 100145,
    .lastShownItem = 100164,
    .records = 27,
    .recordBlock = 0,
    .marker = PVRTVec3(615, 169, 0),
    .popUpAction = 38,
    .popUpLine = 15,
    .previewPanelX = 890,
    .secondPanel = false,
    .listPanelX = 238,
    .titleLine = 0,
    .selectX = 107,
    .kindCaption = "SUITS",
    .kindCaptionX = 785,
    .kindCaptionHeroesOnly = false,
    .scrollMarkX = 237,
    .deckCaptionX = 890,
    .statTexts = false,
};

// The same settings for the mechanic window. Its three items fill its three records, and with
// dragList off neither a drag nor an automatic scroll moves the list; the offset is just held
// between -60 and 0.
const Scene::XEquipWindow c_XMechanicWindow = {
    .open = &Scene::m_bOpenMechanic,
    .buttons = 1,
    .sheet = 60,
    .sheetName = "ui_mechanic01",
    .keepSheetWithHero = true,
    .arrowX = 886,
    .swipeX = 860,
    .previewX = 925,
    .tick = &Scene::m_bMechanicSlotFull,
    .selected = &Scene::m_iSelectMechanicID,
    .scroll = &Scene::m_vMechanicScroll,
    .scrollSaved = &CXGameUISingletons::m_vMechanicScrollSaved,
    .entries = &Scene::m_vMiniShopMechanic,
    .listTab = 7,
    .dragList = false,
    .minScroll = -60,
    .menuButtons = {376, 362},
    .firstItem = 140000,
    .lastShownItem = 140002,
    .records = 3,
    .recordBlock = 1,
    .marker = PVRTVec3(490, 131, 0),
    .popUpAction = 39,
    .popUpLine = 17,
    .previewPanelX = 990,
    .secondPanel = true,
    .listPanelX = 150,
    .titleLine = 22,
    .selectX = 22,
    .kindCaption = "MECHANIC",
    .kindCaptionX = 885,
    .kindCaptionHeroesOnly = true,
    .scrollMarkX = 149,
    .deckCaptionX = 990,
    .statTexts = true,
};

namespace {
// First unit id and number of units for tabs 0 to 3. Tab 0 covers ids 108 to 169, tab 1 covers 393
// and 394.
constexpr int c_iFirstUnit[4] = {108, 393, 406, 419};
constexpr int c_iUnitCount[4] = {62, 2, 2, 2};
} // namespace

int FirstUnit(int tab) { return tab >= 0 && tab <= 3 ? c_iFirstUnit[tab] : 0; }
// An unknown tab has 0 units, so a loop over the count does nothing.
int UnitCount(int tab) { return tab >= 0 && tab <= 3 ? c_iUnitCount[tab] : 0; }
bool IsUnitOwned(int tab, int index) { return hero_window::IsOwned(tab, index); }

// Tab 0 has a field of its own for the shown unit; tabs 1 to 3 read theirs from m_XSelection.
// Other tabs answer 0.
int ShownUnit(const Scene& s, int tab) {
    if (tab == 0) return s.m_iMiniShopSelectHero;
    return tab >= 1 && tab <= 3 ? s.m_XSelection[tab].iSelectedID : 0;
}
int ShownUnitSaved(const Scene& s, int tab) { return tab >= 0 && tab <= 3 ? s.m_XSelection[tab].iSelectedCopy : 0; }

int SavedUnitTab() { return static_cast<int>(scene_records::OptionsExtWord(scene_records::OFS_ARMY_FAMILY)); }

bool IsShopPanelOpen() {
    const CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host && host->m_pXGameUIShop && host->m_pXGameUIShop->IsOpen();
}

} // namespace equip_window

using namespace equip_window;

namespace {

bool IsBattlePhase(const Scene& s) { return s.m_iGameStartTick != 0; }

// The unit shown for a tab, with every copy the lobby keeps of it.
void SetShownUnit(Scene& s, int tab, int id) {
    s.SetMiniShopSelectID(tab, id);
    if (tab == 0)
        s.m_iMiniShopSelectHero = id;
    else
        s.m_iMiniShopFamilySelect[tab - 1] = id;
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->m_XLobbySelection[tab].iSelectedID = id;
}

// Tab 0 walks the hero order from the shown hero until an owned one (62 tries); the other tabs have two
// units and try three times.
void StepUnit(Scene& s, int tab, int dir) {
    // The order array holds unit ids, so 108 is subtracted to get the index that the ownership
    // test takes. A shown hero that is not in the order starts the walk from position 0.
    if (tab == 0) {
        const int shown = ShownUnit(s, 0);
        int p = 0;
        for (int i = 0; i < 62; ++i)
            if (s.m_piMiniShopSortOrder[i] == shown) p = i;
        // Wraps at both ends: one step on from position 61 gives 0, one step back from 0 gives 61.
        const auto wrap = [](int v) { return v < 0 ? 61 : v > 61 ? 0 : v; };
        // The clamp keeps an order entry outside the hero ids from producing an index beyond 0 to
        // 61.
        const auto heroAt = [&](int at) { return std::clamp(s.m_piMiniShopSortOrder[at] - 108, 0, 61); };
        p = wrap(p + dir);
        // The try limit ends the walk when no hero is owned. When just the shown hero is owned,
        // the walk comes round to it again.
        for (int tries = 0; tries < 62 && !IsUnitOwned(0, heroAt(p)); ++tries) p = wrap(p + dir);
        SetShownUnit(s, 0, 108 + heroAt(p));
        return;
    }
    const int first = FirstUnit(tab);
    const auto wrap = [](int v) { return v < 0 ? 1 : v > 1 ? 0 : v; };
    // From unit 0 with dir 1 the candidates are 1, then 0, then 1 again. If the other unit is not
    // owned, the second candidate is the shown one and the selection stays.
    int n = wrap(std::clamp(ShownUnit(s, tab) - first, 0, 1) + dir);
    if (!IsUnitOwned(tab, n)) n = wrap(n + dir);
    if (!IsUnitOwned(tab, n)) n = wrap(n + dir);
    SetShownUnit(s, tab, first + n);
}

// A deck unit id as the index within its family.
int DeckUnitIndex(int u) {
    if (u <= 106) return u - 45;
    if (u <= 10009) return u - 10000;
    if (u <= 20009) return u - 20000;
    if (u < 30015) return u - 30000;
    return u;
}

// Requests a scroll to the unit's card by the card's number, not by its id. Tabs other than 0 and
// 3 make no request, and neither does an id without a card.
void StartScrollTo(Scene& s, int tab, int id) {
    if (tab != 0 && tab != 3) return;
    for (const Button* card : s.m_vMiniShopUnits[tab]) {
        if (!card || card->m_iID != id) continue;
        if (tab == 0) {
            s.m_iMiniShopScrollRequest = 1;
            s.m_iMiniShopScrollTarget = card->m_iNumber;
        } else {
            s.m_iMainMenuDevilzScrollTo[0] = 1;
            s.m_iMainMenuDevilzScrollTo[1] = card->m_iNumber;
        }
        return;
    }
}

bool OnFrontPage(const std::vector<Button*>& row) { return !row.empty() && row.front() && row.front()->m_iNewDeck == 0; }

// Null when the equipment store is missing or the index lies outside the window's records, so
// callers test the result before reading it.
XEquipEntry* Item(const Scene::XEquipWindow& w, int k) {
    CXFileIOGameEquip* equip = minishop::Equip();
    return equip && k >= 0 && k < w.records ? &equip->m_XEquipA[w.recordBlock][k] : nullptr;
}

// The marker and the take-all-off button are box 0 of sheet 32 motion 2 frame 1.
bool SlotButton(CXButton& record, const Scene& s, PVRTVec3 at, float scale) {
    return lobby_window::Button(record, s.m_pXSpriteUI[32], 2, 1, PVRTVec3(scale, scale, scale), at);
}

} // namespace

// Both windows run the same code; the settings passed in decide which fields, sheets and positions
// it works on.
void CXGameUIScene::OnMoveMainMenuSuits() { OnMoveEquipWindow(c_XSuitsWindow); }
void CXGameUIScene::OnMoveMainMenuMechanic() { OnMoveEquipWindow(c_XMechanicWindow); }
void CXGameUIScene::OnMoveEquippedSuits() { OnMoveEquipped(c_XSuitsWindow); }
void CXGameUIScene::OnMoveEquippedMechanic() { OnMoveEquipped(c_XMechanicWindow); }
void CXGameUIScene::OnMoveResetSuits() { OnMoveResetEquip(c_XSuitsWindow); }
void CXGameUIScene::OnMoveResetMechanic() { OnMoveResetEquip(c_XMechanicWindow); }

void CXGameUIScene::OnMoveEquipWindow(const XEquipWindow& w) {
    int& open = this->*w.open;
    if (lobby_window::IsNextView() || open == 0) return;
    CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton;
    // While the hold counter runs, the window takes no input. Started at 1, it becomes 2 in the
    // first frame, does the costume reload in the second and returns to 0, so normal input resumes
    // in the third.
    if (m_iMainMenuHoldCount != 0) {
        if (m_iMainMenuHoldCount == 2) {
            // The first 42 heroes' costumes again; no costume id is enabled, so this only frees them.
            const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
            if (types) {
                types->ReleaseBattleCostume(0);
                for (int i = 0; i < 42; ++i) {
                    const int costume = minishop::ReadAt<int32_t>(minishop::UnitRecord(0, i), 344);
                    if (costume != 0 && params && params->IsEnableCostumeID(108 + i)) types->CreateBattleCostume(0, i, costume);
                }
            }
            m_iMainMenuHoldCount = 0;
        } else {
            ++m_iMainMenuHoldCount;
        }
        return;
    }
    if (StartLobbyWindow(open)) return;
    const int tab = m_iMiniShopUnitTab;
    // The counter is raised below in each frame that gets that far, so it passes 2 once per
    // opening and the sheets are requested once.
    if (open == 2) {
        if (!m_pXSpriteUI[w.sheet]) SetSpriteUI(w.sheet, w.sheetName);
        LoadSpriteGameBattle(32);
        // The close button and the arrows are drawn from the window sheet, and their touch areas come from it.
        LoadSpriteGameBattle(68);
        // The tab's shop players are loaded just during a battle, and not again while the tab
        // already has some.
        if (IsBattlePhase(*this) && types && tab >= 0 && tab <= 3 && types->m_pvShopPlayer[tab].empty()) OnLoadShopPlayer(tab, 0);
    }
    ++open;

    const int savedTab = SavedUnitTab();
    // Closing drops any tab change: the saved tab comes back and the selected id is taken from
    // that tab's saved copy. The early return keeps the rest of the frame from working on a closed
    // window.
    if (IsLobbyWindowClosePressed()) {
        open = 0;
        m_iMainMenuDeckRowHighlight[0] = m_iMainMenuDeckRowHighlight[1] = -1;
        if (m_iMiniShopUnitTab != savedTab) m_iMiniShopUnitTab = savedTab;
        if (m_iMiniShopUnitTab < 4) m_iSelectedID = ShownUnitSaved(*this, m_iMiniShopUnitTab);
        // The suits window keeps its sheet during a battle, the mechanic window while the hero
        // window is open. Otherwise the sheet is handed to CloseLobbyWindow.
        const bool keep = w.keepSheetWithHero ? m_bOpenHero != 0 : IsBattlePhase(*this);
        if (keep)
            CloseLobbyWindow(101, {}, {});
        else
            CloseLobbyWindow(101, {w.sheet}, {});
        return;
    }

    CXMouse* mouse = CXSystems::GetMouse();
    CXButton* records = m_XEquipButton[w.buttons];
    CXButton& preview = records[0];
    int dir = 0;
    // The arrows stand 200 apart, at 786 and 986 for the suits. The loop ends at the first one
    // pressed, so a frame gives a single direction.
    for (int i = 0; i < 2 && mouse && dir == 0; ++i) {
        PVRTVec2 at, size;
        const PVRTVec3 pos(w.arrowX + 200.0f * static_cast<float>(i), 270, 0);
        if (lobby_window::ElementRect(m_pXSpriteUI[68], 3, 1 + i, PVRTVec3(0.7f, 0.7f, 0.7f), pos, at, size) &&
            mouse->IsTouched(1, at, size, nullptr) == 1)
            dir = i == 0 ? -1 : 1;
    }
    if (dir != 0) {
        this->*w.tick = 0;
        CXMusic::OnPlayWave(103, -1, 0, -1.0f);
    }
    XTouchControl t;
    if (mouse && mouse->IsTouched(2, PVRTVec2(w.swipeX, 120), PVRTVec2(250, 280), &t) == 1) {
        // The drag is scaled before the test: 3 units give 4.95 and are ignored, 4 give 6.6 and
        // count. Dragging to the left goes to the next unit, to the right to the one before.
        const float d = (t.x - t.prevX) * 1.65f;
        if (std::fabs(d) > 5) {
            // Clearing the button record keeps this drag from ending as a tap on the preview,
            // which would open the hero window. An arrow pressed in the same frame keeps its
            // direction.
            preview = CXButton();
            if (dir == 0) dir = d < 0 ? 1 : -1;
        }
    }
    if (dir != 0 && tab >= 0 && tab <= 3) StepUnit(*this, tab, dir);

    const bool tapped = mouse && mouse->IsButton(&preview, PVRTVec2(w.previewX, 120), PVRTVec2(125, 280)) == 1;
    // A tap on the preview swaps this window for the hero window, with the tab's saved unit
    // selected and its card scrolled to. It is ignored in a frame that also steps to another unit.
    if (tapped && dir == 0) {
        open = 0;
        m_bOpenHero = 1;
        if (m_iMainMenuDeckRowHighlight[0] >= 0 && tab == savedTab) m_iMainMenuDeckRowHighlight[0] = -1;
        const int unit = ShownUnitSaved(*this, tab);
        m_iSelectedID = unit;
        StartScrollTo(*this, tab, unit);
        const int index = unit - FirstUnit(tab);
        for (const Button* e : m_vMiniShopNewDeck) {
            // Deck entries use another numbering than the unit ids, so both sides are reduced to
            // an index: unit 110 is index 2, as is deck unit 47. The first match ends the search.
            if (!e || e->m_iPlayerID <= 0 || DeckUnitIndex(e->m_iPlayerID) != index) continue;
            // The unit's own deck comes to the front; the first unit of a family never moves it.
            if (index >= 1) {
                RotateNewDeckPosition();
                if (OnFrontPage(m_vMiniShopNewDeck)) m_iMainMenuDeckRowHighlight[0] = tab == savedTab ? -1 : tab;
            }
            break;
        }
        CXMusic::OnPlayWave(101, -1, 0, -1.0f);
        // Done before leaving, so the tap that opened the hero window is not taken as input there
        // as well.
        lobby_window::ReleaseTouches();
        return;
    }

    PVRTVec3& scroll = this->*w.scroll;
    float v = 0;
    if (w.dragList) {
        const PVRTVec2 listAt = RectAt(c_vMenuListRect[1]), listSize = RectSize(c_vMenuListRect[1]);
        // Touching the list cancels a running automatic scroll, so the finger and the scroll do
        // not pull against each other.
        if (mouse && mouse->IsTouched(1, listAt, listSize, nullptr) == 1) m_iSuitsScrollTo = m_iSuitsScrollToNumber = 0;
        XTouchControl m;
        if (mouse && mouse->IsTouched(2, listAt, listSize, &m) == 1) {
            const float d = (m.y - m.prevY) * 1.65f;
            if (std::fabs(d) > 5) {
                m_iSuitsScrollTo = m_iSuitsScrollToNumber = 0;
                // A finger move of 4 gives d = 6.6 and moves the list by 19.8.
                v = 3 * d;
            }
        }
        if (m_iSuitsScrollTo != 0) {
            // Three items share a row of 80. Item number 7 is 7 / 3 = 2, so the target is -60.
            // Numbers up to 5 give 20, which lies above the upper bound of 0; the clamp below then
            // ends the request.
            const float target = 100.0f - 80.0f * static_cast<float>(std::max(m_iSuitsScrollToNumber / 3, 1));
            CXTransform::Delta(v, scroll.y, target, 0.5f);
            // The request counter doubles as a frame count, so a target that the bounds keep out
            // of reach cannot hold the scroll for more than 90 frames.
            const bool expired = m_iSuitsScrollTo >= 90;
            ++m_iSuitsScrollTo;
            if (std::fabs(v) < 0.5f || expired) m_iSuitsScrollTo = m_iSuitsScrollToNumber = 0;
        }
    }
    if (m_iMiniShopScreen == w.listTab) {
        float lower = w.minScroll;
        if (w.dragList) {
            const std::vector<Button*>& list = this->*w.entries;
            // Inactive entries take no room. 20 active items make 7 rows and a lower bound of 180
            // - 560 = -380. One or two rows give 0, so such a short list does not scroll.
            const int n = static_cast<int>(std::count_if(list.begin(), list.end(), [](const Button* b) { return b && b->m_bActive; }));
            const int rows = static_cast<int>(CXTransform::RoundUp(static_cast<float>(n) / 3.0f));
            lower = std::min(0.0f, 180.0f - 80.0f * static_cast<float>(std::max(rows, 2)));
            scroll.y += v;
        }
        if (scroll.y > 0 || scroll.y < lower) {
            scroll.y = std::clamp(scroll.y, lower, 0.0f);
            // Reaching a bound also ends the automatic scroll, which would otherwise push against
            // it in the next frames.
            if (w.dragList) m_iSuitsScrollTo = m_iSuitsScrollToNumber = 0;
        }
        // The offset is copied to the singleton after the clamp, so the saved value lies within
        // the bounds.
        if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) {
            float(&saved)[3] = data->*w.scrollSaved;
            saved[0] = scroll.x;
            saved[1] = scroll.y;
            saved[2] = scroll.z;
        }
    }

    // Walking by index reads the size again in each pass, so a button whose step changes the array
    // leaves no stale iterator behind.
    for (size_t i = 0; i < m_vMiniShopMenu.size(); ++i)
        if (Button* b = m_vMiniShopMenu[i]; b && (b->m_iID == w.menuButtons[0] || b->m_iID == w.menuButtons[1])) b->OnTransform();
    std::vector<Button*>& entries = this->*w.entries;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i]) MoveLobbyListButton(*entries[i], scroll, !w.dragList || v == 0 ? 1 : 0);

    OnMoveResetEquip(w);
    OnMoveEquipped(w);
    SetPlayerBaseLV();
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI(); host && host->m_pXGameUIShop) host->m_pXGameUIShop->OnMoveMiniShop();
}

// Handles a press on the marker that shows who wears the selected item. The conditions match those
// in OnDrawEquipped, so the marker does not react while it is not drawn.
void CXGameUIScene::OnMoveEquipped(const XEquipWindow& w) {
    const int open = this->*w.open;
    if (lobby_window::IsNextView() || IsShopPanelOpen() || m_bUIPause || m_iMainMenuHoldCount || open == 1 || open == 2) return;
    // The clamp puts a selection outside the shown items on the nearest one: for the suits, 100170
    // becomes 100164 and so record 19.
    XEquipEntry* item = Item(w, std::clamp(this->*w.selected, w.firstItem, w.lastShownItem) - w.firstItem);
    // The word at 16 is the wearer's unit id; 0 means nobody wears the item.
    if (!item || EquipWord(*item, 16) == 0) return;
    if (SlotButton(m_XEquipButton[w.buttons][1], *this, w.marker, 1) && m_pMiniShopSelect) m_pMiniShopSelect->MovePowerUpEquipPlayer();
}

// Offers to take off all the window's items, through a pop-up. Nothing is unequipped in this
// method; the pop-up carries the window's own action id, 38 or 39.
void CXGameUIScene::OnMoveResetEquip(const XEquipWindow& w) {
    if (lobby_window::IsNextView() || IsShopPanelOpen() || m_bUIPause) return;
    int worn = 0;
    for (int k = 0; k < w.records; ++k)
        if (XEquipEntry* e = Item(w, k); e && e->iKey != 0 && EquipWord(*e, 16) != 0) ++worn;
    // The button is polled before the worn count is tested, so its press state stays current even
    // when there is nothing to take off.
    if (!SlotButton(m_XEquipButton[w.buttons][2], *this, PVRTVec3(300, 575, 0), 0.7f) || worn == 0) return;
    auto* p = new CXGameUIPopUp();
    p->m_iType = 4;
    p->m_iID = w.popUpAction;
    p->SetMessage(lobby_window::Text(0, w.popUpLine), 0);
    // The pop-up passes to the battle UI by message. Without one nobody would take it over, so it
    // is deleted at once.
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI())
        host->OBM_SendAddObjMsg(p);
    else
        delete p;
}
