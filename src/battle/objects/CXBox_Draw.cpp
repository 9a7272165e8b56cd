// What a box draws over the actor's picture: the flash pass, install and loading bars with their buttons
// (the touch logic lives here), the DP readout, carried items and the HP bar with the repair refill.
#include "battle/objects/CXBox.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "constants/LayoutConstants.h"
#include "platform/Texture.h"
#include "render/CXGeometry.h"
#include "render/CXRender2D.h"
#include "render/CXRenderCamera.h"
#include "render/CXSprite.h"
#include "render/CXStateLoader.h"
#include "render/CXSystemFiles.h"
#include "render/CXTransform.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "shell/CXButton.h"
#include "shell/CXMouse.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXEngine.h"
#include "shell/CXViewEntry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Returns null without a sprite bank. The drawing helpers here test for that, so a missing sprite
// means that part is not drawn.
VXSPRITE* BankSprite(int iID) {
    CXSprite* bank = CXRender2D::m_pSpriteBank;
    return bank ? bank->GetAppendSDF(iID) : nullptr;
}

// Pixel size of a sprite's picture; false without one.
bool PictureSize(const VXSPRITE* s, float& W, float& H) {
    // Picture reads the sprite's bitmap without a test of its own, so its callers must get true
    // from here first.
    if (!s || !s->pBitmap || !s->pBitmap->pTexture) return false;
    W = static_cast<float>(s->pBitmap->pTexture->GetPixelWidth());
    H = static_cast<float>(s->pBitmap->pTexture->GetPixelHeight());
    return true;
}

std::string Text(int iTable, int iLine) {
    const CXSystemFiles* f = CXSystemBasic::GetSystemFiles();
    return f ? f->GetGameUIFileTXT(iTable, iLine) : std::string();
}

// The install-bar total: word 12 of the box's stat row, at least 150.
float InstallTotal(int iType) {
    const CXStateLoader* t = CXStateLoader::ms_pSingleton;
    // Rows are counted from type 439, so type 493 reads row 54. The minimum of 150 also keeps the
    // total from being 0 where it is used as a divisor.
    const XStatePlayer* row = t ? t->GetXState(3, iType - 439) : nullptr;
    return row ? std::max(row->fBuildCoolDown, 150.0f) : 150.0f;
}

} // namespace

namespace {

// Carries the box's projection flag into each draw, so that bars, texts and buttons are projected
// in the same way as the box.
struct XDrawCtx {
    int bProjection;
    void Frame(VXSPRITE* s, int iMotion, int iFrame, PVRTVec3 pos, float fScale, XRenderDESC* pBase = nullptr) const {
        if (!s) return;
        // Works on a copy of the base description, so the caller can reuse its look. Motion, frame
        // and projection override whatever the base held.
        XRenderDESC d = pBase ? *pBase : XRenderDESC();
        d.iCurMotion = iMotion;
        d.iCurFrame = iFrame;
        d.bProjection = bProjection;
        d.fProjectionZ = pos.z;
        CXRender2D::DrawSpriteSDF(s, pos, PVRTVec3(), PVRTVec3(fScale, fScale, fScale), &d);
    }
    // The drawn size and the source size are separate: sw and sh cut the picture from its top left
    // corner, which lets a bar be cropped as it fills instead of squeezed.
    void Picture(VXSPRITE* s, float x, float y, float w, float h, float sw, float sh, float z, int iBlend = 0) const {
        XRenderDESC d;
        d.pBitmap = s->pBitmap;
        d.iBlend = iBlend;
        d.bProjection = bProjection;
        d.fProjectionZ = z;
        CXRender2D::DrawSprite(x, y, w, h, 0, 0, sw, sh, &d, PVRTVec3());
    }
    void String(int iFont, const std::string& s, float x, float y, float fSize, PVRTVec3 c, int ha, int va,
                float z) const {
        XRenderDESC d;
        d.bProjection = bProjection;
        d.fProjectionZ = z;
        CXRender2D::DrawString(iFont, s, PVRTVec2(x, y), fSize, c, ha, va, &d);
    }
};

} // namespace

