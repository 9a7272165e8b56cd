// The heroes of the early campaign (14, 16, 18 to 25) on the script bench: what each attack makes, frame by
// frame, and the state their loops, counted runs and combo keep.
#include "battle/attacks/ScriptBench.h"
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/heroes/CXHeroCombo.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUIPlayer.h"

#include <cmath>
#include <functional>

using script_bench::ScriptBench;
using script_bench::XMade;

// Duel sets up the pair, PlayOut drives one motion, and the small counters then read what the
// bench gathered in m_made, m_sounds and m_trace. These logs keep growing until Clear, so a test
// that plays a second motion has to clear them first or its counts take in both.
class EarlyHeroTest : public ScriptBench {
protected:
    // The hero (player side, facing +x) at 2000 and enemy 124 at 2000 + gap, both hard to kill; the hero's
    // target is the enemy unless bTarget is false.
    CXPlayer* Duel(int iHero, float fGap, bool bTarget = true) {
        m_pHero = AddUnit(iHero, 10, 2000);
        m_pFoe = AddUnit(124, 9, 2000 + fGap);
        EXPECT_TRUE(m_pHero && m_pFoe);
        if (!m_pHero || !m_pFoe) return nullptr;
        // The units get one frame before their state is fixed. Position, facing and target are
        // written after it, so nothing that frame did to them shifts the distances a test
        // measures, and Clear drops whatever it logged.
        Frame();
        for (CXPlayer* p : {m_pHero, m_pFoe}) {
            p->m_fHP = p->m_fHPMax = 1 << 20;
            p->m_vTransform.y = CXPlayer::c_fGround;
        }
        m_pHero->m_vTransform.x = 2000;
        m_pFoe->m_vTransform.x = 2000 + fGap;
        m_pHero->SetFlip(0);
        // Passing false only empties the target slot. The enemy still stands on the field, so a
        // test that needs nothing to aim at must also remove it.
        m_pHero->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = bTarget ? m_pFoe : nullptr;
        Clear();
        return m_pHero;
    }
    // Empties the logs only. The units, their counters and a motion in progress carry on, which
    // lets a test look at one stretch of a longer fight.
    void Clear() {
        m_made.clear();
        m_sounds.clear();
        m_trace.clear();
    }
    // Plays the motion until the hero leaves it (at most n frames).
    void PlayOut(int iMotion, int n = 400) {
        // The hero is set as the bench's attacker before the first frame. Tests that step the
        // frames themselves and read the trace set it the same way.
        m_attacker = CXObjLink(m_pHero);
        // Motion, frame and animation tick are each set, so the run starts at frame 0 even if the
        // hero was already in this motion.
        m_pHero->SetMotion(iMotion);
        m_pHero->SetFrame(0);
        m_pHero->ResetAnimationTick();
        // A run that hits the limit ends without an error, so callers check the motion or the
        // counts themselves. A small n also serves to stop partway through a motion on purpose.
        for (int i = 0; i < n && m_pHero->GetMotion() == iMotion; ++i)
            Frame();
    }
    // Times the traced hero entered that frame of that motion.
    int Passes(int iMotion, int iFrame) const {
        // An entry counts only when the one before it was another frame or motion. A trace of
        // frames 3, 4, 4, 5, 3, 4 gives two passes through frame 4. A frame that repeats with no
        // other frame between counts once.
        int n = 0;
        for (size_t i = 0; i < m_trace.size(); ++i)
            if (m_trace[i].iMotion == iMotion && m_trace[i].iFrame == iFrame &&
                (i == 0 || m_trace[i - 1].iFrame != iFrame || m_trace[i - 1].iMotion != iMotion))
                ++n;
        return n;
    }
    // Counts each traced tick, so it measures how long a frame was held over all passes. Frames 3,
    // 4, 4, 5, 3, 4 give 3 for frame 4, where Passes gives 2.
    int TicksOn(int iMotion, int iFrame) const {
        int n = 0;
        for (const script_bench::XTrace& t : m_trace)
            if (t.iMotion == iMotion && t.iFrame == iFrame) ++n;
        return n;
    }
    // Turns the tick stamped on a made object into the frame the hero was on. It does not look at
    // the motion, so the caller must know which motion was playing. A tick outside the trace gives
    // -1.
    int FrameAt(int iTick) const {
        for (const script_bench::XTrace& t : m_trace)
            if (t.iTick == iTick) return t.iFrame;
        return -1;
    }
    int Sounds(int iWave) const {
        int n = 0;
        for (const script_bench::XSound& w : m_sounds)
            if (w.iWave == iWave) ++n;
        return n;
    }
    // Both class and name must match exactly. The order of making is kept, and the tests that
    // index shots or compare neighbours rely on that.
    std::vector<XMade> Made(const std::string& strClass, const char* szName) const {
        std::vector<XMade> v;
        for (const XMade& m : m_made)
            if (m.strClass == strClass && m.strName == szName) v.push_back(m);
        return v;
    }
    // The cast drops the fraction, so expected powers are worked out from a whole number.
    int64_t AP() { return static_cast<int64_t>(CXGameUIPlayer::GetAbilitiesAP(m_pHero, -1)); }

