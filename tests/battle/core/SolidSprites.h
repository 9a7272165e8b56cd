// Solid-colour textures and the sprite records drawn with them, for the tests that draw actors headless.
#pragma once

#include "formats/SdfWriter.h"
#include "platform/GLProgramCache.h"
#include "platform/Texture.h"
#include "render/CXSprite.h"
#include "render/CXTextureLoader.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"

#include <gtest/gtest.h>

#include <vector>

namespace player_test {

// Owns what it makes; Release (or the destructor) must run while the GL context is still there.
class SolidSprites {
public:
    SolidSprites() = default;
    SolidSprites(const SolidSprites&) = delete;
    SolidSprites& operator=(const SolidSprites&) = delete;
    ~SolidSprites() { Release(); }

    // A w x h texture of one opaque colour, nearest filtering, drawn with the plain program.
    _MyBitmap* Bitmap(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
        std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < rgba.size(); i += 4)
            rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = 255;
        plat::Texture* t = plat::Texture::CreateWithRGBA(rgba.data(), w, h, true);
        t->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
        t->SetFilter(plat::TextureFilter::Nearest);
        auto* bitmap = new _MyBitmap;
        bitmap->pTexture = t;
        m_bitmaps.push_back(bitmap);
        return bitmap;
    }

    // The sprite record of a written sprite file, drawn with the bitmap.
    VXSPRITE* Sprite(const formats::SdfFile& file, _MyBitmap* bitmap) {
        const auto bytes = formats::WriteSdf(file);
        auto* s = new VXSPRITE{};
        s->SetDefaults();
        s->pBitmap = bitmap;
        m_sprites.push_back(s);
        EXPECT_TRUE(CXTextureLoader::ParseSDF(bytes.data(), static_cast<int>(bytes.size()), s, "figure", 0));
        return s;
    }

    void Release() {
        for (VXSPRITE* s : m_sprites)
            CXSprite::ReleaseSDF(s);
        m_sprites.clear();
        for (_MyBitmap* b : m_bitmaps) {
            b->pTexture->Release();
            delete b;
        }
        m_bitmaps.clear();
    }

private:
    std::vector<_MyBitmap*> m_bitmaps;
    std::vector<VXSPRITE*> m_sprites;
};

} // namespace player_test
