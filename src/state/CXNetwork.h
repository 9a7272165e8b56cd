// The server client's game-data exchange: gathering, restoring and the save and ranking texts.
// These operations use nothing of the client's connection state; the rest of the client joins
// this class in its own files.
#pragma once

#include "state/XGameUploadDatas.h"
#include "state/XGameUploadExt.h"

#include <string>
#include <string_view>

class CXFileIO;
class CXSaveTextTokenizer;

// What the exchange reads besides the save records; the parameter block and the data singleton
// own these values in the full program.
struct XGameDataLinks {
    CXFileIO& io;
    int32_t iCampaignSlot = 0; // index of the game record's fStage in use
    int64_t fRankingScore = 0; // the player's own score in the data singleton
};

class CXNetwork {
public:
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

    // Floor rating of the PVP tier a rating falls in.
    static int32_t GetTierFloorRating(int64_t fRating);
};
