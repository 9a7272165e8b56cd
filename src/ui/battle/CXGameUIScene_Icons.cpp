// Unit portraits of the four army families, animated by their stat rows, and three small drawings.
#include "battle/core/CXObj.h"
#include "battle/core/XBattleWorld.h"
#include "constants/LayoutConstants.h"
#include "platform/Log.h"
#include "platform/Texture.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXStateLoader.h"
#include "render/CXSurface.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "battle/core/CXObjManager.h"
#include "shell/CXGames.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>
#include <cmath>

namespace {

// A family's keys: stat row id of index n in table 1 (heroes: table 0, id n + 1), sprite id, fallback list.
struct XIconFamily {
    int iTable;
    // Added to n to get the stat row's id: index 2 of the droids is row 10004.
    int iRowBase;
    // Added to n to get the sprite id, so hero index 0 has both row 1 and sprite 1.
    int iSpriteBase;
    // Index into m_pvShopPlayer, the lists that are searched when the side's own list has no
    // match.
    int iShopList;
    int iSavedBlock; // block of the saved special-unit entries (-1 heroes)
};
constexpr XIconFamily kHeroes{0, 1, 1, 0, -1};
constexpr XIconFamily kDroids{1, 10002, 750, 1, 0};
constexpr XIconFamily kBugs{1, 10201, 760, 2, 1};
constexpr XIconFamily kDevils{1, 10301, 770, 3, 2};

// Looks in the given side's list by sprite id first, then in the shop list by plain position. A
// side out of range, such as -1, goes straight to the shop list. Returns null when neither has the
// sprite.
VXSPRITE* FindFamilySprite(const XIconFamily& family, int n, int side) {
    const CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    if (!playType) return nullptr;
    if (side >= 0 && side < CXGameUIPlayType::ID_BATTLE_SIDES)
        if (VXSPRITE* s = CXGameUIPlayType::FindSprite(playType->m_pvBattlePlayer[side], family.iSpriteBase + n))
            return s;
    // Entry n of the fallback list, only while the list holds it.
    const std::vector<VXSPRITE*>& fallback = playType->m_pvShopPlayer[family.iShopList];
    return n >= 0 && n < static_cast<int>(fallback.size()) ? fallback[n] : nullptr;
}

// The delay of motion m: the stat row's first frame-delay entry for motion m + 1 replaces the sprite's.
float MotionDelay(const VXSPRITE& sprite, const XStatePlayer& row, int m) {
    float d = sprite.pMotion[m].fDelay;
    for (int i = 0; i < row.iAniFrameDelayMax; ++i) {
        const XAniFrameDelay* e = row.GetFrameDelay(i);
        if (e && e->iID == m + 1) {
            d = e->fDelay * 0.01f;
            break;
        }
    }
    return d;
}

void DrawClipped(VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC& desc, PVRTVec4 clip) {
    // A clip of zero width means no clipping. The flag is kept so that OnEndClip runs exactly when
    // OnBeginClip did.
    const bool bClip = clip.z != 0;
    if (bClip) CXSurface::OnBeginClip(clip);
    CXRender2D::DrawSpriteSDF(sprite, pos, PVRTVec3(), scale, &desc);
    if (bClip) CXSurface::OnEndClip(PVRTVec4(1, 1, 1, 1));
}

// Counts a unit as owned when there is no saved block to ask, so icons are not greyed for lack of
// data. n is not checked here; DrawFamilyIcon clamps it to 0 to 2 before calling.
bool IsSavedOwned(int block, int n) {
    const XBattleWorld* w = CXGames::GetObjManager() ? CXGames::GetObjManager()->m_pXWorld : nullptr;
    if (!w || block < 0 || block > 2 || !w->pSpecialSaved[block]) return true;
    return w->pSpecialSaved[block][n].bOpen != 0;
}

} // namespace

// Turns a running tick into a looping frame. Tick 25 with delay 4 and 5 frames gives 25 / 4 = 6,
// and 6 % 5 = 1. Delay and count are raised to at least 1, which rules out a division or modulo by
// zero.
int CXGameUIScene::GetFrameOfTick(long long tick, float delay, int count) {
    const float d = delay < 1 ? 1 : delay;
    const int c = count < 1 ? 1 : count;
    return static_cast<int>(static_cast<long long>(static_cast<float>(tick) / d) % c);
}

