// The button object: its defaults and shake draws, the family queries, button 373's first frame.
#include "MiniShopFixture.h"

#include "platform/Clock.h"
#include "shell/CXButton.h"
#include "state/CXFileIOGame.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <cstdlib>
#include <cstring>

using namespace minishop_test;

namespace {

// Seeding twice with 11 replays one sequence, so r1 and r2 are the very draws the constructor
// takes: speed from the first, direction from the second. An extra or reordered rand() call in the
// constructor would break the match.
TEST(MiniShopObjectTest, ConstructorDefaultsAndShakeDraws) {
    std::srand(11);
    const int r1 = std::rand(), r2 = std::rand();
    std::srand(11);
    MiniShop a;
    // The remainder 0 to 4 plus 5 gives a speed of 5 to 9; below, 2 * 0 - 1 and 2 * 1 - 1 give the
    // directions -1 and 1.
    EXPECT_FLOAT_EQ(a.m_fShakeSpeed, static_cast<float>(r1 % 5 + 5));
    EXPECT_FLOAT_EQ(a.m_fShakeDir, static_cast<float>(2 * (r2 % 2) - 1));
    EXPECT_EQ(a.m_iID, 0);
    EXPECT_EQ(a.m_iGroup, -1);
    for (int flag : {a.m_bActive, a.m_bVisible, a.m_bTouch, a.m_bEnable, a.m_bOpen, a.m_bUnlocked}) EXPECT_EQ(flag, 1);
    EXPECT_EQ(a.m_bShake + a.m_iTick + a.m_iPlayerID + a.m_bCostume, 0);
    // Both descriptors zero whole, alpha included.
    const XRenderDESC zero = [] {
        XRenderDESC d;
        std::memset(static_cast<void*>(&d), 0, sizeof d);
        return d;
    }();
    EXPECT_EQ(std::memcmp(&a.m_XRenderDESC, &zero, sizeof zero), 0);
    EXPECT_EQ(std::memcmp(&a.m_XRenderDESCBase, &zero, sizeof zero), 0);
    ASSERT_NE(a.m_pXButton, nullptr);
    EXPECT_EQ(a.m_pXButton[9].m_iPressed, 0);

    // Many buttons: every speed 5..9 and both directions, not in step with each other.
    std::srand(3);
    bool speeds[10] = {}, up = false, down = false, differ = false;
    float first = -1;
    for (int i = 0; i < 60; ++i) {
        MiniShop b;
        ASSERT_GE(b.m_fShakeSpeed, 5);
        ASSERT_LE(b.m_fShakeSpeed, 9);
        // The speed serves as the index here, so the two ASSERTs above must stop the test before a
        // value outside 5 to 9 gets this far.
        speeds[static_cast<int>(b.m_fShakeSpeed)] = true;
        (b.m_fShakeDir > 0 ? up : down) = true;
        if (first < 0) first = b.m_fShakeSpeed;
        differ = differ || b.m_fShakeSpeed != first;
    }
    for (int s = 5; s <= 9; ++s) EXPECT_TRUE(speeds[s]) << s;
    EXPECT_TRUE(up && down && differ);
}

// One value goes into both fields because the two queries limit it differently: 40020 in group
// 40008 stays 40020 as a player but is cut to 40015 as an ID. At the low end, -1 in group 45
// becomes player 45 yet stays ID -1, while 39999 in group 40000 is raised only as an ID.
TEST(MiniShopObjectTest, FamilyLimitsOfPlayerAndId) {
    struct Case {
        int value, group, player, id;
    };
    const Case cases[] = {
        {107, 45, 106, 107}, {-1, 45, 45, -1},         {20005, 20000, 20001, 20005}, {9999, 10000, 10000, 9999},
        {7, 184, 7, 7},      {40020, 40008, 40020, 40015}, {39999, 40000, 39999, 40000}, {40003, 40000, 40003, 40003},
    };
    MiniShop b;
    for (const Case& c : cases) {
        b.m_iPlayerID = b.m_iID = c.value;
        EXPECT_EQ(b.GetPlayerID(c.group), c.player) << c.value << " in " << c.group;
        EXPECT_EQ(b.GetID(c.group), c.id) << c.value << " in " << c.group;
    }
}

// The move counter holds at 0 through any number of checks; a non-zero value set from outside
// starts it, and the next check takes 1 to 2.
TEST(MiniShopObjectTest, CheckCountsAndMoveTickRunsOnlyOnceStarted) {
    MiniShop b;
    b.OnCheck();
    b.OnCheck();
    EXPECT_EQ(b.m_iTick, 2);
    EXPECT_EQ(b.m_iCheckCount, 2);
    EXPECT_EQ(b.m_iMoveTick, 0);
    b.m_iMoveTick = 1;
    b.OnCheck();
    EXPECT_EQ(b.m_iMoveTick, 2);
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the tests that need the fixture
// get a suite of their own.
class MiniShopSceneTest : public MiniShopTest {};

TEST_F(MiniShopSceneTest, SpriteOfSlotOrBank) {
    MiniShop b;
    VXSPRITE* sheet = Sheet(94);
    b.m_iSpriteSlot = 94;
    EXPECT_EQ(b.GetSpriteID(), sheet);
    b.m_iSpriteSlot = 95;
    EXPECT_EQ(b.GetSpriteID(), nullptr);
    b.m_iSpriteSlot = 13; // empty slot: not loaded here
    EXPECT_EQ(b.GetSpriteID(), nullptr);
    // Asking for the sprite must not load it as a side effect, so the slot is still null
    // afterwards.
    EXPECT_EQ(Scene().m_pXSpriteUI[13], nullptr);
}

TEST_F(MiniShopSceneTest, GoldButtonFirstFrameStoresTheWeekAndCapsCurrencies) {
    if (!host->m_pXGameUIShop) host->m_pXGameUIShop = new CXGameUIShop();
    CXGameUIShop& shop = *host->m_pXGameUIShop;
    // The month splits into days 1-7, 8-15, 16-23 and 24-31; the cases sit on the edges of these
    // spans, so 8 gives 8 to 15 and 23 gives 16 to 23.
    struct Case {
        int day;
        int from, to;
    };
    // 2026-12-dd at noon UTC.
    for (const Case c : {Case{8, 8, 15}, Case{31, 24, 31}, Case{1, 1, 7}, Case{23, 16, 23}}) {
        setenv("TZ", "UTC", 1);
        plat::clock::SetFixedTime(1796083200 + static_cast<int64_t>(c.day - 1) * 86400 + 43200);
        // Gold starts one above the cap and must drop by one, gems start exactly on it, and stone
        // lies far below; the last two must stay as they are.
        Game().fGold = 1000000000000LL;
        Game().fGems = 999999999999LL;
        Game().fStone = 5;
        MiniShop b;
        b.m_iID = 373;
        b.Initialize();
        EXPECT_EQ(shop.m_iWeekDay[0], c.from) << c.day;
        EXPECT_EQ(shop.m_iWeekDay[1], c.to) << c.day;
        // The month is stored counting from 0, so December is 11, while the year is stored in
        // full.
        EXPECT_EQ(shop.m_iMonth, 11);
        EXPECT_EQ(shop.m_iYear, 2026);
        EXPECT_EQ(Game().fGold, 999999999999LL);
        EXPECT_EQ(Game().fGems, 999999999999LL);
        EXPECT_EQ(Game().fStone, 5);
        EXPECT_EQ(Params().m_bGameEventPackEnable, 1);
    }
    // After its first frame, and on any other button: nothing.
    Game().fGold = 2000000000000LL;
    MiniShop later;
    later.m_iID = 373;
    // This check moves m_iTick off 0 before Initialize runs, so the button is past its first frame
    // and must leave the gold above the cap.
    later.OnCheck();
    later.Initialize();
    MiniShop other;
    other.m_iID = 372;
    other.Initialize();
    EXPECT_EQ(Game().fGold, 2000000000000LL);
    plat::clock::ClearOverride();
}

} // namespace
