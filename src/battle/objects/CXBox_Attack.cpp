// Box attacks: contact and range targeting of plain boxes, bases and defence objects, the trap, the mechanics'
// attack decision and body hits, the per-frame script dispatch and the mechanic scripts.
#include "battle/objects/CXBox.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXShoot.h"
#include "battle/core/CXCollide.h"
#include "platform/Log.h"
#include "render/CXSurface.h"
#include "render/XPartsModule.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUIPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Returns a copy of the pointer list, so loops stay valid when a hit, a removal or a new shot
// changes the group's own list midway. A null manager gives an empty list; iGroup is not
// range-checked here.
std::vector<CXObj*> Snapshot(const CXObjManager* m, int iGroup) {
    return m ? m->m_listObj[iGroup] : std::vector<CXObj*>();
}

bool IsUnitGroup(int g) {
    return g == 9 || g == 10;
}

// Both ends count: 32 and 62 are hit motions, 31 and 63 are not. The trap passes over units in
// them, and mechanics neither decide nor run their scripts while in one.
bool IsHitMotion(int m) {
    return m >= 32 && m <= 62;
}

// 548 lies inside the range but is excluded, so the mechanic scan treats it by its box kind
// instead of by the base rules.
bool IsBaseType(int t) {
    return t >= 540 && t <= 552 && t != 548;
}

float Dist3(const PVRTVec3& a, const PVRTVec3& b) {
    const PVRTVec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// A rectangle with a zero z or w counts as empty; one rectangle with both set is enough.
bool HasLiveAttackRect(const CXPlayer& p) {
    for (const PVRTVec4& r : p.m_vAttackBox)
        if (r.z != 0 && r.w != 0) return true;
    return false;
}

// The script of a scripted box type, and whether it runs only in group 7 or only outside it.
struct XBoxScriptRow {
    int iFirst, iLast;
    bool bGroup7;
    void (CXBox::*fn)();
};
// The first row whose range holds the type decides. Base types 541 to 552 must stay out of this
// table, since a matching row keeps OnMoveAnimation from looking up their base script.
constexpr XBoxScriptRow kBoxScripts[] = {
    {475, 475, true, &CXBox::SetBoxAttack36},      {493, 494, true, &CXBox::SetBoxAttack54},
    {495, 495, true, &CXBox::SetBoxAttack56},      {496, 496, true, &CXBox::SetBoxAttack57},
    {497, 497, true, &CXBox::SetBoxAttack58},      {498, 498, true, &CXBox::SetBoxAttack59},
    {500, 500, true, &CXBox::SetBoxAttack61},      {501, 501, true, &CXBox::SetBoxAttack62},
    {595, 595, true, &CXBox::SetMechanicAttack01}, {596, 596, true, &CXBox::SetMechanicAttack02},
    {597, 597, true, &CXBox::SetMechanicAttack03}, {473, 473, false, &CXBox::SetBoxAttack34},
    {476, 476, false, &CXBox::SetBoxAttack37},     {477, 477, false, &CXBox::SetBoxAttack38},
    {481, 481, false, &CXBox::SetBoxAttack42},     {491, 491, false, &CXBox::SetBoxAttack52},
};

// The base attack scripts of types 541-552, by type.
constexpr int kBaseScriptFirst = 541, kBaseScriptCount = 12;
// Indexed by type minus 541, so the order matters: type 549 gives index 8, which is
// SetBaseAttack201. Inserting a row shifts the script of each later type.
constexpr CXBox::BaseAttackScript kBaseScripts[kBaseScriptCount] = {
    &CXPlayer::SetBaseAttack01, &CXPlayer::SetBaseAttack02,  &CXPlayer::SetBaseAttack03, &CXPlayer::SetBaseAttack04,
    &CXPlayer::SetBaseAttack05, &CXPlayer::SetBaseAttack06,  &CXPlayer::SetBaseAttack07, &CXPlayer::SetBaseAttack08,
    &CXPlayer::SetBaseAttack201, &CXPlayer::SetBaseAttack10, &CXPlayer::SetBaseAttack11, &CXPlayer::SetBaseAttack12,
};

} // namespace

// Type 540 gives -1 and so null, as does 553 with index 12. Callers must test the result before
// calling through it.
CXBox::BaseAttackScript CXBox::GetBaseAttackScript(int iType) {
    const int i = iType - kBaseScriptFirst;
    return i >= 0 && i < kBaseScriptCount ? kBaseScripts[i] : nullptr;
}

// ---- Contact attack of plain boxes, bases and defence objects ----

void CXBox::OnAttack() {
    // Mechanics and the laser kind have their own routines and ignore m_bBoxAttack. Plain boxes,
    // bases and defence objects go on only while that flag is set.
    switch (m_iBoxType) {
    case ID_TYPE_BOX_MECHANIC: OnAttackMechanic(); return;
    case ID_TYPE_BOX_LASER: OnAttackBox(); return;
    case ID_TYPE_BOX_PLAIN:
    case ID_TYPE_BOX_BASE:
    case ID_TYPE_BOX_DEFENCE:
        if (m_bBoxAttack) break;
        return;
    default: return;
    }
    SetAttack();
    // The counters are cleared before the group test, so a box outside group 7 ends up with none
    // in range rather than with stale counts.
    for (XAttackRange& r : m_XAttackRange)
        r.bInRange = 0;
    if (m_iGroup != 7) return;
    const XBattleWorld* w = GetWorld();
    const bool bNoContact = (m_iType == 548 || m_iType == 549) && w &&
                            (w->iGameMode == 3 || w->iGameMode == 4 || w->iGameMode == 7);
    for (int g : {10, 12, 9, 11, 7}) {
        for (CXObj* obj : Snapshot(m_pXObjManager, g)) {
            // HP is read again for each object because OnAttackContact can make a walking base
            // take a hit itself. The break leaves just this group, but the same test stops the
            // following groups at their first object.
            if (m_fHP == 0) break;
            auto* o = ObjCast<CXPlayer>(obj);
            if (!o || !o->m_bEnable || o->m_fHP == 0 || o == this) continue;
            // Groups 11 and 12 skip the range test and go straight to contact, so shots never
            // become a target here.
            if (g == 7 || IsUnitGroup(g)) {
                float d = 0;
                if (!OnAttackRange(o, d)) continue;
            }
            // Bases 548 and 549 never hit by contact in the wave and stage-like modes.
            if (bNoContact) return;
            OnAttackContact(o);
        }
    }
}

