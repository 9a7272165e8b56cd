// The shared enemy blocks and the enemy shot recipe.
#include "battle/attacks/CXEnemyBlocks.h"

#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXShoot.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cmath>

namespace {

// Null covers two cases: nothing is grabbed, or what is grabbed is not in the player group. The
// blocks built on it then leave the victim part out, though Throw and Toss still let the grab go.
CXPlayer* HeldUnit(const CXPlayer& u) {
    CXPlayer* h = u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].As<CXPlayer>();
    return h && h->IsGroupPlayer() ? h : nullptr;
}

// A held unit set down at a throw row's offset, at its saved depth within the band.
void SetDown(const XScriptCtx& c, CXPlayer& h, const XThrowRow& t) {
    // dx counts forward and dy counts up, so dy is taken off y. With s = -1, scale 2, dx = 30 and
    // dy = 10, the unit lands 60 to the left of the actor and 20 above it.
    const CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    h.m_vTransform.x = u.m_vTransform.x + c.s * t.dx * sx;
    h.m_vTransform.y = u.m_vTransform.y - t.dy * sx;
    CXFighterBlocks::SetDownHeld(h, t.iMotion);
}

// The grab let go at the row's release offset.
void LetGo(XScriptCtx& c, const XThrowRow& t) {
    CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    // The slot is emptied after the call, so the held unit is still in it while SetPlayerGrabLost
    // runs.
    u.SetPlayerGrabLost(PVRTVec3(c.s * t.rx * sx, -t.ry * sx, 0));
    u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Reset();
}

// A queued jump attack, kept only while its attack may be used.
void QueueJump(CXPlayer& u, int iMotion) {
    // A refused attack does not leave the old queue in place: it becomes 0, so nothing is queued
    // any more.
    u.m_iMotionJumpAttack = u.IsEnableAttackCount(iMotion) ? iMotion : 0;
}

// Clearing the queue keeps the jump blocks from starting the same attack again on a later tick.
// iMotion may differ from the queued motion, as Jump can put 15 in its place.
void StartQueued(CXPlayer& u, int iMotion) {
    u.SetMotion(iMotion);
    u.m_iMotionJumpAttack = 0;
}

// The leap back out of a guard or counter: back and up.
void JumpBack(XScriptCtx& c) {
    // Negative y is up and x runs against the facing: with s = 1 the leap is (-9, -14).
    CXPlayer& u = c.u;
    u.SetMotion(7);
    u.m_bJumpMove = 1;
    u.m_XMotionDamage.vJump.y = -14;
    u.m_XMotionDamage.vJump.x = -9 * c.s;
}

// The frames of the current motion in the actor's sprite; -1 when the sprite lacks the motion.
int SpriteFrames(const CXPlayer& u) {
    // Read from the sprite, since m_iFrameCount can be changed by steps such as Throw. Callers
    // must test for -1 first: compared as n - 1, it would let every frame pass as the last.
    const VXSPRITE* s = u.m_pXSprite;
    const int m = u.GetMotion();
    if (!s || !s->pMotion || m < 0 || m >= s->nSprCount) return -1;
    return s->pMotion[m].nFrameCount;
}

} // namespace

// Without a target the answer is 0, which would pass as very near, so the jump blocks test
// c.pTarget beside each distance they compare.
float CXEnemyBlocks::TargetDistance(const XScriptCtx& c) {
    if (!c.pTarget) return 0;
    const float dx = c.pTarget->m_vTransform.x - c.u.m_vTransform.x;
    const float dy = c.pTarget->m_vTransform.y - c.u.m_vTransform.y;
    return std::sqrt(dx * dx + dy * dy);
}

float CXEnemyBlocks::EffectVolume(const CXPlayer& u) {
    const XBattleWorld* w = u.GetWorld();
    return w && w->fnEffectVolume ? w->fnEffectVolume() : 1.0f;
}

