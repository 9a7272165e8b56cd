// The hit entry of battle actors: whether a hit counts, the victim's own rules, HP, the damage number,
// death, the attack gauge and the attack combo; with the suit protection and the attack-multiplier reset.
#include "battle/core/CXPlayer.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXShoot.h"
#include "platform/Log.h"
#include "render/CXSurface.h"
#include "render/CXTransform.h"
#include "render/XPartsModule.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUISingletons.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

int GetNameID(const CXObj* p) {
    auto* s = CXGameUISingletons::ms_pSingleton;
    return p && s ? s->GetObjectNameID(p->m_szName) : 0;
}

bool IsSideFull(const XBattleWorld* w, int bPlayer) {
    if (!w) return false;
    const int lim = bPlayer ? w->iPlayerUnitLimit : w->iEnemyUnitLimit;
    const int n = bPlayer ? w->iPlayerUnitCount : w->iEnemyUnitCount;
    return lim != 0 && n >= lim;
}

bool IsStageEndRunning(const XBattleWorld* w) {
    return w && (w->iStageClear != 0 || w->iGameOver != 0);
}

// A suit's side cap: the victim's side already runs seven (iSlot: 0 invincible, 1 buster) while bUnstarted,
// or the other side is full. Logs the side's count as "p <name>, n" or "e <name>, n".
bool IsSuitSideCapped(const XBattleWorld* w, int iGroup, int iSlot, const char* szName, bool bUnstarted) {
    if (iGroup != 9 && iGroup != 10) return false;
    const bool bPlayer = iGroup == 10;
    const int n = w ? (bPlayer ? w->iPlayerSubCount[iSlot] : w->iEnemySubCount[iSlot]) : 0;
    plat::LogDebug("%s %s, %d", bPlayer ? "p" : "e", szName, n);
    return (n >= 7 && bUnstarted) || IsSideFull(w, bPlayer ? 0 : 1);
}

// The factors shared by the shadow and invincible suits once the counter has passed its first fifth.
// How far a suit's hit count c has run towards its limit N scales the damage it lets through:
// 0 when the step ends there (a raging source, or the first fifth), 1 before half way, 2 from then on.
int SuitDamageBand(const CXPlayer* S, int c, int N, float& fDamage) {
    if (S->m_iRageTick != 0) {
        fDamage *= 0.01f;
        return 0;
    }
    if (c < N / 5) {
        fDamage *= 0.0004f;
        return 0;
    }
    if (c < N / 2) {
        fDamage *= 0.001f;
        return 1;
    }
    fDamage *= c < 2 * N / 3 ? 0.002f : 0.003f;
    return 2;
}

void SetSuitSourceFactors(const CXPlayer* A, CXPlayer* S, int& c, float& fDamage, bool bRoll759) {
    if (S->IsGroupPlayer() &&
        (S->IsAnimationInvincible() || (bRoll759 && S->m_iType == 759 && CXSurface::IsRandom(100, 30)))) {
        fDamage *= 2.5f;
        c += 2;
    }
    if (S->m_iGroup == 7) fDamage *= 2;
    if (A->m_fAPRate != 0 || S->m_fAPRate != 0) fDamage *= 1.5f;
    if (S->m_bInvincibleSuits != 0 || S->m_bShadowSuits != 0) fDamage *= 3;
}

// Item-attack damage on listed target units, by object-name id.
bool GetItemAttackFactor(int iNameID, float& f) {
    switch (iNameID) {
    case 150: f = 0.02f; return true;
    case 151:
    case 153:
    case 157: f = 0.001f; return true;
    case 155: f = 0.0f; return true;
    default: return false;
    }
}

bool IsLyingNoDamage(int m) {
    return m == 29 || m == 65 || m == 72 || m == 76 || m == 85 || (m >= 133 && m <= 137) || m == 149;
}

bool IsCarriedAttack(int m) {
    return m >= 261 && m <= 288 && (m - 261) % 3 == 0;
}

} // namespace

