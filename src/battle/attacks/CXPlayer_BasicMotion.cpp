// The evasive motions every unit shares: shot dodging of the first hero types, the jump sound, and the step
// back and jump back when the target's attack comes.
#include "battle/core/CXPlayer.h"

#include "render/CXSurface.h"

#include <cmath>

namespace {

// The dodge of hero types 1-8; true when a dodge started (nothing more runs this tick).
bool Dodge(CXPlayer& u, CXPlayer* t) {
    return u.m_iType >= 1 && u.m_iType <= 8 && u.AvoidEnableShootUnit(t, 10, 0) != 0;
}

// The target is after this unit and nothing is queued.
bool IsFacing(const CXPlayer& u, const CXPlayer* t) {
    return t && t->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get() == &u && !t->IsGroupShoot() && u.m_iNextMotionLand == 0;
}

// The step back, and inside it the jump back, when the target starts an attack one steps back from.
void JumpBackCheck(CXPlayer& u, CXPlayer& t) {
    const int J = u.IsEnableStateJumpBack();
    if (!t.IsAnimationAttackToBackWalk(-1)) return;
    const float d = std::fabs(t.m_vTransform.x - u.m_vTransform.x);
    if (!(d < 650 && u.IsAnimationFrameEnd() && CXSurface::IsRandom(100, 50) && !u.m_bNoJumpBack)) return;
    u.m_iNextMotionLand = 28;
    XMotionDamage& dmg = u.m_XMotionDamage;
    if (!(J && d < 500 && CXSurface::IsRandom(100, 50) && dmg.iHit == 0)) return;
    u.SetAttackFrameRotateY();
    const float s = u.IsFlip() ? -1.0f : 1.0f;
    u.m_iNextMotionLand = 0;
    dmg.iJumpTick = 0;
    dmg.fJumpGravity = dmg.fGravityStep = dmg.fJumpStartY = 0;
    dmg.iHit = 1;
    dmg.vJump = PVRTVec3(-9 * s, -14, 0);
    u.SetMotion(7);
    if (u.m_iAttackDelayInit == 0) u.m_iAttackDelayInit = 1;
}

} // namespace

void CXPlayer::SetPlayerBasicMotion() {
    CXPlayer* t = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    switch (GetMotion()) {
    case 1:
        if (!t || Dodge(*this, t) || !IsFacing(*this, t) || IsControlPlayer()) return;
        JumpBackCheck(*this, *t);
        return;
    case 2:
    case 3:
    case 28: Dodge(*this, t); return;
    case 4:
    case 6:
    case 7:
    case 8:
    case 9: SetPlayWave(9, 0, 0, 3, -1); return;
    case 29:
        if (!t || IsControlPlayer() || IsGameStageEnd() || m_fAir != 0 || Dodge(*this, t) || !IsFacing(*this, t)) return;
        JumpBackCheck(*this, *t);
        return;
    case 30:
    case 31:
        if (!t || IsControlPlayer() || (GetMotion() == 31 && m_fAir == 0) || Dodge(*this, t) || !IsFacing(*this, t))
            return;
        if (t->IsAnimationAttackToBackWalk(-1) && IsAnimationFrameEnd() && CXSurface::IsRandom(100, 30) && !m_bNoJumpBack)
            m_iNextMotionLand = 28;
        return;
    default: return;
    }
}
