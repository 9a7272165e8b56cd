// The player-side item decision: a touch, the automatic item tactics or a forced use by the hit code, then
// the refusals and gates; a use runs the item's effect in the same frame.
#include "ui/battle/CXGameUIItem.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "shell/CXButton.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/ItemAccess.h"
#include "ui/battle/ItemEffects.h"

#include <cstdlib>
#include <vector>

using namespace item_access;

// State of one item's decision for one frame, filled by OnMovePlayer and DecidePlayer and finished
// by ApplyPlayerGates. Nothing in it lasts to the next frame.
struct CXGameUIItem::XDecision {
    int r1 = 0, r2 = 0;
    CXBox* P = nullptr; // the player's base: the first of sides 0, 2, 4
    CXObj* base0 = nullptr;
    bool C = false, A = false;
    // N is the crowd size asked of automatic use; PU and EU count the player's and the enemy's
    // units.
    int N = 0, PU = 0, EU = 0;
    bool touched = false, decided = false, manual = false, forced = false;
    // u is the verdict and starts at 1, so a type without a rule for the case is used. t marks a
    // touch with nothing to act on, and v picks the other notice for it.
    int u = 1, t = 0, v = 0;
};

namespace {

using Button = CXGameUIBattleCreateButton;

// Objects of a group that take part (a copy of the list: the item's effect may change it).
std::vector<CXPlayer*> Live(int group) { return item_fx::Units(group); }

bool IsGrabbed(const CXPlayer* p) { return p->IsAnimationGrab() != 0 || p->m_bGrabAttack != 0; }
bool IsFrozen(const CXPlayer* p) { return p->m_bIced != 0; }
// The cast is unchecked, so the object must be a CXPlayer or derived from it.
double HP(const CXObj* o) { return static_cast<double>(static_cast<const CXPlayer*>(o)->m_fHP); }
double HPMax(const CXObj* o) { return static_cast<double>(static_cast<const CXPlayer*>(o)->m_fHPMax); }

// Shots of the items in flight: player shots with the item shots' name ids.
bool ItemShotInFlight() {
    CXObjManager* m = Objects();
    if (!m) return false;
    for (CXObj* o : m->m_listObj[12]) {
        if (o->IsDeactive()) continue;
        const int id = NameID(o);
        if (id == 150 || id == 151 || id == 153 || id == 155 || id == 184) return true;
    }
    return false;
}

// Effects of a name id whose target is an object of that group (-1: any group).
int CountEffectsOn(int nameID, int group) {
    CXObjManager* m = Objects();
    if (!m) return 0;
    int n = 0;
    for (CXObj* o : m->m_listObj[13]) {
        auto* fx = ObjCast<CXPlayer>(o);
        if (!fx || fx->IsDeactive() || NameID(fx) != nameID) continue;
        // An effect without a target is not counted, not even for group -1.
        const CXObj* t = fx->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get();
        if (t && (group < 0 || t->m_iGroup == group)) ++n;
    }
    return n;
}

bool IsStimpacked(const std::vector<CXPlayer*>& units) {
    for (const CXPlayer* p : units)
        if (p->m_iStimpack != 0) return true;
    return false;
}

bool BaseUnderAttack() {
    const CXGameUIScene* s = Scene();
    return s && s->m_iBaseHitTick != 0;
}

bool BaseBelow(const CXObj* base, float rate) { return base && HP(base) < rate * HPMax(base); }

} // namespace

