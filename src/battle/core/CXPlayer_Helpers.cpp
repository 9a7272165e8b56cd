// Attack predicates, multipliers, the special-attack freeze and the timed size buffs.
#include "battle/core/CXPlayer.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "render/CXSurface.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUIPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool AnyOf(int v, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

} // namespace

// The first match wins: state 3 uses its own rate, then a running buff, suit state or word flag
// gives 1, then the bare m_bBusterSuits flag gives 3, and otherwise the rate is 0. Code that ends
// a buff must clear its state before calling this, because the result is read from those states.
void CXPlayer::SetAPRateRecompute() {
    if (m_iBusterSuitsState == 3)
        m_fAPRate = m_fBusterSuitsAPRate;
    else if (m_iHulkState != 0 || m_iSmallState != 0 || m_iInvincibleSuitsState != 0 || m_bBuffWord1 || m_bBuffWord2 ||
             m_iAttackRateTick != 0 || m_iSuitsRebirthState == 1 || m_iSuitState != 0)
        m_fAPRate = 1;
    else if (m_bBusterSuits)
        m_fAPRate = 3;
    else
        m_fAPRate = 0;
}

// Steps the growth and shrink buffs once per call. Each runs through state 1 (easing to the goal
// scale), 2 (holding it) and 3 (easing back), then returns to 0. The shrink part comes second, so
// when both write m_vScale in one call, its value stays.
void CXPlayer::OnCheckAttackScale() {
    auto blink = [this](bool bOn) {
        if (!bOn) {
            m_XRenderDESC.iBlend = 0;
            return;
        }
        if (m_iCurTick % 2 == 1) {
            m_XRenderDESC.iBlend = 3;
            m_XRenderDESC.fAlpha = 255;
        } else {
            m_XRenderDESC.iBlend = 0;
        }
    };
    auto scaleToward = [this](float fStep, float fGoal, bool bGrow) {
        auto toward = [&](float c) { return bGrow ? std::min(c + fStep, fGoal) : std::max(c - fStep, fGoal); };
        m_vScale.x = toward(m_vScale.x);
        m_vScale.y = toward(m_vScale.y);
        m_vScale.z = toward(m_vScale.z);
    };
    if (IsGroupPlayer() && m_pXStatePlayer) {
        const float b = m_pXStatePlayer->fScale + m_fAddScale;
        const int64_t tick = m_iCurTick;
        // Growth buff.
        if (m_iHulkState == 1 && m_iMechanicID == 0) {
            if (m_iHulkTick == 0) {
                // Tick 0 marks a buff that has not started, so a start at battle tick 0 is stored
                // as 1; otherwise the start would be taken again on the next call.
                m_iHulkTick = tick != 0 ? tick : 1;
                if (m_fAPRate == 0) m_fAPRate = 1;
            }
            const float g = b * m_fHulkFactor;
            if (tick - m_iHulkTick <= 59) {
                blink(true);
                scaleToward(0.005f * static_cast<float>(tick), g, true);
            } else {
                m_vScale = PVRTVec3(g, g, g);
                blink(false);
                // The clock restarts here, so m_iSuitsHulkModeID is measured from full size and
                // not from the start of the growth.
                m_iHulkTick = tick;
                m_iHulkState = 2;
            }
        } else if (m_iHulkState == 2) {
            const int m = GetMotion();
            // After its time the unit keeps its size until it is in motion 1 or 2, so another
            // motion is not resized midway; death ends the wait at once.
            if ((tick - m_iHulkTick > m_iSuitsHulkModeID && (m == 1 || m == 2)) || m_fHP <= 0) {
                m_iHulkState = 3;
                m_iHulkTick = tick;
            }
        } else if (m_iHulkState == 3) {
            if (tick - m_iHulkTick <= 59) {
                blink(m_fHP >= 1);
                // The step rises with the elapsed ticks: 0.005 at tick 1 and 0.05 at tick 10,
                // which adds up to 0.275 by then. After tick 59 the exact base scale is set,
                // whatever was reached.
                scaleToward(0.005f * static_cast<float>(tick - m_iHulkTick), b, false);
            } else {
                m_vScale = PVRTVec3(b, b, b);
                blink(false);
                m_iHulkState = 0;
                m_iHulkTick = 0;
                SetAPRateRecompute();
            }
        }
        // Shrink buff.
        if (m_iSmallState == 1) {
            if (m_iSmallTick == 0) {
                m_iSmallTick = tick != 0 ? tick : 1;
                // rand() % 200 - 100 gives -100 to 99. With fScaleRand 10 and b 1, r lies between
                // -0.1 and 0.099, so the goal falls between 0.45 and 0.5495. It is drawn once and
                // kept, because a new draw on each call would move the goal.
                const float r = m_pXStatePlayer->fScaleRand * static_cast<float>(std::rand() % 200 - 100) / 10000;
                m_fSmallGoal = (b + r) / 2;
            }
            if (tick - m_iSmallTick <= 14) {
                blink(true);
                scaleToward(0.01f * static_cast<float>(tick), m_fSmallGoal, false);
            } else {
                m_vScale = PVRTVec3(m_fSmallGoal, m_fSmallGoal, m_fSmallGoal);
                blink(false);
                m_iSmallState = 2;
            }
        } else if (m_iSmallState == 2) {
            const int m = GetMotion();
            // m_iSmallTick still holds the start of the shrink, so the 210 ticks include the 15 of
            // easing, unlike the hold time of the growth buff.
            if ((tick - m_iSmallTick > 210 && (m == 1 || m == 2)) || m_fHP <= 0) {
                m_iSmallState = 3;
                m_iSmallTick = tick;
            }
        } else if (m_iSmallState == 3) {
            if (tick - m_iSmallTick <= 14) {
                blink(m_fHP >= 1);
                scaleToward(0.01f * static_cast<float>(tick - m_iSmallTick), b, true);
            } else {
                m_vScale = PVRTVec3(b, b, b);
                blink(false);
                m_iSmallState = 0;
                m_iSmallTick = 0;
                m_fSmallGoal = 0;
                SetAPRateRecompute();
            }
        }
        // Suit timers.
        if (m_iInvincibleSuitsState == 1 && m_bInvincibleSuits != 0 && m_iInvincibleSuitsLimit != 0) {
            // The flag doubles as a counter and is compared before it is raised: from 1 with limit
            // 3, the third call clears the state. With a limit of 0 the suit does not run out
            // here.
            if (m_bInvincibleSuits++ >= m_iInvincibleSuitsLimit) {
                m_iInvincibleSuitsState = m_bInvincibleSuits = m_iInvincibleSuitsLimit = 0;
                SetAPRateRecompute();
            }
        }
        if (m_iShadowSuitsState == 1 && m_bShadowSuits != 0 && m_iShadowSuitsLimit != 0) {
            if (m_bShadowSuits++ >= m_iShadowSuitsLimit) m_iShadowSuitsState = m_bShadowSuits = m_iShadowSuitsLimit = 0;
        }
    }
    // Depth easing toward a platform depth.
    if (m_fFloorZOffset != 0) {
        const float diff = m_fFloorZOffset - m_vTransform.z;
        // Covers a fifth of the remaining way per call, but at least 0.1 so that it arrives: from
        // 0 towards 10 the depth goes 2, 3.6, 4.88.
        float step = diff / 5;
        if (std::fabs(step) < 0.1f) step = diff > 0 ? 0.1f : -0.1f;
        const float z = m_vTransform.z + step;
        // Reaching or passing the goal snaps to it. The diff == 0 case is needed because the
        // minimum step would otherwise push a unit that is already there by -0.1.
        if ((diff > 0 && z >= m_fFloorZOffset) || (diff < 0 && z <= m_fFloorZOffset) || diff == 0) {
            m_vTransform.z = m_fFloorZOffset;
            m_fFloorZOffset = 0;
        } else {
            m_vTransform.z = z;
        }
    }
}

