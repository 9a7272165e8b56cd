// One battle item of one side: a button of the player's item row, or an enemy item that decides alone.
#pragma once

#include "render/PVRTVec.h"
#include "render/XRenderDESC.h"
#include "ui/battle/XBattleGAS.h"

#include <cstdint>
#include <string>

struct VXSPRITE;
struct CXButton;

class CXGameUIItem {
public:
    // One id space with the pick-ups that create the items.
    enum {
        ID_TYPE_HEAL = 1,
        ID_TYPE_RAGE = 2,
        ID_TYPE_SHIELD = 3,
        ID_TYPE_SKILL = 4,
        ID_TYPE_FREEZE = 5,
        ID_TYPE_MINERAL = 6,
        ID_TYPE_BASESHIELD = 7,
        ID_TYPE_NUCLEARBOMB = 8,
        ID_TYPE_SPIRIT = 9,
        ID_TYPE_CLONE = 10,
        ID_TYPE_CONVERT = 11,
        ID_TYPE_COOLTIME = 12,
        ID_TYPE_AIRFIGHTER = 13,
        ID_TYPE_MINERALBOOSTER = 14,
        ID_TYPE_BASEENERGY = 15,
        ID_TYPE_METEOR = 16,
        ID_TYPE_LIGHTNING = 17,
        ID_TYPE_COOLINGTIME = 18,
        ID_TYPE_ZOMBIEBOMB = 19,
        ID_TYPE_STIMPACKS = 20,
        ID_TYPE_DEFENSE01 = 23,
        ID_TYPE_DEFENSE06 = 28,
        ID_TYPE_NUCLEARBOMB_COUNTDOWN = 29,
        ID_TYPE_COUNT = 30
    };
    enum { ID_SOURCE_DROP = 0, ID_SOURCE_FACTORY = 1, ID_SOURCE_DEFENSE = 2 };
    static constexpr int ID_STATE_DEACTIVE = 3;
    static constexpr int c_iIconSprite = 758;
    static constexpr int c_iCoverSprite = 783;
    static constexpr int c_iCountDownMotion = 7;

    CXGameUIItem();
    virtual ~CXGameUIItem();
    CXGameUIItem(const CXGameUIItem&) = delete;
    CXGameUIItem& operator=(const CXGameUIItem&) = delete;

    // The frame's turn: camera stop of a new countdown, the side's use step, then OnCheck.
    void OnTransform();
    void OnCheck();
    void OnRender2D();
    void OnDraw();
    // The use step of a side; the hit code of units and bases also calls them with m_bForceUse set.
    void OnMovePlayer();
    void OnMoveEnemy();
    int IsDeactive() const { return m_iState == ID_STATE_DEACTIVE ? 1 : 0; }
    // Never called by the battle: the camera stop alone, and the step without the camera stop and OnCheck.
    void Initialize();
    void SetStopCamera();
    void OnMove();

    // A merged pick-up of a type already held: one more use.
    void AddPickUp() {
        ++m_iUseCount;
        ++m_iPickCount;
    }
    // The drawn texts: the uses left ("" below 2 and on a priced defence item), the countdown's seconds.
    std::string GetUseCountText() const;
    int GetCountDownSeconds() const { return m_iCountDown / 30 < 0 ? 0 : m_iCountDown / 30; }
    // The icon motion of sheet 758 for a type (0 for a type outside the list).
    static int GetIconMotion(int type);
    // The quest type that forbids a drop item's automatic use (types 1..13), 0 for the others.
    static int GetForbiddingQuest(int type);

    VXSPRITE* m_pXSprite = nullptr; // the creating pick-up's sprite; carried, not drawn; not owned
    XRenderDESC m_XSourceCopy;      // the pick-up's display block, frame word cleared; carried
    CXButton* m_pTouch = nullptr;   // owned press record
    XCoolTime m_XCoolTime;          // fFullHP 0: no cool-down
    PVRTVec3 m_vPos;
    uint32_t m_iTick = 0;
    float m_fPower = 0;
    float m_fLevel = 0;
    float m_fBattleGAS = 0; // defence items: mineral price
    int m_bSlot = 1;
    int m_bForceUse = 0;
    int m_bUsed = 0;
    int m_bEnable = 1;
    int m_iPickCount = 0;
    int m_iCountDown = 300;
    int m_iRunTick = 0;
    int m_iRunLength = 0;
    int64_t m_iUseCount = 1;
    float m_fParam = 0;
    int m_iType = 0;
    int m_iSide = 0;
    int m_iSource = ID_SOURCE_DROP;
    int m_iCreateID = 0;
    int m_iDefenseID = 0;
    int m_iState = 0;

private:
    // What the player-side decision found this frame.
    struct XDecision;
    void DecidePlayer(XDecision& d);
    void ApplyPlayerGates(XDecision& d);
    // A use of the side (defence placement, payment, unit and side effects) and the use accounting it
    // ends with; r1 and r2 are the frame's first two random numbers.
    void OnUsePlayer(int r1, int r2);
    void OnUseEnemy();
    void CountUse();
    bool IsCooling() const { return m_XCoolTime.fFullHP != 0 && m_XCoolTime.fHP < m_XCoolTime.fFullHP; }
};
