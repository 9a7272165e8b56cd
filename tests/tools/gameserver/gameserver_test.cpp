/*
 * Drives a gameserver::LoopbackServer with HTTP requests and compares its answers with what lies
 * on disk. Each test gets a new temporary folder and a server whose root is the www folder inside
 * it, so a file written beside www is outside the root. Tests prepare the tree directly through
 * dir or by posting multipart uploads to the script paths, then read back statuses, bodies and
 * files. The later tests also steer the server's clock, faults and request log, which belong to
 * that one server and start anew with the next test.
 */
#include "support/TestSupport.h"
#include "tools/gameserver/LoopbackServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <thread>

namespace {

const char kBoundary[] = "---------------------------14737809831466499882746641449";
const std::string kType = std::string("multipart/form-data; boundary=") + kBoundary;

// Builds the multipart body that both the create and the delete script take; a delete passes an
// empty text, since the file name alone matters there. Each delimiter line is two dashes plus
// kBoundary, and the last one ends in two more dashes, which closes the form.
std::string Upload(const std::string& fileName, const std::string& text) {
    const std::string crlf = "\r\n", delim = std::string("--") + kBoundary;
    return crlf + delim + crlf + "Content-Disposition: form-data; name=\"data\"" + crlf + crlf + "complete" + crlf +
           delim + crlf + "Content-Disposition: form-data; name=\"mobileFile\"; filename=\"" + fileName + "\"" + crlf +
           "Content-Type: application/octet-stream" + crlf + crlf + text + crlf + delim + "--" + crlf;
}

// Splits at line feeds. A final line feed adds no empty entry, so "a\nb\n" gives two lines and the
// expected lists need no closing "".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Ok()); }
    std::string Www(const std::string& rel) const { return dir.File("www/" + rel); }

    // Must stay declared before server: the server's root path is built from it, and members are
    // destroyed in reverse order, so the server is gone before the folder is removed.
    testing_support::TempDir dir;
    gameserver::LoopbackServer server{dir.File("www")};
};

TEST_F(GameServerTest, NamesThatLeaveTheirFolderAreRefused) {
    dir.Write("secret.txt", "s");
    // Plain, percent-encoded and half-encoded ways up, then an empty path segment. Expecting 400
    // and not 404 tells a refused name from one that was looked up and not found.
    const char* targets[] = {"/../secret.txt", "/a/%2e%2e/%2e%2e/secret.txt", "/a/..%2fsecret.txt", "/a//b.txt"};
    for (const char* t : targets) {
        SCOPED_TRACE(t);
        auto r = server.Raw("GET", t);
        EXPECT_EQ(r.status, 400);
        // The secret's whole content is the letter s, so this also requires that the text of the
        // refusal holds no s.
        EXPECT_EQ(r.body.find('s'), std::string::npos);
    }
    for (const char* name : {"../evil.txt", "a/evil.txt", "..", "a\\evil.txt", "_Create_File.php"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(server.Raw("POST", "/up/_Create_File.php", Upload(name, "x"), kType).status, 400);
        EXPECT_EQ(server.Raw("POST", "/up/_Delete_File.php", Upload(name, ""), kType).status, 400);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("evil.txt")));
    EXPECT_FALSE(std::filesystem::exists(Www("evil.txt")));
    EXPECT_TRUE(std::filesystem::exists(dir.File("secret.txt")));
}

TEST_F(GameServerTest, RequestsItCannotServeGetAnAnswerAndTheServerGoesOn) {
    std::filesystem::create_directories(Www("up/taken"));
    // Longer than the 255 bytes that common Linux file systems allow for one name, so the file
    // calls themselves fail with an error other than "not found".
    const std::string tooLong(300, 'n');
    const struct {
        const char* name;
        std::string method, target, body;
        int status;
    } cases[] = {
        {"upload with a name too long", "POST", "/up/_Create_File.php", Upload(tooLong + ".txt", "x"), 400},
        {"upload named like a folder", "POST", "/up/_Create_File.php", Upload("taken", "x"), 400},
        {"delete of a name too long", "POST", "/up/_Delete_File.php", Upload(tooLong, ""), 200},
        {"read of a name too long", "GET", "/up/" + tooLong, "", 404},
        {"folder name too long", "GET", "/" + tooLong + "/_Read_File.php", "", 200},
    };
    // The ping after each case shows that the error ended that request and not the server.
    // Deleting or listing under an impossible name answers 200, as it does for a file or folder
    // that is absent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = server.Raw(c.method, c.target, c.body, c.body.empty() ? "" : kType);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(server.Raw("GET", "/_control/ping").body, "pong");
    }
    EXPECT_TRUE(std::filesystem::is_directory(Www("up/taken")));
}

