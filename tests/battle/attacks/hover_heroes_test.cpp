// Heroes 46, 47, 48, 54, 56, 57 and 60 on the fighter bench: the sleeping and falling volleys, the drop and
// the rise, the weapon bursts and blasts, the paced walk, the straight shots, and the carry slam with its
// poses, throw and slam-down.
#include "battle/attacks/FighterBench.h"
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/heroes/CXHoverSteps.h"
#include "render/VXSPRITE.h"
#include "state/CXGameUIPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

class HoverHeroesTest : public script_bench::FighterBench {
protected:
    // One tick of the attacker's script on its own (no actor core around it); what it made, in order.
    std::vector<CXPlayer*> Tick() {
        auto& q = Objects().m_listAddObj;
        const size_t n0 = q.size();
        // The member pointer is named first: written inline as m_u->*GetAttackScript(...), the sanitizer
        // build checked a wrong object for the call.
        CXPlayer* u = m_u;
        const CXPlayer::AttackScript fn = CXPlayer::GetAttackScript(CXPlayer::SCRIPT_PLAYER, u->m_iType);
        (u->*fn)(1);
        std::vector<CXPlayer*> v;
        for (size_t i = n0; i < q.size(); ++i)
            if (auto* p = dynamic_cast<CXPlayer*>(q[i])) v.push_back(p);
        return v;
    }
    std::vector<CXPlayer*> TickAt(int iMotion, int iFrame) {
        Start(iMotion, iFrame);
        return Tick();
    }
    static std::vector<CXPlayer*> Named(const std::vector<CXPlayer*>& v, const char* szName) {
        std::vector<CXPlayer*> r;
        for (CXPlayer* p : v)
            if (p->m_szName == szName) r.push_back(p);
        return r;
    }
    void Hovering(float h) {
        m_u->m_fAirSaved = m_u->m_fAir = h;
        m_u->m_iFly = h != 0 ? 1 : 0;
    }
    float s() const { return m_u->GetDirect(); }
    float sx() const { return m_u->m_vScale.x; }
};

// ---- Hero 46 ----

// Motion 10: two volleys of three shots, each volley asleep at one point, leaving 1, 3 and 5 ticks after
// its frame at 40 a tick, the hero's full hit points each.
TEST_F(HoverHeroesTest, SleepingVolleyLeavesOneAfterAnother) {
    Pair(46, 3000);
    for (int f : {9, 13}) {
        SCOPED_TRACE(f);
        const std::vector<CXPlayer*> v = TickAt(10, f);
        ASSERT_EQ(v.size(), 3u);
        const float dx = f == 9 ? 150.0f : 240.0f, dy = f == 9 ? 115.0f : 117.0f;
        for (size_t n = 0; n < 3; ++n) {
            auto* shot = dynamic_cast<CXShoot*>(v[n]);
            ASSERT_TRUE(shot);
            EXPECT_EQ(shot->m_iStartTick, static_cast<int>(1 + 2 * n));
            EXPECT_EQ(shot->m_bActive, 0);
            EXPECT_TRUE(script_bench::SameVec(shot->m_vMoveDelta, PVRTVec3()));
            EXPECT_FLOAT_EQ(shot->m_vStartMoveDelta.x, 40 * s());
            EXPECT_FLOAT_EQ(shot->m_vTransform.x - m_u->m_vTransform.x, s() * dx * sx());
            EXPECT_FLOAT_EQ(shot->m_vTransform.y - m_u->m_vTransform.y, -dy * sx());
            EXPECT_EQ(shot->m_fHP, m_u->m_fHPMax);
            EXPECT_EQ(shot->m_iHitType, 2);
            EXPECT_EQ(shot->m_iShootMotion, 10);
        }
    }
    // Played through, the six leave in turn: each starts to move on its own tick.
    Clear();
    Play(10, 400);
    const std::vector<script_bench::XMade> shots = Shots();
    ASSERT_EQ(shots.size(), 6u);
    EXPECT_EQ(Sounds(31), 2);
}

// Motion 11, frames 14 to 16: three falling shots each, 320, 440 and 560 ahead and 500 up, jittered and
// turned along their fall; the draws per shot are x, y and depth jitter, then vx and vy.
TEST_F(HoverHeroesTest, NineFallingShotsLandAheadAlongTheirAngles) {
    for (int iFacing : {0, 1}) {
        SCOPED_TRACE(iFacing);
        Pair(46, 3000);
        m_u->SetFlip(iFacing);
        const float sg = s();
        int iShots = 0;
        for (int f = 14; f <= 16; ++f) {
            std::srand(11 + f);
            const std::vector<CXPlayer*> v = Named(TickAt(11, f), "Hero40-Shoot02");
            std::srand(11 + f);
            ASSERT_EQ(v.size(), 3u);
            for (size_t n = 0; n < 3; ++n) {
                const float jx = float(std::rand() % 20 - 10), jy = float(std::rand() % 30),
                            jz = float(std::rand() % 20 - 10);
                const float vx = sg * float(std::rand() % 15 + 1), vy = float(35 + std::rand() % 8);
                auto* shot = dynamic_cast<CXShoot*>(v[n]);
                ASSERT_TRUE(shot);
                const PVRTVec3 d = shot->m_vTransform - m_u->m_vTransform;
                EXPECT_FLOAT_EQ(d.x, sg * (320 + 120 * float(n)) * sx() + sg * jx);
                EXPECT_FLOAT_EQ(d.y, -500 * sx() - jy);
                EXPECT_NEAR(d.z, -0.15f + jz, 1e-3f);
                EXPECT_GE(sg * d.x, 320 * sx() - 10);
                EXPECT_LE(sg * d.x, 560 * sx() + 10);
                EXPECT_TRUE(script_bench::SameVec(shot->m_vStartMoveDelta, PVRTVec3(vx, vy, 0)));
                EXPECT_NEAR(shot->m_vRotate.z, std::atan2(vy, std::fabs(vx)) * 180 / 3.14159265f, 1e-3f);
                EXPECT_EQ(shot->m_iStartTick, static_cast<int>(1 + 2 * n));
                EXPECT_FLOAT_EQ(shot->m_vScale.x, 1.9f * sx());
                ++iShots;
            }
        }
        EXPECT_EQ(iShots, 9);
        Part();
    }
}

