// The battle's life: start, checks, clear, game over and results.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/core/CXObjLink.h"
#include "render/PVRTVec.h"
#include "stage/XGameResult.h"
#include "stage/XSideStat.h"

struct XStageCreateInit;
class CXObj;
class CXPlayer;
class CXGameUIScene;
class CXGameRankingPVP;
struct XBattleWorld;
struct XStageStartKind;

// A placement entry of a decorative battle object (SetBattleStageObjects reads entries 0-6).
struct XBoxMovingParams {
    int iItemID = 0;  // item object carried (entries 3 and 4); 0 none
    int iVariant = 0; // variant of the special items 648 and 649
    int bPresent = 0;
    float fScale = 0; // 0: unchanged
    float vOffset[2] = {};
    float fDepth = 0;
    float vItemScale[3] = {};
};
static_assert(sizeof(XBoxMovingParams) == 10 * 4);

struct CXButton;

// Game modes of the parameter block's m_iGameMode.
enum {
    ID_BATTLEMODE_CAMPAIGN = 0,
    ID_BATTLEMODE_PVP = 1,
    ID_BATTLEMODE_ARCADE = 2,
    ID_BATTLEMODE_ZORUZIRAZOV = 3,
    ID_BATTLEMODE_WAVE = 4,
    ID_BATTLEMODE_COMBAT = 5,
    ID_BATTLEMODE_COMBATBASE = 6,
    ID_BATTLEMODE_ZOMBIES = 7,
    ID_BATTLEMODE_SHOWDOWN = 8,
};

class CXGameUIStage {
public:
    CXGameUIStage();
    virtual ~CXGameUIStage();
    CXGameUIStage(const CXGameUIStage&) = delete;
    CXGameUIStage& operator=(const CXGameUIStage&) = delete;

    // Fills the six side stat tables for this battle (run once by the constructor).
    void OnSetInit();
    // Side 0's stat levels from the saved base levels and the chosen battleship.
    void SetBaseStatLV();
    // First-frame set-up: gem limit, camera areas, battle-area bounds from the first bases.
    void Initialize();
    // The per-frame update and draw; the hub runs them before the scene panel and the scene.
    void OnTransform();
    void OnRender2D();
    void OnMove();
    void OnCheck();
    void OnDraw();
    // 1 once the battle is won or lost.
    int IsGameStageEnd() const { return m_iGameOverFrame != 0 || m_iStageClearFrame != 0 ? 1 : 0; }
    int IsCameraAreaMax() const;
    // The mode-5 end: both budgets spent, then the live units (or the resource) decide every 90 frames.
    void OnCheckCombatEnd();

    // Per drawn frame: the quest checks, then the intro panel and its close.
    void OnDrawStageQuest();
    // Hooks with no body and no caller.
    void OnMoveAreaPoint() {}
    void OnMoveAreaTime() {}
    void OnDrawGameContinue() {}
    void OnDrawStageClear() {}
    void OnDrawAreaGoMessage();
    // The go sign shows for 15 frames of every 30 up to frame 150 of its counter.
    bool IsAreaGoMessageShown() const;
    void OnDrawAreaTime();

    // Core members in their order.
    int m_iEnemyBaseCountDown = 0;
    int m_iFrameCount = 0;
    int m_iAreaGoFrame = 0;
    int m_iAreaTimeFrame = 0;
    int m_iGameResultFrame = 0;
    int m_iGameResultDoneFrame = 0;
    int m_iGameResultButtonFrame = 0;
    int m_iGameOverFrame = 0;
    int m_iStageClearFrame = 0;
    int m_bJoyStickHint = 0; // the joystick hint flag; the joystick drawing clears it
    // The enemy level factor of the battle's set-up (stage number x 0.04, halved below 29): side 1's stat
    // levels start at its whole part, and a campaign front line keeps them there (doubled while the player
    // is strong).
    float m_fEnemyBaseLevel = 0;
    int m_iCombatCheckFrame = 0;
    int m_iCombatGameOverFrame = 0;
    // The opponents' mechanics and the enemy suit flag (suit 100163) the combat set-up hands over.
    int m_iStageEnemyMechanic[3] = {};
    int m_iStageEnemySuitFlag = 0;
    float m_fBattleGemsLimit = 0;
    int m_bGameResultSet = 0;
    int m_bGameOverSet = 0;
    XGameResult m_XGameResult;
    int64_t m_iStageIndex = 0;
    int m_iStageClearBattleFrame = 0;
    int m_iStageTypeSaved = 0;
    int m_iBattleTimeFrame = 0;
    CXButton* m_pXButton = nullptr; // ten end-screen buttons, owned
    // Continue and count-down of the game-over screen.
    int m_bContinueEnable = 1;
    int m_iContinueTime = 9;
    int m_iCountDown = 9;
    // The AI levels the units read; the third starts at 1.
    float m_fLevelAI[3] = {0, 0, 1};
    // Ten camera area records (x, three words, flag) and the current one; nothing fills them.
    struct XCameraArea {
        float fPosX = 0;
        int iWord[3] = {};
        int bAreaMax = 0;
    } m_XCameraArea[10];
    int m_iCameraArea = 0;
    // Whether a unit type has a shop face texture "ui_face%02d": none has.
    static int IsSpritePlayerIDFace(int /*type*/) { return 0; }
    XSideStat m_XSideStat[XSideStat::ID_SIDES][XSideStat::ID_STATS] = {};

    void SetRenderShop() {}
    // The per-frame scene script of a campaign stage (and the battle objects of PVP and arcade maps);
    // with m_bSceneScriptLoading set it only marks the stage for the loading.
    void SetSceneScript();

