// The battle's life: start, checks, clear, game over and results.
#pragma once

#include "stage/XSideStat.h"

class CXGameUIStage {
public:
    virtual ~CXGameUIStage() = default;

    // Side 0's stat levels from the saved base levels and the chosen battleship.
    void SetBaseStatLV();
    // Whether a unit type has a shop face texture "ui_face%02d": none has.
    static int IsSpritePlayerIDFace(int /*type*/) { return 0; }
    XSideStat m_XSideStat[XSideStat::ID_SIDES][XSideStat::ID_STATS] = {};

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