void CXBox::OnRender2D() {
    if (!m_bDraw) return;
    CXPlayer::OnRender2D();
    if (m_iFlashBlend != 0) {
        // The flash is a second draw of the picture over the first with its own blend. The blend
        // fields and the colour must be put back afterwards, because OnCollideBoxAlpha reads
        // iBlendEx to choose its way of fading and a leftover 2 would switch it.
        const XRenderDESC saved = m_XRenderDESC;
        m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = m_iFlashBlend;
        m_XRenderDESC.iEffect = 1;
        if (m_iFlashBlend == 2) m_XRenderDESC.vColor = PVRTVec4(1, 0, 0, 1);
        CXObj::OnRender2D();
        m_XRenderDESC.iBlend = saved.iBlend;
        m_XRenderDESC.iBlendEx = saved.iBlendEx;
        m_XRenderDESC.vColor = saved.vColor;
    }
    switch (m_iBoxType) {
    case ID_TYPE_BOX_PLAIN:
    case ID_TYPE_BOX_DEFENCE:
        DrawBoxInstallBar();
        DrawPlayerDPBar();
        break;
    case ID_TYPE_BOX_BASE: DrawPlayerDPBar(); break;
    case ID_TYPE_BOX_ITEM_SPRITE: OnDrawBoxItems(); break;
    case ID_TYPE_BOX_ITEM_SHEET: OnDrawBoxItemsBase(); break;
    // The parent's version is named on purpose: the box's own override returns early for this box
    // type and would draw nothing.
    case ID_TYPE_BOX_MECHANIC: CXPlayer::OnDrawPlayerHPBar(); break;
    default: break;
    }
}

