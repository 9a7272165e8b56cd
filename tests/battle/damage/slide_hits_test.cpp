// The special units' slide reactions: who triggers them, the slide words each case writes (span, speed,
// rest and end point by the victim's weight), the sliding test's roll, the bug's single clinging pair, and
// the 301 family's weighted spans, special frames, stun and queued motion.
#include "DamageFixture.h"

#include "battle/objects/CXFx.h"
#include "render/CXSurface.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using damage_test::DamageTest;

// Fixture for the slide reactions. Victims get a chosen weight, since speed, rest and end point
// are all divided by it, and attackers a chosen motion and frame, since these select the case. The
// direction is passed to each reaction explicitly and is not taken from the positions.
class SlideHitsTest : public DamageTest {
protected:
    // A standing victim of the given weight, with no stat row (its weight spans draw nothing).
    CXPlayer* Victim(float w = 100, float x = 1000) {
        CXPlayer* v = Unit(2, 10, x);
        v->SetMotion(1);
        v->m_fWeight = w;
        return v;
    }
    CXPlayer* Attacker(int iType, int iMotion, int iFrame = 0) {
        CXPlayer* a = Unit(iType, 9, 1200);
        a->SetMotion(iMotion);
        a->SetFrame(iFrame);
        return a;
    }
    // A stat row of its own for the attacker, with value 14 of attack records 0 and 1 as given.
    void GiveRow(CXPlayer* a, int p0, int p1 = 0) {
        // Each call takes a new id, the first being 901, so an attacker is never given a row that
        // was made for another one.
        const int id = ++m_iRowID;
        formats::StatRow r = player_test::UnitRow(id);
        // Record 0 is copied first so that record 1 exists before its value is written.
        r.attacks.push_back(r.attacks[0]);
        r.attacks[0].iFinishStart = p0;
        r.attacks[1].iFinishStart = p1;
        LoadRows(1, {r});
        a->m_pXStatePlayer = m_loader.GetXState(1, id);
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on, now with
        // the failure recorded.
        ASSERT_NE(a->m_pXStatePlayer, nullptr);
    }
    // Looks at the objects waiting to be added and at the live ones on layer 13, so the result
    // stays the same when OBM_ListAddProc moves an effect from one list to the other. Deactivated
    // effects no longer count.
    int Count(const char* szName) const {
        int n = 0;
        for (CXObj* o : m_manager.m_listAddObj)
            if (o->m_szName == szName) ++n;
        for (CXObj* o : m_manager.m_listObj[13])
            if (o->m_szName == szName && !o->IsDeactive()) ++n;
        return n;
    }
    // Finds the reaction through the table by the attacker's type, so these tests cover the lookup
    // too. The attacker must be a CXPlayer, because its type is read straight after the cast.
    static void Call(CXPlayer* v, CXObj* a, float dir, int& m) {
        const auto* pa = dynamic_cast<CXPlayer*>(a);
        CXPlayer::SpecialHit fn = CXPlayer::GetSpecialHit(pa->m_iType);
        ASSERT_NE(fn, nullptr) << pa->m_iType;
        (v->*fn)(a, dir, m);
    }
    int m_iRowID = 900;
};

// The slide a case must leave on a victim at x with weight w.
struct XSlide {
    // M is the expected hit motion and S the span expected in iHitTicks.
    int M, S;
    // Numerators that are divided by the weight: a for the push, b for fSlide, c for the distance
    // to the end point. With {32, 10, 90, 90, 900}, weight 300 and direction -1, a victim at 1000
    // gets -0.3, -0.3 and an end point of 997.
    float a, b, c;
};
void ExpectSlide(const CXPlayer* v, int iMotion, float x, float dir, const XSlide& e, const std::string& why) {
    const XMotionDamage& d = v->m_XMotionDamage;
    const float w = v->m_fWeight;
    EXPECT_EQ(iMotion, e.M) << why;
    EXPECT_EQ(d.iHit, 1) << why;
    EXPECT_EQ(d.iHitTicks, e.S) << why;
    EXPECT_FLOAT_EQ(d.vJump.x, e.a / w * dir) << why;
    EXPECT_FLOAT_EQ(d.fSlide, e.b / w * dir) << why;
    // A c of 0 means that the row has no end point to compare; the caller then checks vMove
    // itself.
    if (e.c != 0) {
        EXPECT_FLOAT_EQ(d.vMove[0], x + e.c / w * dir) << why;
    }
    EXPECT_EQ(d.fHold, 0) << why;
    EXPECT_EQ(v->m_bJumpMove, 1) << why;
}

