// Box movement: the move step's order, the follow step, platforms, velocity, slides and hops, walking and
// lifting bases, the stage-12 march, install positions of waiting defence objects, and the mechanic AI.
#include "battle/objects/CXBox.h"

#include "battle/core/CXCollide.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "constants/LayoutConstants.h"
#include "render/CXGeometry.h"
#include "render/CXRenderCamera.h"
#include "render/CXSurface.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Height grows toward smaller y: the lift code treats kGround - m_fAir as the raised position, so
// upward steps are negative throughout.
constexpr float kGround = CXPlayer::c_fGround;
constexpr float c_fDegToRad = 3.14159265358979f / 180.0f;

// Returns a copy of the group list, so a loop over it stays valid when a call inside the loop adds
// to or removes from the live list. The objects are not kept alive by it. A null manager or a
// group out of range gives an empty list.
std::vector<CXObj*> Snapshot(const CXObjManager* m, int iGroup) {
    if (!m || iGroup < 0 || iGroup >= CXObjManager::GROUP_COUNT) return {};
    return m->m_listObj[iGroup];
}

bool IsBaseMover(int iKind) {
    return iKind == CXBox::ID_TYPE_BOX_MOVING || iKind == CXBox::ID_TYPE_BOX_BASE;
}

// Install offsets of waiting defence objects in front of the player's base: {type, dx, y, dz}.
struct XInstallRow {
    // iType is matched against the object's m_iType. dx is mirrored when the base is flipped and
    // dz is added to the base's z, while y is an absolute height and not an offset.
    int iType;
    float dx, y, dz;
};
// Example: with an unflipped base at x 200, type 493 is placed at 1000, and with a flipped one at
// -600. Objects of a type without a row stay where they are.
constexpr XInstallRow kInstallRows[] = {
    {439, 100, 1788, -1}, {493, 800, 1728, 0},   {496, 500, 1728, 60},  {498, 500, 1728, -80},
    {499, 1300, 1728, 0}, {500, 1100, 1728, 80}, {501, 1100, 1678, 79},
};

} // namespace

// ---- The move step ----

void CXBox::OnMove() {
    // The order matters: the AI sets the velocity, OnMoveBase may replace it with a slide, and
    // AddMoveDelta then applies the result once. A velocity set after AddMoveDelta moves the box
    // only in the next frame.
    OnMoveAI();
    OnMoveBox();
    OnMoveBase();
    OnAttack();
    OnMoveAnimation();
    OnMoveJump();
    AddMoveDelta();
    OnVector();
    // Follow step: a box riding on its master takes the master's position plus its offset.
    CXPlayer* m = GetMaster();
    if (!m || !m_bFollowMaster || m->GetCompareName("UI_BATTLE12_03_ARROW")) return;
    // The components of m_vFollowTarget act as switches for each axis; their size is not used.
    // This runs after AddMoveDelta, so on a followed axis the master's position replaces the box's
    // own step.
    if (m_vFollowTarget.z != 0) m_vTransform.z = m->m_vTransform.z + m_vLinkOffset.z;
    if (m_vFollowTarget.x != 0)
        m_vTransform.x = m->m_vTransform.x + (IsFlip() ? -m_vLinkOffset.x : m_vLinkOffset.x);
    if (m_vFollowTarget.y != 0) m_vTransform.y = m->m_vTransform.y + m_vLinkOffset.y;
}

// Counts the units of groups 10 and 9 whose stand target is this box. m_bStandWait is raised at
// the start of each call and dropped once enough units stand here or the stand timer runs.
void CXBox::OnMoveBox() {
    if (m_iStandCount == 0) {
        // Without a required count, a timer that is still running is carried on until it passes 90
        // and then returns to 0, its idle value.
        if (m_iStandTick != 0 && ++m_iStandTick > 90) m_iStandTick = 0;
        return;
    }
    m_bStandWait = 1;
    int n = 0;
    for (int g : {10, 9}) {
        for (CXObj* o : Snapshot(m_pXObjManager, g)) {
            auto* u = ObjCast<CXPlayer>(o);
            if (!u || u->m_fHP == 0 || u->m_ppTarget[ID_TARGET_STAND].Get() != this) continue;
            // A unit qualifies by touching the box or by resting: no vertical speed of its own,
            // none from a damage throw, and floor state 1. It is skipped when both tests fail.
            const bool bStill = u->m_vMoveDelta.y == 0 && u->m_XMotionDamage.vJump.y == 0 && u->m_iFloor == 1;
            if (u->m_iBoxContact == 0 && !bStill) continue;
            // Zero means the timer is idle, so the first qualifying unit starts it and later units
            // do not restart it.
            if (m_iStandTick == 0) m_iStandTick = 1;
            if (++n >= m_iStandCount) m_bStandWait = 0;
        }
    }
    // A running timer keeps the wait flag down by itself, even after the units have stepped off.
    // Once it passes 180 it goes idle, and a unit still standing here starts it again in the next
    // frame.
    if (m_iStandTick != 0) {
        m_bStandWait = 0;
        if (++m_iStandTick > 180) m_iStandTick = 0;
    }
}

