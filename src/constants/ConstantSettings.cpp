// Settings with built-in defaults, environment overrides and test setters.
#include "constants/ConstantSettings.h"

#include "platform/Log.h"

#include <array>
#include <cstdlib>

namespace constants {
namespace {

constexpr int kSettingCount = static_cast<int>(Setting::Count);

struct SettingInfo {
    const char* env;
    const char* fallback;
};

// The maker's hosts are not ours to name; these defaults point at reserved example domains.
constexpr std::array<SettingInfo, kSettingCount> kInfo{{
    {"GAME_SERVER_ROOT", "https://server.vodividive.example/"},
    {"GAME_STORE_LINK", "market://details?id=com.vodividive.zezorararavirezivid"},
    {"GAME_URL_BLOG", "https://blog.vodividive.example/"},
    {"GAME_URL_SOCIAL_PAGE", "https://social.example/vodividive"},
    {"GAME_URL_SOCIAL_POSTS", "https://posts.example/vodividive/posts"},
    {"GAME_URL_PRIVACY_POLICY", "https://www.vodividive.example/privacy-policy"},
    {"GAME_SUPPORT_MAIL", "support@vodividive.example"},
}};

std::string WithTrailingSlash(std::string root) {
    if (root.empty() || root.back() != '/') {
        plat::LogWarning("constants: server root \"%s\" has no trailing '/', appending one", root.c_str());
        root += '/';
    }
    return root;
}

std::string Normalise(Setting which, std::string value) {
    return which == Setting::ServerRoot ? WithTrailingSlash(std::move(value)) : value;
}

// Every setting is read at once on first use (a function-local static, so a first read from any thread is safe).
struct Store {
    std::array<std::string, kSettingCount> values;
    std::array<std::string, kGameServiceIdCount> serviceIds;

    Store() {
        for (int i = 0; i < kSettingCount; ++i) {
            const char* env = std::getenv(kInfo[i].env);
            values[i] = Normalise(static_cast<Setting>(i), env && *env ? env : kInfo[i].fallback);
        }
        // Placeholder ids until the game-services configuration provides real ones.
        for (int i = 0; i < kGameServiceIdCount; ++i)
            serviceIds[i] = "game_service_id_" + std::to_string(i);
    }
};

Store& GetStore() {
    static Store store;
    return store;
}

} // namespace

const std::string& GetSetting(Setting which) {
    return GetStore().values[static_cast<int>(which)];
}

void SetSetting(Setting which, const std::string& value) {
    GetStore().values[static_cast<int>(which)] = Normalise(which, value);
}

void ResetConstantSettings() {
    GetStore() = Store{};
}

const std::string& GetGameServiceId(int index) {
    static const std::string empty;
    if (index < 0 || index >= kGameServiceIdCount) return empty;
    return GetStore().serviceIds[index];
}

void SetGameServiceId(int index, const std::string& id) {
    if (index >= 0 && index < kGameServiceIdCount) GetStore().serviceIds[index] = id;
}

} // namespace constants
