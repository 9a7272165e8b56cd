// Attack patterns of scripted boxes: the defence objects as rows over one step, the flying attackers as rows
// over the warship's step, the troop tower's linked object and the carrier.
#include "battle/objects/CXBox.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "render/CXStateLoader.h"
#include "render/CXTransform.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "shell/CXButton.h"
#include "state/CXGameUIPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

// One defence object's script: its last frame, its frame loop and its fire frames.
struct XDefenceScript {
    int iType;
    int iLastFrame;
    int iCountFrame; // the frame whose every tick counts the loop (-1: no loop)
    int iCounter;    // the value a spent counter is set to
    int iLoopFrame;  // at its first tick the loop jumps back to iCountFrame
    int iCountSound; // played when the counter is set on the counting frame's first tick (0: none)
    // Only the first iFireCount entries count. Unused ones are 0, so a search through all four
    // would match frame 0.
    int iFireFrames[4];
    int iFireCount;
    int iFrame0Sound; // played on every tick of frame 0 (0: none)
};

// One flying attacker: its cruise motions and the attack each starts, its loop, fire frames and leaving.
struct XFlyingScript {
    // How the attacker departs after three runs: SHIP and TANK drift toward -x at 3 and 5 a tick,
    // RISE climbs while moving toward -z, and FLYBY turns round and leaves at walking speed.
    enum { LEAVE_SHIP, LEAVE_RISE, LEAVE_FLYBY, LEAVE_TANK };
    // VOLLEY and FIGHTER shells start at the attacker itself, HELICOPTER shells at its two guns,
    // and BARRAGE shells high above the stored position of the target.
    enum { SHELL_VOLLEY, SHELL_BARRAGE, SHELL_FIGHTER, SHELL_HELICOPTER };
    int iType;
    bool bOwnReference; // runs are aimed past the box's own x rather than the middle of the bases
    // The two arrays are pairs: a run begun in iCruise[i] plays iAttack[i]. Since 0 means none,
    // motion 0 cannot be used as a cruise motion.
    int iCruise[2];     // motions in which a run may start (0: none)
    int iAttack[2];     // the attack motion started from each
    // An iLoopFrame of 0 switches the whole loop off, including the clean-up at iLoopEndFrame.
    int iLoopFrame, iLoopCounter, iLoopBackFrame, iLoopEndFrame;
    // Example: 2, 8, 2 fires on frames 2, 4, 6 and 8.
    int iFireFirst, iFireLast, iFireStep; // fire frames first..last every step
    bool bTwoTicks;                       // fires on ticks 0 and 1 of a fire frame
    int iFireSound;                       // with every volley (0: none)
    int iShell;
    int iShellMotion;
    float fVolleyStep, fVolleyOffset; // x spread of the volley shells: rand() % 200 + frame x step - offset
    const char* szShell;
    int iLeave;
};

namespace {

// Copies the list, so that shots or removals during a loop do not disturb it. The group index is
// not checked here, so the caller must pass a valid one.
std::vector<CXObj*> Snapshot(const CXObjManager* m, int iGroup) {
    return m ? m->m_listObj[iGroup] : std::vector<CXObj*>();
}

constexpr XDefenceScript kDefenceScripts[] = {
    // 54 (493, 494): frames 4-8 loop on a counter of 3 counted on every tick of frame 4; four shots a frame.
    {.iType = 493, .iLastFrame = 10, .iCountFrame = 4, .iCounter = 3, .iLoopFrame = 8, .iCountSound = 0,
     .iFireFrames = {4, 5, 6}, .iFireCount = 3, .iFrame0Sound = 0},
    // 56 (495): contact only.
    {.iType = 495, .iLastFrame = 17, .iCountFrame = -1, .iCounter = 0, .iLoopFrame = 0, .iCountSound = 0,
     .iFireFrames = {}, .iFireCount = 0, .iFrame0Sound = 44},
    // 57 (496): frames 1-28 loop once; one shot at 5, 12, 19 and 25.
    {.iType = 496, .iLastFrame = 29, .iCountFrame = 1, .iCounter = 1, .iLoopFrame = 28, .iCountSound = 0,
     .iFireFrames = {5, 12, 19, 25}, .iFireCount = 4, .iFrame0Sound = 0},
    // 58 (497): one shot at frame 8.
    {.iType = 497, .iLastFrame = 9, .iCountFrame = -1, .iCounter = 0, .iLoopFrame = 0, .iCountSound = 0,
     .iFireFrames = {8}, .iFireCount = 1, .iFrame0Sound = 0},
    // 59 (498): frames 7-10 loop on a counter of 9; contact only.
    {.iType = 498, .iLastFrame = 14, .iCountFrame = 7, .iCounter = 9, .iLoopFrame = 10, .iCountSound = 59,
     .iFireFrames = {}, .iFireCount = 0, .iFrame0Sound = 0},
};

// The offsets (X, Y) of 57's shot by fire frame.
constexpr float k57Offsets[4][2] = {{10, 290}, {110, 300}, {35, 230}, {140, 245}};

// The rows are filled by position, so a field inserted in XFlyingScript shifts the values after it
// unless every row is extended at the same place.
constexpr XFlyingScript kFlyingScripts[] = {
    // 42 (481, warship): the model.
    {481, false, {2, 0}, {3, 0}, 2, 3, 9, 10, 2, 8, 2, false, 30, XFlyingScript::SHELL_VOLLEY, 5, 100, 300,
     "Shoot_Box_Warship34", XFlyingScript::LEAVE_SHIP},
    // 34 (473, warship): a barrage at frames 12-15.
    {473, true, {2, 0}, {3, 0}, 0, 0, 0, 0, 12, 15, 1, true, 0, XFlyingScript::SHELL_BARRAGE, 4, 0, 0,
     "Shoot_Box_Warship34", XFlyingScript::LEAVE_SHIP},
    // 36 (475, helicopter): shells from its two guns at frames 2-5.
    {475, true, {7, 19}, {14, 20}, 2, 20, 5, 7, 2, 5, 1, true, 0, XFlyingScript::SHELL_HELICOPTER, 16, 0, 0,
     "Shoot_Box_Helicopter03", XFlyingScript::LEAVE_RISE},
    // 37 (476, air fighter).
    {476, false, {9, 16}, {10, 17}, 2, 20, 5, 7, 3, 5, 2, false, 30, XFlyingScript::SHELL_FIGHTER, 11, 0, 0,
     "Shoot_Box_AirFighter02", XFlyingScript::LEAVE_FLYBY},
    // 38 (477, war tank): runs start from its waiting motions.
    {477, false, {13, 21}, {14, 22}, 2, 20, 5, 7, 3, 5, 2, false, 30, XFlyingScript::SHELL_VOLLEY, 15, 250, 400,
     "Shoot_Box_WarTank04", XFlyingScript::LEAVE_TANK},
    // 52 (491, helicopter).
    {491, false, {2, 0}, {10, 0}, 16, 20, 19, 23, 16, 17, 1, false, 30, XFlyingScript::SHELL_FIGHTER, 22, 0, 0,
     "Shoot_Box_Helicopter52", XFlyingScript::LEAVE_FLYBY},
};

// Gives null for a type without a row. The SetBoxAttack methods dereference the result directly,
// so each type they pass needs a row in the table.
const XFlyingScript* FindFlying(int iType) {
    for (const XFlyingScript& r : kFlyingScripts)
        if (r.iType == iType) return &r;
    return nullptr;
}

// Type 494 shares the row of 493, so r.iType reads 493 for both inside the script.
const XDefenceScript* FindDefence(int iType) {
    if (iType == 494) iType = 493;
    for (const XDefenceScript& r : kDefenceScripts)
        if (r.iType == iType) return &r;
    return nullptr;
}

} // namespace

