// The base attack scripts 541-552: one row per type over the shared steps (walk sounds and dust, attack
// words, shot rain, aimed shots, effects).
#include "battle/attacks/bases/XBaseScript.h"

#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "battle/attacks/CXAttackRunner.h"
#include "platform/Log.h"


namespace {

using Sound = XBaseSound;
using Shot = XBaseShotRow;
using Motion = XBaseMotion;

// ---- Effect rows ----
constexpr XBaseFxRow kDust{.iMotion = 19, .dx = 50, .iLife = 90, .bMotionEnd = 0, .bDeleteAlpha = 0, .iFade = 1, .iGroup = 2};
// The same trail for the backward walk (motion 28): it sits 50 on the other side of the unit and
// is flipped against the unit's facing. Apart from those two values it must match kDust for both
// walks to look alike.
constexpr XBaseFxRow kDustBack{
    .iMotion = 19, .dx = -50, .iLife = 90, .bMotionEnd = 0, .bDeleteAlpha = 0, .iFade = 1, .iGroup = 2, .bFlipOther = true};
constexpr XBaseFxRow kFlash544{.iMotion = 23, .dx = 205, .dy = -185, .fDepth = 0.30f, .iFade = 2};
// The order matters: RunIdleGlow pairs entry i with its own interval i, and kShot545 borrows entry
// 0 as its flash.
constexpr XBaseFxRow kGlow[] = {{.iMotion = 18}, {.iMotion = 19}, {.iMotion = 20}, {.iMotion = 21}};
// The offset advances with the unit's frame: RunSweep makes it on frames 16 to 22, so the forward
// offset goes from -2743 + 200 x 16 = 457 to 1657, times the unit's scale. A change of either
// number, or of the frames, moves the whole path.
constexpr XBaseFxRow kSweep{.iMotion = 26, .dx = -2743, .dy = -8, .iLife = 10, .bMotionEnd = 0, .iFade = 2,
                            .bNoHit = true, .dxA = 200};

// ---- Shot rows ----
constexpr Shot kRain5{.iFirst = 14, .iLast = 19, .iSlopeFrom = 14};
// Same timing as kRain5; the ability rate adds the invincible, stunning shots that CreateShot
// grants near the unit.
constexpr Shot kRain90{.iFirst = 14, .iLast = 19, .iSlopeFrom = 14, .fAbilityRate = 90};
constexpr Shot kRain547{.iFirst = 13, .iLast = 18, .iSlopeFrom = 13, .fAbilityRate = 90};
constexpr Shot kShot543A{.iFirst = 6, .iLast = 10, .iSlopeFrom = 6, .iRate = 5, .szName = nullptr, .bVariantZero = true};
// The forward offset is 110 x frame - 1000, so it runs from 100 on frame 10 to 870 on frame 17.
// The large negative base only cancels the frames before the first shot; shift it along with
// iFirst.
constexpr Shot kShot543B{.iFirst = 10, .iLast = 17, .dxA = 110, .dxB = -1000, .iSlopeFrom = 10, .iRate = 8};
// Fires on frames 9, 11, 13, 15 and 17, once each, at offsets from 130 x 9 - 870 = 300 up to 1340.
// As a ground burst it leaves CreateShot early, so side group, ability rate and aim settings have
// no effect on this row.
constexpr Shot kShot543C{.iFirst = 9,
                     .iLast = 17,
                     .iFrameStep = 2,
                     .bTwoTicks = false,
                     .iSoundNow = 32,
                     .eSprite = EBaseSprite::Sheet85,
                     .iMotion = 0,
                     .dxA = 130,
                     .dxB = -870,
                     .dy = 0,
                     .bOffsetScaled = false,
                     .fSpeedX = 0,
                     .bKeepSpeedY = true,
                     .bDepthSpread = false,
                     .fScale = 1.5f,
                     .fAPFactor = 0.2f,
                     .iRate = 1,
                     .szName = nullptr,
                     .iLife = 0,
                     .bFrameHold = 1,
                     .bMotionEnd = 1,
                     .bCollide = 0,
                     .bLandingShake = 0,
                     .fAbilityRate = 0,
                     .bGroundBurst = true};
// The slope counts from frame 4 although the row fires from frame 3. The remainder of -1 stays
// negative, so the shot of frame 3, tick 0 gets a vertical speed of 35 + 6 = 41, above the usual
// top of 35.
constexpr Shot kShot543M11{.iFirst = 3, .iLast = 7, .dxA = 70, .dxB = -10, .iSlopeFrom = 4, .iRate = 5};
constexpr Shot kShot544{.iFirst = 6,
                    .iLast = 6,
                    .bTwoTicks = false,
                    .iSoundNow = 0,
                    .dxB = 235,
                    .dy = -205,
                    .bDepthSpread = false,
                    .iRate = 1,
                    .szName = "Base04_Shoot01",
                    .bFrameHold = 0,
                    .iHitType = 1,
                    .eAim = EBaseAim::Target,
                    .pFlash = &kFlash544};
constexpr Shot kShot545{.iFirst = 13,
                    .iLast = 13,
                    .bTwoTicks = false,
                    .iSoundNow = 32,
                    .dxB = 55,
                    .dy = -100,
                    .bDepthSpread = false,
                    .fScale = 0.8f,
                    .iRate = 1,
                    .szName = "Base05_Shoot01",
                    .bFrameHold = 0,
                    .iHitType = 1,
                    .eAim = EBaseAim::TargetHigh,
                    .pFlash = &kGlow[0]};

// ---- Sounds ----
constexpr Sound k541M10[] = {{59, 7}, {58, 14}};
constexpr Sound k541M11[] = {{21, 2}};
constexpr Sound k543M10[] = {{46, 6, 0, 0, 0.5f}};
constexpr Sound k543M11[] = {{29, 3}, {29, 6}};
// Used by types 546 and 547; for 547 frame 16 is also where RunSweep starts, so the two should
// move together.
constexpr Sound k546M10[] = {{39, 16}};
constexpr Sound k549M10[] = {{9, 2}};
constexpr Sound k551M10[] = {{59, 9}, {58, 13}};
constexpr Sound k551M11[] = {{21, 6}};
constexpr Sound k552M10[] = {{26, 2}, {16, 4}, {22, 7}, {59, 8}, {58, 12}};
constexpr Sound k552M11[] = {{16, 1}, {22, 4}, {43, 5}, {19, 8}, {61, 10}};
constexpr Sound k547M19[] = {{11, 0, 1}};
constexpr Sound k547M20[] = {{25, 0, 1}};

constexpr Shot kShots541[] = {kRain5};
constexpr Shot kShots550[] = {kRain90};
constexpr Shot kShots543[] = {kShot543A, kShot543B, kShot543C};
constexpr Shot kShots543M11[] = {kShot543M11};
constexpr Shot kShots544[] = {kShot544};
constexpr Shot kShots545[] = {kShot545};
constexpr Shot kShots547[] = {kRain547};

// ---- Motion rows per type ----
constexpr Motion k541[] = {{10, k541M10, true, false, true, kShots541}, {11, k541M11, true, false, true}};
constexpr Motion k542[] = {{10, k541M10, true, true, false, kShots541}, {11, k541M11, true, false, true}};
constexpr Motion k543[] = {{10, k543M10, true, true, false, kShots543}, {11, k543M11, true, false, true, kShots543M11}};
constexpr Motion k544[] = {{10, {}, true, true, false, kShots544}};
constexpr Motion k545[] = {{10, {}, true, true, false, kShots545}};
constexpr Motion k546[] = {{10, k546M10, true, true}};
constexpr Motion k547[] = {{10, k546M10, true, true, false, kShots547}, {19, k547M19}, {20, k547M20}, {21, k547M20}};
constexpr Motion k549[] = {{10, k549M10, true, true}, {11, k549M10, true, true}};
constexpr Motion k550[] = {{10, k541M10, true, false, true, kShots550}, {11, k541M11, true, false, true}};
constexpr Motion k551[] = {{10, k551M10, true, false, true, kShots550}, {11, k551M11, true, false, true}};
constexpr Motion k552[] = {{10, k552M10, true, false, true, kShots550}, {11, k552M11, true, false, true}};

constexpr int kFirstType = 541, kTypeCount = 12;
// Row i must belong to type 541 + i, because Get looks rows up by position. A row out of place
// would carry an iType that differs from the unit's, and Run would then do nothing for that unit.
// Type 548 has no motion rows and runs even while inactive, just for its charge reset and the walk
// handling.
constexpr XBaseScript kScripts[kTypeCount] = {
    {.iType = 541, .iWalkSound = 36, .bWalkDust = true, .bWalkAttack = true, .motions = k541},
    {.iType = 542, .iWalkSound = 70, .bWalkDust = true, .motions = k542},
    {.iType = 543, .iWalkSound = 70, .bWalkDust = true, .motions = k543},
    {.iType = 544, .iWalkSound = 70, .motions = k544},
    {.iType = 545, .iWalkSound = 63, .motions = k545},
    {.iType = 546, .iWalkSound = 63, .motions = k546},
    {.iType = 547, .iWalkSound = 36, .motions = k547},
    {.iType = 548, .iWalkSound = 70, .bNeedsActive = false},
    {.iType = 549, .iWalkSound = -1, .motions = k549},
    {.iType = 550, .iWalkSound = 36, .bWalkAttack = true, .motions = k550},
    {.iType = 551, .iWalkSound = 36, .bWalkAttack = true, .motions = k551},
    {.iType = 552, .iWalkSound = 36, .bWalkAttack = true, .motions = k552},
};
static_assert(sizeof(kScripts) / sizeof(kScripts[0]) == kTypeCount);

float Sign(const CXPlayer& b) {
    return b.IsFlip() ? -1.0f : 1.0f;
}

// Falls back to full volume when the unit has no world or the world has no volume function.
float EffectVolume(const CXPlayer& b) {
    const XBattleWorld* w = b.GetWorld();
    return w && w->fnEffectVolume ? w->fnEffectVolume() : 1.0f;
}

// Every sound of the row is handed over on each call with its frame and tick; nothing is timed
// here, that is left to SetPlayWave.
void PlaySounds(CXPlayer& b, std::span<const Sound> sounds) {
    // A share scales the current effect volume, so 0.5 at a volume of 0.8 passes 0.4; without a
    // share -1 is passed instead of a volume.
    for (const Sound& w : sounds)
        b.SetPlayWave(w.iWave, w.iFrame, w.iTick, w.iLimit, w.fFxShare > 0 ? w.fFxShare * EffectVolume(b) : -1.0f);
}

// Builds an effect from the unit's own sprite, placed relative to the unit as it stands now.
// Returns null, after logging, when the factory gives no effect object; the callers here ignore
// the result, so a missing effect never stops an attack.
CXFx* CreateFx(CXPlayer& b, const XBaseFxRow& r) {
    auto* fx = ObjCast<CXFx>(r.iGroup != 0 ? CXCreateObj::SetGroup(619, r.iGroup) : CXCreateObj::Set(619));
    if (!fx) {
        CXAttackRunner::LogNoObject(619);
        return nullptr;
    }
    const float s = Sign(b), sc = b.m_vScale.x;
    fx->SetXSprite(b.m_pXSprite, b.m_pBitmap);
    fx->SetMotion(r.iMotion);
    const float dx = r.dx + r.dxA * static_cast<float>(b.GetFrame());
    // Only x is mirrored by the facing. The forward and vertical offsets grow with the unit's
    // scale, while the depth offset is taken as it is.
    fx->m_vTransform = b.m_vTransform + PVRTVec3(s * dx * sc, r.dy * sc, -r.fDepth);
    fx->m_vScale = b.m_vScale;
    fx->SetFlip(r.bFlipOther ? !b.IsFlip() : b.IsFlip());
    fx->m_iDeleteTick = r.iLife;
    fx->m_bHoldLastFrame = r.bFrameHold;
    fx->m_bDeleteAnimationEnd = r.bMotionEnd;
    // Fade 1 sets both the initial and the delete alpha, any other value but 0 only the delete
    // alpha.
    if (r.iFade == 1) fx->SetInitialAlpha(19);
    if (r.iFade != 0) fx->SetDeleteAlpha(19);
    // Written after the fade calls so that the row's value is the one that stands.
    fx->m_bDeleteAlpha = r.bDeleteAlpha;
    if (r.bNoHit) {
        fx->m_bEnable = 0;
        fx->m_bCollideLanding = 0;
    }
    return fx;
}

// Limits a row to its frame window, every iFrameStep frames from iFirst, and there to tick 0, or
// ticks 0 and 1 with bTwoTicks. iFrameStep must not be 0, as it divides.
bool IsShotTick(const CXPlayer& b, const Shot& r) {
    const int f = b.GetFrame(), t = b.m_iFrameStepTick;
    if (f < r.iFirst || f > r.iLast || (f - r.iFirst) % r.iFrameStep != 0) return false;
    return t == 0 || (r.bTwoTicks && t == 1);
}

} // namespace

