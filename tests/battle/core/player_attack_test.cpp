#include "PlayerFixture.h"

#include "formats/FigureSdf.h"
#include "formats/SdfWriter.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/XStatePlayer.h"

#include <cstdlib>

using namespace player_test;

namespace {

class AttackTest : public PlayerTest {
protected:
    AttackTest() {
        formats::StatRow far = UnitRow(2);
        far.attacks = {MakeAttack(30, 0, 150, 5, 10, 100, 60)};
        formats::StatRow near = UnitRow(3);
        near.attacks = {MakeAttack(5, 0, 150, 5, 10, 100, 60)};
        formats::StatRow off = UnitRow(4);
        off.attacks = {MakeAttack(11, 0, 0, 5, 10, 100, 0)};
        formats::StatRow locked = UnitRow(5);
        locked.attacks = {MakeAttack(11, 0, 150, 5, 10, 100, 0, 10)};
        // Rows 6..8 (types 111..113): the condition kinds 1, 5 and 2 on an attack of reach 150.
        std::vector<formats::StatRow> rows = {UnitRow(1), far, near, off, locked};
        for (int iKind : {1, 5, 2}) {
            formats::StatRow r = UnitRow(static_cast<int>(rows.size()) + 1);
            r.attacks[0].iFinishAttack = iKind;
            rows.push_back(r);
        }
        LoadRows(1, rows);
        LoadRows(0, {UnitRow(1)});
    }

    // An enemy of row id - 105 past its spawn-contact window, and a player unit 100 to its left.
    CXPlayer* Pair(int iType, float fGap = 100) {
        m_pVictim = AddUnit(1, 10, 1000);
        CXPlayer* e = AddUnit(iType, 9, 1000 + fGap);
        e->m_iCurTick = 100;
        return e;
    }
    // Attack choice and the per-frame counters, as the frame runs them, until the motion changes.
    int RunUntilAttack(CXPlayer* e, int iLimit = 400) {
        for (int i = 0; i < iLimit; ++i) {
            e->OnAttack();
            if (e->IsAnimationAttack(-1)) return i;
            e->OnCheckHitCount();
        }
        return -1;
    }

    // Takes a pair out of the world so that the next one meets no leftovers.
    void RemovePair(CXPlayer* e) {
        e->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_pVictim->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        m_manager.OBM_MessageProc();
    }

    CXPlayer* m_pVictim = nullptr;
};

} // namespace

TEST_F(AttackTest, LevelAdjustmentOfDelaysRatesAndReAttack) {
    CXPlayer* p = AddUnit(106, 9, 1000);
    struct Case {
        int64_t iLV;
        int a, b;
        float fRate;
        int iRe;
        int bScaleOnly;
        int ea, eb;
        float eRate;
        int eRe;
    } cases[] = {
        {0, 5, 50, 30, 60, 0, 5, 50, 20, 60},   // a rate lifted above 20 is used as 20
        {100, 5, 50, 1, 600, 0, 3, 40, 2, 590}, // rate 1 at level 100: min(2, 5); delays lose 0.1 L
        {500, 0, 50, 0, 60, 0, 0, 10, 0, 30},   // zero stays zero; a re-attack time floors at 30
        {500, 0, 0, 0, 60, 1, 0, 0, 0, 30},     // scaled only by its multiplier 0.5
    };
    for (const Case& c : cases) {
        p->m_fLV = c.iLV;
        p->m_bReAttackScaleOnly = c.bScaleOnly;
        p->m_fDelayRate[5] = c.bScaleOnly ? 0.5f : 1.0f;
        int a = c.a, b = c.b, cc = 0, d = 0, re = c.iRe;
        float rate = c.fRate;
        p->SetExAttackParams(a, b, cc, d, rate, re);
        EXPECT_EQ(a, c.ea) << c.iLV;
        EXPECT_EQ(b, c.eb) << c.iLV;
        EXPECT_FLOAT_EQ(rate, c.eRate) << c.iLV;
        EXPECT_EQ(re, c.eRe) << c.iLV;
    }
}

