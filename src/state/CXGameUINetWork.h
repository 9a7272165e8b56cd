// Opens the game's external links (store pages, the maker's pages, the privacy policy) by number.
#pragma once

#include <string>

struct _MyBitmap;

class CXGameUINetWork {
public:
    CXGameUINetWork() = default;
    virtual ~CXGameUINetWork();
    CXGameUINetWork(const CXGameUINetWork&) = delete;
    CXGameUINetWork& operator=(const CXGameUINetWork&) = delete;

    virtual void OnLoad() {}
    // Opens link 0..8; any other number opens nothing.
    void SetOpenUrl(int link);
    // The text link n opens ("" for a number without a link, or a server link that is refused).
    static std::string GetOpenUrl(int link);

    // Where links are opened outside the game: the platform facade's URL opener registers here.
    using UrlOpener = void (*)(const std::string& url);
    inline static UrlOpener ms_pfnOpenUrl = nullptr;

    _MyBitmap* m_pBitmap[3] = {};
};
