// The pop-up's drawing: busy notice, text and icon toasts, message boxes with their buttons.
#include "ui/battle/CXGameUIPopUp.h"

#include "constants/LayoutConstants.h"
#include "render/CXFontManager.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFont.h"
#include "render/CXTransform.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>

namespace {

const PVRTVec3 kTextColour(245 / 255.0f, 245 / 255.0f, 235 / 255.0f);
// Icon toast motions of sheet 27 for kinds 1..6.
constexpr int kIconMotion[7] = {0, 4, 3, 10, 11, 12, 13};

// Null without a UI host, so callers test the result before using it.
CXGameUIScene* Scene() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host ? host->GetScene() : nullptr;
}

// Slots fill on demand, the first request loading the sheet. The answer is null without a scene,
// for a number without a file, for a texture that does not load, and while the scene's menu queue
// takes the request instead, so the drawing steps have to cope with a missing picture.
VXSPRITE* Sheet(int n) {
    CXGameUIScene* scene = Scene();
    return scene ? scene->LoadSpriteGameBattle(n) : nullptr;
}

std::string Text(int table, int line) {
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    return files ? files->GetGameUIFileTXT(table, line) : std::string();
}

// A null sprite draws nothing, which lets callers pass the result of Sheet() straight in.
void DrawFrame(VXSPRITE* s, int motion, int frame, PVRTVec2 at, float scale, int blend = 0) {
    if (!s) return;
    XRenderDESC d;
    d.iCurMotion = motion;
    d.iCurFrame = frame;
    d.iBlend = blend;
    CXRender2D::DrawSpriteSDF(s, PVRTVec3(at.x, at.y, 0), PVRTVec3(), PVRTVec3(scale, scale, scale), &d);
}

void Veil(float alpha) {
    CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, alpha), nullptr);
}

// The pop-up font style: its spacing while pop-up texts are drawn, the defaults again afterwards.
struct XFontStyle {
    CXSystemFont* font = nullptr;
    // The spacing is written into the font manager's own font object, not a copy, so the
    // destructor has to put it back before other texts are drawn. Without a font both ends do
    // nothing.
    XFontStyle() {
        CXFontManager* fonts = CXSystemBasic::GetFontManager();
        font = fonts ? fonts->m_pXSystemFont : nullptr;
        if (!font) return;
        font->m_iLineSpacing = 15;
        font->m_iLabelLineSpacing = 30;
    }
    ~XFontStyle() {
        if (font) font->ResetSystemFont();
    }
};

} // namespace

// Kinds 1, 2 and 5 fall to the default; DrawIconToast reads that zero vector as "do not steer".
PVRTVec3 CXGameUIPopUp::GetIconTarget(int kind) {
    switch (kind) {
    case 3: return c_vFactoryIconPos[1];
    case 4: return c_vFactoryIconPos[0];
    case 6: {
        // Lower while an enemy side's stun timer runs (the stun sign sits there then).
        const CXGameUIScene* scene = Scene();
        bool stunned = false;
        // Only the odd sides 1, 3 and 5 are looked at, and none when there is no scene.
        for (int side = 1; scene && side < 6; side += 2)
            stunned |= scene->m_XBattleGAS[side].m_iStunTick != 0;
        return c_vFactoryIconPos[2] + PVRTVec3(0, stunned ? 50.0f : 0.0f, 0);
    }
    default: return PVRTVec3();
    }
}

void CXGameUIPopUp::DrawText(const std::string& text, PVRTVec2 pos, float size, int font) {
    if (text.empty()) return;
    CXRender2D::DrawString(font, text, pos, size, kTextColour, 1, 1, nullptr);
}

void CXGameUIPopUp::OnRender2D() {
    // While the visible tick is non-zero nothing is drawn. An icon toast also stands still then,
    // because its hold counter advances in the drawing.
    if (m_iVisibleTick != 0) return;
    XFontStyle style;
    DrawBusy();
    // Each step tests the type itself, so one of the three draws. An icon toast that ends in
    // DrawToast sets the type to 0, and DrawMessageBox then returns at once.
    DrawToast();
    DrawMessageBox();
}

void CXGameUIPopUp::DrawBusy() {
    if (m_iType != TYPE_BUSY) return;
    Veil(0.5f);
    // Only these two texts are shown as given; for anything else the notice reads "Processing...".
    const bool ad = m_strToast == "Loading Ad..." || m_strToast == "Requesting Ad...";
    DrawText(ad ? m_strToast : std::string("Processing..."), PVRTVec2(568, 320), 40, -999);
}

