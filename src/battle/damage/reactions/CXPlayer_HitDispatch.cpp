// The hit reaction chain: the dispatch by the attacker's type id, the battle-item shots, the bounce of a
// lying unit, the knock-down after too many hits, the box reactions and the motion-class predicates.
#include "battle/core/CXPlayer.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXShoot.h"
#include "platform/Log.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"
#include "state/CXGameUISingletons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr int P = CXPlayer::SCRIPT_PLAYER, E = CXPlayer::SCRIPT_ENEMY;
// Valid ids are 0-247. A larger type gets an empty row and is left to the special reactions.
constexpr int kUnitTypes = 248;

// The defaults matter: a type that BuildUnitTable does not fill, such as 63 or 181, keeps
// SCRIPT_NONE and so counts as having no member.
struct XHitDispatchRow {
    int iFamily = CXPlayer::SCRIPT_NONE;
    int iNumber = 0;
    int iCheck = 0;
};

bool AnyOf(int v, std::initializer_list<int> l) {
    return std::find(l.begin(), l.end(), v) != l.end();
}

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool IsLying(int m) {
    return m == 35 || m == 36 || m == 39 || m == 40 || m == 44 || m == 45;
}

// Unit type id -> reaction member; a member without an id-check argument always tests its ids, and is
// given 1 here.
std::array<XHitDispatchRow, kUnitTypes> BuildUnitTable() {
    std::array<XHitDispatchRow, kUnitTypes> t{};
    // Pairs consecutive types with consecutive members: same(120, 127, E, 15, 1) sends type 120 to
    // member 15 and type 127 to member 22.
    auto same = [&t](int lo, int hi, int fam, int first, int check) {
        for (int i = lo; i <= hi; ++i)
            t[i] = {fam, first + (i - lo), check};
    };
    // Sends the whole range to one member, for types that share a reaction.
    auto all = [&t](int lo, int hi, int fam, int num, int check) {
        for (int i = lo; i <= hi; ++i)
            t[i] = {fam, num, check};
    };
    same(1, 13, P, 1, 1);
    same(14, 25, P, 14, 1);
    t[26] = {E, 24, 1};
    // Indexed by type minus 27, so type 30 takes entry 3, which is member 16. The order has to
    // match the HERO_FORWARD list, which names the same targets.
    constexpr int k27[] = {25, 60, 61, 16, 19, 70, 17, 9, 18, 26, 51, 32, 27, 28, 29, 30, 31, 105};
    for (int i = 0; i < 18; ++i)
        t[27 + i] = {E, k27[i], 0};
    // Member 13 lists only id 13, so type 45 needs the check off to be answered there.
    t[45] = {P, 13, 0};
    same(46, 57, P, 46, 1);
    // Type 58 has no hero member of its own, which is why the runs of hero numbers stop at 57 and
    // start again at 59.
    t[58] = {E, 80, 0};
    same(59, 62, P, 59, 1);
    same(106, 110, E, 1, 1);
    t[111] = {E, 6, 1};
    t[112] = {E, 7, 1};
    t[113] = {E, 8, 1};
    t[114] = {E, 9, 1};
    t[115] = {E, 10, 1};
    same(116, 119, E, 11, 1);
    same(120, 127, E, 15, 1);
    same(128, 129, E, 23, 1);
    same(130, 137, E, 25, 1);
    all(138, 139, E, 33, 1);
    t[140] = {E, 15, 1};
    t[141] = {E, 4, 1};
    same(142, 149, E, 37, 1);
    t[150] = {E, 14, 1};
    t[151] = {E, 37, 1};
    // Both ids are in member 15's own list, so they pass with the check on, unlike the types from
    // 195 to 209 below.
    t[152] = t[154] = {P, 15, 1};
    t[153] = t[180] = {E, 13, 1};
    same(155, 157, E, 50, 1);
    same(158, 164, E, 53, 1);
    same(165, 166, E, 60, 1);
    same(167, 171, E, 62, 1);
    t[172] = {E, 67, 1};
    t[173] = {E, 68, 1};
    t[174] = {E, 69, 1};
    t[175] = {E, 70, 1};
    t[176] = {E, 71, 1};
    t[177] = {E, 72, 1};
    t[178] = {E, 27, 1};
    t[179] = {E, 28, 1};
    t[182] = {E, 29, 1};
    t[183] = {E, 30, 1};
    t[185] = {E, 80, 1};
    same(186, 192, E, 81, 1);
    t[193] = {E, 32, 1};
    all(195, 197, P, 1, 0);
    all(198, 200, P, 2, 0);
    all(201, 202, P, 3, 0);
    all(203, 204, P, 4, 0);
    t[209] = {P, 4, 0};
    all(205, 206, P, 6, 0);
    all(207, 208, P, 7, 0);
    same(210, 213, E, 105, 1);
    all(215, 228, E, 110, 1);
    t[230] = {E, 125, 1};
    all(231, 236, E, 126, 1);
    all(237, 241, E, 132, 1);
    t[243] = {E, 132, 1};
    t[242] = {E, 137, 1};
    all(244, 247, E, 139, 1);
    return t;
}

