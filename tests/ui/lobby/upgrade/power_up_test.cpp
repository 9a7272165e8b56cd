// The power-up page: every page's texts and icon, the attack tags, the attack value rows (empty map, an
// attack number past the count, speeds and reload times), the locked notice and the preview freed on close.
#include "UpgradeFixture.h"

#include "render/CXSystemFiles.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUIPlayType.h"
#include "ui/lobby/upgrade/PowerUpPages.h"

using upgrade_test::UpgradeTest;

namespace {

// Each test puts the power-up page on a fresh lobby scene through OpenPage, runs frames, and
// compares the drawn texts and sprites with lines taken by T from the loaded text tables, so that
// no wording is written into the tests. The attack tags, value rows, property texts and reduction
// values are checked by calling the power_up functions directly, without a scene. The last test
// drives the page's own move method with touches and looks at what closing leaves behind.
class PowerUpTest : public UpgradeTest {
protected:
    // Slot n takes the text whose number is one higher: slot 2 loads context03 and slot 16 loads
    // context17.
    PowerUpTest() {
        for (int table : {2, 16}) CXSystemBasic::GetSystemFiles()->LoadFileTXT("context" + Two(table + 1), table);
    }
    static std::string T(int slot, int line) { return CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(slot, line); }
    // The lobby with the page open on the first hero's card.
    CXGameUIScene& OpenPage(int page, int id = 108) {
        // m_bOpenPowerUp is both the open flag and the page number, so storing the page opens it.
        // The card with this id becomes the selected one; the list may hold null entries, which
        // the loop skips.
        CXGameUIScene& s = NewLobby();
        for (int sheet : {22, 32}) s.LoadSpriteGameBattle(sheet); // loaded by the hero window beneath
        for (CXGameUIBattleMiniShop* b : s.m_vMiniShopHeroes)
            if (b && b->m_iID == id) s.m_pMiniShopSelect = b;
        s.m_iSelectedID = id;
        s.m_XSelection[0].iSelectedID = id;
        s.m_bOpenPowerUp = page;
        return s;
    }
};

} // namespace

TEST_F(PowerUpTest, EveryPageShowsItsTextsAndIconFrame) {
    struct Case {
        int page;
        std::string title, second, subtitle;
        int icon;
    };
    // The numbers in the titles come from m_iPowerUpAttack, set in the loop below: page 2 shows
    // entry 0, which is 2, and pages 3 and 16 show entry 1, which is 5. Two different values make
    // a mix-up of the entries visible.
    const Case cases[] = {
        {1, T(15, 13), "", T(15, 21), 0},
        {2, T(15, 14) + "2 " + T(15, 73), "", T(15, 22), 1},
        {3, T(15, 15) + "5 " + T(15, 73), "", T(15, 23), 2},
        {16, T(15, 15) + "5 " + T(15, 73), "", T(15, 23), 2},
        {17, T(15, 44) + " " + T(15, 15), T(15, 51), T(15, 46), 7},
        {18, T(15, 16), "", T(15, 24), 4},
        {19, T(16, 16), "", T(15, 47), 11},
        {20, T(15, 26), "", T(3, 2), 9},
    };
    for (const Case& c : cases) {
        CXGameUIScene& s = OpenPage(c.page);
        s.m_iPowerUpAttack[0] = 2;
        s.m_iPowerUpAttack[1] = 5;
        s.m_strMiniShopCardInfo = "INFO";
        s.m_strMiniShopCardName = "NAME";
        s.m_strPowerUpText[0] = "123";
        // The step runs inside DrawnSprites, so the sprites and the texts checked below belong to
        // the same frame.
        const auto sprites = DrawnSprites([&] { Step(); });
        EXPECT_TRUE(Drawn(c.title)) << c.page << " " << c.title;
        if (!c.second.empty()) {
            EXPECT_TRUE(Drawn(c.second)) << c.page;
        }
        EXPECT_TRUE(Drawn(c.subtitle)) << c.page;
        EXPECT_TRUE(Drawn(c.page <= 16 ? "INFO" : "NAME")) << c.page;
        // The amount line is checked up to page 17; for pages 18 to 20 nothing is claimed about
        // it.
        if (c.page <= 17) {
            EXPECT_TRUE(Drawn("+123")) << c.page;
        }
        EXPECT_GE(Count(sprites, s.m_pXSpriteUI[32], 4, c.icon), 2) << c.page;
    }
}

