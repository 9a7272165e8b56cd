// The free page as drawn: the cards of a fresh save, a waiting gold card, the double-speed card through
// its cycle and when owned, and the booster pop-up with its end after 90 frames or a touch. Pictures
// are checked by pixels (and written into $LOBBY_WINDOW_SHOTS when set).
#include "FreeGemsFixture.h"

#include "platform/Screenshot.h"

#include <array>
#include <cstdlib>

using namespace free_gems;
using free_gems_test::FreeGemsTest;
using free_gems_test::kStart;

namespace {

class FreeGemsDrawTest : public FreeGemsTest {
protected:
    int Brightness(float x, float y) {
        const auto p = m_gl.Pixel(x, y);
        return p[0] + p[1] + p[2];
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("LOBBY_WINDOW_SHOTS")) plat::SaveScreenshot(std::string(dir) + "/" + name);
    }
    std::string Text(int table, int line) { return lobby_window::Text(table, line); }
};

} // namespace

TEST_F(FreeGemsDrawTest, AFreshSaveShowsEveryOfferReady) {
    OpenPage();
    Step();
    Shot("free_page_fresh.png");
    EXPECT_TRUE(Drawn("+3,000"));
    EXPECT_TRUE(Drawn("+30"));
    EXPECT_TRUE(Drawn("+10" + Text(35, 44)));
    EXPECT_TRUE(Drawn("+" + Text(16, Data().m_iVideoBoosterID - 259)));
    EXPECT_TRUE(Drawn(Text(35, 52)));
    EXPECT_FALSE(Drawn(Text(35, 42)));
    EXPECT_EQ(GoldButton()->m_iBonusGoldADS, 3000);
    // The card backs are drawn over the page.
    EXPECT_GT(Brightness(237, 397), 0);
    EXPECT_GT(Brightness(897, 397), 0);
}

TEST_F(FreeGemsDrawTest, AWaitingGoldCardIsGreyWithItsCountdown) {
    OpenPage();
    Step();
    // A point of the card's fill beside its sign (the waiting card is another cell, with another sign).
    const int ready = Brightness(217, 397);
    Word(OFS_GOLD_TIME) = kStart;
    Word(OFS_GOLD_FIRST) = Word(OFS_GOLD_COUNT) = 1;
    GoldButton()->m_iBuyCount = 0;
    Step();
    Shot("free_page_gold_waits.png");
    EXPECT_TRUE(Drawn(Text(15, 33) + "\n08:00"));
    EXPECT_TRUE(Drawn("+104"));
    EXPECT_LT(Brightness(217, 397), ready);
    Advance(61);
    Step();
    EXPECT_TRUE(Drawn(Text(15, 33) + "\n06:59"));
}

TEST_F(FreeGemsDrawTest, TheDoubleSpeedCardThroughItsCycleAndWhenOwned) {
    OpenPage();
    Step();
    const int ready = Brightness(677, 397);
    Word(OFS_SPEED2X_VIDEOS) = 2;
    Step();
    EXPECT_TRUE(Drawn(Text(35, 8) + ": 2"));

    // After the second video: the wait notice, two hours, and the speed time left below.
    Word(OFS_SPEED2X_VIDEOS) = 0;
    Word(OFS_SPEED2X_TIME) = kStart;
    Word(OFS_SPEED2X_LEFT) = 600;
    Step();
    Shot("free_page_speed_waits.png");
    EXPECT_TRUE(Drawn(Text(35, 42)));
    EXPECT_TRUE(Drawn("02:00:00"));
    EXPECT_TRUE(Drawn("10:00"));
    EXPECT_NE(Brightness(677, 397), ready); // the grey cover

    Word(OFS_SPEED2X_OWNED) = 1;
    Step();
    EXPECT_FALSE(Drawn(Text(35, 52)));
    EXPECT_FALSE(Drawn("02:00:00"));
    EXPECT_NE(Brightness(677, 397), ready);
}

TEST_F(FreeGemsDrawTest, TheBoosterPopUpEndsAfter90FramesOrATouch) {
    OpenPage();
    Step();
    const int panel = Brightness(568, 185);
    Shop().m_iBoosterPopUp = 1;
    Shop().m_iBoosterPopUpID = 263;
    Step(); // the pop-up's sheet arrives
    Step();
    Shot("free_page_booster.png");
    ASSERT_EQ(Text(16, 4), "Base Guard");
    EXPECT_TRUE(Drawn("Base Guard"));
    EXPECT_TRUE(Drawn("+1"));
    EXPECT_NE(Brightness(568, 185), panel); // the pop-up's panel
    int frames = 2;
    while (Shop().m_iBoosterPopUp != 0 && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 90);
    Step();
    EXPECT_FALSE(Drawn("Base Guard"));

    Shop().m_iBoosterPopUp = 1;
    Step();
    Touch(TOUCH_PHASE_BEGAN, 100, 600);
    Step();
    EXPECT_EQ(Shop().m_iBoosterPopUp, 0);
    // The touch that closed it reached no offer.
    EXPECT_EQ(Videos(), 0);
}
