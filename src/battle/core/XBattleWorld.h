// What the battle world reads from the scene, the stage, the parameter block and the save records.
#pragma once

#include "battle/core/XStageWord.h"

#include "battle/core/CXObjLink.h"
#include "battle/core/XJoyStickInput.h"
#include "stage/XSideStat.h"
#include "state/XGameUploadDatas.h"
#include "state/XGameVSPlayer.h"
#include "state/XPlayerLevelIO.h"
#include "render/PVRTVec.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class CXObj;
class CXPlayer;
class CXGameUIItem;
struct VXSPRITE;

// One record per battle, owned by whoever builds the battle (the scene and stage code fill it; tests set it
// directly). The object manager, the render camera, the map loader and the world objects all read the same
// record, so the values they branch on cannot disagree within a frame.
struct XBattleWorld {
    // Parameter block.
    int iGameMode = 0;  // 0 campaign .. 8 ranking duel
    int iStageType = 0; // 1 countdown, 5 survive timer, 10 destroy listed units, 12 special stage
    // The parameter block's battle-area extension and the value stored after it.
    XOwnedWord<float> fBattleAreaPosMaxX, fBattleAreaPosMaxX2;
    XOwnedWord<int> bWideFrame; // the parameter block's wide-frame word: marching-base stages framed wider
    float fBaseOffsetX = 0; // shift of a second base placed by a spawner
    XOwnedWord<int> iGameModeSub; // the parameter block's sub-mode word
    int64_t iStageIndex = 0;                          // the current stage index
    int64_t iMode3LV = 0, iMode4LV = 0, iMode7LV = 0; // level values of modes 3, 4 and 7
    float fEnemyLevelRate = 0;
    float fListedTargetParam = 0; // a listed target's parameter
    int iBasesPerSide = 0;        // 2 or 3: the second and third bases stand in for a missing first
    // The parameter block's per-player unit tables [slot][unit index] (null = none); not owned. An entry
    // is in use when its level is not 0.
    XGameVSPlayer (*pVSPlayer)[XGAME_PLAYER_UNITS] = nullptr;
    // The saved hero entries (63) and the saved special-unit family blocks of the player (droids, bugs,
    // devils; entries 0..2 each); null = none.
    const XPlayerLevelIO* pHeroSaved = nullptr;
    const XPlayerLevelIO* pSpecialSaved[3] = {};
    // The parameter block's factory-item tables [slot][item id - 259]: battle item n of a slot is entry n - 1
    // (1 HP, 3 and 5 the attack rates); null = none. Not owned.
    const XGameBattleItem (*pBattleItems)[XGAME_PLAYER_UNITS] = nullptr;
    // The selected count of battle item n of a slot is not 0.
    int HasBattleItem(int iSlot, int n) const {
        if (!pBattleItems || iSlot < 0 || iSlot >= XGAME_PLAYER_SLOTS || n < 1 || n > XGAME_PLAYER_UNITS) return 0;
        return pBattleItems[iSlot][n - 1].Count() != 0 ? 1 : 0;
    }
    int bFreeAdvance = 0;
    int iAILevel = 0;                       // the stage's AI level inside its AI area
    PVRTVec2 vAIArea;                       // x from, x to
    std::vector<CXObjLink> vProtectedUnits; // the protected-unit list of stage type 10

    // Data singleton and save records.
    XOwnedWord<int> bSavedWave; // the data singleton's saved-wave flag: the wave mode's camera x is not pinned
    XOwnedWord<int> iBattleship; // battleship record: the chosen battleship, 0-based
    int bAutoToggle = 0;    // game record byte 52
    int bLowModulesOff = 0; // options-extension flag of the units' low-line module rule
    int iHeroRowBase = 0;   // first word of the game record (spawner mode 0)
    XOwnedWord<int> bBattleHold;      // data singleton: the in-battle mini shop holds the attacks
    XOwnedWord<int> iArcadePlayCount; // data singleton: the battle's number in the arcade run

