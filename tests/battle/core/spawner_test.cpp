// The spawner: regeneration timing, single creations, and a missing type.
#include "WorldFixture.h"

#include "battle/core/CXObject.h"
#include "platform/Log.h"

using namespace world_test;

class SpawnerTest : public WorldTest {
protected:
    CXObject* Spawner(int mode, int interval) {
        auto* s = new CXObject;
        s->m_iRegenMode = mode;
        s->m_iRegenInterval = interval;
        s->m_iIDRegen = 12;
        s->m_pXStatePlayer = reinterpret_cast<XStatePlayer*>(&m_row);
        s->m_vTransform = PVRTVec3(1000, 1700, 600);
        m_manager.OBM_SendAddObjMsg(s);
        return s;
    }
    void Target() { m_camera.m_pTarget = Add(3, "cam", PVRTVec3(500, 0, 0)); }
    int m_row = 0;
};

TEST_F(SpawnerTest, RegenerationAtTheFirstTickThenEveryInterval) {
    Target();
    std::vector<int64_t> ticks;
    CXObject* s = Spawner(CXObject::MODE_REGEN, 100);
    m_world.fnCreateObj = [&](int type, int group) {
        EXPECT_EQ(type, 12 + 105);
        ticks.push_back(s->m_iCurTick);
        return Create(type, group);
    };
    for (int i = 0; i < 302; ++i)
        Frame();
    EXPECT_EQ(ticks, (std::vector<int64_t>{1, 100, 200, 300}));
    EXPECT_EQ(s->m_iRegenCount, 4);
    // Placed beside the spawner, facing left of the camera target, slightly nearer.
    CXObj* made = m_manager.m_listObj[0].back();
    EXPECT_FLOAT_EQ(made->m_vTransform.x, 1000 + 27);
    EXPECT_FLOAT_EQ(made->m_vTransform.y, 1698);
    EXPECT_FLOAT_EQ(made->m_vTransform.z, 600.001f);
    EXPECT_EQ(made->m_XRenderDESC.bFlip, 1);
    EXPECT_FLOAT_EQ(static_cast<CXPlayer*>(made)->m_fFallAngle, 180);
}

TEST_F(SpawnerTest, IntervalZeroCreatesOnceAndRemovesTheSpawner) {
    Target();
    CXObject* s = Spawner(CXObject::MODE_REGEN, 0);
    CXObjLink link = s;
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(m_iCreated, 1);
    EXPECT_EQ(link.Get(), nullptr);
}

TEST_F(SpawnerTest, RegenerationWaitsForACameraTarget) {
    Spawner(CXObject::MODE_REGEN, 100);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(m_iCreated, 0);
}

TEST_F(SpawnerTest, MissingTypeIsReportedEveryTimeItIsDue) {
    Target();
    m_world.fnCreateObj = [](int, int) -> CXObj* { return nullptr; };
    Spawner(CXObject::MODE_REGEN, 2);
    plat::LogCapture log;
    for (int i = 0; i < 6; ++i)
        Frame();
    EXPECT_EQ(log.Count("CXObject::OnCreateRegen !pObj"), 3); // ticks 1, 2 and 4
}

TEST_F(SpawnerTest, CameraStartPointPlacesThreeCamerasAndGoes) {
    CXObject* s = Spawner(CXObject::MODE_CAMERA, 0);
    CXObjLink link = s;
    m_manager.OBM_ListAddProc();
    s->OnCreateRegen();
    m_manager.OBM_MessageProc();
    EXPECT_EQ(link.Get(), nullptr);
    ASSERT_NE(m_camera.m_pMainCamera[2].Get(), nullptr);
    EXPECT_EQ(m_camera.m_pTarget.Get(), m_camera.m_pMainCamera[2].Get());
    EXPECT_FLOAT_EQ(m_camera.m_pMainCamera[0]->m_vTransform.x, 1000);
    EXPECT_FLOAT_EQ(m_camera.m_pMainCamera[1]->m_vTransform.z, 600);
}

TEST_F(SpawnerTest, SpawnersCountOnlyInRegenerationMode) {
    Spawner(CXObject::MODE_CAMERA, 0);
    Spawner(CXObject::MODE_REGEN, 100);
    m_manager.OBM_ListAddProc();
    EXPECT_EQ(m_manager.GetListCount(3, PVRTVec2(), nullptr, 0), 1);
}
