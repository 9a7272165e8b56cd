// A served save text of a VS opponent read through the client's ranking reader into its side: the
// parameter block, the upload slots and the saved family follow the loading rules.
#include "NetFixture.h"

#include "platform/SaveWriter.h"
#include "shell/RecordBytes.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptions.h"
#include "state/CXGameUIGameServer.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"

#include <gtest/gtest.h>

#include <cstdlib>

using net_test::ServerFixture;

namespace {

class ServedOpponentTest : public ::testing::Test, public ServerFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Ok());
        SetUserID("me");
        std::srand(4);
    }
    // The opponent's game, written from the live records by the game's own writer.
    std::string OpponentText() {
        CXFileIOGameExt& ext = *IO().m_pXFileIOGameExt->m_pClass;
        for (auto& block : ext.m_XBattleSlot)
            for (XBattleSlotExt& s : block) s = XBattleSlotExt{0, -1, 0};
        ext.m_XBattleSlot[0][0] = XBattleSlotExt{1, 47, 0}; // hero 3, record 2
        ext.m_XBattleSlot[0][1] = XBattleSlotExt{1, 52, 0}; // hero 8, record 7
        ext.m_XBattleSlot[0][2] = XBattleSlotExt{0, 46, 0}; // closed
        auto own = [&](int record, int64_t level) {
            ext.m_XUnits[0][record].bOpen = 1;
            ext.m_XUnits[0][record].fUnitLV = level;
        };
        own(1, 5);
        own(2, 9);
        own(7, 1);
        ext.m_XUnits[0][2].XPartsLevel[1].fLV = 3;
        for (int i = 0; i < 14; ++i) Game().XUnitsB[i].fUnitLV = 20 + i;
        Game().XTableA[0] = XGameTableEntry{1, 0, 5, 0};
        CXFileIOBattleShip& ships = *IO().m_pXFileIOBattleShip->m_pClass;
        ships.m_XBattleShips[0].bOpen = 1;
        ships.m_XBattleShips[0].fUnitLV = 4;
        ships.m_XBattleShips[3].bOpen = 1;
        ships.m_XBattleShips[3].fUnitLV = 6;
        for (int part = 0; part < 4; ++part) ships.m_XBattleShips[3].XPartsLevel[part].fLV = 11 + part;
        XEquipEntry& suit = IO().m_pXFileIOGameEquip->m_pClass->m_XEquipA[0][1];
        suit.iKey = 1;
        suit.fValue = 3;
        const std::string text = CXNetwork::SetGameUploadDatas(XGameDataLinks{IO(), 0, 0}, nullptr);
        return "Opp1" + text.substr(text.find('\n'));
    }
};

TEST_F(ServedOpponentTest, AServedSaveTextBecomesTheArmyOfSideOne) {
    Put(GameFile("arcade/opp1.txt"), OpponentText());
    CXGameUISingletons& data = *CXGameUISingletons::ms_pSingleton;
    data.m_tGamePVPSavedID[1].strUserID = "OPP1";
    Options().iValue88[4] = 9; // the side-1 family word, to be overwritten
    XGameServerUpdate u = Update(0, 0, 0, "opp1.txt");
    net->OnSend(47, &u);
    ASSERT_TRUE(PumpSettledUntil([&] { return State(47).bSend == 0 && !Scene().m_tGameRankingList[2].empty(); }));
    EXPECT_EQ(Scene().m_tGameRankingList[2].front()->strUserID, "Opp1");

    const CXGameUIParams& p = Params();
    EXPECT_EQ(p.m_XGameVSPlayer[1][2].iLV, 9);
    EXPECT_EQ(p.m_XGameVSPlayer[1][2].XUpgrade[1].fLV, 3);
    EXPECT_EQ(p.m_XGameVSPlayer[1][7].iLV, 1);
    EXPECT_EQ(p.m_XGameVSPlayer[1][1].iLV, 0) << "its slot is closed";
    EXPECT_GE(p.m_XGameVSPlayer[1][0].PlayType(), 0);
    EXPECT_LE(p.m_XGameVSPlayer[1][0].PlayType(), 2);
    // The base stands on the stronger battleship 3.
    EXPECT_EQ(p.m_XGameBaseLV[1][0].iFamily, 3);
    const int64_t base[14] = {6, 11, 12, 23, 24, 25, 26, 27, 13, 29, 14, 31, 32, 33};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(p.m_XGameBaseLV[1][i].iLV, base[i]) << "stat " << i;
    EXPECT_EQ(p.m_iGameVSSuits[1][2], 100146);
    EXPECT_EQ(p.m_fGameVSSuitsLV[1][2], 3.0f);
    EXPECT_EQ(p.m_iGameVSSuits[1][7], 0);
    int64_t count;
    std::memcpy(&count, &p.m_XFactoryItems[1][0].iValue[1], sizeof count);
    EXPECT_EQ(count, 5);
    // The second copy is the load's; the live side differs from it only by the unit numbers a later frame
    // gives the present units.
    for (size_t k = 0; k < std::size(p.m_XGameVSPlayer[1]); ++k) {
        XGameVSPlayer live = p.m_XGameVSPlayer[1][k];
        const XGameVSPlayer& saved = p.m_XGameVSPlayerSaved[1][k];
        EXPECT_EQ(saved.UnitID(), 0) << k;
        live.UnitID() = saved.UnitID();
        EXPECT_EQ(std::memcmp(&live, &saved, sizeof live), 0) << k;
    }

    EXPECT_EQ(data.m_tGamePVPPlayer[1].strUserID, "Opp1");
    EXPECT_EQ(data.m_tGamePVPSavedID[1].strUserID, "Opp1");
    EXPECT_EQ(data.m_tGamePVPPlayer[1].XUnits[2].fUnitLV, 9);
    EXPECT_EQ(data.m_tGamePVPPlayer[1].XDeck1[0].iType, 47);
    for (int k = 2; k <= 5; ++k) EXPECT_TRUE(data.m_tGamePVPPlayer[k].strUserID.empty()) << k;
    plat::files::SaveWriter::Get().Wait();
    IO().OnLoadAll();
    EXPECT_EQ(Options().iValue88[4], 0) << "the heroes family saved for side 1";
}

} // namespace
