// Movement: the velocity step, the unit flight with its gravity, the box arc, landing and the air tests.
#include "battle/core/CXPlayer.h"

#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float c_fEps = 0.0001f;
constexpr float c_fDegToRad = 3.14159265358979f / 180.0f;

bool Near0(float v) {
    return std::fabs(v) < c_fEps;
}

bool IsHeroPlatformType(int t) {
    return t == 8 || t == 9 || t == 11 || t == 12;
}

int FullFrames(const CXPlayer& p, int iMotion) {
    const VXSPRITE* s = p.m_pXSprite;
    // With no motion table or an id outside it, the fallback is the unit's present count, which a
    // jump hold may already have shortened.
    if (!s || !s->pMotion || iMotion < 0 || iMotion >= s->nSprCount) return p.m_iFrameCount;
    return s->pMotion[iMotion].nFrameCount;
}

// How a jump motion's frame is held: the limit of frames that play, or the motion's full count.
enum class EJumpHold {
    Full,
    EarlyTicks,     // the limit while iJumpTick <= 4
    Rising,         // the limit while rising
    RisingThenTick, // the limit while rising; full again from iJumpTick 2 of the fall
};

// One row of the jump-frame table: hero types (0 ends the list; none = every type), jump motions, the rule
// of frame 1 and of one further frame.
struct XJumpHold {
    int iTypes[5];
    int iMotions[3];
    EJumpHold eFrame1;
    int iFrame1Limit;
    int iHoldFrame; // -1 none
    EJumpHold eHold;
    int iHoldLimit;
};

// The first matching row wins, so rows for given types must stay above the rows for every type.
// Type 3 in motion 9 finds its own row, while type 3 in motion 4 drops to the general row for 4. A
// limit is one above the frame it holds: limit 2 on frame 1 makes frame 1 the last that plays.
constexpr XJumpHold c_XJumpHold[] = {
    {{8, 9, 11, 12}, {8, 9}, EJumpHold::EarlyTicks, 2, 3, EJumpHold::RisingThenTick, 4},
    {{8, 9, 11, 12}, {4}, EJumpHold::EarlyTicks, 2, -1, EJumpHold::Full, 0},
    {{6}, {8, 9}, EJumpHold::EarlyTicks, 2, -1, EJumpHold::Full, 0},
    {{7}, {9}, EJumpHold::EarlyTicks, 2, 2, EJumpHold::RisingThenTick, 3},
    {{3}, {9}, EJumpHold::EarlyTicks, 2, 4, EJumpHold::RisingThenTick, 5},
    {{3}, {8}, EJumpHold::Full, 0, 5, EJumpHold::RisingThenTick, 6},
    {{2}, {8, 9}, EJumpHold::Rising, 2, -1, EJumpHold::Full, 0},
    {{2}, {4}, EJumpHold::Full, 0, 2, EJumpHold::EarlyTicks, 3},
    {{}, {4}, EJumpHold::EarlyTicks, 2, -1, EJumpHold::Full, 0},
    {{}, {8, 9}, EJumpHold::Rising, 2, -1, EJumpHold::Full, 0},
};

bool ListHas(const int* list, int n, int v) {
    // Unfilled array slots are 0 and end the scan, so 0 can't be used as a listed type or motion.
    for (int i = 0; i < n && list[i] != 0; ++i)
        if (list[i] == v) return true;
    return false;
}

const XJumpHold& FindJumpHold(int iType, int iMotion) {
    for (const XJumpHold& row : c_XJumpHold) {
        const bool bAnyType = row.iTypes[0] == 0;
        if ((bAnyType || ListHas(row.iTypes, 5, iType)) && ListHas(row.iMotions, 3, iMotion)) return row;
    }
    // Motions 4, 8 and 9 are covered by the two general rows, so this fallback serves other ids
    // and keeps the returned reference valid.
    return c_XJumpHold[std::size(c_XJumpHold) - 1];
}

} // namespace

// ---- Air tests ----

