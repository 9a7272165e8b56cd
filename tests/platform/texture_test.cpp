/*
 * Checks textures end to end: pictures are built in memory, written to a test directory or wrapped
 * in an Image, turned into a Texture, drawn, and compared with pixels read back from the frame.
 * PNG and ETC1 (PKM) take the same route, but an ETC1 texture here also needs a second texture for
 * its alpha. The block tests at the middle stay on the CPU and look only at the encoder and
 * decoder. The cache tests follow ownership: the cache holds one reference per entry, and a GL
 * texture lives until its last reference goes. Expected values are worked out by hand, so sizes,
 * rectangles and sample points must change together.
 */
#include "RenderFixture.h"

#include "formats/PkmWriter.h"
#include "platform/GLProgramCache.h"
#include "platform/GLState.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Texture.h"
#include "platform/TextureCache.h"

#include <GLES2/gl2.h>
#include <android/ETC1/etc1.h>
#include <zlib.h>

#include <algorithm>

using namespace render_test;
using plat::Texture;
using plat::TextureCache;

namespace {

// 4 x 4: the left half opaque red, the right half blue at alpha 128.
std::vector<unsigned char> HalfRedHalfBlue() {
    std::vector<unsigned char> rgba(4 * 4 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Rows are packed without padding, four bytes to a texel: texel (2, 1) starts at (1 *
            // 4 + 2) * 4 = 24.
            unsigned char* p = &rgba[size_t(y * 4 + x) * 4];
            if (x < 2)
                p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;
            else
                p[0] = 0, p[1] = 0, p[2] = 255, p[3] = 128;
        }
    return rgba;
}

// A flat picture of three bytes per texel, with no alpha, which is the layout the PKM encoder is
// given in these tests.
std::vector<unsigned char> Solid(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> rgb(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < rgb.size(); i += 3)
        rgb[i] = r, rgb[i + 1] = g, rgb[i + 2] = b;
    return rgb;
}

} // namespace

class TextureTest : public RenderTest {};

// Four texels across 64 pixels make each texel 16 pixels wide, so the colours meet at 100 + 2 * 16
// = 132: column 131 is the last red one and column 132 the first blue one. The samples sit right
// at the edges, so a shift of one pixel fails.
TEST_F(TextureTest, PngLandsOnItsRectangleWithPremultipliedAlpha) {
    WritePNG("pic.png", HalfRedHalfBlue(), 4, 4);
    Texture* t = TextureCache::Get().AddImage("pic.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetPixelWidth(), 4);
    EXPECT_EQ(t->GetPixelHeight(), 4);
    EXPECT_TRUE(t->HasPremultipliedAlpha());
    t->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
    // Nearest filtering keeps the border between the halves sharp; a linear filter would mix red
    // and blue at columns 131 and 132.
    t->SetFilter(plat::TextureFilter::Nearest);

    Clear(0, 0, 0);
    // The source factor is GL_ONE because the texels are already multiplied by their alpha;
    // GL_SRC_ALPHA would apply it twice and bring blue down to about 64.
    plat::gl::BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawWholeTexture(t, 100, 100, 164, 164);

    EXPECT_EQ(At(100, 100), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(131, 163), (Pixel{255, 0, 0, 255}));
    // Premultiplied: blue 128 over black stays 128 (straight alpha would give 255).
    Pixel blue = At(163, 163);
    EXPECT_EQ(blue[0], 0);
    EXPECT_NEAR(blue[2], 128, 1);
    EXPECT_NEAR(At(132, 100)[2], 128, 1);
    // Nothing outside the rectangle.
    for (auto [x, y] : {std::pair{99, 130}, {164, 130}, {130, 99}, {130, 164}})
        EXPECT_EQ(At(x, y)[0] + At(x, y)[2], 0);
}

// A texture fresh from the cache has no program, and drawing it must be a quiet no-op that leaves
// the cleared black in place.
TEST_F(TextureTest, TextureWithoutProgramDrawsNothing) {
    WritePNG("pic.png", HalfRedHalfBlue(), 4, 4);
    Texture* t = TextureCache::Get().AddImage("pic.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetGLProgram(), nullptr);
    Clear(0, 0, 0);
    DrawWholeTexture(t, 0, 0, 100, 100);
    EXPECT_EQ(At(10, 10), (Pixel{0, 0, 0, 255}));
}

// Alpha from unit 1's red channel, straight (not premultiplied), dropped below 0.02.
TEST_F(TextureTest, Etc1WithAlphaDiscardsBelowTwoPercent) {
    // Three 4-wide columns of alpha that ETC1 stores as 5/255 = 0.0196 (below), 6/255 = 0.0235 (above)
    // and 255: the encoder's fit takes a flat 4 to 5, and keeps 6 and 255.
    std::vector<unsigned char> alpha(12 * 4);
    // The columns are as wide as an ETC1 block, so each block holds a single value and the encoder
    // need not compromise between two of them.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x)
            alpha[size_t(y * 12 + x)] = x < 4 ? 4 : x < 8 ? 6 : 255;
    std::vector<unsigned char> colour = Solid(12, 4, 136, 68, 34);
    const std::vector<unsigned char> colourPkm = formats::MakePKM(colour.data(), 12, 4);
    m_dir.Write("unit.pkm", colourPkm);
    plat::Image colourImage;
    ASSERT_TRUE(colourImage.InitWithData(colourPkm.data(), colourPkm.size(), "unit.pkm"));
    // The decoded colour is the reference for the drawn pixels below, which keeps the encoder's
    // own rounding out of the shader check.
    const std::vector<unsigned char> texel = colourImage.DecodeToRGB(); // flat: every texel alike
    ASSERT_EQ(texel.size(), size_t(12 * 4 * 3));
    const std::vector<unsigned char> alphaPkm = formats::MakeAlphaPKM(alpha.data(), 12, 4);
    m_dir.Write("unit_a.pkm", alphaPkm);
    plat::Image alphaImage;
    ASSERT_TRUE(alphaImage.InitWithData(alphaPkm.data(), alphaPkm.size(), "unit_a.pkm"));
    const std::vector<unsigned char> stored = alphaImage.DecodeToRGB();
    ASSERT_EQ(stored.size(), size_t(12 * 4 * 3));
    // The discard check means nothing unless the stored values straddle the threshold, so they are
    // confirmed first. The indices are the red bytes of texels 0, 4 and 8 in the top row, one from
    // each column.
    EXPECT_EQ((std::vector<int>{stored[0], stored[4 * 3], stored[8 * 3]}), (std::vector<int>{5, 6, 255}));

    Texture* t = TextureCache::Get().AddImage("unit.pkm");
    Texture* a = TextureCache::Get().AddImage("unit_a.pkm");
    ASSERT_NE(t, nullptr);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(t->IsETC1());
    EXPECT_FALSE(t->HasPremultipliedAlpha());
    EXPECT_EQ(t->GetPixelWidth(), 12);
    t->SetAlphaTexture(a);
    // One reference belongs to the cache and the other to the colour texture, which keeps its
    // alpha texture alive.
    EXPECT_EQ(a->GetReferenceCount(), 2);
    plat::GLProgram* program = plat::GLProgramCache::Get().GetProgram(plat::kProgramETC1Alpha);
    ASSERT_NE(program, nullptr);
    // GL answers -1 for a uniform that is absent or optimised away, so zero or more shows that the
    // program really samples the second texture.
    EXPECT_GE(program->GetUniformLocation("CC_Texture1"), 0);
    t->SetGLProgram(program);
    t->SetFilter(plat::TextureFilter::Nearest);

    // Blue is far from the picture's own colour, so a discarded fragment can be told from one that
    // was drawn.
    Clear(0, 0, 255);
    plat::gl::BlendFunc(GL_ONE, GL_ZERO); // the fragment itself lands in the frame
    // Each texel covers 10 x 10 pixels: x = 20 falls in texel 2 (alpha 5), x = 60 in texel 6
    // (alpha 6) and x = 100 in texel 10 (alpha 255).
    DrawWholeTexture(t, 0, 0, 120, 40);

    EXPECT_EQ(At(20, 20), (Pixel{0, 0, 255, 255})) << "alpha 0.0196 must be discarded";
    // The colour straight from its texels, alpha from the alpha texture's.
    Pixel faint = At(60, 20);
    // Straight alpha leaves the colour whole even at alpha 6; a premultiplied result would turn a
    // red of 136 into about 3.
    EXPECT_NEAR(faint[0], texel[0], 1);
    EXPECT_NEAR(faint[2], texel[2], 1);
    EXPECT_EQ(faint[3], 6);
    Pixel solid = At(100, 20);
    EXPECT_NEAR(solid[0], texel[0], 1);
    EXPECT_NEAR(solid[1], texel[1], 1);
    EXPECT_EQ(solid[3], 255);
    // A looser bound ties the reference itself to the source colour, since the checks above would
    // also pass if encoding had spoilt both alike.
    EXPECT_NEAR(texel[0], 136, 8);
    EXPECT_NEAR(texel[1], 68, 8);
}

// The ETC1 program takes its alpha from a second texture, so a draw without one is skipped. With
// GL_ONE, GL_ZERO a fragment that did get through would replace the black and show up.
TEST_F(TextureTest, Etc1WithoutAlphaTextureDrawsNothing) {
    std::vector<unsigned char> colour = Solid(8, 8, 200, 200, 200);
    m_dir.Write("bare.pkm", formats::MakePKM(colour.data(), 8, 8));
    Texture* t = TextureCache::Get().AddImage("bare.pkm");
    ASSERT_NE(t, nullptr);
    t->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramETC1Alpha));
    Clear(0, 0, 0);
    plat::gl::BlendFunc(GL_ONE, GL_ZERO);
    DrawWholeTexture(t, 0, 0, 80, 80);
    EXPECT_EQ(At(40, 40), (Pixel{0, 0, 0, 255}));
}

// The library's decoder (and its upload) must agree texel for texel with the GL's own ETC1 decoder.
TEST_F(TextureTest, SoftwareEtc1DecodeMatchesTheGl) {
    // A fixed seed gives the same noise on every run with the same C library, so a mismatch can be
    // reproduced.
    srand(7);
    // Both sides are multiples of 4, so the decoded picture has no block padding and its size
    // equals that of this buffer.
    std::vector<unsigned char> rgb(32 * 16 * 3);
    for (auto& c : rgb)
        c = (unsigned char)(rand() & 255);
    std::vector<unsigned char> pkm = formats::MakePKM(rgb.data(), 32, 16);
    plat::Image image;
    ASSERT_TRUE(image.InitWithData(pkm.data(), pkm.size(), "noise.pkm"));
    // A white alpha texture lets the ETC1 program show the colour unchanged.
    std::vector<unsigned char> white(32 * 16 * 4, 255);
    // Made outside the cache, so the test owns this reference and must release it after the last
    // draw that uses it.
    Texture* alpha = Texture::CreateWithRGBA(white.data(), 32, 16, true);
    // Draws the image through one of the two upload paths and returns the frame's RGB in the order
    // DecodeToRGB uses, top row first, so the two buffers compare directly.
    auto drawn = [&](bool compressed) {
        // The switch is shared by all textures and matters when the texture is created, so it is
        // turned back on at once; later textures, the probe below among them, rely on that.
        Texture::SetCompressedUploadEnabled(compressed);
        Texture* t = Texture::CreateWithImage(image);
        Texture::SetCompressedUploadEnabled(true);
        EXPECT_EQ(t->IsCompressedUpload(), compressed);
        t->SetAlphaTexture(alpha);
        t->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramETC1Alpha));
        t->SetFilter(plat::TextureFilter::Nearest);
        Clear(0, 0, 0);
        plat::gl::BlendFunc(GL_ONE, GL_ZERO);
        DrawWholeTexture(t, 0, 640 - 16, 32, 640); // top left, one pixel per texel
        // The pixels are already drawn to the frame, so the texture can go before they are read.
        t->Release();
        std::vector<unsigned char> out;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 32; ++x) {
                Pixel p = m_gl.Pixel(x, y);
                out.insert(out.end(), p.begin(), p.begin() + 3);
            }
        return out;
    };
    std::vector<unsigned char> soft = image.DecodeToRGB();
    ASSERT_EQ(soft.size(), rgb.size());
    // The software path goes first because it needs no ETC1 support from the GL. Equality is
    // exact: even a rounding difference of one fails.
    EXPECT_EQ(drawn(false), soft);
    // Mesa takes ETC1 uploads: without them there is nothing to compare against.
    Texture* probe = Texture::CreateWithImage(image);
    const bool offered = probe->IsCompressedUpload();
    probe->Release();
    ASSERT_TRUE(offered) << "the GL takes no ETC1 upload";
    EXPECT_EQ(drawn(true), soft);
    alpha->Release();
    // The encoder keeps noise recognisable (the fixtures rely on it for flat areas only).
    int far = 0;
    // Counts channels, not texels: of 32 * 16 * 3 = 1536 values, fewer than 192 may be off by more
    // than 100.
    for (size_t i = 0; i < rgb.size(); ++i)
        far += std::abs(int(rgb[i]) - int(soft[i])) > 100;
    EXPECT_LT(far, int(rgb.size() / 8));
}