    // Scene.
    int bWorldRun = 1;    // the world updates at all
    // The scene's battle clock once a scene is attached (scrolling backgrounds move only while it runs).
    XOwnedWord<int> bBattleRun{1};
    int bBattleUnits = 0; // units-present flag, kept by the object manager
    int iBattleUnitsLinger = 0;
    int bPulse = 0;
    int iPlayerUnitCount = 0, iEnemyUnitCount = 0, iShotCount = 0, iEffectCount = 0;
    int iPlayerSubCount[3] = {}, iEnemySubCount[3] = {}; // invincible suits, buster suits 2/3, shadow suits
    int iFrameCounter[4] = {};                           // further per-frame counters cleared by the update
    // The scene's words once a scene is attached: the two main sides' unit limits and the battle frame.
    XOwnedWord<int> iPlayerUnitLimit, iEnemyUnitLimit;
    // The player's army presses: its side has a unit limit and this frame's player units fill it, or
    // they outnumber the enemy's units and half the enemy's limit. A fallen enemy drops nothing on it,
    // and the object manager keeps its last full count for the enemies' hold.
    bool IsPlayerArmyAhead() const {
        return iPlayerUnitLimit != 0 &&
               (iPlayerUnitCount >= iPlayerUnitLimit ||
                (iPlayerUnitCount > iEnemyUnitLimit / 2 && iPlayerUnitCount > iEnemyUnitCount));
    }
    XOwnedWord<int> iBattleFrame;
    int iMapCameraHold = 0; // map-camera extra hold
    XOwnedWord<int> m_iMapCameraDrag; // the scene's map-camera drag counter: a zoom reset ends the momentum
    int bPreload = 0;       // the reload pass: only the factory calls of the map set-up run
    int iEnemiesTotal = 0;
    CXObjLink pPlayerBase, pEnemyBase; // the first base of each side
    CXObjLink pLeader;                 // the leading object (may be empty)
    CXObjLink pSecondBase;
    CXObjLink pPlayerBases[3], pEnemyBases[3]; // the bases of each side by slot (slot 0 = the first base)
    XOwnedWord<float> fAreaLeft, fAreaRight;  // battle-area limits (0 = none); the scene's once attached
    XOwnedWord<int> iPause[2]; // the scene's two pause values: the pause menu and the background pause
    int bFrontPassed = 0;     // kept once a player unit has passed the front line; read by the enemies' hold
    int iReleasedEnemies = 0;
    int iOverrideCounter = 0;    // the scene's per-frame override counter
    float fEnemyBaseX = 5020;

    // Battle UI and joystick.
    int bBattleUI = 0;
    int iJoyIdle = 0;
    CXObjLink pJoyControl; // the unit the joystick steers
    // What the joystick read this frame; every actor points at it from when it joins.
    XJoyStickInput XJoyInput;
    // The camera handed the hero back (the joystick's touched state and release timer).
    std::function<void()> fnJoystickHandBack;
    // Creation event 68: the UI replaces the boss bar with one bound to this unit.
    std::function<void(CXPlayer* pUnit)> fnCreateBossBar;

    // Stage.
    XStageWord iStageTypeSaved; // the stage's m_iStageTypeSaved: the campaign's special stage type at its start
    XStageWord bCameraAreaMax; // the stage's IsCameraAreaMax (its current camera area's flag)
    // The stage's base kind of the enemy side (its side table's first record): 5 in a campaign unless the
    // stage table names another, an opponent's battleship in the versus modes. The map set-up makes the
    // enemy's first base of type 541 + this kind.
    XStageWord iEnemyBaseKind;
    int iPlayerBattleship = 0;
    PVRTVec3 vPlayerBasePos; // the stage keeps the player base position
    int iMapWord = 0;
    XOwnedWord<float> fFrontLine; // the stage's m_fFrontLinePosX: front line x (0 = none)
    int bTileMap = 0;
    float fTileMapLeft = 0;
    int iTileMapColumns = 0;
    // The stage's rain window start (m_iRainStartFrame): while one is set the rain paints the tint as it
    // darkens, so the pieces take no tint as they set up.
    XStageWord bNoTint;
    XOwnedWord<PVRTVec3> vLight; // the stage's tint (m_vBackGndTint); (0, 0, 0) = none
    XStageWord iBackGndStageID; // the stage's m_iBackGndStageID
    std::vector<VXSPRITE*> vBackGndSprites; // the stage's loaded background sprites (not owned)

    // The stage's locked area: set by the boss script when the boss's HP bar appears; its left edge.
    int bStageLockedArea = 0;
    float fStageLockedLeft = 0;