const std::array<XHitDispatchRow, kUnitTypes>& UnitTable() {
    // Built on the first call and kept, so later lookups cost only an index.
    static const std::array<XHitDispatchRow, kUnitTypes> t = BuildUnitTable();
    return t;
}

// A member's number as its name writes it ("06" is six).
constexpr int Decimal(const char* s) {
    // Works on the spelling because the macros below need "08" for the method name, and 08 is not
    // a valid integer literal. The string must hold digits only.
    int v = 0;
    for (; *s; ++s)
        v = v * 10 + (*s - '0');
    return v;
}

// Every member the unit table names; the bases' members are the base family's.
using HR = CXPlayer::HitReaction;
std::array<HR, 63> BuildHeroMembers() {
    // Slots without an M entry stay null, and the dispatch takes null as "no reaction". Heroes
    // 26-45 are left out on purpose: their rows in the unit table name other members.
    std::array<HR, 63> a{};
#define M(n) a[Decimal(#n)] = &CXPlayer::SetPlayerHit##n;
    M(01) M(02) M(03) M(04) M(05) M(06) M(07) M(08) M(09) M(10) M(11) M(12) M(13) M(14) M(15) M(16) M(17) M(18)
    M(19) M(20) M(21) M(22) M(23) M(24) M(25) M(46) M(47) M(48) M(49) M(50) M(51) M(52) M(53) M(54) M(55) M(56)
    M(57) M(59) M(60) M(61) M(62)
#undef M
    return a;
}
std::array<HR, 140> BuildEnemyMembers() {
    // The size is the highest member number plus one. A new row in the unit table also needs its M
    // entry here, or its lookup gives null and the hit goes unanswered.
    std::array<HR, 140> a{};
#define M(n) a[Decimal(#n)] = &CXPlayer::SetEnemyHit##n;
    M(01) M(02) M(03) M(04) M(05) M(06) M(07) M(08) M(09) M(10) M(11) M(12) M(13) M(14) M(15) M(16) M(17) M(18)
    M(19) M(20) M(21) M(22) M(23) M(24) M(25) M(26) M(27) M(28) M(29) M(30) M(31) M(32) M(33) M(37) M(38) M(39)
    M(40) M(41) M(42) M(43) M(44) M(50) M(51) M(52) M(53) M(54) M(55) M(56) M(57) M(58) M(59) M(60) M(61) M(62)
    M(63) M(64) M(65) M(66) M(67) M(68) M(69) M(70) M(71) M(72) M(80) M(81) M(82) M(83) M(84) M(85) M(86) M(87)
    M(90) M(93) M(96) M(98) M(100) M(102) M(105) M(106) M(107) M(108) M(110) M(125) M(126) M(132) M(137) M(139)
#undef M
    return a;
}

int NameID(const CXObj* p) {
    auto* s = CXGameUISingletons::ms_pSingleton;
    // Without an object or the singleton the id is 0, which matches none of the ids the callers
    // compare with.
    return p && s ? s->GetObjectNameID(p->m_szName) : 0;
}

// The knock-down flight motion of a blast or a thrown body: 35, 44 or 45.
int KnockDownMotion(CXPlayer& v) {
    // Gives 35 half the time and 44 or 45 a quarter each. The last two also set m_bDownVariant,
    // which ResetParamsHitMotion uses up later.
    int r = 35;
    if (CXSurface::IsRandom(100, 50)) {
        r = 44;
        v.m_bDownVariant = 1;
        if (CXSurface::IsRandom(100, 50)) r = 45;
    }
    v.SetPlayerHitEnableFrame(r);
    return r;
}

