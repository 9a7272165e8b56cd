#include "StateFixture.h"

#include "platform/Director.h"
#include "state/CXGameUIPlayType.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

double Interval() {
    return plat::Director::Get().GetAnimationInterval();
}

struct GameSpeedTest : ::testing::Test {
    StateRecords records;
    CXGameUIPlayType playType;

    void SaveSpeed(int64_t speed) { records.OptionsExt().Word(CXFileIOOptionsExt::OFS_SPEEDOPTION) = speed; }

    // Frame intervals of the ramp until it ends (at most `limit` steps).
    std::vector<double> Ramp(int limit = 200) {
        std::vector<double> out;
        while (playType.m_bGameSpeedChange && int(out.size()) < limit) {
            playType.OnGameSpeedChange();
            out.push_back(Interval());
        }
        return out;
    }
};

TEST_F(GameSpeedTest, SetGameSpeedSetsTheIntervalAndStopsARamp) {
    const struct {
        int speed;
        double interval;
    } cases[] = {{0, 0.025}, {1, 0.02}, {2, 0.016694490}, {7, 0.016694490}, {-1, 0.016694490}};
    for (const auto& c : cases) {
        SaveSpeed(2);
        playType.SetGameSpeedEx(0);
        ASSERT_TRUE(playType.m_bGameSpeedChange);
        playType.SetGameSpeed(c.speed);
        EXPECT_DOUBLE_EQ(Interval(), c.interval) << c.speed;
        EXPECT_EQ(playType.m_bGameSpeedChange, 0);
        EXPECT_EQ(playType.m_fGameSpeedFrom, 0);
        EXPECT_EQ(playType.m_fGameSpeedTo, 0);
        EXPECT_EQ(playType.m_fGameSpeedRate, 0);
        playType.OnGameSpeedChange(); // the ended ramp does nothing
        EXPECT_DOUBLE_EQ(Interval(), c.interval);
    }
}

TEST_F(GameSpeedTest, RampFromSpeedTwoToSpeedZeroTakesFortySteps) {
    SaveSpeed(2);
    playType.SetGameSpeedEx(0);
    EXPECT_FLOAT_EQ(playType.m_fGameSpeedFrom, 59.9f);
    EXPECT_FLOAT_EQ(playType.m_fGameSpeedTo, 40.0f);
    const std::vector<double> steps = Ramp();
    ASSERT_EQ(steps.size(), 40u);
    for (int i = 0; i < 39; ++i)
        EXPECT_NEAR(steps[i], 1.0 / (59.4 - 0.5 * i), 1e-6) << i;
    EXPECT_NEAR(steps[39], 0.025, 1e-7);
    EXPECT_EQ(playType.m_bGameSpeedChange, 0);
}

TEST_F(GameSpeedTest, RampUpEndsOnTheFrameThatWouldPassTheTarget) {
    SaveSpeed(0);
    playType.SetGameSpeedEx(1);
    const std::vector<double> steps = Ramp();
    ASSERT_EQ(steps.size(), 21u); // from 40.5 to 50.0 in twenty steps, then the step to 50.5 sets 50.0
    EXPECT_NEAR(steps.front(), 1.0 / 40.5, 1e-6);
    EXPECT_NEAR(steps[19], 0.02, 1e-6);
    EXPECT_NEAR(steps[20], 0.02, 1e-6);
}

TEST_F(GameSpeedTest, SavedSpeedOrOutOfRangeTarget) {
    // The saved speed: only the flag is cleared, the interval stays what SetGameSpeed made it.
    SaveSpeed(1);
    playType.SetGameSpeed(0);
    playType.SetGameSpeedEx(1);
    EXPECT_EQ(playType.m_bGameSpeedChange, 0);
    EXPECT_DOUBLE_EQ(Interval(), 0.025);

    // A target outside 0..2 ramps to its own start and re-applies the start rate every frame.
    playType.SetGameSpeedEx(-1);
    ASSERT_TRUE(playType.m_bGameSpeedChange);
    EXPECT_EQ(Ramp(5).size(), 5u);
    EXPECT_NEAR(Interval(), 0.02, 1e-7);
    EXPECT_TRUE(playType.m_bGameSpeedChange);
}

} // namespace
