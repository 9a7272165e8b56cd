// The bootstrap singleton: makes the run-lifetime singletons, owns the current view and rebuilds it.
#pragma once

#include "shell/CXSingleton.h"

#include <functional>

class CXViewEntry;
class CXGamesMain;
class CXNetwork;

class CXEngine : public CXSingleton<CXEngine> {
public:
    // The server client is the main layer's child with this tag.
    static constexpr int c_iNetworkTag = 1;

    CXEngine();
    // Releases the view (and with it CXSystems) before any run-lifetime singleton.
    ~CXEngine() override;

    void Initialize();
    // 1 when a view was made; 0 (and nothing changes) for view id 0.
    int CreateView(int viewID, int withBattle);
    void OnCreateNetwork();
    void InitializeFiles() {}
    void Release();

    // The view id of the live engine's current view, or 0.
    static int GetCurrentViewID();
    static CXViewEntry* GetCurrentView();
    // Run once, by the next start, once the parameter block exists and before the first view is built
    // (the desktop's --battle).
    static inline std::function<void()> ms_fnBeforeFirstView;
    // The first view opens campaign stage iStage's battle (1-based) instead of the lobby.
    static void OpenCampaignBattle(int iStage);
    // The server client node (child tag 1 of the main layer), or null.
    static CXNetwork* GetNetwork();

    CXViewEntry* m_pViewEntry = nullptr;
    CXGamesMain* m_pGamesMain = nullptr;
    int m_iLoadingCount = 0;
    int m_bLoadDatas = 0;
    int m_bLoadingDone = 0;
};
