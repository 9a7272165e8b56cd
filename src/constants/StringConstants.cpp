// Composition of the shared server texts from the root setting and the folder names.
#include "constants/StringConstants.h"

#include "constants/ConstantSettings.h"

#include <array>
#include <string_view>

using constants::GetSetting;
using constants::Setting;

namespace {

// No separator is added between folder and file, so any slash needed there has to come from the
// end of c_strGameFolder.
std::string Ad(const char* file) {
    return c_strServerAd() + file;
}

// The row keeps a pointer to the folder function instead of a finished string. That lets the table
// be constexpr, and the server root is read only when an address is asked for.
struct DbScript {
    std::string (*directory)();
    const char* script;
};

// A row's position is the index callers pass to c_strUrlDbScript, so inserting or reordering rows
// redirects existing indices. The folders take 0-19, 20-28, 29-37 and 38-49. The row count has to
// equal kUrlDbScriptCount: extra rows do not compile, while missing ones would leave null
// directory pointers that pass the range check.
constexpr std::array<DbScript, kUrlDbScriptCount> kDbScripts{{
    {c_strServerGame, "DbCreateTable.php"},
    {c_strServerGame, "DbCreateUserInfo.php"},
    {c_strServerGame, "DbDownloadUserID.php"},
    {c_strServerGame, "DbDownloadUserInfo.php"},
    {c_strServerGame, "DbGetUserInfo.php"},
    {c_strServerGame, "DbUpdateUserInfo.php"},
    {c_strServerGame, "DbUpdateUserInfoString.php"},
    {c_strServerGame, "_DbRankingStage.php"},
    {c_strServerGame, "_DbRankingStageMy.php"},
    {c_strServerGame, "_DbRankingPVP.php"},
    {c_strServerGame, "_DbRankingPVPMy.php"},
    {c_strServerGame, "DbRankingWave.php"},
    {c_strServerGame, "DbRankingWaveMy.php"},
    {c_strServerGame, "DbRankingCombat.php"},
    {c_strServerGame, "DbRankingCombatMy.php"},
    {c_strServerGame, "DbRankingZombies.php"},
    {c_strServerGame, "DbRankingZombiesMy.php"},
    {c_strServerGame, "DbRankingShowdown.php"},
    {c_strServerGame, "DbRankingShowdownMy.php"},
    {c_strServerGame, "DbGetUserNickname.php"},
    {c_strServerGameDefense02, "DbCreateTable.php"},
    {c_strServerGameDefense02, "DbCreateUserInfo.php"},
    {c_strServerGameDefense02, "DbDownloadUserID.php"},
    {c_strServerGameDefense02, "DbDownloadUserInfo.php"},
    {c_strServerGameDefense02, "DbDownloadUserInfo02_test.php"},
    {c_strServerGameDefense02, "DbUpdateUserInfo.php"},
    {c_strServerGameDefense02, "DbUpdateUserInfoString.php"},
    {c_strServerGameDefense02, "DbUpdateUserInfoSecretNum.php"},
    {c_strServerGameDefense02, "DbDownloadUserInitialize.php"},
    {c_strServerGameDefense03, "DbCreateTable.php"},
    {c_strServerGameDefense03, "DbCreateUserInfo.php"},
    {c_strServerGameDefense03, "DbDownloadUserID.php"},
    {c_strServerGameDefense03, "DbDownloadUserInfo.php"},
    {c_strServerGameDefense03, "DbDownloadUserInfo02_test.php"},
    {c_strServerGameDefense03, "DbUpdateUserInfo.php"},
    {c_strServerGameDefense03, "DbUpdateUserInfoString.php"},
    {c_strServerGameDefense03, "DbUpdateUserInfoSecretNum.php"},
    {c_strServerGameDefense03, "DbDownloadUserInitialize.php"},
    {c_strServerGameDefense04, "DbCreateTable.php"},
    {c_strServerGameDefense04, "DbCreateUserInfo.php"},
    {c_strServerGameDefense04, "DbDeleteGetInfo.php"},
    {c_strServerGameDefense04, "DbDownloadUserID.php"},
    {c_strServerGameDefense04, "DbDownloadUserInfo_test.php"},
    {c_strServerGameDefense04, "DbGetUserInfo.php"},
    {c_strServerGameDefense04, "DbGetUserNickname.php"},
    {c_strServerGameDefense04, "DbUpdateUserInfo.php"},
    {c_strServerGameDefense04, "DbUpdateUserInfoString.php"},
    {c_strServerGameDefense04, "DbRankingShowdown.php"},
    {c_strServerGameDefense04, "DbRankingShowdownMy.php"},
    {c_strServerGameDefense04, "DbDownloadUserInitialize.php"},
}};

} // namespace