// The range test of one object; 0 when it is skipped altogether (boxes of kinds 0 to 2).
int CXBox::OnAttackRange(CXPlayer* o, float& fDist) {
    auto* ob = ObjCast<CXBox>(o);
    if (ob && ob->m_iGroup == 7 && ob->m_iBoxType >= ID_TYPE_BOX_PLAIN && ob->m_iBoxType <= ID_TYPE_BOX_ITEM_SHEET)
        return 0;
    const XBattleWorld* w = GetWorld();
    // While either of these two entries is non-zero the base picks no target by range, but the
    // result 1 still lets the contact test run. The 0 to 5 check keeps the box index inside the
    // table.
    if (m_iBoxType == ID_TYPE_BOX_BASE && w && m_iBoxIndex >= 0 && m_iBoxIndex <= 5 &&
        (w->m_XBattleGAS[m_iBoxIndex][XBattleWorld::GAS_NUCLEAR] != 0 ||
         w->m_XBattleGAS[m_iBoxIndex][XBattleWorld::GAS_LIGHTNING] != 0))
        return 1;
    if (IsUnitGroup(o->m_iGroup) && o->m_iGroup == m_iSideGroup) return 1;
    if (ob && ob->m_iSideGroup == m_iSideGroup) return 1;
    const int n = GetAttackCount();
    if (n == 0) return 1;
    const float dx = o->m_vTransform.x - m_vTransform.x;
    const float s = dx > 0 ? 1.0f : (dx < 0 ? -1.0f : 0.0f);
    // The distance runs from the box's edge on the object's side, not from its centre. With the
    // box at 100, an extent of 40 and the object at 200, it is |140 - 200| = 60. At equal x, s is
    // 0 and so is the distance, which fails the strict test against a minimum of 0.
    fDist = std::fabs(m_vTransform.x + GetBoxCollide(-1) * s - o->m_vTransform.x);
    for (int j = 0; j < n; ++j) {
        const XAttack* a = GetXAttack(j);
        if (!(a->fMinDist < fDist && fDist < a->fMaxDist)) continue;
        // With a non-zero item scale the box reaches one way only: side 9 takes no object at a
        // greater x, side 10 none at a smaller x.
        if (m_vItemScale.x != 0) {
            if (m_iSideGroup == 9 && o->m_vTransform.x > m_vTransform.x) continue;
            if (m_iSideGroup == 10 && o->m_vTransform.x < m_vTransform.x) continue;
        }
        // Only four range records exist: later attacks still take targets but are not counted.
        if (j < 4) {
            ++m_XAttackRange[j].bInRange;
        } else {
            static bool s_bLogged = false;
            if (!s_bLogged)
                plat::Log("CXBox::OnAttack, type %d: attack %d has no range record", static_cast<int>(m_iType), j);
            s_bLogged = true;
        }
        // A base takes the target as soon as an attack reaches it. Other boxes also need an action
        // array and a passed IsAttackEnable. The target is overwritten for each object that
        // qualifies, so the last one scanned stays.
        if (m_iBoxType == ID_TYPE_BOX_BASE) {
            if (o->m_fHP != 0) m_ppTarget[ID_TARGET_TARGET] = o;
        } else if (m_piAttackAction) {
            int bFlag = 1;
            if (!IsAttackEnable(j, bFlag)) continue;
            // Slot 2 * j + 1 belongs to attack j. It is moved from 0 to 1 only for attacks with a
            // re-attack time, and a value already set is left alone.
            if (a->iReAttack != 0 && m_piAttackAction[2 * j + 1] == 0) m_piAttackAction[2 * j + 1] = 1;
            if (bFlag && o->m_fHP != 0) m_ppTarget[ID_TARGET_TARGET] = o;
        }
    }
    return 1;
}

void CXBox::OnAttackContact(CXPlayer* o) {
    // The object's collide box is set first, then both attack rectangles are tried; touching
    // either one counts as contact.
    o->SetBoxCollide();
    if (!IsAttackCollide(0, o, 1) && !IsAttackCollide(1, o, 1)) return;
    const int g = o->m_iGroup;
    if (IsUnitGroup(g)) {
        if (g == m_iSideGroup) return;
        o->OnSendMessage(MSG_HIT, this);
        const int m = GetMotion();
        // The strike-back power is a thousandth of the smaller maximum HP: a unit with 20000
        // against a base with 500000 gives min(20, 500) = 20. Maxima below 1000 give 0.
        if (m_iBoxType == ID_TYPE_BOX_BASE && (m == 2 || m == 3 || m == 28)) {
            // A walking base is struck back by what it runs into.
            const int64_t ap = std::min(static_cast<int64_t>(static_cast<double>(o->m_fHPMax) * 0.001),
                                        static_cast<int64_t>(static_cast<double>(m_fHPMax) * 0.001));
            // The power and the own-side flag are put on the unit just for this message and zeroed
            // right after, so they don't carry over into its later hits.
            o->m_fAP = ap;
            o->m_bAttackOwnSide = 1;
            OnSendMessage(MSG_HIT, o);
            o->m_fAP = 0;
            o->m_bAttackOwnSide = 0;
        }
        return;
    }
    if (g == 11 || g == 12) {
        auto* s = ObjCast<CXShoot>(o);
        // A shot is removed only if this box blocks shots, the shot is not shoot-proof, its
        // shooter belongs to another side and its group is the one this box stops.
        if (m_bBlockShoot && s && !s->m_bShootProof && s->m_iShooterGroup != m_iSideGroup && g == m_iHitShootGroup)
            o->OnSendMessage(MSG_REMOVE, this);
        return;
    }
    if (g == 7)
        if (auto* b = ObjCast<CXBox>(o); b && b->m_iSideGroup != m_iSideGroup) o->OnSendMessage(MSG_HIT, this);
}

// ---- The trap ----