// The early tests outrank the per-type lists below: type 16 returns 0 for motion 10, but for
// motion 12 it has already returned 1. g only satisfies the grab test's signature and is ignored.
int CXPlayer::IsAttackDownMotionDisable(int iMotion) {
    const int m = GetMotionOrCurrent(iMotion);
    const int t = m_iType;
    if (m == 19) return 1;
    if (AnyOf(t, {3, 7, 13, 16, 127, 202, 207}) && m == 12) return 1;
    if (t == 177 && m == 10) return 1;
    if (int g = 0; IsAnimationAttackGrab(m, g)) return 1;
    if (t == 1 || t == 5) return AnyOf(m, {10, 11, 14});
    if (AnyOf(t, {2, 3, 7, 200, 202})) return AnyOf(m, {10, 11, 13});
    if (t == 4) return AnyOf(m, {10, 11, 13, 14});
    if (t == 8 || t == 12) return In(m, 10, 12);
    if (t == 14 || t == 15) return m == 10;
    if (In(t, 170, 173) || t == 249) return m == 10 || m == 11;
    if (t == 16 || t == 17 || t == 129) return 0;
    return m == 10 || m == 11;
}

// These tests repeat the ones that open IsAttackDownMotionDisable, so change both together.
int CXPlayer::IsAttackCollideBodyMotion(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    if (m == 19) return 1;
    if (AnyOf(m_iType, {3, 7, 13, 16, 127, 202, 207}) && m == 12) return 1;
    return m_iType == 177 && m == 10 ? 1 : 0;
}

