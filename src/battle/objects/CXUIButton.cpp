// The in-battle button's record, messages and side.
#include "battle/objects/CXUIButton.h"

#include "battle/core/CXObjManager.h"
#include "shell/CXButton.h"

CXUIButton::CXUIButton() : m_pXButton(new CXButton()) {}

CXUIButton::~CXUIButton() {
    delete m_pXButton;
    m_pXButton = nullptr;
}

void CXUIButton::OnTransform() {
    Initialize();
    OnMove();
    OnCheck();
}

void CXUIButton::OnRender2D() {
    OnDrawButton();
    OnTouch();
}

void CXUIButton::OnSendMessage(int iMsg, CXObj* pSender) {
    // Hits are ignored: the button cannot be damaged.
    if (iMsg != MSG_REMOVE || IsDeactive()) return;
    Release();
    CXObj::OnSendMessage(MSG_REMOVE, pSender);
}

void CXUIButton::OnCheck() {}

void CXUIButton::Initialize() {
    if (m_iCurTick != 0) return;
    InitialTargetSlave();
}

void CXUIButton::OnMove() {}

void CXUIButton::Release() {
    CXPlayer::Release();
}

int CXUIButton::GetBattleGunCount() const {
    if (!m_pXObjManager) return 0;
    int n = 0;
    for (CXObj* p : m_pXObjManager->m_listObj[15]) {
        const CXUIButton* b = dynamic_cast<const CXUIButton*>(p);
        if (b && b->m_iType == 643 && (b->m_iButtonKind == 1 || b->m_iButtonKind == 2) && b->m_iSide == m_iSide) ++n;
    }
    return n;
}

void CXUIButton::SetGroupBase(int iSide) {
    m_iSide = iSide;
    if (iSide != 0) m_bAuto = 1;
}
