// The shop panel's life, pages and frame steps: input first to the windows it hosts, then its close
// button and the menu buttons, then the open page.
#include "ui/lobby/shop/CXGameUIShop.h"

#include "constants/LayoutConstants.h"
#include "platform/Clock.h"
#include "render/CXRender2D.h"
#include "render/CXSpriteLoading.h"
#include "render/CXSystemFiles.h"
#include "render/XRenderDESC.h"
#include "shell/CXEngine.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/dormant/CXGameUINPC.h"
#include "ui/lobby/shop/ShopFormat.h"
#include "ui/lobby/shop/XShopPackLinks.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <ctime>
#include <string>

namespace {

// Runs a full-screen panel whose state hangs on m_iTab, where 0 means closed. Set stores the page
// number and puts a text job and two sheets into the scene's loading, OnTransform and OnDraw then
// step and paint whatever page the number names, and Reset returns it to 0 and clears the loading
// state. The loading words, the job list and the sprite sheets belong to the scene and are shared
// with other windows, so Reset asks which of those are open before it releases common sprites. The
// scene is looked up on each call and may be null.
constexpr int c_iTextSlot = 35;
// These numbers serve both as load ids and as indexes into the scene's m_pXSpriteUI. Set loads 63
// and 66, while 68 is only read here.
constexpr int c_iSheetFrame = 63, c_iSheetPage = 66, c_iSheetParts = 68;
constexpr int c_iSheetBattleShipA = 52, c_iSheetBattleShipB = 53;
constexpr int c_iSheetSpeed = 12, c_iSpeedVideoMotion = 29;
constexpr float c_fSpeedVideoScale = 0.8f;
// Comes to 2153. Set stores it in m_fPageX for page 4, and OnTransform copies that to m_vPos.x.
constexpr float c_fPageFree = 568 + 1530 - 10 + 65;
constexpr float c_fCloseScale = c_vListNameOffset.z;
const PVRTVec3 c_vClosePos(c_vListNameOffset.x, c_vListNameOffset.y, 0);

CXGameUIScene* Scene() {
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    return host ? host->GetScene() : nullptr;
}

bool IsShopMenuButton(const CXGameUIBattleMiniShop* b) { return b && b->m_iID >= 372 && b->m_iID <= 374; }

void DrawSheet(VXSPRITE* sheet, int motion, int frame, PVRTVec3 pos, float scale) {
    lobby_window::DrawFrame(sheet, motion, frame, pos, PVRTVec3(scale, scale, 1));
}

// The gem, gold and event pages sell nothing here: they say so, so that a shortage that opens one of them
// reads as what it is and the player sees the close button to go back.
void DrawPackNotice(int tab) {
    // Pages 1 to 3 take texts 63 to 65 as their first line; the second is 67 on page 3 and 66 on
    // the others. Page 2, for example, shows 64 and 66 under the title 61 that OnDrawShop picks.
    CXRender2D::DrawString(-1000, lobby_window::Text(35, 62 + tab), PVRTVec2(568, 300), 55, c_vColorCream, 1, 1,
                           nullptr);
    CXRender2D::DrawString(-1000, lobby_window::Text(35, tab == 3 ? 67 : 66), PVRTVec2(568, 370), 40, c_vColorCream,
                           1, 1, nullptr);
}

} // namespace

// The trailing parentheses value-initialise the 42 records, which matters because OnDrawShop reads
// the press state of button 0 even if OnMove has not run yet.
CXGameUIShop::CXGameUIShop() : m_pXButton(new CXButton[c_iButtons]()) { XShopPackLinks::RegisterIfNone(); }

// Frees only what the panel itself owns; sheets and load jobs held by the scene are the business
// of Reset.
CXGameUIShop::~CXGameUIShop() {
    delete[] m_pXButton;
    m_pXButton = nullptr;
    for (CXGameUINPC* npc : m_listXNPC)
        delete npc;
    m_listXNPC.clear();
}

void CXGameUIShop::OnTransform() {
    OnMove();
    ++m_iFrame;
    // Runs after OnMove, so a close in this frame has already set the page to 0 and the position
    // stays as it was.
    if (m_iTab >= 1 && m_iTab <= 4) m_vPos.x = m_fPageX;
}

