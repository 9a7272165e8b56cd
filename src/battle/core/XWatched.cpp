#include "battle/core/XWatched.h"

#include <cmath>

namespace {

struct XWatchSlot {
    uint32_t uSerial = 0;
    float fMove = 0;
};

// Each index keeps a few watches open for the length of a frame; the ring holds many frames' worth. One per
// thread: a world and its objects live on one thread.
constexpr uint32_t c_uSlots = 256;
thread_local XWatchSlot t_slots[c_uSlots];
thread_local uint32_t t_uLastSerial = 0;
thread_local uint64_t t_uChanges = 0;

} // namespace

uint32_t XWatchRing::OpenWatch() {
    if (++t_uLastSerial == 0) ++t_uLastSerial; // 0 means unwatched
    XWatchSlot& s = t_slots[t_uLastSerial % c_uSlots];
    s.uSerial = t_uLastSerial;
    s.fMove = 0;
    ++t_uChanges;
    return t_uLastSerial;
}

float XWatchRing::LargestMove(uint32_t uSerial) {
    const XWatchSlot& s = t_slots[uSerial % c_uSlots];
    return uSerial != 0 && s.uSerial == uSerial ? s.fMove : -1.0f;
}

void XWatchRing::Moved(uint32_t uSerial, float fMove) {
    XWatchSlot& s = t_slots[uSerial % c_uSlots];
    if (s.uSerial != uSerial) return;
    // A move that is not a number stays so: no bound holds after it.
    if (!(fMove <= s.fMove) && !std::isnan(s.fMove)) {
        s.fMove = fMove;
        ++t_uChanges;
    }
}

uint64_t XWatchRing::Changes() {
    return t_uChanges;
}
