// The reply callbacks: one row per callback name over one callback step.
#include "net/CXNetwork.h"

#include "net/CXGiftJournal.h"
#include "net/CXNetworkRows.h"
#include "net/XNetNames.h"
#include "platform/FrameQueue.h"
#include "platform/Log.h"
#include "render/CXSystemFiles.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

// Follow-ups of the reply rows.
struct XNetReplyActions {
    // Sends a list request with iInfo as the only field set here. The wrappers below give it the
    // signature of a row's follow-up, so the table can name them: once an entry upload has been
    // answered, the matching list is fetched.
    static void ListRequest(CXNetwork& net, int id, int64_t info) {
        XGameServerUpdate update;
        update.iInfo = info;
        net.OnSend(id, &update);
    }
    static void Stage(CXNetwork& net) { ListRequest(net, 40, 0); }
    static void PVP(CXNetwork& net) { ListRequest(net, 41, 0); }
    static void Arcade(CXNetwork& net) { ListRequest(net, 42, std::rand() % 1000 + 2000); }
    static void Zoruzirazov(CXNetwork& net) { ListRequest(net, 43, std::rand() % 1000 + 2000); }
    static void Shark(CXNetwork& net) { ListRequest(net, 53, std::rand() % 500 + 1500); }
    static void PVPSeason(CXNetwork& net) { ListRequest(net, 44, 0); }

    static std::string Text(int table, int line) { return netrows::UIText(table, line); }
    static void Show(int id, const std::string& text, int option) { netrows::Notice(id, text, option); }
    // The cloud copy is up: the player's game id goes to the clipboard and into a notice.
    static void GameIDNotice(CXNetwork&) {
        std::string user;
        netnames::UserID(false, user);
        if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->SetClipboardText(user);
        Show(45, Text(1, 25) + "\n" + Text(1, 3) + "\n" + Text(1, 33) + "\n" + user, 1);
    }
    static void UploadFailed(CXNetwork&) { Show(0, Text(1, 26), 0); }
    // Runs for a reply to request 21 that has a body, whatever the body says. An empty reply takes
    // the Zeroed path and leaves this flag alone.
    static void Restricted(CXNetwork&) {
        if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->m_bGameRestrictions = 1;
    }
    // A cloud message arrived: the lobby shows it; during a battle the battle pauses for it.
    static void CloudMessage(CXNetwork&) {
        const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
        // During the button tutorial the message is dropped, not put off: the flag below stays as
        // it was and nothing here tries again.
        if (data && data->m_bButtonTutorial) return;
        CXRenderBattleUI* host = CXSystems::GetBattleUI();
        CXGameUIScene* scene = host ? host->GetScene() : nullptr;
        if (!scene) return;
        scene->m_bCloudMessage = 1;
        // A nonzero start tick is taken as a battle in progress; at 0 only the flag is set.
        if (scene->m_iGameStartTick != 0) scene->SetUIPause();
    }
    // The server file of an applied gift is gone: the journal has done its work.
    static void GiftDeleted(CXNetwork&) {
        std::string text;
        // Only a journal that loads as APPLIED is removed; in another state it stays, even though
        // the server file is gone. The loaded text itself is not needed.
        if (CXGiftJournal::Load(text) == CXGiftJournal::APPLIED) CXGiftJournal::Remove(CXSystemBasic::GetFileIO());
    }
};

