// Heroes 02 to 06 on the script bench: their shots, stances, loops, charges, grabs, tosses, high throws and
// jumps, played by the AI and, where the player steers, by scripted stick and button input.
#include "battle/attacks/FighterBench.h"
#include "battle/core/XJoyStickInput.h"
#include "render/CXRenderCamera.h"
#include "support/ArenaBout.h"
#include "support/ArenaTest.h"
#include "render/XStatePlayer.h"
#include "platform/Director.h"
#include "platform/Screenshot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

using script_bench::ScriptBench;
using script_bench::XMade;

namespace {

class FighterTest : public script_bench::FighterBench {};

// The topmost row of the frame that has a lit pixel (-1: the frame is dark).
int TopLitRow() {
    int w = 0, h = 0;
    const std::vector<unsigned char> px = plat::ReadFramePixels(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Four bytes per pixel, of which the first three are summed. A sum of 60, such as 20,
            // 20, 20, still counts as dark, so a nearly black background isn't taken for the hero.
            // Widening y first keeps the index from overflowing an int.
            const unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            if (p[0] + p[1] + p[2] > 60) return y;
        }
    return -1;
}

} // namespace

// ---- Shots ----

TEST_F(FighterTest, ShotsLeaveWithTheirOffsetsSpeedsAndDormancy) {
    struct Case {
        int iType, iGroup, iMotion;
        const char* szName;
        float dx, dy, fSpeed;
        int iWake;
        bool bAimed;
    };
    const Case cases[] = {
        {2, 10, 12, "Hero02_Shoot01", 120, 120, 20, 1, false},
        {198, 9, 12, "Hero02_Shoot01", 120, 120, 20, 1, false},
        {5, 10, 12, "Hero05_Shoot01", 120, 105, 25, 0, false},
        {4, 10, 10, "Hero04_Shoot01", 147, 147, 25, 0, true},
        {203, 9, 10, "Hero04_Shoot01", 147, 147, 25, 0, true},
        {6, 10, 12, "Hero06_Shoot01", 150, 105, 25, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.iType);
        Pair(k.iType, 450, k.iGroup);
        // Group 9 faces left, so its expected x offset and flight direction are mirrored. The y
        // offset isn't, since up is the same for both sides.
        const float s = k.iGroup == 9 ? -1.0f : 1.0f;
        PlayWith(k.iMotion, 80, [] {});
        const std::vector<XMade> shots = Made(k.szName);
        ASSERT_FALSE(shots.empty());
        // Only the first shot is compared, though the motion may release more. Offsets and range
        // grow with the hero's scale: at a scale of 1.5 an offset of 120 becomes 180 and the range
        // 900.
        const XMade& m = shots[0];
        const float sx = m_u->m_vScale.x;
        EXPECT_EQ(m.iType, k.iGroup == 9 ? 426 : 425);
        EXPECT_NEAR(m.vOffset.x, k.dx * s * sx, 0.01f);
        EXPECT_NEAR(m.vOffset.y, -k.dy * sx, 0.01f);
        EXPECT_EQ(m.iWake, k.iWake);
        EXPECT_EQ(m.fHP, 9 * m.fAP);
        EXPECT_FLOAT_EQ(m.fRange, 600 * sx);
        // An aimed shot keeps its speed but splits it between x and y according to where the
        // target stands, so only the length of the vector is fixed. For the others the sign of x
        // is enough.
        if (k.bAimed)
            EXPECT_NEAR(std::hypot(m.vMove.x, m.vMove.y), k.fSpeed, 0.01f) << "turned toward the target";
        else
            EXPECT_GT(m.vMove.x * s, 0) << "flies forward";
        Part();
    }
}

// ---- Hero 02 ----

