// The shot's record, first frame, hit accounting, release and end of life. Flight kinds, the hit scan and
// the landing rules fill in the empty steps.
#include "battle/objects/CXShoot.h"

#include "battle/objects/CXBox.h"

#include <cmath>

namespace {

int IsUnitGroup(int g) {
    return g == 9 || g == 10;
}

} // namespace

CXShoot::CXShoot() {
    m_iCollideType = 2;
    m_bCollideBox = 1;
}

CXShoot::~CXShoot() = default;

void CXShoot::Initialize() {
    if (m_iCurTick != 0) return;
    InitialTargetSlave();
    if (m_fHP == 0) m_fHP = 1;
    if (m_fAP == 0 && m_fAttackRate == 0) m_fAP = 1;
    if (m_iStartTick != 0) m_bAnimation = 0;
    SetObjSortCountDepthZ(0);
    m_vTransformInit = m_vTransform;
    m_vRotateDeltaInit = m_vRotateDelta;
}

void CXShoot::OnTransform() {
    Initialize();
    OnMove();
    OnAttack();
    OnRotate();
    OnCollide();
    OnCheck();
}

void CXShoot::OnRender2D() {
    if (m_bHide) return;
    CXPlayer::OnRender2D();
}

void CXShoot::OnAnimation() {
    if (!m_bHide) {
        CXObj::OnAnimation();
        if (GetFrame() >= m_iFrameCount) {
            const int iLast = m_iFrameCount > 0 ? m_iFrameCount - 1 : 0;
            SetFrame(m_bAnimationHold ? iLast : 0);
            if (m_bAnimationEnd) m_bDeactive = 1;
        }
    }
    OnDeactive();
}

void CXShoot::OnCheck() {
    CXObj::OnCheck();
    OnCheckCreateAppear();
    OnCheckArea();
    CheckReleaseTargetLink(0);
    if (IsDeactive()) return;
    if (m_iStartTick != 0 && m_iCurTick >= m_iStartTick) {
        m_bDraw = m_bEnable = m_bAnimation = 1;
        if (m_vStartMoveDelta.x != 0 || m_vStartMoveDelta.y != 0 || m_vStartMoveDelta.z != 0)
            m_vMoveDelta = m_vStartMoveDelta;
        m_iStartTick = 0;
    }
    if (m_fRange != 0) {
        const PVRTVec3 d = m_vTransform - m_vTransformInit;
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > m_fRange) {
            if (m_iRangeWait != 0) {
                m_vMoveDelta = PVRTVec3();
                m_iRangeWait = m_iRangeWait >= 15 ? 0 : m_iRangeWait + 1;
                if (m_iRangeWait != 0) return;
            }
            m_bDraw = 0;
            m_bExpired = 1;
            OnSendMessage(MSG_REMOVE, nullptr);
        }
    }
}

float CXShoot::SetMotion(int iMotion) {
    return CXObj::SetMotion(iMotion);
}

