// Game-play events on the enemy base and its producers: waves, downgrades, alarms, level bonus, base move
// and the boss-down pause.
#include "ui/battle/GamePlayEvents.h"

#include "battle/core/CXPlayer.h"
#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "render/XStatePlayer.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gameplay {

namespace {

using Button = CXGameUIBattleCreateButton;

// The wave's firing over the enemy list: idle producers (own w8 0) when F holds, base levels once.
void FireWave(XGamePlayContext& c, bool bProducers) {
    Button& e = c.e;
    CXGameUIScene& scene = c.scene;
    for (Button* b : EnemyButtons(scene)) {
        if (!IsSideEnemy(b->m_iTypeBase)) continue;
        if (IsProducer(*b)) {
            // An end tick of 0 means no time limit for the producers.
            if (bProducers && b->m_vIndexSaved.x == 0 && (e.m_iEndTick == 0 || c.t <= e.m_iEndTick)) Fire(*b);
        } else if (b->m_iType == Button::ID_TYPE_BASE && e.m_iAttackRank == 0) {
            CXObj* base = c.Base(b->m_iTypeBase);
            if (!base) continue;
            // The count is the number of levels the base gains in one firing, after which its
            // minerals are filled up to the new maximum.
            for (int i = 0; i < e.m_iCount; ++i) b->SetUpgradeBaseLV(base);
            XBattleGAS& side = c.Side(b->m_iTypeBase);
            side.m_fGAS = side.m_fGASMax;
            // With an end tick the wave fires repeatedly, so the rank closes the base branch after
            // the first base served. Without one it stays 0, and a later step may raise the levels
            // again.
            if (e.m_iEndTick != 0) e.m_iAttackRank = 1;
            if (b->m_iTypeBase == ID_GROUP_BASE_ENEMY01 && scene.m_iEnemyGASTax != 0) {
                const float tax = static_cast<float>(scene.m_iEnemyGASTax);
                // The tax comes out of the full store. With a maximum of 1000, a tax of 400 leaves
                // 600; a tax of 1300 leaves 0 and books the missing 300 as a charge.
                side.m_fGAS = side.m_fGASMax - tax;
                if (side.m_fGAS < 0) {
                    side.m_fGAS = 0;
                    const int shortfall = static_cast<int>(tax - side.m_fGASMax);
                    if (shortfall >= 1) AddMineralCharge(scene, ID_GROUP_BASE_ENEMY01, shortfall);
                }
                e.m_bStopLoop = 1;
            }
        }
    }
}

// Runs on wave firings in mode 3. It counts the firing, lowers the level on step 1, and adds a
// separate event of kind 9.
void OnWaveZoruzirazov(XGamePlayContext& c, int step) {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    params->m_iWaveZoruzirazov += 1;
    plat::LogDebug("XParams->m_iWaveZoruzirazov, %lld, %lld", static_cast<long long>(params->m_iWaveZoruzirazov),
                   static_cast<long long>(params->m_iWaveZoruzirazovLV));
    if (step == 1) {
        // Multiplied as double and then cut to a whole number: 15 becomes 13.
        params->m_iWaveZoruzirazovLV = static_cast<int64_t>(static_cast<double>(params->m_iWaveZoruzirazovLV) * 0.9);
        plat::LogDebug("XParams->m_iWaveZoruzirazov, %lld, %lld, (%.2f, %.2f, %.2f,) ",
                       static_cast<long long>(params->m_iWaveZoruzirazov),
                       static_cast<long long>(params->m_iWaveZoruzirazovLV), c.W8(), c.W9(), c.W10());
    }
    // A cut of 90 ticks from the firing, on the new event's own clock.
    Button* cut = AddEvent(c.scene, 9, ID_GROUP_BASE_ENEMY01);
    cut->m_iStartTick = 1;
    cut->m_iEndTick = 90;
}

// The campaign's strong player: the wave's clock skips odd ticks until the steps are passed.
void SkipOddTick(XGamePlayContext& c) {
    // Modes other than 0 and 3 keep the normal clock, as does a battle without a front line or a
    // unit limit.
    if (c.mode != 0 && c.mode != 3) return;
    if (!c.stage || c.stage->m_fFrontLinePosX == 0) return;
    if (c.scene.m_XBattleGAS[0].m_iUnitMax == 0 || !c.scene.IsPlayerStrong()) return;
    if (c.t < c.e.m_iStartTick || c.t % 2 == 0) return;
    const bool bBefore = c.t < static_cast<int>(c.W11()) || c.t < static_cast<int>(c.W12());
    // Skipping goes on until the latest of w11, w12 and w13 has been reached; after that the clock
    // runs normally.
    if (bBefore || c.t < c.W13()) {
        // The context's copy and the event's own tick must move together, or the next call would
        // fall back to the old time.
        ++c.t;
        ++c.e.m_iTick;
    }
}

} // namespace

