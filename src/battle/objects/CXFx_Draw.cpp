// Effect drawing: the sprite passes, floating texts, the fixed texts and front labels by name, the install
// button and defence readout of the hittable effect, the see-through ramp and the end-of-motion hooks.
#include "battle/objects/CXFx.h"

#include "battle/core/CXCollide.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "constants/LayoutConstants.h"
#include "render/CXFontManager.h"
#include "render/CXGeometry.h"
#include "render/CXRender2D.h"
#include "render/CXRenderCamera.h"
#include "render/CXSprite.h"
#include "render/CXStateLoader.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFilesText.h"
#include "render/CXSystemFont.h"
#include "render/XStatePlayer.h"
#include "shell/CXButton.h"
#include "shell/CXEngine.h"
#include "shell/CXMouse.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

const PVRTVec3 kGold(0.99999994f, 220 / 255.0f, 1 / 255.0f);
const PVRTVec3 kBrown(90 / 255.0f, 55 / 255.0f, 20 / 255.0f);
const PVRTVec3 kWhite(1, 1, 1);

CXSystemFont* SystemFont() {
    // The font manager or its font may be missing; the alpha helpers below then do nothing.
    CXFontManager* f = CXRender2D::m_pFontManager;
    return f ? f->m_pXSystemFont : nullptr;
}

// The alpha factor of the next system-font texts; ResetFont puts the font back.
void SetFontAlpha(float fAlpha) {
    // The opacity belongs to the shared font, so each fade must be followed by ResetFont. A level
    // of 0 becomes 0.0001 and anything above 1 becomes 1.
    if (CXSystemFont* f = SystemFont()) f->m_fOpacity = std::clamp(fAlpha, 0.0001f, 1.0f);
}

void ResetFont() {
    if (CXSystemFont* f = SystemFont()) f->ResetSystemFont();
}

XRenderDESC TextDesc(float z) {
    XRenderDESC d;
    d.fProjectionZ = z;
    return d;
}

bool IsInstallMaster(int t) {
    // Masters of these types show and hide their explanation through the world's bExplain pair,
    // and close it when their install button is pressed.
    return t == 493 || t == 496 || t == 498 || t == 499 || t == 500;
}

CXPlayer* FirstPlayerBase(const XBattleWorld* w) {
    return w ? w->pPlayerBase.As<CXPlayer>() : nullptr;
}

CXPlayer* FirstEnemyBase(const XBattleWorld* w) {
    return w ? w->pEnemyBase.As<CXPlayer>() : nullptr;
}

bool IsViewSwitchPending() {
    const CXViewEntry* v = CXEngine::GetCurrentView();
    return v && v->IsNextView();
}

} // namespace

// ---- Sprite ----

void CXFx::OnDrawSprite() {
    CXPlayer* m = GetMaster();
    // An effect stays hidden while its master's show tick runs. Types 622 and 630 are the
    // exception, as long as the master itself is drawn.
    if (m && m->m_iShowTick != 0 && !((m_iType == 622 || m_iType == 630) && m->m_bDraw)) return;
    // Has to run before the m_bDraw test, because it can switch m_bDraw back on for this very
    // frame.
    OnMoveFontFront();
    if (!m_bVisible || !m_bDraw || IsDeactive()) return;
    // True means the name has a fixed text of its own and the sprite is not wanted. That call can
    // also remove the effect, hence the second test.
    if (OnRenderCount() || IsDeactive()) return;
    // A floating text replaces the sprite and everything after it.
    if (OnRenderFont()) return;
    // The override is copied in before the draw calls; its blend level fills both iBlend and
    // iBlendEx.
    if (m_bRenderDESCFX) {
        m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = m_XRenderDESCFX.iBlend;
        m_XRenderDESC.fAlpha = m_XRenderDESCFX.fAlpha;
        m_XRenderDESC.vColor = m_XRenderDESCFX.vColor;
    }
    PVRTVec4 clip;
    SetDrawAttackClipSize(clip);
    // A clip width of 0 means no clipping. Begin and end hang on the same flag so that they stay
    // paired.
    const bool bClip = clip.z != 0;
    if (bClip) CXSurface::OnBeginClip(clip);
    OnDrawPlayerCore();
    OnDrawColoredAlpha();
    OnDrawDuplicate();
    if (bClip) CXSurface::OnEndClip(PVRTVec4(1, 1, 1, 1));
    // Drawn last and outside the clip, so the label lies over the sprite and is never cut by it.
    OnRenderFontFront();
}

void CXFx::OnDrawDuplicate() {
    const XBattleWorld* w = GetWorld();
    // The world's bBattleUnits flag switches off both extra passes.
    if (w && w->bBattleUnits) return;
    if (m_iDupBlend != 0) {
        const XRenderDESC saved = m_XRenderDESC;
        m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = m_iDupBlend;
        m_XRenderDESC.iEffect = 100;
        // The colour serves one draw only; whoever wants it on the next frame must set the flag
        // again.
        if (m_bDupColour) {
            m_XRenderDESC.vColor = m_vDupColour;
            m_bDupColour = 0;
        }
        CXObj::OnRender2D();
        m_XRenderDESC.iBlend = saved.iBlend;
        m_XRenderDESC.iBlendEx = saved.iBlendEx;
        m_XRenderDESC.vColor = saved.vColor;
    }
    if (m_iLandFlag != 0) {
        const XRenderDESC saved = m_XRenderDESC;
        const PVRTVec4& c = m_vDuplicateColor;
        // m_iLandFlag doubles as the blend level of this pass, so the landing code ends the pass
        // by setting it to 0. A colour of all zeros counts as not given, and effect 2 is used
        // instead.
        m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = m_iLandFlag;
        if (c.x != 0 || c.y != 0 || c.z != 0 || c.w != 0)
            m_XRenderDESC.vColor = c;
        else
            m_XRenderDESC.iEffect = 2;
        CXObj::OnRender2D();
        m_XRenderDESC.iBlend = saved.iBlend;
        m_XRenderDESC.iBlendEx = saved.iBlendEx;
        m_XRenderDESC.vColor = saved.vColor;
    }
}

