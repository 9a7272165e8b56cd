/*
 * Keeps one texture per key in a map and holds one reference to each, so a texture lives at least
 * as long as its entry. The loading AddImage decodes a file and passes the picture to the other
 * AddImage, which uploads and stores it; both look the key up first, so a hit needs no upload.
 * Removing takes the entry out of the map and gives the reference back.
 */
#include "platform/TextureCache.h"

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Texture.h"

#include <cstdio>

namespace plat {

TextureCache& TextureCache::Get() {
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache() {
    RemoveAllTextures();
}

Texture* TextureCache::AddImage(const std::string& path, const std::string& key) {
    const std::string& k = key.empty() ? path : key;
    if (Texture* cached = GetTextureForKey(k)) return cached;
    Image image;
    if (!image.InitWithFile(path)) {
        LogWarning("TextureCache: no texture for %s", path.c_str());
        // A failure stores nothing, so the next call for this key tries the file again.
        return nullptr;
    }
    return AddImage(path, image, key);
}

Texture* TextureCache::AddImage(const std::string& path, const Image& image, const std::string& key) {
    const std::string& k = key.empty() ? path : key;
    if (Texture* cached = GetTextureForKey(k)) return cached;
    Texture* texture = Texture::CreateWithImage(image);
    if (!texture) {
        LogWarning("TextureCache: no texture for %s", path.c_str());
        return nullptr;
    }
    texture->SetPath(path);
    m_textures[k] = texture;
    return texture;
}

Texture* TextureCache::GetTextureForKey(const std::string& key) const {
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::RemoveTextureForKey(const std::string& key) {
    auto it = m_textures.find(key);
    if (it == m_textures.end()) return;
    Texture* t = it->second;
    // The entry goes first, so the map is not left with a pointer to a texture that Release may
    // delete.
    m_textures.erase(it);
    t->Release();
}

void TextureCache::RemoveTexture(Texture* texture) {
    if (!texture) return;
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second != texture) continue;
        m_textures.erase(it);
        texture->Release();
        return;
    }
}

void TextureCache::RemoveUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own reference. A texture attached as another's alpha is
        // retained by it and stays.
        if (it->second->GetReferenceCount() == 1) {
            it->second->Release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::RemoveAllTextures() {
    auto textures = std::move(m_textures);
    m_textures.clear();
    for (auto& [key, texture] : textures)
        texture->Release();
}

std::string TextureCache::GetDescription() const {
    std::string out;
    size_t bytes = 0;
    char line[512];
    for (const auto& [key, t] : m_textures) {
        size_t size = size_t(t->GetPixelWidth()) * size_t(t->GetPixelHeight());
        // ETC1 packs a texel into half a byte: 256 x 256 counts 32768 bytes compressed, 196608
        // decoded and 262144 as RGBA.
        size = t->IsCompressedUpload() ? size / 2 : size * (t->IsETC1() ? 3 : 4);
        bytes += size;
        std::snprintf(line, sizeof line, "\"%s\" rc=%d id=%u %d x %d %s %zu KB\n", key.c_str(), t->GetReferenceCount(),
                      t->GetName(), t->GetPixelWidth(), t->GetPixelHeight(),
                      t->IsETC1() ? (t->IsCompressedUpload() ? "ETC1" : "ETC1 decoded") : "RGBA8888", size / 1024);
        out += line;
    }
    std::snprintf(line, sizeof line, "TextureCache: %zu textures, %.2f MB", m_textures.size(),
                  double(bytes) / (1024.0 * 1024.0));
    out += line;
    return out;
}

} // namespace plat
