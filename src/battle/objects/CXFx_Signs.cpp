// Status signs that show and drive a state of their master (stun, shields, freezing, burning, shock) and
// the skill effects (counter blade, drone, mirrored wreck).
#include "battle/objects/CXFx.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXShoot.h"
#include "platform/Log.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUIPlayer.h"

#include <algorithm>
#include <cmath>

namespace {

// No unit at all counts as dead. This is not the opposite of Alive: a deactive unit with HP left
// is neither.
bool IsDead(const CXPlayer* p) {
    return !p || p->m_fHP == 0;
}

bool Alive(const CXPlayer* p) {
    return p && !p->IsDeactive() && p->m_fHP != 0;
}

bool OneOf(int v, std::initializer_list<int> l) {
    return std::find(l.begin(), l.end(), v) != l.end();
}

// Wipes jump, knock-back and gravity together; a value left over could carry a held unit on along
// its old path.
void ClearJump(CXPlayer* p) {
    XMotionDamage& j = p->m_XMotionDamage;
    j.iJumpTick = 0;
    j.iJumpState = 0;
    j.vJump = PVRTVec3();
    j.vKnockBackNext = PVRTVec3();
    j.fJumpGravity = j.fGravityStep = 0;
    j.fJumpStartY = 0;
    j.fFallScale = 0;
}

} // namespace

// The shared ending of the signs. It doesn't touch the master, so a handler that changed the
// master must restore it first, as OnTargetBurn does with m_bVisible.
void CXFx::EndSign(CXPlayer* /*m*/) {
    OnSendMessage(MSG_REMOVE, this);
    m_bSkipTail = true;
}

// ---- Stun ----

void CXFx::OnTargetStun(CXPlayer* m) {
    // The master's motion decides how long the sign stays. Motion 30, for example, keeps it at
    // tick 0 and ends it from tick 1, while motion 34 keeps it until the master dies.
    if (!m) return;
    const int mo = m->GetMotion();
    const bool bDead = IsDead(m);
    bool bEnd;
    if (mo == 4 || mo == 83)
        bEnd = true;
    else if (OneOf(mo, {1, 2, 3, 30, 31, 65, 72, 76, 77, 78, 85, 166, 167, 168}))
        bEnd = m_iCurTick > 0 || bDead;
    else if (mo == 34)
        bEnd = bDead;
    else
        bEnd = m->IsAnimationAttack(mo) || m->IsAnimationHit(mo) || bDead;
    if (bEnd) EndSign(m);
}

// The sign sits above the master by a share of its height: for a height of 100 the offset is -70
// in motion 31 and -100 in motion 30. Any other motion, or death, ends it.
void CXFx::OnTargetStun02(CXPlayer* m) {
    if (!m) return;
    const int mo = m->GetMotion();
    if (!IsDead(m) && mo == 31)
        m_vLinkOffset.y = -0.7f * m->m_vCollide.y;
    else if (!IsDead(m) && mo == 30)
        m_vLinkOffset.y = -m->m_vCollide.y;
    else
        EndSign(m);
}

// ---- Shields ----

void CXFx::OnTargetShieldFx12(CXPlayer* m) {
    // The null test comes first because IsDead takes null for dead; a sign without a master is
    // left alone here.
    if (m && (m->IsAnimationHit() || m->IsAnimationDown() || IsDead(m))) EndSign(m);
}