void CXPlayer::OnGetMsgHit(int iMsg, CXObj* pSender) {
    // A fresh record per hit.
    XAttackDamage R;
    R.iMessage = iMsg;
    R.pAttacker = pSender;
    m_bCriticalReceived = 0;
    auto* A = ObjCast<CXPlayer>(pSender);
    const int ITEM = A ? A->m_bItemAttack : 0;
    XBattleWorld* w = GetWorld();
    const int iMode = w ? w->iGameMode : 0;

    // Not hittable.
    if (m_bEnableHit == 0) {
        if (A && A->m_iDisappearHit == 1 && m_bDisappear && m_iDisappearCount == 0) m_iDisappearDelay = 30;
        return;
    }
    // HP and shield before the hit.
    const int64_t HP0 = m_fHP;
    const float SHIELD0 = m_fShieldHP;
    // A unit only items may hit.
    if (ITEM == 0 && m_bItemHitOnly) return;
    // The hit counter starts.
    if (m_iHitCountTick == 0) m_iHitCountTick = 1;
    // Whether the hit lands at all; a miss shows its label.
    if (!IsDamaged(pSender, R)) {
        if (R.bMiss) OnCreateID(ID_CREATE_FX_LABEL_MISS, nullptr);
        return;
    }
    // The deferred amount is used once: left set it would make every later hit refuse its reaction.
    if (iMsg == MSG_DAMAGE) m_fDamagedAPDelay = 0;
    // The damage before any cut, for the number shown.
    const float D0 = R.fAP;
    // Barricade.
    if (IsGroupPlayer() && CXBox::SetBoxDefenseBarricadeAP(R.fAP, this, m_iGroup, m_vTransform))
        R.fAP = std::min(R.fAP, 0.05f * static_cast<float>(m_fHPMax));
    // Automatic battle item: only while the side's last shield decision armed it (and, for the player, with automatic
    // play on).
    if (IsGroupPlayer() && m_bItemShield == 0 && w && (m_iGroup == 9 ? w->bAutoItemEnemy : w->bAutoItem) &&
        static_cast<double>(m_fHP) - R.fAP <= 0.8 * static_cast<double>(m_fHPMax)) {
        const int side = m_iGroup == 10 ? 0 : 1;
        // Over a copy: the item's effect may change the list.
        std::vector<XBattleWorld::XSideItem> items = w->vSideItems[side];
        for (XBattleWorld::XSideItem& it : items) {
            if (it.iKind != 3) continue;
            if (w->fnMoveSideItem) w->fnMoveSideItem(side, it);
            break;
        }
        if (m_bItemShield) return;
    }
    // The unit's own attack stops.
    ResetAttack();
    // The shadow suit may take the hit.
    SetShadowSuitsEnable(pSender, R.fAP);

    const int MODE0 = m_iInvincible;
    bool bDrop = false;
    float HELD = 0;
    if (ITEM != 0) {
        // Battle-item attacks skip the motion, mode, position, suit and reflect rules.
        float f = 1;
        if (m_iGroup == 9 && m_bStageTarget && (iMode == 0 || iMode == 6) && GetItemAttackFactor(GetNameID(A), f))
            R.fAP *= f;
    } else {
        // A lying victim takes nothing from a blow that does not hit the fallen; motion 173 takes no hit at all.
        const int vm = GetMotion();
        if (IsLyingNoDamage(vm) && m_fDamagedAPDelay == 0 && R.bDownHit == 0) R.fAP = 0;
        if (vm == 173) return;
        // Immunity by position and mode.
        const float x = m_vTransform.x;
        if (m_iGroup == 7 && m_iBoxKind == 53 && (vm == 10 || vm == 11 || vm == 12 || vm == 22 || vm == 23 || vm == 24))
            R.fAP = 0;
        if (m_iGroup == 9 && w) {
            const int st = w->iStageType;
            if ((iMode == 0 || iMode == 6) && st == 5 && x > 2500) R.fAP = 0;
            if ((iMode == 0 || iMode == 6) && st == 1) {
                if (auto* base = w->pEnemyBase.As<CXPlayer>())
                    if (x > base->m_vTransform.x - base->m_fAttackStopDistBox) R.fAP = 0;
            }
            if (iMode == 4 && x > 2500) R.fAP = 0;
            if (iMode == 7 && x > 3300) R.fAP = 0;
            if (iMode == 7 && x > 2800) bDrop = true;
        }
        if (m_iGroup == 10 && IsCameraUnit() && w && w->bBattleUI &&
            (w->iStageClear != 0 || w->iGameOver != 0))
            R.fAP = 0;
        // Reflect.
        if (m_iReflectTick != 0) {
            SetDamagedShoot(pSender);
            const int side = m_iGroup == 10 ? 0 : 1;
            if (w && w->m_XBattleGAS[side][XBattleWorld::GAS_LIGHTNING] != 0) {
                if (m_bSpecialModeA && IsResetAPRate(m_bSpecialModeA) == 1) m_fAPRate = 0;
                if (m_iCounterHits != 0) ++m_iCounterHits;
            } else if (A && A->m_iRageTick == 0 && A->m_bBreakReflect == 0 && m_iCounterHits == 0) {
                R.fAP = 0;
            } else if (m_iCounterHits != 0) {
                ++m_iCounterHits;
            }
        }
        // Suit shield: it takes the hit in place of the unit.
        if (GetSuitsShield()) {
            HELD = R.fAP;
            R.fAP = 0;
        }
        // The invincible and buster suits, and the mechanic mode, take the hit.
        SetInvincibleSuitsEnable(pSender, R.fAP);
        SetBusterSuitsEnable(pSender, R.fAP);
        if (m_bMechanicMode) R.fAP = 0;
    }

    // The flash, the one-shot reduction and the shield, unless the unit skips empty hits and this one is empty.
    if (!(m_bSkipEmptyHit && R.fAP == 0)) {
        // One-shot reduction.
        if (m_iHitFlashTick == 0) m_iHitFlashTick = 1;
        if (m_fDamagedRate != 0) {
            R.fAP = std::max(R.fAP * (1 - m_fDamagedRate), 0.05f * R.fAP);
            m_fDamagedRate = 0;
        }
        // Shield.
        if (m_fShieldHP != 0) {
            const float S = std::trunc(m_fShieldHP);
            float fNew = S - R.fAP;
            R.fAP = std::max(R.fAP - S, 0.0f);
            if (fNew <= 0) {
                fNew = 0;
                auto* shot = ObjCast<CXShoot>(A);
                if (shot && A->IsGroupShoot() && shot->m_iGhostKind == 2) R.fAP = 0;
            }
            m_fShieldHP = fNew;
            if (m_iShieldBreakCount != 0 && m_bShieldBroken == 0 && 0.25f * m_fMaxShieldHP > fNew) {
                m_bShieldBroken = 1;
                m_iShieldBreakCount = std::max(m_iShieldBreakCount - 1, 0);
            }
        }
    }
    // Periodic block.
    if (m_iBlockEvery >= 2 && m_iFrameStepTick % m_iBlockEvery == 0 && !(A && A->m_iInvincible == 5)) {
        if (A && A->m_iGroup == 7 && A->m_iBoxKind == 53) {
            if (m_pXStatePlayer && CXSurface::IsRandom(100, m_pXStatePlayer->fGuard * 0.1f)) R.fAP = 0;
        } else {
            R.fAP = 0;
        }
    }
    // Box-mechanic reduction.
    if (m_iGuardPowerTick == 0 && m_bGuardTurn == 0 && A && A->m_iGroup == 7 && A->m_iBoxKind == 53 &&
        m_fBoxMechanicReduce != 0 && R.fAP != 0)
        R.fAP = std::max(R.fAP - R.fAP * m_fBoxMechanicReduce, 1.0f);

    // Hit motion.
    if (m_fHP >= 1) {
        if (bDrop) return;
        if (HELD != 0) R.fAP = HELD;
        // The late frames of four heroes' attacks do no damage.
        if (int iDraw = 0; A && A->IsDisableAttackEnableDistanceFrame(iDraw) != 0) R.fAP = 0;
        m_fHitDamage = R.fAP;
        OnMotionHit(pSender, R);
    }

    // Unit modifiers.
    bool bLifted = false;
    if (IsGroupPlayer() && R.fAP != 0) {
        const int vm = GetMotion();
        if (vm == 30 || vm == 31) {
            R.fAP *= 0.5f;
            if (m_bGuardQuarter) R.fAP *= 0.5f;
        }
        if (A && ((A->IsGroupShoot() && A->m_iReflectTick != 0) ||
                  (A->m_iGroup == 7 && A->m_iBoxKind == 53 &&
                   (A->GetMotion() == 2 || A->GetMotion() == 3 || A->GetMotion() == 10 || A->GetMotion() == 11)))) {
            bLifted = true;
            m_iBlockEvery = 0;
        }
        CXPlayer* src = (A && (A->m_iGroup == 14 || A->m_iGroup == 15)) ? nullptr : GetHitSource(A, 1);
        if (src && (src->m_iGroup == 7 || src->IsGroupPlayer() || src->m_iGroup == 13)) {
            if (src->m_ppTarget[ID_TARGET_CLIP].Get() == this) R.fAP *= 1.1f;
            const int k = src->m_iInvincible;
            if (k == 1 || k == 4 || k == 5 || k == 6) {
                bLifted = true;
                m_iBlockEvery = 0;
            }
        }
        if (MODE0 != 0 && !bLifted && !m_bFullDamageInMode) R.fAP *= 0.01f;
    }

    // HP, in double so that 64-bit HP does not drift.
    m_fHPBeforeHit = static_cast<float>(m_fHP);
    m_fHP = static_cast<int64_t>(std::trunc(static_cast<double>(m_fHP) - static_cast<double>(R.fAP)));

    // After the loss.
    if (ITEM == 0) {
        if (A && IsCarriedAttack(A->GetMotion())) {
            XAttackDamage ev;
            ev.fAP = 1.0f;
            A->OnCreateID(ID_CREATE_FX_PARTS_DROP, &ev);
        }
        if (IsAnimationInvincible()) {
            const double floorHP = 0.001 * static_cast<double>(HP0);
            if (HP0 != 0 && floorHP > static_cast<double>(m_fHP)) {
                m_fHP = std::max<int64_t>(static_cast<int64_t>(floorHP), 0);
                // A live unit left at 0 by the floor would refuse every later hit.
                if (m_fHP < 1) m_fHP = 1;
            }
            return;
        }
    }

    // Death reset.
    if (m_fHP < 1) {
        m_fGuardPower = 0;
        m_bGuardHold = m_bGuardTurn = m_bGuard = 0;
        m_iReflectHoldTick = 0;
        m_iInvincible = 0;
        m_iReflectWord = 0;
        m_iReflectTick = 0;
    }

    // Damage number.
    const bool SHOWN = R.fAP != 0 || (m_fHP >= 1 && m_iReflectTick != 0);
    // A unit that lost HP shows its bar for a while (the bar's own timer).
    if (R.fAP != 0 && IsGroupPlayer() && m_iHitDisplayTick == 0) m_iHitDisplayTick = 1;
    const bool bLiftedAny = IsGroupPlayer() && bLifted;
    if (SHOWN && !(m_bSkipEmptyHit && MODE0 != 0 && !bLiftedAny)) {
        if (m_iGroup == 9) {
            bool bShow = iMsg != MSG_DAMAGE;
            auto* shot = ObjCast<CXShoot>(A);
            if (shot && A->IsGroupShoot() && shot->m_bNoDamageNumber) bShow = false;
            auto* box = ObjCast<CXBox>(A);
            if (box && A->m_iGroup == 7 && box->m_bBaseActive) bShow = false;
            XAttackDamage num = R;
            if (!m_bSkipEmptyHit)
                num.fAP = D0;
            else if (!(R.fAP != 0 && SHIELD0 == 0))
                bShow = false;
            if (bShow) {
                OnCreateID(R.bCritical ? ID_CREATE_FX_FONT_CRITICAL : ID_CREATE_FX_FONT_DAMAGE, &num);
                CXPlayer* src = GetHitSource(A, 1);
                if (src && src->m_iGroup == 10 && w && w->pJoyControl.Get() == src && w->fnSkillCombo)
                    w->fnSkillCombo();
            }
        }
        if (m_fHP >= 1) SetXParts();
    }
    // Death.
    if (m_fHP <= 0 && A) OnMotionDead(pSender, R);
    // The attacker's cooling time.
    SetAttackCoolingTime(pSender);
    // Attack combo.
    if (A && w && w->bBattleUI && !(A->m_iGroup == 10 && !A->IsCameraUnit()) && m_iGroup == 9 && m_bNoCombo == 0 &&
        GetMotion() != 164 && GetMotion() != 165 && w->fnAttackCombo)
        w->fnAttackCombo();
}