// Besides drawing, this advances the install and production counters and handles the purchase, so
// progress depends on the method being called for each drawn frame. Types 493 to 500 use the first
// part and type 501 the second.
void CXBox::DrawBoxInstallBar() {
    if (m_fHP == 0 || (m_iBoxType != ID_TYPE_BOX_PLAIN && m_iBoxType != ID_TYPE_BOX_DEFENCE)) return;
    XBattleWorld* w = GetWorld();
    const XDrawCtx g{m_bProjection};
    const float x = m_vTransform.x, y = m_vTransform.y, z = m_vTransform.z;
    const float ch = m_vCollide.y;
    if (m_iType >= 493 && m_iType <= 500) {
        const CXViewEntry* view = CXEngine::GetCurrentView();
        const bool bEnded = IsGameStageEnd() || (w && (w->iStageClear != 0 || w->iGameOver != 0));
        if (bEnded || (view && view->IsNextView())) return;
        const int m = GetMotion();
        // The bar runs for a box with a level, or for a disabled one whose button is gone.
        // Deleting the button after a purchase is therefore what starts the installation.
        if ((m == 6 || m == 0) && (m_iBoxLevel != 0 || (!m_bEnable && !m_pXInstallButton))) {
            const int n = m_iItemMotion;
            // On the first step of the bar the master is moved to its place at the box, in both
            // its current and its initial position.
            if (n == 0)
                if (CXPlayer* master = GetMaster())
                    master->m_vTransform = master->m_vTransformInit = m_vTransformInit + m_vLinkOffset;
            g.Frame(BankSprite(749), 4, 0, m_vTransform, 0.45f);
            const float T = InstallTotal(m_iType);
            float W = 0, H = 0;
            VXSPRITE* fill = BankSprite(789);
            if (PictureSize(fill, W, H)) {
                // The width in source pixels grows with the counter. With a picture 200 wide, a
                // total of 300 and a counter of 150, 100 pixels are cut out and drawn 45 wide.
                const float fw = std::min(static_cast<float>(n) * W / T, W);
                g.Picture(fill, x - 0.225f * W, y - 1 - 0.225f * H, 0.45f * fw, 0.45f * H, fw, H, z - 0.1f);
            }
            const bool bRebuild = m_iType == 500 && m_iBoxLevel != 0;
            g.String(-1000, Text(10, bRebuild ? 48 : 43), x + 25, y - 30, 35, c_vColorCream, 2, 1, z - 0.1f);
            const int p = std::min(static_cast<int>(static_cast<float>(n) * 100 / T), 100);
            g.String(-1000, std::to_string(p) + "%", x + 32, y - 30, 35, c_vColorCream, 0, 1, z - 0.05f);
            // The motion changes at 100%, but the bar stays until 110% of the total. With a total
            // of 150 that is a counter of 150 for the motion and about 165 for the end.
            if (static_cast<float>(n) >= T && m == 6) SetMotion(0);
            m_iItemMotion = n + 1;
            if (static_cast<float>(n) >= 1.1f * T) {
                // The turret must be created before the level is cleared below. Level 0 together
                // with the enabled flag then makes the test for the bar fail, which ends the
                // installation.
                if (bRebuild) CreateTurret(m_vTransformInit + PVRTVec3(0, -50, -1));
                m_iBoxLevel = 0;
                m_bEnable = 1;
                m_iItemMotion = 0;
            }
        }
        if (!m_pXInstallButton) return;
        float s = m_iType == 500 ? 0.77f : 0.7f;
        if (m_iType == 500 && m_iSideGroup == 9 && m_iBoxLevel != 0) return;
        const int c = m_iInstallCost;
        // Points at the amount of base 0, the player's first base, so the payment further down
        // writes straight into the world's table.
        float* gas = w ? &w->m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT] : nullptr;
        const float R = gas ? *gas : 0;
        XRenderDESC look;
        PVRTVec3 colour = c_vColorCream;
        // A price above the amount in hand turns the picture grey and halves the brightness of the
        // text, but the button still takes touches so that it can answer with a hint.
        if (R < static_cast<float>(c)) {
            look.iBlend = 2;
            look.vColor = PVRTVec4(0.5f, 0.5f, 0.5f, 1.0f);
            colour *= 0.5f;
        }
        int iMotion = 0;
        switch (m_iType) {
        case 496: iMotion = 1; break;
        case 498: iMotion = 2; break;
        case 499: iMotion = 3; break;
        case 500: iMotion = m_iBoxLevel != 0 ? 5 : 4; break;
        default: break;
        }
        if (m_pXInstallButton->m_iPressed) s *= 1.1f;
        VXSPRITE* pic = (w && w->fnLoadSpriteGameBattle) ? w->fnLoadSpriteGameBattle(28) : nullptr;
        const PVRTVec3 at(x, y - 0.5f * ch, z - 0.1f);
        g.Frame(pic, iMotion, 0, at, s, &look);
        // A cost of 0 shows a text from the table instead of a number.
        if (c != 0)
            g.String(-999, std::to_string(c), x, at.y + 33, 45, colour, 1, 1, z - 0.15f);
        else
            g.String(-1000, Text(15, 36), x, at.y + 33, 45, colour, 1, 1, z - 0.15f);
        // The touch area is computed from the same picture, motion, scale and position as the
        // drawing above, so these must stay in step.
        if (!OnTouchBoxButton(pic, iMotion, s, at)) return;
        if (IsGameStageEnd() || (w && (w->iStageClear != 0 || w->iGameOver != 0))) {
            m_pXInstallButton->m_iPressed = 0;
            return;
        }
        if (static_cast<float>(c) <= R) {
            if (w && w->fnPlayWave) w->fnPlayWave(54, -1, 0, -1);
            // The button was allocated as an array, hence delete[]. The pointer is cleared
            // straight away because the next draw tests it to choose between bar and button.
            delete[] m_pXInstallButton;
            m_pXInstallButton = nullptr;
            static const int kItem[][2] = {{493, 296}, {496, 297}, {498, 298}, {499, 302}, {500, 303}};
            for (const auto& e : kItem) {
                if (e[0] != m_iType) continue;
                // The amount read at the start is reduced by the cost and never goes below 0: 500
                // in hand and a cost of 120 leave 380.
                if (gas) *gas = std::max(0.0f, R - static_cast<float>(c));
                // When the quest call returns non-zero for type 493, the box becomes invincible,
                // with 360 as the limit of that counter.
                if (m_iType == 493 && w && w->OnMoveStageQuest(34, 1, nullptr)) {
                    m_bInvincible = 1;
                    m_iInvincible = 1;
                    m_iInvincibleMax = 360;
                }
                if (w) {
                    w->SpendDefenseItem(e[1]);
                    w->ResetDefenseItemsResult(e[1]);
                }
            }
        } else if (w && w->iStageIndex < 100) {
            w->RaiseHint(2);
            if (w->fnPlayWave) w->fnPlayWave(101, -1, 0, -1);
        }
        return;
    }
    if (m_iType != 501 || !m_bEnable) return;
    const int m = GetMotion();
    if (m == 17) {
        // An enemy box that still has its button shows neither the button nor the unit count.
        if (m_pXInstallButton && m_iSideGroup == 9) return;
        if (m_pXInstallButton) {
            // The pressed size is the normal 0.77 enlarged by a tenth, the same growth as for the
            // other buttons.
            const float s = m_pXInstallButton->m_iPressed ? 0.847f : 0.77f;
            VXSPRITE* pic = (w && w->fnLoadSpriteGameBattle) ? w->fnLoadSpriteGameBattle(28) : nullptr;
            const PVRTVec3 at(x, y - 0.5f * ch, z - 0.1f);
            g.Frame(pic, 6, 0, at, s);
            XRenderDESC dark;
            dark.iBlend = 2;
            dark.vColor = PVRTVec4(0, 0, 0, 0.1f);
            g.Frame(pic, 6, 0, at, s, &dark);
            if (OnTouchBoxButton(pic, 6, s, at)) {
                // After the end of the stage a touch only releases the button; it is neither
                // deleted nor does it start the action.
                if (IsGameStageEnd() || (w && (w->iStageClear != 0 || w->iGameOver != 0))) {
                    m_pXInstallButton->m_iPressed = 0;
                } else {
                    if (w && w->fnPlayWave) w->fnPlayWave(54, -1, 0, -1);
                    delete[] m_pXInstallButton;
                    m_pXInstallButton = nullptr;
                    // The action starts only from an idle tick of 0, so one that is already
                    // running is not set back.
                    if (m_iActionTick == 0) m_iActionTick = 1;
                }
            }
        }
        // Shows the units gathered against the number wanted, for example 3/5.
        const std::string s =
            Text(10, 49) + " " + std::to_string(m_vecDropUnits.size()) + "/" + std::to_string(m_iActionCount);
        g.String(-1000, s, x, y - 0.5f * ch + 90, 35, c_vColorCream, 1, 1, z - 0.15f);
        return;
    }
    if (m != 13) return;
    g.Frame(BankSprite(749), 4, 0, m_vTransform, 0.45f);
    const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
    const XStatePlayer* row = tables ? tables->GetXState(3, m_iType - 439) : nullptr;
    // The cost is refreshed from the table on each draw of this bar; without a row the previous
    // value stays.
    if (row) m_iInstallCost = static_cast<int>(row->fBuildMineral);
    const float T = row ? std::max(row->fBuildCoolDown, 150.0f) : 150.0f;
    const int n = m_iItemMotion;
    float W = 0, H = 0;
    VXSPRITE* fill = BankSprite(786);
    if (PictureSize(fill, W, H)) {
        const float fw = std::min(static_cast<float>(n) * W / T, W);
        g.Picture(fill, x - 0.225f * W, y - 1 - 0.225f * H, 0.45f * fw, 0.45f * H, fw, H, z - 0.1f);
    }
    g.String(-1000, Text(10, 51), x + 25, y - 30, 35, c_vColorCream, 2, 1, z - 0.1f);
    const int p = std::min(static_cast<int>(static_cast<float>(n) * 100 / T), 100);
    g.String(-1000, std::to_string(p) + "%", x + 32, y - 30, 35, c_vColorCream, 0, 1, z - 0.05f);
    const float fn = static_cast<float>(n);
    const int count = static_cast<int>(m_vecDropUnits.size());
    // With no units the counter stops just above 90% of the total, so the bar cannot finish empty.
    // With a total of 150 it waits at 136.
    bool bHeld = fn > 0.9f * T && m_vecDropUnits.empty();
    // With some units still lacking, the second half of the bar pauses for ten ticks out of
    // twenty, which slows it down but does not stop it.
    if (count < m_iActionCount && fn > 0.5f * T && m_iCurTick % 20 < 10) bHeld = true;
    if (!bHeld) m_iItemMotion = n + 1;
    // Reached only with at least one unit gathered, as the hold above keeps an empty box below
    // this mark. The counter is cleared for the next round.
    if (fn >= 1.1f * T) {
        SetMotion(12);
        m_iBoxLevel = 0;
        m_bEnable = 1;
        m_iItemMotion = 0;
    }
}

