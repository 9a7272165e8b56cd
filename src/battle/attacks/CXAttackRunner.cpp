// The attack-script runner: gate, standard blocks, frame events, and the shot and effect recipes.
#include "battle/attacks/CXAttackRunner.h"

#include "battle/attacks/CXEnemyBlocks.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/enemies/XEnemyScripts.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "platform/Log.h"
#include "state/CXGameUIPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool In(int m, int lo, int hi) {
    return m >= lo && m <= hi;
}

// The position of a recipe: the unit's, moved by a forward/up/depth offset in the unit's scale.
PVRTVec3 Place(const XScriptCtx& c, const PVRTVec3& off, float fDepth) {
    // c.s carries the facing, so x is forward; up lowers y. fDepth is taken off unscaled. With
    // scale 2, c.s -1, offset 10,5,1 and depth 3 the position moves by -20, -10 and -1.
    const CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    PVRTVec3 p = u.m_vTransform;
    p.x += c.s * off.x * sx;
    p.y -= off.y * sx;
    p.z += off.z * sx - fDepth;
    return p;
}

} // namespace

void CXAttackRunner::LogNoObject(int iType) {
    static int s_iLogged = 0;
    // Holds just the last type logged, so one type failing on every tick logs once, while types 5,
    // 6, 5 in turn log three times.
    if (s_iLogged == iType) return;
    s_iLogged = iType;
    plat::LogWarning("CXAttackRunner, no object for type %d", iType);
}

// Player numbers 26 to 45 and 58 have no case and give null, as does a family that is neither
// player nor enemy, so the result must be tested.
const XAttackScript* CXAttackRunner::GetScript(int iFamily, int iNumber) {
    if (iFamily == CXPlayer::SCRIPT_PLAYER) {
        switch (iNumber) {
        case 1: return &GetHeroScript01();
        case 2: return &GetHeroScript02();
        case 3: return &GetHeroScript03();
        case 4: return &GetHeroScript04();
        case 5: return &GetHeroScript05();
        case 6: return &GetHeroScript06();
        case 7: return &GetHeroScript07();
        case 8: return &GetHeroScript08();
        case 9: return &GetHeroScript09();
        case 10: return &GetHeroScript10();
        case 11: return &GetHeroScript11();
        case 12: return &GetHeroScript12();
        case 13: return &GetHeroScript13();
        case 14: return &GetHeroScript14();
        case 15: return &GetHeroScript15();
        case 16: return &GetHeroScript16();
        case 17: return &GetHeroScript17();
        case 18: return &GetHeroScript18();
        case 19: return &GetHeroScript19();
        case 20: return &GetHeroScript20();
        case 21: return &GetHeroScript21();
        case 22: return &GetHeroScript22();
        case 23: return &GetHeroScript23();
        case 24: return &GetHeroScript24();
        case 25: return &GetHeroScript25();
        case 46: return &GetHeroScript46();
        case 47: return &GetHeroScript47();
        case 48: return &GetHeroScript48();
        case 49: return &GetHeroScript49();
        case 50: return &GetHeroScript50();
        case 51: return &GetHeroScript51();
        case 52: return &GetHeroScript52();
        case 53: return &GetHeroScript53();
        case 54: return &GetHeroScript54();
        case 55: return &GetHeroScript55();
        case 56: return &GetHeroScript56();
        case 57: return &GetHeroScript57();
        case 59: return &GetHeroScript59();
        case 60: return &GetHeroScript60();
        case 61: return &GetHeroScript61();
        case 62: return &GetHeroScript62();
        default: return nullptr;
        }
    }
    if (iFamily == CXPlayer::SCRIPT_ENEMY) return GetEnemyScript(iNumber);
    return nullptr;
}

const XMotionRow* CXAttackRunner::FindRow(const XAttackScript& sc, int iMotion) {
    // The script's own rows come first, so a row here hides a shared one for the same motion.
    for (const XMotionRow& r : sc.motions)
        if (r.iMotion == iMotion) return &r;
    for (const XMotionRow& r : sc.shared)
        if (r.iMotion == iMotion) return &r;
    return nullptr;
}