TEST_F(SlideHitsTest, TheTableGivesEachAttackerTypeItsReaction) {
    const std::pair<int, CXPlayer::SpecialHit> cases[] = {
        {758, &CXPlayer::SetDroidsHit09}, {759, &CXPlayer::SetDroidsHit10}, {762, &CXPlayer::SetEnemyHit203},
        {308, &CXPlayer::SetEnemyHit203}, {309, &CXPlayer::SetEnemyHit204}, {764, &CXPlayer::SetEnemyHit205},
        {311, &CXPlayer::SetEnemyHit206}, {767, &CXPlayer::SetEnemyHit208}, {768, &CXPlayer::SetEnemyHit209},
        {769, &CXPlayer::SetEnemyHit210}, {406, &CXPlayer::SetEnemyHit301}, {420, &CXPlayer::SetEnemyHit301},
        {770, &CXPlayer::SetEnemyHit301}, {784, &CXPlayer::SetEnemyHit301},
    };
    for (const auto& [t, fn] : cases)
        EXPECT_TRUE(CXPlayer::GetSpecialHit(t) == fn) << t;
    // Mostly the numbers right beside the valid ranges, such as 405 and 421 around 406 to 420, so
    // a range that is one too wide is caught.
    for (int t : {0, 106, 307, 312, 405, 421, 757, 760, 766, 785})
        EXPECT_EQ(CXPlayer::GetSpecialHit(t), nullptr) << t;
}

// Another attacker type, or the right type in another motion, leaves the victim and the motion word alone.
TEST_F(SlideHitsTest, OtherAttackersAndMotionsLeaveTheVictimUntouched) {
    struct Case {
        CXPlayer::SpecialHit fn;
        int iType, iMotion;
    };
    const Case cases[] = {
        {&CXPlayer::SetEnemyHit203, 763, 10}, {&CXPlayer::SetEnemyHit203, 762, 11},
        {&CXPlayer::SetEnemyHit205, 310, 3},  {&CXPlayer::SetEnemyHit210, 768, 10},
        {&CXPlayer::SetDroidsHit09, 759, 10}, {&CXPlayer::SetDroidsHit09, 758, 11},
        {&CXPlayer::SetEnemyHit209, 768, 12}, {&CXPlayer::SetDroidsHit10, 759, 10},
        {&CXPlayer::SetEnemyHit301, 406, 13}, {&CXPlayer::SetEnemyHit301, 421, 10},
    };
    for (const Case& c : cases) {
        CXPlayer* a = Attacker(c.iType, c.iMotion);
        CXPlayer* v = Victim();
        // Notes the first value of seed 5, then seeds again. If the refused call draws anything,
        // the rand() at the end of the loop returns a later value. The victim is made before this,
        // so its setup does not count.
        std::srand(5);
        const int first = std::rand();
        std::srand(5);
        // 77 is a motion that no slide here produces, so an unchanged 77 proves that the word was
        // not written.
        int m = 77;
        (v->*c.fn)(a, -1, m);
        const std::string why = std::to_string(c.iType) + " in motion " + std::to_string(c.iMotion);
        EXPECT_EQ(m, 77) << why;
        EXPECT_EQ(v->m_XMotionDamage.iHit, 0) << why;
        EXPECT_EQ(v->m_iHitAttackMotion, 0) << why;
        EXPECT_EQ(v->m_bJumpMove, 0) << why;
        EXPECT_EQ(std::rand(), first) << why << ": nothing drawn";
    }
}