// A name that is not UTF-8 cannot be written in a listing: it is not stored, and one put there by
// other means is left out, so that the folder's listing still answers.
TEST_F(GameServerTest, ANameThatIsNotUTF8IsNeitherStoredNorListed) {
    // The bytes ff and fe occur nowhere in valid UTF-8. In the name written to disk below, c3
    // opens a two-byte sequence that "(" cannot continue.
    EXPECT_EQ(server.Raw("POST", "/up/_Create_File.php", Upload("bad\xff\xfe.txt", "x"), kType).status, 400);
    EXPECT_EQ(server.Raw("POST", "/up/_Create_File.php", Upload("good.txt", "x"), kType).status, 200);
    dir.Write("www/up/other\xc3(.txt", "y");
    auto r = server.Raw("GET", "/up/_Read_File.php");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "good.txt\n#\n");
}

// The request log keeps its bodies within a bound of bytes: the oldest entries go first.
TEST_F(GameServerTest, TheLogKeepsALimitedAmountOfBodies) {
    // The 512 bytes left free hold the form's framing, so one request stays just under 1 MiB and
    // 70 of them exceed 64 MiB.
    const std::string body((1 << 20) - 512, 'b');
    for (int i = 0; i < 70; ++i)
        ASSERT_EQ(server.Raw("POST", "/up/_Create_File.php", Upload("f.txt", body), kType).status, 200);
    const std::string log = server.Raw("GET", "/_control/log").body;
    // Allows 100 bytes per request for what the log writes besides bodies. The lower bound of 60
    // MiB shows that old entries are dropped one by one as needed, not the whole log at once.
    EXPECT_LE(log.size(), size_t(64 << 20) + 70 * 100);
    EXPECT_GT(log.size(), size_t(60 << 20));
}

TEST_F(GameServerTest, LinksInsideTheRootAreConfinedByWhereTheyLead) {
    dir.Write("secret.txt", "s");
    dir.Write("www/g/own.txt", "mine");
    std::filesystem::create_directories(Www("g/up"));
    std::filesystem::create_symlink(dir.File("secret.txt"), Www("g/leak.txt"));
    // This link leads to the folder above the root, so paths through it have no ".." to give them
    // away.
    std::filesystem::create_symlink(dir.Path(), Www("g/out"));
    std::filesystem::create_symlink(Www("g/own.txt"), Www("g/up/alias.txt"));
    EXPECT_EQ(server.Raw("GET", "/g/leak.txt").status, 400);
    EXPECT_EQ(server.Raw("GET", "/g/out/secret.txt").status, 400);
    EXPECT_EQ(server.Raw("POST", "/g/_Create_File.php", Upload("leak.txt", "overwritten"), kType).status, 400);
    EXPECT_EQ(server.Raw("POST", "/g/out/_Create_File.php", Upload("new.txt", "x"), kType).status, 400);
    EXPECT_EQ(server.Raw("POST", "/g/_Delete_File.php", Upload("leak.txt", ""), kType).status, 400);
    // Writing through leak.txt would have changed this file, since opening a link for writing
    // follows it.
    EXPECT_EQ(dir.Read("secret.txt"), (std::vector<unsigned char>{'s'}));
    EXPECT_FALSE(std::filesystem::exists(dir.File("new.txt")));
    // The lists leave the leaving link out; a link that stays inside is served like its file.
    EXPECT_EQ(server.Raw("GET", "/g/_Read_File.php").body, "own.txt\n#\n");
    EXPECT_EQ(server.Raw("GET", "/g/up/alias.txt").body, "mine");
}

