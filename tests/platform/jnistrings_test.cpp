#include "platform/JniStrings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* what;
    std::string utf8;     // the library's text
    std::string modified; // the VM's form of it
};

// Texts that go both ways unchanged in meaning.
TEST(JniStringsTest, RoundTripsBetweenUtf8AndTheVmsForm) {
    const Case cases[] = {
        {"ascii", "id-42", "id-42"},
        {"two and three bytes", "\xc3\xa9\xed\x95\x9c", "\xc3\xa9\xed\x95\x9c"},
        {"above U+FFFF as a surrogate pair", "a\xf0\x9f\x98\x80", "a\xed\xa0\xbd\xed\xb8\x80"},
        {"largest character", "\xf4\x8f\xbf\xbf", "\xed\xaf\xbf\xed\xbf\xbf"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plat::Utf8ToJava(c.utf8), c.modified) << c.what;
        EXPECT_EQ(plat::JavaToUtf8(c.modified), c.utf8) << c.what;
    }
}

TEST(JniStringsTest, MalformedInputBecomesReplacementCharacters) {
    const std::string fffd = "\xef\xbf\xbd";
    // Towards the VM: nothing malformed may reach NewStringUTF.
    EXPECT_EQ(plat::Utf8ToJava("ok\xff"), "ok" + fffd);
    EXPECT_EQ(plat::Utf8ToJava("\xc3"), fffd);                                  // cut sequence
    EXPECT_EQ(plat::Utf8ToJava("\xe0\x80\xaf"), fffd + fffd + fffd);            // overlong
    EXPECT_EQ(plat::Utf8ToJava("\xed\xa0\xbd"), fffd);                          // a surrogate is not UTF-8
    EXPECT_EQ(plat::Utf8ToJava("\xf4\x90\x80\x80"), fffd + fffd + fffd + fffd); // above U+10FFFF
    EXPECT_EQ(plat::Utf8ToJava(std::string("a\0b", 3)), "a\xc0\x80"
                                                        "b");
    // From the VM: lone surrogates and the two-byte NUL.
    EXPECT_EQ(plat::JavaToUtf8("\xed\xa0\xbdx"), fffd + "x"); // high without low
    EXPECT_EQ(plat::JavaToUtf8("\xed\xb8\x80"), fffd);        // low alone
    EXPECT_EQ(plat::JavaToUtf8("a\xc0\x80"
                               "b"),
              "ab");
    EXPECT_EQ(plat::JavaToUtf8("\x80z"), fffd + "z");
}

} // namespace
