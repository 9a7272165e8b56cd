// The end of lying at zero HP: death, rebirth after a delay, and the infection chain of fallen units.
#include "battle/core/CXPlayer.h"

#include "battle/objects/CXFx.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "constants/LayoutConstants.h"
#include "render/VXSPRITE.h"
#include "state/CXGameUIParams.h"

#include <algorithm>

#include <cmath>

void CXPlayer::OnAnimationLieDead() {
    // 1. Suits end with the death.
    if (m_bBusterSuits || m_iSuitsHulkModeTick != 0) {
        m_bBusterSuits = 0;
        m_iSuitsHulkModeTick = 0;
        // Back to the values its set-up saved, not those a worn type left in the base copies.
        m_fAnimationSpeed = m_fAnimationSpeedSaved;
        m_fSpeedWalk = m_fSpeedWalkSaved;
        m_fSpeedRun = m_fSpeedRunSaved;
    }
    // 2. No rebirth: the actor stays dead.
    if (m_iRebirthCounter == 0) {
        if (m_iNextMotion != 0) StartNextMotion();
        if (OnSetGameStageClear()) return;
        if (m_XMotionDamage.iHitTicks != 0) {
            if (m_XMotionDamage.iHit == 0) {
                m_XMotionDamage.iHit = 1;
                OnSetDeathMotionFx(0);
                OnSetDeathMotionShoot();
            }
            if (m_XMotionDamage.iHit < m_XMotionDamage.iHitTicks) return;
        }
        if (m_iDeadTick == 0) {
            m_bCollideEnable = 0;
            m_iDeadTick = m_iCurTick != 0 ? m_iCurTick : 1;
        }
        return;
    }
    // 3. Rebirth after its delay.
    if (++m_iRebirthCounter < m_iRebirthDelay) return;
    const XBattleWorld* w = GetWorld();
    const int iMode = w ? w->iGameMode : 0;
    if (iMode == 0 && m_iGroup == 9 && m_iConvertedGroup == 0 && m_bRebirthBlocked) {
        m_iRebirthCounter = 0;
        return;
    }
    m_iRebirthCounter = 0;
    m_bCollideEnable = 1;
    m_fHP = m_fHPMax / 2;
    bool bFx = false;
    float fRate = 0;
    if (m_iSuitsRebirthState == 1) {
        // The suit gives back the sheet of the actor's own type in the costume it wears.
        const int iCostume = GetRebirthCostumeID();
        const int iSlot = std::clamp(m_iVSPlayerIndex, 0, XGAME_PLAYER_SLOTS - 1);
        VXSPRITE* s = nullptr;
        if (w && iCostume != 0 && w->fnGetCostumeSprite) s = w->fnGetCostumeSprite(iSlot, m_iType);
        if (w && iCostume == 0 && w->fnGetBattleSprite) s = w->fnGetBattleSprite(iSlot, GetSpriteID(m_iType));
        if (s) m_pXSprite = s;
        fRate = m_fSuitsRebirthHPRate;
        if (fRate != 0) m_fHP = static_cast<int64_t>(fRate * static_cast<float>(m_fHPMax));
        m_iSuitsRebirthState = 2;
    }
    if (m_iConvertedGroup == 0) {
        if (m_iType == 146) {
            SetRebirthTypeChange(142, 0.5f);
        } else if (m_iType == 144) {
            SetRebirthTypeChange(145, 0.3f);
            m_iDisplayFlagTick = 1;
        } else if (m_iType == 142) {
            SetRebirthTypeChange(143, 0.3f);
            m_iDisplayFlagTick = 1;
        } else if ((iMode == 0 || iMode == 3) && m_iGroup == 10 && fRate == 0) {
            // Infection: the fallen unit rises on the other side.
            if (m_pXObjManager) m_pXObjManager->SetEliminate(this);
            m_iConvertedGroup = m_iGroup;
            SetRebirthTypeChange(143, 0.3f);
            m_iVSPlayerIndex = 1;
            m_iGroup = 9;
            m_ppTarget[ID_TARGET_TARGET].Reset();
            m_bTargetBarricade = 0;
            SetTargetBase();
            SetCreateGameItemName("zombie bomb booster");
            Rejoin();
            m_vTintColour = c_vColorDarkRed;
            m_vTintColourWork = PVRTVec4(0, 0, 0, 1);
            m_iInfected = 1;
            bFx = true;
        }
    } else {
        // A converted unit that dies again returns to its remembered side.
        if (m_pXObjManager) m_pXObjManager->SetEliminate(this);
        m_fAPRate = 0.5f;
        m_fHP = static_cast<int64_t>(0.3 * static_cast<double>(m_fHPMax));
        SetPlayerDataSaved();
        m_iGroup = m_iConvertedGroup;
        m_iConvertedGroup = 0;
        m_bConvertReturned = 1;
        m_iInfected = 0;
        m_ppTarget[ID_TARGET_TARGET].Reset();
        m_bTargetBarricade = 0;
        SetTargetBase();
        SetCreateGameItemName("zombie bomb booster");
        Rejoin();
        bFx = true;
    }
    if (bFx) CreateRebirthFx();
    if (m_iSmallerMode == 2) m_iSmallerModeTick = m_iCurTick;
    m_iCriticalBuffTick = 1;
    m_iCriticalBuffTickMax = 60;
    m_iReflectHoldTick = 1;
    m_iReflectHoldTicks = 90;
    OnResetParam();
    GetRebirth();
    if (m_iNextMotion != 0)
        StartNextMotion();
    else
        SetMotion(29);
}

