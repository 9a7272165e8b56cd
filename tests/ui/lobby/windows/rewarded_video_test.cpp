// A window's rewarded video over a scripted Java side: an ad watched to the end, which the poll reports
// exactly once, and one closed early, which it never reports.
#include "WindowsFixture.h"

#include "platform/JavaBridge.h"
#include "platform/JavaNatives.h"
#include "platform/ScriptedJavaHost.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXNativeFunctions.h"
#include "ui/lobby/quest/QuestVideo.h"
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

TEST_F(RewardedVideoTest, AWatchedVideoIsReportedOnce) {
    java.SetConnected(true);
    java.SetAdReady(true);
    java.SetAdOutcome(plat::ScriptedJavaHost::AdOutcome::Completed, 3);
    // Started as the away window's video button starts it.
    quest_video::Request(false);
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
    quest_video::Request(false);
    for (int frame = 0; frame < 10; ++frame) {
        java.OnFrame();
        EXPECT_FALSE(lobby_window::PollRewardedVideo());
    }
}
