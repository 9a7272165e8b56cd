// The cloud download window against the loopback server: the offered id, typing through the edit box,
// the cleaned id, the empty id, the fallback copy, a restore cut by a kill and the rebuilt lobby.
#include "SettingsFixture.h"

#include "platform/SaveFile.h"
#include "platform/SaveWriter.h"
#include "state/CXGameUISingletons.h"

#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

using settings_test::SettingsTest;

namespace {

constexpr float kButtonX = 568, kButtonY = 477;
constexpr float kFieldX = 568, kFieldY = 200;

int g_killAt = 0, g_events = 0;
void KillAtEvent(const std::string&) {
    if (++g_events == g_killAt) std::raise(SIGKILL);
}

class DownloadTest : public SettingsTest {
protected:
    // The settings' download button: the window opens with the id box made.
    CXGameUIScene& OpenDownload() {
        CXGameUIScene& s = NewLobby();
        s.m_bOpenSettings = 1;
        Step();
        Step();
        Tap(940, 300);
        Step();
        return s;
    }
    plat::EditBox& Edit() { return *cloud_window::IDEditBox(); }
    XGameDataLinks Links() {
        return XGameDataLinks{IO(), Params().m_iCampaignSlot,
                              CXGameUISingletons::ms_pSingleton->m_tGamePVPSavedID[0].fRankingScore};
    }
    // The player's game on another device: 12,345 gold at stage 40 under the game id "my-game-1", the one
    // the window offers (a copy always starts with the id it is filed under); the records stay as they were.
    std::string OtherGame() {
        const XGameIO saved = Game();
        const std::string user = DeviceID().strUserID;
        Game().fGold = 12345;
        Game().fStage[0] = 40;
        SetUserID("my-game-1");
        const std::string text = CXNetwork::SetGameUploadDatas(Links(), nullptr);
        Game() = saved;
        SetUserID(user);
        IO().OnSaveAll();
        return text;
    }
    std::vector<std::string> Gets() {
        std::vector<std::string> out;
        for (const auto& r : server.Requests())
            if (r.method == "GET") out.push_back(r.target);
        return out;
    }
    bool HasPopUp(int id, const std::string& text = "") {
        for (CXGameUIPopUp* p : PopUps())
            if (p->m_iID == id && (p->m_strText + p->m_strText2).find(text) != std::string::npos) return true;
        return false;
    }
    bool Idle() {
        for (int id : {22, 23, 136, 145})
            if (State(id).bSend) return false;
        return true;
    }
};

} // namespace

TEST_F(DownloadTest, TheOwnIDIsOfferedAndTypingThroughTheBoxStoresItWithoutSpaces) {
    OpenDownload();
    EXPECT_TRUE(Drawn("my-game-1")); // in black while the box is hidden
    EXPECT_FALSE(cloud_window::IDBox()->IsVisible());
    Tap(kFieldX, kFieldY);
    ASSERT_TRUE(cloud_window::IDBox()->IsVisible());
    ASSERT_TRUE(Edit().IsEditing());
    // While the box is shown its text hides the stored id; an empty box shows it in grey.
    Step();
    EXPECT_FALSE(Drawn("my-game-1"));
    Edit().SetText("");
    Step();
    ASSERT_TRUE(Drawn("my-game-1"));
    plat::TextInput::DispatchText("ab cd");
    plat::TextInput::DispatchKey(plat::TextKey::Return);
    EXPECT_FALSE(cloud_window::IDBox()->IsVisible());
    ReloadFromDisk();
    EXPECT_EQ(RestoreField(), "abcd");
}

