// The hero cards' grid order by a strength key, and the scene's small unit helpers for the lobby buttons.
#include "ui/battle/CXGameUIScene.h"

#include "platform/Log.h"
#include "render/XStatePlayer.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/SceneButtons.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/units/CXGameHeroesSortList.h"

#include <algorithm>
#include <iterator>

namespace {

// The player-type factor of the key: the first test that holds.
struct XTypeFactor {
    int (*test)(int);
    float factor;
};
// Order matters, because a state that passes two tests takes the earlier factor. With fHP + fDP =
// 300 a hero gets 15,000,000, a master 750,000 and a state passing no test 300.
const XTypeFactor c_XTypeFactors[] = {
    {&CXGameUIStage::IsPlayerTypeHero, 50000},    {&CXGameUIStage::IsPlayerTypeMaster, 2500},
    {&CXGameUIStage::IsPlayerTypeMechanic, 50},   {&CXGameUIStage::IsPlayerTypeSoldier, 50},
    {&CXGameUIStage::IsPlayerTypeSlayer, 10},
};

float TypeFactor(int state) {
    for (const XTypeFactor& f : c_XTypeFactors)
        if (f.test(state)) return f.factor;
    return 1;
}

// The preview sprites of a family: first sprite id and default count.
struct XShopFamily {
    int first, count;
};
// Indexed by family. Family 1 with the default count stands for sprites 750 and 751.
constexpr XShopFamily c_XShopFamilies[4] = {{1, 62}, {750, 2}, {760, 2}, {770, 2}};

} // namespace

void CXGameUIScene::SetBattleHeroesSort() {
    std::vector<CXGameUIBattleMiniShop*>& list = m_vMiniShopUnits[0];
    for (CXGameUIBattleMiniShop* b : list) {
        // A card skipped here or for want of a stat row keeps its old m_fSortPower and is still
        // sorted by it. For group 0 cards that is 0 after an earlier run, which puts them ahead of
        // positive keys.
        if (!b || !b->m_bVisible) continue;
        const int state = b->m_iID - 107;
        const XStatePlayer* row = scene_buttons::StatRow(0, state);
        if (!row) continue;
        b->m_fSortValue = row->fHP + row->fDP;
        b->m_fSortPower = b->m_fSortValue * TypeFactor(state);
        if (b->m_iID == 123)
            plat::LogDebug("ID_SHOP_HERO_16, SetBattleHeroesSort, %d %.2f", state, b->m_fSortPower);
        else
            plat::LogDebug("SetBattleHeroesSort, %d %.2f", state, b->m_fSortPower);
    }
    // Equal keys keep their list order: a comparison with a tolerance is no strict weak order.
    std::stable_sort(list.begin(), list.end(), CXGameHeroesSortList<CXGameUIBattleMiniShop>());
    int i = 0;
    for (CXGameUIBattleMiniShop* b : list) {
        if (!b || b->m_iGroup != 0) continue;
        // Three columns, 90 apart both ways. Card 4 lands in column 1 of row 1, at (153, 235).
        const PVRTVec3 at(63.0f + 90.0f * static_cast<float>(i % 3), 145.0f + 90.0f * static_cast<float>(i / 3), 0);
        b->m_vPos = b->m_vPosBase = b->m_vPosOrigin = b->m_vPosBaseOrigin = at;
        // The order array has a fixed size; cards past its end still get their place and number.
        if (i < static_cast<int>(std::size(m_piMiniShopSortOrder))) m_piMiniShopSortOrder[i] = b->m_iID;
        b->m_iNumber = i;
        // The keys serve this one sort and are cleared once the order is stored in m_iNumber.
        b->m_fSortValue = b->m_fSortPower = 0;
        ++i;
    }
    // The [] below would insert keys, so an empty map must be left here to stay empty.
    if (m_mapHeroesSort.empty()) return;
    int count = 0;
    for (const CXGameUIBattleMiniShop* b : list) {
        if (!b || b->m_iGroup != 0) continue;
        const int state = b->m_iID - 107;
        const bool hero = CXGameUIStage::IsPlayerTypeHero(state) != 0;
        if (!hero && !CXGameUIStage::IsPlayerTypeMaster(state)) continue;
        // The key is the state less one: card 108 has state 1 and key 0. Heroes write 0 but still
        // advance the count, so a master, a hero and a master in list order get 0, 0 and 2.
        m_mapHeroesSort[b->m_iID - 108] = hero ? 0 : count;
        ++count;
        plat::LogDebug("1. m_piMiniShopSortMaster, %d, %d", state, count);
    }
}

void CXGameUIScene::OnLoadShopPlayer(int family, int count) {
    CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton;
    // A family that already has sprites is left alone, so repeated calls don't create them twice.
    if (!types || family < 0 || family >= CXGameUIPlayType::ID_SHOP_LISTS || !types->m_pvShopPlayer[family].empty()) return;
    // A family above 3 has no default: count 0 creates nothing, and a given count starts at sprite
    // id 0.
    const XShopFamily f = family <= 3 ? c_XShopFamilies[family] : XShopFamily{0, 0};
    const int n = count != 0 ? count : f.count;
    for (int i = 0; i < n; ++i)
        types->CreateShopPlayer(family, f.first + i);
}