void CXGameUIShop::OnMove() {
    CXGameUIScene* scene = Scene();
    if (scene) {
        // Each hosted window steps first and is tested afterwards. While it stays open the return
        // keeps the press from also reaching the shop beneath it; one that closes in its own step
        // lets the shop run in the same frame.
        scene->OnMoveGameRewardType();
        if (scene->m_iGameRewardType != 0) return;
        scene->OnMoveGameServerGift();
        if (scene->m_iGameServerGift != 0) return;
    }
    VXSPRITE* parts = scene ? scene->m_pXSpriteUI[c_iSheetParts] : nullptr;
    int close = lobby_window::Button(m_pXButton[0], parts, 3, 0, PVRTVec3(c_fCloseScale, c_fCloseScale, 1), c_vClosePos)
                    ? 1
                    : 0;
    // The back key counts as the same press, so both in one frame close once.
    if (CXViewEntry* view = CXEngine::GetCurrentView()) view->GetBackClicked(close);
    if (close) {
        CXMusic::OnPlayWave(101, -1, 0, -1);
        // The pack pages 1 to 3 show only their notice here; they close like the others so no opener strands
        // the player behind them.
        Reset();
    }
    // There is no return after a close: the menu buttons still step in that frame, while both page
    // steps below are skipped because m_iTab is now 0.
    OnMoveMiniShop();
    if (m_iTab == ID_TAB_FREE) OnMoveFreeGems();
    if (m_iTab == ID_TAB_SPEED) MoveGameSpeed3XButtons();
}

void CXGameUIShop::Set(int tab) {
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->ResetAcknowledged();
    // The page changes before the scene is checked, so switching pages takes effect even when the
    // loading below is skipped.
    m_iTab = tab;
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    if (tab == ID_TAB_FREE) {
        m_fPageX = c_fPageFree;
        if (CXGameUIStage* stage = host ? host->GetStage() : nullptr) stage->ResetVisibleAdFullReward();
        SetBoosterIDVideoAD();
    }
    CXGameUIScene* scene = host ? host->GetScene() : nullptr;
    // While the queue mode is on, the page's resources are already on their way.
    if (!scene || scene->m_bLoadMenuQueue != 0) return;
    scene->m_bLoadMenuText = 1;
    // This word makes later calls of Set return above instead of queueing the same job again;
    // Reset clears it for the next opening.
    scene->m_bLoadMenuQueue = 1;
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->ResetGameUIFileTXT(c_iTextSlot);
    auto* job = new CXSpriteLoading;
    // Gives "context_shop01", the text file meant for slot 35, whose old content was emptied just
    // above.
    job->strName = shop_format::Format("context_shop%02d", 1);
    job->iKind = 2;
    job->iID = c_iTextSlot;
    job->iCount = 1;
    // The list holds raw pointers, and Reset deletes the jobs still in it.
    scene->m_vLoadMenu.push_back(job);
    scene->LoadSpriteGameBattle(c_iSheetFrame);
    scene->LoadSpriteGameBattle(c_iSheetPage);
}

void CXGameUIShop::Reset() {
    m_iTab = ID_TAB_CLOSED;
    m_XCountUp[0] = m_XCountUp[1] = XCountUp{};
    CXGameUIScene* scene = Scene();
    if (scene) scene->ResetGetColonyBonus();
    // The text table does not depend on the scene, so it is emptied before the null check that
    // ends the method.
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->ResetGameUIFileTXT(c_iTextSlot);
    if (!scene) return;
    // The battleship window uses these two sheets as well, so they stay while it is open.
    if (!scene->m_bOpenBattleShip) lobby_window::FreeSheets(*scene, {c_iSheetBattleShipA, c_iSheetBattleShipB});
    // Any one of these six windows keeps the player body sprites alive; releasing them regardless
    // would take them from a window still on screen.
    const bool bodiesInUse = scene->m_bOpenHero || scene->m_bOpenSuits || scene->m_bOpenMechanic ||
                             scene->m_bOpenCostume || scene->m_bOpenPVP || scene->m_bOpenArcade;
    if (!bodiesInUse) scene->ReleaseSpritePlayerBodyID();
    // The page sheet stays: the lobby opens the shop often.
    scene->ReleaseSpriteGameBattle(c_iSheetFrame);
    scene->m_bLoadMenuText = 0;
    scene->m_bLoadMenuQueue = 0;
    // The position goes back to 0 together with the emptied list, so it cannot point past the jobs
    // of the next opening. The loop below deletes every job in the scene's list, not just the one
    // Set added.
    scene->m_iLoadMenuIndex = 0;
    for (CXSpriteLoading* job : scene->m_vLoadMenu)
        delete job;
    scene->m_vLoadMenu.clear();
}