namespace {

using Full = XNetFull;
using Empty = XNetEmpty;
using A = XNetReplyActions;

// Row order: callback name, request id, reader, handling with a body, handling without, download
// list (-1 for none), post (log the name), records (wait for loading), follow-ups after a full and
// an empty reply, then optionally flow and readerID. Ids may repeat: uploads 139 to 143 have a
// plain and a Self row, and only the plain one fetches the list afterwards. Without a flow, a row
// with OkIfRead or OkAlways needs a reader or readerID, because Read calls one unchecked. Handlers
// keep pointers to rows, so the table must have static storage.
constexpr XNetReplyRow kReplyRows[] = {
    // Configuration texts, date and timer.
    {"OnFinishedGameUpdate", 7, &CXNetwork::OnDownloadGameUpdate, Full::OkIfRead, Empty::PendingCleared, -1, false,
     false, nullptr, nullptr},
    {"OnFinishedGameVersion", 8, &CXNetwork::OnDownloadGameVersion, Full::OkIfRead, Empty::Error, -1, false, false,
     nullptr, nullptr},
    {"OnFinishedGameParams", 9, &CXNetwork::OnDownloadGameParams, Full::OkIfRead, Empty::Error, -1, false, false,
     nullptr, nullptr},
    {"OnFinishedGameDateFile", 14, &CXNetwork::OnDownloadGameDateFile, Full::OkIfRead, Empty::PendingCleared, -1, false,
     true, nullptr, nullptr},
    {"OnFinishedGetCurrentTimer", 60, &CXNetwork::OnDownloadGetCurrentTimer, Full::OkIfRead, Empty::Error, -1, true,
     true, nullptr, nullptr},
    // Gift, restriction and cloud restore.
    {"OnFinishedGameGiftServer", 16, nullptr, Full::Mark, Empty::Error, -1, false, true, nullptr, nullptr,
     &CXNetwork::OnFinishedGameGiftServer},
    {"OnFinishedGameRestrictions", 21, nullptr, Full::OkNoReader, Empty::Zeroed, -1, false, false, &A::Restricted,
     nullptr},
    {"OnFinishedGameUpdateData", 22, nullptr, Full::Mark, Empty::Error, -1, false, true, nullptr, nullptr,
     &CXNetwork::OnFinishedGameRestore},
    {"OnFinishedGameDownloadData", 23, nullptr, Full::Mark, Empty::Error, -1, false, true, nullptr, nullptr,
     &CXNetwork::OnFinishedGameRestore},
    // VS and arcade opponents.
    {"OnFinishedGameReadFilePVP", 25, &CXNetwork::OnDownloadGameReadFilePVP, Full::OkIfRead, Empty::Error, -1, false,
     false, nullptr, nullptr},
#define OPPONENT(name, id, reader)                                                                                     \
    {name, id, nullptr, Full::OkIfRead, Empty::Error, -1, false, false, nullptr, nullptr, nullptr, &CXNetwork::reader}
    OPPONENT("OnFinishedGameVSEnemy01", 26, OnDownloadGameVSPlayerID),
    OPPONENT("OnFinishedGameVSPlayer02", 27, OnDownloadGameVSPlayerID),
    OPPONENT("OnFinishedGameVSEnemy02", 28, OnDownloadGameVSPlayerID),
    OPPONENT("OnFinishedGameVSPlayer03", 29, OnDownloadGameVSPlayerID),
    OPPONENT("OnFinishedGameVSEnemy03", 30, OnDownloadGameVSPlayerID),
    {"OnFinishedGameReadFileArcade", 31, &CXNetwork::OnDownloadGameReadFileArcade, Full::OkIfRead, Empty::Error, -1,
     false, false, nullptr, nullptr},
    OPPONENT("OnFinishedGameArcadeEnemy01", 32, OnDownloadGameArcadePlayerID),
    OPPONENT("OnFinishedGameArcadeEnemy02", 33, OnDownloadGameArcadePlayerID),
    OPPONENT("OnFinishedGameArcadeEnemy03", 34, OnDownloadGameArcadePlayerID),
    OPPONENT("OnFinishedGameArcadeEnemy04", 35, OnDownloadGameArcadePlayerID),
    OPPONENT("OnFinishedGameArcadeEnemy05", 36, OnDownloadGameArcadePlayerID),
    OPPONENT("OnFinishedGameArcadeEnemy06", 37, OnDownloadGameArcadePlayerID),
    OPPONENT("OnFinishedGameArcadeEnemy07", 38, OnDownloadGameArcadePlayerID),
    OPPONENT("OnFinishedGameArcadeEnemy08", 39, OnDownloadGameArcadePlayerID),
#undef OPPONENT
    // Ranking lists, their per-player entries and the own rating.
    {"OnFinishedReadGameStage", 40, &CXNetwork::OnDownloadReadGameStage, Full::OkAlways, Empty::Error, -1, false,
     false, nullptr, nullptr},
    {"OnFinishedReadGamePVP", 41, &CXNetwork::OnDownloadReadGamePVP, Full::OkAlways, Empty::Error, -1, false, false,
     nullptr, nullptr},
    {"OnFinishedReadGameArcade", 42, &CXNetwork::OnDownloadReadGameArcade, Full::OkIfRead, Empty::Error, -1, false,
     false, nullptr, nullptr},
    {"OnFinishedReadGameZoruzirazov", 43, &CXNetwork::OnDownloadReadGameZoruzirazov, Full::OkIfRead, Empty::Error, -1,
     false, false, nullptr, nullptr},
    {"OnFinishedReadGamePVPSeason", 44, &CXNetwork::OnDownloadReadGamePVPSeason, Full::OkAlways, Empty::Error, -1,
     false, false, nullptr, nullptr},
    {"OnFinishedUserIDGameArcade", 47, &CXNetwork::OnDownloadUserIDGameArcade, Full::OkAlways, Empty::ErrorPopCounter,
     2, false, false, nullptr, nullptr},
    {"OnFinishedUserIDMyArcade", 47, &CXNetwork::OnDownloadUserIDMyArcade, Full::OkAlways, Empty::Error, -1, false,
     false, nullptr, nullptr},
    {"OnFinishedUserIDGameZoruzirazov", 48, &CXNetwork::OnDownloadUserIDGameZoruzirazov, Full::OkAlways,
     Empty::ErrorPopCounter, 3, false, false, nullptr, nullptr},
    {"OnFinishedUserIDMyZoruzirazov", 48, &CXNetwork::OnDownloadUserIDMyZoruzirazov, Full::OkAlways, Empty::Error, -1,
     false, false, nullptr, nullptr},
    {"OnFinishedReadGameShark", 53, &CXNetwork::OnDownloadReadGameShark, Full::OkIfRead, Empty::Error, -1, false, false,
     nullptr, nullptr},
    {"OnFinishedUserIDGameShark", 54, &CXNetwork::OnDownloadUserIDGameShark, Full::OkAlways, Empty::ErrorPopCounter, 4,
     false, false, nullptr, nullptr},
    // The friend check, folder by folder.
    {"OnFinishedReadReFriendPVP01", 51, &CXNetwork::OnDownloadReadReFriendPVP01, Full::OkIfRead, Empty::Error, -1,
     false, false, nullptr, nullptr},
    {"OnFinishedReadReFriendPVP02", 51, &CXNetwork::OnDownloadReadReFriendPVP02, Full::OkIfRead, Empty::Error, -1,
     false, false, nullptr, nullptr},
    {"OnFinishedReadReFriendPVP03", 51, &CXNetwork::OnDownloadReadReFriendPVP03, Full::OkIfRead, Empty::Error, -1,
     false, false, nullptr, nullptr},
    {"OnFinishedUserIDReFriendPVP", 52, nullptr, Full::OkNoReader, Empty::Error, -1, false, false, nullptr, nullptr},
    // Uploads.
    {"OnFinishedPostGameUpdateData", 135, nullptr, Full::Discard, Empty::Nothing, -1, true, false, nullptr, nullptr},
    {"OnFinishedPostGameUpdateDelete", 136, nullptr, Full::Mark, Empty::Error, -1, true, false, nullptr, nullptr},
    {"OnFinishedPostGameUploadData", 137, nullptr, Full::Mark, Empty::Error, -1, true, false, &A::GameIDNotice,
     &A::UploadFailed},
    {"OnFinishedPostGameUploadData02", 138, nullptr, Full::Mark, Empty::Nothing, -1, true, false, nullptr, nullptr},
    {"OnFinishedPostGameStageData", 139, nullptr, Full::Mark, Empty::Error, -1, true, false, &A::Stage, nullptr},
    {"OnFinishedPostGameStageDataSelf", 139, nullptr, Full::Mark, Empty::Error, -1, true, false, nullptr, nullptr},
    {"OnFinishedPostGamePVPData", 140, nullptr, Full::Mark, Empty::Error, -1, true, false, &A::PVP, nullptr},
    {"OnFinishedPostGamePVPDataSelf", 140, nullptr, Full::Mark, Empty::Error, -1, true, false, nullptr, nullptr},
    {"OnFinishedPostGameArcadeData", 141, nullptr, Full::Mark, Empty::Error, -1, true, false, &A::Arcade, nullptr},
    {"OnFinishedPostGameArcadeDataSelf", 141, nullptr, Full::Mark, Empty::Error, -1, true, false, nullptr, nullptr},
    {"OnFinishedPostGameZoruzirazovData", 142, nullptr, Full::Mark, Empty::Error, -1, true, false, &A::Zoruzirazov,
     nullptr},
    {"OnFinishedPostGameZoruzirazovDataSelf", 142, nullptr, Full::Mark, Empty::Error, -1, true, false, nullptr,
     nullptr},
    {"OnFinishedPostGameSharkData", 143, nullptr, Full::Mark, Empty::Error, -1, true, false, &A::Shark, nullptr},
    {"OnFinishedPostGameSharkDataSelf", 143, nullptr, Full::Mark, Empty::Error, -1, true, false, nullptr, nullptr},
    {"OnFinishedPostGamePVPDataSelfSeason", 144, nullptr, Full::Mark, Empty::Error, -1, true, false, &A::PVPSeason,
     nullptr},
    {"OnFinishedPostGameDeleteFile", 145, nullptr, Full::Mark, Empty::Error, -1, true, false, nullptr, nullptr},
    {"OnFinishedPostGameGiftDelete", 147, nullptr, Full::Mark, Empty::Error, -1, true, false, &A::GiftDeleted, nullptr},
    {"OnFinishedPostCloudMessage", 149, nullptr, Full::Mark, Empty::Nothing, -1, true, false, &A::CloudMessage,
     nullptr},
    {"OnFinishedPostGamePVPReward", 151, nullptr, Full::Mark, Empty::Error, -1, true, false, nullptr, nullptr},
};

// What each upload sends, as its failure line names it.
const char* UploadName(int id) {
    // Covers each upload id in the reply table. A new upload row needs a case here as well, or its
    // failure is logged as "a request".
    switch (id) {
    case 135: return "the cloud update copy";
    case 136: return "the cloud update copy's delete";
    case 137: return "the cloud copy";
    case 138: return "the cloud copy's second file";
    case 139: return "the stage ranking entry";
    case 140: return "the PVP ranking entry";
    case 141: return "the arcade entry";
    case 142: return "the Zoruzirazov entry";
    case 143: return "the shark entry";
    case 144: return "the PVP season entry";
    case 145: return "the cloud copy's delete";
    case 147: return "the gift file's delete";
    case 149: return "the cloud message";
    case 151: return "the PVP reward gift";
    default: return "a request";
    }
}

} // namespace