    // Battle HUD flags read by the actors' draw step, and the scene words of the death and buster steps.
    int bShowBars = 0;                  // every unit shows its HP bar
    int bAlwaysShowBars = 0;            // the bar step is always entered
    int bMode2Bars = 0;                 // arcade mode: bars hidden while set
    int bReducedEffects = 0;            // options-extension record: reduced effects
    int iBusterSide[2] = {};            // [0] player side, [1] enemy side: a buster suit runs
    XStageWord iStageClear, iGameOver;  // the stage's m_iStageClearFrame and m_iGameOverFrame
    int iHulkType = 0;                  // the scene's configured hulk type
    int iFontCount = 0;                 // the scene's damage-number counter, 0..5

    // Hit path: the stage's kill and reward words, the scene's side blocks and attack gauge.
    // The side blocks are m_XBattleGAS below (words 8, 9, 11 side flags, 14 the advance word).
    VXSPRITE* pBusterSprite = nullptr; // the scene's buster sprite (not owned)
    int iShieldFx[2] = {}; // shield effects over a unit this frame, by its side: [0] player, [1] enemy
    float m_fKillPoint = 0, m_fScore = 0, m_fGetGold = 0, m_fKillCount = 0, m_fKillBonus = 0;
    int m_iGetGems = 0, m_iGemsItemCount = 0, m_iGoldItemCount = 0;
    float m_fDropAreaMaxX = 0;
    // The reward of a kill and of a destroyed base, by the side that receives it: the bonus percents and the
    // reward levels (times 5 x the versus stage + 1).
    float m_fEarnRatePlayer = 0, m_fEarnRateEnemy = 0;
    int64_t m_fEarnLVPlayer = 0, m_fEarnLVEnemy = 0;
    // The stage quest's iBossTypeID (a dying unit of that type clears the stage) and iBaseForwardTypeID (a
    // dying unit of that type moves the enemy base's check area forward); 0 = none.
    XStageWord iBossTypeID, iBaseForwardTypeID;
    int m_bFirstInfection = 0;
    XOwnedWord<int> m_iBattleStart; // the scene's count of battle-music starts: the battle has begun
    int m_iAttackCoolingTime = 0, m_iAttackCoolingTimeMax = 1000;
    int m_iAttackCoolingTimeSaved = 0; // the parameter block's copy the next battle view starts from
    int m_iBattleSelectedStage = 0;
    int64_t m_iCampaignProgress = 0; // saved campaign progress: stages below it are replays
    XOwnedWord<int64_t> m_iWave;     // the parameter block's waves survived in mode 3
    int64_t m_iGoldLevel = 0;        // the player's saved level
    int m_iDifficulty = 0;           // the combat difficulty option 0..2
    // The gold booster: the player's battle item 7 (factory item 265) is selected.
    int64_t GoldBooster() const {
        return pBattleItems ? pBattleItems[0][6].Count() : 0;
    }
    std::function<void()> fnAddTotalKill; // raises the saved total of enemy units defeated
    // Per-mode kill counters (3, 4, 5, 7 used): the parameter block's scores the result screens read.
    XOwnedWord<int64_t> m_iModeCounter[8];
    int64_t m_iSideKills[6] = {};   // kill counter of each side's player data
    int bAutoItem = 0;              // the player's automatic battle-item option
    int bAutoItemEnemy = 0;         // the enemy side's shield-armed flag: its units' hits may force a shield
    int bEnemiesDeadDone = 0;       // OnSetEnemiesDead ran this battle
    // The parameter block's version is above 8 (CXGameUIShop::IsPlayGameVersion): hit particles, creation
    // events and the infection of some types run only then. Without the hook (a bare world) they run.
    std::function<int()> fnPlayGameVersion;
    int IsPlayGameVersion() const { return fnPlayGameVersion ? fnPlayGameVersion() : 1; }
    std::function<int(int iLimit)> fnIsNotDrawStatus;
    std::function<void()> fnAttackCombo;
    std::function<void(CXObj* pUnit, int bHit)> fnCreateItemsStage; // by the unit's side
    std::function<void(CXObj* pUnit)> fnCreateItemsPVP;
    std::function<void(CXObj* pUnit)> fnStageQuestBossDown;
    std::function<int(int iQuest, int bFlag, CXObj* pObj)> fnMoveStageQuest; // the running stage's quest
    std::function<void(int iArg)> fnStageQuestBaseBackward;
    std::function<void()> fnOnSetEnemiesDead;
    std::function<void()> fnSkillCombo; // the joystick's skill-combo count, pulse and lock

