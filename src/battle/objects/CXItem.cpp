// The item's frame order, first frame, delayed drop, jump, bounce, flight to the item bar, touch, checks
// and the fade at its end.
#include "battle/objects/CXItem.h"
#include "battle/objects/XFadeOut.h"

#include "battle/objects/XJumpStep.h"
#include "battle/core/XBattleWorld.h"
#include "battle/core/CXCollide.h"
#include "battle/objects/CXCreateObj.h"
#include "platform/Log.h"
#include "render/CXGeometry.h"
#include "render/CXRenderCamera.h"
#include "render/CXTransform.h"
#include "shell/CXMouse.h"
#include "shell/CXSystems.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

CXItem::CXItem() {
    m_uClassTags |= c_uClassTag;
}

// The tag is taken away before the base destructors run, when the object is no longer a CXItem.
CXItem::~CXItem() {
    m_uClassTags &= ~c_uClassTag;
}

// The order matters: Initialize reads the starting velocity before it is cleared, OnMove sets the
// new one, and the collisions and checks then see the moved item. A speed that should last must be
// set again on each tick.
void CXItem::OnTransform() {
    Initialize();
    SetMoveParams();
    ResetMoveDelta();
    OnMove();
    OnCollide();
    OnAttackCollide();
    OnCheck();
}

void CXItem::OnRender2D() {
    CXPlayer::OnRender2D();
    OnRenderFontFront();
    OnDrawCoolTime();
    // Screen touches belong to the drawn frame.
    OnTouch();
}

void CXItem::Initialize() {
    if (m_iCurTick != 0) return;
    InitialTargetSlave();
    // Three bounces; OnCollideLanding counts towards this limit, and OnTrace starts its flight
    // early once it is reached.
    m_iJumpCountMax = 3;
    m_fSpeedWalk = m_fSpeedWalkBase = m_fSpeedWalkSaved = std::fabs(m_vMoveDelta.x);
    SetObjSortCountDepthZ(0);
    if (!m_bShadow) return;
    if (CXObj* shadow = OnCreateID(0, nullptr)) {
        shadow->m_vScale *= 0.8f;
        // The base scale is changed too, because a scale rebuilt from the base, as in
        // CXFx::OnMoveTargetShadow, would lose the 0.8.
        if (auto* p = ObjCast<CXPlayer>(shadow)) p->m_vScaleBase = shadow->m_vScale;
    }
}

// OnTrace follows the jump so that its flight replaces the jump's velocity, and both must come
// before AddMoveDelta.
void CXItem::OnMove() {
    OnMoveBase();
    OnMoveTarget();
    OnMoveJumpDamaged();
    OnTrace();
    AddMoveDelta();
    OnVector();
}

void CXItem::ReturnCamera() {
    CXRenderCamera* cam = m_pXRenderCamera;
    // Does nothing unless the camera still follows this item, so repeated calls from OnMoveTarget
    // are harmless.
    if (!cam || cam->m_pTarget.Get() != this) return;
    CXObj* main = cam->m_pMainCamera[0].Get();
    if (!main || main == this) return;
    // The main object is moved to the item first, so the camera changes its target without
    // changing place.
    main->m_vTransform = m_vTransform;
    cam->m_pTarget = main;
    cam->ResetCamZoom();
    cam->OnMoveCamera();
}

