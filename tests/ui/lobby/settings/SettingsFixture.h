// A lobby scene with a server client on the engine's main layer, the Java side scripted and the
// loopback game server behind it; helpers to open the settings and cloud windows and tap their parts.
#pragma once

#include "../windows/WindowsFixture.h"

#include "constants/ConstantSettings.h"
#include "net/CXNetwork.h"
#include "platform/EditBox.h"
#include "platform/FrameQueue.h"
#include "platform/HttpClient.h"
#include "platform/JavaBridge.h"
#include "platform/ScriptedJavaHost.h"
#include "platform/TextInput.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGamesMain.h"
#include "tools/gameserver/LoopbackServer.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/settings/CloudWindowKit.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace settings_test {

// Runs the lobby against a loopback server: the constructor points the server root setting at it,
// so CXNetwork's requests are answered from files under www, while Java calls go to a scripted
// host. Tests set records, send touches and run frames; NetStep delivers waiting replies before
// the frame, and PumpUntil repeats it until a condition holds. Pop-ups are read, answered or
// dropped through the host's shown and queued lists. The setup changes process-wide state such as
// the Java host, timeouts and constants, which the destructor puts back so that one test does not
// leak into the next.
class SettingsTest : public windows_test::WindowsTest {
protected:
    SettingsTest() {
        plat::JavaBridge::SetHost(&java);
        MakeSingleton<CXGameInBuy>();
        m_engine->m_pGamesMain = new CXGamesMain();
        m_engine->OnCreateNetwork();
        m_engine->m_bLoadingDone = 1; // replies that save records wait for the loaded records
        plat::HttpClient::Get().SetTimeouts(2000, 5000);
        constants::SetSetting(constants::Setting::ServerRoot, server.Root());
        // File numbers run one ahead of table numbers: table 7 is read from the context file
        // numbered 8.
        if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles())
            for (int table : {7, 10, 19}) files->LoadFileTXT("context" + Two(table + 1), table);
        SetUserID("my-game-1");
    }
    // The body runs while java, www and server are still alive, so the host pointer is cleared
    // before java is destroyed. The client is shut down before the frame queue is reset.
    ~SettingsTest() override {
        plat::HttpClient::Get().Shutdown();
        plat::FrameQueue::Get().Reset();
        // The engine's pointer is cleared before the release, so code reached through the engine
        // meanwhile finds null and not a dying layer.
        CXGamesMain* layer = m_engine->m_pGamesMain;
        m_engine->m_pGamesMain = nullptr;
        layer->Release();
        plat::DrainAutoreleasePool();
        DeleteSingleton<CXGameInBuy>();
        plat::JavaBridge::SetHost(nullptr);
        constants::ResetConstantSettings();
        plat::HttpClient::Get().SetTimeouts(10000, 30000);
    }

    CXNetwork& Net() { return *CXEngine::GetNetwork(); }
    XNetRequestState& State(int id) { return Net().m_XRequest[id]; }
    void SetUserID(const std::string& id) {
        // Zeroing first removes the tail of a longer earlier id; copying at most size minus one
        // keeps the terminator.
        std::memset(DeviceID().strUserID, 0, sizeof DeviceID().strUserID);
        std::memcpy(DeviceID().strUserID, id.data(), std::min(id.size(), sizeof DeviceID().strUserID - 1));
        IO().m_pXFileIODeviceID->OnSave();
    }
    // Reads the C string at byte 400 of the device record, up to its first zero byte.
    std::string RestoreField() { return reinterpret_cast<const char*>(&DeviceID()) + 400; }

    // One frame with the server's replies delivered first, as the engine's loop does.
    void NetStep() {
        plat::FrameQueue::Get().Pump();
        Step();
    }
    // Press and release each get a frame of their own, so the window sees both phases.
    void NetTap(float x, float y) {
        Touch(TOUCH_PHASE_BEGAN, x, y);
        NetStep();
        Touch(TOUCH_PHASE_ENDED, x, y);
        NetStep();
    }
    // Runs at least one frame before the first check, so a condition that already holds still
    // costs a frame. A false result means the time ran out.
    bool PumpUntil(const std::function<bool()>& done, int ms = 120000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < deadline) {
            NetStep();
            if (done()) return true;
        }
        return done();
    }

    // A lobby with the settings window open and counting.
    CXGameUIScene& OpenSettings() {
        CXGameUIScene& s = NewLobby();
        s.m_bOpenSettings = 1;
        Step();
        Step();
        return s;
    }
    // The pop-ups shown and queued, oldest first.
    std::vector<CXGameUIPopUp*> PopUps() const {
        // The pointers are borrowed: ClearPopUps and Confirm delete pop-ups, so a list taken
        // earlier must not be used after them.
        std::vector<CXGameUIPopUp*> all(host->m_vecPopUp.begin(), host->m_vecPopUp.end());
        all.insert(all.end(), host->m_listPopUpAdd.begin(), host->m_listPopUpAdd.end());
        return all;
    }
    // Queued pop-ups are moved into the shown list first, or they would survive the clearing. None
    // of them is answered.
    void ClearPopUps() {
        host->OBM_ListAddProc();
        for (CXGameUIPopUp* p : host->m_vecPopUp) delete p;
        host->m_vecPopUp.clear();
    }
    // The newest pop-up answered with its first button, then the answer step.
    void Confirm() {
        host->OBM_ListAddProc();
        ASSERT_FALSE(host->m_vecPopUp.empty());
        CXGameUIPopUp* p = host->m_vecPopUp.back();
        p->m_iResult = CXGameUIPopUp::RESULT_FIRST;
        host->OnCheckPopUp();
        // The position is looked up only now, because an iterator taken before the answer step
        // would be invalid if that step changed the vector.
        host->m_vecPopUp.erase(std::find(host->m_vecPopUp.begin(), host->m_vecPopUp.end(), p));
        delete p;
    }
    std::string GameFile(const std::string& rel) const { return www.File("gameserver/zezorararavirezivid/" + rel); }
    static void Put(const std::string& path, const std::string& text) {
        // The temporary stream closes at the end of its statement, so the file is complete when
        // Put returns.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A missing file reads as an empty string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    plat::ScriptedJavaHost java;
    // Must stay declared before server, which takes its path; in the reverse order of destruction
    // the server then goes before its folder.
    testing_support::TempDir www;
    gameserver::LoopbackServer server{www.Path()};
};

} // namespace settings_test
