/*
 * Runs LoadPackageTXT on tables written through the fixture and compares the returned text with
 * the bytes on disk. The cases decide which of two stored forms is read, take both compressed
 * encodings, and show what the output holds after a missing table, a stream that does not inflate
 * or text with a NUL in it.
 */
#include "render/PackageTXT.h"

#include "PackageFixture.h"
#include "platform/Log.h"

using PackageTextTest = PackageFixture;

TEST_F(PackageTextTest, PlainFormWinsOverCompressed) {
    WriteTable("t", "plain");
    WriteTable("t", "packed", true);
    std::string text;
    ASSERT_TRUE(LoadPackageTXT("t", text));
    EXPECT_EQ(text, "plain");
}

TEST_F(PackageTextTest, CompressedFormGivesThePlainText) {
    const std::string original = "{\r\nline one\r\n}\r\n#\r\n" + std::string(3000, 'x');
    for (bool gzip : {false, true}) {
        WriteTable(gzip ? "g" : "z", original, true, gzip);
        std::string text;
        ASSERT_TRUE(LoadPackageTXT(gzip ? "g" : "z", text));
        EXPECT_EQ(text, original) << gzip;
    }
}

TEST_F(PackageTextTest, MissingTableLogsTheCompressedNameAndKeepsText) {
    plat::LogCapture log;
    // Starts non-empty, so a failed load that cleared its output would show up.
    std::string text = "earlier";
    EXPECT_FALSE(LoadPackageTXT("sub/none", text));
    EXPECT_EQ(text, "earlier");
    EXPECT_EQ(log.Count("2-2. TXT is null (sub/none.txt.ccz)"), 1);
}

TEST_F(PackageTextTest, BrokenCompressedFileIsReadAsRawBytes) {
    m_dir.Write("raw.txt.ccz", std::string("not a zlib stream"));
    // An empty inflated result also falls back to the raw bytes of the file.
    m_dir.Write("empty.txt.ccz", formats::WriteCcz(""));
    std::string text;
    ASSERT_TRUE(LoadPackageTXT("raw", text));
    EXPECT_EQ(text, "not a zlib stream");
    ASSERT_TRUE(LoadPackageTXT("empty", text));
    auto raw = m_dir.Read("empty.txt.ccz");
    std::string rawText(raw.begin(), raw.end());
    // The loader stops at the first NUL, so the file's own bytes are compared only up to theirs.
    EXPECT_EQ(text, rawText.substr(0, rawText.find('\0')));
    EXPECT_FALSE(text.empty());
}

TEST_F(PackageTextTest, TextEndsAtTheFirstNulAndEmptyFileIsEmptyText) {
    // The explicit length 5 keeps "cd"; without it the string would end at the NUL before it
    // reached the file.
    m_dir.Write("nul.txt", std::string("ab\0cd", 5));
    m_dir.Write("empty.txt", std::string());
    std::string text = "x";
    ASSERT_TRUE(LoadPackageTXT("nul", text));
    EXPECT_EQ(text, "ab");
    ASSERT_TRUE(LoadPackageTXT("empty", text));
    EXPECT_EQ(text, "");
}
