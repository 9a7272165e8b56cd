// A PVP army drawn as a formation, the small icon of a side's representative, and a mechanic with its
// hero rider.
#include "ui/battle/CXGameUIScene.h"

#include "constants/GameDataTables.h"
#include "platform/Log.h"
#include "platform/Texture.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "shell/CXGames.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/SceneButtons.h"
#include "ui/lobby/pvp/CXGamePVPPlayerSortList.h"
#include "ui/lobby/pvp/PVPFormation.h"

#include <algorithm>

namespace {

// Hero unit numbers run 1..62, while the per-hero tables are indexed 0..61. In this code h is the
// zero-based index, and h + 1 is the number passed to lookups that expect a unit number.
constexpr int kHeroes = 62;
constexpr int kMechanicFirst = 140000;
constexpr int kSheetMechanic = 60;
constexpr int kSheetFace = 71;
constexpr int kSheetBody = 72; // 72..75
constexpr int kLastSlot = 23;
constexpr int kTextureLimit = 4095;

// Size classes of heroes by unit number 1..62.
constexpr int kHeroSizeClass[kHeroes] = {0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 1, 0, 0, 0, 0, 0, 0, 2, 3, 4,
                                         0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 3,
                                         4, 0, 0, 0, 0, 0, 3, 3, 0, 2, 3, 3, 2, 2, 2, 4, 2, 2, 2, 2};
// Lowest unit number of each family, indexed by iFamily. Subtracting it gives a zero-based index
// within the family: unit 761 of family 2 becomes 761 - 760 = 1.
constexpr int kFamilyFirst[4] = {1, 750, 760, 770};

bool IsOpponentSide(int side) { return side % 2 == 1; }

// The formation scale factor and the untinted flag of a hero by unit number (1-based).
float HeroScale(int n) {
    for (int k : {20, 21, 43, 58})
        if (n == k) return 0.8f;
    for (int k : {49, 50, 52, 53, 54, 56, 57})
        if (n == k) return 0.85f;
    return 1.0f;
}
// Not the same set as the scaled heroes: 47 is listed here at full size, while 20, 43 and 58 are
// scaled but keep their blend. A change to one list need not apply to the other.
bool IsUntinted(int n) {
    for (int k : {21, 47, 49, 50, 52, 53, 54, 56, 57})
        if (n == k) return true;
    return false;
}

int UnitNumber(const XGameVSPlayer& e) { return e.UnitID(); }

// The family range is tested first because it guards the index into kFamilyFirst. There is no
// upper bound on the number here, so later code clamps before it indexes a table.
bool IsValidUnitNumber(const XGameVSPlayer& e) {
    return e.iFamily >= 0 && e.iFamily <= 3 && e.UnitID() >= kFamilyFirst[e.iFamily];
}

// A costume bitmap whose texture is too big (or reports a negative size) is not drawn.
bool IsUsableBitmap(const _MyBitmap* bitmap) {
    // A missing bitmap or texture counts as usable, so a costume sprite without a picture is still
    // returned by CostumeSprite and suppresses the body sheet.
    if (!bitmap || !bitmap->pTexture) return true;
    const int w = bitmap->pTexture->GetPixelWidth(), h = bitmap->pTexture->GetPixelHeight();
    return w >= 0 && h >= 0 && w <= kTextureLimit && h <= kTextureLimit;
}

// The costume of a hero: the entry's, for the player a 0 replaced by the equipped one.
int HeroCostume(int side, int h, int64_t costume) {
    // A 0 stands for "look up what is equipped" on side 0 alone; on other sides it is passed on as
    // 0. Side 0 also ends up with 0 when the saved data is not available.
    if (costume != 0 || side != 0) return static_cast<int>(costume);
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->GetClass() : nullptr;
    return ext ? static_cast<int>(ext->m_XUnits[0][h].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV) : 0;
}

// The costume sprite of hero h for side, with its bitmap in desc; null (desc's bitmap cleared) when
// there is none or it is unusable.
VXSPRITE* CostumeSprite(XRenderDESC& desc, int side, int h, int costume) {
    VXSPRITE* sprite = nullptr;
    if (const CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton)
        play->GetBattleCostume(desc, side, h, costume, sprite);
    // The rejected bitmap has to leave desc as well, since the caller goes on to draw another
    // sprite with the same desc.
    if (sprite && !IsUsableBitmap(desc.pBitmap)) {
        desc.pBitmap = nullptr;
        sprite = nullptr;
    }
    return sprite;
}

// The hero's body sheet and motion when it wears no costume.
VXSPRITE* BodySheet(VXSPRITE* const* sheets, int h, XRenderDESC& desc) {
    // The tests take the one-based unit number and the first match wins. If the second test
    // accepts h = 9, the result is sheet 73 with motion 10. Without a match the motion is left as
    // it was and the result is null.
    static int (*const kTests[4])(int) = {CXGameUIStage::IsSpritePlayerIDBody01, CXGameUIStage::IsSpritePlayerIDBody02,
                                          CXGameUIStage::IsSpritePlayerIDBody03, CXGameUIStage::IsSpritePlayerIDBody04};
    for (int k = 0; k < 4; ++k)
        if (kTests[k](h + 1)) {
            desc.iCurMotion = h + 1;
            return sheets[kSheetBody + k];
        }
    return nullptr;
}

} // namespace

