// Filling a queued load job.
#include "render/CXSpriteLoading.h"

#include "render/CXTextureLoader.h"

namespace {

// Moves a set one-shot flag of the loader into the job.
void Capture(int& job, int& loaderFlag) {
    if (loaderFlag) {
        job = loaderFlag;
        loaderFlag = 0;
    }
}

} // namespace

void CXSpriteLoading::Set(std::string name, int id, _MyBitmap* bitmap, std::string sdfName, int noTexture,
                          int nullBmp) {
    if (!name.empty()) strName = std::move(name);
    if (!sdfName.empty()) strSDFName = std::move(sdfName);
    iID = id;
    pBitmap = bitmap;
    bNoTexture = noTexture;
    bNullBmp = nullBmp;
    Capture(bSetName, CXTextureLoader::m_bSetName);
    Capture(bPassSDF, CXTextureLoader::m_bPassSDF);
    Capture(bPassPNG, CXTextureLoader::m_bPassPNG);
}
