// The factory's id map, its two halves and the queueing of what they make.
#include "battle/objects/CXCreateObj.h"

#include "battle/core/CXBackGnd.h"
#include "battle/core/CXCamera.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/CXObject.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXItem.h"
#include "battle/objects/CXMapTile.h"
#include "battle/objects/CXPlayerEquipment.h"
#include "battle/objects/CXShoot.h"
#include "battle/objects/CXUIButton.h"
#include "battle/objects/CXVehicle.h"
#include "platform/Log.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <iterator>

int CXCreateObj::m_bAddList = 1;
int CXCreateObj::m_iTypeTutorial = 0;
const XCreateView* CXCreateObj::ms_pView = nullptr;

namespace {

using Row = CXCreateObj::XTypeRow;
constexpr auto S = CXCreateObj::HALF_SET;
constexpr auto X = CXCreateObj::HALF_SETEX;

// Every id that gives an object, in ascending order; ids between the rows give none.
constexpr Row kTypeRows[] = {
    {1, 62, CXCreateObj::CLASS_PLAYER, 10, S},       // heroes
    {101, 105, CXCreateObj::CLASS_PLAYER, 10, S},    // further player-side units
    {106, 228, CXCreateObj::CLASS_PLAYER, 9, S},     // enemies
    {230, 247, CXCreateObj::CLASS_PLAYER, 9, S},     // enemies
    {306, 315, CXCreateObj::CLASS_PLAYER, 9, S},     // enemies
    {406, 420, CXCreateObj::CLASS_PLAYER, 9, S},     // enemies
    {425, 425, CXCreateObj::CLASS_SHOOT, 12, X},     // player shot
    {426, 426, CXCreateObj::CLASS_SHOOT, 11, X},     // enemy shot
    {427, 427, CXCreateObj::CLASS_BOX, 7, X},        // box
    {439, 439, CXCreateObj::CLASS_FX, 13, X},        // the hittable shot-12 effect
    {440, 440, CXCreateObj::CLASS_BOX, 2, X},        // dropped carried object
    {441, 441, CXCreateObj::CLASS_BOX, 7, X},        // box
    {442, 442, CXCreateObj::CLASS_BOX, 2, X},        // box of background layer 2
    {443, 471, CXCreateObj::CLASS_BOX, 7, X},        // obstacles, platforms, defence objects
    {472, 472, CXCreateObj::CLASS_BACKGND, 2, X},    // background piece of layer 2
    {473, 473, CXCreateObj::CLASS_BOX, 7, X},        // box
    {475, 478, CXCreateObj::CLASS_BOX, 7, X},        // box
    {481, 481, CXCreateObj::CLASS_BOX, 7, X},        // box
    {484, 484, CXCreateObj::CLASS_BOX, 7, X},        // laser box
    {486, 513, CXCreateObj::CLASS_BOX, 7, X},        // defence objects, moving boxes, carriers
    {540, 552, CXCreateObj::CLASS_BOX, 7, X},        // bases and battleships
    {553, 554, CXCreateObj::CLASS_BOX, 4, X},        // map boxes
    {555, 561, CXCreateObj::CLASS_BOX, 6, X},        // map box
    {562, 562, CXCreateObj::CLASS_BOX, 4, X},        // map box
    {563, 563, CXCreateObj::CLASS_BOX, 14, X},       // map box
    {564, 564, CXCreateObj::CLASS_BOX, 4, X},        // map box
    {565, 566, CXCreateObj::CLASS_BOX, 6, X},        // map box
    {567, 567, CXCreateObj::CLASS_BOX, 7, X},        // placeholder laying a row
    {568, 568, CXCreateObj::CLASS_BOX, 4, X},        // map box
    {569, 569, CXCreateObj::CLASS_BOX, 14, X},       // map box
    {570, 570, CXCreateObj::CLASS_BOX, 6, X},        // map box
    {571, 575, CXCreateObj::CLASS_BOX, 4, X},        // map box
    {576, 576, CXCreateObj::CLASS_BOX, 6, X},        // map box
    {577, 580, CXCreateObj::CLASS_BOX, 4, X},        // map box
    {581, 581, CXCreateObj::CLASS_BOX, 6, X},        // map box
    {582, 587, CXCreateObj::CLASS_BOX, 4, X},        // map box
    {589, 591, CXCreateObj::CLASS_BOX, 4, X},        // map box
    {592, 592, CXCreateObj::CLASS_BOX, 6, X},        // map box
    {593, 593, CXCreateObj::CLASS_BOX, 4, X},        // map box
    {594, 594, CXCreateObj::CLASS_BOX, 14, X},       // map box
    {595, 597, CXCreateObj::CLASS_BOX, 7, X},        // mechanics
    {598, 598, CXCreateObj::CLASS_MAPTILE, 5, X},    // map tile
    {599, 599, CXCreateObj::CLASS_OBJECT, 3, S},     // spawner
    {600, 600, CXCreateObj::CLASS_CAMERA, 3, S},     // battle camera object
    {601, 607, CXCreateObj::CLASS_BACKGND, 0, X},    // background layers
    {619, 619, CXCreateObj::CLASS_FX, 13, X},        // general-purpose effect
    {620, 620, CXCreateObj::CLASS_FX, 9, X},         // effect in the enemy-side list
    {622, 630, CXCreateObj::CLASS_FX, 13, X},        // shadow, label and other effects
    {642, 642, CXCreateObj::CLASS_FX, 15, X},        // banner
    {643, 643, CXCreateObj::CLASS_UIBUTTON, 15, X},  // in-battle button
    {644, 666, CXCreateObj::CLASS_ITEM, 8, X},       // pick-up items
    {673, 673, CXCreateObj::CLASS_VEHICLE, 10, S},   // vehicle
    {676, 719, CXCreateObj::CLASS_EQUIPMENT, 10, S}, // unit equipment
    {724, 743, CXCreateObj::CLASS_PLAYER, 9, S},     // enemy-side copies of player units
    {750, 784, CXCreateObj::CLASS_PLAYER, 10, S},    // zombie-mode units
};

constexpr bool IsSortedAndDisjoint() {
    for (std::size_t i = 0; i < std::size(kTypeRows); ++i) {
        if (kTypeRows[i].iFirst > kTypeRows[i].iLast) return false;
        if (i > 0 && kTypeRows[i - 1].iLast >= kTypeRows[i].iFirst) return false;
    }
    return true;
}
static_assert(IsSortedAndDisjoint(), "the id map rows must be sorted and must not overlap");

// The unit each enemy-side copy 724..743 stands for.
constexpr int kCopiedTypes[20] = {110, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16, 17, 19, 20, 21, 22, 23};
static_assert(std::size(kCopiedTypes) == 743 - 724 + 1);

// Appends to the manager's pending-add list; under an active overlay the object keeps the links it has.
void Queue(CXObj* p, CXObjManager* pManager) {
    CXObjManager* pKeptManager = p->m_pXObjManager;
    CXRenderCamera* pKeptCamera = p->m_pXRenderCamera;
    pManager->OBM_SendAddObjMsg(p);
    if (CXCreateObj::m_iTypeTutorial) {
        p->m_pXObjManager = pKeptManager;
        p->m_pXRenderCamera = pKeptCamera;
    }
}

void LinkToView(CXObj* p) {
    const XCreateView* v = CXCreateObj::GetView();
    p->m_pXObjManager = v ? v->pXObjManager : nullptr;
    p->m_pXRenderCamera = v ? v->pXRenderCamera : nullptr;
}

} // namespace

