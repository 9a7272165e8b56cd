// The actor operations the attack scripts call, in one place: queries and actions of the hit path's
// script toolkit, its grab and hit-motion control, and the joystick's steered-unit test. Each forwards to
// the actor's own member where it exists; the rest are the least forms the scripts need until those land.
#pragma once

#include "render/PVRTVec.h"

class CXObj;
class CXPlayer;

class CXScriptCalls {
public:
    // Whether the player steers this unit with the joystick (the world's controlled unit, player side).
    static bool IsControlPlayer(const CXPlayer* u);

    // Hit motions and frames.
    static void ResetDamageHitMotion(CXPlayer& u, float fDir);
    static void EndDamageHitMotion(CXPlayer& u, float fDir);
    static void SetAnimationFullFrameNext(CXPlayer& u);

    // Grabs.
    static void SetAttackCollideGrabbed(CXPlayer& u);
    static bool IsAnimationGrabbed(CXPlayer& u, int iMotion, CXObj* pBy);
    static void SetPlayerGrabLost(CXPlayer& u, PVRTVec3 vOffset);

    // Reaches, positions and follow-ups.
    static float GetTargetLength(const CXPlayer& u, const CXPlayer* pTarget);
    static float GetAttackLength(CXPlayer& u, int iMotion, int iFrame);
    static bool IsAttackEnablePosition(CXPlayer& u, CXPlayer* pTarget);
    static bool IsAttackEnableAnimationCombo(const CXPlayer& t);
    static void SetAttackComboFrameRotateY(CXPlayer& u);
    static bool AttackEnableUnderUnit(CXPlayer& u, CXPlayer* pTarget, float fChance);
    static bool AvoidEnableShootUnit(CXPlayer& u, CXPlayer* pTarget, float fChance, int iFlag);
    static bool IsCollideLanding(const CXPlayer& u);
    static void OnMoveAnimationBackWalk(CXPlayer& u, CXPlayer* pTarget, float fDir, float fFactor);

    // The drawn attack's clip (the unit it stops at and its size), cleared as an attack motion starts.
    static void ResetDrawAttackClip(CXPlayer& u);
};
