// Campaign battles of the whole program in which the battle objects write words that the scene, its item
// manager and the parameter block keep: the bases' hit windows.
#include "ui/battle/CampaignFixture.h"

#include "battle/objects/CXBox.h"

using campaign_test::CampaignTest;

namespace {

class SceneWordsPlay : public CampaignTest {
protected:
    using CampaignTest::CampaignTest;

    // A unit made by the battle's factory at x, its first frame run.
    CXPlayer* Make(int type, float x) {
        auto* p = ObjCast<CXPlayer>(World()->fnCreateObj(type, -1));
        if (!p) return nullptr;
        p->m_vTransform.x = x;
        const CXObjLink link(p);
        Step();
        return link.As<CXPlayer>();
    }
};

// A hit base opens its side's 90-frame window in the scene (the production buttons restart their level
// cycle while it runs); a second hit inside the window does not start it again, and an ended battle
// closes it.
TEST_F(SceneWordsPlay, AHitBaseOpensItsSidesWindowForNinetyFrames) {
    ASSERT_TRUE(StepToHUD());
    CXPlayer* hero = Make(18, 3000);
    CXPlayer* foe = Make(124, 1600);
    ASSERT_TRUE(hero && foe);
    const CXObjLink heroLink(hero), foeLink(foe);
    auto* enemyBase = World()->pEnemyBase.As<CXBox>();
    auto* playerBase = World()->pPlayerBase.As<CXBox>();
    ASSERT_TRUE(enemyBase && playerBase);
    ASSERT_EQ(Scene()->m_iEnemyBaseHitTick, 0);
    ASSERT_EQ(Scene()->m_iBaseHitTick, 0);

    enemyBase->OnSendMessage(CXObj::MSG_HIT, heroLink.Get());
    EXPECT_EQ(Scene()->m_iEnemyBaseHitTick, 1);
    EXPECT_EQ(Scene()->m_iBaseHitTick, 0);
    Steps(40);
    const int running = Scene()->m_iEnemyBaseHitTick;
    EXPECT_GT(running, 30);
    enemyBase->m_XMotionDamage.Reset(); // the base's own short hit window is over
    enemyBase->OnSendMessage(CXObj::MSG_HIT, heroLink.Get());
    EXPECT_EQ(Scene()->m_iEnemyBaseHitTick, running) << "a running window goes on";
    EXPECT_TRUE(StepUntil([] { return Scene()->m_iEnemyBaseHitTick == 0; }, 60));

    playerBase->OnSendMessage(CXObj::MSG_HIT, foeLink.Get());
    EXPECT_EQ(Scene()->m_iBaseHitTick, 1);
    Step();
    EXPECT_EQ(Scene()->m_iBaseHitTick, 2);
    // Once the stage is cleared a hit on the player's base closes its window.
    Stage()->m_iStageClearFrame = 1;
    playerBase->m_XMotionDamage.Reset();
    playerBase->OnSendMessage(CXObj::MSG_HIT, foeLink.Get());
    EXPECT_EQ(Scene()->m_iBaseHitTick, 0);
    Stage()->m_iStageClearFrame = 0;
}

} // namespace
