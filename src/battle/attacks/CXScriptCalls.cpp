// The operations the attack scripts call. Where the actor has the member it is called; the others are the
// least forms the scripts rely on (reach, combo and landing queries; the back walk), kept here so that the
// scripts name each call once.
#include "battle/attacks/CXScriptCalls.h"

#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

const VXSPRITEMOTION* CurrentMotion(const CXPlayer& u) {
    const VXSPRITE* s = u.m_pXSprite;
    if (!s || !s->pMotion || s->nSprCount <= 0) return nullptr;
    const int m = u.GetMotion();
    return m >= 0 && m < s->nSprCount ? &s->pMotion[m] : nullptr;
}

bool IsGrounded(const CXPlayer& u) {
    return u.m_vTransform.y >= CXPlayer::c_fGround - u.m_fAir;
}

bool In(int m, int lo, int hi) {
    return m >= lo && m <= hi;
}

} // namespace

bool CXScriptCalls::IsControlPlayer(const CXPlayer* u) {
    if (!u || u->m_iGroup != 10) return false;
    const XBattleWorld* w = u->GetWorld();
    return w && w->pJoyControl.Get() == u;
}

void CXScriptCalls::ResetDamageHitMotion(CXPlayer& u, float /*fDir*/) {
    // The held pose ends after this frame; a unit standing still goes on at once. The airborne turn into a
    // fall is the grab and hit-motion control's.
    u.m_iFrameCount = u.GetFrame() + 1;
    const PVRTVec3& v = u.m_XMotionDamage.vJump;
    if (IsGrounded(u) && v.x == 0 && v.y == 0) SetAnimationFullFrameNext(u);
}

void CXScriptCalls::EndDamageHitMotion(CXPlayer& u, float fDir) {
    if (!CurrentMotion(u)) return;
    if (u.GetFrame() >= u.m_iFrameCount - 1 && u.IsAnimationFrameEnd() && !IsGrounded(u))
        ResetDamageHitMotion(u, fDir);
}

void CXScriptCalls::SetAnimationFullFrameNext(CXPlayer& u) {
    const VXSPRITEMOTION* m = CurrentMotion(u);
    if (!m) return;
    u.SetFrame(u.GetFrame() + 1);
    u.m_bAnimationSkip = 1;
    u.m_iFrameCount = m->nFrameCount;
    u.ResetAnimationTick();
}

void CXScriptCalls::SetAttackCollideGrabbed(CXPlayer& /*u*/) {
    // The contact grab start belongs to the grab control; until it lands a walk into a unit grabs nothing.
}

bool CXScriptCalls::IsAnimationGrabbed(CXPlayer& u, int iMotion, CXObj* /*pBy*/) {
    return u.IsAnimationGrabbed(iMotion) != 0;
}

void CXScriptCalls::SetPlayerGrabLost(CXPlayer& u, PVRTVec3 vOffset) {
    u.SetPlayerGrabLost(vOffset);
}

float CXScriptCalls::GetTargetLength(const CXPlayer& u, const CXPlayer* t) {
    if (!t) return 0;
    const float w = t->GetBoxCollide(-1);
    const float s = t->GetDeltaY(&u);
    return std::fabs(t->m_vTransform.x + w * s - u.m_vTransform.x);
}

float CXScriptCalls::GetAttackLength(CXPlayer& u, int iMotion, int iFrame) {
    const VXSPRITE* s = u.m_pXSprite;
    if (!s || !s->pMotion || !u.m_bToolBoxes || u.IsDeactive()) return 0;
    const int mm = iMotion != 0 ? iMotion : u.GetMotion();
    if (mm < 0 || mm >= s->nSprCount) return 0;
    const VXSPRITEMOTION& m = s->pMotion[mm];
    if (m.nFrameCount <= 0 || !m.pFrame) return 0;
    float r = 0;
    const int lo = iFrame != 0 ? std::min(iFrame, m.nFrameCount - 1) : 0;
    const int hi = iFrame != 0 ? lo : m.nFrameCount - 1;
    for (int f = lo; f <= hi; ++f)
        for (int b = 0; b < 2; ++b) {
            const VXSPRITEFRAME& fr = m.pFrame[f];
            if (fr.rcBoxRight[b] == fr.rcBoxLeft[b]) continue;
            const float v = std::fabs(u.m_vScale.x * static_cast<float>(fr.rcBoxRight[b]));
            r = r == 0 ? v : std::max(r, v);
        }
    return r;
}

