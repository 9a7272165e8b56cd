// Stage producers of the enemy side on fixture records: timing words, waits, caps, patterns, the size and
// colour rules, the hold windows, the modes that limit production and the guard of the guard patterns.
#include "EnemyFixture.h"

#include "battle/core/CXPlayer.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "formats/StatTableWriter.h"
#include "render/CXStateLoader.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"

#include <cmath>

using enemy_test::EnemyTest;

namespace {

class EnemyProducersTest : public EnemyTest {};

TEST_F(EnemyProducersTest, AnOwnCoolDownProducerWaitsForItsChargeOnly) {
    CXGameUIBattleCreateButton& b = Producer(Record(124, 51, {}, {}, {0, -90, 0}));
    b.m_XCoolTime.fFullHP = 5000; // the record's own full charge is ignored
    Enemy().m_fGAS = Enemy().m_fGASMax = 1000;
    for (int i = 0; i < 40; ++i) {
        b.m_XCoolTime.fHP = 89;
        b.OnMoveEnemy();
        WorldFrame();
    }
    EXPECT_EQ(b.m_iProduced, 0);
    bool made = false;
    for (int i = 0; i < 60 && !made; ++i) {
        b.m_XCoolTime.fHP = 90;
        b.OnMoveEnemy();
        WorldFrame();
        made = b.m_iProduced == 1;
    }
    ASSERT_TRUE(made);
    EXPECT_FLOAT_EQ(b.m_XCoolTime.fHP, 0);
    EXPECT_FLOAT_EQ(b.m_XCoolTime.fFullHP, 90);
    EXPECT_FLOAT_EQ(Enemy().m_fGAS, 990);
    ASSERT_EQ(EnemyUnits().size(), 1u);
    CXPlayer& u = *EnemyUnits()[0];
    EXPECT_EQ(u.m_iType, 124);
    EXPECT_EQ(u.m_iGroup, 9);
    EXPECT_FLOAT_EQ(u.m_vTransform.x, 5000);
    EXPECT_GE(u.m_vTransform.z, 550);
    EXPECT_LT(u.m_vTransform.z, 650);
    EXPECT_EQ(u.IsFlip(), 1);
    EXPECT_EQ(u.m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), player);
}

TEST_F(EnemyProducersTest, AWaitForAMissingUnitGivesUpAfter29FramesAndRestarts) {
    CXGameUIBattleCreateButton& b = Producer(Record(124, 51, {}, {130, 0, 0}, {0, 600, 0}));
    for (int i = 0; i < 200 && b.m_iStartTick == 0; ++i) ASSERT_FALSE(Turn(b));
    EXPECT_EQ(b.m_iRetryCount, 30);
    EXPECT_EQ(b.m_vIndexSaved.x, 0);
    EXPECT_EQ(b.m_iStartTick, b.m_iTick - 1 + 600);
    // Before the restart tick nothing comes.
    for (int i = 0; i < 30; ++i) ASSERT_FALSE(Turn(b));
    // The button's own check clears the start tick once passed.
    b.m_iTick = b.m_iStartTick + 1;
    b.m_iStartTick = 0;
    EXPECT_TRUE(TurnUntilMade(b));
}

TEST_F(EnemyProducersTest, AMinusOneWaitMakesUnitsAtEverySecondRestart) {
    CXGameUIBattleCreateButton& b = Producer(Record(124, 51, {}, {-1, 0, 0}, {0, 50, 0}));
    int restarts = 0, made = 0;
    for (int i = 0; i < 400; ++i) {
        if (b.m_iStartTick != 0 && b.m_iTick > b.m_iStartTick) b.m_iStartTick = 0;
        const float before = b.m_vIndexSaved.x;
        const bool produced = Turn(b);
        if (b.m_vIndexSaved.x != before) ++restarts;
        if (produced) {
            ++made;
            EXPECT_EQ(b.m_vIndexSaved.x, -2);
        }
    }
    ASSERT_GE(restarts, 4);
    EXPECT_EQ(made, (restarts + 1) / 2);
}

TEST_F(EnemyProducersTest, ALiveCapHoldsWithTheChargeKeptAt90Percent) {
    CXGameUIBattleCreateButton& b = Producer(Record(124, 53, {}, {}, {}, {}, 3));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(TurnUntilMade(b));
    for (int i = 0; i < 30; ++i) ASSERT_FALSE(Turn(b));
    EXPECT_GE(b.m_XCoolTime.fHP, 0.9f * b.m_XCoolTime.fFullHP);
    EnemyUnits()[0]->m_fHP = 0;
    EXPECT_TRUE(TurnUntilMade(b));
}

