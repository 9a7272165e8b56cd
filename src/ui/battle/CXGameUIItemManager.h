// The battle item manager: per side, which battle item kinds are present or cooling, and the battle's
// spirit id. The item lists and their steps are the battle UI's.
#pragma once

#include "ui/battle/CXGameUIItemCoolTime.h"

#include <list>

struct XPlayerLevelIO;
class CXGameUIItem;

class CXGameUIItemManager {
public:
    static constexpr int c_iItemKinds = 13;

    // Chooses the battle's spirit once: a given id is final; for 0 or less the owned heroes decide
    // (heroes: the first twelve saved hero entries, 63 entries expected; null = none owned).
    void SetItemSpiritID(int iID, const XPlayerLevelIO* pHeroes = nullptr);

    int m_iCountItemPlayer[c_iItemKinds] = {}; // by item kind - 1: 0 idle, then counts
    int m_iCountItemEnemy[c_iItemKinds] = {};
    int m_iSpiritID = 0; // 0 = not chosen yet

    // ---- Item bars and cool-down gauges ----
    CXGameUIItemManager() = default;
    ~CXGameUIItemManager();
    CXGameUIItemManager(const CXGameUIItemManager&) = delete;
    CXGameUIItemManager& operator=(const CXGameUIItemManager&) = delete;
    // The side's entry of that kind, or null.
    CXGameUIItem* FindItem(int iSide, int iKind) const;
    // Takes ownership and puts the entry at the front of its side's list.
    void AddItemFront(CXGameUIItem* pItem);

    std::list<CXGameUIItem*> m_listItemPlayer; // owned
    std::list<CXGameUIItem*> m_listItemEnemy;  // owned
    int m_iCurrentItem = -1;
    // The scene's touch flag and the per-frame step of the item lists (the items' own steps fill it).
    int m_bTouchEnable = 0;
    void OnTransform() {}
    // Whether the side's items may be used now (the speed boosters queue only then).
    int m_bEnableItemUse = 1;
    int IsEnableItemUse() const { return m_bEnableItemUse; }
    CXGameUIItemCoolTimeManager m_XCoolTime;
    // The enemy's one mineral item of a battle was made.
    int m_bCreateEnemyMineral = 0;
};
