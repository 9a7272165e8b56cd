// The label stage: its entry and dispatch, the hero entries, deck and new-deck slots, costume entries and
// the marks every family closes with.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "constants/LayoutConstants.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "render/MyBitmap.h"
#include "platform/Texture.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/XPlayerLevelIO.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopDraw.h"
#include "ui/lobby/buttons/MiniShopPanel.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace minishop;

namespace {

// Where a hero's portrait sits over its entry, for the list and for a deck slot.
struct XPortraitOffset {
    // Shorter lists are filled with 0, which can never match because the id looked up is at least
    // 108.
    int ids[3]; // 0 ends the list
    // The deck offset is 10 more than the list offset in each row, and in the default as well.
    float dx, dyList, dyDeck;
};
// Each id appears once. If one were repeated, the later row would win, because the lookup does not
// stop at the first match.
const XPortraitOffset c_XPortraitOffsets[] = {
    {{108, 110, 119}, 0, 75, 85},  {{111}, 5, 65, 75},          {{113, 116, 117}, -5, 80, 90},
    {{118}, -5, 95, 105},          {{120}, -10, 60, 70},        {{121}, 0, 65, 75},
    {{122}, 0, 85, 95},            {{123, 124}, -5, 70, 80},    {{125}, -5, 72, 82},
    {{127, 158, 167}, 0, 80, 90},  {{128}, -10, 50, 60},        {{129}, -6, 72, 82},
    {{130}, 0, 55, 65},            {{156}, -10, 70, 80},        {{159}, -15, 70, 80},
    {{163}, -5, 70, 80},
};
const XPortraitOffset c_XPortraitDefault = {{}, 0, 70, 80};

PVRTVec2 PortraitOffset(int id, bool deck) {
    // Ids above 169 are looked up as 169, which has no row and so takes the default. Ids below
    // 108, as from a deck slot with unit 0, take the offset of 108.
    id = std::clamp(id, 108, 169);
    const XPortraitOffset* row = &c_XPortraitDefault;
    for (const XPortraitOffset& r : c_XPortraitOffsets)
        for (int v : r.ids)
            if (v == id) row = &r;
    return PVRTVec2(row->dx, deck ? row->dyDeck : row->dyList);
}

// A mechanic in a deck slot: its offset and scale over the slot.
struct XPilotView {
    float dx, dy, scale;
    // How many times DrawLabelDeck appends the hero's picture to the mechanic's draw.
    int modules;
};
const XPilotView c_XPilotViews[3] = {{-10, 24, 0.33f, 9}, {-12, 16, 0.36f, 1}, {-5, 31, 0.3f, 1}};

using ButtonList = std::vector<CXGameUIBattleMiniShop*>;

// A hero sits in a row when an open entry holds it.
bool RowHolds(const ButtonList& row, int id, bool frontOnly) {
    // Deck buttons store the unit number and the list uses its own id, 63 higher: unit 45 is hero
    // 108. Closed buttons do not count, and frontOnly also leaves out those whose m_iNewDeck is
    // not 0.
    for (const CXGameUIBattleMiniShop* b : row)
        if (b && b->m_iPlayerID > 0 && b->m_bOpen && b->m_iPlayerID + 63 == id && (!frontOnly || b->m_iNewDeck == 0))
            return true;
    return false;
}

// Being at the front is not enough: a negative choice means the row is not in use.
bool RowInUse(const ButtonList& row, int choice) { return !row.empty() && row.front()->m_iNewDeck == 0 && choice >= 0; }

// The deck row (0 main, 1 and 2 the new decks) that holds the hero, the last one that counts; -1: not placed.
int PlacedRow(const CXGameUIScene& scene, int id, bool pauseMenu) {
    // A hero that is not owned is never reported as placed, whatever the rows hold.
    if (!IsHeroOwned(id - 108)) return -1;
    // With the pause menu on a tab other than the saved deck page, only front rows count and the
    // main deck is not searched.
    if (pauseMenu && scene.m_iMiniShopUnitTab != scene_records::OptionsExtWord(scene_records::OFS_DECK_PAGE)) {
        if (RowHolds(scene.m_vMiniShopNewDeck02, id, true)) return 2;
        return RowHolds(scene.m_vMiniShopNewDeck, id, true) ? 1 : -1;
    }
    // The second new deck is asked first, so a hero standing in both rows is reported as 2.
    if (RowHolds(scene.m_vMiniShopNewDeck02, id, false)) return 2;
    if (RowHolds(scene.m_vMiniShopNewDeck, id, false)) return 1;
    // The main deck counts only while neither new deck is in use. A hero that stands only there
    // gives 0 then, and -1 as soon as one of them is.
    const bool newDecks =
        RowInUse(scene.m_vMiniShopNewDeck, scene.m_iNewDeckChoice1) || RowInUse(scene.m_vMiniShopNewDeck02, scene.m_iNewDeckChoice2);
    return !newDecks && RowHolds(scene.m_vMiniShopDeck, id, false) ? 0 : -1;
}

// The portrait tint of hero n: grey, lighter, dark when held back, black while below its unlock stage.
PVRTVec4 PortraitTint(int n, int versionFlag) {
    // In the newer version this grey stays for a hero that is not owned but whose unlock stage has
    // been reached.
    PVRTVec4 t = c_vColorGray70;
    const bool newer = CXGameUIShop::IsPlayGameVersion() != 0;
    // The older version decides by content instead: light for a hero it offers, nearly black for
    // one it does not. Owning the hero does not change that.
    if (!newer) t = CXGameUIShop::IsPlayGamePlayer(n + 1, versionFlag) ? c_vColorGray90 : c_vColorGray10;
    const int stage = CXGameUIBattleMiniShop::GetHeroUnlockStage(n);
    if (IsHeroOwned(n) || stage == 0) {
        if (newer) t = c_vColorGray90;
    } else if (stage > Progress()) {
        // Black applies in both versions and replaces the tint chosen above.
        t = c_vColorBlack;
    }
    return t;
}

// A costume picture too large for a texture, or one that reports a negative size, counts as missing.
bool IsUsableCostume(const VXSPRITE* sprite) {
    // A sprite without a bitmap or texture has no size to judge and passes; only a null sprite
    // fails here.
    if (!sprite || !sprite->pBitmap || !sprite->pBitmap->pTexture) return sprite != nullptr;
    const int w = sprite->pBitmap->pTexture->GetPixelWidth(), h = sprite->pBitmap->pTexture->GetPixelHeight();
    return w >= 0 && h >= 0 && w <= 4095 && h <= 4095;
}

} // namespace

