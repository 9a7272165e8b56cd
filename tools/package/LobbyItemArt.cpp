/*
 * Paints small pictures onto the canvas from back to front: later shapes cover earlier ones, so
 * the order of the calls is part of each drawing. The three public painters turn a cell's top left
 * into its middle, pick the picture with a switch and place its parts at pixel offsets from that
 * middle. The edged helpers lay a larger ink shape and then the fill, so the ink is left as a
 * border. Star and Ellipse return corner points for Outlined or FillPolygon to draw. The canvas is
 * the one thing a call changes.
 */
#include "LobbyItemArt.h"

#include "ItemShapes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace demo {

namespace {

constexpr Rgba c_White{244, 244, 240, 255};
constexpr Rgba c_Steel{190, 198, 212, 255};
constexpr double c_Pi = 3.14159265358979;

using Pt = Point;

// Gives the nearest pixel, with halves going away from zero; a bare cast would cut toward zero and
// shift the points worked out from sines.
int Round(double v) {
    return int(std::lround(v));
}

// A box with a g-wide ink edge round it.
void EdgedRect(PixelCanvas& p, int x, int y, int w, int h, Rgba fill, int g = 2) {
    // The ink goes down as one solid box and the fill then covers its middle. The edge lies
    // outside w x h: a 4 x 8 box with g = 1 takes 6 x 10 pixels.
    p.FillRect(x - g, y - g, w + 2 * g, h + 2 * g, c_ItemInk);
    p.FillRect(x, y, w, h, fill);
}

// A disc whose radius r is the fill's alone, the ink reaching r + g: r = 19 with the default edge
// lays ink of radius 21 first.
void EdgedCircle(PixelCanvas& p, int cx, int cy, int r, Rgba fill, int g = 2) {
    p.FillCircle(cx, cy, r + g, c_ItemInk);
    p.FillCircle(cx, cy, r, fill);
}

// A stroke with an ink edge g wide on each side.
void EdgedLine(PixelCanvas& p, int x0, int y0, int x1, int y1, int width, Rgba c, int g = 2) {
    // Both strokes share their end points, so the wider one shows g pixels on each side: width 5
    // with g = 2 is inked at 9.
    p.DrawLine(x0, y0, x1, y1, width + 2 * g, c_ItemInk);
    p.DrawLine(x0, y0, x1, y1, width, c);
}

// A star of n points between radii inner and outer, one pointing up.
std::vector<Pt> Star(double cx, double cy, int n, double outer, double inner) {
    std::vector<Pt> pts;
    // Steps clockwise from straight up, taking the outer radius at even k and the inner at odd k.
    // n = 4 gives 8 points 45 degrees apart, the first at (cx, cy - outer).
    for (int k = 0; k < 2 * n; ++k) {
        const double a = k * c_Pi / n, d = k % 2 ? inner : outer;
        pts.push_back({cx + std::sin(a) * d, cy - std::cos(a) * d});
    }
    return pts;
}

// A horseshoe magnet of outer radius r, its bend centred on (cx, cy) and its poles pointing down (or up).
void Horseshoe(PixelCanvas& p, int cx, int cy, int r, bool up, Rgba body) {
    // Integer sizes in proportion to r: r = 19 gives a hole of radius 7, legs 22 long and 12 wide.
    // Below r = 6 the legs would be shorter than the 7-pixel steel tips.
    const int inner = r * 2 / 5, leg = r * 6 / 5, w = r - inner;
    // The ring's half away from the poles, then the two legs.
    p.FillArc(cx, cy, inner - 2, r + 2, up ? 90 : 270, up ? 270 : 360, c_ItemInk);
    // Angle 0 is straight up here, so the upper half of the ring crosses it and takes two arcs,
    // 270 to 360 and 0 to 90. The lower half is a single arc, 90 to 270.
    if (!up) p.FillArc(cx, cy, inner - 2, r + 2, 0, 90, c_ItemInk);
    // The ink legs are 2 pixels wider on each side and 2 longer at the pole. All the ink is down
    // before the body colour, so no edge cuts across the joint between ring and leg.
    for (int side : {-1, 1}) {
        const int lx = side < 0 ? cx - r - 2 : cx + inner - 2, top = up ? cy - leg - 2 : cy;
        p.FillRect(lx, top, w + 4, leg + 2, c_ItemInk);
    }
    p.FillArc(cx, cy, inner, r, up ? 90 : 270, up ? 270 : 360, body);
    if (!up) p.FillArc(cx, cy, inner, r, 0, 90, body);
    for (int side : {-1, 1}) {
        const int lx = side < 0 ? cx - r : cx + inner, top = up ? cy - leg : cy;
        p.FillRect(lx, top, w, leg, body);
        // The steel takes the last 7 pixels of the leg at its pole end. For r = 19 with the poles
        // down that is cy + 15 to cy + 22.
        const int tip = up ? cy - leg : cy + leg - 7;
        p.FillRect(lx, tip, w, 7, c_Steel);
    }
}

// The outline of an ellipse of radii rx, ry round (cx, cy).
std::vector<Pt> Ellipse(double cx, double cy, double rx, double ry) {
    // 48 points, 7.5 degrees apart, from the top clockwise. The first point is not repeated at the
    // end, as the polygon drawn from them closes itself.
    std::vector<Pt> pts;
    for (int k = 0; k < 48; ++k)
        pts.push_back({cx + rx * std::sin(k * c_Pi / 24), cy - ry * std::cos(k * c_Pi / 24)});
    return pts;
}

// A wrench from its handle's end (x0, y0) to its head at (x1, y1), the open jaw pointing on away from the handle.
void Wrench(PixelCanvas& p, int x0, int y0, int x1, int y1, int r) {
    // The shaft goes first so that the head's disc covers its end. For r = 8 the shaft is 6 wide.
    EdgedLine(p, x0, y0, x1, y1, r / 2 + 2, c_Steel);
    EdgedCircle(p, x1, y1, r, c_Steel);
    // (ux, uy) is the unit direction from handle to head, so the two ends must differ or this
    // divides by zero. From (-10, 2) to (14, -16) the length is 30 and the direction (0.8, -0.6).
    const double dx = x1 - x0, dy = y1 - y0, d = std::sqrt(dx * dx + dy * dy), ux = dx / d, uy = dy / d;
    // The jaw is a triangle of alpha 0 laid over the head, which shows as a gap only if the canvas
    // stores that colour instead of blending it. Its point is 1 pixel behind the head's centre;
    // its far corners are r + 4 ahead and 0.7 r to each side, so r = 8 puts them 12 ahead and 5.6
    // aside, past the inked rim.
    p.FillPolygon({{x1 - ux * 1, y1 - uy * 1},
                   {x1 + ux * (r + 4) - uy * r * 0.7, y1 + uy * (r + 4) + ux * r * 0.7},
                   {x1 + ux * (r + 4) + uy * r * 0.7, y1 + uy * (r + 4) - ux * r * 0.7}},
                  {0, 0, 0, 0});
    p.FillCircle(x0, y0, r / 3 + 1, c_Steel);
}

// The open jaw trap, its middle at (cx, cy): a steel ring lying flat, its teeth standing in from the rim round
// the pan, the spring at each side and the chain off to the lower left.
void JawTrap(PixelCanvas& p, int cx, int cy) {
    const Rgba dark{86, 92, 106, 255}, ground{60, 46, 36, 255}, tooth{240, 244, 250, 255};
    // The chain's links to the stake it is pinned by.
    for (int k = 0; k < 3; ++k) {
        // Each link is 6 further left and 3 lower than the one before, so the last is centred at
        // (cx - 22, cy + 21), beside the stake.
        const int lx = cx - 10 - 6 * k, ly = cy + 15 + 3 * k;
        p.FillArc(lx, ly, 1, 4, 0, 360, c_ItemInk);
        p.FillArc(lx, ly, 2, 3, 0, 360, c_Steel);
    }
    EdgedRect(p, cx - 30, cy + 20, 4, 8, {150, 96, 50, 255}, 1);
    // The springs out from the hinges at each side, then the ring's thickness under it and the ring.
    for (int side : {-1, 1}) {
        // Two arms a side, 5 pixels apart, run from 18 to 28 out. The ring drawn later reaches 21
        // out and hides their inner ends.
        EdgedLine(p, cx + side * 18, cy - 1, cx + side * 28, cy - 3, 3, dark);
        EdgedLine(p, cx + side * 18, cy + 4, cx + side * 28, cy + 2, 3, dark);
        EdgedRect(p, cx + side * 28 - 2, cy - 4, 4, 7, dark, 1);
    }
    // The same ellipse is drawn twice, the dark one 3 lower. What the lighter one leaves uncovered
    // below reads as the ring's thickness.
    Outlined(p, Ellipse(cx, cy + 3, 21, 13), dark);
    Outlined(p, Ellipse(cx, cy, 21, 13), {150, 158, 174, 255});
    // An ink mark on the ring at each side, centred 20 from the middle, where the two jaws meet.
    for (int side : {-1, 1})
        p.FillRect(cx + side * 20 - 1, cy - 2, 3, 5, c_ItemInk);
    // Radii 5 smaller than the ring's leave a band of steel 5 wide around the ground. It has to
    // follow the ring and come before the teeth.
    p.FillPolygon(Ellipse(cx, cy, 16, 8), ground);
    // The jaws' teeth, a close row pointing in from each jaw's inner edge.
    for (int k = 0; k < 16; ++k) {
        // The half step keeps teeth off the exact top, bottom and sides, where the hinges are; the
        // first stands at 11.25 degrees. Each base spans 2b = 0.4 radians against a spacing of
        // about 0.39, so neighbours just touch.
        const double a = (k + 0.5) * c_Pi / 8, b = 0.2;
        p.FillPolygon({{cx + 16.5 * std::sin(a - b), cy - 8.5 * std::cos(a - b)},
                       {cx + 10 * std::sin(a), cy - 4.5 * std::cos(a)},
                       {cx + 16.5 * std::sin(a + b), cy - 8.5 * std::cos(a + b)}},
                      tooth);
    }
    // The pan the foot springs it by.
    Outlined(p, Ellipse(cx, cy, 6, 3), {150, 156, 170, 255}, 2);
    p.FillRect(cx - 1, cy - 1, 2, 2, {236, 190, 60, 255});
}

} // namespace

