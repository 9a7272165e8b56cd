// Attack collision: attack boxes of the current frame laid over the body boxes of opponents and boxes.
#include "battle/core/CXPlayer.h"

#include "battle/core/CXCollide.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/core/XBodyReach.h"
#include "platform/Log.h"
#include "render/CXGeometry.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A box with either side exactly zero is empty; its position plays no part. Frames without a given
// box are expected to carry such a rectangle, so callers ask this before overlaying anything.
bool IsEmptyBox(const PVRTVec4& b) {
    return b.z == 0 || b.w == 0;
}

// World rectangle of a box relative to an actor facing +x.
PVRTVec4 BoxRect(const CXObj& o, const PVRTVec4& b) {
    // A flipped actor mirrors the box about its own x, and the width goes off too so that x stays
    // the left edge. At x 100, a box at 20 of width 30 covers 120..150 unflipped and 50..80
    // flipped.
    const float x = o.IsFlip() ? o.m_vTransform.x - b.x - b.z : o.m_vTransform.x + b.x;
    return PVRTVec4(x, o.m_vTransform.y + b.y, b.z, b.w);
}

// Turns the edges of slot i into x, y, width and height, each scaled. Left 10 and right 40 at
// scale 1.5 give x 15 and width 45. Slots 0 and 1 are the attack boxes.
PVRTVec4 ReadFrameBox(const VXSPRITEFRAME& f, int i, const PVRTVec3& s) {
    const float l = static_cast<float>(f.rcBoxLeft[i]), t = static_cast<float>(f.rcBoxTop[i]);
    return PVRTVec4(l * s.x, t * s.y, (static_cast<float>(f.rcBoxRight[i]) - l) * s.x,
                    (static_cast<float>(f.rcBoxBottom[i]) - t) * s.y);
}

// One row matches a type in a motion from frame iFrom onward. fDist is a multiple of the actor's
// collide width, not a world distance, and iFrame is handed back to the caller.
struct XClashRow {
    int iType, iMotion, iFrom;
    float fDist;
    int iFrame;
};

// Each type and motion pair stands here once, so row order does not matter. A second row for the
// same pair would be reached only on frames before the first row's iFrom.
constexpr XClashRow kClash[] = {
    {15, 12, 4, 4.5f, 5},  {16, 11, 2, 4.5f, 3}, {17, 13, 10, 4.5f, 11}, {20, 10, 4, 1.5f, 5},
    {21, 11, 2, 3, 3},     {23, 10, 5, 1, 6},    {49, 11, 12, 3, 13},    {51, 12, 43, 9, 44},
    {52, 11, 9, 2.5f, 10}, {56, 11, 8, 3, 9},    {60, 11, 13, 3, 14},
};

// Motions in which a player unit's own blow passes over the boxes of group 7; a thrown body is not
// held to this list.
bool IsBoxSkipMotion(int m) {
    return (m >= 160 && m <= 163) || m == 499 || (m >= 501 && m <= 504);
}

} // namespace

void CXPlayer::SetAttack() {
    if (!m_pXSprite || !m_pXSprite->pMotion) return;
    const int m = GetMotion(), f = GetFrame();
    if (m < 0 || m >= m_pXSprite->nSprCount) {
        plat::LogDebug("2. 툴 전체 애니 초과 되었는지 확인 요망.");
        plat::LogDebug("iAniTotal = %d, iCurMotion = %d", m_pXSprite->nSprCount, m);
        return;
    }
    const VXSPRITEMOTION& mo = m_pXSprite->pMotion[m];
    // Motion and frame are both checked before the frame is read. On failure the attack boxes keep
    // their former values, which is why OnAttackCollide empties them before calling here.
    if (!mo.pFrame || f < 0 || f >= mo.nFrameCount) {
        plat::LogDebug("2. nFrameCount = %d (%d) %d \n", mo.nFrameCount, m, f);
        return;
    }
    // The count restarts on tick 0 of frame 0 and grows by one on tick 0 of each frame with an
    // attack box. The reset has to come before the increment, so that a box already on frame 0
    // counts as 1.
    if (f == 0 && m_iFrameStepTick == 0) m_iAttackFrameCount = 0;
    const PVRTVec4 a = ReadFrameBox(mo.pFrame[f], 0, m_vScale), b = ReadFrameBox(mo.pFrame[f], 1, m_vScale);
    m_vAttackBox[0] = a;
    m_vAttackBox[1] = b;
    if (m_iFrameStepTick == 0 && (!IsEmptyBox(a) || !IsEmptyBox(b))) ++m_iAttackFrameCount;
}

