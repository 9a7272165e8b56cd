/*
 * Compares upload bodies byte for byte with a form envelope written out by hand around text from
 * CXNetwork's own writers. That pins the envelope, the file names and the values handed to the
 * writers, while the save format itself is left to them. UploadTest captures requests and fixes
 * the clock, because ranking file names contain the time. ServerUploadTest checks what a server
 * stores and deletes. The last test feeds made-up replies to captured requests and checks the log
 * lines they cause.
 */
#include "platform/SaveWriter.h"
#include "NetFixture.h"

#include "constants/StringConstants.h"
#include "platform/FrameQueue.h"
#include "platform/Log.h"
#include "state/CXGameUISingletons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using net_test::NetFixture;
using net_test::ServerFixture;

namespace {

// Includes the two dashes that multipart puts before a boundary in the body. The Content-Type
// header names the boundary without them, hence the substr(2) in the header check.
const std::string kDelimiter = "-----------------------------14737809831466499882746641449";

// Ends after the blank line that closes the file part's headers, so the file's bytes follow
// directly. It is spelled out here rather than built with setDataStr, which would let a mistake
// there cancel itself out.
std::string Head(const std::string& player, const std::string& fileName) {
    return "\r\n" + kDelimiter + "\r\nContent-Disposition: form-data; name=\"data\"\r\n\r\ncomplete\r\n" + kDelimiter +
           "\r\nContent-Disposition: form-data; name=\"player\"\r\n\r\n" + player + "\r\n" + kDelimiter +
           "\r\nContent-Disposition: form-data; name=\"mobileFile\"; filename=\"" + fileName +
           "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
}
// The two dashes after the delimiter mark the end of the whole form.
const std::string kTail = "\r\n" + kDelimiter + "--\r\n";

class UploadTest : public ::testing::Test, public NetFixture {
protected:
    void SetUp() override {
        Record();
        SetUserID("U1");
        // 1700000000 seconds and 123000 microseconds appear in file names as the millisecond time
        // 1700000000123.
        plat::clock::SetFixedTime(1700000000, 123000);
    }
    // Built anew from the live records at each call. The expected text matches an upload only if
    // nothing changes those records in between.
    XGameDataLinks Links() {
        return XGameDataLinks{IO(), Params().m_iCampaignSlot,
                              CXGameUISingletons::ms_pSingleton->m_tGamePVPSavedID[0].fRankingScore};
    }
    // Posts one request and returns a reference into sent, which the next call clears, so a result
    // has to be used before posting again. If nothing was sent, the static empty request keeps the
    // caller from indexing an empty list.
    const plat::HttpRequest& Post(int id, float value = 0, int mode = 0) {
        XGameServerUpdate u = Update(mode, 0, value, "abc");
        sent.clear();
        net->OnPost(id, &u);
        EXPECT_EQ(sent.size(), 1u) << id;
        static const plat::HttpRequest none;
        return sent.empty() ? none : sent[0].request;
    }
};

class ServerUploadTest : public ::testing::Test, public ServerFixture {
protected:
    void SetUp() override { ASSERT_TRUE(server.Ok()); }
};

// Full paths, subfolders included, so a file left at any depth shows up in the comparison.
std::set<std::string> Listing(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        names.insert(e.path().string());
    return names;
}

} // namespace

TEST_F(UploadTest, SaveUploadBodyByteForByte) {
    const std::string text = CXNetwork::SetGameUploadDatas(Links(), nullptr);
    ASSERT_FALSE(text.empty());
    const plat::HttpRequest& r = Post(135);
    EXPECT_EQ(r.method, plat::HttpMethod::Post);
    EXPECT_EQ(r.url, c_strServerGame() + "update/_Create_File.php");
    ASSERT_EQ(r.headers.size(), 1u);
    EXPECT_EQ(r.headers[0], "Content-Type: multipart/form-data; boundary=" + kDelimiter.substr(2));
    EXPECT_EQ(r.body, Head("1", "U1.txt") + text + kTail);
}

TEST_F(UploadTest, DeleteUploadHasAnEmptyFilePart) {
    SetCloudID("C7");
    // The tail follows the head at once, which makes a file part of zero bytes. 136 names its file
    // by the cloud id plus ".txt", while 153 uses the record's target "abc" as it stands.
    EXPECT_EQ(Post(136).body, Head("1", "C7.txt") + kTail);
    EXPECT_EQ(Post(147).url, c_strServerAd() + "game_gift/_Delete_File.php");
    EXPECT_EQ(Post(153).body, Head("1", "abc") + kTail);
}

