// The rules every hit reaction shares: the restart and knock-down gates, the air hit, the knock-down and
// stun rolls, and the common last step (snap, grab protection, target, weight, armour, combo counter).
#include "battle/core/CXPlayer.h"

#include "battle/core/XBattleWorld.h"
#include "battle/damage/XDamageFx.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "render/CXSurface.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cstdlib>

namespace {

// 35, 44 and 45 are the knock-down flights and 36 is the bounce off the floor, so a unit counts as
// lying while it is still in the air.
bool IsLying(int m) {
    return m == 35 || m == 36 || m == 39 || m == 40 || m == 44 || m == 45;
}

// The gaps in these ranges, 39, 40, 44 and 45, are lying motions, so no motion belongs to both
// groups.
bool IsGrabRelated(int m) {
    return m == 37 || m == 38 || (m >= 41 && m <= 43) || (m >= 46 && m <= 62);
}

bool IsArmourKind(int k) {
    return k == 1 || k == 4 || k == 5 || k == 6;
}

// Accepts null and answers false, so callers can pass the result of a failed cast.
bool IsLiveFighter(const CXPlayer* a) {
    return a && (a->m_iGroup == 7 || a->IsGroupPlayer()) && a->m_fHP != 0;
}

} // namespace

void CXPlayer::SetHitTargetTaken(CXObj* pAttacker) {
    auto* a = ObjCast<CXPlayer>(pAttacker);
    // A shot or a dead attacker leaves the previous target in place.
    if (IsLiveFighter(a)) m_ppTarget[ID_TARGET_TARGET] = a;
}

// Returns 1 when the hit must be refused. With a limit of 9, a new attacker is turned away while
// iHit is 9 or less and gets through at 10; the unit's present target is refused for as long as
// the jump state is 1-4.
int CXPlayer::IsTargetMotionDamaged(CXObj* pAttacker, int iLimit) {
    const int m = GetMotion();
    if (m == 39 || m == 40) return 1;
    if (iLimit == 0) iLimit = 9;
    const XMotionDamage& d = m_XMotionDamage;
    if (d.iJumpState >= 1 && d.iJumpState <= 4 &&
        (m_ppTarget[ID_TARGET_TARGET].Get() == pAttacker || d.iHit <= iLimit)) {
        SetHitTargetTaken(pAttacker);
        return 1;
    }
    return 0;
}

int CXPlayer::IsAnimationDamagedHit(CXObj* pAttacker) {
    if (IsLying(GetMotion())) {
        // A lying unit can be hit again only by someone other than its present target, and only
        // after iHit has passed 9.
        if (m_ppTarget[ID_TARGET_TARGET].Get() != pAttacker && m_XMotionDamage.iHit > 9) return 0;
    } else if (m_XMotionDamage.vJump.y == 0) {
        return 0;
    }
    SetHitTargetTaken(pAttacker);
    return 1;
}

// Callers set vJump.x and iJumpState first, because this scales the one and may overwrite the
// other: a push of 7 becomes 8.75. Negative y is upward, so units over weight 200 rise far less.
void CXPlayer::SetTargetAirDamaged(int& iMotion, int iFlag) {
    XMotionDamage& d = m_XMotionDamage;
    m_bDownVariant = 0;
    iMotion = 33;
    d.bDownLanding = 0;
    d.vJump.x *= 1.25f;
    d.vJump.y = m_fWeight <= 200 ? -20.0f : -5.0f;
    if (IsGroupPlayer() && IsLying(GetMotion())) d.iJumpState = 2;
    if (iFlag != 0) {
        d.iJumpTick = 0;
        d.fSlide = 0;
        d.fJumpGravity = 0;
        d.bAirLaunch = m_fWeight <= 200 ? 1 : 0;
    }
    // Comes last so that a long series of hits ends in state 4 even where 2 was set above.
    if (d.iHitCount >= 11) d.iJumpState = 4;
}

void CXPlayer::SetTargetHitDamaged(CXObj* pAttacker, float fDir, int iAttackMotion, int& iMotion, float fStun,
                                   float fDown) {
    auto* a = ObjCast<CXPlayer>(pAttacker);
    if (!a || !a->m_pXStatePlayer || m_fDamagedAPDelay != 0) return;
    // An fDown of 0 means "look it up": the attacker's own rate comes first, then the attack row
    // of the given motion, or of the current one if that is negative.
    if (fDown == 0) {
        if (a->m_fDownRate != 0) {
            fDown = a->m_fDownRate;
        } else {
            const XAttack* r = a->GetXAttack(a->GetAttackID(iAttackMotion < 0 ? a->GetMotion() : iAttackMotion));
            fDown = r ? r->fFinishAttack : 0;
        }
    }
    // If the roll fails, iMotion stays as it came, which SetPlayerHitDown relies on. If it
    // succeeds, 35 comes up half the time and 44 and 45 a quarter each.
    if (!IsLying(iMotion) && CXSurface::IsRandom(100, fDown) && !IsJumpingAir(0)) {
        iMotion = 35;
        if (CXSurface::IsRandom(100, 50)) {
            iMotion = 44;
            m_bDownVariant = 1;
            if (CXSurface::IsRandom(100, 50)) iMotion = 45;
        }
        SetPlayerHitEnableFrame(iMotion);
        XMotionDamage& d = m_XMotionDamage;
        // The launch values are written after the reset so that it cannot wipe them.
        d.Reset();
        m_iHitMotionPending = 0;
        d.iHit = 1;
        const int r1 = std::rand() % 3;
        const int r2 = std::rand() % 3;
        // Weight 200 gives 3 and weight 300 is capped at 5. With motion 35 and r2 = 1, weight 200
        // rises at 1 - 12 + 3 = -8.
        const float fw = std::clamp(0.03f * (m_fWeight - 100), -5.0f, 5.0f);
        d.vJump.x = fDir * static_cast<float>(7 + r1 + (iMotion == 45 ? 1 : 0));
        d.vJump.z = 0;
        d.vJump.y = static_cast<float>(r2 - (iMotion == 45 ? 18 : 12)) + fw;
        d.iJumpState = 3;
    }
    // Rolled apart from the knock-down, so one hit can cause both, or stun alone.
    if (CXSurface::IsRandom(100, fStun)) {
        m_iStun = 1;
        m_iStunTick = 30;
    }
}

