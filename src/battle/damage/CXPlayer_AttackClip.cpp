// The attack-range test of drawn attacks: where a far-reaching attack is stopped, its clip and its tip effects.
#include "battle/core/CXPlayer.h"

int CXPlayer::SetDrawAttackEnableDistance(CXObj* /*pTarget*/, int /*iFlag*/) {
    return 0;
}
