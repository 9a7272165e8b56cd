// The lobby window protocol: one window takes the input, all open ones draw in their order, the back
// key closes only the first, a closing touch reaches nothing beneath, and sheets are freed by their owner.
#include "WindowsFixture.h"

using windows_test::ProbeEntry;
using windows_test::WindowsTest;

namespace {

class ProtocolTest : public WindowsTest {};

} // namespace

TEST_F(ProtocolTest, TwoOpenWindowsTheFirstTakesTheInputBothDrawInTheirOrder) {
    CXGameUIScene& s = NewLobby();
    ASSERT_TRUE(s.OpenGameReward(0, 5));
    s.m_iConfirmLevelUpID = 331;
    Step();
    // The rewards window comes before the confirmation in the input order, after it in the drawing.
    ASSERT_GE(DrawnAt("REWARDS"), 0);
    ASSERT_GE(DrawnAt("PVP"), 0);
    EXPECT_LT(DrawnAt("REWARDS"), DrawnAt("PVP"));
    Back();
    Step();
    EXPECT_EQ(s.m_iGameRewardType, 0);
    EXPECT_EQ(s.m_iConfirmLevelUpID, 331); // the back key closed only the first
    Back();
    Step();
    EXPECT_EQ(s.m_iConfirmLevelUpID, 0);
}

TEST_F(ProtocolTest, TheTouchThatClosesAWindowReachesNoLobbyButton) {
    CXGameUIScene& s = NewLobby();
    int steps = 0, touches = 0;
    s.m_vMiniShopLobby.push_back(new ProbeEntry(&steps, &touches));
    ASSERT_TRUE(s.OpenGameReward(0, 5));
    Tap(568, 480);
    EXPECT_EQ(s.m_iGameRewardType, 0);
    EXPECT_EQ(steps, 1); // the lobby runs in the closing frame, but its touch is gone
    EXPECT_EQ(touches, 0);
}

TEST_F(ProtocolTest, AWindowFreesOnlyTheSheetsItAloneUses) {
    CXGameUIScene& s = NewLobby(0);
    ASSERT_EQ(s.m_bOpenGamePersonality, 2);
    ASSERT_NE(s.m_pXSpriteUI[13], nullptr);
    ASSERT_NE(s.m_pXSpriteUI[32], nullptr);
    VXSPRITE* shared = s.LoadSpriteGameBattle(22);
    Touch(TOUCH_PHASE_BEGAN, 663, 470);
    for (int i = 0; i < 10 && s.m_bOpenGamePersonality != 0; ++i)
        Step();
    EXPECT_EQ(s.m_bOpenGamePersonality, 0);
    EXPECT_EQ(s.m_pXSpriteUI[13], nullptr);
    EXPECT_NE(s.m_pXSpriteUI[32], nullptr);
    EXPECT_EQ(s.m_pXSpriteUI[22], shared);
    // Opening a window over a loaded sheet loads nothing new.
    ASSERT_TRUE(s.OpenGameReward(0, 5));
    Step();
    EXPECT_EQ(s.m_pXSpriteUI[22], shared);
}
