// The one screen object of the game view; the lobby and the battle are its two phases.
#pragma once

#include "battle/core/XStageWord.h"
#include "battle/core/CXObjLink.h"
#include "render/PVRTVec.h"
#include "render/XRenderDESC.h"
#include "shell/CXButton.h"
#include "ui/battle/CXGameUIJoyPad.h"
#include "ui/battle/XBattleGAS.h"
#include "ui/battle/XBestAttackPower.h"
#include "ui/battle/XGameDrawUIBattleInformation.h"
#include "ui/lobby/pvp/XGamePVPSide.h"
#include "ui/lobby/quest/XGameMenuQuest.h"

#include <cstdint>
#include <initializer_list>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct VXSPRITE;
struct XStageCreateInit;
class CXGameUIBattleCreateButton;
class CXGameUIBattleMiniShop;
class CXGameUIItemManager;
class CXFileIO;
class CXGameUIItemCoolTimeManager;
class CXGameUIGameServer;
class CXObj;
class CXGameUIStage;
class CXGameUIScript;
class CXSpriteLoading;
struct XBattleWorld;
struct XStatePlayer;
struct XPlayerPartsIO;
struct XGameVSPlayer;
struct XGameUIGift;

// The sort predicate of the unit-button lists: ascending attack power, equal powers unordered.
bool CompareGameUIBattleButtonSort(CXGameUIBattleCreateButton* a, CXGameUIBattleCreateButton* b);

// One remembered lobby selection: the selected id and its list view state.
struct XGameUISelection {
    int iSelectedID = 0;
    int iSelectedCopy = 0; // slots 0-3: the copy the equipment screens read
    int iSelectedKept = 0; // the second copy the lobby buttons write alike
    int iViewState[3] = {};
    int bFound = 0;
    int iListIndex = 0;
};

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
    // The ended season's tier (set by the season reset) and its reward, filled by the reward window.
    int32_t m_iPVPSeasonTier = 0;
    int32_t m_iPVPSeasonRewardGems = 0;
    int32_t m_iPVPSeasonRewardGold = 0;
    int32_t m_iPVPSeasonRewardBoosters = 0;
    int32_t m_iPVPSeasonRewardDefenses = 0;
};

class CXGameUIScene {
public:
    // UI sheets 0-95 and the battle sprite slots after them (131 title box, 139 boosters, 155-156 champions).
    static constexpr int c_iSpriteUICount = 192;
    // The battle sheet slot that points at the stage background's effect sheet (the ground debris); the
    // slot only borrows it from the background list, which owns and frees it.
    static constexpr int c_iBackGndFxSlot = 95;
    static constexpr int c_iSpriteMechanicSlot = 92; // mechanics 140000-140002 in UI slots 92-94

    CXGameUIScene();
    virtual ~CXGameUIScene();
    CXGameUIScene(const CXGameUIScene&) = delete;
    CXGameUIScene& operator=(const CXGameUIScene&) = delete;

    // ---- Frame dispatch (the manager calls these once per frame, after the stage) ----
    void OnTransform();
    void OnRender2D();
    void Initialize();
    void OnMove();
    void OnMoveUIController(int readTouches);
    void OnMoveUIInfomation(int readTouches);
    void OnCheck();
    void OnDraw();
    // The battle set-up of state 2 (runs once per battle start).
    void OnSetBattleStart();
    int m_iBattleSetUps = 0; // set-ups run by this scene (one per battle start)
    // Kept for the battle flow of the stage: the world's battle words at the set-up.
    void OnStartBattleRequest();
    // The battle sprites of the table's unit types, loaded at once (the stand-in's load of them).
    void LoadStageUnitSprites(const class CXGameUIStage& stage);
    int m_bBattleStarted = 0;
    int m_bBoosterItem278 = 0; // item 278 was used at the battle's start

    // Battle area and projection by game mode; the constructor calls it.
    void SetModeStageArea();

    // ---- The two production-button vectors and their deferred queues ----
    void OBM_MessageProc();
    void OBM_ListAddProc();
    void OBM_ResetListEnd();
    void OBM_ResetMsgEnd();
    void EraseBattleCreateButton(CXGameUIBattleCreateButton* button);
    void EraseBattleCreateEnemy(CXGameUIBattleCreateButton* button);
    void ReleaseBattleCreateButton();
    void ReleaseBattleMiniShop();
    int IsOpenMenuForBattle() const { return 0; }
    void GetChangedStageLV(float& level, float rate) const;
    void OnMoveUIControlAuto() {}
    void MoveGameUIInformationMenuMini();
    void SetControlAuto(int on);
    void ResetControlAuto();
    std::vector<CXGameUIBattleCreateButton*> m_vBattleCreateButton; // owned: player-side buttons
    std::vector<CXGameUIBattleCreateButton*> m_vBattleCreateEnemy;  // owned: enemy-side buttons
    std::list<CXGameUIBattleCreateButton*> m_lDelBattleCreateButton, m_lDelBattleCreateEnemy;
    std::list<CXGameUIBattleCreateButton*> m_lAddBattleCreateButton, m_lAddBattleCreateEnemy;

    // ---- Frame and phase ----
    int m_iTick = 0; // frames drawn; Initialize works only while 0
    int m_bGameStartTick = 1;
    float m_fBattleAreaMinX = 0;
    float m_fBattleAreaMaxX = 0;
    CXGameUIItemCoolTimeManager* m_pXGameUIItemCoolTimeManager = nullptr; // owned

    // ---- Side economy (one record, base and pool per side) ----
    XBattleGAS m_XBattleGAS[ID_GROUP_BASE_COUNT];
    XBattleGAS m_XBattleGASPool[ID_GROUP_BASE_COUNT];
    // The bases by side: weak links into the world's base slots (one copy, kept where the bases set
    // themselves up); a scene without a world keeps its own.
    struct XBattleBaseLinks {
        CXObjLink own[ID_GROUP_BASE_COUNT];
        XBattleWorld* pWorld = nullptr;
        CXObjLink& operator[](int side);
        CXObj* Get(int side) const;
    } m_pBattleBase;
    // Resets a side's record from base kind 0..3 (a kind above 3 leaves it unchanged).
    void ResetBattleGAS(int side, int baseKind);
    void OnCheckBattleGAS(int side);
    void OnCheckCoolingTick();
    void UseFactoryMineralBoosterPlayer();
    void UseFactoryMineralBoosterEnemy() {}
    void SetDeckIncreasePlayerMax();
    void GetBattlePlayerMineralMin();
    void OnCheckGameTimeOver();
    // The player is strong: side 0 at its unit limit, advanced, or outnumbering the enemy.
    bool IsPlayerStrong() const;
    // The manager's stage and script (not owned; null in a scene without them).
    CXGameUIStage* m_pXGameUIStage = nullptr;
    CXGameUIScript* m_pXGameUIScript = nullptr;
    int m_iTipTick = 0;
    // A produced player unit of this frame still has HP and its stimpack state.
    bool IsStimpackRunning() const;
    // The ranking duel's showdown reply.
    void OnCheckShowdown();
    // The world record the scene fills and reads (null: a scene without a battle world).
    XBattleWorld* m_pXBattleWorld = nullptr;
    // Attaches the world's duplicated words to the scene's and fills the battle words the world reads.
    void SetBattleWorld(XBattleWorld* world);
    void FillBattleWorld();
    // The lobby's choice of mode, stage and stage type, the base count and the display options: the map
    // set-up and the bases' set-up read them while the view loads, before the battle's start.
    void SetBattleWorldChoice();
    // The world objects still read and write their float copy of the economy: take their changes in
    // before the scene's step and hand the scene's values back after it.
    void PullBattleGAS();
    void PushBattleGAS();

    // ---- Battle start sequence, HUD slide-in, banner ----
    int m_iStartSequence = 0;
    int m_bBattleReady = 0;
    int m_bUISlide = 0;
    int m_bUISlideIn = 0;
    float m_fUISlideDir = 1.0f;
    PVRTVec3 m_fUISlideTop;
    PVRTVec3 m_fUISlideBottom;
    int m_iBannerCountDown = 0;
    float m_fBannerOffsetX = 0;
    float m_fBannerHeight = 0;

    // ---- Timers of OnCheck ----
    int m_iBoostPlayer = 0, m_iBoostEnemy = 0, m_iBoostPlayer2 = 0, m_iBoostEnemy2 = 0;
    int m_bBoostPlayerFlag = 0; // the flag paired with the first player boost
    int m_bHealHeld = 0, m_iHealTick = 0;
    int m_iStimpackTick = 0;
    int m_iSpeedExpiredTick = 0;
    int m_iAutoHintTick = 0;
    int m_iBaseHitTick = 0, m_iEnemyBaseHitTick = 0;
    int m_iCheckTick30 = 0;
    int m_iLobbyTick[4] = {}; // 90, 90, 40, 40

