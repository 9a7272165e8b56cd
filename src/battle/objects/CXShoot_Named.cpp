// Per-frame behaviours of named shots: fade-in, trails, frame scripts, ground ends and sub-shots.
#include "battle/objects/CXShoot.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace {

float Dir(const CXShoot& s) {
    return s.IsFlip() ? -1.0f : 1.0f;
}

// The resting height of the shot's middle.
float GroundMid(const CXShoot& s) {
    return CXPlayer::c_fGround - s.m_vCollide.y / 2;
}

bool Even(const CXShoot& s) {
    return s.m_iCurTick % 2 == 0;
}

void Sound(CXShoot& s, int iWave, int iFrame, float fVolume = 1.0f) {
    s.SetPlayWave(iWave, iFrame, 0, 0, fVolume * s.EffectVolume());
}

// Trail R(motion, life, fade): a still copy left behind.
void Trail(CXShoot& s, int iMotion, int iLife, int iFade) {
    CXFx* fx = s.CreateShootFx(-1, iMotion, s.m_vTransform);
    if (!fx) return;
    fx->m_vScale = s.m_vScale;
    fx->m_vRotate = s.m_vRotate;
    fx->m_XRenderDESC.iBlendEx = 13;
    fx->SetDeleteAlpha(iFade);
    fx->m_bAnimationEnable = 0;
    fx->m_bDeactive = 0;
    fx->m_iDeleteTick = iLife;
    fx->m_bHoldLastFrame = 1;
    fx->m_bDeleteAnimationEnd = 0;
    fx->m_bDeleteAlpha = 1;
}

// Ghost S(blend): a one-tick copy in the shot's motion; iBlend < 0 keeps the effect's own.
void Ghost(CXShoot& s, int iBlend) {
    CXFx* fx = s.CreateShootFx(-1, s.GetMotion(), s.m_vTransform);
    if (!fx) return;
    fx->m_vScale = s.m_vScale;
    if (iBlend >= 0) fx->m_XRenderDESC.iBlend = iBlend;
    fx->m_vRotate.z = s.m_vRotateDelta.z;
    fx->m_bHoldLastFrame = 1;
    fx->m_iDeleteTick = 1;
    fx->SetDeleteAlpha(9);
    fx->m_bDeleteAlpha = 1;
}

// Puff P(motion, factor, life): a growing smoke puff.
CXFx* Puff(CXShoot& s, int iMotion, float fFactor, int iLife) {
    CXFx* fx = s.CreateShootFx(-1, iMotion, s.m_vTransform);
    if (!fx) return nullptr;
    // Adds 0.05 to 0.25 to the size, so a shot of scale 1 with factor 1 gives puffs of 0.95 to
    // 1.15.
    const float w = static_cast<float>(std::rand() % 5 + 1) * 0.05f;
    fx->m_vScale = s.m_vScale * (0.9f * fFactor) + PVRTVec3(w, w, w);
    fx->m_bHoldLastFrame = 1;
    fx->m_iDeleteTick = iLife;
    fx->m_vRotate.z = s.m_vRotateDelta.z;
    fx->m_vMoveDelta.x = s.m_vMoveDelta.x * 0.05f;
    fx->SetDeleteAlpha(19);
    return fx;
}

// Stops and places the shot before removing it, so that whatever its removal sets off happens at
// height y.
void StopAtGround(CXShoot& s, float y) {
    s.m_vMoveDelta = PVRTVec3();
    s.m_vTransform.y = y;
    s.RemoveSelf(true);
}

// Velocity by frame: rows of (first frame, last frame, vx per facing, vy).
struct XFrameVelocity {
    int iFrom, iTo;
    float vx, vy;
};

// The first row that holds the frame wins: a flipped Shoot-Ranger-Pink in frame 2 moves at (-20,
// -15). In a frame without a row, bKeepUnlisted keeps the last velocity, and otherwise the shot
// stands still.
void VelocityByFrame(CXShoot& s, const XFrameVelocity* rows, int n, bool bKeepUnlisted) {
    const int f = s.GetFrame();
    for (int i = 0; i < n; ++i)
        if (f >= rows[i].iFrom && f <= rows[i].iTo) {
            s.m_vMoveDelta.x = rows[i].vx * Dir(s);
            s.m_vMoveDelta.y = rows[i].vy;
            return;
        }
    if (!bKeepUnlisted) s.m_vMoveDelta.x = s.m_vMoveDelta.y = 0;
}

// Sub-shots of the Hero34 finishers.
struct XSubShootRow {
    int iFrames[5];
    float fOffset[5]; // extra x by frame, times the facing
    int iSound;
    int iMotion;
    float fAhead; // x ahead, times the facing
    int iSpreadX; // rand() % this added ahead (0 none)
    int bSpreadY; // y + rand() % 40 - 20
    float fScale;
    float fRange;
    const char* szSubName;
};

