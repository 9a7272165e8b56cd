// The fighter blocks B to L.
#include "battle/attacks/CXFighterBlocks.h"

#include "battle/core/CXPlayer.h"
#include "platform/Log.h"
#include "constants/LayoutConstants.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cmath>

namespace {

bool In(int m, int lo, int hi) {
    return m >= lo && m <= hi;
}

// Only x counts, and a missing target gives 0, the same as one standing on the same spot. Combo
// asks for a gap above 0 to leave both cases out.
float TargetGap(const XScriptCtx& c) {
    return c.pTarget ? std::fabs(c.pTarget->m_vTransform.x - c.u.m_vTransform.x) : 0.0f;
}

// The hit record of a held or thrown unit is cleared but for the avoid word and the last word.
void ClearHeldDamage(CXPlayer& h) {
    const int32_t iAvoid = h.m_XMotionDamage.iAvoid, iDown = h.m_XMotionDamage.iDownTime;
    h.m_XMotionDamage.Reset();
    h.m_XMotionDamage.iAvoid = iAvoid;
    h.m_XMotionDamage.iDownTime = iDown;
}

// A grab or throw hit: the held unit's own reaction is skipped.
void HitHeld(CXPlayer& u, CXPlayer& h) {
    // The order matters: the clear resets the whole record, so the keep flag is set after it, and
    // both must be in place before the message delivers the hit.
    ClearHeldDamage(h);
    h.m_iHitMotionPending = 0;
    h.m_XMotionDamage.bKeepReaction = 1;
    h.OnSendMessage(CXObj::MSG_HIT, &u);
}

CXPlayer* Held(const CXPlayer& u) {
    CXPlayer* h = u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].As<CXPlayer>();
    return h && h->IsGroupPlayer() ? h : nullptr;
}

// The first candidate within its reach becomes the follow-up, 0 again while its attack may not be used;
// with none in reach the follow-up stays.
void PickCandidate(XScriptCtx& c, const int* pList) {
    if (!pList) return;
    const float d = TargetGap(c);
    // The list ends at 0 and its order is the priority. With a gap of 120 and reaches 100, 150 and
    // 200 the second motion is taken; if its attack may not be used the follow-up becomes 0 and
    // the third is not tried.
    for (const int* p = pList; *p != 0; ++p)
        if (d < CXFighterBlocks::GetReach(c.u, *p)) {
            c.u.m_iNextMotion = c.u.IsEnableAttackCount(*p) ? *p : 0;
            return;
        }
}

} // namespace

CXPlayer* CXFighterBlocks::GetHeldUnit(const CXPlayer& u) {
    return Held(u);
}

void CXFighterBlocks::HitHeldUnit(CXPlayer& u, CXPlayer& h) {
    HitHeld(u, h);
}

// The walk to the reach.
bool CXFighterBlocks::WalkToReach(XScriptCtx& c, EReach eReach, float fFixed) {
    // True means the attack plays on where the unit stands, which is also the answer for a steered
    // unit or a held approach. False means the motion is now the walk, so the caller has to end
    // its tick.
    CXPlayer& u = c.u;
    const bool bFixed = eReach == EReach::Fixed90;
    if (IsApproachHeld(u)) return true;
    // The player closes in himself.
    if (u.IsControlPlayer()) return true;
    if (bFixed && !c.pTarget) return true;
    const float L = u.GetTargetLength(c.pTarget);
    const float R = bFixed ? fFixed : u.GetAttackLength(c.iMotion, 0);
    if (!(L > R)) return true;
    u.m_bApproachWalk = 1;
    u.m_iApproachMotion = c.iMotion;
    // The start test uses the bare reach, but the usual walk aims for at least 90. With a reach of
    // 60 and a distance of 100 the walk starts and its goal is 90. The motion number must be
    // stored before HeadForTarget, which reads it.
    u.m_fApproachReach = eReach == EReach::Exact || bFixed ? R : std::max(R, 90.0f);
    u.SetMotion(2);
    HeadForTarget(c, u.m_fSpeedWalk);
    return false;
}

