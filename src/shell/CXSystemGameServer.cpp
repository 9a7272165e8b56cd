/*
 * Packs two values into a fresh update record and passes it to the engine's network client under
 * the request id.
 */
#include "shell/CXSystemGameServer.h"

#include "net/CXNetwork.h"
#include "shell/CXEngine.h"

void CXSystemGameServer::OnSendGameServer(int requestID, int32_t value, int64_t value64) {
    CXNetwork* network = CXEngine::GetNetwork();
    if (!network) return;
    XGameServerUpdate update;
    update.iMode = value;
    update.iInfo = value64;
    network->OnSend(requestID, &update);
}
