// Periodic resets, the daily reward amount, the pending wave result and the identity load steps.
#include "shell/CXRenderBattleUI.h"

#include "net/CXNetwork.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "render/CXSystemFiles.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXSystemBasic.h"
#include "shell/RecordBytes.h"
#include "state/CXFileIO.h"
#include "state/CXGameUINetWork.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "state/SaturatingAdd.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/windows/DailyRewardTable.h"

#include <algorithm>
#include <cstring>

namespace {

// Amounts of the daily reward calendar by day modulo 21.

CXFileIOOptionsExt* OptionsExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
}

void SaveOptionsExt() {
    if (CXFileIO* io = CXSystemBasic::GetFileIO(); io && io->m_pXFileIOOptionsExt) io->m_pXFileIOOptionsExt->OnSave();
}

// Without the singletons nothing is held. SetGameDateReset lowers the flag after its events, so a
// hold covers one reply: the new keys are stored, but the events return early and do not run later
// for those keys.
bool ResetsHeld() {
    return CXGameUISingletons::ms_pSingleton && CXGameUISingletons::ms_pSingleton->m_bGameDateResetHold;
}

} // namespace

void CXRenderBattleUI::SetGameGoldEventDaily() {
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    // The daily event also stops on m_bGameResetBlock, which the weekly and four-weekly events do
    // not test.
    if (data && (data->m_bGameResetBlock || data->m_bGameDateResetHold)) return;
    if (CXFileIOOptionsExt* ext = OptionsExt()) ext->Word(168) = SaturatingAdd(ext->Word(168), 1);
    CXGameUIScene* scene = GetScene();
    if (scene) scene->m_iGameEventDaily = scene->m_iGameVideoDailyWait = 1;
    SaveOptionsExt();
    if (scene) scene->ResetGameMenuQuestDailyIO();
}

void CXRenderBattleUI::SetGameGoldEventWeekly() {
    if (ResetsHeld()) return;
    if (CXGameUIScene* scene = GetScene()) scene->ResetGameMenuQuestWeeklyIO();
}

void CXRenderBattleUI::SetGameGoldEvent4Weekly() {
    if (ResetsHeld()) return;
    CXFileIOOptionsExt* ext = OptionsExt();
    // The score is taken and posted before the scene's quest reset, so nothing that reset changes
    // can alter it. With no options record all three inputs are 0, and a score of 0 is posted.
    const int32_t w = ext ? record::Get32(*ext, 112) : 0;
    const int32_t l = ext ? record::Get32(*ext, 120) : 0;
    const int64_t p = ext ? ext->Word(840) : 0;
    const float score = GetGameGold4WeeklyScore(w, l, p);
    if (CXNetwork* network = CXEngine::GetNetwork()) {
        XGameServerUpdate update;
        update.iMode = 1;
        update.fValue[0] = score;
        network->OnPost(144, &update);
    }
    if (CXGameUIScene* scene = GetScene()) scene->ResetGameMenuQuest4WeeklyIO();
}

// The share of w in w + l as a percentage, plus p: w 3, l 1 and p 20 give 300 / 4 + 20 = 95. The
// sum is made in 64 bits so that two large counts cannot overflow it, and a divisor of at least 1
// covers w and l both being 0.
float CXRenderBattleUI::GetGameGold4WeeklyScore(int32_t w, int32_t l, int64_t p) {
    const int64_t games = static_cast<int64_t>(w) + l;
    const float d = games > 1 ? static_cast<float>(games) : 1.0f;
    return static_cast<float>(w) * 100.0f / d + static_cast<float>(p);
}

int64_t CXRenderBattleUI::GetGameGoldEventDaily(int64_t day) {
    // A negative day would give a negative remainder and index before the table.
    if (day < 0) day = 0;
    const int64_t a = daily_reward::c_XEntries[day % daily_reward::c_iDays].iAmount;
    // Each day adds 1/210 of the base amount, up to three times the base. With a = 1000, day 21
    // gives 1000 + 210000 / 2100 = 1100, and from day 420 on the result stays at 3000. Multiplying
    // before dividing keeps the small daily steps that integer division would drop.
    return std::min(a + (day * a * 10) / 2100, 3 * a);
}

// A reset fires only when the reply's key is larger than the stored one: with 100 stored, 101
// fires once, and a second 101 or an older 99 does nothing. Each key is stored before its event
// runs, so the save inside the daily event already holds it.
void CXRenderBattleUI::SetGameDateReset(int32_t daily, int32_t weekly, int32_t fourWeekly) {
    CXFileIOOptionsExt* ext = OptionsExt();
    if (ext) {
        bool changed = false;
        CXGameUIScene* scene = GetScene();
        // A reply the PVP lobby's date request brings while its opponent search runs is the season's.
        if (scene && scene->m_iBattleVSmodeMatch != 0) {
            if (fourWeekly > static_cast<int32_t>(ext->Word(192))) {
                ext->Word(192) = fourWeekly;
                changed = true;
                SetGameGoldEvent4Weekly();
            }
        } else {
            // The daily and weekly keys are independent, so one reply can fire both; the
            // four-weekly value is ignored on this path.
            if (daily > ext->Word(152)) {
                ext->Word(152) = daily;
                changed = true;
                SetGameGoldEventDaily();
            }
            if (weekly > ext->Word(176)) {
                ext->Word(176) = weekly;
                changed = true;
                SetGameGoldEventWeekly();
            }
        }
        // The events save only when they act: a new key must survive a kill all the same, or its
        // reset would run again.
        if (changed) SaveOptionsExt();
    }
    // Cleared last, since the events above read it, and cleared even when there is no options
    // record.
    if (CXGameUISingletons::ms_pSingleton) CXGameUISingletons::ms_pSingleton->m_bGameDateResetHold = 0;
}