// Draws a hero's portrait. desc is taken by reference, so the chosen frame and any replaced colour
// remain in the caller's object; the other three families work on a copy.
void CXGameUIScene::DrawRenderPlayerIcon(int n, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC& desc, PVRTVec4 clip,
                                         long long tick, float speed, int noClamp, int side, int keepFrame,
                                         VXSPRITE* sprite) {
    // n is held to 0 to 62 unless noClamp is set or one of these screens or modes is active. After
    // that, a missing stat row ends the call for an index that is too high.
    if (!noClamp && !m_bOpenPVP && !m_bOpenArcade && !m_bOpenCombat && !m_iBattleZombiesMode) n = std::clamp(n, 0, 62);
    const CXStateLoader* stats = CXStateLoader::ms_pSingleton;
    const XStatePlayer* row = stats ? stats->GetXState(kHeroes.iTable, n + kHeroes.iRowBase) : nullptr;
    if (!row) return;
    // A sprite passed in by the caller is used as it is; the lookup by family and side runs only
    // when it is null.
    if (!sprite) sprite = FindFamilySprite(kHeroes, n, side);
    if (!sprite || !sprite->pBitmap) return;
    // A texture smaller than one pixel either way is skipped with a log line. A null texture
    // pointer passes this test.
    if (const plat::Texture* t = sprite->pBitmap->pTexture; t && (t->GetPixelWidth() < 1 || t->GetPixelHeight() < 1)) {
        plat::LogDebug("DrawRenderPlayerIcon, !pXSprite");
        return;
    }
    const PVRTVec4& c0 = desc.vColor;
    // Applies only to blend 2 with opaque black. Rows 22, 25, 26 and 30 then get a unit colour
    // instead, while any other colour set by the caller is kept.
    if (desc.iBlend == 2 && c0.x == 0 && c0.y == 0 && c0.z == 0 && c0.w == 1) {
        if (n + 1 == 22 || n + 1 == 25 || n + 1 == 26) desc.vColor = c_vColorUnit[2];
        if (n + 1 == 30) desc.vColor = c_vColorUnit[1];
    }
    const int m = desc.iCurMotion;
    // Must come before the pMotion reads below, because the motion index comes from the caller.
    if (!sprite->pMotion || m < 0 || m >= sprite->nSprCount) return;
    const int c = std::max(sprite->pMotion[m].nFrameCount, 1);
    const float d = MotionDelay(*sprite, *row, m);
    // A speed of 0 counts as 1, so callers can leave it unset.
    const float k = speed != 0 ? speed : 1;
    float D = k * d != 0 ? k * d : 1;
    if (m == 1) {
        const float walk = sprite->pMotion[1].fDelay;
        // Motion 1 takes its delay from the unit's speed: a faster unit steps sooner. Speed 3 with
        // a walk delay of 4 gives 1 + 4 = 5, within the range 1 to 12. The inner max keeps the
        // upper bound at 1 or more, since std::clamp is undefined when the bounds cross.
        D = std::clamp((7 - row->fSpeed) * 0.25f + walk, 1.0f, std::max(1.0f, 3 * walk));
    }
    if (keepFrame) {
        // With keepFrame the caller picks the frame and the tick is ignored. The modulo keeps it
        // in range: frame 7 of 5 becomes 2.
        desc.iCurFrame = desc.iCurFrame % c;
    } else if (k * D != 0) {
        desc.iCurFrame = GetFrameOfTick(tick, k * D, c);
    }
    DrawClipped(sprite, pos, scale, desc, clip);
}

namespace {

// Shared path of droids, bugs and devils. desc is a copy, so the grey set for a unit not owned
// does not leak into the caller's next icon.
void DrawFamilyIcon(const CXGameUIScene& scene, const XIconFamily& family, int n, PVRTVec3 pos, PVRTVec3 scale,
                    XRenderDESC desc, PVRTVec4 clip, long long tick, float speed, int noCheck, int side) {
    if (!noCheck && !scene.m_bOpenPVP && !scene.m_bOpenCombat && !scene.m_iBattleZombiesMode) {
        n = std::clamp(n, 0, 2);
        // The clamp above has to come first, because n indexes the saved block directly. With
        // noCheck or in one of the listed modes, neither the clamp nor the greying happens.
        if (!IsSavedOwned(family.iSavedBlock, n)) {
            desc.iBlend = desc.iBlendEx = 2;
            desc.vColor = CXGameUIShop::IsPlayGameVersion() ? c_vColorGray40 : c_vColorGray20;
        }
    }
    const CXStateLoader* stats = CXStateLoader::ms_pSingleton;
    const XStatePlayer* row = stats ? stats->GetXState(family.iTable, family.iRowBase + n) : nullptr;
    // A missing row leaves the sprite null as well, so the return below also covers the later uses
    // of row.
    VXSPRITE* sprite = row ? FindFamilySprite(family, n, side) : nullptr;
    if (!sprite || !sprite->pBitmap) return;
    const int m = desc.iCurMotion;
    if (!sprite->pMotion || m < 0 || m >= sprite->nSprCount) return;
    const float k = speed != 0 ? speed : 1;
    const float D = k * MotionDelay(*sprite, *row, m);
    desc.iCurFrame = CXGameUIScene::GetFrameOfTick(tick, D != 0 ? D : 1, sprite->pMotion[m].nFrameCount);
    // The stat row's own scale is multiplied in here, so units of one family can differ in size
    // under the same caller scale. Hero portraits do not use it.
    DrawClipped(sprite, pos, scale * row->fScale, desc, clip);
}

} // namespace

