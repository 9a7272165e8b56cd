/*
 * Checks which address each link number of CXGameUINetWork leads to, and which addresses from the
 * parameter block are let through. The tests fill the block, call SetOpenUrl and read back the
 * list the device recorded. That list and the constant settings are shared by the whole process,
 * so the fixture sets them up and resets them around each test.
 */
#include "constants/ConstantSettings.h"
#include "constants/StringConstants.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "state/CXGameUINetWork.h"
#include "state/CXGameUIParams.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The URLs handed to the device so far.
const std::vector<std::string>& Opened() {
    return plat::Device::GetOpenedURLs();
}

struct NetWorkTest : ::testing::Test {
    std::unique_ptr<CXGameUIParams> params = std::make_unique<CXGameUIParams>();
    NetWorkTest() {
        constants::SetSetting(constants::Setting::StoreLink, "market://details?id=com.vodividive.own");
        plat::Device::SetURLOpener({}); // record only
    }
    ~NetWorkTest() override {
        plat::Device::Reset();
        constants::ResetConstantSettings();
    }
};

// With no update or release address in the block, links 1 and 7 fall back to the StoreLink
// setting, as link 2 does here.
TEST_F(NetWorkTest, LinksByNumber) {
    const std::string own = "market://details?id=com.vodividive.own";
    params->m_strGameAds[1] = "com.other.app";
    const struct {
        int link;
        std::string url;
    } cases[] = {
        {0, std::string(c_strStoreDetailsPrefix) + "com.other.app"},
        {1, own},
        {2, own},
        {3, c_strUrlBlog()},
        {4, c_strUrlSocialPage()},
        {5, c_strUrlSocialPosts()},
        {6, c_strUrlPrivacyPolicy()},
        {7, own},
    };
    for (const auto& c : cases) {
        // The list must start empty for each link, or the size check below would count earlier
        // ones too.
        plat::Device::Reset();
        plat::Device::SetURLOpener({});
        CXGameUINetWork().SetOpenUrl(c.link);
        ASSERT_EQ(Opened().size(), 1u) << c.link;
        EXPECT_EQ(Opened()[0], c.url) << c.link;
    }
    // Number 8 still has an address, while 9 and -1 lie outside the range and open nothing.
    EXPECT_FALSE(CXGameUINetWork::GetOpenUrl(8).empty());
    plat::Device::Reset();
    plat::Device::SetURLOpener({});
    CXGameUINetWork().SetOpenUrl(9);
    CXGameUINetWork().SetOpenUrl(-1);
    EXPECT_TRUE(Opened().empty());
}

TEST_F(NetWorkTest, ServerLinksAreOpenedOnlyAsWebOrStorePages) {
    // The leading space in the last case shows that the address is matched untrimmed from its
    // first character.
    const struct {
        std::string server;
        bool opened;
    } cases[] = {{"https://example.com/update", true},
                 {"http://example.com/a", true},
                 {"market://details?id=com.vodividive.next", true},
                 {"intent://scan/#Intent;scheme=zxing;end", false},
                 {"file:///data/data/app/secret", false},
                 {"javascript:alert(1)", false},
                 {" https://example.com", false}};
    for (const auto& c : cases) {
        for (int link : {1, 7}) {
            // Only the field of the link under test is filled, so a link reading the other one's
            // field would fail.
            params->m_strGameUpdate[1] = link == 1 ? c.server : "";
            params->m_strNewRelease[1] = link == 7 ? c.server : "";
            plat::Device::Reset();
            plat::Device::SetURLOpener({});
            plat::LogCapture log;
            CXGameUINetWork().SetOpenUrl(link);
            // A refused address opens nothing at all, not even the store link as a fallback.
            EXPECT_EQ(Opened().size(), c.opened ? 1u : 0u) << c.server;
            if (c.opened) {
                EXPECT_EQ(Opened()[0], c.server);
            } else {
                EXPECT_TRUE(log.Contains("refused")) << c.server;
            }
        }
    }
}

// A plain TEST, because the fixture would create the parameter block.
TEST(NetWork, WithoutParameterBlockOrOpener) {
    // Link 0 without the block gives the bare prefix.
    EXPECT_EQ(CXGameUINetWork::GetOpenUrl(0), c_strStoreDetailsPrefix);
}

} // namespace
