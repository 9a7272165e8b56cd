// Death bursts, released pilots, transformation reverts, ground impacts and the landing damage.
#include "DamageFixture.h"

#include "battle/objects/CXFx.h"
#include "render/XPartsModule.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace damage_test;

namespace {

// Fixture for what a dying or landing unit leaves behind. The world's sound hook records each wave
// number in m_waves, so a test can tell one burst from another by its sound. The sprite hook hands
// out the one shared sheet for any lookup, which also serves units that the tested code creates
// itself, such as released pilots.
class DeathFxTest : public DamageTest {
protected:
    DeathFxTest() {
        m_world.fnPlayWave = [this](int w, int, int, float) { m_waves.push_back(w); };
        m_world.fnGetBattleSprite = [this](int, int) { return &m_sprite; };
    }
    // Mount kind 1 sends OnSetDeathMotionFx into its mount branch instead of the ordinary burst by
    // kind.
    CXPlayer* Mount(int iType, int iGroup, float x) {
        CXPlayer* v = Unit(iType, iGroup, x);
        v->m_vScale = PVRTVec3(1, 1, 1);
        v->m_iMountKind = 1;
        return v;
    }
    // The objects the factory queued since the last call, joined to their groups.
    std::vector<CXPlayer*> Made(int iGroup) {
        m_manager.OBM_ListAddProc();
        // The whole group is returned, units that joined earlier included, so callers must pick by
        // type, name or followed unit, or make sure the group holds nothing else.
        std::vector<CXPlayer*> out;
        for (CXObj* o : m_manager.m_listObj[iGroup])
            if (auto* p = dynamic_cast<CXPlayer*>(o)) out.push_back(p);
        return out;
    }
    // Takes the first match in list order. A unit of the same type left over from an earlier case
    // would be found instead of the new one.
    CXPlayer* FindType(int iType, int iGroup) {
        for (CXPlayer* p : Made(iGroup))
            if (p->m_iType == iType) return p;
        return nullptr;
    }
    std::vector<int> m_waves;
};

// The argument picks the burst: 0 makes nothing, 1 the base burst with wave 50 for 60 ticks, 2 the
// blood burst with wave 27 for 40 ticks.
TEST_F(DeathFxTest, OrdinaryActorBurstsByKind) {
    CXPlayer* v = Unit(106, 9, 1000);
    v->m_vScale = PVRTVec3(1, 1, 1);
    const int n0 = m_iCreated;
    EXPECT_EQ(v->OnSetDeathMotionFx(0), nullptr);
    EXPECT_EQ(m_iCreated, n0);
    CXFx* b = v->OnSetDeathMotionFx(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetCompareName("Fx_Boom_Base"), 1);
    EXPECT_EQ(b->m_iDeleteTick, 60);
    // The link runs both ways: the burst follows the dead unit, and the unit holds the burst in
    // its slave slot.
    EXPECT_EQ(b->GetFollowed(), v);
    EXPECT_EQ(v->m_ppTarget[CXPlayer::ID_TARGET_SLAVE].Get(), b);
    EXPECT_EQ(m_waves.back(), 50);
    b = v->OnSetDeathMotionFx(2);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetCompareName("Fx_Boom_Blood"), 1);
    EXPECT_EQ(b->m_iDeleteTick, 40);
    EXPECT_FLOAT_EQ(b->m_vScale.x, 1.1f);
    EXPECT_EQ(b->m_iColorCode, 2);
    EXPECT_EQ(m_waves.back(), 27);
    // An inactive unit gets no burst, even for a kind that has just made one.
    v->m_bActive = 0;
    EXPECT_EQ(v->OnSetDeathMotionFx(2), nullptr);
}