    // ---- Other members ----
    int m_bMineralBoosterPlayer = 0;
    float m_fMineralBoosterY = 0;
    int m_iStageTimeLimit = 99;
    int m_iCutSceneFlash = 0;
    // The two cut-scene flags; nothing in the battle sets them.
    int m_bCutScene[2] = {};
    int IsCutScene() const { return m_bCutScene[0] != 0 || m_bCutScene[1] != 0 ? 1 : 0; }
    // The server's reply to a battle upload (the lobby overlays' work).
    void OnSetGameBattleUpload02() {}
    int m_iBaseMineralPlayers = 0;
    int m_iHintTick = 0;
    int m_bControlAuto = 0;
    int m_iBattleUnitTotal = 0;
    static constexpr int c_iHUDTouchCount = 42;
    CXButton* m_pHUDTouch = nullptr; // 42 press records (owned); record 0 is the pause button
    static constexpr int c_iSelectionSlots = 12;
    XGameUISelection m_XSelection[c_iSelectionSlots];
    int m_iSelectionDefence = 296;
    int m_iSelectionMechanic = 140000;
    int m_bOpenGamePersonality = 0;
    // Lobby window open flags read by the battle-menu test and the icon helpers.
    int m_bOpenHero = 0, m_bOpenSuits = 0, m_bOpenLabs = 0, m_bOpenBattleShip = 0, m_bOpenBooster = 0;
    int m_bOpenCostume = 0, m_bOpenVideo = 0;
    int m_bOpenPVP = 0, m_bOpenArcade = 0, m_bOpenCombat = 0, m_bOpenPVPFriends = 0;
    // Reward count-up words (cleared by ResetGetColonyBonus, with the currency count-up m_XMoneyCountUp).
    int64_t m_iColonyBonusLast = 0;
    int m_iColonyBonusWord = 0;
    // Three ranking-list selection records of 32, 48 and 16 bytes (owned).
    unsigned char* m_pSelectRect[3] = {};
    std::vector<CXGameUIBattleMiniShop*> m_vMiniShopVersion; // lobby entry 392

    // ---- Battle helpers ----
    CXObj* GetBattleBasePlayer();
    CXObj* GetBattleBaseEnemy();
    int GetBattleUnitTotal();
    int IsNotDrawStatus(int limit);
    float& GetChangedNormalLV(float& v, float rate, float level) const;
    void ResetGetColonyBonus();
    void ResetCreateBattleShip() {}
    void SetBattlePVPCoolingTimeRate(CXGameUIBattleCreateButton*) {}
    void SetGameModeMissionStage() {}
    static bool IsObjectDevilzID(int id) { return id >= 406 && id <= 420; }
    void SetBattleMissionStage(int);
    void ReleaseBattleUnits();
    void OnReleaseEnemies();
    void OnMoveUITutorial();
    void OnDrawUIFactoryFX();
    void CreateColonyItemAttack();
    // The object counts behind the limits: U units, T all counted objects.
    void CountBattleObjects(int& units, int& total) const;
    int IsLowDisplayOption() const;

    // ---- Unit icon drawing ----
    void DrawRenderPlayerIcon(int n, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC& desc, PVRTVec4 clip, long long tick,
                              float speed, int noClamp, int side, int keepFrame, VXSPRITE* sprite);
    void DrawRenderDroidsIcon(int n, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc, PVRTVec4 clip, long long tick,
                              float speed, int noCheck, int side);
    void DrawRenderBugsIcon(int n, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc, PVRTVec4 clip, long long tick,
                            float speed, int noCheck, int side);
    void DrawRenderDevilsIcon(int n, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc, PVRTVec4 clip, long long tick,
                              float speed, int noCheck, int side);
    void DrawShadowIcon(PVRTVec3 pos, PVRTVec3 scale);
    void DrawRenderBackGnd(PVRTVec3 pos, PVRTVec3 size, PVRTVec3 innerColour, PVRTVec3 frameColour, float alpha);
    void DrawGameUITimeAttack2DMap(PVRTVec3 pos);
    // The frame of a tick: delay or count below 1 counts as 1 (the one rule of the battle UI's drawing).
    static int GetFrameOfTick(long long tick, float delay, int count);

    // ---- Sheets (the menu queue and the sheet families) ----
    int m_bLoadMenuText = 0;
    int m_bLoadMenuQueue = 0;
    int m_iLoadMenuIndex = 0;
    std::vector<CXSpriteLoading*> m_vLoadMenu; // owned
    std::vector<VXSPRITE*> m_vSpriteZombies;
    bool OnLoadingTextureMenu();
    void DrawMiniShopLoading();
    // The menu caption of the current queue ("" when none is drawn) and its percentage text.
    std::string GetLoadingMenuPercent() const;
    void CreateSpritePlayerBodyID();
    void ReleaseSpritePlayerBodyID();
    VXSPRITE* GetSpritePlayerBodyID(int hero, int& id);
    VXSPRITE* SetLoadSpriteBoxTexture(int slot, int a, int b);
    VXSPRITE* SetLoadSpritePlayerTexture(int slot, int a, int b);
    VXSPRITE* SetLoadSpriteEnemyTexture(int slot, int a, int b);
    void ReleasePlayerVxSprite();
    void ReleaseBattleVxSprite();
    void ReleaseBackGndVxSprite();
    void ReleaseSuitsVxSprite();
    void ReleaseBattleShipVxSprite();

    // Opens the pause menu.
    void SetUIPause();
    // Closes it: the saved speed again, the pause sheets and shop previews freed (sounds are the caller's).
    void ResetUIPause();
    // The pause menu's drawing step.
    void OnDrawUIMiniShopPause();
    // The pause title's second line for a game mode.
    static std::string GetPauseModeLine(int mode);
    void ResetPVPPauseMenuButtons();

    // Closes the pause menu and asks for a view rebuild that resets the battle parameters.
    void ResetViewBattle();
    // UI sheet n (0..95) loaded at once into its slot unless there already; null for a number
    // without a file or a missing picture.
    VXSPRITE* LoadSpriteGameBattle(int n);
    // Append sprite id of the bank; ids 738..743 ("ui_battle01".."06", which no load list puts in the bank)
    // come from the UI slots of the same files when the bank has no sprite of that id.
    VXSPRITE* GetAppendSpriteUI(int id);
    void ReleaseSpriteGameBattle(int n);
    // File name of UI sheet n, "" for a number without a file.
    static std::string GetSpriteGameBattleName(int n);
    // File of UI sheet n where only its own loader fills the slot (85 the battleship's sparks, 88 and 89 the
    // sheets of heroes 53 and 59), "" otherwise.
    static std::string GetSpriteGameBattleFxName(int n);
    // A new sprite over texture name in slot n (the old pointer there is overwritten); null when the
    // texture does not load.
    VXSPRITE* SetSpriteUI(int n, const std::string& name);
    // Any lobby window of the chain open.
    bool IsLobbyWindowOpen() const;
    // A lobby entry with this id has its panel open (entry 352: the stage choice, which darkens the lobby).
    bool IsActiveMiniShop(int buttonID) const;

    // Battle set-up steps called by the UI host's load lists; the battle-buttons and loading work fills them.
    // Every production and event button of both camps, once per battle scene.
    void CreateBattleButton();
    // The camera rule of one battle frame (drag, detach, follow, return) and the buttons' turn.
    void OnMoveUIMapCamera(int readTouches);
    void OnMoveUICreateButton(int readTouches);
    // The button tutorial's steps: its switch (the data singleton's button-tutorial flag) is never set.
    void OnMoveUIButtonTutorial();
    void OnDrawUIButtonTutorial();
    // The auto and speed buttons' input, once per battle frame.
    void MoveGameUIInformationSpeedAuto(int readTouches);
    void OnMoveNationChange();
    void OnMoveUIPVPFriends();
    void OnDrawNationChange();
    void OnDrawUIPVPFriends();
    // The saved factory and defence item counts and levels into the lobby item buttons and side 0's
    // battle tables.
    void OnSetFactoryLV();
    void OnSetDefenseLV();
    void SetBattlePVPMasterMode();
    void OnCheckWaveModeSaved();
    // The HUD's information layer (first of the scene's drawing) and the first battle's drag hint.
    void OnDrawUIInfomation();
    void OnDrawUITutorial();
    // The HUD's drawing; until the HUD is built it draws the button row and the item timer icons.
    void OnDrawUIController();
    // The manager's joystick while this is the manager's scene.
    class CXGameUIJoyStick* JoyStick() const;
    void DrawGameUIInformationTips();
    void OnDrawUIEmergencySupport();
    void OnDrawUIGetReadyFight();
    // Chooses the battle's stage table by mode (frees the previous one) and applies its load-time kinds.
    void SetLoadBattleStage();
    // Queues the five layer sheets of the background set (the stand-in's part of the object loading).
    void OnLoadBattleObjects();
    // The table's load-time records (battle area, rain, background set, enemy base); answers the set.
    int ReadStageLoadRecords(int mode, int set);
    void OnLoadBattleObjectsSub();
    void OnLoadEnemies();
    void OnLoadSpriteEnemies();
    void OnLoadSpriteZombies();
    // Rebuilds every deck button from the saved decks; the second form then switches unit `id` on or off.
    void ResetBattleCreateButtons();
    void ResetBattleCreateButtons(int family, int id, int enable, int rebuild);
    void ResetNewDeckBattleCreateButtons();
    void SetNewDeckBattleCreateButtons(int row);
    void SetNewDeckBattlePosition();
    void ResetNewDeckPosition();
    void RotateNewDeckPosition();
    int GetNewDeckBattleCount() const;
    // The deck-change sequence: rebuild, new-deck switches, the three counts, the layout.
    void SetDeckChanged();
    void CreateSpritePlayerFaceID();
    void OnLoadBattlePlayer();
    void OnLoadBattleEnemies();
    void OnLoadBackGndFX();
    // The zombie texture of deck unit n of a family (frameless, id = the source sprite id).
    void SetLoadSpriteSuitsZombies(int group, int family, int n);
    // Zombie type -> source sprite id and its sprite file; false (both untouched) for other types.
    static bool GetLoadZombieFile(int type, int& id, std::string& file);
    // Helpers nothing calls.
    void SetLoadSpriteSuits(int count);
    void SetLoadSpriteStageZombies(int record);
    void GetLoadEnemyFile(int /*type*/, std::string& /*file*/) {}
    void SetWaveModeSaved();
    // The daily and weekly quest resets (unclaimed finished quests become gifts) and the PVP season reset.
    void ResetGameMenuQuestDailyIO();
    void ResetGameMenuQuestWeeklyIO();
    void ResetGameMenuQuest4WeeklyIO();
    void ResetSelectRect();
    // Deletes every entry of ranking list n (0 stage and shark, 1 PVP, 2 arcade, 3 Zoruzirazov, 4 friends).
    void ReleaseRanking(int list);
    // Flags the opponent set-up as due (and starts the wait counter).
    void SetBattleVSmodeMatch();
    // Side 1..5 in use with empty tables; request >= 0 fetches that one opponent again.
    void SetBattleVSmodeEach(int side, int request);