TEST_F(UploadTest, FormFieldsInNameOrder) {
    EXPECT_EQ(CXNetwork::setDataStr({}), "");
    // The fields are passed as b, a and come out as a, b. The text ends with an open delimiter,
    // ready for the file part; an empty set gives no delimiter at all.
    EXPECT_EQ(CXNetwork::setDataStr({{"b", "2"}, {"a", "1"}}),
              "\r\n" + kDelimiter + "\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n" + kDelimiter +
                  "\r\nContent-Disposition: form-data; name=\"b\"\r\n\r\n2\r\n" + kDelimiter);
}

TEST_F(UploadTest, RankingUploadsNameTheirFileByTheClampedScore) {
    struct Case {
        int id;
        float value;
        const char* fileName;
    };
    // Scores are padded to nine digits and cut, not rounded: 12.9 gives 000000012. 3e12 is capped
    // at 1000000000, and for 144 -1e30 stops at the lowest 64-bit integer, since converting a
    // float outside that range is undefined.
    const Case cases[] = {{139, 3e12f, "1000000000_1700000000123_U1.txt"},
                          {139, 12.0f, "000000012_1700000000123_U1.txt"},
                          {140, 12.9f, "000000012_1700000000123_U1.txt"},
                          {144, -1e30f, "-9223372036854775808_1700000000123_U1.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const plat::HttpRequest& r = Post(c.id, c.value, 1);
        const XGameUploadExt ext{0.0f, 0.0f}; // no owned hero: index 0, level 0
        // Ranking uploads put the user id in the player field, where the save uploads have "1".
        EXPECT_EQ(r.body, Head("U1", c.fileName) + CXNetwork::SetGameUploadRankings(Links(), &ext) + kTail);
    }
}

TEST_F(UploadTest, ModeUploadsCarryTheirScoreInTheExtension) {
    struct Case {
        int id;
        float value;
        XGameUploadExt ext;
    };
    // 141 caps its score at 10000000, so 25000000 becomes that. 143 uses the second field, caps at
    // 1e13 and drops the fraction, so 77.5 becomes 77.
    const Case cases[] = {{141, 25000000.0f, {10000000.0f, 0}},
                          {141, 0.0f, {0, 0}},
                          {142, 1234.0f, {1234.0f, 0}},
                          {143, 5e13f, {0, 1e13f}},
                          {143, 77.5f, {0, 77.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
        const std::string text = CXNetwork::SetGameUploadDatas(Links(), &c.ext);
        EXPECT_EQ(Post(c.id, c.value).body, Head("1", "U1.txt") + text + kTail);
    }
    // The shark's score stays out of the text.
    EXPECT_EQ(Post(143, 500.0f).body, Post(143, 0.0f).body);
}

TEST_F(UploadTest, PVPGiftMessage) {
    XGameServerUpdate u = Update(0, 0, 100.9f, "abc");
    u.fValue[2] = 5;
    // 100.9 is cut to 100 in the third place and fValue[2] fills the fifth. The first line falls
    // back in two ways: no record gives the player's own id, a record with an empty target gives
    // "gift".
    EXPECT_EQ(CXNetwork::SetCloudMessageDatas(&u), "abc\n0, 0, 100, 0, 5, \n");
    EXPECT_EQ(CXNetwork::SetCloudMessageDatas(nullptr), "U1\n0, 0, 0, 0, 0, \n");
    XGameServerUpdate nobody = Update();
    EXPECT_EQ(CXNetwork::SetCloudMessageDatas(&nobody), "gift\n0, 0, 0, 0, 0, \n");
    sent.clear();
    net->OnPost(151, &u);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request.body, Head("1", "abc.txt") + "abc\n0, 0, 100, 0, 5, \n" + kTail);
}

TEST_F(UploadTest, RestrictedAccountsUploadNoRankingScore) {
    CXGameUISingletons::ms_pSingleton->m_bGameRestrictions = 1;
    XGameServerUpdate u = Update(0, 0, 10, "abc");
    for (int id : {139, 140, 144, 141, 142, 143})
        net->OnPost(id, &u);
    // Six posts, three requests: 139, 140 and 144 are withheld and 141 to 143 still go out, in
    // that order. The withheld 139 stays marked as pending.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[0].request.url.find("arcade/"), std::string::npos);
    EXPECT_NE(sent[1].request.url.find("zoruzirazov/"), std::string::npos);
    EXPECT_NE(sent[2].request.url.find("shark/"), std::string::npos);
    EXPECT_EQ(State(139).bSend, 1);
}

TEST_F(ServerUploadTest, StoredByteForByteAndNothingLeftInTheWritableFolder) {
    SetUserID("U1");
    SetCloudID("C7");
    // The file for 136 to delete. It goes by the cloud id while 135 stores under the user id, so
    // the two posts touch different files.
    Put(GameFile("update/C7.txt"), "old copy");
    // Saves still being written would otherwise turn up after the listing and look like files the
    // upload left behind.
    plat::files::SaveWriter::Get().Wait();
    const std::set<std::string> before = Listing(save.Path());
    const std::string text = CXNetwork::SetGameUploadDatas(
        XGameDataLinks{IO(), 0, CXGameUISingletons::ms_pSingleton->m_tGamePVPSavedID[0].fRankingScore}, nullptr);
    net->OnPost(135, nullptr);
    net->OnPost(136, nullptr);
    // The server logs a request before it stores or deletes: the replies taken in a frame are the event.
    ASSERT_TRUE(PumpUntil([] { return plat::HttpClient::Get().GetOutstanding() == 0; }));
    ASSERT_EQ(WaitLogged(2).size(), 2u);
    std::ifstream in(GameFile("update/U1.txt"), std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, text);
    EXPECT_FALSE(std::filesystem::exists(GameFile("update/C7.txt")));
    plat::files::SaveWriter::Get().Wait();
    // The replies' handlers save records; the upload itself leaves nothing beside them.
    for (const std::string& f : Listing(save.Path()))
        if (!before.count(f)) {
            // A new file is accepted only with the extension .xpp.
            EXPECT_EQ(std::filesystem::path(f).extension(), ".xpp") << f;
        }
}

// A failed upload or cloud download says so in one info line; the reply's own lines are debug, and a
// delete that finds nothing to delete is no failure.
TEST_F(UploadTest, AFailedUploadOrDownloadSaysSoInOneInfoLine) {
    struct Case {
        int id;
        long code;
        const char* body;
        bool succeed;
        const char* line; // the one info line, or none
    };
    // Code 0 with succeed false stands for no answer at all. Status 200 alone is not success: an
    // HTML body fails 137 and an empty one fails 138, yet the delete 136 accepts an empty reply.
    const Case cases[] = {
        {137, 500, "", true, "upload failed: the cloud copy (request 137): status 500"},
        {137, 0, "", false, "upload failed: the cloud copy (request 137): no answer from the server"},
        {137, 200, "<html>busy</html>", true, "upload failed: the cloud copy (request 137): a web page"},
        {138, 200, "", true, "upload failed: the cloud copy's second file (request 138): an empty reply"},
        {135, 404, "", true, "upload failed: the cloud update copy (request 135): not found on the server (status 404)"},
        {136, 503, "", true, "upload failed: the cloud update copy's delete (request 136): status 503"},
        {136, 200, "", true, nullptr},
        {135, 200, "OK", true, nullptr},
        {23, 500, "", true, "cloud download failed: the uploaded copy (request 23): status 500"},
        {22, 0, "", false, "cloud download failed: the update copy (request 22): no answer from the server"},
        {23, 404, "", true, nullptr}, // no uploaded copy: the update copy is asked for
    };
    SetCloudID("C7");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SCOPED_TRACE(c.code);
        XGameServerUpdate u = Update(0, 0, 0, "");
        sent.clear();
        // Ids from c_iFirstPostID upward are uploads and go through OnPost; 22 and 23 lie below
        // it.
        if (c.id >= CXNetwork::c_iFirstPostID)
            net->OnPost(c.id, &u);
        else
            net->OnSend(c.id, &u);
        ASSERT_EQ(sent.size(), 1u);
        // A copy, because answering can send again: a 404 for 23 asks for the update copy, and
        // adding to sent may move its elements.
        const plat::HttpRequest request = sent[0].request;
        // Two captures run side by side: this one is limited to the info level, the other also
        // sees the debug line "response completed". Both must exist before the answer is given.
        plat::LogCapture info(plat::LogLevel::Info);
        plat::LogCapture all;
        Answer(request, c.code, c.body, c.succeed);
        plat::FrameQueue::Get().Pump();
        EXPECT_EQ(info.Lines(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
        EXPECT_TRUE(all.Contains("response completed"));
    }
}
