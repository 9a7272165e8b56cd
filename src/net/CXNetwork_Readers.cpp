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

// The date reply's keys count days since 1970-01-01 UTC, weeks from the Monday before it and seasons of
// four weeks, as the game's server sends them, with its own time now. The device's clock plays no part:
// a device days behind or ahead of the server resets on the server's days. A reply is the server's when
// its keys lie no further than this many days past the day of its own time; a key past that (the int
// limit, a year to come) would hold its resets past every real day, and keys only move forward. A key
// behind its own time is a server that has not turned its day yet, and changes nothing.
constexpr int64_t c_iDateKeyDaysAhead = 1;

// The last daily, weekly and four-weekly keys a reply sent at server time `now` may bring.
struct XDateKeyBound {
    int64_t day, week, season;
};
XDateKeyBound DateKeyBound(int64_t now) {
    const int64_t day = std::max<int64_t>(now, 0) / 86400 + c_iDateKeyDaysAhead;
    const int64_t week = (day + 3) / 7;
    return {day, week, week / 4};
}

// A saved key past the bound of a sound reply was set by a reply no server sends (an earlier run took
// keys by another rule): it goes back to just before the reply's, whose reset then runs once.
void MendKeysAhead(const int32_t (&field)[6], const XDateKeyBound& bound) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    CXFileIOOptionsExt* ext = io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
    if (!ext) return;
    const struct {
        int at, field;
        int64_t last;
    } keys[] = {{152, 0, bound.day}, {176, 1, bound.week}, {192, 2, bound.season}};
    bool mended = false;
    for (const auto& k : keys) {
        int64_t& saved = ext->Word(k.at);
        if (saved <= k.last) continue;
        plat::LogWarning("OnDownloadGameDateFile: the saved key %lld at byte %d lies past the server's %lld; "
                         "taken back to %lld",
                         static_cast<long long>(saved), k.at, static_cast<long long>(k.last),
                         static_cast<long long>(field[k.field] - 1));
        saved = int64_t(field[k.field]) - 1;
        mended = true;
    }
    if (mended) io->m_pXFileIOOptionsExt->OnSave();
}

} // namespace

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
    if (got[0]) plat::Log("Game iOS: %s ", value[0].c_str());
    if (got[1]) plat::Log("Game AOS: %s ", value[1].c_str());
    for (int i = 0; i < 2; ++i)
        if (got[i] && params) params->m_strGameUpdate[i] = value[i];
    return read ? 1 : 0;
}

// Logs and returns 0 when a number file holds anything but numbers: nothing of it is taken.
static bool RefusedNumbers(const char* reader, std::string_view text) {
    const char* why = XServerText::NumbersRefusal(text);
    if (why) plat::Log("%s: reply refused (%s); nothing changed", reader, why);
    return why != nullptr;
}

int CXNetwork::OnDownloadGameVersion(std::string text) {
    if (RefusedNumbers("OnDownloadGameVersion", text)) return 0;
    XServerText numbers(text, XServerText::c_Numbers);
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    int code[2] = {};
    bool got[2] = {false, false};
    const bool read = numbers.ReadGroups(2, [&](int i, std::string_view token) {
        code[i] = Number(token);
        got[i] = true;
    });
    if (got[0]) plat::Log("Game Code iOS: %d", code[0]);
    if (got[1]) plat::Log("Game Code AOS: %d", code[1]);
    for (int i = 0; i < 2; ++i)
        if (got[i] && params) params->m_iGameVersion[i] = code[i];
    if (!read) return 0;
    CXRenderBattleUI* host = Host();
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (params && params->m_iGameParams[11] == 0 && host && host->m_pXGameUIShop && CXGameUIShop::IsNewGameVersion() &&
        data && data->m_iGameNewVersion == 0)
        data->m_iGameNewVersion = 1;
    return 1;
}

int CXNetwork::OnDownloadGameParams(std::string text) {
    if (RefusedNumbers("OnDownloadGameParams", text)) return 0;
    XServerText numbers(text, XServerText::c_Numbers);
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    std::string_view token;
    if (!numbers.Next(token)) return 0;
    for (int i = 0; i < CXGameUIParams::ID_SERVER_SWITCHES; ++i) {
        if (i > 0 && !numbers.Next(token)) break;
        if (token == "#") break;
        const int value = Number(token);
        plat::Log("OnDownloadGameParams, %d %d", i + 1, value);
        if (params) params->m_iGameParams[i] = value;
    }
    if (params && params->m_iGameParams[14] != 0) OnSend(60, nullptr);
    if (params && params->m_iGameParams[18] == 0)
        if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->SetAdsOff(1);
    return 1;
}