// m_iActionTick is idle at 0 and counts once it is set. Set to 1, it returns to 0 on the 900th
// call, which is the pause between two runs of a flying attacker.
void CXBox::OnPhaseStep() {
    if (m_iActionTick != 0 && ++m_iActionTick > 900) m_iActionTick = 0;
}

// The callers apply this after SetBoxShotCommon, so these values stand over whatever setting the
// owner may have changed. The range grows with the box: a scale of 1.5 gives 3000.
void CXBox::SetShellSetup(CXShoot* s) const {
    s->m_iHitType = 2;
    s->m_iShooterGroup = 10; // kept as the game has it: player boxes do not block these enemy shells
    s->m_iLifeTick = 60;
    s->m_bAnimationHold = 1;
    s->m_bAnimationEnd = 0;
    s->m_vScale = m_vScale;
    s->m_fRange = 2000 * m_vScale.x;
    s->m_bInvincible = 1;
    s->m_fStunRate = 100;
}

// The box's own shot: sprite, owner and the switches every box script sets.
static void SetBoxShotCommon(CXBox& b, CXShoot* s) {
    // Callers set type-specific values such as life, range and hit type themselves. The motion
    // recorded in the shot is the one the box plays at the moment of firing.
    s->SetOwner(&b);
    s->SetShootTargetHierarchy();
    s->m_iShootMotion = b.GetMotion();
    s->m_bHitDown = b.m_bHitDown;
    s->m_bAttackDown = 1;
    s->m_bAttackRush = 1;
    s->m_bBlockShoot = 1;
    s->m_bReleaseFX = 1;
    s->m_bAreaCheck = 0;
    s->m_bReleaseSpark = 0;
    s->m_vRotateDelta.z = 0;
}

// ---- Defence objects ----

void CXBox::SetBoxAttack54() {
    // Each of these entry points does nothing for a box of another type. The same check guarantees
    // that the row lookup succeeds.
    if (m_iType == 493 || m_iType == 494) OnDefenceScript(*FindDefence(m_iType));
}
void CXBox::SetBoxAttack56() {
    if (m_iType == 495) OnDefenceScript(*FindDefence(495));
}
void CXBox::SetBoxAttack57() {
    if (m_iType == 496) OnDefenceScript(*FindDefence(496));
}
void CXBox::SetBoxAttack58() {
    if (m_iType == 497) OnDefenceScript(*FindDefence(497));
}
void CXBox::SetBoxAttack59() {
    if (m_iType == 498) OnDefenceScript(*FindDefence(498));
}

