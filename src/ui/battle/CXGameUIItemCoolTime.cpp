// The cool-time gauge's time, its end and its drawing: frame, unit icon by family, time cover.
#include "ui/battle/CXGameUIItemCoolTime.h"

#include "render/CXRender2D.h"
#include "render/CXStateLoader.h"
#include "render/XRenderDESC.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIItemCoolTimeManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/ItemAccess.h"

#include <algorithm>

using namespace item_access;

namespace {

// Times a boost on one unit type and draws it as a small gauge with the unit's icon. OnCheck adds
// to m_fTime until it reaches m_fTimeMax, then asks the manager for deletion and takes the boost
// mark off the matching create buttons. OnRender2D draws for side 0 only, calling both drawing
// methods, of which m_bMechanic lets just one through. Both lay a dark cover over the icon that
// grows down from the top as time passes. This table row holds the offsets and scales for the
// families with two icons.
struct XFamilyIcon {
    PVRTVec3 vOffset[2];
    float fScale[2];
};
// Droid, bug and devil rows of the gauge (only entries 0 and 1 are reached).
constexpr XFamilyIcon c_XFamilyIcon[3] = {
    {{PVRTVec3(-10, 30, 0), PVRTVec3(-10, 30, 0)}, {0.45f, 0.4f}},
    {{PVRTVec3(-5, 20, 0), PVRTVec3(-5, 25, 0)}, {0.45f, 0.37f}},
    {{PVRTVec3(0, 0, 0), PVRTVec3(0, 0, 0)}, {1.9f, 1.7f}},
};
// Hero n's icon offset inside the gauge.
constexpr PVRTVec3 c_vHeroOffset[62] = {
    {-20, 50, 0}, {-10, 40, 0}, {-5, 45, 0}, {-5, 45, 0},   {-10, 40, 0},  {-5, 48, 0},  {-5, 50, 0},
    {-5, 55, 0},  {-5, 45, 0},  {-5, 45, 0}, {-5, 40, 0},   {-5, 48, 0},   {-5, 50, 0},  {-5, 40, 0},
    {-5, 55, 0},  {-10, 40, 0}, {-5, 50, 0}, {-5, 50, 0},   {-5, 50, 0},   {0, 51, 0},   {-7, 50, 0},
    {-5, 50, 0},  {-7, 63, -20}, {-5, 45, 0}, {0, 50, 0},   {-5, 45, 0},   {-5, 45, 0},  {-5, 45, 0},
    {-5, 40, 0},  {-5, 45, 0},  {-5, 42, 0}, {-5, 50, 0},   {-5, 57, 0},   {-5, 45, 0},  {-5, 50, 0},
    {-5, 50, 0},  {-5, 45, 0},  {-15, 55, 0}, {-15, 60, 0}, {0, 51, 0},    {0, 51, 0},   {0, 51, 0},
    {-7, 63, -30}, {0, 51, -20}, {0, 42, 0}, {-7, 50, -20}, {0, 0, 0},     {0, 50, -20}, {0, 50, -20},
    {0, 50, -20}, {-7, 50, -20}, {0, 50, 0}, {0, 50, 0},    {0, 50, 0},    {0, 0, -20},  {0, 0, -20},
    {0, 0, 0},    {0, 0, 0},    {0, 0, 0},   {0, 0, 0},     {0, 0, 0},     {0, 0, 0},
};

// Takes the zero-based hero index. OnDraw gives these heroes a third of the gauge scale instead of
// half.
bool IsSmallHero(int n) { return n == 7 || n == 22 || n == 37 || n == 38 || n == 42 || n == 48 || n == 49; }

} // namespace

