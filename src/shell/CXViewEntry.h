// A view: loading or running; runs the fade between views and carries the view-switch request.
#pragma once

#include <cstdint>

class CXViewEntry {
public:
    CXViewEntry() = default;
    virtual ~CXViewEntry() = default;

    virtual void Initialize();
    virtual void InitializeBattle() {}
    virtual void Release() {}
    virtual void OnLoading();
    virtual void OnRunning();
    virtual void OnTransform() {}
    virtual void OnRender2D() {}
    virtual int OnLoadTexture() { return 1; }
    virtual int OnReloadTexture() { return 1; }
    virtual int OnReloadBattleTexture() { return 1; }
    virtual int OnLoadingTexture() { return 1; }
    virtual void OnLoadParams() {}
    virtual int OnLoadObjects() { return 1; }
    virtual void OnState();
    virtual void OnDrawLoadingAdsView() {}
    virtual void OnDrawLoadingParams() {}

    // A non-zero pending flag marks the switch pending; the fade direction becomes fade-in.
    void SetViewID(int viewID, int pending);
    int IsNextView() const { return (m_iNextViewID != 0 || m_bChangeView != 0) ? 1 : 0; }
    int IsSavedNextView() const { return m_iSavedNextViewID != 0 ? 1 : 0; }
    // Reports a back press once: writes 1 and clears the flag; leaves out unchanged otherwise.
    void GetBackClicked(int& out);
    // One fade step in direction 0 (in) or 1 (out); 1 when the fade has just ended.
    int DrawFade(int direction);
    void InitNetwork();

    int m_iState = 0;
    int m_iViewID = 0;
    int m_iNextViewID = 0;
    int m_iSavedNextViewID = 0;
    int m_iFadeMode = 0;
    int m_bChangeView = 0;
    int m_bFade = 1;
    int m_bExit = 0;
    int m_bBackClicked = 0;
    int m_bLoadParams = 0;
    int m_bFadeRect = 1;
    int m_iCurTick = 0;
    int m_iFadeTick = 0;

    // The fade length in frames from the global layout table; a documented default without one.
    static float GetFadeFrames();
    static constexpr float c_fDefaultFadeFrames = 30.0f;
};
