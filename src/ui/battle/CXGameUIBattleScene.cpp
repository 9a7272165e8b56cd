// The battle scene overlay's life cycle (never created by the battle flow).
#include "ui/battle/CXGameUIBattleScene.h"

#include "render/CXGeometry.h"
#include "render/CXRender2D.h"
#include "ui/battle/CXGameUIBattleTutorial.h"

// Steps the overlay once per OnTransform while m_bActive is set and paints the screen opaque black
// while it is not. The fade itself is shared with the tutorial overlay through DrawOverlayFade.
CXGameUIBattleScene::~CXGameUIBattleScene() {
    CXGeometry::Reset();
}

void CXGameUIBattleScene::Initialize() {
    // m_iTick stays 0 until the first OnCheck, so this reset belongs to the first active step.
    if (m_iTick == 0) CXGeometry::Reset();
}

void CXGameUIBattleScene::OnTransform() {
    if (!m_bActive) return;
    Initialize();
    OnMove();
    OnCheck();
}

void CXGameUIBattleScene::OnCheck() {
    ClearOverlayIntro();
    ++m_iTick;
}

void CXGameUIBattleScene::OnRender2D() {
    if (!m_bActive) CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, 1), nullptr);
}

void CXGameUIBattleScene::DrawFade() {
    DrawOverlayFade(m_iFadeTick, m_iFadeMode, m_bActive);
}

void CXGameUIBattleScene::Release() {
    CXGeometry::Reset();
}
