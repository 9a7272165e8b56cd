// The rankings board's input: opening with the focus lookup and the nickname box, the loading step,
// closing, the readiness wait, the tab, game-services and scope buttons, and the row list's scrolling.
#include "ui/battle/CXGameUIScene.h"

#include "net/CXNetwork.h"
#include "shell/CEditBox.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "platform/EditBox.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIGameServer.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "state/GameRecords.h"
#include "state/XGameUISharing.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/ranking/RankingBoard.h"
#include "ui/lobby/ranking/RankingList.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>

using namespace ranking_list;

namespace {

constexpr int c_iTabPVP = 1;
constexpr int c_iPVPTabProgress = 13; // the PVP tab opens past this campaign progress

// The tab and scope buttons: window sheet motion 0 frame 7.
const PVRTVec3 c_vTabScale(0.6f, 0.72f, 1), c_vServiceScale(0.72f, 0.72f, 1), c_vScopeScale(0.6f, 0.6f, 1);
const PVRTVec3 c_vAchievementsPos(780, 40, 0), c_vLeaderboardPos(920, 40, 0);
const PVRTVec3 c_vScopePos[2] = {{310, 120, 0}, {450, 120, 0}};

// Per tab: the game-services leaderboard and whether the leaderboard is shown after the score.
struct XRankingTab {
    int iLeaderboard;
    bool bShow;
};
// Indexed by tab, so callers must check for 0 to 3 first. Tab 2, for example, sends its score to
// leaderboard 3 and then shows it, while tab 0 only sends to leaderboard 1.
constexpr XRankingTab c_XRankingTabs[4] = {{1, false}, {2, false}, {3, true}, {4, true}};

void Sound(int n) { CXMusic::OnPlayWave(n, -1, 0, -1.0f); }

int64_t Progress() { return scene_records::GetCampaignProgress(); }

// Tab 0 submits the campaign progress plus one, so progress 9 is sent as 10. Every value other
// than 0, 1 and 2 falls to the last score, which is why the caller checks the range.
int64_t TabScore(int tab) {
    switch (tab) {
    case 0: return Progress() + 1;
    case 1: return static_cast<int64_t>(CXGameUIScene::GetRankingScorePVP());
    case 2: return static_cast<int64_t>(CXGameUIScene::GetRankingScoreArcade());
    default: return static_cast<int64_t>(CXGameUIScene::GetRankingScoreZoruzirazov());
    }
}

// Blocks switching only in game mode 3, and there only once the stage's game-over frame counter
// has left 0.
bool IsTabSwitchAllowed(const CXGameUIScene& s) {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const bool zoruzirazov = params && params->m_iGameMode == 3;
    return !zoruzirazov || !s.m_pXGameUIStage || s.m_pXGameUIStage->m_iGameOverFrame == 0;
}

// Takes ownership of the pop-up: it goes to the host, or is deleted here when there is none.
void QueuePopUp(CXGameUIPopUp* popUp) {
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI())
        host->OBM_SendAddObjMsg(popUp);
    else
        delete popUp;
}

} // namespace

namespace ranking_board {

// The state passed in is the window's frame counter, so the wait ends at c_iReadyTimeout even if a
// request never finishes.
bool IsReady(int state) {
    return state >= c_iReadyTimeout || (!IsPending(c_iWatchedRequests) && AreListsEmpty({0, 1, 2, 3}));
}

// A focus marked as found but with a null pointer also holds the board back, again only until the
// timeout.
bool IsEnabled(const CXGameUIScene& s) {
    if (!IsReady(s.m_bOpenPVPFriends)) return false;
    return !(s.m_bPVPFriendsFocusFound != 0 && !s.m_pPVPFriendsFocus && s.m_bOpenPVPFriends < c_iReadyTimeout);
}

int Tab() { return static_cast<int>(scene_records::OptionsExtWord(OFS_OPTIONSEXT_RANKING_TAB)); }

// The tab comes from saved options, so it is checked before it indexes the array. Callers must
// handle null.
std::list<CXGameUIGameServer*>* TabList(CXGameUIScene& s) {
    const int tab = Tab();
    return tab >= 0 && tab < CXGameUIScene::c_iRankingLists ? &s.m_tGameRankingList[tab] : nullptr;
}

// Scope 1 scrolls over the row count kept in the motion record, for example 7 rows out of a list
// of 50. While that count is still 0, the whole list size is used.
int RowCount(CXGameUIScene& s, int listSize) {
    const float drawn = Motion(s).fRows;
    return scene_records::OptionsExtWord(OFS_OPTIONSEXT_RANKING_SCOPE) == 1 && drawn != 0 ? static_cast<int>(drawn)
                                                                                          : listSize;
}

} // namespace ranking_board