// Returns 0 without a mouse, a picture or a button. Otherwise the result comes from the mouse's
// own button test on the projected rectangle.
int CXBox::OnTouchBoxButton(VXSPRITE* pic, int iMotion, float fScale, const PVRTVec3& at) {
    CXMouse* mouse = CXSystems::GetMouse();
    if (!mouse || !pic || !m_pXInstallButton) return 0;
    PVRTVec4 box;
    // The box holds left, top, width and height at the drawn scale, so the touch area grows along
    // with a pressed button.
    CXRender2D::GetCollideBox(pic, iMotion, 0, PVRTVec3(fScale, fScale, fScale), box, 0);
    const float l = CXGeometry::PROJ_X(at.x + box.x, at.z), t = CXGeometry::PROJ_Y(at.y + box.y, at.z);
    // Both corners are projected separately and subtracted below, because the size on screen
    // depends on the depth as well.
    const float r = CXGeometry::PROJ_X(at.x + box.x + box.z, at.z), b = CXGeometry::PROJ_Y(at.y + box.y + box.w, at.z);
    const CXRenderCamera* cam = m_pXRenderCamera;
    // While the camera follows its own object, a touch counts only when it does not scroll.
    if (cam && cam->m_pTarget.Get() && cam->m_pTarget.Get() == cam->m_pMainCamera[2].Get() && cam->m_vMoveDelta.x != 0)
        return 0;
    return mouse->IsButton(m_pXInstallButton, PVRTVec2(l, t), PVRTVec2(r - l, b - t), 1, 0);
}

