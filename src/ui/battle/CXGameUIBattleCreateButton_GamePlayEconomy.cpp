// Game-play events on cool-downs, minerals and production limits: cool-down cuts, the enemy unit cap,
// emergency and ally upgrades, mineral charges, producer stops, kill bonuses, defence items and the gate.
#include "ui/battle/GamePlayEvents.h"

#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "shell/CXMusic.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cmath>

namespace gameplay {

namespace {

using Button = CXGameUIBattleCreateButton;

// Both bounds are inclusive, and a zero in either one switches the filter off: 100 to 105 admits
// 105, while 100 to 0 admits every ID.
bool InIdRange(const Button& b, float lo, float hi) {
    if (lo == 0 || hi == 0) return true;
    const float id = static_cast<float>(b.m_iID);
    return id >= lo && id <= hi;
}

// The rank of a hero in the lobby's sort (a missing entry counts 0).
int HeroRank(const CXGameUIScene& scene, int id) {
    // The map is keyed one below the button's ID, so button 101 looks up entry 100.
    auto it = scene.m_mapHeroesSort.find(id - 1);
    return it == scene.m_mapHeroesSort.end() ? 0 : it->second;
}

// Only ever raises the charge: with a full charge of 200 and a fraction of 0.5, 60 becomes 100 but
// 150 stays.
void RaiseCharge(Button& b, float fraction) {
    XCoolTime& ct = b.m_XCoolTime;
    ct.fHP = std::max(ct.fHP, fraction * ct.fFullHP);
}

// Fractions of the full charge by kind, 9..14 and 18..22.
constexpr float c_fEnemyCut[] = {1.0f, 0.25f, 0.5f, 0.75f, 0.75f, 0.9f};
// Indexed by kind minus 18, so the order must follow the kinds: 18 gives a full charge and 20
// gives 0.95.
constexpr float c_fPlayerCut[] = {1.0f, 0.5f, 0.95f, 0.75f, 0.9f};

} // namespace

// Without steps the cut is applied on each active tick; with steps only on the start tick and on
// the step ticks.
void OnMoveEnemyCoolDown(XGamePlayContext& c) {
    Button& e = c.e;
    if (!c.IsActive()) return;
    // As for waves and alarms, the table's end counts from the first active frame: the cut runs from w2
    // to w2 + w3.
    StartSteps(c);
    // Read before StepCheck, which can zero the step times after the third step. StepCheck reports
    // nothing on the start tick, hence the separate test for it below.
    const bool bSteps = c.HasSteps();
    const bool bCut = !bSteps || StepCheck(c) >= 0 || c.t == e.m_iStartTick;
    const int k = std::clamp(e.m_iKind - 9, 0, 5);
    if (bCut) {
        for (Button* b : EnemyButtons(c.scene)) {
            if (!IsSideEnemy(b->m_iTypeBase)) continue;
            if (IsProducer(*b)) {
                if (!InIdRange(*b, c.W5(), c.W6()) || b->m_iFireTimer != 0) continue;
                // The running timer also makes later passes skip this producer, so a cut that
                // lasts many ticks does not start it again while the timer is nonzero.
                b->m_iFireTimer = 1;
                b->m_iFireTimerLimit = 90;
                float f = c_fEnemyCut[k];
                // Kind 14 grades the cut by rank when the sort is filled: rank 0 or no entry gives
                // 0.9, rank 3 gives 0.84.
                if (e.m_iKind == 14 && !c.scene.m_mapHeroesSort.empty()) f = 0.9f - 0.02f * HeroRank(c.scene, b->m_iID);
                RaiseCharge(*b, f);
            } else if ((IsSkill(*b) && c.W9() != 0) || (b->m_iType == Button::ID_TYPE_BASE && c.W8() != 0)) {
                // Skills and bases take part only if W9 or W8 asks for them; the ID range and the
                // fire timer do not apply to them.
                RaiseCharge(*b, c_fEnemyCut[k]);
            }
        }
    }
    // An event with an end tick runs up to it; one with neither end tick nor steps is done after a
    // single pass.
    if (e.m_iEndTick != 0 ? c.t >= e.m_iEndTick : !c.HasSteps()) End(e);
}

// The player's counterpart does not call StartSteps, so its end tick is compared as an absolute
// tick, and an end of 0 finishes it after one pass.
void OnMovePlayerCoolDown(XGamePlayContext& c) {
    Button& e = c.e;
    if (!c.IsActive()) return;
    const int k = std::clamp(e.m_iKind - 18, 0, 4);
    for (Button* b : PlayerButtons(c.scene)) {
        if (!IsSidePlayer(b->m_iTypeBase)) continue;
        XCoolTime& ct = b->m_XCoolTime;
        if (IsProducer(*b)) {
            if (!InIdRange(*b, c.W5(), c.W6()) || b->m_iFireTimer != 0) continue;
            b->m_iFireTimer = 1;
            b->m_iFireTimerLimit = 90;
            float v = c_fPlayerCut[k] * ct.fFullHP;
            if ((CXGameUIStage::IsPlayerTypeMaster(b->m_iID) || CXGameUIStage::IsPlayerTypeHero(b->m_iID)) &&
                !c.scene.m_mapHeroesSort.empty()) {
                const int r = HeroRank(c.scene, b->m_iID);
                // For masters and heroes the rank replaces the kind's own fraction, whichever of
                // the five kinds is running: rank 5 gives 0.8 of the full charge.
                v = (0.9f - 0.02f * r) * ct.fFullHP;
                plat::LogDebug("ID_BATTLECREATE_COOLTIMEDOWN_PVP_MASTER, %d, %d, %.1f, %.1f", b->m_iID, r, ct.fFullHP,
                               v);
            }
            // These flash flags are set only if the charge really rises; m_iFlashA below is set
            // either way.
            if (ct.fHP < v) {
                ct.fHP = v;
                b->m_iFlashNoGAS = 1;
                b->m_iFlash = 1;
                b->m_bFlashSign = e.m_iKind == 18 ? 1 : 0;
            }
            b->m_iFlashA = 1;
        } else if ((IsSkill(*b) && c.W9() != 0) || (b->m_iType == Button::ID_TYPE_BASE && c.W8() != 0)) {
            RaiseCharge(*b, c_fPlayerCut[k]);
        }
    }
    if (c.t >= e.m_iEndTick) End(e);
}

// The hold is worked out afresh on each active tick, so production resumes as soon as enough units
// have died.
void OnMoveUnitCap(XGamePlayContext& c) {
    Button& e = c.e;
    if (!c.IsActive() || !c.stage) return;
    c.stage->m_iEnemyProductHold = 0;
    if (c.W5() != 0) {
        float limit = c.W5();
        // A weak base and a downed boss together still halve the limit only once. A limit of 15
        // becomes 7.5, is cut to 7, and the hold starts at 8 live units.
        if ((c.W8() != 0 && IsBaseBelow(c.EnemyBase(), c.W8())) || c.bBossDown) limit *= 0.5f;
        if (static_cast<int>(c.LiveUnits(9).size()) > static_cast<int>(limit)) c.stage->m_iEnemyProductHold = 1;
    }
    if (e.m_iEndTick != 0 && c.t > e.m_iEndTick) {
        // The hold lives in the stage, not in the event, so it must be released here or it would
        // outlast the event.
        c.stage->m_iEnemyProductHold = 0;
        EndFully(e);
    }
}

// Raises the player's base level by level without waiting for normal income: each tick adds 5
// percent of the mineral maximum and charges the button at 5 percent of its full value, until the
// level reaches m_iCount or the base's own maximum.
void OnMoveEmergency(XGamePlayContext& c) {
    Button& e = c.e;
    CXGameUIScene& scene = c.scene;
    CXObj* base = c.PlayerBase();
    if (!c.IsActive() || !base) return;
    XBattleGAS& side = c.Side(ID_GROUP_BASE_PLAYER01);
    bool bFinished = false;
    for (Button* b : PlayerButtons(scene)) {
        if (b->m_iTypeBase != ID_GROUP_BASE_PLAYER01 || b->m_iType != Button::ID_TYPE_BASE) continue;
        // Taken before any upgrade, so that the gain stored further down is the new maximum minus
        // the old one.
        const float c0 = side.m_fGASMax;
        if (bFinished || b->m_iBaseLV >= b->m_iBaseLVMax || b->m_iBaseLV >= e.m_iCount) {
            const float tax = static_cast<float>(scene.m_iPlayerGASTax);
            // The minerals end at the maximum less the tax owed. With a maximum of 1000 and a tax
            // of 1300 they stop at 0, and the missing 300 is queued as a charge to be paid later.
            side.m_fGAS = c0 - tax;
            if (side.m_fGAS < 0) {
                side.m_fGAS = 0;
                const int shortfall = static_cast<int>(tax - c0);
                if (shortfall >= 1) AddMineralCharge(scene, ID_GROUP_BASE_PLAYER01, shortfall);
            }
            scene.m_iPlayerGASTax = 0;
            b->m_XCoolTime = b->m_XCoolTimeSaved;
            End(e);
            e.m_bStopLoop = 1;
            bFinished = true;
            continue;
        }
        side.m_fGAS += 0.05f * c0;
        XCoolTime& ct = b->m_XCoolTime;
        ct.fRate = 0.05f * ct.fFullHP;
        if (ct.fHP < ct.fFullHP) continue;
        // The upgrade's price is taken first and floored at zero, so a lack of minerals does not
        // block the level.
        side.m_fGAS = std::max(side.m_fGAS - b->m_fBattleGAS, 0.0f);
        b->SetUpgradeBaseLV(base);
        ct.fHP = 0;
        CXMusic::OnPlayWave(55, -1, 0, -1.0f);
        b->m_iFlashNoGAS = 1;
        b->m_iCount = b->m_iBaseLV;
        b->m_iGainGAS = std::max(0, static_cast<int>(side.m_fGASMax - c0));
        // The support banner belongs to mode 0 and starts once: setting the tick to 1 keeps the
        // next level from starting it again.
        if (c.mode == 0 && scene.m_iEmergencySupportTick == 0 && scene.m_bEmergencySupportDone == 0) {
            scene.m_bStageTitleDone = 1;
            scene.m_iEmergencySupportTick = 1;
            scene.LoadSpriteGameBattle(21);
        }
    }
}

void OnMoveAllyBase(XGamePlayContext& c) {
    if (!c.IsActive() || !c.PlayerBase()) return;
    for (Button* b : PlayerButtons(c.scene)) {
        if ((b->m_iTypeBase != ID_GROUP_BASE_PLAYER02 && b->m_iTypeBase != ID_GROUP_BASE_PLAYER03) ||
            b->m_iType != Button::ID_TYPE_BASE)
            continue;
        CXObj* base = c.Base(b->m_iTypeBase);
        if (!base) continue;
        // All levels are granted in one pass, and the minerals are filled afterwards so that they
        // match the maximum of the new level.
        for (int i = 0; i < c.e.m_iCount; ++i) b->SetUpgradeBaseLV(base);
        c.Side(b->m_iTypeBase).m_fGAS = c.Side(b->m_iTypeBase).m_fGASMax;
    }
    if (!c.HasSteps()) End(c.e);
}

void OnMoveCharge(XGamePlayContext& c) {
    Button& e = c.e;
    if (!c.IsActive()) return;
    if (e.m_iCount == 0) {
        End(e);
        return;
    }
    XBattleGAS& side = c.Side(e.m_iTypeBase);
    // The side must hold strictly more than the amount, otherwise the charge stays live and tries
    // again next tick: an amount of 300 waits at 300 and at 301 leaves 1.
    if (!c.Base(e.m_iTypeBase) || !(side.m_fGAS > static_cast<float>(e.m_iCount))) return;
    side.m_fGAS = std::max(side.m_fGAS - static_cast<float>(e.m_iCount), 0.0f);
    e.m_iCount = 0;
    End(e);
}

// Here the two tick fields are not times: m_iStartTick is the base's health percentage that
// triggers the stop, and m_iEndTick is the ID of the producers to stop. With 50 and 205, producers
// with ID 205 stop once the base is below half.
void OnMoveProducerStop(XGamePlayContext& c) {
    Button& e = c.e;
    if (e.m_iEndTick == 0 || !IsBaseBelow(c.EnemyBase(), static_cast<float>(e.m_iStartTick))) return;
    if (c.W5() != 0) SetProtect(c.EnemyBase(), 1, static_cast<int>(c.W5()));
    static constexpr int kPatterns[] = {0, 1, 2, 47, 49, 51, 53, 55, 56, 57, 58};
    for (Button* b : EnemyUnitButtons(c.scene)) {
        if (!IsSideEnemy(b->m_iTypeBase) || !IsProducer(*b) || b->m_iID != e.m_iEndTick) continue;
        // Producers with the right ID but another m_iKind keep running.
        if (std::find(std::begin(kPatterns), std::end(kPatterns), b->m_iKind) == std::end(kPatterns)) continue;
        b->m_iID = 0;
        b->m_iState = Button::ID_STATE_FINISHED;
    }
    e.m_iEndTick = 0;
    e.m_iID = 0;
    e.m_iState = Button::ID_STATE_FINISHED;
}

// Kind 37 writes the player's rate and 38 the enemy's, again on each active tick. The rate is kept
// in the world, so it is set back to 0 once the end tick has passed; with an end tick of 0 it
// stays.
void OnMoveKillBonus(XGamePlayContext& c) {
    Button& e = c.e;
    XBattleWorld* w = c.scene.m_pXBattleWorld;
    if (!c.IsActive() || !w) return;
    float& bonus = e.m_iKind == 37 ? w->m_fEarnRatePlayer : w->m_fEarnRateEnemy;
    bonus = c.W5();
    if (e.m_iEndTick != 0 && c.t > e.m_iEndTick) {
        bonus = 0;
        c.W5() = c.W6() = c.W7() = 0;
        EndFully(e);
    }
}

void OnMoveDefenseItem(XGamePlayContext& c) {
    Button& e = c.e;
    CXGameUIItemManager* items = c.scene.m_pXGameUIItemManager;
    if (!c.IsActive() || !items) return;
    // W5 counts from 296, so 4 selects the item with defence ID 300. If no item matches, the event
    // stays live and searches again next tick.
    const int id = static_cast<int>(c.W5()) + 296;
    for (CXGameUIItem* item : items->m_listItem[1]) {
        if (!item || item->m_iDefenseID != id) continue;
        item->m_bEnable = 1;
        c.W5() = c.W6() = c.W7() = 0;
        EndFully(e);
        return;
    }
}

// Past its end tick the event stays open while enemy units hold it. The order matters: steps move
// the end first, then the hold is tested, then the window counts, and only then can the event end.
void OnMoveGate(XGamePlayContext& c) {
    Button& e = c.e;
    if (e.m_iStartTick == 0 || e.m_iEndTick == 0 || c.t < e.m_iStartTick) return;
    const bool bSteps = c.HasSteps();
    if (bSteps) {
        ExtendAtSteps(c, 300);
        // The upper limit after the last step: a third step at 900 sets the end to 1200, and from
        // tick 1501 the cleared values switch off both hold and window, so the event ends.
        if (e.m_iMechanicID != 0 && c.t > e.m_iEndTick + 300) {
            c.W5() = c.W8() = c.W9() = c.W10() = c.W11() = c.W12() = c.W13() = 0;
            e.m_iWindowTick = 0;
        }
    }
    if (c.W5() != 0 && c.t > e.m_iEndTick) {
        CXObj* base = c.EnemyBase();
        // Turns false when a live unit of group 10 stands closer to the enemy base than W6, which
        // cancels the hold below.
        bool P = true;
        if (c.W6() != 0 && IsLive(base)) {
            for (CXPlayer* u : c.LiveUnits(10))
                if (std::fabs(u->m_vTransform.x - base->m_vTransform.x) < c.W6()) P = false;
        }
        int n = 0;
        CXPlayer* U = nullptr;
        const int id = static_cast<int>(c.W8());
        // Walks the whole group because a dead unit of type W8 matters too: it opens the window
        // and zeroes W5, so later ticks skip this test.
        for (CXObj* o : c.Group(9)) {
            auto* u = ObjCast<CXPlayer>(o);
            if (!u) continue;
            if (IsLive(u)) {
                ++n;
                if (c.W8() != 0 && u->m_iType == id) U = u;
            } else if (e.m_iWindowTick == 0 && c.W10() != 0 && c.W8() != 0 && u->m_iType == id) {
                c.W5() = 0;
                e.m_iWindowTick = 1;
            }
        }
        // Holds while more than W5 units live, so 3 holds at four units but not at three, or while
        // the unit of type W8 lives and is younger than W9; a W9 of 0 sets no age limit.
        if (P && (c.W5() < static_cast<float>(n) ||
                  (U && (c.W9() == 0 || static_cast<float>(U->m_iCurTick) < c.W9()))))
            return;
    }
    if (e.m_iWindowTick != 0 && c.W10() != 0) {
        // The window opens at 1, so a W10 of 60 closes it on the 60th pass, when the count reaches
        // 61. The end is tested from the next tick on.
        if (++e.m_iWindowTick > c.W10()) {
            c.W10() = 0;
            e.m_iWindowTick = 0;
        }
    } else if ((!c.HasSteps() || e.m_iMechanicID != 0) && c.t > e.m_iEndTick) {
        c.W5() = c.W6() = c.W7() = 0;
        EndFully(e);
    }
}

} // namespace gameplay