namespace {

// One 4x4 picture of a single hand-made block, read back through Image.
std::vector<unsigned char> DecodeOneBlock(const unsigned char (&block)[8]) {
    // A PKM file is a header followed by 8-byte blocks of 4 x 4 texels, so a 4 x 4 picture is the
    // header and exactly one block.
    std::vector<unsigned char> pkm(ETC_PKM_HEADER_SIZE);
    etc1_pkm_format_header(pkm.data(), 4, 4);
    pkm.insert(pkm.end(), block, block + 8);
    plat::Image image;
    EXPECT_TRUE(image.InitWithData(pkm.data(), pkm.size(), "block.pkm"));
    return image.DecodeToRGB();
}

} // namespace

TEST(Etc1DecodeTest, HandMadeBlocks) {
    // Individual mode, table 0, every pixel +2: red on the left half, green on the right.
    const unsigned char individual[8] = {0xF0, 0x0F, 0x00, 0x00, 0, 0, 0, 0};
    auto rgb = DecodeOneBlock(individual);
    ASSERT_EQ(rgb.size(), 48u);
    EXPECT_EQ((std::vector<unsigned char>(rgb.begin(), rgb.begin() + 3)), (std::vector<unsigned char>{255, 2, 2}));
    // Byte 9 starts texel 3 of the top row, which lies in the right half.
    EXPECT_EQ((std::vector<unsigned char>(rgb.begin() + 9, rgb.begin() + 12)), (std::vector<unsigned char>{2, 255, 2}));
    // Differential mode, flipped (top and bottom halves): base 16 -> 132, delta -1 -> 15 -> 123;
    // table 1 on both, every pixel index 3 (-17).
    const unsigned char differential[8] = {0x87, 0x87, 0x87, (1 << 5) | (1 << 2) | 3, 0xFF, 0xFF, 0xFF, 0xFF};
    rgb = DecodeOneBlock(differential);
    ASSERT_EQ(rgb.size(), 48u);
    EXPECT_EQ(rgb[0], 132 - 17);                 // top row
    // Byte 36 starts the first texel of row 3, which belongs to the lower half.
    EXPECT_EQ(rgb[size_t(3 * 4 * 3)], 123 - 17); // bottom row
}

