#include "PlayerFixture.h"

#include "platform/Log.h"

using namespace player_test;

namespace {

class AreaTest : public PlayerTest {
protected:
    AreaTest() {
        formats::StatRow reach300 = UnitRow(1);
        reach300.attacks = {MakeAttack(11, 0, 300, 5, 10, 100, 60)};
        formats::StatRow noAttacks = UnitRow(2);
        noAttacks.attacks.clear();
        LoadRows(0, {reach300, noAttacks});
        LoadRows(1, {UnitRow(1)});
        m_world.fAreaLeft = 100;
        m_world.fAreaRight = 5000;
    }
    // The enemy base standing at x (checked there, unscaled), as the world's enemy base.
    CXPlayer* EnemyBaseAt(float x) {
        CXPlayer* base = AddActor(545, 7, x);
        base->m_fHP = 100;
        base->m_vCheckAreaPos = x;
        base->m_vScale = PVRTVec3(1, 1, 1);
        m_world.pEnemyBase = base;
        return base;
    }
    // A produced squad unit of the spawn tag at 1500, with its hold zone at 1480..1520.
    CXPlayer* SquadUnit(int iTag) {
        CXPlayer* p = AddUnit(1, 10, 1500);
        p->m_iProduceKind = 1;
        p->m_iSpawnTag = iTag;
        p->m_vCheckAreaPos = 1000;
        p->m_fAdvanceLine = 480; // H = 1480
        return p;
    }
};

} // namespace

TEST_F(AreaTest, WallsStopUnitsWithFrontAndRearFlags) {
    CXPlayer* p = AddUnit(1, 10, 50);
    p->OnCheckArea();
    EXPECT_EQ(p->m_vTransform.x, 120); // left limit + half the collide width
    EXPECT_EQ(p->m_bAreaBack, 1);
    EXPECT_EQ(p->m_bAttackTouch2, 0);

    CXPlayer* e = AddUnit(106, 9, 60);
    e->OnCheckArea();
    EXPECT_EQ(e->m_vTransform.x, 120);
    EXPECT_EQ(e->m_bAttackTouch2, 1);
    EXPECT_EQ(e->m_bAttackTouch1, 1);

    CXPlayer* q = AddUnit(1, 10, 4990);
    q->OnCheckArea();
    EXPECT_EQ(q->m_vTransform.x, 4980);
    EXPECT_EQ(q->m_bAttackTouch2, 1);
}

TEST_F(AreaTest, GrabbedEnemyAtTheWallIsNotPushedBack) {
    CXPlayer* e = AddUnit(106, 9, 60);
    e->SetMotion(46);
    e->OnCheckArea();
    EXPECT_EQ(e->m_vTransform.x, 60);
}

TEST_F(AreaTest, FallenUnitsReturnToTheGroundLine) {
    CXPlayer* p = AddUnit(1, 10, 1000);
    p->m_vTransform.y = 3500;
    p->OnCheckArea();
    EXPECT_EQ(p->m_vTransform.y, 1728);
    p->m_vTransform.y = -5;
    p->OnCheckArea();
    EXPECT_EQ(p->m_vTransform.y, 0);
}

TEST_F(AreaTest, FrontLinesOfTheModes) {
    struct Case {
        int iMode;
        float fFrontLine;
        int iType;
        float fStartX, fExpectedX;
        int bTouch;
    } cases[] = {
        {0, 2000, 1, 2600, 2400, 1}, // reach 300 may not pass the line + 700
        {0, 2000, 2, 2600, 2600, 0}, // without attacks the line does not stop it
        {4, 0, 1, 1900, 1700, 1},    // mode 4: x + R at most 2000
        {7, 0, 1, 3000, 2600, 1},    // mode 7: 2900
        {3, 0, 1, 4900, 4700, 1},    // mode 3: 5000
    };
    for (const Case& c : cases) {
        m_world.iGameMode = c.iMode;
        m_world.fFrontLine = c.fFrontLine;
        CXPlayer* p = AddUnit(c.iType, 10, c.fStartX);
        p->SetMotion(3);
        p->OnCheckArea();
        EXPECT_EQ(p->m_vTransform.x, c.fExpectedX) << "mode " << c.iMode;
        EXPECT_EQ(p->m_bAttackTouch2, c.bTouch) << "mode " << c.iMode;
        if (c.iMode == 4 || c.iMode == 7) {
            EXPECT_EQ(p->GetMotion(), 1); // a run stops and stands
        }
    }
}

TEST_F(AreaTest, ShotsLeavingTheAreaAreRemoved) {
    plat::LogCapture log;
    CXPlayer* far = AddActor(700, 12, 5250);
    far->m_vCollide = PVRTVec3();
    CXPlayer* near = AddActor(700, 12, 5150);
    near->m_vCollide = PVRTVec3();
    far->OnCheckArea();
    near->OnCheckArea();
    EXPECT_TRUE(far->IsDeactive());
    EXPECT_EQ(far->m_bShotOut, 1);
    EXPECT_FALSE(near->IsDeactive());
    EXPECT_EQ(log.Count("CXObjManager::OG_PLAYERSHOOT, 1"), 1);
}

