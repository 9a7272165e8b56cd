// The POST catalogue and the multipart body of every upload.
#include "net/CXNetwork.h"

#include "constants/StringConstants.h"
#include "net/CXNetworkRows.h"
#include "net/XNetNames.h"
#include "platform/Log.h"
#include "render/CXSystemFilesText.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIScript.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

namespace {

using B = XNetBase;
using F = XNetFile;
using T = XNetText;
using E = XNetExt;

// The header and the body must carry the same text. Inside the body each use is preceded by two
// more dashes, and the last one is also followed by two, which is how multipart marks its end.
constexpr const char* kBoundary = "---------------------------14737809831466499882746641449";
constexpr const char* kCreate = "_Create_File.php";
constexpr const char* kDelete = "_Delete_File.php";

// One handler for modes 0 to 2. Rows that write out three entries answer each mode differently,
// and a nullptr entry leaves that mode without a handler.
#define ANY(name)                                                                                                      \
    { name, name, name }

// FindPost scans from the top, so these rows need no sorted order. If two rows shared an id, the
// first would win.
constexpr XNetPostRow kPostRows[] = {
    {135, B::Game, "update/", kCreate, F::UserID, T::Save, E::None, false, false, ANY("OnFinishedPostGameUpdateData")},
    {136, B::Game, "update/", kDelete, F::CloudID, T::Empty, E::None, false, false,
     ANY("OnFinishedPostGameUpdateDelete")},
    {137, B::Game, "upload/", kCreate, F::UserID, T::Save, E::None, false, false, ANY("OnFinishedPostGameUploadData")},
    {138, B::Game, "upload02/", kCreate, F::UserID, T::Save, E::None, false, false,
     ANY("OnFinishedPostGameUploadData02")},
    {139,
     B::Game,
     "stage01/",
     kCreate,
     F::Ranking,
     T::Ranking,
     E::HeroBest,
     true,
     true,
     {"OnFinishedPostGameStageData", "OnFinishedPostGameStageDataSelf", nullptr}},
    {140,
     B::Game,
     "pvp01/",
     kCreate,
     F::Ranking,
     T::Ranking,
     E::HeroBest,
     true,
     true,
     {"OnFinishedPostGamePVPData", "OnFinishedPostGamePVPDataSelf", nullptr}},
    {141,
     B::Game,
     "arcade/",
     kCreate,
     F::UserID,
     T::SaveExt,
     E::Arcade,
     true,
     false,
     {"OnFinishedPostGameArcadeData", "OnFinishedPostGameArcadeDataSelf", nullptr}},
    {142,
     B::Game,
     "zoruzirazov/",
     kCreate,
     F::UserID,
     T::SaveExt,
     E::Arcade,
     true,
     false,
     {"OnFinishedPostGameZoruzirazovData", "OnFinishedPostGameZoruzirazovDataSelf", nullptr}},
    {143,
     B::Game,
     "shark/",
     kCreate,
     F::UserID,
     T::SaveExt,
     E::Shark,
     true,
     false,
     {"OnFinishedPostGameSharkData", "OnFinishedPostGameSharkDataSelf", nullptr}},
    {144,
     B::Game,
     "pvp01/",
     kCreate,
     F::Ranking,
     T::Ranking,
     E::HeroBest,
     true,
     true,
     {nullptr, "OnFinishedPostGamePVPDataSelfSeason", nullptr}},
    {145, B::Game, "upload/", kDelete, F::CloudID, T::Empty, E::None, false, false,
     ANY("OnFinishedPostGameDeleteFile")},
    // Built in full; nothing sends 146 or 148 to 153.
    {146, B::Game, "upload02/", kDelete, F::CloudID, T::Empty, E::None, false, false,
     ANY("OnFinishedPostGameDeleteFile02")},
    {147, B::Config, "game_gift/", kDelete, F::UserID, T::Empty, E::None, false, false,
     ANY("OnFinishedPostGameGiftDelete")},
    {148, B::Config, "game_giftpvp/", kDelete, F::UserID, T::Empty, E::None, false, false,
     ANY("OnFinishedPostGameGiftPVPDelete")},
    {149, B::Config, "game_gift/", kCreate, F::UserID, T::Message, E::None, false, false,
     ANY("OnFinishedPostCloudMessage")},
    {150, B::Config, "game_viplist/", kCreate, F::UserID, T::Message, E::None, false, false,
     ANY("OnFinishedPostGameVIPListMessage")},
    {151, B::Config, "game_giftpvp/", kCreate, F::Target, T::Message, E::None, true, false,
     ANY("OnFinishedPostGamePVPReward")},
    {152, B::Game, "pvpchat/", kCreate, F::Target, T::RecordText, E::None, true, false,
     ANY("OnFinishedPostGamePVPChat")},
    {153, B::Game, "pvpchat/", kDelete, F::TargetBare, T::Empty, E::None, true, false,
     ANY("OnFinishedPostGamePVPChat")},
};
#undef ANY

// Every value other than Config gives the game server here, whereas the GET side returns an empty
// base for unknown values.
std::string Base(XNetBase base) {
    return base == XNetBase::Config ? c_strServerAd() : c_strServerGame();
}

// Toward zero into 64 bits, saturating (NaN gives 0).
int64_t Truncated(float value) {
    // NaN is the only value that differs from itself. It has to be caught first, because both
    // range tests are false for it and the cast would then be undefined.
    if (!(value == value)) return 0;
    // The limit lies just below 2^63 (about 9.223e18), so every float that gets past both tests
    // fits into 64 bits.
    if (value >= 9.2e18f) return INT64_MAX;
    if (value <= -9.2e18f) return INT64_MIN;
    return static_cast<int64_t>(value);
}

} // namespace

