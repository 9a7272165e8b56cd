/*
 * Compares the constant accessors and data tables with literal values and with each other, so a
 * changed entry shows up even when the code still compiles. The address functions build their
 * result from the server root setting, which is state shared by the whole program. Tests therefore
 * set the root before they ask for an address, and the root test resets the settings when it ends.
 * The table tests only read, and check that tables which repeat the same fact agree.
 */
#include "constants/ConstantSettings.h"
#include "constants/GameDataTables.h"
#include "constants/LayoutConstants.h"
#include "constants/SceneConstants.h"
#include "constants/StringConstants.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(StringConstantsTest, ComposedServerAddresses) {
    // The root has to be set before the case table is built, because the addresses are composed
    // while its entries are initialised. Script indexes 0 to 49 span several server folders: 28
    // still belongs to one folder, and 29 starts again at DbCreateTable.php in the next. Indexes
    // -1 and 50 fall outside and give an empty string.
    constants::SetSetting(constants::Setting::ServerRoot, "https://r.test/");
    struct Case {
        std::string actual, expected;
    };
    const Case cases[] = {
        {c_strServerAd(), "https://r.test/ad/zezorararavirezivid/"},
        {c_strServerGame(), "https://r.test/gameserver/zezorararavirezivid/"},
        {c_strServerGameDefense04(), "https://r.test/gameserver/vivezazidefense04/"},
        {c_strUrlGameDate(), "https://r.test/ad/zezorararavirezivid/game_date/_Date_File.php"},
        {c_strUrlUIAds(), "https://r.test/ad/zezorararavirezivid/ui_ads_530.txt"},
        {c_strUrlGameDeviceID(), "https://r.test/ad/zezorararavirezivid/game_deviceid.txt"},
        {c_strUrlDbScript(0), "https://r.test/gameserver/zezorararavirezivid/DbCreateTable.php?"},
        {c_strUrlDbScript(19), "https://r.test/gameserver/zezorararavirezivid/DbGetUserNickname.php?"},
        {c_strUrlDbScript(28), "https://r.test/gameserver/vivezazidefense02/DbDownloadUserInitialize.php?"},
        {c_strUrlDbScript(29), "https://r.test/gameserver/vivezazidefense03/DbCreateTable.php?"},
        {c_strUrlDbScript(49), "https://r.test/gameserver/vivezazidefense04/DbDownloadUserInitialize.php?"},
        {c_strUrlDbScript(50), ""},
        {c_strUrlDbScript(-1), ""},
        {c_strJavaClassPath, std::string("com/vodividive/") + c_strPackageName + "/zizoda"},
        {c_strStoreLink(), std::string(c_strStorePackagePrefix) + c_strPackageName},
        {c_strStoreLink02(), c_strStoreLink()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(StringConstantsTest, RootSettingFromEnvironmentAndSetter) {
    // The test programs' own root (the main's) comes back for the tests after this one.
    const char* before = std::getenv("GAME_SERVER_ROOT");
    // The text is copied at once because the pointer from getenv may no longer be valid after
    // setenv or unsetenv. Later on the pointer serves only to tell whether the variable existed.
    const std::string kept = before ? before : "";
    setenv("GAME_SERVER_ROOT", "http://127.0.0.1:8080", 1);
    // Dropping the stored settings lets the environment count again; a root given through
    // SetSetting would otherwise stay in force.
    constants::ResetConstantSettings();
    // A root without its final "/" gets one: nothing else adds it.
    EXPECT_EQ(c_strServerRoot(), "http://127.0.0.1:8080/");
    EXPECT_EQ(c_strUrlGameVersion(), "http://127.0.0.1:8080/ad/zezorararavirezivid/game_version.txt");
    constants::SetSetting(constants::Setting::ServerRoot, "https://other.test/");
    EXPECT_EQ(c_strServerAd(), "https://other.test/ad/zezorararavirezivid/");
    unsetenv("GAME_SERVER_ROOT");
    constants::ResetConstantSettings();
    // With the variable gone the built-in root applies. Only its form is checked: rfind from
    // position 0 can match nowhere but at the start.
    EXPECT_EQ(c_strServerRoot().rfind("https://", 0), 0u);
    EXPECT_EQ(c_strServerRoot().back(), '/');
    if (before) setenv("GAME_SERVER_ROOT", kept.c_str(), 1);
    constants::ResetConstantSettings();
}

TEST(StringConstantsTest, PlainTexts) {
    EXPECT_EQ(std::string(c_strSaveTextDelimiters), std::string("\x20\x09\x0A\x0D\x08"));
    EXPECT_STREQ(c_strDistanceLabel[6], c_strDistanceLabel[7]);
    EXPECT_STREQ(c_strDistanceLabel[8], "? ? ?");
    EXPECT_STREQ(c_strDistanceLabel[4], "1,000m");
    // JNI class names separate packages with slashes, so a dot or a trailing slash would make the
    // class lookup fail.
    EXPECT_EQ(std::string(c_strJavaClassPath).find('.'), std::string::npos);
    EXPECT_NE(std::string(c_strJavaClassPath).back(), '/');
    // Indexes outside the id table, here 15 and -1, give an empty string instead of reading past
    // it.
    EXPECT_EQ(c_strGameServiceId(15), "");
    EXPECT_EQ(c_strGameServiceId(-1), "");
    constants::SetGameServiceId(0, "champion");
    EXPECT_EQ(c_strPlayGameLeaderBoard_Champion(), "champion");
}

TEST(LayoutConstantsTest, RectanglesAndRepeats) {
    struct Case {
        float x, y;
        bool inside;
    };
    // The edges belong to the rectangle: x 300 and 836 are inside, while 299 and 836.5 are
    // outside. The same holds for y, with 100 inside and 99 outside.
    const Case cases[] = {
        {300, 100, true}, {836, 500, true}, {299, 100, false}, {836.5f, 500, false}, {500, 99, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsInsideRect(c_vJoystickTouchRect, c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_TRUE(CXPVRTVec4(c_vMenuListRect[3]) == c_vMenuListRect[4]);
    EXPECT_TRUE(CXPVRTVec3(c_vPopUpPos[0]) == c_vPopUpPos[1]);
    EXPECT_EQ(c_vPopUpPos[2].x - c_vPopUpPos[0].x, 90);
    EXPECT_FLOAT_EQ(c_vColorCream.x * 255, 248);
}

TEST(GameDataTablesTest, HeroUnlocksAgreeWithStageRewards) {
    for (const PVRTVec2& reward : c_vStageRewardHero) {
        const int hero = static_cast<int>(reward.y);
        // Hero numbers start at 1 and the unlock table at 0, so hero 1 reads entry 0. A hero of 0
        // would index -1, which is why this check stops the test.
        ASSERT_GE(hero, 1);
        EXPECT_EQ(c_vHeroOpenStage[hero - 1].x, reward.x) << "hero " << hero;
    }
    EXPECT_EQ(c_vHeroOpenStage[19 - 1].x, 3);
    EXPECT_EQ(c_vHeroOpenStage[21 - 1].x, 85);
}

TEST(GameDataTablesTest, QuestCompletionGoals) {
    // The goal of the completion quest must equal the number of quests in its set, so a change to
    // one needs the other changed too.
    EXPECT_EQ(c_XGameMenuQuestDailyAll.iGoal, kMenuQuestDailyCount);
    EXPECT_EQ(c_XGameMenuQuest4WeeklyAll.iGoal, kMenuQuest4WeeklyCount);
    EXPECT_EQ(c_XGameMenuQuestWeeklyAll.iGoal, 5);
    EXPECT_EQ(c_XGameMenuQuestWeeklyAll.iComplete, 1);
    EXPECT_EQ(c_XGameMenuQuestWeeklyAll.vPos.y, 550);
    EXPECT_EQ(c_XGameMenuQuest4Weekly[5].iGoal, 100000);
    EXPECT_EQ(c_XGameMenuQuest4Weekly[13].iKind, 9);
    for (const auto& q : c_XGameMenuQuestWeekly) {
        EXPECT_EQ(q.iSet, 1);
        EXPECT_EQ(q.vPos.y, 219);
    }
}

TEST(GameDataTablesTest, TableSpotChecks) {
    EXPECT_EQ(c_vPackAmounts[26].y, 10000000);
    EXPECT_EQ(c_vPackAmounts02[17].x, 7000);
    EXPECT_EQ(c_vPackAmounts02[30].y, 30);
    EXPECT_EQ(c_vPackAmounts[1].x, 0);
    EXPECT_FLOAT_EQ(c_vBloodColor[0].x * 255, 80);
    EXPECT_FLOAT_EQ(c_vBloodColor[14].w, 0.7f);
    // Exact comparison works where the table holds the same float literal. The colour checks
    // multiply by 255 first and so allow for rounding.
    EXPECT_EQ(c_vPartParams[26].z, 1.2f);
    EXPECT_EQ(c_vPartParams[31].y, 800);
    EXPECT_EQ(c_vItemsRate[4][10].x, 0.1f);
    EXPECT_EQ(c_vItemsRate[4][10].y, 23100);
    EXPECT_EQ(c_vItemsRate[2][12].y, 0);
    EXPECT_EQ(c_vModeTierC[8].x, 9);
    EXPECT_EQ(c_vModeTierC[9].x, 7);
    EXPECT_STREQ(c_strLoadingDots[2], "...");
    EXPECT_EQ(c_vSceneRankingSprite[2].vFactor.z, 0.45f);
}