    // ---- Battle sprite family: the sprites of battle objects by number, each loaded once ----
    // Item sprite of item type n + 644 ("item%02d" n + 1; n >= 1000 a texture variant without frames).
    VXSPRITE* SetLoadSpriteItems(int n);
    // The loaded battle object sprite of that id (an item's is its type id), without loading; null when none.
    VXSPRITE* FindSpriteObject(int iID) const;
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
    // The stage's background set once the hub has made both (one value, written by the stage loading).
    XStageWord m_iBackGndStageID;
    int m_iBackGndOverride = -1;
    CXGameUIItemManager* m_pXGameUIItemManager = nullptr; // owned

    int m_bUIPause = 0;
    int m_bUIPauseBackground = 0;
    // 0 lobby; 1 battle requested; 2 loading; 3 music; 4 and more counts battle frames.
    int m_iGameStartTick = 0;
    int m_iBattleStart = 0; // battle-music starts: non-zero once the battle has begun
    int m_bBattleRunning = 0; // the battle clock runs (cut scenes stop it)
    // Battle start: 0, 1 view sent back to loading, 2 its load done, 3 set-up done, 4.
    int m_iBattleLoadStep = 0;

    VXSPRITE* m_pXSpriteUI[c_iSpriteUICount] = {};
    std::vector<VXSPRITE*> m_vSpriteBackGnd;
    std::vector<VXSPRITE*> m_vSpriteBattleShip;
    // Raised by the UI host's reload step around its own map set-up.
    int m_bReloadBattle = 0;
    std::vector<CXGameUIBattleMiniShop*> m_vMiniShopMenu; // menu buttons 359..378
    // The stage quest's marks on the scene: the automatic play saved for a type-6 quest and the flag its
    // panel raises, the hero window opened on a unit's card from the battle, the base check x.
    int m_bAutoPlayQuest = 0;
    int m_bAutoPlayQuestOn = 0;
    int m_iMainMenuHeroFromBattle = 0;
    int m_iTutorialCardID = 0; // the card the tutorial or quest points the pause menu at
    float m_fQuestBaseCheckX = 0;

    int m_bOpenHeroWindow = 0;  // pop-up 19
    int m_bOpenOfferWindow = 0; // pop-up 35, with its companion value
    int m_iOfferWindowValue = 0;
    // Close requests of the cloud windows: the upload success (pop-up 45) and restore success (pop-up 46)
    // confirmed; the windows' input steps consume them.
    int m_bGameServerUploadClose = 0;
    int m_bGameServerDownloadClose = 0;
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
    // The text-bubble sheet of the scene script's speakers (one of the battle sheets, not owned).
    VXSPRITE* m_pSpeechSprite = nullptr;
    // Battle frames while the battle clock runs (a cut scene holds it); the scene script keys on it.
    int m_iBattleFrame = 0;
    // The two HUD slide offsets; the booster display waits while either is non-zero.
    float m_fHUDSlide[2] = {};
    // Resource-full counter: 1 when a battle item fills the player's resource, counting on from there.
    int m_iBattleGASFullTick = 0;
    // Set while the arcade champions fight.
    int m_bChampionBattle = 0;
    // Server lists: the rankings (owned entries), the friends-and-rankings window step and the
    // opponent entry picked in it.
    static constexpr int c_iRankingLists = 8;
    std::list<CXGameUIGameServer*> m_tGameRankingList[c_iRankingLists];
    int m_iGameServerStep = 0;
    CXGameUIGameServer* m_pGameServerSelect = nullptr;
    // ---- Ranking requests and the friends-and-ranking window's opening (m_bOpenPVPFriends is its state) ----
    // Opens the window on ranking n (0 stage, 1 PVP, 2 arcade, 3 Zoruzirazov) and, while that list is empty,
    // uploads the player's entry (and asks for the own arcade or Zoruzirazov entry).
    void SetBattlePlayerRanking(int n);
    // Opens the window with slot as the side a chosen friend takes.
    void SetBattlePVPFriends(int slot);
    // Every entry of the eight ranking lists.
    void ReleaseRanking();
    CXGameUIGameServer* m_pPVPFriendsFocus = nullptr;
    int m_iPVPFriendsSlot = 0;
    // The player's own ranking row as a ranking screen last found it: place, first two values, nation.
    int m_iRankingMyPlace = 0;
    int64_t m_iRankingMyValue[2] = {};
    int m_iRankingMyNation = 0;
    // ---- Rankings board (the friends-and-ranking window) and the shark rankings ----
    int64_t m_iRankingMyValue03 = 0;
    int m_iRankingMyRating = 0;
    int m_bPVPFriendsFocusFound = 0;
    // The hero costume's sprite (key c + 2h) from the PVP costume list or the play types' lists into
    // desc and out; nothing for costume 0 or when none is loaded.
    void GetPVPCostumeList(XRenderDESC& desc, int h, int c, VXSPRITE*& out);
    // The rankings board's opening and closing steps.
    void OpenUIPVPFriends();
    void CloseUIPVPFriends();
    // The board's input once it is open (the part of the move step after the state count).
    void OnMoveUIPVPFriendsInput();
    // The focus entry: the first row of list 1 whose user id is that of downloaded player `slot`.
    void FindPVPFriendsFocus(int slot);
    // The shark rankings' opening (the distance upload) and its nickname editor's commit.
    void OpenUISharkRankings();
    void OnSharkRankingsNameBox();
    static XGamePvPSeasonInfo m_tXGamePvPSeasonInfo;

