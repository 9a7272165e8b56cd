// The actor's frame pipeline, its messages and removal, and the link bookkeeping between actors.
#include "battle/core/CXPlayer.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "render/CXRenderCamera.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <vector>

namespace {

// Runs an actor's frame and keeps its links to other actors consistent until it is removed.
// OnTransform moves the actor first, after SetMoveParams has saved the state before the move, and
// then lets OnCheck repair links and follow a host. The links sit in m_ppTarget; a master and its
// slave normally point at each other, so clearing one end usually means testing and clearing the
// other. MSG_REMOVE leads to Release, which uses OnRemoveLinked to detach the actors that may
// still refer to this one, before the base class handles the message.
CXPlayer* AsPlayer(CXObj* p) {
    return ObjCast<CXPlayer>(p);
}

void ClearIf(CXObjLink& slot, const CXObj* obj) {
    if (slot.Get() == obj) slot.Reset();
}

// The groups whose objects may hold links to an actor of a group, in the order they are visited on removal.
const std::vector<int>& GroupsLinkingTo(int iGroup) {
    // Group 8 is linked to from group 13 alone. A group without a list of its own gets the empty
    // one, so Release visits nobody for it.
    static const std::vector<int> none;
    static const std::vector<int> g7 = {10, 9, 12, 11, 7, 13};
    static const std::vector<int> g8 = {13};
    static const std::vector<int> g9 = {10, 11, 12, 7, 13};
    static const std::vector<int> g10 = {9, 12, 11, 7, 13};
    static const std::vector<int> g11 = {9, 11, 7, 13};
    static const std::vector<int> g12 = {10, 12, 7, 13};
    static const std::vector<int> g13 = {10, 9, 7, 12, 11, 13};
    switch (iGroup) {
    case 7: return g7;
    case 8: return g8;
    case 9: return g9;
    case 10: return g10;
    case 11: return g11;
    case 12: return g12;
    case 13: return g13;
    default: return none;
    }
}

} // namespace

CXPlayer::CXPlayer() {
    m_uClassTags |= c_uClassTag;
}

CXPlayer::~CXPlayer() {
    m_uClassTags &= ~c_uClassTag;
}

// ---- Frame step ----

void CXPlayer::OnTransform() {
    OnTransformMove();
    OnArmsPlayer();
    OnRotate();
    OnCheck();
}

void CXPlayer::OnTransformMove() {
    Initialize();
    SetMoveParams();
    ResetMoveDelta();
    OnMove();
    OnAttackCollide();
    OnCollide();
}

// Must run before the movement steps, which change these values. m_bLanded is copied before it is
// cleared, so a landing in this frame can be told from one in the frame before.
void CXPlayer::SetMoveParams() {
    m_vTransformSaved = m_vTransform;
    m_iMotionPrev = GetMotion();
    m_bLandedPrev = m_bLanded;
    m_XRenderDESCSaved = m_XRenderDESC;
    m_bFrameTouch = 0;
    m_iFrameDirect = 1;
    m_bLanded = 0;
    m_bFrameFlag = 0;
}

void CXPlayer::OnMove() {
    OnMovePlayer();
    OnAttack();
    OnMoveAnimation();
    OnMoveJumpDamaged();
    // A unit thrown or dropped on the jump arc (a hit, a release, a fall from a rider) follows it until it
    // lands; after the flight step, so the arc's fall reaches the ground line and lands it there.
    if (m_fJumpAngle != 0 || m_fFallAngle != 0) OnMoveJump();
    OnMoveState();
    AddMoveDelta();
    OnMoveCheck();
}

void CXPlayer::IncCurTick() {
    CXObj::IncCurTick();
    const XBattleWorld* w = GetWorld();
    if (w && w->bBattleRun) ++m_iBattleTick;
}

int CXPlayer::IsGameStageEnd() const {
    const XBattleWorld* w = GetWorld();
    // The clear and game-over counters that the bases' release sets end the stage as well.
    return w && (w->iStageClear != 0 || w->iGameOver != 0) ? 1 : 0;
}

int CXPlayer::IsSideAttackHeld() const {
    const XBattleWorld* w = GetWorld();
    if (!w) return 0;
    // The stage's end words: a clear holds the enemy side, a game over the player side.
    if (m_iGroup == 9) return w->iStageClear != 0 ? 1 : 0;
    if (m_iGroup == 10) return w->iGameOver != 0 ? 1 : 0;
    return 0;
}

