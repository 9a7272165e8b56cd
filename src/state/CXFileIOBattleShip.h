// The battleship record: per-battleship records and the selected battleship ("xfileio_battleship").
#pragma once

#include "state/XPlayerLevelIO.h"

// The object's own bytes are the file image, so member order and sizes are the format: 256 records
// of 552 bytes put m_XArea at byte 141312.
class CXFileIOBattleShip {
public:
    static constexpr int START_BATTLESHIP = 6;

    CXFileIOBattleShip();

    XPlayerLevelIO m_XBattleShips[256]{};
    uint8_t m_XArea[32]{};
    uint8_t m_XAreaB[512]{};
    int32_t iValue141856{};
    int32_t iBattleShip{};
};

static_assert(sizeof(CXFileIOBattleShip) == 141864);
static_assert(offsetof(CXFileIOBattleShip, m_XArea) == 141312);
static_assert(offsetof(CXFileIOBattleShip, m_XAreaB) == 141344);
static_assert(offsetof(CXFileIOBattleShip, iBattleShip) == 141860);
// Holds only without padding, so each saved byte belongs to a member.
static_assert(std::has_unique_object_representations_v<CXFileIOBattleShip>);
