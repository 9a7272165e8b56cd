// The device-id record: user id and nickname as zero-terminated texts ("xfileio_deviceid").
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

class CXFileIODeviceID {
public:
    static constexpr size_t NICKNAME_MAX = 127; // characters before the terminator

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
