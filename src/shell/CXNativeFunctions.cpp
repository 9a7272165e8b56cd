#include "shell/CXNativeFunctions.h"

#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXMusic.h"
#include "shell/CXViewEntry.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"

namespace native {

namespace {

// Cut at a character boundary, never inside a UTF-8 sequence.
std::string Bounded(const std::string& text) {
    if (text.size() <= c_iMaxNativeText) return text;
    size_t n = c_iMaxNativeText;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return text.substr(0, n);
}

// The server's parameter list, as far as it has arrived: 13th the video-ad unit, 19th the ads switch.
// Callers make sure the parameter block exists.
int ServerParam(int index) {
    return CXGameUIParams::ms_pSingleton->m_iGameParams[index];
}
constexpr int c_iVideoAdsParam = 12;
constexpr int c_iAdsSwitchParam = 18;

void AdsOff() {
    if (CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->SetAdsOff(1);
}

} // namespace

void GetUUID(const std::string& deviceID) {
    CXGameInBilling::m_strUUID = Bounded(deviceID);
}
void GetLanguage(const std::string& countryCode) {
    CXGameInBilling::m_strCountryCode = Bounded(countryCode);
}

void SetVideoCompleted(int value) {
    CXGameInBilling::m_bVideoCompleted = value;
    CXGameUISingletons::ReleaseAcknowledgedText("Loading Ad...");
}

void SetVideoUse(int value) {
    CXGameInBilling::m_bVideoUse = value;
}
void SetInterstitialAdUse(int value) {
    CXGameInBilling::m_bInterstitialAdUse = value;
}

void SetRewardedAdCompleted(int value) {
    CXGameInBilling::m_bRewardedAdCompleted = value;
    CXGameUISingletons::ReleaseAcknowledgedText("Loading Ad...");
}

void SetRewardedAdUse(int value) {
    CXGameInBilling::m_bRewardedAdUse = value;
}

void CreateAcknowledged(const std::string& text) {
    if (CXGameUISingletons::ms_pSingleton) CXGameUISingletons::ms_pSingleton->CreateAcknowledged(Bounded(text));
}

void ReleaseAcknowledged(const std::string& text) {
    if (CXGameUISingletons::ms_pSingleton) CXGameUISingletons::ms_pSingleton->ReleaseAcknowledged(Bounded(text));
}

void GetUsingVideoAdsID() {
    if (!CXGameUIParams::ms_pSingleton) return;
    CXGameInBilling::CallVoidInt("OnUsingVideoAdsID", ServerParam(c_iVideoAdsParam));
}

void SetInitializeBuildVersionSdk(int value) {
    CXGameInBilling::m_iInitializeBuildVersionSdk = value;
    if (value == 0) AdsOff();
}

void SetInitializeAdmobAds(int value) {
    CXGameInBilling::m_bLoadAdmobAds = value;
    if (value != 0) {
        // The request stays stored when the ads switch cannot be read yet.
        if (CXGameUIParams::ms_pSingleton && CXGameInBuy::ms_pSingleton && ServerParam(c_iAdsSwitchParam) == 1)
            CXGameInBuy::ms_pSingleton->OnLoadAdmobAds();
    } else {
        AdsOff();
    }
}

void SetDisableCountryCode(int value) {
    CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    // Without the parameter block the server's ads switch cannot be honoured: change nothing.
    if (!buy || !CXGameUIParams::ms_pSingleton) return;
    buy->SetAdsOff(value);
    if (ServerParam(c_iAdsSwitchParam) == 0) buy->SetAdsOff(1);
}

void SetGDPRMessage(int value) {
    CXGameInBilling::m_bGDPRMessage = value;
}

void SetLoadDatas() {
    CXEngine* engine = CXEngine::ms_pSingleton;
    if (!engine) {
        plat::LogWarning("SetLoadDatas: no engine yet, ignored");
        return;
    }
    // The battle half of the first view and the two singletons are made once per run: a second call
    // would throw away the loaded stat tables and leak the battle slots.
    if (engine->m_bLoadDatas) {
        plat::Log("SetLoadDatas: already done, ignored");
        return;
    }
    if (CXViewEntry* view = engine->m_pViewEntry) view->InitializeBattle();
    MakeSingleton<CXStateLoader>();
    MakeSingleton<CXMusic>();
    engine->m_bLoadDatas = 1;
}

void SetCompleteInApps(int pack) {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) {
        plat::LogWarning("SetCompleteInApps, %d: no parameter block; nothing delivered", pack);
        return;
    }
    plat::Log("SetCompleteInApps, %d", pack);
    params->m_iPackNumber = pack;
    params->OnCompleteInApps();
    // Delivered: a later call without a new purchase finds no pack.
    params->m_iPackNumber = -1;
}

} // namespace native
