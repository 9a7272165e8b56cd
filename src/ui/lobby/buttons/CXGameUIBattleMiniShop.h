// One lobby or pause-menu button: deck slot, list entry or menu button, told apart by its id.
#pragma once

#include "render/PVRTVec.h"
#include "render/XRenderDESC.h"

#include <cstdint>
#include <string>

struct CXButton;
struct VXSPRITE;
class CXGameUIScene;

// One price rule: base price in gold and growth per step.
struct XGameBuyUnitCost {
    int32_t iBase;
    float fGrowth;
};

class CXGameUIBattleMiniShop {
public:
    // Price table rows {buy, level-up}: 0 heroes, 1 bases, 2 tools, 3 boosters, 4 defence items, 5..7 others.
    static constexpr int c_iCostRows = 8;
    static const XGameBuyUnitCost c_XGameBuyUnitCost[c_iCostRows][2];
    // Build values of tools 184..199; tools from 200 on have none.
    static constexpr int c_iToolsBuildCount = 16;
    static const int c_iToolsBuild[c_iToolsBuildCount];
    static constexpr int c_iToolsCount = 38;
    static const int c_iToolsLevelUpMax[c_iToolsCount];
    // The build value of tool id 184 + index; 0 outside the table.
    static int GetToolsBuild(int index);

    // Draws the shake speed (5..9) and then the shake direction (-1 or 1) from rand(), in that order.
    CXGameUIBattleMiniShop();
    virtual ~CXGameUIBattleMiniShop();
    CXGameUIBattleMiniShop(const CXGameUIBattleMiniShop&) = delete;
    CXGameUIBattleMiniShop& operator=(const CXGameUIBattleMiniShop&) = delete;

    // Initialize, OnMove, OnCheck.
    virtual void OnTransform();
    virtual void OnRender2D();
    virtual void OnDraw();
    // The move step: preamble, family gate and side work, touch test, pre-press and deck rows, press.
    virtual void OnMove();
    virtual void OnCheck();

    // Button 373's first frame: the week of the month into the shop panel, the event packs enabled, the
    // currencies capped in memory (not saved). Every other button: nothing.
    void Initialize();
    // The face's sprite: bank sprite m_iSpriteID for slot 0, the scene's slot 1..94, none from 95.
    VXSPRITE* GetSpriteID() const;
    // m_iPlayerID limited to a family: 45 -> 45..106; 10000, 20000, 30000 -> group..group + 1; other: as is.
    int GetPlayerID(int group) const;
    // The id limited to a new-deck group (40000 or 40008 -> group..group + 7); other groups: as is.
    int GetID(int group) const;
    int IsEnableBattleMainMenuHero(int id) const;
    void OnMoveSlotSystem() {}
    void MoveEquipPilot() {}

    // ---- Prices and caps ----
    static int64_t GetBuyHeroCost(const XGameBuyUnitCost table[][2], int row, float x, int unit);
    static int64_t GetLevelUpHeroCost(const XGameBuyUnitCost table[][2], int row, float k, int64_t level);
    int64_t GetHeroesLevelUpMax(int unit, int flag);
    int64_t GetToolsLevelUpMax(int index, int flag);
    // 1 while offer `index` is not in a paid period (or its period has ended); remain gets paid - today.
    static int IsGamePaidDay(int index, int* remain);
    static float GetUpgradeLV(int64_t level) { return static_cast<float>(level) * 0.05f; }
    static int IsEnableBuyStageMaxTools(int) { return 1; }
    static void GetDrawStageBuy(int& v);
    // The next multiple of 10 above level.
    static int64_t GetLevelUpLimit(int64_t level) { return ((level + 10) / 10) * 10; }
    // Friday to Sunday: 1 and days 0; Monday to Thursday: 0 and the days until Friday.
    static int IsGamePaidWeekly(int& days);

