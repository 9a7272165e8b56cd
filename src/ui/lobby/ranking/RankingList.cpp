// The ranking boards' shared records and steps.
#include "ui/lobby/ranking/RankingList.h"

#include <cstdint>

#include "net/CXNetwork.h"
#include "net/XNameList.h"
#include "platform/EditBox.h"
#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/VXSPRITE.h"
#include "shell/CEditBox.h"
#include "shell/CXEngine.h"
#include "shell/CXGamesMain.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "constants/GameDataTables.h"
#include "state/CXFileIODeviceID.h"
#include "state/CXGameUIGameServer.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace ranking_list {

namespace {

// The scene makes its records; a scene without them scrolls a record of its own that nothing keeps.
template <class T> T& Record(CXGameUIScene& scene, int i) {
    // The scene's slot is reinterpreted as T, so slot and type must match as in Scroll, Motion and
    // Drag below. The fallback is reset on each call, so values written to it do not last until
    // the next one.
    if (scene.m_pSelectRect[i]) return *reinterpret_cast<T*>(scene.m_pSelectRect[i]);
    static T spare;
    spare = T();
    return spare;
}

// Null when the file object, its device record or the record's class is missing; callers treat
// that as having no player data.
CXFileIODeviceID* DeviceID() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIODeviceID ? io->m_pXFileIODeviceID->GetClass() : nullptr;
}

plat::Node* MainLayer() {
    return CXEngine::ms_pSingleton ? CXEngine::ms_pSingleton->m_pGamesMain : nullptr;
}

// The clip keeps its corner in x and y and its size in z and w; touch tests need the two apart.
PVRTVec2 ClipAt() { return PVRTVec2(c_vListClip.x, c_vListClip.y); }
PVRTVec2 ClipSize() { return PVRTVec2(c_vListClip.z, c_vListClip.w); }

} // namespace

XRowScroll& Scroll(CXGameUIScene& scene) { return Record<XRowScroll>(scene, 0); }
XListScrollMotion& Motion(CXGameUIScene& scene) { return Record<XListScrollMotion>(scene, 1); }
XListDrag& Drag(CXGameUIScene& scene) { return Record<XListDrag>(scene, 2); }

// A count of 0 makes EndRows place its target again at the next draw that has one. Coasting is
// stopped so that it does not carry the list away from there.
void Recentre(CXGameUIScene& scene) {
    Drag(scene).iCentre = 0;
    Motion(scene).fCoast = 0;
}

CXNetwork* Net() { return CXEngine::GetNetwork(); }

// Without a network nothing is pending, and AreListsEmpty reports empty lists, so a board waiting
// on both is ready at once instead of running into its time-out.
bool IsPending(std::initializer_list<int> ids) {
    const CXNetwork* net = Net();
    if (!net) return false;
    for (int id : ids)
        if (net->m_XRequest[id].bSend != 0) return true;
    return false;
}

bool AreListsEmpty(std::initializer_list<int> lists) {
    const CXNetwork* net = Net();
    if (!net) return true;
    for (int n : lists)
        if (!net->m_vDownloadCount[n].empty()) return false;
    return true;
}

// Resets the request records to their defaults and empties the download lists, which makes
// IsPending and AreListsEmpty report that nothing is open for them.
void Abandon(std::initializer_list<int> ids, std::initializer_list<int> lists) {
    CXNetwork* net = Net();
    if (!net) return;
    for (int id : ids)
        net->m_XRequest[id] = XNetRequestState();
    for (int n : lists)
        net->EraseContestsType(n);
}

