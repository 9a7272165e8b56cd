// The first-frame lobby set-up of every new UI host.
#include "shell/CXRenderBattleUI.h"

#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "render/CXTextureLoader.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystemTime.h"
#include "shell/RecordBytes.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>

namespace {

// The game-extension record's unit record of a deck slot's unit id.
XPlayerLevelIO& UnitOf(CXFileIOGameExt& ext, int id) {
    const int index = id < 45 ? 0 : std::min(id, 1068) - 45;
    return ext.m_XUnits[0][index];
}

// The lobby's own sheets, loaded at the end of its set-up.
constexpr int c_iLobbySheets[] = {12, 32, 33, 68};

// Starts reading and decoding the lobby sheets not loaded yet on workers. Their loads take the workers'
// results, waiting for them, so the sheets land in this frame whatever the workers' pace.
void PrefetchLobbySheets(const CXGameUIScene& scene) {
    if (scene.m_bLoadMenuQueue) return; // the queue loads them later, on frames of its own
    for (int sheet : c_iLobbySheets) {
        if (scene.m_pXSpriteUI[sheet]) continue;
        const std::string name = CXGameUIScene::GetSpriteGameBattleName(sheet);
        CXTextureLoader::PrefetchTexture(name);
        CXTextureLoader::PrefetchSDF(name);
    }
}

} // namespace

void CXRenderBattleUI::Initialize() {
    if (m_iCurTick != 0) return;
    plat::LogDebug("CXRenderBattleUI::Initialize");
    if (const CXGameUIScene* scene = GetScene()) PrefetchLobbySheets(*scene);
    CXMusic::InitVolume();
    if (CXMusic::ms_pSingleton) CXMusic::ms_pSingleton->ReleaseMusic();
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (params) params->SetCurrentLanguage();
    if (CXGameUIPlayType::ms_pSingleton) CXGameUIPlayType::ms_pSingleton->SetGameSpeed(0);
    if (m_pXGameUIShop) {
        m_pXGameUIShop->m_iSelectID[0] = 813;
        m_pXGameUIShop->m_iSelectID[1] = 806;
    }
    CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    if (buy) buy->OnVisibleBannerView(0);

    CXFileIO* io = CXSystemBasic::GetFileIO();
    CXFileIOOptionsExt* ext = io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
    CXFileIOGameExt* game = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
    CXFileIOGameParamsInt64* values =
        io && io->m_pXFileIOGameParamsUint64 ? io->m_pXFileIOGameParamsUint64->m_pClass : nullptr;

    if (ext && ext->Word(88) != 0) {
        if (m_iGameDateResetCount == 0)
            if (CXNetwork* network = CXEngine::GetNetwork()) network->OnSend(14, nullptr);
        m_iGameDateResetCount = m_iGameDateResetCount > 29 ? 0 : m_iGameDateResetCount + 1;
    }
    if (ext && values && ext->Word(560) == 0 && ext->Word(768) == 0 && ext->Word(528) == 0 && ext->Word(576) == 0 &&
        record::Get64(*values, 8) == 0 && record::Get64(*values, 40) == 0)
        ext->Word(544) = 0;

    int32_t weekday = 0;
    CXSystemTime::GetWeek(&weekday);
    plat::LogDebug("CXSystemTime::GetWeek, %d \n", weekday);
    if (ext) {
        if (weekday == 1) {
            if (ext->Word(736) == 0) ext->Word(736) = 1;
        } else if (ext->Word(736) != 0) {
            ext->Word(736) = 0;
        }
    }
    SetGameWaveModeSaved();

    if (ext && game) {
        plat::LogDebug("XFileIO->m_pXFileIOOptionsExt->GetClass()->m_XGameOptionsExt[CXFileIOOptionsExt::ID_EXTSAVED27]."
                  "iSaved, %lld",
                  static_cast<long long>(ext->Word(928)));
        plat::LogDebug("5. XBattleSlotExt, %d, %d, %d", game->m_XBattleSlot[1][0].iType, game->m_XBattleSlot[1][0].bOpen,
                  record::Get32(*game, 9928));
        // Slots naming a unit the player does not own are emptied first, so they count for no deck.
        for (int d = 0; d < 3; ++d)
            for (int s = 0; s < 8; ++s) {
                XBattleSlotExt& slot = game->m_XBattleSlot[d][s];
                if (slot.iType >= 1 && slot.bOpen != 0 && UnitOf(*game, slot.iType).bOpen == 0) {
                    slot.bOpen = 0;
                    slot.iType = -1;
                }
            }
        const auto used = [&](int d) {
            for (int s = 0; s < 8; ++s)
                if (game->m_XBattleSlot[d][s].bOpen != 0) return true;
            return false;
        };
        if (ext->Word(928) == 0 && used(1)) ext->Word(928) = 1;
        if (ext->Word(848) == 0 && used(2)) ext->Word(848) = 1;
    }
    if (io) {
        if (io->m_pXFileIOGameExt) io->m_pXFileIOGameExt->OnSave();
        if (io->m_pXFileIOOptionsExt) io->m_pXFileIOOptionsExt->OnSave();
        if (io->m_pXFileIOGameParamsUint64) io->m_pXFileIOGameParamsUint64->OnSave();
    }

    // Battle costumes: none is enabled in this game (IsEnableCostumeID answers no for every id), so
    // only the old side-0 costumes go.
    if (CXGameUIPlayType::ms_pSingleton) CXGameUIPlayType::ms_pSingleton->ReleaseBattleCostume(0);

    CXGameUIScene* scene = GetScene();
    if (params && params->m_iOfflineTime != 0) {
        // The first view is built before the server's version code arrives: the away time then waits
        // for a later view instead of being lost.
        const bool versionKnown = params->m_iGameVersion[1] != 0;
        if (params->m_iOfflineTime >= 500 && CXGameUIShop::IsPlayGameVersion() && scene) {
            scene->m_iGameVideoTimer = 1;
        } else if (!versionKnown && scene) {
            plat::LogDebug("m_iGameVideoTimer, %lld: kept until the version code is known",
                           static_cast<long long>(params->m_iOfflineTime));
        } else {
            params->m_iOfflineTime = 0;
            CXGameUIScene::CommitGameVideoTimer(nullptr, {});
        }
    }
    // A season reset of an earlier run whose reward screen has not shown yet.
    if (scene && io && io->m_pXFileIOGameGift && io->m_pXFileIOGameGift->m_pClass->m_XBook.bSeasonReward != 0) {
        if (scene->m_iOpenBattlePvPSeasonReward == 0) scene->m_iOpenBattlePvPSeasonReward = 1;
        CXGameUIScene::m_tXGamePvPSeasonInfo.m_iPVPSeasonTier = io->m_pXFileIOGameGift->m_pClass->m_XBook.iSeasonOldTier;
    }
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
        data && !data->m_bGameVIP && data->m_bGameFlaggedPlayer) {
        const int n = data->m_iGameFlaggedAds;
        if (n != 0 && n % 5 <= 3 && buy) buy->OnRewardedAd();
        data->m_iGameFlaggedAds = n + 1;
    }
    OnLoadGameInitialize();
    if (scene)
        for (int sheet : c_iLobbySheets)
            scene->LoadSpriteGameBattle(sheet);
}

void CXRenderBattleUI::OnLoadGameInitialize() {
    if (m_bLoadGameInitialize) return;
    if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->DrawRequestPermissions();
    m_bLoadGameInitialize = 1;
}
