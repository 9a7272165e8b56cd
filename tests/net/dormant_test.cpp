/*
 * Downloads pictures by name from the fixture's server through one CXUrlDownload, pumping until
 * m_bLoaded leaves 0: 1 for a picture saved and loaded as a texture, -1 for a missing one.
 */
#include "NetFixture.h"

#include "net/CXUrlDownload.h"
#include "platform/Log.h"
#include "platform/Screenshot.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using net_test::ServerFixture;

namespace {

class UrlDownloadTest : public ::testing::Test, public ServerFixture {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so nothing runs without server
        // and GL.
        ASSERT_TRUE(server.Ok());
        ASSERT_TRUE(gl.Ok());
    }
    testing_support::HeadlessGL gl;
};

} // namespace

TEST_F(UrlDownloadTest, PictureLandsInTheWritableFolderAndLoads) {
    std::vector<unsigned char> rgba(4 * 4 * 4, 200);
    std::filesystem::create_directories(www.File("picture"));
    ASSERT_TRUE(plat::WritePNG(www.File("picture/face 1.png"), rgba.data(), 4, 4));
    auto* download = new CXUrlDownload();
    ASSERT_TRUE(download->Load("face 1"));
    ASSERT_TRUE(PumpUntil([&] { return download->m_bLoaded != 0; }));
    EXPECT_EQ(download->m_bLoaded, 1);
    EXPECT_TRUE(std::filesystem::exists(save.File("face 1.png")));
    ASSERT_NE(download->m_pTexture, nullptr);

    // A missing picture fails without a file; a name that leaves the folder is never asked for.
    ASSERT_TRUE(download->Load("nobody"));
    // m_bLoaded is still 1 from the first picture unless Load sets it back to 0; otherwise this
    // wait would end at once on the old result.
    ASSERT_TRUE(PumpUntil([&] { return download->m_bLoaded != 0; }));
    EXPECT_EQ(download->m_bLoaded, -1);
    EXPECT_FALSE(std::filesystem::exists(save.File("nobody.png")));
    const size_t asked = server.Requests().size();
    for (const char* bad : {"../evil", "a/b", "..", ""})
        EXPECT_FALSE(download->Load(bad)) << bad;
    // A false from Load alone would not show that no request went out.
    EXPECT_EQ(server.Requests().size(), asked);
    download->Release();
}
