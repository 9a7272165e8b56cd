#include "ui/battle/CXGameUIManager.h"

#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "stage/CXGameUIScript.h"
#include "stage/CXGameUIStage.h"

CXGameUIManager::CXGameUIManager() {
    // The scene comes first: its constructor does not use the stage.
    m_pXGameUIScene = new CXGameUIScene();
    m_pXGameUIStage = new CXGameUIStage();
    m_pXGameUIScript = new CXGameUIScript();
    m_pXGameUIScene->m_pXGameUIStage = m_pXGameUIStage;
    m_pXGameUIScene->m_pXGameUIScript = m_pXGameUIScript;
    m_pXGameUIScene->m_iBackGndStageID.Attach(&m_pXGameUIStage->m_iBackGndStageID);
}

CXGameUIManager::~CXGameUIManager() {
    m_pXGameUIScene->m_iBackGndStageID.Detach(&m_pXGameUIStage->m_iBackGndStageID);
    delete m_pXGameUIStage;
    m_pXGameUIStage = nullptr;
    delete m_pXGameUIScript;
    m_pXGameUIScript = nullptr;
    delete m_pXGameUIScene;
    m_pXGameUIScene = nullptr;
    OnDeleteBattleTutorial();
    OnDeleteBattleScene();
}

void CXGameUIManager::OnTransform() {
    if (m_pXGameUIStage) m_pXGameUIStage->OnTransform();
    if (m_pXGameUIScene) m_pXGameUIScene->OnTransform();
}

void CXGameUIManager::OnRender2D() {
    if (m_pXGameUIStage) m_pXGameUIStage->OnRender2D();
    if (m_pXGameUIScene) m_pXGameUIScene->OnRender2D();
}

void CXGameUIManager::OnCreateBattleTutorial(int iKind) {
    OnDeleteBattleTutorial();
    m_pXGameUIBattleTutorial = new CXGameUIBattleTutorial;
    m_pXGameUIBattleTutorial->m_iKind = iKind;
    m_pXGameUIBattleTutorial->m_bActive = 1;
}

void CXGameUIManager::OnDeleteBattleTutorial() {
    delete m_pXGameUIBattleTutorial;
    m_pXGameUIBattleTutorial = nullptr;
}

void CXGameUIManager::OnDeleteBattleScene() {
    delete m_pXGameUIBattleScene;
    m_pXGameUIBattleScene = nullptr;
}