// Runs a defence object by its row: motion 0 waits for a target and motion 1 attacks by frame.
// Other motions just advance the phase timer. The order inside motion 1 matters, because the loop
// counter is updated before the firing part reads it.
void CXBox::OnDefenceScript(const XDefenceScript& r) {
    if (!m_pXStatePlayer) return;
    const int m = GetMotion();
    CXPlayer* t = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    if (m == 0) {
        // An attack needs both an enabled box and a target. A waiting object that has not been
        // placed stays in motion 0.
        if (m_bEnable && t) {
            SetMotion(1);
            m_iActionTick = 1;
        }
        OnPhaseStep();
        return;
    }
    if (m != 1) {
        OnPhaseStep();
        return;
    }
    const int f = GetFrame();
    // The target is let go when the last frame ends, so the next attack waits until a new one has
    // been assigned.
    if (f == r.iLastFrame && IsAnimationFrameEnd()) m_ppTarget[ID_TARGET_TARGET].Reset();
    if (r.iFrame0Sound && f == 0) SetPlayWave(r.iFrame0Sound, -1, 0, 0, -1);
    if (r.iCountFrame >= 0 && m_iPoseKind == 0) {
        // The step is relative: for 493 it is 4 - 8 = -4, which leads from frame 8 back to frame
        // 4. A spent counter lets the motion run on to its end.
        if (f == r.iLoopFrame && m_iFrameStepTick == 0 && m_iAttackLoop != 0)
            m_iFrameStepOnce = r.iCountFrame - r.iLoopFrame;
        // Counted on every tick of the frame: how many passes run depends on how long the frame lasts.
        if (f == r.iCountFrame) {
            // Example with a counter of 3: if frame 4 lasts two ticks, the counter is set to 3,
            // falls to 2, and frame 8 jumps back. The second pass brings it to 0 and the loop
            // ends. If frame 4 lasts four ticks, the first pass already ends at 0.
            if (m_iAttackLoop > 0) {
                --m_iAttackLoop;
            } else {
                m_iAttackLoop = r.iCounter;
                if (r.iCountSound && m_iFrameStepTick == 0) SetPlayWave(r.iCountSound, -1, 0, 0, -1);
            }
        }
    }
    int iFire = -1;
    // iFire is the position in the list, not the frame number, because it also selects the muzzle
    // offset of 57.
    for (int i = 0; i < r.iFireCount; ++i)
        if (r.iFireFrames[i] == f) iFire = i;
    if (iFire >= 0) {
        // Shots leave on the first tick of a frame, so a frame that lasts longer does not fire
        // more.
        if (m_iFrameStepTick == 0) {
            const float s = IsFlip() ? -1.0f : 1.0f, k = m_vScale.x;
            // Side 9 fires shot type 426 and the others 425.
            const int iShot = m_iSideGroup == 9 ? 426 : 425;
            if (r.iType == 493) {
                // The counter was updated just above, so with a counter of 3 the sound comes when
                // it has just been set, not with every volley.
                if (m_iAttackLoop != 0 && m_iAttackLoop % 3 == 0) SetPlayWave(44, -1, 0, 0, -1);
                for (int i = 0; i < 4; ++i) {
                    CXShoot* sh = CreateBoxShot(iShot, 5, m_vTransform + PVRTVec3(s * 100 * k, -140 * k, -0.15f));
                    if (!sh) continue;
                    sh->m_vMoveDelta = PVRTVec3(s * 50, 0, 0);
                    sh->m_iLifeTick = 40;
                    // The box's attack value also serves as the shot's HP.
                    sh->m_fAP = sh->m_fHP = m_fAP;
                    sh->SetName("Enemy21_Shoot01");
                    sh->m_fRange = 800 * k;
                    SetBoxShotCommon(*this, sh);
                    sh->m_bAnimationHold = sh->m_bAnimationEnd = 0;
                    sh->m_iHitType = 0;
                    sh->SetShootDeactiveHit(this);
                    sh->SetShootToTarget(t, PVRTVec3(), PVRTVec3());
                    // Adds a vertical spread of -2 to 1 so that the four shots part. It comes
                    // after the aiming, so that a velocity written there does not wipe it out.
                    sh->m_vMoveDelta.y += static_cast<float>(std::rand() % 4 - 2);
                }
            } else {
                SetPlayWave(r.iType == 496 ? 32 : 44, -1, 0, 0, -1);
                const bool b57 = r.iType == 496;
                const PVRTVec3 off = b57 ? PVRTVec3(s * k57Offsets[iFire][0] * k, -k57Offsets[iFire][1] * k, 0)
                                         : PVRTVec3(s * 60 * k, -250 * k, 0);
                if (CXShoot* sh = CreateBoxShot(iShot, 5, m_vTransform + off)) {
                    const float ap = CXGameUIPlayer::GetAbilitiesAP(this, -1);
                    sh->m_fAP = static_cast<int64_t>(ap);
                    // The shot's HP is derived from its attack value with a rate count of 4 for
                    // 57, matching its four fire frames, and 1 for 58.
                    sh->m_fHP = static_cast<int64_t>(CXShoot::GetBattleShootRateHP(ap, b57 ? 4 : 1));
                    if (b57) {
                        // Shots of 57 vary in speed from 43 to 49 and get an upward kick of 5 to
                        // 8, so their arcs differ.
                        sh->m_vMoveDelta = PVRTVec3(s * static_cast<float>(std::rand() % 7 + 43), 0, 0);
                        sh->m_XMotionDamage.vJump.y = static_cast<float>(-5 - std::rand() % 4);
                    } else {
                        sh->m_vMoveDelta = PVRTVec3(s * 50, 35, 0);
                    }
                    sh->m_iLifeTick = b57 ? 40 : 60;
                    sh->m_vScale = m_vScale * (b57 ? 0.9f : 0.6f);
                    sh->SetName(b57 ? "Box57_Shoot01" : "Box58_Shoot01");
                    sh->m_fRange = 2000 * k;
                    SetBoxShotCommon(*this, sh);
                    // Goes after SetBoxShotCommon together with the hit type, as the last word on
                    // how the shot behaves before it is aimed.
                    sh->m_bAnimationHold = sh->m_bAnimationEnd = 0;
                    sh->m_iHitType = b57 ? 0 : 1;
                    sh->m_bRotatePath = 1;
                    // 58 passes a missing target on (the aim then keeps the set speed); 57 aims at a living one.
                    const float h = t ? t->m_vCollide.y : 0.0f;
                    if (!b57 || (t && t->m_fHP > 0)) sh->SetShootToTarget(t, PVRTVec3(0, -0.2f * h, 0), PVRTVec3());
                }
            }
            // One fire frame costs one unit of m_iDropValue, even when 493 fires four shots, and
            // the value stops at 0.
            m_iDropValue = std::max(0, m_iDropValue - 1);
        }
        // The fire frames play at a slightly varied pace.
        if (m_pXSprite && m_pXSprite->pMotion && m < m_pXSprite->nSprCount) {
            // The delay is read afresh from the sprite's motion table, so the variation does not
            // build up. The factor lies between 0.80 and 0.99: a delay of 10 becomes 8 to 9.9,
            // which is quicker and not slower.
            const float d = m_pXSprite->pMotion[m].fDelay;
            m_fMotionDelay = std::max(0.0f, d * (1 + static_cast<float>(std::rand() % 20 - 20) * 0.01f));
        }
    }
    OnPhaseStep();
}