// bHold is written only for types 3, 201 and 202 in motion 17, so the caller must set it
// beforehand.
int CXPlayer::IsAnimationAttackHoldGrab(int iMotion, int& bHold) const {
    const int m = GetMotionOrCurrent(iMotion), t = m_iType;
    if ((t == 2 || t == 9) && m == 17) return 1;
    if (AnyOf(t, {3, 201, 202}) && m == 17) {
        bHold = 1;
        return 1;
    }
    return t == 7 && (m == 14 || m == 18) ? 1 : 0;
}

int CXPlayer::IsAnimationAttackBase(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return In(m, 10, 21) || In(m, 393, 395) || In(m, 410, 412) || In(m, 100, 102) ? 1 : 0;
}

int CXPlayer::IsAnimationAttackJump(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return m == 15 || m == 16 ? 1 : 0;
}

int CXPlayer::IsAnimationAttackInvalidate() const {
    const int m = GetMotion();
    return IsGroupPlayer() && (m == 499 || In(m, 501, 504) || In(m, 160, 163)) ? 1 : 0;
}

int CXPlayer::IsAttackMotionUseWeapon() const {
    const int t = m_iType, m = GetMotion();
    if (m != 10 && m != 11) return 0;
    return In(t, 14, 16) || t == 18 || t == 19 || t == 22 || In(t, 28, 35) || t == 140 || t == 146 || t == 150 ||
                   In(t, 152, 154) || t == 160 || t == 161 || t == 165 || t == 166 || In(t, 174, 176) || t == 178 ||
                   t == 180
               ? 1
               : 0;
}

int CXPlayer::IsEnableStateGrabbed(CXObj* pBy) const {
    if (m_bIced || m_iItemStateGrab || m_iPlayerType == 1) return 0;
    if (m_iPlayerType == 2 && !(pBy && pBy->m_iType == 50)) return 0;
    if (m_bGhost || m_bNoPushBack || m_iProduceKind || m_iProduceKind2 || m_iGroup == 7) return 0;
    if (m_iType == 143 || m_iType == 145 || m_iType == 230) return 0;
    // The exact opposite of the size test in IsEnableUnderUnit: a ground unit up to 80 high can be
    // stood over and not grabbed, while one of 81 passes here.
    return m_fAir != 0 || m_vCollide.y > 80 ? 1 : 0;
}

// A successful check pays the cost, so asking twice pays twice. A cost equal to the balance passes
// and leaves 0; a higher one takes nothing and raises m_bSPShort.
int CXPlayer::IsAttackSPEnable(float fCost) {
    if (fCost > m_fFullSP) {
        plat::LogDebug("m_fFullSP: %.2f %.2f", m_fFullSP, fCost);
        m_bSPShort = 1;
        return 0;
    }
    m_fFullSP -= fCost;
    return 1;
}

