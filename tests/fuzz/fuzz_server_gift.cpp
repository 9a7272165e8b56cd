// A server gift reply of any text, answered twice as a failed delete would make the server answer:
// the second answer adds nothing to the records.
#include "FuzzSender.h"
#include "FuzzSupport.h"
#include "net/CXGiftJournal.h"
#include "net/CXNetwork.h"
#include "platform/FileUtils.h"
#include "platform/FrameQueue.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The records a gift can change (the big unit record is checked by its first blocks only).
std::string Snapshot(CXFileIO& io) {
    std::string out;
    fuzz::AppendRecord(out, io.m_pXFileIOGame);
    fuzz::AppendRecord(out, io.m_pXFileIOOptions);
    fuzz::AppendRecord(out, io.m_pXFileIOOptionsExt);
    fuzz::AppendRecord(out, io.m_pXFileIOGameGift);
    fuzz::AppendRecord(out, io.m_pXFileIOBattleShip);
    out.append(reinterpret_cast<const char*>(io.m_pXFileIOGameExt->m_pClass), 1 << 20);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::files::SetWritablePath(fuzz::ScratchDir());
    auto* basic = MakeSingleton<CXSystemBasic>();
    basic->Create(CXSystemBasic::SLOT_FILEIO);
    MakeSingleton<CXGameUIParams>();
    MakeSingleton<CXGameUISingletons>();
    std::strcpy(CXSystemBasic::GetFileIO()->m_pXFileIODeviceID->m_pClass->strUserID, "u1");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CXNetwork net;
    CXFileIO& io = *CXSystemBasic::GetFileIO();
    CXGiftJournal::Remove(&io);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string after;
    const std::string before = Snapshot(io);
    for (int round = 0; round < 2; ++round) {
        auto* keeper = new fuzz::KeepingSender();
        net.SetSender(std::unique_ptr<XNetSender>(keeper));
        net.m_XRequest[16] = XNetRequestState();
        net.m_XRequest[147] = XNetRequestState();
        net.OnSend(16, nullptr);
        plat::HttpResponse r;
        r.request = keeper->last;
        r.responseCode = 200;
        r.succeed = true;
        r.data = text;
        if (r.request.handler) r.request.handler(plat::HttpClient::Get(), r);
        // A refused gift changes no record and posts no delete.
        if (round == 0 && net.m_XRequest[16].bRecv == 0 &&
            (Snapshot(io) != before || keeper->last.url.find("_Delete_File") != std::string::npos))
            std::abort();
        if (round == 0)
            after = Snapshot(io);
        else if (Snapshot(io) != after)
            std::abort();
    }
    plat::FrameQueue::Get().Reset();
    return 0;
}