// 203 to 210 shove any victim the same span of 10; a heavy one slides slower and stops sooner.
TEST_F(SlideHitsTest, TheShoveOf203To210ScalesByWeightButNotItsSpan) {
    for (int t : {762, 308, 763, 309, 764, 310, 765, 311, 767, 313, 769}) {
        for (float w : {100.0f, 300.0f}) {
            for (float dir : {-1.0f, 1.0f}) {
                CXPlayer* a = Attacker(t, 10);
                CXPlayer* v = Victim(w);
                // A leftover angle from an earlier fall, which the shove has to clear; starting
                // from 0 the check would prove nothing.
                v->m_fFallAngle = 180;
                int m = 0;
                Call(v, a, dir, m);
                const std::string why = std::to_string(t) + " weight " + std::to_string(w);
                ExpectSlide(v, m, 1000, dir, {32, 10, 90, 90, 900}, why);
                EXPECT_EQ(v->m_iHitAttackMotion, 10) << why;
                EXPECT_EQ(v->m_fFallAngle, 0) << why;
                EXPECT_FLOAT_EQ(v->m_XMotionDamage.vMove[1], 1728) << why;
            }
        }
    }
    // The same comparison without the table's numbers: weight 300 gives a third of the push and
    // the distance of weight 100, while the ticks stay equal.
    CXPlayer* a = Attacker(762, 10);
    CXPlayer *light = Victim(100), *heavy = Victim(300);
    int m = 0;
    light->SetEnemyHit203(a, 1, m);
    heavy->SetEnemyHit203(a, 1, m);
    EXPECT_LT(heavy->m_XMotionDamage.vJump.x, light->m_XMotionDamage.vJump.x);
    EXPECT_LT(heavy->m_XMotionDamage.vMove[0], light->m_XMotionDamage.vMove[0]);
    EXPECT_EQ(heavy->m_XMotionDamage.iHitTicks, light->m_XMotionDamage.iHitTicks);
}

// The sliding test: an attacking or running victim slides without a draw; a standing one rolls 30 %.
TEST_F(SlideHitsTest, TheSlidingTestDrawsOnlyForAStandingVictim) {
    CXPlayer* v = Victim();
    // Motion 10 stands for attacking and 3 for running. The value after the call must still be the
    // first of the seed, which proves that no roll was made.
    for (int m : {10, 3}) {
        v->SetMotion(m);
        std::srand(11);
        const int next = std::rand();
        std::srand(11);
        EXPECT_TRUE(v->IsAttackDamagedSliding()) << m;
        EXPECT_EQ(std::rand(), next) << "no draw in motion " << m;
    }
    v->SetMotion(1);
    for (unsigned s = 1; s < 40; ++s) {
        std::srand(s);
        // The expected answer comes from the same roll under the same seed. Agreement over 39
        // seeds shows that the test uses this one draw and this chance.
        const bool bPass = CXSurface::IsRandom(100, 30);
        std::srand(s);
        EXPECT_EQ(v->IsAttackDamagedSliding() != 0, bPass) << s;
    }
}

// 09 and 209 by the sliding test: a passing victim slides far; otherwise 09 stuns and 209 clings.
TEST_F(SlideHitsTest, DroidAndBugBlowsFollowTheSlidingTest) {
    // Records which outcomes the seeds produced. The check at the end fails if every seed fell on
    // one side, since half of the cases would then have gone untested.
    bool bSeen[2] = {};
    for (unsigned s = 1; s < 20; ++s) {
        for (int t : {758, 768}) {
            CXPlayer* a = Attacker(t, 10);
            CXPlayer* v = Victim(150);
            std::srand(s);
            // Predicts the blow: the victim is standing, so the sliding roll is the first draw
            // made. The seed is set again before the call so that the blow meets the same value.
            const bool bSlides = CXSurface::IsRandom(100, 30);
            bSeen[bSlides] = true;
            const int nStun = Count("Fx_Particle_Stun"), nCling = Count("Bugs09-Shoot-Fx");
            std::srand(s);
            int m = 0;
            Call(v, a, -1, m);
            const std::string why = std::to_string(t) + " seed " + std::to_string(s);
            if (bSlides) {
                // At weight 150 the end points lie 9000 / 150 = 60 units away for the slide, 30
                // for the stun and 72 for the cling, all to the left of 1000.
                ExpectSlide(v, m, 1000, -1, {32, 20, 90, 450, 9000}, why);
            } else if (t == 758) {
                ExpectSlide(v, m, 1000, -1, {34, 40, 90, 270, 4500}, why);
                EXPECT_EQ(Count("Fx_Particle_Stun"), nStun + 1) << why;
            } else {
                ExpectSlide(v, m, 1000, -1, {32, 50, 90, 90, 10800}, why);
                EXPECT_EQ(Count("Bugs09-Shoot-Fx"), nCling + 1) << why;
            }
            if (bSlides) {
                EXPECT_EQ(Count("Fx_Particle_Stun") + Count("Bugs09-Shoot-Fx"), nStun + nCling) << why;
            }
        }
    }
    EXPECT_TRUE(bSeen[0] && bSeen[1]);
}