// The count is the highest frame a sound or event names, plus one: a sound on frame 7 and an event
// over frames 3 to 12 give 13. Negative frames add nothing, and a motion without a row gives 0.
int CXAttackRunner::GetNamedFrameCount(const XAttackScript& sc, int iMotion) {
    int n = 0;
    if (const XMotionRow* r = FindRow(sc, iMotion)) {
        for (const XScriptSound& w : r->sounds)
            if (w.iWave >= 0) n = std::max(n, w.iFrame + 1);
        for (const XScriptEvent& e : r->events) {
            n = std::max(n, std::max(e.iFrame, e.iLastFrame) + 1);
            if (e.fn == CXFighterBlocks::Loop) n = std::max(n, static_cast<int>(e.b) + 1);
        }
    }
    return n;
}

int CXAttackRunner::GetNamedFrameCount(int iType, int iMotion) {
    const CXPlayer::XAttackScriptRow row = CXPlayer::GetAttackScriptRow(iType);
    const XAttackScript* sc = GetScript(row.iFamily, row.iNumber);
    // Types the dispatch leaves out may still have a special-unit script for their sheets.
    if (!sc) sc = GetSpecialUnitScript(iType);
    return sc ? GetNamedFrameCount(*sc, iMotion) : 0;
}

// With iCheck 0 a type passes untested unless the script sets bAlwaysTest. Otherwise it must be
// the script's own type or stand in the admitted list.
bool CXAttackRunner::IsAdmitted(const XAttackScript& sc, int iType, int iCheck) {
    if (iCheck == 0 && !sc.bAlwaysTest) return true;
    if (iType == sc.iOwnType) return true;
    for (int t : sc.admitted)
        if (t == iType) return true;
    return false;
}

// An event must fit both the animation frame and the tick within it. iFrame 4 with iLastFrame 6
// covers frames 4, 5 and 6; without a last frame iFrame must match exactly, and when both are
// negative any frame will do.
bool CXAttackRunner::IsDue(const XScriptCtx& c, const XScriptEvent& e) {
    if (e.iLastFrame >= 0) {
        if (c.iFrame < e.iFrame || c.iFrame > e.iLastFrame) return false;
    } else if (e.iFrame >= 0 && e.iFrame != c.iFrame) {
        return false;
    }
    switch (e.eWhen) {
    case EScriptWhen::First: return c.iTick == 0;
    case EScriptWhen::Every: return true;
    case EScriptWhen::End: return c.bFrameEnd;
    // The limit is included: iTicks 2 means ticks 0, 1 and 2.
    case EScriptWhen::Ticks: return c.iTick <= e.iTicks;
    // Bit n stands for tick n, so iTicks 5 (binary 101) is due on ticks 0 and 2. The bound of 31
    // keeps the shift within the int.
    case EScriptWhen::Mask: return c.iTick >= 0 && c.iTick < 31 && ((e.iTicks >> c.iTick) & 1) != 0;
    }
    return false;
}

// D0 is D with the movement stopped first. S stops the movement but leaves the dash flags and the
// down hit alone. All three go on to the two reaction flags at the end, which None skips by
// returning.
void CXAttackRunner::SetUp(CXPlayer& u, EScriptSetUp eSetUp) {
    switch (eSetUp) {
    case EScriptSetUp::None: return;
    case EScriptSetUp::S: u.m_vMoveDelta = PVRTVec3(); break;
    case EScriptSetUp::D0: u.m_vMoveDelta = PVRTVec3(); [[fallthrough]];
    case EScriptSetUp::D:
        u.m_bAttackContinuous = 1;
        u.m_bAttackDashMove = 1;
        u.m_iAttackDownHit = 0;
        break;
    }
    u.m_bAttackReactionSoft = 1;
    u.m_bAttackReaction = 1;
}

