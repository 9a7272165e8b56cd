/*
 * Stands between the game and the Java calls of CXGameInBilling and decides which ad requests may
 * pass. Showing, loading and asking about ads go through IsAdAllowed, which needs a completed
 * OnInitializeAdmobAds, so that call has to come first. Blocked requests do nothing and blocked
 * questions answer 0. Device, clipboard and network requests are passed on without that check. The
 * GDPR and load-request flags are static members of CXGameInBilling, so their values can change
 * between two calls here.
 */
#include "shell/CXGameInBuy.h"

#include "platform/Device.h"
#include "shell/CXGameInBilling.h"
#include "state/XGameUISharing.h"

CXGameInBuy::CXGameInBuy() {
    // Published before the billing object is made; CXGameInBilling::InitializeBuildVersionSdk
    // reaches this object through the singleton to switch ads off.
    ms_pSingleton = this;
    m_pXGameInBilling = new CXGameInBilling();
    m_pXGameInBilling->SetIsConnectedNetwork();
}

CXGameInBuy::~CXGameInBuy() {
    delete m_pXGameInBilling;
    m_pXGameInBilling = nullptr;
    XGameUISharing::Release();
}

// The country flag blocks only together with the GDPR flag: with ads initialized and not disabled,
// country 1 and message 1 give false, while country 1 and message 0 give true.
bool CXGameInBuy::IsAdAllowed() const {
    return m_bInitializeAdmobAds == 1 && m_bDisableAds == 0 &&
           !(m_bDisableCountryCode == 1 && CXGameInBilling::m_bGDPRMessage == 1);
}

void CXGameInBuy::OnInitializeAdmobAds() {
    if (m_bInitializeAdmobAds == 1 || m_bDisableAds == 1) return;
    if (m_bDisableCountryCode == 1 && CXGameInBilling::m_bGDPRMessage == 1) return;
    // Set before the call and whatever its result, so the Java side is asked once. A call stopped
    // by the checks above leaves it 0, and a later call can still go through.
    m_bInitializeAdmobAds = 1;
    m_pXGameInBilling->OnInitializeAdmobAds();
}

// Works as a one-time request: with m_bLoadAdmobAds at 1 and ads allowed, the first call loads and
// returns 1, and the next returns 0 until the flag is set again. While ads are not allowed the
// flag is kept, so the request waits.
int CXGameInBuy::OnLoadAdmobAds() {
    if (!IsAdAllowed() || CXGameInBilling::m_bLoadAdmobAds == 0) return 0;
    m_pXGameInBilling->OnLoadAdmobAds();
    CXGameInBilling::m_bLoadAdmobAds = 0;
    return 1;
}

int CXGameInBuy::OnReloadUmpFormUpdate() {
    // Checks initialization alone, not IsAdAllowed, so the form can be reloaded even while the
    // GDPR flag or disabled ads block the ads themselves.
    if (m_bInitializeAdmobAds != 1) return 0;
    m_pXGameInBilling->OnReloadUmpFormUpdate();
    return 1;
}

void CXGameInBuy::OnInterstitialAd() {
    if (IsAdAllowed()) m_pXGameInBilling->OnInterstitialAd();
}
void CXGameInBuy::OnRewardedInterstitialAd() {
    if (IsAdAllowed()) m_pXGameInBilling->OnRewardedInterstitialAd();
}
void CXGameInBuy::OnRewardedAd() {
    if (IsAdAllowed()) m_pXGameInBilling->OnRewardedAd();
}
void CXGameInBuy::OnLoadInterstitialAds() {
    if (IsAdAllowed()) m_pXGameInBilling->OnLoadInterstitialAds();
}
void CXGameInBuy::OnLoadRewardedInterstitialAd() {
    if (IsAdAllowed()) m_pXGameInBilling->OnLoadRewardedInterstitialAd();
}
void CXGameInBuy::OnLoadRewardedVideoAd() {
    if (IsAdAllowed()) m_pXGameInBilling->OnLoadRewardedVideoAd();
}
void CXGameInBuy::OnVisibleAdVideo() {
    if (IsAdAllowed()) m_pXGameInBilling->OnVideo();
}
void CXGameInBuy::IsEnableAdVideo() {
    if (IsAdAllowed()) m_pXGameInBilling->IsVideo();
}

