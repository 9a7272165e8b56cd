// Attack choice: scanning for a victim, testing the stat row's attacks, delays and cool-downs.
#include "battle/core/CXPlayer.h"

#include "battle/core/CXCollide.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/core/XBodyReach.h"
#include "platform/Log.h"
#include "render/XStatePlayer.h"
#include "stage/CXGameUIStage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

bool IsRandom(int iRange, float fRate) {
    return static_cast<float>(std::rand() % iRange) < fRate;
}

bool IsCarryAttackMotion(int m) {
    return m == 262 || m == 265 || m == 268 || m == 271 || m == 274 || m == 277 || m == 280 || m == 283 || m == 286 ||
           m == 289;
}

bool OnLevelTop(const CXPlayer& p) {
    const auto* box = p.m_ppTarget[CXPlayer::ID_TARGET_STAND].As<CXPlayer>();
    return p.m_iFloor == 1 && box && box->m_bBoxLevel;
}

// A small ground unit slips under attacks aimed above it.
bool IsUnderUnit(const CXPlayer& o) {
    return (o.m_fAir == 0 && o.m_vCollide.y <= 80) || o.m_iType == 143 || o.m_iType == 145 || o.m_iType == 230;
}

// Whether an attack may go between two units of whom one stands on the top of a levelled box and is higher:
// when the stage lets the type's motion shoot, or by a 30 % roll.
bool IsLevelSplit(const CXPlayer& a, const CXPlayer& o, bool bA, bool bO) {
    return (bA && !bO && a.m_vTransform.y < o.m_vTransform.y) || (bO && !bA && o.m_vTransform.y < a.m_vTransform.y);
}

bool LevelAllows(const CXPlayer& a, const CXPlayer& o, int iMotion, bool bA, bool bO) {
    if ((a.m_iType == 18 || a.m_iType == 112) && bA && iMotion == 13) return false;
    // iMotion is the record's (numbered from 1); the stage asks by motion.
    return !IsLevelSplit(a, o, bA, bO) || CXGameUIStage::IsPlayerEnableShootAttack(a.m_iType, iMotion - 1) ||
           IsRandom(100, 30);
}

int MotionFromAttack(int iMotion) {
    return std::clamp(iMotion - 1, 10, 21);
}

} // namespace

int CXPlayer::GetAttackCount() const {
    return m_pXStatePlayer && m_pXStatePlayer->pXAttack ? m_pXStatePlayer->iAttackMax : 0;
}

const XAttack* CXPlayer::GetXAttack(int i) const {
    return m_pXStatePlayer ? m_pXStatePlayer->GetAttack(i) : nullptr;
}

float CXPlayer::GetHPPercent() const {
    if (m_fHPMax <= 0) return 0;
    return std::clamp(static_cast<float>(m_fHP) * 100.0f / static_cast<float>(m_fHPMax), 0.0f, 100.0f);
}

void CXPlayer::CreateAttackAction() {
    const int n = GetAttackCount();
    m_iAttackActionCount = n;
    m_piAttackAction = std::make_unique<int32_t[]>(2 * (n + 1));
    m_mapAttackID.clear();
    for (int i = 0; i < n; ++i)
        m_mapAttackID[GetXAttack(i)->iMotion - 1] = i + 1;
}

int CXPlayer::GetAttackID(int iMotion) {
    const int m = GetMotionOrCurrent(iMotion);
    if (m_mapAttackID.empty()) return 0;
    int& e = m_mapAttackID[m];
    if (e <= 0) return 0;
    return std::min(e, GetAttackCount()) - 1;
}

int CXPlayer::IsEnableAttackID(int iMotion) const {
    auto it = m_mapAttackID.find(iMotion);
    return it != m_mapAttackID.end() && it->second > 0 ? 1 : 0;
}

int CXPlayer::IsEnableAttackCount(int iMotion) {
    auto it = m_mapAttackID.find(iMotion);
    if (it == m_mapAttackID.end() || !m_piAttackAction) return 0;
    const int i = std::clamp(it->second - 1, 0, std::max(m_iAttackActionCount - 1, 0));
    return m_piAttackAction[2 * i] != 0 || m_iBuffUnlock != 0 ? 1 : 0;
}

void CXPlayer::ResetAttackAction(int iMotion) {
    if (iMotion == 0 || !m_piAttackAction || !m_pXStatePlayer) return;
    // A negative motion means the current one, for the map test too. The lookup enters the motion into the
    // map, as every reader of the map does.
    const int m = GetMotionOrCurrent(iMotion);
    if (m_mapAttackID[m] == 0) return;
    const int i = GetAttackID(m);
    if (i >= 0 && i < m_iAttackActionCount) m_piAttackAction[2 * i + 1] = 0;
}

