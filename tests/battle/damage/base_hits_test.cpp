// Reactions of units struck by a base, through the hit dispatch on the demo package: the listed motions,
// the lock test, ground and airborne reactions, the hit flash of 544-547, and base 549's catch.
#include "battle/attacks/ScriptBench.h"
#include "battle/objects/CXBox.h"

using script_bench::ScriptBench;

class BaseHitTest : public ScriptBench {
protected:
    CXBox* Base(int iType, float x) {
        auto* b = dynamic_cast<CXBox*>(CXCreateObj::Set(iType));
        if (!b) return nullptr;
        b->m_vTransform = PVRTVec3(x, CXPlayer::c_fGround - b->m_fAir, 600);
        b->SetBaseIndex(1);
        b->SetFlip(1);
        Frame();
        b->m_vTransform.x = x;
        b->m_fHP = b->m_fHPMax = 1 << 20;
        return b;
    }
    CXPlayer* Victim(float x) {
        CXPlayer* v = AddUnit(1, 10, x);
        if (!v) return nullptr;
        Frame();
        v->m_vTransform = PVRTVec3(x, CXPlayer::c_fGround, 600);
        v->m_fHP = v->m_fHPMax = 1 << 20;
        v->SetMotion(1);
        v->m_XMotionDamage.Reset();
        v->m_fDamagedAPDelay = 0;
        return v;
    }
    // A hit of the base's own body in its motion m; the motion word that comes back.
    int Hit(CXPlayer& v, CXBox& b, int iAttackMotion) {
        b.SetMotion(iAttackMotion);
        int m = 0;
        v.SetPlayerHits(&b, -1, m);
        return m;
    }
};

// Hits that bring no reaction motion: an unlisted attack motion goes straight to the common step (no lock
// test, though this one would refuse), a lying victim keeps its state, and base 548 gives no reaction.
TEST_F(BaseHitTest, HitsWithoutAReactionMotion) {
    struct Case {
        int iBase, iVictimMotion, iAttackMotion;
        float vy;             // the victim's vertical move before the hit
        int iHitAttackMotion; // what the victim keeps of the attack (77: untouched)
        bool bTargetsBase;    // the victim turns on the base
    } cases[] = {
        {541, 1, 12, -3, 77, true},  // unlisted motion 12
        {542, 39, 10, 0, 10, false}, // lying
        {542, 40, 10, 0, 10, false},
        {548, 1, 10, 0, 77, false},  // 548
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.iBase << " victim motion " << c.iVictimMotion);
        CXBox* b = Base(c.iBase, 3000);
        CXPlayer* v = Victim(2800);
        ASSERT_TRUE(b && v);
        v->SetMotion(c.iVictimMotion);
        v->m_iHitAttackMotion = 77;
        v->m_XMotionDamage.vJump.y = c.vy;
        v->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = nullptr;
        EXPECT_EQ(Hit(*v, *b, c.iAttackMotion), 0);
        EXPECT_EQ(v->m_iHitAttackMotion, c.iHitAttackMotion);
        EXPECT_EQ(v->m_XMotionDamage.iHit, 0);
        EXPECT_EQ(v->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), c.bTargetsBase ? static_cast<CXObj*>(b) : nullptr);
        b->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        v->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

TEST_F(BaseHitTest, TheLockTestRefusesAndTurnsTheVictim) {
    CXBox* b = Base(541, 3000);
    CXPlayer* v = Victim(2800);
    ASSERT_TRUE(b && v);
    struct Case {
        int iJumpState, iHit, iMotion;
        bool bTargetIsBase;
        float vy;
        bool bRefused;
    } cases[] = {
        {1, 10, 1, false, 0, false},  // kind 1, reacting long enough, another target
        {1, 10, 1, true, 0, true},    // ... but already after this base
        {4, 9, 1, false, 0, true},    // kind 4 within nine ticks
        {5, 0, 1, false, 0, false},   // kind 5 is no lock
        {0, 5, 35, false, 0, true},   // lying, within nine ticks
        {0, 12, 44, false, 0, false}, // lying, long enough
        {0, 0, 1, false, -4, true},   // moving vertically
        {0, 0, 1, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iJumpState << " " << c.iHit << " " << c.iMotion << " " << c.vy);
        v->SetMotion(c.iMotion);
        v->m_XMotionDamage.Reset();
        v->m_XMotionDamage.iJumpState = c.iJumpState;
        v->m_XMotionDamage.iHit = c.iHit;
        v->m_XMotionDamage.vJump.y = c.vy;
        v->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = c.bTargetIsBase ? static_cast<CXObj*>(b) : nullptr;
        const int m = Hit(*v, *b, 2);
        EXPECT_EQ(m, c.bRefused ? 0 : 32);
        EXPECT_EQ(v->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), b);
        if (!c.bRefused) {
            EXPECT_EQ(v->m_XMotionDamage.iHit, 1);
            EXPECT_EQ(v->m_XMotionDamage.iHitTicks, 120);
            EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.x, -10);
        }
    }
}

