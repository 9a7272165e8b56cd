// The upgrade pages' shared steps.
#include "ui/lobby/upgrade/UpgradeWindowKit.h"

#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXTransform.h"
#include "render/XRenderDESC.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>

namespace upgrade_window {

void DrawPart(VXSPRITE* sheet, int motion, int frame, PVRTVec3 pos, float scale, int blend, float alpha) {
    // A sheet that isn't there draws nothing, so callers can pass sprite slots without testing
    // them.
    if (!sheet) return;
    XRenderDESC d;
    d.iCurMotion = motion;
    d.iCurFrame = frame;
    d.iBlend = blend;
    d.fAlpha = alpha;
    CXRender2D::DrawSpriteSDF(sheet, pos, PVRTVec3(), PVRTVec3(scale, scale, scale), &d);
}

// Null when the systems, the battle UI or its shop is absent, so each caller tests the result
// before using it.
CXGameUIShop* Shop() {
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    return host ? host->m_pXGameUIShop : nullptr;
}

void BannerHook() {
    if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->OnVisibleBannerView(0);
}

// Null entries and hidden buttons don't count, so the scroll range of HoldGridOffset follows what
// is visible rather than the list's size.
int CountVisible(const ButtonList& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const CXGameUIBattleMiniShop* b) { return b && b->m_bVisible; }));
}

// Holds y between the floor and 0, changing the caller's offset in place, and returns true only
// when it had to be corrected.
bool HoldGridOffset(PVRTVec3& offset, int visible) {
    const int rows = static_cast<int>(CXTransform::RoundUp(static_cast<float>(visible - 1) / 3.0f));
    // Each row is 82 high. With 31 visible buttons, 30 / 3 = 10 rows give a floor of 184 - 820 =
    // -636. At least 8 rows are counted, so the floor is never above -472 and can't cross the
    // upper limit of 0, even for an empty list.
    const float floor = 184.0f - 82.0f * static_cast<float>(std::max(rows, 8));
    if (offset.y > 0) {
        offset.y = 0;
        return true;
    }
    if (offset.y < floor) {
        offset.y = floor;
        return true;
    }
    return false;
}

void SaveGridOffset(int page, const PVRTVec3& offset) {
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    // The store is indexed by page, so a number outside 0..3 is dropped rather than written.
    if (!data || page < 0 || page > 3) return;
    data->m_vMainMenuItemScrollSaved[page][0] = offset.x;
    data->m_vMainMenuItemScrollSaved[page][1] = offset.y;
    data->m_vMainMenuItemScrollSaved[page][2] = offset.z;
}

// The offset is a copy, so all buttons of one pass move by the same amount even if a step changes
// the scene's scroll.
void MoveList(ButtonList& list, PVRTVec3 offset) {
    // The list end is read again after every step: a button's step may add entries.
    for (size_t i = 0; i < list.size(); ++i)
        if (CXGameUIBattleMiniShop* b = list[i]) CXGameUIScene::MoveLobbyListButton(*b, offset, 1);
}

void DrawList(ButtonList& list, PVRTVec3 offset) {
    for (size_t i = 0; i < list.size(); ++i)
        if (CXGameUIBattleMiniShop* b = list[i]) CXGameUIScene::DrawLobbyListButton(*b, offset);
}

void DrawSelected(CXGameUIScene& scene, PVRTVec3 offset) {
    CXGameUIBattleMiniShop* b = scene.m_pMiniShopSelect;
    if (!b) return;
    // Both positions are shifted by the scroll for the drawing and then restored from copies.
    // Adding and subtracting the offset instead could leave rounding errors that build up over
    // frames.
    const PVRTVec3 pos = b->m_vPos, home = b->m_vPosBase;
    b->m_vPos += offset;
    b->m_vPosBase += offset;
    b->DrawSelectedRect();
    b->m_vPos = pos;
    b->m_vPosBase = home;
}

void MoveMenuButtons(CXGameUIScene& scene, std::initializer_list<int> ids) {
    // Goes by index and reads the size anew each time, as in MoveList, so the loop stays valid if
    // a button's step adds entries to the menu.
    for (size_t i = 0; i < scene.m_vMiniShopMenu.size(); ++i) {
        CXGameUIBattleMiniShop* b = scene.m_vMiniShopMenu[i];
        if (b && std::find(ids.begin(), ids.end(), b->m_iID) != ids.end()) b->OnTransform();
    }
}

void DrawMenuButtons(CXGameUIScene& scene, std::initializer_list<int> ids) {
    for (CXGameUIBattleMiniShop* b : scene.m_vMiniShopMenu)
        if (b && std::find(ids.begin(), ids.end(), b->m_iID) != ids.end()) b->OnRender2D();
}

bool IsCampaign() {
    // Without the parameters this is false, so the tutorial steps that depend on it are skipped.
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    return params && params->m_iGameMode == 0;
}

void EndPauseTutorial(CXGameUIScene& scene) {
    const int t = scene.m_iUIPauseTutorial;
    // Only the states -2, -1 and 1 are ended here; any other value, or a mode other than the
    // campaign, leaves the pause untouched.
    if (!IsCampaign() || (t != -2 && t != -1 && t != 1)) return;
    scene.ResetUIPause();
    scene.m_iUIPauseTutorial = 0;
    // The stage holds its own pause tutorial state, so it is cleared together with the scene's to
    // keep the two in step.
    if (scene.m_pXGameUIStage) scene.m_pXGameUIStage->m_iPauseTutorial = 0;
}

void DrawTitle(const std::string& text, float x) {
    // Only x is the caller's choice; the height comes from the list icon offset, which keeps the
    // titles of all callers on one line.
    lobby_window::DrawText(-1000, text, PVRTVec2(x, c_vListIconOffset.y), 55, c_vTitleColour, 0);
}

// Must be drawn after the list, since the two frame parts at y 115 and 640 lie over the ends of
// the scrolled grid.
void DrawGridFrame(CXGameUIScene& scene) {
    VXSPRITE* sheet = scene.m_pXSpriteUI[32];
    DrawPart(sheet, 8, 1, PVRTVec3(375, 115, 0), 1);
    DrawPart(sheet, 8, 2, PVRTVec3(375, 640, 0), 1);
    lobby_window::DrawText(-999, "ALL", PVRTVec2(147, 110), 45);
}

} // namespace upgrade_window
