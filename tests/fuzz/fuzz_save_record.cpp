// The save-record loader on a file of any size and content: the same bytes stand as the file of every
// one of the eleven records, all are loaded, and the save and ranking texts are built from them.
#include "platform/SaveMarks.h"
#include "platform/SaveWriter.h"
#include "FuzzSupport.h"
#include "platform/FileUtils.h"
#include "state/CXFileIO.h"
#include "net/CXNetwork.h"
#include "state/SaveTextConstants.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

template <class T> void Restore(CXFileIOBase<T>* live, const CXFileIOBase<T>* defaults) {
    // A byte copy (the extension record cannot be assigned), told as the whole write it is.
    std::memcpy(static_cast<void*>(live->m_pClass), defaults->m_pClass, sizeof(T));
    plat::files::MarkWholeWrite(live->m_pClass);
    live->m_bKeepOriginal = false;
}

// Every record back to its defaults (cheaper than making the ten megabytes of records anew).
void RestoreDefaults(CXFileIO& io) {
    static const CXFileIO defaults;
    Restore(io.m_pXFileIOGame, defaults.m_pXFileIOGame);
    Restore(io.m_pXFileIOGameExt, defaults.m_pXFileIOGameExt);
    Restore(io.m_pXFileIOGameEquip, defaults.m_pXFileIOGameEquip);
    Restore(io.m_pXFileIOOptions, defaults.m_pXFileIOOptions);
    Restore(io.m_pXFileIOOptionsExt, defaults.m_pXFileIOOptionsExt);
    Restore(io.m_pXFileIOGameGiftServer, defaults.m_pXFileIOGameGiftServer);
    Restore(io.m_pXFileIOGameParamsUint64, defaults.m_pXFileIOGameParamsUint64);
    Restore(io.m_pXFileIODeviceID, defaults.m_pXFileIODeviceID);
    Restore(io.m_pXFileIOGameGift, defaults.m_pXFileIOGameGift);
    Restore(io.m_pXFileIOBattleShip, defaults.m_pXFileIOBattleShip);
    Restore(io.m_pXFileIOGameMenuQuest, defaults.m_pXFileIOGameMenuQuest);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::files::SetWritablePath(fuzz::ScratchDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A save the last input queued would land over this input's files, or be read in their place.
    plat::files::SaveWriter::Get().Wait();
    fuzz::WriteScratchFile("input", data, size);
    const std::string input = fuzz::ScratchDir() + "/input";
    for (int slot = 0; slot < CXFileIO::SLOT_COUNT; ++slot) {
        const std::string name = std::string(CXFileIO::GetSlotName(slot)) + c_strFileIOSuffix;
        fuzz::RemoveScratchFile(name);
        if (::link(input.c_str(), (fuzz::ScratchDir() + "/" + name).c_str()) != 0) std::abort();
    }
    static CXFileIO io;
    RestoreDefaults(io);
    io.OnLoadAll();
    const XGameDataLinks links{io, 0, 0};
    const XGameUploadExt ext{12.5f, 3.0f};
    const std::string saveText = CXNetwork::SetGameUploadDatas(links, &ext);
    const std::string rankingText = CXNetwork::SetGameUploadRankings(links, &ext);
    if (saveText.empty() || rankingText.empty()) std::abort();
    return 0;
}