// Needs SetAttack first, which supplies both the count tested here and the box whose size becomes
// the collide size.
void CXPlayer::SetCreateAttackCollide() {
    SetAttack();
    if (m_bCollideFromBox && m_iAttackFrameCount > 0) {
        m_vCollide.x = m_vAttackBox[0].z;
        m_vCollide.y = m_vAttackBox[0].w;
    }
}

// The outputs are written only when a box is found. On a bad index or an empty box they keep the
// caller's values, so the caller has to preset them.
void CXPlayer::SetTypeAttackCollide(int iIndex, float& x, float& y, float& w, float& h) const {
    if (!m_bBoxCollide || iIndex < 0 || iIndex > 1 || IsEmptyBox(m_vAttackBox[iIndex])) return;
    const PVRTVec4 r = BoxRect(*this, m_vAttackBox[iIndex]);
    x = r.x, y = r.y, w = r.z, h = r.w;
}

int CXPlayer::IsAttackCollide(int iIndex, CXObj* pVictim, int iType) {
    if (!pVictim || IsDeactive() || pVictim->IsDeactive() || iIndex < 0 || iIndex > 1) return 0;
    const PVRTVec4& box = m_vAttackBox[iIndex];
    if (std::fabs(box.z) < 0.0001f || std::fabs(box.w) < 0.0001f) return 0;
    const PVRTVec4 a = BoxRect(*this, box);
    PVRTVec4 r;
    // The type rectangle is the fallback: it survives to the last line only if all body boxes are
    // empty. Otherwise r ends as the last body box tried, which has already missed, so the final
    // test gives 0 again.
    if (pVictim->m_iCollideType != 0) pVictim->SetTypeCollide(r.x, r.y, r.z, r.w);
    auto* v = ObjCast<CXPlayer>(pVictim);
    if (v && (iType == 1 || iType == 2) && v->m_bBoxCollide && v->m_pXSprite) {
        for (int j = 0; j < 3; ++j) {
            if (IsEmptyBox(v->m_vBodyBox[j])) continue;
            r = BoxRect(*v, v->m_vBodyBox[j]);
            if (CXCollide::IsRect2D(a, r)) {
                // The first overlapping body box wins, and its slot and world rectangle are left
                // on the victim. A call that hits therefore changes the victim, though it sends no
                // message.
                v->m_iBoxCollideType = j;
                v->m_vBoxCollideType = r;
                return 1;
            }
        }
        if (iType == 2 && (!IsEmptyBox(v->m_vAttackBox[0]) || !IsEmptyBox(v->m_vAttackBox[1])))
            r = BoxRect(*v, v->m_vAttackBox[0]);
    }
    return CXCollide::IsRect2D(a, r);
}

