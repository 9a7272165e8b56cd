// The evasive motions every unit shares and the enemy side's item attack of a boss, on the script bench:
// the dodge of the first hero types, the step back and its nested jump back by seeded rolls, the guards'
// step back, the held run of a campaign grab, the item rows, their charge and cool-down, and meteors that
// wake and fall.
#include "battle/attacks/ScriptBench.h"
#include "battle/core/XBattleWorld.h"

#include <cmath>
#include <cstdlib>

using script_bench::ScriptBench;

namespace {

// A seed whose first two rand() % 100 draws pass or fail a chance of p percent as asked.
unsigned SeedFor(bool bFirst, bool bSecond, int p = 50) {
    // Each candidate seed is tried by reseeding and taking the same two draws the caller wants.
    // That leaves the generator already advanced, so callers have to call srand again with the
    // result. The search starts at 1, so 0 means no seed was found. With p = 30, bFirst asks for a
    // first draw of 0 to 29 when true and 30 to 99 when false.
    for (unsigned s = 1; s < 100000; ++s) {
        std::srand(s);
        const bool a = std::rand() % 100 < p;
        const bool b = std::rand() % 100 < p;
        if (a == bFirst && b == bSecond) return s;
    }
    return 0;
}

} // namespace

// Holds the unit under test (m_u) and its enemy (m_t). Face builds the pair and calls Stand, which
// can be called again to put the same unit at the start of another motion; Stand uses m_u
// unchecked, so a unit has to exist first.
class EvasiveTest : public ScriptBench {
protected:
    // One tick runs before health and position are written, so whatever that tick does to them is
    // overwritten and the gaps between units are exact. The health of 1048576 leaves plenty of
    // room for ordinary hits.
    CXPlayer* Unit(int iType, int iGroup, float x) {
        CXPlayer* u = AddUnit(iType, iGroup, x);
        if (!u) return nullptr;
        Frame();
        u->m_fHP = u->m_fHPMax = 1 << 20;
        u->m_vTransform.x = x;
        return u;
    }
    // A unit of that type standing before an enemy that targets it and starts an attack one steps back
    // from; the unit's frames end on every tick.
    void Face(int iType, float fGap = 400) {
        m_u = Unit(iType, 10, 2000);
        m_t = Unit(106, 9, 2000 + fGap);
        ASSERT_TRUE(m_u && m_t);
        m_u->SetFlip(0);
        m_u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_t;
        m_t->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = m_u;
        m_t->m_bBackAttack = 1;
        Stand();
    }
    // Clears the queued motion and the motion damage as well as the frame counters, so a step back
    // or jump left over from an earlier roll can't be read as the result of the next one.
    void Stand(int iMotion = 1) {
        m_u->SetMotion(iMotion);
        m_u->SetFrame(0);
        m_u->m_iFrameStepTick = 0;
        m_u->m_fAnimationSpeed = 0;
        m_u->m_fAnimationDelay = 0;
        m_u->m_fMotionDelay = 1;
        m_u->m_iNextMotionLand = 0;
        m_u->m_XMotionDamage.Reset();
    }
    CXPlayer* m_u = nullptr;
    CXPlayer* m_t = nullptr;
};

