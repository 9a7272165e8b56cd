// Enemy costume modules: each part image of a costume variant laid over a fixed place of the unit's sheet.
#include "stage/CXGameUIStage.h"

#include "battle/core/CXPlayer.h"
#include "platform/Texture.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XPartsModule.h"
#include "render/XRenderDESC.h"
#include "state/CXGameUIPlayType.h"

#include <algorithm>
#include <vector>

namespace {

// Dresses an enemy unit in a costume variant or, when called without a unit, requests the images
// that a later dressing looks up. Variants count from 1, and 0 leaves everything as it is. Request
// and lookup build the same key (side 1, type - 106, variant - 1, part code), so a change to one
// must be made in the other. With a unit, SetEnemyBattleCostumeStage either appends one module to
// those the unit has or lets DressParts replace the whole array, with the tables below supplying
// the places.
constexpr int c_iCostumeSide = 1;
constexpr int c_iMaxParts = 9;
constexpr PVRTVec2 c_vDefaultPos{413, 13};

struct XCostumeParts {
    int iType;
    int nParts;
    // Entries a row leaves out are zero and so mean the default place: type 116 has 8 parts but
    // lists five places, so a loaded image for part 5 lands on (413, 13).
    PVRTVec2 vPos[c_iMaxParts]; // (0, 0): the default place
};

// Types and their parts when the part image is loaded (109 takes a seventh part with variant 5).
constexpr XCostumeParts kParts[] = {
    {108, 2, {{413, 13}, {170, 208}}},
    {109, 6, {{373, 32}, {184, 224}, {321, 223}, {435, 223}, {572, 224}, {413, 13}, {10, 476}}},
    {115, 9, {{351, 22}, {511, 2}, {323, 176}, {249, 319}, {371, 319}, {498, 321}, {597, 318}, {12, 477}, {21, 301}}},
    {116, 8, {{529, 21}, {327, 3}, {762, 9}, {309, 213}, {3, 306}}},
    {117, 6, {{575, 16}, {345, 14}, {863, 3}, {286, 236}, {719, 203}, {4, 308}}},
    {118, 4, {{342, 2}, {559, 6}, {804, 5}, {841, 150}}},
    {124, 3, {{328, 9}, {340, 186}, {398, 185}}},
    {125, 1, {{331, 6}}},
    {159, 6, {{511, 18}, {174, 303}, {11, 309}, {532, 402}, {313, 547}, {413, 13}}},
    {174, 3, {}},
};

// Shifts the destination of a part whose image was found; both variant bounds are inclusive. Part
// 3 of type 116 moves by -90 in variants 5 and 6 and stays put in variant 4.
struct XCostumeAdjust {
    int iType, iPart, iVariantMin, iVariantMax;
    int x, y;
};

constexpr XCostumeAdjust kAdjusts[] = {
    {116, 0, 5, 6, 30, 0},   {116, 3, 5, 6, -90, 0},  {116, 4, 5, 6, -80, -20}, {117, 0, 3, 3, 0, -10},
    {124, 0, 2, 2, 0, 15},   {125, 0, 3, 3, -25, 0},  {125, 0, 4, 4, 25, 0},    {125, 0, 5, 5, -130, -15},
    {125, 0, 6, 6, -105, -15},
};

// Parts whose image is not loaded; bOwnSheet: the rectangle comes from the unit's own battle sheet.
struct XCostumeMissing {
    int iType, iVariant, iPart; // iVariant 0: any
    PVRTVec2 vPos;
    int bOwnSheet;
    // Source x, y, width and height, in that order: DressParts passes the first two as position
    // and the last two as size.
    float rect[4];
};

constexpr XCostumeMissing kMissing[] = {
    {108, 0, 0, {413, 13}, 0, {}},
    {109, 0, 5, {17, 317}, 0, {}},
    {116, 0, 5, {190, 227}, 0, {}},
    {116, 0, 6, {507, 182}, 0, {}},
    {116, 0, 7, {506, 317}, 0, {}},
    {159, 0, 5, {442, 5}, 0, {}},
    {174, 2, 0, {699, 186}, 1, {860, 185, 158, 346}},
    {174, 2, 1, {511, 18}, 1, {895, 4, 120, 122}},
    {174, 2, 2, {442, 5}, 0, {}},
};

// Appended module of the one-part types that add to the modules they have.
struct XCostumeAppend {
    int iType;
    PVRTVec2 vPos;
};

constexpr XCostumeAppend kAppends[] = {{132, {43, 521}}, {133, {43, 521}}, {134, {45, 390}}, {135, {5, 390}}};

const XCostumeParts* FindParts(int type) {
    for (const XCostumeParts& p : kParts)
        if (p.iType == type) return &p;
    return nullptr;
}

// The seventh place in the row of type 109 is reached only through this exception. A type without
// a row counts as one part.
int GetPartCount(int type, int variant) {
    if (type == 109 && variant == 5) return 7;
    const XCostumeParts* parts = FindParts(type);
    return parts ? parts->nParts : 1;
}

// Part 0 gives 1, part 1 gives 101 and part 6 gives 601.
int GetPartCode(int part) { return 100 * part + 1; }

_MyBitmap* FindPartImage(int type, int variant, int part) {
    CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    if (!play) return nullptr;
    XRenderDESC desc;
    // Starts as null, so a lookup that hands back no sprite ends as a null image.
    VXSPRITE* sprite = nullptr;
    play->GetBattleEnemyCostume(desc, c_iCostumeSide, type - 106, variant - 1, GetPartCode(part), sprite);
    return sprite ? sprite->pBitmap : nullptr;
}

// The loaded battle sheet of the unit's own type: the enemy side's first, then the player side's.
_MyBitmap* FindOwnSheet(int type) {
    CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    if (!play) return nullptr;
    for (int side : {1, 0})
        if (VXSPRITE* s = CXGameUIPlayType::FindSprite(play->m_pvBattlePlayer[side], type)) return s->pBitmap;
    return nullptr;
}

void SetImage(XPartsModule& m, _MyBitmap* bitmap, PVRTVec2 srcPos, PVRTVec2 srcSize) {
    m.pBitmap = bitmap;
    m.vSrcReplace = srcPos;
    m.vSrcReplaceSize = srcSize;
}

void SetWholeImage(XPartsModule& m, _MyBitmap* bitmap) {
    const plat::Texture* t = bitmap->pTexture;
    SetImage(m, bitmap, {0, 0},
             t ? PVRTVec2(static_cast<float>(t->GetPixelWidth()), static_cast<float>(t->GetPixelHeight())) : PVRTVec2());
}

// Rebuilds the module array with one blank module after the ones the unit has; returns its index.
int AppendModule(CXObj& unit) {
    if (!unit.m_pXModule) unit.CreateModule(1);
    const int k = unit.m_iModuleCount;
    std::vector<XPartsModule> kept(unit.m_pXModule, unit.m_pXModule + k);
    delete[] unit.m_pXModule;
    // Pointer and count are cleared together so that CreateModule does not meet the deleted array.
    unit.m_pXModule = nullptr;
    unit.m_iModuleCount = 0;
    unit.CreateModule(k + 1);
    std::copy(kept.begin(), kept.end(), unit.m_pXModule);
    return k;
}

// Unlike AppendModule, this drops the modules the unit had. Each part then takes either its loaded
// image or, failing that, its row in kMissing.
void DressParts(CXPlayer& unit, int type, int variant) {
    const int n = GetPartCount(type, variant);
    delete[] unit.m_pXModule;
    unit.m_pXModule = nullptr;
    unit.m_iModuleCount = 0;
    unit.CreateModule(n);
    unit.m_iCostumeID = variant - 1;
    const XCostumeParts* parts = FindParts(type);
    for (int i = 0; i < n; ++i) {
        XPartsModule& m = unit.m_pXModule[i];
        // The index check keeps vPos[i] inside its array, whatever the part count says.
        if (_MyBitmap* image = FindPartImage(type, variant, i); image && i < c_iMaxParts) {
            m.vSrcPos = c_vDefaultPos;
            SetWholeImage(m, image);
            if (parts && (parts->vPos[i].x != 0 || parts->vPos[i].y != 0)) m.vSrcPos = parts->vPos[i];
            for (const XCostumeAdjust& a : kAdjusts) {
                if (a.iType != type || a.iPart != i || variant < a.iVariantMin || variant > a.iVariantMax) continue;
                m.vDstOffset[0] = a.x;
                m.vDstOffset[1] = a.y;
            }
            continue;
        }
        // Without an image the part gets only a place, unless the row asks for a rectangle of the
        // unit's own sheet; if that sheet is not found either, the place still stands.
        for (const XCostumeMissing& r : kMissing) {
            if (r.iType != type || r.iPart != i || (r.iVariant && r.iVariant != variant)) continue;
            m.vSrcPos = r.vPos;
            if (!r.bOwnSheet) continue;
            if (_MyBitmap* sheet = FindOwnSheet(type)) SetImage(m, sheet, {r.rect[0], r.rect[1]}, {r.rect[2], r.rect[3]});
        }
    }
}

} // namespace

