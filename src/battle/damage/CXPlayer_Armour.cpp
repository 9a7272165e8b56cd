// Armour kinds, the reaction lock, the attacker's own change when its hit lands, the battle-item shield
// against shots and the breaking of parts.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"

#include "battle/core/XBattleWorld.h"
#include "battle/damage/XDamageFx.h"
#include "platform/Log.h"
#include "render/CXTransform.h"
#include "render/XPartsModule.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUISingletons.h"

#include <cmath>
#include <vector>

namespace {

// Gives 0 for a null object or while the singleton does not exist. None of the ids compared below
// is 0, so such an object is simply not recognised.
int GetNameID(const CXObj* p) {
    auto* s = CXGameUISingletons::ms_pSingleton;
    return p && s ? s->GetObjectNameID(p->m_szName) : 0;
}

// Kinds 2 and 3 are left out on purpose of the tests below: IsDisableHitMotion compares them
// itself, 2 on either side and 3 only on the attacker's side.
bool IsArmourKind(int k) {
    return k == 1 || k == 4 || k == 5 || k == 6;
}

// The attacker-change rows by type id: what a landing hit does to the attacker itself.
enum ChangeKind {
    CHANGE_NONE,
    LAUNCH1,
    FULLFRAME_HPBAR,
    BOUNCE_7,
    HOP_12,
    HOP_13,
    LAUNCH2_13,
    LAUNCH2_16,
    RECOIL_39,
    RECOIL_41,
    RECOIL_42
};

// One attack motion per type: the change applies only while the attacker is in iMotion.
struct XChangeRow {
    int iMotion;
    ChangeKind eKind;
};

// An unlisted type gets motion 0 with CHANGE_NONE. The caller must test the kind before the
// motion, or motion 0 would count as a match.
XChangeRow GetChangeRow(int iType) {
    switch (iType) {
    case 3: return {12, LAUNCH1};
    case 177: return {10, LAUNCH1};
    case 4: return {12, FULLFRAME_HPBAR};
    case 7:
    case 207: return {12, BOUNCE_7};
    case 12: return {14, HOP_12};
    case 16: return {12, LAUNCH2_16};
    case 39:
    case 40:
    case 132:
    case 133:
    case 178:
    case 179: return {10, RECOIL_39};
    case 41:
    case 134:
    case 182: return {10, RECOIL_41};
    case 42:
    case 135:
    case 183: return {10, RECOIL_42};
    default: return {0, CHANGE_NONE};
    }
}

} // namespace

const XAttack* CXPlayer::GetCurrentXAttack() {
    return GetXAttack(GetAttackID(-1));
}

