// The demo player's lobby: buying and raising a hero, a lab tool, a booster, a defence item and a
// battleship part with the lobby's own buttons, then the campaign start; the record files read back after
// a restart hold what the presses left. Screenshots before and after go to GAME_TEST_SHOTS when it is set.
#include "../touch/TouchFixture.h"

#include "platform/SaveWriter.h"
#include "render/CXStateLoader.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGame.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <cstdlib>
#include <filesystem>

using namespace touch_test;

namespace {

class DemoBuyTest : public TouchTest {
protected:
    // The package's stat tables, as the program loads them: prices of heroes and defence items come from them.
    DemoBuyTest() {
        auto* stats = MakeSingleton<CXStateLoader>();
        stats->LoadPlayer();
        stats->LoadEnemy();
        stats->LoadBase();
        stats->LoadBox();
        stats->LoadShoot();
    }
    ~DemoBuyTest() override { DeleteSingleton<CXStateLoader>(); }
    // A screenshot kept in the save folder; with GAME_TEST_SHOTS set also copied there.
    void Shot(const char* name) {
        const std::string shot = save.File(name);
        ASSERT_TRUE(plat::SaveScreenshot(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 100u) << name;
        if (const char* dir = std::getenv("GAME_TEST_SHOTS"))
            std::filesystem::copy_file(shot, std::string(dir) + "/" + name, std::filesystem::copy_options::overwrite_existing);
    }
    XPlayerLevelIO& Hero(int id) { return IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][id - 108]; }
    CXFileIOBattleShip& Ship() { return *IO().m_pXFileIOBattleShip->m_pClass; }
    void PressBuy(CXGameUIScene& s, int button, int selected, int page = 0) {
        CXGameUIBattleMiniShop* b = Find(s.m_vMiniShopMenu, button);
        ASSERT_NE(b, nullptr) << button;
        s.m_iSelectedID = selected;
        s.m_bOpenPowerUp = page;
        b->OnPressBuy(1);
    }
};

TEST_F(DemoBuyTest, PurchasesReachTheRecordFilesAndSurviveARestart) {
    LoadDemoSave();
    Game().fGems = 50000;
    Game().fGold = 5000000;
    CXGameUIScene& s = Lobby();
    Shot("demo_buy_before.png");
    const int64_t progress = scene_records::GetCampaignProgress();

    // A hero the demo player does not own, with no stage lock and no pack offer.
    int hero = 0;
    for (int id = 108; id <= 170 && hero == 0; ++id)
        if (Hero(id).bOpen == 0 && MiniShop::GetHeroUnlockStage(id - 108) <= progress && !CXGameUIShop::IsGameBuyEventUnits(id))
            hero = id;
    ASSERT_NE(hero, 0);
    PressBuy(s, 359, hero);
    ASSERT_EQ(Hero(hero).bOpen, 1);
    const int64_t level = Hero(hero).fUnitLV;
    PressBuy(s, 360, hero);
    PressBuy(s, 360, hero, 1);
    EXPECT_EQ(Hero(hero).fUnitLV, level + 1);
    EXPECT_EQ(Hero(hero).XPartsLevel[0].fLV, 1);

    XPlayerLevelIO& lab = Game().XUnitsB[187 - 184];
    lab = XPlayerLevelIO{};
    PressBuy(s, 360, 187);
    PressBuy(s, 360, 187);
    EXPECT_EQ(lab.fUnitLV, 2);

    const int64_t boosters = Game().XTableA[0].fValue, defence = Game().XTableB[0].fValue;
    PressBuy(s, 363, 259);
    EXPECT_EQ(Game().XTableA[0].fValue, boosters + 1);
    // Defence item 296 is priced by its box row (54) and bought with gems, not sent to the ad.
    const int64_t gemsBefore = Game().fGems;
    Game().XTableB[0].iKey = 1;
    PressBuy(s, 362, 296);
    EXPECT_EQ(Game().XTableB[0].fValue, defence + 1);
    EXPECT_LT(Game().fGems, gemsBefore);

    Ship().m_XBattleShips[1] = XPlayerLevelIO{};
    PressBuy(s, 361, 224);
    EXPECT_EQ(Ship().m_XBattleShips[1].bOpen, 1);
    EXPECT_EQ(Ship().iBattleShip, 1);

    const int64_t gems = Game().fGems, gold = Game().fGold;
    EXPECT_LT(gems, 50000);
    EXPECT_LT(gold, 5000000);

    CXGameUIBattleMiniShop* start = Find(s.m_vMiniShopLobby, 332);
    ASSERT_NE(start, nullptr);
    start->OnPressMenu(1);
    EXPECT_NE(s.m_iGameStartTick + view.m_iNextViewID, 0);
    LobbyFrame();
    Shot("demo_buy_after.png");

    // A restart: every record from its file.
    ASSERT_TRUE(plat::files::SaveWriter::Get().Wait());
    Game() = XGameIO{};
    IO().OnLoadAll();
    EXPECT_EQ(Game().fGems, gems);
    EXPECT_EQ(Game().fGold, gold);
    EXPECT_EQ(Hero(hero).bOpen, 1);
    EXPECT_EQ(Hero(hero).fUnitLV, level + 1);
    EXPECT_EQ(Hero(hero).XPartsLevel[0].fLV, 1);
    EXPECT_EQ(Game().XUnitsB[187 - 184].fUnitLV, 2);
    EXPECT_EQ(Game().XTableA[0].fValue, boosters + 1);
    EXPECT_EQ(Game().XTableB[0].fValue, defence + 1);
    EXPECT_EQ(Ship().m_XBattleShips[1].bOpen, 1);
    EXPECT_EQ(Ship().iBattleShip, 1);
}

} // namespace
