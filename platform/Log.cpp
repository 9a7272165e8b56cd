// Lines go to every sink that wants their level; a level no sink wants costs one atomic load.
#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

namespace plat {

struct LogSinks {
    std::mutex mutex;
    LogCapture* capture = nullptr;
    LogLevel terminal = LogLevel::Warning;
    LogLevel fileLevel = LogLevel::Info;
    std::FILE* file = nullptr;
    std::chrono::steady_clock::time_point fileStart;
    // The lowest level any sink takes; read without the lock on every line.
    std::atomic<int> lowest{int(LogLevel::Warning)};
    std::atomic<unsigned long long> formatted{0};
    // WatchForLine's.
    std::string watchText;
    void (*watchSeen)() = nullptr;

    // Under the lock.
    void Recompute() {
        int low = int(terminal);
        if (file) low = std::min(low, int(fileLevel));
        if (watchSeen) low = std::min(low, int(LogLevel::Info));
        for (LogCapture* c = capture; c; c = c->m_outer)
            low = std::min(low, int(c->m_minLevel));
        lowest.store(low, std::memory_order_relaxed);
    }

    void Write(LogLevel level, std::string_view line, bool bTerminal = false) {
        while (!line.empty() && line.back() == '\n')
            line.remove_suffix(1);
        // The terminal and the file keep one entry a line, each with its time and level: a break inside an
        // entry is written as the two characters "\n" (captures keep the entry as it was given).
        std::string escaped;
        std::string_view out = line;
        if (line.find_first_of("\r\n") != std::string_view::npos) {
            escaped.reserve(line.size() + 8);
            for (char c : line) {
                if (c == '\n')
                    escaped += "\\n";
                else if (c == '\r')
                    escaped += "\\r";
                else
                    escaped += c;
            }
            out = escaped;
        }
        std::lock_guard<std::mutex> lock(mutex);
        if (bTerminal || level >= terminal) std::fprintf(stderr, "%.*s\n", int(out.size()), out.data());
        if (file && level >= fileLevel) {
            // "%9.3f %c " by hand: with debug lines kept the file takes many, so its prefix must cost little.
            static const char kLetters[] = {'D', 'I', 'W', 'E'};
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - fileStart).count();
            char prefix[48];
            char* p = std::to_chars(prefix, prefix + 32, seconds, std::chars_format::fixed, 3).ptr;
            size_t width = size_t(p - prefix);
            char* start = prefix;
            if (width < 9) {
                std::memmove(prefix + (9 - width), prefix, width);
                std::memset(prefix, ' ', 9 - width);
                p = prefix + 9;
            }
            *p++ = ' ';
            *p++ = kLetters[int(level)];
            *p++ = ' ';
            fwrite_unlocked(start, 1, size_t(p - start), file);
            fwrite_unlocked(out.data(), 1, out.size(), file);
            fputc_unlocked('\n', file);
            // Info lines are few and are what a person or a script watching the file waits for;
            // only the debug stream stays buffered.
            if (level >= LogLevel::Info) std::fflush(file);
        }
        for (LogCapture* c = capture; c; c = c->m_outer)
            if (level >= c->m_minLevel) c->m_lines.emplace_back(line);
        if (watchSeen && level >= LogLevel::Info && line.find(watchText) != std::string_view::npos) {
            void (*seen)() = watchSeen;
            watchSeen = nullptr;
            Recompute();
            seen();
        }
    }
};

namespace {

LogSinks& Sinks() {
    static LogSinks* sinks = new LogSinks; // never destroyed: threads may log during exit
    return *sinks;
}

bool Wanted(LogLevel level) {
    return int(level) >= Sinks().lowest.load(std::memory_order_relaxed);
}

void Format(LogLevel level, const char* fmt, va_list args, bool bTerminal = false) {
    Sinks().formatted.fetch_add(1, std::memory_order_relaxed);
    char stackBuf[1024];
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(stackBuf, sizeof stackBuf, fmt, args);
    if (n < 0) {
        Sinks().Write(level, fmt, bTerminal);
    } else if (static_cast<size_t>(n) < sizeof stackBuf) {
        Sinks().Write(level, std::string_view(stackBuf, static_cast<size_t>(n)), bTerminal);
    } else {
        std::string line(static_cast<size_t>(n) + 1, '\0');
        std::vsnprintf(line.data(), line.size(), fmt, copy);
        line.resize(static_cast<size_t>(n));
        Sinks().Write(level, line, bTerminal);
    }
    va_end(copy);
}

} // namespace

