/*
 * Answers from the current UI host, view and singletons at each call, falling back to false, 0 or
 * an empty string when one is absent.
 */
#include "ui/battle/HUDAccess.h"

#include "render/CXSystemFiles.h"
#include "shell/CXEngine.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/SceneRecords.h"

namespace hud {

bool IsPopUpOpen() {
    const CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host && !host->m_vecPopUp.empty();
}

bool IsViewChanging() {
    const CXViewEntry* view = CXEngine::GetCurrentView();
    return view && view->IsNextView();
}

int GameMode() { return CXGameUIParams::ms_pSingleton ? CXGameUIParams::ms_pSingleton->m_iGameMode : 0; }

// The text is returned by value, so the caller's string does not depend on the table staying
// loaded.
std::string Text(int table, int line) {
    const CXSystemFiles* files = scene_records::SystemFiles();
    return files ? files->GetGameUIFileTXT(table, line) : std::string();
}

} // namespace hud
