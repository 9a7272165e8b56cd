// The first frames of the game on save records of the right size holding any bytes: the start, the
// load queue, the first lobby frame with its set-up, then the daily reset as the server's date would
// run it. The input fills the records in turn (options-extension, options and game first); what it
// leaves out keeps the records' defaults.
#include "../shell/ShellFixture.h"

#include "platform/Clock.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/SaveTextConstants.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace {

// 2027-01-04 12:00 UTC: a fixed day, so that the daily and weekly resets compare against the record.
constexpr int64_t kNow = 1799020800 + 43200;
constexpr long kFrameLimit = 400;

struct RecordImage {
    int slot;
    const void* defaults;
    size_t size;
};

template <class T> RecordImage Image(int slot, const CXFileIOBase<T>* holder) {
    return {slot, holder->m_pClass, sizeof(T)};
}

std::vector<RecordImage> Records() {
    static const CXFileIO defaults;
    const CXFileIO& d = defaults;
    return {Image(4, d.m_pXFileIOOptionsExt), Image(3, d.m_pXFileIOOptions),
            Image(0, d.m_pXFileIOGame),       Image(6, d.m_pXFileIOGameParamsUint64),
            Image(7, d.m_pXFileIODeviceID),   Image(5, d.m_pXFileIOGameGiftServer),
            Image(8, d.m_pXFileIOGameGift),   Image(10, d.m_pXFileIOGameMenuQuest),
            Image(9, d.m_pXFileIOBattleShip), Image(1, d.m_pXFileIOGameExt),
            Image(2, d.m_pXFileIOGameEquip)};
}

// The reset the server's date reply runs: given the server time, or the day, week and four-week keys
// made from it, whichever the host takes.
template <class Host> void DateReset(Host& host, int64_t now) {
    if constexpr (requires { host.SetGameDateReset(std::time_t{}); }) {
        host.SetGameDateReset(static_cast<std::time_t>(now));
    } else {
        const int64_t day = now / 86400, week = (day + 3) / 7;
        host.SetGameDateReset(int32_t(day), int32_t(week), int32_t(week / 4));
    }
}

shell_test::ShellFixture* g_fixture = nullptr;

} // namespace

// The leak checker's walk over the main thread's dynamic TLS list read a stale entry at exit and crashed
// ("Tracer caught signal 11") after tests that had passed; without tracking those blocks it scans the
// static TLS only, which still reaches them through the thread's vector.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Mesa's software driver keeps allocations for the life of the process (as in the test programs).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dlopen("swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    setenv("GAME_PACKAGE_DIR", FUZZ_PACKAGE_DIR, 0);
    // No sound device is needed.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    g_fixture = new shell_test::ShellFixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t at = 0;
    for (const RecordImage& r : Records()) {
        std::vector<uint8_t> bytes(static_cast<const uint8_t*>(r.defaults),
                                   static_cast<const uint8_t*>(r.defaults) + r.size);
        const size_t take = std::min(r.size, size - at);
        std::copy(data + at, data + at + take, bytes.begin());
        at += take;
        const std::string name = std::string(CXFileIO::GetSlotName(r.slot)) + c_strFileIOSuffix;
        g_fixture->save.Write(name, bytes);
    }
    std::srand(1);
    plat::clock::SetFixedTime(kNow);
    {
        shell_test::FirstStart start(kFrameLimit);
        if (!start.launched || !start.StepTo(41)) std::abort();
        shell_test::FirstStart::Tap();
        // Whatever the records hold, the start reaches the lobby.
        const long running = start.StepToRunning(kFrameLimit - 10);
        if (!running || !start.StepTo(running + 1)) std::abort();
        CXRenderBattleUI* host = CXSystems::GetBattleUI();
        if (!host) std::abort();
        DateReset(*host, kNow);
        if (!start.StepTo(running + 3)) std::abort();
    }
    plat::clock::ClearOverride();
    return 0;
}