TEST_F(AreaTest, MissingBaseLogsAndRestoresTheTimersEveryFrame) {
    plat::LogCapture log;
    m_world.iGameMode = 1;
    CXPlayer* p = AddUnit(1, 10, 1000);
    p->m_iInvincible = 5;
    p->m_iInvincibleMax = 240;
    p->OnCheckArea();
    p->OnCheckArea();
    EXPECT_EQ(p->m_iInvincible, 240);
    EXPECT_EQ(log.Count("bBaseDestroy (10)"), 2);
}

TEST_F(AreaTest, UnitsStopBeforeTheOpposingBase) {
    EnemyBaseAt(3000);
    CXPlayer* p = AddUnit(1, 10, 2990);
    p->OnCheckArea();
    // Both extents are 20: the limit is 3000 - 40 x 0.99.
    EXPECT_FLOAT_EQ(p->m_vTransform.x, 3000 - 40 * 0.99f);
    EXPECT_EQ(p->m_bAttackTouch2, 1);
}

TEST_F(AreaTest, HeldSquadUnitStopsInItsHoldZone) {
    CXPlayer* p = SquadUnit(5);
    p->SetMotion(2);
    p->m_vMoveDelta.x = 3;
    p->OnCheckArea();
    EXPECT_EQ(p->m_vMoveDelta.x, 0);
    EXPECT_EQ(p->m_bInArea, 1);
    // Beyond the zone it is asked for the push-back walk.
    p->m_vTransform.x = 1600;
    p->OnCheckArea();
    EXPECT_EQ(p->m_iNextMotionLand, 28);
    // Tag -1 never holds.
    CXPlayer* q = SquadUnit(-1);
    q->OnCheckArea();
    EXPECT_EQ(q->m_bInArea, 0);
}

// A recently hit unit of a slowing tag does not hold while its slow-down counter runs below 270; the hit-count
// step runs the counter on, so the unit holds again later, and the counter ends at 360.
TEST_F(AreaTest, SlowedSquadUnitHoldsAgainWhenItsSlowDownRunsOut) {
    CXPlayer* p = SquadUnit(870);
    auto check = [&] {
        p->m_XMotionDamage.iHitCount = 5; // still reeling from a hit
        p->SetMotion(2);
        p->m_vMoveDelta.x = 3;
        p->m_bInArea = 0;
        p->OnCheckArea();
    };
    check();
    EXPECT_EQ(p->m_bInArea, 0) << "slowed, not held";
    EXPECT_EQ(p->m_iSlowCount, 1);
    for (int i = 0; i < 269; ++i)
        p->OnCheckHitCount();
    EXPECT_EQ(p->m_iSlowCount, 270);
    check();
    EXPECT_EQ(p->m_bInArea, 1) << "the slow-down is spent";
    for (int i = 0; i < 90; ++i)
        p->OnCheckHitCount();
    EXPECT_EQ(p->m_iSlowCount, 0);
}

TEST_F(AreaTest, CampaignStageTypesLimitThePlayersAdvance) {
    m_world.iGameMode = 0;
    // Type 1 without an enemy base: the limit is 2900 for x + R.
    m_world.iStageType = 1;
    CXPlayer* a = AddUnit(1, 10, 2800);
    a->OnCheckArea();
    EXPECT_EQ(a->m_vTransform.x, 2600);
    EXPECT_EQ(a->m_bAttackTouch2, 1);
    // Type 10: no further than the first protected unit that still lives.
    m_world.iStageType = 10;
    CXPlayer* guarded = AddUnit(106, 9, 3500);
    CXPlayer* dead = AddUnit(106, 9, 3000);
    dead->m_fHP = 0;
    m_world.vProtectedUnits = {guarded, dead};
    CXPlayer* b = AddUnit(1, 10, 3600);
    b->SetMotion(3);
    b->OnCheckArea();
    EXPECT_EQ(b->m_vTransform.x, 3500);
    EXPECT_EQ(b->GetMotion(), 1);
    // Type 12: a step into the band K .. K + 300 ahead of the player base is taken back.
    m_world.iStageType = 12;
    CXPlayer* pb = AddActor(545, 7, 500);
    pb->m_fHP = 100;
    pb->m_vCollide = PVRTVec3(100, 100, 0);
    m_world.pPlayerBase = pb;
    // K = 500 + 1100 + 0.1 x 100 = 1610; x + R = 1620 lies in the band.
    CXPlayer* c = AddUnit(1, 10, 1610 - 300 + 10);
    c->m_vMoveDelta.x = 3;
    c->SetMotion(2);
    c->OnCheckArea();
    EXPECT_EQ(c->m_vTransform.x, 1610 - 300 + 10 - 3);
    EXPECT_EQ(c->GetMotion(), 1);
}