void PaintBooster(PixelCanvas& p, int x, int y, EBooster booster) {
    // The middle of the 64 x 64 cell, from which every part below is measured. The switch has no
    // default, so a value outside the enum draws nothing.
    const int cx = x + 32, cy = y + 32;
    switch (booster) {
    case EBooster::Medkit: {
        // The handle comes before the case, whose ink starts at cy - 15 and hides the handle's
        // lower side.
        p.FrameRect(cx - 10, cy - 22, 20, 12, 4, c_ItemInk);
        p.FrameRect(cx - 8, cy - 20, 16, 10, 2, {150, 156, 166, 255});
        EdgedRect(p, cx - 23, cy - 12, 46, 34, c_White, 3);
        p.FillRect(cx - 23, cy + 16, 46, 6, {200, 204, 210, 255});
        const Rgba red{214, 40, 48, 255};
        // Both bars of the cross are centred on cy + 5, the middle of the case, which runs from cy
        // - 12 to cy + 22. The upright overlaps the shaded strip by a row and so follows it.
        p.FillRect(cx - 5, cy - 7, 10, 24, red);
        p.FillRect(cx - 12, cy, 24, 10, red);
        break;
    }
    case EBooster::CloneKit: {
        // Two strands crossing, the rungs between them where they stand apart.
        const Rgba blue{80, 170, 250, 255}, green{110, 220, 120, 255}, rung{236, 236, 228, 255};
        // A strand makes one full turn over 48 rows, 13 pixels to each side; phase 1 shifts it
        // half a turn, which mirrors it. The two cross at rows -24, 0 and 24 and stand 26 apart at
        // rows -12 and 12.
        auto strandX = [&](int row, int phase) { return cx + 13.0 * std::sin((row + 24) * c_Pi / 24 + phase * c_Pi); };
        for (int row = -24; row < 24; row += 6) {
            const double a = strandX(row, 0), b = strandX(row, 1);
            // Rungs are left out where the strands are 8 or less apart. Of the eight rows tried,
            // -24 and 0 are crossings and fall away, leaving six.
            if (std::fabs(a - b) > 8) EdgedLine(p, Round(a), cy + row + 3, Round(b), cy + row + 3, 3, rung, 1);
        }
        // Each pair is an edge width and a strand. Both ink passes, 11 wide, come before both
        // colour passes, 5 wide; inking strand by strand would let the second one's edge blot out
        // the first at a crossing. Green is last and so lies on top there.
        for (const auto& [g, strand] : {std::pair{3, 0}, std::pair{3, 1}, std::pair{0, 0}, std::pair{0, 1}})
            for (int row = -25; row < 25; ++row)
                p.DrawLine(Round(strandX(row, strand)), cy + row, Round(strandX(row + 1, strand)), cy + row + 1,
                           5 + 2 * g,
                           g        ? c_ItemInk
                           : strand ? green
                                    : blue);
        break;
    }
    case EBooster::BaseGuard: {
        const Rgba stone{170, 160, 150, 255};
        EdgedRect(p, cx - 20, cy - 10, 24, 32, stone);
        // Three merlons 6 wide at a step of 9 span exactly the tower's 24. The gap of 3 takes each
        // one's 2-pixel edge without cutting into its neighbour, and the ink below them draws a
        // line along the tower's top.
        for (int k = 0; k < 3; ++k)
            EdgedRect(p, cx - 20 + 9 * k, cy - 18, 6, 8, stone);
        p.FillRect(cx - 11, cy + 8, 6, 14, c_ItemInk);
        p.FillRect(cx - 15, cy - 4, 4, 6, c_ItemInk);
        const std::vector<Pt> shield = {{cx + 2.0, cy - 8.0},
                                        {cx + 24.0, cy - 8.0},
                                        {cx + 24.0, cy + 6.0},
                                        {cx + 13.0, cy + 23.0},
                                        {cx + 2.0, cy + 6.0}};
        Outlined(p, shield, {60, 130, 230, 255});
        // Lightens the right half of the shield, from its centre line at cx + 13 to 3 short of its
        // side, so a rim of blue stays.
        p.FillPolygon({{cx + 13.0, cy - 5.0}, {cx + 21.0, cy - 5.0}, {cx + 21.0, cy + 5.0}, {cx + 13.0, cy + 18.0}},
                      {150, 200, 255, 255});
        break;
    }
    case EBooster::Haste: {
        const Rgba boot{220, 60, 50, 255}, wing{250, 250, 246, 255};
        // Speed lines, drawn before the boot and wing so that those lie over them. Each ends 3
        // further right than the one above, giving lengths of 10, 13 and 16.
        for (int k = 0; k < 3; ++k)
            EdgedLine(p, cx - 26, cy - 2 + 8 * k, cx - 16 + 3 * k, cy - 2 + 8 * k, 2, {120, 210, 250, 255}, 1);
        Outlined(p,
                 {{cx - 8.0, cy - 20.0},
                  {cx + 6.0, cy - 20.0},
                  {cx + 6.0, cy + 4.0},
                  {cx + 22.0, cy + 10.0},
                  {cx + 24.0, cy + 20.0},
                  {cx - 10.0, cy + 20.0}},
                 boot);
        // The sole and the cuff are flat strips over the filled boot. They take no ink of their
        // own, since the boot's outline already runs round them.
        p.FillRect(cx - 10, cy + 15, 34, 5, c_White);
        p.FillRect(cx - 8, cy - 20, 14, 4, {250, 200, 70, 255});
        // The wing on the boot's heel, feathers fanning back.
        Outlined(p,
                 {{cx - 6.0, cy - 6.0},
                  {cx - 26.0, cy - 24.0},
                  {cx - 22.0, cy - 14.0},
                  {cx - 28.0, cy - 12.0},
                  {cx - 20.0, cy - 5.0},
                  {cx - 24.0, cy + 0.0},
                  {cx - 6.0, cy + 2.0}},
                 wing, 2);
        break;
    }
    case EBooster::PowerCell: {
        const Rgba cell{70, 200, 90, 255}, top{40, 44, 52, 255};
        EdgedRect(p, cx - 6, cy - 26, 12, 6, c_Steel);
        // Follows the terminal, so the cell's ink covers the terminal's lower edge and the two
        // read as joined.
        EdgedRect(p, cx - 15, cy - 20, 30, 44, cell);
        p.FillRect(cx - 15, cy - 20, 30, 10, top);
        // The plus: both bars are centred on cy - 15, the middle of the dark top band.
        p.FillRect(cx - 9, cy - 16, 18, 2, c_White);
        p.FillRect(cx - 1, cy - 19, 2, 8, c_White);
        p.FillRect(cx - 15, cy - 4, 5, 26, {140, 236, 150, 255});
        // At a height of 26 the bolt's unit is 1 pixel, so this one runs from cy - 6 to cy + 20
        // and from cx - 11 to cx + 6, inside the cell's 30-pixel width.
        Outlined(p, Bolt(cx - 5, cy - 6, 26), {250, 214, 60, 255}, 2);
        break;
    }
    case EBooster::RepairKit: {
        const Rgba box{206, 52, 44, 255};
        // Lies under the box, whose ink from cy - 1 down hides the handle's lower part.
        p.FrameRect(cx - 11, cy - 6, 22, 10, 4, c_ItemInk);
        EdgedRect(p, cx - 24, cy + 2, 48, 21, box, 3);
        p.FillRect(cx - 24, cy + 9, 48, 3, {150, 30, 30, 255});
        p.FillRect(cx - 4, cy + 7, 8, 7, {240, 200, 70, 255});
        // A wrench leaning over the lid, its open jaw up and right.
        EdgedLine(p, cx - 18, cy - 2, cx + 10, cy - 20, 5, c_Steel);
        // The head covers the shaft's upper end, and the notch after it has to come once the head
        // is down, or the disc would fill it again.
        EdgedCircle(p, cx + 14, cy - 22, 8, c_Steel);
        p.FillPolygon({{cx + 13.0, cy - 23.0}, {cx + 20.0, cy - 33.0}, {cx + 26.0, cy - 25.0}}, {0, 0, 0, 0});
        p.FillCircle(cx - 18, cy - 2, 4, c_Steel);
        break;
    }
    case EBooster::Magnet: {
        Horseshoe(p, cx, cy - 4, 19, false, {214, 52, 52, 255});
        // A spark under each pole. The magnet's legs are 22 long from cy - 4, so the poles end at
        // cy + 18 and the sparks are centred 7 below.
        for (int side : {-1, 1})
            Outlined(p, Star(cx + side * 12, cy + 25, 4, 6, 2), {250, 226, 90, 255}, 1);
        break;
    }
    case EBooster::StunGun: {
        const Rgba body{244, 196, 40, 255}, grip{50, 54, 64, 255};
        // Body and grip are outlined as one shape, so no ink line runs between them.
        Outlined(p,
                 {{cx - 24.0, cy - 14.0},
                  {cx + 10.0, cy - 14.0},
                  {cx + 10.0, cy + 0.0},
                  {cx - 6.0, cy + 0.0},
                  {cx - 10.0, cy + 20.0},
                  {cx - 22.0, cy + 20.0},
                  {cx - 18.0, cy + 0.0},
                  {cx - 24.0, cy + 0.0}},
                 body);
        // Repaints the lower part over the same four corners as the outline, which changes its
        // colour and leaves the edge round it whole.
        p.FillPolygon({{cx - 18.0, cy + 0.0}, {cx - 6.0, cy + 0.0}, {cx - 10.0, cy + 20.0}, {cx - 22.0, cy + 20.0}},
                      grip);
        // The offsets are the tops of the two prongs, each 2 high, which leaves a gap of 6 between
        // their steel.
        for (int prong : {-11, -3})
            EdgedRect(p, cx + 10, cy + prong, 8, 2, c_Steel, 1);
        const Rgba spark{140, 220, 255, 255};
        Outlined(p,
                 {{cx + 18.0, cy - 22.0},
                  {cx + 28.0, cy - 12.0},
                  {cx + 22.0, cy - 8.0},
                  {cx + 30.0, cy + 6.0},
                  {cx + 18.0, cy - 4.0},
                  {cx + 23.0, cy - 9.0}},
                 spark, 2);
        break;
    }
    case EBooster::Bomb: {
        EdgedCircle(p, cx - 3, cy + 5, 19, {56, 60, 72, 255});
        p.FillCircle(cx - 10, cy - 2, 5, {120, 128, 140, 255});
        EdgedRect(p, cx + 7, cy - 17, 9, 8, {96, 100, 110, 255});
        p.DrawLine(cx + 12, cy - 18, cx + 18, cy - 24, 3, {214, 180, 120, 255});
        // Centred just past the fuse's end at (cx + 18, cy - 24) and drawn after it, so the star
        // hides where the fuse stops.
        Outlined(p, Star(cx + 20, cy - 25, 5, 7, 3), {255, 200, 60, 255}, 1);
        break;
    }
    case EBooster::Flash: {
        Outlined(p, Star(cx, cy, 8, 28, 12), {250, 236, 120, 255}, 2);
        // The same eight directions at smaller radii, 20 and 9 against 28 and 12, so a yellow rim
        // is left round each ray.
        p.FillPolygon(Star(cx, cy, 8, 20, 9), c_White);
        p.FillCircle(cx, cy, 7, {255, 255, 255, 255});
        break;
    }
    case EBooster::Smoke: {
        EdgedRect(p, cx - 8, cy + 8, 16, 16, {90, 110, 90, 255});
        p.FillRect(cx - 8, cy + 12, 16, 3, {230, 200, 80, 255});
        const Rgba grey{176, 180, 188, 255}, light{216, 218, 224, 255};
        // Offset from the middle and radius of each puff. The last one, centred 2 below the middle
        // with radius 8, hangs over the can's top.
        const int puffs[4][3] = {{-12, -2, 9}, {10, -4, 10}, {-2, -14, 11}, {0, 2, 8}};
        // All the puffs are inked before any is filled, so the greys merge into one cloud with ink
        // round its outside alone. Inking and filling them one by one would draw edges through it.
        for (const auto& q : puffs)
            p.FillCircle(cx + q[0], cy + q[1], q[2] + 2, c_ItemInk);
        for (const auto& q : puffs)
            p.FillCircle(cx + q[0], cy + q[1], q[2], grey);
        p.FillCircle(cx - 5, cy - 17, 5, light);
        p.FillCircle(cx + 7, cy - 7, 4, light);
        break;
    }
    case EBooster::Airstrike: {
        const Rgba plane{150, 168, 120, 255};
        // Seen from above, nose up, the bombs falling behind it.
        Outlined(p,
                 {{cx - 26.0, cy - 8.0},
                  {cx - 4.0, cy - 16.0},
                  {cx + 4.0, cy - 16.0},
                  {cx + 26.0, cy - 8.0},
                  {cx + 26.0, cy - 3.0},
                  {cx - 26.0, cy - 3.0}},
                 plane);
        // The fuselage follows the wings and covers their middle, its own edge marking where they
        // join.
        Outlined(p,
                 {{cx + 0.0, cy - 28.0},
                  {cx + 4.0, cy - 22.0},
                  {cx + 4.0, cy + 2.0},
                  {cx + 10.0, cy + 6.0},
                  {cx - 10.0, cy + 6.0},
                  {cx - 4.0, cy + 2.0},
                  {cx - 4.0, cy - 22.0}},
                 plane);
        for (int k = 0; k < 3; ++k) {
            // The middle bomb hangs 6 lower than the outer two: the heights are cy + 14, cy + 20
            // and cy + 14.
            const int bx = cx - 14 + 14 * k, by = cy + 14 + (k % 2) * 6;
            EdgedCircle(p, bx, by, 4, {60, 64, 74, 255}, 1);
            p.FillRect(bx - 1, by - 8, 2, 4, c_ItemInk);
        }
        break;
    }
    case EBooster::Grenade: {
        const Rgba olive{96, 132, 56, 255};
        EdgedCircle(p, cx - 2, cy + 6, 17, olive);
        for (int k = -1; k <= 1; ++k)
            p.FillRect(cx - 2 + k * 9, cy - 8, 2, 30, {60, 88, 36, 255});
        p.FillRect(cx - 17, cy + 5, 30, 2, {60, 88, 36, 255});
        EdgedRect(p, cx - 8, cy - 16, 12, 7, c_Steel);
        EdgedLine(p, cx + 2, cy - 14, cx + 18, cy - 2, 3, c_Steel);
        // The pull ring: ink of radius 7, yellow of 5, then a centre of 3 in alpha 0 for the hole.
        // The sizes must go down in this order, as each disc covers the middle of the last.
        p.FillCircle(cx - 12, cy - 18, 7, c_ItemInk);
        p.FillCircle(cx - 12, cy - 18, 5, {250, 220, 90, 255});
        p.FillCircle(cx - 12, cy - 18, 3, {0, 0, 0, 0});
        break;
    }
    case EBooster::Decoy: {
        const Rgba wood{170, 116, 60, 255}, straw{232, 198, 120, 255};
        EdgedRect(p, cx - 3, cy + 10, 6, 16, wood);
        EdgedRect(p, cx - 16, cy + 22, 32, 4, wood);
        EdgedLine(p, cx - 24, cy - 6, cx + 24, cy - 6, 5, straw);
        EdgedCircle(p, cx, cy - 20, 8, straw);
        // The chest goes over the post's top and the middle of the arms, which are a single stroke
        // from side to side.
        EdgedRect(p, cx - 10, cy - 11, 20, 22, straw);
        // Discs of radius 9, 6 and 3 leave two rings, each 3 wide, round a red centre.
        p.FillCircle(cx, cy, 9, {214, 40, 48, 255});
        p.FillCircle(cx, cy, 6, c_White);
        p.FillCircle(cx, cy, 3, {214, 40, 48, 255});
        break;
    }
    case EBooster::Backing:
        // Radii 31, 29 and 27 give two rims, each 2 wide. The ink disc comes within a pixel of the
        // cell's sides.
        p.FillCircle(cx, cy, 31, c_ItemInk);
        p.FillCircle(cx, cy, 29, {110, 150, 200, 255});
        p.FillCircle(cx, cy, 27, {34, 58, 100, 255});
        break;
    }
}

