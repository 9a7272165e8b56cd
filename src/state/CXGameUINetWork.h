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
    // SetOpenUrl through the game's own instance, or a passing one before the game has made it.
    static void OpenGameLink(int link);
    // The text link n opens ("" for a number without a link, or a server link that is refused).
    static std::string GetOpenUrl(int link);

    _MyBitmap* m_pBitmap[3] = {};
};
