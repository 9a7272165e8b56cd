// The log: printf-style lines to stderr; tests can capture them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Writes one line (a trailing newline is added when missing). Any thread.
void Log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// While alive, every logged line is also kept here; nests, innermost sees all lines.
// Single-threaded use: create and read it on the thread that logs.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { m_lines.clear(); }

private:
    friend void Log(const char*, ...);
    std::vector<std::string> m_lines;
    LogCapture* m_outer;
};

} // namespace plat
