// Base 549's hold and throw: the units it caught hang at its hold point through frames 7-13 and are thrown
// on frame 14.
#include "battle/attacks/bases/XBaseScript.h"

#include "battle/core/CXPlayer.h"
#include "constants/LayoutConstants.h"
#include "render/VXSPRITE.h"

#include <algorithm>

namespace {

// The hold point: collide box 4 of the base's current frame (mirrored when facing left), times its scale.
PVRTVec2 HoldPoint(const CXPlayer& b) {
    const VXSPRITE* spr = b.m_pXSprite;
    const int m = b.GetMotion(), f = b.GetFrame();
    // Without a readable frame the offset is zero, so the units hang and are thrown around the
    // base's own position instead of indexing past the motion or frame table.
    if (!spr || !spr->pMotion || m < 0 || m >= spr->nSprCount) return {};
    const VXSPRITEMOTION& mo = spr->pMotion[m];
    if (!mo.pFrame || f < 0 || f >= mo.nFrameCount) return {};
    const VXSPRITEFRAME& fr = mo.pFrame[f];
    const float sc = b.m_vScale.x;
    // Facing left takes the box's right edge and negates it. With scale 2, a left edge of 30 and a
    // right edge of 50, the offset is 60 unflipped and -100 flipped.
    const float hx = b.IsFlip() ? -(sc * static_cast<float>(fr.rcBoxRight[4])) : sc * static_cast<float>(fr.rcBoxLeft[4]);
    return {hx, b.m_vScale.y * static_cast<float>(fr.rcBoxTop[4])};
}

bool IsUnit(const CXPlayer& u) {
    return u.m_iGroup == 9 || u.m_iGroup == 10;
}

void Hang(CXPlayer& b, CXPlayer& u, int i, PVRTVec2 h) {
    // This comes before the group test, so the base's attack boxes are cleared even when the held
    // object is not a unit.
    b.m_vAttackBox[0] = b.m_vAttackBox[1] = PVRTVec4();
    if (!IsUnit(u)) return;
    if (b.m_fHP != 0) u.m_ppTarget[CXPlayer::ID_TARGET_TARGET] = &b;
    // Zero means no depth is saved yet. The first call must save it before the next line
    // overwrites z; later calls leave it alone, and Throw puts it back.
    if (u.m_fGrabDepth == 0) u.m_fGrabDepth = u.m_vTransform.z;
    // Slots 0, 1 and 2 hang 20 to the left, at, and 20 to the right of the hold point. The small
    // depth step keeps a unit from sharing the base's exact depth.
    u.m_vTransform = PVRTVec3(b.m_vTransform.x + static_cast<float>(20 * i - 20) + h.x,
                              b.m_vTransform.y + h.y + (u.m_vCollide.y - 30), b.m_vTransform.z + 0.001f);
    u.m_vMoveDelta = PVRTVec3();
    u.m_bFaceMove = 0;
    u.m_bAnimation = 0;
    u.SetFlip(b.IsFlip());
    u.SetMotion(33);
    // The slot decides the final facing: odd slots are flipped, even ones are not, whichever way
    // the base faces.
    u.SetFlip(i % 2);
    // Frame 1 is the hanging pose; a motion with one frame or none falls back to frame 0.
    u.SetFrame(std::max(std::min(1, u.m_iFrameCount - 1), 0));
    u.m_ppTarget[CXPlayer::ID_TARGET_GRAB] = nullptr;
    u.m_iHitMotionPending = 0;
    u.m_iDupBlend = 0;
    u.m_XMotionDamage.Reset();
    u.m_vRotate.z = static_cast<float>(10 * i - 10);
}

void Throw(CXPlayer& b, CXPlayer& u, int i, PVRTVec2 h) {
    const float sc = b.m_vScale.x;
    u.m_vTransform.x = b.m_vTransform.x + static_cast<float>(10 * i - 10) * sc + h.x;
    u.m_vTransform.y = b.m_vTransform.y + 60 * sc + h.y;
    // The depth saved by Hang returns here, limited to the battle band. It is zeroed only
    // afterwards, so that the next hold saves a fresh one.
    u.m_vTransform.z = std::clamp(u.m_fGrabDepth, 600 + c_vBattleBand.x, 600 + c_vBattleBand.y);
    u.m_fGrabDepth = 0;
    u.m_bAnimation = 1;
    u.SetMotion(45);
    u.m_iHitMotionPending = 0;
    u.m_bThrown = 1;
    u.m_bAttackReaction = 1;
    // The count ends right after the current frame, making it the motion's last.
    u.m_iFrameCount = u.GetFrame() + 1;
    XMotionDamage& d = u.m_XMotionDamage;
    d.Reset();
    d.iHit = 1;
    d.vJump = PVRTVec3(b.IsFlip() ? 2.0f : -2.0f, -2, 0);
    d.iJumpState = 2;
}

} // namespace

void CXBaseScripts::RunHoldAndThrow(CXPlayer& b) {
    const int f = b.GetFrame();
    const bool bFirst = b.m_iFrameStepTick == 0;
    // There is no first-tick test here: the pose and position are set again on each call, so held
    // units follow the base.
    if (f >= 7 && f <= 13) {
        const PVRTVec2 h = HoldPoint(b);
        for (int i = 0; i < CXPlayer::c_iBaseHeldSlots; ++i)
            if (CXPlayer* u = b.m_pBaseHeld[i].As<CXPlayer>()) Hang(b, *u, i, h);
    } else if (f == 14 && bFirst) {
        const PVRTVec2 h = HoldPoint(b);
        for (int i = 0; i < CXPlayer::c_iBaseHeldSlots; ++i) {
            if (CXPlayer* u = b.m_pBaseHeld[i].As<CXPlayer>(); u && IsUnit(*u)) Throw(b, *u, i, h);
            // The slot is emptied whether or not its unit was thrown, so nothing stays linked
            // after the throw.
            b.m_pBaseHeld[i] = nullptr;
        }
    } else if (f == 0 && bFirst) {
        // Links left by a hold that broke off before frame 14 are dropped here, before frame 7
        // could hang those units again.
        for (CXObjLink& l : b.m_pBaseHeld)
            l = nullptr;
    }
}
