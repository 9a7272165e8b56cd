#include "ui/battle/CXGameUI.h"

#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIManager.h"

CXGameUI::CXGameUI() {
    m_pXGameUIManager = new CXGameUIManager();
}

CXGameUI::~CXGameUI() {
    delete m_pXGameUIManager;
    m_pXGameUIManager = nullptr;
}

void CXGameUI::OnTransform() {
    if (m_pXGameUIManager) m_pXGameUIManager->OnTransform();
    ++m_iTick;
}

void CXGameUI::OnRender2D() {
    if (m_pXGameUIManager) m_pXGameUIManager->OnRender2D();
    if (m_pXGameUIManager && m_pXGameUIManager->m_pXGameUIStage) m_pXGameUIManager->m_pXGameUIStage->DrawStageTutorialTitle();
}