const std::string& c_strStoreLink() {
    return GetSetting(Setting::StoreLink);
}
// Reads the same setting as c_strStoreLink, so the two links cannot differ and a change to that
// setting moves both.
const std::string& c_strStoreLink02() {
    return GetSetting(Setting::StoreLink);
}
const std::string& c_strUrlBlog() {
    return GetSetting(Setting::UrlBlog);
}
const std::string& c_strUrlSocialPage() {
    return GetSetting(Setting::UrlSocialPage);
}
const std::string& c_strUrlSocialPosts() {
    return GetSetting(Setting::UrlSocialPosts);
}
const std::string& c_strUrlPrivacyPolicy() {
    return GetSetting(Setting::UrlPrivacyPolicy);
}

// "ad/" and "gameserver/" are appended directly to this text, so the setting has to carry its own
// trailing slash.
const std::string& c_strServerRoot() {
    return GetSetting(Setting::ServerRoot);
}
// Returned by value, unlike the plain settings above, because the joined text is a temporary; a
// reference to it would dangle. It is built again on each call.
std::string c_strServerAd() {
    return c_strServerRoot() + "ad/" + c_strGameFolder;
}
// This function and the three Defense ones are stored by address in kDbScripts, so they must keep
// the form of taking no argument and returning std::string.
std::string c_strServerGame() {
    return c_strServerRoot() + "gameserver/" + c_strGameFolder;
}
std::string c_strServerGameDefense02() {
    return c_strServerRoot() + "gameserver/" + c_strGameFolderDefense02;
}
std::string c_strServerGameDefense03() {
    return c_strServerRoot() + "gameserver/" + c_strGameFolderDefense03;
}
std::string c_strServerGameDefense04() {
    return c_strServerRoot() + "gameserver/" + c_strGameFolderDefense04;
}

// This getter and those down to the device ID one differ only in the name they hand to Ad, so a
// change of server folder is made once, in c_strServerAd.
std::string c_strUrlStatePlayer() {
    return Ad("state_player.txt");
}
std::string c_strUrlStateEnemy() {
    return Ad("state_enemy.txt");
}
std::string c_strUrlStateVehicle() {
    return Ad("state_vehicle.txt");
}
std::string c_strUrlUIAds() {
    return Ad("ui_ads_530.txt");
}
std::string c_strUrlAds() {
    return Ad("ads_96.txt");
}
std::string c_strUrlGameUpdate() {
    return Ad("game_update.txt");
}
std::string c_strUrlGameVersion() {
    return Ad("game_version.txt");
}
std::string c_strUrlGameParams() {
    return Ad("game_params.txt");
}
std::string c_strUrlGamePlayParams() {
    return Ad("game_playparams.txt");
}
std::string c_strUrlGamePlayID() {
    return Ad("game_playid.txt");
}
std::string c_strUrlGamePack01() {
    return Ad("game_pack01.txt");
}
std::string c_strUrlGameNewRelease() {
    return Ad("game_newrelease.txt");
}
// Here the argument of Ad is a subfolder and the script name is added after it, giving an address
// that ends in game_date/_Date_File.php. No "?" follows, unlike the database scripts.
std::string c_strUrlGameDate() {
    return Ad("game_date/") + "_Date_File.php";
}
std::string c_strUrlGameCloudMessage() {
    return Ad("game_cloudmessage.txt");
}
std::string c_strUrlGameEvent01() {
    return Ad("game_event01.txt");
}
std::string c_strUrlGameEvent02() {
    return Ad("game_event02.txt");
}
std::string c_strUrlGameAdv() {
    return Ad("game_adv.txt");
}
std::string c_strUrlGameMore01() {
    return Ad("game_more01.txt");
}
std::string c_strUrlGameDeviceID() {
    return Ad("game_deviceid.txt");
}

// Index 20 gives the Defense02 folder followed by "DbCreateTable.php?". The closing "?" lets a
// caller append its query parameters directly. Script names repeat between folders (0, 20, 29 and
// 38 are all DbCreateTable.php), so the index, not the name, identifies a script.
std::string c_strUrlDbScript(int index) {
    // operator[] on std::array does no checking, so this test has to come before the lookup. Index
    // -1 or kUrlDbScriptCount yields an empty string, which a caller can detect with empty().
    if (index < 0 || index >= kUrlDbScriptCount) return {};
    const DbScript& row = kDbScripts[index];
    return row.directory() + row.script + "?";
}

// The same text as c_strGameServiceId(0), so entry 0 of the service IDs has to stay the champion
// leaderboard.
const std::string& c_strPlayGameLeaderBoard_Champion() {
    return constants::GetGameServiceId(0);
}
// The index is passed on as given, so its valid range is whatever GetGameServiceId accepts.
const std::string& c_strGameServiceId(int index) {
    return constants::GetGameServiceId(index);
}
