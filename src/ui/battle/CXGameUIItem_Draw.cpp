// Drawing of a player-side item: icon and tints, quest highlight, countdown, disabled look, cool-down
// cover, texts and the use hint for new players.
#include "ui/battle/CXGameUIItem.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "constants/LayoutConstants.h"
#include "platform/Texture.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFiles.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "shell/CXButton.h"
#include "shell/CXSystemBasic.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/ItemAccess.h"

#include <algorithm>
#include <cmath>

using namespace item_access;

namespace {

const PVRTVec3 c_vTextColour = c_vColorCream;

// Replaces the colour instead of multiplying it, so when several tints apply to one description
// the last call decides the shade.
void Tint(XRenderDESC& desc, float grey) {
    desc.iBlend = 2;
    desc.vColor = PVRTVec4(grey, grey, grey, 1);
}

// The frame a tick shows, from the sprite's first motion header.
int FrameOfTick(const VXSPRITE* sprite, long long tick) {
    // Frame 0 is the answer when there is no sprite or no motion header to read, so callers may
    // pass the result of a failed load.
    if (!sprite || !sprite->pMotion || sprite->nSprCount < 1) return 0;
    return CXGameUIScene::GetFrameOfTick(tick, sprite->pMotion[0].fDelay, sprite->pMotion[0].nFrameCount);
}

// An empty list gives false. The search stops at the first live unit, because the hint only needs
// to know that there is a target.
bool HasLive(const std::vector<CXObj*>& units) {
    for (const CXObj* o : units)
        if (IsLive(o)) return true;
    return false;
}

} // namespace

std::string CXGameUIItem::GetUseCountText() const {
    // An item with a GAS cost shows no use count, because the cost label takes the same row under
    // the icon. A single remaining use is not written either.
    if (m_iUseCount < 2 || m_fBattleGAS != 0) return std::string();
    return CXSystemFiles::GetComma(m_iUseCount);
}

