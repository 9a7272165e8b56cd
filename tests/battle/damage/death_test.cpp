// Death: the dying motion and flight, revival, stage clear by listed kills, rewards, pick-ups and counters.
#include "DamageFixture.h"

#include <cstdlib>
#include <vector>

using namespace damage_test;

namespace {

// Records the pick-up requests of the death path.
class Dying : public CXPlayer {
public:
    // Counts each request under its event number and returns null, so no pick-up object comes of
    // it. iEvent indexes the array directly and must be below ID_CREATE_COUNT.
    CXObj* OnCreateID(int iEvent, XAttackDamage* pDamage) override {
        ++m_iEvents[iEvent];
        // Only a gold drop that carries damage data updates the parameter, and a later drop
        // overwrites an earlier one.
        if (iEvent == ID_CREATE_ITEM_DROP03 && pDamage) m_iGoldParam = pDamage->iParam;
        return nullptr;
    }
    int m_iEvents[ID_CREATE_COUNT] = {};
    int m_iGoldParam = 0;
};

} // namespace

TEST_F(DamageTest, DyingMotionFollowsTheShareOfTheKillingHit) {
    struct Row {
        float fHPBefore;
        int iClass;
        int bAllow44, bAllow45;
    };
    // q < 25: 45 or 35, never 44; 25..50: 44 or 35; machines always 35.
    const Row rows[] = {{20, 3, 0, 1}, {40, 3, 1, 0}, {80, 3, 1, 1}, {20, 1, 0, 0}, {40, 1, 0, 0}, {80, 2, 0, 0}};
    // With fAP at 100, the HP before the hit reads directly as the percentage q: 20 HP is q = 20,
    // and 80 HP lies above both limits.
    for (const Row& row : rows) {
        // Reseeding for each row keeps its draws independent of how many the rows before it used.
        std::srand(11);
        int seen[3] = {};
        for (int i = 0; i < 200; ++i) {
            CXPlayer* v = Unit(106, 9, 1100);
            v->m_iPlayerType = row.iClass;
            v->m_vCollide.y = 120; // small ground bodies always take 35
            v->m_fHPBeforeHit = row.fHPBefore;
            XAttackDamage d;
            d.fAP = 100;
            // The dying motion is set directly, without a hit, so the HP has to be zeroed by hand
            // first.
            v->m_fHP = 0;
            v->SetDamageMotionDead(1, nullptr, d);
            const int m = v->GetMotion();
            ASSERT_TRUE(m == 35 || m == 44 || m == 45) << m;
            ++seen[m == 35 ? 0 : m == 44 ? 1 : 2];
            EXPECT_EQ(v->m_XMotionDamage.iHit, 1);
            EXPECT_GT(v->m_XMotionDamage.vJump.x, 0) << "flies the given way";
            v->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        }
        m_manager.OBM_MessageProc();
        // Motion 35 must turn up in every row. In the rows of class 1 and 2 the other two are
        // ruled out, so all 200 draws have to give it.
        EXPECT_GT(seen[0], 0);
        EXPECT_EQ(seen[1] > 0, row.bAllow44 == 1) << row.fHPBefore << " class " << row.iClass;
        EXPECT_EQ(seen[2] > 0, row.bAllow45 == 1) << row.fHPBefore << " class " << row.iClass;
    }
}

TEST_F(DamageTest, KillSendsTheBodyAwayFromTheKillerOrByFacingAtTheSameX) {
    struct Row {
        float vx, kx;
        int bFlip;
        float fSign;
    };
    // A victim at 1100 hit from 1000 flies right, and one at 900 flies left. At equal x the
    // position says nothing, so the flip decides: 1 gives right, 0 gives left.
    for (const Row& row :
         {Row{1100, 1000, 0, 1}, Row{900, 1000, 0, -1}, Row{1000, 1000, 1, 1}, Row{1000, 1000, 0, -1}}) {
        CXPlayer* v = Unit(106, 9, row.vx, 50);
        v->SetFlip(row.bFlip);
        CXPlayer* a = Unit(1, 10, row.kx, 1000, 500);
        Hit(v, a);
        EXPECT_EQ(v->m_fHP, 0);
        EXPECT_EQ(v->m_XMotionDamage.vJump.x > 0 ? 1.0f : -1.0f, row.fSign) << row.vx << " " << row.bFlip;
    }
}

