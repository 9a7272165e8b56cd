/*
 * Looks up a sprite by id, draws it or a dimming rectangle at the item's position, and keeps a
 * fixed-size name to compare against.
 */
#include "ui/lobby/dormant/CXGameUIInventory.h"

#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "shell/CXGames.h"

#include <cstdio>
#include <cstring>

CXGameUIInventory::CXGameUIInventory() {
    // Zero-filled, not the descriptor's own defaults.
    std::memset(static_cast<void*>(&m_XRenderDESC), 0, sizeof m_XRenderDESC);
}

VXSPRITE* CXGameUIInventory::Create2D(int id) {
    CXSprite* bank = CXGames::GetSprite();
    m_pSprite = bank ? bank->GetAppendSDF(id) : nullptr;
    return m_pSprite;
}

void CXGameUIInventory::DrawSprite() {
    XRenderDESC desc = m_XRenderDESC;
    CXRender2D::DrawSpriteSDF(m_pSprite, m_vPos, PVRTVec3(0, 0, 0), m_vScale, &desc);
}

void CXGameUIInventory::DrawMask() {
    if (m_bMaskHidden != 0) return;
    // The position is the middle of the item: x 100 with width 40 starts the rectangle at 80.
    CXRender2D::DrawRect(m_vPos.x - m_vSize.x / 2, m_vPos.y - m_vSize.y / 2, m_vSize.x, m_vSize.y,
                         PVRTVec4(0, 0, 0, 0.5f), nullptr);
}

void CXGameUIInventory::SetName(const std::string& name) {
    // A longer name is cut and still ends in a zero byte.
    std::snprintf(m_szName, sizeof m_szName, "%s", name.c_str());
}

int CXGameUIInventory::GetCompareName(const std::string& name) const {
    const size_t length = std::strlen(m_szName);
    // Lengths are compared first, so a name that was cut on storing does not match its full form.
    return length == name.size() && std::memcmp(m_szName, name.data(), length) == 0 ? 1 : 0;
}