    // Stage tables. The dispatcher asks stage index + 1 for its table (any index outside 0-399 gives
    // stage 1), stores it in the scene and returns it; the caller has freed the previous one.
    XStageCreateInit* SetStageCreateInit(int64_t iStage);
    // Each stores its record count, then returns a new[] array of that many records; the caller owns it.
    XStageCreateInit* GetStageCreateInit01();
    XStageCreateInit* GetStageCreateInit02();
    XStageCreateInit* GetStageCreateInit03();
    XStageCreateInit* GetStageCreateInit04();
    XStageCreateInit* GetStageCreateInit05();
    XStageCreateInit* GetStageCreateInit06();
    XStageCreateInit* GetStageCreateInit07();
    XStageCreateInit* GetStageCreateInit08();
    XStageCreateInit* GetStageCreateInit09();
    XStageCreateInit* GetStageCreateInit10();
    XStageCreateInit* GetStageCreateInit11();
    XStageCreateInit* GetStageCreateInit12();
    XStageCreateInit* GetStageCreateInit13();
    XStageCreateInit* GetStageCreateInit14();
    XStageCreateInit* GetStageCreateInit15();
    XStageCreateInit* GetStageCreateInit16();
    XStageCreateInit* GetStageCreateInit17();
    XStageCreateInit* GetStageCreateInit18();
    XStageCreateInit* GetStageCreateInit19();
    XStageCreateInit* GetStageCreateInit20();
    XStageCreateInit* GetStageCreateInit21();
    XStageCreateInit* GetStageCreateInit22();
    XStageCreateInit* GetStageCreateInit23();
    XStageCreateInit* GetStageCreateInit24();
    XStageCreateInit* GetStageCreateInit25();
    XStageCreateInit* GetStageCreateInit26();
    XStageCreateInit* GetStageCreateInit27();
    XStageCreateInit* GetStageCreateInit28();
    XStageCreateInit* GetStageCreateInit29();
    XStageCreateInit* GetStageCreateInit30();
    XStageCreateInit* GetStageCreateInit31();
    XStageCreateInit* GetStageCreateInit32();
    XStageCreateInit* GetStageCreateInit33();
    XStageCreateInit* GetStageCreateInit34();
    XStageCreateInit* GetStageCreateInit35();
    XStageCreateInit* GetStageCreateInit36();
    XStageCreateInit* GetStageCreateInit37();
    XStageCreateInit* GetStageCreateInit38();
    XStageCreateInit* GetStageCreateInit39();
    XStageCreateInit* GetStageCreateInit40();
    XStageCreateInit* GetStageCreateInit41();
    XStageCreateInit* GetStageCreateInit42();
    XStageCreateInit* GetStageCreateInit43();
    XStageCreateInit* GetStageCreateInit44();
    XStageCreateInit* GetStageCreateInit45();
    XStageCreateInit* GetStageCreateInit46();
    XStageCreateInit* GetStageCreateInit47();
    XStageCreateInit* GetStageCreateInit48();
    XStageCreateInit* GetStageCreateInit49();
    XStageCreateInit* GetStageCreateInit50();
    XStageCreateInit* GetStageCreateInit51();
    XStageCreateInit* GetStageCreateInit52();
    XStageCreateInit* GetStageCreateInit53();
    XStageCreateInit* GetStageCreateInit54();
    XStageCreateInit* GetStageCreateInit55();
    XStageCreateInit* GetStageCreateInit56();
    XStageCreateInit* GetStageCreateInit57();
    XStageCreateInit* GetStageCreateInit58();
    XStageCreateInit* GetStageCreateInit59();
    XStageCreateInit* GetStageCreateInit60();
    XStageCreateInit* GetStageCreateInit61();
    XStageCreateInit* GetStageCreateInit62();
    XStageCreateInit* GetStageCreateInit63();
    XStageCreateInit* GetStageCreateInit64();
    XStageCreateInit* GetStageCreateInit65();
    XStageCreateInit* GetStageCreateInit66();
    XStageCreateInit* GetStageCreateInit67();
    XStageCreateInit* GetStageCreateInit68();
    XStageCreateInit* GetStageCreateInit69();
    XStageCreateInit* GetStageCreateInit70();
    XStageCreateInit* GetStageCreateInit71();
    XStageCreateInit* GetStageCreateInit72();
    XStageCreateInit* GetStageCreateInit73();
    XStageCreateInit* GetStageCreateInit74();
    XStageCreateInit* GetStageCreateInit75();
    XStageCreateInit* GetStageCreateInit76();
    XStageCreateInit* GetStageCreateInit77();
    XStageCreateInit* GetStageCreateInit78();
    XStageCreateInit* GetStageCreateInit79();
    XStageCreateInit* GetStageCreateInit80();
    XStageCreateInit* GetStageCreateInit81();
    XStageCreateInit* GetStageCreateInit82();
    XStageCreateInit* GetStageCreateInit83();
    XStageCreateInit* GetStageCreateInit84();
    XStageCreateInit* GetStageCreateInit85();
    XStageCreateInit* GetStageCreateInit86();
    XStageCreateInit* GetStageCreateInit87();
    XStageCreateInit* GetStageCreateInit88();
    XStageCreateInit* GetStageCreateInit89();
    XStageCreateInit* GetStageCreateInit90();
    XStageCreateInit* GetStageCreateInit91();
    XStageCreateInit* GetStageCreateInit92();
    XStageCreateInit* GetStageCreateInit93();
    XStageCreateInit* GetStageCreateInit94();
    XStageCreateInit* GetStageCreateInit95();
    XStageCreateInit* GetStageCreateInit96();
    XStageCreateInit* GetStageCreateInit97();
    XStageCreateInit* GetStageCreateInit98();
    XStageCreateInit* GetStageCreateInit99();
    XStageCreateInit* GetStageCreateInit100();
    XStageCreateInit* GetStageCreateInit101();
    XStageCreateInit* GetStageCreateInit102();
    XStageCreateInit* GetStageCreateInit103();
    XStageCreateInit* GetStageCreateInit104();
    XStageCreateInit* GetStageCreateInit105();
    XStageCreateInit* GetStageCreateInit106();
    XStageCreateInit* GetStageCreateInit107();
    XStageCreateInit* GetStageCreateInit108();
    XStageCreateInit* GetStageCreateInit109();
    XStageCreateInit* GetStageCreateInit110();
    XStageCreateInit* GetStageCreateInit111();
    XStageCreateInit* GetStageCreateInit112();
    XStageCreateInit* GetStageCreateInit113();
    XStageCreateInit* GetStageCreateInit114();
    XStageCreateInit* GetStageCreateInit115();
    XStageCreateInit* GetStageCreateInit116();
    XStageCreateInit* GetStageCreateInit117();
    XStageCreateInit* GetStageCreateInit118();
    XStageCreateInit* GetStageCreateInit119();
    XStageCreateInit* GetStageCreateInit120();
    XStageCreateInit* GetStageCreateInit121();
    XStageCreateInit* GetStageCreateInit122();
    XStageCreateInit* GetStageCreateInit123();
    XStageCreateInit* GetStageCreateInit124();
    XStageCreateInit* GetStageCreateInit125();
    XStageCreateInit* GetStageCreateInit126();
    XStageCreateInit* GetStageCreateInit127();
    XStageCreateInit* GetStageCreateInit128();
    XStageCreateInit* GetStageCreateInit129();
    XStageCreateInit* GetStageCreateInit130();
    XStageCreateInit* GetStageCreateInit131();
    XStageCreateInit* GetStageCreateInit132();
    XStageCreateInit* GetStageCreateInit133();
    XStageCreateInit* GetStageCreateInit134();
    XStageCreateInit* GetStageCreateInit135();
    XStageCreateInit* GetStageCreateInit136();
    XStageCreateInit* GetStageCreateInit137();
    XStageCreateInit* GetStageCreateInit138();
    XStageCreateInit* GetStageCreateInit139();
    XStageCreateInit* GetStageCreateInit140();
    XStageCreateInit* GetStageCreateInit141();
    XStageCreateInit* GetStageCreateInit142();
    XStageCreateInit* GetStageCreateInit143();
    XStageCreateInit* GetStageCreateInit144();
    XStageCreateInit* GetStageCreateInit145();
    XStageCreateInit* GetStageCreateInit146();
    XStageCreateInit* GetStageCreateInit147();
    XStageCreateInit* GetStageCreateInit148();
    XStageCreateInit* GetStageCreateInit149();
    XStageCreateInit* GetStageCreateInit150();
    XStageCreateInit* GetStageCreateInit151();
    XStageCreateInit* GetStageCreateInit152();
    XStageCreateInit* GetStageCreateInit153();
    XStageCreateInit* GetStageCreateInit154();
    XStageCreateInit* GetStageCreateInit155();
    XStageCreateInit* GetStageCreateInit156();
    XStageCreateInit* GetStageCreateInit157();
    XStageCreateInit* GetStageCreateInit158();
    XStageCreateInit* GetStageCreateInit159();
    XStageCreateInit* GetStageCreateInit160();
    XStageCreateInit* GetStageCreateInit161();
    XStageCreateInit* GetStageCreateInit162();
    XStageCreateInit* GetStageCreateInit163();
    XStageCreateInit* GetStageCreateInit164();
    XStageCreateInit* GetStageCreateInit165();
    XStageCreateInit* GetStageCreateInit166();
    XStageCreateInit* GetStageCreateInit167();
    XStageCreateInit* GetStageCreateInit168();
    XStageCreateInit* GetStageCreateInit169();
    XStageCreateInit* GetStageCreateInit170();
    XStageCreateInit* GetStageCreateInit171();
    XStageCreateInit* GetStageCreateInit172();
    XStageCreateInit* GetStageCreateInit173();
    XStageCreateInit* GetStageCreateInit174();
    XStageCreateInit* GetStageCreateInit175();
    XStageCreateInit* GetStageCreateInit176();
    XStageCreateInit* GetStageCreateInit177();
    XStageCreateInit* GetStageCreateInit178();
    XStageCreateInit* GetStageCreateInit179();
    XStageCreateInit* GetStageCreateInit180();
    XStageCreateInit* GetStageCreateInit181();
    XStageCreateInit* GetStageCreateInit182();
    XStageCreateInit* GetStageCreateInit183();
    XStageCreateInit* GetStageCreateInit184();
    XStageCreateInit* GetStageCreateInit185();
    XStageCreateInit* GetStageCreateInit186();
    XStageCreateInit* GetStageCreateInit187();
    XStageCreateInit* GetStageCreateInit188();
    XStageCreateInit* GetStageCreateInit189();
    XStageCreateInit* GetStageCreateInit190();
    XStageCreateInit* GetStageCreateInit191();
    XStageCreateInit* GetStageCreateInit192();
    XStageCreateInit* GetStageCreateInit193();
    XStageCreateInit* GetStageCreateInit194();
    XStageCreateInit* GetStageCreateInit195();
    XStageCreateInit* GetStageCreateInit196();
    XStageCreateInit* GetStageCreateInit197();
    XStageCreateInit* GetStageCreateInit198();
    XStageCreateInit* GetStageCreateInit199();
    XStageCreateInit* GetStageCreateInit200();
    XStageCreateInit* GetStageCreateInit201();
    XStageCreateInit* GetStageCreateInit202();
    XStageCreateInit* GetStageCreateInit203();
    XStageCreateInit* GetStageCreateInit204();
    XStageCreateInit* GetStageCreateInit205();
    XStageCreateInit* GetStageCreateInit206();
    XStageCreateInit* GetStageCreateInit207();
    XStageCreateInit* GetStageCreateInit208();
    XStageCreateInit* GetStageCreateInit209();
    XStageCreateInit* GetStageCreateInit210();
    XStageCreateInit* GetStageCreateInit211();
    XStageCreateInit* GetStageCreateInit212();
    XStageCreateInit* GetStageCreateInit213();
    XStageCreateInit* GetStageCreateInit214();
    XStageCreateInit* GetStageCreateInit215();
    XStageCreateInit* GetStageCreateInit216();
    XStageCreateInit* GetStageCreateInit217();
    XStageCreateInit* GetStageCreateInit218();
    XStageCreateInit* GetStageCreateInit219();
    XStageCreateInit* GetStageCreateInit220();
    XStageCreateInit* GetStageCreateInit221();
    XStageCreateInit* GetStageCreateInit222();
    XStageCreateInit* GetStageCreateInit223();
    XStageCreateInit* GetStageCreateInit224();
    XStageCreateInit* GetStageCreateInit225();
    XStageCreateInit* GetStageCreateInit226();
    XStageCreateInit* GetStageCreateInit227();
    XStageCreateInit* GetStageCreateInit228();
    XStageCreateInit* GetStageCreateInit229();
    XStageCreateInit* GetStageCreateInit230();
    XStageCreateInit* GetStageCreateInit231();
    XStageCreateInit* GetStageCreateInit232();
    XStageCreateInit* GetStageCreateInit233();
    XStageCreateInit* GetStageCreateInit234();
    XStageCreateInit* GetStageCreateInit235();
    XStageCreateInit* GetStageCreateInit236();
    XStageCreateInit* GetStageCreateInit237();
    XStageCreateInit* GetStageCreateInit238();
    XStageCreateInit* GetStageCreateInit239();
    XStageCreateInit* GetStageCreateInit240();
    XStageCreateInit* GetStageCreateInit241();
    XStageCreateInit* GetStageCreateInit242();
    XStageCreateInit* GetStageCreateInit243();
    XStageCreateInit* GetStageCreateInit244();
    XStageCreateInit* GetStageCreateInit245();
    XStageCreateInit* GetStageCreateInit246();
    XStageCreateInit* GetStageCreateInit247();
    XStageCreateInit* GetStageCreateInit248();
    XStageCreateInit* GetStageCreateInit249();
    XStageCreateInit* GetStageCreateInit250();
    XStageCreateInit* GetStageCreateInit251();
    XStageCreateInit* GetStageCreateInit252();
    XStageCreateInit* GetStageCreateInit253();
    XStageCreateInit* GetStageCreateInit254();
    XStageCreateInit* GetStageCreateInit255();
    XStageCreateInit* GetStageCreateInit256();
    XStageCreateInit* GetStageCreateInit257();
    XStageCreateInit* GetStageCreateInit258();
    XStageCreateInit* GetStageCreateInit259();
    XStageCreateInit* GetStageCreateInit260();
    XStageCreateInit* GetStageCreateInit261();
    XStageCreateInit* GetStageCreateInit262();
    XStageCreateInit* GetStageCreateInit263();
    XStageCreateInit* GetStageCreateInit264();
    XStageCreateInit* GetStageCreateInit265();
    XStageCreateInit* GetStageCreateInit266();
    XStageCreateInit* GetStageCreateInit267();
    XStageCreateInit* GetStageCreateInit268();
    XStageCreateInit* GetStageCreateInit269();
    XStageCreateInit* GetStageCreateInit270();
    XStageCreateInit* GetStageCreateInit271();
    XStageCreateInit* GetStageCreateInit272();
    XStageCreateInit* GetStageCreateInit273();
    XStageCreateInit* GetStageCreateInit274();
    XStageCreateInit* GetStageCreateInit275();
    XStageCreateInit* GetStageCreateInit276();
    XStageCreateInit* GetStageCreateInit277();
    XStageCreateInit* GetStageCreateInit278();
    XStageCreateInit* GetStageCreateInit279();
    XStageCreateInit* GetStageCreateInit280();
    XStageCreateInit* GetStageCreateInit281();
    XStageCreateInit* GetStageCreateInit282();
    XStageCreateInit* GetStageCreateInit283();
    XStageCreateInit* GetStageCreateInit284();
    XStageCreateInit* GetStageCreateInit285();
    XStageCreateInit* GetStageCreateInit286();
    XStageCreateInit* GetStageCreateInit287();
    XStageCreateInit* GetStageCreateInit288();
    XStageCreateInit* GetStageCreateInit289();
    XStageCreateInit* GetStageCreateInit290();
    XStageCreateInit* GetStageCreateInit291();
    XStageCreateInit* GetStageCreateInit292();
    XStageCreateInit* GetStageCreateInit293();
    XStageCreateInit* GetStageCreateInit294();
    XStageCreateInit* GetStageCreateInit295();
    XStageCreateInit* GetStageCreateInit296();
    XStageCreateInit* GetStageCreateInit297();
    XStageCreateInit* GetStageCreateInit298();
    XStageCreateInit* GetStageCreateInit299();
    XStageCreateInit* GetStageCreateInit300();
    XStageCreateInit* GetStageCreateInit301();
    XStageCreateInit* GetStageCreateInit302();
    XStageCreateInit* GetStageCreateInit303();
    XStageCreateInit* GetStageCreateInit304();
    XStageCreateInit* GetStageCreateInit305();
    XStageCreateInit* GetStageCreateInit306();
    XStageCreateInit* GetStageCreateInit307();
    XStageCreateInit* GetStageCreateInit308();
    XStageCreateInit* GetStageCreateInit309();
    XStageCreateInit* GetStageCreateInit310();
    XStageCreateInit* GetStageCreateInit311();
    XStageCreateInit* GetStageCreateInit312();
    XStageCreateInit* GetStageCreateInit313();
    XStageCreateInit* GetStageCreateInit314();
    XStageCreateInit* GetStageCreateInit315();
    XStageCreateInit* GetStageCreateInit316();
    XStageCreateInit* GetStageCreateInit317();
    XStageCreateInit* GetStageCreateInit318();
    XStageCreateInit* GetStageCreateInit319();
    XStageCreateInit* GetStageCreateInit320();
    XStageCreateInit* GetStageCreateInit321();
    XStageCreateInit* GetStageCreateInit322();
    XStageCreateInit* GetStageCreateInit323();
    XStageCreateInit* GetStageCreateInit324();
    XStageCreateInit* GetStageCreateInit325();
    XStageCreateInit* GetStageCreateInit326();
    XStageCreateInit* GetStageCreateInit327();
    XStageCreateInit* GetStageCreateInit328();
    XStageCreateInit* GetStageCreateInit329();
    XStageCreateInit* GetStageCreateInit330();
    XStageCreateInit* GetStageCreateInit331();
    XStageCreateInit* GetStageCreateInit332();
    XStageCreateInit* GetStageCreateInit333();
    XStageCreateInit* GetStageCreateInit334();
    XStageCreateInit* GetStageCreateInit335();
    XStageCreateInit* GetStageCreateInit336();
    XStageCreateInit* GetStageCreateInit337();
    XStageCreateInit* GetStageCreateInit338();
    XStageCreateInit* GetStageCreateInit339();
    XStageCreateInit* GetStageCreateInit340();
    XStageCreateInit* GetStageCreateInit341();
    XStageCreateInit* GetStageCreateInit342();
    XStageCreateInit* GetStageCreateInit343();
    XStageCreateInit* GetStageCreateInit344();
    XStageCreateInit* GetStageCreateInit345();
    XStageCreateInit* GetStageCreateInit346();
    XStageCreateInit* GetStageCreateInit347();
    XStageCreateInit* GetStageCreateInit348();
    XStageCreateInit* GetStageCreateInit349();
    XStageCreateInit* GetStageCreateInit350();
    XStageCreateInit* GetStageCreateInit351();
    XStageCreateInit* GetStageCreateInit352();
    XStageCreateInit* GetStageCreateInit353();
    XStageCreateInit* GetStageCreateInit354();
    XStageCreateInit* GetStageCreateInit355();
    XStageCreateInit* GetStageCreateInit356();
    XStageCreateInit* GetStageCreateInit357();
    XStageCreateInit* GetStageCreateInit358();
    XStageCreateInit* GetStageCreateInit359();
    XStageCreateInit* GetStageCreateInit360();
    XStageCreateInit* GetStageCreateInit361();
    XStageCreateInit* GetStageCreateInit362();
    XStageCreateInit* GetStageCreateInit363();
    XStageCreateInit* GetStageCreateInit364();
    XStageCreateInit* GetStageCreateInit365();
    XStageCreateInit* GetStageCreateInit366();
    XStageCreateInit* GetStageCreateInit367();
    XStageCreateInit* GetStageCreateInit368();
    XStageCreateInit* GetStageCreateInit369();
    XStageCreateInit* GetStageCreateInit370();
    XStageCreateInit* GetStageCreateInit371();
    XStageCreateInit* GetStageCreateInit372();
    XStageCreateInit* GetStageCreateInit373();
    XStageCreateInit* GetStageCreateInit374();
    XStageCreateInit* GetStageCreateInit375();
    XStageCreateInit* GetStageCreateInit376();
    XStageCreateInit* GetStageCreateInit377();
    XStageCreateInit* GetStageCreateInit378();
    XStageCreateInit* GetStageCreateInit379();
    XStageCreateInit* GetStageCreateInit380();
    XStageCreateInit* GetStageCreateInit381();
    XStageCreateInit* GetStageCreateInit382();
    XStageCreateInit* GetStageCreateInit383();
    XStageCreateInit* GetStageCreateInit384();
    XStageCreateInit* GetStageCreateInit385();
    XStageCreateInit* GetStageCreateInit386();
    XStageCreateInit* GetStageCreateInit387();
    XStageCreateInit* GetStageCreateInit388();
    XStageCreateInit* GetStageCreateInit389();
    XStageCreateInit* GetStageCreateInit390();
    XStageCreateInit* GetStageCreateInit391();
    XStageCreateInit* GetStageCreateInit392();
    XStageCreateInit* GetStageCreateInit393();
    XStageCreateInit* GetStageCreateInit394();
    XStageCreateInit* GetStageCreateInit395();
    XStageCreateInit* GetStageCreateInit396();
    XStageCreateInit* GetStageCreateInit397();
    XStageCreateInit* GetStageCreateInit398();
    XStageCreateInit* GetStageCreateInit399();
    XStageCreateInit* GetStageCreateInit400();
    XStageCreateInit* GetStageCreateInitZoruzirazov();
    // Record count of the table the last stage function built.
    int m_iStageCreateCount = 0;

