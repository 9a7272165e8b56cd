// One step of a camera object per frame.
#include "battle/core/CXCamera.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "render/CXRenderCamera.h"
#include "render/CXTransform.h"

#include <algorithm>

namespace {

// Stage types that end the guide camera's trip once the stage is cleared, and that keep
// ChooseFrontUnit from picking enemies ahead of the view.
bool IsEndStageType(int t) {
    return t == 1 || t == 5 || t == 10 || t == 12;
}

} // namespace

// The camera inherits from a unit class, so all its collision flags are switched off here to keep
// it out of contact tests.
CXCamera::CXCamera() {
    m_iType = c_iType;
    m_iGroup = 3;
    m_vCollide = PVRTVec3(100, 100, 100);
    m_bCollideEnable = 0;
    m_bGroundCollide = 0;
    m_bCollideEnable2 = 0;
    m_bBodyCollide = 0;
}

void CXCamera::OnTransform() {
    OnMove();
    OnCheck();
}

// True when there is nothing left to show. A missing world or leader is enough; in modes 0 and 6 a
// saved stage type of 12 also ends it, whether or not the stage is cleared.
bool CXCamera::IsEnd() const {
    const XBattleWorld* w = GetWorld();
    if (!w) return true;
    bool bEnd = !w->pLeader.Get();
    if (w->iGameMode == 0 || w->iGameMode == 6) {
        if (IsEndStageType(w->iStageType) && w->iStageClear != 0) bEnd = true;
        if (w->iStageTypeSaved == 12) bEnd = true;
    }
    return bEnd;
}

// Picks the living player unit farthest right, or failing that the living enemy farthest left. The
// object already followed is left out. Null means nobody qualifies, and the caller then keeps the
// leader as its goal.
CXObj* CXCamera::ChooseFrontUnit() const {
    const CXRenderCamera* cam = m_pXRenderCamera;
    const XBattleWorld* w = GetWorld();
    if (!m_pXObjManager || !cam || !w) return nullptr;
    const CXObj* followed = cam->m_pTarget.Get();
    auto usable = [followed](CXObj* o) {
        auto* p = ObjCast<CXPlayer>(o);
        return p && o != followed && p->m_fHP != 0;
    };
    CXObj* best = nullptr;
    for (CXObj* o : m_pXObjManager->m_vPlayerUnits)
        if (o && usable(o) && (!best || o->m_vTransform.x > best->m_vTransform.x)) best = o;
    if (best) return best;
    const bool bLimitToCamera = w->iGameMode == 3 || w->iGameMode == 4 || w->iGameMode == 7 ||
                                ((w->iGameMode == 0 || w->iGameMode == 6) && IsEndStageType(w->iStageType));
    for (CXObj* o : m_pXObjManager->m_vEnemyUnits) {
        // Enemies near their base are ignored: with the base at 5000, those beyond 4800 do not
        // count.
        if (!o || !usable(o) || o->m_vTransform.x > w->fEnemyBaseX - 200) continue;
        if (bLimitToCamera && o->m_vTransform.x > cam->m_vPos.x) continue;
        if (!best || o->m_vTransform.x < best->m_vTransform.x) best = o;
    }
    return best;
}

// Gives the view back to main camera slot 2. The render camera must exist, which OnMove has
// checked.
void CXCamera::HandBack() {
    CXRenderCamera* cam = m_pXRenderCamera;
    if (CXObj* followed = cam->m_pTarget.Get()) {
        const PVRTVec3 v = followed->m_vTransform;
        // The main cameras are moved to the followed spot before the target changes, so that the
        // view continues from there instead of jumping.
        for (auto& slot : cam->m_pMainCamera)
            if (CXObj* c = slot.Get()) c->m_vTransform = v;
    }
    cam->m_pTarget = cam->m_pMainCamera[2];
    cam->ResetCamZoom();
    cam->OnMoveCamera();
    m_vCameraGoal = PVRTVec3();
    m_vCameraGoalFixed = PVRTVec3();
    m_iCameraGoalState = 0;
}

void CXCamera::OnMove() {
    CXRenderCamera* cam = m_pXRenderCamera;
    if (!cam) return;
    // As the free camera it uses up the delta it was given; clearing it makes each push count
    // once.
    if (cam->IsTargetSlot(2)) {
        m_vTransform += m_vMoveDelta;
        m_vMoveDelta = PVRTVec3();
        return;
    }
    float f = cam->m_fObjectRate;
    if (f == 0)
        f = 0.2f;
    else if (f < 0)
        f = 0.1f;
    m_vMoveDelta = PVRTVec3();
    // Taking over its own z keeps the goal in the same plane, so only x and y are travelled.
    m_vCameraGoal.z = m_vTransform.z;
    PVRTVec3 d;
    CXTransform::Delta(d, m_vTransform, m_vCameraGoal, f);
    d.z = 0;
    // When idle the computed step is dropped and the camera stays put. Otherwise x moves at most
    // 200 per call, while y has no limit.
    if (m_iCameraGoalState != 0) {
        d.x = std::clamp(d.x, -200.0f, 200.0f);
        m_vMoveDelta = d;
    }
    m_vTransform.x += m_vMoveDelta.x;
    m_vTransform.y += m_vMoveDelta.y;
    if (!cam->IsTargetSlot(1)) return;

    const PVRTVec3 diff = m_vTransform - m_vCameraGoal;
    const float dist = PVRTVec3(diff.x, diff.y, 0).length();
    const bool bEnd = IsEnd();
    if (m_iCameraGoalState == 2) {
        if (dist < 1 || bEnd) HandBack();
        return;
    }
    if (m_iCameraGoalState == 1 && dist < 1) {
        const XBattleWorld* w = GetWorld();
        // With the toggle on, the goal stays where the camera already is, so the second leg ends
        // almost at once.
        if (!(w && w->bAutoToggle)) {
            // Later choices override earlier ones: leader, then front unit, then the fixed goal if
            // one is set. A front unit of group 10 at 1500 gives a goal of 1700.
            if (CXObj* leader = w ? w->pLeader.Get() : nullptr) m_vCameraGoal = leader->m_vTransform;
            if (CXObj* unit = ChooseFrontUnit()) {
                m_vCameraGoal = unit->m_vTransform;
                if (unit->m_iGroup == 10)
                    m_vCameraGoal.x += 200;
                else if (unit->m_iGroup == 9)
                    m_vCameraGoal.x -= 200;
            }
            if (CXPVRTVec3(m_vCameraGoalFixed) != PVRTVec3()) m_vCameraGoal = m_vCameraGoalFixed;
        }
        // Must be set before HandBack, which resets the state to 0; the other way round the camera
        // would stay in state 2.
        m_iCameraGoalState = 2;
        if (bEnd) HandBack();
        return;
    }
    if (bEnd) HandBack();
}