// ---- Flying attackers ----

void CXBox::SetBoxAttack34() {
    // The current and the initial type must both match, so a box that has changed into this type,
    // or out of it, does not run the script.
    if (m_iType == 473 && m_iTypeInit == 473) OnFlyingScript(*FindFlying(473));
}
void CXBox::SetBoxAttack36() {
    // Unlike its neighbours, this one tests the current type alone.
    if (m_iType == 475) OnFlyingScript(*FindFlying(475));
}
void CXBox::SetBoxAttack37() {
    if (m_iType == 476 && m_iTypeInit == 476) OnFlyingScript(*FindFlying(476));
}
void CXBox::SetBoxAttack38() {
    if (m_iType == 477 && m_iTypeInit == 477) OnFlyingScript(*FindFlying(477));
}
void CXBox::SetBoxAttack42() {
    if (m_iType == 481 && m_iTypeInit == 481) OnFlyingScript(*FindFlying(481));
}
void CXBox::SetBoxAttack52() {
    if (m_iType == 491 && m_iTypeInit == 491) OnFlyingScript(*FindFlying(491));
}

// Flies an attacker through up to three runs. In a cruise motion it turns, leaves or picks a
// target; in the paired attack motion it loops frames and fires by its row. Both parts share
// m_iActionTick as the pause and m_iActionCount as the number of runs made.
void CXBox::OnFlyingScript(const XFlyingScript& r) {
    XBattleWorld* w = GetWorld();
    CXPlayer* P = w ? w->pPlayerBase.As<CXPlayer>() : nullptr;
    CXPlayer* E = w ? w->pEnemyBase.As<CXPlayer>() : nullptr;
    const bool bRef = r.bOwnReference || (P && E);
    // Only units beyond this x are attacked. With bases at 0 and 3000 the line is 1500. A row that
    // does not use its own position needs both bases, otherwise bRef stays false and no run
    // starts.
    const float ref = r.bOwnReference ? m_vTransform.x : (bRef ? 0.5f * (P->m_vTransform.x + E->m_vTransform.x) : 0.0f);
    const int m = GetMotion();
    const float s = IsFlip() ? -1.0f : 1.0f, k = m_vScale.x;
    int iCruise = -1, iAttack = -1;
    for (int i = 0; i < 2; ++i) {
        if (r.iCruise[i] != 0 && r.iCruise[i] == m) iCruise = i;
        if (r.iAttack[i] != 0 && r.iAttack[i] == m) iAttack = i;
    }
    // The warship 34 with a level makes no run: it counts its three runs at once.
    if (r.iType == 473 && m_iBoxLevel != 0) m_iActionCount = std::max(m_iActionCount, 3);
    const bool bFlyBy = r.iLeave == XFlyingScript::LEAVE_FLYBY;
    if (iCruise >= 0) {
        if (bFlyBy) {
            // Past -3000 a fly-by attacker is removed once its three runs are made or the enemy
            // base is gone. Otherwise it returns at double speed on another lane, 200 lower and
            // 800 further in z.
            if (m_vMoveDelta.x < 0 && m_vTransform.x < -3000) {
                if (m_iActionCount >= 3 || !E) {
                    OnSendMessage(MSG_REMOVE, this);
                    return;
                }
                SetFlip(0);
                m_iActionState = 0;
                m_vMoveDelta.x = 2 * m_fSpeedWalk;
                m_vTransform.y = m_vTransformInit.y + 200;
                m_vTransform.z = m_vTransformInit.z + 800;
            } else if (m_vMoveDelta.x > 0) {
                // At 3000 beyond the enemy base it turns again and goes back to its original
                // height and depth. Without an enemy base it turns at once and leaves on the left.
                if (!E || m_vTransform.x > E->m_vTransform.x + 3000) {
                    if (E) {
                        m_vTransform.y = m_vTransformInit.y;
                        m_vTransform.z = m_vTransformInit.z;
                    }
                    SetFlip(1);
                    m_vMoveDelta.x = -m_fSpeedWalk;
                }
            }
        }
        // RISE departs along z, so its movement is judged by z and that of the others by x. A
        // moving attacker starts no new run.
        const bool bMoving = r.iLeave == XFlyingScript::LEAVE_RISE ? m_vMoveDelta.z != 0 : m_vMoveDelta.x != 0;
        if (bMoving) {
            const bool bGone = r.iLeave == XFlyingScript::LEAVE_RISE ? m_vTransform.z < -100 : m_vTransform.x < -1000;
            // Fly-by attackers were dealt with above, and the tank must also be in motion 12 or 20
            // before it may be removed.
            if (bGone && !bFlyBy && (r.iLeave != XFlyingScript::LEAVE_TANK || m == 12 || m == 20)) {
                OnSendMessage(MSG_REMOVE, this);
                return;
            }
        } else if (m_iActionTick == 0) {
            // Reached while the attacker hangs still and its pause is over. After three runs it
            // gets its departing velocity, and the bounds test above then removes it.
            if (m_iActionCount >= 3) {
                switch (r.iLeave) {
                case XFlyingScript::LEAVE_SHIP: m_vMoveDelta.x = -3; break;
                case XFlyingScript::LEAVE_TANK: m_vMoveDelta.x = -5; break;
                case XFlyingScript::LEAVE_RISE:
                    m_vMoveDelta.y = -1;
                    m_vMoveDelta.z = -3;
                    break;
                default:
                    SetFlip(1);
                    m_vMoveDelta.x = -m_fSpeedWalk;
                    break;
                }
            } else if ((m_iArriveTick == 0 || m_iCurTick >= m_iArriveTick + 180) && bRef && !(r.iType == 473 && m_iBoxLevel)) {
                // Takes the first living unit beyond the line in list order, not the nearest. If
                // there is none, no run is counted and the search is repeated in the next frame.
                for (CXObj* obj : Snapshot(m_pXObjManager, 10)) {
                    auto* u = ObjCast<CXPlayer>(obj);
                    if (!u || u->m_fHP <= 0 || u->m_vTransform.x <= ref) continue;
                    SetMotion(r.iAttack[iCruise]);
                    // Stores where the target stands now. Barrage shells come down around this
                    // point, even if the target walks away during the run.
                    m_vCarry = u->m_vTransform;
                    m_iActionTick = 1;
                    ++m_iActionCount;
                    break;
                }
            }
        }
        if (r.iType == 475 && GetFrame() == 0 && m_iCurTick <= 30) SetPlayWave(63, 0, 0, 0, -1);
    }
    if (iAttack >= 0) {
        // A fly-by attacker starts moving as soon as it attacks, so it fires in passing.
        if (bFlyBy) {
            SetFlip(1);
            m_iActionState = 1;
            m_vMoveDelta.x = -m_fSpeedWalk;
        }
        const int f = GetFrame();
        const bool bFirst = m_iFrameStepTick == 0;
        if (r.iLoopFrame > 0 && bFirst) {
            // This loop counts once per visit, on the first tick, so the number of passes is
            // fixed. For 481 the visits to frame 2 give 3, 2, 1 and 0, and frames 2 to 9 play four
            // times, however long each frame lasts.
            if (f == r.iLoopFrame) m_iAttackLoop = m_iAttackLoop > 0 ? m_iAttackLoop - 1 : r.iLoopCounter;
            if (f == r.iLoopBackFrame && m_iAttackLoop != 0) m_iFrameStepOnce = r.iLoopFrame - r.iLoopBackFrame;
            // Clears any remaining count after the loop, so the next run starts with a fresh
            // counter.
            if (f == r.iLoopEndFrame) {
                m_iAttackLoop = 0;
                m_iFrameStepOnce = 0;
            }
        }
        // With two ticks a frame fires twice: helicopter 475 sends 2 shells on 2 ticks of 4
        // frames, up to 16 in one pass of its loop.
        const bool bTick = bFirst || (r.bTwoTicks && m_iFrameStepTick == 1);
        if (f >= r.iFireFirst && f <= r.iFireLast && (f - r.iFireFirst) % r.iFireStep == 0 && bTick) {
            if (r.iFireSound && bFirst) SetPlayWave(r.iFireSound, -1, 0, 0, -1);
            // Two shells per firing tick; n sets them apart, by depth for most kinds and by gun
            // for the helicopter.
            for (int n = 0; n < 2; ++n) {
                PVRTVec3 at, v;
                int iMotion = r.iShellMotion;
                const float ff = static_cast<float>(f);
                switch (r.iShell) {
                case XFlyingScript::SHELL_VOLLEY:
                    // The start point wanders ahead with the frame. For the warship at scale 1 it
                    // lies at -100 to 99 on frame 2 and at 500 to 699 on frame 8, measured in the
                    // facing direction.
                    at = PVRTVec3(m_vTransform.x + s * (static_cast<float>(std::rand() % 200) + ff * r.fVolleyStep - r.fVolleyOffset) * k,
                                  m_vTransform.y + (-static_cast<float>(std::rand() % 100) - 210) * k,
                                  599.85f + k * (n == 0 ? -40.0f : 0.0f));
                    v = PVRTVec3(s * static_cast<float>(std::rand() % 20 + 30), static_cast<float>(std::rand() % 20 + 20),
                                 static_cast<float>(std::rand() % 20 - 10));
                    break;
                case XFlyingScript::SHELL_BARRAGE:
                    // Starts 1000 to 1199 above the ground and within about 300 of the stored
                    // target position at scale 1. At 40 a tick it needs about 30 ticks at most,
                    // half of the 60 that SetShellSetup grants.
                    at = PVRTVec3(m_vCarry.x + static_cast<float>(std::rand() % 600 - 300) * k,
                                  c_fGround + (-1000 - static_cast<float>(std::rand() % 200)) * k,
                                  m_vCarry.z + k * static_cast<float>(std::rand() % 100 - 50));
                    v = PVRTVec3(0, 40, 0);
                    break;
                case XFlyingScript::SHELL_FIGHTER:
                    at = PVRTVec3(m_vTransform.x + s * 400 * k, m_vTransform.y - 30 * k,
                                  599.85f + k * (n == 0 ? -30.0f : 30.0f));
                    v = PVRTVec3(s * 10, 30, static_cast<float>(std::rand() % 4 - 2));
                    break;
                default: {
                    // The helicopter's gun flash first, the shell from its place.
                    at = m_vTransform + PVRTVec3(k * static_cast<float>(std::rand() % 20 + (n == 0 ? -250 : 230)),
                                                 k * static_cast<float>(std::rand() % 20 - 60), -0.15f);
                    // The flash is optional: without an effect the shell is still fired. The guns
                    // sit at -250 and 230 and are not mirrored with the facing.
                    if (CXFx* fx = CreateEffect()) {
                        fx->SetXSprite(m_pXSprite, m_pBitmap);
                        fx->SetMotion(15);
                        fx->m_vTransform = at;
                        fx->m_vScale = m_vScale;
                        fx->m_bHoldLastFrame = 1;
                        fx->m_bDeleteAnimationEnd = 1;
                        fx->m_iDeleteTick = 0;
                        fx->m_bDeactive = 0;
                        fx->m_bDeleteAlpha = 1;
                        fx->SetFlip(IsFlip());
                    }
                    // The push toward -z grows by frame, from -7 on frame 2 to -16 on frame 5, so
                    // later shells travel further in depth.
                    v = PVRTVec3(0, 10, -7 - 3 * (ff - 2));
                    break;
                }
                }
                CXShoot* sh = CreateBoxShot(426, iMotion, at);
                // A failed shot skips its own setup and nothing else; the other shell of the pair
                // is still tried.
                if (!sh) continue;
                sh->m_vMoveDelta = v;
                sh->SetName(r.szShell);
                SetBoxShotCommon(*this, sh);
                SetShellSetup(sh);
            }
            if (r.iType == 477) {
                // The war tank's muzzle flash, once per volley.
                if (CXFx* fx = CreateEffect(2)) {
                    fx->SetXSprite(m_pXSprite, m_pBitmap);
                    fx->SetMotion(17);
                    fx->m_vTransform = m_vTransform + PVRTVec3(s * 230 * k, -210 * k, -0.15f);
                    fx->m_bEnable = 1;
                    fx->m_bCollideLanding = 1;
                    fx->m_bDeleteAlpha = 1;
                    fx->m_iDeleteTick = 0;
                    fx->m_bHoldLastFrame = 1;
                    fx->SetName("Enemy21_Boom02");
                    // The effect flies backwards from the muzzle at 4 to 11 and upwards at 6 to
                    // 10.
                    const float vx = -(s * static_cast<float>(std::rand() % 8 + 4));
                    const float vy = static_cast<float>(std::rand() % 5 - 10);
                    fx->SetFlight(PVRTVec3(vx, vy, static_cast<float>(std::rand() % 3 - 1) * 0.8f));
                    fx->m_vRotateDelta.z = -static_cast<float>(std::rand() % 40);
                    // A drawn spin of 0 would leave the effect without rotation, so it then turns
                    // with its path.
                    if (fx->m_vRotateDelta.z == 0) fx->m_bRotatePath = 1;
                    fx->SetFlip(IsFlip());
                }
            }
        }
        // The warship's extra barrage: sound 29 at frame 22, shells at frames 22 to 25.
        if (r.iType == 481) {
            if (f == 22 && bFirst) SetPlayWave(29, -1, 0, 0, -1);
            // These frames lie after the loop of frames 2 to 9, so the barrage comes once per run:
            // 4 frames, 2 ticks and 2 shells, up to 16 in all.
            if (f >= 22 && f <= 25 && m_iFrameStepTick <= 1)
                for (int n = 0; n < 2; ++n) {
                    const PVRTVec3 at(m_vCarry.x + static_cast<float>(std::rand() % 600 - 300) * k,
                                      c_fGround + (-1000 - static_cast<float>(std::rand() % 200)) * k,
                                      m_vCarry.z + k * static_cast<float>(std::rand() % 100 - 50));
                    if (CXShoot* sh = CreateBoxShot(426, 4, at)) {
                        sh->m_vMoveDelta = PVRTVec3(0, 40, 0);
                        sh->SetName("Shoot_Box_Warship34");
                        SetBoxShotCommon(*this, sh);
                        SetShellSetup(sh);
                    }
                }
        }
        if (r.iType == 473 && f == 12 && bFirst) SetPlayWave(29, -1, 0, 0, -1);
        if (r.iType == 475 && (f == 3 || f == 5) && bFirst) SetPlayWave(30, -1, 0, 0, -1);
    }
    // The pause runs on during the attack itself, so it is measured from the start of a run and
    // not from its end.
    OnPhaseStep();
}

