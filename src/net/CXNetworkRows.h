// The server client's catalogues as data: one row per GET id, per POST id and per reply callback.
#pragma once

#include "platform/HttpClient.h"

#include <cstdint>
#include <string>

class CXNetwork;
struct XGameServerUpdate;

enum class XNetBase : uint8_t { None, Config, Game };

// How the file part of a GET URL is made.
enum class XNetName : uint8_t {
    Fixed,      // folder + file
    UserID,     // folder + user id + ".txt"
    CloudID,    // folder + cloud id + ".txt"
    Opponent,   // folder + opponent file `file[0]` ('1'..'5')
    Target,     // folder + the record's szUserID
    ModeFixed,  // mode folder + file
    ModeTarget, // mode folder + the record's szUserID
};

enum class XNetQuery : uint8_t { None, User, Info };

enum : uint8_t {
    NET_VALUE16 = 1,    // state record iValue = first fValue
    NET_KEEP_MODE = 2,  // state record iMode = the record's iMode
    NET_KEEP_TARGET = 4 // state record szTarget = the record's szUserID
};

struct XNetGetRow {
    int id;
    XNetBase base;
    const char* folder;
    XNetName name;
    const char* file;
    XNetQuery query;
    bool needsRecord;
    const char* handler[3]; // by the record's iMode; null: sent without a handler
    int8_t downloadList;    // the mode-0 handler counts one download in this list; -1 none
    int8_t modeFrom;        // mode-folder requests: the state record whose iMode chooses; -1 the record
    uint8_t effects;
};

enum class XNetFile : uint8_t { UserID, CloudID, Target, TargetBare, Ranking };
enum class XNetText : uint8_t { Empty, Save, SaveExt, Ranking, Message, RecordText };
enum class XNetExt : uint8_t { None, HeroBest, Arcade, Shark };

struct XNetPostRow {
    int id;
    XNetBase base;
    const char* folder;
    const char* script;
    XNetFile file;
    XNetText text;
    XNetExt ext;
    bool needsRecord;
    bool restricted; // not sent while the account is restricted; "player" is the user id
    const char* handler[3];
};

// What a reply does with a body that is not empty and with one that is.
enum class XNetFull : uint8_t { OkIfRead, OkAlways, OkNoReader, Mark, Discard };
enum class XNetEmpty : uint8_t { Error, PendingCleared, Zeroed, ErrorZeroed, ErrorPopCounter, Nothing };

struct XNetReplyRow {
    const char* name;
    int id;
    int (CXNetwork::*reader)(std::string);
    XNetFull full;
    XNetEmpty empty;
    int8_t downloadList; // ErrorPopCounter: the list
    bool post;           // logs "CXNetwork::" + name first
    bool records;        // the reader saves records: it waits until they are loaded
    void (*afterFull)(CXNetwork&);
    void (*afterEmpty)(CXNetwork&);
    // A flow of its own (gift, restore): it takes the reply instead of the rules above.
    void (CXNetwork::*flow)(const XNetReplyRow&, const plat::HttpResponse&) = nullptr;
    // A reader that is told the request id (the opponent readers) instead of `reader`.
    int (CXNetwork::*readerID)(std::string, int) = nullptr;
};

class CXFileIO;
class CXGameUIScene;
class CXRenderBattleUI;
struct XGameDataLinks;

namespace netrows {

// What the save texts read besides the records, from where the game keeps it.
XGameDataLinks LiveLinks(CXFileIO& io);
// The UI host and its scene, when they exist.
CXRenderBattleUI* Host();
CXGameUIScene* Scene();
// Line `line` of UI text table `table` ("" without the text store).
std::string UIText(int table, int line);
// A message pop-up (kind 3) with this id, queued on the UI host; logged when there is none.
void Notice(int id, const std::string& text, int option);

// Null for an id without a row: dropped and empty-URL ids are told apart by IsDroppedGet.
const XNetGetRow* FindGet(int id);
bool IsDroppedGet(int id);
const XNetPostRow* FindPost(int id);
// Null for a callback that no live request binds: its reply is discarded.
const XNetReplyRow* FindReply(const char* name);

} // namespace netrows
