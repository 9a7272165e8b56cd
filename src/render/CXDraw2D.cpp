// Animated sprite drawing.
#include "render/CXDraw2D.h"

#include "render/CXRender2D.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"

#include <algorithm>

void CXDraw2D::DrawSpriteAnimation(VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3 rot, PVRTVec3 scale, XRenderDESC* desc,
                                   int tick, float speed) {
    if (!sprite || !desc) return;
    // Taken before the step below, so this call draws the frame that was current on entry and the
    // advance shows on the next one.
    desc->iCurFrame = sprite->iCurFrame;
    if (sprite->pMotion && sprite->nSprCount > 0) {
        const VXSPRITEMOTION& mo = sprite->pMotion[std::clamp(desc->iCurMotion, 0, sprite->nSprCount - 1)];
        if (mo.pFrame && mo.nFrameCount > 0) {
            // A running frame left past the motion's end (the caller changed the motion) restarts in range.
            const int cur = std::clamp(sprite->iCurFrame, 0, mo.nFrameCount - 1);
            // A non-zero entry here overrides the motion's delay, in hundredths: 300 gives 3.0,
            // and with speed 2 the frame steps every 6 ticks.
            const int percent = mo.pFrame[cur].rcBoxLeft[7];
            const float delay = percent != 0 ? static_cast<float>(percent) * 0.01f : mo.fDelay;
            // The floor of 1 keeps a delay that truncates to 0 from becoming a modulus of zero.
            const int every = std::max(1, static_cast<int>((speed != 0 ? speed : 1.0f) * delay));
            if (tick % every == 0) sprite->iCurFrame = (cur + 1) % mo.nFrameCount;
        }
    }
    CXRender2D::DrawSpriteSDF(sprite, pos, rot, scale, desc);
}
