// Battle area checks: walls, the bases, the front line of each mode, the hold rules and shots leaving.
#include "battle/core/CXPlayer.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cmath>

namespace {

// The first base of a side, or with 2 or 3 bases per side the second, then the third.
CXPlayer* SideBase(const XBattleWorld& w, bool bPlayer) {
    // Null means no base was found, and callers must test for it. The fallback loop starts at slot
    // 1, so slot 0 is not consulted.
    const CXObjLink& first = bPlayer ? w.pPlayerBase : w.pEnemyBase;
    if (auto* p = first.As<CXPlayer>()) return p;
    if (w.iBasesPerSide == 2 || w.iBasesPerSide == 3) {
        const CXObjLink* slots = bPlayer ? w.pPlayerBases : w.pEnemyBases;
        for (int i = 1; i < 3; ++i)
            if (auto* p = slots[i].As<CXPlayer>()) return p;
    }
    return nullptr;
}

// Matches exact tags, not ranges. The -2 is also what OnCheckAreaHold writes when it releases a
// unit to its own line, so later hits still suspend that unit.
bool IsHoldTag(int t) {
    static const int tags[] = {-1470, -1170, -870, -570, -270, -2,   870,   1170,  1470, 1770,
                               2970,  3030,  5970, 6030, 8970, 9030, 12030, 26979, 26981};
    return std::find(std::begin(tags), std::end(tags), t) != std::end(tags);
}

// A player unit past the front: the flag stays for the battle, the side's advance word for this frame.
void SetFrontPassed(XBattleWorld& w) {
    w.bFrontPassed = 1;
    w.m_XBattleGAS[0][XBattleWorld::GAS_UNIT_ADVANCE] = 1;
}

} // namespace