// Rows of "Hero34-Shoot29", "Hero34-Shoot30" and "Hero34-Shoot31".
const XSubShootRow c_SubShootRows[] = {
    {{3, 5, 7, 9, 11}, {50, 300, 600, 400, 200}, 18, 24, 50, 100, 1, 1.25f, 0, "Hero29-Shoot02"},
    {{8, -1, -1, -1, -1}, {0}, 58, 22, 340, 0, 1, 2.55f, 0, "Hero30-Shoot02"},
    {{4, -1, -1, -1, -1}, {0}, 49, 22, 400, 0, 0, 2.0f, 1000, nullptr},
};

// The common set-up of a sub-shot: harmless to its shooter's side, no follow-ups, piercing.
void SetSubShoot(CXShoot& s, CXShoot& sub, CXPlayer* pOwner) {
    sub.m_bBlockShoot = 0;
    sub.m_bReleaseFX = 0;
    sub.m_bAreaCheck = 0;
    sub.m_iHitType = 2;
    // The owner differs by caller: OnHero34 passes the shot itself, OnHero59 passes the shot's
    // shooter.
    sub.SetOwner(pOwner);
    sub.SetShootTargetHierarchy();
    sub.m_vRotateDelta.z = 0;
    // Copied from the parent at this moment, so a caller that changes these flags has to do it
    // before the call, as OnHero34 does with m_bAttackDown.
    sub.m_bHitDown = s.m_bHitDown;
    sub.m_bAttackDown = s.m_bAttackDown;
}

int OnHero34(CXShoot& s, const XSubShootRow& row) {
    // A frame lasts several ticks, and just its first one may fire; otherwise each listed frame
    // would throw a sub-shot on every tick.
    if (s.m_iFrameStepTick != 0) return 0;
    const float d = Dir(s);
    for (int i = 0; i < 5; ++i) {
        if (row.iFrames[i] != s.GetFrame()) continue;
        s.m_bAttackDown = 1;
        Sound(s, row.iSound, -1);
        // Fixed distance, frame offset and spread add up along the facing. In the first row, frame
        // 5 gives 50 + 300 plus 0 to 99, so the sub-shot appears 350 to 449 ahead and 20 above to
        // 19 below.
        float x = s.m_vTransform.x + row.fAhead * d + row.fOffset[i] * d;
        if (row.iSpreadX) x += d * static_cast<float>(std::rand() % row.iSpreadX);
        float y = s.m_vTransform.y;
        if (row.bSpreadY) y += static_cast<float>(std::rand() % 40 - 20);
        CXShoot* sub = s.CreateSubShoot(row.iMotion, PVRTVec3(x, y, s.m_vTransform.z - 0.15f));
        if (!sub) return 0;
        sub->m_vScale = s.m_vScale * row.fScale;
        if (row.fRange != 0) sub->m_fRange = row.fRange;
        if (row.szSubName) sub->SetName(row.szSubName);
        sub->m_vMoveDelta.x = 0;
        sub->m_iLifeTick = 0;
        sub->m_bAnimationHold = sub->m_bAnimationEnd = 1;
        // The sub-shot gets the full AP and HP of its parent, not a share.
        sub->m_fAP = s.m_fAP;
        sub->m_fHP = s.m_fHP;
        SetSubShoot(s, *sub, &s);
        sub->m_iShootMotion = s.GetMotion();
    }
    return 0;
}

int OnHero59(CXShoot& s) {
    Sound(s, 19, 1);
    Sound(s, 4, 5);
    Sound(s, 18, 11);
    // The sounds above are requested on each tick, but the sub-shot and the effect below must
    // appear once per frame.
    if (s.m_iFrameStepTick != 0) return 0;
    const float d = Dir(s), k = s.m_vScale.x;
    if (s.GetFrame() == 11) {
        // The distances grow with the scale: at 1.5 the sub-shot starts 300 ahead and 120 up.
        const PVRTVec3 p(s.m_vTransform.x + 200 * d * k, s.m_vTransform.y - 80 * k, s.m_vTransform.z - 0.15f);
        if (CXShoot* sub = s.CreateSubShoot(23, p)) {
            sub->m_vMoveDelta.x = 40 * d;
            sub->m_vScale = s.m_vScale;
            sub->m_bAnimationHold = sub->m_bAnimationEnd = 0;
            // The sub-shot carries 30 percent of AP and HP, cut to a whole number: 1000 gives 300,
            // 5 gives 1.
            sub->m_fAP = static_cast<int64_t>(0.3 * static_cast<double>(s.m_fAP));
            sub->m_fHP = static_cast<int64_t>(0.3 * static_cast<double>(s.m_fHP));
            plat::LogDebug("((CXShoot*)pObj)->m_fAP, %lld", static_cast<long long>(sub->m_fAP));
            plat::LogDebug("((CXShoot*)pObj)->m_fHP, %lld", static_cast<long long>(sub->m_fHP));
            sub->m_iLifeTick = 100;
            SetSubShoot(s, *sub, s.GetOwner());
            sub->m_iShootMotion = 11;
            sub->m_fRange = 1200;
            sub->m_bFollowUp = 1;
        }
    } else if (s.GetFrame() == 1) {
        if (CXFx* fx = s.CreateShootFx(-1, 24, s.m_vTransform - PVRTVec3(0, 0, 0.15f))) {
            fx->m_vScale = s.m_vScale * 0.6f;
            fx->m_iDeleteTick = 0;
            fx->m_bHoldLastFrame = fx->m_bDeleteAnimationEnd = 1;
            fx->m_bDeleteAlpha = 1;
        }
    }
    return 0;
}

