// Readers of the configuration texts, the server date and the server timer.
#include "net/CXNetwork.h"

#include "net/CXNetworkRows.h"
#include "net/XServerText.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "render/CXSystemFilesText.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

int Number(std::string_view token) {
    return CXSystemFilesText::ToInt(token);
}

using netrows::Host;

} // namespace

// The first token of a group goes to slot 0 (logged as iOS), the second to slot 1 (logged as AOS).
// With several groups the last one wins, and a slot that got no token keeps its stored text.
int CXNetwork::OnDownloadGameUpdate(std::string text) {
    XServerText words(text, XServerText::c_Words);
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    std::string value[2];
    bool got[2] = {false, false};
    const bool read = words.ReadGroups(2, [&](int i, std::string_view token) {
        value[i] = std::string(token);
        got[i] = true;
    });
    // Logged once, with the values kept: a long reply of many groups would write a line per token.
    if (got[0]) plat::LogDebug("Game iOS: %s ", value[0].c_str());
    if (got[1]) plat::LogDebug("Game AOS: %s ", value[1].c_str());
    for (int i = 0; i < 2; ++i)
        if (got[i] && params) params->m_strGameUpdate[i] = value[i];
    return read ? 1 : 0;
}

int CXNetwork::OnDownloadGameVersion(std::string text) {
    XServerText numbers(text, XServerText::c_Numbers);
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    int code[2] = {};
    bool got[2] = {false, false};
    const bool read = numbers.ReadGroups(2, [&](int i, std::string_view token) {
        code[i] = Number(token);
        got[i] = true;
    });
    if (got[0]) plat::LogDebug("Game Code iOS: %d", code[0]);
    if (got[1]) plat::LogDebug("Game Code AOS: %d", code[1]);
    for (int i = 0; i < 2; ++i)
        if (got[i] && params) params->m_iGameVersion[i] = code[i];
    if (!read) return 0;
    CXRenderBattleUI* host = Host();
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    // The versions are stored by now, before IsNewGameVersion is asked. The flag only goes from 0
    // to 1 here: another value is kept, and it stays 0 while parameter entry 11 is nonzero.
    if (params && params->m_iGameParams[11] == 0 && host && host->m_pXGameUIShop && CXGameUIShop::IsNewGameVersion() &&
        data && data->m_iGameNewVersion == 0)
        data->m_iGameNewVersion = 1;
    return 1;
}

int CXNetwork::OnDownloadGameParams(std::string text) {
    XServerText numbers(text, XServerText::c_Numbers);
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    std::string_view token;
    // The first token is taken outside the loop so that an empty reply returns 0 and sends
    // nothing, while a reply that merely ends early counts as read.
    if (!numbers.Next(token)) return 0;
    for (int i = 0; i < CXGameUIParams::ID_SERVER_SWITCHES; ++i) {
        if (i > 0 && !numbers.Next(token)) break;
        // A "#" ends the list. Entries past the end keep what they held, so the tests on entries
        // 14 and 18 below may see values from before this reply.
        if (token == "#") break;
        const int value = Number(token);
        plat::LogDebug("OnDownloadGameParams, %d %d", i + 1, value);
        if (params) params->m_iGameParams[i] = value;
    }
    // Request 60 asks for the server timer, whose reader uses the same entry 14 for its cap, so
    // the entry has to be stored before the request goes out.
    if (params && params->m_iGameParams[14] != 0) OnSend(60, nullptr);
    if (params && params->m_iGameParams[18] == 0)
        if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->SetAdsOff(1);
    return 1;
}

