// The lifting base of a player without a battleship (stage 4, in the whole program on the demo package): sent
// off by its move skill it rises, travels at its height, falls at the end of its way and lands; sent back from
// there it does the same on its way home. Every frame is drawn.
#include "ui/battle/CampaignFixture.h"

#include "battle/objects/CXBox.h"
#include "state/CXFileIOGame.h"

#include <string>

namespace {

using campaign_test::CampaignTest;

class LiftingBasePlay : public CampaignTest {
protected:
    LiftingBasePlay()
        : CampaignTest(3, [] { CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO.fStage[0] = 3; }) {}

    // The motions a trip goes through: standing 1, rising 20, hovering 2, falling 21, landing 19.
    struct XTrip {
        int iRises = 0, iLandings = 0, iFrames = 0;
        float fTop = CXPlayer::c_fGround;
        bool bLanded = false;
    };
    // The move skill's button pressed as a finger would, until the base takes the order.
    bool SendOff(CXBox& base, bool bBack) {
        for (int i = 0; i < 60; ++i) {
            Tap(1030, 575);
            if (bBack ? base.m_bMoveBack : base.m_bMoveForward) return true;
            Steps(20);
        }
        return false;
    }
    // Frames until the base stands on its ground line again (or the limit), counting its rises and landings.
    XTrip Fly(CXBox& base, int limit) {
        XTrip t;
        int last = base.GetMotion();
        for (; t.iFrames < limit; ++t.iFrames) {
            Step();
            const int m = base.GetMotion();
            if (m != last && m == 20) ++t.iRises;
            if (m != last && m == 19) ++t.iLandings;
            last = m;
            t.fTop = std::min<float>(t.fTop, base.m_vTransform.y);
            if (m == 1 && base.m_vTransform.y == CXPlayer::c_fGround && !base.m_bMoveForward && !base.m_bMoveBack) {
                t.bLanded = true;
                break;
            }
        }
        return t;
    }
};

TEST_F(LiftingBasePlay, SentOffAndBackItRisesTravelsAndLandsEachWay) {
    auto* base = dynamic_cast<CXBox*>(World()->pPlayerBase.Get());
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->m_iType, 547) << "no battleship: the lifting base";
    const float home = base->m_vTransform.x;
    const float far = home + base->m_fMoveDistance;
    ASSERT_GT(base->m_fMoveDistance, 0);
    ASSERT_TRUE(StepToHUD());

    // A trip of 1,500 at 7 a frame with a rise and a fall of 135 at 3 a frame: some 300 frames.
    for (const bool bBack : {false, true}) {
        SCOPED_TRACE(bBack ? "sent back" : "sent off");
        ASSERT_TRUE(SendOff(*base, bBack)) << "the move skill was never taken";
        const XTrip t = Fly(*base, 600);
        ASSERT_TRUE(t.bLanded) << "still in the air after " << t.iFrames << " frames, at " << base->m_vTransform.x << ", "
                               << base->m_vTransform.y << " in motion " << base->GetMotion();
        EXPECT_FLOAT_EQ(base->m_vTransform.x, bBack ? home : far) << "at the end of its way";
        // Its height is 135; the frame it sets off in still rises one step of 3.
        EXPECT_NEAR(t.fTop, CXPlayer::c_fGround - 135, 3) << "risen to its height";
        EXPECT_EQ(t.iRises, 1) << "one rise";
        EXPECT_EQ(t.iLandings, 1) << "one landing";
        EXPECT_FLOAT_EQ(base->m_fAir, 0);
    }
}

} // namespace
