// The game-server client: a node of the main layer (tag 1) that issues requests by id.
#pragma once

#include "platform/Node.h"

#include <cstdint>
#include <string>

// The parameters of one request; built on the caller's stack, never kept by the client.
struct XGameServerUpdate {
    int32_t iMode = 0;
    int64_t iInfo = 0;
    float fValue[3] = {};
    int32_t bImmediate = 0;
    char szUserID[64] = {};
    std::string strText;

    void Reset() { *this = XGameServerUpdate(); }
};

struct XNetRequestState {
    int32_t bSend = 0;
    int32_t bRecv = 0;
    int32_t iMode = 0;
    int32_t iValue = 0;
    char szTarget[64] = {};
};

class CXNetwork : public plat::Node {
public:
    static constexpr int c_iRequestCount = 155;

    bool Init() override { return true; }
    void Reset() {
        m_iSendCount = 0;
        m_iLoadCheckCount = 0;
        m_bTimeOut = 0;
    }
    // GET ids 0-134 and POST ids 135-154; the record may be null.
    void OnSend(int requestID, const XGameServerUpdate* update);
    void OnPost(int requestID, const XGameServerUpdate* update);

    int32_t m_iRecvID = 0;
    int32_t m_iSendCount = 0;
    int32_t m_iLoadCheckCount = 0;
    int32_t m_bTimeOut = 0;
    int32_t m_iSendImmediate = 0;
    int32_t m_iVSRequestID = 0;
    XNetRequestState m_XRequest[c_iRequestCount];
};