// "Hero11-Shoot-01" and "Hero49-Shoot-02" fade as they fall.
void FallingFade(CXShoot& s) {
    float& a = s.m_XRenderDESC.fAlpha;
    // From full alpha, 255, the shot is gone after 17 ticks. At 0 the duplicate's blend is
    // switched off too.
    a = std::max(a - 15, 0.0f);
    if (a == 0) s.m_iDupBlend = 0;
}

// Saves the velocity for the follow-ups unless a delayed start still waits.
void KeepVelocity(CXShoot& s) {
    if (s.m_iStartTick == 0) s.m_vStartMoveDelta = s.m_vMoveDelta;
}

// "Hero23_Shoot03": one dust or debris particle a frame from inside its collide box.
int OnHero23Debris(CXShoot& s) {
    const float w = s.m_vCollide.x, h = s.m_vCollide.y;
    // Larger boxes throw larger debris: 100 by 80 gives 0.8, and the limits keep the factor
    // between 0.5 and 1.2.
    const float L = std::clamp(w * h / 10000, 0.5f, 1.2f);
    const int iw = static_cast<int>(w);
    const float x = s.m_vTransform.x + static_cast<float>(CXShoot::RandMod(iw)) - static_cast<float>(iw / 2);
    // Two independent draws choose one of four particle kinds. The first also decides the height:
    // a particle starts somewhere up to L times the box height above the shot, or level with it.
    const bool b60 = CXSurface::IsRandom(100, 60), b80 = CXSurface::IsRandom(100, 80);
    const float fLift = static_cast<float>(CXShoot::RandMod(static_cast<int>(L * h)));
    const PVRTVec3 p(x, s.m_vTransform.y - (b60 ? fLift : 0), s.m_vTransform.z - 0.15f);
    CXFx* fx = nullptr;
    float k = 0, vy = 0;
    if (b60 && b80) {
        fx = s.CreateShootFx(604, 0, p);
        k = L * (0.35f + 0.1f * static_cast<float>(std::rand() % 7)) * 1.25f;
        vy = -static_cast<float>(std::rand() % 10 + 5) * 0.5f;
    } else if (b60) {
        fx = s.CreateShootFx(604, 3, p);
        k = 0.5f;
        vy = -static_cast<float>(std::rand() % 10 + 5) * 0.5f;
    } else if (b80) {
        fx = s.CreateShootFx(604, 1, p);
        k = L * (0.4f + 0.1f * static_cast<float>(std::rand() % 7)) * 1.25f;
        vy = -static_cast<float>(std::rand() % 6 + 3) * 0.5f;
    } else {
        fx = s.CreateShootFx(628, 2, p);
        k = 0.4f + 0.1f * static_cast<float>(std::rand() % 7);
        vy = -static_cast<float>(std::rand() % 6) - 3;
    }
    if (!fx) return 0;
    // A base scale of 0 counts as not set; multiplying by it would make the particle vanish.
    if (s.m_vScaleBase.x != 0) k *= s.m_vScaleBase.x;
    fx->m_vScale = PVRTVec3(k, k, k);
    fx->m_vMoveDelta.y = vy;
    fx->m_iDeleteTick = 0;
    fx->m_bDeleteAlpha = 1;
    return 0;
}

// Whether the current frame of a sprite carries an attack rectangle (either of its two).
bool HasAttackRect(const CXPlayer& p) {
    const VXSPRITEFRAME* f = p.GetCurrentFrame();
    if (!f) return false;
    for (int i = 0; i < 2; ++i)
        if (f->rcBoxRight[i] != f->rcBoxLeft[i] && f->rcBoxBottom[i] != f->rcBoxTop[i]) return true;
    return false;
}

void StopMaster(CXPlayer& m, int iMotion) {
    m.SetMotion(iMotion);
    m.m_vMoveDelta = PVRTVec3();
}

