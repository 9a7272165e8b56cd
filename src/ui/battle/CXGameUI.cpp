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

int CXGameUI::OnLoadObjects() {
    if (m_pXGameUIManager && m_pXGameUIManager->m_pXGameUIStage) m_pXGameUIManager->m_pXGameUIStage->OnCreateBackGnd();
    return 1;
}

void CXGameUI::OnTransform() {
    // The weather and the scene script run before the manager's steps.
    if (m_pXGameUIManager && m_pXGameUIManager->m_pXGameUIStage) m_pXGameUIManager->m_pXGameUIStage->OnRealTimeBackGnd();
    if (m_pXGameUIManager) m_pXGameUIManager->OnTransform();
    ++m_iTick;
}

void CXGameUI::OnRender2D() {
    if (m_pXGameUIManager) m_pXGameUIManager->OnRender2D();
    if (m_pXGameUIManager && m_pXGameUIManager->m_pXGameUIStage) m_pXGameUIManager->m_pXGameUIStage->DrawStageTutorialTitle();
}
