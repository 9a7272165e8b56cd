// The base drawing of one sprite frame, with the low-line rules of crowded battles.
#include "battle/core/CXObj.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "render/CXRender2D.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XPartsModule.h"

#include <algorithm>
#include <vector>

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
    const PVRTVec3 vPos = m_vTransform + m_vDrawOffset;
    desc.bProjection = m_bProjection;
    desc.fProjectionZ = vPos.z;

    // The draw reads the descriptor's parts followed by the object's own modules. They are gathered into
    // a scratch array kept from draw to draw (a nested draw, from a watch hook, takes its own), so
    // nothing is allocated a frame and the object's own array is never handed out to be freed.
    const int nDesc = m_XRenderDESC.pPartsModule ? std::max(m_XRenderDESC.iPartsModuleCount, 0) : 0;
    const int nOwn = m_bSpriteSDF && m_pXModule ? std::max(m_iModuleCount, 0) : 0;
    static std::vector<XPartsModule> s_scratch;
    static int s_depth = 0;
    std::vector<XPartsModule> nested;
    std::vector<XPartsModule>& parts = s_depth == 0 ? s_scratch : nested;
    struct Depth {
        Depth() { ++s_depth; }
        ~Depth() { --s_depth; }
    } depth;
    parts.assign(m_XRenderDESC.pPartsModule, m_XRenderDESC.pPartsModule + nDesc);
    if (nOwn > 0) parts.insert(parts.end(), m_pXModule, m_pXModule + nOwn);
    desc.pPartsModule = parts.empty() ? nullptr : parts.data();
    desc.iPartsModuleCount = static_cast<int>(parts.size());

    if (!m_bSpriteSDF) {
        desc.pBitmap = m_pXSprite->pBitmap;
        CXRender2D::DrawSprite(vPos.x, vPos.y, m_vDrawSize.x, m_vDrawSize.y, m_vSrcRect.x, m_vSrcRect.y, m_vSrcRect.z,
                               m_vSrcRect.w, &desc, PVRTVec3());
        return;
    }
    if (m_pBitmap && m_pBitmap->pTexture) desc.pBitmap = m_pBitmap;

    const XBattleWorld* w = GetWorld();
    if (w && w->bBattleUnits) {
        const bool bControlled = w->pJoyControl.Get() == this;
        const float fLine = (m_pXObjManager && m_pXObjManager->m_bPlayerUnitsFull) ? 560.0f : 640.0f;
        if (IsUnitGroup(m_iGroup) && !bControlled && (w->bLowModulesOff || vPos.z >= 650)) desc.vColor3.w = -1.0f;
        if (m_iGroup >= 11 && m_iGroup <= 13 && vPos.z >= fLine) {
            if (m_bFadeLow) desc.iPass = kModuleFilterLow;
            if (m_bHideLow) return;
        }
        if (IsUnitGroup(m_iGroup) && !bControlled && vPos.z >= fLine && GetMotion() >= 10 && GetMotion() <= 21)
            desc.iPass = kModuleFilterLow;
    }
    CXRender2D::DrawSpriteSDF(m_pXSprite, vPos, m_vRotate, m_vScale, &desc);
}
