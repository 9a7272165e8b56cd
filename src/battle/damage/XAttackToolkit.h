// What the attack scripts owe the hit path: the attack-frame words they keep on the attacker, the drawn-attack
// clip they reset, the tool-point offset they aim with, and the shot name one reaction tests.
#pragma once

#include "battle/core/CXPlayer.h"

namespace attack_toolkit {

// The attack-frame words the hit path reads on the attacker, all members of CXPlayer:
//   m_bAttackReaction, m_bAttackReactionSoft  the current frame forces (soft) a hit reaction
//   m_bAttackNoGuard                          the current frame cannot be guarded
//   m_bAttackEntry                            the attack has entered its hitting stretch
//   m_iAttackPhase                            the script's phase inside the attack
//   m_iAttackLoopCount                        repeats left of a looped stretch; the script jumps the frame back
//                                             and counts it down, some finishing blows need it at 0, the
//                                             attacker recoil steps clear it
//   m_bHoldFirstFrame                         the attack holds on its first frame
//   m_iPartsFxStep                            the part-effect step of the attack
//   m_XMotionDamage.iHitCount                 hits landed by the current attack
// A script that does not keep a word leaves it 0.

// The heroes whose scripts clear the drawn-attack clip (CXPlayer::ResetDrawAttackClip) on the first frame and
// first tick of each of their attack motions; some clear it again at further points of their attacks.
inline constexpr int kDrawClipHeroes[] = {15, 16, 17, 20, 21, 23, 25, 49, 51, 52, 56, 60};

// The heroes whose scripts add SetHitPosFromTools to the point they fire or aim from.
inline constexpr int kToolPointHeroes[] = {46, 48, 50, 51, 55, 56};

// Hero 46 names the shots of one attack so; the reaction to hero 46 tests the name for its fire hit.
inline constexpr const char* kHero46FireShot = "Hero40-Shoot02";
inline constexpr int kHero46FireShotNameID = 165;

template <size_t N> constexpr bool InList(const int (&list)[N], int iType) {
    for (int t : list)
        if (t == iType) return true;
    return false;
}

constexpr bool IsDrawClipHero(int iType) { return InList(kDrawClipHeroes, iType); }
constexpr bool IsToolPointHero(int iType) { return InList(kToolPointHeroes, iType); }

// The step a script of kDrawClipHeroes runs each tick of an attack motion: the clip starts clear.
inline void ResetDrawAttackClipOnStart(CXPlayer& p) {
    if (p.GetFrame() == 0 && p.m_iFrameStepTick == 0) p.ResetDrawAttackClip();
}

} // namespace attack_toolkit
