/*
 * Runs the static text helpers of CXSystemFilesText against tables of inputs and expected results:
 * number formatting, parsing, splitting, UTF-8 and UTF-16 conversion, and nicknames. Some helpers
 * return a new value while others rewrite the string or buffer they are given, so those tests pass
 * writable copies and check the argument afterwards.
 */
#include "platform/Clock.h"
#include "platform/Log.h"
#include "render/CXSystemFilesText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

using T = CXSystemFilesText;

TEST(TextUtilsTest, NumberFormatting) {
    struct Case {
        int64_t value;
        const char* comma;
        const char* mk;
    };
    // The short form starts at 100,000: the value is divided by 1000, dropping the remainder,
    // until it is below 100,000, and each division moves on one suffix. 1234567 becomes 1234 and
    // prints as "1,234K"; 100000000 becomes 100000, which is still too large, then 100, so "100M".
    // Negative values keep the full form. INT64_MIN is included because its positive counterpart
    // does not fit in int64_t.
    const Case cases[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1,000", "1,000"},
        {99999, "99,999", "99,999"},
        {100000, "100,000", "100K"},
        {1234567, "1,234,567", "1,234K"},
        {99999999, "99,999,999", "99,999K"},
        {100000000, "100,000,000", "100M"},
        {150000000, "150,000,000", "150M"},
        {99999999999LL, "99,999,999,999", "99,999M"},
        {100000000000LL, "100,000,000,000", "100G"},
        {99999999999999LL, "99,999,999,999,999", "99,999G"},
        {100000000000000LL, "100,000,000,000,000", "100T"},
        {100000000000000000LL, "100,000,000,000,000,000", "100E"},
        {INT64_MAX, "9,223,372,036,854,775,807", "9,223E"},
        // The sign stands before the digits, never before a comma.
        {-1234, "-1,234", "-1,234"},
        {-123456, "-123,456", "-123,456"},
        {-500000, "-500,000", "-500,000"},
        {-999, "-999", "-999"},
        {INT64_MIN, "-9,223,372,036,854,775,808", "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(T::GetComma(c.value), c.comma) << c.value;
        EXPECT_EQ(T::GetMKFont(c.value), c.mk) << c.value;
    }

    std::string text = "-1234567";
    // This overload rewrites its argument as well as returning the text.
    EXPECT_EQ(T::GetComma(text), "-1,234,567");
    EXPECT_EQ(text, "-1,234,567");
    char small[6];
    // Six bytes hold five characters and the terminator. The result is 7, the number of digits
    // passed in, not the length of what was stored.
    EXPECT_EQ(T::AddComma("1234567", small, sizeof small), 7);
    EXPECT_STREQ(small, "1,234"); // cut to the buffer
    char big[32];
    T::AddComma("123456", big, sizeof big);
    EXPECT_STREQ(big, "123,456");
}

TEST(TextUtilsTest, Conversions) {
    EXPECT_EQ(T::ToString(-42), "-42");
    EXPECT_EQ(T::ToString(int64_t{10000000000LL}), "10000000000");
    struct FloatCase {
        float value;
        const char* text;
    };
    // Six significant digits are kept, so 1234567 is rounded to 1.23457e+06. Small values change
    // to an exponent below 0.0001.
    const FloatCase floats[] = {
        {1.5f, "1.5"},       {100.0f, "100"},     {0.1f, "0.1"},        {1234567.0f, "1.23457e+06"},
        {0.00001f, "1e-05"}, {0.0001f, "0.0001"}, {123456.0f, "123456"}};
    for (const FloatCase& c : floats)
        EXPECT_EQ(T::ToString(c.value), c.text);
    EXPECT_EQ(T::ToString(std::string("as is")), "as is");

    struct IntCase {
        const char* text;
        int value;
    };
    // Parsing skips leading spaces and stops at the first character that does not fit; without any
    // digits the result is 0, and a number too large is held at INT_MAX.
    const IntCase ints[] = {{"", 0}, {"  42abc", 42}, {"-7", -7}, {"+3", 3}, {"x12", 0}, {"99999999999", INT_MAX}};
    for (const IntCase& c : ints)
        EXPECT_EQ(T::ToInt(c.text), c.value) << c.text;
    EXPECT_EQ(T::ToFloat(""), 0);
    EXPECT_FLOAT_EQ(T::ToFloat(" 2.5e1x"), 25);
    EXPECT_EQ(T::ToFloat("abc"), 0);

    char buffer[] = "Hello World|KEEP";
    // The conversion works in place and ends at the stop character, so "KEEP" is untouched. The
    // next call continues on the changed buffer and stops at the space.
    EXPECT_STREQ(T::ToLower(buffer, '|'), "hello world|KEEP");
    EXPECT_STREQ(T::ToUpper(buffer, ' '), "HELLO world|KEEP");
    EXPECT_EQ(T::ToLower(nullptr, 0), nullptr);
}

TEST(TextUtilsTest, Split) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // A piece ends at a separator or at the end of the text, and nothing is added when no text
    // follows the last separator. So "a,b," has two pieces and "," has one empty piece.
    const Case cases[] = {{"a,b,", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {"", {}},
                          {",", {""}},          {",a", {"", "a"}},        {"abc", {"abc"}}};
    for (const Case& c : cases)
        EXPECT_EQ(T::Split(c.text, ','), c.pieces) << c.text;
}

TEST(TextUtilsTest, UTF8AndUTF16) {
    // "한국어 abc" and a character above U+FFFF.
    const std::string korean = "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 abc";
    EXPECT_EQ(T::ToUTF16(korean), u"\uD55C\uAD6D\uC5B4 abc");
    EXPECT_EQ(T::ToUTF8(T::ToUTF16(korean)), korean);
    const std::string emoji = "\xF0\x9F\x98\x80";
    EXPECT_EQ(T::ToUTF16(emoji), u"\U0001F600");
    EXPECT_EQ(T::ToUTF8(u"\U0001F600"), emoji);

    struct Case {
        std::string bytes;
        std::u16string utf16;
        int length;
    };
    // Bytes that cannot be decoded give one U+FFFD each, so the four bytes above U+10FFFF give
    // four. The length counts UTF-16 units: the emoji takes two, and with the "a" that makes 3.
    // The literal "a\xFF" is split before "b" because b is a hex digit and would be read as part
    // of the escape.
    const Case cases[] = {
        {"", u"", 0},
        {korean, u"\uD55C\uAD6D\uC5B4 abc", 7},
        {emoji + "a", u"\U0001F600a", 3},
        {"a\xFF"
         "b",
         u"a\uFFFDb", 3},                                     // a byte that starts nothing
        {"\xED\x95", u"\uFFFD\uFFFD", 2},                     // cut off at the end
        {"\xC0\xAF", u"\uFFFD\uFFFD", 2},                     // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", 3},           // a surrogate written as UTF-8
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", 4}, // above U+10FFFF
        {"\x80x", u"\uFFFDx", 2},                             // a lone continuation byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(T::ToUTF16(c.bytes), c.utf16);
        EXPECT_EQ(T::GetConvertStringLength(c.bytes), c.length);
    }
    // An unpaired surrogate in UTF-16 becomes U+FFFD.
    EXPECT_EQ(T::ToUTF8(std::u16string(1, char16_t(0xD800)) + u"a"), "\xEF\xBF\xBD"
                                                                     "a");
    EXPECT_EQ(T::ToUTF8(std::u16string(1, char16_t(0xDC00))), "\xEF\xBF\xBD");

    std::string name63(63, 'n'), name64(64, 'n');
    // A text that reaches the limit is emptied, not shortened: 63 units stay, 64 are cleared.
    T::SetConvertStringLength(name63, 64);
    T::SetConvertStringLength(name64, 64);
    EXPECT_EQ(name63.size(), 63u);
    EXPECT_TRUE(name64.empty());
    // 32 characters above U+FFFF are 64 units, though only 32 characters.
    std::string wide;
    for (int i = 0; i < 32; ++i)
        wide += emoji;
    T::SetConvertStringLength(wide, 64);
    EXPECT_TRUE(wide.empty());
    // Characters are counted, not bytes: three Hangul syllables, a space and three letters make 7,
    // out of 13 bytes.
    EXPECT_EQ(T::GetUTF8CharCount(korean), 7);
}

TEST(TextUtilsTest, SubStrByCharacters) {
    const std::string three = "\xC3\xA9\xC3\xA8\xC3\xAA"; // é è ê
    struct Case {
        std::string text;
        int first, count;
        std::string out;
    };
    // Start and count are in characters. A negative start uses up part of the count: -1 with 2
    // covers positions -1 and 0, so only the first character comes back.
    const Case cases[] = {
        {three, 1, 1, "\xC3\xA8"},
        {three, 1, 0, ""},
        {three, 0, 3, three},
        {three, 2, 10, "\xC3\xAA"},
        {three, 5, 2, ""},
        {three, -1, 2, "\xC3\xA9"},
        {"ab\xE3\x81", 2, 1, "\xE3\x81"}, // cut by the end: the bytes that remain
        {"a\xED\x95\x9C"
         "b",
         1, 2,
         "\xED\x95\x9C"
         "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(T::GetSubStr(c.text, c.first, c.count), c.out) << c.first << "," << c.count;
}

TEST(TextUtilsTest, NicknameHashAndSanitise) {
    // The same user id gives the same nickname on every run and device (the salt makes 13 to 49 bytes here).
    struct Known {
        const char* uid;
        const char* nickname;
    };
    // These fixed results pin the hash and its salt; a change to either would give existing user
    // ids other names.
    const Known known[] = {{"", "Commander_ab2823"},
                           {"abc", "Commander_f98ea4"},
                           {"3f2a9c1e-0b7d-4c55-9e21-7a6b5c4d3e2f", "Commander_fdd72c"}};
    for (const Known& k : known)
        EXPECT_EQ(T::GetGenerateNickname(k.uid), k.nickname);
    for (const std::string& uid : std::vector<std::string>{"", "abc", "0123456789abcdef0123", std::string(80, 'u')}) {
        const std::string nick = T::GetGenerateNickname(uid);
        // This must stop the test on failure, since substr(10) below throws if the name is shorter
        // than the ten characters of "Commander_".
        ASSERT_EQ(nick.rfind("Commander_", 0), 0u) << uid;
        const std::string hex = nick.substr(10);
        EXPECT_GE(hex.size(), 1u);
        EXPECT_LE(hex.size(), 6u);
        EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
    }

    struct Case {
        std::string in, out;
    };
    // Spaces are removed, while "|", ":" and line breaks each become "_". In " | : " the three
    // spaces vanish and two underscores remain.
    const Case cases[] = {{"Big Boss", "BigBoss"},          {"a|b:c", "a_b_c"}, {" | : ", "__"},
                          {"line\nbreak\r", "line_break_"}, {"plain", "plain"}, {"", ""}};
    // The case is copied because the helper edits its argument and the table is const.
    for (Case c : cases) {
        T::SetSanitizeNickname(c.in);
        EXPECT_EQ(c.in, c.out);
    }
}

TEST(TextUtilsTest, SmallHelpers) {
    // The time is given in seconds and microseconds; 123456 microseconds count as 123
    // milliseconds, with the rest dropped.
    plat::clock::SetFixedTime(1700000000, 123456);
    EXPECT_EQ(T::GetCurrentTimeMillis(), 1700000000123LL);
    // The fixed time is global, so it must be removed before other tests read the clock.
    plat::clock::ClearOverride();

    std::string texts[4] = {"a", "b", "c", "d"};
    T::ZeroStringArray(texts);
    for (const std::string& t : texts)
        EXPECT_TRUE(t.empty());

    EXPECT_EQ(T::GetStringCountSpaces("a b\tc\nd\ve\ff\rg"), 6);
    EXPECT_EQ(T::GetStringCountReturn("a b\tc\nd\ve\ff\rg"), 5);
    // Only the last extension goes, and a dot at position 0 does not start one.
    EXPECT_EQ(T::SetRemoveExtension("sprite.sdf.ccz"), "sprite.sdf");
    EXPECT_EQ(T::SetRemoveExtension(".hidden"), ".hidden");
    EXPECT_EQ(T::SetRemoveExtension("none"), "none");

    // The tokenizer keeps its position between calls, so the call with the buffer must come first
    // and the null calls continue from there.
    char line[] = "one two";
    plat::LogCapture log;
    EXPECT_STREQ(T::GetStrTok(line, " "), "one");
    EXPECT_STREQ(T::GetStrTok(nullptr, " "), "two");
    EXPECT_EQ(T::GetStrTok(nullptr, " "), nullptr);
    EXPECT_TRUE(log.Contains("CXSystemFiles::GetStrTok"));
}