void CXBox::DrawPlayerDPBar() {
    // The readout appears only while DP is partly used up: neither a full value nor 0 shows
    // anything.
    if (!m_bDrawHPBar || !m_bEnable || m_fDP == 0 || m_fDP >= m_fDPMax) return;
    const bool bDefence =
        (m_iBoxType == ID_TYPE_BOX_PLAIN || m_iBoxType == ID_TYPE_BOX_DEFENCE) && m_iType >= 493 && m_iType <= 501;
    const float f = bDefence ? 0.28f : 0.35f;
    const XDrawCtx g{m_bProjection};
    const float x = m_vTransform.x, z = m_vTransform.z;
    const float Y0 = m_vTransform.y - 0.4f * m_vCollide.y;
    const int64_t mx = std::max<int64_t>(m_fDPMax, 1);
    // The percentage is cut, not rounded: 49 of 200 shows 24%.
    const int p = static_cast<int>(std::clamp<int64_t>(m_fDP * 100 / mx, 0, 100));
    g.String(-999, std::to_string(p) + "%", x + 70 * f, Y0 - 110 * f, 160 * f, c_vColorCream, 1, 1, z - 0.05f);
    g.Frame(BankSprite(601), 7, 0, PVRTVec3(x - 147 * f, Y0 - 105 * f, z), f);
}

namespace {

// A carried item bobbing 10 up and down (period 36 frames) above the box.
void DrawCarried(const CXBox& b, VXSPRITE* s, int iMotion, int iBlend, PVRTVec3 scale) {
    if (!s) return;
    XRenderDESC d;
    d.iCurMotion = iMotion;
    d.iBlend = iBlend;
    d.bProjection = b.m_bProjection;
    d.fProjectionZ = b.m_vTransform.z - 0.1f;
    // One tick is 10 degrees, so tick 9 puts the item 10 lower and tick 27 puts it 10 higher, as y
    // grows downwards.
    const float bob = 10 * std::sin(static_cast<float>(b.m_iCurTick % 36) * 10 * 3.14159265f / 180);
    const PVRTVec3 at(b.m_vTransform.x, b.m_vTransform.y - 30 - b.m_vCollide.y + bob, b.m_vTransform.z - 0.1f);
    CXRender2D::DrawSpriteSDF(s, at, PVRTVec3(), scale, &d);
}

} // namespace

void CXBox::OnDrawBoxItems() {
    const XBattleWorld* w = GetWorld();
    if (!w) return;
    // Here m_iItemMotion is the motion of the item's sprite, while DrawBoxInstallBar uses the same
    // field as its progress counter. The box type decides which meaning applies.
    if (VXSPRITE* s = w->FindItemSprite(m_iTypeSwap)) DrawCarried(*this, s, m_iItemMotion, 16, m_vItemScale);
}

void CXBox::OnDrawBoxItemsBase() {
    static const int kMotion[][2] = {{654, 8},  {655, 9},  {656, 11}, {658, 10}, {659, 13}, {660, 12},
                                     {661, 14}, {662, 16}, {663, 18}, {664, 21}, {665, 23}, {666, 27}};
    // A type without a row keeps motion 0. The motions do not follow the order of the types, 658
    // being 10 and 656 being 11, so they cannot be computed from the type.
    int iMotion = 0;
    for (const auto& e : kMotion)
        if (e[0] == m_iTypeSwap) iMotion = e[1];
    DrawCarried(*this, BankSprite(758), iMotion, 17, PVRTVec3(0.9f, 0.9f, 0.9f));
}