void CXBox::OnAttackBox() {
    // The reset comes before the motion test, so type 484 holds no attack from an earlier call
    // while it is in a motion other than 0 or 2.
    ResetAttack();
    const int m = GetMotion();
    if (m_iType == 484 && m != 0 && m != 2) return;
    SetAttack();
    const std::vector<CXObj*> list = Snapshot(m_pXObjManager, 10);
    CXPlayer* pFront = nullptr;
    for (CXObj* obj : list) {
        auto* u = ObjCast<CXPlayer>(obj);
        if (!u || u->m_fHP == 0 || !u->m_bEnable || IsHitMotion(u->GetMotion())) continue;
        // Units in jump states 1 to 4 pass over the trap: they are neither hit nor counted as the
        // front unit below.
        const int j = u->m_XMotionDamage.iJumpState;
        if (j >= 1 && j <= 4) continue;
        // Every unit near the trap gets its chance to dodge it.
        u->AvoidEnableShootUnit(this, 90, 1);
        if (!pFront || u->m_vTransform.x > pFront->m_vTransform.x) pFront = u;
        u->SetBoxCollide();
        if (!IsAttackCollide(0, u, 1) && !IsAttackCollide(1, u, 1)) continue;
        // The power is set from the victim, 1% of its maximum HP, so 25000 gives 250. It has to be
        // written before the message that delivers the hit.
        m_fAP = static_cast<int64_t>(static_cast<double>(u->m_fHPMax) * 0.01);
        u->OnSendMessage(MSG_HIT, this);
        // One call hits at most one unit. Units later in the list get neither the dodge chance nor
        // a say in pFront on this call.
        break;
    }
    // The trap idles while no player unit comes near.
    if (m == 0 && (list.empty() || !pFront || pFront->m_vTransform.x < m_vTransform.x - 1000)) m_iActionTick = 0;
}

// ---- Mechanics ----

void CXBox::OnAttackMechanic() {
    // The decision runs in stages: guards, dropping a dead target, waiting out pauses and delays,
    // a scan that picks m_iAttackMotion, and last the block that queues or starts that motion.
    const XBattleWorld* w = GetWorld();
    const XStatePlayer* row = m_pXStatePlayer;
    if ((w && w->iSceneFreeze) || std::fabs(static_cast<double>(m_fHP)) < 0.0001 || m_bAttackStop || m_bAttackStop2 ||
        !row)
        return;
    const bool bSide = m_iSideGroup == 9 || m_iSideGroup == 10;
    if (CXPlayer* t = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
        bSide && t && (t->m_iGroup == 7 || IsUnitGroup(t->m_iGroup)) && t->m_fHP == 0) {
        // The chosen motion and its delays go together with the dead target; otherwise an attack
        // queued for it would still start.
        m_ppTarget[ID_TARGET_TARGET].Reset();
        m_iAttackMotion = m_iAttackPause = m_iAttackDelayInit = m_iAttackDelayAfter = 0;
    }
    const int m = GetMotion();
    if (m == 5 || m == 29 || m == 65 || m == 84 || m == 85 || m == 134 || m == 137 || m == 149 || IsHitMotion(m)) return;
    if (w && ((m_iSideGroup == 9 && w->iStageClear != 0) || (m_iSideGroup == 10 && w->iGameOver != 0))) return;
    if (m_iAttackPause) return;
    // No decision is made while a delay runs. Wait kind 1 stops x and z but keeps vertical
    // movement, kind 0 stops all three axes, and other kinds leave the movement as it is.
    if (m_iAttackDelayInit || m_iAttackDelayAfter) {
        if (m_iAttackWaitMoveKind == 1)
            m_vMoveDelta.x = m_vMoveDelta.z = 0;
        else if (m_iAttackWaitMoveKind == 0)
            m_vMoveDelta = PVRTVec3();
        return;
    }
    // A running attack motion is left to finish, so no new one is chosen over it.
    if (bSide && IsAnimationAttack(m)) return;
    for (int& c : m_iTargetCount)
        c = 0;
    // An attack already marked ready counts as found, which skips the scan and goes straight to
    // the start block with the motion chosen earlier.
    int bFound = m_bAttackReady;
    int bNoSpecial = 0;
    const int bStartBefore = m_bAttackReady;
    if (!m_bAttackReady && bSide) {
        // Opposing units come first. Group 7 is searched only when no unit led to an attack, so
        // boxes and bases don't draw attacks away from units.
        const int g = m_iSideGroup == 9 ? 10 : 9;
        if (!OnMechanicScan(Snapshot(m_pXObjManager, g), true, bFound, bNoSpecial))
            OnMechanicScan(Snapshot(m_pXObjManager, 7), false, bFound, bNoSpecial);
    }
    m_iTargetCount[0] = m_iTargetCount[2] = m_iTargetCount[5] = 0;
    const int n = GetAttackCount();
    const bool bSpecial = m_bAttackSpecial || m_bAttackSpecial2;
    // The loop runs once; it exists so that each break lands on the common end, where
    // m_bAttackSpecial is cleared. The early returns above leave that flag set.
    do {
        // Motion 0 means no attack was chosen, so a ready flag left without one is dropped here
        // instead of starting motion 0.
        if (m_iAttackMotion == 0 && bFound) {
            m_bAttackReady = 0;
            break;
        }
        if (bFound && !m_bAttackReady) {
            // Queued: the delay steps of the check (pause, then the before-attack delay) make it ready.
            if (m_vMoveDelta.x != 0) {
                // Example of a standing mechanic: the scan sets m_iAttackMotion to 10, the delay
                // becomes 1 and bFound goes back to 0. Later calls return at the delay test. Once
                // the delays are over and the ready flag is set, the scan is skipped and motion 10
                // starts.
                if (m_iAttackPause == 0) m_iAttackPause = 1;
            } else if (m_iAttackDelayInit == 0) {
                m_iAttackDelayInit = 1;
            }
            bFound = 0;
        }
        // A pending special cancels a chosen motion 11 or 12 and puts back the saved animation
        // speed.
        if (bSide && (m_iAttackMotion == 11 || m_iAttackMotion == 12) && bSpecial) {
            m_iAttackMotion = 0;
            m_iPendingStartMotion = 0;
            m_fAnimationSpeed = m_fAnimationSpeedSaved;
            break;
        }
        // In a combo the chosen attack starts on this call, even if the step above has just queued
        // it. The scan sets bNoSpecial only when an attack is in reach and no special is pending.
        if (bNoSpecial && m_iAttackMotion && m_iAttackCombo && n >= 2) bFound = 1;
        if (!bFound) break;
        bool bRelease = false;
        if ((m_iAttackMotion == 11 || m_iAttackMotion == 12) && m_iAttackCombo) {
            m_iAttackCombo = std::max(0, m_iAttackCombo - 1);
            if (m_iAttackCombo == 0) {
                // Motions 11 and 12 map to attacks 1 and 2. When the last combo step is spent, the
                // combo delay becomes three times that attack's re-attack time, so 40 gives 120,
                // and its action slot is cleared.
                const int i = m_iAttackMotion - 10;
                if (const XAttack* a = i < n ? GetXAttack(i) : nullptr) m_iAttackComboDelay = 3 * a->iReAttack;
                if (m_piAttackAction && i < m_iAttackActionCount) m_piAttackAction[2 * i + 1] = 0;
                bRelease = true;
            }
        } else if (m_iAttackMotion == 10 && n == 1 && !m_bAttackSpecial && !m_bAttackSpecial2 && !m_bAttackSpecial3 &&
                   m_iAttackCombo) {
            m_iAttackCombo = std::max(0, m_iAttackCombo - 1);
            m_bAttackComboUsed = 1;
            m_fAttackRate = 1.0f;
        }
        // The motion must start before the release below zeroes m_iAttackMotion, or motion 0 would
        // be started instead.
        SetMotion(m_iAttackMotion);
        ResetAttackParam();
        if (bRelease) m_iAttackMotion = m_iAttackPause = m_iAttackDelayInit = m_iAttackDelayAfter = 0;
        if (bStartBefore || m_bAttackReady) {
            m_bAttackReady = 0;
            // The mechanic turns to its target only as an attack starts and only with m_bFaceMove
            // set. At equal x it keeps its facing.
            if (CXPlayer* t = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>(); t && m_bFaceMove) {
                if (t->m_vTransform.x > m_vTransform.x)
                    SetFlip(0);
                else if (t->m_vTransform.x < m_vTransform.x)
                    SetFlip(1);
            }
        }
    } while (false);
    m_bAttackSpecial = 0;
}