TEST_F(EnemyProducersTest, ANegativeRangeOnPattern56GivesTheDefaultRangeAndAGuardHold) {
    CXGameUIBattleCreateButton& b = Producer(Record(124, 56, {-300, 0, 0}));
    ASSERT_TRUE(TurnUntilMade(b));
    EXPECT_FLOAT_EQ(b.m_vPos.x, 700);
    const CXPlayer& u = *EnemyUnits()[0];
    EXPECT_FLOAT_EQ(u.m_fGuardRange, 700);
    EXPECT_EQ(u.m_iGuardHold, 300);
    EXPECT_EQ(u.m_iProduceKind, 56);
    EXPECT_EQ(u.m_bGuardUnit, 1);
}

TEST_F(EnemyProducersTest, ColourCodesGiveTheUnitAColourPass) {
    struct Case {
        float code;
        int tinted;
        float r, g, b, a; // r/g/b < 0: drawn at random below minus that
    };
    const Case cases[] = {
        {10002, 0, 0, 0, 0, 0},
        {9005, 1, 0.9f, 0, 0, 0.6f},
        {-9995, 1, -0.9f, -0.9f, -0.9f, 0.6f},
    };
    for (const Case& c : cases) {
        CXGameUIBattleCreateButton& b = Producer(Record(124, 51, {}, {}, {}, {0, 0, c.code}));
        ASSERT_TRUE(TurnUntilMade(b)) << c.code;
        const CXPlayer& u = *EnemyUnits().back();
        EXPECT_EQ(u.m_iColourBlend == 4, c.tinted == 1) << c.code;
        if (!c.tinted) continue;
        const float want[3] = {c.r, c.g, c.b};
        const float got[3] = {u.m_vColourPass.x, u.m_vColourPass.y, u.m_vColourPass.z};
        for (int k = 0; k < 3; ++k) {
            if (want[k] >= 0)
                EXPECT_NEAR(got[k], want[k], 1e-5f) << c.code;
            else
                EXPECT_TRUE(got[k] >= 0 && got[k] < -want[k] - 1e-5f) << c.code << " " << got[k];
        }
        EXPECT_NEAR(u.m_vColourPass.w, c.a, 1e-5f);
    }
}

TEST_F(EnemyProducersTest, ASizeWordScalesPriceAndChargeOnce) {
    CXGameUIBattleCreateButton& b = Producer(Record(124, 51, {}, {}, {}, {0, 20, 0}), 100, 30);
    ASSERT_TRUE(TurnUntilMade(b));
    EXPECT_NEAR(EnemyUnits()[0]->m_fSizeScale, 1.2f, 1e-5f);
    EXPECT_NEAR(b.m_fBattleGAS, 120, 1e-3f);
    EXPECT_NEAR(b.m_XCoolTime.fFullHP, 36, 1e-3f);
    ASSERT_TRUE(TurnUntilMade(b));
    EXPECT_NEAR(EnemyUnits()[1]->m_fSizeScale, 1.2f, 1e-5f);
    EXPECT_NEAR(b.m_fBattleGAS, 120, 1e-3f);
    EXPECT_NEAR(b.m_XCoolTime.fFullHP, 36, 1e-3f);
}

TEST_F(EnemyProducersTest, AProducerEndsWhenTheButtonItDependsOnIsGone) {
    CXGameUIBattleCreateButton& other = Producer(Record(130, 51));
    CXGameUIBattleCreateButton& b = Producer(Record(124, 51, {}, {}, {130, 0, 0}));
    Turn(b);
    EXPECT_EQ(b.m_iState, 0);
    other.m_iID = 0;
    Turn(b);
    EXPECT_EQ(b.m_iState, CXGameUIBattleCreateButton::ID_STATE_FINISHED);
    EXPECT_EQ(b.m_iID, 0);
}

TEST_F(EnemyProducersTest, ACountLimitRunsOutAndEndsTheButton) {
    CXGameUIBattleCreateButton& b = Producer(Record(124, 51, {}, {0, 0, 2}));
    ASSERT_TRUE(TurnUntilMade(b));
    ASSERT_TRUE(TurnUntilMade(b));
    EXPECT_FALSE(TurnUntilMade(b, 5));
    EXPECT_EQ(b.m_iState, CXGameUIBattleCreateButton::ID_STATE_FINISHED);
}

