// The end of lying at zero HP: staying dead, rebirth, the infection chain and the return of the infected.
#include "PlayerFixture.h"

#include <algorithm>

using namespace player_test;

namespace {

class DeathTest : public PlayerTest {
protected:
    DeathTest() {
        LoadRows(0, {UnitRow(1)});
        LoadRows(1, {UnitRow(1), UnitRow(38), UnitRow(40)});
    }
    // A unit lying dead on the ground at the end of motion 35.
    CXPlayer* Fallen(int iType, int iGroup) {
        CXPlayer* p = AddUnit(iType, iGroup, 1000);
        p->m_fHPMax = 1000;
        p->m_fHP = 0;
        p->m_iCurTick = 50;
        Lie(p);
        return p;
    }
    static void Lie(CXPlayer* p) {
        p->SetMotion(35);
        p->SetFrame(p->m_iFrameCount);
    }
};

} // namespace

TEST_F(DeathTest, WithoutRebirthTheDeathTickIsRecordedOnce) {
    CXPlayer* p = Fallen(1, 10);
    p->OnAnimationPlayer();
    EXPECT_EQ(p->m_iDeadTick, 50);
    EXPECT_EQ(p->m_bCollideEnable, 0);
    EXPECT_EQ(p->GetMotion(), 35);
    p->m_iCurTick = 60;
    p->OnAnimationPlayer();
    EXPECT_EQ(p->m_iDeadTick, 50);
}

// A hero that dies in its suit transformation lies with the speeds its set-up saved, not those of the type
// it wore.
TEST_F(DeathTest, TransformedHeroLiesWithItsSavedSpeeds) {
    formats::StatRow hulk = UnitRow(3);
    hulk.row.fSpeed = 4;
    hulk.row.fRun = 8;
    LoadRows(0, {UnitRow(1), hulk});
    m_world.iHulkType = 3;
    CXPlayer* p = AddUnit(1, 10, 1000);
    p->m_fHP = p->m_fHPMax = 1000;
    p->SetMotion(1);
    p->m_iSuitsHulkModeTick = 1; // the battle item's transformation
    p->OnCheckHitCount();
    ASSERT_EQ(p->m_iType, 3);
    ASSERT_FLOAT_EQ(p->m_fSpeedWalk, 5);
    p->m_fHP = 0;
    Lie(p);
    p->OnAnimationPlayer();
    EXPECT_EQ(p->m_iSuitsHulkModeTick, 0);
    EXPECT_FLOAT_EQ(p->m_fSpeedWalk, 3);
    EXPECT_FLOAT_EQ(p->m_fSpeedRun, 5);
}

TEST_F(DeathTest, MultiStageDeathLiesUntilItsStageCount) {
    CXPlayer* p = Fallen(1, 10);
    p->m_XMotionDamage.iHitTicks = 3;
    p->OnAnimationPlayer();
    EXPECT_EQ(p->m_XMotionDamage.iHit, 1);
    EXPECT_EQ(p->m_iDeadTick, 0);
    p->m_XMotionDamage.iHit = 3;
    Lie(p);
    p->OnAnimationPlayer();
    EXPECT_EQ(p->m_iDeadTick, 50);
}

TEST_F(DeathTest, RebirthAfterTheDelayWithHalfHP) {
    m_world.iGameMode = 1;
    CXPlayer* p = Fallen(1, 10);
    p->m_iRebirthCounter = 1;
    p->m_iRebirthDelay = 3;
    p->m_iSuitsRebirthState = 1;
    p->OnAnimationPlayer();
    EXPECT_EQ(p->m_fHP, 0);
    Lie(p);
    p->OnAnimationPlayer();
    EXPECT_EQ(p->m_fHP, 500);
    EXPECT_EQ(p->m_iType, 1); // no infection outside campaign and wave mode
    EXPECT_EQ(p->m_iGroup, 10);
    EXPECT_EQ(p->GetMotion(), 29);
    EXPECT_EQ(p->m_iSuitsRebirthState, 2);
    EXPECT_EQ(p->m_iReflectHoldTicks, 90);
    EXPECT_EQ(p->m_bCollideEnable, 1);
}

TEST_F(DeathTest, SuitRebirthRateIsNeverInfected) {
    CXPlayer* p = Fallen(1, 10);
    p->m_iRebirthCounter = p->m_iRebirthDelay = 1;
    p->m_iSuitsRebirthState = 1;
    p->m_fSuitsRebirthHPRate = 0.8f;
    p->OnAnimationPlayer();
    EXPECT_EQ(p->m_fHP, 800);
    EXPECT_EQ(p->m_iType, 1);
    EXPECT_EQ(p->m_iGroup, 10);
}

