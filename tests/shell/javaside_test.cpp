/*
 * Checks both directions between the game code and its Java side: calls going out through
 * CXGameInBuy and CXGameInBilling, and natives coming in that change their flags. The fixture's
 * Java host records each outgoing call, so the tests compare flags, answers and call counts. Some
 * flags are static and others belong to the CXGameInBuy singleton, and the order of steps inside a
 * test matters because each step builds on the flags left before it. Two plain tests stand apart:
 * one parses device ID lists, the other runs the bridge against a host without methods.
 */
#include "ShellFixture.h"

#include "platform/Device.h"
#include "shell/CXGameDeviceIDLoader.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "state/CXGameUIParams.h"

#include <gtest/gtest.h>

using shell_test::ShellFixture;

namespace {

class JavaSideTest : public ::testing::Test {
protected:
    // Both flags are static and tests here set them to 1, so they are cleared before each test
    // rather than carried over.
    void SetUp() override {
        CXGameInBilling::m_bGDPRMessage = 0;
        CXGameInBilling::m_bLoadAdmobAds = 0;
        buy = MakeSingleton<CXGameInBuy>();
    }
    // Runs before the fixture members are destroyed, so the singleton goes while the recorded Java
    // host still exists.
    void TearDown() override { DeleteSingleton<CXGameInBuy>(); }

    ShellFixture fixture;
    // Not owned here: the singleton holds the object, and the pointer is set in SetUp.
    CXGameInBuy* buy = nullptr;
};

} // namespace

TEST_F(JavaSideTest, AdGateBlocksUntilInitialisedAndWhileConsentIsPending) {
    fixture.java.SetAdReady(true);
    EXPECT_EQ(buy->IsRewardedAdRequest(), 0); // not initialised: no call at all
    EXPECT_EQ(fixture.java.Count("IsRewardedAdRequest"), 0);
    // With ads off the initialise call must leave its flag at 0; otherwise the repeat after ads
    // come back on would prove nothing.
    buy->SetAdsOff(1);
    buy->OnInitializeAdmobAds();
    EXPECT_EQ(buy->m_bInitializeAdmobAds, 0); // a later call may still initialise
    buy->SetAdsOff(0);
    buy->OnInitializeAdmobAds();
    EXPECT_EQ(buy->m_bInitializeAdmobAds, 1);
    // The 1 is the ready answer set at the top of the test, which the gate held back until now.
    EXPECT_EQ(buy->IsRewardedAdRequest(), 1);
    // Country flag with a consent message: no ads, and the load request stays.
    buy->m_bDisableCountryCode = 1;
    CXGameInBilling::m_bGDPRMessage = 1;
    CXGameInBilling::m_bLoadAdmobAds = 1;
    EXPECT_EQ(buy->OnLoadAdmobAds(), 0);
    EXPECT_EQ(CXGameInBilling::m_bLoadAdmobAds, 1);
    // The consent form can be opened again while ads are off.
    EXPECT_EQ(buy->OnReloadUmpFormUpdate(), 1);
}

TEST_F(JavaSideTest, DataLoadedOnceExecutorEveryTimeConnectivityRefreshedFirst) {
    for (int i = 0; i < 3; ++i) {
        buy->OnGameDataLoaded();
        buy->OnExecutor();
    }
    EXPECT_EQ(fixture.java.Count("OnGameDataLoaded"), 1);
    EXPECT_EQ(fixture.java.Count("OnExecutor"), 3);
    // Drops the calls recorded by the loop, so indexes 0 and 1 below belong to the connectivity
    // query alone.
    fixture.java.ClearCalls();
    fixture.java.SetConnected(false);
    EXPECT_EQ(buy->IsConnectedNetwork(), 0);
    ASSERT_GE(fixture.java.Calls().size(), 2u);
    EXPECT_EQ(fixture.java.Calls()[0].method, "SetIsConnectedNetwork");
    EXPECT_EQ(fixture.java.Calls()[1].method, "IsConnectedNetwork");
}