TEST_F(DeathFxTest, VehicleReleasesItsPilotWithShiftedModules) {
    for (int iGroup : {9, 10}) {
        CXPlayer* v = Mount(132, iGroup, 1000);
        v->CreateModule(2);
        // The pilot takes over the vehicle's pieces with each source position moved back by 512: x
        // 600 becomes 88 on piece 0, and y 530 becomes 18 on piece 1.
        v->m_pXModule[0].vSrcPos = PVRTVec2(600, 700);
        v->m_pXModule[1].vSrcPos = PVRTVec2(520, 530);
        v->m_iSideIndex = 4;
        CXFx* b = v->OnSetDeathMotionFx(2); // a mount runs its branch whatever the kind
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->m_iDeleteTick, 40);
        EXPECT_EQ(v->GetMotion(), 36);
        // The pilot joins the vehicle's own group, so each side is searched for its own.
        CXPlayer* k = FindType(142, iGroup);
        ASSERT_NE(k, nullptr) << iGroup;
        EXPECT_EQ(k->GetMotion(), 1);
        EXPECT_FLOAT_EQ(k->m_XMotionDamage.vJump.y, -12);
        EXPECT_EQ(k->m_iPowerTicks, 60);
        EXPECT_EQ(k->m_iReflectHoldTicks, 60);
        EXPECT_EQ(k->m_iSideIndex, 4);
        ASSERT_EQ(k->m_iModuleCount, 2);
        EXPECT_FLOAT_EQ(k->m_pXModule[0].vSrcPos.x, 88);
        EXPECT_FLOAT_EQ(k->m_pXModule[1].vSrcPos.y, 18);
        // The enemy pilot's tint, and the lighter one its disappearance fades into.
        if (iGroup == 9) {
            EXPECT_FLOAT_EQ(k->m_vColor.x, 0.20f);
            EXPECT_FLOAT_EQ(k->m_vTintColourRelease.x, 0.51f);
        } else {
            EXPECT_FLOAT_EQ(k->m_vColor.x, 0);
        }
        EXPECT_EQ(k->m_bControlTarget, 0);
        k->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_manager.OBM_MessageProc();
    }
}

TEST_F(DeathFxTest, TransformedBodiesTurnBack) {
    // 42 without a transformation: only the long-lived burst.
    CXPlayer* v = Mount(42, 10, 1000);
    // Even kind 0 bursts here, since a mount does not choose by kind.
    CXFx* b = v->OnSetDeathMotionFx(0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->m_iEndTick, 120);
    EXPECT_EQ(m_waves.back(), 50);
    EXPECT_EQ(v->m_iType, 42);
    // 42 transformed from hero 1: it reverts, hittable at once.
    v->m_iTransformType = 1;
    v->m_fSuitsLifeMax = 800;
    v->m_fBaseHP = 640.7f;
    v->m_fBaseAP = 55;
    // With a transform type set, the same call makes no burst and changes the unit in place: v
    // stays the same object but becomes type 1. Its maximum comes from m_fSuitsLifeMax and its HP
    // from m_fBaseHP cut to a whole number, 640.7 to 640.
    EXPECT_EQ(v->OnSetDeathMotionFx(0), nullptr);
    EXPECT_EQ(v->m_iType, 1);
    EXPECT_EQ(v->m_fHPMax, 800);
    EXPECT_EQ(v->m_fHP, 640);
    EXPECT_EQ(v->m_iMountKind, 0);
    EXPECT_EQ(v->m_bEnableHit, 1);
    EXPECT_EQ(v->m_iReflectHoldTicks, 300);
    // 39 transformed: it cannot be hit until it lands.
    CXPlayer* w = Mount(39, 10, 2000);
    w->m_iTransformType = 1;
    w->m_fSuitsLifeMax = w->m_fBaseHP = 500;
    EXPECT_EQ(w->OnSetDeathMotionFx(1), nullptr);
    EXPECT_EQ(w->m_bEnableHit, 0);
    CXPlayer* e = Unit(106, 9, 2050);
    // While m_bEnableHit is 0 the blow deals nothing, although the attacker stands only 50 away.
    EXPECT_EQ(Hit(w, e), 0);
    // Height grows downwards, so 1729 is one unit below the ground line at 1728. With the positive
    // vertical speed this is a body coming down, and the landing makes it hittable again and uses
    // up the landing flag.
    w->m_vTransform.y = 1729;
    w->m_XMotionDamage.vJump.y = 3;
    w->OnCollideLanding(nullptr);
    EXPECT_EQ(w->m_bEnableHit, 1);
    EXPECT_EQ(w->m_bEnableHitOnLanding, 0);
}

