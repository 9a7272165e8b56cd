// The shape every hero and enemy hit reaction shares, its blocks (the standard hit, knock-downs, grabs,
// burns, shocks and freezes) and the named steps that rows switch on, with the hit effects drawn from the
// attacker's own sprite.
#include "battle/damage/reactions/XHitReaction.h"

#include "battle/core/XBattleWorld.h"
#include "battle/damage/XAttackToolkit.h"
#include "battle/damage/XDamageFx.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "render/CXSurface.h"
#include "render/CXTransform.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cstdlib>

namespace hit_reaction {
namespace {

float EffectVolume(const CXPlayer& v) {
    const XBattleWorld* w = v.GetWorld();
    return w && w->fnEffectVolume ? w->fnEffectVolume() : 1.0f;
}

// Per-call state of one reaction.
struct XCall {
    CXPlayer& V;
    CXPlayer* A;
    CXShoot* shot;
    float dir;
    int& res;
    int m;
    const XHitRow& row;
    int bEnemy;
    mutable bool bLaunchable = false; // LAUNCH: the victim may be launched
    mutable bool bArmed = false;      // LAUNCH: the launch is armed
};

bool Has(const XCall& c, uint32_t f) {
    return (c.row.flags & f) != 0;
}

int Rand(int n) {
    return std::rand() % n;
}

void PlaySound(const XCall& c, int iWave, int iLimit, float fVolume) {
    if (iWave >= 0) c.V.SetPlayWave(iWave, -1, 0, iLimit, fVolume * EffectVolume(c.V));
}

void PlayRowSound(const XCall& c) {
    PlaySound(c, c.row.iSound, c.row.iSoundLimit, c.row.fSoundVolume);
}

void DropQueuedAttack(CXPlayer& V) {
    if (V.m_iNextMotion != 0 && V.IsAnimationAttack(V.m_iNextMotion)) V.m_iNextMotion = 0;
}

int BoxMotion(const CXPlayer& V) {
    return V.m_iBoxCollideType == 1 || V.m_iBoxCollideType == 2 ? 33 : 32;
}

float Sign(const CXPlayer& p) {
    return p.IsFlip() ? -1.0f : 1.0f;
}

// ---- Effects ----

// One hit effect of the attacker's sprite sheet, fading in mode 19.
CXFx* SheetFx(const XCall& c, int iMotion, PVRTVec3 pos, int bFacing, float fScale) {
    CXFx* fx = c.V.CreateFx(619, -1, 0, pos);
    if (!fx) return nullptr;
    fx->SetXSprite(c.A->m_pXSprite, c.A->m_pXSprite ? c.A->m_pXSprite->pBitmap : nullptr);
    fx->SetMotion(iMotion);
    fx->m_vScale = PVRTVec3(fScale, fScale, fScale);
    fx->SetFlip(bFacing ? c.A->IsFlip() : 0);
    fx->SetDeleteAlpha(19);
    return fx;
}

void Jitter(CXFx* fx, bool bSpin = true) {
    CXPlayer::SetFxJitter(fx);
    if (bSpin) fx->m_vRotate.z = static_cast<float>(Rand(360));
}

// The rare second effect: it rises and marks the hit critical.
CXFx* RisingFx(const XCall& c, int iMotion, PVRTVec3 pos) {
    CXFx* fx = SheetFx(c, iMotion, pos, 0, c.A->m_vScale.x);
    if (fx) {
        damage_fx::SetVelocity(fx, PVRTVec3(0, -2, 0));
        damage_fx::SetLife(fx, 10, 1, 0, fx->m_bDeleteAlpha);
    }
    c.V.m_bCriticalHit = 1;
    return fx;
}

// A random spot around the victim's middle, in steps of s.
PVRTVec3 AroundVictim(const CXPlayer& V, float s) {
    const float x = static_cast<float>(Rand(40) - 20);
    const float y = static_cast<float>(Rand(40) - 20) - V.m_vCollide.y / 2;
    return V.m_vTransform + PVRTVec3(x * s, y * s, -0.1f);
}

// Hero 13's second effect, at a fixed spot before it.
void Second13(const XCall& c) {
    if (!CXSurface::IsRandom(100, 1)) return;
    const float s = c.A->m_vScale.x, F = Sign(*c.A);
    RisingFx(c, c.A->IsFlip() ? 26 : 25, c.A->m_vTransform + PVRTVec3(F * 80 * s, -165 * s, -0.1f));
}

// Hero 13's spark of the hop and burst of frames 4 and 8: ahead of the attacker, y from the base dy.
void Spark13(const XCall& c, int iMotion, int dy, bool bSpin) {
    const float s = c.A->m_vScale.x, F = Sign(*c.A);
    const float rx = static_cast<float>(Rand(100) + 30);
    const float ry = static_cast<float>(Rand(100) + dy);
    if (CXFx* fx = SheetFx(c, iMotion, c.A->m_vTransform + PVRTVec3(F * rx * s, ry * s, -0.1f), 1, s)) {
        Jitter(fx, bSpin);
        damage_fx::SetLife(fx, 1, 1, 1, fx->m_bDeleteAlpha);
    }
    Second13(c);
}

// The first FX-A effect: a jittered spark ahead of the attacker.
void FxAFirst(const XCall& c, int iMotion, int dx, int dy, float F, bool bEnding, bool bSpin) {
    const float s = c.A->m_vScale.x;
    const float rx = static_cast<float>(Rand(100) + dx), ry = static_cast<float>(Rand(100) + dy);
    if (CXFx* fx = SheetFx(c, iMotion, c.A->m_vTransform + PVRTVec3(F * rx * s, ry * s, -0.1f), 1, s)) {
        Jitter(fx, bSpin);
        damage_fx::SetLife(fx, bEnding ? 0 : 1, 1, bEnding ? 1 : 0, fx->m_bDeleteAlpha);
    }
}

// A reset reaction that starts over knocked down.
void ResetKnockDown(const XCall& c) {
    XMotionDamage& d = c.V.m_XMotionDamage;
    c.res = 35;
    d.Reset();
    c.V.m_iHitMotionPending = 0;
    d.iHit = 1;
    d.iJumpState = 1;
    d.vJump.x = c.dir * 10;
    d.vJump.y = -20;
}

// FX-C: a spark at the victim (or the shot) and, by chance, the rising mark that LAUNCH may turn.
void FxC(const XCall& c) {
    const XHitFx& f = c.row.fx;
    CXPlayer& V = c.V;
    if (c.A->m_iFrameStepTick != f.iTick) return;
    const float rx = static_cast<float>(Rand(40) - 20);
    const float ry = static_cast<float>(Rand(40) - 20);
    const PVRTVec3 pos = c.shot ? c.shot->m_vTransform + PVRTVec3(rx, ry, -0.1f)
                                : V.m_vTransform + PVRTVec3(rx, ry - V.m_vCollide.y / 2, -0.1f);
    if (CXFx* fx = SheetFx(c, f.iMotion, pos, 1, 1)) {
        Jitter(fx);
        damage_fx::SetLife(fx, 1, 1, 0, fx->m_bDeleteAlpha);
    }
    if (!CXSurface::IsRandom(100, c.bLaunchable ? f.iChanceLaunch : f.iChance)) return;
    CXFx* fx = RisingFx(c, f.iMotion2, AroundVictim(V, c.A->m_vScale.x));
    if (!c.bArmed) return;
    if (fx) {
        fx->SetMotion(24);
        fx->m_vScale = PVRTVec3(1, 1, 1);
        const float x = static_cast<float>(Rand(40) - 20);
        fx->m_vTransform = V.m_vTransform + PVRTVec3(x, -V.m_vCollide.y, 0);
    }
    V.m_bForceCritical = 1;
    if (!Has(c, LAUNCH_DOWN)) return;
    V.m_bGuard = 0;
    ResetKnockDown(c);
}

void SpawnFx(const XCall& c, bool bElec) {
    const XHitFx& f = c.row.fx;
    CXPlayer& V = c.V;
    CXPlayer& A = *c.A;
    const float s = A.m_vScale.x;
    const bool bSpin = (f.flags & FX_NO_SPIN) == 0;
    switch (f.kind) {
    case FX_NONE: return;
    case FX_A: {
        if (A.m_iFrameStepTick != 1) return;
        const float F = (f.flags & FX_DIR) ? c.dir : Sign(A);
        FxAFirst(c, f.iMotion, f.dx, f.dy, F, Has(c, FX_LIFE0), bSpin);
        if (CXSurface::IsRandom(100, 1))
            RisingFx(c, f.iMotion2,
                     A.m_vTransform + PVRTVec3(F * static_cast<float>(f.ex) * s, -static_cast<float>(f.ey) * s, -0.1f));
        return;
    }
    case FX_B: {
        if ((bElec ? A.m_iFrameStepTick : V.m_iFrameStepTick) != (bElec ? 0 : 1)) return;
        if (CXFx* fx = SheetFx(c, f.iMotion, AroundVictim(V, s), 1, s)) {
            Jitter(fx, bSpin);
            damage_fx::SetLife(fx, 0, 1, 1, fx->m_bDeleteAlpha);
        }
        if (CXSurface::IsRandom(100, 1)) RisingFx(c, f.iMotion2, AroundVictim(V, s));
        return;
    }
    case FX_HERO4: {
        if (A.m_iFrameStepTick > 1) return;
        const float F = Sign(A);
        const float rx = static_cast<float>(Rand(100) - 50), ry = static_cast<float>(Rand(100) - 30);
        if (CXFx* fx = SheetFx(c, 26, A.m_vTransform + PVRTVec3(F * rx * s, ry * s, -0.1f), 1, s)) {
            Jitter(fx);
            damage_fx::SetLife(fx, 0, 1, 1, fx->m_bDeleteAlpha);
        }
        if (CXFx* fx = SheetFx(c, 24, A.m_vTransform + PVRTVec3(0, 10 * s, -0.1f), 1, s))
            damage_fx::SetLife(fx, 0, 1, 1, fx->m_bDeleteAlpha);
        if (CXSurface::IsRandom(100, 1)) RisingFx(c, 25, A.m_vTransform + PVRTVec3(0, 20 * s, -0.1f));
        return;
    }
    case FX_C: FxC(c); return;
    case FLASH13: {
        if (A.m_iFrameStepTick != 1) return;
        if (CXFx* fx = SheetFx(c, 22, A.m_vTransform + PVRTVec3(0, 0, -0.1f), 1, s))
            damage_fx::SetLife(fx, 0, 1, 1, fx->m_bDeleteAlpha);
        for (int i = 0; i < 3; ++i)
            FxAFirst(c, 27, 80, -190, Sign(A), false, true);
        Second13(c);
        return;
    }
    case BURST13:
        if ((A.GetFrame() == 4 || A.GetFrame() == 8) && A.m_iFrameStepTick == 0) Spark13(c, 24, -130, true);
        return;
    }
}

// The seventh-hit members' spark: it rises from a random spot across the victim.
void RisingSpark(const XCall& c) {
    CXPlayer& V = c.V;
    CXFx* fx = V.CreateFx(619, -1, 0, V.m_vTransform);
    if (!fx) return;
    fx->SetXSprite(c.A->m_pXSprite, c.A->m_pXSprite ? c.A->m_pXSprite->pBitmap : nullptr);
    fx->SetMotion(27);
    fx->SetFlip(V.IsFlip());
    const float w = V.m_vCollide.x, h = V.m_vCollide.y, s = V.m_vScale.x;
    // A body narrower than 1 still has one spot.
    const float r = static_cast<float>(Rand(std::max(1, static_cast<int>(w))));
    fx->m_vTransform = V.m_vTransform + PVRTVec3((r - w / 2) * s, -h / 2 * s, -0.15f);
    damage_fx::SetVelocity(fx, PVRTVec3(0, -5, 0));
    damage_fx::SetLife(fx, 0, 0, 1, fx->m_bDeleteAlpha);
}

bool IsBigHero(int t) {
    return (t >= 47 && t <= 50) || (t >= 52 && t <= 54) || t == 56 || t == 57;
}

// The burn or shock status effect, attached to the victim while it lasts.
void StatusFx(CXPlayer& V, bool bFire) {
    const int t = V.m_iType;
    float f = t == 7 ? 1.1f : t == 8 ? 1.2f : 1.0f;
    int iMotion = bFire ? 12 : 11;
    if (IsBigHero(t)) {
        iMotion = bFire ? 17 : 16;
        f = bFire ? 1.2f : 1.4f;
    }
    CXFx* fx = V.CreateFx(619, 621, iMotion, V.m_vTransform);
    if (!fx) return;
    fx->m_vScale = V.m_vScale * f;
    damage_fx::SetLife(fx, 0, 0, 0, fx->m_bDeleteAlpha);
    V.SetFxAttach(fx, PVRTVec3(0, 0, -0.15f));
    fx->m_iColorCode = fx->m_iColorCodeBase = V.m_iColorCode;
    fx->m_vColor = V.m_vColor;
    fx->SetName(bFire ? "Fx_ID_SPRITE_FX_PARTICLE23_FIRE" : "Fx_ID_SPRITE_FX_PARTICLE23_ELECTRIC");
}

// The freeze: the ice block, the power state ended, a fifth of the HP gone and a short reflect hold.
void Freeze(CXPlayer& V) {
    if (CXFx* fx = V.CreateFx(619, 621, 5, V.m_vTransform)) {
        fx->m_vScale = V.m_vScale * 2.5f;
        damage_fx::SetLife(fx, 90, 1, 0, fx->m_bDeleteAlpha);
        V.SetFxAttach(fx, PVRTVec3(0, 0, -0.15f));
        fx->SetName("Fx_ID_SPRITE_FX_PARTICLE12_ICED");
    }
    if (V.m_iPowerTick != 0) V.m_iPowerTick = V.m_iPowerTicks;
    V.m_bIced = 1;
    // In double: a float would lose whole points of an HP above 2^24.
    V.m_fHP = static_cast<int64_t>(static_cast<double>(V.m_fHP) * 0.8);
    if (V.m_iReflectTick == 0) {
        V.m_iReflectTick = 1;
        V.m_iReflectHoldTick = 1;
        V.m_iReflectHoldTicks = 30;
    }
}

bool IsDead(const CXPlayer& V) {
    return CXTransform::IsEpsilonCompare(static_cast<float>(V.m_fHP), 0);
}

// ---- Steps ----

// The attacker's own throw-back off its blow.
void Recoil(CXPlayer& A, const XRecoil& r) {
    XMotionDamage& d = A.m_XMotionDamage;
    d.vJump = PVRTVec3(static_cast<float>(r.k) * -Sign(A), r.y, 0);
    d.iJumpTick = 1;
    d.fSlide = d.fJumpGravity = 0;
    if (r.bGravity) d.fGravityStep = 0;
    A.m_bHitTaken = 1;
    A.m_iAttackLoopCount = 0;
    A.m_iFrameStepOnce = 0;
}

// The words of a reaction that starts.
void Start(const XCall& c, int iMotion, bool bEven) {
    CXPlayer& V = c.V;
    V.m_bHitTaken = 1;
    V.m_bAnimationHit = 1;
    c.res = iMotion;
    XMotionDamage& d = V.m_XMotionDamage;
    if (d.iHit != 0 && (!bEven || d.iHit % 2 == 0)) ++d.iHitCount;
    d.iHit = 1;
}

void KnockDown(const XCall& c) {
    c.res = 35;
    c.V.m_XMotionDamage.vJump = PVRTVec3(c.dir * 10, -20, 0);
}

// The plain hit that a burn, shock or freeze becomes when it does not take.
void PlainInstead(const XCall& c, bool bGravity) {
    XMotionDamage& d = c.V.m_XMotionDamage;
    c.res = BoxMotion(c.V);
    d.vJump.y = d.vJump.z = 0;
    d.fSlide = d.fJumpGravity = 0;
    if (bGravity) d.fGravityStep = 0;
    d.iHit = 1;
    d.vJump.x = c.dir * 7;
    d.iJumpState = 1;
    if (c.V.IsJumpingAir(0)) c.V.SetTargetAirDamaged(c.res, 0);
}

// The finishing blow that lands on a refused hit late in a long reaction.
void Finisher(const XCall& c) {
    const int f = c.A->GetFrame();
    XMotionDamage& d = c.V.m_XMotionDamage;
    if (c.A->m_iAttackLoopCount != 0 || c.V.GetMotion() == 35 || (f != 6 && f != 7) || d.iHit < 12) return;
    c.res = 35;
    d.iHit = 1;
    d.iJumpState = 1;
    d.vJump = PVRTVec3(c.dir * 10, -20, 0);
}

// GATE: the restart rule; a refused FINISHER row may still finish.
bool Refused(const XCall& c) {
    const int limit = c.row.iGateFrame >= 0 && c.A->GetFrame() == c.row.iGateFrame ? -1 : 9;
    if (!c.V.IsTargetMotionDamaged(c.A, limit)) return false;
    if (Has(c, FINISHER)) Finisher(c);
    return true;
}

// "35 at N%" and KNOCKROLL: after the air step, within the row's attacker frames and type.
void ChanceKnockDown(const XCall& c) {
    const XHitRow& r = c.row;
    if (r.iKnock <= 0 || (r.iKnockType != 0 && c.A->m_iType != r.iKnockType)) return;
    const int f = c.A->GetFrame();
    if (r.iKnockFrom >= 0 && (f < r.iKnockFrom || f > r.iKnockTo)) return;
    int p = r.iKnock;
    if (r.iKnockAll && c.A->m_bAttackAll) p = r.iKnockAll;
    if (r.iKnockAt44 && f == 44) p = r.iKnockAt44;
    if (p >= 100 || CXSurface::IsRandom(100, static_cast<float>(p))) KnockDown(c);
}

// ROLL44: the attacker's own record of motion 10 rolls the low knock-down.
void Roll44(const XCall& c) {
    CXPlayer& A = *c.A;
    const XAttack* r = A.m_pXStatePlayer ? A.GetXAttack(A.GetAttackID(10)) : nullptr;
    if (!r || !CXSurface::IsRandom(100, r->fFinishAttack)) return;
    XMotionDamage& d = c.V.m_XMotionDamage;
    c.res = 44;
    c.V.m_bDownVariant = 1;
    d.vJump = PVRTVec3(c.dir * 7, -12, 0);
    if (c.V.m_iPlayerType == 1) {
        c.res = 35;
        c.V.m_bDownVariant = 0;
    }
}

// LAUNCH51's candidate: a body-box-0 hit of a unit that is neither small on the ground nor a machine.
bool Launch51Candidate(const CXPlayer& V) {
    if (V.m_iBoxCollideType != 0) return false;
    if (V.IsEnableUnderUnit() || V.m_iPlayerType == 1) return false;
    return CXSurface::IsRandom(100, 50);
}

void Launch51(const XCall& c, bool bCandidate) {
    CXPlayer& V = c.V;
    if (c.A->m_iFrameStepTick > c.row.iFrame || !bCandidate || !CXSurface::IsRandom(100, 10)) return;
    V.m_bForceCritical = 1;
    V.m_bStatusHit = 1;
    V.m_bGuard = 0;
    ResetKnockDown(c);
}

// LAUNCH's test, made as the hit motion is set.
void ArmLaunch(const XCall& c) {
    const CXPlayer& V = c.V;
    bool b = V.m_iBoxCollideType == 0 && !V.IsEnableUnderUnit() && V.m_iPlayerType != 1;
    if (b && Has(c, LAUNCH_DOWN) && c.shot && c.shot->m_iGhostKind == 2 && V.m_fShieldHP != 0) b = false;
    c.bLaunchable = b;
    c.bArmed = b && CXSurface::IsRandom(100, 50);
}

// The standard hit with the row's steps; 1 when a gate refused it.
int Std(const XCall& c) {
    CXPlayer& V = c.V;
    XMotionDamage& d = V.m_XMotionDamage;
    const XHitRow& row = c.row;
    if (Refused(c)) return 1;
    if (Has(c, DOWNGATE) && V.IsAnimationDamagedHit(c.A)) return 1;
    Start(c, BoxMotion(V), Has(c, EVEN));
    const bool bCandidate = Has(c, LAUNCH51) && Launch51Candidate(V);
    if (Has(c, LAUNCH)) ArmLaunch(c);
    d.fSlide = d.fJumpGravity = 0;
    if (c.bEnemy) d.fGravityStep = 0;
    d.iJumpState = Has(c, KIND2) ? 2 : 1;
    d.vJump.x = c.dir * row.k;
    if (Has(c, ROLL44)) Roll44(c);
    if (Has(c, YZ0)) d.vJump.y = d.vJump.z = 0;
    if (V.IsJumpingAir(0)) V.SetTargetAirDamaged(c.res, row.iAir);
    if (Has(c, COMBO_KNOCK) && c.A->IsGroupPlayer() && V.GetFrame() == row.iComboFrame) ResetKnockDown(c);
    ChanceKnockDown(c);
    DropQueuedAttack(V);
    if (Has(c, ROLL)) V.SetTargetHitDamaged(c.A, c.dir, c.m, c.res, row.iStun, 0);
    PlayRowSound(c);
    if (Has(c, CRIT1) && CXSurface::IsRandom(100, 1)) V.m_bCriticalHit = 1;
    if (Has(c, HOP) && c.A->GetFrame() == 8) {
        Recoil(*c.A, row.hop);
        if (c.A->m_iFrameStepTick == 0) Spark13(c, 23, -80, false);
    }
    SpawnFx(c, false);
    if (Has(c, LAUNCH51)) Launch51(c, bCandidate);
    return 0;
}

// The ground or air grab of the rows.
void Grab(const XCall& c) {
    CXPlayer& V = c.V;
    CXPlayer& A = *c.A;
    const XHitRow& row = c.row;
    CXObj* held = A.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get();
    c.res = -1;
    if (held == &V) {
        if (!A.IsAttackCollideRect()) c.res = c.m;
        return;
    }
    if (held) return;
    const bool bAir = V.IsJumpingAir(0) != 0;
    const bool bCatch = row.block == GRAB_GROUND ? !bAir && V.IsAnimationGrabbed(-1, Has(c, GRABBER) ? &A : nullptr)
                                                 : bAir;
    if (bCatch) {
        A.m_ppTarget[CXPlayer::ID_TARGET_GRAB] = &V;
        DropQueuedAttack(V);
        PlayRowSound(c);
        SpawnFx(c, false);
        return;
    }
    auto fall = [&A] {
        A.SetMotion(5);
        A.m_iFrameCount = A.m_pXSprite && A.m_pXSprite->pMotion && 5 < A.m_pXSprite->nSprCount
                              ? A.m_pXSprite->pMotion[5].nFrameCount - 1
                              : 0;
        A.SetAnimationFullFrame();
    };
    if (Has(c, GRAB_FALL))
        fall();
    else if (row.block == GRAB_AIR) {
        if (A.IsJumpingAir(0) || A.m_XMotionDamage.vJump.y != 0) fall();
    } else if (V.m_fHP != 0) {
        A.SetMotion(1);
    }
    A.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Reset();
}

// Burns and shocks: the status hit, its roll, and the plain hit it becomes when it does not take.
int Status(const XCall& c) {
    CXPlayer& V = c.V;
    XMotionDamage& d = V.m_XMotionDamage;
    const Block b = c.row.block;
    const bool bFire = b == FIRE || b == FIRE_L || b == BURN;
    const bool bGravity = b == ELEC_E || b == ELEC_S || b == BURN;
    if (b != FIRE_L && V.IsAnimationDamagedHit(c.A)) return 1;
    Start(c, b == FIRE_L && BoxMotion(V) == 33 ? 33 : bFire ? 39 : 40, Has(c, EVEN));
    d.iJumpState = 1;
    d.vJump = PVRTVec3(c.dir * 7, -20, b == FIRE || b == FIRE_L ? d.vJump.z : 0);
    d.fSlide = d.fJumpGravity = 0;
    if (bGravity) d.fGravityStep = 0;
    if (b == ELEC_S && V.IsJumpingAir(0)) V.SetTargetAirDamaged(c.res, 0);
    if (b != FIRE_L) DropQueuedAttack(V);
    if (b == ELEC) SpawnFx(c, true);
    if (b == BURN) SpawnFx(c, false);
    if (b == ELEC_S && c.A->m_iFrameStepTick == 0)
        if (CXFx* fx = SheetFx(c, 26, AroundVictim(V, 1), 1, 1)) damage_fx::SetLife(fx, 1, 1, 0, fx->m_bDeleteAlpha);
    int chance = 90;
    if (b != FIRE && b != ELEC_E && V.m_fHitDamage > static_cast<float>(V.m_fHP)) {
        chance = 10;
        V.m_bGuard = 0;
        V.m_bCriticalHit = 1;
    }
    if (b != FIRE && !V.IsEnableStateFireElectric()) chance = 100;
    if (CXSurface::IsRandom(100, static_cast<float>(chance))) {
        PlainInstead(c, bGravity);
        return 0;
    }
    StatusFx(V, bFire);
    PlayRowSound(c);
    V.m_bGuard = 0;
    return 0;
}

// The hit of the seventh-hit members: plain hits, then a knock-down from the seventh in a row.
int Down7(const XCall& c) {
    CXPlayer& V = c.V;
    XMotionDamage& d = V.m_XMotionDamage;
    if (V.IsAnimationDamagedHit(c.A)) return 1;
    Start(c, BoxMotion(V), false);
    if (d.iHitCount < 7) {
        d.fSlide = d.fJumpGravity = d.fGravityStep = 0;
        d.iJumpState = 1;
        d.vJump.x = c.dir * 7;
        if (V.IsJumpingAir(0)) V.SetTargetAirDamaged(c.res, 0);
    } else {
        c.res = 35;
        d.iJumpState = 1;
        d.vJump = PVRTVec3(c.dir * 10, -20, 0);
        if (Has(c, TICKS120)) d.iHitTicks = 120;
    }
    DropQueuedAttack(V);
    if (Has(c, SPARK)) RisingSpark(c);
    return 0;
}

// The end that the knock-back and the low hit share: the victim drops its queued attack, rolls when the row
// says so, and the row's sound and effect play.
void EndKnock(const XCall& c) {
    CXPlayer& V = c.V;
    DropQueuedAttack(V);
    if (Has(c, ROLL)) V.SetTargetHitDamaged(c.A, c.dir, c.m, c.res, c.row.iStun, 0);
    PlayRowSound(c);
    SpawnFx(c, false);
}

// 1 when the block returned without the common step.
int RunBlock(const XCall& c) {
    CXPlayer& V = c.V;
    XMotionDamage& d = V.m_XMotionDamage;
    const XHitRow& row = c.row;
    if (row.block != STD && row.block != GRAB_GROUND && row.block != GRAB_AIR && Refused(c)) return 1;
    switch (row.block) {
    case STD: return Std(c);
    case KNOCK:
        if (V.IsAnimationDamagedHit(c.A)) return 1;
        Start(c, 35, false);
        d.iJumpState = 1;
        d.vJump = PVRTVec3(c.dir * row.k, row.y, 0);
        EndKnock(c);
        return 0;
    case LOWHIT:
        V.m_bHitTaken = 1;
        V.m_bAnimationHit = 1;
        c.res = 44;
        V.m_bDownVariant = 1;
        if (V.m_iPlayerType == 1) {
            c.res = 35;
            V.m_bDownVariant = 0;
        }
        if (d.iHit != 0) ++d.iHitCount;
        d.fSlide = 0;
        d.vJump.y = -12;
        d.vJump.z = 0;
        d.iHit = 1;
        d.fJumpGravity = d.fGravityStep = 0;
        d.vJump.x = c.dir * 7;
        d.iJumpState = 1;
        if (V.IsJumpingAir(0)) V.SetTargetAirDamaged(c.res, 0);
        EndKnock(c);
        return 0;
    case GRAB_GROUND:
    case GRAB_AIR: Grab(c); return 0;
    case FIRE:
    case ELEC:
    case ELEC_E:
    case ELEC_S:
    case FIRE_L:
    case BURN: return Status(c);
    case DOWN7: return Down7(c);
    case KNOCK_A: {
        Start(c, BoxMotion(V), false);
        if (CXSurface::IsRandom(100, 10)) c.res = 35;
        d.fSlide = d.fJumpGravity = d.fGravityStep = 0;
        d.vJump.x = c.dir * 6;
        if (c.res == 35) {
            V.m_bGuard = 0;
            V.m_bStatusHit = 1;
            d.vJump = PVRTVec3(c.dir * 10, -20, 0);
        }
        d.iJumpState = 1;
        if (V.IsJumpingAir(0)) V.SetTargetAirDamaged(c.res, 0);
        DropQueuedAttack(V);
        PlayRowSound(c);
        return 0;
    }
    case CRIT_ROLL: {
        Start(c, BoxMotion(V), false);
        const bool bBody = V.m_iBoxCollideType == 0;
        const bool bCandidate = bBody && CXSurface::IsRandom(100, 50);
        d.fSlide = d.fJumpGravity = d.fGravityStep = 0;
        d.iJumpState = 1;
        d.vJump.x = c.dir * 7;
        if (V.IsJumpingAir(0)) V.SetTargetAirDamaged(c.res, 0);
        DropQueuedAttack(V);
        if (c.A->m_iFrameStepTick == 0 && CXSurface::IsRandom(100, bBody ? 10.0f : 5.0f)) {
            V.m_bCriticalHit = 1;
            if (bCandidate) V.m_bForceCritical = 1;
        }
        return 0;
    }
    case ICE:
    case FREEZE:
    case SHOCK:
    case GRAB_FRAME: return 0;
    }
    return 0;
}

// The blocks that store the attack motion and test a burning or shocked victim themselves: 1 when they
// returned without the common step.
int RunOwnGate(const XCall& c) {
    CXPlayer& V = c.V;
    CXPlayer& A = *c.A;
    XMotionDamage& d = V.m_XMotionDamage;
    switch (c.row.block) {
    case GRAB_FRAME: {
        CXObj* held = A.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get();
        if (A.GetFrame() == c.row.iFrame) {
            V.m_iHitAttackMotion = c.m;
            c.res = -1;
            if (held == &V) {
                if (!A.IsAttackCollideRect()) c.res = c.m;
            } else if (!held) {
                A.m_ppTarget[CXPlayer::ID_TARGET_GRAB] = &V;
                DropQueuedAttack(V);
                PlaySound(c, 68, 0, 0.5f);
            }
            return 0;
        }
        if (held == &V) return 1;
        V.m_iHitAttackMotion = c.m;
        return Std(c);
    }
    case SHOCK: {
        if (V.GetMotion() == 40) return 1;
        const bool bShock =
            A.GetFrame() >= 44 && CXSurface::IsRandom(100, V.IsEnableStateFireElectric() ? 90.0f : 0.0f);
        V.m_iHitAttackMotion = c.m;
        // The plain branch: the row's blow, without the shock's effects.
        XHitRow plain = c.row;
        plain.fx = XHitFx{};
        const XCall p{V, c.A, c.shot, c.dir, c.res, c.m, plain, c.bEnemy};
        if (!bShock) return Std(p);
        if (V.IsTargetMotionDamaged(c.A, 0) || V.IsAnimationDamagedHit(c.A)) return 1;
        Start(c, 40, true);
        d.vJump = PVRTVec3(c.dir * 7, -20, 0);
        d.fSlide = d.fJumpGravity = d.fGravityStep = 0;
        d.iJumpState = 1;
        DropQueuedAttack(V);
        SpawnFx(c, false);
        if (CXSurface::IsRandom(100, 90)) {
            PlainInstead(c, true);
            return 0;
        }
        StatusFx(V, false);
        PlayRowSound(c);
        return 1;
    }
    case ICE:
    case FREEZE: {
        if (IsDead(V) || V.m_bIced) return 0;
        V.m_iHitAttackMotion = c.m;
        if (V.IsTargetMotionDamaged(c.A, c.row.block == ICE ? 9 : 0)) return 1;
        V.m_bHitTaken = 1;
        V.m_bAnimationHit = 1;
        const int vm = V.GetMotion();
        if (c.row.block == FREEZE && (CXSurface::IsRandom(100, 80) || (vm >= 32 && vm <= 62))) {
            // The plain blow, as the standard hit past its gate.
            Start(c, BoxMotion(V), false);
            d.fSlide = d.fJumpGravity = d.fGravityStep = 0;
            d.iJumpState = 1;
            d.vJump.x = c.dir * 7;
            if (V.IsJumpingAir(0)) V.SetTargetAirDamaged(c.res, 0);
            ChanceKnockDown(c);
            DropQueuedAttack(V);
            if (Has(c, ROLL)) V.SetTargetHitDamaged(c.A, c.dir, c.m, c.res, c.row.iStun, 0);
            PlayRowSound(c);
            return 0;
        }
        DropQueuedAttack(V);
        Freeze(V);
        return 0;
    }
    default: return 0;
    }
}

bool OwnsGate(Block b) {
    return b == GRAB_FRAME || b == SHOCK || b == ICE || b == FREEZE;
}

// The steps before the attack motion is stored: guard break, the shot's target, the attacker's recoil,
// rush and blow-landed step with its sound.
void PreSteps(const XCall& c) {
    CXPlayer& V = c.V;
    CXPlayer& A = *c.A;
    if (Has(c, GUARDBREAK) && A.SetDrawAttackEnableDistance(&V, 0) && V.m_fGuard != 0) V.m_fGuardBreak = 100;
    if (Has(c, SHOT_TARGET) && c.shot && V.m_fHP != 0) c.shot->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = &V;
    const XRecoil& r = c.row.recoil;
    if (r.k != 0 && r.iFrame >= 0 && A.GetFrame() != r.iFrame) return;
    if (r.k != 0) Recoil(A, r);
    if (Has(c, RUSH)) ++A.m_XMotionDamage.iHitCount;
    if (Has(c, CHANGE16 | PRE | RUSH)) {
        int bBounced = 0;
        A.SetAttackChangeState(bBounced, Has(c, RUSH) ? &V : nullptr, 0);
        if (Has(c, CHANGE16))
            PlaySound(c, 16, 0, 0.5f);
        else
            PlaySound(c, c.row.iPreSound, c.row.iPreSoundLimit, c.row.fPreSoundVolume);
    }
}

// BURN46: hero 46's fire shot may burn before its row; 1 when the member is done.
int Burn46(const XCall& c) {
    CXPlayer& V = c.V;
    XMotionDamage& d = V.m_XMotionDamage;
    if (!c.shot || c.shot->m_szName != attack_toolkit::kHero46FireShot || !CXSurface::IsRandom(100, 30)) return 0;
    V.m_iHitAttackMotion = c.m;
    if (V.IsTargetMotionDamaged(c.A, 0) || V.IsAnimationDamagedHit(c.A)) return 1;
    Start(c, 39, false);
    d.vJump.x = c.dir * 7;
    d.vJump.y = -20;
    d.fSlide = d.fJumpGravity = d.fGravityStep = 0;
    d.iJumpState = 1;
    DropQueuedAttack(V);
    if (!CXSurface::IsRandom(100, 90)) {
        StatusFx(V, true);
        PlaySound(c, 21, 0, 0.5f);
        V.m_bGuard = 0;
        return 1;
    }
    PlainInstead(c, true);
    return 0;
}

} // namespace

void Run(CXPlayer& V, const XHitMember& member, CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion,
         int iCheck) {
    auto* A = ObjCast<CXPlayer>(pAttacker);
    if (!A) return;
    if (member.check == FIXED || iCheck != 0) {
        bool bOwn = false;
        for (int i = 0; i < member.nIds && !bOwn; ++i)
            bOwn = member.pIds[i] == A->m_iType;
        if (!bOwn) return;
    }
    const int m = pShot ? pShot->m_iShootMotion : iMotion != 0 ? iMotion : A->GetMotion();
    const XHitRow* row = nullptr;
    for (int i = 0; i < member.nRows && !row; ++i)
        if (member.pRows[i].iAttackMotion == m) row = &member.pRows[i];
    auto common = [&] {
        if (!member.bNoCommon) V.SetPlayerHitEnableDistance(A, pShot, iMotion, 0, PVRTVec3(), V.m_XMotionDamage);
    };
    if (!row) {
        common();
        return;
    }
    const XCall c{V, A, pShot, fDir, iMotion, m, *row, member.bEnemy};
    PreSteps(c);
    if ((row->flags & LEAVE39) && V.GetMotion() == 39) return;
    if ((row->flags & BURN46) && Burn46(c)) return;
    if (OwnsGate(row->block)) {
        if (!RunOwnGate(c)) common();
        return;
    }
    const int vm = V.GetMotion();
    V.m_iHitAttackMotion = m;
    if (vm == 39 || vm == 40) {
        if (row->flags & FINISHER) Finisher(c);
        return;
    }
    if (RunBlock(c)) return;
    common();
}

} // namespace hit_reaction
