// The registered pack links and the do-nothing defaults.
#include "state/XGamePackLinks.h"

#include "battle/core/CXObj.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "state/CXGameUIPlayer.h"

namespace {
XGamePackLinks g_defaultLinks;
XGamePackLinks* g_pLinks = nullptr;
} // namespace

XGamePackLinks& XGamePackLinks::Get() {
    return g_pLinks ? *g_pLinks : g_defaultLinks;
}

void XGamePackLinks::Set(XGamePackLinks* links) {
    g_pLinks = links;
}

XGamePackLinks* XGamePackLinks::GetRegistered() {
    return g_pLinks;
}

void XGamePackLinks::ResetRunningBattleShip() {
    CXGames* games = CXSystems::GetGames();
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    CXObj* ship = games ? games->m_XBattleWorld.pPlayerBase.Get() : nullptr;
    if (!host || !ship) return;
    // The level the grant just raised is in the save records; the stage's stats take it first.
    if (!host->SetStageBaseStatLV()) return;
    CXGameUIPlayer::ResetBattleShipLV(ship, host->GetStageBaseLV(), 0);
}
