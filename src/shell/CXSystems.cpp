/*
 * Builds the objects that live as long as one view, each by its slot number, and deletes them in a
 * fixed order. The static getters go through ms_pSingleton and give null without a holder or
 * before the slot is filled.
 */
#include "shell/CXSystems.h"

#include "render/CXSurface.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXRenderDebugTest.h"

CXSystems::CXSystems() { ms_pSingleton = this; }

CXSystems::~CXSystems() {
    // A member's pointer stays set while its own destructor runs and is nulled right after, so
    // destructors further down that read this holder find null instead of a freed object.
    delete m_pXGames;
    m_pXGames = nullptr;
    delete m_pXRenderBattleUI;
    m_pXRenderBattleUI = nullptr;
    delete m_pXRenderDebugTest;
    m_pXRenderDebugTest = nullptr;
    delete m_pXSurface;
    m_pXSurface = nullptr;
    delete m_pXMouse;
    m_pXMouse = nullptr;
}

void CXSystems::Create(int slot) {
    switch (slot) {
    case SLOT_GAMES: m_pXGames = new CXGames(); break;
    case SLOT_SURFACE: m_pXSurface = new CXSurface(); break;
    case SLOT_MOUSE: m_pXMouse = new CXMouse(); break;
    case SLOT_BATTLEUI: m_pXRenderBattleUI = new CXRenderBattleUI(); break;
    case SLOT_DEBUGUI: m_pXRenderDebugTest = new CXRenderDebugTest(); break;
    default: break;
    }
}

CXGames* CXSystems::GetGames() { return ms_pSingleton ? ms_pSingleton->m_pXGames : nullptr; }
CXMouse* CXSystems::GetMouse() { return ms_pSingleton ? ms_pSingleton->m_pXMouse : nullptr; }
CXRenderBattleUI* CXSystems::GetBattleUI() { return ms_pSingleton ? ms_pSingleton->m_pXRenderBattleUI : nullptr; }
