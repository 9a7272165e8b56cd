// The scene's two production-button vectors: deferred deletions and additions, erasure and the sort key.
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <unordered_set>

namespace {

using ButtonVector = std::vector<CXGameUIBattleCreateButton*>;
using ButtonList = std::list<CXGameUIBattleCreateButton*>;

// Each queued button still in the vector is deleted once and its slot removed; the rest keep their order.
// The scene's non-owning lists let go of it in the same step.
void ApplyDeletions(CXGameUIScene& scene, ButtonVector& vector, ButtonList& queue) {
    for (CXGameUIBattleCreateButton* button : queue) {
        auto it = std::find(vector.begin(), vector.end(), button);
        if (it == vector.end() || !button) continue;
        scene.ForgetBattleCreateButton(button);
        delete button;
        vector.erase(it);
    }
    queue.clear();
}

void ApplyAdditions(ButtonVector& vector, ButtonList& queue) {
    vector.reserve(vector.size() + queue.size());
    for (CXGameUIBattleCreateButton* button : queue)
        vector.push_back(button);
    queue.clear();
}

void Erase(CXGameUIScene& scene, ButtonVector& vector, CXGameUIBattleCreateButton* button) {
    auto it = std::find(vector.begin(), vector.end(), button);
    if (it == vector.end()) return;
    scene.ForgetBattleCreateButton(button);
    delete button;
    vector.erase(it);
}

} // namespace

bool CompareGameUIBattleButtonSort(CXGameUIBattleCreateButton* a, CXGameUIBattleCreateButton* b) {
    if (!a || !b) return false;
    const bool bEqual = std::fabs(a->m_fAttackPower - b->m_fAttackPower) < FLT_EPSILON;
    return a->m_fAttackPower < b->m_fAttackPower && !bEqual;
}

void CXGameUIScene::OBM_MessageProc() {
    ApplyDeletions(*this, m_vBattleCreateButton, m_lDelBattleCreateButton);
    ApplyDeletions(*this, m_vBattleCreateEnemy, m_lDelBattleCreateEnemy);
}

void CXGameUIScene::OBM_ListAddProc() {
    ApplyAdditions(m_vBattleCreateButton, m_lAddBattleCreateButton);
    ApplyAdditions(m_vBattleCreateEnemy, m_lAddBattleCreateEnemy);
}

void CXGameUIScene::OBM_ResetListEnd() {
    m_lAddBattleCreateButton.clear();
    m_lAddBattleCreateEnemy.clear();
}

void CXGameUIScene::OBM_ResetMsgEnd() {
    m_lDelBattleCreateButton.clear();
    m_lDelBattleCreateEnemy.clear();
}

void CXGameUIScene::EraseBattleCreateButton(CXGameUIBattleCreateButton* button) {
    Erase(*this, m_vBattleCreateButton, button);
}

void CXGameUIScene::EraseBattleCreateEnemy(CXGameUIBattleCreateButton* button) {
    Erase(*this, m_vBattleCreateEnemy, button);
}

void CXGameUIScene::ReleaseBattleCreateButton() {
    // The vectors own their buttons; a button that only a unit list holds (the stage puts its timed spawn
    // groups there) is freed as well, each pointer once. Queued additions were never stepped: freed too.
    std::unordered_set<CXGameUIBattleCreateButton*> freed;
    auto Free = [&freed](CXGameUIBattleCreateButton* b) {
        if (b && freed.insert(b).second) delete b;
    };
    for (ButtonVector* v : {&m_vBattleCreateButton, &m_vBattleCreateEnemy, &m_vBattleUnitPlayer, &m_vBattleUnitEnemy}) {
        for (CXGameUIBattleCreateButton* b : *v)
            Free(b);
        v->clear();
    }
    for (ButtonList* l : {&m_lAddBattleCreateButton, &m_lAddBattleCreateEnemy}) {
        for (CXGameUIBattleCreateButton* b : *l)
            Free(b);
        l->clear();
    }
    for (ButtonVector& row : m_vNewDeckButton)
        row.clear();
    OBM_ResetMsgEnd();
}

void CXGameUIScene::ReleaseBattleMiniShop() {
    // The unit lists hold the hero buttons a second time: emptied only.
    for (std::vector<CXGameUIBattleMiniShop*>& list : m_vMiniShopUnits)
        list.clear();
    m_vMiniShopCostume.clear();
    for (std::vector<CXGameUIBattleMiniShop*>* list :
         {&m_vMiniShopMenu, &m_vMiniShopLobby, &m_vMiniShopVersion, &m_vMiniShopHeroes, &m_vMiniShopDeck,
          &m_vMiniShopNewDeck, &m_vMiniShopNewDeck02, &m_vMiniShopTools, &m_vMiniShopFactory, &m_vMiniShopDefense,
          &m_vMiniShopBattleShip, &m_vMiniShopPairs, &m_vMiniShopDeckDroids, &m_vMiniShopDeckBugs,
          &m_vMiniShopDeckDevils}) {
        for (CXGameUIBattleMiniShop* button : *list)
            delete button;
        list->clear();
    }
}
