// The server timer reader on any text with a fixed device clock; the elapsed time it shows stays
// between 1,800 seconds and its cap, or 0.
#include "FuzzSupport.h"
#include "net/CXNetwork.h"
#include "platform/Clock.h"
#include "platform/FileUtils.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::files::SetWritablePath(fuzz::ScratchDir());
    auto* basic = MakeSingleton<CXSystemBasic>();
    basic->Create(CXSystemBasic::SLOT_FILEIO);
    MakeSingleton<CXGameUIParams>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 12) return 0;
    static CXNetwork net;
    int32_t parameter15, guide;
    int32_t clock;
    std::memcpy(&parameter15, data, 4);
    std::memcpy(&guide, data + 4, 4);
    std::memcpy(&clock, data + 8, 4);
    CXGameUIParams& params = *CXGameUIParams::ms_pSingleton;
    params.m_iGameParams[14] = parameter15;
    params.m_iOfflineTime = 0; // a reply without a word leaves it as it was
    CXFileIO& io = *CXSystemBasic::GetFileIO();
    io.m_pXFileIOOptionsExt->m_pClass->Word(88) = guide & 1;
    plat::clock::SetFixedTime(int64_t(1700000000) + clock);
    const std::string before(reinterpret_cast<const char*>(io.m_pXFileIOOptionsExt->m_pClass),
                             sizeof *io.m_pXFileIOOptionsExt->m_pClass);
    const int64_t lastSync = io.m_pXFileIOGameParamsUint64->m_pClass->m_iValues[10];
    const int read = net.OnDownloadGetCurrentTimer(std::string(reinterpret_cast<const char*>(data) + 12, size - 12));
    // A refused reply changes no record.
    if (read == 0 && (std::string(reinterpret_cast<const char*>(io.m_pXFileIOOptionsExt->m_pClass),
                                  sizeof *io.m_pXFileIOOptionsExt->m_pClass) != before ||
                      io.m_pXFileIOGameParamsUint64->m_pClass->m_iValues[10] != lastSync))
        std::abort();
    const int64_t cap = parameter15 != 0 ? int64_t(parameter15) * 1000 : 120000;
    const int64_t shown = params.m_iOfflineTime;
    if (shown != 0 && (shown < 1800 || shown > cap)) std::abort();
    return 0;
}