// ---- Texts ----

void CXFx::OnMoveFontFront() {
    if (GetNameID() != NAME_EXPLAIN) return;
    CXPlayer* m = GetMaster();
    const XBattleWorld* w = GetWorld();
    if (!m || !w || !IsInstallMaster(m->m_iType)) return;
    const int a = w->bExplain[0], b = w->bExplain[1];
    // Both flags show the text and neither hides it; with just one set, m_bDraw stays as it was.
    if (a && b) {
        m_bDraw = 1;
    } else if (!a && !b) {
        m_bDraw = 0;
        // Tied to tick 1 so that the 135 extra ticks are not added again on every hidden frame.
        if (m_iCurTick == 1) m_iDeleteTick += 135;
    }
}

bool CXFx::OnRenderFont() {
    // The size and movement steps run even when there is no text, so a plain sprite can pulse
    // through m_vScale. The return value says whether a text was drawn in place of the sprite.
    const int64_t t = m_iCurTick;
    const float base = m_fFontSizeInit;
    float step = 0;
    float fMode = 3;
    if (m_iFontType == 1) {
        fMode = 2;
        // The step is added to the current size, so the growth builds up. With a base of 50 the
        // range is 50 to 80: ticks 1 to 3 give 58, 74 and 80, ticks 12 and 13 shrink it to 71.6
        // and 62.5, ticks 14 and 15 bring it back to 80, and 16 and 17 shrink it again.
        if (t < 12)
            step = 8.0f * static_cast<float>(t);
        else if (t == 12 || t == 13 || t == 16 || t == 17)
            step = -0.7f * static_cast<float>(t);
        else
            step = 0.7f * static_cast<float>(t);
        // From here the text rises 10 a tick. The jump values are cleared so that no earlier throw
        // is mixed into the rise.
        if (t >= 18) {
            m_vMoveDelta = PVRTVec3(0, -10, 0);
            m_fJumpAngle = m_fFallAngle = 0;
            m_XMotionDamage.vJump = PVRTVec3();
        }
    } else if (m_iFontType == 2) {
        m_XMotionDamage.vJump = PVRTVec3();
        // Fast for the first 20 ticks, then a slow drift; negative y is up.
        m_vMoveDelta.y = t < 20 ? -10.0f : -2.0f;
        step = 4.0f * static_cast<float>(t);
    }
    (void)fMode; // the system font has no draw mode of its own here; the alpha factor carries the fade
    if (m_iFontType == 1 || m_iFontType == 2) {
        // The clamp lets the steps overshoot freely, and keeps the size between the base and 1.6
        // times the base.
        m_fFontSize = std::clamp(m_fFontSize + step, base, 1.6f * base);
        m_vScale = PVRTVec3(m_fFontSize / 100, m_fFontSize / 100, m_fFontSize / 100);
    }
    if (m_strFont.empty()) return false;
    const int iBlend = m_XRenderDESC.iBlend;
    // A blend level counts up to 19, so level 5 is an opacity of about 0.26. Level 0 stands for no
    // blending and is drawn opaque.
    const float fAlpha = iBlend != 0 ? static_cast<float>(iBlend) / 19.0f : 1.0f;
    XRenderDESC d = TextDesc(m_vTransform.z);
    if (iBlend != 0) d.iBlend = iBlend;
    SetFontAlpha(fAlpha);
    CXRender2D::DrawString(m_iFontID, m_strFont, PVRTVec2(m_vTransform.x, m_vTransform.y), m_fFontSize, m_vFontColor, 1,
                           1, &d);
    ResetFont();
    if (!m_strFontTitle.empty()) {
        SetFontAlpha(fAlpha);
        XRenderDESC dt = TextDesc(m_vTransform.z);
        dt.iBlend = 3;
        // The height is taken from the base size and not from the pulsing one, so the title stays
        // in place while it grows and shrinks: a base of 50 puts it 65 above the text.
        CXRender2D::DrawString(m_iFontID, m_strFontTitle, PVRTVec2(m_vTransform.x, m_vTransform.y - 0.6f * base - 35),
                               0.6f * m_fFontSize, m_vFontColor, 1, 1, &dt);
        ResetFont();
    }
    return true;
}