// Live units of the campaign's caps: more than 40 enemies, or 21 to 40 with more than 80 in all.
TEST_F(EnemyProducersTest, TheCampaignCapsStopProductionByTheArmiesAlive) {
    struct Case {
        int enemies, players;
        bool produces;
    };
    const Case cases[] = {{40, 0, true}, {41, 0, false}, {21, 59, true}, {21, 60, false}, {20, 70, true}};
    Enemy().m_iUnitMax = 200;
    for (const Case& c : cases) {
        for (CXObj* o : Objects().m_listObj[9]) Objects().OBM_SendDelObjMsg(o);
        for (CXObj* o : Objects().m_listObj[10]) Objects().OBM_SendDelObjMsg(o);
        WorldFrame();
        for (int i = 0; i < c.enemies; ++i) CXCreateObj::SetGroup(124, 9);
        for (int i = 0; i < c.players; ++i) CXCreateObj::SetGroup(3, 10);
        WorldFrame();
        WorldFrame();
        CXGameUIBattleCreateButton& b = Producer(Record(124, 51));
        Enemy().m_iUnitMax = 200;
        Enemy().iUnitTotal = c.enemies;
        ASSERT_EQ(static_cast<int>(Objects().m_vEnemyUnits.size()), c.enemies);
        ASSERT_EQ(static_cast<int>(Objects().m_vPlayerUnits.size()), c.players);
        EXPECT_EQ(TurnUntilMade(b, 40), c.produces) << c.enemies << " + " << c.players;
    }
}

TEST_F(EnemyProducersTest, TheWaveModeHoldsWhileTheEnemyHasMoreThanHalfItsLimitAndLeads) {
    CXGameUIParams::ms_pSingleton->m_iGameMode = 3;
    CXGameUIBattleCreateButton& b = Producer(Record(124, 51));
    Scene().m_XBattleGAS[0].m_bUnitAdvance = 1;
    Enemy().m_iUnitMax = 10;
    Enemy().iUnitTotal = 6;
    Scene().m_XBattleGAS[0].iUnitTotal = 5;
    EXPECT_FALSE(TurnUntilMade(b, 40));
    Scene().m_XBattleGAS[0].iUnitTotal = 6;
    EXPECT_TRUE(TurnUntilMade(b, 40));
}

// An event-73 window after its end tick, with no enemy unit alive: w5 = -1 still holds, w5 = 0 never does.
TEST_F(EnemyProducersTest, TheEvent73WindowHoldsByItsUnitCount) {
    for (float w5 : {-1.0f, 0.0f}) {
        CXGameUIBattleCreateButton& e = Own(CXGameUIBattleCreateButton::ID_TYPE_GAMEPLAY);
        e.m_iKind = 73;
        e.m_iStartTick = 10;
        e.m_iEndTick = 20;
        e.m_vPos.x = w5;
        CXGameUIBattleCreateButton& b = Producer(Record(124, 51));
        b.m_iTick = 15;
        EXPECT_FALSE(TurnUntilMade(b, 3)) << "inside the window, w5 " << w5;
        b.m_iTick = 30;
        EXPECT_EQ(TurnUntilMade(b, 40), w5 == 0) << w5;
        e.m_iKind = 0;
    }
}

TEST_F(EnemyProducersTest, AnArcadeProducerMakesOneUnit) {
    CXGameUIParams::ms_pSingleton->m_iGameMode = 2;
    CXGameUIBattleCreateButton& b = Producer(Record(124, 51));
    // Early in a battle the opponent mostly holds; later it produces now and then.
    b.m_iTick = 3000;
    ASSERT_TRUE(TurnUntilMade(b, 3000));
    EXPECT_EQ(b.m_bEnable, 0);
    EXPECT_FALSE(TurnUntilMade(b, 300));
}

TEST_F(EnemyProducersTest, ReserveProducersWaitForTheAlarm) {
    CXGameUIBattleCreateButton& b = Producer(Record(124, 51, {}, {}, {}, {}, 0, 0, -2));
    EXPECT_FALSE(TurnUntilMade(b, 40));
    b.m_iEndTick = 0;
    EXPECT_TRUE(TurnUntilMade(b, 40));
}

