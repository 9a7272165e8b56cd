// Automatic steering: target choice, approach and stop in reach, team following and the base target.
#include "battle/core/CXPlayer.h"

#include "battle/core/CXCollide.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/core/XBodyReach.h"
#include "render/CXRenderCamera.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Looks up a base through links only; health is not read here, so the caller checks it. The single
// link wins when it resolves, and the numbered slots are tried only with two or three bases per
// side, slot 1 before slot 2.
CXPlayer* FirstLiveBase(const XBattleWorld& w, bool bPlayerSide) {
    const CXObjLink& first = bPlayerSide ? w.pPlayerBase : w.pEnemyBase;
    const CXObjLink* more = bPlayerSide ? w.pPlayerBases : w.pEnemyBases;
    CXPlayer* p = first.As<CXPlayer>();
    if (!p && (w.iBasesPerSide == 2 || w.iBasesPerSide == 3)) {
        p = more[1].As<CXPlayer>();
        if (!p) p = more[2].As<CXPlayer>();
    }
    return p;
}

bool IsSlowTag(int t) {
    static const int tags[] = {870,  1170,  1470,  1770,  2970, 3030, 5970, 6030, 8970,
                               9030, 12030, -1470, -1170, -870, -570, -270, -2};
    // The range leaves out one value in the middle: 26979 and 26981 match, 26980 does not. In the
    // table -2 counts as a tag but -1 does not, so an actor tagged -1 is never slowed.
    if (t >= 26971 && t <= 26981 && t != 26980) return true;
    return std::find(std::begin(tags), std::end(tags), t) != std::end(tags);
}

// The part of the target walk (from the greatest x for group 9, the least for group 10) that the behind test
// may let through: it would refuse every candidate outside it whatever frame the candidate shows
// (fRadiusBound bounds every candidate's radius) and wherever it moved since the index was made (fMove). A
// walker facing away from the starting end has those surely behind at the start, beyond 4 radii; one facing
// it has them at the end, beyond 3, where a walk that finds no one would otherwise test every candidate.
// The whole walk where the test may spare one: it is not asked, the walker is a type it spares, its target
// is near enough to spare all, or no radius bound holds.
struct XTargetWalk {
    // Half-open range in walk steps, not in indexes of byX. For a walk from the greatest x, step k
    // reads entry size - 1 - k, so step 0 is the last entry.
    size_t kFirst, kEnd;
};