// The two stop flags differ: m_bAttackStop2 wipes the velocity, while m_bAttackStop holds the
// position and keeps the velocity, so movement resumes when the flag falls.
void CXBox::AddMoveDelta() {
    if (m_bAttackStop2) {
        m_vMoveDelta = PVRTVec3();
        return;
    }
    // No box steps further than the largest per-axis step of the battle.
    m_vMoveDelta.x = std::clamp(m_vMoveDelta.x, -c_vMoveDeltaMax.x, c_vMoveDeltaMax.x);
    // x and y are limited; z is added as it stands.
    m_vMoveDelta.y = std::clamp(m_vMoveDelta.y, -c_vMoveDeltaMax.y, c_vMoveDeltaMax.y);
    if (!m_bAttackStop) m_vTransform += m_vMoveDelta;
}

// All three conditions must hold. OnMoveBase sets the slide speed and the jump count to 0 when a
// slide ends, which is what lets this reset take effect.
void CXBox::ResetMoveDelta() {
    // Boxes keep their velocity; one that comes to rest on landing stops once its bounces and slide end.
    if (m_bStopOnLand && m_iJumpCount == 0 && m_fSlideSpeed == 0) m_vMoveDelta = PVRTVec3();
}

// Works out slides and hop starts for boxes with m_bJump set and HP left. It runs after the
// movement AI, so a slide's x speed replaces the walking speed of the same frame.
void CXBox::OnMoveBase() {
    if (!m_bJump || m_fHP == 0) return;
    const float s = IsFlip() ? -1.0f : 1.0f;
    bool bEnded = false;
    if (m_fSlideSpeed != 0) {
        // The speed loses a fifth per call and the slide ends at 0.01 or less. From 10 it goes to
        // 8, 6.4 and so on, and ends on the 31st call. The speed must be positive, since a
        // negative one meets the end test at once; the direction comes from the facing.
        m_fSlideSpeed *= 0.8f;
        // With m_bFaceMove the box slides the way it faces, otherwise backwards.
        m_vMoveDelta.x = m_bFaceMove ? m_fSlideSpeed * s : -m_fSlideSpeed * s;
        bEnded = m_fSlideSpeed <= 0.01f;
    }
    // Besides a finished slide, this catches a box that rests on landing, has no slide and is not
    // marked with m_bJumpStop. Its velocity is cleared on every call, so such a box cannot drift.
    if (bEnded || (m_fSlideSpeed == 0 && m_bStopOnLand && !m_bJumpStop)) {
        m_fSlideSpeed = 0;
        m_iJumpCount = 0;
        m_vMoveDelta = PVRTVec3();
    }
    // The hop request is used up here, so the starting values are written once per hop and not
    // again while it runs. A nonzero m_fJumpAngle marks a jump under way, as the zero test in
    // OnMoveAIMechanic shows.
    if (m_bHopStart) {
        m_bHopStart = 0;
        m_fJumpAngle = 1;
        m_fJumpStep = 50;
        m_fJumpSpeed = 0.5f;
        m_fDirection = 0.5f * s;
        if (m_iBoxType == 6) m_vRotateDelta.z = 30;
    }
}

// ---- Movement AI ----

void CXBox::OnMoveAI() {
    // Moving boxes and bases walk by their flags, mechanics think for themselves, and other kinds
    // leave here with their velocity untouched.
    if (IsBaseMover(m_iBoxType)) {
        if (m_iAttackWaitMoveKind != 0 && m_iAttackWaitMoveKind != 1) return;
        // For type 547 the lift comes first. While it reports 1 it owns the frame, and the walk
        // below must not overwrite its vertical speed.
        if (m_iType == 547 && OnMoveAILift()) return;
        OnMoveAIBase();
        return;
    }
    if (m_iBoxType != ID_TYPE_BOX_MECHANIC) return;
    // A mechanic's velocity is rebuilt from zero each frame, so an early return in
    // OnMoveAIMechanic leaves it standing.
    m_vMoveDelta = PVRTVec3();
    OnMoveAIMechanic();
    OnMoveAIPilot();
}