// Changes the attacker, not the victim, apart from the victim's HP bar flag. bBounced is both
// input and result: it is raised or left as it came. bNoBounce holds back the launch in the
// bouncing rows, yet bBounced is still set there. pVictim may be null, as SetDamagedShoot passes
// it; the facing test, the HP bar and the box recoil then drop out.
int CXPlayer::SetAttackChangeState(int& bBounced, CXObj* pVictim, int bNoBounce) {
    auto* V = ObjCast<CXPlayer>(pVictim);
    XMotionDamage& own = m_XMotionDamage;
    const float back = IsFlip() ? 1.0f : -1.0f;
    auto hpbar = [&] {
        if (V) V->m_bShowHPBar = 1;
    };
    // A victim behind the attacker changes nothing unless the hit kills.
    if (V && !(V->m_fHitDamage > static_cast<float>(V->m_fHP))) {
        // Distance along the facing direction: an unflipped attacker at x 300 with a victim at 250
        // gets -50 and leaves here. The kill test is strict, so a hit damage equal to the HP does
        // not count as killing.
        float d = V->m_vTransform.x - m_vTransform.x;
        if (IsFlip()) d = -d;
        if (d < 0) return bBounced;
    }
    const int m = GetMotion(), f = GetFrame();
    auto launch2 = [&](float a, float b, float c, float d) {
        // Groups 9 and 10 have a fixed direction whatever way the sprite is flipped; other groups
        // follow the flip. With (30, 15, 25, 22), group 10 gets a jump of (-30, -15) and a
        // following knock-back of (-25, 22), and group 9 gets the x values mirrored. Negative y is
        // upward.
        const float u = m_iGroup == 9 ? -1.0f : m_iGroup == 10 ? 1.0f : (IsFlip() ? -1.0f : 1.0f);
        own.iJumpState = 6;
        own.iHit = 1;
        own.vJump = PVRTVec3(-a * u, -b, 0);
        own.vKnockBackNext = PVRTVec3(-c * u, d, 0);
    };
    // Returns true for a box recoil, which ends the step at once.
    auto recoil = [&](float s, float y, bool bBox) {
        // Clears what is left of an earlier jump or slide first, so that the recoil runs on its
        // own velocity without gravity.
        own.iHit = 1;
        own.iJumpTick = 0;
        own.fSlide = 0;
        own.fJumpGravity = own.fGravityStep = 0;
        own.vJump = PVRTVec3(s * back, y, 0);
        SetMotion(7);
        m_vDrawOffset = PVRTVec3(1, 0, 0);
        m_bJumpRun = 1;
        if (V) {
            // Distance from the attacker to the edge of the victim's box. If it is shorter than
            // the attack's range, the shortfall is stored instead: range 200 and distance 150 give
            // 50.
            const float e = std::fabs(V->m_vTransform.x + V->GetBoxCollide(-1) * V->GetDeltaY(this) - m_vTransform.x);
            m_fRecoilDistance = e;
            // m was read before SetMotion(7), so this finds the range of the attack that landed
            // and not that of the recoil motion.
            const XAttack* a = GetXAttack(GetAttackID(m));
            const float r = a ? a->fMaxDist : 0;
            if (e < r) {
                m_fRecoilDistance = r - e;
                // A killing hit gets past the facing test above, so the victim can be behind here;
                // motion 28 follows only when it is in front.
                const float d = (V->m_vTransform.x - m_vTransform.x) * (IsFlip() ? -1.0f : 1.0f);
                if (d > 0) m_iMotionAfter = 28;
            }
        }
        return bBox;
    };
    const bool bBoxV = V && V->m_iGroup == 7 && (V->m_iBoxKind == 53 || V->m_iBoxKind == 56);
    const XChangeRow row = GetChangeRow(m_iType);
    if (row.eKind != CHANGE_NONE && m == row.iMotion) {
        switch (row.eKind) {
        case LAUNCH1:
            // Set before bNoBounce is looked at, so the caller learns of the bounce even when no
            // launch is given.
            bBounced = 1;
            if (!bNoBounce) {
                // iHit doubles as the guard against a second launch: once it is 1, further hits of
                // the same attack leave the velocity alone and only show the HP bar.
                if (own.iHit == 0) {
                    const float u = IsFlip() ? -1.0f : 1.0f;
                    own.iJumpState = 6;
                    own.iHit = 1;
                    own.vJump = PVRTVec3(-25 * u, -25, 0);
                    own.vKnockBackNext = PVRTVec3(-5 * u, 27, 0);
                }
                hpbar();
            }
            break;
        case FULLFRAME_HPBAR:
            if (f == 1) {
                SetAnimationFullFrameNext();
                hpbar();
            }
            break;
        case BOUNCE_7:
            bBounced = 1;
            if (!bNoBounce && f == 3 && own.iHit == 0) {
                own.iHit = 1;
                own.vJump = PVRTVec3(9 * back, -8, 0);
                SetAnimationFullFrameNext();
                hpbar();
            }
            break;
        case HOP_12:
            if (f == 2) {
                SetAnimationFullFrameNext();
                if (own.iHit == 0) {
                    own.iHit = 1;
                    own.vJump = PVRTVec3(9 * back, -8, 0);
                    m_bHitTaken = 1;
                }
                hpbar();
            }
            break;
        case LAUNCH2_16:
            bBounced = 1;
            if (!bNoBounce && f >= 10) {
                if (own.iHit == 0) launch2(30, 15, 25, 22);
                hpbar();
            }
            break;
        case RECOIL_39:
            if (V) {
                // The comma expression runs the recoil, drops its result and returns bBounced
                // unchanged, so nothing after the switch runs.
                if (bBoxV && own.iHit == 0) return recoil(7, -4, true), bBounced;
                hpbar();
            }
            break;
        case RECOIL_41:
        case RECOIL_42: {
            // Off a crushing or defence box at once; off units from the 2nd (41) or 6th (42) landed hit.
            const bool b41 = row.eKind == RECOIL_41;
            const float y = b41 ? -3.0f : -8.0f;
            if (bBoxV && own.iHit == 0) return recoil(b41 ? 4.0f : 8.0f, y, true), bBounced;
            if (own.iHitCount >= (b41 ? 2 : 6)) {
                // Against units the recoil's result is ignored and the step goes on to the HP bar.
                if (own.iHit == 0) recoil(8, y, false);
                hpbar();
            }
            break;
        }
        default: break;
        }
    }
    // Types 13 and 127 have two rows, one per motion.
    if (m_iType == 13 || m_iType == 127) {
        if (m == 11 && f == 3) {
            SetAnimationFullFrameNext();
            if (own.iHit == 0) {
                own.iHit = 1;
                own.vJump = PVRTVec3(6 * back, -10, 0);
                m_bHitTaken = 1;
            }
            hpbar();
        } else if (m == 12) {
            bBounced = 1;
            if (!bNoBounce && f >= 4) {
                // The same velocities as LAUNCH1, but launch2 takes the direction from the group
                // first.
                if (own.iHit == 0) launch2(25, 25, 5, 27);
                hpbar();
            }
        }
    }
    // Impulse flags of a walking, running or back-walking attacker.
    const bool ALLOW =
        (m_iPlayerType != 1 && m_iPlayerType != 2) || m_iType == 47 || m_iType == 52 || m_iType == 53 || m_iType == 57;
    // Player types 1 and 2 are shut out except for the four listed types. Motion 28 passes
    // whatever m_fJumpWord holds, while 2 and 3 need it to be 0.
    if (ALLOW && (m == 28 || ((m == 2 || m == 3) && m_fJumpWord == 0))) {
        const bool bStanding = IsJumpingAir(0) == 0;
        // A queued motion or a unit in the air gets no step flag.
        if (bStanding && m_iNextMotion == 0) {
            if (m == 28)
                m_bBackWalkStep = 1;
            else if (m == 3)
                m_bRunStep = 1;
            else
                m_bWalkStep = 1;
        }
    }
    return bBounced;
}

