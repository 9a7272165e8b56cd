// The friend check: the friend's file is looked for in the PVP, update and upload folders in turn,
// and fetched from the first folder that lists it.
#include "net/CXNetwork.h"

#include "net/CXNetworkRows.h"
#include "net/XNameList.h"
#include "net/XNetNames.h"
#include "platform/Log.h"

#include <string>

int CXNetwork::OnDownloadReadReFriendPVP(std::string text) {
    std::string target;
    netnames::FieldText(m_XRequest[51].szTarget, target);
    target += ".txt";
    int passed = 0;
    bool found = false;
    const bool any = netlists::ReadNames(text, [&](std::string_view name) {
        if (netlists::EqualNoCase(name, target)) {
            found = true;
            return false;
        }
        ++passed;
        return true;
    });
    if (!any) return 0;
    plat::LogDebug("OnDownloadReadReFriendPVP, %d", passed);
    if (!found) return 0;
    XGameServerUpdate update;
    update.iMode = m_XRequest[51].iMode;
    netlists::CopyName(update.szUserID, target);
    OnSend(52, &update);
    return 1;
}

int CXNetwork::ReadFriendFolder(std::string_view text, int nextMode) {
    if (OnDownloadReadReFriendPVP(std::string(text)) == 1) return 1;
    if (nextMode < 0) {
        netrows::Notice(0, netrows::UIText(38, 4), 0);
        plat::Log("2. 친구 찾지 못함.");
        return 1;
    }
    // Not in this folder: the next one is asked for the same friend.
    XGameServerUpdate update;
    update.iMode = nextMode;
    std::string friendID;
    netnames::FieldText(m_XRequest[51].szTarget, friendID);
    netlists::CopyName(update.szUserID, friendID);
    OnSend(51, &update);
    return 0;
}

int CXNetwork::OnDownloadReadReFriendPVP01(std::string text) {
    return ReadFriendFolder(text, 1);
}

int CXNetwork::OnDownloadReadReFriendPVP02(std::string text) {
    return ReadFriendFolder(text, 2);
}

int CXNetwork::OnDownloadReadReFriendPVP03(std::string text) {
    return ReadFriendFolder(text, -1);
}
