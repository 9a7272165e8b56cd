// Steps shared by the looping and shooting heroes.
#include "battle/attacks/heroes/CXHeroSteps.h"

#include "battle/attacks/CXFighterBlocks.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "render/XPartsModule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Keeps loop counts, hold latches, jump speeds, sound volumes and dash setup on CXPlayer for the
// hero scripts. In a loop, LoopCount fills a count of 0 or lowers it on the first frame, LoopBack
// steps back on the last while it is not 0, and LoopEnd removes a leftover step; LoopClear breaks
// the loop off at any point. HoldOnce and HoldClear share m_iAttackHoldTick, which RunCount also
// clears. DashStart uses m_bMotionStart in the same way, to do its setup once.
bool CXHeroSteps::LoopCount(XScriptCtx& c, const XHeroLoop& l) {
    CXPlayer& u = c.u;
    if (l.bNeedNoNext && u.m_iNextMotion != 0) return true;
    int& n = u.m_iAttackLoopCount;
    if (n == 0) {
        n = l.iCount;
        if (l.bNoteStart) u.m_fMoveStartX = u.m_vTransform.x;
        if (l.iSound >= 0) u.SetPlayWave(l.iSound, -1, 0, 3, -1);
    } else {
        n = std::max(n - 1, 0);
        // A lowered count equals iCount only if it stood one higher, for example 6 set elsewhere
        // for an iCount of 5. The sound then still marks the first full pass.
        if (l.iSound >= 0 && n == l.iCount) u.SetPlayWave(l.iSound, -1, 0, 3, -1);
    }
    return true;
}

bool CXHeroSteps::LoopBack(XScriptCtx& c, const XHeroLoop& l) {
    CXPlayer& u = c.u;
    // With a follow-up queued no step back is written, so the frames run on to their end.
    if (l.bNeedNoNext && u.m_iNextMotion != 0) return true;
    // Frames 0 to 3 give -3, which leads from frame 3 back to frame 0.
    if (u.m_iAttackLoopCount != 0) u.m_iFrameStepOnce = -(l.iLast - l.iFirst);
    return true;
}

bool CXHeroSteps::LoopEnd(XScriptCtx& c, const XHeroLoop&) {
    if (c.u.m_iAttackLoopCount == 0) c.u.m_iFrameStepOnce = 0;
    return true;
}

bool CXHeroSteps::LoopClear(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_iAttackLoopCount = 0;
    c.u.m_iFrameStepOnce = 0;
    return true;
}

bool CXHeroSteps::RunCount(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    u.m_iAttackHoldTick = 0;
    const int was = u.m_iAttackRunCount++;
    // The value before the increment is compared, so a of 2 lets two runs pass (0 and 1), and the
    // third queues motion 12 and starts the count over.
    if (was >= static_cast<int>(e.a)) {
        u.m_iAttackRunCount = 0;
        u.m_iNextMotion = 12;
    }
    return true;
}

bool CXHeroSteps::ClearDistance(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    // The x distance survives unless a is set, while y and z are cleared in either case.
    if (e.a != 0) u.m_vAttackEnableDistance.x = 0;
    u.m_vAttackEnableDistance.y = 0;
    u.m_vAttackEnableDistance.z = 0;
    if (e.b != 0) u.m_pAttackDistanceTarget = nullptr;
    return true;
}

float CXHeroSteps::EffectVolume(const CXPlayer& u) {
    const XBattleWorld* w = u.GetWorld();
    // Without a world or a volume callback the effects play at full volume.
    return w && w->fnEffectVolume ? w->fnEffectVolume() : 1.0f;
}

bool CXHeroSteps::WaveVolume(XScriptCtx& c, const XScriptEvent& e) {
    // The row's volume is scaled by the effect volume: 0.5 at a setting of 0.8 plays at 0.4.
    c.u.SetPlayWave(static_cast<int>(e.a), static_cast<int>(e.b), 0, static_cast<int>(e.c), e.d * EffectVolume(c.u));
    return true;
}

bool CXHeroSteps::Wave(XScriptCtx& c, const XScriptEvent& e) {
    c.u.SetPlayWave(static_cast<int>(e.a), static_cast<int>(e.b), 0, 3, -1);
    return true;
}

bool CXHeroSteps::JumpX0(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_XMotionDamage.vJump.x = 0;
    return true;
}

bool CXHeroSteps::Jump(XScriptCtx& c, const XScriptEvent& e) {
    // Only x follows the facing; y is taken as given, and a negative b rises.
    c.u.m_XMotionDamage.vJump.x = e.a * c.s;
    c.u.m_XMotionDamage.vJump.y = e.b;
    return true;
}

bool CXHeroSteps::HitType(XScriptCtx& c, const XScriptEvent& e) {
    c.u.m_XMotionDamage.iJumpState = static_cast<int>(e.a);
    return true;
}

bool CXHeroSteps::HoldOnce(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    // The latch keeps later calls from setting the frame count again until HoldClear or RunCount
    // reopens it.
    if (u.m_iAttackHoldTick != 0) return true;
    u.m_XMotionDamage.iJumpState = 0;
    u.m_iAttackHoldTick = 1;
    u.m_iFrameCount = static_cast<int>(e.a);
    return true;
}

