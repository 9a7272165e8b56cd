/*
 * Strokes a closed outline and then fills it, and scales the bolt's corner list to the height
 * asked for.
 */
#include "ItemShapes.h"

#include <cmath>

namespace demo {

void Outlined(PixelCanvas& p, const std::vector<Point>& pts, Rgba fill, int edge) {
    const auto round = [](double v) { return int(std::lround(v)); };
    // Starting j at the last point closes the outline.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        p.DrawLine(round(pts[j].x), round(pts[j].y), round(pts[i].x), round(pts[i].y), edge, c_ItemInk);
    p.FillPolygon(pts, fill);
}

std::vector<Point> Bolt(double bx, double by, double h) {
    // h = 26 gives u = 1.
    const double u = h / 26;
    return {{bx + 5 * u, by},          {bx - 6 * u, by + 14 * u}, {bx + 1 * u, by + 14 * u}, {bx - 4 * u, by + 26 * u},
            {bx + 11 * u, by + 9 * u}, {bx + 4 * u, by + 9 * u},  {bx + 10 * u, by}};
}

} // namespace demo