// Raises the base before it walks and lowers it afterwards, with the motion as the state: 20
// rises, 2 hovers, 21 sinks, 19 has landed. Returns 1 when it has handled the frame and 0 when the
// caller should go on with the normal walk.
int CXBox::OnMoveAILift() {
    const bool bMoving = m_bMoveForward || m_bMoveBack;
    const int m = GetMotion();
    if (!bMoving && m == 21) {
        m_vMoveDelta.y = 3;
        // Landing snaps to the ground, so steps of 3 leave no remainder. Clearing the wait kind
        // and m_fAir tells OnMoveAIBase that the base is no longer raised.
        if (m_vTransform.y >= kGround) {
            m_vTransform.y = kGround;
            m_vMoveDelta.y = 0;
            m_iAttackWaitMoveKind = 0;
            m_fAir = 0;
            SetMotion(19);
            CreateLiftDust();
        }
        return 1;
    }
    if (bMoving && (m == 36 || m == 37 || m == 1)) {
        // Kind 1 marks the base as raised, and OnMoveAIBase reads it for the vertical speed. A
        // height of 135 at 3 a frame takes 45 steps.
        m_iAttackWaitMoveKind = 1;
        m_fAir = 135;
        SetMotion(20);
        CreateLiftDust();
        return 1;
    }
    if (bMoving && m == 20) {
        m_vMoveDelta.y = -3;
        // Clamps to the exact hover height before the motion changes, so an overshoot does not
        // stay.
        if (m_vTransform.y <= kGround - m_fAir) {
            m_vTransform.y = kGround - m_fAir;
            m_vMoveDelta.y = 0;
            SetMotion(2);
            // At its height the base sets off in the same frame: left standing there, its hover motion would
            // turn back to the standing one, which lifts it again, and it would hang in the air for good.
            OnMoveAIBase();
        }
        return 1;
    }
    return 0;
}

// Plays motion 26 of the box's own sprite as a separate effect, at take-off and at landing. If no
// effect can be created, the lift goes on without it.
void CXBox::CreateLiftDust() {
    CXFx* fx = CreateEffect(2);
    if (!fx) return;
    fx->SetXSprite(m_pXSprite, m_pBitmap);
    fx->SetMotion(26);
    fx->m_vTransform = m_vTransform - PVRTVec3(0, 0, 0.1f);
    fx->m_vScale = m_vScale;
    fx->SetFlip(IsFlip());
    fx->m_bHoldLastFrame = 1;
    fx->m_bDeleteAnimationEnd = 1;
}

