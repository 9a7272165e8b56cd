// The scene's stage table: which table a battle takes, by mode, and the set-up kinds read at loading.
#include "ui/battle/CXGameUIScene.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "render/CXMapLoader.h"
#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "platform/Log.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "stage/StageAccess.h"
#include "stage/StageKinds.h"
#include "state/CXGameUIPlayType.h"
#include "stage/StageUnitCodes.h"
#include "stage/XStageCreateInit.h"
#include "state/CXGameUIParams.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int c_iStageTypeTutorial = 10;
constexpr int c_iLastHeroType = 105;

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
    plat::LogDebug("m_iBackGndStageID, %d %d", static_cast<int>(m_iBackGndStageID), mode);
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
            stage->m_iBackGndLayer01ID = static_cast<int>(r.vParam.y);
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

void CXGameUIScene::OnLoadBattleObjects() {
    CXSprite* bank = CXGames::GetSprite();
    CXRenderBattleUI* ui = CXSystems::GetBattleUI();
    const CXGameUIStage* stage = ui ? ui->GetStage() : nullptr;
    if (!bank) return;
    const int set = m_iBackGndStageID;
    const int layer01 = stage ? stage->m_iBackGndLayer01ID : 0;
    for (int k = 1; k <= 5; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "backgnd%02d_%02d", k == 1 && layer01 != 0 ? layer01 : set + 1, k);
        // Loaded under the key 600 + k + 10000 x set.
        auto* job = new CXSpriteLoading;
        job->strName = name;
        job->iID = k - 1;
        job->iKind = 5;
        job->iCount = 5;
        bank->m_pvXSpriteLoading.push_back(job);
    }
}

void CXGameUIScene::LoadStageUnitSprites(const CXGameUIStage& stage) {
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    if (!playType || !m_pXStageCreateInit) return;
    for (int i = 0; i < stage.m_iStageCreateCount; ++i) {
        const XStageCreateInit& r = m_pXStageCreateInit[i];
        if (r.iUnitID <= 0) continue;
        if (r.iUnitID <= c_iLastHeroType) {
            playType->CreateBattlePlayer(0, r.iUnitID, 0);
            continue;
        }
        const XStageStartKind* start = FindStageStartKind(r.iKind);
        const int side = start && start->iGroup == 10 ? 0 : 1;
        playType->CreateBattleEnemy(side, r.iUnitID, 0, 0, 1);
    }
}
