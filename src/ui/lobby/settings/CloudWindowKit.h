// Shared steps of the settings window and the cloud windows: the ids they show, the restore-id box, the
// request statuses they wait on and their outlined texts.
#pragma once

#include "render/PVRTVec.h"

#include <cstddef>
#include <string>

class CXGameUIPopUp;
class CXGameUIScene;
class CXNetwork;
namespace plat {
class EditBox;
class Node;
} // namespace plat

namespace cloud_window {

// The player's game id (device-id record from byte 4).
std::string GameID();
// The id last typed for a restore (device-id record bytes 400..527), "" when none.
std::string RestoreID();
// Stores id as the restore id (at most 127 bytes, cut before a split character); not saved.
void SetRestoreID(const std::string& id);
bool SaveDeviceID();
// text cut to at most maxBytes without splitting a UTF-8 character.
std::string CutUtf8(const std::string& text, size_t maxBytes);

// The restore-id box (the node tagged 5 on the engine's main layer) and its edit box (child tag 4).
plat::Node* IDBox();
plat::EditBox* IDEditBox();
// Makes a hidden box holding the restore id on the main layer, in place of any earlier one.
void CreateIDBox();
// Hides the box and its edit box and removes the box from the layer; nothing when there is none.
void RemoveIDBox();

// A request's status record: pending, and cleared (both words 0).
bool IsPending(int request);
void ClearStatus(int request);

// Whether a cloud window closes this frame: its close button or the back key (clicked), or its close
// flag, which is taken.
bool IsCloseAsked(bool clicked, int& closeFlag);
// A cloud window closed: sound 100, its open word and the statuses of its two requests cleared, its text
// table emptied and its sheet freed.
void Close(CXGameUIScene& scene, int& open, int request, int request02, int textTable, int sheet);
// The open window's frame count: the first frame loads the window's texts and sheet, later ones count on.
void CountOpenFrame(CXGameUIScene& scene, int& open, int textTable, int sheet);

// Hands a pop-up to the UI host's queue (deleted when there is no host).
void Queue(CXGameUIPopUp* popUp);
// A pop-up of type 3 with one text.
void ShowMessage(const std::string& text, int option);

// A text with outline 1 (the font's default is 2), colour in 0..255, the font reset after it.
void DrawOutlined(int font, const std::string& text, PVRTVec2 pos, float size, PVRTVec3 colour255, int hAlign,
                  int vAlign, int lineSpacing = 0);
// size, or smallSize when the text's display length is above limit.
float FitSize(const std::string& text, int limit, float size, float smallSize);

} // namespace cloud_window
