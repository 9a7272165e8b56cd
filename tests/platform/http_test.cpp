#include "platform/Director.h"
#include "platform/FrameQueue.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "support/TestSupport.h"
#include "tools/gameserver/LoopbackServer.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

// Bounds only a hung run reaches.
constexpr long kHungMs = 120000;

const char kBoundary[] = "---------------------------14737809831466499882746641449";

// Pumps the frame queue each time the client has answered all it was sent, until done() holds; false
// when nothing more can come or the client hangs.
bool PumpUntil(const std::function<bool()>& done) {
    plat::HttpClient& client = plat::HttpClient::Get();
    while (!done()) {
        const bool answered = client.WaitForReplies(kHungMs);
        plat::FrameQueue::Get().Pump();
        if (done()) return true;
        if (!answered || (client.GetOutstanding() == 0 && plat::FrameQueue::Get().PendingTasks() == 0)) return false;
    }
    return true;
}

// The upload body the game sends: two form fields, then one file part.
std::string MultipartBody(const std::string& fileName, const std::string& fileText) {
    const std::string crlf = "\r\n", delim = std::string("--") + kBoundary;
    std::string body = crlf + delim;
    body += crlf + "Content-Disposition: form-data; name=\"data\"" + crlf + crlf + "complete" + crlf + delim;
    body += crlf + "Content-Disposition: form-data; name=\"player\"" + crlf + crlf + "1" + crlf + delim;
    body += crlf + "Content-Disposition: form-data; name=\"mobileFile\"; filename=\"" + fileName + "\"";
    body += crlf + "Content-Type: application/octet-stream" + crlf + crlf + fileText + crlf + delim + "--" + crlf;
    return body;
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::FrameQueue::Get().Reset();
        ASSERT_TRUE(server.Ok());
    }
    void TearDown() override {
        plat::HttpClient::Get().Shutdown();
        plat::HttpClient::Get().SetTimeouts(10000, 30000);
        plat::FrameQueue::Get().Reset();
    }

    plat::HttpRequest Get(const std::string& path, std::vector<plat::HttpResponse>* into) {
        plat::HttpRequest r;
        r.url = server.Root() + path;
        r.tag = "db response";
        r.handler = [into](plat::HttpClient&, const plat::HttpResponse& resp) { into->push_back(resp); };
        return r;
    }

    testing_support::TempDir dir;
    gameserver::LoopbackServer server{dir.File("www")};
};

TEST_F(HttpTest, GetReplyWaitsForTheFrameAndArrivesOnTheGLThread) {
    testing_support::HeadlessGL gl;
    ASSERT_TRUE(gl.Ok());
    std::filesystem::create_directories(dir.File("www/ad/zezorararavirezivid"));
    dir.Write("www/ad/zezorararavirezivid/game_params.txt", "1 2 3 #");

    std::vector<plat::HttpResponse> replies;
    std::thread::id handlerThread;
    plat::HttpRequest r = Get("ad/zezorararavirezivid/game_params.txt", &replies);
    r.handler = [&](plat::HttpClient&, const plat::HttpResponse& resp) {
        handlerThread = std::this_thread::get_id();
        replies.push_back(resp);
    };
    plat::HttpClient::Get().Send(r);

    // The transfer ends on the worker; without a frame the handler must not run.
    ASSERT_TRUE(plat::HttpClient::Get().WaitForReplies(kHungMs));
    ASSERT_EQ(plat::FrameQueue::Get().PendingTasks(), 1u);
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(plat::HttpClient::Get().GetOutstanding(), 1);

    plat::Director::Get().DrawScene();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(handlerThread, std::this_thread::get_id());
    EXPECT_EQ(replies[0].responseCode, 200);
    EXPECT_TRUE(replies[0].succeed);
    EXPECT_EQ(replies[0].data, "1 2 3 #");
    EXPECT_EQ(replies[0].request.tag, "db response");
    EXPECT_EQ(plat::HttpClient::Get().GetOutstanding(), 0);

    auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "GET");
    EXPECT_EQ(log[0].target, "/ad/zezorararavirezivid/game_params.txt");
}

