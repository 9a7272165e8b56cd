// The scene's ranking lists, the uploaded ranking scores, the user-info request and the ranking
// window group's states.
#include "shell/UIHostFixture.h"

#include "platform/Log.h"
#include "shell/CXGamesMain.h"
#include "shell/RecordBytes.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIGameServer.h"
#include "state/CXFileIODeviceID.h"
#include "state/GameRecords.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Keeps the requests the client hands over.
class Kept : public XNetSender {
public:
    // The network takes ownership of the sender, so the requests go into the caller's vector,
    // where the test can still read them.
    explicit Kept(std::vector<plat::HttpRequest>& out) : m_out(out) {}
    void Send(plat::HttpRequest r) override { m_out.push_back(std::move(r)); }
    // Both ways of sending fill the same vector, so its order is the order of the calls whichever
    // one the client uses.
    void SendImmediate(plat::HttpRequest r) override { m_out.push_back(std::move(r)); }

private:
    std::vector<plat::HttpRequest>& m_out;
};

// Wires the engine to the view and puts a recording sender in the network, so a test reads its
// requests from sent. The destructor body runs before the base fixtures are torn down, so the
// engine has let go of the view by then.
class RankingListsTest : public ::testing::Test, public shell_test::UIHostFixture, public shell_test::EngineWithNetwork {
protected:
    RankingListsTest() {
        engine->m_pViewEntry = &view;
        Network().SetSender(std::make_unique<Kept>(sent));
        std::strcpy(DeviceID().strUserID, "me");
    }
    ~RankingListsTest() override { engine->m_pViewEntry = nullptr; }
    // Sets the stage progress, which feeds both the stage score and the threshold of the user-info
    // request.
    void Progress(int64_t stage) { Game().fStage[0] = stage; }
    std::vector<plat::HttpRequest> sent;
    testing_support::HeadlessGL gl;
};

TEST_F(RankingListsTest, EntriesAppendInCallOrderAndAreOwnedByTheirList) {
    CXGameUIGameServer* first = Scene().CreateRanking(3);
    CXGameUIGameServer* second = Scene().CreateRanking(3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    // Kept as a reference across the release below: the list is emptied in place, so the same
    // object can be checked afterwards.
    const auto& list = Scene().m_tGameRankingList[3];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.front(), first);
    EXPECT_EQ(list.back(), second);
    EXPECT_EQ(first->m_iRankingType, 3);
    EXPECT_EQ(second->m_iRankingType, 3);
    Scene().CreateRanking(7)->strUserID = "kept";
    for (int n : {-1, 8}) {
        plat::LogCapture log;
        EXPECT_EQ(Scene().CreateRanking(n), nullptr);
        EXPECT_TRUE(log.Contains("no such list")) << n;
    }
    // No own entry exists for these numbers, and the answer is null even for 0 and 5, which are
    // valid list numbers.
    for (int n : {-3, 0, 5})
        EXPECT_EQ(Scene().CreateRankingMy(n), nullptr);
    // Emptied with its entries (the sanitizer build sees any left behind); other lists keep theirs.
    Scene().ReleaseRanking(3);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Scene().m_tGameRankingList[7].size(), 1u);
    plat::LogCapture log;
    Scene().ReleaseRanking(8);
    EXPECT_TRUE(log.Contains("no such list"));
}

TEST_F(RankingListsTest, RankingScores) {
    struct Case {
        int64_t wins, losses, rating;
        float pvp;
    };
    // The score is the rating plus the win rate in percent: 3 wins and 1 loss on 640 give 640 + 75
    // = 715. With no games played the rating stands alone, so nothing is divided by zero.
    const Case cases[] = {{0, 0, 640, 640}, {1, 0, 640, 740}, {3, 1, 640, 715}, {0, 1, 0, 0},
                          // Only the low 32 bits count as wins and losses.
                          {(int64_t(1) << 32) + 2, int64_t(5) << 32, 10, 110}};
    // In the last case the words cut to 32 bits are 2 wins and 0 losses, giving 10 + 100 = 110;
    // read in full, the losses would pull the rate down to about 17 percent.
    for (const Case& c : cases) {
        Ext().Word(CXFileIOOptionsExt::OFS_PVPWIN) = c.wins;
        Ext().Word(CXFileIOOptionsExt::OFS_PVPLOSE) = c.losses;
        Ext().Word(CXFileIOOptionsExt::OFS_PVPRATING) = c.rating;
        EXPECT_FLOAT_EQ(CXGameUIScene::GetRankingScorePVP(), c.pvp) << c.wins << "/" << c.losses;
    }
    Progress(57);
    // Unlike the PVP score, these are passed on unchanged: the stage from the progress, the other
    // two from their option words.
    Ext().Word(896) = 4100;
    Ext().Word(696) = 2300;
    EXPECT_EQ(CXGameUIScene::GetRankingScoreStage(), 57.0f);
    EXPECT_EQ(CXGameUIScene::GetRankingScoreArcade(), 4100.0f);
    EXPECT_EQ(CXGameUIScene::GetRankingScoreZoruzirazov(), 2300.0f);
}

TEST_F(RankingListsTest, TheFourUploadsGoInOrder) {
    Scene().GameDataUploadRankings();
    // Asserted, not just expected, because the loop below indexes sent up to 3.
    ASSERT_EQ(sent.size(), 4u);
    const char* folders[] = {"stage01/", "pvp01/", "arcade/", "zoruzirazov/"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NE(sent[k].url.find(folders[k]), std::string::npos) << sent[k].url;
        // Upload k belongs to request 139 + k, so the stage score uses 139 and the last folder
        // 142.
        EXPECT_EQ(Network().m_XRequest[139 + k].bSend, 1) << k;
    }
}

TEST_F(RankingListsTest, UserInfoIsAskedForFromStageNineteen) {
    for (int64_t stage : {18, 19}) {
        // Reset on each pass, so that bSend can only come from this pass's call.
        Network().m_XRequest[116] = XNetRequestState();
        Scene().m_iUIRankingUserInfo = 1;
        Progress(stage);
        Scene().OnSetUserInfo();
        // The flag is used up at stage 18 too, where no request is made, so the question is not
        // repeated on a later step.
        EXPECT_EQ(Scene().m_iUIRankingUserInfo, 0);
        // The client keeps the request pending without sending it.
        EXPECT_EQ(Network().m_XRequest[116].bSend, stage >= 19 ? 1 : 0) << stage;
        EXPECT_TRUE(sent.empty());
    }
}

TEST_F(RankingListsTest, TheRankingGroupHoldsTheChainOnlyWhileItsStateIsSet) {
    // One entry in list 1, to show that stepping and drawing the group in any of these states
    // leaves the lists alone.
    Scene().CreateRanking(1);
    for (int state : {0, 1, 4, 7, 11, 12}) {
        Scene().m_iUIRanking = state;
        Scene().OnMoveUIMiniShop();
        Scene().OnDrawUIMiniShop();
        EXPECT_EQ(Scene().IsLobbyWindowOpen(), state != 0) << state;
        EXPECT_EQ(Scene().m_iUIRanking, state);
        EXPECT_EQ(Scene().m_tGameRankingList[1].size(), 1u) << state;
    }
    // The zombies lobby stays shut while its flag is 0.
    Scene().m_iUIRanking = 0;
    // Neither the step nor the draw may raise the flag by itself.
    Scene().OnMoveUIBattleZombiesMode();
    Scene().OnDrawUIBattleZombiesMode();
    EXPECT_EQ(Scene().m_iBattleZombiesMode, 0);
}

} // namespace
