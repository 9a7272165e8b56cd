// The four-stage combo of heroes 21 and 25 (motions 10 to 13): the opening that resumes at 11 when it
// follows 12, the rapid strikes of 12 that repeat while the target stays in the reach ring of attack 10,
// and the finisher. Each stage hands on to the next through the follow-up attack.
#pragma once

#include "battle/attacks/CXFighterBlocks.h"
#include "battle/attacks/heroes/CXHeroSteps.h"

class CXHeroCombo {
public:
    // 10, frame 0: a clean start; straight out of 12 (or with 12 still open) the combo goes on at 11.
    static bool Open(XScriptCtx& c, const XScriptEvent& e);
    // The last tick of a stage's last frame: the next stage a is queued.
    static bool Next(XScriptCtx& c, const XScriptEvent& e);
    // 11: the stage counter (kept in the approach-walk word) back to 0; a = 1 also nothing open.
    static bool CounterReset(XScriptCtx& c, const XScriptEvent& e);
    static bool CounterUp(XScriptCtx& c, const XScriptEvent& e);
    // 12, frame 0: a target in the reach ring of attack 10 keeps the strikes going and the combo open.
    static bool Reach(XScriptCtx& c, const XScriptEvent& e);
    // 12, the last tick of frame 3 once the count is spent: on to the finisher.
    static bool Finish(XScriptCtx& c, const XScriptEvent& e);
    // 13, frame 0.
    static bool Close(XScriptCtx& c, const XScriptEvent& e);
    // Whether the target is in the ring of that attack, by x alone or, for a hovering target, in x and y.
    static bool IsInReach(CXPlayer& u, CXPlayer* pTarget, int iAttackMotion);
};

namespace hero_combo {

using W = EScriptWhen;

inline constexpr XHeroLoop kStrikeLoop{.iFirst = 0, .iLast = 3, .iCount = 5};

// 10 opening strike
inline constexpr XScriptEvent kOpen[] = {
    {.iFrame = 0, .fn = CXHeroCombo::Open},
    {.iFrame = 8, .eWhen = W::End, .fn = CXHeroCombo::Next, .a = 11},
};
// 12 rapid strikes: frames 0 to 3 while the target is in reach, then four more times
inline constexpr XScriptEvent kStrikes[] = {
    {.iFrame = 0, .fn = CXHeroCombo::Reach},
    {.iFrame = 0, .fn = CXHeroSteps::ClearDistance, .b = 1},
    {.iFrame = 0, .fn = CXHeroSteps::Count<kStrikeLoop>},
    {.iFrame = 3, .fn = CXHeroSteps::Back<kStrikeLoop>},
    {.iFrame = 3, .eWhen = W::End, .fn = CXHeroSteps::End<kStrikeLoop>},
    {.iFrame = 3, .eWhen = W::End, .fn = CXHeroCombo::Finish},
};
// 13 finisher
inline constexpr XScriptEvent kFinisher[] = {
    {.iFrame = 0, .fn = CXHeroCombo::Close},
};

} // namespace hero_combo