// ---- The troop tower's linked object ----

void CXBox::SetBoxAttack61() {
    // The object linked as master is what this tower brings out. While it lives, the tower shows
    // it once, places it and keeps the phase timer going.
    if (m_iType != 500 || !m_pXStatePlayer) return;
    if (GetMotion() == 0 && m_bEnable) m_bDrawHPBar = 1;
    CXPlayer* o = GetMaster();
    // The linked object is left alone for its first two ticks and is handled from the third on.
    if (o && o->m_iCurTick > 2 && o->m_fHP > 0) {
        // m_bDraw doubles as the marker that the object has not appeared yet. Setting it makes
        // this block run once for as long as the object stays visible.
        if (!o->m_bDraw) {
            // The tower goes back to its home first, because the object is placed relative to it,
            // 50 higher and 1 nearer to -z.
            m_vTransform = m_vTransformInit;
            o->m_bDraw = 1;
            o->m_bEnable = 1;
            o->m_bColoredAlpha = 1;
            o->m_iCreateAppearTick = static_cast<int>(o->m_iCurTick);
            o->m_vTransform = m_vTransform + PVRTVec3(0, -50, -1);
        }
        const int om = o->GetMotion();
        if (om == 12 || om == 13 || om == 17) m_bDrawHPBar = 0;
    }
    OnPhaseStep();
}