    // Plain pointers that removing a unit does not reset. After MSG_REMOVE they must be left alone
    // until Duel fills them again.
    CXPlayer* m_pHero = nullptr;
    CXPlayer* m_pFoe = nullptr;
};

// ---- Hero 18 ----

TEST_F(EarlyHeroTest, Hero18VolleyFiresFifteenShotsAndDebrisOnEveryTickOfFrameFour) {
    ASSERT_TRUE(Duel(18, 600));
    PlayOut(10);
    // Five passes and fifteen shots make three shots a pass, spread over frames 4 to 6.
    EXPECT_EQ(Passes(10, 4), 5);
    const std::vector<XMade> shots = Made("shot", "Enemy21_Shoot01");
    ASSERT_EQ(shots.size(), 15u);
    // Offsets and ranges grow with the hero's size. The x scale is used for the vertical offset as
    // well.
    const float sx = m_pHero->m_vScale.x;
    for (const XMade& m : shots) {
        const int f = FrameAt(m.iTick);
        EXPECT_TRUE(f >= 4 && f <= 6) << f;
        EXPECT_NEAR(m.vOffset.x, 100 * sx, 0.01f);
        EXPECT_NEAR(m.vOffset.y, -140 * sx, 0.01f);
        EXPECT_EQ(m.iLife, 40);
        EXPECT_FLOAT_EQ(m.fRange, 750 * sx);
        EXPECT_EQ(m.fHP, 3 * m.fAP); // n = 3
        EXPECT_GT(m.vMove.x, 0) << "aimed at the enemy ahead";
    }
    const std::vector<XMade> debris = Made("fx", "Enemy21_Boom02");
    // The debris is tied to ticks, not to passes, so the expected number comes from the trace. If
    // frame 4 were held for two ticks on each of the five passes, ten pieces would be right.
    EXPECT_EQ(static_cast<int>(debris.size()), TicksOn(10, 4));
    for (const XMade& m : debris) {
        EXPECT_EQ(FrameAt(m.iTick), 4);
        EXPECT_NEAR(m.vOffset.x, 60 * sx, 0.01f);
        EXPECT_NEAR(m.vScale.x, 0.9f * sx, 0.001f);
    }
    EXPECT_EQ(Sounds(44), 1);
}

