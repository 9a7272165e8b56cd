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

// How a slot picks the last digits of its piece's variant (1 + 100 m + pick).
enum EPick {
    PICK_INDEX,   // the costume index k
    PICK_VARIANT, // the unit's costume variant j (158's three consecutive slots)
    PICK_ROLL,    // a roll of its own among the iChoices pieces of its part
};

// One slot: where the replaced part sits in the unit's own texture, its part number m and the costume
// set its piece comes from (0: the row's set).
struct XCostumeSlot {
    float x, y;
    int iPart;
    int iSet = 0;
    EPick ePick = PICK_INDEX;
    int iChoices = 1;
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

// The demo art's slot places, head first and then down the body.
constexpr float c_fSlotX[] = {413, 188, 3, 89, 3, 76};
constexpr float c_fSlotY[] = {13, 359, 300, 312, 403, 402};

constexpr XCostumeSlot Slot(int i, int iPart, int iSet = 0, EPick ePick = PICK_INDEX, int iChoices = 1) {
    return {c_fSlotX[i], c_fSlotY[i], iPart, iSet, ePick, iChoices};
}
// The slot of a per-slot roll: part m of set, among n pieces.
constexpr XCostumeSlot Roll(int i, int iSet, int iPart, int n) {
    return Slot(i, iPart, iSet, PICK_ROLL, n);
}

// Units 106-108 keep the costume art's own slot list; the other costumed enemies use the demo art's
// slot layout. Sets 36, 39 and 131..136 are the part sheets of enemies 142, 145 and 237..242, whose piece
// counts per part the rolls of 237-243 follow.
const XCostumeRow kCostumeRows[] = {
    {106, 106, 50, 1, 0, 1, 1, {Slot(0, 0)}},
    {107, 107, 50, 10, 1, 1, 6, {Slot(0, 0), Slot(1, 1), Slot(2, 2), Slot(3, 3), Slot(4, 4), Slot(5, 5)}},
    {108, 108, 50, 6, 2, 1, 5, {Slot(0, 0), Slot(2, 2), Slot(3, 3), Slot(4, 4), Slot(5, 5)}},
    {132, 133, 40, 14, 36, 0, 2, {Slot(0, 0), Slot(1, 1)}},
    {134, 134, 40, 16, 36, 0, 2, {Slot(0, 0), Slot(1, 1)}},
    {142, 143, 40, 14, 36, 0, 2, {Slot(0, 0), Slot(1, 1)}},
    {144, 144, 40, 16, 36, 0, 2, {Slot(0, 0), Slot(1, 1)}},
    {145, 145, 40, 6, 36, 0, 2, {Slot(0, 0), Slot(1, 6, 39)}},
    {146, 146, 100, 13, 36, 0, 2, {Slot(0, 0), Slot(1, 1)}},
    {151, 151, 40, 14, 36, 0, 2, {Slot(0, 0), Slot(1, 1)}},
    {156, 156, 100, 12, 36, 0, 2, {Slot(0, 0), Slot(1, 1)}},
    {157, 157, 100, 17, 36, 0, 2, {Slot(0, 0), Slot(1, 1)}},
    {158,
     158,
     100,
     13,
     36,
     0,
     5,
     {Slot(0, 0), Slot(1, 1), Slot(2, 5, 0, PICK_VARIANT), Slot(3, 6, 0, PICK_VARIANT), Slot(4, 7, 0, PICK_VARIANT)}},
    {231, 231, 40, 15, 125, 0, 2, {Slot(0, 0), Slot(1, 1)}},
    {232, 232, 40, 17, 125, 0, 2, {Slot(0, 0), Slot(1, 1)}},
    {233, 233, 40, 24, 125, 0, 2, {Slot(0, 0), Slot(1, 1)}},
    {234, 234, 40, 28, 125, 0, 2, {Slot(0, 0), Slot(1, 1)}},
    {235, 235, 40, 17, 125, 0, 2, {Slot(0, 0), Slot(1, 1)}},
    {236, 236, 40, 18, 125, 0, 2, {Slot(0, 0), Slot(1, 1)}},
    {237, 237, 40, 8, 131, 0, 2, {Roll(0, 131, 0, 1), Roll(1, 131, 3, 3)}},
    {238, 238, 40, 13, 131, 0, 2, {Roll(0, 131, 0, 1), Roll(1, 132, 1, 4)}},
    {239, 239, 40, 13, 131, 0, 2, {Roll(0, 131, 0, 1), Roll(1, 133, 2, 6)}},
    {240, 240, 40, 13, 131, 0, 3, {Roll(0, 131, 0, 1), Roll(1, 133, 2, 6), Roll(2, 134, 2, 4)}},
    {241, 241, 40, 15, 131, 0, 4, {Roll(0, 131, 0, 1), Roll(1, 132, 1, 4), Roll(2, 133, 3, 5), Roll(3, 135, 2, 2)}},
    {242, 242, 40, 15, 131, 0, 4, {Roll(0, 131, 0, 1), Roll(1, 133, 2, 6), Roll(2, 134, 1, 3), Roll(3, 136, 0, 2)}},
    {243, 243, 40, 15, 131, 0, 2, {Roll(0, 131, 0, 1), Roll(1, 132, 1, 4)}},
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
    bool bPositionsOnly = false;
    if (iType == 158) {
        p->m_iCostumeVariant = std::rand() % 4;
        bPositionsOnly = CXSurface::IsRandom(100, 40);
    }
    const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    for (int i = 0; i < row->iSlots && i < p->m_iModuleCount; ++i) {
        const XCostumeSlot& slot = row->vSlots[i];
        XPartsModule& m = p->m_pXModule[i];
        if (bPositionsOnly) {
            m.vSrcPos = PVRTVec2(slot.x, slot.y);
            continue;
        }
        int pick = k;
        if (slot.ePick == PICK_VARIANT) pick = p->m_iCostumeVariant;
        if (slot.ePick == PICK_ROLL) pick = std::rand() % slot.iChoices;
        XRenderDESC desc;
        VXSPRITE* piece = nullptr;
        const int set = slot.iSet != 0 ? slot.iSet : row->iSet;
        if (playType) playType->GetBattleEnemyCostume(desc, 1, set, 1, 1 + 100 * slot.iPart + pick, piece);
        // The slots after a missing piece stay empty.
        if (!piece) break;
        m.vSrcPos = PVRTVec2(slot.x, slot.y);
        m.pBitmap = desc.pBitmap;
        m.fAlpha = 255;
    }
}
