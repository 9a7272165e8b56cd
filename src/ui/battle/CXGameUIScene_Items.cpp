// The scene's battle-item layer: the row and gauges it draws, and the world hooks of the item code.
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemCoolTimeManager.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

void CXGameUIScene::OnDrawUIItems() {
    if (m_pXGameUIItemManager) m_pXGameUIItemManager->OnRender2D();
    if (m_pXGameUIItemCoolTimeManager) m_pXGameUIItemCoolTimeManager->OnRender2D();
}

// Moves the item hooks from the scene's present world to the given one; null unhooks and stops.
// The old world is read from m_pXBattleWorld and the new one is not stored here, so this must run
// before that pointer changes. Passing the same world again skips the unhooking and sets the hooks
// anew.
void CXGameUIScene::SetBattleWorldItems(XBattleWorld* world) {
    if (XBattleWorld* old = m_pXBattleWorld; old && old != world) {
        old->fnCreateItemsStage = nullptr;
        old->fnCreateItemsPVP = nullptr;
        old->fnSetEnemyItems = nullptr;
        old->fnMoveSideItem = nullptr;
        // These entries point at battle items, so they go together with the hooks that use them.
        old->vSideItems[0].clear();
        old->vSideItems[1].clear();
        if (m_pXGameUIItemManager) old->m_iCurrentID.Detach(&m_pXGameUIItemManager->m_iCurrentID);
    }
    if (m_pXGameUIItemManager) m_pXGameUIItemManager->SetBattleWorld(world);
    if (!world) return;
    CXGameUIItemManager* items = m_pXGameUIItemManager;
    if (!items) return;
    // The nuclear-bomb shots hold the manager's current-item word at 7 while they live.
    world->m_iCurrentID.Attach(&items->m_iCurrentID);
    // Each roll checks the unit's group itself.
    world->fnCreateItemsStage = [items](CXObj* unit, int bHit) {
        items->CreateEnemyItemsStage(unit, bHit);
        items->CreatePlayerItemsStage(unit, bHit);
    };
    // The hooks capture the manager as a bare pointer, so they must be cleared before the manager
    // is destroyed. Group 9 rolls enemy items, group 10 player items, and other groups none.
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
        // Only the address is compared, so an entry whose item has left the list is dropped
        // without touching the item.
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

// Works in modes 0 and 6 with stage type 6, and only when the base is a CXPlayer. The pick-ups are
// made even without an item manager; the side 1 items are not.
void CXGameUIScene::CreateColonyItemAttack() {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int mode = params ? params->m_iGameMode : 0;
    if ((mode != 0 && mode != 6) || !params || params->m_iStageType != 6) return;
    auto* base = ObjCast<CXPlayer>(m_pBattleBase.Get(0));
    if (!base) return;
    // Pick-ups 654..661 burst from the base, each at a random point of its width.
    static constexpr float c_fScale[8] = {1.2f, 1.2f, 1.3f, 1.3f, 1.35f, 1.2f, 1.4f, 1.4f};
    // At least 1, since rand() % 0 is undefined. A width of 200 gives offsets from -100 to 99.
    const int width = std::max(1, static_cast<int>(base->m_vCollide.x));
    for (int i = 0; i < 8; ++i) {
        auto* p = ObjCast<CXPlayer>(CXCreateObj::Set(654 + i));
        if (!p) continue;
        p->m_vTransform = base->m_vTransform;
        p->m_vTransform.x += static_cast<float>(std::rand() % width) - static_cast<float>(width) / 2;
        p->m_vTransform.y -= base->m_vCollide.y / 2;
        p->m_vTransform.z -= 0.05f;
        p->SetFlip(std::rand() % 2);
        p->SetMotion(0);
        p->m_vScale = PVRTVec3(c_fScale[i], c_fScale[i], c_fScale[i]);
    }
    if (!m_pXGameUIItemManager) return;
    for (int type = CXGameUIItem::ID_TYPE_HEAL; type <= CXGameUIItem::ID_TYPE_NUCLEARBOMB; ++type) {
        auto* item = new CXGameUIItem();
        item->m_iType = type;
        item->m_iSide = 1;
        // Types 1, 6 and 7 get half the power of the rest.
        item->m_fPower = type == 1 || type == 6 || type == 7 ? 50.0f : 100.0f;
        m_pXGameUIItemManager->AppendItem(item);
    }
}

// Any stored word other than 1 reads as off.
int CXGameUIScene::ReadAutoPlayOption() { return scene_records::GetAutoPlayWord() == 1 ? 1 : 0; }