void CXGameUIItemCoolTime::OnCheck() {
    m_fTime += m_fTimeRate;
    // From 0 with a rate of 1 and a maximum of 300, the 300th call is the one that passes.
    if (m_fTime < m_fTimeMax) return;
    // Sent before the scene test, so the gauge is removed even when there are no buttons to
    // update.
    if (CXGameUIItemCoolTimeManager* m = CoolTimeManager()) m->OBM_SendDelObjMsg(this);
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    using Button = CXGameUIBattleCreateButton;
    if (m_iSide == 0) {
        // All matching buttons are cleared, not just the first, and null entries are skipped.
        for (Button* b : scene->m_vBattleCreateButton)
            if (b && b->m_iTypeBase == 0 && b->m_iType == Button::ID_TYPE_UNIT && b->m_iID == m_iUnitID) b->m_bBooster = 0;
    } else if (m_iSide == 1) {
        // The enemy list also accepts stage buttons, which the player's side does not.
        for (Button* b : scene->m_vBattleCreateEnemy)
            if (b && b->m_iTypeBase == 1 && (b->m_iType == Button::ID_TYPE_UNIT || b->m_iType == Button::ID_TYPE_STAGE) &&
                b->m_iID == m_iUnitID)
                b->m_bBooster = 0;
    }
}

void CXGameUIItemCoolTime::OnRender2D() {
    if (m_iSide == 0) {
        OnDraw();
        DrawMechanicIcon();
    }
    ++m_iTick;
}

void CXGameUIItemCoolTime::OnDraw() {
    if (!m_bVisible || m_bMechanic) return;
    const float s = m_fScale;
    // Top-left corner of a 50 x 55 box centred on m_vPos: at scale 1 and position (100, 100) it is
    // (75, 72.5).
    const float left = m_vPos.x - 25 * s, top = m_vPos.y - 27.5f * s;
    XRenderDESC frame;
    frame.iCurFrame = 6;
    CXRender2D::DrawSpriteSDF(AppendSprite(760), m_vPos, PVRTVec3(), PVRTVec3(0.8f * s, 0.8f * s, 0.8f * s), &frame);
    CXGameUIScene* scene = Scene();
    // The clip ends 5 points above the box's lower edge at every scale, so the icon stays off the
    // bottom of the frame.
    const PVRTVec4 clip(left, top, 50 * s, 55 * s - 5);
    if (scene) {
        XRenderDESC desc;
        switch (m_iUnitFamily) {
        case 0: {
            // Unit ids count from 1 and the table from 0: id 1 reads entry 0, and ids outside
            // 1..62 take the nearest end.
            const int n = std::clamp(m_iUnitID - 1, 0, 61);
            PVRTVec3 o = c_vHeroOffset[n];
            // Applied on top of the table entry, so hero 49 goes from 50 to 31 before scaling.
            if (n == 49) o.y -= 19;
            const float k = IsSmallHero(n) ? s / 3 : s / 2;
            desc.iCurMotion = 1;
            const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
            scene->DrawRenderPlayerIcon(n, m_vPos + PVRTVec3(o.x + 1, o.y, o.z) * s, PVRTVec3(k, k, k), desc, clip,
                                        m_iTick, 0, 0, 0, 0, playType ? playType->GetSavedBattleCostume(n) : nullptr);
            break;
        }
        case 1:
        case 2: {
            const bool droid = m_iUnitFamily == 1;
            // Droids start at 750 and bugs at 760. The clamp keeps the index inside the two-entry
            // rows, so a higher id uses the second icon.
            const int n = std::clamp(m_iUnitID - (droid ? 750 : 760), 0, 1);
            const XFamilyIcon& f = c_XFamilyIcon[droid ? 0 : 1];
            const PVRTVec3 o = f.vOffset[n];
            // The 0.9 applies to size and offset alike, which keeps the icon's placement in
            // proportion. The first droid at scale 1 gets 0.9 * 0.45 = 0.405.
            const float k = 0.9f * s * f.fScale[n];
            const PVRTVec3 at = m_vPos + PVRTVec3(o.x + 1, o.y, o.z) * (0.9f * s);
            desc.iCurMotion = droid ? 0 : 1;
            if (droid)
                scene->DrawRenderDroidsIcon(n, at, PVRTVec3(k, k, k), desc, clip, m_iTick, 0, 0, 0);
            else
                scene->DrawRenderBugsIcon(n, at, PVRTVec3(k, k, k), desc, clip, m_iTick, 0, 0, 0);
            break;
        }
        case 3: {
            // Ids from 771 up share index 1, so the corrections for 775 to 777 below must test the
            // unit id and not n.
            const int n = std::clamp(m_iUnitID - 770, 0, 1);
            const XFamilyIcon& f = c_XFamilyIcon[2];
            float k = f.fScale[n] * 0.4f;
            const CXStateLoader* stats = CXStateLoader::ms_pSingleton;
            // The unit's own scale from its state row multiplies the icon size. Without the loader
            // or the row the table scale stands alone.
            if (const XStatePlayer* row = stats ? stats->GetXState(1, 10301 + n) : nullptr) k *= row->fScale;
            PVRTVec3 at = m_vPos + PVRTVec3(0.4f * f.vOffset[n].x - 10, 0.4f * f.vOffset[n].y + 45, 0.4f * f.vOffset[n].z);
            if (m_iUnitID == 775) at.y -= 15;
            if (m_iUnitID == 776) {
                at += PVRTVec3(5, 5, 0);
                k *= 0.9f;
            }
            if (m_iUnitID == 777) {
                at.x -= 5;
                k *= 0.9f;
            }
            desc.iCurMotion = 1;
            scene->DrawRenderDevilsIcon(n, at, PVRTVec3(k, k, k), desc, clip, m_iTick, 0, 0, 0);
            break;
        }
        default: break;
        }
    }
    // At scale 1, 150 of 300 gives a cover 27.5 high, half the box. A maximum of 0 gives no cover
    // and avoids the division.
    const float cover = m_fTimeMax != 0 ? 55 * s * m_fTime / m_fTimeMax : 0;
    // Drawn last so that it darkens both frame and icon. It needs no scene, so the time shows even
    // without an icon.
    CXRender2D::DrawRect(left, top, 50 * s, cover, PVRTVec4(0, 0, 0, 0.5f), nullptr);
}

