/*
 * Paints shapes, text and blended pixels into one RGBA byte buffer, four bytes a pixel from the
 * top row down, and packs the result as a PNG or as separate colour and alpha planes. Shapes end
 * in Put, mostly by way of FillRect, which drops what lies outside the picture and overwrites the
 * pixel, alpha included. Blend alone mixes with what is already there. EncodePNG deflates the rows
 * with zlib and frames them through PutChunk and PutU32.
 */
#include "PixelCanvas.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace demo {

namespace {

// Each glyph: 5 rows of 3 bits, top row first, high bit on the left.
struct Glyph {
    char c;
    std::array<std::uint8_t, 5> rows;
};

constexpr Glyph c_Glyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {7, 4, 4, 4, 7}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'G', {7, 4, 5, 5, 7}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 7}},
    {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {7, 5, 5, 5, 7}}, {'P', {7, 5, 7, 4, 4}}, {'Q', {7, 5, 5, 7, 1}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {7, 4, 7, 1, 7}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
    {'-', {0, 0, 7, 0, 0}}, {'.', {0, 0, 0, 0, 2}}, {'/', {1, 1, 2, 4, 4}}, {'%', {5, 1, 2, 4, 5}},
};

// Lower case is folded to upper first, since the table holds capitals only. Null means no glyph,
// as for a space, and DrawText leaves a gap there.
const Glyph* FindGlyph(char c) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    for (const Glyph& g : c_Glyphs)
        if (g.c == c) return &g;
    return nullptr;
}

// Most significant byte first, the order PNG uses for its integers.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    PutU32(out, std::uint32_t(data.size()));
    // Taken after the length is written, because a PNG chunk's checksum covers its type and data
    // but not its length.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + start, uInt(out.size() - start));
    PutU32(out, std::uint32_t(crc));
}

} // namespace

PixelCanvas::PixelCanvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(size_t(width) * size_t(height) * 4, 0) {}

void PixelCanvas::Put(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    // Widened to size_t before multiplying, so the offset is not computed in int.
    std::uint8_t* p = &m_pixels[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void PixelCanvas::Blend(int x, int y, Rgba c, std::uint8_t coverage) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    // Full alpha at coverage 128 gives 128. Over an opaque pixel, under is then 127 and alpha 255,
    // so a red of 200 over 0 becomes 200 * 128 / 255 = 100.
    const int over = c.a * coverage / 255;
    // Besides saving work, this keeps alpha at 1 or more for the divisions below, even over a
    // fully transparent pixel.
    if (over == 0) return;
    std::uint8_t* p = &m_pixels[(size_t(y) * size_t(m_width) + size_t(x)) * 4];
    // Straight (not premultiplied) alpha: what shows through is the pixel's own alpha times what c leaves.
    const int under = p[3] * (255 - over) / 255, alpha = over + under;
    p[0] = std::uint8_t((c.r * over + p[0] * under) / alpha);
    p[1] = std::uint8_t((c.g * over + p[1] * under) / alpha);
    p[2] = std::uint8_t((c.b * over + p[2] * under) / alpha);
    p[3] = std::uint8_t(alpha);
}

void PixelCanvas::FillRect(int x, int y, int w, int h, Rgba c) {
    // Clipping the bounds up front keeps the loops within the picture. The right and bottom ends
    // are exclusive, so a zero or negative size paints nothing.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + w, m_width), y1 = std::min(y + h, m_height);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            Put(xx, yy, c);
}

void PixelCanvas::FrameRect(int x, int y, int w, int h, int t, Rgba c) {
    // The strips lie inside the rectangle and overlap at the corners, which doesn't show even in a
    // translucent colour because pixels are overwritten, not blended.
    FillRect(x, y, w, t, c);
    FillRect(x, y + h - t, w, t, c);
    FillRect(x, y, t, h, c);
    FillRect(x + w - t, y, t, h, c);
}

void PixelCanvas::FillPolygon(const std::vector<Point>& corners, Rgba c, int clipX, int clipY, int clipW, int clipH) {
    if (corners.empty()) return;
    double top = corners[0].y, bottom = top, left = corners[0].x, right = left;
    for (const Point& q : corners) {
        top = std::min(top, q.y), bottom = std::max(bottom, q.y);
        left = std::min(left, q.x), right = std::max(right, q.x);
    }
    // The box only limits which pixels are tested. It may reach past the shape or the picture: the
    // inside test rejects the first and FillRect the second.
    int y0 = int(std::floor(top)), y1 = int(std::ceil(bottom)), x0 = int(std::floor(left)), x1 = int(std::ceil(right));
    if (clipW > 0) {
        // The loops below include their last row and column, hence the - 1.
        y0 = std::max(y0, clipY), y1 = std::min(y1, clipY + clipH - 1);
        x0 = std::max(x0, clipX), x1 = std::min(x1, clipX + clipW - 1);
    }
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            bool inside = false;
            // Counts the edges crossed by a ray going right from the pixel's centre; an odd count
            // means inside. An edge counts only if its ends lie on different sides of the centre's
            // row, so a level edge is skipped and the division never meets zero. In a square from
            // 0 to 4, centre 1.5 passes only the edge at 4 and is inside, while 4.5 passes none.
            for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
                if ((corners[i].y > py + 0.5) != (corners[j].y > py + 0.5) &&
                    px + 0.5 < corners[i].x + (corners[j].x - corners[i].x) * (py + 0.5 - corners[i].y) /
                                                  (corners[j].y - corners[i].y))
                    inside = !inside;
            if (inside) FillRect(px, py, 1, 1, c);
        }
}

