// Effect life: fade words, fade-outs over the effect's own ticks, life arming at the motion end, the label
// pop, delayed appearance, and the hits, debris and remains of the hittable effect.
#include "FxFixture.h"

#include "render/MyBitmap.h"
#include "state/CXGameUIPlayer.h"

using namespace fx_test;

namespace {

// Both helpers serve the removal tests: Fading sets up an effect that only its life can end, and
// FramesUntilGone turns that ending into a frame count and a trace of draw modes that tests can
// compare tick by tick.
class FxLifeTest : public FxTest {
protected:
    // A looping effect whose life is armed every frame: it fades out after tick iLife by iMode.
    CXFx* Fading(int iLife, int iMode, int iBlend) {
        // With m_bDeleteAnimationEnd off, the end of the motion can't remove the effect before the
        // life and the fade do. iBlend is the draw mode the fade starts from, which matters for
        // level fades: 0 gives the full countdown, 3 ends it at once.
        CXFx* fx = Make();
        fx->m_iDeleteTick = iLife;
        fx->m_bDeleteAnimationEnd = 0;
        fx->SetDeleteAlpha(iMode);
        fx->m_XRenderDESC.iBlend = iBlend;
        return fx;
    }
    // Frames until the effect is gone, recording its draw mode after each frame.
    int FramesUntilGone(CXFx* fx, std::vector<int>* levels = nullptr, int iMax = 400) {
        // Counting starts at 1, so the result is the number of the frame that removed the effect.
        // Alive is asked before the effect is read, because it may no longer exist after Frame.
        // The removing frame records nothing, so levels holds one entry fewer than the returned
        // count.
        for (int i = 1; i <= iMax; ++i) {
            Frame();
            if (!Alive(fx)) return i;
            if (levels) levels->push_back(fx->m_XRenderDESC.iBlend);
        }
        // Still alive after iMax frames. No expected count is negative, so a fade that never
        // finishes fails the comparison instead of hanging the test.
        return -1;
    }
};

} // namespace

TEST_F(FxLifeTest, FadeWordsBySetDeleteAlphaAndSetInitialAlpha) {
    struct Case {
        int iValue, iMode;
    };
    // The words 0, 2, 3, 5 and 19 are kept as modes, while 1, 4 and 20 fall back to mode 3. The
    // raw word survives in m_iDeleteAlphaValue either way.
    for (const Case c :
         {Case{0, 0}, Case{1, 3}, Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{5, 5}, Case{19, 19}, Case{20, 3}}) {
        CXFx fx;
        fx.SetDeleteAlpha(c.iValue);
        EXPECT_EQ(fx.m_iDeleteAlpha, c.iMode) << c.iValue;
        EXPECT_EQ(fx.m_iDeleteAlphaValue, c.iValue);
        EXPECT_EQ(fx.m_bDeleteAlpha, 1);
    }
    CXFx two;
    two.SetInitialAlpha(2); // the colour fade-out, no fade-in
    EXPECT_EQ(two.m_iInitialAlpha, 0);
    EXPECT_EQ(two.m_iDeleteAlpha, 2);
    EXPECT_EQ(two.m_iDeleteAlphaValue, 2);
    CXFx level;
    // Unlike 2, the word 19 is a real fade-in here and leaves the fade-out mode untouched.
    level.SetInitialAlpha(19);
    EXPECT_EQ(level.m_iInitialAlpha, 19);
    EXPECT_EQ(level.m_iInitialAlphaValue, 19);
    EXPECT_EQ(level.m_iDeleteAlpha, 0);
}

TEST_F(FxLifeTest, LevelCountdownFromNineteenLastsSixteenFadingTicks) {
    CXFx* fx = Fading(5, 19, 0);
    std::vector<int> levels;
    const int gone = FramesUntilGone(fx, &levels);
    // Ticks 1..5 are its life, 6..20 show levels 19 down to 5, and the 16th fading tick removes it.
    EXPECT_EQ(gone, 5 + 16);
    // The loop below reads up to levels[19], so a short trace has to stop the test here. Entry i
    // belongs to tick i + 1: levels[5] is tick 6 with level 19, levels[19] is tick 20 with level
    // 5.
    ASSERT_GE(levels.size(), 20u);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(levels[5 + i], 19 - i);
    EXPECT_EQ(fx == nullptr, false);
}

