// The rewards window: the grant and its count-ups, the back key, unknown kinds, and a reward that
// survives a view switch or a kill and is granted exactly once.
#include "WindowsFixture.h"

#include "platform/SaveWriter.h"
#include "platform/SaveFile.h"
#include "render/CXSystemFilesText.h"
#include "state/CXFileIO.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/windows/RewardGrant.h"
#include "support/KilledChild.h"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using windows_test::WindowsTest;

namespace {

constexpr float kCollectX = 568, kCollectY = 480;

class RewardsWindowTest : public WindowsTest {
protected:
    XGameGiftBook& Book() { return IO().m_pXFileIOGameGift->m_pClass->m_XBook; }
    CXGameUIShop& Shop() { return *host->m_pXGameUIShop; }
};

} // namespace

TEST_F(RewardsWindowTest, CollectGrantsSavesOnceAndStartsBothCountUps) {
    const struct {
        int64_t amount;
        float shopStep, sceneStep;
    } kCases[] = {{1, 1, 1}, {49, 1, 1}, {1000, 20, 33}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.amount);
        Game().fGold = 500;
        CXGameUIScene& s = NewLobby();
        ASSERT_TRUE(s.OpenGameReward(0, c.amount));
        Step();
        EXPECT_TRUE(Drawn("REWARDS"));
        EXPECT_TRUE(Drawn(CXSystemFilesText::GetComma(c.amount)));
        Tap(kCollectX, kCollectY);
        EXPECT_EQ(s.m_iGameRewardType, 0);
        EXPECT_EQ(Game().fGold, 500 + c.amount);
        EXPECT_EQ(Shop().m_XCountUp[0].fValue, 500);
        EXPECT_EQ(Shop().m_XCountUp[0].iCount, 1);
        EXPECT_EQ(Shop().m_XCountUp[0].fStep, c.shopStep);
        EXPECT_EQ(s.m_XMoneyCountUp[0].bActive, 1);
        EXPECT_EQ(s.m_XMoneyCountUp[0].fStep, c.sceneStep);
        // The lobby's gold counter has drawn the grant's frame: one step up from the gold before it.
        EXPECT_EQ(s.m_XMoneyCountUp[0].fStart, 500 + static_cast<int64_t>(c.sceneStep));
        EXPECT_NE(s.m_pXSpriteUI[22], nullptr); // the shared sheet stays
        // Further frames and presses grant nothing more; the saved gold is the granted gold.
        Tap(kCollectX, kCollectY);
        ReloadFromDisk();
        EXPECT_EQ(Game().fGold, 500 + c.amount);
        EXPECT_EQ(Book().bRewardOpen, 0);
        // The counter rises by its step each frame and stops at the saved gold.
        for (int i = 0; i < 60; ++i) Step();
        EXPECT_EQ(s.m_XMoneyCountUp[0].fStart, 500 + c.amount);
    }
}

TEST_F(RewardsWindowTest, TheBackKeyCollectsLikeTheButtonAndUnknownKindsGrantNothing) {
    Game().fGems = 10;
    Game().fStone = 7;
    CXGameUIScene& s = NewLobby();
    ASSERT_TRUE(s.OpenGameReward(1, 25));
    Back();
    Step();
    EXPECT_EQ(s.m_iGameRewardType, 0);
    EXPECT_EQ(Game().fGems, 35);
    EXPECT_EQ(Shop().m_XCountUp[1].fValue, 10);

    ASSERT_TRUE(s.OpenGameReward(2, 3));
    Back();
    Step();
    EXPECT_EQ(Game().fStone, 10);
    EXPECT_EQ(s.m_XMoneyCountUp[2].fStart, 7);

    const int64_t gold = Game().fGold;
    ASSERT_TRUE(s.OpenGameReward(3, 999));
    Step();
    Back();
    Step();
    EXPECT_EQ(s.m_iGameRewardType, 0);
    EXPECT_EQ(Game().fGold, gold);
    EXPECT_EQ(Game().fGems, 35);
    EXPECT_EQ(Game().fStone, 10);
    EXPECT_EQ(s.m_XMoneyCountUp[0].bActive, 0);
}

TEST_F(RewardsWindowTest, APendingRewardComesBackInTheNextScene) {
    Game().fGold = 0;
    CXGameUIScene& first = NewLobby();
    ASSERT_TRUE(first.OpenGameReward(0, 700));
    ReloadFromDisk();
    CXGameUIScene& second = NewLobby();
    EXPECT_EQ(second.m_iGameRewardType, 1);
    EXPECT_EQ(second.m_iGameRewardBonus, 0);
    EXPECT_EQ(second.m_fGameRewardBonus, 700);
    Back();
    Step();
    ReloadFromDisk();
    EXPECT_EQ(Game().fGold, 700);
    NewLobby();
    EXPECT_EQ(Scene().m_iGameRewardType, 0);
}

// A process killed after each file event while a reward is opened and collected, then a fresh start:
// the reward is shown again if it was not granted, and the gold is raised exactly once.
namespace {

using testing_support::g_events;
using testing_support::g_killAt;
using testing_support::InChild;
using testing_support::KillAtEvent;

} // namespace

TEST(RewardsKillTest, KilledAtEveryWriteTheRewardIsGrantedOnce) {
    testing_support::TempDir dir;
    constexpr int64_t kBase = 100, kReward = 1000;
    bool ranThrough = false;
    for (int killAt = 1; killAt < 30 && !ranThrough; ++killAt) {
        SCOPED_TRACE(killAt);
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        const int run = InChild([&] {
            plat::files::SetWritablePath(dir.Path());
            CXFileIO io;
            io.OnLoadAll();
            io.m_pXFileIOGame->m_pClass->m_XGameIO.fGold = kBase;
            io.m_pXFileIOGame->OnSave();
            plat::files::SaveWriter::Get().Wait();
            g_events = 0;
            g_killAt = killAt;
            plat::files::SetWriteObserver(&KillAtEvent);
            if (!reward_grant::SavePending(io, 0, kReward, {})) return 4;
            reward_grant::Collect(io, 0, kReward);
            return 3;
        });
        ranThrough = run == 3;
        if (!ranThrough) {
            ASSERT_EQ(run, -SIGKILL);
        }
        plat::files::SetWritablePath(dir.Path());
        CXFileIO io;
        io.OnLoadAll();
        int kind = -1;
        int64_t amount = 0;
        const int64_t gold = io.m_pXFileIOGame->m_pClass->m_XGameIO.fGold;
        if (reward_grant::GetPending(io, kind, amount)) {
            EXPECT_EQ(gold, kBase); // shown again, not yet granted
            EXPECT_EQ(amount, kReward);
            reward_grant::Collect(io, kind, amount);
        }
        EXPECT_EQ(io.m_pXFileIOGame->m_pClass->m_XGameIO.fGold, kBase + kReward);
        plat::files::SaveWriter::Get().Wait();
    }
    EXPECT_TRUE(ranThrough);
    plat::files::Reset();
}