// Returns the armour kind in force, or 0 for none. Outside an attack only m_iInvincible counts.
// During an attack the power tick comes first and gives kind 1, then m_iInvincible, then the
// attack's own kind.
int CXPlayer::IsAttackInvincible() {
    if (!IsAnimationAttack(-1)) return IsArmourKind(m_iInvincible) ? m_iInvincible : 0;
    if (!m_pXStatePlayer) return 0;
    const XAttack* a = GetCurrentXAttack();
    const int k = a ? a->iInvincibleID : 0;
    const int fr = a ? a->iFinishStart : 0;
    if (m_iPowerTick != 0) return 1;
    const int K = m_iInvincible != 0 ? m_iInvincible : k;
    if (!IsArmourKind(K)) return 0;
    if (fr == 0 || m_iInvincible != 0) return K;
    // Armour from the attack itself starts at iFinishStart: kind 4 with a start of 12 gives 0 at
    // frame 11 and 4 at frame 12. A start of 0 covers the whole attack, and m_iInvincible has
    // already returned without waiting.
    if (GetFrame() < fr) return 0;
    if (k != 1) return K;
    // Kind 1 needs an attack box in addition to the frame; the other kinds do not.
    return IsAttackCollideBox() ? K : 0;
}

// Returns 1 when this unit keeps its motion under the hit and 0 when it reacts. Shots are settled
// first, then blocking attacks of kind 2, then armour, and the guard flag counts only where there
// is no armour.
int CXPlayer::IsDisableHitMotion(CXObj* pAttacker) {
    if (m_bNoHitMotion) return 1;
    auto* A = ObjCast<CXPlayer>(pAttacker);
    if (!A) return 0;
    auto event10 = [&] {
        XAttackDamage ev;
        ev.pAttacker = A;
        OnCreateID(ID_CREATE_FX_HIT, &ev);
    };
    if (A->IsGroupShoot()) {
        if (IsAttackInvincible() == 0) return 0;
        const CXPlayer* o = A->GetOwner();
        // Two ways through the armour besides the reflect tick: the shot's own armour kind, or an
        // owner of player type 2 or 3.
        const bool P = IsArmourKind(A->m_iInvincible);
        const bool T = P || (o && (o->m_iPlayerType == 2 || o->m_iPlayerType == 3));
        const bool W = A->m_iReflectTick != 0;
        event10();
        // Full damage-in mode keeps the armour standing even against a shot that would get
        // through.
        if (m_bFullDamageInMode) return 1;
        if (!W && !T) return 1;
        // A shot that gets through only by its owner's type leaves the pierced mark unset.
        if (W || P) m_bArmourPierced = 1;
        plat::LogDebug("IsAttackInvincible, %d", static_cast<int>(A->m_iType));
        return 0;
    }
    if (!A->IsGroupPlayer()) return 0;
    const XAttack* va = IsAnimationAttack(-1) ? GetCurrentXAttack() : nullptr;
    // Must come before the armour test, because kind 2 is no armour kind there. Only an attacker
    // whose current attack is also kind 2 breaks the block.
    if (va && va->iInvincibleID == 2) {
        event10();
        if (!A->IsAnimationAttack(-1) || !A->m_pXStatePlayer) return 1;
        const XAttack* aa = A->GetCurrentXAttack();
        if (aa && aa->iInvincibleID == 2) {
            plat::LogDebug("IsAttackBlockingMotion, %d", static_cast<int>(A->m_iType));
            return 0;
        }
        return 1;
    }
    if (IsAttackInvincible() == 0) return m_bGuard ? 1 : 0;
    event10();
    const bool bAttacking = A->IsAnimationAttack(-1) != 0;
    const XAttack* aa = bAttacking ? A->GetCurrentXAttack() : nullptr;
    const int ak = aa ? aa->iInvincibleID : 0;
    // The attacker gets through with armour of its own, with an attack of kind 2 or 3, or with
    // player type 2 or 3 while attacking.
    const bool O = A->IsAttackInvincible() != 0 || (bAttacking && (ak == 3 || ak == 2)) ||
                   (bAttacking && (A->m_iPlayerType == 2 || A->m_iPlayerType == 3));
    if (m_bFullDamageInMode) return 1;
    if (!O) return 1;
    // Both sides are marked only when armour meets armour; getting through by attack kind or
    // player type marks neither.
    if (A->IsAttackInvincible() != 0) {
        m_bArmourPierced = 1;
        A->m_bArmourPierced = 1;
    }
    plat::LogDebug("IsAttackInvincible, %d", static_cast<int>(A->m_iType));
    return 0;
}

