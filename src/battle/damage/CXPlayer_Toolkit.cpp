// The queries and actions the attack scripts lean on: reach from the frame boxes, whether an attack may start,
// the AI's answers to an incoming attack, the back walk, the combo turn and the drawn-attack clip reset.
#include "battle/core/CXPlayer.h"

#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The chance is on a scale of 100, as in the 80 and 50 passed below.
bool Roll(float p) {
    return CXSurface::IsRandom(100, p);
}

// These six motions are also the zeros of kCombo in IsAttackEnableAnimationCombo, so a change here
// usually belongs there too.
bool IsLyingMotion(int m) {
    return m == 35 || m == 36 || m == 39 || m == 40 || m == 44 || m == 45;
}

// The chance of a dodge in game mode 2: never below 80.
float ModeTwoChance() {
    // r runs from 0 to 99. A draw of 5 gives 85 and a draw of 20 gives 100, as does anything above
    // 20, so 80 of the 100 draws end at full chance.
    const int r = std::rand() % 100;
    return r <= 20 ? static_cast<float>(r + 80) : 100.0f;
}

} // namespace

// The AI answers below return early on this test, so the unit under the joystick never has a
// motion chosen for it by them.
int CXPlayer::IsControlPlayer() const {
    const XBattleWorld* w = GetWorld();
    return w && w->pJoyControl.Get() == this ? 1 : 0;
}

void CXPlayer::ResetDrawAttackClip() {
    m_ppTarget[ID_TARGET_CLIP].Reset();
    m_vDrawAttackClip = PVRTVec2();
    m_fDrawClipWidth = 0; // the clip-end effect reads this copy of the width
}

// Farthest right box edge in scaled units, taken over one frame or a whole motion. Zero works as a
// default in both arguments: iMotion 0 means the current motion and iFrame 0 means every frame, so
// frame 0 cannot be measured alone. A scale of 1.5 and an edge at 80 give 120. Bad input gives 0,
// the same as a motion without boxes.
float CXPlayer::GetAttackLength(int iMotion, int iFrame) {
    const VXSPRITE* s = m_pXSprite;
    if (!s || !s->pMotion || !m_bBoxCollide || IsDeactive()) return 0;
    const int mm = iMotion != 0 ? iMotion : GetMotion();
    // This must come before pMotion is indexed, since a motion number may exceed what the loaded
    // sprite holds.
    if (mm >= s->nSprCount) {
        plat::LogDebug("iAniTotal = %d, iCurMotion = %d", s->nSprCount, mm + 1);
        plat::LogDebug("3. 툴 전체 애니 초과 되었는지 확인 요망.");
        return 0;
    }
    if (mm < 0) return 0;
    const VXSPRITEMOTION& mo = s->pMotion[mm];
    if (!mo.pFrame || mo.nFrameCount <= 0 || iFrame < 0 || iFrame >= mo.nFrameCount) return 0;
    float r = 0;
    const int f0 = iFrame != 0 ? iFrame : 0, f1 = iFrame != 0 ? iFrame + 1 : mo.nFrameCount;
    for (int f = f0; f < f1; ++f) {
        const VXSPRITEFRAME& fr = mo.pFrame[f];
        for (int b = 0; b < 2; ++b) {
            // A box with equal edges is empty, and its edge must not count as reach.
            if (fr.rcBoxRight[b] == fr.rcBoxLeft[b]) continue;
            const float v = std::fabs(m_vScale.x * static_cast<float>(fr.rcBoxRight[b]));
            r = r == 0 ? v : std::max(r, v);
        }
    }
    return r;
}

// Horizontal distance to the target's x, shifted by its box width times the factor from GetDeltaY.
// With the target at 500, width 40, factor -1 and this unit at 300 the result is 160. A target
// that is no CXPlayer counts with width 0, and a null target gives 0, which reads like contact.
float CXPlayer::GetTargetLength(CXObj* pTarget) const {
    if (!pTarget) return 0;
    const auto* T = ObjCast<const CXPlayer>(pTarget);
    const float w = T ? T->GetBoxCollide(-1) : 0.0f;
    const float s = pTarget->GetDeltaY(this);
    return std::fabs(pTarget->m_vTransform.x + w * s - m_vTransform.x);
}