void CXItem::OnMoveTarget() {
    if (!m_iItemTouch || m_iShowTick == 0 || m_iCurTick <= m_iShowTick) return;
    const bool bFlip = IsFlip() != 0;
    // The first tick after the show tick finds the item hidden and places it near the base, 0 to
    // 299 to the right and -30 to 29 in depth. Later ticks take the part below.
    if (!m_bDraw) {
        XBattleWorld* w = GetWorld();
        CXObj* base = w ? w->pPlayerBase.Get() : nullptr;
        if (!base) return;
        m_vTransform.x = base->m_vTransform.x + static_cast<float>(std::rand() % 300);
        m_vTransform.z = base->m_vTransform.z - 30 + static_cast<float>(std::rand() % 60);
        m_bDeactive = 1;
        m_bDraw = 1;
        // The life was a duration and becomes an end tick: 300 set at tick 50 ends at 350.
        m_iItemLife += m_iCurTick;
        if (m_fDropRunX == 0) {
            m_XMotionDamage.vJump.y = -30;
            m_XMotionDamage.vJump.x += bFlip ? -20.0f : 20.0f;
        } else {
            m_vMoveDelta.x += bFlip ? -10.0f : 10.0f;
            SetMotion(23);
            // The run length becomes an end position: 300 from x 1000 ends at 1300. A left-facing
            // run needs a negative length, or it would stop at once.
            m_fDropRunX += m_vTransform.x;
        }
        if (CXRenderCamera* cam = m_pXRenderCamera) {
            cam->m_vFocus = m_vTransform;
            cam->m_pTarget = this;
            cam->ResetCamZoom();
            cam->OnMoveCamera();
            cam->m_iHoldTick = 1;
            cam->m_iHoldTicks = 30;
        }
        return;
    }
    bool bStopped = false;
    if (m_fDropRunX != 0) {
        // A left-facing run ends at the point it was given as well, not at its mirror.
        const float end = m_fDropRunX;
        if ((!bFlip && m_vTransform.x > end) || (bFlip && m_vTransform.x < end)) {
            SetMotion(24);
            m_vMoveDelta.x = 0;
            // Clearing the show tick ends this method for good, so the run cannot start again.
            m_iShowTick = 0;
            m_fDropRunX = 0;
            bStopped = true;
        } else {
            // The frame clears the velocity, so the run keeps its speed here.
            m_vMoveDelta.x = bFlip ? -10.0f : 10.0f;
        }
    }
    // The camera goes back when the run ends or, for a dropped item, after its first bounce.
    if (bStopped || (m_fDropRunX == 0 && m_iJumpCount != 0)) ReturnCamera();
}

void CXItem::OnMoveJumpDamaged() {
    if (!m_bJump) return;
    StepJumpDamaged(m_XMotionDamage, m_vMoveDelta, 6, false);
}

void CXItem::OnCollideLanding(CXObj* /*pObj*/) {
    XMotionDamage& j = m_XMotionDamage;
    auto land = [this] { SetLanding(); };
    // Type 650, the chest's coins, lands at the first contact without bouncing.
    if (m_iType == 650) {
        if (m_iJumpCount == 0) SetPlayWave(34, -1, 0, 3, -1.0f);
        land();
        return;
    }
    if (m_iJumpCountMax == 0) {
        land();
        return;
    }
    if (m_iJumpCount >= m_iJumpCountMax) {
        j.vJump = PVRTVec3();
        land();
        return;
    }
    if (!m_bStopOnLand) m_bRotatePath = 1;
    m_vRotateDelta = PVRTVec3();
    m_vMoveDelta = PVRTVec3();
    j.iJumpTick = 0;
    j.fJumpGravity = 0;
    m_vTransform.y = c_fGround;
    // A bounce keeps 35 percent of the sideways speed and turns the fall around at 30 percent: a
    // fall of 20 becomes a rise of 6.
    j.vJump.x *= 0.35f;
    j.vJump.y *= -0.3f;
    j.vJump.z = 0;
    // A reference, so clearing i clears the stored start value. Below -4 it replaces the bounce
    // with half of itself, -10 giving -5; any other value except 0 ends the jump here; 0 keeps the
    // bounce worked out above.
    float& i = j.fJumpStartY;
    if (i < -4) {
        j.vJump.y = i * 0.5f;
        i = 0;
    } else if (i != 0) {
        ++m_iJumpCount;
        j.vJump.x = j.vJump.y = 0;
        i = 0;
        land();
        return;
    }
    if ((m_iType == 646 || m_iType == 647) && m_iJumpCount == 0) SetPlayWave(34, -1, 0, 3, -1.0f);
    ++m_iJumpCount;
}