int CXPlayer::GetRebirthCostumeID() const {
    if (m_iType < 1 || m_iType > 105) return 0;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params || !params->IsEnableCostumeID(m_iType + 107)) return 0;
    // Slot 0's entries are the hero table's own (the set-up copies them from the saved heroes).
    const XBattleWorld* w = GetWorld();
    if (!w || !w->pVSPlayer || m_iVSPlayerIndex < 0 || m_iVSPlayerIndex >= XGAME_PLAYER_SLOTS) return 0;
    return w->pVSPlayer[m_iVSPlayerIndex][m_iType - 1].iCostume;
}

void CXPlayer::Rejoin() {
    // The factory's list registration under the new type: the manager's add queue puts the actor into the
    // list of its new group at the next frame (it left its old list through SetEliminate).
    if (m_pXObjManager) m_pXObjManager->OBM_SendAddObjMsg(this);
}

void CXPlayer::SetRebirthTypeChange(int iType, float fHPRate) {
    m_iType = iType;
    m_fHP = static_cast<int64_t>(std::trunc(fHPRate * static_cast<double>(m_fHPMax)));
    // The parts of the old look go; a copy the death kept for this revival is worn in their place.
    ReleaseModule();
    const XBattleWorld* w = GetWorld();
    if (w && w->fnGetBattleSprite) {
        if (VXSPRITE* s = w->fnGetBattleSprite(iType == 143 ? 1 : (m_iGroup == 10 ? 0 : 1), iType)) m_pXSprite = s;
    }
    const int64_t hp = m_fHP, hpMax = m_fHPMax;
    m_pXStatePlayer = nullptr;
    SetArmor();
    m_fHP = hp;
    m_fHPMax = hpMax;
    SetXPartsRecursive();
    SetXPartsCostumeID();
    m_iProduceKind = m_iProduceKind2 = 0;
}

void CXPlayer::CreateRebirthFx() {
    CXFx* fx = CreateFx(619, 621, 22, PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z - 0.5f));
    if (!fx) return;
    SetFxAttach(fx, PVRTVec3(m_vCollide.x / 5, -1.25f * m_vCollide.y, 0));
    fx->m_vScale = PVRTVec3(0.5f, 0.5f, 0.5f);
    fx->m_iDeleteTick = 1200;
    fx->SetDeleteAlpha(19);
}
