// The end screens of the PVP-type modes over real records, with the Java side scripted (network on or
// off) and a loopback game server the settlement's posts reach; participants are fixture players.
#pragma once

#include "ResultsFixture.h"

#include "constants/ConstantSettings.h"
#include "platform/FrameQueue.h"
#include "platform/HttpClient.h"
#include "platform/JavaBridge.h"
#include "platform/ScriptedJavaHost.h"
#include "render/CXRender2D.h"
#include "shell/CXGameInBuy.h"
#include "stage/CXGameRankingPVP.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "state/GameRecords.h"
#include "support/ServerWaits.h"
#include "tools/gameserver/LoopbackServer.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace pvp_test {

// The texts a frame drew.
struct XShownText {
    std::string text;
    PVRTVec2 pos;
    float size;
};
inline std::vector<XShownText>& ShownTexts() {
    static std::vector<XShownText> texts;
    return texts;
}

class PvPTest : public results_test::ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        plat::JavaBridge::SetHost(&java);
        java.SetConnected(true);
        if (!CXGameInBuy::ms_pSingleton) MakeSingleton<CXGameInBuy>();
        UseServer();
        CXRender2D::m_pfnTextWatch = [](int, const std::string& t, PVRTVec2 pos, float size, PVRTVec3) {
            ShownTexts().push_back({t, pos, size});
        };
    }
    void TearDown() override {
        CXRender2D::m_pfnTextWatch = nullptr;
        ShownTexts().clear();
        plat::HttpClient::Get().Shutdown();
        plat::FrameQueue::Get().Reset();
        ResultsTest::TearDown();
        plat::JavaBridge::SetHost(nullptr);
        constants::ResetConstantSettings();
    }

    CXFileIOOptionsExt& Ext() { return host->Ext(); }
    int64_t& Word(int ofs) { return Ext().Word(ofs); }
    CXGameUIPlayType& Play() { return *CXGameUIPlayType::ms_pSingleton; }
    CXGameUISingletons& Data() { return *CXGameUISingletons::ms_pSingleton; }

    // The standing as the options-extension record holds it.
    void Standing(int64_t score, int64_t tier, int64_t floor) {
        Word(OFS_OPTIONSEXT_PVP_SCORE) = score;
        Word(OFS_OPTIONSEXT_PVP_TIER) = tier;
        Word(OFS_OPTIONSEXT_PVP_TIER_FLOOR) = floor;
    }
    int64_t Score() { return Word(OFS_OPTIONSEXT_PVP_SCORE); }
    int64_t Tier() { return Word(OFS_OPTIONSEXT_PVP_TIER); }
    int64_t Floor() { return Word(OFS_OPTIONSEXT_PVP_TIER_FLOOR); }

    // A participant of slot j: a real player with a user id, a gift flag and a portrait hero unit in its army.
    XGameUploadDatas& Participant(int j, const std::string& name, int kills, int portrait = 3, int gift = 1) {
        XGameUploadDatas& d = Data().m_tGamePVPPlayer[j];
        d.strNickname = name;
        d.strUserID = "uid_" + name;
        d.iNation = 10 + j;
        d.iPortraitID = portrait;
        d.iLevel = 4;
        d.bGift = gift;
        P().m_XGameVSPlayer[j][portrait].iLV = 1;
        World().m_iSideKills[j] = kills;
        return d;
    }
    // A PVP battle of n participants (2, 4 or 6), the reward and the loss gold set as the lobby sets them.
    void Battle(int n, int gold, int gems = 0, int loseGold = 0) {
        P().m_iGameMode = ID_BATTLEMODE_PVP;
        P().m_iBasesPerSide = n / 2;
        P().m_iBattlePVPReward = gold;
        P().m_iBattleRewardGems = gems;
        P().m_iBattleLoseGold = loseGold;
        static const char* const kNames[6] = {"me", "red", "ally", "blue", "ally2", "green"};
        for (int j = 0; j < n; ++j) Participant(j, kNames[j], 0);
    }
    void Won() {
        S().m_iStageClearFrame = 1;
        S().m_bGameResultSet = 1;
    }
    void Lost() { S().m_iGameOverFrame = 1; }

    const CXGameRankingPVP* Row(int side) {
        for (const CXGameRankingPVP* r : S().m_vGameRankingPVP)
            if (r->iSide == side) return r;
        return nullptr;
    }
    std::vector<int> Sides() {
        std::vector<int> sides;
        for (const CXGameRankingPVP* r : S().m_vGameRankingPVP) sides.push_back(r->iSide);
        return sides;
    }

    // One frame; its texts replace the kept ones.
    void DrawnFrame() {
        ShownTexts().clear();
        Frame();
    }
    bool Drawn(const std::string& text, float x, float y) const {
        for (const XShownText& s : ShownTexts())
            if (s.text == text && s.pos.x == x && s.pos.y == y) return true;
        return false;
    }
    // The text the next frame draws at a point ("" when none).
    std::string TextAt(float x, float y) {
        DrawnFrame();
        for (const XShownText& s : ShownTexts())
            if (s.pos.x == x && s.pos.y == y) return s.text;
        return "";
    }

    // The server's requests once n of them arrived (or the time ran out), and the client's server root on it.
    void UseServer() { constants::SetSetting(constants::Setting::ServerRoot, server.Root()); }
    std::vector<gameserver::LoggedRequest> Logged(size_t n, int ms = 120000) {
        return testing_support::LoggedAfterReplies(server, n, ms);
    }

    plat::ScriptedJavaHost java;
    testing_support::TempDir www;
    gameserver::LoopbackServer server{www.Path()};
};

} // namespace pvp_test
