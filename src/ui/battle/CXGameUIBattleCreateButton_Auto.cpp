// The automatic decisions of a production button: the versus attack-mode answer, the last check before an
// automatic side makes a unit.
#include "ui/battle/CXGameUIBattleCreateButton_Enemy.h"

#include "battle/objects/CXBox.h"
#include "render/CXSurface.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"

#include <cstdlib>

using enemy_move::Chance;

// The rules run from top to bottom and the first answer wins. Many draw a fresh random chance in
// percent, so moving a rule changes the odds of those after it. A missing scene or a bad side
// leaves rank and minerals at 0, which switches off the rank rule.
int CXGameUIBattleCreateButton::SetBattlePVPAttackMode(CXObj* base, int playType, int holdFirst, int rush) {
    const CXRenderBattleUI* host = CXSystems::GetBattleUI();
    CXGameUIScene* scene = host ? host->GetScene() : nullptr;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int side = m_iTypeBase;
    const bool sideOK = side >= 0 && side < ID_GROUP_BASE_COUNT;
    const int q = scene && sideOK ? scene->m_XBestAttackPower[side].iAttackRankMax : 0;
    const float minerals = scene && sideOK ? scene->m_XBattleGAS[side].m_fGAS : 0;
    const int stageNo = params ? params->m_iBattleSelectedStage : 0;
    const int mode = params ? params->m_iGameMode : 0;
    const auto* box = ObjCast<const CXBox>(base);
    const bool threatA = box && box->m_bThreatA;

    if (stageNo >= 8 && stageNo <= 10) {
        if (playType == 2 && sideOK && Chance(7)) return 0;
    } else {
        if (playType == 2 && sideOK && Chance(7)) return 0;
        if (mode == 0) {
            if (rush) return 0;
            if (Chance(7) && IsProduceContinue(1) && Chance(93)) return 1;
        }
    }
    // An affordable but weak unit is usually held back: rank 2 against a best of 5 gives 40, below
    // 50, so it waits in 80 of 100 draws.
    if (q != 0 && m_fBattleGAS != 0 && minerals >= m_fBattleGAS && m_iAttackRank * 100 / q < 50 && Chance(80)) return 1;
    const bool f = !base || !threatA;
    if (!holdFirst && rush && f && Chance(93)) return 0;
    // Masters and heroes skip the waiting rules below.
    if (CXGameUIStage::IsPlayerTypeMaster(m_iID) || CXGameUIStage::IsPlayerTypeHero(m_iID)) return 0;
    // The random part moves the end of the opening wait between ticks 900 and 1199, drawn anew on
    // each call.
    if (Chance(93) && (threatA || m_iTick < 900 + std::rand() % 300)) return 1;
    if (playType == 0 || playType == 1) {
        if (Chance(93) && m_iTick > 900) return 1;
        const float A = static_cast<float>(m_iBattleGASAverage);
        if (A != 0 && minerals < A) {
            // While minerals are below the average price, a button cheaper than that average is
            // held for certain, a dearer one by chance.
            if (m_fBattleGAS < A) return 1;
            if (Chance(93)) return 1;
        }
    }
    if (side > 5) return 0;
    if (Chance(93)) return IsProduceContinue(0);
    return 0;
}