using namespace ranking_board;

// Looks for the player of the given battle side in list 1 by user ID and keeps a pointer to the
// first match. The pointer refers to an entry of the list, so closing and tab changes clear it
// before ReleaseRanking. With no match the found flag stays as it was, which lets the input step
// try again.
void CXGameUIScene::FindPVPFriendsFocus(int slot) {
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (!data || slot < 0 || slot >= CXGameUISingletons::ID_BATTLE_SIDES) return;
    const std::string& id = data->m_tGamePVPPlayer[slot].strUserID;
    if (id.empty()) return;
    for (CXGameUIGameServer* e : m_tGameRankingList[1])
        if (e && e->strUserID == id) {
            m_bPVPFriendsFocusFound = 1;
            Drag(*this).iCentre = 0;
            m_pPVPFriendsFocus = e;
            return;
        }
}

void CXGameUIScene::OpenUIPVPFriends() {
    m_bOpenPVPFriends = 2;
    m_bPVPFriendsFocusFound = 0;
    m_pPVPFriendsFocus = nullptr;
    FindPVPFriendsFocus(m_iPVPFriendsSlot);
    // The box starts with the player's own name because closing the window saves whatever text it
    // holds.
    if (CEditBox* box = OpenNameBox(150, 137, false))
        if (plat::EditBox* field = box->GetEditBox()) field->SetText(OwnNickName());
    m_bLoadMenuText = 1;
}

void CXGameUIScene::CloseUIPVPFriends() {
    Abandon(c_iWatchedRequests, {0, 1, 2, 3});
    m_bOpenPVPFriends = 0;
    XListScrollMotion& motion = Motion(*this);
    // Stops the scrolling so that a leftover speed can't carry on when the board is next opened.
    motion.fVelocity = motion.fRelease = motion.fCoast = 0;
    m_pPVPFriendsFocus = nullptr;
    CloseLobbyWindow(101, {}, {});
    if (CXFileIO* io = CXSystemBasic::GetFileIO(); io && io->m_pXFileIOGameParamsUint64)
        io->m_pXFileIOGameParamsUint64->OnSave();
    ReleaseRanking();
    // These sprites are kept while the PVP window is open, and sheet 62 is also kept in game mode
    // 1.
    if (m_bOpenPVP == 0) {
        ReleaseSpritePlayerBodyID();
        const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
        if (!params || params->m_iGameMode != 1) ReleaseSpriteGameBattle(62);
    }
    if (NameBox()) {
        const std::string name = TakeNameBox();
        // An empty box is not saved, so the previous nickname stays.
        if (!name.empty()) SaveNickName(name);
    }
    ResetLobbyWindowLoads();
}

void CXGameUIScene::OnMoveGameShowdownAddFriend() {
    if (m_bOpenShowdownAddFriend == 0) return;
}

void CXGameUIScene::OnDrawGameShowdownAddFriend() {
    if (m_bOpenShowdownAddFriend == 0) return;
}

void CXGameUIScene::OnMoveGameShowdownListFriend() {
    if (m_bOpenShowdownListFriend == 0) return;
}

void CXGameUIScene::OnDrawGameShowdownListFriend() {
    if (m_bOpenShowdownListFriend == 0) return;
}

// m_bOpenPVPFriends is a counter: 0 is closed, 1 asks for opening, 2 is set by OpenUIPVPFriends,
// and the next step loads the sheets. From then on it counts frames towards the readiness timeout.
void CXGameUIScene::OnMoveUIPVPFriends() {
    int& open = m_bOpenPVPFriends;
    OnMoveGameShowdownAddFriend();
    OnMoveGameShowdownListFriend();
    if (lobby_window::IsNextView() || open == 0) return;
    if (open == 1) {
        OpenUIPVPFriends();
        return;
    }
    if (open == 2 && m_vLoadMenu.empty()) {
        XGameUISharing::InitializePlayGameSDK();
        m_bLoadMenuQueue = 1;
        for (int sheet : {c_iWindowSheet, 17, 62})
            LoadSpriteGameBattle(sheet);
        CreateSpritePlayerFaceID();
        CreateSpritePlayerBodyID();
        m_bLoadMenuQueue = 0;
    }
    // Must come before the input step. Closing there sets the counter to 0, and counting up
    // afterwards would give 1, which opens the board again.
    ++open;
    OnMoveUIPVPFriendsInput();
}

