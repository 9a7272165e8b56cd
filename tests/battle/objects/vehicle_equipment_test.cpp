// The driven vehicle's charges, control, jump start and exit; the equipment's following, strike, timer and
// bird shots.
#include "FactoryFixture.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXPlayerEquipment.h"
#include "battle/objects/CXShoot.h"
#include "battle/objects/CXVehicle.h"

#include <cmath>
#include <vector>

using namespace factory_test;

namespace {

class VehicleTest : public FactoryTest {
protected:
    VehicleTest() { BuildSprite(300, 4); } // up to the air attack motion 141 and beyond
    // A vehicle past its first frame, with the fixture sprite, standing (motion 1).
    CXVehicle* MakeVehicle(int iChargeTick = 0, int iChargeMax = 0) {
        // The charge settings go in before the first frame because that frame already charges:
        // period 0 with limit 1 returns with m_iCharge01 at 1. The velocity is cleared at the end
        // so that the pad alone decides what a test sees.
        auto* v = static_cast<CXVehicle*>(CXCreateObj::Set(673));
        v->m_vTransform = PVRTVec3(1000, 1728, 0);
        v->m_iChargeTick01 = iChargeTick;
        v->m_iChargeMax01 = iChargeMax;
        Frame();
        v->Create2D(&m_sprite);
        v->SetMotion(1);
        v->m_vMoveDelta = PVRTVec3();
        return v;
    }
    // This refers to the scene's own pad, so a button stays pressed or held until the test clears
    // it, and every vehicle made in the same test reads the same state.
    CXGameUIJoyPad::XButton& Button(int i) { return Scene().m_XGameUIJoyPad.m_XButtons[i]; }
};

TEST_F(VehicleTest, ChargePeriodZeroFillsOnTickZeroOnly) {
    CXVehicle* v = MakeVehicle(0, 1);
    EXPECT_EQ(v->m_iCharge01, 1);
    Button(2).bPressed = 1;
    v->OnMoveController();
    EXPECT_EQ(v->GetMotion(), 10);
    EXPECT_EQ(v->m_iCharge01, 0);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(v->m_iCharge01, 0);
    // Button 2 is still pressed here, so the empty charge alone keeps the vehicle in motion 1.
    v->SetMotion(1);
    v->m_vMoveDelta = PVRTVec3();
    v->OnMoveController();
    EXPECT_EQ(v->GetMotion(), 1);

    // Limits of 0 count as full on every frame; a period of -1 fills every tick.
    CXVehicle* w = MakeVehicle(-1, 3);
    const int before = w->m_iCharge01;
    Frame();
    // The fill adds one per tick and stops at the limit: 1 becomes 2, while 3 stays 3.
    EXPECT_EQ(w->m_iCharge01, std::min(before + 1, 3));
    Button(2).bPressed = 0;
    // Button 3 starts motion 11 from a charge of its own, which MakeVehicle does not set up.
    Button(3).bPressed = 1;
    w->SetMotion(1);
    w->m_vMoveDelta = PVRTVec3();
    w->OnMoveController();
    EXPECT_EQ(w->GetMotion(), 11);
}

TEST_F(VehicleTest, DirectionButtonsWalkAndRightWins) {
    CXVehicle* v = MakeVehicle();
    v->m_fMoveHeight = 6;
    struct Case {
        int left, right;
        float vx;
    };
    for (const Case& c : {Case{1, 0, -6}, Case{0, 1, 6}, Case{1, 1, 6}}) {
        Button(0).bHeld = c.left;
        Button(1).bHeld = c.right;
        // The second and third cases both expect 6, so the old velocity must be cleared or the
        // third could pass on what the second left behind.
        v->m_vMoveDelta = PVRTVec3();
        v->OnMoveController();
        EXPECT_FLOAT_EQ(v->m_vMoveDelta.x, c.vx);
    }
    // In the air the buttons set the direction instead.
    v->SetMotion(5);
    // The loop ends with both buttons held. Releasing the right one leaves only the left, hence
    // the direction of -1.
    Button(1).bHeld = 0;
    v->OnMoveController();
    EXPECT_FLOAT_EQ(v->m_fJumpSide, -1);
}

TEST_F(VehicleTest, NoJumpWhileFallingMovingOrBoosting) {
    CXVehicle* v = MakeVehicle();
    Button(4).bPressed = 1;
    struct Case {
        float fall, vy;
        int booster;
        bool jumps;
    };
    // Each of the first three rows sets a single blocker: a fall angle of 30, a vertical speed of
    // 2 or a booster tick of 5. The last row has none and shows that the same press does jump,
    // which sets m_fJumpAngle from 0 to 1.
    for (const Case& c : {Case{30, 0, 0, false}, Case{0, 2, 0, false}, Case{0, 0, 5, false}, Case{0, 0, 0, true}}) {
        v->m_fJumpAngle = 0;
        v->m_fFallAngle = c.fall;
        v->m_vMoveDelta = PVRTVec3(0, c.vy, 0);
        v->m_iBoosterTick = c.booster;
        v->OnMoveController();
        EXPECT_EQ(v->m_fJumpAngle == 1, c.jumps);
    }
}

TEST_F(VehicleTest, ExitsAtItsTickWhileTheSwitchIsSet) {
    CXVehicle* v = MakeVehicle();
    m_world.bVehicleExit = 1;
    // With m_iCurTick at n the exit is due at n + 1. The first frame below leaves the motion alone
    // and the second starts motion 72, which also clears the jump angle of 5.
    v->m_iExitTick = static_cast<int>(v->m_iCurTick) + 1;
    v->m_fJumpAngle = 5;
    Frame();
    EXPECT_NE(v->GetMotion(), 72);
    Frame();
    EXPECT_EQ(v->GetMotion(), 72);
    EXPECT_FLOAT_EQ(v->m_fJumpAngle, 0);
    EXPECT_FLOAT_EQ(v->m_vMoveDelta.x, 0);
    // A full HP of 0 reads as 0 %: no attack whose window starts at 0 is allowed.
    v->m_fHPMax = 0;
    // The flag goes in as 1, so the 0 that comes back is due to the HP window and not to the
    // argument.
    int bEnabled = 1;
    EXPECT_EQ(v->IsAttackEnable(0, bEnabled), 0);
}

// A held stand (the freeze a making button starts) lets the attack-stopped vehicle read its pad; a press
// counts once in four frames and shortens the stand by one step.
TEST_F(VehicleTest, PressesDuringAHeldStandShortenItOnceInFourFrames) {
    CXVehicle* v = MakeVehicle();
    v->m_iGroup = 10;
    v->m_fHP = v->m_fHPMax = 100; // a driven vehicle with life left
    v->m_bAttackStop = 1;
    Button(8).bPressed = 1;
    v->OnMovePlayer();
    EXPECT_EQ(v->m_bFlashDuplicate, 0) << "no stand held: the stopped vehicle ignores its pad";
    v->m_iFreezeTick = 1;
    std::vector<int> ticks;
    for (int i = 0; i < 5; ++i) {
        v->OnMovePlayer();
        ticks.push_back(v->m_iFreezeTick);
    }
    // The button stays pressed for all five calls. The first raises the tick from 1 to 2, the next
    // three are not counted, and the fifth raises it to 3.
    EXPECT_EQ(ticks, (std::vector<int>{2, 2, 2, 2, 3}));
}

class EquipmentTest : public FactoryTest {
protected:
    // Counts the hit messages it is sent.
    template <class Base> struct Target : Base {
        void OnSendMessage(int iMsg, CXObj* pSender) override {
            // A hit is counted and not passed on, so the target keeps its HP and stays a valid
            // target. Other messages still reach the real class.
            if (iMsg == CXObj::MSG_HIT) ++m_iHits;
            else Base::OnSendMessage(iMsg, pSender);
        }
        int m_iHits = 0;
    };