TEST_F(JavaSideTest, SdkLevelTextAndTheAdsSwitch) {
    // A text that is not a number gives SDK level 0, and that level turns ads off.
    plat::Device::SetSystemProperty("ro.build.version.sdk", "abc");
    EXPECT_EQ(buy->InitializeBuildVersionSdk(), 0);
    EXPECT_EQ(buy->m_bDisableAds, 1);
    // Ads on again: the server's switch is 1 until its list arrives.
    auto* params = MakeSingleton<CXGameUIParams>();
    native::SetDisableCountryCode(0);
    EXPECT_EQ(buy->m_bDisableAds, 0);
    // Entry 18 is the server's switch. With it at 0 the same native call, still with argument 0,
    // turns ads off and raises the country flag.
    params->m_iGameParams[18] = 0;
    native::SetDisableCountryCode(0);
    EXPECT_EQ(buy->m_bDisableAds, 1);
    EXPECT_EQ(buy->m_bDisableCountryCode, 1);
    // A load request while the switch is off is only stored.
    native::SetInitializeAdmobAds(1);
    EXPECT_EQ(CXGameInBilling::m_bLoadAdmobAds, 1);
    EXPECT_EQ(fixture.java.Count("OnLoadAdmobAds"), 0);
    native::SetInitializeAdmobAds(0);
    EXPECT_EQ(buy->m_bDisableAds, 1);
    plat::Device::Reset();
    DeleteSingleton<CXGameUIParams>();
}

TEST_F(JavaSideTest, VideoAdIdGoesBackToTheJavaSideAndMissingMethodsAnswerZero) {
    auto* params = MakeSingleton<CXGameUIParams>();
    params->m_iGameParams[12] = 7;
    plat::JavaNatives::Call("GetUsingVideoAdsID");
    ASSERT_EQ(fixture.java.Count("OnUsingVideoAdsID", "(I)V"), 1);
    EXPECT_EQ(fixture.java.Calls().back().args[0].intValue, 7);
    DeleteSingleton<CXGameUIParams>();
    // Through the real exports: texts are bounded at a character boundary.
    std::string longID(120, 'a');
    // Six characters of 3 bytes each make 120 + 18 = 138 bytes. Two of them fit under the bound of
    // 127 (126 bytes); a third would end at 129.
    longID += "한국어한국어";
    plat::JavaNatives::Call("GetUUID", {plat::JavaArg::String(longID)});
    EXPECT_LE(CXGameInBilling::m_strUUID.size(), 127u);
    EXPECT_EQ(CXGameInBilling::m_strUUID.substr(0, 120), std::string(120, 'a'));
    // A cut at exactly 127 bytes would split a character and leave a remainder of 1.
    EXPECT_EQ(CXGameInBilling::m_strUUID.size() % 3, 0u); // 120 + whole 3-byte characters
    EXPECT_EQ(CXGameInBilling::CallBool("NoSuchMethod"), 0);
}

TEST(DeviceIDListTest, BlocksIdsAndEarlyEnds) {
    CXGameDeviceIDLoader loader;
    // The fields are enable, announced id count, gems, gold and a fifth value not checked here,
    // then the ids up to the # mark.
    loader.LoadGameDeviceID("1/2/100/200/0/idA/idB/#");
    ASSERT_NE(loader.m_pXGameDeviceIDLoad, nullptr);
    XGameDeviceIDLoad* list = loader.m_pXGameDeviceIDLoad;
    EXPECT_EQ(list->bEnable, 1);
    EXPECT_EQ(list->iGems, 100);
    EXPECT_EQ(list->iGold, 200);
    ASSERT_EQ(list->vecDeviceID.size(), 2u);
    EXPECT_STREQ(list->vecDeviceID[1]->strDeviceID, "idB");

    // Tabs separate fields as well as slashes do. The text ends before the announced id, which
    // still gets a record, with an empty text.
    loader.LoadGameDeviceID("1\t1\t5\t6\t0");
    ASSERT_EQ(loader.m_pXGameDeviceIDLoad->vecDeviceID.size(), 1u);
    EXPECT_STREQ(loader.m_pXGameDeviceIDLoad->vecDeviceID[0]->strDeviceID, "");

    // Two blocks in one text: the later one replaces the first, so gems are 7 and not 5.
    loader.LoadGameDeviceID("1/1/5/6/0/a/1/1/7/8/0/b/#");
    EXPECT_EQ(loader.m_pXGameDeviceIDLoad->iGems, 7);
    EXPECT_STREQ(loader.m_pXGameDeviceIDLoad->vecDeviceID[0]->strDeviceID, "b");

    // The text ends inside the header, so the list stays disabled although its enable field is 1.
    loader.LoadGameDeviceID("1/3");
    EXPECT_EQ(loader.m_pXGameDeviceIDLoad->bEnable, 0);

    // An announced count from outside is bounded; a long id is cut to its record.
    loader.LoadGameDeviceID("1/2000000000/0/0/0/" + std::string(300, 'x'));
    // The text holds a single id, yet the list has 65536 records: the bounded count sets its
    // length, not the ids found.
    EXPECT_EQ(loader.m_pXGameDeviceIDLoad->vecDeviceID.size(), 65536u);
    EXPECT_EQ(std::string(loader.m_pXGameDeviceIDLoad->vecDeviceID[0]->strDeviceID).size(), 127u);
}

