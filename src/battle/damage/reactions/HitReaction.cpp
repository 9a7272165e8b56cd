// The shape every hero and enemy hit reaction shares, and its blocks: the standard hit, knock-downs,
// grabs, burn and shock, and the hit effects drawn from the attacker's own sprite.
#include "battle/damage/reactions/XHitReaction.h"

#include "battle/core/XBattleWorld.h"
#include "battle/damage/XDamageFx.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cstdlib>

namespace hit_reaction {
namespace {

bool IsLying(int m) {
    return m == 35 || m == 36 || m == 39 || m == 40 || m == 44 || m == 45;
}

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
};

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

// One hit effect of the attacker's sprite sheet.
CXFx* SheetFx(const XCall& c, int iMotion, PVRTVec3 pos, int bFacing) {
    CXFx* fx = c.V.CreateFx(619, -1, 0, pos);
    if (!fx) return nullptr;
    fx->SetXSprite(c.A->m_pXSprite, c.A->m_pXSprite ? c.A->m_pXSprite->pBitmap : nullptr);
    fx->SetMotion(iMotion);
    const float s = c.A->m_vScale.x;
    fx->m_vScale = PVRTVec3(s, s, s);
    fx->SetFlip(bFacing ? c.A->IsFlip() : 0);
    fx->SetDeleteAlpha(19);
    return fx;
}

void Jitter(CXFx* fx) {
    CXPlayer::SetFxJitter(fx);
    fx->m_vRotate.z = static_cast<float>(std::rand() % 360);
}

// The rare second effect: it rises and marks the hit critical.
void RisingFx(const XCall& c, int iMotion, PVRTVec3 pos) {
    if (CXFx* fx = SheetFx(c, iMotion, pos, 0)) {
        damage_fx::SetVelocity(fx, PVRTVec3(0, -2, 0));
        damage_fx::SetLife(fx, 10, 1, 0, fx->m_bDeleteAlpha);
    }
    c.V.m_bCriticalHit = 1;
}

void SpawnFx(const XCall& c, bool bElec) {
    const XHitFx& f = c.row.fx;
    CXPlayer& V = c.V;
    CXPlayer& A = *c.A;
    const float s = A.m_vScale.x, F = A.IsFlip() ? -1.0f : 1.0f;
    switch (f.kind) {
    case FX_NONE: return;
    case FX_A: {
        if (A.m_iFrameStepTick != 1) return;
        const float rx = static_cast<float>(std::rand() % 100 + f.dx), ry = static_cast<float>(std::rand() % 100 + f.dy);
        if (CXFx* fx = SheetFx(c, f.iMotion, A.m_vTransform + PVRTVec3(F * rx * s, ry * s, -0.1f), 1)) {
            Jitter(fx);
            const bool bLife0 = (c.row.flags & FX_LIFE0) != 0;
            damage_fx::SetLife(fx, bLife0 ? 0 : 1, 1, bLife0 ? 1 : 0, fx->m_bDeleteAlpha);
        }
        if (CXSurface::IsRandom(100, 1))
            RisingFx(c, f.iMotion2,
                     A.m_vTransform + PVRTVec3(F * static_cast<float>(f.ex) * s, -static_cast<float>(f.ey) * s, -0.1f));
        return;
    }
    case FX_B: {
        if ((bElec ? A.m_iFrameStepTick : V.m_iFrameStepTick) != (bElec ? 0 : 1)) return;
        const float h = V.m_vCollide.y;
        auto offset = [&] {
            const float x = static_cast<float>(std::rand() % 40 - 20);
            const float y = static_cast<float>(std::rand() % 40 - 20) - h / 2;
            return V.m_vTransform + PVRTVec3(x * s, y * s, -0.1f);
        };
        if (CXFx* fx = SheetFx(c, f.iMotion, offset(), 1)) {
            Jitter(fx);
            damage_fx::SetLife(fx, 0, 1, 1, fx->m_bDeleteAlpha);
        }
        if (CXSurface::IsRandom(100, 1)) RisingFx(c, f.iMotion2, offset());
        return;
    }
    case FX_HERO4: {
        if (A.m_iFrameStepTick > 1) return;
        const float rx = static_cast<float>(std::rand() % 100 - 50), ry = static_cast<float>(std::rand() % 100 - 30);
        if (CXFx* fx = SheetFx(c, 26, A.m_vTransform + PVRTVec3(F * rx * s, ry * s, -0.1f), 1)) {
            Jitter(fx);
            damage_fx::SetLife(fx, 0, 1, 1, fx->m_bDeleteAlpha);
        }
        if (CXFx* fx = SheetFx(c, 24, A.m_vTransform + PVRTVec3(0, 10 * s, -0.1f), 1))
            damage_fx::SetLife(fx, 0, 1, 1, fx->m_bDeleteAlpha);
        if (CXSurface::IsRandom(100, 1)) RisingFx(c, 25, A.m_vTransform + PVRTVec3(0, 20 * s, -0.1f));
        return;
    }
    }
}

// The burn and shock status effect, attached to the victim while it lasts.
void StatusFx(CXPlayer& V, int iMotion, float fScale, const char* szName) {
    CXFx* fx = V.CreateFx(619, 621, iMotion, V.m_vTransform);
    if (!fx) return;
    fx->m_vScale = V.m_vScale * fScale;
    damage_fx::SetLife(fx, 0, 0, 0, fx->m_bDeleteAlpha);
    V.SetFxAttach(fx, PVRTVec3(0, 0, -0.15f));
    fx->m_iColorCode = fx->m_iColorCodeBase = V.m_iColorCode;
    fx->m_vColor = V.m_vColor;
    fx->SetName(szName);
}

bool IsBigHero(int t) {
    return (t >= 47 && t <= 50) || (t >= 52 && t <= 54) || t == 56 || t == 57;
}

// A reaction that starts: the words every block sets first.
void Start(CXPlayer& V, int& res, int iMotion) {
    V.m_bHitTaken = 1;
    V.m_bAnimationHit = 1;
    res = iMotion;
    XMotionDamage& d = V.m_XMotionDamage;
    if (d.iHit != 0) ++d.iHitCount;
    d.iHit = 1;
}

// The plain hit that a burn or shock becomes when it does not take.
void PlainInstead(const XCall& c) {
    XMotionDamage& d = c.V.m_XMotionDamage;
    c.res = BoxMotion(c.V);
    d.vJump.y = d.vJump.z = 0;
    d.fSlide = d.fJumpGravity = 0;
    d.iHit = 1;
    d.vJump.x = c.dir * 7;
    d.iJumpState = 1;
    if (c.V.IsJumpingAir(0)) c.V.SetTargetAirDamaged(c.res, 0);
}

// 1 when the block returned without the common step.
int RunBlock(const XCall& c) {
    CXPlayer& V = c.V;
    XMotionDamage& d = V.m_XMotionDamage;
    const XHitRow& row = c.row;
    const bool bGate = row.block != GRAB_GROUND && row.block != GRAB_AIR;
    if (bGate && V.IsTargetMotionDamaged(c.A, 9)) return 1;
    switch (row.block) {
    case STD: {
        Start(V, c.res, BoxMotion(V));
        d.fSlide = d.fJumpGravity = 0;
        if (c.bEnemy) d.fGravityStep = 0;
        d.iJumpState = 1;
        d.vJump.x = c.dir * row.k;
        if (V.IsJumpingAir(0)) V.SetTargetAirDamaged(c.res, row.iAir);
        if ((row.flags & COMBO_KNOCK) && c.A->IsGroupPlayer() && V.GetFrame() == 2) {
            c.res = 35;
            d.Reset();
            V.m_iHitMotionPending = 0;
            d.iHit = 1;
            d.iJumpState = 1;
            d.vJump.x = c.dir * 10;
            d.vJump.y = -20;
        }
        DropQueuedAttack(V);
        if (row.flags & ROLL) V.SetTargetHitDamaged(c.A, c.dir, c.m, c.res, 0, 0);
        PlayRowSound(c);
        SpawnFx(c, false);
        return 0;
    }
    case KNOCK:
        if (V.IsAnimationDamagedHit(c.A)) return 1;
        Start(V, c.res, 35);
        d.iJumpState = 1;
        d.vJump = PVRTVec3(c.dir * row.k, row.y, 0);
        DropQueuedAttack(V);
        PlayRowSound(c);
        SpawnFx(c, false);
        return 0;
    case LOWHIT:
        V.m_bHitTaken = 1;
        V.m_bAnimationHit = 1;
        c.res = 44;
        V.m_bDownVariant = 1;
        if (V.m_iTypeBody == 1) {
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
        DropQueuedAttack(V);
        PlayRowSound(c);
        return 0;
    case GRAB_GROUND:
    case GRAB_AIR: {
        CXPlayer& A = *c.A;
        CXObj* held = A.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get();
        if (held == &V) {
            c.res = A.IsAttackCollideRect() ? -1 : c.m;
        } else if (held) {
            c.res = -1;
        } else {
            const bool bAir = V.IsJumpingAir(0) != 0;
            const bool bCatch = row.block == GRAB_GROUND ? !bAir && V.IsAnimationGrabbed(-1, nullptr) : bAir;
            if (bCatch) {
                A.m_ppTarget[CXPlayer::ID_TARGET_GRAB] = &V;
                DropQueuedAttack(V);
                c.res = -1;
                PlayRowSound(c);
            } else {
                if (row.block == GRAB_AIR) {
                    if (A.IsJumpingAir(0) || A.m_XMotionDamage.vJump.y != 0) {
                        A.SetMotion(5);
                        A.m_iFrameCount = A.m_pXSprite && A.m_pXSprite->pMotion && 5 < A.m_pXSprite->nSprCount
                                              ? A.m_pXSprite->pMotion[5].nFrameCount - 1
                                              : 0;
                        A.SetAnimationFullFrame();
                    }
                } else if (V.m_fHP != 0) {
                    A.SetMotion(1);
                }
                A.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Reset();
                c.res = -1;
            }
        }
        return 0;
    }
    case FIRE:
    case ELEC: {
        if (V.IsAnimationDamagedHit(c.A)) return 1;
        const bool bFire = row.block == FIRE;
        Start(V, c.res, bFire ? 39 : 40);
        d.iJumpState = 1;
        d.vJump = PVRTVec3(c.dir * 7, -20, bFire ? d.vJump.z : 0);
        d.fSlide = d.fJumpGravity = 0;
        DropQueuedAttack(V);
        int chance = 90;
        if (!bFire) {
            SpawnFx(c, true);
            if (V.m_fHitDamage > static_cast<float>(V.m_fHP)) {
                chance = 10;
                V.m_bGuard = 0;
                V.m_bCriticalHit = 1;
            }
            if (!V.IsEnableStateFireElectric()) chance = 100;
        }
        if (CXSurface::IsRandom(100, static_cast<float>(chance))) {
            PlainInstead(c);
            return 0;
        }
        const int t = V.m_iType;
        float f = t == 7 ? 1.1f : t == 8 ? 1.2f : 1.0f;
        int fm = bFire ? 12 : 11;
        if (IsBigHero(t)) {
            fm = bFire ? 17 : 16;
            f = bFire ? 1.2f : 1.4f;
        }
        StatusFx(V, fm, f, bFire ? "Fx_ID_SPRITE_FX_PARTICLE23_FIRE" : "Fx_ID_SPRITE_FX_PARTICLE23_ELECTRIC");
        PlayRowSound(c);
        V.m_bGuard = 0;
        return 0;
    }
    }
    return 0;
}

} // namespace

void Run(CXPlayer& V, const XHitMember& member, CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion,
         int iCheck) {
    auto* A = dynamic_cast<CXPlayer*>(pAttacker);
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
    if (row) {
        const XCall c{V, A, pShot, fDir, iMotion, m, *row, member.bEnemy};
        if (row->flags & SHOT_TARGET)
            if (pShot && V.m_fHP != 0) pShot->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = &V;
        if (row->flags & (CHANGE16 | PRE)) {
            int bBounced = 0;
            A->SetAttackChangeState(bBounced, nullptr, 0);
            PlaySound(c, (row->flags & CHANGE16) ? 16 : row->iPreSound, 0, 0.5f);
        }
        const int vm = V.GetMotion();
        V.m_iHitAttackMotion = m;
        if (vm == 39 || vm == 40) return;
        if (RunBlock(c)) return;
    }
    V.SetPlayerHitEnableDistance(A, pShot, iMotion, 0, PVRTVec3(), V.m_XMotionDamage);
}

} // namespace hit_reaction
