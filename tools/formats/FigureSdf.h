// A fixture figure sprite: one module covering the whole texture, standing on its origin, with a body box.
#pragma once

#include "SdfWriter.h"

namespace formats {

// motions x frames of a w x h figure whose module and body box (box 2) run from (-w / 2, -h) to (w / 2, 0).
SdfFile FigureSdf(int w, int h, int motions, int frames);

} // namespace formats
