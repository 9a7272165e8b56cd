// The hero window over a real lobby scene: open it, run its frames, own units, set the campaign progress.
#pragma once

#include "../windows/WindowsFixture.h"

#include "render/CXSpriteLoading.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/units/HeroWindowAccess.h"

#include <functional>

namespace units_test {

class UnitsTest : public windows_test::WindowsTest {
protected:
    CXFileIOGameExt& GameExt() { return *IO().m_pXFileIOGameExt->m_pClass; }
    // Exactly the first n heroes owned (a new record owns the starting hero).
    void OwnHeroes(int n) {
        for (int i = 0; i < 62; ++i) GameExt().m_XUnits[0][i].bOpen = i < n ? 1 : 0;
    }
    void SetProgress(int64_t p) { Game().fStage[Params().m_iCampaignSlot] = p; }
    // The lobby with the hero window opened and run until its load is over.
    CXGameUIScene& OpenHeroWindow(int tab = 0) {
        CXGameUIScene& s = NewLobby();
        s.m_iMiniShopUnitTab = tab;
        s.m_bOpenHero = 1;
        for (int i = 0; i < 30 && s.m_bOpenHero < 5; ++i) Step();
        EXPECT_GE(s.m_bOpenHero, 5);
        return s;
    }
    // Only the first n hero cards count as shown.
    static void ShowCards(CXGameUIScene& s, int n) {
        int k = 0;
        for (CXGameUIBattleMiniShop* b : s.m_vMiniShopUnits[0]) b->m_bVisible = b->m_iGroup == 0 && k++ < n;
    }
    // The pop-ups dismissed (while any is up the lobby's windows wait).
    void DrainPopUps() {
        host->OBM_ListAddProc();
        for (CXGameUIPopUp* p : host->m_vecPopUp) delete p;
        host->m_vecPopUp.clear();
        Step(); // the window's buttons had waited under them
    }
    int PopUps() {
        host->OBM_ListAddProc();
        return static_cast<int>(host->m_vecPopUp.size());
    }
    // A button takes a new press one frame after its click.
    void TapClose() {
        Tap(20, 43);
        Step();
    }
    // A frame as the battle view runs it while paused: the lobby chain alone.
    void PauseFrame() {
        Scene().OnMoveUIMiniShop();
        Scene().OnDrawUIMiniShop();
        CXSystems::GetMouse()->Release();
    }
    void PauseTap(float x, float y) {
        Touch(TOUCH_PHASE_BEGAN, x, y);
        PauseFrame();
        Touch(TOUCH_PHASE_ENDED, x, y);
        PauseFrame();
    }
    // A finger moved inside the card list from y to y + dy (game points), one frame.
    void MoveInList(float y, float dy) {
        CXSystems::GetMouse()->Set(TOUCH_PHASE_MOVED, PVRTVec2(200, 640 - (y + dy)), PVRTVec2(200, 640 - y));
        Step();
    }
    // Sprite draws of a frame (sheet, motion, frame, position).
    struct XDrawnSprite {
        const VXSPRITE* sprite;
        int motion, frame;
        PVRTVec3 pos;
    };
    std::vector<XDrawnSprite> DrawnSprites(const std::function<void()>& draw) {
        static std::vector<XDrawnSprite>* sink = nullptr;
        std::vector<XDrawnSprite> out;
        sink = &out;
        CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* sp, PVRTVec3 pos, PVRTVec3, PVRTVec3, const XRenderDESC& d) {
            sink->push_back({sp, d.iCurMotion, d.iCurFrame, pos});
        };
        draw();
        CXRender2D::m_pfnSpriteWatch = nullptr;
        sink = nullptr;
        return out;
    }
    static int Count(const std::vector<XDrawnSprite>& v, const VXSPRITE* sp, int motion, int frame) {
        int n = 0;
        for (const XDrawnSprite& d : v)
            if (d.sprite == sp && d.motion == motion && d.frame == frame) ++n;
        return n;
    }
};

} // namespace units_test