TEST_F(DeathTest, SuitRebirthTakesTheSheetOfItsTypeInItsCostume) {
    CXPlayer* p = Fallen(1, 10);
    // The slot's entry names costume 2, but no costume is enabled: the plain sheet is the match.
    XGameVSPlayer table[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
    table[0][0].iCostume = 2;
    m_world.pVSPlayer = table;
    VXSPRITE plain{}, costume{};
    int asked = -1;
    m_world.fnGetBattleSprite = [&](int, int id) {
        asked = id;
        return &plain;
    };
    m_world.fnGetCostumeSprite = [&](int, int) { return &costume; };
    p->m_iRebirthCounter = p->m_iRebirthDelay = 1;
    p->m_iSuitsRebirthState = 1;
    p->m_fSuitsRebirthHPRate = 0.5f;
    p->OnAnimationPlayer();
    EXPECT_EQ(p->m_fHP, 500);
    EXPECT_EQ(p->GetRebirthCostumeID(), 0);
    EXPECT_EQ(p->m_pXSprite, &plain);
    EXPECT_EQ(asked, CXPlayer::GetSpriteID(1));
    m_world.pVSPlayer = nullptr;
}

TEST_F(DeathTest, FallenPlayerUnitIsInfectedAndReturnsWhenItDiesAgain) {
    CXPlayer* p = Fallen(1, 10);
    p->m_iRebirthCounter = p->m_iRebirthDelay = 1;
    const int made = m_iCreated;
    p->OnAnimationPlayer();
    EXPECT_EQ(p->m_iType, 143);
    EXPECT_EQ(p->m_iGroup, 9);
    EXPECT_EQ(p->m_iVSPlayerIndex, 1);
    EXPECT_EQ(p->m_fHP, 300);
    EXPECT_EQ(p->m_pGameItemName, "zombie bomb booster");
    EXPECT_EQ(m_iCreated, made + 1); // the rebirth effect
    ASSERT_NE(p->m_ppTarget[CXPlayer::ID_TARGET_SLAVE].As<CXPlayer>(), nullptr);
    EXPECT_EQ(p->m_ppTarget[CXPlayer::ID_TARGET_SLAVE].As<CXPlayer>()->GetMotion(), 22);
    m_manager.OBM_ListAddProc(); // it joins the enemy list under its new type
    const auto& enemies = m_manager.m_listObj[9];
    EXPECT_NE(std::find(enemies.begin(), enemies.end(), p), enemies.end());

    // Dead again: back to its side with 0.3 of its HP and half the attack bonus.
    p->m_fHP = 0;
    Lie(p);
    p->m_iRebirthCounter = p->m_iRebirthDelay = 1;
    p->OnAnimationPlayer();
    EXPECT_EQ(p->m_iGroup, 10);
    EXPECT_EQ(p->m_fHP, 300);
    EXPECT_FLOAT_EQ(p->m_fAPRate, 0.5f);
    EXPECT_EQ(p->m_bConvertReturned, 1);
    EXPECT_EQ(p->m_iConvertedGroup, 0);
    m_manager.OBM_ListAddProc();
    const auto& players = m_manager.m_listObj[10];
    EXPECT_NE(std::find(players.begin(), players.end(), p), players.end());
}

TEST_F(DeathTest, BlockedEnemyRebirthStaysDead) {
    CXPlayer* e = Fallen(106, 9);
    e->m_iRebirthCounter = e->m_iRebirthDelay = 1;
    e->m_bRebirthBlocked = 1;
    e->OnAnimationPlayer();
    EXPECT_EQ(e->m_fHP, 0);
    EXPECT_EQ(e->m_iRebirthCounter, 0);
}

TEST_F(DeathTest, ConversionChainTurnsOneTypeIntoTheNext) {
    CXPlayer* e = Fallen(142, 9);
    e->m_iRebirthCounter = e->m_iRebirthDelay = 1;
    e->OnAnimationPlayer();
    EXPECT_EQ(e->m_iType, 143);
    EXPECT_EQ(e->m_fHP, 300);
    EXPECT_EQ(e->m_iDisplayFlagTick, 1);
}

// A unit knocked down in the field without a reaction limit: it bounces until the flight stops dead at
// the third touch, with no slide left; the one hop of the lying state then ends it, so a dead unit records
// its death (and later disappears) and a living one gets up instead of hopping on the spot forever.
TEST_F(DeathTest, KnockedDownUnitComesToRestThenDiesOrGetsUp) {
    for (const bool bDead : {true, false}) {
        SCOPED_TRACE(bDead ? "dead" : "alive");
        CXPlayer* p = AddUnit(1, 10, 1000);
        p->m_iDisappearDelay = 30;
        Frame();
        Frame();
        p->m_fHPMax = 1000;
        p->m_fHP = bDead ? 0 : 500;
        p->SetMotion(35);
        XMotionDamage& d = p->m_XMotionDamage;
        d.Reset();
        d.iHit = 1;
        d.iJumpState = 3;
        d.vJump = PVRTVec3(10, -15, 0);
        bool bDone = false;
        for (int f = 0; f < 900 && !bDone; ++f) {
            Frame();
            bDone = bDead ? p->m_iDeadTick != 0 : p->GetMotion() != 35;
        }
        EXPECT_TRUE(bDone) << (bDead ? "the dead unit records its death" : "the unit gets up");
    }
}