// "Suits19-Shoot-09" carries the unit wearing the suit: hidden inside it while it strikes.
int OnSuitCarry(CXShoot& s) {
    CXPlayer* M = s.GetFollowed();
    if (!M) {
        s.RemoveSelf(false);
        return 1;
    }
    // The shot is enabled just in frames that carry an attack rectangle. In the others OnCollide
    // returns at once.
    s.m_bEnable = HasAttackRect(s) ? 1 : 0;
    const int f = s.GetFrame();
    if (f >= 5 && f <= 24) {
        // Repeated on each tick of the strike, so that nothing else moves the unit or changes its
        // motion while it is hidden.
        StopMaster(*M, 1);
        M->m_iSuitState = 3;
        M->m_bDraw = 0;
        M->m_fAttackRate = M->m_fAttackRateBase;
        s.m_vLinkOffset.z = -0.001f;
    } else {
        s.m_vLinkOffset.z = 0.001f;
        M->m_bDraw = 1;
        M->m_iSuitState = 2;
        if (f < 5) StopMaster(*M, 1);
        // The release runs on the first tick of frame 25; repeating it would restart the unit's
        // motion and reset its height. The unit takes the suit's height, so that it continues from
        // where the suit carried it.
        if (f == 25 && s.m_iFrameStepTick == 0) {
            M->m_iSuitState = 4;
            StopMaster(*M, 5);
            M->m_fFallAngle = 180;
            M->m_vTransform.y = s.m_vTransform.y + s.m_vLinkOffset.y;
            s.m_vFollowMaster = PVRTVec3();
        }
        s.m_vTransform.z = M->m_vTransform.z + 0.001f;
    }
    // The suit doesn't outlive its unit.
    if (M->m_fHP == 0) s.RemoveSelf(false);
    return 0;
}

// "Shoot-Attack_Shield01" shows with the frames of its master's master and goes when that one dies.
int OnAttackShield(CXShoot& s) {
    CXPlayer* M = s.GetFollowed();
    if (!M) return 1;
    // The master's own followed unit comes first, and its owner is the fallback. If there is
    // neither, the shield stays visible and waits.
    CXPlayer* MM = M->GetFollowed() ? M->GetFollowed() : M->GetOwner();
    s.m_bDraw = 1;
    if (!MM) return 0;
    if (const VXSPRITEFRAME* f = MM->GetCurrentFrame())
        if (f->iModuleStart == f->iModuleEnd) s.m_bDraw = 0;
    if (MM->m_fHP == 0) s.RemoveSelf(false);
    return 0;
}

// "Shoot_Base_Weapon01" throws sparks that ride on it.
int OnBaseWeaponSparks(CXShoot& s) {
    if (s.IsDeactive() || s.m_fHP == 0) return 0;
    s.m_vTransform.y = std::min(s.m_vTransform.y, CXPlayer::c_fGround);
    // One spark every fourth tick, and none once the shot is ending or out of HP.
    if (s.m_iCurTick % 4 != 0) return 0;
    CXFx* fx = s.CreateShootFx(601, 9, s.m_vTransform - PVRTVec3(0, 0, 0.1f));
    if (!fx) return 0;
    fx->m_vScale = PVRTVec3(0.5f, 0.5f, 0.5f);
    fx->SetFlip(std::rand() % 2);
    fx->m_bDeleteAlpha = 1;
    // Owned by and following the shot, so the link offset below is measured from it and the spark
    // moves along with it.
    fx->SetOwner(&s);
    fx->SetFollowed(&s);
    fx->SetTargetSlave();
    fx->m_XRenderDESC.iBlend = 2;
    fx->m_XRenderDESC.vColor = PVRTVec4(1, 1, 0, 1);
    fx->m_iDeleteTick = 0;
    fx->m_bKeepLinked = 1;
    fx->m_bHoldLastFrame = 0;
    fx->m_bDeleteAnimationEnd = 1;
    // The spread covers 90 percent of the box, and the minimum of 10 keeps the modulus below away
    // from zero for a tiny box.
    const int a = std::max(static_cast<int>(0.9f * s.m_vCollide.x), 10);
    const int b = std::max(static_cast<int>(0.9f * s.m_vCollide.y), 10);
    // A box 100 wide gives -45 to 44. The y below runs from -b to -1, so the sparks sit above the
    // shot's own y.
    float ox = static_cast<float>(std::rand() % a - a / 2);
    if (s.IsFlip()) ox = -ox;
    fx->m_vLinkOffset = PVRTVec3(ox, static_cast<float>(std::rand() % b - b), 0);
    return 0;
}

using NamedStep = int (*)(CXShoot&);

const XFrameVelocity c_RangerPink[] = {{0, 1, 10, 0}, {2, 3, 20, -15}, {4, 5, 20, 15},
                                       {6, 7, 0, 0},  {8, 9, 20, -15}, {10, 10, 0, 0}};
const XFrameVelocity c_RangerYellow[] = {{0, 1, 0, 0},  {2, 3, 30, 0}, {4, 4, 0, 0},
                                         {5, 6, 30, 0}, {7, 7, 20, 0}, {8, 8, 0, 0}};
const XFrameVelocity c_RangerBlue[] = {{0, 1, 0, 0},  {2, 3, 30, 0}, {4, 5, 20, 0}, {6, 7, 30, 0},
                                       {8, 8, 20, 0}, {9, 9, 10, 0}, {10, 10, 0, 0}};
