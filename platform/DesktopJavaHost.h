// The Java side on the desktop: answers every static method the game calls, without ads.
#pragma once

#include "platform/JavaBridge.h"
#include "platform/SaveWriter.h"

#include <cstdint>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace plat {

class DesktopJavaHost : public JavaHost, private files::SaveWriter::GroupNotes {
public:
    static constexpr const char* kClassPath = "com/vodividive/zezorararavirezivid/zizoda";

    DesktopJavaHost() = default;
    ~DesktopJavaHost() override;
    DesktopJavaHost(const DesktopJavaHost&) = delete;
    DesktopJavaHost& operator=(const DesktopJavaHost&) = delete;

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
    // Taken up by the bridge: the groups name this store's purchases from now on, and a journal the
    // start replays tells it which of them landed.
    void OnTakenUp() override;

    // The store keeps a bought pack until it is consumed, in a file of one purchase a line, its pack
    // number and its own id ("desktop_store.txt" in the writable directory unless set before the first
    // frame). Every line is kept: one naming an id already read is the same purchase, granted once; one
    // naming a pack the game does not sell stays, never delivered; one naming no purchase is written
    // back as it was. Many waiting purchases are delivered a few a frame, while no more than a few
    // of their groups wait for the writer, so that a frame's work and the writer's queue stay bounded. A purchase is delivered only once its line is kept there: where the store cannot write
    // it (no room, a read-only folder) it stays pending, written again every kKeepRetryFrames frames.
    // The group of records its delivery saves names its id, and the store lets it go (consumes it)
    // when that group lands, before its journal goes: a run cut before leaves no grant on disk and the
    // line, which the next start delivers again on frame kRedeliverFrame; a run cut after leaves the
    // journal, whose replay lets it go.
    void SetStorePath(const std::string& path) { m_storePath = path; }
    static constexpr long kRedeliverFrame = 10;
    static constexpr long kKeepRetryFrames = 60;
    // At the end of a run, once nothing saves any more: a failed group gets its last try, and the store
    // writes once more what it could not keep; what has not landed stays owned for the next start.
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
        std::string id;
        bool kept = false;      // its line, with this id, is in the store's file
        bool old = false;       // bought in an earlier run: delivered again on kRedeliverFrame
        bool delivered = false; // handed to the game in this run
        bool landed = false;    // the records of its grant are durable: its line goes at the next write
        bool unknown = false;   // a pack the game does not sell: kept, warned of once, never delivered
    };
    std::vector<std::string> PendingNotes() override;
    bool NotesLanded(const std::vector<std::string>& notes) override;
    // With m_storeMutex held.
    void LoadStore();
    bool SaveStore();
    bool KeepWhatWaits();
    std::string NewPurchaseId();
    void Deliver(const std::string& id, int pack);
    // Guards the purchases and the store's file: the save writer lets purchases go on its thread.
    std::mutex m_storeMutex;
    std::string m_storePath;
    bool m_storeLoaded = false;
    std::vector<Owned> m_owned;
    std::vector<std::string> m_unread; // lines that name no purchase, written back as they were
    std::vector<uint64_t> m_inFlight;  // the groups of deliveries not on disk yet: a few at most
    bool m_keepFailing = false; // the last write of the store's file failed
    long m_keepRetry = 0;       // frames until it is written again
    std::mt19937_64 m_ids;
    bool m_idsSeeded = false;
    long m_frame = 0;
    std::string m_deviceId;
    std::vector<std::string> m_clipboard;
    std::vector<std::string> m_toasts;
};

} // namespace plat
