// The equipment's frame order, following its master, attack power, contact strike, attack timer, animation
// and the bird shots.
#include "battle/objects/CXPlayerEquipment.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXShoot.h"
#include "render/CXTransform.h"
#include "state/CXGameUIPlayer.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Used by OnArmsPlayer to place its ring of shots, since std::cos and std::sin take radians: a
// step of 30 becomes about 0.524.
constexpr float c_fDegToRad = 3.14159265358979f / 180.0f;

// The stage and script words that stop the attack timer and the shots.
bool IsAreaHeld(const XBattleWorld* w) { return w && w->iStageArea[0] && !w->iStageArea[1]; }

} // namespace

CXPlayerEquipment::CXPlayerEquipment() = default;
CXPlayerEquipment::~CXPlayerEquipment() = default;

// The order matters: OnAttackCollide refreshes m_fAP before OnArmsPlayer derives the shots' power
// from it. OnCheckAnimation comes after both, so a motion 2 it starts first affects the position
// in the next frame's OnMove.
void CXPlayerEquipment::OnTransform() {
    Initialize();
    SetMoveParams();
    OnMove();
    OnAttackCollide();
    OnArmsPlayer();
    OnCheckAnimation();
    CheckReleaseTargetLink(0);
}

void CXPlayerEquipment::OnRender2D() {
    DrawPlainWithDuplicate();
}

// Motions 0 and 1 loop and swap with horizontal movement; motion 2 plays once into 3, and 3 falls
// back to 0 or 1. OnAttackCollide and OnArmsPlayer act only in motion 3, so 2 is the lead-in to
// the strike.
void CXPlayerEquipment::OnAnimation() {
    if (!m_bDraw) return;
    CXObj::OnAnimation();
    const bool bEnd = GetFrame() >= m_iFrameCount;
    const bool bMoving = m_vMoveDelta.x != 0;
    switch (GetMotion()) {
    case 0:
        if (bMoving) SetMotion(1);
        else if (bEnd) SetFrame(0);
        break;
    case 1:
        if (!bMoving) SetMotion(0);
        else if (bEnd) SetFrame(0);
        break;
    case 2:
        // Held at zero through motions 2 and 3, so the wait for the next attack counts from the
        // end of this one.
        m_iEquipTick = 0;
        if (bEnd) {
            SetFrame(0);
            SetMotion(3);
        }
        break;
    case 3:
        if (m_iEquipKind == 7) SetPlayWave(22, 0, 0, 3, -1.0f);
        m_iEquipTick = 0;
        if (bEnd) {
            SetFrame(0);
            SetMotion(bMoving ? 1 : 0);
        }
        break;
    default: break;
    }
}

void CXPlayerEquipment::OnSendMessage(int iMsg, CXObj* pSender) {
    // Hits are ignored; only removal ends a piece of equipment.
    if (iMsg != MSG_REMOVE || IsDeactive()) return;
    Release();
    CXObj::OnSendMessage(MSG_REMOVE, pSender);
}

void CXPlayerEquipment::Initialize() {
    if (m_iCurTick != 0) return;
    SetObjSortCountDepthZ(0);
    // The creator's m_fAP is a multiplier at this point. It must be saved on the first tick,
    // because SetAttackAP overwrites m_fAP with real attack power every frame.
    m_fAPRate = static_cast<float>(m_fAP);
}

void CXPlayerEquipment::OnMove() {
    const CXPlayer* M = GetOwner();
    if (!M) return;
    const float s = M->IsFlip() ? -1.0f : 1.0f;
    const int m = GetMotion();
    // Without a period the attack offset is not used, even in motions 2 and 3.
    const bool bAttack = (m == 2 || m == 3) && m_iEquipPeriod != 0;
    const float ox = bAttack ? m_vAttackOffset.x : m_vLinkOffset.x;
    const float oy = bAttack ? m_vAttackOffset.y : m_vLinkOffset.y;
    // The x offset is mirrored with the master's facing, the y offset is not. With master y 500
    // and height 120, own height 40 and offset -100, the target y is 500 - 100 + 20 - 120 = 280 +
    // 20 = 300.
    const PVRTVec3 target(M->m_vTransform.x + s * ox, M->m_vTransform.y + oy + m_vCollide.y / 2 - M->m_vCollide.y,
                          M->m_vTransform.z);
    PVRTVec3 step;
    CXTransform::Delta(step, m_vTransform, target, 0.1f);
    m_vMoveDelta = step;
    m_vTransform += step;
    // While undrawn it is pinned to the master with the unmirrored link offset, so it does not
    // have to glide in from afar when it is shown.
    if (!m_bDraw) m_vTransform = M->m_vTransform + m_vLinkOffset;
    SetFlip(M->IsFlip());
}

