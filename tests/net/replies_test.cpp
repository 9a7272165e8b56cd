/*
 * Checks how a network reply turns into state, follow-up requests and notices. Most tests use
 * recorded requests: a send lands in `sent`, the test answers it by hand, and then State(id), the
 * scene, the popups and any new entries in `sent` show what the callback did. One test runs
 * against a local server instead, because cut and late transfers need real HTTP. In State(id),
 * bSend stands for a request still pending and bRecv for a reply that was accepted.
 */
#include "NetFixture.h"

#include "constants/ConstantSettings.h"
#include "platform/Log.h"
#include "state/CXGameUIGameServer.h"

#include <gtest/gtest.h>

#include <cstdlib>

using net_test::NetFixture;
using net_test::ServerFixture;

namespace {

class ReplyTest : public ::testing::Test, public NetFixture {
protected:
    void SetUp() override {
        Record();
        SetUserID("u1");
    }
    // Sends id (GET below 135, else POST) and answers it; returns what the answer sent on.
    std::vector<net_test::Recorder::Sent> Round(int id, int mode, long code, const std::string& body) {
        XGameServerUpdate u = Update(mode, 0, 5, "abc");
        sent.clear();
        if (id < 135)
            net->OnSend(id, &u);
        else
            net->OnPost(id, &u);
        EXPECT_EQ(sent.size(), 1u) << id;
        // ASSERT_EQ needs a void function, so the count is only expected above and this return
        // keeps sent[0] from being read when nothing was sent.
        if (sent.empty()) return {};
        // Copied before the clear, which destroys the recorded entry. After Answer, `sent` holds
        // only what the callback itself sent.
        plat::HttpRequest request = sent[0].request;
        sent.clear();
        Answer(request, code, body);
        // Leaves the member in an unspecified state, which is why each round starts by clearing
        // it.
        return std::move(sent);
    }
    std::string Text(const plat::HttpResponse& r) { return std::string(net->GetResponseData(&r)); }
};

class ServerReplyTest : public ::testing::Test, public ServerFixture {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test waits for a server that
    // did not start.
    void SetUp() override { ASSERT_TRUE(server.Ok()); }
};

// Builds a reply without any transfer. The tag matters: the log line "db response completed" is
// looked for by it.
plat::HttpResponse Response(long code, const std::string& body, bool succeed = true) {
    plat::HttpResponse r;
    r.responseCode = code;
    r.succeed = succeed;
    r.data = body;
    r.request.tag = "db response";
    return r;
}

} // namespace

TEST_F(ReplyTest, ReplyTextByStatusAndBody) {
    struct Case {
        long code;
        bool succeed;
        const char* body;
        std::string text;
        bool notFoundLog;
    };
    // Both conditions must hold: a 2xx code and succeed. So 200 with succeed false gives no text
    // although a body is there, and 404 alone adds the "File not found" line.
    const Case cases[] = {
        {200, true, "", "", false},
        {200, true, "abc", "abc", false},
        {204, true, "abc", "abc", false},
        {403, true, "abc", "", false},
        {503, true, "abc", "", false},
        {404, true, "abc", "", true},
        // Only 2xx is a success: a redirect or a "too many requests" with a body is not the file.
        {302, true, "moved", "", false},
        {304, true, "x", "", false},
        {411, true, "x", "", false},
        {429, true, "u1\n0, 0, 500, 7, 0, \n", "", false},
        {410, true, "x", "", false},
        {199, true, "x", "", false},
        {0, false, "x", "", false},
        {-1, true, "x", "", false},
        {200, false, "x", "", false},
    };
    // Each case opens its own capture, so a line logged by an earlier case cannot satisfy the
    // check.
    for (const Case& c : cases) {
        plat::LogCapture log;
        const std::string text = Text(Response(c.code, c.body, c.succeed));
        EXPECT_EQ(text, c.text) << c.code;
        EXPECT_EQ(log.Contains("File not found - Server"), c.notFoundLog) << c.code;
        EXPECT_TRUE(log.Contains("db response completed")) << c.code;
    }
    EXPECT_EQ(net->GetResponseData(nullptr), "");

    // The web host's own error page counts as nothing, once its host name is set.
    const std::string page = "<html>host.error-pages.example says no</html>";
    const std::string notice = "host.error-pages.example says no";
    // The same text passes while the host name is unset and is refused once it is set, which shows
    // that the name decides here and not the wording.
    EXPECT_EQ(Text(Response(200, notice)), notice);
    constants::SetSetting(constants::Setting::ErrorPageHost, "host.error-pages.example");
    {
        plat::LogCapture log;
        EXPECT_EQ(Text(Response(200, notice)), "");
        EXPECT_TRUE(log.Contains("<!DOCTYPE html PUBLIC"));
    }
    // Any web page, and any body with control bytes, is not a server file whatever its status.
    for (const std::string& body : {std::string("<html>503</html>"), std::string("\n  <!DOCTYPE html><p>Service Unavailable"),
                                    std::string("12 10 \x01\x02#"), std::string("12\0 10 #", 8)}) {
        // The last body is built with its length, 8, because a plain literal would end at the NUL
        // and leave a harmless "12". Leading blanks before the doctype do not hide a web page
        // either.
        plat::LogCapture log;
        EXPECT_EQ(Text(Response(200, body)), "") << body;
        EXPECT_TRUE(log.Contains("response refused")) << body;
    }
    // A reply the client cut off at its bound is a failure too.
    plat::HttpResponse cut = Response(200, "");
    cut.cutOff = true;
    cut.errorBuffer = "reply past its limit";
    EXPECT_EQ(Text(cut), "");
}

