// The special units' scripts on the script bench, run through the type table: the shots each makes at its
// frames, the hit-motion rolls, 205's ground wave, and the 301 family's run, footfall, guard and shot.
#include "battle/attacks/ScriptBench.h"
#include "platform/Director.h"
#include "platform/Screenshot.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using script_bench::ScriptBench;

namespace {

class SpecialUnitsTest : public ScriptBench {
protected:
    // A unit of that type on the enemy side, facing a target ahead of it (at -x); a type without a sheet of
    // its own borrows the ground-wave unit's (310), whose attack has frames enough for every script here.
    CXPlayer* Place(int iType, float fGap = 900) {
        CXPlayer* u = AddUnit(iType, 9, 2500);
        m_pTarget = AddUnit(1, 10, 2500 - fGap);
        Frame();
        if (!u || !m_pTarget) return nullptr;
        if (!u->m_pXSprite) {
            CXPlayer* donor = AddUnit(310, 9, 4000);
            Frame();
            u->SetXSprite(donor->m_pXSprite, donor->m_pBitmap);
            donor->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        }
        u->m_fHP = u->m_fHPMax = 5000;
        u->m_vTransform.x = 2500;
        u->SetFlip(1);
        testing_support::HoldAttacks(*u);
        u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_pTarget;
        m_made.clear();
        m_sounds.clear();
        return u;
    }
    // One tick of the unit's script from the type table, outside a frame, at the motion and frame given.
    std::vector<CXShoot*> Call(CXPlayer* u, int iMotion, int iFrame, int iTick = 0) {
        if (u->GetMotion() != iMotion) u->SetMotion(iMotion);
        u->SetFrame(iFrame);
        u->m_iFrameStepTick = iTick;
        const size_t n = Objects().m_listAddObj.size();
        CXPlayer::SpecialScript fn = CXPlayer::GetSpecialScript(u->m_iType);
        EXPECT_NE(fn, nullptr) << u->m_iType;
        if (fn) (u->*fn)();
        std::vector<CXShoot*> made;
        for (size_t i = n; i < Objects().m_listAddObj.size(); ++i)
            if (auto* s = dynamic_cast<CXShoot*>(Objects().m_listAddObj[i])) made.push_back(s);
        return made;
    }
    // Plays the motion from frame 0 with frames of k ticks, the dispatch running the script in each frame's
    // logic; returns the shots with the frame that made them.
    struct XShot {
        CXObjLink link;
        int iFrame, iTick;
        PVRTVec3 vOffset;
    };
    std::vector<XShot> Play(CXPlayer* u, int iMotion, int k, int n, const char* szShotsAt = nullptr,
                            std::vector<int> shotFrames = {}) {
        m_attacker = CXObjLink(u);
        u->SetMotion(iMotion);
        u->SetFrame(0);
        u->ResetAnimationTick();
        u->m_fAnimationDelay = 100.0f * static_cast<float>(k);
        std::vector<XShot> shots;
        for (int i = 0; i < n && u->GetMotion() == iMotion; ++i) {
            const size_t before = m_made.size();
            const int f = u->GetFrame();
            // A picture shows its own frame only.
            if (szShotsAt) plat::Director::Get().ClearFrame();
            Frame();
            for (size_t j = before; j < m_made.size(); ++j)
                if (m_made[j].strClass == "shot" && m_made[j].pOwner == u)
                    shots.push_back({m_made[j].link, f, m_made[j].iTick, m_made[j].vOffset});
            if (szShotsAt && !shots.empty() && shots.back().iTick == m_iTick - 1) {
                for (int sf : shotFrames)
                    if (sf == f)
                        if (const char* dir = std::getenv("BATTLE_TEST_SHOTS"))
                            plat::SaveScreenshot(std::string(dir) + "/" + szShotsAt + "_" + std::to_string(f) + ".png");
            }
        }
        return shots;
    }
    // A seed whose first percent roll at the unit's hit-motion rate passes (or fails).
    static unsigned SeedFor(float fRate, bool bPass) {
        for (unsigned s = 1;; ++s) {
            std::srand(s);
            if (CXSurface::IsRandom(100, fRate) == bPass) {
                std::srand(s);
                return s;
            }
        }
    }
    static float Rate(CXPlayer* u) {
        const XAttack* a = u->m_pXStatePlayer ? u->m_pXStatePlayer->GetAttack(u->GetAttackID(-1)) : nullptr;
        return a ? a->fFinishAttack : 0;
    }
    // Whether a call drew from the generator.
    template <class F> static bool Draws(F call) {
        std::srand(3);
        const int first = std::rand();
        std::srand(3);
        call();
        return std::rand() != first;
    }
    CXPlayer* m_pTarget = nullptr;
};

// Factory-made units weigh within 98 to 300, so the slide speeds that divide by the weight stay bounded.
TEST_F(SpecialUnitsTest, FactoryUnitsWeighWithinTheirRange) {
    for (int t : {308, 406, 420, 758, 768, 784, 1, 106}) {
        CXPlayer* u = AddUnit(t, 9, 3000);
        ASSERT_NE(u, nullptr) << t;
        Frame();
        EXPECT_GE(u->m_fWeight, 98) << t;
        EXPECT_LE(u->m_fWeight, 300) << t;
    }
}

TEST_F(SpecialUnitsTest, TheTableGivesEachTypeItsScript) {
    const std::pair<std::vector<int>, CXPlayer::SpecialScript> rows[] = {
        {{758}, &CXPlayer::SetDroidsAttack09},      {{759}, &CXPlayer::SetDroidsAttack10},
        {{762, 308}, &CXPlayer::SetEnemyAttack203}, {{763, 309}, &CXPlayer::SetEnemyAttack204},
        {{764, 310}, &CXPlayer::SetEnemyAttack205}, {{765, 311}, &CXPlayer::SetEnemyAttack206},
        {{767, 313}, &CXPlayer::SetEnemyAttack208}, {{768}, &CXPlayer::SetEnemyAttack209},
        {{769}, &CXPlayer::SetEnemyAttack210},      {{406, 411, 420, 770, 777, 784}, &CXPlayer::SetEnemyAttack301},
    };
    for (const auto& [types, fn] : rows)
        for (int t : types)
            EXPECT_TRUE(CXPlayer::GetSpecialScript(t) == fn) << t;
    for (int t : {0, 106, 307, 312, 405, 421, 757, 760, 766, 785})
        EXPECT_EQ(CXPlayer::GetSpecialScript(t), nullptr) << t;
    // They have no row of the dispatch table: the dispatch reaches them past its end.
    for (int t : {308, 406, 758})
        EXPECT_EQ(CXPlayer::GetAttackScriptRow(t).iFamily, CXPlayer::SCRIPT_NONE) << t;
}

// 203 to 208 also run on an inactive unit; the others wait for it to be active. A unit of another type is
// turned away by the script's type test.
TEST_F(SpecialUnitsTest, OnlyTheSlideShootersRunInactive) {
    struct Case {
        int iType, iFrame;
        bool bInactiveRuns;
    };
    for (const Case& c :
         {Case{308, 6, true}, Case{767, 9, true}, Case{758, 5, false}, Case{769, 12, false}, Case{413, 10, false}}) {
        CXPlayer* u = Place(c.iType);
        ASSERT_NE(u, nullptr);
        u->m_bActive = 0;
        EXPECT_EQ(Call(u, 10, c.iFrame).size(), c.bInactiveRuns ? 1u : 0u) << c.iType;
        u->m_bActive = 1;
        EXPECT_EQ(Call(u, 10, c.iFrame).size(), 1u) << c.iType;
    }
    CXPlayer* other = Place(106);
    ASSERT_NE(other, nullptr);
    const size_t n = Objects().m_listAddObj.size();
    other->SetMotion(10);
    other->SetFrame(6);
    other->m_iFrameStepTick = 0;
    other->SetEnemyAttack203();
    EXPECT_EQ(Objects().m_listAddObj.size(), n);
}

// The shots of each script at its frames: offsets, speeds, lives, ranges, names, durability.
TEST_F(SpecialUnitsTest, EachScriptsShotsAtTheirFrames) {
    struct Shot {
        float dx, dy, vx;
        int64_t life;
        float range;
        int hitType;
        const char* name;
        float scale = 1;
    };
    struct Case {
        int iType, iFrame, iQuiet; // a shot frame and a frame of the motion that makes nothing
        std::vector<Shot> shots;
    };
    const Case cases[] = {
        {758, 5, 6, {{100, 83, 40, 50, 800, 2, ""}}},
        {758, 7, 8, {{130, 95, 40, 50, 800, 2, ""}}},
        {759,
         11,
         10,
         {{405, 100, 40, 70, 1000, 2, ""}, {405, 140, 40, 70, 1000, 2, ""}, {405, 180, 40, 70, 1000, 2, ""}}},
        {762, 6, 5, {{130, 50, 20, 40, 500, 0, "Shoot-AttackJump01", 0.8f}}},
        {311, 3, 4, {{120, 25, 20, 40, 500, 2, "Shoot-AttackJump01", 1.2f}}},
        {311, 5, 6, {{120, 25, 20, 40, 500, 2, "Shoot-AttackJump01", 1.2f}}},
        {313, 9, 8, {{570 - 450, 0, 15, 40, 550, 0, "Enemy208-Shoot-01", 0.45f}}},
        {767, 11, 12, {{570 - 550, 0, 15, 40, 550, 0, "Enemy208-Shoot-01", 0.45f}}},
        {769, 12, 11, {{250, 180, 40, 70, 1000, 2, ""}}},
    };
    for (const Case& c : cases) {
        CXPlayer* u = Place(c.iType);
        ASSERT_NE(u, nullptr);
        u->m_vScale = PVRTVec3(0.5f, 0.5f, 1);
        u->m_iShootTag = 7;
        const std::vector<CXShoot*> made = Call(u, 10, c.iFrame);
        ASSERT_EQ(made.size(), c.shots.size()) << c.iType << " frame " << c.iFrame;
        for (size_t i = 0; i < made.size(); ++i) {
            const CXShoot* s = made[i];
            const Shot& e = c.shots[i];
            const std::string why = std::to_string(c.iType) + " frame " + std::to_string(c.iFrame);
            // Facing -x: forward is -x; script 10's outer 60 is taken off x whatever the facing.
            const float fx = -e.dx * 0.5f - (c.iType == 759 && i != 1 ? 60 * 0.5f : 0);
            EXPECT_FLOAT_EQ(s->m_vTransform.x - u->m_vTransform.x, fx) << why;
            EXPECT_FLOAT_EQ(u->m_vTransform.y - s->m_vTransform.y, e.dy * 0.5f) << why;
            EXPECT_FLOAT_EQ(s->m_vMoveDelta.x, -e.vx) << why;
            EXPECT_EQ(s->m_iLifeTick, e.life) << why;
            EXPECT_FLOAT_EQ(s->m_fRange, e.range) << why << ": not scaled";
            EXPECT_EQ(s->m_iHitType, e.hitType) << why;
            EXPECT_EQ(s->m_szName, e.name) << why;
            EXPECT_FLOAT_EQ(s->m_vScale.x, 0.5f * e.scale) << why;
            EXPECT_EQ(s->m_fHP, u->m_fHPMax) << why;
            EXPECT_EQ(s->m_iShootMotion, 10) << why;
            EXPECT_EQ(s->m_iAttackDownHit, u->m_iAttackDownHit) << why;
            EXPECT_EQ(s->m_bHitShoots, 0) << why;
            EXPECT_EQ(s->GetOwner(), u) << why;
            const bool bOwn = c.iType == 758 || c.iType == 759 || c.iType == 769;
            if (bOwn) {
                EXPECT_EQ(s->m_iShootTag, 7) << why;
            }
            if (bOwn) {
                EXPECT_EQ(s->IsFlip(), u->IsFlip()) << why;
            }
        }
        // Script 206's shots fall from a vertical speed of 4.
        if (c.iType == 311) {
            EXPECT_FLOAT_EQ(made[0]->m_XMotionDamage.vJump.y, 4);
        }
        // No other frame of the motion shoots.
        EXPECT_TRUE(Call(u, 10, c.iQuiet).empty()) << c.iType << " frame " << c.iQuiet;
    }
}

// 09's shots take their hit motion from a roll of their own after the unit's: the two differ by seed.
TEST_F(SpecialUnitsTest, DroidShotsRollTheirHitMotionAgain) {
    CXPlayer* u = Place(758);
    ASSERT_NE(u, nullptr);
    u->m_vAttackBox[0] = PVRTVec4(0, 0, 60, 60);
    bool bShotOnly = false, bUnitOnly = false;
    for (unsigned s = 1; s < 200 && !(bShotOnly && bUnitOnly); ++s) {
        std::srand(s);
        const std::vector<CXShoot*> made = Call(u, 10, 5);
        ASSERT_EQ(made.size(), 1u);
        const int unit = u->m_bAttackReactionSoft, shot = made[0]->m_bAttackReactionSoft;
        if (unit) {
            EXPECT_EQ(u->m_bAttackReaction, 1) << "09's roll also forces";
        }
        bShotOnly |= shot && !unit;
        bUnitOnly |= unit && !shot;
        u->m_bAttackReaction = 0;
    }
    EXPECT_TRUE(bShotOnly && bUnitOnly);
    // 10's shots carry the unit's own roll; both facings place them by s.
    for (int iFlip : {0, 1}) {
        CXPlayer* d = Place(759);
        ASSERT_NE(d, nullptr);
        d->SetFlip(iFlip);
        const float s = iFlip ? -1.0f : 1.0f;
        const std::vector<CXShoot*> made = Call(d, 10, 11);
        ASSERT_EQ(made.size(), 3u);
        const float sx = d->m_vScale.x;
        EXPECT_FLOAT_EQ(made[0]->m_vTransform.x, d->m_vTransform.x + (s * 405 - 60) * sx);
        EXPECT_FLOAT_EQ(made[1]->m_vTransform.x, d->m_vTransform.x + s * 405 * sx);
        EXPECT_FLOAT_EQ(made[2]->m_vTransform.x, d->m_vTransform.x + (s * 405 - 60) * sx);
        for (const CXShoot* shot : made) {
            EXPECT_EQ(shot->m_bAttackReactionSoft, d->m_bAttackReactionSoft);
            EXPECT_FLOAT_EQ(shot->m_vMoveDelta.x, s * 40);
        }
        EXPECT_EQ(d->m_bAttackReaction, 1);
        EXPECT_EQ(d->m_iAttackDownHit, 1);
    }
}

// 203, 206 and 208 roll at their shot frames, box or not; no other frame draws, and outside the hit
// motions every tick clears the hit motion.
TEST_F(SpecialUnitsTest, SlideShootersRollAtTheirShotFrames) {
    struct Case {
        int iType, iShotFrame, iOtherFrame;
    };
    for (const Case& c : {Case{308, 6, 5}, Case{765, 3, 4}, Case{311, 5, 6}, Case{767, 10, 8}}) {
        CXPlayer* u = Place(c.iType);
        ASSERT_NE(u, nullptr);
        const float rate = Rate(u);
        ASSERT_GT(rate, 0);
        SeedFor(rate, true);
        std::vector<CXShoot*> made = Call(u, 10, c.iShotFrame);
        ASSERT_EQ(made.size(), 1u) << c.iType;
        EXPECT_EQ(u->m_bAttackReactionSoft, 1) << c.iType;
        EXPECT_EQ(made[0]->m_bAttackReactionSoft, 1) << c.iType;
        SeedFor(rate, false);
        made = Call(u, 10, c.iShotFrame);
        EXPECT_EQ(made[0]->m_bAttackReactionSoft, 0) << c.iType;
        u->m_bAttackReactionSoft = 1;
        EXPECT_FALSE(Draws([&] { Call(u, 10, c.iOtherFrame); })) << c.iType;
        EXPECT_EQ(u->m_bAttackReactionSoft, 0) << c.iType;
        for (int m : {1, 2, 11}) {
            u->m_bAttackReactionSoft = 1;
            Call(u, m, 0);
            EXPECT_EQ(u->m_bAttackReactionSoft, 0) << c.iType << " motion " << m;
        }
        u->m_bAttackReactionSoft = 1;
        Call(u, 33, 0);
        EXPECT_EQ(u->m_bAttackReactionSoft, 1) << "hit motions are left alone";
    }
}

// 204's sparks: three draws each, placed by s, with the facing a new shot has whatever the unit's.
TEST_F(SpecialUnitsTest, SparksDrawTheirPlaceAndSize) {
    for (int iFlip : {0, 1}) {
        CXPlayer* u = Place(309);
        ASSERT_NE(u, nullptr);
        u->SetFlip(iFlip);
        const float s = iFlip ? -1.0f : 1.0f, sx = u->m_vScale.x;
        for (int f : {5, 6, 7}) {
            std::srand(21);
            const int r1 = std::rand(), r2 = std::rand(), r3 = std::rand(), r4 = std::rand();
            std::srand(21);
            const std::vector<CXShoot*> made = Call(u, 10, f);
            ASSERT_EQ(made.size(), 1u) << f;
            EXPECT_EQ(std::rand(), r4) << "three draws";
            const CXShoot* p = made[0];
            EXPECT_FLOAT_EQ(p->m_vTransform.x, u->m_vTransform.x + s * static_cast<float>(r1 % 100 + 200) * sx);
            EXPECT_FLOAT_EQ(p->m_vTransform.y, u->m_vTransform.y + static_cast<float>(10 - r2 % 50) * sx);
            EXPECT_FLOAT_EQ(p->m_vScale.x, u->m_vScale.x * (1.5f + static_cast<float>(r3 % 100) * 0.01f));
            EXPECT_EQ(p->IsFlip(), 0) << "a new shot's facing";
            EXPECT_EQ(p->m_bAttackReactionSoft, 0);
            EXPECT_EQ(p->m_XRenderDESC.iBlend, 14);
            EXPECT_EQ(p->m_iLifeTick, 0);
            EXPECT_EQ(p->m_bAnimationEnd, 1);
        }
        EXPECT_TRUE(Call(u, 10, 8).empty());
    }
}

// 205's ground wave: started at frame 7 and again at frame 12, each start begins from the first shot,
// one shot every four ticks from 300 ahead, ten to a wave; the counter stops outside motion 10.
TEST_F(SpecialUnitsTest, GroundWaveRestartsAtFrame12) {
    CXPlayer* u = Place(310, 700);
    ASSERT_NE(u, nullptr);
    const std::vector<XShot> shots = Play(u, 10, 4, 140, "wave205", {7, 8, 12, 14, 17, 21});
    const float sx = u->m_vScale.x;
    std::vector<float> ahead;
    for (const XShot& s : shots)
        ahead.push_back(std::round(-s.vOffset.x / sx));
    // Five shots before frame 12 (20 ticks), then a whole wave of ten.
    const std::vector<float> want = {300, 450, 600, 750, 900, 300, 450, 600, 750, 900, 1050, 1200, 1350, 1500, 1650};
    EXPECT_EQ(ahead, want);
    for (size_t i = 1; i < shots.size(); ++i)
        if (i != 5) {
            EXPECT_EQ(shots[i].iTick - shots[i - 1].iTick, 4) << i;
        }
    ASSERT_EQ(shots.size(), want.size());
    EXPECT_EQ(shots[5].iFrame, 12);
    for (const XShot& s : shots) {
        const auto* p = s.link.As<CXShoot>();
        if (!p) continue;
        EXPECT_EQ(p->m_szName, "Shoot-Normal-Down");
        EXPECT_EQ(p->IsFlip(), u->IsFlip());
    }
    bool b45 = false, b36 = false;
    for (const script_bench::XSound& w : m_sounds) {
        b45 |= w.iWave == 45;
        b36 |= w.iWave == 36;
    }
    EXPECT_TRUE(b45 && b36);
    u->m_iBarrageTick = 9;
    Call(u, 1, 0);
    EXPECT_EQ(u->m_iBarrageTick, 0);
}

// 301's run: the speed reset to its base and shaped on the listed frames by k, alike in both type ranges.
TEST_F(SpecialUnitsTest, The301RunPaceByK) {
    struct Case {
        int k, iFrame;
        float f; // factor of the base speed; 0: left alone
    };
    const Case cases[] = {
        {0, 3, 0.01f}, {2, 5, 0.5f},   {4, 0, 1},      {6, 6, 0.01f}, {6, 7, 0.5f},
        {7, 2, 0.01f}, {8, 12, 0.01f}, {10, 11, 0.5f}, {12, 4, 1},    {13, 12, 0.5f},
        {14, 3, 0.5f}, {14, 0, 1},     {9, 0, 0},      {11, 3, 0},    {5, 3, 0},
    };
    for (const Case& c : cases) {
        for (int base : {406, 770}) {
            CXPlayer* u = Place(base + c.k);
            ASSERT_NE(u, nullptr);
            u->m_fSpeedRunBase = 8;
            u->m_fSpeedRun = 3;
            Call(u, 3, c.iFrame);
            EXPECT_FLOAT_EQ(u->m_fSpeedRun, c.f == 0 ? 3 : 8 * c.f) << base + c.k << " frame " << c.iFrame;
        }
    }
}

// k = 5 leaves a large footfall of its sprite at frame 4 of the run.
TEST_F(SpecialUnitsTest, The301StepEffectOfK5) {
    CXPlayer* u = Place(775);
    ASSERT_NE(u, nullptr);
    u->m_vScale = PVRTVec3(0.6f, 0.6f, 1);
    const size_t n = Objects().m_listAddObj.size();
    Call(u, 3, 4);
    ASSERT_EQ(Objects().m_listAddObj.size(), n + 1);
    const auto* fx = dynamic_cast<CXFx*>(Objects().m_listAddObj.back());
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetMotion(), 9);
    EXPECT_FLOAT_EQ(fx->m_vTransform.y, u->m_vTransform.y + 20 * 1.66666f * 0.6f);
    EXPECT_NEAR(fx->m_vTransform.z, u->m_vTransform.z - 0.001f * 1.66666f * 0.6f, 1e-4);
    EXPECT_FLOAT_EQ(fx->m_vScale.z, 2.08333f * 0.6f);
    EXPECT_EQ(fx->IsFlip(), u->IsFlip());
    EXPECT_EQ(fx->m_bHoldLastFrame, 1);
    Call(u, 3, 4, 1);
    Call(u, 3, 3);
    EXPECT_EQ(Objects().m_listAddObj.size(), n + 1) << "only the first tick of frame 4";
    CXPlayer* other = Place(774);
    const size_t m = Objects().m_listAddObj.size();
    Call(other, 3, 4);
    EXPECT_EQ(Objects().m_listAddObj.size(), m);
}

