/*
 * Lookups that walk from the system singletons to the scene, the battle world and the save record,
 * testing the pointers on the way and changing nothing.
 */
#include "stage/StageAccess.h"

#include "battle/core/CXObj.h"
#include "battle/core/XBattleWorld.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"

namespace stage_access {

CXGameUIScene* GetScene() {
    CXRenderBattleUI* ui = CXSystems::GetBattleUI();
    return ui ? ui->GetScene() : nullptr;
}

CXObj* GetFirstBase(const XBattleWorld& w, bool bPlayer) {
    const CXObjLink* slots = bPlayer ? w.pPlayerBases : w.pEnemyBases;
    // With three bases and slot 0 empty, slot 1 is tried next; any other count reads slot 0 alone,
    // even if that gives null.
    if (w.iBasesPerSide == 2 || w.iBasesPerSide == 3) {
        for (int i = 0; i < w.iBasesPerSide; ++i)
            if (CXObj* b = slots[i].Get()) return b;
        return nullptr;
    }
    return slots[0].Get();
}

XBattleWorld* GetWorld() {
    CXGames* games = CXSystems::GetGames();
    return games ? &games->m_XBattleWorld : nullptr;
}

int64_t GetCampaignProgress() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io || !io->m_pXFileIOGame || !io->m_pXFileIOGame->GetClass()) return -1;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int slot = params ? params->m_iCampaignSlot : 0;
    // Valid slots are 0 to 7. The -1 keeps a failed lookup apart from a real progress of 0.
    if (slot < 0 || slot >= 8) return -1;
    return io->m_pXFileIOGame->GetClass()->m_XGameIO.fStage[slot];
}

} // namespace stage_access
