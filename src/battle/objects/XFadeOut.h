// The fade-out that ends an object's life after its last tick, over the words each kind keeps for it.
// Effects, items and shots share the rule; they differ only in where the fade's start values live.
#pragma once

#include "render/PVRTVec.h"

#include <cstdint>

struct XRenderDESC;

struct XFadeOut {
    int64_t iDeleteTick = 0;         // the last tick of the life; the fade starts on the tick after it
    int iMode = 0;                   // 0 none, 2 colour fade, 3 alpha fade, 5..19 level countdown, other: never ends
    int iValue = 0;                  // the value the mode was chosen from (the start level, the colour fade's blend)
    float fStart = 0;                // the level or alpha the first fading tick starts from
    PVRTVec4 vSavedColor;            // the colour the colour fade starts from
    bool bAlphaFadeBlends = false;   // a shot's alpha fade also puts iValue in both draw-mode words

    // The mode a fade value selects: 0 none, 2 and 5..19 themselves, anything else the alpha fade.
    static int ModeOf(int iValue);

    // Where an object marked to go stands at iCurTick.
    enum EEnd {
        END_LIVING, // within its life: nothing happens yet
        END_FADING, // past its life: this tick stepped the fade
        END_GONE,   // it must be removed now (no life, no fade, or the fade is done)
    };

    // The end of an object marked to go: without a life it goes at once, within it nothing happens, past it
    // the fade runs, tick by tick, until it is done.
    // The first fading tick sets fStart or vSavedColor, which the owner keeps for the next ticks.
    EEnd End(XRenderDESC& desc, int64_t iCurTick);

    // One fading tick at iCurTick (after iDeleteTick): steps the descriptor, true when the object must go.
    bool Step(XRenderDESC& desc, int64_t iCurTick);
};
