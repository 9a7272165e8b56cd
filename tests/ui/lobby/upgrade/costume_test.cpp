// The costume window: the arrows' pair of costumes, the once-a-run new-costume-set notice, the values with
// the costume bonus, a missing sheet, the drawing opened by its flag and the cached costume dropped on close.
#include "UpgradeFixture.h"

#include "render/CXRender2D.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/lobby/upgrade/CostumeValues.h"

using upgrade_test::UpgradeTest;

namespace {

class CostumeTest : public UpgradeTest {
protected:
    CXGameUIScene& OpenCostume(int hero = 108) {
        CXGameUIScene& s = NewLobby();
        s.m_XSelection[0].iSelectedID = hero;
        s.LoadSpriteGameBattle(68); // the close button's sheet, which the hero window below has loaded
        s.m_bOpenCostume = 1;
        RunOpen(s.m_bOpenCostume, 4);
        return s;
    }
};

} // namespace

TEST_F(CostumeTest, TheArrowsAlternateTheHerosTwoCostumes) {
    struct Case {
        int current, hero, step, next;
    };
    const Case cases[] = {
        {120000, 108, 1, 120001}, {120001, 108, 1, 120000}, {120000, 108, -1, 120001}, {120001, 108, -1, 120000},
        {120010, 108, 1, 120000}, {119990, 108, -1, 120001}, // another hero's id is brought into the pair
        {120010, 113, -1, 120011},
    };
    for (const Case& c : cases) EXPECT_EQ(costume::StepCostume(c.current, c.hero, c.step), c.next) << c.current << " " << c.step;

    // In the window: both arrows, the choice kept in the data singleton.
    CXGameUIScene& s = OpenCostume();
    s.m_iMainMenuCostumeID = 120010;
    Tap(615, 300);
    EXPECT_EQ(s.m_iMainMenuCostumeID, 120000);
    Tap(165, 300);
    EXPECT_EQ(s.m_iMainMenuCostumeID, 120001);
    EXPECT_EQ(s.m_iMainMenuCostumeIDLast, 120001);
    EXPECT_EQ(s.m_iSelectedID, 120001);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_iMainMenuCostumeIDSaved, 120001);

    // A rebuilt scene opens the window on that choice.
    CXGameUIScene& rebuilt = OpenCostume();
    EXPECT_EQ(rebuilt.m_iMainMenuCostumeID, 120001);
}

TEST_F(CostumeTest, TheNewCostumeSetNoticeOpensOnceARun) {
    Params().m_iGameVersion[1] = 9;
    CXGameUIScene& s = NewLobby();
    s.m_XSelection[0].iSelectedID = 108;
    s.m_bOpenCostume = 2;
    s.OnMoveMainMenuCostume();
    EXPECT_EQ(s.m_iGameNewCostumeSet, 1);
    EXPECT_EQ(s.m_bOpenPowerUp, 0);
    EXPECT_EQ(s.m_iMiniShopScreen, 4);
    s.m_iGameNewCostumeSet = 0;
    CXGameUIScene& again = NewLobby();
    again.m_XSelection[0].iSelectedID = 108;
    again.m_bOpenCostume = 2;
    again.OnMoveMainMenuCostume();
    EXPECT_EQ(again.m_iGameNewCostumeSet, 0) << "the run has shown it";
}

TEST_F(CostumeTest, ValuesCarryTheCostumeLevelsBonus) {
    XAttack attacks[2] = {};
    attacks[0].fAP = 100;
    attacks[1].fAP = 0;
    XStatePlayer row{};
    row.fHP = 1000;
    row.fCritical = 5;
    row.iAttackMax = 2;
    row.pXAttack = attacks;
    const costume::XCostumeRows plain = costume::GetCostumeRows(&row, 0, 0, 0);
    const costume::XCostumeRows level3 = costume::GetCostumeRows(&row, 0, 3, 0);
    const costume::XCostumeRows unowned = costume::GetCostumeRows(&row, 0, 0, 1);
    EXPECT_EQ(plain.value[3], "5.0%");
    EXPECT_EQ(level3.value[3], "5.6%");
    EXPECT_EQ(unowned.value[3], "5.2%") << "an unowned second costume shows its level 1 bonus";
    EXPECT_EQ(level3.value[2], "") << "a last attack of 0 AP is left empty";
    // The stat factor 0.14 on HP and the first attack.
    const auto number = [](const std::string& s) {
        std::string digits;
        for (char ch : s)
            if (ch >= '0' && ch <= '9') digits += ch;
        return std::stoll(digits);
    };
    EXPECT_EQ(number(level3.value[0]), static_cast<long long>(static_cast<float>(number(plain.value[0])) * 1.14f));
    EXPECT_EQ(number(level3.value[1]), static_cast<long long>(static_cast<float>(number(plain.value[1])) * 1.14f));
}

