// The device-id record: user id and nickname as zero-terminated texts ("xfileio_deviceid").
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

class CXFileIODeviceID {
public:
    static constexpr size_t NICKNAME_MAX = 127; // characters before the terminator

    // The nickname, at most NICKNAME_MAX bytes cut at a character start, the rest of the field zeroed.
    void SetNickName(std::string_view name) {
        size_t n = name.size();
        if (n > NICKNAME_MAX) {
            n = NICKNAME_MAX;
            while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80)
                --n;
        }
        std::memset(strNickname, 0, sizeof strNickname);
        std::memcpy(strNickname, name.data(), n);
    }

    int32_t bGameID{};
    char strUserID[264]{};
    char strNickname[128]{};
    uint8_t m_XArea[1716]{};
};

static_assert(sizeof(CXFileIODeviceID) == 2112);
static_assert(offsetof(CXFileIODeviceID, strUserID) == 4);
static_assert(offsetof(CXFileIODeviceID, strNickname) == 268);
static_assert(offsetof(CXFileIODeviceID, m_XArea) == 396);
static_assert(std::has_unique_object_representations_v<CXFileIODeviceID>);
