// What the two ranking boards (the rankings window and the shark rankings) share: the list-scroll
// records, the request bookkeeping they watch, the drag and spring-back of the row list, the nickname
// box on the main layer and the small row rules.
#pragma once

#include "render/PVRTVec.h"

#include <cstdint>
#include <initializer_list>
#include <list>
#include <string>
#include <vector>

class CXGameUIGameServer;
class CXGameUIScene;
class CXNetwork;
class CEditBox;
struct VXSPRITE;

namespace ranking_list {

// The scene's three list-scroll records (its selection records of 32, 48 and 16 bytes). The coasting
// flag and the centring counter lead their records: clearing the first word of each re-centres a list.
struct XRowScroll {
    float fX = 0, fY = 0;
    float fMoving = 0;
};
struct XListScrollMotion {
    float fCoast = 0;
    float fRows = 0;    // rows the last draw placed
    float fAnyRow = 0;  // the last draw drew a row
    float fVelocity = 0;
    float fRelease = 0; // frames since the finger moved, 0 when none
};
struct XListDrag {
    int32_t iCentre = 0; // 0..4: the next draw centres the list
    int32_t bTouching = 0;
};
static_assert(sizeof(XRowScroll) <= 32 && sizeof(XListScrollMotion) <= 48 && sizeof(XListDrag) <= 16);

XRowScroll& Scroll(CXGameUIScene& scene);
XListScrollMotion& Motion(CXGameUIScene& scene);
XListDrag& Drag(CXGameUIScene& scene);
// The next draw centres the list again.
void Recentre(CXGameUIScene& scene);

// The rows' touch and clip area, and the scale of the nickname box's frame.
inline const PVRTVec4 c_vListClip(0, 150, 1136, 490);
inline constexpr float c_fNameBoxScale = 1.0f;
// The window sheet and where its buttons' boxes come from.
inline constexpr int c_iWindowSheet = 68;
// The nickname box's main-layer tag.
inline constexpr int c_iNameBoxTag = 3;

// The server client, or null.
CXNetwork* Net();
// Any of the requests pending; false without a client.
bool IsPending(std::initializer_list<int> ids);
// Download lists all empty; true without a client.
bool AreListsEmpty(std::initializer_list<int> lists);
// Whole status records zeroed (the requests abandoned) and the download lists emptied.
void Abandon(std::initializer_list<int> ids, std::initializer_list<int> lists);

// The row list's drag, coast, clamp and spring-back for one step: `rows` rows of 75 units; up to
// `stillRows` rows the list rests at 0; the spring-back's lower limit is 300 + (springRows - rows) x 75
// (the clamp while dragging is always 300 and (2 - rows) x 75); a fast drag empties download list
// `dragList`.
void StepScroll(CXGameUIScene& scene, int rows, int stillRows, int springRows, int dragList);

// The offset that shows row r (the server's rank) in the list's fifth place, lifted 15 more from rank 7.
float CentreOffset(int rank, bool lift);
// The end of a board's row draw: while the list is still to be centred, target (when given) is brought
// to the fifth place once and the count goes on; then the drawn rows are recorded for the scroll.
void EndRows(CXGameUIScene& scene, const CXGameUIGameServer* target, bool lift, int rows, bool anyDrawn);

// A touch of `phase` inside the box of (motion, frame) of the window sheet at scale, moved to pos.
bool TouchedElement(CXGameUIScene& scene, int phase, int motion, int frame, PVRTVec3 scale, PVRTVec3 pos);

// User ids compared without case.
bool SameUser(const std::string& a, const std::string& b);
// The rows a board lists, in order: no empty entries, no repeat of the user listed just before and, with
// nationScope, only the own row and rows of myNation.
struct XShownRow {
    CXGameUIGameServer* pEntry;
    bool bMine;
};
std::vector<XShownRow> ShownRows(const std::list<CXGameUIGameServer*>& rows, const std::string& own, bool nationScope,
                                 int64_t myNation);
// A droid, bug or devil row's icon (families 1-3): unit 0 or 1 of the family, placed from the icon point.
void DrawFamilyIcon(CXGameUIScene& scene, int kind, int bestUnit, PVRTVec3 iconPos);
// The device-id record's user id and nickname ("" without records).
std::string OwnUserID();
std::string OwnNickName();
// Writes the nickname through the device-id record's setter and saves the record.
void SaveNickName(const std::string& name);
// A motion number limited to the sheet's motions (0 without a sheet).
int ClampMotion(const VXSPRITE* sheet, int motion);

// The nickname box on the main layer (tag 3), or null.
CEditBox* NameBox();
// A new box of 150 x 35 at (x, y) on the main layer, shown or hidden; null when it cannot be made.
CEditBox* OpenNameBox(float x, float y, bool visible);
// The box's typed text; the box and its field are hidden and removed. "" without a box.
std::string TakeNameBox();

// A pop-up queued or shown by the UI host.
bool IsPopUpUp();

} // namespace ranking_list
