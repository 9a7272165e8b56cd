// Shooting scripts of the later enemy types: the single shots of 158, 161, 176 and 242, the family of
// 211 to 213 (a shot pair, a three-shot fan, a shout), and 215 to 228 with their walking cadence by type.
#include "battle/attacks/enemies/XEnemyScripts.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXShoot.h"
#include "render/CXSurface.h"
#include "render/XPartsModule.h"

#include <cstdlib>

namespace {

using namespace enemy_rows;

// ---- single shots: 53 (type 158), 56 (161), 71 (176), 137 (242)

// Whether some living unit of the actor's side was made by it (a summoner's brood keeps its shot counted).
bool HasLivingBrood(const CXPlayer& u) {
    // The group is used as an index into the manager's lists, so it is checked against both ends
    // first. An actor with no manager or no valid group counts as having no brood.
    if (!u.m_pXObjManager || u.m_iGroup < 0 || u.m_iGroup >= CXObjManager::GROUP_COUNT) return false;
    for (CXObj* o : u.m_pXObjManager->m_listObj[u.m_iGroup]) {
        auto* p = ObjCast<CXPlayer>(o);
        // A unit belongs to the brood when its master target slot points back at this actor. Units
        // at exactly 0 hit points are left out, and so is the actor itself.
        if (p && p != &u && p->m_fHP != 0 && p->m_ppTarget[CXPlayer::ID_TARGET_MASTER].Get() == &u) return true;
    }
    return false;
}

// 53's shot wears the thrower's look and now and then raises a risen enemy where it ends: with twelve part
// modules or more only while the twelfth is the (7, 665) part and no brood of the thrower lives.
void Shot53Look(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    // The draw is -1 or 0, so the shot either rises by 0.5 or flies level. It never sinks from
    // this.
    shot.m_vMoveDelta.y = static_cast<float>(std::rand() % 2 - 1) * 0.5f;
    shot.m_XMotionDamage.vJump.y = -1;
    shot.m_vRotateDelta.z = 1;
    shot.m_iRotateTick = 5;
    shot.m_fRotateLimit = 15;
    shot.m_bReleaseSpark = 1;
    if (u.m_pXModule && u.m_iModuleCount > 0) {
        // The shot asks for as many modules as the thrower has, and the loop stops at the smaller
        // of the two counts, so neither array is overrun. Just the source position and the bitmap
        // are taken over; other module fields stay as CreateModule left them.
        shot.CreateModule(u.m_iModuleCount);
        if (shot.m_pXModule)
            for (int i = 0; i < u.m_iModuleCount && i < shot.m_iModuleCount; ++i) {
                shot.m_pXModule[i].vSrcPos = u.m_pXModule[i].vSrcPos;
                shot.m_pXModule[i].pBitmap = u.m_pXModule[i].pBitmap;
            }
    }
    shot.m_iColourBlend = u.m_iColourBlend;
    shot.m_vColourPass = u.m_vColourPass;
    shot.m_bDupColour = u.m_bDupColour;
    shot.m_vDupColour = u.m_vDupColour;
    // With no tint on the thrower the shot's own tint fields are not touched.
    if (u.m_iTintMode != 0) {
        shot.m_iTintMode = u.m_iTintMode;
        shot.m_vTintColour = u.m_vTintColour;
    }
    // Ten draws in a hundred give 1, and the block below can only take it back. With eleven
    // modules or fewer the draw stands. With twelve, a (7, 665) part and no living brood keep it,
    // while a different part or one living unit sets it to 0.
    int bNoCount = CXSurface::IsRandom(100, 10) ? 1 : 0;
    if (u.m_pXModule && u.m_iModuleCount >= 12) {
        const PVRTVec2& p = u.m_pXModule[11].vSrcPos;
        if (!(p.x == 7 && p.y == 665) || HasLivingBrood(u)) bNoCount = 0;
    }
    shot.m_bNotCounted = bNoCount;
    // This comes last, when the modules, colours and m_bNotCounted are all in place on the shot.
    shot.OnCreateID(0, nullptr);
}
void Shot71(XScriptCtx&, CXShoot& shot) {
    shot.m_XMotionDamage.vJump.y = -1;
    shot.m_vRotateDelta.z = 0;
    shot.m_iInvincible = 1;
    shot.m_bReleaseSpark = 0;
}
// 137 climbs boxes, and carries the thrower's twelfth module when there is one with a bitmap.
void Shot137(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    shot.m_vRotateDelta.z = 0;
    shot.m_bReleaseSpark = 0;
    // Box climbing is set before the module test, so it applies to every shot of this kind, with
    // or without the thrower's part.
    shot.SetShootBoxClimbExt(&c.u, 1, 0);
    // Index 11 needs at least twelve modules. If the part or its bitmap is missing the shot keeps
    // the look of its row.
    if (!u.m_pXModule || u.m_iModuleCount < 12 || !u.m_pXModule[11].pBitmap) return;
    shot.CreateModule(1);
    if (!shot.m_pXModule) return;
    // The thrower's module 11 becomes slot 0 of the shot. Unlike Shot53Look, this also carries the
    // replacement area and both drawing offsets.
    const XPartsModule& m = u.m_pXModule[11];
    shot.m_pXModule[0].vSrcPos = m.vSrcPos;
    shot.m_pXModule[0].pBitmap = m.pBitmap;
    shot.m_pXModule[0].vSrcReplace = m.vSrcReplace;
    shot.m_pXModule[0].vSrcReplaceSize = m.vSrcReplaceSize;
    shot.m_pXModule[0].vDstOffset[0] = m.vDstOffset[0];
    shot.m_pXModule[0].vDstOffset[1] = m.vDstOffset[1];
}

constexpr XEnemyShotRow kShot53{
    .vOffset = {230, 150, 0},
    .vSpeed = {33, 0},
    .iLife = 40,
    .bFrameHold = 1,
    .szName = "Enemy53_Shoot01",
    .fMoveLength = 1200,
    .fnCustom = Shot53Look,
};
constexpr XEnemyShotRow kShot56{
    .vOffset = {190, 200, 0},
    .vSpeed = {33, 16},
    .iLife = 50,
    .szName = "Enemy56_Shoot01",
    .bCollide = 1,
    .fMoveLength = 1500,
    .iBreakType = 1,
    .fnCustom = CXHeroSteps::NoReleaseBlast,
};
constexpr XEnemyShotRow kShot71{
    .vOffset = {240, 170, 0},
    .vSpeed = {40, 0},
    .iLife = 80,
    .szName = "Enemy71_Shoot01",
    .bCollide = 1,
    .bRotateDelta = 1,
    .iBreakType = 1,
    .bFacing = 1,
    .fnCustom = Shot71,
};
constexpr XEnemyShotRow kShot137{
    .vOffset = {190, 120, 0},
    .vSpeed = {35, 0},
    .iLife = 40,
    .szName = "Enemy137_Shoot01",
    .fMoveLength = 600,
    .fnCustom = Shot137,
};

constexpr XScriptEvent k53Shot[] = {
    {.iFrame = 6, .fn = R::StepSoundNow, .a = 11},
    {.iFrame = 6, .fn = E::StepShot, .pEnemyShot = &kShot53},
};
constexpr XScriptEvent k56Shot[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = E::NoteStartX},
    {.iFrame = 7, .fn = R::StepSoundNow, .a = 5},
    {.iFrame = 7, .fn = E::StepShot, .pEnemyShot = &kShot56},
    {.iFrame = 12, .fn = B::Reach, .b = 1},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
// The same sequence as k56Shot one frame later: shot on 8 and Reach on 13, where that one has 7
// and 12. In both, Reach comes five frames after the shot.
constexpr XScriptEvent k71Shot[] = {
    {.iFrame = 0, .eWhen = W::Every, .fn = B::Restart},
    {.iFrame = 0, .fn = E::NoteStartX},
    {.iFrame = 8, .fn = E::Sound, .a = 15, .b = -1, .c = 0, .d = 0.7f},
    {.iFrame = 8, .fn = E::StepShot, .pEnemyShot = &kShot71},
    {.iFrame = 13, .fn = B::Reach, .b = 1},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};
constexpr XScriptEvent k137Shot[] = {
    {.iFrame = 6, .fn = E::StepShot, .pEnemyShot = &kShot137},
    {.eWhen = W::Every, .fn = R::StepAttackAction},
};

// ---- the family 106, 107, 108 (types 211, 212, 213)

// The family's shots pass through what they hit and last as long as the thrower's full hit points.
void FamilyShot(XScriptCtx& c, CXShoot& shot) {
    shot.m_fHP = c.u.m_fHPMax;
    shot.m_vRotateDelta.z = 0;
    shot.m_iShootTag = c.u.m_iShootTag;
}
// 107's outer shots stand 60 behind the middle one to the left whichever way the thrower faces.
void FanShotOuter(XScriptCtx& c, CXShoot& shot) {
    // A row holds a single fnCustom, so the outer shots must call the family's step themselves or
    // they would lose its hit points and tag.
    FamilyShot(c, shot);
    // There is no c.s here. At scale 1 the shot moves 60 towards smaller x in both facings, so it
    // trails the middle shot when the thrower faces right and leads it when he faces left.
    shot.m_vTransform.x -= 60 * c.u.m_vScale.x;
}
// Builds the rows the family shares, leaving place, life and reach to the caller. bOuter only
// decides which custom step is used.
constexpr XEnemyShotRow FamilyRow(float dx, float dy, int64_t iLife, float fLength, bool bOuter = false) {
    return XEnemyShotRow{.vOffset = {dx, dy, 0},
                         .vSpeed = {40, 0},
                         .iLife = iLife,
                         .bLandingShake = 0,
                         .iHitType = 2,
                         .fMoveLength = fLength,
                         .bLengthScaled = false,
                         .bDeactiveHit = 0,
                         .bFacing = 1,
                         .fnCustom = bOuter ? FanShotOuter : FamilyShot};
}
constexpr XEnemyShotRow kShot106a = FamilyRow(100, 83, 50, 800);
constexpr XEnemyShotRow kShot106b = FamilyRow(130, 95, 50, 800);
// Three heights 40 apart, with the middle shot at 140. The first and third are the outer ones, and
// k107Fan names all three by index.
constexpr XEnemyShotRow kFan107[] = {
    FamilyRow(405, 100, 70, 1000, true),
    FamilyRow(405, 140, 70, 1000),
    FamilyRow(405, 180, 70, 1000, true),
};

constexpr XScriptEvent k106Shot[] = {
    {.iFrame = 5, .fn = R::StepSoundNow, .a = 31},
    {.iFrame = 5, .fn = E::StepShot, .pEnemyShot = &kShot106a},
    {.iFrame = 7, .fn = R::StepSoundNow, .a = 31},
    {.iFrame = 7, .fn = E::StepShot, .pEnemyShot = &kShot106b},
};
// The sound comes one frame ahead of the shots. All three shots leave on frame 13, so the fan
// appears at once.
constexpr XScriptEvent k107Fan[] = {
    {.iFrame = 12, .fn = R::StepSoundNow, .a = 18},
    {.iFrame = 13, .fn = E::StepShot, .pEnemyShot = &kFan107[0]},
    {.iFrame = 13, .fn = E::StepShot, .pEnemyShot = &kFan107[1]},
    {.iFrame = 13, .fn = E::StepShot, .pEnemyShot = &kFan107[2]},
};
constexpr XScriptEvent k108Shout[] = {{.iFrame = 8, .fn = R::StepSoundNow, .a = 44}};

constexpr XScriptEvent kBlink[] = {{.eWhen = W::Every, .fn = E::Blink}};
constexpr XScriptEvent kWeightedDamp[] = {{.iFrame = 0, .eWhen = W::Every, .fn = E::WeightedDamp}};
constexpr XScriptEvent kBackWalkFull[] = {{.eWhen = W::Every, .fn = E::BackWalk, .a = 1.0f}};

// ---- 110: types 215 to 228

// A type's walking cadence: on the slow frames (below the limit) both speeds take the factor; a type
// without frames and factor 0 keeps its speeds as they are.
struct XCadence {
    // The -1 matters whenever the list is shorter than eight. Entries not written are 0, so
    // without it a list of 2 and 3 would slow frame 0 too.
    int iFrames[8]; // -1 ends the list
    // From this frame on the list is not looked at and full speed holds. Every listed frame must
    // therefore lie below it.
    int iLimit;
    float fFactor;
};
// What sets one of the fourteen types apart. A row without a shot has both a null pShot and frame
// -1, and the null pointer alone is enough to stop the firing.
struct X110Row {
    XCadence cadence;
    int iVoice;                 // -1: none
    int iShotFrame;             // -1: none
    const XEnemyShotRow* pShot;
};

// The shots of 219 and 222: a flash as they are drawn, the thrower's tint, and once in a hundred a shot
// that passes through what it hits.
void Shot110(XScriptCtx& c, CXShoot& shot) {
    const CXPlayer& u = c.u;
    shot.m_vRotateDelta.z = 0;
    shot.m_bReleaseSpark = 0;
    // The hit type is drawn anew for each shot: 2 once in a hundred, otherwise 0, whatever the row
    // gave.
    shot.m_iHitType = CXSurface::IsRandom(100, 1) ? 2 : 0;
    shot.m_iShootTag = u.m_iShootTag;
    shot.m_iDupBlend = 3;
    shot.m_XRenderDESC.fAlpha = 255;
    shot.m_bLandingShake2 = 1;
    shot.m_iShootBreakParam = 24;
    if (u.m_iTintMode != 0) {
        shot.m_iTintMode = u.m_iTintMode;
        shot.m_vTintColour = u.m_vTintColour;
    }
}
constexpr XEnemyShotRow Row110(float dx, float dy, float v, float fLength) {
    return XEnemyShotRow{.vOffset = {dx, dy, 0},
                         .vSpeed = {v, 0},
                         .iLife = 60,
                         .iHitMotion = -1,
                         .fMoveLength = fLength,
                         .bLengthScaled = false,
                         .iBreakType = 1,
                         .bDeactiveHit = 0,
                         .bFacing = 1,
                         .fnCustom = Shot110};
}
constexpr XEnemyShotRow kShot219 = Row110(150, 90, 45, 750);
constexpr XEnemyShotRow kShot222 = Row110(300, 154, 55, 800);

constexpr XCadence kStride215{{2, 3, 4, 8, 9, 10, -1}, 11, 0.1f};
constexpr XCadence kUntouched{{-1}, 0, 0};
// The place in the table is the type: entry 0 is 215 and entry 7 is 222. Rows must stay in this
// order, for nothing in a row says which type it belongs to.
constexpr X110Row k110Rows[] = {
    {kStride215, -1, -1, nullptr},                        // 215
    {kStride215, -1, -1, nullptr},                        // 216
    {kStride215, -1, -1, nullptr},                        // 217
    {kStride215, -1, -1, nullptr},                        // 218
    {kStride215, -1, 9, &kShot219},                       // 219
    {kUntouched, 75, -1, nullptr},                        // 220
    {{{0, 1, 5, 6, -1}, 7, 0.1f}, 76, -1, nullptr},       // 221
    {{{0, 1, 2, 6, 7, 8, -1}, 9, 0.1f}, 77, 10, &kShot222}, // 222
    {{{0, 1, 8, -1}, 9, 0.1f}, 76, -1, nullptr},          // 223
    {kUntouched, 77, -1, nullptr},                        // 224
    {{{0, 1, 8, 9, -1}, 10, 0.1f}, 78, -1, nullptr},      // 225
    {{{2, 7, -1}, 8, 0.9f}, 79, -1, nullptr},             // 226
    {{{0, 1, 2, 6, 7, 8, -1}, 9, 0.1f}, 80, -1, nullptr}, // 227
    {{{2, 3, 4, 5, 9, 10, 11, -1}, 12, 0.1f}, 81, -1, nullptr}, // 228
};
// Fourteen rows are needed for 215 to 228. This catches a missing or extra row, but not two rows
// that have changed places.
static_assert(sizeof(k110Rows) / sizeof(k110Rows[0]) == 228 - 215 + 1);

// A type outside the range gives null, and both users then leave the actor as it is.
const X110Row* Row110Of(int iType) {
    return iType >= 215 && iType <= 228 ? &k110Rows[iType - 215] : nullptr;
}

bool Cadence(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const X110Row* r = Row110Of(u.m_iType);
    // Factor 0 is the sign for an untouched type. Leaving before the next line means its walking
    // speed is not even reset to the base.
    if (!r || r->cadence.fFactor == 0) return true;
    // Speeds start from the base on every call, so the factor does not pile up. With a base of 10
    // and a factor of 0.1 a slow frame gives 1 on each of its ticks, not 1, then 0.1. The run
    // speed is handled the same way, but only in motion 3.
    u.m_fSpeedWalk = u.m_fSpeedWalkBase;
    if (c.iMotion == 3) u.m_fSpeedRun = u.m_fSpeedRunBase;
    if (c.iFrame >= r->cadence.iLimit) return true;
    for (int f : r->cadence.iFrames) {
        if (f < 0) break;
        // The search goes on after a match, so a frame listed twice would take the factor twice.
        if (f != c.iFrame) continue;
        u.m_fSpeedWalk *= r->cadence.fFactor;
        if (c.iMotion == 3) u.m_fSpeedRun *= r->cadence.fFactor;
    }
    return true;
}
bool Attack110(XScriptCtx& c, const XScriptEvent&) {
    const X110Row* r = Row110Of(c.u.m_iType);
    if (!r) return true;
    // The voice number is passed in an event made on the spot, because the shared table k110Attack
    // cannot hold one per type. It is handed over on every tick.
    if (r->iVoice >= 0) E::Voice(c, XScriptEvent{.a = static_cast<float>(r->iVoice)});
    // The test for tick 0 limits this to one shot each time the frame is entered, although the
    // event itself runs on every tick.
    if (r->pShot && c.iFrame == r->iShotFrame && c.iTick == 0) E::CreateShot(c, *r->pShot);
    return true;
}
constexpr XScriptEvent k110Walk[] = {{.eWhen = W::Every, .fn = Cadence}};
// The later events only name the frames the shots use.
constexpr XScriptEvent k110Attack[] = {{.eWhen = W::Every, .fn = Attack110}, {.iFrame = 10}};

// Builds a motion 10 row, always with S::S. The second sound comes after the events in the
// argument list and may be left out.
constexpr XMotionRow M10(XScriptSound a, std::span<const XScriptEvent> ev, XScriptSound b = {}) {
    return {10, S::S, {a, b}, ev};
}

constexpr XMotionRow k53[] = {Row(5, kJump), Row(8, kJump), M10({0, 7}, k53Shot)};
constexpr XMotionRow k56[] = {Row(5, kJump), Row(8, kJump), M10({}, k56Shot)};
constexpr XMotionRow k71[] = {Row(5, kJump), Row(8, kJump), M10({}, k71Shot)};
constexpr XMotionRow k137[] = {Row(5, kJump), Row(8, kJump), M10({25, 6}, k137Shot)};
// The tables of 106, 107 and 108 differ only in motion 10. A change to the other motions of the
// family has to be made in all three.
constexpr XMotionRow FamilyRows106[] = {
    Row(5, kJump), Row(7, kBlink), Row(8, kJump), M10({1, 1}, k106Shot, {1, 5}),
    Row(28, kBackWalkFull), Row(30, kWeightedDamp), Row(31, kWeightedDamp),
};
constexpr XMotionRow FamilyRows107[] = {
    Row(5, kJump), Row(7, kBlink), Row(8, kJump), M10({1, 1}, k107Fan, {1, 5}),
    Row(28, kBackWalkFull), Row(30, kWeightedDamp), Row(31, kWeightedDamp),
};
constexpr XMotionRow FamilyRows108[] = {
    Row(5, kJump), Row(7, kBlink), Row(8, kJump), M10({}, k108Shout),
    Row(28, kBackWalkFull), Row(30, kWeightedDamp), Row(31, kWeightedDamp),
};
// Motions 2 and 3 share one walk event, and Cadence tells them apart by c.iMotion. Motion 11 has a
// sound but no events of its own.
constexpr XMotionRow k110[] = {
    Row(2, k110Walk), Row(3, k110Walk), Row(5, kJump), Row(7, kBlink), Row(8, kJump), M10({0, 5}, k110Attack),
    {11, S::S, {{0, 6}}, {}}, Row(28, kBackWalkFull), Row(30, kWeightedDamp), Row(31, kWeightedDamp),
};

// 215 is missing because it is the script's iOwnType. A further type needs an entry here, a row in
// k110Rows and a wider range in Row110Of.
constexpr int k110Admitted[] = {216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228};

// Each script carries its number, so the rows may stand in any order, as 137 before 106 shows.
// When a number occurs twice the first row wins.
struct XShootRow {
    int iNumber;
    XAttackScript script;
};
constexpr XShootRow kScripts[] = {
    {53, {.iOwnType = 158, .bAlwaysTest = true, .motions = k53}},
    {56, {.iOwnType = 161, .bAlwaysTest = true, .motions = k56}},
    {71, {.iOwnType = 176, .bAlwaysTest = true, .motions = k71}},
    {137, {.iOwnType = 242, .motions = k137}},
    {106, {.iOwnType = 211, .bBackWalk = false, .motions = FamilyRows106, .bWeightedDamping = true}},
    {107, {.iOwnType = 212, .bBackWalk = false, .motions = FamilyRows107, .bWeightedDamping = true}},
    {108, {.iOwnType = 213, .bBackWalk = false, .motions = FamilyRows108, .bWeightedDamping = true}},
    {110, {.iOwnType = 215, .admitted = k110Admitted, .bBackWalk = false, .motions = k110, .bWeightedDamping = true}},
};

// Returns a reference and so must always yield a script: a number not in the table gets the first
// row, 53. A mistyped number in the member list below would run that script without any sign.
const XAttackScript& Script(int iNumber) {
    for (const XShootRow& r : kScripts)
        if (r.iNumber == iNumber) return r.script;
    return kScripts[0].script;
}

} // namespace

// Unlike Script, this gives null for a number the table does not hold, so a caller can tell that
// it belongs elsewhere. The pointer leads into the constant table and stays valid; nobody has to
// free it.
const XAttackScript* GetEnemyScriptShootLater(int iNumber) {
    for (const XShootRow& r : kScripts)
        if (r.iNumber == iNumber) return &r.script;
    return nullptr;
}

// Each member looks its script up by number and not by index, so reordering kScripts leaves these
// lines correct.
ENEMY_SCRIPT_MEMBER(SetEnemyAttack53, Script(53))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack56, Script(56))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack71, Script(71))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack137, Script(137))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack106, Script(106))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack107, Script(107))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack108, Script(108))
ENEMY_SCRIPT_MEMBER(SetEnemyAttack110, Script(110))