// Runs one tick: steps for every motion come first, then the standard blocks, then the row of the
// current motion. A step that returns false ends the call, leaving out what follows. m is read
// once, so a block that switches the motion does not change which row runs.
void CXAttackRunner::Run(CXPlayer& u, const XAttackScript& sc, int iCheck) {
    if (!IsAdmitted(sc, u.m_iType, iCheck) || (!u.m_bActive && sc.bNeedsActive)) return;
    const int m = u.GetMotion();
    XScriptCtx c{u, u.GetDirect(), u.m_ppTarget[CXPlayer::ID_TARGET_TARGET].As<CXPlayer>(), m};
    if (!sc.everyMotion.empty()) {
        c.iFrame = u.GetFrame();
        c.iTick = u.m_iFrameStepTick;
        c.bFrameEnd = u.IsAnimationFrameEnd() != 0;
        for (const XScriptEvent& e : sc.everyMotion)
            if (IsDue(c, e) && e.fn && !e.fn(c, e)) return;
    }
    if (m < 1 || m > sc.iMotionMax) return;
    // Must come before the hit block, which returns true for motions 32 and 33 and so ends the
    // call.
    if (sc.bWeightedDamping && (m == 32 || m == 33)) CXEnemyBlocks::DampKnockBackWeighted(c);
    if (sc.bHitMotions && RunHitMotion(c, sc.bHitDamping, sc.iHitResetFrame, sc.bHitHoldWait)) return;
    if (sc.bGrabOnContact && (m == 1 || m == 2)) u.SetAttackCollideGrabbed();
    if (sc.pWalk && (m == 2 || m == 3)) RunWalkShape(u, *sc.pWalk);
    if (sc.pJump && (m == 5 || m == 8 || (m == 9 && sc.pJump->bMotion9))) RunJumpFollowUp(c, *sc.pJump);
    if (sc.bBackWalk && m == 28) u.OnMoveAnimationBackWalk(c.pTarget, c.s, 0.7f);
    const XMotionRow* row = FindRow(sc, m);
    if (!row) return;
    // Limited to the first tick of frame 0, so the clip is not reset again on each tick of the
    // attack.
    if (sc.bClipClear && In(m, 10, 21) && u.GetFrame() == 0 && u.m_iFrameStepTick == 0)
        u.ResetDrawAttackClip();
    SetUp(u, row->eSetUp);
    for (const XScriptSound& w : row->sounds)
        if (w.iWave >= 0) u.SetPlayWave(w.iWave, w.iFrame, 0, 3, -1);
    // Read again, because the steps and blocks above may have changed the unit's frame.
    c.iFrame = u.GetFrame();
    c.iTick = u.m_iFrameStepTick;
    c.bFrameEnd = u.IsAnimationFrameEnd() != 0;
    // Order in the row matters: a StepUnderUnit placed before a shot can hold the shot back.
    for (const XScriptEvent& e : row->events)
        if (IsDue(c, e) && e.fn && !e.fn(c, e)) return;
}