TEST_F(FighterTest, Hero02StanceTakesAFollowUpOnlyAtAFrameEndAndRarely) {
    Pair(2, 50);
    int iEnds = 0, iPicks = 0, iOffEnd = 0;
    Start(10);
    for (int i = 0; i < 1500; ++i) {
        if (m_u->GetMotion() != 10) Start(10);
        HoldTarget();
        // Read before the attack call and the tick, so it describes the very frame the call
        // decides on. The queue is zeroed first, so a value found afterwards was picked by this
        // call.
        const bool bEnd = m_u->IsAnimationFrameEnd() != 0;
        m_u->m_iNextMotion = 0;
        m_u->SetPlayerAttack02(1);
        if (bEnd) ++iEnds;
        if (m_u->m_iNextMotion != 0) {
            ++iPicks;
            if (!bEnd) ++iOffEnd;
        }
        // Dropping the pick before the tick keeps the hero in its stance, so sampling goes on.
        // Otherwise each pick would lead into another motion and use up part of the 1500 ticks.
        m_u->m_iNextMotion = 0;
        Frame();
    }
    EXPECT_EQ(iOffEnd, 0);
    ASSERT_GT(iEnds, 200);
    // The share of picks has to lie between 5 % and 20 % of the frame ends. With 300 ends, 16 to
    // 59 picks are accepted. The check on the number of ends above keeps the sample large enough
    // for this.
    EXPECT_GT(iPicks, iEnds / 20);
    EXPECT_LT(iPicks, iEnds / 5);
}

TEST_F(FighterTest, Hero02DivingKickPlaysNinePassesMovingDownAndForward) {
    Pair(2, 1500);
    m_u->m_iMotionJumpAttack = 16; // its jump has brought it here
    std::vector<PVRTVec3> at;
    // Lifted back each frame, the hero stays high enough to dive the whole way.
    PlayWith(16, 300, [&] {
        // The position is stored before the hero is lifted back, so each stored y shows one tick
        // of falling from the same height: 18 down. x is never reset, so its step of 17 is the
        // difference between two neighbouring samples.
        at.push_back(m_u->m_vTransform);
        m_u->m_vTransform.y = CXPlayer::c_fGround - 1500;
    });
    EXPECT_EQ(Passes(16, 1), 9);
    ASSERT_GT(at.size(), 10u);
    EXPECT_NEAR(at[6].x - at[5].x, 17, 0.01f);
    EXPECT_NEAR(at[6].y - (CXPlayer::c_fGround - 1500), 18, 0.01f) << "it dives";
}

TEST_F(FighterTest, Hero02PummelHitsNineTimesAndTossesTheUnitToFaceTheHero) {
    Pair(2, 60);
    Grab();
    std::vector<int64_t> hp;
    int64_t iAtToss = -1;
    bool bTossed = false, bFacing = false;
    PVRTVec3 vToss;
    PlayWith(17, 300, [&] {
        hp.push_back(m_t->m_fHP);
        // Health is noted when frame 10 is first seen, before the toss. The same value at the end
        // proves that letting go costs the unit nothing.
        if (iAtToss < 0 && m_u->GetFrame() == 10) iAtToss = m_t->m_fHP;
        // Facing and jump speed are taken on the first tick of motion 7, since the flight may
        // change both afterwards.
        if (!bTossed && m_t->GetMotion() == 7) {
            bTossed = true;
            bFacing = m_t->IsFlip() != m_u->IsFlip();
            vToss = m_t->m_XMotionDamage.vJump;
        }
    }, 1);
    int iDrops = 0;
    // A hit shows up as a drop between two neighbouring ticks, so two hits within one tick would
    // count once. Nine drops over three passes make three hits a pass.
    for (size_t i = 1; i < hp.size(); ++i)
        if (hp[i] < hp[i - 1]) ++iDrops;
    EXPECT_EQ(iDrops, 9);
    EXPECT_EQ(Passes(17, 1), 3);
    ASSERT_TRUE(bTossed);
    EXPECT_TRUE(bFacing);
    EXPECT_FLOAT_EQ(vToss.x, 7);
    EXPECT_EQ(m_t->m_fHP, iAtToss) << "the toss does no damage";
    EXPECT_EQ(m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), nullptr);
}

// ---- Hero 03 ----