TEST_F(DamageTest, RevivalCountsDeathsAndStartsOneTimer) {
    CXPlayer* v = Unit(106, 9, 1100, 50);
    CXPlayer* a = Unit(1, 10, 1000, 1000, 500);
    v->m_iRebirthCount = 2;
    Hit(v, a);
    // The first death spends one of the two revivals and starts the counter at 1. The delay is
    // random within [100, 150), so only its range can be checked.
    EXPECT_EQ(v->m_iRebirthCount, 1);
    EXPECT_EQ(v->m_iDeadCount, 1);
    EXPECT_EQ(v->m_iRebirthCounter, 1);
    EXPECT_GE(v->m_iRebirthDelay, 100);
    EXPECT_LT(v->m_iRebirthDelay, 150);
    // Killed again while the timer runs: no second timer, but the death counts.
    const int delay = v->m_iRebirthDelay;
    // 40 is a value that a fresh start, which sets 1, could not leave behind. If it survives the
    // second kill, the timer was not restarted.
    v->m_iRebirthCounter = 40;
    // The HP is refilled so that the second hit is again a kill from above zero.
    v->m_fHP = 50;
    Hit(v, a);
    EXPECT_EQ(v->m_iDeadCount, 2);
    EXPECT_EQ(v->m_iRebirthCounter, 40);
    EXPECT_EQ(v->m_iRebirthDelay, delay);
}

TEST_F(DamageTest, ReflectedShotsAndKindFiveKillersPreventRevival) {
    CXPlayer* owner = Unit(1, 10, 1000, 1000, 500);
    CXShoot* s = Shot(12, 1090, owner, 500);
    s->m_iReflectTick = 1;
    CXPlayer* v = Unit(106, 9, 1100, 50);
    v->m_iRebirthCount = 3;
    Hit(v, s);
    // The count falls from 3 straight to 0 instead of 2: such a kill takes away all remaining
    // revivals, and the counter at 0 shows that no timer started.
    EXPECT_EQ(v->m_iRebirthCount, 0);
    EXPECT_EQ(v->m_iRebirthCounter, 0);

    CXPlayer* k = Unit(2, 10, 1000, 1000, 500);
    // The value belongs to the killer, not to the unit that dies.
    k->m_iInvincible = 5;
    CXPlayer* w = Unit(106, 9, 1100, 50);
    w->m_iRebirthCount = 3;
    w->m_bFullDamageInMode = 1;
    Hit(w, k);
    EXPECT_EQ(w->m_iRebirthCount, 0);
}

TEST_F(DamageTest, StageTypeTenClearsOnceOnTheLastListedKill) {
    m_world.iGameMode = 0;
    m_world.iStageType = 10;
    m_world.m_iBattleStart = 1;
    CXPlayer* a = Unit(1, 10, 1000, 1000, 500);
    CXPlayer* first = Unit(106, 9, 1100, 50);
    CXPlayer* last = Unit(106, 9, 1150, 50);
    // Both victims are listed before any hit. A kill takes its unit off the list, and the stage
    // clears when the list runs empty.
    m_world.vProtectedUnits = {CXObjLink(first), CXObjLink(last)};
    Hit(first, a);
    EXPECT_EQ(m_world.iStageClear, 0);
    EXPECT_EQ(m_world.vProtectedUnits.size(), 1u);
    Hit(last, a);
    EXPECT_EQ(m_world.iStageClear, 1);
    // 5 serves as a marker: a clear set again would write 1, so an unchanged 5 proves that a kill
    // after the list is empty does nothing here.
    m_world.iStageClear = 5;
    CXPlayer* extra = Unit(106, 9, 1150, 50);
    Hit(extra, a);
    EXPECT_EQ(m_world.iStageClear, 5);
}

