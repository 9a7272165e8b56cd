// Whether a battle's result screen shows a full-screen ad: every (n + 1)-th counted battle, never in the
// early campaign, after a watched video, during pending consent, or for players without ads.
#include "ui/battle/CXGameUIScene.h"

#include "platform/Log.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"

#include <algorithm>

namespace {

constexpr int c_iFrequencyParam = 4; // value 5 of the server's parameter list
constexpr int64_t c_iEarlyStages = 10;
constexpr int64_t c_iVIPGold = 49999, c_iVIPGems = 499;

} // namespace

int CXGameUIScene::IsVisibleAdInterstitial(int force) {
    CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!buy || !params || !buy->IsConnectedNetwork()) return 0;
    const int n = params->m_iGameParams[c_iFrequencyParam];
    if (n == 0 || m_bAdInterstitial) return 0;
    m_bAdInterstitial = 1;
    const int counted = params->m_iAdvFullScreen;
    params->m_iAdvFullScreen = counted + 1;

    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    CXGameUIStage* stage = host ? host->GetStage() : nullptr;
    if (!stage || (stage->m_bGameResultSet == 0 && stage->m_bGameOverSet == 0)) return 0;
    // A due count restarts whether or not an ad follows.
    const bool due = counted >= std::max(n, 0);
    if (due) {
        plat::LogDebug("XParams->m_iAdvFullScreen, %d", counted + 1);
        params->m_iAdvFullScreen = 0;
    }
    const bool campaign = params->m_iGameMode == ID_BATTLEMODE_CAMPAIGN;
    if (campaign && stage->m_iStageClearFrame != 0 && params->GetCurrentStage() < c_iEarlyStages) return 0;
    if (buy->m_bDisableCountryCode != 0 && buy->GetGDPRMessage()) return 0;
    if (const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton; data && data->m_bGameVIP) return 0;
    const CXFileIO* io = CXSystemBasic::GetFileIO();
    if (const CXFileIOOptions* options = io && io->m_pXFileIOOptions ? io->m_pXFileIOOptions->m_pClass : nullptr) {
        if (options->bVIP != 0 || options->fBuyGems > c_iVIPGems || options->fBuyGold > c_iVIPGold) return 0;
    }
    if (stage->m_bAdsBonusTaken) return 0;
    if (force == 0 && !due) return 0;
    if (campaign) stage->m_iCountDown = 99;
    stage->OnVisibleRewardedAd(1);
    return 1;
}
