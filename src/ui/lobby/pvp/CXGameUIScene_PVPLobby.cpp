// The PVP lobby window's move step: opening, the load frame, the wait for the opponent downloads, the
// build and its check, the tier-up notice, the buttons, BATTLE and the close.
#include "ui/battle/CXGameUIScene.h"

#include "net/CXNetwork.h"
#include "platform/EditBox.h"
#include "platform/Log.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "shell/CEditBox.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGamesMain.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "stage/PVPTierTable.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOGameParamsInt64.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/pvp/PVPLobby.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cstdlib>
#include <new>

using namespace pvp_lobby;

namespace {

// Compared with a counter that starts at 1 on opening and grows by one in each waiting step.
// Values 1 to 90 wait; at 91 the requests still out are dropped.
constexpr int c_iWaitLimit = 91;    // frames the downloads are waited for
// The open value is 2 after the opening step and grows by one per move step, so BATTLE is taken
// from the eighth step after that.
constexpr int c_iBattleFrom = 10;   // BATTLE is taken from this open value on
// The build counter starts at 1 and is tested before its increment is seen, so the check falls in
// the tenth step that is not held up by downloads.
constexpr int c_iVerifyAfter = 10;  // build steps before the opponents are checked
constexpr int c_iNameBoxTag = 3;
// Given in the layout's own coordinates; NameEdit converts a copy before it places the native edit
// box.
const PVRTVec2 c_vNameBoxAt(169, 131);
constexpr int c_iTextTables[] = {33, 22, 38};

void Sound(int wave) { CXMusic::OnPlayWave(wave, -1, 0, -1.0f); }

CXGameUIParams* Params() { return CXGameUIParams::ms_pSingleton; }
CXGameUIPlayType* Play() { return CXGameUIPlayType::ms_pSingleton; }
CXGameUISingletons* Data() { return CXGameUISingletons::ms_pSingleton; }
// Null while the systems object does not exist, so callers test the result before using it.
CXMouse* Mouse() { return CXSystems::ms_pSingleton ? CXSystems::GetMouse() : nullptr; }
std::string Text(int table, int line) { return lobby_window::Text(table, line); }

XGameIO* Game() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    // Null if any link of the chain is missing; the pointer leads into the live game record, so
    // writing through it changes the game's state directly.
    return io && io->m_pXFileIOGame && io->m_pXFileIOGame->GetClass() ? &io->m_pXFileIOGame->GetClass()->m_XGameIO
                                                                      : nullptr;
}

int TierOf(int64_t score) {
    // The clamp comes before the narrowing cast. A score of 4294967301 would otherwise shrink to 5
    // and land in a low tier instead of counting as 2147483647.
    return CXGameUIStage::GetCurrentTierLv(static_cast<int>(std::clamp<int64_t>(score, INT32_MIN, INT32_MAX)));
}

// A message pop-up of a type and value, with an optional title.
void PopUp(int type, int value, const std::string& text, const std::string& title = std::string()) {
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    // Tested before the pop-up is created, so nothing is left without an owner when there is no
    // host to hand it to.
    if (!host) return;
    auto* p = new CXGameUIPopUp();
    p->m_iType = type;
    p->m_iID = value;
    p->SetMessage(text, 0);
    if (!title.empty()) p->m_strTitle = title;
    host->OBM_SendAddObjMsg(p);
}

bool TouchBeganAnywhere() {
    const CXMouse* mouse = Mouse();
    return mouse && !mouse->GetBegan().empty();
}

// The phase is 1 for a touch that began and 4 for one that ended. An area without a rectangle
// counts as untouched.
bool AreaTouched(CXGameUIScene& s, XArea area, int phase) {
    PVRTVec2 at, size;
    return AreaRect(s, area, at, size) && lobby_window::Touched(phase, at, size);
}

// Unlike AreaTouched this keeps a press state per area, in the window button slot named by the
// area table, and reports a hit only when the button answers 1.
bool AreaClicked(CXGameUIScene& s, XArea area) {
    PVRTVec2 at, size;
    const CXMouse* mouse = Mouse();
    return mouse && AreaRect(s, area, at, size) &&
           mouse->IsButton(&s.m_XWindowButton[c_XAreas[area].iSlot], at, size) == 1;
}

// The league may not ask for more than the tier score reaches.
void CheckLeague() {
    // Writes the option word without saving it; a caller that wants the change on disk must save
    // the options itself.
    const int64_t S = Word(OFS_TIER_SCORE);
    if (S < pvp_tiers::LeagueFloor(Word(OFS_LEAGUE))) SetWord(OFS_LEAGUE, TierOf(S));
}