// Null for a type outside 541 to 552.
const XBaseScript* CXBaseScripts::Get(int iType) {
    const int i = iType - kFirstType;
    return i >= 0 && i < kTypeCount ? &kScripts[i] : nullptr;
}

// Only a CXBox carries a side group; any other unit counts as 0.
int CXBaseScripts::GetBaseGroup(const CXPlayer& b) {
    const auto* box = ObjCast<const CXBox>(&b);
    return box ? box->m_iSideGroup : 0;
}

// Turns a shot row into the recipe that MakeShot takes, then sets on the new shot what is decided
// here. Returns null when no shot was made, which Run uses to leave out the flash as well.
CXShoot* CXBaseScripts::CreateShot(CXPlayer& b, const Shot& r) {
    using Rc = XShotRecipe;
    const bool bGroup7 = b.m_iGroup == 7;
    const int side = GetBaseGroup(b);
    const int f = b.GetFrame(), t = b.m_iFrameStepTick;
    float fSpeedY = 0; // a shot that keeps its vertical speed has none
    // The slope steps down by 6 and repeats every five counts. With iSlopeFrom 14, frame 14 gives
    // 35 on tick 0 and 29 on tick 1, frame 15 tick 0 gives 29 again, frame 18 tick 0 gives 11, and
    // frame 19 tick 0 is back at 35. A negative iSlopeFrom selects the row's fixed speed.
    if (!r.bKeepSpeedY)
        fSpeedY = r.iSlopeFrom >= 0 ? static_cast<float>(35 - 6 * ((f + t - r.iSlopeFrom) % 5)) : r.fSpeedY;
    const bool bBurst = r.bGroundBurst;
    // The context has no target: aiming is done further down with the unit's own target slot.
    XScriptCtx c{b, Sign(b), nullptr, b.GetMotion()};
    // The offset's up is the base table's down.
    CXShoot* p = CXAttackRunner::MakeShot(c, {.iType = bGroup7 && side == 9 ? 426 : 425,
                                              .iSoundNow = r.iSoundNow,
                                              .iSheet = r.eSprite == EBaseSprite::Sheet85 ? 85 : -1,
                                              .iMotion = r.iMotion,
                                              .vOffset = {r.dxA * static_cast<float>(f) + r.dxB, -r.dy, 0},
                                              .bOffsetScaled = r.bOffsetScaled,
                                              .bDepthSpread = r.bDepthSpread,
                                              .fSpeed = r.fSpeedX,
                                              .fSpeedY = fSpeedY,
                                              .fScale = r.fScale,
                                              .iLife = r.iLife,
                                              .bFrameHold = r.bFrameHold,
                                              .bMotionEnd = r.bMotionEnd,
                                              .fAPFactor = r.fAPFactor,
                                              .iHitRate = r.iRate,
                                              .szName = r.szName,
                                              .bCollide = r.bCollide,
                                              .bLandingShake = r.bLandingShake,
                                              .iHitType = r.iHitType,
                                              .bFacing = bBurst,
                                              .bShooterTag = bBurst,
                                              .eOwner = bBurst ? Rc::EOwner::ShooterOwner : Rc::EOwner::Shooter,
                                              .iDownHit = bBurst ? 2 : -1,
                                              .bReleaseFX = bBurst ? 0 : 1,
                                              .fRange = bBurst ? 0.0f : 2000.0f,
                                              .bRangeScaled = !bBurst,
                                              .eDormant = bBurst ? Rc::EDormant::Waits : Rc::EDormant::None});
    if (!p) return nullptr;
    p->m_bReleaseSpark = 0;
    if (r.bVariantZero) p->m_iShootVariant = 0;
    // A burst is finished here; the steps below are for flying shots only.
    if (bBurst) {
        plat::LogDebug("base03, %lld, %lld", static_cast<long long>(p->m_fAP), static_cast<long long>(p->m_fHP));
        return p;
    }
    if (bGroup7) p->m_iShooterGroup = side;
    const float x = p->m_vTransform.x, bx = b.m_vTransform.x;
    // Uses the position MakeShot gave the shot. For a unit at x 1000 facing right, a shot at 1400
    // qualifies and one at 1500 does not; facing left the limit is 500. The test has one side
    // only, so a shot behind the unit qualifies too.
    if (r.fAbilityRate > 0 && (b.IsFlip() ? x > bx - 500 : x < bx + 500)) {
        p->m_bInvincible = 1;
        p->m_fStunRate = r.fAbilityRate;
    }
    if (r.eAim != EBaseAim::None) {
        p->m_bRotatePath = 1;
        p->m_fTraceTurn = 10;
        CXPlayer* tg = b.m_ppTarget[CXPlayer::ID_TARGET_TARGET].As<CXPlayer>();
        PVRTVec3 aim;
        // y grows downwards, so the negative offset raises the aim: a target with a collide y of
        // 200 is aimed at 40 higher. Without a target the offset stays at zero.
        if (tg && r.eAim == EBaseAim::TargetHigh) aim.y = -0.2f * tg->m_vCollide.y;
        p->SetShootToTarget(tg, aim, PVRTVec3());
    }
    return p;
}

