// Shot flight kinds frame by frame: arc launch, missile, trace, orbit, acceleration, slide, follow, aiming.
#include "ShotFixture.h"

#include <cmath>

using namespace shot_test;

namespace {

constexpr float kDeg = 3.14159265358979f / 180.0f;

// The tests set a shot's flight fields by hand, run frames and check the velocity left in
// m_vMoveDelta. Two conventions matter for the numbers: y grows downward, so a negative y climbs,
// and the tick starts at 0, so the k-th frame sees tick k - 1.
class ShootFlightTest : public ShotTest {
protected:
    // A shot high above the ground that hits nothing.
    CXShoot* Flyer(PVRTVec3 v, PVRTVec3 pos = PVRTVec3(1000, 500, 0)) {
        CXShoot* s = Fire(425, pos, v);
        // With both hit flags off, nothing the shot passes can spend it, so only the flight code
        // changes it.
        s->m_bHitEnemySide = 0;
        s->m_bCollideBox = 0;
        return s;
    }
};

} // namespace

// The launch angle falls by 10 a frame, from 90 to 10 after eight frames, and its cosine and sine
// give y and z: frame 1 has 80 degrees, y 1.74 and z 9.85. The fired x speed is held back until
// the active tick has passed.
TEST_F(ShootFlightTest, ArcLaunchClimbsEightFramesThenBrakesAndSetsOff) {
    CXShoot* s = Flyer(PVRTVec3(20, 0, 0));
    s->m_bLaunchArc = 1;
    s->m_fLaunchAngle = 90;
    s->m_fLaunchSpeed = 10;
    s->m_fLaunchAngleScale = 1;
    s->m_iActiveTick = 12;
    for (int k = 1; k <= 8; ++k) {
        Frame();
        const float a = static_cast<float>(90 - 10 * k);
        EXPECT_FLOAT_EQ(s->m_fLaunchAngle, a) << k;
        EXPECT_NEAR(s->m_vMoveDelta.y, 10 * std::cos(a * kDeg), 1e-4) << k;
        EXPECT_NEAR(s->m_vMoveDelta.z, 10 * std::sin(a * kDeg), 1e-4) << k;
        EXPECT_EQ(s->m_vMoveDelta.x, 0);
    }
    const PVRTVec3 v8 = s->m_vMoveDelta;
    Frame();
    EXPECT_EQ(s->m_fLaunchAngle, 0);
    // Braking multiplies the last arc velocity by 0.7 a frame: 9.85 becomes 6.89.
    EXPECT_NEAR(s->m_vMoveDelta.y, 0.7f * v8.y, 1e-4);
    for (int k = 10; k <= 13; ++k)
        Frame();
    EXPECT_EQ(s->m_vMoveDelta.x, 0); // braking up to tick 12 (the 13th frame)
    Frame();
    EXPECT_FLOAT_EQ(s->m_vMoveDelta.x, 20);
    EXPECT_EQ(s->m_bRotatePath, 1);
}