void CXPlayer::SetAttackComboUI(CXObj* pAttacker) {
    auto* A = ObjCast<CXPlayer>(pAttacker);
    XBattleWorld* w = GetWorld();
    if (A && w && w->bBattleUI && !(A->m_iGroup == 10 && !A->IsCameraUnit()) && m_iGroup == 9 && m_bNoCombo == 0 &&
        GetMotion() != 164 && GetMotion() != 165 && w->fnAttackCombo)
        w->fnAttackCombo();
}

void CXPlayer::SetMechanicModeEnable(CXObj* pAttacker, float& fDamage) {
    if (pAttacker && m_bMechanicMode) fDamage = 0;
}

int CXPlayer::IsResetAPRate(int& iExcept) {
    const bool rage = m_iRageTick != 0, a = m_bSpecialModeA != 0, b = m_bSpecialModeB != 0,
               inv = m_bInvincibleSuits != 0, stun = m_iStun != 0, hulk = m_bHulkMode != 0,
               buster = m_iBusterSuitsState == 3;
    if (rage) m_fAPRate = 3.0f;
    if (a || b || inv || stun || hulk) m_fAPRate = 1.0f;
    if (buster) m_fAPRate = m_fBusterSuitsAPRate;
    auto on = [&](const int& word, bool v) { return &word != &iExcept && v; };
    const bool any = on(m_iRageTick, rage) || on(m_bSpecialModeA, a) || on(m_bSpecialModeB, b) ||
                     on(m_bInvincibleSuits, inv) || on(m_iStun, stun) || on(m_bHulkMode, hulk) ||
                     on(m_iBusterSuitsState, buster);
    return any ? 0 : 1;
}