TEST_F(DamageTest, BattleResourceEarnedIsClampedAndStopsAtAFullSide) {
    m_world.iGameMode = 1; // added at once, no display effect
    m_world.m_XBattleGAS[0][XBattleWorld::GAS_CAPACITY] = 100000;
    m_world.m_XBattleGAS[2][XBattleWorld::GAS_CAPACITY] = 500;
    struct Row {
        int64_t iMaxHP;
        float fExpected;
    };
    // E = max HP x 0.025 (level 0), within [1, 2000]; side 2 is capped by its own capacity.
    for (const Row& row : {Row{10, 1}, Row{4000, 100}, Row{400000, 2000}}) {
        // Both amounts restart at zero so that each row reads the gain of a single kill. 10 x
        // 0.025 = 0.25 is raised to 1, 4000 gives 100, and 400000 gives 10000, cut to 2000, of
        // which side 2 can hold 500.
        m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT] = 0;
        m_world.m_XBattleGAS[2][XBattleWorld::GAS_AMOUNT] = 0;
        // The attack of 1000000 exceeds the largest HP in the table, so one hit kills in each row.
        CXPlayer* a = Unit(1, 10, 1000, 1000, 1000000);
        CXPlayer* v = Unit(106, 9, 1100, row.iMaxHP);
        Hit(v, a);
        EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT], row.fExpected) << row.iMaxHP;
        EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[2][XBattleWorld::GAS_AMOUNT], std::min(row.fExpected, 500.0f));
    }
    // A full side gets nothing more.
    m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT] = 100000;
    CXPlayer* a = Unit(1, 10, 1000, 1000, 1000000);
    // This kill would be worth 100, but side 2 still holds the 500 of the last row, which is its
    // capacity.
    Hit(Unit(106, 9, 1100, 4000), a);
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[2][XBattleWorld::GAS_AMOUNT], 500);
    // The kill counter is not reset between rows: three kills in the loop and one after it.
    EXPECT_EQ(m_world.m_fKillCount, 4);
}

TEST_F(DamageTest, GoldAndGemsArePickUpsOrCreditedWhenCrowdedAndNeverInModesOneAndTwo) {
    m_world.iGameMode = 3;
    m_world.iStageIndex = 0;
    std::srand(5);
    int pickups = 0;
    for (int i = 0; i < 60; ++i) {
        auto* v = AddActor<Dying>(106, 9, 1100);
        v->m_fHP = v->m_fHPMax = 50;
        v->m_fAP = 100;
        v->m_bCriticalReceived = 0;
        CXPlayer* a = Unit(1, 10, 1000, 1000, 500);
        Hit(v, a);
        // The override records the request, so a throw can be counted although no object is made.
        // At 28% a kill, 60 kills give about 17 on average.
        pickups += v->m_iEvents[CXPlayer::ID_CREATE_ITEM_DROP03];
        if (v->m_iEvents[CXPlayer::ID_CREATE_ITEM_DROP03]) {
            EXPECT_EQ(v->m_iGoldParam, 1);
        }
    }
    EXPECT_GT(pickups, 0) << "28% a kill in mode 3 below wave 9";
    EXPECT_EQ(m_world.m_iGoldItemCount, 0);

    // From here on the status function reports 1, which turns the throw into a direct credit to
    // the world's gold counters. Plain units are enough, as no request has to be recorded.
    m_world.fnIsNotDrawStatus = [](int) { return 1; };
    for (int i = 0; i < 60; ++i) {
        CXPlayer* a = Unit(1, 10, 1000, 1000, 500);
        Hit(Unit(106, 9, 1100, 50), a);
    }
    EXPECT_GT(m_world.m_iGoldItemCount, 0);
    EXPECT_GT(m_world.m_fGetGold, 0);

    // The crowded state is lifted first; otherwise the missing pick-ups could come from crowding
    // instead of from mode 2.
    m_world.fnIsNotDrawStatus = nullptr;
    m_world.iGameMode = 2;
    int pvp = 0;
    for (int i = 0; i < 60; ++i) {
        auto* v = AddActor<Dying>(106, 9, 1100);
        v->m_fHP = v->m_fHPMax = 50;
        Hit(v, Unit(1, 10, 1000, 1000, 500));
        pvp += v->m_iEvents[CXPlayer::ID_CREATE_ITEM_DROP03];
    }
    EXPECT_EQ(pvp, 0);
}

TEST_F(DamageTest, NoRewardsWithoutTheLandingWordOrFromASecondCountedDeath) {
    m_world.iGameMode = 1;
    m_world.m_XBattleGAS[0][XBattleWorld::GAS_CAPACITY] = 1000;
    CXPlayer* a = Unit(1, 10, 1000, 1000, 100000);
    CXPlayer* v = Unit(106, 9, 1100, 4000);
    v->m_bCollideLanding = 0;
    Hit(v, a);
    // 4000 HP would pay 100 and the capacity is 1000, so a zero here means that the reward was
    // withheld, not clamped.
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT], 0);
    CXPlayer* w = Unit(106, 9, 1100, 4000);
    // One death is already on record and a revival is left, so this kill raises the count to 2 and
    // pays nothing.
    w->m_iDeadCount = 1;
    w->m_iRebirthCount = 1; // this death is its second counted one
    Hit(w, a);
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT], 0);
    // Both kills still count: the kill counter does not depend on whether a reward is paid.
    EXPECT_EQ(m_world.m_fKillCount, 2);
}