// The drop and the rise by hover height: 46 leaves its hover line by its height at frame 22 and holds the
// attack on the ground, rising at 28 by as much; 48 drops 40 at frame 11 whatever its height and is back
// on its line at 34 without a step; 56 lands for the blow at 13 and rises at 19 by its height (with none
// it moves nothing); 60's low swing sinks to 100 above the ground at 4 and rises back at 27. Cut in
// between, the next stand puts 46 and 60 back on their lines.
TEST_F(HoverHeroesTest, DropAndRiseByHoverHeight) {
    constexpr float kAny = -1;
    struct Case {
        int hero;
        float gap;
        int motion, dropFrame, riseFrame;
        float hover;
        float drop;     // the move down at the drop
        float airDown;  // the hover height after the drop (kAny: not looked at)
        int flyDown;    // hovering after the drop (-1: not looked at)
        int landing;    // the attack held on the ground (-1: not looked at)
        bool hold;      // the attack hold set at the drop and cleared at the rise
        bool grab;      // the carry slam: the target held, the blow's burst made
        float rise;     // the move up at the rise
        int flyUp;      // hovering after the rise (-1: not looked at)
        bool cutIn;     // cut between the two, the next stand restores the height
    } cases[] = {
        {46, 3000, 11, 22, 28, 120, 120, 0, 0, 1, true, false, -120, 1, true},
        {48, 3000, 11, 11, 34, 0, 40, kAny, -1, -1, true, false, 0, 1, false},
        {48, 3000, 11, 11, 34, 120, 40, kAny, -1, -1, true, false, 0, 1, false},
        {48, 3000, 11, 11, 34, 300, 40, kAny, -1, -1, true, false, 0, 1, false},
        {56, 60, 12, 13, 19, 0, 0, kAny, -1, -1, true, true, 0, -1, false},
        {56, 60, 12, 13, 19, 150, 150, kAny, -1, -1, true, true, -150, -1, false},
        {60, 3000, 11, 4, 27, 250, 150, 100, 1, -1, false, false, -150, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << c.hero << " hovering " << c.hover);
        Pair(c.hero, c.gap);
        Hovering(c.hover);
        if (c.grab) Grab();
        const std::vector<CXPlayer*> made = TickAt(c.motion, c.dropFrame);
        EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, c.drop);
        if (c.hold) {
            EXPECT_EQ(m_u->m_iAttackHoldTick, 1);
        }
        if (c.airDown != kAny) {
            EXPECT_FLOAT_EQ(m_u->m_fAir, c.airDown);
        }
        if (c.flyDown >= 0) {
            EXPECT_EQ(m_u->m_iFly, c.flyDown);
        }
        if (c.landing >= 0) {
            EXPECT_EQ(m_u->m_bAttackLanding, c.landing);
        }
        if (c.grab) {
            EXPECT_EQ(Named(made, "Fx_Boom_Weapon").size(), 1u);
        }
        TickAt(c.motion, c.riseFrame);
        EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, c.rise);
        EXPECT_FLOAT_EQ(m_u->m_fAir, c.hover);
        if (c.flyUp >= 0) {
            EXPECT_EQ(m_u->m_iFly, c.flyUp);
        }
        if (c.hold) {
            EXPECT_EQ(m_u->m_iAttackHoldTick, 0);
        }
        if (c.cutIn) {
            TickAt(c.motion, c.dropFrame);
            TickAt(1, 0);
            if (c.flyUp >= 0) {
                EXPECT_EQ(m_u->m_iFly, c.flyUp);
            }
            EXPECT_FLOAT_EQ(m_u->m_fAir, c.hover);
        }
        Part();
    }
}

// ---- Hero 47 ----

// Motion 11: three near bursts on every tick of frame 8 and six far ones on every tick of frame 17, so
// their number grows with the frames' length; the far blast once, with the scene's battle sprite 0.
TEST_F(HoverHeroesTest, Hero47BurstsGrowWithFrameLengthAndTheFarBlastComesOnce) {
    Pair(47, 3000);
    int iTicks8 = 0, iTicks17 = 0;
    PlayWith(11, 600, [&] {});
    for (const script_bench::XTrace& t : m_trace) {
        if (t.iMotion != 11) continue;
        iTicks8 += t.iFrame == 8;
        iTicks17 += t.iFrame == 17;
    }
    ASSERT_GT(iTicks8, 1);
    int iNear = 0, iFar = 0, iBlast = 0;
    for (const script_bench::XMade& m : m_made) {
        if (m.strClass != "fx") continue;
        if (m.strName == "Fx_Boom_Weapon") (m.vOffset.x < 0 ? iNear : iFar) += 1;
        if (m.iMotion == 8 && std::fabs(m.vOffset.x - 1350 * sx()) < 1) ++iBlast;
    }
    EXPECT_EQ(iNear, 3 * iTicks8);
    EXPECT_EQ(iFar, 6 * iTicks17);
    EXPECT_EQ(iBlast, 1);
    // The blast's picture is the battle sprite, not the hero's.
    Start(11, 17);
    CXFx* blast = nullptr;
    for (CXPlayer* p : Tick())
        if (p->GetMotion() == 8 && p->m_szName.empty()) blast = dynamic_cast<CXFx*>(p);
    ASSERT_TRUE(blast);
    EXPECT_NE(blast->m_pXSprite, m_u->m_pXSprite);
    EXPECT_EQ(blast->m_pXSprite, World().fnLoadSpriteGameBattle(0));
}

// The ground wave of frame 3 follows the hero 970 behind it and is the hero's attached effect; a hero
// already removed leaves it following nothing.
TEST_F(HoverHeroesTest, Hero47GroundWaveFollowsTheHero) {
    for (bool bRemoved : {false, true}) {
        SCOPED_TRACE(bRemoved);
        Pair(47, 3000);
        if (bRemoved) m_u->m_iState = CXObj::STATE_DEACTIVE;
        std::vector<CXPlayer*> v = TickAt(11, 3);
        if (bRemoved) m_u->m_iState = 0;
        ASSERT_EQ(v.size(), 1u);
        CXPlayer* w = v[0];
        EXPECT_EQ(w->m_iType, 630);
        EXPECT_EQ(w->GetMotion(), 26);
        EXPECT_FLOAT_EQ(w->m_vLinkOffset.x, -970 * s());
        if (bRemoved) {
            EXPECT_EQ(w->GetFollowed(), nullptr);
        } else {
            EXPECT_EQ(w->GetFollowed(), m_u);
            EXPECT_EQ(m_u->m_ppTarget[CXPlayer::ID_TARGET_SLAVE].Get(), w);
        }
        Part();
    }
}

// The paced walk: 0.9 of the set-up speed on frames 2 and 6, 1.1 on the others, every tick from the set-up
// value (the factor never builds up); the run alike, each motion changing only its own speed.
// A hit that breaks a part of hero 47 in its attack does so once; its stand clears the mark, so a later hit
// breaks one again.
TEST_F(HoverHeroesTest, Hero47BreaksAPartAgainOnceItHasStood) {
    Pair(47, 3000);
    auto& q = Objects().m_listAddObj;
    auto breaks = [&] {
        Start(11, 5);
        const size_t n = q.size();
        m_u->SetDeletePartsModuleFx(32, m_u->m_vTransform);
        return q.size() - n;
    };
    ASSERT_EQ(breaks(), 1u);
    EXPECT_EQ(breaks(), 0u) << "once in one hit window";
    TickAt(1, 0);
    EXPECT_EQ(breaks(), 1u) << "the stand let the next hit break a part";
}