namespace {

// The fixed texts by name: size, whether a master is needed.
struct XCountText {
    int iKind;
    float fSize;
};

int GetMineralRowKind(const CXPlayer* m, int& iRow) {
    // The returned kind picks the state table and iRow the row in it. The tests depend on their
    // order: type 105 is row 105 of kind 0, type 106 is row 1 of kind 1, and type 545 is row 5 of
    // kind 2.
    const int t = m->m_iType;
    if (t <= 105) {
        iRow = t;
        return 0;
    }
    if (t <= 439) {
        iRow = t - 105;
        return 1;
    }
    if (t >= 541 && t <= 552) {
        iRow = t - 540;
        return 2;
    }
    // Reached only by types 440 to 540 and those above 552. They need group 7 and a state of their
    // own; otherwise the result is -1 and iRow is not written.
    if (m->m_iGroup == 7 && m->m_pXStatePlayer) {
        iRow = t - 439;
        return 3;
    }
    return -1;
}

} // namespace

std::string CXFx::GetBombCountText(int iCountTick) {
    // Counts down from 5 in steps of 30 ticks: ticks 1 to 30 give 5, tick 31 gives 4, and ticks
    // 121 to 150 give 1. A count that has not started gives an empty text.
    return iCountTick >= 1 ? CXSystemFilesText::GetComma(static_cast<int64_t>((150 - iCountTick) / 30 + 1)) : "";
}

bool CXFx::OnRenderCount() {
    const int k = GetNameID();
    CXPlayer* m = GetMaster();
    std::string text;
    float size = 0;
    switch (k) {
    case NAME_BOMB_COUNT:
        if (!m) return false;
        // An empty text still ends in true below, so before the count starts neither number nor
        // sprite is drawn.
        text = GetBombCountText(m->m_iCountTick);
        size = 100;
        break;
    case NAME_FONT_DEAD:
        // The word lasts through tick 10. True after the removal keeps the caller from drawing
        // anything more this frame.
        if (m_iCurTick > 10) {
            OnSendMessage(MSG_REMOVE, nullptr);
            return true;
        }
        text = "DEAD";
        size = 55;
        break;
    case NAME_FONT_HEAD_SHOT:
        text = "HEAD SHOT";
        size = 50;
        break;
    case NAME_FONT_TESTLV: {
        if (!m) return false;
        // The last figure falls back to the current HP when the type has no table row.
        int64_t M = m->m_fHP;
        int iRow = 0;
        const int iKind = GetMineralRowKind(m, iRow);
        const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
        if (iKind >= 0 && tables)
            if (const XStatePlayer* r = tables->GetXState(iKind, iRow)) M = static_cast<int64_t>(r->fBuildMineral);
        text = "L/A/H/M: \n" + CXSystemFilesText::GetComma(m->m_fLV + 1) + "/" + CXSystemFilesText::GetComma(m->m_fAP) +
               "/" + CXSystemFilesText::GetComma(m->m_fHP) + "/" + CXSystemFilesText::GetComma(M);
        size = 45;
        break;
    }
    default: return false;
    }
    if (!text.empty()) {
        XRenderDESC d = TextDesc(599.7f);
        CXRender2D::DrawString(-999, text, PVRTVec2(m_vTransform.x, m_vTransform.y), size, kWhite, 1, 1, &d);
    }
    return true;
}

void CXFx::OnRenderFrontLabel(const std::string& text, int iFont, int hAlign, PVRTVec2 pos, float size, PVRTVec3 colour,
                              float fAlpha) {
    if (text.empty()) return;
    // The font is touched only for a real fade, while the reset below runs in either case. The
    // label is drawn at a slightly smaller z than the sprite to stay in front of it.
    if (fAlpha < 1) SetFontAlpha(fAlpha);
    XRenderDESC d = TextDesc(m_vTransform.z - 0.05f);
    CXRender2D::DrawString(iFont, text, pos, size, colour, hAlign, 1, &d);
    ResetFont();
}

