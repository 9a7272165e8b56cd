/*
 * Checks the object that holds the game's shared UI data: its table of object names, its list of
 * gifts, the choice of opponent records, and the flags for alert icons and main menu. Creating a
 * CXGameUISingletons registers it in ms_pSingleton and destroying it clears that pointer, so each
 * test builds its own. The alert and menu tests also need the saved records and a CXGameUIParams,
 * which their fixture creates first.
 */
#include "StateFixture.h"

#include "platform/Log.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

TEST(ObjectNames, FixedIdsAndUnknownNames) {
    auto data = std::make_unique<CXGameUISingletons>();
    EXPECT_EQ(data->m_mapObjectNameID.size(), 237u);
    const struct {
        const char* name;
        int id;
    } cases[] = {{"Fx-ID_TYPE_BOX_WEAPON", 1}, {"Hero06_Shoot01", 93},        {"Fx_UI_CamSelected", 210},
                 {"Fx_Defense57", 212},        {"UI_BATTLE12_03_ARROW", 224}, {"Hero34-Shoot32", 236},
                 {"Droids09-Explosion", 238},  {"hero06_shoot01", 0},         {"Not-An-Object", 0}};
    // Names are case-sensitive, so "hero06_shoot01" is unknown. The two unknown names raise the
    // size from 237 to 239.
    for (const auto& c : cases)
        EXPECT_EQ(data->GetObjectNameID(c.name), c.id) << c.name;
    // Unknown names are entered with 0; the empty name is not entered.
    EXPECT_EQ(data->m_mapObjectNameID.size(), 239u);
    EXPECT_EQ(data->m_mapObjectNameID.at("Not-An-Object"), 0);
    EXPECT_EQ(data->GetObjectNameID(""), 0);
    EXPECT_EQ(data->m_mapObjectNameID.size(), 239u);
    EXPECT_LE(data->m_mapObjectNameID.max_load_factor(), 1.0f);

    // With an empty table a lookup still answers 0 but enters nothing.
    data->m_mapObjectNameID.clear();
    EXPECT_EQ(data->GetObjectNameID("Hero06_Shoot01"), 0);
    EXPECT_TRUE(data->m_mapObjectNameID.empty());
}

TEST(DataSingleton, ConstructionGiftsAndDestruction) {
    auto data = std::make_unique<CXGameUISingletons>();
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton, data.get());
    for (const XGameUploadDatas& player : data->m_tGamePVPPlayer)
        EXPECT_EQ(player.iNation, 221);
    EXPECT_EQ(data->m_tGamePVPSavedID[0].iNation, 0);
    data->m_vGameUIGift.push_back(new XGameUIGift(XGameUIGift::ID_GEMS, 50, 8));
    // Null entries are allowed; the logged count of 3 includes this one.
    data->m_vGameUIGift.push_back(nullptr);
    data->m_vGameUIGift.push_back(new XGameUIGift(XGameUIGift::ID_GOLD, 10, 0));
    {
        // Scoped, so that this capture is gone before the one for the destructor starts.
        plat::LogCapture log;
        data->ReleaseGameUIGift();
        EXPECT_TRUE(log.Contains("ReleaseGameUIGift, 3"));
    }
    EXPECT_TRUE(data->m_vGameUIGift.empty());
    data->m_vGameUIGift.push_back(new XGameUIGift(XGameUIGift::ID_STONE, 1, 0));
    plat::LogCapture log;
    data.reset(); // frees the remaining gift (the leak check sees it otherwise)
    EXPECT_TRUE(log.Contains("ReleaseGameUIGift, 1"));
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton, nullptr);
}