// A picture of any size comes back at its own size inside whole blocks, flat colours within ETC1's
// reach of the original, and the same picture always gives the same file.
TEST(Etc1EncodeTest, PicturesOfAnySizeKeepTheirSizeAndFlatColours) {
    // Black, white and grey 6 must come back exactly, because a base level and a modifier add up
    // to them: 6 is level 0 with +2 in no table, but it is reachable from other pairs the encoder
    // tries.
    const struct {
        int w, h;
        unsigned char r, g, b;
        int within; // grey levels land close; a colour's channels share one modifier
    } cases[] = {{4, 4, 0, 0, 0, 0}, {4, 4, 255, 255, 255, 0}, {5, 3, 100, 100, 100, 2}, {13, 9, 200, 30, 90, 8},
        {1, 1, 6, 6, 6, 0}, {8, 8, 136, 68, 34, 8}};
    for (const auto& c : cases) {
        const std::vector<unsigned char> rgb = Solid(c.w, c.h, c.r, c.g, c.b);
        const std::vector<unsigned char> pkm = formats::MakePKM(rgb.data(), c.w, c.h);
        // Encoding twice must give identical bytes, so nothing in the output may depend on
        // uninitialised padding or on state from an earlier call.
        EXPECT_EQ(formats::MakePKM(rgb.data(), c.w, c.h), pkm) << c.w << "x" << c.h;
        plat::Image image;
        ASSERT_TRUE(image.InitWithData(pkm.data(), pkm.size(), "flat.pkm")) << c.w << "x" << c.h;
        EXPECT_EQ(image.GetOriginalWidth(), c.w);
        EXPECT_EQ(image.GetOriginalHeight(), c.h);
        // The stored size is rounded up to whole blocks: 5 x 3 becomes 8 x 4, and 13 x 9 becomes
        // 16 x 12.
        EXPECT_EQ(image.GetWidth(), (c.w + 3) / 4 * 4);
        EXPECT_EQ(image.GetHeight(), (c.h + 3) / 4 * 4);
        const std::vector<unsigned char> out = image.DecodeToRGB();
        ASSERT_EQ(out.size(), size_t(image.GetWidth() * image.GetHeight() * 3));
        // Only texels of the original picture are compared; what fills the rest of a block is left
        // open.
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                // The row stride is the padded width. In the 5 x 3 picture, row 1 starts at texel
                // 8, not 5.
                const unsigned char* p = &out[size_t(y * image.GetWidth() + x) * 3];
                EXPECT_NEAR(p[0], c.r, c.within) << c.w << "x" << c.h << " at " << x << "," << y;
                EXPECT_NEAR(p[1], c.g, c.within) << c.w << "x" << c.h << " at " << x << "," << y;
                EXPECT_NEAR(p[2], c.b, c.within) << c.w << "x" << c.h << " at " << x << "," << y;
            }
    }
}

