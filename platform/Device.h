// Device services: vibration, the current language, system properties and opening a URL.
#pragma once

#include <string>
#include <vector>

namespace plat {

// GL thread. Everything here is recorded so tests can assert what the game asked for.
class Device {
public:
    // Nothing vibrates on the desktop; the request is recorded.
    static void Vibrate(float seconds);
    static const std::vector<float>& GetVibrations();

    // The language as a lower-case code ("en", "ko"): the setting when one is made, else the
    // environment (LC_ALL, LC_MESSAGES, LANG), else "en". An empty setting clears it.
    static void SetLanguage(const std::string& code);
    static std::string GetCurrentLanguage();

    // Android system properties as settings; "ro.build.version.sdk" is "30" until set.
    // An unknown property reads as "".
    static void SetSystemProperty(const std::string& name, const std::string& value);
    static std::string GetSystemProperty(const std::string& name);

    // Records and logs the URL; only http and https URLs without blanks or control characters are
    // opened, by starting the opener program with the URL as its last argument (never a shell).
    // False for a refused URL or when the opener cannot be started.
    static bool OpenURL(const std::string& url);
    static const std::vector<std::string>& GetOpenedURLs();
    // The opener's program and leading arguments ("xdg-open" by default); empty: record only.
    static void SetURLOpener(std::vector<std::string> argv);

    // Back to the defaults, records emptied (tests).
    static void Reset();
};

} // namespace plat