TEST_F(BaseHitTest, GroundAndAirborneReactions) {
    CXBox* b = Base(543, 3000);
    CXPlayer* v = Victim(2800);
    ASSERT_TRUE(b && v);
    // On the ground with damage motion type 2: motion 33 but the ground knock-back.
    v->m_iBoxCollideType = 2;
    EXPECT_EQ(Hit(*v, *b, 10), 33);
    EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.x, -10);
    EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.y, 0);
    EXPECT_EQ(v->m_XMotionDamage.iJumpState, 1);
    v->m_iBoxCollideType = 0;

    struct Case {
        int iMotion, iHit, iHitCount;
        float fWeight;
        int iKind, iCount;
        float vy;
    } cases[] = {
        {35, 20, 0, 100, 2, 1, -20},  // a lying unit in the air: kind 2
        {5, 20, 10, 100, 4, 11, -20}, // the eleventh hit in a row: kind 4
        {5, 20, 9, 250, 1, 10, -5},   // heavy, tenth hit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iMotion << " " << c.iHitCount);
        v->SetMotion(c.iMotion);
        v->m_vTransform.y = CXPlayer::c_fGround - 300;
        v->m_fWeight = c.fWeight;
        v->m_XMotionDamage.Reset();
        v->m_XMotionDamage.iHit = c.iHit;
        v->m_XMotionDamage.iHitCount = c.iHitCount;
        v->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = nullptr;
        v->m_iAirHitState = 3;
        EXPECT_EQ(Hit(*v, *b, 11), 33);
        EXPECT_EQ(v->m_XMotionDamage.iJumpState, c.iKind);
        EXPECT_EQ(v->m_XMotionDamage.iHitCount, c.iCount);
        EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.x, -12.5f);
        EXPECT_FLOAT_EQ(v->m_XMotionDamage.vJump.y, c.vy);
        EXPECT_EQ(v->m_iAirHitState, 0);
    }
}

TEST_F(BaseHitTest, FlashOfFiveFortyFourToFiveFortySevenEvenOnABodyWithoutWidth) {
    for (int iType : {544, 547, 541}) {
        SCOPED_TRACE(iType);
        CXBox* b = Base(iType, 3000);
        CXPlayer* v = Victim(2800);
        ASSERT_TRUE(b && v);
        v->m_vCollide.x = 0.5f;
        const size_t n = Objects().m_listAddObj.size();
        EXPECT_EQ(Hit(*v, *b, 10), 32);
        int flashes = 0;
        for (size_t i = n; i < Objects().m_listAddObj.size(); ++i) {
            CXObj* o = Objects().m_listAddObj[i];
            if (o->m_iType == 619 && o->GetMotion() == 27) {
                ++flashes;
                EXPECT_FLOAT_EQ(o->m_vMoveDelta.y, -5);
                EXPECT_LT(o->m_vTransform.y, v->m_vTransform.y + 0.5f);
            }
        }
        EXPECT_EQ(flashes, iType == 541 ? 0 : 1);
        b->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        v->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

TEST_F(BaseHitTest, FiveFortyNineCatchesThreeAndKnocksAwayTheFourth) {
    CXBox* b = Base(549, 3000);
    ASSERT_TRUE(b);
    CXPlayer* v[4] = {};
    for (int i = 0; i < 4; ++i) {
        v[i] = Victim(2800 - 30.0f * static_cast<float>(i));
        ASSERT_TRUE(v[i]);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Hit(*v[i], *b, 10), 0);
        EXPECT_EQ(b->m_pBaseHeld[i].Get(), v[i]);
    }
    EXPECT_EQ(Hit(*v[0], *b, 11), 0) << "a held unit is caught once";
    EXPECT_EQ(Hit(*v[3], *b, 10), 35);
    EXPECT_EQ(v[3]->m_XMotionDamage.iHit, 1);
    EXPECT_FLOAT_EQ(v[3]->m_XMotionDamage.vJump.x, -10);
    EXPECT_FLOAT_EQ(v[3]->m_XMotionDamage.vJump.y, -20);

    // An airborne victim is refused: the base stands again.
    b->m_pBaseHeld[2] = nullptr;
    v[3]->m_XMotionDamage.Reset();
    v[3]->m_vTransform.y = CXPlayer::c_fGround - 200;
    v[3]->SetMotion(5);
    EXPECT_EQ(Hit(*v[3], *b, 10), -1);
    EXPECT_EQ(b->GetMotion(), 1);
    EXPECT_EQ(b->m_pBaseHeld[2].Get(), nullptr);
}

TEST_F(BaseHitTest, AShotOfTheBaseReactsByTheShotsMotion) {
    CXBox* b = Base(542, 3000);
    CXPlayer* v = Victim(2800);
    ASSERT_TRUE(b && v);
    auto* shot = dynamic_cast<CXShoot*>(CXCreateObj::Set(426));
    ASSERT_TRUE(shot);
    shot->SetOwner(b);
    b->SetMotion(1); // the base stands again; its shot still carries the attack
    for (int iShotMotion : {10, 12}) {
        v->m_XMotionDamage.Reset();
        v->m_iHitAttackMotion = 77;
        shot->m_iShootMotion = iShotMotion;
        int m = 0;
        v->SetPlayerHits(shot, -1, m);
        EXPECT_EQ(m, iShotMotion == 10 ? 32 : 0);
        EXPECT_EQ(v->m_iHitAttackMotion, iShotMotion == 10 ? 10 : 77);
    }
}