void CXPlayer::SetAttackCoolingTime(CXObj* pAttacker) {
    auto* A = ObjCast<CXPlayer>(pAttacker);
    XBattleWorld* w = GetWorld();
    if (!A || !w || !w->bBattleUI || m_iGroup != 9) return;
    if (A->m_iGroup == 10 && A->GetMotion() >= 217 && A->GetMotion() <= 221) return;
    int share;
    if (m_fHP > 0) {
        share = static_cast<int>(static_cast<float>(w->m_iAttackCoolingTimeMax) * 0.001f);
    } else {
        if (m_iCreateType == 11 || m_iCreateType == 12) return;
        share = static_cast<int>(static_cast<float>(w->m_iAttackCoolingTimeMax) * 0.01f);
    }
    if (share <= 1) share = 1;
    share = std::min(share, 50);
    if (A->m_XEnchant.e4.bEnable) share = static_cast<int>(static_cast<float>(share) * (1 + A->m_XEnchant.e4.fValue));
    if (A->m_XEnchant.e7.bEnable && m_fHP == 0) {
        const auto gain = static_cast<int64_t>(static_cast<float>(m_fHPMax) * A->m_XEnchant.e7.fValue);
        A->m_fHP = std::min(A->m_fHP + gain, std::max<int64_t>(A->m_fHP, A->m_fHPMax));
    }
    w->m_iAttackCoolingTime += share;
    w->m_iAttackCoolingTimeSaved = w->m_iAttackCoolingTime;
}

