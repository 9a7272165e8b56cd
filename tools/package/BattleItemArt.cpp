/*
 * Paints a battle item's picture from plain shapes, with no image loaded and no state kept between
 * calls. PaintBattleItem turns the cell's corner into its centre and picks a case; the case lays
 * its shapes back to front, so the order of the calls is the depth of the picture. Dark edges come
 * from painting a shape twice, first larger in c_ItemInk and then at its true size in colour, or
 * from Outlined. Angles run clockwise from straight up, with y growing downwards, so a direction
 * is (sin a, -cos a).
 */
#include "BattleItemArt.h"

#include "ItemShapes.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace demo {

namespace {

constexpr double c_Pi = 3.14159265358979;

using Pt = Point;

// Whole-number blend per channel, rounded down, the result opaque whatever the alphas were. The
// heal plate's red 120 with 35 percent white gives (120 * 65 + 255 * 35) / 100 = 167. percentB has
// to stay within 0 to 100, or the cast to a byte would wrap.
Rgba Mix(Rgba a, Rgba b, int percentB) {
    auto m = [percentB](int u, int v) { return std::uint8_t((u * (100 - percentB) + v * percentB) / 100); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

// The points of pts moved by (dx, dy) after scaling them by s about (ox, oy).
std::vector<Pt> Scaled(const std::vector<Pt>& pts, double ox, double oy, double s) {
    std::vector<Pt> out;
    for (const Pt& q : pts) out.push_back({ox + (q.x - ox) * s, oy + (q.y - oy) * s});
    return out;
}

// The round plate every mark but the burst sits on: a dark ring, a lighter rim of the face's colour, the face.
void Plate(PixelCanvas& p, int cx, int cy, Rgba face) {
    // Largest first: each smaller disc leaves two pixels of the one below showing as a ring.
    // Radius 30 about the cell's centre at 32 keeps the plate inside the 64 pixels.
    p.FillCircle(cx, cy, 30, c_ItemInk);
    p.FillCircle(cx, cy, 28, Mix(face, {255, 255, 255, 255}, 35));
    p.FillCircle(cx, cy, 26, face);
}

// The radiation sign of radius r: three dark blades on yellow, one pointing up, and a dark hub.
void Trefoil(PixelCanvas& p, int cx, int cy, int r) {
    const Rgba yellow{250, 214, 50, 255};
    p.FillCircle(cx, cy, r, yellow);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            // The distance is tested pixel by pixel over the square round the sign, and corners
            // beyond r are skipped, so the yellow disc's outline is not touched.
            const double d = std::sqrt(double(dx * dx + dy * dy));
            if (d > r) continue;
            // The angle clockwise from up, folded into 120 degree sectors. The added 30 degrees
            // centre a blade on up, and the two full turns keep the value positive, since fmod
            // keeps the sign of its first argument. Straight up gives 30, below 60 and so dark;
            // straight down gives 210, folded to 90, and stays yellow.
            const double a = std::fmod(std::atan2(double(dx), double(-dy)) + c_Pi / 6 + 4 * c_Pi, 2 * c_Pi / 3);
            // For r = 22 the blades run from about 7 to 19.4 and the hub ends at 4.4, which leaves
            // a yellow gap between hub and blades and a yellow rim outside them.
            if ((d > r * 0.32 && d < r * 0.88 && a < c_Pi / 3) || d < r * 0.2) p.FillRect(cx + dx, cy + dy, 1, 1, c_ItemInk);
        }
}

// A standing figure from its head's top at (fx, top), grown by g on every side for its edge.
void Figure(PixelCanvas& p, int fx, int top, int size, Rgba c, int g = 0) {
    // The parts are stacked by whole-number division. With size 14 the head's radius is 5, the
    // body starts at top + 11 and is 16 tall, and the legs start at top + 27 and are 8 tall, so
    // the figure ends at top + 35. A change to one fraction moves everything below it.
    const int head = size * 2 / 5;
    p.FillCircle(fx, top + head, head + g, c);
    p.FillRect(fx - size / 2 - g, top + 2 * head + 1 - g, size + 2 * g, size * 6 / 5 + 2 * g, c);
    const int legs = top + 2 * head + 1 + size * 6 / 5;
    p.FillRect(fx - size / 2 - g, legs - g, size * 2 / 5 + 2 * g, size * 3 / 5 + 2 * g, c);
    // Set from the body's right side, not from the left leg. At size 14 this leaves four pixels
    // between the legs, which the edge pass, grown by 2, closes with ink.
    p.FillRect(fx + size / 2 - size * 2 / 5 - g, legs - g, size * 2 / 5 + 2 * g, size * 3 / 5 + 2 * g, c);
}

// The grown ink figure has to come first; the other way round it would cover the coloured one.
void EdgedFigure(PixelCanvas& p, int fx, int top, int size, Rgba c) {
    Figure(p, fx, top, size, c_ItemInk, 2);
    Figure(p, fx, top, size, c);
}

// An arrowhead at (tx, ty) pointing along (ux, uy), a unit vector, len long.
void Arrowhead(PixelCanvas& p, double tx, double ty, double ux, double uy, double len, Rgba c) {
    // (bx, by) is the middle of the head's base, len behind the tip, and (-uy, ux) is the
    // direction across. The wings stand 0.7 of len to each side, so a head 7 long is 9.8 wide.
    const double bx = tx - ux * len, by = ty - uy * len;
    Outlined(p, {{tx, ty}, {bx - uy * len * 0.7, by + ux * len * 0.7}, {bx + uy * len * 0.7, by - ux * len * 0.7}}, c, 2);
}

} // namespace

void PaintBattleItem(PixelCanvas& p, int x, int y, EBattleItem item) {
    const int cx = x + 32, cy = y + 32;
    const Rgba white{244, 244, 240, 255};
    // There is no default: a value without a case leaves the canvas as it was, without even a
    // plate.
    switch (item) {
    case EBattleItem::Heal: {
        Plate(p, cx, cy, {120, 26, 34, 255});
        // Three crosses, each inside the last, with bars 16, 14 and 8 wide. Both bars of one
        // colour are laid before the next colour, so no edge runs across the middle where they
        // meet.
        p.FillRect(cx - 8, cy - 20, 16, 40, c_ItemInk);
        p.FillRect(cx - 20, cy - 8, 40, 16, c_ItemInk);
        p.FillRect(cx - 7, cy - 19, 14, 38, white);
        p.FillRect(cx - 19, cy - 7, 38, 14, white);
        const Rgba red{220, 40, 50, 255};
        p.FillRect(cx - 4, cy - 15, 8, 30, red);
        p.FillRect(cx - 15, cy - 4, 30, 8, red);
        break;
    }
    case EBattleItem::Rage: {
        Plate(p, cx, cy, {96, 30, 12, 255});
        Outlined(p, {{cx - 2.0, cy - 23.0}, {cx + 5.0, cy - 11.0}, {cx + 11.0, cy - 17.0}, {cx + 16.0, cy - 2.0},
                     {cx + 15.0, cy + 11.0}, {cx + 8.0, cy + 19.0}, {cx - 8.0, cy + 19.0}, {cx - 15.0, cy + 11.0},
                     {cx - 16.0, cy - 1.0}, {cx - 11.0, cy - 12.0}, {cx - 7.0, cy - 4.0}},
                 {246, 112, 30, 255});
        // The + 0.0 makes the coordinate a double; inside braces C++ does not let an int variable
        // narrow to one.
        p.FillPolygon({{cx + 0.0, cy - 8.0}, {cx + 7.0, cy + 4.0}, {cx + 6.0, cy + 13.0}, {cx + 0.0, cy + 17.0},
                        {cx - 6.0, cy + 13.0}, {cx - 7.0, cy + 4.0}},
                    {252, 220, 80, 255});
        break;
    }
    case EBattleItem::Freeze: {
        Plate(p, cx, cy, {22, 52, 100, 255});
        // All six arms are drawn in ink before the first light one. Arm by arm, the ink of a later
        // arm would cut into the light lines already drawn near the centre.
        for (const auto& [width, col] : {std::pair{7, c_ItemInk}, std::pair{3, Rgba{200, 240, 255, 255}}})
            for (int k = 0; k < 6; ++k) {
                // Arm k points k * 60 degrees clockwise from up: k = 0 ends at (cx, cy - 21), k =
                // 3 at (cx, cy + 21).
                const double a = k * c_Pi / 3, ux = std::sin(a), uy = -std::cos(a);
                p.DrawLine(cx, cy, int(std::lround(cx + ux * 21)), int(std::lround(cy + uy * 21)), width, col);
                const double bx = cx + ux * 13, by = cy + uy * 13;
                for (int side : {-1, 1}) {
                    // Two twigs leave the arm 13 out from the centre, 45 degrees to either side.
                    // They reach about 13 + 7 * 0.71 = 18 along the arm, short of its tip at 21.
                    // Points are rounded only when drawn, so the errors do not add up.
                    const double b = a + side * c_Pi / 4;
                    p.DrawLine(int(std::lround(bx)), int(std::lround(by)), int(std::lround(bx + std::sin(b) * 7)),
                               int(std::lround(by - std::cos(b) * 7)), width, col);
                }
            }
        p.FillCircle(cx, cy, 4, {236, 250, 255, 255});
        break;
    }
    case EBattleItem::Shield: {
        Plate(p, cx, cy, {20, 40, 96, 255});
        const std::vector<Pt> shield = {{cx - 17.0, cy - 18.0}, {cx + 17.0, cy - 18.0}, {cx + 17.0, cy - 2.0},
                                        {cx + 10.0, cy + 12.0}, {cx + 0.0, cy + 21.0}, {cx - 10.0, cy + 12.0},
                                        {cx - 17.0, cy - 2.0}};
        Outlined(p, shield, {70, 150, 240, 255});
        // The same outline shrunk towards a point near its middle, so both stay in step if the
        // shield's points change. Its corner (cx - 17, cy - 18) lands on (cx - 10.2, cy - 11.2).
        p.FillPolygon(Scaled(shield, cx, cy - 1, 0.6), {160, 210, 255, 255});
        break;
    }
    case EBattleItem::BaseShield: {
        // The dome's inside a shade lighter than the plate, so the building reads as under it.
        Plate(p, cx, cy, {16, 60, 64, 255});
        // The dome spans 144 degrees across the top, given as two ranges that meet at 0 and 360.
        // The inside goes down before the building, the ring after it.
        p.FillArc(cx, cy + 14, 0, 21, 0, 72, {40, 104, 110, 255});
        p.FillArc(cx, cy + 14, 0, 21, 288, 360, {40, 104, 110, 255});
        p.FillRect(cx - 12, cy - 3, 24, 21, c_ItemInk);
        p.FillRect(cx - 10, cy - 1, 20, 17, {196, 128, 74, 255});
        p.FillRect(cx - 7, cy + 2, 5, 4, c_ItemInk);
        p.FillRect(cx + 2, cy + 2, 5, 4, c_ItemInk);
        p.FillRect(cx - 2, cy + 9, 4, 7, c_ItemInk);
        // The ground shares its two rows, cy + 16 and cy + 17, with the lower edge of the
        // building, so they join into one line.
        p.FillRect(cx - 16, cy + 16, 32, 2, c_ItemInk);
        p.FillArc(cx, cy + 14, 20, 26, 0, 72, c_ItemInk);
        p.FillArc(cx, cy + 14, 20, 26, 288, 360, c_ItemInk);
        // One pixel thinner than the ink on both sides and one degree shorter at the open ends, so
        // the ink shows all round the band.
        p.FillArc(cx, cy + 14, 21, 25, 0, 71, {120, 232, 250, 255});
        p.FillArc(cx, cy + 14, 21, 25, 289, 360, {120, 232, 250, 255});
        break;
    }
    case EBattleItem::Mineral: {
        Plate(p, cx, cy, {18, 60, 36, 255});
        // A six-sided crystal whose upper shoulders lie half below the top and whose lower corners
        // lie half / 2 above the bottom. With half = 8, from cy - 17 to cy + 20, they sit at cy -
        // 9 and cy + 16.
        auto crystal = [&](double mx, double top, double bottom, double half) {
            const std::vector<Pt> c = {{mx, top},           {mx + half, top + half}, {mx + half, bottom - half / 2},
                                       {mx, bottom},        {mx - half, bottom - half / 2}, {mx - half, top + half}};
            Outlined(p, c, {80, 206, 96, 255}, 2);
            // The lighter face covers the left half only, two pixels in from the outline, and
            // leaves the right half in shade.
            p.FillPolygon({{mx, top + 2}, {mx, bottom - 2}, {mx - half + 2, bottom - half / 2}, {mx - half + 2, top + half}},
                        {170, 250, 170, 255});
        };
        crystal(cx - 11, cy - 6, cy + 19, 6);
        crystal(cx + 10, cy - 2, cy + 19, 6);
        // The tallest crystal comes last, so it stands in front of the two at its sides.
        crystal(cx - 1, cy - 17, cy + 20, 8);
        p.FillRect(cx + 11, cy - 22, 5, 15, c_ItemInk);
        p.FillRect(cx + 6, cy - 17, 15, 5, c_ItemInk);
        p.FillRect(cx + 12, cy - 21, 3, 13, white);
        p.FillRect(cx + 7, cy - 16, 13, 3, white);
        break;
    }
    case EBattleItem::NuclearBomb: {
        Plate(p, cx, cy, {74, 66, 20, 255});
        // Neck and fuse come before the body: the neck starts about 17 from the body's centre,
        // inside the ink disc of 19, which hides its inner end.
        p.DrawLine(cx + 9, cy - 9, cx + 14, cy - 14, 10, c_ItemInk);
        p.DrawLine(cx + 9, cy - 9, cx + 14, cy - 14, 6, {120, 126, 136, 255});
        p.DrawLine(cx + 15, cy - 15, cx + 19, cy - 21, 2, {214, 180, 120, 255});
        p.FillCircle(cx + 20, cy - 22, 3, {255, 226, 90, 255});
        p.FillCircle(cx - 2, cy + 4, 19, c_ItemInk);
        p.FillCircle(cx - 2, cy + 4, 17, {64, 68, 78, 255});
        p.FillCircle(cx - 9, cy - 3, 3, {120, 126, 136, 255});
        Trefoil(p, cx - 2, cy + 5, 11);
        break;
    }
    case EBattleItem::Countdown:
        Plate(p, cx, cy, {150, 24, 24, 255});
        p.FillCircle(cx, cy, 24, c_ItemInk);
        // Two pixels smaller than the ink disc beneath, which remains as a ring round the yellow.
        Trefoil(p, cx, cy, 22);
        break;
    case EBattleItem::Spirit: {
        Plate(p, cx, cy, {60, 36, 100, 255});
        const Rgba pale{222, 232, 255, 255};
        // The whole outline is laid in ink before the pale pass, so no lines show where head, body
        // and the three hem lobes join. The body grows by g only sideways; its top and bottom lie
        // under the head and the lobes, which bring their own edge.
        for (const auto& [g, col] : {std::pair{2, c_ItemInk}, std::pair{0, pale}}) {
            p.FillCircle(cx, cy - 6, 15 + g, col);
            p.FillRect(cx - 15 - g, cy - 6, 30 + 2 * g, 19, col);
            for (int k = -1; k <= 1; ++k) p.FillCircle(cx + k * 10, cy + 13, 5 + g, col);
        }
        p.FillCircle(cx - 6, cy - 8, 3, c_ItemInk);
        p.FillCircle(cx + 6, cy - 8, 3, c_ItemInk);
        p.FillCircle(cx, cy + 2, 2, c_ItemInk);
        break;
    }
    case EBattleItem::Clone:
        Plate(p, cx, cy, {30, 50, 80, 255});
        // The paler copy stands four pixels higher and is painted first, so the edge of the front
        // figure overlaps it.
        EdgedFigure(p, cx + 8, cy - 21, 14, {120, 150, 190, 255});
        EdgedFigure(p, cx - 7, cy - 17, 14, {90, 190, 250, 255});
        break;
    case EBattleItem::Convert: {
        Plate(p, cx, cy, {54, 30, 70, 255});
        EdgedFigure(p, cx - 11, cy - 6, 11, {226, 64, 60, 255});
        EdgedFigure(p, cx + 11, cy - 6, 11, {80, 160, 250, 255});
        const Rgba arrow{250, 226, 120, 255};
        // The arc passes over both heads, split at the top like the dome. The ink is a pixel wider
        // on each side and two degrees longer than the coloured arc.
        p.FillArc(cx, cy - 4, 13, 18, 292, 360, c_ItemInk);
        p.FillArc(cx, cy - 4, 13, 18, 0, 58, c_ItemInk);
        p.FillArc(cx, cy - 4, 14, 17, 294, 360, arrow);
        p.FillArc(cx, cy - 4, 14, 17, 0, 56, arrow);
        // The tip sits on the arc's outer radius of 17, level with its centre; the arc stops at 56
        // degrees so that the head fills the stretch between.
        Arrowhead(p, cx + 17, cy - 4, 0.25, 0.97, 7, arrow);
        break;
    }
    case EBattleItem::CoolTime: {
        Plate(p, cx, cy, {20, 70, 70, 255});
        const Rgba green{96, 224, 116, 255};
        // The ring stays open for 60 degrees at the top. The arrowhead sits in that gap with its
        // tip where the band begins again, so the loop reads as clockwise.
        p.FillArc(cx, cy + 1, 19, 25, 30, 330, c_ItemInk);
        p.FillArc(cx, cy + 1, 20, 24, 32, 328, green);
        Arrowhead(p, cx + 12, cy - 18, 0.95, 0.3, 8, green);
        p.FillCircle(cx, cy + 1, 16, c_ItemInk);
        p.FillCircle(cx, cy + 1, 14, white);
        // The longer hand points to twelve and the shorter to three.
        p.DrawLine(cx, cy + 1, cx, cy - 9, 3, c_ItemInk);
        p.DrawLine(cx, cy + 1, cx + 8, cy + 1, 3, c_ItemInk);
        break;
    }
    case EBattleItem::AirFighter: {
        Plate(p, cx, cy, {24, 56, 96, 255});
        const Rgba steel{196, 204, 214, 255};
        Outlined(p, {{cx - 4.0, cy - 4.0}, {cx + 4.0, cy - 4.0}, {cx + 21.0, cy + 8.0}, {cx + 21.0, cy + 12.0},
                     {cx - 21.0, cy + 12.0}, {cx - 21.0, cy + 8.0}},
                 steel);
        // The body is laid over the wings and hides the straight edge where they meet.
        Outlined(p, {{cx + 0.0, cy - 23.0}, {cx + 5.0, cy - 12.0}, {cx + 5.0, cy + 14.0}, {cx + 11.0, cy + 21.0},
                     {cx - 11.0, cy + 21.0}, {cx - 5.0, cy + 14.0}, {cx - 5.0, cy - 12.0}},
                 steel);
        p.FillPolygon({{cx + 0.0, cy - 21.0}, {cx + 3.0, cy - 15.0}, {cx - 3.0, cy - 15.0}}, {220, 60, 50, 255});
        p.FillRect(cx - 2, cy - 11, 4, 8, {40, 90, 160, 255});
        break;
    }
    case EBattleItem::BaseEnergy: {
        Plate(p, cx, cy, {24, 60, 30, 255});
        p.FillRect(cx - 5, cy - 21, 10, 6, c_ItemInk);
        p.FillRect(cx - 3, cy - 19, 6, 4, {150, 156, 166, 255});
        p.FillRect(cx - 12, cy - 16, 24, 36, c_ItemInk);
        p.FillRect(cx - 10, cy - 14, 20, 32, {36, 44, 40, 255});
        // Cells six tall at a step of eight leave two dark rows between them. The fourth runs from
        // cy + 12 to cy + 17, the last row inside the case, so a fifth would not fit.
        for (int i = 0; i < 4; ++i) p.FillRect(cx - 8, cy - 12 + i * 8, 16, 6, {110, 230, 110, 255});
        Outlined(p, Bolt(cx - 3, cy - 12, 28), {250, 214, 60, 255}, 2);
        break;
    }
    case EBattleItem::Meteor: {
        Plate(p, cx, cy, {40, 24, 60, 255});
        // The flame's two wide corners lie about 12 from the rock's centre, right on its ink edge,
        // so the rock painted later covers the broad end and the flame seems to stream from it.
        Outlined(p, {{cx - 16.0, cy + 0.0}, {cx + 21.0, cy - 21.0}, {cx + 1.0, cy + 17.0}}, {246, 120, 36, 255}, 2);
        p.FillPolygon({{cx - 10.0, cy + 3.0}, {cx + 14.0, cy - 13.0}, {cx + 0.0, cy + 11.0}}, {252, 220, 80, 255});
        p.FillCircle(cx - 7, cy + 8, 12, c_ItemInk);
        p.FillCircle(cx - 7, cy + 8, 10, {146, 96, 64, 255});
        p.FillCircle(cx - 10, cy + 6, 3, {100, 64, 44, 255});
        p.FillCircle(cx - 3, cy + 12, 2, {100, 64, 44, 255});
        break;
    }
    case EBattleItem::Lightning: {
        Plate(p, cx, cy, {20, 30, 66, 255});
        const Rgba cloud{206, 212, 222, 255};
        // Ink for the whole cloud first, then the light pass, so the puffs merge without inner
        // lines. The bolt follows and stands in front.
        for (const auto& [g, col] : {std::pair{2, c_ItemInk}, std::pair{0, cloud}}) {
            p.FillCircle(cx - 9, cy - 9, 7 + g, col);
            p.FillCircle(cx + 2, cy - 13, 10 + g, col);
            p.FillCircle(cx + 12, cy - 8, 7 + g, col);
            p.FillRect(cx - 16 - g, cy - 9, 35 + 2 * g, 7 + g, col);
        }
        Outlined(p, Bolt(cx - 4, cy - 2, 24), {250, 214, 60, 255});
        break;
    }
    case EBattleItem::CoolingTime: {
        Plate(p, cx, cy, {20, 44, 84, 255});
        const Rgba wood{176, 120, 60, 255}, glass{196, 228, 246, 255}, sand{240, 196, 80, 255};
        // The glass stands about cx - 6, not the centre, to leave room for the two heads on the
        // right. Its halves meet in a point at cy.
        Outlined(p, {{cx - 16.0, cy - 15.0}, {cx + 4.0, cy - 15.0}, {cx - 6.0, cy + 0.0}}, glass, 2);
        Outlined(p, {{cx - 6.0, cy + 0.0}, {cx + 4.0, cy + 15.0}, {cx - 16.0, cy + 15.0}}, glass, 2);
        p.FillPolygon({{cx - 11.0, cy - 8.0}, {cx - 1.0, cy - 8.0}, {cx - 6.0, cy - 1.0}}, sand);
        p.FillPolygon({{cx - 6.0, cy + 7.0}, {cx + 2.0, cy + 14.0}, {cx - 14.0, cy + 14.0}}, sand);
        // The caps come after glass and sand and cover their flat ends.
        p.FillRect(cx - 19, cy - 20, 26, 6, c_ItemInk);
        p.FillRect(cx - 19, cy + 14, 26, 6, c_ItemInk);
        p.FillRect(cx - 18, cy - 19, 24, 4, wood);
        p.FillRect(cx - 18, cy + 15, 24, 4, wood);
        // The second head starts at cx + 15, where the first one's tip is.
        for (int k = 0; k < 2; ++k)
            Outlined(p, {{cx + 8.0 + 7 * k, cy - 8.0}, {cx + 15.0 + 7 * k, cy + 0.0}, {cx + 8.0 + 7 * k, cy + 8.0}},
                     {150, 230, 255, 255}, 2);
        break;
    }
    case EBattleItem::ZombieBomb: {
        Plate(p, cx, cy, {36, 56, 24, 255});
        const Rgba skin{156, 214, 112, 255};
        p.DrawLine(cx + 9, cy - 15, cx + 15, cy - 21, 3, {214, 180, 120, 255});
        p.FillCircle(cx + 16, cy - 22, 3, {255, 226, 90, 255});
        // Skull and jaw are both inked before either gets its skin colour, so no line parts them.
        p.FillCircle(cx, cy - 3, 17, c_ItemInk);
        p.FillRect(cx - 9, cy + 6, 18, 14, c_ItemInk);
        p.FillCircle(cx, cy - 3, 15, skin);
        p.FillRect(cx - 7, cy + 7, 14, 11, skin);
        p.FillCircle(cx - 6, cy - 3, 4, c_ItemInk);
        p.FillCircle(cx + 6, cy - 3, 4, c_ItemInk);
        p.FillPolygon({{cx + 0.0, cy + 2.0}, {cx + 3.0, cy + 7.0}, {cx - 3.0, cy + 7.0}}, c_ItemInk);
        // Tooth lines at cx - 4, cx and cx + 4, ending on the jaw's last coloured row, cy + 17.
        for (int k = -1; k <= 1; ++k) p.FillRect(cx + k * 4, cy + 11, 1, 7, c_ItemInk);
        break;
    }
    case EBattleItem::Stimpack: {
        Plate(p, cx, cy, {70, 26, 40, 255});
        // The syringe lies on the rising diagonal, needle at the lower left, and each part is ink
        // first, then colour. Needle and finger grip come before the barrel, which covers their
        // middle parts. The red stops at (cx + 3, cy - 3), short of the barrel's end, so the
        // barrel looks partly filled.
        p.DrawLine(cx - 11, cy + 11, cx - 20, cy + 20, 4, c_ItemInk);
        p.DrawLine(cx - 11, cy + 11, cx - 20, cy + 20, 2, {236, 240, 246, 255});
        p.DrawLine(cx + 3, cy - 13, cx + 13, cy - 3, 6, c_ItemInk);
        p.DrawLine(cx + 3, cy - 13, cx + 13, cy - 3, 3, {150, 156, 166, 255});
        p.DrawLine(cx - 10, cy + 10, cx + 8, cy - 8, 13, c_ItemInk);
        p.DrawLine(cx - 10, cy + 10, cx + 8, cy - 8, 9, {232, 238, 244, 255});
        p.DrawLine(cx - 7, cy + 7, cx + 3, cy - 3, 6, {230, 50, 64, 255});
        p.DrawLine(cx + 9, cy - 9, cx + 15, cy - 15, 3, c_ItemInk);
        p.DrawLine(cx + 13, cy - 19, cx + 19, cy - 13, 5, c_ItemInk);
        p.DrawLine(cx + 13, cy - 19, cx + 19, cy - 13, 2, {150, 156, 166, 255});
        break;
    }
    case EBattleItem::Defence: {
        Plate(p, cx, cy, {40, 48, 60, 255});
        const Rgba stone{156, 158, 168, 255}, steel{112, 122, 134, 255};
        p.DrawLine(cx, cy - 7, cx + 17, cy - 18, 7, c_ItemInk);
        p.DrawLine(cx, cy - 7, cx + 17, cy - 18, 3, {70, 76, 86, 255});
        p.FillCircle(cx, cy - 5, 10, c_ItemInk);
        p.FillCircle(cx, cy - 5, 8, steel);
        p.FillRect(cx - 10, cy - 5, 20, 12, c_ItemInk);
        p.FillRect(cx - 8, cy - 5, 16, 10, steel);
        // The wall covers the turret's lower ink edge, so the turret seems to stand behind it.
        p.FillRect(cx - 20, cy + 5, 40, 14, c_ItemInk);
        p.FillRect(cx - 18, cy + 7, 36, 10, stone);
        p.FillRect(cx - 18, cy + 11, 36, 1, c_ItemInk);
        // Joints twelve apart, the lower row shifted by half a brick: cx - 10, cx + 2 and cx + 14
        // above, cx - 16, cx - 4 and cx + 8 below.
        for (int k = 0; k < 3; ++k) {
            p.FillRect(cx - 10 + k * 12, cy + 7, 1, 4, c_ItemInk);
            p.FillRect(cx - 16 + k * 12, cy + 12, 1, 5, c_ItemInk);
        }
        break;
    }
    case EBattleItem::SuitFlash:
        for (const auto& [width, col] : {std::pair{5, Rgba{255, 236, 150, 200}}, std::pair{2, Rgba{255, 255, 240, 255}}})
            for (int k = 0; k < 8; ++k) {
                // Eight rays 45 degrees apart, turned by 22.5 so that none points straight up;
                // even ones are 27 long, odd ones 17. The longest still ends inside the cell.
                const double a = k * c_Pi / 4 + c_Pi / 8, len = k % 2 ? 17 : 27;
                p.DrawLine(cx, cy, int(std::lround(cx + std::sin(a) * len)), int(std::lround(cy - std::cos(a) * len)), width, col);
            }
        p.FillCircle(cx, cy, 10, {255, 246, 200, 230});
        p.FillCircle(cx, cy, 6, {255, 255, 250, 255});
        break;
    }
}

} // namespace demo