void CXShoot::OnSendMessage(int iMsg, CXObj* pOther) {
    if (IsDeactive()) return;
    float c = m_fAP != 0 ? static_cast<float>(m_fAP) : static_cast<float>(m_fHP);
    CXPlayer* pVictim = dynamic_cast<CXPlayer*>(pOther);
    if (pVictim && IsUnitGroup(pVictim->m_iGroup)) {
        if ((pVictim->IsAnimationGuard(-1) && !m_bInvincible) || pVictim->m_bAttackShoots || pVictim->m_iInvincible ||
            pVictim->m_bPowerState5)
            c = static_cast<float>(m_fHP);
        if (pVictim->m_bAttackShoots) m_bAttackShoots = 1;
        CXPlayer* pShooter = GetOwner();
        if (pShooter && IsUnitGroup(pShooter->m_iGroup) && pShooter->m_fHP != 0)
            pVictim->m_ppTarget[ID_TARGET_TARGET] = pShooter;
    } else if (pVictim && pVictim->IsGroupShoot() && m_iHitFilter == 1) {
        if (pVictim->GetCompareName("Enemy21_Shoot01")) c = 0;
    } else if (pVictim && pVictim->m_iGroup == 7) {
        if (pVictim->m_bAttackShoots) c = static_cast<float>(m_fHP);
        const CXBox* pBox = dynamic_cast<const CXBox*>(pVictim);
        if (pBox && pBox->m_iBoxType == CXBox::ID_TYPE_BOX_BASE) m_fHitHPRate = 0;
    }
    auto remove = [&] {
        Release();
        CXObj::OnSendMessage(MSG_REMOVE, pOther);
        DestroyTargetSlave();
    };
    if (iMsg == MSG_REMOVE) {
        remove();
        return;
    }
    if (iMsg != MSG_HIT || !m_bEnable || (m_iHitTick != 0 && m_iCurTick < m_iHitTick)) return;
    switch (m_iHitType) {
    case 0:
    case 1: {
        m_ppTarget[ID_TARGET_MISSILE].Reset();
        if (pOther && m_ppTarget[ID_TARGET_HIT].Get() != pOther && pOther->m_iGroup != m_iGroup)
            m_ppTarget[ID_TARGET_HIT] = pOther;
        const float fRate = m_fHitHPRate != 0 ? m_fHitHPRate : 1.0f;
        m_fHP = m_bHitEndFirst ? 0 : static_cast<int64_t>(static_cast<float>(m_fHP) - c * fRate);
        if (m_fHP < 1) {
            m_fHP = 0;
            if (m_iHitType == 0)
                remove();
            else
                m_fAP = 0;
        }
        break;
    }
    case 4:
        if (m_bHitEndType4) remove();
        break;
    case 5: m_fAP = 0; break;
    default: break;
    }
}

void CXShoot::Release() {
    if (IsDeactive()) return;
    if (CXPlayer* pLocked = m_ppTarget[ID_TARGET_MISSILE].As<CXPlayer>()) {
        pLocked->m_ppTarget[ID_TARGET_MISSILE].Reset();
        m_ppTarget[ID_TARGET_MISSILE].Reset();
        m_ppTarget[ID_TARGET_SHOOT].Reset();
    }
    m_ppTarget[ID_TARGET_HIT].Reset();
    m_ppTarget[ID_TARGET_TARGET].Reset();
    if (CXPlayer* pShooter = GetOwner())
        if (pShooter->m_ppTarget[ID_TARGET_SHOOT].Get() == this) pShooter->m_ppTarget[ID_TARGET_SHOOT].Reset();
    CXPlayer::Release();
}

void CXShoot::OnDeactive() {
    if (!m_bDeactive) return;
    auto expire = [this] {
        m_bExpired = 1;
        OnSendMessage(MSG_REMOVE, this);
    };
    if (m_iLifeTick == 0) {
        expire();
        return;
    }
    if (m_iCurTick <= m_iLifeTick) return;
    const int64_t k = m_iCurTick - m_iLifeTick - 1;
    if (m_iDeleteAlphaMode == 0) {
        expire();
        return;
    }
    m_fAP = 0;
    XRenderDESC& d = m_XRenderDESC;
    if (m_iDeleteAlphaMode >= 5 && m_iDeleteAlphaMode <= 19) {
        if (k == 0) m_fDeleteAlphaWork = static_cast<float>(d.iBlend != 0 ? d.iBlend : m_iDeleteAlpha);
        const int iLevel = static_cast<int>(m_fDeleteAlphaWork - static_cast<float>(k));
        d.iBlend = d.iBlendEx = iLevel;
        if (iLevel <= 4) {
            d.iBlend = d.iBlendEx = 5;
            expire();
        }
    } else if (m_iDeleteAlphaMode == 2) {
        if (k == 0) m_vTintColour = d.vColor;
        const float f = 1.0f - static_cast<float>(k) / 15.0f;
        if (f < 0) {
            expire();
            return;
        }
        d.iBlend = d.iBlendEx = m_iDeleteAlpha;
        auto fade = [f](float saved) {
            const float v = saved * f;
            return v < 0 ? 0 : (v > saved ? saved : v);
        };
        d.vColor.x = fade(m_vTintColour.x);
        d.vColor.y = fade(m_vTintColour.y);
        d.vColor.z = fade(m_vTintColour.z);
        d.vColor.w = f < m_vTintColour.w ? f : m_vTintColour.w;
    } else if (m_iDeleteAlphaMode == 3) {
        if (k == 0) m_fDeleteAlphaWork = d.fAlpha;
        d.iBlend = d.iBlendEx = m_iDeleteAlpha;
        d.fAlpha = m_fDeleteAlphaWork - 20.0f * static_cast<float>(k);
        if (d.fAlpha < 0) {
            d.fAlpha = 0;
            expire();
        }
    }
}