// The campaign progress caps the league; a change is saved at once. True when it changed.
bool CapLeague() {
    const int64_t L = Word(OFS_LEAGUE);
    const int64_t capped = CappedLeague(L, Progress());
    // Nothing is written or saved when the league already fits, so calling this repeatedly costs
    // no extra file write.
    if (capped == L) return false;
    SetWord(OFS_LEAGUE, capped);
    SaveOptions();
    return true;
}

// The name box has two halves, the drawn box and the native edit field. They are shown and hidden
// together, and either may be missing.
void ShowNameBox(bool visible) {
    if (CEditBox* box = NameBox()) box->SetVisible(visible);
    if (plat::EditBox* edit = NameEdit()) edit->SetVisible(visible);
}

bool IsNameBoxOpen() {
    const CEditBox* box = NameBox();
    const plat::EditBox* edit = NameEdit();
    // True only with both halves present and visible. NameBoxTouch relies on this when it uses the
    // box without a null test.
    return box && edit && box->IsVisible() && edit->IsVisible();
}

// The box's text, when not empty, becomes the nickname.
void KeepBoxName() {
    // Stores the name without posting the uploads; those are sent only when a touch outside closes
    // the box.
    if (CEditBox* box = NameBox(); box && !box->m_strNickName.empty()) SetNickname(box->m_strNickName);
}

// Builds the box hidden, with the current nickname in its edit field, so that NameEdit later only
// has to show it.
void CreateNameBox() {
    CXEngine* engine = CXEngine::ms_pSingleton;
    if (!engine || !engine->m_pGamesMain) return;
    plat::Node* layer = engine->m_pGamesMain;
    // The box of an earlier opening goes: one box at a time under the tag.
    if (plat::Node* old = layer->GetChildByTag(c_iNameBoxTag)) layer->RemoveChild(old);
    auto* box = new (std::nothrow) CEditBox();
    if (!box) return;
    if (!box->Init()) {
        // The box is not in the layer yet, so this gives back the one reference held here.
        box->Release();
        return;
    }
    box->SetSize(170, 35);
    box->Initialize(c_vNameBoxAt.x, c_vNameBoxAt.y);
    layer->AddChild(box, 0, c_iNameBoxTag);
    // Must come after AddChild: before it, this would be the last reference and the box would be
    // gone.
    box->Release(); // the layer holds it now
    ShowNameBox(false);
    if (plat::EditBox* edit = NameEdit()) edit->SetText(GetNickname());
}

void FreeTextTables() {
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles())
        for (int slot : c_iTextTables) files->ResetGameUIFileTXT(slot);
}

// Resets the given request records, so that a later step does not find them still marked as sent
// and wait for them.
void ZeroRequests(std::initializer_list<int> ids) {
    if (CXNetwork* net = CXEngine::GetNetwork())
        for (int id : ids) net->m_XRequest[id] = XNetRequestState{};
}

// The ranking uploads after a nickname change: the campaign and the PVP records, first word 1.
void PostNameUploads() {
    CXNetwork* net = CXEngine::GetNetwork();
    if (!net) return;
    net->OnPost(135, nullptr);
    XGameServerUpdate stage;
    stage.iMode = 1;
    stage.fValue[0] = CXGameUIScene::GetRankingScoreStage();
    net->OnPost(139, &stage);
    XGameServerUpdate pvp;
    pvp.iMode = 1;
    pvp.fValue[0] = CXGameUIScene::GetRankingScorePVP();
    net->OnPost(140, &pvp);
}

// One open step's facts that BATTLE reads.
struct XStep {
    // Read before the build runs and moves the counter on. It also stays true while downloads hold
    // the counter at 1.
    bool bBuildAsked = false; // a build was requested when the step began
    bool bRetried = false;    // the check asked for everything again
};

// The opponents the VS mode needs each hold a unit.
bool IsBuildComplete(const CXGameUIParams& p, int64_t vs) {
    // A side counts as filled as soon as one unit has a nonzero level; the loader raises each unit
    // it loads to at least 1.
    auto holds = [&](int side) {
        return std::any_of(std::begin(p.m_XGameVSPlayer[side]), std::end(p.m_XGameVSPlayer[side]),
                           [](const XGameVSPlayer& u) { return u.iLV != 0; });
    };
    if (vs == 1) return holds(1);
    if (vs == 2) return holds(1) && holds(2) && holds(3);
    // Modes other than 1 and 2 pass without a look at the sides.
    return true;
}

// Drops the search text, the match value and the lists that go with a selected opponent. Research
// and BATTLE use it; the filter and the league arrows keep the selection.
void ClearSelection(CXGameUIScene& s) {
    s.m_strSearchText.clear();
    s.m_iMatchValue = 0;
    s.m_iPVPFriendsSlot = 0;
    s.ResetSelectRect();
    s.ReleaseRanking(1);
    s.ReleaseRanking(4);
    s.ReleasePVPCostumeList();
}

