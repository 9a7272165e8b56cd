// The server client's shared frame: connectivity, state records, hand-over, reply text and errors.
#include "net/CXNetwork.h"

#include "constants/ConstantSettings.h"
#include "net/CXNetworkRows.h"
#include "platform/FrameQueue.h"
#include "platform/Log.h"
#include "render/CXSystemFiles.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

class XHttpSender : public XNetSender {
public:
    void Send(plat::HttpRequest request) override { plat::HttpClient::Get().Send(std::move(request)); }
    void SendImmediate(plat::HttpRequest request) override {
        plat::HttpClient::Get().SendImmediate(std::move(request));
    }
};

// Without the platform facade (parts of the game run alone) nothing says the device is offline.
bool IsConnected() {
    CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    return !buy || buy->IsConnectedNetwork() != 0;
}

// The friends-and-rankings window loses what it showed from a ranking list.
void DropRanking(int list, bool opponent) {
    CXGameUIScene* scene = netrows::Scene();
    if (!scene) return;
    scene->m_iGameServerStep = 0;
    scene->ResetSelectRect();
    scene->ReleaseRanking(list);
    if (opponent) scene->m_pGameServerSelect = nullptr;
}

} // namespace

namespace netrows {

// Null while the systems are not up, so callers test the result before using it.
CXRenderBattleUI* Host() {
    return CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
}

CXGameUIScene* Scene() {
    CXRenderBattleUI* host = Host();
    return host ? host->GetScene() : nullptr;
}

// Without the system files the text is empty, and a notice built from it still opens.
std::string UIText(int table, int line) {
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    return files ? files->GetGameUIFileTXT(table, line) : std::string();
}

void Notice(int id, const std::string& text, int option) {
    CXRenderBattleUI* host = Host();
    // Checked before the window is allocated, because nothing here would delete a pop-up that no
    // host takes.
    if (!host) {
        plat::Log("CXNetwork: no UI host for the notice \"%s\"", text.c_str());
        return;
    }
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_OK;
    popUp->m_iID = id;
    popUp->SetMessage(text, option);
    host->OBM_SendAddObjMsg(popUp);
}

} // namespace netrows

CXNetwork::CXNetwork() : m_pSender(std::make_unique<XHttpSender>()), m_pSelf(std::make_shared<CXNetwork*>(this)) {}

// Reply handlers share the cell behind m_pSelf. It outlives the node while a handler holds it, and
// from here on it reads null.
CXNetwork::~CXNetwork() {
    *m_pSelf = nullptr;
    ReleaseEventHeroes();
}

void CXNetwork::SetSender(std::unique_ptr<XNetSender> sender) {
    // A null sender brings the HTTP one back, so m_pSender is not left empty and GetSender can
    // dereference it.
    m_pSender = sender ? std::move(sender) : std::make_unique<XHttpSender>();
}

// Offline or out of range, the record keeps its former state. Otherwise only the two flags change:
// iMode, iValue and szTarget survive, which the friend search needs to count its tries across
// requests.
bool CXNetwork::BeginRequest(int requestID) {
    if (!IsConnected()) return false;
    if (requestID < 0 || requestID >= c_iRequestCount) return false;
    m_XRequest[requestID].bSend = 1;
    m_XRequest[requestID].bRecv = 0;
    return true;
}

size_t CXNetwork::ReplyLimit(int requestID) {
    switch (requestID) {
    // Save texts: the gift, the cloud copies, opponents and the players behind ranking entries.
    case 16:
    case 22:
    case 23:
    case 24:
    case 47:
    case 48:
    case 52:
    case 54: return c_iSaveTextReplyLimit;
    // Name lists and ranking lines.
    case 25:
    case 31:
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 51:
    case 53: return c_iListReplyLimit;
    default: break;
    }
    // The switch comes first, so 31 takes the list limit although it lies in this range. Both
    // limits are 1,048,576 bytes now; if they are set apart, that order decides.
    if (requestID >= 26 && requestID <= 39) return c_iSaveTextReplyLimit;
    return c_iShortReplyLimit;
}

void CXNetwork::HandOver(int requestID, plat::HttpRequest request, const XGameServerUpdate* update) {
    request.maxBytes = ReplyLimit(requestID);
    // The member still holds the mode of the request before. Clearing it makes a null update mean
    // the queue instead of repeating an earlier "at once".
    m_iSendImmediate = 0;
    if (update) m_iSendImmediate = update->bImmediate;
    const bool post = request.method == plat::HttpMethod::Post;
    if (m_iSendImmediate == 0) {
        request.tag = post ? "post response" : "db response";
        m_pSender->Send(std::move(request));
    } else if (m_iSendImmediate == 1) {
        request.tag = post ? "post response" : "db response immediate";
        m_pSender->SendImmediate(std::move(request));
    } else {
        // The URL can be read here because this branch has not moved the request away.
        plat::Log("CXNetwork: %s built, not handed over (mode %d)", request.url.c_str(), m_iSendImmediate);
    }
}