    // Costume variant of an enemy unit (null unit: only preloads its part images).
    int SetEnemyBattleCostumeStage(CXObj* pUnit, int iType, int iVariant);
    // Early-campaign income bonus added to a player side's income level.
    void SetStageBattleGAS(float& fValue);
    // Kill reward: value x (0.025 + 0.001 x factor).
    static float GetEarnBattleGAS(float fValue, float fFactor);
    // A random battle item object differing from the previous one (no caller).
    static int GetPVPRandomItemID(int iPrevious);

    // Battle start: the table's start units and product buttons; the arcade's two champions.
    void SetInitStagePlayers();
    // The airdrop supporter that calls in a unit (type up to 439) or an object; null without both bases.
    CXObj* GameBattleCreateSupporter(int iType, int iFollow);
    // Vehicles and standing units of the scene script's set pieces, each group placed once.
    void SetBattleStageObjects(int iBackGndSet, float fPercent, int bRandomItem, const XBoxMovingParams* pEntries);
    // A released scene unit with both pattern slots finishes its side's producer of that type.
    void ReleaseSceneBattleButton(CXPlayer* pUnit);

    // The title box of two early campaign stages, closed by a touch.
    void DrawStageTutorialTitle();
    void DrawStageTutorialRect(PVRTVec3 vPos, PVRTVec3 vScale);
    // Called for every unit a player production button makes in the campaign.
    void SetCameraControllerTutorial(CXObj* pUnit);
    // Which hero body sheet layout holds a hero (1-based id).
    static int IsSpritePlayerIDBody01(int iHero);
    static int IsSpritePlayerIDBody02(int iHero);
    static int IsSpritePlayerIDBody03(int iHero);
    static int IsSpritePlayerIDBody04(int iHero);
    // Colour of blood and hit particles: entry 0 for count 0, else a random one of the first min(count, 15).
    static PVRTVec4 GetPlayerBloodColor(int iCount, float fUnused = 0);
    // The speed boosters used at the battle's start, shown for 105 frames.
    void OnDrawGameBoosterUse();
    // Icon position of booster i of n at frame f, and the blend code of that frame.
    static PVRTVec2 GetBoosterUsePos(int i, int n, int f);
    static int GetBoosterUseBlend(int f);

