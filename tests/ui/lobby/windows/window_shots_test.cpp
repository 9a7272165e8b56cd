// Pictures of the lobby windows as the game draws them: the rewards window, the level-up confirmation,
// the gift window with a stored gift, and the daily calendar under its claim window. Each picture is
// written as PNG (also into $LOBBY_WINDOW_SHOTS when set) and must show its panel over the dimmed lobby.
#include "WindowsFixture.h"

#include "platform/Screenshot.h"
#include "state/CXFileIO.h"

#include <cstdlib>
#include <filesystem>

using windows_test::WindowsTest;

namespace {

class WindowShotsTest : public WindowsTest {
protected:
    void Shot(const std::string& name) {
        const std::string path = m_shots.File(name);
        ASSERT_TRUE(plat::SaveScreenshot(path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u) << name;
        if (const char* dir = std::getenv("LOBBY_WINDOW_SHOTS")) plat::SaveScreenshot(std::string(dir) + "/" + name);
        // The panel at the screen centre is drawn: not the black of the dimmed screen.
        const auto centre = m_gl.Pixel(568, 320);
        EXPECT_GT(centre[0] + centre[1] + centre[2], 0) << name;
    }
    testing_support::TempDir m_shots;
};

} // namespace

TEST_F(WindowShotsTest, TheWindowsDrawTheirPanels) {
    CXGameUIScene& s = NewLobby();
    ASSERT_TRUE(s.OpenGameReward(0, 1000));
    Step();
    EXPECT_TRUE(Drawn("REWARDS"));
    Shot("rewards_window.png");
    Back();
    Step();

    s.m_iConfirmLevelUpID = 108;
    s.m_fConfirmLevelUpLV = 4.0f;
    Step();
    EXPECT_TRUE(Drawn("5"));
    Shot("levelup_window.png");
    Back();
    Step();

    XGameGiftSlot& slot = IO().m_pXFileIOGameGift->m_pClass->m_XSlots[0];
    slot = XGameGiftSlot{};
    slot.bUsed = 1;
    slot.fAmount = 1000;
    s.m_iGameServerGift = 1;
    Step();
    Step();
    EXPECT_TRUE(Drawn("1,000"));
    Shot("gift_window.png");
    Back();
    Step();

    host->SetGameGoldEventDaily();
    for (int i = 0; i < 40; ++i) Step();
    Shot("daily_calendar.png");
    for (int i = 0; i < 40 && s.m_iGameVideoDaily == 0; ++i) Step();
    Step();
    EXPECT_TRUE(Drawn("REWARDS"));
    Shot("daily_claim.png");
}
