// Collision: the ground line, landing reactions, platform boxes, body blocking and the frame's body boxes.
#include "battle/core/CXPlayer.h"

#include "battle/core/CXCollide.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/core/XBodyReach.h"
#include "platform/Log.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "stage/CXGameUIStage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

bool IsEmpty(const PVRTVec4& r) {
    return r.z == 0 || r.w == 0;
}

// Box rectangle (x, y, w, h) of frame box slot i, scaled.
PVRTVec4 FrameBox(const VXSPRITEFRAME& f, int i, const PVRTVec3& scale) {
    const float l = static_cast<float>(f.rcBoxLeft[i]), t = static_cast<float>(f.rcBoxTop[i]);
    const float r = static_cast<float>(f.rcBoxRight[i]), b = static_cast<float>(f.rcBoxBottom[i]);
    return PVRTVec4(l * scale.x, t * scale.y, (r - l) * scale.x, (b - t) * scale.y);
}

// World rectangle of a relative box of an actor (mirrored by facing).
PVRTVec4 WorldBox(const CXPlayer& p, const PVRTVec4& b) {
    // An empty box comes back as all zeros rather than as a point at the actor, so callers can run
    // IsEmpty on the world rectangle.
    if (IsEmpty(b)) return PVRTVec4();
    const float x = p.IsFlip() ? p.m_vTransform.x - b.x - b.z : p.m_vTransform.x + b.x;
    return PVRTVec4(x, p.m_vTransform.y + b.y, b.z, b.w);
}

// Climb speed of a platform jump: (|1728 - box y| + h) x 0.17 within 12.5..25.
float ClimbSpeed(const CXPlayer& box, float h) {
    // For a box on the ground line only its height counts: 60 gives 10.2, raised to 12.5; 100
    // gives 17; 200 gives 34, cut to 25. OnCollideBox picks the jump motion by this speed.
    return std::clamp((std::fabs(CXPlayer::c_fGround - box.m_vTransform.y) + h) * 0.17f, 12.5f, 25.0f);
}

void PlayWave(CXPlayer& p, int iWave) {
    if (XBattleWorld* w = p.GetWorld())
        if (w->fnPlayWave) w->fnPlayWave(iWave, 1, 0, 0.5f);
}

} // namespace

// ---- Body boxes ----

const VXSPRITEFRAME* CXPlayer::GetCurrentFrame() const {
    return CurrentFrameOf(*this);
}

void CXPlayer::SetBoxCollide() {
    if (!m_pXSprite || !m_bBoxCollide || !m_pXSprite->pMotion) return;
    const int m = GetMotion(), f = GetFrame();
    // The motion is checked against the sprite before pMotion is indexed, and the frame against
    // the motion after that. On either failure the boxes of the last good frame stay in force.
    if (m >= m_pXSprite->nSprCount) {
        plat::LogDebug("iAniTotal = %d, iCurMotion = %d", m_pXSprite->nSprCount, m + 1);
        plat::LogDebug("4. 툴 전체 애니 초과 되었는지 확인 요망.");
        return;
    }
    const VXSPRITEMOTION& mo = m_pXSprite->pMotion[m];
    if (f >= mo.nFrameCount || !mo.pFrame) {
        plat::LogDebug("3. nFrameCount = %d (%d) %d \n", mo.nFrameCount, m + 1, f + 1);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        // Slots 0 and 1 of a frame are the attack boxes, so the three body boxes are slots 2 to 4.
        m_vBodyBox[i] = FrameBox(mo.pFrame[f], 2 + i, m_vScale);
        if (m_bCollideFromBox && (m_vBodyBox[i].z != 0 || m_vBodyBox[i].w != 0)) {
            // Fills a collide side only while it is still zero, so the first box with a size
            // decides it and later frames do not change it.
            if (m_vCollide.x == 0) m_vCollide.x = m_vBodyBox[i].z;
            if (m_vCollide.y == 0) m_vCollide.y = m_vBodyBox[i].w;
        }
    }
    // The reach is derived from all three boxes and has to be rebuilt after any of them changes,
    // because the cheap distance tests rely on it to rule pairs out.
    m_fBodyReachX = BodyReachX(m_vBodyBox);
}

// Refreshes one body box and the reach. Unlike the full version it leaves m_vCollide alone and
// does not ask for m_bBoxCollide.
void CXPlayer::SetBoxCollide(int i) {
    if (i < 0 || i > 2) return;
    if (!GetCurrentFrame()) {
        if (m_pXSprite && GetMotion() >= m_pXSprite->nSprCount) plat::LogDebug("5. 툴 전체 애니 초과 되었는지 확인 요망.");
        return;
    }
    m_vBodyBox[i] = FrameBox(*GetCurrentFrame(), 2 + i, m_vScale);
    m_fBodyReachX = BodyReachX(m_vBodyBox);
}

void CXPlayer::SetTypeBoxCollide(int i, float& x, float& y, float& w, float& h) const {
    // The outputs are zeroed first, so a bad index or an empty box gives a zero rectangle rather
    // than the caller's old values.
    x = y = w = h = 0;
    if (i < 0 || i > 2) return;
    const PVRTVec4 r = WorldBox(*this, m_vBodyBox[i]);
    x = r.x, y = r.y, w = r.z, h = r.w;
}