// Order matters: walls and bases first, then the mode's stop line, the hold rules, the stage rules
// and the tile map, with shots removed last. Each step works on the position the earlier ones
// left.
void CXPlayer::OnCheckArea() {
    XBattleWorld* pw = GetWorld();
    if (!pw || !pw->bBattleUI || !m_bAreaCheck || pw->iPause[0] != 0 || pw->iPause[1] != 0 || !pw->bBattleRun) return;
    XBattleWorld& w = *pw;
    // Both flags are rebuilt on each run, while m_bAttackTouch1 is kept. During a pause the return
    // above leaves the previous values standing.
    m_bAttackTouch2 = 0;
    m_bInArea = 0;
    CXPlayer* P = SideBase(w, true);
    CXPlayer* E = SideBase(w, false);
    // Held means being in a grab animation, or having a target whose grab link points back at this
    // unit.
    const bool bHeld = IsAnimationGrab(-1) ||
                       (m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>() &&
                        m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>()->m_ppTarget[ID_TARGET_GRAB].Get() == this);
    if (w.iGameMode == 7 && !P) P = w.pPlayerBases[1].As<CXPlayer>();
    if (w.iGameMode == 0) {
        if (w.iStageType == 12) {
            // On this stage type a missing or dead player base ends the check before any limit is
            // applied.
            if (!P || P->m_fHP == 0) return;
            // The right wall follows the enemy base and is stored in the shared world, so it also
            // applies to units checked later.
            if (E) w.fAreaRight = E->m_vTransform.x + E->m_vCollide.x;
        }
        if (m_iGroup == 10 && w.fFrontLine != 0 && m_vTransform.x > w.fFrontLine) SetFrontPassed(w);
    }
    const float wd = m_vCollide.x;
    const bool bEnemy = m_iGroup == 9, bPlayer = m_iGroup == 10;
    bool bOut = false;
    const int m = GetMotion();
    // An existing nonzero m_bAttackTouch1 is preserved; only 0 becomes 1.
    auto setFront = [&] {
        m_bAttackTouch1 = m_bAttackTouch1 ? m_bAttackTouch1 : 1;
        m_bAttackTouch2 = 1;
    };
    auto setRear = [&] {
        m_bAreaBack = 1;
        // Motion 28 is the one OnCheckAreaHold queues for a unit beyond its hold line. The motion
        // was read before any push, so a later SetMotion does not affect this.
        if (m == 28) m_bAreaPush = 1;
    };
    auto standStop = [&](float x) {
        m_vTransform.x = x;
        if (GetMotion() == 3) SetMotion(1);
    };

    if (bEnemy || bPlayer) {
        // Once a wall lets a carried or held unit through, the remaining wall, height and base
        // limits are skipped for this run.
        bool bSkip = false;
        const float A = w.fAreaLeft, B = w.fAreaRight;
        // At a limit the attacker's own change runs first; an attack that carries the unit on is not pushed back.
        auto carried = [&] {
            int bAnswer = 0;
            SetAttackChangeState(bAnswer, nullptr, 0);
            return bAnswer != 0;
        };
        // A wall at 0 means no wall. The limit is for the centre: a wall at 100 and a width of 80
        // stop the unit at 140. carried() comes before bHeld so that the attack change runs for
        // held units too.
        if (A != 0 && m_vTransform.x < A + wd / 2) {
            if (carried() || bHeld)
                bSkip = true;
            else {
                m_vTransform.x = A + wd / 2;
                bPlayer ? setRear() : setFront();
            }
        }
        // Tested after the push and with equality, so a unit resting exactly on the limit is
        // flagged without being pushed again.
        if (!bSkip && A != 0 && m_vTransform.x <= A + wd / 2)
            bPlayer ? (void)(m_bAreaBack = 1) : (void)(m_bAttackTouch2 = 1);
        if (!bSkip && B != 0 && m_vTransform.x > B - wd / 2) {
            if (carried() || bHeld)
                bSkip = true;
            else {
                m_vTransform.x = B - wd / 2;
                bEnemy ? setRear() : setFront();
            }
        }
        if (!bSkip && B != 0 && m_vTransform.x >= B - wd / 2)
            bEnemy ? (void)(m_bAreaBack = 1) : (void)(m_bAttackTouch2 = 1);
        if (!bSkip) {
            if (m_vTransform.y < 0) m_vTransform.y = 0;
            if (m_vTransform.y > 1728) m_vTransform.y = 1728;
            const float eSelf = GetBoxCollide(-1);
            // A held unit is not pushed off a base, but it still stands at it.
            if (P) {
                const float eBase = P->GetBoxCollide(P->m_iType == 549 ? 0 : -1);
                // The sign lets a unit sink into its own base but keeps an opponent outside. With
                // the base at 500, eBase 200 and eSelf 50, a player unit stops at 500 + 150 * 0.99
                // = 648.5 and an enemy at 500 + 250 * 0.99 = 747.5.
                const float fSelf = bEnemy ? eSelf : -eSelf;
                const float lim = P->m_vCheckAreaPos + (fSelf + eBase) * 0.99f;
                if (m_vTransform.x < lim && !carried() && !bHeld) {
                    m_vTransform.x = lim;
                    bPlayer ? setRear() : setFront();
                }
                if (m_vTransform.x <= lim) bEnemy ? (void)(m_bAttackTouch2 = 1) : (void)(m_bAreaBack = 1);
                // A slightly wider band still counts as being at the rear: in the same example up
                // to 165 from the base, so 665 and not just 648.5.
                if (bPlayer && std::fabs(m_vTransform.x - P->m_vCheckAreaPos) <= 1.1f * std::fabs(fSelf + eBase))
                    m_bAreaBack = 1;
            }
            if (E) {
                const float eBase = E->GetBoxCollide(E->m_iType == 549 ? 0 : -1);
                // Mirrored for the enemy base: at 3000 with the same sizes, a player unit stops at
                // 2752.5 and an enemy at 2851.5.
                const float fSelf = bEnemy ? -eSelf : eSelf;
                const float lim = E->m_vCheckAreaPos - (fSelf + eBase) * 0.99f;
                if (m_vTransform.x > lim && !carried() && !bHeld) {
                    m_vTransform.x = lim;
                    bEnemy ? setRear() : setFront();
                }
                if (m_vTransform.x >= lim) bPlayer ? (void)(m_bAttackTouch2 = 1) : (void)(m_bAreaBack = 1);
                if (bEnemy && std::fabs(E->m_vCheckAreaPos - m_vTransform.x) <= 1.1f * std::fabs(fSelf + eBase))
                    m_bAreaBack = 1;
            }
        }
    } else if (IsGroupShoot()) {
        // Shots may travel 200 past the walls. The clamp serves as the test: if it changes either
        // coordinate, the shot is out and is removed at the end.
        const float x0 = m_vTransform.x, y0 = m_vTransform.y;
        m_vTransform.x = std::max<float>(m_vTransform.x, w.fAreaLeft + wd / 2 - 200);
        if (w.fAreaRight != 0) m_vTransform.x = std::min<float>(m_vTransform.x, w.fAreaRight - wd / 2 + 200);
        m_vTransform.y = std::clamp(m_vTransform.y, -200.0f, 3200.0f);
        bOut = x0 != m_vTransform.x || y0 != m_vTransform.y;
    } else if (IsSideVehicle()) {
        // A side's vehicle keeps inside the walls and 150 clear of both bases.
        if (w.fAreaLeft != 0) m_vTransform.x = std::max<float>(m_vTransform.x, w.fAreaLeft + wd / 2);
        if (w.fAreaRight != 0) m_vTransform.x = std::min<float>(m_vTransform.x, w.fAreaRight - wd / 2);
        m_vTransform.y = std::clamp(m_vTransform.y, 0.0f, 3000.0f);
        // Base limits follow the wall limits and override them. With the base at 300 and a vehicle
        // 100 wide, the lowest x is 300 + 150 + 50 = 500.
        if (P) m_vTransform.x = std::max<float>(m_vTransform.x, P->m_vTransform.x + 150 + wd / 2);
        if (E) m_vTransform.x = std::min<float>(m_vTransform.x, E->m_vTransform.x - 150 - wd / 2);
    }

    // Battle modes.
    const float R = (GetAttackCount() > 0 ? GetEnableAttackLengthMax() : 0) * m_vScale.x *
                    (m_fAddScale != 0 ? 1 + m_fAddScale : 1.0f);
    const bool bWithAttacks = GetAttackCount() > 0;
    // When a unit's own base is gone, its running buff and invincibility counters jump to their
    // maximum. A counter at 0 is idle and is not started.
    auto baseMissingLog = [&] {
        if (!IsGroupPlayer()) return;
        const bool bMissing = bPlayer ? !P : !E;
        if (!bMissing) return;
        plat::LogDebug("bBaseDestroy (%d), %d %d, %d %d", m_iGroup, m_iCriticalBuffTick, m_iCriticalBuffTickMax,
                  m_iInvincible, m_iInvincibleMax);
        if (m_iCriticalBuffTick != 0 && m_iCriticalBuffTickMax != 0) m_iCriticalBuffTick = m_iCriticalBuffTickMax;
        if (m_iInvincible != 0 && m_iInvincibleMax != 0) m_iInvincible = m_iInvincibleMax;
    };
    // The mode's stop line holds player units and the player side's vehicles alike; a vehicle always
    // stands there and takes no touch flag.
    const bool bPlayerVehicle = IsSideVehicle() && m_iBoxSide == 10;
    // The reach is stopped, not the body. With a limit of 2000 and R = 300, a unit at 1750 is put
    // back to 1700. Units without attacks are not stopped here.
    auto frontStop = [&](float fLimit, bool bStand) {
        if (!(bPlayer || bPlayerVehicle) || !bWithAttacks || m_vTransform.x + R < fLimit) return;
        if (bStand || bPlayerVehicle)
            standStop(fLimit - R);
        else
            m_vTransform.x = fLimit - R;
        if (bPlayer) m_bAttackTouch2 = 1;
    };
    switch (w.iGameMode) {
    case 0:
        // The reach may go 700 past the front line: with the line at 3000 and R = 400, the unit
        // stops at 3300.
        if (bPlayer && bWithAttacks && w.fFrontLine != 0 && m_vTransform.x + R > w.fFrontLine + 700) {
            m_vTransform.x = w.fFrontLine + 700 - R;
            m_bAttackTouch2 = 1;
        }
        baseMissingLog();
        break;
    case 1:
    case 2: baseMissingLog(); break;
    case 3:
        baseMissingLog();
        // Passing 4000 is recorded before the stop at 5000, so the advance is noted well before
        // units are halted.
        if ((bPlayer || bPlayerVehicle) && bWithAttacks && m_vTransform.x + R > 4000) SetFrontPassed(w);
        frontStop(5000, false);
        break;
    case 4: frontStop(2000, true); break;
    case 7: frontStop(2900, true); break;
    case 6:
        if (w.iStageType == 5) frontStop(2900, true);
        break;
    default: break;
    }

    // Holding runs before the stage rules because it can zero m_vMoveDelta.x, which stage type 10
    // reads to decide whether a standing unit should walk.
    if (w.iGameMode == 0 || w.iGameMode == 3) OnCheckAreaHold(w, P, E);
    if (w.iGameMode == 0) OnCheckAreaStageType(w, P, E, R, w.iStageType, false);
    if (w.iGameMode == 6 && w.iStageType == 10) OnCheckAreaStageType(w, P, E, R, 10, true);

    // Tile map.
    if (m_iGroup != 7 && m_iGroup != 8 && w.bTileMap) {
        const float x0 = m_vTransform.x;
        // The right limit is applied last and wins on a narrow map. With 100 columns it is 5400 -
        // 283.5 = 5116.5, less half the width.
        m_vTransform.x = std::max<float>(m_vTransform.x, w.fTileMapLeft + 81 + wd / 2);
        m_vTransform.x = std::min<float>(m_vTransform.x, static_cast<float>(w.iTileMapColumns) * 54 - 283.5f - wd / 2);
        if (x0 != m_vTransform.x) bOut = true;
    }

    if (bOut && IsGroupShoot() && m_iShotKind != 2) {
        plat::LogDebug("CXObjManager::OG_PLAYERSHOOT, %d", 1);
        // Set before the message, so the mark is already in place when the removal is handled.
        m_bShotOut = 1;
        OnSendMessage(MSG_REMOVE, nullptr);
    }
}

