// Box checks and collisions: the check step (rotation, facing, hit shake, flash, the march's follower, the
// left-behind rule), the bases' effect timers and sparks, looping strips, the see-through fade, landing and
// bouncing, and the falling ice rock's wall contact.
#include "battle/objects/CXBox.h"

#include "battle/core/CXCollide.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "render/CXRenderCamera.h"
#include "render/CXSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Returns a copy of the group's pointer list, so a loop over it is not disturbed if the manager's
// own list changes meanwhile. The objects themselves are not copied. A null manager gives an empty
// list.
std::vector<CXObj*> Snapshot(const CXObjManager* m, int iGroup) {
    return m ? m->m_listObj[iGroup] : std::vector<CXObj*>();
}

// The two ranges leave out 548 and 549, so those types keep their flash in the attack motions
// tested by OnCheck.
bool IsFlashBase(int iType) {
    return (iType >= 541 && iType <= 547) || (iType >= 550 && iType <= 552);
}

// How many of the further bases (indexes 2 and 4 for the player, 3 and 5 for the enemy) exist.
int FurtherBases(XBattleWorld& w, int iSideGroup) {
    const int first = iSideGroup == 10 ? 2 : 3;
    int n = 0;
    for (int i = first; i <= first + 2; i += 2)
        if (CXObjLink* s = w.GetBaseSlot(i); s && s->Get()) ++n;
    return n;
}

// Lightning length by game mode and stage type: {mode, stage type (-1 any), player base, enemy base}.
struct XLightningRow {
    int iMode, iStageType, iPlayer, iEnemy;
};
constexpr XLightningRow kLightningRows[] = {
    {0, 1, 180, 720}, {0, 5, 180, 720}, {0, 10, 180, 720}, {3, -1, 720, 720}, {4, -1, 720, 720},
    {7, -1, 720, 720}, {6, 1, 720, 720}, {6, 5, 720, 720}, {6, 10, 720, 720},
};

int GetLightningLength(XBattleWorld& w, int iSideGroup) {
    // With no further base the length is 252, with one it is 222 and with two 192.
    if (w.iGameMode == 1) return 252 - 30 * FurtherBases(w, iSideGroup);
    // The first row that fits the mode and stage type decides. Mode 0 with stage type 5 gives 180
    // for group 10 and 720 for group 9, while mode 0 with stage type 2 fits no row and falls
    // through to 630.
    for (const XLightningRow& r : kLightningRows) {
        if (r.iMode != w.iGameMode || (r.iStageType >= 0 && r.iStageType != w.iStageType)) continue;
        // A row with equal lengths applies whatever the side group is; the side matters only when
        // the two differ.
        if (r.iPlayer == r.iEnemy) return r.iPlayer;
        return iSideGroup == 10 ? r.iPlayer : (iSideGroup == 9 ? r.iEnemy : 630);
    }
    return 630;
}

} // namespace

// ---- The check step ----

