// The shared steps of the item effects: the side words, the created effect rows, the unit refresh, the
// floating-text budget and the camera follow.
#include "ui/battle/ItemEffects.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "render/CXRenderCamera.h"
#include "render/CXSystemFiles.h"
#include "shell/CXSystemBasic.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/ItemAccess.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace item_access;

namespace item_fx {

namespace {

// The two rows mirror each other: own and foe groups swap, and so do the base lists. Effect code
// written against XSide can therefore serve either side, but a change to a group or base list in
// one row needs the matching change in the other.
constexpr XSide c_XPlayer = {0, 10, 9, 11, {0, 2, 4}, {1, 3, 5}, 425, true, ""};
constexpr XSide c_XEnemy = {1, 9, 10, 12, {1, 3, 5}, {0, 2, 4}, 426, false, "e"};

// clang-format off
const XFxRow c_XFxRows[FX_COUNT] = {
    // sprite, sheet, motion, scale, unit scale, up (h), depth, life, fade, name, wave, kept
    /* FX_HEAL_ICON */        {758, false, 8, 0.8f, false, 1.25f, 0.1f, 30, 0, nullptr, 0, true},
    /* FX_RAGE_ICON */        {758, false, 9, 0.8f, false, 1.25f, 0.1f, 30, 0, nullptr, 0, true},
    /* FX_AURA */             {621, false, 21, 1.8f, true, 0, 0.1f, 0, 0, nullptr, 36, true},
    /* FX_RAGE_FLOAT */       {84, true, 0, 0.9f, false, 0.5f, 0, 30, 19, nullptr, 0, false},
    /* FX_SHIELD_BUBBLE */    {604, false, 6, 1, true, 0.5f, -0.15f, 420, 0, "Fx-ID_SPRITE_FX_PARTICLE12", 0, true},
    /* FX_ICE_FAN_SHIELD */   {621, false, 10, 0.85f, false, 0, 0.1f, 60, 19, "ID_CREATE_ICE_FLYINGFAN", 0, false},
    /* FX_ICE_BLOCK */        {621, false, 5, 2.5f, true, 0, -0.15f, 270, 0, "Fx_ID_SPRITE_FX_PARTICLE12_ICED", 0, true},
    /* FX_ICE_FAN_FREEZE */   {621, false, 9, 0.85f, false, 0, 0.1f, 90, 19, "ID_CREATE_ICE_FLYINGFAN", 0, true},
    /* FX_SPIRIT_FACE */      {0, false, 1, 2, true, 0, -0.1f, 20, 0, "ID_CREATE_SPIRIT_FACE", 0, true},
    /* FX_GHOST */            {0, false, 1, 1, true, 0, -10, 20, 0, nullptr, 0, true},
    /* FX_SURPRISE */         {601, false, 19, 0.8f, false, 0, -0.3f, 20, 0, "Fx_Particle03_Comma", 0, true},
    /* FX_STIM_AURA */        {621, false, 23, 0.5f, false, 1.25f, -0.5f, 300, 19, nullptr, 0, true},
    /* FX_BASE_SHIELD_ICON */ {758, false, 12, 1, false, 1.25f, 0, 30, 0, nullptr, 0, true},
};
// clang-format on

struct XBubbleRow {
    // Both ends are inclusive, so a single type is written with first equal to last.
    int iFirst, iLast;
    XBubbleSize XSize;
};
// Shield bubble sizes by unit type (first match; the rest: x 1 at half a height).
const XBubbleRow c_XBubbleRows[] = {
    {8, 11, {{1.5f, 1.5f, 1.5f}, 0.5f, 0}},      {35, 35, {{1.5f, 1.5f, 1.5f}, 0.5f, 0}},
    {39, 43, {{1.5f, 1.5f, 1.5f}, 0.5f, 0}},     {47, 50, {{1.5f, 1.5f, 1.5f}, 0.5f, 0}},
    {52, 54, {{1.5f, 1.5f, 1.5f}, 0.5f, 0}},     {56, 58, {{1.5f, 1.5f, 1.5f}, 0.5f, 0}},
    {406, 420, {{2, 2, 2}, 0.5f, 0}},            {770, 784, {{2, 2, 2}, 0.5f, 0}},
    {752, 752, {{1.25f, 1.25f, 1.25f}, 0.5f, 10}}, {758, 758, {{1.25f, 1.25f, 1.25f}, 0.5f, 10}},
    {761, 761, {{1.25f, 1.25f, 1.25f}, 0.5f, 10}}, {768, 768, {{1.25f, 1.25f, 1.25f}, 0.5f, 10}},
    {755, 755, {{2.325f, 1.55f, 1.55f}, 0.2f, 0}}, {756, 756, {{1.55f, 1.55f, 1.55f}, 0.2f, 0}},
    {757, 757, {{2.48f, 1.55f, 1.55f}, 0.5f, 10}}, {759, 759, {{1.55f, 1.55f, 1.55f}, 0.5f, 10}},
    {769, 769, {{1.55f, 1.55f, 1.55f}, 0.5f, 10}}, {763, 763, {{2.325f, 0.775f, 1.55f}, 0.1f, 0}},
    {765, 765, {{1.55f, 1.55f, 1.55f}, 0.5f, 0}},
};

} // namespace

const XSide& PlayerSide() { return c_XPlayer; }
const XSide& EnemySide() { return c_XEnemy; }
// The index is clamped, so a value outside the table gives the first or last row: FX_COUNT gives
// the FX_BASE_SHIELD_ICON row.
const XFxRow& FxRow(int fx) { return c_XFxRows[std::clamp(fx, 0, FX_COUNT - 1)]; }

// Type 410 falls in 406..420 and gets factor 2; type 55 lies between 52..54 and 56..58 and drops
// to the default below the loop.
XBubbleSize BubbleSize(int unitType) {
    for (const XBubbleRow& r : c_XBubbleRows)
        if (unitType >= r.iFirst && unitType <= r.iLast) return r.XSize;
    return {{1, 1, 1}, 0.5f, 0};
}

// Turns a table row into a live effect object. It returns null when the object cannot be created,
// so callers must check. With a null unit the effect gets neither a position nor a target, and
// both are left to the caller.
CXFx* MakeFx(int fx, CXPlayer* on) {
    const XFxRow& r = FxRow(fx);
    auto* p = ObjCast<CXFx>(CXCreateObj::Set(619));
    if (!p) return nullptr;
    if (r.iSprite != 0) {
        if (r.bSheet) {
            CXGameUIScene* s = Scene();
            if (VXSPRITE* spr = s ? s->LoadSpriteGameBattle(r.iSprite) : nullptr) p->Create2D(spr);
        } else {
            p->Create2D(r.iSprite);
        }
    }
    p->SetMotion(r.iMotion);
    // Without a unit the height counts as 0 and the scale as 1, so the upward offset vanishes and
    // a unit-scaled row uses its plain factor.
    const float h = on ? on->m_vCollide.y : 0;
    const PVRTVec3 base = on ? on->m_vScale.Get() : PVRTVec3(1, 1, 1);
    // A unit of scale 1.5 gives FX_AURA 1.5 x 1.8 = 2.7, while FX_HEAL_ICON stays at 0.8 on a unit
    // of any size.
    p->m_vScale = r.bUnitScale ? PVRTVec3(base.x * r.fScale, base.y * r.fScale, base.z * r.fScale)
                               : PVRTVec3(r.fScale, r.fScale, r.fScale);
    // Up is negative y: 1.25 heights on a unit 80 high gives an offset of -100.
    p->m_vLinkOffset = PVRTVec3(0, -r.fUp * h, r.fDepth);
    if (on) {
        // The position is set here for each row that has a unit, but only kept rows are also
        // linked to follow it. The others still carry the unit as target and owner, which is how
        // EffectsNamed finds them.
        p->m_vTransform = on->m_vTransform + p->m_vLinkOffset;
        p->SetFlip(on->IsFlip());
        p->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = on;
        p->SetOwner(on);
        if (r.bKept) p->SetFollowed(on);
        p->SetTargetSlave();
    }
    p->m_iDeleteTick = r.iLife;
    // A row with a lifetime must not end with its animation, so that the tick count decides: the
    // shield bubble is given 420 frames. Life 0 leaves the object's own setting alone.
    if (r.iLife != 0) p->m_bDeleteAnimationEnd = 0;
    if (r.iFade != 0) {
        p->SetInitialAlpha(r.iFade);
        p->SetDeleteAlpha(r.iFade);
    }
    if (r.szName) p->SetName(r.szName);
    if (r.iWave != 0) p->SetPlayWave(r.iWave, -1, 0, 3, -1);
    return p;
}

// The cast is unchecked, so the group must be one that holds CXPlayer objects. The result is a
// separate list of pointers it does not own; a group out of range gives an empty one.
std::vector<CXPlayer*> Units(int group) {
    std::vector<CXPlayer*> out;
    CXObjManager* m = Objects();
    if (!m || group < 0 || group >= CXObjManager::GROUP_COUNT) return out;
    for (CXObj* o : m->m_listObj[group])
        if (IsLive(o)) out.push_back(static_cast<CXPlayer*>(o));
    return out;
}

// Searches object list 13 only. An effect without a target is skipped even when the group is -1.
std::vector<CXFx*> EffectsNamed(int nameID, int group, const CXObj* target) {
    std::vector<CXFx*> out;
    CXObjManager* m = Objects();
    if (!m) return out;
    for (CXObj* o : m->m_listObj[13]) {
        auto* fx = ObjCast<CXFx>(o);
        if (!fx || fx->IsDeactive() || NameID(fx) != nameID) continue;
        const CXObj* t = fx->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get();
        if (!t) continue;
        // A given target decides alone and the group is then ignored.
        if (target ? t == target : (group < 0 || t->m_iGroup == group)) out.push_back(fx);
    }
    return out;
}

void Refresh(CXPlayer* p) {
    p->m_iHitWait = 0;
    if (p->m_bIced) p->m_iHitGuard = 1;
    if (p->IsAnimationGuard(-1) && p->m_iGuardKind == 60) p->m_iGuardTimer = 0;
}

// Frees the unit first, then builds the shatter from the ice block's own sprite, place, scale and
// flip. The block is told to go last because the shatter still reads from it. If the unit is gone,
// the block still shatters.
void Thaw(CXFx* ice) {
    auto* u = ice->m_ppTarget[CXPlayer::ID_TARGET_TARGET].As<CXPlayer>();
    if (u) {
        u->m_bIced = 0;
        u->m_bVisible = 1;
        u->m_fFreezeScale = 1.0f;
        u->m_bAnimationEnable = 1;
    }
    if (auto* s = ObjCast<CXFx>(CXCreateObj::Set(619))) {
        s->SetXSprite(ice->m_pXSprite, ice->m_pBitmap);
        s->SetMotion(6);
        s->m_vTransform = PVRTVec3(ice->m_vTransform.x, ice->m_vTransform.y, ice->m_vTransform.z - 0.15f);
        s->m_vScale = ice->m_vScale;
        s->SetFlip(ice->IsFlip());
        // The shatter has no timer; it plays motion 6 once and is deleted when that animation
        // ends.
        s->m_iDeleteTick = 0;
        s->m_bHoldLastFrame = 1;
        s->m_bDeleteAnimationEnd = 1;
    }
    ice->OnSendMessage(CXObj::MSG_REMOVE, ice);
}

bool FloatText(CXPlayer* p, int table, int line, float size) {
    CXGameUIItemManager* m = Manager();
    // The count is tested before it is raised: starting from 0, five texts pass (counts 0 to 4)
    // and the sixth is refused. Without a manager there is no limit.
    const bool show = !m || m->m_iFxCount <= 4;
    if (m) ++m->m_iFxCount;
    if (!show) return false;
    auto* fx = ObjCast<CXFx>(CXCreateObj::Set(619));
    if (!fx) return true;
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    fx->SetFont(files ? files->GetGameUIFileTXT(table, line) : std::string());
    fx->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = p;
    fx->m_iDeleteTick = 20;
    // Starts half a unit height above the unit's position: y 300 with height 80 gives 260.
    fx->m_vTransform = PVRTVec3(p->m_vTransform.x, p->m_vTransform.y - 0.5f * p->m_vCollide.y, p->m_vTransform.z);
    fx->m_fFontSize = fx->m_fFontSizeInit = size;
    fx->m_vFontColor = PVRTVec3(1, 1, 1);
    fx->m_iFontID = -999;
    fx->SetDeleteAlpha(19);
    return true;
}

// The sum is scaled, cut towards zero and then clamped: 1001 HP with add 0 and factor 1.5 gives
// 1501, or 1200 when full is 1200. A negative full counts as 0, since std::clamp needs its lower
// bound not above its upper one.
int64_t ScaledHP(int64_t hp, int64_t full, double add, double factor) {
    const double v = std::trunc((static_cast<double>(hp) + add) * factor);
    const double top = static_cast<double>(std::max<int64_t>(full, 0));
    return static_cast<int64_t>(std::clamp(v, 0.0, top));
}

// The target is set before the closing camera step, so that step already works with the new
// object. A null object leaves the camera as it was.
void CameraFollow(CXObj* obj) {
    CXRenderCamera* cam = Camera();
    if (!cam || !obj) return;
    cam->m_pTarget = obj;
    cam->SetMainCamera(obj, 0);
    cam->ResetCamZoom();
    cam->OnMoveCamera();
}

// The order of the list is the priority: with {0, 2, 4} and no CXBox at side 0, side 2 is tried
// next. Null when no side has one.
CXBox* FirstBase(const int (&sides)[3]) {
    for (int s : sides)
        if (auto* b = ObjCast<CXBox>(SideBase(s))) return b;
    return nullptr;
}

void Glow(CXPlayer* p, int frames) {
    if (!p) return;
    p->m_iGlowPhase = 0;
    p->SetGlow(frames);
}

// rand() is called even when the result can only be 0, so the random sequence advances by one draw
// whatever w is. The lower bound of 1 also prevents a division by zero.
int RandMod(int w) { return std::rand() % std::max(1, w); }

} // namespace item_fx