// The platform rule shared by the air tests: 1 airborne, 0 grounded, -1 not decided by it.
static int PlatformRule(const CXPlayer& p) {
    // Height grows downward, so a smaller y is higher up, and a platform height of 0 means none is
    // set. With the platform at 500, y 480 is airborne; y 500 at rest is grounded; y 500 with a
    // vertical move is left to the caller's own ground-line test.
    if (p.m_iFloor != 1) return -1;
    if (p.m_fFloorY != 0 && p.m_vTransform.y < p.m_fFloorY) return 1;
    if (p.m_vMoveDelta.y == 0 && Near0(p.m_XMotionDamage.vJump.y)) return 0;
    return -1;
}

int CXPlayer::IsJumpingAir(float fMargin) const {
    const int r = PlatformRule(*this);
    if (r >= 0) return r;
    // The line a unit rests on is the ground raised by m_fAir. A positive margin lowers the tested
    // line, so a unit slightly below its resting height still counts as airborne.
    return m_vTransform.y < c_fGround - m_fAir + fMargin ? 1 : 0;
}

int CXPlayer::IsJumpingDamage() const {
    // Stricter than the other air tests: vertical speed that isn't exactly zero counts as
    // airborne, even with the unit on its line. On a platform the ground line isn't consulted.
    if (m_iFloor == 1) {
        if (m_fFloorY != 0 && m_vTransform.y < m_fFloorY) return 1;
        return (m_XMotionDamage.vJump.y != 0 || m_vMoveDelta.y != 0) ? 1 : 0;
    }
    return (m_XMotionDamage.vJump.y != 0 || m_vMoveDelta.y != 0 || m_vTransform.y < c_fGround - m_fAir) ? 1 : 0;
}

int CXPlayer::IsJumpingDelta() const {
    const PVRTVec3& j = m_XMotionDamage.vJump;
    // A hovering unit at or above its resting height with no flight speed counts as grounded. This
    // must come before the platform rule and the height test, which could report it as airborne.
    if (m_fAir != 0 && Near0(j.x) && Near0(j.y) && m_vTransform.y <= c_fGround - m_fAir) return 0;
    const int r = PlatformRule(*this);
    if (r >= 0) return r;
    return (m_vTransform.y < c_fGround - m_fAir || m_vMoveDelta.y != 0) ? 1 : 0;
}

int CXPlayer::IsAttackJumpDownCount() {
    if (!m_bJumpDownCount) return 0;
    // Counts calls, not frames: the third call and later ones return 1 while the flag is set.
    // SetLanding puts the counter back to 0.
    return ++m_iJumpDownCount >= 3 ? 1 : 0;
}

// ---- Velocity step ----

void CXPlayer::AddMoveDelta() {
    // Clearing comes before the walk step, so a walk delta on motion 2, 3 or 28 can still move the
    // unit below.
    if (m_iMechanicID != 0 || m_iBusterSuitsState == 2 || m_iBusterSuitsState == 3) m_vMoveDelta = PVRTVec3();
    const int m = GetMotion();
    if ((m == 2 || m == 3 || m == 28) && !m_bAttackTouch2 && !m_bAreaPush &&
        (m_vWalkDelta.x != 0 || m_vWalkDelta.y != 0 || m_vWalkDelta.z != 0)) {
        // The walk delta replaces the move instead of adding to it. The frame is advanced by hand
        // and its tick restarted, which ties the walk animation to the steps taken.
        m_vMoveDelta = m_vWalkDelta;
        SetFrame(GetFrame() + 1);
        ResetAnimationTick();
    }
    m_vTransform += m_vMoveDelta;
}

// ---- Unit flight ----