// Frames 0 to 2, 8 and 9 have no row. The step passes false for bKeepUnlisted, so the shot stands
// still in them.
const XFrameVelocity c_RangerBlack[] = {{3, 4, 30, -15}, {5, 7, 20, 0}, {10, 12, 30, 0}};
const XFrameVelocity c_Hero29[] = {{8, 14, 30, 0}, {15, 15, 20, 0}, {16, 20, 10, 0}};

template <size_t N> void Velocity(CXShoot& s, const XFrameVelocity (&rows)[N], bool bKeepUnlisted) {
    VelocityByFrame(s, rows, static_cast<int>(N), bKeepUnlisted);
}

// Looks four ticks ahead, so the shot ends before it reaches the ground: at speed 30 it is removed
// within 120 of the line. Its y isn't moved to the ground. szLog must be a format with one
// floating-point field.
int MeteorGround(CXShoot& s, const char* szLog) {
    if (s.m_vTransform.y + 4 * s.m_vMoveDelta.y > CXPlayer::c_fGround) {
        s.RemoveSelf(true);
        plat::LogDebug(szLog, s.m_vTransform.y);
    }
    return 0;
}

// Unlike MeteorGround this waits until the line is crossed and then puts the shot on it, so the
// end is at ground height.
int NuclearGround(CXShoot& s, const char* szLog) {
    if (s.m_vTransform.y > CXPlayer::c_fGround) {
        s.m_vTransform.y = CXPlayer::c_fGround;
        s.RemoveSelf(true);
        plat::LogDebug(szLog, s.m_vTransform.y);
    }
    return 0;
}

void SetBattleItem(CXShoot& s, int v) {
    if (XBattleWorld* w = s.GetWorld()) w->m_iCurrentID = v;
}

int EnemyGround(CXShoot& s, int iCount, bool bLift) {
    const float G = GroundMid(s);
    // Tests where this tick's move would take the shot, so it is caught before its box sinks into
    // the ground.
    if (s.m_vTransform.y + s.m_vMoveDelta.y <= G) return 0;
    if (bLift) s.m_bFollowUp = 0;
    // Kept for the lift below, because the next line clears the velocity.
    const float vy = s.m_vMoveDelta.y;
    s.m_vMoveDelta = PVRTVec3();
    s.m_XMotionDamage.Reset();
    s.m_pHoldObj.Reset();
    // One tick's fall above the resting height: with a resting height of 480 and a speed of 20 the
    // shot ends at 460.
    if (bLift) s.m_vTransform.y = G - vy;
    s.RemoveSelf(true);
    s.SetParticleCollideGround(s.m_vTransform, s.IsFlip() ? 1.0f : -1.0f, 0, 0, iCount, 0, 1, 1, PVRTVec3(1, 1, 1));
    return 0;
}