// Returns true for the hit motions it handles, even when nothing had to be done this tick, so Run
// stops there and their rows are not reached. f is read once, before the changes of frame below.
bool CXAttackRunner::RunHitMotion(XScriptCtx& c, bool bDamping, int iResetFrame, bool bHoldWait) {
    CXPlayer& u = c.u;
    const int f = u.GetFrame();
    XMotionDamage& d = u.m_XMotionDamage;
    switch (c.iMotion) {
    case 32:
    case 33:
        if (f == (c.iMotion == 32 ? iResetFrame : 2)) u.ResetDamageHitMotion(c.s);
        if (bDamping) CXEnemyBlocks::DampKnockBack(c);
        u.EndDamageHitMotion(c.s);
        return true;
    case 35:
        if (f == 1) {
            u.ResetDamageHitMotion(c.s);
        } else if (f == 0) {
            const int k = d.iJumpState;
            // The jump state picks the frame: 1 or 3 stays on frame 0 with a count of 1, 2 or 4
            // goes to frame 1 with a count of 2. The reset for frame 1 waits for a later tick, as
            // f is still 0 here.
            if (k == 1 || k == 3) {
                u.SetFrame(0);
                u.m_iFrameCount = 1;
            } else if (k == 2 || k == 4) {
                u.SetFrame(1);
                u.m_iFrameCount = 2;
            }
        }
        return true;
    case 36:
        if (f == 0 && bHoldWait && u.m_bHitHold) return true;
        if (f == 0) {
            if (In(d.iJumpState, 1, 4)) {
                // For jump states 1 to 4 the count is cut to 1, and the call ends here as long as
                // IsJumpingAir holds. Only after that does SetAnimationFullFrameNext get its turn.
                u.m_iFrameCount = 1;
                if (u.IsJumpingAir(0)) return true;
            }
            u.SetAnimationFullFrameNext();
        } else if (f >= u.m_iFrameCount - 1) {
            u.ResetDamageHitMotion(c.s);
        }
        return true;
    case 44:
    case 45:
        if (d.iBounce != 0) {
            // A bounce turns the motion into 36. GetFrame is asked after SetMotion, so the count
            // fits the frame the switch left: frame 0 gives 1.
            u.SetMotion(36);
            d.iHit = 1;
            u.m_iFrameCount = u.GetFrame() + 1;
            d.fReduceStep = 0.01f;
        }
        return true;
    default: return false;
    }
}

void CXAttackRunner::RunJumpFollowUp(XScriptCtx& c, const XJumpFollowUp& j) {
    CXPlayer& u = c.u;
    XMotionDamage& d = u.m_XMotionDamage;
    int& q = u.m_iMotionJumpAttack;
    if (d.iJumpTick < 3) return;
    const bool bSide = c.iMotion == 8 || c.iMotion == 9;
    if (bSide) {
        if (j.bSteeredSkip && u.IsControlPlayer()) return;
        const bool bWaits = q != 0 && (q == j.iWait[0] || q == j.iWait[1] || q == j.iWait[2]);
        if (bWaits && d.vJump.y < 0) return;
    }
    // Stays 0 without a target, so both distance tests also ask for c.pTarget; otherwise no target
    // would count as a near one. Depth is left out.
    float fDist = 0;
    if (c.pTarget) {
        const float dx = c.pTarget->m_vTransform.x - u.m_vTransform.x;
        const float dy = c.pTarget->m_vTransform.y - u.m_vTransform.y;
        fDist = std::sqrt(dx * dx + dy * dy);
    }
    auto start = [&] {
        const int m = q;
        u.SetMotion(m);
        // Empties the queue, so the same attack is not started again on the next tick.
        q = 0;
    };
    if (c.pTarget && q != 0 && fDist < j.fNear) return start();
    if (d.vJump.y <= 0) return;
    if (c.iMotion == 5 && j.bTick3Wait && d.iJumpTick == 3) return;
    const int iDropTick = c.iMotion == 5 && j.bDropFrom3 ? 3 : 5;
    if (c.pTarget && d.iJumpTick >= iDropTick && q != 0 && fDist > j.fDrop) {
        q = 0;
        return;
    }
    if (q != 0) start();
}

void CXAttackRunner::RunWalkShape(CXPlayer& u, const XWalkShape& w) {
    const int m = u.GetMotion();
    // Starts from the base speed on each tick, so the factor does not build up. Base 4 and factor
    // 0.5 give 2 on a listed frame and 4 again on an unlisted one.
    u.m_fSpeedWalk = u.m_fSpeedWalkBase;
    if (m == 3) u.m_fSpeedRun = u.m_fSpeedRunBase;
    for (int f : w.iFrames) {
        if (f < 0) break;
        if (f != u.GetFrame()) continue;
        u.m_fSpeedWalk *= w.fFactor;
        if (m == 3) u.m_fSpeedRun *= w.fFactor;
    }
}

