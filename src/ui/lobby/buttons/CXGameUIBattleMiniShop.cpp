// The button object: construction, the frame's move and draw calls, its first-frame set-up and small queries.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "render/CXTransform.h"
#include "shell/CXButton.h"
#include "state/CXFileIOGame.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/buttons/MiniShopAccess.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Length of the record array that the constructor allocates; IsPressed reads record 0 of it.
constexpr int c_iButtons = 10;
constexpr int64_t c_iCurrencyCap = 999999999999LL;

// The upper bound is exclusive: Limited(120, 45, 107) gives 106, and Limited(30, 45, 107) gives
// 45.
int Limited(int v, int min, int end) { return v < min ? min : v >= end ? end - 1 : v; }

} // namespace

CXGameUIBattleMiniShop::CXGameUIBattleMiniShop() {
    // The remainder 0..4 becomes 0.5..0.9 and is then scaled by ten: a remainder of 3 gives (0.3 +
    // 0.5) * 10 = 8.
    m_fShakeSpeed = (static_cast<float>(std::rand() % 5) * 0.1f + 0.5f) * 10.0f;
    m_fShakeDir = static_cast<float>(2 * (std::rand() % 2) - 1);
    // The empty braces value-initialise the records. This object owns the array, and the deleted
    // copy operations keep a second object from freeing it again.
    m_pXButton = new CXButton[c_iButtons]{};
    // Both descriptors start all zero, alpha included, until the scene fills them.
    std::memset(static_cast<void*>(&m_XRenderDESC), 0, sizeof m_XRenderDESC);
    std::memset(static_cast<void*>(&m_XRenderDESCBase), 0, sizeof m_XRenderDESCBase);
}

CXGameUIBattleMiniShop::~CXGameUIBattleMiniShop() {
    delete[] m_pXButton;
    m_pXButton = nullptr;
}

// The order matters: Initialize tests for tick 0 and OnCheck raises the tick, so running OnCheck
// first would make the set-up never happen.
void CXGameUIBattleMiniShop::OnTransform() {
    Initialize();
    OnMove();
    OnCheck();
}

void CXGameUIBattleMiniShop::OnRender2D() { OnDraw(); }

void CXGameUIBattleMiniShop::OnCheck() {
    ++m_iCheckCount;
    ++m_iTick;
    // Zero means the move counter is stopped. Once another step sets it to a nonzero value, it
    // advances here on each frame.
    if (m_iMoveTick != 0) ++m_iMoveTick;
}

void CXGameUIBattleMiniShop::Initialize() {
    if (m_iTick != 0 || m_iID != 373) return;
    int month = 0, day = 0, year = 0;
    CXGameUIShop::GetSystemMDay(&month, &day, &year);
    if (CXGameUIShop* shop = minishop::Shop()) {
        shop->m_iMonth = month;
        // The year arrives counted from 1900, so 124 is stored as 2024.
        shop->m_iYear = year + 1900;
        // Both ends are inclusive and the ranges leave no gap from 1 to 31: day 15 still belongs
        // to {8, 15} and day 16 opens the third range. A day outside 1..31 leaves the panel's old
        // range in place.
        static constexpr int kWeeks[4][2] = {{1, 7}, {8, 15}, {16, 23}, {24, 31}};
        for (const auto& w : kWeeks)
            if (day >= w[0] && day <= w[1]) {
                shop->m_iWeekDay[0] = w[0];
                shop->m_iWeekDay[1] = w[1];
            }
    }
    if (CXGameUIParams* params = minishop::Params()) params->m_bGameEventPackEnable = 1;
    if (XGameIO* game = minishop::Game()) {
        // Only the upper end is limited; a balance below the cap passes through unchanged.
        game->fGems = std::min(game->fGems, c_iCurrencyCap);
        game->fGold = std::min(game->fGold, c_iCurrencyCap);
        game->fStone = std::min(game->fStone, c_iCurrencyCap);
    }
}

VXSPRITE* CXGameUIBattleMiniShop::GetSpriteID() const {
    if (m_iSpriteSlot == 0) return minishop::BankSprite(m_iSpriteID);
    // Keeps the index inside the range read from the scene's sprite array. A negative slot gives
    // no sprite, just like one from 95 on.
    if (m_iSpriteSlot < 0 || m_iSpriteSlot >= 95) return nullptr;
    const CXGameUIScene* scene = minishop::Scene();
    return scene ? scene->m_pXSpriteUI[m_iSpriteSlot] : nullptr;
}

int CXGameUIBattleMiniShop::GetPlayerID(int group) const {
    switch (group) {
    // The 62 ids of this family match the 62 unit records counted for tab 0 when a battle start is
    // tested.
    case 45: return Limited(m_iPlayerID, 45, 45 + 62);
    case 10000:
    case 20000:
    case 30000: return Limited(m_iPlayerID, group, group + 2);
    default: return m_iPlayerID;
    }
}

int CXGameUIBattleMiniShop::GetID(int group) const {
    if (group == 40000 || group == 40008) return Limited(m_iID, group, group + 8);
    return m_iID;
}

// An open button answers 1 without asking the scene. A closed one depends on the scene's answer,
// and without a scene the result is 0.
int CXGameUIBattleMiniShop::IsEnableBattleMainMenuHero(int id) const {
    if (m_bOpen) return 1;
    const CXGameUIScene* scene = minishop::Scene();
    return scene && scene->IsEnableMainMenuHero(id) != 0 ? 1 : 0;
}

bool CXGameUIBattleMiniShop::IsPressed() const { return m_pXButton && m_pXButton[0].m_iPressed != 0; }