// Runs one frame of a player item: finds the base, reads the touch, lets DecidePlayer judge, then
// applies the gates and uses the item if u is still set. The early returns skip the gates as well,
// so in those frames nothing is used and no notice appears.
void CXGameUIItem::OnMovePlayer() {
    if (m_iState == ID_STATE_DEACTIVE || m_bUsed) return;
    XDecision d;
    d.r1 = std::rand();
    d.r2 = std::rand();
    // P is the first base found among sides 0, 2 and 4, while base0 is side 0 alone. With side 0
    // gone, P can still be set and base0 null, which the gates turn into a refusal for most types.
    for (int side : {0, 2, 4})
        if (CXObj* b = SideBase(side)) {
            d.P = ObjCast<CXBox>(b);
            break;
        }
    if (!d.P || d.P->m_fHP == 0) return;
    d.base0 = SideBase(0);
    if (CXObjManager* m = Objects()) {
        d.PU = static_cast<int>(m->m_vPlayerUnits.size());
        d.EU = static_cast<int>(m->m_vEnemyUnits.size());
    }
    d.forced = m_bForceUse != 0;

    // Touch on the icon's collision box.
    if (VXSPRITE* icon = AppendSprite(c_iIconSprite); icon && m_pTouch) {
        const bool bCount = m_iType == ID_TYPE_NUCLEARBOMB_COUNTDOWN;
        const float s = bCount ? 0.7f : 0.6f;
        PVRTVec4 box;
        CXRender2D::GetCollideBox(icon, bCount ? c_iCountDownMotion : 0, 0, PVRTVec3(s, s, s), box, 0);
        const CXGameUIItemManager* manager = Manager();
        // A manager with m_bEnablePlayer at 0 blocks the touch; with no manager at all the touch
        // still counts.
        if (CXMouse* mouse = CXSystems::GetMouse(); mouse && (!manager || manager->m_bEnablePlayer)) {
            d.touched = mouse->IsButton(m_pTouch, PVRTVec2(m_vPos.x + box.x, m_vPos.y + box.y), PVRTVec2(box.z, box.w)) != 0;
            m_pTouch->m_iTouched = 0;
        }
        if (d.touched) {
            CXMusic::OnPlayWave(43, -1, 0, -1.0f);
            plat::LogDebug("CXGameUIItem::OnMovem, %d, %.2f, %.2f, %.2f, %.2f", m_iType, m_vPos.x + box.x,
                           m_vPos.y + box.y, box.z, box.w);
        }
    }

    const bool autoPlay = AutoPlay();
    const bool cooling = IsCooling();
    if (!m_bEnable || cooling || (!d.touched && !autoPlay)) {
        // The verdict is cleared but the gates still run, because the countdown and the defence
        // items set u there by themselves. decided stays false, so a touch on a disabled or
        // cooling item raises no notice.
        d.u = d.t = d.v = 0;
    } else {
        const bool T = d.touched;
        const bool K = autoPlay;
        // A touch wins over automatic play, so a touched item follows the manual rules even while
        // auto play is on.
        d.manual = T || !K;
        if (!d.manual) {
            // Automatic use is dropped for this frame while a live effect 41 already targets one
            // of the player's bases, box index 0, 2 or 4. A touch does not look at this.
            if (m_iType == ID_TYPE_BASESHIELD) {
                if (CXObjManager* m = Objects())
                    for (CXObj* o : m->m_listObj[7]) {
                        auto* b = ObjCast<CXBox>(o);
                        if (!b || b->IsDeactive() || b->m_iBoxType != CXBox::ID_TYPE_BOX_BASE) continue;
                        if (b->m_iBoxIndex != 0 && b->m_iBoxIndex != 2 && b->m_iBoxIndex != 4) continue;
                        for (CXObj* f : m->m_listObj[13])
                            if (auto* fx = ObjCast<CXPlayer>(f); fx && !fx->IsDeactive() && NameID(fx) == 41 &&
                                                                      fx->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get() == b)
                                return;
                    }
            }
            // A use forced by the hit code skips the waits below. Other automatic use starts at
            // item tick 20, sits out a frame on a 30 per cent roll, and holds back while a player
            // item is queued for deletion.
            if (!d.forced) {
                if (m_iTick <= 19) return;
                if (CXSurface::IsRandom(100, 30)) return;
                if (const CXGameUIItemManager* m = Manager(); m && m->HasQueuedDelete(0)) return;
            }
        }
        d.decided = true;
        DecidePlayer(d);
        // Quests that forbid an item stop only its automatic use.
        if (!d.manual && GetForbiddingQuest(m_iType) != 0 && QuestType() == GetForbiddingQuest(m_iType)) return;
    }
    // The gates come last since they can overrule the decision in both directions.
    ApplyPlayerGates(d);
    if (d.u) OnUsePlayer(d.r1, d.r2);
}