void CXFx::OnTargetSuitsShield(CXPlayer* m) {
    if (!m) return;
    if (m->m_fHP == 0 || m_fHP == 0) {
        // The master's reference goes first, so it doesn't keep pointing at a shield that is being
        // removed.
        m->m_ppTarget[ID_TARGET_SHIELD].Reset();
        EndSign(m);
        return;
    }
    const int mo = m->GetMotion();
    // Motions 10 to 12 only hide the shield; its scale and offset wait until the master leaves
    // them.
    if (mo >= 10 && mo <= 12) {
        m_bDraw = 0;
        return;
    }
    const float h = m->m_vCollide.y;
    switch (m->m_iSuitsShield) {
    case 1: m_bDraw = 0; break;
    case 2:
        m_bDraw = 1;
        // Worked out from the base scale, not the current one, so repeated calls don't make the
        // shield grow. State 3 goes back to the base; for a height of 200 the offset is -150 here
        // and -100 there.
        m_vScale = m_vScaleBase * 1.5f;
        m_vLinkOffset = PVRTVec3(0, -0.75f * h, -0.15f);
        break;
    case 3:
        m_bDraw = 0;
        m_vScale = m_vScaleBase;
        m_vLinkOffset = PVRTVec3(0, -0.5f * h, -0.15f);
        break;
    default: break;
    }
}

void CXFx::OnTargetShield(CXPlayer* m) {
    if (!m) return;
    if (m->m_iGroup >= 9 && m->m_iGroup <= 12) {
        // The eleventh counted hit breaks the shield. The count is cleared for the next one, and
        // returning here keeps the lines below from raising the shield state again.
        if (m->m_iShieldHitCount > 10) {
            m->m_iShieldHitCount = 0;
            EndSign(m);
            return;
        }
        if (m->m_bShieldOn) {
            m_vScale = PVRTVec3(1.5f, 1.5f, 1.5f);
            if (const CXObj* box = m->m_ppTarget[ID_TARGET_BOX].Get()) {
                // The follow target is zeroed because the position is taken straight from the box:
                // half its height up, so 60 for a box 120 high.
                m_vFollowTarget.x = m_vFollowTarget.y = m_vFollowTarget.z = 0;
                m_vLinkOffset = PVRTVec3(0, -0.5f * box->m_vCollide.y, -0.15f);
                m_vTransform = box->m_vTransform + m_vLinkOffset;
            }
        }
    }
    // Written again on each call. Restarting the count at 1 keeps it short of its limit of 5 while
    // the sign runs, and the protection can run out once the calls stop.
    m->m_iShieldKind = 2;
    m->m_bItemShield = 1; // the bubble keeps the unit's battle-item shield up
    m->m_fShieldValue = 50;
    m->m_iInvincible = 1;
    m->m_iInvincibleMax = 5;
    m->m_iAttackOverride = 1;
    if (IsDead(m)) {
        EndSign(m);
        return;
    }
    // The scene clears the counters; each frame a shield lives adds one.
    if (XBattleWorld* w = GetWorld(); w && m->IsGroupPlayer()) ++w->iShieldFx[m->m_iGroup == 10 ? 0 : 1];
}

// ---- Freezing ----

