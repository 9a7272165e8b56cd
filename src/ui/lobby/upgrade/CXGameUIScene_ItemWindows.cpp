// The booster and defence item pages: one window over a row of twin values. The items' own buttons buy
// and raise; the page opens and loads, holds its grid, keeps the battle tables in step, offers the battle
// switch and, closing over an armed versus battle, gives the opponent its chance at the picked items.
#include "ui/battle/CXGameUIScene.h"

#include "platform/Log.h"
#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/XStatePlayer.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIScript.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/pvp/PVPBuildTables.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/upgrade/UpgradeWindowKit.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cmath>

using namespace upgrade_window;

namespace {

using Scene = CXGameUIScene;

enum { WINDOW_BOOSTER, WINDOW_DEFENSE, WINDOW_COUNT };

// A stat row of an item (kind, row); kind -1: none.
struct XItemRow {
    int kind, row;
};

// Everything in which the two pages differ.
struct XItemWindow {
    int Scene::*open;
    ButtonList Scene::*list;
    PVRTVec3 Scene::*offset;
    int page;            // the menu page value while open
    int sheets[7];       // loaded in this order
    int ownSheet;        // freed on close
    int menu[3];         // menu buttons moved and drawn with the page
    int switchWord;      // options-extension byte of the battle switch
    void (Scene::*refresh)();
    bool bBuyFirst;      // the once-per-view step also selects the first factory item to buy
    int titleLine, captionLine;
    int hint;            // the script's hint counter of this page
    int CXRenderBattleUI::*viewFlag;
    bool bDefense;       // which battle tables, and which cost rule in the roll
    int rollFirst, rollLast; // item indexes the opponent may receive
};

const XItemWindow c_XItemWindows[WINDOW_COUNT] = {
    {&Scene::m_bOpenBooster, &Scene::m_vMiniShopFactory, &Scene::m_vMainMenuBoosterScroll, 1,
     {66, 68, 27, 13, 17, 32, 33}, 27, {364, 365, 366}, scene_records::OFS_FACTORY_HOLD, &Scene::OnSetFactoryLV, true, 1, 9,
     0, &CXRenderBattleUI::m_bBoosterLevelsSet, false, 10, 21},
    {&Scene::m_bOpenDefense, &Scene::m_vMiniShopDefense, &Scene::m_vMainMenuDefenseScroll, 2,
     {66, 68, 28, 13, 17, 32, 33}, 28, {367, 368, 369}, scene_records::OFS_DEFENSE_HOLD, &Scene::OnSetDefenseLV, false, 28, 20,
     1, &CXRenderBattleUI::m_bDefenseLevelsSet, true, 0, 8},
};

// The booster roll's price values of item indexes 10..21.
constexpr int c_iBoosterPrice[12] = {600, 800, 300, 300, 750, 700, 1000, 800, 900, 50, 0, 0};
// The defence roll's stat rows by item index 0..8.
constexpr XItemRow c_XDefenseRows[9] = {{3, 54}, {3, 57}, {3, 59}, {-1, 0}, {-1, 0}, {-1, 0}, {3, 60}, {3, 61}, {4, 12}};

const PVRTVec3 c_vSwitchPos(630, 115, 0);
// The booster and defence screens share one list area.
const PVRTVec2 c_vGridAt = RectAt(c_vMenuListRect[3]), c_vGridSize = RectSize(c_vMenuListRect[3]);
constexpr float c_fDragGain = 1.65f, c_fDragThreshold = 5.0f;

CXRenderBattleUI* Host() { return CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr; }

int SwitchFrame(int64_t word) { return word == 0 ? 5 : 4; }

void ClearSelectNumber(Scene& s) {
    if (s.m_iMiniShopSelectNumber[1] != 0) s.m_iMiniShopSelectNumber[0] = s.m_iMiniShopSelectNumber[1] = 0;
}

// The switch hint over a battle: once per battle and page.
void SwitchHint(Scene& s, const XItemWindow& w, int64_t word) {
    CXGameUIScript* script = s.m_pXGameUIScript;
    if (s.m_bUIPause == 0 || word != 0 || !script || script->m_iLobbyNotice[w.hint] != 0) return;
    auto* p = new CXGameUIPopUp();
    p->SetDisappear(lobby_window::Text(3, 7), 1);
    if (CXRenderBattleUI* host = Host())
        host->OBM_SendAddObjMsg(p);
    else
        delete p;
    ++script->m_iLobbyNotice[w.hint];
}

void DragTest(Scene& s) {
    CXMouse* mouse = CXSystems::GetMouse();
    if (!mouse) return;
    if (mouse->IsTouched(1, c_vGridAt, c_vGridSize, nullptr) == 1) ClearSelectNumber(s);
    XTouchControl t;
    if (mouse->IsTouched(2, c_vGridAt, c_vGridSize, &t) == 1 && std::fabs((t.y - t.prevY) * c_fDragGain) > c_fDragThreshold)
        ClearSelectNumber(s);
}

void AdvanceLobbyTutorial(Scene& s) {
    int& step = s.m_iLobbyTutorialStep;
    if (step == 1 || step == 4 || step == 6 || step == 8 || step == 10) ++step;
}

// The roll's cost input of an item index; false for a defence item without a stat row.
bool ItemCost(const XItemWindow& w, int index, int64_t& cost) {
    using Shop = CXGameUIBattleMiniShop;
    if (!w.bDefense) {
        const float power = static_cast<float>(c_iBoosterPrice[index - 10]) / 300.0f;
        cost = Shop::GetBuyHeroCost(Shop::c_XGameBuyUnitCost, 3, power, 0);
        return true;
    }
    const XItemRow& r = c_XDefenseRows[index];
    const XStatePlayer* row = r.kind < 0 ? nullptr : scene_buttons::StatRow(r.kind, r.row);
    if (!row) return false;
    cost = Shop::GetBuyHeroCost(Shop::c_XGameBuyUnitCost, 4, row->fBuildMineral / 300.0f, 0) / 50;
    return true;
}

} // namespace

