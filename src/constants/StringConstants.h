// The shared texts: app identity, links, server directories and file addresses, save-text delimiters, labels.
// Plain texts are compile-time constants. Texts composed from a setting (the server root, the links) are
// functions that compose on each call, so no text depends on the order of static initialisation.
#pragma once

#include <string>

// App identity.
inline constexpr const char* c_strPackageName = "zezorararavirezivid";
inline constexpr const char* c_strStorePackagePrefix = "market://details?id=com.vodividive.";
inline constexpr const char* c_strStoreDetailsPrefix = "market://details?id=";
// No trailing "/", "/" between parts: the JNI class lookup form.
inline constexpr const char* c_strJavaClassPath = "com/vodividive/zezorararavirezivid/zizoda";
// This app's store page (links 1, 2 and 7 of the link opener); a setting.
const std::string& c_strStoreLink();
const std::string& c_strStoreLink02();

// Web links opened by link number 3..6; settings.
const std::string& c_strUrlBlog();
const std::string& c_strUrlSocialPage();
const std::string& c_strUrlSocialPosts();
const std::string& c_strUrlPrivacyPolicy();

// Game server folders; every directory part carries its own trailing "/".
inline constexpr const char* c_strGameFolder = "zezorararavirezivid/";
inline constexpr const char* c_strGameFolderDefense02 = "vivezazidefense02/";
inline constexpr const char* c_strGameFolderDefense03 = "vivezazidefense03/";
inline constexpr const char* c_strGameFolderDefense04 = "vivezazidefense04/";

// The server base address (scheme, host, final "/"); a setting.
const std::string& c_strServerRoot();
std::string c_strServerAd();
std::string c_strServerGame();
std::string c_strServerGameDefense02();
std::string c_strServerGameDefense03();
std::string c_strServerGameDefense04();

// Complete file addresses under the ad directory (the comment gives the GET request id).
std::string c_strUrlStatePlayer();      // 0
std::string c_strUrlStateEnemy();       // 1
std::string c_strUrlStateVehicle();     // 2
std::string c_strUrlUIAds();            // 5
std::string c_strUrlAds();              // 6
std::string c_strUrlGameUpdate();       // 7
std::string c_strUrlGameVersion();      // 8
std::string c_strUrlGameParams();       // 9
std::string c_strUrlGamePlayParams();   // 10
std::string c_strUrlGamePlayID();       // 11
std::string c_strUrlGamePack01();       // 12
std::string c_strUrlGameNewRelease();   // 13
std::string c_strUrlGameDate();         // 14
std::string c_strUrlGameCloudMessage(); // 15
std::string c_strUrlGameEvent01();      // 55
std::string c_strUrlGameEvent02();      // 56
std::string c_strUrlGameAdv();          // 57
std::string c_strUrlGameMore01();       // 58
std::string c_strUrlGameDeviceID();     // 59

// The database script family: directory + script name + "?". Index 0..49; "" outside.
inline constexpr int kUrlDbScriptCount = 50;
std::string c_strUrlDbScript(int index);

// Handed to the C tokenizer for the free-text fields of a downloaded save text: space, tab, LF, CR, backspace.
inline constexpr const char* c_strSaveTextDelimiters = " \t\n\r\b";

// Distance labels by index; entries 6 and 7 are both "1,500m".
inline constexpr int kDistanceLabelCount = 9;
inline constexpr const char* c_strDistanceLabel[kDistanceLabelCount] = {"600m",   "700m",   "800m",   "900m", "1,000m",
                                                                        "1,200m", "1,500m", "1,500m", "? ? ?"};

// Text-input boxes.
inline constexpr const char* c_strEditBoxImage = "ui_editbox.png";
inline constexpr const char* c_strEditBoxFont = "Verdana-Bold";

// Game-services ids: 0 is the champion leaderboard; the values are settings (constants/ConstantSettings.h).
const std::string& c_strPlayGameLeaderBoard_Champion();
// Id i for 0..14, "" otherwise.
const std::string& c_strGameServiceId(int index);

// Names and labels that belong to the set though nothing reads them.
inline constexpr const char* c_strNameAds = "ads_96";
inline constexpr const char* c_strNameUIAds = "ui_ads_530";
inline constexpr const char* c_strNameGameMore01 = "game_more01";
inline constexpr const char* c_strPercentLabel[6] = {"0", "20", "30", "50", "70", "100"};
