// The per-view slot holder: battle world, surface, touches and the UI host. Rebuilt with every view.
#pragma once

#include "shell/CXSingleton.h"

class CXGames;
class CXSurface;
class CXMouse;
class CXRenderBattleUI;
class CXRenderDebugTest;

class CXSystems : public CXSingleton<CXSystems> {
public:
    enum { SLOT_GAMES = 0, SLOT_SURFACE = 1, SLOT_MOUSE = 2, SLOT_BATTLEUI = 4, SLOT_DEBUGUI = 5 };

    CXSystems();
    // Deletes slots 0, 4, 5, 1, 2: the UI host dies after the world and before the touch store.
    ~CXSystems() override;

    // Slots 0, 1, 2, 4 and 5; 3 and others do nothing. Overwrites without deleting.
    void Create(int slot);

    CXGames* m_pXGames = nullptr;
    CXSurface* m_pXSurface = nullptr;
    CXMouse* m_pXMouse = nullptr;
    CXRenderBattleUI* m_pXRenderBattleUI = nullptr;
    CXRenderDebugTest* m_pXRenderDebugTest = nullptr;

    static CXGames* GetGames();
    static CXMouse* GetMouse();
    static CXRenderBattleUI* GetBattleUI();
};
