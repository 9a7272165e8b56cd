// The battle scene overlay: the same life cycle as the tutorial overlay; nothing in the battle makes one.
#pragma once

class CXGameUIBattleScene {
public:
    CXGameUIBattleScene() = default;
    virtual ~CXGameUIBattleScene();

    void OnCreate() {}
    void Initialize();
    void OnTransform();
    void OnMove() {}
    void OnCheck();
    void OnRender2D();
    void OnDraw() {}
    void OnLoad() {}
    void DrawFade();
    void Release();
    void OnResetPosition() {}
    void ResetAllObjects() {}

    int m_iTick = 0;
    int m_bActive = 0;
    int m_iSceneID = 0;
    int m_iFadeTick = 0;
    int m_iFadeMode = 0;
};