int CXGameInBuy::IsBannerViewAdRequest() {
    // 0 can mean that ads are not allowed, that the Java method was not found or that it answered
    // no; the caller cannot tell these apart.
    return IsAdAllowed() ? m_pXGameInBilling->IsBannerViewAdRequest() : 0;
}
int CXGameInBuy::IsInterstitialAd() {
    return IsAdAllowed() ? m_pXGameInBilling->IsInterstitialAd() : 0;
}
int CXGameInBuy::IsInterstitialAdRequest() {
    return IsAdAllowed() ? m_pXGameInBilling->IsInterstitialAdRequest() : 0;
}
int CXGameInBuy::IsRewardedInterstitialAd() {
    return IsAdAllowed() ? m_pXGameInBilling->IsRewardedInterstitialAd() : 0;
}
int CXGameInBuy::IsRewardedInterstitialAdRequest() {
    return IsAdAllowed() ? m_pXGameInBilling->IsRewardedInterstitialAdRequest() : 0;
}
int CXGameInBuy::IsRewardedAd() {
    return IsAdAllowed() ? m_pXGameInBilling->IsRewardedAd() : 0;
}
int CXGameInBuy::IsRewardedAdRequest() {
    return IsAdAllowed() ? m_pXGameInBilling->IsRewardedAdRequest() : 0;
}

int CXGameInBuy::GetGDPRMessage() const {
    return CXGameInBilling::m_bGDPRMessage;
}
int CXGameInBuy::GetLoadAdmobAds() const {
    return CXGameInBilling::m_bLoadAdmobAds;
}
int CXGameInBuy::GetDeviceSDKVersion() const {
    return CXGameInBilling::m_iInitializeBuildVersionSdk;
}
int CXGameInBuy::InitializeBuildVersionSdk() {
    return m_pXGameInBilling->InitializeBuildVersionSdk();
}
std::string CXGameInBuy::OnDeviceID() const {
    return m_pXGameInBilling->OnDeviceID();
}
std::string CXGameInBuy::OnCountryCode() const {
    return m_pXGameInBilling->OnCountryCode();
}
void CXGameInBuy::GetUniqueDeviceID() {
    m_pXGameInBilling->GetUniqueDeviceID();
}
void CXGameInBuy::GetClipBoardManager() {
    m_pXGameInBilling->GetClipBoardManager();
}
void CXGameInBuy::DrawRequestPermissions() {
    m_pXGameInBilling->DrawRequestPermissions();
}
void CXGameInBuy::SetIsConnectedNetwork() {
    m_pXGameInBilling->SetIsConnectedNetwork();
}
void CXGameInBuy::ResetAdsParams() {
    CXGameInBilling::ResetAdsParams();
}

int CXGameInBuy::IsConnectedNetwork() {
    // Has the Java side run SetIsConnectedNetwork before each question, so the answer does not
    // depend on the single call made in the constructor.
    m_pXGameInBilling->SetIsConnectedNetwork();
    return m_pXGameInBilling->IsConnectedNetwork();
}

void CXGameInBuy::SetClipboardText(const std::string& text) {
    m_pXGameInBilling->SetClipboardText(text);
}
void CXGameInBuy::DrawTextToast(const std::string& text) {
    m_pXGameInBilling->DrawTextToast(text);
}
void CXGameInBuy::OnExecutor() {
    m_pXGameInBilling->OnExecutor();
}

void CXGameInBuy::OnGameDataLoaded() {
    if (m_bGameDataLoaded) return;
    // Marked before the call, so the Java side is told at most once in this object's life, even if
    // the method was not found.
    m_bGameDataLoaded = 1;
    m_pXGameInBilling->OnGameDataLoaded();
}

void CXGameInBuy::OnAdmobRequestConfiguration(int value) {
    m_pXGameInBilling->OnAdmobRequestConfiguration(value);
}

void CXGameInBuy::OnOpenUrl(const std::string& url) {
    // A link that does not open is the device's one warning, which names why.
    plat::Device::OpenURL(url);
}
