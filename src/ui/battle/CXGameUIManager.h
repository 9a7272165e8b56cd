// The UI hub: stage, script, scene, joypad and joystick, the two overlays made on demand and the five
// layers of damage displays with their deferred add and delete queues.
#pragma once

#include "ui/battle/CXGameUIBattleScene.h"
#include "ui/battle/CXGameUIBattleTutorial.h"

#include <list>

class CXGameUIStage;
class CXGameUIScript;
class CXGameUIScene;
class CXGameUIJoyPad;
class CXGameUIJoyStick;
class CXGameUIDamageDisplay;
class CXObj;

class CXGameUIManager {
public:
    static constexpr int c_iLayers = 5;
    // The layer a display of a target index joins; any other index stays in layer 0.
    static int GetLayerOfIndex(int index);

    CXGameUIManager();
    virtual ~CXGameUIManager();
    CXGameUIManager(const CXGameUIManager&) = delete;
    CXGameUIManager& operator=(const CXGameUIManager&) = delete;

    void Initialize() {}
    void OnReset() {}
    // Applies the add queue, deletes every display of the layers and drops the delete queue.
    void Release();
    void OnTransform();
    void OnRender2D();

    // A display for target index; queued, it joins its layer at the next logic step. The caller fills it.
    CXGameUIDamageDisplay* CreateObj(int index);
    // Removes every display of a layer at once (the asker is not consulted); 1.
    int DeleteObj(CXObj* asker, int layer);
    // Marks a display finished and queues it for deletion after the next drawing; null is ignored.
    void OBM_SendDelObjMsg(CXGameUIDamageDisplay* display);
    void OBM_ListAddProc();
    void OBM_MessageProc();
    void OBM_ResetListEnd() { m_lAddDamageDisplay.clear(); }
    void OBM_ResetMsgEnd() { m_lDelDamageDisplay.clear(); }
    // Deletes one display found in its layer at once.
    void Erase(CXGameUIDamageDisplay* display);
    void OnMoveDamageDisplay();
    void OnDrawDamageDisplay();

    void OnCreateBattleTutorial(int type);
    void OnDeleteBattleTutorial();
    void OnCreateBattleScene(int type);
    void OnDeleteBattleScene();

    CXGameUIStage* m_pXGameUIStage = nullptr;
    CXGameUIScript* m_pXGameUIScript = nullptr;
    CXGameUIScene* m_pXGameUIScene = nullptr;
    // The scene's pad (the vehicle reads it there); one copy, not owned here.
    CXGameUIJoyPad* m_pXGameUIJoyPad = nullptr;
    CXGameUIJoyStick* m_pXGameUIJoyStick = nullptr;
    CXGameUIBattleTutorial* m_pXGameUIBattleTutorial = nullptr;
    CXGameUIBattleScene* m_pXGameUIBattleScene = nullptr;
    std::list<CXGameUIDamageDisplay*> m_lDamageDisplay[c_iLayers]; // owned
    std::list<CXGameUIDamageDisplay*> m_lDelDamageDisplay;
    std::list<CXGameUIDamageDisplay*> m_lAddDamageDisplay; // owned until they join a layer

private:
    // The script's intro pair; cleared whenever an overlay comes or goes.
    void ClearIntro();
};
