// The deck rows under the finger: slots from home places, drags that trade places, swipes that bring the
// next row to the front, and the release that selects, lands and saves.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "platform/Log.h"
#include "render/CXSurface.h"
#include "shell/CXButton.h"
#include "shell/CXMouse.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopMove.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Button = CXGameUIBattleMiniShop;
using ButtonList = std::vector<CXGameUIBattleMiniShop*>;

namespace minishop_move {

namespace {

// Finger travel is multiplied by this before it is compared, so a limit of 30 is passed after a
// little over 18 units on the surface.
constexpr float c_fSwipeGain = 1.65f;

// The row of a deck entry: 0 main deck, 1 and 2 the new decks; -1 for other ids.
int RowOf(int id) {
    if (id >= 45 && id <= 52) return 0;
    if (id >= 40000 && id <= 40007) return 1;
    if (id >= 40008 && id <= 40015) return 2;
    return -1;
}

// Null comes back for an unknown row. Callers that dereference the result must pass 0 to 2.
ButtonList* RowList(CXGameUIScene& s, int row) {
    switch (row) {
    case 0: return &s.m_vMiniShopDeck;
    case 1: return &s.m_vMiniShopNewDeck;
    case 2: return &s.m_vMiniShopNewDeck02;
    default: return nullptr;
    }
}

// The slot comes from the home place and not from the id, which is how a trade of places reaches
// the saved table. A home x of 424 gives (424 - 210) / 107 = 2.
int SlotOf(const Button& b) { return static_cast<int>((b.m_vPosBase.x - 210.0f) / 107.0f); }

// The saved battle record of a unit is loaded (pause menu): the main deck's by hero index, a new deck's
// by any of its eight records.
// The tab-reset word of new-deck row 1 or 2.
int& NewDeckCue(CXGameUIScene& s, int row) { return row == 1 ? s.m_iNewDeckCue01 : s.m_iNewDeckCue02; }

bool IsLoadedInBattle(int row, int unit) {
    const CXGameUIParams* params = minishop::Params();
    if (!params) return false;
    if (row == 0) {
        // Unit 45 is hero index 0, whose record must carry unit id 1. The clamp keeps the index
        // inside the array, and the id test rejects a record that isn't this unit's.
        const int h = std::min(std::max(unit - 45, 0), 61);
        const XGameVSPlayer& r = params->m_XGameVSPlayer[0][h];
        return r.iLV != 0 && r.UnitID() == h + 1;
    }
    // Same numbering as above, already counted from 1: unit 45 looks for id 1.
    const int index = std::min(std::max(unit - 44, 1), 62);
    for (const XGameVSPlayer& r : (row == 1 ? params->m_XGameNewDeck : params->m_XGameNewDeck02)[0])
        if (r.iLV != 0 && r.UnitID() == index) return true;
    return false;
}

// Slot k of the row's table takes the entry's open flag and unit.
void WriteSlot(Button& b, int row, bool paused) {
    CXFileIOGameExt* ext = minishop::GameExt();
    const int k = SlotOf(b);
    // A home place outside the eight slots writes nothing.
    if (!ext || k < 0 || k > 7) return;
    // An open entry drops its cleared mark, so the branch for cleared slots is left to closed
    // ones.
    if (b.m_bOpen) b.m_bCleared = 0;
    XBattleSlotExt& slot = ext->m_XBattleSlot[row][k];
    if (b.m_bCleared && !b.m_bOpen) {
        // The clear left the slot taken and empty, so no bought unit lands in it before the next lobby.
        slot.bOpen = 1;
        slot.iType = -1;
        return;
    }
    slot.bOpen = b.m_bOpen;
    // In the pause menu a unit already loaded into the battle keeps its slot open even if the
    // entry itself is closed.
    if (paused && IsLoadedInBattle(row, b.m_iPlayerID)) slot.bOpen = 1;
    slot.iType = b.m_iPlayerID;
}

// The third row takes part only after its unlock word is set.
int Rows() { return Word(OFS_ROW2_UNLOCK) != 0 ? 3 : 2; }

// The row at depth d (0 in front) among the rows that take part.
int RowAtDepth(CXGameUIScene& s, int depth) {
    // The first entry speaks for its row, because Rotate gives a whole row the same depth.
    for (int r = 0; r < Rows(); ++r) {
        const ButtonList& l = *RowList(s, r);
        if (!l.empty() && l.front() && l.front()->m_iNewDeck == depth) return r;
    }
    return -1;
}

// Sends the front row to the back and moves the others one step forward. With three rows, depths
// 0, 1, 2 become 2, 0, 1. The home places shift by the same number of steps, so depth and place
// stay in line. The row passed as front must be at depth 0.
void Rotate(CXGameUIScene& s, int front, Button& released) {
    const int rows = Rows();
    for (int r = 0; r < rows; ++r)
        for (Button* e : *RowList(s, r)) {
            if (!e) continue;
            e->m_bShake = 0;
            e->m_iMoveStep = 0;
            e->m_iMoveTick = 0;
            if (r == front) {
                e->m_iNewDeck = rows - 1;
                e->m_vPosBase += scene_buttons::c_vDeckRowStep * static_cast<float>(rows - 1);
            } else {
                e->m_iNewDeck -= 1;
                e->m_vPosBase -= scene_buttons::c_vDeckRowStep;
            }
            e->m_vPos = e->m_vPosBase;
        }
    // The row that left and the one after it in turn get drag state 5. With two rows, row 1 is
    // followed by row 0.
    const int next = (front + 1) % rows;
    for (int r = 0; r < rows; ++r)
        for (Button* e : *RowList(s, r))
            if (e) e->m_iDragState = r == front || r == next ? 5 : 0;
    released.m_pXButton[0].m_iPressed = 0;
}

bool IsTutorialLocked(const CXGameUIScene& s) {
    const CXGameUIStage* stage = minishop::Stage();
    return stage && stage->m_iStageLobbyTutorial != 0 && s.m_iLobbyTutorialStep != 0;
}

// Runs for each front entry while nothing is held in its row, so the resets at the end also stop
// the shaking once a drag is over.
void StartDrag(Button& b, XMove& m, CXGameUIScene& s, int row) {
    CXMouse* mouse = CXSystems::GetMouse();
    XTouchControl t;
    int hit = mouse ? mouse->IsTouched(1, FaceAt(b, m), FaceSize(m), &t) : 0;
    // The campaign tutorial can block the deck. The touch is then treated as a miss.
    if (IsCampaignTutorial() && (s.m_iLobbyTutorialStep == 6 || IsTutorialLocked(s))) hit = 0;
    if (hit == 1) {
        CXGameUIScene::XMiniShopDrag& drag = s.m_XMiniShopDeckTouch.XDrag[row];
        drag.iID = b.m_iID;
        // vStart is the place the entry will return to. A zero vPos means it has not been moved
        // sideways, which Release reads as a plain tap.
        drag.vStart = b.m_vPos;
        drag.vPos = PVRTVec3();
        s.m_XMiniShopDeckTouch.fMoved = 0;
        s.m_XMiniShopDeckTouch.fSwipe = 0;
        s.m_XMiniShopDeckTouch.vTouchStart = PVRTVec2(t.x, t.y);
        ButtonList& own = *RowList(s, row);
        if (row == 0) s.m_bOpenPowerUp = 0;
        // The swipe tick is kept on the row's first entry, where IsSwipeOver looks for it.
        if (!own.empty() && own.front()) own.front()->m_iMoveTick = 0;
        if (b.m_iPlayerID >= 1 && b.IsEnableBattleMainMenuHero(b.m_iPlayerID + 63)) SelectHero(b, b.m_iPlayerID + 63);
        if (row == 0 && !m.bPaused && Word(OFS_DECK_TUTORIAL) == 0 && Word(OFS_NEWDECK_GUIDE) != 1 &&
            Word(OFS_NEWDECK_GUIDE) != 2 && s.m_iLobbyTutorialStep == 0) {
            plat::LogDebug("덱 구성 튜토리얼, %d", b.m_iID);
            Message(minishop::Text(2, 11), 42);
        }
    }
    b.m_bShake = 0;
    b.m_iMoveStep = 0;
}

// Follows the finger; d gets the step between the touch samples.
void Drag(Button& b, XMove& m, CXGameUIScene& s, int row, float& d) {
    CXMouse* mouse = CXSystems::GetMouse();
    XTouchControl t;
    // The touch is followed over the whole surface, since a fast finger can leave the face.
    if (!mouse || mouse->IsTouched(2, PVRTVec2(0, 0), CXSurface::m_vSize, &t) != 1) return;
    CXGameUIScene::XMiniShopDeckTouch& dt = s.m_XMiniShopDeckTouch;
    d = std::hypot(t.x - t.prevX, t.y - t.prevY);
    // A step over 100 is not followed. DeckRow ends a running swipe on it.
    if (d > 100) return;
    // Travel since the touch began is tried first, then the last step alone, and only if both are
    // small does the sideways distance count. Moving 20 down gives 33, a vertical move. Moving 10
    // down and 12 across gives 16.5 and 19.8, a sideways one.
    float v = (t.y - dt.vTouchStart.y) * c_fSwipeGain;
    float side = 0;
    bool vertical = true;
    if (std::fabs(v) <= 30) {
        v = (t.y - t.prevY) * c_fSwipeGain;
        if (std::fabs(v) <= 30) {
            vertical = false;
            side = (t.x - dt.vTouchStart.x) * c_fSwipeGain;
        }
    }
    // Swipes stay off until either the unlock word or the guide word is set.
    if (Word(OFS_SWIPE_UNLOCK) == 0 && Word(OFS_NEWDECK_GUIDE) == 0) vertical = false;
    // Past 20 sideways the touch is a drag until release and can't turn into a swipe. Between 15
    // and 20 the entry already follows the finger but the choice is still open.
    if (dt.fSwipe == 0 && std::fabs(side) > 20) dt.fMoved = 1;
    if (std::fabs(side) > 15 && dt.fSwipe == 0) {
        // The home place moves too, because SlotOf reads the slot from it. The clamp keeps the
        // entry within the deck's ends.
        b.m_vPos.x = b.m_vPosBase.x = std::clamp(t.x, s.m_fDeckLeftX, s.m_fDeckRightX);
        dt.XDrag[row].vPos = b.m_vPosBase;
    }
    const CXGameUIStage* stage = minishop::Stage();
    if (std::fabs(side) <= 15 && dt.fMoved == 0 && vertical && !s.m_vMiniShopNewDeck.empty() &&
        (!m.bPaused || !stage || stage->GetStageTutorialID() != 1)) {
        const int step = Word(OFS_ROW2_UNLOCK) != 0 ? 28 : 16;
        // Any value but 0 marks a running swipe. It blocks the sideways branch above and makes
        // Release rotate the rows.
        dt.fSwipe = v;
        plat::LogDebug("fAccelX, fAccelY, %.2f, %.2f", side, v);
        const int back = RowAtDepth(s, Rows() - 1);
        // The touched row and the row at the back move in opposite directions. The back row may be
        // missing, hence the test for a negative row.
        for (int r : {row, back}) {
            if (r < 0) continue;
            for (Button* e : *RowList(s, r)) {
                if (!e) continue;
                e->m_iMoveStep = r == row ? -step : step;
                e->m_bShake = 0;
                // Started once, so a finger that keeps moving does not set the tick back.
                if (e->m_iMoveTick == 0) e->m_iMoveTick = 1;
            }
        }
        // The first swipe moves the guide on from step 1: to 3 if swiping is already unlocked,
        // else to 2.
        if (Word(OFS_NEWDECK_GUIDE) == 1) {
            SetWord(OFS_NEWDECK_GUIDE, Word(OFS_SWIPE_UNLOCK) != 0 ? 3 : 2);
            SaveOptionsExt();
        }
    }
}

// Looking at the two new decks is enough, since two different rows move and at most one of them is
// the main deck.
bool IsSwipeOver(const CXGameUIScene& s) {
    for (const ButtonList* l : {&s.m_vMiniShopNewDeck, &s.m_vMiniShopNewDeck02})
        if (!l->empty() && l->front() && l->front()->m_iMoveTick >= 16) return true;
    return false;
}

void Release(Button& b, XMove& m, CXGameUIScene& s, int row) {
    CXGameUIScene::XMiniShopDeckTouch& dt = s.m_XMiniShopDeckTouch;
    CXGameUIScene::XMiniShopDrag& drag = dt.XDrag[row];
    const bool still = drag.vPos.x == 0 && drag.vPos.y == 0 && drag.vPos.z == 0;
    const int unit = b.m_iPlayerID;
    // A tap selects: the entry did not move, no swipe ran, and it holds a unit whose hero button
    // is enabled.
    bool select = still && unit >= 1 && dt.fSwipe == 0 && b.IsEnableBattleMainMenuHero(unit + 63);
    if (row > 0)
        select = select && Word(OFS_SWIPE_UNLOCK) != 0 && (row == 1 || Word(OFS_ROW2_UNLOCK) != 0) && unit <= 106;
    if (select) {
        const int h = unit + 63;
        // Picking another hero ends the lobby tutorial stage. Tapping the current one leaves it
        // running.
        if (h != s.m_XSelection[0].iSelectedID)
            if (CXGameUIStage* stage = minishop::Stage()) stage->m_iStageLobbyTutorial = stage->m_iStageLobbyTutorialTick = 0;
        SelectHero(b, h);
        // Asks the hero list to scroll to the hero that was just selected.
        for (const Button* hero : s.m_vMiniShopHeroes)
            if (hero && hero->m_iID == h) {
                s.m_iMiniShopScrollRequest = 1;
                s.m_iMiniShopScrollTarget = hero->m_iNumber;
                plat::LogDebug("XManager->m_pXGameUIScene->m_pMiniShopSelect->m_iNumber, %d", hero->m_iNumber);
                break;
            }
        if (row > 0) {
            const int64_t tab = scene_records::OptionsExtWord(scene_records::OFS_ARMY_FAMILY);
            s.m_iMiniShopUnitTab = 0;
            NewDeckCue(s, row) = tab == 0 ? -1 : 0;
        }
    }
    // Trades along the way move vStart, so this is the last place given up by another entry, or
    // the old one if none was. It has to be set before Rotate shifts the home places and before
    // the slots are written.
    b.m_vPos.x = b.m_vPosBase.x = drag.vStart.x;
    const bool swiped = dt.fSwipe != 0;
    if (swiped) {
        if (row > 0) {
            const int tab = static_cast<int>(scene_records::OptionsExtWord(scene_records::OFS_ARMY_FAMILY));
            if (tab != s.m_iMiniShopUnitTab) {
                s.m_iMiniShopUnitTab = tab;
                NewDeckCue(s, row) = -1;
            }
            if (row == 1 && s.m_iMiniShopUnitTab >= 0 && s.m_iMiniShopUnitTab <= 3)
                s.m_iSelectedID = s.m_XSelection[s.m_iMiniShopUnitTab].iSelectedID;
            if (row == 2 && s.m_iMiniShopUnitTab == 0) s.m_iSelectedID = s.m_XSelection[0].iSelectedID;
        }
        // Changes which row is at depth 0, so the loop below writes the row that has just come to
        // the front.
        Rotate(s, row, b);
        if (row > 0 && Word(OFS_NEWDECK_GUIDE) == 2 && s.m_bShopFirstState == 1) s.m_bShopFirstState = 0;
    }
    Sound(swiped ? 43 : 103);
    // An id of 0 frees the row, so the next touch can start a new drag.
    drag = CXGameUIScene::XMiniShopDrag{};
    dt.fMoved = 0;
    dt.fSwipe = 0;
    dt.vTouchStart = PVRTVec2();
    // Every entry is written where it landed before the save: the drag wrote slots along its way.
    for (int r = 0; r < 3; ++r)
        for (Button* e : *RowList(s, r))
            if (e && e->m_iNewDeck == 0) WriteSlot(*e, r, m.bPaused);
    SaveGame();
    SaveGameExt();
    if (row == 0 && Word(OFS_DECK_TUTORIAL) == 1 && s.m_iLobbyTutorialStep == 0) {
        SetWord(OFS_DECK_TUTORIAL, 2);
        SaveOptionsExt();
        s.m_iDeckTutorialWord = 0;
    }
    b.m_bShake = 0;
}

} // namespace

// False ends the button's move before Press. Ids outside the decks pass straight through, while
// entries of a row behind the front stop here, as does the main deck on any tab but 0.
bool DeckRow(Button& b, XMove& m) {
    const int row = RowOf(b.m_iID);
    if (row < 0) return true;
    CXGameUIScene* s = minishop::Scene();
    if (!s || b.m_iNewDeck != 0 || (row == 0 && s->m_iMiniShopUnitTab != 0)) return false;
    b.m_iSlotIndex = SlotOf(b);
    WriteSlot(b, row, m.bPaused);
    CXGameUIScene::XMiniShopDrag& drag = s->m_XMiniShopDeckTouch.XDrag[row];
    if (drag.iID == 0) StartDrag(b, m, *s, row);
    if (drag.iID != 0 && drag.iID != b.m_iID) {
        // Another entry gives way once the dragged one is within 10 of it. If the drag began at x
        // 317 and nears the entry at 424, that entry goes to 317 and vStart becomes 424, ready for
        // the next trade or the release.
        if (std::fabs(drag.vPos.x - b.m_vPos.x) < 10) {
            const PVRTVec3 old = b.m_vPos;
            b.m_vPos.x = b.m_vPosBase.x = drag.vStart.x;
            drag.vStart = old;
        }
        b.m_bShake = 1;
        return true;
    }
    // Nothing is held in this row, so there is nothing to follow or release.
    if (drag.iID != b.m_iID) return true;
    float d = 0;
    Drag(b, m, *s, row, d);
    CXMouse* mouse = CXSystems::GetMouse();
    // The entry moves with the finger, so the lift is tested against where its face is now.
    const bool endedOnFace = mouse && mouse->IsTouched(4, FaceAt(b, m), FaceSize(m), nullptr) == 1;
    const bool jump = d > 100 && s->m_XMiniShopDeckTouch.fSwipe != 0;
    const bool over = IsSwipeOver(*s);
    if (endedOnFace || m.bClicked || jump || over) {
        // A jump or a finished swipe can end the drag with the finger still down, so the press is
        // cleared by hand.
        if (jump || over) b.m_pXButton[0].m_iPressed = 0;
        Release(b, m, *s, row);
    }
    return true;
}

} // namespace minishop_move