    CXPlayerEquipment* MakeEquipment(int iType, CXPlayer* pMaster) {
        auto* e = static_cast<CXPlayerEquipment*>(CXCreateObj::Set(iType));
        e->SetOwner(pMaster);
        // This writes the offsets and the period, so a test that wants a different period has to
        // set it after this helper returns. The position is likewise the master's until the test
        // moves it.
        e->SetAttackBirds();
        e->m_vTransform = pMaster->m_vTransform;
        m_manager.OBM_ListAddProc();
        e->Create2D(&m_sprite);
        e->m_vCollide = PVRTVec3(40, 40, 0);
        e->m_vScale = PVRTVec3(1, 1, 1);
        return e;
    }
};

TEST_F(EquipmentTest, FollowsItsMasterAndSitsAtItsOffsetWhileHidden) {
    CXPlayer* M = AddActor(1, 10, 1000);
    M->m_vCollide = PVRTVec3(40, 80, 0);
    CXPlayerEquipment* e = MakeEquipment(706, M); // offset (-100, 0)
    e->m_vTransform = PVRTVec3(0, 1728, 0);
    e->OnMove();
    // The target is (900, 1668), and each move covers a tenth of the way: x goes from 0 to 90 and
    // y from 1728 to 1722.
    const float tx = 1000 - 100, ty = 1728 + 0 + 20 - 80;
    EXPECT_FLOAT_EQ(e->m_vTransform.x, 0 + (tx - 0) * 0.1f);
    EXPECT_FLOAT_EQ(e->m_vTransform.y, 1728 + (ty - 1728) * 0.1f);
    M->SetFlip(1);
    e->m_vTransform = PVRTVec3(1100, ty, 0);
    e->OnMove();
    EXPECT_FLOAT_EQ(e->m_vTransform.x, 1100 + (1100 - 1100) * 0.1f); // mirrored: the target is x 1100
    EXPECT_EQ(e->IsFlip(), 1);

    e->m_bDraw = 0;
    e->OnMove();
    // A hidden bird jumps to its place without easing. It uses the plain offset, 1000 - 100 = 900,
    // even though the master is still flipped, and takes the master's y unchanged.
    EXPECT_FLOAT_EQ(e->m_vTransform.x, 900);
    EXPECT_FLOAT_EQ(e->m_vTransform.y, 1728);
    // With the counter at the period the next check is the one that would start the attack of a
    // visible bird.
    e->m_iEquipTick = e->m_iEquipPeriod;
    e->OnCheckAnimation();
    EXPECT_EQ(e->m_iEquipTick, 0);
    EXPECT_NE(e->GetMotion(), 2); // hidden: counts but never attacks
}

TEST_F(EquipmentTest, StrikesOnlyWeaponBoxesAndLivingUnits) {
    for (VXSPRITEFRAME& fr : m_frames) { // an attack box over the whole body
        fr.rcBoxLeft[0] = -200;
        fr.rcBoxTop[0] = -200;
        fr.rcBoxRight[0] = 200;
        fr.rcBoxBottom[0] = 200;
    }
    CXPlayer* M = AddActor(1, 10, 1000);
    CXPlayerEquipment* e = MakeEquipment(706, M);
    // All four targets stand at the same x with the same size, so only HP and box type can decide
    // who is struck.
    auto* unit = AddActor<Target<CXPlayer>>(2, 9, 1000);
    auto* dead = AddActor<Target<CXPlayer>>(2, 9, 1000);
    auto* weapon = AddActor<Target<CXBox>>(500, 7, 1000);
    auto* wall = AddActor<Target<CXBox>>(500, 7, 1000);
    for (CXPlayer* p : {static_cast<CXPlayer*>(unit), static_cast<CXPlayer*>(dead), static_cast<CXPlayer*>(weapon),
                        static_cast<CXPlayer*>(wall)}) {
        p->m_vCollide = PVRTVec3(40, 80, 0);
        p->m_vScale = PVRTVec3(1, 1, 1);
        p->m_fHP = 10;
    }
    dead->m_fHP = 0;
    weapon->m_iBoxType = CXBox::ID_TYPE_BOX_WEAPON;
    wall->m_iBoxType = CXBox::ID_TYPE_BOX_DEFENCE;
    e->OnAttackCollide(); // not in motion 3: nothing
    EXPECT_EQ(unit->m_iHits, 0);
    e->SetMotion(3);
    e->OnAttackCollide();
    EXPECT_EQ(unit->m_iHits, 1);
    EXPECT_EQ(weapon->m_iHits, 1);
    EXPECT_EQ(dead->m_iHits, 0);
    EXPECT_EQ(wall->m_iHits, 0);
    EXPECT_EQ(e->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), weapon); // the last one struck
}