TEST_F(GameServerTest, CreateOverwritesDeleteRemovesAndListsLeaveScriptsOut) {
    EXPECT_EQ(server.Raw("POST", "/g/update/_Create_File.php", Upload("b.txt", "one"), kType).body, "OK");
    EXPECT_EQ(server.Raw("POST", "/g/update/_Create_File.php", Upload("b.txt", "two"), kType).body, "OK");
    EXPECT_EQ(server.Raw("POST", "/g/update/_Create_File.php", Upload("a.txt", ""), kType).body, "OK");
    dir.Write("www/g/update/_Read_File.php", "a stray copy of a script");
    EXPECT_EQ(server.Raw("GET", "/g/update/b.txt").body, "two");
    // Sorted by name, although b.txt was uploaded first. The stray file on disk neither replaces
    // the script's answer nor shows up in the list.
    EXPECT_EQ(server.Raw("GET", "/g/update/_Read_File.php").body, "a.txt\nb.txt\n#\n");
    EXPECT_EQ(server.Raw("GET", "/g/update/_Read_GamePVP.php?&Info=2001").body, "a.txt\nb.txt\n#\n");

    EXPECT_EQ(server.Raw("POST", "/g/update/_Delete_File.php", Upload("b.txt", ""), kType).body, "OK");
    auto again = server.Raw("POST", "/g/update/_Delete_File.php", Upload("b.txt", ""), kType);
    EXPECT_EQ(again.status, 200);
    // A repeated delete still succeeds; the empty body in place of "OK" is what tells that nothing
    // was there.
    EXPECT_EQ(again.body, "");
    EXPECT_EQ(server.Raw("GET", "/g/update/b.txt").status, 404);
    EXPECT_EQ(server.Raw("GET", "/g/empty/_Read_File.php").body, "");
}

TEST_F(GameServerTest, RankingLinesSortByScoreKeepEachUsersBestAndMarkTheAskedUser) {
    std::filesystem::create_directories(Www("g/pvp01"));
    // Hides the function Upload inside this test, so the files are written to disk directly. The
    // file name carries the score first and the user last.
    struct Upload {
        const char* name;
        const char* text;
    } uploads[] = {
        {"000000500_1000_alice.txt", "3|12|221|Alice|5|2|4|1500|1600|0|"},
        {"000000900_2000_bob.txt", "7|30|100|Bob|9|1|6|1900|1950|0|"},
        {"000000100_3000_carol.txt", "1|1|5|Carol|0|0|0|0|0|0|"},
        {"000000200_4000_alice.txt", "1|1|221|OldAlice|0|0|0|0|0|0|"}, // worse than her 500
        {"notaranking.txt", "x"},
    };
    for (const auto& u : uploads)
        dir.Write(std::string("www/g/pvp01/") + u.name, u.text);

    auto lines = Lines(server.Raw("GET", "/g/pvp01/_Read_GamePVP.php?uuid=alice&Info=0").body);
    // A row is rank, the text's first four fields, the score twice, the other fields reordered,
    // then the user. Alice's 5|2|4|1500|1600 becomes 5|4|1500|2|1600. Her 200 entry and the file
    // without a ranking name give no row.
    const std::vector<std::string> expected = {
        "TOP",
        "1|7|30|100|Bob|900|900|9|6|1900|1|1950|bob",
        "2|3|12|221|Alice|500|500|5|4|1500|2|1600|alice",
        "3|1|1|5|Carol|100|100|0|0|0|0|0|carol",
        "MYRANK",
        "2|3|12|221|Alice|500|500|5|4|1500|2|1600|alice",
        "AROUND",
        "1|7|30|100|Bob|900|900|9|6|1900|1|1950|bob",
        "2|3|12|221|Alice|500|500|5|4|1500|2|1600|alice",
        "3|1|1|5|Carol|100|100|0|0|0|0|0|carol",
    };
    EXPECT_EQ(lines, expected);

    // An unknown user gets the top rows only; the stage script answers the same way.
    auto unknown = Lines(server.Raw("GET", "/g/pvp01/_Read_GamePVP.php?uuid=nobody&Info=0").body);
    EXPECT_EQ(unknown, std::vector<std::string>(expected.begin(), expected.begin() + 4));
    std::filesystem::create_directories(Www("g/stage01"));
    dir.Write("www/g/stage01/000000012_5_dave.txt", "2|3|9|Dave|0|0|0|0|0|0|");
    // With a single entry, index 2 is the line after "TOP" and dave's row.
    EXPECT_EQ(Lines(server.Raw("GET", "/g/stage01/_Read_GameStage.php?uuid=dave&Info=0").body)[2], "MYRANK");
}