// ---- The buttons: rows {area, input, action}; an action answering true ends the step ----

struct XButtons {
    CXGameUIScene& s;
    bool bBattleHeld; // this step asked for a build: BATTLE is not taken
};

// INPUT_BOX is not a touch test: its row counts as hit for as long as the name box is open.
enum XInput { INPUT_BUTTON, INPUT_BEGAN, INPUT_ENDED, INPUT_BOX };

// Goes back to VS mode 1 and draws new opponents for sides without a saved user id. It ends with
// false, so the rows below are still tested in this step.
bool VSModeReset(XButtons& x) {
    CXGameUISingletons* data = Data();
    SetWord(OFS_VSMODE, 1);
    x.s.SetBattleVSmodeMatch();
    for (int k = 1; k <= 5 && data; ++k) {
        if (!data->m_tGamePVPSavedID[k].strUserID.empty()) continue;
        // Each side draws from its own block of 50 names: side 1 from 50 to 99, side 5 from 250 to
        // 299. Two sides therefore cannot draw the same entry.
        const int pick = 50 * k + std::rand() % 50;
        // Only the last list's names count: a pick past them names no file and the side stays.
        if (pick >= data->m_iGamePVPDeviceCount || data->m_strGamePVPDevice[pick].empty()) {
            plat::Log("PVP VS reset, side %d: no name at %d of %d", k, pick, data->m_iGamePVPDeviceCount);
            continue;
        }
        data->m_strGamePVPFile[k] = data->m_strGamePVPDevice[pick];
        x.s.SetBattleVSmodeEach(k, 25 + k);
    }
    SaveOptions();
    Sound(103);
    return false;
}

// The nation word works as a small state: 0 until the flag is first touched, then 1, and 2 once
// NameEdit has shown its notice.
bool Flag(XButtons& x) {
    x.s.m_bOpenNationChange = 1;
    Sound(100);
    if (Word(OFS_NATION_SEEN) == 0) {
        SetWord(OFS_NATION_SEEN, 1);
        SaveOptions();
    }
    return true;
}

bool NameEdit(XButtons&) {
    // Until the flag has been opened once the name cannot be edited, and the touch passes on to
    // the rows below.
    if (Word(OFS_NATION_SEEN) == 0) return false;
    Sound(100);
    ShowNameBox(true);
    // The qualification is needed, because inside this namespace the plain name means this very
    // function.
    if (plat::EditBox* edit = pvp_lobby::NameEdit()) {
        // A copy, as the conversion changes the point it is given and the constant has to stay in
        // layout coordinates.
        PVRTVec2 at = c_vNameBoxAt;
        CXSurface::OnLandScape(at);
        edit->SetPosition(plat::Vec2{at.x, at.y});
        edit->SetPlaceHolder("");
        edit->OpenKeyboard();
    }
    // Holds only between the first flag touch and the first edit, so the notice appears once.
    if (Word(OFS_NATION_SEEN) == 1) {
        PopUp(3, 43, Text(33, 0), Text(19, 34));
        SetWord(OFS_NATION_SEEN, 2);
        SaveOptions();
    }
    return true;
}

// While the box is open a touch inside the name area keeps it; one outside closes it and stores a
// non-empty text as the nickname.
bool NameBoxTouch(XButtons& x) {
    // Every path here returns true, which keeps touches made while typing from reaching the
    // buttons underneath.
    if (!TouchBeganAnywhere()) return true;
    if (AreaTouched(x.s, AREA_NAME, 1)) {
        plat::LogDebug("c_vGameUI_PVP_NamePos, inside the name area: kept open");
        return true;
    }
    Sound(102);
    CEditBox* box = NameBox();
    if (!box->m_strNickName.empty()) {
        SetNickname(box->m_strNickName);
        // Emptied after storing, so that KeepBoxName finds no text to store a second time when the
        // lobby closes.
        box->m_strNickName.clear();
        PostNameUploads();
    }
    ShowNameBox(false);
    return true;
}

bool Season(XButtons& x) {
    // The move step sees this value next time and gives the step to the season window before it
    // reaches the buttons.
    x.s.m_iOpenBattlePvPSeasonRewardInfo = 1;
    Sound(100);
    return false;
}

bool Research(XButtons& x) {
    // Done before the build request, so that the search does not start with a league above the
    // tier score.
    CheckLeague();
    ClearSelection(x.s);
    x.s.RequestGameModePVPBuild();
    Sound(100);
    return false;
}

