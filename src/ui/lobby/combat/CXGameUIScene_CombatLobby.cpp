// The combat-mode lobby window: opening, the wait for the opponents' names, the side set-up, the
// controls (team size, flag, nickname, new opponents, difficulty, reward level, START), close, and the
// lobby combat button's open and start steps.
#include "ui/battle/CXGameUIScene.h"

#include "constants/LayoutConstants.h"
#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFilesText.h"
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
#include "state/CXFileIO.h"
#include "state/CXFileIODeviceID.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "state/GameRecords.h"
#include "ui/lobby/combat/CombatLobby.h"
#include "ui/lobby/combat/CombatTables.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/windows/LobbyWindowKit.h"
#include "ui/lobby/units/HeroWindowAccess.h"
#include "ui/lobby/buttons/MiniShopMove.h"
#include "shell/CXViewEntry.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

using namespace combat_tables;

namespace {

constexpr int kTextSlot = 33;
constexpr int kCloseSheet = 68; // the shared UI sheet of the close and frame controls
constexpr int kNicknameBoxTag = 3;
// Requests whose unfinished sending keeps the window waiting before the sides are set up.
constexpr int kWatched[] = {25, 27, 28, 29, 30};

CXFileIODeviceID* DeviceID() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIODeviceID ? io->m_pXFileIODeviceID->GetClass() : nullptr;
}

CEditBox* NicknameBox() {
    CXEngine* engine = CXEngine::ms_pSingleton;
    if (!engine || !engine->m_pGamesMain) return nullptr;
    return dynamic_cast<CEditBox*>(engine->m_pGamesMain->GetChildByTag(kNicknameBoxTag));
}

// Resets both ends of the range too, so a later window does not find old requests still marked as
// sent.
void ClearRequests(int first, int last) {
    if (CXNetwork* net = CXEngine::GetNetwork())
        for (int id = first; id <= last; ++id) net->m_XRequest[id] = XNetRequestState{};
}

// Writes the whole options record to storage on each call; use the plain word setter where a save
// follows anyway.
void Save(int offset, int64_t value) {
    scene_records::SetOptionsExtWord(offset, value);
    scene_records::SaveOptionsExt();
}

int64_t Word(int offset) { return scene_records::OptionsExtWord(offset); }

// Each reward level adds 30% of the base, and the fraction is dropped: base 100 at level 2 gives
// 160, base 5 at level 1 gives 6.
int GoldOf(int base, int64_t level) {
    return static_cast<int>(static_cast<float>(base) + 0.3f * static_cast<float>(base * level));
}

// The saved nickname's text.
std::string SavedNickname() {
    const CXFileIODeviceID* id = DeviceID();
    // The length is limited to the array, so a name that fills it without a terminating zero is
    // still read within bounds.
    return id ? std::string(id->strNickname, strnlen(id->strNickname, sizeof id->strNickname)) : std::string();
}

// Removes the nickname box; its text, when not empty, becomes the nickname (true then).
bool CloseNicknameBox() {
    CEditBox* box = NicknameBox();
    if (!box) return false;
    // The text is copied before the box leaves its layer, since the layer holds the last reference
    // and removal can free the box.
    const std::string text = box->m_strNickName;
    if (plat::EditBox* field = box->GetEditBox()) {
        field->SetVisible(false);
        box->RemoveChild(field);
    }
    box->SetVisible(false);
    CXEngine::ms_pSingleton->m_pGamesMain->RemoveChild(box);
    // An empty box leaves the saved nickname as it was.
    if (text.empty()) return false;
    combat_lobby::StoreNickname(text);
    return true;
}

} // namespace