// Layers are drawn from back to front: quest highlight, icon, disabled look, cool-down cover,
// texts, hint. Moving a block changes what covers what, and the early returns of the hint part are
// harmless only because nothing else follows it.
void CXGameUIItem::OnDraw() {
    if (StageHolds() || !m_bEnable) return;
    CXGameUIScene* scene = Scene();
    VXSPRITE* icon = AppendSprite(c_iIconSprite);
    const bool held = m_pTouch && m_pTouch->m_iPressed != 0;
    const XBattleGAS* gas0 = SideGAS(0);
    const XBattleGAS* gas1 = SideGAS(1);
    CXObj* base0 = SideBase(0);
    const auto* box0 = ObjCast<const CXBox>(base0);
    const float x = m_vPos.x, y = m_vPos.y;

    XRenderDESC desc;
    desc.iCurMotion = GetIconMotion(m_iType);
    // The bomb is shown only while the base of side 0 is a box with HP left. This returns before
    // the first draw call, so texts and hint vanish with the icon.
    if (m_iType == ID_TYPE_NUCLEARBOMB && !(box0 && box0->m_fHP > 0)) return;
    if (m_iType == ID_TYPE_MINERALBOOSTER) {
        if (scene)
            for (const CXGameUIBattleCreateButton* b : scene->m_vBattleCreateButton)
                if (b && b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_GAMEPLAY && b->m_iID == 16) Tint(desc, 0.75f);
        // Runs after the 0.75 tint on purpose: at the highest box level the darker 0.5 overwrites
        // it, whatever buttons exist.
        if (box0 && box0->m_iBoxLevel >= box0->m_iBoxLevelMax) Tint(desc, 0.5f);
    }
    if (m_iType >= ID_TYPE_DEFENSE01 && m_iType <= ID_TYPE_DEFENSE06) {
        // Any one of three reasons greys the item: too little GAS, a live group 10 box of type 493
        // to 500 in list 7, or the base being in motion 2 or 3. Without GAS data the first reason
        // does not apply.
        bool grey = gas0 && gas0->m_fGAS < m_fBattleGAS;
        if (CXObjManager* m = Objects())
            for (const CXObj* o : m->m_listObj[7]) {
                const auto* b = ObjCast<const CXBox>(o);
                if (b && IsLive(b) && b->m_iType >= 493 && b->m_iType <= 500 && b->m_iSideGroup == 10) grey = true;
            }
        if (base0 && (base0->GetMotion() == 2 || base0->GetMotion() == 3)) grey = true;
        if (grey) Tint(desc, 0.5f);
    }
    // The test against 0 keeps an item that has no forbidding quest from matching a quest type of
    // 0. The rectangle is centred on the item and drawn first, so the icon lies on top.
    if (GetForbiddingQuest(m_iType) != 0 && QuestType() == GetForbiddingQuest(m_iType))
        CXRender2D::DrawRect(x - 25, y - 35, 50, 70, PVRTVec4(1, 1, 1, 1), nullptr);

    if (m_iType != ID_TYPE_NUCLEARBOMB_COUNTDOWN) {
        const float s = held ? 0.66f : 0.6f;
        CXRender2D::DrawSpriteSDF(icon, m_vPos, PVRTVec3(), PVRTVec3(s, s, s), &desc);
    } else {
        // The countdown uses its own description, so it is animated by tick and ignores tints set
        // in desc. A held item is drawn a tenth larger, here 0.7 to 0.77.
        XRenderDESC count;
        count.iCurMotion = c_iCountDownMotion;
        count.iCurFrame = FrameOfTick(icon, m_iTick);
        const float s = held ? 0.77f : 0.7f;
        CXRender2D::DrawSpriteSDF(icon, m_vPos, PVRTVec3(), PVRTVec3(s, s, s), &count);
    }

    bool disabled = false;
    if (m_iType == ID_TYPE_STIMPACKS) disabled = gas0 && gas0->m_iCoolingTick != 0;
    // The item looks disabled without a base, while stunned or halted, or with the unit limit
    // reached. A limit of 0 means no limit: 12 of 12 units disables it, 11 of 12 does not.
    if (m_iType == ID_TYPE_COOLINGTIME)
        disabled = !base0 || (gas0 && (gas0->m_iStunTick != 0 || gas0->m_iHalt != 0 ||
                                       (gas0->m_iUnitMax != 0 && gas0->iUnitTotal >= gas0->m_iUnitMax)));
    if (m_iType == ID_TYPE_LIGHTNING) disabled = gas1 && gas1->m_iCoolingTick != 0;
    if (disabled) {
        // The copy keeps the icon's motion, and the same position and scale make the grey picture
        // cover the one already drawn.
        XRenderDESC grey = desc;
        Tint(grey, 0.65f);
        const float s = held ? 0.66f : 0.6f;
        CXRender2D::DrawSpriteSDF(icon, m_vPos, PVRTVec3(), PVRTVec3(s, s, s), &grey);
    }

    if (IsCooling())
        if (VXSPRITE* cover = AppendSprite(c_iCoverSprite); cover && cover->pBitmap && cover->pBitmap->pTexture) {
            const float W = static_cast<float>(cover->pBitmap->pTexture->GetPixelWidth());
            const float H = static_cast<float>(cover->pBitmap->pTexture->GetPixelHeight());
            const float s = held ? 0.517f : 0.47f;
            XRenderDESC c;
            c.pBitmap = cover->pBitmap;
            c.iBlend = 12;
            CXRender2D::DrawSprite(x - W * s / 2, y - H * s / 2, W * s, H * s, 0, 0, W, H, &c, PVRTVec3());
            // f is a height in texture pixels: with fHP 25 of 100 and H 200 it is 50, so the
            // second picture leaves out the top 50 rows and covers the lower 150. Source and
            // target shift together, which keeps both pictures aligned while the lower part
            // shrinks as fHP grows.
            const float f = m_XCoolTime.fHP * H / m_XCoolTime.fFullHP;
            c.iBlend = 15;
            CXRender2D::DrawSprite(x - W * s / 2, y - H * s / 2 + f * s, W * s, (H - f) * s, 0, f, W, H - f, &c,
                                   PVRTVec3());
        }

    if (m_iType == ID_TYPE_NUCLEARBOMB_COUNTDOWN)
        CXRender2D::DrawString(-999, std::to_string(GetCountDownSeconds()), PVRTVec2(x + 80, y), 90,
                               c_vTextColour, 1, 1, nullptr);
    if (m_iUseCount >= 2)
        CXRender2D::DrawString(-999, GetUseCountText(),
                               PVRTVec2(x + 27, y + 15), 55, c_vTextColour, 2, 1, nullptr);
    // The cast drops the fraction, so a cost of 12.9 reads 12.
    if (m_fBattleGAS != 0)
        CXRender2D::DrawString(-999, std::to_string(static_cast<long long>(m_fBattleGAS)), PVRTVec2(x, y + 15), 35,
                               c_vTextColour, 1, 1, nullptr);

    // The use hint of new players.
    static constexpr int c_iHintTypes[] = {1, 2, 3, 5, 6, 7, 8, 9, 10, 13};
    if (std::find(std::begin(c_iHintTypes), std::end(c_iHintTypes), m_iType) == std::end(c_iHintTypes)) return;
    const int64_t progress = Progress();
    // Hints appear for progress below 8 and again at exactly 12, and wait while the scene's tip
    // tick is running.
    if (!(progress < 8 || progress == 12) || (scene && scene->m_iTipTick != 0)) return;
    const CXObjManager* objects = Objects();
    const bool players = objects && HasLive(objects->m_vPlayerUnits);
    const bool enemies = objects && HasLive(objects->m_vEnemyUnits);
    const int t = m_iType;
    // Type 3 stands in both conditions and so needs live units on both sides; types 6 and 7 stand
    // in neither and need none.
    if ((t == 1 || t == 2 || t == 9 || t == 10 || t == 3) && !players) return;
    if ((t == 5 || t == 8 || t == 11 || t == 13 || t == 3) && !enemies) return;
    if (!scene) return;
    // The angle grows 10 degrees per tick, so one swing takes 36 ticks and moves the bubble 10
    // units either way; tick 9 gives +10.
    const float bob = 10 * std::sin(10.0f * static_cast<float>(m_iTick) * 3.14159265f / 180.0f);
    const CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    auto bubble = [&](int motion, int frame, float scale, PVRTVec2 at, int line) {
        VXSPRITE* sheet = scene->LoadSpriteGameBattle(17);
        XRenderDESC b;
        b.iCurMotion = motion;
        b.iCurFrame = frame;
        CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(at.x, at.y, 0), PVRTVec3(), PVRTVec3(scale, scale, scale), &b);
        CXRender2D::DrawString(-997, files ? files->GetGameUIFileTXT(0, line) : std::string(), at, 35,
                               PVRTVec3(90.0f / 255, 55.0f / 255, 20.0f / 255), 1, 1, nullptr);
    };
    // The two bubbles exclude each other. Progress 12, another game mode, or types 8 and 13 at
    // progress 3 to 7 get only the pointer below.
    if (GameMode() == 0 && progress <= 2)
        bubble(43, 2, 0.7f, PVRTVec2(x, y - 100 + bob), 23);
    else if (GameMode() == 0 && progress >= 3 && progress <= 7 && t != 8 && t != 13)
        bubble(21, 5, 0.9f, PVRTVec2(x - 220, y + 100 + bob), 25);
    VXSPRITE* pointer = scene->LoadSpriteGameBattle(18);
    XRenderDESC p;
    p.iCurMotion = 6;
    p.iCurFrame = FrameOfTick(pointer, m_iTick);
    CXRender2D::DrawSpriteSDF(pointer, PVRTVec3(x, y + 15, 0), PVRTVec3(), PVRTVec3(0.9f, 0.9f, 0.9f), &p);
}
