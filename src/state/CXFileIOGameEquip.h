// The equipment record ("xfileio_gameequip").
#pragma once

#include "state/XSaveTableEntry.h"

// Two tables of equal shape saved as raw bytes: 8 * 256 entries of 40 bytes fill 81920, then as
// many of 32.
class CXFileIOGameEquip {
public:
    static constexpr int BLOCKS = 8;
    static constexpr int ENTRIES = 256;

    XEquipEntry m_XEquipA[BLOCKS][ENTRIES]{};
    XEquipEntryB m_XEquipB[BLOCKS][ENTRIES]{};
};

static_assert(sizeof(CXFileIOGameEquip) == 147456);
static_assert(offsetof(CXFileIOGameEquip, m_XEquipB) == 81920);
static_assert(std::has_unique_object_representations_v<CXFileIOGameEquip>);
