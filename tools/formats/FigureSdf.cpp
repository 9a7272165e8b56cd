// A fixture figure sprite for actor tests and benchmarks.
#include "FigureSdf.h"

namespace formats {

SdfFile FigureSdf(int w, int h, int motions, int frames) {
    SdfFile file;
    file.width = w, file.height = h;
    SdfFrame frame;
    SdfModule module;
    module.srcX2 = w, module.srcY2 = h, module.dstX = -w / 2, module.dstY = -h;
    frame.modules.push_back(module);
    frame.boxes[2] = {-w / 2, -h, w / 2, 0};
    SdfMotion motion;
    motion.frames.assign(frames, frame);
    file.motions.assign(motions, motion);
    return file;
}

} // namespace formats