void CXGameUIScene::DrawRenderDroidsIcon(int n, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc, PVRTVec4 clip,
                                         long long tick, float speed, int noCheck, int side) {
    DrawFamilyIcon(*this, kDroids, n, pos, scale, desc, clip, tick, speed, noCheck, side);
}

void CXGameUIScene::DrawRenderBugsIcon(int n, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc, PVRTVec4 clip,
                                       long long tick, float speed, int noCheck, int side) {
    DrawFamilyIcon(*this, kBugs, n, pos, scale, desc, clip, tick, speed, noCheck, side);
}

void CXGameUIScene::DrawRenderDevilsIcon(int n, PVRTVec3 pos, PVRTVec3 scale, XRenderDESC desc, PVRTVec4 clip,
                                         long long tick, float speed, int noCheck, int side) {
    DrawFamilyIcon(*this, kDevils, n, pos, scale, desc, clip, tick, speed, noCheck, side);
}

void CXGameUIScene::DrawShadowIcon(PVRTVec3 pos, PVRTVec3 scale) {
    CXSprite* bank = CXGames::GetSprite();
    XRenderDESC desc;
    CXRender2D::DrawSpriteSDF(bank ? bank->GetAppendSDF(600) : nullptr, pos, PVRTVec3(), scale * 0.8f, &desc);
}

// Paints three rectangles around the centre pos, from back to front. A size of 100 by 50 gives
// black at 110 by 60, the frame at 100 by 50 and the inside at 96 by 46. That leaves a black edge
// of 5 and a frame of 2 on each side. With alpha below 1 the lower layers show through.
void CXGameUIScene::DrawRenderBackGnd(PVRTVec3 pos, PVRTVec3 size, PVRTVec3 innerColour, PVRTVec3 frameColour,
                                      float alpha) {
    const struct {
        float grow;
        PVRTVec3 colour;
    } kLayers[] = {{10, PVRTVec3(0, 0, 0)}, {0, frameColour}, {-4, innerColour}};
    for (const auto& l : kLayers) {
        const float w = size.x + l.grow, h = size.y + l.grow;
        CXRender2D::DrawRect(pos.x - w / 2, pos.y - h / 2, w, h, PVRTVec4(l.colour.x, l.colour.y, l.colour.z, alpha),
                             nullptr);
    }
}

// Draws the map strip, then a marker showing progress along it. Nothing appears unless
// m_iTimeAttackMap[0] is set and base 0 exists.
void CXGameUIScene::DrawGameUITimeAttack2DMap(PVRTVec3 pos) {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXObj* base = m_pBattleBase.Get(0);
    if (!params || !params->m_iTimeAttackMap[0] || !base) return;
    XRenderDESC desc;
    desc.iCurMotion = 10;
    desc.iCurFrame = 2;
    CXRender2D::DrawSpriteSDF(LoadSpriteGameBattle(14), pos, PVRTVec3(), PVRTVec3(0.5f, 0.5f, 0.5f), &desc);
    CXSprite* bank = CXGames::GetSprite();
    VXSPRITE* marker = bank ? bank->GetAppendSDF(531) : nullptr;
    const int q = params->m_iTimeAttackMap[2];
    // q is the divisor for the marker's place, so 0 leaves the map without a marker.
    if (!marker || !marker->pMotion || q == 0) return;
    XRenderDESC mark;
    // The motion follows the way the base faces. The check below is needed because the marker
    // sheet may have fewer motions.
    mark.iCurMotion = base->IsFlip() ? 2 : 1;
    if (mark.iCurMotion >= marker->nSprCount) return;
    const VXSPRITEMOTION& motion = marker->pMotion[mark.iCurMotion];
    mark.iCurFrame = GetFrameOfTick(m_iTick, motion.fDelay, motion.nFrameCount);
    // Maps entry 1 out of entry 2 onto a track 165 wide, centred on the screen. For 50 of 200 that
    // is 41.25 - 82.5, or 41.25 left of the centre. Only pos.y is taken from the caller, so the
    // map should be placed at the screen's centre to line up.
    const float x = static_cast<float>(params->m_iTimeAttackMap[1]) * 165 / static_cast<float>(q) - 82.5f +
                    CXSurface::m_vSize.x * 0.5f;
    CXRender2D::DrawSpriteSDF(marker, PVRTVec3(x, pos.y, 0), PVRTVec3(), PVRTVec3(0.08f, 0.08f, 0.08f), &mark);
}