namespace pvp_formation {

// The whole-number part of an entry's sort key. A hero's mechanic overrides the hero's own class:
// 140002 gives 4, any other mechanic 0. Out-of-range numbers are clamped, so the table index stays
// within 0..61.
float SizeClass(const XGameVSPlayer& e) {
    switch (e.iFamily) {
    case 0:
        if (e.Mechanic() != 0) return e.Mechanic() == kMechanicFirst + 2 ? 4.0f : 0.0f;
        return static_cast<float>(kHeroSizeClass[std::clamp(UnitNumber(e), 1, kHeroes) - 1]);
    case 1: return std::clamp(UnitNumber(e), 750, 751) == 750 ? 2.0f : 1.0f;
    default: return 0.0f;
    }
}

// Offset of slot i from pos in rows of three, where k is the entry's sort key. Odd sides mirror x
// but not y. For side 1, slot 4, k = 0.04 and s = 1: column 1, row 1, B = 130, so x moves by -(130
// + 40) = -170 and y by 0.04 * -15 + 15 = 14.4.
PVRTVec3 SlotPoint(int side, int i, float k, PVRTVec3 pos, float s) {
    const float dir = IsOpponentSide(side) ? -1.0f : 1.0f;
    float B = 100, C = -15;
    const bool big = k >= 2;
    if (i <= 2) {
        B = big ? 150.0f : 120.0f;
    } else if (i <= 5) {
        B = big ? 156.0f : 130.0f;
    } else if (i <= 8) {
        B = big ? 132.0f : 110.0f;
        // Class 1 in the third row trades its key for a value just under 1 and flips the sign of
        // C. Slot 7 gets k = 0.987, so y moves by 14.805 + 30 = 44.805 at s = 1.
        if (k >= 1 && k < 2) {
            k = 0.98f + 0.001f * static_cast<float>(i);
            C = 15;
        }
    }
    const float col = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
    return PVRTVec3(pos.x + s * dir * (col * B + row * 40), pos.y + s * (k * C + row * 15), pos.z);
}

// Gathers the occupied entries, sorts them by size class and gives them slots. The result points
// into row and buffer, so both must outlive it and buffer must not grow afterwards. Sort keys are
// written into the entries themselves, including those of row.
std::vector<XPlace> Place(XGameVSPlayer* row, int side, std::vector<XGameVSPlayer>& buffer, PVRTVec3 pos, float s,
                          int highestSlot, int repUnit, int repKind, int& gathered) {
    std::vector<XGameVSPlayer*> list;
    int n = kHeroes;
    // The first entry's family decides how much of the player's row is scanned: 62 entries for
    // heroes, 2 for the other families, none above 3. Other sides scan all 62.
    if (side == 0) n = row[0].iFamily == 0 ? kHeroes : row[0].iFamily <= 3 ? 2 : 0;
    for (int i = 0; i < n; ++i)
        if (row[i].iLV != 0) list.push_back(&row[i]);
    if (side == 0)
        if (const CXGameUIParams* p = CXGameUIParams::ms_pSingleton) {
            // Both decks are copied before any address is taken, because a later insert could
            // reallocate the buffer and leave the list with dangling pointers. The copies also
            // keep the sort keys out of the stored decks.
            buffer.assign(std::begin(p->m_XGameNewDeck[0]), std::end(p->m_XGameNewDeck[0]));
            buffer.insert(buffer.end(), std::begin(p->m_XGameNewDeck02[0]), std::end(p->m_XGameNewDeck02[0]));
            for (XGameVSPlayer& e : buffer)
                if (e.iLV != 0 && IsValidUnitNumber(e)) list.push_back(&e);
        }
    // The index adds a fraction that separates entries of one class: class 2 at index 3 gets 2.03.
    // With fewer than 100 entries the fraction stays below 1, so the class can still be read from
    // the key, as SlotPoint does with its tests against 1 and 2.
    for (size_t j = 0; j < list.size(); ++j) list[j]->SetSortKey(SizeClass(*list[j]) + 0.01f * static_cast<float>(j));
    StablePVPSort(list, CXGamePVPPlayerSortList<XGameVSPlayer>());
    // Taken before the slot limit applies, so it can exceed the number of places returned.
    gathered = static_cast<int>(list.size());

    const int last = highestSlot > 0 ? highestSlot : kLastSlot;
    // repUnit is zero-based within its family: hero 6 matches repUnit 5, and unit 751 matches
    // repUnit 1 with repKind 1.
    auto isRep = [&](const XGameVSPlayer& e) {
        return e.iFamily == repKind && e.iFamily >= 0 && e.iFamily <= 3 &&
               UnitNumber(e) - kFamilyFirst[e.iFamily] == repUnit;
    };
    std::vector<XPlace> out;
    bool repShown = false;
    int slot = 0;
    for (XGameVSPlayer* e : list) {
        if (slot > last) break;
        // Slot 23 is held for the representative if it has not been placed yet. Other entries are
        // passed over without using up the slot, so it stays empty when the representative is not
        // in the list.
        if (repUnit >= 0 && slot == kLastSlot && !repShown && !isRep(*e)) continue;
        if (repUnit >= 0 && isRep(*e)) repShown = true;
        out.push_back({e, slot, SlotPoint(side, slot, e->SortKey(), pos, s)});
        ++slot;
    }
    return out;
}

} // namespace pvp_formation