void CXBox::OnDrawPlayerHPBar() {
    XBattleWorld* w = GetWorld();
    if ((w && w->bReplayStop) || !m_bDrawHPBar) return;
    const bool bDefence =
        (m_iBoxType == ID_TYPE_BOX_PLAIN || m_iBoxType == ID_TYPE_BOX_DEFENCE) && m_iType >= 493 && m_iType <= 501;
    if (!bDefence && m_iBoxType != ID_TYPE_BOX_BASE) return;
    // The value 2 is a repair request for the first base. It is cleared as soon as it is seen, so
    // it starts one refill at most, and a whole base uses it up without effect.
    if (m_iBoxType == ID_TYPE_BOX_BASE && m_iBoxIndex == 0 && w && w->iBaseEnergy == 2) {
        w->iBaseEnergy = 0;
        // No refill without a full HP to divide by, and none for a base that is whole (it would never end
        // and the base would ignore every hit).
        if (m_fHPMax != 0 && m_fHP < m_fHPMax)
            m_fHPBarTick = static_cast<float>(static_cast<double>(m_fHP) / static_cast<double>(m_fHPMax) / 0.02);
    }
    // Comes after the request above, so the request is used up even when no bar is drawn.
    if (m_fHP == 0 || m_fHPMax == 0 ||
        CXTransform::IsEpsilonCompare(static_cast<float>(m_fHP), static_cast<float>(m_fHPMax)))
        return;
    const float l = m_iBoxType == ID_TYPE_BOX_DEFENCE ? 0.56f : 0.7f;
    float Y = -90 - m_vCollide.y;
    if (m_iCollideType == 2) Y *= 0.8f;
    const XDrawCtx g{m_bProjection};
    const float x = m_vTransform.x, y = m_vTransform.y, z = m_vTransform.z;
    g.Frame(BankSprite(749), 4, 1, PVRTVec3(x, y + Y, z), l);
    const double full = static_cast<double>(m_fHPMax);
    double v = static_cast<double>(m_fHP);
    bool bRefill = false;
    if (m_fHPBarTick != 0) {
        bRefill = true;
        m_fHPBarTick += 1;
        // During the refill the bar shows this computed value, while m_fHP itself stays unchanged
        // until the end.
        v = static_cast<double>(m_fHPBarTick) * 0.02 * full;
        if (v >= full) {
            // The repair completes: HP and the intact parts come back at once.
            m_fHPBarTick = 0;
            m_fHP = m_fHPMax;
            for (int i = 0; i < m_iModuleCount && m_pXModule; ++i)
                m_pXModule[i].bDisable = 0;
            // Clearing this flag also stops the burning smoke that OnCheckFX makes.
            m_bPartsDestroyed = 0;
            v = full;
        }
    }
    const bool bEnemy = m_iBoxIndex == 1 || m_iBoxIndex == 3 || m_iBoxIndex == 5;
    VXSPRITE* fill = BankSprite(bEnemy ? 788 : 787);
    float W = 0, H = 0;
    // Stands after the refill step on purpose: a missing picture hides the fill, but the repair
    // still goes on and completes.
    if (!PictureSize(fill, W, H)) return;
    // Clamping keeps the cut inside the picture even if HP is above its maximum.
    const float fw = std::min(static_cast<float>(std::clamp(v, 0.0, full) * W / full), W);
    const float bx = x - (l + 0.02f) * W / 2, by = y + Y - l * H / 2;
    g.Picture(fill, bx, by, (l + 0.02f) * fw, l * H, fw, H, z - 1);
    // During a refill the fill is drawn a second time for five ticks out of ten, which makes the
    // bar blink.
    if (bRefill && m_iCurTick % 10 <= 4) {
        XRenderDESC d;
        d.pBitmap = fill->pBitmap;
        d.iBlend = 3;
        d.fAlpha = 255;
        d.bProjection = m_bProjection;
        d.fProjectionZ = z - 1;
        CXRender2D::DrawSprite(bx, by, (l + 0.02f) * fw, l * H, 0, 0, fw, H, &d, PVRTVec3());
    }
}