// Works from the saved m_fAPRate and not from m_fAP, so the result does not compound from frame to
// frame. With rate 2, master power 100, flat add 50 and attack rate 0.5 the value is (200 + 50) *
// 1.5 * 0.2 = 75 before SetAP.
float CXPlayerEquipment::SetAttackAP() {
    const CXPlayer* M = GetOwner();
    if (!M) return 0;
    const float v = (m_fAPRate * CXGameUIPlayer::GetAP(M->m_pXStatePlayer, M->m_fLV, 0) + M->m_fAPAdd) *
                    (1 + M->m_fAttackRate) * 0.2f;
    m_fAP = static_cast<int64_t>(v);
    float raised = static_cast<float>(m_fAP);
    CXGameUIPlayer::SetAP(raised, 0.1f);
    // Below 1 the truncation leaves nothing.
    m_fAP = static_cast<int64_t>(raised);
    // The caller gets the value with its fraction; m_fAP keeps the truncated one.
    return raised;
}

void CXPlayerEquipment::OnAttackCollide() {
    SetAttackAP();
    // Cleared every frame, so no strike box is left over once motion 3 ends.
    m_vAttackBox[0] = m_vAttackBox[1] = PVRTVec4();
    if (GetMotion() != 3) return;
    SetAttack();
    CXObjManager* om = m_pXObjManager;
    if (!om) return;
    for (int group : {9, 7}) {
        const std::vector<CXObj*> list = om->m_listObj[group]; // hits may queue objects
        for (CXObj* obj : list) {
            auto* o = ObjCast<CXPlayer>(obj);
            if (!o || o == this || o->IsDeactive() || !o->m_bEnable || o->m_fHP == 0 || !o->m_bCollideBody) continue;
            // Boxes can be struck only when they are of the weapon type, in either group; the next
            // test drops whatever in group 7 is not a box.
            if (const auto* box = ObjCast<const CXBox>(o); box && box->m_iBoxType != CXBox::ID_TYPE_BOX_WEAPON)
                continue;
            if (!ObjCast<CXBox>(o) && group == 7) continue;
            o->SetBoxCollide();
            // The conditional covers the whole expression: if either side uses an oriented box
            // only IsOBBCollide decides, otherwise a touch by one of the two attack boxes is
            // enough.
            const bool bHit = (m_bOBBCollide || o->m_bOBBCollide) ? IsOBBCollide(o) != 0
                                                                  : IsAttackCollide(0, o, 1) || IsAttackCollide(1, o, 1); // against the prepared body box
            if (!bHit) continue;
            // The target is noted before the hit is sent, while the hit points tested here are
            // still those from before the strike.
            if (o->m_iGroup != m_iGroup && o->m_fHP != 0) m_ppTarget[ID_TARGET_TARGET] = o;
            o->OnSendMessage(MSG_HIT, this);
        }
    }
}

// The result, stop and script states return with the timer frozen, so it resumes where it was. A
// held area sets it to zero instead, and the full wait starts again.
void CXPlayerEquipment::OnCheckAnimation() {
    const XBattleWorld* w = GetWorld();
    if (w) {
        if (w->bStageResultSet || w->bStageGameOverSet) return;
        if (w->bStopPlayer || w->iBossScriptTick) return;
        if (const PVRTVec3 hold = w->vAnimationHold; hold.x != 0 || hold.y != 0 || hold.z != 0) return;
        if (IsAreaHeld(w)) {
            m_iEquipTick = 0;
            return;
        }
    }
    // Kind 8 only counts here and does not start motion 2. A filled shield slot restarts the count
    // each frame; once the slot is empty the count climbs to the period and wraps to 0.
    if (m_iEquipKind == 8) {
        if (m_ppTarget[ID_TARGET_SHIELD].Get())
            m_iEquipTick = 0;
        else if (m_iEquipTick == 0)
            m_iEquipTick = 1;
        if (m_iEquipPeriod != 0) m_iEquipTick = m_iEquipTick >= m_iEquipPeriod ? 0 : m_iEquipTick + 1;
        return;
    }
    if (m_iEquipPeriod == 0) return;
    // The value before the increment is compared: with period 150, counting from 0, the calls that
    // see 0 to 149 return and the 151st attacks.
    const int before = m_iEquipTick++;
    if (before < m_iEquipPeriod) return;
    m_iEquipTick = 0;
    // An undrawn piece loses this turn and waits a full period again.
    if (m_bDraw) SetMotion(2);
}