// Walks the base between its home, m_vTransformInit.x, and the point m_fMoveDistance away in its
// facing direction. m_bMoveForward leads out and m_bMoveBack leads home. Both replace the x speed
// that OnMoveBaseTarget may have set, so the stage-12 march applies while neither flag is up.
void CXBox::OnMoveAIBase() {
    XBattleWorld* w = GetWorld();
    const float v = m_fSpeedWalk;
    const float s = IsFlip() ? -1.0f : 1.0f;
    m_vMoveDelta.x = 0;
    OnMoveBaseTarget(v);
    if (m_bMoveForward) {
        m_vMoveDelta.x = v * s;
        if (m_vMoveDelta.x > 0) {
            // The test looks one step ahead, so the base cannot overshoot. With home 0, distance
            // 300 and speed 4, a base at 297 is past 296 and is set to 300.
            if (m_vTransform.x > m_vTransformInit.x + m_fMoveDistance - v) {
                m_vTransform.x = m_vTransformInit.x + m_fMoveDistance;
                OnMoveBaseArrive(true);
                // The first arrival ends the entry scene: the battle becomes ready, and the helper
                // objects are told to remove themselves and their links are dropped.
                if (w && w->bBaseEntry) {
                    w->bBaseEntry = 0;
                    w->m_bBattleReady = 1;
                    for (CXObjLink& e : w->pBaseEntry) {
                        if (CXObj* o = e.Get()) o->OnSendMessage(MSG_REMOVE, this);
                        e.Reset();
                    }
                    // The place reached becomes the new home, so later walks are measured from
                    // here.
                    m_vTransformInit = m_vTransform;
                    if (m_iBoxIndex == 0) SetCameraOnBase();
                }
            }
        } else if (m_vMoveDelta.x < 0) {
            // True for the enemy base with index 1 while it walks in on a stage of type 1 in game
            // mode 0.
            const bool bEntering = w && w->iGameMode == 0 && w->iStageType == 1 && m_iBoxIndex == 1 &&
                                   w->pEnemyBase.Get() == this;
            if (bEntering) {
                CXRenderCamera* cam = m_pXRenderCamera;
                // The camera is taken over only when it follows its saved target and that target
                // is not this base, so a camera sent elsewhere is left alone.
                const bool bHome = cam && cam->m_pTarget.Get() != this && cam->m_pTarget.Get() == cam->m_pCamSaved.Get();
                if (bHome && (CXGeometry::m_fWorldPosX == 0 || cam->m_vPos.x < CXGeometry::m_fWorldPosX)) {
                    SetCameraOnBase();
                    cam->m_bIntro = 1;
                    if (!w->bCurrentStageCleared) cam->m_fFollowRateX = 0.01f;
                }
            }
            if (m_vTransform.x < m_vTransformInit.x - m_fMoveDistance + v) {
                m_vTransform.x = m_vTransformInit.x - m_fMoveDistance;
                OnMoveBaseArrive(false);
                if (bEntering) {
                    // The enemy base has walked in: the battle starts on a plain stage.
                    w->iStageType = 0;
                    // Example: with a collision x of 200 and a move distance of 600 the shift is
                    // 40 - 600 = -560.
                    w->fBattleAreaShift = 0.2f * m_vCollide.x - m_fMoveDistance;
                    CXGeometry::m_fWorldPosX = 0;
                    m_vTransformInit = m_vTransform;
                    m_bEnable = 1;
                }
            }
        }
    } else if (m_bMoveBack) {
        m_vMoveDelta.x = -v * s;
        // Each side tests for being within one step of home, and the base is then set exactly on
        // it. The base walks backwards here without turning.
        const bool bSnapLeft = m_vMoveDelta.x < 0 && m_vTransform.x < m_vTransformInit.x + v;
        const bool bSnapRight = m_vMoveDelta.x > 0 && m_vTransform.x > m_vTransformInit.x - v;
        if (bSnapLeft || bSnapRight) {
            m_vTransform.x = m_vTransformInit.x;
            m_vMoveDelta.x = 0;
            m_bMoveBack = 0;
            // Must be cleared before the install positions are reset, because that call copies the
            // flag to the waiting boxes.
            m_bMoveArrived = 0;
            // Only a base backing toward -x re-places the waiting defence objects.
            if (bSnapLeft) ResetDefenseBoxInstallPos();
            // A hovering base of type 547 changes to motion 21, which OnMoveAILift takes up in the
            // next frame to bring it down.
            if (m_iType == 547 && GetMotion() == 2) SetMotion(21);
        }
    }
    // A base in wait kind 1 climbs by 3 a frame until it is above its hover height and then holds.
    // In kind 0 it gets no vertical speed.
    if (m_vTransform.y < kGround - m_fAir)
        m_vMoveDelta.y = 0;
    else
        m_vMoveDelta.y = m_iAttackWaitMoveKind == 1 ? -3.0f : 0.0f;
}

// bForward means the walk went toward +x, not that the base faces forward. The arrived flag is set
// before the install positions are reset, since they copy it.
void CXBox::OnMoveBaseArrive(bool bForward) {
    m_vMoveDelta.x = 0;
    m_bMoveForward = 0;
    m_bMoveArrived = 1;
    if (bForward) ResetDefenseBoxInstallPos();
    if (m_iType == 547 && GetMotion() == 2) SetMotion(21);
}

void CXBox::SetCameraOnBase() {
    CXRenderCamera* cam = m_pXRenderCamera;
    if (!cam) return;
    cam->SetCamera(this);
    cam->SetMainCamera(this, 0);
    cam->ResetCamZoom();
    cam->OnMoveCamera();
}