// Place chooses the entries and their positions, then each is drawn by family. Only scale.x is
// used. count is written for side 1 alone; for other sides the caller's value stays.
void CXGameUIScene::OnDrawGamePVPPlayers(XGameVSPlayer (*table)[128], int side, PVRTVec3 pos, PVRTVec3 /*ignored*/,
                                         PVRTVec3 scale, int& count, int highestSlot, const XRenderDESC* look) {
    if (!table || side < 0 || side >= XGAME_PLAYER_SLOTS) return;
    const float s = scale.x;
    int repUnit = -1, repKind = -1;
    // The representative matters only for the full formation of side 1. With repUnit left at -1,
    // Place reserves no slot.
    if (side == 1 && highestSlot == 0) {
        repUnit = m_XGamePVPSide[1].iIconID;
        if (const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton)
            repKind = data->m_tGamePVPPlayer[1].iPortraitKind;
    }
    // Declared here because the places hold pointers into it until the drawing loop ends.
    std::vector<XGameVSPlayer> buffer;
    buffer.reserve(16);
    int gathered = 0;
    const std::vector<pvp_formation::XPlace> places =
        pvp_formation::Place(table[side], side, buffer, pos, s, highestSlot, repUnit, repKind, gathered);
    if (side == 1) count = gathered;

    CXSprite* bank = CXGames::GetSprite();
    float mechanicScale = 0;
    for (const pvp_formation::XPlace& place : places) {
        const XGameVSPlayer& e = *place.pEntry;
        const int number = UnitNumber(e);
        XRenderDESC desc;
        desc.iCurMotion = 1;
        desc.bFlip = IsOpponentSide(side) ? 1 : 0;
        // The copy replaces the motion and flip set above. Its module pointer is cleared so that
        // this desc neither draws nor shares the module list of look. The blend override for
        // untinted heroes must come after the copy, or it would be lost.
        if (look) {
            desc = *look;
            desc.pPartsModule = nullptr;
            desc.iPartsModuleCount = 0;
        }
        const float v = e.iFamily == 0 ? HeroScale(number) : 1.0f;
        if (e.iFamily == 0 && IsUntinted(number)) desc.iBlend = 0;
        const int h = std::clamp(number - 1, 0, kHeroes - 1);
        const XStatePlayer* heroRow = scene_buttons::StatRow(0, h + 1);
        // The stat row can shrink a hero but not enlarge it: a row scale of 1.3 counts as 1, so
        // hero 20 at s = 1 is drawn at 0.8.
        const float m = s * v * std::min(heroRow ? heroRow->fScale : 1.0f, 1.0f);

        if (e.iFamily == 0 && e.Mechanic() != 0) {
            // A fresh desc, so neither look nor the hero's blend reaches the mechanic. The stat
            // row number is one-based: 140000 - 139999 = 1.
            XRenderDESC plain;
            plain.bFlip = IsOpponentSide(side) ? 1 : 0;
            const XStatePlayer* row = scene_buttons::StatRow(5, e.Mechanic() - 139999);
            const float o = (e.Mechanic() == kMechanicFirst + 2 ? 0.65f : 0.8f) * (row ? row->fScale : m);
            mechanicScale = o;
            DrawRenderPVPMechanic(side, h, HeroCostume(side, h, e.iCostumeID), e.Mechanic(), place.vPoint, PVRTVec3(),
                                  PVRTVec3(o, o, o), plain);
            continue;
        }
        if (e.iFamily >= 0 && e.iFamily <= 3) {
            XRenderDESC shadow;
            shadow.iBlend = 14;
            // mechanicScale holds the scale of the last mechanic drawn in this call, so the order
            // of places affects the shadows. Until one has been drawn, the factor is 1.2.
            const float k = 1.2f * (mechanicScale != 0 ? mechanicScale : 1.0f);
            CXRender2D::DrawSpriteSDF(bank ? bank->GetAppendSDF(600) : nullptr, place.vPoint, PVRTVec3(),
                                      PVRTVec3(k, k, k), &shadow);
        }
        switch (e.iFamily) {
        case 0: {
            VXSPRITE* sprite = CostumeSprite(desc, side, h, HeroCostume(side, h, e.iCostumeID));
            // Heroes 43 and 58 (h 42 and 57) are held on frame 8; the flag is also passed on to
            // the icon drawing.
            const int keepFrame = h == 42 || h == 57 ? 1 : 0;
            if (keepFrame) desc.iCurFrame = 8;
            if (!sprite) sprite = BodySheet(m_pXSpriteUI, h, desc);
            PVRTVec3 point = place.vPoint + c_vPVPHeroFormationOffset[h] * s;
            DrawRenderPlayerIcon(h, point, PVRTVec3(m, m, m), desc, PVRTVec4(), m_iTick, 2, 0, side, keepFrame, sprite);
            break;
        }
        case 1:
        case 2:
        case 3: {
            const int u = std::clamp(number - kFamilyFirst[e.iFamily], 0, 1);
            const PVRTVec3 point = place.vPoint + c_vPVPFamilyFormationOffset[e.iFamily - 1][u] * s;
            const float k = e.iFamily == 2 ? s : 0.95f * s;
            if (e.iFamily == 1)
                DrawRenderDroidsIcon(u, point, PVRTVec3(k, k, k), desc, PVRTVec4(), m_iTick, 2, 0, side);
            else if (e.iFamily == 2)
                DrawRenderBugsIcon(u, point, PVRTVec3(k, k, k), desc, PVRTVec4(), m_iTick, 2, 0, side);
            else
                DrawRenderDevilsIcon(u, point, PVRTVec3(k, k, k), desc, PVRTVec4(), m_iTick, 2, 0, side);
            break;
        }
        default: plat::LogDebug("OnDrawGamePVPPlayers, none player"); break;
        }
    }
}