TEST_F(AttackTest, AttackMotionsAreLimitedTo10Through21) {
    for (auto [iType, iMotion] : {std::pair{107, 21}, std::pair{108, 10}}) {
        CXPlayer* e = Pair(iType);
        ASSERT_GE(RunUntilAttack(e), 0) << iType;
        EXPECT_EQ(e->GetMotion(), iMotion) << iType;
    }
}

TEST_F(AttackTest, AttacksWithoutReachOrBelowTheirLevelAreNeverChosen) {
    EXPECT_EQ(RunUntilAttack(Pair(109)), -1); // fMaxDist 0
    CXPlayer* locked = Pair(110);             // unlocks at level 10, the actor is level 0
    EXPECT_EQ(RunUntilAttack(locked), -1);
    EXPECT_EQ(locked->m_iAttackDelayInit, 0);
    CXPlayer* all = AddActor(110, 9, 1100);
    all->m_bAttackAll = 1;
    all->Initialize();
    all->SetBoxCollide();
    all->m_iCurTick = 100;
    EXPECT_GE(RunUntilAttack(all), 0);
}

// A level-locked attack opens against an iced target (the one the scan has just taken) or under an unlock word.
TEST_F(AttackTest, ALockedAttackOpensAgainstAnIcedTargetOrUnderAnUnlock) {
    struct Case {
        const char* name;
        bool bIcedVictim;
        bool bBuffUnlock;
        bool bChosen;
    };
    for (const Case& c : {Case{"locked", false, false, false}, Case{"iced target", true, false, true},
                          Case{"unlocked", false, true, true}}) {
        CXPlayer* e = Pair(110);
        m_pVictim->m_bIced = c.bIcedVictim ? 1 : 0;
        e->m_iBuffUnlock = c.bBuffUnlock ? 1 : 0;
        EXPECT_EQ(RunUntilAttack(e) >= 0, c.bChosen) << c.name;
        RemovePair(e);
    }
}

TEST_F(AttackTest, DelayThenStartThenCoolDown) {
    CXPlayer* e = Pair(106);
    e->OnAttack();
    // The attack passed its tests: the before-attack delay runs first.
    ASSERT_EQ(e->m_iAttackDelayInit, 1);
    EXPECT_EQ(e->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), m_pVictim);
    int iDelay = 0;
    while (e->m_iAttackDelayInit != 0 && iDelay < 50) {
        e->OnAttack(); // no choice while a delay runs
        EXPECT_EQ(e->GetMotion(), 1);
        e->OnCheckAttackDelay();
        ++iDelay;
    }
    EXPECT_EQ(iDelay, 5);
    EXPECT_EQ(e->m_bAttackReady, 1);
    ASSERT_GE(RunUntilAttack(e), 0);
    EXPECT_EQ(e->GetMotion(), 10);
    EXPECT_EQ(e->IsFlip(), 1); // turned toward its target at the start
    // The re-attack counter starts at 1 and frees the attack after 60 frames.
    ASSERT_TRUE(e->m_piAttackAction);
    EXPECT_EQ(e->m_piAttackAction[1], 1);
    int iCool = 0;
    while (e->m_piAttackAction[1] != 0 && iCool < 100) {
        e->OnCheckAttackAction();
        ++iCool;
    }
    EXPECT_EQ(iCool, 60);
}

TEST_F(AttackTest, SpawnContactAttacksAtOnceOnlyOnce) {
    AddUnit(1, 10, 1000);
    CXPlayer* e = AddUnit(106, 9, 1100); // 100 apart: less than 5 collide widths, tick 0
    e->OnAttack();
    EXPECT_EQ(e->GetMotion(), 10);
    EXPECT_EQ(e->m_bFirstContact, 1);
    EXPECT_EQ(e->m_iAttackDelayInit, 0);
    // Back on its feet, the next choice goes through the delay.
    e->SetMotion(1);
    e->m_piAttackAction[1] = 0;
    e->OnAttack();
    EXPECT_NE(e->GetMotion(), 10);
}

