// The game-extension record: unit records of the sixteen families and the deck slot tables.
#pragma once

#include "state/XBattleSlotExt.h"
#include "state/XMarkedTable.h"
#include "state/XPlayerLevelIO.h"

class CXFileIOGameExt {
public:
    static constexpr int UNIT_BLOCKS = 16;
    static constexpr int UNITS_PER_BLOCK = 1024;
    static constexpr int DECK_BLOCKS = 16;
    static constexpr int SLOTS_PER_DECK = 64;
    static constexpr int START_HERO = 62;
    static constexpr int START_HERO_RECORD = START_HERO - 45; // hero records start at type 45

    // 9 MB: its holder tracks what the tables hand out for writing, so that a save compares only that.
    static constexpr bool c_bMarksWrites = true;

    CXFileIOGameExt();

    XMarkedTable<XPlayerLevelIO, UNIT_BLOCKS, UNITS_PER_BLOCK> m_XUnits;
    XMarkedTable<XBattleSlotExt, DECK_BLOCKS, SLOTS_PER_DECK> m_XBattleSlot;
};

static_assert(sizeof(CXFileIOGameExt) == 9056256);
static_assert(offsetof(CXFileIOGameExt, m_XBattleSlot) == 9043968);
static_assert(std::has_unique_object_representations_v<CXFileIOGameExt>);
static_assert(std::is_trivially_copyable_v<CXFileIOGameExt> && std::is_standard_layout_v<CXFileIOGameExt>);
