// One operation per static method of the app's Java class, and the flags the Java side fills.
#pragma once

#include <string>

class CXAdView;

class CXGameInBilling {
public:
    CXGameInBilling() = default;
    virtual ~CXGameInBilling() = default;

    int OnInitializeAdmobAds();
    int OnReloadUmpFormUpdate();
    int IsBannerViewAdRequest();
    int OnInterstitialAd();
    int IsInterstitialAd();
    int IsInterstitialAdRequest();
    int OnRewardedInterstitialAd();
    int IsRewardedInterstitialAd();
    int IsRewardedInterstitialAdRequest();
    int OnRewardedAd();
    int IsRewardedAd();
    int IsRewardedAdRequest();
    int OnVideo();
    int IsVideo();
    int GetClipBoardManager();
    void GetUniqueDeviceID();
    void SetClipboardText(const std::string& text);
    void DrawTextToast(const std::string& text);
    void DrawRequestPermissions();
    void SetIsConnectedNetwork();
    int IsConnectedNetwork();
    void OnUsingVideoAdsID(int id);
    void OnLoadAdmobAds();
    void OnLoadBannerViewAds();
    void OnLoadInterstitialAds();
    void OnLoadRewardedInterstitialAd();
    void OnLoadRewardedVideoAd();
    void OnExecutor();
    void OnGameDataLoaded();
    void OnAdmobRequestConfiguration(int value);

    // "ro.build.version.sdk" as a number (0 when missing or not a number); 0 switches ads off.
    int InitializeBuildVersionSdk();
    std::string OnDeviceID() const { return m_strUUID; }
    std::string OnCountryCode() const { return m_strCountryCode; }
    static void ResetAdsParams();
    void OnCreateBannerView();

    // Calls a static method of the Java class; 1 when it was found and called (a "Z" method: its answer).
    static int CallVoid(const char* method, const char* signature);
    static int CallVoidInt(const char* method, int value);
    static int CallVoidString(const char* method, const std::string& text);
    static int CallBool(const char* method);

    CXAdView* m_pAdView = nullptr;

    static std::string m_strUUID;
    static std::string m_strCountryCode;
    static int m_bVideoCompleted;
    static int m_bVideoUse;
    static int m_bInterstitialAdUse;
    static int m_bRewardedAdCompleted;
    static int m_bRewardedAdUse;
    static int m_iInitializeBuildVersionSdk;
    static int m_bLoadAdmobAds;
    static int m_bGDPRMessage;
};
