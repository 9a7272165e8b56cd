// A broken or hostile server, one way of answering per row, through the loopback server's faults: the
// save records stay byte for byte, no server copy is deleted, and no reply grows past its bound.
#include "platform/SaveWriter.h"
#include "NetFixture.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "state/CXFileIOBase.h"
#include "state/CXGameUISingletons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

using net_test::ServerFixture;

namespace {

std::map<std::string, std::string> Files(const std::string& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return out;
}

// The names of the records that differ (the contents are too long to show).
std::vector<std::string> Changed(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
    std::vector<std::string> out;
    for (const auto& [name, bytes] : a) {
        auto it = b.find(name);
        if (it == b.end() || it->second != bytes) out.push_back(name);
    }
    for (const auto& [name, bytes] : b)
        if (!a.count(name)) out.push_back(name);
    return out;
}

const std::string kGift = "u1\n0, 0, 500, 7, 0, \n";

// Every "cut off after N bytes" of the log, with the limit it names: N never passes the limit.
int CheckCutOffs(const plat::LogCapture& log) {
    int n = 0;
    for (const std::string& line : log.Lines()) {
        const size_t limit = line.find("reply past its limit of ");
        const size_t after = line.find("cut off after ");
        if (limit == std::string::npos || after == std::string::npos) continue;
        const unsigned long long bound = std::strtoull(line.c_str() + limit + 24, nullptr, 10);
        const unsigned long long kept = std::strtoull(line.c_str() + after + 14, nullptr, 10);
        EXPECT_LE(kept, bound) << line;
        EXPECT_LE(bound, CXNetwork::c_iSaveTextReplyLimit) << line;
        ++n;
    }
    return n;
}

class HostileReplyTest : public ::testing::Test, public ServerFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Ok());
        // A fixed clock: the host's daily resets would save records when the day turns.
        plat::clock::SetFixedTime(1799000000);
        SetUserID("u1");
        SetCloudID("u1");
        Put(ConfigFile("game_gift/u1.txt"), kGift);
        Put(ConfigFile("game_version.txt"), "12 10 #");
        Put(ConfigFile("game_params.txt"), "1 2 3 #");
        // A whole copy of the player's own game: restored, it would still rewrite several records.
        XGameDataLinks links{IO(), Params().m_iCampaignSlot,
                             CXGameUISingletons::ms_pSingleton->m_tGamePVPSavedID[0].fRankingScore};
        Put(GameFile("upload/u1.txt"), CXNetwork::SetGameUploadDatas(links, nullptr));
        IO().OnSaveAll();
    }
    void TearDown() override { plat::clock::SetFixedTime(0); }

    void Send(const std::vector<int>& ids) {
        for (int id : ids) {
            net->ReleaseRequest(id);
            XGameServerUpdate none;
            net->OnSend(id, id == 16 || id == 23 ? &none : nullptr);
        }
    }
    bool Settled() {
        return PumpUntil(
            [&] {
                for (int id : {8, 9, 14, 16, 22, 23, 60, 136, 145, 147})
                    if (State(id).bSend) return false;
                return true;
            },
            30000);
    }
};

} // namespace

TEST_F(HostileReplyTest, NoHostileReplyChangesARecordOrDeletesACopy) {
    struct Row {
        const char* name;
        std::string path;
        const char* mode;
        long size;
        std::string text;
        bool cutOff;
        std::vector<int> ids = {8, 9, 14, 16, 23, 60};
    };
    const std::string gift = ConfigPath("game_gift/u1.txt");
    const Row rows[] = {
        {"endless body", "/", "endless", 0, "", true},
        {"body past the kind's limit", "/", "big", long(CXNetwork::c_iSaveTextReplyLimit) + 1, "", true},
        {"a short kind's body past its limit", "/", "big", long(CXNetwork::c_iShortReplyLimit) + 1, "", true},
        {"HTML with 200", "/", "html", 0, "", false},
        // The timer takes any worded reply (a first word that is no number is a date of 0): not sent here.
        {"random text", "/", "random", 7, "", false, {8, 9, 14, 16, 23}},
        {"binary", "/", "binary", 3, "", false},
        {"302 with the valid body", "/", "status:302", 0, "", false},
        {"429 with the valid body", "/", "status:429", 0, "", false},
        {"a gift of another player", gift, "text", 0, "u2\n0, 0, 500, 7, 0, \n", false, {16}},
        {"the player's ids in every field", gift, "text", 0, "12345, 12345, 12345, 12345, 12345, \n", false, {16}},
        {"a gift past int64", gift, "text", 0, "u1\n0, 0, 99999999999999999999, 7, 0, \n", false, {16}},
        {"a gift with a stray byte", gift, "text", 0, "u1\n0, 0, 5\xff" "00, 7, 0, \n", false, {16}},
    };
    // The lobby's first frames repair the saved decks in memory and save them: done before any row.
    Frame();
    Frame();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host->Release();
        ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
        const auto before = Files(save.Path());
        ASSERT_TRUE(server.Clear());
        ASSERT_TRUE(server.SetFault(row.path, row.mode, 1000, -1, row.size, row.text));
        plat::LogCapture log;
        Send(row.ids);
        ASSERT_TRUE(Settled());
        ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
        EXPECT_EQ(Changed(Files(save.Path()), before), std::vector<std::string>{});
        EXPECT_EQ(State(16).bRecv, 0);
        EXPECT_EQ(State(23).bRecv, 0);
        EXPECT_EQ(State(60).bRecv, 0);
        EXPECT_TRUE(std::filesystem::exists(ConfigFile("game_gift/u1.txt")));
        EXPECT_TRUE(std::filesystem::exists(GameFile("upload/u1.txt")));
        for (const auto& r : server.Requests())
            EXPECT_EQ(r.method, "GET") << r.target;
        if (row.cutOff) {
            EXPECT_GE(CheckCutOffs(log), 1);
        }
    }
    // With the faults gone the same files are read as before.
    ASSERT_TRUE(server.Clear());
    Send({16, 8});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(State(16).bRecv, 1);
    EXPECT_EQ(Params().m_iGameVersion[1], 10);
    EXPECT_FALSE(std::filesystem::exists(ConfigFile("game_gift/u1.txt")));
}

TEST_F(HostileReplyTest, TheVersionReaderLogsAReplyOnce) {
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += std::to_string(i) + " " + std::to_string(i + 1) + " ";
    Put(ConfigFile("game_version.txt"), text + "#");
    plat::LogCapture log;
    net->OnSend(8, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return State(8).bSend == 0; }));
    EXPECT_EQ(State(8).bRecv, 1);
    EXPECT_EQ(Params().m_iGameVersion[0], 4999);
    EXPECT_EQ(Params().m_iGameVersion[1], 5000);
    EXPECT_EQ(log.Count("Game Code iOS"), 1);
    EXPECT_EQ(log.Count("Game Code AOS"), 1);
}
