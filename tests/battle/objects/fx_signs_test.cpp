// Status signs and the airdrop family through real frames: stun, shield, freezing and its thaw, burning,
// the transport's drops, the bomber's reach, the tank's placement.
#include "FxFixture.h"

#include "battle/objects/CXBox.h"

#include <algorithm>
#include <vector>

using namespace fx_test;

namespace {

// Fixture for signs attached to a unit. Sign and Held switch off what could end or change the two
// on their own, so that a test sees only the sign's rule at work.
class SignTest : public FxTest {
protected:
    // A sign named szName attached to the unit.
    CXFx* Sign(CXPlayer* m, const char* szName) {
        CXFx* fx = Make(619, m->m_vTransform);
        fx->SetName(szName);
        // No deadline and no end with the animation: if the sign goes, its own rule ended it.
        // Tests that need a deadline set m_iDeleteTick afterwards.
        fx->m_iDeleteTick = 0;
        fx->m_bHoldLastFrame = 1;
        fx->m_bDeleteAnimationEnd = 0;
        m->SetFxAttach(fx, PVRTVec3());
        m_manager.OBM_ListAddProc();
        return fx;
    }
    // A unit held in one motion (its own steps do not move it on).
    CXPlayer* Held(int iMotion, float y = 1728) {
        CXPlayer* u = AddUnit(1, 10, 600);
        u->m_vTransform.y = y;
        u->SetMotion(iMotion);
        // With the animation stopped the motion stays as given. Signs look at the master's motion,
        // so a drifting one would end them at the wrong time.
        u->m_bAnimationEnable = 0;
        u->m_fHP = u->m_fHPMax = 1000;
        return u;
    }
    // Joins the queue first, then returns the active objects of type T in list order.
    template <class T> std::vector<T*> Live(int iGroup) {
        m_manager.OBM_ListAddProc();
        std::vector<T*> out;
        for (CXObj* o : m_manager.m_listObj[iGroup])
            if (auto* p = dynamic_cast<T*>(o); p && !p->IsDeactive()) out.push_back(p);
        return out;
    }
};

// In motion 1 the sign outlives one frame and is gone after the second. Motion 4 or a master
// without HP ends it in a single step.
TEST_F(SignTest, StunSurvivesItsFirstTickInMotionOne) {
    CXPlayer* u = Held(1);
    CXFx* s = Sign(u, "Fx_Particle_Stun");
    // The link reads null once the object is destroyed. It is asked before Alive(s) further down,
    // so a freed sign is not touched.
    const CXObjLink l(s);
    Frame();
    EXPECT_TRUE(Alive(s));
    Frame();
    EXPECT_FALSE(l.Get() && Alive(s));
    // In motion 4 it goes at once; a dead master ends it on its first tick.
    CXFx* s4 = Sign(Held(4), "Fx_Particle_Stun");
    CXPlayer* dead = Held(1);
    dead->m_fHP = 0;
    CXFx* sd = Sign(dead, "Fx_Particle_Stun");
    // Direct calls run exactly one step of each sign, without the rest of the world frame.
    s4->OnMoveTarget();
    sd->OnMoveTarget();
    EXPECT_TRUE(s4->IsDeactive());
    EXPECT_TRUE(sd->IsDeactive());
}

TEST_F(SignTest, ShieldHoldsItsMasterAndCountsItsSide) {
    CXPlayer* u = Held(1);
    CXFx* s = Sign(u, "Fx-ID_SPRITE_FX_PARTICLE12");
    // Each frame adds one to the side's counter, so three frames give iShieldFx[0] = 3.
    Frames(3);
    EXPECT_EQ(u->m_iShieldKind, 2);
    EXPECT_EQ(u->m_iAttackOverride, 1);
    EXPECT_FLOAT_EQ(u->m_fShieldValue, 50);
    EXPECT_EQ(u->m_bItemShield, 1) << "the bubble keeps the battle-item shield up";
    EXPECT_EQ(m_world.iShieldFx[0], 3);
    // With 11 hits counted, the bubble ends in the next frame and sets the count back to 0.
    u->m_iShieldHitCount = 11;
    Frame();
    EXPECT_FALSE(Alive(s));
    EXPECT_EQ(u->m_iShieldHitCount, 0);
    EXPECT_EQ(u->m_bInvincible, 0); // the sign's release ends the shield
    EXPECT_EQ(u->m_bItemShield, 0);
}

TEST_F(SignTest, FrozenUnitThawsAtItsDeadlineAndShatters) {
    CXPlayer* u = Held(1);
    // Held has stopped the animation. It is switched on again so that the check for 0 below proves
    // the freeze stopped it.
    u->m_bAnimationEnable = 1;
    u->m_bIced = 1;
    CXFx* ice = Sign(u, "Fx_ID_SPRITE_FX_PARTICLE12_ICED");
    // The deadline falls between the two runs: after 5 frames the ice still holds, after 5 + 20 =
    // 25 it is past tick 20.
    ice->m_iDeleteTick = 20;
    Frames(5);
    EXPECT_EQ(u->GetMotion(), 32);
    EXPECT_EQ(u->m_bAnimationEnable, 0);
    EXPECT_EQ(u->m_iPoseKind, 33);
    EXPECT_FLOAT_EQ(u->m_fFreezeScale, 2);
    Frames(20);
    EXPECT_FALSE(Alive(ice));
    EXPECT_EQ(u->m_bAnimationEnable, 1);
    EXPECT_FLOAT_EQ(u->m_fFreezeScale, 1);
    EXPECT_EQ(u->m_bIced, 0);
    bool bShatter = false;
    // The shatter is known by motion 6 and by ending with its animation. The ice was made with
    // that flag at 0, so it can't be mistaken for it.
    for (CXFx* f : Live<CXFx>(13))
        bShatter |= f->GetMotion() == 6 && f->m_bDeleteAnimationEnd == 1;
    EXPECT_TRUE(bShatter);
}

TEST_F(SignTest, FrozenUnitThatDiesFallsDeadInTheAirAndLiesFrozenOnTheGround) {
    struct Row {
        float y;
        bool bDeathMotion;
    };
    // 1728 is the ground line, so y 1500 puts the unit in the air. Only there does it leave the
    // frozen motion 32 when it dies.
    for (const Row r : {Row{1500, true}, Row{1728, false}}) {
        CXPlayer* u = Held(1, r.y);
        u->m_bAnimationEnable = 1;
        CXFx* ice = Sign(u, "Fx_ID_SPRITE_FX_PARTICLE12_ICED");
        // A far deadline, so that the unit's death and not the clock ends the ice.
        ice->m_iDeleteTick = 600;
        // The first step freezes the living unit, the second finds it without HP. Pose and
        // animation are restored in both rows.
        ice->OnMoveTarget();
        u->m_fHP = 0;
        ice->OnMoveTarget();
        EXPECT_TRUE(ice->IsDeactive()) << r.y;
        if (r.bDeathMotion)
            EXPECT_NE(u->GetMotion(), 32) << r.y;
        else
            EXPECT_EQ(u->GetMotion(), 32) << r.y;
        EXPECT_EQ(u->m_iPoseKind, 0);
        EXPECT_EQ(u->m_bAnimationEnable, 1);
    }
}

TEST_F(SignTest, BurningEndsAtTick61AndTheUnitRecovers) {
    // The burning sign needs its master in motion 39. The electric sign at the end shows what
    // happens otherwise: put on a unit in motion 1, it goes in one step.
    CXPlayer* u = Held(39);
    u->m_iType = 8; // a type hidden while it burns
    CXFx* fire = Sign(u, "Fx_ID_SPRITE_FX_PARTICLE23_FIRE");
    // Up to tick 60 the sign must live and keep the unit hidden. The loop stops at tick 61, and
    // the frame after it removes the sign.
    while (fire->m_iCurTick < 61 && Alive(fire)) {
        Frame();
        if (fire->m_iCurTick < 61) {
            ASSERT_TRUE(Alive(fire)) << fire->m_iCurTick;
            EXPECT_EQ(u->m_bVisible, 0);
        }
    }
    Frame();
    EXPECT_FALSE(Alive(fire));
    EXPECT_EQ(u->GetMotion(), 1);
    EXPECT_EQ(u->m_XActionStep.iState, 4) << "its attacks wait while it gets over the burn";
    EXPECT_EQ(u->m_XActionStep.iLimit, 30);
    EXPECT_EQ(u->m_bVisible, 1);
    // The wait was set to 30, so at most 30 frames may pass before the state is back at 0.
    for (int i = 0; i < 30 && u->m_XActionStep.iState == 4; ++i)
        Frame();
    EXPECT_EQ(u->m_XActionStep.iState, 0) << "the wait ends with its count";
    // A master out of the sign's motion ends it at once.
    CXFx* shock = Sign(Held(1), "Fx_ID_SPRITE_FX_PARTICLE23_ELECTRIC");
    shock->OnMoveTarget();
    EXPECT_TRUE(shock->IsDeactive());
}

// ---- Airdrops ----

class AirdropTest : public SignTest {
protected:
    // Loads rows for the unit types the drops may need and answers any sprite request with the
    // fixture's sprite, so that units can be made without game data.
    AirdropTest() {
        LoadRows(0, {player_test::UnitRow(1), player_test::UnitRow(2), player_test::UnitRow(3),
                     player_test::UnitRow(18)});
        m_world.fnGetBattleSprite = [this](int, int) { return &m_sprite; };
    }
    // Flight direction and flip go together: a flipped transport moves left at 20 a frame. The
    // deadline is off so that it stays for the whole test.
    CXFx* Transport(float x, int bFlip) {
        CXFx* t = Make(619, PVRTVec3(x, 1300, 600));
        t->SetName("Fx_ID_SPRITE_SHOOT10");
        t->SetFlip(bFlip);
        t->m_iDeleteTick = 0;
        t->m_bDeleteAnimationEnd = 0;
        t->m_vMoveDelta.x = bFlip ? -20.0f : 20.0f;
        m_manager.OBM_ListAddProc();
        return t;
    }
    // Fills the caller's link, here one of the world's two base links, so that code asking the
    // world for a base finds this box.
    CXBox* Base(int iType, float x, CXObjLink& slot) {
        auto* b = dynamic_cast<CXBox*>(m_world.fnCreateObj(iType, -1));
        b->m_vTransform = b->m_vTransformInit = PVRTVec3(x, 1728, 600);
        b->m_fHP = b->m_fHPMax = 1000;
        slot = b;
        m_manager.OBM_ListAddProc();
        return b;
    }
};

TEST_F(AirdropTest, TransportDropsFiveTroopsOnItsTicks) {
    CXFx* t = Transport(300, 0);
    // The three values 1, 2 and 3 are the unit types expected below: type 1 three times, then one
    // 2 and one 3.
    t->m_vJumpSpeed = PVRTVec3(1, 2, 3);
    t->m_iSpriteID = 5;
    std::vector<int> dropped;
    std::vector<int64_t> ticks;
    std::vector<CXObj*> seen;
    for (int i = 0; i < 30; ++i) {
        Frame();
        // m_bDropPlaced stays set in later frames, so seen keeps a unit from being recorded twice.
        for (CXPlayer* p : Live<CXPlayer>(10))
            if (p->m_bDropPlaced && std::find(seen.begin(), seen.end(), p) == seen.end()) {
                seen.push_back(p);
                dropped.push_back(p->m_iType);
                EXPECT_EQ(p->m_iReflectHoldTicks, 150);
                EXPECT_EQ(p->m_iInvincibleMax, 240);
                EXPECT_GE(p->m_vTransform.z, 540);
            }
    }
    EXPECT_EQ(dropped, (std::vector<int>{1, 1, 1, 2, 3}));
    // The camera follows the newest unit, so after the fifth drop it is on the last one recorded.
    EXPECT_EQ(m_camera.m_pTarget.Get(), seen.empty() ? nullptr : seen.back());
}

TEST_F(AirdropTest, SupplyTransportDropsOnlyFlyingTowardTheEnemy) {
    for (int bFlip : {1, 0}) {
        // In 40 frames of 20 the flights cover 2600 to 1800 and 1400 to 2200. Both cross the
        // middle between the bases at 2000, so only the direction explains the different result.
        CXFx* t = Transport(bFlip ? 2600 : 1400, bFlip);
        t->m_iItemType = 648;
        Base(541, 1000, m_world.pPlayerBase);
        Base(542, 3000, m_world.pEnemyBase);
        Frames(40);
        int n = 0;
        for (CXFx* f : Live<CXFx>(13))
            n += f->m_szName == "BoxItem_Supply01";
        EXPECT_EQ(n, bFlip ? 0 : 1) << bFlip;
        // The drop clears m_iItemType, while the transport that dropped nothing still holds its
        // 648.
        EXPECT_EQ(t->m_iItemType, bFlip ? 648 : 0);
    }
}

TEST_F(AirdropTest, BomberAttackIsCutAtTheGround) {
    // Box 0 reaches 500 down and box 1 only 100. The bomber is 1728 - 1528 = 200 above the ground,
    // so the first is cut at 200 and the second stays whole.
    for (VXSPRITEFRAME& fr : m_frames) {
        fr.rcBoxLeft[0] = -50, fr.rcBoxTop[0] = 0, fr.rcBoxRight[0] = 50, fr.rcBoxBottom[0] = 500;
        fr.rcBoxLeft[1] = -50, fr.rcBoxTop[1] = 0, fr.rcBoxRight[1] = 50, fr.rcBoxBottom[1] = 100;
    }
    CXFx* b = Make(619, PVRTVec3(1000, 1528, 600));
    b->SetName("Fx_ID_SPRITE_SHOOT11");
    b->SetMotion(2);
    b->m_vCollide = PVRTVec3(100, 50, 0);
    b->m_fMoveSpeed = 5;
    m_manager.OBM_ListAddProc();
    b->OnMoveTarget();
    EXPECT_FLOAT_EQ(b->m_fAttackReach, 200);
    const PVRTVec4& a = b->m_vAttackBox[0];
    ASSERT_NE(a.w, 0);
    EXPECT_FLOAT_EQ(a.y + a.w, 200);
    EXPECT_FLOAT_EQ(b->m_vAttackBox[1].w, 100);
    EXPECT_FLOAT_EQ(b->m_vMoveDelta.x, 5);
}

TEST_F(AirdropTest, TankComesIn500FromItsBase) {
    struct Row {
        int iIndex;
        float x;
    };
    Base(541, 1000, m_world.pPlayerBase);
    Base(542, 3000, m_world.pEnemyBase);
    // The offset points toward the other base: 1000 + 500 = 1500 for index 0 and 3000 - 500 = 2500
    // for index 1.
    for (const Row r : {Row{0, 1500}, Row{1, 2500}}) {
        CXFx* tank = Make(619, PVRTVec3(0, 0, 0));
        tank->SetName("Fx_ID_SPRITE_SHOOT12");
        tank->SetMotion(4);
        // The tank starts disabled at the origin. One step must both place it and enable it.
        tank->m_bEnable = 0;
        tank->m_iPlayerIndex = r.iIndex;
        m_manager.OBM_ListAddProc();
        tank->OnMoveTarget();
        EXPECT_EQ(tank->m_bEnable, 1);
        EXPECT_FLOAT_EQ(tank->m_vTransform.x, r.x);
        EXPECT_FLOAT_EQ(tank->m_vTransform.y, 1728);
        EXPECT_FLOAT_EQ(tank->m_vTransform.z, 599);
    }
}

} // namespace
