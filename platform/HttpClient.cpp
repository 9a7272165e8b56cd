#include "platform/HttpClient.h"

#include "platform/FrameQueue.h"
#include "platform/Log.h"

#include <algorithm>
#include <chrono>
#include <curl/curl.h>
#include <new>
#include <pthread.h>

namespace plat {

namespace {

// The scheme, host and port of url: no path or query (they may carry ids) and no user or password.
std::string Origin(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t hostAt = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t end = std::min(url.find_first_of("/?#", hostAt), url.size());
    const size_t user = url.rfind('@', end == 0 ? 0 : end - 1);
    const size_t from = user != std::string::npos && user >= hostAt && user < end ? user + 1 : hostAt;
    return url.substr(0, hostAt) + url.substr(from, end - from);
}

// The body as it arrives, never past its bound: a server that sends without end cannot exhaust memory.
struct BodySink {
    std::string* data;
    size_t maxBytes;
    bool cutOff = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    auto* sink = static_cast<BodySink*>(target);
    const size_t n = size * count;
    if (n > sink->maxBytes - sink->data->size()) {
        sink->cutOff = true;
        return 0; // curl stops the transfer with a write error
    }
    sink->data->append(data, n);
    return n;
}

void InitCurlOnce() {
    static const bool initialised = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)initialised;
}

} // namespace

HttpClient& HttpClient::Get() {
    static HttpClient& client = [] () -> HttpClient& {
        static HttpClient made;
        // A fork never copies the lock while a worker holds it. Registered after the frame queue's
        // handlers, so the child's queue is usable when this client's child handler posts to it.
        ::pthread_atfork([] { Get().m_mutex.lock(); }, [] { Get().m_mutex.unlock(); },
                         [] { Get().StartOverInChild(); });
        return made;
    }();
    return client;
}

// The frame queue is made first so that it outlives the client at exit.
HttpClient::HttpClient() {
    FrameQueue::Get();
}

HttpClient::~HttpClient() {
    Shutdown();
}

void HttpClient::SetTimeouts(long connectMs, long totalMs) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (connectMs > 0) m_connectMs = connectMs;
    if (totalMs > 0) m_totalMs = totalMs;
}

int HttpClient::GetOutstanding() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_outstanding;
}

void HttpClient::StartOverInChild() {
    // Called with m_mutex held (taken before the fork). As with the save writer: the condition variables
    // still count the parent's waiters and the thread handles name threads the child does not have, so
    // they are made anew, never destroyed. The parent answers its own requests; here they fail, so that
    // nothing in the child waits for a reply that cannot come.
    ::new (&m_wake) std::condition_variable;
    ::new (&m_answered) std::condition_variable;
    ::new (&m_worker) std::thread;
    for (Immediate& im : m_immediates)
        ::new (&im.thread) std::thread;
    m_immediates.clear();
    std::vector<HttpRequest> orphans(m_queue.begin(), m_queue.end());
    for (const HttpRequest* request : m_inFlight)
        orphans.push_back(*request);
    m_queue.clear();
    m_inFlight.clear();
    // Answered between the transfer and the post when the fork came: neither here nor in the frame queue.
    m_outstanding -= std::max(0, m_unanswered - static_cast<int>(orphans.size()));
    m_unanswered = 0;
    m_stopping = false;
    for (HttpRequest& request : orphans) {
        HttpResponse response;
        response.request = std::move(request);
        response.errorBuffer = "the process was forked while this request was on its way";
        PostReply(std::move(response));
    }
    m_mutex.unlock();
}

bool HttpClient::WaitForReplies(long ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_answered.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_unanswered == 0; });
}

void HttpClient::EnsureWorker() {
    // Called with m_mutex held.
    if (m_worker.joinable()) return;
    m_stopping = false;
    m_worker = std::thread([this] { WorkerLoop(); });
}

void HttpClient::Send(HttpRequest request) {
    InitCurlOnce();
    std::lock_guard<std::mutex> lock(m_mutex);
    EnsureWorker();
    m_queue.push_back(std::move(request));
    ++m_outstanding;
    ++m_unanswered;
    m_wake.notify_one();
}