TEST_F(HoverHeroesTest, PacedWalkNeverAccumulates) {
    for (int iType : {47, 57}) {
        Pair(iType, 3000);
        const float walk = m_u->m_fSpeedWalkBase, run = m_u->m_fSpeedRunBase;
        for (int m : {2, 3})
            for (int pass = 0; pass < 3; ++pass)
                for (int f = 0; f < 8; ++f) {
                    SCOPED_TRACE(testing::Message() << iType << " motion " << m << " frame " << f);
                    m_u->m_fSpeedWalk = m_u->m_fSpeedRun = -1;
                    TickAt(m, f);
                    const float k = f == 2 || f == 6 ? 0.9f : 1.1f;
                    EXPECT_FLOAT_EQ(m == 2 ? m_u->m_fSpeedWalk : m_u->m_fSpeedRun, (m == 2 ? walk : run) * k);
                    EXPECT_FLOAT_EQ(m == 2 ? m_u->m_fSpeedRun : m_u->m_fSpeedWalk, -1);
                }
        Part();
    }
}

// ---- Hero 48 ----

// Frame 24: three bursts 300, 430 and 560 ahead; the first rises at once, the others hold still until their
// wake ticks 5 and 10 and then rise at 3 a tick.
TEST_F(HoverHeroesTest, Hero48DelayedBurstsRiseAtTheirWakeTicks) {
    Pair(48, 3000);
    m_bPin = true;
    const std::vector<CXPlayer*> v = Named(TickAt(11, 24), "Fx_Boom_Weapon");
    ASSERT_EQ(v.size(), 3u);
    std::vector<CXObjLink> links;
    std::vector<float> y0;
    for (int k = 0; k < 3; ++k) {
        auto* fx = dynamic_cast<CXFx*>(v[size_t(k)]);
        ASSERT_TRUE(fx);
        EXPECT_FLOAT_EQ(fx->m_vTransform.x - m_u->m_vTransform.x, s() * (300 + 130 * k) * sx());
        EXPECT_EQ(fx->m_iAppearTick, 5 * k);
        EXPECT_EQ(fx->m_iJumpCountMax, 15 + 5 * k);
        EXPECT_EQ(fx->m_iPlayerType, 48);
        EXPECT_FLOAT_EQ(fx->m_vMoveDelta.y, k == 0 ? -3.0f : 0.0f);
        links.emplace_back(fx);
        y0.push_back(fx->m_vTransform.y);
    }
    m_u->SetMotion(1);
    // Frame n of the world is the bursts' tick n - 1 (they join the world at the next update).
    std::vector<int> iRose(3, -1);
    for (int n = 0; n < 16; ++n) {
        Frame();
        for (int k = 0; k < 3; ++k) {
            CXObj* o = links[size_t(k)].Get();
            if (o && iRose[size_t(k)] < 0 && o->m_vTransform.y < y0[size_t(k)]) iRose[size_t(k)] = n;
        }
    }
    EXPECT_GE(iRose[0], 0);
    EXPECT_GT(iRose[1], iRose[0] + 3);
    EXPECT_GT(iRose[2], iRose[1] + 3);
}

// Motion 10, frame 2: the shot and the lifting missile, which locks on a live target only.
TEST_F(HoverHeroesTest, Hero48MissileLocksOnALiveTargetOnly) {
    Pair(48, 3000);
    for (bool bAlive : {true, false}) {
        SCOPED_TRACE(bAlive);
        m_t->m_fHP = bAlive ? 100 : 0;
        const std::vector<CXPlayer*> v = Named(TickAt(10, 2), "Hero48-Shoot-02");
        ASSERT_EQ(v.size(), 2u);
        auto* missile = dynamic_cast<CXShoot*>(v[1]);
        ASSERT_TRUE(missile);
        EXPECT_EQ(missile->m_bMissile, 1);
        EXPECT_EQ(missile->m_iLifeTick, 110);
        EXPECT_EQ(missile->m_ppTarget[CXPlayer::ID_TARGET_MISSILE].Get(), bAlive ? m_t : nullptr);
        EXPECT_EQ(dynamic_cast<CXShoot*>(v[0])->m_iRangeWait, 1);
    }
}

// ---- Hero 54 ----

// Motion 10 cut before frame 6 fires nothing; played on, sound 39 and shot S1 come on one tick.
TEST_F(HoverHeroesTest, Hero54FiresNothingWhenCutBeforeFrame6) {
    Pair(54, 3000);
    PlayWith(10, 400, [&] {
        if (m_u->GetFrame() == 5) m_u->SetMotion(32);
    });
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(Sounds(39), 0);
    Part();

    Pair(54, 3000);
    Play(10, 400);
    const std::vector<script_bench::XMade> s1 = Made("Hero08-Shoot");
    ASSERT_EQ(s1.size(), 1u);
    ASSERT_EQ(Sounds(39), 1);
    for (const script_bench::XSound& w : m_sounds)
        if (w.iWave == 39) {
            EXPECT_EQ(w.iTick, s1[0].iTick);
        }
}

// S1 carries three times the hero's full hit points, S2 a fixed 20; both fly straight ahead from their
// hit points.
TEST_F(HoverHeroesTest, Hero54ShotsHitPointsAndPlaces) {
    Pair(54, 3000);
    struct Case {
        int iMotion, iFrame;
        const char* szName;
        float dx, dy;
        int64_t fHP;
    };
    for (const Case& k : {Case{10, 6, "Hero08-Shoot", 200, 95, 3 * m_u->m_fHPMax},
                          Case{11, 9, "Hero08-Shoot-02", 100, 130, 20}}) {
        SCOPED_TRACE(k.szName);
        const std::vector<CXPlayer*> v = Named(TickAt(k.iMotion, k.iFrame), k.szName);
        ASSERT_EQ(v.size(), 1u);
        const PVRTVec3 d = v[0]->m_vTransform - m_u->m_vTransform;
        EXPECT_FLOAT_EQ(d.x, s() * k.dx * sx());
        EXPECT_FLOAT_EQ(d.y, -k.dy * sx());
        EXPECT_EQ(v[0]->m_fHP, k.fHP);
        EXPECT_TRUE(script_bench::SameVec(v[0]->m_vMoveDelta, PVRTVec3(20 * s(), 0, 0)));
    }
}