// One pass of the mechanic's search; 1 when an attack was chosen.
int CXBox::OnMechanicScan(const std::vector<CXObj*>& list, bool bUnits, int& bFound, int& bNoSpecial) {
    // The search ends at the first attack that passes, so list order decides between objects.
    // Targets, counters and bNoSpecial may have changed even when the result is 0.
    const XStatePlayer* row = m_pXStatePlayer;
    const int n = GetAttackCount();
    const float s = IsFlip() ? -1.0f : 1.0f;
    const float cw = m_vCollide.x;
    const bool bSpecial = m_bAttackSpecial || m_bAttackSpecial2 || m_bAttackSpecial3;
    bool bGotObject = false;
    for (CXObj* obj : list) {
        auto* o = ObjCast<CXPlayer>(obj);
        if (!o || o == this || o->IsDeactive() || !o->m_bEnable || o->m_fHP == 0) continue;
        auto* ob = ObjCast<CXBox>(o);
        bool bCandidate = !ob;
        if (ob) {
            if (IsBaseType(ob->m_iType)) {
                if (ob->m_iTargetGroup != m_iSideGroup) continue;
                bCandidate = true;
            } else {
                const int k = ob->m_iBoxType;
                // Kinds 41, 42 and 54 are candidates only when they are marked as targets of this
                // side; 43 and 47 are for both sides. Other boxes still get the contact tests
                // below but no attack test.
                bCandidate = ((k == 41 || k == 42 || k == 54) && ob->m_iTargetGroup == m_iSideGroup) || k == 43 || k == 47;
            }
        }
        const float d3 = Dist3(m_vTransform, o->m_vTransform);
        bool bContactTested = false;
        if (bCandidate) {
            bool bFar = false;
            // Only create types 0 and 9 ignore objects far behind them. Facing right at 500 with
            // width 20, an object of width 30 at 250 is too far: 500 - 200 = 300 is greater than
            // 250 + 30 = 280.
            if (m_iCreateType == 0 || m_iCreateType == 9)
                bFar = s > 0 ? m_vTransform.x - 10 * cw > o->m_vTransform.x + o->m_vCollide.x
                             : m_vTransform.x + 10 * cw < o->m_vTransform.x - o->m_vCollide.x;
            float L = std::fabs(o->m_vTransform.x - m_vTransform.x);
            // A linked box is measured in all three axes and is exempt from the behind test. A
            // base is measured to a point half its width off its centre, not to the centre itself.
            if (ob && ob->m_iLinkedType != 0) {
                L = d3;
                bFar = false;
            } else if (ob && IsBaseType(ob->m_iType)) {
                L = std::fabs(o->m_vTransform.x + 0.5f * o->m_vCollide.x * o->GetDirect() - m_vTransform.x);
            }
            if (bFar || L > m_fView) {
                // Only a lost current target is replaced, by SetTargetBase. Other objects out of
                // view are simply passed over.
                if (!ob && o->m_iGroup != m_iSideGroup && m_ppTarget[ID_TARGET_TARGET].Get() == o) {
                    m_ppTarget[ID_TARGET_TARGET].Reset();
                    SetTargetBase();
                }
                continue;
            }
            const float w15 = row->fMovePos;
            // Applies only with a negative fMovePos and an object facing the other way. When the
            // roll succeeds, the object is skipped before it can become the target or be tested
            // for contact.
            if (w15 < 0 && o->IsFlip() != IsFlip() && w15 * o->GetDirect() + o->m_vTransform.x != m_vTransform.x &&
                CXSurface::IsRandom(100, 90))
                continue;
            // Target choice and the counters.
            const bool bOpponent = (!ob && o->m_iGroup != m_iSideGroup) ||
                                   (ob && ob->m_iBoxType == ID_TYPE_BOX_MECHANIC && ob->m_iSideGroup != m_iSideGroup);
            // Each opponent in view overwrites the last one unless the target is locked.
            if (!m_bTargetLock && bOpponent && o->m_fHP > 0) m_ppTarget[ID_TARGET_TARGET] = o;
            const int m = GetMotion();
            // Counters start only from motions 1, 2, 77 and 78, and the level may be one below the
            // row's: a row level of 5 accepts level 4.
            if ((m == 1 || m == 2 || m == 77 || m == 78) && static_cast<float>(m_fLV) >= static_cast<float>(row->iLV) - 1) {
                bool bCounter = false;
                const int om = o->GetMotion();
                // The bonus is added only to a chance that is already non-zero, so it can't give a
                // counter to a row that has none.
                const float bonusA = row->fJumpAttackDefense != 0 ? m_fAttackRateAdd : 0.0f;
                if ((om == 95 || om == 96 || om == 141 || om == 142) &&
                    CXSurface::IsRandom(100, row->fJumpAttackDefense + bonusA) &&
                    d3 < m_vCollide.y + 0.5f * o->m_vCollide.y) {
                    // The row's ID is one above the motion number: ID 12 gives motion 11. An ID of
                    // 0 falls back to motion 10.
                    m_iAttackMotion = row->iJumpAttackDefenseID != 0 ? row->iJumpAttackDefenseID - 1 : 10;
                    bCounter = true;
                }
                const float bonusB = row->fDelayAttackCount != 0 ? m_fAttackRateAdd : 0.0f;
                if (o->IsAnimationAttackDelay(om) && CXSurface::IsRandom(100, row->fDelayAttackCount + bonusB) &&
                    d3 < cw + 0.5f * o->m_vCollide.x) {
                    // This test runs after the jump counter, so when both succeed its motion is
                    // the one that stays.
                    m_iAttackMotion = row->iDelayAttackCountID != 0 ? row->iDelayAttackCountID - 1 : 10;
                    plat::LogDebug("m_iAttackID, %d", m_iAttackMotion);
                    bCounter = true;
                }
                if (bCounter) {
                    // Setting the ready flag along with bFound makes the caller skip the queue
                    // step, so a counter goes without the usual delay.
                    m_bAttackReady = 1;
                    bFound = 1;
                    return 1;
                }
            }
        }
        // Contact and census.
        float ax, ay, aw, ah, bx, by, bw, bh;
        SetAttackCollideBody(this, o, ax, ay, aw, ah, bx, by, bw, bh);
        if (!ob && o->m_iCreateType != 4 && o->m_iCreateType != 5 && o->m_iCreateType != 6 && o->m_iCreateType != 10 &&
            o->m_iCreateType != 11 && o->m_iCreateType != 12 && !o->IsAnimationDown() && o->m_vMoveDelta.y != 0 &&
            o->m_iCollideType == 4) {
            // The size before scaling is kept because the shift is taken from it: a width of 60
            // grows to 90 and x moves left by 40. This applies only to units that are moving
            // vertically and not down.
            const float w0 = bw, h0 = bh;
            bw *= 1.5f;
            bh *= 1.5f;
            bx -= w0 / 1.5f;
            by -= h0 / 1.5f;
        }
        bool bContact = CXCollide::IsRect2D(ax, ay, aw, ah, bx, by, bw, bh) != 0;
        // Linked boxes replace the rectangle test with a distance: widths of 40 and 60 touch below
        // 100 * 0.5 * 1.2 = 60.
        if (ob && ob->m_iLinkedType != 0) bContact = d3 < (cw + o->m_vCollide.x) * 0.5f * 1.2f;
        bContactTested = true;
        bool bAttackTest = bCandidate;
        if (bContact && !ob) {
            if (o->m_iGroup != m_iSideGroup && o->m_fHP > 0) {
                m_ppTarget[ID_TARGET_TARGET] = o;
                // An early first touch, up to tick 29 and without vertical movement, clears the
                // waits and marks the mechanic ready, so an attack found on this scan isn't
                // queued. m_bFirstContact makes this happen once.
                if (m_iCurTick <= 29 && !m_bFirstContact && m_vMoveDelta.y == 0) {
                    m_bFirstContact = 1;
                    m_iAttackPause = 0;
                    m_bAttackReady = 1;
                    m_iAttackDelayInit = m_iAttackDelayAfter = 0;
                }
                const int ck = o->m_iCreateType;
                if (ck != 3 && ck != 4 && ck != 5 && ck != 6 && ck != 10 && ck != 11 && ck != 12 &&
                    (o->IsAnimationDown() || o->GetMotion() == 235))
                    ++m_iTargetCount[1];
            }
        } else if (bContact && ob) {
            const int t = ob->m_iType;
            // Side 9 takes touched bases 541 to 547 and 550 to 552 as its target, side 10 takes
            // 540 and 549. Type 548 is in neither list.
            if (((t >= 541 && t <= 547) || (t >= 550 && t <= 552)) && m_iSideGroup == 9 && ob->m_iSideGroup != 9 &&
                ob->m_fHP > 0)
                m_ppTarget[ID_TARGET_TARGET] = o;
            if ((t == 540 || t == 549) && m_iSideGroup == 10 && ob->m_iSideGroup != 10 && ob->m_fHP > 0)
                m_ppTarget[ID_TARGET_TARGET] = o;
            const bool bWithin = std::fabs(m_vTransform.x - ob->m_vTransform.x) < 0.5f * ob->m_vCollide.x;
            switch (ob->m_iBoxType) {
            case 6:
                if (ob->m_vRotate.z == 0 && bWithin) ++m_iTargetCount[3];
                // The object is taken only on the first tick of frame 0 or 3 of motion 170, and
                // bGotObject limits it to one per scan when several overlap.
                if (GetMotion() == 170 && (GetFrame() == 0 || GetFrame() == 3) && m_iFrameStepTick == 0 && !bGotObject) {
                    SetGetObject(ob);
                    bGotObject = true;
                }
                bAttackTest = false;
                break;
            case 31:
                if (ob->m_iBoxIndex != 0 && ob->m_iBoxIndex != 2) break;
                if (ob->GetMotion() == 0 && bWithin) ++m_iTargetCount[4];
                // m_iAttackPeriod is the latch: it is 0 before the first use and set to 1 here, so
                // the sound, the box's motion and the score of 30 come once.
                if (GetMotion() == 169 && IsFrameStart(1) && ob->m_iAttackPeriod == 0) {
                    SetPlayWave(43, -1, 0, 0, -1);
                    ob->SetMotion(1);
                    ob->m_iAttackPeriod = 1;
                    if (XBattleWorld* w = GetWorld()) w->fStageScore += 30;
                }
                bAttackTest = false;
                break;
            case 40:
                if (GetMotion() == 171) {
                    SetFlip(ob->IsFlip());
                    m_vTransform.x = ob->m_vTransform.x;
                }
                bAttackTest = false;
                break;
            case 41:
            case 42:
                // With no target the box is taken outright; with one, it replaces that target only
                // if the roll succeeds.
                if (m_iSideGroup == 9 && (!m_ppTarget[ID_TARGET_TARGET].Get() || CXSurface::IsRandom(100, 50)) &&
                    ob->m_iSideGroup != 9 && ob->m_fHP > 0) {
                    m_ppTarget[ID_TARGET_TARGET] = o;
                    std::printf("3: m_ppTarget[ID_TARGET_TARGET] ");
                }
                break;
            default: break;
            }
        }
        (void)bContactTested;
        if (!bAttackTest) continue;
        // The attack test: the first attack in reach that passes its chance and its cool-down.
        for (int i = 0; i < n; ++i) {
            const XAttack* a = GetXAttack(i);
            // A rate of 0 stays 0 whatever the bonus, which keeps a switched-off attack off.
            float X = a->fRate != 0 ? a->fRate + m_fAttackRateAdd : a->fRate;
            int d0 = 0, d1 = 0, d2 = 0, d3i = 0, re = 0;
            SetExAttackParams(d0, d1, d2, d3i, X, re);
            float fMax = a->fMaxDist;
            const int am = a->iMotion;
            // During a combo, attacks with motion 12 or 13 get a chance of 100 but only 70% of
            // their reach, so 300 becomes 210. The motion 11 attack is then open only to a
            // special.
            if (m_iAttackCombo && n >= 2) {
                if (am == 12 || am == 13) {
                    if (bSpecial) continue;
                    X = 100;
                    fMax *= 0.7f;
                }
                if (am == 11 && !bSpecial) continue;
            }
            if (n >= 2) {
                if ((am == 12 || am == 13) && (bSpecial || X == 0)) continue;
                // The second special forces the motion 11 attack: the waits are cleared and the
                // chance is 100. The reach test and IsAttackEnable below still apply.
                if (am == 11 && m_bAttackSpecial2) {
                    m_iAttackDelayInit = m_iAttackDelayAfter = m_iAttackPause = 0;
                    m_bAttackReady = 1;
                    X = 100;
                } else if (X == 0) {
                    continue;
                }
            } else if (X == 0) {
                continue;
            }
            // An object that is itself targeting this mechanic can be reached from half the
            // mechanic's width further away.
            const float reach = fMax + (o->m_ppTarget[ID_TARGET_TARGET].Get() == this ? 0.5f * cw : 0.0f);
            // Contact counts as in reach even below the minimum distance. Otherwise an object in
            // the air is measured by full distance and one on the ground along x only.
            const bool bIn = bContact ||
                             (o->m_fAir != 0 ? CXCollide::IsDistance(m_vTransform, o->m_vTransform, a->fMinDist, reach)
                                             : CXCollide::IsDistanceX(m_vTransform, o->m_vTransform, a->fMinDist, reach));
            if (!bIn) continue;
            if (m_iAttackCombo && n >= 2) bNoSpecial = bSpecial ? 0 : 1;
            // A failed roll only rules out this attack for this object; the loop goes on to the
            // next attack.
            if (!CXSurface::IsRandom(100, X)) {
                bFound = 0;
                continue;
            }
            if (!m_piAttackAction) continue;
            int bFlag = bFound;
            if (!IsAttackEnable(i, bFlag)) continue;
            if (a->iReAttack != 0 && m_piAttackAction[2 * i + 1] == 0) m_piAttackAction[2 * i + 1] = 1;
            // iMotion is one above the motion that is played, so 11, 12 and 13 in this loop are
            // motions 10, 11 and 12 in OnAttackMechanic.
            m_iAttackMotion = am - 1;
            bFound = 1;
            return 1;
        }
    }
    (void)bUnits;
    return 0;
}