// k = 4 and 7 roll and shoot only at their shot frame; the others roll on every tick and, from frame F,
// force the hit motion and are invincible until the last frame.
TEST_F(SpecialUnitsTest, The301GuardAndShotFrames) {
    for (int t : {410, 777}) {
        CXPlayer* u = Place(t);
        ASSERT_NE(u, nullptr);
        u->m_vAttackBox[0] = PVRTVec4(0, 0, 60, 60);
        const int F = t == 410 ? 9 : 10;
        for (int m : {10, 11}) {
            for (int f = 0; f < 14; ++f) {
                if (f == F) continue;
                EXPECT_FALSE(Draws([&] { EXPECT_TRUE(Call(u, m, f).empty()); })) << t << " frame " << f;
                EXPECT_EQ(u->m_bAttackReactionSoft, 0);
            }
            SeedFor(Rate(u), true);
            const std::vector<CXShoot*> made = Call(u, m, F);
            ASSERT_EQ(made.size(), 1u) << t;
            EXPECT_EQ(made[0]->GetMotion(), m == 10 ? 22 : 23);
            EXPECT_EQ(made[0]->m_bAttackReactionSoft, 1);
        }
    }
    CXPlayer* roller = Place(412);
    roller->m_vAttackBox[0] = PVRTVec4();
    roller->m_vAttackBox[1] = PVRTVec4(0, 0, 30, 30);
    EXPECT_TRUE(Draws([&] { Call(roller, 10, 3); }));
    roller->m_vAttackBox[1] = PVRTVec4(0, 0, 30, 0);
    EXPECT_FALSE(Draws([&] { Call(roller, 10, 3); })) << "a box without height";
    // Invincible from frame F to the last frame, by type: 416 from 6, 783 from 8, 414 from 11, 420 in 11 from 10.
    struct Case {
        int iType, iMotion, F;
    };
    for (const Case& c : {Case{416, 10, 6}, Case{783, 10, 8}, Case{414, 10, 11}, Case{420, 11, 10}, Case{784, 10, 8},
                          Case{406, 10, 99}, Case{413 + 2, 11, 99}}) {
        CXPlayer* u = Place(c.iType);
        ASSERT_NE(u, nullptr);
        u->SetMotion(c.iMotion);
        u->m_iFrameCount = 16;
        for (int f = 0; f < 16; ++f) {
            u->m_vAttackBox[0] = u->m_vAttackBox[1] = PVRTVec4(); // no roll: the frames alone decide
            Call(u, c.iMotion, f);
            const bool bOn = f >= c.F;
            EXPECT_EQ(u->m_bAttackReactionSoft != 0, bOn) << c.iType << " frame " << f;
            EXPECT_EQ(u->m_bHPFloor != 0, bOn && f < 15) << c.iType << " frame " << f;
            EXPECT_EQ(u->IsAnimationInvincible() != 0, bOn && f < 15) << c.iType << " frame " << f;
            EXPECT_EQ(u->m_iShootTag, -1);
        }
    }
}