// Finds a shot's behaviour by its exact name; the table is built once, on the first call. A step
// returns 0 to let OnMoveTarget go on and nonzero to end it for this tick. Having an entry also
// turns off the default removal below the ground line, so a new entry must handle the ground
// itself if the shot is meant to end there.
const std::unordered_map<std::string, NamedStep>& NamedSteps() {
    static const std::unordered_map<std::string, NamedStep> steps = {
        {"Shoot-Normal-Down-Ninja",
         [](CXShoot& s) {
             const int m = s.GetMotion();
             // Motions 190, 191 and 192 use waves 10, 11 and 12.
             if (m >= 190 && m <= 192) Sound(s, 10 + (m - 190), 7);
             return 0;
         }},
        {"Shoot-Ranger-Pink",
         [](CXShoot& s) {
             Sound(s, 11, 8);
             Velocity(s, c_RangerPink, true);
             return 0;
         }},
        {"Shoot-Ranger-Yellow",
         [](CXShoot& s) {
             Sound(s, 11, 5);
             Velocity(s, c_RangerYellow, true);
             return 0;
         }},
        {"Shoot-Ranger-Blue",
         [](CXShoot& s) {
             Sound(s, 11, 6);
             Velocity(s, c_RangerBlue, true);
             return 0;
         }},
        {"Shoot-Ranger-Black",
         [](CXShoot& s) {
             Sound(s, 11, 10);
             Velocity(s, c_RangerBlack, false);
             return 0;
         }},
        {"Hero29-Shoot",
         [](CXShoot& s) {
             Velocity(s, c_Hero29, false);
             return 0;
         }},
        {"Hero17_Shoot03",
         [](CXShoot& s) {
             if (!Even(s)) return 0;
             if (CXFx* fx = s.CreateShootFx(-1, s.GetMotion(), s.m_vTransform + PVRTVec3(0, 0, 0.1f))) {
                 fx->m_vScale = s.m_vScale;
                 fx->m_XRenderDESC.iBlend = 9;
                 fx->m_vRotate.z = s.m_vRotate.z;
                 fx->SetDeleteAlpha(7);
                 fx->m_bDeactive = 0;
                 fx->m_iDeleteTick = 1;
                 fx->m_bDeleteAlpha = fx->m_bHoldLastFrame = 1;
             }
             return 0;
         }},
        {"Hero20_Shoot02",
         [](CXShoot& s) {
             // Starts at tick 4 and then drops a copy every second tick, so none appear right at
             // the muzzle.
             if (s.m_iCurTick >= 3 && Even(s)) Trail(s, 26, 5, 13);
             return 0;
         }},
        {"Hero22_Shoot01",
         [](CXShoot& s) {
             if (s.m_iCurTick >= 3 && Even(s)) Trail(s, 23, 5, 13);
             return 0;
         }},
        {"Box57_Shoot01",
         [](CXShoot& s) {
             if (s.m_iCurTick >= 3 && Even(s)) Trail(s, 7, 5, 13);
             return 0;
         }},
        {"Hero23_Shoot01",
         [](CXShoot& s) {
             const int64_t t = s.m_iCurTick;
             if (t <= 17) {
                 // The shot is first thrown up. Once it has been falling for more than one tick it
                 // is halted in the air with motion 42. The jump data must be cleared as well, or
                 // OnMoveJumpDamaged could feed it back into the movement.
                 if (s.m_XMotionDamage.vJump.y > 0 && s.m_XMotionDamage.iJumpTick > 1) {
                     if (s.GetMotion() == 22) s.SetMotion(42);
                     s.m_vMoveDelta = PVRTVec3();
                     s.m_XMotionDamage.Reset();
                     s.m_pHoldObj.Reset();
                 }
             } else if (t == 18) {
                 // At tick 18 the second flight starts with the velocity saved in
                 // m_vStartMoveDelta, turned along its path. The trail begins on the same tick.
                 s.SetMotion(22);
                 s.m_bRotatePath = 1;
                 s.m_vMoveDelta = s.m_vStartMoveDelta;
                 s.m_bFaceMove = 1;
             }
             if (t >= 18 && Even(s)) Trail(s, 23, 5, 13);
             return 0;
         }},
        {"Hero02-Shoot",
         [](CXShoot& s) {
             if (Even(s)) Ghost(s, 14);
             return 0;
         }},
        {"Hero05-Shoot",
         [](CXShoot& s) {
             if (Even(s)) Ghost(s, 14);
             return 0;
         }},
        {"Hero03-Shoot-Missile",
         [](CXShoot& s) {
             if (Even(s)) Ghost(s, -1);
             return 0;
         }},
        {"Hero46-Shoot-03",
         [](CXShoot& s) {
             Sound(s, 29, 4);
             return 0;
         }},
        {"Hero50-Shoot01",
         [](CXShoot& s) {
             s.m_vScale += PVRTVec3(0.1f, 0.1f, 0.1f);
             // The step can overshoot, so the size is cut back to the base: with a base of 1, a
             // start of 0.25 reaches 0.95 after seven ticks and 1 on the eighth.
             if (s.m_vScale.x > s.m_vScaleBase.x) s.m_vScale = PVRTVec3(1, 1, 1) * s.m_vScaleBase.x;
             return 0;
         }},
        {"Enemy09_Shoot01",
         [](CXShoot& s) {
             // Smoke is left every second tick, and just while the missile is both dropped and
             // flying straight.
             if (s.m_bMissileDrop && s.m_bMissileStraight && Even(s))
                 if (CXFx* fx = s.CreateShootFx(604, 0, s.m_vTransform)) {
                     const float k = (0.35f + 0.1f * static_cast<float>(std::rand() % 7)) * 1.2f * s.m_vScale.x;
                     fx->m_vScale = PVRTVec3(k, k, k);
                     fx->m_iDeleteTick = 0;
                     fx->m_bDeleteAlpha = 1;
                     fx->m_vMoveDelta.y = -static_cast<float>(std::rand() % 10 + 5) * 0.1f;
                 }
             return EnemyGround(s, 10, false);
         }},
        {"Enemy25_Shoot01", [](CXShoot& s) { return EnemyGround(s, 10, false); }},
        {"Enemy71_Shoot01", [](CXShoot& s) { return EnemyGround(s, 5, true); }},
        {"Shoot_ID_SPRITE_NUCLEARBOMB_Exp",
         [](CXShoot& s) {
             SetBattleItem(s, 7);
             return 0;
         }},
        {"Shoot-ID_SPRITE_METEOR", [](CXShoot& s) { return MeteorGround(s, "Shoot-ID_SPRITE_METEOR, %.2f"); }},
        {"eShoot-ID_SPRITE_METEOR", [](CXShoot& s) { return MeteorGround(s, "eShoot-ID_SPRITE_METEOR, %.2f"); }},
        {"Hero46-Shoot03", [](CXShoot& s) { return MeteorGround(s, "Hero46-Shoot03, %.2f"); }},
        {"Shoot-ID_SPRITE_ZOMBIEBOMB", [](CXShoot& s) { return CXShoot::OnZombieTrail(s); }},
        {"eShoot-ID_SPRITE_ZOMBIEBOMB", [](CXShoot& s) { return CXShoot::OnZombieTrail(s); }},
        {"Hero11-Shoot-03",
         [](CXShoot& s) {
             if (s.m_vTransform.y + s.m_vMoveDelta.y > GroundMid(s)) StopAtGround(s, GroundMid(s));
             return 0;
         }},
        {"Hero40-Shoot02",
         [](CXShoot& s) {
             // Measured from the ground line and not from the resting height of the middle, so
             // this shot's position itself ends on the line.
             if (s.m_vTransform.y + s.m_vMoveDelta.y > CXPlayer::c_fGround) StopAtGround(s, CXPlayer::c_fGround);
             return 0;
         }},
        {"Hero49-Shoot-03",
         [](CXShoot& s) {
             if (s.m_iCurTick == 0) Sound(s, 38, 1);
             return 0;
         }},
        {"Base02-Shoot-Straight",
         [](CXShoot& s) {
             // No smoke for a shot launched at an angle. Up to m_iActiveTick there is a puff every
             // second tick, afterwards one every tick.
             if (s.m_fLaunchAngle != 0 || (s.m_iCurTick % 2 == 1 && s.m_iCurTick <= s.m_iActiveTick)) return 0;
             CXFx* fx = Puff(s, 44, 1, 3);
             if (!fx) return 0;
             // A shot that isn't moving puffs 40 units behind itself, scaled with its size. A
             // moving one leaves wide, flat puffs that join into a streak.
             if (s.m_vMoveDelta.x == 0) {
                 fx->m_vTransform.x -= 40 * s.m_vScale.x * Dir(s);
                 fx->m_vTransform.z -= 0.15f;
             } else {
                 fx->m_vScale.x *= 1.2f;
                 fx->m_vScale.y *= 0.5f;
             }
             // Of the short-lived puffs, those made on ticks 0, 10, 20 and so on get the fade.
             fx->m_bDeleteAlpha = s.m_iCurTick % 10 == 0 ? 1 : 0;
             return 0;
         }},
        {"Base02-Shoot-Missile",
         [](CXShoot& s) {
             if (Even(s))
                 if (CXFx* fx = Puff(s, 44, 1, 3)) fx->m_bDeleteAlpha = s.m_iCurTick % 10 == 0 ? 1 : 0;
             return 0;
         }},
        {"Mechanic01-Shoot-Missile",
         [](CXShoot& s) {
             if (Even(s))
                 if (CXFx* fx = Puff(s, 13, 1, 3)) fx->m_bDeleteAlpha = 1;
             return 0;
         }},
        {"Hero11-Shoot-01",
         [](CXShoot& s) {
             FallingFade(s);
             if (s.m_vTransform.y + s.m_vMoveDelta.y > GroundMid(s)) {
                 // Hitting the ground cancels the follow-ups, so this has to be cleared before the
                 // shot is removed.
                 s.m_bFollowUp = 0;
                 StopAtGround(s, GroundMid(s));
             }
             return 0;
         }},
        {"Hero49-Shoot-02",
         [](CXShoot& s) {
             if (CXFx* fx = Puff(s, 40, 1, 3)) fx->m_bDeleteAlpha = 1;
             FallingFade(s);
             if (s.m_vTransform.y + s.m_vMoveDelta.y > GroundMid(s)) {
                 s.m_bFollowUp = 0;
                 // Must come before StopAtGround, or a zero velocity would be saved for the
                 // follow-ups.
                 KeepVelocity(s);
                 StopAtGround(s, GroundMid(s));
                 Sound(s, 17, -1, 0.5f);
             }
             return 0;
         }},
        {"Hero49-Shoot02",
         [](CXShoot& s) {
             if (s.m_vTransform.y + s.m_vMoveDelta.y > GroundMid(s)) {
                 s.m_bFollowUp = 0;
                 KeepVelocity(s);
                 StopAtGround(s, GroundMid(s));
             }
             return 0;
         }},
        {"Shoot-AttackEnemy11",
         [](CXShoot& s) {
             // Lives as long as its master stays in motion 10. Without a master this test doesn't
             // end it.
             if (CXPlayer* m = s.GetFollowed(); m && m->GetMotion() != 10) s.RemoveSelf(false);
             return 0;
         }},
        {"Shoot-ID_SPRITE_NUCLEARBOMB",
         [](CXShoot& s) {
             SetBattleItem(s, 7);
             return NuclearGround(s, "ID_SPRITE_NUCLEARBOMB, %.2f");
         }},
        {"eShoot-ID_SPRITE_NUCLEARBOMB", [](CXShoot& s) { return NuclearGround(s, "eID_SPRITE_NUCLEARBOMB, %.2f"); }},
        {"Hero34-Shoot29", [](CXShoot& s) { return OnHero34(s, c_SubShootRows[0]); }},
        {"Hero34-Shoot30", [](CXShoot& s) { return OnHero34(s, c_SubShootRows[1]); }},
        {"Hero34-Shoot31", [](CXShoot& s) { return OnHero34(s, c_SubShootRows[2]); }},
        {"Hero49-Shoot01",
         [](CXShoot& s) {
             static const int frames[] = {16, 19, 22, 25, 28, 30, 41, 44, 47, 50, 56, 59, 62, 66, 69, 72};
             for (int f : frames)
                 Sound(s, 30, f);
             return 0;
         }},
        {"Hero59-Shoot02", OnHero59},
        {"Hero23_Shoot03", OnHero23Debris},
        {"Suits19-Shoot-09", OnSuitCarry},
        {"Shoot-Attack_Shield01", OnAttackShield},
        {"Shoot_Base_Weapon01", OnBaseWeaponSparks},
        {"Shoot_Base_Weapon02",
         [](CXShoot& s) {
             s.m_vTransform.y = std::min(s.m_vTransform.y, CXPlayer::c_fGround);
             // The remaining life in steps of 30 ticks, cut to a whole number: 95 ticks left give
             // 3.
             s.m_iDropValue = static_cast<int>((s.m_iLifeTick - s.m_iCurTick) / 30);
             return 0;
         }},
        // Named shots that fall through the ground line on purpose.
        {"Shoot-Special-Player02", [](CXShoot&) { return 0; }},
        {"Shoot-Special-Player07", [](CXShoot&) { return 0; }},
        {"Shoot-Special-Player08", [](CXShoot&) { return 0; }},
        {"Enemy56_Shoot01", [](CXShoot&) { return 0; }},
        {"Shoot_CollideBottom", [](CXShoot&) { return 0; }},
        {"Hero11-Shoot-02", [](CXShoot&) { return 0; }},
    };
    return steps;
}

} // namespace

