// The item's own drawing over the actor: the bullet count and the unit card's frame and icon.
#include "battle/objects/CXItem.h"

#include "battle/objects/CXCreateObj.h"
#include "constants/GameDataTables.h"
#include "render/CXGeometry.h"
#include "render/CXRender2D.h"
#include "render/CXStateLoader.h"
#include "render/CXSystemFilesText.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>

// The text in m_strFontFront only switches this drawing on; what is printed is m_iDropValue,
// formatted by GetComma. Items under any other name than the bullet count's draw nothing here.
void CXItem::OnRenderFontFront() {
    if (!m_bDraw || m_strFontFront.empty()) return;
    CXGameUISingletons* names = CXGameUISingletons::ms_pSingleton;
    // With the singleton present the two names are compared by id, without it as plain strings, so
    // the test still works when no name table exists.
    const bool bCount = names ? names->GetObjectNameID(m_szName) == names->GetObjectNameID("Item_BulletCount")
                              : m_szName == "Item_BulletCount";
    if (!bCount) return;
    XRenderDESC text;
    text.fProjectionZ = m_vTransform.z - 0.05f;
    CXRender2D::DrawString(-999, CXSystemFilesText::GetComma(m_iDropValue),
                           PVRTVec2(m_vTransform.x + m_vLinkOffset.x, m_vTransform.y + m_vLinkOffset.y), 40,
                           PVRTVec3(1.0f, 220.0f / 255, 1.0f / 255), 1, 1, &text);
}

namespace {

// The card's droid, bug and devil icon scales, by unit index.
constexpr float c_fCardDroidScale[3] = {0.45f, 0.40f, 0.37f};
constexpr float c_fCardBugScale[3] = {0.45f, 0.37f, 0.38f};
// These are about four times the droid and bug scales. OnDrawCoolTime multiplies them by the stat
// row's scale and by 0.6, and leaves the card's scale out.
constexpr float c_fCardDevilScale[3] = {1.9f, 1.7f, 1.5f};

// Heroes whose picture is larger than the card: drawn at a third instead of a half.
bool IsLargeCardHero(int n) { return n == 7 || n == 22 || n == 37 || n == 38 || n == 42 || n == 49; }

} // namespace

// Draws the card in two layers: the frame sprite first, then the icon picked by m_iBoxParam1 (0
// hero, 1 droid, 2 bug, 3 devil) with m_iBoxParam2 as the unit's number. Without a scene, or with
// another family, only the frame appears.
void CXItem::OnDrawCoolTime() {
    if (!m_bDrawCoolTime) return;
    const float sx = m_vScale.x;
    const float x = m_vTransform.x + m_vDrawOffset.x, y = m_vTransform.y + m_vDrawOffset.y;
    const float z = m_vTransform.z + m_vDrawOffset.z;
    XRenderDESC frame;
    frame.bProjection = m_bProjection;
    frame.fProjectionZ = z;
    frame.iCurFrame = 6;
    // Both axes take the x scale, so a differing m_vScale.y has no effect on the card.
    CXRender2D::DrawSprite(760, x, y, 0.8f * sx, 0.8f * sx, 0, 0, &frame);

    CXGameUIScene* scene = CXCreateObj::GetScene();
    if (!scene) return;
    // The icon gets its own depth, 0.1 below the frame's, and Clip projects with this same depth
    // so that the cut matches the icon.
    const float iz = z - 0.1f;
    XRenderDESC desc;
    desc.bProjection = m_bProjection;
    desc.fProjectionZ = iz;
    const long long tick = m_iCurTick;
    // The clip is the card's inside as the screen shows it; a devil's reaches only half as far left.
    const auto Clip = [&](float halfLeft) {
        // With sx 1, x 200 and halfLeft 50 the span is 150 to 250 before projection, and the
        // height is 110 around y. The result is a corner plus a size, not two corners.
        const float x0 = CXGeometry::PROJ_X(x - halfLeft * sx, iz), x1 = CXGeometry::PROJ_X(x + 50 * sx, iz);
        const float y0 = CXGeometry::PROJ_Y(y - 55 * sx, iz), y1 = CXGeometry::PROJ_Y(y + 55 * sx, iz);
        return PVRTVec4(x0, y0, x1 - x0, y1 - y0);
    };
    switch (m_iBoxParam1) {
    case 0: {
        // Hero numbers on the card start at 1: number 8 gives index 7, which is also one of the
        // large pictures. Clamping keeps the offset table's index within 0 to 62.
        const int n = std::clamp(m_iBoxParam2 - 1, 0, 62);
        const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
        // Index 62 is drawn without a saved costume.
        VXSPRITE* costume = playType && n < 62 ? playType->GetSavedBattleCostume(n) : nullptr;
        const float k = (IsLargeCardHero(n) ? 1.0f / 3 : 0.5f) * sx;
        PVRTVec3 o = c_vHeroIconOffset[n];
        if (n == 49) o.y -= 19;
        desc.iCurMotion = 1;
        scene->DrawRenderPlayerIcon(n, PVRTVec3(x + (o.x + 1) * sx, y + o.y * sx, o.z * sx), PVRTVec3(k, k, k), desc,
                                    Clip(50), tick, 0, 0, 0, 0, costume);
        break;
    }
    case 1:
    case 2: {
        const bool droid = m_iBoxParam1 == 1;
        // Droid numbers start at 750 and bug numbers at 760, so droid 751 gives index 1. Numbers
        // past the third unit fall back to index 2.
        const int n = std::clamp(m_iBoxParam2 - (droid ? 750 : 760), 0, 2);
        const float k = 0.9f * sx;
        const float s = k * (droid ? c_fCardDroidScale[n] : c_fCardBugScale[n]);
        const PVRTVec3 o = droid ? c_vDroidIconOffset[n] : c_vBugIconOffset[n];
        // The offset grows with the card's scale k, not with the unit's own scale s, so tuning a
        // unit's entry in the scale table does not shift its icon.
        const PVRTVec3 at(x + (o.x + 1) * k, y + (o.y + 1) * k, o.z * k);
        desc.iCurMotion = droid ? 0 : 1;
        if (droid)
            scene->DrawRenderDroidsIcon(n, at, PVRTVec3(s, s, s), desc, Clip(50), tick, 0, 0, 0);
        else
            scene->DrawRenderBugsIcon(n, at, PVRTVec3(s, s, s), desc, Clip(50), tick, 0, 0, 0);
        break;
    }
    case 3: {
        const int n = std::clamp(m_iBoxParam2 - 770, 0, 2);
        float s = c_fCardDevilScale[n];
        const CXStateLoader* stats = CXStateLoader::ms_pSingleton;
        // A missing row leaves the table scale as it is. For n 0 and a row scale of 0.5 the result
        // is 1.9 * 0.5 * 0.6 = 0.57.
        if (const XStatePlayer* row = stats ? stats->GetXState(1, 10301 + n) : nullptr) s *= row->fScale;
        s *= 0.6f; // the devil keeps its size whatever the card's scale
        const PVRTVec3 o = c_vDevilIconOffset[n];
        desc.iCurMotion = 1;
        scene->DrawRenderDevilsIcon(n, PVRTVec3(x + o.x * s - 20, y + o.y * s + 60, o.z * s), PVRTVec3(s, s, s), desc,
                                    Clip(25), tick, 0, 0, 0);
        break;
    }
    default: break;
    }
}
