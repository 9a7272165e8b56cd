// Small value types of the drawing interface: points, rectangles and colours.
#pragma once

namespace plat {

// A point or offset in design units (engine convention: y up) unless a call says otherwise.
struct Vec2 {
    float x = 0, y = 0;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Colour with byte components, 0..255.
struct Color4B {
    unsigned char r = 255, g = 255, b = 255, a = 255;
};

// Colour with float components, 0..1.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

} // namespace plat
