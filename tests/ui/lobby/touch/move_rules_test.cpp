// The move step's rules on single buttons: gates, the touch test and its clips, requests, hold-to-repeat
// and the toggle panel.
#include "TouchFixture.h"

#include "render/CXRender2D.h"
#include "platform/Clock.h"
#include "shell/CXGameInBilling.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/lobby/buttons/MiniShopMove.h"
#include "ui/lobby/buttons/MiniShopPanel.h"

#include <functional>

using namespace touch_test;

namespace {

// Drives single buttons through their move step and drawing, and reads the press count, the
// selection and the shared words they change. The class supplies a face of known size, so a touch
// can be aimed from its collision box, and a step that stands for one frame. A tap takes two such
// steps, press and release, since the touches are dropped after each. The tests set the scene's
// screen, tab, pause flag or a pending request first, because these decide whether a button reacts
// at all.
class MoveRulesTest : public TouchTest {
protected:
    MoveRulesTest() {
        // Faces of 100 x 100 with their box, so that a tap at the centre hits.
        const std::string name = CXGameUIScene::GetSpriteGameBattleName(c_iFace);
        // The picture is only 4 x 4 opaque pixels; the 100 x 100 size comes from the module
        // description written next to it under the same name.
        std::vector<unsigned char> rgba(4 * 4 * 4, 255);
        EXPECT_TRUE(plat::WritePNG(package.File(name + ".png"), rgba.data(), 4, 4));
        package.Write(name + ".sdf", formats::WriteSdf(formats::SingleModuleSdf(100, 100)));
        // The sprite is loaded last because both files must be in the package by then.
        Scene().LoadSpriteGameBattle(c_iFace);
    }
    static constexpr int c_iFace = 33;
    MiniShop& Entry(int id, PVRTVec3 pos = PVRTVec3(200, 300, 0)) { return Button(id, c_iFace, pos); }
    // The box is given relative to the button's position and depends on its scale, so the position
    // is added before half the width and height.
    PVRTVec2 Centre(const MiniShop& b) {
        PVRTVec4 box;
        CXRender2D::GetCollideBox(Scene().m_pXSpriteUI[c_iFace], 0, 0, b.m_vScale, box, 0);
        return PVRTVec2(b.m_vPos.x + box.x + box.z / 2, b.m_vPos.y + box.y + box.w / 2);
    }
    // One frame of a single button: its move step, then its drawing; the touches go.
    void Step(MiniShop& b) {
        // The move step comes before the drawing, and the mouse is released at the end, so a touch
        // is seen by one step only unless the test sends it again.
        b.OnTransform();
        b.OnRender2D();
        Mouse().Release();
    }
    // Phase 1 is the press and phase 4 the release. Each needs a step of its own, as a button
    // counts a tap only when it has seen both.
    void TapOn(MiniShop& b, PVRTVec2 at) {
        Touch(1, at, at);
        Step(b);
        Touch(4, at, at);
        Step(b);
    }
    void TapOn(MiniShop& b) { TapOn(b, Centre(b)); }
};

// A family reacts only on its own screen: 184 on 0, 259 on 1, 296 on 2, 378 on 4 and 223 on 5.
// Hero 108 depends on the tab instead, and 327 is pressed even with screen 3 and tab 2.
TEST_F(MoveRulesTest, FamilyGatesByScreenAndTab) {
    struct Case {
        int id, screen, tab;
        bool pressed;
    } const cases[] = {
        {184, 0, 0, true},  {184, 3, 0, false}, {223, 5, 0, true}, {223, 0, 0, false}, {259, 1, 0, true},
        {259, 2, 0, false}, {296, 2, 0, true},  {296, 1, 0, false}, {378, 4, 0, true}, {378, 0, 0, false},
        {108, 0, 0, true},  {108, 0, 1, false}, {327, 3, 2, true},
    };
    for (const Case& c : cases) {
        Scene().m_iMiniShopScreen = c.screen;
        Scene().m_iMiniShopUnitTab = c.tab;
        MiniShop& b = Entry(c.id);
        TapOn(b);
        EXPECT_EQ(b.m_iPressCount, c.pressed ? 1 : 0) << c.id << " screen " << c.screen << " tab " << c.tab;
    }
}

TEST_F(MoveRulesTest, HiddenOrViewChangingButtonsAreNeitherPressedNorStoredAsSelected) {
    for (int pass = 0; pass < 2; ++pass) {
        MiniShop& b = Entry(184);
        // The selected id already matches the button, so only the hidden state or the coming view
        // change can keep the pointer null.
        Scene().m_iSelectedID = 184;
        Scene().m_pMiniShopSelect = nullptr;
        if (pass == 0) b.m_bVisible = 0;
        view.m_iNextViewID = pass == 1 ? 3 : 0;
        TapOn(b);
        EXPECT_EQ(b.m_iPressCount, 0) << pass;
        EXPECT_EQ(Scene().m_pMiniShopSelect, nullptr) << pass;
    }
    view.m_iNextViewID = 0;
    // The counterpart without a touch: once the button is visible and no view change is pending, a
    // plain step stores it. Without this the null checks above would prove little.
    MiniShop& b = Entry(184);
    Step(b);
    EXPECT_EQ(Scene().m_pMiniShopSelect, &b);
}

TEST_F(MoveRulesTest, ClipsLocksAndTheCostumeWord) {
    CXRenderBattleUI& ui = *host;
    // A touch outside the list's clip leaves the pressed word alone.
    MiniShop& hero = Entry(108);
    // The pressed word is set by hand, so the test can tell a step that leaves it alone from one
    // that clears it.
    hero.m_pXButton[0].m_iPressed = 1;
    Touch(1, PVRTVec2(500, 300), PVRTVec2(500, 300));
    Step(hero);
    EXPECT_EQ(hero.m_pXButton[0].m_iPressed, 1);
    // A face wholly outside it drops it, and cannot be pressed.
    MiniShop& off = Entry(108, PVRTVec3(600, 300, 0));
    off.m_pXButton[0].m_iPressed = 1;
    Step(off);
    EXPECT_EQ(off.m_pXButton[0].m_iPressed, 0);
    // A tool without its enable flag has no clip and no touch check.
    MiniShop& tool = Entry(184, PVRTVec3(800, 300, 0));
    tool.m_bEnable = 0;
    tool.m_bTouch = 0;
    TapOn(tool);
    EXPECT_EQ(tool.m_iPressCount, 1); // pressed outside the clip; its selection refuses without m_bTouch
    EXPECT_EQ(Scene().m_iSelectedID, 0);
    // A locked entry is clicked but never pressed, and keeps the costume word.
    ui.m_iCostumeLVID = 5;
    // The locked and the open entry differ in one flag only. The costume word goes from 5 to 0 on
    // the open one, which ties its reset to a real press and not to the touch.
    MiniShop& locked = Entry(184);
    locked.m_bUnlocked = 0;
    TapOn(locked);
    EXPECT_EQ(locked.m_iPressCount, 0);
    EXPECT_EQ(ui.m_iCostumeLVID, 5);
    MiniShop& open = Entry(184);
    TapOn(open);
    EXPECT_EQ(open.m_iPressCount, 1);
    EXPECT_EQ(ui.m_iCostumeLVID, 0);
    EXPECT_EQ(Scene().m_iSelectedID, 184);
}

// Each request is a flag set elsewhere that presses a button without a touch. The lambdas return
// references, so one table serves both to raise a flag and to read it back.
TEST_F(MoveRulesTest, RequestsAreConsumedOnceAndWaitWhileHidden) {
    CXGameUISingletons& single = *CXGameUISingletons::ms_pSingleton;
    struct Case {
        int id;
        std::function<int&()> request;
    } const cases[] = {
        {338, [&]() -> int& { return single.m_bGameMainMenuOpen338; }},
        {339, [&]() -> int& { return single.m_bGameMainMenuOpen339; }},
        {340, [&]() -> int& { return single.m_bGameMainMenuOpen; }},
        {341, [&]() -> int& { return single.m_bGameMainMenuOpen341; }},
        {357, [&]() -> int& { return single.m_bGameMainMenuOpen357; }},
        {331, [&]() -> int& { return Params().m_bVersusReturnRequest; }},
        {332, [&]() -> int& { return Params().m_bCampaignRequest; }},
        {359, [&]() -> int& { return host->m_bHintPress; }},
    };
    Ext().Word(minishop_move::OFS_GUIDE_STEP) = 1; // no first-battle press of 332
    for (const Case& c : cases) {
        MiniShop& b = Entry(c.id, PVRTVec3(900, 300, 0));
        c.request() = 1;
        // The hidden step must leave the flag raised, so that the request is still there when the
        // button appears.
        b.m_bVisible = 0;
        Step(b);
        EXPECT_EQ(c.request(), 1) << c.id << " hidden";
        b.m_bVisible = 1;
        Step(b);
        // The second visible step shows that the request was used up: the press count must stay at
        // 1.
        Step(b);
        EXPECT_EQ(c.request(), 0) << c.id;
        EXPECT_EQ(b.m_iPressCount, 1) << c.id;
    }
    // The pause menu leaves the screen requests pending.
    Scene().m_bUIPause = 1;
    single.m_bGameMainMenuOpen339 = 1;
    Step(Entry(339, PVRTVec3(900, 300, 0)));
    EXPECT_EQ(single.m_bGameMainMenuOpen339, 1);
}

// No touch is sent: while the guide step is 0, button 332 presses itself, so three steps give
// three presses. The fourth step runs in the pause menu and adds none.
TEST_F(MoveRulesTest, FreshGamePressesTheBattleButtonEveryFrameOutsideThePause) {
    ASSERT_EQ(Ext().Word(minishop_move::OFS_GUIDE_STEP), 0);
    MiniShop& b = Entry(332, PVRTVec3(900, 300, 0));
    Params().m_iCombatChoice = 1;
    for (int i = 0; i < 3; ++i) Step(b);
    EXPECT_EQ(b.m_iPressCount, 3);
    Scene().m_bUIPause = 1;
    Step(b);
    EXPECT_EQ(b.m_iPressCount, 3);
}

// One press phase starts the hold, and the later steps send no touch until the release. Holding
// for 40 frames repeats on frames 16 to 40, 25 presses, and the tap itself adds one: 26. For 120
// frames it is 105 + 1 = 106, so repeating goes on after the counter has stopped at 90.
TEST_F(MoveRulesTest, HoldToRepeatFromTheSixteenthFrameAndCappedAtNinety) {
    struct Case {
        int frames;
        int presses;
    } const cases[] = {{40, 26}, {120, 106}};
    for (const Case& c : cases) {
        MiniShop& b = Entry(379, PVRTVec3(900, 300, 0));
        const PVRTVec2 at = Centre(b);
        Touch(1, at, at);
        Step(b);
        for (int i = 1; i < c.frames; ++i) Step(b);
        EXPECT_LE(b.m_iHoldTick, 90);
        if (c.frames > 91) {
            EXPECT_EQ(b.m_iHoldTick, 90);
        }
        Touch(4, at, at);
        Step(b);
        EXPECT_EQ(b.m_iPressCount, c.presses) << c.frames;
        // The release must clear the counter, or the next hold would start repeating too early.
        EXPECT_EQ(b.m_iHoldTick, 0);
    }
}

// The expected toggle value serves twice, since stage button 381 has to be visible exactly while
// the panel of 352 is open.
TEST_F(MoveRulesTest, TogglePanelStaysForTouchesInsideAndClosesOutsideOrOnBack) {
    Scene();
    auto& lobby = Scene().m_vMiniShopLobby;
    auto* stage = new MiniShop();
    stage->m_iID = 381;
    lobby.push_back(stage);
    struct Case {
        PVRTVec2 touch;
        bool back;
        int toggle;
    } const cases[] = {
        {PVRTVec2(500, 300), false, 1}, // inside the panel
        {PVRTVec2(905, 505), false, 1}, // on 352 itself
        {PVRTVec2(100, 100), false, 0}, // outside
        {PVRTVec2(-1, -1), true, 0},    // the back key
    };
    for (const Case& c : cases) {
        MiniShop& b = Entry(352, PVRTVec3(905, 505, 0));
        b.m_iToggle = 1;
        stage->m_bVisible = 1;
        if (c.back) view.m_bBackClicked = 1;
        // A negative x marks the case without a touch, so there the panel can only be closed by
        // the back key.
        if (c.touch.x >= 0) Touch(1, c.touch, c.touch);
        Step(b);
        EXPECT_EQ(b.m_iToggle, c.toggle) << c.touch.x;
        EXPECT_EQ(stage->m_bVisible, c.toggle) << c.touch.x;
    }
}

} // namespace

