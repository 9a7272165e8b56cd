/*
 * Calls OnSend and OnPost by request id and checks what leaves the client: the URL, the order, the
 * bSend flag kept per id and the counters. RequestTest captures requests in sent, so a test can
 * look at them before any reply exists. ServerRequestTest lets them reach a test server and
 * compares its log and its folders. User id, cloud id and file names are shared state read while a
 * request is built, so they have to be set before the call.
 */
#include "NetFixture.h"

#include "state/CXGameUIGameServer.h"
#include "state/CXGameUISingletons.h"

#include <gtest/gtest.h>

#include <filesystem>

using net_test::NetFixture;
using net_test::ServerFixture;

namespace {

class RequestTest : public ::testing::Test, public NetFixture {
protected:
    void SetUp() override { Record(); }
};

class ServerRequestTest : public ::testing::Test, public ServerFixture {
protected:
    void SetUp() override { ASSERT_TRUE(server.Ok()); }
};

} // namespace

// The table order is the send order. Requests leave one after another, so entry i of the server
// log belongs to row i, and a request that went missing would shift the rows after it.
TEST_F(ServerRequestTest, EverySentGetIdReachesItsTarget) {
    SetUserID("u1");
    SetCloudID("c9");
    // Request 26 has an empty target in its row; its file name comes from this slot, giving
    // update/opp1.txt.
    CXGameUISingletons::ms_pSingleton->m_strGamePVPFile[1] = "opp1.txt";
    struct Case {
        int id, mode;
        int64_t info;
        const char* target;
        std::string path;
    };
    const std::string c = "/ad/zezorararavirezivid/", g = "/gameserver/zezorararavirezivid/";
    // Info is written as a signed number, so -5 appears as Info=-5. Ids 40, 41 and 44 name the
    // player with uuid, while 42, 43, 51 and 53 expect the query to begin with "?&Info=".
    const Case cases[] = {
        {7, 0, 0, "", c + "game_update.txt"},
        {8, 0, 0, "", c + "game_version.txt"},
        {9, 0, 0, "", c + "game_params.txt"},
        {14, 0, 0, "", c + "game_date/_Date_File.php"},
        {16, 0, 0, "", c + "game_gift/u1.txt"},
        {21, 0, 0, "", g + "restrictions/u1.txt"},
        {22, 0, 0, "", g + "update/c9.txt"},
        {23, 0, 0, "", g + "upload/c9.txt"},
        {25, 0, 0, "", g + "update/_Read_File.php"},
        {26, 0, 0, "", g + "update/opp1.txt"},
        {31, 0, 0, "", g + "update/_Read_File.php"},
        {32, 0, 0, "p.txt", g + "update/p.txt"},
        {40, 0, 0, "", g + "stage01/_Read_GameStage.php?uuid=u1&Info=0"},
        {40, 0, -5, "", g + "stage01/_Read_GameStage.php?uuid=u1&Info=-5"},
        {41, 0, 0, "", g + "pvp01/_Read_GamePVP.php?uuid=u1&Info=0"},
        {42, 0, 2500, "", g + "arcade/_Read_GamePVP.php?&Info=2500"},
        {43, 0, 2001, "", g + "zoruzirazov/_Read_GamePVP.php?&Info=2001"},
        {44, 0, 0, "", g + "pvp01/_Read_GamePVP.php?uuid=u1&Info=0"},
        {47, 0, 0, "t.txt", g + "arcade/t.txt"},
        {48, 2, 0, "t.txt", g + "zoruzirazov/t.txt"},
        {51, 1, 3, "f", g + "update/_Read_GamePVP.php?&Info=3"},
        {52, 0, 0, "f.txt", g + "update/f.txt"},
        {53, 0, 1600, "", g + "shark/_Read_GamePVP.php?&Info=1600"},
        {54, 0, 0, "t.txt", g + "shark/t.txt"},
        {60, 0, 0, "", c + "game_gift/_GetTimer.php"},
    };
    for (const Case& k : cases) {
        XGameServerUpdate u = Update(k.mode, k.info, 0, k.target);
        net->OnSend(k.id, &u);
    }
    const auto log = WaitLogged(std::size(cases));
    // The loop below indexes cases by the log's size, so a differing count has to stop the test
    // here.
    ASSERT_EQ(log.size(), std::size(cases));
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].method, "GET");
        EXPECT_EQ(log[i].target, cases[i].path) << "request " << cases[i].id;
    }
    // 51 kept its mode and target for the friend check that follows it.
    EXPECT_EQ(State(51).iMode, 1);
    EXPECT_STREQ(State(51).szTarget, "f");
    // The mode-0 per-player requests count one download each.
    EXPECT_EQ(net->m_vDownloadCount[2].size(), 1u);
    // 48 was sent with mode 2, unlike 47 and 54 with mode 0, so this list stays empty between two
    // lists that hold one entry.
    EXPECT_EQ(net->m_vDownloadCount[3].size(), 0u);
    EXPECT_EQ(net->m_vDownloadCount[4].size(), 1u);
}