    // ---- Draw helpers ----
    void DrawAlertIcon(PVRTVec3 pos, PVRTVec3 scale, int count, const std::string& text);
    void MoveBonusAdsCount(PVRTVec3 pos = PVRTVec3());
    void DrawBonusAdsCount(PVRTVec3 pos);
    void DrawShadow(PVRTVec3 pos, PVRTVec3 scale);
    void DrawRenderPlayer(int hero, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc, int flag, VXSPRITE* sprite);
    void DrawRenderPlayerDroids(int n, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc);
    void DrawRenderPlayerBugs(int n, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc);
    void DrawRenderPlayerDevils(int n, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc);
    void DrawUpgradePlayerFX(PVRTVec3 pos, PVRTVec3 scale);
    void DrawSelectedRect();
    void DrawSelectedDeck();
    // The suit slots of unit `index` of family `kind` (slot i at x + i * pos.z) and a hero's mechanic slot.
    void DrawPowerUpEquip(PVRTVec3 pos, int kind, int index, float&, float&, float&, float&);
    void DrawEquipMechanic(PVRTVec3 pos, int kind, int index);
    // The two above without their unlock test.
    void DrawEquipSuitSlots(PVRTVec3 pos, int kind, int index);
    void DrawEquipMechanicSlot(PVRTVec3 pos, int kind, int index);
    // The wearer marker's tap: the wearer of the selected suit or mechanic shown, its records repaired.
    void MovePowerUpEquipPlayer();
    void DrawRenderVSmode() {}
    void DrawEquipPilot() {}
    void SetFactoryLV() {}
    void OnVisibleAdVideo();
    static int IsDeactivatedFactoryID(int) { return 0; }
    // The pressed word of the face's touch record.
    bool IsPressed() const;

    // ---- Members in their fixed order ----
    int m_iTick = 0;
    int m_iID = 0;
    int m_iGroup = -1;
    int m_iPlayerID = 0;
    int m_bActive = 1;
    int m_iNewDeck = 0;
    int m_iMoveStep = 0;
    int m_iMoveTick = 0;
    int m_iDragState = 0;
    int m_iSpriteID = 0;
    int m_iSpriteSlot = 0;
    int m_bVisible = 1;
    int m_iToggle = 0;
    int m_iRewardedAdID = 0;
    float m_fSortValue = 0;
    float m_fSortPower = 0;
    int m_iBuyCount = 0;
    int m_iBonusGoldADS = 0;
    int m_iSlotIndex = 0;
    int m_iNumber = 0;
    int m_bTouch = 1;
    int m_bEnable = 1;
    int m_bOpen = 1;
    int m_iBlinkTick = 0;
    int m_iAlertEmpty = 0;
    int m_bUnlocked = 1;
    int m_bCostume = 0;
    int m_bHidden = 0;
    int m_iCheckCount = 0;
    int m_iHoldTick = 0;
    int m_bLevelMax = 0;
    float m_fShakeSpeed = 0;
    float m_fShakeDir = 0;
    float m_fShakeAngle = 0;
    int m_bShake = 0;
    int m_bShown = 0;
    CXButton* m_pXButton = nullptr; // ten records, owned
    PVRTVec3 m_vPos;
    PVRTVec3 m_vPosBase;
    PVRTVec3 m_vScale;
    PVRTVec3 m_vScaleBase;
    XRenderDESC m_XRenderDESC;
    XRenderDESC m_XRenderDESCBase;
    PVRTVec3 m_vPosOrigin;
    PVRTVec3 m_vPosBaseOrigin;

    // ---- Words the lobby windows add ----
    int m_bWindowInput = 1; // presses are taken only while set
    int m_bInList = 1;      // the selection ring is drawn inside its list
    int m_bLocked = 0;
    int m_bEquipped = 1;
    int m_bShakeHold = 0;
    int m_iBonusADSMode = 0; // 0 the gold amount is shown, 1 the second amount
    int m_bCard = 0;         // drawn as a power-up card
    // A deck slot the bar's clear emptied: its saved slot stays taken and empty until the entry is active again.
    int m_bCleared = 0;
    // ---- Words of the scene's creation and item refresh ----
    int m_bSelectable = 1; // a press makes it the lobby's selection
    float m_fPrice = 0;
    int m_iItemNo = 0; // the small item number of a grid entry; costume entries: the hero
    int m_iItemSub = 0;
    int64_t m_iItemCount = 0; // item entries: the saved count and level
    int64_t m_iItemLevel = 0;
    int64_t m_iDefenseCount = 0;
    // Lobby entry 352: its two show words make it the hint target (its open panel is m_iToggle).
    int m_bShow[2] = {};

    // ---- Battle resume ----
    // The pause menu's resume: the production buttons and deck rows rebuilt, the pause closed, sound back.
    static void SetGamePlayResume();

