#include "ui/battle/CXGameUIBattleCreateButton.h"

#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "platform/Log.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>

namespace {

constexpr int c_iBaseLVCap = 1000;
constexpr float c_fBaseCap = 1e8f;

XBattleGAS* SideRecord(int side) {
    const CXRenderBattleUI* host = CXSystems::GetBattleUI();
    CXGameUIScene* scene = host ? host->GetScene() : nullptr;
    if (!scene || side < 0 || side >= ID_GROUP_BASE_COUNT) return nullptr;
    return &scene->m_XBattleGAS[side];
}

// The base object keeps its level in its box level word (the death rewards read the actor's copy).
void SetBaseObjectLV(CXObj* base, int level) {
    if (auto* box = dynamic_cast<CXBox*>(base)) box->m_iBoxLevel = level;
    if (auto* player = dynamic_cast<CXPlayer*>(base)) player->m_bBoxLevel = level;
}

} // namespace

CXGameUIBattleCreateButton::CXGameUIBattleCreateButton() {
    m_XCoolTimeSaved = m_XCoolTime;
}

CXGameUIBattleCreateButton::~CXGameUIBattleCreateButton() {
    delete[] m_pTouch;
    delete[] m_pLimitFade;
}

void CXGameUIBattleCreateButton::SetUpgradeBaseLV(CXObj* base) {
    if (XBattleGAS* side = SideRecord(m_iTypeBase)) SetUpgradeBaseLV(base, *side);
}

void CXGameUIBattleCreateButton::SetDowngradeBaseLV(CXObj* base) {
    if (XBattleGAS* side = SideRecord(m_iTypeBase)) SetDowngradeBaseLV(base, *side);
}

void CXGameUIBattleCreateButton::SetUpgradeBaseLV(CXObj* base, XBattleGAS& side) {
    const int level = ++m_iBaseLV;
    SetBaseObjectLV(base, level);
    const float L = static_cast<float>(level);
    side.m_fGASMax += L * m_fCapacityStep;
    side.m_fGASRate *= 1 + m_fRateAdd;
    m_fBattleGAS += L * m_fPriceStep;
    m_fRateAdd *= 0.95f;
    plat::LogDebug("m_fRateAdd, %d, %d, %.2f, %.5f,", m_iTypeBase, level + 1, side.m_fGASRate, m_fRateAdd);
    // The steps above used the uncapped level.
    m_iBaseLV = std::min(m_iBaseLV, c_iBaseLVCap);
    m_fBattleGAS = std::min(m_fBattleGAS, c_fBaseCap);
    side.m_fGASMax = std::min(side.m_fGASMax, c_fBaseCap);
}

void CXGameUIBattleCreateButton::SetDowngradeBaseLV(CXObj* base, XBattleGAS& side) {
    const int level = m_iBaseLV > 0 ? m_iBaseLV - 1 : 0;
    m_iBaseLV = level;
    SetBaseObjectLV(base, level);
    const float L = static_cast<float>(level);
    side.m_fGASMax = std::max(side.m_fGASMax - L * m_fCapacityStep, 300.0f);
    side.m_fGASRate = std::max(side.m_fGASRate - m_fRateAdd, 0.2f);
    m_fBattleGAS = std::max(m_fBattleGAS - L * m_fPriceStep, 100.0f);
}

void CXGameUIBattleCreateButton::OnTransform() {
    OnMove();
    OnCheck();
}

void CXGameUIBattleCreateButton::OnRender2D() { OnDraw(); }

void CXGameUIBattleCreateButton::OnDraw() {
    if (m_bDraw && m_iTypeBase == ID_GROUP_BASE_PLAYER01) OnDrawPlayer();
}

void CXGameUIBattleCreateButton::OnMove() {
    if ((m_iType == ID_TYPE_UNIT || m_iType == ID_TYPE_STAGE) && !m_pLimitFade) m_pLimitFade = new int[4]{};
    if (!m_bActive || m_iTypeBase < 0 || m_iTypeBase >= ID_GROUP_BASE_COUNT) return;
    if (IsSidePlayer(m_iTypeBase))
        OnMovePlayer();
    else
        OnMoveEnemy();
    if (m_iType == ID_TYPE_PRODUCT)
        OnMoveProduct();
    else if (m_iType == ID_TYPE_GAMEPLAY)
        OnMoveGamePlay();
}

void CXGameUIBattleCreateButton::OnCheck() {
    // Per-frame bookkeeping and charging: the production-button work fills this.
    ++m_iTick;
}