// Builds a shot in an order that matters: place, velocity, damage, owner, then sleep and aim. A
// negative iAP, fScale, iShootMotion or iDownHit means not given: the AP is then worked out from
// the shooter, the scale stays the object's own, and the other two come from the shooter. Null
// when the object cannot be made; no sound is played then.
CXShoot* CXAttackRunner::MakeShot(XScriptCtx& c, const XShotRecipe& r) {
    using Rc = XShotRecipe;
    CXPlayer& u = c.u;
    const int iType = r.iType != 0 ? r.iType : (u.m_iGroup == 9 ? 426 : 425);
    auto* p = ObjCast<CXShoot>(CXCreateObj::Set(iType));
    if (!p) {
        LogNoObject(iType);
        return nullptr;
    }
    if (r.iSoundNow >= 0) u.SetPlayWave(r.iSoundNow, -1, 0, 3, -1);
    if (r.iSheet >= 0) {
        const XBattleWorld* w = u.GetWorld();
        p->Create2D(w && w->fnGetSpriteGameBattle ? w->fnGetSpriteGameBattle(r.iSheet) : nullptr);
    } else if (r.pSprite) {
        p->Create2D(r.pSprite);
    } else {
        p->SetXSprite(u.m_pXSprite, u.m_pBitmap);
    }
    p->SetMotion(r.iMotion);
    const float sx = u.m_vScale.x;
    const float k = r.bOffsetScaled ? sx : 1.0f;
    p->m_vTransform = u.m_vTransform;
    p->m_vTransform.x += c.s * r.vOffset.x * k;
    p->m_vTransform.y -= r.vOffset.y * k;
    p->m_vTransform.z += r.vOffset.z * k - r.fDepth;
    // The random part runs from -30 to 29, so a scale of 0.5 spreads the depth over -15 to 14.5.
    if (r.bDepthSpread) p->m_vTransform.z += sx * static_cast<float>(std::rand() % 60 - 30);
    // fnSpeed replaces the whole block below, so fSpeed, fSpeedY, fRise and their random parts do
    // not count. It runs before scale, life, damage and owner are set.
    if (r.fnSpeed) {
        r.fnSpeed(c, *p);
    } else {
        const float v = r.fSpeed + (r.iSpeedRand > 0 ? static_cast<float>(std::rand() % r.iSpeedRand) : 0);
        p->m_vMoveDelta.x = c.s * v;
        p->m_vMoveDelta.y = r.fSpeedY;
        // The random part is subtracted here: fRise -10 with iRiseRand 4 gives -10 to -13.
        p->m_XMotionDamage.vJump.y = r.fRise - (r.iRiseRand > 0 ? static_cast<float>(std::rand() % r.iRiseRand) : 0);
    }
    if (r.fScale >= 0) p->m_vScale = u.m_vScale * r.fScale;
    p->m_iLifeTick = r.iLife;
    p->m_bAnimationHold = r.bFrameHold;
    p->m_bAnimationEnd = r.bMotionEnd;
    // The cast drops the fraction, so 50.5 becomes 50. This must be set before the HP, which Rate
    // works out from it.
    p->m_fAP = r.iAP >= 0 ? r.iAP : static_cast<int64_t>(CXGameUIPlayer::GetAbilitiesAP(&u, -1) * r.fAPFactor);
    switch (r.eHP) {
    case Rc::EHP::Rate:
        p->m_fHP = static_cast<int64_t>(CXShoot::GetBattleShootRateHP(static_cast<float>(p->m_fAP), r.iHitRate));
        break;
    case Rc::EHP::ShooterFull: p->m_fHP = u.m_fHPMax; break;
    case Rc::EHP::Given: p->m_fHP = r.iHP; break;
    }
    if (r.szName) p->SetName(r.szName);
    p->m_bHitShoots = r.bCollide;
    if (r.bLandingShake >= 0) p->m_bLandingShake = r.bLandingShake;
    p->m_iHitType = r.iHitType;
    p->m_bRotatePath = r.bRotatePath;
    if (r.bFacing) p->SetFlip(u.IsFlip());
    if (r.bShooterTag) p->m_iShootTag = u.m_iShootTag;
    if (r.eOwner != Rc::EOwner::None) {
        p->SetOwner(r.eOwner == Rc::EOwner::Shooter ? &u : u.GetOwner());
        p->SetShootTargetHierarchy();
    }
    p->m_vRotateDelta.z = 0;
    p->m_iShootMotion = r.iShootMotion >= 0 ? r.iShootMotion : u.GetMotion();
    p->m_bCollideBox = 0;
    p->m_iAttackDownHit = r.iDownHit >= 0 ? r.iDownHit : u.m_iAttackDownHit;
    p->m_bAttackReactionSoft = r.iHitMotion >= 0 ? r.iHitMotion : u.m_bAttackReactionSoft;
    p->m_bAttackReaction = r.iHitMotionForce;
    p->m_bReleaseFX = r.bReleaseFX;
    p->m_bReleaseFXMove = r.bReleaseFXMove;
    p->m_fRange = r.fRange * (r.bRangeScaled ? sx : 1.0f);
    p->m_iGhostKind = r.iBreakType;
    // Always sleeps in any case, Waits only with a start tick. Asleep also needs a start tick but
    // just clears m_bActive and leaves the velocity in place.
    const bool bWaits = r.eDormant == Rc::EDormant::Always ||
                        (r.eDormant == Rc::EDormant::Waits && p->m_iStartTick != 0);
    if (r.eDormant == Rc::EDormant::Asleep && p->m_iStartTick != 0) p->m_bActive = 0;
    if (bWaits) {
        // Dormant until its tick: the velocity waits in the wake-up word.
        p->m_bActive = 0;
        p->m_bEnable = 0;
        p->m_vStartMoveDelta = p->m_vMoveDelta;
        p->m_vMoveDelta = PVRTVec3();
    }
    if (r.bDeactiveHit) p->SetShootDeactiveHit(&u);
    switch (r.eAim) {
    case Rc::EAim::None: break;
    case Rc::EAim::Target:
        if (c.pTarget && c.pTarget->m_fHP != 0) p->SetShootToTarget(c.pTarget, PVRTVec3(), PVRTVec3());
        break;
    case Rc::EAim::Own: p->SetShootToTarget(); break;
    case Rc::EAim::Homing:
        // Tracing is switched on even when the target is missing or has 0 HP; then only the
        // missile target is not set here.
        p->m_bTrace = 1;
        p->m_bRotatePath = 1;
        p->m_iTraceTick = 15;
        p->m_fTraceTurn = 0.04f;
        if (c.pTarget && c.pTarget->m_fHP != 0) p->m_ppTarget[CXPlayer::ID_TARGET_MISSILE] = c.pTarget;
        break;
    }
    // Comes last, so it sees the finished shot and can override any field.
    if (r.fnAfter) r.fnAfter(c, *p);
    return p;
}