    // One draw call's working state (MiniShopDraw.h).
    struct XDrawContext;
    // What the action buttons' face works out of the selected entry for the labels.
    struct XActionValues {
        int64_t iLevel = 0; // the saved level as read
        int64_t iCap = 0;   // 0 where none applies
        bool bMaxed = false;
        int64_t iSale = 0;
        bool bRequirementUnmet = false;
        int iPlateLine = 0; // line of text table 15 on the price plate
        bool bVariant = false;
        int64_t iHandCost = 0; // the buy cost a tutorial hand points at (0 none)
    };
    // The buy and level-up buttons of the selected entry (359-364, 367, 370, 371, 378).
    static bool IsActionFace(int id);

private:
    // The face stage of each family; each answers false when the step ends there (no labels).
    bool DrawFace(XDrawContext& c);
    bool DrawFaceDeck(XDrawContext& c);
    bool DrawFaceList(XDrawContext& c);
    bool DrawFaceMenu(XDrawContext& c);
    bool DrawFaceBar(XDrawContext& c);
    bool DrawFaceShop(XDrawContext& c);
    bool DrawFaceAction(XDrawContext& c);
    void DrawActionBlinks(XDrawContext& c, CXGameUIScene& scene);
    // The tutorial's pointing hands over the selected entry's action button (or at the top bar), moving the
    // hand state and the stage's hint target and timer on.
    void DrawActionHands(XDrawContext& c, CXGameUIScene& scene);
    void DrawFacePVP(XDrawContext& c);
    void DrawFaceBattle(XDrawContext& c);
    void DrawFaceDefenseUp(XDrawContext& c);
    void DrawFaceCurrency(XDrawContext& c);
    void DrawFaceEquip(XDrawContext& c);
    void DrawEquipPreview();
    void DrawFaceStagePlate(XDrawContext& c);
    void DrawFaceNewVersion(XDrawContext& c);
    void DrawSelf(XDrawContext& c, const XRenderDESC& desc, PVRTVec3 pos, PVRTVec3 scale);

public:
    // ---- Touches: battle start, presses and selection ----
    // 1 when the deck of the unit tab on show can field a unit; else the message is shown and 0.
    int IsBattleStartReady();
    static void SetDebugTestGold(int64_t&, int64_t) {}
    // Press actions of the selection entries.
    void OnPressHero(bool paused);
    void OnPressFamily();
    // Press actions of the menu buttons, by their groups: 327..358 and 392; buying and raising units and
    // items; the bar buttons 369..385. touchPress is 0 when a hint, not a touch, pressed the button.
    void OnPressMenu(int touchPress);
    void OnPressBuy(int touchPress);
    void OnPressBar(int touchPress);
    int m_iPressCount = 0; // presses that reached the press stage
    // ---- Buying and raising, and the upgrades carried into a running battle ----
    // The produced player units of hero `heroId` take its new level (attacks by level), HP, skill or
    // guard, a refill and the level-up effect; the level-up also advances menu quest 3 (saved).
    static void SetPlayerUpgradeLevelUp(int heroId);
    static void SetPlayerHPLevelUp(int heroId);
    static void SetPlayerSkillLevelUp(int heroId);
    static void SetPlayerBlockingLevelUp(int heroId);
    // The defence objects of item `id` (296..325) take its saved level and a refill.
    static void SetDefenseUpgradeLevelUp(int id);
    void MovePowerUpEquip(PVRTVec3, int, int, int) {}
    void MoveEquipMechanic(PVRTVec3, int, int) {}

    // ---- Labels and detail panels ----
public:
    static constexpr int c_iHeroEntries = 75; // hero ids 108..182
    // The campaign stage from which a hero may be bought (0: none), by id - 108.
    static const int c_iHeroUnlockStage[c_iHeroEntries];
    // The fallback price base of a hero without a stat row, by id - 108.
    static const int c_iHeroPriceBase[c_iHeroEntries];
    // The unlock stage of hero number n (id - 108); 0 outside the table.
    static int GetHeroUnlockStage(int n);
    int m_bBadge = 0; // hero entries: an extra mark over the entry, labels even while locked

    // What the detail panel's family preparation hands to the shared steps.
    struct XPanelValues;

private:
    void DrawLabels(XDrawContext& c);
    void DrawLabelHero(XDrawContext& c);
    void DrawLabelDeck(XDrawContext& c);
    void DrawLabelCostume(XDrawContext& c);
    void DrawLabelTool(XDrawContext& c);
    void DrawLabelBase(XDrawContext& c);
    void DrawLabelItem(XDrawContext& c);
    void DrawLabelMarks(XDrawContext& c);
    void DrawHeroPanel(XDrawContext& c);
    void DrawDetailPanel(XDrawContext& c);
    void PrepareHeroPanel(XPanelValues& v);
    void PrepareToolPanel(XPanelValues& v);
    void PrepareBasePanel(XPanelValues& v);
    void DrawPanelShared(XDrawContext& c, XPanelValues& v);
    void DrawToolPanel(const XPanelValues& v);
    void DrawBaseModel(XDrawContext& c, const XPanelValues& v);
    void DrawDefensePanel();
    void DrawFactoryPanel();
};
