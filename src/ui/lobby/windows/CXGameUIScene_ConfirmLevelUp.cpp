// The level-up confirmation: a lobby entry's new level, or one of the two PVP notices, with a confirm button.
#include "ui/battle/CXGameUIScene.h"

#include "constants/GameDataTables.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFilesText.h"
#include "render/VXSPRITE.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cmath>

using namespace lobby_window;

namespace {

// Runs and draws the window that confirms the entry in m_iConfirmLevelUpID, where 0 means closed.
// The move step reads the button and the back key, carries out the entry's follow-up and then
// clears the id. The draw step chooses by the same id between a hero portrait, a PVP notice, an
// animated base and a row of the icon table, then adds the levels and the button. Both steps use
// one button position and base scale, so the touch box and the picture stay together when either
// constant is changed.
constexpr int c_iSheet = 22;
constexpr int c_iConfirmButton = 16;
constexpr int c_iBattleShipEntry = 245;
constexpr int c_iNoticeFirst = 331, c_iNoticeSecond = 332;
const PVRTVec3 c_vButtonPos(568, 480, 0);
const PVRTVec3 c_vButtonScale(0.68f, 0.8f, 0.8f);

// An icon drawn from a bank sprite or a sheet slot, with the backing sprite 600 under it when backScale > 0.
struct XLevelIcon {
    // Both ends are inclusive. The draw loop stops at the first matching row, so the ranges must
    // not overlap.
    int iFirst, iLast;  // lobby entry ids
    int iSprite;        // bank sprite, or -1 for sheet slot 52
    // With -1, id 184 takes motion 1 and id 221 takes motion 38.
    int iMotion;        // -1: id - 183 (tools)
    bool bAnimated;
    PVRTVec3 vPos;
    float fScale, fBackScale; // backScale 0: no backing
};

// The ids have gaps: 222 and 240, for example, match no row and get no icon, though the panel,
// levels and button are still drawn.
constexpr XLevelIcon c_XIcons[] = {
    {184, 221, 760, -1, false, {568, 325, 0}, 1, 0},
    {223, 223, 531, 1, true, {553, 360, 0}, 0.28f, 0.6f},
    {224, 224, -1, 0, true, {558, 365, 0}, 0.336f, 0.72f},
    {225, 225, -1, 2, true, {558, 365, 0}, 0.336f, 0.72f},
    {226, 226, 539, 1, true, {568, 365, 0}, 0.28f, 0.6f},
    {227, 227, 533, 1, true, {568, 360, 0}, 0.28f, 0.6f},
    {228, 228, 534, 1, true, {568, 360, 0}, 0.26656f, 0.6f},
    {241, 241, 760, 2, false, {568, 325, 0}, 1, 0},
    {242, 242, 760, 3, false, {568, 325, 0}, 1, 0},
    {243, 243, 760, 9, false, {568, 325, 0}, 1, 0},
    {244, 244, 760, 11, false, {568, 325, 0}, 1, 0},
    {245, 245, 760, 30, false, {568, 325, 0}, 1, 0},
    {246, 252, 760, 1, false, {568, 325, 0}, 1, 0},
};

// Heroes drawn smaller on a larger backing.
bool IsSmallHero(int id) {
    switch (id) {
    case 115: case 116: case 117: case 118: case 119: case 130: case 145: case 146: case 150: case 165: return true;
    default: return false;
    }
}

int AnimatedFrame(const VXSPRITE* sprite, int motion, int tick) {
    if (!sprite || !sprite->pMotion || motion < 0 || motion >= sprite->nSprCount) return 0;
    const VXSPRITEMOTION& m = sprite->pMotion[motion];
    // The delay is cut to a whole number and held at 1 or more, which also prevents a division by
    // zero. With a delay of 3 and 10 frames, tick 35 gives 35 / 3 = 11, and 11 % 10 = frame 1.
    const int delay = std::max(1, static_cast<int>(m.fDelay));
    return m.nFrameCount > 0 ? (tick / delay) % m.nFrameCount : 0;
}

void DrawIcon(VXSPRITE* sprite, int motion, int frame, PVRTVec3 pos, float scale) {
    DrawFrame(sprite, motion, frame, pos, PVRTVec3(scale, scale, scale));
}

} // namespace

int CXGameUIScene::OnMoveConfirmLevelUp() {
    // The result tells the caller whether the window was open in this step: 0 when closed, 1
    // otherwise, including the step that closes it.
    if (m_iConfirmLevelUpID == 0) return 0;
    VXSPRITE* sheet = LoadSpriteGameBattle(c_iSheet);
    int click = Button(m_XWindowButton[c_iConfirmButton], sheet, 19, 1, c_vButtonScale, c_vButtonPos) ? 1 : 0;
    // The back key counts as confirming, and it is asked only when the button was not hit.
    if (!click) click = BackKey() ? 1 : 0;
    if (!click) return 1;
    CXMusic::OnPlayWave(56, -1, 0, -1.0f);
    if (m_iConfirmLevelUpID == c_iNoticeFirst) {
        if (m_pXGameUIStage) m_pXGameUIStage->m_bPVPNotice = 1;
    } else if (m_iConfirmLevelUpID == c_iBattleShipEntry) {
        const int base = m_XSelection[5].iSelectedID;
        auto* popUp = new CXGameUIPopUp();
        popUp->m_iType = CXGameUIPopUp::TYPE_OK;
        const std::string text = Text(3, base >= 226 && base <= 228 ? 5 : 4);
        popUp->SetMessage(text, 0);
        if (CXSystemFilesText::GetConvertStringLength(text) >= 81) popUp->m_fTextSize *= 0.9f;
        // The host takes the pop-up over once it is sent. Without a host it still belongs to this
        // method and must be deleted here.
        if (CXRenderBattleUI* host = CXSystems::GetBattleUI())
            host->OBM_SendAddObjMsg(popUp);
        else
            delete popUp;
        // Set whether or not the pop-up could be shown.
        m_bBattleShipRebuild = 1;
    }
    // Cleared last, because the branches above still need the id. From here both steps treat the
    // window as closed.
    m_iConfirmLevelUpID = 0;
    m_fConfirmLevelUpLV = 0;
    return 1;
}

