// An automatic-play profile: 106 words read by a side's production logic and item buttons.
#pragma once

#include <cstdint>

struct XBattlePlayType {
    enum {
        ID_TEAM_PLAYER = 0,    // words 0..39: the player's team (even sides)
        ID_TEAM_OPPOSING = 40, // words 40..83: the opposing team (odd sides)
        ID_COMMON = 84,        // words 84..105: every side
        ID_WORD_COUNT = 106
    };
    union Word {
        int32_t i;
        float f;
    };
    Word w[ID_WORD_COUNT];

    int GetInt(int word) const { return w[word].i; }
    float GetFloat(int word) const { return w[word].f; }
};
static_assert(sizeof(XBattlePlayType) == 424);