// Decides on each tick when the queued jump attack starts: near the target at once, else once the
// unit falls. Bit 1 of a makes motion 5 wait out tick 3, bit 2 lets a far target cancel before
// tick 5. With the default distances, falling on tick 6, a target at 150 gets the attack and one
// at 250 empties the queue.
bool CXEnemyBlocks::Jump(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    const XMotionDamage& d = u.m_XMotionDamage;
    int& q = u.m_iMotionJumpAttack;
    if (d.iJumpTick < 3) return true;
    // A forward jump with 15 or 16 queued waits out its rise even beside the target; other queued
    // attacks may start while still rising.
    if (c.iMotion == 8 && (q == 15 || q == 16) && d.vJump.y < 0) return true;
    const float dist = TargetDistance(c);
    const int k = static_cast<int>(e.a);
    // 0 in the row stands for the default, so a row cannot ask for a distance of exactly 0.
    const float fNear = e.c != 0 ? e.c : 100, fFar = e.d != 0 ? e.d : 200;
    // From the forward jump it is always the jump attack 15, whatever was queued (b = 1: the queued one).
    const int m = c.iMotion == 8 && e.b == 0 ? 15 : q;
    if (c.pTarget && q != 0 && dist < fNear) {
        StartQueued(u, m);
        return true;
    }
    // Tested after the near check, so a close target still gets its attack on tick 3.
    if (c.iMotion == 5 && (k & 1) && d.iJumpTick == 3) return true;
    if (d.vJump.y <= 0) return true;
    // On ticks 3 and 4 without bit 2 a far target does not cancel anything, and a falling unit
    // goes on to start its attack below.
    if (c.pTarget && (d.iJumpTick >= 5 || (k & 2)) && dist > fFar && q != 0) {
        q = 0;
        return true;
    }
    if (q != 0) StartQueued(u, m);
    return true;
}

// a is the motion to queue on contact, b the near distance. While 15, 16 or nothing is queued,
// contact after the rise queues a and ends the step, so the start comes on a later tick. Any other
// queued motion goes straight to the distance tests.
bool CXEnemyBlocks::AirGrabJump(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    const XMotionDamage& d = u.m_XMotionDamage;
    int& q = u.m_iMotionJumpAttack;
    const int A = static_cast<int>(e.a);
    if (d.iJumpTick < 3) return true;
    const bool bContact = u.m_bAttackTouch1 != 0;
    if (q == 15 || q == 16 || q == 0) {
        if (d.vJump.y < 0) return true;
        if (bContact) {
            QueueJump(u, A);
            return true;
        }
    } else if (q == A) {
        // Past tick 5 of a falling jump the contact attack gives way to 15, even if there is
        // contact. Before that it waits for contact, then still has to pass the distance or
        // falling test below.
        if (d.vJump.y > 0 && d.iJumpTick > 5) {
            QueueJump(u, 15);
            return true;
        }
        if (!bContact) return true;
    }
    const float dist = TargetDistance(c);
    if (c.pTarget && q != 0 && dist < e.b) {
        StartQueued(u, q);
        return true;
    }
    if (d.vJump.y <= 0) return true;
    if (c.pTarget && d.iJumpTick >= 5 && q != 0 && dist > 300) {
        q = 0;
        return true;
    }
    if (q != 0) StartQueued(u, q);
    return true;
}

// The same idea as AirGrabJump with fixed numbers: 18 on contact, 16 as the fallback, near 200 and
// far 300. Here contact counts during the rise too, and a queued 15 or 16 may start near the
// target while still rising.
bool CXEnemyBlocks::AirGrabJump115(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const XMotionDamage& d = u.m_XMotionDamage;
    int& q = u.m_iMotionJumpAttack;
    if (d.iJumpTick < 3) return true;
    const bool bContact = u.m_bAttackTouch1 != 0;
    if ((q == 15 || q == 16) && bContact) {
        QueueJump(u, 18);
        return true;
    }
    if (q == 18) {
        if (d.vJump.y > 0 && d.iJumpTick > 5) {
            QueueJump(u, 16);
            return true;
        }
        if (!bContact) return true;
    }
    if (q == 0 && bContact) {
        QueueJump(u, 18);
        return true;
    }
    const float dist = TargetDistance(c);
    if (c.pTarget && q != 0 && dist < 200) {
        StartQueued(u, q);
        return true;
    }
    if (d.vJump.y <= 0) return true;
    // While falling with a target, tick 3 waits, tick 4 starts the attack at any distance, and
    // from tick 5 a target beyond 300 empties the queue.
    if (c.pTarget && d.iJumpTick >= 5) {
        if (dist > 300) {
            q = 0;
            return true;
        }
    } else if (d.iJumpTick == 3) {
        return true;
    }
    if (q != 0) StartQueued(u, q);
    return true;
}

