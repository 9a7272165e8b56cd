// The run-time data singleton: other players' data for the multi-side modes, the object-name table,
// downloaded gifts, lobby flags and the busy pop-up. No save file keeps it; it outlives view rebuilds.
#pragma once

#include "shell/CXSingleton.h"
#include "state/XGameUIGift.h"
#include "state/XGameUploadDatas.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CXGameUISingletons : public CXSingleton<CXGameUISingletons> {
public:
    enum { ID_OBJECT_NAMES = 237, ID_PVP_DEVICES = 512, ID_BATTLE_SIDES = 6, ID_ARCADE_PLAYERS = 16 };

    CXGameUISingletons();
    ~CXGameUISingletons() override;

    // Deletes every gift record and empties the list.
    void ReleaseGameUIGift();
    // The fixed id of an object name; 0 for an empty name, an empty table or a name not in the
    // table (which is then entered with id 0).
    int GetObjectNameID(const std::string& name);
    // Recomputes the lobby alert flags.
    void SetGameAlertIcon();
    int IsOS_Android() const { return 1; }
    // Rolls which lobby window opens by itself after a battle.
    void SetGameMainMenuOpen();

    // Record (side 1..5) of m_tGamePVPPlayer that takes the VS answer of a request id 26..30
    // (an id below 27 counts as 26, above 30 as 30).
    static int GetPVPPlayerRecord(int requestID);
    // The arcade record (index into m_tGameArcadePlayer, record 12 + n of the 28) of a download's request id.
    static int GetArcadePlayerRecord(int requestID);
    // The opponent of the next arcade battle: record 12 + ((m_iGameArcadePlayCount + 1) mod 8).
    XGameUploadDatas& GetArcadeOpponent();

    std::vector<XGameUIGift*> m_vGameUIGift;
    // Raised by every gift store; a lobby scene built later opens the gift window from it.
    int m_bGameUIGiftStored = 0;
    std::unordered_map<std::string, int> m_mapObjectNameID;

    // The 51-integer block; the named words are the ones the state, scene and server code share.
    int m_bBattleHold = 0;
    int m_iGameArcadeLevel = 0; // the arcade opponent's base level, which the pause line shows
    // The button-tutorial mode's switch: cleared at construction and when a battle starts from the lobby;
    // nothing sets it.
    int m_bButtonTutorial = 0;
    int m_iGameAlertCount = 0;
    int m_bGameAlertIcon = 0;   // the badge of the heroes button (340); its press clears it
    int m_bGameAlertIcon02 = 0;
    int m_bGameAlertIcon03 = 0; // the badge of the battleship button (341); its press clears it
    int m_bGameAlertIcon04 = 0;
    int m_bGameMainMenuOpen = 0;
    int m_bGameMainMenuOpen339 = 0;
    int m_bGameMainMenuOpen338 = 0;
    int m_bGameMainMenuOpen357 = 0;
    int m_bGameMainMenuOpen341 = 0;
    int m_bGamePauseBlock = 0;    // leaving the app during a battle opens no pause menu
    int m_bGameResetBlock = 0;    // daily reset blocked
    int m_bGameDateResetHold = 0; // daily, weekly and four-weekly resets held
    int m_bGameBestLock = 0;      // wave best value locked
    int m_bGameSavedWave = 0;     // wave mode: the camera x is not pinned
    int m_bGameReloadTexture = 0;
    int m_bGamePopUp20 = 0; // a continue of the arcade run was bought (the arcade lobby reads it)
    int m_bGamePopUp28[2] = {};
    int m_iGameBattleCounter = 0;
    int m_bGameFlaggedPlayer = 0; // the VIP pair: flagged player, then VIP
    int m_bGameVIP = 0;
    int m_iGameFlaggedAds = 0;
    int m_iGameBlock[27] = {};

    std::string m_strGamePVPDevice[ID_PVP_DEVICES];
    std::string m_strGamePVPFile[ID_BATTLE_SIDES];
    // The PVP lobby: how many names the last opponent list held (older names stay behind them in
    // m_strGamePVPDevice), and the player's own nation as the battle sides read it.
    int m_iGamePVPDeviceCount = 0;
    int m_iGamePVPNation = 0;
    XGameUploadDatas m_tGamePVPPlayer[ID_BATTLE_SIDES];
    XGameUploadDatas m_tGamePVPSavedID[ID_BATTLE_SIDES];
    XGameUploadDatas m_tGameArcadePlayer[ID_ARCADE_PLAYERS];
    int m_iGameArcadeState = 0;
    int m_iGameArcadePlayCount = 0;
    int m_iGameArcadePlayerInitialID = 0;
    int m_iGameArcadeOpen = 0;
    // The arcade run: the opponent's commander (hero number, 0 none), the background of the coming battle,
    // and the continue bought after a lost battle (cleared when a battle is started).
    int m_iGameArcadeEnemyInitialID = 0;
    int m_iGameVSBackGroundID = 0;
    int& m_iGameArcadeContinued = m_bGamePopUp20;
    int m_iGameUpgrade[48] = {};
    // Server client: a restriction file was found (ranking uploads stop for the run), and the
    // new-version notice (0 none, 1 to be shown, 2 shown).
    int m_bGameRestrictions = 0;
    int m_iGameNewVersion = 0;
    // The twelve remembered lobby selections the scene restores on its first frame.
    struct XLobbySelection {
        int iSelectedID = 0;
        int iViewState[3] = {};
    };
    XLobbySelection m_XLobbySelection[12];
    // The player's own arcade or Zoruzirazov rating, read back from the own uploaded file.
    int64_t m_iMyRating = 0;
    int64_t m_iMyRatingBonus = 0;
    // The story scene of stage 7 has been asked for in this run.
    int m_bStoryShown = 0;
    // The second hold word (hides the lobby hint) and the request to open the bases window on the next
    // lobby (the lobby buttons' creation clears it).
    int m_bBattleHold02 = 0;
    int m_bOpenBattleShipRequest = 0;
    // While set, the hero window closes without its deck checks; the list offsets per unit tab, kept
    // across a scene rebuild.
    int m_iGameUISkipDeckCheck = 0;
    float m_vMainMenuUnitScrollSaved[4][3] = {};
    // The suit and mechanic lists' offsets, kept across a scene rebuild.
    float m_vSuitsScrollSaved[3] = {}, m_vMechanicScrollSaved[3] = {};
    // The grid offsets of the booster, defence, labs and battleship pages, kept across a scene rebuild.
    float m_vMainMenuItemScrollSaved[4][3] = {};
    // The costume window's last chosen costume and its once-a-run new-costume-set notice.
    int m_iMainMenuCostumeIDSaved = 0;
    int m_iCostumeSetShown = 0;
    // The PVP notice request: a PVP result that moved the rating sets it; the PVP button shows its attention
    // sign while it is set and takes it with notice 331 when it opens the PVP lobby.
    int m_bGameDataChanged = 0;
    // The shop's free page: the booster its video will give (0 = not yet picked) and the copy of its
    // switch (the lobby's free-reward alert shows only while it is 0).
    int m_iVideoBoosterID = 0;
    int m_bFreeAlertOff = 0;

private:
    void SetObjectNameTable();

public:
    // The busy pop-up: opens one showing the text / marks the first one showing exactly the text to
    // close. Both need only the UI host and do nothing without it.
    void CreateAcknowledged(const std::string& text);
    void ReleaseAcknowledged(const std::string& text);
    // Closes every busy pop-up shown (through the UI host's deferred delete).
    void ResetAcknowledged();
    // ReleaseAcknowledged on the live singleton's behalf; works without the singleton.
    static void ReleaseAcknowledgedText(const std::string& text);

    // The lobby buttons' badges: the shop button's seen flag and the gift- and quest-notice states (0, 1
    // shown, 2 off). The heroes and battleship badges are m_bGameAlertIcon and m_bGameAlertIcon03.
    int m_bSeenShop = 0;
    int m_iGiftNotice = 0;
    int m_iQuestNotice = 0;
};