// Narrows the scan without changing its result: an entry may be cut only if SetTargetBackwardSide
// would surely refuse it. Each doubtful case returns the whole walk, which costs time but loses no
// candidate.
XTargetWalk UnbehindWalk(const CXPlayer& self, const std::vector<XGroupIndex::XEntry>& byX, bool bGreatest, int mode,
                         float fRadius, float fRadiusBound, float fMove) {
    const XTargetWalk whole{0, byX.size()};
    const bool bAsked = (self.m_iGroup == 9 && mode < 3) || (self.m_iGroup == 10 && mode < 4);
    // The group and mode condition must stay the same as the one in OnMoveAI's isTakeable, or
    // entries would be cut that the scan would have accepted. The negated comparisons also catch
    // NaN radii.
    if (!bAsked || IsNeverBehind(self) || !(fRadius >= 0) || !(fRadiusBound >= 0)) return whole;
    const CXObj* pTarget = self.m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get();
    // Same closeness rule that ends SetTargetBackwardSide. It depends on the current target and
    // not on the candidate, so when it holds nobody is refused.
    if (pTarget && std::fabs(pTarget->m_vTransform.x - self.m_vTransform.x) <= 3 * self.m_vCollide.x) return whole;
    const XBehindSide side = BehindSideOf(self);
    const float x = self.m_vTransform.x, fReach = side.fRadii * (fRadius + fRadiusBound);
    if (!std::isfinite(x) || !std::isfinite(fReach)) return whole;
    // How far beyond x, on the side of larger x or of smaller x, a candidate placed at fX surely is, its move
    // and the rounding of the test taken off.
    auto beyond = [&](float fX, bool bLarger) {
        const float fFar = fMove + 1e-6f * std::fabs(fX);
        // The allowance grows with the coordinates because float rounding does. With x 1000, fX
        // 3000, fMove 1 and fReach 300, fFar is 1.003 and fRoom about 1.43, so the entry counts as
        // about 1997.6 beyond, well over 300. The margins grow far slower than fX, so the
        // predicates below flip just once, as partition_point requires.
        const float fRoom = 1 + 1e-4f * (std::fabs(x) + std::fabs(fX) + fFar + fReach);
        return (bLarger ? (fX - fFar) - x : x - (fX + fFar)) - fRoom;
    };
    // byX ascends: those surely beyond on the larger side are a tail of it, on the smaller side a head.
    size_t nBehind;
    if (side.bLarger) {
        auto first = std::partition_point(byX.begin(), byX.end(),
                                          [&](const XGroupIndex::XEntry& e) { return !(beyond(e.fX, true) > fReach); });
        nBehind = static_cast<size_t>(byX.end() - first);
    } else {
        auto first = std::partition_point(byX.begin(), byX.end(),
                                          [&](const XGroupIndex::XEntry& e) { return beyond(e.fX, false) > fReach; });
        nBehind = static_cast<size_t>(first - byX.begin());
    }
    // The walk from the greatest x starts at the larger side.
    const bool bAtStart = bGreatest == side.bLarger;
    // With 10 entries of which 3 are surely behind, the walk is steps 3 to 9 if they lie at the
    // starting end, or steps 0 to 6 if they lie at the far end.
    return bAtStart ? XTargetWalk{nBehind, byX.size()} : XTargetWalk{0, byX.size() - nBehind};
}

} // namespace

// Half the widest of boxes 2 to 4 of the frame now shown, scaled by x. Widths 40, 60 and 50 at
// scale 1.5 give 45. The result changes with the animation frame, and is 0 without a frame or
// state row.
float CXPlayer::GetBodyRadius() const {
    const VXSPRITEFRAME* f = GetCurrentFrame();
    if (!f || !m_pXStatePlayer) return 0;
    float r = 0;
    for (int i = 2; i < 5; ++i)
        r = std::max(r, static_cast<float>(std::abs(f->rcBoxRight[i] - f->rcBoxLeft[i])));
    return r * 0.5f * m_vScale.x;
}

void CXPlayer::SetTargetBase() {
    // An existing target is kept, so callers that want to switch to the base must reset the target
    // first.
    if (m_ppTarget[ID_TARGET_TARGET].Get() || m_bTargetBarricade) return;
    const XBattleWorld* w = GetWorld();
    if (!w || !IsGroupPlayer()) return;
    // Group 9 heads for the player side's base and group 10 for the enemy side's.
    CXPlayer* pBase = FirstLiveBase(*w, m_iGroup == 9);
    // Mode 7 gives group 10 slot 1 even when the number of bases per side would keep FirstLiveBase
    // from looking there.
    if (!pBase && w->iGameMode == 7 && m_iGroup == 10) pBase = w->pEnemyBases[1].As<CXPlayer>();
    if (pBase && pBase->m_fHP != 0) m_ppTarget[ID_TARGET_TARGET] = pBase;
}

