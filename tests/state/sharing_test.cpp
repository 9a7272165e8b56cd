/*
 * Checks which Java calls the play-game functions of XGameUISharing make, and with what arguments.
 * A scripted host stands in for the Java side: it records each call with its signature and answers
 * as a test tells it to.
 */
#include "constants/ConstantSettings.h"
#include "platform/JavaBridge.h"
#include "platform/ScriptedJavaHost.h"
#include "state/XGameUISharing.h"

#include <gtest/gtest.h>

namespace {

struct SharingTest : ::testing::Test {
    plat::ScriptedJavaHost host;
    SharingTest() { plat::JavaBridge::SetHost(&host); }
    // The bridge holds a plain pointer to host, so it is taken back before host is destroyed. The
    // ids a test sets are global and are reset too.
    ~SharingTest() override {
        plat::JavaBridge::SetHost(nullptr);
        constants::ResetConstantSettings();
    }
};

TEST_F(SharingTest, InitializeOnlyOnce) {
    XGameUISharing::InitializePlayGameSDK();
    XGameUISharing::InitializePlayGameSDK();
    EXPECT_EQ(host.Count("InitializePlayGameSDK", "()V"), 1);
}

TEST_F(SharingTest, SignInOnlyWhenNotSignedIn) {
    host.SetAnswer("IsPlayGameSignedIn", true);
    XGameUISharing::PlayGameGoogleSignIn();
    EXPECT_EQ(host.Count("PlayGameGoogleSignIn"), 0);
    EXPECT_TRUE(XGameUISharing::IsPlayGameSignedIn());
    host.SetAnswer("IsPlayGameSignedIn", false);
    XGameUISharing::PlayGameGoogleSignIn();
    EXPECT_EQ(host.Count("PlayGameGoogleSignIn", "()V"), 1);
    // One question from each of the two sign-in calls and one from the direct query.
    EXPECT_EQ(host.Count("IsPlayGameSignedIn", "()Z"), 3);
}

TEST_F(SharingTest, ScoresAchievementsAndBoards) {
    constants::SetGameServiceId(2, "CgkIboard2");
    // Java takes a 32-bit int, so only the low half arrives: 4294967297 is 2^32 + 1 and becomes 1.
    XGameUISharing::PlayGameSetScore(XGameUISharing::GetLeaderBordsID(2), 4294967297LL);
    XGameUISharing::PlayGameSetScore(XGameUISharing::GetLeaderBordsID(15), 5); // "" is dropped
    XGameUISharing::PlayGameSetScore(XGameUISharing::GetLeaderBordsID(-1), 5);
    ASSERT_EQ(host.Count("PlayGameSetScore"), 1);
    const auto& call = host.Calls().back();
    EXPECT_EQ(call.signature, "(Ljava/lang/String;I)V");
    EXPECT_EQ(call.args[0].stringValue, "CgkIboard2");
    EXPECT_EQ(call.args[1].intValue, 1);

    // Negative scores are passed on; only an empty id stops a call.
    XGameUISharing::PlayGameSetScore("id", -1);
    EXPECT_EQ(host.Calls().back().args[1].intValue, -1);
    XGameUISharing::PlayGameSetAchievements("");
    XGameUISharing::PlayGameSetAchievements("ach11");
    EXPECT_EQ(host.Count("PlayGameSetAchievements", "(Ljava/lang/String;)V"), 1);
    XGameUISharing::PlayGameShowLeaderBoards(""); // passed on unchanged
    EXPECT_EQ(host.Count("PlayGameShowLeaderBoards"), 1);
    XGameUISharing::PlayGameShowAchievements();
    XGameUISharing::SetGameStartTick(77);
    EXPECT_EQ(host.Calls().back().args[0].intValue, 77);
    EXPECT_EQ(host.Count("PlayGameShowAchievements"), 1);
}

} // namespace
