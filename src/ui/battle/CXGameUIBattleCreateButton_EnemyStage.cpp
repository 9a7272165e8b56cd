// The stage producer's decision (kind 2): dependency, live cap, timing words, the common production gates
// and the hold windows of the stage's event 73.
#include "ui/battle/CXGameUIBattleCreateButton_Enemy.h"

#include "battle/core/CXPlayer.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>

namespace enemy_move {

namespace {

using Button = CXGameUIBattleCreateButton;

bool IsUnitButtonOfSide1(const Button* o, int id) {
    return o && o->m_iTypeBase == ID_GROUP_BASE_ENEMY01 &&
           (o->m_iType == Button::ID_TYPE_UNIT || o->m_iType == Button::ID_TYPE_STAGE) && o->m_iID == id;
}

// Kinds 52, 54 and 64 are not included; TimingWords lets such producers through without reading
// their start tick or wait words.
bool HasTimingWords(int pattern) { return pattern == 51 || pattern == 53 || (pattern >= 55 && pattern <= 63); }

// The producer this one depends on.
EStep Dependency(XEnemyMove& m) {
    Button& b = m.b;
    // A positive x names the unit id of a producer that must still exist. A negative x, with the
    // index word at -1, names a unit whose arrival clears the words.
    const float w11 = b.m_vTickSaved.x, w12 = b.m_vTickSaved.y, w13 = b.m_vTickSaved.z;
    if (w11 > 0) {
        const int id = static_cast<int>(w11);
        int n = 0;
        for (const Button* o : m.scene.m_vBattleUnitEnemy)
            if (IsUnitButtonOfSide1(o, id)) ++n;
        // Has to come before the count test, so that units of that id still in the field postpone
        // the finish.
        if (b.m_iKind == 51 && !b.m_bCountLimit && static_cast<int>(w12) == -100 && w13 < 0 && CountLive(m, id) > 0)
            return EStep::Stop;
        if (n == 0) {
            // With its id at 0 this button no longer matches in the loop above, so producers that
            // depend on it finish in turn.
            b.m_iID = 0;
            b.m_iState = Button::ID_STATE_FINISHED;
            return EStep::Stop;
        }
    } else if (w11 < 0 && b.m_vIndexSaved.x == -1) {
        const int id = static_cast<int>(-w11);
        for (const CXPlayer* u : LiveEnemyUnits(m)) {
            if (u->m_iType != id || !u->m_bArrived || w12 <= 0) continue;
            // Clearing y as well ends the repeat interval that WaitForUnit would otherwise take
            // from it.
            b.m_vTickSaved.x = 0;
            b.m_vTickSaved.y = 0;
            break;
        }
    }
    return EStep::Next;
}

// The wait for another unit type (word 8 set). Next goes on with the opponent's gates.
EStep WaitForUnit(XEnemyMove& m) {
    Button& b = m.b;
    float& w8 = b.m_vIndexSaved.x;
    float& w12 = b.m_vTickSaved.y;
    const float w13 = b.m_vTickSaved.z;
    for (const Button* o : m.scene.m_vBattleUnitEnemy) {
        if (o == &b || !IsUnitButtonOfSide1(o, static_cast<int>(w8)) || !o->m_bCountLimit || o->m_vIndexSaved.z == 0)
            continue;
        // The z word of a count-limited producer falls by one with each unit in ExtraStates. With
        // w13 at 2 and a count of 5, this one waits at 5, 4 and 3 and is released at 2. A w13 of
        // zero or less waits until nothing is left.
        if (w13 <= 0 || w13 < o->m_vIndexSaved.z) {
            m.RaiseCharge(0.9f);
            if (w12 >= 0) return EStep::Stop;
            m.RaiseCharge(0.999f);
            b.m_bCoolOverride = 1;
            return EStep::Stop;
        }
        // The wait is over, so its word is cleared. A positive y turns into a delay from now, 300
        // at tick 1000 giving a start tick of 1300, and is zeroed so that it is not applied twice.
        w8 = 0;
        if (w12 > 0) {
            b.m_iStartTick = static_cast<int>(w12 + static_cast<float>(b.m_iTick));
            w12 = 0;
            return EStep::Stop;
        }
        if (w12 < 0) {
            m.RaiseCharge(0.999f);
            b.m_bCoolOverride = 1;
        }
        break;
    }
    // The other producer no longer holds this one back, but its living units still do.
    if (w8 != 0 && CountLive(m, static_cast<int>(w8)) > 0) {
        m.Restrain();
        return EStep::Stop;
    }
    const int old = b.m_iRetryCount++;
    // With a positive w8 and the counter starting from zero, 29 calls stop here and the 30th drops
    // the wait.
    if (old < 29 && w8 > 0) return EStep::Stop;
    if (w8 > 0) w8 = 0;
    if (w12 > 0) {
        b.m_iStartTick = static_cast<int>(w12 + static_cast<float>(b.m_iTick));
        // A w8 of -1 repeats by switching between -1 and -2. With y at 300 and tick 1000, this
        // call goes on and sets the start to 1300. The call at 1300 flips the word back and sets
        // 1600, where the next rush follows. If nothing else changes the start tick, the rushes
        // are twice y apart.
        if (w8 == -1) {
            w8 = -2;
            m.rush = true;
            return EStep::Next;
        }
        if (w8 == -2) w8 = -1;
        return EStep::Stop;
    }
    if (w12 < 0) {
        m.RaiseCharge(0.999f);
        b.m_bCoolOverride = 1;
    }
    m.rush = false;
    return EStep::Next;
}

// Start tick, then the wait.
EStep TimingWords(XEnemyMove& m) {
    Button& b = m.b;
    if (!HasTimingWords(b.m_iKind)) {
        m.rush = false;
        return EStep::Next;
    }
    if (b.m_iStartTick != 0) {
        if (b.m_iTick < b.m_iStartTick) return EStep::Stop;
        if (b.m_vTickSaved.y < 0) {
            // CommonGates stops a button whose start tick is set unless rush is on, so the flag is
            // what lets this one through.
            m.rush = true;
            return EStep::Next;
        }
    }
    if (b.m_vIndexSaved.x == 0) return EStep::Next;
    return WaitForUnit(m);
}

// An event-73 window holds the stage producers.
EStep EventWindows(XEnemyMove& m) {
    const int t = m.b.m_iTick;
    for (const Button* e : m.scene.m_vBattleCreateEnemy) {
        if (!e || e->m_iTypeBase != ID_GROUP_BASE_ENEMY01 || e->m_iType != Button::ID_TYPE_GAMEPLAY || e->m_iKind != 73)
            continue;
        if (e->m_iStartTick == 0 || e->m_iEndTick == 0) continue;
        // Both ends are exclusive: with a window of 100 to 200, ticks 101 to 199 hold the
        // producers.
        if (e->m_iStartTick < t && t < e->m_iEndTick) return EStep::Stop;
        const float w5 = e->m_vPos.x;
        if (t < e->m_iEndTick || w5 == 0) continue;
        const int w8 = static_cast<int>(e->m_vIndexSaved.x);
        int count = 0;
        const CXPlayer* last = nullptr;
        for (const CXPlayer* u : LiveEnemyUnits(m)) {
            // Guard units do not count towards the event's limit.
            if (u->m_iProduceKind2 || u->m_iProduceKind) continue;
            ++count;
            if (w8 != 0 && u->m_iType == w8) last = u;
        }
        // The limit itself is allowed: with w5 at 3, three units pass and a fourth holds
        // production.
        if (static_cast<float>(count) > w5) return EStep::Stop;
        // A zero y holds for as long as such a unit lives; otherwise the hold ends when its
        // m_iCurTick reaches y.
        if (last && (e->m_vIndexSaved.y == 0 || static_cast<float>(last->m_iCurTick) < e->m_vIndexSaved.y))
            return EStep::Stop;
        if (e->m_iWindowTick != 0) return EStep::Stop;
    }
    return EStep::Next;
}

} // namespace

// The checks run from cheap refusals to creation, and the first answer other than Next ends the
// decision. Dependency goes first because it can finish the button for good.
EStep DecideStage(XEnemyMove& m) {
    if (EStep e = Dependency(m); e != EStep::Next) return e;
    Button& b = m.b;
    // A count of zero means no cap on living units.
    if (b.m_iCount != 0 && CountLive(m, b.m_iID) >= b.m_iCount) {
        m.Restrain();
        return EStep::Stop;
    }
    if (EStep e = TimingWords(m); e != EStep::Next) return e;
    // An ordinary stage producer goes; an enemy opponent side passes its own gates first.
    if (m.Ordinary()) {
        m.go = true;
    } else if (IsSideEnemy(m.side)) {
        if (EStep e = OpponentGates(m); e != EStep::Next) return e;
    } else {
        m.rush = false;
    }
    if (EStep e = CommonGates(m); e != EStep::Next) return e;
    return MakeStageUnit(m);
}

// Next means the button may produce. The hold timer and burst position are changed on the way, so
// a call that ends in Stop can still leave its mark on the button.
EStep CommonGates(XEnemyMove& m) {
    Button& b = m.b;
    const XBattlePlayType& pt = m.profile;
    // The idle skip and the button's readiness.
    if (!m.cont && Chance(pt.fIdleSkipRate)) return EStep::Stop;
    if (b.m_iID == 0 || !b.m_bReady || (b.m_iStartTick != 0 && !m.rush) || !b.m_bCreateEnable) return EStep::Stop;
    // A hold after a burst.
    if (b.m_iHoldTimer != 0) {
        // A continuing producer cuts its hold short: with fHoldRate at 0.5 and a limit of 200, the
        // hold is dropped once the timer passes 100. Otherwise only rich gets past it.
        if (m.cont && static_cast<float>(b.m_iHoldTimer) > pt.fHoldRate * static_cast<float>(b.m_iHoldTimerLimit)) {
            b.m_iHoldTimer = 0;
            b.m_iBaseLV = 0;
        } else if (!m.rich) {
            return EStep::Stop;
        }
    }
    if (!b.m_bEnable) return EStep::Stop;
    // The burst position.
    int n = b.m_iBaseLVMax;
    if (m.opponent) {
        // The profile may shorten the burst, but at least 1 remains. A zero length would mean no
        // wrap at all in the step below.
        n = std::max(pt.iBurstAdd + n, 1);
        if (m.scene.m_iEnemyBaseHitTick != 0) b.m_iBaseLV = 0;
        if (Chance(pt.fBurstResetRate)) {
            b.m_iBaseLV = 0;
            return EStep::Stop;
        }
        if (m.Amount() < m.Capacity() * pt.fLowAmountRatio && Chance(pt.fLowAmountSkipRate)) return EStep::Stop;
        if (m.rich) {
            b.m_iHoldTimer = 0;
            b.m_iBaseLV = 0;
        }
    }
    // With n at 3 the position runs 0, 1, 2 and back to 0, and with n at 0 it keeps rising. It
    // moves before the last checks, so a stop there still uses up a step.
    b.m_iBaseLV = (b.m_iBaseLV < n - 1 || n == 0) ? b.m_iBaseLV + 1 : 0;
    // A stopped production or a missing base ends it; an ordinary producer also waits out the event windows and its
    // end words.
    if ((m.stage && m.stage->m_bEnemyProductionStop) || !m.scene.m_pBattleBase.Get(m.side)) return EStep::Stop;
    if (m.Ordinary()) {
        if (EStep e = EventWindows(m); e != EStep::Next) return e;
        if (b.m_iEndTick == -2 || b.m_iEndTick == -3) return EStep::Stop;
    }
    return EStep::Next;
}

} // namespace enemy_move