// Applies to units with a squad leader or a produce kind; a spawn tag of -1 opts out. It works out
// a line H and stops the unit there or queues a step back.
void CXPlayer::OnCheckAreaHold(XBattleWorld& w, CXPlayer* P, CXPlayer* E) {
    const bool bEnemy = m_iGroup == 9;
    CXPlayer* pLeader = m_ppTarget[ID_TARGET_SQUAD].As<CXPlayer>();
    if (!IsGroupPlayer() || !(pLeader || m_iProduceKind != 0 || m_iProduceKind2 != 0)) return;
    const int T = m_iSpawnTag;
    if (T == -1) return;
    const XMotionDamage& d = m_XMotionDamage;
    // Takes the first nonzero of hit ticks, hit count and stun. A value from 1 to 89 counts as
    // recent while the slow count is at most 269.
    const int iRecent = d.iHit != 0 ? d.iHit : (d.iHitCount != 0 ? d.iHitCount : m_iStun);
    const bool bRecentHit = iRecent != 0 && iRecent <= 89 && m_iSlowCount <= 269;
    auto suspend = [&] {
        // Starts the slow count without restarting one already running.
        if (m_iSlowCount == 0) m_iSlowCount = 1;
    };
    if (IsHoldTag(T) && bRecentHit) return suspend();
    CXPlayer* pOpp = bEnemy ? P : E;
    // -1 stands for no living opposing base, which makes the distance tests below fail.
    const float fOppDist = pOpp && pOpp->m_fHP > 0 ? std::fabs(pOpp->m_vTransform.x - m_vTransform.x) : -1;
    if (T >= 26971 && T <= 26974) {
        if (bRecentHit) return suspend();
        // Release distances by tag: 26971 gives 1500, 26972 gives 2000, 26973 gives 2500 and 26974
        // gives 3000, unless the next line lowers the last to 2500.
        float fLimit = 1500.0f + 500.0f * static_cast<float>(T - 26971);
        if (T == 26974 && ((w.iGameMode == 0 && !bEnemy) || (w.iGameMode == 3 && bEnemy))) fLimit = 2500;
        if (fOppDist >= 0 && fOppDist < fLimit) {
            m_ppTarget[ID_TARGET_SQUAD].Reset();
            m_iProduceKind2 = 0;
            if (!bEnemy) m_iSpawnTag = 0;
            return;
        }
    } else if (T >= 26975 && T <= 26978) {
        // From 1000 for tag 26975 to 2500 for 26978. On release the unit turns to kind 1 and takes
        // its present offset as its line if it had none, so it goes on from where it stands.
        const float fLimit = 1000.0f + 500.0f * static_cast<float>(T - 26975);
        if (fOppDist >= 0 && fOppDist < fLimit) {
            m_iSpawnTag = -2;
            m_iProduceKind = 1;
            if (m_fAdvanceLine == 0) m_fAdvanceLine = std::fabs(m_vTransform.x - m_vCheckAreaPos);
        }
    }
    // Enemies stop holding once the player's army presses: by the last full count of the units (the
    // enemies move before the player's units are counted in a frame) or past the front line.
    if (bEnemy && w.iPlayerUnitLimit != 0 &&
        (w.bFrontPassed || (m_pXObjManager && m_pXObjManager->m_bPlayerArmyAhead)))
        return;

    // Hold position.
    int b = 0;
    // Integer division comes first, so the line moves in jumps. For a kind without its own case,
    // tick 1600 gives 1600 / 750 = 2 and 2 * 250 = 500, unchanged until tick 2250.
    if (m_iAdvanceDivisor != 0)
        b = m_iBattleTick / m_iAdvanceDivisor * 350;
    else if (m_iProduceKind == 57)
        b = m_iBattleTick / 300 * 150;
    else if (m_iProduceKind == 56)
        b = m_iBattleTick / 450 * 200;
    else if (m_iProduceKind != 0)
        b = m_iBattleTick / 750 * 250;
    else if (m_iProduceKind2 != 0)
        b = m_iBattleTick / 1650 * 350;
    // Reads the field rather than T. These two tags stay at their starting line however long the
    // battle lasts.
    if (m_iSpawnTag == 26980 || m_iSpawnTag == 26981) b = 0;
    const int D = static_cast<int>(m_fAdvanceLine) + b;

    if (pLeader) {
        // While a living leader is in a hit animation, followers leave their hold and speed as
        // they are.
        if (pLeader->m_fHP > 0 && pLeader->IsAnimationHit(-1)) return;
        m_fSpeedWalk = m_fSpeedWalkBase;
        // Close followers are slowed to the leader's pace; those more than 350 away keep their
        // base speed and can catch up.
        if (std::fabs(pLeader->m_vTransform.x - m_vTransform.x) <= 350)
            m_fSpeedWalk = std::min(m_fSpeedWalk, pLeader->m_fSpeedWalk);
        const bool bStopped = pLeader->m_bMoveStop && !pLeader->m_bCollideEnable && !pLeader->m_bAreaCheck;
        // A positive tag doubles as a leaving time: 870 frees the unit from tick 871.
        const bool bTagTime = T > 0 && T < m_iBattleTick;
        if (bStopped || pLeader->m_fHP <= 0 || bTagTime) {
            // A tagged unit goes on with its own line. The other branch is reached only with T at
            // 0, where the follower inherits the leader's clock and line and so carries on the
            // same advance.
            if ((T != 0 && (bStopped || pLeader->m_fHP <= 0)) || bTagTime) {
                m_iProduceKind2 = 0;
                if (m_fAdvanceLine < 0) m_fAdvanceLine = 0;
            } else if (m_iProduceKind != 0 || m_iProduceKind2 != 0) {
                m_iBattleTick = pLeader->m_iBattleTick;
                m_fAdvanceLine = pLeader->m_fAdvanceLine;
                if (m_fAdvanceLine == 0) {
                    CXPlayer* pBase = pLeader->m_iGroup == 9 ? E : P;
                    if (pBase) m_fAdvanceLine = std::fabs(pBase->m_vTransform.x - pLeader->m_vTransform.x);
                }
            }
            m_ppTarget[ID_TARGET_SQUAD].Reset();
            m_fSpeedWalk = m_fSpeedWalkBase;
            // Clearing the local pointer makes H below use the unit's own line in this same frame.
            pLeader = nullptr;
        }
    }
    float H;
    // The leader's pending move is added, so the follower aims at where the leader is going.
    if (pLeader)
        H = bEnemy ? pLeader->m_vTransform.x - m_fFormationOffset + pLeader->m_vMoveDelta.x
                   : pLeader->m_vTransform.x + m_fFormationOffset + pLeader->m_vMoveDelta.x;
    else
        H = bEnemy ? m_vCheckAreaPos - static_cast<float>(D) : m_vCheckAreaPos + static_cast<float>(D);
    // Kind 58 does not set its line nearer than 1000 to the player base.
    if (bEnemy && !pLeader && m_iProduceKind2 == 58 && P) H = std::max(H, P->m_vTransform.x + 1000);
    const bool bFacingAdvance = bEnemy ? IsFlip() : !IsFlip();
    if (m_fAttackForceDist != 0 || !bFacingAdvance) return;
    const float x = m_vTransform.x, wd = m_vCollide.x;
    // The hold zone is one body width deep. For an enemy with H = 2000 and width 100 it is above
    // 1900 up to 2000, and 1900 or less is beyond. For a player with H = 1000 it is 1000 up to but
    // not including 1100.
    const bool bInZone = bEnemy ? (x > H - wd && x <= H) : (x >= H && x < H + wd);
    const bool bBeyond = bEnemy ? x <= H - wd : x >= H + wd;
    if (bInZone && IsAnimationStandWalk(-1)) {
        // Cancels the pending move without changing the position.
        m_vMoveDelta.x = 0;
        m_bInArea = 1;
    } else if (bBeyond) {
        if (GetMotion() >= 1 && GetMotion() <= 3 && !m_bNoPushBack) m_iNextMotionLand = 28;
        m_bInArea = 1;
    }
}