namespace {

TEST_F(MoveRulesTest, ItemAndShopSideWorkOnTheirTimers) {
    // Time is fixed so that the timers can be moved to either side of their limits without
    // waiting.
    plat::clock::SetFixedTime(1000000);
    std::srand(3);
    // Ids from 259 on react on screen 1, which the entries 267 and 268 below need.
    Scene().m_iMiniShopScreen = 1;
    // 268's gold stays while its 60-second timer runs and is drawn afresh once it ran out. The timer
    // lives in the word the panel's "TIME" line reads (byte 8 of the entry), not in the level.
    XGameTableEntry& timer = Game().XTableA[268 - 259];
    // The 7 is a marker in the neighbouring word: it must still be there after the timer has been
    // written twice.
    timer.iExtra = 7;
    MiniShop& gold = Entry(268, PVRTVec3(900, 300, 0));
    Step(gold);
    EXPECT_EQ(minishop::FactoryTimerStart(timer), 1000000);
    const int first = gold.m_iBonusGoldADS;
    EXPECT_GE(first, 70000);
    EXPECT_LE(first, 139000);
    // After 59 seconds both the amount and the start time must be unchanged. After 61 the start
    // time moves to the new time. The new amount is not compared, because a fresh draw may give
    // the same number.
    plat::clock::SetFixedTime(1000059);
    Step(gold);
    EXPECT_EQ(gold.m_iBonusGoldADS, first);
    EXPECT_EQ(minishop::FactoryTimerStart(timer), 1000000);
    plat::clock::SetFixedTime(1000061);
    Step(gold);
    EXPECT_EQ(minishop::FactoryTimerStart(timer), 1000061);
    EXPECT_EQ(timer.iExtra, 7);
    // 267 by the ad-bonus counter, capped.
    for (auto [count, amount] : {std::pair{10, 130}, {700, 2000}}) {
        // A count of 10 gives 130, and 700 reaches the limit of 2000.
        Ext().Word(minishop_move::OFS_BONUS_COUNT) = count;
        MiniShop& bonus = Entry(267, PVRTVec3(900, 300, 0));
        Step(bonus);
        EXPECT_EQ(bonus.m_iBonusGoldADS, amount) << count;
    }
    // 267's daily grant lapses 1200 seconds after the video that gave it.
    XGameTableEntry& daily = Game().XTableA[267 - 259];
    daily = XGameTableEntry{1, 0, 1, 1000061};
    MiniShop& ad = Entry(267, PVRTVec3(900, 300, 0));
    // The two times lie one second on either side of the 1200-second limit. When the grant lapses
    // only fValue drops to 0; iKey keeps its 1.
    plat::clock::SetFixedTime(1000061 + 1199);
    Step(ad);
    EXPECT_EQ(daily.fValue, 1);
    plat::clock::SetFixedTime(1000061 + 1201);
    Step(ad);
    EXPECT_EQ(daily.fValue, 0);
    EXPECT_EQ(daily.iKey, 1);
    // A running offer hides 392 after 300 lobby frames; 327 stays.
    MiniShop& offer = Entry(392, PVRTVec3(900, 300, 0));
    MiniShop& shop = Entry(327, PVRTVec3(900, 300, 0));
    // 160 rounds with two buttons make 320 steps, more than the 300 after which the offer goes,
    // though neither button alone takes that many.
    for (int i = 0; i < 160; ++i) {
        Step(offer);
        Step(shop);
    }
    EXPECT_EQ(offer.m_bVisible, 0);
    EXPECT_EQ(shop.m_bVisible, 1);
    EXPECT_EQ(Scene().m_iShopOfferCount, 2);
    // The fixed time is not part of the fixture, so it is lifted here to keep it out of later
    // tests.
    plat::clock::ClearOverride();
}

// Two buttons share id 300: asker holds the ad request and is the selected one, while item is the
// one stepped. The grant therefore has to reach asker through the scene's selection.
TEST_F(MoveRulesTest, RewardedGrantWaitsForTheVideo) {
    Scene().m_iMiniShopScreen = 2;
    MiniShop& asker = Entry(300, PVRTVec3(900, 300, 0));
    asker.m_iRewardedAdID = 300;
    Scene().m_pMiniShopSelect = &asker;
    MiniShop& item = Entry(300, PVRTVec3(900, 300, 0));
    // Without a finished video the step must leave both the request and the table as they were.
    Step(item);
    EXPECT_EQ(asker.m_iRewardedAdID, 300);
    EXPECT_EQ(Game().XTableB[4].iKey, 0);
    CXGameInBilling::m_bRewardedAdUse = CXGameInBilling::m_bRewardedAdCompleted = 1;
    // The selection is set again so that the second step finds asker whatever the first one
    // stored.
    Scene().m_pMiniShopSelect = &asker;
    Step(item);
    EXPECT_EQ(asker.m_iRewardedAdID, 0);
    EXPECT_EQ(Game().XTableB[4].iKey, 1);
    EXPECT_EQ(Game().XTableB[4].fValue, 999);
    EXPECT_EQ(host->m_listPopUpAdd.size() + host->m_vecPopUp.size(), 1u);
}

} // namespace