void CXPlayer::OnMoveJumpDamaged() {
    // Advances the flight held in m_XMotionDamage by one tick, copies its vertical speed into
    // m_vMoveDelta, then lets SetPlayerJumpMotion fit the animation to the new state. AddMoveDelta
    // is what later turns the delta into a change of position.
    if (!m_bGravity) return;
    XMotionDamage& d = m_XMotionDamage;
    const int m = GetMotion();
    switch (d.iJumpState) {
    case 1:
    case 3: {
        const bool bGround =
            PlatformRule(*this) == 0 || (PlatformRule(*this) < 0 && m_vTransform.y >= c_fGround - m_fAir);
        if (!IsAnimationFrameEnd() || !bGround) break;
        const bool bAttacking = IsAnimationAttack(m) && !(m >= 32 && m <= 62);
        const bool bHitStill = (m >= 32 && m <= 36) || m == 39 || m == 40 || m == 44 || m == 45;
        if (bAttacking || (bHitStill && d.vJump.x == 0 && d.vJump.y == 0 && d.vJump.z == 0)) ++m_iLandWait;
        // After 121 counted ticks on the ground with the animation over, the unit leaves this
        // state. The tiny upward speed starts an ordinary flight, which the default case then
        // carries through its rise and fall.
        if (m_iLandWait >= 121) {
            d.iJumpState = 0;
            m_iLandWait = 0;
            d.vJump = PVRTVec3(0, -0.1f, 0);
        }
        break;
    }
    case 7:
    // These states use the stored speed as it is, with no gravity added.
    case 8: m_vMoveDelta.y = d.vJump.y; break;
    case 6: break;
    default: {
        // The flight may change the motion just for a unit that isn't being hit, attacking,
        // guarding or already in motions 6 to 9. Once motion 8 or 9 is chosen, it therefore lasts
        // through the fall.
        const bool bFree = !IsAnimationHit(m) && !IsAnimationAttack(m) && !(m >= 6 && m <= 9) && m != 30 && m != 31;
        if (d.vJump.y > 0) {
            if (bFree && IsJumpingAir(0) && m != 63 && m != 64 &&
                ((m == 4 && d.iJumpTick > 2) || (m != 4 && d.iJumpTick == 0 && Near0(d.vJump.x)))) {
                SetMotion(5);
                const int iFull = FullFrames(*this, 5);
                // The count is cut by one frame; SetMotionLanding restores it and shows the last
                // frame on touchdown. The inner max keeps the clamp's upper bound from dropping
                // below 1.
                m_iFrameCount = std::clamp(m_iFrameCount - 1, 1, std::max(iFull, 1));
            }
            ++d.iJumpTick;
            d.fJumpGravity += 1;
            // Gravity itself grows each tick, so from 0.1 the fall runs 1.1, 3.1, 6.1, 10.1 and so
            // on up to the cap of 30.
            d.vJump.y = std::min(d.vJump.y + d.fJumpGravity, 30.0f);
        } else if (d.vJump.y < 0) {
            // The first rising tick records the launch speed and picks the motion: 4 for straight
            // up, 8 when moving the way the unit faces, 9 when moving against it. Sideways flights
            // begun as 4, 63 or 64 keep their motion.
            if (d.iJumpTick == 0) {
                d.fJumpStartY = d.vJump.y;
                if (bFree) {
                    if (Near0(d.vJump.x))
                        SetMotion(4);
                    else if (d.iJumpMotion != 4 && d.iJumpMotion != 63 && d.iJumpMotion != 64)
                        SetMotion(d.vJump.x * GetDirect() > 0 ? 8 : 9);
                }
            }
            // The launch speed holds for six ticks before gravity starts to build. Starting from
            // -3 with zero gravity, the seventh call gives -2 and the eighth reaches 0, the top.
            if (d.iJumpTick >= 6) d.fJumpGravity += 1;
            d.vJump.y += d.fJumpGravity;
            ++d.iJumpTick;
            if (d.vJump.y >= 0) {
                d.fJumpGravity = 0;
                d.iJumpTick = 0;
                // The fall starts at 0.1 because a speed of exactly 0 means no flight and neither
                // branch would run again. The tick restarts too, since the fall rules count from
                // the top.
                d.vJump.y = 0.1f;
            }
        }
        break;
    }
    }
    // Only a flight owns the vertical speed. Outside one the attack script's own move of this frame stands
    // (a leap, a rise, a dive, a hovering unit's drop), except a downward push of a unit standing on the
    // ground line or its platform, which would only land it and end its attack.
    if (d.vJump.y != 0) {
        if (d.iJumpState != 1 && d.iJumpState != 3 && d.iJumpState != 6) m_vMoveDelta.y = d.vJump.y;
    } else if (m_vMoveDelta.y > 0) {
        const float y = m_vTransform.y;
        // The plain ground line is used here, without m_fAir, so a hovering unit above the ground
        // can still be pushed down.
        const bool bStanding = m_iFloor == 1 ? !(m_fFloorY != 0 && y < m_fFloorY) : y >= c_fGround;
        if (bStanding) m_vMoveDelta.y = 0;
    }
    SetPlayerJumpMotion();
}

