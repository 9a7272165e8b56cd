// The unit icons of a deck button: heroes by a per-hero placement table, heroes on a mechanic, droids,
// bugs and devils.
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXStateLoader.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameExt.h"
#include "shell/CXSystemBasic.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/CreateButtonAccess.h"
#include "ui/battle/HeroIconRows.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>

namespace {

using namespace create_button;
using hero_icon::HeroIconRow;
using hero_icon::XHeroIconRow;

// One placement of a hero riding a mechanic: fX and fY shift the sheet from the button's position,
// fScale sizes it, and iModules is how many times the rider's bitmap is appended to the draw.
struct XMechanicIconRow {
    float fX, fY, fScale;
    int iModules;
};
// Indexed by mechanic id minus 140000, so this table serves 140000 to 140002. Another id takes the
// default row, which has no shift, full scale and one module. A new mechanic needs a row here and
// a wider range test in DrawMechanicRider.
constexpr XMechanicIconRow c_XMechanicIcons[] = {{-10, 24, 0.33f, 9}, {-12, 16, 0.36f, 4}, {-5, 10, 0.30f, 5}};
constexpr XMechanicIconRow c_XMechanicIconDefault = {0, 0, 1.0f, 1};
// Where the rider's part modules sit on the mechanic sheets.
const PVRTVec2 c_vMechanicModulePoint(8, 6);
// Heroes that show their own body module, in a box of this size.
struct XRiderBodyRow {
    int iHero;
    PVRTVec2 vBox;
};
// Keyed by hero number, which is the zero-based hero index plus one. The dark tint table further
// down uses the zero-based index instead.
const XRiderBodyRow c_XRiderBodies[] = {{38, PVRTVec2(110, 104)}, {43, PVRTVec2(110, 104)}, {39, PVRTVec2(110, 110)}};

// The hero's saved costume (the costume slot's level in the game-extension record).
int SavedCostume(int hero) {
    // The hero is a zero-based index and is not range-checked here, so callers clamp it first.
    // Without a file or extension record the result is costume 0. The stored level is a float and
    // is truncated.
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
    return ext ? static_cast<int>(ext->m_XUnits[0][hero].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV) : 0;
}

// The family icon box: 85 x 83 (held 93.5 x 90) from (x - 42.5, y - 51) (held (x - 46.75, y - 54.5)).
PVRTVec4 FamilyClip(PVRTVec3 pos, bool held) {
    using namespace hero_icon;
    // The result is left, top, width, height. Both boxes are centred on pos.x: held, 46.75 is half
    // of 93.5, so the box widens evenly to both sides by the same 1.1 that the icons grow by.
    return held ? PVRTVec4(pos.x - 46.75f, pos.y - 54.5f, 93.5f, 90)
                : PVRTVec4(pos.x + c_fCardLeft, pos.y + c_fCardTop, c_fCardWidth, c_fCardHeight);
}

// Heroes drawn dark keep a tint of their own (hero index = hero id - 1).
struct XDarkTintRow {
    int iHero;
    PVRTVec4 vColour;
};
// Searched only by DrawRenderPlayerIcon, and only for blend 2 with the exact colour (0, 0, 0, 1).
// A hero missing here keeps that plain colour.
const XDarkTintRow c_XDarkTints[] = {
    {17, c_vColorUnit[0]}, {18, c_vColorUnit[0]},
    {20, c_vColorUnit[0]}, {21, c_vColorUnit[0]},
    {27, c_vColorUnit[0]}, {28, c_vColorUnit[0]},
    {25, c_vColorUnit[2]}, {26, c_vColorUnit[2]},
    {30, c_vColorUnit[1]},
};

// Turns side 0's cooling tick into a blend strength: tick 1 gives 20, tick 5 gives 100 and tick 11
// gives 220. From tick 12 on, at tick 0, or without a side record or enable flag, it is 0.
int CoolingGlow(int enable) {
    const XBattleGAS* g0 = Side(0);
    const int v = g0 ? g0->m_iCoolingTick : 0;
    return enable && v >= 1 && v <= 11 ? std::min(20 * v, 255) : 0;
}

} // namespace