namespace combat_lobby {

// A non-null DeviceID proves that the file object and its holder exist, which is why the save
// below uses them unchecked.
void StoreNickname(const std::string& text) {
    CXFileIODeviceID* id = DeviceID();
    if (!id) return;
    id->SetNickName(text);
    CXSystemBasic::GetFileIO()->m_pXFileIODeviceID->OnSave();
}

// Control indexes this table by id, so the rows must stay in id order. A sheet of -1 means the
// shared UI sheet, a motion of -1 means the saved nation picks the motion, and a button of -1
// marks a control that is only tested with Touched.
const XControl c_XControls[XControl::ID_COUNT] = {
    {XControl::ID_CLOSE, -1, 3, 0, PVRTVec3(c_vListNameOffset.z, c_vListNameOffset.z, 1), PVRTVec3(c_vListNameOffset.x, c_vListNameOffset.y, 0), CXGameUIScene::c_iWindowCloseButton},
    {XControl::ID_ONE_VS_ONE, -1, 0, 7, PVRTVec3(0.6f, 0.72f, 1), PVRTVec3(355, 40, 0), -1},
    {XControl::ID_FLAG, 62, -1, 0, PVRTVec3(0.6f, 0.6f, 1), PVRTVec3(115, 120, 0), -1},
    {XControl::ID_NICKNAME, -1, 0, 7, PVRTVec3(0.8f, 0.8f, 1), PVRTVec3(200, 120, 0), -1},
    {XControl::ID_NEW_OPPONENTS, 746, 11, 0, PVRTVec3(0.8f, 0.8f, 1), PVRTVec3(100, 570, 0), 2},
    {XControl::ID_DIFFICULTY, 12, 44, 1, PVRTVec3(1, 1, 1), PVRTVec3(345, 570, 0), 4},
    {XControl::ID_REWARD_DOWN, 36, 4, 1, PVRTVec3(0.6f, 0.6f, 1), PVRTVec3(570, 570, 0), 14},
    {XControl::ID_REWARD_UP, 36, 4, 2, PVRTVec3(0.6f, 0.6f, 1), PVRTVec3(810, 570, 0), 15},
    {XControl::ID_START, 738, 44, 0, PVRTVec3(1, 1, 1), PVRTVec3(1030, 570, 0), 3},
};

const XControl& Control(int id) { return c_XControls[id]; }

// Sheet numbers fall into three ranges: negative for the shared sheet, 700 and up for appended
// sprites, and the rest for the scene's own slots. So 746 is looked up as an appended sprite and
// 36 as a slot.
VXSPRITE* ControlSheet(CXGameUIScene& scene, const XControl& c) {
    if (c.iSheet < 0) return scene.m_pXSpriteUI[kCloseSheet];
    if (c.iSheet >= 700) return scene.GetAppendSpriteUI(c.iSheet);
    return scene.m_pXSpriteUI[c.iSheet];
}

// Needs a row with a real button number, because that number indexes the scene's button states
// without a check.
bool Released(CXGameUIScene& scene, int id) {
    const XControl& c = Control(id);
    const int motion = c.iMotion >= 0 ? c.iMotion : static_cast<int>(Word(OFS_OPTIONSEXT_NATION));
    return lobby_window::Button(scene.m_XWindowButton[c.iButton], ControlSheet(scene, c), motion, c.iFrame, c.vScale, c.vPos);
}

// Tests the touch against the control's drawn rectangle and keeps no button state; a control whose
// rectangle can't be found counts as not touched.
bool Touched(CXGameUIScene& scene, int id) {
    const XControl& c = Control(id);
    const int motion = c.iMotion >= 0 ? c.iMotion : static_cast<int>(Word(OFS_OPTIONSEXT_NATION));
    PVRTVec2 at, size;
    if (!lobby_window::ElementRect(ControlSheet(scene, c), motion, c.iFrame, c.vScale, c.vPos, at, size)) return false;
    return lobby_window::Touched(1, at, size);
}

} // namespace combat_lobby

using namespace combat_lobby;

// Only marks the window as opening; the next move step does the set-up. Nothing happens while a
// start is still pending, that is, while the ready value is not 0.
void CXGameUIScene::OnOpenUIBattleCombatmode() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params || params->m_iBattleCombatReady != 0) return;
    m_bOpenCombat = 1;
    if (Word(OFS_COMBAT_VSMODE) == 0) scene_records::SetOptionsExtWord(OFS_COMBAT_VSMODE, 1);
    m_iBattleVSmodeReady = 0;
    params->m_iBattleCombatGold = 0;
    std::fill(std::begin(params->m_XBattleCombatStart), std::end(params->m_XBattleCombatStart), 0);
    CXMusic::OnPlayWave(65, -1, 0, -1.0f);
}