namespace netrows {

// Gathers what the save writers need from the live singletons. A missing singleton gives 0 for its
// value, and the ranking score is taken from entry 0 of the saved ids.
XGameDataLinks LiveLinks(CXFileIO& io) {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    return XGameDataLinks{io, params ? params->m_iCampaignSlot : 0,
                          data ? data->m_tGamePVPSavedID[0].fRankingScore : 0};
}

// Returns a pointer into the constant table, or null for an id without a row, which OnPost sends
// as an empty POST.
const XNetPostRow* FindPost(int id) {
    auto it =
        std::find_if(std::begin(kPostRows), std::end(kPostRows), [id](const XNetPostRow& r) { return r.id == id; });
    return it != std::end(kPostRows) ? &*it : nullptr;
}

} // namespace netrows

// Writes the plain form fields and ends on an open delimiter without a line break, so the caller
// must go on with CRLF and the headers of the next part. The map sorts by key, so "data" comes
// before "player". An empty map gives an empty string, without any delimiter.
std::string CXNetwork::setDataStr(const std::map<std::string, std::string>& fields) {
    if (fields.empty()) return {};
    const std::string crlf = "\r\n", delimiter = std::string("--") + kBoundary;
    std::string out = crlf + delimiter;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        out += crlf + "Content-Disposition: form-data; name=\"" + it->first + "\"" + crlf + crlf + it->second;
        // The delimiter is added only between fields. The one after the last field comes from the
        // return, so none is doubled.
        if (std::next(it) != fields.end()) out += crlf + delimiter;
    }
    return out + crlf + delimiter;
}

// The text of a gift or message file: a line with the user id, then "0, 0, " and three values,
// each followed by ", ". The id comes from the record if there is one, else from the player, and
// an empty id becomes "gift". Values of 5.9, 0 and 2 are passed to ToString as 5, 0 and 2.
std::string CXNetwork::SetCloudMessageDatas(const XGameServerUpdate* update) {
    std::string user;
    if (update)
        netnames::FieldText(update->szUserID, user);
    else
        netnames::UserID(false, user);
    if (user.empty()) user = "gift";
    std::string text = user + "\n0, 0, ";
    for (int i = 0; i < 3; ++i)
        text += CXSystemFilesText::ToString(update ? static_cast<int64_t>(update->fValue[i]) : int64_t(0)) + ", ";
    return text + "\n";
}

