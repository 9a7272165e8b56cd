// The box's record, its frame order, the remove message and the small helpers of the class.
#include "battle/objects/CXBox.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "render/CXRenderCamera.h"
#include "shell/CXButton.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The three tables are read with the same box index, 0 to 5. Even indices get side 10, target 9
// and shot group 11; odd ones get the mirror, so index 3 yields 9, 10 and 12. Keep the rows in
// step.
constexpr int32_t kSideGroup[6] = {10, 9, 10, 9, 10, 9};
constexpr int32_t kTargetGroup[6] = {9, 10, 9, 10, 9, 10};
constexpr int32_t kShotGroup[6] = {11, 12, 11, 12, 11, 12};

} // namespace

CXBox::CXBox() {
    m_uClassTags |= c_uClassTag;
    m_bColoredAlpha = 0;
}

CXBox::~CXBox() {
    // The install button is allocated as an array of one, so it needs delete[] and not delete.
    delete[] m_pXInstallButton;
    m_pXInstallButton = nullptr;
    delete[] m_pXData;
    m_pXData = nullptr;
    m_uClassTags &= ~c_uClassTag;
}

void CXBox::OnTransform() {
    OnTransformMove();
    OnRotate();
    OnCheck();
}

// A deactivated box drops every message. On a remove, the sender is stored before Release so that
// the release code can read it. The keep flag is used up by the first remove: that one runs the
// destruction but doesn't reach the base handler, while a second one does.
void CXBox::OnSendMessage(int iMsg, CXObj* pSender) {
    if (IsDeactive()) return;
    switch (iMsg) {
    case MSG_HIT:
    case MSG_DAMAGE: OnGetMsgHit(iMsg, pSender); break;
    case MSG_REMOVE:
        m_pReleaseObj = pSender;
        Release();
        if (m_bKeepOnRemove) {
            m_bKeepOnRemove = 0;
            break;
        }
        CXObj::OnSendMessage(MSG_REMOVE, pSender);
        break;
    default: break;
    }
}

float CXBox::SetMotion(int iMotion) {
    return CXObj::SetMotion(iMotion);
}

void CXBox::Initialize() {
    if (m_iCurTick != 0) return;
    // The actor core reads the kind under its own name.
    m_iBoxKind = m_iBoxType;
    // Called here so that the set-up steps see the current groups, and again after them to pick up
    // any group they changed.
    SyncCoreGroups();
    InitialTargetSlave();
    InitObjectState();
    InitBoxState();
    SyncCoreGroups();
    m_bBoxDropRiders = m_bRiderFall;
    // The group's fixed depth replaces z before the link offset is added, so an offset of 0.5 in
    // group 4 ends at 601.1.
    if (m_iGroup == 4)
        m_vTransform.z = 600.6f;
    else if (m_iGroup == 14)
        m_vTransform.z = 599.8f;
    // The offset is a placement offset: applied once.
    m_vTransform += m_vLinkOffset;
    m_vRotateDeltaInit = m_vRotateDelta;
    m_fSpeedWalkSaved = m_fSpeedWalk;
    m_fSpeedRunSaved = m_fSpeedRun;
    // Zero HP is raised to 1, since zero is the value by which ResetBoxParamObjects skips an
    // object.
    if (m_fHP == 0) m_fHP = 1;
    if (!m_bJump) m_fJumpAngle = m_fFallAngle = 0;
    SetObjSortCountDepthZ(0);
}

void CXBox::Release() {
    if (IsDeactive()) return;
    if (m_bReleased) {
        // A box kept at its first destruction: the later removal only removes.
        CXPlayer::Release();
        return;
    }
    // Set before the release work, so a nested Release call takes the short branch above and can't
    // repeat the drops or the score.
    m_bReleased = 1;
    ReleaseBoxState();
    CXPlayer::Release();
    if (m_iBoxType == ID_TYPE_BOX_WEAPON)
        if (XBattleWorld* w = GetWorld()) w->fStageScore += 30;
    if (!m_bSkipRiderReset) ResetBoxParamObjects();
}

void CXBox::OnMoveJump() {
    CXPlayer::OnMoveJump();
}

void CXBox::OnRotate() {
    CXPlayer::OnRotate();
}

int CXBox::IsListCounted() const {
    if (m_iGroup != 7) return CXPlayer::IsListCounted();
    return m_iBoxType == 26 ? 1 : 0;
}

void CXBox::ResetBoxParamObjects() {
    if (!m_pXObjManager) return;
    for (int iGroup : {10, 9, 7, 8}) {
        // The list is copied, so a ResetBoxParam call that changes the group's list can't upset
        // this loop.
        const std::vector<CXObj*> snapshot = m_pXObjManager->m_listObj[iGroup];
        for (CXObj* o : snapshot) {
            auto* p = ObjCast<CXPlayer>(o);
            if (!p || p == this || p->m_fHP == 0) continue;
            if (p->m_ppTarget[ID_TARGET_STAND].Get() == this) p->ResetBoxParam(this);
        }
    }
}