// Takes names through URL encoding and back. A raw '?' or '#' would end the path and a raw '%'
// would start an escape, so the server would look for another file than the one put there.
TEST_F(ServerRequestTest, NamesWithUrlBytesAreServedBackAndStoredUnderTheirOwnName) {
    const std::string names[] = {"a b.txt", "50%.txt", "why?.txt", "no#1.txt", "x&y=z.txt", "h\xc3\xa9ros.txt"};
    Record();
    for (const std::string& name : names) {
        Put(GameFile("arcade/" + name), "served " + name);
        XGameServerUpdate u = Update(2, 0, 0, name.c_str());
        net->OnSend(47, &u);
    }
    ASSERT_EQ(sent.size(), std::size(names));
    std::vector<std::string> bodies;
    for (auto& s : sent) {
        // The recorded handler is replaced so that the reply's text lands in bodies instead of the
        // game's own reader. The lambda holds bodies by reference, so the replies are pumped
        // before the test moves on.
        s.request.handler = [&](plat::HttpClient&, const plat::HttpResponse& r) { bodies.push_back(r.data); };
        plat::HttpClient::Get().Send(s.request);
    }
    ASSERT_TRUE(PumpUntil([&] { return bodies.size() == std::size(names); }));
    for (size_t i = 0; i < bodies.size(); ++i)
        EXPECT_EQ(bodies[i], "served " + names[i]);

    // As an upload's file name (the player's id) the name reaches the folder unchanged.
    net->SetSender(nullptr);
    for (const std::string& name : names) {
        // Cuts the four characters of ".txt", since the upload adds them again: "a b.txt" gives
        // the id "a b", stored as "upload/a b.txt".
        SetUserID(name.substr(0, name.size() - 4));
        net->OnPost(137, nullptr);
    }
    // Polled rather than checked once, because a file appears some time after its post. One
    // missing name keeps the whole condition false.
    const auto stored = [&] {
        for (const std::string& name : names)
            if (!std::filesystem::exists(GameFile("upload/" + name))) return false;
        return true;
    };
    EXPECT_TRUE(PumpUntil(stored));
}

TEST_F(RequestTest, RefusedNamesReachNothingAndGetTheirEmptyAction) {
    // The control byte is joined from two strings because a hex escape takes as many hex digits as
    // follow: "\x01b" would be the single byte 0x1b.
    const std::string bad[] = {"", ".", "..", "a/b", "a\\b", std::string("a\x01") + "b", "a\"b"};
    for (const std::string& name : bad) {
        SCOPED_TRACE(name);
        SetUserID(name);
        // The planted entry and the step 3 give the error reply something to clear; with an empty
        // list and step 0 the checks below would pass without any reply.
        auto* entry = new CXGameUIGameServer();
        Scene().m_tGameRankingList[2].push_back(entry);
        Scene().m_iGameServerStep = 3;
        XGameServerUpdate u = Update(0, 0, 5);
        net->OnPost(141, &u);
        EXPECT_TRUE(sent.empty());
        // A refused post still counts as pending until the next frame delivers its empty reply.
        EXPECT_EQ(State(141).bSend, 1);
        Frame(); // the refused upload's empty reply: its error empties the arcade list
        EXPECT_EQ(State(141).bSend, 0);
        EXPECT_TRUE(Scene().m_tGameRankingList[2].empty());
        EXPECT_EQ(Scene().m_iGameServerStep, 0);
    }
    // In a URL a double quote is only a byte to encode; a target without its terminator overflows.
    SetUserID("ok");
    XGameServerUpdate quoted = Update(2, 0, 0, "a\"b");
    net->OnSend(47, &quoted);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].request.url.find("arcade/a%22b"), std::string::npos);
    sent.clear();
    XGameServerUpdate overflow = Update(2);
    // Fills the whole field and leaves no zero byte, so reading it as a string would run past its
    // end.
    std::memset(overflow.szUserID, 'a', sizeof overflow.szUserID);
    net->OnSend(47, &overflow);
    for (const std::string& name : bad) {
        // The double quote is left out because a URL can carry it as %22. The other names are
        // refused both as a path (47) and as a query value (40).
        if (name.find('"') != std::string::npos) continue;
        XGameServerUpdate u = Update(2, 0, 0, name.c_str());
        net->OnSend(47, &u);
        SetUserID(name);
        net->OnSend(40, &u); // the user id of the query
    }
    EXPECT_TRUE(sent.empty());
    SetUserID("a\"b");
    XGameServerUpdate score = Update(0, 0, 5);
    net->OnPost(139, &score); // the "player" form value
    EXPECT_TRUE(sent.empty());
}