// bBehind is both input and output: it is raised to 1 or cleared, but left alone when no test
// applies, so callers must set it to 0 first. The distances are multiples of r, which the target
// scan fills with the sum of both radii and the approach step with 1.
void CXPlayer::SetTargetBackwardSide(CXObj* pOther, float r, int& bBehind, int bUseFrameOffset) {
    if (IsNeverBehind(*this)) {
        bBehind = 0;
        return;
    }
    float x = pOther->m_vTransform.x;
    if (bUseFrameOffset) {
        auto* o = ObjCast<CXPlayer>(pOther);
        const VXSPRITEFRAME* f = o ? o->GetCurrentFrame() : nullptr;
        if (f && o->m_pXSprite->pMotion[o->GetMotion()].pFrame) {
            const VXSPRITEFRAME& f0 = o->m_pXSprite->pMotion[o->GetMotion()].pFrame[0];
            const float sign = o->GetDirect() * (f->iMirror ? -1.0f : 1.0f);
            // Adds the drift of the current frame's pivot from the motion's first frame, so that
            // the drawn position is compared. Pivots 70 and 50 at scale 1, unmirrored and with
            // GetDirect of 1, move x by +20.
            x += o->m_vScale.x * static_cast<float>(f->iPivotX - f0.iPivotX) * sign;
        }
    }
    const float dx = m_vTransform.x - x;
    // A positive dx means the other stands at smaller x, and a flipped actor faces smaller x. With
    // r 50, an unflipped group 9 actor counts a target more than 150 toward smaller x as behind,
    // while a flipped one needs more than 200 toward larger x. Group 10 mirrors this.
    if (m_iGroup == 9) {
        if (!IsFlip() && dx > 3 * r) bBehind = 1;
        if (IsFlip() && dx < -4 * r) bBehind = 1;
    } else if (m_iGroup == 10) {
        if (IsFlip() && dx < -3 * r) bBehind = 1;
        if (!IsFlip() && dx > 4 * r) bBehind = 1;
    }
    // While the current target is within three collision widths, nobody counts as behind,
    // whichever object was passed in.
    if (bBehind) {
        CXObj* pTarget = m_ppTarget[ID_TARGET_TARGET].Get();
        if (pTarget && std::fabs(pTarget->m_vTransform.x - m_vTransform.x) <= 3 * m_vCollide.x) bBehind = 0;
    }
}

// Sets or lifts the flag that makes OnMoveAI return early, for living players of five groups.
// Lifting it also clears damage motion and pending hit motion, so no old reaction resumes. Actors
// without health are passed over both ways.
void CXPlayer::SetAttackMoveStop(int bStop) {
    if (!m_pXObjManager) return;
    for (int iGroup : {10, 12, 9, 11, 7}) {
        // The list is copied so that a call in the loop that changes the manager's list cannot
        // invalidate the iteration.
        const std::vector<CXObj*> list = m_pXObjManager->m_listObj[iGroup];
        for (CXObj* o : list) {
            auto* p = ObjCast<CXPlayer>(o);
            if (!p || p->m_fHP <= 0) continue;
            if (bStop) {
                p->m_bMoveStop = 1;
            } else {
                p->m_bMoveStop = 0;
                p->m_XMotionDamage.Reset();
                p->m_iHitMotionPending = 0;
                if (p->IsGroupPlayer()) p->OnResetParam();
            }
        }
    }
}

void CXPlayer::OnMovePlayer() {
    if (m_fHP == 0 || !m_pXStatePlayer) return;
    if (m_iGroup == 9) {
        OnMoveAI();
    } else if (m_iGroup == 10) {
        const CXRenderCamera* cam = m_pXRenderCamera;
        const XBattleWorld* w = GetWorld();
        // Manual steering needs all of it: the camera follows this actor, the joystick owns it and
        // the camera is in manual mode. OnMoveAI is then skipped, so team bookkeeping and the base
        // target are handled here.
        if (cam && cam->m_pTarget.Get() == this && w && w->pJoyControl.Get() == this && cam->m_bManualControl) {
            OnMoveControl();
            OnMoveTeam();
            SetTargetBase();
        } else {
            OnMoveAI();
        }
    }
    const int m = GetMotion();
    // Runs after steering and so replaces the vertical step for a standing or walking flyer.
    // Height rises toward smaller y. With a hover line at 400 and walk speed 4, y 390 moves by +4,
    // y 398 by 0 and y 400 by -4, so the flyer settles within a step above the line.
    if (m_iFly == 1 && IsAnimationStandWalk(m)) {
        const float h = c_fGround - m_fAir;
        if (m_vTransform.y < h) {
            m_XMotionDamage.iJumpState = 0;
            m_vMoveDelta.y = (h - m_vTransform.y > m_fSpeedWalk) ? m_fSpeedWalk : 0;
        } else {
            m_vMoveDelta.y = -m_fSpeedWalk;
        }
    }
}

