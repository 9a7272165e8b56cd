// Per-frame hooks: fade-in, the delay, fade-out and removal of the dead, the knock-away flight states,
// the low-HP power, and the stage-clear and death-explosion hooks of the death path.
#include "battle/core/CXPlayer.h"

#include "battle/core/XBattleWorld.h"
#include "render/CXRenderCamera.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUIPlayer.h"

#include <algorithm>
#include <cmath>

// Steps a unit's look and state by ticks, from its delayed arrival through fading in to its
// removal after death. The appear and release hooks turn elapsed ticks into blend, tint and
// darkening values, ending in a cleared flag or a remove message. The motion-damage hook walks a
// knocked unit through numbered flight and lying states, and the low-HP hook rebuilds attack
// figures from saved values. State between calls lives in the unit's tick, counter and flag
// fields, so the hooks rely on m_iCurTick moving forward.
void CXPlayer::OnCheckAppearDelay() {
    // The delay is an absolute tick, not a duration. Zero means nothing is pending, so clearing it
    // below makes the arrival happen once.
    if (m_iAppearDelay == 0 || m_iCurTick < m_iAppearDelay) return;
    m_bVisible = m_bActive = m_bArrived = 1;
    m_iAppearDelay = 0;
}

void CXPlayer::OnCheckCreateAppear() {
    if (!m_bAppear) return;
    m_iDarkenMode = 0;
    m_fDarken = 0;
    const int64_t d = m_iCurTick - m_iCreateAppearTick;
    const int mode = m_iAppearMode;
    // Mode 3 has no gradual fade: it holds blend 3 until the tick passes the creation tick, then
    // switches to blend 0.
    if (mode == 3) {
        if (m_iCurTick <= m_iCreateAppearTick) {
            m_XRenderDESC.iBlend = 3;
            m_XRenderDESC.fAlpha = 255;
        } else {
            m_XRenderDESC.iBlend = 0;
            m_bAppear = 0;
        }
        return;
    }
    // The final blend is written at exactly d = 15, and the flag is dropped one tick later. A unit
    // that skipped tick 15 would keep its last fade value.
    if (d == 15) {
        m_XRenderDESC.iBlend = mode == 0 || mode == 2 ? 0 : mode;
        if (mode == 0) m_XRenderDESC.iBlendEx = 0;
    } else if (d >= 16) {
        m_bAppear = 0;
    } else if (d >= 0) {
        // Blend climbs from 5 at d = 0 to 19 at d = 14. Modes other than 0 and 2 stop at their own
        // number: mode 7 gives 5, 6, 7 and then stays at 7.
        const int b = static_cast<int>(d) + 5;
        m_XRenderDESC.iBlend = mode == 0 || mode == 2 ? b : std::min(b, mode);
        if (mode == 0 && IsGroupPlayer()) m_XRenderDESC.iBlendEx = b;
    }
    // Runs after the general step because it replaces the blend just chosen. The clamp keeps the
    // tint at zero strength while d is still negative.
    if (mode == 2 && d < 15) {
        m_XRenderDESC.iBlend = 2;
        const float k = std::clamp(static_cast<float>(d) / 15.0f, 0.0f, 1.0f);
        const bool bFull = m_iFilterCode == 101 || m_iFilterCode == 95;
        const float f = bFull ? 1.0f : k;
        // Mode 2 grows out of the creation tint.
        const PVRTVec4& c = m_vTintColour;
        m_XRenderDESC.vColor = PVRTVec4(c.x * f, c.y * f, c.z * f, f);
        if (bFull) m_XRenderDESC.iBlendEx = 2;
    }
}

