// The enemy base button, the opponent's deck button and the base skill buttons.
#include "EnemyFixture.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXCreateObj.h"
#include "render/CXRenderCamera.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemManager.h"

using enemy_test::EnemyTest;

namespace {

// Tests reach a button through BaseButton or Skill, then drive it with Calls, or by hand where a
// test has to stop at a given tick or event. The stat row and attacks live in the fixture because
// the enemy base keeps only a pointer to them.
class EnemyBaseTest : public EnemyTest {
protected:
    CXGameUIBattleCreateButton& BaseButton() {
        CXGameUIBattleCreateButton& b = Own(CXGameUIBattleCreateButton::ID_TYPE_BASE);
        b.m_fBattleGAS = 100;
        b.m_fCapacityStep = 10;
        return b;
    }
    // The button starts with its charge full, 10 of 10, so a test that calls OnMoveEnemy directly
    // is not held up by the cool-down.
    CXGameUIBattleCreateButton& Skill(int n) {
        CXGameUIBattleCreateButton& b = Own(CXGameUIBattleCreateButton::ID_TYPE_SKILL);
        b.m_iID = n;
        b.m_XCoolTime.fFullHP = b.m_XCoolTime.fHP = 10;
        return b;
    }
    // A base stat row with two attacks that the skills may fire.
    void GiveBaseAttacks() {
        m_attacks[0].fAP = m_attacks[1].fAP = 10;
        m_attacks[0].fRate = m_attacks[1].fRate = 1;
        // Only the first attack gets a reach; the second keeps the zero from its
        // value-initialisation.
        m_attacks[0].fMaxDist = 400;
        m_row.pXAttack = m_attacks;
        m_row.iAttackMax = 2;
        enemy->m_pXStatePlayer = &m_row;
        enemy->SetMotion(1);
    }
    // Plays n rounds and returns how many of them cost the enemy side money. It counts payments,
    // not units or skills, so a button whose price is 0 would count as 0 whatever it did.
    int Calls(CXGameUIBattleCreateButton& b, int n) {
        int paid = 0;
        for (int i = 0; i < n; ++i) {
            // Money and charge are refilled before each round, so neither can be the reason a
            // button holds back. The refill also resets the mark for the check below: with a price
            // of 10 the round ends under 1000 and is counted.
            Enemy().m_fGAS = Enemy().m_fGASMax = 1000;
            b.m_XCoolTime.fHP = b.m_XCoolTime.fFullHP;
            b.OnMoveEnemy();
            WorldFrame();
            if (Enemy().m_fGAS < 1000) ++paid;
        }
        return paid;
    }