// Without steps the wave fires once, or on each call up to its end tick. With steps it fires at
// the start tick and whenever StepCheck reports a step, and it is not ended here.
void OnMoveWave(XGamePlayContext& c) {
    Button& e = c.e;
    if (!c.IsActive()) return;
    // An end tick that has passed is set to 0, the value that lets the last branch end an event
    // without steps.
    if (!StartSteps(c) && e.m_iEndTick != 0 && e.m_iEndTick < c.t) e.m_iEndTick = 0;
    bool bFire = false, bProducers = false;
    int step = -1;
    if (c.HasSteps()) {
        // The clock has to be moved before StepCheck, so that the check sees the tick this call
        // really works on.
        SkipOddTick(c);
        step = StepCheck(c);
        bFire = c.t == e.m_iStartTick || step >= 0;
        // A step wakes the producers if the event has a count; an end tick or w14 does so on its
        // own.
        bProducers = e.m_iEndTick != 0 || c.W14() != 0 || (step >= 0 && e.m_iCount != 0);
    } else {
        bFire = e.m_iAttackRank == 0 || e.m_iEndTick != 0;
        bProducers = e.m_iEndTick != 0 || c.W14() != 0;
    }
    if (bFire) {
        FireWave(c, bProducers);
        if (c.mode == 3) OnWaveZoruzirazov(c, step);
    }
    if (c.W14() != 0) {
        e.m_iAttackRank = 1;
        // w14 is the number of calls that keep firing idle producers and refilling the bases: 3
        // lasts three calls, and the one after them can end the event. The maximum stops a
        // fraction from going below 0.
        c.W14() = std::max(c.W14() - 1, 0.0f);
        for (Button* b : EnemyButtons(c.scene)) {
            if (!IsSideEnemy(b->m_iTypeBase)) continue;
            if (IsProducer(*b) && b->m_vIndexSaved.x == 0) Fire(*b);
            if (b->m_iType == Button::ID_TYPE_BASE) c.Side(b->m_iTypeBase).m_fGAS = c.Side(b->m_iTypeBase).m_fGASMax;
        }
    } else if (!c.HasSteps() && e.m_iEndTick == 0) {
        End(e);
    }
}

// Acts once: each enemy-side base loses as many levels as the event's count, its side's minerals
// are emptied, and the event ends.
void OnMoveBaseDowngrade(XGamePlayContext& c) {
    if (!c.IsActive()) return;
    for (Button* b : EnemyButtons(c.scene)) {
        if (!IsSideEnemy(b->m_iTypeBase) || b->m_iType != Button::ID_TYPE_BASE) continue;
        XBattleGAS& side = c.Side(b->m_iTypeBase);
        for (int i = 0; i < c.e.m_iCount; ++i) b->SetDowngradeBaseLV(c.EnemyBase(), side);
        side.m_fGAS = 0;
    }
    End(c.e);
}