// Distance plays no part here: a is the first jump tick that may start the attack, and b != 0 also
// waits until the unit falls.
bool CXEnemyBlocks::JumpQueued(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    const XMotionDamage& d = u.m_XMotionDamage;
    if (d.iJumpTick < e.a || (e.b != 0 && d.vJump.y <= 0)) return true;
    if (u.m_iMotionJumpAttack != 0) StartQueued(u, u.m_iMotionJumpAttack);
    return true;
}

void CXEnemyBlocks::DampKnockBack(XScriptCtx& c) {
    CXPlayer& u = c.u;
    // The tick test keeps the cut from repeating on every tick of frame 0. One cut turns a speed
    // of -10 into -7.
    if (u.GetFrame() != 0 || u.m_iFrameStepTick != 1) return;
    float& vx = u.m_XMotionDamage.vJump.x;
    if (vx != 0) vx *= 0.7f;
}

bool CXEnemyBlocks::Damp(XScriptCtx& c, const XScriptEvent&) {
    DampKnockBack(c);
    return true;
}

void CXEnemyBlocks::DampKnockBackWeighted(XScriptCtx& c) {
    CXPlayer& u = c.u;
    // A weight of 0 leaves the speed alone. Otherwise m_fWeightInv scales the cut: at 0.5, a speed
    // of 10 becomes 3.5.
    if (u.GetFrame() != 0 || u.m_iFrameStepTick != 1 || u.m_fWeight == 0) return;
    float& vx = u.m_XMotionDamage.vJump.x;
    if (vx != 0) vx *= 0.7f * u.m_fWeightInv;
}

bool CXEnemyBlocks::WeightedDamp(XScriptCtx& c, const XScriptEvent&) {
    DampKnockBackWeighted(c);
    return true;
}

bool CXEnemyBlocks::Blink(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const int h = u.m_XMotionDamage.iHit;
    // Odd hit ticks draw at 1 and even ones at -1, so tick 7 gives 1 and tick 8 gives -1. An
    // offset of 0 stays 0: the shake must have been started elsewhere, and it is not ended here.
    if (h >= 1 && h <= 29 && u.m_vDrawOffset.x != 0) u.m_vDrawOffset.x = h % 2 != 0 ? 1.0f : -1.0f;
    return true;
}

bool CXEnemyBlocks::BackWalk(XScriptCtx& c, const XScriptEvent& e) {
    c.u.OnMoveAnimationBackWalk(c.pTarget, c.s, e.a);
    return true;
}

bool CXEnemyBlocks::Voice(XScriptCtx& c, const XScriptEvent& e) {
    // b = 0 means half volume, so a row cannot ask for silence this way.
    const float f = e.b == 0 ? 0.5f : e.b;
    if (CXSurface::IsRandom(100, 5)) c.u.SetPlayWave(static_cast<int>(e.a), 0, 1, 0, f * EffectVolume(c.u));
    return true;
}

bool CXEnemyBlocks::Sound(XScriptCtx& c, const XScriptEvent& e) {
    // With d = 0 the volume is passed as -1 and the effect volume is not applied here.
    const float v = e.d == 0 ? -1.0f : e.d * EffectVolume(c.u);
    c.u.SetPlayWave(static_cast<int>(e.a), static_cast<int>(e.b), 0, static_cast<int>(e.c), v);
    return true;
}

