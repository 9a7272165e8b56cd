// Shared pieces of the timed game-play events: the per-frame context, the event terms and the step rule.
#pragma once

#include "ui/battle/CXGameUIBattleCreateButton.h"

#include <vector>

class CXGameUIScene;
class CXGameUIStage;
class CXObjManager;
class CXObj;
class CXPlayer;
struct XBattleGAS;

namespace gameplay {

// One event's frame: the button, where it lives and its clock.
struct XGamePlayContext {
    CXGameUIBattleCreateButton& e;
    CXGameUIScene& scene;
    CXGameUIStage* stage;     // null in a scene without a stage
    CXObjManager* objects;    // null without a battle world
    int mode;                 // game mode
    int t;                    // the event's own clock
    bool bBossDown;

    // Record words w2, w3 as held (ints) and w5..w16 (floats).
    float& W5() { return e.m_vPos.x; }
    float& W6() { return e.m_vPos.y; }
    float& W7() { return e.m_vPos.z; }
    float& W8() { return e.m_vIndexSaved.x; }
    float& W9() { return e.m_vIndexSaved.y; }
    float& W10() { return e.m_vIndexSaved.z; }
    float& W11() { return e.m_vTickSaved.x; }
    float& W12() { return e.m_vTickSaved.y; }
    float& W13() { return e.m_vTickSaved.z; }
    float& W14() { return e.m_vLevelSaved.x; }
    float& W15() { return e.m_vLevelSaved.y; }
    float& W16() { return e.m_vLevelSaved.z; }
    int& FirstRun() { return e.m_iHoldTick; }
    bool IsActive() const { return e.m_iStartTick != 0 && t >= e.m_iStartTick; }
    bool HasSteps() const { return e.m_vTickSaved.x != 0 || e.m_vTickSaved.y != 0 || e.m_vTickSaved.z != 0; }

    XBattleGAS& Side(int side);
    CXObj* Base(int side) const;
    CXObj* EnemyBase() const { return Base(1); }
    CXObj* PlayerBase() const { return Base(0); }
    // The live units of a group (9 enemy, 10 player), in list order; empty without a world.
    std::vector<CXPlayer*> LiveUnits(int group) const;
    // A copy of a group list (9 enemy units, 10 player units): units end and are queued while an event runs.
    std::vector<CXObj*> Group(int group) const;
    // A new object of a type from the world's factory (null when none is made).
    CXObj* Create(int type) const;
};

CXGameUIScene* RunningScene();
void End(CXGameUIBattleCreateButton& e);
void EndFully(CXGameUIBattleCreateButton& e);
// A button acts at its next production step: at most once per 90 frames.
void Fire(CXGameUIBattleCreateButton& b);
bool IsLive(const CXObj* o);
// p x 0.01 x full HP > HP, compared as floats.
bool IsBaseBelow(const CXObj* base, float percent);
void SetProtect(CXObj* o, int a, int b);
// A fresh event button on the add queue of its side's list; it acts from the next frame.
CXGameUIBattleCreateButton* AddEvent(CXGameUIScene& scene, int kind, int side);
void AddMineralCharge(CXGameUIScene& scene, int side, int amount);
// Copies of the scene's lists.
std::vector<CXGameUIBattleCreateButton*> EnemyButtons(const CXGameUIScene& scene);
std::vector<CXGameUIBattleCreateButton*> PlayerButtons(const CXGameUIScene& scene);
std::vector<CXGameUIBattleCreateButton*> EnemyUnitButtons(const CXGameUIScene& scene);
inline bool IsProducer(const CXGameUIBattleCreateButton& b) {
    return b.m_iType == CXGameUIBattleCreateButton::ID_TYPE_UNIT || b.m_iType == CXGameUIBattleCreateButton::ID_TYPE_STAGE;
}
inline bool IsSkill(const CXGameUIBattleCreateButton& b) {
    return b.m_iType == CXGameUIBattleCreateButton::ID_TYPE_SKILL && b.m_iID >= 0 && b.m_iID <= 2;
}

// The step rule of the waves and cool-down cuts. First run: the table's end counts from this frame and
// the non-zero step ticks from w2; true on that run only.
bool StartSteps(XGamePlayContext& c);
// 0, 1, 2 for the step met at this frame (m_iCount takes its count), -1 for none.
int StepCheck(XGamePlayContext& c);
// The steps of a windowed event (kinds 6, 73): on the first run the step ticks count from the end tick;
// at a step tick the window ends `extra` ticks later, the third step marking the event. False on the
// start and end ticks, where no step is taken.
bool ExtendAtSteps(XGamePlayContext& c, int extra);

// Kind steps, by file.
void OnMoveWave(XGamePlayContext& c);          // 3
void OnMoveBaseDowngrade(XGamePlayContext& c); // 4
void OnMoveBaseAlarm(XGamePlayContext& c);     // 5
void OnMoveProximity(XGamePlayContext& c);     // 6
void OnMoveLevelBonus(XGamePlayContext& c);    // 72
void OnMoveBaseMove(XGamePlayContext& c);      // 75
void OnMoveBossDown(XGamePlayContext& c);      // 77
void OnMoveEnemyCoolDown(XGamePlayContext& c); // 9..14
void OnMovePlayerCoolDown(XGamePlayContext& c); // 18..22
void OnMoveUnitCap(XGamePlayContext& c);       // 15
void OnMoveEmergency(XGamePlayContext& c);     // 16
void OnMoveAllyBase(XGamePlayContext& c);      // 17
void OnMoveCharge(XGamePlayContext& c);        // 23
void OnMoveProducerStop(XGamePlayContext& c);  // 29
void OnMoveKillBonus(XGamePlayContext& c);     // 37, 38
void OnMoveDefenseItem(XGamePlayContext& c);   // 39
void OnMoveGate(XGamePlayContext& c);          // 73
void OnMoveUnitBuff(XGamePlayContext& c);      // 7
void OnMoveSuperArmor(XGamePlayContext& c);    // 8
void OnMoveReinforce(XGamePlayContext& c);     // 24..28
void OnMoveGuardRelease(XGamePlayContext& c);  // 74
void OnMoveSupport(XGamePlayContext& c);       // 66, 67

} // namespace gameplay