// ---- Hero 57 ----

// The two blasts stand 480 and 1010 ahead, on the other side when the hero faces left; the far one throws
// out larger particles for twice as long.
TEST_F(HoverHeroesTest, Hero57BlastsMirrorWhenFacingLeft) {
    for (int iFacing : {0, 1}) {
        SCOPED_TRACE(iFacing);
        Pair(57, 3000);
        m_u->SetFlip(iFacing);
        struct Case {
            int iFrame;
            float dx, vy, fRate;
            int iJump;
        };
        for (const Case& k : {Case{10, 480, -6, 1.3f, 15}, Case{14, 1010, -3, 1.6f, 30}}) {
            const std::vector<CXPlayer*> v = Named(TickAt(11, k.iFrame), "Fx_Boom_Weapon");
            ASSERT_EQ(v.size(), 1u);
            auto* fx = dynamic_cast<CXFx*>(v[0]);
            ASSERT_TRUE(fx);
            EXPECT_FLOAT_EQ(fx->m_vTransform.x - m_u->m_vTransform.x, (iFacing ? -1 : 1) * k.dx * sx());
            EXPECT_FLOAT_EQ(fx->m_vMoveDelta.y, k.vy);
            EXPECT_FLOAT_EQ(fx->m_vScaleBase.x, k.fRate);
            EXPECT_EQ(fx->m_iJumpCountMax, k.iJump);
        }
        Part();
    }
}

// ---- Carry slam (motion 12 of 56 and 60) ----

// Without a held unit frame 4 still dashes 20 a tick and frame 5 ends the attack.
TEST_F(HoverHeroesTest, CarryWithoutAHeldUnitEndsAtFrame5) {
    for (int iType : {56, 60}) {
        SCOPED_TRACE(iType);
        Pair(iType, 3000);
        TickAt(12, 4);
        EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.x, 20 * s());
        EXPECT_EQ(m_u->GetMotion(), 12);
        TickAt(12, 5);
        EXPECT_EQ(m_u->GetMotion(), 1);
        Part();
    }
}

// The held unit takes the pose of each frame: offset from the hero (plus the hero's move of the tick),
// facing the hero, its motion and frame held; 56 throws it at frame 17, 60 slams it down at 14.
TEST_F(HoverHeroesTest, CarriedUnitTakesItsPosesAndIsThrownOrSlammed) {
    struct Pose {
        int iFrame;
        float dx, dy;
        int iMotion, iHeldFrame;
    };
    for (int iType : {56, 60}) {
        SCOPED_TRACE(iType);
        Pair(iType, 60);
        Grab();
        const float z0 = m_t->m_vTransform.z;
        const Pose poses56[] = {{4, 160, 60, 33, 0}, {9, 200, 100, 35, 0}, {13, 350, 5, 36, 1}};
        const Pose poses60[] = {{4, 160, 60, 33, 0}, {8, 83, 170, 33, 0}, {13, 150, 170, 33, 0}};
        for (const Pose& p : iType == 56 ? poses56 : poses60) {
            SCOPED_TRACE(p.iFrame);
            TickAt(12, p.iFrame);
            const PVRTVec3 d = m_t->m_vTransform - (m_u->m_vTransform + m_u->m_vMoveDelta);
            EXPECT_FLOAT_EQ(d.x, p.dx * s() * sx());
            EXPECT_FLOAT_EQ(d.y, -p.dy * sx());
            EXPECT_EQ(m_t->GetMotion(), p.iMotion);
            EXPECT_EQ(m_t->GetFrame(), p.iHeldFrame);
            EXPECT_EQ(m_t->m_bAnimation, 0);
            EXPECT_NE(m_t->IsFlip(), m_u->IsFlip());
            EXPECT_FLOAT_EQ(m_t->m_fGrabDepth, z0);
        }
        TickAt(12, iType == 56 ? 17 : 14);
        EXPECT_EQ(m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), nullptr);
        EXPECT_EQ(m_t->m_bAnimation, 1);
        EXPECT_FLOAT_EQ(m_t->m_fGrabDepth, 0);
        if (iType == 56) {
            EXPECT_EQ(m_t->GetMotion(), 44);
            EXPECT_TRUE(script_bench::SameVec(m_t->m_XMotionDamage.vJump, PVRTVec3(7 * s(), -12, 0)));
        } else {
            EXPECT_EQ(m_t->GetMotion(), 36);
            EXPECT_TRUE(script_bench::SameVec(m_t->m_XMotionDamage.vJump, PVRTVec3(35 * s(), 30, 0)));
            EXPECT_TRUE(script_bench::SameVec(m_t->m_XMotionDamage.vKnockBackNext, PVRTVec3(5 * s(), -5, 0)));
            EXPECT_EQ(m_t->m_XMotionDamage.iJumpState, 8);
            EXPECT_EQ(m_t->m_iFrameCount, m_t->GetFrame() + 1);
        }
        Part();
    }
}

// A held object that is not a unit is not carried; the throw only lets it go.
TEST_F(HoverHeroesTest, HeldNonUnitIsNotMovedOnlyReleased) {
    for (int iType : {56, 60}) {
        SCOPED_TRACE(iType);
        Pair(iType, 3000);
        CXFx* fx = m_t->CreateFx(619, -1, 0, m_t->m_vTransform);
        ASSERT_TRUE(fx);
        const PVRTVec3 at = fx->m_vTransform;
        m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = fx;
        for (int f = 4; f <= 13; ++f) {
            TickAt(12, f);
            EXPECT_TRUE(script_bench::SameVec(fx->m_vTransform, at)) << f;
            EXPECT_EQ(m_u->GetMotion(), 12);
        }
        TickAt(12, iType == 56 ? 17 : 14);
        EXPECT_TRUE(script_bench::SameVec(fx->m_vTransform, at));
        EXPECT_EQ(m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), nullptr);
        Part();
    }
}

