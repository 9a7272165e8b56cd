// Steps of the hovering and carrying heroes.
#include "battle/attacks/heroes/CXHoverSteps.h"

#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "render/VXSPRITE.h"

#include <algorithm>

namespace {

// The hit record of a held unit is cleared but for the avoid word and the last word.
void ClearHeldDamage(CXPlayer& h) {
    // Both words are read before Reset and written back after it; in any other order they would be
    // lost with the rest of the record.
    const int32_t iAvoid = h.m_XMotionDamage.iAvoid, iDown = h.m_XMotionDamage.iDownTime;
    h.m_XMotionDamage.Reset();
    h.m_XMotionDamage.iAvoid = iAvoid;
    h.m_XMotionDamage.iDownTime = iDown;
}

} // namespace

// m_fAirSaved is only read here, so Rise and Hover can restore m_fAir from it afterwards. The
// vertical move is assigned, not added, and replaces one set earlier in the tick.
void CXHoverSteps::Drop(CXPlayer& u, const XHoverDrop& d) {
    u.m_fAir = 0;
    u.m_iFly = 0;
    // Up is negative y, so a positive sum moves down: fStep 0, fBase 1 and a saved height of 120
    // give a move of 120 down.
    u.m_vMoveDelta.y = d.fStep + d.fBase * u.m_fAirSaved;
    if (d.bAttackOnce) u.m_iAttackHoldTick = 1;
    if (d.bAttackLanding) u.m_bAttackLanding = 1;
}

// Undoes the flight words and the hold tick of Drop but leaves m_bAttackLanding as it is. Without
// bStep the vertical move stays untouched; a step upward needs a negative sum, so fBase -1 with a
// saved height of 120 moves by -120.
void CXHoverSteps::Rise(CXPlayer& u, const XHoverRise& r) {
    u.m_iAttackHoldTick = 0;
    u.m_iFly = 1;
    u.m_fAir = u.m_fAirSaved;
    if (r.bStep) u.m_vMoveDelta.y = r.fStep + r.fBase * u.m_fAirSaved;
}

// Restores the hover state only and sets no move, unlike a Rise with bStep, so it can run on every
// tick of a stand.
bool CXHoverSteps::Hover(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    if (e.a != 0) u.m_bAttackNoGuard = 0;
    if (e.b != 0) u.m_bPartsBroken = 0;
    u.m_iFly = 1;
    u.m_fAir = u.m_fAirSaved;
    return true;
}

bool CXHoverSteps::IdleClear(XScriptCtx& c, const XScriptEvent& e) {
    if (e.a != 0) c.u.m_bAttackNoGuard = 0;
    if (e.b != 0) c.u.m_bPartsBroken = 0;
    return true;
}

bool CXHoverSteps::PacedWalk(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    const float f = c.iFrame == 2 || c.iFrame == 6 ? 0.9f : 1.1f;
    // From the set-up value every tick, so the factor never builds up.
    if (c.iMotion == 2) u.m_fSpeedWalk = u.m_fSpeedWalkBase * f;
    if (c.iMotion == 3) u.m_fSpeedRun = u.m_fSpeedRunBase * f;
    u.m_bPartsBroken = 0;
    u.m_bAttackNoGuard = 0;
    return true;
}

bool CXHoverSteps::CollideFlagClear(XScriptCtx& c, const XScriptEvent&) {
    c.u.m_iAttackCollideFlag = 0;
    return true;
}

bool CXHoverSteps::WaveAtTick(XScriptCtx& c, const XScriptEvent& e) {
    c.u.SetPlayWave(static_cast<int>(e.a), static_cast<int>(e.b), static_cast<int>(e.c), 3, -1);
    return true;
}

// The depth part is dropped, so LandingGround stays at the hero's own depth; StrikePoint asks for
// the offset itself and keeps its depth.
PVRTVec3 CXHoverSteps::FrameOffset(CXPlayer& u) {
    PVRTVec3 h;
    u.SetHitPosFromTools(h);
    h.z = 0;
    return h;
}

