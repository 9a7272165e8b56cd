// The interstitial decision of the result screens: which counted battles are due, every refusal (and
// whether it still restarts the count), and a forced ad.
#include "ui/battle/SceneFixture.h"

#include "platform/JavaBridge.h"
#include "platform/JavaNatives.h"
#include "platform/ScriptedJavaHost.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXNativeFunctions.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUISingletons.h"

#include <functional>

namespace {

// Runs the interstitial decision against a scripted Java host that reports ads as available and
// ready. Battle builds a scene for an ended battle, the test calls IsVisibleAdInterstitial on it,
// and the result is read from three places: the answer, the battle count in m_iAdvFullScreen and
// the number of ad calls the host has logged. The count and the stage outlive a single scene, so
// tests that run several battles rely on that or reset them by hand.
class AdInterstitialTest : public scene_test::SceneTest {
public: // the refusal table's set-ups reach in
    // The host is set and its answers are scripted before the ads are initialised, so the start-up
    // already meets a host with ads. Game mode 1 keeps the campaign's stage limit out of the tests
    // that don't ask for it.
    AdInterstitialTest() {
        native::RegisterNatives();
        plat::JavaBridge::SetHost(&java);
        java.SetAdsAvailable(true);
        java.SetAdReady(true);
        CXGameInBilling::m_bGDPRMessage = 0;
        buy = MakeSingleton<CXGameInBuy>();
        buy->OnInitializeAdmobAds();
        java.OnFrame();
        Params().m_iGameMode = 1;
    }
    // The flags and the host pointer are static and would leak into the next test; the host itself
    // is a member and dies with this fixture, so the bridge must let go of it here.
    ~AdInterstitialTest() override {
        CXGameInBilling::m_bGDPRMessage = 0;
        CXGameInBilling::m_bRewardedAdUse = 0;
        plat::JavaBridge::SetHost(nullptr);
        plat::JavaNatives::Reset();
    }
    CXGameUIStage& Stage() { return *host->GetStage(); }
    // A new battle's scene whose battle ended (cleared or lost).
    CXGameUIScene& Battle(bool cleared = true) {
        // Each battle needs its own scene because a scene decides once; the stage's fields are
        // written afterwards so that nothing from the battle before remains.
        CXGameUIScene& s = RebuildScene();
        Stage().m_bGameResultSet = cleared ? 1 : 0;
        Stage().m_bGameOverSet = cleared ? 0 : 1;
        Stage().m_iStageClearFrame = cleared ? 91 : 0;
        Stage().m_bAdsBonusTaken = 0;
        return s;
    }
    int Ads() const { return java.Count("OnRewardedInterstitialAd"); }
    int& Frequency() { return Params().m_iGameParams[4]; }

    plat::ScriptedJavaHost java;
    CXGameInBuy* buy = nullptr;
};

} // namespace

TEST_F(AdInterstitialTest, EveryNPlusFirstCountedBattleShowsAnAd) {
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        Frequency() = n;
        Params().m_iAdvFullScreen = 0;
        std::string shown;
        for (int battle = 1; battle <= 12; ++battle)
            if (Battle().IsVisibleAdInterstitial(0)) shown += std::to_string(battle) + " ";
        // A battle that finds the count below n adds one; a battle that finds it at n shows the ad
        // and sets it back to 0. With n = 3, battles 1 to 3 raise it to 3 and battle 4 shows the
        // ad.
        EXPECT_EQ(shown, n == 1 ? "2 4 6 8 10 12 " : "4 8 12 ");
    }
    // Six ads with n = 1 and three with n = 3.
    EXPECT_EQ(Ads(), 9);
    EXPECT_EQ(CXGameInBilling::m_bRewardedAdUse, 1);
}