void CXGameUIItemCoolTime::DrawMechanicIcon() {
    // The opposite of the test in OnDraw, so the frame and cover are not drawn twice.
    if (!m_bMechanic) return;
    const float s = m_fScale;
    XRenderDESC frame;
    frame.iCurFrame = 6;
    CXRender2D::DrawSpriteSDF(AppendSprite(760), m_vPos, PVRTVec3(), PVRTVec3(0.8f * s, 0.8f * s, 0.8f * s), &frame);
    const float left = m_vPos.x - 25 * s, top = m_vPos.y - 27.5f * s;
    // The mechanic the hero rides by its saved equipment, the hero inside in its saved costume, shrunk from
    // the deck button's box (85 wide) to the gauge's (50 wide).
    const int hero = std::clamp(m_iUnitID - 1, 0, 61);
    const int mechanic = CXGameUIStage::GetHeroMechanicID(hero);
    CXGameUIScene* scene = Scene();
    // 50 / 85 is about 0.59, so at scale 1 the rider is drawn at 0.59 of its size on the deck
    // button.
    const float k = s * 50.0f / 85.0f;
    // The scene numbers its mechanic sprites from 0, so id 140003 asks for sprite 3. Without a
    // scene a null sprite is passed.
    CXGameUIBattleCreateButton::DrawMechanicRider(scene ? scene->GetSpriteMechanic(mechanic - 140000) : nullptr,
                                                  mechanic, hero, 0, m_vPos, k, k, PVRTVec4(left, top, 50 * s, 55 * s),
                                                  m_iTick);
    // The same measure as in OnDraw: the covered height is the elapsed share of the box, and a
    // zero maximum leaves it uncovered.
    const float cover = m_fTimeMax != 0 ? 55 * s * m_fTime / m_fTimeMax : 0;
    CXRender2D::DrawRect(left, top, 50 * s, cover, PVRTVec4(0, 0, 0, 0.5f), nullptr);
}