// Reacts to the base falling below a percentage of its HP, or of its shield when w16 is set. It
// raises the base, wakes waiting producers and fires the others.
void OnMoveBaseAlarm(XGamePlayContext& c) {
    Button& e = c.e;
    auto* B = ObjCast<CXPlayer>(c.Base(e.m_iTypeBase));
    if (!B) return;
    const bool bShield = c.W16() != 0;
    const float cur = static_cast<float>(bShield ? B->m_fDP : B->m_fHP);
    const float full = static_cast<float>(bShield ? B->m_fDPMax : B->m_fHPMax);
    // m_iStartTick is a percentage here: 50 with a full value of 10000 triggers below 5000. A
    // current value of 0 does not trigger, so a destroyed base or a spent shield raises no alarm.
    if (cur == 0 || !(static_cast<float>(e.m_iStartTick) * 0.01f * full > cur)) return;
    if (c.W5() != 0) SetProtect(B, 1, static_cast<int>(c.W5()));
    if (c.FirstRun() == 0) {
        // The end tick arrives as a duration and becomes a point in time on the first run: 600 at
        // tick 1000 gives 1600. The flag keeps it from being added again.
        if (e.m_iEndTick != 0) e.m_iEndTick += c.t;
        c.FirstRun() = 1;
    } else if (e.m_iEndTick != 0 && e.m_iEndTick < c.t) {
        EndFully(e);
        return;
    }
    const bool bPassed = e.m_iEndTick != 0 && e.m_iEndTick < c.t;
    const size_t liveEnemies = c.LiveUnits(9).size();
    const CXStateLoader* states = CXStateLoader::ms_pSingleton;
    for (Button* b : EnemyButtons(c.scene)) {
        if (!IsSideEnemy(b->m_iTypeBase)) continue;
        XBattleGAS& side = c.Side(b->m_iTypeBase);
        if (b->m_iType == Button::ID_TYPE_BASE) {
            if (c.bBossDown || e.m_iAttackRank != 0) continue;
            CXObj* base = c.Base(b->m_iTypeBase);
            if (!IsLive(base)) continue;
            // At most 30 levels are added, and the rank makes this happen once per event even
            // though the alarm keeps running.
            for (int i = 0; i < std::min(e.m_iCount, 30); ++i) b->SetUpgradeBaseLV(base);
            side.m_fGAS = side.m_fGASMax;
            e.m_iAttackRank = 1;
            continue;
        }
        if (!IsProducer(*b)) continue;
        // An end tick of -2 or -3 marks a producer that is waiting for the alarm. It is released
        // with both timers set to 300, unless they already run.
        if (b->m_iEndTick == -2 || b->m_iEndTick == -3) {
            b->m_iEndTick = 0;
            if (b->m_iAlarmTimerA == 0) b->m_iAlarmTimerA = 1, b->m_iAlarmTimerALimit = 300;
            if (b->m_iAlarmTimerB == 0) b->m_iAlarmTimerB = 1, b->m_iAlarmTimerBLimit = 300;
            const XStatePlayer* row = states ? states->GetXState(1, b->m_iID - 105) : nullptr;
            // The side receives the price of the unit just woken, capped at its maximum, so the
            // producer can pay for it. A missing row adds nothing.
            side.m_fGAS = std::min(side.m_fGAS + (row ? row->fBuildMineral : 0.0f), side.m_fGASMax);
            if (bPassed) continue;
        } else if (bPassed || liveEnemies > 10 || c.bBossDown) {
            continue;
        }
        if (b->m_iFireTimer != 0) continue;
        Fire(*b);
        const int k = b->m_iKind;
        // Kinds 53, 55, 56 and 57 form class 2 and the rest class 1. w6 picks the class whose
        // start is brought forward to the present tick; 3 picks both.
        const int cls = k == 53 || k == 55 || k == 56 || k == 57 ? 2 : 1;
        if (static_cast<int>(c.W6()) == cls || static_cast<int>(c.W6()) == 3) b->m_iStartTick = std::min(b->m_iStartTick, b->m_iTick);
        if (b->m_vIndexSaved.x < 0) b->m_vIndexSaved.x = 0;
        if (b->m_vTickSaved.y > 0) b->m_vTickSaved.y = 0;
        if (c.W8() != 0 && b->m_iAlarmTimerA == 0) b->m_iAlarmTimerA = 1, b->m_iAlarmTimerALimit = static_cast<int>(c.W8());
        if (c.W9() != 0 && b->m_iAlarmTimerB == 0) b->m_iAlarmTimerB = 1, b->m_iAlarmTimerBLimit = static_cast<int>(c.W9());
    }
    if (c.W8() != 0 || c.W9() != 0 || c.W10() != 0) {
        Button* bonus = AddEvent(c.scene, 72, ID_GROUP_BASE_ENEMY01);
        bonus->m_vPos.x = c.W8();
        bonus->m_iStartTick = static_cast<int>(c.W9());
        bonus->m_iEndTick = static_cast<int>(c.W10());
        // Cleared after being handed over, so a long alarm adds one such event and not one per
        // call. The loop above reads w8 and w9 for the timers, so this must come after it.
        c.W8() = c.W9() = c.W10() = 0;
    }
    if (!c.HasSteps() && e.m_iEndTick == 0) End(e);
}

