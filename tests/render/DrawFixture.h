// A headless 1136 x 640 frame (one pixel per game unit) with in-memory textures and sprite records.
#pragma once

#include "formats/SdfWriter.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace draw_test {

using Pixel = std::array<unsigned char, 4>;

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Clear(unsigned char r, unsigned char g, unsigned char b);
    // Pixel at game point (x, y), y down.
    Pixel At(int x, int y) const { return m_gl.Pixel(x, y); }
    // A texture from RGBA bytes (top row first), nearest filtering, drawn with the plain program; owned
    // by the fixture.
    _MyBitmap* MakeBitmap(const std::vector<unsigned char>& rgba, int width, int height);
    // Reads a sprite file made by the writer into a record owned by the fixture.
    VXSPRITE* MakeSprite(const formats::SdfFile& file, _MyBitmap* bitmap);

    testing_support::TempDir m_dir;
    testing_support::HeadlessGL m_gl;
    std::vector<_MyBitmap*> m_bitmaps;
    std::vector<VXSPRITE*> m_sprites;
};

// w x h pixels of one opaque colour.
std::vector<unsigned char> Solid(int w, int h, unsigned char r, unsigned char g, unsigned char b);

} // namespace draw_test
