#include "battle/core/CXPlayer.h"
#include "formats/StatTableWriter.h"
#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Stat rows read through the real table loader: id, base HP, base DP, growths and attack powers.
formats::StatRow Row(int id, float hp, float dp, float hpGrowth, float dpGrowth, float apGrowth,
                     std::initializer_list<float> attackAP) {
    formats::StatRow r;
    r.row.iID = id;
    r.row.fHP = hp;
    r.row.fDP = dp;
    r.row.fHPParam = hpGrowth;
    r.row.fDPParam = dpGrowth;
    r.row.fAPParam = apGrowth;
    for (float ap : attackAP) {
        XAttack a{};
        a.iMotion = 1;
        a.fAP = ap;
        r.attacks.push_back(a);
    }
    return r;
}

// An actor on a stat row whose motions 10, 11 and 12 map to attacks 1, 2 and 9 (1-based; 9 is past
// the list); its current motion is 11.
std::unique_ptr<CXPlayer> Actor(const XStatePlayer* row) {
    auto actor = std::make_unique<CXPlayer>();
    actor->m_pXStatePlayer = row;
    actor->m_mapAttackID = {{10, 1}, {11, 2}, {12, 9}};
    actor->m_XRenderDESC.iCurMotion = 11;
    return actor;
}

struct StatFormulaTest : ::testing::Test {
    std::unique_ptr<CXStateLoader> loader = std::make_unique<CXStateLoader>();
    std::unique_ptr<CXGameUIParams> params = std::make_unique<CXGameUIParams>();
    const XStatePlayer* plain = nullptr; // growth 0.1 everywhere, attacks 100, 50.9
    const XStatePlayer* steep = nullptr; // growth 0.5, attack 10
    const XStatePlayer* noAttack = nullptr;
    const XStatePlayer* apart = nullptr; // growths 0.1 HP, 0.2 DP, 0.3 attack

    StatFormulaTest() {
        plat::LogCapture quiet; // the loader echoes every value
        loader->LoadData(
            formats::WriteStatTable({Row(1, 1000.7f, 40, 0.1f, 0.1f, 0.1f, {100, 50.9f}),
                                     Row(2, 80, 0.5f, 0.5f, 0.5f, 0.5f, {10}), Row(3, 0.4f, 3, 0, 0, 0, {}),
                                     Row(4, 500, 50, 0.1f, 0.2f, 0.3f, {20})}),
            0);
        plain = loader->GetXState(0, 1);
        steep = loader->GetXState(0, 2);
        noAttack = loader->GetXState(0, 3);
        apart = loader->GetXState(0, 4);
    }
};

TEST_F(StatFormulaTest, SetAbilitiesLevelsEachStatAndFloorsAtOneTenth) {
    ASSERT_TRUE(plain && steep && noAttack && apart);
    const struct {
        const XStatePlayer* row;
        int64_t lv, ap, hp, dp;
        float apAdd, apRate, hpAdd, hpRate;
        int64_t wantAP, wantHP, wantDP;
    } cases[] = {
        // 100 x (1 + 0.1 x 10) = 200; x 1.25 + 5 = 255. HP 1000 x 2 = 2000, + 10 %, - 1. DP takes no bonus.
        {plain, 10, 100, 1000, 40, 5, 0.25f, -1, 0.1f, 255, 2199, 80},
        {plain, 0, 100, 1000, 40, 0, 0, 0, 0, 100, 1000, 40},
        // Each stat by its own growth: attack 100 x (1 + 0.3 x 10), HP 1000 x (1 + 0.1 x 10), DP 40 x (1 + 0.2 x 10).
        {apart, 10, 100, 1000, 40, 0, 0, 0, 0, 400, 2000, 120},
        // Zero inputs stay zero.
        {plain, 10, 0, 0, 0, 5, 0, 5, 0, 0, 0, 0},
        // Results under 1: floored at 0.1, stored as 0.
        {plain, 1, 1, 1, 1, -50, 0, -50, 0, 0, 0, 1},
        {steep, 2, 3, 3, -3, 0, -1, 0, -1, 0, 0, 0},
        // Negative levels count as levels: 10 x (1 + 0.5 x -1) = 5.
        {steep, -1, 10, 10, 10, 0, 0, 0, 0, 5, 5, 5},
        // A level from a ranking entry lifts the stat past int64: it stays at the top, not at the bottom.
        {plain, INT64_MAX, 100, 1000, 0, 0, 0, 0, 0, INT64_MAX, INT64_MAX, 0},
    };
    for (const auto& c : cases) {
        XStateAbilities a;
        a.pXStatePlayer = c.row;
        a.fLV = c.lv;
        a.fAP = c.ap, a.fHP = c.hp, a.fDP = c.dp;
        a.fAPAdd = c.apAdd, a.fAPRate = c.apRate, a.fHPAdd = c.hpAdd, a.fHPRate = c.hpRate;
        a.iCarried[1] = 77;
        CXGameUIPlayer::SetStrength(a);
        CXGameUIPlayer::SetAbilities(a);
        EXPECT_EQ(a.fAP, c.wantAP) << c.lv << " " << c.ap;
        EXPECT_EQ(a.fHP, c.wantHP) << c.lv << " " << c.hp;
        EXPECT_EQ(a.fDP, c.wantDP) << c.lv << " " << c.dp;
        EXPECT_EQ(a.iCarried[1], 77);
    }

    XStateAbilities none;
    none.fAP = 12, none.fHP = 13, none.fDP = 14, none.fLV = 99;
    CXGameUIPlayer::SetAbilities(none);
    EXPECT_EQ(none.fAP + none.fHP + none.fDP, 39);
}