    // ---- Gifts: the store step, the server gift window and the daily login reward ----
    // The store step: the data singleton's gift list into the reloaded gift record (or, when the record
    // cannot hold it, granted at once), committed with sourceSlots in one group; then the list is
    // released, the pop-ups of a grant queued and the save text uploaded. Runs without a window (window
    // null). With an empty list only sourceSlots are saved.
    static void SaveGameGift(CXFileIO& io, CXGameUIScene* window, std::initializer_list<int32_t> sourceSlots = {});
    static void SaveGameGift(CXGameUIScene* window, std::initializer_list<int32_t> sourceSlots = {});
    // The pop-ups of gifts that found the gift record full and were granted at once (gold, gems or stones,
    // as StoreGiftsInRecord gives them): the full-record notice, then one a gift (its title, its currency
    // with the amount, and the granted line).
    static void ShowGiftGrants(const std::vector<XGameUIGift>& granted);
    void OnSetGameGift() { SaveGameGift(this); }
    static constexpr int c_iGiftSlots = 50;
    int m_iGameServerGift = 0;
    int m_bGameServerGiftNoRequest = 0;
    int m_iGameServerGiftOpenDelay = 0;
    int m_bGameServerGiftQuiet = 0;
    // The gift list's scrolling (offset, speed, coast flag, move counter, drag flag, touch flag).
    struct XListScroll {
        float fOffset = 0, fSpeed = 0, fCoast = 0, fMove = 0, fDrag = 0;
        int bTouch = 0;
    } m_XGiftScroll;
    // ---- Menu quests: progress, the quest window and its reward panel ----
    // Advances quest `index` of `kind` (0 daily, 1 weekly, 2 achievements) by `amount` (kind 2 with an
    // amount below 1 sets the count to -amount); a non-zero save flag saves the quest record.
    void SetGameMenuQuestLv(int kind, int index, int amount, int save);
    // Achievements 0..5 and 8..13 from the saved totals (the quest window's opening).
    void SetGameMenuQuestAchievements();
    // Empties the three lists of the quest window.
    void ReleaseGameMenuQuest();
    void ResetSelectRectQuest();
    // A claimable row's reward and its claimed state in one commit.
    void ClaimGameMenuQuest(XGameMenuQuest& row, int index);
    // The bonus video's gold and its video quests in one commit.
    void GrantGameMenuQuestBonus(int64_t bonus);
    void OnDrawGameMenuQuestReward();
    int m_iGameMenuQuest = 0;       // window counter: 0 closed, 1 opening, 2 list frame, then +1 a frame
    int m_iGameMenuQuestReward = 0; // reward panel counter
    int m_bGameMenuQuestAds = 0;    // a bonus video was requested from the panel
    XGameMenuQuest* m_pGameMenuQuestReward = nullptr; // the panel's row (in the lists)
    std::vector<std::unique_ptr<XGameMenuQuest>> m_vGameMenuQuest[3];
    XListScroll m_XGameMenuQuestScroll[3];
    // ---- Away-time reward window ----
    int m_iGameVideoTimer = 0;     // open counter: 0 closed, 1 opened, then +1 a frame
    int m_bGameVideoTimerAds = 0;  // the video button was pressed
    // Base amount K of away time t (seconds): max(t / 500, 10).
    static int64_t GetGameVideoTimerBase(int64_t t);
    // The away cap C in seconds: 1,000 x the parameter block's setting, 120,000 when it is 0.
    static int64_t GetGameVideoTimerCap();
    // Saves the pending away timestamp with `slots` in one commit (its reward's records).
    static void CommitGameVideoTimer(CXFileIO* io, std::initializer_list<int32_t> slots);
    // The plain (factor 1) or video (factor 2) away reward by the saved choice, committed with the timestamp.
    void GrantGameVideoTimer(int factor);
    // The daily login reward: calendar counter, stamp and close counters; claim pending and claim window.
    int m_iGameEventDaily = 0, m_iGameEventDailyStamp = 0, m_iGameEventDailyClose = 0;
    int m_iGameVideoDailyWait = 0, m_iGameVideoDaily = 0;
    int m_bGameEventDailyChecked = 0; // the scene has looked for a claim still due
    // Grants the reward of table entry day mod 21 and saves it, with the claimed counter of the gift
    // record set to claimed (a negative value leaves it).
    void SetGameVideoDaily(int64_t day, int64_t amount, int64_t claimed = -1);
    // A lobby scene whose saved claimed counter is below the day counter owes today's claim.
    void CheckGameEventDaily();


    // ---- Battle HUD words the pick-up items read ----
    int IsOpenBattleMenuWindow() const;
    // The level by game mode: changes nothing and answers the value.
    float GetChangedModeLV(float& /*level*/, float value) const { return value; }
    void GetChangedModeLV(int64_t& /*iLV*/, float /*fFactor*/) const {}
    CXGameUIJoyPad m_XGameUIJoyPad; // the on-screen button pad

    // ---- What the end screens read and write of the scene ----
    int m_bBattleEnd = 0;     // stops resource income and the production buttons
    int m_iTutorialStep = 0;  // campaign tutorial step (1003: the first hero tutorial)
    int m_iAdsBonusTutorial[2] = {};
    // Rewarded videos of the shop's free page and the interstitial decision: the offer the running video
    // pays (1 gold, 3 gems, 4 double speed, 5 booster), the gems offer's readiness, the lobby's
    // free-reward alert counter, and whether this scene's battle was counted for interstitials.
    int m_iVideoRewardKind = 0;
    int m_bFreeGemsReady = 0;
    int m_iFreeAlertCount = 0;
    int m_bAdInterstitial = 0;
    // Whether a full-screen ad is due after this battle; starts it and answers 1 when it is.
    int IsVisibleAdInterstitial(int force);
    // ---- Production buttons: deck rows, swipe, hints ----
    // The deck-row swipe: the touched button's id, the horizontal flag, the vertical swipe value and
    // the start point (stored once the first move report came).
    int m_iSwipeID = 0;
    int m_bSwipeHorizontal = 0;
    float m_fSwipeValue = 0;
    PVRTVec2 m_vSwipeStart;
    int m_bSwipeStart = 0;
    int m_iHintShownCount = 0; // the no-mineral tip shown this battle
    int m_iHintKind = 0;
    int m_iHintStep = 0;
    int m_iPlayerGASTax = 0; // minerals the player spent on units
    int m_iPlayerGASInt = 0; // the drawn integer copy of the player's minerals

    // Campaign progress from which the lobby offers a hero (0 for every hero until the lobby's table).
    static int GetHeroUnlockStage(int /*heroID*/) { return 0; }
    // ---- Enemy production ----
    XBestAttackPower m_XBestAttackPower[ID_GROUP_BASE_COUNT];
    float m_fUnitGASMax[ID_GROUP_BASE_COUNT] = {}; // dearest unit price per side
    int m_iEnemyMade = 0;     // units made by the enemy side's buttons
    int m_bEnemyBaseHold = 0; // the enemy base buys no level

    // ---- Production buttons from the stage table and the decks ----
    std::vector<CXGameUIBattleCreateButton*> m_vNewDeckButton[3]; // deck rows 0-2, not owning
    int m_iNewDeckCount[3] = {};
    // The lobby's three deck pages (main deck 45-52, new decks 40000-40007 and 40008-40015), not owning.
    std::vector<CXGameUIBattleMiniShop*> m_vMiniShopDeck, m_vMiniShopNewDeck, m_vMiniShopNewDeck02;
    int m_iBackGndStageSub = 0; // alternative set of the first background sheet; 0 none
    void ResetBestAttackPower();
    void OnSetBestAttackPowerPlayer(CXGameUIBattleCreateButton* button);
    void OnSetBestAttackPowerEnemy(CXGameUIBattleCreateButton* button);
    void OnSetSortAttackPowerPlayer(CXGameUIBattleCreateButton* button, int& rank);
    void OnSetSortAttackPowerEnemy(CXGameUIBattleCreateButton* button, int& rank);
    void OnSetBestAttackPower();
    // Takes a button out of every list that does not own it (unit lists, deck rows), in the same step
    // as its deletion, so no sort list keeps a freed button.
    void ForgetBattleCreateButton(CXGameUIBattleCreateButton* button);
    // The steps of CreateBattleButton.
    void ApplyEnemySkillSwitches(const XStageCreateInit* table, int records);
    void CreateStageProducers(const XStageCreateInit* table, int records);
    void CreateDeckButtons(int side, bool bPlayer);
    void CreateEventButtons(const XStageCreateInit* table, int records);
    // The PVP lobby's arrays (62 hero levels, 14 base levels; owned by that lobby) and their fill.
    float* m_pPVPHeroLV = nullptr;
    float* m_pPVPBaseLV = nullptr;
    // The PVP lobby's own storage behind those two, replaced by zeroed arrays on each opening.
    std::vector<float> m_vPVPHeroLV, m_vPVPBaseLV;
    void OnOpenGameModePVP();
    void SetBattlePlayerDeck();
    // The lobby's factory and defence item buttons, not owning.
    std::vector<CXGameUIBattleMiniShop*> m_vMiniShopFactory, m_vMiniShopDefense;
    // Operations nothing calls.
    int IsGameModeBattleOut(int, int, int) const { return 0; }
    int SetBattleHeroLVMax(float& v, int hero, int add, int);
    void SetTimeOverGameLevel(float& v, int limit);
    void SetUnitsEnableLV01(int level, float& v);
    void SetUnitsEnableLV02(int level, float& v);
    void CreateBattleCombat();

    // ---- Map camera and the button row ----
    int m_bMapCameraTouch = 0;
    int m_iMapCameraDrag = 0;
    int m_iMapCameraDragExtra = 0;
    float m_fMapCameraSpeed = 0;
    CXObjLink m_pMapCameraPick; // the unit the automatic rules last gave the view
    int m_iStunDuration = 0; // frames of the enemy-base stun the item timer icon counts down
    void OnDrawUICreateButton();
    void OnDrawUIFactoryIcon();
    // The camera leaves the unit it follows for the free camera at that unit's place.
    static void DetachMapCamera(class CXRenderCamera& camera, const CXObj& from);
    // The free camera (slot 2) becomes the target at the view's centre, the zoom reset.
    static void HandViewToFreeCamera(class CXRenderCamera& camera);
    // The unit the joystick steers while manual control is on; null otherwise.
    CXObj* GetControlledUnit() const;
    void DrawRenderPlayer(int hero, const XPlayerPartsIO* parts, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc,
                          VXSPRITE* sprite, float speed);
    void OnDrawUIButtonSpecial() {}
    void OnDrawUIControllerButton() {}
    // Controls nothing draws: the joystick layer, a potion button whose bar shows the share `left` of its
    // cool-down still to run, and the ladder buttons of a unit that may climb.
    void OnDrawUIPlayer();
    void OnDrawUIButtonPotion(float left);
    void OnDrawUIButtonUpDown();