// A pose asks for a motion or frame the held unit's sprite lacks: the motion is kept within the sprite's
// motions and the frame within the motion's frames, 0 for a motion without any.
TEST_F(HoverHeroesTest, PoseBeyondTheHeldSpriteShowsItsLastFrame) {
    std::vector<VXSPRITEFRAME> frame(1);
    frame[0].Reset();
    std::vector<VXSPRITEMOTION> motions(37, VXSPRITEMOTION{0, 1, nullptr});
    motions[36] = VXSPRITEMOTION{1, 1, frame.data()};
    VXSPRITE spr{};
    spr.pMotion = motions.data();
    spr.nSprCount = 37;
    Pair(56, 60);
    Grab();
    VXSPRITE* own = m_t->m_pXSprite;
    m_t->m_pXSprite = &spr;
    // Frame 13 asks for motion 36, frame 1: a one-frame motion 36 shows frame 0.
    TickAt(12, 13);
    EXPECT_EQ(m_t->GetMotion(), 36);
    EXPECT_EQ(m_t->GetFrame(), 0);
    EXPECT_EQ(m_t->m_iFrameCount, 1);
    // Motion 35 has no frames; a sprite of 30 motions shows its last.
    TickAt(12, 9);
    EXPECT_EQ(m_t->GetMotion(), 35);
    EXPECT_EQ(m_t->GetFrame(), 0);
    EXPECT_EQ(m_t->m_iFrameCount, 0);
    spr.nSprCount = 30;
    TickAt(12, 13);
    EXPECT_EQ(m_t->GetMotion(), 29);
    EXPECT_EQ(m_t->GetFrame(), 0);
    m_t->m_pXSprite = own;
}

// A target beyond the reach: the hero runs (motion 3) at its run speed with the carry slam queued, and
// the slam starts again from frame 0 when the run ends.
TEST_F(HoverHeroesTest, CarryApproachRunsAndRestartsAtFrame0) {
    Pair(56, 1200);
    Start(12);
    Tick();
    EXPECT_EQ(m_u->GetMotion(), 3);
    EXPECT_EQ(m_u->m_iApproachMotion, 12);
    EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.x, m_u->m_fSpeedRun * s());
    // At the end of the run the motion starts over; its first tick takes the run as done.
    Start(12);
    m_u->m_iApproachMotion = 12;
    m_u->m_fApproachReach = 0;
    Tick();
    EXPECT_EQ(m_u->GetMotion(), 12);
    EXPECT_EQ(m_u->m_iApproachMotion, 0);
    EXPECT_EQ(m_u->m_bAttackEntry, 1);
    // A base or a locked target is not run at: the attack ends.
    m_t->m_bNoGrab = 1;
    Start(12);
    Tick();
    EXPECT_EQ(m_u->GetMotion(), 1);
}

// ---- Heroes 49 and 50 ----

// Hero 49's motion 11: two flicker images on every tick of frames 8 and 9, 795 ahead, rising 2 a tick;
// those of frame 8 fade (draw mode 3, alpha drawn after the place), and an image made on a hero tick that
// is a multiple of 3 faces the other way.
TEST_F(HoverHeroesTest, Hero49FlickerImagesPerTickTurnedOnEveryThirdTick) {
    Pair(49, 3000);
    for (int f : {8, 9}) {
        for (int64_t t : {int64_t(7), int64_t(9)}) {
            SCOPED_TRACE(testing::Message() << "frame " << f << " tick " << t);
            m_u->m_iCurTick = t;
            std::srand(5);
            Start(11, f);
            const std::vector<CXPlayer*> v = Tick();
            std::srand(5);
            ASSERT_EQ(v.size(), 2u);
            for (CXPlayer* p : v) {
                const float rx = float(std::rand() % 100 - 50), ry = float(std::rand() % 100 - 210);
                EXPECT_EQ(p->GetMotion(), 27);
                EXPECT_FLOAT_EQ(p->m_vTransform.x - m_u->m_vTransform.x, (795 * s() + rx) * sx());
                EXPECT_FLOAT_EQ(p->m_vTransform.y - m_u->m_vTransform.y, ry * sx());
                EXPECT_FLOAT_EQ(p->m_vMoveDelta.y, -2);
                EXPECT_EQ(p->IsFlip() != m_u->IsFlip(), t % 3 == 0);
                if (f == 8) {
                    EXPECT_EQ(p->m_XRenderDESC.iBlend, 3);
                    EXPECT_FLOAT_EQ(p->m_XRenderDESC.fAlpha, 255.0f - float(std::rand() % 100));
                } else {
                    EXPECT_EQ(p->m_XRenderDESC.iBlend, 0);
                }
            }
        }
    }
}

// Hero 50's motion 10 plays on to its shot at frame 32 with a living target; with a dead one it ends after
// frame 23 and fires nothing, and motion 11 ends after frame 31 without the drop alike. Without a target the
// motions are told to end after those frames.
TEST_F(HoverHeroesTest, Hero50EndsItsLongAttacksWithoutALivingTarget) {
    for (bool bAlive : {true, false}) {
        SCOPED_TRACE(bAlive);
        Pair(50, 3000);
        Hovering(120);
        auto hold = [&] {
            if (!bAlive) m_t->m_fHP = 0;
        };
        hold();
        int iLast10 = 0;
        PlayWith(10, 600, [&] {
            if (m_u->GetMotion() == 10) iLast10 = std::max(iLast10, m_u->GetFrame());
            hold();
        });
        EXPECT_EQ(Made("Hero50-Shoot01").size(), bAlive ? 1u : 0u);
        EXPECT_EQ(iLast10, bAlive ? CXAttackRunner::GetNamedFrameCount(50, 10) - 1 : 23);
        int iLast11 = 0;
        bool bDropped = false;
        PlayWith(11, 800, [&] {
            if (m_u->GetMotion() == 11) iLast11 = std::max(iLast11, m_u->GetFrame());
            bDropped = bDropped || m_u->m_iFly == 0;
            hold();
        });
        if (!bAlive) {
            EXPECT_EQ(iLast11, 31);
        }
        EXPECT_EQ(bDropped, bAlive);
        Part();
    }
    Pair(50, 3000);
    m_u->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Reset();
    TickAt(10, 23);
    EXPECT_EQ(m_u->m_iAttackEndFrame, 23);
    TickAt(11, 0);
    EXPECT_EQ(m_u->m_iAttackEndFrame, 0);
    TickAt(11, 31);
    EXPECT_EQ(m_u->m_iAttackEndFrame, 31);
}

// The long shot carries half the hero's full hit points, halved as a whole number (through a float the
// digits above 2^24 went).
TEST_F(HoverHeroesTest, Hero50ShotCarriesHalfTheHitPointsExactly) {
    Pair(50, 3000);
    for (int64_t hp : {int64_t(1000), (int64_t(1) << 25) + 3, int64_t(9000000000001)}) {
        m_u->m_fHPMax = hp;
        const std::vector<CXPlayer*> v = Named(TickAt(10, 32), "Hero50-Shoot01");
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0]->m_fHP, hp / 2) << hp;
        EXPECT_FLOAT_EQ(v[0]->m_vTransform.x - m_u->m_vTransform.x, 500 * s() * sx());
    }
}