void CXNetwork::Refuse(int requestID, const char* reason, plat::HttpRequest request) {
    plat::Log("CXNetwork: request %d refused: %s", requestID, reason);
    if (!request.handler) return;
    // Posted rather than called, so the handler does not run inside the send that is being
    // refused. The queued call owns the request, which keeps the handler alive until its frame.
    plat::FrameQueue::Get().Post([request = std::move(request)]() {
        plat::HttpResponse empty;
        empty.request = request;
        request.handler(plat::HttpClient::Get(), empty);
    });
}

namespace {

// A failure of a reply: said at info, or kept in `why` for the caller's line and said at debug.
void Tell(std::string* why, const std::string& reason, const std::string& line) {
    if (why) {
        // The first reason wins. A later call with an empty reason only adds a log line.
        if (why->empty()) *why = reason;
        plat::LogDebug("%s", line.c_str());
    } else {
        plat::Log("%s", line.c_str());
    }
}

std::string Because(const char* what, const std::string& detail) {
    return detail.empty() ? std::string(what) : what + (": " + detail);
}

} // namespace

std::string_view CXNetwork::GetResponseData(const plat::HttpResponse* response, std::string* why) const {
    // Tell keeps a reason that is already there, so a string reused from an earlier reply has to
    // be emptied first.
    if (why) why->clear();
    if (!response) {
        Tell(why, "no response", "CXNetwork::GetResponseData: no response");
        return {};
    }
    if (!response->request.tag.empty()) plat::LogDebug("%s completed", response->request.tag.c_str());
    const long code = response->responseCode;
    plat::LogDebug("response code: %ld \n", code);
    // The server's usual answer where a gift, a restriction or an upload is not there.
    if (code == 404) {
        // Set directly instead of through Tell: a missing file is an ordinary answer and stays at
        // debug even when the caller passes no why.
        if (why) *why = "not found on the server (status 404)";
        plat::LogDebug("File not found - Server");
        return {};
    }
    // Tested before the status and succeed, so that a bounded-off reply is reported as cut and not
    // as a general failure.
    if (response->cutOff) {
        Tell(why, Because("the reply was cut off", response->errorBuffer), "response refused: " + response->errorBuffer);
        return {};
    }
    // Only a 2xx status carries the file asked for: a redirect or a "too many requests" page does not.
    if (code < 200 || code > 299) {
        // A positive code is a real status: 302 gives "status 302". Zero or below means no status
        // arrived, and the reason then carries the error buffer's text, if it has one.
        if (code > 0) {
            const std::string status = std::to_string(code);
            Tell(why, "status " + status, "response refused: status " + status + " is not a success");
        } else if (why) {
            *why = Because("no answer from the server", response->errorBuffer);
        }
        return {};
    }
    // A 2xx status alone is not enough, since the transfer can still fail after the status line
    // has come.
    if (!response->succeed) {
        Tell(why, Because("the transfer failed", response->errorBuffer), "response failed");
        Tell(why, "", "error buffer: " + response->errorBuffer);
        return {};
    }
    return GetBuffer(*response, why);
}

std::string_view CXNetwork::GetBuffer(const plat::HttpResponse& response, std::string* why) const {
    const std::string_view text = response.data;
    if (text.empty()) {
        // A direct caller may pass a why that already holds a reason; it is kept.
        if (why && why->empty()) *why = "an empty reply";
        return {};
    }
    const std::string& host = constants::GetSetting(constants::Setting::ErrorPageHost);
    // An empty setting turns this test off. Without the empty() check, find would match an empty
    // host at position 0 and refuse every reply.
    if (!host.empty() && text.find(host) != std::string_view::npos) {
        Tell(why, "the web host's error page", "<!DOCTYPE html PUBLIC");
        return {};
    }
    // Every reply of the game server is plain text: control bytes mean a binary body, a leading '<'
    // a web page in place of the file (an error page sent with status 200).
    for (const char c : text) {
        // Bytes from 0x80 up, as in UTF-8 names, would be negative in a signed char and fall below
        // 0x20; the cast lets them pass.
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\b' && c != '\f' && c != '\v') || u == 0x7f) {
            Tell(why, "a binary body", "response refused: a binary body of " + std::to_string(text.size()) + " bytes");
            return {};
        }
    }
    // Only the first character that is not white space counts, so "  <html>" is refused and "a<b"
    // passes. A text of white space alone is returned as it is.
    const size_t start = text.find_first_not_of(" \t\n\r\f\v");
    if (start != std::string_view::npos && text[start] == '<') {
        Tell(why, "a web page",
             "response refused: a web page of " + std::to_string(text.size()) + " bytes, not a server file");
        return {};
    }
    return text;
}

