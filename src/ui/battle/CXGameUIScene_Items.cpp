// The scene's battle-item layer: the row and gauges it draws, and the world hooks of the item code.
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemCoolTimeManager.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>

void CXGameUIScene::OnDrawUIItems() {
    if (m_pXGameUIItemManager) m_pXGameUIItemManager->OnRender2D();
    if (m_pXGameUIItemCoolTimeManager) m_pXGameUIItemCoolTimeManager->OnRender2D();
}

void CXGameUIScene::SetBattleWorldItems(XBattleWorld* world) {
    if (XBattleWorld* old = m_pXBattleWorld; old && old != world) {
        old->fnCreateItemsStage = nullptr;
        old->fnCreateItemsPVP = nullptr;
        old->fnSetEnemyItems = nullptr;
        old->fnMoveSideItem = nullptr;
        old->vSideItems[0].clear();
        old->vSideItems[1].clear();
    }
    if (m_pXGameUIItemManager) m_pXGameUIItemManager->SetBattleWorld(world);
    if (!world) return;
    CXGameUIItemManager* items = m_pXGameUIItemManager;
    if (!items) return;
    // Each roll checks the unit's group itself.
    world->fnCreateItemsStage = [items](CXObj* unit, int bHit) {
        items->CreateEnemyItemsStage(unit, bHit);
        items->CreatePlayerItemsStage(unit, bHit);
    };
    world->fnCreateItemsPVP = [items](CXObj* unit) {
        if (!unit) return;
        if (unit->m_iGroup == 9) items->CreateEnemyItemsPVP(unit);
        if (unit->m_iGroup == 10) items->CreatePlayerItemsPVP(unit);
    };
    world->fnSetEnemyItems = [items](int kind) { items->SetEnemyItems(kind); };
    // A forced use: the mirrored item, if still listed, runs its side's step once with m_bForceUse set.
    world->fnMoveSideItem = [items](int side, XBattleWorld::XSideItem& entry) {
        if (side < 0 || side > 1 || !entry.pItem) return;
        auto& list = items->m_listItem[side];
        if (std::find(list.begin(), list.end(), entry.pItem) == list.end()) return;
        CXGameUIItem* item = entry.pItem;
        item->m_bForceUse = 1;
        if (side == 0)
            item->OnMovePlayer();
        else
            item->OnMoveEnemy();
        item->m_bForceUse = 0;
    };
    items->SyncBattleWorld();
}