TEST_F(AdInterstitialTest, RefusalsAndWhatTheyLeaveOfTheCount) {
    struct Case {
        const char* name;
        std::function<void(AdInterstitialTest&, CXGameUIScene&)> setUp;
        int answer;
        int count; // m_iAdvFullScreen afterwards; it was 3 (due with n = 3) before
    };
    // The count tells at which point a call was refused: 3 means before counting, 4 means the
    // battle was counted but no ad was tried, and 0 means the count was restarted although no ad
    // came. The two cases with answer 1 also end at 0, as a shown ad does.
    const Case cases[] = {
        {"offline", [](AdInterstitialTest& t, CXGameUIScene&) { t.java.SetConnected(false); }, 0, 3},
        {"switched off", [](AdInterstitialTest& t, CXGameUIScene&) { t.Frequency() = 0; }, 0, 3},
        {"second call", [](AdInterstitialTest&, CXGameUIScene& s) { s.m_bAdInterstitial = 1; }, 0, 3},
        {"battle not ended",
         [](AdInterstitialTest& t, CXGameUIScene&) { t.Stage().m_bGameResultSet = t.Stage().m_bGameOverSet = 0; }, 0, 4},
        {"early campaign stage cleared",
         [](AdInterstitialTest& t, CXGameUIScene&) {
             t.Params().m_iGameMode = 0;
             t.Params().m_iCurrentStage = 9;
         },
         0, 0},
        {"consent pending",
         [](AdInterstitialTest& t, CXGameUIScene&) {
             t.buy->m_bDisableCountryCode = 1;
             CXGameInBilling::m_bGDPRMessage = 1;
         },
         0, 0},
        {"VIP", [](AdInterstitialTest&, CXGameUIScene&) { CXGameUISingletons::ms_pSingleton->m_bGameVIP = 1; }, 0, 0},
        {"no ads", [](AdInterstitialTest& t, CXGameUIScene&) { t.Options().bVIP = 1; }, 0, 0},
        {"gold bought", [](AdInterstitialTest& t, CXGameUIScene&) { t.Options().fBuyGold = 50000; }, 0, 0},
        {"gems bought", [](AdInterstitialTest& t, CXGameUIScene&) { t.Options().fBuyGems = 500; }, 0, 0},
        {"video watched", [](AdInterstitialTest& t, CXGameUIScene&) { t.Stage().m_bAdsBonusTaken = 1; }, 0, 0},
        // The stage limit holds only after a clear; just below the totals the ad shows.
        {"early campaign stage lost",
         [](AdInterstitialTest& t, CXGameUIScene&) {
             t.Params().m_iGameMode = 0;
             t.Params().m_iCurrentStage = 9;
             t.Stage().m_bGameResultSet = 0;
             t.Stage().m_bGameOverSet = 1;
             t.Stage().m_iStageClearFrame = 0;
         },
         1, 0},
        {"below the totals",
         [](AdInterstitialTest& t, CXGameUIScene&) {
             t.Options().fBuyGold = 49999;
             t.Options().fBuyGems = 499;
         },
         1, 0},
    };
    // All cases share one fixture, so whatever a set-up may change is put back here or by Battle.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        java.SetConnected(true);
        Frequency() = 3;
        Params().m_iGameMode = 1;
        Params().m_iCurrentStage = 50;
        buy->m_bDisableCountryCode = 0;
        CXGameInBilling::m_bGDPRMessage = 0;
        CXGameUISingletons::ms_pSingleton->m_bGameVIP = 0;
        Options() = CXFileIOOptions();
        Params().m_iAdvFullScreen = 3;
        CXGameUIScene& s = Battle();
        // Runs after Battle, which would otherwise overwrite the stage flags that some cases set.
        c.setUp(*this, s);
        // The host's log grows over the whole table, so the case is judged by the difference.
        const int ads = Ads();
        EXPECT_EQ(s.IsVisibleAdInterstitial(0), c.answer);
        EXPECT_EQ(Params().m_iAdvFullScreen, c.count);
        EXPECT_EQ(Ads(), ads + c.answer);
        // A shown ad raises the countdown to 99 in game mode 0, which here is the lost campaign
        // stage; an ad in mode 1 leaves it at 9.
        EXPECT_EQ(Stage().m_iCountDown, c.answer && Params().m_iGameMode == 0 ? 99 : 9);
        // The stage is kept between cases, and a leftover 99 would fail the next one.
        Stage().m_iCountDown = 9;
    }
}

TEST_F(AdInterstitialTest, ForceShowsTheAdBeforeTheCountIsDue) {
    Frequency() = 3;
    Params().m_iAdvFullScreen = 0;
    CXGameUIScene& s = Battle();
    EXPECT_EQ(s.IsVisibleAdInterstitial(1), 1);
    // A forced ad still counts the battle: the count goes from 0 to 1 instead of restarting.
    EXPECT_EQ(Params().m_iAdvFullScreen, 1);
    EXPECT_EQ(Ads(), 1);
    EXPECT_EQ(s.IsVisibleAdInterstitial(1), 0); // one decision a battle
    EXPECT_EQ(Params().m_iAdvFullScreen, 1);
}
