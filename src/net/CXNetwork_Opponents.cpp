// VS and arcade opponents: names picked at random from bands of the update folder's listing, then
// each picked player's save text fetched into its slot.
#include "net/CXNetwork.h"

#include "net/XNameList.h"
#include "net/XNetNames.h"
#include "platform/Log.h"
#include "state/CXGameUISingletons.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kListNames = CXGameUISingletons::ID_PVP_DEVICES; // the reader's array
constexpr int kListMax = 300;                                  // names read at most

// The names of a listing, also copied into the data singleton's device list. Empty without a token.
bool ReadList(std::string_view text, std::vector<std::string>& names) {
    names.assign(kListNames, std::string());
    int n = 0;
    const bool any = netlists::ReadNames(text, [&](std::string_view name) {
        names[n] = std::string(name);
        ++n;
        plat::LogDebug("strDevice[%d] = %s", n, names[n - 1].c_str());
        return n < kListMax;
    });
    if (!any) return false;
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) {
        for (int i = 0; i < n; ++i)
            data->m_strGamePVPDevice[i] = names[i];
        data->m_iGamePVPDeviceCount = n;
    }
    return true;
}

// A pick in a band; a pick past the names read is the empty name, whose request names no file.
const std::string& Pick(const std::vector<std::string>& names, int index) {
    return names[std::clamp(index, 0, kListNames - 1)];
}

// The player's own upload is never an opponent: a pick that lands on it takes the next name of its
// band (the one before it at the band's end). The listing names the files, "<user id>.txt".
int NotOwn(const std::vector<std::string>& names, int index, int bandFirst, int bandSize) {
    std::string id;
    if (!netnames::UserID(false, id) || id.empty()) return index;
    if (!netlists::EqualNoCase(Pick(names, index), id + ".txt")) return index;
    const int other = index + 1 < bandFirst + bandSize ? index + 1 : index - 1;
    plat::LogDebug("m_iFilePVP, %d: the player's own upload, %d instead", index, other);
    return other;
}

void ResetSlots() {
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton)
        for (XGameUploadDatas& slot : data->m_tGamePVPPlayer)
            slot.Reset();
}

// Slot `k` of the model slots 0-5.
XGameUploadDatas* PVPSlot(int k) {
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    return data && k >= 0 && k < CXGameUISingletons::ID_BATTLE_SIDES ? &data->m_tGamePVPPlayer[k] : nullptr;
}

void SetTarget(int k, const std::string& name) {
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton)
        if (k >= 0 && k < CXGameUISingletons::ID_BATTLE_SIDES) data->m_strGamePVPFile[k] = name;
}

// A save text into a fresh model; null when the text holds no token.
std::unique_ptr<XGameUploadDatas> ReadPlayer(std::string_view text) {
    auto d = std::make_unique<XGameUploadDatas>();
    CXNetwork::SetUserIDGamePVP(text.substr(0, text.find('\0')), *d);
    if (!d->bLoaded) return nullptr;
    return d;
}

} // namespace

int CXNetwork::OnDownloadGameReadFilePVP(std::string text) {
    plat::LogDebug("OnDownloadGameReadFilePVP, %s", text.c_str());
    plat::Log("OnDownloadGameReadFilePVP");
    std::vector<std::string> names;
    if (!ReadList(text, names)) return 0;
    const int v = m_iVSRequestID;
    if (v != 0) {
        // One opponent is fetched anew; the others keep what they hold.
        const int k = std::min(v, 30) - 25;
        if (XGameUploadDatas* slot = PVPSlot(k)) slot->Reset();
        const int band = (v - 26) * 50;
        const int index = std::min(band + std::rand() % 50, kListNames - 1);
        const std::string& name = Pick(names, NotOwn(names, index, band, 50));
        SetTarget(k, name);
        OnSend(v, nullptr);
        m_iVSRequestID = 0;
        return 1;
    }
    ResetSlots();
    for (int j = 0; j < 5; ++j) {
        const int index = NotOwn(names, j * 50 + std::rand() % 50, j * 50, 50);
        const std::string& name = Pick(names, index);
        plat::LogDebug("m_iFilePVP, %d, %d, %s", j, index, name.c_str());
        SetTarget(j + 1, name);
        OnSend(26 + j, nullptr);
    }
    return 1;
}

int CXNetwork::OnDownloadGameReadFileArcade(std::string text) {
    plat::LogDebug("OnDownloadGameReadFileArcade, %s", text.c_str());
    plat::Log("OnDownloadGameReadFileArcade");
    std::vector<std::string> names;
    if (!ReadList(text, names)) return 0;
    ResetSlots();
    for (int j = 0; j < 8; ++j) {
        const int index = NotOwn(names, j * 25 + std::rand() % 25, j * 25, 25);
        const std::string& name = Pick(names, index);
        plat::LogDebug("arcade m_iFilePVP, %d, %d, %s", j, index, name.c_str());
        XGameServerUpdate update;
        netlists::CopyName(update.szUserID, name);
        OnSend(32 + j, &update);
    }
    return 1;
}

namespace {

// An opponent's save text into its model slot; 0 when the text holds no token.
int StoreOpponent(std::string_view text, const char* log, int requestID, int firstID, XGameUploadDatas* slot) {
    std::unique_ptr<XGameUploadDatas> d = ReadPlayer(text);
    if (!d) return 0;
    plat::LogDebug("%s, %d, %.*s", log, requestID == firstID ? 0 : requestID - firstID, static_cast<int>(text.size()),
                   text.data());
    if (slot) *slot = *d;
    return 1;
}

} // namespace

int CXNetwork::OnDownloadGameVSPlayerID(std::string text, int requestID) {
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    return StoreOpponent(text, "OnDownloadGameVSPlayerID", requestID, 26,
                         data ? &data->m_tGamePVPPlayer[CXGameUISingletons::GetPVPPlayerRecord(requestID)] : nullptr);
}

int CXNetwork::OnDownloadGameArcadePlayerID(std::string text, int requestID) {
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    return StoreOpponent(text, "OnDownloadGameArcadePlayerID", requestID, 32,
                         data ? &data->m_tGameArcadePlayer[CXGameUISingletons::GetArcadePlayerRecord(requestID)] : nullptr);
}
