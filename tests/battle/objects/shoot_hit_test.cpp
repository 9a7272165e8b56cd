// The shot's hit scan: group order by side and flags, damage by name class, shots against shots, box sides.
#include "ShotFixture.h"

#include <cstdlib>

using namespace shot_test;

namespace {

class ShootHitTest : public ShotTest {
protected:
    // A piercing shot at p that scans and survives whatever it meets.
    CXShoot* Scanner(int type, PVRTVec3 p, PVRTVec3 v = PVRTVec3()) {
        CXShoot* s = Fire(type, p, v);
        s->m_iHitType = 2;
        return s;
    }
};

} // namespace

TEST_F(ShootHitTest, EnemyShotScansGroupsInOrderByItsFlags) {
    const struct {
        int bBlock, bHitShoots, bEnemy, bOwn, bBox;
        std::vector<int> order;
    } rows[] = {
        {1, 1, 1, 0, 1, {12, 10, 7}}, {1, 1, 1, 1, 1, {12, 10, 9, 7}}, {1, 0, 1, 0, 0, {10}},
        {0, 1, 1, 0, 1, {10, 7}},     {1, 1, 0, 1, 0, {12, 9}},
    };
    const PVRTVec3 p(1000, 1700, 0);
    for (const auto& r : rows) {
        std::vector<int> log;
        Target* own = Victim(9, p.x);
        Target* other = Victim(10, p.x);
        StillBox* box = Box(540, p.x);
        box->m_iHitShootGroup = 11;
        CXShoot* shot = Fire(425, p, PVRTVec3());
        shot->m_bEnable = 0; // still a candidate for the scanner below, but scans nothing itself
        auto* watched = dynamic_cast<WatchedShoot*>(shot);
        for (Target* t : {own, other})
            t->m_pLog = &log;
        box->m_pLog = &log;
        watched->m_pLog = &log;
        CXShoot* s = Scanner(426, p);
        s->m_bHitDisabled = 1;
        s->m_bBlockShoot = r.bBlock;
        s->m_bHitShoots = r.bHitShoots;
        s->m_bHitEnemySide = r.bEnemy;
        s->m_bHitOwnSide = r.bOwn;
        s->m_bCollideBox = r.bBox;
        Frame();
        EXPECT_EQ(log, r.order);
        RemoveAll({own, other, box, shot, s});
    }
}

TEST_F(ShootHitTest, CandidatesNeedHitPointsAndAreFoundByRectangleOrOrientedBox) {
    Target* dead = Victim(9, 1000);
    dead->m_fHP = 0;
    Target* proof = Victim(9, 1000);
    proof->m_bShootProof = 1;
    Target* open = Victim(9, 1000);
    open->m_bBlockShoot = 0;
    Target* far = Victim(9, 1300);
    Target* hit = Victim(9, 1000);
    Target* rider = Victim(9, 1000); // inside its mechanic
    rider->m_iMechanicID = 140001;
    rider->m_ppTarget[CXPlayer::ID_TARGET_BOX] = Box(540, 3000);
    Target* onFoot = Victim(9, 1000); // its mechanic sheet was missing: it walks
    onFoot->m_iMechanicID = 140001;
    Scanner(425, PVRTVec3(1000, 1700, 0));
    // A turned beam reaches the far one by its oriented box, past shoot-proofing.
    CXShoot* beam = Scanner(425, PVRTVec3(1150, 1700, 0));
    beam->m_vCollide = PVRTVec3(400, 20, 0);
    beam->m_iCollideType = 0;
    beam->m_bOBBCollide = 1;
    Frame();
    EXPECT_TRUE(dead->m_vHits.empty());
    EXPECT_EQ(proof->m_vHits.size(), 1u); // only the oriented box ignores the shoot-proof flag
    EXPECT_TRUE(open->m_vHits.empty());
    EXPECT_EQ(far->m_vHits.size(), 1u);
    EXPECT_EQ(hit->m_vHits.size(), 2u);
    EXPECT_TRUE(rider->m_vHits.empty());
    EXPECT_EQ(onFoot->m_vHits.size(), 2u);
}

TEST_F(ShootHitTest, ExplosionDamageIsAShareOfTheVictimsFullHitPoints) {
    const struct {
        int64_t dp;
        int bPower;
        float minAP;
        double factor;
    } rows[] = {{0, 0, 0, 1}, {5, 0, 0, 2}, {0, 1, 0, 0.25}, {0, 0, 5000, -1}};
    for (const auto& r : rows) {
        Target* v = Victim(9, 1000);
        v->m_fHPMax = 10000;
        v->m_fDP = r.dp;
        v->m_bPowerState1 = r.bPower;
        v->m_bBlockShoot = 0; // explosions ignore the block flag
        CXShoot* s = Scanner(425, PVRTVec3(1000, 1700, 0));
        s->SetName("Shoot_ID_SPRITE_NUCLEARBOMB_Exp");
        s->m_fMinAP = r.minAP;
        std::srand(11);
        const double roll = std::rand() % 500;
        std::srand(11);
        Frame();
        ASSERT_EQ(v->m_vHits.size(), 1u);
        const int64_t base = static_cast<int64_t>(10000 * (0.005 + roll * 0.0001) * (r.factor < 0 ? 1 : r.factor));
        EXPECT_EQ(s->m_fAP, r.factor < 0 ? 5000 : base);
        EXPECT_GE(base, 50);
        EXPECT_LE(base, 1098);
        EXPECT_EQ(v->m_bDropPlaced, 1);
        EXPECT_EQ(m_world.m_iCurrentID, 7);
        RemoveAll({v, s});
    }
}