    int m_bTutorialTitle = 1;
    int m_bCameraTutorial = 0;
    int m_iBoosterUseFrame = 0;
    std::vector<int> m_vBoosterUse;
    // Set to 2 by the player's base-energy item: the player's first base takes no hits until its HP bar
    // clears it and starts the refill (the battle reads it as the world's iBaseEnergy).
    int m_iBaseEnergy = 0;

    // The stage quest of a first play: the kind-36 record's side goal, its reports and its reward.
    struct XStageQuest {
        int bDone = 0;          // takes no more reports
        int iAchieved = 0;      // 1 achieved, then counts drawn frames
        int iFailed = 0;        // 1 failed, then counts drawn frames; the second title counts with it
        int bRewardGot = 0;     // credited at settlement
        int iAchievedPopup = 0; // frames the achieved pop-up has shown; 0 hidden
        int iCount = 0;         // types 22, 23: reports seen; types 24-27: ticks left
        int iTimeLimit = 0;     // types 24-27: the starting limit
        int bPanel = 0;         // the intro panel shows
        int iType = 0;          // word 5; 0 no quest
        int iShowReward = 0;    // word 6; 0 hides the achieved state of types 29, 30, 33 at settlement
        int iPanelFrames = 0;   // 1 on the frame the panel closed, then counts drawn frames
        float fGold = 0;        // word 8
        float fGems = 0;        // word 9
        float fWord10 = 0;      // copied, unused (cleared with the gold and gems of an item-only reward)
        float fLevelBonus = 0;  // word 11: added to each new enemy unit's level
        float fWord12 = 0, fWord13 = 0;
        float fItemID = 0;      // word 14: battle item 259-294 or 296-325; 0 none
        float fItemCount = 0;   // word 15
        float fWord16 = 0;
        int bTextLoaded = 0;    // text slots 36 and 37 hold the quest tables
        int bHint = 0;          // type 3: hint on the base button while the panel's frames are below 180
        int iBossTypeID = 0;        // a quest boss's unit type id; 0 none (no path sets it)
        int iBaseForwardTypeID = 0; // its death moves the enemy base's check area forward; 0 none (no path sets it)
    } m_XStageQuest;
    // Reward panel of the result screen: its frame counter and the one-frame close flag.
    int m_iQuestRewardFrame = 0;
    int m_bQuestRewardClosed = 0;
    // The result screen's tutorial prompt: 0 until its one-time set-up ran.
    int m_iTutorialPromptInit = 0;
    // Rain window and tint of the table's kind-33 record (battle frames; 0 = open end).
    int m_iRainStartFrame = 0;
    int m_iRainEndFrame = 0;
    int m_bRainDrops = 0;
    PVRTVec3 m_vBackGndTint;
    // Enemy base set-up of kind 76: level (0 = the default) and HP and shield multiplier (0 = none).
    int m_iEnemyBaseLV = 0;
    float m_fEnemyBaseHPRate = 0;
    // Enemy level bonus of a running kind-72 event.
    float m_fEnemyLevelBonus = 0;
    // Enemy production: stopped by the stage flow (the unit-cap event's hold is m_iEnemyProductHold).
    int m_bEnemyProductionStop = 0;
    int m_bStageObjectsPlaced = 0;
    int m_bStageObjectUnitsPlaced = 0;

