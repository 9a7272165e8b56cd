// The app's Java class as the library sees it: the natives it exports and the static
// methods it calls. The methods only record what reached them. "IsBannerViewAdRequest" is left
// out on purpose: the library must cope with a method the class lacks.
package com.vodividive.zezorararavirezivid;

import java.util.ArrayList;
import java.util.List;

public class zizoda {
    public static native void GetUUID(String deviceID);
    public static native void GetLanguage(String countryCode);
    public static native void SetVideoCompleted(int value);
    public static native void SetVideoUse(int value);
    public static native void SetInterstitialAdUse(int value);
    public static native void SetRewardedAdCompleted(int value);
    public static native void SetRewardedAdUse(int value);
    public static native void CreateAcknowledged(String text);
    public static native void ReleaseAcknowledged(String text);
    public static native void GetUsingVideoAdsID();
    public static native void SetInitializeBuildVersionSdk(int value);
    public static native void SetInitializeAdmobAds(int value);
    public static native void SetDisableCountryCode(int value);
    public static native void SetGDPRMessage(int value);
    public static native void SetLoadDatas();
    public static native void SetCompleteInApps(int pack);

    // What the library did to this side.
    static final List<String> calls = new ArrayList<>();
    static int videoAdsID = -1;
    static Thread videoAdsThread;
    static String clipboard;
    static String toast;
    static boolean connected = true;
    static String deviceID = "java-device-7";
    static String scoreBoard;
    static int scoreValue;

    private static void call(String name) {
        calls.add(name);
    }

    static int count(String name) {
        int n = 0;
        for (String c : calls)
            if (c.equals(name)) ++n;
        return n;
    }

    public static void OnInitializeAdmobAds() { call("OnInitializeAdmobAds"); }
    public static void OnReloadUmpFormUpdate() { call("OnReloadUmpFormUpdate"); }
    public static void OnInterstitialAd() { call("OnInterstitialAd"); }
    public static void IsInterstitialAd() { call("IsInterstitialAd"); }
    public static boolean IsInterstitialAdRequest() { call("IsInterstitialAdRequest"); return false; }
    public static void OnRewardedInterstitialAd() { call("OnRewardedInterstitialAd"); }
    public static void IsRewardedInterstitialAd() { call("IsRewardedInterstitialAd"); }
    public static boolean IsRewardedInterstitialAdRequest() { call("IsRewardedInterstitialAdRequest"); return false; }
    public static void OnRewardedAd() { call("OnRewardedAd"); }
    public static void IsRewardedAd() { call("IsRewardedAd"); }
    public static boolean IsRewardedAdRequest() { call("IsRewardedAdRequest"); return true; }
    public static void OnVideo() { call("OnVideo"); }
    public static void IsVideo() { call("IsVideo"); }
    public static void OnGetClipBoardManager() { call("OnGetClipBoardManager"); }
    // Answered within the call, as the game-id set-up expects.
    public static void OnGetUniqueDeviceID() { call("OnGetUniqueDeviceID"); GetUUID(deviceID); }
    public static void SetClipboardText(String text) { call("SetClipboardText"); clipboard = text; }
    public static void DrawTextToast(String text) {
        call("DrawTextToast");
        if (text.equals("throw")) throw new IllegalStateException("toast refused");
        toast = text;
    }
    public static void DrawRequestPermissions() { call("DrawRequestPermissions"); }
    public static void SetIsConnectedNetwork() { call("SetIsConnectedNetwork"); }
    public static boolean IsConnectedNetwork() { call("IsConnectedNetwork"); return connected; }
    public static void OnUsingVideoAdsID(int id) {
        call("OnUsingVideoAdsID");
        videoAdsID = id;
        videoAdsThread = Thread.currentThread();
    }
    public static void OnLoadAdmobAds() { call("OnLoadAdmobAds"); }
    public static void OnLoadBannerViewAds() { call("OnLoadBannerViewAds"); }
    public static void OnLoadInterstitialAds() { call("OnLoadInterstitialAds"); }
    public static void OnLoadRewardedInterstitialAd() { call("OnLoadRewardedInterstitialAd"); }
    public static void OnLoadRewardedVideoAd() { call("OnLoadRewardedVideoAd"); }
    public static void OnExecutor() { call("OnExecutor"); }
    public static void OnGameDataLoaded() { call("OnGameDataLoaded"); }
    public static void OnAdmobRequestConfiguration(int value) { call("OnAdmobRequestConfiguration"); }
    public static void OnBannerView(int show) { call("OnBannerView"); }

    // Game services.
    public static void InitializePlayGameSDK() { call("InitializePlayGameSDK"); }
    public static void PlayGameGoogleSignIn() { call("PlayGameGoogleSignIn"); }
    public static boolean IsPlayGameSignedIn() { call("IsPlayGameSignedIn"); return false; }
    public static void PlayGameSetAchievements(String id) { call("PlayGameSetAchievements"); }
    public static void PlayGameShowAchievements() { call("PlayGameShowAchievements"); }
    public static void PlayGameSetScore(String board, int score) {
        call("PlayGameSetScore");
        scoreBoard = board;
        scoreValue = score;
    }
    public static void PlayGameShowLeaderBoards(String board) { call("PlayGameShowLeaderBoards"); }
    public static void SetGameStartTick(int tick) { call("SetGameStartTick"); }
}