// Death runs in two phases: a wait counted by m_iDisappearCount up to c, then a fade of 15 ticks
// measured from m_iDeadTick.
void CXPlayer::OnCheckReleaseDisappear() {
    if (m_iState == STATE_DEACTIVE || m_iDeadTick == 0) return;
    // The camera goes back to its own object, left where the dead one lies, so the view does not jump.
    if (CXRenderCamera* cam = m_pXRenderCamera; cam && cam->m_pTarget.Get() == this) cam->ReturnToSaved(m_vTransform);
    const XBattleWorld* w = GetWorld();
    const bool bCrowded = w && w->bBattleUnits;
    const bool bReduced = w && w->bReducedEffects;
    // Small bodies in a crowded battle skip both the wait and the fade. A 150 by 200 box is
    // exactly 30000 and still qualifies.
    const bool bAtOnce = bCrowded && m_vCollide.x * m_vCollide.y <= 30000;
    int64_t c = m_iDisappearDelay;
    if (bCrowded)
        c = 1;
    else if (w && w->fnIsNotDrawStatus && w->fnIsNotDrawStatus(80) != 0)
        c = 30; // many units on the field: the dead do not linger
    // Later lines win: reduced effects cut the wait to one tick, but group 7 is set afterwards and
    // gets 150 regardless.
    if (bReduced) c = 1;
    // These two types stay in place, with no counting, while their master link still resolves.
    if (m_iGroup == 13 && (m_iType == 630 || m_iType == 622) && m_ppTarget[ID_TARGET_MASTER].Get()) return;
    if (m_iGroup == 7) c = 150;
    const bool bDarkens = m_iGroup == 7 || m_iGroup == 9 || m_iGroup == 10 || m_iGroup == 13;
    if (!m_bDisappear) {
        // A w of 0 or -1 switches the colour change off. The step is taken once from the starting
        // w, so the decline is linear: from 1 it loses 0.0034 a tick and reaches the 0.1 floor
        // after about 265 ticks. The floor also keeps w from landing on 0.
        if (m_vDisappearColor.w != 0 && m_vDisappearColor.w != -1) {
            if (m_fDisappearStep == 0) m_fDisappearStep = m_vDisappearColor.w * 0.0034f;
            m_vDisappearColor.x = std::max(0.1f, m_vDisappearColor.x - m_fDisappearStep);
            m_vDisappearColor.y = std::max(0.1f, m_vDisappearColor.y - m_fDisappearStep);
            m_vDisappearColor.z = std::max(0.1f, m_vDisappearColor.z - m_fDisappearStep);
            m_vDisappearColor.w = std::max(0.1f, m_vDisappearColor.w - m_fDisappearStep);
        }
        ++m_iDisappearCount;
        if (m_iDisappearCount < c && !bAtOnce) {
            if (bDarkens) {
                m_iDarkenMode = 2;
                // Darkening grows by 0.01 a tick and levels off at 0.25 on the 25th.
                m_fDarken = std::min(static_cast<float>(m_iDisappearCount) * 0.01f, 0.25f);
            }
            return;
        }
        m_iDrawWord = -1;
        m_bDisappear = 1;
        // From here m_iDeadTick holds the start of the fade, not the time of death, so d below is
        // 0 on this same call.
        m_iDeadTick = m_iCurTick;
    }
    const int64_t d = m_iCurTick - m_iDeadTick;
    if (d < 0) return;
    if (bReduced || bAtOnce || d >= 15) {
        m_XRenderDESC.iBlend = m_iAppearMode == 2 ? 2 : 5;
        // The qualified call runs CXObj's own handler for group 7, bypassing overrides of it.
        if (m_iGroup == 7)
            CXObj::OnSendMessage(MSG_REMOVE, nullptr);
        else
            OnSendMessage(MSG_REMOVE, nullptr);
        return;
    }
    m_iDarkenMode = 0;
    // The mirror of the fade-in: 19 at d = 0 down to 5 at d = 14.
    m_XRenderDESC.iBlend = static_cast<int>(19 - d);
    if (bDarkens) {
        m_XRenderDESC.iBlendEx = static_cast<int>(19 - d);
        // The cap of 0.25 holds until d = 10 (4 * 0.067 = 0.268). It then drops to 0.201 at d =
        // 11, and at d = 14 k is 0 and the darken mode stays off.
        const float k = static_cast<float>(14 - d) * 0.067f;
        if (k > 0) {
            m_iDarkenMode = 2;
            m_fDarken = (m_iFilterCode == 101 || m_iFilterCode == 95) ? 1.0f : std::min(k, 0.25f);
        }
    }
    if (m_iAppearMode == 2) {
        m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = 2;
        const float f = std::clamp(1 - static_cast<float>(d) / 15.0f, 0.0f, 1.0f);
        const bool bFull = m_iFilterCode == 101 || m_iFilterCode == 95;
        // ...and fades out into the lighter release tint.
        const PVRTVec4& c = m_vTintColourRelease;
        m_XRenderDESC.vColor = PVRTVec4(c.x * f, c.y * f, c.z * f, bFull ? 1 : f);
    }
}

