// Settings behind the shared texts: the server root, the store link, the web links, the support mail address and the
// game-services ids.
// All are read from the environment on first use (GAME_SERVER_ROOT, GAME_STORE_LINK, GAME_URL_BLOG,
// GAME_URL_SOCIAL_PAGE, GAME_URL_SOCIAL_POSTS, GAME_URL_PRIVACY_POLICY, GAME_SUPPORT_MAIL,
// GAME_SERVER_ERROR_HOST), each falling back to its
// built-in default; a setter replaces the value for the rest of the run (tests), ResetConstantSettings drops every
// override and reads the environment again.
#pragma once

#include <string>

namespace constants {

enum class Setting {
    ServerRoot,
    StoreLink,
    UrlBlog,
    UrlSocialPage,
    UrlSocialPosts,
    UrlPrivacyPolicy,
    SupportMail,
    // The host name the web host writes into its own error pages; empty: replies are not checked.
    ErrorPageHost,
    Count
};

// The current value; GL thread (read-only use from other threads only after start-up).
const std::string& GetSetting(Setting which);
// The server root always ends in "/": a value without one gets it appended (and logged), since nothing else adds it.
void SetSetting(Setting which, const std::string& value);
void ResetConstantSettings();

// Game-services (leaderboard and achievement) ids 0..14; "" outside the range.
constexpr int kGameServiceIdCount = 15;
const std::string& GetGameServiceId(int index);
void SetGameServiceId(int index, const std::string& id);

} // namespace constants
