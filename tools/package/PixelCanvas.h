// An RGBA picture that the package maker paints its plain art into, and its PNG form.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace demo {

struct Rgba {
    std::uint8_t r, g, b, a;
};

struct Point {
    double x, y;
};

class PixelCanvas {
public:
    PixelCanvas(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }

    void Fill(Rgba c) { FillRect(0, 0, m_width, m_height, c); }
    // Clipped to the picture.
    void FillRect(int x, int y, int w, int h, Rgba c);
    void FrameRect(int x, int y, int w, int h, int thickness, Rgba c);
    void FillCircle(int cx, int cy, int radius, Rgba c);
    // The pixels whose centres lie inside the polygon (even-odd rule), within the clip rectangle when one is
    // given (w > 0) and the picture.
    void FillPolygon(const std::vector<Point>& corners, Rgba c, int clipX = 0, int clipY = 0, int clipW = 0,
                     int clipH = 0);
    // The pixels between radii r0 and r1 round (cx, cy) whose angle (0 up, clockwise, in degrees) lies in
    // [from, to).
    void FillArc(int cx, int cy, int r0, int r1, double from, double to, Rgba c);
    // A straight stroke of width x width squares from (x0, y0) to (x1, y1).
    void DrawLine(int x0, int y0, int x1, int y1, int width, Rgba c);
    // Upper-case letters, digits and a few signs in a 3 x 5 block font; unknown characters are gaps.
    void DrawText(int x, int y, const std::string& text, int scale, Rgba c);
    // Width in pixels that DrawText takes for text at scale.
    static int TextWidth(const std::string& text, int scale) { return int(text.size()) * 4 * scale - scale; }
    void DrawTextCentred(int cx, int cy, const std::string& text, int scale, Rgba c);
    // Lays c over the pixel at coverage / 255 of its alpha (clipped to the picture).
    void Blend(int x, int y, Rgba c, std::uint8_t coverage);

    // A PNG file: 8-bit RGBA, no filtering, no time stamp, fixed compression, so equal pictures give equal bytes.
    std::vector<std::uint8_t> EncodePNG() const;
    // The colour and alpha planes that the ETC1 writer takes (RGB, then one alpha byte per pixel).
    std::vector<std::uint8_t> Rgb() const;
    std::vector<std::uint8_t> Alpha() const;

private:
    void Put(int x, int y, Rgba c);

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

// A bright colour picked from n, the same for the same n.
Rgba ColourFor(int n);

} // namespace demo