TEST_F(ShootHitTest, MeteorExplosionTakesATenthOfAPercentOfABase) {
    StillBox* base = Box(540, 1000);
    base->m_iBoxType = CXBox::ID_TYPE_BOX_BASE;
    base->m_iHitShootGroup = 12;
    CXShoot* s = Scanner(425, PVRTVec3(1000, 1700, 0));
    s->SetName("Shoot-ID_SPRITE_METEOR-Exp");
    s->m_vTransform.y = 1700;
    Frame();
    EXPECT_EQ(s->m_fAP, 100);
    EXPECT_EQ(base->m_vHits.size(), 1u);
}

TEST_F(ShootHitTest, ShotsWearEachOtherDownAndBigShotsSweepThemAway) {
    CXShoot* mine = Fire(425, PVRTVec3(1000, 1000, 0), PVRTVec3(), 3);
    CXShoot* theirs = Fire(426, PVRTVec3(1000, 1000, 0), PVRTVec3(), 3);
    mine->m_bHitEnemySide = theirs->m_bHitEnemySide = 0;
    Frame();
    // Each hits the other once a frame: 300 - 100 from its own hit and 100 from the other's.
    EXPECT_EQ(mine->m_fHP, 100);
    EXPECT_EQ(theirs->m_fHP, 100);
    const CXObjLink small(Fire(426, PVRTVec3(2000, 1000, 0), PVRTVec3(), 1));
    CXShoot* air = Scanner(425, PVRTVec3(2000, 1000, 0));
    air->SetName("Shoot_Item_AirFighter");
    air->m_bHitEnemySide = 0;
    Frame();
    EXPECT_EQ(small.Get(), nullptr);
    EXPECT_EQ(air->m_fHP, 100); // sweeping costs it nothing
}

TEST_F(ShootHitTest, OneSideBoxLetsShotsThroughFromItsOpenSide) {
    const struct {
        float vx;
        float shooterX;
        bool bPasses;
    } rows[] = {
        {10, 3000, true},   // moving right: the open side of an unflipped type-0 box
        {-10, 3000, false}, // moving left and shot from far away: blocked
        {-10, 1200, true},  // the shooter stands within 300 of the box
    };
    std::srand(3);
    int made[3] = {};
    int row = 0;
    for (const auto& r : rows) {
        StillBox* b = Box(499, 1000);
        b->m_bBlockSide = 1;
        Target* shooter = Victim(10, r.shooterX);
        CXShoot* s = Fire(425, PVRTVec3(1000, 1700, 0), PVRTVec3(r.vx, 0, 0), 6);
        s->m_bHitEnemySide = 0;
        s->SetOwner(shooter);
        const int before = m_iCreated;
        Frame();
        made[row++] = m_iCreated - before;
        EXPECT_EQ(b->m_iBoxCollideType, 0);
        EXPECT_TRUE(b->m_vHits.empty()); // a blocking box takes no damage from the shot
        EXPECT_EQ(s->m_fHP, r.bPasses ? 150 : 50) << r.vx << " " << r.shooterX;
        RemoveAll({b, shooter, s});
        // The burst's pieces are live effects that make their own: clear them before the next row.
        for (CXFx* f : Objects<CXFx>(13)) f->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
    EXPECT_EQ(made[0], 0);
    EXPECT_EQ(made[2], 0);
    EXPECT_GE(made[1], 2); // the two-piece debris burst of a block (its pieces may add their own)
}

TEST_F(ShootHitTest, BoxesHitBySidesOnlyTakeTheirShotGroupAndPlainBoxesOnlyCostTheShot) {
    StillBox* mine = Box(540, 1000);
    mine->m_iHitShootGroup = 11;
    StillBox* theirs = Box(545, 1000);
    theirs->m_iHitShootGroup = 12;
    StillBox* plain = Box(498, 1000);
    CXShoot* s = Scanner(425, PVRTVec3(1000, 1700, 0));
    s->m_iHitType = 0;
    s->m_fHP = 10000;
    Frame();
    EXPECT_TRUE(mine->m_vHits.empty());
    EXPECT_EQ(theirs->m_vHits.size(), 1u);
    EXPECT_TRUE(plain->m_vHits.empty());
    EXPECT_EQ(s->m_fHP, 10000 - 200);
}

TEST_F(ShootHitTest, ItemRuleRemovesTheShotAndLeavesAFallingGhost) {
    CXShoot* s = Fire(426, PVRTVec3(1000, 1000, 0), PVRTVec3(10, 0, 0));
    s->m_iItemsState = 5;
    s->m_iGhostKind = 1;
    const CXObjLink link(s);
    const int made = m_iCreated;
    Frame();
    EXPECT_EQ(link.Get(), nullptr);
    ASSERT_EQ(m_iCreated, made + 1);
    Frame();
    auto fx = Objects<CXFx>(13);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_FLOAT_EQ(fx[0]->m_XMotionDamage.vJump.y, -3);
    EXPECT_EQ(fx[0]->m_iDeleteTick, 30);
}
