// The booster and defence pages: the battle switch on disk with its level refresh, the switch hint once a
// battle, the grid's limits, the opponent's roll over an armed versus battle and the steps of a close.
#include "UpgradeFixture.h"

#include "render/CXSurface.h"
#include "render/XStatePlayer.h"
#include "shell/CXRenderBattleUI.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/SceneButtons.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/pvp/PVPBuildTables.h"

#include <algorithm>
#include <cstdlib>

using upgrade_test::UpgradeTest;

namespace {

class ItemWindowsTest : public UpgradeTest {};

// These values also serve as the window argument of RollMainMenuItemsEnemy, so they can't be
// renumbered freely.
constexpr int c_iBooster = 0, c_iDefense = 1;

int64_t ItemCount(const XGameBattleItem& e) { return scene_buttons::BattleItemCount(e); }

} // namespace

// Runs the same script on both pages. The saved word is 1 while the battle gets none of the items
// and 0 while it gets the saved count, so each tap is checked twice: the word after a reload, then
// the battle table after a frame.
TEST_F(ItemWindowsTest, TheSwitchSavesOneThenZeroAndTheRefreshFollowsIt) {
    struct Case {
        int page;
        int offset;
        int itemID, first;
    };
    for (const Case c : {Case{c_iBooster, scene_records::OFS_FACTORY_HOLD, 259, 259},
                         Case{c_iDefense, scene_records::OFS_DEFENSE_HOLD, 296, 296}}) {
        CXGameUIScene& s = NewLobby();
        // The saved tables start at each page's first item, so both cases use entry 0: 259 - 259
        // and 296 - 296.
        XGameTableEntry& saved = (c.page == c_iBooster ? Game().XTableA : Game().XTableB)[c.itemID - c.first];
        saved.iKey = 1;
        saved.fValue = 3;
        // The count of 3 has to be on disk, because the reloads below read the game back from
        // there before the battle table is checked again.
        IO().m_pXFileIOGame->OnSave();
        // Held by reference, so RunOpen sees the flag advance as the frames run.
        int& open = c.page == c_iBooster ? s.m_bOpenBooster : s.m_bOpenDefense;
        open = 1;
        RunOpen(open);
        auto& battle = c.page == c_iBooster ? Params().m_XFactoryItems : Params().m_XDefenseItems;
        EXPECT_EQ(ItemCount(battle[0][0]), 3);
        // The page's button shows the saved count on its face.
        const auto& grid = c.page == c_iBooster ? s.m_vMiniShopFactory : s.m_vMiniShopDefense;
        const auto button = std::find_if(grid.begin(), grid.end(), [&](const auto* b) { return b && b->m_iID == c.itemID; });
        ASSERT_NE(button, grid.end());
        EXPECT_EQ(c.page == c_iBooster ? (*button)->m_iItemCount : (*button)->m_iDefenseCount, 3) << c.page;
        Tap(630, 115);
        // Reading the word back after a reload shows that the tap itself saved it, not just
        // changed it in memory.
        ReloadFromDisk();
        EXPECT_EQ(ExtWord(c.offset), 1) << c.page;
        // The battle table is filled again while the page runs, so it needs a frame after the
        // reload before its count can be compared.
        Step();
        EXPECT_EQ(ItemCount(battle[0][0]), 0) << "switched off: the battle gets none";
        Tap(630, 115);
        ReloadFromDisk();
        EXPECT_EQ(ExtWord(c.offset), 0);
        Step();
        EXPECT_EQ(ItemCount(battle[0][0]), 3);
    }
}

TEST_F(ItemWindowsTest, ABoosterBoughtOnThePageRaisesTheBattleTable) {
    CXGameUIScene& s = NewLobby();
    Game().fGems = 1000;
    // Starts from an empty entry, so the count after the first purchase is exactly 1 and the
    // battle table has to rise from 0.
    Game().XTableA[0] = XGameTableEntry{};
    s.m_bOpenBooster = 1;
    RunOpen(s.m_bOpenBooster);
    EXPECT_EQ(ItemCount(Params().m_XFactoryItems[0][0]), 0);
    Tap(133, 217); // the first booster of the grid, 259
    ASSERT_EQ(s.m_iSelectedID, 259);
    Tap(880, 560); // its buy button
    ASSERT_EQ(Game().XTableA[0].fValue, 1);
    // The purchase changes the saved table at once; the battle table is compared only after the
    // page has run another frame.
    Step();
    EXPECT_EQ(ItemCount(Params().m_XFactoryItems[0][0]), 1);
    Tap(880, 560);
    Step();
    EXPECT_EQ(ItemCount(Params().m_XFactoryItems[0][0]), 2);
}