void CXPlayer::OnAttackCollide() {
    if (IsGameStageEnd() || m_fHP == 0 || m_bScriptStop || m_bIced || m_XActionStep.iState == 4) return;
    // Emptied before the attack test, so that an actor that has stopped attacking does not go on
    // striking with the boxes of an earlier tick.
    m_vAttackBox[0] = m_vAttackBox[1] = PVRTVec4();
    const bool bAttacking = IsAnimationAttack(-1) != 0;
    if (bAttacking || m_iCreateType == 3) SetAttack();
    if (m_bThrown)
        m_vAttackBox[0] = m_vAttackBox[1] = PVRTVec4();
    else if (!bAttacking && m_iCreateType != 3)
        return;
    if (!m_pXObjManager) return;
    if (!m_bThrown) m_bThrownHitDone = 0;
    if (m_bThrown && m_bThrownHitDone) return; // one victim per throw

    std::vector<int> groups;
    // A thrown body strikes its own group and the boxes. Otherwise 9 and 10 strike each other,
    // with 12 or 11 and 7 added by flag; for other groups the list stays empty and nothing is
    // scanned.
    if (m_bThrown) {
        groups = {m_iGroup, 7};
    } else if (m_iGroup == 9 || m_iGroup == 10) {
        groups.push_back(m_iGroup == 9 ? 10 : 9);
        if (m_bHitShots) groups.push_back(m_iGroup == 9 ? 12 : 11);
        if (m_bHitBoxes) groups.push_back(7);
    }
    // Whether the current motion is a grab attack reads only the motion, the stat row and the type: asked
    // again only when a blow taken in the scan has changed one of them.
    struct XGrabAsked {
        int iMotion = -1, iType = 0;
        const XStatePlayer* pRow = nullptr;
        bool bGrab = false;
    } grab;
    auto isGrabAttack = [&] {
        const int m = GetMotion();
        if (grab.iMotion < 0 || grab.iMotion != m || grab.iType != m_iType || grab.pRow != m_pXStatePlayer) {
            int g = 0;
            grab.bGrab = IsAnimationAttackGrab(m, g) != 0;
            grab.iMotion = m, grab.iType = m_iType, grab.pRow = m_pXStatePlayer;
        }
        return grab.bGrab;
    };
    // Whether the box test of a victim is sure to miss, asked before the checks that only read: then the
    // victim is passed over as the full test would pass it. The attack boxes and every position are read at
    // the test, as a blow taken in the scan may move or re-pose either side. Left to the full test are a
    // thrown body (its boxes change per victim), the OBB test (it sets the victim's boxes), a rushing runner
    // (it drops its target at every unit) and a victim whose type rectangle stands in for empty body boxes.
    auto isSureMiss = [&](const CXPlayer& v) {
        if (m_bThrown || m_bOBBCollide || v.m_bOBBCollide || (m_bRunner && m_iRunnerTick != 0)) return false;
        if (!v.m_bBoxCollide || !v.m_pXSprite) return false;
        if (v.m_iCollideType != 0 && std::all_of(std::begin(v.m_vBodyBox), std::end(v.m_vBodyBox), IsEmptyBox))
            return false;
        // Compares along x only, so a victim that is level in x but far above still goes to the
        // full test.
        return IsBodyApartX(m_vTransform.x, BodyReachX(m_vAttackBox), v.m_vTransform.x, GetBodyReachX(v));
    };
    for (int g : groups) {
        if (g < 0 || g >= CXObjManager::GROUP_COUNT) continue;
        const CXObjManager::XListCopy list(m_pXObjManager, g);
        for (CXObj* o : list) {
            auto* v = ObjCast<CXPlayer>(o);
            if (!v || v == this || IsDeactive() || isSureMiss(*v)) continue;
            // There are two ways in: a live, active, hittable victim, or the m_bHitAny route,
            // which asks neither for hit points nor for m_bActive.
            const bool bCandidate = (!v->IsDeactive() && v->m_bActive && v->m_fHP > 0 && v->m_bHittable) ||
                                    (m_bHitAny == 1 && v->m_bHitAlt && !v->m_bHitBlock);
            if (!bCandidate) continue;
            const bool bUnit = v->IsGroupPlayer();
            const bool bBox = v->m_iGroup == 7;
            if (bUnit) {
                if (m_bRunner && m_iRunnerTick != 0) {
                    m_ppTarget[ID_TARGET_TARGET].Reset();
                    SetTargetBase();
                    continue;
                }
                // While no partner is held, a grab attack passes over units that do not answer as
                // grabbed by this actor.
                if (!m_ppTarget[ID_TARGET_GRAB].Get() && isGrabAttack() && !v->IsAnimationGrabbed(-1, this)) continue;
            }
            if (bBox) {
                // The box's hittable flag is its body-collide word; the attackable flag only marks low boxes
                // for jump attacks.
                if (!v->m_bCollideBody) continue;
                if (!m_bThrown && IsGroupPlayer() && IsBoxSkipMotion(GetMotion())) continue;
                // Zero leaves the box open to either side; a box marked 9 is passed over by an
                // attacker of group 10.
                if (!m_bThrown && v->m_iBoxAttackerGroup != 0 && v->m_iBoxAttackerGroup != m_iGroup) continue;
            }
            bool bHit;
            if (m_bOBBCollide || v->m_bOBBCollide) {
                v->SetBoxCollide();
                bHit = IsOBBCollide(v) != 0;
            } else {
                if (m_bThrown) {
                    if (bUnit && v->m_iGroup != m_iGroup) {
                        m_vAttackBox[0] = m_vAttackBox[1] = PVRTVec4();
                        continue;
                    }
                    // A thrown body has no attack boxes of its own, so its first two body boxes
                    // are lent to the test and taken back after a hit.
                    if (bUnit || (bBox && (v->m_iBoxKind == 0 || v->m_iBoxKind == 1 || v->m_iBoxKind == 53))) {
                        m_vAttackBox[0] = m_vBodyBox[0];
                        m_vAttackBox[1] = m_vBodyBox[1];
                    }
                }
                bHit = IsAttackCollide(0, v, 1) || IsAttackCollide(1, v, 1);
                if (!bHit) continue;
                if (m_bThrown) {
                    m_vAttackBox[0] = m_vAttackBox[1] = PVRTVec4();
                    m_bThrownHitDone = 1;
                } else if (!v->m_bThrown && (v->IsAttackCollide(0, this, 1) || v->IsAttackCollide(1, this, 1))) {
                    // Both attack boxes meet bodies: the victim's blow lands on this actor first.
                    OnSendMessage(MSG_HIT, v);
                    ++m_iCrossCount;
                    plat::LogDebug("Cross Count, %d", static_cast<int>(m_iType));
                }
            }
            if (!bHit) continue;
            // The target is set before the hit message goes out, so whatever answers the message
            // already sees it. A throw clears it on both sides instead.
            if (bUnit && v->m_iGroup != m_iGroup && v->m_fHP > 0) {
                m_ppTarget[ID_TARGET_TARGET] = v;
                if (m_bThrown) {
                    m_ppTarget[ID_TARGET_TARGET].Reset();
                    v->m_ppTarget[ID_TARGET_TARGET].Reset();
                }
            } else if (bBox && (v->m_iBoxKind == 54 || v->m_iBoxKind == 56) && v->m_iBoxSide != m_iGroup &&
                       v->m_fHP > 0) {
                // A box of these kinds takes over as target only if the present one is gone, dead
                // or out of view. With m_fView 400, a living target 300 away is kept and one 500
                // away is replaced.
                const CXPlayer* t = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
                if (!t || t->m_fHP <= 0 || std::fabs(t->m_vTransform.x - m_vTransform.x) > m_fView)
                    m_ppTarget[ID_TARGET_TARGET] = v;
            }
            v->OnSendMessage(MSG_HIT, this);
            if (m_bThrownHitDone) return;
        }
    }
}