void CXPlayer::SetPlayerJumpMotion() {
    XMotionDamage& d = m_XMotionDamage;
    const int m = GetMotion();
    const int f = GetFrame();
    const int t = m_iType;
    const bool bRising = d.vJump.y < 0;
    // Read from the motion table, since m_iFrameCount may still hold a shortened value from an
    // earlier tick.
    const int iFull = FullFrames(*this, m);
    if (m == 4 || m == 8 || m == 9) {
        if (f == 0) {
            const bool bGrounded =
                IsHeroPlatformType(t)
                    ? !(PlatformRule(*this) == 1 || (PlatformRule(*this) < 0 && m_vTransform.y < c_fGround - m_fAir))
                    : !IsJumpingAir(0);
            // While frame 0 plays on the ground, the take-off stays on the spot: tick and gravity
            // go back to zero and the step is cancelled. vJump is kept, so the launch speed is
            // still there when the unit leaves.
            if (bGrounded) {
                d.fJumpGravity = 0;
                d.iJumpTick = 0;
                m_vMoveDelta.y = m_vMoveDelta.z = m_vMoveDelta.x = 0;
            }
        } else {
            const XJumpHold& row = FindJumpHold(t, m);
            auto apply = [&](EJumpHold kind, int iLimit) {
                switch (kind) {
                case EJumpHold::Full: m_iFrameCount = iFull; break;
                case EJumpHold::EarlyTicks: m_iFrameCount = d.iJumpTick <= 4 ? iLimit : iFull; break;
                case EJumpHold::Rising: m_iFrameCount = bRising ? iLimit : iFull; break;
                case EJumpHold::RisingThenTick:
                    // On fall ticks 0 and 1 neither branch applies, so the limit set during the
                    // rise stays in force.
                    if (bRising)
                        m_iFrameCount = iLimit;
                    else if (d.iJumpTick >= 2)
                        m_iFrameCount = iFull;
                    break;
                }
            };
            if (f == 1)
                apply(row.eFrame1, row.iFrame1Limit);
            else if (f == row.iHoldFrame)
                apply(row.eHold, row.iHoldLimit);
            else
                m_iFrameCount = iFull;
        }
    }
    if ((t == 48 || t == 54 || t == 56 || t == 60 || t == 61 || t == 62) && (m == 15 || m == 16) &&
        IsAttackCollideBox())
        m_vMoveDelta.y *= 0.3f;
    if (m == 15 || m == 16) {
        // A unit within half its collision height above its resting line already counts as down.
        // With a height of 100, the closing frames are released 50 units early.
        const bool bAir = PlatformRule(*this) == 1 ||
                          (PlatformRule(*this) < 0 && m_vTransform.y < c_fGround - m_fAir - 0.5f * m_vCollide.y);
        if (!bAir) m_iFrameCount = iFull;
    }
    if (m == 64) {
        // The frame tick test launches once, on the first tick of frame 0. The count stops one
        // short, so the last frame waits until the unit is back on the ground.
        if (f == 0 && m_iFrameStepTick == 0) {
            d.iJumpMotion = 64;
            d.vJump.y = -3;
            d.vJump.x = 3 * GetDirect();
            m_iFrameCount = iFull - 1;
            m_vMoveDelta.x = d.vJump.x;
        } else if (f > 0) {
            if (IsJumpingAir(0)) {
                m_vMoveDelta.x = d.vJump.x;
            } else {
                m_iFrameCount = iFull;
                m_vMoveDelta.x = d.vJump.x;
            }
        }
    }
    if (m == 63) {
        if (f == 10 && m_iFrameStepTick == 0) m_iNextMotionAfter63 = 64;
        // A nonzero offset makes frame 7 the last one, so frame 10 isn't reached and motion 64
        // isn't queued. Otherwise the motion plays through and leads into 64.
        if (f == 7) m_iFrameCount = m_fFloorZOffset != 0 ? 8 : iFull;
    }
}

