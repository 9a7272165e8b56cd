// Heroes 15 and 17, their enemy copies 128 and 129, the gunners (130, 131 and hero copies 27, 36) and the
// dashers, hopper and brawler (132 to 137, the armed variants and hero copies) on the script bench.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/ScriptBench.h"
#include "battle/core/XBattleWorld.h"
#include "render/CXRender2D.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

using script_bench::ScriptBench;
using script_bench::XMade;

class UnitScriptTest : public ScriptBench {
protected:
    CXPlayer* Unit(int iType, int iGroup, float x) {
        CXPlayer* u = AddUnit(iType, iGroup, x);
        if (!u) return nullptr;
        Frame();
        u->m_fHP = u->m_fHPMax = 1 << 24;
        u->m_vTransform.x = x;
        u->m_vTransform.y = CXPlayer::c_fGround;
        return u;
    }
    // The attacker faces a target fGap ahead; both stay put unless a script moves them.
    void Pair(int iType, int iGroup, float fGap = 900, int iTarget = 0) {
        const float s = iGroup == 9 ? -1.0f : 1.0f;
        m_u = Unit(iType, iGroup, 2500);
        m_t = Unit(iTarget != 0 ? iTarget : (iGroup == 9 ? 1 : 106), iGroup == 9 ? 10 : 9, 2500 + s * fGap);
        ASSERT_TRUE(m_u && m_t);
        testing_support::HoldAttacks(*m_t);
        m_t->SetMotion(1);
        m_u->SetFlip(s > 0 ? 0 : 1);
        m_u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_t;
        Clear();
    }
    void Clear() {
        m_made.clear();
        m_sounds.clear();
        m_trace.clear();
    }
    // Plays the motion with frames of k ticks (0: the sprite's) until the unit leaves it or n frames ran.
    void PlayMotion(int iMotion, int k, int n, int iFrom = 0) {
        m_attacker = CXObjLink(m_u);
        m_u->SetMotion(iMotion);
        m_u->SetFrame(iFrom);
        m_u->ResetAnimationTick();
        m_u->m_fAnimationDelay = 100.0f * static_cast<float>(k);
        for (int i = 0; i < n; ++i) {
            Frame();
            if (m_u->GetMotion() != iMotion) break;
        }
    }
    std::vector<XMade> Made(const char* szClass, const char* szName = nullptr) const {
        std::vector<XMade> v;
        for (const XMade& m : m_made)
            if (m.strClass == szClass && m.pOwner != m_t && (!szName || m.strName == szName)) v.push_back(m);
        return v;
    }
    int Sounds(int iWave) const {
        return static_cast<int>(std::count_if(m_sounds.begin(), m_sounds.end(),
                                              [&](const script_bench::XSound& w) { return w.iWave == iWave; }));
    }
    // Times the traced unit entered that frame of that motion.
    int Passes(int iMotion, int iFrame) const {
        int n = 0;
        for (size_t i = 0; i < m_trace.size(); ++i)
            if (m_trace[i].iMotion == iMotion && m_trace[i].iFrame == iFrame &&
                (i == 0 || m_trace[i - 1].iFrame != iFrame || m_trace[i - 1].iMotion != iMotion))
                ++n;
        return n;
    }
    const script_bench::XTrace* At(int iTick) const {
        for (const script_bench::XTrace& t : m_trace)
            if (t.iTick == iTick) return &t;
        return nullptr;
    }
    int SpriteFrames(int iMotion) const {
        const VXSPRITE* s = m_u->m_pXSprite;
        return s && s->pMotion && iMotion < s->nSprCount ? s->pMotion[iMotion].nFrameCount : -1;
    }
    CXPlayer* m_u = nullptr;
    CXPlayer* m_t = nullptr;
};

// ---- Hero 15 ----