TEST_F(FighterTest, Hero03ChargeIsRefusedAgainstAKnockedUpTargetWhileStanding) {
    Pair(3, 300);
    // The pin makes HoldTarget keep the target in motion 36. It is applied once before Play so
    // that the very first tick of the charge already sees a knocked up target.
    m_iPinMotion = 36;
    HoldTarget();
    Play(12, 3);
    EXPECT_EQ(m_u->GetMotion(), 1);
    EXPECT_EQ(m_u->m_iChargeTick, 0);
}

TEST_F(FighterTest, Hero03ChargeEndsByDistanceOrTicksAndHopsBack) {
    for (bool bHeldBack : {false, true}) {
        SCOPED_TRACE(bHeldBack ? "held in place" : "free");
        Pair(3, 2000);
        const float x0 = m_u->m_vTransform.x;
        int iTicks = 0;
        PlayWith(12, 200, [&] {
            // Putting the hero back to the same spot every tick stops it from ever covering the
            // distance that ends a free charge, so only the tick limit is left to end it. The
            // range of 60 to 62 allows for the ticks of starting and stopping.
            if (bHeldBack) m_u->m_vTransform.x = x0 + 10;
            ++iTicks;
        });
        EXPECT_EQ(m_u->GetMotion(), 7);
        EXPECT_FLOAT_EQ(m_u->m_XMotionDamage.vJump.x, -1);
        if (bHeldBack) {
            EXPECT_GE(iTicks, 60);
            EXPECT_LE(iTicks, 62);
        } else {
            EXPECT_GT(m_u->m_vTransform.x - x0, 600);
            EXPECT_LT(iTicks, 40);
        }
        Part();
    }
}

TEST_F(FighterTest, Hero03FlurryLoopsForTheAIAndFollowsTheHeldButtonWhenSteered) {
    struct Case {
        const char* szWho;
        bool bSteered, bHeld;
        float fGap;
        int iPasses;
    };
    // The gap is the same in all rows, so only the input makes the difference. Letting go doesn't
    // cut the flurry off at once: five passes still play, against nine with the button held.
    const Case cases[] = {
        {"AI, target near", false, false, 60, 9},
        {"steered, button held", true, true, 60, 9},
        {"steered, button let go", true, false, 60, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.szWho);
        Pair(3, k.fGap);
        if (k.bSteered) Steer().bButton[0] = k.bHeld;
        Play(13, 300);
        EXPECT_EQ(Passes(13, 0), k.iPasses);
        Part();
    }
}

TEST_F(FighterTest, Hero03FlurryStopsAtAFarTarget) {
    Pair(3, 60);
    // Pins the target past 1.6 times the range of attack record 3. With a range of 200 that is 420
    // away. The first pass plays all the same, and only the repeats are dropped.
    m_fPinX = m_u->m_vTransform.x + 1.6f * Range(3) + 100;
    HoldTarget();
    Play(13, 300);
    EXPECT_EQ(Passes(13, 0), 1);
}

TEST_F(FighterTest, Hero03BackWalkQueuesTheChargeOnlyInItsWindow) {
    struct Case {
        float fPart; // of the range of attack record 2
        int iTargetMotion;
        bool bQueued;
    };
    // The first row is the one that queues. The next two move the target too near and too far with
    // the same motion, and the last keeps the good distance but gives the target motion 1.
    const Case cases[] = {{0.75f, 33, true}, {0.4f, 33, false}, {1.2f, 33, false}, {0.75f, 1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.fPart << " motion " << k.iTargetMotion);
        Pair(3, 100);
        m_fPinX = m_u->m_vTransform.x + k.fPart * Range(2);
        m_iPinMotion = k.iTargetMotion;
        const float x0 = m_u->m_vTransform.x;
        bool bQueued = false;
        Start(28);
        for (int i = 0; i < 600 && !bQueued; ++i) {
            HoldTarget();
            m_t->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_u;
            // Walking back would widen the gap tick by tick and carry a near target into the
            // window, so the hero is returned to its start and the distance stays at the row's
            // share of the range.
            m_u->m_vTransform.x = x0;
            testing_support::HoldAttacks(*m_u); // no attack of its own choice
            if (m_u->GetMotion() != 28) Start(28);
            Frame();
            // The queued charge may already have started by the time the tick returns, so the
            // motion is checked along with the queue.
            bQueued = m_u->m_iNextMotion == 12 || m_u->GetMotion() == 12;
        }
        EXPECT_EQ(bQueued, k.bQueued);
        Part();
    }
}

