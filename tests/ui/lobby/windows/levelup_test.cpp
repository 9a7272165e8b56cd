// The level-up confirmation: the levels shown, the battleship entry's pop-up and rebuild request, the
// PVP notices, and the back key as the confirm button.
#include "WindowsFixture.h"

#include "render/CXSystemFiles.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"

using windows_test::WindowsTest;

namespace {

class LevelUpTest : public WindowsTest {
protected:
    std::vector<const CXGameUIPopUp*> Queued() {
        host->OBM_ListAddProc();
        return {host->m_vecPopUp.begin(), host->m_vecPopUp.end()};
    }
};

} // namespace

TEST_F(LevelUpTest, ALevelShowsTheOldAndTheNewNumber) {
    CXGameUIScene& s = NewLobby();
    for (int id : {108, 190, 223, 241}) {
        SCOPED_TRACE(id);
        s.m_iConfirmLevelUpID = id;
        s.m_fConfirmLevelUpLV = 4.0f;
        Step();
        EXPECT_TRUE(Drawn("4"));
        EXPECT_TRUE(Drawn("5"));
        Back();
        Step();
        EXPECT_EQ(s.m_iConfirmLevelUpID, 0);
        EXPECT_EQ(s.m_fConfirmLevelUpLV, 0);
    }
    s.m_iConfirmLevelUpID = 108;
    s.m_fConfirmLevelUpLV = 1234.9f;
    Step();
    EXPECT_TRUE(Drawn("1,234"));
    EXPECT_TRUE(Drawn("1,235"));
}

TEST_F(LevelUpTest, TheBattleshipEntryAsksForARebuildWithTheTextOfTheBase) {
    const struct {
        int base;
        int line;
    } kCases[] = {{223, 4}, {226, 5}, {228, 5}, {229, 4}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.base);
        CXGameUIScene& s = NewLobby();
        for (CXGameUIPopUp* p : host->m_vecPopUp) delete p;
        host->m_vecPopUp.clear();
        s.m_XSelection[5].iSelectedID = c.base;
        s.m_iConfirmLevelUpID = 245;
        s.m_fConfirmLevelUpLV = 4.0f;
        Step();
        EXPECT_FALSE(Drawn("4"));
        EXPECT_FALSE(Drawn("5"));
        Tap(568, 480);
        EXPECT_EQ(s.m_iConfirmLevelUpID, 0);
        EXPECT_EQ(s.m_bBattleShipRebuild, 1);
        const auto popUps = Queued();
        ASSERT_EQ(popUps.size(), 1u);
        EXPECT_EQ(popUps[0]->m_iType, CXGameUIPopUp::TYPE_OK);
        EXPECT_EQ(popUps[0]->m_strText, CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(3, c.line));
    }
}

TEST_F(LevelUpTest, ConfirmingTheFirstPVPNoticeArmsTheSecond) {
    CXGameUIScene& s = NewLobby();
    s.m_iConfirmLevelUpID = 331;
    Step();
    EXPECT_TRUE(Drawn("PVP"));
    EXPECT_FALSE(Drawn("5"));
    Back();
    Step();
    EXPECT_EQ(Stage().m_bPVPNotice, 1);
    s.m_iConfirmLevelUpID = 332;
    Step();
    EXPECT_TRUE(Drawn("PVP"));
    Back();
    Step();
    EXPECT_EQ(s.m_iConfirmLevelUpID, 0);
    EXPECT_TRUE(host->m_vecPopUp.empty());
}

TEST_F(LevelUpTest, AfterAPVPResultTheMenuButtonsShowBothNoticesOnTheirFirstPress) {
    Game().fStage[Params().m_iCampaignSlot] = 20; // past the PVP lock
    CXGameUIScene& s = NewLobby();
    s.LoadSpriteGameBattle(33); // the PVP button's sheet (a real view's load queue is not run here)
    CXGameUISingletons::ms_pSingleton->m_bGameDataChanged = 1; // as a PVP result that moved the rating leaves it
    Tap(975, 400); // the PVP menu button
    ASSERT_EQ(s.m_bOpenPVP != 0, true);
    EXPECT_EQ(s.m_iConfirmLevelUpID, 331);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_bGameDataChanged, 0);
    Step();
    EXPECT_TRUE(Drawn(CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(38, 17)));
    // The first visit's tips are dismissed, then the notice is confirmed.
    host->OBM_ListAddProc();
    for (CXGameUIPopUp* p : host->m_vecPopUp) delete p;
    host->m_vecPopUp.clear();
    Step();
    Tap(568, 480);
    EXPECT_EQ(s.m_iConfirmLevelUpID, 0);
    EXPECT_EQ(Stage().m_bPVPNotice, 1);
    // The next friends window opens under the second notice, and only once.
    s.SetBattlePlayerRanking(1);
    EXPECT_EQ(s.m_iConfirmLevelUpID, 332);
    Step();
    EXPECT_TRUE(Drawn(CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(38, 18)));
    Back();
    Step();
    EXPECT_EQ(s.m_iConfirmLevelUpID, 0);
    s.SetBattlePlayerRanking(1);
    EXPECT_EQ(s.m_iConfirmLevelUpID, 0);
}

TEST_F(LevelUpTest, WhileShownTheLobbyButtonsGetNoFrame) {
    CXGameUIScene& s = NewLobby();
    int steps = 0, touches = 0;
    s.m_vMiniShopLobby.push_back(new windows_test::ProbeEntry(&steps, &touches));
    s.m_iConfirmLevelUpID = 190;
    Tap(180, 195);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(s.m_iConfirmLevelUpID, 190);
}