void CXHoverSteps::Dust(CXPlayer& u, float x, float z, float fDir, float fSize, int iKind) {
    u.SetParticleCollideGround(PVRTVec3(x, CXPlayer::c_fGround, z), fDir, 0, 1, iKind, 0, 0, fSize,
                               PVRTVec3(1.0f, 0.3f, 1.02f));
}

// The caller gets null when no effect could be created. The fields below are written after
// CreateFx so that they replace whatever it set.
CXFx* CXHoverSteps::Blast(XScriptCtx& c, const PVRTVec3& p, const XWeaponBlast& b) {
    CXPlayer& u = c.u;
    const XFxRow row{.iMotion = b.iMotion, .vMove = {0, b.fRise, 0}, .iLife = b.iLife, .bMotionEnd = 0,
                     .szName = "Fx_Boom_Weapon"};
    CXFx* fx = CXAttackRunner::CreateFx(c, row);
    if (!fx) return nullptr;
    fx->m_vTransform = p;
    fx->m_vScale = u.m_vScale;
    fx->m_bFaceMove = 0;
    fx->m_iJumpCountMax = b.iJumpCount;
    fx->m_iPlayerType = u.m_iType;
    fx->m_iTintMode = fx->m_iCreateAppear = u.m_iTintMode;
    fx->m_vTintColour = u.m_vTintColour;
    fx->m_bActive = 0;
    // The x of the base scale carries the particle rate here; the drawn size comes from m_vScale.
    fx->m_vScaleBase.x = b.fBoomRate;
    fx->m_iAppearTick = b.iAwake;
    if (b.bHeld) {
        fx->m_bEnable = 0;
        // The drift is parked in m_vAppearDelta before the live move is zeroed; the other way
        // round it would be lost.
        fx->m_vAppearDelta = fx->m_vMoveDelta;
        fx->m_vMoveDelta = PVRTVec3();
    }
    return fx;
}

// A frame counts as striking when any edge of either of its two boxes is not 0. With empty boxes
// on frames 0 to 2 and one on frame 3 the result is 3; six frames without a box give 5. A missing
// sprite or a motion out of range gives 0.
int CXHoverSteps::GetReachFrame(const CXPlayer& u, int iMotion) {
    const VXSPRITE* s = u.m_pXSprite;
    if (!s || !s->pMotion || iMotion < 0 || iMotion >= s->nSprCount) return 0;
    const VXSPRITEMOTION& mo = s->pMotion[iMotion];
    if (!mo.pFrame || mo.nFrameCount <= 0) return 0;
    for (int f = 0; f < mo.nFrameCount; ++f) {
        const VXSPRITEFRAME& fr = mo.pFrame[f];
        for (int b = 0; b < 2; ++b)
            if (fr.rcBoxLeft[b] != 0 || fr.rcBoxTop[b] != 0 || fr.rcBoxRight[b] != 0 || fr.rcBoxBottom[b] != 0)
                return f;
    }
    return mo.nFrameCount - 1;
}

// The player's hero leaves right after the distance clear. For an AI hero the restart guard runs
// on every tick, but the choice between attacking here and running up is made on the first tick
// only.
bool CXHoverSteps::CarryStart(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    const bool bFirst = c.iTick == 0;
    if (bFirst && e.a == 0) CXHeroSteps::ClearDistance(c, XScriptEvent{.b = 1});
    if (u.IsControlPlayer()) return true;
    if (!CXFighterBlocks::Restart(c, XScriptEvent{})) return false;
    if (!bFirst) return true;
    if (CXFighterBlocks::IsApproachOver(u, c.iMotion)) return true;
    if (CXFighterBlocks::IsApproachHeld(u)) return true;
    CXPlayer* t = c.pTarget;
    if (t && (t->m_iGroup == 7 || t->m_bNoGrab)) {
        u.SetMotion(1);
        return false;
    }
    // The run to the reach of the motion's striking frame.
    const float L = u.GetTargetLength(t);
    const float R = u.GetAttackLength(c.iMotion, GetReachFrame(u, c.iMotion));
    // A target exactly at the reach is struck from here: with R = 150 a length of 150 starts the
    // attack and 151 starts the run.
    if (!(L > R)) return true;
    u.m_bApproachWalk = 1;
    u.m_iApproachMotion = c.iMotion;
    // The floor of 90 applies to the stored reach only; the test above uses R itself.
    u.m_fApproachReach = std::max(R, 90.0f);
    // The attack's words are cleared before the switch to motion 3, so the run does not carry them
    // along.
    u.m_iAttackMotion = u.m_iMotionAfter = u.m_iAttackDelayAfter = u.m_iAttackPause = u.m_bAttackReady = 0;
    u.SetMotion(3);
    CXFighterBlocks::HeadForTarget(c, u.m_fSpeedRun);
    return false;
}