// Turns the actor toward its target, but only at the first tick of frame 0 of motion 1, so this
// step does not change the facing in the middle of another motion.
void CXPlayer::OnMoveState() {
    if (IsGameStageEnd()) return;
    CXPlayer* pTarget = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    if (!pTarget || m_fAttackForceDist != 0 || m_bMoveStop || m_fHP == 0) return;
    if (m_XActionStep.iState == 4) return;
    if (GetMotion() != 1 || GetFrame() != 0 || m_iFrameStepTick != 0) return;
    const CXRenderCamera* cam = m_pXRenderCamera;
    if (cam && cam->m_pTarget.Get() == this && cam->m_bZoom && cam->m_iZoomTick != 0) return;
    if (IsJumpingAir(0)) return;
    if (pTarget->m_bHoldWord != 0 || pTarget->m_fHP == 0) return;
    if (pTarget->m_iGroup == m_iGroup) {
        m_ppTarget[ID_TARGET_TARGET].Reset();
        return;
    }
    // The two widths form a dead zone that keeps the facing steady while the actors overlap. With
    // r = 70, d = 50 changes nothing, d = 80 sets flip 0 and d = -80 sets flip 1.
    const float d = pTarget->m_vTransform.x - m_vTransform.x;
    const float r = GetBoxCollide(-1) + pTarget->GetBoxCollide(-1);
    if (d > r)
        SetFlip(0);
    else if (d < -r)
        SetFlip(1);
}

void CXPlayer::OnMoveCheck() {
    CXPlayer* pHeld = m_ppTarget[ID_TARGET_GRAB].As<CXPlayer>();
    if (pHeld && pHeld->m_bAnimation == 0 && (m_vMoveDelta.x != 0 || m_vMoveDelta.y != 0 || m_vMoveDelta.z != 0) &&
        pHeld->m_bGrabFollow) {
        pHeld->m_vTransform.x = m_vTransform.x;
        pHeld->m_vTransform.y = m_vTransform.y;
    }
    const int m = GetMotion();
    if (m_iFly == 1 && m_vTransform.y < c_fGround - m_fAir && (m == 1 || m == 2 || m == 3 || m == 28)) {
        // Smaller y is higher. With m_fAir 80, a flier in one of these motions is held at 240
        // above the ground line at most.
        const float fTop = c_fGround - 3 * m_fAir;
        if (m_vTransform.y < fTop) {
            m_vTransform.y = fTop;
            m_vMoveDelta.y = 0;
        }
    }
}

void CXPlayer::OnCheck() {
    CXObj::OnCheck();
    OnCheckCreateAppear();
    OnCheckAppearDelay();
    OnCheckEmotion();
    OnCheckReleaseDisappear();
    OnCheckHitCount();
    OnCheckAnimation();
    OnCheckArea();

    CXPlayer* pSlave = m_ppTarget[ID_TARGET_SLAVE].As<CXPlayer>();
    // The pair is cut only if the slave still points back here; one that has taken another master
    // keeps that link.
    if (pSlave && pSlave->IsDeactive() && pSlave->m_ppTarget[ID_TARGET_MASTER].Get() == this) {
        pSlave->m_ppTarget[ID_TARGET_MASTER].Reset();
        m_ppTarget[ID_TARGET_SLAVE].Reset();
    }
    CheckReleaseTargetLink(0);

    CXPlayer* pHost = m_ppTarget[ID_TARGET_HOST].As<CXPlayer>();
    if (IsGroupPlayer() && pHost && m_bFollowHost) {
        if (m_iMirror != 0) SetFlip(m_bSameFacing ? pHost->IsFlip() : !pHost->IsFlip());
        m_vTransform.x = pHost->m_vTransform.x + m_vLinkOffset.x;
        m_vTransform.y = pHost->m_vTransform.y + m_vLinkOffset.y;
        m_vTransform.z = pHost->m_vTransform.z + m_vLinkOffset.z;
        // Replaces the x set above: an offset of 30 with direction -1 puts the actor at the host's
        // x minus 30.
        if (m_iMirror != 0) m_vTransform.x = pHost->m_vTransform.x + m_vLinkOffset.x * GetDirect();
    }
}