void CXFx::OnRenderFontFront() {
    // The title also serves as the switch for labels that never print it: the bullet and combo
    // counts draw numbers, yet need a title that is not empty, and without one their state
    // handling below does not run either.
    if (m_strFontTitle.empty()) return;
    const PVRTVec2 p(m_vTransform.x, m_vTransform.y);
    CXPlayer* m = GetMaster();
    switch (GetNameID()) {
    case NAME_BULLET_COUNT: {
        std::string s;
        // Without a living master of a fitting group the text stays empty and no number is drawn.
        if (m && (m->IsGroupPlayer() || m->m_iGroup == 11) && m->m_fHP != 0)
            // A gunner's count display shows the shots it has left.
            s = CXSystemFilesText::GetComma(static_cast<int64_t>(m->m_iXPartsAmmo != 0 ? m->m_iXPartsAmmo : m->m_iDropValue));
        OnRenderFrontLabel(s, -999, 1, p, 40, kGold, 1);
        break;
    }
    case NAME_BULLET_EATTED:
        OnRenderFrontLabel(CXSystemFilesText::GetComma(static_cast<int64_t>(m_iDropValue)), -999, 1, p, 40, kGold, 1);
        break;
    case NAME_COMMA: OnRenderFrontLabel(m_strFontTitle, -998, 1, p, m_fFontSize, kBrown, 1); break;
    case NAME_COMBO_COUNT: {
        int n = m_iComboCount;
        float fAlpha = m_XRenderDESC.iBlend / 19.0f;
        if (m) {
            // The count follows its master. Outside a player group it vanishes at once; with a
            // dead master it is only deactivated and goes on with the last number; during a combo
            // it copies the count, keeps its delete tick at the current tick and cancels an
            // earlier deactivation.
            if (!m->IsGroupPlayer()) {
                m_bDraw = 0;
                m_bDeactive = 1;
            } else if (m->m_fHP == 0) {
                m_bDeactive = 1;
            } else if (m->m_bComboRun) {
                n = m_iComboCount = m->m_iComboCount;
                m_iDeleteTick = m_iCurTick;
                m_bDeactive = 0;
                fAlpha = 1;
            } else {
                // Once the combo ends the master is let go, so later frames take the branch
                // without a master and drift up by 2 a tick.
                DropMaster();
                m_bDeactive = 1;
            }
        } else {
            m_vMoveDelta = PVRTVec3(0, -2, 0);
        }
        if (n == 0) {
            m_bDraw = 0;
            m_bDeactive = 1;
            break;
        }
        if (!m_bDraw) break;
        OnRenderFrontLabel(CXSystemFilesText::GetComma(static_cast<int64_t>(n)), -999, 1, PVRTVec2(p.x, p.y + 60), 70,
                           c_vColorCream, std::clamp(fAlpha, 0.0f, 1.0f));
        break;
    }
    case NAME_SYSTEM_FONT: {
        auto* box = ObjCast<CXBox>(m);
        // The label of a type 501 box makes sense only while there is an install button, and is
        // removed along with it.
        if (box && box->m_iType == 501 && !box->m_pXInstallButton) {
            OnSendMessage(MSG_REMOVE, nullptr);
            break;
        }
        OnRenderFrontLabel(m_strFontTitle, -997, 1, p, 33, kBrown, 1);
        break;
    }
    case NAME_NATION: OnRenderFrontLabel(m_strFontTitle, -995, 0, PVRTVec2(p.x + 50, p.y), 35, c_vColorCream, 1); break;
    case NAME_EXPLAIN: {
        if (m && IsInstallMaster(m->m_iType)) {
            auto* box = ObjCast<CXBox>(m);
            // Moving the delete tick to the current tick ends the text now instead of at its
            // planned time.
            if (box && box->m_pXInstallButton && box->m_pXInstallButton->m_iPressed) m_iDeleteTick = m_iCurTick;
        }
        // Nothing in this method turns m_bDraw on again, and OnDrawSprite stops early while it is
        // 0, so the text stays hidden for these masters.
        if (m && (m->m_iType == 644 || m->m_iType == 645) && m->GetMotion() == 5) m_bDraw = 0;
        if (m_bDraw) OnRenderFrontLabel(m_strFontTitle, -997, 1, p, 35, kBrown, 1);
        OnTouchExplain();
        break;
    }
    default: break;
    }
}

void CXFx::OnTouchExplain() {
    if (!m_bTouchClose) return;
    CXMouse* mouse = CXSystems::GetMouse();
    if (!mouse) return;
    PVRTVec4 box;
    CXRender2D::GetCollideBox(m_pXSprite, GetMotion(), GetFrame(), m_vScale, box, 0);
    const float z = m_vTransform.z;
    // The touch test works in screen coordinates. Both corners of the sprite's collide box are
    // projected, and the size is taken from their difference, so it follows the depth.
    const float x0 = CXGeometry::PROJ_X(m_vTransform.x + box.x, z), y0 = CXGeometry::PROJ_Y(m_vTransform.y + box.y, z);
    const float x1 = CXGeometry::PROJ_X(m_vTransform.x + box.x + box.z, z);
    const float y1 = CXGeometry::PROJ_Y(m_vTransform.y + box.y + box.w, z);
    if (mouse->IsTouched(1, PVRTVec2(x0, y0), PVRTVec2(x1 - x0, y1 - y0), nullptr) != 1) return;
    // Touches up to tick 10 are ignored; tick 11 is the first that can close the text.
    if (IsGameStageEnd() || m_iCurTick < 11) return;
    m_iDeleteTick = m_iCurTick;
    // Cleared so that one touch closes the text once.
    m_bTouchClose = 0;
    mouse->Release();
}

// ---- The hittable effect's install button and defence readout ----