// Marches on stage 12 of game mode 0: it sets the x speed toward the facing side, then checks what
// stands in the way. Of the bases, only the one with index 0 marches.
void CXBox::OnMoveBaseTarget(float fSpeed) {
    XBattleWorld* w = GetWorld();
    if (!w || w->iGameMode != 0 || w->iStageType != 12) return;
    if (m_iBoxType == ID_TYPE_BOX_BASE && m_iBoxIndex != 0) return;
    if (w->iBattleFrame == 0 || w->iGameOver != 0) return;
    // A frame without a target is spent looking for one, and the march starts in a later frame.
    if (!m_ppTarget[ID_TARGET_TARGET].Get()) {
        SetTargetBase();
        return;
    }
    // The factors multiply: speed 2 becomes 6 during the first 40 frames, and 12 if the stage is
    // also cleared by then.
    float v = fSpeed;
    if (w->iStageClear != 0) v *= 2;
    if (w->iBattleFrame < 40) v *= 3;
    const int m = GetMotion();
    // In these motions the base stands still, although the check for obstacles still runs.
    const bool bStill = (m >= 10 && m <= 12) || (m >= 22 && m <= 24) || (m >= 34 && m <= 39);
    m_vMoveDelta.x = bStill ? 0.0f : v * (IsFlip() ? -1.0f : 1.0f);
    m_bBlocked = 0;
    if (m_iBoxIndex == 0) {
        for (int g : {9, 7}) {
            CXPlayer* pNearest = nullptr;
            for (CXObj* obj : Snapshot(m_pXObjManager, g)) {
                auto* o = ObjCast<CXPlayer>(obj);
                if (!o || o == this || o->m_fHP == 0) continue;
                auto* b = ObjCast<CXBox>(o);
                if (b && b->m_iBoxType == ID_TYPE_BOX_MECHANIC) continue;
                if (g == 9) {
                    // In group 9 only enabled units with a body at or ahead of the base count, and
                    // one farther off than a unit already tested is skipped.
                    if (!o->m_bEnable || !o->m_bCollideBody || o->m_vTransform.x < m_vTransform.x) continue;
                    if (pNearest && std::fabs(o->m_vTransform.x - m_vTransform.x) >
                                        std::fabs(pNearest->m_vTransform.x - m_vTransform.x))
                        continue;
                    pNearest = o;
                }
                float ax, ay, aw, ah, bx, by, bw, bh;
                SetAttackCollideBody(this, o, ax, ay, aw, ah, bx, by, bw, bh);
                const bool bEnemyBase = b && b->m_iBoxType == ID_TYPE_BOX_BASE && b->m_iSideGroup == 9;
                // The probe reaches 690 ahead, and an enemy base is treated as 750 closer. With ax
                // 100 the probe is at 790, so an enemy base at bx 1500 counts as 750 and blocks,
                // while a unit at 1500 does not.
                const float bxa = bEnemyBase ? bx - 750 : bx;
                const float axa = ax + 690;
                const bool bTouch = CXCollide::IsRect2D(ax, ay, aw, ah, bx, by, bw, bh) ||
                                    CXCollide::IsRect2D(axa, ay, aw, ah, bxa, by, bw, bh) || bxa < axa;
                if (!bTouch) continue;
                m_bBlocked = 1;
                const bool bAhead = (m_vMoveDelta.x > 0 && o->m_vTransform.x > m_vTransform.x) ||
                                    (m_vMoveDelta.x < 0 && o->m_vTransform.x < m_vTransform.x);
                if ((m_vMoveDelta.x == 0 || bAhead) && bEnemyBase && w->iStage12Switch == 0) {
                    // The march reached the enemy: its bases enter the battle and take the camera.
                    for (int i : {1, 3, 5})
                        if (CXPlayer* e = GetBaseByIndex(i)) e->m_bEnable = e->m_bDraw = 1;
                    if (CXPlayer* e = GetBaseByIndex(1); e && m_pXRenderCamera) {
                        m_pXRenderCamera->SetCamera(e);
                        m_pXRenderCamera->SetMainCamera(e, 0);
                        m_pXRenderCamera->ResetCamZoom();
                        m_pXRenderCamera->OnMoveCamera();
                    }
                    // Marks the hand-over as done, so the bases are enabled and the camera is
                    // moved once.
                    w->iStage12Switch = 1;
                }
                break;
            }
        }
    }
    // A running action step in state 2 means standing, so it stops the march just as an obstacle
    // does.
    if (m_bBlocked || (m_XActionStep.iCount != 0 && m_XActionStep.iState == 2)) m_vMoveDelta.x = 0;
    // Counts march progress on every fifth tick, and only while the base really moves in normal
    // play after the opening 40 frames.
    if (m_vMoveDelta.x != 0 && w->iStageClear == 0 && w->iGameOver == 0 && w->iBattleFrame >= 40 &&
        w->iSceneFreeze == 0 && m_iCurTick % 5 == 0)
        ++w->iMarchCounter;
}