// Tests the grab slot for anything held, while Carry acts only on what GetHeldUnit returns.
bool CXHoverSteps::CarryNeedsHeld(XScriptCtx& c, const XScriptEvent&) {
    if (c.u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Get()) return true;
    c.u.SetMotion(1);
    return false;
}

// Writes the motion into the render record instead of calling SetMotion, which is why the frame
// count has to be set by hand too.
void CXHoverSteps::ShowPose(CXPlayer& h, int iMotion, int iFrame) {
    const VXSPRITE* s = h.m_pXSprite;
    int n = 0;
    if (s && s->pMotion && s->nSprCount > 0) {
        iMotion = std::clamp(iMotion, 0, s->nSprCount - 1);
        n = std::max(s->pMotion[iMotion].nFrameCount, 0);
    }
    h.m_XRenderDESC.iCurMotion = iMotion;
    h.m_iFrameCount = n;
    // Frame 6 of a motion with 4 frames shows frame 3.
    h.SetFrame(n == 0 ? 0 : std::min(iFrame, n - 1));
    h.m_bAnimation = 0;
}

// Poses are indexed from iFirst: with iFirst 4 and three poses, frame 5 takes pose 1, and frames
// before 4 or after 6 change nothing. The step returns true even with no unit held.
bool CXHoverSteps::Carry(XScriptCtx& c, const XCarryTable& t) {
    CXPlayer& u = c.u;
    CXPlayer* h = CXFighterBlocks::GetHeldUnit(u);
    const int k = c.iFrame - t.iFirst;
    if (!h || k < 0 || k >= static_cast<int>(t.poses.size())) return true;
    const XCarryPose& p = t.poses[static_cast<size_t>(k)];
    const float sx = u.m_vScale.x;
    if (u.m_fHP != 0) h->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = &u;
    // 0 stands for "not noted yet", so the depth is taken once, and it must be read before the
    // placement below overwrites it.
    if (h->m_fGrabDepth == 0) h->m_fGrabDepth = h->m_vTransform.z;
    // Placed anew every tick, so it follows the hero's own move of this tick.
    h->m_vTransform = u.m_vTransform + u.m_vMoveDelta;
    // With dx 100, facing -1 and scale 1.2 the unit sits 120 to the left of the hero.
    h->m_vTransform.x += p.dx * c.s * sx;
    h->m_vTransform.y -= p.dy * sx;
    h->m_vTransform.z -= 0.001f * sx;
    h->SetFlip(u.IsFlip() ? 0 : 1);
    // The placement already includes the hero's move, so a move of the unit's own would shift it a
    // second time.
    h->m_vMoveDelta = PVRTVec3();
    h->m_bFaceMove = 0;
    ShowPose(*h, p.iMotion, p.iFrame);
    // This is the held unit's own grab slot; the hero's slot stays filled, or the carry would end.
    h->m_ppTarget[CXPlayer::ID_TARGET_GRAB].Reset();
    h->m_iHitMotionPending = 0;
    h->m_iDupBlend = h->m_iDupBlend2 = 0;
    ClearHeldDamage(*h);
    h->m_bGrabFollow = 0;
    return true;
}

// The release call is handed only a position, so the hero's slot is cleared after it.
void CXHoverSteps::LetGo(XScriptCtx& c, float rx, float ry) {
    CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    u.SetPlayerGrabLost(PVRTVec3(c.s * rx * sx, -ry * sx, 0));
    u.m_ppTarget[CXPlayer::ID_TARGET_GRAB].Reset();
}

