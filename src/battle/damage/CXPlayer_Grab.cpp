// Grabs and the end of hit motions: who can be held, the contact grab, releases and throws, and the small
// frame helpers that the attack scripts drive hit motions with.
#include "battle/core/CXPlayer.h"

#include "constants/LayoutConstants.h"
#include "render/CXRenderCamera.h"
#include "render/CXSurface.h"
#include "render/CXTransform.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool AnyOf(int v, std::initializer_list<int> l) {
    return std::find(l.begin(), l.end(), v) != l.end();
}

bool In(int m, int lo, int hi) {
    return m >= lo && m <= hi;
}

// Motions in which SetPlayerGrabLost skips its two box checks on the held unit; 39, 40, 44 and 45
// are not among them.
bool IsGrabRelated(int m) {
    return m == 37 || m == 38 || In(m, 41, 43) || In(m, 46, 62);
}

bool Roll50() {
    return CXSurface::IsRandom(100, 50);
}

// Frames of a motion of the actor's sprite; 0 without one.
int MotionFrames(const CXPlayer& p, int m) {
    const VXSPRITE* s = p.m_pXSprite;
    if (!s || !s->pMotion || s->nSprCount <= 0) return 0;
    // An index outside the sheet is clamped, so a motion past the end reports the last motion's
    // frames.
    return s->pMotion[std::clamp(m, 0, s->nSprCount - 1)].nFrameCount;
}

// What keeps a unit out of every hold and throw; g (may be null) is the grabber.
bool IsGrabExempt(const CXPlayer& h, const CXPlayer* g) {
    // Player type 2 can be held by type 50 alone, so a null grabber always leaves it exempt.
    return h.m_bIced || h.m_bItemShield || h.m_iPlayerType == 1 || (h.m_iPlayerType == 2 && !(g && g->m_iType == 50)) ||
           h.m_bInvincible || h.m_bNoGrab || h.m_bBoss || h.m_bBoss2 || h.m_iGroup == 7 ||
           AnyOf(h.m_iType, {143, 145, 230});
}

// The knock-down flight: 35, or 44 / 45 by two halves; class 1 never falls in 44 or 45.
int KnockDownMotion(CXPlayer& v) {
    // Half the results are 35, a quarter 44 and a quarter 45. This only picks the motion and marks
    // the down variant; the caller has to start it.
    int t = 35;
    if (Roll50()) {
        t = 44;
        v.m_bDownVariant = 1;
        if (Roll50()) t = 45;
    }
    v.SetPlayerHitEnableFrame(t);
    return t;
}

} // namespace

int CXPlayer::IsGrounded() const {
    return IsJumpingAir(0) ? 0 : 1;
}

int CXPlayer::IsAnimationGrabbed(int iMotion, CXObj* pGrabber) const {
    // The motion gives a provisional answer in flag, which the checks below can only turn down.
    // With no grabber, 32 to 34 count as holdable.
    const int b = GetMotionOrCurrent(iMotion);
    const auto* g = ObjCast<const CXPlayer>(pGrabber);
    int flag = 0;
    if (AnyOf(b, {1, 2, 3, 28, 30, 31}))
        flag = 1;
    else if (In(b, 32, 34))
        flag = !(g && g->m_bNoGrabAnimation) ? 1 : 0;
    else if (b == 35 || b == 36)
        return 0;
    if (!IsGrounded() && m_fAir == 0) return 0; // only flyers are held in the air
    if (IsGrabExempt(*this, g)) return 0;
    // A grounded unit needs a body height above 80: 80 is refused, 81 passes. A non-zero m_fAir
    // lifts the limit.
    if (m_vCollide.y <= 80 && m_fAir == 0) return 0;
    return m_bEnableHit ? flag : 0;
}