TEST_F(ItemWindowsTest, TheFirstStepRefreshesLevelsOncePerView) {
    CXGameUIScene& s = NewLobby();
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    // The flag must start at 0, or finding it at 1 below would prove nothing about the page's
    // first step.
    ASSERT_EQ(host->m_bBoosterLevelsSet, 0);
    Game().XTableA[0].iKey = 1;
    Game().XTableA[0].fValue = 2;
    s.m_bUIPause = 0;
    s.m_bOpenBooster = 1;
    // Calls the handler directly instead of through Step, so the refresh seen below comes from
    // this one call. Only the booster flag may change; the defence page keeps its own.
    s.OnMoveMainMenuBooster();
    EXPECT_EQ(host->m_bBoosterLevelsSet, 1);
    EXPECT_EQ(host->m_bDefenseLevelsSet, 0);
    EXPECT_EQ(ItemCount(Params().m_XFactoryItems[0][0]), 2);
}

TEST_F(ItemWindowsTest, SwitchingOffInAPausedBattleHintsOnceABattle) {
    CXGameUIScene& s = NewLobby();
    // Starting at 1 makes the first tap go from 1 to 0, the direction that brings the hint.
    scene_records::SetOptionsExtWord(scene_records::OFS_FACTORY_HOLD, 1);
    s.m_bUIPause = 1;
    s.m_bOpenBooster = 1;
    // The cap of 40 frames turns a page that never finishes loading into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 40 && s.m_bOpenBooster < 5; ++i) PauseFrame();
    ASSERT_GE(s.m_bOpenBooster, 5);
    DrainPopUps();
    const int before = PopUps();
    PauseTap(630, 115); // 1 -> 0: the hint
    EXPECT_EQ(ExtWord(scene_records::OFS_FACTORY_HOLD), 0);
    EXPECT_EQ(PopUps(), before + 1);
    EXPECT_EQ(Script().m_iLobbyNotice[0], 1);
    DrainPopUps();
    PauseTap(630, 115); // 0 -> 1: no hint
    PauseFrame();       // a button takes a new press a frame after its click
    PauseTap(630, 115); // 1 -> 0 again in the same battle: none
    // The word is back at 0, so the third tap did register; the missing pop-up is due to the
    // once-a-battle rule and not to a lost press.
    EXPECT_EQ(ExtWord(scene_records::OFS_FACTORY_HOLD), 0);
    EXPECT_EQ(PopUps(), 0);
}

TEST_F(ItemWindowsTest, TheGridOffsetIsHeldWithinItsLimitsAndKept) {
    struct Case {
        float start, held;
    };
    // 14 shown boosters: five rows, at least eight count: 184 - 82 x 8.
    for (const Case c : {Case{50, 0}, Case{-100, -100}, Case{-10000, 184 - 82 * 8}}) {
        CXGameUIScene& s = NewLobby();
        int shown = 0;
        // Shows exactly the first 14 buttons and hides the rest, as the lower limit depends on how
        // many are shown.
        for (CXGameUIBattleMiniShop* b : s.m_vMiniShopFactory) b->m_bVisible = shown++ < 14;
        s.m_iMiniShopScreen = 1;
        s.m_vMainMenuBoosterScroll.y = c.start;
        s.m_iMiniShopSelectNumber[0] = 4;
        s.m_iMiniShopSelectNumber[1] = 1;
        s.m_bOpenBooster = 3;
        s.OnMoveMainMenuBooster();
        EXPECT_FLOAT_EQ(s.m_vMainMenuBoosterScroll.y, c.held) << c.start;
        // A start of 50 is corrected to 0 and clears the number, while -100 is within the limits
        // and leaves it at 1.
        EXPECT_EQ(s.m_iMiniShopSelectNumber[1], c.held == c.start ? 1 : 0) << "a correction clears the selection number";
        EXPECT_FLOAT_EQ(CXGameUISingletons::ms_pSingleton->m_vMainMenuItemScrollSaved[0][1], c.held);
    }
    // A rebuilt scene takes the kept offset back.
    CXGameUIScene& again = NewLobby();
    // This is -472, left in the singleton by the last case of the loop, so reordering the cases
    // changes the expected value.
    EXPECT_FLOAT_EQ(again.m_vMainMenuBoosterScroll.y, 184 - 82 * 8);
}