    // Raised by the UI host around SetSceneScript while the view loads.
    int m_bSceneScriptLoading = 0;

    // ---- Scene script ----
    // The move-stop flag of every object in groups 10, 9 and 7.
    void SetObjectMoveStop(int value);
    // Empties the slots of scripted units that died or walked more than 1000 beyond a base.
    void ReleaseScenePlayer(CXObj* pPlayerBase, CXObj* pEnemyBase);
    int m_iBackGndSpriteStage = -1; // set 0 only while a set-piece request runs
    int m_bSceneTargetFound = 0;
    int m_bSceneStepDone = 0;
    int m_bSceneEventDone = 0;
    int m_bSceneRescueDone = 0;
    int m_iSceneClearDelay = 0;
    // The scripted units: weak, so a unit the object manager deleted reads empty.
    CXObjLink m_pScenePlayers[8];
    struct XSceneFrame; // one call's state: world, scene, bases, frame and the object-parameter array
    // Steps and actions of the scene script (CXGameUIStage_SceneScript*.cpp).
    void SetSceneScriptBattleObjects(XSceneFrame& f);
    void SetSceneScriptStageType2(XSceneFrame& f);
    void RunSceneStage(XSceneFrame& f, int iIndex);

    // ---- What the scene's economy and battle start read and call ----
    int m_iPauseLock = 0;        // blocks the pause button in the campaign
    // The scripted-scene hold, the three scripted-scene words and their release word the HUD reads;
    // nothing in the battle sets them yet.
    int m_iScriptedSceneHold = 0;
    int m_iScriptedScene[3] = {};
    int m_iScriptedSceneRelease = 0;
    int m_bExtraEnd = 0;         // stops the stage-type-1 countdown
    int m_iBackGndStageID = 0;

