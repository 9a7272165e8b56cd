// The move step's touch test and its pre-press half: requests other parts of the game raise, the back
// key, hold-to-repeat and the stage-select toggle panel.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "battle/core/CXCollide.h"
#include "constants/LayoutConstants.h"
#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "shell/CXButton.h"
#include "shell/CXEngine.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopMove.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

using Button = CXGameUIBattleMiniShop;

namespace minishop_move {

namespace {

// One clip rule: the buttons with ids first to last, both ends included, can be touched only
// through rect. With bNeedsEnable the rule holds only while the button is enabled.
struct XClip {
    int first, last;
    PVRTVec4 rect; // x, y, width, height
    bool bNeedsEnable;
};
const PVRTVec4& c_vClipUnitList = c_vMenuListRect[0];
const PVRTVec4& c_vClipTools = c_vMenuListRect[2];
const PVRTVec4& c_vClipItems = c_vMenuListRect[3];
const PVRTVec4& c_vClipDefense = c_vMenuListRect[4];
// The id ranges do not overlap, so the first match is the only one. Ids in the gaps, such as 183,
// 222 and 295, are not clipped.
const XClip c_XClips[] = {
    {108, 182, c_vClipUnitList, false}, {223, 239, c_vClipUnitList, false}, {184, 221, c_vClipTools, true},
    {259, 294, c_vClipItems, false},    {296, 325, c_vClipDefense, false},
};

// Null means the button is not clipped, not that it is out of view; Touch then goes straight on to
// the click test.
const XClip* ClipOf(const Button& b) {
    for (const XClip& c : c_XClips)
        if (b.m_iID >= c.first && b.m_iID <= c.last) return c.bNeedsEnable && b.m_bEnable == 0 ? nullptr : &c;
    return nullptr;
}

// The rect starts at its corner x, y and the edges count as inside: x 100 with width 50 accepts
// 100 to 150.
bool Inside(const PVRTVec4& r, float x, float y) { return x >= r.x && x <= r.x + r.z && y >= r.y && y <= r.y + r.w; }

} // namespace

// Fills m.vBox, bClicked and iPress for the later half. False means the button can't be touched in
// this step, because there is no mouse or its list hides it.
bool Touch(Button& b, XMove& m) {
    // Must come first, since the overlap test below takes the button's full width and height from
    // vBox.z and vBox.w.
    CXRender2D::GetCollideBox(m.pSprite, b.m_XRenderDESC.iCurMotion, b.m_XRenderDESC.iCurFrame, b.m_vScale, m.vBox, 0);
    CXMouse* mouse = CXSystems::GetMouse();
    if (!mouse) return false;
    if (const XClip* clip = ClipOf(b)) {
        XTouchControl t;
        // A finger outside the list must not press a button that reaches past the list's edge,
        // even where the two overlap.
        if (mouse->IsTouched(7, PVRTVec2(0, 0), CXSurface::m_vSize, &t) == 1 && !Inside(clip->rect, t.x, t.y)) return false;
        const PVRTVec4& r = clip->rect;
        const float hw = m.vBox.z / 2, hh = m.vBox.w / 2;
        // m_vPos is the centre of the button, and only a button wholly outside counts. With r.x
        // 100 and a width of 50, a centre at 80 still reaches 105 and stays touchable, while one
        // at 70 ends at 95 and does not.
        const bool outside = b.m_vPos.x + hw < r.x || b.m_vPos.x - hw > r.x + r.z || b.m_vPos.y + hh < r.y ||
                             b.m_vPos.y - hh > r.y + r.w;
        if (outside || b.m_bTouch == 0) {
            // Drops a press already under way, so that a button scrolled out of its list does not
            // stay held down.
            b.m_pXButton[0].m_iPressed = 0;
            return false;
        }
    }
    m.bClicked = mouse->IsButton(&b.m_pXButton[0], FaceAt(b, m), FaceSize(m), 1, 0) == 1;
    // A click on a locked button still sets bClicked, but only an unlocked one gives a press.
    m.iPress = m.bClicked && b.m_bUnlocked ? 1 : 0;
    if (m.iPress && b.m_iID != 359)
        if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->m_iCostumeLVID = 0;
    return true;
}

namespace {

// A consumed request makes the press 1.
void Consume(int& request, XMove& m) {
    // With no request pending, iPress keeps what the touch gave it. Clearing the request makes it
    // count for one press only.
    if (request == 0) return;
    request = 0;
    m.iPress = 1;
}

bool InLobby() {
    // Without a scene no battle can be running, so that counts as the lobby too.
    const CXGameUIScene* s = minishop::Scene();
    return !s || s->m_iGameStartTick == 0;
}

// The window a finished battle rolled to open by itself (SetGameMainMenuOpen): button id's flag, cleared.
bool TakeOpenByItself(int id) {
    CXGameUISingletons* s = minishop::Singletons();
    if (!s) return false;
    int flag = 0;
    switch (id) {
    case 338: flag = s->m_bGameMainMenuOpen338, s->m_bGameMainMenuOpen338 = 0; break;
    case 339: flag = s->m_bGameMainMenuOpen339, s->m_bGameMainMenuOpen339 = 0; break;
    case 340: flag = s->m_bGameMainMenuOpen, s->m_bGameMainMenuOpen = 0; break;
    case 341: flag = s->m_bGameMainMenuOpen341, s->m_bGameMainMenuOpen341 = 0; break;
    case 357: flag = s->m_bGameMainMenuOpen357, s->m_bGameMainMenuOpen357 = 0; break;
    default: break;
    }
    return flag != 0;
}

// The screen requests of 338..341 and 357: shop flag first, then the open-by-itself flag in the lobby.
void ScreenRequest(XMove& m, int* shopFlag, int64_t shopValue, int id) {
    // The shop flag is used up even while paused. A nonzero shop value then cancels the press, but
    // the check after it can still set the press again, so the order matters.
    if (shopFlag && *shopFlag) {
        *shopFlag = 0;
        if (!m.bPaused && shopValue != 0) m.iPress = 0;
    }
    // TakeOpenByItself clears the flag it reads, so it is called last: while paused or in a battle
    // the flag stays set and waits for the lobby.
    if (!m.bPaused && InLobby() && TakeOpenByItself(id)) m.iPress = 1;
}

// The toggle panel of 352: false ends the move step.
bool TogglePanel(Button& b, XMove& m) {
    if (m.bPaused) return false;
    // A press goes on to the press step untouched; the closing checks below are for steps without
    // one.
    if (m.iPress) return true;
    if (b.m_iToggle == 0) {
        m.iPress = 0;
        return true;
    }
    CXMouse* mouse = CXSystems::GetMouse();
    XTouchControl t;
    const int r = mouse ? mouse->IsTouched(1, PVRTVec2(365, 220), PVRTVec2(395, 200), &t) : 0;
    // A touch within 50 units of the button's centre belongs to the toggle itself. Without this
    // test it could count as a touch outside the panel and close it.
    if (r != 0 && CXCollide::IsRect2D(t.x, t.y, 1, 1, b.m_vPos.x - 50, b.m_vPos.y - 50, 100, 100)) return false;
    // A touch outside the panel or the back key closes it: buttons 379 to 384 are hidden, the
    // options are saved, and the touches are released before the step ends.
    if (r == _BUTTON_STATE_OUTOFRANGE_ || lobby_window::BackKey()) {
        b.m_iToggle = 0;
        if (CXGameUIScene* s = minishop::Scene())
            for (Button* e : s->m_vMiniShopLobby)
                if (e && e->m_iID >= 379 && e->m_iID <= 384) e->m_bVisible = 0;
        plat::LogDebug("ID_SHOP_MENU_24, _BUTTON_STATE_OUTOFRANGE_");
        SaveOptionsExt();
        lobby_window::ReleaseTouches();
        return false;
    }
    m.iPress = 0;
    return true;
}

void HoldToRepeat(Button& b, XMove& m) {
    // The counter grows by one for each step the button is held. Steps 1 to 15 see 0 to 14 and do
    // nothing; from the 16th on every step is a press. The counter then stays at 90 however long
    // the hold lasts.
    if (b.m_pXButton[0].m_iPressed) {
        const int old = b.m_iHoldTick;
        b.m_iHoldTick = old + 1;
        if (old >= 15) m.iPress = 1;
        if (old >= 90) b.m_iHoldTick = 90;
    }
    // A completed click starts the count again, so the next hold has its full delay.
    if (b.m_pXButton[0].m_iClicked) b.m_iHoldTick = 0;
}

} // namespace

// Runs on the iPress that Touch left and may raise or cancel it for each id. Only 352 can return
// false.
bool PrePress(Button& b, XMove& m) {
    CXGameUIScene* scene = minishop::Scene();
    CXGameUIParams* params = minishop::Params();
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    // Stands in for the campaign request when there are no params; being 0, it makes Consume do
    // nothing.
    int none = 0;
    // A mode's return word waits while the pause menu runs, the event-pack notice or a shop window is pending.
    const bool returnOpen = !m.bPaused && params && params->m_iShowEventPack[0] == 0 && scene &&
                            scene->m_bShopBoosterRequest == 0 && scene->m_bShopDefenseRequest == 0;
    switch (b.m_iID) {
    case 331:
        if (returnOpen) Consume(params->m_bVersusReturnRequest, m);
        break;
    case 332:
        if (m.bPaused) break;
        // Later lines override earlier ones: a match base presses, a combat choice cancels that,
        // and a guide step and progress both at 0 press again. A campaign request has the last
        // word.
        if (scene && scene->m_iVersusMatchBase != 0) m.iPress = 1;
        if (params && params->m_iCombatChoice != 0) m.iPress = 0;
        if (Word(OFS_GUIDE_STEP) == 0 && minishop::Progress() == 0) m.iPress = 1;
        Consume(params ? params->m_bCampaignRequest : none, m);
        break;
    case 333:
        // Back from an arcade result: the window opens again on the opponents of the run.
        if (returnOpen && params->m_iReturnArcade != 0) {
            scene->m_iArcadeKeepOpponents = 1;
            Consume(params->m_iReturnArcade, m);
        }
        break;
    case 335:
        // Back from a combat battle, won, lost or left (either variant): the combat window opens again.
        if (returnOpen && (params->m_iReturnCombat != 0 || params->m_iReturnCombatEnd != 0 || params->m_iReturnCombatBase != 0)) {
            // All three words are cleared together, so that one return from battle does not open
            // the window twice.
            params->m_iReturnCombat = params->m_iReturnCombatEnd = params->m_iReturnCombatBase = 0;
            m.iPress = 1;
        }
        break;
    case 338:
        ScreenRequest(m, scene ? &scene->m_bShopBoosterRequest : nullptr, Word(OFS_SHOP_VALUE1), b.m_iID);
        break;
    case 357:
        ScreenRequest(m, scene ? &scene->m_bShopDefenseRequest : nullptr, Word(OFS_SHOP_VALUE2), b.m_iID);
        break;
    case 339:
    case 340:
    case 341: ScreenRequest(m, nullptr, 0, b.m_iID); break;
    case 345:
        // The back key is asked for only while paused and when the touch gave no press.
        if (m.iPress == 0 && m.bPaused) m.iPress = lobby_window::BackKey() ? 1 : 0;
        break;
    case 346:
        if (!m.bPaused && InLobby() && params && params->m_bGameEventPackEnable && params->m_iShowEventPack[0]) {
            // Clearing this also lifts the hold on returnOpen, so waiting return words can be
            // taken from the next step on.
            params->m_iShowEventPack[0] = 0;
            m.iPress = 1;
        }
        break;
    case 349:
        // Runs in each step of this button, pressed or not, so the received marks of requests 97
        // and 110 do not survive it.
        if (CXNetwork* net = CXEngine::GetNetwork())
            for (int r : {97, 110}) net->m_XRequest[r].bRecv = 0;
        break;
    case 352: return TogglePanel(b, m);
    case 359:
    case 360:
    case 365:
    case 368:
    case 370:
        if (host && host->m_bHintPress) {
            host->m_bHintPress = 0;
            m.iPress = 1;
            // Marks the press as coming from the hint and not from a finger.
            m.iTouchPress = 0;
        }
        break;
    case 378:
        if (host && host->m_iCostumeLVID2 && scene && scene->m_bOpenCostume) {
            host->ResetCostumeLVID();
            m.iPress = 1;
        }
        break;
    case 379:
    case 380: HoldToRepeat(b, m); break;
    case 385:
        // Waits until the button's tick reaches 10; moving the state from 1 to 2 keeps the press
        // from repeating.
        if (CXGameUISingletons* s = minishop::Singletons(); s && b.m_iTick >= 10 && s->m_iGameNewVersion == 1) {
            s->m_iGameNewVersion = 2;
            m.iPress = 1;
        }
        break;
    default: break;
    }
    return true;
}

} // namespace minishop_move