    // ---- Timed game-play events: taxes, hero sort, the emergency card and the information banner ----
    int m_iEnemyGASTax = 0;
    std::map<int, int> m_mapHeroesSort; // hero index -> sort rank
    int m_iStageTitleTick = 0, m_bStageTitleDone = 0;
    int m_iEmergencySupportTick = 0, m_bEmergencySupportDone = 0;
    XGameDrawUIBattleInformation m_XGameDrawUIBattleInformation;
    // The support banner: shown by the support events, drawn with the HUD.
    void SetBattleInformation(int bodyLine);
    void OnDrawUIBattleInfomation();
    // ---- Battle items ----
    // The item row and the cool-time gauges (drawn with the production-button row).
    void OnDrawUIItems();
    // The world's item hooks: drop rolls, enemy items, forced uses and the item mirror.
    void SetBattleWorldItems(XBattleWorld* world);
    // The saved automatic-play option (game record byte 52); 0 without the record.
    static int ReadAutoPlayOption();

    // ---- Lobby window chain: one input layer a frame, the windows' fixed drawing order ----
    // The lobby's logic step (also the pause menu's): music, pop-ups, shop, the windows, the lobby buttons.
    void OnMoveUIMiniShop();
    // The lobby's drawing (also the pause menu's).
    void OnDrawUIMiniShop();
    // The hint arrow over lobby entry 352.
    void OnDrawUIMiniShopTutorial();
    // Either of the shop panel's two open words.
    int IsShopOpen() const;
    // Copies the saved base upgrade levels and the battleship's overrides into the stage's base table.
    void SetPlayerBaseLV();
    // The windows' steps: each draws and moves only while its open word is set; their windows fill them.
    void OnMoveGamePersonality();
    void OnDrawGamePersonality();
    void OnMoveGameRewardType();
    void OnDrawGameRewardType();
    void OnMoveADS_FullScreen();
    void OnDrawADS_FullScreen();
    int OnMoveConfirmLevelUp();
    void OnDrawConfirmLevelUp();
    void OnMoveGameVideoTimer();
    void OnDrawGameVideoTimer();
    void OnMoveGameVideoDaily();
    void OnDrawGameVideoDaily();
    void OnMoveGameEventDaily();
    void OnDrawGameEventDaily();
    void OnMoveGameServerGift();
    void OnDrawGameServerGift();
    void OnMoveGameVideo();
    void OnDrawGameVideo();
    void OnMoveGameMenuQuest();
    void OnDrawGameMenuQuest();
    int OnMoveGameNewReleaseDownload();
    void OnDrawGameNewReleaseDownload();
    int OnMoveGameEventPremiumPack();
    void OnDrawGameEventPremiumPack();
    int OnMoveGameNewCostumeSet();
    void OnDrawGameNewCostumeSet();
    void OnMoveGameIDInformation();
    void OnDrawGameIDInformation();
    void OnMoveGameServerUpload();
    void OnDrawGameServerUpload();
    void OnMoveGameServerDownload();
    void OnDrawGameServerDownload();
    void OnMoveGameSettings();
    void OnDrawGameSettings();
    // ---- Settings and the cloud windows ----
    // The overlay both cloud windows draw while one of their requests is pending.
    void OnDrawGameServerLoading();
    // The cloud windows' open counters (0 closed, 1 opening, then counting by the draw steps).
    int& m_iGameServerUpload = m_bOpenServerUpload;
    int& m_iGameServerDownload = m_bOpenServerDownload;
    void OnMoveGameEventPaid();
    void OnDrawGameEventPaid();
    void OnMoveUISharkRankings();
    void OnDrawUISharkRankings();
    // The board's add-friend and friend-list panels: nothing sets their flags, so they show nothing.
    void OnMoveGameShowdownAddFriend();
    void OnDrawGameShowdownAddFriend();
    void OnMoveGameShowdownListFriend();
    void OnDrawGameShowdownListFriend();
    // ---- PVP lobby window (m_bOpenPVP is its state): input, drawing, tier-up notice, season and supply ----
    // The window's move step: opening, loading, the downloads' wait, the build and its check, the buttons.
    void OnMoveGameModePVP();
    void OnDrawGameModePVP();
    int m_iGameModePVPTierRewardCount = 0; // frames of the tier-up notice
    // 0 closed; 1 on the first step (the season reset opens the reward, the lobby the information); then frames.
    int m_iOpenBattlePvPSeasonReward = 0, m_iOpenBattlePvPSeasonRewardInfo = 0;
    // The supply show: its frame counter (0 none, 1..270), the gems and item it grants, one spare word.
    int m_iOpenBattlePvPSupplyReward = 0;
    float m_fBattlePvPSupplyGems = 0, m_fBattlePvPSupplyItemID = 0;
    int m_iBattlePvPSupplySpare = 0;
    void MoveBattlePvPSeasonReward();
    void MoveBattlePvPSeasonRewardInfo();
    void DrawBattlePvPSeasonReward();
    void DrawBattlePvPSeasonRewardInfo();
    void MoveBattlePvPSupplyReward();
    void DrawBattlePvPSupplyReward();
    // The window's close (close button or back key) and the steps behind its buttons.
    void CloseGameModePVP();
    void RequestGameModePVPBuild();
    void OnMoveGameModeArcade();
    void OnDrawGameModeArcade();
    // Combat-mode lobby: the window (open flag m_bOpenCombat), its opener, the five generated sides.
    void OnMoveUIBattleCombatmode();
    void OnDrawUIBattleCombatmode();
    // The lobby's combat button: opens the window while no combat battle is armed, else starts it.
    void OnOpenUIBattleCombatmode();
    int OnStartBattleCombatmode();
    void SetBattleCombatPlayer();
    void SetBattleCombatSides();
    void SetBattleCombatShowValues();
    void SetEnemySuitsLV(int first, int last);
    void SetPlayerSuitsLV() {} // the player's suits apply through the actors' own set-up
    void OnMoveUIBattleCombatmodeControls();
    void CloseUIBattleCombatmode();
    int m_iBattleCombatGoldBase = 0;
    // The armed versus battle that the lobby's battle button starts (the PVP lobby arms it too).
    int& m_iBattleVSmodeReady = m_iVersusMatchBase;
    void OnMoveMainMenuPowerUp();
    void OnDrawMainMenuPowerUp();
    void OnMoveMainMenuWeapons();
    void OnDrawMainMenuWeapons();
    void OnMoveMainMenuBattleShip();
    void OnDrawMainMenuBattleShip();
    void OnMoveMainMenuLabs();
    void OnDrawMainMenuLabs();
    void OnMoveMainMenuBooster();
    void OnDrawMainMenuBooster();
    void OnMoveMainMenuDefense();
    void OnDrawMainMenuDefense();
    // ---- Suits and mechanic windows: one machine, a row of constants per window ----
    void OnMoveMainMenuSuits();
    void OnDrawMainMenuSuits();
    void OnMoveMainMenuMechanic();
    void OnDrawMainMenuMechanic();
    void OnMoveEquippedSuits();
    void OnMoveResetSuits();
    void OnDrawEquippedSuits();
    void OnDrawResetSuits();
    void OnMoveEquippedMechanic();
    void OnMoveResetMechanic();
    void OnDrawEquippedMechanic();
    void OnDrawResetMechanic();
    // The wearer's icon in a marker: kind 0 hero, 1 droid, 2 bug, 3 devil, at the icon scale.
    void OnDrawGameEquipPlayerIcon(int kind, int index, PVRTVec3 pos, PVRTVec3 scale, PVRTVec3, XRenderDESC desc);
    struct XEquipWindow;
    void OnMoveEquipWindow(const XEquipWindow& w);
    void OnMoveEquipped(const XEquipWindow& w);
    void OnMoveResetEquip(const XEquipWindow& w);
    void OnDrawEquipWindow(const XEquipWindow& w);
    void OnDrawEquipped(const XEquipWindow& w);
    void OnDrawResetEquip(const XEquipWindow& w);
    int m_iSelectSuitsID = 0, m_iSelectSuitsIDSaved = 0;
    int m_iSelectMechanicID = 0, m_iSelectMechanicIDSaved = 0;
    PVRTVec3 m_vSuitsScroll, m_vMechanicScroll;
    int m_iSuitsScrollTo = 0, m_iSuitsScrollToNumber = 0;
    // The suit and mechanic entries: no builder creates any, so both stay empty.
    std::vector<CXGameUIBattleMiniShop*> m_vMiniShopSuits, m_vMiniShopMechanic;
    // Per window (0 suits, 1 mechanic): the preview, wearer-marker and take-all-off press records.
    CXButton m_XEquipButton[2][3];
    void OnMoveMainMenuCostume();
    void OnDrawMainMenuCostume();
    void OnMoveMainMenuHero();
    void OnDrawMainMenuHero();
    // ---- Unit and mode windows: their shared open, load, close and list steps ----
    // Open flag 1 -> 2 with the menu loading on; true when that was this frame's step.
    bool StartLobbyWindow(int& open);
    // The window's loads, queued as menu jobs (sheets by slot, text tables by name and slot).
    struct XLobbyWindowText {
        const char* format;
        int number;
        int slot;
    };
    void QueueLobbyWindowLoads(std::initializer_list<int> sheets, std::initializer_list<XLobbyWindowText> texts);
    bool IsLobbyWindowLoading() const { return !m_vLoadMenu.empty(); }
    // The close button (sheet 68 motion 3 at the lobby windows' close point and scale) released, or the back key.
    bool IsLobbyWindowClosePressed();
    void DrawLobbyWindowClose();
    // Closing's shared steps: the sound, the frame's touches dropped, the window's sheets and text slots freed.
    void CloseLobbyWindow(int sound, std::initializer_list<int> sheets, std::initializer_list<int> texts);
    // The menu load list emptied and the loading off (a closed window leaves no jobs behind).
    void ResetLobbyWindowLoads();
    // A list button's step with the list offset added and restored; input 0 refuses its presses.
    static void MoveLobbyListButton(CXGameUIBattleMiniShop& b, PVRTVec3 offset, int input);
    static void DrawLobbyListButton(CXGameUIBattleMiniShop& b, PVRTVec3 offset);
    static constexpr int c_iWindowCloseButton = 12;