    // ---- Scenery and weather ----
    // Builds the battle's scenery once, at the view's object loading.
    void OnCreateBackGnd();
    // Every frame, first in the battle UI root's update: the rain, then the scene script.
    void OnRealTimeBackGnd();
    void SetWeatherRain();
    // The five layers of the background set for variant c, length factor m and the no-foreground flag.
    void OnCreateBackGndLayers(int c, int m, int bNoForeground);
    // The backdrop figure (bWanted: campaign flag t), the particles and the stage-type obstacles.
    void OnCreateBackGndFigure(int bWanted, int bParticles);
    void OnCreateBackGndParticles(int m);
    void OnCreateBackGndObstacles();
    // Length factor of the battle area: 1, or more past 5400 of extension.
    static int GetBackGndLengthFactor(float fAreaPosMaxX);
    int m_iBackGndVariant = 0;    // 0-2
    float m_fFrontLinePosX = 0;   // player units' front line; 0 none
    int64_t m_fScriptDefaultStage = 0; // left by the scene script's load pass: a random variant
    int m_bBackGndWarned = 0;     // the missing-bases obstacle line is written once
    // Text slots of the stage quest's two tables; freed with the controller.
    static constexpr int c_iQuestTextSlots[2] = {36, 37};
    // Kind 36: the stage quest's set-up from its record.
    void SetStageQuestFromTable(const XStageCreateInit& r);
    int m_bPopUp47 = 0;

    // ---- Battle items at the battle's start ----
    // Both run once when the battle phase begins, factory items first.
    void SetUseFactoryItems();
    void SetUseDefenseItems();
    void SetUseDefenseItemsPlayer();
    void SetUseDefenseItemsEnemy();
    // One charge of an owned item of the family; ids outside the family's saved table are ignored.
    void ResetFactoryItemsResult(int id);
    void ResetDefenseItemsResult(int id);
    // The selection's consumption steps alone (no path calls them apart).
    void SetFactoryItemsResult();
    void SetDefenseItemsResult();
    // Mechanic sheets: loads "mechanic%02d" into UI slots 92-94 for every mechanic that the stage's enemy
    // slots or a saved hero's equipment names, so the actors riding them can be made.
    void SetUseMechanicItems();
    // Suit levels of both sides; the suit sheet "shoot09" in UI slot 7 when an opponent wears the suit
    // that needs it.
    void SetUseSuitsItems();
    // The mechanic a saved hero (0-based) rides: slot 4 of its equipment row, 0 when none.
    static int GetHeroMechanicID(int hero);
    // A side's base stat levels 0-12 (the Zoruzirazov mode raises the enemy's with it).
    void SetGameBaseLV(int side, float level);
    // Saved charges of a defence item, 0 outside the table.
    static int64_t GetDefenseItemCount(int id);
    int m_bItem326Logged = 0;

    // ---- Unit classes and prices ----
    static int IsPlayerTypeMaster(int id);
    static int IsPlayerTypeHero(int id);
    static int IsPlayerTypeSoldier(int id);
    static int IsPlayerTypeSlayer(int id);
    static int IsPlayerTypeMechanic(int id);
    static int IsPlayerTypeHeroMaster(int id);
    static int IsPlayerTypeMasterSlayer(int id, int side);
    static int IsPlayerTypeHasNot(int id);
    static int IsSpiritItemPlayer(int id);
    static int IsPlayerTypeHasShoot(int id);
    static int IsPlayerEnableShootAttack(int id, int attack);
    static int IsPlayerTypeAttackAfterDelay(int id);
    static int IsPlayerTypeHasNotJump(int id);
    static int IsPlayerTypeEnableInfectedZombie(int id);
    static int IsPlayerTypeNotBattlePlayer(int) { return 0; }
    static int IsBattleshipTypeHasNot(int id);
    static int IsPlayerTypeGrabEnemy(CXPlayer* unit);
    // Price of player unit type index + 1 (a fifth off while its mineral power-up runs); 0 without a row.
    static float GetUnitMineralPlayers(int index);
    // The same for the first opponent's unit type index + 1, by the opponent's own power-up word.
    static float GetUnitMineralEnemies(int index);
    // Frames of a motion that carry an attack box (mode 0), or their summed frame times (other modes).
    static int GetAttackBoxCount(const struct VXSPRITE* pSprite, int iMotion, int iMode);
    // Prices of 1000 and more round down to a multiple of 100.
    static void GetUnitMineralRoundDown(float& price);
    // Resource capacity of the saved base level.
    static int GetBaseMineralPlayers();
    static int GetBaseMineralForLevel(int64_t level);
    static int GetAPBoxCount(int, int, float&, int&) { return 0; }
    static int GetAPVehicleBoxCount(int vehicle, int, float& attack, int&);

