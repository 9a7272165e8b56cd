// Draw helpers of the buttons: badges, shadows, unit figures with their lock looks and the selection rings.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "constants/LayoutConstants.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIParams.h"
#include "state/XPlayerLevelIO.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopDraw.h"

using namespace minishop;

namespace {

// The grey is the main colour of the heroes listed in IsGreyHero; the other two fill the second
// and third colours of the lock looks.
const PVRTVec4 c_vGrey70 = c_vColorGray70, c_vDark10 = c_vColorGray10, c_vDarken = c_vColorMinusAlpha;
// The first effect marks a hero the running game version does not offer, the second one whose
// unlock stage is still ahead.
constexpr int c_iLookContent = 95, c_iLookStage = 101;

bool IsGreyHero(int n) {
    // These are hero indices counted from 0, so 20 stands for list id 128.
    switch (n) {
    case 20: case 46: case 48: case 49: case 51: case 52: case 53: case 55: case 56: return true;
    default: return false;
    }
}

// The ring of the selected entry: bank sprite 749, motion 11 (frame 1 on bases).
VXSPRITE* Ring() { return BankSprite(749); }

// A deck unit id as its list entry id.
int EntryOfUnit(int unit) {
    // The ranges are tested from the highest down, as each test checks only a lower bound. The
    // first ids of the groups map as 45 to 108, 10000 to 393, 20000 to 406 and 30000 to 419.
    if (unit >= 30000) return unit - 29581;
    if (unit >= 20000) return unit - 19594;
    if (unit >= 10000) return unit - 9607;
    return unit + 63;
}

} // namespace

void CXGameUIBattleMiniShop::DrawAlertIcon(PVRTVec3 pos, PVRTVec3 scale, int count, const std::string& text) {
    Draw(SceneSheet(22), pos, scale, FreshDesc(16, 0));
    // A given text replaces the count; the count is printed only when the text is empty.
    Text(kFontBoldPlain, text.empty() ? CXSystemFiles::GetComma(count) : text, pos.x, pos.y, 60 * scale.x, kWhite, 1, 1);
}

void CXGameUIBattleMiniShop::DrawShadow(PVRTVec3 pos, PVRTVec3 scale) {
    Draw(BankSprite(600), pos, scale * 0.8f, FreshDesc());
}

// Builds the hero's look in layers, where a later step may overwrite an earlier one, and hands the
// result to the scene. The descriptor is passed by value, so the caller's own stays unchanged.
void CXGameUIBattleMiniShop::DrawRenderPlayer(int hero, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc, int flag,
                                              VXSPRITE* sprite) {
    desc.iBlend = 2;
    desc.vColor = IsGreyHero(hero) ? c_vGrey70 : PVRTVec4(0, 0, 0, 1);
    const bool newer = CXGameUIShop::IsPlayGameVersion() != 0;
    // IsPlayGamePlayer takes the hero counted from 1, hence the + 1.
    if (!newer && !CXGameUIShop::IsPlayGamePlayer(hero + 1, 1)) {
        desc.vColor2 = c_vDark10;
        desc.vColor3 = c_vDarken;
        desc.iEffect = c_iLookContent;
    }
    const XPlayerLevelIO* unit = UnitRecord(0, hero);
    const int stage = GetHeroUnlockStage(hero);
    // Stage 0 means the hero has no stage lock. For stage 12, progress 11 still gives the locked
    // look and 12 does not. This effect replaces the version effect set above, so the stage lock
    // wins when both apply.
    if ((!unit || unit->bOpen == 0) && stage != 0) {
        if (Progress() < stage) {
            desc.vColor3 = c_vDarken;
            desc.iEffect = c_iLookStage;
        }
    } else if (newer && IsGreyHero(hero)) {
        // Reached only for a grey hero that is owned or has no unlock stage; a grey hero still to
        // be obtained keeps blend 2.
        desc.iBlend = 0;
    }
    if (CXGameUIScene* scene = Scene())
        scene->DrawRenderPlayerIcon(hero, pos, scale, desc, PVRTVec4(), m_iTick, 2.0f, 0, 0, flag, sprite);
}

// Unlike the hero version, this and the next two helpers add no lock look: the caller's descriptor
// goes to the scene as it is.
void CXGameUIBattleMiniShop::DrawRenderPlayerDroids(int n, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc) {
    if (CXGameUIScene* scene = Scene()) scene->DrawRenderDroidsIcon(n, pos, scale, desc, PVRTVec4(), m_iTick, 1, 0, 0);
}

