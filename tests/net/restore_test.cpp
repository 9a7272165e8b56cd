#include "NetFixture.h"

#include "platform/Clock.h"
#include "platform/FileUtils.h"
#include "platform/SaveWriter.h"

#include "shell/CXEngine.h"
#include "shell/CXGamesMain.h"
#include "state/CXGameUISingletons.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include <filesystem>
#include <fstream>

using net_test::ServerFixture;

namespace {

// Every record file of the writable folder, by name.
std::map<std::string, std::string> Files(const std::string& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return out;
}

// A save text with the open flag of every deck slot ("(open, type,)", eight to a line) left out.
std::string WithoutDeckFlags(const std::string& text) {
    static const std::regex slot(R"(\((-?\d+), (-?\d+),\))");
    static const std::regex deckLine(R"(^(\(-?\d+, -?\d+,\), ){8}$)");
    std::string out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out += (std::regex_match(line, deckLine) ? std::regex_replace(line, slot, "(*, $2,)") : line) + "\n";
    return out;
}

class RestoreTest : public ::testing::Test, public ServerFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Ok());
        // The host's frames run the daily and weekly resets, which save records when the day turns:
        // a fixed clock keeps the records as the test leaves them.
        plat::clock::SetFixedTime(1799000000);
        SetUserID("u-old");
        SetCloudID("G1");
    }
    XGameDataLinks Links() {
        return XGameDataLinks{IO(), Params().m_iCampaignSlot,
                              CXGameUISingletons::ms_pSingleton->m_tGamePVPSavedID[0].fRankingScore};
    }
    // The save text of another device's game: 12,345 gold, 99 gems, campaign stage 40.
    std::string OtherGame(int64_t buyGold = 0, int64_t buyGems = 0) {
        const XGameIO saved = Game();
        const std::string savedUser = DeviceID().strUserID;
        Game().fGold = 12345;
        Game().fGems = 99;
        Game().fStage[0] = 40;
        Options().fBuyGold = buyGold;
        Options().fBuyGems = buyGems;
        std::strcpy(DeviceID().strUserID, "G1");
        const std::string text = CXNetwork::SetGameUploadDatas(Links(), nullptr);
        Game() = saved;
        Options().fBuyGold = Options().fBuyGems = 0;
        Options().bVIP = 0;
        std::strcpy(DeviceID().strUserID, savedUser.c_str());
        IO().OnSaveAll();
        return text;
    }
    void Download() {
        XGameServerUpdate u;
        net->OnSend(23, &u);
    }
    bool Done() {
        return PumpSettledUntil([&] {
            for (int id : {22, 23, 136, 145})
                if (State(id).bSend) return false;
            return true;
        });
    }
    std::vector<std::string> PopUps() {
        std::vector<std::string> out;
        std::vector<const CXGameUIPopUp*> all(host->m_vecPopUp.begin(), host->m_vecPopUp.end());
        all.insert(all.end(), host->m_listPopUpAdd.begin(), host->m_listPopUpAdd.end());
        for (const CXGameUIPopUp* p : all)
            out.push_back(std::to_string(p->m_iID) + ":" + p->m_strText.substr(0, p->m_strText.find('\n')));
        return out;
    }
    std::string Upload() const { return GameFile("upload/G1.txt"); }
    std::string Update_() const { return GameFile("update/G1.txt"); }
};

} // namespace