// One step of the list: read the touches, coast, limit, then spring back. Rows are 75 apart here;
// stillRows is the largest count that does not scroll, and springRows sets where the lower end
// comes to rest.
void StepScroll(CXGameUIScene& scene, int rows, int stillRows, int springRows, int dragList) {
    XRowScroll& scroll = Scroll(scene);
    XListScrollMotion& motion = Motion(scene);
    XListDrag& drag = Drag(scene);
    // A short list is put back to the top and all motion is cleared, which matters when the row
    // count shrinks while the list is scrolled.
    if (rows <= stillRows) {
        scroll.fY = scroll.fMoving = 0;
        motion.fVelocity = motion.fRelease = motion.fCoast = 0;
        return;
    }
    const CXMouse* mouse = CXSystems::GetMouse();
    drag.bTouching = 0;
    // A finger put down stops a coasting list and clears the moved mark for the new touch.
    if (mouse && mouse->IsTouched(TOUCH_PHASE_BEGAN, ClipAt(), ClipSize(), nullptr) == 1) {
        drag.bTouching = 1;
        motion.fCoast = motion.fVelocity = 0;
        scroll.fMoving = 0;
    }
    XTouchControl touch;
    if (mouse && mouse->IsTouched(TOUCH_PHASE_MOVED, ClipAt(), ClipSize(), &touch) == 1) {
        drag.bTouching = 1;
        // Five times the finger's movement. Only values above 7 scroll, so a movement of 1 (5) is
        // ignored as jitter while 2 moves the list by 10.
        motion.fVelocity = (touch.y - touch.prevY) * 5;
        motion.fRelease = 1;
        motion.fCoast = 0;
        if (std::fabs(motion.fVelocity) > 7) {
            scroll.fY += motion.fVelocity;
            // At 5 EndRows no longer centres, so the list does not jump away from under the
            // finger.
            drag.iCentre = 5;
            // A list the finger moves no longer waits for its per-player downloads.
            if (CXNetwork* net = Net()) net->EraseContestsType(dragList);
            scroll.fMoving = 1;
        }
    }
    if (mouse && mouse->IsTouched(TOUCH_PHASE_ENDED, ClipAt(), ClipSize(), nullptr) == 1) {
        motion.fCoast = 1;
        // A slow release stops the list at once; a faster one coasts on with the last velocity.
        if (std::fabs(motion.fVelocity) < 7) motion.fVelocity = motion.fCoast = 0;
    }
    if (motion.fCoast != 0) {
        // Loses 1.5 a step and is set to 0 once below that, so it cannot swing round its sign:
        // from 10 the list moves 8.5, 7, 5.5, 4, 2.5 and 1, then stands.
        if (std::fabs(motion.fVelocity) < 1.5f)
            motion.fVelocity = 0;
        else
            motion.fVelocity += motion.fVelocity > 0 ? -1.5f : 1.5f;
        scroll.fY += motion.fVelocity;
    } else if (motion.fRelease != 0 && ++motion.fRelease > 3) {
        motion.fRelease = motion.fCoast = motion.fVelocity = 0;
    }
    // Hard limits for dragging: at most 300 below the top position, and with 100 rows not past
    // -7350.
    scroll.fY = std::max(std::min(scroll.fY, 300.0f), static_cast<float>((2 - rows) * 75));
    if (drag.bTouching == 0) {
        // Resting place of the lower end: 100 rows with springRows 1 give 300 - 7425 = -7125,
        // which is 225 short of the hard limit.
        const float low = static_cast<float>(300 + (springRows - rows) * 75);
        if (scroll.fY > 0) {
            // Slides back 15 a step and stops exactly at the edge; the velocity is cleared so that
            // coasting does not work against it.
            scroll.fY = std::max(scroll.fY - 15, 0.0f);
            motion.fVelocity = 0;
        } else if (scroll.fY < low) {
            scroll.fY = std::min(scroll.fY + 15, low);
            motion.fVelocity = 0;
        }
    }
}

float CentreOffset(int rank, bool lift) {
    // In 64 bits: a rank from the server may be anything an int holds.
    const float y = -static_cast<float>(std::max<int64_t>(int64_t(rank) - 4, 0) * 75);
    return lift && rank >= 7 ? y - 15 : y;
}

void EndRows(CXGameUIScene& scene, const CXGameUIGameServer* target, bool lift, int rows, bool anyDrawn) {
    XListDrag& drag = Drag(scene);
    // Without a target the count stays as it is, so centring is put off and not lost.
    if (target) {
        if (drag.iCentre <= 4) {
            Scroll(scene).fY = CentreOffset(target->m_iRank, lift);
            // Makes the jump a single one; afterwards the player can scroll freely until Recentre
            // sets the count back to 0.
            drag.iCentre = 5;
        }
        ++drag.iCentre;
    }
    XListScrollMotion& motion = Motion(scene);
    // Read by the next scroll step as the number of rows actually placed, which the nation scope
    // can make smaller than the list.
    motion.fRows = static_cast<float>(rows);
    motion.fAnyRow = anyDrawn ? 1.0f : 0.0f;
}

// Tests a touch against the collide box of a window sheet frame; scale and position must be those
// used to draw it.
bool TouchedElement(CXGameUIScene& scene, int phase, int motion, int frame, PVRTVec3 scale, PVRTVec3 pos) {
    VXSPRITE* sheet = scene.m_pXSpriteUI[c_iWindowSheet];
    const CXMouse* mouse = CXSystems::GetMouse();
    if (!sheet || !mouse) return false;
    PVRTVec4 box;
    CXRender2D::GetCollideBox(sheet, motion, frame, scale, box, 0);
    // An empty box cannot be touched.
    if (box.z <= 0 || box.w <= 0) return false;
    return mouse->IsTouched(phase, PVRTVec2(pos.x + box.x, pos.y + box.y), PVRTVec2(box.z, box.w), nullptr) == 1;
}

bool SameUser(const std::string& a, const std::string& b) { return netlists::EqualNoCase(a, b); }