// Plays one tick of a base's script: first the resets and the idle or walk handling, then the row
// of the current motion. The order counts, since the later steps set again flags that the earlier
// ones clear.
void CXBaseScripts::Run(CXPlayer& b, const XBaseScript& sc) {
    if (b.m_iType != sc.iType || !b.m_pXStatePlayer || (sc.bNeedsActive && !b.m_bActive)) return;
    const bool bGroup7 = b.m_iGroup == 7;
    const int m = b.GetMotion();
    // Cleared on each run and set again below by the walk or by a row with bDouble, so the flag
    // does not outlast the motion that needs it.
    if (sc.bWalkAttack) b.m_bHitMotionForceEx = 0;
    if (sc.iType == 548 && bGroup7) b.m_fBaseCharge = 0;
    if (m == 1) {
        b.m_iInvincible = 0;
        if (bGroup7) b.m_iWalkSoundCount = 0;
        if (sc.iType == 545) RunIdleGlow(b);
    } else if (m == 2 || m == 28) {
        b.m_iInvincible = 0;
        // Counts once per pass of the walk animation, on its first tick, and sounds on even
        // counts: passes 1, 3, 5 and so on. Standing sets the count back to 0, so a new walk
        // starts with a sound. The count goes on even for a script without a walk sound.
        if (bGroup7 && b.GetFrame() == 0 && b.m_iFrameStepTick == 0) {
            if (sc.iWalkSound >= 0 && b.m_iWalkSoundCount % 2 == 0) b.SetPlayWave(sc.iWalkSound, -1, 0, 3, -1);
            ++b.m_iWalkSoundCount;
        }
        if (sc.bWalkAttack) {
            b.m_bAttackReactionSoft = b.m_iAttackDownHit = b.m_bAttackReaction = b.m_bHitMotionForceEx = 1;
        }
        // One puff every 20 ticks of the unit's own counter, whatever the walk frame.
        if (sc.bWalkDust && b.m_iCurTick % 20 == 0) CreateFx(b, m == 2 ? kDust : kDustBack);
    }
    // Has to run before the rows: the set-up of motions 10 and 11 turns invincibility on
    // afterwards, while the other motions drop it here.
    if (sc.iType == 549) {
        if (m == 10 || m == 11)
            RunHoldAndThrow(b);
        else
            b.m_iInvincible = 0;
    }
    for (const Motion& row : sc.motions) {
        if (row.iMotion != m) continue;
        PlaySounds(b, row.sounds);
        if (row.bSetUp) {
            b.m_bAttackReactionSoft = b.m_bAttackReaction = b.m_iAttackDownHit = b.m_iInvincible = 1;
            if (row.bStops) b.m_vMoveDelta = PVRTVec3();
            if (row.bDouble) b.m_bHitMotionForceEx = 1;
        }
        // Several rows may fire on one tick; for type 543 in motion 10, frame 10 lies in the
        // windows of both kShot543A and kShot543B.
        for (const Shot& r : row.shots) {
            if (!IsShotTick(b, r)) continue;
            if (CreateShot(b, r) && r.pFlash) CreateFx(b, *r.pFlash);
        }
        if (sc.iType == 547 && m == 10) RunSweep(b);
    }
}

