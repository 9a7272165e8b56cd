// The first campaign battle's drag hint and the button tutorial mode (whose switch nothing sets).
#include "render/CXRender2D.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"

void CXGameUIScene::OnDrawUITutorial() {
    m_bDragHintShown = 0;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (m_iGameStartTick < 3 || !params || params->m_iGameMode != 0) return;
    if (scene_records::GetCampaignProgress() != 0 || m_iTutorialStep != 0) return;
    m_bDragHintShown = 1;
    CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, 0.25f), nullptr);
    VXSPRITE* sheet = LoadSpriteGameBattle(18);
    if (!sheet || !sheet->pMotion || sheet->nSprCount <= 5) return;
    XRenderDESC desc;
    desc.iCurMotion = 5;
    desc.iCurFrame = GetFrameOfTick(m_iTick, sheet->pMotion[5].fDelay, sheet->pMotion[5].nFrameCount);
    CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(568, 270, 0), PVRTVec3(), PVRTVec3(0.8f, 0.8f, 0.8f), &desc);
}

// The button tutorial mode runs only while the data singleton's button-tutorial flag is set, and nothing
// sets it: the ordinary camera, button turn and row drawing run instead.
void CXGameUIScene::OnMoveUIButtonTutorial() {}

void CXGameUIScene::OnDrawUIButtonTutorial() {}