TEST_F(CostumeTest, TheWindowOpenedByItsFlagDrawsAndWithoutItsSheetTheArrowsAreDead) {
    CXGameUIScene& s = NewLobby();
    s.m_XSelection[0].iSelectedID = 108;
    s.m_bOpenCostume = 1;
    Step();
    EXPECT_TRUE(Drawn("Loading"));
    RunOpen(s.m_bOpenCostume, 4);
    EXPECT_NE(s.m_pXSpriteUI[24], nullptr);
    Step();
    EXPECT_TRUE(Drawn("FIGHTER STAT"));
    EXPECT_FALSE(CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(29, 0).empty());
    s.ReleaseSpriteGameBattle(24);
    const int shown = s.m_iMainMenuCostumeID;
    Tap(615, 300);
    Tap(165, 300);
    EXPECT_EQ(s.m_iMainMenuCostumeID, shown);
    EXPECT_TRUE(Drawn("FIGHTER STAT"));
}

TEST_F(CostumeTest, ClosingDropsTheCachedCostumeAndDoesNotRebuildIt) {
    CXGameUIScene& s = OpenCostume();
    CXFileIOGameExt& ext = GameExt();
    ext.m_XUnits[0][0].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV = 1; // worn: the costume test still answers no
    CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton;
    types->CreateBattleCostume(0, 0, 1);
    XRenderDESC desc;
    VXSPRITE* sprite = nullptr;
    types->GetBattleCostume(desc, 0, 0, 1, sprite);
    ASSERT_NE(sprite, nullptr);
    s.m_iMiniShopUnitTab = 0;
    s.m_XSelection[0].iSelectedKept = 109;
    TapClose();
    EXPECT_EQ(s.m_bOpenCostume, 0);
    EXPECT_EQ(s.m_iSelectedID, 109);
    sprite = nullptr;
    types->GetBattleCostume(desc, 0, 0, 1, sprite);
    EXPECT_EQ(sprite, nullptr);
    EXPECT_EQ(s.m_pXSpriteUI[24], nullptr);
    EXPECT_TRUE(CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(29, 0).empty());
}

// The window runs the lobby's costume buttons: the shown hero's pair keeps its costume value in range, and
// the action button owns, then equips, the costume the arrows picked.
TEST_F(CostumeTest, TheWindowRunsTheCostumeButtonsAndItsActionButtonEquips) {
    CXGameUIScene& s = OpenCostume();
    ASSERT_EQ(s.m_vMiniShopCostume.size(), 84u);
    EXPECT_EQ(s.m_vMiniShopCostume.front()->m_iID, 120000);
    EXPECT_EQ(s.m_vMiniShopCostume.back()->m_iID, 120083);
    s.m_iMiniShopSelectHero = 108;
    XPartsLevelEntry& costume = GameExt().m_XUnits[0][0].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME];
    XPartsLevelEntry& other = GameExt().m_XUnits[0][1].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME];
    costume.SetValueFloat(3);
    other.SetValueFloat(3);
    Step();
    EXPECT_FLOAT_EQ(costume.GetValueFloat(), 1) << "the shown hero's second costume button clamps its value";
    EXPECT_FLOAT_EQ(other.GetValueFloat(), 3) << "another hero's pair is gated off";
    EXPECT_EQ(s.m_vMiniShopCostume[1]->m_iSpriteSlot, 24);
    EXPECT_EQ(s.m_vMiniShopCostume[3]->m_iSpriteSlot, 0);

    // Not owned yet: the action button buys the costume shown and wears it.
    costume = {};
    Game().fGold = 50;
    Tap(615, 300);
    ASSERT_EQ(s.m_iSelectedID, 120001);
    Tap(820, 485);
    EXPECT_EQ(costume.fLV, 1);
    EXPECT_FLOAT_EQ(costume.GetValueFloat(), 1);
    EXPECT_EQ(Game().fGold, 50);
    // Owned: the first costume is worn again and the value stays.
    Tap(165, 300);
    ASSERT_EQ(s.m_iSelectedID, 120000);
    Tap(820, 485);
    EXPECT_EQ(costume.fLV, 0);
    EXPECT_FLOAT_EQ(costume.GetValueFloat(), 1);

    // Scrolled in, a costume button takes a tap itself: it becomes the selection, its place is kept.
    s.m_vMainMenuCostumeScroll = PVRTVec3(700, 0, 0);
    Tap(400, 310);
    EXPECT_EQ(s.m_iSelectedID, 120001);
    EXPECT_FLOAT_EQ(s.m_vMiniShopCostume[1]->m_vPos.x, -300);
    Tap(820, 485);
    EXPECT_EQ(costume.fLV, 1);
}