TEST_F(RestoreTest, AnUploadedGameReplacesTheRecordsAndItsCopyGoes) {
    const std::string text = OtherGame();
    Put(Upload(), text);
    Ext().Word(448) = 9;
    Download();
    ASSERT_TRUE(Done());
    EXPECT_EQ(State(23).bRecv, 1);
    EXPECT_EQ(Game().fGold, 12345);
    EXPECT_EQ(Game().fGems, 99);
    EXPECT_EQ(Game().fStage[0], 40);
    EXPECT_EQ(Ext().Word(448), 4);
    EXPECT_EQ(Ext().Word(136), 1);
    EXPECT_EQ(Ext().Word(144), 1);
    EXPECT_EQ(Options().bReviewOpened, 1);
    EXPECT_EQ(Options().bVIP, 0);
    EXPECT_FALSE(std::filesystem::exists(Upload()));
    EXPECT_EQ(PopUps(), std::vector<std::string>{"46:"});
    // Saved, and the text of the restored records is the one that was uploaded.
    IO().OnLoadAll();
    EXPECT_EQ(Game().fGold, 12345);
    // (the device's own user id is never replaced; the deck slots' open flags are the lobby's deck buttons', which
    // write theirs into the record every frame)
    EXPECT_EQ(WithoutDeckFlags("G1" + CXNetwork::SetGameUploadDatas(Links(), nullptr).substr(5)), WithoutDeckFlags(text));
    // The cloud id stays.
    EXPECT_STREQ(reinterpret_cast<const char*>(&DeviceID()) + 400, "G1");
}

TEST_F(RestoreTest, WithoutAnUploadTheAutomaticCopyIsTried) {
    Put(Update_(), OtherGame());
    Download();
    ASSERT_TRUE(Done());
    EXPECT_EQ(Game().fGold, 12345);
    EXPECT_FALSE(std::filesystem::exists(Update_()));
    std::vector<std::string> posts;
    for (const auto& r : server.Requests())
        if (r.method == "POST") posts.push_back(r.target);
    EXPECT_EQ(posts, std::vector<std::string>{GamePath("update/_Delete_File.php")});
    EXPECT_EQ(PopUps(), std::vector<std::string>{"46:"});
}

TEST_F(RestoreTest, FailuresNameTheirCase) {
    struct Case {
        const char* upload; // null: no file
        const char* update; // null: no file
        const char* fault;  // on the upload copy
        std::string popUp;
        bool triedUpdate;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "0:No.01 ", true},
        {"x", nullptr, "500", "0:No.03 ", false},
        {" \t\n", nullptr, nullptr, "0:No.04 ", false},
        {nullptr, " ,, ", nullptr, "0:No.02 ", true},
    };
    const int64_t gold = Game().fGold;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popUp);
        host->Release(); // the pop-ups of the case before
        ASSERT_TRUE(server.Clear());
        std::filesystem::remove(Upload());
        std::filesystem::remove(Update_());
        if (c.upload) Put(Upload(), c.upload);
        if (c.update) Put(Update_(), c.update);
        if (c.fault) {
            ASSERT_TRUE(server.SetFault(GamePath("upload/G1.txt"), c.fault, 1000, 1));
        }
        Download();
        ASSERT_TRUE(Done());
        EXPECT_EQ(PopUps(), std::vector<std::string>{c.popUp});
        bool tried = false;
        for (const auto& r : server.Requests())
            tried = tried || r.target == GamePath("update/G1.txt");
        EXPECT_EQ(tried, c.triedUpdate);
        EXPECT_EQ(Game().fGold, gold);
        EXPECT_EQ(State(23).bRecv, 0);
    }
}