void PaintLabTool(PixelCanvas& p, int x, int y, ELabTool tool) {
    const int cx = x + 32, cy = y + 32;
    switch (tool) {
    case ELabTool::Welder: {
        // The torch from the lower left, its hose curling off, the flame a cone from its nozzle.
        p.FillArc(cx - 14, cy + 18, 6, 11, 180, 330, c_ItemInk);
        // One pixel thinner at each radius and 2 degrees shorter at each end than the ink arc, so
        // the hose is edged at its ends as well as along its sides.
        p.FillArc(cx - 14, cy + 18, 7, 10, 182, 328, {60, 64, 74, 255});
        EdgedLine(p, cx - 20, cy + 14, cx - 4, cy - 2, 9, {214, 80, 50, 255});
        EdgedRect(p, cx - 12, cy + 1, 7, 7, c_Steel, 1);
        // Goes on from the handle's end along the same diagonal, 5 wide against 9, so the pipe
        // looks like a narrower part of one tool.
        EdgedLine(p, cx - 4, cy - 2, cx + 6, cy - 12, 5, c_Steel);
        Outlined(p,
                 {{cx + 4.0, cy - 14.0},
                  {cx + 28.0, cy - 24.0},
                  {cx + 30.0, cy - 30.0},
                  {cx + 22.0, cy - 29.0},
                  {cx + 8.0, cy - 10.0}},
                 {80, 160, 250, 255}, 2);
        p.FillPolygon({{cx + 7.0, cy - 13.0}, {cx + 22.0, cy - 24.0}, {cx + 10.0, cy - 11.0}}, c_White);
        // Centres of four sparks, all to the lower right of the flame.
        for (const auto& [sx, sy] : {std::pair{cx + 12, cy - 4}, std::pair{cx + 20, cy - 10},
                                     std::pair{cx + 26, cy - 16}, std::pair{cx + 16, cy + 2}})
            Outlined(p, Star(sx, sy, 4, 4, 1.5), {255, 214, 80, 255}, 1);
        break;
    }
    case ELabTool::Battery: {
        for (int side : {-1, 1})
            EdgedRect(p, cx + side * 13 - 4, cy - 18, 8, 6, c_Steel);
        // Drawn after the poles: the case's ink from cy - 15 covers their lower edges, and they
        // seem to rise out of it.
        EdgedRect(p, cx - 24, cy - 12, 48, 32, {52, 58, 70, 255}, 3);
        p.FillRect(cx - 24, cy - 12, 48, 6, {90, 98, 112, 255});
        const Rgba red{230, 60, 60, 255}, blue{80, 150, 240, 255};
        p.FillRect(cx - 18, cy + 3, 10, 3, red);
        // Crosses the red bar to make the plus under the left pole; the blue bar on the right
        // stays a minus.
        p.FillRect(cx - 14, cy - 1, 3, 11, red);
        p.FillRect(cx + 8, cy + 3, 10, 3, blue);
        break;
    }
    case ELabTool::Magnet: {
        // With r = 15 the legs are 18 long, so the poles end at cy + 4 and leave 6 pixels above
        // the crystal's point at cy + 10.
        Horseshoe(p, cx, cy - 14, 15, false, {60, 110, 220, 255});
        const Rgba green{80, 206, 96, 255};
        Outlined(p,
                 {{cx + 0.0, cy + 10.0},
                  {cx + 7.0, cy + 16.0},
                  {cx + 5.0, cy + 27.0},
                  {cx - 5.0, cy + 27.0},
                  {cx - 7.0, cy + 16.0}},
                 green, 2);
        p.FillPolygon({{cx + 0.0, cy + 12.0}, {cx + 0.0, cy + 25.0}, {cx - 4.0, cy + 25.0}, {cx - 5.0, cy + 16.0}},
                      {170, 250, 170, 255});
        // Two strokes in that gap, leaning inward from 6 to 3 off the centre line toward the
        // crystal's tip.
        for (int side : {-1, 1})
            p.DrawLine(cx + side * 6, cy + 6, cx + side * 3, cy + 10, 2, {250, 226, 90, 255});
        break;
    }
    case ELabTool::Laser: {
        EdgedRect(p, cx - 26, cy - 2, 26, 16, {120, 128, 144, 255});
        EdgedRect(p, cx - 20, cy + 14, 10, 10, {70, 76, 90, 255});
        EdgedRect(p, cx, cy + 1, 6, 10, c_Steel);
        p.FillRect(cx - 22, cy + 2, 14, 3, {190, 198, 212, 255});
        // The beam starts at the middle of the nozzle's front and rises at 45 degrees. The pale
        // stroke has the same ends but is 2 wide instead of 6, leaving 2 of red on each side.
        p.DrawLine(cx + 6, cy + 6, cx + 28, cy - 16, 6, {250, 90, 90, 255});
        p.DrawLine(cx + 6, cy + 6, cx + 28, cy - 16, 2, {255, 220, 220, 255});
        Outlined(p, Star(cx + 23, cy - 12, 4, 8, 3), {255, 160, 160, 255}, 1);
        break;
    }
    case ELabTool::Lens: {
        EdgedLine(p, cx + 6, cy + 6, cx + 22, cy + 22, 8, {150, 100, 60, 255});
        // The rim follows the handle and hides its upper end, which is about 17 from the rim's
        // centre, within its radius of 19.
        EdgedCircle(p, cx - 6, cy - 6, 19, {210, 214, 224, 255});
        p.FillCircle(cx - 6, cy - 6, 15, c_ItemInk);
        p.FillCircle(cx - 6, cy - 6, 13, {150, 210, 250, 255});
        p.FillCircle(cx - 11, cy - 11, 4, c_White);
        break;
    }
    case ELabTool::Turbine: {
        EdgedCircle(p, cx, cy, 25, {90, 98, 112, 255});
        p.FillCircle(cx, cy, 20, {30, 40, 56, 255});
        for (int k = 0; k < 6; ++k) {
            // Six blades 60 degrees apart. Each is a triangle with its root at radius 5 and its
            // outer corners at 19 and 17, the second turned 0.55 radians (about 31 degrees) on, so
            // nearly half of each step stays open.
            const double a = k * c_Pi / 3, b = a + 0.55;
            Outlined(p,
                     {{cx + std::sin(a) * 5, cy - std::cos(a) * 5},
                      {cx + std::sin(a) * 19, cy - std::cos(a) * 19},
                      {cx + std::sin(b) * 17, cy - std::cos(b) * 17}},
                     c_Steel, 1);
        }
        // Comes last, as the hub has to cover the six blade roots at radius 5.
        EdgedCircle(p, cx, cy, 5, {230, 190, 60, 255}, 1);
        break;
    }
    }
}