void CXGameUIBattleMiniShop::DrawRenderPlayerBugs(int n, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc) {
    if (CXGameUIScene* scene = Scene()) scene->DrawRenderBugsIcon(n, pos, scale, desc, PVRTVec4(), m_iTick, 1, 0, 0);
}

void CXGameUIBattleMiniShop::DrawRenderPlayerDevils(int n, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc) {
    if (CXGameUIScene* scene = Scene()) scene->DrawRenderDevilsIcon(n, pos, scale, desc, PVRTVec4(), m_iTick, 1, 0, 0);
}

void CXGameUIBattleMiniShop::DrawUpgradePlayerFX(PVRTVec3 pos, PVRTVec3 scale) {
    const CXGameUIStage* stage = Stage();
    // The effect belongs to lobby tutorial steps 1 to 15 and is absent outside them.
    if (!stage || stage->m_iStageLobbyTutorial == 0 || stage->m_iStageLobbyTutorial > 15) return;
    VXSPRITE* fx = BankSprite(621);
    int frame = 0;
    // Motion 21 exists only if the sprite has at least 22 motions; otherwise the draw falls back
    // to frame 0.
    if (fx && fx->pMotion && fx->nSprCount > 21) {
        const VXSPRITEMOTION& m = fx->pMotion[21];
        // A delay of zero or less counts as 1, and the frame count is at least 1, so neither the
        // division nor the remainder can meet a zero.
        const float delay = m.fDelay <= 0 ? 1 : m.fDelay;
        const int count = m.nFrameCount <= 1 ? 1 : m.nFrameCount;
        // With a delay of 4 and 10 frames, tick 50 gives 12.5, cut to 12, and so frame 2.
        frame = static_cast<int>(static_cast<long long>(static_cast<float>(m_iTick) / delay) % count);
    }
    Draw(fx, pos, scale * 1.5f, FreshDesc(21, frame));
}

// Puts the ring on the button whose id is the scene's selected one. The id range decides whether
// it shows, which list clips it and how large it is.
void CXGameUIBattleMiniShop::DrawSelectedRect() {
    const CXGameUIScene* scene = Scene();
    if (!scene || m_iID != scene->m_iSelectedID) return;
    const int id = m_iID;
    // Costume entries draw their own ring in DrawLabelCostume, so a second one here would double
    // it.
    if (id >= 120000 && id <= 120083) return;
    const bool base = id >= 223 && id <= 239;
    // While the blink is on, the ring is hidden for the first 10 ticks of every 30. Only the
    // ranges that test blinkOff follow it.
    const bool blinkOff = scene->m_iMiniShopBlink != 0 && m_iTick % 30 < 10;
    PVRTVec4 clip;
    float further = 0.9f;
    bool shown = true;
    // Ids 405 and 418 belong to no unit family. A locked unit gets no ring even when it is
    // selected.
    if ((id >= 108 && id <= 182) || (id >= 393 && id <= 439 && id != 405 && id != 418)) {
        shown = m_bInList && !m_bLocked;
        clip = c_vMenuListRect[0];
    } else if (base) {
        shown = m_bInList != 0;
        clip = c_vMenuListRect[0];
    } else if (id >= 184 && id <= 221) {
        shown = m_bInList && !blinkOff;
        clip = c_vMenuListRect[2];
    } else if (id >= 241 && id <= 252) {
        shown = m_bInList && m_bEquipped;
        clip = c_vMenuListRect[2];
    } else if (id >= 259 && id <= 325) {
        shown = !blinkOff;
        clip = c_vMenuListRect[3];
        further = 0.95f;
    } else if (id >= 100145 && id <= 100171) {
        shown = m_bInList != 0;
        clip = c_vMenuListRect[1];
    }
    if (!shown) return;
    // The factors multiply: a pressed base entry gets 1.05 * 1.1 * 0.9, about 1.04 times its own
    // scale.
    PVRTVec3 scale = m_vScale * (base ? 1.05f : 1.0f) * (IsPressed() ? 1.1f : 1.0f) * further;
    // The clip grows by 5 above and below, so the ring may reach slightly past the list: y 100
    // with height 400 becomes 95 with height 410.
    const PVRTVec4 rect = clip.z != 0 ? PVRTVec4(clip.x, clip.y - 5, clip.z, clip.w + 10) : clip;
    CXSurface::OnBeginClip(rect);
    Draw(Ring(), m_vPos, scale, FreshDesc(11, base ? 1 : 0));
    CXSurface::OnEndClip(rect);
}