// Gives null when the world, the slot or the linked object is absent, so callers must test the
// result.
CXPlayer* CXBox::GetBaseByIndex(int iIndex) const {
    XBattleWorld* w = GetWorld();
    CXObjLink* slot = w ? w->GetBaseSlot(iIndex) : nullptr;
    return slot ? slot->As<CXPlayer>() : nullptr;
}

// Moves the player side's waiting defence objects along with the base. Only living objects that
// are not yet enabled and have an install button are moved; placed ones keep their position.
void CXBox::ResetDefenseBoxInstallPos() {
    if (m_iSideGroup != 10) return;
    const float s = IsFlip() ? -1.0f : 1.0f;
    for (int g : {7, 13}) {
        for (CXObj* obj : Snapshot(m_pXObjManager, g)) {
            auto* o = ObjCast<CXPlayer>(obj);
            if (!o || o == this || o->m_bEnable || o->m_fHP == 0 || !o->GetInstallButton()) continue;
            const XInstallRow* row = nullptr;
            for (const XInstallRow& r : kInstallRows)
                if (r.iType == o->m_iType) row = &r;
            if (!row) continue;
            o->m_vTransform = PVRTVec3(m_vTransform.x + row->dx * s, row->y, m_vTransform.z + row->dz);
            // Home moves too, so that anything measured from it starts at the new place.
            o->m_vTransformInit = o->m_vTransform;
            if (o->m_iType != 439)
                if (auto* b = ObjCast<CXBox>(o)) b->m_bMoveArrived = m_bMoveArrived;
        }
    }
}

// Gives a group 7 object the opposing base as its target. Side 9 looks in the even slots and side
// 10 in the odd ones, first slot first. An existing target or a target lock is left as it is.
void CXBox::SetTargetBase() {
    if (m_iGroup != 7 || m_ppTarget[ID_TARGET_TARGET].Get() || m_bTargetLock) return;
    const XBattleWorld* w = GetWorld();
    if (!w) return;
    const bool bMany = w->iBasesPerSide == 2 || w->iBasesPerSide == 3;
    CXPlayer* b = nullptr;
    if (m_iSideGroup == 9) {
        b = GetBaseByIndex(0);
        if (!b && bMany) b = GetBaseByIndex(2);
        if (!b && bMany) b = GetBaseByIndex(4);
    } else if (m_iSideGroup == 10) {
        b = GetBaseByIndex(1);
        if (!b && bMany) b = GetBaseByIndex(3);
        if (!b && bMany) b = GetBaseByIndex(5);
        // Game mode 7 also tries slot 3, whatever the number of bases per side.
        if (!b && w->iGameMode == 7) b = GetBaseByIndex(3);
    }
    if (b && b->m_fHP != 0) m_ppTarget[ID_TARGET_TARGET] = b;
}

// ---- Mechanics ----

void CXBox::OnMoveAIPilot() {
    // The master acts as the pilot: hidden, held in place and kept in motion 1 while the box takes
    // over its invincibility, critical and attack rates each frame. A dead pilot is released. The
    // position is taken before AddMoveDelta applies this frame's step.
    CXPlayer* p = GetMaster();
    if (!p) return;
    if (p->m_fHP == 0) {
        ResetMaster();
        return;
    }
    p->m_bDraw = 0;
    p->m_vTransform = m_vTransform - PVRTVec3(0, m_fAir, 0);
    p->SetMotion(1);
    p->m_vMoveDelta = PVRTVec3();
    m_bInvincible = p->m_bInvincible;
    m_fCritical = p->m_fCritical;
    m_fAttackRate = p->m_fAttackRate;
}