TEST_F(AttackTest, NoChoiceAfterTheStageEndsOrWhileFrozen) {
    CXPlayer* e = Pair(106);
    m_world.iGameOver = 1;
    EXPECT_EQ(RunUntilAttack(e, 100), -1);
    EXPECT_EQ(e->m_iAttackDelayInit, 0);
    m_world.iGameOver = 0;
    e->m_bMoveStop = 1;
    EXPECT_EQ(RunUntilAttack(e, 100), -1);
    e->m_bMoveStop = 0;
    EXPECT_GE(RunUntilAttack(e), 0);
}

TEST_F(AttackTest, AttackLookupByMotion) {
    CXPlayer* e = AddUnit(106, 9, 1000);
    EXPECT_EQ(e->GetAttackID(10), 0);
    EXPECT_TRUE(e->IsEnableAttackID(10));
    EXPECT_FALSE(e->IsEnableAttackID(12));
    EXPECT_EQ(e->GetAttackID(12), 0); // no entry: 0, and a zero entry is made
    EXPECT_EQ(e->m_mapAttackID.count(12), 1u);
    EXPECT_FLOAT_EQ(e->GetEnableAttackLengthMax(), 150);
}

TEST_F(AttackTest, ConditionKindsSmallUnitsLevelsAndFlyingAttackers) {
    // Kind 1 passes over small ground units; types 143, 145 and 230 count as small whatever their height.
    for (auto [iVictimType, fHeight, bPasses] : {std::tuple{1, 120.0f, true}, std::tuple{1, 80.0f, false},
                                                 std::tuple{143, 120.0f, false}, std::tuple{230, 120.0f, false}}) {
        CXPlayer* e = Pair(111);
        m_pVictim->m_iType = iVictimType;
        m_pVictim->m_vCollide.y = fHeight;
        e->OnAttack();
        EXPECT_EQ(e->m_iAttackDelayInit, bPasses ? 1 : 0) << iVictimType << " " << fHeight;
        RemovePair(e);
    }
    // Kind 5 measures the distance to the victim's near edge in three dimensions when the attacker flies:
    // 80 across and 200 up is out of a reach of 150, 80 across and 50 up is inside it.
    for (auto [fAir, bPasses] : {std::pair{200.0f, false}, std::pair{50.0f, true}}) {
        CXPlayer* e = Pair(112);
        e->m_fAir = fAir;
        e->m_vTransform.y = CXPlayer::c_fGround - fAir;
        e->OnAttack();
        EXPECT_EQ(e->m_iAttackDelayInit, bPasses ? 1 : 0) << fAir;
        RemovePair(e);
    }
    // Kind 2 needs a victim that can be grabbed, on the same level: both on the ground, not one on a
    // levelled box top.
    CXPlayer* box = AddActor(545, 7, 3000);
    box->m_bBoxLevel = 1;
    for (bool bOnBox : {false, true}) {
        CXPlayer* e = Pair(113);
        m_pVictim->SetMotion(1);
        m_pVictim->m_vCollide.y = 120;
        if (bOnBox) {
            e->m_iFloor = 1;
            e->m_ppTarget[CXPlayer::ID_TARGET_STAND] = box;
        }
        e->OnAttack();
        EXPECT_EQ(e->m_iAttackDelayInit, bOnBox ? 0 : 1) << bOnBox;
        RemovePair(e);
    }
}

TEST_F(AttackTest, ForcedReachWaitsForContactAndThenStartsOnlyItsMotion) {
    CXPlayer* e = Pair(106);
    // The victim's near edge is 80 away: out of a forced reach of 50. The attack still passes its tests, so
    // the before-attack delay starts, but no attack of the list is chosen.
    e->m_fAttackForceDist = 50;
    e->m_iAttackForceMotion = 12;
    e->OnAttack();
    EXPECT_EQ(e->m_iAttackDelayInit, 1);
    EXPECT_EQ(e->m_iAttackMotion, 0);
    EXPECT_EQ(e->GetMotion(), 1);
    // In contact the forced motion starts at once and the forced values are spent.
    e->m_iAttackDelayInit = 0;
    e->m_fAttackForceDist = 200;
    e->OnAttack();
    EXPECT_EQ(e->GetMotion(), 12);
    EXPECT_EQ(e->m_fAttackForceDist, 0);
    EXPECT_EQ(e->m_iAttackForceMotion, 0);
}

