// Stat formulas. Levels are used truncated; a computed stat is floored at 0.1 and then stored
// truncated toward zero, so a result under 1 stores 0.
#include "state/CXGameUIPlayer.h"

#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "render/XStatePlayer.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "state/SaturatingAdd.h"
#include "state/CXGameUIParams.h"

#include "platform/Log.h"

#include <cmath>
#include <limits>

namespace {

// Applied before truncation, so it keeps a stat from going negative but does not make the stored
// value at least 1.
constexpr float kFloor = 0.1f;

float Floored(float x) {
    return x < kFloor ? kFloor : x;
}

float Level(int64_t lv) {
    return static_cast<float>(lv);
}

float APGrowth(const XStatePlayer* row) {
    return row ? row->fAPParam : 0;
}

// base x (1 + growth x lv), then the percent and flat bonuses, floored.
float Levelled(float base, float growth, float lv, float rate, float add) {
    // The flat bonus comes after the percentage and is not scaled by it. Base 100, growth 0.1,
    // level 5, rate 0.2 and add 3 give 150, then 180, then 183.
    const float x = base * (1 + growth * lv);
    return Floored(x * (1 + rate) + add);
}

// A level from outside (a ranking entry, a save text) can lift a stat past int64: it keeps the nearest end.
int64_t Stored(float x) {
    return SaturatingInt64(x);
}

// The attack points of attack record id of the row, truncated (0 without attack records).
int64_t BaseAttackAP(const XStatePlayer* row, int id) {
    const XAttack* attack = row ? row->GetAttack(id) : nullptr;
    return attack ? static_cast<int64_t>(attack->fAP) : 0;
}

// Upgrade level of attack `id` of the actor's unit in its per-player unit table.
int64_t AttackUpgradeLevel(const CXPlayer& actor, int id) {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    // Types 1 to 105 and types from 106 up both map to indexes starting at 0, so type 1 and type
    // 106 read the same index. Types below 1 give a negative index and end as level 0.
    const int u = actor.m_iType <= 105 ? actor.m_iType - 1 : actor.m_iType - 106;
    const int slot = actor.m_iVSPlayerIndex;
    if (!params || u < 0 || u >= XGAME_PLAYER_UNITS || slot < 0 || slot >= XGAME_PLAYER_SLOTS) return 0;
    return params->m_XGameVSPlayer[slot][u].GetAttackUpgradeLV(id);
}

} // namespace

// With a 9, b 4 and c 10, m is 2.5 and the result 5.625. With a 4 and b 10, m is 5 and the sum
// -0.25, which becomes 1. The divisor requires that a is not -1.
float CXGameUIPlayer::GetEnemyExp(float a, float b, float c) {
    const float m = 2.5f * c / (a + 1);
    const float k = a - b < 0 ? 0.175f : 0.25f;
    const float r = m + k * (a - b) * m;
    return r < 0 ? 1 : r;
}

// Gives only the growth part, parameter times n, without the base value or bonuses. The last
// argument is ignored here and in the two methods below.
float CXGameUIPlayer::GetHP(const XStatePlayer* row, int64_t n, float) {
    return row ? row->fHPParam * static_cast<float>(n) : 0;
}

float CXGameUIPlayer::GetDP(const XStatePlayer* row, int64_t n, float) {
    return row ? row->fDPParam * static_cast<float>(n) : 0;
}

float CXGameUIPlayer::GetAP(const XStatePlayer* row, int64_t n, float) {
    return row ? row->fAPParam * static_cast<float>(n) : 0;
}

// Here the flat bonus is added before the percentage, unlike in Levelled: 100 at growth 0.1, level
// 5, add 3 and rate 0.2 becomes 153 and then 183.6. The minimum of 0.5 applies even without an
// actor.
void CXGameUIPlayer::SetAP(const CXPlayer* actor, float& v) {
    if (v < 0.5f) v = 0.5f;
    if (!actor) return;
    v *= 1 + APGrowth(actor->m_pXStatePlayer) * Level(actor->m_fLV);
    v += actor->m_fAPAdd;
    v *= 1 + actor->m_fAPRate;
    v = Floored(v);
}

// A stat of 0 means the unit has none and stays 0, so a flat bonus cannot create it. DP grows with
// level only.
void CXGameUIPlayer::SetAbilities(XStateAbilities& a) {
    const XStatePlayer* row = a.pXStatePlayer;
    if (!row) return;
    const float lv = Level(a.fLV);
    if (a.fAP != 0) a.fAP = Stored(Levelled(static_cast<float>(a.fAP), row->fAPParam, lv, a.fAPRate, a.fAPAdd));
    if (a.fHP != 0) a.fHP = Stored(Levelled(static_cast<float>(a.fHP), row->fHPParam, lv, a.fHPRate, a.fHPAdd));
    if (a.fDP != 0) a.fDP = Stored(Levelled(static_cast<float>(a.fDP), row->fDPParam, lv, 0, 0));
}

