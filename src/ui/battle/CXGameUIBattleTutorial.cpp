// The tutorial overlay's life cycle and fade; its drawings beyond the black cover are never reached.
#include "ui/battle/CXGameUIBattleTutorial.h"

#include "render/CXGeometry.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/VXSPRITE.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIScript.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIManager.h"

// Runs a modal overlay: while active, each OnTransform hides the banner, looks for a press on the
// close button and advances the pulse counters, in that order. A press calls Disable, after which
// OnTransform does nothing and OnRender2D paints plain black. The two free functions hold the
// parts that work on state passed in or on the shared script, so another overlay can use them too.
void ClearOverlayIntro() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    CXGameUIManager* m = host && host->m_pXGameUI ? host->m_pXGameUI->m_pXGameUIManager : nullptr;
    if (m && m->m_pXGameUIScript) m->m_pXGameUIScript->m_bIntro[0] = m->m_pXGameUIScript->m_bIntro[1] = 0;
}

void DrawOverlayFade(int& fadeTick, int& fadeMode, int& active) {
    float a = 0;
    if (fadeMode == 0) {
        // Mode 0 darkens: tick 6 gives alpha 0.4, tick 15 gives 1. The overlay is switched off
        // only at tick 16, so one fully black frame is drawn first.
        a = static_cast<float>(fadeTick) / 15;
        if (a > 1) {
            a = 1;
            active = 0;
        }
    } else if (fadeMode == 1) {
        // Mode 1 brightens: tick 6 gives 0.6, tick 15 gives 0, and tick 16 ends the fade.
        a = static_cast<float>(15 - fadeTick) / 15;
        if (a < 0) {
            a = 0;
            fadeTick = 0;
            fadeMode = -1; // the fade from black is over
        }
    }
    CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, a), nullptr);
    // Mode -1 keeps the tick at 0, and OnDraw takes a zero tick to mean that no fade is running.
    if (fadeMode >= 0) ++fadeTick;
}

CXGameUIBattleTutorial::~CXGameUIBattleTutorial() {
    delete m_pXCloseButton;
    m_pXCloseButton = nullptr;
    CXGeometry::Reset();
}

void CXGameUIBattleTutorial::Initialize() {
    if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton; buy && buy->m_bBannerVisible) buy->OnVisibleBannerView(0);
    if (m_iTick == 0) CXGeometry::Reset();
}

void CXGameUIBattleTutorial::OnTransform() {
    if (!m_bActive) return;
    Initialize();
    OnMove();
    OnCheck();
}

void CXGameUIBattleTutorial::OnMove() {
    // A running fade blocks the close button.
    if (m_iFadeTick != 0) return;
    CXSprite* bank = CXGames::GetSprite();
    VXSPRITE* s = bank ? bank->GetAppendSDF(812) : nullptr;
    CXMouse* mouse = CXSystems::GetMouse();
    if (!s || !mouse) return;
    PVRTVec4 box;
    // The box holds the sprite's offset in x, y and its size in z, w, so the press area follows
    // the picture around the fixed point.
    CXRender2D::GetCollideBox(s, 4, 0, PVRTVec3(1, 1, 1), box, 0);
    const PVRTVec2 at(1080, 60); // the close button's point
    if (mouse->IsButton(m_pXCloseButton, PVRTVec2(at.x + box.x, at.y + box.y), PVRTVec2(box.z, box.w))) Disable();
}

void CXGameUIBattleTutorial::OnCheck() {
    ClearOverlayIntro();
    // A running count holds the pulse at 1. Once the count is back at 0, the pulse climbs from 1
    // and is cleared on the 20th step.
    if (m_iCountA != 0) {
        m_iPulseA = 1;
        ++m_iCountA;
    } else if (m_iPulseA != 0 && ++m_iPulseA > 20) {
        m_iPulseA = 0;
    }
    // A limit of 0 keeps this counter still.
    if (m_iCountBLimit > 0 && m_iCountB < m_iCountBLimit) ++m_iCountB;
    // Count D holds both others at 1. When it is 0, count C runs out over 20 steps with the pulse
    // still held, and then both clear together.
    if (m_iCountD != 0) {
        m_iPulseC = m_iCountC = 1;
        ++m_iCountD;
    } else if (m_iCountC != 0) {
        m_iPulseC = 1;
        if (++m_iCountC > 20) m_iPulseC = m_iCountC = 0;
    } else if (m_iPulseC != 0 && ++m_iPulseC > 20) {
        m_iPulseC = 0;
    }
    ++m_iTick;
}

void CXGameUIBattleTutorial::OnRender2D() {
    if (m_bActive) {
        OnDraw();
        return;
    }
    CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, 1), nullptr);
}

void CXGameUIBattleTutorial::OnDraw() {
    DrawUI();
    if (m_iFadeTick != 0) DrawFade();
}

void CXGameUIBattleTutorial::DrawFade() {
    DrawOverlayFade(m_iFadeTick, m_iFadeMode, m_bActive);
}

void CXGameUIBattleTutorial::Disable() {
    m_bActive = 0;
    m_iFadeTick = 1;
    m_iFadeMode = 0;
}

void CXGameUIBattleTutorial::Release() {
    CXGeometry::Reset();
}
