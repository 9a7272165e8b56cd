// The arcade opposition: heroes, levels, parts, base and commander grown from the run's play count.
// The order of the random draws is part of the behaviour.
#include "ui/battle/CXGameUIScene.h"

#include "platform/Log.h"
#include "render/CXSurface.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/SceneRecords.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

constexpr int kBaseStats = 14;
constexpr int kBaseTypes = 12;
constexpr int kHeroes = 62;
constexpr int kParts = 19;
constexpr int kOpponentSide = 1;

constexpr float kBaseStatLVMax[kBaseStats] = {0, 0, 0, 20, 30, 30, 30, 0, 0, 0, 0, 30, 30, 20};
constexpr float kBaseLVMax[kBaseTypes] = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
// The extra headroom a stat or a base type may get; none in this game.
constexpr float kBaseStatLVExtra[kBaseStats] = {};
constexpr float kBaseLVExtra[kBaseTypes] = {};

// How a base stat's level is capped.
enum class XCap { None, BaseLevel, Plus4, Minus1, ByOption };
constexpr XCap kBaseStatCap[kBaseStats] = {
    XCap::BaseLevel, XCap::None,  XCap::None, XCap::ByOption, XCap::Plus4,    XCap::Plus4,    XCap::Minus1,
    XCap::None,      XCap::None,  XCap::None, XCap::None,     XCap::ByOption, XCap::ByOption, XCap::ByOption,
};

// The cap of stat i for base type b; false when the stat has none.
bool BaseStatCap(int i, int b, const float* options, float& cap) {
    const float statMax = kBaseStatLVMax[i] + kBaseStatLVExtra[i];
    switch (kBaseStatCap[i]) {
    case XCap::None: return false;
    case XCap::BaseLevel: cap = kBaseLVMax[b] + kBaseLVExtra[b] - 1 + 4; return true;
    case XCap::Plus4: cap = statMax - 1 + 4; return true;
    case XCap::Minus1: cap = statMax - 1; return true;
    case XCap::ByOption:
        if (!options) return false;
        cap = options[i] == 0 ? statMax - 1 + 4 : statMax - 1;
        return true;
    }
    return false;
}

bool Chance(int percent) {
    return CXSurface::IsRandom(100, static_cast<float>(percent));
}

// The player's rows keep only masters and heroes.
void CutPlayerRows(CXGameUIParams& params) {
    auto cut = [](XGameVSPlayer& r) {
        if (r.iLV != 0 && !CXGameUIStage::IsPlayerTypeHeroMaster(r.UnitID())) r.iLV = 0;
    };
    std::for_each(params.m_XGameVSPlayer[0], params.m_XGameVSPlayer[0] + kHeroes, cut);
    std::for_each(std::begin(params.m_XGameNewDeck[0]), std::end(params.m_XGameNewDeck[0]), cut);
    std::for_each(std::begin(params.m_XGameNewDeck02[0]), std::end(params.m_XGameNewDeck02[0]), cut);
}

// The base type and the levels of the 14 base stats.
void GenerateBase(CXGameUIParams& params, int p, int d, const float* options) {
    int b;
    if (p < -15)
        b = 0;
    else if (p < 112)
        b = d;
    else
        b = Chance(60) ? 9 : 6;
    XGameVSPlayer* base = params.m_XGameBaseLV[kOpponentSide];
    base[0].iFamily = b;
    const int type = std::clamp(b, 0, kBaseTypes - 1);
    for (int i = 0; i < kBaseStats; ++i) {
        float g = static_cast<float>(std::max(d + 1, 1));
        float cap = 0;
        if (BaseStatCap(i, type, options, cap) && g > cap) {
            g = cap;
            if (i != 0) plat::LogDebug("SetBattleBaseLVMax, (%d), %.2f", 1, static_cast<double>(cap));
        }
        base[i].iLV = static_cast<int64_t>(g);
    }
}

// Every master and hero of the opponent; hero 1 always fights.
void GenerateHeroes(CXGameUIParams& params, int p, int c, int d) {
    XGameVSPlayer* group = params.m_XGameVSPlayer[kOpponentSide];
    const int q = std::clamp(p, 0, 100);
    for (int h = 1; h <= kHeroes; ++h) {
        XGameVSPlayer& r = group[h - 1];
        r.iFamily = group[0].iFamily;
        if (!CXGameUIStage::IsPlayerTypeHeroMaster(h)) continue;
        if (h == 1)
            r.iLV = p < -15 ? 1 : d + 1;
        else
            r.iLV = Chance(c) ? 0 : d + 1;
        for (int l = 0; l < kParts; ++l) {
            bool on = Chance(q);
            if (l == 16) on = true;
            if (l == 17 || l == 18) on = Chance(q) || on;
            r.PartLV(l) = on ? 1 : 0;
        }
    }
}

// The unit ids of every present unit of the opponent groups.
void SetUnitIDs(CXGameUIParams& params) {
    for (int g = 1; g <= 5; ++g)
        for (int r = 0; r < kHeroes; ++r) {
            XGameVSPlayer& u = params.m_XGameVSPlayer[g][r];
            if (u.iLV == 0) continue;
            u.UnitID() = r + 1;
            plat::LogDebug("pvp enemy lv, %d, %d, %lld, %lld, (%d)", g + 1, r + 1, static_cast<long long>(u.iLV),
                           static_cast<long long>(u.PartLV(16)), u.UnitID());
        }
}

// The commander among the first E present heroes.
void ChooseCommander(const CXGameUIParams& params, CXGameUISingletons* data, int p) {
    const int E = p < -7 ? 1 : std::min(p / 8, 61) + 1;
    std::vector<int> present;
    for (int r = 0; r < kHeroes; ++r)
        if (params.m_XGameVSPlayer[kOpponentSide][r].iLV != 0) present.push_back(params.m_XGameVSPlayer[kOpponentSide][r].UnitID());
    if (present.empty()) {
        plat::Log("ResetBattleArcadeModePlayers: no opponent hero for the commander");
        return;
    }
    const int n = static_cast<int>(present.size());
    const int id = present[std::rand() % std::min(E, n)];
    if (data) data->m_iGameArcadeEnemyInitialID = id;
    plat::LogDebug("XSingletons->m_iGameArcadePlayerInitialID, %d", id);
}

} // namespace

void CXGameUIScene::ResetBattleArcadeModePlayers() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    const int p = m_iArcadePlayCountShown;
    CutPlayerRows(*params);
    ResetBestAttackPower();
    params->m_iBattlePVPReward = 0;
    params->m_iBattleRewardGems = 0;
    if (m_pXGameUIStage) m_pXGameUIStage->SetBaseStatLV();
    if (data) {
        data->m_tGamePVPPlayer[0].iFamily = static_cast<int32_t>(scene_records::OptionsExtWord(scene_records::OFS_ARMY_FAMILY));
        data->m_tGamePVPPlayer[1].iFamily = 0;
    }
    const int c = std::clamp(100 - p, 0, 100);
    const int d = p / 16;
    GenerateBase(*params, p, d, m_pPVPBaseLV);
    // The pause menu names the level of the base the player is about to fight.
    if (data) data->m_iGameArcadeLevel = static_cast<int>(params->m_XGameBaseLV[kOpponentSide][0].iLV);
    GenerateHeroes(*params, p, c, d);
    SetUnitIDs(*params);
    ChooseCommander(*params, data, p);
}