namespace minishop {

// The hero's picture for an icon: its costume, else its body sheet; the face sheet (slot 71) over both.
VXSPRITE* HeroPicture(int n, XRenderDESC& desc, bool checkSize) {
    // Picks the picture in three steps, and each also prepares the descriptor, so the caller must
    // draw with the same descriptor it passed in. The result can be null when no step finds a
    // sheet.
    VXSPRITE* sprite = nullptr;
    const int costume = ReadAt<int32_t>(UnitRecord(0, n), 344);
    if (const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton)
        playType->GetBattleCostume(desc, 0, n, costume, sprite);
    if (sprite && checkSize && !IsUsableCostume(sprite)) {
        // The descriptor's bitmap must go with the rejected costume, or the body sheet chosen next
        // would be drawn with the costume's bitmap.
        sprite = nullptr;
        desc.pBitmap = nullptr;
    }
    if (!sprite) {
        int (*const kBodies[4])(int) = {&CXGameUIStage::IsSpritePlayerIDBody01, &CXGameUIStage::IsSpritePlayerIDBody02,
                                        &CXGameUIStage::IsSpritePlayerIDBody03, &CXGameUIStage::IsSpritePlayerIDBody04};
        // The first body sheet that claims the hero wins. Both the test and the motion count
        // heroes from 1, and the sheets are scene slots 72 to 75.
        for (int i = 0; i < 4 && !sprite; ++i)
            if (kBodies[i](n + 1)) {
                sprite = SceneSheet(72 + i);
                desc.iCurMotion = n + 1;
            }
    }
    const CXGameUIScene* scene = Scene();
    // When the face sheet is loaded it replaces whatever was found before. Its motions count from
    // 0, unlike the body sheets. Callers compare the result with slot 71 to drop the portrait
    // offset.
    if (scene && scene->m_pXSpriteUI[71]) {
        sprite = scene->m_pXSpriteUI[71];
        desc.iCurMotion = n;
    }
    return sprite;
}

bool IsSpriteUsable(const VXSPRITE* sprite) { return IsUsableCostume(sprite); }

} // namespace minishop