CXShoot* CXAttackRunner::CreateShot(XScriptCtx& c, const XShotRow& row) {
    using Aim = XShotRecipe::EAim;
    // Fields not named here keep the recipe's defaults. For table rows the range is scaled with
    // the shooter, and a start tick puts the shot to sleep. iAim 0 aims at the target, 1 calls
    // SetShootToTarget without one, and other values leave the shot unaimed.
    return MakeShot(c, {.iMotion = row.iMotion,
                        .vOffset = row.vOffset,
                        .fDepth = row.fDepth,
                        .fSpeed = row.fSpeed,
                        .iSpeedRand = row.iSpeedRand,
                        .fRise = row.fRise,
                        .iRiseRand = row.iRiseRand,
                        .fnSpeed = row.fnCustom,
                        .fScale = row.fScale,
                        .iLife = row.iLife,
                        .bFrameHold = row.bFrameHold,
                        .bMotionEnd = row.bMotionEnd,
                        .fAPFactor = row.fAPFactor,
                        .iHitRate = row.iHitRate,
                        .szName = row.szName,
                        .iHitType = row.iHitType,
                        .bRotatePath = row.bRotateDelta,
                        .iShootMotion = row.iShootMotion,
                        .bReleaseFXMove = row.bReleaseFXMove,
                        .fRange = row.fMoveLength,
                        .bRangeScaled = true,
                        .iBreakType = row.iBreakType,
                        .eDormant = XShotRecipe::EDormant::Asleep,
                        .bDeactiveHit = row.bDeactiveHit,
                        .eAim = row.iAim == 0 ? Aim::Target : row.iAim == 1 ? Aim::Own : Aim::None,
                        .fnAfter = row.fnAfter});
}

