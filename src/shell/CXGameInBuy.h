// The platform-services singleton: every ad, consent, connectivity, clipboard, toast and URL request.
#pragma once

#include "shell/CXSingleton.h"

#include <string>

class CXGameInBilling;

class CXGameInBuy : public CXSingleton<CXGameInBuy> {
public:
    CXGameInBuy();
    ~CXGameInBuy() override;

    // Ads initialised, not switched off, and no pending consent message where it is needed.
    bool IsAdAllowed() const;
    // Both ads-off flags take the value together.
    void SetAdsOff(int value) { m_bDisableCountryCode = m_bDisableAds = value; }

    void OnInitializeAdmobAds();
    int OnLoadAdmobAds();
    int OnReloadUmpFormUpdate();
    void OnInterstitialAd();
    void OnRewardedInterstitialAd();
    void OnRewardedAd();
    void OnLoadInterstitialAds();
    void OnLoadRewardedInterstitialAd();
    void OnLoadRewardedVideoAd();
    void OnVisibleAdVideo();
    void IsEnableAdVideo();
    int IsBannerViewAdRequest();
    int IsInterstitialAd();
    int IsInterstitialAdRequest();
    int IsRewardedInterstitialAd();
    int IsRewardedInterstitialAdRequest();
    int IsRewardedAd();
    int IsRewardedAdRequest();
    void OnCreateBannerView() {}
    void OnVisibleBannerView(int) {}
    int m_bBannerVisible = 0; // the banner shows (the tutorial overlay hides it)
    void OnLoadBannerViewAds() {}
    int GetGDPRMessage() const;
    int GetLoadAdmobAds() const;
    int GetDeviceSDKVersion() const;
    int InitializeBuildVersionSdk();
    std::string OnDeviceID() const;
    std::string OnCountryCode() const;
    void GetUniqueDeviceID();
    void GetClipBoardManager();
    void DrawRequestPermissions();
    void SetIsConnectedNetwork();
    void ResetAdsParams();
    int IsConnectedNetwork();
    void SetClipboardText(const std::string& text);
    void DrawTextToast(const std::string& text);
    void OnExecutor();
    void OnGameDataLoaded();
    void OnAdmobRequestConfiguration(int value);
    void OnOpenUrl(const std::string& url);

    CXGameInBilling* m_pXGameInBilling = nullptr;
    int m_bInitializeAdmobAds = 0;
    int m_bDisableCountryCode = 0;
    int m_bDisableAds = 0;
    int m_bGameDataLoaded = 0;
};
