// Reactions of a unit struck by a base (its body or its shots): the standard base reaction by type, the hit
// flash of 544-547, and base 549's catch.
#include "battle/core/CXPlayer.h"

#include "battle/attacks/CXAttackRunner.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "render/CXTransform.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace {

bool AnyOf(int v, std::initializer_list<int> l) {
    return std::find(l.begin(), l.end(), v) != l.end();
}

// The attack motion of a hit: the shot's, else the motion word that came in, else the attacker's.
int AttackMotion(const CXPlayer& a, const CXShoot* shot, int iMotion) {
    // iMotion works in both directions in these reactions: it comes in as the attack's motion and
    // goes out as the victim's, so it has to be read before it is overwritten.
    return shot ? shot->m_iShootMotion : iMotion != 0 ? iMotion : a.GetMotion();
}

bool IsAirborne(const CXPlayer& v) {
    if (v.m_iFloor == 1) {
        // A unit above its floor height but without vertical movement or jump speed counts as
        // standing. y grows downward, so a smaller y is higher, and a floor height of 0 means not
        // airborne.
        const bool bGround = v.m_vMoveDelta.y == 0 && CXTransform::IsEpsilonCompare(v.m_XMotionDamage.vJump.y, 0);
        return v.m_fFloorY != 0 && v.m_vTransform.y < v.m_fFloorY && !bGround;
    }
    return v.m_vTransform.y < CXPlayer::c_fGround - v.m_fAir;
}

// A rising spark of the base's sprite over the victim's body.
void HitFlash(CXPlayer& v, const CXPlayer& a) {
    auto* fx = ObjCast<CXFx>(CXCreateObj::Set(619));
    if (!fx) {
        CXAttackRunner::LogNoObject(619);
        return;
    }
    fx->Create2D(a.m_pXSprite);
    fx->SetMotion(27);
    const float w = v.m_vCollide.x, h = v.m_vCollide.y, sx = v.m_vScale.x;
    // A body narrower than one unit still gets its flash: the draw takes at least 1.
    const int iw = std::max(static_cast<int>(w), 1);
    // Spreads the spark over the body width: a width of 80 gives -40 to 39, times the x scale,
    // which is used for the height as well.
    fx->m_vTransform = PVRTVec3(v.m_vTransform.x + sx * (static_cast<float>(std::rand() % iw) - w / 2),
                                v.m_vTransform.y - sx * h / 2, v.m_vTransform.z - 0.15f);
    fx->m_vMoveDelta = PVRTVec3(0, -5, 0);
    fx->m_iDeleteTick = 0;
    fx->m_bEnable = 0;
    fx->m_bCollideLanding = 0;
    fx->m_bHoldLastFrame = 0;
    fx->m_bDeleteAnimationEnd = 1;
    fx->SetFlip(v.IsFlip());
}

// An initializer_list does not own its elements. They stay valid because kRows has static storage;
// a row built locally and copied out would point at dead elements.
struct XBaseHitRow {
    int iType;
    std::initializer_list<int> motions;
    bool bFlash;
};

// A listed motion gives the full reaction; any other goes straight to SetPlayerHitEnableDistance
// with the motion unchanged. An attacker of another type changes nothing.
void StandardReaction(CXPlayer& v, CXObj* pAttacker, CXShoot* shot, float dir, int& iMotion, const XBaseHitRow& row) {
    auto* a = ObjCast<CXPlayer>(pAttacker);
    if (!a || a->m_iType != row.iType) return;
    XMotionDamage& d = v.m_XMotionDamage;
    const int m = AttackMotion(*a, shot, iMotion);
    if (!AnyOf(m, row.motions)) {
        v.SetPlayerHitEnableDistance(a, shot, iMotion, dir, PVRTVec3(), d);
        return;
    }
    v.m_iHitAttackMotion = m;
    const int vm = v.GetMotion();
    if (vm == 39 || vm == 40) return;
    // Together with the next test this keeps a reaction from restarting: the reaction sets iHit
    // and iJumpState to 1, so another hit is refused while both stay so.
    const bool bLocked = v.m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get() == a || d.iHit <= 9;
    const bool bRefused = (d.iJumpState >= 1 && d.iJumpState <= 4 && bLocked) ||
                          (AnyOf(vm, {35, 36, 44, 45}) ? bLocked : d.vJump.y != 0);
    if (bRefused) {
        // A refused hit can still turn the victim's target to the attacker, provided the attacker
        // has HP left.
        if ((a->m_iGroup == 7 || a->IsGroupPlayer()) && a->m_fHP != 0) v.m_ppTarget[CXPlayer::ID_TARGET_TARGET] = a;
        return;
    }
    v.m_bJumpMove = 1;
    v.m_bAnimation = 1;
    iMotion = v.m_iBoxCollideType == 1 || v.m_iBoxCollideType == 2 ? 33 : 32;
    // Counted before iHit is set, so the first hit of a run does not raise the count.
    if (d.iHit != 0) ++d.iHitCount;
    d.iHit = 1;
    d.iHitTicks = 120;
    d.iJumpState = 1;
    d.vJump.x = dir * 10;
    if (IsAirborne(v)) {
        v.m_iAirHitState = 0;
        iMotion = 33;
        d.iBounce = 0;
        // In the air the push grows from 10 to 12.5 and gains lift, which is -20 or, above weight
        // 200, only -5.
        d.vJump.x = dir * 12.5f;
        d.vJump.y = v.m_fWeight > 200 ? -5.0f : -20.0f;
        if (v.IsGroupPlayer() && AnyOf(vm, {35, 36, 39, 40, 44, 45})) d.iJumpState = 2;
        // Comes after the player rule so that state 4 wins over state 2 from a count of 11 on.
        if (d.iHitCount >= 11) d.iJumpState = 4;
    }
    // Drops a queued attack, which would otherwise still be waiting behind the reaction.
    if (v.m_iNextMotion != 0 && v.IsAnimationAttack(v.m_iNextMotion)) v.m_iNextMotion = 0;
    if (row.bFlash) HitFlash(v, *a);
    v.SetPlayerHitEnableDistance(a, shot, iMotion, dir, PVRTVec3(), d);
}