const CXCreateObj::XTypeRow* CXCreateObj::GetTypeRow(int iType) {
    const Row* it = std::lower_bound(std::begin(kTypeRows), std::end(kTypeRows), iType,
                                     [](const Row& r, int t) { return r.iLast < t; });
    return it != std::end(kTypeRows) && it->iFirst <= iType ? it : nullptr;
}

int CXCreateObj::GetCopiedType(int iType) {
    return iType >= 724 && iType <= 743 ? kCopiedTypes[iType - 724] : iType;
}

CXGameUIManager* CXCreateObj::GetUIManager() {
    if (ms_pView && ms_pView->pXGameUIManager) return ms_pView->pXGameUIManager;
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host && host->m_pXGameUI ? host->m_pXGameUI->m_pXGameUIManager : nullptr;
}

CXGameUIScene* CXCreateObj::GetScene() {
    if (ms_pView && ms_pView->pXGameUIScene) return ms_pView->pXGameUIScene;
    CXGameUIManager* m = GetUIManager();
    return m ? m->m_pXGameUIScene : nullptr;
}

CXGameUIItemManager* CXCreateObj::GetItemManager() {
    if (ms_pView && ms_pView->pXGameUIItemManager) return ms_pView->pXGameUIItemManager;
    CXGameUIScene* s = GetScene();
    return s ? s->m_pXGameUIItemManager : nullptr;
}

