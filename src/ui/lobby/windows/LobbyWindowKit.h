// Shared steps of the lobby's overlay windows: sheets, buttons, the back key, closing, dimming and
// the currency count-up after a grant.
#pragma once

#include "render/PVRTVec.h"
#include "shell/CXButton.h"

#include <cstdint>
#include <initializer_list>
#include <string>

class CXGameUIScene;
struct VXSPRITE;

namespace lobby_window {

// A pending view switch freezes the windows.
bool IsNextView();
// The back key since it was last asked (it counts as the first open window's close button).
bool BackKey();
// Empties the frame's touch lists, so that no screen beneath reacts to the same touch.
void ReleaseTouches();
// Opens fixed link n through the parameter block's link opener.
void OpenLink(int link);
// Text line of a loaded text table ("" when missing).
std::string Text(int table, int line);

// Collision box `box` of (motion, frame) of a sheet at scale, moved to pos; false when the sheet has none.
bool ElementRect(VXSPRITE* sheet, int motion, int frame, PVRTVec3 scale, PVRTVec3 pos, PVRTVec2& at, PVRTVec2& size,
                 int box = 0);
// A press-and-release of the element drawn from the sheet (IsButton over ElementRect).
bool Button(CXButton& state, VXSPRITE* sheet, int motion, int frame, PVRTVec3 scale, PVRTVec3 pos);
// A touch of a phase (1 began, 4 ended) inside a rectangle.
bool Touched(int phase, PVRTVec2 at, PVRTVec2 size);
// The scale an element is drawn at: 10 % larger while its button is held.
PVRTVec3 PressedScale(const CXButton& state, PVRTVec3 scale);
float PressedSize(const CXButton& state, float size, float held);

// Darkens the whole screen behind a window.
void Dim(float alpha);
// Draws (motion, frame) of a sheet; nothing for a null sheet.
void DrawFrame(VXSPRITE* sheet, int motion, int frame, PVRTVec3 pos, PVRTVec3 scale);
// The same with its colour multiplied by grey (1: as it is).
void DrawFrame(VXSPRITE* sheet, int motion, int frame, PVRTVec3 pos, PVRTVec3 scale, float grey);
// A centred white text.
void DrawText(int font, const std::string& text, PVRTVec2 pos, float size, PVRTVec3 colour = PVRTVec3(1, 1, 1),
              int hAlign = 1);

// Frees the sheets only this window uses and empties their slots.
void FreeSheets(CXGameUIScene& scene, std::initializer_list<int> sheets);

// Polled every frame while the window is open: true once, in the frame the platform reports that the
// video was watched to the end; only then is its reward granted.
bool PollRewardedVideo();

// Starts the lobby currency bar's rise of currency 0..2 from `before` by max(trunc(amount / 30), 1) a frame.
void StartCountUp(CXGameUIScene& scene, int currency, int64_t before, int64_t amount);

} // namespace lobby_window