// Pins the grabbed object to the actor in motion a, at the actor's frame. b picks the variant: 0
// clears the actor's attack boxes, 1 also makes the actor the victim's target, 3 does that but
// keeps the boxes, and 2 places any object behind the actor.
bool CXEnemyBlocks::Hold(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    CXObj* v = u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get();
    if (!v) return true;
    const int h = static_cast<int>(e.a);
    if (e.b == 2) {
        // Behind the actor, of any group; its grab depth and hit state stay as they are.
        v->m_vTransform = u.m_vTransform;
        v->m_vTransform.z -= 0.001f;
        v->m_vMoveDelta = PVRTVec3();
        v->m_bAnimation = 0;
        if (auto* p = ObjCast<CXPlayer>(v)) {
            p->m_bFaceMove = 0;
            p->SetFlip(u.IsFlip());
        }
        v->SetMotion(h);
        // The actor's frame is kept within the victim's own count: frame 7 against a count of 5
        // shows frame 4, and an empty motion shows 0.
        v->SetFrame(v->m_iFrameCount <= 0 ? 0 : std::clamp(u.GetFrame(), 0, v->m_iFrameCount - 1));
        return true;
    }
    if (e.b != 3) u.m_vAttackBox[0] = u.m_vAttackBox[1] = PVRTVec4();
    CXPlayer* p = HeldUnit(u);
    if (!p) return true;
    // 0 means no depth is saved yet. Saving must come before the transform is overwritten, and
    // just once, or later ticks would save the actor's depth as the victim's own.
    if (p->m_fGrabDepth == 0) p->m_fGrabDepth = p->m_vTransform.z;
    p->m_vTransform = u.m_vTransform;
    p->m_vTransform.z += 0.001f;
    p->m_vMoveDelta = PVRTVec3();
    p->m_bFaceMove = 0;
    p->m_bAnimation = 0;
    p->SetFlip(u.IsFlip());
    p->SetMotion(h);
    p->SetFrame(CXFighterBlocks::ClampHeldFrame(*p, u.GetFrame()));
    p->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Reset();
    p->m_XMotionDamage.Reset();
    p->m_iHitMotionPending = 0;
    p->m_iDupBlend = p->m_iDupBlend2 = 0;
    // An actor with no HP left is not made the victim's target.
    if ((e.b == 1 || e.b == 3) && u.m_fHP != 0) p->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = &u;
    return true;
}

// Hits the held unit, sets it down and launches it with the row's speed. The grab is let go even
// when HeldUnit gives null; without a throw row nothing happens at all.
bool CXEnemyBlocks::Throw(XScriptCtx& c, const XScriptEvent& e) {
    if (!e.pThrow) return true;
    const XThrowRow& t = *e.pThrow;
    CXPlayer& u = c.u;
    if (CXPlayer* h = HeldUnit(u)) {
        XMotionDamage& d = h->m_XMotionDamage;
        d.Reset();
        h->m_iHitMotionPending = 0;
        d.bKeepReaction = 1; // the throw's hit does not start the victim's own reaction
        h->OnSendMessage(CXObj::MSG_HIT, &u);
        SetDown(c, *h, t);
        h->m_bThrown = 1;
        h->m_bAttackReaction = 1;
        // The second reset wipes what the hit message left behind, bKeepReaction included. The
        // launch values must therefore be written after it.
        d.Reset();
        d.vJump = PVRTVec3(c.s * t.vx, t.vy, 0);
        d.iHit = 1;
        d.iJumpState = t.iHitType;
        if (t.bSlam) {
            d.vKnockBackNext = PVRTVec3(c.s * t.vBounce.x, t.vBounce.y, 0);
            // The current frame becomes the last one of the victim's motion, and the bounce is
            // stored for later rather than applied now.
            h->m_iFrameCount = h->GetFrame() + 1;
            h->SetFlip(u.IsFlip() ? 0 : 1);
            if (t.bHitHold) h->m_bHitHold = 1;
        }
    }
    LetGo(c, t);
    return true;
}