// Each mount starts as both the steered unit and the camera's target. Types 39, 43 and 58 pass
// both to the pilot and start the camera hold at 1; 132 and 136 release a pilot too, but control
// and camera stay where they were.
TEST_F(DeathFxTest, SteeredMountsHandTheCameraToThePilot) {
    struct Case {
        int iType;
        bool bHandOver;
    } cases[] = {{39, true}, {43, true}, {58, true}, {132, false}, {136, false}};
    for (const Case& c : cases) {
        CXPlayer* v = Mount(c.iType, 10, 1000);
        // This names the type of the pilot that comes out. Type 132 ignores it and releases a 142.
        v->m_iSuitsLifeType = 2;
        m_world.pJoyControl = v;
        m_camera.m_pTarget = v;
        m_camera.m_iHoldTick = 0;
        v->OnSetDeathMotionFx(1);
        const int iPilot = c.iType == 132 ? 142 : 2;
        CXPlayer* k = FindType(iPilot, 10);
        ASSERT_NE(k, nullptr) << c.iType;
        EXPECT_EQ(m_world.pJoyControl.Get() == k, c.bHandOver) << c.iType;
        EXPECT_EQ(m_camera.m_pTarget.Get() == k, c.bHandOver) << c.iType;
        EXPECT_EQ(m_camera.m_iHoldTick, c.bHandOver ? 1 : 0) << c.iType;
        // Four of the five cases release a type 2 pilot into group 10, so this one must be gone
        // before FindType searches for the next.
        k->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        v->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_manager.OBM_MessageProc();
    }
}

TEST_F(DeathFxTest, EmptySuitKeepsFiveBarePieces) {
    CXPlayer* v = Mount(136, 9, 1000);
    v->CreateModule(2); // fewer than the five it is rebuilt into
    v->m_iSuitsLifeType = 3;
    ASSERT_NE(v->OnSetDeathMotionFx(2), nullptr);
    // An assert rather than an expect, because piece 4 is read below and would lie outside an
    // array still sized for two.
    ASSERT_EQ(v->m_iModuleCount, 5);
    EXPECT_FLOAT_EQ(v->m_pXModule[1].vSrcPos.x, 191);
    EXPECT_FLOAT_EQ(v->m_pXModule[4].vSrcPos.y, 117);
    CXPlayer* k = FindType(3, 9);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->m_iPowerTicks, 90);
    EXPECT_FLOAT_EQ(k->m_vColor.x, 0); // suits without a hand-over keep the pilot's colour
    // Without a pilot type nobody comes out, the burst stays.
    CXPlayer* w = Mount(43, 9, 1500);
    const int n0 = m_iCreated;
    EXPECT_NE(w->OnSetDeathMotionFx(2), nullptr);
    // The count covers everything the factory makes, so one more object means the burst alone.
    EXPECT_EQ(m_iCreated, n0 + 1);
}

// ---- Ground impacts ----

class GroundImpactTest : public DeathFxTest {
protected:
    // Seven motions are needed for index 6 to exist. They all point at the same five frames.
    GroundImpactTest() {
        // The background effect sheet: motion 6 holds the debris.
        m_debrisMotions.assign(7, VXSPRITEMOTION{});
        m_debrisFrames.assign(5, VXSPRITEFRAME{});
        for (auto& m : m_debrisMotions) {
            m.nFrameCount = 5;
            m.fDelay = 1;
            m.pFrame = m_debrisFrames.data();
        }
        m_debris.pMotion = m_debrisMotions.data();
        m_debris.nSprCount = 7;
        // The flag is read at each call, so a test can take the sheet away halfway through.
        m_world.fnGetSpriteGameBattle = [this](int n) {
            return n == XBattleWorld::c_iBackGndFxSlot && m_bDebrisSheet ? &m_debris : nullptr;
        };
    }
    // The motions only borrow the frames owned by m_debrisFrames, so the pointers are dropped
    // before the members are destroyed.
    ~GroundImpactTest() override {
        for (auto& m : m_debrisMotions)
            m.pFrame = nullptr;
    }
    // Returns how many objects one impact made. The height is passed in apart from the unit's own,
    // and the fixed 0 after the count leaves the landing damage unarmed.
    int Impact(CXPlayer* p, float y, int bImpact, int bPuffs, int iCount, int bSpark) {
        const int n0 = m_iCreated;
        p->SetParticleCollideGround(PVRTVec3(p->m_vTransform.x, y, 0), 1, bImpact, bPuffs, iCount, 0, bSpark, 1,
                                    PVRTVec3(1, 1, 1));
        return m_iCreated - n0;
    }
    VXSPRITE m_debris{};
    bool m_bDebrisSheet = true;
    std::vector<VXSPRITEMOTION> m_debrisMotions;
    std::vector<VXSPRITEFRAME> m_debrisFrames;
};

