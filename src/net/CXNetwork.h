// The game-server client: a node of the main layer (tag 1) that issues requests by id, keeps one
// state record per id and turns replies into game state.
#pragma once

#include "platform/HttpClient.h"
#include "platform/Node.h"
#include "state/CXSavePoll.h"
#include "state/XGameUploadDatas.h"
#include "state/XGameUploadExt.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The parameters of one request; built on the caller's stack, never kept by the client.
struct XGameServerUpdate {
    int32_t iMode = 0;
    int64_t iInfo = 0;
    float fValue[3] = {};
    // 0 queue, 1 at once, any other value: built but not handed over.
    int32_t bImmediate = 0;
    char szUserID[64] = {};
    std::string strText;

    void Reset() { *this = XGameServerUpdate(); }
};

struct XNetRequestState {
    int32_t bSend = 0; // pending
    int32_t bRecv = 0; // accepted
    int32_t iMode = 0;
    int32_t iValue = 0;
    char szTarget[64] = {};
};

// An entry of the event reader of request 55, which nothing sends.
class CXGameEvents {
public:
    virtual ~CXGameEvents() = default;
    int32_t iValue[8] = {};
};

// Hands built requests over: the HTTP client in the game, a recorder in tests and fuzzing.
class XNetSender {
public:
    virtual ~XNetSender() = default;
    virtual void Send(plat::HttpRequest request) = 0;
    virtual void SendImmediate(plat::HttpRequest request) = 0;
};

class CXFileIO;
class CXGameUIGameServer;
class CXSaveTextTokenizer;

// What the exchange reads besides the save records; the parameter block and the data singleton
// own these values in the full program.
struct XGameDataLinks {
    CXFileIO& io;
    int32_t iCampaignSlot = 0; // index of the game record's fStage in use
    int64_t fRankingScore = 0; // the player's own score in the data singleton
};

struct XNetGetRow;
struct XNetPostRow;
struct XNetReplyRow;

class CXNetwork : public plat::Node {
public:
    static constexpr int c_iRequestCount = 155;
    static constexpr int c_iDownloadLists = 5;
    static constexpr int c_iFirstPostID = 135;

    // Sends through the process's HTTP client until SetSender replaces it.
    CXNetwork();
    ~CXNetwork() override;

    void SetSender(std::unique_ptr<XNetSender> sender);
    XNetSender& GetSender() { return *m_pSender; }

    void Reset() {
        m_iSendCount = 0;
        m_iLoadCheckCount = 0;
        m_bTimeOut = 0;
    }
    // GET ids 0-134 and POST ids 135-154; the record may be null.
    void OnSend(int requestID, const XGameServerUpdate* update);
    void OnPost(int requestID, const XGameServerUpdate* update);

    // The reply text (a view of the response's body), or the empty text for a failure of any kind:
    // a status outside 2xx, a cut or bounded-off transfer, a body with control bytes or an HTML page.
    // Given `why`, the failure is put there in a few words for the caller's own line, and logged at debug.
    std::string_view GetResponseData(const plat::HttpResponse* response, std::string* why = nullptr) const;
    std::string_view GetBuffer(const plat::HttpResponse& response, std::string* why = nullptr) const;
    // The most reply bytes a request id can need: the save texts' kinds get room for the largest save
    // text with margin, the configuration texts and upload answers far less.
    static size_t ReplyLimit(int requestID);
    static constexpr size_t c_iSaveTextReplyLimit = size_t(1) << 20;
    static constexpr size_t c_iListReplyLimit = size_t(1) << 20;
    static constexpr size_t c_iShortReplyLimit = size_t(64) << 10;
    // The error action of an id whose reply brought nothing.
    void Error(int requestID);

    // Download lists: 0 stage, 1 PVP, 2 arcade, 3 Zoruzirazov, 4 shark.
    void EraseContestsType(int list);
    void ReleaseContentsType();

    // The multipart form fields of an upload body, in map order.
    static std::string setDataStr(const std::map<std::string, std::string>& fields);

    // The PVP gift message of upload 151: the target (the player without a record, "gift" when empty),
    // then "0, 0, " and the three amounts, each followed by ", ".
    static std::string SetCloudMessageDatas(const XGameServerUpdate* update);