// ---- Jump arc (boxes, vehicles, and units thrown or dropped on it) ----

void CXPlayer::OnMoveJump() {
    // The arc is driven by angles: m_fJumpAngle steers the rise until its sine turns negative,
    // then m_fFallAngle runs from 180 upward. Both at 0 means no arc, and m_vMoveDelta is left as
    // it was.
    if (!m_bGravity) return;
    const bool bBoxLike = m_iGroup == 7 || m_iGroup == 8;
    const int m = GetMotion();
    float g = 1;
    // A row value of 0 means unset and leaves the factor at 1. The factor scales the rise alone;
    // the fall below doesn't use it.
    if ((m_iGroup == 9 || m_iGroup == 10) && !(m >= 32 && m <= 62) && m_fJumpGravityRow != 0) g = m_fJumpGravityRow;
    // A carried object weighs the jump attack of its set down.
    if (m_iPartsKind >= 0 && m >= 286 && m <= 288) g /= std::max(1.5f * GetPartsTable(m_iPartsKind)[0], 1.0f);
    // The first nonzero step wins. A rise turns by 1.2 times the step: from angle 1 with step 15
    // it goes 1, 19, 37 and on to 181, where the fall takes over.
    const float s = m_fFallStep != 0 ? m_fFallStep : (m_fJumpStep != 0 ? m_fJumpStep : (m_bJumpHigh ? 18.0f : 15.0f));
    auto setMotion = [&](int iMotion) {
        if (!bBoxLike) SetMotion(iMotion);
    };
    if (m_fJumpAngle != 0) {
        const float sn = std::sin(m_fJumpAngle * c_fDegToRad);
        float vy = -sn;
        if (sn >= 0) {
            if (m == 4 && m_bJumpStop) {
                // A stopped jump keeps drifting the way it was moving, or straight down if it
                // wasn't. The return leaves this tick's step as it is; the fall begins on the next
                // call.
                m_fJumpSide = m_vMoveDelta.x > 0 ? m_fJumpSideSpeed : (m_vMoveDelta.x < 0 ? -m_fJumpSideSpeed : 0);
                setMotion(5);
                m_fJumpStep = 0;
                m_fJumpAngle = 0;
                m_fFallAngle = 180;
                return;
            }
            const bool bExcluded = m == 4 || m == 83 || m == 168 || (m >= 177 && m <= 180) || m == 203 || m == 209 ||
                                   m == 229 || m == 231 || m == 30 || m == 31 || m == 167 || m == 171 || m == 172 ||
                                   ((m != 154 && m != 157) && (IsAnimationAttack(m) || (m >= 32 && m <= 62)));
            // An angle of exactly 1 marks the first tick of a rise and sets its starting speed.
            // The excluded motions keep the speed and motion they already have.
            if (!bExcluded && m_fJumpAngle == 1) {
                m_fJumpSpeed = 10;
                if (!m_bJumpHigh) setMotion(4);
            }
            // Speed builds up to 90 degrees and drops after it. The cap of 45 comes before the
            // weight factor, so that factor can still take the step past 45.
            m_fJumpSpeed += m_fJumpAngle < 90 ? m_fJumpSpeedUp : -m_fJumpSpeedDown;
        } else {
            m_fFallAngle = 180;
        }
        m_fJumpSpeed = std::min(m_fJumpSpeed, 45.0f);
        vy *= g * m_fJumpSpeed;
        m_vMoveDelta.y = vy;
        m_fJumpAngle += 1.2f * s;
    }
    if (m_fFallAngle != 0) {
        // Exactly 180 marks the first tick of the fall, so the speed left from the rise is dropped
        // once.
        if (m_fFallAngle == 180) m_fJumpSpeed = 0;
        m_fJumpAngle = 0;
        const bool bKeep =
            m == 84 || m == 168 || (m >= 177 && m <= 180) || m == 203 || m == 209 || m == 229 || m == 231;
        if (!bKeep) {
            if (m == 83) {
                // A high jump in motion 83 is marked as landing here, then waits for the animation
                // to end before changing to 84.
                if (m_fFallAngle == 180 && m_bJumpHigh) m_bJumpLand = 1;
                if (m_bJumpLand && IsAnimationFrameEnd()) setMotion(84);
            } else if (!IsAnimationGuard(m) && !IsAnimationAttack(m) && !(m >= 32 && m <= 62) &&
                       !(m >= 170 && m <= 172) && !IsAnimationAir(m)) {
                if (IsAnimationStandWalk(m)) {
                    // walking units keep walking through the fall
                } else if (m_bJumpLand) {
                } else if (!m_bJumpHigh) {
                    setMotion(5);
                } else if (!m_bJumpStop && m_fFallAngle > 240) {
                    m_fJumpStep = 0;
                    m_fJumpSpeed = 20;
                    m_bJumpHigh = 0;
                    m_bJumpLand = 1;
                    m_fJumpAngle = 45;
                    m_fFallAngle = 0;
                    m_vMoveDelta.y = 0;
                    // Boxes go on with a stronger speed of 23. They skip the fall step below
                    // because the fall angle is now 0.
                    if (!bBoxLike) return;
                    m_fJumpSpeed = 23;
                    m_fJumpStep = 0;
                }
            }
        }
        if (m_fFallAngle != 0) {
            m_fJumpSpeed = std::min(m_fJumpSpeed + (m_fFallAngle >= 270 ? 3.5f : 3.0f), 35.0f);
            // The angle stops counting at 270, where the sine gives full downward speed, so the
            // fall levels off at 35. With step 15 the first steps are about 0, 1.55 and 4.5.
            m_vMoveDelta.y = m_fJumpSpeed * std::sin(-std::min(m_fFallAngle, 270.0f) * c_fDegToRad);
            m_fFallAngle += s;
        }
    }
    if ((m_iGroup == 9 || m_iGroup == 10) && (m == 83 || m == 84) && m_pXStatePlayer) {
        CXObj* pTarget = m_ppTarget[ID_TARGET_TARGET].Get();
        // The roll is drawn on every fifth tick, even for a chase percent of 0.
        const float fChase = m_fChaseRate != 0 ? m_fChaseRate + m_fAttackRateAdd : 0;
        // A failed roll keeps the previous side. OnMoveHeight turns the side into horizontal
        // speed, and a target at the same x counts as being on the left.
        if (pTarget && m_iCurTick % 5 == 0 && static_cast<float>(std::rand() % 100) < fChase)
            m_fJumpSide = pTarget->m_vTransform.x > m_vTransform.x ? 0.5f : -0.5f;
    }
}