// Here unit is zero-based within its family, unlike the one-based numbers of the formation
// entries. The family comes from the side's portrait kind.
void CXGameUIScene::OnDrawGamePVPPlayerIcon(int side, int unit, PVRTVec3 pos, PVRTVec3 /*ignored*/, PVRTVec3 scale,
                                            XRenderDESC desc) {
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!data || side < 0 || side >= CXGameUISingletons::ID_BATTLE_SIDES) return;
    const int kind = data->m_tGamePVPPlayer[side].iPortraitKind;
    const float s = scale.x;
    desc.iCurMotion = 1;
    // A 65 by 65 box centred on pos, whatever the scale: for pos (100, 100) it starts at (67.5,
    // 67.5).
    const PVRTVec4 clip(pos.x - 32.5f, pos.y - 32.5f, 65, 65);
    switch (kind) {
    case 0: {
        const int h = std::clamp(unit, 0, kHeroes - 1);
        const int64_t costume = params ? params->m_XGameVSPlayer[side][h].iCostumeID : 0;
        VXSPRITE* sprite = CostumeSprite(desc, side, h, HeroCostume(side, h, costume));
        if (!sprite) sprite = BodySheet(m_pXSpriteUI, h, desc);
        // When loaded, the face sheet takes precedence over costume and body. Its motions are
        // indexed from h, whereas the body sheets use h + 1, so the motion set by BodySheet must
        // be overwritten.
        if (VXSPRITE* face = m_pXSpriteUI[kSheetFace]) {
            sprite = face;
            desc.iBlend = 0;
            desc.iCurMotion = h;
        }
        DrawRenderPlayerIcon(h, pos, scale, desc, clip, m_iTick, 2, 0, side, 0, sprite);
        break;
    }
    case 1:
    case 2: {
        const int u = std::clamp(unit, 0, 1);
        const float k = s * c_fPVPIconScale[kind - 1][u] * 1.2f;
        const PVRTVec3 point = pos + c_vPVPFamilyIconOffset[kind - 1][u] * s;
        if (kind == 1)
            DrawRenderDroidsIcon(u, point, PVRTVec3(k, k, k), desc, clip, m_iTick, 2, 0, side);
        else
            DrawRenderBugsIcon(u, point, PVRTVec3(k, k, k), desc, clip, m_iTick, 2, 0, side);
        break;
    }
    case 3: {
        const int u = std::clamp(unit, 0, 1);
        const PVRTVec3 point = pos + c_vPVPFamilyIconOffset[2][u] * s + PVRTVec3(-20, 45, 0);
        const float k = 0.73f * s;
        DrawRenderDevilsIcon(u, point, PVRTVec3(k, k, k), desc, clip, m_iTick, 2, 0, side);
        break;
    }
    default: break;
    }
}