TEST_F(ServerReplyTest, CutAndSlowRepliesAreFailures) {
    Put(ConfigFile("game_version.txt"), "12 10 #");
    for (const char* mode : {"cut", "slow"}) {
        SCOPED_TRACE(mode);
        plat::HttpClient::Get().SetTimeouts(500, 800);
        ASSERT_TRUE(server.Clear());
        ASSERT_TRUE(server.SetFault(ConfigPath("game_version.txt"), mode, 2000, 1));
        net->OnSend(8, nullptr);
        // Waits for bSend to drop, not for bRecv to rise: a failed transfer ends the request too,
        // but leaves bRecv at 0.
        ASSERT_TRUE(PumpUntil([&] { return State(8).bSend == 0; }));
        EXPECT_EQ(State(8).bRecv, 0);
        EXPECT_EQ(Params().m_iGameVersion[1], 0);
    }
    // Sent without clearing the fault first: it was used up by the request before, so the same
    // file now arrives, still under the short timeouts.
    net->OnSend(8, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return State(8).bSend == 0; }));
    EXPECT_EQ(State(8).bRecv, 1);
    EXPECT_EQ(Params().m_iGameVersion[1], 10);
}

TEST_F(ReplyTest, CallbackRows) {
    struct Case {
        int id, mode;
        const char* body;
        int pending, ok;
    };
    // Uploads 139 to 143 run in mode 1 here, where nothing is sent on; their mode 0 is covered by
    // the next test. Id 135 stays pending whatever the body, and 138 stays pending only on an
    // empty one.
    const Case cases[] = {
        {7, 0, "ios aos", 0, 1}, {7, 0, "", 0, 0},
        {8, 0, "1 2", 0, 1},     {8, 0, "", 0, 0},
        {8, 0, "   ", 0, 0},     {9, 0, "0", 0, 1},
        {9, 0, "", 0, 0},        {14, 0, "100 14 3 8730000 8643600 5", 0, 1},
        {14, 0, "", 0, 0},       {60, 0, "20270104 101500", 0, 1},
        {60, 0, "", 0, 0},       {135, 0, "OK", 1, 0},
        {135, 0, "", 1, 0},      {136, 0, "OK", 0, 1},
        {136, 0, "", 0, 0},      {138, 0, "OK", 0, 1},
        {138, 0, "", 1, 0},      {139, 1, "OK", 0, 1},
        {139, 1, "", 0, 0},      {140, 1, "OK", 0, 1},
        {141, 1, "OK", 0, 1},    {142, 1, "OK", 0, 1},
        {143, 1, "OK", 0, 1},    {145, 0, "OK", 0, 1},
        {145, 0, "", 0, 0},      {147, 0, "OK", 0, 1},
        {151, 0, "OK", 0, 1},
    };
    SetCloudID("c1");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " \"" + c.body + "\"");
        const auto followUps = Round(c.id, c.mode, 200, c.body);
        EXPECT_EQ(State(c.id).bSend, c.pending);
        EXPECT_EQ(State(c.id).bRecv, c.ok);
        // Set for refused replies as well, so it tells which reply came last, not which one
        // succeeded.
        EXPECT_EQ(net->m_iRecvID, c.id);
        EXPECT_TRUE(followUps.empty());
    }
    // A mode without a callback: sent without one.
    XGameServerUpdate season = Update(0, 0, 5);
    sent.clear();
    // Posted directly, since Round would go on to answer a request that has no handler.
    net->OnPost(144, &season);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].request.handler);
}

