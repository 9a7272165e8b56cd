// The special units in a running battlefield, drawn every frame: a unit of each range (the enemies past
// the dispatch table, the droids, the bugs and the devils) attacks a target through the dispatch, and the
// target takes that unit's own slide reaction through the hit path.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "platform/FileUtils.h"
#include "support/ArenaBout.h"
#include "support/TestSupport.h"
#include "support/ArenaTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class SpecialUnitsFightTest : public testing_support::ArenaTest {};

// What a slide reaction leaves on the victim: its motion and the length of the slide (c / weight).
struct XSlide {
    int iMotion;
    float fLength;
};

// Each unit plays its attack motion 10 again whenever it is free, until its first shot and the target's
// first slide. The hit-motion rolls (10 % a roll in the demo tables) decide which blow slides the target,
// so the melee units get several attacks; the devils' and the 301 family's high shot (k = 7) only show
// their shot, which rarely rolls its hit motion.
TEST_F(SpecialUnitsFightTest, EachRangeAttacksAndItsTargetSlides) {
    struct Case {
        int iAttacker;
        float fGap;
        const char* szShot;         // the name of the script's shot, none for a melee unit
        int iShotFrame;             // the attack frame of its first shot
        std::vector<XSlide> slides; // the reactions the victim may take (the sliding test picks one); none: not awaited
    };
    const Case cases[] = {
        {308, 450, "Shoot-AttackJump01", 6, {{32, 900}}},
        {406, 100, nullptr, -1, {{32, 900}}},
        {413, 450, "Enemy305-Shoot01", 10, {}},
        {758, 200, "", 5, {{32, 9000}, {34, 4500}}},
        {764, 450, "Shoot-Normal-Down", 7, {{32, 900}}},
        {770, 100, nullptr, -1, {{32, 900}}},
        {777, 450, "Enemy305-Shoot01", 10, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "attacker " << k.iAttacker);
        const int iTarget = testing_support::FieldGroup(k.iAttacker) == 10 ? 106 : 1;
        testing_support::ArenaBout bout({.iAttacker = k.iAttacker, .iTarget = iTarget, .iMotion = 10, .fGap = k.fGap});
        ASSERT_TRUE(bout.Ok());
        CXPlayer* A = bout.A();
        bout.T()->m_vCollide.y = 200; // the high shots pass over a demo body
        int iShotFrame = -1, iSlides = 0;
        for (int f = 0; f < 600; ++f) {
            const int iMotion = A->GetMotion(), iFrame = A->GetFrame();
            if (!bout.Step()) break;
            // Shots wait in the add queue until the next frame.
            for (CXObj* o : bout.Objects().m_listAddObj) {
                auto* p = ObjCast<CXPlayer>(o);
                if (k.szShot && p && p->GetOwner() == A && iShotFrame < 0 && o->m_szName == k.szShot)
                    iShotFrame = iMotion == 10 ? iFrame : -2;
            }
            CXPlayer* T = bout.T();
            const XMotionDamage& d = T->m_XMotionDamage;
            if (d.vMove[0] != 0) {
                // The slide ends c / weight away from where it started, away from the attacker.
                const float fLength = std::fabs(d.vMove[0] - T->m_vTransform.x) * T->m_fWeight;
                bool bKnown = false;
                for (const XSlide& s : k.slides)
                    bKnown |= T->GetMotion() == s.iMotion && std::fabs(fLength - s.fLength) < s.fLength * 0.25f;
                EXPECT_TRUE(bKnown) << "motion " << T->GetMotion() << " length " << fLength;
                EXPECT_EQ(d.vMove[0] > T->m_vTransform.x, T->m_vTransform.x > A->m_vTransform.x);
                EXPECT_EQ(d.vMove[1], T->m_vTransform.y);
                EXPECT_EQ(T->m_iHitAttackMotion, 10);
                ++iSlides;
                // The slide stops at its end point and the victim gets up after its span. The attacker is
                // sent far off so that no further blow restarts the slide.
                A->m_vTransform.x += T->m_vTransform.x > A->m_vTransform.x ? -5000 : 5000;
                float fEnd = d.vMove[0];
                int iLeft = -1;
                for (int g = 0; g < 200 && iLeft < 0 && bout.Step(); ++g) {
                    if (d.vMove[0] != 0) fEnd = d.vMove[0];
                    if (!(T->GetMotion() >= 32 && T->GetMotion() <= 62)) iLeft = g;
                }
                EXPECT_GE(iLeft, 0) << "still in motion " << T->GetMotion() << " at x " << T->m_vTransform.x;
                EXPECT_NEAR(T->m_vTransform.x, fEnd, 2.0f);
                EXPECT_EQ(d.vJump.x, 0);
                break;
            }
            if (k.slides.empty() && iShotFrame != -1) break;
        }
        EXPECT_GT(A->m_iScriptCalls, 0);
        EXPECT_EQ(iShotFrame, k.iShotFrame);
        EXPECT_EQ(iSlides, k.slides.empty() ? 0 : 1) << "HP lost " << bout.TargetLoss();
    }
}

// A blow of the 301 family's motion 12 throws its target on the jump arc: it rises off the ground line, falls
// back and lands there, the arc ended. Motion 12 rolls no hit motion of its own: the attacker plays motion 10
// first, whose last frames leave its hit-motion word set, and then motion 12. The hit path takes no motion 38
// as a reaction, so the target keeps its stand, which the arc's first step turns into the jump.
TEST_F(SpecialUnitsFightTest, The301FamilysMotion12ThrowsItsTargetOnTheJumpArc) {
    for (int iAttacker : {415, 418}) {
        SCOPED_TRACE(testing::Message() << "attacker " << iAttacker);
        const int iTarget = testing_support::FieldGroup(iAttacker) == 10 ? 106 : 1;
        testing_support::ArenaBout bout({.iAttacker = iAttacker, .iTarget = iTarget, .iMotion = 10, .fGap = 100});
        ASSERT_TRUE(bout.Ok());
        CXPlayer* A = bout.A();
        CXPlayer* T = bout.T();
        int thrown = -1, last = 0;
        for (int f = 0; f < 900 && thrown < 0; ++f) {
            const int m = A->GetMotion();
            if (last == 10 && m != 10) A->SetMotion(12);
            last = A->GetMotion();
            if (!bout.Step()) break;
            if (T->m_iHitAttackMotion == 12) thrown = f;
        }
        ASSERT_GE(thrown, 0) << "no blow of motion 12 took its hit motion";
        // Sent far off, so that no further blow throws it again.
        A->m_vTransform.x += T->m_vTransform.x > A->m_vTransform.x ? -5000 : 5000;
        float top = T->m_vTransform.y;
        int landed = -1;
        for (int g = 0; g < 300 && landed < 0 && bout.Step(); ++g) {
            top = std::min(top, static_cast<float>(T->m_vTransform.y));
            if (T->m_fJumpAngle == 0 && T->m_fFallAngle == 0 && T->m_vTransform.y == CXPlayer::c_fGround) landed = g;
        }
        EXPECT_LT(top, CXPlayer::c_fGround - 10) << "it never left the ground";
        EXPECT_GE(landed, 0) << "it never came down";
    }
}

} // namespace