// Out-of-range heroes get 0, which the callers read as having no stage lock.
int CXGameUIBattleMiniShop::GetHeroUnlockStage(int n) { return n >= 0 && n < c_iHeroEntries ? c_iHeroUnlockStage[n] : 0; }

// Resets the shared draw context to the button's base values, draws the label of its id range,
// then runs the closing steps. The families read position and scale from the context, so the reset
// must come first.
void CXGameUIBattleMiniShop::DrawLabels(XDrawContext& c) {
    if (!m_bActive) return;
    c.desc = m_XRenderDESCBase;
    c.pos = m_vPosBase;
    c.scale = m_vScaleBase * c.s;
    const int id = m_iID;
    // Above 392 only new-deck slots and costumes have a label here; unit ids 393 to 439 go
    // straight to the closing steps.
    if (id > 392) {
        if (id >= 40000 && id <= 40015) DrawLabelDeck(c);
        if (id >= 120000 && id <= 120083) DrawLabelCostume(c);
    } else if (id >= 223) {
        if (id <= 239) DrawLabelBase(c);
        // Id 295 lies inside the item range but gets no item label.
        if ((id >= 259 && id <= 294) || (id >= 296 && id <= 325)) DrawLabelItem(c);
    } else if (id >= 108 && id <= 182) {
        DrawLabelHero(c);
    } else if (id >= 45 && id <= 52) {
        DrawLabelDeck(c);
    } else if (id >= 184 && id <= 221) {
        DrawLabelTool(c);
    }
    // These run for each active button, whatever its family, and check the ids themselves. The
    // marks and selection rings come after the label so that they lie over it.
    DrawLabelMarks(c);
    DrawSelectedDeck();
    DrawHeroPanel(c);
    DrawSelectedRect();
    DrawDetailPanel(c);
}

// Draws a hero's list entry from back to front: glow, portrait, row mark, veil and badge. An entry
// that is neither unlocked nor badged, is hidden or is out of view is skipped.
void CXGameUIBattleMiniShop::DrawLabelHero(XDrawContext& c) {
    CXGameUIScene* scene = Scene();
    if (!scene || !(m_bUnlocked || m_bBadge) || m_bHidden || c.bOutOfView) return;
    const int n = m_iID - 108;
    const float s = c.s;
    const PVRTVec3 P = c.pos;
    PVRTVec2 off = PortraitOffset(m_iID, false);
    const PVRTVec4 box = TileBox(P, 70 * s, 68 * s, kClipUnitList);
    const bool owned = IsHeroOwned(n);
    const int row = PlacedRow(*scene, m_iID, c.bPauseMenu);
    const bool selected = scene->m_iSelectedID == m_iID;

    CXSurface::OnBeginClip(kClipUnitList);
    // Only heroes outside the decks get the glow, with another blend when owned.
    if (row < 0) {
        XRenderDESC glow = FreshDesc(21, 0);
        if (owned) glow.iBlend = 13;
        Draw(SceneSheet(13), P, PVRTVec3(0.95f * s, 0.95f * s, 0.95f * s), glow);
    }
    // The clip is closed here because the portrait gets its own box instead; it is opened again
    // for the marks.
    CXSurface::OnEndClip(kClipUnitList);

    XRenderDESC desc = FreshDesc();
    const PVRTVec4 tint = PortraitTint(n, 0);
    // The selected hero is left untinted if its tint would be the light grey; a darker tint stays,
    // so a locked hero looks locked even when selected.
    if (!(CXPVRTVec4(tint) == c_vColorGray90 && selected)) Tint(desc, tint);
    VXSPRITE* sprite = HeroPicture(n, desc, true);
    if (sprite && sprite == scene->m_pXSpriteUI[71]) off = PVRTVec2(0, 0); // a face sits on the tile's centre
    // Only the selected entry passes the running tick; the others pass a constant 0.
    scene->DrawRenderPlayerIcon(n, PVRTVec3(P.x + off.x, P.y + off.y, 0), PVRTVec3(0.6f * s, 0.6f * s, 0.6f * s), desc,
                                box, selected ? m_iTick : 0, 1, 0, 0, 0, sprite);

    CXSurface::OnBeginClip(kClipUnitList);
    // The frame is the row number itself: 0 for the main deck, 1 and 2 for the new ones.
    if (row >= 0)
        Draw(SceneSheet(32), PVRTVec3(P.x + 25 * s, P.y + 25 * s, 0), PVRTVec3(0.5f * s, 0.5f * s, 0.5f * s),
             FreshDesc(21, row));
    // PlacedRow gives -1 for heroes that are not owned, so the veil falls on each hero outside the
    // decks, and the badge can appear only over a veil.
    if (!(row >= 0 && owned)) {
        XRenderDESC veil = m_XRenderDESC;
        veil.iCurMotion = 21;
        if (owned) veil.iBlend = 8;
        Draw(SceneSheet(13), P, PVRTVec3(0.95f * s, 0.95f * s, 0.95f * s), veil);
        if (m_bBadge) {
            XRenderDESC badge = veil;
            badge.iCurMotion = 77;
            Tint(badge, c_vColorGray90);
            const float k = 0.65f * 0.95f * s;
            Draw(SceneSheet(13), m_vPos, PVRTVec3(k, k, k), badge);
        }
    }
    CXSurface::OnEndClip(kClipUnitList);
}