TEST_F(AttackTest, AChoiceEndsTheScanAtTheNextCandidateThatGetsToItsAttacks) {
    CXPlayer* e = Pair(106);
    CXPlayer* second = AddUnit(1, 10, 500); // in view, out of reach: never chosen itself
    // The rate is capped at 20: try until the roll against the first unit of the list passes.
    for (int i = 0; i < 200 && e->m_iAttackMotion == 0; ++i) {
        e->m_iAttackDelayInit = 0;
        e->OnAttack();
    }
    // The next unit in view still became the target before the scan stopped.
    ASSERT_EQ(e->m_iAttackMotion, 10);
    EXPECT_EQ(e->m_iAttackDelayInit, 1);
    EXPECT_EQ(e->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), second);
}

// A ground candidate is in view when its body edge, scaled, comes within view: a loaded sheet whose every
// frame has a body edge of 20 on a unit of scale 2 brings a unit 330 away to 290, inside a view of 300; 430
// away it stays out, and a target that far is dropped.
TEST_F(AttackTest, TheScaledBodyEdgeOfALoadedSheetDecidesTheView) {
    const auto bytes = formats::WriteSdf(formats::FigureSdf(40, 80, 70, 4));
    VXSPRITE sheet{};
    sheet.SetDefaults();
    ASSERT_TRUE(CXTextureLoader::ParseSDF(bytes.data(), int(bytes.size()), &sheet, "figure", 0));
    formats::StatRow big = UnitRow(2);
    big.row.fScale = 2;
    LoadRows(0, {big});
    formats::StatRow shortSighted = UnitRow(9);
    shortSighted.row.fView = 300;
    LoadRows(1, {shortSighted});

    CXPlayer* victim = AddActor(2, 10, 1000);
    victim->m_pXSprite = &sheet;
    victim->Initialize();
    victim->SetBoxCollide();
    ASSERT_EQ(victim->m_vScale.x, 2);
    CXPlayer* e = AddUnit(114, 9, 1330);
    e->m_iCurTick = 100;
    ASSERT_EQ(e->m_fView, 300);
    e->OnAttack();
    EXPECT_EQ(e->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), victim);

    e->m_vTransform.x = 1430;
    e->OnAttack();
    EXPECT_NE(e->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), victim);
    e->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    victim->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    m_manager.OBM_MessageProc();
    CXSprite::ReleaseSDFData(sheet);
}

