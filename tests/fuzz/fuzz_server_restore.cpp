// The cloud restore on any text: it restores the whole text or leaves every record byte-identical.
#include "FuzzSender.h"
#include "FuzzSupport.h"
#include "net/CXNetwork.h"
#include "platform/FileUtils.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Joins the eight records in a fixed order into one string, so a single comparison shows a change
// in any of them; records not listed here go unnoticed.
std::string Snapshot(CXFileIO& io) {
    std::string out;
    fuzz::AppendRecord(out, io.m_pXFileIOGame);
    fuzz::AppendRecord(out, io.m_pXFileIOGameEquip);
    fuzz::AppendRecord(out, io.m_pXFileIOOptions);
    fuzz::AppendRecord(out, io.m_pXFileIOOptionsExt);
    fuzz::AppendRecord(out, io.m_pXFileIOGameParamsUint64);
    fuzz::AppendRecord(out, io.m_pXFileIODeviceID);
    fuzz::AppendRecord(out, io.m_pXFileIOBattleShip);
    fuzz::AppendRecord(out, io.m_pXFileIOGameExt);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Set before the records are created and saved, so their files go to the scratch folder.
    plat::files::SetWritablePath(fuzz::ScratchDir());
    auto* basic = MakeSingleton<CXSystemBasic>();
    basic->Create(CXSystemBasic::SLOT_FILEIO);
    // The game id asked for: a copy naming it may be restored, any other is refused.
    std::strcpy(reinterpret_cast<char*>(CXSystemBasic::GetFileIO()->m_pXFileIODeviceID->m_pClass) + 400, "u1");
    CXSystemBasic::GetFileIO()->OnSaveAll();
    MakeSingleton<CXGameUIParams>();
    MakeSingleton<CXGameUISingletons>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CXNetwork net;
    CXFileIO& io = *CXSystemBasic::GetFileIO();
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The records live on from input to input, so a successful restore changes what the next one
    // starts from; the copy is therefore taken afresh each time.
    const std::string before = Snapshot(io);
    const int restored = net.OnDownloadGameDownloadData(text);
    if (restored == 0 && Snapshot(io) != before) std::abort();
    // A 1 must come from text that IsWholeSaveText accepts and must leave 4 in word 448; results
    // other than 0 and 1 pass unchecked.
    if (restored == 1 && (!CXNetwork::IsWholeSaveText(text) || io.m_pXFileIOOptionsExt->m_pClass->Word(448) != 4))
        std::abort();
    return 0;
}
