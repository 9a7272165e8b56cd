// The troop drops of boxes and airdrops show a fixed part of the dropped unit's own sheet in one module slot:
// the crate of a hero that is picked up (18, 19, 22) or the gear of a trooper that jumps out (20, 21, 23).
#pragma once

#include "battle/core/CXObj.h"
#include "render/VXSPRITE.h"
#include "render/XPartsModule.h"

#include <algorithm>

namespace drop_module {

struct XDropModuleRow {
    int iType;
    float fSrcX, fSrcY;       // the sheet module the slot replaces
    float fX, fY, fW, fH;     // the rectangle drawn in its place, at the sheet's origin
};

inline constexpr XDropModuleRow c_Rows[] = {
    {18, 309, 3, 521, 6, 63, 69},    {19, 321, 6, 18, 717, 102, 109},  {20, 325, 6, 553, 285, 153, 172},
    {21, 7, 404, 465, 836, 322, 186}, {22, 309, 3, 924, 3, 63, 69},     {23, 429, 21, 272, 20, 138, 174},
};

// Adds the slot of unit type iType to o, drawn from sheet's bitmap; other types get nothing. Slots the object
// already has (its breakable parts) are kept ahead of it.
inline void AddDropModule(CXObj& o, int iType, const VXSPRITE* sheet) {
    const auto* row = std::find_if(std::begin(c_Rows), std::end(c_Rows),
                                   [iType](const XDropModuleRow& r) { return r.iType == iType; });
    if (row == std::end(c_Rows)) return;
    const int n = o.m_iModuleCount;
    auto* grown = new XPartsModule[n + 1];
    std::copy(o.m_pXModule, o.m_pXModule + (o.m_pXModule ? n : 0), grown);
    o.ReleaseModule();
    o.m_pXModule = grown;
    o.m_iModuleCount = o.m_iModuleMax = n + 1;
    XPartsModule& m = grown[n];
    m.vSrcPos = PVRTVec2(row->fSrcX, row->fSrcY);
    m.pBitmap = sheet ? sheet->pBitmap : nullptr;
    m.vSrcReplace = PVRTVec2(row->fX, row->fY);
    m.vSrcReplaceSize = PVRTVec2(row->fW, row->fH);
}

} // namespace drop_module
