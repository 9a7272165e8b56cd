// Keyed entries of the game record's tables A and B and of the equipment tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Game tables A and B: 24 bytes, key 0 means empty.
struct XGameTableEntry {
    int32_t iKey{};
    int32_t iPad{};
    int64_t fValue{};
    int64_t iExtra{};
};

// Equipment table A: 40 bytes.
struct XEquipEntry {
    int32_t iKey{};
    int32_t iPad{};
    int64_t fValue{};
    int64_t iExtra[3]{};
};

// Equipment table B: 32 bytes, its words belong to the equipment screens.
struct XEquipEntryB {
    int64_t iValues[4]{};
};

static_assert(sizeof(XGameTableEntry) == 24 && offsetof(XGameTableEntry, fValue) == 8);
static_assert(sizeof(XEquipEntry) == 40 && offsetof(XEquipEntry, fValue) == 8);
static_assert(sizeof(XEquipEntryB) == 32);
static_assert(std::has_unique_object_representations_v<XGameTableEntry>);
static_assert(std::has_unique_object_representations_v<XEquipEntry>);