    // ---- Upgrade windows: power-up page, boosters and defence items, labs, battleships, costume ----
    // The grid offsets of the item pages (no input moves them; the singletons keep a copy).
    PVRTVec3 m_vMainMenuBoosterScroll, m_vMainMenuDefenseScroll, m_vMainMenuLabsScroll, m_vMainMenuBattleShipScroll;
    int m_iMiniShopSelectNumber[2] = {}; // the grid number of the selection and its flag
    int m_iUIPauseTutorial = 0;          // the pause menu's tutorial (-2, -1 and 1 end when a page closes)
    int& m_iMenuTutorialState = m_iLobbyTutorialStep; // the labs read the lobby tutorial's step (6 hint, 7 pointer)
    int m_iMainMenuLabsReturn = 0;       // the labs were opened from the power-up page
    int m_iMainMenuBattleShipID = 0;     // button of the saved battleship, written on close
    int m_iBattleShipMenuPending = 0;
    // The power-up page's preview animation.
    int m_iPowerUpTick = 0, m_iPowerUpMotionFrame = 0, m_iPowerUpMotionDelay = 0, m_iPowerUpMotionLoop = 0;
    std::string m_strMiniShopCardName, m_strMiniShopCardInfo; // written by the card drawn for the page
    std::vector<CXGameUIBattleMiniShop*> m_vMiniShopPowerUp[4]; // unit entries drawn over the page
    // The costume window: the costume shown and the last chosen, the offset of its buttons, its buttons.
    int m_iMainMenuCostumeID = 0, m_iMainMenuCostumeIDLast = 120000;
    PVRTVec3 m_vMainMenuCostumeScroll;
    std::vector<CXGameUIBattleMiniShop*> m_vMiniShopCostume; // costume buttons 120000..120083 (not owned)
    // Costume preview sprites "player%02d_%02d" (owned); nothing in the lobby calls these.
    std::vector<VXSPRITE*> m_vShopCostumeVxSprite;
    void CreateShopCostumeVxSprite(int hero, int costume);
    void ResetShopCostumeVxSprite(int hero, int costume);
    void ReleaseShopCostumeVxSprite();
    void EraseShopCostumeVxSprite();
    // The item pages' shared steps (booster and defence are one window over a row of values).
    void OnMoveMainMenuItems(int window);
    void OnDrawMainMenuItems(int window);
    // The opponent's chance at each item the player picked for the armed versus battle.
    void RollMainMenuItemsEnemy(int window);
    static constexpr int c_iSwitchButton = 20, c_iCostumeLeftButton = 21, c_iCostumeRightButton = 22;
    static constexpr int c_iPowerUpCloseButton = 23;

    // ---- Hero window: card lists, deck bar, order of the hero cards ----
    int m_iMainMenuHoldCount = 0;
    PVRTVec3 m_vMainMenuUnitScroll[4];      // list offsets per unit tab
    int m_iMainMenuDevilzScrollTo[2] = {};  // counter, entry (the hero list's pair is m_iMiniShopScrollRequest/Target)
    int m_iMainMenuDeckRowHighlight[2] = {-1, -1};
    int m_iMiniShopEffectTick = 0;
    int m_iMiniShopDeckSortTick = 0;        // 1..15 after a deck sort
    int m_iBattleSlotClearBlink = 0;        // 1..30 while the clear button blinks
    int m_iMiniShopHintTick = 0;            // frames of the one-time lobby hint
    int m_iMiniShopDeckHoverID = 0, m_iMiniShopNewDeckHoverID = 0, m_iMiniShopNewDeck02HoverID = 0;
    CXGameUIBattleMiniShop* m_pMiniShopSelectDeck = nullptr; // the deck slot of the selected hero (not owned)
    int m_piMiniShopSortOrder[62] = {};     // hero card ids in grid order
    // The deck bar's clear and sort buttons.
    // The hero window's steps: the refused-close check by tab, the close, the list step of normal mode.
    bool CheckHeroWindowClose(int tab);
    void CloseMainMenuHero();
    void OnMoveMainMenuHeroList();
    void DrawMainMenuHeroDecks();
    void OnMoveBattleSlot();
    void OnDrawBattleSlot();
    // The deck list of a unit tab (0 the main deck; 1..3 the family lists, which the lobby leaves empty).
    std::vector<CXGameUIBattleMiniShop*>& GetDeckRow(int tab);
    // The family's unlock test; heroes are always unlocked, any other tab never.
    int IsUnitTabUnlocked(int tab) const;
    // Keys, sorts and lays out the hero cards; refreshes the master map while it holds entries.
    void SetBattleHeroesSort();
    void OnLoadShopPlayer(int family, int count);
    static int IsMainMenuUnlocked(int) { return 0; }
    void OnLoadPlayers(int) {}
    void OnLoadShopPlayers() {}
    void ResetBattleSlotRotateZ() {}
    // Open words of the windows above that the earlier blocks do not declare.
    int m_bOpenNationChange = 0;
    int m_bOpenIDInformation = 0, m_bOpenServerUpload = 0, m_bOpenServerDownload = 0, m_bOpenSettings = 0;
    int m_bOpenSharkRankings = 0, m_bOpenZombies02 = 0, m_bOpenPowerUp = 0;
    int m_bOpenWeapons = 0, m_bOpenDefense = 0, m_bOpenMechanic = 0;
    int m_bOpenShowdownAddFriend = 0, m_bOpenShowdownListFriend = 0; // the PVP-friends window's two lists
    int m_bLobbyHide = 0;          // set by lobby button 336; nothing clears it
    // The game tutorial window (nothing opens it): state 0 closed, 1 opening, 2 loading, 3+ open and
    // counting; 3 and above hide the lobby layer. Its two sheets are its own.
    int m_iGameTutorial = 0;
    int m_iGameTutorialPage = 0; // 0..16
    int m_iGameTutorialTick = 0; // the pictures' animation tick
    VXSPRITE* m_pXSpriteTutorial[2] = {nullptr, nullptr};
    void OnMoveGameTutorial();
    void OnDrawGameTutorial();
    // ---- Campaign map (nothing sets the manager) ----
    class CXCampaignFxManager* m_pXCampaignFxManager = nullptr;
    static inline const PVRTVec3 m_svCampaignMapPos{568, 320, 0}; // map origin of the animation effects

    // ---- Lobby overlay windows: rewards, level-up confirmation, age choice, notices and offers ----
    // The lobby currency bar's count-up of gold, gems and stones after a grant; the gem and gold counters
    // (buttons 372 and 373) raise the shown value by the step each frame up to the saved amount.
    struct XMoneyCountUp {
        int32_t bActive = 0;
        int64_t fStart = 0; // the value shown: the amount before the grant, then rising
        float fStep = 0;
    };
    enum { ID_MONEY_GOLD = 0, ID_MONEY_GEMS = 1, ID_MONEY_STONE = 2 };
    XMoneyCountUp m_XMoneyCountUp[3];
    // The rewards window: open flag, kind (0 gold, 1 gems, 2 stones) and amount.
    int m_iGameRewardType = 0;
    int m_iGameRewardBonus = 0;
    int64_t m_fGameRewardBonus = 0;
    // Opens the rewards window. The pending reward is saved in the gift record together with the
    // records of sourceSlots (the caller has already marked its source used in them), so that a kill
    // or a view switch neither loses nor repeats it. False without a gift record: the window stays
    // closed.
    bool OpenGameReward(int kind, int64_t amount, std::initializer_list<int32_t> sourceSlots = {});
    // The level-up confirmation: the lobby entry id on show (0 closed) and its level index.
    int m_iConfirmLevelUpID = 0;
    float m_fConfirmLevelUpLV = 0;
    int m_bBattleShipRebuild = 0; // set by confirming 245; the battleship screen consumes it
    int m_iGamePersonalityChoice = 0; // frames since the age choice (0: none yet)
    // The new-costume-set notice and the two offer windows nothing opens.
    int m_iGameNewCostumeSet = 0, m_iGameEventPremiumPack = 0, m_iGameNewReleaseDownload = 0;
    // The three offer windows nothing opens, and the paid event's once-a-run check.
    int m_iADS_FullScreen = 0, m_iGameEventPaid = 0, m_iGameEventPaidDays = 0;
    int& m_iGameVideo = m_bOpenVideo;
    int m_bGameEventPaidChecked = 0;
    // The lobby windows' button records, by number (12 close, 16 confirm and picture close).
    static constexpr int c_iWindowButtons = 40;
    CXButton m_XWindowButton[c_iWindowButtons];

