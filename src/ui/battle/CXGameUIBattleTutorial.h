// The battle tutorial overlay: takes the UI's frame while active (the battle never activates it).
#pragma once

#include "shell/CXButton.h"

class CXGameUIBattleTutorial {
public:
    CXGameUIBattleTutorial() = default;
    virtual ~CXGameUIBattleTutorial();
    CXGameUIBattleTutorial(const CXGameUIBattleTutorial&) = delete;
    CXGameUIBattleTutorial& operator=(const CXGameUIBattleTutorial&) = delete;

    void OnCreate() {}
    void Initialize();
    void OnTransform();
    void OnMove();
    void OnCheck();
    void OnRender2D();
    void OnDraw();
    void DrawFade();
    void Disable();
    void Release();
    void MoveTutorial() {}
    void OnResetPosition() {}
    void Draw() {}
    void ResetAllObjects() {}
    void DrawUI() {}

    int m_iTick = 0;
    int m_bActive = 0;
    int m_iType = 0;
    int m_iSubType = 0;
    int m_iFadeTick = 0;
    int m_iFadeMode = 0;
    CXButton* m_pXCloseButton = new CXButton();
    int m_iPulseA = 0;
    int m_iCountA = 0;
    int m_iCountB = 0;
    int m_iCountBLimit = 0;
    int m_iPulseC = 0;
    int m_iCountC = 0;
    int m_iCountD = 0;
};

// The fade of both overlays: black with alpha by the fade tick; mode 0 ends the overlay once opaque.
void DrawOverlayFade(int& fadeTick, int& fadeMode, int& active);
// Clears the script's two intro words (the overlays hold the intro off while they exist).
void ClearOverlayIntro();