TEST_F(RestoreTest, ADamagedCopyIsRefusedAndTheRecordsStayByteForByte) {
    const std::string text = OtherGame();
    const auto gold = [&](const std::string& with) {
        std::string t = text;
        t.replace(t.find("12345"), 5, with);
        return t;
    };
    // The gems are the token after the gold.
    const auto gems = [&](const std::string& with) {
        std::string t = text;
        t.replace(t.find("99", t.find("12345") + 5), 2, with);
        return t;
    };
    std::string negative = text;
    negative.replace(negative.find('\n') + 1, 1, "-1"); // the state: first value of the second line
    std::string otherID = text;
    otherID.replace(0, 2, "G2");
    // The last token's start: a text cut before it has lost a whole field.
    const size_t last = text.find_last_not_of("0123456789", text.find_last_of("0123456789")) + 1;
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"half", text.substr(0, text.size() / 2)},
        {"a negative state", negative},
        {"doubled", text + text},
        {"a stray byte in a number", gold("12\xff" "345")},
        {"a letter in a number", gold("12x345")},
        {"negative gold", gold("-12345")},
        {"negative gems", gems("-99")},
        {"gold past int64", gold("99999999999999999999")},
        {"another game id", otherID},
        {"a word after the record", text + "more\n"},
        {"cut after the id", text.substr(0, text.find('\n') + 1)},
        {"cut at a third", text.substr(0, text.size() / 3)},
        {"cut at nine tenths", text.substr(0, text.size() * 9 / 10)},
        {"cut before the last field", text.substr(0, last)},
        {"one byte", text.substr(0, 1)},
    };
    // The lobby's first frame repairs the saved decks in memory; the next frame's save writes them.
    Frame();
    Frame();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string& bad = row.text;
        host->Release();
        plat::files::SaveWriter::Get().Wait();
        const auto before = Files(save.Path());
        Put(Upload(), bad);
        Download();
        ASSERT_TRUE(Done());
        EXPECT_EQ(PopUps(), std::vector<std::string>{"0:No.04 "});
        plat::files::SaveWriter::Get().Wait();
        EXPECT_TRUE(Files(save.Path()) == before);
        EXPECT_TRUE(std::filesystem::exists(Upload()));
    }
    // The same copy whole is taken.
    Put(Upload(), text);
    Download();
    ASSERT_TRUE(Done());
    EXPECT_EQ(State(23).bRecv, 1);
    // A user id the client would not name a file by is refused the same way.
    std::string slash = text;
    slash.replace(0, slash.find('\n'), "..");
    EXPECT_EQ(net->OnDownloadGameDownloadData(slash), 0);
}

TEST_F(RestoreTest, TheServerCopyGoesOnlyOnceTheRestoredRecordsAreOnDisk) {
    Put(Upload(), OtherGame());
    bool deleted = true;
    ASSERT_TRUE(WithTheDiskHeld([&] { Download(); }, IO().m_pXFileIOGame->m_strFileName,
                                [&] { deleted = State(145).bSend != 0 || State(23).bRecv != 0; }));
    EXPECT_FALSE(deleted);
    EXPECT_EQ(Game().fGold, 12345); // restored in memory meanwhile
    ASSERT_TRUE(Done());
    EXPECT_EQ(State(23).bRecv, 1);
    EXPECT_FALSE(std::filesystem::exists(Upload()));
}