int CXShoot::OnZombieTrail(CXShoot& s) {
    const int64_t t = s.m_iCurTick;
    // Smoke at ticks 11, 20, 29 and so on, while the shot runs. In its opening and closing motions
    // OnAnimationShoot leaves it without sideways speed, so there is no trail then.
    if (s.m_vMoveDelta.x == 0 || t < 11 || (t - 11) % 9 != 0) return 0;
    CXFx* fx = s.CreateShootFx(-1, 3, s.m_vTransform);
    if (!fx) return 0;
    fx->m_pBitmap = nullptr;
    fx->m_vScale = s.m_vScale * 0.7f;
    fx->SetInitialAlpha(19);
    fx->SetDeleteAlpha(19);
    fx->m_iDeleteTick = 30;
    fx->m_bHoldLastFrame = 1;
    return 0;
}

// Runs the fade-in first, then the named step or the default ground test, and last turns a spent
// homing shot into a straight one. A step that returns nonzero, or a fade-in cut short by
// m_iInitialAlpha, ends the tick before the later parts.
void CXShoot::OnMoveTarget() {
    const int64_t t = m_iCurTick;
    XRenderDESC& d = m_XRenderDESC;
    if (m_iInitialAlphaMode >= 5 && m_iInitialAlphaMode <= 19) {
        // The blend number follows the tick: 5 at tick 0, 19 at tick 14, and back to normal at
        // tick 15. m_iInitialAlpha can end this sooner: a value of 10 stops it at tick 5.
        d.iBlend = d.iBlendEx = static_cast<int>(t + 5);
        if (m_iInitialAlpha != 0 && t + 5 >= m_iInitialAlpha) {
            d.iBlend = 0;
            m_iInitialAlphaMode = 0;
            return;
        }
        if (t >= 15) {
            d.iBlend = 0;
            m_iInitialAlphaMode = 0;
        }
    } else if (m_iInitialAlphaMode == 3) {
        d.iBlend = d.iBlendEx = m_iDeleteAlpha;
        // Gains 10 alpha a tick and reaches full 255 at tick 26. A limit of 120 is passed at tick
        // 13, where the alpha settles at 120 and stays.
        d.fAlpha = static_cast<float>(10 * t);
        if (m_iInitialAlpha != 0 && 10 * t > m_iInitialAlpha) {
            d.fAlpha = static_cast<float>(m_iInitialAlpha);
            m_iInitialAlphaMode = 0;
            return;
        }
        if (t >= 26) {
            d.fAlpha = 255;
            m_iInitialAlphaMode = 0;
        }
    }
    const auto& steps = NamedSteps();
    const auto it = steps.find(m_szName);
    if (it != steps.end()) {
        if (it->second(*this)) return;
    } else if (m_vTransform.y > c_fGround) {
        // The default for names without an entry: once below the ground line the shot ends, and
        // nothing more is done for it this tick.
        RemoveSelf(true);
        return;
    }
    // A hit type 1 shot without AP stops steering. The flag makes the switch happen once. The
    // speed is the move speed, or the jump speed if that is 0, and at least 5 so that the shot
    // doesn't hang in place.
    if (m_iHitType == 1 && m_fAP == 0 && !m_bMissileStraight) {
        m_bMissileStraight = 1;
        SetStraightSpeed(std::max(m_fMoveSpeed != 0 ? m_fMoveSpeed : m_fJumpSpeed, 5.0f));
    }
}
