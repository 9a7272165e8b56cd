#include "net/CXNetwork.h"

#include "platform/Log.h"

// The request catalogue is not in place yet: requests are marked pending and logged.
void CXNetwork::OnSend(int requestID, const XGameServerUpdate* update) {
    if (requestID < 0 || requestID >= c_iRequestCount) return;
    m_iSendImmediate = update ? update->bImmediate : 0;
    m_XRequest[requestID].bSend = 1;
    m_XRequest[requestID].bRecv = 0;
    plat::Log("CXNetwork::OnSend %d (not sent: no request catalogue yet)", requestID);
}

void CXNetwork::OnPost(int requestID, const XGameServerUpdate* update) {
    if (requestID < 0 || requestID >= c_iRequestCount) return;
    m_iSendImmediate = update ? update->bImmediate : 0;
    m_XRequest[requestID].bSend = 1;
    m_XRequest[requestID].bRecv = 0;
    plat::Log("CXNetwork::OnPost %d (not sent: no request catalogue yet)", requestID);
}
