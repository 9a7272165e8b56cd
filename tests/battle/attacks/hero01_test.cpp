// Hero 01 on the script bench: its shot at frame 5 on both sides, striking enemy 106, and the slide loop.
#include "battle/attacks/ScriptBench.h"
#include "state/CXGameUIPlayer.h"

#include <cmath>

using script_bench::ScriptBench;

namespace {

// The first tick on which the traced attacker showed that motion and frame; -1 when it never did.
int FirstTick(const std::vector<script_bench::XTrace>& t, int iMotion, int iFrame) {
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].iMotion == iMotion && t[i].iFrame == iFrame) return t[i].iTick;
    return -1;
}

} // namespace

class HeroOneTest : public ScriptBench {};

TEST_F(HeroOneTest, ShotLeavesAtFrameFiveWithItsRecipeOnBothSides) {
    struct Case {
        int iType, iGroup, iShotType, iShotGroup;
    };
    // Group 10 attacks to the right and group 9 to the left, so s mirrors the set-up: the target
    // stands at 2500 in the first case and at 1500 in the second.
    for (const Case& k : {Case{1, 10, 425, 12}, Case{195, 9, 426, 11}}) {
        SCOPED_TRACE(k.iType);
        // The records belong to the fixture and outlive one pass of the loop. A trace left from
        // the first case would make FirstTick return that case's tick in the second.
        m_made.clear();
        m_sounds.clear();
        m_trace.clear();
        const float s = k.iGroup == 10 ? 1.0f : -1.0f;
        CXPlayer* u = AddUnit(k.iType, k.iGroup, 2000);
        CXPlayer* t = AddUnit(106, k.iGroup == 10 ? 9 : 10, 2000 + 500 * s);
        ASSERT_TRUE(u && t);
        Frame();
        u->m_fHP = u->m_fHPMax = 1 << 20;
        t->m_fHP = t->m_fHPMax = 1 << 20;
        u->m_vTransform.x = 2000;
        t->m_vTransform.x = 2000 + 500 * s;
        u->SetFlip(s > 0 ? 0 : 1);
        u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
        // Cleared again so that nothing made or played during the set-up frame counts as the
        // attack's own.
        m_made.clear();
        m_sounds.clear();
        Play(u, 12, 40);
        const std::vector<script_bench::XMade> shots = Shots();
        // Asserted, not merely expected, because shots[0] is read next.
        ASSERT_EQ(shots.size(), 1u);
        const script_bench::XMade& m = shots[0];
        EXPECT_EQ(m.iTick, FirstTick(m_trace, 12, 5));
        EXPECT_EQ(m.iType, k.iShotType);
        EXPECT_EQ(m.iGroup, k.iShotGroup);
        EXPECT_EQ(m.strName, "Hero01_Shoot01");
        EXPECT_EQ(m.iMotion, 22);
        EXPECT_EQ(m.pOwner, u);
        // The x scale serves both axes. At scale 1 the group 9 unit expects (-120, -105): only x
        // mirrors, and negative y is up.
        const float sx = u->m_vScale.x;
        EXPECT_NEAR(m.vOffset.x, 120 * s * sx, 0.01f); // it joins the world, and flies, from the next frame
        EXPECT_NEAR(m.vOffset.y, -105 * sx, 0.01f);
        EXPECT_GT(m.fAP, 0);
        EXPECT_EQ(m.fHP, 9 * m.fAP); // n = 1: nine hits
        EXPECT_EQ(m.iLife, 40);
        bool bSound = false;
        for (const script_bench::XSound& w : m_sounds)
            if (w.iWave == 4 && w.iTick == m.iTick) bSound = true;
        EXPECT_TRUE(bSound);
        // Both units are told to go before the next case places its own pair around the same x =
        // 2000.
        u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

TEST_F(HeroOneTest, ShotStrikesEnemy106) {
    CXPlayer* u = AddUnit(1, 10, 2000);
    CXPlayer* t = AddUnit(106, 9, 2450);
    ASSERT_TRUE(u && t);
    Frame();
    u->m_vTransform.x = 2000;
    t->m_vTransform.x = 2450;
    t->m_fHP = t->m_fHPMax = 1 << 20;
    u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
    Play(u, 12, 30);
    const std::vector<script_bench::XMade> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    // The link reads null once the shot is gone, so the wait ends early, or after 40 more frames
    // at the latest.
    for (int i = 0; i < 40 && shots[0].link.Get(); ++i)
        Frame();
    EXPECT_LT(t->m_fHP, t->m_fHPMax) << "the shot reached the enemy and hurt it";
}

TEST_F(HeroOneTest, SlidePlaysItsLoopSevenTimesAndCallsOutOnTheFourthPass) {
    CXPlayer* u = AddUnit(1, 10, 2000);
    ASSERT_TRUE(u);
    Frame();
    u->m_fHP = u->m_fHPMax = 1 << 20;
    m_sounds.clear();
    m_trace.clear();
    Play(u, 14, 200);
    int passes = 0, iFourth = -1;
    // A pass counts where the trace enters frame 4, however many ticks the frame lasts: frames 3,
    // 4, 4, 5, 3, 4 make two passes.
    for (size_t i = 0; i < m_trace.size(); ++i)
        if (m_trace[i].iMotion == 14 && m_trace[i].iFrame == 4 && (i == 0 || m_trace[i - 1].iFrame != 4))
            if (++passes == 4) iFourth = m_trace[i].iTick;
    EXPECT_EQ(passes, 7);
    int nine = 0;
    for (const script_bench::XSound& w : m_sounds)
        if (w.iWave == 9) {
            ++nine;
            EXPECT_EQ(w.iTick, iFourth);
        }
    // The loop above checks nothing when sound 9 never plays, so the count rules out both silence
    // and a repeat.
    EXPECT_EQ(nine, 1);
}
