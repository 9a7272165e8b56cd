// What the battle UI's joystick hands the controlled actor each frame.
#pragma once

struct XJoyStickInput {
    float fAngle = 0;             // degrees 0..360 from the centre, y growing downward (90 = down, 270 = up)
    int bPressed = 0;             // the stick is held
    int iHoldCount = 0;           // frames held in the same direction sector
    int bButton[3] = {};          // attack, skill, jump: held
    int bButtonDown[3] = {};      // pressed this frame
    int iButtonHold[3] = {};      // frames held
    int bCombo = 1;               // the combo record exists
    int iComboRequest[2][2] = {}; // per button: (1, 1) or (2, 1) after a fresh press
    int iComboStep[2] = {};       // per button (attack, skill)
    int iTeamMode = 0;            // the follow toggle: the other player units follow the steered hero
    // Written by the steered actor, applied by the joystick before its next frame: hold counts to restart
    // (stick, attack, skill, jump) and taken button requests (attack, skill: their step counters clear).
    int bHoldReset[4] = {};
    int bStepTaken[2] = {};

    // Direction tests 0 left, 1 right, 2 up, 3 down, 4 down-left, 5 down-right, 6 up-left, 7 up-right; bounds
    // exclusive except the 0 of type 1.
    int IsControllerDirect(int iType) const { return bPressed ? IsAngleInDirection(iType, fAngle) : 0; }
    // The direction table over an angle a (degrees), without the held test.
    static int IsAngleInDirection(int iType, float a) {
        switch (iType) {
        case 0: return a > 135 && a < 225;
        case 1: return (a > 315 && a < 360) || (a >= 0 && a < 45);
        case 2: return a > 225 && a < 315;
        case 3: return a > 45 && a < 135;
        case 4: return a > 90 && a < 180;
        case 5: return a > 0 && a < 90;
        case 6: return a > 225 && a < 270;
        case 7: return a > 270 && a < 315;
        default: return 0;
        }
    }
};