// With nothing grabbed, an actor in the air or with vertical speed goes over to motion 5, the one
// path that returns false. With a grab, the first tick restarts the flight.
bool CXEnemyBlocks::AirCatch(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    XMotionDamage& d = u.m_XMotionDamage;
    if (!u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get()) {
        if (!u.IsJumpingAir(0) && d.vJump.y == 0) return true;
        u.SetMotion(5);
        u.m_iFrameCount -= 1;
        u.SetAnimationFullFrame();
        return false;
    }
    if (c.iTick == 0) {
        u.SetPlayWave(12, -1, 0, 0, 0.5f * EffectVolume(u));
        // Gravity starts over, the actor gets a small lift, and the jump tick counts again from
        // the catch.
        d.fGravityStep = 0;
        d.vJump.y = -3;
        d.iJumpTick = 0;
    }
    return true;
}

// Queues motion 28 for the landing when the target is ahead and inside the reach of the current
// motion. Against a player unit it is skipped when m_bAreaBack is set or the target is in one of
// the listed motions; a != 0 adds motion 1 to those.
bool CXEnemyBlocks::BackOff(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    CXPlayer* t = c.pTarget;
    if (!t || !u.IsJumpingAir(0)) return true;
    const float gap = std::fabs(t->m_vTransform.x + t->GetBoxCollide(-1) * t->GetDeltaY(&u) - u.m_vTransform.x);
    // The field holds the gap itself when out of reach, else how far the gap falls short. With a
    // reach of 120, a gap of 150 stores 150 and a gap of 80 stores 40. The later returns leave
    // that value in place.
    u.m_fRecoilDistance = gap;
    const float R = CXFighterBlocks::GetReach(u, c.iMotion);
    if (!(gap < R)) return true;
    u.m_fRecoilDistance = R - gap;
    if (c.s * (t->m_vTransform.x - u.m_vTransform.x) <= 0) return true;
    if (t->IsGroupPlayer()) {
        if (u.m_bAreaBack) return true;
        switch (t->GetMotion()) {
        case 28: case 30: case 31: case 34: case 35: case 36: case 39: case 40: case 44: case 45: return true;
        case 1:
            if (e.a != 0) return true;
            break;
        default: break;
        }
    }
    u.m_iNextMotionLand = 28;
    return true;
}

// Runs for a unit not under player control whose target is aiming back at it. Once the two face
// each other at a frame end, a = 2 may just leap back on the last frame; other values may queue
// motion 19, and b != 0 also allows the leap.
bool CXEnemyBlocks::GuardCounter(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    CXPlayer* t = c.pTarget;
    if (!t || u.IsControlPlayer() || t->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get() != &u) return true;
    if (t->m_fHP == 0) {
        // A target with no HP cancels a queued attack, but a next motion that is not an attack
        // stays.
        if (u.IsAnimationAttack(u.m_iNextMotion)) u.m_iNextMotion = 0;
        return true;
    }
    const bool bNotBehind = c.s * (t->m_vTransform.x - u.m_vTransform.x) >= 0;
    // Opposite flips mean that the two face each other, given that the target is not behind.
    const bool bFacing = t->IsFlip() != u.IsFlip();
    if (!bNotBehind || !bFacing || !c.bFrameEnd) return true;
    const int iLast = u.m_iFrameCount - 1;
    if (e.a == 2) {
        if (CXSurface::IsRandom(100, 30) && c.iFrame >= iLast && u.m_iNextMotion == 0 && u.IsEnableStateJumpBack()) {
            JumpBack(c);
            return false;
        }
        return true;
    }
    if (CXSurface::IsRandom(100, 10)) {
        // When 19 may not be used, the next motion is set to 0 whatever it was, which leaves the
        // jump back below open on this same tick.
        if (t->IsAttackEnableAnimationCombo() &&
            std::fabs(t->m_vTransform.x - u.m_vTransform.x) < CXFighterBlocks::GetReach(u, 19))
            u.m_iNextMotion = u.IsEnableAttackCount(19) ? 19 : 0;
        if (e.b != 0 && c.iFrame >= iLast - 1 && u.m_iNextMotion == 0 && u.IsEnableStateJumpBack()) {
            JumpBack(c);
            return false;
        }
    }
    if (e.a == 0) {
        u.SetAttackComboFrameRotateY();
        return true;
    }
    // On the sprite's last frame the queued motion is handed over as the attack motion, 0
    // included. The turn is made just when there is one.
    const int n = SpriteFrames(u);
    if (n >= 0 && c.iFrame >= n - 1) {
        u.m_iAttackMotion = u.m_iNextMotion;
        if (u.m_iNextMotion != 0) u.SetAttackFrameRotateY();
        u.m_iFrameStep = 1;
    }
    return true;
}

