// The cloud upload window against the loopback server: the guide gift, offline presses, the success and
// error replies, and a second copy that never answers.
#include "SettingsFixture.h"

#include "state/CXGameUISingletons.h"

using settings_test::SettingsTest;

namespace {

constexpr float kUploadX = 568, kUploadY = 550;
constexpr float kCloseX = 1080, kCloseY = 75; // the panel's close mark, upper right

class UploadTest : public SettingsTest {
protected:
    CXGameUIScene& OpenUpload(int64_t badge, bool paused = false) {
        CXGameUIScene& s = NewLobby();
        Ext().Word(448) = badge;
        IO().m_pXFileIOOptionsExt->OnSave();
        s.m_bUIPause = paused ? 3 : 0;
        s.m_iGameServerUpload = 1;
        Step();
        return s;
    }
    // The gift slots holding the guide gift (100 gold from the upload bonus).
    int GuideGifts() {
        int n = 0;
        for (const XGameGiftSlot& slot : IO().m_pXFileIOGameGift->m_pClass->m_XSlots)
            n += slot.bUsed && slot.iCurrency == 0 && slot.fAmount == 100 && slot.iSource == 4;
        return n;
    }
    std::string Uploaded() { return GameFile("upload/my-game-1.txt"); }
    bool Idle() { return State(137).bSend == 0 && State(138).bSend == 0; }
    int Posts() {
        int n = 0;
        for (const auto& r : server.Requests())
            n += r.method == "POST" && r.target.find("/upload") != std::string::npos &&
                 r.target.find("_Create_File") != std::string::npos;
        return n;
    }
    bool HasPopUp(int id, const std::string& text) {
        for (CXGameUIPopUp* p : PopUps())
            if (p->m_iID == id && (p->m_strText + p->m_strText2).find(text) != std::string::npos) return true;
        return false;
    }
};

} // namespace

TEST_F(UploadTest, TheFirstPressFromTheLobbyFinishesTheGuideOnceAndStoresTheCopy) {
    CXGameUIScene& s = OpenUpload(3);
    NetTap(kUploadX, kUploadY);
    // Badge and gift are on disk together, at once, and the gift window opens.
    ReloadFromDisk();
    EXPECT_EQ(Ext().Word(448), 4);
    EXPECT_EQ(GuideGifts(), 1);
    EXPECT_NE(s.m_iGameServerGift, 0);
    ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
    EXPECT_EQ(Read(Uploaded()).substr(0, 9), "my-game-1");
    EXPECT_TRUE(std::filesystem::exists(GameFile("upload02/my-game-1.txt")));
    EXPECT_TRUE(HasPopUp(45, "my-game-1"));
    EXPECT_EQ(java.GetClipboardTexts().back(), "my-game-1");
    // A second press (gift window closed, pop-up gone) uploads again and grants nothing more.
    ClearPopUps();
    // The gift window is on top (it may open once more for the stored gift): closed with the back key.
    for (int i = 0; i < 10 && (s.m_iGameServerGift != 0 || s.m_iGameServerGiftOpenDelay != 0); ++i) {
        if (s.m_iGameServerGift != 0) Back();
        NetStep();
    }
    ASSERT_EQ(s.m_iGameServerGift, 0);
    ASSERT_NE(s.m_iGameServerUpload, 0);
    NetTap(kUploadX, kUploadY);
    ASSERT_TRUE(PumpUntil([&] { return Idle() && Posts() >= 4; }));
    EXPECT_EQ(GuideGifts(), 1);
    EXPECT_EQ(s.m_iGameServerGift, 0);
}

TEST_F(UploadTest, InThePauseMenuAPressOnlyUploads) {
    CXGameUIScene& s = OpenUpload(3, true);
    NetTap(kUploadX, kUploadY);
    ASSERT_TRUE(PumpUntil([&] { return Idle() && Posts() >= 2; }));
    EXPECT_EQ(Ext().Word(448), 3);
    EXPECT_EQ(GuideGifts(), 0);
    EXPECT_EQ(s.m_iGameServerGift, 0);
}

TEST_F(UploadTest, OfflineTheToastShowsNothingIsSentAndTheGuideGiftStillComes) {
    OpenUpload(3);
    java.SetConnected(false);
    NetTap(kUploadX, kUploadY);
    ASSERT_FALSE(java.GetToasts().empty());
    EXPECT_EQ(java.GetToasts().back(), lobby_window::Text(19, 41));
    for (int i = 0; i < 5; ++i) NetStep();
    EXPECT_EQ(Posts(), 0);
    EXPECT_FALSE(Drawn(lobby_window::Text(19, 48))); // no overlay
    ReloadFromDisk();
    EXPECT_EQ(GuideGifts(), 1);
    EXPECT_EQ(Ext().Word(448), 4);
}

TEST_F(UploadTest, ConfirmingTheSuccessClosesTheWindowAndFreesItsFiles) {
    CXGameUIScene& s = OpenUpload(4);
    NetTap(kUploadX, kUploadY);
    // The overlay shows while the copy is on its way.
    EXPECT_TRUE(Drawn(lobby_window::Text(19, 48)));
    ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
    Confirm();
    EXPECT_EQ(s.m_bGameServerUploadClose, 1);
    Step();
    EXPECT_EQ(s.m_iGameServerUpload, 0);
    EXPECT_EQ(s.m_bGameServerUploadClose, 0);
    EXPECT_EQ(s.m_pXSpriteUI[23], nullptr);
    EXPECT_EQ(lobby_window::Text(34, 0), "");
}

TEST_F(UploadTest, AnEmptyReplyShowsTheErrorAndTheButtonWorksAgain) {
    CXGameUIScene& s = OpenUpload(4);
    ASSERT_TRUE(server.SetFault("/gameserver/zezorararavirezivid/upload/", "empty", 0, 1));
    NetTap(kUploadX, kUploadY);
    ASSERT_TRUE(PumpUntil([&] { return State(137).bSend == 0; }));
    EXPECT_TRUE(HasPopUp(0, lobby_window::Text(1, 26)));
    EXPECT_NE(s.m_iGameServerUpload, 0);
    ClearPopUps();
    ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
    NetTap(kUploadX, kUploadY);
    ASSERT_TRUE(PumpUntil([&] { return Idle() && Posts() >= 4; }));
    EXPECT_TRUE(std::filesystem::exists(Uploaded()));
}

TEST_F(UploadTest, AnEmptySecondCopyReplyDoesNotHoldTheWindow) {
    CXGameUIScene& s = OpenUpload(4);
    ASSERT_TRUE(server.SetFault("/gameserver/zezorararavirezivid/upload02/", "empty"));
    NetTap(kUploadX, kUploadY);
    ASSERT_TRUE(PumpUntil([&] { return State(137).bSend == 0 && server.Requests().size() >= 2; }));
    for (int i = 0; i < 10; ++i) NetStep();
    EXPECT_FALSE(Drawn(lobby_window::Text(19, 48)));
    ClearPopUps();
    const int before = Posts();
    NetStep();
    NetTap(kUploadX, kUploadY);
    ASSERT_TRUE(PumpUntil([&] { return State(137).bSend == 0 && Posts() > before; }));
    // The close area always works and forgets both statuses.
    ClearPopUps();
    NetTap(kCloseX, kCloseY);
    EXPECT_EQ(s.m_iGameServerUpload, 0);
    EXPECT_EQ(State(138).bSend, 0);
}