#define PLAT_LOG_AT(level)                                                                                             \
    if (!Wanted(level)) return;                                                                                        \
    va_list args;                                                                                                      \
    va_start(args, fmt);                                                                                               \
    Format(level, fmt, args);                                                                                          \
    va_end(args)

void Log(const char* fmt, ...) {
    PLAT_LOG_AT(LogLevel::Info);
}
void LogDebug(const char* fmt, ...) {
    PLAT_LOG_AT(LogLevel::Debug);
}
void LogWarning(const char* fmt, ...) {
    PLAT_LOG_AT(LogLevel::Warning);
}
void LogError(const char* fmt, ...) {
    PLAT_LOG_AT(LogLevel::Error);
}

#undef PLAT_LOG_AT

void LogNotice(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    Format(LogLevel::Info, fmt, args, true);
    va_end(args);
}

void LogText(LogLevel level, std::string_view text) {
    if (!Wanted(level)) return;
    // Each line of the text is an entry of its own, with its own time and level.
    while (!text.empty()) {
        const size_t end = text.find('\n');
        Sinks().Write(level, text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

bool LogEnabled(LogLevel level) {
    return Wanted(level);
}

namespace {

// A sink's lowest level, changed or read under the lock.
void SetSinkLevel(LogLevel LogSinks::*sink, LogLevel level) {
    LogSinks& s = Sinks();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.*sink = level;
    s.Recompute();
}

LogLevel GetSinkLevel(LogLevel LogSinks::*sink) {
    LogSinks& s = Sinks();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.*sink;
}

} // namespace

void SetTerminalLevel(LogLevel level) {
    SetSinkLevel(&LogSinks::terminal, level);
}

LogLevel GetTerminalLevel() {
    return GetSinkLevel(&LogSinks::terminal);
}

void SetFileLevel(LogLevel level) {
    SetSinkLevel(&LogSinks::fileLevel, level);
}

LogLevel GetFileLevel() {
    return GetSinkLevel(&LogSinks::fileLevel);
}

bool OpenLogFile(const std::string& path, std::string& error) {
    LogSinks& s = Sinks();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    // The previous run's log stays readable beside the new one.
    std::rename(path.c_str(), (path + ".old").c_str());
    s.file = std::fopen(path.c_str(), "w");
    if (!s.file) {
        error = "cannot create " + path + ": " + std::strerror(errno);
        s.Recompute();
        return false;
    }
    // Lines are many and small: let them gather before each write.
    std::setvbuf(s.file, nullptr, _IOFBF, 1 << 16);
    s.fileStart = std::chrono::steady_clock::now();
    s.Recompute();
    return true;
}

void WatchForLine(std::string text, void (*seen)()) {
    LogSinks& s = Sinks();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.watchText = std::move(text);
    s.watchSeen = seen;
    s.Recompute();
}

void CloseLogFile() {
    LogSinks& s = Sinks();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.file) return;
    std::fclose(s.file);
    s.file = nullptr;
    s.Recompute();
}

void FlushLogFile() {
    LogSinks& s = Sinks();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file) std::fflush(s.file);
}

unsigned long long LogFormatCount() {
    return Sinks().formatted.load(std::memory_order_relaxed);
}

LogCapture::LogCapture(LogLevel minLevel) : m_minLevel(minLevel) {
    LogSinks& s = Sinks();
    std::lock_guard<std::mutex> lock(s.mutex);
    m_outer = s.capture;
    s.capture = this;
    s.Recompute();
}

LogCapture::~LogCapture() {
    LogSinks& s = Sinks();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Captures end in reverse order of creation.
    if (s.capture == this) s.capture = m_outer;
    s.Recompute();
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard<std::mutex> lock(Sinks().mutex);
    return m_lines;
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard<std::mutex> lock(Sinks().mutex);
    int n = 0;
    for (const auto& l : m_lines)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(Sinks().mutex);
    m_lines.clear();
}

std::vector<std::string> LogCapture::Take() {
    std::vector<std::string> lines;
    std::lock_guard<std::mutex> lock(Sinks().mutex);
    lines.swap(m_lines);
    return lines;
}

} // namespace plat
