// Spawner modes: camera start point, enemy regeneration and box placement.
#include "battle/core/CXObject.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "platform/Log.h"
#include "render/CXRenderCamera.h"
#include "render/CXStateLoader.h"

#include <cstdio>

// Turns one spawner into what its type number asks for: the battle's camera objects, one enemy or
// one box. SetObj reads the type, picks the mode and looks up the state row, so type and position
// must be set before it runs. Camera and box modes then go straight to OnCreateRegen, while regen
// mode is retried from OnTransform until the camera has a target. OnCreateRegen creates through
// the world's fnCreateObj hook and passes the result to PlaceCreated. With a zero interval the
// spawner finally sends itself MSG_REMOVE.
CXObject::CXObject() {
    m_iType = c_iType;
    m_iGroup = 3;
    m_vCollide = PVRTVec3(54, 54, 0);
    m_iCollideType = 3;
}

void CXObject::OnTransform() {
    if (m_iRegenMode == MODE_REGEN) OnCreateRegen();
}

void CXObject::OnSendMessage(int iMsg, CXObj* pSender) {
    if (iMsg == MSG_REMOVE && !IsDeactive()) CXObj::OnSendMessage(iMsg, pSender);
}

// A spawner of the plain type 599 is left out of the count unless it is in regen mode, where an
// enemy is still to come.
int CXObject::IsListCounted() const {
    return m_iType != c_iType || m_iRegenMode == MODE_REGEN ? 1 : 0;
}

void CXObject::SetObj() {
    XBattleWorld* w = GetWorld();
    const int t = m_iType;
    int iTable = 1, iRow = t; // tables: 0 heroes, 1 enemies
    if (t >= 500 && t <= 999) {
        m_iRegenMode = MODE_CAMERA;
        iTable = 0;
        // Type 503 with iHeroRowBase 20 reads row 3 + 20 = 23 of table 0.
        iRow = t - 500 + (w ? w->iHeroRowBase : 0);
    } else if (t >= 1000 && t <= 1499) {
        m_iRegenMode = MODE_BOX;
        m_iIDRegen = t - 1000;
        m_iRegenInterval = 0;
        OnCreateRegen();
        return;
    } else {
        m_iRegenMode = MODE_REGEN;
    }
    const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
    m_pXStatePlayer = tables ? tables->GetXState(iTable, iRow) : nullptr;
    // In regen mode a missing row leaves the state null, and the next OnCreateRegen removes the
    // spawner, which was never added to iEnemiesTotal.
    if (!m_pXStatePlayer) return;
    m_iIDRegen = m_pXStatePlayer->iID;
    m_iRegenInterval = 0;
    if (m_iRegenMode == MODE_CAMERA) {
        OnCreateRegen();
    } else if (w) {
        ++w->iEnemiesTotal;
        plat::LogDebug("m_iEnemiesTotal: %d", w->iEnemiesTotal);
    }
}

void CXObject::CreateCameras() {
    XBattleWorld* w = GetWorld();
    CXRenderCamera* cam = m_pXRenderCamera;
    CXObj* c[3] = {};
    for (CXObj*& p : c) {
        p = (w && w->fnCreateObj) ? w->fnCreateObj(600, -1) : nullptr;
        if (p) p->m_vTransform = PVRTVec3(m_vTransform.x, m_vTransform.y, 600);
    }
    if (cam) {
        cam->SetMainCamera(c[0], 1);
        cam->SetMainCamera(c[1], 0);
        cam->SetMainCamera(c[2], 2);
        cam->SetCamera(c[2]);
    }
}

void CXObject::OnCreateRegen() {
    if ((m_iRegenMode == MODE_CAMERA || m_iRegenMode == MODE_REGEN) && !m_pXStatePlayer) {
        OnSendMessage(MSG_REMOVE, this);
        return;
    }
    if (m_iRegenMode == MODE_CAMERA) {
        CreateCameras();
        OnSendMessage(MSG_REMOVE, this);
        return;
    }
    // PlaceCreated turns the enemy by comparing its x with the camera's target, so regen waits for
    // one. Returning before m_bRegenOnce is touched keeps the single creation for a later frame.
    if (m_iRegenMode == MODE_REGEN && !(m_pXRenderCamera && m_pXRenderCamera->m_pTarget.Get())) return;
    if (m_iRegenInterval != 0) {
        if (m_iCurTick == 0) return;
        // The first creation uses divisor 1 and so comes at the first non-zero tick tested; with
        // interval 100 the later ones fall on multiples of 100.
        const int64_t iDivisor = m_iRegenCount == 0 ? 1 : m_iRegenInterval;
        if (m_iCurTick % iDivisor != 0) return;
        ++m_iRegenCount;
    } else {
        if (!m_bRegenOnce) return;
        m_bRegenOnce = 0;
    }
    // An id of 5 creates type 110 in regen mode and type 4 in box mode.
    const int iType = m_iRegenMode == MODE_REGEN ? m_iIDRegen + 105 : m_iIDRegen - 1;
    XBattleWorld* w = GetWorld();
    CXObj* pObj = (w && w->fnCreateObj) ? w->fnCreateObj(iType, -1) : nullptr;
    if (!pObj) {
        plat::LogDebug("m_iIDRegen (%d) \n", m_iIDRegen);
        plat::LogDebug("CXObject::OnCreateRegen !pObj");
    } else {
        PlaceCreated(pObj);
    }
    // This runs after a failed creation too, so a one-time spawner does not try again.
    if (m_iRegenInterval == 0) OnSendMessage(MSG_REMOVE, this);
}

