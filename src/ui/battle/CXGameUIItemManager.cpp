// The item manager's lists and frame: the enable test, the row layout, the kind counters, the deferred
// queues and the battle world's mirror of the lists.
#include "ui/battle/CXGameUIItemManager.h"

#include "battle/core/XBattleWorld.h"
#include "render/CXSurface.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/ItemAccess.h"

#include <algorithm>
#include <vector>

using namespace item_access;

CXGameUIItemManager::~CXGameUIItemManager() {
    Release();
    delete[] m_pItemsRatePlayer;
    delete[] m_pItemsRateEnemy;
    m_pItemsRatePlayer = m_pItemsRateEnemy = nullptr;
}

void CXGameUIItemManager::Initialize() {
    if (m_iTick == 0) InitializeItemsRate();
}

// Pending items are filed first so that they are deleted with the rest. The final sync empties the
// world's mirror, which would otherwise keep pointers to deleted items.
void CXGameUIItemManager::Release() {
    OBM_ListAddProc();
    for (auto& list : m_listItem) {
        for (CXGameUIItem* item : list)
            delete item;
        list.clear();
    }
    m_listDel.clear();
    SyncBattleWorld();
}

// Modes other than 0 always allow items. Mode 0 needs progress above 0, no open quest panel and a
// quest type outside 24 to 27; otherwise the whole item frame, drawing and deletion included,
// stands still.
int CXGameUIItemManager::IsEnableItemUse() const {
    if (GameMode() != 0) return 1;
    const CXGameUIStage* st = Stage();
    if (Progress() <= 0) return 0;
    if (st && st->m_XStageQuest.bPanel) return 0;
    const int q = QuestType();
    return q >= 24 && q <= 27 ? 0 : 1;
}

void CXGameUIItemManager::OnTransform() {
    if (!IsEnableItemUse()) return;
    OBM_ListAddProc();
    // This first sync brings used marks set in the mirror since the last frame back into the items
    // before they step; the second one, after OnCheck, publishes what the step changed.
    SyncBattleWorld();
    if (m_iTick == 0) InitializeItemsRate();
    OnMove();
    OnCheck();
    SyncBattleWorld();
}

void CXGameUIItemManager::OnRender2D() {
    if (!IsEnableItemUse()) return;
    OnDraw();
    OBM_MessageProc();
    // The tick advances only in enabled frames, so the rate tables are built in the first enabled
    // frame even if the battle began with items disabled.
    ++m_iTick;
}

void CXGameUIItemManager::OnDraw() {
    for (const auto& list : m_listItem) {
        const std::vector<CXGameUIItem*> copy(list.begin(), list.end());
        for (CXGameUIItem* item : copy)
            item->OnRender2D();
    }
}

void CXGameUIItemManager::OnMove() {
    m_iCurrentID = -1;
    const float x0 = CXSurface::m_vSize.x - 180;
    for (int side = 0; side < 2; ++side) {
        if (m_listItem[side].empty() || (side == 0 && !m_bEnablePlayer)) continue;
        if (side == 0)
            for (const CXGameUIItem* item : m_listItem[0])
                if (item->m_iSide == 0 && item->m_iType == CXGameUIItem::ID_TYPE_NUCLEARBOMB_COUNTDOWN) m_iCurrentID = 7;
        const std::vector<CXGameUIItem*> copy(m_listItem[side].begin(), m_listItem[side].end());
        int i = 0;
        for (CXGameUIItem* item : copy) {
            if (item->m_bSlot) {
                // Row places run leftwards from x0 in steps of 70. The first row holds nine places
                // and later rows fourteen: place 8 is at x0 - 560, y 45, place 9 at x0, y 115, and
                // place 23 at x0, y 185.
                if (i <= 8)
                    item->m_vPos = PVRTVec3(x0 - 70.0f * (i % 9), 45.0f + 70.0f * (i / 9), 0);
                else
                    item->m_vPos = PVRTVec3(x0 - 70.0f * ((i - 9) % 14), 115.0f + 70.0f * ((i - 9) / 14), 0);
            }
            item->OnTransform();
            const int t = item->m_iType;
            // A held item sets its kind's counter back to 1 each frame, so the cool time in
            // OnCheck effectively starts when the item is gone. While the counter is not 0, the
            // versus rolls skip that kind.
            if (t >= 1 && t <= c_iItemKinds) (item->m_iSide == 1 ? m_iCountItemEnemy : m_iCountItemPlayer)[t - 1] = 1;
            if (item->m_iSide == 0 && t == CXGameUIItem::ID_TYPE_NUCLEARBOMB_COUNTDOWN) {
                m_iCurrentID = 7;
                // The countdown takes no place in the row, so the next item gets the same index.
                continue;
            }
            ++i;
        }
    }
}

