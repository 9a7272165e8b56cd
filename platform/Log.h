// The log: printf-style lines at four levels to the terminal, an optional log file and test captures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Debug: the system's own traces and dumps. Info: what happened. Warning and Error: what a person
// must see.
enum class LogLevel { Debug, Info, Warning, Error };

// Each writes one line (a trailing newline is dropped; a break inside it reaches the terminal and the
// file as the two characters "\n", so that every line there has its time and level). Any thread. A line
// whose level goes nowhere returns before its arguments are formatted.
void Log(const char* fmt, ...) __attribute__((format(printf, 1, 2))); // an info line
void LogDebug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void LogWarning(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void LogError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// An info line the terminal shows whatever its level: a state a person must know of that is no fault
// (the game plays offline).
void LogNotice(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Writes text that is already made (no formatting); each of its lines is a line of its own.
void LogText(LogLevel level, std::string_view text);

// Any thread: a line of this level would go somewhere (terminal, log file or a capture).
bool LogEnabled(LogLevel level);

// The terminal (stderr) shows lines at this level and above; Warning until changed.
void SetTerminalLevel(LogLevel level);
LogLevel GetTerminalLevel();

// The log file keeps lines at this level and above; Info until changed (the dumps and traces of
// Debug are many, so a person asks for them). Any thread.
void SetFileLevel(LogLevel level);
LogLevel GetFileLevel();

// From now on every line at the file level and above also goes to the file at path, each with its
// time since the file was opened and its level. A file already there is first kept as path + ".old" (one older
// copy; the one before is dropped). False, with error, when it cannot be opened. Any thread.
bool OpenLogFile(const std::string& path, std::string& error);
// Writes out what is buffered and closes the file; nothing when none is open.
void CloseLogFile();
void FlushLogFile();

// Lines formatted since the process started, at any level.
unsigned long long LogFormatCount();

// Any thread. seen runs once, on the thread that logs it and under the log's lock (so it must neither log
// nor wait), at the first info line or above from now on that holds text; a later call replaces it.
void WatchForLine(std::string text, void (*seen)());

// While alive, every logged line at minLevel and above is also kept here; nests, innermost sees
// all lines. Create and read it on one thread; lines of other threads are seen once they are known
// to be done (after a join or a wait on them).
class LogCapture {
public:
    explicit LogCapture(LogLevel minLevel = LogLevel::Debug);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear();
    // The lines kept so far, and none kept after: no line is lost between reading and clearing.
    std::vector<std::string> Take();

private:
    friend struct LogSinks;
    std::vector<std::string> m_lines;
    LogCapture* m_outer;
    LogLevel m_minLevel;
};

} // namespace plat
