// The one runner of the attack scripts: the entry gate, the standard blocks (hit motions, walk shaping,
// jump follow-up, back walk) and the frame events of the motion that runs, then the shot and effect
// recipes and the steps that many scripts share.
#pragma once

#include "battle/attacks/XAttackScript.h"

class CXAttackRunner {
public:
    // The table of a written script by family and number (CXPlayer::SCRIPT_*); null while it is not written.
    static const XAttackScript* GetScript(int iFamily, int iNumber);
    // The frames a script's row of that motion names (the last frame an event or sound uses, plus one);
    // 0 when the script has no row for it.
    static int GetNamedFrameCount(const XAttackScript& script, int iMotion);
    // The row a script plays for a motion: its own, else the move set's; null without either.
    static const XMotionRow* FindRow(const XAttackScript& script, int iMotion);
    // The same for the script a unit type runs.
    static int GetNamedFrameCount(int iType, int iMotion);

    // One tick of a script on its unit; iCheck 0 lets another type borrow it.
    static void Run(CXPlayer& u, const XAttackScript& script, int iCheck);
    // The type test of the entry gate.
    static bool IsAdmitted(const XAttackScript& script, int iType, int iCheck);
    // Whether an event runs on this tick of its motion.
    static bool IsDue(const XScriptCtx& c, const XScriptEvent& e);
    static void SetUp(CXPlayer& u, EScriptSetUp eSetUp);

    // The standard blocks; each answers whether the motion was one of its own.
    // iResetFrame: the frame of motion 32 that resets it; bHoldWait: motion 36 waits on frame 0 while the
    // unit's thrown flight is held.
    static bool RunHitMotion(XScriptCtx& c, bool bDamping = false, int iResetFrame = 2, bool bHoldWait = false);
    static void RunJumpFollowUp(XScriptCtx& c, const XJumpFollowUp& j);
    static void RunWalkShape(CXPlayer& u, const XWalkShape& w);

    // The recipes. A type the factory does not make gives null (logged once) and the step is skipped.
    static CXShoot* CreateShot(XScriptCtx& c, const XShotRow& row);
    static CXFx* CreateFx(XScriptCtx& c, const XFxRow& row);
    // A type the factory gives nothing for is logged once a type, then skipped quietly.
    static void LogNoObject(int iType);

    // Steps for the event tables.
    static bool StepShot(XScriptCtx& c, const XScriptEvent& e);       // pShot
    static bool StepFx(XScriptCtx& c, const XScriptEvent& e);         // pFx
    static bool StepSoundNow(XScriptCtx& c, const XScriptEvent& e);   // sound a, now
    static bool StepMove(XScriptCtx& c, const XScriptEvent& e);       // m_vMoveDelta = (a s, b, c)
    static bool StepAttackAction(XScriptCtx& c, const XScriptEvent& e); // attack action on (a != 0: the hold-until-landing latch cleared)
    static bool StepFrameCount(XScriptCtx& c, const XScriptEvent& e); // m_iFrameCount = a
    static bool StepUnderUnit(XScriptCtx& c, const XScriptEvent& e);  // AttackEnableUnderUnit(target, a)
    static bool StepAvoidShot(XScriptCtx& c, const XScriptEvent& e);  // AvoidEnableShootUnit(target, a, b)
};