// ---- Suits ----

void CXPlayer::SetShadowSuitsEnable(CXObj* pAttacker, float& fDamage) {
    const XBattleWorld* w = GetWorld();
    auto* A = ObjCast<CXPlayer>(pAttacker);
    int& c = m_bShadowSuits;
    const int N = m_iShadowSuitsLimit;
    if (IsStageEndRunning(w) || !A || m_iShadowSuitsState != 1 || fDamage == 0 || c == 0 || N == 0) return;
    m_vColorBlink[0] = m_vColorBlink[1] = PVRTVec4();
    if (w) {
        if (m_iGroup == 10 && ((c > N / 2 && w->iPlayerSubCount[2] > 8) || IsSideFull(w, 0))) return;
        if (m_iGroup == 9 && ((c > N / 2 && w->iEnemySubCount[2] > 8) || IsSideFull(w, 1))) return;
    }
    CXPlayer* S = (A->m_iGroup == 7 || A->IsGroupPlayer() || A->IsGroupShoot()) ? GetHitSource(A, 0) : nullptr;
    if (!S || A->m_iAttackDownHit == 2) return;
    if (A->m_bItemAttack && A->IsGroupShoot()) {
        fDamage *= 0.02f;
        if (GetNameID(A) == 173) {
            fDamage *= 10;
            c += 2;
        }
        return;
    }
    if (SuitDamageBand(S, c, N, fDamage) == 0) return;
    SetSuitSourceFactors(A, S, c, fDamage, false);
}