    // ---- Lobby buttons (CreateMiniShop builds them once; the scene owns them) ----
    void CreateMiniShop();
    // The hero index 0..61 of the strongest owned unit of the saved main deck (family 0); families 1..3:
    // 1 when the best unit's index is above 0.
    int GetSelectedBestLVID(int family);
    // Writes a selection slot's id and its copies.
    void SetMiniShopSelectID(int slot, int id);
    std::vector<CXGameUIBattleMiniShop*> m_vMiniShopLobby;  // lobby entries 327..358, 379, 380, 382, 385
    std::vector<CXGameUIBattleMiniShop*> m_vMiniShopHeroes; // hero buttons 108..182
    std::vector<CXGameUIBattleMiniShop*> m_vMiniShopUnits[4]; // entry 0: the hero buttons again (not owning)
    std::vector<CXGameUIBattleMiniShop*> m_vMiniShopTools, m_vMiniShopBattleShip, m_vMiniShopPairs;
    int m_iSelectedID = 0;
    // The tutorial that points its hands at the lobby's action buttons (2004, 2007, 2008, 2009 or another
    // id) and the hand state of 2004 and 2008 (1 pointing at the entry, -1 at the top bar, -2 done).
    int m_iTutorialSceneID = 0;
    int m_iTutorialHandState = 0;
    int m_iMiniShopSelectSlot = 0;
    float m_fDeckLeftX = 0, m_fDeckRightX = 0;
    int m_iMaxBuildCoolDown = 0;
    // What the lobby buttons' faces read and count (their windows and presses set the rest).
    int IsOpenMenuForPause() const { return m_bUIPause != 0 ? 1 : 0; }
    // 1 for ids 170..182, else 1 when the stage has hero type id - 107.
    int IsEnableMainMenuHero(int id) const;
    int m_iMiniShopUnitTab = 0;    // 0 heroes, 1 droids, 2 bugs, 3 devils
    int m_iMiniShopScreen = 0;     // the open lobby page: 0 tools, 1 factory items, 2 defence items, 5 bases
    int m_iMiniShopSelectHero = 0; // the last selected hero id
    CXGameUIBattleMiniShop* m_pMiniShopSelect = nullptr; // the selected button (not owned)
    int m_iMiniShopShopBadge = 0;   // the shop's badge count
    int m_iMiniShopHintTimer = 0;   // frames of the settings hint
    int m_iGiftWindowTimer = 0;
    int m_iShopOfferTimer = 0;
    int m_iHeroButtonBlink = 0;
    int m_bNewDeckSecondRow = 0;    // the second new-deck row shows its offered heroes
    int m_iStageArrowHint = 0;      // the stage arrows' hint: counts up once per shown minute of the hand
    int m_iStageArrowHintFrames = 0;
    int m_bPreviewZoom = 0;
    int m_iMiniShopBlink = 0;       // the list rings blink while set
    // Attention on the selected entry's action buttons, raised by the tutorial flow.
    int m_bMiniShopUpgradeHint = 0;    // the action buttons blink while set
    int m_iMiniShopHintBlink = 0;      // 1: the action buttons blink
    // Counting blinks. The first is the highlight of a selection or a newly opened lobby screen: 1 then, one
    // up a frame from the action face, blinking for 59 frames; the second wraps at 60.
    int m_iMiniShopHintCount[2] = {};
    float m_fMiniShopSlide = 0;
    // The tab-reset words of new decks 1 and 2 (-1 or 0), set by a deck row's selection or swipe.
    int m_iNewDeckCue01 = -1, m_iNewDeckCue02 = -1;
    int m_iLobbyTutorialStep = 0;

    // ---- Battle HUD: the information layer, auto and speed buttons, panels and titles ----
    // The saved automatic-play option: the game record's word, mirrored into the world's auto toggle.
    int GetAutoPlayOption() const;
    // In memory only; the auto button saves the record itself.
    void SetAutoPlayOption(int on);
    void DrawGameUIInformationSpeedAuto();
    void DrawGameUIInformationArcade();
    void DrawGameUIInformationTutorial();
    // Whether the auto and speed buttons take presses and show (the rules of availability).
    bool IsAutoPlayAvailable() const;
    bool IsSpeedAvailable() const;
    // The number of speeds the button cycles through (1..3) after the timed speeds ran down this frame.
    int m_iSpeedCount = 2;
    int m_iWaveModeSavedTick = 0;
    int m_iTipClose = 0;
    const int* m_pStageTip = nullptr; // the stage's tip record: its kind word picks the stage-goal text
    int m_iArcadePulse = 0;
    int m_bBoostFull = 0; // the boosted minerals reached the capacity once: their gold blinks slower
    int m_bCloudMessage = 0; // a cloud message arrived
    int m_bDragHintShown = 0; // the drag hint was drawn this frame
    // Dormant members: nothing calls them.
    void OnCheckShowdownSaved();
    void DrawGameUIInformationMenuMini();
    void OnDrawUIControlAuto() {}
    void OnDrawUISpecialStage() {}
    void OnDrawUICutScene() {}
    void OnDrawUITest() {}
    void OnDrawUICutSceneFx();
    // The tip panel's text for the current hint kind or stage tip ("" when there is none).
    std::string GetTipText() const;
    // The stage-goal text of a stage type (table 25), "" for types without one.
    static std::string GetStageGoalText(int stageType, int goalKind);

    // ---- Lobby button touches: deck-row drags, selection tables, the deck model ----
    // One deck row's drag: the dragged entry (0 none), where it started and where it is (0 until it moves).
    struct XMiniShopDrag {
        int iID = 0;
        PVRTVec3 vStart;
        PVRTVec3 vPos;
    };
    // The three rows' drags and what they share: the moved flag, the swipe value, the touch start (the
    // tab-reset words of new decks 1 and 2 are m_iNewDeckCue01 and m_iNewDeckCue02).
    struct XMiniShopDeckTouch {
        XMiniShopDrag XDrag[3];
        float fMoved = 0;
        float fSwipe = 0;
        PVRTVec2 vTouchStart;
    } m_XMiniShopDeckTouch;
    int m_iMiniShopScrollRequest = 0; // 1: the hero list scrolls to m_iMiniShopScrollTarget (an m_iNumber)
    int m_iMiniShopScrollTarget = 0;
    int m_iMiniShopAlertTick = 0;     // the empty-deck alert: 1..90 while it runs
    int m_bModeLobbyStart = 0;        // raised by the mode lobbies' start buttons
    int m_bMiniShopDeckFull = 0;      // the deck-full hint
    int m_iVersusMatchBase = 0;
    int m_iShopOfferCount = 0;
    int64_t m_iBonusGoldADS = 0;      // the granted ad bonus and its flag
    int m_bBonusGoldADS = 0;
    int m_iDeckTutorialWord = 0;      // cleared when the deck tutorial ends
    float m_fPowerUpScroll[4] = {};
    std::map<int, int> m_mPowerUpAttackIndex; // motion - 1 -> attack number of the open power-up page
    // The shop panel's two open requests (booster and defence pages) and its first state flag.
    int m_bShopBoosterRequest = 0, m_bShopDefenseRequest = 0, m_bShopFirstState = 0;
    int m_iMiniShopFamilySelect[11] = {};
    int m_iMiniShopWindowSelect[8] = {};
    // ---- Lobby presses: buying, raising, the screens they open ----
    // The selection and sub-screen under the booster and defence screens, kept while they are open.
    int m_iMiniShopKeptSelectID = 0, m_iMiniShopKeptScreen = 0;
    int m_bArcadeChoice = 0;          // the versus match prepared is an arcade one
    int m_iGameBuyOfferPowerUp = 0;   // the unit last offered a page-18 upgrade
    int m_iBattleShipHint = 0;        // the battleship hint word; a part's press clears 1
    // The equip animation counters: a refused equip sets 1, OnCheck runs them to 40 and back to 0.
    int m_bSuitsSlotFull = 0, m_bMechanicSlotFull = 0;
    // The selection slot of a family (0 heroes .. 11 mechanics) an id belongs to; -1 for none.
    static int GetMiniShopFamily(int id);
    // The placement of a bought or granted unit into the first free deck slot (callers save).
    int SetBuyPlayerBattleSlotHeroes(int n, int enabled);
    void SetBuyPlayerBattleSlotDroids(int n, int enabled);
    void SetBuyPlayerBattleSlotBugs(int n, int enabled);
    void SetBuyPlayerBattleSlotDevils(int n, int enabled);
    int IsPlayerDroidsUnlock() const;
    int IsPlayerBugsUnlock() const;
    int IsPlayerDevilzUnlock() const;
    static int IsTabsDroidsUnlock() { return 1; }
    static int IsTabsBugsUnlock() { return 1; }
    static int IsTabsDevilsUnlock() { return 1; }
    static int GetBattleSlotFileIOGroup();
    void SetBattleSlotEnable(int slot, int value);
    // The droid, bug and devil deck lists: the lobby creates no entries in them.
    std::vector<CXGameUIBattleMiniShop*> m_vMiniShopDeckDroids, m_vMiniShopDeckBugs, m_vMiniShopDeckDevils;

