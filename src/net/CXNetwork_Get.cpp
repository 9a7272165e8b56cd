// The GET catalogue: one row per id, one build step over the rows.
#include "net/CXNetwork.h"

#include "constants/StringConstants.h"
#include "net/CXNetworkRows.h"
#include "net/XNetNames.h"
#include "platform/Log.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXGameUISingletons.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

using B = XNetBase;
using N = XNetName;
using Q = XNetQuery;

// Fills the three handler slots with one name, so that modes 0, 1 and 2 are all answered by the
// same handler. A mode outside 0 to 2 still gets no handler, because BuildGet checks the range
// before it reads a slot.
#define ANY(name)                                                                                                      \
    { name, name, name }

// Every id the catalogue builds; ids in no row are dropped (IsDroppedGet) or go out with an empty URL.
constexpr XNetGetRow kGetRows[] = {
    // Stat tables, tile files and ad texts: built, never sent.
    {0, B::Config, "", N::Fixed, "state_player.txt", Q::None, false, ANY("OnFinishedPlayerData"), -1, -1, 0},
    {1, B::Config, "", N::Fixed, "state_enemy.txt", Q::None, false, ANY("OnFinishedEnemyData"), -1, -1, 0},
    {2, B::Config, "", N::Fixed, "state_vehicle.txt", Q::None, false, ANY("OnFinishedVehicleData"), -1, -1, 0},
    {3, B::Config, "", N::Fixed, "tile_stage01.txt", Q::None, false, ANY("OnFinishedTileData"), -1, -1, 0},
    {4, B::Config, "", N::Fixed, "tile_stage_tutorial.txt", Q::None, false, ANY("OnFinishedTutorialTileData"), -1, -1,
     0},
    {5, B::Config, "", N::Fixed, "ui_ads_530.txt", Q::None, false, ANY("OnFinishedGameAds"), -1, -1, 0},
    {6, B::Config, "", N::Fixed, "ads_96.txt", Q::None, false, ANY("OnFinishedAdsUpdate"), -1, -1, 0},
    // Configuration texts.
    {7, B::Config, "", N::Fixed, "game_update.txt", Q::None, false, ANY("OnFinishedGameUpdate"), -1, -1, 0},
    {8, B::Config, "", N::Fixed, "game_version.txt", Q::None, false, ANY("OnFinishedGameVersion"), -1, -1, 0},
    {9, B::Config, "", N::Fixed, "game_params.txt", Q::None, false, ANY("OnFinishedGameParams"), -1, -1, 0},
    {10, B::Config, "", N::Fixed, "game_playparams.txt", Q::None, false, ANY("OnFinishedGamePlayParams"), -1, -1, 0},
    {11, B::Config, "", N::Fixed, "game_playid.txt", Q::None, false, ANY("OnFinishedGamePlayID"), -1, -1, 0},
    {12, B::Config, "", N::Fixed, "game_pack01.txt", Q::None, false, ANY("OnFinishedGamePackIndex"), -1, -1, 0},
    {13, B::Config, "", N::Fixed, "game_newrelease.txt", Q::None, false, ANY("OnFinishedGameNewRelease"), -1, -1, 0},
    {14, B::Config, "game_date/", N::Fixed, "_Date_File.php", Q::None, false, ANY("OnFinishedGameDateFile"), -1, -1, 0},
    {15, B::Config, "", N::Fixed, "game_cloudmessage.txt", Q::None, false, ANY("OnFinishedCloudMessage"), -1, -1, 0},
    // Per-user files.
    {16, B::Config, "game_gift/", N::UserID, "", Q::None, false, ANY("OnFinishedGameGiftServer"), -1, -1, NET_VALUE16},
    {17, B::Config, "game_giftpvp/", N::UserID, "", Q::None, false, ANY("OnFinishedGameGiftPVP"), -1, -1, 0},
    {18, B::Config, "game_hakerlist/", N::UserID, "", Q::None, false, ANY("OnFinishedGameHakerList"), -1, -1, 0},
    {19, B::Config, "game_viplist/", N::UserID, "", Q::None, false, ANY("OnFinishedGameVIPList"), -1, -1, 0},
    {20, B::Game, "consent/", N::UserID, "", Q::None, false, ANY("OnFinishedGameConsent"), -1, -1, 0},
    {21, B::Game, "restrictions/", N::UserID, "", Q::None, false, ANY("OnFinishedGameRestrictions"), -1, -1, 0},
    {22, B::Game, "update/", N::CloudID, "", Q::None, false, ANY("OnFinishedGameUpdateData"), -1, -1, 0},
    {23, B::Game, "upload/", N::CloudID, "", Q::None, false, ANY("OnFinishedGameDownloadData"), -1, -1, 0},
    {24, B::Game, "upload02/", N::CloudID, "", Q::None, false, ANY("OnFinishedGameDownloadData02"), -1, -1, 0},
    // VS opponents.
    {25, B::Game, "update/", N::Fixed, "_Read_File.php", Q::None, false, ANY("OnFinishedGameReadFilePVP"), -1, -1, 0},
    {26, B::Game, "update/", N::Opponent, "1", Q::None, false, ANY("OnFinishedGameVSEnemy01"), -1, -1, 0},
    {27, B::Game, "update/", N::Opponent, "2", Q::None, false, ANY("OnFinishedGameVSPlayer02"), -1, -1, 0},
    {28, B::Game, "update/", N::Opponent, "3", Q::None, false, ANY("OnFinishedGameVSEnemy02"), -1, -1, 0},
    {29, B::Game, "update/", N::Opponent, "4", Q::None, false, ANY("OnFinishedGameVSPlayer03"), -1, -1, 0},
    {30, B::Game, "update/", N::Opponent, "5", Q::None, false, ANY("OnFinishedGameVSEnemy03"), -1, -1, 0},
    // Arcade opponents.
    {31, B::Game, "update/", N::Fixed, "_Read_File.php", Q::None, false, ANY("OnFinishedGameReadFileArcade"), -1, -1,
     0},
    {32, B::Game, "update/", N::Target, "", Q::None, true, ANY("OnFinishedGameArcadeEnemy01"), -1, -1, 0},
    {33, B::Game, "update/", N::Target, "", Q::None, true, ANY("OnFinishedGameArcadeEnemy02"), -1, -1, 0},
    {34, B::Game, "update/", N::Target, "", Q::None, true, ANY("OnFinishedGameArcadeEnemy03"), -1, -1, 0},
    {35, B::Game, "update/", N::Target, "", Q::None, true, ANY("OnFinishedGameArcadeEnemy04"), -1, -1, 0},
    {36, B::Game, "update/", N::Target, "", Q::None, true, ANY("OnFinishedGameArcadeEnemy05"), -1, -1, 0},
    {37, B::Game, "update/", N::Target, "", Q::None, true, ANY("OnFinishedGameArcadeEnemy06"), -1, -1, 0},
    {38, B::Game, "update/", N::Target, "", Q::None, true, ANY("OnFinishedGameArcadeEnemy07"), -1, -1, 0},
    {39, B::Game, "update/", N::Target, "", Q::None, true, ANY("OnFinishedGameArcadeEnemy08"), -1, -1, 0},
    // Ranking lists.
    {40, B::Game, "stage01/", N::Fixed, "_Read_GameStage.php", Q::User, true, ANY("OnFinishedReadGameStage"), -1, -1,
     0},
    {41, B::Game, "pvp01/", N::Fixed, "_Read_GamePVP.php", Q::User, true, ANY("OnFinishedReadGamePVP"), -1, -1, 0},
    {42, B::Game, "arcade/", N::Fixed, "_Read_GamePVP.php", Q::Info, true, ANY("OnFinishedReadGameArcade"), -1, -1, 0},
    {43, B::Game, "zoruzirazov/", N::Fixed, "_Read_GamePVP.php", Q::Info, true, ANY("OnFinishedReadGameZoruzirazov"),
     -1, -1, 0},
    {44, B::Game, "pvp01/", N::Fixed, "_Read_GamePVP.php", Q::User, true, ANY("OnFinishedReadGamePVPSeason"), -1, -1,
     0},
    // Per-player entries.
    {45,
     B::Game,
     "stage/",
     N::Target,
     "",
     Q::None,
     true,
     {"OnFinishedUserIDGameStage", nullptr, "OnFinishedUserIDMyStage"},
     0,
     -1,
     0},
    {46,
     B::Game,
     "pvp/",
     N::Target,
     "",
     Q::None,
     true,
     {"OnFinishedUserIDGamePVP", "OnFinishedUserIDListPVP", "OnFinishedUserIDMyPVP"},
     1,
     -1,
     0},
    {47,
     B::Game,
     "arcade/",
     N::Target,
     "",
     Q::None,
     true,
     {"OnFinishedUserIDGameArcade", "OnFinishedUserIDListArcade", "OnFinishedUserIDMyArcade"},
     2,
     -1,
     0},
    {48,
     B::Game,
     "zoruzirazov/",
     N::Target,
     "",
     Q::None,
     true,
     {"OnFinishedUserIDGameZoruzirazov", "OnFinishedUserIDListZoruzirazov", "OnFinishedUserIDMyZoruzirazov"},
     3,
     -1,
     0},
    // Friend search and friend check.
    {49,
     B::Game,
     "",
     N::ModeFixed,
     "_Read_GamePVP.php",
     Q::Info,
     true,
     {"OnFinishedReadFindFriendPVP01", "OnFinishedReadFindFriendPVP02", "OnFinishedReadFindFriendPVP03"},
     -1,
     -1,
     NET_KEEP_MODE},
    {50, B::Game, "", N::ModeTarget, "", Q::None, true, ANY("OnFinishedUserIDFindFriendPVP"), -1, 49, NET_KEEP_TARGET},
    {51,
     B::Game,
     "",
     N::ModeFixed,
     "_Read_GamePVP.php",
     Q::Info,
     true,
     {"OnFinishedReadReFriendPVP01", "OnFinishedReadReFriendPVP02", "OnFinishedReadReFriendPVP03"},
     -1,
     -1,
     NET_KEEP_MODE | NET_KEEP_TARGET},
    {52, B::Game, "", N::ModeTarget, "", Q::None, true, ANY("OnFinishedUserIDReFriendPVP"), -1, 51, 0},
    // Shark rankings.
    {53, B::Game, "shark/", N::Fixed, "_Read_GamePVP.php", Q::Info, true, ANY("OnFinishedReadGameShark"), -1, -1, 0},
    {54,
     B::Game,
     "shark/",
     N::Target,
     "",
     Q::None,
     true,
     {"OnFinishedUserIDGameShark", nullptr, "OnFinishedUserIDMyShark"},
     4,
     -1,
     0},
    // Event, advertising and device texts: built, never sent.
    {55, B::Config, "", N::Fixed, "game_event01.txt", Q::None, false, ANY("OnFinishedGameEvent01"), -1, -1, 0},
    {56, B::Config, "", N::Fixed, "game_event02.txt", Q::None, false, ANY("OnFinishedGameEvent02"), -1, -1, 0},
    {57, B::Config, "", N::Fixed, "game_adv.txt", Q::None, false, ANY("OnFinishedGameADV"), -1, -1, 0},
    {58, B::Config, "", N::Fixed, "game_more01.txt", Q::None, false, ANY("OnFinishedGameMore01"), -1, -1, 0},
    {59, B::Config, "", N::Fixed, "game_deviceid.txt", Q::None, false, ANY("OnFinishedGameDeviceID"), -1, -1, 0},
    // Timers.
    {60, B::Config, "game_gift/", N::Fixed, "_GetTimer.php", Q::None, false, ANY("OnFinishedGetCurrentTimer"), -1, -1,
     0},
    {61, B::Config, "game_gift/", N::Fixed, "_GetTimer.php", Q::None, false, ANY("OnFinishedGetSetCurrentTimer"), -1,
     -1, 0},
    {62, B::Config, "game_gift/", N::Fixed, "_GetGamePackTimer.php", Q::None, false, ANY("OnFinishedGetGamePackTimer"),
     -1, -1, 0},
    {63, B::Config, "game_gift/", N::Fixed, "_GetGamePackTimer.php", Q::None, false,
     ANY("OnFinishedGetSetGamePackTimer"), -1, -1, 0},
    // Chat.
    {64, B::Game, "pvpchat/", N::Fixed, "_Read_File.php", Q::None, false, ANY("OnFinishedGameReadFilePVPChat"), -1, -1,
     0},
    {65, B::Game, "pvpchat/", N::Target, "", Q::None, true, ANY("OnFinishedUserIDGamePVPChat"), -1, -1,
     NET_KEEP_TARGET},
    // Delete-all scripts: built, never sent.
    {127, B::Game, "update/", N::Fixed, "_Delete_File_All.php", Q::None, false, ANY("OnFinishedGameDeleteFileAll"), -1,
     -1, 0},
    {128, B::Game, "upload/", N::Fixed, "_Delete_File_All.php", Q::None, false, ANY("OnFinishedGameDeleteFileAll02"),
     -1, -1, 0},
    {129, B::Game, "pvp/", N::Fixed, "_Delete_File_All.php", Q::None, false, ANY("OnFinishedGameDeleteFileAll03"), -1,
     -1, 0},
    {130, B::Game, "stage/", N::Fixed, "_Delete_File_All.php", Q::None, false, ANY("OnFinishedGameDeleteFileAll04"), -1,
     -1, 0},
    {131, B::Game, "arcade/", N::Fixed, "_Delete_File_All.php", Q::None, false, ANY("OnFinishedGameDeleteFileAll05"),
     -1, -1, 0},
    {132, B::Config, "game_gift/", N::Fixed, "_Delete_File_Gift.php", Q::None, false,
     ANY("OnFinishedGameDeleteFileAll06"), -1, -1, 0},
    {134, B::Config, "game_giftpvp/", N::Fixed, "_Delete_File_Gift.php", Q::None, false,
     ANY("OnFinishedGameDeleteFileAll08"), -1, -1, 0},
};
#undef ANY

