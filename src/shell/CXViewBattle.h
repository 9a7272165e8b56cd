// The one concrete view: hosts the lobby and the battle (phases of the UI scene).
#pragma once

#include "shell/CXViewEntry.h"

class CXViewBattle : public CXViewEntry {
public:
    void Initialize() override;
    void InitializeBattle() override;
    void Release() override;
    void OnRunning() override;
    void OnTransform() override;
    void OnRender2D() override;
    int OnLoadTexture() override;
    int OnReloadTexture() override;
    int OnReloadBattleTexture() override;
    int OnLoadingTexture() override;
    void OnLoadParams() override;
    int OnLoadObjects() override { return 1; }
    void OnDrawLoadingParams() override;

    // The pause menu step; 1 while the pause menu stays open.
    int OnPause();
    // The two overlay branches of the running step; 1 when they ran.
    int OnBattleTutorial();
    int OnBattleScene();
    void SetPause() { ++m_iCurTick; }
    void SetTutorial();

private:
    int m_bDrawnLoadingParams = 0;
};
