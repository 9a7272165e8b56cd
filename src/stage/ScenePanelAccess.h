// What the scene panel's cut scenes reach of the running game beside the end screens' helpers: the
// battle clock, the view's fade, the looping sound and the scene's UI sheets.
#pragma once

#include "render/PVRTVec.h"

#include <string>

struct VXSPRITE;

namespace scene_panel {

// The UI scene's battle clock; stopped without a scene.
bool IsBattleRunning();
void SetBattleRunning(int running);
// Game speed of the play type (nothing without one).
void SetGameSpeed(int speed);
// The view's fade restarts from black: mode 0 fades in, mode 1 fades out.
void RestartFade(int mode);
// The view is in its fade-out.
bool IsFadingOut();
// Every sound paused, the loop stopped, then effect n looping at the effect volume.
void PlayLoopAlone(int iWave);
// A UI sheet of the scene: slot n loaded from name when empty; freed with its bitmap.
VXSPRITE* LoadSheet(int n, const std::string& name);
VXSPRITE* GetSheet(int n);
void FreeSheet(int n);
// System font settings of one text, reset after it; 0 leaves a setting at its default.
struct XTextStyle {
    int iOutline = 0;
    int iLineSpacing = 0;
    int iMaxLineWidth = 0;
    PVRTVec2 vScale{1, 1};
    float fOpacity = 0;
};
void DrawStyledText(int iFont, const std::string& text, PVRTVec2 vPos, float fSize, PVRTVec3 vColor, int hAlign,
                    int vAlign, const XTextStyle& style);
// The current stage index (0 without a parameter block).
long long CurrentStage();

} // namespace scene_panel