// True only when the two units face each other and the target has this unit as its own target. It
// is not a pure query: for a target with no HP left it also drops a queued attack motion.
int CXPlayer::IsAttackEnablePosition(CXObj* pTarget) {
    auto* T = ObjCast<CXPlayer>(pTarget);
    if (!T || IsControlPlayer() || T->m_ppTarget[ID_TARGET_TARGET].Get() != this) return 0;
    if (T->m_fHP == 0) {
        if (IsAnimationAttack(m_iNextMotion)) m_iNextMotion = 0;
        return 0;
    }
    const float tx = T->m_vTransform.x, ax = m_vTransform.x;
    // Equal x counts as in front for both facings.
    const bool bFront = IsFlip() ? tx <= ax : tx >= ax;
    return bFront && T->IsFlip() != IsFlip() ? 1 : 0;
}

// Motions 1 to 3, 28, 30 and 31 may chain, and so may 32 to 62, apart from the table's zeros for
// units of the player group.
int CXPlayer::IsAttackEnableAnimationCombo() const {
    const int m = GetMotion();
    if ((m >= 1 && m <= 3) || m == 28 || m == 30 || m == 31) return 1;
    if (m < 32 || m > 62) return 0;
    if (IsGroupPlayer() && m >= 35 && m <= 45) {
        // Units lying or flung off their feet cannot chain; grabbed and held poses can.
        static constexpr int kCombo[] = {0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 0};
        // Motion 37 reads entry 2 and may chain; motion 40 reads entry 5 and may not.
        return kCombo[m - 35];
    }
    return 1;
}

void CXPlayer::SetAttackComboFrameRotateY() {
    const VXSPRITE* s = m_pXSprite;
    const int m = GetMotion();
    if (!s || !s->pMotion || m < 0 || m >= s->nSprCount) return;
    // Nothing happens before the last frame: in a motion of 8 frames, 0 to 6 return here and 7
    // goes on.
    if (GetFrame() < s->pMotion[m].nFrameCount - 1) return;
    if (m_iNextMotion != 0) {
        // The queued motion becomes the attack motion before the call, so the call finds the new
        // value in place.
        m_iAttackMotion = m_iNextMotion;
        SetAttackFrameRotateY();
    }
    m_iFrameStep = 1;
}

// Starts motion 19 when target size, a roll, attack data and reach all allow it. The tests come
// before the first change to the motion, so a refusal leaves the current one running.
int CXPlayer::AttackEnableUnderUnit(CXObj* pTarget, float fChance) {
    auto* T = ObjCast<CXPlayer>(pTarget);
    if (!T || IsControlPlayer()) return 0;
    const int tt = T->m_iType;
    // Three types never count as big; others do when taller than 80 or in the air. A lying unit of
    // the player group is taken out again below.
    bool bBig = tt != 143 && tt != 145 && tt != 230 && (T->m_vCollide.y > 80 || T->m_fAir != 0);
    if (T->IsGroupPlayer() && IsLyingMotion(T->GetMotion())) bBig = false;
    float c = 80;
    if (m_iFloor == 1) {
        // y grows downward, so this is true when the attacker stands level with the target or
        // lower. On floor 1 a big target is refused only from there; from above it is allowed at
        // the default chance of 50.
        const bool bBelow = m_vTransform.y >= T->m_vTransform.y;
        if (bBig && bBelow) return 0;
        c = bBelow ? 80.0f : 50.0f;
    } else if (bBig) {
        return 0;
    }
    if (!Roll(fChance != 0 ? fChance : c)) return 0;
    if (GetAttackCount() < 2 || m_mapAttackID.empty()) return 0;
    const int i = GetAttackID(19);
    if (m_mapAttackID[19] == 0) return 0;
    const XAttack* a = GetXAttack(i);
    if (!a || std::fabs(T->m_vTransform.x - m_vTransform.x) > a->fMaxDist) return 0;
    // The table holds two ints per attack, and the first tells whether it is available. An index
    // outside the table counts as unavailable, which only an attack of level 0 survives.
    const int bAvailable = m_piAttackAction && i < m_iAttackActionCount ? m_piAttackAction[2 * i] : 0;
    if (bAvailable == 0 && a->iLV != 0) return 0;
    ResetAttackParam();
    SetMotion(19);
    m_iFrameStepTick = 0;
    m_bAnimationSkip = 1;
    return 1;
}