// Sets u, and t and v for touches, from the state of the battle. A manual use asks only whether
// there is something to act on; an automatic one also asks whether the moment is good. Types that
// set nothing keep u at 1.
void CXGameUIItem::DecidePlayer(XDecision& d) {
    const int mode = GameMode();
    d.C = mode == 1 || mode == 2 || mode == 6 || (mode == 0 && StageType() == 6);
    // In mode 0, stages up to index 4 hold most automatic uses back until the item is more than 90
    // ticks old. Manual rules do not read this.
    d.A = mode != 0 || StageIndex() > 4 || m_iTick > 90;
    // Drawn anew each frame from 2 to 5, so in these modes the crowd that triggers an item varies;
    // elsewhere it is 0.
    d.N = d.C ? std::rand() % 4 + 2 : 0;
    const bool M = d.manual;
    const std::vector<CXPlayer*> players = Live(10);
    const std::vector<CXPlayer*> enemies = Live(9);
    const bool S = IsStimpacked(players);
    auto anyFrozen = [&] {
        for (const CXPlayer* p : players)
            if (IsFrozen(p)) return true;
        return false;
    };
    CXGameUIScene* scene = Scene();
    const XBattleGAS* gas0 = SideGAS(0);
    const int frame = scene ? scene->m_iGameStartTick : 0;
    // Automatic rules of the base items: the player's first base under attack and below the item's rate.
    auto baseRule = [&] { return d.base0 && BaseUnderAttack() && BaseBelow(d.base0, m_fParam); };
    // Lets the item with the highest health share go first: while another type in this range has a
    // larger m_fParam, this one waits. Equal shares do not block each other.
    auto noHigherFactory = [&] {
        if (const CXGameUIItemManager* m = Manager())
            for (const CXGameUIItem* o : m->m_listItem[0])
                if (o != this && o->m_iType >= ID_TYPE_METEOR && o->m_iType <= ID_TYPE_STIMPACKS &&
                    o->m_iType != m_iType && o->m_fParam != 0 && o->m_fParam > m_fParam)
                    return false;
        return true;
    };
    auto deckRowInUse = [&] {
        if (!scene) return false;
        for (const Button* b : scene->m_vBattleUnitPlayer)
            if (b && b->m_iType == Button::ID_TYPE_UNIT && b->m_bDeckOpen) return true;
        return false;
    };
    // Outside the C modes any number passes.
    auto crowd = [&](int count) { return !d.C || count >= d.N; };
    int& u = d.u;
    int& t = d.t;
    switch (m_iType) {
    case ID_TYPE_HEAL: {
        int H = 0;
        // A touch counts all units, so it heals whenever one exists; automatic use counts those at
        // half health or less.
        for (const CXPlayer* p : players)
            if (M || HP(p) <= 0.5 * HPMax(p)) ++H;
        if (M) {
            u = H > 0;
            t = H == 0;
        } else {
            // In the C modes a single frozen unit is enough by itself; otherwise a wounded unit
            // and N units on the field are needed.
            u = (d.C ? (anyFrozen() || (H > 0 && d.PU >= d.N)) : H > 0) && d.A;
        }
        break;
    }
    case ID_TYPE_RAGE: {
        int R = 0;
        for (int g : {10, 13, 12}) // the units, the effects and the shots
            for (const CXPlayer* p : Live(g))
                if (M || (HP(p) >= 0.3 * HPMax(p) && p->m_iBoostTick == 0)) ++R;
        if (M) {
            u = R > 0;
            t = R == 0;
        } else {
            const bool shot = ItemShotInFlight();
            u = (d.C ? (anyFrozen() || (!shot && R > 0 && d.PU >= d.N)) : (!shot && R > 0)) && d.A;
        }
        break;
    }
    case ID_TYPE_SHIELD: {
        int Z = 0;
        for (const CXPlayer* p : players)
            if (p->m_bItemShield == 0) ++Z;
        if (M) {
            u = Z > 0 && !S;
            t = Z == 0 || S;
            // A running stimpack is why the shield is refused, which selects notice 11 instead of
            // 9.
            d.v = S;
        } else {
            bool cand = d.forced && CountEffectsOn(42, 9) == 0 && !ItemShotInFlight() && Z > 0 && !S;
            // With no enemy units left, the test above is replaced: the shield then waits for the
            // enemy base to be in motion 10.
            if (d.EU == 0) {
                CXGameUIScene* sc = Scene();
                const CXObj* e = sc ? sc->GetBattleBaseEnemy() : nullptr;
                cand = t == 0 && e && e->GetMotion() == 10;
            }
            // An effect 42 aimed at a player unit overrides both tests above.
            if (CountEffectsOn(42, 10) > 0) cand = true;
            u = cand && d.A;
        }
        // Set whenever the decision is reached, even if the shield is not used; SyncBattleWorld
        // passes the flag on to the battle world.
        if (CXGameUIItemManager* m = Manager()) m->m_bAutoItemPlayer[2] = 1;
        break;
    }
    case ID_TYPE_SKILL: {
        int W = 0;
        for (int g : {10, 12})
            for (const CXPlayer* p : Live(g))
                if (p->GetMotion() == 10) ++W;
        if (M) {
            // A running stimpack stops the touch but leaves t alone, so this case gives no notice.
            u = W > 0 && !S;
            t = W == 0;
        } else {
            u = W > 0 && !S && !ItemShotInFlight() && crowd(d.PU);
        }
        break;
    }
    case ID_TYPE_FREEZE: {
        int F = 0;
        for (const CXPlayer* p : enemies)
            if (!IsFrozen(p) && p->m_iRebirthDelay == 0) ++F;
        if (M) {
            u = F > 0;
            t = F == 0;
        } else {
            int free = 0;
            if (CXObjManager* m = Objects()) {
                bool stop = false;
                // The effects come first on purpose of the count: an effect 41 on a player unit or
                // player-side box ends it before any enemy unit or shot is added, leaving only
                // live effects listed earlier.
                for (int g : {13, 9, 12}) {
                    for (CXObj* o : m->m_listObj[g]) {
                        if (g == 13 && NameID(o) == 41) {
                            auto* fx = static_cast<CXPlayer*>(o);
                            const CXObj* tg = fx->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get();
                            if (tg && (tg->m_iGroup == 10 || (tg->m_iGroup == 7 && ObjCast<const CXBox>(tg) &&
                                                              static_cast<const CXBox*>(tg)->m_iSideGroup == 10))) {
                                stop = true;
                                break;
                            }
                        }
                        if (IsLive(o)) ++free;
                    }
                    if (stop) break;
                }
            }
            bool cand = F > 0 && !ItemShotInFlight() && free > 0 && d.EU > 0;
            if (d.C) {
                bool enemyShield = false;
                if (const CXGameUIItemManager* m = Manager())
                    for (const CXGameUIItem* o : m->m_listItem[1])
                        if (o->m_iType == ID_TYPE_SHIELD) enemyShield = true;
                const CXGameUIPlayType* pt = CXGameUIPlayType::ms_pSingleton;
                // The C modes further ask for no shield item on the enemy side, at least N enemy
                // units and a play type of 2 or more.
                cand = cand && !enemyShield && d.EU >= d.N && pt && pt->GetPlayType(0) >= 2;
            }
            // An effect 41 on an enemy unit is reason enough and bypasses the candidate test.
            u = (CountEffectsOn(41, 9) > 0 || cand) && d.A;
        }
        break;
    }
    case ID_TYPE_MINERAL:
        if (!M) {
            // The base must have reached level 3, except in mode 0 with progress below 10, where
            // any level will do.
            const int least = mode == 0 && Progress() < 10 ? 0 : 3;
            u = gas0 && gas0->m_fGAS <= 0.5f * gas0->m_fGASMax && !gas0->IsHalted() && scene &&
                scene->m_iBoostPlayer == 0 && frame >= 600 && d.P->m_iBoxLevel >= least && d.A;
        }
        break;
    case ID_TYPE_BASESHIELD:
        if (!M) u = (d.forced || (HP(d.P) <= 0.3 * HPMax(d.P) && d.P->m_bBoxAttack != 0)) && d.A;
        break;
    case ID_TYPE_NUCLEARBOMB:
        // The bomb is left to the player's touch; automatic play does not use it.
        if (!M) u = 0;
        break;
    case ID_TYPE_SPIRIT:
    case ID_TYPE_CLONE:
    case ID_TYPE_CONVERT: {
        const bool convert = m_iType == ID_TYPE_CONVERT;
        int n = 0;
        for (const CXPlayer* p : convert ? enemies : players) {
            // For a clone the first spirit ends the count, but units counted before it still
            // stand.
            if (m_iType == ID_TYPE_CLONE && p->m_bSpirit) break;
            // Grabbed, cloned, converted or stimpacked units are no targets, so they must not make
            // the item look useful.
            if (IsGrabbed(p) || p->m_bClone || p->m_bConverted || p->m_iStimpack != 0) continue;
            if (p->m_bSpirit && m_iType != ID_TYPE_CLONE) continue;
            if (m_iType == ID_TYPE_SPIRIT && !CXGameUIStage::IsSpiritItemPlayer(p->m_iType)) continue;
            ++n;
        }
        if (M) {
            u = n > 0;
            t = n == 0;
        } else {
            // Conversion acts on enemies, so its crowd is measured by the enemy's units.
            u = n > 0 && crowd(convert ? d.EU : d.PU) && d.A;
        }
        break;
    }
    case ID_TYPE_COOLTIME:
        if (!M) {
            int n = 0, ready = 0;
            if (scene)
                for (const Button* b : scene->m_vBattleUnitPlayer) {
                    if (!b || (b->m_iType != Button::ID_TYPE_UNIT && b->m_iType != Button::ID_TYPE_STAGE)) continue;
                    if (!b->m_bDeckOpen || !b->m_bEnable) continue;
                    ++n;
                    if (b->m_XCoolTime.fHP >= 0.9f * b->m_XCoolTime.fFullHP) ++ready;
                }
            // Worthwhile only while enough buttons still cool. Of five open buttons, 4.5 is cut to
            // 4, so at most three may be at 90 per cent; with one button the limit is 0 and the
            // item is not used.
            u = scene && scene->m_iBoostPlayer2 == 0 && d.P->m_iBoxLevel >= 1 && frame >= 600 && gas0 &&
                gas0->m_fGAS >= 0.3f * gas0->m_fGASMax && ready < static_cast<int>(n * 90 * 0.01);
        }
        break;
    case ID_TYPE_AIRFIGHTER:
        if (!M) u = baseRule();
        break;
    case ID_TYPE_MINERALBOOSTER:
        if (!M) {
            const auto* b0 = ObjCast<const CXBox>(d.base0);
            // With a maximum level of 10 this passes from level 7; the gate below refuses level
            // 10, so levels 7 to 9 remain.
            u = b0 && b0->m_iBoxLevel >= b0->m_iBoxLevelMax - 3 && baseRule() && noHigherFactory();
            if (b0 && u) plat::LogDebug("((CXBox*)pBase)->m_iBoxLevel, %d", b0->m_iBoxLevel);
        }
        break;
    case ID_TYPE_BASEENERGY:
        if (!M) u = d.forced || (baseRule() && noHigherFactory());
        break;
    case ID_TYPE_METEOR:
    case ID_TYPE_LIGHTNING:
    case ID_TYPE_COOLINGTIME:
    case ID_TYPE_ZOMBIEBOMB:
        if (!M) u = d.EU > 0 && deckRowInUse() && baseRule() && noHigherFactory();
        break;
    case ID_TYPE_STIMPACKS:
        if (M) {
            // Stays true with no units at all. Only t is set here and u remains 1, so the refusal
            // itself happens in ApplyPlayerGates.
            bool allNamed = true;
            for (const CXPlayer* p : players)
                if (p->m_pGameItemName != "zombie bomb booster" && p->m_pGameItemName != "rapid production booster")
                    allNamed = false;
            t = allNamed || d.PU == 0;
        } else {
            u = d.PU > 0 && d.A && deckRowInUse() && baseRule() && noHigherFactory();
        }
        break;
    default: break; // 21, 22, the defence items and the countdown: always
    }
}