// Reads the frame data directly instead of m_vAttackBox, so the answer does not depend on
// SetAttack having run this tick.
int CXPlayer::IsAttackCollideBox() const {
    const VXSPRITEFRAME* f = GetCurrentFrame();
    if (!f) {
        if (m_pXSprite) plat::LogDebug("2. 툴 전체 애니 초과 되었는지 확인 요망.");
        return 0;
    }
    return !IsEmpty(FrameBox(*f, 0, m_vScale)) || !IsEmpty(FrameBox(*f, 1, m_vScale)) ? 1 : 0;
}

void CXPlayer::SetCollide() {
    const VXSPRITEFRAME* f = GetCurrentFrame();
    if (!m_bCollideFromAttack || !f) return;
    const PVRTVec4 a = FrameBox(*f, 0, m_vScale);
    // Width and height follow the first attack box, while the depth in z is kept. An empty box
    // leaves the former size, so the actor does not shrink to nothing between attack frames.
    if (!IsEmpty(a)) m_vCollide = PVRTVec3(a.z, a.w, m_vCollide.z);
}

float CXPlayer::GetBoxCollide(int iKind) const {
    // The extent of a body is the reach of its far (right) edge: -1 takes all three boxes, 0..2 one box.
    if (iKind < 0) return BodyExtentX(*this);
    if (IsDeactive() || iKind > 2) return 0;
    const VXSPRITEFRAME* f = GetCurrentFrame();
    if (!f) return 0;
    // This is the distance of the right edge from the actor's origin, not the box width: a right
    // edge of 40 at scale 1.5 gives 60, wherever the left edge lies.
    const float e = std::fabs(m_vScale.x * static_cast<float>(f->rcBoxRight[2 + iKind]));
    return e > 0 ? e : 0;
}

int CXPlayer::IsOBBCollide(CXObj* pOther) const {
    if (!pOther) return 0;
    auto make = [](const CXObj* o) {
        float x, y, w, h;
        o->SetTypeCollide(x, y, w, h);
        XRectOBB r;
        // The type rectangle is given by its corner, the rotated one by its centre, hence the half
        // sizes.
        r.fX = x + w / 2;
        r.fY = y + h / 2;
        r.fWidth = w;
        r.fHeight = h;
        // A flipped actor turns the other way, so its angle is mirrored: a rotation of 30 becomes
        // 150.
        r.fAngle = o->IsFlip() ? 180 - o->m_vRotate.z : o->m_vRotate.z;
        return r;
    };
    const XRectOBB a = make(this), b = make(pOther);
    return CXCollide::IsRect2D(&a, &b);
}

void CXPlayer::SetAttackCollideBody(CXObj* a, CXObj* b, float& ax, float& ay, float& aw, float& ah, float& bx,
                                    float& by, float& bw, float& bh) {
    a->SetTypeCollide(ax, ay, aw, ah);
    b->SetTypeCollide(bx, by, bw, bh);
}

void CXPlayer::ResetBoxParam(CXPlayer* pBox) {
    // Acts only for the box the actor stands on, so a box may call this for actors that have
    // already left it without disturbing them.
    if (!pBox || m_ppTarget[ID_TARGET_STAND].Get() != pBox) return;
    m_ppTarget[ID_TARGET_STAND].Reset();
    m_fFallStep *= 1.4f;
    // The downward fall angle is given only to a rider with no vertical movement whose y is at or
    // above the middle of the box's height, measured up from its base.
    if (pBox->m_iGroup == 7 && pBox->m_bBoxDropRiders && m_vMoveDelta.y == 0 &&
        m_vTransform.y <= pBox->m_vTransform.y - pBox->m_vCollide.y / 2)
        m_fFallAngle = 180;
}

// ---- Collision step ----

void CXPlayer::OnCollide() {
    // The ground line comes first and the platforms second, as both may change height and motion.
    // Body blocking runs last and so works on the position and motion they leave.
    OnCollideTile();
    OnCollideBox();
    OnMoveCollide();
}

void CXPlayer::OnCollideTile() {
    // Cleared before the returns below, so the values do not outlast the tick even for an actor
    // that ignores the ground.
    for (float& f : m_fLandingValues)
        f = 0;
    if (!m_bGroundCollide) return;
    // y grows downward, so positive speed is falling. An actor that is rising or has no vertical
    // movement gets no landing, even below the line.
    const bool bDown = m_XMotionDamage.vJump.y > 0 || m_vMoveDelta.y > 0;
    if (!bDown || m_vTransform.y <= c_fGround) return;
    OnCollideLanding(nullptr);
    if (m_bGroundSnap) {
        if (CXObj* pBox = m_ppTarget[ID_TARGET_STAND].Get())
            if (pBox->m_vMoveDelta.y != 0) m_vTransform.y -= pBox->m_vMoveDelta.y;
        m_vMoveDelta.y = 0;
        m_vTransform.y = c_fGround;
        // These two groups with collide type 2 rest with their y half a height above the line: a
        // height of 100 puts it at 1678 on the ground of 1728.
        if ((m_iGroup == 11 || m_iGroup == 12) && m_iCollideType == 2) m_vTransform.y = c_fGround - m_vCollide.y / 2;
        m_fJumpSide = 0;
    }
}

