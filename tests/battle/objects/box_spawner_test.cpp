// The spawner hands its two words to the boxes it places and makes placed bases stand for their side.
#include "BoxFixture.h"

#include "battle/core/CXObject.h"

using namespace box_test;

namespace {

// Builds a spawner by hand, triggers OnCreateRegen and inspects what it placed. New objects wait
// in the manager's add queue, so OBM_ListAddProc has to run before Made can find them. The
// spawner's stat pointer refers to the fixture's m_row, which must outlive it.
class BoxSpawnerTest : public BoxTest {
protected:
    CXObject* Spawner(int iMode, int iID, int p1, int p2) {
        auto* s = new CXObject;
        s->m_iRegenMode = iMode;
        s->m_iRegenInterval = 0;
        s->m_iIDRegen = iID;
        s->m_pXStatePlayer = &m_row;
        s->m_iRegenParam[0] = p1;
        s->m_iRegenParam[1] = p2;
        s->m_vTransform = PVRTVec3(3000, 1700, 600);
        m_manager.OBM_SendAddObjMsg(s);
        m_manager.OBM_ListAddProc();
        return s;
    }
    XStatePlayer m_row{};
};

TEST_F(BoxSpawnerTest, PlacedBoxesTakeBothWordsAndBasesTheirIndex) {
    // The spawner's ID is one above the type it places: 556 makes 555. Both parameter words reach
    // the box unchanged.
    Spawner(CXObject::MODE_BOX, 556, 7, 2003)->OnCreateRegen(); // type 555
    Spawner(CXObject::MODE_BOX, 542, 0, 0)->OnCreateRegen();    // type 541, the player's
    Spawner(CXObject::MODE_BOX, 541, 0, 0)->OnCreateRegen();    // type 540, the enemy's
    m_manager.OBM_ListAddProc();
    std::vector<CXBox*> a = Made<CXBox>(555), p = Made<CXBox>(541), e = Made<CXBox>(540);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0]->m_iBoxParam1, 7);
    EXPECT_EQ(a[0]->m_iBoxParam2, 2003);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]->m_iBoxIndex, 0);
    EXPECT_EQ(p[0]->m_iSideGroup, 10);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0]->m_iBoxIndex, 1);
    EXPECT_EQ(e[0]->m_iSideGroup, 9);
    EXPECT_EQ(e[0]->m_iHitShootGroup, 12);
}

TEST_F(BoxSpawnerTest, RegeneratedEnemyTakesItsGrabClass) {
    m_camera.m_pTarget = AddActor(1, 10, 500);
    // ID 12 makes type 117, the same distance of 105 as between stat rows and unit types; the
    // second word, 4002, gives class 2.
    Spawner(CXObject::MODE_REGEN, 12, 0, 4002)->OnCreateRegen();
    m_manager.OBM_ListAddProc();
    std::vector<CXPlayer*> made = Made(117);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->m_iPlayerType, 2);
}

} // namespace