float WeightLift(const CXPlayer& v) {
    // Added to an upward, negative speed, so weight takes height away: at weight 200 a launch of
    // -20 becomes -17. The effect stops growing at 5 either way.
    return std::clamp(0.03f * (v.m_fWeight - 100), -5.0f, 5.0f);
}

} // namespace

// Number 0 is refused like one past the end, so an empty row gives null instead of a member.
CXPlayer::HitReaction CXPlayer::GetHitReaction(int iFamily, int iNumber) {
    static const std::array<HR, 63> kHero = BuildHeroMembers();
    static const std::array<HR, 140> kEnemy = BuildEnemyMembers();
    if (iFamily == SCRIPT_PLAYER && iNumber >= 1 && iNumber < static_cast<int>(kHero.size())) return kHero[iNumber];
    if (iFamily == SCRIPT_ENEMY && iNumber >= 1 && iNumber < static_cast<int>(kEnemy.size())) return kEnemy[iNumber];
    return nullptr;
}

CXPlayer::XAttackScriptRow CXPlayer::GetHitDispatchRow(int iType) {
    if (iType < 0 || iType >= kUnitTypes) return XAttackScriptRow{SCRIPT_NONE, 0, 0};
    const XHitDispatchRow& r = UnitTable()[iType];
    return XAttackScriptRow{r.iFamily, r.iNumber, r.iCheck};
}

// Finds the fighter behind the hit and lets its type pick the reaction. iRes carries the motion in
// and out, and it stays untouched where no reaction runs.
void CXPlayer::SetPlayerHits(CXObj* pAttacker, float fDir, int& iRes) {
    auto* A = ObjCast<CXPlayer>(pAttacker);
    if (!A) return;
    CXPlayer* S = nullptr;
    CXShoot* shot = nullptr;
    if (A->m_iGroup == 7 || A->IsGroupPlayer() || A->m_iGroup == 13) {
        // A thrown body only brings up the HP bar here; its knock-down is handled in
        // SetPlayerHitBasic.
        if (A->m_bThrown) {
            m_bShowHPBar = 1;
            return;
        }
        S = A;
    } else if (A->IsGroupShoot()) {
        shot = ObjCast<CXShoot>(A);
        // A shot made by group 7 is treated as ownerless even if it has an owner, so the shooter's
        // side decides its reaction below: 9 and 10 take one box member, 7 the other, and other
        // sides take none.
        S = A->m_iCreatorGroup == 7 ? nullptr : A->GetOwner();
        if (!S) {
            if (A->m_iCreatorGroup == 7) m_bShowHPBar = 1;
            const int side = shot ? shot->m_iShooterGroup : 0;
            if (side == 9 || side == 10)
                SetBoxHit02(A, shot, fDir, iRes);
            else if (side == 7)
                SetBoxHit01(A, shot, fDir, iRes);
            return;
        }
    } else {
        return;
    }
    // Stands after the ownerless shots, so the delay does not hold those back.
    if (m_fDamagedAPDelay != 0) return;
    if (S->IsGroupPlayer()) {
        const XAttackScriptRow r = GetHitDispatchRow(S->m_iType);
        // The attacker handed on is the fighter, with the shot beside it or null for a body
        // strike. A row that names a member with no entry does not fall through to the special
        // reactions, since those need an empty row.
        if (HitReaction f = GetHitReaction(r.iFamily, r.iNumber)) (this->*f)(S, shot, fDir, iRes, r.iCheck);
        // The special units past the table: their reaction looks at the attacker's own motion, not the shot.
        else if (SpecialHit g = r.iFamily == SCRIPT_NONE ? GetSpecialHit(S->m_iType) : nullptr)
            (this->*g)(S, fDir, iRes);
        // A body strike of the rush fighters (heroes 09 and 10) that took signs the hit: their impact
        // frame then holds a moment longer.
        if (!shot && iRes > 0 && (S->m_iType == 9 || S->m_iType == 10)) S->m_iAirCount = 1;
    } else if (S->m_iGroup == 7) {
        // Bases 541-552 have reactions of their own (548 none).
        if (S->m_iType >= 541 && S->m_iType <= 552) {
            if (BaseHitReaction f = GetBaseHitReaction(S->m_iType)) (this->*f)(S, shot, fDir, iRes);
            // Returns even when the type has no reaction, so 548 does not drop into the box rules.
            return;
        }
        SetBoxHits(S, shot, fDir, iRes);
    } else if (S->m_iGroup == 13) {
        SetBoxHits(S, shot, fDir, iRes);
    }
}

