// A campaign battle in the whole program with the saved army family set to droids: the deck row is the
// droid deck's, the side's economy is the droid army's, and a tap on the charged droid button sends a droid
// out and takes its price.
#include "ui/battle/CampaignFixture.h"

#include "state/CXFileIOGameExt.h"
#include "ui/battle/SceneRecords.h"

using campaign_test::CampaignTest;

namespace {

class DroidArmyPlay : public CampaignTest {
protected:
    DroidArmyPlay()
        : CampaignTest(1, [] {
              CXFileIO* io = CXSystemBasic::GetFileIO();
              io->m_pXFileIOGame->GetClass()->m_XGameIO.fStage[0] = 1;
              scene_records::SetOptionsExtWord(scene_records::OFS_ARMY_FAMILY, 1);
              CXFileIOGameExt& ext = *io->m_pXFileIOGameExt->m_pClass;
              ext.m_XBattleSlot[3][0] = {1, 10000, 0}; // the droid deck's first slot: droid 0
              ext.m_XUnits[3][0].bOpen = 1;
          }) {}

    static CXGameUIBattleCreateButton* DroidButton() {
        for (CXGameUIBattleCreateButton* b : Scene()->m_vNewDeckButton[0])
            if (b && b->m_iUnitFamily == 1 && b->m_bEnable) return b;
        return nullptr;
    }
    static int FieldDroids() {
        int n = 0;
        for (CXObj* o : Objects()->m_vPlayerUnits)
            if (auto* p = dynamic_cast<CXPlayer*>(o); p && p->m_iType == 750 && p->m_iUnitFamily == 1) ++n;
        return n;
    }
};

TEST_F(DroidArmyPlay, TheDroidButtonSendsADroidOut) {
    ASSERT_TRUE(StepToHUD());
    EXPECT_FLOAT_EQ(Scene()->m_XBattleGAS[0].m_fGASMax, 250) << "the droid army's economy";
    CXGameUIBattleCreateButton* button = DroidButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_iID, 750);
    EXPECT_EQ(button->m_bDeckOpen, 1);
    EXPECT_FLOAT_EQ(button->m_fBattleGAS, 150); // the demo droid's price
    ASSERT_TRUE(StepUntil(
        [&] {
            return button->m_XCoolTime.fHP >= button->m_XCoolTime.fFullHP &&
                   Scene()->m_XBattleGAS[0].m_fGAS >= button->m_fBattleGAS;
        },
        2400));
    ASSERT_EQ(FieldDroids(), 0);
    const float before = Scene()->m_XBattleGAS[0].m_fGAS;
    Tap(button->m_vPos.x, button->m_vPos.y);
    ASSERT_TRUE(StepUntil([] { return FieldDroids() == 1; }, 60)) << "the droid is out";
    // Two frames of income at most between the tap and the check.
    EXPECT_NEAR(Scene()->m_XBattleGAS[0].m_fGAS, before - 150, 2);
    EXPECT_LT(button->m_XCoolTime.fHP, button->m_XCoolTime.fFullHP) << "the button charges again";
    Screenshot("droid_army_out.png");
}

} // namespace
