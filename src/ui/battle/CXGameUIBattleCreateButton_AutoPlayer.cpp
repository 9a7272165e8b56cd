// The automatic decisions of a player side (the auto switch, computer allies): whether a unit press
// produces, whether the base buys a level, whether a base skill fires. Each draws its chances from the
// side's fresh profile in a fixed order.
#include "ui/battle/CXGameUIBattleCreateButton_Enemy.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "platform/Log.h"
#include "render/CXTransform.h"
#include "render/XStatePlayer.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using enemy_move::Chance;
using enemy_move::RowPrice;
using Button = CXGameUIBattleCreateButton;

namespace {

constexpr int c_iItemShield = 3;
constexpr int c_iTroopBoxNameID = 145;

// What the rules read of the scene for one side.
struct XSideView {
    CXGameUIScene* scene = nullptr;
    const CXGameUIParams* params = nullptr;
    XBattleGAS* G = nullptr;
    XBestAttackPower* Q = nullptr;
    CXPlayer* base = nullptr;
    CXBox* box = nullptr;
    const XBattlePlayType* pt = nullptr;
    int side = 0;
    // Callers must check this before using G, Q, scene or pt. It leaves out base and box, whose
    // accessors answer 0 or false when the cast failed.
    bool Valid() const { return scene && G && Q && pt; }
    float Minerals() const { return G->m_fGAS; }
    float Capacity() const { return G->m_fGASMax; }
    bool ThreatA() const { return box && box->m_bThreatA; }
    bool ThreatB() const { return box && box->m_bThreatB; }
    int Level() const { return box ? box->m_iBoxLevel : 0; }
    int LevelMax() const { return box ? box->m_iBoxLevelMax : 0; }
    double HP() const { return base ? static_cast<double>(base->m_fHP) : 0; }
    double FullHP() const { return base ? static_cast<double>(base->m_fHPMax) : 0; }
    // A ratio of 0 turns the rule off. With 0.5, a base at 400 of 1000 is hurt.
    bool Hurt() const { return pt->fBaseHPRatio != 0 && HP() < pt->fBaseHPRatio * FullHP(); }
    // True when the side's best unit fits its capacity, 30 percent of the price is in hand and
    // that unit's health is below 70 percent: at a price of 1000 the side needs capacity 1000 and
    // minerals 300.
    bool BestReady() const {
        return Q->fBestFullHP != 0 && Capacity() >= Q->fBestAPGAS && Minerals() >= 0.3f * Q->fBestAPGAS &&
               Q->fBestHP < 0.7f * Q->fBestFullHP;
    }
};

// Built afresh for each decision from borrowed pointers; don't store it. G and Q stay null for a
// side outside the array, which makes the view invalid.
XSideView View(const Button& b, const Button::XAutoPress& press) {
    XSideView v;
    const CXRenderBattleUI* host = CXSystems::GetBattleUI();
    v.scene = host ? host->GetScene() : nullptr;
    v.params = CXGameUIParams::ms_pSingleton;
    v.side = b.m_iTypeBase;
    if (v.scene && v.side >= 0 && v.side < ID_GROUP_BASE_COUNT) {
        v.G = &v.scene->m_XBattleGAS[v.side];
        v.Q = &v.scene->m_XBestAttackPower[v.side];
    }
    // The base is cast twice because health sits in the player part and the level and threat words
    // in the box part.
    v.base = ObjCast<CXPlayer>(press.pBase);
    v.box = ObjCast<CXBox>(press.pBase);
    v.pt = press.pPlayType;
    return v;
}

bool Same(float a, float b) { return CXTransform::IsEpsilonCompare(a, b); }
int GameMode(const XSideView& v) { return v.params ? v.params->m_iGameMode : 0; }

// The player camp's live factory units of one id (held ones only once released).
int LivePlayerUnits(int id, bool activeOnly) {
    const CXObjManager* objects = CXGames::GetObjManager();
    int n = 0;
    if (objects)
        for (const CXObj* o : objects->m_vPlayerUnits)
            if (const auto* p = ObjCast<const CXPlayer>(o); p && p->m_fHP > 0 && p->m_iType == id)
                if (!activeOnly || enemy_move::IsCounted(*p)) ++n;
    return n;
}

void RaiseCharge(Button& b, Button::XAutoPress& press, float share) {
    // The step's working copy is raised when there is one, since that is the charge the current
    // step is using. The max below means a charge can rise here but not fall.
    XCoolTime* cool = press.pCoolTime ? press.pCoolTime : &b.m_XCoolTime;
    cool->fHP = std::max(cool->fHP, share * cool->fFullHP);
}

// The count rule: the charge held near full while the live units reach the button's count.
void HoldNearFull(Button& b, Button::XAutoPress& press) {
    // For a full charge of 1000 this gives 900, or 999 when m_vTickSaved.y is negative. Both stay
    // short of full, so the button is ready soon after the count falls without firing now.
    RaiseCharge(b, press, 0.9f);
    if (b.m_vTickSaved.y < 0) {
        RaiseCharge(b, press, 0.999f);
        b.m_bCoolOverride = 1;
    }
}

bool IsUnitButton(const Button* o, int id) {
    return o && o->m_iTypeBase == ID_GROUP_BASE_PLAYER01 &&
           (o->m_iType == Button::ID_TYPE_UNIT || o->m_iType == Button::ID_TYPE_STAGE) && o->m_iID == id;
}

// Modes 0 to 3 draw a new type on each call and store it, and IsAutoSkillHeld later reads that
// stored value. Other modes keep the type they have.
int DrawPlayType(const XSideView& v) {
    CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton;
    int pt = types ? types->GetPlayType(v.side) : 0;
    const int mode = GameMode(v);
    if (mode >= 0 && mode <= 3) {
        // Type 1 comes up in 60 of 100 draws, 40 directly and 20 from the even split; types 0 and
        // 2 get 20 each.
        pt = Chance(40) ? 1 : std::rand() % 3;
        if (mode == 1) {
            const int d = static_cast<int>(scene_records::OptionsExtWord(scene_records::OFS_VERSUS_DIFFICULTY));
            // In mode 1 a lower difficulty word turns more draws into type 0: 30 percent at 0, 10
            // at 1, 5 at 2. Afterwards a type below 2 has a 5 percent chance of becoming 2.
            const float toZero = d == 2 ? 5.0f : d == 1 ? 10.0f : d == 0 ? 30.0f : 0.0f;
            if (toZero != 0 && Chance(toZero)) pt = 0;
            if (d >= 0 && d <= 3 && pt < 2 && Chance(5)) pt = 2;
        }
        if (types) types->SetPlayType(v.side, pt);
    }
    return pt;
}

int PlayerShieldItems(const XSideView& v) {
    // Reads the scene unchecked, so the view must be valid. It counts list 0 whichever side asks.
    const CXGameUIItemManager* items = v.scene->m_pXGameUIItemManager;
    int n = 0;
    if (items)
        for (const CXGameUIItem* i : items->m_listItem[0])
            if (i && i->m_iType == c_iItemShield) ++n;
    return n;
}

} // namespace