    XStatePlayer m_row{};
    XAttack m_attacks[2]{};
};

TEST_F(EnemyBaseTest, TheBaseButtonBuysLevelsUpToItsCapOnly) {
    CXGameUIBattleCreateButton& b = BaseButton();
    const int paid = Calls(b, 100);
    // Neither this test nor BaseButton sets the cap, so the 4 comes from elsewhere. Of the 100
    // funded rounds just four may pay, one for each level.
    EXPECT_EQ(b.m_iBaseLVMax, 4);
    EXPECT_EQ(b.m_iBaseLV, 4);
    EXPECT_EQ(paid, 4);
    EXPECT_EQ(enemy->m_iBoxLevelMax, 4);
    EXPECT_EQ(enemy->m_iBoxLevel, 4);
    // A threat or a hold of the stage buys nothing.
    CXGameUIBattleCreateButton& c = BaseButton();
    Scene().m_bEnemyBaseHold = 1;
    EXPECT_EQ(Calls(c, 30), 0);
}

TEST_F(EnemyBaseTest, TheMineralItemComesOnceAfterTick450) {
    CXGameUIItemManager& items = *Scene().m_pXGameUIItemManager;
    CXGameUIBattleCreateButton& b = BaseButton();
    Scene().m_XBattleGAS[0].iUnitTotal = 3;
    Enemy().iUnitTotal = 4;
    // The tick is set by hand to pin the border: a call at 449 leaves the list empty and the next
    // one at 450 fills it.
    b.m_iTick = 449;
    b.OnMoveEnemy();
    EXPECT_TRUE(items.m_listItem[1].empty());
    b.m_iTick = 450;
    b.OnMoveEnemy();
    ASSERT_EQ(items.m_listItem[1].size(), 1u);
    EXPECT_EQ(items.m_listItem[1].front()->m_iType, 6);
    EXPECT_FLOAT_EQ(items.m_listItem[1].front()->m_fPower, 50);
    EXPECT_EQ(b.m_iWindowTick, 1);
    // Another 1549 calls, ticks 451 to 1999, must leave the single item alone.
    for (int t = 451; t < 2000; ++t) {
        b.m_iTick = t;
        b.OnMoveEnemy();
    }
    EXPECT_EQ(items.m_listItem[1].size(), 1u);
}

TEST_F(EnemyBaseTest, SkillsNeedTheAttackTheThreatAndNoLock) {
    CXGameUIBattleCreateButton& s0 = Skill(0);
    // No stat row: no payment, no skill.
    enemy->m_bThreatA = 1;
    EXPECT_EQ(Calls(s0, 20), 0);
    GiveBaseAttacks();
    enemy->m_bSkillLock = 1;
    EXPECT_EQ(Calls(s0, 20), 0);
    enemy->m_bSkillLock = 0;
    enemy->m_bThreatA = 0;
    EXPECT_EQ(Calls(s0, 20), 0);
    enemy->m_bThreatA = 1;
    // The price makes a fired skill visible to Calls, which only notices money leaving.
    s0.m_fBattleGAS = 5;
    int paid = 0;
    // One round at a time, stopping at the first payment, so the motion and the fired flag are
    // read before a later round can change them.
    for (int i = 0; i < 20 && !paid; ++i) paid = Calls(s0, 1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(enemy->GetMotion(), 10);
    EXPECT_EQ(enemy->m_bSkillFired, 1);
}

TEST_F(EnemyBaseTest, TheCampaignBaseMovesOnlyWhenAnEventFiresIt) {
    CXGameUIBattleCreateButton& s2 = Skill(2);
    s2.m_fBattleGAS = 5;
    enemy->SetMotion(1);
    enemy->m_fMoveDistance = 300;
    EXPECT_EQ(Calls(s2, 30), 0);
    // The sum is a short way to require both direction flags to be clear.
    EXPECT_EQ(enemy->m_bMoveForward + enemy->m_bMoveBack, 0);
    s2.m_bFireNow = 1;
    s2.OnMoveEnemy();
    EXPECT_EQ(s2.m_bFireNow, 0);
    EXPECT_EQ(enemy->m_bMoveForward, 1);
}

TEST_F(EnemyBaseTest, AFiredMoveTakesTheCameraOnlyWithTheBasesCameraFlag) {
    CXRenderCamera& camera = *CXGames::GetRenderCamera();
    CXGameUIBattleCreateButton& s2 = Skill(2);
    enemy->SetMotion(1);
    enemy->m_fMoveDistance = 300;
    s2.m_bFireNow = 1;
    s2.OnMoveEnemy();
    EXPECT_NE(camera.m_pTarget.Get(), enemy);
    EXPECT_EQ(camera.m_iHoldTick + camera.m_iLockTick, 0);
    // The first firing left the base moving forward; clearing the flag lets the second one start
    // from the same state, with only the camera flag different.
    enemy->m_bMoveForward = 0;
    enemy->m_bCameraFocus = 1;
    s2.m_bFireNow = 1;
    s2.OnMoveEnemy();
    EXPECT_EQ(camera.m_pTarget.Get(), enemy);
    EXPECT_EQ(camera.m_iHoldTick, 1) << "held on the base";
    EXPECT_EQ(camera.m_iLockTick, 1) << "the map camera rests";
    // The virtual-camera point left where the view was takes the camera at its tick 60.
    CXObjManager& objects = *CXGames::GetObjManager();
    // Runs before the search so that the newly made point can be found in the object list.
    objects.OBM_ListAddProc();
    CXObj* point = nullptr;
    for (CXObj* o : objects.m_listObj[13])
        if (o->GetCompareName("Fx_ID_VIRTUAL_CAMERA")) point = o;
    ASSERT_NE(point, nullptr);
    int frames = 0;
    // Stops on the frame the point becomes the camera's target. The limit of 120 ends the loop if
    // that never happens, and the range 55 to 65 below leaves some play around tick 60.
    while (camera.m_pTarget.Get() != point && frames < 120) {
        objects.OnTransform();
        ++frames;
    }
    EXPECT_EQ(camera.m_pTarget.Get(), point) << "the point never took the camera";
    EXPECT_GE(frames, 55);
    EXPECT_LE(frames, 65);
}

// The point gives way only to a live unit of the player's that the camera follows and controls: not to a
// steered unit the camera has left, nor to a base the camera controls (as a base skill leaves it).
TEST_F(EnemyBaseTest, TheVirtualCameraPointYieldsOnlyToAFollowedSteeredUnit) {
    CXRenderCamera& camera = *CXGames::GetRenderCamera();
    CXObjManager& objects = *CXGames::GetObjManager();
    auto* hero = dynamic_cast<CXPlayer*>(CXCreateObj::SetGroup(10, 10));
    ASSERT_NE(hero, nullptr);
    // Gives the hero hit points, since the point yields only to a live unit.
    hero->m_fHP = hero->m_fHPMax = 100;
    objects.OBM_ListAddProc();
    struct Case {
        CXObj* control;
        bool follow;
        bool takes;
    } const cases[] = {{hero, false, true}, {hero, true, false}, {player, true, true}};
    for (const Case& c : cases) {
        CXGameUIBattleCreateButton& s2 = Skill(2);
        enemy->SetMotion(1);
        enemy->m_bMoveForward = 0;
        enemy->m_bCameraFocus = 1;
        enemy->m_fMoveDistance = 300;
        s2.m_bFireNow = 1;
        s2.OnMoveEnemy();
        objects.OBM_ListAddProc();
        CXObj* point = nullptr;
        for (CXObj* o : objects.m_listObj[13])
            if (o->GetCompareName("Fx_ID_VIRTUAL_CAMERA") && !o->IsDeactive()) point = o;
        ASSERT_NE(point, nullptr);
        World().pJoyControl = c.control;
        // Without this call the camera stays where the fired move left it, which is what the first
        // case needs.
        if (c.follow) camera.SetCamera(c.control);
        bool took = false;
        for (int i = 0; i < 120 && !took; ++i) {
            objects.OnTransform();
            took = camera.m_pTarget.Get() == point;
        }
        EXPECT_EQ(took, c.takes) << (c.control == hero) << c.follow;
        if (!c.takes) {
            EXPECT_NE(point->IsDeactive(), 0) << "removed at once";
        }
        // Handles the pending object messages and puts the camera back on the player's base, so
        // that the next case does not inherit this one's target.
        objects.OBM_MessageProc();
        camera.SetCamera(player);
    }
}

// An opponent's deck unit joins the enemy camp whatever its id.
TEST_F(EnemyBaseTest, AnOpponentDeckButtonMakesEnemyUnitsInBursts) {
    CXGameUIParams::ms_pSingleton->m_iGameMode = 1;
    CXGameUIBattleCreateButton& b = Own(CXGameUIBattleCreateButton::ID_TYPE_UNIT);
    b.m_iID = 5; // a hero id: the factory's own group would be the player's
    b.m_iBaseLVMax = 2;
    b.m_fBattleGAS = 10;
    b.m_XCoolTime.fFullHP = 30;
    int made = 0;
    // Single rounds let the loop stop exactly at the second payment, so the hold timer is still at
    // 1 when it is checked.
    for (int i = 0; i < 40 && made < 2; ++i) made += Calls(b, 1);
    ASSERT_EQ(made, 2);
    EXPECT_EQ(b.m_iHoldTimer, 1);
    ASSERT_EQ(EnemyUnits().size(), 2u);
    for (CXPlayer* u : EnemyUnits()) {
        EXPECT_EQ(u->m_iGroup, 9);
        EXPECT_EQ(u->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), player);
    }
    // Calls refills money and charge in all 30 rounds, which leaves the hold as the reason nothing
    // is bought.
    EXPECT_EQ(Calls(b, 30), 0) << "held after the burst";
}

} // namespace