void CXGameUIScene::OnDrawConfirmLevelUp() {
    const int id = m_iConfirmLevelUpID;
    if (id == 0) return;
    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    const PVRTVec3 centre(568, 320, 0);
    Dim(0.7f);
    DrawFrame(sheet, 14, id >= 331 && id <= 333 ? 8 : 0, centre, PVRTVec3(1, 1, 1));
    VXSPRITE* backing = GetAppendSpriteUI(600);
    if (id >= 108 && id <= 182) {
        const int hero = id - 108;
        // The index is capped at the table's last offset, so a hero id beyond the table reuses
        // that one instead of reading past the end.
        const PVRTVec3 offset = c_vHeroIconOffset[std::min(hero, kHeroTypeTableCount - 1)];
        const PVRTVec3 pos(568 + offset.x, 325 + offset.y, offset.z);
        const bool small = IsSmallHero(id);
        DrawIcon(backing, 0, 0, pos, small ? 0.8f : 0.6f);
        XRenderDESC desc;
        desc.iCurMotion = id == 144 || id == 145 ? 3 : 1;
        // A small hero is drawn at 0.7 of the usual size (0.65 x 0.7 = 0.455), while its backing
        // grows from 0.6 to 0.8.
        const float s = small ? 0.455f : 0.65f;
        DrawRenderPlayerIcon(hero, pos, PVRTVec3(s, s, s), desc, PVRTVec4(), m_iTick, 1, 0, 0, 0, nullptr);
    } else if (id == c_iNoticeFirst || id == c_iNoticeSecond) {
        DrawText(-997, Text(38, id == c_iNoticeFirst ? 17 : 18), PVRTVec2(568, 320), 35);
    } else if (id >= 229 && id <= 239) {
        // Bases without an icon of their own: the panel's animated motion over the backing.
        DrawIcon(backing, 0, 0, PVRTVec3(568, 340, 0), 0.6f);
        DrawIcon(sheet, 14, AnimatedFrame(sheet, 14, m_iTick), PVRTVec3(568, 340, 0), 1.4f);
    } else {
        for (const XLevelIcon& icon : c_XIcons) {
            if (id < icon.iFirst || id > icon.iLast) continue;
            VXSPRITE* sprite = icon.iSprite < 0 ? m_pXSpriteUI[52] : GetAppendSpriteUI(icon.iSprite);
            int motion = icon.iMotion < 0 ? id - 183 : icon.iMotion;
            // Tool 196 breaks the id - 183 rule, which would give motion 13.
            if (id == 196) motion = 22;
            if (icon.fBackScale > 0) DrawIcon(backing, 0, 0, icon.vPos, icon.fBackScale);
            DrawIcon(sprite, motion, icon.bAnimated ? AnimatedFrame(sprite, motion, m_iTick) : 0, icon.vPos, icon.fScale);
            break;
        }
    }
    if (id != c_iBattleShipEntry && id != c_iNoticeFirst && id != c_iNoticeSecond) {
        // The same picture in black, one unit to the right and below, forms the shadow and so has
        // to be drawn first.
        XRenderDESC shadow;
        shadow.iCurMotion = 27;
        shadow.iCurFrame = 3;
        shadow.iBlend = 2;
        shadow.vColor = PVRTVec4(0, 0, 0, 1);
        if (sheet) CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(569, 380, 0), PVRTVec3(), PVRTVec3(0.4f, 0.4f, 0.4f), &shadow);
        DrawFrame(sheet, 27, 3, PVRTVec3(568, 379, 0), PVRTVec3(0.4f, 0.4f, 0.4f));
        // The stored value is the level before the step up: 4 is drawn as a small 4 on the left
        // and a larger 5 on the right.
        const int64_t level = static_cast<int64_t>(m_fConfirmLevelUpLV);
        DrawText(-999, CXSystemFilesText::GetComma(level), PVRTVec2(518, 379), 40);
        DrawText(-999, CXSystemFilesText::GetComma(level + 1), PVRTVec2(618, 379), 55);
    }
    const CXButton& button = m_XWindowButton[c_iConfirmButton];
    DrawFrame(sheet, 19, 1, c_vButtonPos, PressedScale(button, c_vButtonScale));
    DrawText(-1000, Text(1, 17), PVRTVec2(568, 480), PressedSize(button, 50, 55));
    DrawText(-1000, id == c_iNoticeFirst || id == c_iNoticeSecond ? std::string("PVP") : Text(15, 0), PVRTVec2(568, 245),
             30);
}
