// The downloaded device-id list, and the notice list of the same shape (never filled).
#pragma once

#include "shell/CXSingleton.h"

#include <cstdint>
#include <string>
#include <vector>

struct XGameDeviceID {
    // Room for 127 characters and the closing zero.
    char strDeviceID[128] = {};
};

struct XGameDeviceIDLoad {
    int32_t bEnable = 0;
    // The announced count, which can differ from vecDeviceID.size(): an announced 70000 gives
    // 65536 records. Walk the vector, not this number.
    int32_t iTotal = 0;
    int64_t iGems = 0;
    int64_t iGold = 0;
    int32_t iReserved = 0;
    // Owned by this record, whose destructor deletes them; a copied record would delete the same
    // pointers again.
    std::vector<XGameDeviceID*> vecDeviceID;
    ~XGameDeviceIDLoad();
};

class CXGameDeviceIDLoader : public CXSingleton<CXGameDeviceIDLoader> {
public:
    CXGameDeviceIDLoader() { ms_pSingleton = this; }
    ~CXGameDeviceIDLoader() override { Release(); }

    // Reads name.txt or name.txt.ccz from the package and parses it.
    void Load(const std::string& name);
    // Replaces the current list, so pointers taken from m_pXGameDeviceIDLoad do not survive a
    // call.
    void LoadGameDeviceID(const std::string& text);
    void Release();
    void OnCreate() { Release(); }

    XGameDeviceIDLoad* m_pXGameDeviceIDLoad = nullptr;
};

struct XGameNotice {};

struct XGameNoticeLoad {
    std::vector<XGameNotice*> vecNotice;
    ~XGameNoticeLoad();
};

class CXGameNoticeLoader : public CXSingleton<CXGameNoticeLoader> {
public:
    CXGameNoticeLoader() { ms_pSingleton = this; }
    ~CXGameNoticeLoader() override { Release(); }

    // The file is read for any flag, but only flag 0 passes the text on.
    void Load(const std::string& name, int flag);
    void LoadGameMore01(const std::string&) {}
    void Release();
    void OnCreate() { Release(); }

    XGameNoticeLoad* m_pXGameNoticeLoad = nullptr;
};
