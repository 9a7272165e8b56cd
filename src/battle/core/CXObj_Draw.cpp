// The base drawing of one sprite frame, with the low-line rules of crowded battles.
#include "battle/core/CXObj.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "render/CXRender2D.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XPartsModule.h"

namespace {

constexpr int kModuleFilterLow = 20; // leaves out modules of kinds 2000 to 3999

bool IsUnitGroup(int g) {
    return g == 9 || g == 10;
}

} // namespace

void CXObj::DrawSprite() {
    if (!m_pXSprite) return;
    XRenderDESC desc = m_XRenderDESC;
    m_XRenderDESC.iPass = 0; // a filter set before a draw applies to that draw only
    // The copy gets its own part array: appending must never free the object's.
    desc.pPartsModule = nullptr;
    desc.iPartsModuleCount = 0;
    for (int i = 0; i < m_XRenderDESC.iPartsModuleCount; ++i) {
        const XPartsModule& part = m_XRenderDESC.pPartsModule[i];
        desc.AppendModule(part.vSrcPos, part.pBitmap, nullptr);
        desc.pPartsModule[desc.iPartsModuleCount - 1] = part;
    }
    const PVRTVec3 vPos = m_vTransform + m_vDrawOffset;
    desc.bProjection = m_bProjection;
    desc.fProjectionZ = vPos.z;

    if (!m_bSpriteSDF) {
        desc.pBitmap = m_pXSprite->pBitmap;
        CXRender2D::DrawSprite(vPos.x, vPos.y, m_vDrawSize.x, m_vDrawSize.y, m_vSrcRect.x, m_vSrcRect.y, m_vSrcRect.z,
                               m_vSrcRect.w, &desc, PVRTVec3());
        desc.Release();
        return;
    }
    for (int i = 0; i < m_iModuleCount && m_pXModule; ++i) {
        desc.AppendModule(m_pXModule[i].vSrcPos, m_pXModule[i].pBitmap, &m_pXModule[i]);
        desc.pPartsModule[desc.iPartsModuleCount - 1] = m_pXModule[i];
    }
    if (m_pBitmap && m_pBitmap->pTexture) desc.pBitmap = m_pBitmap;

    const XBattleWorld* w = GetWorld();
    if (w && w->bBattleUnits) {
        const bool bControlled = w->pJoyControl.Get() == this;
        const float fLine = (m_pXObjManager && m_pXObjManager->m_bPlayerUnitsFull) ? 560.0f : 640.0f;
        if (IsUnitGroup(m_iGroup) && !bControlled && (w->bLowModulesOff || vPos.z >= 650)) desc.vColor3.w = -1.0f;
        if (m_iGroup >= 11 && m_iGroup <= 13 && vPos.z >= fLine) {
            if (m_bFadeLow) desc.iPass = kModuleFilterLow;
            if (m_bHideLow) {
                desc.Release();
                return;
            }
        }
        if (IsUnitGroup(m_iGroup) && !bControlled && vPos.z >= fLine && GetMotion() >= 10 && GetMotion() <= 21)
            desc.iPass = kModuleFilterLow;
    }
    CXRender2D::DrawSpriteSDF(m_pXSprite, vPos, m_vRotate, m_vScale, &desc);
    desc.Release();
}
