// The production step of the enemy sides: entry, the gate by kind, the charge and price test, and the
// write-back of a production. The kinds' own steps are in the other _Enemy files.
#include "ui/battle/CXGameUIBattleCreateButton_Enemy.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "render/CXStateLoader.h"
#include "render/CXSurface.h"
#include "render/CXTransform.h"
#include "render/XStatePlayer.h"
#include "shell/CXEngine.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cstdlib>

namespace enemy_move {

bool Chance(float p) { return CXSurface::IsRandom(100, p); }

float RowPrice(int table, int row) {
    const CXStateLoader* loader = CXStateLoader::ms_pSingleton;
    const XStatePlayer* s = loader ? loader->GetXState(table, row + 1) : nullptr;
    return s ? s->fBuildMineral : 0.0f;
}

// A null base, or an object that is not a CXPlayer, counts as dead.
bool IsBaseAlive(const CXObj* base) {
    const auto* p = ObjCast<const CXPlayer>(base);
    return p && p->m_fHP > 0;
}

namespace {

// Builds a new vector on each call, in the order of the source list, and returns it empty for a
// null list. It is a snapshot of raw pointers, meant for use within the current step and not for
// keeping.
std::vector<CXPlayer*> Live(const std::vector<CXObj*>* list) {
    std::vector<CXPlayer*> out;
    if (!list) return out;
    for (CXObj* o : *list)
        if (auto* p = ObjCast<CXPlayer>(o); p && p->m_fHP > 0) out.push_back(p);
    return out;
}

} // namespace

std::vector<CXPlayer*> LiveEnemyUnits(const XEnemyMove& m) { return Live(m.objects ? &m.objects->m_vEnemyUnits : nullptr); }
std::vector<CXPlayer*> LivePlayerUnits(const XEnemyMove& m) { return Live(m.objects ? &m.objects->m_vPlayerUnits : nullptr); }

// A unit with m_bNoHitMotion set is left out of the count until m_bStageRelease is set as well.
bool IsCounted(const CXPlayer& unit) { return !unit.m_bNoHitMotion || unit.m_bStageRelease; }

int CountLive(const XEnemyMove& m, int id) {
    int n = 0;
    for (const CXPlayer* u : LiveEnemyUnits(m))
        if (u->m_iType == id && IsCounted(*u)) ++n;
    return n;
}

// Gives 0 to n - 1. For n of 0 or less it returns 0 without a draw, which avoids a modulo by zero.
int RandMod(int n) { return n > 0 ? std::rand() % n : 0; }

void SetEnemyFacing(CXPlayer& unit, int side) {
    unit.m_XRenderDESC.bFlip = 1;
    unit.m_iSideIndex = side;
    unit.m_iVSPlayerIndex = side;
}

// Raises the charge and never lowers it: with L = 200, a share of 0.9 lifts it to at least 180.
// Both copies are needed: the button's own value survives a Stop, which writes nothing back, and C
// keeps a later Keep from overwriting it with the older one.
void XEnemyMove::RaiseCharge(float share) {
    C = std::max(C, share * L);
    b.m_XCoolTime.fHP = std::max(b.m_XCoolTime.fHP, share * L);
}

void XEnemyMove::Restrain() {
    RaiseCharge(0.9f);
    // A negative y marks a producer with its own cool-down. With L = 1000 it is lifted to 999, and
    // the override flag sends its next GateStage call past the stage limits.
    if (b.m_vTickSaved.y < 0) {
        RaiseCharge(0.999f);
        b.m_bCoolOverride = 1;
    }
}

namespace {

// Kind 2, items 1 to 3 and 6 of the gate (the opponent block, items 4 and 5, is its own file).
EStep GateStageLimits(XEnemyMove& m) {
    CXGameUIBattleCreateButton& b = m.b;
    const XBattleGAS& s1 = m.scene.m_XBattleGAS[ID_GROUP_BASE_ENEMY01];
    const XBattleGAS& s0 = m.scene.m_XBattleGAS[ID_GROUP_BASE_PLAYER01];
    const int lim = s1.m_iUnitMax, tot = s1.iUnitTotal;
    // A unit maximum of 0 means no limit, so all the army size tests are skipped.
    if (lim == 0) {
        m.go = true;
    } else {
        if (tot >= lim && b.m_iBoosterCount == 0) b.m_bReady = 0;
        // In mode 3, with a limit of 30, this applies from 16 units. The side may then go on only
        // while it does not outnumber the player's side and that side's advance flag is set.
        if (m.mode == 3 && static_cast<float>(tot) > static_cast<float>(lim) / 2) {
            if (tot > s0.iUnitTotal) b.m_bReady = 0;
            if (s0.m_bUnitAdvance == 0) b.m_bReady = 0;
        }
        if (m.mode == 0) {
            if (m.stage && m.stage->m_iEnemyProductHold) return EStep::Stop;
            const int enemies = static_cast<int>(LiveEnemyUnits(m).size());
            const int players = static_cast<int>(LivePlayerUnits(m).size());
            // 41 enemies stop production outright. From 21 enemies the joint total counts: 30
            // enemies and 51 players make 81 and stop it, while 20 enemies are not stopped here
            // whatever the player has.
            if (enemies > 40 || (enemies >= 21 && enemies + players > 80)) return EStep::Stop;
        }
        if (m.side == ID_GROUP_BASE_ENEMY02 || m.side == ID_GROUP_BASE_ENEMY03) {
            const XBattleGAS& own = m.scene.m_XBattleGAS[m.side];
            if (own.iUnitTotal >= own.m_iUnitMax) b.m_bReady = 0;
        }
        if (m.side == ID_GROUP_BASE_ENEMY01) {
            const int h = b.m_iHoldTick;
            // The ticks are compared for equality, and GateStage sets m_bReady to 1 again on each
            // pass, so this holds production back only at these exact ticks.
            const bool wave = h == 3030 || h == 6030 || h == 9030 || h == 12030 || h == 26979;
            if (wave && static_cast<float>(tot) > static_cast<float>(lim) / 2) b.m_bReady = 0;
        }
        // Up to the army share production goes ahead: with a limit of 40 and a rate of 0.5, that
        // is 20 units. Above it, the skip chance falls only on productions cheaper than c, and
        // only once the side's capacity has reached c.
        if (m.baseCount != 0 || static_cast<float>(tot) <= m.profile.fCheapArmyRate * static_cast<float>(lim)) {
            m.go = true;
        } else {
            const float c = RowPrice(1, m.profile.iCheapUnitRow);
            m.go = m.Capacity() < c || m.P >= c ? true : !Chance(m.profile.fCheapSkipRate);
        }
    }
    const float v = m.scene.m_fUnitGASMax[m.side];
    // Runs after the army tests and can only withdraw go. Near the capacity ceiling it drops cheap
    // productions at random; a maximum of 0 turns it off.
    if (v != 0 && m.Capacity() >= v * m.profile.fTopCapacityRate && m.P < v * m.profile.fTopCostRate &&
        Chance(m.profile.fTopSkipRate))
        m.go = false;
    return EStep::Next;
}

EStep GateStageTail(XEnemyMove& m) {
    CXGameUIBattleCreateButton& b = m.b;
    // When this button's attack power equals the side's best, its cool-time as found is recorded
    // for the side. GateBase reads that pair to judge how far the best unit still is from ready.
    if (CXTransform::IsEpsilonCompare(b.m_fAttackPower, m.Q.fBestAP)) {
        m.Q.fBestHP = m.cool.fHP;
        m.Q.fBestFullHP = m.cool.fFullHP;
    }
    if (m.G.m_iHalt || m.G.m_iStunTick || m.G.m_iNotReady) b.m_bReady = 0;
    // Without go the result is Keep, so the charge is still written back. Otherwise go is cleared,
    // and the steps that follow start from false.
    if (!m.go) return EStep::Keep;
    m.go = false;
    return EStep::Next;
}

// An override producer is charged by its own cool-down: minus word 12, or no charge test for a positive one.
void UseOverrideCharge(XEnemyMove& m) {
    const float w12 = m.b.m_vTickSaved.y;
    if (w12 > 0)
        m.skipCharge = true;
    else
        m.L = -w12;
}

} // namespace

EStep GateStage(XEnemyMove& m) {
    CXGameUIBattleCreateButton& b = m.b;
    // Comes before the override path, so a producer with a used-up count finishes even when its
    // cool-down is overridden.
    if (b.m_bCountLimit && b.m_vIndexSaved.z == 0) {
        b.m_iState = CXGameUIBattleCreateButton::ID_STATE_FINISHED;
        return EStep::Stop;
    }
    b.m_bReady = 1;
    if (b.m_bCoolOverride) {
        UseOverrideCharge(m);
        return EStep::Next;
    }
    if (EStep e = GateStageLimits(m); e != EStep::Next) return e;
    // Once the side holds enough of the saved-for unit's price it is marked rich. In a battle
    // without extra bases, go may then be withdrawn by chance.
    if (!m.opponent) {
        const float c = RowPrice(1, m.profile.iSaveUnitRow);
        if (m.Amount() >= c * m.profile.fSaveAmountRate) {
            m.rich = true;
            if (m.baseCount == 0 && Chance(m.profile.fSaveSkipRate)) m.go = false;
        }
    }
    // A booster sends an ordinary producer through the opponent block too.
    if (m.opponent || b.m_iBoosterCount != 0)
        if (EStep e = OpponentBlock(m); e != EStep::Next) return e;
    return GateStageTail(m);
}

// Does not end the step itself: a full army only clears m_bReady, which MoveDeck tests later. The
// count is that of the first enemy side, whichever side owns the button.
EStep GateDeck(XEnemyMove& m) {
    CXGameUIBattleCreateButton& b = m.b;
    b.m_bReady = 1;
    if (!b.m_bCoolOverride) {
        const XBattleGAS& s1 = m.scene.m_XBattleGAS[ID_GROUP_BASE_ENEMY01];
        if (s1.m_iUnitMax != 0 && s1.iUnitTotal >= s1.m_iUnitMax) b.m_bReady = 0;
        return EStep::Next;
    }
    UseOverrideCharge(m);
    return EStep::Next;
}

} // namespace enemy_move