bool Filter(XButtons& x) {
    CheckLeague();
    x.s.RequestGameModePVPBuild();
    // Any nonzero value turns to 0 and 0 turns to 1. The word is saved right away, together with a
    // league that CheckLeague may have lowered.
    SetWord(OFS_NATION_FILTER, Word(OFS_NATION_FILTER) == 0 ? 1 : 0);
    SaveOptions();
    Sound(100);
    return false;
}

bool Friends(XButtons& x) {
    CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    // Without the purchase object the connection is not tested and the ranking opens. Both
    // refusals return true and so end the step.
    if (buy && !buy->IsConnectedNetwork()) {
        buy->DrawTextToast(Text(19, 41));
        return true;
    }
    if (const CXGameUISingletons* data = Data(); data && data->m_bGameRestrictions != 0) {
        PopUp(7, 12, "If you would like to resume, \nplease email us your game ID.");
        return true;
    }
    Sound(100);
    // Chosen before the ranking is opened in the next line.
    SetWord(OFS_RANKING_TAB, 1);
    x.s.SetBattlePlayerRanking(1);
    return false;
}

bool League(XButtons& x, int step) {
    // The choice made here is not final: BATTLE tests the league again against the tier score and
    // the campaign progress.
    SetWord(OFS_LEAGUE, NextLeague(Word(OFS_LEAGUE), step));
    SaveOptions();
    x.s.RequestGameModePVPBuild();
    Sound(100);
    return false;
}
bool LeagueLeft(XButtons& x) { return League(x, -1); }
bool LeagueRight(XButtons& x) { return League(x, 1); }

// Declared ahead because the row table needs its address, while the body stands further down
// beside RunButtons.
bool Battle(XButtons& x);

// BATTLE not pressed: the shop's panel takes the step's input.
void MiniShop(XButtons&) {
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    // Reached only when no earlier row has ended the step and BATTLE itself is not hit.
    if (host && host->m_pXGameUIShop) host->m_pXGameUIShop->OnMoveMiniShop();
}

struct XButtonRow {
    // A row is data for RunButtons: the area and input decide whether it is hit, the action's
    // answer whether the rows after it still run.
    XArea area;
    XInput input;
    bool (*action)(XButtons&);
    void (*idle)(XButtons&); // when the area is not hit
};
// The order is part of the behaviour, as a row that ends the step hides those after it. BATTLE
// stands last, so its idle action runs only when the step came this far.
constexpr XButtonRow c_XButtonRows[] = {
    {AREA_VS_RESET, INPUT_BEGAN, VSModeReset, nullptr}, // tested while the VS mode is not 1
    {AREA_FLAG, INPUT_BEGAN, Flag, nullptr},
    {AREA_NAME_EDIT, INPUT_ENDED, NameEdit, nullptr},
    {AREA_NAME, INPUT_BOX, NameBoxTouch, nullptr}, // while the box is open nothing below is tested
    {AREA_SEASON, INPUT_BUTTON, Season, nullptr},
    {AREA_RESEARCH, INPUT_BUTTON, Research, nullptr},
    {AREA_FILTER, INPUT_BUTTON, Filter, nullptr},
    {AREA_FRIENDS, INPUT_BUTTON, Friends, nullptr},
    {AREA_LEAGUE_LEFT, INPUT_BUTTON, LeagueLeft, nullptr},
    {AREA_LEAGUE_RIGHT, INPUT_BUTTON, LeagueRight, nullptr},
    {AREA_BATTLE, INPUT_BUTTON, Battle, MiniShop},
};
void RunButtons(CXGameUIScene& s, bool battleHeld);

} // namespace

// One way to ask for new opponents, shared by the buttons, the refusals of BATTLE and the check
// that finds a side empty. The build itself is run by the move step.
void CXGameUIScene::RequestGameModePVPBuild() {
    SetBattleVSmodeMatch();
    SetBattleVSmodeSwitch(1);
}