class TextureCacheTest : public RenderTest {};

// A second AddImage for the same key returns the same texture and adds no reference, so callers
// that keep the pointer must retain it themselves.
TEST_F(TextureCacheTest, SameTextureForAKeyAndFreedOnRemove) {
    WritePNG("pic.png", HalfRedHalfBlue(), 4, 4);
    TextureCache& cache = TextureCache::Get();
    Texture* t = cache.AddImage("pic.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cache.AddImage("pic.png"), t);
    EXPECT_EQ(cache.GetTextureForKey("pic.png"), t);
    EXPECT_EQ(t->GetReferenceCount(), 1);
    EXPECT_NE(cache.GetDescription().find("\"pic.png\" rc=1"), std::string::npos) << cache.GetDescription();

    // The GL name is copied out first because removal drops the only reference and leaves t
    // dangling.
    GLuint name = t->GetName();
    ASSERT_TRUE(glIsTexture(name));
    cache.RemoveTextureForKey("pic.png");
    EXPECT_EQ(cache.GetTextureForKey("pic.png"), nullptr);
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_EQ(cache.GetCount(), 0u);
}

// An explicit key replaces the path as the lookup key, so "a.png" itself finds nothing.
TEST_F(TextureCacheTest, ExplicitKeyAndRemoveUnusedKeepsHeldTextures) {
    WritePNG("a.png", HalfRedHalfBlue(), 4, 4);
    WritePNG("b.png", HalfRedHalfBlue(), 4, 4);
    TextureCache& cache = TextureCache::Get();
    Texture* a = cache.AddImage("a.png", "first");
    Texture* b = cache.AddImage("b.png");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(cache.GetTextureForKey("first"), a);
    EXPECT_EQ(cache.GetTextureForKey("a.png"), nullptr);
    // This brings a to two references while b has only the cache's own, which is how
    // RemoveUnusedTextures tells them apart.
    a->Retain();
    cache.RemoveUnusedTextures();
    EXPECT_EQ(cache.GetTextureForKey("first"), a);
    EXPECT_EQ(cache.GetTextureForKey("b.png"), nullptr);
    // Removed from the cache but still held: the texture lives on.
    cache.RemoveTexture(a);
    EXPECT_EQ(cache.GetCount(), 0u);
    EXPECT_TRUE(glIsTexture(a->GetName()));
    // The last reference: a must not be used after this.
    a->Release();
}

TEST_F(TextureCacheTest, BrokenFilesGiveNullAndALogLine) {
    WritePNG("good.png", HalfRedHalfBlue(), 4, 4);
    std::vector<unsigned char> png = m_dir.Read("good.png");
    std::vector<unsigned char> colour = Solid(8, 8, 10, 20, 30);
    std::vector<unsigned char> pkm = formats::MakePKM(colour.data(), 8, 8);
    // The bytes come in by value, so each damaged file starts from an intact copy and differs in
    // one byte only.
    auto with = [](std::vector<unsigned char> bytes, size_t at, unsigned char value) {
        bytes[at] = value;
        return bytes;
    };
    // The 8 x 8 PKM is a 16-byte header and four 8-byte blocks, 48 bytes in all. The cases cut it
    // inside the header, right after it and one byte before the end, then spoil the version, the
    // padded width and the type in turn.
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"truncated.png", {png.begin(), png.begin() + long(png.size() / 2)}},
        {"garbage.png", with(png, 20, 0xEE)}, // the header chunk's CRC no longer matches
        {"signature.png", {png.begin(), png.begin() + 8}},
        {"empty.png", {}},
        {"header_only.pkm", {pkm.begin(), pkm.begin() + 16}},
        {"short.pkm", {pkm.begin(), pkm.end() - 1}},
        {"tiny.pkm", {pkm.begin(), pkm.begin() + 10}},
        {"version.pkm", with(pkm, 4, '2')},
        {"odd_size.pkm", with(pkm, 9, 7)},
        {"type.pkm", with(pkm, 7, 3)},
    };
    for (const Case& c : cases) {
        m_dir.Write(c.name, c.bytes);
        // A new capture for each file, so a line logged for an earlier one cannot satisfy the
        // check.
        plat::LogCapture log;
        EXPECT_EQ(TextureCache::Get().AddImage(c.name), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(c.name)) << c.name;
    }
    plat::LogCapture log;
    EXPECT_EQ(TextureCache::Get().AddImage("absent.png"), nullptr);
    EXPECT_TRUE(log.Contains("absent.png"));
    // A failed load must leave no entry behind, not even an empty one under its key.
    EXPECT_EQ(TextureCache::Get().GetCount(), 0u);
}