// Filters the press by price, then draws a play type and turns it into three answers: h to hold, r
// to rush, u to upgrade first. They reach press at the end, so its rush and upgrade words are
// fresh only when this returns 0.
int Button::IsAutoUnitPressHeld(XAutoPress& press) {
    const XSideView v = View(*this, press);
    if (!v.Valid()) return 0;
    const XBattlePlayType& pt = *v.pt;
    const float P = press.fPrice;
    if (!press.bVersus) {
        const float a = RowPrice(0, pt.iUnitRefA);
        // Saves for a better unit: with a reference price of 500 and capacity 800, a button
        // costing 200 may be held, because the side could store enough for the dearer one.
        if (v.Capacity() >= a && P < a && Chance(pt.fHoldRefA)) return 1;
    }
    // The same idea against the side's top unit price. With 1000 and ratios 0.8 and 0.5, capacity
    // from 800 holds buttons under 500. A top price of 0 skips the rule.
    const float H = v.scene->m_fUnitGASMax[v.side];
    if (H != 0 && v.Capacity() >= H * pt.fTopCapacityRatio && P < H * pt.fTopPriceRatio && Chance(pt.fHoldTop))
        return 1;
    if (press.bVersus) {
        press.bContinue = IsProduceContinue(0);
        const float c = RowPrice(0, pt.iUnitRefB);
        if (v.Capacity() >= c && P < c && Chance(pt.fHoldRefB)) return 1;
    } else {
        press.bContinue = 0;
    }
    press.bRich = v.Minerals() >= RowPrice(0, pt.iUnitRefRich) * pt.fRichRatio;
    const int type = DrawPlayType(v);

    bool h = false, r = false, u = false;
    // Open for the first 20 of every 150 ticks, so rushes come in bursts.
    const bool window = m_iTick % 150 < 20;
    // A saves, B rushes inside the window, C decides by rank and level, and F keeps the flags
    // already set.
    enum { A, B, C, F } next = C;
    switch (type) {
    case 2: next = Chance(10) ? B : A; break;
    case 1:
        if (v.BestReady() && Chance(30) && window) {
            h = r = true;
            next = F;
            break;
        }
        // A threatened base below 35 percent health, at a tenth of its top level or more, rushes
        // now and then: a 3 percent draw that also needs the wait count in the first 30 of each
        // 150.
        if (v.Level() >= 0.1f * static_cast<float>(v.LevelMax()) && v.HP() < 0.35 * v.FullHP() && v.ThreatA()) {
            if (++m_iWaitCount > 750) m_iWaitCount = 0;
            if (Chance(3)) r = m_iWaitCount % 150 < 30;
        } else {
            r = false;
        }
        if (v.BestReady()) {
            h = true;
            next = F;
        }
        break;
    case 0:
        if (v.BestReady())
            next = Chance(40) ? B : A;
        else
            r = false;
        break;
    default: break;
    }
    if (next == C) {
        const int n = v.Q->iAttackRankMax;
        const float price = m_iMechanicID ? m_fBattleGASMechanic : m_fBattleGAS;
        const float limit = m_iMechanicID ? pt.fRankLimit : 60.0f;
        // At top level a button must pass the rank limit: rank 4 of 5 gives 80, above the plain
        // limit of 60. The other way in is an early base, level 9 or lower, with its minerals
        // full.
        const bool ranked = v.Level() >= v.LevelMax() && n != 0 && price != 0 &&
                            static_cast<float>(m_iAttackRank * 100 / n) > limit && v.Minerals() >= price;
        if (ranked || (v.Level() <= 9 && v.Minerals() >= v.Capacity())) {
            h = false;
            r = u = true;
        } else {
            // r is left alone here, so a rush chosen by the waiting rule of type 1 survives.
            h = u = false;
        }
    } else if (next == A) {
        h = true;
        r = u = false;
    } else if (next == B) {
        h = true;
        r = window;
        u = false;
    }
    // A booster forces the rush before the versus answer is asked, because that answer depends on
    // it.
    if (m_iBoosterCount != 0) r = true;
    if (press.bVersus && SetBattlePVPAttackMode(press.pBase, type, h ? 1 : 0, r ? 1 : 0) == 1) return 1;
    if (m_iBoosterCount != 0) u = false;
    if (r) {
        // A rush produces at once and drops the rich flag, which would otherwise restart the level
        // count.
        press.bRich = 0;
        press.bContinue = 1;
        press.bPress = 1;
    }
    press.bRush = r;
    press.bUpgradeFirst = u;
    return 0;
}

