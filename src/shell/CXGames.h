// The battle-world container: sprite bank, render camera, object manager, map loader, layout table.
#pragma once

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"

class CXSprite;
class CXRenderCamera;
class CXObjManager;
class CXMapLoader;
class CXStateGlobalLoader;

class CXGames {
public:
    enum { SLOT_SPRITE = 0, SLOT_CAMERA = 1, SLOT_OBJMANAGER = 2, SLOT_MAPLOADER = 3, SLOT_GLOBAL = 4 };

    // Slot 0 is filled at once by the bank rule.
    CXGames();
    // A borrowed (kept) bank is left alive.
    virtual ~CXGames();

    void Create(int slot);
    // Deletes slot 1, 2 or 3 alone.
    void Delete(int slot);

    CXSprite* m_pXSprite = nullptr;
    CXRenderCamera* m_pXRenderCamera = nullptr;
    CXObjManager* m_pXObjManager = nullptr;
    CXMapLoader* m_pXMapLoader = nullptr;
    CXStateGlobalLoader* m_pXStateGlobalLoader = nullptr;
    // What the world objects, the camera and the map loader read of the scene, stage and records.
    XBattleWorld m_XBattleWorld;
    int m_bShowdownGoldPending = 0; // a ranking duel's gold waits to be saved
    // The view the object factory creates into while this container lives.
    XCreateView m_XCreateView;

    // The bank kept across views; while set, containers borrow it.
    static CXSprite* ms_pXSprite;
    // Frees the bank the battle views keep between them; the engine's end calls it once no view is left.
    static void ReleaseKeptSprite();

    // Through the live CXSystems; null when any link is missing.
    static CXSprite* GetSprite();
    static CXRenderCamera* GetRenderCamera();
    static CXObjManager* GetObjManager();
    static CXMapLoader* GetMapLoader();
    static CXStateGlobalLoader* GetStateGlobal();

private:
    void ApplyBankRule();
};
