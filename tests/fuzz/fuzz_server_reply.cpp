// A server reply of any status and body through the reply text and the reply rows: the first byte
// picks the request, the second the status, the rest is the body.
#include "FuzzSender.h"
#include "FuzzSupport.h"
#include "net/CXNetwork.h"
#include "platform/FileUtils.h"
#include "platform/FrameQueue.h"
#include "shell/CXSystemBasic.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::files::SetWritablePath(fuzz::ScratchDir());
    auto* basic = MakeSingleton<CXSystemBasic>();
    basic->Create(CXSystemBasic::SLOT_FILEIO);
    MakeSingleton<CXGameUIParams>();
    MakeSingleton<CXGameUISingletons>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int kIDs[] = {7, 8, 9, 14, 60, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 147, 151};
    static const long kStatus[] = {200, 0, -1, 204, 302, 400, 403, 404, 410, 411, 500, 503, 599, 600};
    if (size < 2) return 0;
    static CXNetwork net;
    auto* keeper = new fuzz::KeepingSender();
    net.SetSender(std::unique_ptr<XNetSender>(keeper));
    const int id = kIDs[data[0] % std::size(kIDs)];
    XGameServerUpdate u;
    u.iMode = data[0] >> 7;
    u.fValue[0] = 7.0f;
    u.szUserID[0] = 'a';
    if (id < 135)
        net.OnSend(id, &u);
    else
        net.OnPost(id, &u);
    plat::HttpResponse r;
    r.request = keeper->last;
    r.responseCode = kStatus[data[1] % std::size(kStatus)];
    r.succeed = (data[1] & 0x80) == 0;
    r.data.assign(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::string_view text = net.GetResponseData(&r);
    // The text is the body itself, only ever of a 2xx status and within the request's bound.
    if (!text.empty() && (text != r.data || r.responseCode < 200 || r.responseCode > 299 ||
                          text.size() > r.request.maxBytes || text.find('\0') != std::string_view::npos))
        std::abort();
    if (r.request.handler) r.request.handler(plat::HttpClient::Get(), r);
    plat::FrameQueue::Get().Reset();
    return 0;
}
