// The spawner: regeneration timing, single creations, and a missing type.
#include "WorldFixture.h"

#include "battle/core/CXObject.h"
#include "formats/StatTableWriter.h"
#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "render/VXSPRITE.h"

using namespace world_test;

class SpawnerTest : public WorldTest {
protected:
    CXObject* Spawner(int mode, int interval) {
        auto* s = new CXObject;
        s->m_iRegenMode = mode;
        s->m_iRegenInterval = interval;
        s->m_iIDRegen = 12;
        s->m_pXStatePlayer = &m_row;
        s->m_vTransform = PVRTVec3(1000, 1700, 600);
        m_manager.OBM_SendAddObjMsg(s);
        return s;
    }
    void Target() { m_camera.m_pTarget = Add(3, "cam", PVRTVec3(500, 0, 0)); }
    XStatePlayer m_row{};
};

TEST_F(SpawnerTest, RegenerationAtTheFirstTickThenEveryInterval) {
    Target();
    std::vector<int64_t> ticks;
    CXObject* s = Spawner(CXObject::MODE_REGEN, 100);
    m_world.fnCreateObj = [&](int type, int group) {
        if (type == 12 + 105) ticks.push_back(s->m_iCurTick); // each new enemy also makes its shadow
        return Create(type, group);
    };
    for (int i = 0; i < 302; ++i)
        Frame();
    EXPECT_EQ(ticks, (std::vector<int64_t>{1, 100, 200, 300}));
    EXPECT_EQ(s->m_iRegenCount, 4);
    // Placed beside the spawner, facing left of the camera target, slightly nearer.
    ASSERT_FALSE(m_manager.m_listObj[9].empty());
    CXObj* made = m_manager.m_listObj[9].back();
    EXPECT_EQ(made->m_iType, 117);
    EXPECT_FLOAT_EQ(made->m_vTransform.x, 1000 + 27);
    EXPECT_FLOAT_EQ(made->m_vTransform.y, 1698);
    EXPECT_NEAR(made->m_vTransform.z, 600.001f, 0.1f); // plus the manager's depth spread (below 0.1)
    EXPECT_EQ(made->m_XRenderDESC.bFlip, 1);
    // It drops on the jump arc's falling half, which its first step has begun.
    EXPECT_GT(static_cast<CXPlayer*>(made)->m_fFallAngle, 180);
}

TEST_F(SpawnerTest, RegeneratedEnemyTakesTheSpawnersRowAndParts) {
    Target();
    m_row.fSpeed = 3.5f;
    m_row.vCollide = {40, 60, 10};
    m_row.iPartsMax = 2;
    CXObject* s = Spawner(CXObject::MODE_REGEN, 0);
    s->m_iRegenParam[1] = 1005;
    Frame();
    Frame(); // the new enemy joins its list
    ASSERT_EQ(m_manager.m_listObj[9].size(), 1u);
    auto* made = static_cast<CXPlayer*>(m_manager.m_listObj[9].back());
    EXPECT_EQ(made->m_pXStatePlayer, &m_row);
    EXPECT_FLOAT_EQ(made->m_fMoveHeight, 3.5f);
    EXPECT_FLOAT_EQ(made->m_vCollide.y, 60);
    EXPECT_EQ(made->m_iModuleCount, 2);
    EXPECT_EQ(made->m_iPartsKind, 5);
}

