// The save-text reader on any text (another player's upload, a restored save), then the restore of
// the parsed record into the save records.
#include "FuzzSupport.h"
#include "platform/FileUtils.h"
#include "state/CXFileIO.h"
#include "net/CXNetwork.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::files::SetWritablePath(fuzz::ScratchDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The records are large; one set serves every input, as the game keeps one set for its run.
    static CXFileIO io;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto d = std::make_unique<XGameUploadDatas>();
    CXNetwork::SetUserIDGamePVP(text, *d);
    if (d->strUserID.size() > XGameUploadDatas::TEXT_MAX || d->strNickname.size() > XGameUploadDatas::TEXT_MAX)
        std::abort();
    const XGameDataLinks links{io, 0, 0};
    CXNetwork::SetGameSaveDatas(links, *d);
    return 0;
}