// Without a stat row the sign has no box to stand on: it stays on the unit's point.
TEST_F(EnemyProducersTest, ABoosterUnitCarriesItsSign) {
    CXGameUIBattleCreateButton& b = Producer(Record(124, 0));
    b.m_iBoosterCount = 2;
    ASSERT_TRUE(TurnUntilMade(b));
    EXPECT_EQ(b.m_iBoosterCount, 1);
    CXPlayer& u = *EnemyUnits()[0];
    EXPECT_EQ(u.m_bBoosted, 1);
    EXPECT_EQ(u.m_iFreezeTickMax, 60);
    EXPECT_EQ(u.m_iReflectHoldTicks, 90);
    CXFx* sign = nullptr;
    for (CXObj* o : Objects().m_listObj[13])
        if (auto* fx = dynamic_cast<CXFx*>(o); fx && fx->GetOwner() == &u) sign = fx;
    ASSERT_NE(sign, nullptr);
    EXPECT_FLOAT_EQ(sign->m_vLinkOffset.x, 0);
    EXPECT_FLOAT_EQ(sign->m_vLinkOffset.y, 0);
    EXPECT_EQ(sign->m_iDeleteTick, 2400);
}

TEST_F(EnemyProducersTest, AHaltedSideOrAMissingBaseMakesNothing) {
    CXGameUIBattleCreateButton& b = Producer(Record(124, 51));
    Enemy().m_iStunTick = 1;
    EXPECT_FALSE(TurnUntilMade(b, 30));
    Enemy().m_iStunTick = 0;
    enemy->m_fHP = 0;
    EXPECT_FALSE(TurnUntilMade(b, 30));
    EXPECT_FLOAT_EQ(b.m_XCoolTime.fHP, b.m_XCoolTime.fFullHP);
}

// Guard units with stat rows and battle sheets: the units take their guard rates from their rows at set-up.
class ProducedGuardTest : public EnemyTest {
protected:
    ProducedGuardTest() {
        MakeSingleton<CXStateLoader>()->SetDumpOutput(nullptr);
        // Every motion up to the low guard, each with a 40 x 80 body box.
        m_guardMotions.assign(40, VXSPRITEMOTION{});
        m_guardFrames.assign(40, VXSPRITEFRAME{});
        for (int k = 0; k < 40; ++k) {
            VXSPRITEFRAME& f = m_guardFrames[k];
            f.rcBoxLeft[2] = -20;
            f.rcBoxTop[2] = -80;
            f.rcBoxRight[2] = 20;
            f.rcBoxBottom[2] = 0;
            m_guardMotions[k].nFrameCount = 1;
            m_guardMotions[k].fDelay = 1;
            m_guardMotions[k].pFrame = &f;
        }
    }
    ~ProducedGuardTest() override {
        for (auto& list : CXGameUIPlayType::ms_pSingleton->m_pvBattlePlayer)
            list.clear();
        DeleteSingleton<CXStateLoader>();
    }
    // A unit type's row (enemy types past 105 sit in table 1 at type - 105) and its battle sheet.
    void AddType(int type, float guard = 0, float guardBottom = 0) {
        formats::StatRow r;
        r.row.iID = type <= 105 ? type : type - 105;
        r.row.fScale = 1;
        r.row.fWeight = 100;
        r.row.fHP = 1000;
        r.row.fGuard = guard;
        r.row.fGuardBottom = guardBottom;
        CXStateLoader::ms_pSingleton->LoadData(formats::WriteStatTable({r}), type <= 105 ? 0 : 1);
        auto sheet = std::make_unique<VXSPRITE>();
        sheet->pMotion = m_guardMotions.data();
        sheet->nSprCount = static_cast<int>(m_guardMotions.size());
        sheet->iKey = type;
        for (auto& list : CXGameUIPlayType::ms_pSingleton->m_pvBattlePlayer)
            list.push_back(sheet.get());
        m_sheets.push_back(std::move(sheet));
    }

    std::vector<VXSPRITEMOTION> m_guardMotions;
    std::vector<VXSPRITEFRAME> m_guardFrames;
    std::vector<std::unique_ptr<VXSPRITE>> m_sheets;
};