// ---- The carrier ----

namespace {

// The loading order of the candidates; m_iLoadIndex walks through it and wraps after the sixth.
constexpr int kCarrierHeroes[6] = {18, 22, 19, 23, 20, 21};

} // namespace

// The carrier is a cycle of motions: 16 refits, 11 to 13 stand while loading, 17 waits for the
// full load, 9 rises, 8 flies, 7 hovers at the front, 8 flies home and 10 sinks. m_iActionTick
// times the stages and is idle at 0.
void CXBox::SetBoxAttack62() {
    if (m_iType != 501 || !m_pXStatePlayer || !m_bEnable) return;
    m_bDrawHPBar = 0;
    XBattleWorld* w = GetWorld();
    CXPlayer* P = w ? w->pPlayerBase.As<CXPlayer>() : nullptr;
    CXPlayer* E = w ? w->pEnemyBase.As<CXPlayer>() : nullptr;
    // On the player side with the automatic toggle off, the carrier does not depart by itself when
    // it is full.
    const bool bDriven = m_iSideGroup == 10 && w && w->bAutoToggle == 0;
    // Dying: a short delay, then the carrier breaks.
    if (m_iDyingTick != 0) {
        ++m_iDyingTick;
        const int m = GetMotion();
        // A carrier caught in flight, in motion 7 or 8, gets 90 ticks before it breaks, and one in
        // another motion 30. The HP is set to 0 before the hit message, so the handler finds it
        // already spent.
        if (m_iDyingTick >= ((m == 7 || m == 8) ? 90 : 30)) {
            m_iActionState = 0;
            m_fHP = 0;
            OnSendMessage(MSG_HIT, this);
            return;
        }
    }
    const int m = GetMotion();
    const float sign = IsFlip() ? -1.0f : 1.0f;
    switch (m) {
    case 7:
        m_vMoveDelta = PVRTVec3();
        if (m_iDyingTick == 0) m_bDrawHPBar = 1;
        // Arrival sets the timer to 1, so the carrier hovers for about 60 ticks. Turning round is
        // what makes motion 8 fly home, since the leg is read from the facing.
        if (m_iActionTick >= 61) {
            SetMotion(8);
            m_iActionTick = 0;
            SetFlip(!IsFlip());
        }
        break;
    case 8: {
        if (m_iDyingTick == 0) m_bDrawHPBar = 1;
        m_vMoveDelta = PVRTVec3();
        // Without two living bases there is no front to fly to, and the carrier stays where it is
        // with zero velocity.
        if (!P || !E || P->m_fHP <= 0 || E->m_fHP <= 0) break;
        // m_fMoveHeight is the horizontal speed here, whatever its name suggests.
        m_vMoveDelta.x = m_fMoveHeight * sign;
        const bool bEnemy = m_iSideGroup == 9;
        // The facing decides the leg: side 9 flies out toward -x and the others toward +x.
        const bool bOut = bEnemy ? sign < 0 : sign > 0;
        // The carrier stops 1000 short of the opposing base, or 500 once m_bMoveArrived is set.
        const float front = bEnemy ? P->m_vTransform.x + (m_bMoveArrived ? 500.0f : 1000.0f)
                                   : E->m_vTransform.x - (m_bMoveArrived ? 500.0f : 1000.0f);
        const float goal = bOut ? front : m_vTransformInit.x;
        float step = m_vMoveDelta.x;
        CXTransform::Delta(step, m_vTransform.x, goal, 0.2f);
        // No slower than 1 a tick near the goal, unless its own speed is below that.
        const float fMin = std::min(1.0f, m_fMoveHeight);
        // Example: facing left with speed 8, the step is kept between -8 and -1. With speed 0.5
        // both limits are -0.5. Taking the smaller value for fMin keeps lo at or below hi, which
        // std::clamp requires.
        const float lo = sign < 0 ? -m_fMoveHeight : fMin, hi = sign < 0 ? -fMin : m_fMoveHeight;
        m_vMoveDelta.x = std::clamp(step, lo, hi);
        // Tests the position after this step, so the carrier is set on the goal instead of passing
        // it.
        const bool bReached = sign < 0 ? m_vTransform.x + m_vMoveDelta.x <= goal : m_vTransform.x + m_vMoveDelta.x >= goal;
        if (bReached) {
            m_vTransform.x = goal;
            m_vMoveDelta.x = 0;
            if (bOut) {
                SetMotion(7);
            } else {
                // Back home it turns to face the front again, so the next flight counts as
                // outbound, and then sinks.
                SetFlip(!IsFlip());
                SetMotion(10);
            }
            m_iActionTick = 1;
        }
        break;
    }
    case 9:
        m_vMoveDelta = PVRTVec3(0, -5, 0);
        // The rise ends at a fixed height, not one relative to home.
        if (m_vTransform.y < 1478) SetMotion(8);
        break;
    case 10:
        m_vMoveDelta = PVRTVec3();
        // The timer began on arrival, so there is a pause of about 30 ticks first. It is not
        // cleared during the descent, which keeps this test true until landing.
        if (m_iActionTick >= 31) {
            m_vMoveDelta.y = 5;
            if (m_vTransform.y + 5 >= m_vTransformInit.y) {
                m_vTransform.y = m_vTransformInit.y;
                m_vMoveDelta.y = 0;
                SetMotion(16);
                m_iActionTick = 0;
            }
        }
        break;
    case 11:
    case 12:
    case 13: m_vMoveDelta = PVRTVec3(); break;
    case 16:
        m_vMoveDelta = PVRTVec3();
        // Landing left the timer at 0, so it is started here once.
        if (m_iActionTick == 0) m_iActionTick = 1;
        if (m_iActionTick >= 31) {
            // Refit: half the HP back and a fresh load.
            SetMotion(11);
            m_iActionTick = 0;
            m_vecDropUnits.clear();
            // Example: with a maximum of 1000, 300 HP become 800. From 600 the sum exceeds the
            // maximum, so it is cut to 1000 and DP is filled up as well.
            m_fHP += m_fHPMax / 2;
            if (m_fHP >= m_fHPMax) {
                m_fHP = m_fHPMax;
                m_fDP = m_fDPMax;
            }
            // 0 and not a negative value, because a negative index would make the loading step
            // derive its first candidate from the type id again.
            m_iLoadIndex = 0;
        }
        break;
    case 17:
        m_vMoveDelta = PVRTVec3();
        // A full load gives up the install button array, which this object owns, and starts the
        // departure timer. Clearing the pointer makes the repeated delete[] in the following
        // frames harmless.
        if (!bDriven && static_cast<int>(m_vecDropUnits.size()) >= m_iActionCount) {
            delete[] m_pXInstallButton;
            m_pXInstallButton = nullptr;
            if (m_iActionTick == 0) m_iActionTick = 1;
        }
        if (m_iActionTick > 30) {
            SetMotion(9);
            m_iActionTick = 0;
        }
        break;
    default: break;
    }
    if (m_iDyingTick != 0) m_bDrawHPBar = 0;
    // Read again because the switch may have changed the motion: a carrier that has just entered
    // motion 8 can drop units in the same call.
    const int mm = GetMotion();
    if (mm == 7 || mm == 8) SetBoxDropUnits();
    // Loading: one hero at a time from the side's play list, paid from its capacity and cool-down.
    if ((mm == 12 || mm == 13 || mm == 17) && m_iActionTick == 0) {
        // Limits the load to 12 units, whatever count was set before.
        m_iActionCount = std::min(m_iActionCount, 12);
        // m_iAnimTick is the wait after the last loading, so one unit is taken at a time.
        if (static_cast<int>(m_vecDropUnits.size()) < m_iActionCount && m_iAnimTick == 0) {
            // The first candidate after creation follows the type id; after a refit the list starts over.
            if (m_iLoadIndex < 0) m_iLoadIndex = m_iTypeInit % 6;
            // Example: an initial type of 501 gives 501 % 6 = 3 and so hero 23.
            const int c = kCarrierHeroes[m_iLoadIndex % 6];
            // Moves on even when the candidate is refused below, so the next frame tries the next
            // hero and one that is not available does not block the loading.
            m_iLoadIndex = (m_iLoadIndex + 1) % 6;
            const XStatePlayer* row = CXStateLoader::ms_pSingleton ? CXStateLoader::ms_pSingleton->GetXState(0, c) : nullptr;
            // A side index outside 0 to 5 is treated as side 0, which keeps the table access
            // within range.
            const int side = m_iSideIndex >= 0 && m_iSideIndex < 6 ? m_iSideIndex : 0;
            // Without a list function no hero counts as listed, and the carrier stays empty.
            const bool bListed = w && w->fnIsPlayTypeListed && w->fnIsPlayTypeListed(side, c);
            const float cap = w ? w->m_XBattleGAS[side][XBattleWorld::GAS_CAPACITY] : 0.0f;
            // m_iActionState rises by one at the end of each call and is the elapsed time that the
            // build cool-down is compared with.
            if (bListed && row && cap >= row->fBuildMineral && row->fBuildCoolDown <= static_cast<float>(m_iActionState)) {
                bool bAgain = false;
                for (const XDropUnit& d : m_vecDropUnits)
                    if (d.iType == c) bAgain = true;
                m_iAnimTick = 1;
                // The index has already moved on. Hero 23 at position 3 leaves 4, so the wait is
                // 90 + 40 = 130 ticks, or 220 if that hero is already on board.
                m_iAttackPeriod = (bAgain ? 180 : 90) + 10 * m_iLoadIndex;
                m_vecDropUnits.push_back({c, 0});
            }
        }
    }
    // A timer at 0 is left at 0, so a stage timer runs only after some step has set it to 1.
    if (m_iActionTick != 0) ++m_iActionTick;
    // When the period is over the tick returns to 0, which allows the next loading.
    if (m_iAnimTick != 0) m_iAnimTick = m_iAnimTick < m_iAttackPeriod ? m_iAnimTick + 1 : 0;
    ++m_iActionState;
}
