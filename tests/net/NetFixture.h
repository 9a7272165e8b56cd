// A server client over real save records and a UI host, with the Java side scripted; requests go
// to a recorder or, through the HTTP client, to the loopback game server.
#pragma once

#include "shell/UIHostFixture.h"

#include "constants/ConstantSettings.h"
#include "net/CXNetwork.h"
#include "platform/FileUtils.h"
#include "platform/FrameQueue.h"
#include "platform/HttpClient.h"
#include "platform/JavaBridge.h"
#include "platform/SaveWriter.h"
#include "platform/ScriptedJavaHost.h"
#include "shell/CXGameInBuy.h"
#include "tools/gameserver/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace net_test {

// Keeps what the client hands over instead of sending it.
class Recorder : public XNetSender {
public:
    struct Sent {
        plat::HttpRequest request;
        bool immediate = false;
    };
    explicit Recorder(std::vector<Sent>& out) : m_out(out) {}
    void Send(plat::HttpRequest r) override { m_out.push_back({std::move(r), false}); }
    void SendImmediate(plat::HttpRequest r) override { m_out.push_back({std::move(r), true}); }

private:
    std::vector<Sent>& m_out;
};

class NetFixture : public shell_test::UIHostFixture {
public:
    NetFixture() {
        plat::JavaBridge::SetHost(&java);
        MakeSingleton<CXGameInBuy>();
        net = new CXNetwork();
        plat::HttpClient::Get().SetTimeouts(2000, 5000);
    }
    ~NetFixture() {
        plat::HttpClient::Get().Shutdown();
        plat::FrameQueue::Get().Reset();
        delete net;
        DeleteSingleton<CXGameInBuy>();
        plat::JavaBridge::SetHost(nullptr);
        constants::ResetConstantSettings();
        plat::HttpClient::Get().SetTimeouts(10000, 30000);
    }

    // Requests go to the recorder from now on.
    void Record() { net->SetSender(std::make_unique<Recorder>(sent)); }

    void SetUserID(const std::string& id) {
        std::memset(DeviceID().strUserID, 0, sizeof DeviceID().strUserID);
        std::memcpy(DeviceID().strUserID, id.data(), std::min(id.size(), sizeof DeviceID().strUserID));
        IO().m_pXFileIODeviceID->OnSave();
    }
    void SetCloudID(const std::string& id) {
        char* field = reinterpret_cast<char*>(&DeviceID()) + 400;
        std::memset(field, 0, 128);
        std::memcpy(field, id.data(), std::min<size_t>(id.size(), 128));
        IO().m_pXFileIODeviceID->OnSave();
    }

    // A reply to a recorded request, delivered as the HTTP client would.
    void Answer(const plat::HttpRequest& request, long code, const std::string& body, bool succeed = true) {
        plat::HttpResponse r;
        r.request = request;
        r.responseCode = code;
        r.succeed = succeed;
        r.data = body;
        if (request.handler) request.handler(plat::HttpClient::Get(), r);
    }

    // Pumps frames (the draw pass included) until done() holds or the time runs out.
    bool PumpUntil(const std::function<bool()>& done, int ms = 120000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (done()) return true;
        }
        return done();
    }
    // The same, but each frame waits for the replies of the requests on their way, so that what the frames
    // count (a download's frame limit) does not depend on how fast the server answers.
    bool PumpSettledUntil(const std::function<bool()>& done, int frames = 100000) {
        for (int i = 0; i < frames; ++i) {
            if (!plat::HttpClient::Get().WaitForReplies(120000)) return false;
            Frame();
            if (done()) return true;
        }
        return done();
    }
    void Frame() {
        plat::FrameQueue::Get().Pump();
        host->OnTransform();
        host->OnRender2D();
    }
    // Runs start with the save writer held, as a disk that keeps every save waiting: frames until a save
    // of record (a file of the writable folder) is queued, then five more; `held` looks at the state then,
    // before the writer is let go. False when the save was never queued.
    bool WithTheDiskHeld(const std::function<void()>& start, const std::string& record,
                         const std::function<void()>& held) {
        plat::files::SaveWriter& writer = plat::files::SaveWriter::Get();
        writer.Wait();
        writer.HoldForTest(true);
        start();
        std::vector<unsigned char> bytes;
        const bool queued = PumpUntil([&] { return writer.Latest(plat::files::GetWritablePath() + record, bytes); });
        for (int frame = 0; frame < 5; ++frame)
            Frame();
        held();
        writer.HoldForTest(false);
        return queued;
    }

    static XGameServerUpdate Update(int mode = 0, int64_t info = 0, float value = 0, const char* target = "") {
        XGameServerUpdate u;
        u.iMode = mode;
        u.iInfo = info;
        u.fValue[0] = value;
        std::strncpy(u.szUserID, target, sizeof u.szUserID - 1);
        return u;
    }

    XNetRequestState& State(int id) { return net->m_XRequest[id]; }

    plat::ScriptedJavaHost java;
    CXNetwork* net = nullptr;
    std::vector<Recorder::Sent> sent;
};

// The loopback server on a temporary folder, and the client's server root on it.
class ServerFixture : public NetFixture {
public:
    ServerFixture() { constants::SetSetting(constants::Setting::ServerRoot, server.Root()); }
    // Path of a file the server serves: C or G base + rel.
    std::string ConfigFile(const std::string& rel) const { return www.File("ad/zezorararavirezivid/" + rel); }
    std::string GameFile(const std::string& rel) const { return www.File("gameserver/zezorararavirezivid/" + rel); }
    static std::string ConfigPath(const std::string& rel) { return "/ad/zezorararavirezivid/" + rel; }
    static std::string GamePath(const std::string& rel) { return "/gameserver/zezorararavirezivid/" + rel; }
    void Put(const std::string& path, const std::string& text) const;
    // Waits until the server has logged n requests.
    std::vector<gameserver::LoggedRequest> WaitLogged(size_t n, int ms = 120000);

    testing_support::TempDir www;
    gameserver::LoopbackServer server{www.Path()};
};

} // namespace net_test