TEST_F(EquipmentTest, BirdsFireARingAndTraceShots) {
    CXPlayer* M = AddActor(1, 10, 1000);
    auto shots = [&](CXPlayerEquipment* e) {
        m_manager.OBM_ListAddProc();
        // List 12 keeps the shots of earlier calls, so the lambda returns only what was added
        // after this size was taken. Pending objects are added first so that they are not mistaken
        // for new shots.
        const size_t before = m_manager.m_listObj[12].size();
        e->SetMotion(3);
        e->SetFrame(2);
        // Shots leave on frame 2 of motion 3 at step tick 0, so the state is set to that moment
        // directly instead of playing the motion up to it.
        e->m_iFrameStepTick = 0;
        e->OnArmsPlayer();
        m_manager.OBM_ListAddProc();
        std::vector<CXShoot*> out;
        for (size_t i = before; i < m_manager.m_listObj[12].size(); ++i)
            out.push_back(static_cast<CXShoot*>(m_manager.m_listObj[12][i]));
        return out;
    };
    std::vector<CXShoot*> ring = shots(MakeEquipment(707, M));
    ASSERT_EQ(ring.size(), 12u);
    for (size_t i = 0; i < ring.size(); ++i) {
        // Twelve shots 30 degrees apart close the circle at speed 20. Shot 3 is at 90 degrees and
        // moves by (0, 20), where the float cosine is not exactly 0, so the checks allow a small
        // difference.
        const float a = static_cast<float>(30 * i) * 3.14159265f / 180;
        EXPECT_NEAR(ring[i]->m_vMoveDelta.x, 20 * std::cos(a), 1e-3);
        EXPECT_NEAR(ring[i]->m_vMoveDelta.y, 20 * std::sin(a), 1e-3);
        EXPECT_EQ(ring[i]->m_iType, 425);
    }
    // A fixed seed makes the random launch angles the same on each run; the test relies only on
    // their range, 90 up to but not including 180.
    std::srand(3);
    CXPlayerEquipment* left = MakeEquipment(708, M);
    left->SetFlip(1);
    std::vector<CXShoot*> trace = shots(left);
    ASSERT_EQ(trace.size(), 10u);
    for (size_t n = 0; n < trace.size(); ++n) {
        EXPECT_FLOAT_EQ(trace[n]->m_vMoveDelta.x, -30);
        EXPECT_FLOAT_EQ(trace[n]->m_fTraceMissileDir, -1);
        // The sign alternates from shot to shot, starting with -1, so the ten shots split evenly
        // between the two curves.
        EXPECT_FLOAT_EQ(trace[n]->m_fLaunchAngleScale, n % 2 == 0 ? -1.0f : 1.0f);
        EXPECT_GE(trace[n]->m_fLaunchAngle, 90);
        EXPECT_LT(trace[n]->m_fLaunchAngle, 180);
    }
    EXPECT_TRUE(shots(MakeEquipment(706, M)).empty()); // the plain strike bird fires nothing
}

