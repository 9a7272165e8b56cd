// The one factory of battle objects: a type id becomes an object of the right class, group and side with
// its creation defaults, queued for the object manager.
#pragma once

class CXObj;
class CXPlayer;
class CXBox;
class CXFx;
class CXItem;
class CXObjManager;
class CXRenderCamera;
class CXGameUIScene;
class CXGameUIManager;
class CXGameUIItemManager;

// The view the factory creates into. The battle-world container binds its own; tests bind theirs. The
// scene and UI manager, when left null, are the UI host's.
struct XCreateView {
    CXObjManager* pXObjManager = nullptr;
    CXRenderCamera* pXRenderCamera = nullptr;
    CXGameUIScene* pXGameUIScene = nullptr;
    CXGameUIManager* pXGameUIManager = nullptr;
    CXGameUIItemManager* pXGameUIItemManager = nullptr;
};

class CXCreateObj {
public:
    // The class an id allocates.
    enum EClass {
        CLASS_NONE,
        CLASS_PLAYER,
        CLASS_OBJECT,
        CLASS_CAMERA,
        CLASS_VEHICLE,
        CLASS_EQUIPMENT,
        CLASS_SHOOT,
        CLASS_BOX,
        CLASS_FX,
        CLASS_BACKGND,
        CLASS_MAPTILE,
        CLASS_UIBUTTON,
        CLASS_ITEM,
    };
    // Which half of the factory decides an id.
    enum EHalf { HALF_SET, HALF_SETEX };
    struct XTypeRow {
        int iFirst, iLast;
        EClass eClass;
        int iGroup;
        EHalf eHalf;
    };

    CXCreateObj() = delete;

    static CXObj* Set(int iType);
    static CXObj* SetEx(int iType);
    static CXObj* SetGroup(int iType, int iGroup);
    static void AddList(CXObj* pObj, int iType);
    static void Reset();
    static void SetTutorial();

    // The row of an id, or null for an id that gives no object.
    static const XTypeRow* GetTypeRow(int iType);
    // The unit an enemy-side copy (724-743) stands for; the id itself otherwise.
    static int GetCopiedType(int iType);

    static void SetView(const XCreateView* pView) { ms_pView = pView; }
    static const XCreateView* GetView() { return ms_pView; }
    static CXGameUIScene* GetScene();
    static CXGameUIManager* GetUIManager();
    static CXGameUIItemManager* GetItemManager();

    static int m_bAddList;
    static int m_iTypeTutorial;

private:
    static CXObj* Allocate(EClass eClass);
    // Creation defaults of the units, the spawner, the camera, the vehicle and the equipment.
    static void SetUnitDefaults(CXObj* pObj, int iType);
    static void SetPlayerDefaults(CXPlayer* p, int iType);
    static void SetCostume(CXPlayer* p, int iType);
    // Creation defaults of SetEx's ids; a null result drops the object (the reload mode of 541-547).
    static CXObj* SetObjectDefaults(CXObj* pObj, int iType);
    static CXObj* SetBoxDefaults(CXBox* p, int iType);
    static void SetFxDefaults(CXFx* p, int iType);
    static void SetItemDefaults(CXItem* p, int iType);

    static const XCreateView* ms_pView;
};