// Draws what stands in a deck slot, either the mechanic with the hero in it or the plain portrait,
// and then either the cost or the lock marks. Main and new-deck slots share this path.
void CXGameUIBattleMiniShop::DrawLabelDeck(XDrawContext& c) {
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    int u = m_iPlayerID;
    bool preview = false;
    const bool newer = CXGameUIShop::IsPlayGameVersion() != 0;
    if (m_iID >= 40008 && m_iID <= 40015) {
        if (scene->m_bNewDeckSecondRow && OptionsExtWord(CXFileIOOptionsExt::OFS_DECK3) == 0 && newer) {
            // A closed second row previews heroes in order: slot 40008 shows unit 94, which is
            // hero index 49, and slot 40015 shows index 56.
            u = m_iID - 39914;
            preview = true;
        }
    } else if (m_iID >= 40000 && m_iID <= 40007) {
        if (OptionsExtWord(CXFileIOOptionsExt::OFS_DECK2COUNT) == 2 && OptionsExtWord(CXFileIOOptionsExt::OFS_DECK2) == 0 &&
            newer && m_iNewDeck == 0) {
            // The first row previews from the start of the list: slot 40000 shows unit 45, hero
            // index 0, and slot 40007 index 7.
            u = m_iID - 39955;
            preview = true;
        }
    }
    // Only negative units stop here. Unit 0 goes on with n = -45, which is why the equip lookup
    // below checks n.
    if (u < 0) return;
    const int n = u - 45, heroID = u + 63;
    const float s = c.s;
    const PVRTVec3 P = c.pos;
    PVRTVec2 off = PortraitOffset(heroID, true);
    const float side = 85 * s;
    const PVRTVec4 box(P.x - side / 2, P.y - side / 2, side, side);
    const float k = 0.8f * s;
    const PVRTVec3 rot(0, 0, m_bShake ? m_fShakeAngle : 0);

    // Starts as zeros, so a slot without a valid equip entry simply has no mechanic.
    int32_t equip[8] = {};
    if (const CXFileIOGameEquip* e = Equip(); e && n >= 0 && n < CXFileIOGameEquip::ENTRIES)
        std::memcpy(equip, e->m_XEquipB[0][n].iValues, sizeof equip);
    const int mechanic = equip[4];
    VXSPRITE* pilotSheet = scene->m_pXSpriteUI[60];
    // The range check keeps m within 0 to 2 for the view table. Without the mechanic sheet the
    // plain portrait is drawn instead.
    if (mechanic >= 140000 && mechanic <= 140002 && pilotSheet) {
        const int m = mechanic - 140000;
        const XPilotView& v = c_XPilotViews[m];
        XRenderDESC desc = FreshDesc(m, AnimatedFrame(pilotSheet, m, m_iTick));
        // The hero takes the cockpit: its costume picture, else its battle sheet's.
        XRenderDESC probe;
        VXSPRITE* costume = nullptr;
        if (const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton) {
            // The costume lookup writes into a throwaway descriptor, because only the costume's
            // bitmap is wanted and the mechanic's own descriptor must stay as set.
            playType->GetBattleCostume(probe, 0, n, ReadAt<int32_t>(UnitRecord(0, n), 344), costume);
            if (!costume) costume = CXGameUIPlayType::FindSprite(playType->m_pvBattlePlayer[0], n + 1);
        }
        _MyBitmap* picture = costume ? costume->pBitmap : nullptr;
        // The first mechanic takes nine copies of the picture, the other two one each.
        for (int i = 0; i < v.modules; ++i)
            desc.AppendModule(PVRTVec2(8, 6), picture, nullptr);
        CXSurface::OnBeginClip(box);
        Draw(pilotSheet, PVRTVec3(P.x + v.dx, P.y + v.dy, 0), PVRTVec3(v.scale * s, v.scale * s, v.scale * s), desc);
        CXSurface::OnEndClip(box);
        // Released only after the draw, which still needs the appended modules.
        desc.Release();
    } else {
        XRenderDESC desc = FreshDesc();
        // The deck asks the version check with flag 1, where the list uses 0.
        Tint(desc, PortraitTint(n, 1));
        VXSPRITE* sprite = HeroPicture(n, desc, true);
        if (sprite && sprite == scene->m_pXSpriteUI[71]) off = PVRTVec2(0, 0);
        scene->DrawRenderPlayerIcon(n, PVRTVec3(P.x + off.x, P.y + off.y, 0), PVRTVec3(k, k, k), desc, box,
                                    scene->m_iSelectedID == heroID ? m_iTick : 0, 1, 0, 0, 0, sprite);
    }

    // The cost is for an owned hero in an open front slot. The return keeps the lock marks below
    // off such a slot.
    if (!preview && IsHeroOwned(n) && m_bOpen && m_iNewDeck == 0) {
        std::string cost = CXSystemFilesText::ToString(static_cast<int>(CXGameUIStage::GetUnitMineralPlayers(n)));
        const int blink = scene->m_iBattleSlotBlink;
        // While the blink counter runs, the cost is blank on two of every five counts, such as 5
        // and 6, and visible on 7 to 9. The counter is only read here.
        if (blink != 0 && (blink % 5 == 0 || blink % 5 == 1)) cost.clear();
        const float size = (Bytes(cost) >= 10 ? 40.5f : 45.0f) * s;
        Text(kFontBold, cost, P.x, P.y + 27, size, c_vColorCream, 1, 1);
        return;
    }
    VXSPRITE* marks = SceneSheet(32);
    XRenderDESC lock = FreshDesc(6, 0);
    lock.iBlend = preview ? 9 : 13;
    Draw(marks, P, c.scale, lock, rot);
    // A closed slot gets the mark a second time, now with the button's own draw settings, on top
    // of the first.
    if (!preview && !m_bOpen) {
        XRenderDESC again = m_XRenderDESC;
        again.iCurMotion = 6;
        again.iCurFrame = 0;
        Draw(marks, P, c.scale, again, rot);
    }
    if (preview) Text(kFontBoldPlain, "NEW", P.x, P.y + 27, 40, kWhite, 1, 1);
}