void CXFx::OnTargetIced(CXPlayer* m) {
    if (!m) return;
    // 1. Held in the frozen pose.
    int mo = 32;
    int nFrames = 0;
    if (const VXSPRITE* s = m->m_pXSprite; s && s->pMotion && s->nSprCount > 0) {
        // A sprite with fewer motions uses its last one: with 20 motions the pose is 19. Without a
        // usable sprite the pose stays 32 with no frames.
        mo = std::min(mo, s->nSprCount - 1);
        nFrames = s->pMotion[mo].nFrameCount;
    }
    if (m->GetMotion() != mo) m->SetMotion(mo);
    // The pose is the second frame where there is one; a motion with one frame or none gives frame
    // 0.
    m->SetFrame(nFrames > 1 ? 1 : std::max(nFrames - 1, 0));
    m->m_bFrozenPose = 1;
    m->m_iPoseKind = 33;
    // 2. The first frame stops it, and a unit in the air drops a little.
    if (m->m_bAnimationEnable) {
        // Clearing this flag also marks the first frame as done, so the block runs once; the thaw
        // sets it again.
        m->m_bAnimationEnable = 0;
        m->m_pHoldObj.Reset();
        m->m_fJumpAngle = 0;
        ClearJump(m);
        if (m->m_vTransform.y < c_fGround) {
            m->m_bHoldWord = 0;
            m->m_bFreezeDrop = 1;
            m->m_XMotionDamage.vJump = PVRTVec3(m->IsFlip() ? 1.0f : -1.0f, -3, 0);
        }
    }
    if (!IsDead(m)) {
        // 3. Living: frozen until the deadline, or a hit on the guard after tick 16.
        m->m_fFreezeScale = 2;
        // Blend and alpha are written on each call while the master lives, so the flash lasts for
        // that single step and then goes back to zero.
        const bool bHitFlash = m->m_iHitCountTick == 1; // the post-hit window: its first step
        m_XRenderDESC.iBlendEx = bHitFlash ? 3 : 0;
        m_XRenderDESC.fAlpha = bHitFlash ? 255.0f : 0.0f;
        // Using up the guard leads on to the thaw below. Otherwise the return holds the freeze
        // until just before the deletion tick: with a deletion tick of 100 the thaw comes at 99.
        if (m_iCurTick >= 16 && m->m_iHitGuard != 0) {
            m->m_iHitGuard = 0;
        } else if (!(m_iCurTick > m_iDeleteTick - 2)) {
            return;
        }
    } else {
        // 4. A frozen unit that dies falls dead from the air or lies frozen on the ground.
        m->m_pHoldObj.Reset();
        m->m_iHoldState = 0;
        m->m_iPoseKind = 0;
        ClearJump(m);
        m->m_fJumpAngle = m->m_fFallAngle = 0;
        m->m_iHitWait = m->m_iHitWait2 = 0;
        // With m_fAir at 20, a unit 30 above the ground gets the falling death and one 10 above it
        // the lying pose.
        if (m->m_vTransform.y < c_fGround - m->m_fAir) {
            XAttackDamage d;
            m->SetDamageMotionDead(m->IsFlip() ? 1.0f : -1.0f, nullptr, d);
        } else {
            m->SetMotion(32);
        }
        if (m->m_iRebirthDelay != 0) plat::LogDebug("m_iRebirthAwakeTick)   // 다시 살아나는 녀석들 때문에.");
    }
    // 5. Thaw.
    m->m_bIced = 0;
    m->m_bAnimationEnable = 1;
    m->m_fFreezeScale = 1;
    OnSendMessage(MSG_REMOVE, this);
    DropMaster();
    m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = 0;
    m_XRenderDESC.fAlpha = 0;
    m_bSkipTail = true;
    // A separate effect with the same sprite, scale and facing plays motion 6 and goes when it
    // ends, so the break-up doesn't depend on this sign.
    if (CXFx* s = CreateFx619(-1, 6)) {
        s->SetXSprite(m_pXSprite, m_pBitmap);
        s->SetMotion(6);
        s->m_iDeleteTick = 0;
        s->m_bHoldLastFrame = 1;
        s->m_bDeleteAnimationEnd = 1;
        s->m_vScale = m_vScale;
        s->SetFlip(IsFlip());
    }
    SetPlayWave(26, -1, 0, 3, -1);
}

// ---- Burning and electric shock ----