TEST_F(RequestTest, FrameAndHandOver) {
    SetUserID("u1");
    // Dropped ids stay pending and reach nothing; ids without an entry go out with an empty URL.
    net->OnSend(72, nullptr);
    EXPECT_EQ(State(72).bSend, 1);
    EXPECT_TRUE(sent.empty());
    net->OnSend(70, nullptr);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].request.url.empty());
    EXPECT_FALSE(sent[0].request.handler);
    // Requests without a URL are counted: id 0 takes the count from 1 to 2, while 9, which has a
    // URL, leaves it at 2.
    EXPECT_EQ(net->m_iSendCount, 1);
    net->OnSend(0, nullptr);
    EXPECT_EQ(net->m_iSendCount, 2);
    net->OnSend(9, nullptr);
    EXPECT_EQ(net->m_iSendCount, 2);
    EXPECT_EQ(sent.back().request.tag, "db response");
    sent.clear();

    // A record that needs a record: without one nothing goes out.
    net->OnSend(47, nullptr);
    net->OnPost(139, nullptr);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(State(47).bSend, 1);

    // bImmediate 2 builds, hands nothing over; 1 goes at once.
    XGameServerUpdate held = Update();
    held.bImmediate = 2;
    net->OnSend(9, &held);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(net->m_iSendImmediate, 2);
    EXPECT_EQ(State(9).bSend, 1);
    held.bImmediate = 1;
    net->OnPost(147, &held);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].immediate);
    EXPECT_EQ(sent[0].request.tag, "post response");
    // A call without a record puts the immediate mode back to 0, so the 1 of the post before does
    // not carry over.
    net->OnSend(9, nullptr);
    EXPECT_EQ(net->m_iSendImmediate, 0);

    // 16 keeps its notice word (the delete posted above counts as answered).
    State(147).bSend = 0;
    XGameServerUpdate gift = Update(0, 0, 1.0f);
    net->OnSend(16, &gift);
    EXPECT_EQ(State(16).iValue, 1);

    // Out of range: nothing at all.
    sent.clear();
    // The id selects a request state, so a value outside the table must be turned away before any
    // state is touched.
    net->OnSend(155, nullptr);
    net->OnSend(-1, nullptr);
    EXPECT_TRUE(sent.empty());
}

TEST_F(RequestTest, WithoutAConnectionNothingChanges) {
    java.SetConnected(false);
    XGameServerUpdate u = Update(0, 0, 5);
    // 72 marks itself pending when connected although it sends nothing; offline even that flag
    // stays 0.
    for (int id : {7, 9, 14, 72})
        net->OnSend(id, nullptr);
    for (int id : {135, 139, 147})
        net->OnPost(id, &u);
    EXPECT_TRUE(sent.empty());
    for (const XNetRequestState& s : net->m_XRequest)
        EXPECT_EQ(s.bSend, 0);
    java.SetConnected(true);
    net->OnSend(9, nullptr);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(ServerRequestTest, AnImmediateUploadOvertakesTheQueue) {
    SetUserID("u1");
    ASSERT_TRUE(server.SetFault(ConfigPath("game_params.txt"), "slow", 1500));
    net->OnSend(9, nullptr);
    net->OnSend(8, nullptr);
    XGameServerUpdate now = Update();
    now.bImmediate = 1;
    net->OnPost(147, &now);
    const auto log = WaitLogged(3);
    ASSERT_EQ(log.size(), 3u);
    // The queue is one request after another: 8 waits behind the slow 9; 147 does not wait.
    EXPECT_EQ(log[2].target, ConfigPath("game_version.txt"));
    // Either order is right for the first two entries: 147 may reach the log before or after 9,
    // which is logged on its own path.
    EXPECT_TRUE(log[0].target == ConfigPath("game_gift/_Delete_File.php") ||
                log[1].target == ConfigPath("game_gift/_Delete_File.php"));
}
