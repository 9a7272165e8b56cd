// Status timers advanced once per logic step in their fixed order, the part-break effect and object pick-up.
#include "battle/core/CXPlayer.h"

#include "battle/objects/CXFx.h"

#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "render/CXRenderCamera.h"
#include "render/CXStateLoader.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cmath>

namespace {

// Advances a counter that runs while non-zero and returns to 0 at its limit.
void Step(int& c, int iLimit) {
    if (c != 0 && ++c >= iLimit) c = 0;
}

struct XPartsBreakRow {
    int iType, iMotion, iFrom, iTo;
    int iKey[2];
};

constexpr XPartsBreakRow kPartsBreak[] = {
    {17, 13, 0, 25, {637, 611}}, {46, 11, 13, 21, {1650, 1381}}, {47, 11, 0, 12, {8, 1644}},
    {49, 10, 4, 12, {8, 426}},   {57, 11, 0, 10, {622, 562}},    {60, 11, 0, 27, {1, 714}},
};

constexpr PVRTVec2 kPartsPoints46[] = {{1650, 870}, {1062, 1384}, {1354, 1437}, {4, 854}};

bool InList(int v, std::initializer_list<int> l) {
    return std::find(l.begin(), l.end(), v) != l.end();
}
bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Regeneration by the equipment's ability record: HP while standing, energy on its own period, and the
// slow energy refill while no refill delay runs.
void Regenerate(CXPlayer& p) {
    const XActorAbility* a = p.m_pXAbility;
    if (!a) return;
    const int m = p.GetMotion();
    if (a->bHPRegen && a->iHPRegenPeriod > 0 && p.m_iCurTick % a->iHPRegenPeriod == 0 &&
        (m == 1 || m == 77 || m == 78)) {
        const int64_t add = static_cast<int64_t>(a->fHPRegenRate * static_cast<float>(p.m_fHPMax));
        p.m_fHP = std::min(p.m_fHP + add, p.m_fHPMax);
    }
    if (a->bEnergyRegen && a->iEnergyRegenPeriod > 0 && p.m_iCurTick % a->iEnergyRegenPeriod == 0)
        p.m_fEnergy = std::min(p.m_fEnergy + a->fEnergyRegenRate * p.m_fEnergyMax, p.m_fEnergyMax);
    if (p.m_iEnergyDelay == 0) p.m_fEnergy = std::min(p.m_fEnergy + 0.001f * p.m_fEnergyMax, p.m_fEnergyMax);
}

// Puts on the look and stat row of a type: its battle sprite (and the side's costume for it), the row
// taken again, the rows' speeds and parts.
void WearType(CXPlayer& p, int iType, bool bEnemyRow) {
    p.m_iType = iType;
    if (const XBattleWorld* w = p.GetWorld()) {
        const int iSide = p.m_iGroup == 10 ? 0 : 1;
        if (w->fnGetBattleSprite)
            if (VXSPRITE* s = w->fnGetBattleSprite(iSide, iType)) p.m_pXSprite = s;
        if (w->fnGetCostumeSprite)
            if (VXSPRITE* c = w->fnGetCostumeSprite(iSide, iType)) p.m_pXSprite = c;
    }
    p.m_pXStatePlayer = nullptr;
    if (bEnemyRow) {
        if (const CXStateLoader* tables = CXStateLoader::ms_pSingleton) p.SetParam(tables->GetXState(0, iType));
    } else {
        p.SetArmor();
    }
    p.SetXPartsRecursive();
}

// The suit transformation into the scene's hulk type and back, started by a battle item.
void StepSuitsHulkMode(CXPlayer& p) {
    p.m_fDownRate = 50;
    p.m_iAttackPause = 0;
    const int m = p.GetMotion();
    const bool bMoving = m == 1 || m == 2 || m == 3 || m == 28;
    if (p.m_iSuitsHulkTypeSaved == 0) {
        if (!bMoving || p.IsAnimationAttack(-1)) return;
        const int t = p.m_iType;
        if (InRange(t, 47, 50) || InRange(t, 52, 54) || t == 56 || t == 57) {
            p.m_iTintMode = 2;
            p.m_iDrawEffectMode = 2;
            p.m_vTintColour = PVRTVec4(0, 0, 0, 1);
            p.m_vTintColourWork = p.m_vTintColourRelease = PVRTVec4(0.46f, 0.46f, 0.46f, 1);
            p.m_vDupColour = PVRTVec4(0, 0, 0, -1);
        }
        p.m_iSuitsHulkTypeSaved = t;
        const XBattleWorld* w = p.GetWorld();
        const int h = std::max(w ? w->iHulkType : 1, 1);
        WearType(p, h, p.m_iGroup == 9);
        p.m_fAnimationSpeed = 200;
        p.m_fSpeedWalk *= 1.25f;
        p.m_fSpeedRun *= 1.25f;
        if (!p.m_bWalkScaling) {
            p.m_bWalkScaling = 1;
            p.m_iWalkScalingMode = 2;
            p.m_iWalkScalingValue = 20;
        }
        // The worn type's row gives a hovering type its flying height.
        const float fFly = p.m_pXStatePlayer ? p.m_pXStatePlayer->fHeight : 0.0f;
        if (InRange(h, 2, 13) || InList(h, {16, 47, 52, 53, 57})) {
            p.m_fAir = 0;
            p.m_iFly = 0;
        } else if (InRange(h, 48, 51) || InRange(h, 54, 56) || InRange(h, 59, 62)) {
            p.m_fAir = fFly;
            p.m_iFly = 1;
        } else if (h == 1) {
            p.m_iFly = 0;
            p.SetMotion(13);
            p.m_iNextMotion = 1;
        }
        if (p.IsJumpingAir(0) || fFly != 0) {
            p.SetMotion(4);
            p.m_XMotionDamage.vJump = PVRTVec3(0, -10, 0);
        }
        ++p.m_iSuitsHulkModeTick;
        return;
    }
    if (++p.m_iSuitsHulkModeTick < 511 || !bMoving) return;
    // Back into its own type; a flash marks the change.
    const int iOwn = p.m_iSuitsHulkTypeSaved;
    p.m_iSuitsHulkTypeSaved = 0;
    p.m_iSuitsHulkModeTick = 0;
    WearType(p, iOwn, false);
    p.m_fAnimationSpeed = p.m_fAnimationSpeedSaved;
    p.m_bWalkScaling = 1;
    p.m_iWalkScalingMode = 4;
    p.m_iWalkScalingValue = 90;
    if (p.IsJumpingAir(0)) {
        p.SetMotion(4);
        p.m_XMotionDamage.vJump = PVRTVec3(0, -10, 0);
    }
    struct XFlash {
        int iSprite, iMotion;
        float fScale, fHeight, fFront;
    };
    for (const XFlash& f : {XFlash{601, 18, 1.8f, 0.5f, 0.15f}, XFlash{758, 19, 1.3f, 0.25f, 0.1f}}) {
        const PVRTVec3 off(0, -f.fHeight * p.m_vCollide.y, -f.fFront);
        if (CXFx* fx = p.CreateFx(619, f.iSprite, f.iMotion, p.m_vTransform + off)) {
            fx->m_vScale = p.m_vScale * f.fScale;
            fx->SetFlip(p.IsFlip());
            p.SetFxAttach(fx, off);
        }
    }
}

} // namespace