void CXItem::OnTrace() {
    XBattleWorld* w = GetWorld();
    if (w && (w->iStageClear != 0 || w->iGameOver != 0)) {
        OnSendMessage(MSG_REMOVE, this);
        return;
    }
    const int k = m_iBoxType;
    if (k != ID_TYPE_GOLD && k != ID_TYPE_GEMS && !m_bAutoEat) return;
    // Flight starts at tick 90, or sooner when the bounces are used up.
    if (m_iCurTick <= 89 && m_iJumpCount < m_iJumpCountMax) return;
    CXRenderCamera* cam = m_pXRenderCamera;
    if (!cam) return;
    PVRTVec2 off;
    if (k == ID_TYPE_COOLTIME)
        off = PVRTVec2(0, -170);
    else if (k == ID_TYPE_GEMS)
        off = PVRTVec2(332, -270);
    else if (k != ID_TYPE_GOLD)
        off = PVRTVec2(0, -250);
    else if (const int n = w ? w->iBasesPerSide : 0; n == 3)
        off = PVRTVec2(197, -270);
    else if (n == 0)
        off = PVRTVec2(532, -270);
    const PVRTVec3 target(cam->m_vPos.x + off.x, cam->m_vPos.y + off.y, m_vTransform.z);
    // The scene's drag scroll step (the camera spends its own at once): a pick-up flying after a scrolling
    // view is caught from further off.
    const CXGameUIScene* scene = CXCreateObj::GetScene();
    const float s = scene ? scene->m_fMapCameraSpeed : 0;
    // A scroll step of 12 widens the catch radius from 100 to 160.
    const float radius = s != 0 ? 100 + 5 * std::fabs(s) : 100;
    const PVRTVec3 d3 = target - m_vTransform;
    const float d = std::sqrt(d3.x * d3.x + d3.y * d3.y + d3.z * d3.z);
    PVRTVec3 step;
    CXTransform::Delta(step, m_vTransform, target, d < 300 ? 0.4f : 0.2f);
    // Keeps a shrinking step at 5 or more in either direction, so the item does not creep towards
    // its goal; 0 stays 0.
    auto atLeast5 = [](float v) { return v > 0 ? std::max(v, 5.0f) : v < 0 ? std::min(v, -5.0f) : 0.0f; };
    step.x = atLeast5(step.x);
    step.y = atLeast5(step.y);
    m_vMoveDelta = step;
    // Arrival sends the same message as a touched item does in OnCheck.
    if (d < radius) OnSendMessage(MSG_HIT, this);
}

void CXItem::OnTouch() {
    const XBattleWorld* w = GetWorld();
    if (w && w->iGameOver != 0) return;
    const CXGameUIScene* scene = CXCreateObj::GetScene();
    if (scene && scene->IsOpenBattleMenuWindow()) return;
    if (!m_bTouchEat) return;
    // A chest can be touched at once; other items need 50 ticks or three bounces first.
    if (m_iBoxType != ID_TYPE_CHEST && m_iCurTick < 50 && m_iJumpCount < 3) return;
    const CXMouse* mouse = CXSystems::GetMouse();
    if (!mouse) return;
    XTouchControl t{};
    if (mouse->IsTouched(1, PVRTVec2(0, 0), PVRTVec2(1136, 525), &t) != 1) return;
    const float w2 = m_vCollide.x / 2, h = m_vCollide.y, z = m_vTransform.z;
    const float x0 = CXGeometry::PROJ_X(m_vTransform.x - w2, z), x1 = CXGeometry::PROJ_X(m_vTransform.x + w2, z);
    const float y0 = CXGeometry::PROJ_Y(m_vTransform.y - h, z), y1 = CXGeometry::PROJ_Y(m_vTransform.y + h, z);
    // The box is compared in screen coordinates and reaches one item height above and one below
    // the origin. The touch point is widened to a 5 by 5 square around it.
    const PVRTVec4 item(x0, y0, x1 - x0, y1 - y0);
    const PVRTVec4 touch(t.x - 2.5f, t.y - 2.5f, 5, 5);
    if (!CXCollide::IsRect2D(item, touch)) return;
    // Just state 3 changes, so further touches have no effect. OnCheck acts on state 1.
    if (m_iEatState == 3) m_iEatState = 1;
    plat::LogDebug("m_bTouchEat, %d, (%.2f, %.2f, %.2f, %.2f)", static_cast<int>(m_iType), item.x, item.y, item.z,
                   item.w);
}

