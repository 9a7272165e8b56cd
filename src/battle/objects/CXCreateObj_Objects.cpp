// Creation defaults of the ids the factory's second half decides: shots, effects, backgrounds, the map
// tile, the button, boxes, bases, map decorations, mechanics and items, as rows per id group.
#include "battle/core/CXBackGnd.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXItem.h"
#include "battle/objects/CXMapTile.h"
#include "battle/objects/CXShoot.h"
#include "battle/objects/CXUIButton.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXStateLoader.h"
#include "render/VXSPRITE.h"
#include "render/XPartsModule.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"

#include <cstdint>

namespace {

// Where a case takes its sprite from.
enum ESrc { SRC_NONE, SRC_BANK, SRC_BOX, SRC_BACKGND, SRC_SHOOT, SRC_ITEMS, SRC_SHIP };

// SRC_BANK goes straight to the static sprite bank and needs no scene, while the sources in the
// switch go through the bound scene. A missing bank or scene gives null rather than an error, so
// callers must accept null. bLast matters only to SRC_SHIP; the other sources ignore it.
VXSPRITE* LoadSprite(ESrc src, int n, int bLast = 0) {
    if (src == SRC_NONE) return nullptr;
    if (src == SRC_BANK) return CXRender2D::m_pSpriteBank ? CXRender2D::m_pSpriteBank->GetAppendSDF(n) : nullptr;
    CXGameUIScene* scene = CXCreateObj::GetScene();
    if (!scene) return nullptr;
    switch (src) {
    case SRC_BOX: return scene->SetLoadSpriteBox(n);
    case SRC_BACKGND: return scene->SetLoadSpriteBackGnd(n);
    case SRC_SHOOT: return scene->SetLoadSpriteShoot(n);
    case SRC_ITEMS: return scene->SetLoadSpriteItems(n);
    case SRC_SHIP: return scene->SetLoadSpriteBattleShip(n, bLast);
    default: return nullptr;
    }
}

// Gives the sprite and, when it loaded, the first motion.
void GiveSprite(CXObj* p, VXSPRITE* sprite, int iMotion) {
    // A sprite that did not load leaves the object without Create2D or SetMotion, but the caller
    // carries on and still writes size, groups and flags. The motion is set second because it
    // picks from the sprite just given.
    if (!sprite) return;
    p->Create2D(sprite);
    p->SetMotion(iMotion);
}

// Shorthand for sources addressed by index. It cannot pass the last-flag of ship sprites, so a
// ship sprite given this way loads with 0.
void GiveSprite(CXObj* p, ESrc src, int n, int iMotion) {
    GiveSprite(p, LoadSprite(src, n), iMotion);
}

// fScaleZ comes before fDepth in the argument list, and both default to 0. The base call ends in
// 0, 200, which gives scale z 0 and collision depth 200; the mechanic call ends in 1, 100, which
// gives 1 and 100. Callers that derive collision data from the size with SetCollide or
// SetBoxCollide do so after this.
void SetScaleSize(CXObj* p, float fScale, float w, float h, float fScaleZ = 0, float fDepth = 0) {
    p->m_vScale = PVRTVec3(fScale, fScale, fScaleZ);
    p->m_vCollide = PVRTVec3(w, h, fDepth);
}

// One module slot: its draw values (the replaced part's source position).
struct XSlot {
    float a, b;
};

// Module slots: slot k loads sprite index(k); the loop stops at the first sprite that does not load. The
// slots behind keep their empty defaults (no bitmap, not shown).
template <class F>
void LoadModules(CXObj* p, int n, ESrc src, F index, const XSlot* slots, int iLastFlagSlot = -1, int iLoad = -1) {
    // CreateModule has to run first, as it provides the array that the rest writes into. If there
    // is still no array, the object simply keeps its main sprite.
    p->CreateModule(n);
    if (!p->m_pXModule) return;
    // Every slot is hidden before any is loaded. A slot becomes visible only when its own sprite
    // arrived, so an early stop or a smaller iLoad leaves the tail hidden instead of drawing a
    // slot with no bitmap.
    for (int k = 0; k < n; ++k)
        p->m_pXModule[k].bDisable = 1;
    // iLoad below zero means all n slots. The caller's slots array must hold an entry for each
    // slot that is loaded. With iLastFlagSlot at -1 no k matches, so no sprite is asked for with
    // the last-flag.
    for (int k = 0; k < (iLoad < 0 ? n : iLoad); ++k) {
        VXSPRITE* s = LoadSprite(src, index(k), k == iLastFlagSlot ? 1 : 0);
        // Stopping here rather than skipping means that one missing sprite also hides the slots
        // after it, even if their sprites exist.
        if (!s) break;
        XPartsModule& m = p->m_pXModule[k];
        m.pBitmap = s->pBitmap;
        m.vSrcPos = PVRTVec2(slots[k].a, slots[k].b);
        m.bDisable = 0;
    }
}

// A slot with no sprite of its own: shown, with its draw values.
void SetShownSlot(CXObj* p, int k, XSlot v) {
    // This must follow LoadModules, which creates the array and hides the slots; called earlier,
    // the slot would be hidden again. pBitmap is left alone, so only the source position and the
    // visibility change.
    if (!p->m_pXModule || k >= p->m_iModuleCount) return;
    p->m_pXModule[k].vSrcPos = PVRTVec2(v.a, v.b);
    p->m_pXModule[k].bDisable = 0;
}

// ---- Boxes 427-513 ----

// The words every box of 427-513 gets unless its row says otherwise.
void SetBoxCommon(CXBox* p) {
    // ApplyPlatform and id 491 use this directly. The rows of kBoxRows do not: ApplyBoxRow writes
    // the same four fields one by one, so that a B_KEEP flag can leave one of them as the
    // constructor set it.
    p->m_bCollideBox = 0;
    p->m_bFaceMove = 0;
    p->m_bJump = 0;
    p->m_vLinkOffset = PVRTVec3();
}

// Shots pass through the box and it does not land, nor break into debris.
void SetPassNoLanding(CXBox* p) {
    p->m_bBlockShoot = 0;
    p->m_bGroundCollide = 0;
    p->m_bHitDebris = 0;
}

// Most bits switch something on, but the four B_KEEP bits work the other way round: without them
// ApplyBoxRow writes the field, with them it stays untouched. A row with no flags at all therefore
// still clears m_bCollideBox, m_bFaceMove and m_bJump and writes the offset.
enum : uint32_t {
    B_BLOCK = 1u << 0,      // shots blocked: m_bBlockShoot 1 with the player's shots' group 12
    // ApplyBoxRow also clears m_bGroundCollide for this bit, so B_PASS alone already implies
    // B_NOLAND. Use B_NOBLOCKW when shots should pass but the landing must stay as it was.
    B_PASS = 1u << 1,       // shots pass: m_bBlockShoot 0
    B_NOLAND = 1u << 2,     // no landing
    B_DEBRIS = 1u << 3,     // m_bHitDebris 1
    B_THROW = 1u << 4,      // m_bThrowDebris 1
    B_REL0 = 1u << 5,       // m_bReleaseFX 0
    B_REL1 = 1u << 6,       // m_bReleaseFX 1
    B_KEEP_CB = 1u << 7,    // m_bCollideBox not written
    B_KEEP_FM = 1u << 8,    // m_bFaceMove not written
    B_KEEP_JUMP = 1u << 9,  // m_bJump not written
    // The field this bit protects in ApplyBoxRow is m_vLinkOffset. Without the bit an empty
    // vOffset is still written, as zero.
    B_KEEP_OFS = 1u << 10,  // m_vOffsetPos not written
    B_ATTACK = 1u << 11,    // SetAttack and SetCollide after the size
    B_BODYBOX = 1u << 12,   // SetBoxCollide last
    B_CLIP0 = 1u << 13,     // m_bClipping 0
    B_RIDER0 = 1u << 14,    // m_bRiderFall 0
    B_RUSH = 1u << 15,      // m_bAttackRush 1
    B_BOXATTACK = 1u << 16, // m_bBoxAttack 1
    B_ENABLE = 1u << 17,    // m_bEnable 1
    B_CT2 = 1u << 18,       // m_iCollideType 2
    B_CARRY = 1u << 19,     // m_vCarry (1, 1, 1)
    B_NOBLOCKW = 1u << 20,  // m_bBlockShoot 0 (without the landing)
};

// One row can serve a range of ids. With bPerID set, iSprite is an offset added to the id: the row
// 462-469 holds -440, so 462 loads box sprite 22 and 469 loads 29. An iItemMotion of 0 means the
// field is not written.
struct XBoxRow {
    int iFirst, iLast;
    ESrc eSrc;
    int iSprite; // index, plus the id when bPerID
    int bPerID;
    int iMotion;
    float fScale, w, h;
    int iKind; // -1: not written
    uint32_t uFlags;
    PVRTVec3 vOffset;
    int iItemMotion;
};

// Flag sets shared by several rows, each named after the first id that uses it. Changing one
// changes all its rows: kAs443, for example, also drives 445, 462-469 and 486-490.
constexpr uint32_t kAs443 = B_BLOCK | B_NOLAND | B_DEBRIS | B_THROW;
constexpr uint32_t kAs473 = B_PASS | B_NOLAND | B_CLIP0;
constexpr uint32_t kAs440 = B_PASS | B_NOLAND | B_REL1 | B_RIDER0 | B_ATTACK | B_KEEP_OFS;

const XBoxRow kBoxRows[] = {
    {427, 427, SRC_BANK, 582, 0, 0, 0.7f, 80, 80, 0, B_NOBLOCKW | B_REL0 | B_KEEP_FM | B_KEEP_JUMP | B_KEEP_OFS, {}, 0},
    {440, 440, SRC_NONE, 0, 0, 0, 1, 80, 54, 12, kAs440, {}, 0},
    {441, 441, SRC_NONE, 0, 0, 0, 1, 80, 200, 7, kAs440, {}, 0},
    {442, 442, SRC_NONE, 0, 0, 0, 1, 80, 200, 15, kAs440, {}, 0},
    {443, 443, SRC_BACKGND, 605, 0, 3, 0.7f, 108, 432, 0, kAs443, {}, 0},
    {444, 444, SRC_BACKGND, 605, 0, 7, 1, 540, 108, 0, B_BLOCK | B_NOLAND | B_DEBRIS, {}, 0},
    {445, 445, SRC_BOX, 5, 0, 0, 1, 108, 216, 0, kAs443, {}, 0},
    {446, 446, SRC_BOX, 6, 0, 0, 1, 108, 432, 0, B_PASS | B_NOLAND | B_DEBRIS | B_THROW, {}, 0},
    {447, 447, SRC_BOX, 7, 0, 0, 1, 0, 0, 0, B_PASS | B_NOLAND, {}, 0},
    {462, 469, SRC_BOX, -440, 1, 0, 1, 108, 432, 0, kAs443, {}, 0},
    {473, 473, SRC_BOX, 33, 0, 2, 1, 324, 216, 0, kAs473, {}, 0},
    {475, 475, SRC_BACKGND, 605, 0, 19, 1, 324, 216, 0, kAs473, {}, 0},
    {476, 476, SRC_BACKGND, 603, 0, 16, 1, 324, 216, 0, kAs473, {}, 0},
    {477, 477, SRC_BACKGND, 604, 0, 20, 1, 324, 216, 0, kAs473, {}, 0},
    {481, 481, SRC_BOX, 41, 0, 2, 1, 324, 216, 0, kAs473, {}, 0},
    {484, 484, SRC_BOX, 44, 0, 0, 1, 0, 0, 55, B_PASS | B_NOLAND | B_BOXATTACK | B_RUSH | B_CLIP0 | B_BODYBOX, {}, 0},
    {486, 490, SRC_BOX, -440, 1, 0, 1, 108, 162, 0, kAs443, {}, 0},
    {502,
     502,
     SRC_BANK,
     493,
     0,
     0,
     1,
     0,
     0,
     46,
     B_NOBLOCKW | B_REL1 | B_ENABLE | B_KEEP_CB | B_KEEP_FM,
     {-27, 0, 0},
     0},
    {503, 503, SRC_BANK, 494, 0, 0, 1, 108, 54, 17, B_ATTACK | B_CT2 | B_PASS | B_NOLAND, {}, 0},
    {504,
     504,
     SRC_BANK,
     495,
     0,
     0,
     1,
     648,
     270,
     28,
     B_ATTACK | B_NOBLOCKW | B_REL0 | B_KEEP_CB | B_KEEP_FM | B_KEEP_JUMP,
     {0, -1, 0.1f},
     0},
    {511, 511, SRC_BANK, 502, 0, 0, 1, 0, 0, 50, B_PASS | B_NOLAND | B_CARRY | B_CLIP0, {}, 2},
    {512, 512, SRC_BANK, 503, 0, 0, 1, 1080, 300, 51, B_PASS | B_NOLAND | B_CARRY | B_CLIP0, {}, 2},
    {513, 513, SRC_BANK, 504, 0, 0, 1, 1080, 300, 52, B_PASS | B_NOLAND | B_CARRY | B_CLIP0, {}, 2},
};

// Order matters in this method: scale, size, kind, offset and collide type are all in place before
// SetAttack, SetCollide and SetBoxCollide run at the end. Id 503 relies on it, having both B_CT2
// and B_ATTACK.
void ApplyBoxRow(CXBox* p, int id, const XBoxRow& r) {
    GiveSprite(p, r.eSrc, r.iSprite + (r.bPerID ? id : 0), r.iMotion);
    SetScaleSize(p, r.fScale, r.w, r.h);
    if (r.iKind >= 0) p->m_iBoxType = r.iKind;
    const uint32_t f = r.uFlags;
    if (!(f & B_KEEP_CB)) p->m_bCollideBox = 0;
    if (!(f & B_KEEP_FM)) p->m_bFaceMove = 0;
    if (!(f & B_KEEP_JUMP)) p->m_bJump = 0;
    if (!(f & B_KEEP_OFS)) p->m_vLinkOffset = r.vOffset;
    // Blocking shots needs both fields: the switch itself and the shot group that may hit the box.
    // Rows that let shots pass leave m_iHitShootGroup at its earlier value.
    if (f & B_BLOCK) {
        p->m_bBlockShoot = 1;
        p->m_iHitShootGroup = 12;
    }
    // These tests come after B_BLOCK, so if a row ever carried both, passing would win.
    if (f & (B_PASS | B_NOBLOCKW)) p->m_bBlockShoot = 0;
    if (f & (B_PASS | B_NOLAND)) p->m_bGroundCollide = 0;
    if (f & B_DEBRIS) p->m_bHitDebris = 1;
    if (f & B_THROW) p->m_bThrowDebris = 1;
    if (f & B_REL0) p->m_bReleaseFX = 0;
    if (f & B_REL1) p->m_bReleaseFX = 1;
    if (f & B_CLIP0) p->m_bClipping = 0;
    if (f & B_RIDER0) p->m_bRiderFall = 0;
    if (f & B_RUSH) p->m_bAttackRush = 1;
    if (f & B_BOXATTACK) p->m_bBoxAttack = 1;
    if (f & B_ENABLE) p->m_bEnable = 1;
    if (f & B_CT2) p->m_iCollideType = 2;
    if (f & B_CARRY) p->m_vCarry = PVRTVec3(1, 1, 1);
    if (r.iItemMotion) p->m_iItemMotion = r.iItemMotion;
    if (f & B_ATTACK) {
        p->SetAttack();
        p->SetCollide();
    }
    if (f & B_BODYBOX) p->SetBoxCollide();
}

// See-through platforms: kind 0, shots pass, no landing, fading while units are behind them.
struct XPlatformRow {
    // iStandCount does double duty: it is stored as it is, and any value other than 0 also turns
    // the box into a platform. Ids 458, 459 and 461 have 0 and so are only see-through scenery.
    int iType;
    int iBackGnd, iMotion; // background sheet (0: box 52) and motion
    float fScale, w, h;
    int iStandCount;
    PVRTVec3 vShadow; // zero: no shadow made here
    int bBlend11;
};
const XPlatformRow kPlatformRows[] = {
    {448, 605, 0, 0.85f, 432, 162, 2, {}, 0},
    {449, 604, 6, 0.85f, 324, 108, 1, {}, 0},
    {450, 605, 14, 0.85f, 324, 162, 1, {}, 0},
    {451, 605, 7, 0.85f, 324, 216, 1, {4.5f, 3, 3}, 1},
    {452, 604, 6, 0.75f, 540, 216, 3, {7.5f, 3, 3}, 0},
    {453, 605, 7, 0.85f, 324, 216, 1, {4.5f, 3, 3}, 1},
    {454, 605, 12, 0.85f, 432, 162, 1, {}, 0},
    {455, 603, 3, 1, 756, 162, 3, {7.5f, 3, 3}, 0},
    {456, 605, 9, 1, 324, 216, 1, {}, 0},
    {457, 604, 8, 1, 324, 108, 1, {}, 0},
    {458, 604, 6, 1, 540, 216, 0, {}, 0},
    {459, 605, 18, 0.85f, 270, 216, 0, {}, 0},
    {460, 605, 20, 0.85f, 486, 216, 1, {}, 0},
    {461, 603, 5, 1, 324, 216, 0, {3.75f, 1.5f, 1.5f}, 0},
    {470, 605, 22, 0.85f, 324, 216, 1, {4.5f, 3, 3}, 1},
    {471, 605, 11, 1, 324, 216, 1, {}, 0},
    {478, 604, 18, 1, 324, 108, 2, {}, 0},
    {492, 0, 0, 1, 324, 216, 6, {}, 0},
};

// Returns false, with the box untouched, when the id has no row; SetBoxDefaults then tries the
// next group. A true result means that the box is complete.
bool ApplyPlatform(CXBox* p, int id) {
    for (const XPlatformRow& r : kPlatformRows) {
        if (r.iType != id) continue;
        if (r.iBackGnd)
            GiveSprite(p, SRC_BACKGND, r.iBackGnd, r.iMotion);
        else
            GiveSprite(p, SRC_BOX, 52, r.iMotion);
        SetScaleSize(p, r.fScale, r.w, r.h);
        // Both helpers write zeros, so the platform fields below them are the only ones this group
        // switches on.
        SetBoxCommon(p);
        SetPassNoLanding(p);
        p->m_bCollideAlpha = 1;
        p->m_iStandCount = r.iStandCount;
        // A stand count makes the piece a platform that units climb and ride.
        p->m_bBoxPlatform = r.iStandCount != 0 ? 1 : 0;
        if (id == 492) p->m_bCollideTop = 1;
        // Only x is tested, so a row that wants a shadow needs a nonzero x scale. For 451 the
        // shadow gets the scale (4.5, 3, 3).
        if (r.vShadow.x != 0) {
            // The shadow is made through the box's own OnCreateID and not through this factory. If
            // creation or the cast gives null, the platform is still finished, just without a
            // shadow.
            if (CXPlayer* shadow = ObjCast<CXPlayer>(p->OnCreateID(CXPlayer::ID_CREATE_FX_SHADOW, nullptr))) {
                shadow->m_vScale = r.vShadow;
                // The base scale is kept equal to the current scale, so both start from the row's
                // size rather than from the shadow's own default.
                shadow->m_vScaleBase = r.vShadow;
                if (r.bBlend11) shadow->m_XRenderDESC.iBlend = 11;
            }
        }
        return true;
    }
    return false;
}

// Defence objects 493-501 (kind 56).
struct XDefenceRow {
    // iSideGroup and iHitShootGroup go in pairs: side 10 is hit by shot group 11, and side 9 by
    // group 12, the player's shots. A new row should keep to one of these two pairs. An
    // fItemScaleX of 0 means that the scale is not written.
    int iType;
    int iSideGroup, iHitShootGroup;
    int iBlockUnits; // -1: not written
    int iBoxAttack;  // -1: not written
    float fItemScaleX;
    int bNoShake; // m_bHitShake 0
    int iModules;
    XSlot vSlots[6];
};
const XDefenceRow kDefenceRows[] = {
    {493, 10, 11, 1, 1, 1.0f, 0, 2, {{2, 8}, {2, 8}}},
    {494, 9, 12, 1, 1, 1.0f, 0, 2, {{2, 8}, {2, 8}}},
    {495, 9, 12, 1, 1, 1.0f, 1, 2, {{2, 8}, {2, 8}}},
    {496, 10, 11, 1, 1, 0, 0, 6, {{1, 1}, {0, 257}, {229, 253}, {1, 1}, {0, 257}, {229, 253}}},
    {497, 9, 12, 1, 1, 0, 1, 3, {{2, 8}, {2, 8}, {572, 8}}},
    {498, 9, 12, 1, 1, 1.0f, 0, 2, {{4, 5}, {4, 5}}},
    {499, 10, 11, 1, -1, 0, 1, 2, {{0, 0}, {0, 0}}},
    {500, 10, 11, -1, -1, 0, 1, 2, {{0, 0}, {0, 0}}},
    {501, 10, 11, -1, -1, 0, 1, 2, {{9, 275}, {9, 275}}},
};

bool ApplyDefence(CXBox* p, int id) {
    for (const XDefenceRow& r : kDefenceRows) {
        if (r.iType != id) continue;
        // The body sprite number is the id minus 440, so 493 loads box sprite 53 and 500 loads 60.
        // Id 501 has no body sprite and is drawn from its modules alone.
        if (id != 501) GiveSprite(p, SRC_BOX, id - 440, 0);
        p->m_vCollide = PVRTVec3(324, 216, 0);
        p->m_iBoxType = CXBox::ID_TYPE_BOX_DEFENCE;
        p->m_bBlockShoot = 1;
        p->m_bGroundCollide = 0;
        p->m_bHitDebris = 1;
        p->m_bAttackRush = 1;
        p->m_iSideGroup = r.iSideGroup;
        p->m_iHitShootGroup = r.iHitShootGroup;
        // Id 500 and 501 carry -1 here and keep the m_bBlockSide they were constructed with.
        if (r.iBlockUnits >= 0) p->m_bBlockSide = r.iBlockUnits;
        if (r.iBoxAttack >= 0) {
            p->m_bBoxAttack = r.iBoxAttack;
            p->m_bThrowDebris = 0;
        }
        // Rows 499-501 have iBoxAttack -1 and so skip the block above. This line clears
        // m_bThrowDebris for them too, so it ends as 0 for every defence object.
        if (id >= 499) p->m_bThrowDebris = 0;
        if (r.fItemScaleX != 0) p->m_vItemScale.x = r.fItemScaleX;
        if (r.bNoShake) p->m_bHitShake = 0;
        // These two do not follow a master, and their follow target starts at zero instead of at
        // an earlier value.
        if (id == 500 || id == 501) {
            p->m_bFollowMaster = 0;
            p->m_vFollowTarget = PVRTVec3();
        }
        if (id == 501) p->m_bKeepLinked = 1;
        // Module sprites are numbered in thousands, one above the body sprite number: 493 gives
        // base 54000 and loads 54001 and 54002, while its body is 53. For 501 the base is 62000.
        const int iBase = (id - 439) * 1000;
        // 497's third slot has no sprite of its own.
        LoadModules(
            p, r.iModules, SRC_BOX, [iBase](int k) { return iBase + k + 1; }, r.vSlots, -1, id == 497 ? 2 : -1);
        // LoadModules was told to load two of the three slots, so the third is still hidden at
        // this point and has to be shown by hand.
        if (id == 497) SetShownSlot(p, 2, r.vSlots[2]);
        return true;
    }
    return false;
}

// Moving boxes 505-510.
struct XMovingRow {
    // iHP fills both the current and the maximum hit points. bJump0 clears m_bJump; ids 509 and
    // 510 have it at 0 and keep the constructor's value.
    int iType;
    float fScale, w, h;
    int iKind, iIndex;
    int64_t iHP;
    PVRTVec3 vOffset;
    int iCollide; // 0 none, 1 SetAttack and SetCollide, 2 SetBoxCollide
    int bJump0;
};
const XMovingRow kMovingRows[] = {
    {505, 1, 756, 270, 48, 0, 300, {}, 0, 1},           {506, 1, 0, 0, 48, 0, 50, {}, 0, 1},
    {507, 0.7f, 0, 0, 48, 0, 100, {0, 0, 0.15f}, 0, 1}, {508, 0.7f, 0, 0, 49, 0, 100, {}, 1, 1},
    {509, 0.7f, 0, 0, 49, 25, 80, {0, -1, 0}, 2, 0},    {510, 0.7f, 0, 0, 49, 26, 120, {0, -1, 0}, 1, 0},
};

bool ApplyMoving(CXBox* p, int id) {
    for (const XMovingRow& r : kMovingRows) {
        if (r.iType != id) continue;
        // The bank sprite is the id minus 9, so 505 loads 496 and 510 loads 501.
        GiveSprite(p, SRC_BANK, id - 9, 0);
        SetScaleSize(p, r.fScale, r.w, r.h);
        p->m_bCollideBox = 0;
        p->m_bFaceMove = 0;
        p->m_vLinkOffset = r.vOffset;
        if (r.bJump0) p->m_bJump = 0;
        p->m_bBlockShoot = 1;
        p->m_bBodyOutTile = 1;
        p->m_bHitDebris = 1;
        p->m_bReleaseFX = 0;
        // These boxes aim at group 10 and are hit by shot group 12, the same pair that ApplyBase
        // gives to an enemy base. m_fAP is 0, so they have no attack power of their own.
        p->m_iTargetGroup = 10;
        p->m_iHitShootGroup = 12;
        p->m_bBlockSide = 0;
        p->m_fAP = 0;
        p->m_fHP = p->m_fHPMax = r.iHP;
        p->m_iBoxType = r.iKind;
        p->m_iBoxIndex = r.iIndex;
        // The collision calls come last, after scale, size, kind and index. The size must be set
        // before them if they are to see the row's values.
        if (r.iCollide == 1) {
            p->SetAttack();
            p->SetCollide();
        } else if (r.iCollide == 2) {
            p->SetBoxCollide();
        }
        return true;
    }
    return false;
}

// Bases 540-552 (kind 53).
struct XBaseRow {
    // vSlots may list fewer entries than iModules; the rest are zero, so those slots draw from
    // source position (0, 0). Id 541 lists six for eight modules. iLastFlag counts from 0: 541 has
    // 7, so ship sprite 1001 + 7 = 1008 is the one loaded with the flag.
    int iType;
    int bEnemy;
    float fScale, w, h;
    int iModules;
    int iLastFlag;    // slot whose sprite loads with the last-flag (-1: none)
    int iFirstModule; // ship sprite of slot 0; slot k loads first + k
    XSlot vSlots[15];
};
const XBaseRow kBaseRows[] = {
    {541, 0, 1, 350, 300, 8, 7, 1001, {{548, 10}, {544, 292}, {6, 10}, {548, 10}, {544, 292}, {6, 10}}},
    {542, 0, 1, 350, 300, 8, 7, 2001, {{548, 10}, {544, 292}, {6, 10}, {548, 10}, {544, 292}, {6, 10}}},
    {543,
     0,
     0.85f,
     500,
     200,
     15,
     14,
     3001,
     {{16, 7},
      {366, 12},
      {588, 5},
      {365, 235},
      {565, 233},
      {761, 0},
      {827, 472},
      {16, 7},
      {366, 12},
      {588, 5},
      {365, 235},
      {565, 233},
      {761, 0},
      {827, 472}}},
    {544, 0, 1, 500, 200, 6, -1, 4001, {{8, 9}, {8, 9}, {504, 10}, {908, 5}, {929, 132}, {921, 238}}},
    {545, 0, 1, 500, 200, 2, -1, 5001, {{3, 3}, {3, 3}}},
    {546, 0, 1, 500, 200, 2, -1, 6001, {{3, 3}, {3, 3}}},
    {547, 0, 1, 500, 200, 5, 4, 7001, {{3, 3}, {3, 3}, {435, 578}, {435, 578}, {435, 578}}},
    {548, 1, 0.9f, 500, 200, 2, -1, 8001, {{17, 350}, {17, 350}}},
    {549, 1, 0.9f, 500, 200, 0, -1, 0, {}},
    {550, 0, 1, 350, 300, 6, -1, 10001, {{274, 5}, {272, 146}, {3, 5}, {274, 5}, {272, 146}, {3, 5}}},
    {551, 0, 1, 350, 300, 6, -1, 11001, {{26, 18}, {669, 43}, {660, 648}, {26, 18}, {669, 43}, {660, 648}}},
    {552, 0, 1, 350, 300, 6, -1, 12001, {{1, 5}, {778, 53}, {698, 667}, {1, 5}, {778, 53}, {698, 667}}},
};

// Null in the texture-reload mode of 541-547, after the module sprites were loaded again.
CXBox* ApplyBase(CXBox* p, int id) {
    // These fields are common to all bases, 540 included, and are written before the branches
    // because 540 returns early.
    p->m_iBoxType = CXBox::ID_TYPE_BOX_BASE;
    p->m_bBlockShoot = 1;
    p->m_bHitDebris = 1;
    p->m_bBoxAttack = 1;
    p->m_bReleaseFX = 0;
    p->m_vLinkOffset = PVRTVec3();
    // 540 has no row in kBaseRows and gets neither sprite nor modules here. It takes the enemy
    // side's groups and index, and it is the only base whose hit points and attack power are set
    // in this method.
    if (id == 540) {
        SetScaleSize(p, 2, 300, 450);
        p->m_iTargetGroup = 10;
        p->m_iHitShootGroup = 12;
        p->m_iBoxIndex = 1;
        p->m_fHP = p->m_fHPMax = 800;
        p->m_fAP = 1;
        p->SetFlip(1);
        return p;
    }
    const XBaseRow* r = nullptr;
    for (const XBaseRow& row : kBaseRows)
        if (row.iType == id) r = &row;
    if (!r) return p;
    const CXGameUIScene* scene = CXCreateObj::GetScene();
    // Reload mode covers 541-547 only; from 548 on a base is built as usual even while
    // m_bReloadBattle is set. Nothing is attached to an object here: the calls are made just so
    // that the scene loads the sprites.
    if (id <= 547 && scene && scene->m_bReloadBattle) {
        // Only the sprites are wanted: load them again and make no base.
        for (int k = 0; k < r->iModules; ++k)
            if (k < 2 || id != 544) LoadSprite(SRC_SHIP, r->iFirstModule + k, k == r->iLastFlag ? 1 : 0);
        LoadSprite(SRC_SHIP, id - 541, 0);
        // The object is destroyed here, so this method owns it at this point. The null travels up
        // through SetBoxDefaults and SetObjectDefaults, and no caller may use its old pointer
        // afterwards.
        delete p;
        return nullptr;
    }
    // The ship body is numbered from 0 at id 541, so 552 uses body 11, while its modules start at
    // 12001. Motion 1 is the first one played.
    GiveSprite(p, SRC_SHIP, id - 541, 1);
    SetScaleSize(p, r->fScale, r->w, r->h, 0, 200);
    p->SetBoxCollide();
    // bEnemy decides the side as a whole. An enemy base targets group 10, is hit by shot group 12
    // and has index 1; the other side has 9, 11 and 0. The three values belong together.
    if (r->bEnemy) {
        p->m_iTargetGroup = 10;
        p->m_iHitShootGroup = 12;
        p->m_iBoxIndex = 1;
    } else {
        p->m_iTargetGroup = 9;
        p->m_iHitShootGroup = 11;
        p->m_iBoxIndex = 0;
    }
    if (id == 541 || id == 542 || id >= 550) p->m_vFXOffset = PVRTVec3(0.7f, 0.7f, 0.7f);
    if (id == 544 || id == 545) p->m_bNoShake = 1;
    if (id == 552) {
        // 81 is only the starting height of 552. The table lookup at the end of this method may
        // replace it, so this has to run before that.
        p->m_iAttackWaitMoveKind = 1;
        p->m_fAir = 81.0f;
    }
    const int iFirst = r->iFirstModule;
    // 544 loads only its first two slots; the others are shown without a sprite of their own.
    const int iLoaded = id == 544 ? 2 : r->iModules;
    // 549 has no modules, so CreateModule is not called for it at all.
    if (r->iModules > 0) {
        LoadModules(
            p, r->iModules, SRC_SHIP, [iFirst](int k) { return iFirst + k; }, r->vSlots, r->iLastFlag, iLoaded);
        if (id == 544)
            for (int k = 2; k < 6; ++k)
                SetShownSlot(p, k, r->vSlots[k]);
        // 543's fifteenth slot has no draw values.
    }
    if (id == 551 || id == 552) {
        const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
        // 551 reads row 11 and 552 reads row 12 of table 2. When the tables, the row or a nonzero
        // height are missing, m_fAir keeps its value: 81 for 552, the constructor's for 551.
        const XStatePlayer* row = tables ? tables->GetXState(2, id == 551 ? 11 : 12) : nullptr;
        if (row && row->fHeight != 0) p->m_fAir = row->fHeight;
    }
    return p;
}

// Map decoration boxes 553-594.
enum : uint32_t {
    // M_L already includes the effect of M_S. Most bits clear a field, but M_REL prevents a write:
    // without it ApplyMap sets m_bReleaseFX to 0. The fields behind the landing and sorting bits
    // are m_bGroundCollide and m_bSortDepth.
    M_L = 1u << 0,    // m_bBlockShoot 0 and m_bLanding 0
    M_S = 1u << 1,    // m_bBlockShoot 0
    M_B = 1u << 2,    // m_bCollideBox 0
    M_J = 1u << 3,    // m_bJump 0
    M_C = 1u << 4,    // m_bClipping 0
    M_SORT = 1u << 5, // m_bSortCountDepth 0
    M_REL = 1u << 6,  // release kept
    M_OFS = 1u << 7,  // the offset is written
};
struct XMapRow {
    // The ranges do not overlap, and 567 and 588 have no row. An iKind of -1 keeps the box type
    // already set, which differs from 0, a kind that is written. An empty vOffset with M_OFS
    // writes zero; without M_OFS the offset is left alone.
    int iFirst, iLast;
    float fScale, w, h;
    int iKind;
    PVRTVec3 vOffset;
    uint32_t uFlags;
};
const XMapRow kMapRows[] = {
    {553, 553, 0.8f, 80, 80, -1, {-13.5f, -13.5f, 0}, M_L | M_B | M_J | M_OFS},
    {554, 554, 1, 540, 108, -1, {-27, 0, 0}, M_L | M_B | M_J | M_OFS},
    {555, 556, 1, 80, 80, 23, {0, 13.5f, 0}, M_S | M_J | M_OFS},
    {557, 557, 0.7f, 80, 80, -1, {-13.5f, 0, 0}, M_L | M_B | M_J | M_OFS},
    {558, 558, 0.7f, 80, 80, -1, {}, M_L | M_B | M_J | M_OFS},
    {559, 559, 1, 80, 80, 23, {0, 13.5f, 0}, M_S | M_J | M_OFS},
    {560, 560, 1, 80, 80, 0, {-13.5f, -13.5f, 0}, M_S | M_J | M_OFS},
    {561, 561, 0.7f, 80, 80, 0, {0, 13.5f, 0}, M_S | M_J | M_OFS},
    {562, 562, 0.7f, 80, 80, 0, {0, 13.5f, 0}, M_L | M_B | M_J | M_OFS},
    {563, 563, 1, 80, 80, 0, {}, M_S | M_J | M_OFS},
    {564, 564, 1, 80, 80, -1, {}, M_L | M_B | M_C},
    {565, 565, 1, 80, 80, 22, {0, 0, 1}, M_J | M_REL | M_OFS},
    {566, 566, 0.65f, 80, 80, 37, {0, 13.5f, 0}, M_J | M_REL | M_OFS},
    {568, 568, 1, 972, 972, -1, {-13.5f, -13.5f, 0}, M_L | M_B | M_SORT | M_OFS},
    {569, 569, 1, 80, 80, 0, {}, M_S | M_J | M_OFS},
    {570, 570, 1, 80, 80, 0, {}, M_S | M_J | M_OFS},
    {571, 571, 1, 972, 972, -1, {-13.5f, -13.5f, -0.001f}, M_L | M_B | M_SORT | M_OFS},
    {572, 572, 1, 972, 972, -1, {-13.5f, -13.5f, 0}, M_L | M_B | M_SORT | M_OFS},
    {573, 574, 1, 972, 972, -1, {-13.5f, -13.5f, -0.001f}, M_L | M_B | M_SORT | M_OFS},
    {575, 575, 1, 972, 972, -1, {-13.5f, -13.5f, 0}, M_L | M_B | M_SORT | M_OFS},
    {576, 576, 1, 80, 80, 0, {}, M_S | M_J | M_OFS},
    {577, 579, 1, 972, 972, -1, {}, M_L | M_B | M_SORT | M_OFS},
    {580, 580, 1, 80, 80, -1, {}, M_L | M_B | M_C},
    {581, 581, 1, 80, 80, 0, {0, 0, 1}, M_J | M_REL | M_OFS},
    {582, 586, 1, 80, 80, -1, {}, M_L | M_B | M_C},
    {587, 587, 1, 972, 972, -1, {}, M_L | M_B | M_SORT | M_OFS},
    {589, 589, 1, 486, 486, -1, {}, M_L | M_B | M_SORT | M_OFS},
    {590, 590, 1, 80, 80, 0, {0, 13.5f, 0}, M_L | M_B | M_J | M_OFS},
    {591, 591, 1, 80, 80, 0, {}, M_S | M_B | M_J | M_OFS},
    {592, 592, 1, 80, 80, 0, {0, 0, -0.001f}, M_S | M_J | M_OFS},
    {593, 593, 1, 2160, 864, -1, {}, M_L | M_B | M_C},
    {594, 594, 1, 2048, 730, -1, {}, M_L | M_B | M_C},
};

bool ApplyMap(CXBox* p, int id) {
    for (const XMapRow& r : kMapRows) {
        if (id < r.iFirst || id > r.iLast) continue;
        // The bank sprite is the id minus 13: 553 loads 540 and 594 loads 581. Removing or
        // inserting an id would shift this match for those behind it.
        GiveSprite(p, SRC_BANK, id - 13, 0);
        p->m_bEnable = 0;
        if (!(r.uFlags & M_REL)) p->m_bReleaseFX = 0;
        SetScaleSize(p, r.fScale, r.w, r.h);
        if (r.iKind >= 0) p->m_iBoxType = r.iKind;
        if (r.uFlags & M_OFS) p->m_vLinkOffset = r.vOffset;
        if (r.uFlags & (M_L | M_S)) p->m_bBlockShoot = 0;
        if (r.uFlags & M_L) p->m_bGroundCollide = 0;
        if (r.uFlags & M_B) p->m_bCollideBox = 0;
        if (r.uFlags & M_J) p->m_bJump = 0;
        if (r.uFlags & M_C) p->m_bClipping = 0;
        if (r.uFlags & M_SORT) p->m_bSortDepth = 0;
        // Only 570 gets a depth of its own at creation; the other decorations leave m_vTransform
        // alone.
        if (id == 570) p->m_vTransform.z = 599.999f;
        return true;
    }
    return false;
}

void ApplyMechanic(CXBox* p, int id) {
    CXGameUIScene* scene = CXCreateObj::GetScene();
    // 595, 596 and 597 take mechanic sprites 0, 1 and 2. The scene hands over the sprite itself,
    // so this uses the overload that accepts a pointer, and a missing scene just means no sprite.
    GiveSprite(p, scene ? scene->GetSpriteMechanic(id - 595) : nullptr, 1);
    SetScaleSize(p, 1, 200, 150, 1, 100);
    p->SetBoxCollide();
    p->m_iBoxType = CXBox::ID_TYPE_BOX_MECHANIC;
    p->m_iBoxIndex = 0;
    p->m_bBlockShoot = 1;
    // The same target group, shot group and index as a base that is not on the enemy side.
    p->m_iTargetGroup = 9;
    p->m_iHitShootGroup = 11;
    p->m_bBlockSide = 1;
    p->m_bHitDebris = 1;
    p->m_bBoxAttack = 1;
    p->m_bReleaseFX = 0;
    p->m_fHP = p->m_fHPMax = 300;
    p->m_fAP = 1;
    p->m_bColoredAlpha = 1;
    p->m_vLinkOffset = PVRTVec3();
    if (id == 597) {
        // Only 597 is given a height, together with the same wait-move kind that base 552 gets.
        p->m_iAttackWaitMoveKind = 1;
        p->m_fAir = 97.2f;
    }
}

// ---- Items 644-666 ----
struct XItemRow {
    // iKind is also the key of the item counter: a row with bCounted set needs a kind of at least
    // 1, since the counter index is iKind - 1. Of the kinds, 0 belongs to 646, which is not
    // counted. The offset is written to m_vLinkOffset.
    int iType;
    ESrc eSrc;
    int iSprite, iMotion;
    float fScale, w, h; // w 0: the size is not written
    int iKind;
    int64_t iHP;
    int bCounted;
    float fOffsetY; // m_vOffsetPos y (0 with bOffset clear: not written)
    int bOffset;
};
const XItemRow kItemRows[] = {
    {644, SRC_ITEMS, 0, 0, 1, 60, 60, 22, 100, 0, 0, 0},     {645, SRC_ITEMS, 1, 0, 1, 60, 60, 22, 100, 0, 0, 0},
    {646, SRC_ITEMS, 2, 1, 0.8f, 60, 60, 0, 10, 0, 0, 0},    {647, SRC_ITEMS, 3, 1, 0.8f, 60, 60, 30, 1, 0, 0, 0},
    {648, SRC_ITEMS, 4, 0, 0.9f, 60, 60, 22, 100, 0, 0, 0},  {649, SRC_ITEMS, 5, 0, 0.9f, 60, 60, 22, 100, 0, 0, 0},
    {650, SRC_NONE, 0, 3, 1, 70, 140, 35, 50, 0, 0, 0},      {651, SRC_BANK, 684, 0, 1.2f, 84, 168, 6, 50, 0, 0, 0},
    {652, SRC_BANK, 678, 0, 0.6f, 0, 0, 31, 100, 0, -80, 1}, {653, SRC_BANK, 677, 0, 1, 60, 60, 31, 100, 0, 0, 0},
    {654, SRC_BANK, 758, 8, 1, 70, 140, 1, 50, 1, 27, 1},    {655, SRC_BANK, 758, 9, 1, 70, 140, 2, 100, 1, 0, 0},
    {656, SRC_BANK, 758, 11, 1, 70, 140, 3, 20, 1, 27, 1},   {657, SRC_BANK, 683, 0, 1.2f, 84, 168, 2, 100, 0, 0, 0},
    {658, SRC_BANK, 758, 10, 1, 70, 140, 5, 100, 1, 0, 0},   {659, SRC_BANK, 758, 13, 1, 70, 140, 6, 50, 1, 0, 0},
    {660, SRC_BANK, 758, 12, 1, 70, 140, 7, 100, 1, 27, 1},  {661, SRC_BANK, 758, 14, 1, 70, 140, 8, 100, 1, 0, 0},
    {662, SRC_BANK, 758, 16, 1, 70, 140, 9, 50, 1, 27, 1},   {663, SRC_BANK, 758, 18, 1, 70, 140, 10, 50, 1, 27, 1},
    {664, SRC_BANK, 758, 21, 1, 70, 140, 11, 50, 1, 27, 1},  {665, SRC_BANK, 758, 23, 1, 70, 140, 12, 50, 1, 0, 0},
    {666, SRC_BANK, 758, 27, 1, 70, 140, 13, 100, 1, 0, 0},
};

} // namespace

