// The options-extension record: 64-bit counters and flags in 32-byte elements ("xfileio_optionsext").
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct XGameOptionsExt {
    int64_t iSaved{};
    int64_t iValue1{};
    int64_t iValue2{};
    int64_t iCount{};
};

class CXFileIOOptionsExt {
public:
    static constexpr int ELEMENTS = 48;
    static constexpr int ID_EXTCOUNT26 = 28; // its iCount lies at byte 920
    static constexpr int ID_EXTSAVED27 = 29; // its iSaved lies at byte 928

    // Byte offsets of the 64-bit values that the game-data exchange reads and writes.
    // Entry k of the lobby windows: iSaved at byte 16k, iCount at 16k + 8.
    static constexpr int OFS_GAME_TUTORIAL = 56; // entry 3 iCount: the game tutorial was closed once
    static constexpr int OFS_LOBBY_STEP = 88; // entry 5 iCount: lobby progress step
    static constexpr int OFS_AGE_GROUP = 360; // entry 22 iCount: 0 none, 1 under 13, 2 13-17, 3 18+
    static constexpr int OFS_DAILY_COUNT = 168; // entry 10 iCount: daily resets so far
    static constexpr int OFS_NATION = 80;
    static constexpr int OFS_EXTVALUE104 = 104;
    static constexpr int OFS_PVPWIN = 112;
    static constexpr int OFS_PVPLOSE = 120;
    static constexpr int OFS_EXTVALUE104_COPY1 = 224;
    static constexpr int OFS_EXTVALUE104_COPY2 = 264;
    static constexpr int OFS_DEFAULT_ON = 440;
    static constexpr int OFS_SPEEDPACKB = 528;
    static constexpr int OFS_SPEEDOPTION = 544;
    static constexpr int OFS_SPEEDPACKA = 560;
    static constexpr int OFS_EXTVALUE680 = 680;
    static constexpr int OFS_EXTVALUE696 = 696;
    static constexpr int OFS_PVPTIER = 824;
    static constexpr int OFS_PVPRATING = 840;
    static constexpr int OFS_DECK3 = 848;
    static constexpr int OFS_EXTVALUE896 = 896;
    static constexpr int OFS_DECK2COUNT = 920; // ID_EXTCOUNT26 iCount
    static constexpr int OFS_DECK2 = 928;      // ID_EXTSAVED27 iSaved
    static constexpr int OFS_PVPRATINGMAX = 1000;

    CXFileIOOptionsExt();

    // The 64-bit value at a byte offset (a multiple of 8 below 1,536).
    int64_t& Word(int iByte);
    int64_t Word(int iByte) const;

    XGameOptionsExt m_XGameOptionsExt[ELEMENTS]{};
};

static_assert(sizeof(CXFileIOOptionsExt) == 1536);
static_assert(CXFileIOOptionsExt::ID_EXTCOUNT26 * sizeof(XGameOptionsExt) + offsetof(XGameOptionsExt, iCount) ==
              CXFileIOOptionsExt::OFS_DECK2COUNT);
static_assert(CXFileIOOptionsExt::ID_EXTSAVED27 * sizeof(XGameOptionsExt) + offsetof(XGameOptionsExt, iSaved) ==
              CXFileIOOptionsExt::OFS_DECK2);
static_assert(std::has_unique_object_representations_v<CXFileIOOptionsExt>);
