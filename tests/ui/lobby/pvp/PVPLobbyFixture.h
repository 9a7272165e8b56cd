// The PVP lobby over a real scene and save records: the demo package's sheets (every frame a 64 x 64
// touch box), an engine layer holding a server client whose requests go to a recorder, the Java side
// scripted online, and steps that run the window's move and draw steps as the lobby chain does.
#pragma once

#include "../buttons/MiniShopFixture.h"
#include "net/NetFixture.h"

#include "net/CXNetwork.h"
#include "platform/FileUtils.h"
#include "platform/JavaBridge.h"
#include "platform/SaveWriter.h"
#include "platform/ScriptedJavaHost.h"
#include "shell/CEditBox.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGamesMain.h"
#include "shell/CXMouse.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOGame.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "state/GameRecords.h"
#include "support/SourcePath.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/pvp/PVPLobby.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace pvp_lobby_test {

using namespace pvp_lobby;

class PVPLobbyTest : public minishop_test::MiniShopTest {
protected:
    void SetUp() override {
        plat::files::SetSearchPaths({package.Path(), testing_support::PackageDir()});
        plat::JavaBridge::SetHost(&java);
        java.SetConnected(true);
        MakeSingleton<CXGameInBuy>();
        m_engine->m_pGamesMain = new CXGamesMain();
        net = new CXNetwork();
        net->SetSender(std::make_unique<net_test::Recorder>(sent));
        m_engine->m_pGamesMain->AddChild(net, 0, 1);
        // The uploads name their files after the player's id.
        std::memcpy(IO().m_pXFileIODeviceID->GetClass()->strUserID, "U1", 3);
        CXGameUIScene& s = Scene();
        for (int sheet : {12, 32, 33, 36, 62, 68}) s.LoadSpriteGameBattle(sheet);
    }
    void TearDown() override {
        CXGamesMain* layer = m_engine->m_pGamesMain;
        layer->RemoveAllChildren();
        m_engine->m_pGamesMain = nullptr;
        layer->Release();
        delete net;
        plat::DrainAutoreleasePool();
        DeleteSingleton<CXGameInBuy>();
        plat::JavaBridge::SetHost(nullptr);
    }

    CXGameUISingletons& Data() { return *CXGameUISingletons::ms_pSingleton; }
    CXGameUIPlayType& Play() { return *CXGameUIPlayType::ms_pSingleton; }
    CXMouse& Mouse() { return *CXSystems::GetMouse(); }
    XGameIO& Game() { return IO().m_pXFileIOGame->GetClass()->m_XGameIO; }
    int64_t W(int byte) { return Word(byte); }
    // The options-extension record as its file holds it (the save writer drained first).
    CXFileIOOptionsExt& OnDiskOptions() {
        plat::files::SaveWriter::Get().Wait();
        IO().m_pXFileIOOptionsExt->OnLoad();
        return *IO().m_pXFileIOOptionsExt->GetClass();
    }

    // No download stays pending: the build runs on the next step.
    void Answered() {
        for (XNetRequestState& r : net->m_XRequest) r = XNetRequestState{};
        sent.clear();
    }
    // One lobby frame of the window: its move step, its drawing, then the frame's touches go.
    void Step() {
        texts.clear();
        sprites.clear();
        Scene().OnMoveGameModePVP();
        Scene().OnDrawGameModePVP();
        Mouse().Release();
    }
    // The window opened (value 1 stepped to 2) with the downloads answered.
    void Open() {
        Scene().m_bOpenPVP = 1;
        Step();
        Answered();
    }
    // Steps until the open value reaches v.
    void StepTo(int v) {
        while (Scene().m_bOpenPVP != 0 && Scene().m_bOpenPVP < v) {
            Step();
            Answered();
        }
    }
    void Touch(int phase, PVRTVec2 at) { Mouse().Set(phase, PVRTVec2(at.x, 640 - at.y), PVRTVec2(at.x, 640 - at.y)); }
    // A press and its release, one step each.
    void Click(PVRTVec2 at) {
        Touch(1, at);
        Step();
        Touch(4, at);
        Step();
    }
    // The centre of an area's touch box.
    PVRTVec2 At(XArea area) {
        PVRTVec2 at, size;
        EXPECT_TRUE(AreaRect(Scene(), area, at, size)) << area;
        return PVRTVec2(at.x + size.x / 2, at.y + size.y / 2);
    }
    bool Drawn(const std::string& text) const {
        return std::any_of(texts.begin(), texts.end(), [&](const minishop_test::XText& t) { return t.text == text; });
    }
    bool DrawnEnding(const std::string& tail) const {
        return std::any_of(texts.begin(), texts.end(), [&](const minishop_test::XText& t) {
            return t.text.size() >= tail.size() && t.text.compare(t.text.size() - tail.size(), tail.size(), tail) == 0;
        });
    }
    // Requests handed to the recorder whose address holds the text.
    int SentTo(const std::string& part) const {
        return static_cast<int>(std::count_if(sent.begin(), sent.end(), [&](const net_test::Recorder::Sent& s) {
            return s.request.url.find(part) != std::string::npos || s.request.body.find(part) != std::string::npos;
        }));
    }
    // A ranking upload's file name starts with its score, nine digits.
    static std::string ScoreName(long long v) {
        char b[32];
        std::snprintf(b, sizeof b, "%09lld_", v);
        return b;
    }

    plat::ScriptedJavaHost java;
    CXNetwork* net = nullptr;
    std::vector<net_test::Recorder::Sent> sent;
};

} // namespace pvp_lobby_test
