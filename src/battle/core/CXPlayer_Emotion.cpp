// The emotion bubble that the production buttons, the stage events and the battle items give a unit: it is
// counted down here, frame by frame.
#include "battle/core/CXPlayer.h"

namespace {

// A shown state counts its frames down and ends with them.
void CountDown(int& bOn, int& iTick) {
    if (bOn == 0) return;
    if (iTick > 0) --iTick;
    if (iTick <= 0) {
        bOn = 0;
        iTick = 0;
    }
}

} // namespace

void CXPlayer::OnCheckEmotion() {
    // A spent bubble frees the unit for the next one (the writers refuse a bubble while one shows).
    CountDown(m_bEmotion, m_iEmotionTick);
}