TEST_F(StatFormulaTest, AttackPointsOfAnActorPerAttackAndUpgrade) {
    // Unit index: type - 1 up to 105, type - 106 above; attack upgrade of attack k is pair k + 1.
    params->m_XGameVSPlayer[2][4].XUpgrade[1].fLV = 3;   // type 5, attack 0, table 2
    params->m_XGameVSPlayer[2][0].XUpgrade[2].fLV = 10;  // type 106, attack 1, table 2
    params->m_XGameVSPlayer[0][127].XUpgrade[1].fLV = 2; // type 233, attack 0, table 0
    const struct {
        int group, type, table, slot;
        int64_t lv;
        float upgrade, rate, first, other, add;
        float want;
    } cases[] = {
        // 100 x (1 + 0.1 x 5) = 150
        {10, 5, 0, 10, 5, 0, 0, 0, 0, 0, 150},
        // upgrade level 3: 100 + 100 x 3 x 0.1 = 130, then x 1.5 = 195
        {10, 5, 2, 10, 5, 0, 0, 0, 0, 0, 195},
        // the same on the enemy side, with +20 % for the first attack and + 2 flat: 195 x 1.2 + 2
        {9, 5, 2, 10, 5, 0, 0, 0.2f, 0.9f, 2, 236},
        // attack 1 (50.9 -> 50), upgrade 10 via type 106: 50 + 50 = 100, x 1.5 x (1 + 0.1 + 0.5) = 240
        {10, 106, 2, 11, 5, 0, 0.1f, 0.3f, 0.5f, 0, 240},
        // a negative slot reads the current motion's attack: the same
        {10, 106, 2, -1, 5, 0, 0.1f, 0.3f, 0.5f, 0, 240},
        // type 0 and unit index 128: no upgrade applies
        {10, 0, 2, 10, 0, 0, 0, 0, 0, 0, 100},
        {10, 234, 0, 10, 0, 0, 0, 0, 0, 0, 100},
        {10, 233, 0, 10, 0, 0, 0, 0, 0, 0, 120},
        // other groups ignore the tables; the upgrade rate is truncated first: trunc(100 x 1.005) = 100
        {3, 5, 2, 10, 0, 0.005f, 0, 0, 0, 0, 100},
        // an attack index past the list reads the last attack; an unmapped motion the first
        {3, 5, 2, 12, 0, 0, 0, 0, 0, 0, 50},
        {3, 5, 2, 40, 0, 0, 0, 0, 0, 0, 100},
        // a result under 1 stores 0
        {3, 5, 0, 10, 0, 0, -0.999f, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto actor = Actor(plain);
        actor->m_iGroup = c.group, actor->m_iType = c.type, actor->m_iVSPlayerIndex = c.table;
        actor->m_fLV = c.lv, actor->m_fAPUpgradeRate = c.upgrade, actor->m_fAPRate = c.rate;
        actor->m_fAPRateFirst = c.first, actor->m_fAPRateOther = c.other, actor->m_fAPAdd = c.add;
        EXPECT_FLOAT_EQ(CXGameUIPlayer::GetAbilitiesAP(actor.get(), c.slot), c.want)
            << c.group << " " << c.type << " " << c.slot;
    }

    EXPECT_EQ(CXGameUIPlayer::GetAbilitiesAP(nullptr, 10), 0);
    auto bare = Actor(nullptr);
    bare->m_iGroup = 10;
    bare->m_iVSPlayerIndex = 9; // outside the tables
    EXPECT_EQ(CXGameUIPlayer::GetAbilitiesAP(bare.get(), 10), 0);
    bare->m_pXStatePlayer = noAttack;
    EXPECT_EQ(CXGameUIPlayer::GetAbilitiesAP(bare.get(), 10), 0);
}

TEST_F(StatFormulaTest, HitPointsAndTheFloatAttackValue) {
    auto actor = Actor(plain);
    actor->m_fLV = 10;
    actor->m_fHPRate = 0.5f;
    actor->m_fHPAdd = 1;
    EXPECT_FLOAT_EQ(CXGameUIPlayer::GetAbilitiesHP(actor.get()), 3001); // trunc(1000.7) x 2 x 1.5 + 1
    actor->m_pXStatePlayer = noAttack;                                  // base HP 0.4 truncates to 0
    EXPECT_EQ(CXGameUIPlayer::GetAbilitiesHP(actor.get()), 0);
    actor->m_pXStatePlayer = nullptr;
    EXPECT_EQ(CXGameUIPlayer::GetAbilitiesHP(actor.get()), 0);
    EXPECT_EQ(CXGameUIPlayer::GetAbilitiesHP(nullptr), 0);

    // SetAP keeps its float: 0.2 starts from 0.5; (0.5 x 1.5 + 0) x 1 = 0.75; a negative result gives 0.1.
    auto shooter = Actor(steep);
    shooter->m_fLV = 1;
    float v = 0.2f;
    CXGameUIPlayer::SetAP(shooter.get(), v);
    EXPECT_FLOAT_EQ(v, 0.75f);
    shooter->m_fAPAdd = -5;
    v = 4;
    CXGameUIPlayer::SetAP(shooter.get(), v);
    EXPECT_FLOAT_EQ(v, 1.0f); // 4 x 1.5 - 5
    shooter->m_fAPAdd = -50;
    CXGameUIPlayer::SetAP(shooter.get(), v);
    EXPECT_FLOAT_EQ(v, 0.1f);
    v = 3;
    CXGameUIPlayer::SetAP(v, 7);
    EXPECT_EQ(v, 7);
}

TEST_F(StatFormulaTest, SmallFormulas) {
    EXPECT_FLOAT_EQ(CXGameUIPlayer::GetExp(0), 500);
    EXPECT_FLOAT_EQ(CXGameUIPlayer::GetExp(10), 700);
    EXPECT_FLOAT_EQ(CXGameUIPlayer::GetEnemyExp(1, 2, 4), 4.125f);
    EXPECT_FLOAT_EQ(CXGameUIPlayer::GetEnemyExp(1, 0, -4), 1);
    EXPECT_FLOAT_EQ(CXGameUIPlayer::GetHP(steep, 4, 99), 2);
    EXPECT_FLOAT_EQ(CXGameUIPlayer::GetDP(plain, 10, 0), 1);
    EXPECT_FLOAT_EQ(CXGameUIPlayer::GetAP(nullptr, 10, 0), 0);
    EXPECT_FLOAT_EQ(CXGameUIPlayer::GetPartsLVCoef(4, 7.5f), 1 + 0.35f * 7.5f * 3);
    float b = 1;
    CXGameUIPlayer::GetAbilityBirdsAP(3, b);
    EXPECT_FLOAT_EQ(b, 7);

    plat::LogCapture log;
    float v = 29.9f;
    CXGameUIPlayer::SetBattleShipLevelUpMax(v, 0);
    EXPECT_FLOAT_EQ(v, 29.9f);
    v = 35;
    CXGameUIPlayer::SetBattleShipLevelUpMax(v, 11);
    EXPECT_FLOAT_EQ(v, 35 * 1.2f);
    EXPECT_TRUE(log.Contains("SetBattleShipLevelUpMax, 42.00, 5.00"));
    v = 35;
    CXGameUIPlayer::SetBattleShipLevelUpMax(v, 12); // no threshold there
    EXPECT_FLOAT_EQ(v, 35);
    v = 10;
    CXGameUIPlayer::SetWeaponsLevelUpMax(v, 0, 0);
    EXPECT_FLOAT_EQ(v, 11);
    EXPECT_TRUE(log.Contains("SetWeaponsLevelUpMax, 11.00, 0.00"));
}

} // namespace