void CXGameUIBattleMiniShop::DrawLabelCostume(XDrawContext& c) {
    const CXGameUIScene* scene = Scene();
    // Two costumes share a hero, and the parity of the id tells them apart. Id 120000 gives 60032
    // % 128 = 0, hero 0 costume 0; id 120005 gives hero 2 costume 1; the last id, 120083, gives
    // hero 41 costume 1.
    const int k = ((m_iID + 64) / 2) % 128, v = m_iID % 2;
    // Entries of other heroes draw nothing, so only the costumes of the hero selected in the shop
    // appear.
    if (!scene || !m_bUnlocked || k != scene->m_iMiniShopSelectHero - 108) return;
    const PVRTVec3 P = c.pos;
    const PVRTVec4 clip(P.x - 41, P.y - 41, 82, 82);
    CXSurface::OnBeginClip(clip);
    XRenderDESC desc = FreshDesc(1, 0);
    VXSPRITE* sprite = nullptr;
    if (const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton) playType->GetBattleCostume(desc, 0, k, v, sprite);
    // Only costume 1 is checked for size. If it fails, the sprite and its bitmap are dropped
    // together, as in HeroPicture.
    if (v == 1 && sprite && !IsUsableCostume(sprite)) {
        sprite = nullptr;
        desc.pBitmap = nullptr;
    }
    // The figure is placed 80 below the tile's centre, and the clip cuts it to the 82 by 82 tile.
    DrawRenderPlayer(k, PVRTVec3(P.x - 5, P.y + 80, 0), PVRTVec3(0.6f, 0.6f, 0), desc, 1, sprite);
    CXSurface::OnEndClip(clip);
    if (scene->m_iSelectedID == m_iID) Draw(BankSprite(749), m_vPos, PVRTVec3(1, 1, 1) * (0.95f * c.s), FreshDesc(11, 0));
    // The mark goes on the costume the hero's record names as worn, which need not be the selected
    // one.
    if (v == ReadAt<int32_t>(UnitRecord(0, k), 344))
        Draw(SceneSheet(24), P, PVRTVec3(1, 1, 1) * (0.6f * c.s), FreshDesc(1, 1));
}