// Runs once per frame while the lobby is open. The open value 1 does the setup, 2 loads the
// sprites and the player's own side, and later values just count. After that come the downloads,
// the build, the windows that may claim the step, and last the buttons.
void CXGameUIScene::OnMoveGameModePVP() {
    if (m_bOpenPVP == 0 || m_bUIPause != 0 || lobby_window::IsNextView()) return;
    const int group = LeagueGroup(Word(OFS_LEAGUE));
    // A negative group leaves the last valid one in the options.
    if (group >= 0) SetWord(OFS_LEAGUE_GROUP, group);
    CXGameUIParams* params = Params();
    CXGameUIPlayType* play = Play();
    CXGameUISingletons* data = Data();
    CXNetwork* net = CXEngine::GetNetwork();

    if (m_bOpenPVP == 1) {
        // A tier score below its demotion line warns first (floor + 1), then drops a tier.
        const int64_t S = Word(OFS_TIER_SCORE);
        const int T = TierOf(S);
        // Tier 0 is left out because there is no tier below it to drop to.
        if (T >= 1 && Word(OFS_POINTS) < pvp_tiers::DemotionLine(T)) {
            const pvp_tiers::XPVPTier& row = pvp_tiers::Tier(T);
            int64_t next = S;
            // An opening with the score exactly on the floor only marks the warning. If the points
            // are still below the line at a later opening, the marked score falls to the floor of
            // the tier below. Any other score stays as it is.
            if (S == row.iFloor) next = row.iFloorWarned;
            else if (S == row.iFloorWarned) next = pvp_tiers::Tier(T - 1).iFloor;
            SetWord(OFS_TIER_SCORE, std::clamp<int64_t>(next, 0, pvp_tiers::c_iFloorMax));
        }
        // Follows the demotion, since the chosen league may now lie above the new tier.
        CheckLeague();
        m_bLoadMenuText = 1;
        // The value 1 makes the first step without pending downloads run the build.
        m_iBattleVSmodeMatch = 1;
        m_bOpenPVP = 2;
        // The counter must leave 0, because the waiting branch advances it only when it is
        // nonzero.
        if (m_iBattleVSmodeWait == 0) m_iBattleVSmodeWait = 1;
        SetBattleVSmodeSwitch(1);
        if (params) {
            params->m_iBattlePVPMode = 1;
            // A combat lobby's gold prize left set would ride along into the PVP battle.
            params->m_iBattleCombatGold = 0;
        }
        // 0 means that no mode was ever chosen; mode 1 is the default.
        if (Word(OFS_VSMODE) == 0) SetWord(OFS_VSMODE, 1);
        OnSetFactoryLV();
        OnSetDefenseLV();
        CreateNameBox();
        CapLeague();
        OnOpenGameModePVP();
        if (Word(OFS_DATE_CHECK) != 0) {
            if (CXRenderBattleUI::m_iGameDateResetCountPvP == 0 && net) net->OnSend(14, nullptr);
            int& count = CXRenderBattleUI::m_iGameDateResetCount;
            // Cycles through 0 to 30: 29 becomes 30, and 30 goes back to 0.
            count = count > 29 ? 0 : count + 1;
        }
        return;
    }

    bool loadFrame = false;
    if (m_bOpenPVP == 2 && m_vLoadMenu.empty()) {
        // The queue flag is up only around these loads and is lowered again before anything else
        // is loaded.
        m_bLoadMenuQueue = 1;
        for (int sheet : {32, 62, 36, 18}) LoadSpriteGameBattle(sheet);
        CreateSpritePlayerFaceID();
        CreateSpritePlayerBodyID();
        m_bLoadMenuQueue = 0;
        loadFrame = true;
    }
    // Comes after the load test, which needs to see the value 2, and gives BATTLE its count of
    // steps.
    ++m_bOpenPVP;

    // A true value also proves that play is not null, which the tier-up branch below relies on.
    const bool notice = play && play->m_iPVPNewBestTierFloor != 0;
    // The close button is not even asked while a notice or season window is up, so a touch meant
    // for them cannot close the lobby.
    if (!notice && m_iOpenBattlePvPSeasonReward == 0 && m_iOpenBattlePvPSeasonRewardInfo == 0 &&
        IsLobbyWindowClosePressed()) {
        CloseGameModePVP();
        return;
    }

    // The player's own side is built once per opening, from the deck buttons, in the same step as
    // the sprites.
    if (loadFrame && params) {
        if (data)
            for (int k = 0; k < 6; ++k) data->m_tGamePVPPlayer[k].Reset();
        CXFileIO* io = CXSystemBasic::GetFileIO();
        const CXFileIOGameParamsInt64* p64 =
            io && io->m_pXFileIOGameParamsUint64 ? io->m_pXFileIOGameParamsUint64->GetClass() : nullptr;
        m_XGamePVPSide[0].iNation = static_cast<int32_t>(Word(OFS_NATION));
        // The player's own rank, or 0 when the parameter record is not there.
        m_XGamePVPSide[0].iRank = p64 ? p64->m_iValues[9] : 0;
        if (data) data->m_iGamePVPNation = m_XGamePVPSide[0].iNation;
        // All three decks are emptied first, as the loop below writes only the places that have an
        // active button.
        std::fill(std::begin(params->m_XGameVSPlayer[0]), std::end(params->m_XGameVSPlayer[0]), XGameVSPlayer{});
        std::fill(std::begin(params->m_XGameNewDeck[0]), std::end(params->m_XGameNewDeck[0]), XGameVSPlayer{});
        std::fill(std::begin(params->m_XGameNewDeck02[0]), std::end(params->m_XGameNewDeck02[0]), XGameVSPlayer{});
        ResetBattleCreateButtons();
        // The deck's costumes and mechanics, row by row: row 1 by unit type, rows 2 and 3 by place.
        const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->GetClass() : nullptr;
        for (int row = 0; row < 3; ++row) {
            const std::vector<CXGameUIBattleCreateButton*>& list = m_vNewDeckButton[row];
            // The first row is read to its end; the other two stop after eight places, since their
            // records are addressed by place.
            for (size_t place = 0; place < list.size() && (row == 0 || place < 8); ++place) {
                const CXGameUIBattleCreateButton* b = list[place];
                if (!b || !b->m_bDraw || !b->m_bActive || !b->m_bEnable) continue;
                // Button ids count from 1: id 1 gives 0 and id 62 gives 61. Anything higher falls
                // on 62, which the costume lookup below leaves out.
                const int type = std::clamp(b->m_iID - 1, 0, 62);
                XGameVSPlayer& entry = row == 0 ? params->m_XGameVSPlayer[0][type]
                                                : (row == 1 ? params->m_XGameNewDeck[0] : params->m_XGameNewDeck02[0])[place];
                if (ext && type < 62 && ext->m_XUnits[0][type].bOpen != 0) {
                    const XPartsLevelEntry& costume = ext->m_XUnits[0][type].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME];
                    // For the costume part the level field holds the costume id.
                    entry.iCostumeID = costume.fLV;
                    if (params->IsEnableCostumeID(108 + type) && play)
                        play->CreateBattleCostume(0, type, static_cast<int>(costume.fLV));
                }
                // A button without a mechanic leaves the emptied record's value alone.
                if (b->m_iMechanicID != 0) entry.Mechanic() = b->m_iMechanicID;
            }
        }
    }

    // The downloads: 25 and 27..30 are waited for until the limit, then abandoned.
    bool wait = false;
    if (net)
        for (int id : {25, 27, 28, 29, 30}) {
            if (net->m_XRequest[id].bSend == 0) continue;
            // Below the limit one pending request is enough to hold the whole step. From the limit
            // on, the request is reset and the build goes ahead with what has arrived.
            if (m_iBattleVSmodeWait < c_iWaitLimit)
                wait = true;
            else
                net->m_XRequest[id] = XNetRequestState{};
        }
    XStep step;
    // Taken before the build below raises the counter to 2, after which the request could no
    // longer be seen.
    step.bBuildAsked = m_iBattleVSmodeMatch == 1;
    if (wait) {
        if (m_iBattleVSmodeWait != 0) ++m_iBattleVSmodeWait;
    } else {
        // The value 1 lasts for a single step without waiting, so one request leads to one build.
        // While downloads are out the counter stands still.
        if (m_iBattleVSmodeMatch == 1) SetBattlePVPBuild();
        if (m_iBattleVSmodeMatch != 0) {
            // The old value decides: the build step sees 1, and the step that sees 10 ends the
            // count and checks the opponents.
            const int old = m_iBattleVSmodeMatch++;
            m_iVersusMatchBase = 0;
            if (old >= c_iVerifyAfter) {
                m_iBattleVSmodeMatch = 0;
                std::fill(std::begin(m_iBattleVSmodeSlot), std::end(m_iBattleVSmodeSlot), 0);
                if (params && !IsBuildComplete(*params, Word(OFS_VSMODE))) {
                    plat::Log("PVP build incomplete: searching again");
                    // Needed beside bBuildAsked, which was read before this new request; without
                    // it BATTLE could be taken with an empty side.
                    step.bRetried = true;
                    RequestGameModePVPBuild();
                }
            }
        }
        SetBattlePVPRewards();
    }

    MoveBattlePvPSeasonReward();
    // Tested after the call, which may have closed the window. While it is still open, nothing
    // below gets the step.
    if (m_iOpenBattlePvPSeasonReward != 0) return;
    MoveBattlePvPSeasonRewardInfo();
    if (m_iOpenBattlePvPSeasonRewardInfo != 0) return;

    if (notice) {
        if (m_iGameModePVPTierRewardCount == 0) Sound(102);
        ++m_iGameModePVPTierRewardCount;
        // The count starts at 0 and is raised first, so a touch is taken from the 31st step of the
        // notice on.
        if (m_iGameModePVPTierRewardCount >= 31 && TouchBeganAnywhere()) {
            Sound(100);
            if (XGameIO* game = Game()) {
                // The gold is worked out from the stored floor, so this must stay before the line
                // that clears it.
                game->fGold += pvp_tiers::TierUpGold(TierOf(play->m_iPVPNewBestTierFloor));
                scene_records::SaveGame(); // the notice is gone for good: the gold must not be lost
            }
            play->m_iPVPNewBestTierFloor = 0;
            m_iGameModePVPTierRewardCount = 0;
        }
        return;
    }

    MoveBattlePvPSupplyReward();

    RunButtons(*this, step.bBuildAsked || step.bRetried);
}


