/*
 * Stands in for the phone's device services with one process-wide State, which the setters change
 * and the getters read. Vibrations and URLs are recorded in call order. OpenURL also starts an
 * external opener program, once the URL has passed IsOpenable.
 */
#include "platform/Device.h"

#include "platform/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <thread>

extern char** environ;

namespace plat {

namespace {

struct State {
    std::vector<float> vibrations;
    std::string language;
    std::map<std::string, std::string> properties{{"ro.build.version.sdk", "30"}};
    std::vector<std::string> urls;
    // The command and its leading arguments; OpenURL appends the URL as the last one.
    std::vector<std::string> opener{"xdg-open"};
};

State& S() {
    static State state;
    return state;
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool IsOpenable(const std::string& url) {
    std::string lower = Lower(url);
    // The web and the support mail (the settings' mail button); the opener gets nothing else.
    const bool known = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0 || lower.rfind("mailto:", 0) == 0;
    if (!known) return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up pass; as negative chars they would count as below
    // 0x20.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

} // namespace

void Device::Vibrate(float seconds) {
    S().vibrations.push_back(seconds);
    LogDebug("Device: vibrate %.2f s", seconds);
}

const std::vector<float>& Device::GetVibrations() {
    return S().vibrations;
}

void Device::SetLanguage(const std::string& code) {
    S().language = Lower(code);
}

std::string Device::GetCurrentLanguage() {
    // A language set by hand wins over the environment.
    if (!S().language.empty()) return S().language;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string v = value;
        if (v == "C" || v == "POSIX" || v.rfind("C.", 0) == 0) continue;
        // "pt_BR.UTF-8" is cut at the underscore and gives "pt"; a result not two or three
        // characters long moves on to the next variable.
        std::string code = Lower(v.substr(0, v.find_first_of("_.@")));
        if (code.size() >= 2 && code.size() <= 3) return code;
    }
    return "en";
}

void Device::SetSystemProperty(const std::string& name, const std::string& value) {
    S().properties[name] = value;
}

std::string Device::GetSystemProperty(const std::string& name) {
    auto it = S().properties.find(name);
    return it == S().properties.end() ? "" : it->second;
}

bool Device::OpenURL(const std::string& url) {
    // Recorded before the check, so refused URLs are listed too.
    S().urls.push_back(url);
    if (!IsOpenable(url)) {
        LogWarning("Device: not opening %s (only plain http, https and mailto URLs)", url.c_str());
        return false;
    }
    Log("Device: open %s", url.c_str());
    // With an empty opener the URL is only recorded, and the call still succeeds.
    if (S().opener.empty()) return true;

    std::vector<std::string> args = S().opener;
    args.push_back(url);
    // These pointers lead into the strings of args, which must not change before the spawn; the
    // null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        LogWarning("Device: cannot start %s", argv[0]);
        return false;
    }
    // The opener runs on its own; someone has to reap it.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    // True means the opener started, not that it showed the page.
    return true;
}

const std::vector<std::string>& Device::GetOpenedURLs() {
    return S().urls;
}

void Device::SetURLOpener(std::vector<std::string> argv) {
    S().opener = std::move(argv);
}

void Device::Reset() {
    // Assigned in place: references handed out earlier stay valid but now see empty lists, and the
    // opener and properties return to their defaults.
    S() = State();
}

} // namespace plat
