/*
 * Carries an object marked to go from its last tick to its removal. End compares the current tick
 * with iDeleteTick and hands later ticks to Step, which changes the draw descriptor by iMode and
 * reports when the fade is done. Each step works from start values stored on the first fading
 * tick, so Step must see that tick and the same record must be kept throughout.
 */
#include "battle/objects/XFadeOut.h"

#include "render/XRenderDESC.h"

#include <algorithm>

int XFadeOut::ModeOf(int iValue) {
    if (iValue == 0) return 0;
    if (iValue == 2 || (iValue >= 5 && iValue <= 19)) return iValue;
    return 3;
}

XFadeOut::EEnd XFadeOut::End(XRenderDESC& d, int64_t iCurTick) {
    if (iDeleteTick == 0) return END_GONE;
    if (iCurTick <= iDeleteTick) return END_LIVING;
    return Step(d, iCurTick) ? END_GONE : END_FADING;
}

bool XFadeOut::Step(XRenderDESC& d, int64_t iCurTick) {
    const int64_t e = iCurTick - iDeleteTick - 1; // 0 on the first fading tick
    switch (iMode) {
    case 0: return true;
    case 2: {
        if (e == 0) vSavedColor = d.vColor;
        const PVRTVec4& saved = vSavedColor;
        // The factor reaches 0 at e 15, which is still drawn; e 16 ends the fade.
        const float f = 1.0f - static_cast<float>(e) / 15.0f;
        if (f < 0) return true;
        d.vColor.w = std::min(f, saved.w);
        d.iBlend = d.iBlendEx = iValue;
        auto fade = [f](float s) { return std::clamp(s * f, std::min(0.0f, s), std::max(0.0f, s)); };
        d.vColor.x = fade(saved.x);
        d.vColor.y = fade(saved.y);
        d.vColor.z = fade(saved.z);
        return false;
    }
    case 3:
        if (e == 0) fStart = d.fAlpha;
        if (bAlphaFadeBlends) d.iBlend = d.iBlendEx = iValue;
        // From alpha 255, e 12 gives 15 and e 13 gives -5, which is set to 0 and ends the fade.
        d.fAlpha = fStart - 20.0f * static_cast<float>(e);
        if (d.fAlpha >= 0) return false;
        d.fAlpha = 0;
        return true;
    default:
        if (iMode < 5 || iMode > 19) return false;
        if (e == 0) fStart = static_cast<float>(d.iBlend != 0 ? d.iBlend : iValue);
        {
            // Start level 10 is shown as 10 down to 5 for e 0 to 5; at e 6 the level 4 is put back
            // to 5 and the fade ends.
            const int iLevel = static_cast<int>(fStart - static_cast<float>(e));
            d.iBlend = d.iBlendEx = iLevel;
            if (iLevel > 4) return false;
            d.iBlend = d.iBlendEx = 5;
        }
        return true;
    }
}
