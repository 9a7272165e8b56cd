// The effect's record, frame order, life and fade-out.
#include "battle/objects/CXFx.h"

#include "battle/core/CXObjManager.h"
#include "shell/CXButton.h"

CXFx::CXFx() {
    m_iCollideType = 2;
    m_bEnable = 0;
}

CXFx::~CXFx() {
    delete[] m_pXInstallButton;
    m_pXInstallButton = nullptr;
}

void CXFx::OnTransform() {
    Initialize();
    ResetMoveDelta();
    OnMove();
    OnAttackCollide();
    OnCollide();
    OnCollideBoxAlpha();
    OnRotate();
    OnCheck();
}

void CXFx::OnRender2D() {
    CXPlayer::OnRender2D();
}

void CXFx::OnAnimation() {
    CXObj::OnAnimation();
    OnAnimationPlayer();
    if (m_bNoDeactive) return;
    int bAlive = 1;
    if (m_iDeleteTick != 0) {
        if (m_bDeleteTickAnimationEnd == 0)
            m_bDeactive = 1;
        else
            bAlive = m_iCurTick <= m_iDeleteTick ? 1 : 0;
    }
    const int iFrame = GetFrame();
    if (iFrame >= m_iFrameCount || (m_iFrameCount == 1 && m_bAnimationEnable)) {
        const int iLast = m_iFrameCount - 1 < 0 ? 0 : m_iFrameCount - 1;
        if (bAlive) {
            SetFrame(m_bHoldLastFrame ? iLast : 0);
        } else {
            SetFrame(iLast);
            m_bDeactive = 1;
        }
        if (m_bDeleteAnimationEnd) m_bDeactive = 1;
    }
    OnDeactive();
}

void CXFx::OnDeactive() {
    if (!m_bDeactive) return;
    if (m_iDeleteTick == 0) {
        OnSendMessage(MSG_REMOVE, this);
        return;
    }
    if (m_iCurTick <= m_iDeleteTick) return;
    const int64_t e = m_iCurTick - m_iDeleteTick - 1;
    XRenderDESC& d = m_XRenderDESC;
    switch (m_iDeleteAlpha) {
    case 0: OnSendMessage(MSG_REMOVE, this); break;
    case 2: {
        if (e == 0) m_vTintColour = d.vColor;
        const float f = 1.0f - static_cast<float>(e) / 15.0f;
        if (f < 0) {
            OnSendMessage(MSG_REMOVE, this);
            break;
        }
        d.vColor.w = f < m_vTintColour.w ? f : m_vTintColour.w;
        d.iBlend = d.iBlendEx = m_iDeleteAlphaValue;
        auto fade = [f](float saved) {
            const float v = saved * f;
            return v < 0 ? 0 : (v > saved ? saved : v);
        };
        d.vColor.x = fade(m_vTintColour.x);
        d.vColor.y = fade(m_vTintColour.y);
        d.vColor.z = fade(m_vTintColour.z);
        break;
    }
    case 3:
        if (e == 0) m_fDeleteAlphaStart = d.fAlpha;
        d.fAlpha = m_fDeleteAlphaStart - 20.0f * static_cast<float>(e);
        if (d.fAlpha < 0) {
            d.fAlpha = 0;
            OnSendMessage(MSG_REMOVE, this);
        }
        break;
    default:
        if (m_iDeleteAlpha >= 5 && m_iDeleteAlpha <= 19) {
            if (e == 0) m_fDeleteAlphaStart = static_cast<float>(d.iBlend != 0 ? d.iBlend : m_iDeleteAlphaValue);
            const int iLevel = static_cast<int>(m_fDeleteAlphaStart - static_cast<float>(e));
            d.iBlend = d.iBlendEx = iLevel;
            if (iLevel <= 4) {
                d.iBlend = d.iBlendEx = 5;
                OnSendMessage(MSG_REMOVE, this);
            }
        }
        break;
    }
}

void CXFx::OnSendMessage(int iMsg, CXObj* pSender) {
    if (IsDeactive()) return;
    if (iMsg == MSG_REMOVE) {
        m_pReleaseObj = pSender;
        Release();
        CXObj::OnSendMessage(MSG_REMOVE, pSender);
    }
}

void CXFx::OnCheck() {
    CXObj::OnCheck();
    OnCheckMotionDamage();
    OnCheckCreateAppear();
    OnCheckReleaseDisappear();
    OnCheckArea();
    CheckReleaseTargetLink(0);
}

void CXFx::OnCheckRelease() {
    if (m_bTargetDeadRelease) return;
    CXPlayer::OnCheckRelease();
}

void CXFx::Initialize() {
    if (m_iCurTick != 0) return;
    InitialTargetSlave();
    m_vRotateDeltaInit = m_vRotateDelta;
    m_vTransform.x += m_vLinkOffset.x;
    m_vTransform.y += m_vLinkOffset.y;
    m_vTransform.z += m_vLinkOffset.z;
    m_vTransformInit = m_vTransform;
    SetObjSortCountDepthZ(0);
}

void CXFx::OnMove() {
    AddMoveDelta();
}

void CXFx::OnAttackCollide() {}

void CXFx::OnCollide() {}

void CXFx::Release() {
    CXPlayer::Release();
}

void CXFx::OnCollideBox() {}

void CXFx::OnCollideLanding(CXObj* /*pObj*/) {}

void CXFx::OnCollideWall(CXObj* /*pObj*/) {}

void CXFx::OnRotate() {
    CXPlayer::OnRotate();
}

void CXFx::OnMoveJumpDamaged() {}

void CXFx::OnAnimationPlayer() {}

void CXFx::OnDrawDuplicate() {
    CXPlayer::OnDrawDuplicate();
}

void CXFx::SetParticleMotionHit(int& /*iOut*/, CXObj* /*pAttacker*/, XAttackDamage& /*damage*/) {}

void CXFx::SetDeleteAlpha(int iValue) {
    if (iValue == 0)
        m_iDeleteAlpha = 0;
    else if (iValue == 2 || (iValue >= 5 && iValue <= 19))
        m_iDeleteAlpha = iValue;
    else
        m_iDeleteAlpha = 3;
    m_iDeleteAlphaValue = iValue;
    m_bDeleteAlpha = 1;
}

void CXFx::SetInitialAlpha(int iValue) {
    if (iValue == 0) {
        m_iInitialAlpha = m_iInitialAlphaValue = 0;
    } else if (iValue >= 5 && iValue <= 19) {
        m_iInitialAlpha = m_iInitialAlphaValue = iValue;
    } else if (iValue == 2) {
        m_iDeleteAlphaValue = m_iDeleteAlpha = 2;
    } else {
        m_iInitialAlpha = 3;
        m_iInitialAlphaValue = iValue;
    }
}

void CXFx::SetAlphaFX(const XRenderDESC& desc) {
    m_XRenderDESCFX = desc;
    m_bRenderDESCFX = 1;
}

int CXFx::IsPlayerDrawHideWhileEffect(int t) {
    return (t >= 7 && t <= 12) || (t >= 46 && t <= 57) || (t >= 59 && t <= 62) || t == 113 || t == 123 ||
                   (t >= 172 && t <= 174) || t == 207
               ? 1
               : 0;
}

void CXFx::OnReleaseClip() {
    if (m_pXObjManager && m_pXObjManager->IsClipping(this, nullptr)) OnDeactive();
}