// The attack table is asked first, then the fixed motions per type. bGrab is written only on
// success, so the caller must set it beforehand.
int CXPlayer::IsAnimationAttackGrab(int iMotion, int& bGrab) {
    const int m = GetMotionOrCurrent(iMotion);
    if (m_pXStatePlayer && IsEnableAttackID(m)) {
        const XAttack* a = GetXAttack(GetAttackID(m));
        if (a && a->iFinishAttack == 2) {
            bGrab = 1;
            return 1;
        }
    }
    const int t = m_iType;
    bool yes = false;
    if (AnyOf(t, {1, 2, 4, 5}))
        yes = m == 17 || m == 18;
    else if (AnyOf(t, {3, 9, 11, 12, 22}))
        yes = m == 17;
    else if (AnyOf(t, {6, 7, 208}))
        yes = AnyOf(m, {14, 17, 18});
    else if (t == 8)
        yes = m == 13 || m == 18;
    else if (t == 10)
        yes = m == 14 || m == 17;
    else if (t == 15)
        yes = m == 18;
    else if (AnyOf(t, {50, 56, 60}))
        yes = m == 12;
    else if (t == 123)
        yes = m == 11;
    else if (t == 145)
        yes = m == 10;
    if (!yes) return 0;
    bGrab = 1;
    return 1;
}

void CXPlayer::SetAttackCollideGrabbed() {
    CXPlayer* T = m_ppTarget[ID_TARGET_COLLIDE].As<CXPlayer>();
    if (!m_bGrabEnable || !T) return;
    if (!IsGrounded() || m_bGrabAttack) return;
    // While its camera's hold tick runs, the group 10 unit that the camera follows starts no grab.
    if (m_iGroup == 10 && m_pXRenderCamera && m_pXRenderCamera->m_pTarget.Get() == this &&
        m_pXRenderCamera->m_iHoldTick != 0)
        return;
    if (!T->IsGroupPlayer()) return;
    // The target must be on the side the unit faces: not to the right when flipped, not to the
    // left otherwise. An equal x passes.
    if (IsFlip() ? T->m_vTransform.x > m_vTransform.x : T->m_vTransform.x < m_vTransform.x) return;
    if (T->IsJumpingAir(0) || !T->IsAnimationGrabbed(-1, nullptr)) return;
    int k = 0;
    const int t = m_iType;
    if (AnyOf(t, {1, 2, 5})) {
        k = Roll50() ? 18 : 17;
    } else if (AnyOf(t, {3, 4, 6, 17, 129})) {
        k = 17;
    } else if (t == 7) {
        // Later rolls overwrite earlier ones, so 14 comes up half the time, 18 and 17 a quarter
        // each.
        k = 17;
        if (Roll50()) k = 18;
        if (Roll50()) k = 14;
    } else if (t == 8) {
        k = 17;
        // The last success wins: 14 has a half, 13 a quarter, 18 and the default 17 an eighth
        // each.
        for (int c : {18, 13, 14})
            if (Roll50()) k = c;
    } else if (t == 22) {
        k = 18;
    } else {
        return;
    }
    if (!IsEnableAttackID(k) || !m_piAttackAction) return;
    const int i = GetAttackID(k);
    if (i < 0 || i >= m_iAttackActionCount) return;
    // Each attack owns two ints: the first must be non-zero, the second must still be 0 and is set
    // to 1 on use. Attack 3 reads entries 6 and 7. Nothing has been changed up to here, so a
    // refusal leaves no trace.
    if (m_piAttackAction[2 * i] == 0 || m_piAttackAction[2 * i + 1] != 0) return;
    SetMotion(k);
    m_iGrabAttack = k;
    m_bGrabAttack = 1;
    m_piAttackAction[2 * i + 1] = 1;
}

void CXPlayer::SetGrabRecover() {
    XMotionDamage& d = m_XMotionDamage;
    const int t = m_iType;
    if (!IsGrounded()) {
        if (AnyOf(t, {4, 6, 8, 15, 22})) return;
        SetMotion(5);
        // One frame short of the full motion, but at least 1, which also covers a missing sprite:
        // 8 frames give 7, 0 gives 1.
        m_iFrameCount = std::max(MotionFrames(*this, 5) - 1, 1);
        // y grows downwards, so a positive jump speed drops the unit.
        d.vJump.y = 20;
        return;
    }
    if (AnyOf(t, {1, 4, 5, 6, 8})) return;
    if (AnyOf(t, {3, 201, 202}) && GetMotion() == 17) {
        // A hit already in progress keeps its own flight instead of being restarted by the hop.
        if (d.iHit != 0) return;
        d.iJumpTick = 0;
        d.fSlide = 0;
        d.vJump.x = 0;
        d.fJumpGravity = d.fGravityStep = 0;
        d.iHit = 1;
        d.vJump.y = -5;
        d.vJump.z = 0;
        SetMotion(7); // a hop back off the held unit
        return;
    }
    SetMotion(1);
}