// ---- Vehicles, platforms, rotation ----

void CXPlayer::OnMoveBase() {
    if (m_fHP == 0) return;
    // OnMoveJump prefers m_fFallStep over its other steps, so these units rise by 16.8 degrees a
    // tick. The value remains until SetLanding clears it.
    if (m_iCreateType == 5 && m_fJumpAngle != 0) m_fFallStep = 14;
    if (m_iMechanicID != 0 || m_iBusterSuitsState == 2 || m_iBusterSuitsState == 3) m_vMoveDelta = PVRTVec3();
}

void CXPlayer::OnMoveHeight() {
    const int m = GetMotion();
    // Besides the plain jumps, these are offsets 3 and 4 of each carried-object set.
    const bool bJump = m == 4 || m == 5 || m == 83 || m == 84 || m == 262 || m == 263 || m == 268 || m == 269 ||
                       m == 274 || m == 275 || m == 280 || m == 281 || m == 286 || m == 287;
    if (!bJump || m_fJumpSide == 0) return;
    float vx = m_fMoveHeight * m_fJumpSide * (m_vMoveDelta.y == 0 ? 0.7f : 1.0f);
    // Keeps a slow drift at 5 or more in its own direction: a height speed of 8 with side 0.5
    // gives 4, raised to 5.
    if (std::fabs(vx) < 5) vx = vx < 0 ? -5.0f : 5.0f;
    m_vMoveDelta.x = vx;
}