namespace {

// The plain push of boxes and box shots: false when the gates refuse it.
bool BoxPlainHit(CXPlayer& v, CXObj* pAttacker, float fDir, int& iRes) {
    XMotionDamage& d = v.m_XMotionDamage;
    // Set before the gates, so the attack motion is recorded even for a hit that is then refused.
    v.m_iHitAttackMotion = 10;
    if (v.GetMotion() == 39 || v.GetMotion() == 40) return false;
    // Both gates can make the attacker the unit's target while refusing its hit.
    if (v.IsTargetMotionDamaged(pAttacker, 9) || v.IsAnimationDamagedHit(pAttacker)) return false;
    v.m_bHitTaken = v.m_bAnimationHit = 1;
    iRes = v.m_iBoxCollideType == 1 || v.m_iBoxCollideType == 2 ? 33 : 32;
    // Counts only hits that land while an earlier reaction is still running. The first hit of a
    // series starts iHit and leaves the count alone.
    if (d.iHit != 0) ++d.iHitCount;
    d.iHit = 1;
    d.fSlide = d.fJumpGravity = d.fGravityStep = 0;
    d.iJumpState = 1;
    d.vJump.x = 7 * fDir;
    // Needs the push already in place: in the air 7 becomes 8.75, and the motion becomes 33
    // whatever was picked above.
    if (v.IsJumpingAir(0)) v.SetTargetAirDamaged(iRes, 1);
    // Drops a queued attack so that it does not play once the reaction is over.
    if (v.m_iNextMotion != 0 && v.IsAnimationAttack(v.m_iNextMotion)) v.m_iNextMotion = 0;
    return true;
}

} // namespace

void CXPlayer::SetBoxHit01(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iRes) {
    // The common step runs only for an accepted hit and only after iRes is final, because it reads
    // the motion to judge the snap and the armour.
    if (BoxPlainHit(*this, pAttacker, fDir, iRes))
        SetPlayerHitEnableDistance(pAttacker, pShot, iRes, 0, PVRTVec3(), m_XMotionDamage);
}

void CXPlayer::SetBoxHit02(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iRes) {
    SetBoxHit01(pAttacker, pShot, fDir, iRes);
}

void CXPlayer::SetBoxHits(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iRes) {
    auto* A = ObjCast<CXPlayer>(pAttacker);
    if (!A) return;
    XMotionDamage& d = m_XMotionDamage;
    // A shot's own motion wins, then a nonzero iRes, and the attacker's current motion is the last
    // resort.
    const int m = pShot ? pShot->m_iShootMotion : iRes != 0 ? iRes : A->GetMotion();
    auto shotTarget = [&] {
        if (pShot && m_fHP != 0) pShot->m_ppTarget[ID_TARGET_TARGET] = this;
    };
    if (A->m_iGroup == 7) {
        const int t = A->m_iType;
        // Only these pairs of type and motion get the plain push. Other group 7 attackers go
        // straight to the common step with the iRes they came with.
        const bool bRow = (In(t, 493, 497) && m == 1) || (t == 484 && m == 2);
        if (bRow) {
            // Set before the gates, so the shot takes this unit as its target even when the hit is
            // refused.
            if (In(t, 493, 497)) shotTarget();
            if (!BoxPlainHit(*this, A, fDir, iRes)) return;
            m_bShowHPBar = 1;
        }
        SetPlayerHitEnableDistance(A, pShot, iRes, 0, PVRTVec3(), d);
        return;
    }
    if (A->m_iGroup != 13) return;
    const int id = NameID(A);
    if (id == 231 || id == 232) {
        shotTarget();
        m_iHitAttackMotion = 10;
        if (GetMotion() == 39 || GetMotion() == 40) return;
        if (IsTargetMotionDamaged(A, 9) || IsAnimationDamagedHit(A)) return;
        m_bHitTaken = m_bAnimationHit = 1;
        if (d.iHit != 0) ++d.iHitCount;
        iRes = 35;
        d.iHit = 1;
        d.fSlide = 0;
        // Replaces the whole push with a steep launch: 10 along the hit and 20 upward.
        d.vJump = PVRTVec3(10 * fDir, -20, 0);
        d.fJumpGravity = d.fGravityStep = 0;
        d.iJumpState = 1;
        // In the air this turns 35 into 33, and the test on iRes below depends on it: id 231 then
        // leaves no status mark, while id 232 does in both cases.
        if (IsJumpingAir(0)) SetTargetAirDamaged(iRes, 1);
        if (m_iNextMotion != 0 && IsAnimationAttack(m_iNextMotion)) m_iNextMotion = 0;
        m_bShowHPBar = 1;
        if (id == 232 || iRes == 35) {
            m_bStatusHit = 1;
            // Depends on the tick the hit falls on, so about one hit in four touches the flag.
            if (m_iCurTick % 4 == 0) d.bAirLaunch = m_fWeight <= 200 ? 1 : 0;
        }
    }
    SetPlayerHitEnableDistance(A, pShot, iRes, 0, PVRTVec3(), d);
}

