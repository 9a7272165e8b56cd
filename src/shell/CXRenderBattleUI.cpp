#include "shell/CXRenderBattleUI.h"

#include "ui/battle/CXGameUI.h"

CXRenderBattleUI::CXRenderBattleUI() { m_pXGameUI = new CXGameUI(); }

CXRenderBattleUI::~CXRenderBattleUI() {
    delete m_pXGameUI;
    m_pXGameUI = nullptr;
    Release();
}

void CXRenderBattleUI::OnTransform() {
    if (m_pXGameUI) m_pXGameUI->OnTransform();
}

void CXRenderBattleUI::OnRender2D() {
    if (m_pXGameUI) m_pXGameUI->OnRender2D();
}
