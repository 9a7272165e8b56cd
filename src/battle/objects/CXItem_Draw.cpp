// The item's own drawing over the actor: the bullet count and the unit card's frame and icon.
#include "battle/objects/CXItem.h"

#include "render/CXRender2D.h"
#include "render/CXSystemFilesText.h"
#include "state/CXGameUISingletons.h"

#include <algorithm>

void CXItem::OnRenderFontFront() {
    if (!m_bDraw || m_strFontFront.empty()) return;
    CXGameUISingletons* names = CXGameUISingletons::ms_pSingleton;
    const bool bCount = names ? names->GetObjectNameID(m_szName) == names->GetObjectNameID("Item_BulletCount")
                              : m_szName == "Item_BulletCount";
    if (!bCount) return;
    XRenderDESC text;
    text.fProjectionZ = m_vTransform.z - 0.05f;
    CXRender2D::DrawString(-999, CXSystemFilesText::GetComma(m_iDropValue),
                           PVRTVec2(m_vTransform.x + m_vLinkOffset.x, m_vTransform.y + m_vLinkOffset.y), 40,
                           PVRTVec3(1.0f, 220.0f / 255, 1.0f / 255), 1, 1, &text);
}

void CXItem::OnDrawCoolTime() {
    if (!m_bDrawCoolTime) return;
    // The card frame; the unit icon inside it belongs to the scene's icon drawers.
    const float sx = m_vScale.x;
    XRenderDESC frame;
    frame.bProjection = m_bProjection;
    frame.fProjectionZ = m_vTransform.z + m_vDrawOffset.z;
    CXRender2D::DrawSprite(760, m_vTransform.x + m_vDrawOffset.x, m_vTransform.y + m_vDrawOffset.y, 0.8f * sx,
                           0.8f * sx, 0, 0, &frame);
}