    // Shots: the battle item manager's current-item word (its own once attached; 7 holds the automatic
    // camera), the campaign's first stage whose boxes give rewards, and the sound player's effect volume.
    XOwnedWord<int> m_iCurrentID{-1};
    int64_t iCampaignRewardStage = 0;
    std::function<float()> fnEffectVolume;
    int iComboCountMax = 0; // the highest combo count of the battle
    int64_t iPlayProgress = 0; // the saved progress counter of the current play index

    // Pick-up items.
    int64_t iPlayerLV = 0;          // the player's level from the save data (gold coins scale by it)
    int64_t iCampaignProgress = 0;  // the saved progress of the current campaign

    // Scene script and stage words read by the vehicle and the equipment.
    // The scene script's hold words, the script's own once attached: m_bStopEnemy (the equipment fires no
    // shots; enemy units' animation stops), m_bStopPlayer (the vehicle reads no pad, the equipment holds;
    // player units' animation stops), m_iBossScriptTick (the equipment holds) and m_vAnimationHold (the
    // equipment's attack timer stops while it is not zero).
    XStageWord bStopEnemy, bStopPlayer, iBossScriptTick;
    XOwnedWord<PVRTVec3> vAnimationHold;
    int bVehicleExit = 0;       // the scene's exit switch: the vehicle leaves at its exit tick
    int iStageArea[2] = {};     // the stage's two area words
    XStageWord bStageResultSet, bStageGameOverSet; // the stage's result-set and game-over-set flags

    // Effects: what the effect behaviours and drawing read of the scene, the stage and the save records.
    int bExplain[2] = {};                     // the scene's two explain switches
    int bBossBattle = 0;                      // the stage's boss flag: the camera limits bound effects
    int bTutorial = 0;                        // the scene's tutorial flag
    XOwnedWord<int> iTutorialStep;            // the scene's tutorial step counter
    int64_t iTutorialSaved = 0;               // the saved tutorial word of the current slot
    int bAutoUse = 0;                         // the saved automatic-use option
    int64_t iSlotLV[XGAME_PLAYER_SLOTS] = {}; // the level of each player slot

    // Follow-ups and airdrops.
    PVRTVec4 vHeroTint{1, 1, 1, 1}; // the battle's shared hero tint colour given to troop crates

    // ---- Filled by the scene's battle set-up ----
    int bVibrateOff = 0; // options record: no device vibration

    // Hooks into subsystems that are built elsewhere; empty hooks answer "nothing".
    std::function<int()> fnBattleUnitTotal;
    // The factory: makes an object of that type (and group, -1 = the type's own), queues it, returns it.
    std::function<CXObj*(int iType, int iGroup)> fnCreateObj;
    // The battle sprite of a player slot by sprite id (the battle sprite lists); null when missing.
    std::function<VXSPRITE*(int iSlot, int iSpriteID)> fnGetBattleSprite;
    // Writes a saved hero's level into the extended game record entry of its type and saves the record.
    std::function<void(int iType, int64_t iLV)> fnSaveHeroLevel;
    // Has the type a battleship that the player can not own (IsBattleshipTypeHasNot).
    std::function<bool(int iType)> fnBattleshipHasNot;
    // The sound call of CXObj::SetPlayWave: (wave, copy limit, 0, volume).
    std::function<void(int iWave, int iLimit, int iFlag, float fVolume)> fnPlayWave;
    // The joystick's reset when manual control of a hero ends (drag offsets, release timer, buttons).
    std::function<void()> fnResetJoystick;
    // Device vibration for that many seconds.
    std::function<void(float fSeconds)> fnVibrate;