void CXRenderBattleUI::SetGameWaveModeSaved() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    CXFileIOOptionsExt* ext = OptionsExt();
    if (!io || !ext || ext->Word(320) == 0) return;
    // Word 320 marks a result waiting to be paid. With it cleared, a second call, such as the one
    // from the next host's Initialize, returns above and does not pay again.
    ext->Word(320) = 0;
    const int64_t g = ext->Word(336), m = ext->Word(344), d = ext->Word(328);
    if (io->m_pXFileIOGame && io->m_pXFileIOGame->m_pClass) {
        // The saved payout is never below 0: a damaged one takes nothing away.
        XGameIO& game = io->m_pXFileIOGame->m_pClass->m_XGameIO;
        game.fGold = SaturatingAdd(game.fGold, g, int64_t{0});
        game.fGems = SaturatingAdd(game.fGems, m, int64_t{0});
    }
    if (CXGameUIParams::ms_pSingleton) CXGameUIParams::ms_pSingleton->m_iDamagedWave = d;
    if (CXEngine::GetNetwork()) {
        // The best in word 200 moves up only on a larger value and while m_bGameBestLock is clear;
        // an equal or smaller result is just logged.
        if (d > ext->Word(200)) {
            CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
            if (!data || !data->m_bGameBestLock) ext->Word(200) = d;
            SaveOptionsExt();
            plat::LogDebug("2. XParams->m_iDamagedWave, %lld", static_cast<long long>(ext->Word(200)));
        } else {
            const int64_t best = ext->Word(200) == 0 ? d : ext->Word(200);
            plat::LogDebug("2. XParams->m_iDamagedWave, %lld", static_cast<long long>(best));
        }
    }
    if (io->m_pXFileIOGame) io->m_pXFileIOGame->OnSave();
    SaveOptionsExt();
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_OK;
    popUp->SetMessage("Damage: " + CXSystemFiles::GetComma(d) + "\n" + "Gold +" + CXSystemFiles::GetComma(g) + "\n" +
                          "Gems +" + CXSystemFiles::GetComma(m),
                      1);
    OBM_SendAddObjMsg(popUp);
}

int CXRenderBattleUI::GetNationCode(int languageNumber) {
    // Same order as kCodes below, counted from 1, so the two tables must be changed together: "ko"
    // is number 8 and gives 191. Numbers outside 1 to 12, among them the 0 for an unlisted code,
    // give 221.
    static const int kNation[12] = {45, 76, 102, 80, 192, 221, 172, 191, 104, 93, 167, 178};
    return languageNumber >= 1 && languageNumber <= 12 ? kNation[languageNumber - 1] : 221;
}

int CXRenderBattleUI::GetDeviceLanguageNumber(const std::string& code) {
    static const char* const kCodes[12] = {"zh", "fr", "it", "de", "es", "nl", "ru", "ko", "ja", "hu", "pt", "ar"};
    // Only the first two characters count, in lower case: "ko-KR" gives 8 and "en" gives 0. An
    // empty code gives an empty lead, which matches no entry.
    const std::string lead = code.substr(0, 2);
    for (int i = 0; i < 12; ++i)
        if (lead == kCodes[i]) return i + 1;
    return 0;
}

// Returns 0 only while waiting for the id, which OnLoadingStep turns into Again; 1 means finished,
// with or without an id.
int CXRenderBattleUI::SetFileGameID() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    CXFileIODeviceID* rec = io && io->m_pXFileIODeviceID ? io->m_pXFileIODeviceID->m_pClass : nullptr;
    if (!rec || rec->bGameID != 0 || rec->strUserID[0] != '\0') return 1;
    CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    std::string id = buy ? buy->OnDeviceID() : std::string();
    // The request goes out on the first try only: the counter is raised while waiting, so later
    // tries just read the answer.
    if (id.empty() && buy && m_iGameIDWait == 0) {
        buy->GetUniqueDeviceID();
        id = buy->OnDeviceID();
    }
    if (id.empty()) {
        // The Java side answers on a later frame: wait for it (bounded), and never keep an empty id
        // for good; the next view asks again.
        if (buy && ++m_iGameIDWait < c_iGameIDWaitFrames) return 0;
        plat::LogWarning("SetFileGameID: no device id after %d frames, left unset", m_iGameIDWait);
        m_iGameIDWait = 0;
    } else {
        // Longer ids are cut to 127 bytes, leaving the 128th for the terminator.
        const size_t n = std::min<size_t>(id.size(), 127);
        std::memcpy(rec->strUserID, id.data(), n);
        rec->strUserID[n] = '\0';
        rec->bGameID = 1;
        io->m_pXFileIODeviceID->OnSave();
        plat::LogDebug("\n%s", id.c_str());
        plat::LogDebug("\n%s", rec->strUserID);
        m_iGameIDWait = 0;
    }
    // Reached after storing an id and after giving up, but not while waiting, nor when an id was
    // already there.
    const int nation = GetNationCode(GetDeviceLanguageNumber(plat::Device::GetCurrentLanguage()));
    if (CXFileIOOptionsExt* ext = OptionsExt()) {
        ext->Word(80) = nation;
        SaveOptionsExt();
    }
    plat::LogDebug("iCurrentNation, %d", nation);
    return 1;
}

