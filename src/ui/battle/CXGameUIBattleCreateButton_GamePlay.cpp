// The timed game-play events: one table of event kinds over the shared preamble and terms.
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/GamePlayEvents.h"

#include <algorithm>
#include <iterator>

namespace gameplay {

namespace {

using Step = void (*)(XGamePlayContext&);

// One row of the dispatch table. OnMoveGamePlay looks a row up by the event's m_iKind and runs its
// step with a fresh context, so a new kind needs only a row here and an OnMove function.
struct XGamePlayKind {
    int iKind;
    Step step;
    int bBossDownPause; // nothing at all while a boss is down
};

constexpr XGamePlayKind c_XGamePlayKinds[] = {
    {3, OnMoveWave, 1},
    {4, OnMoveBaseDowngrade, 0},
    {5, OnMoveBaseAlarm, 0}, // its base part and ordinary producers wait while a boss is down
    {6, OnMoveProximity, 1},
    {7, OnMoveUnitBuff, 1},
    {8, OnMoveSuperArmor, 1},
    {9, OnMoveEnemyCoolDown, 1},
    {10, OnMoveEnemyCoolDown, 1},
    {11, OnMoveEnemyCoolDown, 1},
    {12, OnMoveEnemyCoolDown, 1},
    {13, OnMoveEnemyCoolDown, 1},
    {14, OnMoveEnemyCoolDown, 1},
    {15, OnMoveUnitCap, 0}, // the cap halves while a boss is down
    {16, OnMoveEmergency, 0},
    {17, OnMoveAllyBase, 0},
    {18, OnMovePlayerCoolDown, 0},
    {19, OnMovePlayerCoolDown, 0},
    {20, OnMovePlayerCoolDown, 0},
    {21, OnMovePlayerCoolDown, 0},
    {22, OnMovePlayerCoolDown, 0},
    {23, OnMoveCharge, 0},
    {24, OnMoveReinforce, 0},
    {25, OnMoveReinforce, 0},
    {26, OnMoveReinforce, 0},
    {27, OnMoveReinforce, 0},
    {28, OnMoveReinforce, 0},
    {29, OnMoveProducerStop, 0},
    {37, OnMoveKillBonus, 0},
    {38, OnMoveKillBonus, 0},
    {39, OnMoveDefenseItem, 0},
    {66, OnMoveSupport, 0},
    {67, OnMoveSupport, 0},
    {72, OnMoveLevelBonus, 0},
    {73, OnMoveGate, 0},
    {74, OnMoveGuardRelease, 0},
    {75, OnMoveBaseMove, 0},
    {77, OnMoveBossDown, 0},
};

// A linear scan, so the order of the rows is free. Kinds without a row, such as 30, give nullptr,
// and OnMoveGamePlay then leaves the event untouched.
const XGamePlayKind* FindKind(int kind) {
    for (const XGamePlayKind& k : c_XGamePlayKinds)
        if (k.iKind == kind) return &k;
    return nullptr;
}

// Copies the pointers, not the buttons: writes through the result reach the scene's own buttons,
// while a change to the scene's list does not disturb a loop over the copy.
template <class List>
std::vector<CXGameUIBattleCreateButton*> Copy(const List& list) {
    return std::vector<CXGameUIBattleCreateButton*>(list.begin(), list.end());
}

// Keeps the growing step values well inside the range of int, because StepCheck casts them on
// later ticks.
constexpr float c_fWordCap = 1e8f;

} // namespace

CXGameUIScene* RunningScene() {
    const CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host ? host->GetScene() : nullptr;
}

// A side out of range is clamped to the first or last entry, so the returned reference always lies
// within the array's side count.
XBattleGAS& XGamePlayContext::Side(int side) { return scene.m_XBattleGAS[std::clamp(side, 0, ID_GROUP_BASE_COUNT - 1)]; }

CXObj* XGamePlayContext::Base(int side) const { return scene.m_pBattleBase.Get(side); }

// Keeps only players with health left, in list order. Without an object manager, or with a group
// out of range, the result is empty.
std::vector<CXPlayer*> XGamePlayContext::LiveUnits(int group) const {
    std::vector<CXPlayer*> out;
    if (!objects || group < 0 || group >= CXObjManager::GROUP_COUNT) return out;
    for (CXObj* o : objects->m_listObj[group])
        if (auto* p = ObjCast<CXPlayer>(o); p && IsLive(p)) out.push_back(p);
    return out;
}

// Unlike LiveUnits this keeps dead units and objects that are not players; OnMoveGate relies on
// that to notice a unit that has just died.
std::vector<CXObj*> XGamePlayContext::Group(int group) const {
    if (!objects || group < 0 || group >= CXObjManager::GROUP_COUNT) return {};
    return objects->m_listObj[group];
}

// The battle world's own creation hook comes first; the global factory serves only when there is
// no world or no hook.
CXObj* XGamePlayContext::Create(int type) const {
    XBattleWorld* w = scene.m_pXBattleWorld;
    if (w && w->fnCreateObj) return w->fnCreateObj(type, -1);
    return CXCreateObj::Set(type);
}

// Leaving the live state is what stops the event, since OnMoveGamePlay returns at once for any
// other state. The end tick survives; EndFully clears that too.
void End(CXGameUIBattleCreateButton& e) {
    e.m_iStartTick = 0;
    e.m_iState = CXGameUIBattleCreateButton::ID_STATE_FINISHED;
}

void EndFully(CXGameUIBattleCreateButton& e) {
    End(e);
    e.m_iEndTick = 0;
}

// A running timer blocks a second start, so calling this on consecutive ticks neither restarts the
// timer nor refills the charge.
void Fire(CXGameUIBattleCreateButton& b) {
    if (b.m_iFireTimer != 0) return;
    b.m_iFireTimer = 1;
    b.m_iFireTimerLimit = 90;
    b.m_XCoolTime.fHP = b.m_XCoolTime.fFullHP;
}

// Moves the end tick on at each of three step times. The true result only says that this is
// neither the start nor the end tick, not that a step was reached.
bool ExtendAtSteps(XGamePlayContext& c, int extra) {
    CXGameUIBattleCreateButton& e = c.e;
    if (c.FirstRun() == 0) {
        // The step times arrive as offsets from the end tick and become absolute once: with end
        // 600, an offset of 200 becomes 800, and at tick 800 an extra of 300 moves the end to
        // 1100. Zero means no step and must stay zero.
        const float w3 = static_cast<float>(e.m_iEndTick);
        for (float* w : {&c.W11(), &c.W12(), &c.W13()})
            if (*w != 0) *w += w3;
        c.FirstRun() = 1;
    }
    if (c.t == e.m_iStartTick || c.t == e.m_iEndTick) return false;
    const float f = static_cast<float>(extra);
    if (c.t == static_cast<int>(c.W11())) {
        e.m_iEndTick = static_cast<int>(c.W11() + f);
    } else if (c.t == static_cast<int>(c.W12())) {
        e.m_iEndTick = static_cast<int>(c.W12() + f);
    } else if (c.t == static_cast<int>(c.W13())) {
        // Marks the last step as passed; OnMoveGate will not end an event with steps before this
        // is set.
        e.m_iMechanicID = 1;
        e.m_iEndTick = static_cast<int>(c.W13() + f);
    }
    return true;
}

bool IsLive(const CXObj* o) {
    const auto* p = ObjCast<const CXPlayer>(o);
    return p && p->m_fHP > 0;
}

// The test is strict and measured against full health: at 50 percent of 1000, 499 is below and 500
// is not. An object that is not a player never counts as below.
bool IsBaseBelow(const CXObj* base, float percent) {
    const auto* p = ObjCast<const CXPlayer>(base);
    if (!p) return false;
    return percent * 0.01f * static_cast<float>(p->m_fHPMax) > static_cast<float>(p->m_fHP);
}

void SetProtect(CXObj* o, int a, int b) {
    auto* p = ObjCast<CXPlayer>(o);
    if (!p) return;
    p->m_bProtect = 1;
    p->m_iReflectHoldTick = a;
    p->m_iReflectHoldTicks = b;
}

// The button is queued before the caller fills it in, which works because the list holds the
// pointer. Only the first player side goes to the player queue; all other sides go to the enemy
// queue.
CXGameUIBattleCreateButton* AddEvent(CXGameUIScene& scene, int kind, int side) {
    auto* b = new CXGameUIBattleCreateButton();
    b->m_iType = CXGameUIBattleCreateButton::ID_TYPE_GAMEPLAY;
    b->m_iID = b->m_iKind = kind;
    b->m_iTypeBase = side;
    b->m_bDraw = 0;
    (side == ID_GROUP_BASE_PLAYER01 ? scene.m_lAddBattleCreateButton : scene.m_lAddBattleCreateEnemy).push_back(b);
    return b;
}

// Queues a kind 23 event, which OnMoveCharge settles later, once the side holds more than the
// amount.
void AddMineralCharge(CXGameUIScene& scene, int side, int amount) {
    CXGameUIBattleCreateButton* b = AddEvent(scene, 23, side);
    b->m_iCount = amount;
    b->m_iStartTick = 1;
    b->m_iEndTick = 0;
}

std::vector<CXGameUIBattleCreateButton*> EnemyButtons(const CXGameUIScene& scene) { return Copy(scene.m_vBattleCreateEnemy); }
std::vector<CXGameUIBattleCreateButton*> PlayerButtons(const CXGameUIScene& scene) { return Copy(scene.m_vBattleCreateButton); }
std::vector<CXGameUIBattleCreateButton*> EnemyUnitButtons(const CXGameUIScene& scene) { return Copy(scene.m_vBattleUnitEnemy); }

// Runs its body once per event, guarded by FirstRun. The end tick counts from the current tick and
// the steps from the start tick: first run at tick 100 with start 100, end 300 and first step 50
// gives 400 and 150.
bool StartSteps(XGamePlayContext& c) {
    if (c.FirstRun() != 0) return false;
    if (c.e.m_iEndTick != 0) c.e.m_iEndTick += c.t;
    const float w2 = static_cast<float>(c.e.m_iStartTick);
    for (float* w : {&c.W11(), &c.W12(), &c.W13()})
        if (*w != 0) *w += w2;
    c.FirstRun() = 1;
    return true;
}

// Returns 0, 1 or 2 on the exact tick of a step and -1 otherwise, loading that step's count into
// m_iCount. The times must already be absolute, so StartSteps has to run first.
int StepCheck(XGamePlayContext& c) {
    CXGameUIBattleCreateButton& e = c.e;
    int step = -1;
    if (c.t != e.m_iStartTick) {
        if (c.t == static_cast<int>(c.W11())) {
            step = 0;
            e.m_iCount = static_cast<int>(c.W8());
        } else if (c.t == static_cast<int>(c.W12())) {
            step = 1;
            e.m_iCount = static_cast<int>(c.W9());
        } else if (c.t == static_cast<int>(c.W13())) {
            step = 2;
            e.m_iCount = static_cast<int>(c.W10());
            if (c.mode == 3) {
                // Mode 3 repeats the steps with growing counts. W10 is added before it is doubled:
                // counts 2, 3, 5 become 7, 8, 10, and all three times move on by m_iProduced.
                c.W8() += c.W10();
                c.W9() += c.W10();
                const float period = static_cast<float>(e.m_iProduced);
                c.W11() += period;
                c.W12() += period;
                c.W13() += period;
                c.W10() = 2 * c.W10();
            } else {
                c.W11() = c.W12() = c.W13() = 0;
            }
        }
    }
    e.m_iCount = std::min(e.m_iCount, 99);
    // Runs on every call, so a value raised in this round is capped before a later call casts it
    // to int.
    for (float* w : {&c.W8(), &c.W9(), &c.W10(), &c.W11(), &c.W12(), &c.W13()}) *w = std::min(*w, c_fWordCap);
    return step;
}

} // namespace gameplay

void CXGameUIBattleCreateButton::OnMoveGamePlay() {
    if (m_iState != ID_STATE_LIVE) return;
    CXGameUIScene* scene = gameplay::RunningScene();
    if (!scene) return;
    // All events stand still once the first enemy base is dead or absent.
    if (!gameplay::IsLive(scene->m_pBattleBase.Get(ID_GROUP_BASE_ENEMY01))) return;
    const gameplay::XGamePlayKind* kind = gameplay::FindKind(m_iKind);
    if (!kind) return;
    CXGameUIStage* stage = scene->m_pXGameUIStage;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    // Built anew each tick. Without a stage no boss counts as down, and without the parameters the
    // mode is 0.
    gameplay::XGamePlayContext c{*this,
                                 *scene,
                                 stage,
                                 CXGames::GetObjManager(),
                                 params ? params->m_iGameMode : 0,
                                 m_iTick,
                                 stage && stage->GetStageQuestBattleBossDown() != 0};
    if (kind->bBossDownPause && c.bBossDown) return;
    kind->step(c);
}
