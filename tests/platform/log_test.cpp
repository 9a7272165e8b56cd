#include "platform/Log.h"

#include <gtest/gtest.h>

TEST(LogTest, CaptureSeesFormattedLinesIncludingLongOnes) {
    plat::LogCapture outer;
    {
        plat::LogCapture inner;
        plat::Log("OnDownloadGameParams, %d %d", 3, 4);
        EXPECT_TRUE(inner.Contains("OnDownloadGameParams, 3 4"));
    }
    std::string big(3000, 'z');
    plat::Log("%s\n", big.c_str());
    ASSERT_EQ(outer.Lines().size(), 2u);
    EXPECT_EQ(outer.Lines()[1], big); // trailing newline dropped, nothing cut
    EXPECT_EQ(outer.Count("OnDownload"), 1);
}