void HttpClient::SendImmediate(HttpRequest request) {
    InitCurlOnce();
    std::lock_guard<std::mutex> lock(m_mutex);
    ReapImmediates();
    ++m_outstanding;
    ++m_unanswered;
    auto done = std::make_shared<bool>(false);
    auto owned = std::make_shared<HttpRequest>(std::move(request));
    m_inFlight.push_back(owned.get());
    m_immediates.push_back({std::thread([this, owned, done] {
                                Serve(*owned);
                                std::lock_guard<std::mutex> lock(m_mutex);
                                *done = true;
                            }),
                            done});
}

void HttpClient::ReapImmediates() {
    // Called with m_mutex held; a finished thread only has to be joined.
    for (auto it = m_immediates.begin(); it != m_immediates.end();) {
        if (*it->done) {
            it->thread.join();
            it = m_immediates.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpClient::WorkerLoop() {
    for (;;) {
        HttpRequest request;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) return;
            request = std::move(m_queue.front());
            m_queue.pop_front();
            m_inFlight.push_back(&request);
        }
        Serve(request);
    }
}

void HttpClient::Serve(const HttpRequest& request) {
    Deliver(Perform(request), &request);
}

HttpResponse HttpClient::Perform(const HttpRequest& request) const {
    HttpResponse response;
    response.request = request;
    long connectMs, totalMs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        connectMs = m_connectMs;
        totalMs = m_totalMs;
    }

    CURL* curl = curl_easy_init();
    if (!curl) {
        response.errorBuffer = "curl_easy_init failed";
        return response;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const std::string& line : request.headers)
        headers = curl_slist_append(headers, line.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalMs);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    BodySink sink{&response.data, request.maxBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // A declared length past the bound is refused before any byte of the body arrives.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBytes));
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.method == HttpMethod::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    }

    CURLcode code = curl_easy_perform(curl);
    if (sink.cutOff || code == CURLE_FILESIZE_EXCEEDED) {
        response.cutOff = true;
        response.responseCode = 0;
        response.errorBuffer = "reply past its limit of " + std::to_string(request.maxBytes) + " bytes, cut off after " +
                               std::to_string(response.data.size()) + " bytes";
        response.data.clear();
        response.data.shrink_to_fit();
    } else if (code == CURLE_OK) {
        response.succeed = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.responseCode);
    } else {
        // A refused connection, a time-out or a cut reply: no usable status, whatever arrived.
        response.responseCode = 0;
        response.errorBuffer = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        response.failure = curl_easy_strerror(code);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

void HttpClient::Deliver(HttpResponse response, const HttpRequest* inFlight) {
    {
        // The reply is posted and the request struck off in one step under the lock, so a fork sees the
        // request either in flight or answered, never both.
        std::lock_guard<std::mutex> lock(m_mutex);
        std::erase(m_inFlight, inFlight);
        if (m_stopping) return; // shutting down: nobody pumps for this reply any more
        PostReply(std::move(response));
        // Counted as answered only once the reply is in the frame queue, so the next pump finds it.
        if (m_unanswered > 0) --m_unanswered;
    }
    m_answered.notify_all();
}

void HttpClient::PostReply(HttpResponse response) {
    // Called with m_mutex held.
    FrameQueue::Get().Post([this, generation = m_generation, response = std::move(response)] {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (generation != m_generation) return;
            --m_outstanding;
        }
        // Logged here rather than on the worker: log captures belong to the GL thread.
        const bool bUnanswered = !response.succeed && response.responseCode == 0 && !response.cutOff;
        // The notice carries no times: a seeded replay logs the same lines as its first run.
        if (bUnanswered && !m_bOffline)
            LogNotice("HttpClient: no server answers at %s (%s); the game plays offline", Origin(response.request.url).c_str(),
                      (response.failure.empty() ? response.errorBuffer : response.failure).c_str());
        else if (bUnanswered)
            LogDebug("HttpClient: %s failed: %s", response.request.url.c_str(), response.errorBuffer.c_str());
        else if (!response.succeed)
            LogWarning("HttpClient: %s failed: %s", response.request.url.c_str(), response.errorBuffer.c_str());
        if (response.succeed && m_bOffline) Log("HttpClient: the server answers again");
        m_bOffline = bUnanswered || (m_bOffline && !response.succeed);
        if (response.request.handler) response.request.handler(*this, response);
    });
}

void HttpClient::Shutdown() {
    std::vector<Immediate> immediates;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
        immediates.swap(m_immediates);
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
    for (Immediate& im : immediates)
        im.thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = false;
    m_bOffline = false;
    m_outstanding = 0;
    m_unanswered = 0;
    ++m_generation;
    m_answered.notify_all();
}

} // namespace plat