void CXPlayer::OnCollideLanding(CXObj* /*pObj*/) {
    XMotionDamage& d = m_XMotionDamage;
    const int m = GetMotion();
    // An attack that asked to pass through its next landing keeps going.
    if (m >= 10 && m <= 21 && m_bAttackLanding) {
        // The request is used up here, so it covers one landing; the next touch takes the normal
        // path below.
        m_bAttackLanding = 0;
        return;
    }
    const CXPlayer* pHolder = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    // The link must hold from both sides: this actor's target has to name it as its grab partner.
    // The grab animation is then moved on a frame by the touch, and the landing below still runs.
    if (IsAnimationGrab(m) && pHolder && pHolder->m_ppTarget[ID_TARGET_GRAB].Get() == this) {
        if (m_pXSprite && m_pXSprite->pMotion && m < m_pXSprite->nSprCount)
            m_iFrameCount = m_pXSprite->pMotion[m].nFrameCount;
        SetFrame(GetFrame() + 1);
    }
    m_bCollideLanding = 1;
    // Collision that was suspended for the flight comes back at the first landing, and the flag is
    // cleared so that a later landing does not switch it on again.
    if (m_bCollideEnableSuspended) {
        m_bCollideEnable = 1;
        m_bCollideEnableSuspended = 0;
    }
    SetLanding();
    if (m_bEnableHitOnLanding) {
        m_bEnableHit = 1;
        m_bEnableHitOnLanding = 0;
    }
    // Copied before stop() zeroes the jump, because SetMotionLanding is given the speed of the
    // touch for the jump motions.
    const PVRTVec3 vTouch = d.vJump;
    // Ends the vertical flight completely but leaves the horizontal move of this tick alone.
    auto stop = [&] {
        d.vJump = PVRTVec3();
        d.iJumpState = 0;
        d.iJumpTick = 0;
        d.fJumpGravity = 0;
        m_vMoveDelta.y = 0;
    };
    if (m >= 1 && m <= 3) {
        stop();
        SetMotionLanding(PVRTVec3());
    } else if (m == 4 || (m >= 6 && m <= 9) || m == 83 || m == 84) {
        stop();
        SetMotionLanding(vTouch);
    } else if (m == 5) {
        PlayWave(*this, 68);
        stop();
        // A living unit holds the last frame of motion 5, frame 7 of 8 for instance, while one
        // without hit points goes on to the landing motion.
        if (m_fHP != 0) {
            if (m_pXSprite && m_pXSprite->pMotion && m_pXSprite->nSprCount > 5)
                SetFrame(std::max(m_pXSprite->pMotion[5].nFrameCount - 1, 0));
        } else {
            SetMotionLanding(PVRTVec3());
        }
    } else if ((m >= 10 && m <= 21) || m == 393) {
        // Without a hold the landing ends the attack. With one, only the fall stops and the attack
        // plays on; a hold of 2 stops the sideways flight as well.
        if (m_iAttackHoldTick == 0) {
            stop();
            SetMotionLanding(PVRTVec3());
        } else {
            d.vJump.y = 0;
            d.iJumpState = 0;
            m_vMoveDelta.y = 0;
            if (m_iAttackHoldTick == 2) d.vJump.x = 0;
            if (m_iLandFrame != 0 || m_fHP == 0) {
                SetMotionLanding(PVRTVec3());
            } else if (m_pXSprite && m_pXSprite->pMotion && m < m_pXSprite->nSprCount &&
                       m_iFrameCount < m_pXSprite->pMotion[m].nFrameCount) {
                m_iFrameCount = m_pXSprite->pMotion[m].nFrameCount;
                SetFrame(GetFrame() + 1);
            }
        }
    } else if (m == 30 || m == 31 || (m >= 32 && m <= 34)) {
        stop();
        SetMotionLanding(PVRTVec3());
    } else if (m == 35 || m == 36 || m == 44 || m == 45 || m == 39 || m == 40) {
        // Bounce of a knocked-down unit.
        const bool bThrown = m == 39 || m == 40;
        if (d.iBounce == 0) {
            PlayWave(*this, bThrown ? 11 : 26);
            // Ground dust; a thrown body also arms its landing damage for the next touch.
            const int iDust = bThrown ? 3 : (m_bMoveJumpDamaged != 0 ? 5 : 1);
            SetParticleCollideGround(m_vTransform, GetDirect(), 0, 0, iDust, bThrown ? 1 : 0, 1, 1,
                                     PVRTVec3(1, 1, 1));
        } else if (d.iBounce == 1) {
            SetDamageCollideLanding();
        }
        m_vMoveDelta.x = m_vMoveDelta.y = 0;
        // Each touch keeps 35 percent of the sideways speed: 10 becomes 3.5 and then about 1.2.
        d.vJump.x *= 0.35f;
        d.iJumpTick = 0;
        d.fJumpGravity = 0;
        if (d.iBounce == 0) {
            // Negative is upward, so the first touch throws the body up again, at 12 unless the
            // blow set its own bounce.
            d.vJump.y = d.vBounce.y != 0 ? d.vBounce.y : -12.0f;
            d.iHit = 1;
            d.iDownTime = 50;
            if (m_fHP == 0) {
                d.iDownTime = 90;
                // These two player types hardly rebound when they die: speed 2 instead of the
                // bounce above, no hit mark and a shorter down time.
                if (m_iPlayerType == 1 || m_iPlayerType == 2) {
                    d.vJump.y = -2;
                    d.iHit = 0;
                    d.iDownTime = 60;
                }
            }
            OnCreateID(14, nullptr);
            if (bThrown) SetMotion(36);
        }
        // A stored start speed overrides the bounce chosen above. A start of -20 rebounds at -8;
        // one of -4 or weaker stops the body. It is cleared afterwards, so it shapes a single
        // touch.
        if (d.fJumpStartY != 0) {
            if (d.fJumpStartY < -4) {
                d.vJump.y = 0.4f * d.fJumpStartY;
                // The motion is read afresh because the first touch may just have set 36. There a
                // start of -30 gives -12, held to -10, and the sideways speed is kept within 1 to
                // 5.
                if (GetMotion() == 36) {
                    d.vJump.y = std::max(d.vJump.y, -10.0f);
                    const float ax = std::clamp(std::fabs(d.vJump.x), 1.0f, 5.0f);
                    d.vJump.x = d.vJump.x < 0 ? -ax : ax;
                }
            } else {
                d.vJump = PVRTVec3();
            }
            d.fJumpStartY = 0;
        }
        // From the third touch on, a rebound weaker than 2 ends the bouncing. Without this the
        // body would go on hopping by ever smaller amounts.
        if (d.iBounce >= 2 && d.vJump.y > -2) d.vJump = PVRTVec3();
        ++d.iBounce;
    } else {
        PlayWave(*this, 68);
        stop();
        SetMotionLanding(PVRTVec3());
    }
    // A high throw's second leg starts from this landing.
    if (d.vKnockBackNext.x != 0) {
        d.vJump.x = d.vKnockBackNext.x;
        d.vKnockBackNext.x = 0;
    }
    if (d.vKnockBackNext.y != 0) {
        d.vJump.y = d.vKnockBackNext.y;
        d.vKnockBackNext.y = 0;
    }
    m_bAttackFly = 0;
    m_iChargeTick = 0;
}

