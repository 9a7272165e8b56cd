// Process-wide totals of the battle frame's costs: seconds spent in the object manager's logic step
// (OnTransform) and draw-data step (OnRender2D), as the frame benchmarks report them.
#pragma once

struct XFrameCosts {
    double fTransformSeconds = 0;
    double fRenderSeconds = 0;
    // Of the draw-data step, the seconds spent inside the GL's draw calls, which a frame pays for its quads
    // however the game gathers them.
    double fRenderGLSeconds = 0;
};

XFrameCosts& GetFrameCosts();