void CXPlayer::SetPlayerHitShoot(CXObj* pAttacker, float fDir, int& iRes) {
    auto* A = ObjCast<CXPlayer>(pAttacker);
    if (!A || !A->IsGroupShoot()) return;
    XMotionDamage& d = m_XMotionDamage;
    // A unit already hit and moving vertically only shows its bar, so a second shot cannot restart
    // the flight.
    if (iRes != 0 && d.vJump.y != 0) {
        m_bShowHPBar = 1;
        return;
    }
    const int id = NameID(A);
    // Returns false if a gate refuses the hit, with iRes unchanged, so that the id 219 branch can
    // leave the shot alone.
    auto plain = [&]() -> bool {
        if (IsTargetMotionDamaged(A, 9) || IsAnimationDamagedHit(A)) return false;
        m_bHitTaken = m_bAnimationHit = 1;
        iRes = m_iBoxCollideType == 1 || m_iBoxCollideType == 2 ? 33 : 32;
        d.vJump.x = 10 * fDir;
        d.iHit = 1;
        d.iHitTicks = 120;
        d.iJumpState = 1;
        // Unlike the box push, this passes 0, so the jump tick, slide and gravity keep their
        // values. The push of 10 becomes 12.5 in the air.
        if (IsJumpingAir(0)) SetTargetAirDamaged(iRes, 0);
        if (m_iNextMotion != 0 && IsAnimationAttack(m_iNextMotion)) m_iNextMotion = 0;
        m_bGuard = 0;
        m_bShowHPBar = 1;
        return true;
    };
    if (id == 150 || id == 153 || id == 154 || In(id, 213, 218) || id == 221) {
        // The blast lands on a lying unit only once its reaction has run ten ticks.
        const bool bLand = IsLying(GetMotion())
                               ? m_ppTarget[ID_TARGET_TARGET].Get() != A && d.iHit > 9
                               : d.vJump.y == 0;
        // Refused before anything on the unit is changed, the guard included.
        if (!bLand) return;
        m_bHitTaken = m_bAnimationHit = 1;
        iRes = m_iBoxCollideType == 1 || m_iBoxCollideType == 2 ? 33 : 32;
        if (d.iHit != 0) ++d.iHitCount;
        iRes = KnockDownMotion(*this);
        d.Reset();
        m_iHitMotionPending = 0;
        d.vJump.x = 10 * fDir;
        d.iHit = 1;
        d.iHitTicks = 120;
        d.vJump.z = 0;
        // Weight 100 leaves the full -20; weight 200 gives -17.
        d.vJump.y = -20 + WeightLift(*this);
        d.iJumpState = 1;
        if (m_iNextMotion != 0 && IsAnimationAttack(m_iNextMotion)) m_iNextMotion = 0;
        m_bGuard = 0;
        m_bShowHPBar = 1;
    } else if (id == 155 || id == 156) {
        // These ids break the guard and show the bar, but give no motion.
        m_bGuard = 0;
        m_bShowHPBar = 1;
    } else if (id == 157 || id == 158) {
        if (IsGroupPlayer()) {
            // A unit that already has a rebirth group leaves here, without even the plain push.
            if (m_iRebirthGroup != 0) return;
            if (!m_iConvertLock && !m_bStageTarget && !m_iConvertBlock) {
                m_fSuitsLifeMax = m_fSuitsLifeBonus = 0;
                m_iInfected = 1;
                m_iRebirthCount = 1;
                // Group 10 is sent to 9 and any other group to 10.
                m_iRebirthGroup = m_iGroup == 10 ? 9 : 10;
                // One time in ten the change is taken back and the unit becomes a stage target
                // instead, so the fields set just above are cleared again.
                if (CXSurface::IsRandom(100, 10)) {
                    m_iRebirthGroup = 0;
                    m_bStageTarget = 1;
                    m_iInfected = 0;
                    m_iRebirthCount = 0;
                }
            }
        }
        plain();
    } else if (id == 219) {
        // If the hit is refused, the shot flies on and can still strike.
        if (!plain()) return;
        // The base weapon's shot flies off on its trace-missile arc (its own flight step) and stops hitting.
        if (auto* S = ObjCast<CXShoot>(A)) {
            S->m_bMissileHoming = 0;
            S->m_fTraceMissileDir = fDir;
            // Ends 20 ticks from the shot's present tick.
            S->m_iMissileEndTick = static_cast<int32_t>(S->m_iCurTick + 20);
            S->m_vRotate = PVRTVec3();
            // Ranges from -1 to 1.9 in steps of 0.1; the launch angle below ranges from 90 to 179.
            S->m_fLaunchAngleScale = static_cast<float>(std::rand() % 30) * 0.1f - 1;
            S->m_bEnableHit = 0;
            S->m_fLaunchAngle = static_cast<float>(std::rand() % 90 + 90);
        }
        m_bGuard = 0;
        m_bShowHPBar = 1;
    }
}