void CXShoot::OnMove() {
    AddMoveDelta();
}

void CXShoot::OnAttack() {}
void CXShoot::OnCollide() {}
void CXShoot::OnCollideTile() {}
void CXShoot::OnCollideBox() {}
void CXShoot::OnCollideLanding(CXObj* /*pObj*/) {}
void CXShoot::OnCollideWall(CXObj* /*pObj*/) {}
void CXShoot::OnMoveJumpDamaged() {}

void CXShoot::OnRotate() {
    CXPlayer::OnRotate();
}

void CXShoot::SetDeleteAlpha(int iValue) {
    m_iDeleteAlpha = iValue;
    if (iValue == 0)
        m_iDeleteAlphaMode = 0;
    else if (iValue == 2 || (iValue >= 5 && iValue <= 19))
        m_iDeleteAlphaMode = iValue;
    else
        m_iDeleteAlphaMode = 3;
}

void CXShoot::SetInitialAlpha(int iValue) {
    m_iInitialAlpha = iValue;
    m_iInitialAlphaMode = iValue >= 5 && iValue <= 19 ? iValue : 3;
}

void CXShoot::SetShootTargetHierarchy() {
    CXPlayer* pShooter = GetOwner();
    if (!pShooter) return;
    m_iSideIndex = pShooter->m_iSideIndex;
    if (m_iShooterGroup == 0) {
        if (IsUnitGroup(pShooter->m_iGroup))
            m_iShooterGroup = pShooter->m_iGroup;
        else if (pShooter->m_iGroup == 7)
            if (const CXBox* pBox = dynamic_cast<const CXBox*>(pShooter)) m_iShooterGroup = pBox->m_iSideGroup;
    }
    if (!pShooter->m_ppTarget[ID_TARGET_SHOOT].Get()) pShooter->m_ppTarget[ID_TARGET_SHOOT] = this;
    if (!pShooter->m_ppTarget[ID_TARGET_TARGET].Get()) m_ppTarget[ID_TARGET_MISSILE].Reset();
}

float CXShoot::GetBattleShootRateHP(float fAP, int n) {
    return n >= 2 ? 9.0f * fAP / static_cast<float>(n) : 9.0f * fAP;
}

void CXShoot::SetShootDeactiveHit(CXObj* pShooter) {
    const CXPlayer* p = dynamic_cast<const CXPlayer*>(pShooter);
    if (!p) return;
    if (p->m_bPowerState1 || p->m_bPowerState2 || p->m_iInvincible || p->m_bProtect) {
        m_bDeactiveHit = 1;
        m_fHitHPRate = 0.01f;
    }
}

void CXShoot::CreateDestroyBoxItems() {}

int CXShoot::OnFollowedRemoved() {
    OnSendMessage(MSG_REMOVE, nullptr);
    return 1;
}

void CXShoot::OnCheckRelease() {
    // The pending release comes from the shooter going; the shot flies on.
    m_bCheckRelease = 0;
}