void CXBaseScripts::RunIdleGlow(CXPlayer& b) {
    // Ticks between two glows, per entry of kGlow. At tick 400 entries 0, 2 and 3 appear, at 600
    // entries 1, 2 and 3, and at 1200 all four.
    constexpr int64_t kEvery[] = {400, 300, 200, 100};
    for (int i = 0; i < 4; ++i)
        if (b.m_iCurTick % kEvery[i] == 0) CreateFx(b, kGlow[i]);
}

// There is no tick test, so each call within frames 16 to 22 adds another effect; the row's short
// life of 10 keeps their number down.
void CXBaseScripts::RunSweep(CXPlayer& b) {
    const int f = b.GetFrame();
    if (f < 16 || f > 22) return;
    CreateFx(b, kSweep);
}

// The members the dispatch calls, by box type.
#define BASE_ATTACK(name, type)                                                                                    \
    void CXPlayer::name() {                                                                                        \
        CXBaseScripts::Run(*this, *CXBaseScripts::Get(type));                                                      \
    }
// The result of Get is used without a null check, so the type given here must have a row in
// kScripts. The names do not follow the types throughout: SetBaseAttack201 plays 549.
BASE_ATTACK(SetBaseAttack01, 541)
BASE_ATTACK(SetBaseAttack02, 542)
BASE_ATTACK(SetBaseAttack03, 543)
BASE_ATTACK(SetBaseAttack04, 544)
BASE_ATTACK(SetBaseAttack05, 545)
BASE_ATTACK(SetBaseAttack06, 546)
BASE_ATTACK(SetBaseAttack07, 547)
BASE_ATTACK(SetBaseAttack08, 548)
BASE_ATTACK(SetBaseAttack201, 549)
BASE_ATTACK(SetBaseAttack10, 550)
BASE_ATTACK(SetBaseAttack11, 551)
BASE_ATTACK(SetBaseAttack12, 552)
#undef BASE_ATTACK
