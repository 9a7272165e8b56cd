// Bitmaps over the engine's texture cache: loading by name, the manager list and release.
#include "render/CXTextureLoader.h"

#include "render/VXSPRITE.h"

#include "platform/FileUtils.h"
#include "platform/GLProgram.h"
#include "platform/GLProgramCache.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Texture.h"
#include "platform/TextureCache.h"

#include <algorithm>
#include <future>
#include <map>

std::vector<_MyBitmap*> CXTextureLoader::m_vecMyBitmapManager;
int CXTextureLoader::m_iTexType = 0;
int CXTextureLoader::m_bSetName = 0;
int CXTextureLoader::m_bPassPNG = 0;
int CXTextureLoader::m_bPassProgress = 0;

namespace {

// A texture's pictures as read and decoded on a worker. Quietly: a picture that does not decode is
// read again on the GL thread by the plain path, which logs its fault once, as it always does.
struct XDecodedTexture {
    plat::Image image, alpha;
    bool ok = false, alphaOk = false;
};

XDecodedTexture DecodeTexture(const std::string& path, const std::string& alphaPath) {
    XDecodedTexture decoded;
    decoded.ok = decoded.image.InitWithFile(path, true);
    if (!alphaPath.empty()) decoded.alphaOk = decoded.alpha.InitWithFile(alphaPath, true);
    return decoded;
}

// Decodes started on workers, by path; GL thread only.
std::map<std::string, std::future<XDecodedTexture>>& PrefetchedTextures() {
    static std::map<std::string, std::future<XDecodedTexture>> decodes;
    return decodes;
}
// At most this many decoded pictures wait at once: a batch's sheets, not a whole package.
constexpr size_t kPrefetchLimit = 8;

// name + ".pkm" (an ETC1 picture), else name + ".png"; false when neither exists.
bool FindTexture(const std::string& name, std::string& path, bool& etc1) {
    path = name + ".pkm";
    etc1 = plat::files::IsFileExist(path);
    if (etc1) return true;
    path = name + ".png";
    return plat::files::IsFileExist(path);
}

// The alpha picture of an ETC1 texture, or "" when it has none.
std::string FindAlpha(const std::string& name) {
    std::string path = name + "_a.pkm";
    return plat::files::IsFileExist(path) ? path : std::string();
}

// The worker's decode of path (waiting for it), when one was started.
bool TakePrefetched(const std::string& path, XDecodedTexture& out) {
    auto started = PrefetchedTextures().find(path);
    if (started == PrefetchedTextures().end()) return false;
    out = started->second.get();
    PrefetchedTextures().erase(started);
    return true;
}

} // namespace

_MyBitmap* CXTextureLoader::Load(std::string name, int id) {
    std::string path;
    bool etc1 = false;
    if (!FindTexture(name, path, etc1)) {
        plat::LogWarning("not found: CXTextureLoader::Load %s", path.c_str());
        m_bSetName = 0;
        return nullptr;
    }
    plat::Texture::SetDefaultPixelFormat(plat::TexturePixelFormat::Auto);
    plat::TextureCache& cache = plat::TextureCache::Get();
    if (cache.GetTextureForKey(path)) {
        plat::LogDebug("existingTexture: CXTextureLoader::Load %s", path.c_str());
        m_bSetName = 0;
        return nullptr;
    }
    XDecodedTexture decoded;
    const bool prefetched = TakePrefetched(path, decoded);
    if (prefetched && decoded.ok) plat::LogDebug("CXTextureLoader::Load %s, decoded on a worker", path.c_str());
    plat::Texture* texture = prefetched && decoded.ok ? cache.AddImage(path, decoded.image) : cache.AddImage(path);
    if (!texture) {
        plat::LogWarning("Failed: CXTextureLoader::Load %s", path.c_str());
        m_bSetName = 0;
        return nullptr;
    }
    texture->Retain();

    std::string alphaPath;
    if (etc1) {
        plat::GLProgram* program = plat::GLProgramCache::Get().GetProgram(plat::kProgramETC1Alpha);
        texture->SetGLProgram(program);
        if (program) {
            program->Use();
            program->SetUniform1i(program->GetUniformLocation(plat::kUniformTexture1), 1);
        }
        alphaPath = FindAlpha(name);
        if (!alphaPath.empty()) {
            plat::Texture* alpha =
                prefetched && decoded.alphaOk ? cache.AddImage(alphaPath, decoded.alpha) : cache.AddImage(alphaPath);
            if (alpha) texture->SetAlphaTexture(alpha);
        }
    } else {
        texture->SetGLProgram(plat::GLProgramCache::Get().GetProgram(plat::kProgramPositionTextureColor));
    }
    if (m_iTexType == 0)
        texture->SetFilter(plat::TextureFilter::Linear);
    else if (m_iTexType == 1)
        texture->SetFilter(plat::TextureFilter::Nearest);

    auto* bitmap = new _MyBitmap;
    bitmap->iID = 0;
    bitmap->pTexture = texture;
    bitmap->strFileName = path;
    bitmap->strAlphaFileName = alphaPath;
    m_bSetName = 0;
    if (id >= 0) AddMyBitmapManager(bitmap);
    return bitmap;
}