void CXItem::OnCheck() {
    CXObj::OnCheck();
    OnCheckCreateAppear();
    OnCheckReleaseDisappear();
    CheckReleaseTargetLink(0);
    if (IsDeactive()) return;
    if (m_bFaceMove && m_vMoveDelta.x != 0) m_XRenderDESC.bFlip = m_vMoveDelta.x < 0 ? 1 : 0;
    OnCheckArea();
    const int k = m_iBoxType;
    if (k == ID_TYPE_GOLD || k == 1 || k == 2 || k == ID_TYPE_GEMS) {
        // From tick 451 these items blink in pairs of ticks, and at 601 the dead tick is set once.
        if (m_iCurTick >= 451) m_bDraw = (m_iCurTick >> 1) & 1;
        if (m_iCurTick >= 601 && m_iDeadTick == 0) m_iDeadTick = m_iCurTick;
    }
    const XBattleWorld* w = GetWorld();
    if (w && w->bStageLockedArea && m_vTransform.x < w->fStageLockedLeft - 270) {
        OnSendMessage(MSG_REMOVE, this);
        return;
    }
    if (!m_bTouchEat) return;
    if (m_iEatState == 1) {
        // A touched chest is not picked up but starts its opening motion; the motion test keeps
        // the sound from repeating.
        if (k != ID_TYPE_CHEST) {
            OnSendMessage(MSG_HIT, this);
            return;
        }
        if (GetMotion() == 0) {
            SetMotion(1);
            SetPlayWave(52, -1, 0, 3, -1.0f);
        }
    }
    if (k == ID_TYPE_CHEST) OnCheckChest();
}

void CXItem::OnCheckChest() {
    if (GetMotion() != 1) return;
    const int before = m_iChestCount;
    // The count goes 0, 2, 3, 4, 5, so the coins come out on the fifth call in motion 1.
    // SetMotion(2) below then keeps this from running again.
    m_iChestCount = before == 0 ? 2 : before + 1;
    if (before < 5) return;
    m_iChestCount = 0;
    m_iItemLife = m_iCurTick + 20;
    SetMotion(2);
    const CXGameUIScene* scene = CXCreateObj::GetScene();
    VXSPRITE* sprite = scene ? scene->m_pXSpriteChest : nullptr;
    XAttackDamage rec;
    rec.iParam = 1;
    for (int i = 0; i < 15; ++i) {
        auto* coin = ObjCast<CXPlayer>(OnCreateID(ID_CREATE_ITEM_DROP03, &rec));
        if (!coin) continue;
        if (sprite) coin->Create2D(sprite);
        coin->SetMotion(3);
        coin->m_vScale = PVRTVec3(1, 1, 0);
        coin->m_vCollide = PVRTVec3(70, 140, 0);
        coin->SetAttack();
        coin->SetBoxCollide();
        coin->m_fHP = m_fHP;
        // A zero-wide chest moves its coins by nothing instead of taking a modulo of 0.
        const float span = 0.125f * m_vCollide.x;
        const float r = span != 0 ? std::fmod(static_cast<float>(std::rand()), span) : 0.0f;
        // Moves the coin left by up to an eighth of the width: for a width of 80, between 10 and
        // 0.
        coin->m_vTransform.x += r - span;
        coin->m_iType = 650;
    }
}

void CXItem::OnAnimation() {
    CXObj::OnAnimation();
    if (m_bDraw && m_iItemLife != 0) m_bDeactive = 1;
    const int n = m_iFrameCount;
    // An item with one frame or none counts as being at its end on every tick, so
    // m_bDeleteAnimationEnd acts on it at once.
    if (GetFrame() >= n || n <= 1) {
        SetFrame(m_bHoldLastFrame && n > 1 ? n - 1 : 0);
        if (m_bDeleteAnimationEnd && m_bDraw) m_bDeactive = 1;
    }
    OnDeactive();
}

void CXItem::OnDeactive() {
    // m_bDeactive starts the fade, while IsDeactive tells that the item is already done.
    if (!m_bDeactive || IsDeactive()) return;
    XFadeOut fade{m_iItemLife, m_iDeleteAlpha, m_iDeleteAlphaValue, m_fDeleteAlphaStart, m_vFadeColor};
    const XFadeOut::EEnd end = fade.End(m_XRenderDESC, m_iCurTick);
    // The fade object lives for one tick, so its start and saved colour must be copied back or the
    // next tick would begin without them.
    m_fDeleteAlphaStart = fade.fStart;
    m_vFadeColor = fade.vSavedColor;
    if (end == XFadeOut::END_GONE) OnSendMessage(MSG_REMOVE, this);
}

void CXItem::Release() {
    CXPlayer::Release();
}

void CXItem::SetDeleteAlpha(int iValue) {
    m_iDeleteAlphaValue = iValue;
    m_iDeleteAlpha = XFadeOut::ModeOf(iValue);
}

void CXItem::SetCollide() {
    SetAttack();
    // The width comes from the first attack box, so it is read after SetAttack.
    m_vCollide.x = m_vAttackBox[0].z;
}