void CXGameUIScene::OnMoveMainMenuBooster() { OnMoveMainMenuItems(WINDOW_BOOSTER); }
void CXGameUIScene::OnMoveMainMenuDefense() { OnMoveMainMenuItems(WINDOW_DEFENSE); }
void CXGameUIScene::OnDrawMainMenuBooster() { OnDrawMainMenuItems(WINDOW_BOOSTER); }
void CXGameUIScene::OnDrawMainMenuDefense() { OnDrawMainMenuItems(WINDOW_DEFENSE); }

void CXGameUIScene::OnMoveMainMenuItems(int window) {
    const XItemWindow& w = c_XItemWindows[window];
    int& open = this->*w.open;
    if (lobby_window::IsNextView() || open == 0) return;
    const auto refresh = w.refresh;
    if (StartLobbyWindow(open)) {
        CXRenderBattleUI* host = Host();
        if (host && host->*w.viewFlag == 0) {
            (this->*refresh)();
            if (w.bBuyFirst)
                if (CXGameUIShop* shop = Shop()) shop->SetBuyFactoryItem();
        }
        if (host) host->*w.viewFlag = 1;
        return;
    }
    if (open == 2 && IsLobbyWindowLoading() == false) {
        const int queued = m_bLoadMenuQueue;
        m_bLoadMenuQueue = 1;
        for (int sheet : w.sheets)
            LoadSpriteGameBattle(sheet);
        m_bLoadMenuQueue = queued;
    }
    ++open;

    if (IsLobbyWindowClosePressed()) {
        open = 0;
        AdvanceLobbyTutorial(*this);
        EndPauseTutorial(*this);
        lobby_window::FreeSheets(*this, {w.ownSheet});
        if (m_iVersusMatchBase != 0) RollMainMenuItemsEnemy(window);
        m_iMiniShopScreen = m_iMiniShopKeptScreen;
        m_iSelectedID = m_iMiniShopKeptSelectID;
        BannerHook();
        CloseLobbyWindow(101, {}, {});
        ResetLobbyWindowLoads();
        return;
    }

    const int64_t word = scene_records::OptionsExtWord(w.switchWord);
    if (lobby_window::Button(m_XWindowButton[c_iSwitchButton], m_pXSpriteUI[32], 2, SwitchFrame(word), PVRTVec3(1, 1, 1), c_vSwitchPos)) {
        const int64_t next = (word + 1) % 2;
        scene_records::SetOptionsExtWord(w.switchWord, next);
        scene_records::SaveOptionsExt();
        CXMusic::OnPlayWave(101, -1, 0, -1.0f);
        SwitchHint(*this, w, next);
    }
    DragTest(*this);

    PVRTVec3& offset = this->*w.offset;
    if (m_iMiniShopScreen == w.page) {
        if (HoldGridOffset(offset, CountVisible(this->*w.list))) ClearSelectNumber(*this);
        SaveGridOffset(window, offset);
    }
    MoveMenuButtons(*this, {w.menu[0], w.menu[1], w.menu[2]});
    MoveList(this->*w.list, offset);
    (this->*refresh)();
    if (CXGameUIShop* shop = Shop()) shop->OnMoveMiniShop();
}

