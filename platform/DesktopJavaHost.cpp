#include "platform/DesktopJavaHost.h"

#include "platform/Clock.h"
#include "platform/FileUtils.h"
#include "platform/JavaNatives.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <random>

namespace plat {

namespace {

const char kDeviceIdFile[] = "desktop_device_id.txt";
const char kStoreFile[] = "desktop_store.txt";
// Pack numbers a line may name, and the highest the game sells (the starter pack): a purchase of a
// pack above it is kept, never delivered.
constexpr long kMaxPack = 1000000;
constexpr int kGamePacks = 50;
// Deliveries whose groups may wait for the writer at once: each saves a group of most records, so that
// many waiting purchases go a few a frame, each as the writer takes the ones before.
constexpr int kDeliverPerFrame = 2;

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

DesktopJavaHost::~DesktopJavaHost() {
    files::SaveWriter::Get().DropGroupNotes(this);
}

void DesktopJavaHost::OnTakenUp() {
    files::SaveWriter::Get().SetGroupNotes(this);
}

std::string DesktopJavaHost::NewPurchaseId() {
    if (!m_idsSeeded) {
        // A replayed run draws them from its seed, as it does the device id.
        if (clock::IsReplay()) {
            m_ids.seed(clock::RandomSeed());
        } else {
            std::random_device device;
            std::seed_seq seed{device(), device(), device(), device()};
            m_ids.seed(seed);
        }
        m_idsSeeded = true;
    }
    for (;;) {
        char id[17];
        std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(m_ids()));
        if (std::none_of(m_owned.begin(), m_owned.end(), [&](const Owned& o) { return o.id == id; })) return id;
    }
}

void DesktopJavaHost::LoadStore() {
    m_storeLoaded = true;
    if (m_storePath.empty() && !files::GetWritablePath().empty()) m_storePath = files::GetWritablePath() + kStoreFile;
    std::vector<unsigned char> bytes;
    if (m_storePath.empty() || files::FileSize(m_storePath) < 0) return;
    if (!files::ReadFile(m_storePath, bytes)) {
        LogWarning("DesktopJavaHost: the store's purchases in %s cannot be read", m_storePath.c_str());
        return;
    }
    std::string line;
    for (size_t at = 0; at <= bytes.size(); ++at) {
        if (at < bytes.size() && bytes[at] != '\n') {
            line += static_cast<char>(bytes[at]);
            continue;
        }
        // A line ended on another system.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // "PACK ID"; a line of an older store names the pack alone, and gets an id before it is delivered.
        const size_t space = line.find(' ');
        const std::string number = line.substr(0, space), id = space == std::string::npos ? "" : line.substr(space + 1);
        char* end = nullptr;
        const long pack = number.empty() ? -1 : std::strtol(number.c_str(), &end, 10);
        const bool idOk = space == std::string::npos || (IsSafeId(id) && id.size() <= 32);
        if (line.empty()) continue;
        if (number.empty() || *end != '\0' || pack < 0 || pack > kMaxPack || !idOk) {
            // Kept as it is: a store of another version may read it.
            LogWarning("DesktopJavaHost: a line of %s names no purchase; kept as it is", m_storePath.c_str());
            m_unread.push_back(line);
        } else if (!id.empty() && std::any_of(m_owned.begin(), m_owned.end(), [&](const Owned& o) { return o.id == id; })) {
            LogWarning("DesktopJavaHost: purchase %s is named twice in %s; it is granted once", id.c_str(),
                       m_storePath.c_str());
        } else {
            Owned o{static_cast<int>(pack), id.empty() ? NewPurchaseId() : id};
            o.kept = !id.empty();
            o.old = true;
            m_owned.push_back(std::move(o));
        }
        line.clear();
    }
    if (!m_owned.empty())
        Log("DesktopJavaHost: %zu purchases not consumed yet are delivered again", m_owned.size());
}

bool DesktopJavaHost::SaveStore() {
    std::string text;
    for (const std::string& line : m_unread)
        text += line + "\n";
    for (const Owned& o : m_owned)
        if (!o.landed) text += std::to_string(o.pack) + " " + o.id + "\n";
    std::string error;
    if (!m_storePath.empty() && !files::WriteFileAtomic(m_storePath, text.data(), text.size(), error)) {
        if (!m_keepFailing)
            LogWarning("DesktopJavaHost: the store cannot keep its purchases: %s; it tries again", error.c_str());
        m_keepFailing = true;
        m_keepRetry = kKeepRetryFrames;
        return false;
    }
    if (m_keepFailing) Log("DesktopJavaHost: the store keeps its purchases again");
    m_keepFailing = false;
    std::erase_if(m_owned, [](const Owned& o) {
        if (o.landed) Log("DesktopJavaHost: the purchase of pack %d is consumed", o.pack);
        return o.landed;
    });
    for (Owned& o : m_owned)
        o.kept = true;
    return true;
}

bool DesktopJavaHost::KeepWhatWaits() {
    const bool waits = std::any_of(m_owned.begin(), m_owned.end(), [](const Owned& o) { return !o.kept || o.landed; });
    return !waits || SaveStore();
}

std::vector<std::string> DesktopJavaHost::PendingNotes() {
    // Every purchase delivered in this run until its line is gone from the file: a journal that named it
    // and stays (its release could not be written) may be replaced by the next one.
    std::lock_guard<std::mutex> lock(m_storeMutex);
    std::vector<std::string> notes;
    for (const Owned& o : m_owned)
        if (o.delivered) notes.push_back(o.id);
    return notes;
}

bool DesktopJavaHost::NotesLanded(const std::vector<std::string>& notes) {
    std::lock_guard<std::mutex> lock(m_storeMutex);
    // At start the replay of a cut group may come before the first frame.
    if (!m_storeLoaded) LoadStore();
    bool named = false;
    for (Owned& o : m_owned)
        if (std::find(notes.begin(), notes.end(), o.id) != notes.end()) {
            o.landed = true;
            named = true;
        }
    return !named || SaveStore();
}

void DesktopJavaHost::Deliver(const std::string& id, int pack) {
    files::SaveWriter& writer = files::SaveWriter::Get();
    // The groups of the delivery name it: this store is the one they tell.
    writer.SetGroupNotes(this);
    const uint64_t before = writer.GetLastGroup();
    JavaNatives::Call("SetCompleteInApps", {JavaArg::Int(pack)});
    if (writer.GetLastGroup() != before) {
        m_inFlight.push_back(writer.GetLastGroup());
        return; // let go once its group lands
    }
    // It saved nothing: there is nothing to land.
    std::lock_guard<std::mutex> lock(m_storeMutex);
    for (Owned& o : m_owned)
        if (o.id == id) o.landed = true;
    SaveStore();
}

void DesktopJavaHost::OnFrame() {
    ++m_frame;
    std::vector<std::pair<std::string, int>> due;
    {
        std::lock_guard<std::mutex> lock(m_storeMutex);
        if (!m_storeLoaded) LoadStore();
        const size_t owned = m_owned.size();
        for (const Purchase& p : m_purchases)
            if (p.frame == m_frame) m_owned.push_back({p.pack, NewPurchaseId()});
        // The store keeps a purchase before the game has it: a run cut now delivers it at the next start.
        // One it cannot keep waits with it, not shown as granted, and is written again on a schedule.
        if (m_keepRetry > 0) --m_keepRetry;
        if ((m_owned.size() != owned || m_keepRetry == 0) && !KeepWhatWaits())
            for (size_t i = owned; i < m_owned.size(); ++i)
                LogWarning("DesktopJavaHost: the purchase of pack %d waits until the store can keep it", m_owned[i].pack);
        std::erase_if(m_inFlight, [](uint64_t group) {
            return files::SaveWriter::Get().GetGroupState(group) != files::SaveWriter::GroupState::Waiting;
        });
        const size_t room = m_inFlight.size() < size_t(kDeliverPerFrame) ? kDeliverPerFrame - m_inFlight.size() : 0;
        for (Owned& o : m_owned) {
            if (!o.kept || o.delivered || o.landed || (o.old && m_frame < kRedeliverFrame)) continue;
            if (o.pack > kGamePacks) {
                if (!o.unknown)
                    LogWarning("DesktopJavaHost: the game has no pack %d; purchase %s stays in the store", o.pack,
                               o.id.c_str());
                o.unknown = true;
                continue;
            }
            if (due.size() >= room) continue;
            due.emplace_back(o.id, o.pack);
        }
    }
    for (const auto& [id, pack] : due) {
        // Named by the groups from its own on: one queued before its grant must not let it go.
        {
            std::lock_guard<std::mutex> lock(m_storeMutex);
            for (Owned& o : m_owned)
                if (o.id == id) o.delivered = true;
        }
        Deliver(id, pack);
    }
}

void DesktopJavaHost::SettlePurchases() {
    bool delivered = false;
    {
        std::lock_guard<std::mutex> lock(m_storeMutex);
        delivered = std::any_of(m_owned.begin(), m_owned.end(), [](const Owned& o) { return o.delivered; });
    }
    if (delivered) {
        files::SaveWriter& writer = files::SaveWriter::Get();
        writer.RetryNow();
        writer.WaitIdle();
    }
    std::lock_guard<std::mutex> lock(m_storeMutex);
    KeepWhatWaits();
    for (const Owned& o : m_owned)
        if (!o.kept)
            LogWarning("DesktopJavaHost: the store could not keep the purchase of pack %d; it was not delivered",
                       o.pack);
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
