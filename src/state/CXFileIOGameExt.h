// The game-extension record: unit records of the sixteen families and the deck slot tables.
#pragma once

#include "state/XBattleSlotExt.h"
#include "state/XPlayerLevelIO.h"

class CXFileIOGameExt {
public:
    static constexpr int UNIT_BLOCKS = 16;
    static constexpr int UNITS_PER_BLOCK = 1024;
    static constexpr int DECK_BLOCKS = 16;
    static constexpr int SLOTS_PER_DECK = 64;
    static constexpr int START_HERO = 62;
    static constexpr int START_HERO_RECORD = START_HERO - 45; // hero records start at type 45

    CXFileIOGameExt();

    XPlayerLevelIO m_XUnits[UNIT_BLOCKS][UNITS_PER_BLOCK]{};
    XBattleSlotExt m_XBattleSlot[DECK_BLOCKS][SLOTS_PER_DECK]{};
};

static_assert(sizeof(CXFileIOGameExt) == 9056256);
static_assert(offsetof(CXFileIOGameExt, m_XBattleSlot) == 9043968);
static_assert(std::has_unique_object_representations_v<CXFileIOGameExt>);
