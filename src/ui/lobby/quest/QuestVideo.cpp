/*
 * Starts a rewarded video for a window by checking the network, loading ads if asked to, and then
 * raising the shared m_bRewardedAdUse flag and notifying the stage. The messages on the way don't
 * end the request; only a missing CXGameInBuy does.
 */
#include "ui/lobby/quest/QuestVideo.h"

#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

namespace quest_video {

void Request(bool loadAds) {
    CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    if (!buy) return;
    if (!buy->IsConnectedNetwork()) {
        buy->DrawTextToast(lobby_window::Text(19, 41));
    } else if (loadAds && !(buy->IsInterstitialAdRequest() && buy->IsRewardedInterstitialAdRequest() &&
                            buy->IsRewardedAdRequest())) {
        if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->CreateAcknowledged("Loading Ad...");
        buy->OnLoadAdmobAds();
    }
    buy->IsRewardedAd();
    if (!buy->IsRewardedAdRequest() && host) {
        auto* popUp = new CXGameUIPopUp();
        popUp->SetDisappear(lobby_window::Text(3, 25), 1);
        host->OBM_SendAddObjMsg(popUp);
    }
    // Changes only 0 to 1, so a repeated request leaves any other value of the flag alone.
    if (CXGameInBilling::m_bRewardedAdUse == 0) CXGameInBilling::m_bRewardedAdUse = 1;
    if (CXGameUIStage* stage = host ? host->GetStage() : nullptr) stage->OnVisibleRewardedAd(0);
}

} // namespace quest_video