void CXPlayerEquipment::OnArmsPlayer() {
    const XBattleWorld* w = GetWorld();
    if (w && (w->bStopEnemy || w->bStopPlayer || w->iBossScriptTick || IsAreaHeld(w))) return;
    // The step tick test keeps a frame that lasts several ticks from firing on each of them.
    if (GetMotion() != 3 || GetFrame() != 2 || m_iFrameStepTick != 0) return;
    if (m_iEquipKind != 6 && m_iEquipKind != 5) return;
    // SetAP works on a local copy, so the contact power in m_fAP stays as it is while the shots
    // share one adjusted value.
    float ap = static_cast<float>(m_fAP);
    CXGameUIPlayer::SetAP(ap, 0.1f);
    const int64_t shotAP = static_cast<int64_t>(ap);
    auto shot = [&](int iMotion) -> CXShoot* {
        auto* p = ObjCast<CXShoot>(CXCreateObj::Set(425));
        if (!p) return nullptr;
        p->Create2D(m_pXSprite);
        p->SetMotion(iMotion);
        p->SetCreateAttackCollide();
        // CXShoot::Initialize turns this zero into 1 hit point on the shot's first tick.
        p->m_fHP = 0;
        p->m_fAP = shotAP;
        p->m_bBlockShoot = 0;
        p->m_bCollideTile = 0;
        p->m_bCollideBox = 0;
        return p;
    };
    if (m_iEquipKind == 6) {
        SetPlayWave(4, -1, 0, 3, -1.0f);
        // Twelve shots, at 0 to 330 degrees, each at speed 20; the one at 90 degrees gets (0, 20).
        for (int a = 0; a < 360; a += 30)
            if (CXShoot* p = shot(4)) {
                p->m_vTransform = m_vTransform;
                p->m_vMoveDelta = PVRTVec3(20 * std::cos(a * c_fDegToRad), 20 * std::sin(a * c_fDegToRad), 0);
            }
        return;
    }
    SetPlayWave(16, -1, 0, 3, -1.0f);
    const float s = IsFlip() ? -1.0f : 1.0f;
    // All ten start at one point. Even shots use motion 4 and angle scale -1, odd ones motion 5
    // and +1, and each draws its own launch angle from 90 to 179, which spreads them.
    for (int n = 0; n < 10; ++n)
        if (CXShoot* p = shot(n % 2 == 0 ? 4 : 5)) {
            p->m_vTransform = m_vTransform + PVRTVec3(20 * s * m_vScale.x, -10 * m_vScale.y, 0);
            p->m_vScale = m_vScale;
            p->m_vMoveDelta = PVRTVec3(30 * s, 0, 0);
            p->m_fTraceMissileDir = s;
            p->m_fLaunchAngleScale = n % 2 == 0 ? -1.0f : 1.0f;
            p->m_fTraceMissileY = m_vTransform.y;
            p->m_fLaunchAngle = static_cast<float>(90 + std::rand() % 90);
            p->m_bRotatePath = 1;
        }
}

// Needs m_iType to be set already; a type outside the table leaves the fields untouched. Type 706
// gets kind 7, a period of 150, rests at x offset -100 and attacks at (200, 50).
void CXPlayerEquipment::SetAttackBirds() {
    struct Row {
        int iType, iKind, iPeriod;
        float ox, oy, ax, ay;
    };
    static const Row kBirds[] = {
        {706, 7, 150, -100, 0, 200, 50},
        {707, 6, 210, -150, 50, 250, 50},
        {708, 5, 270, -100, 100, -150, 0},
    };
    for (const Row& r : kBirds) {
        if (r.iType != m_iType) continue;
        m_iEquipKind = r.iKind;
        m_iEquipPeriod = r.iPeriod;
        m_vLinkOffset = PVRTVec3(r.ox, r.oy, 0);
        m_vAttackOffset = PVRTVec2(r.ax, r.ay);
        m_iEquipSpare = 0;
    }
}

void CXPlayerEquipment::Release() {
    CXPlayer::Release();
}