bool CXEnemyBlocks::Pace(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    // Frames c to d, both included, use a and the rest use b. It multiplies the base speed, so
    // repeated ticks do not add up: with base 6, c = 2, d = 4, a = 1.5 and b = 0.5, frame 3 gives
    // 9 and frame 5 gives 3.
    const float f = c.iFrame >= e.c && c.iFrame <= e.d ? e.a : e.b;
    if (c.iMotion == 2) u.m_fSpeedWalk = u.m_fSpeedWalkBase * f;
    if (c.iMotion == 3) u.m_fSpeedRun = u.m_fSpeedRunBase * f;
    return true;
}

bool CXEnemyBlocks::NoteStartX(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_fMoveStartX = c.u.m_vTransform.x;
    return true;
}

bool CXEnemyBlocks::BodyPush(XScriptCtx& c, const XScriptEvent& e) {
    c.u.m_bBodyPass = static_cast<int>(e.a);
    return true;
}

bool CXEnemyBlocks::FollowJump(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_vMoveDelta.x = c.u.m_XMotionDamage.vJump.x;
    return true;
}

bool CXEnemyBlocks::StepShot(XScriptCtx& c, const XScriptEvent& e) {
    if (e.pEnemyShot) CreateShot(c, *e.pEnemyShot);
    return true;
}

CXShoot* CXEnemyBlocks::CreateShot(XScriptCtx& c, const XEnemyShotRow& row) {
    using Aim = XShotRecipe::EAim;
    // Recipe fields not named here keep their defaults, such as motion 22 and the shooter's
    // sprite. Designated initializers must follow the order in which XShotRecipe declares its
    // fields, so a new one has to go in at its place.
    return CXAttackRunner::MakeShot(c, {.vOffset = {row.vOffset.x, row.vOffset.y, 0},
                                        .fSpeed = row.vSpeed.x,
                                        .fSpeedY = row.vSpeed.y,
                                        .fScale = row.fScale,
                                        .iLife = row.iLife,
                                        .bFrameHold = row.bFrameHold,
                                        .bMotionEnd = row.bMotionEnd,
                                        .iHitRate = row.iRate,
                                        .szName = row.szName,
                                        .bCollide = row.bCollide,
                                        .bLandingShake = row.bLandingShake,
                                        .iHitType = row.iHitType,
                                        .bRotatePath = row.bRotateDelta != 0 ? 1 : 0,
                                        .bFacing = row.bFacing != 0,
                                        .iHitMotion = row.iHitMotion,
                                        // A row without the force word leaves it as a new shot has it (off).
                                        .iHitMotionForce = row.iHitMotionForce >= 0 ? row.iHitMotionForce : 0,
                                        .bReleaseFX = row.bReleaseFX,
                                        .fRange = row.fMoveLength,
                                        .bRangeScaled = row.bLengthScaled,
                                        .iBreakType = row.iBreakType,
                                        .bDeactiveHit = row.bDeactiveHit,
                                        .eAim = row.bHoming ? Aim::Homing : Aim::None,
                                        .fnAfter = row.fnCustom});
}