// Carries out the start that the START control asked for by setting the ready value to 1. Answers
// 1 only when the battle is really requested.
int CXGameUIScene::OnStartBattleCombatmode() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params || params->m_iBattleCombatReady != 1) return 0;
    // Only a count of 0 stops the start. A count of -1 means the deck test is skipped, and the
    // start goes on.
    if (minishop_move::DeckCount(m_iMiniShopUnitTab) == 0) {
        hero_window::PopUp(lobby_window::Text(23, 9));
        minishop_move::FlagEmptySlots(m_iMiniShopUnitTab);
        // The request is taken back so that the window can be opened again; opening is refused
        // while this value is not 0.
        params->m_iBattleCombatReady = 0;
        return 0;
    }
    params->m_iBattleCombatReady = 0;
    m_iBattleVSmodeReady = 0;
    m_iBattleVSmodeMatch = 0;
    params->m_iGameMode = 5;
    OnSetFactoryLV();
    OnSetDefenseLV();
    params->m_iBattleStartRequest = 1;
    if (CXViewEntry* view = CXEngine::GetCurrentView()) view->m_iNextViewID = 1;
    return 1;
}

// The open flag doubles as a step counter: 0 closed, 1 just opened, 2 the loading step, and above
// that it goes on counting up. Set-up and loading therefore fall in two separate steps, and a
// pause holds the count.
void CXGameUIScene::OnMoveUIBattleCombatmode() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (m_bOpenCombat == 0 || m_bUIPause != 0 || lobby_window::IsNextView() || !params) return;
    if (m_bOpenCombat == 1) {
        m_bOpenCombat = 2;
        SetBattleVSmodeMatch();
        SetBattleVSmodeSwitch(1);
        params->m_iBasesPerSide = 1;
        if (Word(OFS_COMBAT_VSMODE) == 0) scene_records::SetOptionsExtWord(OFS_COMBAT_VSMODE, 1);
        m_iBattleCombatGoldBase = 0;
        OnSetFactoryLV();
        return;
    }
    // Kept in a variable because the counter is raised before the second use below, where it would
    // already read 3.
    const bool loadStep = m_bOpenCombat == 2;
    if (loadStep) {
        LoadSpriteGameBattle(26);
        LoadSpriteGameBattle(36);
        if (!m_pXSpriteUI[60]) LoadSpriteGameBattle(60);
        if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->LoadFileTXT("context_tutorial04", kTextSlot);
    }
    ++m_bOpenCombat;
    // Tested before the player's side is filled, so closing in the loading step skips that work.
    if (IsLobbyWindowClosePressed()) {
        CloseUIBattleCombatmode();
        return;
    }
    if (loadStep) SetBattleCombatPlayer();
    bool waiting = false;
    if (CXNetwork* net = CXEngine::GetNetwork())
        for (int id : kWatched) {
            if (net->m_XRequest[id].bSend == 0) continue;
            // While the wait counter is below 91 a pending request holds up the sides; from 91 on
            // it is dropped, and the set-up goes on with what has arrived.
            if (m_iBattleVSmodeWait < 91)
                waiting = true;
            else
                net->m_XRequest[id] = XNetRequestState{};
        }
    if (waiting) {
        // The counter moves only once it has been started. From 1 it takes 90 waiting steps to
        // reach the limit.
        if (m_iBattleVSmodeWait != 0) ++m_iBattleVSmodeWait;
    } else {
        const bool setUp = m_iBattleVSmodeMatch == 1;
        if (setUp) SetBattleCombatSides();
        if (m_iBattleVSmodeMatch != 0) {
            // The sides are set up in the step that finds 1. The count then runs on, and the step
            // that finds 10 sets it back to 0 and clears the side slots.
            if (m_iBattleVSmodeMatch++ >= 10) {
                m_iBattleVSmodeMatch = 0;
                std::fill(std::begin(m_iBattleVSmodeSlot), std::end(m_iBattleVSmodeSlot), 0);
            }
            // Held at 0 for as long as the match count runs.
            m_iBattleVSmodeReady = 0;
        }
        // A quarter is added to the reward and the fraction dropped, with 1 as the least: 10 gives
        // 12, and 0 gives 1. The factory item below doubles it, here to 24.
        int z = std::max(1, static_cast<int>(static_cast<float>(params->m_iBattlePVPReward) * 1.25f));
        if (scene_buttons::BattleItemCount(params->m_XFactoryItems[0][6]) != 0) z *= 2;
        m_iBattleCombatGoldBase = z;
        params->m_iBattleCombatGold = GoldOf(z, Word(OFS_COMBAT_REWARD_LEVEL));
    }
    // Runs during the wait as well, so the controls answer before the opponents are known.
    OnMoveUIBattleCombatmodeControls();
}