TEST_F(HttpTest, MultipartPostStoresTheFileByteForByteAndItReadsBack) {
    const std::string text("1 2 3\r\nname|x\n\0tail", 19); // a NUL inside must survive
    const std::string body = MultipartBody("u123.txt", text);
    std::vector<plat::HttpResponse> replies;
    plat::HttpRequest post = Get("gameserver/zezorararavirezivid/update/_Create_File.php", &replies);
    post.method = plat::HttpMethod::Post;
    post.headers = {std::string("Content-Type: multipart/form-data; boundary=") + kBoundary};
    post.body = body;
    post.tag = "post response";
    plat::HttpClient::Get().Send(post);
    ASSERT_TRUE(PumpUntil([&] { return replies.size() == 1; }));
    EXPECT_EQ(replies[0].responseCode, 200);
    EXPECT_EQ(replies[0].data, "OK");

    auto log = server.Requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].body, body); // nothing added or re-encoded on the way
    EXPECT_EQ(dir.Read("www/gameserver/zezorararavirezivid/update/u123.txt"),
              std::vector<unsigned char>(text.begin(), text.end()));

    plat::HttpClient::Get().Send(Get("gameserver/zezorararavirezivid/update/u123.txt", &replies));
    plat::HttpClient::Get().Send(Get("gameserver/zezorararavirezivid/update/_Read_File.php", &replies));
    ASSERT_TRUE(PumpUntil([&] { return replies.size() == 3; }));
    EXPECT_EQ(replies[1].data, text);
    EXPECT_EQ(replies[2].data, "u123.txt\n#\n");
}

int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

TEST_F(HttpTest, StatusMappingOfFailures) {
    std::filesystem::create_directories(dir.File("www/f"));
    for (const char* name : {"500.txt", "slow.txt", "cut.txt", "empty.txt"})
        dir.Write(std::string("www/f/") + name, std::string(200, 'x'));
    ASSERT_TRUE(server.SetFault("/f/500.txt", "500"));
    ASSERT_TRUE(server.SetFault("/f/slow.txt", "slow", static_cast<int>(kHungMs)));
    ASSERT_TRUE(server.SetFault("/f/cut.txt", "cut"));
    ASSERT_TRUE(server.SetFault("/f/empty.txt", "empty"));

    struct Case {
        std::string url;
        long status;
        bool succeed;
    };
    const Case cases[] = {
        {server.Root() + "f/missing.txt", 404, true},
        {server.Root() + "f/500.txt", 500, true},
        {server.Root() + "f/empty.txt", 200, true},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x.txt", 0, false}, // refused
        {server.Root() + "f/cut.txt", 0, false},                                   // cut reply
        {server.Root() + "f/slow.txt", 0, false},                                  // time-out
    };
    std::vector<plat::HttpResponse> replies;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The short bounds only once the others are answered: on a loaded machine they may take long.
        if (i + 1 == std::size(cases)) {
            ASSERT_TRUE(PumpUntil([&] { return replies.size() == i; }));
            plat::HttpClient::Get().SetTimeouts(1000, 400);
        }
        plat::HttpRequest r = Get("", &replies);
        r.url = cases[i].url;
        plat::HttpClient::Get().SendImmediate(r);
    }
    ASSERT_TRUE(PumpUntil([&] { return replies.size() == std::size(cases); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto it = std::find_if(replies.begin(), replies.end(),
                               [&](const plat::HttpResponse& r) { return r.request.url == c.url; });
        ASSERT_NE(it, replies.end());
        EXPECT_EQ(it->responseCode, c.status);
        EXPECT_EQ(it->succeed, c.succeed);
        EXPECT_EQ(it->errorBuffer.empty(), c.succeed);
        if (c.status == 200) {
            EXPECT_TRUE(it->data.empty());
        }
    }
}

// The one line an offline start logs is the same on every run (a seeded replay compares its log) and
// names the server without its path, user or password.
TEST_F(HttpTest, TheOfflineNoticeNamesTheServerAndNoTimes) {
    dir.Write("www/up.txt", "up");
    std::vector<plat::HttpResponse> replies;
    plat::HttpClient::Get().Send(Get("up.txt", &replies)); // answered: the client is online before the notice
    ASSERT_TRUE(PumpUntil([&] { return replies.size() == 1; }));
    plat::LogCapture log(plat::LogLevel::Info);
    const std::string origin = "http://127.0.0.1:" + std::to_string(ClosedPort());
    plat::HttpRequest r = Get("", &replies);
    r.url = "http://player:secret@" + origin.substr(7) + "/db/login.php?id=42";
    plat::HttpClient::Get().Send(r);
    ASSERT_TRUE(PumpUntil([&] { return replies.size() == 2; }));
    const std::vector<std::string> lines = log.Lines();
    const auto notice = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.find("no server answers") != std::string::npos; });
    ASSERT_NE(notice, lines.end());
    EXPECT_NE(notice->find("no server answers at " + origin + " (Couldn't connect to server); the game plays offline"),
              std::string::npos)
        << *notice;
    for (const char* hidden : {"secret", "player", "login", " ms"})
        EXPECT_EQ(notice->find(hidden), std::string::npos) << hidden << " in " << *notice;
}

