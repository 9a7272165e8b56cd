// The downloaded device-id list reader on any text; every id record it keeps is read back.
#include "FuzzSupport.h"
#include "shell/CXGameDeviceIDLoader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CXGameDeviceIDLoader loader;
    loader.LoadGameDeviceID(std::string(reinterpret_cast<const char*>(data), size));
    if (!loader.m_pXGameDeviceIDLoad) std::abort(); // even an empty text leaves an (empty) list
    int64_t length = 0;
    for (const XGameDeviceID* id : loader.m_pXGameDeviceIDLoad->vecDeviceID)
        length += int64_t(strnlen(id->strDeviceID, sizeof id->strDeviceID));
    fuzz::Keep(length);
    return 0;
}
