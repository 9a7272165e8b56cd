// The base attack scripts on the script bench: rain shots by frame length and the near rule, the walk
// sound of every second loop, 545's idle glow, 547's sweep, 544's aimed shot, 548's charge, and 549
// holding and throwing the units it caught.
#include "battle/attacks/ScriptBench.h"
#include "battle/objects/CXBox.h"

#include <algorithm>
#include <cstdlib>

using script_bench::ScriptBench;

// Builds one base at a time on the emptied field and checks what its attack script queues, plays
// and changes. Some tests run whole frames through PlayBase, which gathers the base's shots while
// the bench's frame routine records effects and sounds. Others set motion, frame and tick by hand
// and call the script directly, so no other logic moves the units in between. Those direct calls
// leave their objects in the add queue, so such tests compare its size before and after. The shot
// list is kept apart from the bench's records and outlives a call to Base.
class BaseScriptTest : public ScriptBench {
protected:
    // A base of that type for a side (10 player, 9 enemy), set up by its first frame.
    CXBox* Base(int iType, int iSide, float x) {
        // A type that is not created as a CXBox gives nullptr, which is why the tests assert the
        // result before using it.
        auto* b = dynamic_cast<CXBox*>(CXCreateObj::Set(iType));
        if (!b) return nullptr;
        b->m_vTransform = PVRTVec3(x, CXPlayer::c_fGround - b->m_fAir, 600);
        b->SetBaseIndex(iSide == 10 ? 0 : 1);
        b->SetFlip(iSide == 9 ? 1 : 0);
        Frame();
        // The set-up frame runs the base's own logic, so x is written again afterwards to make the
        // tests' offsets start from an exact place. The large health pool keeps stray hits from
        // ending the base during a play.
        b->m_vTransform.x = x;
        b->m_fHP = b->m_fHPMax = 1 << 20;
        // Whatever the set-up frame made or sounded is dropped here, so later counts start from
        // zero. The shots in m_shots are not cleared.
        m_made.clear();
        m_sounds.clear();
        return b;
    }
    // Plays a motion from frame 0 with frames of k ticks for n ticks; the shots queued are read each tick.
    void PlayBase(CXPlayer* b, int iMotion, int k, int n) {
        m_attacker = CXObjLink(b);
        b->SetMotion(iMotion);
        b->SetFrame(0);
        b->ResetAnimationTick();
        b->m_fAnimationDelay = 100.0f * static_cast<float>(k);
        // The play ends early once the script or the base's logic leaves the motion, so shots of a
        // following motion are not counted. The frame on which the motion changes is still read.
        for (int i = 0; i < n && b->GetMotion() == iMotion; ++i) {
            // The delay is set again before each frame, so a value written during the previous
            // frame cannot change the frame length. A delay of 100 is one tick, so k = 2 gives 200
            // and two ticks a frame.
            b->m_fAnimationDelay = 100.0f * static_cast<float>(k);
            Frame();
            // The add queue holds only what this frame made.
            for (CXObj* o : Objects().m_listAddObj)
                if (auto* s = dynamic_cast<CXShoot*>(o); s && s->GetOwner() == b) {
                    // The values are copied at the end of the frame that made the shot, before the
                    // shot's first update. The x offset is signed: a base facing left gives a
                    // negative one.
                    m_shots.push_back({s->m_szName, s->m_iType, s->m_bInvincible, s->m_fStunRate, s->m_iShooterGroup,
                                       s->m_vTransform.x - b->m_vTransform.x, s->m_vMoveDelta});
                }
        }
    }
    struct XShotSeen {
        std::string strName;
        int iType, bAbility;
        float fRate;
        int iSide;
        float dx;
        PVRTVec3 vMove;
    };
    // Grows over successive plays, so a test that counts shots clears it before calling PlayBase.
    std::vector<XShotSeen> m_shots;
    std::vector<script_bench::XMade> Fx(int iMotion) const {
        std::vector<script_bench::XMade> v;
        for (const script_bench::XMade& m : m_made)
            if (m.strClass == "fx" && m.iType == 619 && m.iMotion == iMotion) v.push_back(m);
        return v;
    }
    int Sounds(int iWave) const {
        int n = 0;
        for (const script_bench::XSound& w : m_sounds)
            n += w.iWave == iWave;
        return n;
    }
};