// An air grab that holds nothing at frame 1 falls in motion 5 with one frame less while airborne; on the
// ground with no vertical speed it plays on.
TEST_F(UnitScriptTest, Hero15AirGrabMissFallsOnlyInTheAir) {
    for (bool bAir : {true, false}) {
        SCOPED_TRACE(bAir ? "in the air" : "on the ground");
        Pair(15, 10, 900);
        m_u->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Reset(); // no jump at the target on frame 0
        m_attacker = CXObjLink(m_u);
        m_u->SetMotion(18);
        m_u->SetFrame(1);
        m_u->ResetAnimationTick();
        m_u->m_fAnimationDelay = 300;
        if (bAir) {
            m_u->m_vTransform.y = CXPlayer::c_fGround - 300;
            m_u->m_XMotionDamage.vJump.y = 2;
        }
        const int full = m_u->m_iFrameCount;
        Frame();
        if (bAir) {
            EXPECT_EQ(m_u->GetMotion(), 5);
            EXPECT_EQ(m_u->m_iFrameCount, std::max(1, SpriteFrames(5) - 1));
        } else {
            EXPECT_EQ(m_u->GetMotion(), 18);
            EXPECT_EQ(m_u->m_iFrameCount, full);
        }
        m_u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

// The slam puts the victim 110 x scale in front at the hero's height, throws it down and turns it; the
// grab is let go.
TEST_F(UnitScriptTest, Hero15SlamPlacesTheVictimAndLetsGo) {
    Pair(15, 10, 60, 106);
    m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = m_t;
    m_attacker = CXObjLink(m_u);
    m_u->SetMotion(18);
    m_u->SetFrame(4);
    m_u->ResetAnimationTick();
    m_u->m_fAnimationDelay = 300;
    const float x = m_u->m_vTransform.x, y = m_u->m_vTransform.y, sx = m_u->m_vScale.x;
    CXAttackRunner::Run(*m_u, *CXAttackRunner::GetScript(CXPlayer::SCRIPT_PLAYER, 15), 1);
    EXPECT_EQ(m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), nullptr);
    EXPECT_NEAR(m_t->m_vTransform.x, x + 110 * sx, 0.01f);
    EXPECT_NEAR(m_t->m_vTransform.y, y, 0.01f);
    EXPECT_EQ(m_t->GetMotion(), 36);
    EXPECT_TRUE(script_bench::SameVec(m_t->m_XMotionDamage.vJump, PVRTVec3(20, 25, 0)));
    EXPECT_TRUE(script_bench::SameVec(m_t->m_XMotionDamage.vKnockBackNext, PVRTVec3(5, -5, 0)));
    EXPECT_EQ(m_t->m_XMotionDamage.iJumpState, 8);
    EXPECT_EQ(m_t->m_iFrameCount, m_t->GetFrame() + 1);
    EXPECT_NE(m_t->IsFlip(), m_u->IsFlip());
}

// A steered hero 15 in motion 8 or 9 with a queued air grab near its target stays there; unsteered it
// starts the grab.
TEST_F(UnitScriptTest, Hero15SteeredStaysInItsJump) {
    for (bool bSteered : {true, false})
        for (int m : {8, 9}) {
            SCOPED_TRACE(testing::Message() << m << (bSteered ? " steered" : " free"));
            Pair(15, 10, 100, 106);
            World().pJoyControl = bSteered ? CXObjLink(m_u) : CXObjLink();
            m_u->SetMotion(m);
            m_u->m_XMotionDamage.iJumpTick = 4;
            m_u->m_XMotionDamage.vJump.y = 3;
            m_u->m_iMotionJumpAttack = 18;
            m_u->m_bAttackTouch1 = 1;
            CXAttackRunner::Run(*m_u, *CXAttackRunner::GetScript(CXPlayer::SCRIPT_PLAYER, 15), 1);
            EXPECT_EQ(m_u->GetMotion(), bSteered ? m : 18);
            World().pJoyControl = CXObjLink();
            m_u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
            m_t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
            Frame();
        }
}

TEST_F(UnitScriptTest, Hero15TypesAndNoStepInMotionsOneToFour) {
    const XAttackScript& s = *CXAttackRunner::GetScript(CXPlayer::SCRIPT_PLAYER, 15);
    for (int t : {15, 152, 154})
        EXPECT_TRUE(CXAttackRunner::IsAdmitted(s, t, 0)) << t;
    EXPECT_FALSE(CXAttackRunner::IsAdmitted(s, 17, 0));
    for (int m = 1; m <= 4; ++m)
        EXPECT_EQ(CXAttackRunner::GetNamedFrameCount(s, m), 0) << m;
}

// ---- Hero 17 ----

// Five missiles on the first tick of frame 6 only, whatever the frame's length, homing on the target.
TEST_F(UnitScriptTest, Hero17MissilesOncePerPassOfFrameSix) {
    for (int k : {1, 3}) {
        SCOPED_TRACE(testing::Message() << k << "-tick frames");
        Pair(17, 10, 900);
        PlayMotion(12, k, 14 * k, 5);
        const std::vector<XMade> m = Made("shot", "Hero17_Shoot03");
        ASSERT_EQ(m.size(), 5u);
        const float sx = m_u->m_vScale.x;
        for (const XMade& s : m) {
            EXPECT_EQ(s.iTick, m.front().iTick);
            EXPECT_EQ(s.iMotion, 23);
            EXPECT_EQ(s.iLife, 140);
            EXPECT_NEAR(s.vOffset.x, 120 * sx, 0.01f);
            EXPECT_NEAR(s.vOffset.y, -120 * sx, 0.01f);
            EXPECT_TRUE(script_bench::SameVec(s.vMove, PVRTVec3(30, 30, 0)));
            EXPECT_EQ(s.fHP, static_cast<int64_t>(CXShoot::GetBattleShootRateHP(static_cast<float>(s.fAP), 5)));
            auto* shot = s.link.As<CXShoot>();
            if (shot) {
                EXPECT_EQ(shot->m_bMissile, 1);
                EXPECT_EQ(shot->m_ppTarget[CXPlayer::ID_TARGET_MISSILE].Get(), static_cast<CXObj*>(m_t));
            }
        }
        EXPECT_EQ(Sounds(9), 1);
        m_u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

// The rain: two shots on each frame of 12 to 17, five passes, at the five slopes and within the depth band;
// sound 72 once as the loop starts.
TEST_F(UnitScriptTest, Hero17RainCountSlopesAndDepthBand) {
    Pair(17, 10, 900);
    const float sx = m_u->m_vScale.x;
    PlayMotion(13, 2, 200);
    const std::vector<XMade> rain = Made("shot", "Enemy21_Shoot01");
    EXPECT_EQ(rain.size(), 60u);
    std::set<int> slopes;
    for (const XMade& r : rain) {
        slopes.insert(static_cast<int>(r.vMove.y));
        const float dz = r.vOffset.z; // relative to the hero, whose depth the rain does not change
        EXPECT_GE(dz, -0.15f - 30 * sx - 0.01f);
        EXPECT_LE(dz, -0.15f + 29 * sx + 0.01f);
        EXPECT_NEAR(r.vMove.x, 50, 0.01f);
        EXPECT_EQ(r.iLife, 60);
        EXPECT_EQ(r.iHitType, 2);
    }
    EXPECT_EQ(slopes, (std::set<int>{9, 15, 21, 27, 33}));
    EXPECT_EQ(Sounds(72), 1);
    EXPECT_EQ(m_u->m_iAttackLoopCount, 0);
}

// Enemy 128 makes exactly hero 14's volley; only the sound with it differs.
TEST_F(UnitScriptTest, Enemy128FiresHeroFourteensShotsWithItsOwnSound) {
    std::vector<std::vector<XMade>> volleys;
    for (int t : {14, 128}) {
        Pair(t, t == 14 ? 10 : 9, 900);
        std::srand(3);
        PlayMotion(12, 1, 10);
        volleys.push_back(Made("shot"));
        EXPECT_EQ(Sounds(71), t == 14 ? 1 : 0);
        EXPECT_EQ(Sounds(0), t == 14 ? 0 : 1);
        m_u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
    ASSERT_EQ(volleys[0].size(), 3u);
    ASSERT_EQ(volleys[1].size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(volleys[0][i].strName, volleys[1][i].strName);
        EXPECT_NEAR(volleys[0][i].vOffset.y, volleys[1][i].vOffset.y, 0.01f);
        EXPECT_NEAR(std::fabs(volleys[0][i].vMove.x), std::fabs(volleys[1][i].vMove.x), 0.01f);
    }
    EXPECT_EQ(volleys[1][0].iType, 426);
}

// ---- Gunners ----

// Script 25 throws a casing on every tick of its fire frame, script 26 one with each shot; each shot lowers
// the count and shows it above the unit.
TEST_F(UnitScriptTest, GunnerCasingsPerTickAgainstOnePerShot) {
    struct Case {
        int iType, iFire, iCasings;
        float fSpeed;
    } cases[] = {{130, 6, 3, 55}, {131, 4, 1, 27}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.iType);
        Pair(k.iType, 9, 900);
        ASSERT_GT(m_u->m_iXPartsAmmo, 1);
        // The last shot: its pass plays out (casings included); only the next pass changes the type.
        m_u->m_iXPartsAmmo = 1;
        m_u->m_iTypeNext = 106;
        PlayMotion(10, 3, 60);
        EXPECT_EQ(m_u->m_iType, k.iType);
        const std::vector<XMade> shots = Made("shot", "Enemy25_Shoot01");
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_NEAR(shots[0].vMove.x, -k.fSpeed, 0.01f);
        EXPECT_EQ(Made("fx", "Enemy21_Boom02").size(), static_cast<size_t>(k.iCasings));
        const std::vector<XMade> count = Made("fx", "Fx_Particle03_BulletCount");
        ASSERT_EQ(count.size(), 1u);
        EXPECT_EQ(count[0].iLife, 20);
        auto* fx = count[0].link.As<CXPlayer>();
        if (fx) {
            EXPECT_EQ(fx->GetFollowed(), m_u);
        }
        EXPECT_EQ(m_u->m_iXPartsAmmo, 0);
        EXPECT_EQ(At(shots[0].iTick)->iFrame, k.iFire);
        m_u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

// The count display draws the shots its unit has left.
TEST_F(UnitScriptTest, GunnerCountDisplayShowsTheShotsLeft) {
    static std::vector<std::string> s_texts;
    s_texts.clear();
    CXRender2D::m_pfnTextWatch = [](int iFont, const std::string& t, PVRTVec2, float fSize, PVRTVec3) {
        if (iFont == -999 && fSize == 40) s_texts.push_back(t);
    };
    Pair(131, 9, 900);
    m_u->m_iXPartsAmmo = 5;
    PlayMotion(10, 1, 12);
    CXRender2D::m_pfnTextWatch = nullptr;
    EXPECT_NE(std::find(s_texts.begin(), s_texts.end(), "4"), s_texts.end());
}

// A gunner that runs dry while it walks starts its last attack at once.
TEST_F(UnitScriptTest, GunnerRunningDryWhileWalkingForcesMotionTen) {
    Pair(130, 9, 900);
    m_u->SetMotion(2);
    m_u->m_iXPartsAmmo = 1;
    CXAttackRunner::Run(*m_u, *CXAttackRunner::GetScript(CXPlayer::SCRIPT_ENEMY, 25), 1);
    EXPECT_EQ(m_u->m_bBulletArmed, 1);
    m_u->m_iXPartsAmmo = 0;
    CXAttackRunner::Run(*m_u, *CXAttackRunner::GetScript(CXPlayer::SCRIPT_ENEMY, 25), 1);
    EXPECT_EQ(m_u->GetMotion(), 10);
    EXPECT_EQ(m_u->m_bBulletArmed, 0);
}

// An empty gunner at its fire frame: with a next type it becomes that type (its sprite when loaded, else
// the old one) and stands walking; without one, or with a type that has no stat row, it keeps its type and
// never picks motion 10 again.
TEST_F(UnitScriptTest, GunnerChangeOfType) {
    AddUnit(106, 9, 500); // loads 106's sprite into the enemy list
    Frame();
    int iMissing = 0; // an enemy type whose sprite nothing loaded
    for (int t = 107; t <= 127 && iMissing == 0; ++t)
        if (!World().fnGetBattleSprite(1, t)) iMissing = t;
    ASSERT_NE(iMissing, 0);
    ASSERT_NE(World().fnGetBattleSprite(1, 106), nullptr);
    struct Case {
        int iNext;
        bool bChanges;
    } cases[] = {{106, true}, {iMissing, true}, {0, false}, {99999, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.iNext);
        Pair(130, 9, 900);
        VXSPRITE* old = m_u->m_pXSprite;
        VXSPRITE* loaded = k.iNext != 0 && k.iNext < 1000 ? World().fnGetBattleSprite(1, k.iNext) : nullptr;
        m_u->m_iXPartsAmmo = 0;
        m_u->m_iTypeNext = k.iNext;
        m_u->SetMotion(10);
        m_u->SetFrame(6);
        m_u->ResetAnimationTick();
        CXAttackRunner::Run(*m_u, *CXAttackRunner::GetScript(CXPlayer::SCRIPT_ENEMY, 25), 1);
        EXPECT_EQ(m_u->GetMotion(), 1);
        EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.x, -m_u->m_fSpeedWalk);
        EXPECT_EQ(m_u->m_iType, k.bChanges ? k.iNext : 130);
        EXPECT_EQ(m_u->m_iAttackDisabled, k.bChanges ? 0 : 10);
        EXPECT_NE(m_u->m_pXStatePlayer, nullptr);
        EXPECT_EQ(m_u->m_pXSprite, k.bChanges && loaded ? loaded : old);
        EXPECT_EQ(m_u->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), nullptr);
        m_u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

// Without a next type the attack choice never starts motion 10 again, though the unit keeps fighting.
TEST_F(UnitScriptTest, GunnerWithoutNextTypeNeverFiresAgain) {
    Pair(131, 9, 300);
    m_u->m_iXPartsAmmo = 0;
    PlayMotion(10, 1, 10);
    ASSERT_EQ(m_u->m_iAttackDisabled, 10);
    m_u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_t;
    m_attacker = CXObjLink(m_u);
    Clear();
    for (int i = 0; i < 400; ++i)
        Frame();
    ASSERT_FALSE(m_trace.empty());
    for (const script_bench::XTrace& t : m_trace)
        ASSERT_NE(t.iMotion, 10) << t.iTick;
}

// Hero 27 runs script 25 with the type test off and fires player-side shots.
TEST_F(UnitScriptTest, HeroTwentySevenFiresPlayerSideShots) {
    Pair(27, 10, 900);
    PlayMotion(10, 1, 20);
    const std::vector<XMade> shots = Made("shot", "Enemy25_Shoot01");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].iType, 425);
    EXPECT_GT(shots[0].vMove.x, 0);
}

// ---- Dashers ----

// The passes of each loop with 1- and 2-tick frames: 27 counts on every tick of frame 0, so 2-tick
// frames halve its first loop.
TEST_F(UnitScriptTest, DasherLoopPasses) {
    struct Case {
        int iType, k, iFrame, iPasses;
    } cases[] = {
        {132, 1, 0, 5}, {132, 2, 0, 5}, {132, 1, 6, 4}, {132, 2, 6, 2}, // 27: 4,3 | 2,1 | 0,4 | 3,2 | 1,0
        {133, 1, 0, 5}, {133, 1, 6, 4},                                 // 28
        {134, 1, 0, 4}, {134, 1, 3, 5},                                 // 29
        {135, 1, 0, 4},                                                 // 30
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iType << " frame " << c.iFrame << " with " << c.k << "-tick frames");
        Pair(c.iType, 9, 2000);
        m_u->m_XMotionDamage.iHit = 0;
        PlayMotion(10, c.k, 200);
        EXPECT_EQ(Passes(10, c.iFrame), c.iPasses);
        m_u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

// The stagger comes only after a dash that hit nothing; 28 to 30 stagger forward at the frame's first tick.
TEST_F(UnitScriptTest, DasherStaggersOnlyAfterAMiss) {
    struct Case {
        int iType, iFrame;
        float vx;
    } cases[] = {{133, 19, 3}, {134, 7, 5}, {135, 16, 5}};
    for (const Case& c : cases)
        for (bool bHit : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.iType << (bHit ? " hit" : " missed"));
            Pair(c.iType, 9, 3000);
            m_attacker = CXObjLink(m_u);
            m_u->SetMotion(10);
            m_u->SetFrame(c.iFrame);
            m_u->ResetAnimationTick();
            m_u->m_fAnimationDelay = 300;
            m_u->m_XMotionDamage.iHit = bHit ? 3 : 0;
            CXAttackRunner::Run(*m_u, *CXAttackRunner::GetScript(CXPlayer::SCRIPT_ENEMY, c.iType - 105), 1);
            EXPECT_EQ(m_u->GetMotion(), bHit ? 10 : 7);
            if (!bHit) {
                EXPECT_EQ(m_u->m_XMotionDamage.iHitTicks, 60);
                EXPECT_NEAR(m_u->m_XMotionDamage.vJump.x, -c.vx, 0.01f); // facing -x
                EXPECT_NEAR(m_u->m_XMotionDamage.vJump.y, -3, 0.01f);
            }
            m_u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
            m_t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
            Frame();
        }
}

// 179 fires one shot at frame 6 with a casing on each of its ticks; 133 and hero 41 dash without shots.
TEST_F(UnitScriptTest, ArmedDasherFiresDuringItsDash) {
    struct Case {
        int iType, iGroup, iShots;
    } cases[] = {{179, 9, 2}, {133, 9, 0}, {41, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iType);
        Pair(c.iType, c.iGroup, 3000);
        PlayMotion(10, 2, 200);
        const std::vector<XMade> shots = Made("shot", "Enemy21_Shoot01");
        EXPECT_EQ(static_cast<int>(shots.size()), c.iShots); // frames 6 to 8 twice with 2-tick frames
        EXPECT_EQ(Made("fx", "Enemy21_Boom02").size(), static_cast<size_t>(2 * c.iShots));
        for (const XMade& s : shots) {
            EXPECT_EQ(At(s.iTick)->iFrame, 6);
            EXPECT_EQ(s.iLife, 40);
            EXPECT_NEAR(std::fabs(s.vMove.x), 50, 0.01f);
        }
        m_u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

// 31's hop advance plays frames 0 to 9 four times, bobbing down on even passes and up on odd ones; its
// stomp is never below the ground line.
TEST_F(UnitScriptTest, HopperBobsAndStompStaysOnTheGround) {
    Pair(136, 9, 3000);
    m_u->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Reset();
    PlayMotion(11, 1, 80);
    EXPECT_EQ(Passes(11, 0), 4);
    Pair(136, 9, 3000);
    m_attacker = CXObjLink(m_u);
    m_u->SetMotion(10);
    const XAttackScript& s31 = *CXAttackRunner::GetScript(CXPlayer::SCRIPT_ENEMY, 31);
    for (int f : {0, 14, 28}) {
        m_u->SetFrame(f);
        m_u->m_vTransform.y = CXPlayer::c_fGround + 40;
        CXAttackRunner::Run(*m_u, s31, 1);
        EXPECT_FLOAT_EQ(m_u->m_vTransform.y, CXPlayer::c_fGround) << f;
    }
    m_u->SetMotion(11);
    for (int n : {2, 1}) {
        m_u->SetFrame(3);
        m_u->m_iAttackLoopCount = n;
        CXAttackRunner::Run(*m_u, s31, 1);
        EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, n % 2 == 0 ? 5.0f : -7.0f) << n;
    }
}

// 32 damps a push-back once at tick 1 of frame 0 in its guards and hit motions.
TEST_F(UnitScriptTest, BrawlerDampsItsKnockBack) {
    Pair(137, 9, 3000);
    const XAttackScript& s32 = *CXAttackRunner::GetScript(CXPlayer::SCRIPT_ENEMY, 32);
    for (int m : {30, 32}) {
        m_u->SetMotion(m);
        m_u->SetFrame(0);
        m_u->m_iFrameStepTick = 1;
        m_u->m_XMotionDamage.vJump.x = 10;
        CXAttackRunner::Run(*m_u, s32, 1);
        EXPECT_NEAR(m_u->m_XMotionDamage.vJump.x, 7, 0.01f) << m;
    }
}

// The rain's frame 0 puts the unit on the ground line and renews its shadow: the renewed one is replaced,
// the creation shadow stays beside it. Enemy 129's rain plays no sound and leaves the distance choice.
TEST_F(UnitScriptTest, RainRenewsTheShadowAndEnemy129IsQuiet) {
    auto shadows = [&](const char* szName) {
        int n = 0;
        for (CXObj* o : Objects().m_listObj[13]) {
            auto* fx = dynamic_cast<CXPlayer*>(o);
            if (fx && !fx->IsDeactive() && fx->GetFollowed() == m_u && fx->m_szName == szName) ++n;
        }
        return n;
    };
    for (int t : {17, 129}) {
        SCOPED_TRACE(t);
        Pair(t, t == 17 ? 10 : 9, 900);
        const int iFirst = shadows("Fx_Particle02");
        m_u->m_vTransform.y = CXPlayer::c_fGround - 50;
        m_u->m_vAttackEnableDistance = PVRTVec3(1, 2, 3);
        for (int run = 0; run < 2; ++run) {
            PlayMotion(13, 1, 1);
            Frame();
            EXPECT_EQ(shadows("Fx_Particle02_02"), 1) << run;
            EXPECT_EQ(shadows("Fx_Particle02"), iFirst) << run;
        }
        EXPECT_FLOAT_EQ(m_u->m_vTransform.y, CXPlayer::c_fGround);
        if (t == 129) {
            EXPECT_TRUE(script_bench::SameVec(m_u->m_vAttackEnableDistance, PVRTVec3(1, 2, 3)));
            PlayMotion(13, 2, 200);
            EXPECT_EQ(Sounds(72), 0);
            EXPECT_EQ(Sounds(1), 0);
        } else {
            EXPECT_TRUE(script_bench::SameVec(m_u->m_vAttackEnableDistance, PVRTVec3()));
        }
        m_u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
    // Hero type 26 is sent to 129's script, which refuses it.
    EXPECT_FALSE(CXAttackRunner::IsAdmitted(*CXAttackRunner::GetScript(CXPlayer::SCRIPT_ENEMY, 24), 26, 0));
}

// The stagger shakes the sprite by one unit a tick once a shake has begun, while the hit tick is 1 to 29.
TEST_F(UnitScriptTest, StaggerShakesOnlyOnceShaking) {
    Pair(132, 9, 3000);
    const XAttackScript& s27 = *CXAttackRunner::GetScript(CXPlayer::SCRIPT_ENEMY, 27);
    struct Case {
        float fFrom;
        int iHit;
        float fTo;
    } cases[] = {{0, 3, 0}, {0.5f, 3, 1}, {0.5f, 4, -1}, {0.5f, 30, 0.5f}};
    for (const Case& k : cases) {
        m_u->SetMotion(7);
        m_u->m_vDrawOffset.x = k.fFrom;
        m_u->m_XMotionDamage.iHit = k.iHit;
        CXAttackRunner::Run(*m_u, s27, 1);
        EXPECT_FLOAT_EQ(m_u->m_vDrawOffset.x, k.fTo) << k.fFrom << " at " << k.iHit;
    }
}