// Returns 1 only if a shield effect was found and used up by this shot. The shot must have one of
// the listed name ids or be an item attack, and m_bItemShield must be set.
int CXPlayer::IsPlayerHitShootAbility(CXObj* pShot) {
    auto* A = ObjCast<CXPlayer>(pShot);
    if (!A) return 0;
    const int id = GetNameID(A);
    const bool SPECIAL = id == 150 || (id >= 213 && id <= 218);
    if (!(SPECIAL || A->m_bItemAttack) || !m_bItemShield || !m_pXObjManager) return 0;
    // Over a copy: the burst below adds an object to the list.
    const std::vector<CXObj*> objs = m_pXObjManager->m_listObj[13];
    for (CXObj* o : objs) {
        auto* fx = ObjCast<CXPlayer>(o);
        // The shield is recognised by type, name id and the unit it follows, so another unit's
        // shield in the same list is passed over.
        if (!fx || fx->m_iType != 619 || GetNameID(fx) != 41 || fx->GetFollowed() != this) continue;
        if (CXPlayer* burst = CreateFx(619, 616, 0, PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z - 0.15f))) {
            burst->m_XRenderDESC.iBlend = 3;
            burst->m_XRenderDESC.fAlpha = 255;
            burst->m_vScale = fx->m_vScale;
            burst->SetFlip(IsFlip());
            // A deactivated unit gets a burst that follows nobody; otherwise the burst follows the
            // unit and takes its slave slot.
            if (m_iState == STATE_DEACTIVE)
                burst->SetFollowed(nullptr);
            else {
                burst->SetFollowed(this);
                m_ppTarget[ID_TARGET_SLAVE] = burst;
            }
            // Half the body width towards the facing side: a width of 80 gives 40, or -40 when
            // flipped.
            const float ox = 0.5f * m_vCollide.x * (IsFlip() ? -1.0f : 1.0f);
            burst->m_vLinkOffset = PVRTVec3(ox, -0.5f * m_vCollide.y, -0.15f);
            damage_fx::SetLife(burst, 0, 0, 1, 1);
        }
        // The shield is spent even if no burst could be created. The return below ends the search,
        // so one shot uses up one shield.
        fx->OnSendMessage(MSG_REMOVE, nullptr);
        fx->m_bDrawReady = 0;
        m_iReflectTick = 1;
        m_bSkipEmptyHit = 1;
        m_iReflectHoldTick = 1;
        m_iReflectHoldTicks = 30;
        return 1;
    }
    return 0;
}

