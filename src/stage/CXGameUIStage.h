// The battle's life: start, checks, clear, game over and results.
#pragma once

class CXGameUIStage {
public:
    virtual ~CXGameUIStage() = default;

    int m_bGameOver = 0;
    int m_bStageClear = 0;
    int m_bGameEnd = 0;
};
