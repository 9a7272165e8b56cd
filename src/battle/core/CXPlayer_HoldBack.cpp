// The hold-back and the emotion bubble that the production buttons, the stage events and the battle items
// give a unit: both are counted down here, frame by frame.
#include "battle/core/CXPlayer.h"

void CXPlayer::OnCheckHoldBack() {
    if (m_bHoldBack == 0) return;
    if (m_iHoldBackTick > 0) --m_iHoldBackTick;
    if (m_iHoldBackTick <= 0) {
        m_bHoldBack = 0;
        m_iHoldBackTick = 0;
    }
}

void CXPlayer::OnCheckEmotion() {
    if (m_bEmotion == 0) return;
    // A spent bubble frees the unit for the next one (the writers refuse a bubble while one shows).
    if (m_iEmotionTick > 0) --m_iEmotionTick;
    if (m_iEmotionTick <= 0) {
        m_bEmotion = 0;
        m_iEmotionTick = 0;
    }
}