void CXGameUIShop::OnMoveMiniShop() {
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    for (CXGameUIBattleMiniShop* b : scene->m_vMiniShopMenu)
        if (IsShopMenuButton(b)) b->OnTransform();
}

void CXGameUIShop::OnDrawMiniShop() {
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    for (CXGameUIBattleMiniShop* b : scene->m_vMiniShopMenu)
        if (IsShopMenuButton(b)) b->OnRender2D();
}

void CXGameUIShop::OnDraw() {
    OnDrawShop();
    if (m_iTab == ID_TAB_SPEED) OnDrawGameSpeed3X();
    // Drawn last so that both windows lie over the page, with the reward window on top; OnMove
    // gives them input in the opposite order, topmost first.
    if (CXGameUIScene* scene = Scene()) {
        scene->OnDrawGameServerGift();
        scene->OnDrawGameRewardType();
    }
}

void CXGameUIShop::OnDrawGameSpeed3X() {
    if (m_iTab != ID_TAB_SPEED) return;
    DrawGameSpeed3XButtons();
}

void CXGameUIShop::DrawGameSpeed3XButtons() {
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    const PVRTVec3 at(c_vSpeed3XButtonPos.x, c_vSpeed3XButtonPos.y, 0);
    DrawSheet(scene->m_pXSpriteUI[c_iSheetSpeed], c_iSpeedVideoMotion, 0, at, c_fSpeedVideoScale);
}

void CXGameUIShop::OnDrawShop() {
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    VXSPRITE* parts = scene->m_pXSpriteUI[c_iSheetParts];
    if (m_iTab >= 1 && m_iTab <= ID_TAB_FREE) {
        // The backdrop is left out while its sheet is null, and the title and page content are
        // still drawn.
        if (VXSPRITE* page = scene->m_pXSpriteUI[c_iSheetPage]) {
            XRenderDESC desc;
            desc.iBlend = 2;
            desc.vColor = c_vColorGray60;
            CXRender2D::DrawSpriteSDF(page, PVRTVec3(568, 320, 0), PVRTVec3(), PVRTVec3(1.05f, 1.05f, 1), &desc);
        }
        CXRender2D::DrawString(-1000, lobby_window::Text(7, 10), PVRTVec2(100, 40), 55, c_vColorCream, 0, 1, nullptr);
        DrawSheet(parts, 0, 1, PVRTVec3(568, 140, 0), 1.0f);
        DrawSheet(parts, 0, 3, PVRTVec3(180, 130, 0), 0.65f);
        const std::string tab = m_iTab == ID_TAB_FREE ? lobby_window::Text(4, 19) : lobby_window::Text(35, 59 + m_iTab);
        CXRender2D::DrawString(-1000, tab, PVRTVec2(180, 105), 52, c_vColorCream, 1, 1, nullptr);
        if (m_iTab == ID_TAB_FREE)
            OnDrawFreeGems();
        else
            DrawPackNotice(m_iTab);
        OnDrawMiniShop();
    }
    // Tested apart from the block above so that page 5 gets its close button and the loading step
    // too.
    if (m_iTab != ID_TAB_CLOSED) {
        // Only the drawing grows by a tenth during a press; OnMove passes the unenlarged scale for
        // the same button.
        const float scale = m_pXButton[0].m_iPressed ? c_fCloseScale * 1.1f : c_fCloseScale;
        DrawSheet(parts, 3, 0, c_vClosePos, scale);
        scene->OnLoadingTextureMenu();
    }
}

void CXGameUIShop::GetSystemMDay(int* month, int* day, int* year) {
    std::tm local{};
    // On failure the outputs keep their old values, so callers should set them beforehand. Each
    // pointer may be null when that part is not wanted.
    if (!plat::clock::LocalTime(plat::clock::Time(), local)) return;
    if (month) *month = local.tm_mon;
    if (day) *day = local.tm_mday;
    if (year) *year = local.tm_year;
}
