// Starts and stops the loopback game server (gameserver.py) for tests: 127.0.0.1, a free port, a folder.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/SourcePath.h"

namespace gameserver {

// One request as the server logged it.
struct LoggedRequest {
    std::string method;
    std::string target; // path and query, as sent
    std::string body;
};

class LoopbackServer {
public:
    // gameserver.py beside this header.
    static std::string DefaultScript() { return (testing_support::SourceFolder(__FILE__) / "gameserver.py").string(); }

    // root: the folder served (made when missing); script: the path of gameserver.py.
    explicit LoopbackServer(const std::string& root, const std::string& script = DefaultScript()) {
        Start(script, root);
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool Ok() const { return m_port > 0; }
    int Port() const { return m_port; }
    // "http://127.0.0.1:PORT/"
    std::string Root() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/"; }

    // Requests whose path starts with pathPrefix answer mode: a status ("404", "500"), "empty",
    // "slow" (after delayMs), "cut", "endless", "big" (size bytes), "html", "random", "binary",
    // "status:S" (the normal answer with status S), "text" (200 and text) or "until" (the normal answer once
    // size requests are logged, or after delayMs); times < 0: every such request.
    bool SetFault(const std::string& pathPrefix, const std::string& mode, int delayMs = 1000, int times = -1,
                  long size = 0, const std::string& text = "") {
        return Control("fault?path=" + pathPrefix + "&mode=" + mode + "&delay_ms=" + std::to_string(delayMs) +
                       "&times=" + std::to_string(times) + "&size=" + std::to_string(size) +
                       "&text=" + Escape(text)) == "OK";
    }
    static std::string Escape(const std::string& text) {
        static const char* hex = "0123456789ABCDEF";
        std::string out;
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
                out += char(c);
            } else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
        return out;
    }
    bool Clear() { return Control("clear") == "OK"; }
    // Fixes the server clock (seconds since 1970); 0 goes back to the real clock.
    bool SetClock(long long seconds) { return Control("clock?now=" + std::to_string(seconds)) == "OK"; }

    // Waits, on the server's own notice of each request, until it has logged count requests since its
    // start or the last Clear; false when ms pass first (a hung run).
    bool WaitForRequests(size_t count, int ms = 120000) {
        const std::string reply = Control("wait?count=" + std::to_string(count) + "&timeout_ms=" + std::to_string(ms),
                                          ms / 1000 + 10);
        return reply.rfind("OK ", 0) == 0;
    }

    std::vector<LoggedRequest> Requests() {
        std::string text = Control("log");
        std::vector<LoggedRequest> out;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t eol = text.find('\n', pos);
            if (eol == std::string::npos) break;
            std::string head = text.substr(pos, eol - pos);
            size_t s1 = head.find(' '), s2 = head.rfind(' ');
            if (s1 == std::string::npos || s2 == s1) break;
            LoggedRequest r;
            r.method = head.substr(0, s1);
            r.target = head.substr(s1 + 1, s2 - s1 - 1);
            size_t length = std::strtoul(head.c_str() + s2 + 1, nullptr, 10);
            if (eol + 1 + length > text.size()) break;
            r.body = text.substr(eol + 1, length);
            out.push_back(std::move(r));
            pos = eol + 1 + length + 1;
        }
        return out;
    }

    // A raw GET of /_control/<command>: the body, or "" when the server does not answer.
    std::string Control(const std::string& command, int waitSeconds = 30) const {
        return Raw("GET", "/_control/" + command, "", "", waitSeconds).body;
    }

    struct RawReply {
        int status = 0; // 0: no answer within waitSeconds
        std::string body;
    };
    // One HTTP/1.0 request over a plain socket, independent of the client under test.
    RawReply Raw(const std::string& method, const std::string& target, const std::string& body = "",
                 const std::string& contentType = "", int waitSeconds = 30) const {
        RawReply out;
        if (m_port <= 0) return out;
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return out;
        timeval tv{waitSeconds, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(uint16_t(m_port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        std::string reply;
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            std::string request = method + " " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n";
            if (!contentType.empty()) request += "Content-Type: " + contentType + "\r\n";
            request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
            if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size())) {
                char buf[4096];
                ssize_t n;
                while ((n = recv(fd, buf, sizeof buf, 0)) > 0)
                    reply.append(buf, size_t(n));
            }
        }
        close(fd);
        size_t split = reply.find("\r\n\r\n");
        if (reply.rfind("HTTP/", 0) != 0 || split == std::string::npos) return out;
        out.status = std::atoi(reply.c_str() + reply.find(' ') + 1);
        out.body = reply.substr(split + 4);
        return out;
    }

    void Stop() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        if (m_out >= 0) close(m_out);
        m_out = -1;
        m_port = 0;
    }

private:
    void Start(const std::string& script, const std::string& root) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_t pid = fork();
        if (pid < 0) {
            close(fds[0]);
            close(fds[1]);
            return;
        }
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execlp("python3", "python3", script.c_str(), "--root", root.c_str(), "--port", "0",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        m_pid = pid;
        m_out = fds[0];
        // The first line is "PORT n" once the server listens; a minute bounds only a hung start.
        std::string line;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (line.find('\n') == std::string::npos) {
            int left =
                int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                        .count());
            if (left <= 0) break;
            pollfd p{m_out, POLLIN, 0};
            if (poll(&p, 1, left) <= 0) break;
            char c[64];
            ssize_t n = read(m_out, c, sizeof c);
            if (n <= 0) break;
            line.append(c, size_t(n));
        }
        if (line.rfind("PORT ", 0) == 0) m_port = std::atoi(line.c_str() + 5);
        if (m_port <= 0) Stop();
    }

    pid_t m_pid = -1;
    int m_out = -1;
    int m_port = 0;
};

} // namespace gameserver