// Each row plays 24 frames, which take 24 ticks at k = 1 and 48 at k = 2. The shot count follows
// the ticks, 6 against 12, while offsets, speeds and the near flag stay the same.
TEST_F(BaseScriptTest, RainShotsFollowTheFrameLengthAndFallUnderTheNearRule) {
    struct Case {
        int iType, iSide, k;
        size_t count;
        float fRate;
    } cases[] = {
        {541, 10, 1, 6, 5}, {541, 10, 2, 12, 5}, {550, 9, 2, 12, 90}, {552, 9, 1, 6, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iType << " side " << c.iSide << ", " << c.k << "-tick frames");
        CXBox* b = Base(c.iType, c.iSide, 3000);
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->m_pXStatePlayer);
        m_shots.clear();
        PlayBase(b, 10, c.k, 24 * c.k);
        ASSERT_EQ(m_shots.size(), c.count);
        // Mirrors the expected values for the enemy side: its shots start 200 times the scale to
        // the left and fly at -50.
        const float s = c.iSide == 9 ? -1.0f : 1.0f;
        for (size_t i = 0; i < m_shots.size(); ++i) {
            const XShotSeen& v = m_shots[i];
            EXPECT_EQ(v.strName, "Enemy21_Shoot01");
            EXPECT_EQ(v.iType, c.iSide == 9 ? 426 : 425);
            EXPECT_EQ(v.iSide, c.iSide);
            EXPECT_FLOAT_EQ(v.dx, s * 200 * b->m_vScale.x);
            EXPECT_FLOAT_EQ(v.vMove.x, s * 50);
            EXPECT_EQ(v.bAbility, 1) << "200 ahead is inside 500";
            EXPECT_FLOAT_EQ(v.fRate, c.fRate);
        }
        // The slopes run 35, 29, 23, 17, 11 from frame 14.
        EXPECT_FLOAT_EQ(m_shots[0].vMove.y, 35);
        EXPECT_FLOAT_EQ(m_shots[1].vMove.y, 29);
        // The message only marks the base; the frame after it carries out the removal, so the next
        // row does not share the field with this base.
        b->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

TEST_F(BaseScriptTest, TheNearRuleEndsFiveHundredAhead) {
    // The shot starts 200 times the scale ahead: 2.4 gives 480, inside the limit, and 2.5 gives
    // exactly 500, which already counts as outside.
    for (float sc : {2.4f, 2.5f}) {
        for (int side : {10, 9}) {
            SCOPED_TRACE(testing::Message() << "scale " << sc << " side " << side);
            CXBox* b = Base(541, side, 3000);
            ASSERT_TRUE(b);
            b->m_vScale = PVRTVec3(sc, sc, sc);
            m_shots.clear();
            PlayBase(b, 10, 1, 24);
            ASSERT_FALSE(m_shots.empty());
            EXPECT_EQ(m_shots[0].bAbility, sc < 2.5f ? 1 : 0);
            b->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
            Frame();
        }
    }
}

TEST_F(BaseScriptTest, WalkSoundPlaysEverySecondLoopOnlyInGroupSeven) {
    CXBox* b = Base(541, 10, 3000);
    ASSERT_TRUE(b);
    // The walk is the base's own logic's to start; the script sees ten loops through its first frame.
    auto loop = [b](int iMotion, int64_t tick) {
        // One loop is two script calls on the motion's first frame, with step ticks 0 and 1. Ten
        // loops must raise the count by ten, not twenty, so only one of the two calls may count.
        b->SetMotion(iMotion);
        b->SetFrame(0);
        b->m_iFrameStepTick = 0;
        b->m_iCurTick = tick;
        b->SetBaseAttack01();
        b->m_iFrameStepTick = 1;
        b->m_iCurTick = tick + 1;
        b->SetBaseAttack01();
    };
    b->m_iWalkSoundCount = 0;
    // Walking forward (2) and back (28) alternate and share one count, giving five sounds in ten
    // loops. The ticks stay between 1 and 11, below the first dust tick of 20.
    for (int i = 0; i < 10; ++i)
        loop(i % 2 ? 28 : 2, 1 + i);
    EXPECT_EQ(Sounds(36), 5);
    EXPECT_EQ(b->m_iWalkSoundCount, 10);
    EXPECT_EQ(b->m_bHitMotionForceEx, 1) << "541 walks with its attack words up";
    // Standing clears the count.
    loop(1, 1);
    EXPECT_EQ(b->m_iWalkSoundCount, 0);
    EXPECT_EQ(b->m_bHitMotionForceEx, 0);
    // Walk dust every 20 ticks, before the base walking forward and behind it walking back.
    const size_t n = Objects().m_listAddObj.size();
    // Each loop covers its tick and the next one. 40 and 60 are multiples of 20 and give one dust
    // each; the third loop sees 61 and 62 and gives none, hence two new objects.
    loop(2, 40);
    loop(28, 60);
    loop(2, 61);
    ASSERT_EQ(Objects().m_listAddObj.size() - n, 2u);
    CXObj* front = Objects().m_listAddObj[n];
    CXObj* back = Objects().m_listAddObj[n + 1];
    EXPECT_EQ(front->GetMotion(), 19);
    EXPECT_GT(front->m_vTransform.x, b->m_vTransform.x);
    EXPECT_LT(back->m_vTransform.x, b->m_vTransform.x);
    EXPECT_EQ(back->IsFlip(), 1);
    // Outside group 7: no sound and no count.
    m_sounds.clear();
    // The script is called directly, so the changed group matters only to it; group 7 is put back
    // before any frame runs again.
    b->m_iGroup = 13;
    b->m_iWalkSoundCount = 0;
    loop(2, 3);
    EXPECT_EQ(Sounds(36), 0);
    EXPECT_EQ(b->m_iWalkSoundCount, 0);
    b->m_iGroup = 7;
}

TEST_F(BaseScriptTest, IdleGlowOfFiveFortyFiveByTick) {
    CXBox* b = Base(545, 10, 3000);
    ASSERT_TRUE(b);
    b->SetMotion(1);
    struct Case {
        int64_t tick;
        size_t count;
    } cases[] = {{1200, 4}, {600, 3}, {400, 3}, {300, 2}, {100, 1}, {150, 0}};
    // The counts fit glows with periods of 100, 200, 300 and 400 ticks: 1200 is a multiple of all
    // four, 600 of the first three, 400 of 100, 200 and 400, 300 of 100 and 300, and 150 of none.
    for (const Case& c : cases) {
        const size_t n = Objects().m_listAddObj.size();
        b->m_iCurTick = c.tick;
        b->SetBaseAttack05();
        EXPECT_EQ(Objects().m_listAddObj.size() - n, c.count) << c.tick;
    }
}

TEST_F(BaseScriptTest, SweepOfFiveFortySevenEveryTickOfFramesSixteenToTwentyTwo) {
    CXBox* b = Base(547, 10, 3000);
    ASSERT_TRUE(b);
    m_shots.clear();
    PlayBase(b, 10, 2, 48);
    const std::vector<script_bench::XMade> sweep = Fx(26);
    ASSERT_EQ(sweep.size(), 14u); // 7 frames of 2 ticks
    // The sweep moves 200 a frame before scaling: frame 16 gives 3200 - 2743 = 457 and frame 22
    // gives 4400 - 2743 = 1657.
    EXPECT_FLOAT_EQ(sweep.front().vOffset.x, (200 * 16 - 2743) * b->m_vScale.x);
    EXPECT_FLOAT_EQ(sweep.back().vOffset.x, (200 * 22 - 2743) * b->m_vScale.x);
    EXPECT_EQ(sweep.front().iLife, 10);
    EXPECT_EQ(m_shots.size(), 12u) << "its rain runs on frames 13-18";
    EXPECT_EQ(Sounds(39), 1);
}

TEST_F(BaseScriptTest, AimedShotAndFlashOfFiveFortyFour) {
    CXBox* b = Base(544, 10, 3000);
    ASSERT_TRUE(b);
    CXPlayer* t = AddUnit(106, 9, 3800);
    ASSERT_TRUE(t);
    Frame();
    // The target slot is filled by hand after a full frame with the unit on the field, so the shot
    // does not depend on the base finding a target itself.
    b->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = t;
    m_shots.clear();
    PlayBase(b, 10, 1, 24);
    ASSERT_EQ(m_shots.size(), 1u);
    EXPECT_EQ(m_shots[0].strName, "Base04_Shoot01");
    EXPECT_FLOAT_EQ(m_shots[0].dx, 235 * b->m_vScale.x);
    EXPECT_EQ(Fx(23).size(), 1u);
    EXPECT_EQ(Sounds(0), 1);
}

TEST_F(BaseScriptTest, FiveFortyEightClearsItsChargeEvenWhenInactive) {
    CXBox* b = Base(548, 9, 3000);
    ASSERT_TRUE(b);
    b->m_bActive = 0;
    b->m_fBaseCharge = 40;
    b->SetBaseAttack08();
    EXPECT_EQ(b->m_fBaseCharge, 0);
    // The other bases do nothing while inactive.
    CXBox* r = Base(541, 10, 2000);
    ASSERT_TRUE(r);
    r->m_bActive = 0;
    r->SetMotion(1);
    // Standing would clear this count in an active base, as the walk test shows, so a count still
    // at 3 proves that the script left early.
    r->m_iWalkSoundCount = 3;
    r->SetBaseAttack01();
    EXPECT_EQ(r->m_iWalkSoundCount, 3);
}

TEST_F(BaseScriptTest, FiveFortyNineHoldsThreeUnitsAndThrowsThemAtFrameFourteen) {
    CXBox* b = Base(549, 9, 3000);
    ASSERT_TRUE(b);
    CXPlayer* u[3] = {};
    for (int i = 0; i < 3; ++i) {
        u[i] = AddUnit(1, 10, 2700 + 20.0f * static_cast<float>(i));
        ASSERT_TRUE(u[i]);
    }
    Frame();
    for (int i = 0; i < 3; ++i)
        b->m_pBaseHeld[i] = u[i];
    const float z0 = u[1]->m_vTransform.z;
    // The group is changed after the unit is in its slot, so this tests a unit that becomes
    // invalid while held, not one that was never caught.
    u[2]->m_iGroup = 13; // left the units' groups: kept in its slot, never moved
    const PVRTVec3 p2 = u[2]->m_vTransform;
    b->SetMotion(10);
    b->SetFrame(9);
    b->m_iFrameStepTick = 0;
    b->SetBaseAttack201();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(u[i]->GetMotion(), 33);
        EXPECT_EQ(u[i]->IsFlip(), i % 2);
        EXPECT_FLOAT_EQ(u[i]->m_vRotate.z, static_cast<float>(10 * i - 10));
        EXPECT_FLOAT_EQ(u[i]->m_vTransform.z, b->m_vTransform.z + 0.001f);
        EXPECT_EQ(u[i]->m_bAnimation, 0);
        EXPECT_EQ(u[i]->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), b);
    }
    EXPECT_FLOAT_EQ(u[1]->m_vTransform.x - u[0]->m_vTransform.x, 20);
    // While held, a unit is drawn at the base's depth, so its own depth is saved here for the
    // throw to restore.
    EXPECT_FLOAT_EQ(u[1]->m_fGrabDepth, z0);
    EXPECT_TRUE(script_bench::SameVec(u[2]->m_vTransform, p2));
    EXPECT_EQ(b->m_pBaseHeld[2].Get(), u[2]);
    EXPECT_TRUE(script_bench::SameVec(b->m_vMoveDelta, PVRTVec3()));
    EXPECT_EQ(b->m_iInvincible, 1);

    b->SetFrame(14);
    b->m_iFrameStepTick = 0;
    b->SetBaseAttack201();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(u[i]->GetMotion(), 45);
        EXPECT_EQ(u[i]->m_bThrown, 1);
        EXPECT_EQ(u[i]->m_bAnimation, 1);
        EXPECT_EQ(u[i]->m_XMotionDamage.iHit, 1);
        EXPECT_EQ(u[i]->m_XMotionDamage.iJumpState, 2);
        // The base is flipped to face left, so a positive x speed throws the units behind it.
        EXPECT_FLOAT_EQ(u[i]->m_XMotionDamage.vJump.x, 2) << "the base faces left";
        EXPECT_FLOAT_EQ(u[i]->m_XMotionDamage.vJump.y, -2);
        // The saved depth comes back limited to the band from 550 to 700. The depth of the second
        // unit stands for both, which relies on the units having started at the same depth.
        EXPECT_FLOAT_EQ(u[i]->m_vTransform.z, std::clamp(z0, 550.0f, 700.0f));
        EXPECT_EQ(u[i]->m_fGrabDepth, 0);
    }
    // The third slot is emptied too, although its unit was neither posed nor thrown.
    for (const CXObjLink& l : b->m_pBaseHeld)
        EXPECT_EQ(l.Get(), nullptr);
    u[2]->m_iGroup = 10;

    // Outside its attacks the base is not invincible.
    b->SetMotion(1);
    b->SetBaseAttack201();
    EXPECT_EQ(b->m_iInvincible, 0);
}

