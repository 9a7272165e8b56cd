// The virtual stick, the three action buttons and the hero panel of the hero the player steers.
#pragma once

#include "constants/LayoutConstants.h"
#include "shell/CXButton.h"
#include "shell/CXMouse.h"
#include "render/PVRTVec.h"

class CXPlayer;
class CXRenderCamera;
struct XBattleWorld;

class CXGameUIJoyStick {
public:
    enum { STICK = 0, BUTTON_A = 1, BUTTON_B = 2, BUTTON_C = 3 };
    enum { TAP_FIELD = 0, TAP_FOLLOW = 1, TAP_HANDBACK = 2 };

    // Where control k (a row of c_vJoystickLayout) sits and how large it is drawn. The stick's base draws
    // at full size: its row's 0.8 is the knob's. Button A draws at 0.9 as B and C do (its row pairs it with
    // 1, which is not its size). Touch boxes of the action buttons are 1.1 times their size.
    static constexpr PVRTVec2 LayoutPos(int k) { return {c_vJoystickLayout[k].vPos.x, c_vJoystickLayout[k].vPos.y}; }
    static constexpr float LayoutScale(int k) {
        return c_vJoystickLayout[k == JOY_BUTTON_A ? JOY_BUTTON_B : k].vScale.x;
    }
    static constexpr float c_fStickBaseScale = 1.0f;
    static constexpr float c_fHeldScale = 1.1f;

    CXGameUIJoyStick();
    virtual ~CXGameUIJoyStick();
    CXGameUIJoyStick(const CXGameUIJoyStick&) = delete;
    CXGameUIJoyStick& operator=(const CXGameUIJoyStick&) = delete;

    // One battle frame: control state, panel slide, stick and buttons, taking control; then the
    // actors' input record is filled.
    void OnMoveJoyStick();
    // Records the start of a press on the battlefield while no hero is picked.
    void SetEnablePlayerTouched();
    // Whether the held stick points into a direction's range (bounds exclusive, but 0 counts as right).
    int IsControllerDirect(int direction, float angle) const;
    int IsControllerPress() const;
    // p is the followed hero under manual control.
    int IsControlPlayer(const CXPlayer* p) const;
    // p is alive and some live enemy unit of this frame stands left of it.
    int IsExistEnemyBack(const CXPlayer* p) const;
    // Clears every press record, the picked-hero counter and the follow toggle.
    void ResetButtons();
    void OnDrawJoyStick();
    // Steps the controlled hero's combo words and draws its count; nothing in the battle calls it.
    void DrawSkillCombo();
    void SetPlayerShootDirect(class CXObj*, class CXObj*) {}
    // The camera handed the hero back: the touched state clears and the release timer starts.
    void OnHandBack();

    // Portrait placement of a unit id in the hero panel: x offset from the portrait frame, y, scale.
    struct XPortrait {
        float fOffsetX, fY, fScale;
    };
    static XPortrait GetPortrait(int unitID);
    // The quarter of an angle (0 left, 1 right, 2 up, 3 down) or -1 on a bound.
    static int GetQuarter(float angle);

    CXButton* m_pXController = nullptr; // [4] stick, A, B, C
    CXButton* m_pXButton = nullptr;     // [3] field tap area, follow toggle, hand-back button
    float m_fAngle = 0;
    int m_bVisible = 0;
    int m_iTeamMode = 0;
    int m_iTick = 0;
    int m_iReleaseTick = 0;
    int m_iTouchedTick = 0;
    int m_iTouchedDelay = 60;
    int m_iComboCount = 0;
    int m_iComboTick = 0;
    int m_iComboPulse = 0;
    int m_iTouchedState[2] = {};
    int* m_XTapWindow = nullptr; // two {open flag, frames}
    XTouchControl m_XFieldTap;
    PVRTVec3 m_vSlideStick;
    PVRTVec3 m_vSlideButtons;

private:
    // The state the step works out before it reads the touches.
    struct XStep {
        bool bControlling = false;
        bool bTakeControl = false;
        bool bSkill = true, bJump = true, bNotHero = false;
    };
    // The frame's steps up to the buttons; the caller takes control and fills the input afterwards.
    void MoveStep(XStep& s);
    void StepReleaseTick();
    // Counts a skill attack the steered hero has just started into the battle UI's skill combo.
    void CountSkillMove();
    // Slides the panels in (true) or out by 30 points a frame.
    void SlidePanels(bool in);
    void MoveStick(XStep& s);
    void FillInput() const;
    CXRenderCamera* Camera() const;
    XBattleWorld* World() const;
    // The picked hero when alive.
    CXPlayer* LiveTouched() const;
    int m_iSeenIdle = 0; // the world's idle word as this step last wrote it
    int m_iSkillMotionSeen = 0; // the skill motion the steered hero was in last frame (0: none)
};

// The joystick hint step of the extended options record (0..3).
int GetJoyStickHintStep();
void SetJoyStickHintStep(int step, bool save);
