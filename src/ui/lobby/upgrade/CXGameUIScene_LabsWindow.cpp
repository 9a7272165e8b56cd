// The labs page: the base upgrades' tool buttons in the item grid, the base table kept equal to the saved
// levels every frame, the return to the power-up page it was opened from, and the labs tutorial.
#include "ui/battle/CXGameUIScene.h"

#include "render/CXRender2D.h"
#include "render/VXSPRITE.h"
#include "shell/CXMusic.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/upgrade/UpgradeWindowKit.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <cmath>

using namespace upgrade_window;

namespace {

// The page number is compared with m_iMiniShopScreen, while the grid number picks the slot of the
// saved scroll offsets; the two are separate numberings and can't be swapped.
constexpr int c_iToolsText = 49, c_iToolsSheet = 31, c_iLabsPage = 0, c_iLabsGrid = 2;
constexpr int c_iReturnPage = 18; // the power-up page of the base-cost upgrade
constexpr float c_fDegree = 3.14159265f / 180.0f;

bool IsLabTutorialStage() {
    const int64_t p = scene_records::GetCampaignProgress();
    return IsCampaign() && (p == 3 || p == 4);
}

// The frame of a tick for the pointer: no modulo for a motion without frames, frame 0 for a count of -1.
int PointerFrame(const VXSPRITE* sprite, int motion, long long tick) {
    // The motion is checked against the sprite's count before pMotion is indexed; a missing sprite
    // or motion gives frame 0.
    if (!sprite || !sprite->pMotion || motion >= sprite->nSprCount) return 0;
    const int delay = static_cast<int>(sprite->pMotion[motion].fDelay);
    const int count = sprite->pMotion[motion].nFrameCount;
    if (count == -1) return 0;
    // A delay below 1 is cut to 0 and counts as 1, so the division can't fail. With tick 25, delay
    // 4 and 5 frames, 25 / 4 = 6 and 6 % 5 gives frame 1.
    const long long f = tick / (delay == 0 ? 1 : delay);
    return static_cast<int>(count == 0 ? f : f % count);
}

} // namespace

// m_bOpenLabs is a frame counter, not a plain flag: 0 is closed, and each open frame that passes
// StartLobbyWindow adds one. The reference makes every change here reach the member.
void CXGameUIScene::OnMoveMainMenuLabs() {
    int& open = m_bOpenLabs;
    if (lobby_window::IsNextView() || open == 0) return;
    if (StartLobbyWindow(open)) return;
    // The test for 2 comes before the increment, so the loads are queued on a single frame of an
    // opening.
    if (open == 2 && !IsLobbyWindowLoading())
        QueueLobbyWindowLoads({66, 68, c_iToolsSheet, 12, 13, 17, 22, 32, 33}, {{"context_tools%02d", 1, c_iToolsText}});
    ++open;

    if (!IsLobbyWindowClosePressed()) {
        if (m_iMiniShopScreen == c_iLabsPage) {
            // The offset is held in range before it is saved and before MoveList uses it, so
            // neither the store nor the buttons get an overscrolled value.
            HoldGridOffset(m_vMainMenuLabsScroll, CountVisible(m_vMiniShopTools));
            SaveGridOffset(c_iLabsGrid, m_vMainMenuLabsScroll);
        }
        MoveMenuButtons(*this, {363});
        MoveList(m_vMiniShopTools, m_vMainMenuLabsScroll);
        SetPlayerBaseLV();
        if (CXGameUIShop* shop = Shop()) shop->OnMoveMiniShop();
        return;
    }

    open = 0;
    // Closing moves the tutorial by its state: 7 goes on to 8 and clears the pause and the shop,
    // while 6 falls back to 5. Other states stay as they are.
    if (IsLabTutorialStage()) {
        if (m_iMenuTutorialState == 7) {
            m_iMenuTutorialState = 8;
            ResetUIPause();
            if (CXGameUIShop* shop = Shop()) shop->Reset();
        } else if (m_iMenuTutorialState == 6) {
            m_iMenuTutorialState = 5;
        }
    }
    EndPauseTutorial(*this);
    if (m_iMainMenuLabsReturn != 0) {
        m_iMainMenuLabsReturn = 0;
        // The screen and selection kept for the return are put back before the power-up page is
        // opened, because that page draws the unit of m_iSelectedID. The nonzero page number is
        // itself what opens it.
        m_iMiniShopScreen = m_iMiniShopKeptScreen;
        m_iSelectedID = m_iMiniShopKeptSelectID;
        m_bOpenPowerUp = c_iReturnPage;
    }
    if (m_pXGameUIStage) m_pXGameUIStage->SetBaseStatLV();
    BannerHook();
    CloseLobbyWindow(101, {c_iToolsSheet}, {c_iToolsText});
    ResetLobbyWindowLoads();
}

void CXGameUIScene::OnDrawMainMenuLabs() {
    const int open = m_bOpenLabs;
    if (lobby_window::IsNextView() || open == 0) return;
    VXSPRITE* ui = m_pXSpriteUI[32];
    DrawPart(m_pXSpriteUI[66], 0, 0, PVRTVec3(568, 320, 0), 1.05f);
    DrawLobbyWindowClose();
    DrawPart(ui, 8, 0, PVRTVec3(880, 350, 0), 1);
    DrawPart(ui, 8, 3, PVRTVec3(880, 310, 0), 1);
    DrawTitle(lobby_window::Text(12, 15), 85);
    DrawMenuButtons(*this, {363});
    DrawList(m_vMiniShopTools, m_vMainMenuLabsScroll);
    DrawSelected(*this, m_vMainMenuLabsScroll);
    // The frame comes after the list and the selection mark, so its top and bottom parts cover
    // buttons scrolled under them.
    DrawGridFrame(*this);
    if (CXGameUIShop* shop = Shop()) shop->OnDrawMiniShop();

    CXGameUIStage* stage = m_pXGameUIStage;
    if (IsLabTutorialStage() && stage) {
        const CXGameUIBattleMiniShop* selected = m_pMiniShopSelect;
        if (m_iMenuTutorialState == 7 && stage->m_bHintFlag == 0 && stage->m_iLobbyHintCount <= 90) {
            // Drawing advances this count. From 1 the pointer shows for 90 draws, until the count
            // is 91; a count of 0 never moves, so the pointer stays.
            if (stage->m_iLobbyHintCount != 0) ++stage->m_iLobbyHintCount;
            VXSPRITE* pointer = GetAppendSpriteUI(760);
            const long long tick = selected ? selected->m_iTick : m_iTick;
            DrawPart(pointer, 3, PointerFrame(pointer, 3, tick), PVRTVec3(20, 63, 0), 0.9f);
        }
        if (m_iMenuTutorialState == 6 && open > 29) {
            // Ten degrees a tick make one swing every 36 ticks, with y between 290 and 310.
            // Without a selected button the bubble rests at 300.
            const float y = selected ? 300.0f + 10.0f * std::sin(static_cast<float>(selected->m_iTick) * 10.0f * c_fDegree) : 300.0f;
            CXRender2D::DrawRect(145, 115, 475, 400, PVRTVec4(0, 0, 0, 0.5f), nullptr);
            DrawPart(m_pXSpriteUI[17], 21, 3, PVRTVec3(618, y, 0), 1);
            const int line = scene_records::GetCampaignProgress() == 3 ? 31 : 33;
            lobby_window::DrawText(-997, lobby_window::Text(30, line), PVRTVec2(618, y), 35, PVRTVec3(0.086f, 0.220f, 0.459f));
        }
    }
    OnLoadingTextureMenu();
}