void CXPlayer::SetProtection(int iTicks) {
    m_bProtect = 1;
    m_iReflectHoldTick = 1;
    m_iReflectHoldTicks = iTicks;
}

void CXPlayer::ClearProtection() {
    m_bProtect = 0;
    m_iReflectHoldTick = m_iReflectHoldTicks = 0;
}

void CXPlayer::OnCheckHitCount() {
    // An approach walk that stalls standing for 90 ticks is given up.
    if (IsGroupPlayer() && GetMotion() == 1 && m_bApproachWalk != 0) {
        if (m_bApproachWalk >= 90) {
            m_fApproachReach = 0;
            m_bApproachWalk = 0;
            m_iApproachMotion = 0;
        } else {
            ++m_bApproachWalk;
        }
    }
    const bool bSpecial =
        m_bColoredAlpha || m_iHulkState != 0 || m_iSuitsRebirthState != 0 || m_iSuitState != 0 || m_bHulkMode;
    // Hit flash.
    m_bFrameFlag = 0;
    if (m_iHitFlashTick != 0) {
        const bool bNoFlash = m_iGroup == 10 && IsAnimationAttack(-1);
        if (!bSpecial && !bNoFlash) {
            if (m_iHitFlashTick <= 2 || m_iHitFlashKeep) {
                m_iDupBlend = 3;
                m_XRenderDESC.fAlpha = m_iGroup == 7 ? 50.0f : 100.0f;
            } else {
                m_iDupBlend = 0;
                m_XRenderDESC.fAlpha = 0;
            }
        }
        if (++m_iHitFlashTick > 10) {
            if (!bSpecial) m_iDupBlend = 0;
            m_iHitFlashTick = 0;
            m_iHitFlashKeep = 0;
        }
    }
    // The short counters the hit path starts: the hit counter that thins out hit effects, then the
    // windows in which carried objects, a shot's second AI stop and piercing shots are refused; each
    // closes when its count runs out.
    Step(m_iHitCountTick, 10);
    Step(m_iHitObjectTick, 5);
    Step(m_iHitObjectTick2, 5);
    Step(m_iHitShootTick, 14);
    Step(m_iHitPierceTick, 14);
    // The stun: from the stun motion's first step it runs to its length, then the stun ends.
    if (m_iStun > 1 && ++m_iStun >= m_iStunTick) {
        m_iStun = 0;
        m_iStunTick = 30;
        SetAPRateRecompute();
    }
    // Slow.
    if (m_iSlowTick != 0) {
        m_fSpeedWalk = 0.7f * m_fSpeedWalkBase;
        m_fMoveHeight = 0.7f * m_fMoveHeightSaved;
        const int m = GetMotion();
        if (m_pXSprite && m_pXSprite->pMotion && m >= 0 && m < m_pXSprite->nSprCount &&
            ((m >= 1 && m <= 21) || (m >= 28 && m <= 31) || m == 77 || m == 78))
            m_fMotionDelay = m_pXSprite->pMotion[m].fDelay / 0.7f;
        if (m_iSlowTicks != 0 && ++m_iSlowTick >= m_iSlowTicks) {
            m_iSlowTick = 0;
            m_fSpeedWalk = m_fSpeedWalkBase;
            m_fMoveHeight = m_fMoveHeightSaved;
            m_iDupBlend = 0;
        }
    }
    // Freeze: a forced stand for 90 steps.
    if (m_iFreezeTick != 0) {
        if (GetMotion() != 1) SetMotion(1);
        if (++m_iFreezeTick > 90) {
            m_iFreezeTick = 0;
            m_iFreezeWord = 0;
        }
    }
    Step(m_iStayLandedTick, 8);
    if (m_iLinkedCount[0] != 0) {
        ++m_iLinkedCount[0];
        m_iLinkedCount[1] = 0;
    } else if (m_iLinkedCount[1] != 0) {
        ++m_iLinkedCount[1];
    }
    if (m_iFallStopTick != 0) ++m_iFallStopTick;
    // An item's glow ends with its length; one without a length runs until it is cleared.
    if (m_iGlowTick != 0 && ++m_iGlowTick > m_XGlow.iFrames && m_XGlow.iFrames != 0) {
        m_iGlowTick = 0;
        m_XGlow.iFrames = 0;
    }
    // An item's boost runs up to its length, then ends; a unit with no running boost is counted again by
    // the item decisions.
    if (m_iBoostTick != 0) m_iBoostTick = m_iBoostTick >= m_iBoostLength ? 0 : m_iBoostTick + 1;
    // Buster suit.
    if (m_bBusterSuits) {
        const int d = m_iBusterTick++;
        if (IsGroupPlayer() && IsAnimationAttack(-1)) m_iAttackPause = 0;
        if (XBattleWorld* w = GetWorld()) w->iBusterSide[m_iGroup == 10 ? 0 : 1] = 1;
        const double R = m_fBusterHPRef;
        if (d >= 10 && d <= 178)
            m_fHP = static_cast<int64_t>(std::max(static_cast<double>(m_fHP) - 0.025 * R, 0.7 * R));
        if (d == 180) {
            if (static_cast<double>(m_fHP) > 0.7 * R) m_fHP = static_cast<int64_t>(0.7 * R);
            if (m_fHP < 1) m_fHP = 1;
        }
        if (d + 1 >= 360) {
            m_bBusterSuits = 0;
            m_iBusterTick = 0;
            m_iGlowTick = 0;
            m_fAnimationSpeed = m_fAnimationSpeedSaved;
            m_fSpeedRun = m_fSpeedRunSaved != 0 ? m_fSpeedRunSaved : m_fSpeedRunBase;
            m_fSpeedWalk = m_fSpeedWalkBase;
            m_iHitDisplayTick = 1;
            SetAPRateRecompute();
        }
    }
    // Protection: while it holds, hits keep the reflect on (no damage) and the hit count at 0.
    if (m_iReflectHoldTick != 0) {
        m_XMotionDamage.iHitCount = 0;
        m_fDownRate = 50;
        m_iReflectTick = 1;
        if (++m_iReflectHoldTick >= m_iReflectHoldTicks) {
            m_iReflectHoldTick = 0;
            m_bBlink = 0;
            m_bProtect = 0;
            if (m_iLinkedCount[0] == 0) m_iReflectTick = m_bHitAbility2 = 0;
            if (m_iProtectCyclePeriod != 0) m_iProtectCycleTick = 1;
        }
    } else if (m_iReflectTick != 0 && ++m_iReflectTick > 900) {
        m_iReflectTick = 0;
        m_bHitAbility2 = 0;
    }
    // Protection cycle.
    if (m_iProtectCycleTick != 0 && m_iProtectCyclePeriod != 0) {
        const int P = m_iProtectCyclePeriod;
        if (P < 100) {
            // A period below 100 has no restart step (P / 100 is 0): protection restarts every step.
            static bool bLogged = false;
            if (!bLogged) plat::LogWarning("protection cycle: period %d below 100", P);
            bLogged = true;
        }
        if (++m_iProtectCycleTick >= std::max(P / 100, 1)) {
            m_iProtectCycleTick = 1;
            m_iReflectHoldTick = 1;
        }
        m_iReflectHoldTicks += P / 10;
        if (m_iReflectHoldTicks >= P) {
            m_iReflectHoldTicks = P;
            m_iProtectCyclePeriod = 0;
        }
    }
    // The hit path's counters: the combo, the guard power, the guard pause and the AI pause.
    if (m_iComboTick != 0 && m_iComboTick++ >= 90) m_iComboCount = m_iComboTick = m_bComboRun = 0;
    if (m_iGuardPowerTick > 0) {
        if (--m_iGuardPowerTick == 0) m_fGuardPower = m_fGuardPowerMax;
    } else if (m_fGuardPower < m_fGuardPowerMax) {
        m_fGuardPower = std::min(m_fGuardPower + 0.001f * m_fGuardPowerMax, m_fGuardPowerMax);
    }
    Step(m_iNoGuardTick, 4);
    // A timed guard lasts its length; with it go the guard's hold, turn, loop and box-hit words.
    if (m_bGuard && m_iGuardTicks > 0 && --m_iGuardTicks == 0) {
        m_bGuard = 0;
        m_bGuardHold = m_bGuardTurn = 0;
        m_iGuardLoops = 0;
        m_bGuardBoxHit = m_iGuardBoxTick = 0;
    }
    if (m_iAIPauseTick > 0) --m_iAIPauseTick;
    // Regeneration.
    Regenerate(*this);
    // Held by the target: this unit's own grab ends.
    if (const CXPlayer* t = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
        t && t->IsGroupPlayer() && t->m_ppTarget[ID_TARGET_GRAB].Get() == this)
        SetPlayerGrabLost(PVRTVec3());
    if (m_iLimitTicks != 0) Step(m_iLimitTick, m_iLimitTicks);
    if (m_iEnergyDelay > 0 && --m_iEnergyDelay == 0) m_fEnergy = m_fEnergyMax;
    if (m_iBarricadeLockTick != 0) {
        const CXPlayer* t = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
        if (++m_iBarricadeLockTick > 9 || (t && t->m_fHP <= 0)) {
            m_iBarricadeLockTick = 0;
            m_bTargetBarricade = 0;
        }
    }
    if (m_iHitDisplayTick != 0) {
        ++m_iHitDisplayTick;
        if (m_iHitDisplayHold > 1) {
            if (m_iHitDisplayTick >= m_iHitDisplayHold) m_iHitDisplayTick = m_iHitDisplayHold = 0;
        } else if (m_iHitDisplayHold == 0 && m_iHitDisplayTick > 90) {
            m_iHitDisplayTick = 0;
        }
    }
    if (m_iCount150 != 0 && ++m_iCount150 > 149) {
        m_iCount150 = 0;
        m_bCount150Done = 1;
    }
    if (m_iAttackRateTick != 0 && ++m_iAttackRateTick >= m_iAttackRateTicks) {
        m_iAttackRateTick = 0;
        SetAPRateRecompute();
    }
    if (m_iAttackCountTick > 1 && ++m_iAttackCountTick >= 300) m_iAttackCountTick = 0;
    if (m_iHoldPositionTick > 0) --m_iHoldPositionTick;
    constexpr int kJump[4] = {7, 20, 10, 10};
    if (GetMotion() == 4 && GetFrame() == 0) m_iJumpCounter[0] = 0;
    const int mj = GetMotion();
    if ((mj == 79 || mj == 120 || mj == 295) && GetFrame() == 0) m_iJumpCounter[3] = 0;
    for (int i = 0; i < 4; ++i) {
        const bool bEnd = m_iJumpCounter[i] != 0 && m_iJumpCounter[i] + 1 >= kJump[i];
        Step(m_iJumpCounter[i], kJump[i]);
        if (i == 2 && bEnd && (mj == 4 || mj == 5)) m_fJumpSide = 0;
    }
    // Suit transformation.
    if (m_iSuitsHulkModeTick != 0) StepSuitsHulkMode(*this);
    // Life time.
    if (m_iLifeTick != 0) {
        m_fDownRate = 50;
        if (++m_iLifeTick > 539) {
            m_iLifeTick = 0;
            OnSendMessage(MSG_REMOVE, nullptr);
            if (CXPlayer* fx = CreateFx(619, 601, 18, m_vTransform - PVRTVec3(0, m_vCollide.y / 2, 0.15f))) {
                fx->m_vScale = m_vScale * 1.8f;
                fx->SetFlip(IsFlip());
            }
        }
    }
    if (m_iActivateTick != 0 && m_iCurTick >= m_iActivateTick) {
        m_bCollideEnable = m_bAnimation = m_bActive = 1;
        m_iActivateTick = 0;
    }
    // Low-HP power, the attack checks, the size buffs.
    OnCheckStateUltra();
    if (m_fAttackRateAdd != 0 && m_pXStatePlayer)
        m_fMoveHeight = m_fMoveHeightSaved = m_pXStatePlayer->fSpeed * (1 + 0.005f * m_fAttackRateAdd);
    OnCheckMotionDamage();
    OnCheckAttackAction();
    OnCheckAttackDelay();
    OnCheckAttackScale();
    // The timed power state, after the low-HP step that would reset the critical chance.
    if (m_iPowerTick != 0) {
        m_fCritical = 100;
        m_fDownRate = 50;
        if (m_iPowerTick++ >= m_iPowerTicks) {
            m_iPowerTick = 0;
            m_fCritical = m_fCriticalSetUp;
        }
    }
    if (m_iCriticalBuffTick != 0) {
        m_fCritical = 100;
        m_fAvoidAttack = 0.01f;
        m_fDownRate = 50;
        if (m_iReflectHoldTick == 0) m_iReflectHoldTick = 1;
        if (++m_iCriticalBuffTick >= m_iCriticalBuffTickMax) {
            m_iCriticalBuffTick = 0;
            m_fCritical = 0;
            m_fAvoidAttack = m_fAvoidAttackSaved;
            m_fAnimationSpeed = m_fAnimationSpeedSaved;
            m_iGlowTick = 0;
            m_iAfterRebirthTick = 1;
        }
    }
    if (m_iAfterRebirthTicks != 0) Step(m_iAfterRebirthTick, m_iAfterRebirthTicks);
    if (m_iFireTick > 1 && ++m_iFireTick >= 90) m_iFireTick = 0;
    if (m_iForcedAttackTick != 0 && IsGroupPlayer() && GetMotion() == 1 && ++m_iForcedAttackTick > 89) {
        m_iForcedAttackTick = 0;
        m_fAttackForceDist = 0;
        m_iAttackForceMotion = 0;
    }
    if (m_iCount10 != 0 && ++m_iCount10 > 9) {
        m_iCount10 = 0;
        m_bCount10 = 0;
    }
    // A pending attack whose re-attack counter is idle is dropped.
    if (m_iAttackForceMotion != 0 && m_piAttackAction) {
        const int i = GetAttackID(m_iAttackForceMotion);
        if (i >= 0 && i < m_iAttackActionCount && m_piAttackAction[i * 2 + 1] == 0) m_iAttackForceMotion = 0;
    }
    Step(m_iBoxContact, 90);
    Step(m_iControlTick, 60);
    if (m_iAfterHitTick != 0 && ++m_iAfterHitTick >= m_iAfterHitTicks && !IsAnimationHit(-1)) {
        m_iAfterHitTick = 0;
        m_iFollowUpTick = 1;
    }
    Step(m_iFollowUpTick, 5);
    // The area check's slow-down counter: a slowed unit holds again once it passes 269.
    Step(m_iSlowCount, 360);
    if (m_iDelayedRemoveTick != 0 && ++m_iDelayedRemoveTick > 1) {
        m_iDelayedRemoveTick = 0;
        OnSendMessage(MSG_REMOVE, nullptr);
    }
    if (m_iDisplayFlagTick != 0) {
        m_bDisplayFlag = 1;
        if (++m_iDisplayFlagTick >= m_iDisplayFlagTicks) {
            m_bDisplayFlag = 0;
            m_iDisplayFlagTick = 0;
            m_iDisplayFlagTicks = 90;
        }
    }
    // Defence refill.
    if (m_iDPRefillTick != 0) {
        if (m_fDP == 0) {
            m_iDPRefillTick = 0;
        } else {
            m_fDP += m_fDPMax / 100;
            if (m_fDP >= m_fDPMax) {
                m_fDP = m_fDPMax;
                m_iDPRefillTick = 0;
            } else if (++m_iDPRefillTick > 100) {
                m_iDPRefillTick = 0;
            }
        }
    }
    if (m_iRunnerTick != 0 && ++m_iRunnerTick > 300) m_iRunnerTick = 0;
}