void CXGameUIScene::OnMoveUIPVPFriendsInput() {
    // Tested first so the board can be closed while the lists are still loading or the name box is
    // visible. A visible name box stops all the input below.
    if (IsLobbyWindowClosePressed()) {
        CloseUIPVPFriends();
        return;
    }
    if (const CEditBox* box = NameBox(); box && box->IsVisible()) return;
    const bool enabled = IsEnabled(*this);
    const int tab = Tab();

    if (enabled && IsTabSwitchAllowed(*this)) {
        int target = -1;
        if (tab != 0 && TouchedElement(*this, TOUCH_PHASE_BEGAN, 0, 7, c_vTabScale, PVRTVec3(390, 40, 0))) target = 0;
        // The current tab has no button here, so the PVP button moves into the free place at 390
        // when tab 0 is open and sits at 490 otherwise.
        const PVRTVec3 pvpPos(tab == 0 ? 390.0f : 490.0f, 40, 0);
        if (target < 0 && tab != c_iTabPVP && TouchedElement(*this, TOUCH_PHASE_BEGAN, 0, 7, c_vTabScale, pvpPos))
            target = c_iTabPVP;
        if (target >= 0) {
            const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
            const int availability = params ? params->m_iPVPState : 0;
            if (target == c_iTabPVP && (availability == 1 || availability == 2)) return;
            // Progress 13 still brings up the message; 14 is the first value that opens the tab.
            if (target == c_iTabPVP && Progress() <= c_iPVPTabProgress) {
                auto* popUp = new CXGameUIPopUp();
                popUp->m_iType = CXGameUIPopUp::TYPE_OK;
                popUp->m_strTitle = lobby_window::Text(19, 22);
                popUp->m_strText = lobby_window::Text(19, 23);
                QueuePopUp(popUp);
                return;
            }
            // The old tab's requests are abandoned and its rows released before
            // SetBattlePlayerRanking runs for the new tab. The focus pointer is cleared before the
            // release so it can't point at a freed row.
            Abandon(c_iWatchedRequests, {0, 1, 2, 3});
            scene_records::SetOptionsExtWord(OFS_OPTIONSEXT_RANKING_TAB, target);
            XListScrollMotion& motion = Motion(*this);
            motion.fVelocity = motion.fRelease = motion.fCoast = 0;
            m_pPVPFriendsFocus = nullptr;
            ReleaseRanking();
            SetBattlePlayerRanking(target);
            scene_records::SaveOptionsExt();
            Sound(103);
            return;
        }
    }

    // The game services answer whether or not the lists are in.
    if (TouchedElement(*this, TOUCH_PHASE_BEGAN, 0, 7, c_vServiceScale, c_vAchievementsPos)) {
        Sound(103);
        // Progress of 99 or more reports both achievements, and each press reports them again.
        if (Progress() >= 9) XGameUISharing::PlayGameSetAchievements(XGameUISharing::GetLeaderBordsID(11));
        if (Progress() >= 99) XGameUISharing::PlayGameSetAchievements(XGameUISharing::GetLeaderBordsID(12));
        XGameUISharing::PlayGameShowAchievements();
    } else if (TouchedElement(*this, TOUCH_PHASE_BEGAN, 0, 7, c_vServiceScale, c_vLeaderboardPos) && tab >= 0 && tab <= 3) {
        Sound(103);
        const std::string id = XGameUISharing::GetLeaderBordsID(c_XRankingTabs[tab].iLeaderboard);
        XGameUISharing::PlayGameSetScore(id, TabScore(tab));
        if (c_XRankingTabs[tab].bShow) XGameUISharing::PlayGameShowLeaderBoards(id);
    }

    std::list<CXGameUIGameServer*>* list = TabList(*this);
    if (!list || list->empty() || !enabled) return;
    // Repeats the lookup each frame until it succeeds, since list 1 may still have been empty when
    // the board opened. Slot 0 is looked up only at opening.
    if (m_bPVPFriendsFocusFound == 0 && m_iPVPFriendsSlot != 0) FindPVPFriendsFocus(m_iPVPFriendsSlot);

    for (int scope = 0; scope < 2; ++scope) {
        if (!TouchedElement(*this, TOUCH_PHASE_BEGAN, 0, 7, c_vScopeScale, c_vScopePos[scope])) continue;
        m_iBattleVSmodeMatch = 1;
        // Starts the wait only from 0, so another press doesn't restart one that is already
        // running.
        if (m_iBattleVSmodeWait == 0) m_iBattleVSmodeWait = 1;
        SetBattleVSmodeSwitch(1);
        Recentre(*this);
        scene_records::SetOptionsExtWord(OFS_OPTIONSEXT_RANKING_SCOPE, scope);
        scene_records::SaveOptionsExt();
        Sound(100);
        break;
    }

    // The row count is read after the scope buttons, so a scope chosen in this frame already sets
    // the scroll range.
    StepScroll(*this, RowCount(*this, static_cast<int>(list->size())), 6, 2, 1);
}