void CXPlayer::SetExAttackParams(int& a, int& b, int& c, int& d, float& fRate, int& iReAttack) const {
    const float L = static_cast<float>(m_fLV);
    auto adjust = [L](int& x, float k, int iFloor) {
        if (x == 0) return;
        const float fx = static_cast<float>(x);
        x = std::max({iFloor, static_cast<int>(0.2f * fx), static_cast<int>(k * std::trunc(fx - 0.1f * L))});
    };
    adjust(a, m_fDelayRate[0], 3);
    adjust(b, m_fDelayRate[1], 3);
    adjust(c, m_fDelayRate[2], 3);
    adjust(d, m_fDelayRate[3], 3);
    if (fRate != 0) fRate = std::min({(fRate + 0.01f * L) * m_fDelayRate[4], 5 * fRate, 20.0f});
    if (iReAttack != 0) {
        if (m_bReAttackScaleOnly)
            iReAttack = static_cast<int>(m_fDelayRate[5] * static_cast<float>(iReAttack));
        else
            adjust(iReAttack, m_fDelayRate[5], 30);
    }
}

bool CXPlayer::IsAttackLVOpen(int i, const XAttack& a) const {
    const int iReq = m_bAttackAll != 0 ? m_bAttackAll : a.iLV;
    const bool bUnlocked =
        m_bBusterSuits || m_iInvincible || m_iSuitsHulkModeTick || m_iItemStateGrab || m_iBuffUnlock || m_iBuffUnlock2;
    return !m_piAttackAction || iReq == 0 || bUnlocked || (i < m_iAttackActionCount && m_piAttackAction[2 * i] != 0);
}

int CXPlayer::IsEnableAttackLV(int i, int& bEnabled) {
    const XAttack* a = GetXAttack(i);
    if (!a) return 0;
    const CXPlayer* t = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    // An iced target opens every level.
    if (IsAttackLVOpen(i, *a) || (t && t->m_bIced)) return a->fMaxDist != 0 ? 1 : 0;
    bEnabled = 0;
    return 0;
}

int CXPlayer::IsAttackEnable(int i, int& bEnabled) {
    const XAttack* a = GetXAttack(i);
    if (!a) return 0;
    const float p = GetHPPercent();
    const bool bLevel = IsEnableAttackLV(i, bEnabled) != 0;
    bool bOk = bLevel && a->fMinHP < p && p <= a->fMaxHP && m_piAttackAction && m_piAttackAction[2 * i + 1] == 0;
    if (bOk) {
        const int m = a->iMotion;
        if (m == 105 || m == 113)
            bOk = true;
        else if (m == 160 || m == 161 || m == 217)
            bOk = false;
        else if (IsCarryAttackMotion(m))
            bOk = m_iPartsKind >= 0 && m_iPartsKind / 6 == ((m - 4) % 256) / 6;
        else if (m_iSuitsSkillCount == 0 || GetAttackCount() < 2)
            bOk = m_iPartsKind < 0;
        else
            bOk = m_bBusterSuits || m_bCombo2 || m_bCombo3;
    }
    if (!bOk) {
        if (bLevel) bEnabled = 0;
        m_iAttackMotion = 0;
        return 0;
    }
    return 1;
}

float CXPlayer::GetEnableAttackLengthMax() {
    float r = 0;
    for (int i = 0; i < GetAttackCount(); ++i) {
        int bEnabled = 1;
        if (IsEnableAttackLV(i, bEnabled)) r = std::max(r, GetXAttack(i)->fMaxDist);
    }
    return r;
}

void CXPlayer::ResetAttackParam() {
    m_bAttackLoop = 0;
    m_iAttackEndFrame = 0;
    m_iAttackHoldTick = 0;
    m_iLandWait = 0;
    m_iFrameStepOnce = 0;
    m_XActionStep.Reset();
    for (float& f : m_fScriptWords)
        f = 0;
    m_bJumpFlag = 1;
}

void CXPlayer::SetAttackFrameRotateY() {
    CXObj* t = m_ppTarget[ID_TARGET_TARGET].Get();
    if (!t || !m_bMoveBackward) return;
    const float dx = t->m_vTransform.x - m_vTransform.x;
    if (m_iAttackMotion != 0 && m_bAttackReady) {
        const XAttack* a = GetXAttack(GetAttackID(m_iAttackMotion));
        if (a && a->fMaxDist != 0 && a->fMaxDist < std::fabs(dx)) return;
    }
    if (dx > 0)
        SetFlip(0);
    else if (dx < 0)
        SetFlip(1);
}

