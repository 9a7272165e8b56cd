// The in-battle button: follows its base, cools down, draws its cost and bar, and on a press (a touch or
// the side's automatic rule) spends the side's battle resource to fire the base's weapons or walk it.
#include "battle/objects/CXUIButton.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "platform/Texture.h"
#include "render/CXGeometry.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XPartsModule.h"
#include "render/CXSurface.h"
#include "shell/CXButton.h"
#include "shell/CXMouse.h"
#include "shell/CXSystems.h"

#include <algorithm>
#include <string>

namespace {

// A part also counts as gone when the base has no module array or the index lies outside the
// module count, so a short record reads the same as a lost part. Otherwise a source position of
// exactly (0, 0) marks the loss.
bool IsModuleGone(const CXPlayer& p, int i) {
    if (!p.m_pXModule || i < 0 || i >= p.m_iModuleCount) return true;
    return p.m_pXModule[i].vSrcPos.x == 0 && p.m_pXModule[i].vSrcPos.y == 0;
}

VXSPRITE* BankSprite(int iID) {
    CXSprite* bank = CXRender2D::m_pSpriteBank;
    return bank ? bank->GetAppendSDF(iID) : nullptr;
}

} // namespace

CXUIButton::CXUIButton() : m_pXButton(new CXButton()) {}

CXUIButton::~CXUIButton() {
    delete m_pXButton;
    m_pXButton = nullptr;
}

void CXUIButton::OnTransform() {
    Initialize();
    OnMove();
    OnCheck();
}

// Only the first removal has an effect, because a button that is already inactive returns early.
void CXUIButton::OnSendMessage(int iMsg, CXObj* pSender) {
    // Hits are ignored: the button cannot be damaged.
    if (iMsg != MSG_REMOVE || IsDeactive()) return;
    Release();
    CXObj::OnSendMessage(MSG_REMOVE, pSender);
}

// The tick test lets the base scale be captured just at tick zero. OnTouch later rewrites m_vScale
// from it, so a later capture could take the enlarged pressed size as the normal one.
void CXUIButton::Initialize() {
    if (m_iCurTick != 0) return;
    InitialTargetSlave();
    m_vScaleBase = m_vScale;
}

// m_vFollowTarget works as one flag per axis: non-zero takes the master's coordinate plus the link
// offset, zero leaves the button's own. With x flagged, a master at x 300 and an offset of -40 put
// the button at 260.
void CXUIButton::OnMove() {
    CXPlayer* m = GetMaster();
    if (!m) return;
    if (m_vFollowTarget.x != 0) m_vTransform.x = m->m_vTransform.x + m_vLinkOffset.x;
    if (m_vFollowTarget.y != 0) m_vTransform.y = m->m_vTransform.y + m_vLinkOffset.y;
    if (m_vFollowTarget.z != 0) m_vTransform.z = m->m_vTransform.z + m_vLinkOffset.z;
}

void CXUIButton::Release() {
    CXPlayer::Release();
}

// With no world this answers true, so callers treat the button as stopped. The side is clamped
// because it indexes the resource table.
bool CXUIButton::IsHeld() const {
    const XBattleWorld* w = GetWorld();
    if (!w) return true;
    const int s = std::clamp(m_iSide, 0, 5);
    return w->m_XBattleGAS[s][XBattleWorld::GAS_NUCLEAR] != 0 || w->m_XBattleGAS[s][XBattleWorld::GAS_LIGHTNING] != 0 ||
           w->bReplayStop != 0;
}