// The object's class, not its id, picks the branch. CXItem is tested before CXBox, so an item goes
// to SetItemDefaults even though it uses box fields such as m_iBoxType. An object of no listed
// class comes back unchanged.
CXObj* CXCreateObj::SetObjectDefaults(CXObj* pObj, int id) {
    if (auto* p = ObjCast<CXShoot>(pObj)) {
        SetScaleSize(p, 1, 100, 100);
        return p;
    }
    if (auto* p = ObjCast<CXItem>(pObj)) {
        SetItemDefaults(p, id);
        return p;
    }
    if (auto* p = dynamic_cast<CXUIButton*>(pObj)) {
        SetScaleSize(p, 1, 100, 100);
        return p;
    }
    // The one branch that can return null, when ApplyBase dropped the object in reload mode. The
    // caller has to take the returned pointer and forget the one it passed in.
    if (auto* p = ObjCast<CXBox>(pObj)) return SetBoxDefaults(p, id);
    if (auto* p = ObjCast<CXFx>(pObj)) {
        SetFxDefaults(p, id);
        return p;
    }
    if (auto* p = dynamic_cast<CXMapTile*>(pObj)) {
        p->Create2D(1);
        SetScaleSize(p, 1, 54, 54);
        p->m_iCollideType = 3;
        p->m_XRenderDESC.vUVExpand = PVRTVec2(-1, -1);
        return p;
    }
    if (auto* p = dynamic_cast<CXBackGnd*>(pObj)) {
        // 472 is a piece of scenery held by the background class: it gets a sheet, a motion and a
        // collision size, while the other backgrounds receive no sprite here.
        if (id == 472) {
            GiveSprite(p, SRC_BACKGND, 605, 13);
            SetScaleSize(p, 0.8f, 324, 216);
            p->m_bClipping = 0;
            p->m_bClippingEx = 0;
            return p;
        }
        // Ids up to 603 are 1022 wide and later ones 1023; the height is 1024 for both.
        SetScaleSize(p, 1, id <= 603 ? 1022.0f : 1023.0f, 1024);
        if (id == 601) p->m_vParallax = PVRTVec2(0.25f, 1.0f);
        if (id == 603) p->m_vParallax = PVRTVec2(0.5f, 1.0f);
        if (id == 601 || id == 602) p->m_bSortDepth = 0;
        return p;
    }
    return pObj;
}