// Both limits are passed only when the tick is greater than them: active tick 5 starts homing in
// frame 7 (tick 6), and end tick 20 stops it in frame 22 (tick 21).
TEST_F(ShootFlightTest, MissileHomesAfterItsActiveTickUntilItsEndTickThenDrops) {
    Target* t = Victim(9, 2000);
    CXShoot* s = Flyer(PVRTVec3(10, 0, 0));
    s->m_bMissile = 1;
    s->m_iActiveTick = 5;
    s->m_iMissileEndTick = 20;
    s->m_bMissileDrop = 1;
    // Cleared so that the test can see the start of homing switch it on.
    s->m_bEnable = 0;
    s->m_ppTarget[CXPlayer::ID_TARGET_MISSILE] = t;
    for (int k = 1; k <= 6; ++k)
        Frame();
    EXPECT_EQ(s->m_bMissileHoming, 0);
    EXPECT_EQ(s->m_bEnable, 0);
    EXPECT_FLOAT_EQ(s->m_vMoveDelta.x, 10);
    // The shot moves before it steers, so the aim line starts at (1070, 500). That gives d = (930,
    // 1188), a length of about 1508.7 and a new velocity of about (9.81, 0.39).
    const PVRTVec3 p = s->m_vTransform + s->m_vMoveDelta; // where the 7th move takes it
    Frame();
    EXPECT_EQ(s->m_bMissileHoming, 1);
    EXPECT_EQ(s->m_bEnable, 1);
    // One turn step of 0.05 toward 10 along the line to the aim (the middle of the target's height).
    PVRTVec3 d = PVRTVec3(2000, 1728 - 40, 0) - p;
    const float l = std::sqrt(d.x * d.x + d.y * d.y);
    EXPECT_NEAR(s->m_vMoveDelta.x, 10 + (10 * d.x / l - 10) * 0.05f, 1e-3);
    EXPECT_NEAR(s->m_vMoveDelta.y, 10 * d.y / l * 0.05f, 1e-3);
    for (int k = 8; k <= 21; ++k)
        Frame();
    EXPECT_EQ(s->m_bMissileHoming, 1);
    // Taken before the drop, which overwrites the velocity: y becomes the full speed, and x keeps
    // 0.8 of its share of the old direction.
    const PVRTVec3 v = s->m_vMoveDelta;
    Frame();
    EXPECT_EQ(s->m_bMissileHoming, 0);
    EXPECT_EQ(s->m_bMissileStraight, 1);
    EXPECT_FLOAT_EQ(s->m_vMoveDelta.y, 10);
    EXPECT_NEAR(s->m_vMoveDelta.x, 0.8f * 10 * v.x / std::sqrt(v.x * v.x + v.y * v.y), 1e-3);
}

TEST_F(ShootFlightTest, MissileWithoutTargetGoesStraightOnce) {
    CXShoot* drop = Flyer(PVRTVec3(6, 8, 0));
    drop->m_bMissile = 1;
    drop->m_bMissileDrop = 1;
    drop->m_fMoveSpeed = 20;
    CXShoot* still = Flyer(PVRTVec3());
    still->m_bMissile = 1;
    still->m_fMoveSpeed = 20;
    Frame();
    // The direction (0.6, 0.8) at speed 20 would give (12, 16); the drop turns that into (9.6,
    // 20).
    EXPECT_FLOAT_EQ(drop->m_vMoveDelta.y, 20);
    EXPECT_FLOAT_EQ(drop->m_vMoveDelta.x, 0.8f * 12);
    // A changed value shows whether straightening runs again, since a second run would put y back
    // to 20.
    drop->m_vMoveDelta.y = 3;
    Frame();
    EXPECT_FLOAT_EQ(drop->m_vMoveDelta.y, 3); // never re-straightened
    // A still missile that loses its target stays still rather than turning into NaN.
    EXPECT_EQ(still->m_vMoveDelta.x, 0);
    EXPECT_EQ(still->m_vMoveDelta.y, 0);
    EXPECT_FLOAT_EQ(still->m_vTransform.x, 1000);
}

TEST_F(ShootFlightTest, MissileWithoutActiveTickHomesOnlyFromTheBottomOfItsCurve) {
    Target* t = Victim(9, 2000);
    CXShoot* s = Flyer(PVRTVec3(10, 0, 0));
    s->m_bMissile = 1;
    s->m_ppTarget[CXPlayer::ID_TARGET_MISSILE] = t;
    for (int k = 0; k < 5; ++k)
        Frame();
    EXPECT_EQ(s->m_bMissileHoming, 0);
    // With no active tick set, the fall angle is the trigger: 270 starts homing, which also resets
    // the angle to 0.
    s->m_fFallAngle = 270;
    Frame();
    EXPECT_EQ(s->m_bMissileHoming, 1);
    EXPECT_EQ(s->m_fFallAngle, 0);
}