void CXGameUIBattleCreateButton::DrawHeroIcon(PVRTVec3 pos, int animate) {
    // This method and DrawMechanicIcon test m_iMechanicID in opposite ways, so for one button at
    // most one of them draws.
    if (!m_bEnable || m_iMechanicID != 0) return;
    // The button's id is one-based here. Everything that takes a zero-based index below gets i -
    // 1, which the clamp keeps within 0 to 61.
    const int i = std::clamp(m_iID, 1, 62);
    const XHeroIconRow& row = HeroIconRow(i);
    const bool held = m_pTouch && m_pTouch[1] != 0;
    XRenderDESC desc;
    desc.iCurMotion = 1;
    desc.iBlendEx = CoolingGlow(m_bEnable);
    PVRTVec4 colour = c_vColorGray70;
    if (!CXGameUIShop::IsPlayGameVersion()) {
        // Blend 2 is also half of the condition under which DrawRenderPlayerIcon looks for a
        // hero's own dark tint.
        desc.iBlend = 2;
        // Asked by the hero number itself, as the lobby and the battle's units ask.
        if (!CXGameUIShop::IsPlayGamePlayer(i, 1)) colour = c_vColorGray10;
    }
    // A hero in its saved costume is drawn from the costume's sheet, at 0.75 on the button itself.
    VXSPRITE* costume = nullptr;
    // The costume lookup gets a throwaway descriptor, so whatever it writes there does not reach
    // the one used for drawing. Only the sprite pointer is kept, and it stays null when no costume
    // is found.
    if (const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton) {
        XRenderDESC probe;
        playType->GetBattleCostume(probe, 0, i - 1, SavedCostume(i - 1), costume);
    }
    // With a costume, the table's scale and offset and the held enlargement are all left out.
    // Otherwise a row scale of 0.5 becomes 0.55 while the button is held.
    const float scale = costume ? 0.75f : row.fScale * (held ? 1.1f : 1.0f);
    const PVRTVec3 at = costume ? PVRTVec3(pos.x, pos.y, 0) : PVRTVec3(pos.x + row.fX, pos.y + row.fY, 0);
    // Passing tick 0 when not animating pins the icon to the frame of tick 0. Use type 2 sets
    // holdFrame, which keeps the frame choice in DrawRenderPlayerIcon from running at all.
    DrawRenderPlayerIcon(i - 1, desc, animate ? m_iTick : 0, 0, 0, m_iUseType == 2, costume, at,
                         PVRTVec3(scale, scale, scale), colour, PVRTVec2(0, 0), PVRTVec2(0, 0), 1.0f);
}

void CXGameUIBattleCreateButton::DrawMechanicIcon(PVRTVec3 pos) {
    if (!m_bEnable || m_iMechanicID == 0) return;
    const bool held = m_pTouch && m_pTouch[1] != 0;
    CXGameUIScene* scene = Scene();
    // Mechanic 140001 asks the scene for sheet 1. A null scene passes a null sheet, on which
    // DrawMechanicRider returns without drawing. The hero goes in as a zero-based index, unlike in
    // DrawHeroIcon's table lookup.
    DrawMechanicRider(scene ? scene->GetSpriteMechanic(m_iMechanicID - 140000) : nullptr, m_iMechanicID,
                      std::clamp(m_iID - 1, 0, 61), m_iTypeBase, pos, 1.0f, held ? 1.1f : 1.0f, FamilyClip(pos, held),
                      m_iTick);
}