    // ---- Boxes and bases: the scene, stage and parameter-block words the box classes read ----
    // Scene: one battle-resource record per base index (0, 2, 4 player side; 1, 3, 5 enemy side).
    // Word 14 of side 0 is the advance word: cleared each frame by the object manager, set while a player
    // unit stands beyond the front line (x 4000 in mode 3).
    enum {
        GAS_AMOUNT = 0,
        GAS_CAPACITY = 1,
        GAS_NUCLEAR = 8,
        GAS_LIGHTNING = 9,
        GAS_AIRFIGHTER = 10,
        GAS_UNIT_ADVANCE = 14,
        GAS_WORDS = 15
    };
    float m_XBattleGAS[6][GAS_WORDS] = {};
    float fCombatBudget[6] = {}; // mode 5: the second resource pool of each side
    // The scene's tip panel (its own once attached): the hint it shows (2 not enough resource, 6 the base
    // under attack), its timer (0 = no panel; 1 starts it) and its closing counter. RaiseHint shows a hint.
    XOwnedWord<int> m_iHintKind, m_iTipTick, m_iTipClose;
    void RaiseHint(int iKind) {
        m_iHintKind = iKind;
        m_iTipTick = 1;
        m_iTipClose = 0;
    }
    int bTipShown = 0; // the base-under-attack tip has been shown this battle
    int bPlayerBaseHit = 0;                              // the player's base has been hit (the scene script reads it)
    // The scene's 90-frame hit windows of the player's and the enemy's base (its own once attached).
    XOwnedWord<int> m_iBaseHitTick, m_iEnemyBaseHitTick;
    int iStunLength = 0, iPlayerStunLength = 0;          // lightning lengths: last on any base, the player's first
    float fPlayerBaseX = 0;                              // the player's first-base x (fEnemyBaseX: the enemy's)
    // The player data of each side (six records by base index; 0 the player): the nation word is the flag's
    // motion and the nickname the commander name of its title. Null = none; not owned.
    const XGameUploadDatas* pSideDatas = nullptr;
    int Nation(int iSide) const { return pSideDatas && IsSide(iSide) ? pSideDatas[iSide].iNation : 0; }
    std::string CommanderName(int iSide) const {
        return pSideDatas && IsSide(iSide) ? pSideDatas[iSide].strNickname : std::string();
    }
    // The scene's loaded battle item sprite of an item type id, without loading it; null when not loaded.
    std::function<VXSPRITE*(int iTypeID)> fnFindItemSprite;
    VXSPRITE* FindItemSprite(int iTypeID) const { return fnFindItemSprite ? fnFindItemSprite(iTypeID) : nullptr; }
    // Stage.
    // The stage's m_iBaseEnergy (2 after the player's base-energy item): while 1 or 2 the player's first base
    // takes no hits; its HP bar turns 2 back to 0 and starts the refill.
    XStageWord iBaseEnergy;
    float fStageScore = 0;      // the stage score (+30 for a weapon box)
    float fBoxScore = 0;        // the box-destruction score of the result screen
    int bLeftEdgeLock = 0;      // boxes more than 270 behind the locked left edge remove themselves
    float fLeftEdgeX = 0;
    int bBaseEntry = 0; // the player's advancing base clears the entry objects when it arrives
    CXObjLink pBaseEntry[8];
    int bBoxRowLaid = 0;          // the row of 567s is laid once per battle
    // Per side: models 3 and 4 show their map effect in game mode 0 (the stage table's enemy base level
    // turns it on for the enemy side).
    int iBaseEffect[2] = {};
    XOwnedWord<float> fEnemyBaseHPFactor; // the stage's enemy base HP rate: multiplies its HP and DP when not 0
    XStageWord iStageQuest;       // the stage's quest number
    int bStageQuestDone = 0;
    // The stage's blood colour of a colour count (CXGameUIStage::GetPlayerBloodColor); without a stage red.
    std::function<PVRTVec4(int iCount)> fnGetBloodColor;
    int iStage12Switch = 0;           // stage type 12: the marching base reached the enemy base
    // Parameter block and save records.
    // The data singleton's stop flag (the hold flag the stage's item accounting also obeys): no box HP
    // bars, in-battle buttons idle, no saved-count changes.
    XOwnedWord<int> bReplayStop;
    int64_t iLightningTips = 0; // options extension: lightning tips shown
    // The item manager's side lists (0 player, 1 enemy); a taken item goes to the front.
    struct XSideItem {
        int iKind = 0;
        float fRate = 0; // kind 15: trigger rate as a fraction of full HP
        int bUsed = 0;
        CXGameUIItem* pItem = nullptr; // the item manager's item this entry mirrors; not owned
    };
    std::vector<XSideItem> vSideItems[2];

