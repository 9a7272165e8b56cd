/*
 * Adds the early campaign's income bonus, scales a kill reward and draws a random item id, all
 * without touching the stage object's own fields.
 */
#include "stage/CXGameUIStage.h"

#include "shell/CXEngine.h"
#include "shell/CXViewEntry.h"
#include "stage/StageAccess.h"
#include "state/CXGameUIParams.h"

#include <cstdlib>
#include <iterator>

void CXGameUIStage::SetStageBattleGAS(float& fValue) {
    static constexpr int kIncomeBonus[] = {4, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1};
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params || params->m_iGameMode != 0) return;
    // Unsigned on purpose: a negative progress is as far out of the table as a large one.
    const uint64_t progress = static_cast<uint64_t>(stage_access::GetCampaignProgress());
    // Progress 4 adds 3 and progress 12 adds 1; from 13 on the value stays unchanged.
    if (progress < std::size(kIncomeBonus)) fValue += static_cast<float>(kIncomeBonus[progress]);
}

float CXGameUIStage::GetEarnBattleGAS(float fValue, float fFactor) { return fValue * (0.025f + 0.001f * fFactor); }

int CXGameUIStage::GetPVPRandomItemID(int iPrevious) {
    static constexpr int kItems[] = {654, 655, 658, 660, 659, 665};
    int item;
    // The six ids differ, so a draw other than iPrevious always exists.
    do {
        item = kItems[std::rand() % 6];
    } while (item == iPrevious);
    return item;
}