void CXPlayer::SetPlayerHitDown(CXObj* pAttacker, float fDir, int& iRes) {
    auto* A = ObjCast<CXPlayer>(pAttacker);
    if (!A || !IsGroupPlayer() || !IsLying(GetMotion())) return;
    XMotionDamage& d = m_XMotionDamage;
    const VXSPRITE* s = m_pXSprite;
    const int m = GetMotion();
    // The lying motion must have reached its last frame: with 8 frames, frame 7. Without sprite
    // data the test is skipped.
    if (s && s->pMotion && m < s->nSprCount - 1 && GetFrame() < s->pMotion[m].nFrameCount - 1) return;
    bool bFloor;
    if (m_iFloor == 1 && m_fFloorY != 0 && m_vTransform.y < m_fFloorY)
        bFloor = false;
    else if (m_iFloor == 1 && std::fabs(m_vMoveDelta.y) < 0.0001f && std::fabs(d.vJump.y) < 0.0001f)
        bFloor = true;
    else
        bFloor = m_vTransform.y >= c_fGround - m_fAir;
    if (!bFloor) return;
    // Three blows in a row can bounce the unit. The fourth only clears the count, so a fifth can
    // bounce it again.
    if (m_iDownBounce > 2) {
        m_iDownBounce = 0;
        return;
    }
    if ((A->IsGroupShoot() && A->m_iReflectTick != 0) || d.iHit == 0) return;
    // Must be 0 for the call below, which will not knock down a motion that already counts as
    // lying, and so that 0 afterwards means the roll of 30 in 100 failed.
    iRes = 0;
    SetTargetHitDamaged(A, fDir, 0, iRes, 0, 30);
    if (iRes == 0) {
        // The bounce reuses the leftover push within limits, and a push of 0 stays 0. After the
        // halving below, x = 2 becomes 5 and then 2.5, and y = 0 becomes -10 and then -5.
        float& x = d.vJump.x;
        if (x < 0)
            x = std::clamp(x, -10.0f, -5.0f);
        else if (x > 0)
            x = std::clamp(x, 5.0f, 10.0f);
        d.vJump.y = std::clamp(d.vJump.y, -20.0f, -10.0f);
        iRes = 36;
    }
    d.fSlide = 0;
    d.iJumpState = 4;
    d.fJumpGravity = d.fGravityStep = 0;
    d.vJump.x *= 0.5f;
    d.vJump.y *= 0.5f;
    // The motion is started here, so iRes goes back as 0 and the caller has none left to play.
    SetMotion(iRes);
    iRes = 0;
    m_bGuard = 0;
    m_bShowHPBar = 1;
    ++m_iDownBounce;
}