int CXPlayer::IsWeightHeavyUnits() const {
    return m_pXStatePlayer && m_pXStatePlayer->fWeight > 200 ? 1 : 0;
}

// With m_vScale.x 1.5 and m_fAddScale 0.2, a distance of 100 becomes 100 * 1.5 * 1.2 = 180.
void CXPlayer::SetAttackMaxDistForScale(float& d) const {
    d *= m_vScale.x;
    if (m_fAddScale != 0) d *= 1 + m_fAddScale;
}

void CXPlayer::SetAttackSpecial(int bOn) {
    SetAttackMoveStop(bOn);
    m_bAttackSpecial = bOn;
    m_iInvincible = 1;
    m_iInvincibleMax = 150;
}

int CXPlayer::GetGrapCount() const {
    if (!m_pXObjManager || m_iGroup < 0 || m_iGroup >= CXObjManager::GROUP_COUNT) return 0;
    int n = 0;
    for (CXObj* o : m_pXObjManager->m_listObj[m_iGroup]) {
        const auto* p = ObjCast<const CXPlayer>(o);
        if (p && p != this && p->m_bGrabAttack) ++n;
    }
    return n;
}

int CXPlayer::IsAttackBossExcept(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return (m == 395 || m == 493) && m_iType == 209 && (m_iCreateType == 11 || m_iCreateType == 12) ? 1 : 0;
}

int CXPlayer::IsAnimationAttackToBoxBase(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return (m_iType == 12 && m == 14) || (m_iType == 4 && m == 12) ? 1 : 0;
}

int CXPlayer::IsAttackJumpDownStopReAttack(int iMotion) const {
    if (!m_bJumpAttack) return 0;
    if (AnyOf(iMotion, {97, 98, 99, 144, 145})) return 0;
    const int m = GetMotion();
    return m == 15 || m == 16 ? 1 : 0;
}

int CXPlayer::IsAttackBlockingMotion() {
    if (!IsAnimationAttack(-1)) return 0;
    const XAttack* a = GetXAttack(GetAttackID(-1));
    return a && a->iInvincibleID == 2 ? 1 : 0;
}

int CXPlayer::IsAttackCountDisable() {
    if (!IsAnimationAttack(-1)) return 0;
    const XAttack* a = GetXAttack(GetAttackID(-1));
    return a && a->iInvincibleID == 3 ? 1 : 0;
}

// Not a pure query: with a dead target it also drops a pending attack. A target at the same x is
// in front of neither facing and gives 0.
int CXPlayer::IsAttackEnableDirection(CXObj* pTarget) {
    const auto* t = ObjCast<const CXPlayer>(pTarget);
    if (!t) return 0;
    if (t->m_fHP <= 0) {
        if (IsAnimationAttack(m_iPendingStartMotion)) m_iPendingStartMotion = 0;
        return 0;
    }
    const float dx = t->m_vTransform.x - m_vTransform.x;
    return IsFlip() ? (dx < 0 ? 1 : 0) : (dx > 0 ? 1 : 0);
}

int CXPlayer::IsActivatedUltraPower() const {
    // HP must be strictly under a tenth: 9 of 100 goes on to the roll, 10 does not. Each further
    // call rolls again, and a chance of 30 wins on rolls 0 to 29.
    if (m_fUltraChance == 0 || static_cast<double>(m_fHP) >= 0.1 * static_cast<double>(m_fHPMax)) return 0;
    return static_cast<float>(std::rand() % 100) < m_fUltraChance ? 1 : 0;
}

void CXPlayer::SetGuardDamagedMotion() {
    // Class 1's damaged-motion value; the factory's per-type value may follow it.
    if (m_iPlayerType == 1) m_fDamagedMotion = 20.0f;
}

int CXPlayer::IsEnableAnimationGrabLost() const {
    return !m_iHoldState && !m_ppTarget[ID_TARGET_GRAB].Get() && m_bAnimationEnable ? 1 : 0;
}

int CXPlayer::IsAttackSkillUseLV(int i) const {
    // With three or more levels the valid indices belong to IsAttackSkillUsePartsLV, which returns
    // 1 for them, so the two checks never both accept one index.
    if (m_iSkillLevels >= 3 && i < m_iSkillLevels) return 0;
    if (!m_piSkillLV || i < 0 || i >= m_iSkillLevels) return 0;
    return m_piSkillLV[i] <= m_fLV ? 1 : 0;
}