void CXPlayer::SetInvincibleSuitsEnable(CXObj* pAttacker, float& fDamage) {
    const XBattleWorld* w = GetWorld();
    auto* A = ObjCast<CXPlayer>(pAttacker);
    int& c = m_bInvincibleSuits;
    const int N = m_iInvincibleSuitsLimit;
    if (IsStageEndRunning(w) || !A || fDamage == 0 || m_iInvincibleSuitsState != 1 || N == 0 || m_bShadowSuits != 0)
        return;
    if (IsSuitSideCapped(w, m_iGroup, 0, "iInvincibleSuits", c == 0)) return;
    if (c == 0) {
        c = 1;
        if (CXTransform::IsEpsilonCompare(m_fAPRate, 0)) m_fAPRate = 1.0f;
    }
    CXPlayer* S = (A->m_iGroup == 7 || A->IsGroupPlayer() || A->IsGroupShoot()) ? GetHitSource(A, 0) : nullptr;
    if (!S || A->m_iAttackDownHit == 2) return;
    const int iBand = SuitDamageBand(S, c, N, fDamage);
    if (iBand == 0) return;
    if (iBand == 2 && IsResetAPRate(m_bInvincibleSuits) == 1) m_fAPRate = 0;
    SetSuitSourceFactors(A, S, c, fDamage, true);
}

namespace {

struct XBusterRow {
    int iFrom, iTo;
    float fFactor;
    PVRTVec4 vRect;
};

const XBusterRow kBusterRows[] = {
    {38, 38, 1.25f, {8, 4, 110, 104}},     {43, 43, 1.25f, {8, 4, 110, 104}},
    {39, 39, 1.5625f, {8, 4, 110, 110}},   {750, 751, 1, {8, 6, 134, 142}},
    {753, 753, 1, {8, 6, 134, 142}},       {752, 752, 1.5625f, {292, 3, 76, 57}},
    {754, 754, 1.25f, {753, 2, 97, 104}},  {755, 755, 1.25f, {12, 217, 173, 197}},
    {756, 756, 1.1f, {11, 13, 280, 129}},  {757, 757, 2.1f, {700, 8, 276, 118}},
    {758, 758, 1, {8, 0, 110, 112}},       {768, 768, 1, {8, 0, 110, 112}},
    {759, 759, 1.25f, {1, 0, 118, 112}},   {760, 760, 1.3f, {7, 6, 155, 124}},
    {761, 761, 1.15f, {309, 6, 217, 139}}, {762, 762, 1.1f, {324, 3, 186, 111}},
    {763, 763, 1.25f, {131, 2, 342, 156}}, {764, 764, 1.5f, {325, 6, 150, 158}},
    {765, 765, 1.3f, {150, 8, 327, 183}},  {766, 766, 1, {1, 4, 343, 293}},
    {767, 767, 1.25f, {292, 9, 194, 251}}, {769, 769, 1.25f, {9, 709, 156, 152}},
    {770, 774, 1.25f, {34, 74, 180, 162}}, {775, 775, 1.25f, {46, 16, 92, 108}},
    {776, 777, 1, {4, 22, 242, 198}},      {778, 778, 1.25f, {28, 22, 182, 138}},
    {779, 779, 1.25f, {40, 28, 136, 142}}, {780, 780, 1.15f, {62, 34, 118, 122}},
    {781, 781, 1, {12, 20, 134, 184}},     {782, 782, 1, {30, 16, 174, 184}},
    {783, 783, 1, {26, 22, 166, 158}},     {784, 784, 1.15f, {16, 20, 218, 232}},
};

const XBusterRow* GetBusterRow(int iType) {
    for (const XBusterRow& r : kBusterRows)
        if (iType >= r.iFrom && iType <= r.iTo) return &r;
    return nullptr;
}

bool IsBusterBlockedMotion(int m) {
    return (m >= 34 && m <= 39) || (m >= 41 && m <= 43) || (m >= 65 && m <= 70) || m == 4 || m == 5;
}

} // namespace