    // Gift, restriction and cloud restore. 1 once the gift's merge is under way (it ends frames later,
    // in the reply flow of 16); 0 when it could not start.
    int OnDownloadGameGiftServer(std::string text);
    // 1 when the save was restored in memory and its records are queued as one group; 0 when the text
    // was refused (nothing changed). done, when given, runs in a later frame with whether the group
    // reached the disk; when it did not, the records are read back from their files first.
    int OnDownloadGameDownloadData(std::string text, std::function<void(bool saved)> done = nullptr);
    // Once per run, after the save records are loaded: finishes a gift the journal holds.
    void CheckGiftJournal();
    // The reply flows of 16 (gift) and of 22 and 23 (restore).
    void OnFinishedGameGiftServer(const XNetReplyRow& row, const plat::HttpResponse& response);
    void OnFinishedGameRestore(const XNetReplyRow& row, const plat::HttpResponse& response);

    // Configuration readers; 1 when the text held a first token.
    int OnDownloadGameUpdate(std::string text);
    int OnDownloadGameVersion(std::string text);
    int OnDownloadGameParams(std::string text);
    int OnDownloadGameDateFile(std::string text);
    int OnDownloadGetCurrentTimer(std::string text);

    // VS and arcade opponents from the update folder: the list readers pick names in bands and send
    // one request per opponent; the opponent readers store the player's data in its slot.
    int OnDownloadGameReadFilePVP(std::string text);
    int OnDownloadGameReadFileArcade(std::string text);
    int OnDownloadGameVSPlayerID(std::string text, int requestID);
    int OnDownloadGameArcadePlayerID(std::string text, int requestID);

    // Ranking lists: lines of the stage, PVP and season scripts; name lists of the arcade,
    // Zoruzirazov and shark folders, whose players are then fetched one by one.
    int OnDownloadReadGameStage(std::string text);
    int OnDownloadReadGamePVP(std::string text);
    int OnDownloadReadGamePVPSeason(std::string text);
    int OnDownloadReadGameArcade(std::string text);
    int OnDownloadReadGameZoruzirazov(std::string text);
    int OnDownloadReadGameShark(std::string text);

    // The friend check: the friend's file is looked for in the PVP, update and upload folders.
    int OnDownloadReadReFriendPVP(std::string text);
    int OnDownloadReadReFriendPVP01(std::string text);
    int OnDownloadReadReFriendPVP02(std::string text);
    int OnDownloadReadReFriendPVP03(std::string text);

    // Ranking entries built from other players' save texts, and the player's own rating.
    int OnDownloadUserIDGameArcade(std::string text);
    int OnDownloadUserIDGameZoruzirazov(std::string text);
    int OnDownloadUserIDGameShark(std::string text);
    int OnDownloadUserIDMyArcade(std::string text);
    int OnDownloadUserIDMyZoruzirazov(std::string text);
    enum class XEntryKind { Arcade, Zoruzirazov, Shark };

    // Members of the loading check and the request helpers that nothing calls.
    int IsNetWorkLoading();
    int IsNetWorkTimeOut() const { return m_bTimeOut; }
    void ReleaseRequest(int requestID);
    void SetUpdateParams(const XGameServerUpdate* update) { m_iSendImmediate = update ? update->bImmediate : 0; }
    void OnResetEventHeroes() { m_listEventHeroes.clear(); }
    void ReleaseEventHeroes();

    // The database-script family (OnFinishedGameDB + name, OnDownloadGameDB + name): no request binds
    // it, so a call only logs.
    static const std::vector<std::string>& GetGameDBNames();
    void OnFinishedGameDB(const std::string& name);
    int OnDownloadGameDB(const std::string& name, std::string text);

    int32_t m_iRecvID = 0;
    int32_t m_iSendCount = 0;
    int32_t m_iLoadCheckCount = 0;
    int32_t m_bTimeOut = 0;
    int32_t m_iSendImmediate = 0;
    int32_t m_iVSRequestID = 0;
    // The battle upload's reply flag and a second reply flag; the battle UI root reads and clears both.
    int32_t m_bRecvBattleUpload = 0;
    int32_t m_bRecvBattleUpload02 = 0;
    std::list<CXGameEvents*> m_listEventHeroes;
    XNetRequestState m_XRequest[c_iRequestCount];
    std::vector<int32_t> m_vDownloadCount[c_iDownloadLists];