bool CXHoverSteps::ThrowForward(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    const float sx = u.m_vScale.x;
    if (CXPlayer* h = CXFighterBlocks::GetHeldUnit(u)) {
        h->m_vTransform = u.m_vTransform + PVRTVec3(e.a * c.s * sx, -e.b * sx, 0);
        CXFighterBlocks::SetDownHeld(*h, 44);
        h->m_bJumpMove = 1;
        // Reset comes before the throw speed is written, since vJump is part of the same record.
        h->m_XMotionDamage.Reset();
        h->SetFlip(u.IsFlip() ? 0 : 1);
        h->m_XMotionDamage.vJump = PVRTVec3(7 * c.s, -12, 0);
    }
    // Runs even when GetHeldUnit found no unit. LetGo applies facing and scale itself, so it takes
    // the raw a and b.
    LetGo(c, e.a, e.b);
    return true;
}

// Only fAhead is turned by the facing and scaled; the frame offset is added as it comes. Hero x
// 500, offset 30, facing -1 and scale 1 give 500 + 30 - 204 = 326 for a strike 204 ahead.
PVRTVec3 CXHoverSteps::StrikePoint(XScriptCtx& c, float fAhead) {
    CXPlayer& u = c.u;
    PVRTVec3 hp;
    u.SetHitPosFromTools(hp);
    return PVRTVec3(u.m_vTransform.x + hp.x + fAhead * c.s * u.m_vScale.x, CXPlayer::c_fGround,
                    u.m_vTransform.z + hp.z);
}

void CXHoverSteps::StrikeGround(XScriptCtx& c, CXFx& fx, const PVRTVec3& vScale, int64_t iLife) {
    fx.m_vTransform = StrikePoint(c, 204);
    fx.m_vScale = vScale;
    fx.m_bDeleteAlpha = 1;
    fx.m_iDeleteTick = iLife;
}

bool CXHoverSteps::StrikeLanding(XScriptCtx& c, const XScriptEvent& e) {
    Drop(c.u, XHoverDrop{.fBase = 1});
    if (e.pFx) CXAttackRunner::CreateFx(c, *e.pFx);
    PVRTVec3 p = StrikePoint(c, 204);
    // Shifts the blast slightly in depth from the strike point, where StrikeGround puts its
    // effect.
    p.z -= 0.001f;
    Blast(c, p, XWeaponBlast{.fRise = -3, .iLife = 90, .iJumpCount = 15, .fBoomRate = 1.0f});
    return true;
}

bool CXHoverSteps::StrikeDust(XScriptCtx& c, const XScriptEvent& e) {
    CXPlayer& u = c.u;
    PVRTVec3 hp;
    u.SetHitPosFromTools(hp);
    u.SetParticleCollideGround(PVRTVec3(u.m_vTransform.x + hp.x + e.a * c.s, CXPlayer::c_fGround,
                                        u.m_vTransform.z + hp.z),
                               -c.s, 0, 1, 4, 0, 0, 0.9f, PVRTVec3(1.0f, 0.3f, 1.02f));
    return true;
}

// Sets no delete tick, unlike StrikeGround, so the lifetime is left to the effect's row.
void CXHoverSteps::LandingGround(XScriptCtx& c, CXFx& fx) {
    CXPlayer& u = c.u;
    const PVRTVec3 h = FrameOffset(u);
    fx.m_vTransform = PVRTVec3(u.m_vTransform.x + h.x, CXPlayer::c_fGround, u.m_vTransform.z + h.z);
    fx.m_vScale = PVRTVec3(1, 1, 1);
    fx.m_bDeleteAlpha = 1;
}

// Null also without a world or without its sprite callback, so callers must test the result.
VXSPRITE* CXHoverSteps::GetBattleSprite(const CXPlayer& u, int n) {
    const XBattleWorld* w = u.GetWorld();
    return w && w->fnGetSpriteGameBattle ? w->fnGetSpriteGameBattle(n) : nullptr;
}