void CXObject::PlaceCreated(CXObj* pObj) {
    XBattleWorld* w = GetWorld();
    auto* p = ObjCast<CXPlayer>(pObj);
    pObj->m_vTransform = PVRTVec3(m_vTransform.x + m_vCollide.x / 2, m_vTransform.y - 2, 600);
    if (p) p->m_fFallAngle = 180;
    if (m_iRegenMode == MODE_REGEN) {
        const CXObj* t = m_pXRenderCamera ? m_pXRenderCamera->m_pTarget.Get() : nullptr;
        // An enemy standing to the right of the target is flipped to face it; x is compared after
        // the half-width shift above.
        if (t && pObj->m_vTransform.x > t->m_vTransform.x) pObj->m_XRenderDESC.bFlip = 1;
        pObj->m_vTransform.z = 600.001f;
        if (!p) return;
        p->SetParam(m_pXStatePlayer);
        p->SetArmor();
        // The thousands select the meaning. A value in the 1000s goes whole to CreateParts, while
        // the next three bands subtract their base: 2050 adds 0.5 to the scale and 3007 gives
        // parts id 7.
        const int g = m_iRegenParam[1];
        if (g >= 1000 && g <= 1999) {
            p->CreateParts(g);
        } else if (g >= 2000 && g <= 2999) {
            p->m_fAddScale = static_cast<float>(g - 2000) / 100.0f;
        } else if (g >= 3000 && g <= 3999) {
            p->m_iBmpPartsID = g - 3000;
            plat::LogDebug("m_iIDRegen %d %d \n", m_iIDRegen, p->m_iBmpPartsID);
        } else if (g >= 4000 && g <= 4999) {
            p->m_iPlayerType = g - 4000;
        } else if (g >= 5000 && g <= 5999) {
            p->m_iCreateType = 11;
        }
        return;
    }
    // Box placement.
    pObj->m_vTransform.y = m_vTransform.y;
    if (GetMotion() != 0) pObj->SetMotion(GetMotion());
    pObj->m_XRenderDESC.bFlip = m_XRenderDESC.bFlip;
    pObj->m_vTransform.z = 600.15f;
    const int t = pObj->m_iType;
    auto* box = ObjCast<CXBox>(pObj);
    const int g = pObj->m_iGroup;
    if (box && (g == 4 || g == 6 || g == 7 || g == 14)) {
        box->m_iBoxParam1 = m_iRegenParam[0];
        box->m_iBoxParam2 = m_iRegenParam[1];
    }
    if (!p || !w) return;
    if ((t >= 541 && t <= 547) || (t >= 550 && t <= 552)) {
        if (w->iGameMode == 0 && w->iStageType == 12) {
            float h = p->m_fAir;
            if (w->iMapWord == 1 || w->iMapWord == 2 || w->iMapWord == 6)
                h = 75.6f;
            else if (w->iMapWord == 10 || w->iMapWord == 11)
                h = 81;
            p->m_fAir = h;
            // Cancels the 180 set at the top, which would otherwise make CXPlayer::OnMove run the
            // jump step on an actor already put at its height.
            p->m_fFallAngle = 0;
            p->m_vTransform.y = CXRenderCamera::c_fGroundY - h;
        }
        w->pLeader = p;
        w->vPlayerBasePos = p->m_vTransform;
        if (box)
            box->SetBaseIndex(0);
        else
            p->m_iSideIndex = 0;
    } else if (t == 540 || t == 549) {
        w->pSecondBase = p;
        if (box)
            box->SetBaseIndex(1);
        else
            p->m_iSideIndex = 1;
        p->m_vTransform.x += w->fBaseOffsetX;
    }
}
