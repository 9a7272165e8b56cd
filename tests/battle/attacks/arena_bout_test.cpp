// Bouts in the running battlefield: an attacker's replayed motion against a target, drawn every frame.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "render/VXSPRITE.h"
#include "platform/FileUtils.h"
#include "support/ArenaBout.h"
#include "support/TestSupport.h"
#include "support/ArenaTest.h"

#include <gtest/gtest.h>

namespace {

class ArenaBoutTest : public testing_support::ArenaTest {};

// Stage 1's close-range enemies land their blows on hero 01 within the blow's reach, also when the hero
// swings back: both start level (a swing of the set-up frame, which only the player side can make, is
// called off), and in a level trade the enemy group moves first and cuts the other blow short. The
// enemy-side hero copy 195 on the player side loses that trade to hero 01 on the enemy side.
TEST_F(ArenaBoutTest, EnemyBlowLandsOnAHeroThatHoldsItsAttacks) {
    struct Case {
        int iAttacker, iMotion;
        float fGap;
        bool bFights, bLands;
    };
    const Case cases[] = {
        {124, 10, 80, false, true},
        {124, 10, 60, true, true},
        {124, 10, 120, true, true},
        {124, 10, 200, false, false}, // beyond the blow's reach
        {106, 10, 80, false, true},
        {106, 10, 80, true, true},
        {195, 10, 80, true, false},
        {195, 10, 120, true, true}, // out of hero 01's reach first: 195 comes in with its own blow
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.iAttacker << " gap " << k.fGap << " fights " << k.bFights);
        testing_support::ArenaBout bout(
            {.iAttacker = k.iAttacker, .iTarget = 1, .iMotion = k.iMotion, .fGap = k.fGap, .bTargetFights = k.bFights});
        ASSERT_TRUE(bout.Ok());
        for (int f = 0; f < 40 && bout.Step(); ++f) {
        }
        EXPECT_EQ(bout.TargetLoss() > 0, k.bLands) << bout.TargetLoss();
    }
}

// A grab that starts beyond its reach walks there first; the bout does not take that walk for a free unit
// and restart the grab on every tick. 109, a machine body of class 1, walks only by its attack's approach,
// so once at its reach it grabs.
TEST_F(ArenaBoutTest, ApproachWalkOfAGrabIsNotRestarted) {
    testing_support::ArenaBout bout({.iAttacker = 109, .iTarget = 1, .iMotion = 11, .fGap = 150});
    ASSERT_TRUE(bout.Ok());
    const float x0 = bout.A()->m_vTransform.x;
    int iWalking = 0;
    for (int f = 0; f < 30 && bout.Step(); ++f)
        if (bout.A()->GetMotion() == 2 && bout.A()->m_iApproachMotion == 11) ++iWalking;
    EXPECT_GE(iWalking, 15);
    EXPECT_LT(bout.A()->m_vTransform.x, x0 - 20);
    EXPECT_EQ(bout.A()->GetMotion(), 11);
    EXPECT_EQ(bout.T()->GetMotion(), 37) << "held";
}

} // namespace

// Heroes 53 and 59 make their far strikes from battle UI sheets 88 and 89. The battlefield has no scene: it
// holds those sheets itself, so the spikes and the row of five have pictures and hit areas and strike a
// target out of the heroes' own reach; other sheet numbers it does not hold.
TEST_F(ArenaBoutTest, FarStrikesOfHeroes53And59HitFromTheFieldsOwnSheets) {
    struct Case {
        int iAttacker, iMotion, iSheet;
        const char* szName;
    };
    const Case cases[] = {{53, 11, 88, "Hero43-Shoot-02"}, {59, 12, 89, "Hero46-Shoot-03"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.iAttacker);
        testing_support::ArenaBout bout({.iAttacker = k.iAttacker, .iTarget = 106, .iMotion = k.iMotion, .fGap = 600});
        ASSERT_TRUE(bout.Ok());
        ASSERT_NE(bout.A()->GetWorld(), nullptr);
        const XBattleWorld& w = *bout.A()->GetWorld();
        ASSERT_TRUE(w.fnGetSpriteGameBattle);
        VXSPRITE* sheet = w.fnGetSpriteGameBattle(k.iSheet);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(w.fnGetSpriteGameBattle(k.iSheet), sheet); // loaded once
        EXPECT_EQ(w.fnGetSpriteGameBattle(12), nullptr);
        int iMade = 0;
        for (int f = 0; f < 70 && bout.Step(); ++f)
            for (int g : {11, 12})
                for (CXObj* o : bout.Objects().m_listObj[g])
                    if (o->m_szName == k.szName) {
                        EXPECT_EQ(o->m_pXSprite, sheet);
                        ++iMade;
                    }
        EXPECT_GT(iMade, 0);
        EXPECT_GT(bout.TargetLoss(), 0);
    }
}