TEST_F(AreaTest, ReleaseTagsLetTheSquadGoNearTheOpposingBase) {
    CXPlayer* base = AddActor(545, 7, 4000);
    base->m_fHP = 100;
    base->m_vScale = PVRTVec3(1, 1, 1);
    base->m_vCheckAreaPos = 4000;
    m_world.pEnemyBase = base;
    CXPlayer* leader = AddUnit(1, 10, 2000);
    CXPlayer* p = AddUnit(1, 10, 2100); // 1900 from the base: tag 26971 (1500) still holds
    p->m_iSpawnTag = 26971;
    p->m_ppTarget[CXPlayer::ID_TARGET_SQUAD] = leader;
    p->OnCheckArea();
    EXPECT_EQ(p->m_ppTarget[CXPlayer::ID_TARGET_SQUAD].Get(), leader);
    p->m_vTransform.x = 2600; // 1400 away
    p->OnCheckArea();
    EXPECT_EQ(p->m_ppTarget[CXPlayer::ID_TARGET_SQUAD].Get(), nullptr);
    EXPECT_EQ(p->m_iSpawnTag, 0);
    // Tag 26975 turns into -2 with production kind 1 once closer than 1000.
    CXPlayer* q = AddUnit(1, 10, 3100);
    q->m_iSpawnTag = 26975;
    q->m_iProduceKind2 = 3;
    q->m_vCheckAreaPos = 1000;
    q->OnCheckArea();
    EXPECT_EQ(q->m_iSpawnTag, -2);
    EXPECT_EQ(q->m_iProduceKind, 1);
    EXPECT_EQ(q->m_fAdvanceLine, 2100);
}

TEST_F(AreaTest, SquadLeaderIsReadOnlyWhileItLives) {
    CXPlayer* leader = AddUnit(1, 10, 1500);
    CXPlayer* p = AddUnit(1, 10, 1400);
    p->m_iSpawnTag = 5;
    p->m_ppTarget[CXPlayer::ID_TARGET_SQUAD] = leader;
    p->m_fFormationOffset = 50;
    p->OnCheckArea();
    EXPECT_EQ(p->m_ppTarget[CXPlayer::ID_TARGET_SQUAD].Get(), leader);
    leader->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    p->m_bAreaCheck = 0;
    Frame(); // the leader is deleted
    p->m_bAreaCheck = 1;
    EXPECT_EQ(p->m_ppTarget[CXPlayer::ID_TARGET_SQUAD].Get(), nullptr);
    p->OnCheckArea(); // no squad left: no hold, and nothing read from the deleted leader
    EXPECT_EQ(p->m_bInArea, 0);
}

TEST_F(AreaTest, SideVehiclesStayInsideTheWallsAndClearOfTheBases) {
    CXPlayer* pb = AddActor(545, 7, 600);
    pb->m_fHP = 100;
    m_world.pPlayerBase = pb;
    CXPlayer* eb = AddActor(545, 7, 4000);
    eb->m_fHP = 100;
    m_world.pEnemyBase = eb;
    CXPlayer* v = AddActor(560, 7, 50, 3500);
    v->m_iBoxKind = 54;
    v->m_iBoxSide = 10;
    v->m_vCollide = PVRTVec3(100, 50, 0);
    v->OnCheckArea();
    EXPECT_EQ(v->m_vTransform.x, 600 + 150 + 50);
    EXPECT_EQ(v->m_vTransform.y, 3000);
    v->m_vTransform.x = 4500;
    v->OnCheckArea();
    EXPECT_EQ(v->m_vTransform.x, 4000 - 150 - 50);
    // A box of another kind is left where it is.
    v->m_iBoxKind = 53;
    v->m_vTransform.x = 4500;
    v->OnCheckArea();
    EXPECT_EQ(v->m_vTransform.x, 4500);
}

