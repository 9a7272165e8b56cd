// The cloud restore on any text: it restores the whole text or leaves every record byte-identical.
#include "FuzzSupport.h"
#include "net/CXNetwork.h"
#include "platform/FileUtils.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

template <class T> void Append(std::string& out, CXFileIOBase<T>* holder) {
    out.append(reinterpret_cast<const char*>(holder->m_pClass), sizeof(T));
}

std::string Snapshot(CXFileIO& io) {
    std::string out;
    Append(out, io.m_pXFileIOGame);
    Append(out, io.m_pXFileIOGameEquip);
    Append(out, io.m_pXFileIOOptions);
    Append(out, io.m_pXFileIOOptionsExt);
    Append(out, io.m_pXFileIOGameParamsUint64);
    Append(out, io.m_pXFileIODeviceID);
    Append(out, io.m_pXFileIOBattleShip);
    Append(out, io.m_pXFileIOGameExt);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::files::SetWritablePath(fuzz::ScratchDir());
    auto* basic = MakeSingleton<CXSystemBasic>();
    basic->Create(CXSystemBasic::SLOT_FILEIO);
    CXSystemBasic::GetFileIO()->OnSaveAll();
    MakeSingleton<CXGameUIParams>();
    MakeSingleton<CXGameUISingletons>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CXNetwork net;
    CXFileIO& io = *CXSystemBasic::GetFileIO();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string before = Snapshot(io);
    const int restored = net.OnDownloadGameDownloadData(text);
    if (restored == 0 && Snapshot(io) != before) std::abort();
    if (restored == 1 && (!CXNetwork::IsWholeSaveText(text) || io.m_pXFileIOOptionsExt->m_pClass->Word(448) != 4))
        std::abort();
    return 0;
}