// A victim carries one clinging pair: a second blow while it clings adds none; another victim gets its own.
TEST_F(SlideHitsTest, TheBugClingsOncePerVictim) {
    CXPlayer* a = Attacker(768, 10);
    CXPlayer* v = Victim();
    v->m_vCollide = PVRTVec3(80, 130, 0);
    v->m_vScale = PVRTVec3(1, 2, 1);
    auto blow = [&](CXPlayer* p) {
        // Only a standing victim rolls for the slide, so the motion is reset before each blow;
        // otherwise the seed search below would have no effect on the outcome.
        p->SetMotion(1);
        for (unsigned s = 1;; ++s) { // a seed whose sliding roll fails
            std::srand(s);
            if (!CXSurface::IsRandom(100, 30)) {
                std::srand(s);
                break;
            }
        }
        int m = 0;
        p->SetEnemyHit209(a, 1, m);
        // Moves the new effects from the waiting list to the live layers, where the search below
        // looks for them.
        m_manager.OBM_ListAddProc();
    };
    blow(v);
    ASSERT_EQ(Count("Bugs09-Shoot-Fx"), 1);
    const CXFx* cling = nullptr;
    const CXFx* burst = nullptr;
    for (CXObj* o : m_manager.m_listObj[13]) {
        if (o->m_szName == "Bugs09-Shoot-Fx")
            cling = dynamic_cast<const CXFx*>(o);
        else if (o->GetMotion() == 22)
            burst = dynamic_cast<const CXFx*>(o);
    }
    ASSERT_TRUE(cling && burst);
    EXPECT_EQ(cling->GetFollowed(), v);
    // The pair is linked both ways: the effect follows the victim, and the victim's slave slot
    // holds the effect.
    EXPECT_EQ(v->m_ppTarget[CXPlayer::ID_TARGET_SLAVE].Get(), cling);
    EXPECT_EQ(cling->GetMotion(), 23);
    // The cling is sized by the collision body, here 80 by 130, times 1.2. The victim's own y
    // scale of 2 does not enter, but it does enter the burst's height: 1728 - 0.5 * 130 * 2 =
    // 1598.
    EXPECT_FLOAT_EQ(cling->m_vScale.x, 80.0f / 80 * 1.2f);
    EXPECT_FLOAT_EQ(cling->m_vScale.y, 130.0f / 130 * 1.2f);
    EXPECT_EQ(cling->m_XRenderDESC.iBlend, 17);
    EXPECT_FLOAT_EQ(burst->m_vTransform.y, 1728 - 0.5f * 130 * 2);
    EXPECT_EQ(burst->m_bDeleteAnimationEnd, 1);
    // The size of the whole layer is compared as well, because the name count would miss a second
    // burst.
    const size_t n13 = m_manager.m_listObj[13].size();
    blow(v);
    EXPECT_EQ(Count("Bugs09-Shoot-Fx"), 1);
    EXPECT_EQ(m_manager.m_listObj[13].size(), n13) << "no second pair";
    blow(Victim(100, 1400));
    EXPECT_EQ(Count("Bugs09-Shoot-Fx"), 2);
}

// 301's spans come from the victim's weight; a blow of motion 12 throws it on the jump arc.
TEST_F(SlideHitsTest, The301SpansGoThroughTheWeight) {
    struct Case {
        int iType, iMotion, iFrame;
        XSlide e; // S here is the span before the weight
    };
    const Case cases[] = {
        {406, 10, 0, {32, 20, 90, 90, 900}},   {776, 10, 5, {32, 20, 90, 90, 900}},
        {414, 10, 3, {32, 15, 90, 270, 9000}}, {778, 10, 3, {32, 15, 90, 270, 9000}},
        {410, 11, 0, {33, 15, 90, 270, 4500}}, {784, 11, 2, {33, 15, 90, 270, 4500}},
        {413, 12, 0, {38, 30, 90, 90, 0}},
    };
    for (const Case& c : cases) {
        // 98 and 250 also test the rounding of the span. 30 ticks at weight 98 give 30.6, which is
        // cut to 30, and 20 ticks at 250 give 8.
        for (float w : {98.0f, 250.0f}) {
            CXPlayer* a = Attacker(c.iType, c.iMotion, c.iFrame);
            CXPlayer* v = Victim(w);
            int m = 0;
            v->SetEnemyHit301(a, 1, m);
            XSlide e = c.e;
            e.S = static_cast<int>(static_cast<float>(e.S) * 100 / w);
            const std::string why = std::to_string(c.iType) + " motion " + std::to_string(c.iMotion);
            ExpectSlide(v, m, 1000, 1, e, why);
            // The throw has no end point, so both vMove words must be 0 and the jump fields carry
            // the movement. At weight 250 the step is 250 * 20 / 110, about 45.5, and the speed
            // 1800 / 250 = 7.2.
            if (c.iMotion == 12) {
                EXPECT_EQ(v->m_XMotionDamage.vMove[0], 0) << why;
                EXPECT_EQ(v->m_XMotionDamage.vMove[1], 0) << why;
                EXPECT_EQ(v->m_fJumpAngle, 1) << why;
                EXPECT_FLOAT_EQ(v->m_fJumpStep, w * 20 / 110) << why;
                EXPECT_FLOAT_EQ(v->m_fJumpSpeed, 1800 / w) << why;
            }
        }
    }
}