// ---- Hero 04 ----

TEST_F(FighterTest, Hero04AirDashJumpsASecondTimeTowardOrAwayButNeverAThirdTime) {
    struct Case {
        float fGap;
        int iMotion;
        float vx;
    };
    // With the facing fixed to the right, the sign of the gap puts the target ahead or behind.
    // Ahead gives the forward jump 8 at +4, behind gives the backward jump 9 at -4.
    for (const Case& k : {Case{900, 8, 4}, Case{-900, 9, -4}}) {
        SCOPED_TRACE(k.fGap);
        Pair(4, k.fGap);
        m_u->SetFlip(0);
        m_u->m_vTransform.y = CXPlayer::c_fGround - 700;
        Start(8);
        m_u->m_iMotionJumpAttack = 12;
        // y grows downward, so 4 means the hero is already falling. It starts 700 above the ground
        // with the dash 12 still to come, which leaves it time for a jump in the air.
        m_u->m_XMotionDamage.vJump = PVRTVec3(0, 4, 0);
        m_u->m_XMotionDamage.iJumpTick = 10;
        int iFirst = -1, iMaxJumps = 0;
        float vx = 0, vy = 0;
        for (int i = 0; i < 200 && m_u->IsJumpingAir(0); ++i) {
            HoldTarget();
            Frame();
            // The highest value over the whole flight is kept, not the last one, so a further jump
            // at any point before landing would show up as 2.
            iMaxJumps = std::max(iMaxJumps, m_u->m_bJumpHigh);
            if (iFirst < 0 && m_u->m_bJumpHigh == 1) {
                iFirst = m_u->GetMotion();
                vx = m_u->m_XMotionDamage.vJump.x;
                vy = m_u->m_XMotionDamage.vJump.y;
            }
        }
        EXPECT_EQ(iFirst, k.iMotion);
        EXPECT_FLOAT_EQ(vx, k.vx);
        EXPECT_LT(vy, -15);
        EXPECT_EQ(iMaxJumps, 1);
        EXPECT_GE(Sounds(9), 1);
        Part();
    }
}

TEST_F(FighterTest, Hero04DrillPlaysSevenPassesWithTwoSoundsEach) {
    Pair(4, 900);
    Play(14, 400);
    EXPECT_EQ(Passes(14, 8), 7);
    // Seven passes with two sounds each give 14, while sound 1 is heard once for the whole drill
    // and not once per pass.
    EXPECT_EQ(Sounds(9), 14);
    EXPECT_EQ(Sounds(1), 1);
}