void CXPlayer::SetGrabThrow(CXPlayer& H, PVRTVec3 vOffset) {
    const int t = KnockDownMotion(H);
    H.m_vTransform = m_vTransform + PVRTVec3(vOffset.x, vOffset.y, 0);
    // The depth stored in m_fGrabDepth replaces the thrower's z, kept inside the battle band, and
    // is then cleared.
    H.m_vTransform.z = std::clamp(H.m_fGrabDepth, 600 + c_vBattleBand.x, 600 + c_vBattleBand.y);
    H.m_fGrabDepth = 0;
    H.m_bAnimationHit = 1;
    H.SetMotion(t);
    H.m_iHitMotionPending = 0;
    H.m_bThrown = 1;
    H.m_bAttackReaction = 1;
    // Must come before the launch values below, which it would otherwise wipe.
    H.m_XMotionDamage.Reset();
    H.m_XMotionDamage.vJump = PVRTVec3(IsFlip() ? -10.0f : 10.0f, -10, 0);
    H.m_XMotionDamage.iJumpState = 2;
    H.m_XMotionDamage.iHit = 1;
    H.m_bHitTaken = 1;
    H.SetFlip(IsFlip() ? 0 : 1);
    if (H.m_iGroup == m_iGroup) {
        // A friend is set down with a hop instead of a throw.
        H.m_bThrown = 0;
        H.m_bAttackReaction = 0;
        H.m_XMotionDamage.vJump.x = IsFlip() ? -5.0f : 5.0f;
        H.m_XMotionDamage.vJump.y = -10;
        H.SetMotion(7);
    }
}

// Run on the holder. It first gathers reasons to let go, then drops the unit without a throw in
// the two box cases, and otherwise throws it if it still qualifies. With none of these the hold
// goes on.
void CXPlayer::SetPlayerGrabLost(PVRTVec3 vOffset) {
    CXPlayer* H = m_ppTarget[ID_TARGET_GRAB].As<CXPlayer>();
    const int gm = GetMotion();
    if (!H) {
        const bool bTyped = (AnyOf(m_iType, {2, 3, 9, 201, 202}) && gm == 17) || (m_iType == 7 && (gm == 14 || gm == 18));
        // With a frame count of 10 this covers frames 1 to 7.
        if (bTyped && GetFrame() >= 1 && GetFrame() <= m_iFrameCount - 3) SetGrabRecover();
        return;
    }
    if (!H->IsGroupPlayer()) return;
    bool release = AnyOf(gm, {1, 2, 3, 28}) || In(gm, 32, 62) || m_fHP == 0;
    const bool throwable = !IsGrabExempt(*H, this) && (H->m_fAir != 0 || H->m_vCollide.y > 80);
    // A unit that became exempt while held is let go, but line by line below it gets no throw.
    if (!throwable) release = true;
    if (H->m_iGroup == m_iGroup) {
        if (H->m_bHPFloor) return;
        release = true;
    }
    auto onBox = [](const CXPlayer& u) -> CXPlayer* {
        CXPlayer* b = u.m_ppTarget[ID_TARGET_STAND].As<CXPlayer>();
        return b && u.m_iFloor == 1 ? b : nullptr;
    };
    int hold = 0;
    // Held unit on an unlifted box: it is dropped if the holder's attack check says so or if it is
    // above the holder's top. With the holder at y 500 and height 100, that means y below 400.
    if (CXPlayer* box = onBox(*H); box && !IsGrabRelated(H->GetMotion()) && box->m_bBoxLifted == 0 &&
                                   (IsAnimationAttackHoldGrab(-1, hold) || H->m_vTransform.y < m_vTransform.y - m_vCollide.y)) {
        m_ppTarget[ID_TARGET_GRAB].Reset();
        SetGrabRecover();
        return;
    }
    if (CXPlayer* box = onBox(*this);
        box && !IsGrabRelated(H->GetMotion()) && box->m_bBoxLifted == 0 && H->m_vTransform.y > m_vTransform.y) {
        m_ppTarget[ID_TARGET_GRAB].Reset();
        SetGrabRecover();
        return;
    }
    if (!release) return;
    if (throwable) SetGrabThrow(*H, vOffset);
    m_ppTarget[ID_TARGET_GRAB].Reset();
    SetGrabRecover();
}