TEST_F(GameServerTest, ClockScriptsFollowTheInjectedClock) {
    // 2024-01-03 04:05:06 UTC, a Wednesday.
    ASSERT_TRUE(server.SetClock(1704254706));
    EXPECT_EQ(server.Raw("GET", "/c/game_gift/_GetTimer.php").body, "20240103 040506");
    std::istringstream date(server.Raw("GET", "/c/game_date/_Date_File.php").body);
    long long day, week, four, end, now, extra;
    std::string hash;
    date >> day >> week >> four >> end >> now >> extra >> hash;
    // Day 19725 since 1970. That count began on a Thursday, so adding 3 makes weeks turn on
    // Monday: 19728 / 7 gives week 2818, and 2818 / 4 gives 704.
    EXPECT_EQ(day, 1704254706 / 86400);
    EXPECT_EQ(week, (day + 3) / 7);
    EXPECT_EQ(four, week / 4);
    EXPECT_GT(end, now);
    EXPECT_LE(end - now, 28 * 86400);
    EXPECT_EQ(now, 1704254706);
    // The number read into extra is not checked; it is taken so that the closing mark lands here.
    EXPECT_EQ(hash, "#");
}

TEST_F(GameServerTest, FaultsApplyToTheirPathForTheirCountAndTheLogKeepsOrderAndBodies) {
    std::filesystem::create_directories(Www("f"));
    dir.Write("www/f/a.txt", "aaaa");
    ASSERT_TRUE(server.SetFault("/f/a.txt", "404", 0, 1));
    EXPECT_EQ(server.Raw("GET", "/f/a.txt").status, 404);
    EXPECT_EQ(server.Raw("GET", "/f/a.txt").body, "aaaa"); // the fault was used up
    // A path ending in a slash covers what lies below it, here a.txt.
    ASSERT_TRUE(server.SetFault("/f/", "empty"));
    auto empty = server.Raw("GET", "/f/a.txt");
    EXPECT_EQ(empty.status, 200);
    EXPECT_EQ(empty.body, "");
    server.Raw("POST", "/f/_Create_File.php", "raw body", "text/plain");

    auto log = server.Requests();
    // Three GETs and the POST: requests answered by a fault are logged too.
    ASSERT_EQ(log.size(), 4u); // control requests are not logged
    EXPECT_EQ(log[0].target, "/f/a.txt");
    EXPECT_EQ(log[3].method, "POST");
    EXPECT_EQ(log[3].body, "raw body");
    ASSERT_TRUE(server.Clear());
    EXPECT_TRUE(server.Requests().empty());
    // The file reads in full again, so Clear lifted the fault on /f/ along with emptying the log.
    EXPECT_EQ(server.Raw("GET", "/f/a.txt").body, "aaaa");
}

} // namespace

TEST_F(GameServerTest, AWaitForRequestsEndsWhenTheyArriveAndCountsAgainFromAClear) {
    EXPECT_FALSE(server.WaitForRequests(1, 50));
    // A waiter already waiting is woken by the request that completes the count.
    std::thread waiter([&] { EXPECT_TRUE(server.WaitForRequests(2)); });
    // Requests answered 404 count towards the wait as well.
    EXPECT_EQ(server.Raw("GET", "/a.txt").status, 404);
    EXPECT_EQ(server.Raw("GET", "/b.txt").status, 404);
    // Joined before the Clear below, which would otherwise take away the count the waiter needs; a
    // thread destroyed unjoined would also end the program.
    waiter.join();
    EXPECT_TRUE(server.WaitForRequests(2, 0));
    ASSERT_TRUE(server.Clear());
    EXPECT_FALSE(server.WaitForRequests(1, 0));
    // A count of 0 is met at once, even by an empty log and with no time to wait.
    EXPECT_EQ(server.Control("wait?count=0&timeout_ms=0"), "OK 0");
}