void CXPlayer::SetXParts() {
    const XStatePlayer* row = m_pXStatePlayer;
    if (!row || !row->pXParts) return;
    // HP in percent; a maximum of 0 counts as 0 percent instead of dividing by zero.
    const float p = m_fHPMax != 0 ? static_cast<float>(m_fHP) * 100.0f / static_cast<float>(m_fHPMax) : 0;
    for (int j = 0; j < row->iPartsMax; ++j) {
        const XParts& part = row->pXParts[j];
        // While the lock is set, only parts 176 and 177 can still break.
        if (m_fPartsLock != 0 && part.iID != 176 && part.iID != 177) continue;
        if (part.iID < 0) continue;
        // Scripts free modules: a part row without its module has nothing to break.
        if (!m_pXModule || j >= m_iModuleCount) continue;
        XPartsModule& mod = m_pXModule[j];
        if (mod.bDisable) continue;
        // The threshold is a strict percentage: at 300 of 1000 HP, p is 30, so a part with 40
        // breaks and one with 30 stays. A part with threshold 0 breaks only at no HP and with
        // m_fPartsZeroBreak set.
        const bool bBreak = part.fHP != 0 ? p < part.fHP : (m_fPartsZeroBreak != 0 && p <= 0);
        if (!bBreak) continue;
        mod.fScaleX = part.sx;
        mod.fScaleY = part.sy;
        mod.iBlend = 0;
        // The test above skips disabled modules, so this also keeps a part from breaking and
        // raising its effect again on the next call.
        mod.bDisable = 1;
        if (part.iID != 0) {
            XAttackDamage ev;
            // Part ids start at 1 and the effect parameter at 0, so part 176 sends 175. Part id 0
            // breaks without an effect.
            ev.iParam = part.iID - 1;
            OnCreateID(ID_CREATE_FX_PARTS01, &ev);
        }
    }
}

void CXPlayer::OnObjectItemHit(CXObj* pObj) {
    auto* o = ObjCast<CXPlayer>(pObj);
    if (!o) return;
    const int m = o->GetMotion();
    // Accepts every third motion from 261 to 288: 261, 264 and so on up to 288. The drop is raised
    // on the object passed in, not on this unit.
    if (m < 261 || m > 288 || (m - 261) % 3 != 0) return;
    XAttackDamage ev;
    ev.fAP = 1.0f;
    o->OnCreateID(ID_CREATE_FX_PARTS_DROP, &ev);
}
