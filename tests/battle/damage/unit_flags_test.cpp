// The unit words the factory writes by type id reach the rules that read them: the strong guard, the
// fire and electric immunity and the jump-back bans, each against a unit of a type without the word.
#include "DamageFixture.h"

#include "battle/objects/CXCreateObj.h"

using namespace damage_test;

namespace {

class UnitFlagsTest : public DamageTest {
protected:
    // A unit as the factory makes it, with HP and a body tall and light enough for a jump back.
    CXPlayer* Made(int iType, int iGroup, float x) {
        auto* p = dynamic_cast<CXPlayer*>(CXCreateObj::SetGroup(iType, iGroup));
        EXPECT_NE(p, nullptr) << iType;
        if (!p) return nullptr;
        m_manager.OBM_ListAddProc();
        p->m_vTransform = PVRTVec3(x, 1728, 0);
        p->m_pXSprite = &m_sprite;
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
    // 155, 215 and 244: no fire or electric state; 122 may not jump back, 141 and 168 hold their range.
    for (const Case& c : {Case{155, 0, 0}, Case{215, 0, 1}, Case{244, 0, 0}, Case{154, 1, 1}, Case{122, 1, 0},
                          Case{141, 1, 0}, Case{168, 1, 0}, Case{115, 1, 1}}) {
        CXPlayer* u = Made(c.type, 9, 1100);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->IsEnableStateFireElectric() ? 1 : 0, c.fireElectric) << "type " << c.type;
        EXPECT_EQ(u->IsEnableStateJumpBack(), c.jumpBack) << "type " << c.type;
    }
}