// The special hits: with value 14 at 100 they take their frames; on other frames, or at 0, the first table.
TEST_F(SlideHitsTest, The301SpecialHitsByTypeAndFrame) {
    struct Case {
        // p goes into record 0 of the attacker's stat row. szFx only tells whether a stun effect
        // must appear, and iNext is the motion queued to follow the hit, 0 for none.
        int iType, iFrame, p;
        XSlide e;
        const char* szFx = nullptr;
        int iNext = 0;
    };
    // Some rows are counter-cases: 414 on frame 17 with value 0, 415 on 9, 420 on 10 and 412 on 8
    // must all fall back to the ordinary slide.
    const Case cases[] = {
        {414, 17, 100, {40, 20, 900, 90, 13500}},
        {778, 18, 100, {40, 20, 900, 90, 13500}},
        {414, 17, 0, {32, 15, 90, 270, 9000}},
        {415, 7, 100, {34, 40, 90, 90, 4500}, "Fx_Particle_Stun"},
        {415, 9, 100, {32, 20, 90, 90, 900}},
        {780, 20, 100, {34, 40, 90, 90, 90}, "Fx_Particle_Stun"},
        {417, 8, 100, {41, 30, 90, 90, 90}, nullptr, 44},
        {781, 11, 100, {41, 30, 90, 90, 90}, nullptr, 44},
        {418, 9, 100, {34, 60, 90, 90, 13500}, "Fx_Particle_Stun"},
        {783, 8, 100, {34, 80, 90, 90, 9000}, "Fx_Particle_Stun"},
        {420, 22, 100, {40, 80, 900, 90, 13500}},
        {420, 10, 100, {32, 20, 90, 90, 900}},
        {412, 8, 100, {32, 20, 90, 90, 900}},
    };
    for (const Case& c : cases) {
        CXPlayer* a = Attacker(c.iType, 10, c.iFrame);
        GiveRow(a, c.p);
        CXPlayer* v = Victim(200);
        const int nStun = Count("Fx_Particle_Stun");
        int m = 0;
        v->SetEnemyHit301(a, -1, m);
        XSlide e = c.e;
        // Weight 200 halves each span and drops the fraction, so 15 becomes 7.
        e.S = e.S * 100 / 200;
        const std::string why = std::to_string(c.iType) + " frame " + std::to_string(c.iFrame);
        ExpectSlide(v, m, 1000, -1, e, why);
        EXPECT_EQ(Count("Fx_Particle_Stun"), nStun + (c.szFx ? 1 : 0)) << why;
        EXPECT_EQ(v->m_iNextMotion, c.iNext) << why;
    }
    // 420's motion 11 stuns on its frames 10 and 11 by record 1, and keeps the motion-11 slide.
    for (int f : {9, 10, 11}) {
        CXPlayer* a = Attacker(420, 11, f);
        // Record 0 is left at 0 so that the stun can come only from record 1. Frame 9 is the
        // counter-case: the same slide without the effect.
        GiveRow(a, 0, 100);
        CXPlayer* v = Victim(100);
        const int nStun = Count("Fx_Particle_Stun");
        int m = 0;
        v->SetEnemyHit301(a, 1, m);
        ExpectSlide(v, m, 1000, 1, {33, 15, 90, 270, 4500}, "420 motion 11");
        EXPECT_EQ(Count("Fx_Particle_Stun"), nStun + (f != 9 ? 1 : 0)) << f;
    }
}

} // namespace