TEST_F(HttpTest, ImmediateRequestOvertakesTheQueue) {
    std::filesystem::create_directories(dir.File("www/q"));
    for (const char* name : {"a.txt", "b.txt", "c.txt", "now.txt"})
        dir.Write(std::string("www/q/") + name, name);
    // The first is answered only once the immediate one has reached the server too.
    ASSERT_TRUE(server.SetFault("/q/a.txt", "until", kHungMs, 1, 2));

    std::vector<plat::HttpResponse> replies;
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        plat::HttpClient::Get().Send(Get(std::string("q/") + name, &replies));
    // Wait until the first queued request is at the server, then send at once.
    ASSERT_TRUE(server.WaitForRequests(1));
    plat::HttpClient::Get().SendImmediate(Get("q/now.txt", &replies));
    ASSERT_TRUE(PumpUntil([&] { return replies.size() == 4; }));

    // The immediate one and the first queued one are answered together, so their replies may land in
    // either order; the server's log shows the overtaking.
    std::vector<std::string> data;
    for (const plat::HttpResponse& r : replies)
        data.push_back(r.data);
    std::sort(data.begin(), data.end());
    EXPECT_EQ(data, (std::vector<std::string>{"a.txt", "b.txt", "c.txt", "now.txt"}));
    auto log = server.Requests();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].target, "/q/a.txt");
    EXPECT_EQ(log[1].target, "/q/now.txt"); // ahead of b and c, which wait for a
    EXPECT_EQ(log[2].target, "/q/b.txt");
    EXPECT_EQ(log[3].target, "/q/c.txt");
}

TEST_F(HttpTest, ShutdownDropsQueuedRequestsAndLateReplies) {
    std::filesystem::create_directories(dir.File("www/s"));
    dir.Write("www/s/a.txt", "a");
    ASSERT_TRUE(server.SetFault("/s/a.txt", "slow", 200));
    std::vector<plat::HttpResponse> replies;
    for (int i = 0; i < 3; ++i)
        plat::HttpClient::Get().Send(Get("s/a.txt", &replies));
    plat::HttpClient::Get().Shutdown();
    plat::FrameQueue::Get().Pump();
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(plat::HttpClient::Get().GetOutstanding(), 0);

    // Usable again afterwards.
    plat::HttpClient::Get().Send(Get("s/a.txt", &replies));
    ASSERT_TRUE(PumpUntil([&] { return replies.size() == 1; }));
    EXPECT_EQ(replies[0].data, "a");
}

// A forked child has none of the parent's threads: what the parent had on its way is answered there as
// failed at the child's next frame, and the child's own requests start a worker anew.
TEST_F(HttpTest, AForkedChildFailsTheParentsRequestsAndSendsItsOwn) {
    std::filesystem::create_directories(dir.File("www/h"));
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        dir.Write(std::string("www/h/") + name, name);
    // Held until a third request reaches the server.
    ASSERT_TRUE(server.SetFault("/h/", "until", kHungMs, -1, 3));
    std::vector<plat::HttpResponse> replies;
    plat::HttpClient::Get().Send(Get("h/a.txt", &replies));
    plat::HttpClient::Get().Send(Get("h/d.txt", &replies)); // queued behind a
    plat::HttpClient::Get().SendImmediate(Get("h/b.txt", &replies));
    ASSERT_TRUE(server.WaitForRequests(2));

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int code = 0;
        if (!plat::HttpClient::Get().WaitForReplies(kHungMs)) code = 2;
        plat::FrameQueue::Get().Pump();
        if (replies.size() != 3) code = 3;
        for (const plat::HttpResponse& r : replies)
            if (r.succeed || r.errorBuffer.empty()) code = 4;
        if (plat::HttpClient::Get().GetOutstanding() != 0) code = 5;
        // The third request at the server lets every held one through, the parent's too.
        replies.clear();
        plat::HttpClient::Get().Send(Get("h/c.txt", &replies));
        if (code == 0 && !PumpUntil([&] { return replies.size() == 1; })) code = 6;
        if (code == 0 && (!replies[0].succeed || replies[0].data != "c.txt")) code = 7;
        std::_Exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The parent's own requests are answered in the parent as sent (the child's request let them through).
    ASSERT_TRUE(PumpUntil([&] { return replies.size() == 3; }));
    std::vector<std::string> data;
    for (const plat::HttpResponse& r : replies)
        data.push_back(r.data);
    std::sort(data.begin(), data.end());
    EXPECT_EQ(data, (std::vector<std::string>{"a.txt", "b.txt", "d.txt"}));
}

} // namespace