bool CXHeroSteps::HoldClear(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_XMotionDamage.iJumpState = 0;
    c.u.m_iAttackHoldTick = 0;
    return true;
}

bool CXHeroSteps::NoteStart(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_fMoveStartX = c.u.m_vTransform.x;
    return true;
}

bool CXHeroSteps::FollowJump(XScriptCtx& c, const XScriptEvent&) {
    // Only x is copied, so y and z of the move keep their values.
    c.u.m_vMoveDelta.x = c.u.m_XMotionDamage.vJump.x;
    c.u.m_bAttackEntry = 1;
    return true;
}

// The target is used without a check, so the caller must have one.
bool CXHeroSteps::ReachGap(XScriptCtx& c) {
    CXPlayer& u = c.u;
    CXPlayer* t = c.pTarget;
    const float gap = std::fabs(t->m_vTransform.x + t->GetBoxCollide(-1) * t->GetDeltaY(&u) - u.m_vTransform.x);
    const float reach = CXFighterBlocks::GetReach(u, c.iMotion);
    // A gap equal to the reach already counts as out of reach, and the old distance is cleared.
    // With a reach of 300, a gap of 220 stores 80.
    if (!(gap < reach)) {
        u.m_fRecoilDistance = 0;
        return false;
    }
    u.m_fRecoilDistance = reach - gap;
    return true;
}

void CXHeroSteps::Debris(XScriptCtx& c, CXFx& fx, bool bDrift) {
    // Pieces fly backward at 4 to 11 and upward at 6 to 10; with bDrift, z is -0.8, 0 or 0.8.
    const float x = -c.s * static_cast<float>(std::rand() % 8 + 4);
    const float y = static_cast<float>(std::rand() % 5 - 10);
    const float z = bDrift ? static_cast<float>(std::rand() % 3 - 1) * 0.8f : 0.0f;
    fx.SetFlight(PVRTVec3(x, y, z));
    const int spin = std::rand() % 40;
    fx.m_vRotateDelta.z = static_cast<float>(-spin);
    // The spin is 0 to 39, and the flag is set by hand just for a spin of 0.
    if (spin == 0) fx.m_bRotateDelta = 1;
    fx.m_bGroundCollide = 1;
    fx.m_bDeleteAlpha = 1;
}

void CXHeroSteps::NoReleaseBlast(XScriptCtx&, CXShoot& shot) {
    shot.m_bReleaseSpark = 0;
}

bool CXHeroSteps::DashStart(XScriptCtx& c, int iDodge, bool bRise, bool bPause) {
    CXPlayer& u = c.u;
    CXPlayer* t = c.pTarget;
    // The dodge and the check after it stand before the latch, so they also run on later ticks of
    // a dash. Either one ends the tick with false.
    if (u.AvoidEnableShootUnit(t, static_cast<float>(iDodge), 1)) return false;
    // An unsteered hero on the ground gives up its dash for motion 1 when a player-side target is
    // in motion 36.
    if (!u.IsControlPlayer() && t && t->IsGroupPlayer() && t->GetMotion() == 36 && !u.IsJumpingAir(0)) {
        u.OnResetParam();
        if (bPause) u.m_iAttackPause = 0;
        u.SetMotion(1);
        return false;
    }
    // From here on the setup runs once; repeating it would move the noted start x along with the
    // hero and wipe its motion record.
    if (u.m_bMotionStart != 0) return true;
    u.m_iHitMotionPending = 0;
    u.m_XMotionDamage.Reset();
    u.m_bAttackFly = 1;
    u.m_fMoveStartX = u.m_vTransform.x;
    u.m_bAttackEntry = 1;
    u.m_iChargeTick = 1;
    if (bRise) {
        // Negative y lifts the hero, and x is left as it was.
        u.m_vMoveDelta.y = -30;
        u.m_vMoveDelta.z = 0;
    }
    u.m_bMotionStart = 1;
    return true;
}

// The answer tells the caller whether the hit state took over the move: 7 and 8 carry the hero
// along with the jump speed and swap its modules, 6 stops it and releases them, and other states
// change nothing.
bool CXHeroSteps::ChargeStruck(CXPlayer& u, float x, float y) {
    switch (u.m_XMotionDamage.iJumpState) {
    case 7:
    case 8:
        u.m_vMoveDelta = u.m_XMotionDamage.vJump;
        StruckModules(u, x, y);
        return true;
    case 6:
        u.m_vMoveDelta = PVRTVec3();
        u.ReleaseModule();
        return true;
    default: return false;
    }
}

void CXHeroSteps::StruckModules(CXPlayer& u, float x, float y) {
    // The old modules are released before new ones are created, and the loop then gives each new
    // one the same source position and no bitmap.
    u.ReleaseModule();
    u.CreateModule(1);
    for (int i = 0; i < u.m_iModuleCount; ++i) {
        XPartsModule& m = u.m_pXModule[i];
        m.vSrcPos = PVRTVec2(x, y);
        m.pBitmap = nullptr;
        m.iReserved[0] = 0;
    }
}
