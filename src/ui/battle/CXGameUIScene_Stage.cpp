// The scene's stage table: which table a battle takes, by mode, and the set-up kinds read at loading.
#include "ui/battle/CXGameUIScene.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "render/CXMapLoader.h"
#include "platform/Log.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "stage/StageAccess.h"
#include "stage/StageUnitCodes.h"
#include "stage/XStageCreateInit.h"
#include "state/CXGameUIParams.h"

#include <algorithm>

namespace {

constexpr int c_iStageTypeTutorial = 10;

} // namespace

void CXGameUIScene::ReleaseStageCreateInit() {
    delete[] m_pXStageCreateInit;
    m_pXStageCreateInit = nullptr;
}

void CXGameUIScene::SetLoadBattleStage() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXRenderBattleUI* ui = CXSystems::GetBattleUI();
    CXGameUIStage* stage = ui ? ui->GetStage() : nullptr;
    if (!params || !stage) return;
    const int mode = params->m_iGameMode;
    // The background set before the table: by stage in the campaign, the fallback scenery in the
    // Zoruzirazov mode, set 0 in modes 4-8 (PVP and arcade keep the set their lobby stored).
    if (mode == 0) m_iBackGndStageID = static_cast<int>((std::max<int64_t>(params->GetCurrentStage(), 0) / 30) % 5);
    if (mode == 3) m_iBackGndStageID = 10;
    if (mode >= 4) m_iBackGndStageID = 0;
    plat::LogDebug("m_iBackGndStageID, %d %d", m_iBackGndStageID, mode);
    if (mode == 0) {
        int64_t index = params->m_iStageType == c_iStageTypeTutorial ? 0 : params->GetCurrentStage();
        // Stages past 400 replay 301-400.
        if (index >= 400) index = 300 + index % 100;
        if (index < 0) index = 0;
        ReleaseStageCreateInit();
        m_iStageCreateIndex = index;
        m_pXStageCreateInit = stage->SetStageCreateInit(index);
    } else if (mode == 3) {
        ReleaseStageCreateInit();
        m_pXStageCreateInit = stage->GetStageCreateInitZoruzirazov();
    } else if (mode == 1 || mode == 2) {
        ReleaseStageCreateInit();
        return;
    }
    stage->m_iBackGndStageID = m_iBackGndStageID;
    if (!m_pXStageCreateInit || (mode != 0 && mode != 3)) return;
    CXGames* games = CXSystems::GetGames();
    for (int i = 0; i < stage->m_iStageCreateCount; ++i) {
        const XStageCreateInit& r = m_pXStageCreateInit[i];
        if (r.iUnitID != 0) continue;
        switch (r.iKind) {
        case 30:
            params->m_fBattleAreaPosMaxX = static_cast<float>(r.iTickStart);
            if (mode == 3) plat::LogDebug("XParams->m_fBattleAreaPosMaxX, %.2f", params->m_fBattleAreaPosMaxX);
            break;
        case 34:
            m_iBackGndStageID = static_cast<int>(r.vParam.x) % 8;
            stage->m_iBackGndStageID = m_iBackGndStageID; // the load queue keys background sheets by it
            break;
        case 33:
            stage->m_iRainStartFrame = r.iTickStart;
            stage->m_iRainEndFrame = r.iTickEnd;
            stage->m_bRainDrops = r.iCount >= 0;
            DecodeStageTintCode(r.vStep.z, stage->m_vBackGndTint);
            break;
        case 76:
            if (r.iTickStart && games) games->m_XBattleWorld.iEnemyBaseKind = r.iTickStart;
            if (r.vParam.x != 0) stage->m_iEnemyBaseLV = static_cast<int>(r.vParam.x);
            if (r.vParam.y != 0 && mode == 0) stage->m_fEnemyBaseHPRate = r.vParam.y;
            break;
        default: break;
        }
    }
}