// ---- Platform boxes ----

void CXPlayer::OnCollideBox() {
    const XBattleWorld* w = GetWorld();
    if (!m_pXObjManager) return;
    const int mode = w ? w->iGameMode : 0;
    CXPlayer* pBox = m_ppTarget[ID_TARGET_STAND].As<CXPlayer>();
    // In these two modes group 9 gets past this point only while it already stands on a platform;
    // it does not look for a new one.
    if ((mode == 0 || mode == 3) && m_iGroup == 9 && !pBox) return;
    if (m_fHP == 0 || IsAnimationGrab(-1) || m_bGhost || m_iProduceKind2 != 0) return;
    if ((m_iPlayerType == 1 || m_iPlayerType == 2) && m_iType != 47 && m_iType != 52 && m_iType != 53 && m_iType != 57)
        return;
    if (m_iFly == 1 || m_fAir != 0 || CXGameUIStage::IsPlayerTypeHasNotJump(m_iType)) return;
    // At the end of a stage every unit counts as controlled, so none of the choices made below for
    // computer units apply.
    const bool bControlled = (w && w->pJoyControl.Get() == this) || IsGameStageEnd();
    const int m = GetMotion();
    CXPlayer* pTarget = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    const bool bUnitTarget = pTarget && (pTarget->m_iGroup == 9 || pTarget->m_iGroup == 10);

    // A jump attack onto a low box ahead.
    if (!bControlled && (m == 1 || m == 2) && bUnitTarget && m_iPartsTick == 0 && IsEnableAttackID(10)) {
        const float fTargetDist = std::fabs(pTarget->m_vTransform.x - m_vTransform.x);
        const int iAttack = GetAttackID(10);
        const XAttack* a = GetXAttack(iAttack);
        const bool bReady =
            m_piAttackAction && iAttack >= 0 && iAttack < m_iAttackActionCount && m_piAttackAction[2 * iAttack + 1] == 0;
        // The target must be between half a width and two widths away, 50 to 200 for a collide
        // width of 100.
        if (a && bReady && fTargetDist >= 0.5f * m_vCollide.x && fTargetDist <= 2 * m_vCollide.x) {
            const CXObjManager::XListCopy boxes(m_pXObjManager, 7);
            for (CXObj* o : boxes) {
                auto* b = ObjCast<CXPlayer>(o);
                if (!b || b->IsDeactive() || b->m_fHP <= 0 || b->m_iBoxKind < 0 || b->m_iBoxKind > 2 ||
                    b->m_bBoxPlatform || !b->m_bBoxAttackable || b->m_bBoxClaimed)
                    continue;
                // Multiplying by the direction makes a box ahead positive for either facing, so
                // boxes behind fall out at the sign test.
                const float dx = (b->m_vTransform.x - m_vTransform.x) * GetDirect();
                // The roll comes last and is drawn only for boxes ahead and within reach, giving
                // each of them a 20 percent chance per tick.
                if (dx <= 0 || dx > a->fMaxDist || std::rand() % 100 >= 20) continue;
                if (m_iNextMotion == 0) m_iNextMotion = 10;
                // The claim keeps other units from choosing the same box, and the break limits
                // this actor to one box per tick.
                b->m_bBoxClaimed = 1;
                break;
            }
        }
    }

    // Finding a platform.
    if (!pBox && m >= 1 && m <= 3 && m_bCollideEnable) {
        const CXObjManager::XListCopy boxes(m_pXObjManager, 7);
        for (CXObj* o : boxes) {
            auto* b = ObjCast<CXPlayer>(o);
            if (!b || b->IsDeactive() || !b->m_bBoxPlatform || (!b->m_bBoxOpen && !bControlled)) continue;
            if (!bControlled) {
                // A computer unit without a unit as target has no reason to climb, so the whole
                // search ends rather than just this box.
                if (!bUnitTarget) break;
                const float fReach = GetEnableAttackLengthMax();
                const float d = std::fabs(pTarget->m_vTransform.x - m_vTransform.x);
                // A unit with attacks takes a platform only when its target is at half to one and
                // a half times its longest reach: 100 to 300 for a reach of 200.
                if (GetAttackCount() > 0 && (d < 0.5f * fReach || d > 1.5f * fReach)) continue;
            }
            // A platform describes its standing surface with attack box 0; a box whose frame has
            // none cannot be climbed.
            const PVRTVec4 top = WorldBox(*b, b->m_vAttackBox[0]);
            if (IsEmpty(top)) continue;
            bool bOverlap = false;
            for (int i = 0; i < 3 && !bOverlap; ++i) {
                const PVRTVec4 body = WorldBox(*this, m_vBodyBox[i]);
                bOverlap = !IsEmpty(body) && CXCollide::IsRect2D(top, body);
            }
            float cx, cy, cw, ch;
            SetTypeCollide(cx, cy, cw, ch);
            const float margin = 0.1f * top.z;
            // The tenth of extra width goes on the side the actor comes from. A top of 500..700 is
            // taken as 480..700 for an actor facing right and 500..720 for one facing left.
            const float l = top.x - (IsFlip() ? 0 : margin), r = top.x + top.z + (IsFlip() ? margin : 0);
            const bool bBeforeWall = b->m_bBoxWall && (IsFlip() ? cx >= top.x + top.z : cx + cw <= top.x);
            if (!bOverlap || !((cx + cw >= l && cx <= r) || bBeforeWall)) continue;
            // Climbing a wall box ends in motion 63, so a sprite without that motion must not take
            // one as its platform.
            if (b->m_bBoxWall && (!m_pXSprite || m_pXSprite->nSprCount <= 63)) continue;
            // A tall block turns back only units that cannot shoot over it.
            if (b->m_vCollide.y > 190 && !b->m_bBoxWall && !bControlled && !CXGameUIStage::IsPlayerTypeHasShoot(m_iType))
                return;
            if (!bControlled && m_fFloorZ != 0 && m_ppTarget[ID_TARGET_STAND].Get() != b) {
                // Moving to another platform: the new box's depth, spread a little.
                m_vTransform.z = b->m_vTransform.z + static_cast<float>(std::rand() % 21 - 10);
                SetObjSortCountDepthZ(1);
            }
            m_ppTarget[ID_TARGET_STAND] = b;
            pBox = b;
            plat::LogDebug("1. m_iBoxCollideType, %d", m_iBoxCollideType);
            plat::LogDebug("2. m_vBoxCollideType, %.2f, %.2f, %.2f, %.2f, ", m_vBoxCollideType.x, m_vBoxCollideType.y,
                      m_vBoxCollideType.z, m_vBoxCollideType.w);
            break;
        }
    }
    if (!pBox) return;

    const PVRTVec4 top = WorldBox(*pBox, pBox->m_vAttackBox[0]);
    // The top lies one height above the box's y, shifted by its offset: y 1728, height 200 and no
    // offset give 1528.
    const float fTop = pBox->m_vTransform.y + pBox->m_fBoxTopOffset - pBox->m_vCollide.y;
    // Without an attack box on the platform the edges come from its collide width, centred on its
    // x.
    const float fLeft = top.z != 0 ? top.x : pBox->m_vTransform.x - pBox->m_vCollide.x / 2;
    const float fRight = top.z != 0 ? top.x + top.z : pBox->m_vTransform.x + pBox->m_vCollide.x / 2;
    const float h = pBox->m_vCollide.y;
    const bool bInside = m_vTransform.x >= fLeft && m_vTransform.x <= fRight;
    XMotionDamage& d = m_XMotionDamage;

    if (IsAnimationStandWalk(m) && m_iFloor != 1) {
        // Climb jump toward the platform top.
        const float fMid = (fLeft + fRight) / 2;
        // The climb starts only from the half the actor meets first, so that the forward jump
        // carries it over the platform and not past it.
        const bool bNearHalf = IsFlip() ? (m_vTransform.x >= fMid && m_vTransform.x <= fRight)
                                        : (m_vTransform.x >= fLeft && m_vTransform.x <= fMid);
        if (!bControlled && m_fFloorZ == 0 && !m_bFloorJump && m_iSuitsHulkModeTick == 0 && m_bAttackStop == 0 &&
            m_bAttackStop2 == 0 && !CXGameUIStage::IsPlayerTypeGrabEnemy(this) && pBox->m_bBoxWall && bNearHalf &&
            pBox->m_vTransform.y - h <= m_vTransform.y) {
            const float L = ClimbSpeed(*pBox, h);
            // The sideways speed is drawn between half and nearly the full walking speed, 2 to
            // just under 4 for a speed of 4.
            const float fSide = (m_fSpeedWalk + static_cast<float>(std::rand() % 100) * 0.01f * m_fSpeedWalk) / 2;
            // A missing target counts as very far away, so no attack is queued to follow the
            // climb.
            const float fDist = pTarget ? std::fabs(pTarget->m_vTransform.x - m_vTransform.x) : 1e9f;
            // A low climb uses motion 4 and a high one motion 8. Boxes on the ground line change
            // over at a height of about 118, where the speed reaches 20.
            if (L < 20) {
                SetMotion(4);
                d.iJumpMotion = 4;
                m_iNextMotionAfter63 = fDist <= 300 && IsEnableAttackID(16) ? 16 : 0;
            } else {
                SetMotion(8);
                m_iNextMotionAfter63 = fDist <= 400 ? 15 : 0;
            }
            d.vJump = PVRTVec3(fSide * GetDirect(), -L, 0);
            m_bFloorJump = 1;
            // A zero floor depth means that no platform jump is under way, so an actor whose depth
            // really is zero stores 0.001 instead. Landing on the platform asks for a value other
            // than zero.
            m_fFloorZ = m_vTransform.z != 0 ? m_vTransform.z : 0.001f;
            m_fFloorZOffset = pBox->m_vTransform.z;
            return;
        }
    }
    // Rising: a controlled actor keeps its depth; a platform jump at a tall wall grabs its top edge.
    if (d.vJump.y < 0 && (m == 4 || (m >= 6 && m <= 9))) {
        if (bControlled && m_fFloorZ == 0) {
            m_fFloorZ = m_vTransform.z != 0 ? m_vTransform.z : 0.001f;
            m_fFloorZOffset = pBox->m_vTransform.z;
        }
        const bool bPassedEdge = IsFlip() ? m_vTransform.x <= fRight : m_vTransform.x >= fLeft;
        // The edge is grabbed while rising, once the actor's y is less than its own height below
        // the top. It is then put on the top at once and the jump is cleared, so the rise does not
        // carry on.
        if (pBox->m_bBoxWall && h >= 200 && m_bFloorJump && bPassedEdge && m_vTransform.y - fTop < m_vCollide.y) {
            m_vTransform.x = std::clamp<float>(m_vTransform.x, fLeft, fRight);
            m_vTransform.y = fTop;
            SetMotion(63);
            d.Reset();
            m_vMoveDelta.y = 0;
            m_vTransform.z = pBox->m_vTransform.z;
            return;
        }
    }
    // Either source of downward movement counts, as a script may lower the actor without a jump
    // speed.
    const bool bFalling = d.vJump.y > 0 || m_vMoveDelta.y > 0;
    // Out of the jump motions a unit lands only on a wall box, or in an attack whose script asked for it.
    const bool bLandMotion = (m >= 5 && m <= 9) || m == 64 || pBox->m_bBoxWall ||
                             (m_bPlatformLanding && IsAnimationAttack(m));
    if (bFalling && bLandMotion && m_fFloorZ != 0 && bInside && m_vTransform.y >= fTop) {
        // The landing reaction runs first because it picks motions and may set new speeds; the
        // position, the floor state and the zeroed speeds after it have the last word.
        OnCollideLanding(pBox);
        m_ppTarget[ID_TARGET_STAND] = pBox;
        m_vTransform.y = fTop;
        m_fFloorY = fTop;
        m_iFloor = 1;
        d.vJump = PVRTVec3();
        m_vMoveDelta.y = 0;
        // The hold is tested before it is cleared below, so an attack held through its landing
        // keeps its motion instead of taking the pose.
        if (!pBox->m_bBoxWall && m_iAttackHoldTick == 0) {
            // A one-frame landing pose; the motion step holds it and then takes the queued stand.
            SetMotion(4);
            m_iFrameCount = 1;
            m_iNextMotionJump = 1;
        }
        m_bPlatformLanding = 0;
        m_iAttackHoldTick = 0;
        PlayWave(*this, 8);
        return;
    }
    if (m_iFloor == 1) {
        // A fifth of the height is allowed above the top: with the top at 1528 and a height of
        // 200, any y from 1488 down counts as standing.
        const bool bOnTop = bInside && m_vTransform.y >= fTop - 0.2f * h;
        if (IsAnimationStandWalk(m) && bOnTop && d.vJump.y == 0) {
            // The platform's own movement is added, so riders go along with a moving box. The
            // floor height is then taken from the result.
            m_vTransform.x += pBox->m_vMoveDelta.x;
            m_vTransform.y = fTop + pBox->m_vMoveDelta.y;
            m_fFloorY = m_vTransform.y;
            if (m_iFloorTick == 0) m_iFloorTick = 1;
        } else if (!bInside) {
            // Drop off the platform.
            const float fDist = pTarget ? std::fabs(pTarget->m_vTransform.x - m_vTransform.x) : 0;
            if (IsAnimationStandWalk(m)) {
                // The jump is reset before the new speeds are written; the other way round they
                // would be lost.
                d.Reset();
                if (pTarget && fDist > 900 && ClimbSpeed(*pBox, h) > 20) {
                    SetMotion(8);
                    d.vJump.x = 7 * GetDirect();
                    m_iNextMotionAfter63 = fDist <= 400 ? 15 : 0;
                } else {
                    SetMotion(4);
                    d.vJump.x = 3 * GetDirect();
                    m_iNextMotionAfter63 = fDist <= 300 ? 16 : 0;
                }
                d.vJump.y = -1;
                // The depth held before the climb becomes the depth offset for the way down.
                m_fFloorZOffset = m_fFloorZ;
            } else if (pTarget) {
                // An actor leaving in a jump motion springs up at 10; in other motions it gets
                // just a slight lift before falling.
                d.vJump.y = (m >= 4 && m <= 9) ? -10.0f : -1.0f;
            } else {
                // Without a target the current flight carries on, a little faster.
                d.vJump.x *= 1.05f;
                d.vJump.y *= 1.05f;
                if (std::fabs(d.vJump.x) < 3) d.vJump.x = d.vJump.x < 0 ? -3.0f : 3.0f;
                d.vJump.y = std::min(d.vJump.y, -3.0f);
            }
            // Holds in both directions are given up before the floor state is cleared, so no grab
            // outlasts the platform it was made on.
            SetReleaseGrabbed();
            SetPlayerGrabLost(PVRTVec3());
            m_fFloorY = 0;
            m_iFloor = 0;
            m_ppTarget[ID_TARGET_STAND].Reset();
        }
    }
    if (m_iFloorTick != 0) {
        // The limit is drawn once per stay, from 30 to 149 ticks, and kept until the count is
        // reset.
        if (m_iFloorTickLimit == 0) m_iFloorTickLimit = 30 + std::rand() % 120;
        if (++m_iFloorTick >= m_iFloorTickLimit) {
            const bool bNear = pTarget && bUnitTarget && std::fabs(pTarget->m_vTransform.x - m_vTransform.x) <= 500;
            // Past the limit the count goes on while a unit target is within 500, up to 270 ticks.
            // Otherwise both numbers return to zero, and standing on the platform starts a new
            // count with a new limit.
            if (!bNear || bControlled || m_iFloorTick > 270) {
                m_iFloorTick = 0;
                m_iFloorTickLimit = 0;
            }
        }
    }
}

