// The HTTP client: GET and POST on libcurl, performed off the GL thread, answered inside the frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat {

class HttpClient;
struct HttpResponse;

enum class HttpMethod { Get, Post };

// Runs on the GL thread inside a frame, once per request.
using HttpHandler = std::function<void(HttpClient& client, const HttpResponse& response)>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::string> headers; // whole header lines, "Name: value"
    std::string body;                 // bytes sent with a POST
    std::string tag;                  // free text for the reply log
    // The most body bytes this request can need: a longer reply is cut off there and fails.
    size_t maxBytes = c_iDefaultMaxBytes;
    static constexpr size_t c_iDefaultMaxBytes = size_t(8) << 20;
    HttpHandler handler;              // may be empty: the reply is then dropped
};

struct HttpResponse {
    HttpRequest request;   // the request as it was sent (handler included)
    long responseCode = 0; // 0 when no HTTP status arrived or the transfer failed
    bool succeed = false;  // the transfer completed (any HTTP status)
    std::string data;      // the body bytes (none when the reply was cut off)
    bool cutOff = false;   // the body ran past the request's maxBytes and the transfer was stopped
    std::string errorBuffer; // what went wrong, with the transfer's details (times vary from run to run)
    std::string failure;     // the kind of failure alone, the same every time it happens
};

class HttpClient {
public:
    // The one client of the process.
    static HttpClient& Get();

    // Any thread. Queued to the one worker, which performs requests one after another in order.
    void Send(HttpRequest request);
    // Any thread. Performed at once on a thread of its own, ahead of whatever waits in the queue.
    void SendImmediate(HttpRequest request);

    // Bounds of every transfer started after the call, in milliseconds (defaults 10 s and 30 s).
    void SetTimeouts(long connectMs, long totalMs);
    long GetConnectTimeout() const { return m_connectMs; }
    long GetTotalTimeout() const { return m_totalMs; }

    // Requests handed over and not yet answered inside a frame (queued, in flight or awaiting the pump).
    int GetOutstanding() const;

    // Any thread but the worker's. Returns once no request is queued or in flight (every reply waits for
    // the pump), or after ms; false then. Scripted runs wait here so that their frames never outrun the
    // server: a reply lands in the frame after its request, however busy the machine.
    bool WaitForReplies(long ms);

    // Drops the queue, waits for transfers in flight (bounded by the timeouts) and joins the threads.
    // Replies already waiting for the frame are dropped. The client can be used again afterwards.
    void Shutdown();

    ~HttpClient();

private:
    HttpClient();
    void EnsureWorker();
    void WorkerLoop();
    HttpResponse Perform(const HttpRequest& request) const;
    // Performs the request and posts its reply; the request is listed as in flight meanwhile.
    void Serve(const HttpRequest& request);
    void Deliver(HttpResponse response, const HttpRequest* inFlight);
    // With the lock held: the reply waits for the next pump, where it is dropped after a Shutdown.
    void PostReply(HttpResponse response);
    void ReapImmediates();
    // In a forked child, which has only the forking thread: the parent's requests in flight or queued
    // are answered as failed at the child's next frame, and the next request starts a worker anew.
    void StartOverInChild();

    struct Immediate {
        std::thread thread;
        std::shared_ptr<bool> done;
    };

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<HttpRequest> m_queue;
    std::thread m_worker;
    std::vector<Immediate> m_immediates;
    std::vector<const HttpRequest*> m_inFlight; // being performed by the worker or an immediate thread
    bool m_stopping = false;
    int m_outstanding = 0;
    int m_unanswered = 0; // queued or in flight: no reply posted to the frame queue yet
    std::condition_variable m_answered;
    unsigned m_generation = 0; // replies of an earlier generation are dropped after Shutdown
    // Pump thread only: the last reply came without any answer from a server. The first such reply says
    // once that the game plays offline; the ones after it are debug lines until a server answers.
    bool m_bOffline = false;
    long m_connectMs = 10000;
    long m_totalMs = 30000;
};

} // namespace plat