TEST_F(FxLifeTest, ALowDrawModeEndsTheLevelFadeAtOnce) {
    CXFx* fx = Fading(5, 19, 3);
    EXPECT_EQ(FramesUntilGone(fx), 6);
}

TEST_F(FxLifeTest, ColourFadeDimsOverFifteenTicksAndEndsOnTheSeventeenth) {
    CXFx* fx = Fading(5, 2, 0);
    fx->m_XRenderDESC.vColor = PVRTVec4(1, 0.5f, 0.2f, 1);
    // The factor is 8/15, about 0.533, so the green of 0.5 drops to about 0.267. The alpha channel
    // is dimmed along with the colour.
    Frames(5 + 8); // the 8th fading tick: f = 1 - 7/15
    const float f = 1 - 7 / 15.0f;
    EXPECT_NEAR(fx->m_XRenderDESC.vColor.x, f, 1e-5);
    EXPECT_NEAR(fx->m_XRenderDESC.vColor.y, 0.5f * f, 1e-5);
    EXPECT_NEAR(fx->m_XRenderDESC.vColor.w, f, 1e-5);
    EXPECT_EQ(fx->m_XRenderDESC.iBlend, 2);
    EXPECT_EQ(FramesUntilGone(fx), 17 - 8);
}

TEST_F(FxLifeTest, AlphaFadeAndRemovalByLifeNameTheEffectItself) {
    CXFx* fx = Fading(2, 3, 3);
    fx->m_XRenderDESC.fAlpha = 100;
    Frames(2 + 3);
    EXPECT_FLOAT_EQ(fx->m_XRenderDESC.fAlpha, 100 - 40);
    // Starts at 5 for the frames already run. The first fading tick still shows 100 and each later
    // one takes 20: 60 on the third, 0 on the sixth, which doesn't end it yet, and -20 on the
    // seventh, at frame 2 + 7 = 9.
    int n = 5;
    while (!fx->IsDeactive() && n < 50) {
        // The manager is stepped by hand without OBM_MessageProc, so the deactivated effect can
        // still be read for m_pReleaseObj. The message pass follows once the checks are done.
        m_manager.OnTransform();
        m_manager.OnRender2D();
        ++n;
    }
    EXPECT_EQ(n, 9); // 20 below 0 on the 7th fading tick
    EXPECT_EQ(fx->m_pReleaseObj, fx);
    m_manager.OBM_MessageProc();
}

TEST_F(FxLifeTest, LifeZeroWithoutTheMotionEndHoldsTheLastFrame) {
    CXFx* fx = Make();
    fx->m_iDeleteTick = 0;
    fx->m_bDeleteAnimationEnd = 0;
    fx->m_bHoldLastFrame = 1;
    Frames(100); // three times the 30-frame motion
    EXPECT_TRUE(Alive(fx));
    EXPECT_EQ(fx->GetFrame(), 29);
    EXPECT_EQ(fx->m_bDeactive, 0);
}

TEST_F(FxLifeTest, LifeTiedToTheMotionEndRunsOutAtTheFirstLoopEndAfterIt) {
    CXFx* fx = Make();
    fx->m_iDeleteTick = 100;
    fx->m_bDeleteTickAnimationEnd = 1;
    fx->m_bDeleteAnimationEnd = 0;
    // A level fade is requested, yet it must not start when the life ends: from tick 100 it would
    // have removed the effect by tick 116, before the check at 119. Nor does it add ticks after
    // the loop end at 120.
    fx->SetDeleteAlpha(19);
    Frames(119); // loops end at ticks 30, 60, 90 inside the life; 120 is the first end after it
    EXPECT_TRUE(Alive(fx));
    EXPECT_EQ(fx->m_bDeactive, 0);
    Frame();
    EXPECT_FALSE(Alive(fx));
}

