// Other players' listings and save texts through the opponent, ranking, friend and entry readers, on
// a UI host (the rankings live in its scene) and a few stat rows: the first byte picks the reader.
#include "FuzzSender.h"
#include "FuzzSupport.h"
#include "formats/StatTableWriter.h"
#include "net/CXNetwork.h"
#include "platform/FileUtils.h"
#include "platform/FrameQueue.h"
#include "render/CXStateLoader.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

// Builds the records, the UI host and the stat rows once; the inputs then share them, so a reader
// also meets what earlier texts left behind.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::files::SetWritablePath(fuzz::ScratchDir());
    auto* basic = MakeSingleton<CXSystemBasic>();
    basic->Create(CXSystemBasic::SLOT_FILEIO);
    basic->Create(CXSystemBasic::SLOT_SYSTEMFILES);
    MakeSingleton<CXGameUIParams>();
    MakeSingleton<CXGameUISingletons>();
    MakeSingleton<CXGameUIPlayType>();
    auto* systems = new CXSystems();
    systems->Create(CXSystems::SLOT_GAMES);
    systems->Create(CXSystems::SLOT_BATTLEUI);
    // Heroes 1-3 with attacks, hero 4 without; the rest have no row.
    auto* loader = MakeSingleton<CXStateLoader>();
    loader->SetDumpOutput(nullptr);
    std::vector<formats::StatRow> rows;
    for (int id = 1; id <= 4; ++id) {
        formats::StatRow r;
        r.row.iID = id;
        r.row.fHP = 100.0f * id;
        r.row.fAPParam = 0.1f;
        // Hero 3 gets three attacks of 10, 20 and 30; for hero 4 the first test fails at once and
        // the attack list stays empty.
        for (int a = 0; id < 4 && a < id; ++a) {
            XAttack attack{};
            attack.iMotion = 1;
            attack.fAP = 10.0f * (a + 1);
            r.attacks.push_back(attack);
        }
        rows.push_back(r);
    }
    // The rows are written out as a table and read back by the loader, so they arrive the way
    // table data does.
    loader->LoadData(formats::WriteStatTable(rows), 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Reader = int (CXNetwork::*)(std::string);
    // The order is part of the input format: the first byte indexes this list, so inserting or
    // moving an entry changes which reader a stored input reaches.
    static const Reader kReaders[] = {
        &CXNetwork::OnDownloadGameReadFilePVP,      &CXNetwork::OnDownloadGameReadFileArcade,
        &CXNetwork::OnDownloadReadGameStage,        &CXNetwork::OnDownloadReadGamePVP,
        &CXNetwork::OnDownloadReadGamePVPSeason,    &CXNetwork::OnDownloadReadGameArcade,
        &CXNetwork::OnDownloadReadGameZoruzirazov,  &CXNetwork::OnDownloadReadGameShark,
        &CXNetwork::OnDownloadReadReFriendPVP01,    &CXNetwork::OnDownloadReadReFriendPVP03,
        &CXNetwork::OnDownloadUserIDGameArcade,     &CXNetwork::OnDownloadUserIDGameZoruzirazov,
        &CXNetwork::OnDownloadUserIDGameShark,      &CXNetwork::OnDownloadUserIDMyArcade,
        &CXNetwork::OnDownloadUserIDMyZoruzirazov,
    };
    constexpr size_t kReaderCount = std::size(kReaders);
    if (size < 1) return 0;
    static CXNetwork net;
    net.SetSender(std::make_unique<fuzz::KeepingSender>());
    // Seeded from the input, so that code drawing from rand() repeats its choices when the same
    // input is run again.
    std::srand(data[0]);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Fifteen table readers plus the two that also take a number give 17 picks. Byte 32 gives pick
    // 15 and number 26 + 2 = 28; byte 33 gives pick 16 and number 32 + 1 = 33. As 17 shares no
    // factor with 5 or 8, one byte still reaches every number from 26 to 30 and from 32 to 39.
    const size_t pick = data[0] % (kReaderCount + 2);
    if (pick < kReaderCount)
        (net.*kReaders[pick])(text);
    else
        pick == kReaderCount ? net.OnDownloadGameVSPlayerID(text, 26 + data[0] % 5)
                             : net.OnDownloadGameArcadePlayerID(text, 32 + data[0] % 8);
    // Replies of refused requests come next frame; the lists are emptied now and then.
    plat::FrameQueue::Get().Reset();
    // Lists of up to 64 entries are kept on purpose, so later texts also run against filled lists,
    // while the release stops them from growing through a long run.
    if (CXGameUIScene* scene = CXSystems::GetBattleUI()->GetScene())
        for (int i = 0; i < CXGameUIScene::c_iRankingLists; ++i)
            if (scene->m_tGameRankingList[i].size() > 64) scene->ReleaseRanking(i);
    // The network object is static too; its counts are emptied after every input, unlike the
    // rankings.
    for (auto& count : net.m_vDownloadCount)
        count.clear();
    return 0;
}