void CXUIButton::OnCheck() {
    CXObj::OnCheck();
    CheckReleaseTargetLink(0);
    XBattleWorld* w = GetWorld();
    // A held button returns before the cooldown code, so its progress freezes and resumes later
    // instead of restarting.
    if (!w || w->iBattleState <= 14 || IsHeld()) return;
    auto* m = ObjCast<CXBox>(GetMaster());
    if (!m) return;
    if (m->m_fHP == 0 || w->iStageClear != 0 || w->iGameOver != 0) {
        OnSendMessage(MSG_REMOVE, this);
        return;
    }
    const int mm = m->GetMotion();
    if (m_iButtonKind >= 1 && m_iButtonKind <= 3 && (mm == 33 || mm == 35)) {
        OnSendMessage(MSG_REMOVE, this);
        return;
    }
    // A fire button goes with its weapon part.
    const int lt = m->m_iLinkedType;
    // Linked type 536 has two modules per fire button (0 and 1, or 2 and 3), and the button goes
    // only when both are gone. Types 0 and 535 test a single module, 0 or 1. Other linked types
    // never lose the button here.
    bool bGone = false;
    if (m_iButtonKind == 1)
        bGone = lt == 536 ? IsModuleGone(*m, 0) && IsModuleGone(*m, 1) : (lt == 0 || lt == 535) && IsModuleGone(*m, 0);
    else if (m_iButtonKind == 2)
        bGone = lt == 536 ? IsModuleGone(*m, 2) && IsModuleGone(*m, 3) : (lt == 0 || lt == 535) && IsModuleGone(*m, 1);
    if (bGone) {
        OnSendMessage(MSG_REMOVE, this);
        return;
    }
    bool bHold = false;
    const bool bFacingRight = !m->IsFlip();
    const float x = m->m_vTransform.x, x0 = m->m_vTransformInit.x, d = m->m_fMoveDistance;
    // Kinds 3 and 4 wait until no fire button of their side is left, then depend on how far the
    // base has walked. Facing right with x0 = 100 and d = 200, kind 3 is held while x > 100 and
    // kind 4 while x < 300. Facing left mirrors both tests.
    if (m_iButtonKind == 3) bHold = GetBattleGunCount() != 0 || (bFacingRight ? x > x0 : x < x0);
    if (m_iButtonKind == 4) bHold = GetBattleGunCount() != 0 || (bFacingRight ? x < x0 + d : x > x0 - d);
    if (bHold) {
        // Unlike the freeze above, this hold discards the progress, so a full cooldown must pass
        // once it ends.
        m_fCoolTime = 0;
        m_bReady = 0;
    } else {
        // OnPress zeroes the cooldown but leaves m_bReady set, so the flag is cleared here. This
        // must come before the step is added, or the zero would never be seen and the blink would
        // not start again.
        if (m_fCoolTime == 0) m_bReady = 0;
        m_fCoolTime = std::min(m_fCoolTime + m_fCoolTimeStep, m_fCoolTimeFull);
        if (m_fCoolTime >= m_fCoolTimeFull && !m_bReady) {
            m_bReady = 1;
            m_iBlink = 1;
        }
    }
    if (m_iBlink != 0 && ++m_iBlink > 80) m_iBlink = 0;
}

void CXUIButton::OnRender2D() {
    const XBattleWorld* w = GetWorld();
    if (!w || w->iBattleState < 15 || !m_bVisible) return;
    const CXPlayer* m = GetMaster();
    // Buttons of other sides are not drawn but still go on to OnTouch, which is where their
    // automatic rule runs.
    bool bDraw = m_iSide == 0;
    if (m_iButtonKind == 3 || m_iButtonKind == 4) {
        const int mm = m ? m->GetMotion() : -1;
        const bool bMotion = mm == 1 || mm == 32 || mm == 33 || (mm >= 36 && mm <= 39);
        const bool bStop = w->m_XBattleGAS[0][XBattleWorld::GAS_NUCLEAR] != 0 ||
                           w->m_XBattleGAS[0][XBattleWorld::GAS_LIGHTNING] != 0;
        // Returning here skips OnTouch as well, so a walking button that is not shown for these
        // reasons cannot be pressed either.
        if (bStop || m_fCoolTime < m_fCoolTimeFull || !bMotion) return;
        // The blink hides the button for the first 10 of every 20 base ticks, yet it still takes
        // presses while hidden.
        if (m_iBlink != 0 && m && m->m_iCurTick % 20 < 10) bDraw = false;
    }
    if (bDraw) {
        CXPlayer::OnRender2D();
        OnDrawButton();
    }
    OnTouch();
}