// Builds the whole upload but sends nothing. On false, `refusal` is set and the handler is bound,
// while URL, headers and body are untouched.
bool CXNetwork::BuildPost(const XNetPostRow& row, const XGameServerUpdate* update, plat::HttpRequest& request,
                          std::string& refusal) {
    const int mode = update ? update->iMode : 0;
    // Row 144 has a handler for mode 1 only; with mode 0 its reply goes unhandled.
    const char* handler = mode >= 0 && mode < 3 ? row.handler[mode] : nullptr;
    request.handler = handler ? BindReply(handler) : plat::HttpHandler();

    CXFileIO* io = CXSystemBasic::GetFileIO();
    std::string user;
    // Read for every row, but a failure only counts for the rows whose file is named after the
    // user.
    const bool userOk = netnames::UserID(false, user);
    std::string fileName;
    bool ok = true;
    switch (row.file) {
    case XNetFile::UserID:
    case XNetFile::Ranking:
        ok = userOk;
        fileName = user;
        break;
    case XNetFile::CloudID: ok = netnames::CloudID(fileName); break;
    case XNetFile::Target:
    case XNetFile::TargetBare: ok = update && netnames::FieldText(update->szUserID, fileName); break;
    }
    if (!ok) {
        refusal = "name overflows its field";
        return false;
    }
    // Checked for use in a form, as the name goes into the quoted filename of a part header and
    // isn't URL-encoded. For ranking rows this tests the user id, before the score name is made
    // from it.
    if (const char* why = netnames::Refusal(fileName, netnames::Use::Form)) {
        refusal = why;
        return false;
    }

    XGameUploadExt ext;
    const float value = update ? update->fValue[0] : 0.0f;
    int64_t score = 0;
    switch (row.ext) {
    case XNetExt::HeroBest: {
        // Cut to a whole number first, then capped: 2.5e9 becomes 1000000000. There is no lower
        // limit. The score only goes into the ranking file name.
        score = std::min<int64_t>(Truncated(value), 1000000000);
        int hero = 0, level = 0;
        CXGameUIScript::GetBattleHeroLvMax(hero, level);
        ext.fValue1 = static_cast<float>(hero);
        ext.fValue2 = static_cast<float>(level);
        break;
    }
    case XNetExt::Arcade:
        // A zero leaves the field at its default. Larger values are capped at ten million, and the
        // fraction is kept.
        if (value != 0.0f) ext.fValue1 = std::min(value, 10000000.0f);
        break;
    case XNetExt::Shark:
        // Unlike the arcade case this fills fValue2, drops the fraction and caps at 10^13. The way
        // back to float may round large numbers.
        if (value != 0.0f) ext.fValue2 = static_cast<float>(std::min<int64_t>(Truncated(value), 10000000000000));
        break;
    case XNetExt::None: break;
    }

    // A second switch on the same field, because the ranking name needs the score worked out in
    // between.
    switch (row.file) {
    case XNetFile::Ranking: fileName = CXGameUIScript::GetRankingsScoreMillisUUID(score, user); break;
    // The name is sent as the record gives it; the default case would turn "abc" into "abc.txt".
    case XNetFile::TargetBare: break;
    default: fileName += ".txt"; break;
    }

    std::string text;
    switch (row.text) {
    case XNetText::Empty: break;
    case XNetText::Save:
        // No extension is passed here, whereas SaveExt and Ranking hand over the one filled above.
        // Without a file store all three texts stay empty and the request is still built.
        if (io) text = SetGameUploadDatas(netrows::LiveLinks(*io), nullptr);
        break;
    case XNetText::SaveExt:
        if (io) text = SetGameUploadDatas(netrows::LiveLinks(*io), &ext);
        break;
    case XNetText::Ranking:
        if (io) text = SetGameUploadRankings(netrows::LiveLinks(*io), &ext);
        break;
    case XNetText::Message: text = SetCloudMessageDatas(update); break;
    case XNetText::RecordText: text = update ? update->strText : std::string(); break;
    }

    std::map<std::string, std::string> fields;
    fields["data"] = "complete";
    char one[8];
    std::snprintf(one, sizeof one, "%i", 1);
    // Restricted rows send the user id in this field, the others the text "1".
    fields["player"] = row.restricted ? user : std::string(one);

    const std::string crlf = "\r\n";
    request.url = Base(row.base) + row.folder + row.script;
    request.headers = {std::string("Content-Type: multipart/form-data; boundary=") + kBoundary};
    // setDataStr ended on a delimiter, so the file part starts with CRLF. The empty line after
    // Content-Type separates the part's headers from its content, and the save text follows as it
    // is, without encoding. The closing delimiter ends in "--".
    request.body = setDataStr(fields) + crlf + "Content-Disposition: form-data; name=\"mobileFile\"; filename=\"" +
                   fileName + "\"" + crlf + "Content-Type: application/octet-stream" + crlf + crlf + text + crlf +
                   "--" + kBoundary + "--" + crlf;
    return true;
}

// The POST side of OnSend, with the same order of BeginRequest, lookup, build and HandOver. It has
// no dropped ids and keeps no value, mode or target in the state record.
void CXNetwork::OnPost(int requestID, const XGameServerUpdate* update) {
    if (!BeginRequest(requestID)) return;
    plat::HttpRequest request;
    request.method = plat::HttpMethod::Post;
    const XNetPostRow* row = netrows::FindPost(requestID);
    if (!row) {
        // No catalogue entry: an empty POST without a handler goes out.
        HandOver(requestID, std::move(request), update);
        return;
    }
    if (row->needsRecord && !update) return;
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    // Only rows marked as restricted are held back; other uploads of such an account still go out.
    // Without the singleton the flag can't be read and the upload goes on.
    if (row->restricted && data && data->m_bGameRestrictions) {
        plat::Log("CXNetwork: upload %d skipped: the account is restricted", requestID);
        return;
    }
    std::string refusal;
    // Refuse gets the request with its handler already bound, so the refusal can still be
    // answered.
    if (!BuildPost(*row, update, request, refusal)) {
        Refuse(requestID, refusal.c_str(), std::move(request));
        return;
    }
    HandOver(requestID, std::move(request), update);
}