// With iState 0 the master's own state decides; a non-zero value stands in for it, so a caller can
// announce a state the master does not show yet. The slave test is skipped for 0 because OnCheck
// has just made it.
void CXPlayer::CheckReleaseTargetLink(int iState) {
    CXPlayer* pSlave = m_ppTarget[ID_TARGET_SLAVE].As<CXPlayer>();
    if (iState != 0 && pSlave && pSlave->IsDeactive() && pSlave->m_ppTarget[ID_TARGET_MASTER].Get() == this) {
        pSlave->m_ppTarget[ID_TARGET_MASTER].Reset();
        m_ppTarget[ID_TARGET_SLAVE].Reset();
    }
    CXPlayer* pMaster = m_ppTarget[ID_TARGET_MASTER].As<CXPlayer>();
    if (!pMaster) return;
    const int iMasterState = iState != 0 ? iState : pMaster->m_iState;
    if (iMasterState == STATE_DEACTIVE) {
        // The flag lets the actor be queued with the manager just once. Removal is left to
        // OnCheckRelease, while the link to the inactive master is dropped right away.
        if (!IsDeactive() && !m_bCheckRelease) {
            if (m_pXObjManager) m_pXObjManager->AddCheckRelease(this);
            m_bCheckRelease = 1;
        }
        m_ppTarget[ID_TARGET_MASTER].Reset();
    } else if (IsDeactive() && pMaster->m_ppTarget[ID_TARGET_SLAVE].Get() == this) {
        pMaster->m_ppTarget[ID_TARGET_SLAVE].Reset();
        m_ppTarget[ID_TARGET_MASTER].Reset();
    }
}

void CXPlayer::ReleaseTargetLink() {
    if (CXPlayer* pSlave = m_ppTarget[ID_TARGET_SLAVE].As<CXPlayer>()) {
        // The back link goes first, so the slave's own Release, started by MSG_REMOVE below, finds
        // no master to update.
        if (pSlave->m_ppTarget[ID_TARGET_MASTER].Get() == this) pSlave->m_ppTarget[ID_TARGET_MASTER].Reset();
        if (IsGroupShootOrFx(pSlave->m_iGroup)) pSlave->OnSendMessage(MSG_REMOVE, nullptr);
    }
    if (CXPlayer* pMaster = m_ppTarget[ID_TARGET_MASTER].As<CXPlayer>())
        ClearIf(pMaster->m_ppTarget[ID_TARGET_SLAVE], this);
    m_ppTarget[ID_TARGET_SLAVE].Reset();
    m_ppTarget[ID_TARGET_MASTER].Reset();
}

// ---- Messages and removal ----

void CXPlayer::OnSendMessage(int iMsg, CXObj* pSender) {
    // Once the actor is inactive, a repeated MSG_REMOVE cannot run Release again, which for group
    // 9 would raise iReleasedEnemies twice.
    if (IsDeactive()) return;
    switch (iMsg) {
    case MSG_HIT:
    case MSG_DAMAGE: OnGetMsgHit(iMsg, pSender); break;
    case MSG_REMOVE:
        Release();
        CXObj::OnSendMessage(MSG_REMOVE, pSender);
        break;
    default: break;
    }
}

void CXPlayer::Release() {
    if (CXRenderCamera* cam = m_pXRenderCamera) {
        if (cam->m_bZoom && cam->m_pTarget.Get() == this) cam->ReturnToSaved(m_vTransform);
        if (m_iGroup == 10 && cam->m_pCamSaved.Get() == this) cam->m_pCamSaved.Reset();
    }
    if (m_pXObjManager) {
        for (int iGroup : GroupsLinkingTo(m_iGroup)) {
            // The loop walks a copy, since OnRemoveLinked can send MSG_REMOVE to other actors and
            // that may change the list.
            const std::vector<CXObj*> snapshot = m_pXObjManager->m_listObj[iGroup];
            for (CXObj* p : snapshot)
                if (p && p != this) OnRemoveLinked(p);
        }
        if (m_iGroup == 9)
            if (XBattleWorld* w = GetWorld()) ++w->iReleasedEnemies;
    }
    m_pXStatePlayer = nullptr;
    // Zero health also takes a unit of group 9 or 10 out of IsListCounted, unless
    // m_iRebirthCounter is non-zero.
    m_fHP = 0;
    if (CXPlayer* pMaster = m_ppTarget[ID_TARGET_MASTER].As<CXPlayer>()) {
        if (pMaster->m_ppTarget[ID_TARGET_SLAVE].Get() == this) {
            pMaster->m_ppTarget[ID_TARGET_SLAVE].Reset();
            m_ppTarget[ID_TARGET_MASTER].Reset();
        }
    }
    if (CXPlayer* pSlave = m_ppTarget[ID_TARGET_SLAVE].As<CXPlayer>()) {
        if (pSlave->m_ppTarget[ID_TARGET_MASTER].Get() == this) {
            pSlave->m_ppTarget[ID_TARGET_MASTER].Reset();
            if (IsGroupShootOrFx(pSlave->m_iGroup)) pSlave->OnSendMessage(MSG_REMOVE, nullptr);
        }
        m_ppTarget[ID_TARGET_SLAVE].Reset();
    }
}

