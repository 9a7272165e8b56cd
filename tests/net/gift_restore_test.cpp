// A served gift text that restores a game pack grants the pack's heroes through the shop and saves them;
// restored packs past the shop's tables grant nothing from them.
#include "NetFixture.h"

#include "platform/Log.h"
#include "platform/SaveWriter.h"

#include <gtest/gtest.h>

#include <utility>

using net_test::ServerFixture;

namespace {

class GiftRestoreTest : public ::testing::Test, public ServerFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Ok());
        SetUserID("u1");
    }
    // Serves a gift text restoring pack k, fetches it and reads the records back from their files.
    void Restore(int k) {
        Put(ConfigFile("game_gift/u1.txt"), "u1\n" + std::to_string(k) + ", 0, 0, 0, 0, \n");
        XGameServerUpdate u = Update(0, 0, 0);
        net->OnSend(16, &u);
        ASSERT_TRUE(PumpUntil([&] { return State(16).bSend == 0 && State(147).bSend == 0; }));
        plat::files::SaveWriter::Get().Wait();
        IO().OnLoadAll();
    }
    XPlayerLevelIO& Hero(int record) { return IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][record]; }
};

} // namespace

TEST_F(GiftRestoreTest, RestoringPackTwoOwnsItsFourHeroesAtLevelTwo) {
    Hero(8).fUnitLV = 6;
    Hero(8).bOpen = 1;
    IO().m_pXFileIOGameExt->OnSave();
    Restore(2);
    EXPECT_EQ(Hero(8).fUnitLV, 6);
    for (int record : {8, 7, 19, 13}) {
        SCOPED_TRACE(record);
        EXPECT_EQ(Hero(record).bOpen, 1);
        if (record != 8) {
            EXPECT_EQ(Hero(record).fUnitLV, 2);
        }
    }
    EXPECT_EQ(Hero(9).bOpen, 0);
}

TEST_F(GiftRestoreTest, PacksPastTheTablesGrantNothingFromThem) {
    // The unit records: what a pack's rows would grant.
    std::vector<unsigned char> before(sizeof(CXFileIOGameExt::m_XUnits));
    std::memcpy(before.data(), &std::as_const(*IO().m_pXFileIOGameExt->m_pClass).m_XUnits, before.size());
    for (int k : {31, 41}) { // packs 42 and 52
        plat::LogCapture log;
        Restore(k);
        EXPECT_TRUE(log.Contains("past the table")) << k;
    }
    EXPECT_EQ(std::memcmp(before.data(), &std::as_const(*IO().m_pXFileIOGameExt->m_pClass).m_XUnits, before.size()), 0);
}