// Delivers the body hits of a running attack. It doesn't stop at the first overlap: each object
// that passes the filters gets its own hit message on each call.
void CXBox::OnAttackCollide() {
    if (m_iBoxType != ID_TYPE_BOX_MECHANIC) return;
    if (m_fHP == 0 || m_bAttackStop || m_bAttackStop2) return;
    ResetAttack();
    bool bLive = false;
    if (IsAnimationAttack(GetMotion())) {
        SetAttack();
        bLive = true;
    }
    if (m_iCreateType == 3) {
        SetAttack();
        bLive = true;
    }
    // With m_bAttackOwnSide set the routine goes on without a live attack, because that case
    // compares body rectangles instead of attack rectangles.
    if (!bLive && !m_bAttackOwnSide) return;
    std::vector<int> groups;
    // Shots of the opposing side, group 12 for side 9 and 11 for side 10, join the list only with
    // m_bAttackShoots. Boxes need m_bAttackBoxes.
    if (m_iSideGroup == 9) {
        groups.push_back(10);
        if (m_bAttackShoots) groups.push_back(12);
    } else if (m_iSideGroup == 10) {
        groups.push_back(9);
        if (m_bAttackShoots) groups.push_back(11);
    }
    if (m_bAttackBoxes) groups.push_back(7);
    if (m_bAttackOwnSide && IsUnitGroup(m_iSideGroup)) groups.push_back(m_iSideGroup);
    for (int g : groups) {
        for (CXObj* obj : Snapshot(m_pXObjManager, g)) {
            auto* o = ObjCast<CXPlayer>(obj);
            if (!o || !o->m_bEnable || o->m_fHP == 0 || o == this || !o->m_bCollideBody) continue;
            auto* ob = ObjCast<CXBox>(o);
            if (ob && !ob->m_bHitDebris) continue;
            // A box with target group 0 is open to both sides; any other value must match this
            // side unless own-side hits are on.
            if (ob && !m_bAttackOwnSide && ob->m_iTargetGroup != 0 && ob->m_iTargetGroup != m_iSideGroup) continue;
            const bool bOtherUnit = IsUnitGroup(o->m_iGroup) && o->m_iGroup != m_iSideGroup;
            bool bHit;
            if (m_bAttackOwnSide) {
                if (bOtherUnit) continue;
                float ax, ay, aw, ah, bx, by, bw, bh;
                SetAttackCollideBody(o, this, bx, by, bw, bh, ax, ay, aw, ah);
                bHit = CXCollide::IsRect2D(ax, ay, aw, ah, bx, by, bw, bh) != 0;
            } else if (m_bOBBCollide || o->m_bOBBCollide) {
                bHit = IsOBBCollide(o) != 0;
            } else {
                o->SetBoxCollide();
                bHit = IsAttackCollide(0, o, 1) || IsAttackCollide(1, o, 1);
            }
            if (!bHit) continue;
            // The target is set before the hit message, while the object is still known to have
            // HP.
            if ((bOtherUnit || (ob && ob->m_iBoxType == ID_TYPE_BOX_MECHANIC && ob->m_iSideGroup != m_iSideGroup)) &&
                o->m_fHP > 0)
                m_ppTarget[ID_TARGET_TARGET] = o;
            o->OnSendMessage(MSG_HIT, this);
            m_bAttackHit = 1;
        }
    }
}

