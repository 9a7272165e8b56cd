// The UI hub: stage, script, scene and the two overlays made on demand.
#pragma once

class CXGameUIStage;
class CXGameUIScript;
class CXGameUIScene;

// The battle tutorial and battle scene overlays; the view freezes the world while one is active.
class CXGameUIBattleTutorial {
public:
    virtual ~CXGameUIBattleTutorial() = default;
    int m_bActive = 0;
    int m_iKind = 0;
};

class CXGameUIBattleScene {
public:
    virtual ~CXGameUIBattleScene() = default;
    int m_bActive = 0;
};

class CXGameUIManager {
public:
    CXGameUIManager();
    virtual ~CXGameUIManager();

    void OnTransform();
    void OnRender2D();
    void OnDeleteBattleTutorial();
    // Replaces the battle tutorial overlay by a new one of that kind and starts it.
    void OnCreateBattleTutorial(int iKind);
    void OnDeleteBattleScene();

    CXGameUIStage* m_pXGameUIStage = nullptr;
    CXGameUIScript* m_pXGameUIScript = nullptr;
    CXGameUIScene* m_pXGameUIScene = nullptr;
    CXGameUIBattleTutorial* m_pXGameUIBattleTutorial = nullptr;
    CXGameUIBattleScene* m_pXGameUIBattleScene = nullptr;
};