// Ids whose request object is destroyed at once: only the state record is marked.
bool Dropped(int id) {
    // The bounds are inclusive. Ids 70, 105 and 122 lie between the ranges and have no row either,
    // so OnSend does not drop them but sends them with an empty URL.
    return id == 69 || (id >= 71 && id <= 104) || (id >= 106 && id <= 121) || (id >= 123 && id <= 126);
}

// The front of the URL. BuildGet joins it to the folder without adding a separator, so the
// returned text must already end in whatever has to stand between the two.
std::string Base(XNetBase base) {
    switch (base) {
    case XNetBase::Config: return c_strServerAd();
    case XNetBase::Game: return c_strServerGame();
    // Any other value gives an empty base, and the URL would then begin with the folder.
    default: return {};
    }
}

// The folder for a mode: 0 gives "pvp/", 1 gives "update/", 2 gives "upload/". The order of the
// array is tied to the iMode values, so entries can't be moved. Any other mode gives null, which
// BuildGet turns into a refusal.
const char* ModeFolder(int mode) {
    static const char* const kFolders[3] = {"pvp/", "update/", "upload/"};
    return mode >= 0 && mode < 3 ? kFolders[mode] : nullptr;
}

} // namespace

namespace netrows {

// Returns a pointer into the constant table, so it stays valid for the whole run and the caller
// must not free it. Null means that the id has no row.
const XNetGetRow* FindGet(int id) {
    // The binary search needs the rows in ascending id order. A row inserted out of order
    // compiles, but it and its neighbours may no longer be found.
    auto it = std::lower_bound(std::begin(kGetRows), std::end(kGetRows), id,
                               [](const XNetGetRow& r, int v) { return r.id < v; });
    // lower_bound gives the first row whose id is not smaller, which need not be the one asked
    // for: 133 lands on the row of 134 and must give null. The end test comes first because an id
    // above 134 leaves nothing to dereference.
    return it != std::end(kGetRows) && it->id == id ? &*it : nullptr;
}

bool IsDroppedGet(int id) {
    return Dropped(id);
}

} // namespace netrows

