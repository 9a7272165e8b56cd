// The unit words the factory writes by type id reach the rules that read them: the strong guard, the
// fire and electric immunity and the jump-back bans, each against a unit of a type without the word.
#include "DamageFixture.h"

#include "battle/objects/CXCreateObj.h"
#include "platform/Log.h"

#include <string>

using namespace damage_test;

namespace {

class UnitFlagsTest : public DamageTest {
protected:
    // A unit as the factory makes it, with HP and a body tall and light enough for a jump back.
    CXPlayer* Made(int iType, int iGroup, float x) {
        CXPlayer* p = DamageTest::Made(iType, iGroup, x);
        if (!p) return nullptr;
        p->m_fHP = p->m_fHPMax = 100000;
        p->m_vCollide = PVRTVec3(40, 120, 0);
        p->m_fWeight = 100;
        return p;
    }
};

} // namespace

TEST_F(UnitFlagsTest, StrongGuardOfHeroes15_19And24HalvesGuardedDamageAgain) {
    CXPlayer* a = Unit(106, 9, 1100);
    a->m_fAP = 400;
    struct Case {
        int type;
        bool strong;
    };
    for (const Case& c : {Case{14, false}, Case{15, true}, Case{19, true}, Case{24, true}, Case{16, false}}) {
        CXPlayer* v = Made(c.type, 10, 1000);
        ASSERT_NE(v, nullptr);
        v->SetMotion(30);
        std::srand(11);
        const int64_t d = Hit(v, a);
        EXPECT_EQ(d, c.strong ? 100 : 200) << "type " << c.type;
    }
}

TEST_F(UnitFlagsTest, FireElectricImmunityAndJumpBackBansByType) {
    struct Case {
        int type;
        int fireElectric, jumpBack;
    };
    // 155, 215 and 244: no fire or electric state; 141 and 168 hold their range; 115 and 122 are machine
    // bodies, which neither burn, take a shock nor jump back; 138 is a plain living body.
    for (const Case& c : {Case{155, 0, 0}, Case{215, 0, 1}, Case{244, 0, 0}, Case{154, 1, 1}, Case{122, 0, 0},
                          Case{141, 1, 0}, Case{168, 1, 0}, Case{115, 0, 0}, Case{138, 1, 1}}) {
        CXPlayer* u = Made(c.type, 9, 1100);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->IsEnableStateFireElectric() ? 1 : 0, c.fireElectric) << "type " << c.type;
        EXPECT_EQ(u->IsEnableStateJumpBack(), c.jumpBack) << "type " << c.type;
    }
}

namespace {

// Effects of the hit spray that a blow has made so far.
int SprayMade(const CXObjManager& m) {
    int n = 0;
    for (const CXObj* o : m.m_listAddObj)
        n += o && o->m_szName == "FX_PARTICLE05_01" ? 1 : 0;
    return n;
}

} // namespace

// The class the factory gives reaches the hit path: the heroes of class 3 spray their blow by
// motion (five for motion 13, three for 10), the others by type id (hero 20, a machine body, two in motion
// 10). The spray comes on the even ticks of the victim's hit counter, a frame after an earlier blow.
TEST_F(UnitFlagsTest, TheBlowsSprayFollowsTheAttackersBodyType) {
    struct Case {
        int type, motion, spray;
    };
    for (const Case& c : {Case{1, 13, 5}, Case{1, 10, 3}, Case{13, 13, 1}, Case{20, 10, 2}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " motion " << c.motion);
        CXPlayer* v = Made(106, 9, 1100);
        CXPlayer* first = Made(1, 10, 1050);
        CXPlayer* a = Made(c.type, 10, 1050);
        ASSERT_TRUE(v && first && a);
        auto blow = [&](CXPlayer* by, int iMotion) {
            by->SetMotion(iMotion);
            by->m_bAttackReaction = 1;
            const int before = SprayMade(m_manager);
            v->OnSendMessage(CXObj::MSG_HIT, by);
            return SprayMade(m_manager) - before;
        };
        EXPECT_EQ(blow(first, 17), 0) << "a blow without a reaction starts the hit counter at 1";
        Frame();
        ASSERT_EQ(v->m_iHitCountTick, 2);
        EXPECT_EQ(blow(a, c.motion), c.spray);
    }
}
// An armoured attack holds off the reaction of any blow; its lock lets a blow through (and logs it) only
// for an attacker in an attack whose class is 2 or 3, here hero 1 (3) and not hero 13 (0).
TEST_F(UnitFlagsTest, TheArmourLockGivesWayToTheBodyTypesThatBreakIt) {
    formats::StatRow armoured = player_test::UnitRow(1);
    armoured.attacks[0].iInvincibleID = 4;
    LoadRows(1, {armoured});
    LoadRows(0, {player_test::UnitRow(1), player_test::UnitRow(13)});
    for (int type : {1, 13}) {
        SCOPED_TRACE(type);
        CXPlayer* v = Made(106, 9, 1100);
        CXPlayer* a = Made(type, 10, 1050);
        ASSERT_TRUE(v && a);
        v->SetMotion(10);
        ASSERT_EQ(v->IsAttackInvincible(), 4);
        a->SetMotion(10);
        a->m_bAttackReaction = 1;
        EXPECT_EQ(v->IsDisableHitMotion(a), type == 1 ? 0 : 1);
        plat::LogCapture log;
        v->OnSendMessage(CXObj::MSG_HIT, a);
        EXPECT_EQ(log.Count("IsAttackInvincible, " + std::to_string(type)), type == 1 ? 1 : 0);
        EXPECT_EQ(v->GetMotion(), 10) << "the armour still holds the reaction off";
    }
}