const XBaseHitRow kRows[] = {
    {541, {2, 10, 11, 28}, false}, {542, {10, 11}, false}, {543, {10, 11}, false}, {544, {10, 11}, true},
    {545, {10, 11}, true},         {546, {10, 11}, true},  {547, {10, 11}, true},  {549, {10, 11}, false},
    {550, {2, 10, 11, 28}, false}, {551, {2, 10, 11, 28}, false}, {552, {2, 10, 11, 28}, false},
};

// Returns a reference into the table. An unknown type gets the row of 541, which StandardReaction
// then applies only to attackers of type 541.
const XBaseHitRow& Row(int iType) {
    for (const XBaseHitRow& r : kRows)
        if (r.iType == iType) return r;
    return kRows[0];
}

} // namespace

#define BASE_HIT(name, type)                                                                                       \
    void CXPlayer::name(CXObj* a, CXShoot* s, float d, int& m) {                                                   \
        StandardReaction(*this, a, s, d, m, Row(type));                                                            \
    }
BASE_HIT(SetBaseHit01, 541)
BASE_HIT(SetBaseHit02, 542)
BASE_HIT(SetBaseHit03, 543)
BASE_HIT(SetBaseHit04, 544)
BASE_HIT(SetBaseHit05, 545)
BASE_HIT(SetBaseHit06, 546)
BASE_HIT(SetBaseHit07, 547)
BASE_HIT(SetBaseHit10, 550)
BASE_HIT(SetBaseHit11, 551)
BASE_HIT(SetBaseHit12, 552)
#undef BASE_HIT

void CXPlayer::SetBaseHit08(CXObj*, CXShoot*, float, int&) {}

// The catch puts this unit into a free slot of the base. Without a free slot the unit is thrown
// off, and in the air or without the grabbed animation it is not held.
void CXPlayer::SetBaseHit201(CXObj* pAttacker, CXShoot* shot, float dir, int& iMotion) {
    auto* a = ObjCast<CXPlayer>(pAttacker);
    if (!a || a->m_iType != 549) return;
    XMotionDamage& d = m_XMotionDamage;
    const int m = AttackMotion(*a, shot, iMotion);
    if (m != 10 && m != 11) {
        SetPlayerHitEnableDistance(a, shot, iMotion, dir, PVRTVec3(), d);
        return;
    }
    m_iHitAttackMotion = m;
    CXObjLink* free = nullptr;
    for (CXObjLink& l : a->m_pBaseHeld) {
        // The search must go on past the first free slot, since this unit may already sit in a
        // later one and would then be held twice.
        if (l.Get() == this) return;
        if (!free && !l.Get()) free = &l;
    }
    if (!free) {
        m_bJumpMove = 1;
        m_bAnimation = 1;
        iMotion = 35;
        // Reset comes before the new values, or it would wipe them.
        d.Reset();
        m_iHitMotionPending = 0;
        d.iHit = 1;
        d.vJump = PVRTVec3(dir * 10, -20, 0);
        d.iJumpState = 1;
        return;
    }
    if (IsAirborne(*this)) {
        // A unit in the air cannot be caught: the base goes to motion 1 and lets go of its grab
        // target, and the -1 replaces the motion handed on.
        a->SetMotion(1);
        a->m_ppTarget[ID_TARGET_GRAB] = nullptr;
        iMotion = -1;
        SetPlayerHitEnableDistance(a, shot, iMotion, dir, PVRTVec3(), d);
        return;
    }
    if (!IsAnimationGrabbed(-1, nullptr)) {
        iMotion = -1;
        return;
    }
    *free = this;
}

CXPlayer::BaseHitReaction CXPlayer::GetBaseHitReaction(int iType) {
    static constexpr BaseHitReaction kByType[] = {
        &CXPlayer::SetBaseHit01, &CXPlayer::SetBaseHit02, &CXPlayer::SetBaseHit03,  &CXPlayer::SetBaseHit04,
        &CXPlayer::SetBaseHit05, &CXPlayer::SetBaseHit06, &CXPlayer::SetBaseHit07,  nullptr, // 548: none
        &CXPlayer::SetBaseHit201, &CXPlayer::SetBaseHit10, &CXPlayer::SetBaseHit11, &CXPlayer::SetBaseHit12,
    };
    // Type 549 gives index 8, the catch. 548 and types outside 541 to 552 give null, so the caller
    // has to test the result.
    const int i = iType - 541;
    return i >= 0 && i < static_cast<int>(std::size(kByType)) ? kByType[i] : nullptr;
}