int CXGameUIStage::SetEnemyBattleCostumeStage(CXObj* pUnit, int iType, int iVariant) {
    if (iVariant == 0) return 0;
    const bool appends = std::any_of(std::begin(kAppends), std::end(kAppends),
                                     [&](const XCostumeAppend& a) { return a.iType == iType; });
    if (!pUnit) {
        CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
        if (!play || iType == 156 || iType == 174) return 0;
        // Must request the same parts that dressing will look up: the appending types look up part
        // 0 only.
        const int n = appends ? 1 : GetPartCount(iType, iVariant);
        for (int i = 0; i < n; ++i)
            play->CreateBattleEnemyCostume(c_iCostumeSide, iType - 106, iVariant - 1, GetPartCode(i));
        return 0;
    }
    auto* unit = static_cast<CXPlayer*>(pUnit);
    if (appends) {
        const int k = AppendModule(*unit);
        unit->m_iCostumeID = iVariant - 1;
        // The new module and the costume number stay even when the image is not there; the module
        // is then left blank.
        _MyBitmap* image = FindPartImage(iType, iVariant, 0);
        if (!image) return 0;
        XPartsModule& m = unit->m_pXModule[k];
        for (const XCostumeAppend& a : kAppends)
            if (a.iType == iType) m.vSrcPos = a.vPos;
        SetWholeImage(m, image);
        return 0;
    }
    // A unit of type 156 without modules falls through to DressParts instead. Only variant 2 fills
    // the appended module; other variants leave it blank.
    if (iType == 156 && unit->m_pXModule) {
        const int k = AppendModule(*unit);
        unit->m_iCostumeID = iVariant - 1;
        if (iVariant != 2) return 0;
        _MyBitmap* source = FindOwnSheet(156);
        if (!source) source = FindPartImage(156, iVariant, 0);
        if (!source) return 0;
        XPartsModule& m = unit->m_pXModule[k];
        m.vSrcPos = {355, 115};
        SetImage(m, source, {340, 307}, {166, 94});
        // The new module takes over from the one that was last before, which loses its place and
        // image.
        if (k > 0) {
            unit->m_pXModule[k - 1].vSrcPos = {0, 0};
            unit->m_pXModule[k - 1].pBitmap = nullptr;
        }
        return 0;
    }
    DressParts(*unit, iType, iVariant);
    return 0;
}
