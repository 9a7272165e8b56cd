// A headless 1136 x 640 frame (one pixel per design unit) with fresh rendering caches, and helpers
// to read what was drawn.
#pragma once

#include "support/TestSupport.h"

#include "platform/Types.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace plat {
class Texture;
}

namespace render_test {

using Pixel = std::array<unsigned char, 4>;

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Clears the frame to an opaque colour.
    void Clear(unsigned char r, unsigned char g, unsigned char b);
    // The pixel under design point (x, y), y up (the centre of the unit square at x..x+1, y..y+1).
    Pixel At(int x, int y) const { return m_gl.Pixel(x, 639 - y); }
    // The whole frame, top row first.
    std::vector<unsigned char> Frame() const;
    // The smallest design rectangle holding every pixel that differs from the clear colour; empty
    // (width 0) when nothing was drawn.
    plat::Rect InkBox(Pixel background) const;
    // Writes an RGBA picture as a PNG file in the temp folder (which is the first search path).
    void WritePNG(const std::string& name, const std::vector<unsigned char>& rgba, int width, int height) const;

    testing_support::TempDir m_dir;
    testing_support::HeadlessGL m_gl;
};

// Two design-space corner points to the 8 positions and texture coordinates of a whole-picture
// quad, in strip order bottom left, bottom right, top left, top right.
void DrawWholeTexture(const plat::Texture* texture, float x0, float y0, float x1, float y1, plat::Color4B color = {});

} // namespace render_test
