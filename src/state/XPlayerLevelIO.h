// Per-unit save record shared by the game, game-extension and battleship records and the exchange.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// One upgrade slot: an 8-byte first value, then its level.
struct XPartsLevelEntry {
    int64_t iValue{};
    int64_t fLV{};

    // Element 19 keeps a float (the costume value) in the first four bytes of iValue.
    float GetValueFloat() const {
        float f;
        std::memcpy(&f, &iValue, sizeof f);
        return f;
    }
    void SetValueFloat(float f) { std::memcpy(&iValue, &f, sizeof f); }
};

struct XPlayerLevelIO {
    static constexpr int ID_PARTSMINERAL = 17;
    static constexpr int ID_PARTS_COSTUME = 19;
    static constexpr int PARTS_COUNT = 20;

    int64_t fUnitLV{};
    int64_t iValue08{};
    int64_t iValue16{};
    int32_t iValue24{};
    int32_t iPad28{};
    XPartsLevelEntry XPartsLevel[PARTS_COUNT]{};
    int64_t iArea352[24]{};
    int32_t bOpen{};
    int32_t iPad548{};
};

static_assert(sizeof(XPartsLevelEntry) == 16 && offsetof(XPartsLevelEntry, fLV) == 8);
static_assert(sizeof(XPlayerLevelIO) == 552);
static_assert(offsetof(XPlayerLevelIO, iValue24) == 24);
static_assert(offsetof(XPlayerLevelIO, XPartsLevel) == 32);
static_assert(offsetof(XPlayerLevelIO, XPartsLevel) + XPlayerLevelIO::ID_PARTS_COSTUME * 16 == 336);
static_assert(offsetof(XPlayerLevelIO, bOpen) == 544);
static_assert(std::has_unique_object_representations_v<XPlayerLevelIO>);