void CXFighterBlocks::HeadForTarget(XScriptCtx& c, float fSpeed) {
    CXPlayer& u = c.u;
    float dir = c.s;
    if (c.pTarget) {
        // The side comes from the positions, so a unit facing away still moves toward its target.
        // At equal x the facing decides.
        const float dx = c.pTarget->m_vTransform.x - u.m_vTransform.x;
        if (dx != 0) dir = dx > 0 ? 1.0f : -1.0f;
    }
    u.m_bAttackEntry = 0;
    u.m_bJumpMove = 0;
    u.m_vMoveDelta.x = dir * fSpeed;
    u.ResetAttackAction(u.m_iApproachMotion);
}

bool CXFighterBlocks::IsApproachOver(CXPlayer& u, int iMotion) {
    // This answers true once per approach: the mark is used up here, and the attack entry that
    // HeadForTarget switched off comes back on.
    if (u.m_iApproachMotion != iMotion) return false;
    u.m_iApproachMotion = 0;
    u.m_bAttackEntry = 1;
    return true;
}

bool CXFighterBlocks::IsApproachHeld(const CXPlayer& u) {
    return u.m_fApproachReach != 0 || u.m_bAreaBack || u.m_bAttackTouch2;
}

void CXFighterBlocks::SetDownHeld(CXPlayer& h, int iMotion) {
    // The saved depth goes back to 0 after use because 0 is Hold's sign that nothing is saved;
    // otherwise the next grab would keep this old depth. Animation is switched on again because
    // Hold stops it.
    h.m_vTransform.z = std::clamp(h.m_fGrabDepth, 600 + c_vBattleBand.x, 600 + c_vBattleBand.y);
    h.m_fGrabDepth = 0;
    h.m_bAnimation = 1;
    h.SetMotion(iMotion);
    h.m_iHitMotionPending = 0;
}

bool CXFighterBlocks::IsDashOver(const CXPlayer& u) {
    // The distance must be above 600 while tick 61 itself already counts: from x 1000 the dash
    // goes on at 1600 and ends at 1601.
    if (std::fabs(u.m_vTransform.x - u.m_fMoveStartX) > 600 || u.m_iChargeTick >= 61) return true;
    auto empty = [](const PVRTVec4& b) { return b.z == 0 || b.w == 0; };
    return !u.IsControlPlayer() && u.m_bAreaBack && empty(u.m_vAttackBox[0]) && empty(u.m_vAttackBox[1]);
}

bool CXFighterBlocks::DashEnd(XScriptCtx& c) {
    CXPlayer& u = c.u;
    // A start x of 0 stands for no dash. After the leap the result is still true although the
    // motion is now 7, so later steps of the tick run with the leap set.
    if (u.m_fMoveStartX == 0 || !IsDashOver(u)) return true;
    if (!u.IsControlPlayer() && c.pTarget) {
        if (c.pTarget->m_fHP == 0) return false;
        // An empty event gives the plain form of the reach test: on the ground too, with the usual
        // motions, and no step back while the area holds the unit.
        Reach(c, XScriptEvent{});
    }
    LeapBack(c);
    return true;
}

void CXFighterBlocks::LeapBack(XScriptCtx& c) {
    CXPlayer& u = c.u;
    XMotionDamage& d = u.m_XMotionDamage;
    d.iJumpTick = 0;
    d.iHit = 1;
    d.fJumpGravity = d.fGravityStep = d.fJumpStartY = 0;
    // Negative y is up and -c.s is backward, so a unit facing right leaves with (-1, -10). The
    // tick, gravity and start height are zeroed so that no earlier jump carries over.
    d.vJump = PVRTVec3(-c.s, -10, 0);
    u.SetMotion(7);
}

float CXFighterBlocks::GetReach(CXPlayer& u, int iMotion) {
    const XAttack* a = u.m_pXStatePlayer ? u.m_pXStatePlayer->GetAttack(u.GetAttackID(iMotion)) : nullptr;
    // A reach of 0 can never be above a gap, so PickCandidate passes over a motion that has no
    // attack record.
    return a ? a->fMaxDist : 0.0f;
}