void CXBox::OnCheck() {
    CXObj::OnCheck();
    OnCheckFX();
    OnCheckThreat();
    CheckReleaseTargetLink(0);
    // Strip tiles end here because OnCheckBackGnd returns 1 for them. The calls above come first,
    // so a base's effect timers keep counting even while m_bAttackStop2 holds back the rest of the
    // step.
    if (OnCheckBackGnd() || m_bAttackStop2) return;
    for (float PVRTVec3::*a : {&PVRTVec3::x, &PVRTVec3::y, &PVRTVec3::z})
        if (m_vRotateDelta.*a != 0) m_vRotate.*a += m_vRotateDelta.*a;
    // With no horizontal speed the flip is left alone, so a box that stops keeps its last facing.
    if (m_vMoveDelta.x != 0 && m_bFaceMove) SetFlip(m_vMoveDelta.x < 0 ? 1 : 0);
    // Hit shake.
    if (m_iShakeTick != 0) {
        const int m = GetMotion();
        const bool bSoft = (m_iLinkedType == 535 || m_iLinkedType == 536) &&
                           (m == 3 || m == 4 || m == 29 || m == 40 || m == 41 || m == 44);
        m_vDrawOffset.x = (m_iShakeTick % 2 ? 2.0f : -2.0f) * (bSoft ? 0.2f : 1.0f);
        // The tick is compared before it is raised. A shake started at 1 shifts the picture right
        // on odd ticks and left on even ones for nine checks, and the tenth check clears the tick
        // and the offset together.
        if (m_iShakeTick++ >= 10) {
            m_iShakeTick = 0;
            m_vDrawOffset = PVRTVec3();
        }
    }
    OnCheckCreateAppear();
    OnCheckReleaseDisappear();
    OnCheckHitCount();
    OnCheckAttackAction();
    // Overlay flash: shown for two checks; bases drop it at once in their attack motions.
    if (m_iFlashBlend != 0) {
        // The first check raises the tick from 0 to 1, and the second finds 1 and clears both the
        // blend and the tick.
        if (m_iFlashTick++ >= 1) m_iFlashBlend = m_iFlashTick = 0;
        const int m = GetMotion();
        if ((m_iBoxType == ID_TYPE_BOX_MOVING || m_iBoxType == ID_TYPE_BOX_BASE) && IsFlashBase(m_iType) &&
            ((m >= 10 && m <= 12) || (m >= 22 && m <= 24)))
            m_iFlashBlend = 0;
    }
    // Zero means stopped for both counters: they advance only after other code has set them to a
    // non-zero value.
    if (m_iCheckTick1 != 0) ++m_iCheckTick1;
    if (m_iCheckTick2 != 0) ++m_iCheckTick2;
    XBattleWorld* w = GetWorld();
    if (m_iBoxType == ID_TYPE_BOX_MECHANIC) OnCheckArea();
    if (w && w->iGameMode == 0 && w->iStageType == 12) {
        // The march: the enemy's first bases follow the player's at the march gap until it ends.
        const bool bFollower = (m_iBoxType == ID_TYPE_BOX_MOVING || m_iBoxType == ID_TYPE_BOX_BASE) &&
                               (m_iBoxIndex == 1 || m_iBoxIndex == 3);
        if (bFollower && w->iMarchGap != 0)
            if (CXPlayer* p = w->pPlayerBase.As<CXPlayer>()) {
                // The position is set afresh from the player's base rather than moved by a step,
                // so the gap cannot drift. The enemy edge follows as the box's x plus its width.
                m_vTransform.x = p->m_vTransform.x + static_cast<float>(w->iMarchGap);
                w->fEnemyEdgeX = m_vTransform.x + m_vCollide.x;
            }
        // Clearing the gap is what ends the following, since the test above needs it to be
        // non-zero. This runs for a group 9 base once the counter has passed the march length.
        if (m_iBoxType == ID_TYPE_BOX_BASE && m_iSideGroup == 9 && w->iBattleFrame != 0 && w->iMarchGap != 0 &&
            w->iMarchCounter > w->iMarchLength)
            w->iMarchCounter = w->iMarchGap = 0;
    }
    // A left edge at 1000 removes a box once its x is below 730. The test stands last so that
    // nothing in this step uses the box after the remove message.
    if (w && w->bLeftEdgeLock && m_vTransform.x < w->fLeftEdgeX - 270) OnSendMessage(MSG_REMOVE, nullptr);
}

void CXBox::OnCheckAttackAction() {
    if (m_pXStatePlayer) {
        CXPlayer::OnCheckAttackAction();
        return;
    }
    XActionStep& s = m_XActionStep;
    // A count of 0 is idle and stays so. With a limit of 5, a count started at 1 runs through 2, 3
    // and 4, then returns to 0 instead of reaching 5.
    if (s.iCount != 0 && ++s.iCount >= s.iLimit) s.iCount = 0;
}