void CXGameUIPopUp::DrawPanel(float scale, bool titled) {
    DrawFrame(Sheet(22), 17, titled ? 1 : 0, PVRTVec2(568, 320), scale);
}

void CXGameUIPopUp::DrawToast() {
    if (m_iType != TYPE_TOAST) return;
    // The range test also keeps the kind inside the seven entries of kIconMotion. When the icon
    // sheet is missing, the code below draws the same pop-up as a text toast.
    if (m_iKind >= 1 && m_iKind <= 6 && DrawIconToast()) return;
    // Called for its effect alone: the icon sheet is loaded or queued even when a plain text toast
    // is shown.
    Sheet(27);
    Veil(0.5f);
    const bool titled = !m_strTitle.empty();
    if (VXSPRITE* s = Sheet(22)) {
        XRenderDESC d;
        d.iCurMotion = 17;
        d.iCurFrame = titled ? 1 : 0;
        // The panel takes the toast's own scale vector, while the texts below keep their size and
        // place.
        CXRender2D::DrawSpriteSDF(s, PVRTVec3(568, 320, 0), PVRTVec3(), m_vScale, &d);
    }
    DrawText(m_strToast, PVRTVec2(568, titled ? 330.0f : 320.0f), m_fTextSize, -1000);
    DrawText(m_strTitle, PVRTVec2(568, 213), 50, -1000);
}

// Grows the icon with m_iTick, holds it, then shrinks it and finishes the pop-up. Scale is 0.75 at
// tick 10; at tick 20 it is 1.25, past 1.2, and m_iIconHoldTick takes over, counting one per drawn
// frame. Drawing therefore changes state here and must run once a frame for the toast to end.
bool CXGameUIPopUp::DrawIconToast() {
    VXSPRITE* s = Sheet(27);
    if (!s) return false;
    const int kind = m_iKind;
    float scale = 0.25f + 0.05f * static_cast<float>(m_iTick);
    // The blend value runs from 5 to 19 over ticks 0 to 14 and is 0 after that, until the closing
    // frames set it again.
    int appear = m_iTick <= 14 ? m_iTick + 5 : 0;
    bool ends = false;
    PVRTVec3 at;
    if (scale > 1.2f) {
        const int h = m_iIconHoldTick++;
        if (kind <= 2) {
            // Full size for 29 frames, then 0.05 less per frame: h = 39 gives 0.7, and from h = 52
            // the floor of 0.05 holds.
            scale = h < 29 ? 1.2f : std::max(0.05f, 1.2f - 0.05f * static_cast<float>(h - 29));
            if (h >= 50) appear = 68 - h;
            ends = h >= 64;
        } else {
            // Counts one ahead of h, with limits one higher, so both branches keep the same
            // timing: h = 50 gives blend 18, and h = 64 gives 4 and ends the toast.
            const int h2 = h + 1;
            if (h >= 29) {
                const PVRTVec3 target = GetIconTarget(kind);
                // Steering starts with the shrinking. Without a target, as for kind 5, the
                // velocity stays as it was.
                if (target.x != 0 || target.y != 0 || target.z != 0) CXTransform::Delta(m_vVelocity, m_vPos, target, 0.2f);
            }
            scale = h < 29 ? 1.2f : std::max(0.05f, 1.2f - 0.05f * static_cast<float>(h2 - 30));
            if (h2 >= 51) appear = 69 - h2;
            ends = h2 >= 65;
        }
    }
    if (kind <= 2) {
        at = PVRTVec3(568, 270, 0);
    } else {
        // The velocity is added on every draw, also before the hold phase, so a velocity set
        // beforehand already moves the icon while it grows.
        m_vPos += m_vVelocity;
        at = m_vPos;
    }
    XRenderDESC d;
    d.iCurMotion = kIconMotion[kind];
    d.iBlend = appear;
    CXRender2D::DrawSpriteSDF(s, at, PVRTVec3(), PVRTVec3(scale, scale, scale), &d);
    // The last frame has been drawn by now. The members are still written after the delete
    // message, so the host may only queue the deletion and not carry it out inside the call.
    if (ends) {
        m_vScale = PVRTVec3(1, 1, 1);
        m_bAutoEnd = 1;
        m_iTick = 0;
        m_iDuration = 900;
        if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->OBM_SendDelObjMsg(this);
        m_iType = TYPE_NONE;
        if (kind >= 3) {
            m_bPassive = 0;
            m_iKind = 0;
        }
    }
    return true;
}

