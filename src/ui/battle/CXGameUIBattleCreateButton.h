// One production slot of a battle: a deck unit, a stage-table or opponent producer, a base-level or skill
// button, or a timed stage event. One object serves one side; the scene owns it in one of its two vectors.
#pragma once

#include "render/PVRTVec.h"
#include "render/XRenderDESC.h"
#include "ui/battle/XBattleGAS.h"

#include <cstdint>
#include <string>

class CXObj;
class CXBox;
class CXGameUIScene;
struct XBattlePlayType;
struct VXSPRITE;
struct XStatePlayer;

class CXGameUIBattleCreateButton {
public:
    enum {
        ID_TYPE_BASE = 0,
        ID_TYPE_UNIT = 1,
        ID_TYPE_STAGE = 2,
        ID_TYPE_SKILL = 3,
        ID_TYPE_GAMEPLAY = 5,
        ID_TYPE_PRODUCT = 6,
    };
    enum { ID_STATE_LIVE = 0, ID_STATE_FINISHED = 3 };

    CXGameUIBattleCreateButton();
    virtual ~CXGameUIBattleCreateButton();
    CXGameUIBattleCreateButton(const CXGameUIBattleCreateButton&) = delete;
    CXGameUIBattleCreateButton& operator=(const CXGameUIBattleCreateButton&) = delete;

    // Base buttons: one base level up or down for the button's side; the base object keeps the level.
    // The economy lives in the running scene (nothing changes without one).
    void SetUpgradeBaseLV(CXObj* base);
    void SetDowngradeBaseLV(CXObj* base);
    // The same steps on an explicit side record (the scene passes its own).
    void SetUpgradeBaseLV(CXObj* base, XBattleGAS& side);
    void SetDowngradeBaseLV(CXObj* base, XBattleGAS& side);

    bool IsPlayerSide() const { return IsSidePlayer(m_iTypeBase); }

    // The frame's turn, in the virtual slot order; the scene calls OnTransform once a frame a live button.
    virtual void OnTransform();
    virtual void OnRender2D();
    virtual void OnDraw();
    virtual void OnMove();
    virtual void OnCheck();

    // Cool-time charging by camp (OnCheck calls them).
    void OnCheckPlayer();
    void OnCheckEnemy();
    // The side may keep producing against n units of its camp (n below 0 counts as 0).
    int IsProduceContinue(int n);
    // One use of the hero's two part counters of the game-extension record.
    void UsingPlayerPartsLV();
    // Dormant: nothing calls them.
    void OnDrawEnemy() {}
    int IsTutorialSkillButtonA(CXObj*) { return 0; }
    int IsTutorialSkillButtonB(CXObj*) { return 0; }

    // Production steps by side and kind (OnMove dispatches).
    void OnMovePlayer();   // player sides 0, 2, 4
    void OnMoveProduct();  // kind 6: timed spawn groups
    void OnMoveEnemy();    // enemy sides 1, 3, 5
    void OnMoveGamePlay(); // kind 5: timed game-play events
    void OnDrawPlayer();   // the drawn buttons of side 0

    // Price font size by kind and price (the highest level's "MAX" on a base button), 1.1 x while held;
    // the base button's level text ("" at its highest level).
    float GetPriceTextSize(bool max, bool held) const;
    std::string GetLevelText() const;

    // The unit icons of a deck button (OnDrawPlayer draws them by m_iUnitFamily).
    void DrawHeroIcon(PVRTVec3 pos, int animate);
    void DrawMechanicIcon(PVRTVec3 pos);
    // Mechanic 140000..140002 (its scene sheet) with hero index 0..61 of side inside (its costume picture,
    // else its battle sheet's), clipped: the mechanic's offsets times offset and its scale times size.
    static void DrawMechanicRider(VXSPRITE* sheet, int mechanicID, int hero, int side, PVRTVec3 pos, float offset,
                                  float size, PVRTVec4 clip, long long tick);
    void DrawDroidsIcon(PVRTVec3 pos);
    void DrawBugsIcon(PVRTVec3 pos);
    void DrawDevilsIcon(PVRTVec3 pos);
    // One hero figure: hero index h (id - 1); clip size zero draws without a clip.
    void DrawRenderPlayerIcon(int h, XRenderDESC& desc, long long tick, int ownSprite, int costumeSlot, int holdFrame,
                              VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3 scale, PVRTVec4 colour, PVRTVec2 clipOrigin,
                              PVRTVec2 clipSize, float frameTime);

