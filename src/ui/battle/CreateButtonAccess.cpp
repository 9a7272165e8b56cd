/*
 * Finds the running battle afresh at each call, so the buttons need not keep pointers to it. The
 * lookups that walk a chain test each link and give null, zero or false when one is missing.
 * Scene() is the root for the stage, the side records and the bases, while World() goes through
 * the games object and can answer without a scene.
 */
#include "ui/battle/CreateButtonAccess.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "shell/CXGames.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"

namespace create_button {

CXGameUIScene* Scene() {
    const CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host ? host->GetScene() : nullptr;
}

CXGameUIStage* Stage() {
    CXGameUIScene* scene = Scene();
    return scene ? scene->m_pXGameUIStage : nullptr;
}

XBattleWorld* World() {
    CXGames* games = CXSystems::GetGames();
    return games ? &games->m_XBattleWorld : nullptr;
}

CXObjManager* ObjManager() { return CXGames::GetObjManager(); }

CXGameUIParams* Params() { return CXGameUIParams::ms_pSingleton; }

int GameMode() { return Params() ? Params()->m_iGameMode : 0; }

int64_t CampaignProgress() { return scene_records::GetCampaignProgress(); }

XBattleGAS* Side(int side) {
    CXGameUIScene* scene = Scene();
    if (!scene || side < 0 || side >= ID_GROUP_BASE_COUNT) return nullptr;
    return &scene->m_XBattleGAS[side];
}

// The link table reads the attached world's slot for the side first and its own link otherwise.
CXBox* Base(int side) {
    CXGameUIScene* scene = Scene();
    if (!scene || side < 0 || side >= ID_GROUP_BASE_COUNT) return nullptr;
    return ObjCast<CXBox>(scene->m_pBattleBase.Get(side));
}

CXBox* LiveBase(int side) {
    CXBox* base = Base(side);
    return base && base->m_fHP > 0 ? base : nullptr;
}

void PlaySound(int id, float scale) {
    const CXMusic* music = CXMusic::ms_pSingleton;
    const float volume = music ? music->m_fVolumeFx * scale : -1.0f;
    // At scale 1 the volume passed is -1; any other scale multiplies the effect volume, so 0.8 at
    // scale 0.5 plays at 0.4.
    CXMusic::OnPlayWave(id, -1, 0, scale == 1.0f ? -1.0f : volume);
}

CXGameUIJoyStick* JoyStick() {
    const CXRenderBattleUI* host = CXSystems::GetBattleUI();
    const CXGameUI* ui = host ? host->m_pXGameUI : nullptr;
    return ui && ui->m_pXGameUIManager ? ui->m_pXGameUIManager->m_pXGameUIJoyStick : nullptr;
}

bool IsAutoPlay() {
    const XBattleWorld* w = World();
    return w && w->bAutoToggle != 0;
}

} // namespace create_button
