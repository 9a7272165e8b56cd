// The lobby's menu-quest record ("xfileio_gamemenuquest").
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

class CXFileIOGameMenuQuest {
public:
    uint8_t m_XArea[768]{};
    uint8_t m_XAreaB[1536]{};
    uint8_t m_XAreaC[24576]{};
    int64_t iValue26880{};
    uint8_t m_XAreaD[48]{};
    int64_t iValue26936{};
    int64_t iValue26944{};
    int64_t iValue26952{};
    int64_t iValue26960{};
};

static_assert(sizeof(CXFileIOGameMenuQuest) == 26968);
static_assert(offsetof(CXFileIOGameMenuQuest, iValue26880) == 26880);
static_assert(offsetof(CXFileIOGameMenuQuest, m_XAreaD) == 26888);
static_assert(offsetof(CXFileIOGameMenuQuest, iValue26936) == 26936);
static_assert(offsetof(CXFileIOGameMenuQuest, iValue26960) == 26960);
static_assert(std::has_unique_object_representations_v<CXFileIOGameMenuQuest>);