// Acts on the flag set by CheckReleaseTargetLink. Units of groups 9 and 10 outlive their master
// and just lose their links; actors of other groups are removed.
void CXPlayer::OnCheckRelease() {
    if (!m_bCheckRelease) return;
    if (m_iGroup != 9 && m_iGroup != 10) OnSendMessage(MSG_REMOVE, nullptr);
    for (CXObjLink& slot : m_ppTarget)
        slot.Reset();
}

int CXPlayer::OnOwnerRemoved() {
    if ((m_iGroup != 7 && !IsGroupShootOrFx(m_iGroup)) || m_bKeepLinked) return 0;
    OnSendMessage(MSG_REMOVE, nullptr);
    return 1;
}

// This actor is the one leaving, and pOther may hold links to it. Slots of pOther that point here
// are emptied, the touch slot only in groups 7, 9, 10 and 13. The result is 1 if pOther was told
// to go as a slave or its follow or owner handler returned non-zero.
int CXPlayer::OnRemoveLinked(CXObj* pOther) {
    CXPlayer* p = AsPlayer(pOther);
    if (!p || p == this) return 0;
    int iResult = 0;
    if (p->m_ppTarget[ID_TARGET_GRAB].Get() == this) {
        // pOther was holding this actor, so the hold is undone, and the depth kept in m_fGrabDepth
        // is put back. Zero there means that no depth was kept.
        SetMotion(1);
        m_bAnimation = 1;
        if (m_fGrabDepth != 0) {
            m_vTransform.z = m_fGrabDepth;
            m_fGrabDepth = 0;
        }
        p->m_ppTarget[ID_TARGET_GRAB].Reset();
    }
    if (p->m_ppTarget[ID_TARGET_HOST].Get() == this) {
        p->m_ppTarget[ID_TARGET_HOST].Reset();
        if (p->OnFollowedRemoved()) iResult = 1;
    }
    if (p->m_ppTarget[ID_TARGET_TARGET].Get() == this) {
        p->m_ppTarget[ID_TARGET_TARGET].Reset();
        p->m_bTargetBarricade = 0;
    }
    ClearIf(p->m_ppTarget[ID_TARGET_LINK], this);
    if (p->m_ppTarget[ID_TARGET_MASTER].Get() == this) {
        // Cleared before OnOwnerRemoved, which may run pOther's Release; that must not find this
        // actor as its master any more.
        p->m_ppTarget[ID_TARGET_MASTER].Reset();
        if (p->OnOwnerRemoved()) iResult = 1;
        ClearIf(m_ppTarget[ID_TARGET_SLAVE], p);
        // This matters when pOther stays alive: its own slave is cut off as well, and removed if
        // it is a shot or effect.
        if (CXPlayer* pSlave = p->m_ppTarget[ID_TARGET_SLAVE].As<CXPlayer>()) {
            if (pSlave->m_ppTarget[ID_TARGET_MASTER].Get() == p) {
                pSlave->m_ppTarget[ID_TARGET_MASTER].Reset();
                if (IsGroupShootOrFx(pSlave->m_iGroup)) pSlave->OnSendMessage(MSG_REMOVE, nullptr);
            }
        }
        p->m_ppTarget[ID_TARGET_SLAVE].Reset();
        p->m_ppTarget[ID_TARGET_MASTER].Reset();
    }
    if (m_ppTarget[ID_TARGET_SLAVE].Get() == p) {
        if (IsGroupShootOrFx(p->m_iGroup)) {
            p->OnSendMessage(MSG_REMOVE, nullptr);
            iResult = 1;
        }
        m_ppTarget[ID_TARGET_SLAVE].Reset();
    }
    ClearIf(p->m_ppTarget[ID_TARGET_SLAVE], this);
    if (m_ppTarget[ID_TARGET_MASTER].Get() == p) {
        m_ppTarget[ID_TARGET_MASTER].Reset();
        p->m_ppTarget[ID_TARGET_SLAVE].Reset();
    }
    if (p->m_iGroup == 7 || p->m_iGroup == 9 || p->m_iGroup == 10 || p->m_iGroup == 13) {
        if (p->m_ppTarget[ID_TARGET_TOUCH].Get() == this) {
            p->m_ppTarget[ID_TARGET_TOUCH].Reset();
            if (p->m_iGroup != 13) p->m_vDrawAttackClip = PVRTVec2();
        }
    }
    return iResult;
}