// One steering pass in fixed order: early exits, squad and slowdown, target choice, approach, then
// reach memory. The approach uses the reach stored by an earlier pass, since m_fAttackDistUsed is
// rewritten only at the end.
void CXPlayer::OnMoveAI() {
    XBattleWorld* w = GetWorld();
    const XStatePlayer* row = m_pXStatePlayer;
    if (IsGameStageEnd() || m_bMoveStop || !row || m_iAttackDelayInit || m_iAttackDelayAfter || m_iControlTick ||
        m_XActionStep.iState == 4 || m_iAIPauseTick != 0 || m_bAIStop)
        return;
    CXPlayer* T = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    // A target that is no longer a player, or is neither a group player nor in group 7, is swapped
    // for the base and the pass ends, so the rest never works with it.
    if (m_ppTarget[ID_TARGET_TARGET].Get() && (!T || !(T->IsGroupPlayer() || T->m_iGroup == 7))) {
        m_ppTarget[ID_TARGET_TARGET].Reset();
        SetTargetBase();
        return;
    }
    // OnMoveTeam is evaluated first, so a group 10 actor under a script stop can still follow its
    // leader. A result of 1 means the x step is already set and must not be overwritten.
    if (m_iGroup == 10 && (OnMoveTeam() || m_bScriptStop)) return;
    if (m_iGroup == 9 && m_bScriptStop) return;

    // Hold and squad.
    const bool bHeld = IsHoldingPosition();
    // A holding actor tagged -1 goes on to choose targets and remember reach, but the approach
    // below still refuses to move it.
    if (bHeld && m_iSpawnTag != -1) return;
    bool bSquad = m_ppTarget[ID_TARGET_SQUAD].Get() || m_iProduceKind || m_iProduceKind2;

    // Tagged actors slow down while hit and leave their squad for that frame.
    if (IsSlowTag(m_iSpawnTag)) {
        // Speeds are restored from their base values before the slowdown, so repeated hits do not
        // compound it.
        m_fSpeedWalk = m_fSpeedWalkBase;
        m_fSpeedRun = m_fSpeedRunBase;
        const XMotionDamage& d = m_XMotionDamage;
        const int iFirst = d.iHit != 0 ? d.iHit : (d.iHitCount != 0 ? d.iHitCount : m_iStun);
        if (iFirst != 0) {
            // Slowed to 70 percent but not below 3: a base of 6 gives 4.2, a base of 4 gives 3.
            m_fSpeedWalk = std::max(0.7f * m_fSpeedWalkBase, 3.0f);
            m_fSpeedRun = std::max(0.7f * m_fSpeedRunBase, 3.0f);
            // Leaving the squad affects only the local flag, and stops once the slow count reaches
            // 270 or the hit value is 90 or more.
            if (iFirst < 90 && m_iSlowCount < 270) {
                bSquad = false;
                if (m_iSlowCount == 0) m_iSlowCount = 1;
            }
        }
        if (m_bInArea)
            m_fAttackRangeScale = m_fMotionSpeed != 0 ? m_fAttackRangeScale : 0;
        else if (m_fMotionSpeed == 0)
            m_fAttackRangeScale = bSquad ? 0.25f : 0;
    }

    // Advance decision.
    bool bAdvance = true;
    if (bSquad) {
        bool bSquadCheck = true;
        // When group 9 faces a full player side, or the override counter is set, the waiting rules
        // are skipped and the squad may advance.
        if (m_iGroup == 9 && w && w->iPlayerUnitLimit != 0 &&
            ((m_pXObjManager && m_pXObjManager->m_bPlayerUnitsFull) || w->iOverrideCounter != 0))
            bSquadCheck = false;
        if (bSquadCheck) {
            if (m_iBattleTick < 10) {
                bAdvance = false;
            } else if (m_iSpawnTag > 0 && m_iSpawnTag < m_iBattleTick) {
                const int T2 = m_iSpawnTag;
                if (T2 != 3030 && T2 != 6030 && T2 != 9030 && T2 != 12030) {
                    m_ppTarget[ID_TARGET_SQUAD].Reset();
                    m_iProduceKind = m_iProduceKind2 = 0;
                    bSquad = false;
                } else if (m_iCurTick % 300 == 0) {
                    m_fAdvanceLine += 500;
                }
            }
        }
        if (bSquad && m_bInArea && IsAnimationStandWalk(-1)) bAdvance = false;
    }

    // Target choice.
    const int mode = w ? w->iGameMode : 0;
    const int ot = w ? w->iStageType : 0;
    int iScan = -1;
    if (m_iGroup == 10) iScan = 9;
    // In these modes and stage types group 9 does not scan for group 10, so it keeps its present
    // target or goes for the base.
    if (m_iGroup == 9 &&
        !(mode == 3 || mode == 4 || mode == 7 || ((mode == 0 || mode == 6) && (ot == 5 || ot == 10 || ot == 12))))
        iScan = 10;
    CXPlayer* pFound = nullptr;
    if (iScan >= 0 && m_pXObjManager) {
        // The scan only reads, so this actor's radius is the same for every candidate.
        const float fRadius = GetBodyRadius();
        const bool bGreatest = m_iGroup == 9;
        // A live candidate that is not behind may be taken; the behind test only reads. A disabled unit (a
        // barricade's hidden operator) no blow or shot can reach: taken, it would hold its foes for good.
        auto isTakeable = [&](CXPlayer* c) {
            if (!c || c->IsDeactive() || c->m_fHP <= 0 || !c->m_bActive || !c->m_bEnable) return false;
            // The behind test comes last because it is the costlier check, and IsAheadOfBehindTest
            // can spare even that.
            if (((m_iGroup == 9 && mode < 3) || (m_iGroup == 10 && mode < 4)) &&
                !IsAheadOfBehindTest(*this, *c, fRadius)) {
                int bBehind = 0;
                SetTargetBackwardSide(c, fRadius + c->GetBodyRadius(), bBehind, 0);
                if (bBehind) return false;
            }
            return true;
        };
        // The list scan takes the first takeable candidate of the greatest x (the least for group 10): the
        // index is walked from that end, and stops where no candidate left can have come as far.
        const XGroupIndex* pIndex = m_pXObjManager->GetIndex(iScan);
        XGroupIndex::XMoves moves;
        if (pIndex && pIndex->Moves(moves)) {
            // The dead are never taken: passed over while they stay dead.
            const auto& byX = pIndex->ByX(moves);
            // Widens the reported movement bound by 0.1 percent plus 1, so that rounding cannot
            // end the walk too early.
            const float fMove = moves.fX * 1.001f + 1;
            int iFoundPos = -1;
            const XTargetWalk walk =
                UnbehindWalk(*this, byX, bGreatest, mode, fRadius, pIndex->RadiusBound(moves), fMove);
            for (size_t k = walk.kFirst; k < walk.kEnd; ++k) {
                const XGroupIndex::XEntry& e = byX[bGreatest ? byX.size() - 1 - k : k];
                if (pFound) {
                    const float fFar = fMove + 1e-6f * std::fabs(e.fX);
                    // Entries are sorted by their indexed x, not their present one, so the walk
                    // goes on while one could have overtaken. With a find at 900 and fMove 21, an
                    // entry indexed at 880 is still examined, and one at 870 ends the walk.
                    if (bGreatest ? e.fX + fFar < pFound->m_vTransform.x : e.fX - fFar > pFound->m_vTransform.x) break;
                }
                CXPlayer* c = e.pObj;
                if (pFound) {
                    const float cx = c->m_vTransform.x, fx = pFound->m_vTransform.x;
                    const bool bAhead = bGreatest ? cx > fx : cx < fx;
                    // At equal x the lower list position wins, which gives the same choice as the
                    // list scan below, where the first of equals is kept.
                    if (!bAhead && !(cx == fx && e.iPos < iFoundPos)) continue;
                }
                if (!isTakeable(c)) continue;
                pFound = c;
                iFoundPos = e.iPos;
            }
        } else {
            const CXObjManager::XListCopy list(m_pXObjManager, iScan);
            for (CXObj* o : list) {
                auto* c = ObjCast<CXPlayer>(o);
                // The behind test only skips a candidate, so it is asked only of one that would be taken.
                if (pFound && c &&
                    !(bGreatest ? c->m_vTransform.x > pFound->m_vTransform.x
                                : c->m_vTransform.x < pFound->m_vTransform.x))
                    continue;
                if (isTakeable(c)) pFound = c;
            }
        }
    }
    // A runner does not stay on a group player: the target is emptied first because SetTargetBase
    // does nothing while one is set, and attack timers are cleared so that they cannot hold it.
    if (m_bRunner && m_iRunnerTick && T && T->IsGroupPlayer()) {
        m_ppTarget[ID_TARGET_TARGET].Reset();
        SetTargetBase();
        m_iAttackMotion = m_iAttackPause = m_iAttackDelayInit = m_iAttackDelayAfter = 0;
        return;
    }
    // The find replaces the old target on each pass, except during a hit animation.
    if (pFound && !IsAnimationHit(-1) && pFound->m_fHP > 0) m_ppTarget[ID_TARGET_TARGET] = pFound;
    T = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();

    // Approach.
    const int m = GetMotion();
    // Taken before the approach can change the motion, so the reach update below judges the pose
    // the pass began with.
    const bool bStandWalkAtStart = IsAnimationStandWalk(m);
    const bool bBusy = m == 167 || m == 168 || m == 171 || m == 172 || IsAnimationGuard(m) || IsAnimationAttack(m) ||
                       m == 29 || m == 65;
    if (!bBusy && bAdvance) {
        if (m >= 1 && m <= 3 && !T) {
            m_XActionStep.Reset();
            m_fAttackForceDist = 0;
            m_iAttackForceMotion = 0;
        }
        if (T && !bHeld && (!IsJumpingAir(0) || m_iFly == 1) && row->iMoveID == 1 && m_bApproach) {
            if (m_iFloor == 1 && m_bFloorClimb) return;
            const float d = T->m_fAir != 0 ? (T->m_vTransform - m_vTransform).length()
                                           : std::fabs(T->m_vTransform.x - m_vTransform.x);
            const float s = GetBodyRadius() + T->GetBodyRadius();
            float v = m == 3 ? m_fSpeedRun : m_fSpeedWalk;
            // Later lines take precedence: remembered reach, then the actor's own stop distance,
            // then the one for group 7 targets, then the forced distance in motions 1 to 3. A
            // result of 0 means no stop by distance.
            float S = m_fAttackDistUsed;
            if (m_fAttackStopDist != 0) S = m_fAttackStopDist;
            if (T->m_iGroup == 7 && m_fAttackStopDistBox != 0) S = m_fAttackStopDistBox;
            if (m_fAttackForceDist != 0 && m >= 1 && m <= 3) S = m_fAttackForceDist;
            int bBehind = 0;
            if (T->m_vTransform.y < m_vTransform.y && !T->IsJumpingAir(0) && T->m_iFloor != 1) {
                // For a target higher up that is not jumping, r is 1, so a few units past it
                // already count as behind and the actor stops.
                SetTargetBackwardSide(T, 1, bBehind, 1);
                if (bBehind) v = 0;
            }
            if (m_fAttackForceDist == 0 && m_XActionStep.iCount != 0) v = 0;
            if (m_bAttackTouch1 || m_bAttackTouch2) v = 0;
            if (S != 0) {
                const float fSide = T->m_vTransform.x < m_vTransform.x ? 1.0f : -1.0f;
                // Distance is measured to the target's near edge. Self at 1300, target at 1000 and
                // box 80 put the edge at 1080, 220 away, so a stop distance of 250 halts the
                // actor. A range scale of 0.25 with collision width 60 shrinks that to 62.5, and
                // it walks on.
                PVRTVec3 vEdge = T->m_vTransform;
                vEdge.x += T->GetBoxCollide(-1) * fSide;
                const float fEdgeDist = (T->m_fAir != 0 || m_fAir != 0) ? (vEdge - m_vTransform).length()
                                                                        : std::fabs(vEdge.x - m_vTransform.x);
                float fStop = std::max(S, 0.0f);
                if (m_fAttackRangeScale != 0) fStop = std::max(fStop * m_fAttackRangeScale, m_vCollide.x);
                if (fEdgeDist < fStop) v = 0;
            }
            if (m_iFly != 1) {
                m_vMoveDelta.y = 0;
            } else {
                PVRTVec3 aim(T->m_vTransform.x, c_fGround - m_fAir, T->m_vTransform.z);
                PVRTVec3 dir = aim - m_vTransform;
                const float len = dir.length();
                // The flyer gets only the vertical share of v along the line to the aim point. The
                // length check avoids dividing by zero when it is already there.
                if (len > 0) m_vMoveDelta.y = dir.y / len * v;
            }
            float fDir = 0;
            if (d > s) {
                const float dx = T->m_vTransform.x - m_vTransform.x;
                // An airborne target can be farther than s in a straight line yet almost overhead;
                // the band of s on both sides gives 0 there and keeps the actor from turning back
                // and forth.
                fDir = dx < -s ? -1.0f : (dx > s ? 1.0f : 0.0f);
            } else {
                m_ppTarget[ID_TARGET_COLLIDE] = T;
                // Contact is remembered, and on later passes the touch flag sets v to 0 and makes
                // every usable attack count as in reach.
                m_bAttackTouch1 = m_bAttackTouch1 ? m_bAttackTouch1 : 1;
            }
            // Does not chase a jumping group player close by, which would carry the actor
            // underneath it.
            if (T->IsGroupPlayer() && d <= 2 * s && T->IsJumpingAir(0) && T->m_iFly != 1) fDir = 0;
            m_vMoveDelta.z = 0;
            m_vMoveDelta.x = v * fDir;
            if (m_vMoveDelta.x != 0) {
                SetFlip(m_vMoveDelta.x < 0 ? 1 : 0);
                if (m == 1) SetMotion(2);
            } else if (m == 2) {
                SetMotion(1);
            }
            // Coming to rest starts a step with count 1 and limit 10. While the count is not 0 and
            // no distance is forced, v stays 0, so the actor does not set off again at once.
            if (m_vMoveDelta.x == 0 && m_XActionStep.iCount == 0) {
                m_XActionStep.iState = 2;
                m_XActionStep.iCount = 1;
                m_XActionStep.iLimit = 10;
            }
        }
    }
    if (m_bApproach && IsAnimationStandWalk(m)) {
        // These returns also skip the reach update, leaving the previous m_fAttackDistUsed in
        // force.
        if (m_fAttackForceDist != 0) return;
        if (!bHeld && !m_ppTarget[ID_TARGET_TARGET].Get() && m_XActionStep.iCount == 0) SetTargetBase();
        if (m_iCreateType == 6) return;
    }

    // Reach memory.
    CXPlayer* R = pFound ? pFound : m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    if (bStandWalkAtStart && R) {
        float fBest = 0;
        const float fSide = R->m_vTransform.x < m_vTransform.x ? 1.0f : -1.0f;
        PVRTVec3 vAim = R->m_vTransform;
        if (R->m_fAir == 0) vAim.x += R->GetBoxCollide(-1) * fSide;
        for (int i = 0; i < GetAttackCount(); ++i) {
            int bEnabled = 1;
            if (!IsEnableAttackLV(i, bEnabled)) continue;
            if (m_iSuitsHulkModeTick && i < 2) continue;
            const XAttack* a = GetXAttack(i);
            // Attacks of finish type 4 count only while a finish motion is set. Others are skipped
            // when their motion less one equals it: iMotion 12 is skipped when the finish motion
            // is 11.
            if (a->iFinishAttack == 4 ? !m_iAttackFinishMotion
                                      : (m_iAttackFinishMotion && a->iMotion - 1 == m_iAttackFinishMotion))
                continue;
            if (m_iAttackDisabled != 0 && a->iMotion - 1 == m_iAttackDisabled) continue;
            const bool bReach = m_bAttackTouch1 ||
                                (R->m_fAir != 0 ? CXCollide::IsDistance(m_vTransform, vAim, a->fMinDist, a->fMaxDist)
                                                : CXCollide::IsDistanceX(m_vTransform, vAim, a->fMinDist, a->fMaxDist));
            if (bReach) fBest = std::max(fBest, a->fMaxDist);
        }
        // Stores the longest fMaxDist among usable attacks that reach now. If attacks of 100 and
        // 250 are usable and only the second reaches, 250 is stored. If none reaches it is 0, so
        // without another stop distance the actor keeps closing in.
        m_fAttackDistUsed = fBest;
    }
}