// Filters a ranking list for display and marks the player's row. The result points into the list's
// entries, so it is good only while they exist.
std::vector<XShownRow> ShownRows(const std::list<CXGameUIGameServer*>& rows, const std::string& own, bool nationScope,
                                 int64_t myNation) {
    std::vector<XShownRow> shown;
    const std::string* previous = nullptr;
    for (CXGameUIGameServer* e : rows) {
        if (!e) continue;
        const bool isMine = SameUser(e->strUserID, own);
        // The player's own row passes the nation filter whatever nation its entry names.
        if (nationScope && !isMine && e->iNation != myNation) continue;
        // Compares with the last row kept, not with all of them: A, A, B, A becomes A, B, A. A row
        // dropped by the nation filter does not count as being in between.
        if (previous && SameUser(e->strUserID, *previous)) continue;
        previous = &e->strUserID;
        shown.push_back({e, isMine});
    }
    return shown;
}

void DrawFamilyIcon(CXGameUIScene& scene, int kind, int bestUnit, PVRTVec3 iconPos) {
    // Kinds outside 1..3 have no family icon; the check also keeps kind - 1 inside the offset
    // table.
    if (kind < 1 || kind > 3) return;
    const int unit = std::clamp(bestUnit, 0, 1);
    const PVRTVec3 at = iconPos + c_vPVPFamilyIconOffset[kind - 1][unit];
    // The scale table is read for kinds 1 and 2 only; kind 3 uses a fixed 0.4.
    const float s = kind < 3 ? c_fPVPIconScale[kind - 1][unit] : 0.4f;
    const PVRTVec3 scale(s, s, s);
    XRenderDESC desc;
    if (kind == 1) scene.DrawRenderDroidsIcon(unit, at, scale, desc, PVRTVec4(), scene.m_iTick, 1, 1, 0);
    if (kind == 2) scene.DrawRenderBugsIcon(unit, at, scale, desc, PVRTVec4(), scene.m_iTick, 1, 1, 0);
    if (kind == 3) scene.DrawRenderDevilsIcon(unit, at, scale, desc, PVRTVec4(), scene.m_iTick, 1, 1, 0);
}

std::string OwnUserID() {
    const CXFileIODeviceID* d = DeviceID();
    // The length is bounded by the field's size, so a value that fills it without a closing zero
    // is still read correctly.
    return d ? std::string(d->strUserID, strnlen(d->strUserID, sizeof d->strUserID)) : std::string();
}

std::string OwnNickName() {
    const CXFileIODeviceID* d = DeviceID();
    return d ? std::string(d->strNickname, strnlen(d->strNickname, sizeof d->strNickname)) : std::string();
}

void SaveNickName(const std::string& name) {
    CXFileIODeviceID* d = DeviceID();
    if (!d) return;
    d->SetNickName(name);
    // Needs no checks: DeviceID has already returned a record, which requires both of these
    // objects.
    CXSystemBasic::GetFileIO()->m_pXFileIODeviceID->OnSave();
}

// Motions outside the sheet go to its nearest end: with 5 motions 9 becomes 4 and -1 becomes 0. A
// missing or empty sheet gives 0.
int ClampMotion(const VXSPRITE* sheet, int motion) {
    if (!sheet || sheet->nSprCount < 1) return 0;
    return std::clamp(motion, 0, sheet->nSprCount - 1);
}

// Finds the box by its tag on the main layer; a node of another type under that tag counts as no
// box.
CEditBox* NameBox() {
    plat::Node* layer = MainLayer();
    return layer ? dynamic_cast<CEditBox*>(layer->GetChildByTag(c_iNameBoxTag)) : nullptr;
}

CEditBox* OpenNameBox(float x, float y, bool visible) {
    plat::Node* layer = MainLayer();
    if (!layer) return nullptr;
    // One box at a time: a box left behind goes first.
    if (NameBox()) TakeNameBox();
    auto* box = new (std::nothrow) CEditBox();
    if (!box) return nullptr;
    if (!box->Init()) {
        // The box has no parent yet, so releasing it here gives up the only hold on it.
        box->Release();
        return nullptr;
    }
    box->SetSize(150, 35);
    box->Initialize(x, y);
    box->SetVisible(visible);
    layer->AddChild(box, 0, c_iNameBoxTag);
    box->Release(); // the layer holds it
    return box;
}

// Closes the box and returns what was typed, or an empty string when there is none.
std::string TakeNameBox() {
    CEditBox* box = NameBox();
    if (!box) return std::string();
    // Copied first, because the layer holds the box and taking it out can destroy it.
    std::string text = box->m_strNickName;
    if (plat::EditBox* field = box->GetEditBox()) {
        // Only a field being edited has a keyboard to close.
        if (field->IsEditing()) field->CloseKeyboard();
        field->SetVisible(false);
    }
    box->SetVisible(false);
    box->RemoveFromParent();
    return text;
}

bool IsPopUpUp() {
    const CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    // Counts pop-ups still waiting to be added as well as those already shown.
    return host && (!host->m_vecPopUp.empty() || !host->m_listPopUpAdd.empty());
}

} // namespace ranking_list
