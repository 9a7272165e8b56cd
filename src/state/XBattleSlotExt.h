// One deck slot of the game-extension record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct XBattleSlotExt {
    int32_t bOpen{};
    int32_t iType{}; // unit type id, -1 for none
    int32_t iValue{};
};

static_assert(sizeof(XBattleSlotExt) == 12);
static_assert(offsetof(XBattleSlotExt, iType) == 4);
static_assert(std::has_unique_object_representations_v<XBattleSlotExt>);