TEST_F(EarlyHeroTest, Hero18VolleyAtADeadTargetKeepsItsForwardSpeed) {
    // The flag also goes to Duel as bTarget, so the first case starts with a target and the second
    // with an empty slot.
    for (bool bDead : {true, false}) {
        SCOPED_TRACE(bDead ? "dead target" : "no target");
        ASSERT_TRUE(Duel(18, 600, bDead));
        if (!bDead) {
            // Nothing left to pick as a target.
            m_pFoe->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
            Frame();
            m_pFoe = nullptr;
            Clear();
        }
        m_attacker = CXObjLink(m_pHero);
        m_pHero->SetMotion(10);
        m_pHero->SetFrame(0);
        m_pHero->ResetAnimationTick();
        // Stopping at frame 7 leaves only the first pass of the loop, which is why three shots are
        // expected here and not fifteen.
        for (int i = 0; i < 60 && m_pHero->GetMotion() == 10 && m_pHero->GetFrame() < 7; ++i) {
            // The target dies just before the volley; the actor core would drop it at once otherwise.
            if (bDead && m_pHero->GetFrame() >= 3) m_pFoe->m_fHP = 0;
                m_pHero->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_pFoe;
            Frame();
        }
        const std::vector<XMade> shots = Made("shot", "Enemy21_Shoot01");
        ASSERT_EQ(shots.size(), 3u);
        for (const XMade& m : shots) {
            // An exact 50 shows that the shot was not turned towards anything. The vertical speed
            // is only held to a range, from -2 to 1.
            EXPECT_FLOAT_EQ(m.vMove.x, 50);
            EXPECT_GE(m.vMove.y, -2);
            EXPECT_LE(m.vMove.y, 1);
        }
        // Both units must be gone before the next case calls Duel, or the old pair would share the
        // field with the new one. The extra Frame lets the removal take effect.
        m_pHero->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        if (m_pFoe) m_pFoe->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

// Heroes 18 and 22: only every third (sixth) finished volley is followed by motion 12, and the count starts
// again; the follow-up throws its debris at frame 5.
TEST_F(EarlyHeroTest, CountedRunsQueueTheDebrisThrowAndStartAgain) {
    // iRuns is the number of finished volleys it takes to bring on motion 12.
    struct Case {
        int iHero, iRuns;
        const char* szDebris;
    };
    for (const Case& k : {Case{18, 3, "Enemy21_Boom02"}, Case{22, 6, "Enemy21_Boom02"}}) {
        SCOPED_TRACE(k.iHero);
        ASSERT_TRUE(Duel(k.iHero, 1200));
        // One run more than needed shows that the count starts again. For hero 18 the expected
        // counts after runs 1 to 4 are 1, 2, 0 and 1.
        for (int run = 1; run <= k.iRuns + 1; ++run) {
            Clear();
            PlayOut(10);
            // True on the run that completes the count, which is the sixth for hero 22.
            const bool bThird = run == k.iRuns;
            EXPECT_EQ(m_pHero->GetMotion() == 12, bThird) << "run " << run;
            EXPECT_EQ(m_pHero->m_iAttackRunCount, bThird ? 0 : run % k.iRuns);
            if (bThird) {
                // Hero 18's volley makes debris of the same name, so the log is emptied before the
                // follow-up plays and the single piece found must come from motion 12.
                Clear();
                for (int i = 0; i < 200 && m_pHero->GetMotion() == 12; ++i)
                    Frame();
                const std::vector<XMade> d = Made("fx", k.szDebris);
                ASSERT_EQ(d.size(), 1u);
                EXPECT_EQ(FrameAt(d[0].iTick), 5);
            }
        }
        m_pHero->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_pFoe->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

// ---- Hero 19 ----

TEST_F(EarlyHeroTest, Hero19StrikeLoopsOnceAndTakesDisappearingObjectsUntilFrame21) {
    ASSERT_TRUE(Duel(19, 1200));
    PlayOut(10);
    // One loop back means that frame 10 is entered twice.
    EXPECT_EQ(Passes(10, 10), 2);
    EXPECT_EQ(Sounds(36), 3); // frame 5 once, frame 10 on both passes
    EXPECT_EQ(m_pHero->m_iDisappearHit, 0);
    // Broken off inside the loop, the flag stays until a later run reaches frame 21.
    Clear();
    m_attacker = CXObjLink(m_pHero);
    m_pHero->SetMotion(10);
    m_pHero->SetFrame(0);
    // Stops just past frame 10, inside the loop and well before frame 21, so the flag is caught
    // while it is set.
    for (int i = 0; i < 200 && m_pHero->GetFrame() < 11; ++i)
        Frame();
    ASSERT_EQ(m_pHero->m_iDisappearHit, 1);
    m_pHero->SetMotion(1);
    Frame();
    EXPECT_EQ(m_pHero->m_iDisappearHit, 1);
}

// ---- Hero 20 ----

TEST_F(EarlyHeroTest, Hero20DashLoopsNineTimesAndTheVolleyFiresTwelvePairedShots) {
    ASSERT_TRUE(Duel(20, 1200));
    PlayOut(10);
    EXPECT_EQ(Passes(10, 5), 9);
    EXPECT_EQ(Sounds(73), 1);
    // The loop counter must be back at 0 when the motion ends, or the next looping motion would
    // start partway through its count.
    EXPECT_EQ(m_pHero->m_iAttackLoopCount, 0);

    Clear();
    PlayOut(11);
    EXPECT_EQ(Sounds(32), 8);
    const std::vector<XMade> shots = Made("shot", "Hero20_Shoot02");
    ASSERT_EQ(shots.size(), 12u);
    const float sx = m_pHero->m_vScale.x;
    // Walks the twelve shots as six pairs, which works because the two shots of a pair are logged
    // next to each other. The second starts 220 further forward: the first pair stands at -110 and
    // +110 before scaling.
    for (size_t i = 0; i + 1 < shots.size(); i += 2) {
        EXPECT_EQ(shots[i].iTick, shots[i + 1].iTick);
        EXPECT_NEAR(shots[i + 1].vOffset.x - shots[i].vOffset.x, 220 * sx, 0.01f);
        // The product is divided before the fraction is cut. A power of 101 gives 909 / 6 = 151.5,
        // so 151.
        EXPECT_EQ(shots[i].fHP, static_cast<int64_t>(9 * shots[i].fAP / 6));
        EXPECT_EQ(shots[i].iLife, 40);
    }
    EXPECT_NEAR(shots[0].vOffset.x, -110 * sx, 0.01f) << "the first shot of frame 8 starts behind the hero";
    EXPECT_NEAR(shots[0].vOffset.y, -340 * sx, 0.01f);
    EXPECT_EQ(FrameAt(shots[0].iTick), 8);
}

// ---- Hero 21 and 25: the combo ----

TEST_F(EarlyHeroTest, Hero21FlashesOnEveryTickAndRainsOnTicksZeroAndOne) {
    ASSERT_TRUE(Duel(21, 1200));
    PlayOut(11);
    const float sx = m_pHero->m_vScale.x;
    std::vector<XMade> flashes;
    for (const XMade& m : m_made)
        if (m.strClass == "fx" && m.iMotion == 23) flashes.push_back(m);
    // One flash is due for each tick on frames 3 to 5, however long the frames last.
    int ticks35 = TicksOn(11, 3) + TicksOn(11, 4) + TicksOn(11, 5);
    ASSERT_EQ(static_cast<int>(flashes.size()), ticks35);
    ASSERT_GE(flashes.size(), 3u);
    // The distance runs on from flash to flash and does not restart with a new frame: 490, 590,
    // 690 and so on, times the scale.
    for (size_t i = 0; i < flashes.size(); ++i)
        EXPECT_NEAR(flashes[i].vOffset.x, (490 + 100 * static_cast<float>(i)) * sx, 0.01f);
    // Each of the frames 3 to 7 adds at most two shots. A frame held for three ticks counts 2, and
    // one held for a single tick counts 1.
    int rainTicks = 0;
    for (int f = 3; f <= 7; ++f)
        rainTicks += std::min(TicksOn(11, f), 2);
    const std::vector<XMade> rain = Made("shot", "Enemy21_Shoot01");
    EXPECT_EQ(static_cast<int>(rain.size()), rainTicks);
    for (const XMade& m : rain) {
        EXPECT_FLOAT_EQ(m.vMove.x, 50);
        // The vertical speeds must be 35, 29, 23, 17 or 11. The step k is recovered by rounding,
        // so 23 gives (35 - 23) / 6 = 2, and the next line then checks that the speed sits exactly
        // on that step.
        const int k = static_cast<int>(std::lround((35 - m.vMove.y) / 6));
        EXPECT_TRUE(k >= 0 && k <= 4 && std::fabs(35 - 6 * k - m.vMove.y) < 0.01f) << m.vMove.y;
        EXPECT_EQ(m.fHP, static_cast<int64_t>(9 * m.fAP / 5));
    }
    EXPECT_EQ(m_pHero->m_bApproachWalk, 0) << "the counter is 0 again at frame 8";
    EXPECT_EQ(m_pHero->GetMotion(), 12) << "the combo goes on";

}

TEST_F(EarlyHeroTest, ComboStrikesRepeatWhileTheTargetIsInReachThenFinish) {
    ASSERT_TRUE(Duel(21, 1200));
    // Only the attack's greatest distance is needed, to bound the search for a gap that is in
    // reach.
    const XAttack* a = m_pHero->m_pXStatePlayer->GetAttack(m_pHero->GetAttackID(10));
    ASSERT_NE(a, nullptr);
    // Out of reach: frames 0 to 3 play six times, then the finisher.
    PlayOut(12);
    EXPECT_EQ(Passes(12, 0), 6);
    EXPECT_EQ(m_pHero->GetMotion(), 13);
    // In reach: the strikes go on as long as it stays, with the combo open.
    float fGap = -1;
    // Moves the enemy out in steps of 5 and keeps the first gap that IsInReach accepts, so the
    // test does not depend on a fixed reach. fGap stays at -1 if none is found.
    for (float g = 0; g < a->fMaxDist + 400 && fGap < 0; g += 5) {
        m_pFoe->m_vTransform.x = 2000 + g;
        if (CXHeroCombo::IsInReach(*m_pHero, m_pFoe, 10)) fGap = g;
    }
    ASSERT_GE(fGap, 0);
    Clear();
    m_attacker = CXObjLink(m_pHero);
    m_pHero->SetMotion(12);
    m_pHero->SetFrame(0);
    for (int i = 0; i < 120; ++i) {
        // The enemy is put back before every frame, measured from where the hero now is, because
        // either may have moved and the strikes go on only while it stays in reach.
        m_pFoe->m_vTransform.x = m_pHero->m_vTransform.x + fGap + 2;
        Frame();
    }
    EXPECT_EQ(m_pHero->GetMotion(), 12);
    // More than the six rounds played out of reach shows that the target, not the counter, keeps
    // the strikes going.
    EXPECT_GT(Passes(12, 0), 6);
    EXPECT_EQ(m_pHero->m_iAttackOpen, 12);
    // Straight out of 12 (or with it still open) the opening goes on at 11.
    for (int iOpen : {0, 12}) {
        // The two values test one condition each: with 0 the previous motion is 12, and with 12
        // the previous motion is 10, so only the open combo can lead on.
        SCOPED_TRACE(iOpen);
        m_pHero->m_iAttackOpen = iOpen;
        m_pHero->SetMotion(10);
        m_pHero->SetFrame(0);
        m_pHero->ResetAnimationTick();
        // Written after SetMotion, so that this value is the one Run sees.
        m_pHero->m_iMotionPrev = iOpen == 12 ? 10 : 12;
        CXAttackRunner::Run(*m_pHero, *CXAttackRunner::GetScript(CXPlayer::SCRIPT_PLAYER, 21), 1);
        EXPECT_EQ(m_pHero->GetMotion(), 11);
        EXPECT_EQ(m_pHero->m_iAttackOpen, 0);
    }
}

TEST_F(EarlyHeroTest, Hero25BlastStandsFarAheadAndPlaysOnce) {
    ASSERT_TRUE(Duel(25, 1300));
    PlayOut(11);
    const std::vector<XMade> shots = Made("shot", "Enemy21_Shoot01");
    ASSERT_EQ(shots.size(), 1u);
    const XMade& b = shots[0];
    const float sx = m_pHero->m_vScale.x;
    EXPECT_EQ(FrameAt(b.iTick), 9);
    EXPECT_NEAR(b.vOffset.x, 1200 * sx, 0.01f);
    EXPECT_NEAR(b.vOffset.y, 0, 0.01f);
    EXPECT_FLOAT_EQ(b.vMove.x, 0);
    // The size is a fixed 1.2, unlike the offset, which follows the hero's scale.
    EXPECT_FLOAT_EQ(b.vScale.x, 1.2f);
    EXPECT_EQ(b.bMotionEnd, 1);
    EXPECT_FLOAT_EQ(b.fRange, 0);
    EXPECT_EQ(b.fHP, 3 * b.fAP);
    std::vector<XMade> ground;
    for (const XMade& m : m_made)
        if (m.strClass == "fx" && m.iGroup == 2) ground.push_back(m);
    ASSERT_EQ(ground.size(), 1u);
    EXPECT_EQ(ground[0].iMotion, 26);
    EXPECT_EQ(ground[0].iLife, 90);
    EXPECT_EQ(m_pHero->m_bApproachWalk, 0);
    EXPECT_EQ(m_pHero->GetMotion(), 12);
    // The blast goes once its motion has played.
    for (int i = 0; i < 200 && b.link.Get(); ++i)
        Frame();
    EXPECT_EQ(b.link.Get(), nullptr);
}

// ---- Hero 22 ----

TEST_F(EarlyHeroTest, Hero22HeavyShotAimsAtTheUpperBodyUnlessTheTargetStandsApart) {
    struct Case {
        const char* szWhat;
        std::function<void(CXPlayer& hero, CXPlayer& foe)> fn;
        bool bUpper;
    };
    // Each case changes one thing from the standing pair. The last two show that a difference in
    // floor counts whichever of the two is raised.
    const Case cases[] = {
        {"standing", [](CXPlayer&, CXPlayer&) {}, true},
        {"hovering", [](CXPlayer&, CXPlayer& t) { t.m_fAir = 150; }, false},
        {"on a platform", [](CXPlayer&, CXPlayer& t) { t.m_iFloor = 1; }, false},
        {"hero on a platform", [](CXPlayer& h, CXPlayer&) { h.m_iFloor = 1; }, false},
    };
    // fUpperDy is filled by the standing case and compared against by the others, so that case has
    // to stay first in the list.
    float fUpperDy = 0, fFlatDy = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.szWhat);
        ASSERT_TRUE(Duel(22, 900));
        m_pFoe->m_bApproach = 0; // it stays where the aim is measured
        k.fn(*m_pHero, *m_pFoe);
        PlayOut(10);
        const std::vector<XMade> shots = Made("shot", "Hero22_Shoot01");
        ASSERT_EQ(shots.size(), 1u);
        const XMade& m = shots[0];
        EXPECT_EQ(FrameAt(m.iTick), 7);
        EXPECT_EQ(m.fHP, 9 * m.fAP); // nine hits' worth
        EXPECT_EQ(m.iLife, 60);
        EXPECT_FLOAT_EQ(m.vScale.x, 0.9f * m_pHero->m_vScale.x);
        // The link may no longer lead to the shot when the motion has ended. In that case these
        // three checks are passed over, while the logged values above are still tested.
        auto* shot = dynamic_cast<CXShoot*>(m.link.Get());
        if (shot) {
            EXPECT_EQ(shot->m_iGhostKind, 2);
            EXPECT_EQ(shot->m_bInvincible, 1) << "carries the hero's ability";
            EXPECT_FLOAT_EQ(shot->m_fStunRate, 1);
        }
        // Where the shot heads, per x travelled, against where the target's feet are.
        const float shotY = m_pHero->m_vTransform.y + m.vOffset.y;
        const float dxFoe = m_pFoe->m_vTransform.x - (m_pHero->m_vTransform.x + m.vOffset.x);
        // Follows the shot's line to the target's x and measures from its feet; y grows downwards,
        // so a negative result is above them. A shot 200 above the feet that drops 10 for every 50
        // travelled, with 500 to go, gives -200 + 100 = -100.
        const float aimY = shotY + m.vMove.y / m.vMove.x * dxFoe - m_pFoe->m_vTransform.y;
        if (k.bUpper) {
            fUpperDy = aimY;
            // Three quarters of the way up the collision box: a box 200 high puts the aim at -150.
            EXPECT_NEAR(aimY, -0.75f * m_pFoe->m_vCollide.y, 1.0f);
        } else {
            fFlatDy = aimY;
            EXPECT_GT(aimY, fUpperDy + 1) << "aimed lower than the upper body";
        }
        EXPECT_EQ(Made("fx", "Enemy21_Boom02").size(), 1u);
        m_pHero->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_pFoe->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
    (void)fFlatDy;
}

// ---- Hero 23 ----

TEST_F(EarlyHeroTest, Hero23RainsTwentySevenShotsAtAThirdOfItsPower) {
    ASSERT_TRUE(Duel(23, 1200));
    // Read before the motion plays, as the measure for the shots' power.
    const int64_t ap = AP();
    PlayOut(10);
    EXPECT_EQ(Sounds(72), 1);
    const std::vector<XMade> rain = Made("shot", "Enemy21_Shoot01");
    ASSERT_EQ(rain.size(), 27u);
    const float sx = m_pHero->m_vScale.x;
    for (const XMade& m : rain) {
        // The fraction is cut on the power first and the hit points are then three times the cut
        // value. A hero power of 1000 gives shots of 334 with 1002 hit points.
        EXPECT_EQ(m.fAP, static_cast<int64_t>(0.334 * static_cast<double>(ap)));
        EXPECT_EQ(m.fHP, 3 * m.fAP);
        const int f = FrameAt(m.iTick);
        // The fall speed depends on the frame the shot was made on: 33 at frame 6, 27 at frame 7,
        // 21 at frame 8.
        EXPECT_FLOAT_EQ(m.vMove.y, static_cast<float>(33 - 6 * (f - 6)));
        EXPECT_LE(std::fabs(m.vOffset.x), 20 * sx);
        EXPECT_NEAR(m.vOffset.y, -110 * sx, 0.01f);
    }
    // The bomb drops from under the hero and knows its side.
    Clear();
    PlayOut(11);
    std::vector<XMade> bombs = Made("fx", "Hero23_Shoot02");
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(FrameAt(bombs[0].iTick), 7);
    EXPECT_FLOAT_EQ(bombs[0].vMove.y, 20);
    EXPECT_EQ(bombs[0].pOwner, m_pHero);
    if (auto* fx = dynamic_cast<CXFx*>(bombs[0].link.Get())) {
        // 10 is the value Duel gives AddUnit for the hero, where the enemy gets 9.
        EXPECT_EQ(fx->m_iMoveTargetValue, 10);
    }
}

// ---- Hero 14 ----

TEST_F(EarlyHeroTest, Hero14FanPerFrameAndVolleyOncePerFrameHoweverLong) {
    ASSERT_TRUE(Duel(14, 1200));
    PlayOut(11);
    const std::vector<XMade> fan = Made("shot", "Hero14_Shoot02");
    ASSERT_EQ(fan.size(), 6u);
    for (size_t i = 0; i < fan.size(); ++i) {
        // The first three shots belong to frame 6 and the other three to frame 8. Within each
        // group the vertical speed climbs 10, 20, 30, so shot 4 has 4 % 3 = 1 and flies at 20.
        EXPECT_EQ(FrameAt(fan[i].iTick), i < 3 ? 6 : 8);
        EXPECT_FLOAT_EQ(fan[i].vMove.x, 25);
        EXPECT_FLOAT_EQ(fan[i].vMove.y, 10 + 10 * static_cast<float>(i % 3));
        EXPECT_EQ(fan[i].iHitType, 1);
        EXPECT_FLOAT_EQ(fan[i].fRange, 1000 * m_pHero->m_vScale.x);
    }
    EXPECT_EQ(m_pHero->m_XMotionDamage.iJumpState, 0);

    Clear();
    m_pHero->m_fAnimationDelay = 400; // four ticks a frame
    PlayOut(12);
    // Makes sure that frame 3 really lasted more than one tick. Without that, three shots would
    // say nothing about firing once per frame.
    ASSERT_GE(TicksOn(12, 3), 2);
    std::vector<XMade> shots = Shots();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].strName, "Hero14_Shoot02");
    EXPECT_EQ(shots[2].strName, "") << "the third volley shot has no name";
    EXPECT_EQ(shots[2].iMotion, 24);
    EXPECT_EQ(shots[2].fHP, 9 * shots[2].fAP);
    EXPECT_NEAR(shots[0].vScale.x, 1.1f * m_pHero->m_vScale.x, 0.001f);
    EXPECT_EQ(Sounds(71), 1);
}

// ---- Hero 16 ----

TEST_F(EarlyHeroTest, Hero16SecondShotWaitsFourTicksThenFlies) {
    ASSERT_TRUE(Duel(16, 1500));
    // Plays four frames at most, then goes on one frame at a time until the second shot exists, so
    // that it is caught while it is still waiting.
    PlayOut(10, 4);
    for (int i = 0; i < 20 && Shots().size() < 2; ++i)
        Frame();
    const std::vector<XMade> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].iTick, shots[1].iTick);
    EXPECT_FLOAT_EQ(shots[0].vMove.x, 40);
    EXPECT_EQ(shots[1].iWake, 4);
    EXPECT_FLOAT_EQ(shots[1].vMove.x, 0);
    auto* p1 = dynamic_cast<CXShoot*>(shots[1].link.Get());
    ASSERT_NE(p1, nullptr);
    const float x0 = p1->m_vTransform.x;
    // Three ticks are fewer than the wait of four, so the shot may not have moved. The four after
    // that take it past the end of the wait.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_FLOAT_EQ(p1->m_vTransform.x, x0) << "still waiting";
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_GT(p1->m_vTransform.x, x0 + 40) << "awake and flying";
}

