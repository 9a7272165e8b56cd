/*
 * Forwards ad, device and network requests to static methods of one Java class. The public methods
 * name a Java method and its signature, the small CallVoid, CallVoidInt, CallVoidString and
 * CallBool wrappers pack the argument, and the file-local Call looks the method up and runs it.
 * Void methods give no answer of their own, so results from the Java side are kept in static
 * members shared by all instances. The banner is the exception: its layer is built here and handed
 * to the main layer's node tree.
 */
#include "shell/CXGameInBilling.h"

#include "constants/StringConstants.h"
#include "platform/Device.h"
#include "platform/JavaBridge.h"
#include "shell/CXAdView.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGamesMain.h"

#include <cstdlib>
#include <new>

std::string CXGameInBilling::m_strUUID;
std::string CXGameInBilling::m_strCountryCode;
int CXGameInBilling::m_bVideoCompleted = 0;
// Starts at 1, unlike the other flags, and ResetAdsParams puts it back to 1.
int CXGameInBilling::m_bVideoUse = 1;
int CXGameInBilling::m_bInterstitialAdUse = 0;
int CXGameInBilling::m_bRewardedAdCompleted = 0;
int CXGameInBilling::m_bRewardedAdUse = 0;
int CXGameInBilling::m_iInitializeBuildVersionSdk = 0;
int CXGameInBilling::m_bLoadAdmobAds = 0;
int CXGameInBilling::m_bGDPRMessage = 0;

namespace {

// The signature must match both args and the boolean flag, since the lookup uses the signature
// while the flag picks the kind of call. A failed lookup gives 0, which for a boolean method looks
// the same as the answer false.
int Call(const char* method, const char* signature, const std::vector<plat::JavaArg>& args, bool boolean) {
    plat::JavaMethodInfo info;
    if (!plat::JavaBridge::GetStaticMethodInfo(info, c_strJavaClassPath, method, signature)) return 0;
    if (boolean) return plat::JavaBridge::CallStaticBooleanMethod(info, args) ? 1 : 0;
    plat::JavaBridge::CallStaticVoidMethod(info, args);
    // For a void method, 1 says only that the call was made, not that its work succeeded.
    return 1;
}

} // namespace

// Passes no arguments, so the signature has to be one without parameters, such as "()V".
int CXGameInBilling::CallVoid(const char* method, const char* signature) {
    return Call(method, signature, {}, false);
}
int CXGameInBilling::CallVoidInt(const char* method, int value) {
    return Call(method, "(I)V", {plat::JavaArg::Int(value)}, false);
}
int CXGameInBilling::CallVoidString(const char* method, const std::string& text) {
    return Call(method, "(Ljava/lang/String;)V", {plat::JavaArg::String(text)}, false);
}
int CXGameInBilling::CallBool(const char* method) {
    return Call(method, "()Z", {}, true);
}