void CXCreateObj::SetTutorial() {
    m_iTypeTutorial = 0;
    const CXGameUIManager* m = GetUIManager();
    if (!m) return;
    if ((m->m_pXGameUIBattleTutorial && m->m_pXGameUIBattleTutorial->m_bActive) ||
        (m->m_pXGameUIBattleScene && m->m_pXGameUIBattleScene->m_bActive))
        m_iTypeTutorial = 1;
}

void CXCreateObj::Reset() {
    m_bAddList = 1;
    m_iTypeTutorial = 0;
}

CXObj* CXCreateObj::Allocate(EClass eClass) {
    CXObj* p = nullptr;
    switch (eClass) {
    case CLASS_PLAYER: p = new CXPlayer; break;
    case CLASS_OBJECT: p = new CXObject; break;
    case CLASS_CAMERA: p = new CXCamera; break;
    case CLASS_VEHICLE: p = new CXVehicle; break;
    case CLASS_EQUIPMENT: p = new CXPlayerEquipment; break;
    case CLASS_SHOOT: p = new CXShoot; break;
    case CLASS_BOX: p = new CXBox; break;
    case CLASS_FX: p = new CXFx; break;
    case CLASS_BACKGND: p = new CXBackGnd; break;
    case CLASS_MAPTILE: p = new CXMapTile; break;
    case CLASS_UIBUTTON: p = new CXUIButton; break;
    case CLASS_ITEM: p = new CXItem; break;
    case CLASS_NONE: break;
    }
    // A new object links to the current view, as its constructor would.
    if (p) LinkToView(p);
    return p;
}

CXObj* CXCreateObj::Set(int iType) {
    SetTutorial();
    const XTypeRow* row = GetTypeRow(iType);
    CXObj* p = nullptr;
    if (row && row->eHalf == HALF_SET) {
        p = Allocate(row->eClass);
        p->m_iType = GetCopiedType(iType);
        p->m_iGroup = row->iGroup;
        SetUnitDefaults(p, iType);
    } else if (row) {
        p = SetEx(iType);
    }
    // The stat set-up tells a hero's enemy copy by the id it was made from.
    if (auto* pl = ObjCast<CXPlayer>(p)) pl->m_iTypeOrigin = iType;
    if (p && m_bAddList) {
        if (!m_iTypeTutorial) LinkToView(p);
        // Every id is stamped here, also those whose case leaves the type to this step.
        p->m_iType = GetCopiedType(iType);
        if (p->m_pXObjManager) {
            Queue(p, p->m_pXObjManager);
        } else {
            // Without a battle world nothing could own the object.
            plat::LogWarning("CXCreateObj::Set, no object manager for type %d", iType);
            delete p;
            p = nullptr;
        }
    }
    m_iTypeTutorial = 0;
    m_bAddList = 1;
    return p;
}

CXObj* CXCreateObj::SetEx(int iType) {
    SetTutorial();
    const XTypeRow* row = GetTypeRow(iType);
    if (!row || row->eHalf != HALF_SETEX) return nullptr;
    CXObj* p = Allocate(row->eClass);
    p->m_iType = iType;
    p->m_iGroup = row->iGroup;
    return SetObjectDefaults(p, iType);
}

CXObj* CXCreateObj::SetGroup(int iType, int iGroup) {
    CXObj* p = Set(iType);
    if (p) p->m_iGroup = iGroup;
    m_bAddList = 1;
    m_iTypeTutorial = 0;
    return p;
}

void CXCreateObj::AddList(CXObj* pObj, int iType) {
    if (!pObj || !m_bAddList) return;
    if (!m_iTypeTutorial) LinkToView(pObj);
    pObj->m_iType = iType;
    if (pObj->m_pXObjManager) Queue(pObj, pObj->m_pXObjManager);
}
