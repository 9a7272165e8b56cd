// The battle items of both sides: the player's item row, the frame's steps, the deferred delete queue, the
// item drops of stage and versus battles, the enemy side's items and the battle's spirit id.
#pragma once

#include <list>

class CXGameUIItem;
class CXObj;
struct XBattleWorld;

// One drop kind's chance (per cent), first battle frame and cool time.
struct XItemsRate {
    float fRate = 0;
    float fTime = 0;
    float fCoolTime = 0;
};

class CXGameUIItemManager {
public:
    // Drop kinds 0..12 are item types 1..13.
    enum {
        ID_COUNTITEM_HEAL = 0,
        ID_COUNTITEM_RAGE,
        ID_COUNTITEM_SHIELD,
        ID_COUNTITEM_SKILL,
        ID_COUNTITEM_FREEZE,
        ID_COUNTITEM_MINERAL,
        ID_COUNTITEM_BASESHIELD,
        ID_COUNTITEM_NUCLEARBOMB,
        ID_COUNTITEM_SPIRIT,
        ID_COUNTITEM_CLONE,
        ID_COUNTITEM_CONVERT,
        ID_COUNTITEM_COOLTIME,
        ID_COUNTITEM_AIRFIGHTER,
        ID_COUNTITEM_COUNT
    };
    static constexpr int c_iItemKinds = ID_COUNTITEM_COUNT;
    static constexpr int c_iRateKinds = 16;
    static constexpr int c_iRateVariants = 5;
    static constexpr int c_iRateTimes = 11;
    static const XItemsRate c_XItemsRate[c_iRateVariants][c_iRateKinds];
    static const int c_iItemsRateTime[c_iRateTimes];
    static constexpr int c_iPickUpFirst = 654;

    CXGameUIItemManager() = default;
    virtual ~CXGameUIItemManager();
    CXGameUIItemManager(const CXGameUIItemManager&) = delete;
    CXGameUIItemManager& operator=(const CXGameUIItemManager&) = delete;

    void Initialize();
    void Release();
    void OnTransform();
    void OnRender2D();
    void OnDraw();
    int IsEnableItemUse() const;
    void InitializeItemsRate();
    void OnMove();
    void OnCheck();

    // Drop rolls of the hit and death code.
    void CreateEnemyItemsStage(CXObj* obj, int onHit);
    void CreatePlayerItemsStage(CXObj* obj, int onHit);
    void CreateEnemyItemsPVP(CXObj* obj);
    CXGameUIItem* CreatePlayerItemsPVP(CXObj* obj);
    // An enemy-side item of drop kind 0..12 (not 3); null for any other kind.
    CXGameUIItem* SetEnemyItems(int kind);
    // Chooses the battle's spirit id once.
    void SetItemSpiritID(int id);

    // Creators file a new item at the end of its side's list at once (takes ownership; null ignored).
    void AppendItem(CXGameUIItem* item);
    // The held item of that side and type that a pick-up merges into, or null.
    CXGameUIItem* FindItem(int side, int type) const;
    bool HasQueuedDelete(int side) const;

    void OBM_ListAddProc();
    void OBM_SendDelObjMsg(CXGameUIItem* item);
    void OBM_MessageProc();
    void Erase(CXGameUIItem* item);
    void OBM_ResetMsgEnd() { m_listDel.clear(); }
    void OBM_ResetListEnd() { m_listAdd.clear(); }

    // The battle world's view of the lists (the base and unit hit code force uses through it).
    void SetBattleWorld(XBattleWorld* world) { m_pXBattleWorld = world; }
    void SyncBattleWorld();

    int m_iTick = 0;
    int m_iCurrentID = -1;
    int m_iFxCount = 0;
    int m_iFxCountTick = 0;
    int m_bEnablePlayer = 1;
    int m_iSpiritID = 0;
    XItemsRate* m_pItemsRatePlayer = nullptr; // owned, 16 records; versus battles only
    XItemsRate* m_pItemsRateEnemy = nullptr;
    int m_iCountItemPlayer[c_iItemKinds] = {};
    int m_iCountItemEnemy[c_iItemKinds] = {};
    int m_bAutoItemPlayer[c_iItemKinds] = {}; // word 2: the shield-armed flag
    int m_bAutoItemEnemy[c_iItemKinds] = {};
    std::list<CXGameUIItem*> m_listItem[2]; // owned: 0 player side, 1 enemy side
    std::list<CXGameUIItem*> m_listDel;
    std::list<CXGameUIItem*> m_listAdd;

    // The enemy's one mineral item of a battle was made.
    int m_bCreateEnemyMineral = 0;

private:
    // The drop chance with the benefiting side's level bonus.
    static bool RollDrop(float p, int level);
    // Places a world pick-up at the dead or hit unit, thrown away from it.
    static void PlacePickUp(CXObj* item, CXObj* obj);
    XBattleWorld* m_pXBattleWorld = nullptr; // not owned
};