    // The versus attack-mode answer for the side's play type (0..2): 1 hold this frame, 0 go on.
    int SetBattlePVPAttackMode(CXObj* base, int playType, int holdFirst, int rush);

    // What one automatic press shares between the player production step and the automatic decisions.
    struct XAutoPress {
        CXObj* pBase = nullptr;               // the side's base (live)
        XBattlePlayType* pPlayType = nullptr; // the side's profile, refilled this frame
        XCoolTime* pCoolTime = nullptr;       // the step's working copy of m_XCoolTime
        float fPrice = 0;                     // price of this press
        int bVersus = 0;                      // the versus heuristics apply
        int bFinger = 0;                      // the press came from a finger
        int bPress = 0;                       // produce this frame
        int bRich = 0;
        int bContinue = 0;      // the camp has no factory unit alive
        int bRush = 0;          // kind 1
        int bUpgradeFirst = 0;  // kind 1
        int iLevelCycle = 0;    // kind 1: level-cycle length, starts at m_iBaseLVMax
        float fLevelWish = 0;   // kind 0: gates below this wish block the upgrade (0: no gate test)
    };
    // Automatic decisions of a player-side press; each answers 1 to hold (no production), 0 to go on.
    int IsAutoUnitPressHeld(XAutoPress& press);   // kind 1, before the press is looked at
    int IsAutoUnitProduceHeld(XAutoPress& press); // kind 1, at the production
    int IsAutoBaseUpgradeHeld(XAutoPress& press); // kind 0, before the upgrade
    int IsAutoSkillHeld(XAutoPress& press);       // kind 3, before the skill fires