TEST_F(BaseScriptTest, FiveFortyThreeFiresThreeGroupsAndAGroundBurstWithoutParent) {
    for (bool bSheet : {true, false}) {
        SCOPED_TRACE(bSheet ? "sheet 85 loaded" : "sheet 85 empty");
        CXBox* b = Base(543, 9, 3000);
        ASSERT_TRUE(b);
        VXSPRITE* sheet = bSheet ? static_cast<VXSPRITE*>(b->m_pXSprite) : nullptr;
        // The pointer is captured by value because the function stays in the world after this
        // pass, when the local variable is gone. With an empty sheet the bursts must still appear,
        // only without a sprite.
        World().fnGetSpriteGameBattle = [sheet](int n) { return n == 85 ? sheet : nullptr; };
        int a = 0, bs = 0, c = 0;
        // The motion is played by a loop of its own because PlayBase keeps only shots owned by the
        // base and would miss the bursts, which have no owner.
        m_attacker = CXObjLink(b);
        b->SetMotion(10);
        b->SetFrame(0);
        b->ResetAnimationTick();
        for (int i = 0; i < 48 && b->GetMotion() == 10; ++i) {
            // 200 is two ticks a frame, so 48 ticks cover 24 frames. The two owned groups fire on
            // each tick, while a burst comes once per odd frame from 9 to 17.
            b->m_fAnimationDelay = 200;
            Frame();
            for (CXObj* o : Objects().m_listAddObj) {
                auto* s = dynamic_cast<CXShoot*>(o);
                if (!s) continue;
                if (s->GetOwner() == b) {
                    (s->m_szName.empty() ? a : bs) += 1;
                    EXPECT_EQ(s->m_iShooterGroup, 9);
                } else if (!s->GetOwner() && s->m_iType == 426 && s->GetMotion() == 0) {
                    ++c;
                    EXPECT_EQ(s->m_iShooterGroup, 0) << "no side";
                    EXPECT_EQ(s->m_iAttackDownHit, 2);
                    EXPECT_EQ(s->IsFlip(), 1);
                    EXPECT_FLOAT_EQ(s->m_fRange, 0);
                    EXPECT_EQ(s->m_pXSprite, sheet);
                }
            }
        }
        EXPECT_EQ(a, 10);  // frames 6-10, two ticks each
        EXPECT_EQ(bs, 16); // frames 10-17
        EXPECT_EQ(c, 5);   // frames 9, 11, 13, 15, 17
        EXPECT_EQ(Sounds(32), 5);
        EXPECT_EQ(Sounds(46), 1);
        // The bursts without a parent play out and end.
        for (int i = 0; i < 10; ++i)
            Frame();
        b->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
        m_sounds.clear();
    }
}