void CXBox::OnMoveAIMechanic() {
    const XStatePlayer* row = m_pXStatePlayer;
    const XBattleWorld* w = GetWorld();
    if (!row || (w && (w->iStageClear != 0 || w->iGameOver != 0))) return;
    const float speed = row->fSpeed;
    // 1. Chase scan: the nearest opposing unit ahead (player side) or behind (enemy side).
    CXPlayer* chase = nullptr;
    // Side 10 looks for units in group 9, and any other side looks in group 10.
    const int g = m_iSideGroup == 10 ? 9 : 10;
    for (CXObj* obj : Snapshot(m_pXObjManager, g)) {
        auto* u = ObjCast<CXPlayer>(obj);
        if (!u || u->m_fHP == 0 || u->m_bSkipTarget) continue;
        const bool bSide = m_iSideGroup == 10 ? u->m_vTransform.x >= m_vTransform.x : u->m_vTransform.x <= m_vTransform.x;
        if (!bSide) continue;
        // The comparison is strict, so of two units equally far away the one earlier in the list
        // is kept.
        if (!chase || std::fabs(u->m_vTransform.x - m_vTransform.x) < std::fabs(chase->m_vTransform.x - m_vTransform.x))
            chase = u;
    }
    if (!chase) chase = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    const int m = GetMotion();
    // During an attack the rest is skipped, and the velocity stays at the zero set by OnMoveAI.
    if (IsAnimationAttack(m)) return;
    // 2. Over an object the jump request lets go (no mechanic holds a second jump to drop first).
    if (IsAnimationObjectJump(m)) m_bJumpRequest = 0;
    const bool bLift = m_iAttackWaitMoveKind == 1;
    const float cw = m_vCollide.x;
    // 3. Steering toward the chase target.
    if ((m == 1 || m == 3) && chase) {
        if (row->iMoveID == 1 && m_bChaseTarget) {
            const float dx = chase->m_vTransform.x - m_vTransform.x;
            const bool bOpposite = IsFlip() ? dx > 0 : dx < 0;
            const bool bBehind = (m_iCreateType == 0 || m_iCreateType == 9) && bOpposite &&
                                 std::fabs(dx) > 5 * cw + chase->m_vCollide.x;
            const bool bSteer = std::fabs(dx) <= m_fView ? !bBehind : (m_bAttackHit && !bBehind);
            if (bSteer && m == 3) {
                const float dir = dx > cw ? 1.0f : (dx < -cw ? -1.0f : 0.0f);
                m_vMoveDelta.x = speed * dir;
                m_vMoveDelta.z = 0;
                if (!bLift) {
                    m_vMoveDelta.y = 0;
                } else {
                    PVRTVec3 d(chase->m_vTransform.x - m_vTransform.x, kGround - m_fAir - m_vTransform.y,
                               chase->m_vTransform.z - m_vTransform.z);
                    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
                    m_vMoveDelta.y = len > 0 ? d.y / len * speed : 0.0f;
                }
            }
        }
    } else if (!chase) {
        // With neither a unit nor a base to go for, the pending action and its direction are
        // dropped.
        m_XActionStep.Reset();
        m_vMoveDir.x = m_vMoveDir.y = 0;
    }
    // 4. Move mode by the state word.
    if (m == 1 || m == 3) {
        float v = speed;
        // State 0 advances, 1 backs away at 0.7 of the speed, 2 stands and 3 dodges. With speed
        // 10, state 1 gives -7 along m_vMoveDir.
        switch (m_XActionStep.iState) {
        case 0:
            m_bFaceMove = 1;
            m_iMoveFacing = 1;
            break;
        case 1:
            m_bFaceMove = 0;
            m_iMoveFacing = -1;
            v = -0.7f * speed;
            break;
        case 2: v = 0; break;
        case 3:
            m_bFrozenPose = 0;
            m_bFaceMove = 1;
            m_iMoveFacing = 1;
            break;
        default: break;
        }
        // In motion 3 the walking speed replaces the speed from the state row, with the same
        // factors for backing and standing.
        if (m == 3) v = m_XActionStep.iState == 2 ? 0.0f : m_fSpeedWalk * (m_XActionStep.iState == 1 ? -0.7f : 1.0f);
        if (bLift) {
            m_vMoveDelta.x = v * m_vMoveDir.x;
            m_vMoveDelta.z = v * m_vMoveDir.z;
            // A raised mechanic at or below its hover height climbs at 0.7 of its walking speed;
            // above that height it holds.
            m_vMoveDelta.y = m_vTransform.y >= kGround - m_fAir ? -0.7f * m_fSpeedWalk : 0.0f;
        } else {
            m_vMoveDelta.x = v * m_vMoveDir.x;
            if (row->fHeight != 0) m_vMoveDelta.y = 0.7f * v * m_vMoveDir.y;
        }
        // The dodge runs at 1.5 times the speed while y swings on a sine of 10 degrees per count,
        // so one full wave takes 36 counts.
        if (m_XActionStep.iState == 3) {
            const float sv = bLift ? 0.7f * m_fSpeedWalk : v;
            m_vMoveDelta.x = 1.5f * sv * m_vMoveDir.x;
            m_vMoveDelta.y = sv * std::sin(static_cast<float>(m_XActionStep.iCount) * 10 * c_fDegToRad);
        }
    }
    // 5. Height changes toward the chase target.
    if (chase && std::fabs(chase->m_vTransform.x - m_vTransform.x) < cw + chase->m_vCollide.x) {
        // A positive dy means the target is higher. More than 162 above may start a jump, and more
        // than 162 below may start a drop.
        const float dy = m_vTransform.y - chase->m_vTransform.y;
        const float fAdd = row->fJump != 0 ? m_fAttackRateAdd : 0.0f;
        if (dy > 162 && chase->m_vMoveDelta.y == 0 && m_iPartsKind < 0 &&
            CXSurface::IsRandom(100, IsEllapsedTile() ? 0.0f : row->fJump + fAdd)) {
            // A jump already under way is not restarted. The direction goes toward the target, or
            // to the facing side when both share the same x.
            if (m_fJumpAngle == 0) {
                m_iAttackMotion = 0;
                m_fJumpAngle = 1;
                if (m_fDirection == 0) {
                    const float dx = chase->m_vTransform.x - m_vTransform.x;
                    m_fDirection = dx > 0 ? 1.0f : (dx < 0 ? -1.0f : (IsFlip() ? -1.0f : 1.0f));
                }
            }
        } else if (dy < -162 && CXSurface::IsRandom(100, IsEllapsedTile() ? 0.0f : m_fAttackRateAdd + 0.1f)) {
            // A drop needs a mechanic that is walking level and is not already falling.
            if (m_vMoveDelta.x != 0 && m_vMoveDelta.y == 0 && !m_bCurveFall) {
                m_bCurveFall = 1;
                m_fFallAngle = 180;
            }
        }
    }
    // 6. Targets.
    if (w && w->bBaseTargetSwitch == 0) {
        SetTargetBase();
        if (bLift && !m_ppTarget[ID_TARGET_TARGET].Get() && m_vTransform.y >= kGround - m_fAir)
            m_vMoveDelta.y = -m_fSpeedWalk;
    }
    // 7. Attack distance: the largest reach of the records that count this frame.
    if (m != 1 && m != 3) return;
    // A unit found by the scan takes precedence over the base.
    CXPlayer* t = chase ? chase : m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    // The reach is worked out anew each frame, and each record in range must also pass its random
    // roll, so the same distance may trigger an attack in one frame and not in the next.
    m_fMechanicReach = 0;
    const int n = GetAttackCount();
    const bool bSpecial = m_bAttackSpecial || m_bAttackSpecial2 || m_bAttackSpecial3;
    for (int i = 0; i < n && t; ++i) {
        const XAttack* a = GetXAttack(i);
        if (a->iReAttack == 0) {
            // A record without cool-down value resets the reach (kept as the game has it).
            m_fMechanicReach = 0;
            continue;
        }
        float fChance = a->fRate, fMax = a->fMaxDist;
        const int am = a->iMotion;
        // With a combo and at least two records, motions 12 and 13 are skipped during a special.
        // Otherwise they pass the roll at chance 100 but with 0.7 of their distance, so 300
        // becomes 210.
        if (m_iAttackCombo && n >= 2) {
            if (am == 12 || am == 13) {
                if (bSpecial) continue;
                fMax *= 0.7f;
                fChance = 100;
            }
            if (am == 11 && !bSpecial) continue;
        }
        if (n >= 2 && (am == 12 || am == 13) && bSpecial) continue;
        // A target in the air is measured by its full distance, one on the ground along x alone.
        const bool bIn = t->m_fAir != 0
                             ? CXCollide::IsDistance(m_vTransform, t->m_vTransform, a->fMinDist, fMax) != 0
                             : CXCollide::IsDistanceX(m_vTransform, t->m_vTransform, a->fMinDist, fMax) != 0;
        if (bIn && CXSurface::IsRandom(100, fChance)) m_fMechanicReach = std::max(m_fMechanicReach, fMax);
    }
    // 8. A target within reach: stand for 30 ticks to attack.
    if (t && m_fMechanicReach != 0 && std::fabs(t->m_vTransform.x - m_vTransform.x) < m_fMechanicReach) {
        m_XActionStep.iState = 2;
        m_XActionStep.iCount = 1;
        m_XActionStep.iLimit = 30;
        // A raised mechanic keeps its vertical speed, so it can still climb to its hover height
        // while it stands.
        if (bLift) {
            m_vMoveDelta.x = m_vMoveDelta.z = 0;
            m_vMoveDir.x = m_vMoveDir.y = 0;
        } else {
            m_vMoveDelta = PVRTVec3();
            m_vMoveDir = PVRTVec3();
        }
    }
}
