// Bitmaps over the texture cache: form choice, cached textures, the manager list and release.
#include "DrawFixture.h"

#include "formats/PkmWriter.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/XRenderDESC.h"

#include "platform/GLProgram.h"
#include "platform/GLProgramCache.h"
#include "platform/Log.h"
#include "platform/Screenshot.h"
#include "platform/Texture.h"
#include "platform/TextureCache.h"

using namespace draw_test;

namespace {

// The helpers write source pictures into the test's temporary folder under a base name, and the
// tests pass that name to the loader without an extension. The loader's bitmap list is static, so
// entries one test leaves behind would still be there for the next one's size checks.
class TextureLoaderTest : public DrawTest {
protected:
    void TearDown() override {
        // Runs before the base teardown, so the bitmaps a test left registered go while the
        // drawing fixture still stands.
        CXTextureLoader::Release();
        DrawTest::TearDown();
    }
    void Png(const std::string& name, int w, int h, unsigned char r, unsigned char g, unsigned char b) {
        const auto rgba = Solid(w, h, r, g, b);
        ASSERT_TRUE(plat::WritePNG(m_dir.File(name + ".png"), rgba.data(), w, h));
    }
    void Pkm(const std::string& name, int w, int h, unsigned char alpha) {
        // Every channel is 200, which is the value the drawing test below looks for on screen.
        std::vector<unsigned char> rgb(size_t(w * h * 3), 200);
        m_dir.Write(name + ".pkm", formats::MakePKM(rgb.data(), w, h));
        // An alpha of 0 writes no companion file at all, which is a different case from a fully
        // transparent one.
        if (alpha) {
            std::vector<unsigned char> a(size_t(w * h), alpha);
            m_dir.Write(name + "_a.pkm", formats::MakeAlphaPKM(a.data(), w, h));
        }
    }
};

TEST_F(TextureLoaderTest, PkmIsPreferredAndGetsTheAlphaProgram) {
    // Both forms share one base name, so the file names in the record show which of them won.
    Png("pic", 4, 4, 255, 0, 0);
    Pkm("pic", 4, 4, 255);
    _MyBitmap* b = CXTextureLoader::Load("pic", 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->strFileName, "pic.pkm");
    EXPECT_EQ(b->strAlphaFileName, "pic_a.pkm");
    ASSERT_NE(b->pTexture, nullptr);
    EXPECT_NE(b->pTexture->GetAlphaTexture(), nullptr);
    EXPECT_EQ(b->pTexture->GetGLProgram(), plat::GLProgramCache::Get().GetProgram(plat::kProgramETC1Alpha));
    EXPECT_EQ(CXTextureLoader::m_vecMyBitmapManager.size(), 1u);
    // Cache + Load + registration.
    EXPECT_EQ(b->pTexture->GetReferenceCount(), 3);

    Png("plain", 4, 4, 0, 255, 0);
    _MyBitmap* p = CXTextureLoader::Load("plain", -1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->strFileName, "plain.png");
    EXPECT_TRUE(p->strAlphaFileName.empty());
    EXPECT_EQ(p->pTexture->GetGLProgram(), plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
    EXPECT_EQ(CXTextureLoader::m_vecMyBitmapManager.size(), 1u); // id -1: not registered
    // The list does not hold this bitmap, so the test frees it itself. The lookup that follows
    // shows that freeing also takes the texture out of the cache.
    CXTextureLoader::FreeMyBitmap(p);
    EXPECT_EQ(plat::TextureCache::Get().GetTextureForKey("plain.png"), nullptr);
}

TEST_F(TextureLoaderTest, EtcWithoutAlphaFileDrawsNothing) {
    Pkm("noalpha", 4, 4, 0);
    _MyBitmap* b = CXTextureLoader::Load("noalpha", 0);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->strAlphaFileName.empty());
    XRenderDESC desc;
    desc.pBitmap = b;
    Clear(0, 0, 0);
    CXRender2D::DrawSprite(100, 100, 40, 40, 0, 0, 4, 4, &desc, {});
    // (120, 120) is the middle of the 40 by 40 square drawn at (100, 100). It still has the clear
    // colour, so nothing was drawn, not even an opaque picture.
    EXPECT_EQ(At(120, 120), (Pixel{0, 0, 0, 255}));

    Pkm("withalpha", 4, 4, 255);
    desc.pBitmap = CXTextureLoader::Load("withalpha", 0);
    ASSERT_NE(desc.pBitmap, nullptr);
    CXRender2D::DrawSprite(100, 100, 40, 40, 0, 0, 4, 4, &desc, {});
    // ETC1 is lossy, so the 200 written may come back a little off; hence a tolerance and not an
    // exact match.
    EXPECT_NEAR(At(120, 120)[0], 200, 8);
}

TEST_F(TextureLoaderTest, CachedMissingAndExistingTextures) {
    plat::LogCapture log;
    EXPECT_EQ(CXTextureLoader::Load("missing", 0), nullptr);
    // With neither form on disk, the message names the PNG.
    EXPECT_TRUE(log.Contains("not found: CXTextureLoader::Load missing.png"));

    Png("pic", 2, 2, 9, 9, 9);
    // The flag lasts for one load: it is set here and reads 0 again once the load has succeeded.
    CXTextureLoader::m_bSetName = 1;
    _MyBitmap* first = CXTextureLoader::Load("pic", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CXTextureLoader::m_bSetName, 0);
    // A picture already in the cache gives null, not a second bitmap, so null does not always mean
    // that the file is absent. LoadExist is the way to share the texture.
    EXPECT_EQ(CXTextureLoader::Load("pic", 0), nullptr);
    EXPECT_TRUE(log.Contains("existingTexture: CXTextureLoader::Load pic.png"));

    plat::Texture* out = nullptr;
    // With a last argument of 0 only the texture comes back, through out. With 1 there is also a
    // new record that points at the same texture and has no file name.
    EXPECT_EQ(CXTextureLoader::LoadExist("pic", out, 0), nullptr);
    EXPECT_EQ(out, first->pTexture);
    _MyBitmap* borrowed = CXTextureLoader::LoadExist("pic", out, 1);
    ASSERT_NE(borrowed, nullptr);
    EXPECT_EQ(borrowed->pTexture, first->pTexture);
    EXPECT_TRUE(borrowed->strFileName.empty());
    // Counted after both LoadExist calls, so that a later difference could only come from freeing
    // the sprite.
    const int refs = first->pTexture->GetReferenceCount();

    // A sprite sharing the texture (iShare 2) frees only its record.
    VXSPRITE sprite{};
    sprite.SetDefaults();
    sprite.iShare = 2;
    sprite.pBitmap = borrowed;
    CXTextureLoader::FreeMyBitmap(&sprite);
    EXPECT_EQ(sprite.pBitmap, nullptr);
    EXPECT_EQ(first->pTexture->GetReferenceCount(), refs);

    // This record is a local variable, so the call has to stop at logging; deleting it would be
    // undefined behaviour.
    _MyBitmap guarded;
    guarded.iID = -1;
    CXTextureLoader::FreeMyBitmap(&guarded);
    EXPECT_TRUE(log.Contains("if(pBmp->iID < 0)"));

    // The file exists but cannot be decoded, which is logged differently from a missing one.
    m_dir.Write("bad.png", std::string("not a png"));
    EXPECT_EQ(CXTextureLoader::Load("bad", 0), nullptr);
    EXPECT_TRUE(log.Contains("Failed: CXTextureLoader::Load bad.png"));
}

TEST_F(TextureLoaderTest, OwnerFreeingARegisteredBitmapUnregistersIt) {
    Png("pic", 2, 2, 9, 9, 9);
    _MyBitmap* b = CXTextureLoader::Load("pic", 0);
    ASSERT_NE(b, nullptr);
    // Freeing has to remove the list entry as well, or Release would meet a dangling pointer, both
    // below and in TearDown.
    CXTextureLoader::FreeMyBitmap(b);
    EXPECT_TRUE(CXTextureLoader::m_vecMyBitmapManager.empty());
    EXPECT_EQ(plat::TextureCache::Get().GetTextureForKey("pic.png"), nullptr);
    CXTextureLoader::Release(); // nothing left to free twice
}

TEST_F(TextureLoaderTest, BankLoadsTexturesAndReleasesThemWithItself) {
    Png("unit", 4, 4, 255, 255, 255);
    m_dir.Write("unit.sdf", formats::WriteSdf(formats::SingleModuleSdf(4, 4)));
    Png("other", 4, 4, 255, 255, 255);
    {
        // The inner scope ends the bank's life before the last two checks, which look at what its
        // destructor left behind.
        CXSprite bank;
        _MyBitmap* b = bank.Load("unit", 0, nullptr, "", 0, 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(bank.Load("other", 0, nullptr, "", 0, 0), nullptr); // id taken: no texture loaded
        EXPECT_EQ(plat::TextureCache::Get().GetTextureForKey("other.png"), nullptr);
        // The picture is cached already: nothing is added.
        EXPECT_EQ(bank.Load("unit", 1, nullptr, "", 0, 0), nullptr);
        EXPECT_EQ(bank.m_iXSpriteCount, 1);
        bank.MakeAppendSdf(1);
        // The static pointer refers to a local object, so it is set back to null before the scope
        // closes.
        CXRender2D::m_pSpriteBank = &bank;
        Clear(0, 0, 0);
        // The 10s are scale factors: 4 pixels x 10 = 40, so the picture reaches from 100 to 140
        // and covers (120, 120).
        CXRender2D::DrawSprite(0, 100, 100, 10, 10, 0, 0, nullptr);
        EXPECT_EQ(At(120, 120), (Pixel{255, 255, 255, 255}));
        CXRender2D::m_pSpriteBank = nullptr;
    }
    EXPECT_TRUE(CXTextureLoader::m_vecMyBitmapManager.empty());
    EXPECT_EQ(plat::TextureCache::Get().GetTextureForKey("unit.png"), nullptr);
}

} // namespace
