// A window's rewarded video over a scripted Java side: no network, no ad ready, and an ad watched to the
// end, which the poll reports exactly once.
#include "WindowsFixture.h"

#include "platform/JavaBridge.h"
#include "platform/JavaNatives.h"
#include "platform/ScriptedJavaHost.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXNativeFunctions.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

using windows_test::WindowsTest;

namespace {

class RewardedVideoTest : public WindowsTest {
protected:
    RewardedVideoTest() {
        native::RegisterNatives();
        plat::JavaBridge::SetHost(&java);
        java.SetAdsAvailable(true);
        CXGameInBilling::m_bGDPRMessage = 0;
        CXGameInBilling::m_bRewardedAdUse = 0;
        buy = MakeSingleton<CXGameInBuy>();
        buy->OnInitializeAdmobAds();
        NewLobby();
    }
    ~RewardedVideoTest() override {
        CXGameInBilling::m_bRewardedAdUse = 0;
        plat::JavaBridge::SetHost(nullptr);
        plat::JavaNatives::Reset();
    }
    plat::ScriptedJavaHost java;
    CXGameInBuy* buy = nullptr;
};

} // namespace

TEST_F(RewardedVideoTest, WithoutNetworkOrReadyAdNothingStarts) {
    java.SetConnected(false);
    EXPECT_FALSE(lobby_window::RequestRewardedVideo());
    EXPECT_EQ(java.Count("DrawTextToast"), 1);
    EXPECT_EQ(java.Count("OnRewardedAd"), 0);
    EXPECT_EQ(CXGameInBilling::m_bRewardedAdUse, 0);

    java.SetConnected(true);
    java.SetAdReady(false);
    const size_t popUps = host->m_listPopUpAdd.size();
    EXPECT_FALSE(lobby_window::RequestRewardedVideo());
    EXPECT_EQ(host->m_listPopUpAdd.size(), popUps + 1); // the "no video" pop-up
    EXPECT_EQ(CXGameInBilling::m_bRewardedAdUse, 0);
}

TEST_F(RewardedVideoTest, AWatchedVideoIsReportedOnce) {
    java.SetConnected(true);
    java.SetAdReady(true);
    java.SetAdOutcome(plat::ScriptedJavaHost::AdOutcome::Completed, 3);
    ASSERT_TRUE(lobby_window::RequestRewardedVideo());
    EXPECT_EQ(CXGameInBilling::m_bRewardedAdUse, 1);
    EXPECT_EQ(java.Count("OnRewardedAd"), 1);
    int reports = 0;
    for (int frame = 0; frame < 10; ++frame) {
        java.OnFrame();
        reports += lobby_window::PollRewardedVideo() ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);

    // A video closed early never reports.
    java.SetAdOutcome(plat::ScriptedJavaHost::AdOutcome::Cancelled, 2);
    ASSERT_TRUE(lobby_window::RequestRewardedVideo());
    for (int frame = 0; frame < 10; ++frame) {
        java.OnFrame();
        EXPECT_FALSE(lobby_window::PollRewardedVideo());
    }
}