// ---- The per-frame script dispatch ----

void CXBox::OnMoveAnimation() {
    // Scripts run only for an active box, but the CXPlayer step at the end runs in either case and
    // after the script, so it works with what the script has set.
    if (!IsDeactive()) {
        const bool bGroup7 = m_iGroup == 7;
        bool bDone = false;
        for (const XBoxScriptRow& r : kBoxScripts) {
            if (m_iType < r.iFirst || m_iType > r.iLast) continue;
            if (r.bGroup7 == bGroup7) (this->*r.fn)();
            // The row counts as handled even when its group condition fails: type 473 in group 7
            // runs no script at all.
            bDone = true;
            break;
        }
        if (!bDone && bGroup7)
            if (BaseAttackScript fn = GetBaseAttackScript(m_iType)) (this->*fn)();
    }
    CXPlayer::OnMoveAnimation();
}

// ---- Mechanic scripts ----

namespace {

// Part offsets of the healthy and damaged layouts.
constexpr float k595Healthy[][2] = {{444, 657}}, k595Damaged[][2] = {{303, 339}};
// Row i - 1 belongs to module i, and both layouts need the same number of rows. The third part
// keeps its place in both.
constexpr float k596Healthy[][2] = {{399, 751}, {762, 716}, {694, 749}};
constexpr float k596Damaged[][2] = {{345, 407}, {765, 401}, {694, 749}};
constexpr float k597Healthy[][2] = {{806, 373}, {419, 750}, {799, 758}, {792, 244}};
constexpr float k597Damaged[][2] = {{601, 246}, {26, 242}, {419, 555}, {413, 256}};

// {sound, frame} of each attack motion.
constexpr int k595M10[][2] = {{30, 4}, {30, 7}, {30, 10}};
// The row counts are passed by hand in the SetMechanicAttack methods, so adding a row here means
// raising the number there.
constexpr int k595M11[][2] = {{73, 1}, {18, 11}, {14, 15}};
constexpr int k596M10[][2] = {{30, 4}, {30, 6}, {30, 8}, {30, 10}, {30, 12}, {30, 14}};
constexpr int k596M11[][2] = {{74, 1}, {18, 12}, {18, 15}, {18, 21}, {40, 23}};
constexpr int k597M10[][2] = {{30, 4}, {30, 7}, {30, 10}, {30, 13}, {30, 16}, {30, 19}};
constexpr int k597M11[][2] = {{63, 1}, {12, 7}, {12, 11}};
constexpr int k597M12[][2] = {{63, 1}, {18, 5}, {18, 7}, {18, 9}};

} // namespace

