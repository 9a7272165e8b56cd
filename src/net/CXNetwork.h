// The game-server client: a node of the main layer (tag 1) that issues requests by id.
#pragma once

#include "platform/Node.h"
#include "state/XGameUploadDatas.h"
#include "state/XGameUploadExt.h"

#include <cstdint>
#include <string>
#include <string_view>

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

class CXFileIO;
class CXSaveTextTokenizer;

// What the exchange reads besides the save records; the parameter block and the data singleton
// own these values in the full program.
struct XGameDataLinks {
    CXFileIO& io;
    int32_t iCampaignSlot = 0; // index of the game record's fStage in use
    int64_t fRankingScore = 0; // the player's own score in the data singleton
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
    // Empties the downloaded-entry lists; called before the version request.
    void ReleaseContentsType() { ++m_iReleaseContentsCount; }
    int32_t m_iReleaseContentsCount = 0;

    int32_t m_iRecvID = 0;
    int32_t m_iSendCount = 0;
    int32_t m_iLoadCheckCount = 0;
    int32_t m_bTimeOut = 0;
    int32_t m_iSendImmediate = 0;
    int32_t m_iVSRequestID = 0;
    XNetRequestState m_XRequest[c_iRequestCount];

    // The game-data exchange: gathering, restoring and the save and ranking texts. These use nothing
    // of the connection state.
    // Gathers the live records into d (saves the device-id record when it made a nickname).
    static void SetGameLoadDatas(const XGameDataLinks& links, XGameUploadDatas& d);
    // Writes d back into the live records; saves nothing.
    static void SetGameSaveDatas(const XGameDataLinks& links, XGameUploadDatas& d);
    // Parses another player's text into d; an empty text leaves d untouched.
    static void SetUserIDGamePVP(std::string_view text, XGameUploadDatas& d);

    // The save text of the live records (ext may be null). Sets the live options bVIP by the VIP rule.
    static std::string SetGameUploadDatas(const XGameDataLinks& links, const XGameUploadExt* ext);
    // Parses a save text into d, going on from firstToken with the same tokenizer.
    static void SetGameDownloadDatas(XGameUploadDatas& d, CXSaveTextTokenizer& tokens, std::string_view firstToken);
    // The ranking text of the live records; empty when ext is null.
    static std::string SetGameUploadRankings(const XGameDataLinks& links, const XGameUploadExt* ext);

    // The server gift merge: a downloaded gift text (a save text of amounts) added to the save records.
    // Positive currencies become gifts in the data singleton's list, zero or negative ones change the
    // currencies at once, every other counted value is added, a restore number gives back a pack's
    // goods. Saves the records; rebuilds the view when progress or battleships changed. A text
    // without a token changes nothing.
    enum { ID_GIFT_SOURCE_USER = 0, ID_GIFT_SOURCE_PVP = 10 };
    static void OnDownloadGameGiftData(std::string_view text, int source);

    // Floor rating of the PVP tier a rating falls in.
    static int32_t GetTierFloorRating(int64_t fRating);
};