void CXFx::DrawBoxInstallBar() {
    // Drawing the bar and acting on its press happen in one pass. The button pointer doubles as
    // the not-yet-installed mark: it is deleted on success, and this test then ends every later
    // call.
    if (m_iType != 439 || m_fHP == 0 || IsGameStageEnd() || IsViewSwitchPending() || !m_pXInstallButton) return;
    XBattleWorld* w = GetWorld();
    if (!w) return;
    PVRTVec3 colour = c_vColorCream;
    XRenderDESC d;
    // A reference on purpose: the price taken off further down goes straight into the world's own
    // amount.
    float& gas = w->m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT]; // the player side's battle resource
    const bool bPoor = gas < static_cast<float>(m_iInstallCost);
    if (bPoor) {
        d.iBlend = 2;
        d.vColor = PVRTVec4(0.5f, 0.5f, 0.5f, 1);
        colour *= 0.5f;
    }
    const float y = m_vTransform.y - 0.5f * m_vCollide.y;
    const float s = m_pXInstallButton->m_iPressed ? 0.77f : 0.7f;
    VXSPRITE* spr = w->fnLoadSpriteGameBattle ? w->fnLoadSpriteGameBattle(28) : nullptr;
    PVRTVec4 area;
    if (spr) {
        d.iCurMotion = 7;
        d.fProjectionZ = m_vTransform.z - 0.1f;
        CXRender2D::DrawSpriteSDF(spr, PVRTVec3(m_vTransform.x, y, m_vTransform.z - 0.1f), PVRTVec3(),
                                  PVRTVec3(s, s, s), &d);
        CXRender2D::GetCollideBox(spr, 7, 0, PVRTVec3(s, s, s), area, 0);
    }
    XRenderDESC dt = TextDesc(m_vTransform.z - 0.15f);
    if (m_iInstallCost != 0) {
        CXRender2D::DrawString(-999, CXSystemFilesText::ToString(m_iInstallCost), PVRTVec2(m_vTransform.x, y + 33), 45,
                               colour, 1, 1, &dt);
    } else {
        const CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
        CXRender2D::DrawString(-1000, files ? files->GetGameUIFileTXT(15, 36) : std::string(),
                               PVRTVec2(m_vTransform.x, y + 33), 45, colour, 1, 1, &dt);
    }
    int bPress = 0;
    if (CXMouse* mouse = CXSystems::GetMouse()) {
        const float z = m_vTransform.z;
        // Uses the same y and the same scaled box as the drawn sprite, so the touch area follows
        // the larger size of a pressed button.
        const float x0 = CXGeometry::PROJ_X(m_vTransform.x + area.x, z), y0 = CXGeometry::PROJ_Y(y + area.y, z);
        const float x1 = CXGeometry::PROJ_X(m_vTransform.x + area.x + area.z, z);
        const float y1 = CXGeometry::PROJ_Y(y + area.y + area.w, z);
        bPress = mouse->IsButton(m_pXInstallButton, PVRTVec2(x0, y0), PVRTVec2(x1 - x0, y1 - y0), 1, 0) == 1;
    }
    const CXRenderCamera* cam = m_pXRenderCamera;
    // While the camera rests on its main object but is still sliding sideways, a press does not
    // count.
    if (cam && cam->m_pFocus.Get() == cam->m_pMainCamera[0].Get() && cam->m_vMoveDelta.x != 0) bPress = 0;
    CXPlayer* base = FirstPlayerBase(w);
    bool bProceed = bPress;
    // The automatic use needs a living base that has just been hit and is below the threshold:
    // with a setting of 0.3 and a maximum of 1000, below 300 HP. It goes ahead only if the price
    // can be paid, while a manual press passes even without the means, to reach the hint below.
    if (m_fInstallAutoHP != 0 && w->bAutoUse && base && base->m_iHitFlashTick != 0 && base->m_fHP != 0 &&
        static_cast<float>(base->m_fHP) < m_fInstallAutoHP * static_cast<float>(base->m_fHPMax))
        bProceed = bPress || !bPoor;
    if (!bProceed) return;
    if (IsGameStageEnd()) {
        m_pXInstallButton->m_iPressed = 0;
        return;
    }
    // Nothing is spent and the button stays, so the player can try again later.
    if (bPoor) {
        if (w->iStageIndex <= 129) {
            w->RaiseHint(2);
            SetPlayWave(101, -1, 0, 3, -1);
        }
        return;
    }
    SetPlayWave(54, -1, 0, 3, -1);
    // From here on the button must not be touched in this call. Clearing the pointer also keeps
    // the installation from being paid for twice.
    delete[] m_pXInstallButton;
    m_pXInstallButton = nullptr;
    gas = std::max(0.0f, gas - static_cast<float>(m_iInstallCost));
    SetMotion(4);
    m_bAnimationSkip = 1;
    if (CXRenderCamera* c = m_pXRenderCamera) {
        // Focus and main camera are both set to this object before the zoom reset and the move, so
        // those calls already work on the new target.
        c->m_pFocus = this;
        c->m_pMainCamera[0] = this;
        c->ResetCamZoom();
        c->SetCamera(this);
        c->OnMoveCamera();
    }
    // A base that is still alive gets 360 ticks of protection; a destroyed one is left as it is.
    if (base && base->m_fHP != 0) {
        base->m_bInvincible = 1;
        base->m_iInvincible = 1;
        base->m_iInvincibleMax = 360;
        base->m_fHP = std::max<int64_t>(base->m_fHP, 1);
    }
    w->SpendDefenseItem(304);
    w->ResetDefenseItemsResult(304);
}

std::string CXFx::GetDPReadout() const {
    // Multiplied before dividing because these are whole numbers: 45 of 60 is 4500 / 60 = 75,
    // where dividing first would give 0. A maximum of 0 reads as 0%.
    const int64_t p = m_fDPMax > 0 ? std::clamp<int64_t>(m_fDP * 100 / m_fDPMax, 0, 100) : 0;
    return CXSystemFilesText::ToString(p) + "%";
}

