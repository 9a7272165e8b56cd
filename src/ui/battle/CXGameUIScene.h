// The one screen object of the game view; the lobby and the battle are its two phases.
#pragma once

class CXGameUIScene {
public:
    CXGameUIScene() = default;
    virtual ~CXGameUIScene();

    void OnTransform() {}
    void OnRender2D() {}

    // Opens the pause menu.
    void SetUIPause();
    // The pause menu's input and drawing steps.
    void OnMoveUIMiniShop() {}
    void OnDrawUIMiniShopPause() {}
    void OnDrawUIMiniShop() {}

    int m_bUIPause = 0;
    int m_bUIPauseBackground = 0;
    // 0 lobby; 1 battle requested; 2 loading; 3 music; 4 and more counts battle frames.
    int m_iGameStartTick = 0;
    // Battle start: 0, 1 view sent back to loading, 2 its load done, 3 set-up done, 4.
    int m_iBattleLoadStep = 0;
};