// Waits for a unit of group 10 to come within w5 of the enemy base, then fires the producers,
// fills the side's minerals and ends.
void OnMoveProximity(XGamePlayContext& c) {
    Button& e = c.e;
    if (e.m_iStartTick == 0 || e.m_iEndTick == 0 || c.t < e.m_iStartTick) return;
    const bool bSteps = c.HasSteps();
    if (bSteps) {
        // If the step helper did not extend the window, reaching the end tick does so once: an end
        // at 3000 becomes 4500. m_iGuardHold remembers that this was used.
        if (!ExtendAtSteps(c, 1500) && c.t == e.m_iEndTick && c.t != e.m_iStartTick && e.m_iGuardHold == 0) {
            e.m_iGuardHold = 1;
            e.m_iEndTick = c.t + 1500;
        }
    }
    // With steps and no mechanic id the event outlives its end tick; otherwise it ends once the
    // tick has passed.
    if (!((bSteps && e.m_iMechanicID == 0) || c.t <= e.m_iEndTick)) {
        EndFully(e);
        return;
    }
    CXObj* base = c.EnemyBase();
    if (c.W5() == 0 || !IsLive(base)) return;
    bool bFound = false;
    for (CXPlayer* u : c.LiveUnits(10))
        if (std::fabs(u->m_vTransform.x - base->m_vTransform.x) < c.W5()) bFound = true;
    if (!bFound) return;
    for (Button* b : EnemyButtons(c.scene)) {
        if (!IsSideEnemy(b->m_iTypeBase) || !IsProducer(*b)) continue;
        if (c.W8() != 0 && b->m_iAlarmTimerA == 0)
            b->m_iAlarmTimerA = 1, b->m_iAlarmTimerALimit = static_cast<int>(c.W8());
        Fire(*b);
    }
    XBattleGAS& side = c.Side(e.m_iTypeBase);
    side.m_fGAS = side.m_fGASMax;
    EndFully(e);
}

void OnMoveLevelBonus(XGamePlayContext& c) {
    if (!c.IsActive() || !c.stage) return;
    // Written on each call. The end test must follow it, because on the final call it has to clear
    // the value just set.
    if (c.W5() != 0) c.stage->m_fEnemyLevelBonus = c.W5();
    // Without an end tick the bonus stays and the event remains open.
    if (c.e.m_iEndTick != 0 && c.t >= c.e.m_iEndTick) {
        c.stage->m_fEnemyLevelBonus = 0;
        EndFully(c.e);
    }
}

void OnMoveBaseMove(XGamePlayContext& c) {
    if (!c.IsActive()) return;
    if (c.W5() != 0 && IsBaseBelow(c.EnemyBase(), c.W5())) return;
    // The move itself is skill 2 of the enemy base; the event just marks its button to fire.
    for (Button* b : EnemyButtons(c.scene))
        if (b->m_iTypeBase == ID_GROUP_BASE_ENEMY01 && b->m_iType == Button::ID_TYPE_SKILL && b->m_iID == 2) b->m_bFireNow = 1;
    End(c.e);
}

// On its first run it empties the side's minerals and the charge of its producers, then stays open
// until the end tick has passed.
void OnMoveBossDown(XGamePlayContext& c) {
    Button& e = c.e;
    if (!c.IsActive()) return;
    if (c.FirstRun() == 0) {
        // w8 and w9 replace the preset end tick, and w9 wins when both are set. With neither, the
        // preset value stands.
        if (c.W8() != 0) e.m_iEndTick = 4500;
        if (c.W9() != 0) e.m_iEndTick = 3000;
        c.Side(e.m_iTypeBase).m_fGAS = 0;
        for (Button* b : EnemyUnitButtons(c.scene))
            if (IsProducer(*b)) b->m_XCoolTime.fHP = 0;
        c.FirstRun() = 1;
    }
    if (c.t > e.m_iEndTick) EndFully(e);
}

} // namespace gameplay