    // ---- Helpers for scenes and equipment ----
    // Stage value below which a defence item not owned yet shows locked; 0 never locks.
    static int GetDefenseBuyStageMax(int id);
    void SetGameEquipQuest() {}
    int SetGameEquipSuitsContents(int) { return 0; }
    // An owned suit's message pop-up, then the equipment record is saved (no path calls it).
    void SetGameEquipSuitsMessage(int suit);
    void SetBattleStageBattleBox(int, int, PVRTVec3, int, int, XBoxMovingParams*) {}

    // ---- Stage result and pick-up totals (the items pay into them; the pick-up counts are the world's) ----
    int64_t m_iGemsTotal = 0;
    // Gold and gems this battle has earned so far: the pick-ups and the kills credited at once.
    float GetBattleGold() const;
    int64_t GetBattleGems() const;

    // ---- Stage clear, rewards, result screen, new hero and game over ----
    // Settles a won battle once; counted = 0 settles without progress (the lost quest battle).
    void OnSetStageClear(int iCounted);
    // Computes and credits the result; bFirstClear only for a campaign stage cleared the first time.
    void OnSetGameResult(int bFirstClear);
    // Once per view: every live enemy unit drops to 1 HP (listed targets of stage type 10 keep theirs).
    void OnSetEnemiesDead();
    // The clear counting of the move step as its own operation (no caller).
    void OnMoveStageClear();
    // A stage gift for every tenth stage (no caller).
    void SetRewardStageMode(int iStage);
    void OnSetGamePlayerExp() {}
    // ---- Stage quest: reports, checks, settlement and panels ----
    // An event report (type, flag); 1 when the active quest took it.
    int OnMoveStageQuest(int iType, int bFlag, CXObj* pObj);
    // Per drawn frame: the checks, the time display, the production hints and the achieved pop-up.
    void OnDrawStageQuestTime();
    // The first clear credits the quest's reward.
    void MoveGotStageQuestReward();
    // The reward panel of the result screen; 1 while it drew (and on the frame after it closed).
    int DrawGotStageQuestReward();
    // 1 while the reward panel is still to be closed; the result screen takes no input meanwhile.
    int IsStageQuestRewardPending() const;
    // Every dying unit: a campaign quest boss starts the boss-down event.
    void SetStageQuestBattleBossDown(CXObj* pUnit);
    // 1 while a boss-down event button is among the enemy-side buttons.
    int GetStageQuestBattleBossDown() const;
    // Moves the enemy base's check area back (1) or forward (0) and queues the kind-75 event.
    void SetStageQuestTypeBaseBackward(int bBackward);
    // The unit a production quest asks for: 13 for types 21-23, 14 for 28, 0 for the others.
    static int GetStageQuestUnit(int iType);
    // The production hints and the card of a production quest's unit.
    void OnMoveStageQuestHints(int iUnit);
    // The achieved pop-up: drawn and counted while it shows.
    void OnDrawStageQuestAchieved();
    // A text in the system font with an outline size (0 keeps the font), reset afterwards.
    static void DrawSystemText(int iOutline, const std::string& text, float x, float y, float fSize, PVRTVec3 vColor,
                               int iAlign);
    static constexpr int c_iSheetQuest = 19;       // intro panel and achieved pop-up
    static constexpr int c_iSheetQuestReward = 30; // reward panel
    // Kept setters that nothing calls.
    void SetStageQuestTypeBossBattle(CXObj* pUnit, int bSetID);
    void SetStageQuestBossBattleID(CXObj* pUnit);
    void SetStageQuestBaseForwardID(CXObj* pUnit);
    // ---- Stage tutorials of the result screen ----
    // The pointer into a pause-menu screen after certain first clears; 1 while drawn.
    int DrawGameStageTutorial();
    // The result screen's tutorial pointer steps: its buttons and countdown wait while one runs.
    static bool IsResultPointerStep(int step);
    // The tap prompt drawn over the result screen.
    void DrawStageGameTutorial();
    void LoadStageGameTutorialText(int bLoad);
    // The tutorial text slot goes when the battle is left (early campaign, lobby tutorial steps).
    void ReleaseStageGameTutorialText();
    void SetStageGameTutorialDrawMiniShop(int iValue);
    int GetStageTutorialID() const;
    int IsStageTutorialMineralQuest(int iIndex) const;
    // ---- PVP settlement, ranking rows and the PVP, arcade and Zoruzirazov end screens ----
    // The tier 0-6 of a score or tier floor.
    static int GetCurrentTierLv(int v);
    // One win or loss applied to the saved standing (the held-back loss first); the callers save.
    void SetPvPClearWin();
    void SetPvPClearLose();
    // The whole settlement of a PVP, arcade or Zoruzirazov battle: standing, rows, gifts, bonuses.
    void SetGameClearPVP();
    void ReleaseGameRankingPVP();
    void OnMoveGameClearPVP();
    void OnDrawGameClearPVP();
    void OnMoveGameClearArcade();
    void OnMoveGameClearZoruzirazov();
    void OnMoveGameVictoryPvP();
    void OnDrawGameVictoryPvP();
    void OnDrawGameDefeatPvP();
    void OnDrawGameClearArcade();
    void OnDrawGameClearZoruzirazov();
    std::vector<CXGameRankingPVP*> m_vGameRankingPVP; // owned
    CXGameRankingPVP* m_pGameRankingPVPMy = nullptr;  // the player's row in m_vGameRankingPVP
    int64_t m_iPVPScoreBefore = 0;
    int m_iPVPStreakBonus = 0;
    int m_iArcadeResultFrame = 0;
    int m_bArcadeContinueEnd = 0;   // the continue offer ended without a continue
    int m_bArcadeContinueTaken = 0; // a continue was bought, or the first battle of a run (no offer)

