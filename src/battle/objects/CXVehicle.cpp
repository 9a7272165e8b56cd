// The vehicle's record, frame order and messages; the pad, the control and the curve jump fill in the
// empty steps.
#include "battle/objects/CXVehicle.h"

CXVehicle::CXVehicle() = default;
CXVehicle::~CXVehicle() = default;

void CXVehicle::OnTransform() {
    Initialize();
    SetMoveParams();
    ResetMoveDelta();
    OnMove();
    OnAttackCollide();
    OnCollide();
    OnCheck();
    CheckReleaseTargetLink(0);
}

void CXVehicle::OnRender2D() {
    if (!m_bDraw) return;
    CXObj::OnRender2D();
    OnDrawDuplicate();
}

void CXVehicle::OnSendMessage(int iMsg, CXObj* pSender) {
    // Hits are ignored; only removal ends a vehicle.
    if (iMsg != MSG_REMOVE || IsDeactive()) return;
    Release();
    CXObj::OnSendMessage(MSG_REMOVE, pSender);
}

void CXVehicle::Initialize() {
    CXPlayer::Initialize();
}

void CXVehicle::OnMove() {
    OnMovePlayer();
    OnMoveBase();
    OnAttack();
    OnMoveAnimation();
    OnMoveJump();
    OnMoveHeight();
    OnMoveState();
    AddMoveDelta();
    OnVector();
    OnMoveCheck();
}

void CXVehicle::Release() {
    CXPlayer::Release();
}

void CXVehicle::OnMoveJump() {
    CXPlayer::OnMoveJump();
}

void CXVehicle::OnMovePlayer() {
    if (m_fHP == 0 || m_iGroup != 10) return;
    OnMoveControl();
}

void CXVehicle::OnMoveControl() {}

void CXVehicle::OnMoveController() {}

int CXVehicle::IsAttackEnable(int iIndex, int& bEnabled) {
    return CXPlayer::IsAttackEnable(iIndex, bEnabled);
}
