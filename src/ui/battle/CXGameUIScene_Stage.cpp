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

constexpr int c_iLastHeroType = 105;

} // namespace

// May be called repeatedly, since deleting null does nothing. Clearing the pointer also makes
// LoadStageUnitSprites return early.
void CXGameUIScene::ReleaseStageCreateInit() {
    delete[] m_pXStageCreateInit;
    m_pXStageCreateInit = nullptr;
}

// Requests the sprites for each unit in the stage table. The count comes from the stage and the
// rows from the scene, so the array must hold at least m_iStageCreateCount entries.
void CXGameUIScene::LoadStageUnitSprites(const CXGameUIStage& stage) {
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    if (!playType || !m_pXStageCreateInit) return;
    for (int i = 0; i < stage.m_iStageCreateCount; ++i) {
        const XStageCreateInit& r = m_pXStageCreateInit[i];
        if (r.iUnitID <= 0) continue;
        // Ids 1 to 105 are created as players on side 0; 106 and above go on to the enemy path.
        if (r.iUnitID <= c_iLastHeroType) {
            playType->CreateBattlePlayer(0, r.iUnitID, 0);
            continue;
        }
        // Start group 10 puts the unit on side 0. Other groups, and kinds with no start record,
        // give side 1.
        const XStageStartKind* start = FindStageStartKind(r.iKind);
        const int side = start && start->iGroup == 10 ? 0 : 1;
        playType->CreateBattleEnemy(side, r.iUnitID, 0, 0, 1);
    }
}
