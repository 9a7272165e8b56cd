// The equipment's record, frame order and messages; following, the strike and the bird shots fill in the
// empty steps.
#include "battle/objects/CXPlayerEquipment.h"

CXPlayerEquipment::CXPlayerEquipment() = default;
CXPlayerEquipment::~CXPlayerEquipment() = default;

void CXPlayerEquipment::OnTransform() {
    Initialize();
    SetMoveParams();
    OnMove();
    OnAttackCollide();
    OnArmsPlayer();
    OnCheckAnimation();
    CheckReleaseTargetLink(0);
}

void CXPlayerEquipment::OnRender2D() {
    if (!m_bDraw) return;
    CXObj::OnRender2D();
    OnDrawDuplicate();
}

void CXPlayerEquipment::OnAnimation() {
    if (!m_bDraw) return;
    CXObj::OnAnimation();
}

void CXPlayerEquipment::OnSendMessage(int iMsg, CXObj* pSender) {
    // Hits are ignored; only removal ends a piece of equipment.
    if (iMsg != MSG_REMOVE || IsDeactive()) return;
    Release();
    CXObj::OnSendMessage(MSG_REMOVE, pSender);
}

void CXPlayerEquipment::Initialize() {
    if (m_iCurTick != 0) return;
    SetObjSortCountDepthZ(0);
    m_fAPRate = static_cast<float>(m_fAP);
}

void CXPlayerEquipment::OnMove() {}

void CXPlayerEquipment::OnAttackCollide() {}

void CXPlayerEquipment::Release() {
    CXPlayer::Release();
}

void CXPlayerEquipment::OnArmsPlayer() {}

float CXPlayerEquipment::SetAttackAP() {
    return 0;
}

void CXPlayerEquipment::SetAttackBirds() {
    struct Row {
        int iType, iKind, iPeriod;
        float ox, oy, ax, ay;
    };
    static const Row kBirds[] = {
        {706, 7, 150, -100, 0, 200, 50},
        {707, 6, 210, -150, 50, 250, 50},
        {708, 5, 270, -100, 100, -150, 0},
    };
    for (const Row& r : kBirds) {
        if (r.iType != m_iType) continue;
        m_iEquipKind = r.iKind;
        m_iEquipPeriod = r.iPeriod;
        m_vLinkOffset = PVRTVec3(r.ox, r.oy, 0);
        m_vAttackOffset = PVRTVec2(r.ax, r.ay);
        m_iEquipSpare = 0;
    }
}
