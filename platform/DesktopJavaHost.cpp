#include "platform/DesktopJavaHost.h"

#include "platform/Clock.h"
#include "platform/FileUtils.h"
#include "platform/JavaNatives.h"
#include "platform/Log.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <random>

namespace plat {

namespace {

const char kDeviceIdFile[] = "desktop_device_id.txt";

// A replayed run draws it from its seed: the records it names are then the same in every replay.
std::string NewDeviceId() {
    std::random_device device;
    std::mt19937 seeded(clock::RandomSeed());
    std::string id;
    char hex[9];
    for (int i = 0; i < 4; ++i) {
        std::snprintf(hex, sizeof hex, "%08x", clock::IsReplay() ? unsigned(seeded()) : unsigned(device()));
        id += hex;
    }
    return id;
}

bool IsSafeId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace

const std::vector<DesktopJavaHost::Method>& DesktopJavaHost::Methods() {
    static const std::vector<Method> methods = {
        {"OnInitializeAdmobAds", "()V"},
        {"OnReloadUmpFormUpdate", "()V"},
        {"IsBannerViewAdRequest", "()Z"},
        {"OnInterstitialAd", "()V"},
        {"IsInterstitialAd", "()V"},
        {"IsInterstitialAdRequest", "()Z"},
        {"OnRewardedInterstitialAd", "()V"},
        {"IsRewardedInterstitialAd", "()V"},
        {"IsRewardedInterstitialAdRequest", "()Z"},
        {"OnRewardedAd", "()V"},
        {"IsRewardedAd", "()V"},
        {"IsRewardedAdRequest", "()Z"},
        {"OnVideo", "()V"},
        {"IsVideo", "()V"},
        {"OnGetClipBoardManager", "()V"},
        {"OnGetUniqueDeviceID", "()V"},
        {"SetClipboardText", "(Ljava/lang/String;)V"},
        {"DrawTextToast", "(Ljava/lang/String;)V"},
        {"DrawRequestPermissions", "()V"},
        {"SetIsConnectedNetwork", "()V"},
        {"IsConnectedNetwork", "()Z"},
        {"OnUsingVideoAdsID", "(I)V"},
        {"OnLoadAdmobAds", "()V"},
        {"OnLoadBannerViewAds", "()V"},
        {"OnLoadInterstitialAds", "()V"},
        {"OnLoadRewardedInterstitialAd", "()V"},
        {"OnLoadRewardedVideoAd", "()V"},
        {"OnExecutor", "()V"},
        {"OnGameDataLoaded", "()V"},
        {"OnAdmobRequestConfiguration", "(I)V"},
        {"OnBannerView", "(I)V"},
        // Game services.
        {"InitializePlayGameSDK", "()V"},
        {"PlayGameGoogleSignIn", "()V"},
        {"IsPlayGameSignedIn", "()Z"},
        {"PlayGameSetAchievements", "(Ljava/lang/String;)V"},
        {"PlayGameShowAchievements", "()V"},
        {"PlayGameSetScore", "(Ljava/lang/String;I)V"},
        {"PlayGameShowLeaderBoards", "(Ljava/lang/String;)V"},
        {"SetGameStartTick", "(I)V"},
    };
    return methods;
}

bool DesktopJavaHost::HasStaticMethod(const std::string& classPath, const std::string& method,
                                      const std::string& signature) {
    if (classPath != kClassPath) return false;
    for (const Method& m : Methods())
        if (method == m.name && signature == m.signature) return true;
    return false;
}

const std::string& DesktopJavaHost::GetDeviceId() {
    if (!m_deviceId.empty()) return m_deviceId;
    const std::string& dir = files::GetWritablePath();
    std::string path = dir.empty() ? "" : dir + kDeviceIdFile;
    if (!path.empty()) {
        std::vector<unsigned char> bytes;
        if (files::ReadFile(path, bytes)) {
            std::string kept(bytes.begin(), bytes.end());
            while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r'))
                kept.pop_back();
            if (IsSafeId(kept))
                m_deviceId = kept;
            else
                LogWarning("DesktopJavaHost: %s holds no usable id; making a new one", path.c_str());
        }
    }
    if (m_deviceId.empty()) {
        m_deviceId = NewDeviceId();
        if (!path.empty()) {
            FILE* f = std::fopen(path.c_str(), "wb");
            bool ok = f && std::fputs((m_deviceId + "\n").c_str(), f) >= 0;
            if (f && std::fclose(f) != 0) ok = false;
            if (!ok) LogWarning("DesktopJavaHost: cannot keep the device id in %s", path.c_str());
        }
    }
    return m_deviceId;
}

void DesktopJavaHost::PostStartupCalls(int sdkLevel, const std::string& countryCode) {
    JavaNatives::Post("SetInitializeBuildVersionSdk", {JavaArg::Int(sdkLevel)});
    JavaNatives::Post("GetLanguage", {JavaArg::String(countryCode)});
    JavaNatives::Post("SetGDPRMessage", {JavaArg::Int(0)});
}

void DesktopJavaHost::OnFrame() {
    ++m_frame;
    for (const Purchase& p : m_purchases)
        if (p.frame == m_frame) JavaNatives::Call("SetCompleteInApps", {JavaArg::Int(p.pack)});
}

bool DesktopJavaHost::CallStatic(const JavaMethodInfo& method, const std::vector<JavaArg>& args) {
    const std::string& name = method.methodName;
    const std::string text = !args.empty() && args[0].kind == JavaArg::Kind::String ? args[0].stringValue : "";
    if (name == "OnGameDataLoaded") {
        // The Java part answers the hand-shake on the GL thread, a frame later.
        JavaNatives::Post("SetLoadDatas");
        return false;
    }
    if (name == "OnGetUniqueDeviceID") {
        // Answered within the call: the caller reads the id right after.
        JavaNatives::Call("GetUUID", {JavaArg::String(GetDeviceId())});
        return false;
    }
    if (name == "OnInitializeAdmobAds") {
        Log("DesktopJavaHost: no ads on the desktop");
        JavaNatives::Post("SetInitializeAdmobAds", {JavaArg::Int(0)});
        return false;
    }
    if (name == "IsConnectedNetwork") return m_connected;
    if (name == "SetClipboardText") {
        m_clipboard.push_back(text);
        Log("DesktopJavaHost: clipboard: %s", text.c_str());
        return false;
    }
    if (name == "DrawTextToast") {
        m_toasts.push_back(text);
        Log("DesktopJavaHost: toast: %s", text.c_str());
        return false;
    }
    // The battle hands its start tick over every frame: a log line each would flood the run's log.
    if (name == "SetGameStartTick") return false;
    if (name.rfind("PlayGame", 0) == 0 || name == "InitializePlayGameSDK") {
        if (args.size() == 2)
            Log("DesktopJavaHost: game services: %s %s %d", name.c_str(), text.c_str(), args[1].intValue);
        else if (!args.empty() && args[0].kind == JavaArg::Kind::Int)
            Log("DesktopJavaHost: game services: %s %d", name.c_str(), args[0].intValue);
        else
            Log("DesktopJavaHost: game services: %s %s", name.c_str(), text.c_str());
        return false; // never signed in
    }
    // Every ad query answers "not ready"; the other calls have nothing to do here.
    return false;
}

} // namespace plat
