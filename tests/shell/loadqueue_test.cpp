#include "UIHostFixture.h"

#include "formats/OggVorbisWriter.h"
#include "formats/SdfWriter.h"
#include "platform/AudioEngine.h"
#include "platform/FrameQueue.h"
#include "platform/Log.h"
#include "platform/Screenshot.h"
#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "render/CXStateLoader.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "shell/CXNativeFunctions.h"
#include "state/CXGameUINetWork.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

using shell_test::UIHostFixture;

namespace {

class LoadQueueTest : public ::testing::Test, public UIHostFixture {
protected:
    CXSprite& Bank() { return *CXGames::GetSprite(); }
    void Push(int kind, const std::string& name, int count, int id = 0) {
        auto* job = new CXSpriteLoading;
        job->iKind = kind;
        job->strName = name;
        job->iCount = count;
        job->iID = id;
        Bank().m_pvXSpriteLoading.push_back(job);
    }
    // A 2 x 2 texture with a sprite file of one motion.
    void Sheet(const std::string& name) {
        const unsigned char rgba[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
        ASSERT_TRUE(plat::WritePNG(package.File(name + ".png"), rgba, 2, 2));
        package.Write(name + ".sdf", formats::WriteSdf(formats::SingleModuleSdf(2, 2)));
    }
    int CountKind(int kind) {
        int n = 0;
        for (CXSpriteLoading* job : Bank().m_pvXSpriteLoading)
            n += job->iKind == kind ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(LoadQueueTest, FirstLoadListsQueueTheSheetsSoundsTablesAndSetUpSteps) {
    MakeSingleton<CXMusic>();
    MakeSingleton<CXStateLoader>();
    host->OnLoadTexture();
    host->OnReloadTexture();
    EXPECT_EQ(host->m_bLoadQueued, 1);
    EXPECT_EQ(host->m_bReloadTexture, 0);
    EXPECT_EQ(CountKind(0), 14 + 8 + 2 + 7 + 8);
    EXPECT_EQ(CountKind(1), 89);
    EXPECT_EQ(CountKind(2), 23);
    EXPECT_EQ(CountKind(3), 6); // the six stat tables, the mechanics' last
    EXPECT_EQ(CountKind(4), 9 + 5);
    EXPECT_EQ(CountKind(5), 5); // the five layer sheets of the background set
    const std::vector<CXSpriteLoading*>& jobs = Bank().m_pvXSpriteLoading;
    EXPECT_EQ(jobs.front()->strName, "ui_battle12");
    EXPECT_EQ(jobs.front()->iID, 749);
    EXPECT_EQ(jobs.back()->strName, "OnLoadObjects");
    // A second call of the producers queues nothing: their guards are closed.
    const size_t n = jobs.size();
    host->OnLoadTexture();
    host->OnReloadTexture();
    EXPECT_EQ(jobs.size(), n);

    // Sheets (counts 3, 5, 1, 5, 2): 14 frames; sounds 5; text tables 2; stat tables 3; the record
    // steps two a frame and the last one with the first identity step, then one step a frame: 9; the
    // layer sheets are missing here and each failed load ends its frame: 5; the stage's unit sheets,
    // queued by the enemy loading while the view reloads, are missing too: 1.
    std::vector<int> cursor = DrainLoading();
    EXPECT_EQ(cursor.size(), 14u + 5 + 2 + 3 + 9 - 1 + 5 + 1);
    const int sounds = 39;
    const std::vector<int> soundFrames(cursor.begin() + 14, cursor.begin() + 19);
    EXPECT_EQ(soundFrames, (std::vector<int>{sounds + 20, sounds + 40, sounds + 60, sounds + 80, sounds + 89}));
    EXPECT_TRUE(Bank().m_pvXSpriteLoading.empty());
    EXPECT_EQ(Bank().m_bMakeIndex, 1);
    EXPECT_EQ(Bank().m_pvXSpriteIndex.size(), 818u);
    // The identity steps ran: the link object exists and the nation is stored.
    EXPECT_NE(host->m_pXGameUINetWork, nullptr);
    EXPECT_EQ(Params().m_pXGameUINetWork, host->m_pXGameUINetWork);
    EXPECT_EQ(Ext().Word(80), 221);
    delete host->m_pXGameUINetWork;
    Params().m_pXGameUINetWork = nullptr;
    DeleteSingleton<CXStateLoader>();
}

// Real sounds: the batches keep their frames, the decoding happens on the worker and every sound
// plays once decoded, also one played in the frame that preloaded it.
TEST_F(LoadQueueTest, SoundBatchesKeepTheirFramesWhileTheWorkerDecodes) {
    MakeSingleton<CXMusic>();
    host->m_bLoadQueued = 1;
    for (int n = 1; n <= 89; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "wave%02d", n);
        ASSERT_TRUE(formats::WriteOggTone(package.File(std::string(name) + ".ogg"), 0.1));
        Push(1, name, 20);
    }
    Push(2, "context_none", 1, 3); // shows the fifth frame's cursor
    EXPECT_EQ(DrainLoading(), (std::vector<int>{20, 40, 60, 80, 89}));
    int first = plat::AudioEngine::Play2d("wave01.ogg");
    int last = plat::AudioEngine::Play2d("wave89.ogg");
    ASSERT_NE(first, plat::AudioEngine::kInvalidAudioId);
    ASSERT_NE(last, plat::AudioEngine::kInvalidAudioId);
    // The mixer plays in real time: frames paced until both have ended, the two minutes only for a hung run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (plat::AudioEngine::GetInstanceCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        plat::FrameQueue::Get().Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(plat::AudioEngine::GetFinishCount(), 2);
}

TEST_F(LoadQueueTest, BatchesFollowTheCountOfTheJobJustHandledAndStopAtAnotherKind) {
    host->m_bLoadQueued = 1;
    Push(1, "a", 3);
    Push(1, "b", 1); // ends the batch although the first count was 3
    Push(1, "c", 3);
    Push(1, "d", 3);
    Push(2, "t", 5); // another kind: next frame
    Push(2, "u", 5);
    EXPECT_EQ(DrainLoading(), (std::vector<int>{2, 4}));
}

TEST_F(LoadQueueTest, FailedBackgroundSkipsExactlyThatJobAndLoadingGoesOn) {
    host->m_bLoadQueued = 1;
    Push(5, "backgnd_missing", 3, 1);
    Push(5, "backgnd_missing2", 3, 2);
    Push(2, "context_missing", 1, 3);
    EXPECT_EQ(DrainLoading(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(Scene().m_vSpriteBackGnd.empty());
}

TEST_F(LoadQueueTest, EmptyQueueFinishesAtOnceAndBuildsTheIndexOnce) {
    EXPECT_EQ(host->OnLoadingTexture(), 0); // nothing queued by this host yet
    host->m_bLoadQueued = 1;
    EXPECT_EQ(host->OnLoadingTexture(), 1);
    EXPECT_EQ(Bank().m_pvXSpriteIndex.size(), 818u);
    EXPECT_EQ(host->OnLoadingTexture(), 1);
    EXPECT_EQ(Bank().m_pvXSpriteIndex.size(), 818u);
    // A battle-start load moves the scene's step on.
    Scene().m_iBattleLoadStep = 1;
    EXPECT_EQ(host->OnLoadingTexture(), 1);
    EXPECT_EQ(Scene().m_iBattleLoadStep, 2);
}

TEST_F(LoadQueueTest, GameIDStepWaitsForTheDeviceIDAndMarksItOnlyWhenItCame) {
    MakeSingleton<CXGameInBuy>(); // no Java side: the id comes later, through the native call
    host->m_bLoadQueued = 1;
    Push(4, "SetFileGameID", 1);
    Push(4, "SetNetworkID", 1);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(host->OnLoadingTexture(), 0);
        EXPECT_EQ(Bank().m_iLoadingIndex, 0);
    }
    EXPECT_EQ(DeviceID().bGameID, 0);
    native::GetUUID("device-1234");
    EXPECT_EQ(host->OnLoadingTexture(), 0);
    EXPECT_EQ(Bank().m_iLoadingIndex, 1);
    EXPECT_EQ(DeviceID().bGameID, 1);
    EXPECT_STREQ(DeviceID().strUserID, "device-1234");
    EXPECT_EQ(host->OnLoadingTexture(), 1);
    delete host->m_pXGameUINetWork;
    Params().m_pXGameUINetWork = nullptr;
}

TEST_F(LoadQueueTest, GameIDStepGivesUpAfterItsBoundWithoutStoringAnEmptyID) {
    MakeSingleton<CXGameInBuy>();
    host->m_bLoadQueued = 1;
    Push(4, "SetFileGameID", 1);
    int frames = 0;
    while (!host->OnLoadingTexture() && frames < 200)
        ++frames;
    EXPECT_EQ(frames, CXRenderBattleUI::c_iGameIDWaitFrames - 1);
    EXPECT_EQ(DeviceID().bGameID, 0);
    EXPECT_STREQ(DeviceID().strUserID, "");
}

TEST_F(LoadQueueTest, LaterViewsAndBattleStartsQueueOnlyTheirOwnJobs) {
    // A kept bank that finished a load: no sheets, no sounds; only the per-view steps.
    Bank().m_bMakeIndex = 1;
    MakeSingleton<CXMusic>();
    host->OnLoadTexture();
    host->OnReloadTexture();
    EXPECT_EQ(CountKind(0), 0);
    EXPECT_EQ(CountKind(1), 0);
    EXPECT_EQ(CountKind(4), 14);
    DrainLoading();
    // A battle start inside the running view: only the battle reload has work, the face sheet.
    host->m_bReloadBattleTexture = 1;
    host->OnLoadTexture();
    host->OnReloadTexture();
    host->OnReloadBattleTexture();
    EXPECT_EQ(host->m_bReloadBattleTexture, 0);
    ASSERT_EQ(Bank().m_pvXSpriteLoading.size(), 1u);
    EXPECT_EQ(Bank().m_pvXSpriteLoading[0]->iKind, 10);
    EXPECT_EQ(Bank().m_pvXSpriteLoading[0]->iID, 71);
    EXPECT_EQ(Bank().m_pvXSpriteLoading[0]->strName, "ui_face01");
    delete host->m_pXGameUINetWork;
    Params().m_pXGameUINetWork = nullptr;
}

TEST_F(LoadQueueTest, FailedUISheetLeavesTheSheetThatIsInItsSlot) {
    host->m_bLoadQueued = 1;
    auto* kept = new VXSPRITE;
    kept->SetDefaults();
    Scene().m_pXSpriteUI[40] = kept;
    Push(10, "ui_missing", 1, 40);
    DrainLoading();
    EXPECT_EQ(Scene().m_pXSpriteUI[40], kept);
}

TEST_F(LoadQueueTest, EnemySheetOnASourceKeyMakesTheSourceAndBorrowsItsTexture) {
    testing_support::HeadlessGL gl;
    CXGameUIPlayType& playType = *CXGameUIPlayType::ms_pSingleton;
    Sheet("player05"); // the enemy sheet of type 5
    Sheet("enemy_own");
    Sheet("ui_new");
    host->m_bLoadQueued = 1;
    auto* old = new VXSPRITE;
    old->SetDefaults();
    Scene().m_pXSpriteUI[41] = old; // replaced, and freed, by a sheet that loads
    Push(10, "ui_new", 1, 41);
    Push(8, "enemy_none", 1, 200); // no texture of its own; source 5 is not loaded yet
    Bank().m_pvXSpriteLoading.back()->iSubID = 1;
    Bank().m_pvXSpriteLoading.back()->bPassPNG = 5;
    Push(8, "enemy_own", 1, 201); // its source has no sheet: it keeps its own texture
    Bank().m_pvXSpriteLoading.back()->iSubID = 1;
    Bank().m_pvXSpriteLoading.back()->bPassPNG = 7;
    DrainLoading();
    ASSERT_NE(Scene().m_pXSpriteUI[41], nullptr);
    EXPECT_NE(Scene().m_pXSpriteUI[41]->pBitmap, nullptr);
    const std::vector<VXSPRITE*>& list = playType.m_pvBattlePlayer[1];
    VXSPRITE* source = CXGameUIPlayType::FindSprite(list, 5);
    VXSPRITE* borrower = CXGameUIPlayType::FindSprite(list, 200);
    VXSPRITE* own = CXGameUIPlayType::FindSprite(list, 201);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(borrower, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(borrower->pBitmap, source->pBitmap);
    EXPECT_EQ(borrower->bKeepBitmap, 1);
    EXPECT_NE(own->pBitmap, nullptr);
    EXPECT_EQ(own->bKeepBitmap, 0);
    // The textures go while the context is still there.
    playType.ReleaseBattlePlayer();
    Scene().ReleaseSpriteGameBattle(41);
    CXTextureLoader::Release();
}

// Sheet batches are read and decoded on workers, the next batch while the frames between run, and
// every batch still lands in the frame its counts give it.
TEST_F(LoadQueueTest, SheetBatchesAreDecodedOnWorkersAndKeepTheirFrames) {
    testing_support::HeadlessGL gl;
    for (const char* name : {"ui_q1", "ui_q2", "ui_q3", "bank_q4", "bank_q5"})
        Sheet(name);
    host->m_bLoadQueued = 1;
    Push(10, "ui_q1", 2, 41);
    Push(10, "ui_q2", 2, 42);
    Push(10, "ui_q3", 1, 43);
    Push(0, "bank_q4", 2, 7001);
    Push(0, "bank_q5", 2, 7002);
    plat::LogCapture log(plat::LogLevel::Debug);
    EXPECT_EQ(DrainLoading(), (std::vector<int>{2, 3}));
    for (int slot : {41, 42, 43}) {
        ASSERT_NE(Scene().m_pXSpriteUI[slot], nullptr) << slot;
        EXPECT_NE(Scene().m_pXSpriteUI[slot]->pBitmap, nullptr) << slot;
    }
    for (const char* name : {"ui_q1", "ui_q2", "ui_q3", "bank_q4", "bank_q5"}) {
        EXPECT_TRUE(log.Contains(std::string("Load ") + name + ".png, decoded on a worker")) << name;
        EXPECT_TRUE(log.Contains(std::string("SDF ") + name + ".sdf, parsed on a worker")) << name;
    }
    for (int slot : {41, 42, 43})
        Scene().ReleaseSpriteGameBattle(slot);
    CXTextureLoader::Release();
}

// Sheets that read no sprite file (costume sheets, and sheets whose picture is loaded already) start no
// read of one: such reads would stay untaken and leave the later sheets none of the places for reads ahead.
TEST_F(LoadQueueTest, OnlySheetsThatReadTheirSpriteFilesHaveThemReadAhead) {
    testing_support::HeadlessGL gl;
    CXGameUIPlayType& playType = *CXGameUIPlayType::ms_pSingleton;
    host->m_bLoadQueued = 1;
    std::vector<std::string> costumes, later;
    for (int i = 0; i < 10; ++i) {
        costumes.push_back("costume_q" + std::to_string(i));
        Sheet(costumes.back());
        Push(9, costumes.back(), 10, 300 + i);
        Bank().m_pvXSpriteLoading.back()->iSubID = 0;
    }
    Push(10, costumes[0], 1, 44); // its picture is there by now
    for (int i = 0; i < 3; ++i) {
        later.push_back("ui_later" + std::to_string(i));
        Sheet(later.back());
        Push(10, later.back(), 3, 45 + i);
    }
    plat::LogCapture log(plat::LogLevel::Debug);
    DrainLoading();
    EXPECT_EQ(playType.m_pvBattleCostume[0].size(), costumes.size());
    for (const std::string& name : later) {
        EXPECT_TRUE(log.Contains("Load " + name + ".png, decoded on a worker")) << name;
        EXPECT_TRUE(log.Contains("SDF " + name + ".sdf, parsed on a worker")) << name;
    }
    playType.ReleaseBattleCostume();
    for (int slot = 44; slot <= 47; ++slot)
        Scene().ReleaseSpriteGameBattle(slot);
    CXTextureLoader::Release();
}

// The single-sheet entry points kept by name: one job each, with the names and sprite ids they use.
TEST_F(LoadQueueTest, KeptEntryPointsQueueTheirSheetsAndRunTheirSteps) {
    host->OnLoadPlayer(4);
    host->OnLoadPlayer_iOS(2);
    host->OnLoadPlayer_iOS(30); // from 24 on: the plain player sheet
    host->OnLoadPlayerShoot(9);
    host->OnLoadEnemy(0);
    host->OnLoadPlayer(4); // id 10 is queued already: no second job
    host->OnLoadPlayerParts();
    host->OnLoadPlayerEquipment();
    host->OnLoadPlayerBirds();
    host->OnLoadGameNewRelease();
    const struct {
        const char* name;
        int id;
        const char* second;
    } want[] = {{"player05", 10, ""},
                {"player1003", 8, "player03"},
                {"player31", 36, ""},
                {"shoot010", 593, ""},
                {"enemy01", 116, ""}};
    const std::vector<CXSpriteLoading*>& jobs = Bank().m_pvXSpriteLoading;
    ASSERT_EQ(jobs.size(), std::size(want));
    for (size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_EQ(jobs[i]->iKind, 0);
        EXPECT_EQ(jobs[i]->strName, want[i].name);
        EXPECT_EQ(jobs[i]->iID, want[i].id);
        EXPECT_EQ(jobs[i]->strSDFName, want[i].second) << want[i].name;
    }

    // The scene reload takes the options-extension record back from its file.
    Ext().Word(88) = 1;
    IO().m_pXFileIOOptionsExt->OnSave();
    Ext().Word(88) = 5;
    host->OnLoadPlayerScene();
    EXPECT_EQ(Ext().Word(88), 1);
}
