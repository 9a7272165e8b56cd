// The battlefield world of the desktop program: a unit beats a base down; its wreck shows and the battle ends.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "platform/FileUtils.h"
#include "shell/CXBattlefield.h"
#include "shell/CXGames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Gives each test a fresh battlefield that has already run five frames, because FirstUnit and
// Wreck read the lists in m_listObj and not the objects still waiting to be added.
class BattlefieldBasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_gl.Ok());
        plat::files::SetSearchPaths({testing_support::PackageDir()});
        std::srand(5);
        m_field = new CXBattlefield();
        ASSERT_TRUE(m_field->Init());
        for (int i = 0; i < 5; ++i)
            m_field->OnFrame();
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped at a failed assertion, so the field may still be
        // null here.
        if (m_field) m_field->Release();
        plat::files::Reset();
    }
    XBattleWorld& World() { return m_field->GetGames()->m_XBattleWorld; }
    CXObjManager* Objects() { return m_field->GetGames()->m_pXObjManager; }
    // The cast is unchecked, so ask only for groups that hold units: 9 for the enemy side, 10 for
    // the player's.
    CXPlayer* FirstUnit(int iGroup) {
        auto& list = Objects()->m_listObj[iGroup];
        return list.empty() ? nullptr : static_cast<CXPlayer*>(list.front());
    }
    // Hits the base with the unit once a frame, hard, until the battle ends; the frames it took.
    int BeatDown(CXBox* pBase, CXPlayer* pUnit) {
        // The end is checked between the hit and the frame, so a base that falls to the first hit
        // gives 0; a result of 600 means the battle never ended.
        int frames = 0;
        for (; frames < 600; ++frames) {
            // Set again before each hit, so nothing a frame does to the unit's attack value can
            // weaken the next one.
            pUnit->m_fAP = 1000000;
            pBase->OnSendMessage(CXObj::MSG_HIT, pUnit);
            if (World().iStageClear != 0 || World().iGameOver != 0) break;
            m_field->OnFrame();
        }
        return frames;
    }
    CXFx* Wreck() {
        for (CXObj* o : Objects()->m_listObj[13])
            if (o->GetCompareName("Fx_Boom_Base") && !o->IsDeactive()) return static_cast<CXFx*>(o);
        return nullptr;
    }

    testing_support::HeadlessGL m_gl;
    CXBattlefield* m_field = nullptr;
};

TEST_F(BattlefieldBasesTest, TheEnemyBaseFallsToItsWreckAndTheStageIsCleared) {
    auto* base = World().pEnemyBase.As<CXBox>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->m_iBoxIndex, 1);
    EXPECT_EQ(base->m_iSideGroup, 9);
    CXPlayer* hero = FirstUnit(10);
    ASSERT_NE(hero, nullptr);
    const int frames = BeatDown(base, hero);
    EXPECT_LT(frames, 600);
    EXPECT_EQ(World().iStageClear, 1);
    EXPECT_EQ(World().iGameOver, 0);
    // The world's reference is empty by now, so the sprite checks below use the pointer taken
    // before the fight.
    EXPECT_EQ(World().pEnemyBase.Get(), nullptr);
    m_field->OnFrame(); // the wreck joins the effects and is drawn
    CXFx* wreck = Wreck();
    ASSERT_NE(wreck, nullptr);
    // The wreck shows the base's own sprite while the base stops drawing, so the picture is not
    // drawn twice.
    EXPECT_EQ(wreck->m_pXSprite, base->m_pXSprite);
    EXPECT_EQ(wreck->m_bDraw, 1);
    EXPECT_EQ(base->m_bDraw, 0);
}

TEST_F(BattlefieldBasesTest, ThePlayerBaseFallsAndTheBattleIsLost) {
    auto* base = World().pPlayerBase.As<CXBox>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->m_iSideGroup, 10);
    CXPlayer* foe = FirstUnit(9);
    ASSERT_NE(foe, nullptr);
    // The frame count is not needed: a battle that ran into the limit would leave iGameOver at 0
    // and fail the next check.
    BeatDown(base, foe);
    EXPECT_EQ(World().iGameOver, 1);
    EXPECT_EQ(World().iStageClear, 0);
    m_field->OnFrame();
    EXPECT_NE(Wreck(), nullptr);
}

} // namespace
