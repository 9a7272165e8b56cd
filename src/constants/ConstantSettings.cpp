// Settings with built-in defaults, environment overrides and test setters.
#include "constants/ConstantSettings.h"

#include "platform/Log.h"

#include <array>
#include <cstdlib>
#include <optional>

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
}};

std::string WithTrailingSlash(std::string root) {
    if (root.empty() || root.back() != '/') {
        plat::Log("constants: server root \"%s\" has no trailing '/', appending one", root.c_str());
        root += '/';
    }
    return root;
}

struct Store {
    std::array<std::optional<std::string>, kSettingCount> values;
    std::array<std::string, kGameServiceIdCount> serviceIds;
    bool serviceIdsSet = false;
};

Store& GetStore() {
    static Store store;
    return store;
}

std::string Normalise(Setting which, std::string value) {
    return which == Setting::ServerRoot ? WithTrailingSlash(std::move(value)) : value;
}

} // namespace

const std::string& GetSetting(Setting which) {
    auto& slot = GetStore().values[static_cast<int>(which)];
    if (!slot) {
        const SettingInfo& info = kInfo[static_cast<int>(which)];
        const char* env = std::getenv(info.env);
        slot = Normalise(which, env && *env ? env : info.fallback);
    }
    return *slot;
}

void SetSetting(Setting which, const std::string& value) {
    GetStore().values[static_cast<int>(which)] = Normalise(which, value);
}

void ResetConstantSettings() {
    GetStore() = Store{};
}

const std::string& GetGameServiceId(int index) {
    static const std::string empty;
    Store& store = GetStore();
    if (index < 0 || index >= kGameServiceIdCount) return empty;
    if (!store.serviceIdsSet) {
        // Placeholder ids until the services configuration provides real ones.
        for (int i = 0; i < kGameServiceIdCount; ++i)
            store.serviceIds[i] = "game_service_id_" + std::to_string(i);
        store.serviceIdsSet = true;
    }
    return store.serviceIds[index];
}

void SetGameServiceId(int index, const std::string& id) {
    if (index < 0 || index >= kGameServiceIdCount) return;
    GetGameServiceId(0);
    GetStore().serviceIds[index] = id;
}

} // namespace constants