TEST_F(FighterTest, HighThrowsKnockTheUnitBackAndBounceIt) {
    struct Case {
        int iType, iMotion, iHeld;
        float dx, vx, bx, by;
        int bHitHold;
    };
    const Case cases[] = {
        {4, 17, 44, 150, 25, 10, -5, 0},
        {4, 18, 45, 150, 20, 12, -9, 1},
        {6, 18, 36, 110, 20, 5, -5, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.iType << " motion " << k.iMotion);
        Pair(k.iType, 60);
        Grab();
        if (k.iMotion == 18) m_u->m_vTransform.y -= 400; // the jumping grab catches in the air
        bool bThrown = false;
        XMotionDamage seen;
        int bHitHold = 0, bFlip = 0;
        float fOffset = 0;
        PlayWith(k.iMotion, 200, [&] {
            // Only the first tick on which the unit is both in its throw motion and marked as
            // thrown is recorded. The motion damage is copied because later ticks can overwrite
            // it.
            if (bThrown || m_t->GetMotion() != k.iHeld || !m_t->m_bThrown) return;
            bThrown = true;
            seen = m_t->m_XMotionDamage;
            bHitHold = m_t->m_bHitHold;
            bFlip = m_t->IsFlip();
            fOffset = m_t->m_vTransform.x - m_u->m_vTransform.x;
        }, 1);
        ASSERT_TRUE(bThrown);
        const float sx = m_u->m_vScale.x;
        // The tolerance is the flight speed plus 6, since the unit may have flown for a tick
        // before it is seen. For the first row that allows 31 either way around 150 times the
        // scale.
        EXPECT_NEAR(fOffset, k.dx * sx, k.vx + 6) << "placed in front (the hero and it may have moved on a tick)";
        EXPECT_FLOAT_EQ(seen.vKnockBackNext.x, k.bx);
        EXPECT_FLOAT_EQ(seen.vKnockBackNext.y, k.by);
        EXPECT_EQ(seen.iJumpState, 8);
        EXPECT_EQ(bHitHold, k.bHitHold);
        EXPECT_NE(bFlip, m_u->IsFlip());
        Part();
    }
}

// ---- Hero 06 ----

