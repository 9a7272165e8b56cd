// The mechanic window: what it does apart from the suits window (its sheet and when it is freed, its held
// list offset, its captions, its arrows and its take-all-off answer).
#include "EquipFixture.h"

#include "render/CXSystemFiles.h"
#include "shell/CXRenderBattleUI.h"

using equip_test::EquipTest;
using equip_test::kMechanic;

namespace {

class MechanicWindowTest : public EquipTest {};

} // namespace

TEST_F(MechanicWindowTest, ItsSheetStaysWhileTheHeroWindowIsOpen) {
    for (bool heroOpen : {false, true}) {
        CXGameUIScene& s = OpenWindow(true);
        ASSERT_NE(s.m_pXSpriteUI[60], nullptr); // "ui_mechanic01"
        EXPECT_EQ(s.m_pXSpriteUI[7], nullptr);
        s.m_bOpenHero = heroOpen ? 1 : 0;
        Back();
        Step();
        EXPECT_EQ(s.m_bOpenMechanic, 0);
        EXPECT_EQ(s.m_pXSpriteUI[60] != nullptr, heroOpen);
    }
}

TEST_F(MechanicWindowTest, TheListOffsetIsHeldBetweenItsLimitsOnItsPage) {
    struct Case {
        float saved, held;
    };
    const Case cases[] = {{-100, -60}, {25, 0}, {-30, -30}};
    for (const Case& c : cases) {
        CXGameUISingletons::ms_pSingleton->m_vMechanicScrollSaved[1] = c.saved;
        CXGameUIScene& s = OpenWindow(true);
        EXPECT_FLOAT_EQ(s.m_vMechanicScroll.y, c.saved); // off its page: left as restored
        s.m_iMiniShopScreen = 7;
        Step();
        EXPECT_FLOAT_EQ(s.m_vMechanicScroll.y, c.held) << c.saved;
        EXPECT_FLOAT_EQ(CXGameUISingletons::ms_pSingleton->m_vMechanicScrollSaved[1], c.held);
        // A drag in the list area does not move it.
        CXSystems::GetMouse()->Set(TOUCH_PHASE_MOVED, PVRTVec2(200, 640 - 300), PVRTVec2(200, 640 - 200));
        Step();
        EXPECT_FLOAT_EQ(s.m_vMechanicScroll.y, c.held);
    }
}

TEST_F(MechanicWindowTest, TheKindCaptionAndTextsByTab) {
    for (int tab : {0, 1, 2, 3}) {
        CXGameUIScene& s = OpenWindow(true, tab);
        Step();
        EXPECT_EQ(Drawn("MECHANIC"), tab == 0) << tab;
        EXPECT_FALSE(Drawn("SUITS"));
        EXPECT_TRUE(Drawn("STATS")); // nothing selected has a mechanic stat row
        (void)s;
    }
}

TEST_F(MechanicWindowTest, ItsArrowsStepFromTheirOwnPlace) {
    OwnHeroes(3);
    CXGameUIScene& s = OpenWindow(true);
    s.m_iMiniShopSelectHero = 108;
    s.m_bMechanicSlotFull = 7;
    Touch(TOUCH_PHASE_BEGAN, 1086, 270);
    Step();
    EXPECT_EQ(s.m_iMiniShopSelectHero, 109);
    EXPECT_EQ(s.m_bMechanicSlotFull, 0);
    // The suits window's right arrow lies inside this window's swipe area but is no arrow here.
    Touch(TOUCH_PHASE_BEGAN, 986, 270);
    Step();
    EXPECT_EQ(s.m_iMiniShopSelectHero, 109);
}

TEST_F(MechanicWindowTest, TakeAllOffAnswersWithItsOwnActionAndClearsEveryMechanic) {
    CXGameUIScene& s = OpenWindow(true);
    Wear(kMechanic + 2, 109, 4);
    Slots(0, 1)[4] = kMechanic + 2;
    Slots(0, 1)[0] = 100150; // suits stay on
    SaveEquip();
    Tap(300, 575);
    host->OBM_ListAddProc();
    ASSERT_EQ(host->m_vecPopUp.size(), 1u);
    CXGameUIPopUp* p = host->m_vecPopUp.front();
    EXPECT_EQ(p->m_iType, 4);
    EXPECT_EQ(p->m_iID, 39);
    EXPECT_EQ(p->m_strText, CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(0, 17));
    p->m_iResult = 1;
    int result = 0;
    host->SetPopUp(p, result);
    ReloadFromDisk();
    EXPECT_EQ(Wearer(Mechanic(kMechanic + 2)), 0);
    EXPECT_EQ(Slots(0, 1)[4], 0);
    EXPECT_EQ(Slots(0, 1)[0], 100150);
    (void)s;
}

TEST_F(MechanicWindowTest, TheWearerMarkerSitsAtItsOwnPlace) {
    CXGameUIScene& s = OpenWindow(true);
    Unit(0, 3).bOpen = 0;
    Slots(0, 3)[4] = kMechanic;
    Wear(kMechanic, 111, 4);
    s.m_iSelectMechanicID = s.m_iSelectedID = kMechanic;
    s.m_pMiniShopSelect = s.m_vMiniShopMenu.front();
    s.m_iMiniShopUnitTab = 2;
    Tap(615, 169); // the suits window's marker place
    EXPECT_EQ(s.m_iMiniShopUnitTab, 2);
    Step();
    Tap(490, 131);
    EXPECT_EQ(s.m_iMiniShopUnitTab, 0);
    EXPECT_EQ(Wearer(Mechanic(kMechanic)), 0); // the wearer was not owned
    EXPECT_EQ(Slots(0, 3)[4], 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Alert: 1. Error Check, ID_SHOP_EQUIP_01."});
}