void CXFx::DrawPlayerDPBar() {
    // Shown only while the value is partly used up; a full or empty one has no readout. A small
    // rest can still read 0%, such as 1 of 200.
    if (!m_bEnable || !m_bDraw || m_iType != 439 || m_fDP <= 0 || m_fDP >= m_fDPMax) return;
    // Motion 4 is the one set by the install button.
    if (GetMotion() == 4 || GetMotion() == 5) return;
    const float y = m_vTransform.y - 0.4f * m_vCollide.y;
    XRenderDESC d = TextDesc(m_vTransform.z - 0.05f);
    CXRender2D::DrawString(-999, GetDPReadout(), PVRTVec2(m_vTransform.x + 24.5f, y - 38.5f), 56, c_vColorCream, 1, 1,
                           &d);
    CXSprite* bank = CXRender2D::m_pSpriteBank;
    // The icon is optional; the percentage has been drawn by now and does not depend on it.
    if (VXSPRITE* icon = bank ? bank->GetAppendSDF(601) : nullptr) {
        XRenderDESC di;
        di.iCurMotion = 7;
        di.fProjectionZ = m_vTransform.z;
        CXRender2D::DrawSpriteSDF(icon, PVRTVec3(m_vTransform.x - 51.45f, y - 36.75f, m_vTransform.z), PVRTVec3(),
                                  PVRTVec3(0.35f, 0.35f, 0.35f), &di);
    }
}

// ---- See-through ramp ----

void CXFx::OnCollideBoxAlpha() {
    if (!m_bCollideBoxAlpha || !m_pXObjManager) return;
    bool bFound = false;
    for (int g : {9, 10}) {
        const std::vector<CXObj*> list = m_pXObjManager->m_listObj[g];
        for (CXObj* o : list) {
            auto* u = ObjCast<CXPlayer>(o);
            if (!u || u == this || u->IsDeactive() || !u->m_bEnable || u->m_fHP == 0) continue;
            // Only units at the same depth or behind, and not higher up than this effect, can make
            // it see-through.
            if (u->m_vTransform.z < m_vTransform.z || u->m_vTransform.y < m_vTransform.y) continue;
            float ax, ay, aw, ah, bx, by, bw, bh;
            SetAttackCollideBody(this, u, ax, ay, aw, ah, bx, by, bw, bh);
            if (CXCollide::IsRect2D(ax, ay, aw, ah, bx, by, bw, bh)) {
                bFound = true;
                break;
            }
        }
        if (bFound) break;
    }
    int& n = m_iCollideBoxAlpha;
    int& sub = m_XRenderDESC.iBlendEx;
    if (bFound) {
        // The level is written before the counter moves. Frames with a unit behind give 19, 18,
        // 17, 16, 15 and then hold 14, as the counter stops at 5.
        sub = 19 - n;
        n = std::min(n + 1, 5);
    } else if (sub != 0) {
        // Back up the ramp one level a frame (15 .. 19), then opaque.
        if (n == 0) {
            sub = 0;
        } else {
            --n;
            sub = 19 - n;
        }
    }
}

// ---- End-of-motion hooks ----

void CXFx::OnAnimationPlayer() {
    switch (GetNameID()) {
    case NAME_BOOM_BASE:
    case NAME_BOOM_BLOOD: OnAnimationRemains(); break;
    // The supply crate goes through motions 0, 1 and 2, the troop crate through 13, 14 and 15. The
    // other arguments are the lift and motion of the piece it lets go, and whether the camera is
    // handed back.
    case NAME_SUPPLY: OnAnimationCrate(0, 145, 6, true); break;
    case NAME_TROOPS: OnAnimationCrate(13, 210, 16, false); break;
    case NAME_SHOOT11: {
        const int mo = GetMotion();
        if (mo == 2) {
            // A frame at or past m_iFrameCount means that the motion has played to its end.
            if (GetFrame() < m_iFrameCount) break;
            const CXPlayer* a = FirstPlayerBase(GetWorld());
            // Measured from the base's starting x, so a base that moves does not shift the limit.
            // Within 1500 of it the effect stops, rises by 5 a tick and loses its attack boxes.
            if (a && a->m_fHP != 0 && m_vTransform.x < a->m_vTransformInit.x + 1500) {
                SetMotion(1);
                m_fMoveSpeed = 0;
                m_iFontID = 1;
                m_vMoveDelta = PVRTVec3(0, -5, 0);
                ResetAttackRects();
            }
        } else if (m_vTransform.x < -1000 || m_vTransform.y < -1000) {
            OnSendMessage(MSG_REMOVE, nullptr);
        }
        break;
    }
    case NAME_SHOOT12: OnAnimationMarcher(); break;
    default: break;
    }
}

void CXFx::OnAnimationRemains() {
    if (GetFrame() < m_iFrameCount) return;
    const int mo = GetMotion();
    // Keeps the frame at 0 when the sprite has no frames.
    const int iLast = std::max(m_iFrameCount - 1, 0);
    if (mo == 35 || mo == 37) {
        // Rewound before the air test, so these two motions loop for as long as the piece is in
        // the air. The queued motion and the parts state are used only after it is down, and
        // cleared so that they apply once.
        SetFrame(0);
        if (IsJumpingAir(0)) return;
        if (m_iMotionNext != 0) {
            SetMotion(m_iMotionNext);
            m_iMotionNext = 0;
        }
        if (m_iPartsState) {
            m_bNoDeactive = 1;
            m_bCollideBoxAlpha = 1;
            m_iPartsState = 0;
        }
    } else if (mo == 36) {
        // Motion 36 holds its last picture and leaves m_iPartsState for later.
        SetFrame(iLast);
    } else {
        SetFrame(iLast);
        if (m_iPartsState) {
            m_bCollideBoxAlpha = 1;
            m_iPartsState = 0;
        }
    }
}