void CXPlayer::SetPlayerHitBasic(CXObj* pAttacker, float fDir, int& iRes) {
    if (m_fDamagedAPDelay != 0) return;
    // Comes before the attacker is looked at, so it also runs when the cast below fails.
    SetPlayerGrabLost(PVRTVec3());
    auto* A = ObjCast<CXPlayer>(pAttacker);
    if (!A) return;
    XMotionDamage& d = m_XMotionDamage;
    if (A->IsGroupPlayer() && A->m_bThrown) {
        // A thrown body knocks the unit it meets down.
        if (IsAttackInvincible() || In(GetMotion(), 30, 62)) return;
        iRes = KnockDownMotion(*this);
        d.Reset();
        m_iHitMotionPending = 0;
        // The direction follows the facing of the unit that is hit, not fDir.
        d.vJump = PVRTVec3(IsFlip() ? 7.0f : -7.0f, -20 + WeightLift(*this), 0);
        d.iHit = 1;
        d.iJumpState = 3;
        return;
    }
    // FORCE knocks down without waiting for the hit count; NOSTUN drops the stun or longer hit
    // time that follows.
    bool FORCE = false, NOSTUN = false;
    CXPlayer* S = nullptr;
    if (A->IsGroupPlayer()) {
        S = A;
    } else if (A->IsGroupShoot()) {
        auto* shot = ObjCast<CXShoot>(A);
        S = A->GetOwner();
        if (shot && (GetMotion() == 30 || GetMotion() == 31) && shot->m_iHitType <= 1) shot->m_bHitEndFirst = 1;
        // A reflected shot forces the knock-down only while its stun limit is under 90. The two
        // tests below can only take that away, never grant it.
        FORCE = A->m_iReflectTick != 0 && A->m_iShootStunLimit < 90;
        if (FORCE && shot && shot->m_iGhostKind == 2) FORCE = CXSurface::IsRandom(100, 20);
        if (S && S->m_iGroup == 7 && S->m_iBoxKind == 53) FORCE = FORCE && A->m_iBoxKind == 0;
    } else if (A->m_iGroup == 7) {
        S = A;
        if (A->m_iBoxKind == 53) FORCE = A->GetMotion() == 10 || A->GetMotion() == 11;
    }
    if (!(S && S->m_iGroup == 7)) m_bGuardBoxHit = 0;
    // Also covers a null S, so the last step may read S once NOSTUN is false.
    if (!S || !(S->IsGroupPlayer() || S->m_iGroup == 7)) NOSTUN = true;
    // A negative iRes stands for the motion already playing. Outside 32-36 and the lying motions
    // nothing below runs, so the attack state is kept.
    const int out = iRes < 0 ? GetMotion() : iRes;
    if (!(In(out, 32, 36) || IsLying(out))) return;
    m_iFrameStepOnce = m_bHoldFirstFrame = m_iPartsFxStep = m_iAttackPhase = m_iAirDamageTick = m_bAttackStep = 0;
    m_iAttackLoopCount = m_iAttackLoop = 0;
    m_vAttackAction = PVRTVec3();
    m_bAttackEntry = 1;
    if (d.iHit == 0) return;
    // Taller units stand more hits: a height of 80 gives 16, and 60 or less gives 12. Player types
    // 1 and 2 get double, so 16 becomes 32.
    int n = std::max(12, static_cast<int>(m_vCollide.y * 0.2f));
    if (m_iPlayerType == 1 || m_iPlayerType == 2) n *= 2;
    // The count has to exceed n, so with n = 12 the knock-down comes at 13. A unit already lying
    // is never launched again here.
    if (!(FORCE || d.iHitCount > n) || IsLying(GetMotion())) return;
    plat::LogDebug("m_XMotionDamage.iHitCount, %d, %d", d.iHitCount, d.iHit);
    iRes = KnockDownMotion(*this);
    d.Reset();
    m_iHitMotionPending = 0;
    d.iHit = 1;
    d.iHitTicks = 5;
    const int r1 = std::rand() % 3, r2 = std::rand() % 3;
    // With r1 from 0 to 2, the push is 7-9 for motion 44, 8-10 for 45 and 10-12 for 35.
    const float base = iRes == 44 ? 7.0f : iRes == 45 ? 8.0f : 10.0f;
    d.vJump.x = (static_cast<float>(r1) + base) * fDir;
    d.vJump.z = 0;
    // At weight 100 the rise is 5-7 for motion 44, 16-18 for 45 and 13-15 for 35.
    d.vJump.y = WeightLift(*this) + static_cast<float>(r2) - (iRes == 44 ? 7.0f : iRes == 45 ? 18.0f : 15.0f);
    d.iJumpState = 3;
    if (!NOSTUN) {
        if (S->m_iGroup == 7)
            d.iHitTicks = 15;
        else
            m_iStun = 1;
    }
}

// ---- Motion classes ----

