// The unit class the factory gives each type id, as the rules that read it see it: who may be held and by
// whom, the guard set-up's damaged motion, who takes a platform, who gets the walking velocity of a unit
// that walks by its animation, whose standing after a hit keeps its per-life state, and how long a body
// that lands without HP stays down.
#include "battle/damage/DamageFixture.h"

#include <vector>

using namespace damage_test;

namespace {

class UnitClassTest : public DamageTest {
protected:
    UnitClassTest() {
        using player_test::UnitRow;
        LoadRows(0, {UnitRow(1), UnitRow(21), UnitRow(47), UnitRow(50), UnitRow(52), UnitRow(53), UnitRow(57)});
        LoadRows(1, {UnitRow(5), UnitRow(10), UnitRow(106)}); // 110, 115, 211
        // Enemies take platforms too outside modes 0 and 3.
        m_world.iGameMode = 1;
    }
    void RemoveAll(std::initializer_list<CXObj*> objects) {
        for (CXObj* o : objects)
            o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_manager.OBM_MessageProc();
    }
};

struct XClassRow {
    int type, cls;
    int heldByOther, heldBy50; // by a grab of the stick and by a hold of the hit path alike
    float fGuard;              // damaged motion as the factory leaves it
    bool climbs;               // takes a platform in its way
    bool walks;                // gets the walking velocity in its walk motion
    bool keepsHit;             // standing once hit skips the per-life reset (a steered body)
    int iDownTime;             // down time of a landing without HP
};

// One unit of each class; 47, 52, 53 and 57 are the class-2 heroes the platform and walk rules leave out.
const XClassRow c_XClassRows[] = {
    {110, 0, 1, 1, 0, true, true, false, 90},  {1, 3, 1, 1, 0, true, true, false, 90},
    {21, 1, 0, 0, 20, false, false, true, 60}, {115, 1, 0, 0, 20, false, false, true, 60},
    {211, 2, 0, 1, 0, false, false, true, 60}, {47, 2, 0, 1, 0, true, false, false, 60},
    {52, 2, 0, 1, 0, true, true, false, 60},   {53, 2, 0, 1, 0, true, true, false, 60},
    {57, 2, 0, 1, 0, true, true, false, 60},
};

} // namespace

TEST_F(UnitClassTest, EachRuleActsOnTheClassTheFactoryGives) {
    CXPlayer* other = Made(1, 10, 900);
    CXPlayer* by50 = Made(50, 10, 900);
    ASSERT_TRUE(other && by50);
    for (const XClassRow& r : c_XClassRows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type);
        CXPlayer* u = Made(r.type, 9, 1010);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->m_iPlayerType, r.cls);
        EXPECT_FLOAT_EQ(u->m_fDamagedMotion, r.fGuard);

        u->m_vCollide = PVRTVec3(40, 120, 0); // tall enough to be held
        EXPECT_EQ(u->IsEnableStateGrabbed(other), r.heldByOther);
        EXPECT_EQ(u->IsEnableStateGrabbed(by50), r.heldBy50);
        EXPECT_EQ(u->IsAnimationGrabbed(1, other), r.heldByOther);
        EXPECT_EQ(u->IsAnimationGrabbed(1, by50), r.heldBy50);
        u->m_vCollide = PVRTVec3(40, 80, 0);

        // A platform between the unit and its target, 190 ahead (within its reach of 150 x 0.5 to 1.5).
        CXPlayer* box = AddPlatform(1100, 200, 50);
        CXPlayer* target = Made(1, 10, 1200);
        u->SetFlip(0);
        u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = target;
        u->SetMotion(2);
        u->OnCollideBox();
        EXPECT_EQ(u->m_ppTarget[CXPlayer::ID_TARGET_STAND].Get() == box, r.climbs);
        RemoveAll({box, target});

        u->m_ppTarget[CXPlayer::ID_TARGET_STAND].Reset();
        u->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Reset();
        u->m_vMoveDelta = PVRTVec3();
        u->m_vTransform = PVRTVec3(1010, 1728, 0);
        u->SetMotion(2);
        u->OnAnimationPlayer();
        EXPECT_EQ(u->m_bWalkStep == 1, r.walks);

        // Standing resets the per-life state every frame; a steered body keeps it once hit.
        for (const int iHit : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "hit " << iHit);
            u->m_vMoveDelta = PVRTVec3();
            u->SetMotion(1);
            u->m_XMotionDamage.iHit = iHit;
            u->m_fJumpSideSpeed = 0.5f;
            u->m_vDrawOffset = PVRTVec3(0, -30, 0);
            u->OnAnimationPlayer();
            const bool bKept = iHit && r.keepsHit;
            EXPECT_FLOAT_EQ(u->m_fJumpSideSpeed, bKept ? 0.5f : 1.0f);
            EXPECT_FLOAT_EQ(u->m_vDrawOffset.y, bKept ? -30.0f : 0.0f);
            EXPECT_EQ(u->m_XMotionDamage.iHit, bKept ? 1 : 0);
        }

        u->m_fHP = 0;
        u->SetMotion(35);
        u->m_XMotionDamage.vJump = PVRTVec3(0, 8, 0);
        u->m_vTransform.y = 1730;
        u->OnCollideTile();
        EXPECT_EQ(u->m_XMotionDamage.iDownTime, r.iDownTime);
        RemoveAll({u});
    }
}
