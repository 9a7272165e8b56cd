// Waits on the loopback server and the HTTP client instead of the clock: a loaded machine makes them
// slower, never wrong. The bounds only end a hung run.
#pragma once

#include "platform/FrameQueue.h"
#include "platform/HttpClient.h"
#include "tools/gameserver/LoopbackServer.h"

#include <vector>

namespace testing_support {

// The server's log once it holds n requests. The client's replies are pumped as they land, so requests
// sent from a reply's handler go out too; the log as it is when nothing more is coming or ms pass.
inline std::vector<gameserver::LoggedRequest> LoggedAfterReplies(gameserver::LoopbackServer& server, size_t n,
                                                                  int ms = 120000) {
    plat::HttpClient& client = plat::HttpClient::Get();
    for (;;) {
        std::vector<gameserver::LoggedRequest> log = server.Requests();
        if (log.size() >= n) return log;
        const bool answered = client.WaitForReplies(ms);
        const bool landed = plat::FrameQueue::Get().PendingTasks() > 0;
        plat::FrameQueue::Get().Pump();
        if (!answered || (!landed && client.GetOutstanding() == 0)) {
            // Nothing of the client's is on its way: only a request from elsewhere can still come.
            server.WaitForRequests(n, answered ? ms : 0);
            return server.Requests();
        }
    }
}

} // namespace testing_support