void CXUIButton::OnDrawButton() {
    if (m_iButtonKind != 1 && m_iButtonKind != 2) return;
    const XBattleWorld* w = GetWorld();
    if (!w) return;
    const float* gas = w->m_XBattleGAS[0];
    const bool bStop = gas[XBattleWorld::GAS_NUCLEAR] != 0 || gas[XBattleWorld::GAS_LIGHTNING] != 0;
    // The fallback of 30 keeps the division below from dividing by zero. Only the sign of the
    // quotient matters, so the exact step does not change the result.
    const float step = m_fCoolTimeStep > 0 ? m_fCoolTimeStep * 30 : 30.0f;
    const bool bCooling = (m_fCoolTimeFull - m_fCoolTime) / step > 0;
    m_bGrey = bCooling || bStop || gas[XBattleWorld::GAS_AMOUNT] < static_cast<float>(m_iCost);
    XRenderDESC d;
    d.bProjection = m_bProjection;
    d.fProjectionZ = m_vTransform.z - 0.1f;
    const float f = (m_bGrey || bCooling) ? 0.75f : 1.0f;
    const float size = m_pXButton && m_pXButton->m_iPressed ? 55.0f : 50.0f;
    CXRender2D::DrawString(-999, std::to_string(m_iCost), PVRTVec2(m_vTransform.x, m_vTransform.y), size,
                           PVRTVec3(f, f, f), 1, 1, &d);
    if (bCooling) {
        if (VXSPRITE* s = BankSprite(760)) {
            XRenderDESC c = d;
            c.iCurMotion = 13;
            c.iCurFrame = 1;
            CXRender2D::DrawSpriteSDF(s, m_vTransform, PVRTVec3(), m_vScale, &c);
        }
        VXSPRITE* bar = BankSprite(756);
        if (bar && bar->pBitmap && bar->pBitmap->pTexture && m_fCoolTimeFull > 0) {
            const float W = static_cast<float>(bar->pBitmap->pTexture->GetPixelWidth());
            const float H = static_cast<float>(bar->pBitmap->pTexture->GetPixelHeight());
            // The left edge stays fixed while the width grows with the cooldown. With W = 200 and
            // 3 of 12 cooled, fw is 50 and the bar is drawn 20 wide, out of 80 when full.
            const float fw = std::min(W, m_fCoolTime * W / m_fCoolTimeFull);
            XRenderDESC b = d;
            b.pBitmap = bar->pBitmap;
            CXRender2D::DrawSprite(m_vTransform.x - 0.2f * W, m_vTransform.y + 27 - 0.2f * H, 0.4f * fw, 0.4f * H, 0, 0,
                                   fw, H, &b, PVRTVec3());
        }
    }
    const float count = gas[XBattleWorld::GAS_LIGHTNING];
    if (count != 0)
        if (VXSPRITE* s = BankSprite(760)) {
            XRenderDESC p = d;
            p.iCurMotion = 27;
            // The count is truncated and halved, so two counts share a frame: 10 and 11 give frame
            // 10, 29 gives 19. Anything above 29 uses frame 0.
            p.iCurFrame = count <= 29 ? static_cast<int>(count) / 2 + 5 : 0;
            CXRender2D::DrawSpriteSDF(s, m_vTransform - PVRTVec3(0, 10, 0), PVRTVec3(), m_vScale * 1.1f, &p);
        }
}

// Whether the side's automatic rule presses the button this frame.
int CXUIButton::IsAutoPressed() const {
    const XBattleWorld* w = GetWorld();
    const CXPlayer* base = w ? w->pPlayerBase.As<CXPlayer>() : nullptr;
    if (!w || !base) return 0;
    float fChance[3] = {}, fRatio[2] = {};
    if (w->fnButtonPlayProfile) w->fnButtonPlayProfile(m_iSide, fChance, fRatio);
    const double hp = static_cast<double>(base->m_fHP), full = static_cast<double>(base->m_fHPMax);
    if (m_iButtonKind == 1 || m_iButtonKind == 2) {
        const int i = m_iButtonKind - 1;
        // For fire buttons a false roll presses at once, and a true one falls through to the
        // health test. With a ratio of 0.4 and 1000 full health, that test presses below 400.
        if (!CXSurface::IsRandom(100, fChance[i])) return 1;
        return hp < fRatio[i] * full ? 1 : 0;
    }
    // Here a false roll means no press, and side 0 never walks its base automatically.
    if (m_iSide == 0 || !CXSurface::IsRandom(100, fChance[2])) return 0;
    const int64_t t = m_iCurTick;
    if (m_iButtonKind == 3) {
        // Kind 3 never presses below 30% health, presses every 100 ticks up to 50%, and every 70
        // from there. Kind 4 runs the other way, pressing at once below 30%.
        if (hp < 0.3 * full) return 0;
        return hp < 0.5 * full ? (t % 100 == 0) : (t % 70 == 0);
    }
    if (m_iButtonKind == 4) {
        if (hp < 0.3 * full) return 1;
        return hp < 0.6 * full ? (t % 30 == 0) : (t % 60 == 0);
    }
    return 0;
}