TEST_F(ReplyTest, UploadsOfMode0AskForTheirListWithTheDrawnInformation) {
    struct Case {
        int id, mode, list, spread, base; // information value: rand() % spread + base, 0 without a spread
    };
    const Case cases[] = {{139, 0, 40, 0, 0},       {140, 0, 41, 0, 0},      {141, 0, 42, 1000, 2000},
                          {142, 0, 43, 1000, 2000}, {143, 0, 53, 500, 1500}, {144, 1, 44, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Seeding twice with the same value lets the test learn the number the callback will draw.
        // It holds only while nothing else calls rand() between the second seeding and that draw.
        std::srand(11);
        const int draw = std::rand();
        std::srand(11);
        const auto followUps = Round(c.id, c.mode, 200, "OK");
        ASSERT_EQ(followUps.size(), 1u);
        EXPECT_EQ(State(c.id).bRecv, 1);
        const std::string& url = followUps[0].request.url;
        const int expected = c.spread ? draw % c.spread + c.base : 0;
        // "Info=" has 5 characters, so for 2345 the last 9 of the URL are compared with
        // "Info=2345". The value must therefore close the URL, and id 141 can give 2000 to 2999.
        EXPECT_EQ(url.substr(url.size() - 5 - std::to_string(expected).size()), "Info=" + std::to_string(expected));
        EXPECT_EQ(State(c.list).bSend, 1);
    }
}

TEST_F(ReplyTest, GameIDNoticeAndItsFailure) {
    SetUserID("player-7");
    const auto none = Round(137, 0, 200, "OK");
    EXPECT_EQ(State(137).bRecv, 1);
    ASSERT_EQ(host->m_listPopUpAdd.size(), 1u);
    const CXGameUIPopUp* notice = host->m_listPopUpAdd.back();
    EXPECT_EQ(notice->m_iID, 45);
    EXPECT_EQ(notice->m_iType, CXGameUIPopUp::TYPE_OK);
    EXPECT_NE(notice->m_strText.find("\nplayer-7"), std::string::npos);
    EXPECT_EQ(java.Count("SetClipboardText"), 1);
    // The failed round must not keep the bRecv of 1 from the round before. It raises a different
    // notice, id 0, and leaves the clipboard alone, so that count stays at 1.
    Round(137, 0, 500, "");
    EXPECT_EQ(State(137).bSend, 0);
    EXPECT_EQ(State(137).bRecv, 0);
    ASSERT_EQ(host->m_listPopUpAdd.size(), 2u);
    EXPECT_EQ(host->m_listPopUpAdd.back()->m_iID, 0);
    EXPECT_EQ(java.Count("SetClipboardText"), 1);
}

TEST_F(ReplyTest, ErrorsEmptyTheirRankingList) {
    struct Case {
        int id, list;
        bool opponent;
    };
    // A list request and its upload share one ranking list: 40 and 139 use list 0, 41 and 140 list
    // 1, and so on.
    const Case cases[] = {{40, 0, false}, {139, 0, false}, {41, 1, true},  {140, 1, true},
                          {42, 2, false}, {141, 2, false}, {43, 3, false}, {142, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* entry = new CXGameUIGameServer();
        auto* other = new CXGameUIGameServer();
        Scene().m_tGameRankingList[c.list].push_back(entry);
        Scene().m_tGameRankingList[4].push_back(other);
        // The selection points into list 4, which none of these errors empties, so a null
        // afterwards comes from a reset of the pointer itself. Only the ids of list 1 do that.
        Scene().m_pGameServerSelect = other;
        Scene().m_iGameServerStep = 2;
        State(c.id).bSend = 1;
        net->Error(c.id);
        EXPECT_EQ(State(c.id).bSend, 0);
        EXPECT_TRUE(Scene().m_tGameRankingList[c.list].empty());
        EXPECT_EQ(Scene().m_iGameServerStep, 0);
        EXPECT_EQ(Scene().m_pGameServerSelect == nullptr, c.opponent);
        Scene().ReleaseRanking(4);
    }
    // Id 9 has no ranking list, so its error ends the pending state and nothing else: an earlier
    // success, the stored value, the list and the step all stay.
    auto* kept = new CXGameUIGameServer();
    Scene().m_tGameRankingList[0].push_back(kept);
    Scene().m_iGameServerStep = 2;
    State(9) = {1, 1, 3, 4, "x"};
    net->Error(9);
    EXPECT_EQ(State(9).bSend, 0);
    EXPECT_EQ(State(9).bRecv, 1);
    EXPECT_EQ(State(9).iValue, 4);
    EXPECT_EQ(Scene().m_tGameRankingList[0].size(), 1u);
    EXPECT_EQ(Scene().m_iGameServerStep, 2);
}

TEST_F(ReplyTest, FriendNameRetriesInLowerThenUpperCaseThenGivesUp) {
    State(49).iMode = 1;
    XGameServerUpdate u = Update(0, 0, 0, "MiXed");
    net->OnSend(50, &u);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].request.url.find("update/MiXed"), std::string::npos);
    net->Error(50);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[1].request.url.find("update/mixed"), std::string::npos);
    net->Error(50);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[2].request.url.find("update/MIXED"), std::string::npos);
    // The third failure has no spelling left to try, so no fourth request goes out. The single
    // popup is the total over all three failures: the retries stay silent.
    net->Error(50);
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_EQ(State(50).iValue, 0);
    EXPECT_EQ(host->m_listPopUpAdd.size(), 1u);
}