// Each base owns one row of the world's gas table, picked by its box index. The timers in that row
// are 0 when idle and otherwise count up by one per check until their limit sets them back to 0.
// The smoke at the end depends on the base's own state instead.
void CXBox::OnCheckFX() {
    if (m_iBoxType != ID_TYPE_BOX_BASE) return;
    XBattleWorld* w = GetWorld();
    if (!w || m_iBoxIndex < 0 || m_iBoxIndex > 5) return;
    float* gas = w->m_XBattleGAS[m_iBoxIndex];
    const float s = IsFlip() ? -1.0f : 1.0f;
    const float wd = m_vCollide.x, ht = m_vCollide.y;
    const int w9 = static_cast<int>(0.9f * wd), h9 = static_cast<int>(0.9f * ht), w6 = static_cast<int>(0.6f * wd);
    // A zero extent gives offset 0 (RandMod) instead of a division by zero.
    auto spark = [&](int iSprite, int iMotion, int iSpread, float fCentre) {
        CXFx* fx = CreateEffect();
        if (!fx) return;
        fx->Create2D(iSprite);
        fx->SetMotion(iMotion);
        fx->m_vScale = PVRTVec3(1, 1, 1);
        fx->SetFlip(std::rand() % 2);
        // The spread and the centre belong together: a spread of 0.9 of the width needs a centre
        // of 0.45 to lie evenly around the base. A width of 200 gives offsets from about -90 to
        // 90.
        const float dx = s * (static_cast<float>(RandMod(iSpread)) - fCentre * wd);
        const float dy = static_cast<float>(RandMod(h9)) - 0.9f * ht;
        fx->m_vTransform = m_vTransform + PVRTVec3(dx, dy, -0.1f);
        fx->m_XRenderDESC.iBlend = 3;
        fx->m_XRenderDESC.fAlpha = 255;
        fx->m_bDeleteAlpha = 1;
    };
    float& fLightning = gas[XBattleWorld::GAS_LIGHTNING];
    if (fLightning != 0) {
        // The length is worked out again on each check, so in mode 1 the loss or gain of a further
        // base changes a stun that is already running. The comparison with >= below still ends it
        // if the limit drops under the current value.
        const int d = GetLightningLength(*w, m_iSideGroup);
        w->iStunLength = d;
        if (m_iBoxIndex == 0) w->iPlayerStunLength = d;
        spark(601, 9, w9, 0.45f);
        if (fLightning >= 6 && m_iCurTick % 5 == 0) spark(602, 2, w6, 0.3f);
        // The limit is tested before the timer is raised, so a timer started at 1 with a length of
        // 180 lasts 180 checks.
        if (fLightning >= static_cast<float>(d)) {
            fLightning = 0;
            if (m_iBoxIndex == 0) w->iPlayerStunLength = 0;
        } else {
            fLightning += 1;
        }
    }
    float& fNuclear = gas[XBattleWorld::GAS_NUCLEAR];
    if (fNuclear != 0) {
        spark(601, 9, w9, 0.45f);
        fNuclear = fNuclear >= 300 ? 0.0f : fNuclear + 1;
    }
    float& fFighter = gas[XBattleWorld::GAS_AIRFIGHTER];
    if (fFighter != 0) fFighter = fFighter >= 120 ? 0.0f : fFighter + 1;
    // Burning smoke of a base broken down to a fifth of its HP.
    if (!m_bPartsDestroyed || m_bPowerState5 || m_iHitCountTick != 0 || m_iCurTick % 2 != 0) return;
    const float k = m_vScale.x;
    const int iw = static_cast<int>(wd);
    // The depth spread falls back to the width when the box has no depth, and is capped at 30 so
    // that a wide base does not scatter its smoke too far in z.
    const int c = static_cast<int>(std::min(m_vCollide.z != 0 ? m_vCollide.z : wd, 30.0f));
    CXFx* fx = CreateEffect();
    if (!fx) return;
    fx->SetXSprite(m_pXSprite, m_pBitmap);
    fx->SetMotion(25);
    fx->SetFrame(std::rand() % 5);
    fx->SetName("Enemy27_Boom01");
    const float x = m_vTransform.x + s * (0.5f * wd - static_cast<float>(RandMod(iw))) * k;
    const float y = m_vTransform.y + (static_cast<float>(std::rand() % 60) - 30 - 0.5f * ht) * k;
    const float z = m_vTransform.z - 0.15f + k * (static_cast<float>(RandMod(c)) - 0.5f * static_cast<float>(c));
    fx->m_vTransform = PVRTVec3(x, y, z);
    // Despite its name, m_vFXOffset serves as the scale of the smoke here. When its x is 0, 80% of
    // the box's own scale is used.
    const PVRTVec3 base = m_vFXOffset.x != 0 ? m_vFXOffset : m_vScale * 0.8f;
    const float add = static_cast<float>(std::rand() % 10 + 1) * 0.01f;
    fx->m_vScale = PVRTVec3(base.x + add, base.y + add, base.z + add);
    // The smoke drifts against the facing at 2 to 5.5 per step and rises at 5.5 to 7.5, as a
    // negative y speed points up.
    const float vx = -0.5f * s * static_cast<float>(4 + std::rand() % 8);
    const float vy = 0.5f * static_cast<float>(-15 + std::rand() % 5);
    fx->SetFlight(PVRTVec3(vx, vy, 0.5f * static_cast<float>(-4 + std::rand() % 8)));
    SetOwnPieceEnd(fx);
    CreateSmokePuffs(fx->m_vTransform, 0.8f);
}