// Picks a dodge, guard or jump against a blow, a shot or an active attack box. c1 decides whether
// the unit reacts at all, c2 whether it takes the bolder jump.
int CXPlayer::AvoidEnableShootUnit(CXObj* pSource, float fChance, int bAccept) {
    auto* S = ObjCast<CXPlayer>(pSource);
    if (!S || IsControlPlayer()) return 0;
    const int g = S->m_iGroup;
    if (g == 7 || g == 9 || g == 10) {
        CXPlayer* shot = S->m_ppTarget[ID_TARGET_SHOOT].As<CXPlayer>();
        if (shot && shot->IsGroupShoot()) {
            // A shot nearer than 550 replaces its shooter as the threat, but g keeps the shooter's
            // group.
            if (std::fabs(shot->m_vTransform.x - m_vTransform.x) < 550) S = shot;
        } else if (bAccept == 0) {
            return 0;
        }
    } else if (g != 11 && g != 12) {
        return 0;
    }
    if (m_iTransformTick != 0 || m_iTransformWord != 0 || m_iConvertBlock != 0) return 0;
    float c1 = fChance, c2 = 80;
    const XBattleWorld* w = GetWorld();
    if (w && w->iGameMode == 2) {
        c1 = ModeTwoChance();
        c2 = ModeTwoChance();
    }
    const float dir = GetDirect();
    const float d = std::fabs(S->m_vTransform.x - m_vTransform.x);
    auto start = [&](int iMotion) {
        OnResetParam();
        SetMotion(iMotion);
        m_iFrameStepTick = 0;
        m_bAnimationSkip = 1;
    };
    if (S->IsGroupPlayer()) {
        const int t = S->m_iType;
        const bool bType = t == 1 || t == 2 || t == 5 || t == 6 || (t >= 195 && t <= 200) || t == 205 || t == 206;
        const int f = S->GetFrame();
        // Only frames 2 to 4 of motion 12 can be answered.
        if (!bType || S->GetMotion() != 12 || f < 2 || f > 4) return 0;
        if (!Roll(c1) || !(d < 550) || IsJumpingAir(0)) return 0;
        if (d < 300 && Roll(c2)) {
            // A jump forward over the blow.
            start(6);
            m_XMotionDamage.vJump = PVRTVec3(IsFlip() ? -10.0f : 10.0f, -22, 0);
        } else {
            start(30);
            m_bGuardBoxHit = 1;
        }
        return 1;
    }
    if (S->IsGroupShoot()) {
        if (!Roll(c1) || !(d < 550) || IsJumpingAir(0)) return 0;
        // The default is a jump straight up with attack 15. Beyond 300, a second roll turns it
        // into a forward jump with attack 16.
        int k = 15, iMotion = 4;
        float kx = 0;
        if (d > 300 && Roll(c2)) {
            k = 16;
            iMotion = 6;
            kx = IsFlip() ? -10.0f : 10.0f;
        }
        start(iMotion);
        m_bAttackEntry = 0;
        m_XMotionDamage.vJump = PVRTVec3(kx, -22, 0);
        // The jump attack is stored only if the target is already within that attack's range;
        // otherwise the unit just jumps.
        if (CXObj* T = m_ppTarget[ID_TARGET_TARGET].Get())
            if (IsEnableAttackCount(k)) {
                const XAttack* a = GetXAttack(GetAttackID(k));
                if (a && std::fabs(T->m_vTransform.x - m_vTransform.x) < a->fMaxDist) m_iMotionJumpAttack = k;
            }
        return 1;
    }
    if (g == 7 && S->m_iBoxKind == 55) {
        const int m = GetMotion();
        if (!((m >= 1 && m <= 3) || m == 28)) return 0;
        if (!Roll(c1) || !(d < S->m_vCollide.x * 1.8f) || IsJumpingAir(0)) return 0;
        auto active = [](const PVRTVec4& r) { return r.z != 0 && r.w != 0; };
        if (!active(S->m_vAttackBox[0]) && !active(S->m_vAttackBox[1])) return 0;
        // With dir 1, a unit at 200 and a source at 300, the product is -100 and the jump goes
        // ahead, carrying the unit toward the source.
        if (dir * (m_vTransform.x - S->m_vTransform.x) > 0) return 0;
        start(4);
        m_XMotionDamage.iAvoid = 4;
        m_bAttackEntry = 0;
        m_XMotionDamage.vJump = PVRTVec3(dir * 11, -20, 0);
        return 1;
    }
    return 0;
}