void CXBox::SetMechanicParts(const float (*healthy)[2], const float (*damaged)[2], int n, bool bAll) {
    // A maximum below 2 is replaced by 1, which avoids a division by zero. The damaged layout
    // starts below 37%: 3600 of 10000 is 36 and damaged, 3700 is still healthy.
    const float full = m_fHPMax < 2 ? 1.0f : static_cast<float>(m_fHPMax);
    const float pct = static_cast<float>(m_fHP) * 100 / full;
    const float (*layout)[2] = pct < 37 ? damaged : healthy;
    for (int i = 1; i <= n; ++i) {
        // Module 0 is left untouched. bAll waives only the check against the current module count;
        // the limit m_iModuleMax holds in either case.
        if (!m_pXModule || (!bAll && i >= m_iModuleCount) || i >= m_iModuleMax) break;
        XPartsModule& p = m_pXModule[i];
        p.vSrcPos = PVRTVec2(layout[i - 1][0], layout[i - 1][1]);
        p.pBitmap = nullptr;
        p.iReserved[0] = 0;
    }
}

void CXBox::SetMechanicMotion(const int (*sounds)[2], int nSounds, bool bRush) {
    for (int i = 0; i < nSounds; ++i)
        SetPlayWave(sounds[i][0], sounds[i][1], 0, 3, -1);
    // Movement is zeroed on each call, so the mechanic stands still for as long as the attack
    // motion runs.
    m_vMoveDelta = PVRTVec3();
    if (bRush) m_bAttackRush = 1;
    // Motion 12 leaves here and keeps its knock-down flag. Motions 10 and 11 clear it first, then
    // roll again on each call that has a live rectangle.
    const int m = GetMotion();
    if (m != 10 && m != 11) return;
    // Knock-down roll of the live attack.
    m_bAttackDown = 0;
    if (!HasLiveAttackRect(*this)) return;
    const XAttack* a = GetXAttack(GetAttackID(m));
    if (a && CXSurface::IsRandom(100, a->fFinishAttack)) m_bAttackDown = m_bAttackDown2 = 1;
}

void CXBox::SetMechanicAttack01() {
    // Leaving early in a hit motion or while not drawn also leaves the part layout as it was, so a
    // change in HP shows only once the script runs again.
    if (m_iType != 595 || IsHitMotion(GetMotion()) || !m_bDraw) return;
    SetMechanicParts(k595Healthy, k595Damaged, 1, true);
    const int m = GetMotion();
    if (m == 10) SetMechanicMotion(k595M10, 3, true);
    if (m == 11) SetMechanicMotion(k595M11, 3, false);
}