int CXGameInBilling::OnInitializeAdmobAds() {
    return CallVoid("OnInitializeAdmobAds", "()V");
}
int CXGameInBilling::OnReloadUmpFormUpdate() {
    return CallVoid("OnReloadUmpFormUpdate", "()V");
}
int CXGameInBilling::IsBannerViewAdRequest() {
    return CallBool("IsBannerViewAdRequest");
}
int CXGameInBilling::OnInterstitialAd() {
    return CallVoid("OnInterstitialAd", "()V");
}
int CXGameInBilling::IsInterstitialAd() {
    // A method that cannot be found answers 0, whatever the flag says.
    if (!CallVoid("IsInterstitialAd", "()V")) return 0;
    // The Java method is void, so the answer comes from the static flag, read only after the call.
    return m_bInterstitialAdUse != 0 ? 1 : 0;
}
int CXGameInBilling::IsInterstitialAdRequest() {
    return CallBool("IsInterstitialAdRequest");
}
int CXGameInBilling::OnRewardedInterstitialAd() {
    return CallVoid("OnRewardedInterstitialAd", "()V");
}
int CXGameInBilling::IsRewardedInterstitialAd() {
    // Unlike IsInterstitialAd, no flag is read here: 1 means the Java method was found and called.
    // IsRewardedAd and IsVideo answer in the same way.
    return CallVoid("IsRewardedInterstitialAd", "()V");
}
int CXGameInBilling::IsRewardedInterstitialAdRequest() {
    return CallBool("IsRewardedInterstitialAdRequest");
}
int CXGameInBilling::OnRewardedAd() {
    return CallVoid("OnRewardedAd", "()V");
}
int CXGameInBilling::IsRewardedAd() {
    return CallVoid("IsRewardedAd", "()V");
}
int CXGameInBilling::IsRewardedAdRequest() {
    return CallBool("IsRewardedAdRequest");
}
int CXGameInBilling::OnVideo() {
    return CallVoid("OnVideo", "()V");
}
int CXGameInBilling::IsVideo() {
    return CallVoid("IsVideo", "()V");
}
int CXGameInBilling::GetClipBoardManager() {
    // The result tells whether the request went out; it does not carry the clipboard's text.
    return CallVoid("OnGetClipBoardManager", "()V");
}
void CXGameInBilling::GetUniqueDeviceID() {
    CallVoid("OnGetUniqueDeviceID", "()V");
}
void CXGameInBilling::SetClipboardText(const std::string& text) {
    CallVoidString("SetClipboardText", text);
}
void CXGameInBilling::DrawTextToast(const std::string& text) {
    CallVoidString("DrawTextToast", text);
}
void CXGameInBilling::DrawRequestPermissions() {
    CallVoid("DrawRequestPermissions", "()V");
}
void CXGameInBilling::SetIsConnectedNetwork() {
    CallVoid("SetIsConnectedNetwork", "()V");
}
int CXGameInBilling::IsConnectedNetwork() {
    return CallBool("IsConnectedNetwork");
}
void CXGameInBilling::OnUsingVideoAdsID(int id) {
    CallVoidInt("OnUsingVideoAdsID", id);
}
void CXGameInBilling::OnLoadAdmobAds() {
    CallVoid("OnLoadAdmobAds", "()V");
}
void CXGameInBilling::OnLoadBannerViewAds() {
    CallVoid("OnLoadBannerViewAds", "()V");
}
void CXGameInBilling::OnLoadInterstitialAds() {
    CallVoid("OnLoadInterstitialAds", "()V");
}
void CXGameInBilling::OnLoadRewardedInterstitialAd() {
    CallVoid("OnLoadRewardedInterstitialAd", "()V");
}
void CXGameInBilling::OnLoadRewardedVideoAd() {
    CallVoid("OnLoadRewardedVideoAd", "()V");
}
void CXGameInBilling::OnExecutor() {
    CallVoid("OnExecutor", "()V");
}
void CXGameInBilling::OnGameDataLoaded() {
    CallVoid("OnGameDataLoaded", "()V");
}
void CXGameInBilling::OnAdmobRequestConfiguration(int value) {
    CallVoidInt("OnAdmobRequestConfiguration", value);
}

// A property of "33" gives 33; an empty one, or text without leading digits, gives 0. The number
// is also kept in the static member, which CXGameInBuy::GetDeviceSDKVersion reads without asking
// the device again.
int CXGameInBilling::InitializeBuildVersionSdk() {
    std::string value = plat::Device::GetSystemProperty("ro.build.version.sdk");
    m_iInitializeBuildVersionSdk = value.empty() ? 0 : static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
    // Needs the CXGameInBuy singleton to exist, otherwise the ads setting is left alone. A later
    // nonzero reading does not call SetAdsOff again to undo it.
    if (m_iInitializeBuildVersionSdk == 0 && CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->SetAdsOff(1);
    return m_iInitializeBuildVersionSdk;
}

// Touches the video and rewarded-ad flags only; the interstitial, load-request and GDPR flags keep
// their values.
void CXGameInBilling::ResetAdsParams() {
    m_bVideoCompleted = 0;
    m_bVideoUse = 1;
    m_bRewardedAdCompleted = 0;
    m_bRewardedAdUse = 0;
}

// Ends early without touching m_pAdView when the layer cannot be made, its Init fails or there is
// no main layer. Each early end after creation releases the layer, as this function still holds
// the only reference it made.
void CXGameInBilling::OnCreateBannerView() {
    auto* view = new (std::nothrow) CXAdView();
    if (!view) return;
    if (!view->Init()) {
        view->Release();
        return;
    }
    // The node tree owns the layer; without a main layer there is nothing to own it.
    if (!CXEngine::ms_pSingleton || !CXEngine::ms_pSingleton->m_pGamesMain) {
        view->Release();
        return;
    }
    CXEngine::ms_pSingleton->m_pGamesMain->AddChild(view, 2);
    // Gives up the creating reference after AddChild, when the parent already holds its own.
    // Releasing before AddChild could destroy the layer.
    view->Release();
    // A plain pointer without a reference of its own: it is valid only as long as the node tree
    // keeps the layer.
    m_pAdView = view;
    m_pAdView->OnShow(0);
}