namespace {

// Zeroing iHit stops the state machine, and clearing bLieHop gives the next fall its own hop. The
// hit count and limit are left alone, unlike a full Reset.
void EndLieSlide(XMotionDamage& r) {
    r.vJump = PVRTVec3();
    r.fSlide = 0;
    r.iHit = 0;
    r.iJumpState = 0;
    r.fReduceStep = 0;
    r.bLieHop = 0;
}

} // namespace

// iHit is both the on switch and the tick counter. The states run 1, 2, 5 or 3, 4, 5 into the
// lying slide, while 6, 7, 8 ends in a second launch.
void CXPlayer::OnCheckMotionDamage() {
    XMotionDamage& r = m_XMotionDamage;
    if (r.iHit != 0) {
        const int t = r.iHit++;
        int iLimit = r.iHitTicks;
        const bool bStill = r.vJump.x == 0 && r.vJump.y == 0 && r.vJump.z == 0;
        switch (r.iJumpState) {
        case 0:
            // A motionless hit with no limit of its own ends after 60 ticks. The default is local,
            // so iHitTicks stays 0.
            if (iLimit == 0 && r.iHitCount != 0 && bStill) iLimit = 60;
            break;
        case 1:
            r.fReduce = 0;
            if (t >= 10) {
                r.iJumpState = 2;
                OnCreateID(ID_CREATE_FX_LANDING, nullptr);
            }
            break;
        case 2:
            if (t >= 15 && r.vJump.y == 0) r.iJumpState = 5;
            break;
        case 3:
            r.fReduce = 0;
            if (t >= 5) {
                r.iJumpState = 4;
                OnCreateID(ID_CREATE_FX_LANDING, nullptr);
            }
            break;
        case 4:
            if (t >= 10 && r.vJump.y == 0) r.iJumpState = 5;
            break;
        case 5:
            // One small hop ends the lying slide; still again after it, the slide ends as it does when the
            // slide runs out (a flight that stopped dead has no slide left, and hopping again never ends).
            if (m_fAir == 0 && m_vTransform.y >= GetGroundY() && bStill) {
                if (!r.bLieHop) {
                    r.vJump.y = -0.1f;
                    r.bLieHop = 1;
                } else {
                    EndLieSlide(r);
                }
            }
            break;
        case 6:
            r.fReduce = 0;
            if (t > 9) r.iJumpState = 7;
            break;
        case 7:
            if (t >= 20) {
                r.iJumpState = 8;
                // The stored follow-up knock is used if it has any component; otherwise a default
                // throw is chosen by facing.
                r.vJump = r.vKnockBackNext;
                if (r.vJump.x == 0 && r.vJump.y == 0 && r.vJump.z == 0)
                    r.vJump = PVRTVec3(IsFlip() ? 5.0f : -5.0f, 27, 0);
            }
            break;
        default: break;
        }
        // Tested again because the switch may just have added a hop or a launch, which must not be
        // reset as a standstill.
        const bool bStillNow = r.vJump.x == 0 && r.vJump.y == 0 && r.vJump.z == 0;
        if (iLimit != 0 && iLimit < r.iHit && bStillNow && !IsJumpingAir(0)) r.Reset();
        if (!bStillNow && r.iJumpState == 5 && r.vJump.y == 0) {
            const float step = r.fReduceStep != 0 ? r.fReduceStep : 0.1f;
            // Braking builds up twice over. From speed 5 with both sums at 0 and a step of 0.1,
            // the speeds are 4.9, 4.6, 4.0, 3.0 and 1.5; the next would be -0.6, so the sign
            // change ends the slide.
            r.fReduce += step;
            r.fSlide += r.fReduce;
            const float vx = r.vJump.x;
            const float nx = vx > 0 ? vx - r.fSlide : vx + r.fSlide;
            if ((vx > 0 && nx <= 0) || (vx < 0 && nx >= 0) || std::fabs(nx) < 0.0001f) {
                EndLieSlide(r);
            } else {
                r.vJump.x = nx;
            }
        }
    }
    if (m_iKillTick != 0 && m_iCurTick > m_iKillTick) {
        // Cleared before the message goes out, so the timed kill fires once.
        m_iKillTick = 0;
        m_fHP = 0;
        OnSendMessage(MSG_HIT, m_ppTarget[ID_TARGET_TARGET].Get());
    }
}