// Last word before a versus unit is made. Waiting rules come first, then the rush shortcut, then
// the saving and reference holds. Several rules change the button or press even when they hold, so
// call it once per production attempt.
int Button::IsAutoUnitProduceHeld(XAutoPress& press) {
    const XSideView v = View(*this, press);
    if (!v.Valid() || !press.bVersus) return 0;
    const XBattlePlayType& pt = *v.pt;
    const float P = press.fPrice;
    // These three are references: writing them changes the button's lasting script words, while
    // w13 is a plain copy.
    float& w8 = m_vIndexSaved.x;
    float& w11 = m_vTickSaved.x;
    float& w12 = m_vTickSaved.y;
    const float w13 = m_vTickSaved.z;
    const std::vector<Button*>& row = v.scene->m_vBattleUnitPlayer;

    // The waiting rules of the stage producer kinds.
    if (w11 > 0) {
        const int id = static_cast<int>(w11);
        const bool any = std::any_of(row.begin(), row.end(), [id](const Button* o) { return IsUnitButton(o, id); });
        // Such a producer waits while a counted unit of the named id lives.
        if (m_iKind == 50 && !m_bCountLimit && static_cast<int>(w12) == -100 && w13 < 0 && LivePlayerUnits(id, true) > 0)
            return 1;
        // With no button left for that id the wait could not be answered, so the producer retires.
        if (!any) {
            m_iID = 0;
            m_iState = ID_STATE_FINISHED;
            return 1;
        }
    } else if (w11 < 0 && w8 == -1 && w12 > 0 && LivePlayerUnits(static_cast<int>(-w11), true) > 0) {
        w11 = 0;
        w12 = 0;
    }
    // Counts held units too, so units not yet released also fill the limit.
    if (m_iCount != 0 && LivePlayerUnits(m_iID, false) >= m_iCount) {
        HoldNearFull(*this, press);
        return 1;
    }
    if ((m_iKind == 50 || m_iKind == 52 || m_iKind == 54) && (m_iStartTick == 0 || m_iTick >= m_iStartTick) && w8 != 0) {
        // Emptied on each waiting pass, so charge gathered meanwhile can't fire the button once
        // the wait ends.
        if (press.pCoolTime) press.pCoolTime->fHP = 0;
        for (const Button* o : row) {
            if (o == this || !IsUnitButton(o, static_cast<int>(w8)) || !o->m_bCountLimit || o->m_vIndexSaved.z == 0)
                continue;
            // The wait ends when w13 reaches the other button's own mark. A positive w12 then
            // becomes a delay: at tick 600 with w12 120 the start moves to 720, and w12 is zeroed
            // so the delay is used once. A negative w12 asks for a nearly full charge instead.
            if (w13 > 0 && w13 >= o->m_vIndexSaved.z) {
                w8 = 0;
                if (w12 > 0) {
                    m_iStartTick = m_iTick + static_cast<int>(w12);
                    w12 = 0;
                    return 1;
                }
                if (w12 < 0) {
                    RaiseCharge(*this, press, 0.999f);
                    m_bCoolOverride = 1;
                }
            }
            // The first button that fits decides; later ones with the same id are not looked at.
            break;
        }
        if (w8 != 0 && LivePlayerUnits(static_cast<int>(w8), false) > 0) {
            HoldNearFull(*this, press);
            return 1;
        }
        // A positive w8 gives up once the retry count passes 28. A negative one need not wait for
        // that and flips between -1 and -2.
        if (w8 != 0 && (++m_iRetryCount > 28 || w8 <= 0)) {
            if (w8 > 0) w8 = 0;
            if (w12 > 0) m_iStartTick = m_iTick + static_cast<int>(w12);
            if (w12 < 0) {
                RaiseCharge(*this, press, 0.999f);
                m_bCoolOverride = 1;
            }
            if (w8 == -1)
                w8 = -2;
            else if (w8 == -2)
                w8 = -1;
        }
    }

    // Rush: only a stronger affordable button holds it.
    if (press.bRush) {
        for (const Button* o : row) {
            if (!o || o == this || !o->m_bDeckOpen || !o->m_bEnable) continue;
            // Without upgrade-first, only boosted buttons can outrank this one.
            if (!press.bUpgradeFirst && o->m_iBoosterCount == 0) continue;
            // Affordable is measured by capacity, not by minerals in hand, so a rush can wait for
            // a stronger unit the side must still save for. A mechanic price of 0 passes.
            const bool affordable = o->m_iMechanicID ? (o->m_fBattleGASMechanic == 0 || o->m_fBattleGASMechanic <= v.Capacity())
                                                     : o->m_fBattleGAS <= v.Capacity();
            if (affordable && o->m_fAttackPower > m_fAttackPower) return 1;
        }
        return 0;
    }

    // Saving, weak hold, forced production and the continue filter.
    const XBestAttackPower& Q = *v.Q;
    bool cont = press.bContinue != 0;
    if (Q.fBestAP != 0 && Q.fBestAPGAS != 0) {
        const float a = m_fAttackPower, B = Q.fBestAP, O = Q.fBestAPAll;
        // bestAll means this is the side's strongest unit, bestAfford that it matches the best
        // within reach. An epsilon compare is used because both are floats.
        const bool bestAll = Same(a, O), bestAfford = Same(a, B);
        if (pt.fBaseHPRatio != 0 && Chance(pt.fSaveLevelChance)) {
            static constexpr int kStart[4] = {200, 250, 150, 300};
            const int kind = v.params ? v.params->m_XGameVSPlayer[v.side][0].iFamily : 0;
            const int L = v.Level() + 6;
            // The sum grows with the square of the level. Family 0 at level 0 has L = 6, so 200 +
            // 100 * 5 * 6 / 2 = 1700; at level 4, L = 10 gives 4700.
            const float K = static_cast<float>((kind >= 0 && kind < 4 ? kStart[kind] : 0) + 100 * (L - 1) * L / 2);
            if (v.Minerals() < K * pt.fSaveLevelRate) {
                // Three cases may still spend: the strongest unit when payable, a hurt and
                // threatened base, and the best affordable unit under threat while minerals stay
                // below the second rate.
                const bool spared = (bestAll && v.Minerals() >= P) || (v.Hurt() && v.ThreatA()) ||
                                    (bestAfford && v.Minerals() >= P && v.ThreatA() && v.Minerals() < K * pt.fSaveLevelRateBest);
                if (!spared) return 1;
            }
        }
        float w = 100;
        if (a <= B && O != 0) {
            // The weaker the unit, the likelier the hold: power 30 against an affordable best of
            // 40 gives 25 percent, and the best itself gives 0. A unit above the affordable best
            // keeps the starting 100.
            w = 100 - a * 100 / B;
            if (!cont) {
                if (pt.fWeakHoldScale != 0) w *= pt.fWeakHoldScale;
            } else if (pt.fWeakPercent > a * 100 / O && !v.ThreatA()) {
                // With power 30 and an overall best of 60 the factor is (200 - 50) * 0.01 = 1.5,
                // so a 25 percent hold becomes 37.5.
                w *= (200 - a * 100 / O) * 0.01f;
            }
            w = std::clamp(w, 0.0f, 100.0f);
        }
        if (Chance(w)) return 1;
        float c = 0;
        const int n = Q.iAttackRankMax;
        if (n != 0 && static_cast<float>(m_iAttackRank * 100 / n) > pt.fRankLimit) c = pt.fRankForceChance;
        // Replaces the rank chance set above instead of adding to it, so a payable best unit goes
        // by its own odds.
        if (bestAfford && v.Minerals() >= P) c = bestAll ? pt.fForceBestChance : pt.fForceAffordChance;
        if (Chance(c)) {
            press.bRich = bestAll ? 1 : (Chance(pt.fForceWealthChance) ? 1 : press.bRich);
            press.bContinue = 1;
            // Forced production leaves here, past the reference holds and the level cycle below.
            return 0;
        }
        const int stageNo = v.params ? v.params->m_iBattleSelectedStage : 0;
        if (cont && stageNo >= 8 && stageNo <= 10 && !(m_iID >= 1 && m_iID <= 12) &&
            !CXGameUIStage::IsPlayerTypeHero(m_iID) && Chance(93)) {
            // cont mirrors press.bContinue for the rules below, so both have to change together.
            cont = false;
            press.bContinue = 0;
            press.bRich = 0;
        }
    }
    // 4 to 10: the reference-unit holds.
    const float cap = v.Capacity(), minerals = v.Minerals();
    // Four rows in turn. With a reference price of 600, capacity 900 and minerals 400, the side
    // may hold until it can pay for that unit.
    for (int k = 1; k <= 4; ++k) {
        const float p = RowPrice(0, pt.iUnitRefStep + k);
        if (cap > p && minerals < p && Chance(pt.fHoldStep)) return 1;
    }
    const float enemyRef = RowPrice(0, pt.iUnitRefEnemy);
    // While the enemy's capacity is below this price the unit is made at once, without the later
    // holds and without setting the level cycle.
    if (v.scene->m_XBattleGAS[ID_GROUP_BASE_ENEMY01].m_fGASMax < enemyRef) return 0;
    if (minerals < enemyRef && Chance(pt.fHoldEnemy)) return 1;
    if (cap > RowPrice(0, pt.iUnitRefC) && minerals < RowPrice(0, pt.iUnitRefD) && Chance(pt.fHoldRefC)) return 1;
    const float V = m_fBestUnitGAS;
    // A side set to continue has the chances of this and the next holds scaled by its profile.
    if (V != 0 && cap > V * pt.fBestUnitCapRatio && minerals < V &&
        Chance(pt.fHoldBestUnit * (cont ? pt.fContinueScaleA : 1)))
        return 1;
    if (v.side == ID_GROUP_BASE_PLAYER02 || v.side == ID_GROUP_BASE_PLAYER03) {
        const float ally = RowPrice(0, pt.iUnitRefAlly);
        if (cap > ally && minerals < ally && Chance(pt.fHoldAlly * (cont ? pt.fContinueScaleB : 1))) return 1;
    }
    // Drawn before the price is looked at, so the random sequence advances either way. With
    // capacity 1000 and 20 percent, buttons under 200 are held.
    const bool share = Chance(pt.fHoldShare * (cont ? pt.fContinueScaleC : 1));
    if (share && cap != 0 && P < cap * pt.fSharePercent * 0.01f) return 1;
    if (!cont && Chance(pt.fHoldIdle)) return 1;
    // The level cycle.
    if (v.scene->m_iBaseHitTick != 0) m_iBaseLV = 0;
    if (Chance(pt.fLevelResetChance)) {
        m_iBaseLV = 0;
        return 1;
    }
    if (minerals < cap * pt.fPoorRatio && Chance(pt.fHoldPoor)) return 1;
    // The floor keeps the cycle length at 1 or more, even with a negative profile addition.
    press.iLevelCycle = std::max(m_iBaseLVMax + pt.iLevelAdd, 1);
    if (press.bRich) m_iBaseLV = 0;
    return 0;
}