void CXTextureLoader::PrefetchTexture(const std::string& name) {
    std::string path;
    bool etc1 = false;
    if (name.empty() || PrefetchedTextures().size() >= kPrefetchLimit || !FindTexture(name, path, etc1) ||
        PrefetchedTextures().count(path) || plat::TextureCache::Get().GetTextureForKey(path))
        return;
    PrefetchedTextures().emplace(path,
                                 std::async(std::launch::async, DecodeTexture, path, etc1 ? FindAlpha(name) : ""));
}

void CXTextureLoader::DropPrefetchedTextures() {
    PrefetchedTextures().clear();
}

_MyBitmap* CXTextureLoader::LoadExist(std::string name, plat::Texture*& out, int bMake) {
    std::string path = name + ".pkm";
    if (!plat::files::IsFileExist(path)) path = name + ".png";
    out = plat::TextureCache::Get().GetTextureForKey(path);
    if (bMake && out) {
        auto* bitmap = new _MyBitmap;
        bitmap->pTexture = out;
        return bitmap;
    }
    return nullptr;
}

void CXTextureLoader::AddMyBitmapManager(_MyBitmap* bitmap) {
    if (!bitmap) return;
    if (bitmap->pTexture) bitmap->pTexture->Retain();
    m_vecMyBitmapManager.push_back(bitmap);
}

namespace {

// Drops the cache entries and the record's own reference, then the record.
void FreeBitmapRecord(_MyBitmap* b) {
    plat::TextureCache& cache = plat::TextureCache::Get();
    if (plat::Texture* texture = b->pTexture) {
        if (!b->strAlphaFileName.empty() && texture->GetAlphaTexture()) {
            cache.RemoveTextureForKey(b->strAlphaFileName);
            texture->SetAlphaTexture(nullptr);
        }
        if (!b->strFileName.empty()) cache.RemoveTextureForKey(b->strFileName);
        // LoadExist records borrow the cache's texture and hold no reference of their own.
        if (!b->strFileName.empty()) texture->Release();
        b->pTexture = nullptr;
    }
    delete b;
}

} // namespace

void CXTextureLoader::FreeMyBitmap(_MyBitmap* bitmap) {
    if (!bitmap) return;
    if (bitmap->iID < 0) {
        plat::LogDebug("if(pBmp->iID < 0)");
        return;
    }
    auto it = std::find(m_vecMyBitmapManager.begin(), m_vecMyBitmapManager.end(), bitmap);
    if (it != m_vecMyBitmapManager.end()) {
        // A registered bitmap freed by its owner: give back the registration first so Release skips it.
        m_vecMyBitmapManager.erase(it);
        if (bitmap->pTexture) bitmap->pTexture->Release();
    }
    FreeBitmapRecord(bitmap);
}

void CXTextureLoader::FreeMyBitmap(VXSPRITE* sprite) {
    if (!sprite || sprite->bKeepBitmap) return;
    if (sprite->iShare == 0) {
        FreeMyBitmap(sprite->pBitmap);
        sprite->pBitmap = nullptr;
    } else if (sprite->iShare == 2 && sprite->pBitmap) {
        delete sprite->pBitmap;
        sprite->pBitmap = nullptr;
    }
}

void CXTextureLoader::ReleaseTexture(plat::Texture* texture) {
    if (texture) plat::TextureCache::Get().RemoveTexture(texture);
}

void CXTextureLoader::Release() {
    std::vector<_MyBitmap*> bitmaps;
    bitmaps.swap(m_vecMyBitmapManager);
    for (_MyBitmap* b : bitmaps) {
        if (b->pTexture) b->pTexture->Release();
        if (b->iID < 0) {
            plat::LogDebug("if(pBmp->iID < 0)");
            continue;
        }
        FreeBitmapRecord(b);
    }
    Reset();
    Remove();
}

void CXTextureLoader::Reset() {
    m_bSetName = 0;
    m_bPassSDF = 0;
    m_bPassPNG = 0;
    m_bPassProgress = 0;
}

void CXTextureLoader::Remove() {
    plat::TextureCache::Get().RemoveUnusedTextures();
}
