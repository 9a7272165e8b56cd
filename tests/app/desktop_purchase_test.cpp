// A purchase the desktop host reports (--purchase) is delivered once and saved whole, its bonus gift
// stored in the gift record; a later run without it changes nothing of it.
#include "state/CXFileIOGameGift.h"
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using desktop_test::Program;
using desktop_test::RunGame;

int64_t BoughtGems(const testing_support::TempDir& dir) {
    const auto bytes = dir.Read("save/xfileio_options.xpp");
    int64_t v = -1;
    if (bytes.size() >= 88) std::memcpy(&v, bytes.data() + 80, sizeof v);
    return v;
}

// Gift slots holding a pack bonus of `amount` gems.
int BonusGifts(const testing_support::TempDir& dir, int64_t amount) {
    const auto bytes = dir.Read("save/xfileio_gamegift.xpp");
    if (bytes.size() != sizeof(CXFileIOGameGift)) return -1;
    CXFileIOGameGift gifts;
    std::memcpy(static_cast<void*>(&gifts), bytes.data(), sizeof gifts);
    int n = 0;
    for (const XGameGiftSlot& s : gifts.m_XSlots)
        n += s.bUsed && s.iCurrency == 1 && s.fAmount == amount && s.iSource == 8 ? 1 : 0;
    return n;
}

} // namespace

TEST(DesktopPurchaseTest, AReportedPurchaseIsGrantedOnceWithItsGiftStored) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    testing_support::TempDir dir;
    ASSERT_EQ(RunGame(dir, "--purchase 3@170"), 0);
    EXPECT_EQ(BoughtGems(dir), 3500);
    EXPECT_EQ(BonusGifts(dir, 350), 1);
    EXPECT_FALSE(fs::exists(dir.File("save/xfileio_groupjournal.xpp")));
    ASSERT_EQ(RunGame(dir, ""), 0);
    EXPECT_EQ(BoughtGems(dir), 3500);
    EXPECT_EQ(BonusGifts(dir, 350), 1);
}

TEST(DesktopPurchaseTest, ABadPurchaseOptionExitsWithTwo) {
    ASSERT_TRUE(fs::exists(Program())) << Program();
    testing_support::TempDir dir;
    for (const char* bad : {"--purchase 3", "--purchase x@5", "--purchase 3@0", "--purchase -1@5"})
        EXPECT_EQ(WEXITSTATUS(RunGame(dir, bad)), 2) << bad;
}