TEST_F(EarlyHeroTest, Hero16ChargeLeapsAtFrameNineAndWithoutATargetFliesTheDefaultWay) {
    ASSERT_TRUE(Duel(16, 1500, false));
    m_pFoe->OnSendMessage(CXObj::MSG_REMOVE, nullptr); // nothing to pick as a target
    Frame();
    m_attacker = CXObjLink(m_pHero);
    m_pHero->SetMotion(12);
    m_pHero->SetFrame(0);
    m_pHero->ResetAnimationTick();
    bool bLeap = false, bDefault = false, bBounce = false;
    PVRTVec3 vLast;
    for (int i = 0; i < 200 && !bBounce; ++i) {
        // Taken before the frame runs, because the hero may already be on another frame
        // afterwards. The tick must be 0, as the leap belongs to the first tick of frame 9.
        const bool bNine = m_pHero->GetMotion() == 12 && m_pHero->GetFrame() == 9 && m_pHero->m_iFrameStepTick == 0;
        const PVRTVec3 before = m_pHero->m_vTransform;
        Frame();
        if (bNine) {
            bLeap = true;
            // The ordinary movement of the same tick is taken off, which leaves the leap alone:
            // 610 forward.
            EXPECT_NEAR(m_pHero->m_vTransform.x - before.x - m_pHero->m_vMoveDelta.x, 610, 0.5f);
            // The leap goes up by 360, and the same tick may also bring the hero down by as much
            // as 25, so with the tolerance the change lies between -360.5 and -334.5.
            EXPECT_LE(m_pHero->m_vTransform.y - before.y, -360 + 25 + 0.5f);
            EXPECT_GE(m_pHero->m_vTransform.y - before.y, -360 - 0.5f);
        }
        bBounce = m_pHero->GetMotion() == 7;
        // Holds the movement of the latest frame only, so when the loop ends it is the step on
        // which motion 7 began.
        vLast = m_pHero->m_vTransform - before;
    }
    EXPECT_TRUE(bLeap);
    // Without a target (the battlefield's bases are always there for the actor core to pick, so the step
    // runs alone here) the charge flies at (25, 25) and counts its ticks.
    m_pHero->SetMotion(12);
    m_pHero->SetFrame(11);
    m_pHero->m_iFrameStepTick = 0;
    m_pHero->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = nullptr;
    // The charge's earlier movement is wiped and its start put at the hero's own x, so the single
    // step below begins like a fresh charge. The tick counter starts at 5 so that 6 proves one
    // step was counted.
    m_pHero->m_vChargeDelta = PVRTVec3();
    m_pHero->m_XMotionDamage = XMotionDamage{};
    m_pHero->m_fMoveStartX = m_pHero->m_vTransform.x;
    m_pHero->m_iChargeTick = 5;
    m_pHero->SetFlip(0);
    CXAttackRunner::Run(*m_pHero, *CXAttackRunner::GetScript(CXPlayer::SCRIPT_PLAYER, 16), 1);
    bDefault = m_pHero->m_vMoveDelta.x == 25 && m_pHero->m_vMoveDelta.y == 25;
    EXPECT_TRUE(bDefault) << "flies at (25, 25) without a target";
    EXPECT_EQ(m_pHero->m_iChargeTick, 6);
    // bBounce and vLast come from the full charge played in the loop above, not from the single
    // step just run.
    EXPECT_TRUE(bBounce) << "the charge runs out and bounces back";
    EXPECT_NEAR(vLast.x, -1, 0.01f) << "bounces back with (-s, -10)";
    EXPECT_NEAR(vLast.y, -10, 0.01f);
}