TEST_F(RestoreTest, VIPFromTheRestoredTotals) {
    struct Case {
        int64_t gold, gems;
        int vip;
    };
    const Case cases[] = {{50000, 0, 1}, {49999, 499, 0}, {0, 500, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        const std::string text = OtherGame(c.gold, c.gems);
        Options().bVIP = 0;
        EXPECT_EQ(net->OnDownloadGameDownloadData(text), 1);
        EXPECT_EQ(Options().bVIP, c.vip);
    }
}

TEST_F(RestoreTest, ARecordThatCannotBeSavedKeepsTheServerCopy) {
    Put(Upload(), OtherGame());
    plat::files::SaveWriter::Get().Wait(); // the saves above are written before the folder is planted
    // A folder where the group's journal would go: nothing can be saved, the old records stay.
    std::filesystem::create_directories(CXFileIO::GetGroupJournalPath() + ".tmp");
    const int64_t gold = Game().fGold, gems = Game().fGems;
    Download();
    ASSERT_TRUE(Done());
    EXPECT_EQ(PopUps(), std::vector<std::string>{"0:No.04 "});
    EXPECT_TRUE(std::filesystem::exists(Upload()));
    EXPECT_EQ(Game().fGold, gold); // the records in memory are the saved ones again
    // Once the disk is back, nothing of the refused restore lands with a later save of a record.
    plat::files::SaveWriter::Get().Wait();
    std::filesystem::remove_all(CXFileIO::GetGroupJournalPath() + ".tmp");
    IO().m_pXFileIOGameExt->OnSave();
    plat::files::SaveWriter::Get().Wait();
    IO().OnLoadAll();
    EXPECT_EQ(Game().fGold, gold);
    EXPECT_EQ(Game().fGems, gems);
}

// A battle's settlement whose group found no room for its journal is held when a cloud restore comes and is
// refused for the same reason: the restore is given up, the settlement is not. The records read back are the
// settlement's, not the older files', and it lands whole once the disk takes writes again.
TEST_F(RestoreTest, ASettlementHeldAcrossARefusedRestoreLands) {
    using plat::files::SaveWriter;
    Put(Upload(), OtherGame());
    SaveWriter::Get().Wait();
    const std::string blocked = CXFileIO::GetGroupJournalPath() + ".tmp";
    std::filesystem::create_directories(blocked);
    const int64_t gold = Game().fGold + 500, stage = Game().fStage[0];
    XGameGiftBook& book = IO().m_pXFileIOGameGift->m_pClass->m_XBook;
    const int64_t amount = book.fRewardAmount + 7;
    {
        CXSaveGather settle(&IO(), "stage clear");
        Game().fGold = gold;
        IO().m_pXFileIOGame->OnSave();
        book.fRewardAmount = amount;
        IO().m_pXFileIOGameGift->OnSave();
    }
    SaveWriter::Get().WaitIdle();
    const uint64_t settlement = IO().GetGroupID();
    ASSERT_EQ(IO().GetGroupState(), SaveWriter::GroupState::Failed);

    Download();
    ASSERT_TRUE(Done());
    EXPECT_EQ(PopUps(), std::vector<std::string>{"0:No.04 "});
    EXPECT_TRUE(std::filesystem::exists(Upload()));
    EXPECT_EQ(Game().fGold, gold) << "the settlement read back";
    EXPECT_EQ(Game().fStage[0], stage);

    // The frames' retries, on their schedule.
    std::filesystem::remove_all(blocked);
    for (int frame = 0; frame < 8000 && SaveWriter::Get().GetGroupState(settlement) == SaveWriter::GroupState::Failed;
         ++frame) {
        SaveWriter::Get().OnFrame();
        SaveWriter::Get().WaitIdle();
    }
    EXPECT_NE(SaveWriter::Get().GetGroupState(settlement), SaveWriter::GroupState::Failed);
    SaveWriter::Get().Wait();
    Game().fGold = 0;
    book.fRewardAmount = 0;
    IO().OnLoadAll();
    EXPECT_EQ(Game().fGold, gold);
    EXPECT_EQ(Game().fStage[0], stage) << "nothing of the restore";
    EXPECT_EQ(IO().m_pXFileIOGameGift->m_pClass->m_XBook.fRewardAmount, amount);
}

TEST_F(RestoreTest, TheGameIDBoxLeavesWithTheRestore) {
    auto* engine = new CXEngine();
    engine->m_pGamesMain = new CXGamesMain();
    auto* box = new plat::Node();
    auto* input = new plat::Node();
    box->AddChild(input, 0, 4);
    input->Release();
    engine->m_pGamesMain->AddChild(box, 0, 5); // the test keeps its own reference
    engine->m_bLoadingDone = 1;
    Put(Upload(), OtherGame());
    Download();
    ASSERT_TRUE(Done());
    EXPECT_EQ(engine->m_pGamesMain->GetChildByTag(5), nullptr);
    EXPECT_FALSE(box->IsVisible());
    EXPECT_FALSE(input->IsVisible());
    box->Release();
    CXGamesMain* layer = engine->m_pGamesMain;
    engine->m_pGamesMain = nullptr;
    layer->Release();
    delete engine;
    plat::DrainAutoreleasePool();
}