// Each axis steps by its offset times the turn of 0.1. For (4, -2) that is 0.4 and -0.2, which are
// pushed to 1 and -1; (-30, 20) gives -3 and 2 unchanged.
TEST_F(ShootFlightTest, TraceStepIsPushedToAtLeastOneAndZeroStaysZero) {
    const struct {
        PVRTVec3 off, v;
    } rows[] = {{{4, -2, 0}, {1, -1, 0}}, {{4, 0, 0}, {1, 0, 0}}, {{-30, 20, 0}, {-3, 2, 0}}};
    for (const auto& r : rows) {
        CXShoot* s = Flyer(PVRTVec3());
        Target* t = Victim(9, 0, 0);
        s->Initialize();
        t->m_vTransform = s->m_vTransform + r.off; // placed after the first-frame set-up
        t->m_ppTarget[CXPlayer::ID_TARGET_SHOOT] = s;
        s->m_bTrace = 1;
        s->m_bTraceArrive = 0;
        s->m_fTraceTurn = 0.1f;
        s->m_ppTarget[CXPlayer::ID_TARGET_MISSILE] = t;
        // Called directly, without a frame, so that no move alters the offset first.
        s->OnTrace();
        EXPECT_FLOAT_EQ(s->m_vMoveDelta.x, r.v.x);
        EXPECT_FLOAT_EQ(s->m_vMoveDelta.y, r.v.y);
        EXPECT_EQ(s->m_vMoveDelta.z, 0);
    }
}

// A tracer with m_bTraceArrive at 0 needs the target's ID_TARGET_SHOOT slot to point back at it
// and ends when that is reset. With 1 it outlives the reset, and the target's death sends it
// straight on.
TEST_F(ShootFlightTest, TraceLosingItsTargetEndsOrFliesStraightOn) {
    for (int arrive : {0, 1}) {
        Target* t = Victim(9, 1500, 500);
        CXShoot* s = Flyer(PVRTVec3(2, 0, 0));
        s->m_bTrace = 1;
        s->m_bTraceArrive = arrive;
        s->m_fTraceTurn = 0.01f;
        s->m_ppTarget[CXPlayer::ID_TARGET_MISSILE] = t;
        t->m_ppTarget[CXPlayer::ID_TARGET_SHOOT] = s;
        const CXObjLink link(s);
        Frame();
        Frame();
        EXPECT_NE(link.Get(), nullptr);
        t->m_ppTarget[CXPlayer::ID_TARGET_SHOOT].Reset(); // the target lets go of its shot
        if (arrive) t->m_fHP = 0;                         // an arriving tracer only drops a dead target
        Frame();
        if (arrive == 0) {
            EXPECT_EQ(link.Get(), nullptr);
        } else {
            ASSERT_NE(link.Get(), nullptr);
            EXPECT_EQ(s->m_bMissileStraight, 1);
            // The speed is now 5, not the 2 it was fired with.
            EXPECT_FLOAT_EQ(std::hypot(s->m_vMoveDelta.x, s->m_vMoveDelta.y), 5);
        }
    }
}

TEST_F(ShootFlightTest, TraceArrivingWithinFiftyEndsTheShot) {
    Target* t = Victim(9, 1100, 500);
    CXShoot* s = Flyer(PVRTVec3());
    s->m_bTrace = 1;
    s->m_fTraceTurn = 0.5f;
    s->m_ppTarget[CXPlayer::ID_TARGET_MISSILE] = t;
    const CXObjLink link(s);
    int frames = 0;
    // The cap ends the loop even if the shot never arrives.
    while (link.Get() && frames < 20) {
        Frame();
        ++frames;
    }
    // 100 away: 50 after the first step, 25 after the second, where it arrives.
    EXPECT_EQ(frames, 3);
}

TEST_F(ShootFlightTest, OrbitCirclesAndSinksOnTheFarHalfOnly) {
    CXShoot* s = Flyer(PVRTVec3());
    s->m_bTwist = 1;
    s->m_fTwistRadius = 10;
    s->m_fTwistAngle = 170;
    s->m_fTwistDelta = 20;
    Frame();
    // The angle advances before it is used, so this frame already moves by 190 degrees: x is about
    // -9.85 and z about -1.74.
    EXPECT_FLOAT_EQ(s->m_fTwistAngle, 190);
    EXPECT_FLOAT_EQ(s->m_vMoveDelta.y, 5);
    EXPECT_NEAR(s->m_vMoveDelta.x, 10 * std::cos(190 * kDeg), 1e-4);
    EXPECT_NEAR(s->m_vMoveDelta.z, 10 * std::sin(190 * kDeg), 1e-4);
    // Angles are not wrapped: a negative one never sinks.
    s->m_fTwistAngle = -200;
    Frame();
    EXPECT_EQ(s->m_vMoveDelta.y, 0);
}

