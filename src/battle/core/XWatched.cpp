#include "battle/core/XWatched.h"

#include <cmath>
#include <memory>

namespace {

struct XWatchSlot {
    uint32_t uSerial = 0;
    float fMove = 0;
};

// Each index keeps a few watches open for the length of a frame; the ring holds many frames' worth. One per
// thread: a world and its objects live on one thread.
constexpr uint32_t c_uSlots = 256;
struct XRing {
    XWatchSlot slots[c_uSlots];
    uint32_t uLastSerial = 0;
    uint64_t uChanges = 0;
};

// The thread keeps only a pointer, in the initial-exec model: every write of a watched value reads it, and
// so it is one load off the thread pointer instead of a call to look the library's block up.
[[gnu::tls_model("initial-exec")]] thread_local XRing* t_pRing = nullptr;

// Owns the thread's ring; the pointer is cleared first, as watched objects may still be written while the
// thread's other objects are destroyed.
struct XRingOwner {
    std::unique_ptr<XRing> pRing;
    ~XRingOwner() { t_pRing = nullptr; }
};
thread_local XRingOwner t_owner;

} // namespace

uint32_t XWatchRing::OpenWatch() {
    XRing* r = t_pRing;
    if (!r) {
        t_owner.pRing = std::make_unique<XRing>();
        r = t_pRing = t_owner.pRing.get();
    }
    if (++r->uLastSerial == 0) ++r->uLastSerial; // 0 means unwatched
    XWatchSlot& s = r->slots[r->uLastSerial % c_uSlots];
    s.uSerial = r->uLastSerial;
    s.fMove = 0;
    ++r->uChanges;
    return r->uLastSerial;
}

float XWatchRing::LargestMove(uint32_t uSerial) {
    const XRing* r = t_pRing;
    if (!r || uSerial == 0) return -1.0f;
    const XWatchSlot& s = r->slots[uSerial % c_uSlots];
    return s.uSerial == uSerial ? s.fMove : -1.0f;
}

void XWatchRing::Moved(uint32_t uSerial, float fMove) {
    XRing* r = t_pRing;
    if (!r) return;
    XWatchSlot& s = r->slots[uSerial % c_uSlots];
    if (s.uSerial != uSerial) return;
    // A move that is not a number stays so: no bound holds after it.
    if (!(fMove <= s.fMove) && !std::isnan(s.fMove)) {
        s.fMove = fMove;
        ++r->uChanges;
    }
}

uint64_t XWatchRing::Changes() {
    const XRing* r = t_pRing;
    return r ? r->uChanges : 0;
}