// Draws the rings and hints of a deck slot and also advances its blink and drag counters, so a
// second call in the same frame would make them run twice as fast.
void CXGameUIBattleMiniShop::DrawSelectedDeck() {
    const CXGameUIScene* scene = Scene();
    if (!m_bVisible || !scene || scene->m_fMiniShopSlide != 0) return;
    const PVRTVec3 at = m_vPosBase;
    const float bob = m_bShake ? m_fShakeAngle : 0;
    const PVRTVec3 tilt(0, 0, bob);
    const bool flash = m_iTick % 10 <= 4;
    const bool family = m_iPlayerID >= 10000 && m_iPlayerID < 40000;
    // The first battle's hint over slot 45.
    const CXGameUIStage* stage = Stage();
    if (m_iID == 45 && GameMode() == 0 && Progress() == 1 && scene->m_iLobbyTutorialStep == 8 && stage &&
        stage->m_iStageLobbyTutorial == 0 && stage->m_iStageLobbyTutorialTick <= 120 && flash)
        Draw(Ring(), at, PVRTVec3(1.07f, 1.07f, 1.07f), FreshDesc(11, 0), tilt);
    if (m_iBlinkTick != 0) {
        // Started at 1, the counter runs to 29 and then drops to 0, which ends the flashing.
        if (++m_iBlinkTick >= 30) m_iBlinkTick = 0;
        if (flash) {
            VXSPRITE* ring = family ? SceneSheet(13) : Ring();
            Draw(ring, at, PVRTVec3(1.07f, 1.07f, 1.07f), family ? FreshDesc(19, 0) : FreshDesc(11, 0), tilt);
        }
    }
    const bool newDeck = m_iID >= 40000 && m_iID <= 40015;
    // A new-deck slot must also match the open unit tab: unit 20003 belongs to tab 2, and heroes
    // to tab 0.
    const bool selected = m_iPlayerID >= 45 && EntryOfUnit(m_iPlayerID) == scene->m_iSelectedID &&
                          (!newDeck || scene->m_iMiniShopUnitTab == (family ? m_iPlayerID / 10000 : 0));
    const bool front = m_iNewDeck == 0;
    if (selected && m_bOpen) {
        const bool cues = family ? scene->m_iNewDeckCue01 < 0 : scene->m_iNewDeckCue01 < 0 && scene->m_iNewDeckCue02 < 0;
        if (front || newDeck || cues) {
            XRenderDESC d = FreshDesc(11, 0);
            if (!front) {
                // In a back row the counter times the lift: calls 1 to 4 set a move step of -10,
                // later ones 0, and from the sixth on the ring changes its blend.
                ++m_iDragState;
                if (m_iDragState >= 6) d.iBlend = 15;
                if (!m_bShakeHold) m_iMoveStep = m_iDragState <= 4 ? -10 : 0;
            }
            const float k = IsPressed() ? 1.177f : 1.07f;
            Draw(Ring(), at, PVRTVec3(k, k, k), d, tilt);
        }
    } else if (!front && !m_bShakeHold) {
        // Losing the selection or closing resets a back-row slot, so the lift starts afresh next
        // time. While the shake is held, both values stay.
        m_iMoveStep = 0;
        m_iDragState = 0;
    }
    const bool mainDeck = m_iID >= 45 && m_iID <= 52;
    const CXFileIOOptionsExt* ext = OptionsExt();
    if (mainDeck && ext && ext->m_XGameOptionsExt[CXFileIOOptionsExt::ID_EXTCOUNT26].iCount == 1 &&
        !(IsPauseMenu() && stage && stage->GetStageTutorialID() == 1)) {
        XRenderDESC d = m_XRenderDESCBase;
        d.iCurMotion = 6;
        d.iCurFrame = 0;
        d.iBlend = 13;
        Draw(SceneSheet(32), m_vPos, m_vScaleBase * (IsPressed() ? 1.1f : 1.0f), d, tilt);
        if (m_iID == 45 || m_iID == 48 || m_iID == 52) {
            VXSPRITE* hand = BankSprite(760);
            // The slot's distance from 45 shifts the animation, so the hands on 45, 48 and 52 run
            // 0, 3 and 7 ticks ahead instead of in step.
            XRenderDESC h = FreshDesc(32, AnimatedFrame(hand, 32, m_iTick + m_iID - 45));
            if (m_iID == 52) h.bFlip = 1;
            Draw(hand, m_vPos, PVRTVec3(0.9f, 0.9f, 0.9f), h, tilt);
        }
    }
}
