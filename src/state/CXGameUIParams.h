// The run-time parameter block: what the lobby chose, what the server sent and the battle's tables.
// Not saved; it outlives view rebuilds. Lobby, battle UI and server readers use its members directly.
#pragma once

#include "shell/CXSingleton.h"
#include "state/XBattleSlotExt.h"
#include "state/XGameVSPlayer.h"

#include <cstddef>
#include <cstdint>
#include <string>

class CXGameUINetWork;
class CXObj;

// One hero entry of the event parse block.
struct XGameEventHeroes {
    virtual ~XGameEventHeroes() = default;
    int32_t iValue[8] = {};
};

// Parse block of the server's event text.
struct XGameEventParams {
    virtual ~XGameEventParams() = default;
    int32_t iHeader[3] = {};
    XGameEventHeroes XHeroes[64];
};

class CXGameUIParams : public CXSingleton<CXGameUIParams> {
public:
    enum {
        ID_PAID_DAY_01,
        ID_PAID_DAY_02,
        ID_PAID_DAY_03,
        ID_PAID_DAY_04,
        ID_PAID_DAY_05,
        ID_PAID_DAY_06,
        ID_PAID_DAY_07,
        ID_PAID_DAY_COUNT
    };
    enum { ID_ADV_PLACEMENTS = 7, ID_SERVER_SWITCHES = 19, ID_PLAY_PARAMS = 6 };

    // Reads the options-extension record (the saved language), so the save records must exist first.
    CXGameUIParams();
    ~CXGameUIParams() override;

    // Device language, then the saved choice of the options-extension record when it is not 0.
    void SetCurrentLanguage();
    // Text slot of a device language code ("fr", "de-AT", ...): 0 for a language without a slot.
    static int GetDeviceLanguageCode(const std::string& language);
    // m_iLanguageCode clamped to 0..8 and stored back.
    int GetLanguageCode();
    void SetLanguageCode(int code) { m_iLanguageCode = code; }
    // Ad flag of placement 0..6; 0 for any other placement.
    int GetGameADV(int placement) const;
    int64_t GetCurrentStage() const { return m_iCurrentStage; }
    void SetBattle(int value) { m_iBattleEnvironment = value; }
    void ResetBattle() { m_iBattleEnvironment = 0; }
    void GetBattleFile(std::string& /*name*/) const {}
    void ResetBattleFactory() {}

    void SetEquipSuits(int group, int suit, float& w1, float& w2, float& w3, float& w4, float& w5, float& w6, float& w7,
                       float& w8) const;
    void SetEnemyEquipSuits(int slot, int suit, float& w1, float& w2, float& w3, float& w4, float& w5, float& w6,
                            float& w7, float& w8) const;
    void SetAttackParams(int group, int suit, float& a1, float& a2, float& a3) const;
    void SetEquipCostumeID(int, int, float&, float&, float&, float&, float&, float&, float&, float&) const {}
    void SetEquipCostumeExp(int, int, float&, float&, float&, float&, float&, float&, float&, float&) const {}
    int IsEnableCostumeID(int /*id*/) const { return 0; }
    void ResetSuitsAbility();
    void ResetGetSuits();
    void ResetBattleGameParams();
    // Delivers pack m_iPackNumber (m_iPackCount times for the currency packs).
    void OnCompleteInApps();

    // 1. Header
    CXGameUINetWork* m_pXGameUINetWork = nullptr;