    // ---- Boxes at work: the scene, stage and parameter-block words of box movement, checks and attacks ----
    int iBattleState = 0;          // scene battle state: in-battle buttons act from 15
    XOwnedWord<int> m_bBattleReady; // the scene's battle-ready word; the advancing base's arrival at the entry sets it
    int iSceneFreeze = 0;          // data singleton: a scripted scene holds the battle
    int bBaseTargetSwitch = 0;     // 0: mechanics take an opposing base as target
    int iMarchGap = 0;             // stage type 12: the following enemy base keeps this gap
    int iMarchCounter = 0;         // +1 every 5 ticks while the marching base moves
    int iMarchLength = 0;          // the march ends once the counter exceeds it
    float fBattleAreaShift = 0;    // the parameter block's battle-area shift
    float fEnemyEdgeX = 0;         // the following enemy base's x plus its width during the march
    // The stage's strip y and strip offset: the vertical base of the looping strips and of the vertically
    // moving background pieces.
    float fStripY = 0, fStripOffset = 0;
    int bCurrentStageCleared = 0;  // the save record shows the current stage cleared once (progress past it)
    // A side's automatic-play profile for the in-battle button: three chances (percent), two HP ratios.
    std::function<void(int iSide, float (&fChance)[3], float (&fRatio)[2])> fnButtonPlayProfile;
    // Whether a side's play-type list holds that unit type (the carrier loads only those heroes).
    std::function<bool(int iSide, int iType)> fnIsPlayTypeListed;

    // ---- Level tables, read where they live (sides by base index 0..5; 0 player, 1 enemy) ----
    // The stage's per-side stat tables: stat 0 holds the side's base level and the kind of its base.
    const XSideStat (*pSideStat)[XSideStat::ID_STATS] = nullptr;
    // The parameter block's per-side base tables (entry 0 also the side's battleship type), defence item
    // tables (entry n: defence slot n) and mechanic tables (entry k: mechanic type 595 + k). Not owned.
    const XGameVSPlayer (*pBaseTables)[XGAME_PLAYER_UNITS] = nullptr;
    XGameBattleItem (*pDefenseItems)[XGAME_PLAYER_UNITS] = nullptr;
    const XGameVSPlayer (*pMechanicTables)[XGAME_PLAYER_UNITS] = nullptr;
    static bool IsSide(int iSide) { return iSide >= 0 && iSide < XSideStat::ID_SIDES; }
    int64_t SideStatLV(int iSide, int iStat) const {
        return pSideStat && IsSide(iSide) && iStat >= 0 && iStat < XSideStat::ID_STATS ? pSideStat[iSide][iStat].fLV : 0;
    }
    int64_t BaseLV(int iSide) const { return SideStatLV(iSide, 0); }
    // The side's base model (base type id - 541); -1 without the stage's tables.
    int BaseModel(int iSide) const { return pSideStat && IsSide(iSide) ? pSideStat[iSide][0].iKind : -1; }
    // The model of a side's second base: the battleship type of the side table that base stands for.
    int SecondBaseModel(int iSide) const {
        return pBaseTables ? pBaseTables[iSide == 0 ? 2 : 3][0].iFamily : 0;
    }
    // The level of defence slot 0..7 of a side (the 64-bit word at byte 16 of its entry).
    int64_t DefenseLV(int iSide, int iSlot) const {
        if (!pDefenseItems || !IsSide(iSide) || iSlot < 0 || iSlot >= 8) return 0;
        int64_t lv;
        std::memcpy(&lv, &pDefenseItems[iSide][iSlot].iValue[3], sizeof lv);
        return lv;
    }
    // An install of defence item 296.. finished: the player's count of it falls by one, not below 0.
    void SpendDefenseItem(int iItem) {
        const int n = iItem - 296;
        if (!pDefenseItems || n < 0 || n >= XGAME_PLAYER_UNITS) return;
        XGameBattleItem& e = pDefenseItems[0][n];
        if (e.Count() > 0) e.SetCount(e.Count() - 1);
    }
    int64_t MechanicLV(int iSide, int k) const {
        return pMechanicTables && IsSide(iSide) && k >= 0 && k < 3 ? pMechanicTables[iSide][k].iLV : 0;
    }
    // A side's level of hero index 0..62 from its unit table; the player's table entry is filled only
    // once such a hero joins, so before that the player's level is the saved one.
    int64_t HeroLV(int iSide, int iHero) const {
        if (iHero < 0 || iHero > 62 || !IsSide(iSide)) return 0;
        const int64_t lv = pVSPlayer ? pVSPlayer[iSide][iHero].iLV : 0;
        return lv == 0 && iSide == 0 && pHeroSaved ? pHeroSaved[iHero].fUnitLV : lv;
    }