int CXNetwork::OnDownloadGameDateFile(std::string text) {
    if (RefusedNumbers("OnDownloadGameDateFile", text)) return 0;
    XServerText numbers(text, XServerText::c_Numbers);
    int32_t field[6] = {};
    // timed: the last group reached its server time; early: a group's time lies before 1970.
    bool fits = true, ahead = false, timed = false, early = false;
    XDateKeyBound bound{};
    // Each group's keys are measured against the day of its own server time.
    const auto measure = [&] {
        bound = DateKeyBound(field[4]);
        early = early || field[4] < 0;
        ahead = ahead || field[0] > bound.day || field[1] > bound.week || field[2] > bound.season;
    };
    if (!numbers.ReadGroups(6, [&](int i, std::string_view token) {
            fits = fits && XServerText::FitsInt(token);
            field[i] = Number(token);
            timed = i >= 4;
            if (i == 4) measure();
        }))
        return 0;
    // A key held at the int limit, or on a day yet to come, would stop the resets for good: such a
    // reply is not the server's.
    if (!fits) {
        plat::Log("OnDownloadGameDateFile: reply refused (a number past the int range); nothing changed");
        return 0;
    }
    if (!timed || early) {
        plat::Log("OnDownloadGameDateFile: reply refused (a group without a server time since 1970); nothing changed");
        return 0;
    }
    if (ahead) {
        plat::Log("OnDownloadGameDateFile: reply refused (a key past day %lld, week %lld or season %lld, %lld day "
                  "after its own time); nothing changed",
                  static_cast<long long>(bound.day), static_cast<long long>(bound.week),
                  static_cast<long long>(bound.season), static_cast<long long>(c_iDateKeyDaysAhead));
        return 0;
    }
    MendKeysAhead(field, bound);
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (CXRenderBattleUI* host = Host()) host->SetGameDateReset(field[0], field[1], field[2]);
    // In 64 bits: the two server times may lie further apart than an int holds.
    const int64_t remaining = std::max<int64_t>(int64_t(field[3]) - int64_t(field[4]), 0);
    const uint32_t seconds = static_cast<uint32_t>(remaining);
    const int days = static_cast<int>(seconds / 86400);
    const int hours = static_cast<int>((seconds % 86400) / 3600);
    const int minutes = static_cast<int>((seconds % 3600) / 60);
    plat::Log("d, h, %d, %d, %d", days, hours, minutes);
    XGamePvPSeasonInfo& season = CXGameUIScene::m_tXGamePvPSeasonInfo;
    season.m_iPVPSeasonKey = field[2];
    season.m_iPVPSeasonValue = field[5];
    season.m_iPVPSeasonDays = days;
    season.m_iPVPSeasonHours = hours;
    season.m_iPVPSeasonMinutes = minutes;
    season.m_fPVPSeasonEndTime = field[3];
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
    // "YYYYMMDD HHMMSS": anything else is not the timer's answer, and would be saved as the server date.
    const auto digits = [](const std::string& w, size_t n) {
        return w.size() == n && w.find_first_not_of("0123456789") == std::string::npos;
    };
    if (words.size() > 2 || reply.Next(token) || !digits(words[0], 8) || (words.size() > 1 && !digits(words[1], 6))) {
        plat::Log("OnDownloadGetCurrentTimer: reply refused (not a date and a time); nothing changed");
        return 0;
    }
    const std::string& date = words[0];
    const std::string time = words.size() > 1 ? words[1] : std::string();

    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    CXFileIOOptionsExt* ext = io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
    CXFileIOGameParamsInt64* values =
        io && io->m_pXFileIOGameParamsUint64 ? io->m_pXFileIOGameParamsUint64->m_pClass : nullptr;
    if (!ext || !values) {
        plat::Log("OnDownloadGetCurrentTimer: no save records");
        return 1;
    }
    const int32_t parameter15 = params ? params->m_iGameParams[14] : 0;
    // In 64 bits: a large parameter times 1,000 overflows an int.
    const int64_t cap = parameter15 != 0 ? int64_t(parameter15) * 1000 : 120000;
    const int64_t now = static_cast<int64_t>(plat::clock::Time());
    int64_t& serverDate = ext->Word(648);
    int64_t& serverTime = ext->Word(664);
    int64_t& lastSync = values->m_iValues[80 / 8];
    if (serverDate == 0) serverDate = Number(date);
    if (serverTime == 0) serverTime = Number(time);
    if (lastSync == 0) lastSync = now;
    const int64_t measuredFrom = lastSync;
    int64_t elapsed = std::max<int64_t>(now - lastSync, 0);
    if (elapsed > cap) elapsed = cap;
    int64_t shown = elapsed >= 1800 ? elapsed : 0;
    bool newPeriod = false;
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
    plat::Log("OnDownloadGetCurrentTimer %s, %s, %s, %llu, %llu, %llu", date.c_str(), time.c_str(),
              (date + time).c_str(), static_cast<unsigned long long>(measuredFrom),
              static_cast<unsigned long long>(elapsed), static_cast<unsigned long long>(newPeriod ? shown : 0));
    io->m_pXFileIOOptionsExt->OnSave();
    io->m_pXFileIOGameParamsUint64->OnSave();
    return 1;
}