TEST_F(SpawnerTest, IntervalZeroCreatesOnceAndRemovesTheSpawner) {
    Target();
    CXObject* s = Spawner(CXObject::MODE_REGEN, 0);
    CXObjLink link = s;
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(m_manager.m_listObj[9].size(), 1u); // the one enemy (its shadow is an effect)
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

TEST_F(SpawnerTest, SetObjChoosesTheModeFromTheTypeAndFindsTheRow) {
    CXStateLoader tables;
    tables.SetDumpOutput(nullptr);
    formats::StatRow enemy, hero;
    enemy.row.iID = 12;
    hero.row.iID = 7;
    tables.LoadData(formats::WriteStatTable({enemy}), 1);
    tables.LoadData(formats::WriteStatTable({hero}), 0);
    Target();
    plat::LogCapture log;

    auto* regen = new CXObject;
    regen->m_iType = 12;
    m_manager.OBM_SendAddObjMsg(regen);
    regen->SetObj();
    EXPECT_EQ(regen->m_iRegenMode, CXObject::MODE_REGEN);
    EXPECT_EQ(regen->m_iIDRegen, 12);
    EXPECT_EQ(regen->m_iRegenInterval, 0);
    EXPECT_EQ(m_world.iEnemiesTotal, 1);
    EXPECT_TRUE(log.Contains("m_iEnemiesTotal: 1"));

    // 500 + 7 - the game record's first word (here 0): hero row 7; the cameras are placed at once.
    auto* start = new CXObject;
    start->m_iType = 507;
    m_manager.OBM_SendAddObjMsg(start);
    start->SetObj();
    EXPECT_EQ(start->m_iRegenMode, CXObject::MODE_CAMERA);
    EXPECT_EQ(start->IsDeactive(), 1);
    EXPECT_NE(m_camera.m_pMainCamera[2].Get(), nullptr);

    // 1000 + n: one box of type n - 1 at once.
    std::vector<int> types;
    m_world.fnCreateObj = [&](int type, int group) {
        types.push_back(type);
        return Create(type, group);
    };
    auto* box = new CXObject;
    box->m_iType = 1200;
    m_manager.OBM_SendAddObjMsg(box);
    box->SetObj();
    EXPECT_EQ(box->m_iRegenMode, CXObject::MODE_BOX);
    EXPECT_EQ(types, (std::vector<int>{199}));
    EXPECT_EQ(box->IsDeactive(), 1);
    // A placed player base becomes the scene's leading object with base index 0.
    CXObject* base = Spawner(CXObject::MODE_BOX, 0);
    base->m_iIDRegen = 542;
    base->OnCreateRegen();
    ASSERT_NE(m_world.pLeader.Get(), nullptr);
    EXPECT_EQ(m_world.pLeader->m_iType, 541);
    EXPECT_FLOAT_EQ(m_world.pLeader->m_vTransform.z, 600.15f);
    EXPECT_FLOAT_EQ(m_world.pLeader->m_vTransform.y, 1700);

    // A row that is missing: the spawner stays idle and removes itself when it comes to create.
    auto* lost = new CXObject;
    lost->m_iType = 99;
    m_manager.OBM_SendAddObjMsg(lost);
    lost->SetObj();
    EXPECT_EQ(lost->m_pXStatePlayer, nullptr);
    lost->OnCreateRegen();
    EXPECT_EQ(lost->IsDeactive(), 1);
}

// An enemy the spawner makes with a parameter of 5000..5999 is of the sweeping kind: a blow from a unit in
// a sweep (motions 217..221) stops its thinking for good, while an enemy made plainly still walks at the
// one that struck it.
TEST_F(SpawnerTest, ASweepStopsTheThinkingOfASweepingKindOnly) {
    Target();
    m_row.fSpeed = 4;
    m_row.iMoveID = 1; // the enemies walk at their targets
    CXObject* plain = Spawner(CXObject::MODE_REGEN, 0);
    CXObject* sweeping = Spawner(CXObject::MODE_REGEN, 0);
    sweeping->m_iRegenParam[1] = 5000;
    sweeping->m_vTransform.z = 620;
    (void)plain;
    Frame();
    Frame();
    ASSERT_EQ(m_manager.m_listObj[9].size(), 2u);
    auto* hero = static_cast<CXPlayer*>(Create(1, 10));
    ASSERT_NE(hero, nullptr);
    // A sheet that holds the sweep motions, so the hero can play them.
    static std::vector<VXSPRITEFRAME> frames(222);
    static std::vector<VXSPRITEMOTION> motions(222);
    static VXSPRITE sheet{};
    for (size_t m = 0; m < motions.size(); ++m) {
        motions[m].nFrameCount = 1;
        motions[m].fDelay = 1;
        motions[m].pFrame = &frames[m];
    }
    sheet.pMotion = motions.data();
    sheet.nSprCount = static_cast<int>(motions.size());
    hero->m_pXSprite = &sheet;
    hero->m_vTransform = PVRTVec3(600, 1728, 600);
    hero->m_fHP = hero->m_fHPMax = 1000000;
    hero->m_fAP = 1;
    Frame();
    std::vector<CXObjLink> enemies;
    for (CXObj* o : m_manager.m_listObj[9])
        enemies.emplace_back(o);
    std::vector<float> start;
    for (CXObjLink& l : enemies) {
        auto* e = l.As<CXPlayer>();
        ASSERT_NE(e, nullptr);
        e->m_fHP = e->m_fHPMax = 1000000;
        hero->SetMotion(217);
        ASSERT_EQ(hero->GetMotion(), 217);
        e->OnSendMessage(CXObj::MSG_HIT, hero);
        start.push_back(e->m_vTransform.x);
    }
    for (int i = 0; i < 120; ++i)
        Frame();
    for (size_t k = 0; k < enemies.size(); ++k) {
        auto* e = enemies[k].As<CXPlayer>();
        ASSERT_NE(e, nullptr);
        const bool bSweeping = e->m_iCreateType == 11;
        SCOPED_TRACE(bSweeping ? "sweeping kind" : "plain");
        if (bSweeping)
            EXPECT_NEAR(e->m_vTransform.x, start[k], 60) << "it stands where the blow left it";
        else
            EXPECT_LT(e->m_vTransform.x, start[k] - 200) << "it walks at the hero";
    }
}
