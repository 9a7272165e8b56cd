// The in-battle button through real frames: paying its cost, the master's weapon switch, its hold while fire
// buttons exist, its end with its master, and hits that do nothing.
#include "BoxFixture.h"

#include "battle/objects/CXUIButton.h"

using namespace box_test;

namespace {

class UIButtonTest : public BoxTest {
protected:
    void SetUp() override {
        LoadRows(2, {BaseRow(0), BaseRow(1)});
        m_world.iBattleState = 15;
        // The saved automatic switch: the player's fire buttons press themselves (no touch needed here).
        m_world.bAutoToggle = 1;
        m_pBase = AddBase(541, 0, 1000);
        Frame();
        m_pBase->CreateModule(2);
        m_pBase->m_pXModule[0].vSrcPos = PVRTVec2(10, 10);
        m_pBase->m_pXModule[1].vSrcPos = PVRTVec2(20, 10);
        // One switch per fire button, at index kind - 1: a kind 1 button writes m_pXData[0]. The
        // array comes from new[] because a test below frees it with delete[].
        m_pBase->m_pXData = new int32_t[2]();
    }
    CXUIButton* Button(int iKind, int iCost) {
        auto* b = new CXUIButton;
        b->m_iType = 643;
        b->m_iGroup = 15;
        b->m_iButtonKind = iKind;
        b->m_iCost = iCost;
        // Step and limit are both 10, so a single step from 0 already fills the cool time.
        b->m_fCoolTimeFull = 10;
        b->m_fCoolTimeStep = 10;
        b->m_vScale = PVRTVec3(1, 1, 1);
        b->m_vCollide = PVRTVec3(100, 100, 0);
        b->SetOwner(m_pBase);
        b->SetFollowed(m_pBase);
        b->m_vLinkOffset = PVRTVec3(0, -300, 0);
        b->SetGroupBase(0);
        // Sending the add message and then running the add step puts the button in its list before
        // this returns, so Alive can find it without a frame in between.
        m_manager.OBM_SendAddObjMsg(b);
        m_manager.OBM_ListAddProc();
        return b;
    }
    bool Alive(CXObj* o) const {
        // The pointer is only compared until it turns up in list 15, so o may already have been
        // destroyed when this is called.
        for (CXObj* p : m_manager.m_listObj[15])
            if (p == o) return !o->IsDeactive();
        return false;
    }
    CXBox* m_pBase = nullptr;
};

TEST_F(UIButtonTest, AFireButtonPaysItsCostSetsTheSwitchAndGoes) {
    float& gas = m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT];
    gas = 29;
    CXUIButton* b = Button(1, 30);
    Frame();
    Frame();
    EXPECT_EQ(b->m_bGrey, 1) << "29 does not pay 30";
    EXPECT_EQ(gas, 29);
    EXPECT_EQ(m_pBase->m_pXData[0], 0);
    EXPECT_FLOAT_EQ(b->m_vTransform.y, m_pBase->m_vTransform.y - 300) << "it follows its base";
    gas = 30;
    Frame();
    EXPECT_EQ(gas, 0);
    EXPECT_EQ(m_pBase->m_pXData[0], 1);
    EXPECT_EQ(m_pBase->m_pXData[1], 0);
    EXPECT_FALSE(Alive(b)) << "removed at the end of the frame";
}

TEST_F(UIButtonTest, APressWithNowhereToWriteTheSwitchSpendsNothing) {
    // Without the array the press has no target, and the gas of 100 must survive although it
    // covers the cost of 30.
    delete[] m_pBase->m_pXData;
    m_pBase->m_pXData = nullptr;
    float& gas = m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT];
    gas = 100;
    CXUIButton* b = Button(1, 30);
    Frame();
    Frame();
    EXPECT_EQ(gas, 100);
    EXPECT_TRUE(Alive(b));
}

TEST_F(UIButtonTest, AWalkButtonCoolsOnlyWhileNoFireButtonOfItsSideExists) {
    CXUIButton* walk = Button(3, 10);
    // The cost of 1000 keeps this button waiting. A fire button that pays removes itself, which
    // would end the hold on the walk button too early.
    CXUIButton* gun = Button(2, 1000);
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(walk->m_fCoolTime, 0);
    EXPECT_EQ(walk->GetBattleGunCount(), 1);
    gun->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    Frame();
    Frame();
    EXPECT_EQ(walk->m_fCoolTime, 10);
    EXPECT_EQ(walk->m_bReady, 1);
    // Once the base has walked out of its start the walk-out button holds again.
    m_pBase->m_vTransform.x += 1;
    Frame();
    // The hold clears the cool time instead of pausing it: the full 10 from above falls back to 0
    // in one frame.
    EXPECT_EQ(walk->m_fCoolTime, 0);
}

TEST_F(UIButtonTest, AButtonIgnoresHitsAndGoesWithItsMaster) {
    CXUIButton* b = Button(3, 10);
    Frame();
    const int64_t hp = b->m_fHP;
    b->OnSendMessage(CXObj::MSG_HIT, m_pBase);
    b->OnSendMessage(CXObj::MSG_DAMAGE, m_pBase);
    Frame();
    EXPECT_EQ(b->m_fHP, hp);
    EXPECT_TRUE(Alive(b));
    // A master without HP ends the button on the next frame, although the button's own HP was
    // never touched.
    m_pBase->m_fHP = 0;
    Frame();
    EXPECT_FALSE(Alive(b));
}

} // namespace