int CXNetwork::OnDownloadGameDateFile(std::string text) {
    XServerText numbers(text, XServerText::c_Numbers);
    // The keys are the server's own: whatever it counts in, a key greater than the saved one resets.
    int32_t field[6] = {};
    // Goes from true to false only: a single number out of range refuses the whole reply, before a
    // reset or season field is touched.
    bool fits = true;
    if (!numbers.ReadGroups(6, [&](int i, std::string_view token) {
            CXSystemFilesText::XNumberRead read;
            field[i] = CXSystemFilesText::ToInt(token, read);
            fits = fits && read.bInRange;
        }))
        return 0;
    // An int cannot hold such a number: read as the int limit, it would hold a key there for good.
    if (!fits) {
        plat::Log("OnDownloadGameDateFile: reply refused (a number past the int range); nothing changed");
        return 0;
    }
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (CXRenderBattleUI* host = Host()) host->SetGameDateReset(field[0], field[1], field[2]);
    // In 64 bits: the two server times may lie further apart than an int holds.
    const int64_t remaining = std::max<int64_t>(int64_t(field[3]) - int64_t(field[4]), 0);
    // The largest gap, 2147483647 minus -2147483648, is 4294967295 and just fits 32 unsigned bits.
    // For 200000 seconds the split gives 2 days, 7 hours and 33 minutes; the odd seconds are
    // dropped.
    const uint32_t seconds = static_cast<uint32_t>(remaining);
    const int days = static_cast<int>(seconds / 86400);
    const int hours = static_cast<int>((seconds % 86400) / 3600);
    const int minutes = static_cast<int>((seconds % 3600) / 60);
    plat::LogDebug("d, h, %d, %d, %d", days, hours, minutes);
    XGamePvPSeasonInfo& season = CXGameUIScene::m_tXGamePvPSeasonInfo;
    season.m_iPVPSeasonKey = field[2];
    season.m_iPVPSeasonValue = field[5];
    season.m_iPVPSeasonDays = days;
    season.m_iPVPSeasonHours = hours;
    season.m_iPVPSeasonMinutes = minutes;
    season.m_fPVPSeasonEndTime = field[3];
    // Released only after a reply that was read in full; both early returns leave the hold as it
    // was.
    if (data) data->m_bGameDateResetHold = 0;
    return 1;
}

int CXNetwork::OnDownloadGetCurrentTimer(std::string text) {
    XServerText reply(text, XServerText::c_TimerWords);
    std::vector<std::string> words;
    std::string_view token;
    while (words.size() < 8 && reply.Next(token))
        words.emplace_back(token);
    if (words.empty()) return 0;
    // The first word is the date, the second the time of day; the rest are ignored.
    const std::string& date = words[0];
    const std::string time = words.size() > 1 ? words[1] : std::string();

    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    CXFileIOOptionsExt* ext = io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
    CXFileIOGameParamsInt64* values =
        io && io->m_pXFileIOGameParamsUint64 ? io->m_pXFileIOGameParamsUint64->m_pClass : nullptr;
    // Both pointers can be set only when io and its records are, so the saves at the end rely on
    // this check. Returning 1 still marks the request as received.
    if (!ext || !values) {
        plat::Log("OnDownloadGetCurrentTimer: no save records");
        return 1;
    }
    // Entry 14 counted from 0 is the fifteenth. A value of 5 caps the time away at 5000; a value
    // of 0, or no parameters, gives 120000.
    const int32_t parameter15 = params ? params->m_iGameParams[14] : 0;
    // In 64 bits: a large parameter times 1,000 overflows an int.
    const int64_t cap = parameter15 != 0 ? int64_t(parameter15) * 1000 : 120000;
    const int64_t now = static_cast<int64_t>(plat::clock::Time());
    int64_t& serverDate = ext->Word(648);
    int64_t& serverTime = ext->Word(664);
    int64_t& lastSync = values->m_iValues[80 / 8];
    // Zero stands for never set. On the first run lastSync becomes now, so elapsed is 0 and no
    // time away is reported.
    if (serverDate == 0) serverDate = Number(date);
    if (serverTime == 0) serverTime = Number(time);
    if (lastSync == 0) lastSync = now;
    // Copied by value, because lastSync is a reference into the save record and may move to now
    // before the log line prints the start.
    const int64_t measuredFrom = lastSync;
    int64_t elapsed = std::max<int64_t>(now - lastSync, 0);
    if (elapsed > cap) elapsed = cap;
    // Time under 1800 is not reported, but lastSync stays put, so it keeps adding up: 1000 at this
    // call and 900 more by the next make 1900, which is reported if the cap allows it.
    int64_t shown = elapsed >= 1800 ? elapsed : 0;
    bool newPeriod = false;
    // While this word is 0 nothing is reported and lastSync does not advance, however long the
    // time away.
    if (ext->Word(88) == 0) {
        shown = 0;
    } else if (elapsed >= 1800) {
        serverDate = Number(date);
        serverTime = Number(time);
        // The new timestamp is saved with the away reward, not here.
        if (params)
            params->m_iOfflineTimePending = now;
        else
            lastSync = now;
        newPeriod = true;
    }
    if (params) params->m_iOfflineTime = shown;
    plat::LogDebug("OnDownloadGetCurrentTimer %s, %s, %s, %llu, %llu, %llu", date.c_str(), time.c_str(),
                   (date + time).c_str(), static_cast<unsigned long long>(measuredFrom),
                   static_cast<unsigned long long>(elapsed), static_cast<unsigned long long>(newPeriod ? shown : 0));
    io->m_pXFileIOOptionsExt->OnSave();
    io->m_pXFileIOGameParamsUint64->OnSave();
    return 1;
}