// The middle pixel comes on top of the radius, so the circle is 2 * radius + 1 across: radius 0
// paints one pixel, radius 1 a plus of five.
void PixelCanvas::FillCircle(int cx, int cy, int radius, Rgba c) {
    for (int yy = -radius; yy <= radius; ++yy)
        for (int xx = -radius; xx <= radius; ++xx)
            if (xx * xx + yy * yy <= radius * radius) Put(cx + xx, cy + yy, c);
}

void PixelCanvas::FillArc(int cx, int cy, int r0, int r1, double from, double to, Rgba c) {
    const double degrees = 180 / 3.14159265358979;
    for (int dy = -r1; dy <= r1; ++dy)
        for (int dx = -r1; dx <= r1; ++dx) {
            const int d2 = dx * dx + dy * dy;
            if (d2 < r0 * r0 || d2 > r1 * r1) continue;
            // Passing dx first and -dy second puts 0 at the top and turns clockwise: a pixel
            // straight right gives 90, one straight left gives -90, which becomes 270 below. A
            // sector across the top, such as 350 to 10, has to be drawn as two arcs.
            double a = std::atan2(double(dx), double(-dy)) * degrees;
            if (a < 0) a += 360;
            if (a >= from && a < to) FillRect(cx + dx, cy + dy, 1, 1, c);
        }
}

void PixelCanvas::DrawLine(int x0, int y0, int x1, int y1, int width, Rgba c) {
    // One step per pixel of the longer axis leaves no gaps between squares. The minimum of 1
    // avoids dividing by zero when both ends are the same point.
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int i = 0; i <= steps; ++i)
        FillRect(x0 + (x1 - x0) * i / steps - width / 2, y0 + (y1 - y0) * i / steps - width / 2, width, width, c);
}

void PixelCanvas::DrawText(int x, int y, const std::string& text, int scale, Rgba c) {
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph* g = FindGlyph(text[i]);
        if (!g) continue;
        // Three columns and one of spacing per character, counted from the index so that skipped
        // characters still take their place. At scale 2 the third character starts 16 pixels right
        // of x.
        int gx = x + int(i) * 4 * scale;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g->rows[size_t(row)] & (4 >> col)) FillRect(gx + col * scale, y + row * scale, scale, scale, c);
    }
}

void PixelCanvas::DrawTextCentred(int cx, int cy, const std::string& text, int scale, Rgba c) {
    // TextWidth leaves out the spacing after the last character, so two characters at scale 2 are
    // 14 wide and start 7 left of cx.
    DrawText(cx - TextWidth(text, scale) / 2, cy - 5 * scale / 2, text, scale, c);
}

std::vector<std::uint8_t> PixelCanvas::EncodePNG() const {
    std::vector<std::uint8_t> raw;
    // Each row takes one filter byte ahead of its pixels.
    raw.reserve((size_t(m_width) * 4 + 1) * size_t(m_height));
    for (int y = 0; y < m_height; ++y) {
        raw.push_back(0); // filter: none
        auto row = m_pixels.begin() + std::ptrdiff_t(size_t(y) * size_t(m_width) * 4);
        raw.insert(raw.end(), row, row + m_width * 4);
    }
    // packedSize goes into compress2 as the buffer's capacity, the worst case for this input, and
    // comes back as the length written, to which the buffer is then cut.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6);
    packed.resize(packedSize);

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, std::uint32_t(m_width));
    PutU32(header, std::uint32_t(m_height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter set, no interlace
    // PNG requires the header chunk first and the empty end chunk last.
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

// Colours are copied as stored, not multiplied by alpha, in the same pixel order as Alpha.
std::vector<std::uint8_t> PixelCanvas::Rgb() const {
    std::vector<std::uint8_t> out;
    out.reserve(m_pixels.size() / 4 * 3);
    for (size_t i = 0; i < m_pixels.size(); i += 4)
        out.insert(out.end(), {m_pixels[i], m_pixels[i + 1], m_pixels[i + 2]});
    return out;
}

std::vector<std::uint8_t> PixelCanvas::Alpha() const {
    std::vector<std::uint8_t> out;
    out.reserve(m_pixels.size() / 4);
    for (size_t i = 3; i < m_pixels.size(); i += 4)
        out.push_back(m_pixels[i]);
    return out;
}

Rgba ColourFor(int n) {
    // Six hues stepped by a prime so neighbouring ids differ, at three brightness levels.
    static constexpr Rgba c_Hues[] = {{220, 60, 60, 255},  {60, 170, 70, 255},  {60, 100, 220, 255},
                                      {220, 170, 40, 255}, {170, 70, 200, 255}, {40, 180, 190, 255}};
    // n must not be negative, or the index would be too. Colours repeat every 18: n = 7 takes hue
    // 5 at shade 1, so {40, 180, 190} loses a fifth and becomes {32, 144, 152}.
    Rgba c = c_Hues[(n * 5) % 6];
    int shade = (n / 6) % 3;
    auto darken = [shade](std::uint8_t v) { return std::uint8_t(v - v * shade / 5); };
    return {darken(c.r), darken(c.g), darken(c.b), 255};
}

} // namespace demo