namespace {

// The three tables count families from different starts. Family 5 is index 4 in the family table,
// 1 in the window table and 5 in the kept selection, so a change to one offset must not be copied
// to the others.
TEST_F(MoveRulesTest, FamilySelectionFillsItsTablesAndTheKeptEntry) {
    CXGameUISingletons& single = *CXGameUISingletons::ms_pSingleton;
    struct Case {
        int id, screen, family;
    } const cases[] = {{190, 0, 4}, {225, 5, 5}, {262, 1, 7}, {300, 2, 8}};
    for (const Case& c : cases) {
        Scene().m_iMiniShopScreen = c.screen;
        // The power-up flag starts raised, so the 0 expected after the tap shows that selecting an
        // entry closes it.
        Scene().m_bOpenPowerUp = 3;
        MiniShop& b = Entry(c.id);
        b.m_iCheckCount = 50;
        TapOn(b);
        EXPECT_EQ(Scene().m_iSelectedID, c.id);
        EXPECT_EQ(Scene().m_pMiniShopSelect, &b);
        EXPECT_EQ(Scene().m_bOpenPowerUp, 0);
        EXPECT_EQ(Scene().m_iMiniShopFamilySelect[c.family - 1], c.id);
        EXPECT_EQ(Scene().m_iMiniShopWindowSelect[c.family - 4], c.id);
        EXPECT_EQ(single.m_XLobbySelection[c.family].iSelectedID, c.id);
        if (c.family == 5) {
            EXPECT_LT(b.m_iCheckCount, 50); // restarted at the press
        }
    }
    // An inactive entry is not selected and drops its pressed word.
    MiniShop& inactive = Entry(190);
    inactive.m_bActive = 0;
    Scene().m_iMiniShopScreen = 0;
    const int before = Scene().m_iSelectedID;
    TapOn(inactive);
    EXPECT_EQ(inactive.m_iPressCount, 1);
    EXPECT_EQ(Scene().m_iSelectedID, before);
    EXPECT_EQ(inactive.m_pXButton[0].m_iPressed, 0);
}

// The button is a bare one that the scene does not hold: resuming works on the scene's pause flag
// and needs nothing from the button itself.
TEST_F(MoveRulesTest, ResumeClosesThePauseMenu) {
    Scene().m_bUIPause = 1;
    MiniShop b;
    b.SetGamePlayResume();
    EXPECT_EQ(Scene().m_bUIPause, 0);
}

} // namespace