void CXUIButton::OnTouch() {
    XBattleWorld* w = GetWorld();
    if (!w || !w->pPlayerBase.Get() || !m_bVisible || IsHeld()) return;
    int bPressed = 0;
    if (!m_bAuto) {
        if (CXMouse* mouse = CXSystems::GetMouse()) {
            const float hw = 0.5f * m_vCollide.x, hh = 0.5f * m_vCollide.y, z = m_vTransform.z;
            // Both corners of the collision box are projected at the button's depth, and the size
            // passed to the mouse is their difference.
            const float l = CXGeometry::PROJ_X(m_vTransform.x - hw, z), t = CXGeometry::PROJ_Y(m_vTransform.y - hh, z);
            const float r = CXGeometry::PROJ_X(m_vTransform.x + hw, z), b = CXGeometry::PROJ_Y(m_vTransform.y + hh, z);
            bPressed = mouse->IsButton(m_pXButton, PVRTVec2(l, t), PVRTVec2(r - l, b - t));
        }
        // With the toggle on, side 0's fire buttons also follow the automatic rule whenever no
        // touch was found.
        if (!bPressed && w->bAutoToggle && m_iSide == 0 && (m_iButtonKind == 1 || m_iButtonKind == 2))
            bPressed = IsAutoPressed();
    } else {
        bPressed = IsAutoPressed();
    }
    if (bPressed) OnPress();
    // Scaling from the stored base each time keeps the 1.1 enlargement from compounding over
    // frames.
    m_vScale = m_vScaleBase * (m_pXButton && m_pXButton->m_iPressed ? 1.1f : 1.0f);
}

// OnTouch has already checked the world, which is used here without a test. Every refusal returns
// before the resource or the cooldown is changed.
void CXUIButton::OnPress() {
    XBattleWorld* w = GetWorld();
    auto* m = ObjCast<CXBox>(GetMaster());
    const int side = std::clamp(m_iSide, 0, 5);
    float& gas = w->m_XBattleGAS[side][XBattleWorld::GAS_AMOUNT];
    if (gas < static_cast<float>(m_iCost) || m_fCoolTime < m_fCoolTimeFull || !m || m->m_fHP == 0 ||
        !m->m_pXModule || m->m_iModuleCount <= 0)
        return;
    // The weapon switches of kinds 1 and 2 go only into an existing record within the module count; a press
    // with nowhere to write them spends nothing.
    std::vector<int> switches;
    const int lt = m->m_iLinkedType, n = m->m_iModuleCount;
    if (m_iButtonKind == 1) {
        if (lt == 536)
            switches = {0, 1};
        else if (lt == 535)
            for (int i = 0; i < n; ++i) {
                // Module 1 is left for kind 2. With four modules, kind 1 sets switches 0, 2 and 3.
                if (i != 1) switches.push_back(i);
            }
        else if (lt == 0)
            switches = {0};
    } else if (m_iButtonKind == 2) {
        if (lt == 0 || lt == 535)
            switches = {1};
        else if (lt == 536)
            switches = {2, 3};
    }
    if (m_iButtonKind == 1 || m_iButtonKind == 2) {
        bool bOk = m->m_pXData != nullptr && !switches.empty();
        // One index outside the module count refuses the whole press, so a pair is never half set.
        // Type 536 with three modules refuses kind 2, which needs 2 and 3.
        for (int i : switches)
            if (i >= n) bOk = false;
        if (!bOk) {
            // The flag is shared by all buttons, so repeated refused presses log a single line.
            static bool s_bLogged = false;
            if (!s_bLogged)
                plat::Log("CXUIButton: base type %d has no weapon switches to set", static_cast<int>(m->m_iType));
            s_bLogged = true;
            return;
        }
    }
    gas -= static_cast<float>(m_iCost);
    m_fCoolTime = 0;
    if (w->fnPlayWave) w->fnPlayWave(103, -1, 0, -1);
    switch (m_iButtonKind) {
    case 1:
    case 2:
        for (int i : switches)
            m->m_pXData[i] = 1;
        // A fire button is used once. When it has left the object list it no longer counts in
        // GetBattleGunCount, which otherwise holds back the walking buttons.
        OnSendMessage(MSG_REMOVE, this);
        break;
    case 3:
        // Walking only raises a flag on the base, and the button stays to cool down again.
        m->m_bMoveForward = 1;
        plat::LogDebug("ID_ICON_WEAPON03, %d", 1);
        break;
    case 4:
        m->m_bMoveBack = 1;
        plat::LogDebug("ID_ICON_WEAPON03, %d", 1);
        break;
    default: break;
    }
}

int CXUIButton::GetBattleGunCount() const {
    if (!m_pXObjManager) return 0;
    int n = 0;
    for (CXObj* p : m_pXObjManager->m_listObj[15]) {
        const CXUIButton* b = dynamic_cast<const CXUIButton*>(p);
        if (b && b->m_iType == 643 && (b->m_iButtonKind == 1 || b->m_iButtonKind == 2) && b->m_iSide == m_iSide) ++n;
    }
    return n;
}

// Any side but 0 becomes automatic. Setting side 0 afterwards does not clear m_bAuto.
void CXUIButton::SetGroupBase(int iSide) {
    m_iSide = iSide;
    if (iSide != 0) m_bAuto = 1;
}
