// The busy pop-up calls of the data singleton.
#include "state/CXGameUISingletons.h"

#include "platform/Log.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"

// Forwards the busy pop-up calls to the battle UI host, which does the showing and closing. The
// host is looked up anew on each call, and the release path is static, so it needs no live data
// object.
void CXGameUISingletons::CreateAcknowledged(const std::string& text) {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    if (!host) return;
    host->CreateAcknowledged(text);
}

void CXGameUISingletons::ReleaseAcknowledged(const std::string& text) {
    ReleaseAcknowledgedText(text);
}

void CXGameUISingletons::ReleaseAcknowledgedText(const std::string& text) {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    if (!host) return;
    host->ReleaseAcknowledged(text);
}

void CXGameUISingletons::ResetAcknowledged() {
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->ResetAcknowledged();
}