float CXGameUIPlayer::GetAbilitiesAP(CXPlayer* actor, int slot) {
    if (!actor) return 0;
    const XStatePlayer* row = actor->m_pXStatePlayer;
    const int id = actor->GetAttackID(slot < 0 ? -1 : slot);
    const float growth = APGrowth(row);
    const int64_t base = BaseAttackAP(row, id);
    // Truncated after each stage, so the order counts: base 10 with an upgrade rate of 0.25 gives
    // 12, and upgrade level 2 with growth 0.1 lifts that to 14.4, kept as 14.
    int64_t v = static_cast<int64_t>(static_cast<float>(base) * (1 + actor->m_fAPUpgradeRate));
    if (actor->m_iGroup == ID_GROUP_PLAYER || actor->m_iGroup == ID_GROUP_ENEMY) {
        const float k = static_cast<float>(AttackUpgradeLevel(*actor, id));
        v = static_cast<int64_t>(static_cast<float>(v) + static_cast<float>(v) * k * growth);
    }
    // Without this return the flat bonus would give points to an attack that has none.
    if (v == 0) return 0;
    if (!row) return static_cast<float>(v);
    // Attack 0 has its own extra rate, and the other attacks share one. It is added to the general
    // rate, not multiplied with it.
    const float extra = id == 0 ? actor->m_fAPRateFirst : actor->m_fAPRateOther;
    const float x =
        Levelled(static_cast<float>(v), growth, Level(actor->m_fLV), actor->m_fAPRate + extra, actor->m_fAPAdd);
    return static_cast<float>(Stored(x));
}

float CXGameUIPlayer::GetAbilitiesHP(const CXPlayer* actor) {
    const XStatePlayer* row = actor ? actor->m_pXStatePlayer : nullptr;
    if (!row) return 0;
    const int64_t h = static_cast<int64_t>(row->fHP);
    // As with attack points, a base of 0 must not gain HP from the flat bonus.
    if (h == 0) return 0;
    const float x =
        Levelled(static_cast<float>(h), row->fHPParam, Level(actor->m_fLV), actor->m_fHPRate, actor->m_fHPAdd);
    return static_cast<float>(Stored(x));
}

void CXGameUIPlayer::ResetBattleShipLV(CXObj* ship, float level, int) {
    auto* p = ObjCast<CXPlayer>(ship);
    const XStatePlayer* row = p ? p->m_pXStatePlayer : nullptr;
    if (!row) return;
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    if (host) host->SetStageBaseStatLV();

    // The fraction is dropped, so 3.9 counts as level 3 in the formulas below.
    p->m_fLV = static_cast<int64_t>(level);
    const float lv = Level(p->m_fLV);
    const int64_t baseAP = BaseAttackAP(row, p->GetAttackID(10));
    const int64_t baseHP = static_cast<int64_t>(row->fHP);
    const int64_t baseDP = static_cast<int64_t>(row->fDP);
    const int64_t ap =
        baseAP != 0 ? Stored(Levelled(static_cast<float>(baseAP), row->fAPParam, lv, p->m_fAPRate, p->m_fAPAdd)) : 0;
    const int64_t hp =
        baseHP != 0 ? Stored(Levelled(static_cast<float>(baseHP), row->fHPParam, lv, p->m_fHPRate, p->m_fHPAdd)) : 0;
    // No test for 0 is needed: without a flat bonus a base of 0 is floored to 0.1 and stored as 0.
    const int64_t dp = Stored(Levelled(static_cast<float>(baseDP), row->fDPParam, lv, 0, 0));
    p->m_fAP = ap;
    // Current and maximum values are set together, so the ship comes out at full HP, and likewise
    // DP.
    p->m_fHP = p->m_fHPMax = hp;
    p->m_fDP = p->m_fDPMax = dp;

    // The intact look: an ignored module entry leaves the sheet's own module drawn.
    for (int i = 0; p->m_pXModule && i < p->m_iModuleCount; ++i)
        p->m_pXModule[i].bDisable = 1;
    if (auto* box = ObjCast<CXBox>(p)) box->m_bPartsDestroyed = 0;

    // The side's base skills are ready again at once.
    if (host) host->ChargeBaseSkills();
}

// The integer division raises the factor at each multiple of 3: with a 2 and b 7 it is 7 / 3 + 1 =
// 3, giving 0.5 + 7.35 = 7.85.
float CXGameUIPlayer::GetPartsLVCoef(float a, float b) {
    return 0.25f * a + 0.35f * b * static_cast<float>(static_cast<int64_t>(b) / 3 + 1);
}

void CXGameUIPlayer::SetBattleShipLevelUpMax(float& v, int i) {
    static constexpr float kThresholds[12] = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
    // Values below the threshold, or an index outside the table, leave v unchanged. Exactly 30
    // becomes 33, and 35 is 5 over, so it is multiplied by 1.2 to 42.
    if (i < 0 || i >= 12 || v < kThresholds[i]) return;
    const float over = v - kThresholds[i];
    v *= 1 + 0.1f + 0.02f * over;
    plat::LogDebug("SetBattleShipLevelUpMax, %.2f, %.2f", v, over);
}

void CXGameUIPlayer::SetWeaponsLevelUpMax(float& v, int, int) {
    v *= 1.1f;
    plat::LogDebug("SetWeaponsLevelUpMax, %.2f, %.2f", v, 0.0);
}
