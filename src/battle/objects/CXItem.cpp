// The item's record, its frame order and fade selection.
#include "battle/objects/CXItem.h"

CXItem::CXItem() = default;
CXItem::~CXItem() = default;

void CXItem::OnTransform() {
    Initialize();
    SetMoveParams();
    ResetMoveDelta();
    OnMove();
    OnCollide();
    OnAttackCollide();
    OnCheck();
}

void CXItem::OnRender2D() {
    CXPlayer::OnRender2D();
    OnRenderFontFront();
    OnDrawCoolTime();
    OnTouch();
}

void CXItem::OnAnimation() {
    CXObj::OnAnimation();
    OnDeactive();
}

void CXItem::OnSendMessage(int iMsg, CXObj* pSender) {
    if (IsDeactive()) return;
    if (iMsg == MSG_REMOVE) {
        m_pReleaseObj = pSender;
        Release();
        CXObj::OnSendMessage(MSG_REMOVE, pSender);
    }
}

void CXItem::OnCheck() {
    CXPlayer::OnCheck();
}

void CXItem::Initialize() {
    if (m_iCurTick != 0) return;
    InitialTargetSlave();
}

void CXItem::OnMove() {
    OnMoveBase();
    OnMoveTarget();
    OnMoveJumpDamaged();
    OnTrace();
    AddMoveDelta();
    OnVector();
}

void CXItem::OnAttackCollide() {}

void CXItem::Release() {
    CXPlayer::Release();
}

void CXItem::OnCollideLanding(CXObj* pObj) {
    CXPlayer::OnCollideLanding(pObj);
}

void CXItem::OnMoveJumpDamaged() {}

void CXItem::OnDeactive() {}

void CXItem::SetDeleteAlpha(int iValue) {
    m_iDeleteAlphaValue = iValue;
    if (iValue == 0)
        m_iDeleteAlpha = 0;
    else if (iValue == 2 || (iValue >= 5 && iValue <= 19))
        m_iDeleteAlpha = iValue;
    else
        m_iDeleteAlpha = 3;
}

void CXItem::SetCollide() {
    SetAttack();
    m_vCollide.x = m_vAttackBox[0].z;
}
