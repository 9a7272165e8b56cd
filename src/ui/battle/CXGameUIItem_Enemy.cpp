// The enemy side's item tactics: each frame an enemy item decides by its type whether the enemy uses it
// now; a use runs the effect in the same frame. The order of the rand() draws is part of the behaviour.
#include "ui/battle/CXGameUIItem.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "render/CXSurface.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/ItemAccess.h"
#include "ui/battle/ItemEffects.h"

#include <cstdlib>
#include <vector>

using namespace item_access;
using namespace item_fx;

namespace {

using Item = CXGameUIItem;

// What one enemy decision sees.
struct XEnemyFrame {
    // The enemy's first base. OnMoveEnemy returns before deciding when it is missing or at 0 HP,
    // so the decisions read it without a check.
    CXBox* E = nullptr;
    // The player's first base, which may be null; a decision that needs it has to test it.
    CXBox* P = nullptr;
    // Set in modes 1, 2 and 6, and in mode 0 for stage type 6. It adds unit count limits and, for
    // many items, wider scans.
    bool C = false;
    // N is a fresh limit of 2 to 5 units when C is set and 0 otherwise. EU and PU are the numbers
    // of enemy and player units.
    int N = 0, EU = 0, PU = 0;
    // A forced item is never skipped. A skipped frame starts with t at 0, but some decisions can
    // still raise it.
    bool forced = false, skip = false;
    // Nonzero means use the item, provided the verdict is VERDICT_T.
    int t = 0;
};

// A decision ends the frame without a use, decides t, or uses the item at once.
enum EVerdict { VERDICT_NONE, VERDICT_T, VERDICT_NOW };

bool IsGrabbed(const CXPlayer* p) { return p->IsAnimationGrab() != 0 || p->m_bGrabAttack != 0; }
double HP(const CXPlayer* p) { return static_cast<double>(p->m_fHP); }
double Full(const CXPlayer* p) { return static_cast<double>(p->m_fHPMax); }

// Live objects (not removed, with HP) of groups, in list order.
std::vector<CXPlayer*> Scan(std::initializer_list<int> groups) {
    // The results follow the order in which the groups are given, then the order inside each
    // group.
    std::vector<CXPlayer*> out;
    for (int g : groups)
        for (CXPlayer* p : Units(g))
            out.push_back(p);
    return out;
}

// A nonzero count holds back several items, so the enemy does not start them while one of its item
// shots is still active.
int OwnItemShots() {
    CXObjManager* m = Objects();
    int n = 0;
    if (m)
        for (CXObj* o : m->m_listObj[11]) {
            if (o->IsDeactive()) continue;
            const int id = NameID(o);
            if (id == 150 || id == 152 || id == 154 || id == 156 || id == 185) ++n;
        }
    return n;
}

bool AnyStimpacked(int group) {
    for (const CXPlayer* p : Units(group))
        if (p->m_iStimpack != 0) return true;
    return false;
}

// Own shield bubbles: on an enemy unit or on a box of an enemy side.
bool OwnBubble(bool basesOnly) {
    // Boxes with an odd index belong to the enemy, so 1 and 3 match while 0 and 2 do not. With
    // basesOnly set, units are ignored and the box must also be a base.
    for (CXFx* f : EffectsNamed(41, -1)) {
        const CXObj* t = f->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get();
        if (!basesOnly && t->m_iGroup == 9) return true;
        const auto* b = ObjCast<const CXBox>(t);
        if (b && t->m_iGroup == 7 && b->m_iBoxIndex % 2 == 1 && (!basesOnly || b->m_iBoxType == CXBox::ID_TYPE_BOX_BASE))
            return true;
    }
    return false;
}

// Freeze, air fighter and nuclear bomb check this when C is set, since the player could still
// answer with a shield.
bool PlayerHasShieldItem() {
    if (const CXGameUIItemManager* m = Manager())
        for (const CXGameUIItem* o : m->m_listItem[0])
            if (o->m_iType == Item::ID_TYPE_SHIELD) return true;
    return false;
}

bool EnemyCountDown() {
    if (const CXGameUIItemManager* m = Manager())
        for (const CXGameUIItem* o : m->m_listItem[1])
            if (o->m_iType == Item::ID_TYPE_NUCLEARBOMB_COUNTDOWN) return true;
    return false;
}

int PlayType() {
    // Without the singleton this gives 0, which the callers treat like 1, the pair of types with
    // the tighter limits.
    const CXGameUIPlayType* pt = CXGameUIPlayType::ms_pSingleton;
    return pt ? pt->GetPlayType(1) : 0;
}

bool VersusStage8To10() {
    const CXGameUIParams* p = CXGameUIParams::ms_pSingleton;
    return p && p->m_iBattleSelectedStage >= 8 && p->m_iBattleSelectedStage <= 10;
}

bool Chance1() { return CXSurface::IsRandom(100, 1) != 0; }
// The named list holds fewer than 4, 6, 8 or 10 units.
bool BigCrowdHolds(int count) { return count < std::rand() % 4 * 2 + 4; }

// Without a scene the frame is 0, so every test for at least 600 frames stays closed.
int BattleFrame() {
    const CXGameUIScene* s = Scene();
    return s ? s->m_iGameStartTick : 0;
}

EVerdict DecideShield(XEnemyFrame& f) {
    const bool stim = AnyStimpacked(9);
    if (stim) f.t = 0;
    const std::vector<CXPlayer*> scanned = f.C ? Scan({13, 9, 11}) : Scan({13, 9});
    int B = 0;
    for (const CXPlayer* p : scanned)
        if (!p->m_bItemShield) ++B;
    const int Sh = OwnItemShots();
    const size_t Fp = EffectsNamed(42, 10).size(), Fe = EffectsNamed(42, 9).size();
    // The candidate survives only while no player unit carries a freeze effect, no enemy item shot
    // is active and at least one scanned object lacks a shield.
    int cand = Fp == 0 && Sh == 0 && B > 0 ? f.t : 0;
    if (f.C) {
        if (f.PU < f.N || f.EU < f.N) cand = 0;
        const int pt = PlayType();
        if ((pt == 0 || pt == 1) && !f.forced && f.P) {
            CXObjManager* m = Objects();
            // In play types 0 and 1 an unforced shield also looks at the last unit in the enemy's
            // list, which must be within 1000 of the player's base.
            const CXObj* last = m && !m->m_vEnemyUnits.empty() ? m->m_vEnemyUnits.back() : nullptr;
            if (last && std::abs(last->m_vTransform.x - f.P->m_vTransform.x) > 1000) cand = 0;
        }
    }
    // With player units on the field, an unforced shield can therefore only come from the freeze
    // test at the end.
    if (!f.forced) cand = 0;
    // With no player units the candidate is not used at all. The shield then depends on an
    // unshielded object being there and on the player's base being in motion 10.
    if (f.PU == 0) {
        f.t = 0;
        if (B > 0) {
            CXGameUIScene* s = Scene();
            const CXObj* pb = s ? s->GetBattleBasePlayer() : nullptr;
            f.t = pb && pb->GetMotion() == 10;
        }
    } else {
        f.t = cand;
    }
    if (CXGameUIItemManager* m = Manager()) m->m_bAutoItemEnemy[2] = 1;
    // A freeze effect on an own unit uses the shield whatever t says, even in a skipped frame.
    return Fe > 0 ? VERDICT_NOW : VERDICT_T;
}

EVerdict DecideFreeze(XEnemyFrame& f) {
    int F = 0;
    // Counts player units that a freeze could still catch: not waiting for rebirth and not already
    // iced.
    for (const CXPlayer* p : Units(10))
        if (p->m_iRebirthDelay == 0 && !p->m_bIced) ++F;
    const size_t Sp = EffectsNamed(41, 10).size();
    const int Sh = OwnItemShots();
    int B = 0;
    if (CXObjManager* m = Objects()) {
        bool stop = false;
        static constexpr int c_iGroups[3] = {13, 10, 11};
        for (int k = 0; k < (f.C ? 3 : 2); ++k) {
            const int g = c_iGroups[k];
            for (CXObj* o : m->m_listObj[g]) {
                // The first bubble held by an enemy unit or enemy box ends the whole count, so B
                // keeps only what was found before it. If that bubble comes first, B is 0 and t is
                // cleared below.
                if (g == 13 && NameID(o) == 41) {
                    const CXObj* t = static_cast<CXPlayer*>(o)->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get();
                    const auto* b = ObjCast<const CXBox>(t);
                    if (t && (t->m_iGroup == 9 || (b && t->m_iGroup == 7 && b->m_iBoxIndex % 2 == 1))) {
                        stop = true;
                        break;
                    }
                }
                if (IsLive(o)) ++B;
            }
            if (stop) break;
        }
    }
    if (!(Sh == 0 && F > 0 && B > 0 && f.PU > 0)) f.t = 0;
    if (!f.C) {
        // A shielded player unit sets t again after the tests above may have cleared it, so this
        // line has to come after them.
        if (Sp > 0) f.t = 1;
        return VERDICT_T;
    }
    const int pt = PlayType();
    if (pt == 0 || pt == 1) f.t = 0;
    else if (VersusStage8To10() && !(Sp > 0 || f.EU >= f.N)) f.t = 0;
    if (PlayerHasShieldItem()) f.t = 0;
    // Placed after the play type and shield item tests, so a shielded player unit overrides both.
    // The unit count limit below applies only without one.
    if (Sp > 0) return VERDICT_NOW;
    if (f.PU < f.N) f.t = 0;
    return VERDICT_T;
}

// The air fighter and the nuclear bomb.
EVerdict DecideStrike(XEnemyFrame& f, bool nuclear) {
    // The chance is drawn first and can raise t even in a skipped frame.
    const int t0 = Chance1() ? 1 : f.t;
    int Sp = 0;
    // Only shields whose holder is a unit with HP left are counted.
    for (CXFx* b : EffectsNamed(41, 10))
        if (const auto* u = b->m_ppTarget[CXPlayer::ID_TARGET_TARGET].As<CXPlayer>(); u && u->m_fHP != 0) ++Sp;
    const size_t Fp = EffectsNamed(42, 10).size();
    if (!f.C) {
        f.t = t0;
    } else {
        int a = t0;
        const int pt = PlayType();
        if (pt == 0 || pt == 1) a = 0;
        else if (VersusStage8To10() && !(Sp > 0 || f.EU >= f.N)) a = 0;
        if (PlayerHasShieldItem()) a = 0;
        if (Sp > 0) {
            // The air fighter goes at once, but the nuclear bomb goes through t so that the
            // countdown test below can still stop it.
            if (!nuclear) return VERDICT_NOW;
            f.t = 1;
        } else {
            f.t = Fp > 0 || f.PU < f.N ? 0 : a;
        }
    }
    if (nuclear && EnemyCountDown()) f.t = 0;
    return VERDICT_T;
}

// The meteor and the lightning share their first steps.
int RainStart(XEnemyFrame& f, const Item& item, uint32_t least) {
    // The value returned is a candidate, not the final t. The item must have reached its least
    // tick and the battle frame 600.
    const int t0 = Chance1() ? 1 : f.t;
    int a = item.m_iTick < least || BattleFrame() < 600 ? 0 : t0;
    // Once the wait has run past its length, the chance can set the candidate even though the tick
    // and frame limits have just cleared it.
    if (item.m_iRunTick > item.m_iRunLength && Chance1()) a = 1;
    return a;
}

EVerdict DecideMeteor(XEnemyFrame& f, const Item& item) {
    if (!f.P) return VERDICT_NONE;
    const int a = RainStart(f, item, 300);
    // With 5 player units, a drawn limit of 4 lets the meteor through, while 6, 8 and 10 hold it
    // back.
    f.t = BigCrowdHolds(f.PU) ? 0 : a;
    // A base at 600 of 10000 HP is below 7 percent and can override the crowd limit. The chance is
    // drawn only when the HP test holds, so the number of draws depends on the base's state.
    if (HP(f.E) < 0.07 * Full(f.E) && Chance1()) f.t = 1;
    // Tested last, so it also stops the emergency use, and the draws above have already been made
    // by then.
    if (OwnBubble(false) || !EffectsNamed(42, 10).empty()) return VERDICT_NONE;
    return VERDICT_T;
}

EVerdict DecideLightning(XEnemyFrame& f, const Item& item) {
    if (!f.P) return VERDICT_NONE;
    const int a = RainStart(f, item, 450);
    f.t = BigCrowdHolds(f.PU) ? 0 : a;
    if (HP(f.E) < 0.05 * Full(f.E) && Chance1()) f.t = 1;
    // Comes after the emergency chance and so cancels that as well.
    if (OwnItemShots() > 0) f.t = 0;
    if (const XBattleGAS* g = SideGAS(0)) {
        // A maximum of 0 switches the limit off. Otherwise a player already at the unit limit
        // makes the enemy keep its lightning.
        if (g->m_iUnitMax != 0 && g->iUnitTotal >= g->m_iUnitMax) {
            plat::LogDebug(
                "XManager->m_pXGameUIScene->m_XBattleGAS[CXGameUIScene::ID_GROUP_BASE_PLAYER01].iUnitTotal %d, %d",
                g->iUnitTotal, g->m_iUnitMax - 1);
            f.t = 0;
        }
        if (g->m_iCoolingTick != 0) return VERDICT_NONE;
    }
    return VERDICT_T;
}

EVerdict DecideCoolingTime(XEnemyFrame& f, const Item& item) {
    if (!f.P) return VERDICT_NONE;
    const int t0 = Chance1() ? 1 : f.t;
    // Here a large own crowd holds the item back: 7 enemy units fail against a limit of 4 or 6 and
    // pass against 8 or 10. The limit is drawn only when both time tests have passed.
    int a = item.m_iTick < 600 || BattleFrame() < 600 || f.EU > std::rand() % 4 * 2 + 4 ? 0 : t0;
    if (HP(f.E) < 0.05 * Full(f.E) && Chance1()) a = 1;
    const XBattleGAS* g1 = SideGAS(1);
    // This and the tests below follow the emergency chance, so they block it too.
    if (g1 && g1->m_fGASMax < 3000) a = 0;
    if (const XBattleGAS* g0 = SideGAS(0); g0 && g0->m_iUnitMax != 0 && g0->iUnitTotal >= g0->m_iUnitMax) {
        plat::LogDebug(
            "2. XManager->m_pXGameUIScene->m_XBattleGAS[CXGameUIScene::ID_GROUP_BASE_PLAYER01].iUnitTotal %d, %d",
            g0->iUnitTotal, g0->m_iUnitMax);
        a = 0;
    }
    if (g1 && (g1->m_iHalt != 0 || g1->m_iStunTick != 0)) a = 0;
    f.t = SideBase(1) ? a : 0;
    // One base button whose least price is above the resource maximum is enough to block the item,
    // for example 4000 against a maximum of 3500.
    if (const CXGameUIScene* s = Scene(); s && g1)
        for (const CXGameUIBattleCreateButton* b : s->m_vBattleCreateEnemy)
            if (b && b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_BASE && b->m_fBattleGASMin > g1->m_fGASMax) f.t = 0;
    return VERDICT_T;
}

EVerdict DecideZombieBomb(XEnemyFrame& f, const Item& item) {
    int a = item.m_iTick < 750 || BattleFrame() < 600 ? 0 : f.t;
    // Below 15 percent HP the chance skips the time limits but not the last test: an active item
    // shot or a small player crowd still clears t.
    if (HP(f.E) < 0.15 * Full(f.E) && Chance1()) a = 1;
    if (const XBattleGAS* g1 = SideGAS(1); g1 && g1->m_iCoolingTick != 0) return VERDICT_NONE;
    f.t = OwnItemShots() > 0 || BigCrowdHolds(f.PU) ? 0 : a;
    return VERDICT_T;
}

EVerdict DecideStimpacks(XEnemyFrame& f, const Item& item) {
    const int K = f.C ? OwnItemShots() : 0;
    int J = 0;
    // Only objects with at least 30 percent HP and no running boost count as worth a stimpack.
    for (const CXPlayer* p : f.C ? Scan({13, 9, 11}) : Scan({13, 9}))
        if (HP(p) >= 0.3 * Full(p) && p->m_iBoostTick == 0) ++J;
    const size_t Fe = EffectsNamed(42, 9).size();
    int a = K == 0 && J > 0 && item.m_iTick >= 750 && BattleFrame() >= 600 ? f.t : 0;
    if (f.C) {
        // With C set, a frozen own unit sets the candidate whatever the earlier tests said.
        // Otherwise 2 to 5 units are needed, or just 1 when the chance comes up.
        if (Fe > 0)
            a = 1;
        else if (f.EU < (Chance1() ? 1 : std::rand() % 4 + 2))
            a = 0;
    }
    const XBattleGAS* g1 = SideGAS(1);
    // SideStimpacks ends its search at the first boosted unit, so a use while one is active could
    // reach few units or none.
    if (AnyStimpacked(9) || (g1 && g1->m_iCoolingTick != 0)) a = 0;
    if (f.EU == 0) return VERDICT_NONE;
    // The same two names are passed over by SideStimpacks, so if every unit carries one of them
    // the item would reach nobody.
    bool allNamed = true;
    for (const CXPlayer* p : Units(9))
        if (p->m_pGameItemName != "zombie bomb booster" && p->m_pGameItemName != "rapid production booster")
            allNamed = false;
    f.t = allNamed ? 0 : a;
    return VERDICT_T;
}

// Keeps the enemy to one live box of each defence type at a time.
bool EnemyBoxStands(int object) {
    if (CXObjManager* m = Objects())
        for (CXObj* o : m->m_listObj[7])
            if (auto* b = ObjCast<CXBox>(o); b && IsLive(b) && b->m_iType == object && b->m_iBoxSide == 9) return true;
    return false;
}

// Motions 2, 3 and 28 block a placement. A missing base counts as motion 0 and is not busy, so
// callers test for the base themselves.
bool BaseBusy(const CXObj* base) {
    const int mo = base ? base->GetMotion() : 0;
    return mo == 2 || mo == 3 || mo == 28;
}

EVerdict DecideDefense(XEnemyFrame& f, const Item& item) {
    const XBattleGAS* g1 = SideGAS(1);
    CXObj* base1 = SideBase(1);
    if (item.m_iType != Item::ID_TYPE_DEFENSE06) {
        int b = f.t;
        if ((g1 && g1->m_fGAS < item.m_fBattleGAS) || !item.m_bEnable) b = 0;
        if (EnemyBoxStands(item.m_iCreateID)) b = 0;
        if (BaseBusy(base1)) b = 0;
        // While the item is younger than 180 ticks a random test can still hold it back; after
        // that the test is not drawn.
        f.t = !base1 || (item.m_iTick < 180 && CXSurface::IsRandom(100, 80)) ? 0 : b;
        if (f.EU < std::rand() % 4 + 2 && CXSurface::IsRandom(100, 80)) return VERDICT_NONE;
        return VERDICT_T;
    }
    int b = 0;
    auto* e = ObjCast<CXBox>(base1);
    // The sixth type ignores t and builds its answer from 0, so the skip flag has to be tested
    // here.
    if (e && g1 && g1->m_fGAS >= item.m_fBattleGAS && item.m_bEnable && !f.skip) {
        const double h = HP(e), m = Full(e);
        // The first matching case decides. With m_fParam 0.3 and 10000 full HP, an attacked base
        // below 3000 is enough alone. Otherwise m_fDP below half needs more than 6 player units,
        // and HP below half needs more than 3.
        if (e->m_bBoxAttack && item.m_fParam != 0 && h < item.m_fParam * m)
            b = 1;
        else if (e->m_fDP != 0 && static_cast<double>(e->m_fDP) < 0.5 * static_cast<double>(e->m_fDPMax))
            b = f.PU > 6;
        else if (h < 0.5 * m)
            b = f.PU > 3;
    }
    // PlaceDefense sets the first trap word to 1 on the enemy's trap, so this finds one that is
    // already standing and stops a second.
    if (CXObjManager* mgr = Objects())
        for (CXObj* o : mgr->m_listObj[13])
            if (auto* p = ObjCast<CXPlayer>(o); p && IsLive(p) && p->m_iType == item.m_iCreateID && p->m_iTrapWord[0] == 1)
                b = 0;
    if (BaseBusy(base1)) b = 0;
    f.t = base1 ? b : 0;
    if (item.m_iTick < 180 && CXSurface::IsRandom(100, 80)) return VERDICT_NONE;
    return VERDICT_T;
}

// Units that a spirit, clone or convert would reach (the clone count stops at the first spirit).
int Candidates(int type, int group) {
    int n = 0;
    for (const CXPlayer* p : Units(group)) {
        // For a clone, the first spirit ends the count, while the other types merely pass over
        // spirits.
        if (type == Item::ID_TYPE_CLONE && p->m_bSpirit) break;
        if (IsGrabbed(p) || p->m_bClone || p->m_bConverted || p->m_iStimpack != 0) continue;
        if (type != Item::ID_TYPE_CLONE && p->m_bSpirit) continue;
        if (type == Item::ID_TYPE_SPIRIT && !CXGameUIStage::IsSpiritItemPlayer(p->m_iType)) continue;
        ++n;
    }
    return n;
}

EVerdict Decide(XEnemyFrame& f, Item& item) {
    // Tells whether an own unit is frozen. With C set, that alone is enough to use heal or rage.
    const bool frozenOwn = !EffectsNamed(42, 9).empty();
    switch (item.m_iType) {
    case Item::ID_TYPE_HEAL: {
        int H = 0;
        for (const CXPlayer* p : Scan({13, 9}))
            if (HP(p) <= 0.5 * Full(p)) ++H;
        if (H == 0) f.t = 0;
        if (f.C) {
            if (frozenOwn) f.t = 1;
            else if (f.EU < f.N) f.t = 0;
        }
        return VERDICT_T;
    }
    case Item::ID_TYPE_RAGE: {
        int R = 0;
        for (const CXPlayer* p : f.C ? Scan({13, 9, 11}) : Scan({13, 9}))
            if (HP(p) >= 0.3 * Full(p) && p->m_iBoostTick == 0) ++R;
        const int Sh = f.C ? OwnItemShots() : 0;
        if (!(R > 0 && Sh == 0)) f.t = 0;
        if (f.C) {
            if (frozenOwn) f.t = 1;
            else if (f.EU < f.N) f.t = 0;
        }
        return VERDICT_T;
    }
    case Item::ID_TYPE_SHIELD: return DecideShield(f);
    case Item::ID_TYPE_SKILL: {
        int W = 0;
        for (const CXPlayer* p : f.C ? Scan({9, 11}) : Scan({9}))
            if (p->GetMotion() == 10) ++W;
        const int Sh = f.C ? OwnItemShots() : 0;
        if (AnyStimpacked(9) || W == 0 || Sh > 0) f.t = 0;
        if (f.C && f.EU < f.N) return VERDICT_NONE;
        return VERDICT_T;
    }
    case Item::ID_TYPE_FREEZE: return DecideFreeze(f);
    case Item::ID_TYPE_MINERAL: {
        if (f.E->m_iBoxLevel < 3) return VERDICT_NONE;
        const XBattleGAS* g1 = SideGAS(1);
        const CXGameUIScene* s = Scene();
        // The item adds half of the maximum, so above half a part would be lost: at 600 of 1000
        // the gain of 500 would be cut to 400.
        if (BattleFrame() < 600 || (g1 && (g1->m_bGASStop || g1->m_fGAS > 0.5f * g1->m_fGASMax)) ||
            (s && s->m_iBoostEnemy))
            f.t = 0;
        return VERDICT_T;
    }
    case Item::ID_TYPE_BASESHIELD:
        if (f.E->m_fHP == 0) return VERDICT_NONE;
        if (HP(f.E) > 0.3 * Full(f.E)) {
            f.t = 0;
            return VERDICT_T;
        }
        // At 30 percent HP or less the base must also be under attack, unless the use is forced.
        if (!f.E->m_bBoxAttack && !f.forced) return VERDICT_NONE;
        if (GameMode() == 0) {
            plat::LogDebug("case CXItem::ID_TYPE_BASESHIELD, %d", item.m_iTick);
            // In mode 0 the item can no longer be used after 6000 ticks, even when it is forced.
            if (item.m_iTick > 6000) return VERDICT_NONE;
        }
        return f.forced ? VERDICT_NOW : VERDICT_T;
    case Item::ID_TYPE_NUCLEARBOMB: return DecideStrike(f, true);
    case Item::ID_TYPE_AIRFIGHTER: return DecideStrike(f, false);
    case Item::ID_TYPE_SPIRIT:
    case Item::ID_TYPE_CLONE:
        if (Candidates(item.m_iType, 9) == 0) f.t = 0;
        if (f.C && f.EU < f.N) return VERDICT_NONE;
        return VERDICT_T;
    case Item::ID_TYPE_CONVERT:
        if (Candidates(item.m_iType, 10) == 0) f.t = 0;
        if (f.C && f.PU < f.N) return VERDICT_NONE;
        return VERDICT_T;
    case Item::ID_TYPE_COOLTIME: {
        const CXGameUIScene* s = Scene();
        const XBattleGAS* g1 = SideGAS(1);
        int n = 0, ready = 0;
        if (s)
            for (const CXGameUIBattleCreateButton* b : s->m_vBattleUnitEnemy) {
                if (!b || (b->m_iType != CXGameUIBattleCreateButton::ID_TYPE_UNIT &&
                           b->m_iType != CXGameUIBattleCreateButton::ID_TYPE_STAGE))
                    continue;
                if (!b->m_bDeckOpen || !b->m_bEnable) continue;
                ++n;
                if (b->m_XCoolTime.fHP >= 0.9f * b->m_XCoolTime.fFullHP) ++ready;
            }
        // The truncated share sets the limit: with 5 open buttons it is 4, so at most 3 may be
        // ready. With a single button it is 0 and the item is not used.
        const bool use = s && s->m_iBoostEnemy2 == 0 && f.E->m_iBoxLevel > 0 && BattleFrame() >= 600 && g1 &&
                         g1->m_fGAS >= 0.3f * g1->m_fGASMax && !f.skip && ready < static_cast<int>(n * 90 * 0.01);
        if (!use) return VERDICT_NONE;
        f.t = 1;
        return VERDICT_T;
    }
    case Item::ID_TYPE_MINERALBOOSTER:
    // These two have no conditions of their own and go whenever the frame is not skipped.
    case Item::ID_TYPE_BASEENERGY: return VERDICT_T;
    case Item::ID_TYPE_METEOR: return DecideMeteor(f, item);
    case Item::ID_TYPE_LIGHTNING: return DecideLightning(f, item);
    case Item::ID_TYPE_COOLINGTIME: return DecideCoolingTime(f, item);
    case Item::ID_TYPE_ZOMBIEBOMB: return DecideZombieBomb(f, item);
    case Item::ID_TYPE_STIMPACKS: return DecideStimpacks(f, item);
    default:
        if (item.m_iType >= Item::ID_TYPE_DEFENSE01 && item.m_iType <= Item::ID_TYPE_DEFENSE06) return DecideDefense(f, item);
        return VERDICT_NONE; // 21, 22 and the countdown are never created on this side
    }
}

} // namespace

