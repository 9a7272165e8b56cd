// Hero types 26 to 45 fight with an enemy script (or hero 13's): each forwarder tests its own type and runs
// that script with the id check off, the same mapping the dispatch table makes. Only 43 is dispatched.
// The enemy-side copies of heroes 01 to 07 (types 195 to 209) have forwarders the other way round, which
// the dispatch table does not use either: it calls the hero scripts for them itself.
#include "battle/core/CXPlayer.h"

namespace {

struct XForwardRow {
    int iFamily;
    int iNumber;
};

// Forwarders 26 to 45, in order.
constexpr int E = CXPlayer::SCRIPT_ENEMY, P = CXPlayer::SCRIPT_PLAYER;
constexpr XForwardRow kForwards[] = {
    {E, 24},  // 26: admits type 129 only, so nothing runs for 26
    {E, 25},  // 27
    {E, 60},  // 28
    {E, 61},  // 29
    {E, 16},  // 30
    {E, 19},  // 31
    {E, 70},  // 32
    {E, 17},  // 33
    {E, 9},   // 34
    {E, 18},  // 35
    {E, 26},  // 36
    {E, 51},  // 37
    {E, 32},  // 38
    {E, 27},  // 39
    {E, 28},  // 40
    {E, 29},  // 41
    {E, 30},  // 42
    {E, 31},  // 43 (and type 58)
    {E, 105}, // 44
    {P, 13},  // 45
};
static_assert(sizeof(kForwards) / sizeof(kForwards[0]) == 45 - 26 + 1);

void Forward(CXPlayer& u, int iForwarder) {
    if (u.m_iType != iForwarder && !(iForwarder == 43 && u.m_iType == 58)) return;
    const XForwardRow& r = kForwards[iForwarder - 26];
    if (CXPlayer::AttackScript fn = CXPlayer::GetAttackScript(r.iFamily, r.iNumber)) (u.*fn)(0);
}

} // namespace

void CXPlayer::SetPlayerAttack26(int) { Forward(*this, 26); }
void CXPlayer::SetPlayerAttack27(int) { Forward(*this, 27); }
void CXPlayer::SetPlayerAttack28(int) { Forward(*this, 28); }
void CXPlayer::SetPlayerAttack29(int) { Forward(*this, 29); }
void CXPlayer::SetPlayerAttack30(int) { Forward(*this, 30); }
void CXPlayer::SetPlayerAttack31(int) { Forward(*this, 31); }
void CXPlayer::SetPlayerAttack32(int) { Forward(*this, 32); }
void CXPlayer::SetPlayerAttack33(int) { Forward(*this, 33); }
void CXPlayer::SetPlayerAttack34(int) { Forward(*this, 34); }
void CXPlayer::SetPlayerAttack35(int) { Forward(*this, 35); }
void CXPlayer::SetPlayerAttack36(int) { Forward(*this, 36); }
void CXPlayer::SetPlayerAttack37(int) { Forward(*this, 37); }
void CXPlayer::SetPlayerAttack38(int) { Forward(*this, 38); }
void CXPlayer::SetPlayerAttack39(int) { Forward(*this, 39); }
void CXPlayer::SetPlayerAttack40(int) { Forward(*this, 40); }
void CXPlayer::SetPlayerAttack41(int) { Forward(*this, 41); }
void CXPlayer::SetPlayerAttack42(int) { Forward(*this, 42); }
void CXPlayer::SetPlayerAttack43(int) { Forward(*this, 43); }
void CXPlayer::SetPlayerAttack44(int) { Forward(*this, 44); }
void CXPlayer::SetPlayerAttack45(int) { Forward(*this, 45); }

namespace {

// The enemy-side hero copies: the types each forwarder admits and the hero script it runs.
struct XHeroCopyRow {
    int iTypes[3]; // 0 ends the list
    CXPlayer::AttackScript fn;
};
constexpr XHeroCopyRow kHeroCopies[] = {
    {{195, 196, 197}, &CXPlayer::SetPlayerAttack01}, // 90
    {{198, 199, 200}, &CXPlayer::SetPlayerAttack02}, // 93
    {{201, 202, 0}, &CXPlayer::SetPlayerAttack03},   // 96
    {{203, 204, 209}, &CXPlayer::SetPlayerAttack04}, // 98
    {{205, 206, 0}, &CXPlayer::SetPlayerAttack06},   // 100
    {{207, 208, 0}, &CXPlayer::SetPlayerAttack07},   // 102
};

void ForwardCopy(CXPlayer& u, const XHeroCopyRow& r) {
    for (int t : r.iTypes)
        if (t != 0 && t == u.m_iType) return (u.*r.fn)(0);
}

} // namespace

void CXPlayer::SetEnemyAttack90(int) { ForwardCopy(*this, kHeroCopies[0]); }
void CXPlayer::SetEnemyAttack93(int) { ForwardCopy(*this, kHeroCopies[1]); }
void CXPlayer::SetEnemyAttack96(int) { ForwardCopy(*this, kHeroCopies[2]); }
void CXPlayer::SetEnemyAttack98(int) { ForwardCopy(*this, kHeroCopies[3]); }
void CXPlayer::SetEnemyAttack100(int) { ForwardCopy(*this, kHeroCopies[4]); }
void CXPlayer::SetEnemyAttack102(int) { ForwardCopy(*this, kHeroCopies[5]); }
