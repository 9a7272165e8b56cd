// The picture windows (the new-costume-set notice and the offers nothing opens) and the offer windows
// that stay closed.
#include "WindowsFixture.h"

#include "shell/CXSystemTime.h"
#include "state/CXGameUIParams.h"

using windows_test::ProbeEntry;
using windows_test::WindowsTest;

namespace {

class NoticesTest : public WindowsTest {};

} // namespace

TEST_F(NoticesTest, TheNoticeLoadsItsPictureHoldsTheLobbyAndClosesOnTheBackKey) {
    CXGameUIScene& s = NewLobby();
    int steps = 0, touches = 0;
    // The probe stands in for a lobby button and counts the frames it is given, which shows
    // whether the notice holds the lobby.
    s.m_vMiniShopLobby.push_back(new ProbeEntry(&steps, &touches));
    s.m_iGameNewCostumeSet = 1;
    Step();
    ASSERT_NE(s.m_pXSpriteUI[70], nullptr);
    EXPECT_EQ(s.m_iGameNewCostumeSet, 2);
    EXPECT_EQ(steps, 0);
    // The back key is only acted on in the next frame, which closes the notice and frees its
    // picture.
    Back();
    Step();
    EXPECT_EQ(s.m_iGameNewCostumeSet, 0);
    EXPECT_EQ(s.m_pXSpriteUI[70], nullptr);
    Step();
    // Exactly 1 shows that the closing frame still held the lobby; had it reached the probe as
    // well, the count would be 2.
    EXPECT_EQ(steps, 1);
}

TEST_F(NoticesTest, InThePauseMenuTheNoticeAndTheOffersStayAsTheyAre) {
    CXGameUIScene& s = NewLobby();
    // The progress step is set first, so the zeros below come from the start tick alone. The move
    // steps are called directly, without the rest of the frame.
    Ext().Word(CXFileIOOptionsExt::OFS_LOBBY_STEP) = 1;
    s.m_iGameStartTick = 4;
    s.m_iGameNewCostumeSet = 1;
    s.m_iGameEventPremiumPack = 1;
    EXPECT_EQ(s.OnMoveGameNewCostumeSet(), 0);
    EXPECT_EQ(s.OnMoveGameEventPremiumPack(), 0);
    EXPECT_EQ(s.m_iGameNewCostumeSet, 1);
    EXPECT_EQ(s.m_pXSpriteUI[70], nullptr);
    // With the tick back at 0 and nothing else changed, the same offer now runs.
    s.m_iGameStartTick = 0;
    EXPECT_EQ(s.OnMoveGameEventPremiumPack(), 1);
    // Without the lobby's progress step the offers do nothing.
    Ext().Word(CXFileIOOptionsExt::OFS_LOBBY_STEP) = 0;
    s.m_iGameNewReleaseDownload = 1;
    EXPECT_EQ(s.OnMoveGameNewReleaseDownload(), 0);
    EXPECT_EQ(s.m_iGameNewReleaseDownload, 1);
}

// The end date is packed as year * 1000 + day of the year, so year 2024 and day 59 give 2024059.
// Today itself counts as over; three days on opens the window with 3 days left.
TEST_F(NoticesTest, ThePaidEventOpensOnceOnlyForADateAfterToday) {
    int32_t yday = 0, year = 0;
    ASSERT_NE(CXSystemTime::GetYDay(&yday, &year), nullptr);
    const struct {
        int32_t end;
        int days; // 0: stays closed
    } kCases[] = {{0, 0}, {year * 1000 + yday, 0}, {year * 1000 + yday + 3, 3}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.end);
        Params().m_iGameMiniShopPaidDay[0] = c.end;
        CXGameUIScene& s = NewLobby();
        // The window opens by itself, so the closed cases get the same eight frames; a shorter
        // wait could pass merely by looking too early.
        for (int i = 0; i < 8; ++i)
            Step();
        EXPECT_EQ(s.m_iGameEventPaid != 0, c.days != 0);
        EXPECT_EQ(s.m_iGameEventPaidDays, c.days);
        if (c.days == 0) continue;
        EXPECT_TRUE(Drawn("SPECIAL SAIL!!"));
        Back();
        Step();
        EXPECT_EQ(s.m_iGameEventPaid, 0);
        // The end date is still ahead here, so only the window's having been shown already can
        // keep it closed.
        for (int i = 0; i < 3; ++i)
            Step();
        EXPECT_EQ(s.m_iGameEventPaid, 0); // once
    }
}
