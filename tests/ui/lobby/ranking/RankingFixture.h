// A lobby scene whose main layer holds a server client, with the Java side online; requests go to a
// recorder or to the loopback game server. Rows are fixture entries or the server's.
#pragma once

#include "ui/lobby/windows/WindowsFixture.h"

#include "constants/ConstantSettings.h"
#include "net/CXNetwork.h"
#include "platform/FrameQueue.h"
#include "platform/HttpClient.h"
#include "platform/JavaBridge.h"
#include "platform/ScriptedJavaHost.h"
#include "shell/CEditBox.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGamesMain.h"
#include "state/CXFileIODeviceID.h"
#include "state/CXGameUIGameServer.h"
#include "state/GameRecords.h"
#include "support/ServerWaits.h"
#include "tools/gameserver/LoopbackServer.h"
#include "ui/lobby/ranking/RankingList.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ranking_test {

class Kept : public XNetSender {
public:
    explicit Kept(std::vector<plat::HttpRequest>& out) : m_out(out) {}
    void Send(plat::HttpRequest r) override { m_out.push_back(std::move(r)); }
    void SendImmediate(plat::HttpRequest r) override { m_out.push_back(std::move(r)); }

private:
    std::vector<plat::HttpRequest>& m_out;
};

class RankingTest : public windows_test::WindowsTest {
protected:
    RankingTest() {
        plat::JavaBridge::SetHost(&java);
        java.SetConnected(true);
        if (!CXGameInBuy::ms_pSingleton) MakeSingleton<CXGameInBuy>();
        m_engine->m_pGamesMain = new CXGamesMain();
        m_engine->OnCreateNetwork();
        std::strcpy(DeviceID().strUserID, "me");
        std::strcpy(DeviceID().strNickname, "Captain");
        Game().fStage[0] = 20; // past the PVP tab's lock
    }
    ~RankingTest() override {
        plat::HttpClient::Get().Shutdown();
        plat::FrameQueue::Get().Reset();
        CXGamesMain* layer = m_engine->m_pGamesMain;
        m_engine->m_pGamesMain = nullptr;
        layer->Release();
        plat::DrainAutoreleasePool();
        plat::JavaBridge::SetHost(nullptr);
        constants::ResetConstantSettings();
    }

    CXNetwork& Net() { return *CXEngine::GetNetwork(); }
    void Record() { Net().SetSender(std::make_unique<Kept>(sent)); }
    void UseServer() { constants::SetSetting(constants::Setting::ServerRoot, server->Root()); }
    int64_t& Word(int ofs) { return Ext().Word(ofs); }
    int64_t& Params64(int entry) { return IO().m_pXFileIOGameParamsUint64->m_pClass->m_iValues[entry]; }
    ranking_list::XRowScroll& Scroll() { return ranking_list::Scroll(Scene()); }
    ranking_list::XListScrollMotion& Motion() { return ranking_list::Motion(Scene()); }
    ranking_list::XListDrag& Drag() { return ranking_list::Drag(Scene()); }

    // A row of ranking list `list` (the scene owns it).
    CXGameUIGameServer& Row(int list, const std::string& id, int rank, int nation = 0) {
        auto* e = new CXGameUIGameServer();
        e->strUserID = id;
        e->strNickname = "N_" + id;
        e->m_iRank = rank;
        e->iNation = nation;
        Scene().m_tGameRankingList[list].push_back(e);
        return *e;
    }
    void Rows(int list, int n) {
        for (int i = 0; i < n; ++i) Row(list, "p" + std::to_string(i), i);
    }

    // The centre of a window-sheet element's touch box.
    PVRTVec2 Centre(int motion, int frame, PVRTVec3 scale, PVRTVec3 pos) {
        PVRTVec2 at, size;
        EXPECT_TRUE(lobby_window::ElementRect(Scene().m_pXSpriteUI[68], motion, frame, scale, pos, at, size));
        return at + size * 0.5f;
    }
    // A touch that begins on an element, for one frame.
    void Press(PVRTVec2 p) {
        Touch(TOUCH_PHASE_BEGAN, p.x, p.y);
        Step();
    }
    // Frames until the window's sheets are in (the menu loads run in the draw step).
    void Settle(int frames = 6) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // One frame with the finger moved from y0 to y1 (game y).
    void Move(float y0, float y1) {
        CXSystems::GetMouse()->Set(TOUCH_PHASE_MOVED, PVRTVec2(568, 640 - y1), PVRTVec2(568, 640 - y0));
        Step();
    }
    // A finger drag through the list: down, n moves of dy, up.
    void Swipe(float dy, int moves) {
        float y = 400;
        Touch(TOUCH_PHASE_BEGAN, 568, y);
        Step();
        for (int i = 0; i < moves; ++i) {
            CXSystems::GetMouse()->Set(TOUCH_PHASE_MOVED, PVRTVec2(568, 640 - (y + dy)), PVRTVec2(568, 640 - y));
            y += dy;
            Step();
        }
        Touch(TOUCH_PHASE_ENDED, 568, y);
        Step();
    }

    // Requests sent so far whose URL holds part.
    int Sent(const std::string& part) const {
        int n = 0;
        for (const plat::HttpRequest& r : sent)
            if (r.url.find(part) != std::string::npos) ++n;
        return n;
    }
    // The server's requests once n of them arrived, the replies pumped meanwhile.
    std::vector<gameserver::LoggedRequest> Logged(size_t n, int ms = 120000) {
        return testing_support::LoggedAfterReplies(*server, n, ms);
    }
    // Frames (replies pumped) until done() holds or the time runs out.
    template <class F> bool StepUntil(F done, int ms = 120000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < deadline) {
            // Each frame comes once the server has answered what the last one asked.
            plat::HttpClient::Get().WaitForReplies(ms);
            plat::FrameQueue::Get().Pump();
            Step();
            if (done()) return true;
        }
        return done();
    }
    void StartServer() {
        server = std::make_unique<gameserver::LoopbackServer>(www.Path());
        ASSERT_TRUE(server->Ok());
        UseServer();
    }

    plat::ScriptedJavaHost java;
    std::vector<plat::HttpRequest> sent;
    testing_support::TempDir www;
    std::unique_ptr<gameserver::LoopbackServer> server;
};

} // namespace ranking_test