void CXPlayer::SetBusterSuitsEnable(CXObj* pAttacker, float& fDamage) {
    XBattleWorld* w = GetWorld();
    auto* A = ObjCast<CXPlayer>(pAttacker);
    if (IsStageEndRunning(w) || !A || m_iBusterSuitsState == 0) return;
    if (!A->IsGroupPlayer() && !A->IsGroupShoot()) return;
    CXPlayer* S = GetHitSource(A, 0);
    if (!S || A->m_iAttackDownHit == 2) return;
    // The buster wakes at a low or fatal blow, or while the source is suited, raging or shielded by an item; some
    // motions block it.
    bool bTrigger = static_cast<double>(m_fHP) <= 0.1 * static_cast<double>(m_fHPMax) ||
                    static_cast<double>(fDamage) >= static_cast<double>(m_fHP) || S->m_bInvincibleSuits != 0 ||
                    S->m_iRageTick != 0 || S->m_bItemShield != 0;
    const int vm = GetMotion();
    bool bBlocked;
    if (IsBusterBlockedMotion(vm)) {
        bTrigger = false;
        bBlocked = true;
    } else if (IsAnimationInvincible() && !m_bHPFloor) {
        bBlocked = true;
    } else {
        bBlocked = !bTrigger || m_XMotionDamage.vJump.x != 0 || m_XMotionDamage.vJump.y != 0 || m_bHPFloor;
    }
    // Side caps.
    if (IsSuitSideCapped(w, m_iGroup, 1, "iBusterSuits", m_iBusterSuitsState == 1)) return;
    // Nothing is left to save at no HP; a running buster takes the whole blow.
    if (CXTransform::IsEpsilonCompare(static_cast<float>(m_fHP), 0)) return;
    if (m_iBusterSuitsState >= 2 && m_iBusterSuitsState <= 4) {
        fDamage *= 0;
        return;
    }
    if (m_iBusterSuitsState != 1 || bBlocked || !w || !w->pBusterSprite) return;
    m_iBusterSuitsState = 2;
    if (m_iRageTick != 0) m_iRageTick = 359;
    if (m_bInvincibleSuits != 0) m_bInvincibleSuits = m_iInvincibleSuitsLimit - 1;
    if (m_bShadowSuits != 0) m_bShadowSuits = m_iShadowSuitsLimit - 1;
    fDamage *= 0;
    if (!w->fnCreateObj) return;
    auto* body = ObjCast<CXPlayer>(w->fnCreateObj(m_iGroup == 9 ? 426 : 425, -1));
    if (!body) return;
    const XBusterRow* row = GetBusterRow(m_iType);
    const float f = row ? row->fFactor : 1.0f;
    body->Create2D(w->pBusterSprite);
    body->SetMotion(1);
    body->m_vTransform = m_vTransform;
    body->SetFlip(IsFlip());
    body->m_vScale = PVRTVec3(m_vScale.x * f, m_vScale.y * f, m_vScale.z * f);
    body->m_fHP = body->m_fHPMax = m_fHPMax;
    body->m_fAP = 0;
    body->m_fAPRate = m_fBusterSuitsAPRate;
    body->m_iHitCount = 1;
    body->m_iComboCount = 1;
    body->m_vLinkOffset = PVRTVec3(0, -64.8f, -0.001f);
    body->SetFollowed(this);
    if (!IsDeactive() && !m_bDisappear) m_ppTarget[ID_TARGET_SLAVE] = body;
    body->SetName("Suits19-Shoot-09");
    body->SetOwner(this);
    if (auto* shot = ObjCast<CXShoot>(body)) {
        shot->m_iHitType = 2;
        shot->SetShootTargetHierarchy();
        shot->m_iShootMotion = GetMotion();
    }
    body->m_bItemAttack = 1;
    body->m_bBreakReflect = 1;
    body->m_iAttackDownHit = 1;
    body->CreateModule(1);
    for (int i = 0; i < body->m_iModuleCount && body->m_pXModule; ++i) {
        XPartsModule& m = body->m_pXModule[i];
        m.vSrcPos = PVRTVec2(8, 6);
        if (row) {
            m.vSrcReplace = PVRTVec2(row->vRect.x, row->vRect.y);
            m.vSrcReplaceSize = PVRTVec2(row->vRect.z, row->vRect.w);
        }
    }
}