int CXFighterBlocks::ClampHeldFrame(const CXPlayer& h, int iFrame) {
    // With 5 frames, 7 becomes 4 and -1 becomes 0. The empty case is handled first because clamp
    // must not get an upper bound below its lower one.
    return h.m_iFrameCount <= 0 ? 0 : std::clamp(iFrame, 0, h.m_iFrameCount - 1);
}

bool CXFighterBlocks::Restart(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    if (!u.m_bAttackRestart) return true;
    // The request is cleared as it is served, or the motion would restart on every tick.
    u.m_bAttackRestart = 0;
    u.m_iFrameStepTick = 0;
    u.m_iNextMotion = 0;
    return false;
}

// The arrival test comes first, or an attack whose walk has just ended could start walking again.
// Fixed90 only names the mode: the distance walked to is a itself, so a = 120 closes to 120.
bool CXFighterBlocks::Approach(XScriptCtx& c, const XScriptEvent& e) {
    if (IsApproachOver(c.u, c.iMotion)) return true;
    // a = 90 (or another fixed reach): walks to that reach, and only with a target.
    if (e.a != 0) return WalkToReach(c, EReach::Fixed90, e.a);
    return WalkToReach(c, EReach::Usual);
}

bool CXFighterBlocks::JumpApproach(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    // The step runs twice. The first pass stores this motion and starts the jump; when the motion
    // comes up again the stored number matches, is cleared, and the attack plays.
    if (u.m_iMotionJumpAttack == c.iMotion) {
        u.m_iMotionJumpAttack = 0;
        u.m_bAttackEntry = 1;
        return true;
    }
    if (u.IsControlPlayer()) return true;
    u.OnResetParam();
    u.m_iAttackPause = 0;
    u.m_iMotionJumpAttack = c.iMotion;
    if (e.d != 0) u.m_fMoveStartX = u.m_vTransform.x;
    u.SetMotion(static_cast<int>(e.a));
    u.m_bAttackEntry = 0;
    u.m_XMotionDamage.vJump.x = e.b * c.s;
    u.m_XMotionDamage.vJump.y = e.c;
    return false;
}

bool CXFighterBlocks::Combo(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    if (!u.IsCollideLanding() || !CXSurface::IsRandom(100, 70)) return true;
    if (u.IsAttackEnablePosition(c.pTarget) &&
        c.pTarget->IsAttackEnableAnimationCombo())
        PickCandidate(c, e.pList);
    u.SetAttackComboFrameRotateY();
    const float d = TargetGap(c);
    // The back-off needs an empty follow-up and a target nearer than five collision widths: at a
    // width of 40, a gap of 199 passes and 200 does not.
    if (u.m_iNextMotion != 0 || !(d > 0 && d < 5 * u.m_vCollide.x)) return true;
    const bool bJump = CXSurface::IsRandom(100, 50);
    // With a set, the jump half of the draw leads to nothing, so the walk back is queued about
    // half the time.
    if (e.a != 0) {
        if (!bJump) u.m_iNextMotionLand = 28;
        return true;
    }
    if (!bJump) {
        u.m_iNextMotionLand = 28;
        return true;
    }
    u.SetMotion(9);
    u.m_bJumpMove = 1;
    u.m_XMotionDamage.vJump.x = -9 * c.s;
    u.m_XMotionDamage.vJump.y = -14;
    return false;
}

bool CXFighterBlocks::Counter(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    // The draw is made once per frame, not per tick, so a longer frame does not raise the chance.
    if (!u.IsAttackEnablePosition(c.pTarget) || !c.bFrameEnd) return true;
    if (CXSurface::IsRandom(100, 10) && c.pTarget->IsAttackEnableAnimationCombo())
        PickCandidate(c, e.pList);
    u.SetAttackComboFrameRotateY();
    return true;
}