void CXPlayer::OnCheckStateUltra() {
    if (!m_pXStatePlayer) return;
    if (!(GetMotion() >= 10 && GetMotion() <= 21)) m_fAPAdd = m_fAPAddSaved;
    m_fAttackRateAdd = m_fAPRateSaved;
    m_fAPRateFirst = m_fAPRateFirstSaved;
    // The low-HP bonus is on top of the set-up critical rate, not on last frame's.
    if (!m_bCriticalSetUp) {
        m_bCriticalSetUp = 1;
        m_fCriticalSetUp = m_fCritical;
    }
    m_fCritical = m_fCriticalSetUp;
    const float u = m_fUltraRate;
    // Strictly below a tenth: 100 of 1000 HP does not count, 99 does. With u = 30 the attack rate
    // gains 30, up to 100, and the critical rate gains 3, up to 50.
    if (u != 0 && static_cast<double>(m_fHP) < 0.1 * static_cast<double>(m_fHPMax)) {
        m_fAttackRateAdd = std::min(100.0f, m_fAPRateSaved + u);
        m_fCritical = std::min(50.0f, m_fCritical + 0.1f * u);
        if (IsAnimationAttack(-1))
            if (const XAttack* a = GetXAttack(GetAttackID(-1))) m_fAPAdd += a->fAP * u / 100;
    }
}

int CXPlayer::OnSetGameStageClear() {
    if (m_iGroup != 9) return 0;
    XBattleWorld* w = GetWorld();
    if (m_iCreateType == 11 || m_iCreateType == 12) {
        // A game already over is not turned into a clear. The range test below then accepts the 1
        // set here in the same call.
        if (w && w->iStageClear == 0 && w->iGameOver == 0) w->iStageClear = 1;
        if (w && w->iStageClear >= 1 && w->iStageClear <= 35) {
            XAttackDamage d;
            d.iParam = 1;
            OnCreateID(ID_CREATE_ITEM_DROP03, &d);
        }
        m_bHitDisabled = 1;
        return 1;
    }
    if (!w || (w->iGameMode != 0 && w->iGameMode != 6)) return 0;
    return w->iStageType == 10 ? w->iStageClear : 0;
}

void CXPlayer::OnSetDeathMotionShoot() {
    if (IsDeactive() || m_iDeathShotMode != 2) return;
    CXPlayer* shot = CreateObj(m_iGroup == 9 ? 426 : 425, -1, 23, m_vTransform - PVRTVec3(0, 0, 0.15f));
    if (!shot) return;
    shot->m_iGroup = m_iGroup == 9 ? 12 : 11;
    shot->SetXSprite(m_pXSprite, m_pBitmap);
    shot->SetMotion(23);
    shot->m_vScale = PVRTVec3(1.44f, 0.8f, 0.8f);
    shot->SetFlip(IsFlip());
    // With 1000 maximum HP the explosion gets 500. Its attack is a fifth of this unit's,
    // truncated: 57 becomes 11.
    shot->m_fHP = shot->m_fHPMax = m_fHPMax / 2;
    shot->m_fAP = static_cast<int64_t>(0.2f * CXGameUIPlayer::GetAbilitiesAP(this, -1));
    shot->SetName("Droids09-Explosion");
    shot->m_bHitDown = 1;
    // OnCheckArea does not remove shots of kind 2 for leaving the area.
    shot->m_iShotKind = 2;
    shot->m_XRenderDESC.iBlend = 3;
    shot->m_XRenderDESC.fAlpha = 255;
}
