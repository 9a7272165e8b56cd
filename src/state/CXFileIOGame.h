// The game record: currencies, campaign progress and the unit tables ("xfileio_game").
#pragma once

#include "state/XPlayerLevelIO.h"
#include "state/XSaveTableEntry.h"

struct XGameIO {
    int32_t iPlayerUnit{}; // the player's own unit index into game-extension unit block 0
    int32_t iPad04{};
    int64_t fGems{};
    int64_t fGold{};
    int64_t fStone{};
    int64_t iValue32[3]{};
    int64_t fStage[8]{}; // indexed by the campaign slot
    XPlayerLevelIO XUnits[1024]{};
    XPlayerLevelIO XUnitsB[128]{};
    XGameTableEntry XTableA[128]{};
    XGameTableEntry XTableB[128]{};
};

class CXFileIOGame {
public:
    // Seeds the C generator with the current time, then sets the defaults.
    CXFileIOGame();

    XGameIO m_XGameIO;
};

static_assert(sizeof(CXFileIOGame) == 642168);
static_assert(offsetof(XGameIO, fGems) == 8 && offsetof(XGameIO, fGold) == 16 && offsetof(XGameIO, fStone) == 24);
static_assert(offsetof(XGameIO, fStage) == 56);
static_assert(offsetof(XGameIO, XUnits) == 120);
static_assert(offsetof(XGameIO, XUnitsB) == 565368);
static_assert(offsetof(XGameIO, XTableA) == 636024);
static_assert(offsetof(XGameIO, XTableB) == 639096);
static_assert(std::has_unique_object_representations_v<CXFileIOGame>);