void CXPlayer::SetReleaseGrabbed() {
    CXPlayer* T = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    // Acts only if the target's grab slot points back at this unit. The holder then applies its
    // own tests, so the hold may continue.
    if (T && T->IsGroupPlayer() && T->m_ppTarget[ID_TARGET_GRAB].Get() == this) T->SetPlayerGrabLost(PVRTVec3());
}

void CXPlayer::ResetDamageHitMotion(float fDir) {
    XMotionDamage& d = m_XMotionDamage;
    PVRTVec3& kb = d.vJump;
    // Makes the current frame the last one: at frame 4 the count becomes 5.
    m_iFrameCount = GetFrame() + 1;
    if (IsGrounded()) {
        if (kb.x == 0 && kb.y == 0 && m_pXSprite) SetAnimationFullFrameNext();
        return;
    }
    if (kb.x == 0 && kb.y == 0 && kb.z == 0 && d.iHit == 0) d.iHit = 1;
    const int m = GetMotion();
    if (kb.y == 0) {
        d.fJumpGravity = 0;
        // The small downward speed starts the fall and lets the kb.y test further down pass, so a
        // falling motion is chosen in the same call.
        kb.y = 0.1f;
        d.iJumpTick = 0;
        const bool bAbovePlatform = m_iFloor == 1 && m_fFloorY != 0 && m_vTransform.y < m_fFloorY;
        // Sideways speed stops within a fifth of the body height of the ground, unless the unit is
        // above a platform. For height 100 and no m_fAir, that is the last 20 units.
        if (!bAbovePlatform && m_vTransform.y >= c_fGround - m_fAir - 0.2f * m_vCollide.y) kb.x = 0;
        if ((m == 35 || m == 36) && kb.x == 0) {
            kb.x = fDir * -7;
            return;
        }
    }
    if (m == 35 || m == 36 || kb.y <= 0) return;
    if (CXTransform::IsEpsilonCompare(kb.x, 0)) {
        SetMotion(5);
        m_iFrameCount = std::max(MotionFrames(*this, 5) - 1, 1);
    } else if (d.bAirLaunch) {
        SetMotion(KnockDownMotion(*this));
    } else if (kb.x * fDir > 0) {
        // The sign against fDir picks the motion: with fDir 1, a speed of 5 gives 6 and -5 gives
        // 7.
        SetMotion(6);
    } else if (kb.x * fDir < 0) {
        SetMotion(7);
    }
}

void CXPlayer::EndDamageHitMotion(float fDir) {
    if (!m_pXSprite) return;
    // Frames count from 0, hence the -1. Grounded units are left alone here.
    if (GetFrame() >= MotionFrames(*this, GetMotion()) - 1 && IsAnimationFrameEnd() && !IsGrounded())
        ResetDamageHitMotion(fDir);
}

void CXPlayer::SetAnimationFullFrame() {
    const VXSPRITE* s = m_pXSprite;
    const int m = GetMotion();
    if (!s || !s->pMotion || m < 0 || m >= s->nSprCount) return;
    const int n = s->pMotion[m].nFrameCount;
    // A clamp from 1 to 0 would be invalid, so an empty motion leaves the count as it is.
    if (n == 0) return;
    m_iFrameCount = std::clamp(m_iFrameCount, 1, n);
}

void CXPlayer::SetAnimationFullFrameNext() {
    if (!m_pXSprite) return;
    SetFrame(GetFrame() + 1);
    m_bAnimationSkip = 1;
    // Restores the full length after ResetDamageHitMotion has cut it to the current frame.
    m_iFrameCount = MotionFrames(*this, GetMotion());
    ResetAnimationTick();
}

void CXPlayer::OnAnimationCheck() {
    if (!IsGroupPlayer() || !m_bDrawStyleHit) return;
    m_iDrawStyle = In(GetMotion(), 35, 62) ? 4 : m_iDrawStyleBase;
}

// Changes the caller's variable, and clears the down variant that KnockDownMotion has just set.
void CXPlayer::SetPlayerHitEnableFrame(int& iMotion) {
    if (m_iPlayerType == 1 && (iMotion == 44 || iMotion == 45)) {
        iMotion = 35;
        m_bDownVariant = 0;
    }
}