namespace {

// BATTLE pressed: its gates, then the battle armed for the lobby's battle button.
bool Battle(XButtons& x) {
    CXGameUIScene& s = x.s;
    // Returns true, so the press ends the step without effect while the lobby is still opening or
    // a build has just been asked for.
    if (s.m_bOpenPVP < c_iBattleFrom || x.bBattleHeld) return true;
    CXGameUIParams* params = Params();
    CXGameUIPlayType* play = Play();
    CXGameUISingletons* data = Data();
    // Read before CapLeague may lower the word; the choice of the message below needs the old
    // league.
    const int64_t L = Word(OFS_LEAGUE);
    const int64_t S = Word(OFS_TIER_SCORE);
    const int64_t P = Progress();
    if (S < pvp_tiers::LeagueFloor(L)) {
        Sound(100);
        PopUp(3, 0, Text(8, 31));
        // The league drops to the tier that the score does reach, and new opponents are searched
        // for instead of starting the battle.
        SetWord(OFS_LEAGUE, TierOf(S));
        ClearSelection(s);
        s.RequestGameModePVPBuild();
        return true;
    }
    if (CapLeague()) {
        s.RequestGameModePVPBuild();
        const int64_t now = Word(OFS_LEAGUE);
        const bool tierLines = now == 4 || (now == 2 && L >= 3 && L <= 6);
        PopUp(3, 0, Text(19, tierLines ? 25 : 28) + "\n" + Text(19, tierLines ? 26 : 29));
        return true;
    }
    // These three stages need at least one open slot with a master slayer in any of the three
    // decks.
    if (params && params->m_iBattleSelectedStage >= 8 && params->m_iBattleSelectedStage <= 10) {
        CXFileIO* io = CXSystemBasic::GetFileIO();
        const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->GetClass() : nullptr;
        int slayers = 0;
        for (int row = 0; row < 3 && ext; ++row)
            for (int k = 0; k < 8; ++k) {
                const XBattleSlotExt& slot = ext->m_XBattleSlot[row][k];
                if (slot.bOpen != 0 && CXGameUIStage::IsPlayerTypeMasterSlayer(slot.iType - 44, 0)) ++slayers;
            }
        // Also refuses when the extension record is missing, because the count then stays 0.
        if (slayers == 0) {
            PopUp(3, 0, Text(1, 51));
            return true;
        }
    }

    // Armed: the lobby's battle button starts it.
    s.m_vPVPHeroLV.clear();
    s.m_vPVPBaseLV.clear();
    // Dropped together with the lists, so that no selection outlives them.
    s.m_pPVPHeroLV = s.m_pPVPBaseLV = nullptr;
    ClearSelection(s);
    if (s.m_pXGameUIStage) s.m_pXGameUIStage->m_bPVPNotice = 0;
    // From progress 99 on the field is drawn from 0 to 7, before that from 0 to 3.
    if (params) params->m_iPVPFieldIndex = P >= 99 ? std::rand() % 8 : std::rand() % 4;
    // With 0 the move step returns at once, so it cannot clear the match base that is set in the
    // next line.
    s.m_bOpenPVP = 0;
    s.m_iVersusMatchBase = static_cast<int>(Word(OFS_VSMODE));
    s.m_bArcadeChoice = 0;
    SaveOptions();
    if (data) {
        for (int k = 1; k <= 5; ++k) {
            data->m_tGamePVPPlayer[k].iNation = s.m_XGamePVPSide[k].iNation;
            // The loader does not set the ranking place, so it is carried over from the side here,
            // into the slot and its second copy.
            data->m_tGamePVPPlayer[k].iRankingPos = s.m_XGamePVPSide[k].iRank;
            data->m_tGamePVPSavedID[k].iRankingPos = s.m_XGamePVPSide[k].iRank;
        }
        data->m_tGamePVPPlayer[0].strNickname = GetNickname();
        data->m_iGamePVPNation = static_cast<int>(Word(OFS_NATION));
    }
    ZeroRequests({25, 27, 28, 29, 30});
    ShowNameBox(false);
    KeepBoxName();
    FreeTextTables();
    // The expected loss is taken now; a win gives it back.
    if (play && play->m_iGamePvPPointsAdjust < 0) {
        // The points never go below 0: 100 with an adjustment of -15 gives 85, and 30 with -50
        // gives 0. Saved at once, so the loss is already on file when the battle starts.
        SetWord(OFS_POINTS, std::max<int64_t>(0, Word(OFS_POINTS) + play->m_iGamePvPPointsAdjust));
        SaveOptions();
    }
    lobby_window::ReleaseTouches();
    return true;
}

// The buttons' rows in order, the first that ends the step stopping them; BATTLE is refused while
// battleHeld (a build was asked for in this step).
void RunButtons(CXGameUIScene& s, bool battleHeld) {
    // Lives for one step only; the actions share it to reach the scene and to learn whether BATTLE
    // is held.
    XButtons x{s, battleHeld};
    for (const XButtonRow& row : c_XButtonRows) {
        // Read when the row comes up, so a reset is offered only while another mode is set.
        if (row.area == AREA_VS_RESET && Word(OFS_VSMODE) == 1) continue;
        bool hit = false;
        switch (row.input) {
        case INPUT_BUTTON: hit = AreaClicked(s, row.area); break;
        case INPUT_BEGAN: hit = AreaTouched(s, row.area, 1); break;
        case INPUT_ENDED: hit = AreaTouched(s, row.area, 4); break;
        case INPUT_BOX: hit = IsNameBoxOpen(); break;
        }
        if (!hit) {
            // Runs on a miss only. A BATTLE press that is refused counts as a hit, so the shop
            // does not get that touch.
            if (row.idle) row.idle(x);
            continue;
        }
        if (row.action(x)) return;
    }
}

} // namespace

