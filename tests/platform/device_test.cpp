/*
 * Checks the device services through what they record, log and return: opening URLs, choosing a
 * language, system properties, vibration and message boxes. Device and MessageBox keep their state
 * in static calls, so the fixture resets both after each test. Most checks read that state back,
 * while one test starts a real child process and reads through a pipe what it was given.
 */
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using plat::Device;

class DeviceTest : public ::testing::Test {
protected:
    void TearDown() override {
        Device::Reset();
        plat::MessageBox::Reset();
    }
};

TEST_F(DeviceTest, OpenURLOpensWebAndMailLinksRefusesEveryOtherSchemeAndRecordsAll) {
    Device::SetURLOpener({}); // record only
    plat::LogCapture log;
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/store", true},
        {"HTTP://example.org/", true},
        {"mailto:help@example.org?subject=Game_1,234_v0.0.1&body=ID(DoNotRemoveMyGameID)", true}, // the support mail
        {"mailto:help@example.org?subject=a b", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"httpx://example.org", false},
        {"", false},
        {"https://example.org/a b", false},      // a blank would split the argument elsewhere
        {"https://example.org/\n--help", false}, // control characters
    };
    for (const auto& c : cases)
        EXPECT_EQ(Device::OpenURL(c.url), c.opens) << c.url;
    // Refused URLs are recorded as well, so the count matches the whole table and not just the
    // three that open.
    EXPECT_EQ(Device::GetOpenedURLs().size(), std::size(cases));
    EXPECT_TRUE(log.Contains("Device: open https://example.org/store"));
    EXPECT_TRUE(log.Contains("Device: not opening file:///etc/passwd (only plain http, https and mailto URLs)"));
}

TEST_F(DeviceTest, OpenURLPassesTheURLAsOneArgumentWithoutAShell) {
    testing_support::TempDir dir;
    // The opener writes into a pipe: its end is the reader's end of file, however long the start takes.
    std::string out = dir.File("opened");
    ASSERT_EQ(mkfifo(out.c_str(), 0600), 0);
    // Without O_NONBLOCK this open would wait for a writer, and the writer starts only in OpenURL
    // below. Opening the read end first also lets the opener's redirection go ahead without
    // blocking.
    const int fd = open(out.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    // The opener writes its last argument verbatim; a URL full of shell syntax must arrive unchanged.
    Device::SetURLOpener({"/bin/sh", "-c", "printf '%s' \"$1\" > '" + out + "'", "opener"});
    // ${IFS} stands in for a blank, which OpenURL would refuse. If a shell expanded the text,
    // touch would create the file "pwned", whose absence is checked at the end.
    const std::string url = "https://example.org/?q=$(touch${IFS}" + dir.File("pwned") + ")&a=`id`;x|y";
    ASSERT_TRUE(Device::OpenURL(url));
    std::string got;
    // No hang-up is reported before a writer has come, so the first wake-up is the opener's.
    for (pollfd p{fd, POLLIN, 0}; poll(&p, 1, 120000) > 0;) {
        char buf[256];
        const ssize_t n = read(fd, buf, sizeof buf);
        // Zero means the opener has closed its end. Until then the pieces are joined, as one read
        // may return only part of the URL.
        if (n <= 0) break;
        got.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    EXPECT_EQ(got, url);
    EXPECT_FALSE(std::filesystem::exists(dir.File("pwned")));

    plat::LogCapture log;
    Device::SetURLOpener({"/nonexistent/opener"});
    // The URL itself is acceptable here; the result is false because the program cannot be
    // started.
    EXPECT_FALSE(Device::OpenURL("https://example.org/"));
    EXPECT_TRUE(log.Contains("cannot start /nonexistent/opener"));
}

TEST_F(DeviceTest, LanguageComesFromTheSettingElseTheEnvironment) {
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "", 1);
    setenv("LANG", "ko_KR.UTF-8", 1);
    EXPECT_EQ(Device::GetCurrentLanguage(), "ko");
    // "C" names no language, so the lookup passes over LC_ALL and still finds ko in LANG.
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(Device::GetCurrentLanguage(), "ko");
    // LC_ALL now names a language and outranks LANG; the territory and modifier are cut off,
    // leaving de.
    setenv("LC_ALL", "de_DE@euro", 1);
    EXPECT_EQ(Device::GetCurrentLanguage(), "de");
    // The setting wins over LC_ALL, which still says de_DE, and is returned in lower case.
    Device::SetLanguage("JA");
    EXPECT_EQ(Device::GetCurrentLanguage(), "ja");
    Device::SetLanguage("");
    unsetenv("LC_ALL");
    // "POSIX" names no language either, so with LC_ALL gone the result falls back to en.
    setenv("LANG", "POSIX", 1);
    EXPECT_EQ(Device::GetCurrentLanguage(), "en");
}

TEST_F(DeviceTest, PropertiesVibrationAndMessageBoxesAreSettingsAndRecords) {
    // Nothing in this test has set the property yet, so this is its default value.
    EXPECT_EQ(Device::GetSystemProperty("ro.build.version.sdk"), "30");
    Device::SetSystemProperty("ro.build.version.sdk", "abc");
    EXPECT_EQ(Device::GetSystemProperty("ro.build.version.sdk"), "abc");
    EXPECT_EQ(Device::GetSystemProperty("ro.unknown"), "");

    Device::Vibrate(0.5f);
    ASSERT_EQ(Device::GetVibrations().size(), 1u);
    EXPECT_FLOAT_EQ(Device::GetVibrations()[0], 0.5f);

    plat::LogCapture log;
    plat::MessageBox::Show("Nickname too long", "Alert");
    ASSERT_EQ(plat::MessageBox::GetShown().size(), 1u);
    EXPECT_EQ(plat::MessageBox::GetShown()[0].title, "Alert");
    EXPECT_EQ(plat::MessageBox::GetShown()[0].text, "Nickname too long");
    EXPECT_TRUE(log.Contains("MessageBox Alert: Nickname too long"));
}

} // namespace