void CXGameUIScene::RollMainMenuItemsEnemy(int window) {
    const XItemWindow& w = c_XItemWindows[window];
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    const int64_t group = scene_records::OptionsExtWord(pvp_build::OFS_PVP_LEAGUE_GROUP);
    const int64_t vsMode = scene_records::OptionsExtWord(pvp_build::OFS_PVP_VSMODE);
    int h = 0;
    if (group == 1) h = 8;
    else if (group == 2) h = 12;
    else return;
    auto& table = w.bDefense ? params->m_XDefenseItems : params->m_XFactoryItems;
    int64_t cost = 0;
    for (int index = w.rollFirst; index <= w.rollLast; ++index) {
        int64_t c = 0;
        // An item without a stat row keeps the cost of the item before it.
        if (ItemCost(w, index, c)) cost = c;
        XGameBattleItem& own = table[0][index];
        if (own.bEnable == 0) continue;
        own.bEnable = 0;
        int64_t p = scene_buttons::BattleItemCount(own) == 0 ? h : h + 10 - 2 * vsMode;
        if (cost != 0) p -= std::min(cost, p * 90 / 100);
        p = std::max<int64_t>(p, 0);
        if (!CXSurface::IsRandom(100, static_cast<float>(p))) continue;
        scene_buttons::SetBattleItemCount(table[1][index], 1);
        plat::LogDebug("iFactoryRate, %d", index + 1);
    }
}

void CXGameUIScene::OnDrawMainMenuItems(int window) {
    const XItemWindow& w = c_XItemWindows[window];
    if (lobby_window::IsNextView() || this->*w.open == 0) return;
    const PVRTVec3 offset = this->*w.offset;
    VXSPRITE* ui = m_pXSpriteUI[32];
    DrawPart(m_pXSpriteUI[66], 0, 0, PVRTVec3(568, 320, 0), 1.05f);
    DrawLobbyWindowClose();
    DrawPart(ui, 8, 0, PVRTVec3(880, 350, 0), 1);
    DrawTitle(lobby_window::Text(12, w.titleLine), c_vListIconOffset.x);
    DrawMenuButtons(*this, {w.menu[0], w.menu[1], w.menu[2]});
    DrawList(this->*w.list, offset);
    DrawSelected(*this, offset);
    DrawGridFrame(*this);
    const int64_t word = scene_records::OptionsExtWord(w.switchWord);
    DrawPart(ui, 2, SwitchFrame(word), c_vSwitchPos, 1);
    lobby_window::DrawText(-997, lobby_window::Text(8, w.captionLine), PVRTVec2(595, 115), 32, PVRTVec3(0.75f, 0.75f, 0.75f), 2);
    if (CXGameUIShop* shop = Shop()) shop->OnDrawMiniShop();
    OnLoadingTextureMenu();
}