    PVRTVec3 m_vPos;            // screen position; stage-table buttons: words 5-7
    PVRTVec3 m_vScale{1, 1, 1}; // all zero counts as 1
    PVRTVec3 m_vIndexSaved;     // deck buttons: home position; stage-table buttons: words 8-10
    PVRTVec3 m_vTickSaved;      // words 11-13
    PVRTVec3 m_vLevelSaved;     // words 14-16
    int m_iState = ID_STATE_LIVE;
    int m_iTick = 0;
    int m_iType = ID_TYPE_BASE;
    int m_iDeckRow = 0;
    int m_iID = 0;   // unit id produced; skill buttons 0..2; event buttons the event kind
    int m_iKind = 0; // word 4
    int m_iSpriteID = 0;
    int m_iIndex = 0;
    int m_iUseType = 0; // 1 produce on each press; 2 supporter button
    int m_iMechanicID = 0;
    // Arcade set-up: the equipped-suit word copied into the VS record when not 0.
    int m_iEquippedSuit = 0;
    int m_iHoldTick = 0;
    int m_bCountLimit = 0;
    int m_bCoolOverride = 0;
    int m_iRetryCount = 0;
    int m_iGuardHold = 0;
    int m_bEnable = 1;
    int m_iUnitFamily = 0; // 0 hero, 1 droid, 2 bug, 3 devil
    int m_bStopLoop = 0;
    float m_fBattleGAS = 0; // price of one press; base button: price of the next level
    float m_fBestUnitGAS = 0;
    float m_fBattleGASMin = 0;
    float m_fBattleGASMechanic = 0;
    int m_iBattleGASAverage = 0;
    int m_iTypeBase = 0; // side 0..5; above 5 the button is inert
    int m_bReady = 1;
    int m_iPressed = 0;
    int m_bDeckOpen = 0;
    int m_bBooster = 0;
    int m_iFlashNoGAS = 0;
    int m_iFlash = 0;
    int m_iFlashLimit = 30;
    int m_iFlashA = 0;
    int m_iFlashB = 0;
    int m_bFlashSign = 1;
    int m_bCreateEnable = 1;
    int m_iWindowTick = 0;
    int m_iNoticeKind = 0;
    int m_iBaseLV = 0;    // base button: the side's base level 0..1000
    int m_iBaseLVMax = 0; // base button: highest level of automatic upgrades
    int m_iHoldTimer = 0;
    int m_iHoldTimerLimit = 0;
    int m_iFireTimer = 0;
    int m_iFireTimerLimit = 90;
    int m_iAlarmTimerA = 0;
    int m_iAlarmTimerALimit = 0;
    int m_iBoostTickA = 300;
    int m_iBoostTickB = 300;
    int m_iAlarmTimerB = 0;
    int m_iAlarmTimerBLimit = 90;
    int m_bComputer = 0;
    int m_bActive = 1;
    int m_bDraw = 1;
    float m_fCapacityStep = 0; // base button: capacity per level (times the new level)
    float m_fPriceStep = 0;    // base button: price per level (times the new level)
    float m_fRateAdd = 0;      // base button: rate growth of the next upgrade
    float m_fCoolTimeLV = 0.01f;
    int m_iStartTick = 0; // word 2
    int m_iEndTick = 0;   // word 3
    int m_iCount = 0;     // word 1
    float m_fAttackPower = 0;
    int m_iAttackRank = 0;
    int m_iAutoUpgrade = 0;
    int m_iAutoUpgradeEnd = 0;
    int m_iWaitCount = 0;
    int m_iGainGAS = 0;
    int m_iBoosterCount = 0;
    int m_iProduced = 0;
    int m_iRowSlot = 0;
    int m_iSlideStep = 0;
    int m_iSlideTick = 0;
    int m_iLockTick = 0;
    XRenderDESC m_XRenderDESC; // the button frame: motion and frame of sprite m_iSpriteID
    XCoolTime m_XCoolTime;
    XCoolTime m_XCoolTimeSaved;
    int* m_pTouch = nullptr;     // nine words for CXMouse::IsButton (owned)
    int* m_pLimitFade = nullptr; // {shown, fade-in counter, fading, fade-out counter} (owned)
    XStatePlayer* m_pXState = nullptr; // icon cache, not owned
    VXSPRITE* m_pSprite = nullptr;     // icon cache, not owned

private:
    void OnCheckStageSpeedUp();
    static int64_t FactoryLV(int side);
    float SuitChargeBonus() const;
    struct XPress;
    void DrawFamilyIcon(int family, PVRTVec3 pos);
    void OnDrawTutorialChanges(CXGameUIScene& scene, XBattleGAS& gas);
    void DrawTexts(CXGameUIScene& scene, const CXBox& base, bool grey, bool max, bool counting, bool usable, bool held,
                   bool coverDrawn);
    void DrawTutorialHands(CXGameUIScene& scene, bool grey);
    // Hands of the later campaign progress values, and the deck-row swipe hint.
    void DrawProgressHands(CXGameUIScene& scene, const CXBox& base, int64_t progress, bool grey, bool charged);
    void DrawSwipeHint(CXGameUIScene& scene);
    // Steps of OnMovePlayer (the player-side production step), one per concern.
    void GetTouchBox(PVRTVec2& pos, PVRTVec2& size);
    int OnMoveDeckSwipe(const PVRTVec2& boxPos, const PVRTVec2& boxSize);
    void OnRotateDeckRows();
    int OnPrepareBase(XPress& p);
    int OnPrepareUnit(XPress& p);
    int OnPrepareSkill(XPress& p);
    void OnProduceBase(XPress& p);
    void OnProduceUnit(XPress& p);
    void OnProduceSkill(XPress& p);
    void OnProduceSupporter(XPress& p);
    void OnPassCamera();
    // Unit creation of a kind-1 press; false when the factory made no unit.
    bool CreatePlayerUnit(XPress& p);
    void SetSpend(XPress& p);

public:
    // Two flag pairs the booster display raises on the player's producers at its thirtieth frame.
    int m_bBoosterUse[2] = {};
    int m_bBoosterUseShown[2] = {};

    // Set by a stage event: the next production is free and needs no charge (enemy side).
    int m_bFireNow = 0;
};