void CXBox::SetMechanicAttack02() {
    if (m_iType != 596 || IsHitMotion(GetMotion()) || !m_bDraw) return;
    SetMechanicParts(k596Healthy, k596Damaged, 3, false);
    const int m = GetMotion();
    if (m == 10) SetMechanicMotion(k596M10, 6, true);
    if (m == 11) SetMechanicMotion(k596M11, 5, false);
}

void CXBox::SetMechanicAttack03() {
    if (m_iType != 597 || IsHitMotion(GetMotion()) || !m_bDraw) return;
    SetMechanicParts(k597Healthy, k597Damaged, 4, false);
    const int m = GetMotion();
    if (m == 10) SetMechanicMotion(k597M10, 6, true);
    if (m == 11) SetMechanicMotion(k597M11, 3, false);
    if (m == 12) {
        SetMechanicMotion(k597M12, 4, true);
        // These starts follow the sound frames of motion 12. Three launches of up to three
        // missiles make up to nine per run of the motion.
        if (IsFrameStart(5) || IsFrameStart(7) || IsFrameStart(9)) FireMechanicMissiles();
    }
}

void CXBox::FireMechanicMissiles() {
    std::vector<CXPlayer*> cand;
    // Living opposing units within 1000 are preferred. Only when there are none do bases come in,
    // with indexes 1, 3 and 5 for side 10 and 0, 2 and 4 for side 9.
    if (m_iSideGroup == 9 || m_iSideGroup == 10) {
        for (CXObj* obj : Snapshot(m_pXObjManager, m_iSideGroup == 10 ? 9 : 10)) {
            auto* u = ObjCast<CXPlayer>(obj);
            if (u && u->m_fHP > 0 && Dist3(u->m_vTransform, m_vTransform) < 1000) cand.push_back(u);
        }
        if (cand.empty())
            for (int i = m_iSideGroup == 10 ? 1 : 0; i <= 5; i += 2)
                if (CXPlayer* b = GetBaseByIndex(i)) cand.push_back(b);
    }
    const float s = IsFlip() ? -1.0f : 1.0f;
    const float k = m_vScale.x;
    // Offsets are mirrored by facing and grow with the scale: facing left at scale 0.5, the first
    // missile starts 34 to the left and 61.5 lower in y.
    const PVRTVec3 kOffsets[3] = {{s * 68 * k, -123 * k, -0.15f}, {s * 116 * k, -73 * k, -0.15f},
                                  {-s * 56 * k, -91 * k, 0.15f}};
    for (const PVRTVec3& off : kOffsets) {
        CXShoot* sh = CreateBoxShot(m_iSideGroup == 9 ? 426 : 425, 14, m_vTransform + off);
        // A shot that can't be created is left out and the others still launch.
        if (!sh) continue;
        sh->m_vMoveDelta = PVRTVec3(s * 25, 0, 0);
        // Must come after CreateBoxShot, which has already given the shot the box's full scale.
        sh->m_vScale = m_vScale * 0.5f;
        sh->m_fAP = static_cast<int64_t>(CXGameUIPlayer::GetAbilitiesAP(this, -1));
        sh->m_fHP = m_fHPMax / 4;
        sh->m_fTraceMissileDir = s;
        // The scale comes out as -1, 0 or 1 and the angle as 90 to 179, so missiles of one launch
        // can take different paths.
        sh->m_fLaunchAngleScale = static_cast<float>(std::rand() % 3 - 1);
        sh->m_fLaunchAngle = static_cast<float>(90 + std::rand() % 90);
        sh->m_fTraceMissileY = sh->m_vTransform.y;
        sh->m_bMissile = 1;
        sh->m_iMissileEndTick = 80;
        sh->m_iActiveTick = 15;
        sh->m_fMissileTurn = 0.15f;
        sh->m_iLifeTick = 110;
        sh->m_fRange = 1000;
        sh->m_bRotatePath = 1;
        // No candidate: no target and no draw.
        if (!cand.empty()) {
            // Each missile draws its own candidate, so one launch can split over several targets.
            // HP is checked here because bases joined the list without that test.
            CXPlayer* c = cand[static_cast<size_t>(std::rand()) % cand.size()];
            if (c->m_fHP > 0) sh->m_ppTarget[ID_TARGET_MISSILE] = c;
        }
        sh->SetName("Mechanic01-Shoot-Missile");
        sh->m_bColoredAlpha = 1;
        sh->m_iCreateAppear = 3;
        sh->m_iCreateAppearTick = 3;
        sh->m_iCreateType = m_iCreateType;
        sh->m_bBlockShoot = 0;
        sh->m_bReleaseFX = 1;
        sh->SetFlip(IsFlip());
        sh->SetOwner(this);
        sh->SetShootTargetHierarchy();
        sh->m_iHitType = 0;
        sh->m_bAreaCheck = 0;
        sh->m_iShootMotion = GetMotion();
        sh->m_bAttackDown = 1;
        sh->m_bHitDown = 0;
        sh->m_bAttackDown2 = 1;
        sh->m_bFollowUp = 1;
    }
}

// Gives null when no object is created or it isn't a CXShoot. The shot uses this box's sprite, so
// iMotion must be a motion of that sprite. The caller sets power, life and owner.
CXShoot* CXBox::CreateBoxShot(int iType, int iMotion, PVRTVec3 vPos) {
    auto* s = ObjCast<CXShoot>(CreateObject(iType));
    if (!s) return nullptr;
    s->SetXSprite(m_pXSprite, m_pBitmap);
    s->SetMotion(iMotion);
    s->m_vTransform = vPos;
    s->m_vScale = m_vScale;
    return s;
}

// ---- Uncalled attack-power pickers ----

void CXBox::SetAttackBox101() {
    // Motions outside the switch leave m_fAP as it was. Motion 38, for instance, gives index 2 and
    // so takes m_fBaseAttackAP[2], cut to a whole number.
    int i;
    switch (GetMotion()) {
    case 10:
    case 12:
    case 23: i = 0; break;
    case 11:
    case 22:
    case 24: i = 1; break;
    case 36:
    case 38: i = 2; break;
    case 37:
    case 39: i = 3; break;
    default: return;
    }
    m_fAP = static_cast<int64_t>(m_fBaseAttackAP[i]);
}

// Shares the motion table above, so a change there alters both.
void CXBox::SetAttackBox102() {
    SetAttackBox101();
}