// The drop of motion 11 leaves the two attack flags as they were; that of motion 12 sets both.
TEST_F(HoverHeroesTest, Hero50DropsSetDifferentAttackFlags) {
    Pair(50, 60);
    Hovering(120);
    m_u->m_iAttackHoldTick = 0;
    m_u->m_bAttackLanding = 0;
    TickAt(11, 45);
    EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, 120);
    EXPECT_EQ(m_u->m_iFly, 0);
    EXPECT_EQ(m_u->m_iAttackHoldTick, 0);
    EXPECT_EQ(m_u->m_bAttackLanding, 0);
    TickAt(11, 47);
    EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, -120);
    Grab();
    TickAt(12, 13);
    EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, 120);
    EXPECT_EQ(m_u->m_iAttackHoldTick, 1);
    EXPECT_EQ(m_u->m_bAttackLanding, 1);
}

// Hero 50's carried unit is 809 ahead at frame 20 and thrown from 878 at 21 into motion 44 at (7 s, -12);
// no tick before lets the hold go.
TEST_F(HoverHeroesTest, Hero50CarriesFarAndThrowsFrom878) {
    Pair(50, 60);
    Grab();
    for (int f = 4; f <= 20; ++f) {
        TickAt(12, f);
        ASSERT_EQ(m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), m_t) << f;
    }
    EXPECT_FLOAT_EQ(m_t->m_vTransform.x - m_u->m_vTransform.x, 809 * s() * sx());
    EXPECT_FLOAT_EQ(m_t->m_vTransform.y - m_u->m_vTransform.y, -10 * sx());
    EXPECT_EQ(m_t->GetMotion(), 36);
    TickAt(12, 21);
    EXPECT_EQ(m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), nullptr);
    EXPECT_FLOAT_EQ(m_t->m_vTransform.x - m_u->m_vTransform.x, 878 * s() * sx());
    EXPECT_EQ(m_t->GetMotion(), 44);
    EXPECT_TRUE(script_bench::SameVec(m_t->m_XMotionDamage.vJump, PVRTVec3(7 * s(), -12, 0)));
}

// ---- Heroes 51, 52 and 53 ----

// Hero 51's motion 11 sinks at its walk speed on each tick of frames 0 and 1 and is then put exactly on
// the ground line; motion 12's second drop clears the hold flag that its first one set.
TEST_F(HoverHeroesTest, Hero51SinksToTheGroundLineAndItsSecondDropClearsTheHold) {
    Pair(51, 3000);
    Hovering(120);
    for (int f : {0, 1}) {
        TickAt(11, f);
        EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, m_u->m_fSpeedWalk) << f;
        EXPECT_EQ(m_u->m_iFly, 0);
    }
    m_u->m_vTransform.y = CXPlayer::c_fGround - 37;
    TickAt(11, 2);
    EXPECT_FLOAT_EQ(m_u->m_vTransform.y, CXPlayer::c_fGround);
    TickAt(11, 25);
    EXPECT_EQ(m_u->m_iFly, 1);
    EXPECT_FLOAT_EQ(m_u->m_fAir, 120);

    TickAt(12, 14);
    EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, 120);
    EXPECT_EQ(m_u->m_iAttackHoldTick, 1);
    EXPECT_EQ(m_u->m_bAttackLanding, 1);
    m_u->m_bAttackLanding = 0;
    m_u->m_iAttackHoldTick = 1;
    const std::vector<CXPlayer*> v = TickAt(12, 44);
    EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, 120);
    EXPECT_EQ(m_u->m_iAttackHoldTick, 0);
    EXPECT_EQ(m_u->m_bAttackLanding, 0);
    EXPECT_EQ(Named(v, "Fx_Boom_Weapon").size(), 1u);
}

// Hero 52 makes three images on each of frames 12 to 21, thirty in all; each draws its facing, x, y and
// angle in that order.
TEST_F(HoverHeroesTest, Hero52ScattersThirtyImages) {
    Pair(52, 3000);
    int n = 0;
    for (int f = 10; f <= 22; ++f) {
        std::srand(100 + f);
        const std::vector<CXPlayer*> v = TickAt(11, f);
        std::srand(100 + f);
        if (f < 12 || f > 21) {
            EXPECT_TRUE(v.empty()) << f;
            continue;
        }
        ASSERT_EQ(v.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const float k = i < 2 ? 1.5f : 1.3f;
            const int iFlip = std::rand() % 2;
            const float dx = float(std::rand() % 700 + 100), dy = float(std::rand() % 200 + 130);
            const float a = float(std::rand() % 360);
            EXPECT_EQ(v[i]->GetMotion(), i < 2 ? 22 : 23);
            EXPECT_EQ(v[i]->IsFlip(), iFlip);
            EXPECT_NEAR(v[i]->m_vTransform.x - m_u->m_vTransform.x, s() * dx * 0.8f * k * sx(), 1e-2f);
            EXPECT_NEAR(v[i]->m_vTransform.y - m_u->m_vTransform.y, -dy * 0.8f * k * sx(), 1e-2f);
            EXPECT_FLOAT_EQ(v[i]->m_vRotate.z, a);
            EXPECT_FLOAT_EQ(v[i]->m_vScale.x, k * sx());
            ++n;
        }
    }
    EXPECT_EQ(n, 30);
}

// Hero 53's frame 14: six spikes in two depth rows and eight ground pieces, waking in a wave from the hero
// outward; without a target none, while the ground blast of frame 15 still comes.
TEST_F(HoverHeroesTest, Hero53RaisesFourteenSleepersOnlyAtATarget) {
    Pair(53, 3000);
    const std::vector<CXPlayer*> v = TickAt(11, 14);
    ASSERT_EQ(v.size(), 14u);
    const float k = 1.35f * sx();
    struct Want {
        float d, dz;
        int iWake;
        bool bShot;
    };
    const Want want[] = {
        {365, -20, 1, true}, {515, -20, 3, true}, {665, -20, 5, true},
        {365, 20, 1, true},  {515, 20, 3, true},  {665, 20, 5, true},
        {815, -20, 7, false}, {965, -20, 9, false}, {815, 20, 7, false}, {965, 20, 9, false},
        {115, -20, 1, false}, {-35, -20, 3, false}, {115, 20, 1, false}, {-35, 20, 3, false},
    };
    for (size_t i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        CXPlayer* p = v[i];
        EXPECT_FLOAT_EQ(p->m_vTransform.x - m_u->m_vTransform.x, s() * want[i].d * k);
        EXPECT_FLOAT_EQ(p->m_vTransform.y, CXPlayer::c_fGround);
        EXPECT_NEAR(p->m_vTransform.z - m_u->m_vTransform.z, -0.15f + want[i].dz * k, 1e-3f);
        if (want[i].bShot) {
            auto* shot = dynamic_cast<CXShoot*>(p);
            ASSERT_TRUE(shot);
            EXPECT_EQ(shot->m_szName, "Hero43-Shoot-02");
            EXPECT_EQ(shot->m_iStartTick, want[i].iWake);
            EXPECT_EQ(shot->m_iAttackDownHit, 2);
            EXPECT_EQ(shot->m_bFadeLow, 0) << "spikes are drawn whole below the low line";
        } else {
            auto* fx = dynamic_cast<CXFx*>(p);
            ASSERT_TRUE(fx);
            EXPECT_EQ(fx->m_iAppearTick, want[i].iWake);
            EXPECT_EQ(fx->IsFlip() != m_u->IsFlip(), want[i].d < 500);
            EXPECT_EQ(fx->m_bFadeLow, want[i].d > 500 ? 0 : 1) << "only the far pieces are drawn whole";
        }
    }
    m_u->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Reset();
    EXPECT_TRUE(TickAt(11, 14).empty());
    EXPECT_EQ(TickAt(11, 15).size(), 2u);
}