// Returns 1 when the box is a strip tile and has been handled here, which makes OnCheck skip the
// rest of its step; otherwise 0.
int CXBox::OnCheckBackGnd() {
    if ((m_iGroup != 4 && m_iGroup != 14) || (m_iType != 593 && m_iType != 594) || m_bAttackStop2) return 0;
    XBattleWorld* w = GetWorld();
    const float h = m_vCollide.y, wd = m_vCollide.x;
    float a = 0, g = 0;
    // In a battle the stage keeps the strip words; elsewhere the strip wraps on the camera's target.
    if (w && w->bBattleUI) {
        a = w->fStripY;
        g = w->fStripOffset;
    } else if (m_pXRenderCamera && m_pXRenderCamera->m_pTarget.Get()) {
        a = m_pXRenderCamera->m_pTarget.Get()->m_vTransform.y;
    }
    const float vy = m_vMoveDelta.y;
    // A tile that has moved a full height below the reference goes back to the top. With a at 0, a
    // height of 100, a speed of 2 and no offset, it jumps from 100 or more to -296.
    if (vy != 0 && m_vTransform.y >= a + h) m_vTransform.y = a - 3 * h + 2 * vy - 2 * g;
    // In a battle, the tiles checked later read this height back as their reference a, so the
    // order of the checks matters.
    if (m_iType == 594 && m_vMoveDelta.x < 0 && w) w->fStripY = m_vTransform.y;
    if (m_vMoveDelta.x < 0 && m_vTransform.x <= -wd) {
        // Move behind the furthest tile of the same strip.
        CXObj* pick = nullptr;
        for (CXObj* o : Snapshot(m_pXObjManager, m_iGroup)) {
            // Tiles belong to the same strip only if their y is exactly equal, so tiles of one row
            // must be placed and moved with identical values.
            if (o == this || o->m_iType != m_iType || o->m_vTransform.y != m_vTransform.y) continue;
            if (vy != 0 && o->m_vTransform.x != m_vTransform.x) continue;
            if (!pick || o->m_vTransform.x > pick->m_vTransform.x || (vy != 0 && o->m_vTransform.y < pick->m_vTransform.y))
                pick = o;
        }
        const PVRTVec3 p = pick ? pick->m_vTransform.Get() : PVRTVec3();
        // Two steps of overlap are kept between the tiles. With the furthest tile at 800, a width
        // of 400 and a speed of -3, the new x is 1194. Without another tile the position is
        // counted from 0.
        m_vTransform.x = p.x + wd - 2 * std::fabs(m_vMoveDelta.x);
        if (vy != 0) m_vTransform.y = a + p.y - h + 4 * std::fabs(vy);
    }
    return 1;
}