// Fills in the handler and the URL of a request but sends nothing. On false, `refusal` holds the
// reason, the URL is untouched and the handler is already bound, so the caller can pass the
// request on to Refuse. For id 40 with iInfo 3 the URL is the game base, "stage01/",
// "_Read_GameStage.php" and "?uuid=<user id>&Info=3".
bool CXNetwork::BuildGet(const XNetGetRow& row, const XGameServerUpdate* update, plat::HttpRequest& request,
                         std::string& refusal) {
    // Without a record the mode is 0, which selects the first handler slot.
    const int mode = update ? update->iMode : 0;
    // The handler first, so that a refused request can still be answered.
    const int handlerMode = row.modeFrom >= 0 ? 0 : mode;
    // Rows that borrow their mode from another request (50 and 52) use slot 0 whatever the record
    // says. A slot may be null: id 45 has no handler for mode 1, but mode 2 gives
    // "OnFinishedUserIDMyStage".
    const char* handler = handlerMode >= 0 && handlerMode < 3 ? row.handler[handlerMode] : nullptr;
    // BindReply is only called with a real name; a null slot or a mode out of range leaves an
    // empty handler.
    request.handler = handler ? BindReply(handler) : plat::HttpHandler();

    std::string name;
    bool ok = true;
    // Only the raw name is gathered here. Checking, the extension and the encoding follow below,
    // in that order.
    switch (row.name) {
    case XNetName::Fixed:
    case XNetName::ModeFixed: name = row.file; break;
    // The flag is true for ids 16 to 21, which are all the UserID rows in the table. A new UserID
    // row with another id would get false unless this range is widened.
    case XNetName::UserID: ok = netnames::UserID(row.id >= 16 && row.id <= 21, name); break;
    case XNetName::CloudID: ok = netnames::CloudID(name); break;
    // For these rows `file` holds a slot digit, not a file name: id 26 has "1" and reads
    // m_strGamePVPFile[1]. The opponent picker must have stored the name there before it calls
    // OnSend. Without the singleton the name stays empty and goes on to the check below.
    case XNetName::Opponent: {
        const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
        if (data) name = data->m_strGamePVPFile[row.file[0] - '0'];
        break;
    }
    case XNetName::Target:
    // The null test comes first, so szUserID is never read through a missing record.
    case XNetName::ModeTarget: ok = update && netnames::FieldText(update->szUserID, name); break;
    }
    if (!ok) {
        refusal = "name overflows its field";
        return false;
    }
    // Script names come from the table and are used as written. All other names come from data at
    // run time and have to pass the check and the encoding.
    const bool fixed = row.name == XNetName::Fixed || row.name == XNetName::ModeFixed;
    if (!fixed) {
        // A null result means that the name is accepted. The check sees the raw name, before the
        // extension and the encoding change it.
        if (const char* why = netnames::Refusal(name, netnames::Use::Url)) {
            refusal = why;
            return false;
        }
        // Only user and cloud ids get the extension here. Opponent and target names are used as
        // they come; those picked from a listing already end in ".txt", and a second one would
        // name another file.
        if (row.name == XNetName::UserID || row.name == XNetName::CloudID) name += ".txt";
        // Only the name is encoded, before it is joined to the folder, so the folder's slash stays
        // a separator.
        name = netnames::UrlEncode(name);
    }

    std::string folder = row.folder;
    // These rows have an empty folder in the table, and the mode chooses it instead.
    if (row.name == XNetName::ModeFixed || row.name == XNetName::ModeTarget) {
        // Row 50 reads the mode kept by request 49, and row 52 the one kept by 51, so the search
        // must go out before its entries are fetched. If 49 was sent with mode 1, request 50 reads
        // from "update/" even when its own record carries another mode.
        const int folderMode = row.modeFrom >= 0 ? m_XRequest[row.modeFrom].iMode : mode;
        const char* f = ModeFolder(folderMode);
        if (!f) {
            refusal = "mode without a folder";
            return false;
        }
        folder = f;
    }

    std::string query;
    // Rows with a query need a record, so "0" is only the fallback for calls without one, whose
    // query stays empty.
    const std::string number = update ? std::to_string(update->iInfo) : std::string("0");
    if (row.query == XNetQuery::User) {
        std::string user;
        // The user id in the query goes through the same check and encoding as a file name, and a
        // refusal here also stops the whole request.
        if (!netnames::UserID(false, user)) {
            refusal = "user id overflows its field";
            return false;
        }
        if (const char* why = netnames::Refusal(user, netnames::Use::Url)) {
            refusal = why;
            return false;
        }
        // With iInfo 2 this gives "?uuid=<user id>&Info=2".
        query = "?uuid=" + netnames::UrlEncode(user) + "&Info=" + number;
    } else if (row.query == XNetQuery::Info) {
        // The same Info number without a user. The '&' directly follows the '?', so the text is
        // "?&Info=2" for iInfo 2.
        query = "?&Info=" + number;
    }
    // Assigned last, after all the checks, so a refused request never carries a half-built URL.
    request.url = Base(row.base) + folder + name + query;
    return true;
}