// A limit of 0 means none, so x gains 1 a frame up to 10. The y limit carries the sign of its
// acceleration: -2, -4, then held at -5 instead of -6.
TEST_F(ShootFlightTest, AccelerationHoldsItsSignedLimitOrGrowsWithoutOne) {
    CXShoot* s = Flyer(PVRTVec3());
    s->m_vAccel = PVRTVec3(1, -2, 0);
    s->m_vAccelLimit = PVRTVec2(0, -5);
    for (int k = 1; k <= 10; ++k)
        Frame();
    EXPECT_FLOAT_EQ(s->m_vMoveDelta.x, 10);
    EXPECT_FLOAT_EQ(s->m_vMoveDelta.y, -5);
    // Not drawn: no acceleration.
    s->m_bDraw = 0;
    Frame();
    EXPECT_FLOAT_EQ(s->m_vMoveDelta.x, 10);
}

TEST_F(ShootFlightTest, SlideDecaysAndComesToRest) {
    CXShoot* s = Flyer(PVRTVec3());
    s->m_fSlideSpeed = 10;
    s->m_bFaceMove = 1;
    Frame();
    // The slide speed is multiplied by 0.8 before it is applied: 10 gives 8, then 6.4.
    EXPECT_FLOAT_EQ(s->m_vMoveDelta.x, 8);
    s->SetFlip(1);
    s->m_bFaceMove = 0;
    Frame();
    EXPECT_FLOAT_EQ(s->m_vMoveDelta.x, 6.4f); // flipped and against the facing
    for (int k = 0; k < 40; ++k)
        Frame();
    // Decay alone would leave about 0.0009 after these 40 frames, so the exact zero shows that a
    // small speed is cut to rest.
    EXPECT_EQ(s->m_fSlideSpeed, 0);
    EXPECT_EQ(s->m_vMoveDelta.x, 0);
    EXPECT_NE(s->m_iDisappearTick, 0);
}

TEST_F(ShootFlightTest, SpinAndFollowTheMaster) {
    Target* m = Victim(10, 800, 1728);
    m->SetFlip(1);
    CXShoot* s = Flyer(PVRTVec3(3, 0, 0));
    s->SetFollowed(m);
    s->m_vLinkOffset = PVRTVec3(100, -50, 0.5f);
    s->m_vRotateDelta = PVRTVec3(1, 2, 30);
    s->m_iRotateTick = 2;
    s->m_fRotateLimit = 45;
    Frame();
    EXPECT_FLOAT_EQ(s->m_vTransform.x, 700); // the master faces -x
    EXPECT_FLOAT_EQ(s->m_vTransform.y, 1678);
    EXPECT_FLOAT_EQ(s->m_vTransform.z, 0.5f);
    // The shot is placed with the old offset of 100, and only then does its own move of 3 go into
    // the offset.
    EXPECT_FLOAT_EQ(s->m_vLinkOffset.x, 103);
    EXPECT_EQ(s->IsFlip(), 1);
    EXPECT_FLOAT_EQ(s->m_vRotate.x, 1);
    EXPECT_EQ(s->m_vRotate.z, 0); // z turns from tick 2
    for (int k = 0; k < 3; ++k)
        Frame();
    // z turns at ticks 2 and 3: 30, then 60 held at the limit of 45. y has neither delay nor
    // limit, so four frames give 8.
    EXPECT_FLOAT_EQ(s->m_vRotate.z, 45);
    EXPECT_FLOAT_EQ(s->m_vRotate.y, 8);
}