// ---- Body blocking ----

void CXPlayer::OnMoveCollide() {
    // The contact results are cleared before the returns, so an actor that skips the test does not
    // keep the partner of an earlier tick.
    m_ppTarget[ID_TARGET_COLLIDE].Reset();
    // Both touch words hold for the tick that found the touch.
    m_bUnitContact = m_bBodyTouchAir = 0;
    // A touch leaves 1 here and the count climbs by one per tick; going from 15 to 16 clears it,
    // so without a new touch the mark lasts 15 calls.
    if (m_bAttackTouch1 != 0 && ++m_bAttackTouch1 > 15) m_bAttackTouch1 = 0;
    m_bAreaBack = m_bAreaPush = 0;
    if (IsGameStageEnd() || m_fHP == 0 || m_bAttackStop || m_bMoveStop || m_iHitState == 4) return;
    if (!m_bBodyCollide && !m_bBodyPass) return;
    const int m = GetMotion();
    if (m == 19) return;
    const int t = m_iType;
    if (m == 12 && (t == 3 || t == 7 || t == 13 || t == 16 || t == 127 || t == 202 || t == 207)) return;
    if (m == 10 && t == 177) return;
    const bool bTested = IsAnimationStandWalk(m) || (m >= 77 && m <= 82) || m == 161 || m == 162 || m == 259 ||
                         m == 260 || m == 265 || m == 266 || m == 271 || m == 272 || m == 277 || m == 278 || m == 283 ||
                         m == 284 || (m >= 293 && m <= 306) || IsAnimationAttack(m) || IsJumpingAir(0);
    // Standing, attacking, jumping and the listed motions are tested in any case. Of the rest,
    // player units skip motions 35 to 62 and other actors skip their grab motions.
    if (!bTested) {
        if (IsGroupPlayer() && m >= 35 && m <= 62) return;
        if (!IsGroupPlayer() && IsAnimationGrab(m)) return;
    }
    if (m_bRunner) {
        // The roll is drawn every frame, also while a rush runs.
        if (std::rand() % 100 < 20 && m_iRunnerTick == 0) m_iRunnerTick = 2;
        // A rushing runner is not blocked by bodies. It forgets a player unit as its target, asks
        // for its base target and leaves before the scan.
        if (m_iRunnerTick != 0) {
            if (m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>() &&
                m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>()->IsGroupPlayer())
                m_ppTarget[ID_TARGET_TARGET].Reset();
            SetTargetBase();
            return;
        }
    }
    // Units are blocked by the other side, and boxes of three kinds by the side opposite their
    // own. Boxes are scanned second, so with both touching a box ends up as the partner.
    int iGroups[2] = {-1, 7};
    if (m_iGroup == 10)
        iGroups[0] = 9;
    else if (m_iGroup == 9)
        iGroups[0] = 10;
    else if (m_iGroup == 7 && (m_iBoxKind == 53 || m_iBoxKind == 54 || m_iBoxKind == 56))
        iGroups[0] = m_iBoxSide == 10 ? 9 : 10;
    else
        return;
    // Read once before the scan: a blocking changes only the sideways movement, so the answer
    // holds for each pair.
    const bool bMovesV = m_vMoveDelta.y != 0;
    const bool bJumpAttackAir = (m == 15 || m == 16) && IsJumpingAir(0);
    // This actor's world body boxes, made again only when a blocking has moved it; the other's boxes
    // once a pair instead of once a box of ours.
    PVRTVec4 mine[3];
    float fMineX = 0, fMineY = 0;
    bool bMineKnown = false;
    // The scan moves this actor only along x and never changes its boxes, so its reach holds for the scan;
    // a pair out of reach would fail the box test below, which is the only way a pair acts.
    const float fMineReach = GetBodyReachX(*this);
    for (int iGroup : iGroups) {
        // The units' lists are gathered by the body test below; the boxes' list is short.
        CXObjManager::XNearQuery q;
        if (iGroup != 7) {
            q.eKind = CXObjManager::XNearQuery::BODY;
            // The query gets the address of x and not its value, because a blocking moves this
            // actor while the scan is still running.
            q.pFollowX = &m_vTransform.x;
            q.fLimit = fMineReach;
        }
        CXObjManager::XNearScan list(m_pXObjManager, iGroup, q);
        while (CXObj* o = list.Next()) {
            auto* p = ObjCast<CXPlayer>(o);
            if (!p || p == this || IsBodyApartX(m_vTransform.x, fMineReach, p->m_vTransform.x, GetBodyReachX(*p)))
                continue;
            if (p->IsDeactive() || p->m_fHP == 0 || !p->m_bCollideEnable || !p->m_bCollideEnable2) continue;
            // Partners in a grab overlap by design and must not push each other apart, so a body
            // holding a grab partner and the one this actor holds are left out.
            if (p->m_ppTarget[ID_TARGET_GRAB].Get() || m_ppTarget[ID_TARGET_GRAB].Get() == p || p->m_bBodyPass)
                continue;
            const bool bUnit = p->IsGroupPlayer();
            // A unit knocked through the air does not block, so others can walk beneath it.
            if (bUnit && p->IsAnimationHit(-1) && p->IsJumpingAir(0)) continue;
            if (!bUnit && (p->m_iBoxSide == m_iGroup || !p->m_bBoxBlocking)) continue;
            if (!bMineKnown || fMineX != m_vTransform.x || fMineY != m_vTransform.y) {
                for (int i = 0; i < 3; ++i)
                    mine[i] = WorldBox(*this, m_vBodyBox[i]);
                fMineX = m_vTransform.x, fMineY = m_vTransform.y, bMineKnown = true;
            }
            const PVRTVec4 theirs[3] = {WorldBox(*p, p->m_vBodyBox[0]), WorldBox(*p, p->m_vBodyBox[1]),
                                        WorldBox(*p, p->m_vBodyBox[2])};
            bool bHit = false;
            for (int i = 0; i < 3 && !bHit; ++i) {
                // In the air during attacks 15 and 16, only this actor's middle body box counts
                // against a unit without vertical movement, so it can pass over the unit more
                // closely.
                if (bUnit && bJumpAttackAir && p->m_vMoveDelta.y == 0 && (i == 2 || i == 0)) continue;
                const PVRTVec4& a = mine[i];
                if (IsEmpty(a)) continue;
                for (int j = 0; j < 3 && !bHit; ++j) {
                    const PVRTVec4& b = theirs[j];
                    if (!IsEmpty(b) && CXCollide::IsRect2D(a, b)) bHit = true;
                }
            }
            if (!bHit) continue;
            const bool bOtherMovesV = p->m_vMoveDelta.y != 0;
            if (bUnit && bMovesV && bOtherMovesV) m_bBodyTouchAir = 1;
            if (bUnit) m_bUnitContact = 1;
            // Measured before the step is undone; the direction and closeness tests below work
            // with this distance.
            const float dx = p->m_vTransform.x - m_vTransform.x;
            const bool bToward =
                m_vMoveDelta.x == 0 || (dx > 0 && m_vMoveDelta.x > 0) || (dx < 0 && m_vMoveDelta.x < 0);
            // Takes back this tick's sideways step, but only when it led toward the other body. An
            // actor already walking away keeps its step and can get free of an overlap.
            if (bToward) m_vTransform.x -= m_vMoveDelta.x;
            const bool bStandWalk = IsAnimationStandWalk(m);
            if (bUnit && !bMovesV && !bOtherMovesV && bStandWalk) {
                const float fWidest = GetBoxCollide(-1);
                // Two standing or walking units closer than this actor's own extent are moved
                // apart by one walking step a tick. At exactly the same x there is no side to
                // leave by, so the actor steps the way it faces.
                if (p->IsAnimationStandWalk(-1) && std::fabs(dx) < fWidest) {
                    const float dir = dx > 0 ? -1.0f : (dx < 0 ? 1.0f : GetDirect());
                    m_vTransform.x += dir * m_fSpeedWalk;
                    m_vMoveDelta.x = 0;
                } else if (!m_bAttackTouch2 && !m_bPushed && !p->m_bPushed) {
                    if (m == 28 && m_vMoveDelta.x != 0 && p->m_vMoveDelta.x == 0) {
                        m_fScriptScratch = 0;
                        m_iLandFrame = 0;
                        m_iFrameStepOnce = 0;
                    }
                    const bool bFacing = (dx > 0 && m_vMoveDelta.x > 0 && !IsFlip() && p->IsFlip()) ||
                                         (dx < 0 && m_vMoveDelta.x < 0 && IsFlip() && !p->IsFlip());
                    // A push needs the other unit idle in motion 1, facing this actor and free of
                    // earlier contact marks. It then takes motion 28 and the same sideways step,
                    // so both move together.
                    if (bFacing && p->GetMotion() == 1 && p->m_vMoveDelta.x == 0 && !p->m_bAttackTouch2 &&
                        !p->m_bNoPushBack && !p->IsJumpingAir(0)) {
                        p->m_iAttackHoldTick = 0;
                        p->m_bAttackTouch1 = 1;
                        p->m_bPushed = 1;
                        p->SetMotion(28);
                        p->m_vTransform.x += m_vMoveDelta.x;
                        p->m_vMoveDelta.x = m_vMoveDelta.x;
                        if (m_fHP != 0) p->m_ppTarget[ID_TARGET_TARGET] = this;
                    }
                }
            } else if (!bUnit && p->m_iBoxKind == 56) {
                // A defence box answers the contact as a blow would; only this kind makes the actor step away.
                if (IsGroupPlayer()) {
                    int bChanged = 0;
                    SetAttackChangeState(bChanged, p, 0);
                }
                if (!bMovesV && !bOtherMovesV && bStandWalk && std::fabs(dx) < GetBoxCollide(-1)) {
                    const float dir = dx > 0 ? -1.0f : (dx < 0 ? 1.0f : GetDirect());
                    m_vTransform.x += dir * m_fSpeedWalk;
                    m_vMoveDelta.x = 0;
                }
            }
            // The scan does not stop at the first touch, so the last body found stays as contact
            // partner and as target, replacing whatever target the actor had.
            m_bAttackTouch1 = 1;
            m_ppTarget[ID_TARGET_COLLIDE] = p;
            m_ppTarget[ID_TARGET_TARGET] = p;
        }
    }
}