// Draws one sheet whose motion is the mechanic, with the rider's bitmap attached as a module.
// Nothing is drawn for hero index 0, without the sheet, or for a mechanic outside 140000..140002.
// The rider may end up null, and the mechanic is still drawn.
void CXGameUIScene::DrawRenderPVPMechanic(int side, int hero, int costume, int mechanic, PVRTVec3 pos,
                                          PVRTVec3 /*ignored*/, PVRTVec3 scale, XRenderDESC desc) {
    VXSPRITE* sheet = m_pXSpriteUI[kSheetMechanic];
    if (!sheet || hero == 0 || mechanic < kMechanicFirst || mechanic > kMechanicFirst + 2) return;
    const int h = std::clamp(hero, 0, kHeroes - 1);
    // The rider: its costume, else its loaded battle sprite.
    XRenderDESC look;
    _MyBitmap* rider = nullptr;
    bool fromCostume = false;
    if (CostumeSprite(look, side, h, costume)) {
        rider = look.pBitmap;
        fromCostume = true;
    } else if (VXSPRITE* battle = SetLoadSpriteBattlePlayer(side, h + 1)) {
        rider = battle->pBitmap;
    }
    const bool shifted = h == 37 || h == 38 || h == 42;
    if (mechanic == kMechanicFirst) {
        // Table 2 serves the shifted heroes, 0 a missing rider, 1 the rest. fromCostume is tested
        // separately because a costume can be found without a bitmap, and that still selects table
        // 1.
        const int table = shifted ? 2 : fromCostume ? 1 : !rider ? 0 : 1;
        // Mechanic 140000 gets ten modules in either case. Normally the rider is the first; for
        // shifted heroes an empty module takes that place and the rider goes in at k = 1, the
        // third module, with its own offset.
        desc.AppendModule(shifted ? PVRTVec2() : c_vPVPMechanicRider, shifted ? nullptr : rider, nullptr);
        for (int k = 0; k < 9; ++k) {
            const bool riderPart = shifted && k == 1;
            desc.AppendModule(riderPart ? c_vPVPMechanicShifted[h == 38 ? 1 : 0] : c_vPVPMechanicParts[table][k],
                              riderPart ? rider : nullptr, nullptr);
        }
    } else {
        desc.AppendModule(shifted ? c_vPVPMechanicShifted[h == 38 ? 1 : 0] : c_vPVPMechanicRider, rider, nullptr);
    }
    desc.iCurMotion = mechanic - kMechanicFirst;
    // The frame count is read only if the sheet has this motion; otherwise the frame in desc stays
    // as passed.
    if (desc.iCurMotion < sheet->nSprCount && sheet->pMotion) {
        const VXSPRITEMOTION& motion = sheet->pMotion[desc.iCurMotion];
        desc.iCurFrame = GetFrameOfTick(m_iTick, motion.fDelay, motion.nFrameCount);
    }
    CXRender2D::DrawSpriteSDF(sheet, pos, PVRTVec3(), scale, &desc);
    // Must follow the draw, which still needs the modules appended above.
    desc.Release();
}