void CXPlayer::OnVector() {
    CXObj* pBox = m_ppTarget[ID_TARGET_STAND].Get();
    if (!pBox) return;
    // Adds the move of the object stood on straight to the position, so the unit rides along
    // without changing its own m_vMoveDelta. Depth isn't carried over.
    if (pBox->m_vMoveDelta.x != 0) m_vTransform.x += pBox->m_vMoveDelta.x;
    if (pBox->m_vMoveDelta.y != 0) m_vTransform.y += pBox->m_vMoveDelta.y;
}

void CXPlayer::OnRotate() {
    SetRotateDelta();
}

// ---- Landing ----

void CXPlayer::SetLanding() {
    // The flag lets an attack pass through one landing: it is used up here and the flight state
    // stays as it is. The next call lands normally.
    if (IsAnimationAttack(-1) && m_bAttackLanding) {
        m_bAttackLanding = 0;
        return;
    }
    m_bLanded = 1;
    m_bLanded2 = 1;
    m_bAttackFly = 0;
    m_fFallAngle = 0;
    m_fJumpStep = 0;
    m_fFallStep = 0;
    m_bJumpStop = 0;
    m_bJumpHigh = m_bJumpLand = m_bFloorJump = 0;
    m_iJumpDownCount = 0;
    // A stored depth of 0 means there is none to return to. In that case the platform height also
    // remains, but m_iFloor at 0 below turns the platform rule off.
    if (m_fFloorZ != 0) {
        m_vTransform.z = m_fFloorZ;
        m_fFloorY = m_fFloorZ = m_fFloorZOffset = 0;
    }
    // Letting go of the object stood on stops OnVector from carrying the unit any further.
    m_ppTarget[ID_TARGET_STAND].Reset();
    m_iFloor = 0;
}

// Picks the landing pose in order of priority: death at zero HP, a requested landing frame, a
// plain stop, then a bounce.
void CXPlayer::SetMotionLanding(PVRTVec3 v) {
    m_iAttackLoopCount = 0;
    m_iFrameStepOnce = 0;
    if (m_fHP == 0) {
        XAttackDamage damage;
        m_iMoveFacing = IsFlip() ? 1 : -1;
        SetDamageMotionDead(static_cast<float>(m_iMoveFacing), nullptr, damage);
        return;
    }
    if (m_iLandFrame != 0) {
        // The requested frame is kept within the current motion and used once.
        SetFrame(std::min(m_iLandFrame, std::max(m_iFrameCount - 1, 0)));
        m_iLandFrame = 0;
        return;
    }
    if (m_iLandBounce == 0) {
        SetMotion(5);
        // The fall leaves motion 5 one frame short, so the full count must be restored before its
        // last frame can be shown.
        m_iFrameCount = FullFrames(*this, 5);
        SetFrame(std::max(m_iFrameCount - 1, 0));
        return;
    }
    float bx, by;
    if (v.x != 0 || v.y != 0 || v.z != 0) {
        // A bounce keeps half the incoming sideways speed, but at least 2 in the direction of
        // travel. With two bounces left and v.x of 10, a unit moving right leaves at 5 across and
        // -3 up.
        bx = 0.5f * v.x;
        if (m_vMoveDelta.x > 0) bx = std::max(bx, 2.0f);
        if (m_vMoveDelta.x < 0) bx = std::min(bx, -2.0f);
        by = -static_cast<float>(m_iLandBounce + 1);
    } else {
        bx = m_vMoveDelta.x > 0 ? 2.0f : (m_vMoveDelta.x < 0 ? -2.0f : 0.0f);
        by = -2;
    }
    // Handing the speed to vJump starts a new flight, which OnMoveJumpDamaged carries on.
    m_XMotionDamage.vJump = PVRTVec3(bx, by, 0);
    SetMotion(5);
    // Each bounce uses up one, so the next is lower, and at 0 the landing takes the plain stop
    // above.
    m_iLandBounce = std::max(m_iLandBounce - 1, 0);
}