// ---- Collisions ----

void CXBox::OnCollide() {
    OnCollideTile();
    OnCollideBox();
    OnCollideBoxAlpha();
}

void CXBox::OnCollideBox() {}

// m_iAlphaTick holds the fade step from 0 to 5: it climbs while a unit covers the box and falls
// once none does. A box with iBlendEx 2 fades through its colour, any other through the blend
// number.
void CXBox::OnCollideBoxAlpha() {
    if (!m_bCollideAlpha) return;
    XRenderDESC& d = m_XRenderDESC;
    // A hit cancels the fade at once, so the box is not see-through while its hit flash runs.
    if (m_iHitFlashTick != 0) {
        m_iAlphaTick = 0;
        d.iBlend = d.iBlendEx = 0;
        return;
    }
    bool bCovered = false;
    for (int g : {9, 10}) {
        for (CXObj* obj : Snapshot(m_pXObjManager, g)) {
            auto* u = ObjCast<CXPlayer>(obj);
            if (!u || !u->m_bEnable || u->IsDeactive() || u->m_fHP == 0) continue;
            // Units with a smaller z than the box do not count as covering it, nor, for a box at
            // ground level or lower, do units standing higher up than the box.
            if (u->m_vTransform.z < m_vTransform.z) continue;
            if (m_vTransform.y >= c_fGround && u->m_vTransform.y < m_vTransform.y) continue;
            float ax, ay, aw, ah, bx, by, bw, bh;
            SetAttackCollideBody(this, u, ax, ay, aw, ah, bx, by, bw, bh);
            if (!CXCollide::IsRect2D(ax, ay, aw, ah, bx, by, bw, bh)) continue;
            bCovered = true;
            break;
        }
        if (bCovered) break;
    }
    const float t = static_cast<float>(m_iAlphaTick);
    const bool bColour = d.iBlendEx == 2;
    if (bCovered) {
        if (bColour) {
            const float f = std::max(0.0f, 1 - 0.1f * t);
            d.vColor = PVRTVec4(m_vColorInit.x * f, m_vColorInit.y * f, m_vColorInit.z * f, f);
        } else {
            // Steps 0 to 5 give blends 19 down to 14, and the box then stays at 14 while covered.
            // The colour path goes from factor 1 to 0.5 over the same steps.
            d.iBlend = 19 - m_iAlphaTick;
        }
        m_iAlphaTick = std::min(m_iAlphaTick + 1, 5);
        return;
    }
    // The colour path goes on even when the fade is over, because its last step needs one more
    // check to bring the colour back in full.
    if (!bColour && d.iBlend == 0) return;
    if (bColour) {
        const float f = std::min(1.0f, 1 - 0.1f * t);
        d.vColor = PVRTVec4(std::min(m_vColorInit.x * f, m_vColorInit.x), std::min(m_vColorInit.y * f, m_vColorInit.y),
                            std::min(m_vColorInit.z * f, m_vColorInit.z), f);
    } else {
        d.iBlend = 19 - m_iAlphaTick;
    }
    // From step 5 the blend runs 14, 15, 16, 17, 18 and then 0. On the colour path only the alpha
    // is set to 1 here; red, green and blue are restored by the next check, where step 0 gives
    // factor 1.
    if (--m_iAlphaTick <= 0) {
        m_iAlphaTick = 0;
        if (bColour)
            d.vColor.w = 1;
        else
            d.iBlend = 0;
    }
}