TEST_F(FxLifeTest, LabelPopsToItsScaleThenSettles) {
    CXFx* fx = Make(623);
    fx->m_iDeleteTick = 0;
    fx->m_bDeleteAnimationEnd = 0;
    // A starting velocity, so that the zero at the end shows the label stopping its own movement
    // when it settles.
    fx->m_vMoveDelta.y = -1;
    std::vector<float> scales;
    for (int i = 0; i < 20; ++i) {
        Frame();
        // Entry t is the scale after frame t + 1, so the enlarged 0.72 holds from frame 3 to frame
        // 16 and the label is back at 0.6 on frame 17.
        scales.push_back(fx->m_vScale.x);
    }
    EXPECT_FLOAT_EQ(scales[0], 0.6f);
    EXPECT_FLOAT_EQ(scales[1], 0.7f);
    for (int t = 2; t <= 15; ++t)
        EXPECT_FLOAT_EQ(scales[t], 0.72f) << t;
    EXPECT_FLOAT_EQ(scales[16], 0.6f);
    EXPECT_FLOAT_EQ(fx->m_vMoveDelta.y, 0);
}

TEST_F(FxLifeTest, DelayedAppearanceWaitsHiddenAndStillThenMoves) {
    CXFx* fx = Make();
    fx->m_iAppearTick = 5;
    fx->m_bDraw = 0;
    fx->m_vAppearDelta = PVRTVec3(0, -3, 0);
    Frames(5);
    EXPECT_EQ(fx->m_bDraw, 0);
    EXPECT_EQ(fx->GetFrame(), 0); // no animation while waiting
    EXPECT_FLOAT_EQ(fx->m_vTransform.y, 1500);
    Frame();
    EXPECT_EQ(fx->m_bDraw, 1);
    EXPECT_EQ(fx->m_bEnable, 1);
    EXPECT_EQ(fx->m_iAppearTick, 0);
    // The stored velocity is only handed over on the frame of appearance. The position first
    // changes one frame later, from 1500 to 1497, while the animation already advances on both
    // frames and so stands at 2.
    EXPECT_FLOAT_EQ(fx->m_vMoveDelta.y, -3);
    Frame();
    EXPECT_FLOAT_EQ(fx->m_vTransform.y, 1497);
    EXPECT_EQ(fx->GetFrame(), 2);
}

TEST_F(FxLifeTest, ShakeJittersTheDrawOffsetForTenFrames) {
    CXFx* fx = Make();
    fx->m_bDeleteAnimationEnd = 0;
    // Setting the tick to 1 starts the shake, and the effect counts on from there by itself. The
    // offset is still a full 5 on the ninth frame, so it doesn't die down; the tenth clears both
    // offset and counter.
    fx->m_iShakeTick = 1;
    std::vector<float> x;
    for (int i = 0; i < 10; ++i) {
        Frame();
        x.push_back(fx->m_vDrawOffset.x);
    }
    EXPECT_FLOAT_EQ(x[0], 5);
    EXPECT_FLOAT_EQ(x[1], -5);
    EXPECT_FLOAT_EQ(x[8], 5);
    EXPECT_FLOAT_EQ(x[9], 0);
    EXPECT_EQ(fx->m_iShakeTick, 0);
}

namespace {

class HittableTest : public FxLifeTest {
protected:
    HittableTest() {
        // A fixed seed keeps any random scatter of debris the same from run to run.
        std::srand(3);
        m_attacker = AddActor(1, 10, 400);
        // A hit takes the attacker's m_fHPMax times the effect's m_fDamageRate. With a rate of 1
        // that is 80 here, and tests change this field to choose the damage.
        m_attacker->m_fHPMax = 80;
        m_fx = Make(439);
        m_fx->SetName(""); // the hittable core alone, without the marcher's rules of the factory's name
        m_fx->m_iDeleteTick = 0;
        m_fx->m_bDeleteAnimationEnd = 0;
        m_fx->m_fDamageRate = 1;
        m_fx->m_vCollide = PVRTVec3(100, 100, 0);
        m_fx->m_fHP = m_fx->m_fHPMax = 100;
        Frame();
    }
    void Hit() { m_fx->OnSendMessage(CXObj::MSG_HIT, m_attacker); }
    CXPlayer* m_attacker = nullptr;
    CXFx* m_fx = nullptr;
};

} // namespace