namespace {

// The carry of a held unit: placed with the actor's motion, facing away, in the pose's motion and frame
// set without SetMotion. The motion is kept within the victim's sheet and the frame within its count.
void PlaceCarried(XScriptCtx& c, CXPlayer& v, float dx, float dy, int iMotion, int iFrame, float fDepth) {
    CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    if (u.m_fHP != 0) v.m_ppTarget[CXPlayer::ID_TARGET_TARGET] = &u;
    // Saved before the transform is overwritten below, and kept while it is not 0, so that a carry
    // over many ticks does not lose the victim's own depth.
    if (v.m_fGrabDepth == 0) v.m_fGrabDepth = v.m_vTransform.z;
    // The actor's move is added in advance, and the victim's own x and y move is cleared further
    // down, so the two stay together without the victim moving twice.
    v.m_vTransform = u.m_vTransform + u.m_vMoveDelta;
    v.m_vTransform.x += c.s * dx * sx;
    v.m_vTransform.y -= dy * sx;
    v.m_vTransform.z += fDepth * sx;
    v.SetFlip(u.IsFlip() ? 0 : 1);
    // Without a usable sprite the count stays 0: the motion is then stored unclamped and the frame
    // is 0.
    int n = 0;
    if (v.m_pXSprite && v.m_pXSprite->pMotion && v.m_pXSprite->nSprCount > 0) {
        iMotion = std::clamp(iMotion, 0, v.m_pXSprite->nSprCount - 1);
        n = v.m_pXSprite->pMotion[iMotion].nFrameCount;
    }
    v.m_XRenderDESC.iCurMotion = iMotion;
    v.m_iFrameCount = n;
    v.SetFrame(n <= 0 ? 0 : std::clamp(iFrame, 0, n - 1));
    v.m_vMoveDelta.x = v.m_vMoveDelta.y = 0;
    v.m_bFaceMove = 0;
    v.m_bAnimation = 0;
    v.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Reset();
    v.m_iHitMotionPending = 0;
    v.m_XMotionDamage.Reset();
    v.m_iDupBlend = v.m_iDupBlend2 = 0;
}

} // namespace

// a and b are the forward and upward offset, c the motion and d the frame. The victim is drawn
// just in front of the actor, where CarryLift puts it just behind.
bool CXEnemyBlocks::Carry(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer* v = HeldUnit(c.u);
    if (!v) return true;
    PlaceCarried(c, *v, e.a, e.b, static_cast<int>(e.c), static_cast<int>(e.d), 0.001f);
    v->m_bGrabFollow = 0;
    return true;
}

bool CXEnemyBlocks::CarryLift(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer* v = HeldUnit(c.u);
    if (!v) return true;
    // y + (h - b): a taller victim is lifted less.
    PlaceCarried(c, *v, e.a, e.b - v->m_vCollide.y, static_cast<int>(e.c), static_cast<int>(e.d), -0.001f);
    return true;
}

// Lets the held unit go into a jump without a hit: unlike Throw it sends no hit message and sets
// no hit state. a != 0 makes it return false, whether or not a unit was held.
bool CXEnemyBlocks::Toss(XScriptCtx& c, const XScriptEvent& e) {
    if (!e.pThrow) return true;
    const XThrowRow& t = *e.pThrow;
    CXPlayer& u = c.u;
    if (CXPlayer* h = HeldUnit(u)) {
        SetDown(c, *h, t);
        h->m_bJumpMove = 1;
        h->m_XMotionDamage.Reset();
        h->SetFlip(u.IsFlip() ? 0 : 1);
        // Must follow the reset above, which would otherwise wipe the launch speed.
        h->m_XMotionDamage.vJump = PVRTVec3(c.s * t.vx, t.vy, 0);
    }
    LetGo(c, t);
    return e.a == 0;
}

bool CXEnemyBlocks::LoopStart(XScriptCtx& c, const XScriptEvent& e) {
    int& n = c.u.m_iAttackLoopCount;
    // A count of 0 loads a, and each later pass takes one off: a = 3 gives 3, 2, 1, 0. One more
    // pass at 0 would load it again, so LoopEnd has to let the motion go on by then.
    n = n == 0 ? static_cast<int>(e.a) : std::max(n - 1, 0);
    return true;
}

bool CXEnemyBlocks::LoopEnd(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    // While passes are left, the next frame step is set to a frames back. If that lands on the
    // LoopStart frame, a LoopStart count of 3 plays the stretch four times: the first pass and
    // three repeats.
    if (c.iTick == 0 && u.m_iAttackLoopCount > 0) u.m_iFrameStepOnce = -static_cast<int>(e.a);
    else if (u.m_iAttackLoopCount == 0 && c.bFrameEnd) u.m_iFrameStepOnce = 0;
    return true;
}

bool CXEnemyBlocks::HaltX(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_vMoveDelta.x = 0;
    return true;
}