// One info line a failed upload: the reply's own lines are debug. A delete that the server answers with
// nothing found nothing to delete, which is no failure.
void CXNetwork::LogUploadFailed(int id, const plat::HttpResponse& response, const std::string& why) {
    // A 204 without data to request 145 logs nothing, while the same answer to 139 logs a line.
    // This mutes the log only: OnFinished still applies the row's empty case, which for these
    // three ids is Error.
    const bool deletes = id == 136 || id == 145 || id == 147;
    // All of it must hold: a reply cut short, a status outside 200 to 299, or data that arrived
    // but was not accepted is still reported, even for a delete.
    const bool answered = !response.cutOff && response.succeed && response.responseCode >= 200 &&
                          response.responseCode <= 299 && response.data.empty();
    if (deletes && answered) return;
    plat::Log("upload failed: %s (request %d): %s", UploadName(id), id, why.c_str());
}

namespace netrows {

// A linear search by exact name, since an id can belong to several rows. The pointer leads into
// the static table and stays valid; null means the name has no row.
const XNetReplyRow* FindReply(const char* name) {
    for (const XNetReplyRow& row : kReplyRows)
        if (std::strcmp(row.name, name) == 0) return &row;
    return nullptr;
}

} // namespace netrows

// Looks the name up once, when the handler is made, so the handler only carries the row pointer.
// An unknown name still gets a handler, one that owns a copy of the name and logs it.
plat::HttpHandler CXNetwork::BindReply(const char* name) {
    const XNetReplyRow* row = netrows::FindReply(name);
    if (!row) {
        // Named, but no live request of this build reaches it: the reply is dropped.
        return [name = std::string(name)](plat::HttpClient&, const plat::HttpResponse&) {
            plat::Log("CXNetwork::%s: reply dropped", name.c_str());
        };
    }
    // The handler shares the cell that holds the pointer to this object, not the pointer itself.
    // If the cell is null when the reply arrives, the reply is dropped.
    std::shared_ptr<CXNetwork*> self = m_pSelf;
    return [self, row](plat::HttpClient&, const plat::HttpResponse& response) {
        if (*self) (*self)->OnFinished(*row, response);
    };
}