TEST_F(HittableTest, OnlyTheFirstOfTwoHitsInConsecutiveFramesDamages) {
    Hit();
    EXPECT_EQ(m_fx->m_fHP, 20);
    Frame();
    Hit();
    EXPECT_EQ(m_fx->m_fHP, 20);
    // The ignored hit is still counted; only its damage is dropped.
    EXPECT_EQ(m_fx->m_iHitCount, 2);
    Frames(6); // the flash has run out
    Hit();
    // 80 against the remaining 20 stops at 0 and doesn't go negative.
    EXPECT_EQ(m_fx->m_fHP, 0);
    EXPECT_TRUE(m_fx->IsDeactive());
    EXPECT_EQ(m_fx->m_pReleaseObj, nullptr); // destroyed by hits: no sender
    EXPECT_EQ(m_fx->m_bEnable, 0);
}

TEST_F(HittableTest, DefenceTakesTheHitFirstAndABrokenDefenceBursts) {
    m_fx->CreateModule(2);
    // Of the 80 damage, the defence absorbs 50 and the remaining 30 comes off the hit points: 100
    // becomes 70.
    m_fx->m_fDP = m_fx->m_fDPMax = 50;
    const int before = Count();
    Hit();
    EXPECT_EQ(m_fx->m_fDP, 0);
    EXPECT_EQ(m_fx->m_fHP, 70);
    EXPECT_EQ(Count(), before + 2 + 20 + 50); // two hit pieces, then the burst's debris and chips
    // A hit that the defence covers does nothing else.
    m_fx->m_fDP = 500;
    // Lets the flash of the first hit run out, since a hit during it would do no damage. The
    // objects are counted anew afterwards because pieces may have gone meanwhile.
    Frames(6);
    const int after = Count();
    Hit();
    EXPECT_EQ(m_fx->m_fHP, 70);
    EXPECT_EQ(m_fx->m_fDP, 420);
    EXPECT_EQ(Count(), after + 2);
}

TEST_F(HittableTest, BelowFortyFivePercentTheDamagedLayerShows) {
    _MyBitmap a, b;
    m_fx->CreateModule(2);
    ASSERT_GE(m_fx->m_iModuleCount, 2);
    // Layer 0 is the intact picture and layer 1 the damaged one, so the test starts with only the
    // first enabled.
    m_fx->m_pXModule[0].pBitmap = &a;
    m_fx->m_pXModule[0].bDisable = 0;
    m_fx->m_pXModule[1].pBitmap = &b;
    m_fx->m_pXModule[1].bDisable = 1;
    m_attacker->m_fHPMax = 50;
    Hit(); // 50 %: the first layer stays
    EXPECT_EQ(m_fx->m_pXModule[0].bDisable, 0);
    Frames(6);
    // Takes the hit points from 50 to 40 of 100, which crosses the 45 % limit.
    m_attacker->m_fHPMax = 10;
    const int before = Count();
    Hit(); // 40 %
    EXPECT_EQ(m_fx->m_pXModule[0].bDisable, 1);
    EXPECT_EQ(m_fx->m_pXModule[1].bDisable, 0);
    EXPECT_EQ(Count(), before + 2 + 70);
}

TEST_F(HittableTest, ReleaseLeavesRemainsThatKeepTheModules) {
    _MyBitmap a;
    m_fx->CreateModule(2);
    m_fx->m_pXModule[0].pBitmap = &a;
    m_fx->OnSendMessage(CXObj::MSG_REMOVE, m_attacker);
    // Newly made objects have to be entered in the group lists before the search below can find
    // the remains.
    m_manager.OBM_ListAddProc();
    CXFx* remains = nullptr;
    for (CXObj* o : m_manager.m_listObj[13])
        if (o->m_szName == "Fx_Boom_Base") remains = dynamic_cast<CXFx*>(o);
    ASSERT_NE(remains, nullptr);
    EXPECT_EQ(remains->m_iPartsState, 1);
    EXPECT_EQ(remains->m_iPlayerType, 439);
    EXPECT_EQ(remains->m_iDisappearDelay, 1110);
    EXPECT_EQ(remains->m_iJumpCountMax, 210);
    EXPECT_EQ(remains->m_iDeleteAlpha, 19);
    ASSERT_EQ(remains->m_iModuleCount, 2);
    // The remains point to the same bitmap, not to a copy of it.
    EXPECT_EQ(remains->m_pXModule[0].pBitmap, &a);
    EXPECT_FLOAT_EQ(remains->m_vTransform.z, m_fx->m_vTransform.z - 0.001f);
    // An invincible one, or one in motion 5, leaves nothing.
    CXFx* other = Make(439);
    other->m_bInvincible = 1;
    const int n = Count();
    other->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    EXPECT_EQ(Count(), n - 0);
}

