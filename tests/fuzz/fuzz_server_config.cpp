// The configuration readers on any text: the first byte picks the update, version or parameter text.
#include "FuzzSupport.h"
#include "net/CXNetwork.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Drops whatever request is handed over through either call, so a reader that asks for more gets
// no answer and the input text stays the only server data in a run.
class Nowhere : public XNetSender {
public:
    void Send(plat::HttpRequest) override {}
    void SendImmediate(plat::HttpRequest) override {}
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MakeSingleton<CXGameUIParams>();
    MakeSingleton<CXGameUISingletons>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static CXNetwork net;
    net.SetSender(std::make_unique<Nowhere>());
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CXGameUIParams& params = *CXGameUIParams::ms_pSingleton;
    switch (data[0] % 3) {
    case 0:
        // The parameters outlive an input, so text left by a longer earlier one would fail the
        // size check below.
        params.m_strGameUpdate[0].clear();
        params.m_strGameUpdate[1].clear();
        net.OnDownloadGameUpdate(text);
        if (params.m_strGameUpdate[0].size() > text.size() || params.m_strGameUpdate[1].size() > text.size())
            std::abort();
        break;
    // Remainders 1 and 2 both land here: a first byte of 4 goes to the version reader, 5 to the
    // parameter reader.
    default: {
        // A refused text changes none of the values.
        int32_t version[2], switches[CXGameUIParams::ID_SERVER_SWITCHES];
        // Copied per input, because the values an earlier accepted text set are still in place.
        std::copy(params.m_iGameVersion, params.m_iGameVersion + 2, version);
        std::copy(params.m_iGameParams, params.m_iGameParams + CXGameUIParams::ID_SERVER_SWITCHES, switches);
        const int read = data[0] % 3 == 1 ? net.OnDownloadGameVersion(text) : net.OnDownloadGameParams(text);
        // Both arrays are compared whichever reader ran, so neither may disturb the other's values
        // when it returns 0.
        if (read == 0 && (!std::equal(version, version + 2, params.m_iGameVersion) ||
                          !std::equal(switches, switches + CXGameUIParams::ID_SERVER_SWITCHES, params.m_iGameParams)))
            std::abort();
        break;
    }
    }
    fuzz::Keep(int64_t(params.m_iGameVersion[0]) + params.m_iGameParams[18]);
    return 0;
}