// t collects reasons to upgrade early, before minerals are full. It can pass the full-minerals
// test, but no reason gets past the threat test at the end.
int Button::IsAutoBaseUpgradeHeld(XAutoPress& press) {
    const XSideView v = View(*this, press);
    if (!v.Valid()) return 0;
    const XBattlePlayType& pt = *v.pt;
    const bool fullReady = press.bVersus && v.Q->fBestFullHP != 0 && v.Minerals() >= v.Capacity() &&
                           v.Q->fBestHP < 0.7f * v.Q->fBestFullHP;
    bool t = false;
    if (press.bVersus && IsSidePlayer(v.side)) {
        const float c = RowPrice(0, pt.iBaseUpUnitRow);
        // With the enemy's capacity below the reference price, none of the versus reasons is
        // drawn.
        if (v.scene->m_XBattleGAS[ID_GROUP_BASE_ENEMY01].m_fGASMax >= c) {
            t = Chance(pt.fBaseUpForceChance) || (v.Capacity() > c && Chance(pt.fBaseUpRichChance));
            if (v.Q->fBestAPAllGAS <= v.Capacity()) {
                const bool drop = Chance(pt.fBaseUpDropChance);
                // Once the strongest unit already fits the capacity, more room matters less: a
                // drop draw or a threat cancels the reason.
                t = t && !drop && !v.ThreatA();
            } else if (v.ThreatA() && v.Hurt()) {
                t = false;
            }
        }
    } else if (!press.bVersus && v.side == ID_GROUP_BASE_PLAYER01) {
        t = Chance(pt.fBaseUpSoloChance) || (v.Capacity() > RowPrice(0, 6) && Chance(pt.fBaseUpSoloRichChance));
    }
    // Overrides the cancelled cases above: capacity too small for the minimum price always counts
    // as a reason.
    if (m_fBattleGASMin != 0 && v.Capacity() < m_fBattleGASMin * pt.fBaseUpMinGASRate) {
        t = true;
        plat::LogDebug("CXGameUIBattleCreateButton::OnMovePlayer, m_fBattleGASMin, %.2f", m_fBattleGASMin);
    }
    if ((v.Level() >= v.LevelMax() || v.Minerals() < v.Capacity()) && !fullReady && !t) {
        // Two separate draws, either of which holds: at 50 percent each, the button waits in 75 of
        // 100 passes.
        if (Chance(pt.fBaseUpSkipRate) || Chance(pt.fBaseUpSkipRateAI)) return 1;
    } else if (v.Hurt() && v.ThreatA()) {
        return 1;
    }
    if (v.ThreatA()) return 1;
    // The gate test against the base's gate words is the production step's.
    press.fLevelWish = pt.fBaseUpGateLimit;
    return 0;
}

