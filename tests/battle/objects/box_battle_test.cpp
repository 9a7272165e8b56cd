// A battle on a fixture world: a unit beats a base down frame by frame; its wreck shows and the battle ends.
#include "BoxFixture.h"

#include <algorithm>

using namespace box_test;

namespace {

class BoxBattleTest : public BoxTest {
protected:
    void SetUp() override {
        LoadRows(0, {player_test::UnitRow(1)});
        LoadRows(2, {BaseRow(0, 1000), BaseRow(1, 1000)});
        m_pPlayer = AddBase(541, 0, 1000);
        m_pEnemy = AddBase(540, 1, 5000);
        Frame();
    }
    // Hits the base every frame until the battle ends; the number of frames it took.
    int BeatDown(CXBox* pBase, CXPlayer* pUnit) {
        int frames = 0;
        while (frames < 2000) {
            // The unit stands at the base with its plain attack value (the damage test cuts hits from beyond
            // 500 and takes a row's ability value over it).
            pUnit->m_vTransform.x = pBase->m_vTransform.x - 300;
            pUnit->m_pXStatePlayer = nullptr;
            pBase->OnSendMessage(CXObj::MSG_HIT, pUnit);
            if (m_world.iStageClear != 0 || m_world.iGameOver != 0) break;
            Frame();
            ++frames;
        }
        return frames;
    }
    bool IsDrawn(CXObj* o) const {
        for (auto* list : {&m_manager.m_vRenderListBack, &m_manager.m_vRenderListMiddle, &m_manager.m_vRenderList})
            if (std::find(list->begin(), list->end(), o) != list->end()) return true;
        return false;
    }
    CXBox* m_pPlayer = nullptr;
    CXBox* m_pEnemy = nullptr;
};

TEST_F(BoxBattleTest, BeatingTheEnemyBaseDownLeavesItsWreckAndClearsTheStage) {
    CXPlayer* hero = AddUnit(1, 10, 4700);
    m_pEnemy->m_fHP = m_pEnemy->m_fHPMax = 1000;
    const int created = m_iCreated;
    hero->m_fAP = 5000;
    const int frames = BeatDown(m_pEnemy, hero);
    // One hit in each five-frame window, each capped at a tenth of full HP: the tenth hit on frame 45.
    EXPECT_EQ(frames, 45);
    EXPECT_GE(m_iCreated - created, 30); // the wreck, the debris and the hit particles
    EXPECT_EQ(m_world.iStageClear, 1);
    EXPECT_EQ(m_world.iGameOver, 0);
    EXPECT_EQ(m_world.pEnemyBase.Get(), nullptr);
    EXPECT_EQ(m_pEnemy->m_bDraw, 0);
    std::vector<CXFx*> wrecks = Named("Fx_Boom_Base");
    ASSERT_EQ(wrecks.size(), 1u);
    Frame();
    Frame();
    EXPECT_TRUE(IsDrawn(wrecks[0]));
    EXPECT_EQ(m_camera.m_pTarget.Get(), wrecks[0]);
}

TEST_F(BoxBattleTest, LosingThePlayerBaseIsGameOver) {
    CXPlayer* foe = AddUnit(1, 9, 1300);
    foe->m_fAP = 60;
    const int frames = BeatDown(m_pPlayer, foe);
    EXPECT_EQ(m_world.iGameOver, 1) << frames;
    EXPECT_EQ(m_world.iStageClear, 0);
    ASSERT_EQ(Named("Fx_Boom_Base").size(), 1u);
    EXPECT_EQ(m_world.pPlayerBase.Get(), nullptr);
    // The kept base stays hidden and does nothing more while the battle draws on; only its wreck smokes.
    auto others = [this] {
        m_manager.OBM_ListAddProc();
        size_t n = 0;
        for (int g = 0; g < CXObjManager::GROUP_COUNT; ++g)
            if (g != 13) n += m_manager.m_listObj[g].size();
        return n;
    };
    const size_t before = others();
    for (int i = 0; i < 100; ++i)
        Frame();
    EXPECT_EQ(others(), before);
    EXPECT_EQ(m_pPlayer->m_bDraw, 0);
    EXPECT_EQ(m_world.iGameOver, 1);
    EXPECT_EQ(m_world.iStageClear, 0);
}

} // namespace