void CXPlayer::OnAttack() {
    XBattleWorld* w = GetWorld();
    const XStatePlayer* row = m_pXStatePlayer;
    if ((w && w->bBattleHold) || IsGameStageEnd() || m_fHP == 0 || !row || m_bScriptStop || m_bMoveStop ||
        m_iAttackHoldTick || IsHoldingPosition() || m_XActionStep.iState == 4)
        return;
    CXPlayer* pTarget = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    auto isSideTarget = [](const CXPlayer* p) { return p && (p->m_iGroup == 7 || p->IsGroupPlayer()); };
    if (IsGroupPlayer() && m_bHoldArea && (m_iProduceKind || m_iProduceKind2) && m_bInArea && isSideTarget(pTarget) &&
        std::fabs(pTarget->m_vTransform.x - m_vTransform.x) > 5 * m_vCollide.x)
        return;
    if (m_iGroup == 10 && w && w->pJoyControl.Get() == this) return;
    if (IsGroupPlayer() && isSideTarget(pTarget) && pTarget->m_fHP == 0) {
        m_ppTarget[ID_TARGET_TARGET].Reset();
        pTarget = nullptr;
        m_iAttackMotion = m_iAttackPause = m_iAttackDelayInit = m_iAttackDelayAfter = 0;
    }
    const int m = GetMotion();
    if (m == 4 || m == 5 || m == 6 || m == 8 || m == 29 || m == 65 || m == 84 || m == 85 || m == 134 || m == 137 ||
        m == 149 || m == 173 || m == 207 || m == 208 || (m >= 32 && m <= 62) || m_XMotionDamage.vJump.y != 0)
        return;
    if (m == 170) {
        m_iAttackDelayInit = m_iAttackDelayAfter = 0;
    } else {
        if (IsSideAttackHeld() || m_iAttackPause || m_iAttackDelayInit || m_iAttackDelayAfter) return;
        const bool bExcept = (m_iType == 209 && m == 493) || (m == 395 && (m_iCreateType == 11 || m_iCreateType == 12));
        if (IsGroupPlayer() && !bExcept) {
            if (IsJumpingAir(0) && m_iFly != 1) return;
            if (IsAnimationAttack(m) && m != m_iAttackMotionContinue) return;
        }
    }

    bool bPassed = false;
    bool bChosen = false;
    bool bForced = false;
    bool bSpawnContact = false;
    int iDownContact = 0;
    const int n = GetAttackCount();
    if (!m_bAttackReady && m_pXObjManager) {
        const int iOpp = m_iGroup == 9 ? 10 : (m_iGroup == 10 ? 9 : -1);
        const int lists[2] = {iOpp, 7};
        // Nothing in the scan moves, turns or re-poses this actor, so its body radius and world body boxes
        // are made once for all candidates. The candidates stay in list order: every one in view becomes the
        // target in turn and the first attack chosen (with its roll) ends the scan, so no candidate can be
        // skipped or taken out of order.
        const float fRadius = GetBodyRadius();
        float mine[3][4];
        for (int i = 0; i < 3; ++i)
            SetTypeBoxCollide(i, mine[i][0], mine[i][1], mine[i][2], mine[i][3]);
        const float fMineX = m_vTransform.x, fMineReach = GetBodyReachX(*this);
        // An attack's roll rate and reach read only this actor's level, delay rates and range scale, which
        // the scan leaves alone: made once an attack, when the scan first needs them.
        struct XAttackRates {
            bool bKnown = false;
            float fRate = 0, fMax = 0;
        };
        constexpr int c_iKeptRates = 16;
        XAttackRates rates[c_iKeptRates];
        auto attackRates = [&](int i, const XAttack* a) {
            if (i < c_iKeptRates && rates[i].bKnown) return rates[i];
            XAttackRates r;
            r.fRate = a->fRate != 0 ? a->fRate + m_fAttackRateAdd : 0;
            int d0 = a->iDelayMinInit, d1 = a->iDelayMaxInit, d2 = a->iDelayMinAfter, d3 = a->iDelayMaxAfter;
            int iRe = a->iReAttack;
            SetExAttackParams(d0, d1, d2, d3, r.fRate, iRe);
            r.fMax = a->fMaxDist;
            if (m_fAttackRangeScale != 0) r.fMax = std::max(r.fMax * m_fAttackRangeScale, m_vCollide.x);
            r.bKnown = true;
            if (i < c_iKeptRates) rates[i] = r;
            return r;
        };
        // The level gate of an attack (IsEnableAttackLV) reads the row, this actor's unlock and suit words and
        // its action flags, none of which the scan writes, and the current target's ice, which it retargets:
        // the first part is made once an attack, the ice is read at the test as before.
        struct XAttackGate {
            const XAttack* pAttack = nullptr;
            bool bOpen = false;     // enabled whatever the target
            bool bIceOpens = false; // enabled only while the current target is iced
        };
        XAttackGate gates[c_iKeptRates];
        for (int i = 0; i < n && i < c_iKeptRates; ++i) {
            XAttackGate& g = gates[i];
            g.pAttack = GetXAttack(i);
            if (!g.pAttack || g.pAttack->fMaxDist == 0) continue;
            g.bOpen = IsAttackLVOpen(i, *g.pAttack);
            g.bIceOpens = !g.bOpen;
        }
        // The hulk, finish and disabled skips read only this actor's words, which the scan leaves alone: an
        // attack they skip is skipped for every candidate. Asked after the level gate, as that only reads.
        auto isSkipped = [&](int i, const XAttack* a) {
            if (m_iSuitsHulkModeTick && i < 2) return true;
            if (a->iFinishAttack == 4) {
                if (!m_iAttackFinishMotion) return true;
            } else if (m_iAttackFinishMotion && a->iMotion - 1 == m_iAttackFinishMotion) {
                return true;
            }
            return m_iAttackDisabled != 0 && a->iMotion - 1 == m_iAttackDisabled;
        };
        bool bSkipped[c_iKeptRates] = {};
        for (int i = 0; i < n && i < c_iKeptRates; ++i)
            bSkipped[i] = gates[i].pAttack && isSkipped(i, gates[i].pAttack);
        // Whether this actor stands on a levelled box top: the scan moves nothing.
        const bool bMineTop = OnLevelTop(*this);
        // What the attacks can do to a candidate out of their reach, made once a scan when first needed, from
        // the attacks that can act at all (a level gate or a skip that closes one closes it for every
        // candidate). Out of reach of all of them, an attack acts before its reach test only through the
        // condition kinds 0 (a target too far above or below is dropped) and 5 (the edge distance is kept),
        // and through the level split's roll; where none of these can act the candidate is passed over, as
        // every attack would pass it. The reach is the ring test's, on squared distances.
        struct XQuietBounds {
            bool bKnown = false, bUsable = true;
            float fLo = 0, fHi = 0; // squared distances some attack may reach: [fLo, fHi)
            bool bKind0 = false, bKind5 = false;
            float fKind0Max = 0, fKind5Max = 0; // the least reach of kind 0, the widest edge distance of 5
        } quiet;
        auto quietBounds = [&]() -> const XQuietBounds& {
            if (quiet.bKnown) return quiet;
            quiet.bKnown = true;
            quiet.fLo = std::numeric_limits<float>::infinity();
            if (n > c_iKeptRates) quiet.bUsable = false;
            for (int i = 0; i < n && quiet.bUsable; ++i) {
                const XAttackGate& g = gates[i];
                if (!g.pAttack || (!g.bOpen && !g.bIceOpens) || bSkipped[i]) continue;
                const float fMin = g.pAttack->fMinDist, fMax = attackRates(i, g.pAttack).fMax;
                const int k = g.pAttack->iFinishAttack;
                if (std::isnan(fMin) || std::isnan(fMax) || std::isnan(g.pAttack->fMaxDist)) {
                    quiet.bUsable = false;
                    break;
                }
                if (k == 0)
                    quiet.fKind0Max = quiet.bKind0 ? std::min(quiet.fKind0Max, fMax) : fMax, quiet.bKind0 = true;
                if (k == 5) {
                    quiet.fKind5Max =
                        quiet.bKind5 ? std::max(quiet.fKind5Max, g.pAttack->fMaxDist) : g.pAttack->fMaxDist;
                    quiet.bKind5 = true;
                }
                if (fMin == 0 && fMax == 0) continue;
                quiet.fLo = std::min(quiet.fLo, fMin * fMin);
                quiet.fHi = fMin < fMax ? std::max(quiet.fHi, fMax * fMax) : std::numeric_limits<float>::infinity();
            }
            return quiet;
        };
        auto isLevelEnabled = [&](int i) {
            if (i >= c_iKeptRates) {
                int bEnabled = 1;
                return IsEnableAttackLV(i, bEnabled) != 0;
            }
            const XAttackGate& g = gates[i];
            if (g.bOpen) return true;
            if (!g.bIceOpens) return false;
            const CXPlayer* t = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
            return t && t->m_bIced;
        };
        // Assigning a link the object it already holds leaves it as it is (an object keeps one anchor for
        // life), so the write is made only when the target changes.
        auto setTarget = [this](CXPlayer* p) {
            if (m_ppTarget[ID_TARGET_TARGET].Get() != p) m_ppTarget[ID_TARGET_TARGET] = p;
        };
        // A unit target out of view is dropped.
        auto leaveOutOfView = [this](const CXPlayer* O, bool bUnit) {
            if (O == m_ppTarget[ID_TARGET_TARGET].Get() && bUnit) {
                m_ppTarget[ID_TARGET_TARGET].Reset();
                SetTargetBase();
            }
        };
        // Outside a forced reach and a runner's rush, a candidate out of view acts only when it is the current
        // target (it is dropped); any other one is passed over whatever its flags, so the view bound is asked
        // first, before the filters (the rush drops its target at every unit, so it is left to the full path).
        const bool bViewFirst = m_fAttackForceDist == 0 && !(m_bRunner && m_iRunnerTick);
        const float fViewX = m_vTransform.x, fView = m_fView;
        for (int li = 0; li < 2 && !bChosen && !bSpawnContact; ++li) {
            if (lists[li] < 0) continue;
            // The opponents' list is gathered by the view-first test below; the boxes' list is short.
            CXObjManager::XNearQuery q;
            if (bViewFirst && lists[li] != 7) {
                q.eKind = CXObjManager::XNearQuery::VIEW;
                q.fX = fViewX;
                q.fLimit = fView;
                q.pAlways = &m_ppTarget[ID_TARGET_TARGET];
                // A candidate surely behind, not the target, is left out of view by the behind test below.
                if ((m_iCreateType == 0 || m_iCreateType == 9) && w && w->iGameMode < 4 && !IsNeverBehind(*this)) {
                    const XBehindSide side = BehindSideOf(*this);
                    q.behind = {side.fRadii, side.bLarger, fRadius};
                    q.fSpareWithin = 3 * m_vCollide.x;
                }
                // A unit in view out of every attack's reach (the quiet bounds), of body contact and of the
                // first-contact and behind-target distances only retargets, when no candidate draws the move
                // roll, no touch flag puts every candidate in contact, no barricade holds the target, and no
                // height condition or box top acts at a distance.
                if (row->fMovePos >= 0 && !m_bAttackTouch1 && !m_bAttackTouch2 && !m_bTargetBarricade && !bMineTop) {
                    const XQuietBounds& qb = quietBounds();
                    if (qb.bUsable && !qb.bKind0 && std::isfinite(qb.fHi)) {
                        // The behind test keeps a target within 3 collide widths; the first contact reaches 5.
                        const bool bFirst = m_iCurTick <= 29 && !m_bFirstContact && m_vMoveDelta.y == 0;
                        float r = std::max(std::sqrt(qb.fHi), (bFirst ? 5 : 3) * std::fabs(m_vCollide.x));
                        if (qb.bKind5) r = std::max(r, qb.fKind5Max);
                        if (std::isfinite(r)) {
                            q.fRetargetReach = r * 1.001f + 1;
                            q.fRetargetBody = fMineReach;
                        }
                    }
                }
            }
            CXObjManager::XNearScan snapshot(m_pXObjManager, lists[li], q);
            while (CXObj* o = snapshot.Next()) {
                if (bForced) break;
                auto* O = ObjCast<CXPlayer>(o);
                if (!O) continue;
                if (bViewFirst && O->m_fAir == 0 && std::fabs(O->m_vTransform.x - fViewX) > fView &&
                    O != m_ppTarget[ID_TARGET_TARGET].Get()) {
                    const float fEdgeBound = BodyExtentBoundX(*O);
                    if (fEdgeBound >= 0 && IsFartherThanX(fViewX, O->m_vTransform.x, fEdgeBound, fView)) continue;
                }
                if (O == this || O->IsDeactive() || !O->m_bEnable || !O->m_bActive || O->m_fHP <= 0) continue;
                const bool bUnit = O->IsGroupPlayer();
                bool bTargetable = bUnit;
                bool bContactOnly = false;
                if (!bUnit) {
                    const int k = O->m_iBoxKind;
                    if ((k == 54 || k == 56) && O->m_iBoxAttackerGroup == m_iGroup)
                        bTargetable = true;
                    else if (k == 53) {
                        if (O->m_iBoxAttackerGroup != m_iGroup) continue;
                        bTargetable = true;
                    } else
                        bContactOnly = true;
                }
                if (bUnit && m_bRunner && m_iRunnerTick && m_fAttackForceDist == 0) {
                    m_ppTarget[ID_TARGET_TARGET].Reset();
                    SetTargetBase();
                    continue;
                }
                // A ground candidate whose body edge cannot come within view in any frame of its motion is
                // out of view: it is left as the distance test below leaves it, without reading its frame.
                if (m_fAttackForceDist == 0 && O->m_fAir == 0 &&
                    std::fabs(O->m_vTransform.x - m_vTransform.x) > m_fView) {
                    const float fEdgeBound = BodyExtentBoundX(*O);
                    if (fEdgeBound >= 0 && IsFartherThanX(m_vTransform.x, O->m_vTransform.x, fEdgeBound, m_fView)) {
                        leaveOutOfView(O, bUnit);
                        continue;
                    }
                }
                const float s = O->m_vTransform.x < m_vTransform.x ? 1.0f : -1.0f;
                const float fEdge = O->m_vTransform.x + BodyExtentX(*O) * s;
                const float fDist =
                    O->m_fAir != 0 ? (O->m_vTransform - m_vTransform).length() : std::fabs(fEdge - m_vTransform.x);
                // The behind test only writes bBehind, so it is left out where the distance alone puts the
                // candidate out of view: the result is the same. Asked last, only of a candidate the behind
                // test could take: most candidates are out of view.
                int bBehind = 0;
                const bool bInReach = m_fAttackForceDist != 0 || fDist <= m_fView;
                if (bInReach && (m_iCreateType == 0 || m_iCreateType == 9) && w && w->iGameMode < 4 &&
                    !IsAheadOfBehindTest(*this, *O, fRadius))
                    SetTargetBackwardSide(O, fRadius + O->GetBodyRadius(), bBehind, 0);
                const bool bView = m_fAttackForceDist != 0 || (!bBehind && fDist <= m_fView);
                if (!bView) {
                    leaveOutOfView(O, bUnit);
                    continue;
                }
                if (row->fMovePos < 0 && GetDirect() * O->GetDirect() < 0 &&
                    O->m_vTransform.x + row->fMovePos * O->GetDirect() != m_vTransform.x && IsRandom(100, 90))
                    continue;
                if (bUnit && !m_bTargetBarricade) setTarget(O);
                if (!bUnit && bTargetable && !bContactOnly) {
                    CXPlayer* cur = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
                    if (!cur || cur->m_fHP == 0 || std::fabs(cur->m_vTransform.x - m_vTransform.x) > m_fView) {
                        m_ppTarget[ID_TARGET_TARGET] = O;
                        if (O->m_iType == 499) m_bTargetBarricade = 1;
                    }
                }
                // Contact test of the body boxes.
                bool bContact = m_bAttackTouch1 != 0 || m_bAttackTouch2 != 0;
                // A pair out of body reach has no box in contact: the box test is left out, not its result.
                const bool bApart = IsBodyApartX(fMineX, fMineReach, O->m_vTransform.x, GetBodyReachX(*O));
                float theirs[3][4];
                int iTheirs = 0; // the other's boxes, made once a pair when first needed
                for (int i = 0; i < 3 && !bContact && !bApart; ++i) {
                    const float ax = mine[i][0], ay = mine[i][1], aw = mine[i][2], ah = mine[i][3];
                    if (aw == 0 || ah == 0) continue;
                    for (; iTheirs < 3; ++iTheirs)
                        O->SetTypeBoxCollide(iTheirs, theirs[iTheirs][0], theirs[iTheirs][1], theirs[iTheirs][2],
                                             theirs[iTheirs][3]);
                    for (int j = 0; j < 3 && !bContact; ++j) {
                        const float bx = theirs[j][0], by = theirs[j][1], bw = theirs[j][2], bh = theirs[j][3];
                        if (bw != 0 && bh != 0 && CXCollide::IsRect2D(ax, ay, aw, ah, bx, by, bw, bh)) bContact = true;
                    }
                }
                if (bUnit && m_iCurTick <= 29 && std::fabs(O->m_vTransform.x - m_vTransform.x) < 5 * m_vCollide.x &&
                    !m_bFirstContact && m_vMoveDelta.y == 0) {
                    m_bAttackReady = 1;
                    m_bFirstContact = 1;
                    m_iAttackPause = m_iAttackDelayInit = m_iAttackDelayAfter = 0;
                    for (int k = 0; k < n; ++k)
                        ResetAttackAction(10 + k);
                    bSpawnContact = true;
                }
                if (bContact && bUnit) {
                    setTarget(O);
                    const int ct = O->m_iCreateType;
                    if (!((ct >= 3 && ct <= 6) || (ct >= 10 && ct <= 12)) && O->IsAnimationDown(-1)) ++iDownContact;
                }
                if (bContactOnly) continue;
                // A choice ends the scan only at the next candidate that gets this far; those before still
                // retarget.
                if (bChosen) break;
                // The aim point reads only the candidate, which the attack tests leave alone: made once a
                // candidate, when first needed.
                PVRTVec3 vAim;
                bool bAimKnown = false;
                // The candidate's own level-top answer, made once when first needed.
                int iTheirTop = -1;
                auto theirTop = [&] {
                    if (iTheirTop < 0) iTheirTop = OnLevelTop(*O) ? 1 : 0;
                    return iTheirTop != 0;
                };
                // The edge distance of condition kind 5 and the height gap of kind 0, as the attacks ask them.
                auto edgeDist = [&] {
                    PVRTVec3 vEdge = O->m_vTransform;
                    vEdge.x = fEdge;
                    return m_fAir != 0 ? (vEdge - m_vTransform).length() : std::fabs(fEdge - m_vTransform.x);
                };
                auto heightGap = [&] { return std::fabs(m_vTransform.y - 0.5f * m_vCollide.y - O->m_vTransform.y); };
                auto makeAim = [&] {
                    if (bAimKnown) return;
                    vAim = O->m_vTransform;
                    if (O->m_fAir == 0) vAim.x = fEdge;
                    PVRTVec3 vHit;
                    O->SetHitPosFromTools(vHit);
                    vAim += vHit;
                    bAimKnown = true;
                };
                // A candidate out of every attack's reach, with no box contact and nothing that raises its rate,
                // is passed over when no attack can act on it before its reach test.
                if (!bContact && !bSpawnContact && m_fAttackForceDist == 0) {
                    const XQuietBounds& q = quietBounds();
                    if (q.bUsable) {
                        makeAim();
                        const float dx = m_vTransform.x - vAim.x, dy = m_vTransform.y - vAim.y;
                        const float fSq = O->m_fAir != 0 ? dx * dx + dy * dy : dx * dx;
                        const bool bMayReach = fSq >= q.fLo && fSq < q.fHi;
                        const bool bKind0 = q.bKind0 && heightGap() > q.fKind0Max;
                        const bool bKind5 = q.bKind5 && !(edgeDist() > q.fKind5Max);
                        if (!bMayReach && !bKind0 && !bKind5 &&
                            !(bUnit && IsLevelSplit(*this, *O, bMineTop, theirTop())))
                            continue;
                    }
                }
                for (int i = 0; i < n; ++i) {
                    if (!isLevelEnabled(i)) continue;
                    const XAttack* a = i < c_iKeptRates ? gates[i].pAttack : GetXAttack(i);
                    int bEnabled = 1;
                    if (i < c_iKeptRates ? bSkipped[i] : isSkipped(i, a)) continue;
                    const XAttackRates ar = attackRates(i, a);
                    float fRate = ar.fRate;
                    const float fMax = ar.fMax;
                    if (bUnit && !LevelAllows(*this, *O, a->iMotion, bMineTop, theirTop())) continue;
                    if (m_fAttackForceDist == 0) {
                        const int k = a->iFinishAttack;
                        const bool bSmall = (k == 1 || k == 6 || k == 7) && IsUnderUnit(*O);
                        const bool bSameLevel = (k == 2 || k == 6) && bMineTop == theirTop();
                        if (!bUnit && (k == 1 || k == 2 || k == 6 || k == 7)) continue;
                        if (k == 0 && heightGap() > fMax) {
                            fRate = 0;
                            if (O == m_ppTarget[ID_TARGET_TARGET].Get()) {
                                m_ppTarget[ID_TARGET_TARGET].Reset();
                                m_bTargetBarricade = 0;
                                SetTargetBase();
                            }
                        } else if (k == 1) {
                            if (bSmall || O->IsAnimationDown(-1)) continue;
                            if (O->m_vTransform.y < m_vTransform.y && !O->IsAnimationHit(-1)) fRate = 100;
                        } else if (k == 2) {
                            if (!O->IsAnimationGrabbed(-1, this) || !bSameLevel) continue;
                        } else if (k == 5) {
                            if (edgeDist() > a->fMaxDist) continue;
                            m_fAttackDistUsed = a->fMaxDist;
                        } else if (k == 6 || k == 7) {
                            if (bSmall || O->IsAnimationDown(-1) || O->m_vTransform.y >= m_vTransform.y) continue;
                            if (k == 6 && (!O->m_bActive || !bSameLevel)) continue;
                            if (k == 7 && O->IsAnimationHit(-1)) continue;
                            if (k == 6) fRate = a->fRate;
                        }
                    }
                    if (m_fAttackForceDist != 0 || bSpawnContact) fRate = 100;
                    if (fRate == 0) continue;
                    // A fallen unit is always hit (rate 100): asked below, only of a candidate in reach, since
                    // the rate is read only by the roll.
                    if (a->iMotion == 20 && O->IsJumpingAir(0)) continue;
                    if (!bUnit && ((m_iType == 12 && a->iMotion - 1 == 14) || (m_iType == 4 && a->iMotion - 1 == 12)))
                        continue;
                    if (int g = 0; !bUnit && IsAnimationAttackGrab(a->iMotion - 1, g)) continue;
                    makeAim();
                    bool bReach = O->m_fAir != 0 ? CXCollide::IsDistance(m_vTransform, vAim, a->fMinDist, fMax) != 0
                                                 : CXCollide::IsDistanceX(m_vTransform, vAim, a->fMinDist, fMax) != 0;
                    if (m_fAttackForceDist != 0) {
                        PVRTVec3 vEdge = O->m_vTransform;
                        vEdge.x = fEdge;
                        const bool bForceContact =
                            CXCollide::IsDistanceX(m_vTransform, vEdge, 0, m_fAttackForceDist) != 0;
                        if (bForceContact && IsAnimationStandWalk(m) && IsAnimationAttack(m_iAttackForceMotion)) {
                            m_iAttackMotion = m_iAttackForceMotion;
                            ResetAttackAction(m_iAttackForceMotion);
                            m_fAttackForceDist = 0;
                            m_iAttackForceMotion = 0;
                            m_bAttackReady = 1;
                            bChosen = bForced = true;
                            break;
                        }
                    }
                    if (!bContact && !bReach) continue;
                    if (bUnit && O->IsAnimationDown(-1)) fRate = 100;
                    bPassed = true;
                    // Under a forced reach the roll is still drawn, but only the forced motion may start.
                    if (IsRandom(100, fRate) && m_fAttackForceDist == 0 && IsAttackEnable(i, bEnabled)) {
                        m_iAttackMotion = MotionFromAttack(a->iMotion);
                        bChosen = true;
                        break;
                    }
                }
                if (bSpawnContact) break;
            }
        }
    }
    m_iDownContactCount = iDownContact;
    if (m_iAttackMotion == 0) m_bAttackReady = 0;
    if (bPassed && !m_bAttackReady && m_iAttackDelayInit == 0 && !(m_fAttackForceDist != 0 && m_vMoveDelta.x != 0)) {
        m_iAttackDelayInit = 1;
        m_iAttackDelayDone = 0;
    }
    const bool bCombo = m_iSuitsSkillCount != 0 && n >= 2 && !m_bBusterSuits && !m_bCombo2 && !m_bCombo3 && bChosen;
    if ((m_bAttackReady && m_iAttackMotion != 0) || bCombo) {
        XMotionDamage& d = m_XMotionDamage;
        if (d.iJumpState == 0 || d.iJumpState == 5 || d.fReduce == 0) {
            const bool bReady = m_bAttackReady != 0;
            if (m_iFly == 1) {
                if (m_iNextMotionLoop == 0) m_iNextMotionLoop = m_iAttackMotion;
                d.Reset();
            } else {
                d.Reset();
                SetMotion(m_iAttackMotion);
            }
            const int iIndex = GetAttackID(m_iAttackMotion);
            if (const XAttack* a = GetXAttack(iIndex))
                if (a->iReAttack != 0 && m_piAttackAction) m_piAttackAction[2 * iIndex + 1] = 1;
            ResetAttackParam();
            if (bReady) {
                SetAttackFrameRotateY();
                m_bAttackReady = 0;
            }
        } else {
            plat::LogDebug("2. m_XMotionDamage.fReduce, %.2f, %.2f, %d", d.fReduce, m_vTransform.y, m_iGroup);
        }
    }
    m_bCombo3 = 0;
}