bool CXScriptCalls::IsAttackEnablePosition(CXPlayer& u, CXPlayer* t) {
    if (!t || IsControlPlayer(&u) || t->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get() != &u) return false;
    if (t->m_fHP == 0) {
        if (u.m_iNextMotion != 0 && u.IsAnimationAttack(u.m_iNextMotion)) u.m_iNextMotion = 0;
        return false;
    }
    const bool bFront = u.IsFlip() ? t->m_vTransform.x <= u.m_vTransform.x : t->m_vTransform.x >= u.m_vTransform.x;
    return bFront && t->IsFlip() != u.IsFlip();
}

bool CXScriptCalls::IsAttackEnableAnimationCombo(const CXPlayer& t) {
    const int m = t.GetMotion();
    if (In(m, 1, 3) || m == 28 || m == 30 || m == 31) return true;
    if (!In(m, 32, 62)) return false;
    if (t.IsGroupPlayer() && In(m, 35, 45)) return !(m == 35 || m == 36 || m == 39 || m == 40 || m == 44 || m == 45);
    return true;
}

void CXScriptCalls::SetAttackComboFrameRotateY(CXPlayer& u) {
    if (!CurrentMotion(u) || u.GetFrame() < u.m_iFrameCount - 1) return;
    if (u.m_iNextMotion != 0) {
        u.m_iAttackMotion = u.m_iNextMotion;
        u.SetAttackFrameRotateY();
    }
    u.m_iFrameStep = 1;
}

bool CXScriptCalls::AttackEnableUnderUnit(CXPlayer& /*u*/, CXPlayer* /*t*/, float /*fChance*/) {
    // The low attack against small or lying targets is the toolkit's choice; none until it lands.
    return false;
}

bool CXScriptCalls::AvoidEnableShootUnit(CXPlayer& /*u*/, CXPlayer* /*t*/, float /*fChance*/, int /*iFlag*/) {
    // The AI dodge is the toolkit's; until it lands a unit never dodges.
    return false;
}

bool CXScriptCalls::IsCollideLanding(const CXPlayer& u) {
    if (!u.m_bCollideLanding) return false;
    const float vy = u.m_XMotionDamage.vJump.y;
    if (vy > 0 || u.m_vMoveDelta.y > 0) return u.m_vTransform.y > CXPlayer::c_fGround - vy;
    return u.m_vTransform.y >= CXPlayer::c_fGround;
}

void CXScriptCalls::OnMoveAnimationBackWalk(CXPlayer& u, CXPlayer* t, float fDir, float fFactor) {
    if (IsControlPlayer(&u)) return;
    float& D = u.m_fRecoilDistance;
    const float v = u.m_fSpeedWalk * fFactor;
    u.m_bHitTaken = 1;
    if (D <= 0) {
        D = 0;
        u.m_bAttackTouch1 = 0;
    }
    const int f = u.GetFrame();
    if (f == 0 && u.m_iFrameStepTick == 0) {
        if (u.m_iAttackLoopCount != 0) {
            u.m_iAttackLoopCount = std::max(u.m_iAttackLoopCount - 1, 0);
        } else {
            u.m_iAttackLoopCount = 2;
            if (D != 0) {
                D = std::clamp(D, 0.0f, 500.0f);
                // A still unit walks no loops; a huge quotient saturates.
                const double q = v > 0 ? D * 0.25 / v / std::max(1.0f, u.m_fMotionDelay) : 0.0;
                u.m_iAttackLoopCount = q >= INT_MAX ? INT_MAX : static_cast<int>(q);
            }
        }
    }
    const bool bDecision = f == 3 || ((f == 1 || f == 2) && f == u.m_iFrameCount);
    if (bDecision && u.m_iFrameStepTick == 0) {
        if (u.m_bGrabEnable || u.m_iBackWalkStop) {
            u.m_iAttackLoopCount = 0;
            u.m_iNextMotion = 1;
            u.m_iMotionAfter = 0;
        } else {
            if (D == 0) {
                if (!IsAttackEnablePosition(u, t)) u.m_iAttackLoopCount = 0;
            } else if (t) {
                const float s = t->GetDeltaY(&u);
                if (std::fabs(t->m_vTransform.x + t->GetBoxCollide(-1) * s - u.m_vTransform.x) > D) {
                    D = 0;
                    u.m_iAttackLoopCount = 0;
                }
            }
            if (u.m_iAttackLoopCount != 0) {
                u.m_iFrameStepOnce = -3;
            } else {
                u.m_iFrameStepOnce = 0;
                if (!u.m_bAttackTouch1 && !u.m_bAreaEdge) {
                    u.m_iNextMotion = 1;
                    u.m_iMotionAfter = 0;
                }
            }
        }
    }
    u.m_vMoveDelta = PVRTVec3(-(v * fDir), 0, 0);
}

void CXScriptCalls::ResetDrawAttackClip(CXPlayer& u) {
    u.m_ppTarget[CXPlayer::ID_TARGET_CLIP].Reset();
    u.m_vDrawAttackClip = PVRTVec2();
}