CXFx* CXAttackRunner::CreateFx(XScriptCtx& c, const XFxRow& row) {
    CXPlayer& u = c.u;
    auto* p = ObjCast<CXFx>(row.iGroup != 0 ? CXCreateObj::SetGroup(row.iType, row.iGroup)
                                                   : CXCreateObj::Set(row.iType));
    if (!p) {
        LogNoObject(row.iType);
        return nullptr;
    }
    if (row.iSprite < 0)
        p->SetXSprite(u.m_pXSprite, u.m_pBitmap);
    else
        p->Create2D(row.iSprite);
    p->SetMotion(row.iMotion);
    p->m_vTransform = Place(c, row.vOffset, row.fDepth);
    p->m_vScale = u.m_vScale * row.fScale;
    p->SetFlip(u.IsFlip());
    // Falling or spinning pieces take their flight from the row's own step (fnCustom).
    p->m_vMoveDelta = PVRTVec3(c.s * row.vMove.x, row.vMove.y, row.vMove.z);
    p->m_iDeleteTick = row.iLife;
    p->m_bHoldLastFrame = row.bFrameHold;
    p->m_bDeleteAnimationEnd = row.bMotionEnd;
    if (row.iDeleteAlpha >= 0) p->SetDeleteAlpha(row.iDeleteAlpha);
    if (row.szName) p->SetName(row.szName);
    if (row.bFollow) p->SetFollowed(&u);
    p->m_bEnable = row.bAttack;
    // Runs last, so it can change anything set above, the flight included.
    if (row.fnCustom) row.fnCustom(c, *p);
    return p;
}

// The result is true even when no object could be made, so the steps after it still run.
bool CXAttackRunner::StepShot(XScriptCtx& c, const XScriptEvent& e) {
    if (e.pShot) CreateShot(c, *e.pShot);
    return true;
}

bool CXAttackRunner::StepFx(XScriptCtx& c, const XScriptEvent& e) {
    if (e.pFx) CreateFx(c, *e.pFx);
    return true;
}

bool CXAttackRunner::StepSoundNow(XScriptCtx& c, const XScriptEvent& e) {
    // Here -1 stands where Run passes a frame number, as the event's own timing has already chosen
    // the moment.
    c.u.SetPlayWave(static_cast<int>(e.a), -1, 0, 3, -1);
    return true;
}

// Replaces the movement instead of adding to it. a is forward: 5 with c.s -1 gives x -5, while b
// and c are taken as they are.
bool CXAttackRunner::StepMove(XScriptCtx& c, const XScriptEvent& e) {
    c.u.m_vMoveDelta = PVRTVec3(e.a * c.s, e.b, e.c);
    return true;
}

bool CXAttackRunner::StepAttackAction(XScriptCtx& c, const XScriptEvent& e) {
    c.u.m_bAttackEntry = 1;
    if (e.a != 0) c.u.m_iAttackHoldTick = 0;
    return true;
}

bool CXAttackRunner::StepFrameCount(XScriptCtx& c, const XScriptEvent& e) {
    c.u.m_iFrameCount = static_cast<int>(e.a);
    return true;
}

// The result is turned round: when AttackEnableUnderUnit says yes, false goes back and the steps
// after this one do not run.
bool CXAttackRunner::StepUnderUnit(XScriptCtx& c, const XScriptEvent& e) {
    return !c.u.AttackEnableUnderUnit(c.pTarget, e.a);
}

bool CXAttackRunner::StepAvoidShot(XScriptCtx& c, const XScriptEvent& e) {
    // A dodge that started ends the tick.
    return !c.u.AvoidEnableShootUnit(c.pTarget, e.a, static_cast<int>(e.b));
}
