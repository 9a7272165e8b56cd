// The one screen object of the game view; the lobby and the battle are its two phases.
#pragma once

#include "battle/core/XStageWord.h"
#include "ui/battle/CXGameUIJoyPad.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

struct VXSPRITE;
struct XStageCreateInit;
class CXGameUIBattleCreateButton;
class CXGameUIBattleMiniShop;
class CXGameUIItemManager;
class CXGameUIGameServer;

// The PVP season as the server date reader and the season ranking reader leave it.
struct XGamePvPSeasonInfo {
    int32_t m_iPVPSeasonKey = 0;   // the four-weekly key of the date reply
    int32_t m_iPVPSeasonValue = 0; // the further season value of the date reply
    int32_t m_iPVPSeasonDays = 0;
    int32_t m_iPVPSeasonHours = 0;
    int32_t m_iPVPSeasonMinutes = 0;
    int32_t m_iPVPSeasonRankPosition = -1;
    int64_t m_fPVPSeasonEndTime = 0;
    int32_t m_iPVPSeasonRankBonus = 0;
};

class CXGameUIScene {
public:
    // UI sheets 0-95 and the battle sprite slots after them (131 title box, 139 boosters, 155-156 champions).
    static constexpr int c_iSpriteUICount = 192;
    static constexpr int c_iLobbyWindowCount = 7;

    CXGameUIScene() = default;
    virtual ~CXGameUIScene();

    // Until the scene's own battle flow exists: the start-battle request's battle start, once.
    void OnTransform();
    void OnStartBattleRequest();
    // The battle sprites of the table's unit types, loaded at once (the stand-in's load of them).
    void LoadStageUnitSprites(const class CXGameUIStage& stage);
    int m_bBattleStarted = 0;
    int m_bBoosterItem278 = 0; // item 278 was used at the battle's start
    void OnRender2D() {}

    // Opens the pause menu.
    void SetUIPause();
    // The pause menu's input and drawing steps.
    void OnMoveUIMiniShop() {}
    void OnDrawUIMiniShopPause() {}
    void OnDrawUIMiniShop() {}

    // Closes the pause menu and asks for a view rebuild that resets the battle parameters.
    void ResetViewBattle();
    // UI sheet n (0..95) loaded at once into its slot unless there already; null for a number
    // without a file or a missing picture.
    VXSPRITE* LoadSpriteGameBattle(int n);
    void ReleaseSpriteGameBattle(int n);
    // File name of UI sheet n, "" for a number without a file.
    static std::string GetSpriteGameBattleName(int n);
    // A new sprite over texture name in slot n (the old pointer there is overwritten); null when the
    // texture does not load.
    VXSPRITE* SetSpriteUI(int n, const std::string& name);
    // Any lobby window open.
    bool IsLobbyWindowOpen() const;
    // An active lobby button with this id exists.
    bool IsActiveMiniShop(int buttonID) const;

    // Battle set-up steps called by the UI host's load lists; they come with the scene's own work.
    void ReleasePVPCostumeList() {}
    // Chooses the battle's stage table by mode (frees the previous one) and applies its load-time kinds.
    void SetLoadBattleStage();
    // Queues the five layer sheets of the background set (the stand-in's part of the object loading).
    void OnLoadBattleObjects();
    void OnLoadBattleObjectsSub() {}
    void OnLoadEnemies() {}
    void ResetBattleCreateButtons() {}
    void ResetNewDeckBattleCreateButtons() {}
    void SetNewDeckBattleCreateButtons(int /*deck*/) {}
    void SetNewDeckBattlePosition() {}
    void ResetNewDeckPosition() {}
    void CreateSpritePlayerFaceID() {}
    void OnLoadBattlePlayer() {}
    void OnLoadBattleEnemies() {}
    void OnLoadBackGndFX() {}
    void SetWaveModeSaved() {}
    void ResetGameMenuQuestDailyIO() { ++m_iMenuQuestResets[0]; }
    void ResetGameMenuQuestWeeklyIO() { ++m_iMenuQuestResets[1]; }
    void ResetGameMenuQuest4WeeklyIO() { ++m_iMenuQuestResets[2]; }
    void ResetSelectRect() {}
    // Deletes every entry of ranking list n (0 stage and shark, 1 PVP, 2 arcade, 3 Zoruzirazov, 4 friends).
    void ReleaseRanking(int list);
    void SetBattleVSmodeMatch() {}
    void SetBattleVSmodeEach(int /*opponent*/, int /*side*/) {}

    // ---- Battle sprite family: the sprites of battle objects by number, each loaded once ----
    // Item sprite of item type n + 644 ("item%02d" n + 1; n >= 1000 a texture variant without frames).
    VXSPRITE* SetLoadSpriteItems(int n);
    // Shot sprite n ("shoot%02d" n + 1), id n + 428.
    VXSPRITE* SetLoadSpriteShoot(int n);
    // Box sprite n ("box%02d" n + 1), id n + 440.
    VXSPRITE* SetLoadSpriteBox(int n);
    // Particle sprite of effect id n ("fx_particle%02d" n - 620).
    VXSPRITE* SetLoadSpriteFxParticle(int n);
    // Base sprite n ("base%02d" n + 1), id n + 541; frames for n < 1000 or bFrames. Queued (null) while the
    // battle map is being rebuilt.
    VXSPRITE* SetLoadSpriteBattleShip(int n, int bFrames);
    // Background sheet of background type n (601 and up) of the current background set; never loads
    // without an override set.
    VXSPRITE* SetLoadSpriteBackGnd(int n);
    // The prepared battle sprite of a unit in the play types' list of a side; never loads.
    VXSPRITE* SetLoadSpriteBattlePlayer(int side, int id);
    // The treasure chest and the three mechanic sprites the scene keeps loaded (null until loaded).
    VXSPRITE* GetSpriteChest();
    VXSPRITE* GetSpriteMechanic(int i);
    // Frees the battle sprite lists (the scene's release).
    void ReleaseSpriteBattleObjects();

