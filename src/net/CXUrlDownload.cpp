/*
 * Fetches a named .png picture from the server, writes it to the writable folder and loads it from
 * there as a texture. Load only starts the request; its handler does the rest and moves m_bLoaded
 * from 0 to 1, or to -1 when the download, the write or the texture fails. The handler reaches the
 * object through the shared m_pSelf cell, which the destructor nulls, so a later reply does
 * nothing.
 */
#include "net/CXUrlDownload.h"

#include "constants/StringConstants.h"
#include "net/XNetNames.h"
#include "platform/FileUtils.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/TextureCache.h"

CXUrlDownload::CXUrlDownload() : m_pSelf(std::make_shared<CXUrlDownload*>(this)) {}

CXUrlDownload::~CXUrlDownload() {
    *m_pSelf = nullptr;
}

std::string CXUrlDownload::GetPictureBase() {
    return c_strServerRoot() + "picture/";
}

bool CXUrlDownload::Load(const std::string& name) {
    // The name becomes a file of the writable folder: it may not lead out of it.
    if (const char* why = netnames::Refusal(name, netnames::Use::Form)) {
        plat::Log("CXUrlDownload::Load: \"%s\" refused: %s", name.c_str(), why);
        // m_bLoaded is not reset yet, so a refused name leaves the result of an earlier load in
        // place.
        return false;
    }
    m_bLoaded = 0;
    plat::HttpRequest request;
    // Only the URL takes the encoded name; the file on disk keeps the plain one.
    request.url = GetPictureBase() + netnames::UrlEncode(name) + ".png";
    request.tag = "url download";
    const std::string fileName = name + ".png";
    std::shared_ptr<CXUrlDownload*> self = m_pSelf;
    request.handler = [self, fileName](plat::HttpClient&, const plat::HttpResponse& r) {
        CXUrlDownload* node = *self;
        if (!node) return;
        if (!r.succeed || r.responseCode != 200 || r.data.empty()) {
            plat::Log("CXUrlDownload: %s not downloaded (status %ld)", fileName.c_str(), r.responseCode);
            node->m_bLoaded = -1;
            return;
        }
        const std::string path = plat::files::GetWritablePath() + fileName;
        std::string error;
        if (!plat::files::WriteFileAtomic(path, r.data.data(), r.data.size(), error)) {
            plat::Log("CXUrlDownload: cannot write %s: %s", path.c_str(), error.c_str());
            node->m_bLoaded = -1;
            return;
        }
        node->m_strPath = path;
        node->m_pTexture = plat::TextureCache::Get().AddImage(path);
        node->m_bLoaded = node->m_pTexture ? 1 : -1;
    };
    plat::HttpClient::Get().Send(std::move(request));
    return true;
}