// A picture no texture could hold is refused from its header, before its pixels take memory.
TEST_F(TextureCacheTest, PicturesLargerThanATextureAreRefusedBeforeTheirPixels) {
    GLint glMax = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &glMax);
    // The limit is the smaller of the GL's own and 8192, so 8193 is too large on any device.
    EXPECT_EQ(plat::Image::GetMaxSide(), std::min<int>(glMax, 8192));
    WritePNG("good.png", HalfRedHalfBlue(), 4, 4);
    const std::vector<unsigned char> png = m_dir.Read("good.png");
    // The same short file with a header that claims another size (the header's CRC made to match).
    auto claiming = [&](unsigned w, unsigned h) {
        std::vector<unsigned char> b = png;
        for (int i = 0; i < 4; ++i) {
            // PNG stores width at bytes 16 to 19 and height at 20 to 23, highest byte first: 16000
            // is 00 00 3E 80.
            b[size_t(16 + i)] = (unsigned char)(w >> (24 - 8 * i));
            b[size_t(20 + i)] = (unsigned char)(h >> (24 - 8 * i));
        }
        // The CRC covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12, and is
        // stored right behind them at 29. Without a matching one the file would be refused as
        // corrupt before its size mattered.
        const uLong crc = crc32(0, b.data() + 12, 17);
        for (int i = 0; i < 4; ++i)
            b[size_t(29 + i)] = (unsigned char)(crc >> (24 - 8 * i));
        return b;
    };
    std::vector<unsigned char> colour = Solid(8, 8, 10, 20, 30);
    std::vector<unsigned char> pkm = formats::MakePKM(colour.data(), 8, 8);
    // Big-endian 0x2328 is 9000. Bytes 8 and 9 hold the padded width and 12 and 13 the true one;
    // they are changed together so that the header stays consistent and only the size is at fault.
    pkm[8] = pkm[12] = 0x23, pkm[9] = pkm[13] = 0x28; // 9000 wide
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        // The expected text stops before the limit's number, which depends on the GL.
        const char* line;
    } cases[] = {
        {"huge.png", claiming(16000, 16000), "Image: PNG huge.png has an unusable size 16000x16000 (at most "},
        {"wide.png", claiming(8193, 4), "Image: PNG wide.png has an unusable size 8193x4 (at most "},
        {"tall.png", claiming(4, 9000), "Image: PNG tall.png has an unusable size 4x9000 (at most "},
        {"wide.pkm", pkm, "Image: PKM wide.pkm has an unusable size 9000x8 (at most "},
    };
    for (const auto& c : cases) {
        m_dir.Write(c.name, c.bytes);
        plat::LogCapture log;
        const size_t before = testing_support::ResidentBytes();
        // The peak never falls, so an earlier test may already have raised it; the bound is that
        // peak or 16 MiB above the current use, whichever is larger. The 16000 x 16000 picture
        // would need about 1 GB as RGBA.
        const size_t peakBefore = testing_support::PeakResidentBytes();
        EXPECT_EQ(TextureCache::Get().AddImage(c.name), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
        EXPECT_LE(testing_support::PeakResidentBytes(), std::max(peakBefore, before + (size_t(16) << 20))) << c.name;
    }
    // A header that tells the truth within the limit still loads.
    EXPECT_NE(TextureCache::Get().AddImage("good.png"), nullptr);
}