bool CXFighterBlocks::Reach(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    CXPlayer* t = c.pTarget;
    if (!t || (e.a != 0 && !u.IsJumpingAir(0))) return true;
    const float gap = std::fabs(t->m_vTransform.x + t->GetBoxCollide(-1) * t->GetDeltaY(&u) - u.m_vTransform.x);
    u.m_fRecoilDistance = gap;
    const float reach = GetReach(u, c.iMotion);
    if (!(gap < reach)) {
        u.m_fRecoilDistance = 0;
        return true;
    }
    // What stays noted is how far the attack reaches past the body: reach 200 and gap 150 leave
    // 50. Out of reach it is 0. It is kept even when the tests below queue no step back.
    u.m_fRecoilDistance = reach - gap;
    if (c.s * (t->m_vTransform.x - u.m_vTransform.x) <= 0) return true;
    if (t->IsGroupPlayer()) {
        const int m = t->GetMotion();
        bool bStill = m == 1 || m == 28 || m == 30 || m == 31 || m == 34 || m == 35 || m == 36 || m == 39 ||
                      m == 40 || m == 44 || m == 45;
        // The list replaces the usual motions and does not add to them. A target outside the
        // player groups skips both this test and the area test.
        if (e.pList) {
            bStill = false;
            for (const int* p = e.pList; *p != 0; ++p)
                bStill = bStill || *p == m;
        }
        if ((e.b == 0 && u.m_bAreaBack) || bStill) return true;
    }
    u.m_iNextMotionLand = 28;
    return true;
}

bool CXFighterBlocks::Front(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    CXPlayer* t = c.pTarget;
    if (!t) return true;
    const bool bFront = u.IsFlip() ? t->m_vTransform.x < u.m_vTransform.x : t->m_vTransform.x > u.m_vTransform.x;
    const int m = t->GetMotion();
    // Motion 20, for example, counts as busy, while 1 to 3, 28 and 32 to 62 do not. The back-walk
    // replaces a follow-up that was already picked.
    if (bFront && !In(m, 1, 3) && m != 28 && !In(m, 32, 62) && t->m_fHP != 0) u.m_iNextMotion = 28;
    return true;
}

bool CXFighterBlocks::Hold(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    // This comes before the test for a held unit, so the boxes are emptied even when the grab
    // caught nobody.
    if (e.c == 0) u.m_vAttackBox[0] = u.m_vAttackBox[1] = PVRTVec4();
    CXPlayer* h = Held(u);
    if (!h) return true;
    if (u.m_fHP != 0) h->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = &u;
    // The depth is saved on the first tick of the hold only, and before z is overwritten below;
    // SetDownHeld needs the value from before the grab.
    if (h->m_fGrabDepth == 0) h->m_fGrabDepth = h->m_vTransform.z;
    h->m_vMoveDelta = PVRTVec3();
    h->m_vTransform.x = u.m_vTransform.x;
    h->m_vTransform.y = u.m_vTransform.y;
    h->m_vTransform.z = u.m_vTransform.z + (e.d != 0 ? -0.001f : 0.001f);
    h->m_bFaceMove = 0;
    h->m_bAnimation = 0;
    h->SetFlip(u.IsFlip());
    h->SetMotion(static_cast<int>(e.a));
    // The motion is set first because the clamp uses that motion's frame count. With b = 1, holder
    // frame 3 shows frame 2, and holder frame 0 gives -1, which becomes 0.
    h->SetFrame(ClampHeldFrame(*h, u.GetFrame() - static_cast<int>(e.b)));
    h->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Reset();
    h->m_iHitMotionPending = 0;
    h->m_iDupBlend = h->m_iDupBlend2 = 0;
    ClearHeldDamage(*h);
    // Testing tick 0 gives one hit per listed frame instead of one per tick. Since 0 ends the
    // list, frame 0 cannot be a hit frame.
    if (c.iTick == 0 && e.pList)
        for (const int* p = e.pList; *p != 0; ++p)
            if (*p == c.iFrame) HitHeld(u, *h);
    return true;
}