// The guard roll of a standing unit reads the row's guard rate; the low guard rate only decides whether a
// low blow that the roll missed is taken in the low guard.
TEST_F(ProducedGuardTest, TheGuardRollTakesTheGuardRateAndTheLowGuardOnlyTheLowBlow) {
    struct Case {
        int type;
        float guard, guardBottom;
        int minGuards, maxGuards; // of 40 blows
        int minLow, maxLow;       // of them in the low guard
    };
    const Case cases[] = {
        {124, 0, 100, 0, 0, 0, 0},       // no guard rate: the low guard alone never guards
        {106, 100, 0, 10, 30, 0, 0},     // the roll (half the rate) guards; a missed low blow is not taken
        {107, 100, 100, 40, 40, 10, 30}, // the low guard takes the low blows that the roll missed
    };
    for (const Case& c : cases)
        AddType(c.type, c.guard, c.guardBottom);
    AddType(1); // the hero's sheet makes it 80 high: a small attacker's blows come low
    auto* hero = dynamic_cast<CXPlayer*>(CXCreateObj::SetGroup(1, 10));
    ASSERT_NE(hero, nullptr);
    hero->m_vTransform = PVRTVec3(1000, 1728, 600);
    for (const Case& c : cases) {
        CXGameUIBattleCreateButton& b = Producer(Record(c.type, 1)); // a front guard: it fills guard power
        std::srand(7);
        int guards = 0, low = 0;
        for (int i = 0; i < 40; ++i) {
            ASSERT_TRUE(TurnUntilMade(b)) << c.type;
            CXPlayer& u = *EnemyUnits().back();
            ASSERT_EQ(u.m_iType, c.type);
            ASSERT_GT(u.m_fGuardPower, 0) << c.type;
            ASSERT_EQ(u.GetMotion(), 1) << c.type;
            ASSERT_EQ(u.m_bGuard, 0) << c.type;
            hero->SetMotion(10);
            hero->m_bAttackReaction = 1;
            u.OnSendMessage(CXObj::MSG_HIT, hero);
            guards += u.m_bGuard;
            low += u.GetMotion() == 31;
            u.OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        }
        EXPECT_GE(guards, c.minGuards) << c.type;
        EXPECT_LE(guards, c.maxGuards) << c.type;
        EXPECT_GE(low, c.minLow) << c.type;
        EXPECT_LE(low, c.maxLow) << c.type;
    }
}

// Both sides' producers give a guard and a booster's unit its HP and AP factors as bonuses on its stat row:
// after its first frame a front guard, a 70 and a booster's unit have twice the row's HP, a rear guard and
// a 71 half as much again, a plain unit the row's own.
TEST_F(ProducedGuardTest, GuardsAndBoostersOfBothSidesTakeTheirFactorsOnTheirRows) {
    AddType(5);
    AddType(124);
    struct Case {
        int side, kind;
        bool booster;
        int64_t hp;
    };
    const Case cases[] = {
        {1, 1, false, 2000}, {1, 2, false, 1500}, {1, 51, false, 1000}, // the enemy's front, rear and plain
        {2, 1, false, 2000}, {2, 52, false, 2000}, {2, 2, false, 1500},  // the player's guard rows
        {2, 70, false, 2000}, {2, 71, false, 1500}, {2, 0, false, 1000},
        {2, 0, true, 2000},  // a booster's unit
    };
    Base(2).m_vTransform = PVRTVec3(500, 1728, 600);
    for (const Case& c : cases) {
        CXPlayer* u = nullptr;
        if (c.side == 1) {
            CXGameUIBattleCreateButton& b = Producer(Record(124, c.kind));
            ASSERT_TRUE(TurnUntilMade(b)) << c.kind;
            u = EnemyUnits().back();
        } else {
            // An ally side's button: automatic play presses it.
            CXGameUIBattleCreateButton& b = Own(CXGameUIBattleCreateButton::ID_TYPE_UNIT, 2);
            Scene().m_vBattleUnitPlayer.push_back(&b);
            b.m_iID = 5;
            b.m_bComputer = 1;
            b.m_iKind = c.kind;
            b.m_bBooster = c.booster; // the enemy's unit-card drop is what switches a booster on
            Scene().m_XBattleGAS[2].m_fGAS = Scene().m_XBattleGAS[2].m_fGASMax = 10000;
            b.OnTransform();
            ASSERT_EQ(b.m_iProduced, 1) << "kind " << c.kind;
            WorldFrame();
            u = dynamic_cast<CXPlayer*>(Objects().m_listObj[10].back());
            Scene().m_vBattleUnitPlayer.clear();
        }
        ASSERT_NE(u, nullptr);
        WorldFrame(); // its first frame: the stat set-up
        EXPECT_EQ(u->m_fHPMax, c.hp) << "side " << c.side << " kind " << c.kind << (c.booster ? " booster" : "");
        u->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    }
}

} // namespace