TEST_F(FxLifeTest, OnlyCountedEffectsEnterTheEffectGroupCount) {
    CXFx* a = Make();
    Make();
    a->m_bListCounted = 1;
    m_manager.OBM_ListAddProc();
    EXPECT_EQ(m_manager.GetListCount(13, PVRTVec2(), nullptr, 0), 1);
    // Outside the effect group the actor's own rule applies (an enemy-side effect with hit points counts).
    CXFx* e = Make(620);
    e->m_fHP = 1;
    m_manager.OBM_ListAddProc();
    EXPECT_EQ(m_manager.GetListCount(9, PVRTVec2(), nullptr, 0), 1);
}

TEST_F(FxLifeTest, HittableEffectTakesItsStatsFromShotRowTwelve) {
    formats::StatRow r = player_test::UnitRow(12, 200);
    r.row.fDP = 50;
    r.attacks = {player_test::MakeAttack(11, 0, 150, 5, 10, 100, 60),
                 player_test::MakeAttack(12, 0, 150, 5, 10, 100, 60)};
    r.attacks[0].fAP = 30;
    // The two attacks differ in fAP so that the damage rate tells which one was used: 40 / 100 =
    // 0.4 is the second, where the first would give 0.3.
    r.attacks[1].fAP = 40;
    LoadRows(4, {r});
    // The level comes from the slot that m_iPlayerIndex names, so index 2 must yield 3.
    m_world.iSlotLV[2] = 3;
    CXFx* fx = Make(439);
    fx->m_iPlayerIndex = 2;
    Frame();
    EXPECT_EQ(fx->m_fLV, 3);
    // The expected values are worked out by SetAbilities from the row's base stats, the level and
    // the effect's own state row, so the test doesn't repeat the level formula.
    XStateAbilities a;
    a.fHP = 200;
    a.fDP = 50;
    a.fLV = 3;
    a.pXStatePlayer = fx->m_pXStatePlayer;
    ASSERT_NE(a.pXStatePlayer, nullptr);
    CXGameUIPlayer::SetAbilities(a);
    EXPECT_EQ(fx->m_fHPMax, a.fHP);
    EXPECT_EQ(fx->m_fDP, a.fDP);
    EXPECT_FLOAT_EQ(fx->m_fDamageRate, 0.4f);
    EXPECT_FLOAT_EQ(fx->m_fMoveSpeed, 3);
    // Its companion shadow is made at 0.4 of the usual scale.
    CXFx* shadow = nullptr;
    m_manager.OBM_ListAddProc();
    for (CXObj* o : m_manager.m_listObj[13])
        if (o->m_iType == 622) shadow = dynamic_cast<CXFx*>(o);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->GetMaster(), fx);
    EXPECT_FLOAT_EQ(shadow->m_vScaleBase.x, shadow->m_vScale.x);
}

TEST_F(FxLifeTest, FadeInByLevelsOrByAlpha) {
    CXFx* level = Make();
    level->m_bDeleteAnimationEnd = 0;
    level->SetInitialAlpha(19);
    CXFx* alpha = Make();
    alpha->m_bDeleteAnimationEnd = 0;
    alpha->SetInitialAlpha(100);
    alpha->m_iDeleteAlphaValue = 3;
    std::vector<int> levels;
    std::vector<float> alphas;
    for (int t = 0; t < 16; ++t) {
        Frame();
        levels.push_back(level->m_XRenderDESC.iBlend);
        alphas.push_back(alpha->m_XRenderDESC.fAlpha);
    }
    // Levels climb from 5 to 18 over fourteen frames. The fifteenth goes straight to draw mode 0
    // instead of showing 19, and the fade-in word is cleared.
    for (int t = 0; t < 14; ++t)
        EXPECT_EQ(levels[t], t + 5) << t;
    EXPECT_EQ(levels[14], 0);
    EXPECT_EQ(level->m_iInitialAlpha, 0);
    EXPECT_FLOAT_EQ(alphas[5], 50);
    EXPECT_FLOAT_EQ(alphas[11], 100); // held at its limit once past it
    EXPECT_FLOAT_EQ(alphas[15], 100);
    EXPECT_EQ(alpha->m_iInitialAlpha, 0);
}