namespace {

bool TroopBoxInReach(const XSideView& v, float reach) {
    const CXObjManager* objects = CXGames::GetObjManager();
    CXGameUISingletons* names = CXGameUISingletons::ms_pSingleton;
    if (!objects || !names || !v.base) return false;
    for (int g : {7, 9, 13})
        for (CXObj* o : objects->m_listObj[g]) {
            const auto* box = ObjCast<const CXBox>(o);
            if (!box || (box->m_iBoxType != 9 && box->m_iBoxType != 13)) continue;
            if (names->GetObjectNameID(box->m_szName) != c_iTroopBoxNameID) continue;
            // Only the distance along x counts, and the box must also pass IsJumpingAir(0).
            if (std::fabs(box->m_vTransform.x - v.base->m_vTransform.x) < reach && box->IsJumpingAir(0)) return true;
        }
    return false;
}

// The side's skill button of that number: usable, and charged or not.
bool SkillButton(const XSideView& v, int skill, bool charged) {
    // Asks for a usable button in the given charge state. A missing or disabled one answers false
    // for both states, so false for "not charged" does not prove it is charged.
    for (const Button* o : v.scene->m_vBattleUnitPlayer)
        if (o && o->m_iTypeBase == v.side && o->m_iType == Button::ID_TYPE_SKILL && o->m_iID == skill && o->m_bEnable &&
            (o->m_XCoolTime.fHP >= o->m_XCoolTime.fFullHP) == charged)
            return true;
    return false;
}

int LiveCount(const std::vector<CXObj*>& list) {
    int n = 0;
    for (const CXObj* o : list)
        if (const auto* p = ObjCast<const CXPlayer>(o); p && p->m_fHP > 0) ++n;
    return n;
}

} // namespace