// Bases, mechanics and 567 are recognised by id first. The other groups are then looked up in
// their tables, and the first that has the id finishes the box.
CXObj* CXCreateObj::SetBoxDefaults(CXBox* p, int id) {
    if (id >= 540 && id <= 552) return ApplyBase(p, id);
    if (id >= 595 && id <= 597) {
        ApplyMechanic(p, id);
        return p;
    }
    // 567 is neither drawn nor enabled, and it takes no part in shots, ground or box collision.
    // What stays is a 54 by 54 box, the size of a map tile, with the type ID_TYPE_BOX_ROW.
    if (id == 567) {
        SetScaleSize(p, 1, 54, 54);
        p->m_iBoxType = CXBox::ID_TYPE_BOX_ROW;
        p->m_iBoxIndex = 0;
        p->m_bEnable = 0;
        p->m_bDraw = 0;
        p->m_bBlockShoot = 0;
        p->m_bGroundCollide = 0;
        p->m_bCollideBox = 0;
        p->m_bJump = 0;
        p->m_bReleaseFX = 0;
        p->m_vLinkOffset = PVRTVec3();
        p->m_bClippingEx = 0;
        return p;
    }
    // Evaluation stops at the first function that returns true, so one box never gets the defaults
    // of two groups. No id appears in more than one of these tables, so the order of the calls
    // does not change the result.
    if (ApplyMap(p, id) || ApplyPlatform(p, id) || ApplyDefence(p, id) || ApplyMoving(p, id)) return p;
    for (const XBoxRow& r : kBoxRows) {
        if (id < r.iFirst || id > r.iLast) continue;
        ApplyBoxRow(p, id, r);
        if (id == 491) break;
        return p;
    }
    if (id == 491) {
        // The battle sprite of enemy unit 191 is made sure of before it is used.
        if (CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton) playType->CreateBattleEnemy(1, 191, 0, 0, 0);
        CXGameUIScene* scene = GetScene();
        GiveSprite(p, scene ? scene->SetLoadSpriteBattlePlayer(1, 191) : nullptr, 2);
        SetScaleSize(p, 1, 324, 216);
        SetBoxCommon(p);
        SetPassNoLanding(p);
        p->m_bClipping = 0;
        return p;
    }
    // Ids of the box range without a row of their own keep the constructor's values.
    return p;
}