void CXPlayer::OnCheckAttackDelay() {
    const XStatePlayer* row = m_pXStatePlayer;
    if (!row) return;
    const XAttack* a = GetXAttack(GetAttackID(m_iAttackMotion));
    int d0 = a ? a->iDelayMinInit : 0, d1 = a ? a->iDelayMaxInit : 0, d2 = a ? a->iDelayMinAfter : 0,
        d3 = a ? a->iDelayMaxAfter : 0, iRe = 0;
    float fRate = 0;
    SetExAttackParams(d0, d1, d2, d3, fRate, iRe);
    auto threshold = [](int lo, int hi) { return std::max(lo + std::rand() % (std::max(hi - lo, 0) + 1), 0); };
    if (m_iAttackPause != 0) {
        m_bAttackReady = 0;
        m_iAttackDelayInit = m_iAttackDelayAfter = 0;
        if (++m_iAttackPause > (m_bBusterSuits ? 0 : 10)) {
            m_iAttackPause = 0;
            m_iAttackDelayInit = 1;
        }
    } else if (m_iAttackDelayInit != 0) {
        m_iAttackDelayAfter = 0;
        // The threshold is drawn every frame, even when a buster suit cuts the wait to nothing.
        int t = threshold(d0, d1);
        if (m_bBusterSuits) t = 0;
        const int iOld = m_iAttackDelayInit++;
        if (t <= iOld) {
            m_iAttackDelayInit = 0;
            m_iAttackDelayDone = 0;
            if (m_ppTarget[ID_TARGET_TARGET].Get()) m_bAttackReady = 1;
        }
    } else if (m_iAttackDelayAfter != 0) {
        // The threshold is drawn every frame, even when a buster suit cuts the wait to nothing.
        int t = threshold(d2, d3);
        if (m_bBusterSuits) t = 0;
        const int iOld = m_iAttackDelayAfter++;
        if (t <= iOld) {
            m_iAttackDelayAfter = 0;
            m_iAttackDelayDone = 0;
        }
    }
    const XBattleWorld* w = GetWorld();
    if (w && w->iGameMode == 2 && m_iGroup == 9) {
        const int nr = std::min(w->iArcadePlayCount / 3, 90) + 10;
        for (int k : {0, 1, 4, 5})
            m_fDelayRate[k] = std::max(1 - 0.01f * static_cast<float>(std::rand() % nr), 0.1f);
    }
}

void CXPlayer::OnCheckAttackAction() {
    XActionStep& s = m_XActionStep;
    if (s.iCount != 0) {
        const int iOld = s.iCount++;
        if (iOld >= s.iLimit || m_bBusterSuits) s.Reset();
    }
    if (m_piAttackAction) {
        for (int i = 0; i < m_iAttackActionCount; ++i) {
            int32_t& c = m_piAttackAction[2 * i + 1];
            if (c == 0) continue;
            ++c;
            const XAttack* a = GetXAttack(i);
            int d0 = 0, d1 = 0, d2 = 0, d3 = 0, iRe = a ? a->iReAttack : 0;
            float fRate = 0;
            SetExAttackParams(d0, d1, d2, d3, fRate, iRe);
            if (iRe < c) c = 0;
        }
    }
    if (m_iCountdown > 0) --m_iCountdown;
}
