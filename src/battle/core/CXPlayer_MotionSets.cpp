// Motion classes the attack scripts test besides the common ones: dash, skill, guard sides, riding,
// ladders and the carried-object sets.
#include "battle/core/CXPlayer.h"

#include "battle/core/XBattleWorld.h"
#include "render/XStatePlayer.h"

#include <algorithm>

namespace {

bool In(int m, int lo, int hi) {
    // Both bounds are inclusive, so In(m, 226, 228) accepts three ids.
    return m >= lo && m <= hi;
}

// The carried-object sets start at 259 and are six ids apart; the offset is the id's place in its set.
bool InCarriedSet(int m, int iOffset) {
    // The range test comes first because the remainder alone would also match ids outside the
    // sets. The 30 ids form five sets: 286 is 27 past the start, and 27 % 6 = 3 puts it at offset
    // 3 of the last one.
    return In(m, 259, 288) && (m - 259) % 6 == iOffset;
}

// Skill attacks that need an unlock: motion, skill-unlock word above which it may be used, or level.
struct XSkillGate {
    int iMotion;
    int iUnlockAbove;
    int iLevel;
};
// Either condition opens a gate: motion 184 needs an unlock word of 7 or more, or level 20. Ids
// are stored 0-based, one below the number in the attack row.
constexpr XSkillGate c_XSkillGates[] = {
    {182, 2, 2}, {183, 3, 5}, {184, 6, 20}, {194, 7, 27}, {204, 4, 9}, {210, 5, 14},
};

} // namespace

int CXPlayer::IsAnimationBasicMove(int iMotion) const {
    return GetMotionOrCurrent(iMotion) == 3 ? 1 : 0;
}

int CXPlayer::IsAnimationAttackDashMove(int iMotion) const {
    // The condition groups as (flag or dash motion) ? 1 : 0, so the flag alone is enough, whatever
    // iMotion says.
    return m_bAttackDashMove || IsAnimationAttackDash(iMotion) ? 1 : 0;
}

int CXPlayer::IsAnimationAttackInvincible(int iMotion) const {
    return GetMotionOrCurrent(iMotion) == 158 ? 1 : 0;
}

int CXPlayer::IsAnimationAttackExcept() const {
    // The flag decides before the group test, so it also works for units outside the player group.
    // The motion list below applies to player units alone.
    if (m_bAttackExcept) return 1;
    if (!IsGroupPlayer()) return 0;
    const int m = GetMotion();
    return In(m, 95, 99) || m == 141 || m == 142 || m == 144 || m == 145 || m == 159 || m == 160 || m == 498 ||
                   m == 507 || m == 515
               ? 1
               : 0;
}

int CXPlayer::IsAnimationAttackSkill(int) const {
    return 0;
}

int CXPlayer::IsAnimationAttackSpecialXState(int iAttack) const {
    const XStatePlayer* r = m_pXStatePlayer;
    if (!r || r->iAttackMax <= 0) return 0;
    // An index outside the table is pulled to the first or last row, so -1 tests row 0. The row
    // count is checked first because with no rows the upper bound would fall below the lower one.
    const XAttack* a = r->GetAttack(std::clamp(iAttack, 0, r->iAttackMax - 1));
    return a && a->iMotion - 1 == 159 ? 1 : 0; // the row numbers motions from 1
}

int CXPlayer::IsAnimationAttackSkillUse(int iAttack) const {
    const XStatePlayer* r = m_pXStatePlayer;
    if (!r || r->iAttackMax <= 0) return 0;
    const XAttack* a = r->GetAttack(std::clamp(iAttack, 0, r->iAttackMax - 1));
    if (!a) return 0;
    // A motion without a gate row falls through to the final return and is usable at once.
    for (const XSkillGate& g : c_XSkillGates)
        if (a->iMotion - 1 == g.iMotion) return m_iSkillUnlock > g.iUnlockAbove || m_fLV >= g.iLevel ? 1 : 0;
    return 1;
}

int CXPlayer::IsAnimationAttackContinuous() const {
    return m_bAttackContinuous ? 1 : 0;
}

int CXPlayer::IsAnimationGuardLand(int iMotion) const {
    return GetMotionOrCurrent(iMotion) == 30 ? 1 : 0;
}

int CXPlayer::IsAnimationGuardAir(int iMotion) const {
    return GetMotionOrCurrent(iMotion) == 31 ? 1 : 0;
}

int CXPlayer::IsAnimationHitNoDirection(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    return In(m, 154, 157) || m == 236 || m == 237 ? 1 : 0;
}

int CXPlayer::IsAnimationHitDown() const {
    return GetMotion() == 235 ? 1 : 0;
}

int CXPlayer::IsAnimationRiding() const {
    const int m = GetMotion();
    return m == 171 || m == 172 ? 1 : 0;
}

int CXPlayer::IsAnimationLadder() const {
    return In(GetMotion(), 226, 228) ? 1 : 0;
}

int CXPlayer::IsAnimationObjectsStand(int iMotion) const {
    return InCarriedSet(GetMotionOrCurrent(iMotion), 0) ? 1 : 0;
}

int CXPlayer::IsAnimationObjectsWalk(int iMotion) const {
    return InCarriedSet(GetMotionOrCurrent(iMotion), 1) ? 1 : 0;
}

int CXPlayer::IsAnimationObjectJump(int iMotion) const {
    const int m = GetMotionOrCurrent(iMotion);
    // Offsets 3 and 4 both count as the jump; the jump attack at offset 5 has its own test.
    return InCarriedSet(m, 3) || InCarriedSet(m, 4) ? 1 : 0;
}

int CXPlayer::IsAnimationAttackObjectJump(int iMotion) const {
    return InCarriedSet(GetMotionOrCurrent(iMotion), 5) ? 1 : 0;
}

int CXPlayer::IsPlayerAnimationStop() const {
    const XBattleWorld* w = GetWorld();
    // Without a world or with the battle UI off nothing is stopped. Past this point groups 9 and
    // 10 read separate flags, and other groups get 0.
    if (!w || !w->bBattleUI) return 0;
    if (m_iGroup == 9) return w->bStopEnemy ? 1 : 0;
    if (m_iGroup == 10) return w->bStopPlayer ? 1 : 0;
    return 0;
}