// Battle sprite 88 is used as the scene has it: with the slot empty, the spikes, pieces and blast are made
// without a picture and wake, draw and strike without a crash.
TEST_F(HoverHeroesTest, Hero53SleepersWithoutAPictureRunSafely) {
    Pair(53, 400);
    World().fnGetSpriteGameBattle = [](int) -> VXSPRITE* { return nullptr; };
    ASSERT_EQ(CXHoverSteps::GetBattleSprite(*m_u, 88), nullptr);
    const std::vector<CXPlayer*> v = TickAt(11, 14);
    ASSERT_EQ(v.size(), 14u);
    for (CXPlayer* p : v)
        EXPECT_EQ(p->m_pXSprite, nullptr);
    std::vector<CXObjLink> spikes;
    for (CXPlayer* p : v)
        if (dynamic_cast<CXShoot*>(p)) spikes.push_back(p);
    ASSERT_EQ(spikes.size(), 6u);
    m_u->SetMotion(1);
    for (int i = 0; i < 30; ++i)
        Frame();
    for (size_t i = 0; i < spikes.size(); ++i)
        EXPECT_EQ(spikes[i].Get(), nullptr) << "spike " << i << " woke, struck and is gone";
}

// ---- Hero 59 ----

// The dormant trio goes only at a living target; at a dead or missing one nothing is fired while the
// sounds still play.
TEST_F(HoverHeroesTest, Hero59TrioOnlyAtALivingTarget) {
    enum { ALIVE, DEAD, NONE };
    for (int k : {ALIVE, DEAD, NONE}) {
        SCOPED_TRACE(k);
        Pair(59, 3000);
        if (k == DEAD) m_t->m_fHP = 0;
        if (k == NONE) m_u->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Reset();
        m_sounds.clear();
        const std::vector<CXPlayer*> v = Named(TickAt(11, 7), "Hero59-Shoot02");
        EXPECT_EQ(Sounds(21), 1);
        if (k != ALIVE) {
            EXPECT_TRUE(v.empty());
        } else {
            ASSERT_EQ(v.size(), 3u);
            const int wake[] = {1, 8, 15};
            const float dx[] = {150, -100, -100};
            for (size_t i = 0; i < 3; ++i) {
                auto* shot = dynamic_cast<CXShoot*>(v[i]);
                EXPECT_EQ(shot->m_iStartTick, wake[i]);
                EXPECT_FLOAT_EQ(shot->m_vTransform.x - m_u->m_vTransform.x, dx[i] * s() * sx());
                EXPECT_EQ(shot->m_fHP, m_u->m_fHPMax);
            }
        }
        Part();
    }
}

// The row of five: unscaled offsets 200 to 880 ahead (behind facing left), alternating depths, a fifth of
// the power and hit points, waking every third tick; with sheet 89's slot empty the shots have no picture
// and still sleep, wake and fly without a crash.
TEST_F(HoverHeroesTest, Hero59RowOfFiveFromAnEmptySheet) {
    for (int iFacing : {0, 1}) {
        SCOPED_TRACE(iFacing);
        Pair(59, 600);
        World().fnGetSpriteGameBattle = [](int) -> VXSPRITE* { return nullptr; };
        m_u->SetFlip(iFacing);
        m_u->m_vScale = PVRTVec3(1.5f, 1.5f, 1.5f);
        m_u->m_fHPMax = 1001;
        const std::vector<CXPlayer*> v = Named(TickAt(12, 7), "Hero46-Shoot-03");
        ASSERT_EQ(v.size(), 5u);
        const float sg = iFacing ? -1.0f : 1.0f;
        const int64_t ap = static_cast<int64_t>(0.2f * CXGameUIPlayer::GetAbilitiesAP(m_u, -1));
        for (size_t i = 0; i < 5; ++i) {
            auto* shot = dynamic_cast<CXShoot*>(v[i]);
            ASSERT_TRUE(shot);
            EXPECT_FLOAT_EQ(shot->m_vTransform.x - m_u->m_vTransform.x, sg * (200 + 170 * float(i)));
            EXPECT_NEAR(shot->m_vTransform.z - m_u->m_vTransform.z, -0.15f + (i % 2 ? 50 : -50), 1e-3f);
            EXPECT_EQ(shot->m_iStartTick, static_cast<int>(1 + 3 * i));
            EXPECT_EQ(shot->m_fHP, 200);
            EXPECT_EQ(shot->m_fAP, ap);
            EXPECT_EQ(shot->m_pXSprite, nullptr);
        }
        m_u->SetMotion(1);
        for (int i = 0; i < 40; ++i)
            Frame();
        Part();
    }
}

// ---- Heroes 55, 61 and 62 ----

// Hero 55 lands at frame 33 and lifts at 41 by its hover height (with none it moves nothing but still sets
// and clears the hold); its dust comes once on each of frames 33 to 38.
TEST_F(HoverHeroesTest, Hero55PoundsWithDustOncePerFrame) {
    Pair(55, 3000);
    for (float h : {0.0f, 90.0f}) {
        SCOPED_TRACE(h);
        Hovering(h);
        TickAt(12, 33);
        EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, h);
        EXPECT_EQ(m_u->m_iAttackHoldTick, 1);
        EXPECT_EQ(m_u->m_bAttackLanding, 1);
        TickAt(12, 41);
        EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, -h);
        EXPECT_EQ(m_u->m_iAttackHoldTick, 0);
        EXPECT_FLOAT_EQ(m_u->m_fAir, h);
    }
    // The dust throws pieces of the stage background's debris sheet (here the hero's own sprite stands in):
    // count the ticks of frames 32 to 39 that throw any.
    const auto sheets = World().fnGetSpriteGameBattle;
    VXSPRITE* debris = m_u->m_pXSprite;
    World().fnGetSpriteGameBattle = [&](int n) {
        return n == XBattleWorld::c_iBackGndFxSlot ? debris : sheets ? sheets(n) : nullptr;
    };
    int iFrames = 0;
    for (int f = 32; f <= 39; ++f)
        for (int t = 0; t < 3; ++t) {
            Start(12, f);
            m_u->m_iFrameStepTick = t;
            const bool bMade = !Named(Tick(), "Enemy27_Boom01").empty();
            if (bMade) {
                EXPECT_EQ(t, 0) << f;
                EXPECT_GE(f, 33);
                EXPECT_LE(f, 38);
                ++iFrames;
            }
        }
    World().fnGetSpriteGameBattle = sheets;
    EXPECT_EQ(iFrames, 6);
}