// readerID is preferred when a row has it. It also gets the request id, which lets one reader
// serve the five VS opponents (26 to 30) and another the eight arcade ones (32 to 39). The result
// matters only for OkIfRead, where 1 means read.
int CXNetwork::Read(const XNetReplyRow& row, std::string_view body) {
    return row.readerID ? (this->*row.readerID)(std::string(body), row.id) : (this->*row.reader)(std::string(body));
}

// Takes a reply through a fixed order: wait if records are involved, hand over to a flow, extract
// the body, settle the request state by the row's empty or full case, then run the follow-up.
void CXNetwork::OnFinished(const XNetReplyRow& row, const plat::HttpResponse& response) {
    // A reply can come back while the loading screen still runs; a reader that saved then would
    // write the default records over the player's.
    CXEngine* engine = CXEngine::ms_pSingleton;
    // Only rows marked records wait. No state has been changed at this point, so the whole reply
    // can be run again from the top, and it is posted again for as long as loading goes on.
    // Without an engine there is no waiting.
    if (row.records && engine && !engine->m_bLoadingDone) {
        std::shared_ptr<CXNetwork*> self = m_pSelf;
        // The response is copied, because the reference may not outlast this call; the row is held
        // by reference, as the rows live in the static table. The object may be gone by the time
        // this runs, hence the check of the cell.
        plat::FrameQueue::Get().Post([self, &row, response]() {
            if (*self) (*self)->OnFinished(row, response);
        });
        return;
    }
    if (row.post) plat::LogDebug("CXNetwork::%s", row.name);
    // A flow row is finished entirely by its own method: m_iRecvID, the request state and the
    // row's full, empty and follow-up entries are not handled here.
    if (row.flow) {
        (this->*row.flow)(row, response);
        return;
    }
    m_iRecvID = row.id;
    const bool upload = row.id >= c_iFirstPostID;
    std::string why;
    const std::string_view body = GetResponseData(&response, upload ? &why : nullptr);
    XNetRequestState& state = m_XRequest[row.id];
    if (body.empty()) {
        if (upload) LogUploadFailed(row.id, response, why);
        switch (row.empty) {
        case Empty::Error: Error(row.id); break;
        case Empty::PendingCleared: state.bSend = 0; break;
        case Empty::Zeroed: state = XNetRequestState(); break;
        case Empty::ErrorZeroed:
            // Zeroing comes after Error, so the state ends at its defaults whatever Error wrote to
            // it.
            Error(row.id);
            state = XNetRequestState();
            break;
        case Empty::ErrorPopCounter:
            Error(row.id);
            // One player's file failed, so one entry comes off its list: row 47 with list 2
            // shortens m_vDownloadCount[2] by one. A list of -1 would index outside the array, and
            // pop_back on an empty container is undefined, so both are checked.
            if (row.downloadList >= 0 && !m_vDownloadCount[row.downloadList].empty())
                m_vDownloadCount[row.downloadList].pop_back();
            break;
        case Empty::Nothing: break;
        }
        if (row.afterEmpty) row.afterEmpty(*this);
        return;
    }
    switch (row.full) {
    case Full::OkIfRead:
        // When the reader refuses the body, bRecv keeps its earlier value, yet bSend is still
        // cleared, so the request does not stay pending.
        if (Read(row, body) == 1) state.bRecv = 1;
        state.bSend = 0;
        break;
    case Full::OkAlways:
        // The result is not looked at: a ranking reply without one usable row still counts as
        // received.
        Read(row, body);
        state.bSend = 0;
        state.bRecv = 1;
        break;
    case Full::OkNoReader:
    case Full::Mark:
        state.bSend = 0;
        state.bRecv = 1;
        break;
    // The body is dropped and the request state stays untouched, bSend included.
    case Full::Discard: break;
    }
    // Reached after each full case, even a refused body. It comes last so that this request's
    // state is settled before a follow-up such as Stage sends request 40.
    if (row.afterFull) row.afterFull(*this);
}
