// The actor's link bookkeeping: clearing links to an object that goes away, and the master-slave pair.
#include "battle/core/CXPlayer.h"

namespace {

CXPlayer* AsPlayer(CXObj* p) {
    return dynamic_cast<CXPlayer*>(p);
}

void ClearIf(CXObjLink& slot, const CXObj* obj) {
    if (slot.Get() == obj) slot.Reset();
}

} // namespace

int CXPlayer::OnRemoveLinked(CXObj* pOther) {
    CXPlayer* p = AsPlayer(pOther);
    if (!p || p == this) return 0;
    int iResult = 0;
    if (p->m_ppTarget[ID_TARGET_GRAB].Get() == this) {
        SetMotion(1);
        m_bAnimation = 1;
        if (m_fGrabDepth != 0) {
            m_vTransform.z = m_fGrabDepth;
            m_fGrabDepth = 0;
        }
        p->m_ppTarget[ID_TARGET_GRAB].Reset();
    }
    ClearIf(p->m_ppTarget[ID_TARGET_HOST], this);
    ClearIf(p->m_ppTarget[ID_TARGET_TARGET], this);
    ClearIf(p->m_ppTarget[ID_TARGET_LINK], this);
    if (p->m_ppTarget[ID_TARGET_MASTER].Get() == this) {
        if ((p->m_iGroup == 7 || IsGroupShootOrFx(p->m_iGroup)) && !p->m_bKeepLinked) {
            p->OnSendMessage(MSG_REMOVE, nullptr);
            iResult = 1;
        }
        ClearIf(m_ppTarget[ID_TARGET_SLAVE], p);
        if (CXPlayer* pSlave = p->m_ppTarget[ID_TARGET_SLAVE].As<CXPlayer>()) {
            if (pSlave->m_ppTarget[ID_TARGET_MASTER].Get() == p) {
                pSlave->m_ppTarget[ID_TARGET_MASTER].Reset();
                if (IsGroupShootOrFx(pSlave->m_iGroup)) pSlave->OnSendMessage(MSG_REMOVE, nullptr);
            }
        }
        p->m_ppTarget[ID_TARGET_SLAVE].Reset();
        p->m_ppTarget[ID_TARGET_MASTER].Reset();
    }
    if (m_ppTarget[ID_TARGET_SLAVE].Get() == p) {
        if (IsGroupShootOrFx(p->m_iGroup)) {
            p->OnSendMessage(MSG_REMOVE, nullptr);
            iResult = 1;
        }
        m_ppTarget[ID_TARGET_SLAVE].Reset();
    }
    ClearIf(p->m_ppTarget[ID_TARGET_SLAVE], this);
    if (m_ppTarget[ID_TARGET_MASTER].Get() == p) {
        m_ppTarget[ID_TARGET_MASTER].Reset();
        p->m_ppTarget[ID_TARGET_SLAVE].Reset();
    }
    if ((p->m_iGroup == 7 || p->m_iGroup == 9 || p->m_iGroup == 10 || p->m_iGroup == 13))
        ClearIf(p->m_ppTarget[ID_TARGET_TOUCH], this);
    return iResult;
}

int CXPlayer::IsListCounted() const {
    if (m_iGroup != 9 && m_iGroup != 10) return 1;
    if (m_iCreateType == 8) return 0;
    return (m_fHP != 0 || m_iRebirthAwakeTick != 0) ? 1 : 0;
}

void CXPlayer::SetTargetSlave() {
    CXPlayer* pMaster = m_ppTarget[ID_TARGET_MASTER].As<CXPlayer>();
    if (!pMaster) return;
    if (pMaster->IsDeactive())
        m_ppTarget[ID_TARGET_MASTER].Reset();
    else
        pMaster->m_ppTarget[ID_TARGET_SLAVE] = this;
}