    // The slot of base index 0..5 (0 and 1 the sides' first bases); null for another index.
    CXObjLink* GetBaseSlot(int iIndex) {
        switch (iIndex) {
        case 0: return &pPlayerBase;
        case 1: return &pEnemyBase;
        case 2: return &pPlayerBases[1];
        case 3: return &pEnemyBases[1];
        case 4: return &pPlayerBases[2];
        case 5: return &pEnemyBases[2];
        default: return nullptr;
        }
    }
    // Battle resource earned for destroying a box of that HP.
    static float GetEarnBattleGAS(float fHP, float fRate) { return fHP * (0.025f + 0.001f * fRate); }
    void GetPlayerBloodColor(int iCount, PVRTVec4& vOut) const {
        vOut = fnGetBloodColor ? fnGetBloodColor(iCount) : PVRTVec4(1, 0, 0, 1);
    }
    // 0 when the stage's quest is done or another; quest 34 with a flag is marked done and answers 1.
    int OnMoveStageQuest(int iQuest, int bFlag, CXObj* pObj) {
        if (fnMoveStageQuest) return fnMoveStageQuest(iQuest, bFlag, pObj);
        if (bStageQuestDone || iStageQuest != iQuest) return 0;
        if (iQuest == 34 && bFlag) {
            bStageQuestDone = 1;
            return 1;
        }
        return 0;
    }
    // The saved defence-item count falls by one (not during a replay).
    void ResetDefenseItemsResult(int iItem) {
        if (!bReplayStop && fnResetDefenseItem) fnResetDefenseItem(iItem);
    }
    void SetBaseStatLV() {
        if (fnSetBaseStatLV) fnSetBaseStatLV();
    }
    std::function<void(int iItem)> fnResetDefenseItem;
    std::function<void()> fnSetBaseStatLV;
    // Runs a side's battle item once (0 player, 1 enemy: CXGameUIItem::OnMovePlayer / OnMoveEnemy).
    std::function<void(int iSide, XSideItem& item)> fnMoveSideItem;
    // Gives the enemy side battle item k (0..12).
    std::function<void(int k)> fnSetEnemyItems;
    // The battle sprite of a UI sprite group, loaded once (CXGameUIScene::LoadSpriteGameBattle).
    std::function<VXSPRITE*(int iGroup)> fnLoadSpriteGameBattle;
    // ---- Bases and the boss item ----
    // An entry of the scene's battle sprite table as it stands (no load); null when empty.
    std::function<VXSPRITE*(int n)> fnGetSpriteGameBattle;
    int iEnemyItemType = 0; // the enemy side's battle item (273 meteor, 274 lightning, 276 zombie bomb)
    // Registers a unit's battle sprite sheet for a side (CXGameUIPlayType::CreateBattlePlayer).
    std::function<void(int iSide, int iType)> fnCreateBattlePlayer;
    // Writes the options-extension record at once.
    std::function<void()> fnSaveOptionsExt;

    // ---- Ground impacts and death effects ----
    // The stage background's effect sheet as the scene keeps it in its battle sheet table (7 motions or
    // more, motion 6 the ground debris); null: no debris. Not owned.
    static constexpr int c_iBackGndFxSlot = 95;
    VXSPRITE* GetBackGndFx() const { return fnGetSpriteGameBattle ? fnGetSpriteGameBattle(c_iBackGndFxSlot) : nullptr; }
    // The costume sprite a side wears for a unit type (the user's costume word of that type, its sprite
    // (type - 1) x 2 + costume in the side's costume list); null: no costume or not loaded.
    std::function<VXSPRITE*(int iSide, int iType)> fnGetCostumeSprite;

    // ---- Suits and mechanics of the actors ----
    // The player suit table (4 groups of 128 entries) and the enemy suit table of each player slot; null =
    // none (all suit factors zero). Not owned.
    const XGameSuitFactors (*pPlayerSuits)[XGAME_PLAYER_UNITS] = nullptr;
    const XGameEnemySuit (*pEnemySuits)[XGAME_PLAYER_UNITS] = nullptr;
    // The mechanic id (140000..140002, 0 none) that the saved equipment gives hero index 0..61.
    std::function<int(int iHero)> fnGetHeroMechanic;
    // The scene's loaded sheet of mechanic 0..2; null = not loaded (the mechanic is not made).
    std::function<VXSPRITE*(int iIndex)> fnGetMechanicSprite;
};