    // 2. Battle selection and mode counters
    int32_t m_iGameModeSub = 0;
    int32_t m_iCampaignSlot = 0;
    int32_t m_iMainMenuUnitTabPending = 0; // the unit tab a refused hero-window close restored
    int64_t m_iCurrentStage = 0;
    int32_t m_iBattleStartRequest = 0;
    int64_t m_iWaveZoruzirazovLV = 10;
    int64_t m_iDamagedZoruzirazov = 0;
    int64_t m_iWaveZoruzirazov = 0;
    int64_t m_iWaveLV = 0;
    int64_t m_iDamagedWave = 0;
    int64_t m_iZombiesLV = 0;
    int64_t m_iDamagedZombies = 0;
    int32_t m_iZombiesMode[2] = {};
    int64_t m_iCurrentShark = 0;
    int32_t m_iTimeAttackMap[4] = {};
    int32_t m_iMapCamera[2] = {};
    int32_t m_iRankingShowdown[4] = {};
    int32_t m_iBattleShowdownEnemygold = 0;
    int32_t m_iBattleShowdownEnemygems = 0;
    int32_t m_iGameOverNext[3] = {}; // next-stage choices of modes 0/1, 2 and 5
    int32_t m_iMiniShop[4] = {};
    int32_t m_iBattleSelectedStage = 0;
    int32_t m_iPVPFieldIndex = 0; // the battlefield length choice 0..8 of a PVP battle
    int32_t m_iStageLoader = 0;
    // Words of the shell's pop-up answers and lobby set-up.
    int32_t m_iBattleMode = 0; // 0..3; 0 runs the stage scene-script set-up while loading
    int32_t m_iMissionChain = 0;
    int32_t m_iBattleEndChoice[4] = {}; // raised by pop-ups 7, 6, 8 and 9
    int32_t m_iOpponentData = 0;        // gates the opponent costume pass of the lobby set-up
    int64_t m_iOfflineTime = 0;         // seconds, from the server timer reader
    // The device time the next away time counts from, kept here until the away reward (or the drop of
    // an unopened one) saves it: saved with the reading, a kill with the window open lost the reward.
    int64_t m_iOfflineTimePending = 0;
    int32_t m_iReviewStep = 0;          // 0..2
    int32_t m_iFreeGoldCount = 0;
    int32_t m_iLobbyValue240 = 0; // copied from options-extension byte 240
    int32_t m_bSideStatSet = 0;   // the stage filled side 0's stats; the PVP lobby clears it
    char m_strFriendGameID[64] = {};
    int32_t m_iDistanceLabel = 0; // index into c_strDistanceLabel
    int32_t m_iWideFrame = 0;     // campaign stages of type 12 framed wider; nothing sets it
    int32_t m_iBattleEnvironment = 0;
    int32_t m_iPackNumber = -1;
    int32_t m_iPackSpare = -1;
    int32_t m_iPackCount = 1;
    int32_t m_iPackBonus100 = 0;
    // While set, only factory items 259, 261, 263 and 265 may be preselected by the shop.
    int32_t m_bRestrictedFactoryItems = 0;

    // 3. Language: 0 English, 1 Korean, 2 Russian, 3 Portuguese, 6 Spanish, 7 German, 8 French
    int32_t m_iLanguageCode = 0;

    // 4. Server texts
    std::string m_strGameUpdate[2]; // [1]: the link of link 1
    std::string m_strNewRelease[4]; // [1]: the link of link 7
    int32_t m_iGameVersion[2] = {};
    int64_t m_iCurrentTimer = 0;
    // [4] is the interstitial ad frequency m_iAdvFullScreen.
    int32_t m_iGameParams[ID_SERVER_SWITCHES] = {0, 0, 30, 0, 0, 0, 0, 150, 0, 0, 0, 0, 0, 3, 0, 1, 0, 0, 1};
    float m_fPlayParams[ID_PLAY_PARAMS] = {0, 0.1f, 0.6f, 0.6f, 0, 0}; // [0] the shark base
    std::string m_strPlayID;
    std::string m_strSpare[15];
    int32_t m_iCloudMessage[3] = {};
    unsigned char m_cCloudMessage[16] = {};
    std::string m_strAdsUpdate[3];
    int32_t m_iAdsUpdate[2] = {};
    int32_t m_iAdVideoCount = 0;
    int32_t m_iAdvFullScreen = 0; // interstitial decisions counted since the last due one (not saved)
    std::string m_strGameAds[4]; // [1]: the package name of link 0

    // 5. Event parse block
    XGameEventParams m_XGameEventParams;

    // 6. Offer and ad switches
    int32_t m_iShowEventPack[2] = {}; // [0] the event-pack notice (lobby button 346 takes it), [1] its alternating counter
    std::string m_strOfferSpare[3];
    int32_t m_iAdvDefault = 1;
    int32_t m_iSalesEvent = 0;
    int32_t m_iSceneClear = 0;
    int32_t m_iPremiumPackEvent = 0;
    int32_t m_iSceneCarryCount = 0;
    enum {
        ID_OS_FIRST,
        ID_OS_REWARD,
        ID_OS_THIRD,
        ID_OS_EVENTCASH,
        ID_OS_IMAGE,
        ID_OS_RANKING,
        ID_OS_SKIPPED,
        ID_OS_ADV_FLAGS,
        ID_OS_COUNT = ID_OS_ADV_FLAGS + ID_ADV_PLACEMENTS
    };
    int32_t m_iGameADV_IOS[ID_OS_COUNT] = {};