using namespace enemy_move;

namespace {

// Charged (or fired) and affordable.
EStep ChargeAndPrice(XEnemyMove& m) {
    if (!m.skipCharge && m.L != 0) {
        // An event or a booster passes without a full charge. The fired production also has its
        // price set to 0, so the write-back subtracts nothing for it; a boosted one keeps its
        // price.
        if (m.C < m.L && !m.F && m.b.m_iBoosterCount == 0) return EStep::Stop;
        if (m.F) m.P = 0;
    }
    if (m.Amount() < m.P && !(m.b.m_vTickSaved.y < 0) && !m.b.m_bCoolOverride) return EStep::Stop;
    return EStep::Next;
}

bool IsViewSwitching() {
    const CXViewEntry* view = CXEngine::GetCurrentView();
    return view && view->IsNextView();
}

CXGameUIScene* RunningScene() {
    const CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host ? host->GetScene() : nullptr;
}

} // namespace

void CXGameUIBattleCreateButton::OnMoveEnemy() {
    CXGameUIScene* scene = RunningScene();
    const int side = m_iTypeBase;
    // The side indexes the bases, the economies and the best-attack records below, so its range
    // has to be checked first.
    if (!scene || side < 0 || side >= ID_GROUP_BASE_COUNT) return;

    // Entry.
    CXObj* baseObj = scene->m_pBattleBase.Get(side);
    auto* base = ObjCast<CXPlayer>(baseObj);
    if (!base || base->m_fHP <= 0) return;
    CXGameUIStage* stage = scene->m_pXGameUIStage;
    if (stage && stage->IsGameStageEnd()) return;
    if (IsViewSwitching()) return;

    // The record refers directly to the button, the scene, the side's economy and its best-attack
    // entry, so changes through b and G take effect at once. Only the cool-time is worked on as a
    // copy, and it reaches the button through the write-back at the end.
    XEnemyMove m(*this, *scene, scene->m_XBattleGAS[side], scene->m_XBestAttackPower[side]);
    m.params = CXGameUIParams::ms_pSingleton;
    m.stage = stage;
    m.world = scene->m_pXBattleWorld;
    m.objects = CXGames::GetObjManager();
    m.side = side;
    m.mode = m.params ? m.params->m_iGameMode : 0;
    m.baseCount = m.params ? m.params->m_iBasesPerSide : 0;
    m.B = base;
    m.box = ObjCast<CXBox>(base);
    m.P = m_fBattleGAS;
    m.F = m_bFireNow != 0;
    m.cool = m_XCoolTime;
    m.C = m.cool.fHP;
    m.L = m.cool.fFullHP;
    m.opponent = m.baseCount != 0 || m.mode == 6 || (IsSideEnemy(side) && (m.mode == 1 || m.mode == 2));
    if (CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton) types->OnSetPlayType(side, m.profile);

    // The gate of the kind, the charge and price, then the kind's own move.
    EStep e = EStep::Next;
    // A type without a gate passes on to the charge and price test, then ends as Keep in the
    // second switch, so its charge is still stored.
    switch (m_iType) {
    case ID_TYPE_BASE: e = GateBase(m); break;
    case ID_TYPE_UNIT: e = GateDeck(m); break;
    case ID_TYPE_STAGE: e = GateStage(m); break;
    case ID_TYPE_SKILL: e = GateSkill(m); break;
    default: break;
    }
    // Each stage runs only if the one before returned Next, so a gate's Stop or Keep goes straight
    // to the write-back.
    if (e == EStep::Next) e = ChargeAndPrice(m);
    if (e == EStep::Next) {
        switch (m_iType) {
        case ID_TYPE_BASE: e = MoveBase(m); break;
        case ID_TYPE_UNIT: e = MoveDeck(m); break;
        case ID_TYPE_STAGE: e = DecideStage(m); break;
        case ID_TYPE_SKILL: e = MoveSkill(m); break;
        default: e = EStep::Keep; break;
        }
    }

    // Write-back.
    if (e == EStep::Produced) {
        // The side pays here and nowhere else in this method: 500 held and a price of 120 leave
        // 380. The charge restarts from 0 towards L, which an override may have changed; the
        // record's other fields stay as they were found.
        m.G.m_fGAS -= m.P;
        XCoolTime cool = m.cool;
        cool.fHP = 0;
        cool.fFullHP = m.L;
        m_XCoolTime = cool;
    } else if (e == EStep::Keep) {
        // On Stop neither branch runs, so the button's stored cool-time stays as the steps left
        // it.
        m_XCoolTime.fHP = m.C;
        m_XCoolTime.fFullHP = m.L;
    }
}