TEST_F(PowerUpTest, AttackTagsFollowThePageAndTheUnit) {
    struct Case {
        int page, o;
        int line; // -1: no tag
        bool prop;
    };
    const Case cases[] = {
        {4, 49, 47, false}, {4, 3, 49, true},  {4, 1, 51, true},   {4, 2, -1, false}, {5, 9, 49, true},
        {5, 2, 50, true},   {6, 5, 46, false}, {6, 9, 47, false},  {6, 11, 49, true}, {7, 30, 38, false},
        {8, 0, 38, false},  {9, 11, 47, false}, {9, 15, 47, false}, {9, 12, -1, false}, {9, 21, 46, false},
        {10, 7, 47, false}, {10, 14, 46, false}, {10, 2, -1, false}, {11, 40, 48, true}, {12, 3, -1, false},
    };
    for (const Case& c : cases) {
        const power_up::XAttackTagText tag = power_up::AttackTag(c.page, c.o);
        EXPECT_EQ(tag.text, c.line < 0 ? std::string() : T(2, c.line)) << c.page << " " << c.o;
        EXPECT_EQ(tag.prop, c.prop) << c.page << " " << c.o;
    }
    EXPECT_EQ(power_up::PageTitle(4, 3, 0, 1), T(15, 15) + "1 " + T(15, 73) + ", " + T(2, 49));
}

// The two attacks differ in every value shown, so each row tells which attack it was read from.
// Attack numbers count from 1: number 1 reads attacks[0], and number 7 of 2 falls back to
// attacks[1].
TEST_F(PowerUpTest, AttackRowsShowRangeSpeedReloadAndProperty) {
    XAttack attacks[2] = {};
    attacks[0].iMotion = 11;
    attacks[0].fMaxDist = 1200;
    attacks[0].iReAttack = 90;
    attacks[1].iMotion = 12;
    attacks[1].fMaxDist = 300;
    attacks[1].iReAttack = 150;
    attacks[1].iFinishAttack = 2;
    XStatePlayer row{};
    row.iAttackMax = 2;
    row.pXAttack = attacks;
    const power_up::XUnit unit{0, 0, &row, 1};
    // Attack number 1, then one past the count: the last attack.
    auto first = power_up::AttackRows(3, unit, 1, 0);
    // An assertion that stops the test, because the indexes below would run past a shorter list.
    ASSERT_EQ(first.size(), 3u) << "no property: three rows";
    EXPECT_EQ(first[0].value, "1,200 cm");
    EXPECT_EQ(first[1].value, "0 cm/s") << "a frame delay of 0";
    // Reload times are in sixtieths of a second: 90 / 60 gives 1.50, and 150 gives 2.50 below.
    EXPECT_EQ(first[2].value, "1.50 " + T(2, 10));
    EXPECT_EQ(first[0].label, T(2, 6) + ": ");
    auto last = power_up::AttackRows(3, unit, 7, 3);
    ASSERT_EQ(last.size(), 4u);
    EXPECT_EQ(last[0].value, "300 cm");
    EXPECT_EQ(last[1].value, "70 cm/s");
    EXPECT_EQ(last[2].value, "2.50 " + T(2, 10));
    EXPECT_EQ(last[3].value, T(2, 40)) << "an attack of kind 2";
    EXPECT_EQ(power_up::AttackRows(3, unit, 0, 10)[1].value, "1 cm/s") << "a delay of 10: at least 1";
    struct Speed {
        float delay;
        int speed;
    };
    // The cases fit 100 - 10 * delay with a floor of 1: a delay of 3 gives 70, 9 gives 10, and 10
    // or 25 stay at 1. A delay of 0 is the exception and gives 0, not 100.
    for (const Speed c : {Speed{0, 0}, Speed{3, 70}, Speed{9, 10}, Speed{10, 1}, Speed{25, 1}})
        EXPECT_EQ(power_up::MotionSpeed(c.delay), c.speed) << c.delay;
    // The special property word wins over the kind; pages 3 and 2 name their own units.
    attacks[1].iInvincibleID = 4;
    EXPECT_EQ(power_up::PropertyText(3, 0, attacks[1]), T(2, 37));
    EXPECT_EQ(power_up::PropertyText(3, 54, attacks[1]), T(2, 52));
    EXPECT_EQ(power_up::PropertyText(2, 42, attacks[0]), T(2, 51));
    attacks[1].iInvincibleID = 0;
    attacks[1].iFinishAttack = 1;
    EXPECT_EQ(power_up::PropertyText(11, 0, attacks[1]), T(2, 48)) << "a property tag comes first";
    EXPECT_EQ(power_up::PropertyText(3, 0, attacks[1]), T(2, 38));
}