void PaintDefenceItem(PixelCanvas& p, int x, int y, EDefenceItem item) {
    const int cx = x + 32, cy = y + 32;
    switch (item) {
    case EDefenceItem::Wall: {
        const Rgba mortar{110, 60, 46, 255}, brick{200, 100, 66, 255}, lit{226, 132, 92, 255};
        // The wall and its three merlons in one ink edge, then the bricks, a row in two offset by half a brick;
        // the plate a calendar cell lays under it still shows round it.
        p.FillRect(cx - 25, cy - 9, 50, 30, c_ItemInk);
        // Merlon ink 14 wide at a step of 18 ends flush with the wall's 50: 0 to 14, 18 to 32 and
        // 36 to 50.
        for (int k = 0; k < 3; ++k)
            p.FillRect(cx - 25 + 18 * k, cy - 21, 14, 13, c_ItemInk);
        p.FillRect(cx - 22, cy - 6, 44, 24, mortar);
        // Each strip runs from cy - 18 to cy - 5, down into the wall's mortar at cy - 6, so it
        // breaks the ink along the wall's top and joins merlon to wall.
        for (int k = 0; k < 3; ++k)
            p.FillRect(cx - 22 + 18 * k, cy - 18, 8, 13, mortar);
        for (int k = 0; k < 3; ++k)
            p.FillRect(cx - 21 + 18 * k, cy - 17, 6, 9, brick);
        // Courses are 8 apart and bricks 7 high, which leaves a row of mortar between them; odd
        // courses start 5 further left.
        for (int row = 0; row < 3; ++row)
            for (int bx = cx - 22 - (row % 2) * 5; bx < cx + 22; bx += 11) {
                // Cuts a brick to the wall's inner sides and keeps a pixel of mortar before it. In
                // the odd course the first, at bx = cx - 27, becomes cx - 21 to cx - 16, and the
                // last, at cx + 17, is cut to 3 wide.
                const int l = std::max(bx + 1, cx - 21), r = std::min(bx + 11, cx + 21), top = cy - 5 + 8 * row;
                p.FillRect(l, top, r - l, 7, brick);
                p.FillRect(l, top, r - l, 2, lit);
            }
        break;
    }
    case EDefenceItem::Spikes: {
        const Rgba wood{150, 96, 50, 255}, steel{196, 204, 218, 255}, shine{246, 248, 252, 255};
        EdgedRect(p, cx - 26, cy + 12, 52, 11, wood, 3);
        p.FillRect(cx - 26, cy + 19, 52, 4, {116, 72, 36, 255});
        for (int k = 0; k < 5; ++k) {
            // Spikes stand 10 apart on bases 12 wide, so neighbours overlap by 2 and the later one
            // lies in front. Odd ones are 10 shorter: the tips are at cy - 24 and cy - 14 in turn.
            const int bx = cx - 20 + 10 * k, tip = cy - 24 + (k % 2) * 10;
            Outlined(p, {{bx - 6.0, cy + 12.0}, {double(bx), double(tip)}, {bx + 6.0, cy + 12.0}}, steel, 3);
            p.DrawLine(bx - 1, tip + 5, bx - 4, cy + 10, 2, shine);
        }
        break;
    }
    case EDefenceItem::Cannon: {
        const Rgba iron{58, 62, 74, 255}, wood{164, 106, 54, 255}, ring{224, 176, 72, 255};
        // The barrel up to the right from its breech knob, banded, its muzzle flared; the carriage under it.
        Outlined(p, {{cx - 26.0, cy + 18.0}, {cx - 20.0, cy + 6.0}, {cx + 6.0, cy - 4.0}, {cx + 8.0, cy + 18.0}}, wood);
        EdgedCircle(p, cx - 21, cy + 6, 6, iron);
        EdgedLine(p, cx - 18, cy + 4, cx + 16, cy - 14, 10, iron, 3);
        // The barrel's unit direction, rounded: its stroke goes 34 right and 18 up, a length of
        // about 38.5. Moving the barrel's ends means changing these two as well.
        const double ux = 0.88, uy = -0.47;
        // Draws a stroke at right angles to the barrel, along pixels from its breech end and half
        // to each side of its middle line. It serves the muzzle and the band, which lean with the
        // barrel.
        auto across = [&](double along, double half, int width, Rgba c) {
            const double mx = cx - 18 + ux * along, my = cy + 4 + uy * along;
            p.DrawLine(Round(mx + uy * half), Round(my - ux * half), Round(mx - uy * half), Round(my + ux * half),
                       width, c);
        };
        // At 37 along, this is just short of the barrel's end. The ink is longer and wider than
        // the iron laid over it, so the flare gets its own edge.
        across(37, 10, 9, c_ItemInk);
        across(37, 8, 5, iron);
        across(20, 6, 3, ring);
        p.DrawLine(cx - 14, cy, cx + 12, cy - 14, 2, {130, 136, 150, 255});
        EdgedCircle(p, cx - 2, cy + 14, 10, wood);
        // Each stroke crosses the whole wheel, so four of them, 45 degrees apart, make eight
        // spokes. The hub drawn next covers their crossing.
        for (int k = 0; k < 4; ++k) {
            const double a = k * c_Pi / 4;
            p.DrawLine(Round(cx - 2 - std::sin(a) * 8), Round(cy + 14 + std::cos(a) * 8),
                       Round(cx - 2 + std::sin(a) * 8), Round(cy + 14 - std::cos(a) * 8), 2, {100, 62, 30, 255});
        }
        EdgedCircle(p, cx - 2, cy + 14, 3, ring, 1);
        for (const auto& [bx, by] : {std::pair{cx + 18, cy + 20}, std::pair{cx + 24, cy + 12}}) {
            EdgedCircle(p, bx, by, 4, iron);
            p.FillRect(bx - 2, by - 2, 2, 2, {130, 136, 150, 255});
        }
        break;
    }
    case EDefenceItem::Moat: {
        const Rgba stone{156, 156, 166, 255}, seam{108, 110, 122, 255}, grass{96, 180, 70, 255};
        const Rgba water{44, 116, 220, 255}, deep{28, 76, 168, 255}, foam{214, 236, 255, 255};
        // The channel's stone sides and floor under one edge, the water in it, the bank's grass on each side.
        p.FillRect(cx - 28, cy - 16, 16, 40, c_ItemInk);
        p.FillRect(cx + 12, cy - 16, 16, 40, c_ItemInk);
        p.FillRect(cx - 28, cy + 14, 56, 10, c_ItemInk);
        // Each bank is stone 10 wide set 3 inside its ink, with the grass on top of it.
        for (int side : {-1, 1}) {
            const int l = side < 0 ? cx - 25 : cx + 15;
            p.FillRect(l, cy - 7, 10, 28, stone);
            for (int row = 0; row < 3; ++row)
                p.FillRect(l, cy + 1 + 8 * row, 10, 1, seam);
            p.FillRect(l + 4 + side, cy - 7, 1, 8, seam);
            p.FillRect(l, cy - 13, 10, 6, grass);
        }
        p.FillRect(cx - 25, cy + 17, 50, 4, stone);
        // The water is 30 wide and reaches both stone faces, covering the ink on the inner side of
        // each bank. It therefore has to follow the banks.
        p.FillRect(cx - 15, cy - 4, 30, 21, water);
        p.FillRect(cx - 15, cy + 8, 30, 9, deep);
        // Two rows of three crests, each a short stroke up and another down, 6 wide at a step of
        // 10.
        for (int wave = 0; wave < 2; ++wave)
            for (int k = 0; k < 3; ++k) {
                const int wx = cx - 13 + 10 * k, wy = cy - 3 + 8 * wave;
                p.DrawLine(wx, wy + 2, wx + 3, wy, 2, foam);
                p.DrawLine(wx + 3, wy, wx + 6, wy + 2, 2, foam);
            }
        break;
    }
    case EDefenceItem::Trap: JawTrap(p, cx, cy + 2); break;
    case EDefenceItem::Rebuild:
        // The trap is moved left and down to leave the upper right for the wrench, which is drawn
        // over it. The wrench's notch lies above the ring's top, so it takes nothing out of the
        // trap.
        JawTrap(p, cx - 3, cy + 8);
        Wrench(p, cx - 10, cy + 2, cx + 14, cy - 16, 8);
        break;
    case EDefenceItem::Troops: {
        const Rgba olive{104, 132, 60, 255}, shade{74, 98, 42, 255}, arrow{250, 210, 70, 255};
        // Two helmets, the one behind higher, and the arrow the troops go out by.
        for (const auto& [hx, hy] : {std::pair{cx - 4, cy - 10}, std::pair{cx - 12, cy + 6}}) {
            const std::vector<Pt> dome = {{hx - 14.0, hy + 4.0}, {hx - 12.0, hy - 6.0}, {hx - 6.0, hy - 12.0},
                                          {hx + 0.0, hy - 14.0}, {hx + 6.0, hy - 12.0}, {hx + 12.0, hy - 6.0},
                                          {hx + 14.0, hy + 4.0}};
            Outlined(p, dome, olive);
            // The brim covers the flat base of the dome, so it follows it. The loop takes the rear
            // helmet first and the front one then overlaps it.
            EdgedRect(p, hx - 17, hy + 3, 34, 5, shade);
            p.FillRect(hx - 7, hy - 9, 6, 3, {150, 178, 100, 255});
        }
        Outlined(p,
                 {{cx + 12.0, cy - 4.0},
                  {cx + 20.0, cy - 4.0},
                  {cx + 20.0, cy + 10.0},
                  {cx + 27.0, cy + 10.0},
                  {cx + 16.0, cy + 24.0},
                  {cx + 5.0, cy + 10.0},
                  {cx + 12.0, cy + 10.0}},
                 arrow);
        break;
    }
    case EDefenceItem::Sentry: {
        const Rgba legs{70, 76, 90, 255}, body{96, 118, 150, 255}, lit{146, 168, 200, 255}, brass{236, 196, 70, 255};
        // The feet of the three legs, which all start at (cx - 5, cy + 4). The body drawn later
        // has its lower edge there and hides the joint.
        for (const auto& [lx, ly] :
             {std::pair{cx - 22, cy + 25}, std::pair{cx + 12, cy + 25}, std::pair{cx - 5, cy + 22}})
            EdgedLine(p, cx - 5, cy + 4, lx, ly, 4, legs);
        // Two long barrels out to the right with their muzzles, the belt of rounds feeding in from the left.
        for (int dy : {-10, -3}) {
            EdgedRect(p, cx + 6, cy + dy, 20, 3, c_Steel, 2);
            EdgedRect(p, cx + 24, cy + dy - 1, 4, 5, {120, 126, 140, 255}, 1);
        }
        // Rounds step 3 right and 3 down, each over the edge of the one before. The last starts at
        // cx - 17, under the body's side, so the belt seems to run into the gun.
        for (int k = 0; k < 4; ++k)
            EdgedRect(p, cx - 26 + 3 * k, cy - 2 + 3 * k, 3, 5, brass, 1);
        // The body comes after the legs, barrels and belt because it hides the inner end of each;
        // the barrels start at cx + 6, 2 inside its right side.
        Outlined(p,
                 {{cx - 18.0, cy + 4.0},
                  {cx - 18.0, cy - 10.0},
                  {cx - 12.0, cy - 17.0},
                  {cx + 2.0, cy - 17.0},
                  {cx + 8.0, cy - 11.0},
                  {cx + 8.0, cy + 4.0}},
                 body);
        p.FillRect(cx - 14, cy - 15, 14, 3, lit);
        EdgedRect(p, cx - 6, cy - 9, 11, 3, {240, 56, 46, 255}, 1);
        p.FillRect(cx - 16, cy - 1, 22, 2, {70, 88, 116, 255});
        break;
    }
    }
}

} // namespace demo