void CXGameUIItem::OnMoveEnemy() {
    if (m_iState == ID_STATE_DEACTIVE || m_bUsed) return;
    XEnemyFrame f;
    f.E = FirstBase(EnemySide().iOwnBases);
    // Everything in Decide relies on this test for f.E.
    if (!f.E || f.E->m_fHP == 0 || IsCooling()) return;
    f.P = FirstBase(PlayerSide().iOwnBases);
    f.forced = m_bForceUse != 0;
    if (m_iType == ID_TYPE_BASESHIELD && OwnBubble(true)) return;
    // While a deletion is queued on the enemy's list, unforced items wait for a later frame.
    if (!f.forced)
        if (const CXGameUIItemManager* m = Manager(); m && m->HasQueuedDelete(1)) return;
    const int mode = GameMode();
    f.C = mode == 1 || mode == 2 || mode == 6 || (mode == 0 && StageType() == 6);
    // The draw is made only when C is set, before any draw inside Decide; moving it would change
    // all later results.
    f.N = f.C ? std::rand() % 4 + 2 : 0;
    if (CXObjManager* m = Objects()) {
        f.EU = static_cast<int>(m->m_vEnemyUnits.size());
        f.PU = static_cast<int>(m->m_vPlayerUnits.size());
    }
    // The random test comes before the tick test, so it is evaluated even for an item younger than
    // 20 ticks, which is skipped in any case.
    f.skip = !f.forced && (CXSurface::IsRandom(100, 30) != 0 || m_iTick < 20);
    f.t = f.skip ? 0 : 1;
    const EVerdict v = Decide(f, *this);
    // VERDICT_NOW passes without a look at t, so it works even in a skipped frame.
    if (v == VERDICT_NONE || (v == VERDICT_T && !f.t)) return;
    OnUseEnemy();
}
