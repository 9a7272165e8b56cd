// The battle's life: start, checks, clear, game over and results.
#pragma once

class CXGameUIStage {
public:
    virtual ~CXGameUIStage() = default;

    // Ends the running battle once; a second call does nothing.
    void OnSetGameOver() {
        if (m_bGameOver) return;
        m_bGameOver = 1;
    }
    // Asks the current view for a rebuild (next view 1).
    void SetRenderRetry();
    void SetRenderShop() {}
    void SetPvPClearLose() {}
    void SetSceneScript() {}

    int m_bGameOver = 0;
    int m_bStageClear = 0;
    int m_bGameEnd = 0;
    // Raised by the UI host around SetSceneScript while the view loads.
    int m_bLoading = 0;
    int m_iBackGndSet = 0;
    int m_bPopUp20[2] = {};
    int m_bPopUp47 = 0;
};