TEST_F(PowerUpTest, ValueRowsNeedTheMapAndTheLockHidesThem) {
    const std::string range = T(2, 6) + ": ";
    {
        CXGameUIScene& s = OpenPage(3);
        // The battle player exists before the first step, so the missing rows there are due to the
        // empty map alone. The map stays filled when the lock is set later, so the rows then
        // vanish because of the lock.
        CXGameUIPlayType::ms_pSingleton->CreateBattlePlayer(0, 1, 0);
        Step();
        EXPECT_FALSE(Drawn(range)) << "an empty map shows the texts but no values";
        s.m_mPowerUpAttackIndex[11] = 1;
        Step();
        EXPECT_TRUE(Drawn(range));
        s.m_bPowerUpFlag = 1;
        Step();
        EXPECT_FALSE(Drawn(range));
        EXPECT_TRUE(Drawn(T(2, 44))) << "the locked page's line";
    }
}

TEST_F(PowerUpTest, TheReductionValueOfTheCostPages) {
    struct Case {
        int page, o;
        bool shown;
    };
    // Both page and unit decide: unit 0 has the value on page 18 but not on page 17, and unit 17
    // has none on page 18.
    for (const Case c : {Case{18, 0, true}, Case{19, 1, true}, Case{18, 17, false}, Case{19, 23, false}, Case{17, 0, false}})
        EXPECT_EQ(power_up::ReductionValue(c.page, c.o), c.shown ? "-20%" : "") << c.page << " " << c.o;
}

TEST_F(PowerUpTest, ClosingFreesThePreviewOnlyOutsideThePause) {
    for (int pause : {0, 1}) {
        CXGameUIScene& s = OpenPage(18);
        CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton;
        types->CreateBattlePlayer(0, 1, 0);
        // Proves that the preview exists first; otherwise finding none after the close would say
        // nothing.
        ASSERT_NE(CXGameUIPlayType::FindSprite(types->m_pvBattlePlayer[0], 1), nullptr);
        s.m_mPowerUpAttackIndex[11] = 1;
        s.m_bUIPause = pause;
        SetProgress(5);
        s.m_iLobbyTutorialStep = 7;
        // The move method is called directly instead of through Step, so the test must end the
        // press itself with Release before it sends the touch's end.
        s.OnMoveMainMenuPowerUp();
        // The panel's close mark, upper right.
        Touch(TOUCH_PHASE_BEGAN, 890, 130);
        s.OnMoveMainMenuPowerUp();
        CXSystems::GetMouse()->Release();
        Touch(TOUCH_PHASE_ENDED, 890, 130);
        s.OnMoveMainMenuPowerUp();
        EXPECT_EQ(s.m_bOpenPowerUp, 0);
        EXPECT_TRUE(s.m_mPowerUpAttackIndex.empty());
        EXPECT_EQ(s.m_iLobbyTutorialStep, 6);
        // With the pause set the sprite must still be there, which is why the pass releases the
        // battle player itself before the next one starts.
        EXPECT_EQ(CXGameUIPlayType::FindSprite(types->m_pvBattlePlayer[0], 1) != nullptr, pause != 0) << pause;
        types->ReleaseBattlePlayer();
    }
}
