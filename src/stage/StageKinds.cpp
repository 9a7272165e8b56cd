#include "stage/StageKinds.h"

#include "stage/XStageCreateInit.h"

namespace {

constexpr XStageWordRange kNone{};
constexpr XStageWordRange k5to16{5, 16};
constexpr XStageWordRange k5to13{5, 13};
constexpr XStageWordRange k5to10{5, 10};
constexpr XStageWordRange k5to7{5, 7};

constexpr uint8_t kLoad = ID_STAGEREAD_LOADBATTLESTAGE;
constexpr uint8_t kBackGnd = ID_STAGEREAD_CREATEBACKGND;
constexpr uint8_t kButton = ID_STAGEREAD_CREATEBUTTON;

// kind, readers, side, copied words, boss-down pause
constexpr XStageEventKind kEventKinds[] = {
    {3, 0, 1, k5to16, 1},   // wave
    {4, 0, 1, k5to16, 0},   // enemy base level-down
    {5, 0, 1, k5to16, 1},   // enemy base in danger
    {6, 0, 1, k5to16, 1},   // player units at the enemy base
    {7, 0, 1, k5to16, 1},   // enemy reinforcement
    {8, 0, 1, k5to16, 1},   // enemy attack mode
    {9, 0, 1, k5to16, 1},   // enemy cool-time cuts 9-12
    {10, 0, 1, k5to16, 1},
    {11, 0, 1, k5to16, 1},
    {12, 0, 1, k5to16, 1},
    {13, 0, -1, kNone, 1},  // battle-time rules only; a table record of it does nothing
    {14, 0, -1, kNone, 1},
    {15, 0, 1, k5to16, 0},  // enemy unit limit
    {16, 0, 0, k5to10, 0},  // player base auto level-up
    {17, 0, -1, kNone, 0},
    {18, 0, 0, k5to10, 0},  // player cool-time cuts 18-20
    {19, 0, 0, k5to10, 0},
    {20, 0, 0, k5to10, 0},
    {21, 0, -1, kNone, 0},
    {22, 0, -1, kNone, 0},
    {24, 0, 1, k5to16, 0},  // emergency spawns 24-28
    {25, 0, 1, k5to16, 0},
    {26, 0, 1, k5to16, 0},
    {27, 0, 1, k5to16, 0},
    {28, 0, 1, k5to16, 0},
    {29, 0, 1, k5to16, 0},  // producer stop
    {30, kLoad | kBackGnd, -1, kNone, 0}, // battle area and front line
    {31, 0, 1, k5to16, 0},  // enemy item drops
    {32, 0, 0, k5to16, 0},  // player item drops
    {33, kLoad, -1, kNone, 0},            // rain
    {34, kLoad | kBackGnd, -1, kNone, 0}, // background set
    {35, kBackGnd, -1, kNone, 0},         // game-map scene set-up
    {36, kBackGnd, -1, kNone, 0},         // stage quest
    {37, 0, 1, k5to16, 0},  // player kill bonus
    {38, 0, 0, k5to10, 0},  // enemy kill bonus
    {39, 0, 1, k5to16, 0},  // enemy battle item
    {66, 0, 0, k5to16, 0},  // support strike
    {67, 0, 1, k5to16, 0},
    {72, 0, 1, k5to16, 0},  // enemy level bonus
    {73, 0, 1, k5to13, 0},  // enemy production gate
    {74, 0, 1, k5to10, 0},  // pattern removal
    {75, 0, 1, k5to16, 0},  // forced enemy base attack
    {76, kLoad | kButton, -1, kNone, 0}, // enemy base set-up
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