TEST(DataSingleton, RecordsOfTheMultiSideDownloads) {
    const struct {
        int request, pvp, arcade;
    } cases[] = {{20, 1, 0}, {26, 1, 0}, {27, 2, 0}, {30, 5, 0}, {33, 5, 1}, {39, 5, 7}, {60, 5, 15}};
    // The PVP record stops at 5 from request 30 on, while the arcade record starts with 1 at
    // request 33 and reaches 7 at request 39.
    for (const auto& c : cases) {
        EXPECT_EQ(CXGameUISingletons::GetPVPPlayerRecord(c.request), c.pvp) << c.request;
        EXPECT_EQ(CXGameUISingletons::GetArcadePlayerRecord(c.request), c.arcade) << c.request;
    }
    auto data = std::make_unique<CXGameUISingletons>();
    data->m_iGameArcadePlayCount = 7;
    EXPECT_EQ(&data->GetArcadeOpponent(), &data->m_tGameArcadePlayer[0]);
    data->m_iGameArcadePlayCount = 2;
    EXPECT_EQ(&data->GetArcadeOpponent(), &data->m_tGameArcadePlayer[3]);
    // The count is not used directly as an index: 7 gives record 0, 2 gives 3, and even a negative
    // count gives a valid record.
    data->m_iGameArcadePlayCount = -3;
    EXPECT_EQ(&data->GetArcadeOpponent(), &data->m_tGameArcadePlayer[6]);
}

// Members are built in this order and destroyed in reverse, so data goes before the params and
// records.
struct DataWithRecords : ::testing::Test {
    StateRecords records;
    std::unique_ptr<CXGameUIParams> params = std::make_unique<CXGameUIParams>();
    std::unique_ptr<CXGameUISingletons> data = std::make_unique<CXGameUISingletons>();
};

TEST_F(DataWithRecords, AlertIconNeedsTheStartFlagAndCountsALockedUnit) {
    // All four start at 1, so a flag the call clears can be told from one it leaves alone.
    data->m_bGameAlertIcon = data->m_bGameAlertIcon02 = data->m_bGameAlertIcon03 = data->m_bGameAlertIcon04 = 1;
    data->SetGameAlertIcon(); // start flag 0: nothing
    EXPECT_EQ(data->m_bGameAlertIcon, 1);
    EXPECT_EQ(data->m_iGameAlertCount, 0);

    records.OptionsExt().Word(OFS_OPTIONSEXT_SERVER_START) = 1;
    data->SetGameAlertIcon();
    EXPECT_EQ(data->m_iGameAlertCount, 1);
    EXPECT_EQ(data->m_bGameAlertIcon, 0); // the counter was not below zero
    EXPECT_EQ(data->m_bGameAlertIcon02 + data->m_bGameAlertIcon03 + data->m_bGameAlertIcon04, 0);

    // The icon comes on only if a locked unit is found and the counter was below zero before the
    // call.
    data->m_iGameAlertCount = -1;
    data->SetGameAlertIcon();
    EXPECT_EQ(data->m_bGameAlertIcon, 1);

    // With unit 14 open nothing is left to count: the icon goes off and the counter stays at -1.
    records.GameExt().m_XUnits[0][14].bOpen = 1;
    data->m_iGameAlertCount = -1;
    data->SetGameAlertIcon();
    EXPECT_EQ(data->m_bGameAlertIcon, 0);
    EXPECT_EQ(data->m_iGameAlertCount, -1);
}

TEST_F(DataWithRecords, MainMenuRollFallsBackWithoutEnoughProgress) {
    int* flags[] = {&data->m_bGameMainMenuOpen339, &data->m_bGameMainMenuOpen338, &data->m_bGameMainMenuOpen357,
                    &data->m_bGameMainMenuOpen341};
    // Fixed seed, so the rolls are the same in each run.
    std::srand(1);
    for (int i = 0; i < 200; ++i)
        data->SetGameMainMenuOpen(); // progress 0: only the fallback
    for (int* f : flags)
        EXPECT_EQ(*f, 0);
    // The fallback sets its own flag and none of the four above.
    EXPECT_EQ(data->m_bGameMainMenuOpen, 1);

    // Progress 5 keeps 339 and 338 but never 357 or 341; progress 9 keeps all four.
    const struct {
        int64_t progress;
        int kept[4];
    } cases[] = {{2, {0, 0, 0, 0}}, {5, {1, 1, 0, 0}}, {9, {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        records.Game().fStage[0] = c.progress;
        for (int* f : flags)
            *f = 0;
        // Each call is one random roll, so many are needed before every flag the progress permits
        // has come up.
        for (int i = 0; i < 400; ++i)
            data->SetGameMainMenuOpen();
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(*flags[k], c.kept[k]) << c.progress << " flag " << k;
    }
}

} // namespace