void CXFx::OnTargetBurn(CXPlayer* m) {
    if (!m) return;
    const bool bFire = GetNameID() == NAME_FIRE;
    const int t = m->m_iType;
    // Each way of ending goes through here, because the master may have been hidden further down
    // and must be shown again.
    auto end = [&] {
        m->m_bVisible = 1;
        EndSign(m);
    };
    // Scale by the master's type; type 230 ends the sign.
    if (t == 230) {
        end();
        return;
    }
    // Zero means the sign keeps its present scale. A master of type 10 gets 1.1 with the shock but
    // no change with fire; type 19 gets 1.2 with both.
    float s = 0;
    if (t == 19)
        s = 1.2f;
    else if (!bFire && ((t >= 8 && t <= 12) || (t >= 47 && t <= 50) || (t >= 52 && t <= 54) || t == 56 || t == 57 ||
                        t == 173))
        s = 1.1f;
    else if (!bFire && OneOf(t, {113, 123, 146, 155, 158, 159, 172, 174, 207, 208}))
        s = 1.0f;
    if (s != 0) m_vScale = PVRTVec3(s, s, s);
    m->m_iCarryWord = 0;
    // A dead master ends the sign once it lies still.
    if (IsDead(m)) {
        // A dead master that is still moving keeps the sign until all three parts of its jump are
        // zero.
        const PVRTVec3& v = m->m_XMotionDamage.vJump;
        if (v.x == 0 && v.y == 0 && v.z == 0) end();
        return;
    }
    // A living master that left the sign's motion (39 with fire, else 40) ends it.
    if (m->GetMotion() != (bFire ? 39 : 40)) {
        end();
        return;
    }
    // A queued motion 28 would take the master out of the burning motion, which the check above
    // treats as the end.
    if (m->m_iNextMotion == 28) m->m_iNextMotion = 0;
    if (IsPlayerDrawHideWhileEffect(t)) m->m_bVisible = 0;
    // The sign holds through tick 60, and longer if the master is still in a damage jump, so the
    // recovery motion doesn't start in mid-air.
    if (m_iCurTick < 61 || m->IsJumpingDamage()) return;
    m->SetMotion(1);
    // The unit gets over the burn: its attacks wait 30 steps (action-step state 4).
    if (m->m_XActionStep.iCount == 0) {
        // Set only when no action step is running, so one in progress keeps its own limit and
        // state.
        m->m_XActionStep.iLimit = 30;
        m->m_XActionStep.iState = 4;
        m->m_XActionStep.iCount = 1;
    }
    end();
}

// ---- Skills ----

void CXFx::OnTargetNinja(CXPlayer* m) {
    if (!m) return;
    CXPlayer* tgt = m->m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    if (Alive(m)) {
        // While the master jumps its own hold value is watched, otherwise the target's.
        const CXPlayer* watched = m->m_bJump ? m : tgt;
        const bool bFar = tgt && std::fabs(tgt->m_vTransform.x - m->m_vTransform.x) > m_fMoveTargetRange;
        const bool bWaiting = !watched || watched->m_fHoldValue == 0;
        // The sign waits only while the target is near or absent, nothing is held, the motion
        // isn't 72 and the tick isn't 90. A dead or deactive master skips the wait altogether.
        if (!bFar && bWaiting && m->GetMotion() != 72 && m_iCurTick != 90) return;
    }
    // The counter shot belongs to the target and is aimed back at the master. Without a target the
    // sign just ends.
    if (tgt) {
        const PVRTVec3 pos(m->m_vTransform.x, m->m_vTransform.y, m->m_vTransform.z - 0.15f);
        if (auto* s = ObjCast<CXShoot>(CreateObj(tgt->m_iGroup == 9 ? 426 : 425, 587, 1, pos))) {
            s->m_vScale = tgt->m_vScale;
            s->m_iLifeTick = 0;
            s->m_fHP = 1;
            s->m_bCollideTile = s->m_bCollideBox = s->m_bHitShoots = 0;
            s->m_fAP = m_fAP;
            s->m_bReleaseFX = 0;
            s->SetName("Shoot-Ninja-AC02");
            s->m_iHitType = 2;
            s->SetOwner(tgt);
            s->m_fRange = m_fMoveTargetRange;
            s->SetShootTargetHierarchy();
            // Set after SetShootTargetHierarchy, so the master stays the final target whatever
            // that call picked.
            s->m_ppTarget[ID_TARGET_TARGET] = m;
        }
    }
    EndSign(m);
}