// A unit in view but out of every attack's reach still meets what its attacks do before their reach test:
// kind 5 keeps its edge distance for a unit inside it but short of the attack's least distance, kind 0 drops
// a unit target far above, the level split draws its roll, and a ring of "at least" its least distance takes
// a far unit.
TEST_F(AttackTest, AUnitOutOfReachMeetsWhatTheAttacksDoBeforeTheReachTest) {
    formats::StatRow kind5 = UnitRow(10);
    kind5.attacks = {MakeAttack(11, 100, 150, 5, 10, 100, 60)};
    kind5.attacks[0].iFinishAttack = 5;
    formats::StatRow kind0 = UnitRow(11);
    kind0.attacks[0].iFinishAttack = 0;
    formats::StatRow atLeast = UnitRow(12);
    atLeast.attacks = {MakeAttack(11, 300, 150, 5, 10, 100, 60)};
    // Two kind-0 attacks: the nearer one drops a target higher than its reach, whatever the other's reach.
    formats::StatRow twoKind0 = UnitRow(14);
    twoKind0.attacks = {MakeAttack(11, 0, 500, 5, 10, 100, 60), MakeAttack(12, 0, 150, 5, 10, 100, 60)};
    for (XAttack& a : twoKind0.attacks) a.iFinishAttack = 0;
    LoadRows(1, {kind5, kind0, atLeast, UnitRow(13), twoKind0}); // types 115 to 119
    auto pair = [&](int iType, float fGap, float fVictimY = CXPlayer::c_fGround) {
        m_pVictim = AddActor(1, 10, 1000, fVictimY);
        m_pVictim->Initialize();
        m_pVictim->SetBoxCollide();
        CXPlayer* e = AddUnit(iType, 9, 1000 + fGap);
        e->m_iCurTick = 100;
        return e;
    };

    CXPlayer* e = pair(115, 70); // the near edge 50 away: inside 150, short of 100
    ASSERT_NE(e->m_fAttackDistUsed, 150);
    e->OnAttack();
    EXPECT_EQ(e->m_fAttackDistUsed, 150);
    EXPECT_EQ(e->m_iAttackDelayInit, 0);
    RemovePair(e);

    e = pair(116, 400, CXPlayer::c_fGround - 400);
    e->OnAttack();
    EXPECT_NE(e->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), m_pVictim) << "a target 360 above a reach of 150";
    RemovePair(e);

    CXPlayer* box = AddActor(545, 7, 3000);
    box->m_bBoxLevel = 1;
    e = pair(118, 600);
    e->m_iFloor = 1;
    e->m_ppTarget[CXPlayer::ID_TARGET_STAND] = box;
    e->m_vTransform.y = CXPlayer::c_fGround - 100;
    std::srand(5);
    std::rand();
    const int iSecond = std::rand();
    std::srand(5);
    e->OnAttack();
    EXPECT_EQ(e->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), m_pVictim);
    EXPECT_EQ(std::rand(), iSecond) << "the split's roll is drawn once";
    RemovePair(e);

    e = pair(117, 600);
    e->OnAttack();
    EXPECT_EQ(e->m_iAttackDelayInit, 1);
    RemovePair(e);

    e = pair(119, 700, CXPlayer::c_fGround - 300); // out of both reaches, 260 above: within 500, not 150
    e->OnAttack();
    EXPECT_NE(e->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), m_pVictim) << "the reach of 150 drops it";
    RemovePair(e);
}

// A runner in its rush drops its unit target at every unit it scans, out of view too (a loaded sheet, so the
// unit's motion carries its body edge bound).
TEST_F(AttackTest, ARushingRunnerDropsItsUnitTargetAtAUnitOutOfView) {
    const auto bytes = formats::WriteSdf(formats::FigureSdf(40, 80, 70, 4));
    VXSPRITE sheet{};
    sheet.SetDefaults();
    ASSERT_TRUE(CXTextureLoader::ParseSDF(bytes.data(), int(bytes.size()), &sheet, "figure", 0));
    CXPlayer* e = Pair(106, 5000);
    m_pVictim->m_pXSprite = &sheet;
    m_pVictim->SetBoxCollide();
    CXPlayer* mate = AddUnit(106, 9, 6100);
    for (bool bRush : {false, true}) {
        e->m_bRunner = bRush ? 1 : 0;
        e->m_iRunnerTick = bRush ? 5 : 0;
        e->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = mate;
        e->OnAttack();
        EXPECT_EQ(e->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), bRush ? nullptr : mate) << bRush;
    }
    RemovePair(e);
    CXSprite::ReleaseSDFData(sheet);
}

TEST_F(AttackTest, DelayThresholdsAreDrawnEvenWhenABusterSuitSkipsTheWait) {
    std::srand(3);
    std::rand();
    const int iSecond = std::rand();
    for (bool bAfter : {false, true}) {
        CXPlayer* e = Pair(106);
        e->m_bBusterSuits = 1;
        e->m_iAttackMotion = 10;
        (bAfter ? e->m_iAttackDelayAfter : e->m_iAttackDelayInit) = 1;
        std::srand(3);
        e->OnCheckAttackDelay();
        EXPECT_EQ(e->m_iAttackDelayInit, 0) << bAfter;
        EXPECT_EQ(e->m_iAttackDelayAfter, 0) << bAfter;
        EXPECT_EQ(std::rand(), iSecond) << bAfter; // exactly one draw
    }
}