// The roll's chance by the closing rule, for one player record.
int64_t Chance(int64_t h, int64_t vsMode, int64_t level, int64_t cost) {
    // An item with a battle level gains 10 less twice the mode. The cost then takes away at most
    // 90 percent, rounded down, so a positive chance keeps at least 1: 8 with a cost of 7 or more
    // loses 7. The final clamp covers a mode large enough to make the chance negative.
    int64_t p = level == 0 ? h : h + 10 - 2 * vsMode;
    if (cost != 0) p -= std::min(cost, p * 90 / 100);
    return std::max<int64_t>(p, 0);
}

// Replays the closing rule beside the real roll from the same seed, then compares the winners, the
// cleared picks and the position in the random sequence.
TEST_F(ItemWindowsTest, TheOpponentRollDrawsInItemOrderWithTheLeagueChance) {
    using Shop = CXGameUIBattleMiniShop;
    struct Case {
        int window;
        int64_t group, vsMode;
        std::vector<int> picked;  // item indexes selected by the player
        std::vector<int> levelled; // of those, the ones with a battle level
    };
    const Case cases[] = {
        {c_iBooster, 0, 1, {10, 12}, {10}}, {c_iBooster, 3, 1, {10}, {}},
        {c_iBooster, 1, 1, {10, 13, 19, 21}, {13}}, {c_iBooster, 2, 2, {10, 11, 20}, {10, 11}},
        {c_iDefense, 2, 1, {0, 3, 4, 8}, {3}}, {c_iDefense, 1, 2, {2, 5, 6}, {}},
    };
    // The booster prices and the defence stat rows of the roll.
    const int prices[12] = {600, 800, 300, 300, 750, 700, 1000, 800, 900, 50, 0, 0};
    // Each pair is the arguments for StatRow; -1 marks an item without a row, which has no cost of
    // its own.
    const int rows[9][2] = {{3, 54}, {3, 57}, {3, 59}, {-1, 0}, {-1, 0}, {-1, 0}, {3, 60}, {3, 61}, {4, 12}};
    for (const Case& c : cases) {
        CXGameUIScene& s = NewLobby();
        scene_records::SetOptionsExtWord(pvp_build::OFS_PVP_LEAGUE_GROUP, c.group);
        scene_records::SetOptionsExtWord(pvp_build::OFS_PVP_VSMODE, c.vsMode);
        auto& table = c.window == c_iBooster ? Params().m_XFactoryItems : Params().m_XDefenseItems;
        for (auto& side : table)
            for (XGameBattleItem& e : side) e = XGameBattleItem{};
        for (int i : c.picked) table[0][i].bEnable = 1;
        for (int i : c.levelled) scene_buttons::SetBattleItemCount(table[0][i], 2);
        // The expected draws, in ascending item order.
        const int h = c.group == 1 ? 8 : c.group == 2 ? 12 : 0;
        std::srand(11);
        std::vector<int> won;
        // Declared outside the loop on purpose of the rule: defence items 3, 4 and 5 have no stat
        // row and carry on with the cost of item 2.
        int64_t cost = 0;
        const int first = c.window == c_iBooster ? 10 : 0, last = c.window == c_iBooster ? 21 : 8;
        for (int i = first; h != 0 && i <= last; ++i) {
            if (c.window == c_iBooster) {
                cost = Shop::GetBuyHeroCost(Shop::c_XGameBuyUnitCost, 3, prices[i - 10] / 300.0f, 0);
            } else if (rows[i][0] >= 0) {
                const XStatePlayer* row = scene_buttons::StatRow(rows[i][0], rows[i][1]);
                ASSERT_NE(row, nullptr);
                cost = Shop::GetBuyHeroCost(Shop::c_XGameBuyUnitCost, 4, row->fBuildMineral / 300, 0) / 50;
            }
            // The skip must come after the cost is worked out. In the first defence case item 2 is
            // not picked, yet item 3 is rolled with item 2's cost; skipping earlier would leave it
            // with item 0's.
            if (table[0][i].bEnable == 0) continue;
            if (CXSurface::IsRandom(100, static_cast<float>(Chance(h, c.vsMode, ItemCount(table[0][i]), cost)))) won.push_back(i);
        }
        // The next number in the sequence acts as a draw counter: one draw more or less in the
        // real roll would leave a different number next.
        const int after = std::rand();
        std::srand(11);
        s.RollMainMenuItemsEnemy(c.window);
        EXPECT_EQ(std::rand(), after) << "the same number of draws";
        for (int i = first; i <= last; ++i) {
            const bool expected = std::find(won.begin(), won.end(), i) != won.end();
            EXPECT_EQ(ItemCount(table[1][i]), expected ? 1 : 0) << c.window << " item " << i;
            const bool picked = std::find(c.picked.begin(), c.picked.end(), i) != c.picked.end();
            EXPECT_EQ(table[0][i].bEnable, h == 0 && picked ? 1 : 0) << "rolled items lose their pick";
        }
        // A second close finds nothing picked: no draw, nothing more given.
        for (auto& e : table[1]) e = XGameBattleItem{};
        std::srand(5);
        const int next = std::rand();
        std::srand(5);
        // With a chance base of 0 the picks are still set, so the situation of nothing being
        // picked exists only for the other groups.
        if (h != 0) s.RollMainMenuItemsEnemy(c.window);
        EXPECT_EQ(std::rand(), next);
        for (auto& e : table[1]) EXPECT_EQ(ItemCount(e), 0);
    }
}

