// The boss-down pause: a falling stage boss holds the enemy's waves and alarms for a while.
#include "stage/CXGameUIStage.h"

#include "battle/core/CXPlayer.h"
#include "stage/StageAccess.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"

namespace {

// Marks a fallen boss by queuing an entry of kind 77 on the scene, and tells whether the scene's
// enemy entries hold one.
constexpr int c_iBossDownKind = 77;

} // namespace

int CXGameUIStage::GetStageQuestBattleBossDown() const {
    const CXGameUIScene* scene = stage_access::GetScene();
    if (!scene) return 0;
    for (const CXGameUIBattleCreateButton* b : scene->m_vBattleCreateEnemy)
        if (b && b->m_iKind == c_iBossDownKind) return 1;
    return 0;
}

void CXGameUIStage::SetStageQuestBattleBossDown(CXObj* pUnit) {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    auto* unit = dynamic_cast<CXPlayer*>(pUnit);
    CXGameUIScene* scene = stage_access::GetScene();
    // Outside mode 0, or when the object is no CXPlayer or has no record end, nothing is queued; a
    // null pUnit fails the cast and ends here too.
    if (!params || params->m_iGameMode != 0 || !unit || unit->m_iRecordEnd == 0 || !scene) return;
    auto* b = new CXGameUIBattleCreateButton();
    b->m_iType = CXGameUIBattleCreateButton::ID_TYPE_GAMEPLAY;
    b->m_iID = b->m_iKind = c_iBossDownKind;
    b->m_iTypeBase = ID_GROUP_BASE_ENEMY01;
    b->m_bDraw = 0;
    b->m_iStartTick = 1;
    b->m_iEndTick = 0;
    b->m_iCount = 0;
    b->m_vPos.x = static_cast<float>(unit->m_iType);
    // A guard hold above 2700 stores the fixed pair 53 and 0 in place of the unit's own guard
    // range.
    if (unit->m_iGuardHold > 2700) {
        b->m_vIndexSaved.x = 53;
        b->m_vIndexSaved.y = 0;
    } else {
        b->m_vIndexSaved.x = static_cast<float>(unit->m_iGuardFront);
        b->m_vIndexSaved.y = static_cast<float>(unit->m_iGuardRear);
    }
    // The query reads m_vBattleCreateEnemy, not this add list, so the push alone does not make it
    // return 1.
    scene->m_lAddBattleCreateEnemy.push_back(b);
    ++m_iStageCreateCount;
}