// ---- The drawn-attack clip ----

TEST_F(EarlyHeroTest, ClipIsClearedOnTheFirstTickOfAttackMotionsOfItsHeroesOnly) {
    struct Case {
        int iHero;
        bool bClears;
    };
    const Case cases[] = {{14, false}, {16, true}, {18, false}, {19, false}, {20, true},
                          {21, true},  {22, false}, {23, true}, {24, false}, {25, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.iHero);
        ASSERT_TRUE(Duel(k.iHero, 1500));
        const XAttackScript* sc = CXAttackRunner::GetScript(CXPlayer::SCRIPT_PLAYER, k.iHero);
        ASSERT_NE(sc, nullptr);
        // Both rounds run on tick 0 of their frame, so the frame number is the only thing that
        // differs.
        for (int iFrame : {0, 1}) {
            m_pHero->SetMotion(10);
            m_pHero->SetFrame(iFrame);
            m_pHero->m_iFrameStepTick = 0;
            // Filled again before each run, because the round before may have emptied it.
            m_pHero->m_ppTarget[CXPlayer::ID_TARGET_CLIP] = m_pFoe;
            m_pHero->m_vDrawAttackClip = PVRTVec2(40, 50);
            CXAttackRunner::Run(*m_pHero, *sc, 1);
            const bool bCleared = m_pHero->m_ppTarget[CXPlayer::ID_TARGET_CLIP].Get() == nullptr;
            // One check covers both directions: hero 16 must clear the slot at frame 0 and keep it
            // at frame 1, while hero 14 must keep it at both.
            EXPECT_EQ(bCleared, k.bClears && iFrame == 0) << "frame " << iFrame;
        }
        m_pHero->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_pFoe->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}