void CXGameUIBattleMiniShop::DrawLabelMarks(XDrawContext& c) {
    CXGameUIScene* scene = Scene();
    const bool newDeck = m_iID >= 40000 && m_iID <= 40015;
    const bool deck = m_iID >= 45 && m_iID <= 52;
    if (!scene || !(newDeck || deck)) return;
    const PVRTVec3 P = c.pos;
    const PVRTVec3 rot(0, 0, m_bShake ? m_fShakeAngle : 0);
    if (!m_bOpen && m_iAlertEmpty != 0) {
        // Counts the alert on a closed slot from 1 to 49 and then stops it at 0. It advances with
        // each draw, and the ring shows on the first five of every ten ticks.
        if (++m_iAlertEmpty >= 50) m_iAlertEmpty = 0;
        if (m_iTick % 10 <= 4) {
            if (newDeck)
                Draw(SceneSheet(13), PVRTVec3(P.x, P.y - 7, 0), PVRTVec3(0.5f, 0.5f, 0), FreshDesc(19, 0), rot);
            else
                Draw(BankSprite(749), PVRTVec3(P.x, P.y - 7, 0), PVRTVec3(0.95f, 0.95f, 0), FreshDesc(11, 0), rot);
        }
    }
    if (newDeck && c.bPauseMenu) {
        const bool used = IsBattleUnitUsed(m_iPlayerID);
        // In the first battle's tutorial step the front slots show the text even if their unit has
        // not been used.
        const bool tutorial = GameMode() == 0 && Progress() == 1 && scene->m_iLobbyTutorialStep == 7 && m_iNewDeck == 0;
        if (used || tutorial) Text(kFontPlain, Text(15, 10), P.x, P.y, 30, kWhite, 1, 1);
    }
    const int u = m_iPlayerID;
    if (deck && u > 0) {
        const CXFileIOGameExt* ext = GameExt();
        // The slot index is checked against the deck size before it is used to read the table.
        const bool extended = ext && m_iSlotIndex >= 0 && m_iSlotIndex < CXFileIOGameExt::SLOTS_PER_DECK &&
                              ext->m_XBattleSlot[0][m_iSlotIndex].iValue != 0;
        const bool shown = IsHeroOwned(u - 45) && extended && !m_bOpen;
        Text(kFontPlain, shown ? Text(15, 10) : std::string(), P.x, P.y, 30, kWhite, 1, 1);
    }
    if (deck) {
        // Each slot gives up the pointer only when it held it, so the slot of the selected hero keeps it.
        if (scene->m_pMiniShopSelectDeck == this) scene->m_pMiniShopSelectDeck = nullptr;
        // Only an open slot claims the pointer, and the id comparison adds 63 to turn the unit
        // into its list id. If several slots matched, the one drawn last would hold it.
        if (u > 0 && scene->m_iSelectedID == u + 63 && m_bOpen) scene->m_pMiniShopSelectDeck = this;
    }
}
