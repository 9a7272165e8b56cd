// The server date reader on any text, with the reset keys in real records and a UI host.
#include "FuzzSupport.h"
#include "net/CXNetwork.h"
#include "platform/FileUtils.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"

#include <cstdint>
#include <cstdlib>
#include <string>

// The scratch folder becomes the writable path before the save records are made. All objects here
// are made once and stay for the whole run, so record changes carry over from one input to the
// next.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::files::SetWritablePath(fuzz::ScratchDir());
    auto* basic = MakeSingleton<CXSystemBasic>();
    basic->Create(CXSystemBasic::SLOT_FILEIO);
    MakeSingleton<CXGameUIParams>();
    MakeSingleton<CXGameUISingletons>();
    MakeSingleton<CXGameUIPlayType>();
    auto* systems = new CXSystems();
    systems->Create(CXSystems::SLOT_GAMES);
    systems->Create(CXSystems::SLOT_MOUSE);
    systems->Create(CXSystems::SLOT_BATTLEUI);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CXNetwork net;
    // A reference to shared state, not a copy: the check sees what the call left there, or older
    // values if the text changed nothing.
    const XGamePvPSeasonInfo& s = CXGameUIScene::m_tXGamePvPSeasonInfo;
    net.OnDownloadGameDateFile(std::string(reinterpret_cast<const char*>(data), size));
    // Days have no upper bound, but hours and minutes must be carried over: 1500 minutes pass as 1
    // day, 1 hour, 0 minutes, not as 25 hours.
    if (s.m_iPVPSeasonDays < 0 || s.m_iPVPSeasonHours < 0 || s.m_iPVPSeasonHours > 23 || s.m_iPVPSeasonMinutes < 0 ||
        s.m_iPVPSeasonMinutes > 59)
        std::abort();
    return 0;
}