// First avoids acting together with the other player bases, then judges by skill number: 0 and 1
// need a usable attack and a threat, 2 moves an allied base. Other numbers go ahead once the
// shared draws are passed.
int Button::IsAutoSkillHeld(XAutoPress& press) {
    const XSideView v = View(*this, press);
    if (!v.Valid()) return 0;
    const XBattlePlayType& pt = *v.pt;
    const int skill = m_iID;
    if (press.bVersus) {
        // Gives the other two player sides: 2 and 4 for side 0, 0 and 4 for side 2, 0 and 2 for
        // side 4.
        const int others[2] = {v.side == ID_GROUP_BASE_PLAYER01 ? 2 : 0, v.side == ID_GROUP_BASE_PLAYER03 ? 2 : 4};
        for (int s : others) {
            const auto* o = ObjCast<const CXPlayer>(v.scene->m_pBattleBase.Get(s));
            if (!o || o->m_fHP <= 0) continue;
            if (o->GetMotion() == 10) return 1;
            float rate = skill == 2 ? pt.fMoveOtherSkipRate : pt.fSkillOtherSkipRate;
            // For side 0 looking at side 2, skill 1 uses the move rate, skill 0 the skill rate,
            // and skill 2 is not held by this draw.
            if (v.side == ID_GROUP_BASE_PLAYER01 && s == ID_GROUP_BASE_PLAYER02)
                rate = skill == 1 ? pt.fMoveOtherSkipRate : skill == 0 ? pt.fSkillOtherSkipRate : 0;
            if (Chance(rate)) return 1;
        }
    }
    // A finger press skips this draw but not the rules around it.
    if (!press.bFinger && Chance(pt.fSkillSkipRate)) return 1;
    const CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton;
    const int playType = types ? types->GetPlayType(v.side) : 0;
    if (skill == 0 || skill == 1) {
        if (!v.box || !v.base || v.box->m_bSkillLock) return 1;
        const XStatePlayer* row = v.base->m_pXStatePlayer;
        // The count is checked before GetAttack so that a short attack table is not read past its
        // end.
        const XAttack* a = row && row->iAttackMax > skill ? row->GetAttack(skill) : nullptr;
        if (!a || a->fRate == 0) return 1;
        bool ready = skill == 0 ? v.ThreatA() : v.ThreatB();
        if (v.side == ID_GROUP_BASE_PLAYER01 || v.side == ID_GROUP_BASE_PLAYER02) {
            const int other = v.side == ID_GROUP_BASE_PLAYER01 ? ID_GROUP_BASE_PLAYER02 : ID_GROUP_BASE_PLAYER01;
            // Between sides 0 and 2, a linked partner with a link count of 3 or more stands in for
            // the threat.
            if (const auto* ob = ObjCast<const CXBox>(v.scene->m_pBattleBase.Get(other)))
                if (ob->m_bLinked && ob->m_iLinkCount >= 3) ready = true;
        }
        // Comes after the reasons to fire because it overrules them; play type 2 ignores it.
        if (playType != 2 && TroopBoxInReach(v, a->fMaxDist)) ready = false;
        // Each shield item gets its own draw while the base is above 80 percent health, so two
        // items hold in about 99.5 of 100 passes.
        if (ready && v.scene->m_XBattleGAS[ID_GROUP_BASE_ENEMY01].m_iFrameWord == 0)
            for (int n = PlayerShieldItems(v); n > 0; --n)
                if (Chance(93) && v.HP() > 0.8 * v.FullHP()) return 1;
        const CXGameUIStage* stage = v.scene->m_pXGameUIStage;
        // In mode 0 an unfinished quest of type 4 keeps these skills back.
        const bool questOK = GameMode(v) != 0 || !stage || stage->m_XStageQuest.iType != 4 || stage->m_XStageQuest.bDone;
        return ready && questOK ? 0 : 1;
    }
    if (skill != 2) return 0;
    // Side 0 gets no automatic move; only the two allied bases can pass.
    if (v.side != ID_GROUP_BASE_PLAYER02 && v.side != ID_GROUP_BASE_PLAYER03) return 1;
    if (!v.box || !v.base) return 1;
    const float x = v.base->m_vTransform.x, x0 = v.base->m_vTransformInit.x, r = v.box->m_fMoveDistance;
    const CXObjManager* objects = CXGames::GetObjManager();
    // At the starting point the question is whether to leave, at the far end whether to act again.
    // A base between the two passes without further tests.
    if (x <= x0) {
        bool go = false;
        if (playType == 2) {
            if (Chance(50)) return 1;
            go = Chance(50) && v.ThreatA();
        }
        if (!go) {
            const int players = objects ? LiveCount(objects->m_vPlayerUnits) : 0;
            const int enemies = objects ? LiveCount(objects->m_vEnemyUnits) : 0;
            // Leaving needs a threat, three live units in both camps and at least half the base's
            // health. Play type 2 can skip this, but only under threat and on a second even draw.
            if (!v.ThreatA() || players < 3 || enemies < 3 || v.HP() < 0.5 * v.FullHP()) return 1;
        }
        // A stored shield or a usable skill 1 still charging keeps the base at home, even when
        // play type 2 chose to go.
        if (PlayerShieldItems(v) > 0 || SkillButton(v, 1, false)) return 1;
    } else if (x >= x0 + r) {
        bool go = false;
        if (playType == 2) {
            if (Chance(50)) return 1;
            go = Chance(50) && v.ThreatA();
        }
        // Under threat with less than 30 percent health the base passes at once. Otherwise it
        // needs threat B, plus threat A or health of 70 percent or less, and it stays while skill
        // 0 is charged and no shield is stored.
        if (!go && !(v.ThreatA() && v.HP() < 0.3 * v.FullHP())) {
            if (!v.ThreatB() || (!v.ThreatA() && v.HP() > 0.7 * v.FullHP())) return 1;
            if (SkillButton(v, 0, true) && PlayerShieldItems(v) == 0) return 1;
        }
    }
    return 0;
}