    // The game-data exchange: gathering, restoring and the save and ranking texts. These use nothing
    // of the connection state.
    // Gathers the live records into d (saves the device-id record when it made a nickname).
    static void SetGameLoadDatas(const XGameDataLinks& links, XGameUploadDatas& d);
    // Writes d back into the live records; saves nothing.
    static void SetGameSaveDatas(const XGameDataLinks& links, XGameUploadDatas& d);
    // Parses another player's text into d; an empty text leaves d untouched.
    static void SetUserIDGamePVP(std::string_view text, XGameUploadDatas& d);
    // The entry of a downloaded VS opponent, filled from its parsed text as a ranking entry is.
    static void SetOpponentEntry(const XGameUploadDatas& d, CXGameUIGameServer& e);

    // The save text of the live records (ext may be null). Sets the live options bVIP by the VIP rule.
    static std::string SetGameUploadDatas(const XGameDataLinks& links, const XGameUploadExt* ext);
    // Parses a save text into d, going on from firstToken with the same tokenizer.
    static void SetGameDownloadDatas(XGameUploadDatas& d, CXSaveTextTokenizer& tokens, std::string_view firstToken);
    // Why a save text may not be taken (null when it may); its first token (the user id) goes to userID.
    // Every number field must be a whole number that fits its field. A gift may end anywhere after its
    // user id, and a further record must name the same player. A cloud copy must be one whole record
    // (a "#" may close it) whose currencies are not negative.
    enum class XSaveTextUse { Gift, Copy };
    static const char* CheckSaveText(std::string_view text, XSaveTextUse use, std::string* userID = nullptr);
    // CheckSaveText for a cloud copy.
    static bool IsWholeSaveText(std::string_view text, std::string* userID = nullptr);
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

private:
    // The shared frame of OnSend and OnPost: connectivity, the state record, then the catalogue.
    bool BeginRequest(int requestID);
    void HandOver(int requestID, plat::HttpRequest request, const XGameServerUpdate* update);
    // A refused request: nothing goes out; its reply handler sees an empty reply next frame.
    void Refuse(int requestID, const char* reason, plat::HttpRequest request);
    plat::HttpHandler BindReply(const char* name);
    void OnFinished(const XNetReplyRow& row, const plat::HttpResponse& response);
    static void LogUploadFailed(int id, const plat::HttpResponse& response, const std::string& why);
    int Read(const XNetReplyRow& row, std::string_view body);
    bool BuildGet(const XNetGetRow& row, const XGameServerUpdate* update, plat::HttpRequest& request,
                  std::string& refusal);
    bool BuildPost(const XNetPostRow& row, const XGameServerUpdate* update, plat::HttpRequest& request,
                   std::string& refusal);
    void RetryFriendName();
    // Name-list readers: the common reading, then the per-player requests of a ranking.
    int ReadRankingNames(std::string_view text, const char* log, int requestID, int list, int limit, bool shark);
    int ReadFriendFolder(std::string_view text, int nextMode);
    int ReadRankingEntry(std::string_view text, XEntryKind kind);
    int ReadOwnEntry(std::string_view text, XEntryKind kind);
    // Merges a gift over several frames, each step once the saves before it are on disk: the records
    // kept (or, after a cut, put back from the kept ones), the journal, the merge and its store, the
    // journal marked applied. done runs with the outcome; false when the merge could not start.
    bool ApplyGift(const std::string& text, bool restore, std::function<void(bool)> done);
    void OnGiftSaved(bool ok);
    // The reply of 16; one that comes while a gift is being saved is handled once that is done.
    void OnGiftReply(const std::string& body, int responseCode);
    int32_t m_bGiftJournalChecked = 0;
    CXSavePoll m_XGiftSaves, m_XRestoreSaves;
    int m_iGiftStep = 0;
    std::string m_strGiftText;
    std::function<void(bool)> m_fnGiftDone;
    bool m_bGiftReplyWaiting = false;
    std::string m_strGiftReply;
    int m_iGiftReplyCode = 0;
    // Follow-ups of the reply table.
    friend struct XNetReplyActions;

    std::unique_ptr<XNetSender> m_pSender;
    // Reply handlers hold this; it is cleared when the node goes, so a late reply finds no node.
    std::shared_ptr<CXNetwork*> m_pSelf;
};