TEST_F(DownloadTest, TheButtonCleansTheBoxTextAndRefusesAnEmptyID) {
    struct Case {
        const char* typed;
        const char* stored;
        bool sent;
    };
    const Case cases[] = {
        {"my game/../x", "mygamex", true},
        {"", "", false},
        {" /.. ", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CXGameUIScene& s = OpenDownload();
        Edit().SetText(c.typed);
        NetTap(kButtonX, kButtonY);
        EXPECT_EQ(RestoreField(), c.stored);
        EXPECT_EQ(HasPopUp(0, lobby_window::Text(1, 56)), !c.sent);
        if (c.sent) {
            ASSERT_TRUE(PumpUntil([&] { return Idle() && HasPopUp(0, "No.01"); }));
            const auto gets = Gets();
            ASSERT_FALSE(gets.empty());
            EXPECT_EQ(gets.back(), "/gameserver/zezorararavirezivid/update/mygamex.txt");
        }
        ClearPopUps();
        Back();
        Step();
        EXPECT_EQ(s.m_iGameServerDownload, 0);
        EXPECT_EQ(cloud_window::IDBox(), nullptr);
    }
}

TEST_F(DownloadTest, AfterA404TheFallbackCopyHoldsTheOverlayThenRestoresAndTheLobbyIsRebuilt) {
    CXGameUIScene& s = OpenDownload();
    Put(GameFile("update/my-game-1.txt"), OtherGame());
    ASSERT_TRUE(server.SetFault("/gameserver/zezorararavirezivid/update/", "slow", 1500, 1));
    NetTap(kButtonX, kButtonY);
    ASSERT_TRUE(PumpUntil([&] { return State(23).bSend == 0 && State(22).bSend != 0; }));
    NetStep();
    EXPECT_TRUE(Drawn(lobby_window::Text(19, 48)));
    // The button waits with the overlay.
    NetTap(kButtonX, kButtonY);
    ASSERT_TRUE(PumpUntil([&] { return Idle() && HasPopUp(46); }));
    int gets = 0;
    for (const std::string& g : Gets()) gets += g.find("/upload/") != std::string::npos;
    EXPECT_EQ(gets, 1);
    EXPECT_EQ(Game().fGold, 12345);
    EXPECT_EQ(Ext().Word(448), 4);
    EXPECT_FALSE(std::filesystem::exists(GameFile("update/my-game-1.txt")));
    EXPECT_EQ(cloud_window::IDBox(), nullptr);
    Confirm();
    EXPECT_EQ(view.m_iNextViewID, 1);
    EXPECT_EQ(Params().m_iResetBattleRequest, 1);
    Step();
    EXPECT_EQ(s.m_iGameServerDownload, 0);
    ReloadFromDisk();
    EXPECT_EQ(Game().fGold, 12345);
    EXPECT_EQ(Ext().Word(448), 4);
}

TEST_F(DownloadTest, ARestoreCutByAKillLeavesTheOldRecordsOrTheRestoredOnes) {
    const std::string text = OtherGame();
    const int64_t oldGold = Game().fGold;
    bool ranThrough = false;
    for (int killAt = 1; killAt < 40 && !ranThrough; ++killAt) {
        SCOPED_TRACE(killAt);
        Game().fGold = oldGold;
        SetUserID("my-game-1");
        std::strcpy(reinterpret_cast<char*>(&DeviceID()) + 400, "my-game-1"); // the id asked for
        Ext().Word(448) = 0;
        IO().OnSaveAll();
        plat::files::SaveWriter::Get().Wait();
        const pid_t pid = fork();
        if (pid == 0) {
            g_events = 0;
            g_killAt = killAt;
            plat::files::SetWriteObserver(&KillAtEvent);
            const int restored = Net().OnDownloadGameDownloadData(text);
            plat::files::SaveWriter::Get().WaitIdle(); // the group's writes, each a point to kill at
            std::_Exit(restored == 1 ? 3 : 5);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ranThrough = WIFEXITED(status) && WEXITSTATUS(status) == 3;
        if (!ranThrough) {
            ASSERT_TRUE(WIFSIGNALED(status));
        }
        CXFileIO disk; // a new start: an unfinished group is replayed first
        disk.OnLoadAll();
        const int64_t gold = disk.m_pXFileIOGame->m_pClass->m_XGameIO.fGold;
        const int64_t badge = disk.m_pXFileIOOptionsExt->m_pClass->Word(448);
        EXPECT_TRUE((gold == oldGold && badge == 0) || (gold == 12345 && badge == 4)) << gold << " " << badge;
    }
    EXPECT_TRUE(ranThrough);
}
