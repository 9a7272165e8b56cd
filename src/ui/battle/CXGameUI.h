// The battle screen's UI root: owns the hub and passes the host's steps down to it.
#pragma once

class CXGameUIManager;

class CXGameUI {
public:
    CXGameUI();
    virtual ~CXGameUI();

    void OnTransform();
    void OnRender2D();
    // The view's object loading: the stage builds the scenery.
    int OnLoadObjects();

    int m_iTick = 0;
    CXGameUIManager* m_pXGameUIManager = nullptr;
};