void CXPlayer::OnMoveAnimationBackWalk(CXObj* pTarget, float fDir, float fSpeed) {
    if (IsControlPlayer()) return;
    float D = m_fRecoilDistance;
    const float v = m_fSpeedWalk * fSpeed;
    m_bHitTaken = 1;
    if (D <= 0) {
        D = 0;
        m_bAttackTouch1 = 0;
    }
    const int f = GetFrame();
    // Runs once per walk cycle, on the first tick of frame 0: it either counts down a running loop
    // or sets up a new one.
    if (f == 0 && m_iFrameStepTick == 0) {
        if (m_iAttackLoopCount != 0) {
            m_iAttackLoopCount = std::max(0, m_iAttackLoopCount - 1);
        } else {
            m_iAttackLoopCount = 2;
            if (D != 0) {
                D = std::clamp(D, 0.0f, 500.0f);
                m_fRecoilDistance = D;
                // A unit that cannot walk makes no steps; a tiny speed would overflow the count.
                const double q =
                    v > 0 ? static_cast<double>(D) * 0.25 / v / std::max(1.0f, m_fMotionDelay) : 0.0;
                // A distance of 400, speed 5 and delay 2 give 400 * 0.25 / 5 / 2 = 10 cycles. The
                // fraction is cut, so a short distance can give 0.
                m_iAttackLoopCount = q >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(q);
            }
        }
    }
    // The decision falls on frame 3, or on frame 1 or 2 when that number equals m_iFrameCount, so
    // shorter motions reach it too.
    const bool bDecide = f == 3 || ((f == 1 || f == 2) && f == m_iFrameCount);
    if (bDecide && m_iFrameStepTick == 0) {
        if (m_bGrabEnable || m_iBackWalkStop) {
            m_iAttackLoopCount = 0;
            m_iNextMotion = 1;
            m_iMotionAfter = 0;
        } else {
            if (D == 0) {
                if (!IsAttackEnablePosition(pTarget)) m_iAttackLoopCount = 0;
            } else if (pTarget) {
                const auto* T = ObjCast<const CXPlayer>(pTarget);
                const float e = T ? T->GetBoxCollide(-1) : 0.0f;
                // Same measure as GetTargetLength: once the target is farther away than D, the
                // walk has done its work.
                if (std::fabs(pTarget->m_vTransform.x + e * pTarget->GetDeltaY(this) - m_vTransform.x) > D) {
                    D = 0;
                    m_fRecoilDistance = 0;
                    m_iAttackLoopCount = 0;
                }
            }
            if (m_iAttackLoopCount != 0) {
                m_iFrameStepOnce = -3; // the walk cycle repeats
            } else {
                m_iFrameStepOnce = 0;
                if (!m_bAttackTouch1 && !m_bAttackTouch2) {
                    m_iNextMotion = 1;
                    m_iMotionAfter = 0;
                }
            }
        }
    }
    m_vMoveDelta = PVRTVec3(-(v * fDir), 0, 0);
}

int CXPlayer::IsCollideLanding() const {
    if (m_bCollideLanding == 0) return 0;
    const float ky = m_XMotionDamage.vJump.y;
    // While falling, the test looks one step ahead: with ky 12 the unit lands once it is less than
    // 12 above the ground.
    if (ky > 0 || m_vMoveDelta.y > 0) return m_vTransform.y > c_fGround - ky ? 1 : 0;
    return m_vTransform.y >= c_fGround ? 1 : 0;
}

// Weight 100 gives 0, 150 gives 1.5, and 300 would give 6 but is held at 5.
float CXPlayer::GetWeightDY() const {
    return std::clamp((m_fWeight - 100) * 0.03f, -5.0f, 5.0f);
}