void CXFx::OnAnimationCrate(int iFirstMotion, float fLift, int iGroundMotion, bool bSupply) {
    const int mo = GetMotion();
    if (mo == iFirstMotion) {
        // A positive y step means the crate has begun to fall.
        if (m_vMoveDelta.y > 0) SetMotion(iFirstMotion + 1);
        return;
    }
    // The last phase starts once, below a height of 1578, because the motion change makes this
    // test fail from then on. The crate then sinks at 10 a tick and drifts 3 sideways, in the
    // direction given by its flip.
    if (mo != iFirstMotion + 1 || m_vTransform.y <= 1578) return;
    SetMotion(iFirstMotion + 2);
    m_XMotionDamage.vJump.y = 0;
    m_vMoveDelta.y = 10;
    const float vx = IsFlip() ? 3.0f : -3.0f;
    m_XMotionDamage.vJump.x = m_vMoveDelta.x = vx;
    if (CXFx* g = ObjCast<CXFx>(CreateFx(619, -1, iGroundMotion, m_vTransform))) {
        g->SetXSprite(m_pXSprite, m_pBitmap);
        g->SetMotion(iGroundMotion);
        // The piece let go starts above the crate by the lift times the scale: 145 at a scale of
        // 0.8 is 116. It shares the sideways drift, rises by 2 a tick and lasts 40 ticks.
        g->m_vTransform = PVRTVec3(m_vTransform.x, m_vTransform.y - fLift * m_vScale.x, m_vTransform.z - 0.15f);
        g->m_vScale = m_vScale;
        g->m_vMoveDelta = PVRTVec3(m_vMoveDelta.x, -2, 0);
        g->m_iDeleteTick = 40;
        g->m_bHoldLastFrame = 1;
        g->m_bDeleteAnimationEnd = 0;
        g->m_iDeleteAlphaValue = g->m_iDeleteAlpha = 19;
        g->m_bDeleteAlpha = 1;
        g->SetFlip(IsFlip());
    }
    CXRenderCamera* cam = m_pXRenderCamera;
    if (!cam) return;
    if (bSupply) {
        CXObj* focus = cam->m_pFocus.Get();
        CXObj* main = cam->m_pMainCamera[0].Get();
        if (focus && main && focus != main) {
            // The main object is moved to where the camera is looking before it becomes the focus,
            // so the view does not jump.
            main->m_vTransform = focus->m_vTransform;
            cam->m_pFocus = main;
            cam->ResetCamZoom();
            cam->SetCamera(main);
            cam->OnMoveCamera();
        }
    }
    cam->ResetCamZoom();
}

void CXFx::SetMarcherGround(int iMotion) {
    CXFx* g = ObjCast<CXFx>(CreateFx(619, -1, iMotion, m_vTransform));
    if (!g) return;
    g->m_iGroup = 2;
    g->SetXSprite(m_pXSprite, m_pBitmap);
    g->SetMotion(iMotion);
    // Only x and z come from the marcher; the mark is placed on the ground line and stays for 270
    // ticks.
    g->m_vTransform = PVRTVec3(m_vTransform.x, c_fGround, m_vTransform.z);
    g->m_vScale = m_vScale;
    g->SetFlip(IsFlip());
    g->m_bHoldLastFrame = 1;
    g->m_bDeleteAnimationEnd = 0;
    g->m_iDeleteAlphaValue = g->m_iDeleteAlpha = 19;
    g->m_iDeleteTick = 270;
    g->m_bDeleteAlpha = 0;
}

void CXFx::OnAnimationMarcher() {
    const XBattleWorld* w = GetWorld();
    // A marcher of index 0 looks only at the enemy base and one of index 1 only at the player
    // base; with any other index both are checked.
    const CXPlayer* A = m_iPlayerIndex == 0 ? nullptr : FirstPlayerBase(w);
    const CXPlayer* B = m_iPlayerIndex == 1 ? nullptr : FirstEnemyBase(w);
    const bool bEnd = GetFrame() >= m_iFrameCount;
    switch (GetMotion()) {
    case 2:
        // Checked only at the end of the motion, against living bases. With an enemy base at 5000
        // the marcher must be past 4300; with a player base at 1000 it must be below 1700. It then
        // turns invincible and can no longer use its attack boxes.
        if (bEnd && ((B && B->m_fHP != 0 && m_vTransform.x > B->m_vTransform.x - 700) ||
                     (A && A->m_fHP != 0 && m_vTransform.x < A->m_vTransform.x + 700))) {
            SetMotion(5);
            m_bInvincible = 1;
            m_iFontID = 1;
            ResetAttackRects();
        }
        break;
    case 4:
        if (bEnd) {
            SetMotion(1);
            m_iMoveFacing = 1;
            SetMarcherGround(6);
        }
        break;
    case 5:
        if (bEnd) {
            // The mark is made after the removal and reads this object's transform, so the object
            // must outlive the message.
            OnSendMessage(MSG_REMOVE, nullptr);
            SetMarcherGround(7);
        }
        break;
    default:
        // A marcher that has gone 1000 past the starting x of a living base is removed. Without
        // such a base nothing here ends its march.
        if ((B && B->m_fHP != 0 && m_vTransform.x > B->m_vTransformInit.x + 1000) ||
            (A && A->m_fHP != 0 && m_vTransform.x < A->m_vTransformInit.x - 1000))
            OnSendMessage(MSG_REMOVE, nullptr);
        break;
    }
}