// Sends the GET for an id. `update` may be null for rows that don't need a record. The steps
// depend on their order: the gift guard, BeginRequest, the lookup, the download count, the build,
// the kept state and at last HandOver.
void CXNetwork::OnSend(int requestID, const XGameServerUpdate* update) {
    // A second gift fetch answered before the first one's delete would apply the gift twice.
    if (requestID == 16 && (m_XRequest[16].bSend || m_XRequest[147].bSend)) {
        // Leaving before BeginRequest keeps the state record of the request that is still out as
        // it is.
        plat::Log("CXNetwork: a gift request or its delete is still out; no second one");
        return;
    }
    if (!BeginRequest(requestID)) return;
    plat::HttpRequest request;
    request.method = plat::HttpMethod::Get;
    // Tested after BeginRequest, since a dropped id must still have its state record marked.
    if (netrows::IsDroppedGet(requestID)) return;
    const XNetGetRow* row = netrows::FindGet(requestID);
    // Ids such as 66 to 68, 70 and 133 come here: they are neither dropped nor listed.
    if (!row) {
        // No catalogue entry: an empty URL without a handler goes out.
        ++m_iSendCount;
        HandOver(requestID, std::move(request), update);
        return;
    }
    if (row->needsRecord && !update) return;
    // Counted before the name is checked: a refused request is answered empty, and that answer
    // takes its count off again.
    if (update && row->downloadList >= 0 && update->iMode == 0) m_vDownloadCount[row->downloadList].push_back(1);
    std::string refusal;
    // The request passed to Refuse already holds the handler. The return also skips the block
    // below, so a refused request does not overwrite the kept value, mode or target.
    if (!BuildGet(*row, update, request, refusal)) {
        Refuse(requestID, refusal.c_str(), std::move(request));
        return;
    }
    // State kept beyond this call, written before HandOver so that it is in place by the time the
    // request is handed on.
    XNetRequestState& state = m_XRequest[requestID];
    if (update) {
        // Only row 16 sets this effect. The cast cuts toward zero, so 2.9 is kept as 2.
        if (row->effects & NET_VALUE16) state.iValue = static_cast<int32_t>(update->fValue[0]);
        // Requests 49 and 51 keep their mode here, and BuildGet reads it back for 50 and 52.
        if (row->effects & NET_KEEP_MODE) state.iMode = update->iMode;
        if (row->effects & NET_KEEP_TARGET) {
            // Copies the whole field by the size of the destination, so szUserID must be at least
            // as large as szTarget. Rows 49 and 51 don't take their name from this field.
            std::memcpy(state.szTarget, update->szUserID, sizeof state.szTarget);
            // BuildGet checks szUserID only for rows named by it, and row 51 isn't one. The forced
            // terminator ends the kept copy even when the field is full.
            state.szTarget[sizeof state.szTarget - 1] = '\0';
        }
    }
    // Of the ids with a row, only the stat tables and the first tile files (0 to 4) are counted
    // here.
    if (requestID <= 4) ++m_iSendCount;
    // The request is moved away and must not be used after this call.
    HandOver(requestID, std::move(request), update);
}