int CXPlayer::IsAnimationAttackShoot(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    // Takes every third motion from 267 to 288: 267, 270 and so on, eight in all.
    return In(m, 267, 288) && (m - 267) % 3 == 0 ? 1 : 0;
}

int CXPlayer::IsAnimationHitDownFunction(int iMotion) const {
    // The same two motions on which IsTargetMotionDamaged refuses a hit outright.
    const int m = GetMotionOrCurrent(iMotion);
    return m == 39 || m == 40 ? 1 : 0;
}

int CXPlayer::IsAnimationAttackSpecial(int iMotion) const {
    return In(GetMotionOrCurrent(iMotion), 217, 221) ? 1 : 0;
}

int CXPlayer::IsAnimationObjects(int iMotion) const {
    return In(GetMotionOrCurrent(iMotion), 259, 288) ? 1 : 0;
}

int CXPlayer::IsAnimationAttackDamaged(int iMotion) const {
    return AnyOf(GetMotionOrCurrent(iMotion), {86, 88, 90, 103, 109, 111, 113, 115, 120}) ? 1 : 0;
}

int CXPlayer::IsAnimationAttackToBackWalk(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    const int t = m_iType;
    // The motions are listed per type; when no pair matches, m_bBackAttack decides for whatever
    // motion is asked about.
    if (AnyOf(t, {1, 5, 12}) && m == 14) return 1;
    if (AnyOf(t, {2, 3, 7, 200, 202}) && m == 13) return 1;
    if (t == 4 && (m == 12 || m == 13)) return 1;
    if (t == 8 && m == 12) return 1;
    if ((In(t, 170, 173) || t == 249) && m == 10) return 1;
    return m_bBackAttack != 0 ? 1 : 0;
}

int CXPlayer::IsAnimationAttackBottom(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    if (IsGroupPlayer() && m == 19) return 1;
    if (GetMotion() != 10) return 0;
    // A listed type qualifies at any height. The others need a height of 80 or less and m_fAir at
    // 0.
    return AnyOf(m_iType, {2, 124, 143, 145, 169, 230}) || (m_vCollide.y <= 80 && m_fAir == 0) ? 1 : 0;
}

void CXPlayer::SetParticlePosFromTools(PVRTVec3& vPos) const {
    const VXSPRITEFRAME* f = GetCurrentFrame();
    // vPos is left as it was when there is no sprite or frame, so the caller has to give it a
    // value first. Its z is never written.
    if (!m_pXSprite || !f) return;
    float x = static_cast<float>(f->iPivotX), y = static_cast<float>(f->iPivotY); // the tool point
    if (f->pModule && f->nModuleCount > 0) x += static_cast<float>(f->pModule[0].iDstX);
    if (f->iRotate != 0) {
        const float a = static_cast<float>(f->iRotate) * 3.14159265f / 180.0f;
        x *= std::cos(a);
        y *= std::sin(a);
    }
    // The unit's flip and the frame's mirror cancel out: x = 40 at scale 1.5 gives -60 with either
    // one and 60 with both.
    vPos.x = x * (IsFlip() ? -1.0f : 1.0f) * (f->iMirror ? -1.0f : 1.0f) * m_vScale.x;
    vPos.y = y * m_vScale.y;
}

int CXPlayer::GetAttackHitCountParticle() const {
    const int m = GetMotion();
    if (m_iPlayerType == 3) {
        // One entry per motion from 10 to 21, so motion 13 gives 5 and motion 17 gives 1. The
        // range test keeps the index inside the table.
        constexpr int kBy[] = {3, 3, 3, 5, 5, 3, 3, 1, 1, 3, 3, 3};
        return In(m, 10, 21) ? kBy[m - 10] : 1;
    }
    const int t = m_iType;
    if (In(t, 19, 23) || In(t, 28, 30) || t == 34 || t == 35 || In(t, 39, 43) || t == 58) return m == 10 || m == 11 ? 2 : 1;
    if (In(t, 46, 57) || In(t, 59, 62)) return In(m, 10, 12) ? 2 : 1;
    return 1;
}

void CXPlayer::ResetParamsHitMotion() {
    m_iInvincible = 0;
    // Uses the mark left by knock-down motions 44 and 45 as the frame count, then clears it so
    // that it counts for one motion only.
    if (m_bDownVariant != 0) {
        m_iFrameCount = m_bDownVariant;
        m_bDownVariant = 0;
    }
}