// Works from the owner and its own motion, not from the master: 39 waits, 40 fires.
void CXFx::OnTargetDrone(CXPlayer* /*m*/) {
    CXPlayer* owner = GetOwner();
    const int mo = GetMotion();
    if (mo == 39) {
        const XStatePlayer* row = Alive(owner) ? owner->m_pXStatePlayer : nullptr;
        // The reach comes from the owner's second attack row, so at least two rows are needed.
        // Zero turns off the early trigger and leaves only the timer.
        const float r = row && row->iAttackMax >= 2 && row->pXAttack ? row->pXAttack[1].fMaxDist : 0;
        if (r != 0) {
            const CXPlayer* t = owner->m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
            // With a deletion tick of 300, a living target in reach triggers from tick 216; from
            // 271 the drone fires anyway.
            if (Alive(t) && std::fabs(t->m_vTransform.x - m_vTransform.x) < r && m_iCurTick > m_iDeleteTick - 85)
                SetMotion(40);
        }
        if (m_iCurTick > m_iDeleteTick - 30) SetMotion(40);
        return;
    }
    // Only the first step of frame 5 passes, so a frame that lasts several steps doesn't fire
    // several shots.
    if (mo != 40 || GetFrame() != 5 || m_iFrameStepTick != 0) return;
    m_bDeleteAlpha = 1;
    m_iDeleteAlphaValue = m_iDeleteAlpha = 19;
    // The deadline is moved to 60 ticks from now, and the fading is set up even if the shot can't
    // be created.
    m_iDeleteTick = m_iCurTick + 60;
    m_bHoldLastFrame = 1;
    const XBattleWorld* w = GetWorld();
    auto* s = w && w->fnCreateObj ? ObjCast<CXShoot>(w->fnCreateObj(m_iMoveTargetValue == 9 ? 426 : 425, -1))
                                  : nullptr;
    if (!s) return;
    s->m_pXRenderCamera = m_pXRenderCamera;
    s->SetXSprite(m_pXSprite, m_pBitmap);
    s->SetMotion(41);
    s->m_vTransform = PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z - 0.15f);
    s->m_vMoveDelta = PVRTVec3(40 * GetDirect(), 0, 0);
    s->m_vScale = m_vScale;
    s->SetFlip(IsFlip());
    s->m_iLifeTick = 60;
    s->m_bAnimationHold = s->m_bAnimationEnd = 0;
    // A dead or missing owner can't supply its attack power, so the drone's stored value is used.
    // The shot's HP is derived from the same number.
    const float ap = Alive(owner) ? CXGameUIPlayer::GetAbilitiesAP(owner, -1) : static_cast<float>(m_fAP);
    s->m_fAP = static_cast<int64_t>(ap);
    s->m_fHP = static_cast<int64_t>(CXShoot::GetBattleShootRateHP(ap, 1));
    s->SetName("Hero23_Shoot02");
    s->m_bBlockShoot = 1;
    s->m_bReleaseFX = 1;
    s->m_iHitType = 0;
    s->m_bRotatePath = 1;
    if (Alive(owner)) {
        s->SetOwner(owner);
        s->SetShootTargetHierarchy();
    }
    s->m_vRotateDelta.z = 0;
    s->m_iShootMotion = GetMotion();
    s->m_bHitDown = s->m_bAttackRush = 1;
    // The range grows with the drone: a scale of 1.2 gives 1080.
    s->m_fRange = m_vScale.x * 900;
    s->OnCreateID(0, nullptr);
}

void CXFx::OnTargetEnemy14(CXPlayer* m) {
    if (!m) return;
    if (IsDead(m)) {
        // The link is cut but the sign stays: it now animates by itself and goes when its last
        // frame is reached.
        DropMaster();
        m_bAnimationEnable = 1;
        m_bDeleteAnimationEnd = 1;
        m_bHoldLastFrame = 1;
        return;
    }
    // A living master's frame drives the sign, with negative values raised to 0. With 10 frames
    // the sign ends at frame 9; a frame count of 0 never ends it here.
    SetFrame(std::max(m->GetFrame(), 0));
    if (m_iFrameCount > 0 && GetFrame() >= m_iFrameCount - 1) {
        OnSendMessage(MSG_REMOVE, nullptr);
        DropMaster();
        m_bSkipTail = true;
    }
}