TEST_F(FighterTest, Hero06JumpTouchingAUnitBecomesGrab14Or18ByItsDraw) {
    struct Case {
        int iMotion;
        float fShare14;
        bool bSteered;
    };
    for (const Case& k : {Case{5, 0.5f, false}, Case{8, 0.2f, false}, Case{5, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "motion " << k.iMotion << (k.bSteered ? " steered" : ""));
        Pair(6, 600);
        if (k.bSteered) Steer();
        int n14 = 0, n18 = 0;
        // No tick runs in this loop. Motion, contact, jump state and the earlier choice are set
        // again before each call, so every round is a draw of its own from the same situation.
        for (int i = 0; i < 1000; ++i) {
            m_u->SetMotion(k.iMotion);
            m_u->m_iMotionJumpAttack = 0;
            m_u->m_bUnitContact = 1;
            m_u->m_XMotionDamage.iJumpTick = 3;
            m_u->m_XMotionDamage.vJump.y = 2;
            m_u->SetPlayerAttack06(1);
            n14 += m_u->m_iMotionJumpAttack == 14;
            n18 += m_u->m_iMotionJumpAttack == 18;
        }
        if (k.bSteered) {
            EXPECT_EQ(n14 + n18, 0);
        } else {
            EXPECT_EQ(n14 + n18, 1000);
            // With 1000 draws the share typically strays by about 0.016 at one half, so 0.06
            // leaves nearly four times that and chance rarely fails the check.
            EXPECT_NEAR(n14 / 1000.0f, k.fShare14, 0.06f);
        }
        Part();
    }
}

TEST_F(FighterTest, Hero06UpThrowSendsTheUnitUpAndBack) {
    Pair(6, 60);
    Grab();
    bool bThrown = false;
    PVRTVec3 vAt, vJump;
    PlayWith(14, 200, [&] {
        if (bThrown || m_t->GetMotion() != 36 || !m_t->m_bThrown) return;
        bThrown = true;
        // The offset is taken on the first thrown tick. At -10 per tick the unit can have drifted
        // by at most 10 by then, which is the limit on x below, with a hair added for rounding.
        vAt = m_t->m_vTransform - m_u->m_vTransform;
        vJump = m_t->m_XMotionDamage.vJump;
    }, 1);
    ASSERT_TRUE(bThrown);
    const float sx = m_u->m_vScale.x;
    EXPECT_LE(std::fabs(vAt.x), 10.01f) << "straight above the hero (it may have flown one tick back)";
    EXPECT_NEAR(vAt.y, -130 * sx, 25);
    EXPECT_FLOAT_EQ(vJump.x, -10);
}

// ---- Steered ----

TEST_F(FighterTest, SteeredHero02ChargesFromASixteenFrameHoldIntoItsShot) {
    Pair(2, 500);
    Start(1);
    XJoyStickInput& joy = Steer();
    for (int f = 0; f < 80 && Made("Hero02_Shoot01").empty(); ++f) {
        joy.bButton[0] = 1;
        // The hold count has to grow by one each tick, as it would under a finger; the button flag
        // alone doesn't tell the hero how long it has been held. The loop ends at the first shot,
        // and 80 ticks leave room for the hold and the motion after it.
        joy.iButtonHold[0] = f + 1;
        HoldTarget();
        Frame();
    }
    EXPECT_EQ(Made("Hero02_Shoot01").size(), 1u);
    Unsteer();
}

TEST_F(FighterTest, SteeredHeroesNeverTakeTheAIOnlySteps) {
    for (int iType : {2, 3, 4, 5, 6}) {
        SCOPED_TRACE(iType);
        Pair(iType, 700);
        Steer();
        // The low kick of a steered hero starts where it stands: no approach walk.
        Play(19, 1);
        EXPECT_EQ(m_u->GetMotion(), 19);
        EXPECT_EQ(m_u->m_iApproachMotion, 0);
        // The jump kick starts without its jump approach.
        Play(15, 1);
        EXPECT_EQ(m_u->GetMotion(), 15);
        EXPECT_EQ(m_u->m_iMotionJumpAttack, 0);
        Part();
    }
}

// A jump, the air jump at its height and the air dash after it, from scripted stick and buttons; the
// frames are captured as the hero plays them.
// The steered run is drawn with the view on the hero and a picture taken at every motion change (kept in
// BATTLE_TEST_SHOTS when set): the jumps lift the hero's picture above where it stands.
TEST_F(FighterTest, SteeredHero04JumpsAirJumpsAndAirDashes) {
    Pair(4, 900);
    // The field's own panning is turned off and the camera put on the hero, so that the rows at
    // which it appears in the pictures can be compared with each other.
    m_pField->SetPan(false);
    m_pField->GetGames()->m_pXRenderCamera->SetCamera(m_u);
    Start(1);
    XJoyStickInput& joy = Steer();
    // The hero first fades in out of its dark tint, standing: the pictures below show it in its own colours.
    for (int i = 0; i < 30 && m_u->m_bAppear; ++i) {
        joy = XJoyStickInput();
        HoldTarget();
        Frame();
    }
    ASSERT_EQ(m_u->m_bAppear, 0);
    testing_support::TempDir out;
    struct XShot {
        int iMotion, iTop;
        float fHeight;
        std::string strFile;
    };
    std::vector<XShot> shots;
    std::vector<int> motions;
    bool bAirJumped = false;
    int iMaxJumps = 0;
    for (int f = 0; f < 200; ++f) {
        // The input starts blank every tick and only the stick is held on, so a button-down lasts
        // one tick, as a real press does.
        joy = XJoyStickInput();
        joy.bPressed = 1;
        joy.fAngle = 0;
        const int m = m_u->GetMotion();
        const float fHeight = CXPlayer::c_fGround - m_u->m_vTransform.y;
        if (f == 1) joy.bButtonDown[2] = 1; // jump
        // Pressed once only, when the hero has risen above its own collision height and is in one
        // of the jump motions. The dash sits in the else branch, so it can't be pressed on the
        // same tick as the air jump.
        if (!bAirJumped && f > 5 && fHeight > m_u->m_vCollide.y && (m == 8 || m == 4 || m == 5)) {
            joy.bButtonDown[2] = 1; // the air jump
            bAirJumped = true;
        } else if (bAirJumped && m_u->m_bJumpHigh > 0 && fHeight > m_u->m_vCollide.y) {
            joy.bButton[0] = joy.bButtonDown[0] = 1; // the air dash
        }
        HoldTarget();
        // Each picture shows its own frame only.
        plat::Director::Get().ClearFrame();
        Frame();
        const bool bChanged = motions.empty() || motions.back() != m_u->GetMotion();
        if (bChanged) motions.push_back(m_u->GetMotion());
        if (bChanged || f % 5 == 0) {
            char name[64];
            std::snprintf(name, sizeof name, "hero04_steered_%03d_motion%d.png", f, m_u->GetMotion());
            ASSERT_TRUE(plat::SaveScreenshot(out.File(name)));
            if (const char* dir = std::getenv("BATTLE_TEST_SHOTS")) plat::SaveScreenshot(std::string(dir) + "/" + name);
            // Height and top row are stored together right after the tick that drew them, so each
            // picture is judged by the position it shows.
            shots.push_back({m_u->GetMotion(), TopLitRow(), CXPlayer::c_fGround - m_u->m_vTransform.y, name});
        }
        iMaxJumps = std::max(iMaxJumps, m_u->m_bJumpHigh);
        if (m_u->GetMotion() == 12 && Passes(12, 2) > 0) break;
        // Back on its feet after the dash: the run is over.
        const bool bDashed = std::find(motions.begin(), motions.end(), 12) != motions.end();
        if (bDashed && m_u->GetMotion() <= 2 && shots.back().fHeight < 1) break;
    }
    EXPECT_EQ(iMaxJumps, 1);
    EXPECT_NE(std::find(motions.begin(), motions.end(), 8), motions.end());
    EXPECT_NE(std::find(motions.begin(), motions.end(), 12), motions.end());
    EXPECT_GT(Passes(12, 1), 0);
    EXPECT_GE(Sounds(9), 1) << "the air jump's sound";
    // The pictures: the jump and the dash drawn higher up the screen than the hero back on its feet.
    ASSERT_GE(shots.size(), 3u);
    // Searching from the end finds the latest picture with the hero on the ground. If the run
    // stopped in the air, it falls back to one from before the jump, where the hero stands as
    // well.
    auto landed = std::find_if(shots.rbegin(), shots.rend(), [](const XShot& k) { return k.fHeight < 1; });
    ASSERT_NE(landed, shots.rend());
    EXPECT_LE(landed->iMotion, 2);
    const int iStandTop = landed->iTop;
    ASSERT_GE(iStandTop, 0) << "the standing hero is drawn";
    std::set<int> airborne;
    for (const XShot& k : shots) {
        EXPECT_GT(std::filesystem::file_size(out.File(k.strFile)), 0u) << k.strFile;
        // Pictures taken less than 100 above the ground are left out, as the lift would be too
        // small to tell. Row 0 is the top, so higher means a smaller number: with the standing
        // hero at row 300, an airborne one has to start above row 260.
        if (k.fHeight < 100) continue;
        airborne.insert(k.iMotion);
        EXPECT_GE(k.iTop, 0) << k.strFile;
        EXPECT_LT(k.iTop, iStandTop - 40) << k.strFile;
    }
    EXPECT_TRUE(airborne.count(8) && airborne.count(12)) << "pictures of the jumps and of the dash";
    Unsteer();
}

TEST_F(FighterTest, SteeredHero06AirGrabPlaysItsFrames) {
    Pair(6, 40);
    Start(1);
    XJoyStickInput& joy = Steer();
    bool bGrab = false;
    for (int f = 0; f < 120 && !bGrab; ++f) {
        joy = XJoyStickInput();
        if (f == 1) joy.bButtonDown[2] = 1;
        if (f > 6 && m_u->IsJumpingAir(0)) {
            joy.bButton[0] = 1;
            // Set again on each airborne tick, so the contact is there whenever the held button is
            // looked at and the test doesn't hang on the two bodies really meeting.
            m_u->m_bBodyTouchAir = 1; // the two bodies met in the air
        }
        HoldTarget();
        Frame();
        bGrab = m_u->GetMotion() == 18 || m_u->GetMotion() == 14;
    }
    ASSERT_TRUE(bGrab);
    const int m = m_u->GetMotion();
    for (int f = 0; f < 60 && m_u->GetMotion() == m; ++f) {
        joy = XJoyStickInput();
        HoldTarget();
        Frame();
    }
    EXPECT_GT(Passes(m, 1), 0);
    Unsteer();
}

// Touch and stick start the grab, the hit path catches the unit, and the pummel and the toss play.
TEST_F(FighterTest, SteeredHero03GrabsByTouchAndStickAndPummelsAndTosses) {
    Pair(3, 300);
    // The target has to be free here, because the grab itself must catch it and the toss must
    // carry it away.
    m_bPin = false;
    Start(1);
    XJoyStickInput& joy = Steer();
    int iHeld = 0;
    bool bTossed = false;
    for (int f = 0; f < 400 && !bTossed; ++f) {
        joy = XJoyStickInput();
        joy.bPressed = 1;
        joy.fAngle = 0;
        joy.iHoldCount = f;
        // The button is down only while the hero reports a touch and nothing has been held yet.
        // Once the unit is caught the button stays up, and the pummel and toss run without it.
        joy.bButton[0] = m_u->m_bAttackTouch1 != 0 && iHeld == 0;
        testing_support::HoldAttacks(*m_t);
        Frame();
        iHeld += m_t->GetMotion() == 41;
        bTossed = iHeld > 0 && m_t->GetMotion() == 7;
    }
    EXPECT_GT(iHeld, 0);
    EXPECT_TRUE(bTossed);
    EXPECT_EQ(Passes(17, 3), 2);
    Unsteer();
}

// ---- In the running battlefield ----

class FighterBoutTest : public testing_support::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // A fixed seed makes the draws of each test start from the same point, so the bouts can be
        // repeated.
        std::srand(7);
    }
};