TEST_F(ItemWindowsTest, TheWorkedExampleGivesTwoPercent) {
    using Shop = CXGameUIBattleMiniShop;
    EXPECT_EQ(Shop::GetBuyHeroCost(Shop::c_XGameBuyUnitCost, 3, 600 / 300.0f, 0), 22);
    // 12 + 10 - 2 gives 20; the cost of 22 is capped at 90 percent of that, 18, which leaves 2.
    EXPECT_EQ(Chance(12, 1, 1, 22), 2);
}

TEST_F(ItemWindowsTest, ClosingAdvancesTheTutorialRestoresThePageAndRollsOnlyWhenArmed) {
    struct Case {
        int step, after;
        int versus;
    };
    // Steps 1, 4 and 10 move on by one when the page closes, while step 3 stays.
    for (const Case c : {Case{1, 2, 0}, Case{3, 3, 0}, Case{10, 11, 0}, Case{4, 5, 1}}) { // the armed case last: its battle outlives the scene
        CXGameUIScene& s = NewLobby();
        s.m_iMiniShopKeptScreen = 5;
        s.m_iMiniShopKeptSelectID = 223;
        // A value other than 0, so that the reset on closing can be seen.
        s.m_iUIPauseTutorial = -1;
        s.m_bOpenDefense = 1;
        RunOpen(s.m_bOpenDefense);
        ASSERT_NE(s.m_pXSpriteUI[28], nullptr);
        // Set once the page is open, so the close meets exactly these values whatever the opening
        // frames did.
        s.m_iLobbyTutorialStep = c.step;
        s.m_iVersusMatchBase = c.versus;
        // Group 2 has a chance base above 0, without which even an armed close would leave the
        // pick alone.
        scene_records::SetOptionsExtWord(pvp_build::OFS_PVP_LEAGUE_GROUP, 2);
        Params().m_XDefenseItems[0][0].bEnable = 1;
        TapClose();
        EXPECT_EQ(s.m_bOpenDefense, 0);
        EXPECT_EQ(s.m_iLobbyTutorialStep, c.after) << c.step;
        EXPECT_EQ(s.m_iUIPauseTutorial, 0);
        EXPECT_EQ(s.m_iMiniShopScreen, 5);
        EXPECT_EQ(s.m_iSelectedID, 223);
        EXPECT_EQ(s.m_pXSpriteUI[28], nullptr) << "its own sheet freed";
        EXPECT_TRUE(s.m_vLoadMenu.empty());
        // The pick shows whether the roll ran without depending on luck, since a rolled item loses
        // it whether it wins or not.
        EXPECT_EQ(Params().m_XDefenseItems[0][0].bEnable, c.versus ? 0 : 1) << "the roll runs only when a battle is armed";
    }
}
