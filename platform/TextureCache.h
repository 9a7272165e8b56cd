// The texture cache: textures loaded from files, kept under a key until removed.
#pragma once

#include <map>
#include <string>

namespace plat {

class Image;
class Texture;

class TextureCache {
public:
    // GL thread only.
    static TextureCache& Get();

    // Loads a ".png" or ".pkm" file (found through the search paths) and keeps it under key (the
    // path itself when key is empty). When the key is already cached that texture is returned and
    // nothing is read. Null, with a log line, for a missing, broken or truncated file. The cache
    // holds one reference; the caller gets none (Retain to keep it past a remove).
    Texture* AddImage(const std::string& path, const std::string& key = "");
    // The same with path's pictures already decoded (on a worker, say): only the upload is done here.
    Texture* AddImage(const std::string& path, const Image& image, const std::string& key = "");
    // Null when the key is not cached.
    Texture* GetTextureForKey(const std::string& key) const;
    // Drops the cache's reference; the texture goes when nobody else holds one.
    void RemoveTextureForKey(const std::string& key);
    void RemoveTexture(Texture* texture);
    // Drops every texture that only the cache references.
    void RemoveUnusedTextures();
    void RemoveAllTextures();
    size_t GetCount() const { return m_textures.size(); }
    // One line per texture (key, size, references, format) and a total line.
    std::string GetDescription() const;

private:
    TextureCache() = default;
    ~TextureCache();
    std::map<std::string, Texture*> m_textures;
};

} // namespace plat