// R is the scaled reach worked out by OnCheckArea. The position has already been limited there, so
// these stops can only tighten it.
void CXPlayer::OnCheckAreaStageType(XBattleWorld& w, CXPlayer* P, CXPlayer* E, float R, int iStageType,
                                    int bOwnTickBand) {
    const bool bPlayer = m_iGroup == 10;
    const bool bPlayerVehicle = IsSideVehicle() && m_iBoxSide == 10;
    const bool bWithAttacks = GetAttackCount() > 0;
    auto stand = [&] {
        if (GetMotion() == 2 || GetMotion() == 3) SetMotion(1);
    };
    if (iStageType == 1 || iStageType == 5) {
        // Without an enemy base the stop line falls back to 2900.
        const float M = E ? E->m_vCheckAreaPos : 2900;
        if (bPlayer && bWithAttacks && m_vTransform.x + R >= M) {
            m_vTransform.x = M - R;
            m_bAttackTouch2 = 1;
            if (m_bAttackTouch1 == 0) m_bAttackTouch1 = 1;
        } else if (bPlayerVehicle && bWithAttacks && m_vTransform.x + R >= M) {
            m_vTransform.x = M - R;
            if (GetMotion() == 3) SetMotion(1);
        }
    } else if (iStageType == 10) {
        float M = 5800;
        bool bProtected = false;
        for (const CXObjLink& link : w.vProtectedUnits) {
            auto* u = link.As<CXPlayer>();
            if (!u || u->m_fHP <= 0) continue;
            // The line is the leftmost living protected unit, capped at 5800. With units at 3000
            // and 4200 it is 3000, and it moves to 4200 when the first dies.
            M = std::min<float>(M, u->m_vTransform.x);
            if (u == this) bProtected = true;
        }
        if ((bPlayer || bPlayerVehicle) && bWithAttacks && m_vTransform.x > M) {
            m_vTransform.x = M;
            stand();
        }
        if (m_iGroup == 9 && bProtected) {
            // The lower edge drops by 250 per full period: at battle frame 3300, 3300 / 1650 = 2
            // puts it 500 left of the unit's check position. In the first period both edges
            // coincide.
            const int64_t iBand = bOwnTickBand ? m_iCurTick / 1500 : w.iBattleFrame / 1650;
            const float fLow = m_vCheckAreaPos - static_cast<float>(iBand * 250);
            if (m_vTransform.x <= fLow) {
                m_vTransform.x = fLow;
                stand();
            } else if (m_vTransform.x > m_vCheckAreaPos) {
                m_vTransform.x = m_vCheckAreaPos;
            } else if (GetMotion() == 1 && m_vMoveDelta.x != 0) {
                SetMotion(3);
                const int t = m_iType;
                if (t == 412 || t == 414 || t == 416) SetFrame(3);
                if (t == 413 || t == 418) SetFrame(4);
            }
        }
    } else if (iStageType == 12) {
        // With the base at 200 and 300 wide, the line is 200 + 1100 + 30 = 1330.
        const float K = P ? P->m_vTransform.x + 1100 + 0.1f * P->m_vCollide.x : 1100;
        // The stop is a band 300 deep, not a wall: a reach already past K + 300 is not held, and
        // bFreeAdvance lifts the band.
        if ((bPlayer || bPlayerVehicle) && bWithAttacks && !w.bFreeAdvance && m_vTransform.x + R >= K && m_vTransform.x + R <= K + 300) {
            // Takes back this frame's move instead of snapping to the line, so the unit stays
            // where it was.
            m_vTransform.x -= m_vMoveDelta.x;
            stand();
        }
    }
}