int CXPlayer::IsDrawAttackEnableDistanceUnit(float& fDist, int& iFrame) const {
    // fDist is filled even when 0 is returned, while iFrame is written only on a match. With
    // collide width 100, type 15 in motion 12 gives 300 at frame 3, and 450 with iFrame 5 at frame
    // 4.
    fDist = 3 * m_vCollide.x;
    for (const XClashRow& r : kClash) {
        if (r.iType == m_iType && r.iMotion == GetMotion() && GetFrame() >= r.iFrom) {
            fDist = r.fDist * m_vCollide.x;
            iFrame = r.iFrame;
            return 1;
        }
    }
    return 0;
}

int CXPlayer::IsDrawAttackEnableDistanceType() const {
    if (m_iProduceKind != 0 || m_iProduceKind2 != 0) return 1;
    if (m_iGroup == 7 && (m_iBoxKind == 53 || m_iBoxKind == 54 || m_iBoxKind == 56)) return 1;
    float d;
    int f;
    return IsDrawAttackEnableDistanceUnit(d, f);
}

void CXPlayer::SetDrawAttackClipSize(PVRTVec4& vClip) const {
    float cw = m_vDrawAttackClip.x, ch = m_vDrawAttackClip.y;
    // With both sides zero no clip is asked for and vClip stays as the caller left it. A single
    // zero side gets half the default area, 400 for a collide width of 100.
    if (cw == 0 && ch == 0) return;
    const float W = 8 * m_vCollide.x, H = 5 * m_vCollide.y;
    if (cw == 0) cw = W / 2;
    if (ch == 0) ch = H / 2;
    const float x = m_vTransform.x, y = m_vTransform.y, z = m_vTransform.z;
    // The flip changes only the left edge: cw when flipped, half the default width otherwise. The
    // corners are projected one by one and the size is taken from their difference, as it depends
    // on depth.
    const float left = IsFlip() ? x - cw : x - W / 2;
    const float l = CXGeometry::PROJ_X(left, z), t = CXGeometry::PROJ_Y(y - H / 2, z);
    const float r = CXGeometry::PROJ_X(x + cw, z), b = CXGeometry::PROJ_Y(y + ch, z);
    vClip = PVRTVec4(l, t, r - l, b - t);
}
