// Campaign stage 80 in the whole program: its kind-8 events hold the enemy units they arm, and a held unit
// counts for no producer and plays no hit motion until the hold is lifted.
#include "ui/battle/CampaignFixture.h"

#include <vector>

using campaign_test::CampaignTest;

namespace {

class Stage80Hold : public CampaignTest {
protected:
    Stage80Hold() : CampaignTest(79) {}

    // The live enemy units of a type, held (the stage hold flag set) or not.
    static std::vector<CXPlayer*> Units(int type, bool held) {
        std::vector<CXPlayer*> out;
        for (CXObj* o : Objects()->m_vEnemyUnits)
            if (auto* p = ObjCast<CXPlayer>(o); p && p->m_fHP > 0 && p->m_iType == type && (p->m_bNoHitMotion != 0) == held)
                out.push_back(p);
        return out;
    }
};

TEST_F(Stage80Hold, AHeldUnitCountsForNoProducerAndTakesNoHitMotionUntilItsRelease) {
    // The 142 producer makes at most one live unit; the held ones do not count, so a second comes out.
    ASSERT_TRUE(StepUntil([] { return Units(142, true).size() >= 2; }, 600))
        << "the producer of 142 (live cap 1) makes a second while the first is held";
    EXPECT_TRUE(Units(142, false).empty());
    for (CXPlayer* u : Units(142, true)) {
        EXPECT_EQ(u->IsAttackInvincible(), 1) << "word 11 = 1: super-armour kind 1";
        EXPECT_EQ(u->IsDisableHitMotion(nullptr), 1) << "a held unit plays no hit motion";
    }

    // Past word 3, once a held unit stands within word 5 of the player's base, the hold is lifted.
    ASSERT_TRUE(StepUntil([] { return Units(142, true).empty(); }, 2400)) << "the hold is lifted";
    const std::vector<CXPlayer*> released = Units(142, false);
    ASSERT_EQ(released.size(), 2u);
    for (CXPlayer* u : released) {
        EXPECT_EQ(u->IsAttackInvincible(), 0);
        EXPECT_EQ(u->IsDisableHitMotion(nullptr), 0);
    }
    // Both count again: the producer makes no third while they live.
    const CXObjLink first(released[0]), second(released[1]);
    for (int f = 0; f < 300 && first.Get() && second.Get(); ++f) {
        ASSERT_LE(Units(142, false).size(), 2u) << "frame " << f;
        Step();
    }
}

} // namespace