    std::vector<VXSPRITE*> m_vSpriteObjects;
    VXSPRITE* m_pXSpriteChest = nullptr;
    VXSPRITE* m_pXSpriteMechanic[3] = {};
    // The stage's background set once the hub has made both (one value, written by the stage loading).
    XStageWord m_iBackGndStageID;
    int m_iBackGndOverride = -1;
    CXGameUIItemManager* m_pXGameUIItemManager = nullptr; // owned

    int m_bUIPause = 0;
    int m_bUIPauseBackground = 0;
    // 0 lobby; 1 battle requested; 2 loading; 3 music; 4 and more counts battle frames.
    int m_iGameStartTick = 0;
    int m_bBattleRunning = 0; // the battle clock runs (cut scenes stop it)
    // Battle start: 0, 1 view sent back to loading, 2 its load done, 3 set-up done, 4.
    int m_iBattleLoadStep = 0;

    VXSPRITE* m_pXSpriteUI[c_iSpriteUICount] = {};
    std::vector<VXSPRITE*> m_vSpriteBackGnd;
    std::vector<VXSPRITE*> m_vSpriteBattleShip;
    // Raised by the UI host's reload step around its own map set-up.
    int m_bReloadBattle = 0;
    std::vector<CXGameUIBattleMiniShop*> m_vMiniShop;

    int m_bOpenLobbyWindow[c_iLobbyWindowCount] = {};
    int m_bOpenOfflineTime = 0;
    int m_bDailyOffer[2] = {};
    // The server-date reader runs only the four-weekly reset while this is set.
    int m_b4WeeklySwitch = 0;
    int m_bOpenServerGift = 0;
    int m_bOpenHeroWindow = 0;  // pop-up 19
    int m_bOpenOfferWindow = 0; // pop-up 35, with its companion value
    int m_iOfferWindowValue = 0;
    int m_bOpenRewardWindow = 0; // pop-up 45
    int m_bResetView = 0;        // pop-up 46
    int64_t m_iCostumeLVID = 0;
    int32_t m_iLobbyValue240 = 0; // options-extension byte 240
    std::string m_strSearchText;
    int m_iMatchValue = 0;
    // How often each menu-quest set was reset (daily, weekly, four-weekly).
    int m_iMenuQuestResets[3] = {};

    // The battle's stage table (new[] by a stage function; freed here), null when there is none.
    XStageCreateInit* m_pXStageCreateInit = nullptr;
    // The campaign index the table was asked for.
    int64_t m_iStageCreateIndex = 0;
    void ReleaseStageCreateInit();

    // Production and event buttons by side; the scene owns them.
    std::vector<CXGameUIBattleCreateButton*> m_vBattleUnitPlayer;
    std::vector<CXGameUIBattleCreateButton*> m_vBattleUnitEnemy;
    // The shot sprite bank of the battle (not owned).
    VXSPRITE* m_pShotSprite[3] = {};
    // The two HUD slide offsets; the booster display waits while either is non-zero.
    float m_fHUDSlide[2] = {};
    // Resource-full counter: 1 when a battle item fills the player's resource, counting on from there.
    int m_iBattleGASFullTick = 0;
    // Set while the arcade champions fight.
    int m_bChampionBattle = 0;
    // Server lists: the rankings (owned entries), the friends-and-rankings window step and the
    // opponent entry picked in it.
    static constexpr int c_iRankingLists = 8;
    std::list<CXGameUIGameServer*> m_listRanking[c_iRankingLists];
    int m_iGameServerStep = 0;
    CXGameUIGameServer* m_pGameServerSelect = nullptr;
    static XGamePvPSeasonInfo m_tXGamePvPSeasonInfo;

    // The gift window's state, and the store step that moves the data singleton's gift list into the
    // gift record (or grants it at once when the record is full). StoreGameGift runs without a window
    // too (window null); false when a record could not be saved.
    void OnSetGameGift() { StoreGameGift(this); }
    static bool StoreGameGift(CXGameUIScene* window);
    static constexpr int c_iGiftSlots = 50;
    int m_iGameServerGift = 0;
    int m_bGameServerGiftNoRequest = 0;
    int m_iGameServerGiftOpenDelay = 0;
    int m_bGameServerGiftQuiet = 0;


    // ---- Battle HUD words the pick-up items read ----
    int IsOpenBattleMenuWindow() const { return m_bOpenBattleMenuWindow; }
    // The level by game mode; every mode keeps it.
    void GetChangedModeLV(int64_t& /*iLV*/, float /*fFactor*/) const {}
    int m_bOpenBattleMenuWindow = 0;
    float m_fCameraScrollStep = 0; // 0 when not scrolling
    CXGameUIJoyPad m_XGameUIJoyPad; // the on-screen button pad
};