// Heroes 02, 03, 04 and 06 catch enemy 106 in a bout, as the arena shows: 02 and 03 pummel it while they
// hold it, and each throws it into its own flight motion and lets go of it, all in view.
TEST_F(FighterBoutTest, GrabbersCatchHoldAndThrowEnemy106) {
    struct Case {
        int iHero, iMotion, iHeld, iThrown, iMinPummels;
    };
    const Case cases[] = {
        {2, 17, 46, 7, 3}, // pummel, toss
        {3, 17, 41, 7, 3}, // pummel, toss
        {4, 17, 42, 44, 0}, // spike throw
        {6, 17, 49, 45, 0}, // slam
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.iHero);
        testing_support::ArenaBout bout({.iAttacker = k.iHero, .iTarget = 106, .iMotion = k.iMotion, .fGap = 80});
        ASSERT_TRUE(bout.Ok());
        bool bHeld = false, bThrown = false;
        int iPummels = 0, iThrownMotion = 0;
        for (int f = 0; f < 300 && !bThrown; ++f) {
            // Health is read before the step, so a drop is credited to the tick that caused it.
            // The check below also needs bHeld from an earlier tick, which keeps damage done by
            // the catch itself out of the pummel count.
            const int64_t hp = bout.T() ? bout.T()->m_fHP : 0;
            if (!bout.Step()) break;
            CXPlayer* T = bout.T();
            const bool bHolding = T->GetMotion() == k.iHeld;
            if (bHeld && bHolding && T->m_fHP < hp) ++iPummels;
            bHeld = bHeld || bHolding;
            // Leaving the held motion isn't enough: the hero's grab link has to be empty too, so a
            // unit that merely changes motion while still held doesn't count as thrown.
            bThrown = bHeld && !bHolding && !bout.A()->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get();
            if (bThrown) iThrownMotion = T->GetMotion();
        }
        EXPECT_TRUE(bHeld);
        ASSERT_TRUE(bThrown);
        EXPECT_EQ(iThrownMotion, k.iThrown);
        EXPECT_GE(iPummels, k.iMinPummels);
        // The view stayed on the bout (the battlefield's own pan would have left it after a second).
        const CXRenderCamera& cam = *bout.Objects().m_pXRenderCamera;
        EXPECT_LT(std::fabs(cam.GetViewCentreX() - bout.A()->m_vTransform.x), 400.0f);
    }
}