// Clears the pending flag, then undoes what the screen showed. A ranking's GET id and POST id
// share one list: 41 and 140 both release list 1, and these two also drop the selected opponent.
void CXNetwork::Error(int requestID) {
    if (requestID < 0 || requestID >= c_iRequestCount) return;
    m_XRequest[requestID].bSend = 0;
    switch (requestID) {
    case 40:
    case 139: DropRanking(0, false); break;
    case 41:
    case 140: DropRanking(1, true); break;
    case 42:
    case 141: DropRanking(2, false); break;
    case 43:
    case 142: DropRanking(3, false); break;
    case 50: RetryFriendName(); break;
    default: break;
    }
}

// The friend search tries the id as typed, then in lower and in upper case, then gives up.
void CXNetwork::RetryFriendName() {
    XNetRequestState& state = m_XRequest[50];
    // iValue counts the tries. For "Kim7" the first failure finds 0 and sends "kim7", the second
    // finds 1 and sends "KIM7", the third finds 2, resets to 0 for the next search and shows the
    // notice.
    if (state.iValue == 2) {
        state.iValue = 0;
        netrows::Notice(0, netrows::UIText(38, 15), 0);
        return;
    }
    const bool lower = state.iValue == 0;
    state.iValue = lower ? 1 : 2;
    XGameServerUpdate update;
    // The mode comes from the record of request 49, not from 50's own.
    update.iMode = m_XRequest[49].iMode;
    // Copies the whole destination size, so szTarget must stay at least as large as szUserID; the
    // next line guarantees a terminator for the loop.
    std::memcpy(update.szUserID, state.szTarget, sizeof update.szUserID);
    update.szUserID[sizeof update.szUserID - 1] = '\0';
    for (char* c = update.szUserID; *c; ++c)
        *c = static_cast<char>(lower ? std::tolower(static_cast<unsigned char>(*c))
                                     : std::toupper(static_cast<unsigned char>(*c)));
    // iValue has been stepped before this send, so a failure that comes back through Error goes on
    // to the next spelling.
    OnSend(50, &update);
}

void CXNetwork::EraseContestsType(int list) {
    if (list >= 0 && list < c_iDownloadLists) m_vDownloadCount[list].clear();
}

void CXNetwork::ReleaseContentsType() {
    for (auto& list : m_vDownloadCount)
        list.clear();
}

// Counts calls, not time, and counts them while nothing is pending too. Once the count passes
// 1,800 with a send pending, the time-out flag stays set and the answer is 0 until Reset() clears
// both, so a new wait should begin with Reset().
int CXNetwork::IsNetWorkLoading() {
    ++m_iLoadCheckCount;
    if (m_iSendCount <= 0) return 0;
    // About thirty seconds of frames.
    if (m_iLoadCheckCount > 1800) m_bTimeOut = 1;
    return m_bTimeOut ? 0 : 1;
}

void CXNetwork::ReleaseRequest(int requestID) {
    if (requestID >= 0 && requestID < c_iRequestCount) m_XRequest[requestID] = XNetRequestState();
}

// Entries are deleted through their virtual destructor. The list is emptied afterwards, so a
// second call, such as the destructor's, does not meet freed pointers.
void CXNetwork::ReleaseEventHeroes() {
    for (CXGameEvents* e : m_listEventHeroes)
        delete e;
    m_listEventHeroes.clear();
}

const std::vector<std::string>& CXNetwork::GetGameDBNames() {
    // Built once, on the first call, and returned by reference afterwards.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out = {"CreateTable",
                                        "CreateUserInfo",
                                        "CreateUserInitialize",
                                        "DownloadUserID",
                                        "DownloadUserInfo",
                                        "GetUserInfo",
                                        "GetUserID",
                                        "GetUserNickname",
                                        "UpdateUserInfo",
                                        "UpdateUserInitialize",
                                        "DownloadUserInitialize",
                                        "CreateGetInfo",
                                        "DeleteGetInfo",
                                        "DownloadGetInfo"};
        // Adds 6 x 4 x 2 = 48 names to the 14 above, 62 in all. The plain name precedes its "My"
        // form and the number goes last: RankingScenario, RankingScenarioMy, RankingScenario02,
        // RankingScenarioMy02.
        for (const char* ranking : {"Scenario", "VS", "Wave", "Combat", "Zombies", "Showdown"})
            for (const char* suffix : {"", "02", "03", "04"})
                for (const char* own : {"", "My"})
                    out.push_back(std::string("Ranking") + ranking + own + suffix);
        return out;
    }();
    return names;
}

void CXNetwork::OnFinishedGameDB(const std::string& name) {
    plat::Log("CXNetwork::OnFinishedGameDB%s: no request of this build binds it", name.c_str());
}

int CXNetwork::OnDownloadGameDB(const std::string& name, std::string /*text*/) {
    plat::Log("CXNetwork::OnDownloadGameDB%s: no request of this build binds it", name.c_str());
    // 0 is also what the configuration readers return for a text without a first token.
    return 0;
}