void CXBox::CreateBoxObject() {
    auto* p = ObjCast<CXPlayer>(CreateObject(440));
    if (!p) return;
    p->m_vTransform = m_vTransform;
    p->m_vTransform.z = m_vTransform.z - 0.05f;
    p->m_fFallAngle = 180;
    p->SetMotion(6 + std::rand() % 3);
}

void CXBox::SetBaseIndex(int iIndex) {
    m_iBoxIndex = iIndex;
    m_iSideIndex = iIndex;
    // An index outside 0 to 5 is still stored, but the groups keep their former values.
    if (iIndex < 0 || iIndex > 5) return;
    m_iSideGroup = kSideGroup[iIndex];
    m_iTargetGroup = kTargetGroup[iIndex];
    m_iHitShootGroup = kShotGroup[iIndex];
    SyncCoreGroups();
}

void CXBox::SetBaseGroup() {
    if (m_iBoxIndex < 0 || m_iBoxIndex > 5) return;
    m_iSideGroup = kSideGroup[m_iBoxIndex];
    SyncCoreGroups();
}

// Returns 0 when nothing is replaced and 1 once the old base has been sent its remove message,
// even if the factory then delivers no box. Model 3 maps to type 542; a base already of that type
// is left alone.
int CXBox::ResetCreateBase(int bKeepFlag) {
    if (m_iBoxType != ID_TYPE_BOX_BASE || m_iBoxIndex != 0) return 0;
    XBattleWorld* w = GetWorld();
    static const int kTypes[12] = {541, 545, 546, 542, 543, 544, 547, 541, 541, 550, 551, 552};
    const int c = w ? w->BaseModel(0) : 0;
    if (c < 0 || c > 11 || c == 7 || c == 8) return 0;
    const int iType = kTypes[c];
    if (iType == m_iType) return 0;
    m_bDraw = 0;
    // Position, flip and index are still read from this object below, so it must outlive the
    // message.
    OnSendMessage(MSG_REMOVE, this);
    auto* b = ObjCast<CXBox>(CreateObject(iType));
    if (!b) return 1;
    b->m_vTransform = m_vTransform;
    b->m_vTransform.z -= 2;
    b->m_vRotate.y = 180;
    b->SetFlip(IsFlip());
    b->SetBaseIndex(m_iBoxIndex);
    b->m_bRecreated = 1;
    if (bKeepFlag) b->m_bColoredAlpha = 1;
    if (w) w->pPlayerBase = b;
    return 1;
}

void CXBox::SetAvilitiesEnemyBase() {
    XBattleWorld* w = GetWorld();
    if (!w) return;
    const int64_t lv = w->BaseLV(m_iBoxIndex);
    m_fLV = lv;
    // The level is an integer, so the bonus grows every tenth level: level 25 gives 91000 + 2 *
    // 700 = 92400.
    m_fHP = m_fHPMax = static_cast<int64_t>(static_cast<int64_t>(lv * 3500 + 3500) + lv / 10 * 700);
    const int st = w->iStageType;
    if (w->iGameMode == 0 && (st == 1 || st == 5 || st == 10 || st == 12)) {
        m_bDraw = m_bEnable = 0;
        if (st == 12) m_iUpgradeLimit[2] = 1;
    }
    // The side's second and third level words; no upgrade count is saved.
    const float d = 0;
    for (int i = 0; i < 2; ++i) {
        const float lv1 = static_cast<float>(w->SideStatLV(m_iBoxIndex, 1 + i));
        const float k = i == 0 ? 625.0f : 1250.0f;
        // With stat level 10 the bracket is 2250 + 300 + 60 = 2610; times 625 that is 1631250, and
        // box level 2 raises it by a fifth to 1957500.
        const float ap = (lv1 * 225 + 300 + lv1 * 60 / 10) * k * (1 + d);
        m_fBaseAttackAP[i] = ap * (1 + 0.1f * static_cast<float>(m_iBoxLevel));
    }
}

CXObj* CXBox::CreateObject(int iType, int iGroup) const {
    XBattleWorld* w = GetWorld();
    return (w && w->fnCreateObj) ? w->fnCreateObj(iType, iGroup) : nullptr;
}

CXFx* CXBox::CreateEffect(int iGroup) const {
    return ObjCast<CXFx>(CreateObject(619, iGroup));
}

int CXBox::RandMod(int n) {
    return n > 0 ? std::rand() % n : 0;
}

CXPlayer* CXBox::GetSideBase(bool bOwnSide) const {
    const XBattleWorld* w = GetWorld();
    if (!w) return nullptr;
    // Comparing the two booleans covers all four cases: side 9 asking for the other side gives
    // false == false, hence the player's base.
    const bool bPlayer = (m_iSideGroup == 10) == bOwnSide;
    if (m_iSideGroup != 9 && m_iSideGroup != 10) return nullptr;
    return (bPlayer ? w->pPlayerBase : w->pEnemyBase).As<CXPlayer>();
}
