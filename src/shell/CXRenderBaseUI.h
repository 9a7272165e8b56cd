// The UI host's hook protocol; the view drives it every frame.
#pragma once

class CXViewEntry;

class CXRenderBaseUI {
public:
    CXRenderBaseUI() = default;
    virtual ~CXRenderBaseUI();

    virtual void OnTransform() {}
    virtual void OnRender2D() {}
    virtual void Initialize() {}
    virtual void Release() {}
    virtual int OnLoadTexture() { return 1; }
    virtual int OnReloadTexture() { return 1; }
    virtual int OnReloadBattleTexture() { return 1; }
    virtual int OnLoadingTexture() { return 1; }
    virtual int OnLoadObjects() { return 1; }
    virtual void SetView(CXViewEntry* view) { m_pView = view; }
    virtual void IncCurTick() { ++m_iCurTick; }

    CXViewEntry* m_pView = nullptr;
    int m_iCurTick = 0;
    int m_bLoadQueued = 0;
};