TEST_F(ReplyTest, AReplyAfterTheNodeWentFindsNothing) {
    net->OnSend(9, nullptr);
    ASSERT_EQ(sent.size(), 1u);
    // The copy keeps the handler beyond the node's life. Answering it must neither reach the
    // deleted node nor fill the parameters through the new one standing in its place.
    const plat::HttpRequest request = sent[0].request;
    delete net;
    net = new CXNetwork();
    Answer(request, 200, "1 2 3");
    EXPECT_EQ(Params().m_iGameParams[0], 0);
}

TEST_F(ReplyTest, CloudMessagePausesARunningBattle) {
    CXGameUIScene* scene = host->GetScene();
    ASSERT_NE(scene, nullptr);
    Round(149, 0, 200, "");
    EXPECT_EQ(scene->m_bCloudMessage, 0) << "an empty message is none";
    Round(149, 0, 200, "news");
    EXPECT_EQ(scene->m_bCloudMessage, 1);
    EXPECT_EQ(scene->m_bUIPause, 0) << "in the lobby only the flag";
    // The flag is put back by hand before each new condition; otherwise a 1 left over would pass
    // for the effect of the next reply.
    scene->m_bCloudMessage = 0;
    // A start tick above 0 is what makes the battle count as running; with it the message also
    // pauses the UI.
    scene->m_iGameStartTick = 30;
    CXGameUISingletons::ms_pSingleton->m_bButtonTutorial = 1;
    Round(149, 0, 200, "news");
    EXPECT_EQ(scene->m_bCloudMessage, 0) << "the button tutorial keeps it away";
    CXGameUISingletons::ms_pSingleton->m_bButtonTutorial = 0;
    Round(149, 0, 200, "news");
    EXPECT_EQ(scene->m_bCloudMessage, 1);
    EXPECT_EQ(scene->m_bUIPause, 1);
}