    // ---- What the lobby labels and detail panels read and write ----
    int m_iNewDeckChoice1 = -1, m_iNewDeckChoice2 = -1; // negative: the new-deck row is not chosen
    int m_iBattleSlotBlink = 0;   // non-zero: the deck costs blink
    int m_bMiniShopHeroPick = 0;  // the hero panel's deck-join flag: 1 while the selected owned hero sits in a deck row
    int& m_iHeroWindowCount = m_bOpenHero; // the hero window's open flag counts its frames from 4
    // The power-up window's row texts (value, comma form, increase), its flag and two attack numbers.
    std::string m_strPowerUpText[3];
    int m_bPowerUpFlag = 0;
    int m_iPowerUpAttack[2] = {};
    std::map<int, int>& m_mPowerUpPage = m_mPowerUpAttackIndex; // the cards read the opener's map

    // ---- VS opponents: arcade opposition, downloaded players as VS sides, their costume sprites ----
    // Generates the arcade opposition from m_iArcadePlayCountShown and cuts the player's rows to the
    // unit types the arcade allows.
    void ResetBattleArcadeModePlayers();
    // The arcade run's play count when the arcade window opened.
    int m_iArcadePlayCountShown = 0;
    // Loads a downloaded player (read only, kept by the caller) as the army of side 1..5; any other
    // side is refused with a log line. The opponent's unit family is saved by side.
    void SetBattlePVPLoadData(int side, CXGameUIGameServer* entry);
    // The battle sides as the VS lobbies show them; a loaded opponent sets its nation and points.
    XGamePVPSide m_XGamePVPSide[6];
    // Costume sprites of downloaded players (owned), apart from the battle sides' costume lists.
    std::vector<VXSPRITE*> m_tPVPCostumeList;
    // Loads costume c (1 and up) of hero index h once per key c + 2h.
    void CreatePVPCostumeList(int h, int c);
    // Forgets the sprites without freeing them.
    void ErasePVPCostumeList();
    // Frees the sprites (a texture a battle costume still shows stays) and empties the list.
    void ReleasePVPCostumeList();

    // ---- PVP set-up: the opponent search, the generated sides with items and rewards, the formations ----
    int m_iBattleVSmodeSlot[6] = {}; // the sides in use (0 the player, odd enemies, 2 and 4 allies)
    int m_iBattleVSmodeMatch = 0;    // 1: the lobby builds the sides once no download is pending
    int m_iBattleVSmodeWait = 0;
    int m_iEnemyTrophyLv = 0;
    // Averages of the player's deck hero levels and base levels, taken when the PVP lobby opens.
    float m_fBattlePVPModeHeroLV = 0;
    float m_fBattlePVPModeBaseLV = 0;
    // All six side flags = v; with v set, sides 1..5 emptied and the list of uploaded players asked for.
    void SetBattleVSmodeSwitch(int v);
    // The chosen friend into its side; 1 when one was loaded.
    int SetBattlePVPLoadInfo();
    void SetNewDeckPVPPlayers(int side, int type, float level);
    // A nonzero level above the cap of base record `record` (+ bonus) becomes the cap; 1 when cut.
    static int SetBattleBaseLVMax(float& level, int record, int bonus, int logIndex);
    void SetGameModePVP(int, int, int) {}
    void SetNewDeckPVPPlayer(int side, int entry, float level);
    // The whole PVP build of one lobby step: armies, bases, friend and second records, items,
    // rewards, displayed values and commanders of every side in use.
    void SetBattlePVPBuild();
    // The win and loss rewards from the league and both sides' points (the lobby repeats it).
    void SetBattlePVPRewards();
    // One side's army as a formation (count written for side 1); the representative's icon; a
    // mechanic with its rider.
    void OnDrawGamePVPPlayers(XGameVSPlayer (*table)[128], int side, PVRTVec3 pos, PVRTVec3 ignored, PVRTVec3 scale,
                              int& count, int highestSlot, const XRenderDESC* look);
    void OnDrawGamePVPPlayerIcon(int side, int unit, PVRTVec3 pos, PVRTVec3 ignored, PVRTVec3 scale, XRenderDESC desc);
    void DrawRenderPVPMechanic(int side, int hero, int costume, int mechanic, PVRTVec3 pos, PVRTVec3 ignored,
                               PVRTVec3 scale, XRenderDESC desc);

    // ---- Ranking lists and the ranking window group (m_iUIRanking is the group's state) ----
    // A new entry appended to list n (0..7), its list number set; null, with a log line, for another n.
    CXGameUIGameServer* CreateRanking(int n);
    // The player's own rank has no row.
    CXGameUIGameServer* CreateRankingMy(int) { return nullptr; }
    void OnSetRanking() {}
    // Clears the user-info flag and, from stage progress 19, asks for the user info (request 116).
    void OnSetUserInfo();
    // Posts the stage, PVP, arcade and Zoruzirazov scores (requests 139..142) as own-score uploads.
    void GameDataUploadRankings();
    // The four ranking scores as they are uploaded.
    static float GetRankingScoreStage();
    static float GetRankingScorePVP();
    static float GetRankingScoreArcade();
    static float GetRankingScoreZoruzirazov();
    void OnMoveUIRankingButton();
    void OnMoveUIRanking();
    void OnMoveUINation();
    void OnMoveUIRankingCreate();
    void OnDrawUIRankingButton();
    void OnDrawUINation();
    void OnDrawUIRankingCreate();
    void OnDrawUIRanking() {}
    void OnDrawUIRankingVS() {}
    void OnDrawUIRankingWave() {}
    void OnDrawUIRankingCombat() {}
    void OnDrawUIRankingZombies() {}
    void OnDrawUIRankingShowdown() {}
    // 0 closed; 1..3 create-ranking window; 4..10 ranking page (5..10 a page); 11 nation selection.
    int m_iUIRanking = 0;
    int m_iUIRankingPrev = 0;
    int m_iUIRankingUserInfo = 0;
    int m_iUIRankingRows[c_iRankingLists] = {};
    int m_iNationPage = 0;

    // ---- Arcade lobby: eight downloaded opponents on a map, the commander faces, START and the pawn ----
    int& m_iGameModeArcade = m_bOpenArcade; // 0 closed, 1 opening, 2 set-up, then +1 a frame
    int m_iArcadeFaceIndex = 0;             // 0..27 in the face list
    int m_iArcadeStart = 0;                 // frames since START (0: not started)
    PVRTVec3 m_vArcadePawn;
    PVRTVec3 m_vArcadePawnStep; // the walk's step, kept from frame to frame
    int m_iArcadePawnFlip = 0;
    int& m_iArcadeArrived = m_bArcadeChoice; // frames since the pawn arrived; the battle start reads it as the arcade choice
    int m_iArcadeKeepOpponents = 0;          // reopened after a result screen: no new opponents
    int m_iArcadeCountdown = 0;
    int& m_iVSModeMatch = m_iBattleVSmodeMatch;      // 0 idle, 1 downloads, 2..10 settling
    int& m_iVSModeMatchFrames = m_iBattleVSmodeWait; // frames since the downloads began
    int m_iVSModeSwitch[6] = {};
    int m_iArcadeNation = 0; // the player's nation as the window opened
    void SetBattleArcadeModeSwitch(int on);
    int IsEnableBattleArcadeMode() const;
    int IsEnableBattleArcadePlayerFace(int hero) const;
    int GetCurrentGameArcadeModeGold(int point, int& gems) const;
    // The arcade's steps: the download wait (true when it asked for new opponents), the buttons, the
    // battle start.
    bool MoveArcadeDownloads();
    void MoveArcadeButtons(bool matchWasOne, bool asked);
    bool IsArcadeDownloadPending() const;
    int m_bArcadePending = 0; // a request 31..39 was pending in this frame's download wait
    void StartArcadeBattle(bool sound);
    void MoveArcadeBattleStart();
    void CloseGameModeArcade();
    bool IsArcadeLoading() const;
    void DrawArcadePawn();
    void DrawArcadeCommanders();
    void DrawArcadeMap();

    // ---- Nation change window: 235 flags on two pages ----
    int& m_iNationChange = m_bOpenNationChange; // 0 closed, 1 opening, then +1 a frame
    // Stores nation n (resetting the PVP choice when it is new) and saves it.
    void SetNationChange(int n);
    void CloseNationChange();
    // The zombies battle lobby: open while m_iBattleZombiesMode is set, which nothing does.
    void OnMoveUIBattleZombiesMode();
    void OnDrawUIBattleZombiesMode();
    void OnSetBattleZombeisMode();
    int m_iBattleZombiesMode = 0;
};

