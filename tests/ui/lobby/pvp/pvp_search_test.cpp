// The opponent search against the loopback server (five uploaded players) and the build of the PVP
// window step for leagues 0, 3 and 6: recorded results, and no save record touched.
#include "net/NetFixture.h"

#include "platform/Log.h"
#include "platform/SaveWriter.h"
#include "support/RecordedText.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/pvp/PVPBuildTables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using net_test::ServerFixture;

namespace {

std::map<std::string, std::string> Files(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const auto& f : std::filesystem::recursive_directory_iterator(folder)) {
        if (!f.is_regular_file()) continue;
        std::ifstream in(f.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        out[f.path().string()] = text.str();
    }
    return out;
}

class PVPSearchTest : public ::testing::Test, public ServerFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Ok());
        SetUserID("me");
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Side 1 as the build leaves it.
    std::string Dump() {
        const CXGameUIParams& p = Params();
        std::ostringstream out;
        for (int i = 0; i < 62; ++i)
            if (p.m_XGameVSPlayer[1][i].iLV != 0) out << i << "=" << p.m_XGameVSPlayer[1][i].iLV << " ";
        out << "| base";
        for (int r = 0; r < 14; ++r) out << " " << p.m_XGameBaseLV[1][r].iLV;
        out << " T" << p.m_XGameBaseLV[1][0].iFamily << " | ";
        for (int j = 0; j < 20; ++j) out << scene_buttons::BattleItemCount(p.m_XFactoryItems[1][j]);
        out << "/";
        for (int j = 0; j < 9; ++j) out << scene_buttons::BattleItemCount(p.m_XDefenseItems[1][j]);
        const XGamePVPSide& s = Scene().m_XGamePVPSide[1];
        out << " | " << s.iRank << " " << s.iPoint << " " << s.iNation << " " << s.iWin << " " << s.iLose << " | "
            << p.m_iBattlePVPReward << " " << p.m_iBattleRewardGems << " " << p.m_iBattleLoseGold << " "
            << Scene().m_iEnemyTrophyLv;
        return out.str();
    }
};

TEST_F(PVPSearchTest, SearchThenBuildForThreeLeagues) {
    const std::string text = CXNetwork::SetGameUploadDatas(XGameDataLinks{IO(), 0, 0}, nullptr);
    for (int n = 1; n <= 5; ++n)
        Write(GameFile("update/player0" + std::to_string(n) + ".txt"),
              "Player0" + std::to_string(n) + text.substr(text.find('\n')));

    // The built sides are recorded in data/pvp_search_replay.txt (PVP_SEARCH_RECORD=1 re-records).
    struct Case {
        int G, L;
    };
    const Case cases[] = {{0, 0}, {1, 3}, {2, 6}};
    std::string replay;
    CXGameUIScene& scene = Scene();
    // What the window's opening leaves: the deck heroes' levels and the averages.
    float heroLV[62] = {};
    float baseLV[14] = {};
    for (int i : {0, 2, 3, 5, 12, 13}) heroLV[i] = static_cast<float>(8 + i);
    scene.m_pPVPHeroLV = heroLV;
    scene.m_pPVPBaseLV = baseLV;
    scene.m_fBattlePVPModeHeroLV = 14;
    scene.m_fBattlePVPModeBaseLV = 6;
    for (const Case& c : cases) {
        scene_records::SetOptionsExtWord(pvp_build::OFS_PVP_LEAGUE_GROUP, c.G);
        scene_records::SetOptionsExtWord(pvp_build::OFS_PVP_SELECTED_LEAGUE, c.L);
        scene_records::SetOptionsExtWord(pvp_build::OFS_PVP_VSMODE, 1);
        scene.m_bOpenPVP = 3; // past its opening and load frame: the levels and downloads above stand
        std::srand(17);
        scene.SetBattleVSmodeMatch();
        scene.SetBattleVSmodeSwitch(1);
        net->m_iVSRequestID = 0;
        net->OnSend(25, nullptr);
        ASSERT_TRUE(PumpUntil([&] {
            for (int id = 25; id <= 30; ++id)
                if (State(id).bSend != 0) return false;
            return true;
        }));
        EXPECT_FALSE(CXGameUISingletons::ms_pSingleton->m_strGamePVPDevice[4].empty()) << "the five names listed";
        plat::files::SaveWriter::Get().Wait();
        const auto before = Files(save.Path());
        std::srand(23);
        {
            plat::LogCapture quiet;
            scene.OnMoveGameModePVP();
        }
        EXPECT_EQ(scene.m_iBattleVSmodeMatch, 2) << "built once; the check counts on";
        const std::string dump = Dump();
        replay += "# G" + std::to_string(c.G) + " L" + std::to_string(c.L) + "\n" + dump +
                  (dump.empty() || dump.back() != '\n' ? "\n" : "");
        EXPECT_EQ(Params().m_iBattleSelectedStage, c.L);
        plat::files::SaveWriter::Get().Wait();
        EXPECT_EQ(Files(save.Path()) == before, true) << "the build changes no save record";
    }
    scene.m_pPVPHeroLV = nullptr;
    scene.m_pPVPBaseLV = nullptr;    testing_support::ExpectRecordedText(replay, __FILE__, "pvp_search_replay.txt", "PVP_SEARCH_RECORD");
}

} // namespace