TEST_F(GroundImpactTest, EffectsByHeightAndFlags) {
    CXPlayer* p = Unit(106, 9, 1000);
    p->m_vScale = PVRTVec3(1, 1, 1);
    // The totals add up from flash, ring and spark, one each, plus iCount debris and as many
    // puffs: 3 + 4 + 4 = 11 at 1728. Height 0 passes the ground test that 1700 fails. With the
    // version off only 3 debris and 3 puffs remain, 6 in all.
    struct Case {
        float y;
        int bImpact, bPuffs, iCount, bSpark, bVersion;
        int eMade;
    } cases[] = {
        {1700, 1, 1, 4, 1, 1, 0}, // above the ground line
        {0, 1, 0, 4, 1, 1, 7},    // flash, ring, 4 debris, spark
        {1728, 1, 1, 4, 1, 1, 11},
        {1800, 0, 1, 0, 0, 1, 0}, // no debris, so no puffs either
        {1728, 1, 1, 3, 1, 0, 6}, // version off: debris and puffs only
    };
    for (const Case& c : cases) {
        m_world.fnPlayGameVersion = [v = c.bVersion] { return v; };
        EXPECT_EQ(Impact(p, c.y, c.bImpact, c.bPuffs, c.iCount, c.bSpark), c.eMade) << c.y << " " << c.iCount;
    }
    m_bDebrisSheet = false;
    // Without a version hook the flash, ring and spark are made as with version 1. They are the 3
    // counted next, as the puffs go away together with the debris.
    m_world.fnPlayGameVersion = nullptr;
    EXPECT_EQ(Impact(p, 1728, 1, 1, 4, 1), 3); // no background sheet: no debris
}

TEST_F(GroundImpactTest, DebrisPieces) {
    CXPlayer* p = Unit(106, 9, 1000);
    p->m_vScale = PVRTVec3(1, 1, 1);
    p->m_vCollide = PVRTVec3(0, 0, 0); // no depth nor width: the depth spread falls back to one unit
    std::srand(3);
    // Flash, puffs and spark are switched off so that group 13 holds debris only and the loop may
    // demand it of every object.
    ASSERT_EQ(Impact(p, 1728, 0, 0, 6, 0), 6);
    for (CXPlayer* o : Made(13)) {
        auto* d = dynamic_cast<CXFx*>(o);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->GetCompareName("Enemy27_Boom01"), 1);
        EXPECT_EQ(d->GetMotion(), 6);
        EXPECT_LT(d->GetFrame(), 5);
        EXPECT_TRUE(std::isfinite(d->m_vTransform.z));
        EXPECT_LE(std::fabs(d->m_vTransform.x - 1000), 25); // 50 wide when 0
        EXPECT_EQ(d->m_iDeleteTick, 30);
        EXPECT_EQ(d->m_bCollideLanding, 1);
        EXPECT_EQ(d->m_iDupBlend2, 2) << "drawn with its second after-image pass";
        EXPECT_LT(d->m_XMotionDamage.vJump.y, 0);
        EXPECT_LT(d->m_XMotionDamage.vJump.x, 0); // thrown against the direction
    }
}

TEST_F(GroundImpactTest, ShotsNeedTheirGroundFlag) {
    CXShoot* s = Shot(11, 1000, Unit(106, 9, 900));
    s->m_bShootGroundFx = 0;
    EXPECT_EQ(Impact(s, 1728, 1, 0, 3, 1), 0);
    s->m_bShootGroundFx = 1;
    // Three debris plus flash, ring and spark.
    EXPECT_EQ(Impact(s, 1728, 1, 0, 3, 1), 6);
}

