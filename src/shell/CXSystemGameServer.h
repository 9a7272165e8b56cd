// Holder of plain server request records; the upgrade buttons send their request through it.
#pragma once

#include <cstdint>
#include <string>

struct XSystemGameServer {
    int32_t iValue[8] = {};
};

struct XSystemGameServer02 {
    int32_t iValue[8] = {};
    std::string strText; // the first one holds the restore id that the load-id box writes
    int64_t iValue64 = 0;
};

struct XSystemGameServer04 {
    int32_t iValue[8] = {};
};

class CXSystemGameServer {
public:
    virtual ~CXSystemGameServer() = default;

    // Sends GET request id with a zeroed record carrying the two values; nothing without a server client.
    void OnSendGameServer(int requestID, int32_t value, int64_t value64);

    XSystemGameServer m_XSystemGameServer;
    XSystemGameServer02 m_XSystemGameServer02[2];
    XSystemGameServer04 m_XSystemGameServer04[3];
    XSystemGameServer m_XSystemGameServer2;
    int32_t m_iValue[4] = {};
};
