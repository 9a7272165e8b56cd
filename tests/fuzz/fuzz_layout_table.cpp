// The global layout-table loader on any table file; afterwards every group must exist and the fade
// length must be usable as a divisor.
#include "FuzzSupport.h"
#include "platform/FileUtils.h"
#include "render/CXStateGlobalLoader.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::files::SetSearchPaths({fuzz::ScratchDir()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RemoveScratchFile("state_global.txt");
    CXStateGlobalLoader layout; // finds no table yet: the groups hold nothing of an earlier input
    fuzz::WriteScratchFile("state_global.txt", data, size);
    layout.Load("state_global");
    if (!layout.m_pXClipping || !layout.m_pXJoyStick || !layout.m_pXGroup03 || !layout.m_pXGroup04 ||
        !layout.m_pFadeFrames || !layout.m_pXGroup06 || !(*layout.m_pFadeFrames > 0.0f) ||
        !std::isfinite(*layout.m_pFadeFrames))
        std::abort();
    return 0;
}