void CXRenderBattleUI::SetNetworkID() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    bool first = false;
    // The network object is shared through the params: a later host finds it there and first stays
    // false, so the start-up sends below run only for the host that made it.
    if (params && params->m_pXGameUINetWork) {
        m_pXGameUINetWork = params->m_pXGameUINetWork;
    } else {
        m_pXGameUINetWork = new CXGameUINetWork();
        if (params) params->m_pXGameUINetWork = m_pXGameUINetWork;
        first = true;
    }
    CXFileIOOptionsExt* ext = OptionsExt();
    if (CXNetwork* network = CXEngine::GetNetwork()) {
        // The records are loaded by now: a gift cut short in the last run is finished first.
        network->CheckGiftJournal();
        if (first) {
            if (ext && ext->Word(88) != 0) {
                network->OnSend(7, nullptr);
                XGameServerUpdate gift;
                gift.fValue[0] = 1.0f;
                network->OnSend(16, &gift);
                network->OnSend(21, nullptr);
            }
            CXFileIO* io = CXSystemBasic::GetFileIO();
            const CXFileIODeviceID* rec = io && io->m_pXFileIODeviceID ? io->m_pXFileIODeviceID->m_pClass : nullptr;
            // SetFileGameID is queued ahead of this step, so an id obtained in this run is already
            // in the record here.
            if (ext && rec && rec->strUserID[0] != '\0' && ext->Word(720) == 0) {
                ext->Word(720) = 1;
                SaveOptionsExt();
            }
        }
        network->ReleaseContentsType();
        XGameServerUpdate version;
        network->OnSend(8, &version);
    }
    if (CXGameUISingletons::ms_pSingleton) CXGameUISingletons::ms_pSingleton->SetGameAlertIcon();
    if (m_pXGameUI && ext) {
        const int32_t value = record::Get32(*ext, 240);
        if (CXGameUIScene* scene = GetScene()) scene->m_iLobbyValue240 = value;
        if (params) params->m_iLobbyValue240 = value;
    }
}

void CXRenderBattleUI::ResetEquipSuits() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    CXFileIOGameEquip* equip = io && io->m_pXFileIOGameEquip ? io->m_pXFileIOGameEquip->m_pClass : nullptr;
    if (!equip) return;
    // Records of 40 bytes: one whose first 32 bits are 0 is skipped, otherwise the 64 bits at +16
    // are cleared. Record 2 tests offset 80 and clears offset 96.
    for (int i = 0; i < 27; ++i)
        if (record::Get32(*equip, 40 * i) != 0) record::Set64(*equip, 40 * i + 16, 0);
    // Entries of 32 bytes: the first 12 bytes are cleared here, and the 32 bits at +16 are left to
    // ResetEquipMechanic.
    for (int i = 0; i < 62; ++i) {
        record::Set64(*equip, 81920 + 32 * i, 0);
        record::Set32(*equip, 81920 + 32 * i + 8, 0);
    }
    for (int base : {90112, 98304, 106496})
        for (int off : {0, 32}) {
            record::Set64(*equip, base + off, 0);
            record::Set32(*equip, base + off + 8, 0);
        }
    io->m_pXFileIOGameEquip->OnSave();
}

void CXRenderBattleUI::ResetEquipMechanic() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    CXFileIOGameEquip* equip = io && io->m_pXFileIOGameEquip ? io->m_pXFileIOGameEquip->m_pClass : nullptr;
    if (!equip) return;
    for (int at : {10240, 10280, 10320})
        if (record::Get32(*equip, at) != 0) record::Set64(*equip, at + 16, 0);
    for (int i = 0; i < 62; ++i)
        record::Set32(*equip, 81920 + 32 * i + 16, 0);
    // These are the +16 values of the entries whose first bytes ResetEquipSuits clears: 90128 is
    // 90112 + 16, and 90160 is 90112 + 32 + 16.
    for (int at : {90128, 90160, 98320, 98352, 106512, 106544})
        record::Set32(*equip, at, 0);
    io->m_pXFileIOGameEquip->OnSave();
}

void CXRenderBattleUI::ResetCostumeLVID() {
    m_iCostumeLVID = m_iCostumeLVID2 = m_iCostumeLVID3 = 0;
    if (CXGameUIScene* scene = GetScene()) scene->m_iCostumeLVID = 0;
}