// Returns 1 only after setting the x step toward a place beside the followed unit. A team offset
// of 0 marks an actor that is not following, which is why the refusing paths clear it.
int CXPlayer::OnMoveTeam() {
    CXRenderCamera* cam = m_pXRenderCamera;
    const XBattleWorld* w = GetWorld();
    // The team leader is the hero the camera hands to the joystick; the followed unit is the camera's target.
    CXPlayer* leader = w ? w->pJoyControl.As<CXPlayer>() : nullptr;
    CXPlayer* L = cam ? cam->m_pTarget.As<CXPlayer>() : nullptr;
    if (cam && leader && leader == L && !w->XJoyInput.iTeamMode) {
        m_fTeamOffset = 0;
        cam->m_iTeamFollowers = 0;
        return 0;
    }
    if (!m_pXStatePlayer || m_fHP == 0) return 0;
    if (cam && L == this && leader == this) {
        m_fTeamOffset = 0;
        int n = 0;
        // The leader recounts its followers from their offsets, so units that dropped out free
        // their places.
        if (m_pXObjManager)
            for (CXObj* o : m_pXObjManager->m_listObj[10])
                if (auto* p = ObjCast<CXPlayer>(o); p && p != this && p->m_fTeamOffset != 0) ++n;
        cam->m_iTeamFollowers = n;
        return 0;
    }
    if (!cam || !cam->m_bManualControl || !L || L == this) {
        m_fTeamOffset = 0;
        return 0;
    }
    // A unit already following keeps its place; a new one is admitted only while fewer than six
    // are counted. Either must be in motion 1 to 3.
    if (!(m_fTeamOffset != 0 || cam->m_iTeamFollowers < 6) || !(GetMotion() >= 1 && GetMotion() <= 3)) {
        m_fTeamOffset = 0;
        return 0;
    }
    if (CXPlayer* T = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>(); T && T->m_iGroup == 9) {
        const XAttack* a = GetXAttack(GetAttackCount() == 1 ? 0 : 1);
        const float fReach = a ? a->fMaxDist : 0;
        // A follower with a group 9 target within reach leaves the formation, and the 0 lets
        // OnMoveAI go on to fight it.
        if ((T->m_vTransform - m_vTransform).length() <= fReach) {
            m_fTeamOffset = 0;
            return 0;
        }
    }
    const float wd = L->m_vCollide.x;
    if (m_fTeamOffset == 0)
        m_fTeamOffset = wd + static_cast<float>(std::rand() % std::max(static_cast<int>(5 * wd), 1));
    const PVRTVec3 point(L->m_vTransform.x + m_fTeamOffset * L->GetDirect(), L->m_vTransform.y, L->m_vTransform.z);
    if ((point - m_vTransform).length() > 5 * wd) {
        m_fTeamOffset = 0;
        return 0;
    }
    // Closes a tenth of the gap per pass, capped at run speed: a gap of 150 asks for 15 and gets 8
    // if fRun is 8. Gaps under 20 give 0, which avoids jitter at the spot. The clamp needs fRun
    // not to be negative.
    float vx = 0.1f * (point.x - m_vTransform.x);
    if (std::fabs(vx) < 2) vx = 0;
    const float fRun = m_pXStatePlayer->fRun;
    m_vMoveDelta.x = std::clamp(vx, -fRun, fRun);
    return 1;
}