int CXPlayer::IsAttackSkillUsePartsLV(int i) const {
    return m_iSkillLevels >= 3 && i >= 0 && i < m_iSkillLevels ? 1 : 0;
}

int CXPlayer::IsShootEnableGroupUnit(const CXPlayer* p) const {
    if (!p || !IsGroupShoot()) return 0;
    const CXObj* owner = m_ppTarget[ID_TARGET_MASTER].Get();
    const auto* o = ObjCast<const CXPlayer>(owner);
    return o && o->m_iGroup == p->m_iGroup ? 1 : 0;
}

void CXPlayer::SetAttackMinMaxDistForScale(float& a, float& b) const {
    SetAttackMaxDistForScale(a);
    SetAttackMaxDistForScale(b);
}

void CXPlayer::SetAttackMotionEnable(CXObj* pBy, float& v) const {
    const auto* by = ObjCast<const CXPlayer>(pBy);
    // A shot stands for its master here, so the master's type and motion decide. Rolls 0 to 9 of
    // 100 raise v by half, for example from 40 to 60.
    if (by && by->IsGroupShoot()) by = by->m_ppTarget[ID_TARGET_MASTER].As<CXPlayer>();
    if (!by || by->m_iType != 783 || by->GetMotion() != 10 || m_fAir != 0) return;
    if (std::rand() % 100 < 10) v *= 1.5f;
}

int CXPlayer::IsAttackSpecial(int iMotion) {
    if (iMotion >= 217 && iMotion <= 221) {
        SetMotion(iMotion);
        return 1;
    }
    if (m_bSpecialReady && (iMotion == 10 || iMotion == 20)) {
        SetMotion(iMotion == 10 ? 96 : 142);
        return 1;
    }
    return 0;
}

void CXPlayer::OnCheckStateAgilitySpeedMove() {
    // Computed from the base speed, so repeated calls do not add up: base 2 with agility 20 gives
    // 2.2.
    if (m_fAgility != 0) m_fSpeedWalk = m_fSpeedWalkBase + 0.005f * m_fAgility * m_fSpeedWalkBase;
}

void CXPlayer::SetAttackComboRate(int iMotion) {
    if (m_iCreateType != 12 || GetFrame() != 0) return;
    const int i = GetAttackID(iMotion);
    const XAttack* a = GetXAttack(i);
    if (!a) return;
    int d0 = a->iDelayMinInit, d1 = a->iDelayMaxInit, d2 = a->iDelayMinAfter, d3 = a->iDelayMaxAfter;
    int iReAttack = a->iReAttack;
    // A zero rate stays zero, so the bonus cannot give a chance to an attack that has none.
    float fRate = a->fRate != 0 ? a->fRate + m_fAttackRateAdd : 0;
    SetExAttackParams(d0, d1, d2, d3, fRate, iReAttack);
    if (m_fLV < a->iLV || !IsAnimationAttackSkillUse(i)) return;
    if (!IsAttackEnableDirection(m_ppTarget[ID_TARGET_TARGET].Get())) return;
    if (CXSurface::IsRandom(100, fRate)) m_iPendingStartMotion = iMotion;
}

void CXPlayer::SetTargetAPSave(CXPlayer* p) {
    if (!p) return;
    // Group 7 and boxes use their own m_fAP even when it is 0; the fallback through motion 10 is
    // for other units. A null p leaves the saved value alone.
    if (p->m_iGroup == 7 || p->m_iBoxKind != 0) {
        m_fTargetAPSave = static_cast<float>(p->m_fAP);
        return;
    }
    if (p->m_fAP != 0) {
        m_fTargetAPSave = static_cast<float>(p->m_fAP);
        return;
    }
    // Without its levelled attack, the attack of motion 10 through the stat formulas.
    const XAttack* a = p->GetXAttack(p->GetAttackID(10));
    float v = a ? a->fAP : 0;
    CXGameUIPlayer::SetAP(p, v);
    m_fTargetAPSave = v;
}