void CXCreateObj::SetFxDefaults(CXFx* p, int id) {
    // The only effect here that fights: it has hit points, a damage rate, an attack rate and a
    // collide group. All its automatic deletion fields are cleared, so neither a tick count nor
    // the end of its animation removes it.
    if (id == 439) {
        GiveSprite(p, SRC_SHOOT, 11, 4);
        SetScaleSize(p, 1, 700, 240, 1);
        p->m_vTransform.y = 1728;
        p->m_vTransform.z = 599;
        p->SetFlip(0);
        p->m_iDeleteTick = 0;
        p->m_bHoldLastFrame = 0;
        p->m_bDeleteAnimationEnd = 0;
        p->m_bDeleteTickAnimationEnd = 0;
        p->SetName("Fx_ID_SPRITE_SHOOT12");
        p->m_fSpeedWalk = 10.0f;
        p->m_fDamageRate = 0.01f;
        p->m_fAttackRate = 0.2f;
        p->m_fHPMax = p->m_fHP = 10000000;
        p->m_bAttackRush = 1;
        p->m_bHitDown = 1;
        p->m_iAttackOverride = 1;
        p->m_bCollideEffect = 1;
        p->m_iCollideGroup = 9;
        static const XSlot kSlots[2] = {{0, 2}, {0, 2}};
        // Adds shoot sprites 12001 and 12002 as modules, both drawn from source position (0, 2).
        LoadModules(
            p, 2, SRC_SHOOT, [](int k) { return 12001 + k; }, kSlots);
        return;
    }
    // These get a size and nothing else. The early return matters: the last lines of this method
    // would otherwise overwrite m_iDeleteTick and m_bHoldLastFrame.
    if (id == 619 || id == 620 || id == 642) {
        SetScaleSize(p, 1, 80, 150);
        return;
    }
    if (id == 622) {
        GiveSprite(p, SRC_BANK, 600, 0);
        SetScaleSize(p, 1, 80, 80);
        p->m_iDeleteTick = 0;
        // Differs from the general case at the end in this field: 622 stays on its last frame,
        // where the others are set not to.
        p->m_bHoldLastFrame = 1;
        return;
    }
    if (id == 623) {
        GiveSprite(p, SRC_BANK, 601, 0);
        SetScaleSize(p, 0.5f, 80, 80);
        return;
    }
    // 624-629 take bank sprites 602-607. Any other effect id that gets this far receives no sprite
    // here, only the size and the two fields below.
    if (id >= 624 && id <= 629) GiveSprite(p, SRC_BANK, id - 22, 0);
    SetScaleSize(p, 1, 80, 80);
    p->m_iDeleteTick = 0;
    p->m_bHoldLastFrame = 0;
}

