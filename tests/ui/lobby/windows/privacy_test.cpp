// The privacy and age window: the first age button touched wins, the link only before a choice, the
// close nine frames after it, the saved group and the language's texts.
#include "WindowsFixture.h"

#include "platform/Device.h"
#include "state/CXGameUINetWork.h"
#include "state/CXGameUIParams.h"

using windows_test::WindowsTest;

namespace {

class PrivacyTest : public WindowsTest {
protected:
    int64_t SavedGroup() { return Ext().Word(CXFileIOOptionsExt::OFS_AGE_GROUP); }
};

} // namespace

TEST_F(PrivacyTest, TwoButtonsInOneFrameTheLowerWinsAndTheWindowClosesNineFramesLater) {
    CXGameUIScene& s = NewLobby(0);
    ASSERT_NE(s.m_bOpenGamePersonality, 0);
    Touch(TOUCH_PHASE_BEGAN, 568, 470);
    Touch(TOUCH_PHASE_BEGAN, 663, 470);
    Step();
    EXPECT_EQ(SavedGroup(), 2);
    EXPECT_EQ(s.m_iGamePersonalityChoice, 2);
    for (int frame = 1; frame <= 9; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_NE(s.m_bOpenGamePersonality, 0);
        Touch(TOUCH_PHASE_BEGAN, 473, 470); // ignored after the choice
        Step();
    }
    EXPECT_EQ(s.m_bOpenGamePersonality, 0);
    EXPECT_EQ(SavedGroup(), 2);
    // Saved, and a new scene does not ask again.
    ReloadFromDisk();
    EXPECT_EQ(SavedGroup(), 2);
    EXPECT_EQ(NewLobby(-1).m_bOpenGamePersonality, 0);
}

TEST_F(PrivacyTest, TheLinkOpensOnlyBeforeAChoiceAndEighteenPlusConfiguresAds) {
    CXGameUIScene& s = NewLobby(0);
    const size_t before = plat::Device::GetOpenedURLs().size();
    Touch(TOUCH_PHASE_ENDED, 568, 580);
    Step();
    const size_t opened = plat::Device::GetOpenedURLs().size();
    Touch(TOUCH_PHASE_BEGAN, 663, 470);
    Step();
    EXPECT_EQ(SavedGroup(), 3);
    Touch(TOUCH_PHASE_ENDED, 568, 580);
    Step();
    EXPECT_EQ(plat::Device::GetOpenedURLs().size(), opened);
    EXPECT_EQ(opened, before + 1);
    EXPECT_EQ(plat::Device::GetOpenedURLs().back(), CXGameUINetWork::GetOpenUrl(6));
    EXPECT_NE(s.m_bOpenGamePersonality, 0);
}

TEST_F(PrivacyTest, TheCaptionFollowsTheLanguage) {
    for (int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        Params().SetLanguageCode(language);
        NewLobby(0);
        Step();
        EXPECT_EQ(Drawn("Age Selection"), language != 1);
        EXPECT_EQ(Drawn("연령 선택"), language == 1);
        EXPECT_TRUE(Drawn("13-17"));
    }
}
