// A shot meets the real box code: it flies into an enemy base, the base takes the hit through its own hit
// handling, and the shot is spent.
#include "BoxFixture.h"

using namespace box_test;

namespace {

class ShootBaseTest : public BoxTest {
protected:
    void SetUp() override {
        LoadRows(2, {BaseRow(0, 10000), BaseRow(1, 10000)});
        m_pBase = AddBase(541, 0, 1000);
        m_pEnemy = AddBase(540, 1, 5000);
        for (CXBox* b : {m_pBase, m_pEnemy})
            b->m_bBlockShoot = 1; // as the factory's base defaults give it
        Frame();
    }
    CXShoot* Shot(int type, float x, float vx) {
        auto* s = static_cast<CXShoot*>(Make(type, -1));
        s->m_pXSprite = &m_sprite;
        s->SetMotion(0);
        s->m_vTransform = PVRTVec3(x, 1700, 600);
        s->m_vMoveDelta = PVRTVec3(vx, 0, 0);
        s->m_vScale = PVRTVec3(1, 1, 1);
        s->m_vCollide = PVRTVec3(20, 20, 0);
        s->m_iCollideType = 0;
        s->m_bOBBCollide = 1; // the fixture frames carry no attack rectangle
        s->m_bBlockShoot = 1;
        s->m_bAreaCheck = 0;
        s->m_bAnimationEnd = 0;
        s->m_fAP = 500;
        s->m_fHP = static_cast<int64_t>(CXShoot::GetBattleShootRateHP(500, 9));
        return s;
    }
    CXBox* m_pBase = nullptr;
    CXBox* m_pEnemy = nullptr;
};

} // namespace

TEST_F(ShootBaseTest, PlayerShotIsSpentOnTheEnemyBaseAndTheBaseTakesTheHit) {
    const CXObjLink shot(Shot(425, 4700, 20));
    const int64_t before = m_pEnemy->m_fHP;
    int frames = 0;
    while (shot.Get() && frames < 60) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(shot.Get(), nullptr);
    EXPECT_LT(frames, 60);
    EXPECT_EQ(before - m_pEnemy->m_fHP, 500);
    // An enemy shot passes its own side's base: that base is hit only by player shots.
    const CXObjLink own(Shot(426, 5100, -20));
    const int64_t now = m_pEnemy->m_fHP;
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_NE(own.Get(), nullptr);
    EXPECT_EQ(m_pEnemy->m_fHP, now);
}
