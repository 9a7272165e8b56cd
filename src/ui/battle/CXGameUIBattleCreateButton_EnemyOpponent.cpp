// The automatic opponent's gates on its stage producers: the play-type tactics with the versus attack-mode
// answer, and the opponent, ranking and profile gates that let a producer wait.
#include "ui/battle/CXGameUIBattleCreateButton_Enemy.h"

#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "render/CXTransform.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"

#include <algorithm>
#include <cstdlib>

namespace enemy_move {

namespace {

using Button = CXGameUIBattleCreateButton;

bool ThreatA(const XEnemyMove& m) { return m.box && m.box->m_bThreatA; }
bool Same(float a, float b) { return CXTransform::IsEpsilonCompare(a, b); }
int BoxLevel(const XEnemyMove& m) { return m.box ? m.box->m_iBoxLevel : 0; }
int BoxLevelMax(const XEnemyMove& m) { return m.box ? m.box->m_iBoxLevelMax : 0; }

// Q's best affordable button is cooling down while the side can afford it.
bool BestReady(const XEnemyMove& m) {
    // The stock test is looser than the price. With fBestAPGAS at 1000, a capacity of 1000 and an
    // amount of 300 are enough, as long as fBestHP is below 70 percent of fBestFullHP. A zero
    // fBestFullHP fails at once.
    const XBestAttackPower& Q = m.Q;
    return Q.fBestFullHP != 0 && m.Capacity() >= Q.fBestAPGAS && m.Amount() >= 0.3f * Q.fBestAPGAS &&
           Q.fBestHP < 0.7f * Q.fBestFullHP;
}

// Gives the play type that Tactics switches on. Outside modes 1 and 2, or for a side that is not
// an enemy, the stored type is returned untouched, or 0 without the singleton. An enemy side in
// those modes gets a fresh draw on each call, which is written back at the end.
int DrawPlayType(XEnemyMove& m) {
    CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton;
    int pt = types ? types->GetPlayType(m.side) : 0;
    if ((m.mode == 1 || m.mode == 2) && IsSideEnemy(m.side)) {
        pt = std::rand() % 3;
        // The override comes on top of the even draw. Read as percentages, type 1 comes up in
        // about 40 + 60 / 3 = 60 percent of the draws, and types 0 and 2 in about 20 each.
        if (Chance(40)) pt = 1;
        if (m.mode == 1) {
            const int d = static_cast<int>(scene_records::OptionsExtWord(scene_records::OFS_VERSUS_DIFFICULTY));
            // A lower difficulty word turns more draws into type 0. Any value other than 0, 1 or 2
            // gives 0 here and skips the roll.
            const float toZero = d == 2 ? 5.0f : d == 1 ? 10.0f : d == 0 ? 30.0f : 0.0f;
            if (toZero != 0 && Chance(toZero)) pt = 0;
            // Runs after the step to type 0, so a draw that was just set to 0 can still become 2.
            if (d < 4 && pt < 2 && Chance(5)) pt = 2;
        }
        if (types) types->SetPlayType(m.side, pt);
    }
    return pt;
}

struct XAttackCall {
    bool bCall = false;
    int iAttackMode = 0;
};

// Sets m.wide together with the answer, because OpponentGates reads it later to decide which rival
// buttons count.
XAttackCall Call(XEnemyMove& m, int mode, bool wide) {
    m.wide = wide;
    return {true, mode};
}

// The level test that ends play types 0, 1 and the others.
XAttackCall LevelTest(XEnemyMove& m) {
    const Button& b = m.b;
    if (BoxLevel(m) < BoxLevelMax(m)) {
        // At capacity the side cannot save any further, so a base below level 10 spends in a rush.
        // With stock still to fill, or from level 10 up, the call goes out without one.
        if (BoxLevel(m) < 10 && m.Amount() >= m.Capacity()) {
            m.rush = true;
            return Call(m, 0, true);
        }
        return Call(m, 0, false);
    }
    const int n = m.Q.iAttackRankMax;
    // Reached when the base is at its top level. A rank maximum of zero must be skipped, since it
    // is the divisor below.
    if (n != 0) {
        // Whole-number percentage: rank 7 of 9 gives 77 and passes the threshold of 60, while 3 of
        // 5 gives exactly 60 and does not. A mechanic needs anything above 0.
        const int R = b.m_iAttackRank * 100 / n;
        const float p = b.m_iMechanicID ? b.m_fBattleGASMechanic : b.m_fBattleGAS;
        const int threshold = b.m_iMechanicID ? 0 : 60;
        if (p != 0 && R > threshold && m.Amount() >= p) {
            m.rush = true;
            return Call(m, 0, true);
        }
    }
    return Call(m, 0, false);
}

XAttackCall Tactics(XEnemyMove& m, int pt) {
    const Button& b = m.b;
    // Open for the first 20 of every 150 ticks, for example ticks 0 to 19 and 150 to 169, so
    // rushes come in bunches.
    const bool window = b.m_iTick % 150 < 20;
    switch (pt) {
    case 2:
        m.rush = Chance(10) && window;
        return Call(m, 1, false);
    case 1: {
        // Inside this case yield chooses between a mode 1 call and LevelTest. OpponentBlock sets
        // it anew from m.rush before OpponentGates reads it.
        m.yield = true;
        if (BestReady(m)) {
            if (Chance(30) && window) {
                m.rush = true;
                return Call(m, 1, false);
            }
            m.yield = false;
        }
        const double hp = static_cast<double>(m.B->m_fHP), full = static_cast<double>(m.B->m_fHPMax);
        // A rush is considered once the base has fallen below 35 percent HP and has at least a
        // tenth of its top level. With a top level of 20, level 1 is too low and level 2 will do.
        if (BoxLevel(m) < 0.1f * static_cast<float>(BoxLevelMax(m)) || hp >= 0.35 * full) {
            m.rush = false;
        } else {
            Button& bw = m.b;
            // The counter lives on the button and carries over between calls. It wraps to 0 after
            // 750, and the test below accepts the first 30 counts of each 150.
            if (++bw.m_iWaitCount > 750) bw.m_iWaitCount = 0;
            m.rush = ThreatA(m) && Chance(3) && bw.m_iWaitCount % 150 < 30;
        }
        if (!m.yield) return Call(m, 1, false);
        // LevelTest can raise m.rush but does not clear it, so a rush decided above survives.
        return LevelTest(m);
    }
    case 0:
        if (BestReady(m)) {
            m.rush = Chance(40) && window;
            return Call(m, 1, false);
        }
        m.rush = false;
        return LevelTest(m);
    default: m.rush = false; return LevelTest(m);
    }
}

// Compares with the capacity, not the present amount: a rival that must still be saved for counts
// as affordable. A mechanic with a zero price passes at any capacity.
bool Affordable(const Button& o, float capacity) {
    if (o.m_iMechanicID) return o.m_fBattleGASMechanic == 0 || o.m_fBattleGASMechanic <= capacity;
    return o.m_fBattleGAS <= capacity;
}

int BaseKindStart(const XEnemyMove& m) {
    static constexpr int kStart[4] = {200, 250, 150, 300};
    const int kind = m.params ? m.params->m_XGameVSPlayer[m.side][0].iFamily : 0;
    return kind >= 0 && kind < 4 ? kStart[kind] : 0;
}

enum class EGate { Wait, Pass, Next };

// The ranking gates: saving for a base level, the weak-unit hold and the rank and best-unit choices. Pass goes
// straight to the common production gates, Next to the profile gates.
EGate RankingGates(XEnemyMove& m) {
    const Button& b = m.b;
    const XBattlePlayType& pt = m.profile;
    const XBestAttackPower& Q = m.Q;
    // Without a best affordable button there is nothing to rank against, and fBestAP is a divisor
    // further down.
    if (Q.fBestAP == 0 || Q.fBestAPGAS == 0) return EGate::Next;
    const float a = b.m_fAttackPower, a1 = Q.fBestAP, a2 = Q.fBestAPAll;
    const double hp = static_cast<double>(m.B->m_fHP), full = static_cast<double>(m.B->m_fHPMax);
    if (pt.fBaseHPRatio != 0 && Chance(pt.fSaveLevelChance)) {
        const int n = BoxLevel(m) + 6;
        // Savings goal for the base level. At level 4, n is 10, so family 0 gives 200 + 50 * 10 *
        // 9 = 4700. With fSaveLevelRate at 0.5 the producer waits while the amount is below 2350,
        // unless one of the exceptions below applies.
        const float V = static_cast<float>(BaseKindStart(m) + 50 * n * (n - 1));
        if (m.Amount() < V * pt.fSaveLevelRate) {
            // Saving is given up when the base is low on HP under ThreatA, or when this button is
            // the strongest of all and can be paid for now.
            bool d = hp <= pt.fBaseHPRatio * full && ThreatA(m);
            if (Same(a, a2) && m.P <= m.Amount()) d = true;
            const bool bestNear = Same(a, a1) && m.P <= m.Amount() && ThreatA(m) && m.Amount() < V * pt.fSaveLevelRateBest;
            if (!d && !bestNear) return EGate::Wait;
        }
    }
    // Chance to wait, by weakness against the best affordable button. Power 60 against 80 gives
    // 25. While continuing, with a2 at 120, the ratio is 50, and if that is below fWeakRatio
    // without ThreatA the 25 becomes 25 * 1.5 = 37.5. A button stronger than a1 keeps the full
    // 100.
    float s = 100;
    if (a <= a1 && a2 != 0) {
        s = 100 - 100 * a / a1;
        if (!m.cont) {
            if (pt.fWeakScale != 0) s *= pt.fWeakScale;
        } else if (100 * a / a2 < pt.fWeakRatio && !ThreatA(m)) {
            s *= (200 - 100 * a / a2) * 0.01f;
        }
    }
    s = std::clamp(s, 0.0f, 100.0f);
    if (Chance(s)) return EGate::Wait;

    float c = 0;
    bool sel = false;
    const int n = Q.iAttackRankMax;
    if (n != 0 && static_cast<float>(b.m_iAttackRank * 100 / n) > pt.fRankPercent) {
        sel = true;
        c = pt.fRankChance;
    }
    // Tested after the rank, so the best button's own chance replaces the rank chance when both
    // apply.
    if (Same(a, a1) && m.P <= m.Amount()) {
        sel = true;
        c = Same(a, a2) ? pt.fBestChance : pt.fBestAffordChance;
    }
    const bool r = Chance(c);
    if (sel && r) {
        if (Same(a, a2)) {
            m.rich = true;
        } else if (Chance(pt.fRichChance)) {
            m.rich = true;
        }
        // The flags carry over to CommonGates, where cont avoids the idle skip and rich gets past
        // a running hold.
        m.cont = true;
        return EGate::Pass;
    }
    const int stageNo = m.params ? m.params->m_iBattleSelectedStage : 0;
    if (m.cont && stageNo >= 8 && stageNo <= 10 && !CXGameUIStage::IsPlayerTypeMaster(b.m_iID) &&
        !CXGameUIStage::IsPlayerTypeHero(b.m_iID) && Chance(93)) {
        m.rich = false;
        m.cont = false;
    }
    return EGate::Next;
}

// The profile gates.
EStep ProfileGates(XEnemyMove& m) {
    const XBattlePlayType& pt = m.profile;
    const float cap = m.Capacity(), amount = m.Amount();
    for (int k = 0; k < 4; ++k) {
        // Each of the four rows gets its own roll. At a price of 500, a capacity of 800 and an
        // amount of 300, the row is within reach but not yet paid for, so the producer may wait
        // for it.
        const float p = RowPrice(0, pt.iWaitNextRow + k);
        if (cap > p && amount < p && Chance(pt.fWaitNextRate)) return EStep::Stop;
    }
    const float c = RowPrice(0, pt.iWaitRow);
    // Leaves the function with a go, so none of the later waits apply while the first player
    // side's maximum is below this price.
    if (m.scene.m_XBattleGAS[ID_GROUP_BASE_PLAYER01].m_fGASMax < c) return EStep::Next;
    if (amount < c && Chance(pt.fWaitRowRate)) return EStep::Stop;
    if (cap > RowPrice(0, pt.iWaitPairCapRow) && amount < RowPrice(0, pt.iWaitPairAmountRow) && Chance(pt.fWaitPairRate))
        return EStep::Stop;
    const float best = m.b.m_fBestUnitGAS;
    if (best != 0 && cap > best * pt.fWaitBestCapacityRate && amount < best &&
        Chance(pt.fWaitBestRate * (m.cont ? pt.fWaitBestContinueRate : 1)))
        return EStep::Stop;
    const bool fieldSaved = scene_records::OptionsExtWord(scene_records::OFS_FIELD_MODE_SAVED) != 0;
    if (IsSideEnemy(m.side) && !(m.mode == 5 && !fieldSaved)) {
        const float h = RowPrice(0, pt.iWaitHeroRow);
        if (cap > h && amount < h && Chance(pt.fWaitHeroRate * (m.cont ? pt.fWaitHeroContinueRate : 1)))
            return EStep::Stop;
    }
    // Holds back units that are cheap for the capacity: a price of 50 at a capacity of 1000 is a
    // share of 5. The zero test must stay ahead of the division.
    if (Chance(pt.fCheapShareRate * (m.cont ? pt.fCheapShareContinueRate : 1)) && cap != 0 &&
        100 * m.P / cap < pt.fCheapSharePercent)
        return EStep::Stop;
    return EStep::Next;
}

} // namespace

// Sets the flags that the later gates read, so it has to run before OpponentGates. Only a zero
// answer from SetBattlePVPAttackMode lets the button carry on.
EStep OpponentBlock(XEnemyMove& m) {
    Button& b = m.b;
    const XBattlePlayType& prof = m.profile;
    m.cont = b.IsProduceContinue(0) != 0;
    const float hero = RowPrice(0, prof.iHeroUnitRow);
    if (m.Capacity() >= hero && m.P < hero && Chance(prof.fHeroSkipRate)) m.go = false;
    if (m.Amount() >= RowPrice(0, prof.iRichUnitRow) * prof.fRichAmountRate) m.rich = true;
    const int pt = DrawPlayType(m);
    const XAttackCall call = Tactics(m, pt);
    if (!call.bCall) return EStep::Next;
    // A booster forces the rush but narrows the rivals in OpponentGates to buttons that also hold
    // boosters.
    if (b.m_iBoosterCount != 0) {
        m.rush = true;
        m.wide = false;
    }
    const int r = b.SetBattlePVPAttackMode(m.B, pt, call.iAttackMode, m.rush ? 1 : 0);
    if (r != 0) return EStep::Stop;
    if (m.rush) {
        m.rich = false;
        b.m_iHoldTimer = 0;
        m.yield = true;
        m.cont = true;
        // Undoes the hero skip above, so a rushing button is not held back by its low price.
        m.go = true;
    } else {
        m.yield = false;
    }
    return EStep::Next;
}

EStep OpponentGates(XEnemyMove& m) {
    const Button& b = m.b;
    if (b.m_iID != 0 && b.m_bEnable) {
        if (m.yield) {
            // While yielding, the button gives way to any stronger rival. With powers 50 and 80
            // the 50 stops and the 80 goes on, and equal powers do not block each other. The
            // ranking and profile gates are then left out.
            for (const Button* o : m.scene.m_vBattleUnitEnemy) {
                if (!o || o == &b || !(o->m_iBoosterCount != 0 || m.wide) || !o->m_bDeckOpen || !o->m_bEnable) continue;
                if (!Affordable(*o, m.Capacity())) continue;
                if (b.m_fAttackPower < o->m_fAttackPower) return EStep::Stop;
            }
            return EStep::Next;
        }
        switch (RankingGates(m)) {
        case EGate::Wait: return EStep::Stop;
        case EGate::Pass: return EStep::Next;
        case EGate::Next: break;
        }
    }
    return ProfileGates(m);
}

} // namespace enemy_move
