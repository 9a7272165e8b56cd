// The random costume of some enemies: replacement sprite parts from the costume sets of the battle
// sprite list of the enemy side.
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXCreateObj.h"
#include "render/CXSurface.h"
#include "render/XPartsModule.h"
#include "render/XRenderDESC.h"
#include "render/VXSPRITE.h"
#include "state/CXGameUIPlayType.h"

#include <cstdlib>

namespace {

// One slot: where the replaced part sits in the unit's own texture, and its part number m (the piece's
// variant is 1 + 100 m + index).
struct XCostumeSlot {
    float x, y;
    int iPart;
};

struct XCostumeRow {
    int iFirst, iLast;
    int iPercent; // 100: always
    int iModules;
    int iSet;        // costume set
    int bFixedIndex; // the index is 0 and m_bCostume is set (units 106-108)
    int iSlots;
    XCostumeSlot vSlots[6];
};

// Units 106-108 keep the costume art's own slot list; the other costumed enemies use the demo art's
// slot layout (the first part at the unit's head, then down the body).
const XCostumeRow kCostumeRows[] = {
    {106, 106, 50, 1, 0, 1, 1, {{413, 13, 0}}},
    {107, 107, 50, 10, 1, 1, 6, {{413, 13, 0}, {188, 359, 1}, {3, 300, 2}, {89, 312, 3}, {3, 403, 4}, {76, 402, 5}}},
    {108, 108, 50, 6, 2, 1, 5, {{413, 13, 0}, {3, 300, 2}, {89, 312, 3}, {3, 403, 4}, {76, 402, 5}}},
    {132, 133, 40, 14, 36, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {134, 134, 40, 16, 36, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {142, 143, 40, 14, 36, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {144, 144, 40, 16, 36, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {145, 145, 40, 6, 36, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {146, 146, 100, 13, 36, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {151, 151, 40, 14, 36, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {156, 156, 100, 12, 36, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {157, 157, 100, 17, 36, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {158, 158, 100, 13, 36, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {231, 231, 40, 15, 125, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {232, 232, 40, 17, 125, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {233, 233, 40, 24, 125, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {234, 234, 40, 28, 125, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {235, 235, 40, 17, 125, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {236, 236, 40, 18, 125, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {237, 237, 40, 8, 131, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {238, 238, 40, 13, 131, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {239, 242, 40, 13, 131, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
    {243, 243, 40, 15, 131, 0, 2, {{413, 13, 0}, {188, 359, 1}}},
};

const XCostumeRow* FindRow(int id) {
    for (const XCostumeRow& r : kCostumeRows)
        if (id >= r.iFirst && id <= r.iLast) return &r;
    return nullptr;
}

} // namespace

void CXCreateObj::SetCostume(CXPlayer* p, int iType) {
    const XCostumeRow* row = FindRow(iType);
    if (!row) return;
    if (row->iPercent < 100 && !CXSurface::IsRandom(100, row->iPercent)) return;
    p->CreateModule(row->iModules);
    int k = 0;
    if (row->bFixedIndex) {
        p->m_bCostume = 1;
    } else {
        k = std::rand() % 12;
        p->m_iCostumeIndex = k;
    }
    if (iType == 158) p->m_iCostumeVariant = std::rand() % 4;
    const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    for (int i = 0; i < row->iSlots && i < p->m_iModuleCount; ++i) {
        const XCostumeSlot& slot = row->vSlots[i];
        XRenderDESC desc;
        VXSPRITE* piece = nullptr;
        if (playType) playType->GetBattleEnemyCostume(desc, 1, row->iSet, 1, 1 + 100 * slot.iPart + k, piece);
        // The slots after a missing piece stay empty.
        if (!piece) break;
        XPartsModule& m = p->m_pXModule[i];
        m.vSrcPos = PVRTVec2(slot.x, slot.y);
        m.pBitmap = desc.pBitmap;
        m.fAlpha = 255;
    }
}