TEST_F(JavaSideTest, NativesThatReadTheServerListDoNothingWithoutTheParameterBlock) {
    // A block left over from another test would let the natives act and make the checks below
    // meaningless.
    ASSERT_EQ(CXGameUIParams::ms_pSingleton, nullptr);
    buy->SetAdsOff(0);
    // Ads on and initialised, so the missing parameter block is what holds the request back below.
    buy->m_bInitializeAdmobAds = 1;
    native::SetDisableCountryCode(1);
    EXPECT_EQ(buy->m_bDisableAds, 0);
    EXPECT_EQ(buy->m_bDisableCountryCode, 0);
    // The load request is kept for the frame code; nothing goes to the Java side yet.
    native::SetInitializeAdmobAds(1);
    EXPECT_EQ(CXGameInBilling::m_bLoadAdmobAds, 1);
    EXPECT_EQ(fixture.java.Count("OnLoadAdmobAds"), 0);
    native::GetUsingVideoAdsID();
    EXPECT_EQ(fixture.java.Count("OnUsingVideoAdsID"), 0);
    // Once the block is there the stored request goes out on the next answer.
    MakeSingleton<CXGameUIParams>();
    native::SetInitializeAdmobAds(1);
    // The count is 1 in total: the same call made without the block sent nothing.
    EXPECT_EQ(fixture.java.Count("OnLoadAdmobAds"), 1);
    DeleteSingleton<CXGameUIParams>();
}

namespace {

// A Java side whose class has no methods at all.
struct EmptyJavaHost : plat::JavaHost {
    bool HasStaticMethod(const std::string&, const std::string&, const std::string&) override { return false; }
    bool CallStatic(const plat::JavaMethodInfo&, const std::vector<plat::JavaArg>&) override { return false; }
};

} // namespace

TEST(JavaBridgeTest, EveryQueryAnswersZeroWhenItsMethodIsMissing) {
    EmptyJavaHost host;
    plat::JavaBridge::SetHost(&host);
    CXGameInBilling bridge;
    // Flags the Java side set earlier do not make a missing method answer.
    CXGameInBilling::m_bInterstitialAdUse = 1;
    // Member pointers let one loop run every query; a failure prints the index into this table.
    int (CXGameInBilling::*queries[])() = {&CXGameInBilling::OnInitializeAdmobAds,
                                           &CXGameInBilling::OnReloadUmpFormUpdate,
                                           &CXGameInBilling::IsBannerViewAdRequest,
                                           &CXGameInBilling::OnInterstitialAd,
                                           &CXGameInBilling::IsInterstitialAd,
                                           &CXGameInBilling::IsInterstitialAdRequest,
                                           &CXGameInBilling::OnRewardedInterstitialAd,
                                           &CXGameInBilling::IsRewardedInterstitialAd,
                                           &CXGameInBilling::IsRewardedInterstitialAdRequest,
                                           &CXGameInBilling::OnRewardedAd,
                                           &CXGameInBilling::IsRewardedAd,
                                           &CXGameInBilling::IsRewardedAdRequest,
                                           &CXGameInBilling::OnVideo,
                                           &CXGameInBilling::IsVideo,
                                           &CXGameInBilling::GetClipBoardManager,
                                           &CXGameInBilling::IsConnectedNetwork};
    for (size_t i = 0; i < std::size(queries); ++i)
        EXPECT_EQ((bridge.*queries[i])(), 0) << i;
    // The flag is static and no fixture resets it, so it is put back here for later tests.
    CXGameInBilling::m_bInterstitialAdUse = 0;
    // The bridge was given the address of a local host, so it must let go before that object ends
    // with the test.
    plat::JavaBridge::SetHost(nullptr);
}
