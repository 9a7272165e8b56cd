// Builders of the reaction rows: a row is its block and values, and modifiers switch its named steps on.
#pragma once

#include "battle/damage/reactions/XHitReaction.h"

namespace hit_reaction::rows {

constexpr XHitFx FxA(int m, int dx, int dy, int m2, int ex, int ey, uint8_t flags = 0) {
    XHitFx f{};
    f.kind = FX_A;
    f.iMotion = static_cast<int8_t>(m);
    f.iMotion2 = static_cast<int8_t>(m2);
    f.dx = static_cast<int16_t>(dx);
    f.dy = static_cast<int16_t>(dy);
    f.ex = static_cast<int16_t>(ex);
    f.ey = static_cast<int16_t>(ey);
    f.flags = flags;
    return f;
}
constexpr XHitFx FxB(int m, int m2, uint8_t flags = 0) {
    XHitFx f{};
    f.kind = FX_B;
    f.iMotion = static_cast<int8_t>(m);
    f.iMotion2 = static_cast<int8_t>(m2);
    f.flags = flags;
    return f;
}
// FX-C: first effect m on the attacker's frame tick t; the rising mark 27 with chance c (cl when launchable).
constexpr XHitFx FxC(int m, int t, int c, int cl = 0) {
    XHitFx f{};
    f.kind = FX_C;
    f.iMotion = static_cast<int8_t>(m);
    f.iMotion2 = 27;
    f.iTick = static_cast<int8_t>(t);
    f.iChance = static_cast<int8_t>(c);
    f.iChanceLaunch = static_cast<int8_t>(cl);
    return f;
}
constexpr XHitFx Fx(FxKind k) {
    XHitFx f{};
    f.kind = k;
    return f;
}

// A row of a block on an attack motion, with its sound and effects.
constexpr XHitRow Blk(int m, Block b, int sound = -1, XHitFx fx = {}) {
    XHitRow r{};
    r.iAttackMotion = static_cast<int16_t>(m);
    r.block = b;
    r.iSound = static_cast<int16_t>(sound);
    r.fx = fx;
    return r;
}
// The standard hit with the knock-down roll (the hero family's default).
constexpr XHitRow Std(int m, float k, int air, int sound, XHitFx fx = {}, uint32_t flags = ROLL) {
    XHitRow r = Blk(m, STD, sound, fx);
    r.k = k;
    r.iAir = static_cast<int8_t>(air);
    r.flags = flags;
    return r;
}
// The standard hit without the roll.
constexpr XHitRow Plain(int m, float k = 7, int air = 0, int sound = -1, XHitFx fx = {}) {
    return Std(m, k, air, sound, fx, 0);
}
constexpr XHitRow Knock(int sound, XHitFx fx = {}, int m = 19) {
    XHitRow r = Blk(m, KNOCK, sound, fx);
    r.k = 10;
    r.y = -20;
    return r;
}
// A grab; its sound plays on a catch (-1 none), and its effects follow the catch.
constexpr XHitRow Grab(int m, Block b = GRAB_GROUND, int sound = 68, XHitFx fx = {}) {
    return Blk(m, b, sound, fx);
}
constexpr XHitRow Low(int m = 10, uint32_t flags = 0, int sound = -1, XHitFx fx = {}) {
    XHitRow r = Blk(m, LOWHIT, sound, fx);
    r.y = -12;
    r.flags = flags;
    return r;
}

// ---- Modifiers ----
constexpr XHitRow With(XHitRow r, uint32_t flags) {
    r.flags |= flags;
    return r;
}
// The knock-down roll with a stun chance.
constexpr XHitRow Stun(XHitRow r, int s) {
    r.flags |= ROLL;
    r.iStun = static_cast<int8_t>(s);
    return r;
}
// "35 at p%", on the attacker's frames from..to (-1 any), at44 on its frame 44.
constexpr XHitRow At35(XHitRow r, int p, int from = -1, int to = -1, int at44 = 0) {
    r.iKnock = static_cast<int8_t>(p);
    r.iKnockFrom = static_cast<int8_t>(from);
    r.iKnockTo = static_cast<int8_t>(to);
    r.iKnockAt44 = static_cast<int8_t>(at44);
    return r;
}
// KNOCKROLL(p, q): q when the attacker attacks with all.
constexpr XHitRow KnockRoll(XHitRow r, int p, int q) {
    r.iKnock = static_cast<int8_t>(p);
    r.iKnockAll = static_cast<int8_t>(q);
    return r;
}
// The attacker's blow-landed step first, with a sound.
constexpr XHitRow Pre(XHitRow r, int sound, int limit = 0, float volume = 0.5f) {
    r.flags |= PRE;
    r.iPreSound = static_cast<int16_t>(sound);
    r.iPreSoundLimit = static_cast<int8_t>(limit);
    r.fPreSoundVolume = volume;
    return r;
}
// RECOIL: the attacker thrown back k away and y up first (on its frame f only, unless -1).
constexpr XHitRow Recoil(XHitRow r, int k, int y, int f = -1, int bGravity = 0) {
    r.recoil = XRecoil{static_cast<int8_t>(k), static_cast<int8_t>(y), static_cast<int8_t>(f),
                       static_cast<int8_t>(bGravity)};
    return r;
}
constexpr XHitRow ComboKnock(XHitRow r, int iVictimFrame) {
    r.flags |= COMBO_KNOCK;
    r.iComboFrame = static_cast<int8_t>(iVictimFrame);
    return r;
}
constexpr XHitRow Sound(XHitRow r, int limit, float volume) {
    r.iSoundLimit = static_cast<int8_t>(limit);
    r.fSoundVolume = volume;
    return r;
}
constexpr XHitRow Frame(XHitRow r, int f) {
    r.iFrame = static_cast<int8_t>(f);
    return r;
}
// The grab on the attacker's frame f; on its other frames the row's blow.
constexpr XHitRow GrabOnFrame(XHitRow r, int f) {
    r.block = GRAB_FRAME;
    r.iFrame = static_cast<int8_t>(f);
    return r;
}

} // namespace hit_reaction::rows

// A member of the enemy family (its standard hit also clears the gravity step) and its definition.
#define ENEMY_MEMBER(n, check, rows, ...)                                                                            \
    constexpr int16_t kIds##n[] = {__VA_ARGS__};                                                                    \
    constexpr XHitMember kEnemy##n = Member(kIds##n, check, rows, 1);
#define ENEMY_HIT(n)                                                                                                 \
    void CXPlayer::SetEnemyHit##n(CXObj* a, CXShoot* s, float d, int& m, int c) {                                   \
        hit_reaction::Run(*this, kEnemy##n, a, s, d, m, c);                                                          \
    }
// A member of the hero family and its definition.
#define HERO_MEMBER(n, check, rows, ...)                                                                             \
    constexpr int16_t kIds##n[] = {__VA_ARGS__};                                                                    \
    constexpr XHitMember kHero##n = Member(kIds##n, check, rows, 0);
#define HERO_HIT(n)                                                                                                  \
    void CXPlayer::SetPlayerHit##n(CXObj* a, CXShoot* s, float d, int& m, int c) {                                  \
        hit_reaction::Run(*this, kHero##n, a, s, d, m, c);                                                           \
    }