// A spray makes three pieces a tick for i = -2, 0, 2; D2's rise 10 a frame and 5 a tick.
TEST_F(HoverHeroesTest, SpraysThrowThreePiecesATickAndD2Rises) {
    Pair(61, 3000);
    std::srand(3);
    std::vector<CXPlayer*> v = TickAt(10, 5);
    ASSERT_EQ(v.size(), 3u);
    // D1: ahead 270 give or take 125, speed (R(6) - 3) + i / 4, curve values whole.
    std::srand(3);
    for (int i : {-2, 0, 2}) {
        auto* fx = dynamic_cast<CXFx*>(v[size_t(i / 2 + 1)]);
        ASSERT_TRUE(fx);
        const int n = m_u->m_pXSprite->pMotion[25].nFrameCount;
        EXPECT_EQ(fx->GetFrame(), std::rand() % n);
        const float rx = std::fmod(float(std::rand()), 250.0f);
        EXPECT_FLOAT_EQ(fx->m_vTransform.x - m_u->m_vTransform.x, 270 * s() + rx - 125);
        for (int k = 0; k < 4; ++k)
            std::rand(); // y, z, scale, facing
        EXPECT_FLOAT_EQ(fx->m_vMoveDelta.x, float(std::rand() % 6 - 3) + 0.25f * float(i));
        for (int k = 0; k < 6; ++k)
            std::rand(); // angle, step, speed, spin
        EXPECT_EQ(fx->m_bJump, 1);
        EXPECT_EQ(fx->m_bAnimation, 0);
        EXPECT_EQ(fx->m_iJumpCountMax, 2);
    }
    // D2 on frames 5 and 9 and ticks 0 and 2: with the same draws, higher by 10 a frame and 5 a tick.
    auto y = [&](int f, int t) {
        std::srand(9);
        Start(11, f);
        m_u->m_iFrameStepTick = t;
        const std::vector<CXPlayer*> w = Tick();
        EXPECT_EQ(w.size(), 3u);
        return w.empty() ? 0.0f : w[0]->m_vTransform.y - m_u->m_vTransform.y;
    };
    EXPECT_FLOAT_EQ(y(5, 0) - y(9, 0), 40);
    EXPECT_FLOAT_EQ(y(5, 0) - y(5, 2), 10);
    EXPECT_TRUE(TickAt(11, 6).empty());
}

// Motion 12 of 61 and 62 is nothing of theirs: no set-up, no move, nothing made.
TEST_F(HoverHeroesTest, Heroes61And62DoNothingInMotion12) {
    for (int iType : {61, 62}) {
        SCOPED_TRACE(iType);
        Pair(iType, 3000);
        for (int f = 0; f < 10; ++f) {
            m_u->m_vMoveDelta = PVRTVec3(3, 4, 0);
            m_u->m_bAttackReaction = 0;
            EXPECT_TRUE(TickAt(12, f).empty());
            EXPECT_TRUE(script_bench::SameVec(m_u->m_vMoveDelta, PVRTVec3(3, 4, 0)));
            EXPECT_EQ(m_u->m_bAttackReaction, 0);
        }
        Part();
    }
}

// Hero 62's spray draws from UI sheet 95 as the scene has it: empty here, its pieces have no picture, show
// frame 0 (the frame's draw is still made, so the later draws keep their order), and fly and land safely.
TEST_F(HoverHeroesTest, Hero62SprayFromAnEmptySheetRunsSafely) {
    Pair(62, 400);
    ASSERT_EQ(CXHoverSteps::GetBattleSprite(*m_u, 95), nullptr);
    std::srand(21);
    const std::vector<CXPlayer*> v = TickAt(10, 3);
    ASSERT_EQ(v.size(), 3u);
    std::srand(21);
    std::rand(); // the frame's draw
    const float rx = std::fmod(float(std::rand()), 250.0f);
    EXPECT_EQ(v[0]->m_pXSprite, nullptr);
    EXPECT_EQ(v[0]->GetFrame(), 0);
    EXPECT_FLOAT_EQ(v[0]->m_vTransform.x - m_u->m_vTransform.x, 270 * s() + rx - 125);
    std::vector<CXObjLink> pieces(v.begin(), v.end());
    m_u->SetMotion(1);
    for (int i = 0; i < 60; ++i)
        Frame();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const CXPlayer* p = pieces[i].As<CXPlayer>();
        ASSERT_NE(p, nullptr) << "piece " << i << " is gone";
        EXPECT_FLOAT_EQ(p->m_vTransform.y, CXPlayer::c_fGround) << "piece " << i << " landed";
    }
}

// The scripts are reached through the dispatch and name their frames for the demo sprites (sounds too).
TEST_F(HoverHeroesTest, ScriptsAreDispatchedAndNameTheirFrames) {
    struct Case {
        int iType, iMotion, iFrames;
    };
    for (const Case& k : {Case{46, 11, 29}, Case{47, 11, 18}, Case{48, 11, 35}, Case{49, 11, 15}, Case{50, 11, 50},
                          Case{50, 12, 24}, Case{51, 12, 56}, Case{52, 11, 22},
                          Case{53, 11, 20}, Case{54, 10, 7}, Case{55, 12, 46},
                          Case{61, 11, 26}, Case{62, 11, 32}, Case{56, 12, 20}, Case{57, 10, 16}, Case{57, 11, 15},
                          Case{60, 13, 15}}) {
        SCOPED_TRACE(k.iType);
        EXPECT_NE(CXPlayer::GetAttackScript(CXPlayer::SCRIPT_PLAYER, k.iType), nullptr);
        EXPECT_EQ(CXAttackRunner::GetNamedFrameCount(k.iType, k.iMotion), k.iFrames);
    }
    // 46, 61 and 62 have no motion 12; 47, 48, 54 and 57 spin.
    for (int iType : {46, 61, 62})
        EXPECT_EQ(CXAttackRunner::GetNamedFrameCount(iType, 12), 0) << iType;
    EXPECT_EQ(CXAttackRunner::GetNamedFrameCount(57, 12), 10);
}

} // namespace