// Last word on the use. Most gates can only clear u, but the countdown and the defence items
// replace it, whatever DecidePlayer found.
void CXGameUIItem::ApplyPlayerGates(XDecision& d) {
    CXGameUIScene* scene = Scene();
    const XBattleGAS* gas0 = SideGAS(0);
    const XBattleGAS* gas1 = SideGAS(1);
    // A touch on a disabled or cooling item gets no notice.
    const bool T = d.touched && d.decided;
    // Notice 0 refuses silently; the gates pass it for automatic use, so the player sees a message
    // only for a touch.
    auto refuse = [&](int notice) {
        if (notice != 0) Notice(notice);
        d.u = 0;
    };
    auto eventButton16 = [&] {
        if (scene)
            for (const CXGameUIBattleCreateButton* b : scene->m_vBattleCreateButton)
                if (b && b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_GAMEPLAY && b->m_iID == 16 &&
                    b->m_iState != CXGameUIBattleCreateButton::ID_STATE_FINISHED)
                    return true;
        return false;
    };
    const int type = m_iType;
    // Refusals of touched items with nothing to act on.
    if (T && d.t) {
        if (type <= ID_TYPE_SKILL || type == ID_TYPE_SPIRIT || type == ID_TYPE_CLONE || type == ID_TYPE_STIMPACKS)
            refuse(d.v ? 11 : 9);
        else if (type == ID_TYPE_FREEZE || type == ID_TYPE_CONVERT)
            refuse(8);
    }
    // These types need the base of side 0 itself. Mineral, base shield and cool time items are
    // left out and work with any of the player's bases.
    const bool needsBase = (type >= ID_TYPE_HEAL && type <= ID_TYPE_FREEZE) ||
                           (type >= ID_TYPE_NUCLEARBOMB && type <= ID_TYPE_CONVERT) || type == ID_TYPE_AIRFIGHTER ||
                           (type >= ID_TYPE_METEOR && type <= ID_TYPE_STIMPACKS);
    if (needsBase && !d.base0) d.u = 0;
    const auto* b0 = ObjCast<const CXBox>(d.base0);
    switch (type) {
    case ID_TYPE_NUCLEARBOMB:
        // One countdown at a time: a second bomb waits until the running countdown has left the
        // list.
        if (const CXGameUIItemManager* m = Manager())
            for (const CXGameUIItem* o : m->m_listItem[0])
                if (o->m_iType == ID_TYPE_NUCLEARBOMB_COUNTDOWN) d.u = 0;
        break;
    case ID_TYPE_MINERALBOOSTER:
        // An unfinished event 16 blocks the booster without any notice, even for a touch.
        if (eventButton16()) d.u = 0;
        if (b0 && b0->m_iBoxLevel >= b0->m_iBoxLevelMax)
            refuse(T ? 3 : 0);
        else if (!b0)
            d.u = 0;
        break;
    case ID_TYPE_BASEENERGY:
        // Above half health the item is refused even when the hit code forces it.
        if (b0 && HP(b0) > 0.5 * HPMax(b0))
            refuse(T ? 10 : 0);
        else if (!b0)
            d.u = 0;
        break;
    case ID_TYPE_LIGHTNING:
        if (gas1 && gas1->m_iCoolingTick != 0) refuse(T ? 4 : 0);
        break;
    case ID_TYPE_COOLINGTIME:
        // The order decides which notice appears: a halt or stun first, then the unit limit, where
        // a maximum of 0 means no limit.
        if (gas0 && (gas0->m_iHalt != 0 || gas0->m_iStunTick != 0)) {
            refuse(T ? 5 : 0);
        } else if (gas0 && gas0->m_iUnitMax != 0 && gas0->iUnitTotal >= gas0->m_iUnitMax) {
            refuse(T ? 7 : 0);
        } else if (T && scene && gas0) {
            // Asked only for touches: a base button whose minimum gas exceeds what the player can
            // hold refuses the item with notice 3.
            for (const CXGameUIBattleCreateButton* b : scene->m_vBattleCreateButton)
                if (b && b->m_iTypeBase == 0 && b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_BASE &&
                    b->m_fBattleGASMin > gas0->m_fGASMax) {
                    refuse(3);
                    break;
                }
        }
        break;
    case ID_TYPE_ZOMBIEBOMB:
        if (d.EU == 0) refuse(T ? 8 : 0);
        break;
    case ID_TYPE_STIMPACKS:
        if (gas0 && gas0->m_iCoolingTick != 0) d.u = 0;
        // One live unit with a stimpack running is enough to block another, so the effects do not
        // overlap.
        if (CXObjManager* m = Objects())
            for (CXObj* o : m->m_listObj[10])
                if (auto* p = ObjCast<CXPlayer>(o); p && !p->IsDeactive() && p->m_iStimpack != 0) d.u = 0;
        break;
    case ID_TYPE_NUCLEARBOMB_COUNTDOWN:
        // Goes off by itself when the count reaches 0, or earlier by touch. It reads the raw
        // touch, so a touch works even if the item was not decided above.
        d.u = m_iCountDown == 0 || d.touched;
        break;
    default:
        // The defence items are placed and counted whatever the decision, while the first base stands.
        if (type >= ID_TYPE_DEFENSE01 && type <= ID_TYPE_DEFENSE06) d.u = d.base0 != nullptr;
        break;
    }
}