// The order of the tests matters. Team size and flag come first and work even with the nickname
// box open; opening the box, or having it open, ends the step before the lower controls and the
// shop panel are reached.
void CXGameUIScene::OnMoveUIBattleCombatmodeControls() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    SetBattleCombatShowValues();
    if (Word(OFS_COMBAT_VSMODE) != 1 && Touched(*this, XControl::ID_ONE_VS_ONE)) {
        scene_records::SetOptionsExtWord(OFS_COMBAT_VSMODE, 1);
        SetBattleVSmodeMatch();
        CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
        // Each slot without a user id draws from its own block of 50 names, so two slots can't
        // pick the same entry: slot 2 draws from 100 to 149.
        for (int k = 1; data && k <= 5; ++k) {
            if (!data->m_tGamePVPSavedID[k].strUserID.empty()) continue;
            // A pick past the names the list holds asks for nothing.
            const int pick = 50 * k + std::rand() % 50;
            if (pick >= CXGameUISingletons::ID_PVP_DEVICES || data->m_strGamePVPDevice[pick].empty()) continue;
            data->m_strGamePVPFile[k] = data->m_strGamePVPDevice[pick];
            SetBattleVSmodeEach(k, 25 + k);
        }
        scene_records::SaveOptionsExt();
        CXMusic::OnPlayWave(103, -1, 0, -1.0f);
    }
    if (Touched(*this, XControl::ID_FLAG)) {
        m_bOpenNationChange = 1;
        CXMusic::OnPlayWave(100, -1, 0, -1.0f);
        // This word only moves forward: the first touch of the flag takes it from 0 to 1, and
        // opening the nickname box then takes it from 1 to 2.
        if (Word(OFS_PVP_NATION_SEEN) == 0) Save(OFS_PVP_NATION_SEEN, 1);
    }
    if (!NicknameBox()) {
        CXGamesMain* layer = CXEngine::ms_pSingleton ? CXEngine::ms_pSingleton->m_pGamesMain : nullptr;
        if (layer && Touched(*this, XControl::ID_NICKNAME)) {
            CXMusic::OnPlayWave(100, -1, 0, -1.0f);
            auto* box = new CEditBox;
            box->SetSize(150, 35);
            box->Initialize(134, 137);
            layer->AddChild(box, 0, kNicknameBoxTag);
            box->Release(); // the layer holds it
            box->SetVisible(false);
            box->SetVisible(true);
            const std::string saved = SavedNickname();
            // The old name is shown as a placeholder and not entered as text, which fits the rule
            // that closing with empty text keeps it.
            if (plat::EditBox* field = box->GetEditBox(); field && !saved.empty()) field->SetPlaceHolder(saved);
            if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->DrawTextToast(lobby_window::Text(kTextSlot, 0));
            if (Word(OFS_PVP_NATION_SEEN) == 1) Save(OFS_PVP_NATION_SEEN, 2);
            // Ends the step so that the touch that opened the box can't also press another
            // control.
            return;
        }
    } else {
        PVRTVec2 at, size;
        const XControl& c = Control(XControl::ID_NICKNAME);
        const bool inside = lobby_window::ElementRect(ControlSheet(*this, c), c.iMotion, c.iFrame, c.vScale, c.vPos, at, size) &&
                            lobby_window::Touched(1, at, size);
        // A touch anywhere on the 1136 x 640 screen but outside the nickname field closes the box.
        if (!inside && lobby_window::Touched(1, PVRTVec2(0, 0), PVRTVec2(1136, 640))) {
            CXMusic::OnPlayWave(102, -1, 0, -1.0f);
            // The server is told only when a name was really stored; an empty box just closes.
            if (CloseNicknameBox()) {
                if (CXNetwork* net = CXEngine::GetNetwork()) {
                    net->OnPost(135, nullptr);
                    XGameServerUpdate update;
                    update.bImmediate = 1;
                    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton)
                        update.fValue[0] = static_cast<float>(data->m_tGamePVPSavedID[0].uiPVPScore);
                    net->OnPost(140, &update);
                }
            }
        }
        return;
    }
    // Shared by the new-opponents and difficulty controls. The friend choice and the costume list
    // are dropped before the new match is begun, so nothing of the last opponents stays selected.
    const auto search = [this] {
        m_pPVPFriendsFocus = nullptr;
        m_iPVPFriendsSlot = 0;
        ReleasePVPCostumeList();
        SetBattleVSmodeMatch();
        SetBattleVSmodeSwitch(1);
        CXMusic::OnPlayWave(100, -1, 0, -1.0f);
    };
    if (Released(*this, XControl::ID_NEW_OPPONENTS)) search();
    if (Released(*this, XControl::ID_DIFFICULTY)) {
        search();
        // Goes round 0, 1, 2 and back to 0.
        Save(OFS_COMBAT_DIFFICULTY, (Word(OFS_COMBAT_DIFFICULTY) + 1) % 3);
    }
    for (int id : {XControl::ID_REWARD_DOWN, XControl::ID_REWARD_UP}) {
        if (!Released(*this, id)) continue;
        const int64_t level = Word(OFS_COMBAT_REWARD_LEVEL);
        // The level wraps at both ends: up from 2 gives 0, and down from 0 gives 2.
        const int64_t next = id == XControl::ID_REWARD_UP ? (level >= 2 ? 0 : level + 1) : (level <= 0 ? 2 : level - 1);
        Save(OFS_COMBAT_REWARD_LEVEL, next);
        CXMusic::OnPlayWave(100, -1, 0, -1.0f);
        // Worked out at once from the kept base, because the move step refreshes the gold only
        // when no request is pending.
        params->m_iBattleCombatGold = GoldOf(m_iBattleCombatGoldBase, next);
    }
    // Closes the window by hand: CloseUIBattleCombatmode would set the gold and the bases per side
    // back to 0, and the battle start still needs them. OnStartBattleCombatmode takes over from
    // the ready value.
    if (Released(*this, XControl::ID_START)) {
        params->m_iBattleCombatReady = 1;
        std::fill(std::begin(params->m_XBattleCombatStart), std::end(params->m_XBattleCombatStart), 0);
        // The saved team size replaces the 1 that was set when the window opened.
        params->m_iBasesPerSide = static_cast<int>(Word(OFS_COMBAT_VSMODE));
        m_bOpenCombat = 0;
        scene_records::SaveOptionsExt();
        CXMusic::OnPlayWave(65, -1, 0, -1.0f);
        ClearRequests(27, 30);
        CloseNicknameBox();
        if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->ResetGameUIFileTXT(kTextSlot);
        lobby_window::ReleaseTouches();
        return;
    }
    if (CXGameUIShop* shop = CXSystems::GetBattleUI() ? CXSystems::GetBattleUI()->m_pXGameUIShop : nullptr) shop->OnMoveMiniShop();
}

// Leaves the window without a battle, so the stakes, the side slots and the battle parameters are
// put back. The scene's own state is cleared even when the parameters don't exist.
void CXGameUIScene::CloseUIBattleCombatmode() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    m_bOpenCombat = 0;
    std::fill(std::begin(m_iBattleVSmodeSlot), std::end(m_iBattleVSmodeSlot), 0);
    m_iBattleVSmodeReady = 0;
    if (params) {
        params->m_iBattleCombatGold = 0;
        params->m_iBattleRewardGems = 0;
        params->m_iBattleLoseGold = 0;
        params->m_iBasesPerSide = 0;
        params->ResetGetSuits();
        params->ResetBattleGameParams();
    }
    ClearRequests(27, 30);
    // A name typed but not yet confirmed is still stored here; unlike the touch outside the box,
    // this sends nothing to the server.
    CloseNicknameBox();
    // Names the sheets and the text slot that the loading step uses, so the two lists must be kept
    // in step.
    CloseLobbyWindow(101, {26, 36, 60}, {kTextSlot});
}
