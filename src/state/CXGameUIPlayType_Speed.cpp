// Game speed: the engine's frame interval, switched at once or ramped 0.5 frames per second per frame.
#include "state/CXGameUIPlayType.h"

#include "state/GameRecords.h"

#include "platform/Director.h"

#include <cstdint>

namespace {

// Indexed by the speed option, slowest first. OnGameSpeedChange uses the first and last entries as
// its clamp bounds, so the order must stay ascending.
constexpr float kSpeedRates[3] = {40.0f, 50.0f, 59.9f};
constexpr float kRampStep = 0.5f;

float StartRate(int64_t saved) {
    return saved == 0 ? 40.0f : saved == 1 ? 50.0f : 59.9f;
}

} // namespace

// Clearing the ramp state stops a running ramp, which would otherwise replace this interval on the
// next OnGameSpeedChange.
void CXGameUIPlayType::SetGameSpeed(int speed) {
    const double interval = speed == 0 ? 0.025 : speed == 1 ? 0.02 : 0.016694490;
    plat::Director::Get().SetAnimationInterval(interval);
    m_bGameSpeedChange = 0;
    m_fGameSpeedFrom = 0;
    m_fGameSpeedTo = 0;
    m_fGameSpeedRate = 0;
}

void CXGameUIPlayType::SetGameSpeedEx(int speed) {
    const int64_t saved = GetSavedSpeedOption();
    if (saved == speed) {
        m_bGameSpeedChange = 0;
        return;
    }
    const float start = StartRate(saved);
    m_fGameSpeedFrom = start;
    m_fGameSpeedRate = start;
    // The unsigned cast turns a negative speed into a huge number, so one test rejects both ends;
    // the target then equals the start.
    m_fGameSpeedTo = static_cast<unsigned>(speed) < 3 ? kSpeedRates[speed] : start;
    m_bGameSpeedChange = 1;
}

// From 40 to 50, twenty calls reach exactly 50, which is not above the target; the twenty-first
// gives 50.5, is cut back to 50 and ends the ramp.
void CXGameUIPlayType::OnGameSpeedChange() {
    if (!m_bGameSpeedChange) return;
    if (m_fGameSpeedTo > m_fGameSpeedFrom) {
        m_fGameSpeedRate += kRampStep;
        if (m_fGameSpeedRate > m_fGameSpeedTo) {
            m_fGameSpeedRate = m_fGameSpeedTo;
            m_bGameSpeedChange = 0;
        }
    } else if (m_fGameSpeedTo < m_fGameSpeedFrom) {
        m_fGameSpeedRate -= kRampStep;
        if (m_fGameSpeedRate < m_fGameSpeedTo) {
            m_fGameSpeedRate = m_fGameSpeedTo;
            m_bGameSpeedChange = 0;
        }
    }
    float rate = m_fGameSpeedRate;
    if (rate < kSpeedRates[0]) rate = kSpeedRates[0];
    if (rate > kSpeedRates[2]) rate = kSpeedRates[2];
    plat::Director::Get().SetAnimationInterval(1.0f / rate);
}