// The box of the texels that are not wholly zero: what a clear-margin trim may leave out.
TEST_F(TextureTest, ContentBoxHoldsEveryTexelNotWhollyZero) {
    struct Mark {
        int x, y;
        unsigned char r, a;
    };
    struct Case {
        const char* name;
        std::vector<Mark> marks;
        // The far edges are exclusive: a lone texel at (6, 4) gives 6, 4 to 7, 5, and an empty
        // picture gives all zeros.
        Texture::TexelBox box;
    } cases[] = {
        {"all zero", {}, {0, 0, 0, 0}},
        {"one texel in a corner", {{6, 4, 9, 9}}, {6, 4, 7, 5}},
        {"colour at alpha 0 counts", {{2, 1, 40, 0}, {5, 3, 0, 1}}, {2, 1, 6, 4}},
        {"rows apart", {{3, 0, 1, 1}, {1, 4, 1, 1}}, {1, 0, 4, 5}},
    };
    for (const Case& c : cases) {
        // The sides differ and neither is a multiple of 4, so mixing up x and y or assuming a
        // rounded stride shows.
        std::vector<unsigned char> rgba(7 * 5 * 4, 0);
        for (const Mark& m : c.marks)
            rgba[size_t(m.y * 7 + m.x) * 4] = m.r, rgba[size_t(m.y * 7 + m.x) * 4 + 3] = m.a;
        Texture* t = Texture::CreateWithRGBA(rgba.data(), 7, 5, true);
        const Texture::TexelBox b = t->GetContentBox();
        EXPECT_TRUE(b.x0 == c.box.x0 && b.y0 == c.box.y0 && b.x1 == c.box.x1 && b.y1 == c.box.y1)
            << c.name << ": " << b.x0 << "," << b.y0 << " " << b.x1 << "," << b.y1;
        t->Release();
    }
    // Texels drawn in later are unknown, so the whole texture counts.
    std::vector<unsigned char> clear(8 * 8 * 4, 0);
    // The last argument marks a texture that will be drawn into later. Its texels are all zero
    // now, yet an empty box would let a trim drop what arrives afterwards.
    Texture* page = Texture::CreateWithRGBA(clear.data(), 8, 8, true, true);
    EXPECT_EQ(page->GetContentBox().x1, 8);
    EXPECT_EQ(page->GetContentBox().y1, 8);
    EXPECT_FALSE(page->IsOpaque());
    page->Release();
}
