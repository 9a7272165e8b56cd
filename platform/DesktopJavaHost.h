// The Java side on the desktop: answers every static method the game calls, without ads.
#pragma once

#include "platform/JavaBridge.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

class DesktopJavaHost : public JavaHost {
public:
    static constexpr const char* kClassPath = "com/vodividive/zezorararavirezivid/zizoda";

    bool HasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) override;
    bool CallStatic(const JavaMethodInfo& method, const std::vector<JavaArg>& args) override;

    // Connectivity as "IsConnectedNetwork" reports it; on by default.
    void SetConnected(bool on) { m_connected = on; }
    bool IsConnected() const { return m_connected; }

    // The device id: made once and kept in the writable directory ("desktop_device_id.txt"),
    // so a second run reports the same id. Only in memory while no writable path is set.
    const std::string& GetDeviceId();

    // Texts handed to the clipboard and to toasts, in order.
    const std::vector<std::string>& GetClipboardTexts() const { return m_clipboard; }
    const std::vector<std::string>& GetToasts() const { return m_toasts; }

    // What the Java part does as the app starts: platform level, country code, consent state.
    // Posted to the GL thread; the shell calls it once its natives are registered.
    void PostStartupCalls(int sdkLevel, const std::string& countryCode);

    // The store's answer to a purchase: on frame `frame` (counted by OnFrame from 1) the Java part reports
    // pack number `pack` bought through the native "SetCompleteInApps".
    void AddPurchase(int pack, long frame) { m_purchases.push_back({pack, frame}); }
    void OnFrame() override;

    // The store keeps a bought pack until it is consumed, in a file of one pack number a line
    // ("desktop_store.txt" in the writable directory unless set before the first frame). A purchase is
    // consumed once the group of records its delivery saved is on disk; one still owned from an earlier
    // run is delivered again on frame kRedeliverFrame.
    void SetStorePath(const std::string& path) { m_storePath = path; }
    static constexpr long kRedeliverFrame = 10;
    // At the end of a run, once nothing saves any more: a failed group gets its last try and what has
    // landed is consumed; what has not stays owned for the next start.
    void SettlePurchases();

    // The static methods the Java class offers: name and JNI signature.
    struct Method {
        const char* name;
        const char* signature;
    };
    static const std::vector<Method>& Methods();

private:
    bool m_connected = true;
    struct Purchase {
        int pack;
        long frame;
    };
    std::vector<Purchase> m_purchases;
    struct Owned {
        int pack;
        bool delivered = false;
        uint64_t group = 0; // the save writer's group of the delivery; 0 when it saved none
    };
    void LoadStore();
    void SaveStore();
    void Deliver(Owned& owned);
    void ConsumeLanded();
    std::string m_storePath;
    bool m_storeLoaded = false;
    std::vector<Owned> m_owned;
    long m_frame = 0;
    std::string m_deviceId;
    std::vector<std::string> m_clipboard;
    std::vector<std::string> m_toasts;
};

} // namespace plat