    // 7. Per-player unit tables [player slot][unit index]
    XGameVSPlayer m_XGameVSPlayer[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    XGameVSPlayer m_XGameBaseLV[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    XGameVSPlayer m_XGameVSPlayerSaved[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    XGameVSPlayer m_XGameBaseLVSaved[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    XGameVSPlayer m_XGameMechanicLV[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    XGameVSPlayer m_XGameNewDeck[XGAME_PLAYER_SLOTS][8] = {};
    XGameVSPlayer m_XGameNewDeck02[XGAME_PLAYER_SLOTS][8] = {};

    // 8. Battle-side scalars
    int32_t m_iBattlePVPReward = 0;
    int32_t m_iBattleLoseGold = 0;
    // The PVP build's reward from the opponent's strength (the win gold of reward mode 1).
    int32_t m_iBattlePVPGoldReward = 0;
    int32_t m_iBattlePVPResult[4] = {};
    // 0 and 1: one base per side; 2 or 3 bases (players) per team.
    int32_t m_iBasesPerSide = 0;
    float m_fBattleAreaPosMaxX = 0;
    // A second battle-area value the camera adds to its right limit (the camera-check word).
    float m_fBattleAreaPosMaxX02 = 0;
    // The boss of a boss stage (0 none), its strength (0: 0.5), count, shot kind and the bosses made; the
    // extra enemy sides (1 or 2) of stage types 5, 10 and 12; game mode 7's allied base.
    int32_t m_iBossID = 0;
    float m_fBossParam = 0;
    int32_t m_iBossCount = 0;
    int32_t m_iBossShoot = 0;
    CXObj* m_pBossObjects[8] = {};
    int32_t m_iExtraEnemySides = 0;
    int32_t m_bZombiesAlly = 0;
    // The battle copy of the player's deck slots: three pages of eight, taken at the battle set-up.
    XBattleSlotExt m_XBattleDeckSlot[3][8] = {};

    // 9. Enemy suit tables
    XGameEnemySuit m_XEnemySuits[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    int32_t m_iEnemySuitsCount[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    XGameEnemySuit m_XEnemySuitsSaved[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    int32_t m_iEnemySuitsCountSaved[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};

    // 10. Game mode and battle block
    // 0 campaign, 1 PVP, 2 arcade, 3 Zoruzirazov waves, 4 waves, 5 field, 6 and 7 stage-like, 8 ranking duel.
    int32_t m_iGameMode = 0;
    int32_t m_iResetBattleRequest = 0;
    int32_t m_iReturnCombatEnd = 0; // reopen the combat window after the view restart
    int32_t m_iModeSpare[8] = {};
    unsigned char m_cSpareBlock01[1280] = {};
    unsigned char m_cSpareBlock02[3840] = {};
    unsigned char m_cSpareBlock03[1280] = {};
    unsigned char m_cSpareBlock04[3880] = {};
    int32_t m_iFactoryPurchase[3] = {};
    int32_t m_iFactoryHit = 0;
    int32_t m_iFactoryGameOver[2] = {};
    int32_t m_iFactorySpare = -1;
    // Battle parameter block (ResetBattleGameParams).
    int32_t m_iStageType = 0;
    int32_t m_iStageGoalKind = 0; // 2: the survive stage's goal reads its second text
    int32_t m_iStageTypeSpare = 0;
    int32_t m_iStageTypeValue = 0; // obstacle layout 0-4 of stage type 7
    int32_t m_iBattleLimit = 99;
    struct XMission {
        float fSizeFactor;
        int32_t iTargetType;
        int32_t iTargetCount;
        int32_t iTips;
        int32_t iBossFactory;
        int32_t iPad;
        int64_t iTargets[8];
        int32_t iHitDeath;
    } m_XMission = {};
    int32_t m_iMissionStage = 0;
    int32_t m_iBattleSlotPurchase[4] = {};
    int32_t m_iMiniShopDraw[2] = {};
    int32_t m_iPVPClear = 0;
    struct XSparePair {
        int32_t i;
        int64_t f;
    } m_XSparePairs[8] = {};

    // 11. Item tables [player slot][item]
    XGameBattleItem m_XFactoryItems[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    XGameBattleItem m_XFactoryItemsSaved[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    XGameBattleItem m_XDefenseItems[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    XGameBattleItem m_XDefenseItemsSaved[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};

    // 12. Player suit table [group][suit]; nothing writes it.
    XGameSuitFactors m_XPlayerSuits[8][XGAME_PLAYER_UNITS] = {};

    // 13. Paid-day words by ID_PAID_DAY_01 onward
    int32_t m_iGameMiniShopPaidDay[ID_PAID_DAY_COUNT] = {};

    // 14. End-of-battle words: lobby re-entry flags read once after the view restart, the time-attack
    // step, the PVP-type reward gems, the combat scores and the showdown duel's values.
    int32_t m_iReturnArcade = 0;
    int32_t m_iReturnCombat = 0;
    int32_t m_iReturnCombatBase = 0;
    int32_t m_iReturnShowdown = 0;
    int32_t m_iTimeAttackStep = 0;
    int32_t m_iBattleRewardGems = 0; // the gold reward is m_iBattlePVPReward
    int32_t m_iGameVSPlayType = 0;   // the VS lobby's play type of the coming battle (-4 arcade)
    int64_t m_iCombatScore = 0; // the combat score; its bonus base is m_iBattleCombatGold
    int32_t m_iBattleShowdownLoseGold = 0;
    int32_t m_iBattleShowdownLoseGems = 0;
    std::string m_strRankingShowdownEnemy;
    // The first opponent's PVP score as the PVP lobby built the battle.
    int64_t m_iPVPOpponentScore = 0;
    // The PVP lobby: 1 from its opening until it closes.
    int32_t m_iBattlePVPMode = 0;
    // The duel's two ranking places (the server client fills the words).
    int32_t& RankingShowdownMy() { return m_iRankingShowdown[0]; }
    int32_t& RankingShowdownEnemy() { return m_iRankingShowdown[1]; }

    // Blocks the battle overlays and the damage display's skill-up notice while set.
    int32_t m_bOverlayLock = 0;

    // Stage type 2: the upgrades per enemy button and the battle frame after which they fire once.
    int32_t m_iStageTypeCount = 0;
    int32_t m_iStageTypeFrame = 0;

    // Lobby: event packs offered (gold button 373 sets it on its first frame); the PVP state of the lobby's
    // PVP button (3 hides it, 1 and 2 change its line).
    int32_t m_bGameEventPackEnable = 0;
    int32_t m_iPVPState = 0;
    int64_t m_iCurrentStage02 = 0; // the stage index of the second route

    // Lobby requests the lobby buttons consume: the return from a versus battle, the campaign start (the
    // event-pack notice is m_iShowEventPack[0]); the combat choice pending blocks the battle button.
    int32_t m_bVersusReturnRequest = 0;
    int32_t m_bCampaignRequest = 0;
    int32_t m_iCombatChoice = 0;
    // Combat mode: the battle armed by the combat lobby, its gold prize, the battle-start words START clears.
    int32_t m_iBattleCombatReady = 0;
    int32_t m_iBattleCombatGold = 0;
    int32_t m_XBattleCombatStart[8] = {};

    // VS sides' suits by record index: the suit id and its level, and the second copies a loaded
    // opponent keeps.
    int32_t m_iGameVSSuits[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    float m_fGameVSSuitsLV[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    int32_t m_iGameVSSuitsSaved[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    float m_fGameVSSuitsLVSaved[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};

    // Combat spawners: per camp (0 player, 1 enemy) eight entries whose gauge sends a unit when it fills.
    struct XCombatSpawner {
        int32_t iType = 0;
        float fGauge = 0, fStep = 0, fMax = 0;
        int32_t iLeft = 0;
    };
    XCombatSpawner m_XCombatTable[2][8] = {};
};

// The mission block is the 23 words after m_iBattleLimit that ResetBattleGameParams clears.
static_assert(offsetof(CXGameUIParams::XMission, iHitDeath) == 22 * 4);