TEST_F(AreaTest, PlayerVehiclesStandAtTheModeAndStageLines) {
    struct Case {
        int iMode, iStageType;
        float fStartX, fExpectedX;
    } cases[] = {
        {3, 0, 4900, 4700}, // mode 3: x + R at most 5000
        {4, 0, 1900, 1700}, // mode 4: 2000
        {7, 0, 3000, 2600}, // mode 7: 2900
        {0, 1, 2800, 2600}, // a campaign stage of type 1 without an enemy base: 2900
    };
    auto vehicle = [&](int side, float x) {
        CXPlayer* v = AddActor(1, 7, x);
        v->Initialize();
        v->SetBoxCollide();
        v->m_iBoxKind = 54;
        v->m_iBoxSide = side;
        v->SetMotion(3);
        return v;
    };
    for (const Case& c : cases) {
        m_world.iGameMode = c.iMode;
        m_world.iStageType = c.iStageType;
        CXPlayer* v = vehicle(10, c.fStartX);
        v->OnCheckArea();
        EXPECT_EQ(v->m_vTransform.x, c.fExpectedX) << "mode " << c.iMode << " type " << c.iStageType;
        EXPECT_EQ(v->GetMotion(), 1) << "mode " << c.iMode; // it stands
        EXPECT_EQ(v->m_bAttackTouch2, 0) << "mode " << c.iMode;
    }
    // The enemy side's vehicle is not held by the player side's lines.
    m_world.iGameMode = 4;
    m_world.iStageType = 0;
    CXPlayer* e = vehicle(9, 1900);
    e->OnCheckArea();
    EXPECT_EQ(e->m_vTransform.x, 1900);
}

TEST_F(AreaTest, AHeldUnitAtTheEnemyBaseIsNotPushedButStandsAtIt) {
    EnemyBaseAt(3000);
    CXPlayer* p = AddUnit(1, 10, 2990);
    p->SetMotion(46); // grabbed
    p->OnCheckArea();
    EXPECT_EQ(p->m_vTransform.x, 2990);
    EXPECT_EQ(p->m_bAttackTouch2, 1);
}

// A player unit past the campaign's front line sets the side's advance word for the frame it stands there
// (the object manager clears it at each frame's start) and the front-passed flag for the battle: the
// enemies stop holding for good once the hold release has begun.
TEST_F(AreaTest, TheAdvanceWordLastsAFrameAndTheFrontPassedFlagTheBattle) {
    m_world.iGameMode = 0;
    m_world.fFrontLine = 2000;
    m_world.bBattleUI = 1;
    const float& advance = m_world.m_XBattleGAS[0][XBattleWorld::GAS_UNIT_ADVANCE];
    CXPlayer* p = AddUnit(2, 10, 1900);
    Frame();
    EXPECT_EQ(advance, 0);
    EXPECT_EQ(m_world.bFrontPassed, 0);
    p->m_vTransform.x = 2100;
    Frame();
    EXPECT_EQ(advance, 1);
    EXPECT_EQ(m_world.bFrontPassed, 1);
    p->m_vTransform.x = 1900;
    Frame();
    EXPECT_EQ(advance, 0);
    EXPECT_EQ(m_world.bFrontPassed, 1);
    // An enemy held in its zone is let go by the kept flag once the player's side has a unit limit.
    m_world.iPlayerUnitLimit = 5;
    CXPlayer* e = AddUnit(106, 9, 3000);
    e->m_iProduceKind = 1;
    e->m_iSpawnTag = 5;
    e->m_vCheckAreaPos = 3500;
    e->m_fAdvanceLine = 500;
    e->OnCheckArea();
    EXPECT_EQ(e->m_bInArea, 0);
    m_world.bFrontPassed = 0;
    e->OnCheckArea();
    EXPECT_EQ(e->m_bInArea, 1) << "without the flag it holds at 3000";
}

// The enemies' hold lets go while the player's army presses, by the units the last frame counted: the
// player's side fills its limit, or outnumbers the enemy's units and half the enemy's limit. Without a
// player unit limit nothing lets them go.
TEST_F(AreaTest, EnemiesStopHoldingWhileThePlayersArmyPresses) {
    struct Case {
        const char* name;
        int iPlayerLimit, iEnemyLimit, iPlayers, iEnemies; // iEnemies: besides the held one
        int iHeld;
    } const cases[] = {
        {"the limit filled", 3, 0, 3, 0, 0},
        {"below the limit, fewer than the enemies", 4, 4, 3, 3, 1},
        {"ahead of the enemies and half their limit", 5, 4, 3, 1, 0},
        {"ahead of the enemies, not of half their limit", 5, 8, 3, 0, 1},
        {"no player unit limit", 0, 0, 6, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_manager.Release();
        m_world.iPlayerUnitLimit = c.iPlayerLimit;
        m_world.iEnemyUnitLimit = c.iEnemyLimit;
        for (int i = 0; i < c.iPlayers; ++i) AddUnit(2, 10, 200 + 10.0f * static_cast<float>(i));
        for (int i = 0; i < c.iEnemies; ++i) AddUnit(106, 9, 4500);
        CXPlayer* e = AddUnit(106, 9, 3000);
        e->m_iProduceKind = 1;
        e->m_iSpawnTag = 5;
        e->m_vCheckAreaPos = 3500;
        e->m_fAdvanceLine = 500;
        Frame(); // the object manager counts the sides
        Frame(); // the enemies move before this frame's player units are counted
        EXPECT_EQ(e->m_bInArea, c.iHeld);
    }
}