void CXGameUIBattleCreateButton::DrawMechanicRider(VXSPRITE* sheet, int mechanicID, int hero, int side, PVRTVec3 pos,
                                                   float offset, float size, PVRTVec4 clip, long long tick) {
    const int m = mechanicID - 140000;
    const XMechanicIconRow& row = m >= 0 && m <= 2 ? c_XMechanicIcons[m] : c_XMechanicIconDefault;
    // This test comes before any module is appended, so the early return leaves nothing to
    // release. It also guarantees that pMotion[0] may be read below.
    if (!sheet || !sheet->pMotion || sheet->nSprCount < 1) return;
    XRenderDESC desc;
    // The rider: its costume picture, else its battle sheet's.
    VXSPRITE* rider = nullptr;
    if (const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton) {
        XRenderDESC probe;
        playType->GetBattleCostume(probe, side, hero, SavedCostume(hero), rider);
        // The side is checked before it indexes the per-side sprite lists. Those lists are
        // searched by hero number, hence the plus one.
        if (!rider && side >= 0 && side < CXGameUIPlayType::ID_BATTLE_SIDES)
            rider = CXGameUIPlayType::FindSprite(playType->m_pvBattlePlayer[side], hero + 1);
    }
    if (rider && rider->pBitmap) {
        const XRiderBodyRow* body = nullptr;
        for (const XRiderBodyRow& r : c_XRiderBodies)
            if (r.iHero == hero + 1) body = &r;
        // The same rider bitmap is appended iModules times, nine for mechanic 140000. The
        // descriptor starts fresh, so entry i is the module just added, and its box has to be set
        // after the append.
        for (int i = 0; i < row.iModules; ++i) {
            desc.AppendModule(c_vMechanicModulePoint, rider->pBitmap, nullptr);
            if (body) desc.pPartsModule[i].vSrcReplaceSize = body->vBox;
        }
    }
    desc.iCurFrame = CXGameUIScene::GetFrameOfTick(tick, sheet->pMotion[0].fDelay, sheet->pMotion[0].nFrameCount);
    const float s = row.fScale * size;
    // The clip must be ended with the same box after the draw, and the descriptor released only
    // once the draw has used its modules.
    CXSurface::OnBeginClip(clip);
    CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(pos.x + row.fX * offset, pos.y + row.fY * offset, 0), PVRTVec3(),
                              PVRTVec3(s, s, s), &desc);
    CXSurface::OnEndClip(clip);
    desc.Release();
}

void CXGameUIBattleCreateButton::DrawFamilyIcon(int family, PVRTVec3 pos) {
    if (!m_bEnable) return;
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    // The family's ids start at 740 + 10 * family: 750 for family 1, 760 for 2, 770 for 3. So id
    // 761 gives n = 1, and ids outside the pair are pulled to the nearer end.
    const int n = std::clamp(m_iID - (740 + 10 * family), 0, 1);
    const bool held = m_pTouch && m_pTouch[1] != 0;
    float s = 0;
    PVRTVec3 at = pos;
    if (family == 1) {
        s = (n == 0 ? 0.45f : 0.40f) * 1.1f;
        at = PVRTVec3(pos.x - 11, pos.y + 27.5f, 0);
    } else if (family == 2) {
        s = (n == 0 ? 0.45f : 0.37f) * 1.1f;
        at = PVRTVec3(pos.x - 5.5f, pos.y + (n == 0 ? 16.5f : 22), 0);
    } else {
        // Family 3 also multiplies by the scale of its stat row, 10301 or 10302 in table 1.
        // Without that row the factor is 1, so n = 0 gives 1.9 * 0.55 = 1.045.
        const CXStateLoader* stats = CXStateLoader::ms_pSingleton;
        const XStatePlayer* row = stats ? stats->GetXState(1, 10301 + n) : nullptr;
        s = (n == 0 ? 1.9f : 1.7f) * 0.55f * (row ? row->fScale : 1.0f);
        at = PVRTVec3(pos.x - 20, pos.y + 45, 0);
    }
    if (held) s *= 1.1f;
    XRenderDESC desc;
    desc.iCurMotion = 1;
    // The blend mode changes only while there is a glow; at strength 0 the descriptor keeps its
    // default blend.
    if (const int glow = CoolingGlow(m_bEnable)) {
        desc.iBlend = 3;
        desc.iBlendEx = glow;
    }
    const PVRTVec4 clip = FamilyClip(pos, held);
    const PVRTVec3 scale(s, s, s);
    if (family == 1) scene->DrawRenderDroidsIcon(n, at, scale, desc, clip, m_iTick, 0, 0, m_iTypeBase);
    if (family == 2) scene->DrawRenderBugsIcon(n, at, scale, desc, clip, m_iTick, 0, 0, m_iTypeBase);
    if (family == 3) scene->DrawRenderDevilsIcon(n, at, scale, desc, clip, m_iTick, 0, 0, m_iTypeBase);
}