void CXGameUIPopUp::DrawMessageBox() {
    if (m_iType < TYPE_OK) return;
    // Keeps the toast animation's counter at its start for as long as a box is drawn.
    m_iTick = 0;
    const bool titled = !m_strTitle.empty();
    const int style = m_iStyle;
    // The flag covers both the darkening and the panel; without it only pictures, texts and
    // buttons appear.
    if (m_bVeil) {
        Veil(0.5f);
        DrawPanel(m_vBaseScale.x * (style == 0 ? 0.7f : 1.0f), titled);
    }
    // Pictures tied to single message ids. They come after the panel and before the texts, so that
    // the texts lie on top.
    switch (m_iID) {
    case 17:
        if (VXSPRITE* s = Sheet(69)) {
            DrawFrame(s, 0, 0, PVRTVec2(568, 320), 1.15f);
            Veil(0.4f);
        }
        break;
    case 21: DrawFrame(Sheet(68), 7, 6, PVRTVec2(568, 200), 1); break;
    case 26: DrawFrame(Sheet(12), 16, 0, PVRTVec2(490, 270), 0.6f); break;
    case 27: DrawFrame(Sheet(12), 16, 1, PVRTVec2(510, 270), 0.6f); break;
    case 14:
        DrawFrame(Sheet(12), 16, 1, PVRTVec2(468, 240), 0.65f);
        DrawFrame(Sheet(12), 16, 0, PVRTVec2(618, 240), 0.65f);
        CXRender2D::DrawString(-999, "100", PVRTVec2(498, 240), 38, kTextColour, 0, 1, nullptr);
        CXRender2D::DrawString(-999, "10,000", PVRTVec2(648, 240), 38, kTextColour, 0, 1, nullptr);
        break;
    default: break;
    }
    std::string message = m_strText;
    // Empty lines are skipped rather than joined: "A", "" and "C" give "A" and "C" on two lines
    // with no gap between them.
    for (const std::string* line : {&m_strText2, &m_strText3})
        if (!line->empty()) message += "\n" + *line;
    const PVRTVec2 textAt = style == 1 ? PVRTVec2(568, titled ? 310.0f : 275.0f) : PVRTVec2(568, titled ? 315.0f : 290.0f);
    DrawText(message, textAt, m_fTextSize, -1000);
    DrawText(m_strTitle, PVRTVec2(568, style == 1 ? 170.0f : 213.0f), 50, -1000);
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if ((m_iID == 4 || m_iID == 5) && params && params->m_iGameMode == 1) {
        // The second line needs the play-type singleton's count of play types, which it does not keep yet.
        const std::string note = Text(1, 68);
        CXRender2D::DrawString(-1000, note, PVRTVec2(568, 310), 35, kTextColour * 0.8f, 1, 1, nullptr);
        DrawFrame(Sheet(22), 19, 3, PVRTVec2(418, 310), 0.7f);
    }

    // Buttons and their labels.
    const float labelSize = style == 0 ? 42.0f : style == 1 ? 60.0f : 46.0f;
    // Labels left empty are not drawn by DrawText; the third button relies on this, as do the
    // buttons of a timed box.
    std::string labels[3];
    if (m_iType == TYPE_OK) {
        labels[0] = Text(1, 17);
    } else if (m_iType != TYPE_TIMED) {
        // The event offers' second answer (ids 30, 32-34, 36, 37) reads the buy plates' word.
        const int id = m_iID;
        const bool offer =
            m_iType == TYPE_QUESTION_CLOSE && (id == 30 || (id >= 32 && id <= 34) || id == 36 || id == 37);
        labels[0] = Text(1, 31);
        labels[1] = m_iType == TYPE_QUESTION_STAY ? Text(10, 34) : offer ? Text(15, 36) : Text(1, 32);
    }
    for (int which = 0; which < 3; ++which) {
        XButtonPlace p;
        // The touch record is read only after this test, so a type without buttons never reaches
        // m_pTouch.
        if (!GetButtonPlace(which, p)) continue;
        // A held button grows with its label about the same centre: in style 1 the text goes from
        // 60 to 66.
        const float grow = m_pTouch[which].m_iPressed ? 1.1f : 1.0f;
        // When the bank lacks sprite 743, the scene answers with UI slot 22, the same sheet the
        // other buttons use.
        VXSPRITE* s = p.bAppend743 ? ((Scene() ? Scene()->GetAppendSpriteUI(743) : nullptr)) : Sheet(22);
        DrawFrame(s, 19, p.iFrame, p.vPos, p.fScale * grow);
        DrawText(labels[which], p.vPos, labelSize * grow, -1000);
    }
}
