/*
 * Runs a fresh lobby host through its first UI frame and checks what that set-up writes into the
 * saved records, the request flags and the shared data. Repeated calls of NewView stand for
 * repeated visits to the lobby, so counters kept in the records or the singletons carry on from
 * one host to the next while the host itself starts anew.
 */
#include "UIHostFixture.h"

#include "net/CXNetwork.h"
#include "platform/Director.h"
#include "shell/CXEngine.h"
#include "shell/CXGamesMain.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <gtest/gtest.h>

using shell_test::EngineWithNetwork;
using shell_test::UIHostFixture;

namespace {

class LobbySetUpTest : public ::testing::Test, public UIHostFixture {
protected:
    // A fresh host's first UI frame; the records are saved first, as the set-up re-reads some.
    void NewView() {
        IO().OnSaveAll();
        CXSystems* systems = CXSystems::ms_pSingleton;
        // The old host goes before the new one is built, and the fixture's own pointer must
        // follow, or later checks would read a deleted object.
        delete systems->m_pXRenderBattleUI;
        systems->m_pXRenderBattleUI = new CXRenderBattleUI();
        host = systems->m_pXRenderBattleUI;
        host->SetView(&view);
        host->Initialize();
    }
};

} // namespace

TEST_F(LobbySetUpTest, DateRequestGoesOutOnTheFirstSetUpAndThenEveryThirtyFirst) {
    EngineWithNetwork net;
    Ext().Word(88) = 1;
    std::vector<int> sentOn;
    for (int setUp = 1; setUp <= 63; ++setUp) {
        // Cleared before each set-up, so a raised flag belongs to this round.
        net.Network().m_XRequest[14].bSend = 0;
        NewView();
        if (net.Network().m_XRequest[14].bSend) sentOn.push_back(setUp);
    }
    // The period is 31 set-ups: 1 + 31 = 32 and 32 + 31 = 63, which is why the loop ends at 63.
    EXPECT_EQ(sentOn, (std::vector<int>{1, 32, 63}));
}

TEST_F(LobbySetUpTest, DecksLoseUnownedUnitsBeforeTheirUsedFlagsAreSet) {
    CXFileIOGameExt& game = *IO().m_pXFileIOGameExt->m_pClass;
    game.m_XBattleSlot[1][2] = {1, 50, 0}; // unit record 5, not owned
    game.m_XBattleSlot[2][0] = {1, 51, 0}; // unit record 6, owned
    game.m_XUnits[0][6].bOpen = 1;
    NewView();
    EXPECT_EQ(game.m_XBattleSlot[1][2].bOpen, 0);
    EXPECT_EQ(game.m_XBattleSlot[1][2].iType, -1);
    // The unit taken out of its deck leaves no used flag behind; the owned one gets its flag.
    EXPECT_EQ(Ext().Word(928), 0);
    EXPECT_EQ(Ext().Word(848), 1);
}

TEST_F(LobbySetUpTest, MondayFlagIsClearedOnTheNextDay) {
    plat::clock::SetFixedTime(1799020800 + 12 * 3600); // a Monday, noon UTC
    setenv("TZ", "UTC", 1);
    NewView();
    EXPECT_EQ(Ext().Word(736), 1);
    // The clock advances in microseconds; the 64-bit cast keeps one day, 86,400,000,000, from
    // overflowing an int.
    plat::clock::AdvanceTime(int64_t(86400) * 1000000);
    NewView();
    EXPECT_EQ(Ext().Word(736), 0);
}

TEST_F(LobbySetUpTest, FlaggedPlayerGetsAdsOnFourOfFiveSetUps) {
    MakeSingleton<CXGameInBuy>();
    CXGameUISingletons& data = *CXGameUISingletons::ms_pSingleton;
    data.m_bGameFlaggedPlayer = 1;
    std::vector<int> counters;
    for (int i = 0; i < 6; ++i) {
        NewView();
        counters.push_back(data.m_iGameFlaggedAds);
    }
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    data.m_bGameVIP = 1;
    NewView();
    // VIP status stops the count, so the seventh set-up leaves it at 6.
    EXPECT_EQ(data.m_iGameFlaggedAds, 6);
    EXPECT_EQ(CXRenderBattleUI::m_bLoadGameInitialize, 1);
}

TEST_F(LobbySetUpTest, ActsOnlyOnTheFirstUIFrame) {
    Ext().Word(320) = 1; // a pending wave result makes the set-up visible
    // With the tick at 1 the pending flag must survive Initialize; back at 0 the same call
    // consumes it.
    host->m_iCurTick = 1;
    host->Initialize();
    EXPECT_EQ(Ext().Word(320), 1);
    host->m_iCurTick = 0;
    host->Initialize();
    EXPECT_EQ(Ext().Word(320), 0);
    EXPECT_EQ(host->m_pXGameUIShop->m_iSelectID[0], 813);
}
