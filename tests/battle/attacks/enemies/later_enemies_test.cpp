// The later enemy shooters, mortars and hero-style fighters on the script bench: shot placement and look,
// walking cadence, weighted damping, volleys by frame length, the mortars' near rule and ground flashes,
// approach walks, drive loops, grabs, charges and the hero-copy forwarders.
#include "battle/attacks/ScriptBench.h"
#include "battle/core/XBattleWorld.h"
#include "render/MyBitmap.h"
#include "render/XPartsModule.h"

#include <cmath>
#include <cstdlib>

using script_bench::ScriptBench;
using script_bench::XMade;

namespace {

class LaterEnemyTest : public ScriptBench {
protected:
    CXPlayer* Unit(int iType, int iGroup, float x) {
        CXPlayer* u = AddUnit(iType, iGroup, x);
        if (!u) return nullptr;
        Frame();
        u->m_fHP = u->m_fHPMax = 1 << 24;
        u->m_vTransform.x = x;
        return u;
    }
    // An attacker facing its target at the gap, both in the world; an enemy's target is hero 01.
    void Pair(int iType, int iGroup, float fGap, int iTarget = 0) {
        const float s = iGroup == 9 ? -1.0f : 1.0f;
        // A case of a table starts in an empty field.
        for (CXPlayer* p : {m_u, m_t})
            if (p) p->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        if (m_u || m_t) Frame();
        m_u = Unit(iType, iGroup, 2500);
        m_t = Unit(iTarget != 0 ? iTarget : iGroup == 9 ? 1 : 106, iGroup == 9 ? 10 : 9, 2500 + s * fGap);
        ASSERT_TRUE(m_u && m_t);
        m_u->SetFlip(s > 0 ? 0 : 1);
        m_u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_t;
        HoldTarget();
        m_made.clear();
        m_sounds.clear();
        m_trace.clear();
    }
    // The target starts no attacks of its own.
    void HoldTarget() {
        if (!m_t || !m_t->m_piAttackAction) return;
        for (int i = 0; i < m_t->m_iAttackActionCount; ++i)
            m_t->m_piAttackAction[2 * i + 1] = 1;
        if (m_t->IsAnimationAttack(-1)) m_t->SetMotion(1);
    }
    // Plays the motion from frame 0 with frames of k ticks until it changes, starts again (the attack choice
    // may pick it once more) or n frames have run.
    void PlayMotion(int iMotion, int k, int n) {
        m_attacker = CXObjLink(m_u);
        m_u->SetMotion(iMotion);
        m_u->SetFrame(0);
        m_u->ResetAnimationTick();
        m_u->m_fAnimationDelay = 100.0f * static_cast<float>(k);
        int iLast = 0;
        for (int i = 0; i < n; ++i) {
            HoldTarget();
            Frame();
            if (m_u->GetMotion() != iMotion || (iLast > 0 && m_u->GetFrame() == 0)) break;
            iLast = m_u->GetFrame();
        }
    }
    // Puts the attacker at tick 0 of a frame of a motion, for one direct call of its script.
    void At(int iMotion, int iFrame, int iTick = 0) {
        m_u->SetMotion(iMotion);
        m_u->SetFrame(iFrame);
        m_u->ResetAnimationTick();
        m_u->m_iFrameStepTick = iTick;
    }
    // Runs the script the attacker's type dispatches to, as the actor core does.
    void RunScript() {
        const CXPlayer::XAttackScriptRow r = CXPlayer::GetAttackScriptRow(m_u->m_iType);
        CXPlayer::AttackScript fn = CXPlayer::GetAttackScript(r.iFamily, r.iNumber);
        ASSERT_NE(fn, nullptr) << m_u->m_iType;
        (m_u->*fn)(r.iCheck);
    }
    // The attacker's shots still waiting in the add queue.
    std::vector<CXShoot*> QueuedShots() {
        std::vector<CXShoot*> v;
        for (CXObj* o : Objects().m_listAddObj)
            if (auto* s = dynamic_cast<CXShoot*>(o); s && s->GetOwner() == m_u && !s->IsDeactive()) v.push_back(s);
        return v;
    }
    int Passes(int iMotion, int iFrame) const {
        int n = 0;
        for (size_t i = 0; i < m_trace.size(); ++i)
            if (m_trace[i].iMotion == iMotion && m_trace[i].iFrame == iFrame &&
                (i == 0 || m_trace[i - 1].iFrame != iFrame || m_trace[i - 1].iMotion != iMotion))
                ++n;
        return n;
    }
    std::vector<XMade> Made(const char* szClass, const char* szName) const {
        std::vector<XMade> v;
        for (const XMade& m : m_made)
            if (m.strClass == szClass && m.pOwner != m_t && m.strName == szName) v.push_back(m);
        return v;
    }
    // The unnamed effects of motion 26 the attacker made: the mortars' ground flashes.
    std::vector<XMade> Flashes() const {
        std::vector<XMade> v;
        for (const XMade& m : m_made)
            if (m.strClass == "fx" && m.iType == 619 && m.iMotion == 26 && m.strName.empty()) v.push_back(m);
        return v;
    }
    CXPlayer* m_u = nullptr;
    CXPlayer* m_t = nullptr;
};

// ---- single shots and the 211-213 family

// 212's three shots: the middle one 405 ahead, the outer two 60 to the left of it whichever way the
// thrower faces, at heights 100, 140 and 180.
TEST_F(LaterEnemyTest, FanShotsStandByFacing) {
    Pair(212, 9, 900);
    for (int iFlip : {0, 1}) {
        SCOPED_TRACE(iFlip);
        m_u->SetFlip(iFlip);
        m_u->m_vScale = PVRTVec3(1, 1, 1);
        At(10, 13);
        const size_t n0 = QueuedShots().size();
        m_u->SetEnemyAttack107(1);
        const std::vector<CXShoot*> v = QueuedShots();
        ASSERT_EQ(v.size(), n0 + 3);
        const float kx[2][3] = {{345, 405, 345}, {-465, -405, -465}};
        for (int i = 0; i < 3; ++i) {
            const CXShoot* s = v[n0 + static_cast<size_t>(i)];
            EXPECT_FLOAT_EQ(s->m_vTransform.x - m_u->m_vTransform.x, kx[iFlip][i]) << i;
            EXPECT_FLOAT_EQ(m_u->m_vTransform.y - s->m_vTransform.y, 100.0f + 40.0f * static_cast<float>(i)) << i;
            EXPECT_EQ(s->m_fHP, m_u->m_fHPMax) << "lasts as long as the thrower's full hit points";
            EXPECT_EQ(s->m_iHitType, 2);
        }
    }
}

// 158's shot is left out of the side's count one time in ten, but with twelve modules or more only while
// the twelfth is the (7, 665) part and no brood of the thrower lives.
TEST_F(LaterEnemyTest, UncountedShotRollByTheTwelfthModule) {
    struct Case {
        int iModules;
        bool bPart;
        bool bBrood;
        bool bRolls;
    };
    const Case cases[] = {
        {6, false, false, true}, {12, true, false, true}, {12, false, false, false}, {12, true, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.iModules << " part " << k.bPart << " brood " << k.bBrood);
        Pair(158, 9, 900);
        m_u->ReleaseModule();
        m_u->CreateModule(k.iModules);
        ASSERT_EQ(m_u->m_iModuleCount, k.iModules);
        if (k.iModules >= 12) m_u->m_pXModule[11].vSrcPos = k.bPart ? PVRTVec2(7, 665) : PVRTVec2(7, 664);
        CXPlayer* brood = k.bBrood ? Unit(106, 9, 2000) : nullptr;
        if (brood) brood->m_ppTarget[CXPlayer::ID_TARGET_MASTER] = m_u;
        int iUncounted = 0, iShots = 0;
        for (int i = 0; i < 300; ++i) {
            At(10, 6);
            m_u->SetEnemyAttack53(1);
            for (CXShoot* s : QueuedShots()) {
                ++iShots;
                iUncounted += s->m_bNotCounted;
                EXPECT_EQ(s->m_iModuleCount, k.iModules) << "wears the thrower's modules";
                s->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
            }
        }
        EXPECT_EQ(iShots, 300);
        if (k.bRolls) {
            EXPECT_GT(iUncounted, 10);
            EXPECT_LT(iUncounted, 60);
        } else {
            EXPECT_EQ(iUncounted, 0);
        }
        if (brood) brood->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

// 242's shot copies the twelfth module only when there are twelve; with fewer it gets none.
TEST_F(LaterEnemyTest, TwelfthModuleCopiedOnlyWhenThereAreTwelve) {
    _MyBitmap bmp; // a part picture without a texture: only its address is copied
    for (int n : {11, 12}) {
        SCOPED_TRACE(n);
        Pair(242, 9, 900);
        m_u->ReleaseModule();
        m_u->CreateModule(n);
        for (int i = 0; i < n; ++i) {
            m_u->m_pXModule[i].pBitmap = &bmp;
            m_u->m_pXModule[i].vSrcPos = PVRTVec2(static_cast<float>(i), 1);
        }
        At(10, 6);
        m_u->SetEnemyAttack137(1);
        const std::vector<CXShoot*> v = QueuedShots();
        ASSERT_EQ(v.size(), 1u);
        if (n < 12) {
            EXPECT_EQ(v[0]->m_iModuleCount, 0);
        } else {
            ASSERT_EQ(v[0]->m_iModuleCount, 1);
            EXPECT_FLOAT_EQ(v[0]->m_pXModule[0].vSrcPos.x, 11);
            EXPECT_EQ(v[0]->m_pXModule[0].pBitmap, &bmp);
        }
        v[0]->ReleaseModule();
        v[0]->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_u->ReleaseModule();
    }
}

// 215 to 228 plant their feet on their own frames: both speeds at 0.1 (226 at 0.9) there, the stat speed
// elsewhere; 220 and 224 leave their speeds as they are.
TEST_F(LaterEnemyTest, WalkCadenceByTypeAndFrame) {
    struct Case {
        int iType, iMotion, iFrame;
        float fFactor; // 0: untouched
    };
    const Case cases[] = {
        {215, 2, 2, 0.1f}, {215, 2, 5, 1}, {219, 3, 10, 0.1f}, {221, 2, 6, 0.1f}, {221, 2, 7, 1},
        {222, 3, 8, 0.1f}, {223, 2, 8, 0.1f}, {223, 2, 2, 1}, {225, 2, 9, 0.1f}, {226, 2, 2, 0.9f},
        {226, 3, 7, 0.9f}, {226, 2, 0, 1}, {227, 2, 6, 0.1f}, {228, 3, 11, 0.1f}, {228, 2, 12, 1},
        {220, 2, 2, 0}, {224, 3, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.iType << " motion " << k.iMotion << " frame " << k.iFrame);
        Pair(k.iType, 9, 900);
        m_u->m_fSpeedWalkBase = 10;
        m_u->m_fSpeedRunBase = 20;
        m_u->m_fSpeedWalk = 7;
        m_u->m_fSpeedRun = 9;
        At(k.iMotion, k.iFrame);
        m_u->SetEnemyAttack110(1);
        if (k.fFactor == 0) {
            EXPECT_FLOAT_EQ(m_u->m_fSpeedWalk, 7);
            EXPECT_FLOAT_EQ(m_u->m_fSpeedRun, 9);
            continue;
        }
        EXPECT_FLOAT_EQ(m_u->m_fSpeedWalk, 10 * k.fFactor);
        EXPECT_FLOAT_EQ(m_u->m_fSpeedRun, k.iMotion == 3 ? 20 * k.fFactor : 9);
    }
}

// 219 and 222 fire on their frames; the others of 215 to 228 fire nothing.
TEST_F(LaterEnemyTest, OnlyTwoCadenceTypesShoot) {
    for (int t : {215, 219, 222, 228}) {
        SCOPED_TRACE(t);
        Pair(t, 9, 900);
        At(10, t == 222 ? 10 : 9);
        m_u->SetEnemyAttack110(1);
        const std::vector<CXShoot*> v = QueuedShots();
        ASSERT_EQ(v.size(), t == 219 || t == 222 ? 1u : 0u);
        if (v.empty()) continue;
        EXPECT_EQ(v[0]->m_iDupBlend, 3) << "drawn with a flash";
        EXPECT_EQ(v[0]->m_bLandingShake2, 1);
        EXPECT_EQ(v[0]->m_iShootBreakParam, 24);
        EXPECT_FLOAT_EQ(v[0]->m_fRange, t == 219 ? 750 : 800);
    }
}

// The guard push-back keeps 0.7 x 100 / weight of itself; a unit of weight 0 keeps all of it.
TEST_F(LaterEnemyTest, WeightedDampingLeavesWeightlessUnits) {
    for (int iMotion : {30, 31}) {
        for (float w : {200.0f, 0.0f}) {
            SCOPED_TRACE(testing::Message() << iMotion << " weight " << w);
            Pair(211, 9, 900);
            m_u->m_fWeight = w;
            m_u->m_fWeightInv = w != 0 ? 100 / w : 0;
            At(iMotion, 0, 1);
            m_u->m_XMotionDamage.vJump.x = 10;
            m_u->SetEnemyAttack106(1);
            EXPECT_FLOAT_EQ(m_u->m_XMotionDamage.vJump.x, w != 0 ? 3.5f : 10.0f);
        }
    }
}

// ---- mortars

// 187 with one-tick frames fires two shells a pass for eleven passes. The counter steps on every tick of
// its frame and sets itself again once it has run out, so a longer frame cuts the volley where the count is
// spent on a pass's last tick: 188 (20, a cycle of 21) with three-tick frames stops after seven passes.
// Debris comes on every tick of the shot frames, shells only on tick 0.
TEST_F(LaterEnemyTest, MortarVolleyByFrameLength) {
    struct Case {
        int iType, k;
        int iPasses;
    };
    for (const Case& c : {Case{187, 1, 11}, Case{188, 1, 21}, Case{188, 3, 7}}) {
        SCOPED_TRACE(testing::Message() << c.iType << " ticks " << c.k);
        Pair(c.iType, 9, 1500);
        PlayMotion(10, c.k, 600);
        EXPECT_EQ(Passes(10, 4), c.iPasses);
        EXPECT_EQ(static_cast<int>(Made("shot", "Enemy21_Shoot01").size()), 2 * c.iPasses);
        EXPECT_EQ(static_cast<int>(Made("fx", "Enemy21_Boom02").size()), 2 * c.k * c.iPasses);
    }
}

// 189 to 192 give a shell that lands within 500 of them their ability share at their own rate; 187 and
// 188 never do. A shell is on its shooter's side.
TEST_F(LaterEnemyTest, MortarNearRule) {
    struct Case {
        int iType, iFrame;
        float fRate; // 0: no near rule
    };
    const Case cases[] = {{187, 4, 0}, {188, 4, 0}, {189, 5, 50}, {190, 5, 60}, {191, 16, 70}, {192, 13, 80}};
    for (const Case& k : cases) {
        for (float sx : {1.0f, 2.6f}) {
            for (int iFlip : {0, 1}) {
                SCOPED_TRACE(testing::Message() << k.iType << " scale " << sx << " flip " << iFlip);
                Pair(k.iType, 9, 1500);
                m_u->SetFlip(iFlip);
                m_u->m_vScale = PVRTVec3(sx, sx, sx);
                At(10, k.iFrame);
                RunScript();
                const std::vector<CXShoot*> v = QueuedShots();
                ASSERT_EQ(v.size(), 1u);
                const bool bNear = k.fRate != 0 && sx == 1.0f;
                EXPECT_EQ(v[0]->m_bInvincible, bNear ? 1 : 0);
                EXPECT_FLOAT_EQ(v[0]->m_fStunRate, bNear ? k.fRate : 100);
                if (k.fRate != 0) {
                    EXPECT_EQ(v[0]->m_iShooterGroup, 9);
                }
            }
        }
    }
}

// 190's flashes step 100 further with each one of the volley; 192's march with the frame from 557 to 1757.
TEST_F(LaterEnemyTest, MortarGroundFlashes) {
    Pair(190, 9, 1500);
    const float s = -1, sx = m_u->m_vScale.x;
    PlayMotion(10, 2, 400);
    std::vector<XMade> v = Flashes();
    ASSERT_EQ(v.size(), 6u) << "every tick of frames 7 to 9";
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_FLOAT_EQ(v[i].vOffset.x, s * (670 + 100.0f * static_cast<float>(i)) * sx) << i;
        EXPECT_FLOAT_EQ(v[i].vOffset.y, -270 * sx) << i;
    }

    Pair(192, 9, 1500);
    PlayMotion(10, 1, 400);
    v = Flashes();
    ASSERT_EQ(v.size(), 7u) << "frames 16 to 22";
    for (size_t i = 0; i < v.size(); ++i)
        EXPECT_FLOAT_EQ(v[i].vOffset.x, s * (557 + 200.0f * static_cast<float>(i)) * sx) << i;
}

// The mortar is held on the ground line only while it fires; being hit does not end its volley.
TEST_F(LaterEnemyTest, MortarKeepsItsVolleyAndTheGroundLine) {
    Pair(191, 9, 1500);
    At(10, 3);
    m_u->m_vTransform.y = CXPlayer::c_fGround + 40;
    m_u->SetEnemyAttack86(1);
    EXPECT_FLOAT_EQ(m_u->m_vTransform.y, CXPlayer::c_fGround);
    At(28, 0);
    m_u->m_vTransform.y = CXPlayer::c_fGround + 40;
    m_u->SetEnemyAttack86(1);
    EXPECT_GT(m_u->m_vTransform.y, CXPlayer::c_fGround);
    At(32, 0);
    m_u->SetEnemyAttack86(1);
    EXPECT_EQ(m_u->GetMotion(), 32) << "no hit block";
}

// ---- hero-style fighters, grab and charge

// 165 walks first whenever its target is beyond 180, whatever its attack's own reach; a steered one does not.
TEST_F(LaterEnemyTest, ApproachBeyondOneEighty) {
    struct Case {
        float fGap;
        bool bSteered;
        bool bWalks;
    };
    for (const Case& k : {Case{400, false, true}, Case{120, false, false}, Case{400, true, false}}) {
        SCOPED_TRACE(testing::Message() << k.fGap << " steered " << k.bSteered);
        Pair(165, 9, k.fGap);
        m_u->OnResetParam();
        World().pJoyControl = k.bSteered ? CXObjLink(m_u) : CXObjLink();
        At(10, 0);
        m_u->SetEnemyAttack60(1);
        EXPECT_EQ(m_u->GetMotion(), k.bWalks ? 2 : 10);
        if (k.bWalks) {
            EXPECT_FLOAT_EQ(m_u->m_fApproachReach, 180);
            EXPECT_EQ(m_u->m_iApproachMotion, 10);
        }
        World().pJoyControl = CXObjLink();
    }
}

// Hero copies 28, 29 and 32 leap into their jump attacks from the ground, but not while the player steers.
TEST_F(LaterEnemyTest, SteeredCopiesDoNotJumpFromTheGround) {
    for (int t : {28, 29, 32}) {
        for (int m : {15, 16}) {
            for (bool bSteered : {false, true}) {
                SCOPED_TRACE(testing::Message() << t << " motion " << m << " steered " << bSteered);
                Pair(t, 10, 900);
                m_u->OnResetParam();
                World().pJoyControl = bSteered ? CXObjLink(m_u) : CXObjLink();
                At(m, 0);
                RunScript();
                EXPECT_EQ(m_u->GetMotion(), bSteered ? m : m == 15 ? 8 : 4);
                World().pJoyControl = CXObjLink();
            }
        }
    }
}

// 175 drives through frames 7 to 10 three times and repeats 12 and 13 eight times; a queued follow-up
// stops both loops and the drive's flash.
TEST_F(LaterEnemyTest, DriveLoopsAndStopsOnAFollowUp) {
    Pair(175, 9, 1500);
    PlayMotion(10, 1, 400);
    EXPECT_EQ(Passes(10, 7), 3);
    EXPECT_EQ(Passes(10, 12), 8);
    int iFlashes = 0;
    for (const XMade& m : m_made)
        if (m.strClass == "fx" && m.iMotion == 5) ++iFlashes;
    EXPECT_EQ(iFlashes, 3);

    Pair(175, 9, 1500);
    m_u->m_iNextMotion = 19;
    At(10, 7);
    m_u->SetEnemyAttack70(1);
    EXPECT_EQ(m_u->m_iAttackLoopCount, 0);
    EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.x, 0);
}

// 168 gives up at once on a base, on a target it cannot grab, and with nothing held at frame 1; holding a
// victim it throws it at frame 4.
TEST_F(LaterEnemyTest, GrabRefusedAndThrown) {
    struct Case {
        int iGroup; // the target's (7: a base)
        int iTargetMotion;
        int iFrame;
    };
    for (const Case& k : {Case{7, 1, 0}, Case{10, 36, 0}, Case{10, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << k.iGroup << " motion " << k.iTargetMotion << " frame " << k.iFrame);
        Pair(168, 9, 60);
        m_u->OnResetParam();
        m_t->SetMotion(k.iTargetMotion);
        const int g = m_t->m_iGroup;
        m_t->m_iGroup = k.iGroup;
        At(10, k.iFrame);
        m_u->SetEnemyAttack63(1);
        m_t->m_iGroup = g;
        EXPECT_EQ(m_u->GetMotion(), 1);
    }

    Pair(168, 9, 60);
    m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = m_t;
    m_t->m_fGrabDepth = 0;
    At(10, 2);
    m_u->SetEnemyAttack63(1);
    EXPECT_EQ(m_t->GetMotion(), 49) << "held";
    At(10, 4);
    m_u->SetEnemyAttack63(1);
    EXPECT_EQ(m_t->GetMotion(), 45) << "thrown";
    EXPECT_EQ(m_t->m_bThrown, 1);
    EXPECT_EQ(m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get(), nullptr);
}

// 168's jump starts its queued attack within 200 (not 100) and drops a queue beyond 300 from any jump tick,
// where the usual follow-up (159) waits for tick 5 and a distance of 200.
TEST_F(LaterEnemyTest, GrabberJumpFollowUpReachesFartherAndDropsSooner) {
    struct Case {
        int iType;
        float fGap, fFall;
        int iMotion; // after the tick: 10 started, 5 still jumping
        bool bQueued;
    };
    const Case cases[] = {
        {168, 150, -5, 10, false}, {159, 150, -5, 5, true}, {168, 400, 5, 5, false}, {159, 400, 5, 10, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.iType << " gap " << k.fGap << " fall " << k.fFall);
        Pair(k.iType, 9, k.fGap);
        At(5, 0);
        m_u->m_XMotionDamage.iJumpTick = 3;
        m_u->m_XMotionDamage.vJump.y = k.fFall;
        m_u->m_iMotionJumpAttack = 10;
        RunScript();
        EXPECT_EQ(m_u->GetMotion(), k.iMotion);
        EXPECT_EQ(m_u->m_iMotionJumpAttack != 0, k.bQueued);
    }
}

// 177 does not charge at a lying target; a charge ends with the jump back after 600 of travel or 61 ticks.
TEST_F(LaterEnemyTest, ChargeRefusedOrEndedWithTheJumpBack) {
    Pair(177, 9, 100);
    m_t->SetMotion(36);
    m_u->OnResetParam();
    At(10, 0);
    m_u->SetEnemyAttack72(1);
    EXPECT_EQ(m_u->GetMotion(), 1);

    struct Case {
        float fTravel;
        int iTicks;
    };
    for (const Case& k : {Case{601, 2}, Case{10, 61}}) {
        SCOPED_TRACE(testing::Message() << k.fTravel << " " << k.iTicks);
        Pair(177, 9, 1500);
        m_u->OnResetParam();
        At(10, 0);
        m_u->SetEnemyAttack72(1);
        ASSERT_EQ(m_u->m_iChargeTick, 2) << "started";
        EXPECT_FLOAT_EQ(m_u->m_vMoveDelta.y, -30);
        At(10, 2);
        m_u->m_iChargeTick = k.iTicks - 1;
        m_u->SetEnemyAttack72(1);
        EXPECT_EQ(m_u->GetMotion(), 10) << "still charging";
        m_u->m_vTransform.x = m_u->m_fMoveStartX - k.fTravel;
        m_u->m_iChargeTick = k.iTicks;
        m_u->SetEnemyAttack72(1);
        EXPECT_EQ(m_u->GetMotion(), 7) << "jumps back";
        EXPECT_FLOAT_EQ(m_u->m_XMotionDamage.vJump.y, -10);
    }
}

// A hero-copy forwarder runs the hero's script only for its own copies: another type id leaves the unit as
// it was, its own does what the hero script does.
TEST_F(LaterEnemyTest, ForwarderIgnoresOtherTypes) {
    struct Sig {
        int iMotion;
        float fMove;
        int bEntry;
        float fReach;
    };
    auto run = [&](int iType, bool bDirect) {
        Pair(195, 9, 900);
        m_u->OnResetParam();
        At(10, 0);
        m_u->m_vMoveDelta.x = 123;
        m_u->m_bAttackEntry = 5;
        m_u->m_iType = iType;
        if (bDirect)
            m_u->SetPlayerAttack01(0);
        else
            m_u->SetEnemyAttack90(1);
        return Sig{m_u->GetMotion(), m_u->m_vMoveDelta.x, m_u->m_bAttackEntry, m_u->m_fApproachReach};
    };
    const Sig other = run(198, false);
    EXPECT_EQ(other.iMotion, 10);
    EXPECT_FLOAT_EQ(other.fMove, 123);
    EXPECT_EQ(other.bEntry, 5);
    const Sig hero = run(195, true), own = run(195, false);
    EXPECT_TRUE(hero.iMotion != 10 || hero.fMove != 123 || hero.bEntry != 5) << "the hero script acts";
    EXPECT_EQ(own.iMotion, hero.iMotion);
    EXPECT_FLOAT_EQ(own.fMove, hero.fMove);
    EXPECT_EQ(own.bEntry, hero.bEntry);
    EXPECT_FLOAT_EQ(own.fReach, hero.fReach);
}

} // namespace