bool CXFighterBlocks::Throw(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    // Up is negative y, hence the sign of b. Facing left at scale 1.5, a = 50 and b = 20 give
    // (-75, -30).
    const PVRTVec3 off(c.s * e.a * sx, -e.b * sx, 0);
    if (CXPlayer* h = Held(u)) {
        HitHeld(u, *h);
        h->m_vTransform.x = u.m_vTransform.x + off.x;
        h->m_vTransform.y = u.m_vTransform.y + off.y;
        SetDownHeld(*h, 36);
        h->m_bThrown = 1;
        h->m_bAttackReaction = 1;
        // The hit has already been delivered, so its record is wiped whole, and the flight values
        // must be written after this line or they would be lost.
        h->m_XMotionDamage.Reset();
        h->m_XMotionDamage.vJump = PVRTVec3(10 * c.s, -10, 0);
        h->m_XMotionDamage.iHit = 1;
        h->m_XMotionDamage.iJumpState = 2;
    }
    u.SetPlayerGrabLost(off);
    u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Reset();
    return true;
}

bool CXFighterBlocks::GrabKeep(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    u.m_bAttackEntry = 1;
    const float sx = u.m_vScale.x;
    u.SetPlayerGrabLost(PVRTVec3(c.s * e.a * sx, -e.b * sx, 0));
    return true;
}

bool CXFighterBlocks::GrabStart(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    // This looks at the bare grab slot, so anything in it counts as held, while Hold and Throw act
    // only on a unit of the player groups.
    const bool bHeld = u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get() != nullptr;
    // The arrival test stands last so that its mark is used up only on the first tick. After an
    // arrival the target checks and the walk are skipped.
    if (c.iFrame == 0 && c.iTick == 0 && !IsApproachOver(u, c.iMotion)) {
        if (c.pTarget && !c.pTarget->IsAnimationGrabbed(-1, nullptr)) {
            u.OnResetParam();
            u.m_iAttackPause = 0;
            u.SetMotion(1);
            return false;
        } else if (!IsApproachHeld(u)) {
            if (c.pTarget && (c.pTarget->m_iGroup == 7 || c.pTarget->m_bNoGrab)) {
                u.SetMotion(1);
                return false;
            }
            const EReach r = e.a == 2 ? EReach::Exact : e.a == 90 ? EReach::Fixed90 : EReach::Usual;
            if (!WalkToReach(c, r)) return false;
        }
    }
    // The grab has until the end of frame 0 to catch something; without a catch the unit goes back
    // to its stand.
    if (c.iFrame == 0 && c.bFrameEnd) {
        plat::LogDebug("IsAnimationFrameEnd, %d", u.m_iFrameStepTick);
        if (!bHeld) {
            u.SetMotion(1);
            return false;
        }
    }
    if (c.iFrame == 1 && (c.iTick == 0 || e.b != 0) && !bHeld) {
        u.SetMotion(1);
        return false;
    }
    return true;
}

bool CXFighterBlocks::Loop(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    const int a = static_cast<int>(e.a), b = static_cast<int>(e.b), n = static_cast<int>(e.c);
    int& count = u.m_iAttackLoopCount;
    // Without this the count would drop on every tick of frame a instead of once per pass.
    if (c.iTick != 0) return true;
    if (c.iFrame == a && u.m_iNextMotion == 0) {
        // With a = 2, b = 4 and c = 3 the count at frame 2 reads 3, 2, 1, 0. Frame 4 steps back by
        // 2 while it is above 0, so the frames play four times, one more than c. The first pass
        // also notes the start x that IsDashOver measures from.
        if (count == 0) {
            count = n;
            u.m_fMoveStartX = u.m_vTransform.x;
        } else {
            count = std::max(count - 1, 0);
        }
    }
    if (c.iFrame == b && count > 0) u.m_iFrameStepOnce = -(b - a);
    if (c.iFrame == b + 1 && count == 0) u.m_iFrameStepOnce = 0;
    return true;
}