int CXPlayer::IsListCounted() const {
    if (m_iGroup != 9 && m_iGroup != 10) return 1;
    if (m_iCreateType == 8) return 0;
    return (m_fHP != 0 || m_iRebirthCounter != 0) ? 1 : 0;
}

// Completes the pair from the slave's side. The master slot must be set beforehand; the back link
// then replaces whatever slave the master had, and an inactive master is dropped instead.
void CXPlayer::SetTargetSlave() {
    CXPlayer* pMaster = m_ppTarget[ID_TARGET_MASTER].As<CXPlayer>();
    if (!pMaster) return;
    if (pMaster->IsDeactive())
        m_ppTarget[ID_TARGET_MASTER].Reset();
    else
        pMaster->m_ppTarget[ID_TARGET_SLAVE] = this;
}

int CXPlayer::GetOpponentGroup() const {
    switch (m_iGroup) {
    case 9: return 10;
    case 10: return 9;
    case 11: return 12;
    case 12: return 11;
    // A group without an opposite returns itself, so the result is not an enemy group in every
    // case.
    default: return m_iGroup;
    }
}

// ---- Small set-up helpers ----

void CXPlayer::SetPlayerDataSaved() {
    m_vCollideScaleSaved = PVRTVec2(m_vCollide.x, m_vCollide.y);
    m_fAPSaved = m_fAP;
    m_fDPSaved = m_fDP;
    m_fSpeedWalkSaved = m_fSpeedWalk;
    m_fSpeedRunSaved = m_fSpeedRun;
    m_fAPAddSaved = m_fAPAdd;
    m_fAPRateSaved = m_fAPRate;
    m_fMoveHeightSaved = m_fMoveHeight;
    m_fAPRateFirstSaved = m_fAPRateFirst;
    m_fAnimationSpeedSaved = m_fAnimationSpeed;
}

void CXPlayer::SetSaveLevel() {
    if (!m_bSaveLevel) return;
    const XBattleWorld* w = GetWorld();
    if (w && w->fnSaveHeroLevel) w->fnSaveHeroLevel(m_iType, m_fLV);
}

// m_fAPAdd is overwritten, but the level and fValue grow with each call: 1000 becomes 1200, then
// 1400. Call it once per set-up.
void CXPlayer::SetGameMode(float& fValue) {
    const XBattleWorld* w = GetWorld();
    if (!w || w->iGameModeSub != 1) return;
    m_fAPAdd = 20;
    m_fLV += 25;
    fValue += 200;
}

// Adds again on each call: with 0.5, a scale of 1 becomes 1.5, then 2. m_vScaleBase takes the
// enlarged scale as the new base.
void CXPlayer::SetScaleAdded() {
    if (m_fAddScale == 0) return;
    m_vScale.x += m_fAddScale;
    m_vScale.y += m_fAddScale;
    m_vScaleBase = m_vScale;
}

void CXPlayer::CreateAttackType() {
    // make_unique sets the three values to zero, so a second call discards what SetAttackType
    // stored.
    m_pAttackType = std::make_unique<float[]>(3);
}

void CXPlayer::CreateDefenseType() {
    m_pDefenseType = std::make_unique<float[]>(1);
}

void CXPlayer::SetAttackType(int i, float v) {
    // A call before CreateAttackType, or with an index outside 0 to 2, is ignored without notice.
    if (m_pAttackType && i >= 0 && i < 3) m_pAttackType[i] = v;
}

void CXPlayer::SetDefenseType(int i, float v) {
    if (m_pDefenseType && i == 0) m_pDefenseType[0] = v;
}
