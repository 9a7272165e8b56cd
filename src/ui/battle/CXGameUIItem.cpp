// The battle item's life: construction, the frame's turn, the gauge and counters, the use accounting.
#include "ui/battle/CXGameUIItem.h"

#include "battle/core/CXObj.h"
#include "battle/core/CXPlayer.h"
#include "render/CXRenderCamera.h"
#include "shell/CXButton.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/ItemAccess.h"

#include <algorithm>

namespace {

// Icon motion of sheet 758 by item type (21, 22 and unlisted types show motion 0).
constexpr int c_iIconMotion[CXGameUIItem::ID_TYPE_COUNT] = {
    0,  0,  1,  3,  0,  2,  5,  4,  6,  15, // 0-9
    17, 20, 22, 26, 28, 29, 30, 31, 32, 33, // 10-19
    34, 0,  0,  36, 36, 36, 36, 36, 36, 7,  // 20-29 (29: the countdown's own motion)
};
// Quest type that forbids item types 1..13.
constexpr int c_iForbiddingQuest[14] = {0, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20};

} // namespace

// Carries one item through its frames: OnTransform runs the use step of the item's side and then
// OnCheck, which moves the gauge and counters. OnRender2D draws player items only but advances
// m_iTick for both sides. The item never deletes itself; it sends the manager a deletion message
// when its uses run out or the base it needs is missing. The press record made here is owned and
// is freed in the destructor.
CXGameUIItem::CXGameUIItem() : m_pTouch(new CXButton()) {}

CXGameUIItem::~CXGameUIItem() { delete m_pTouch; }

int CXGameUIItem::GetIconMotion(int type) {
    // Types outside the table fall back to motion 0, so the index cannot leave its bounds.
    return type >= 0 && type < ID_TYPE_COUNT ? c_iIconMotion[type] : 0;
}

int CXGameUIItem::GetForbiddingQuest(int type) { return type >= 1 && type <= 13 ? c_iForbiddingQuest[type] : 0; }

void CXGameUIItem::SetStopCamera() {
    CXRenderCamera* cam = item_access::Camera();
    if (!cam) return;
    // The view freezes where it is: every main camera object stands on the current target.
    if (CXObj* target = cam->m_pTarget.Get())
        for (CXObjLink& slot : cam->m_pMainCamera)
            if (CXObj* o = slot.Get()) o->m_vTransform = target->m_vTransform;
    if (CXObj* one = cam->m_pMainCamera[1].Get()) one->m_vMoveDelta = PVRTVec3();
    cam->m_fFollowRateX = 0;
    // The target moves to slot 2 only after the slots were placed on the old target, so the view
    // does not jump.
    if (CXObj* two = cam->m_pMainCamera[2].Get()) cam->m_pTarget = two;
    cam->ResetCamZoom();
    cam->OnMoveCamera();
}

void CXGameUIItem::Initialize() {
    // m_iTick leaves 0 at the first OnRender2D, so calls before that repeat the stop.
    if (m_iTick == 0) SetStopCamera();
}

void CXGameUIItem::OnMove() {
    if (item_access::StageHolds()) return;
    if (m_iSide == 0)
        OnMovePlayer();
    else if (m_iSide == 1)
        OnMoveEnemy();
}

void CXGameUIItem::OnTransform() {
    if (m_iType == ID_TYPE_NUCLEARBOMB_COUNTDOWN && m_iTick == 0) SetStopCamera();
    OnMove();
    OnCheck();
}

void CXGameUIItem::OnCheck() {
    const int mode = item_access::GameMode();
    // These types depend on their side's base. In modes 1 and 2 the item is queued for deletion
    // once that base is missing.
    const bool bBaseBound = m_iType == ID_TYPE_NUCLEARBOMB || (m_iType >= ID_TYPE_AIRFIGHTER && m_iType <= ID_TYPE_STIMPACKS);
    if (bBaseBound && (mode == 1 || mode == 2) && (m_iSide == 0 || m_iSide == 1) && !item_access::SideBase(m_iSide))
        if (CXGameUIItemManager* m = item_access::Manager()) m->OBM_SendDelObjMsg(this);
    if (m_iSide == 0 && m_iType == ID_TYPE_HEAL)
        if (CXGameUIScene* s = item_access::Scene()) s->m_bHealHeld = 1;
    float g = m_XCoolTime.fRate;
    // A halted, stunned or unready side gains nothing this frame; the gauge keeps its value
    // instead of starting over.
    if (m_iSide == 0 || m_iSide == 1)
        if (const XBattleGAS* gas = item_access::SideGAS(m_iSide))
            if (gas->m_iHalt != 0 || gas->m_iStunTick != 0 || gas->m_iNotReady != 0) g = 0;
    // Counts frames, 30 to a displayed second, so the initial 300 reads as 10 seconds.
    if (m_iCountDown != 0) m_iCountDown = std::max(0, m_iCountDown - 1);
    if (m_iRunTick != 0) ++m_iRunTick;
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs ordered
    // bounds. With 95 of 100 and a rate of 10 the gauge stops at 100.
    m_XCoolTime.fHP = std::clamp(m_XCoolTime.fHP + g, 0.0f, std::max(0.0f, m_XCoolTime.fFullHP));
}

void CXGameUIItem::OnRender2D() {
    if (m_iSide == 0) OnDraw();
    ++m_iTick;
}

void CXGameUIItem::CountUse() {
    m_iPickCount = std::max(0, m_iPickCount - 1);
    const int64_t before = m_iUseCount--;
    // Tests the count before the decrement: 3 leaves 2 and the item stays, while 1 was the last
    // use and queues the deletion.
    if (before <= 1) {
        if (CXGameUIItemManager* m = item_access::Manager()) m->OBM_SendDelObjMsg(this);
        m_iUseCount = 0;
    }
}