TEST_F(ShootFlightTest, CurveRisesFallsAndCapsItsSpeed) {
    CXShoot* s = Flyer(PVRTVec3(5, 0, 0));
    s->m_bJump = 1;
    s->m_fJumpAngle = 10;
    s->m_fJumpSpeed = 10;
    s->m_fJumpStep = 20;
    float lowest = 0;
    bool bFell = false;
    for (int k = 0; k < 20; ++k) {
        Frame();
        lowest = std::min(lowest, s->m_vMoveDelta.y);
        // Sampled every frame, since the fall angle need not still be set when the loop ends.
        if (s->m_fFallAngle != 0) bFell = true;
        EXPECT_LE(std::fabs(s->m_vMoveDelta.y), 45.0f);
    }
    EXPECT_LT(lowest, 0);
    EXPECT_TRUE(bFell);
    EXPECT_GT(s->m_vMoveDelta.y, 0);
}

TEST_F(ShootFlightTest, AimingAtANearTargetUsesTheTraceTurnAsTravelTime) {
    Target* t = Victim(9, 1000.3f, 1000.4f);
    // A height of 0 puts the aim on the target's own position, only 0.5 away. At speed 10 the shot
    // would overshoot, so the offset is divided by the trace turn of 4.
    t->m_vCollide.y = 0;
    CXShoot* s = Flyer(PVRTVec3(10, 0, 0), PVRTVec3(1000, 1000, 0));
    s->m_fTraceTurn = 4;
    s->SetShootToTarget(t, PVRTVec3(), PVRTVec3(0, 0, 1));
    EXPECT_NEAR(s->m_vMoveDelta.x, 0.3f / 4, 1e-4);
    EXPECT_NEAR(s->m_vMoveDelta.y, 0.4f / 4, 1e-4);
    EXPECT_FLOAT_EQ(s->m_vMoveDelta.z, 1);
    // Far: the speed is kept along the line; the aim defaults to the middle of the target's height.
    Target* far = Victim(9, 1300, 1400 + 40);
    CXShoot* a = Flyer(PVRTVec3(-10, 0, 0), PVRTVec3(1000, 1000, 0));
    a->SetShootToTarget(far, PVRTVec3(), PVRTVec3());
    // The line runs to the middle, (300, 400), but the divisor is the distance to the target's
    // position, (300, 440), about 532.5. The result is about (5.63, 7.51), and the sign of the
    // fired -10 plays no part.
    EXPECT_NEAR(a->m_vMoveDelta.x, 300 * 10 / std::hypot(300.0f, 440.0f), 1e-3);
    EXPECT_NEAR(a->m_vMoveDelta.y, 400 * 10 / std::hypot(300.0f, 440.0f), 1e-3);
    // A dead target is not aimed at.
    far->m_fHP = 0;
    a->m_vMoveDelta = PVRTVec3(-10, 0, 0);
    a->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = far;
    // Without arguments the target comes from the ID_TARGET_TARGET slot; at 0 hit points the
    // velocity is left as it was.
    a->SetShootToTarget();
    EXPECT_FLOAT_EQ(a->m_vMoveDelta.x, -10);
}

TEST_F(ShootFlightTest, ClimbAimsAtALyingTarget) {
    Target* shooter = Victim(10, 1000, 1600);
    Target* t = Victim(9, 1400, 1728);
    t->SetMotion(40); // lying
    shooter->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
    CXShoot* s = Flyer(PVRTVec3(10, 0, 0), PVRTVec3(1000, 1600, 0));
    s->SetShootBoxClimbExt(shooter, 1, 0);
    ASSERT_TRUE(t->IsAnimationDown(-1));
    // h = 1600 - (1728 - 40) = -88 over the distance between shooter and target.
    const float d = std::hypot(400.0f, 128.0f);
    // The distance is about 420, so y is about -2.10, a climb of roughly 11.8 degrees against the
    // x speed of 10.
    EXPECT_NEAR(s->m_vMoveDelta.y, 10 * -88 / d, 1e-3);
    EXPECT_EQ(s->m_bRotatePath, 1);
    EXPECT_NEAR(s->GetJumpUpAngle(), std::atan2(std::fabs(s->m_vMoveDelta.y), 10.0f) / kDeg, 1e-3);
}