void CXBox::OnCollideLanding(CXObj* /*pObj*/) {
    SetLanding();
    if (m_iBoxType == ID_TYPE_BOX_BASE) return;
    // A failed draw skips the bounce below as well as the sound, since SetJumpCount is called
    // after it.
    if (!CXSurface::IsRandom(100, 30)) return;
    int iSound = 16;
    if (m_bStopOnLand) {
        SetJumpCount();
        // SetJumpCount has already raised the count, so 1 means the first bounce, which has its
        // own sound.
        if (m_iJumpCount == 1) iSound = 21;
    }
    XBattleWorld* w = GetWorld();
    const float fVolume = w && w->fnEffectVolume ? 0.5f * w->fnEffectVolume() : 0.5f;
    SetPlayWave(iSound, -1, 0, 0, fVolume);
}

void CXBox::SetJumpCount() {
    // The bound is 2 to the power of -23, the float epsilon. Snapping such a remainder to 0
    // matters to code that compares the speed with exactly 0, as OnCollideWall does.
    if (std::fabs(m_vMoveDelta.y) < 1.0f / 8388608.0f) m_vMoveDelta.y = 0;
    if (!m_bJumpStop) return;
    m_vRotate = PVRTVec3();
    m_vRotateDelta.x = m_vRotateDelta.y = 0;
    const int iBefore = m_iJumpCount++;
    // The old count is compared, so a maximum of 2 allows two bounces and the third landing ends
    // them. The speed of the last bounce is then handed on as the slide speed.
    if (iBefore >= m_iJumpCountMax) {
        m_bJumpStop = 0;
        m_iJumpCount = 0;
        m_vMoveDelta = PVRTVec3();
        m_fSlideSpeed = std::fabs(m_fBounceSpeed);
        return;
    }
    const float n = static_cast<float>(m_iJumpCount);
    const float s = IsFlip() ? -1.0f : 1.0f;
    m_fDirection = m_bFaceMove ? s : -s;
    m_fJumpAngle = 1;
    // Later bounces take larger steps at a lower speed. A rate of 2 gives step 10 and speed 10 on
    // the first bounce, then step 20 and speed 5 on the second. The rate must not be 0, as it is a
    // divisor.
    m_fJumpStep = 20 / m_fBounceRate * n;
    m_fJumpSpeed = m_fBounceRate * 5 / n;
    // A box standing on another bounces at a quarter of the row's speed its set-up kept.
    if (m_ppTarget[ID_TARGET_STAND].Get()) m_fMoveHeight = 0.25f * m_fMoveHeightSaved;
    // m_fMoveHeight is used as the horizontal speed here, whatever its name suggests.
    float vx = m_fMoveHeight * m_fDirection;
    if (m_fWeight > 100) {
        // Heavy boxes travel less: a weight of 250 leaves 40% of the speed, and from 1000 upwards
        // the factor stays at 0.1.
        vx *= std::max(0.1f, 100 / m_fWeight);
        if (std::fabs(vx) < 0.01f) vx = 0;
    }
    m_vMoveDelta.x = vx;
    m_fBounceSpeed = std::fabs(vx);
    // The attack value halves with each bounce, so 80 becomes 40 and then 20.
    m_fAP = m_fAP / 2;
}

void CXBox::OnCollideWall(CXObj* pObj) {
    if (!pObj || !IsCollideWall(pObj, nullptr)) return;
    if (pObj->m_iGroup != 5 && pObj->m_iGroup != 7) return;
    const int m = GetMotion();
    // Only a rock with no vertical speed left, still in motion 0 or 1, changes to motion 2. Once
    // it is there the test fails, so further contact does not restart the motion.
    if (m_iBoxType == ID_TYPE_BOX_STAND17 && GetCompareName("Shoot-IceRock-Down") && (m == 0 || m == 1) &&
        m_vMoveDelta.y == 0)
        SetMotion(2);
}
