// The box's record, its frame order and the slots that the box kinds fill in.
#include "battle/objects/CXBox.h"

#include "shell/CXButton.h"

CXBox::CXBox() {
    m_bColoredAlpha = 0;
}

CXBox::~CXBox() {
    delete[] m_pXInstallButton;
    m_pXInstallButton = nullptr;
    delete[] m_pXData;
    m_pXData = nullptr;
}

void CXBox::OnTransform() {
    Initialize();
    SetMoveParams();
    ResetMoveDelta();
    OnMove();
    OnAttackCollide();
    OnCollide();
    OnRotate();
    OnCheck();
}

void CXBox::OnRender2D() {
    CXPlayer::OnRender2D();
}

void CXBox::OnAnimation() {
    CXPlayer::OnAnimation();
}

void CXBox::OnSendMessage(int iMsg, CXObj* pSender) {
    if (iMsg == MSG_REMOVE) m_pReleaseObj = pSender;
    CXPlayer::OnSendMessage(iMsg, pSender);
}

void CXBox::OnCheck() {
    CXPlayer::OnCheck();
}

float CXBox::SetMotion(int iMotion) {
    return CXObj::SetMotion(iMotion);
}

void CXBox::AddMoveDelta() {
    CXPlayer::AddMoveDelta();
}

void CXBox::ResetMoveDelta() {
    CXPlayer::ResetMoveDelta();
}

void CXBox::Initialize() {
    if (m_iCurTick != 0) return;
    InitialTargetSlave();
    InitObjectState();
    InitBoxState();
    m_vRotateDeltaInit = m_vRotateDelta;
}

void CXBox::OnMove() {
    CXPlayer::OnMove();
}

void CXBox::OnAttack() {}

void CXBox::OnAttackCollide() {}

void CXBox::OnCollide() {
    CXPlayer::OnCollide();
}

void CXBox::Release() {
    CXPlayer::Release();
}

void CXBox::OnCollideBox() {}

void CXBox::OnCollideLanding(CXObj* pObj) {
    CXPlayer::OnCollideLanding(pObj);
}

void CXBox::OnCollideWall(CXObj* /*pObj*/) {}

void CXBox::OnMoveBase() {
    CXPlayer::OnMoveBase();
}

void CXBox::OnMoveJump() {
    CXPlayer::OnMoveJump();
}

void CXBox::OnGetMsgHit(int /*iMsg*/, CXObj* /*pSender*/) {}

void CXBox::OnRotate() {
    CXPlayer::OnRotate();
}

void CXBox::OnMoveAnimation() {}

void CXBox::OnMoveAI() {}

void CXBox::OnDrawPlayerHPBar() {}

void CXBox::SetParticleMotionHit(int& /*iOut*/, CXObj* /*pAttacker*/, XAttackDamage& /*damage*/) {}

void CXBox::InitBoxState() {}

void CXBox::ResetBoxParamObjects() {}

void CXBox::CreateBoxObject() {}

void CXBox::SetBaseIndex(int iIndex) {
    static const int32_t kSide[6] = {10, 9, 10, 9, 10, 9};
    static const int32_t kTarget[6] = {9, 10, 9, 10, 9, 10};
    static const int32_t kShot[6] = {11, 12, 11, 12, 11, 12};
    m_iBoxIndex = iIndex;
    m_iSideIndex = iIndex;
    if (iIndex < 0 || iIndex > 5) return;
    m_iSideGroup = kSide[iIndex];
    m_iTargetGroup = kTarget[iIndex];
    m_iHitShootGroup = kShot[iIndex];
}

void CXBox::SetBaseGroup() {
    static const int32_t kSide[6] = {10, 9, 10, 9, 10, 9};
    if (m_iBoxIndex >= 0 && m_iBoxIndex <= 5) m_iSideGroup = kSide[m_iBoxIndex];
}

int CXBox::ResetCreateBase(int /*bKeepFlag*/) {
    return 0;
}

void CXBox::SetAvilitiesEnemyBase() {}
