// Attack collision between fixture actors: attack boxes over body boxes, mutual hits, boxes by attacker
// group, zero-size boxes and the clash table.
#include "PlayerFixture.h"

#include "platform/Log.h"

using namespace player_test;

namespace {

// An actor that counts the hits it receives instead of taking damage.
class Target : public CXPlayer {
public:
    void OnGetMsgHit(int iMsg, CXObj* pSender) override {
        if (iMsg == MSG_HIT) m_vHitters.push_back(pSender);
    }
    std::vector<CXObj*> m_vHitters;
};

class AttackCollideTest : public PlayerTest {
protected:
    AttackCollideTest() {
        LoadRows(0, {UnitRow(1)});
        LoadRows(1, {UnitRow(1)});
        // Motion 10 (an attack) carries attack box 0 reaching 20..60 ahead at body height.
        for (int f = 0; f < 4; ++f) {
            VXSPRITEFRAME& fr = m_motions[10].pFrame[f];
            fr.rcBoxLeft[0] = 20, fr.rcBoxTop[0] = -60, fr.rcBoxRight[0] = 60, fr.rcBoxBottom[0] = -20;
        }
    }
    Target* AddFighter(int iType, int iGroup, float x) {
        Target* t = AddActor<Target>(iType, iGroup, x);
        t->Initialize();
        t->m_vScale = PVRTVec3(1, 1, 1);
        t->SetBoxCollide();
        t->m_fHP = t->m_fHPMax = 1000;
        return t;
    }
};

} // namespace

TEST_F(AttackCollideTest, AttackBoxOverABodySendsMessageOneAndRecordsTheBox) {
    Target* a = AddFighter(1, 10, 1000);
    Target* v = AddFighter(106, 9, 1070); // body 1050..1090, attack box 1020..1060
    a->SetMotion(10);
    a->OnAttackCollide();
    ASSERT_EQ(v->m_vHitters.size(), 1u);
    EXPECT_EQ(v->m_vHitters[0], a);
    EXPECT_EQ(v->m_iBoxCollideType, 0);
    EXPECT_FLOAT_EQ(v->m_vBoxCollideType.x, 1050);
    EXPECT_EQ(a->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), v);
    // Out of reach, or outside an attack motion: nothing.
    v->m_vTransform.x = 1100;
    a->OnAttackCollide();
    a->SetMotion(1);
    v->m_vTransform.x = 1070;
    a->OnAttackCollide();
    EXPECT_EQ(v->m_vHitters.size(), 1u);
    // Facing -x mirrors the box: a victim behind is hit.
    v->m_vTransform.x = 930;
    a->SetFlip(1);
    a->SetMotion(10);
    a->OnAttackCollide();
    EXPECT_EQ(v->m_vHitters.size(), 2u);
}

TEST_F(AttackCollideTest, MutualHitsReachBothInEachPassAndLogCrossCount) {
    Target* a = AddFighter(1, 10, 1000);
    Target* b = AddFighter(106, 9, 1070);
    a->SetMotion(10);
    b->SetMotion(10); // facing -x: its box 1010..1050 meets a's body 980..1020
    a->SetAttack();
    b->SetAttack();
    plat::LogCapture log;
    a->OnAttackCollide();
    b->OnAttackCollide();
    EXPECT_EQ(a->m_vHitters.size(), 2u); // once in return during its own pass, once as b's victim
    EXPECT_EQ(b->m_vHitters.size(), 2u);
    EXPECT_EQ(log.Count("Cross Count, "), 2);
    EXPECT_EQ(log.Count("Cross Count, 106"), 1);
}

TEST_F(AttackCollideTest, ZeroWidthBoxNeverHits) {
    Target* a = AddFighter(1, 10, 1000);
    Target* v = AddFighter(106, 9, 1040);
    for (int f = 0; f < 4; ++f)
        m_motions[10].pFrame[f].rcBoxRight[0] = 20; // width 0, height 40
    a->SetMotion(10);
    a->OnAttackCollide();
    EXPECT_TRUE(v->m_vHitters.empty());
    EXPECT_EQ(a->IsAttackCollide(0, v, 1), 0);
}

TEST_F(AttackCollideTest, BoxesAreHitOnlyByTheirAttackerGroup) {
    Target* p = AddFighter(1, 10, 1000);
    Target* e = AddFighter(106, 9, 1140);
    auto* base = AddActor<Target>(545, 7, 1070);
    base->m_fHP = 100;
    base->m_vScale = PVRTVec3(1, 1, 1);
    base->SetBoxCollide(); // body 1050..1090
    // A base is never marked attackable (that word is for low boxes under jump attacks): it is hit all the same.
    base->m_bBoxAttackable = 0;
    base->m_iBoxAttackerGroup = 9;
    p->SetMotion(10);
    e->SetMotion(10);
    p->OnAttackCollide();
    EXPECT_TRUE(base->m_vHitters.empty());
    e->OnAttackCollide();
    EXPECT_EQ(base->m_vHitters.size(), 1u);
    base->m_iBoxAttackerGroup = 0;
    p->OnAttackCollide();
    EXPECT_EQ(base->m_vHitters.size(), 2u);
    // A box whose body takes no attack rectangles is passed over.
    base->m_bCollideBody = 0;
    p->OnAttackCollide();
    e->OnAttackCollide();
    EXPECT_EQ(base->m_vHitters.size(), 2u);
}

TEST_F(AttackCollideTest, ThrownUnitHitsOneUnitOfItsOwnSide) {
    Target* a = AddFighter(1, 10, 1000);
    Target* f1 = AddFighter(1, 10, 1010);
    Target* f2 = AddFighter(1, 10, 1015);
    a->m_bThrown = 1;
    a->m_vBodyBox[0] = PVRTVec4(-20, -80, 40, 80);
    a->OnAttackCollide();
    EXPECT_EQ(f1->m_vHitters.size() + f2->m_vHitters.size(), 1u);
}

TEST_F(AttackCollideTest, ClashDistancesFollowTheTable) {
    Target* a = AddFighter(20, 10, 1000);
    a->m_vCollide.x = 40;
    a->SetMotion(10);
    float d = 0;
    int f = -1;
    a->SetFrame(3);
    EXPECT_FALSE(a->IsDrawAttackEnableDistanceUnit(d, f));
    EXPECT_FLOAT_EQ(d, 120);
    EXPECT_EQ(f, -1);
    a->SetFrame(4);
    EXPECT_TRUE(a->IsDrawAttackEnableDistanceUnit(d, f));
    EXPECT_FLOAT_EQ(d, 60);
    EXPECT_EQ(f, 5);
    a->SetMotion(11);
    a->SetFrame(3);
    EXPECT_FALSE(a->IsDrawAttackEnableDistanceUnit(d, f));
}