// Leaves the lobby without a battle. BATTLE keeps the PVP mode and the expected adjustment for the
// fight; this clears them along with the rewards, the selection and the lists.
void CXGameUIScene::CloseGameModePVP() {
    Sound(101);
    m_bOpenPVP = 0;
    std::fill(std::begin(m_iBattleVSmodeSlot), std::end(m_iBattleVSmodeSlot), 0);
    m_iVersusMatchBase = 0;
    m_fBattlePVPModeHeroLV = m_fBattlePVPModeBaseLV = 0;
    m_iOpenBattlePvPSupplyReward = 0;
    m_fBattlePvPSupplyGems = m_fBattlePvPSupplyItemID = 0;
    m_iBattlePvPSupplySpare = 0;
    m_iGameModePVPTierRewardCount = 0;
    if (CXGameUIParams* params = Params()) {
        params->m_iBattlePVPReward = params->m_iBattleRewardGems = params->m_iBattleLoseGold = 0;
        params->m_iBattlePVPMode = 0;
        params->ResetGetSuits();
        params->ResetBattleGameParams();
        // Side 1's defence items as they were downloaded.
        std::copy(std::cbegin(params->m_XDefenseItemsSaved[1]), std::cend(params->m_XDefenseItemsSaved[1]),
                  std::begin(params->m_XDefenseItems[1]));
    }
    // The adjustment is cleared and not applied: leaving without a battle costs no points.
    if (CXGameUIPlayType* play = Play()) play->m_iPVPNewBestTierFloor = play->m_iGamePvPPointsAdjust = 0;
    SaveOptions();
    m_strSearchText.clear();
    m_iMatchValue = 0;
    m_iPVPFriendsSlot = 0;
    m_pPVPFriendsFocus = nullptr;
    ResetSelectRect();
    ReleaseRanking(1);
    ReleaseRanking(4);
    ReleasePVPCostumeList();
    if (m_pXGameUIStage) m_pXGameUIStage->m_bPVPNotice = 0;
    ZeroRequests({27, 28, 29, 30});
    ShowNameBox(false);
    // A name typed but not yet confirmed is kept when the lobby closes.
    KeepBoxName();
    FreeTextTables();
    for (int sheet : {36, 13, 62, 18, 17}) ReleaseSpriteGameBattle(sheet);
    ReleaseSpritePlayerBodyID();
    // The progress limit is applied once more on leaving, so a league picked with the arrows does
    // not stay above it.
    CapLeague();
    if (CXFileIO* io = CXSystemBasic::GetFileIO(); io && io->m_pXFileIOGameParamsUint64) io->m_pXFileIOGameParamsUint64->OnSave();
    m_vPVPHeroLV.clear();
    m_vPVPBaseLV.clear();
    m_pPVPHeroLV = m_pPVPBaseLV = nullptr;
    // Lets go of the touch that closed the window, so that the lobby behind it does not take it as
    // its own.
    lobby_window::ReleaseTouches();
    ResetLobbyWindowLoads();
}