// ---- Hit particles ----

void CXFx::SetParticleMotionHit(int& /*iMotion*/, CXObj* /*pAttacker*/, XAttackDamage& damage) {
    // Only this type throws debris; the damage change at the end applies to every type.
    if (m_iType == 439) {
        const float s = GetDirect(), sx = m_vScale.x;
        const float w = m_vCollide.x, h = m_vCollide.y;
        const float d = std::min(m_vCollide.z != 0 ? m_vCollide.z : w, 30.0f);
        // Gives a whole number from 0 to n - 1. Sizes below 1 give 0, which avoids a remainder by
        // zero.
        auto rnd = [](float n) { return n >= 1 ? static_cast<float>(std::rand() % static_cast<int>(n)) : 0.0f; };
        auto place = [&](CXFx* p) {
            p->m_vTransform = PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z - 0.15f);
            // Spreads the piece over the body: a width of 100 gives offsets from 50 down to -49
            // before direction and scale. Vertically it stays around half the height: for 200,
            // between -130 and -71.
            p->m_vTransform.x += s * (w / 2 - rnd(w)) * sx;
            p->m_vTransform.y += (rnd(60) - 30 - h / 2) * sx;
            p->m_vTransform.z += (rnd(d) - d / 2) * sx;
        };
        if (CXFx* p = ObjCast<CXFx>(CreateFx(619, -1, 8, m_vTransform))) {
            p->SetXSprite(m_pXSprite, m_pBitmap);
            p->SetMotion(8);
            p->SetFrame(std::rand() % 3);
            // The animation is off, so the random frame stays as the shape of this fragment.
            p->m_bAnimationEnable = 0;
            place(p);
            const float k = static_cast<float>(std::rand() % 10 + 1) / 100;
            p->m_vScale = m_vScale * 0.7f + PVRTVec3(k, k, k);
            p->m_bJump = 1;
            // Thrown against the facing direction by 4 to 11, upwards by 11 to 15 and in depth by
            // -4 to 3.
            p->m_XMotionDamage.vJump =
                PVRTVec3(-s * static_cast<float>(std::rand() % 8 + 4), static_cast<float>(std::rand() % 5 - 15),
                         static_cast<float>(std::rand() % 8 - 4));
            if (CXSurface::IsRandom(100, 30)) {
                (std::rand() % 2 ? p->m_vRotateDelta.x : p->m_vRotateDelta.y) = static_cast<float>(std::rand() % 50);
            } else {
                p->m_vRotateDelta.z = static_cast<float>(std::rand() % 60 - 30);
                // The draw from -30 to 29 can come out as 0; the fragment then turns along its
                // path instead of not at all.
                if (p->m_vRotateDelta.z == 0) p->m_bRotatePath = 1;
            }
            p->m_iDeleteTick = 30;
            p->SetFlip(IsFlip());
            p->m_bEnable = 1;
            p->m_bHoldLastFrame = 1;
            p->m_bDeleteAnimationEnd = 0;
            p->m_bGroundCollide = 1;
            p->m_iDeleteAlphaValue = p->m_iDeleteAlpha = 19;
            p->m_bDeleteAlpha = 1;
        }
        if (CXFx* p = ObjCast<CXFx>(CreateFx(619, 621, std::rand() % 3, m_vTransform))) {
            place(p);
            // A scale from 0.7 to just below 1.
            const float k = 0.7f + 0.3f * static_cast<float>(std::rand() % 100) / 100;
            p->m_vScale = PVRTVec3(k, k, k);
            p->SetFlip(std::rand() % 2);
            p->m_bJump = 1;
            p->m_XMotionDamage.vJump =
                PVRTVec3(-s * static_cast<float>(std::rand() % 8 + 4), static_cast<float>(std::rand() % 5 - 10),
                         static_cast<float>(std::rand() % 8 - 4));
            // Comes before the spin and tint below, so that those values are the ones that stay.
            p->SetDebrisWords();
            if (CXSurface::IsRandom(100, 30))
                (std::rand() % 2 ? p->m_vRotateDelta.x : p->m_vRotateDelta.y) = static_cast<float>(std::rand() % 50);
            else
                p->m_vRotateDelta.z = static_cast<float>(std::rand() % 50);
            // Half of these pieces start black, on their last frame.
            if (std::rand() % 2) {
                p->m_iTintMode = p->m_iCreateAppear = 2;
                p->SetFrame(std::max(p->m_iFrameCount - 1, 0));
                p->m_vTintColour = PVRTVec4(0, 0, 0, 1);
            }
        }
    }
    // A rate of 0 means no change rather than no damage. The damage is passed by reference, so the
    // caller sees the result: 200 at a rate of 1.5 becomes 300.
    if (CXSurface::IsRandom(100, m_fHitChance) && m_fHitDamageRate != 0) damage.fAP *= m_fHitDamageRate;
}

void CXFx::ResetAttackRects() {
    // Called when an attack is over, so that the boxes of the old motion are not carried into the
    // next one; OnAttackCollide tests these two indexes.
    m_vAttackBox[0] = m_vAttackBox[1] = PVRTVec4();
    m_iAttackFrameCount = 0;
}
