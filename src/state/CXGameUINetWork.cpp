// The external links by number, and the check on links whose target the server supplies.
#include "state/CXGameUINetWork.h"

#include "constants/StringConstants.h"
#include "render/CXTextureLoader.h"
#include "state/CXGameUIParams.h"

#include "platform/Device.h"
#include "shell/CXGameInBuy.h"
#include "platform/Log.h"

namespace {

// The blog post about moving saved data to the 64-bit build.
const char* const kUrlBlog64Bit = "https://blog.vodividive.example/2019/07/saved-data-64bit";

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// A server-supplied link is opened only as a web page, a mail or a store page: any other scheme
// could start an arbitrary handler on the device.
bool IsOpenableServerLink(const std::string& url) {
    return StartsWith(url, "http://") || StartsWith(url, "https://") || StartsWith(url, "mailto:") ||
           StartsWith(url, "market://");
}

// Link 1 and 7: the server's text when it is not empty, else the game's own store page.
std::string ServerLinkOr(const std::string& server) {
    if (server.empty()) return c_strStoreLink();
    if (IsOpenableServerLink(server)) return server;
    plat::LogWarning("SetOpenUrl, refused link: %s", server.c_str());
    return "";
}

} // namespace

CXGameUINetWork::~CXGameUINetWork() {
    for (_MyBitmap*& bitmap : m_pBitmap) {
        CXTextureLoader::FreeMyBitmap(bitmap);
        bitmap = nullptr;
    }
}

std::string CXGameUINetWork::GetOpenUrl(int link) {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    static const std::string kEmpty;
    switch (link) {
    case 0: return std::string(c_strStoreDetailsPrefix) + (params ? params->m_strGameAds[1] : kEmpty);
    case 1: return ServerLinkOr(params ? params->m_strGameUpdate[1] : kEmpty);
    case 2: return c_strStoreLink02();
    case 3: return c_strUrlBlog();
    case 4: return c_strUrlSocialPage();
    case 5: return c_strUrlSocialPosts();
    case 6: return c_strUrlPrivacyPolicy();
    case 7: return ServerLinkOr(params ? params->m_strNewRelease[1] : kEmpty);
    case 8: return kUrlBlog64Bit;
    default: return "";
    }
}

void CXGameUINetWork::SetOpenUrl(int link) {
    const std::string url = GetOpenUrl(link);
    if (url.empty()) return;
    plat::LogDebug("SetOpenUrl, %d, %s", link, url.c_str());
    // Every URL request goes through the platform facade when it exists.
    if (CXGameInBuy::ms_pSingleton)
        CXGameInBuy::ms_pSingleton->OnOpenUrl(url);
    else
        plat::Device::OpenURL(url);
}

void CXGameUINetWork::OpenGameLink(int link) {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (params && params->m_pXGameUINetWork)
        params->m_pXGameUINetWork->SetOpenUrl(link);
    else
        CXGameUINetWork().SetOpenUrl(link);
}