// 301 (k = 7) against a target: the one shot of its frame 10 with every word the shot takes.
TEST_F(SpecialUnitsTest, The301ShotAgainstATarget) {
    CXPlayer* u = Place(413, 600);
    ASSERT_NE(u, nullptr);
    u->m_iTintMode = 4;
    u->m_vTintColour = PVRTVec4(1, 0.5f, 0.25f, 1);
    const std::vector<XShot> shots = Play(u, 10, 2, 60, "unit301", {10, 11, 13});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].iFrame, 10);
    const float sx = u->m_vScale.x;
    EXPECT_FLOAT_EQ(shots[0].vOffset.x, -300 * sx);
    EXPECT_FLOAT_EQ(shots[0].vOffset.y, -154 * sx);
    // Its words as it was made.
    CXPlayer* u2 = Place(777);
    ASSERT_NE(u2, nullptr);
    u2->m_iTintMode = 4;
    u2->m_vTintColour = PVRTVec4(1, 0.5f, 0.25f, 1);
    const std::vector<CXShoot*> made = Call(u2, 10, 10);
    ASSERT_EQ(made.size(), 1u);
    const CXShoot* p = made[0];
    EXPECT_EQ(p->m_szName, "Enemy305-Shoot01");
    EXPECT_FLOAT_EQ(p->m_vMoveDelta.x, -55);
    EXPECT_EQ(p->m_fHP, 3 * u2->m_fHPMax);
    EXPECT_EQ(p->m_iLifeTick, 60);
    EXPECT_FLOAT_EQ(p->m_fRange, 800);
    EXPECT_EQ(p->m_iShootTag, -1);
    EXPECT_EQ(p->m_iDupBlend, 3);
    EXPECT_EQ(p->m_iGhostKind, 1);
    EXPECT_EQ(p->m_iShootBreakParam, 24);
    EXPECT_EQ(p->m_iTintMode, 4);
    EXPECT_FLOAT_EQ(p->m_vTintColour.y, 0.5f);
    EXPECT_EQ(p->m_bLandingShake, 1);
    EXPECT_EQ(p->IsFlip(), u2->IsFlip());
    u2->m_iTintMode = 0;
    EXPECT_EQ(Call(u2, 11, 10).at(0)->m_iTintMode, 0);
    const std::vector<CXShoot*> k4 = Call(Place(774), 10, 9);
    ASSERT_EQ(k4.size(), 1u);
    EXPECT_FLOAT_EQ(k4[0]->m_vMoveDelta.x, -45);
    EXPECT_FLOAT_EQ(k4[0]->m_fRange, 750);
}

} // namespace