TEST_F(DamageTest, PlayerDeathPaysTheEnemySideAndCountsTheKiller) {
    m_world.iGameMode = 1;
    m_world.m_XBattleGAS[1][XBattleWorld::GAS_CAPACITY] = 1000;
    m_world.m_XBattleGAS[3][XBattleWorld::GAS_CAPACITY] = 1000;
    CXPlayer* a = Unit(106, 9, 1100, 1000, 100000);
    // The killer's side index selects both the account paid besides side 1 and the entry of
    // m_iSideKills that goes up.
    a->m_iSideIndex = 3;
    CXPlayer* v = Unit(1, 10, 1000, 4000);
    Hit(v, a);
    // 4000 x 0.025 = 100, credited in full to each of the two sides rather than split between
    // them.
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[1][XBattleWorld::GAS_AMOUNT], 100);
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[3][XBattleWorld::GAS_AMOUNT], 100);
    EXPECT_EQ(m_world.m_iSideKills[3], 1);
}

// Enemy 146 always wears its costume's parts and always rises again, infected, as 142; with the copy of its
// parts kept at its death (its save word set: no unit type is given one at creation) it rises wearing them.
TEST_F(DamageTest, ARevivedUnitWearsThePartsItDiedIn) {
    // Rows of table 1 are numbered from type 105, so 146 becomes row 41 and 142 row 37. Both are
    // needed because the unit changes type when it rises.
    LoadRows(1, {player_test::UnitRow(146 - 105), player_test::UnitRow(142 - 105)});
    CXPlayer* v = Made(146, 9, 1100);
    ASSERT_NE(v, nullptr);
    ASSERT_GT(v->m_iModuleCount, 0) << "the costume's parts";
    // The positions are copied by value before the death, since the unit's own modules are
    // replaced on the way to its revival.
    std::vector<PVRTVec2> worn;
    for (int i = 0; i < v->m_iModuleCount; ++i)
        worn.push_back(v->m_pXModule[i].vSrcPos);
    v->m_iXPartsSaveFlag = 1;
    CXPlayer* a = Unit(1, 10, 1050, 1000, 100000000);
    Frame(); // both live their first frame
    a->SetMotion(10);
    a->m_bAttackReaction = 1;
    v->OnSendMessage(CXObj::MSG_HIT, a);
    ASSERT_EQ(v->m_fHP, 0);
    ASSERT_EQ(v->m_iInfected, 1);
    ASSERT_NE(v->m_iRebirthCounter, 0);
    const CXObjLink link(v);
    // The link is asked before v is read, so the loop ends without touching the unit if it has
    // been removed. 600 frames bound the wait for the change of type.
    for (int i = 0; i < 600 && link.Get() && v->m_iType == 146; ++i)
        Frame();
    ASSERT_NE(link.Get(), nullptr);
    ASSERT_EQ(v->m_iType, 142);
    // This has to be an assertion that stops the test, because the loop below indexes the modules
    // by the size of the saved list.
    ASSERT_EQ(v->m_iModuleCount, static_cast<int>(worn.size())) << "an infected unit's copy has no spare part";
    for (size_t i = 0; i < worn.size(); ++i) {
        EXPECT_FLOAT_EQ(v->m_pXModule[i].vSrcPos.x, worn[i].x) << i;
        EXPECT_FLOAT_EQ(v->m_pXModule[i].vSrcPos.y, worn[i].y) << i;
    }
}

TEST_F(DamageTest, SecondDeathReplacesTheSavedPartsCopy) {
    CXPlayer* v = Unit(142, 9, 1100, 50);
    v->CreateModule(3);
    v->m_iXPartsSaveFlag = 1;
    v->m_iConvertBlock = 1; // no infection: the copy has one spare module
    CXPlayer* a = Unit(1, 10, 1000, 1000, 500);
    // The copy is made by calling the death step directly. Three modules and one spare give 4.
    v->SetDeadFinishMotion(a);
    EXPECT_EQ(v->m_iModulePendingCount, 4);
    // An infected unit's copy has no spare, so the second copy holds 3. The different count shows
    // that the first copy was replaced, not kept or extended.
    v->m_iInfected = 1;
    v->SetDeadFinishMotion(a); // the first copy is freed (the sanitizer build checks)
    EXPECT_EQ(v->m_iModulePendingCount, 3);
    EXPECT_NE(v->m_pXModulePending.get(), nullptr);
}