void CXPlayer::SetDeletePartsModuleFx(int iMotion, PVRTVec3 vPoint) {
    const int m = iMotion < 0 ? GetMotion() : iMotion;
    if (!IsAnimationHit(m) || m_bPartsBroken || !m_pXSprite) return;
    const XPartsBreakRow* row = nullptr;
    for (const XPartsBreakRow& r : kPartsBreak)
        if (r.iType == m_iType && r.iMotion == GetMotion() && GetFrame() >= r.iFrom && GetFrame() <= r.iTo) row = &r;
    if (!row) return;
    m_bPartsBroken = 1;
    int iStep = 19;
    if (const VXSPRITEFRAME* f = GetCurrentFrame()) {
        // The module count of the frame bounds the walk, whatever the frame's own indexes say.
        for (int i = 0; i < f->nModuleCount && f->pModule; ++i) {
            const VXSPRITEMODULE& md = f->pModule[i];
            if (md.iSrcX1 == row->iKey[0] && md.iSrcY1 == row->iKey[1] && md.iCode >= 2000 && md.iCode <= 2999) {
                iStep = md.iCode - 1995;
                break;
            }
        }
    }
    CXFx* fx = CreateFx(619, -1, GetMotion(), PVRTVec3(vPoint.x, vPoint.y, vPoint.z - 0.15f));
    if (!fx) return;
    fx->SetXSprite(m_pXSprite, m_pBitmap);
    fx->SetMotion(GetMotion());
    fx->SetFrame(GetFrame());
    fx->m_bAnimation = 0;
    fx->m_vScale = m_vScale;
    fx->SetFlip(IsFlip());
    fx->m_fHP = 5;
    fx->m_bCollideEnable = 0;
    fx->SetDeleteAlpha(iStep);
    if (m_iType == 46) {
        fx->CreateModule(4);
        for (int i = 0; i < 4 && i < fx->m_iModuleCount; ++i) {
            fx->m_pXModule[i].vSrcPos = kPartsPoints46[i];
            fx->m_pXModule[i].pBitmap = nullptr;
        }
    }
}

int CXPlayer::SetGetObject(CXObj* pObj) {
    auto* o = ObjCast<CXPlayer>(pObj);
    if (!o) return 1;
    if (GetFrame() == 3 && m_iPartsKind == -1) {
        m_iPartsKind = std::max(o->m_iPartsKind, 0);
        m_iPartsTick = o->m_iPartsTick;
        m_fPartsHP = o->m_fPartsHP;
        m_fPartsHPMax = o->m_fPartsHPMax;
        const int iStand = 259 + (m_iPartsKind / 6) * 6;
        m_iNextMotion = iStand;
        if (iStand == 283) SetMotion(216);
        o->OnSendMessage(MSG_REMOVE, nullptr);
        OnCreateID(70, nullptr);
    } else if (GetFrame() == 0 && m_iPartsKind >= 0) {
        XAttackDamage d;
        d.iParam = GetMotion();
        d.fAP = 0.1f * o->m_fPartsHPMax;
        OnCreateID(ID_CREATE_FX_PARTS_DROP, &d);
    }
    return 1;
}

bool CXPlayer::IsCameraUnit() const {
    return m_pXRenderCamera && m_pXRenderCamera->m_pTarget.Get() == this;
}