void CXCreateObj::SetItemDefaults(CXItem* p, int id) {
    const XItemRow* r = nullptr;
    for (const XItemRow& row : kItemRows)
        if (row.iType == id) r = &row;
    // An item id without a row keeps what its constructor set, including its collision state.
    if (!r) return;
    // The chest sprite comes ready from the scene and is attached with SetXSprite instead of
    // Create2D, which is why its row says SRC_NONE. Its motion is set only when the sprite exists.
    if (id == 650) {
        CXGameUIScene* scene = GetScene();
        if (VXSPRITE* chest = scene ? scene->GetSpriteChest() : nullptr) {
            p->SetXSprite(chest, nullptr);
            p->SetMotion(r->iMotion);
        }
    } else {
        GiveSprite(p, r->eSrc, r->iSprite, r->iMotion);
    }
    p->m_bBlockShoot = 0;
    p->m_bReleaseFX = 0;
    p->m_bBodyOutTile = 1;
    p->m_vScale = PVRTVec3(r->fScale, r->fScale, 0);
    // 652 has a width of 0 in its row, so it keeps the collision size it already had.
    if (r->w != 0) p->m_vCollide = PVRTVec3(r->w, r->h, 0);
    p->m_iBoxType = r->iKind;
    if (id == 646) p->m_iBoxIndex = 0;
    p->m_fHP = r->iHP;
    if (r->bOffset) p->m_vLinkOffset = PVRTVec3(0, r->fOffsetY, 0);
    // Covers 644-649 only; later items keep the eat size from their constructor.
    if (id <= 649) p->m_vEatSize = PVRTVec3(30, 30, 0);
    if (id == 650) {
        p->m_bTouchEat = 1;
        p->m_iCollideType = 2;
    }
    if (id == 651 || id == 657) {
        p->m_vDrawOffset.y = -70;
        p->m_iCollideType = 2;
    }
    if (id == 652) {
        p->SetName("Item_BulletCount");
        p->m_strFontFront = "Item_BulletCount";
    }
    // This takes in 651 and 653-666. The chest 650 uses m_bTouchEat instead, and 644-649 and 652
    // get neither field here.
    if (id == 651 || id >= 653) p->m_bAutoEat = 1;
    if (id == 652 || id == 653) {
        // The class qualifiers switch off virtual dispatch: 652 and 653 use the player's SetAttack
        // with the item's SetCollide, while the branch below uses the object's own SetAttack with
        // the player's SetCollide. Dropping a qualifier could select another override. Ids 644-650
        // call neither.
        p->CXPlayer::SetAttack();
        p->CXItem::SetCollide();
    } else if (id == 651 || id >= 654) {
        p->SetAttack();
        p->CXPlayer::SetCollide();
    }
    if (r->bCounted)
        if (CXGameUIItemManager* items = GetItemManager()) ++items->m_iCountItemPlayer[r->iKind - 1];
    // 662 has already been counted above. SetItemSpiritID must come before CreateBattlePlayer,
    // because the latter is given the m_iSpiritID that the manager holds after that call.
    if (id == 662) {
        if (CXGameUIItemManager* items = GetItemManager()) {
            // The owned heroes of the save record choose the spirit.
            items->SetItemSpiritID(0);
            if (CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton)
                playType->CreateBattlePlayer(0, items->m_iSpiritID, 0);
        }
    }
}