// Each row builds its own pair and makes a single decision. In the third row the second draw would
// pass, so an empty queue there shows that the first roll alone stops everything.
TEST_F(EvasiveTest, StandingUnitStepsBackAndJumpsBackOnlyWhenBothRollsPass) {
    struct Case {
        bool bFirst, bSecond, bJumpBack;
        float fGap;
        int iNextLand, iMotion;
    } cases[] = {
        {true, true, true, 400, 0, 7},   // both rolls: jump back
        {true, false, true, 400, 28, 1}, // the second roll fails: the step back stays queued
        {false, true, true, 400, 0, 1},  // the first roll fails: nothing, the second is never drawn
        {true, true, false, 400, 28, 1}, // a unit that may not jump back only steps back
        {true, true, true, 550, 28, 1},  // beyond 500 only the step back
        {true, true, true, 700, 0, 1},   // beyond 650 nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bFirst << c.bSecond << c.bJumpBack << " gap " << c.fGap);
        Face(9, c.fGap);
        // The weight is what turns this unit into one that may not jump back; the seed and gap are
        // the same as in the first row, where it does jump.
        if (!c.bJumpBack) m_u->m_fWeight = 150;
        // Seeded directly before the call, after Face has run its ticks, so that the decision gets
        // exactly the first two draws of the sequence. Anything drawing in between would shift the
        // rolls.
        std::srand(SeedFor(c.bFirst, c.bSecond));
        m_u->SetPlayerBasicMotion();
        // In the jump back row the queue has to be 0, so the jump takes the place of the step back
        // and 28 is not left waiting for the landing.
        EXPECT_EQ(m_u->m_iNextMotionLand, c.iNextLand);
        EXPECT_EQ(m_u->GetMotion(), c.iMotion);
        if (c.iMotion == 7) {
            // Away from the target it faces, up, with the attack delay started.
            EXPECT_EQ(m_u->m_XMotionDamage.iHit, 1);
            EXPECT_FLOAT_EQ(m_u->m_XMotionDamage.vJump.x, -9);
            EXPECT_FLOAT_EQ(m_u->m_XMotionDamage.vJump.y, -14);
            EXPECT_EQ(m_u->m_iAttackDelayInit, 1);
        }
        // Both units go before the next row, and a tick runs after the removal, so the next pair
        // doesn't share the field with this one.
        m_u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_t->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

// The same passing seed is used before every decision, so a refusal can only come from the flag
// being tested. The last step, with all flags cleared, ends in motion 7 and proves that the seed
// really does pass.
TEST_F(EvasiveTest, NoStepBackSteeredUnitsAndTheStageEndStopIt) {
    const unsigned pass = SeedFor(true, true);
    Face(9);
    m_u->m_bNoJumpBack = 1;
    std::srand(pass);
    m_u->SetPlayerBasicMotion();
    EXPECT_EQ(m_u->m_iNextMotionLand, 0);
    EXPECT_EQ(m_u->GetMotion(), 1);

    m_u->m_bNoJumpBack = 0;
    World().pJoyControl = m_u;
    std::srand(pass);
    m_u->SetPlayerBasicMotion();
    EXPECT_EQ(m_u->GetMotion(), 1) << "a steered unit takes no evasive motion";
    // Steering has to end here, or the unit would go on refusing and the motion 29 checks below
    // would say nothing about the stage end.
    World().pJoyControl = nullptr;

    // Motion 29 dodges only while the battle runs.
    Stand(29);
    World().iStageClear = 1;
    std::srand(pass);
    m_u->SetPlayerBasicMotion();
    EXPECT_EQ(m_u->GetMotion(), 29);
    EXPECT_EQ(m_u->m_iNextMotionLand, 0);
    World().iStageClear = 0;
    std::srand(pass);
    m_u->SetPlayerBasicMotion();
    EXPECT_EQ(m_u->GetMotion(), 7);
}

TEST_F(EvasiveTest, GuardStepsBackWithThirtyPercent) {
    Face(9);
    for (bool bPass : {true, false}) {
        Stand(30);
        // Here the roll is against 30, not 50: a first draw of 29 passes and 30 fails. A pass only
        // queues motion 28, and the guard motion 30 goes on playing, which is why GetMotion is the
        // same for both seeds.
        std::srand(SeedFor(bPass, false, 30));
        m_u->SetPlayerBasicMotion();
        EXPECT_EQ(m_u->m_iNextMotionLand, bPass ? 28 : 0);
        EXPECT_EQ(m_u->GetMotion(), 30);
    }
    // Motion 31 only while hovering.
    Stand(31);
    std::srand(SeedFor(true, false, 30));
    m_u->SetPlayerBasicMotion();
    EXPECT_EQ(m_u->m_iNextMotionLand, 0);
}

TEST_F(EvasiveTest, OnlyHeroTypesOneToEightDodgeAShot) {
    // The target's latest shot flies at the unit; a 10 % roll makes a unit of types 1-8 jump.
    const unsigned seed = SeedFor(true, false, 10);
    // 1 and 8 are the two ends of the dodging range, 9 is the first type outside it and 14 lies
    // well beyond. All four get the same passing seed, so only the type decides.
    for (int iType : {1, 8, 9, 14}) {
        SCOPED_TRACE(iType);
        Face(iType);
        auto* shot = dynamic_cast<CXPlayer*>(CXCreateObj::SetGroup(426, 11));
        ASSERT_TRUE(shot);
        // Placed 200 in front of the unit, halfway to the enemy at the default gap of 400. The
        // dodge looks at the shot through the enemy's ID_TARGET_SHOOT link, so that link has to be
        // set before the call.
        shot->m_vTransform = m_u->m_vTransform + PVRTVec3(200, 0, 0);
        m_t->m_ppTarget[CXPlayer::ID_TARGET_SHOOT] = shot;
        Stand(2);
        std::srand(seed);
        m_u->SetPlayerBasicMotion();
        EXPECT_EQ(m_u->GetMotion(), iType <= 8 ? 4 : 2);
        for (CXObj* o : {static_cast<CXObj*>(m_u), static_cast<CXObj*>(m_t), static_cast<CXObj*>(shot)})
            o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

TEST_F(EvasiveTest, JumpsPlayTheirSoundOnFrameZero) {
    Face(9);
    for (int m : {4, 6, 7, 8, 9}) {
        m_sounds.clear();
        Stand(m);
        m_u->SetPlayerBasicMotion();
        ASSERT_EQ(m_sounds.size(), 1u) << m;
        EXPECT_EQ(m_sounds[0].iWave, 9);
        // The second call, on frame 1, must leave the count at one. A sound tied to the motion and
        // not to its first frame would make it two.
        m_u->SetFrame(1);
        m_u->SetPlayerBasicMotion();
        EXPECT_EQ(m_sounds.size(), 1u) << m;
    }
}

// Puts a boss of type 110 on the enemy side, facing left, with three charges and its health right
// at the 70 % limit. In this fixture m_u is that boss, and m_t stays null because Face isn't
// called.
class BossItemTest : public EvasiveTest {
protected:
    void SetUp() override {
        EvasiveTest::SetUp();
        m_u = Unit(110, 9, 3000);
        ASSERT_TRUE(m_u);
        m_u->SetFlip(1);
        m_u->m_bBossItem = 1;
        m_u->m_iBossItemCount = 3;
        m_u->m_fHP = m_u->m_fHPMax * 7 / 10;
        XBattleWorld& w = World();
        w.iEnemyItemType = 273;
        m_sprite = m_u->m_pXSprite;
        // The lambda reads m_sprite at each call, so a test can set the member to null later and
        // make the sprites go missing without installing another function. The boss's own sprite
        // stands in for all three numbers.
        w.fnGetSpriteGameBattle = [this](int n) { return n == 1 || n == 3 || n == 5 ? m_sprite : nullptr; };
    }
    // One try at the start of motion 10; the item shots it queued.
    std::vector<CXShoot*> Try(unsigned seed) {
        m_u->SetMotion(10);
        m_u->SetFrame(0);
        m_u->m_iFrameStepTick = 0;
        // The size of the add list is noted before the call and only later entries are collected,
        // so shots from earlier tries aren't counted again. The cool-down isn't touched here:
        // after a successful try the caller has to zero m_iBossItemDelay to get another.
        const size_t n = Objects().m_listAddObj.size();
        std::srand(seed);
        m_u->SetBossAttackFactory();
        std::vector<CXShoot*> v;
        for (size_t i = n; i < Objects().m_listAddObj.size(); ++i)
            if (auto* s = dynamic_cast<CXShoot*>(Objects().m_listAddObj[i])) v.push_back(s);
        return v;
    }
    VXSPRITE* m_sprite = nullptr;
};

TEST_F(BossItemTest, TriesAtTheStartOfAnAttackBelowSeventyPercentWithThirtyPercent) {
    // The roll works the other way round from the evasive ones: a draw below 70 means no item, and
    // 70 to 99 uses one. That is where the thirty percent in the test's name comes from.
    const unsigned fail = SeedFor(false, false, 70), pass = SeedFor(true, false, 70);
    EXPECT_EQ(Try(pass).size(), 0u) << "the 70 % roll passes: no item";
    EXPECT_EQ(Try(fail).size(), 10u);
    EXPECT_EQ(m_u->m_iBossItemCount, 2);
    // Without this the cool-down from the try above would block the next one and hide the health
    // limit. Full health is 1048576, so 70 % is about 734003 and one point more is already too
    // much.
    m_u->m_iBossItemDelay = 0;
    m_u->m_fHP = m_u->m_fHPMax * 7 / 10 + 1;
    EXPECT_EQ(Try(fail).size(), 0u) << "above 70 %";
    m_u->m_fHP = m_u->m_fHPMax / 2;
    m_u->SetMotion(10);
    m_u->SetFrame(1);
    std::srand(fail);
    m_u->SetBossAttackFactory();
    EXPECT_EQ(m_u->m_iBossItemDelay, 0) << "only the first tick of frame 0 tries";
}

TEST_F(BossItemTest, OneChargeThenTheCoolDownRunsToThirtySixHundred) {
    const unsigned fail = SeedFor(false, false, 70);
    m_u->m_iBossItemCount = 1;
    EXPECT_EQ(Try(fail).size(), 10u);
    EXPECT_EQ(m_u->m_iBossItemCount, 0);
    EXPECT_EQ(m_u->m_iBossItemDelay, 2);
    m_u->SetMotion(1);
    // The successful try leaves the counter at 2, so 3598 more calls bring it to 3600, and the
    // call after that wraps it to 0. Motion 1 keeps these calls from being the start of an attack.
    for (int i = 0; i < 3598; ++i)
        m_u->SetBossAttackFactory();
    EXPECT_EQ(m_u->m_iBossItemDelay, 3600);
    m_u->SetBossAttackFactory();
    EXPECT_EQ(m_u->m_iBossItemDelay, 0);
    EXPECT_EQ(Try(fail).size(), 0u) << "no charge left";
    EXPECT_EQ(m_u->m_iBossItemDelay, 0);
}

TEST_F(BossItemTest, EachItemRowMakesItsDormantShots) {
    const unsigned fail = SeedFor(false, false, 70);
    struct Case {
        int iItem;
        size_t count;
        const char* szName;
        int64_t fAP, fHP;
        float fMinAP; // the floor its blast keeps against units
    } cases[] = {
        {273, 10, "eShoot-ID_SPRITE_METEOR", 1000, 100, 1000},
        {274, 10, "eShoot-ID_SPRITE_LIGHTNING", 20, 10, 0},
        {276, 4, "eShoot-ID_SPRITE_ZOMBIEBOMB", 200, 1000, 200},
    };
    const PVRTVec3 b = m_u->m_vTransform;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        World().iEnemyItemType = c.iItem;
        m_u->m_iBossItemDelay = 0;
        const std::vector<CXShoot*> v = Try(fail);
        ASSERT_EQ(v.size(), c.count);
        for (CXShoot* s : v) {
            EXPECT_EQ(s->m_iType, 426);
            EXPECT_EQ(s->m_szName, c.szName);
            EXPECT_EQ(s->m_fAP, c.fAP);
            EXPECT_EQ(s->m_fHP, c.fHP);
            EXPECT_FLOAT_EQ(s->m_fMinAP, c.fMinAP);
            // A dormant shot is inactive and has no movement of its own. Its flight speed waits in
            // m_vStartMoveDelta and its delay in m_iStartTick, which is why both are checked apart
            // from m_vMoveDelta.
            EXPECT_EQ(s->m_bActive, 0);
            EXPECT_EQ(s->m_bEnable, 0);
            EXPECT_TRUE(script_bench::SameVec(s->m_vMoveDelta, PVRTVec3()));
            EXPECT_EQ(s->m_bItemAttack, 1);
            EXPECT_EQ(s->m_iHitType, 2);
            EXPECT_GE(s->m_vTransform.z, 540);
            EXPECT_LT(s->m_vTransform.z, 660);
            const float x = s->m_vTransform.x - b.x;
            if (c.iItem == 273) {
                EXPECT_TRUE(script_bench::SameVec(s->m_vStartMoveDelta, PVRTVec3(-20, 35, 0)));
                EXPECT_GE(s->m_vScale.x, 1.3f);
                EXPECT_LT(s->m_vScale.x, 2.2f);
                // Offsets run from just over -550 up to 450, so with the boss near 3000 the
                // meteors start between about 2450 and 3450. The open lower and closed upper ends
                // fit 450 minus a draw from 0 to below 1000.
                EXPECT_GT(x, 450 - 1000);
                EXPECT_LE(x, 450);
                EXPECT_GT(s->m_vTransform.y, 550);
                EXPECT_LE(s->m_vTransform.y, 700);
                EXPECT_GE(s->m_iStartTick, 1);
                EXPECT_LE(s->m_iStartTick, 50);
            } else if (c.iItem == 274) {
                // The boss faces left, so negative offsets lie in front of it: lightning covers
                // the 1200 units ahead and never starts behind it.
                EXPECT_GE(x, -1200);
                EXPECT_LT(x, 0);
                EXPECT_FLOAT_EQ(s->m_vTransform.y, b.y);
                EXPECT_GE(s->m_iStartTick, 15);
                EXPECT_LE(s->m_iStartTick, 44);
                EXPECT_EQ(s->m_bAnimationEnd, 1);
            } else {
                EXPECT_FLOAT_EQ(s->m_vScale.x, 2.6f);
                EXPECT_FLOAT_EQ(s->m_vTransform.y, CXPlayer::c_fGround);
                EXPECT_GT(x, -100);
                EXPECT_LE(x, 100);
                EXPECT_EQ(s->IsFlip(), 1);
                EXPECT_EQ(s->m_iItemHitKind, 7);
            }
        }
    }
}

// Charge and cool-down are spent even when no shot comes out. The count goes from 3 to 2 on the
// unknown item and to 1 on the missing sprite.
TEST_F(BossItemTest, AnUnknownItemOrAMissingSpriteStillSpendsACharge) {
    const unsigned fail = SeedFor(false, false, 70);
    World().iEnemyItemType = 275;
    EXPECT_EQ(Try(fail).size(), 0u);
    EXPECT_EQ(m_u->m_iBossItemCount, 2);
    EXPECT_EQ(m_u->m_iBossItemDelay, 2);
    World().iEnemyItemType = 273;
    m_sprite = nullptr;
    m_u->m_iBossItemDelay = 0;
    EXPECT_EQ(Try(fail).size(), 0u);
    EXPECT_EQ(m_u->m_iBossItemCount, 1);
}

TEST_F(BossItemTest, TheHeldRunOfACampaignGrabReplacesTheItem) {
    const unsigned fail = SeedFor(false, false, 70);
    CXPlayer* held = Unit(1, 10, 2800);
    ASSERT_TRUE(held);
    m_u->m_ppTarget[CXPlayer::ID_TARGET_GRAB] = held;
    m_u->m_bCollideBox = 0;
    m_u->m_fSpeedRunBase = 6;
    World().iGameMode = 1;
    EXPECT_EQ(Try(fail).size(), 10u) << "outside the campaign the item is still used";
    World().iGameMode = 0;
    m_u->m_iBossItemDelay = 0;
    // Health, charges, cool-down and seed all allow an item, as the try in mode 1 has just shown,
    // so only the held unit in campaign mode can be what suppresses it.
    EXPECT_EQ(Try(fail).size(), 0u);
    // Standing with the grab, it runs in its facing at least at its base run speed.
    m_u->SetMotion(1);
    // The pending speed of 2 is slower than the base run speed of 6, so the result must be raised
    // to 6. The sign follows the boss's facing, giving -6.
    m_u->m_XMotionDamage.vJump = PVRTVec3(-2, 0, 0);
    m_u->SetBossAttackFactory();
    EXPECT_FLOAT_EQ(m_u->m_XMotionDamage.vJump.x, -6);
    EXPECT_TRUE(script_bench::SameVec(m_u->m_vMoveDelta, PVRTVec3(-6, 0, 0)));
}

TEST_F(BossItemTest, MeteorsWakeAndFall) {
    // A boss below 70 % starts its attack in the battle: dormant meteors appear, then wake and come down.
    m_u->m_fHP = m_u->m_fHPMax / 2;
    std::vector<CXObjLink> meteors;
    // This time the roll is made inside a full tick, where other code may draw first, so a
    // prepared seed is of no use. Seeds are tried in turn until one yields meteors, with the
    // cool-down zeroed before each try.
    for (unsigned seed = 1; seed < 50 && meteors.empty(); ++seed) {
        std::srand(seed);
        m_u->m_iBossItemDelay = 0;
        m_u->SetMotion(10);
        m_u->SetFrame(0);
        m_u->ResetAnimationTick();
        Frame();
        for (CXObj* o : Objects().m_listAddObj)
            if (o->m_szName == "eShoot-ID_SPRITE_METEOR") meteors.emplace_back(o);
    }
    ASSERT_EQ(meteors.size(), 10u);
    std::vector<float> y0;
    for (const CXObjLink& l : meteors)
        y0.push_back(l->m_vTransform.y);
    Frame();
    int still = 0;
    // The links are tested before use because a meteor may already have left the field. The
    // pointer difference gives the link's index, which pairs it with its starting height in y0.
    for (const CXObjLink& l : meteors)
        if (l.Get() && l->m_vTransform.y == y0[&l - &meteors[0]]) ++still;
    EXPECT_EQ(still, 10) << "dormant for at least one tick";
    // The longest start delay is 50 ticks, so after the tick above and these 52 even the last
    // meteor has woken. At 35 per tick a single tick of falling passes the 30 asked for below, and
    // a meteor that is already gone counts as fallen.
    for (int i = 0; i < 52; ++i)
        Frame();
    int fell = 0;
    for (size_t i = 0; i < meteors.size(); ++i)
        if (!meteors[i].Get() || meteors[i]->m_vTransform.y > y0[i] + 30) ++fell;
    EXPECT_EQ(fell, 10);
}