    // Result screen.
    void OnMoveGameResult();
    void OnMoveButtonGameResult();
    void OnDrawGameResult();
    // Leaves towards the lobby or the next battle; the retry restarts the same battle.
    void SetRenderBattle();
    void SetRenderRetry();
    // Starts a rewarded advertisement (0 video, non-zero a rewarded interstitial).
    void OnVisibleRewardedAd(int bInterstitial);
    // Sets bDone when a started rewarded advertisement completed (and clears both platform flags).
    void SetEnableAdFullReward(int& bDone);
    void GetVisibleAdFullReward();
    void ResetVisibleAdFullReward();
    // 1 when the review question was shown this frame.
    int SetDrawGameReview();
    void ResetGameResultStar();
    // The result screen's bonus button shows and acts.
    bool IsAdsBonusOffered() const;

    // New hero panels; each returns 1 while it shows.
    int DrawBuyNewHero();
    int DrawGotNewHero();

    // Game over.
    void OnMoveGameOver();
    void OnDrawGameOver();
    // Settles a lost battle once (half the battle's gold and gems) and requests the restart.
    void OnSetGameOver();
    int GetGameOverContinue() const { return m_iContinueCount != 0 && m_bContinueEnable != 0 ? 1 : 0; }
    void SetGameOverContinue();
    void SetRenderContinue();
    void SetRenderAds();
    void SetRebirthPlayer();
    // A new first base of the ruin's type where the ruin lay, with the view on it.
    void RebuildPlayerBase(const class CXFx& ruin);
    void OnMoveGameContinue() {}
    void OnMoveGameOverMissionStage();
    void OnDrawGameOverMissionStage();

    int m_bResultMainMenu = 0;
    int m_bEnemiesDeadSet = 0;
    int m_iAdsBonusGold = 0, m_iAdsBonusGems = 0;
    int m_bNewHero = 0;
    // m_iNewHeroIndex: the new hero's number; also the hero the lobby tutorial points the panel's cost row at.
    int m_iNewHeroIndex = 0, m_iNewHeroID = 0;
    int m_iNewHeroPanel = 0;
    int m_bGotNewHero = 0, m_iGotNewHeroIndex = 0, m_iGotNewHeroFrame = 0, m_iGotNewHeroSound = 0;
    int m_iBossDownCount = 0;
    int m_bAdsBonusTaken = 0;
    int m_iCountDownFrame = 0;
    int m_iAdsStep = 0, m_iAdsButton = 0, m_bAdsClosed = 0;
    int m_bGameReviewAsked = 0;
    int m_bRetryRequested = 0;
    int m_bGameOverNext = 0, m_iGameOverNextFrame = 0;
    int m_iContinueCount = 0, m_iContinueFrame = 0, m_bContinueOpen = 0, m_iContinueAdsRemain = 0;
    int m_iTimeAttackProgress[2] = {}; // progress and goal of the time-attack panel; nothing sets them
    int m_iGameResultStar[7] = {};
    // One row of the new-hero table: the progress that grants the hero.
    struct XGameNewHero {
        float fProgress, fHeroID, fUnused;
    };
    static const XGameNewHero m_XGameNewHero[19];

private:
    // Moves the battle's counters (kills, score, gold, gems) into the result record, once.
    void TakeBattleCounters();
    int m_bBattleCountersTaken = 0;
    void OnSetNewHero(int64_t iProgress);
    void SetHeroSkills(int64_t iProgress);
    void SetAdsBonus(int mode, bool bMission);
    void SetShowdownResult();
    void SetShowdownGameOver();
    void SetGameOverEventPack();
    // Game-over buttons (lobby, main menu, retry and the countdown); true when one ended the step.
    bool OnMoveGameOverButtons();
    // The lobby or main-menu way out of the end screens.
    void LeaveBattle(int iSound, bool bMainMenu);
    void OnMoveGameOverLeave(int mode);
    void OnMoveResultAdsBonus();
    bool OnMoveResultNext(bool bRetryPaid);
    bool OnMoveResultRetry(bool& bPaid);

    void SetUseDefenseItemsSide(int side);
    // Item 303's support heroes: the owned ones on the player's side, all six on the enemy's.
    void LoadSupportHeroes(int side);
    // The one step of every stage function: count first, then a copy of the const rows.
    XStageCreateInit* BuildStageTable(std::span<const XStageCreateInit> rows);
    // Stages 201 on: their runs copied in order.
    XStageCreateInit* BuildStageTable(std::span<const std::span<const XStageCreateInit>> parts);
    void PlaceStartUnit(XBattleWorld& w, const XStageCreateInit& r, const XStageStartKind& kind, int j,
                        const XStageCreateInit* table);
    void SetInitArcadeChampions(CXGameUIScene& scene, XBattleWorld& w);

public:
    // ---- Timed game-play events ----
    int m_iEnemyProductHold = 0; // set by the enemy unit cap: enemy production waits
    // ---- Stage words the production buttons read and write ----
    int m_bQuestSkillManual = 0;   // the quest type is 3 and its counter below 180
    int m_bHintFlag = 0;           // the first stage's base-button hint
    // The lobby hint's counter beside the flag, the pause menu's hint pair and the word after it, and the
    // deck sort tutorial (0 none, -1 waiting for the player, -2 finished) with its frames.
    int m_iLobbyHintCount = 0;
    int m_iPauseHint[3] = {};
    int m_iPauseTutorial = 0; // the pause menu's tutorial value, cleared when an upgrade page ends it
    int m_iStageTutorialState = 0;
    int m_iStageTutorialTick = 0;
    int m_bTutorialFlag = 0;
    int m_bPVPNotice = 0; // set by confirming PVP notice 331; the next PVP friends window shows 332
    int m_iQuestCount = 0;

    // The lobby tutorial's step (1..15 show the upgrade effect) and its frame count.
    int m_iStageLobbyTutorial = 0;
    int m_iStageLobbyTutorialTick = 0;
    // ---- What the lobby's buy presses and action faces read and write ----
    int m_bStageLobbyEffectPending = 0; // a level-up effect waits to be shown
    int m_bStageNotice = 0;             // a notice was shown during the battle
    int m_iStageHintTarget = 0;         // the hero id a lobby hint points at; -1 and -2 its after-states
    int m_iStageHintTargetNext = 0;     // the word after the hint target
    int m_iStageHintTimer = 0;
    int m_bStageFirstHint = 0;
    int m_iStageToolHint = 0;           // the tools' action face counts it up and resets it after 29
};
