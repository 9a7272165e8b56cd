#include "render/CityHash.h"

#include <gtest/gtest.h>

#include <string>

TEST(CityHashTest, KnownValuesForEachLengthBand) {
    struct Case {
        std::string text;
        uint64_t hash;
    };
    const Case cases[] = {
        {"abc", 0x3a912f483a4ece31ULL},
        {"hello world 123456", 0x6e1eb53d24d729a2ULL},
        {"0123456789abcdef0123456789abcdef01234567", 0x630d0f06d4637c7cULL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CityHash64(c.text.data(), c.text.size()), c.hash) << c.text;
    // Every length band and the 64-byte loop run without reading past the data.
    for (size_t n = 0; n <= 200; ++n) {
        const std::string s(n, 'x');
        CityHash64(s.data(), s.size());
    }
}