TEST_F(GroundImpactTest, LandingDamageIsFivePercentFromTheThrower) {
    CXPlayer* v = Unit(1, 10, 1000, 2000);
    CXPlayer* e = Unit(106, 9, 1100);
    // The 1 after the zero count arms the landing damage without making any effect.
    v->SetParticleCollideGround(v->m_vTransform, 1, 0, 0, 0, 1, 0, 1, PVRTVec3(1, 1, 1));
    EXPECT_EQ(v->m_bLandingDamage, 1);
    // A box as the named target: nothing, the flag stays armed.
    CXPlayer* box = AddActor(480, 7, 1200);
    v->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = box;
    v->SetDamageCollideLanding();
    EXPECT_EQ(v->m_fHP, 2000);
    EXPECT_EQ(v->m_bLandingDamage, 1);
    v->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = e;
    v->SetDamageCollideLanding();
    // Five percent of 2000 is 100. Dealing it clears the flag, so the next call takes nothing.
    EXPECT_EQ(v->m_fHP, 1900);
    EXPECT_EQ(v->m_bLandingDamage, 0);
    v->SetDamageCollideLanding();
    EXPECT_EQ(v->m_fHP, 1900);
}

TEST_F(GroundImpactTest, ThrownBodyDustsOnItsFirstTouchAndHurtsOnTheSecond) {
    CXPlayer* v = Unit(1, 10, 1000, 2000);
    CXPlayer* e = Unit(106, 9, 1100);
    v->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = e;
    v->SetMotion(39);
    // Puts the body back below the ground line and moving down before each call, so that both
    // count as landings whatever the first one left behind.
    auto touch = [&] {
        v->m_vTransform.y = 1730;
        v->m_XMotionDamage.vJump.y = 6;
        v->OnCollideLanding(nullptr);
    };
    const int n0 = m_iCreated;
    touch();
    EXPECT_EQ(v->GetMotion(), 36);
    EXPECT_GE(m_iCreated - n0, 4); // three debris pieces and the spark
    // The first touch only arms the damage; the second one deals it.
    EXPECT_EQ(v->m_bLandingDamage, 1);
    EXPECT_EQ(v->m_fHP, 2000);
    touch();
    EXPECT_EQ(v->m_fHP, 1900);
}

} // namespace

// The debris units 244..247 burst in blood when they die, as the death-effect units do; a plain enemy
// made the same way dies without a burst.
TEST_F(DeathFxTest, DebrisUnitsBurstInBloodWhenTheyDie) {
    for (int iType : {106, 244, 247}) {
        SCOPED_TRACE(iType);
        auto* v = dynamic_cast<CXPlayer*>(Create(iType, 9));
        ASSERT_NE(v, nullptr);
        m_manager.OBM_ListAddProc();
        v->m_pXSprite = &m_sprite;
        v->m_vTransform = PVRTVec3(1000, 1728, 600);
        v->m_vScale = PVRTVec3(1, 1, 1);
        v->m_vCollide = PVRTVec3(40, 80, 0);
        v->m_fHP = 0;
        m_waves.clear();
        XAttackDamage d;
        d.fAP = 100;
        v->SetDamageMotionDead(1, nullptr, d);
        CXFx* burst = nullptr;
        // Dead units and their bursts are not removed between cases, so the burst must also follow
        // this very unit.
        for (CXPlayer* p : Made(13))
            if (auto* f = dynamic_cast<CXFx*>(p); f && f->GetCompareName("Fx_Boom_Blood") && f->GetFollowed() == v)
                burst = f;
        if (iType == 106) {
            EXPECT_EQ(burst, nullptr);
            continue;
        }
        ASSERT_NE(burst, nullptr);
        // Far longer than the 40 ticks of the ordinary blood burst.
        EXPECT_EQ(burst->m_iDeleteTick, 180);
        EXPECT_NE(std::find(m_waves.begin(), m_waves.end(), 27), m_waves.end());
    }
}
