#include "shell/CXRenderBattleUI.h"

#include "platform/Log.h"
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

void CXRenderBattleUI::CreateAcknowledged(const std::string& text) {
    plat::Log("CXRenderBattleUI::CreateAcknowledged %s (no pop-up stack yet)", text.c_str());
}

void CXRenderBattleUI::ReleaseAcknowledged(const std::string& text) {
    plat::Log("CXRenderBattleUI::ReleaseAcknowledged %s (no pop-up stack yet)", text.c_str());
}
