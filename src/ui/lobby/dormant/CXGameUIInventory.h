// A named sprite item of an older lobby list that nothing builds, with a dimming mask.
#pragma once

#include "constants/LayoutConstants.h"
#include "render/PVRTVec.h"
#include "render/XRenderDESC.h"
#include "ui/lobby/dormant/CXDormantListEntry.h"

#include <string>

struct VXSPRITE;

class CXGameUIInventory : public CXDormantListEntry {
public:
    static constexpr int c_iNameBytes = 128;

    CXGameUIInventory();
    void OnDeactive() {}

    // The bank's sprite of that id, kept and answered.
    VXSPRITE* Create2D(int id);
    void DrawSprite();
    // A half-dark rectangle over the item while the mask is shown.
    void DrawMask();
    // Keeps at most 127 characters.
    void SetName(const std::string& name);
    // 1 for the very same stored bytes.
    int GetCompareName(const std::string& name) const;

    PVRTVec3 m_vPos{0, 0, 0};
    PVRTVec3 m_vSize = c_vInventoryPos[2];
    PVRTVec3 m_vScale{1, 1, 1};
    VXSPRITE* m_pSprite = nullptr;
    XRenderDESC m_XRenderDESC; // zero-filled, alpha too
    char m_szName[c_iNameBytes] = {};
    int m_bMaskHidden = 1;
};