// The figure without a costume is the hero's body sheet at its state id; the badge marks the worn costume.
TEST_F(CostumeTest, TheFigureIsTheBodySheetAndTheBadgeFollowsTheWornCostume) {
    struct XDraw {
        const VXSPRITE* sprite;
        PVRTVec3 pos;
        int motion, frame;
    };
    static std::vector<XDraw> draws;
    draws.clear();
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3, PVRTVec3, const XRenderDESC& d) {
        draws.push_back({sprite, pos, d.iCurMotion, d.iCurFrame});
    };
    CXGameUIScene& s = OpenCostume();
    s.CreateSpritePlayerBodyID(); // the hero window's body sheets
    VXSPRITE* body = s.m_pXSpriteUI[72];
    ASSERT_NE(body, nullptr);
    const auto drawnAt = [&](const VXSPRITE* sprite, float x, float y, int motion) {
        for (const XDraw& d : draws)
            if (d.sprite == sprite && d.pos.x == x && d.pos.y == y && d.motion == motion) return true;
        return false;
    };
    const auto badge = [&] {
        for (const XDraw& d : draws)
            if (d.sprite == s.m_pXSpriteUI[24] && d.pos.x == 167 && d.pos.y == 130 && d.motion == 1 && d.frame == 1) return true;
        return false;
    };
    s.m_iMiniShopSelectHero = 108;
    XPartsLevelEntry& costume = GameExt().m_XUnits[0][0].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME];
    costume = {};
    costume.fLV = 1; // the second costume worn
    s.m_iMainMenuCostumeID = 120000;
    draws.clear();
    Step();
    EXPECT_TRUE(drawnAt(body, 390, 415, 1)) << "hero 108's body sheet, motion of state id 1";
    EXPECT_FALSE(badge()) << "the first costume is shown, the second worn";
    Tap(615, 300);
    draws.clear();
    Step();
    EXPECT_TRUE(badge());
    CXRender2D::m_pfnSpriteWatch = nullptr;
}

TEST_F(CostumeTest, PreviewSpriteHelpersKeyByCostumeAndHero) {
    CXGameUIScene& s = NewLobby();
    s.CreateShopCostumeVxSprite(0, 1);
    s.CreateShopCostumeVxSprite(2, 1);
    ASSERT_EQ(s.m_vShopCostumeVxSprite.size(), 2u);
    EXPECT_EQ(s.m_vShopCostumeVxSprite[1]->iKey, 5);
    EXPECT_NE(s.m_vShopCostumeVxSprite[0]->pBitmap, nullptr) << "player01_02 is in the package";
    s.ResetShopCostumeVxSprite(7, 0); // no such key: nothing
    EXPECT_EQ(s.m_vShopCostumeVxSprite.size(), 2u);
    s.ResetShopCostumeVxSprite(2, 1);
    ASSERT_EQ(s.m_vShopCostumeVxSprite.size(), 1u);
    EXPECT_EQ(s.m_vShopCostumeVxSprite[0]->iKey, 1);
    s.ReleaseShopCostumeVxSprite();
    EXPECT_TRUE(s.m_vShopCostumeVxSprite.empty());
}
