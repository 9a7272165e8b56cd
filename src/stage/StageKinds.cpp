#include "stage/StageKinds.h"

#include "stage/XStageCreateInit.h"

namespace {

constexpr XStageWordRange kNone{};
constexpr XStageWordRange k5to16{5, 16};
constexpr XStageWordRange k5to13{5, 13};
constexpr XStageWordRange k5to10{5, 10};
constexpr XStageWordRange k5to7{5, 7};

// kind, button side, copied words (the set-up kinds 30 and 33-36 and 76 make no button)
constexpr XStageEventKind kEventKinds[] = {
    {3, 1, k5to16},  // wave
    {4, 1, k5to16},  // enemy base level-down
    {5, 1, k5to16},  // enemy base in danger
    {6, 1, k5to16},  // player units at the enemy base
    {7, 1, k5to16},  // enemy reinforcement
    {8, 1, k5to16},  // enemy attack mode
    {9, 1, k5to16},  // enemy cool-time cuts 9-12
    {10, 1, k5to16},
    {11, 1, k5to16},
    {12, 1, k5to16},
    {13, -1, kNone},  // battle-time rules only; a table record of it does nothing
    {14, -1, kNone},
    {15, 1, k5to16},  // enemy unit limit
    {16, 0, k5to10},  // player base auto level-up
    {17, -1, kNone},
    {18, 0, k5to10},  // player cool-time cuts 18-20
    {19, 0, k5to10},
    {20, 0, k5to10},
    {21, -1, kNone},
    {22, -1, kNone},
    {24, 1, k5to16},  // emergency spawns 24-28
    {25, 1, k5to16},
    {26, 1, k5to16},
    {27, 1, k5to16},
    {28, 1, k5to16},
    {29, 1, k5to16},  // producer stop
    {30, -1, kNone},  // battle area and front line
    {31, 1, k5to16},  // enemy item drops
    {32, 0, k5to16},  // player item drops
    {33, -1, kNone},  // rain
    {34, -1, kNone},  // background set
    {35, -1, kNone},  // game-map scene set-up
    {36, -1, kNone},  // stage quest
    {37, 1, k5to16},  // player kill bonus
    {38, 0, k5to10},  // enemy kill bonus
    {39, 1, k5to16},  // enemy battle item
    {66, 0, k5to16},  // support strike
    {67, 1, k5to16},
    {72, 1, k5to16},  // enemy level bonus
    {73, 1, k5to13},  // enemy production gate
    {74, 1, k5to10},  // pattern removal
    {75, 1, k5to16},  // forced enemy base attack
    {76, -1, kNone},  // enemy base set-up
};

// kind, group, facing, position, pattern slot, slot value, producer
constexpr XStageStartKind kStartKinds[] = {
    {40, 10, 0, ID_STARTPOS_FIXED, 1, 1, 0},
    {41, 9, 1, ID_STARTPOS_FIXED, 1, 1, 0},
    {42, 10, 0, ID_STARTPOS_PLAYER_BASE, 1, 1, 0},
    {43, 9, 1, ID_STARTPOS_ENEMY_BASE, 1, 1, 0},
    {44, 10, 0, ID_STARTPOS_FIXED, 2, 1, 0},
    {45, 9, 1, ID_STARTPOS_FIXED, 2, 1, 0},
    {59, 9, 1, ID_STARTPOS_ENEMY_BASE, 0, 0, 1},
    {60, 9, 1, ID_STARTPOS_ENEMY_BASE, 1, 1, 1},
    {61, 9, 1, ID_STARTPOS_ENEMY_BASE, 2, 1, 1},
    {62, 9, 1, ID_STARTPOS_ENEMY_BASE, 2, 56, 1},
    {63, 9, 1, ID_STARTPOS_ENEMY_BASE, 2, 57, 1},
};

} // namespace

const XStageEventKind* FindStageEventKind(int kind) {
    for (const XStageEventKind& k : kEventKinds)
        if (k.iKind == kind) return &k;
    return nullptr;
}

const XStageStartKind* FindStageStartKind(int kind) {
    for (const XStageStartKind& k : kStartKinds)
        if (k.iKind == kind) return &k;
    return nullptr;
}

bool IsStageProductKind(int kind) { return kind >= 46 && kind <= 49; }

int GetStageProductSide(int kind) { return kind == 47 || kind == 49 ? 1 : 0; }

bool IsStageProducerKind(int kind) { return kind < 40 || kind > 49; }

XStageWordRange GetStageProducerCopiedWords(int kind) {
    if (kind >= 50 && kind <= 65) return k5to16;
    if ((kind >= 69 && kind <= 71) || kind == 1 || kind == 2) return k5to7;
    return XStageWordRange{10, 10};
}

int GetStageProducerRounds(const XStageCreateInit& record) {
    const int rounds = static_cast<int>(record.vStep.z);
    if (rounds == 0) return ID_STAGEROUNDS_UNLIMITED;
    if (record.iKind >= 59 && record.iKind <= 63) return rounds - 1;
    return rounds;
}

bool IsStageProducerDormant(const XStageCreateInit& record) {
    return record.iTickEnd == -2 || record.iTickEnd == -3;
}