void CXGameUIItemManager::OnCheck() {
    const int mode = GameMode();
    if (mode == 1 || mode == 2) {
        for (int k = 0; k < c_iItemKinds; ++k) {
            int* counters[2] = {m_iCountItemPlayer, m_iCountItemEnemy};
            const XItemsRate* tables[2] = {m_pItemsRatePlayer, m_pItemsRateEnemy};
            for (int side = 0; side < 2; ++side) {
                int& c = counters[side][k];
                if (c == 0) continue;
                ++c;
                // With a cool time of 6000 the counter clears on reaching 6001. A cool time of 0
                // never clears it, so such a kind drops once in a battle.
                if (tables[side] && tables[side][k].fCoolTime != 0 && tables[side][k].fCoolTime < static_cast<float>(c))
                    c = 0;
            }
        }
    }
    // The shield effects count the units they reach afresh each frame.
    if (m_pXBattleWorld) m_pXBattleWorld->iShieldFx[0] = m_pXBattleWorld->iShieldFx[1] = 0;
    if (m_iFxCount != 0) {
        // The test reads the tick before raising it, so the count is cleared on the 31st frame
        // after it was set.
        if (m_iFxCountTick++ >= 30) m_iFxCount = m_iFxCountTick = 0;
    }
}

void CXGameUIItemManager::AppendItem(CXGameUIItem* item) {
    if (!item) return;
    m_listItem[item->m_iSide == 1 ? 1 : 0].push_back(item);
    SyncBattleWorld();
}

CXGameUIItem* CXGameUIItemManager::FindItem(int side, int type) const {
    if (side < 0 || side > 1) return nullptr;
    // Items already queued for deletion are passed over, so a pick-up is not merged into one that
    // is about to go.
    for (CXGameUIItem* item : m_listItem[side])
        if (item->m_iSide == side && item->m_iType == type && !item->IsDeactive()) return item;
    return nullptr;
}

bool CXGameUIItemManager::HasQueuedDelete(int side) const {
    return std::any_of(m_listDel.begin(), m_listDel.end(), [side](const CXGameUIItem* i) { return i->m_iSide == side; });
}

void CXGameUIItemManager::OBM_ListAddProc() {
    for (CXGameUIItem* item : m_listAdd)
        if (item) m_listItem[item->m_iSide == 1 ? 1 : 0].push_back(item);
    m_listAdd.clear();
}

void CXGameUIItemManager::OBM_SendDelObjMsg(CXGameUIItem* item) {
    // The state test keeps an item from being queued twice, so OBM_MessageProc can do without
    // removing duplicates.
    if (!item || item->IsDeactive()) return;
    item->m_iState = CXGameUIItem::ID_STATE_DEACTIVE;
    m_listDel.push_back(item);
}

void CXGameUIItemManager::OBM_MessageProc() {
    for (CXGameUIItem* item : m_listDel) {
        auto& list = m_listItem[item->m_iSide == 1 ? 1 : 0];
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) continue;
        list.erase(it);
        delete item;
    }
    m_listDel.clear();
    SyncBattleWorld();
}

void CXGameUIItemManager::Erase(CXGameUIItem* item) {
    if (!item) return;
    auto& list = m_listItem[item->m_iSide == 1 ? 1 : 0];
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    m_listDel.remove(item);
    delete item;
    SyncBattleWorld();
}

void CXGameUIItemManager::SyncBattleWorld() {
    XBattleWorld* w = m_pXBattleWorld;
    if (!w) return;
    for (int side = 0; side < 2; ++side) {
        auto& mirror = w->vSideItems[side];
        const auto& list = m_listItem[side];
        // The base hit code marks a forced item used in the mirror.
        for (const XBattleWorld::XSideItem& e : mirror)
            if (e.bUsed && e.pItem && std::find(list.begin(), list.end(), e.pItem) != list.end()) e.pItem->m_bUsed = 1;
        mirror.clear();
        for (CXGameUIItem* item : list)
            mirror.push_back({item->m_iType, item->m_fParam, item->m_bUsed, item});
    }
    // The world it holds, not the scene: Release runs while the scene goes.
    w->bAutoItem = w->bAutoToggle && m_bAutoItemPlayer[ID_COUNTITEM_SHIELD] ? 1 : 0;
    w->bAutoItemEnemy = m_bAutoItemEnemy[ID_COUNTITEM_SHIELD] ? 1 : 0;
}