TEST_F(EquipmentTest, TimerStartsTheAttackOnThePeriodPlusFirstFrame) {
    CXPlayer* M = AddActor(1, 10, 1000);
    CXPlayerEquipment* e = MakeEquipment(709, M);
    e->m_iEquipPeriod = 3;
    int frame = 0;
    // The limit of 10 ends the loop if the attack never starts, so a broken timer fails the check
    // below instead of hanging the test.
    while (e->GetMotion() != 2 && frame < 10) {
        e->OnCheckAnimation();
        ++frame;
    }
    // Three calls bring the counter to the period of 3, and the fourth starts the attack.
    EXPECT_EQ(frame, 4);
    // A period of 0 never attacks.
    CXPlayerEquipment* idle = MakeEquipment(709, M);
    for (int i = 0; i < 20; ++i)
        idle->OnCheckAnimation();
    EXPECT_NE(idle->GetMotion(), 2);
    // An attack power below 1 is 0.
    idle->m_fAPRate = 0.001f;
    // The returned power keeps its fraction, about 0.1: 0.1 * 10 + 0.5 is 1.5, which is cut to 1.
    // The stored m_fAP is 0.
    EXPECT_EQ(static_cast<int>(idle->SetAttackAP() * 10 + 0.5f), 1);
    EXPECT_EQ(idle->m_fAP, 0);
}

} // namespace