int CXPlayer::IsAttackCollideRect() const {
    for (const PVRTVec4& r : m_vAttackBox)
        if (r.z != 0 && r.w != 0) return 1;
    return 0;
}

int CXPlayer::IsEnableStateFireElectric() const {
    return !m_bInvincible && !m_iReleaseTick && !m_bIced && !m_bBoss && !m_bBoss2 && !m_bNoFireElectric && !m_bGuard &&
                   m_iPlayerType != 1 && m_iPlayerType != 2
               ? 1
               : 0;
}

// The order of the gates matters: a hit with iMotion 0 moves nothing but can still make the
// attacker the target. Callers pass the unit's own damage record, which is scaled in place, so
// this must run once per hit, after the push is set.
void CXPlayer::SetPlayerHitEnableDistance(CXObj* pAttacker, CXShoot* pShot, int& iMotion, float /*fUnused*/,
                                          PVRTVec3 /*vUnused*/, XMotionDamage& damage) {
    auto* A = ObjCast<CXPlayer>(pAttacker);
    // An interrupted attack stays where its body was drawn, and is free again.
    if (iMotion != 0) {
        PVRTVec3 off;
        SetHitPosFromTools(off);
        m_vTransform += off;
        m_bAttackStep = m_bJumpBox = m_iMotionJumpAttack = m_iAirDamageTick = 0;
        if (IsAnimationAttack(-1)) ResetAttackAction(GetMotion());
    }
    // A held unit answers only its holder.
    if (IsGrabRelated(GetMotion()) && !(A && A->m_ppTarget[ID_TARGET_GRAB].Get() == this)) return;
    // A live attacker becomes the unit's target; a hit with no motion ends here.
    SetHitTargetTaken(A);
    if (iMotion == 0) return;
    // Weight and armour against shots.
    if (m_pXStatePlayer) {
        const float w = m_pXStatePlayer->fWeight;
        if (w > 100) {
            // Weight 150 halves the push, and from 190 up a tenth of it is left. Armour then
            // multiplies what remains: 10 becomes 5, then 1.5.
            const float f = std::max(1 - 0.01f * (w - 100), 0.1f);
            if (damage.vJump.x != 0) damage.vJump.x *= f;
            if (damage.vJump.y != 0) damage.vJump.y *= f;
        }
        if (pShot && IsArmourKind(m_iInvincible) && !IsLying(iMotion)) {
            const int e = iMotion < 0 ? GetMotion() : iMotion;
            if (!IsGrabRelated(e)) damage.vJump = damage.vJump * 0.3f;
        }
    }
    if (!A) return;
    if ((A->m_iGroup == 7 || A->IsGroupPlayer()) && A->m_bThrown) return;
    // A shot passed as the attacker itself, as happens when it has no usable owner, adds to no
    // combo.
    if (A->IsGroupShoot()) return;
    // The combo counter shows once, as a combo passes five hits.
    if (m_iGroup == 9 && A->m_fHP != 0 && !A->IsDeactive() && A->m_iComboCount == 5 && A->m_iComboTick != 0) {
        if (CXFx* fx = CreateFx(619, 601, 21, A->m_vTransform)) {
            fx->m_vScale = PVRTVec3(0.7f, 0.7f, 0.7f);
            const float w = A->m_vCollide.x;
            A->SetFxAttach(fx, PVRTVec3(A->IsFlip() ? -2 * w : 2 * w, -60 - A->m_vCollide.y, -0.5f));
            fx->m_iMirror = 0;
            fx->m_bSameFacing = 0;
            fx->SetName("Fx_Particle03_ComboCount");
            fx->SetFontTitle("Fx_Particle03_ComboCount");
            fx->SetDeleteAlpha(19);
            damage_fx::SetLife(fx, 20, 1, 0, fx->m_bDeleteAlpha);
        }
    }
    // The combo count.
    if (A->m_bComboCount) {
        A->m_iComboTick = 1;
        // The display test above reads the count before this raises it, so it sees 5 on the hit
        // that makes it 6.
        const int c = A->m_iComboCount;
        A->m_iComboCount = c + 1;
        A->m_bComboRun = 1;
        if (XBattleWorld* w = GetWorld(); w && w->iComboCountMax <= c) w->iComboCountMax = c + 1;
    }
}