void CXGameUIBattleCreateButton::DrawDroidsIcon(PVRTVec3 pos) { DrawFamilyIcon(1, pos); }
void CXGameUIBattleCreateButton::DrawBugsIcon(PVRTVec3 pos) { DrawFamilyIcon(2, pos); }
void CXGameUIBattleCreateButton::DrawDevilsIcon(PVRTVec3 pos) { DrawFamilyIcon(3, pos); }

// Resolves the stat row, the sprite, the tint and the frame in that order, then hands them to the
// scene. The row and the sprite are kept in m_pXState and m_pSprite and looked up only while null,
// so both must be cleared when the button is to show another hero.
void CXGameUIBattleCreateButton::DrawRenderPlayerIcon(int h, XRenderDESC& desc, long long tick, int ownSprite,
                                                      int costumeSlot, int holdFrame, VXSPRITE* sprite, PVRTVec3 pos,
                                                      PVRTVec3 scale, PVRTVec4 colour, PVRTVec2 clipOrigin,
                                                      PVRTVec2 clipSize, float frameTime) {
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    // Only this path clamps h. With ownSprite set, h arrives as given, which is why the portrait
    // lookup below tests its range again.
    if (!ownSprite) {
        h = std::clamp(h, 0, 61);
        CXFileIO* io = CXSystemBasic::GetFileIO();
        const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
        // A hero not yet open gets extra blend 4, replacing any cooling glow the caller put there.
        if (ext && ext->m_XUnits[0][h].bOpen == 0) desc.iBlendEx = 4;
    }
    if (!m_pXState) {
        const CXStateLoader* stats = CXStateLoader::ms_pSingleton;
        m_pXState = const_cast<XStatePlayer*>(stats ? stats->GetXState(0, h + 1) : nullptr);
    }
    if (!m_pXState) return;
    // A sprite passed in replaces the stored one and stays stored, so later calls without a sprite
    // go on using it.
    if (sprite) m_pSprite = sprite;
    if (!m_pSprite) {
        // The slot's battle list by sprite id, else entry h of the shop's hero portraits (only while h is
        // below its size).
        const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
        const bool slotOK = costumeSlot >= 0 && costumeSlot < CXGameUIPlayType::ID_BATTLE_SIDES;
        if (playType && slotOK) m_pSprite = CXGameUIPlayType::FindSprite(playType->m_pvBattlePlayer[costumeSlot], h + 1);
        if (!m_pSprite && playType) {
            const std::vector<VXSPRITE*>& heroes = playType->m_pvShopPlayer[0];
            if (h >= 0 && static_cast<size_t>(h) < heroes.size()) m_pSprite = heroes[h];
        }
    }
    desc.vColor = colour;
    if (desc.iBlend == 2 && colour.x == 0 && colour.y == 0 && colour.z == 0 && colour.w == 1)
        for (const XDarkTintRow& r : c_XDarkTints)
            if (r.iHero == h) desc.vColor = r.vColour;
    // The motion index is checked before pMotion is read. A frameTime of 0 counts as 1, so it
    // never makes the frame delay zero. Setting holdFrame afterwards tells the scene that the
    // frame has been chosen.
    if (!holdFrame && m_pSprite && m_pSprite->pMotion && desc.iCurMotion < m_pSprite->nSprCount) {
        const VXSPRITEMOTION& mo = m_pSprite->pMotion[desc.iCurMotion];
        desc.iCurFrame = CXGameUIScene::GetFrameOfTick(tick, (frameTime != 0 ? frameTime : 1) * mo.fDelay, mo.nFrameCount);
        holdFrame = 1;
    }
    scene->DrawRenderPlayerIcon(h, pos, scale, desc, PVRTVec4(clipOrigin.x, clipOrigin.y, clipSize.x, clipSize.y), tick,
                                frameTime, 1, m_iTypeBase, holdFrame, m_pSprite);
}
