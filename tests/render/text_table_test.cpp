/*
 * Feeds small text tables to CXSystemFiles and checks which lines come back. A table is a file of
 * brace-delimited blocks; block n fills language slot n, and a lookup reads the slot named by the
 * language code source. Text goes in either directly through LoadFileTXTData or as a package file
 * that WriteTable creates and LoadFileTXT finds by name. LoadFileTXT skips a table whose slot 0
 * already holds lines, so tests that reuse a table must reset it first. Several tests also count
 * log messages, which a LogCapture collects from the moment it is created.
 */
#include "render/CXSystemFiles.h"

#include "PackageFixture.h"
#include "formats/TextTableWriter.h"
#include "platform/Log.h"

#include <stdexcept>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Each test gets its own fixture and so starts with an empty m_files. The line trace is off by
// default; a test that wants it switches it on itself.
class TextTableTest : public PackageFixture {
protected:
    TextTableTest() { m_files.SetTrace(false); }

    // Returns all lines of one slot. The text getter takes no slot, so the wanted one is supplied
    // through the language source for the duration of the loop. The source is then cleared, not
    // restored, so a test that installs its own must do so after calling Slot.
    Lines Slot(int table, int slot) {
        Lines lines;
        m_files.SetLanguageCodeSource([slot] { return slot; });
        for (int i = 0; i < m_files.GetGameUIFileTXTCount(table, slot); ++i)
            lines.push_back(m_files.GetGameUIFileTXT(table, i));
        m_files.SetLanguageCodeSource(nullptr);
        return lines;
    }

    CXSystemFiles m_files;
};

} // namespace

TEST_F(TextTableTest, LineRulesOfBlockZero) {
    struct Case {
        const char* name;
        std::string file;
        Lines slot0;
        int slot1Count = 0;
    };
    // A comment cut also removes the character before the slashes. In "Continue //main menu" they
    // stand at position 9, so 8 characters stay; in "abc//x" they stand at 3, which leaves "ab".
    // With the slashes at position 0 nothing is cut and the line is kept whole. A backslash in the
    // file becomes a line break in the text.
    const std::vector<Case> cases = {
        {"examples",
         "{\nStart\nContinue //main menu\nabc//x\n   // a note\n//note\nLine one\\Line two\n#\n}\n#\n",
         {"Start", "Continue", "ab", "//note", "Line one\nLine two", "#"}},
        {"a cut at position 1 leaves nothing", "{\na//b\nkept\n}\n", {"kept"}},
        {"dropped comment directly before the brace ends the block", "{\none\n  //x\n}\n{\ntwo\n}\n#\n", {"one"}, 1},
        {"a space before the brace is a line", "{\none\n }\n}\n#\n", {"one", " }"}},
        {"spaces only, no slashes, is a line", "{\n   \n}\n", {"   "}},
        {"first token opens block 0 without a brace", "first\nsecond\n}\n#\n", {"first", "second"}},
        {"CR LF, tabs and backspaces cut", "{\r\na\tb\r\nc\bd\r\n}\r\n#\r\n", {"a", "b", "c", "d"}},
        {"a brace inside a line cuts it", "{\nx{y\n}\n", {"x", "y"}},
        {"no closing brace", "{\nonly\n", {"only"}},
        {"a lone slash pair is kept", "{\n//\n}\n", {"//"}},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, because all cases load into table 3 and lines left by one
        // could mix with the next.
        CXSystemFiles files;
        files.SetTrace(false);
        files.LoadFileTXTData(c.file, 3);
        Lines got;
        for (int i = 0; i < files.GetGameUIFileTXTCount(3, 0); ++i)
            got.push_back(files.GetGameUIFileTXT(3, i));
        EXPECT_EQ(got, c.slot0) << c.name;
        // The count of slot 1 shows whether block 0 ended where it should; a missed end would put
        // "two" into slot 0.
        EXPECT_EQ(files.GetGameUIFileTXTCount(3, 1), c.slot1Count) << c.name;
    }
}

TEST_F(TextTableTest, BlocksFillLanguageSlotsAndHashEndsTheFile) {
    // The extra block stands behind the "#" that ends the written table, so it must not reach slot
    // 2.
    WriteTable("context01", formats::WriteTextTable({{"a0", "a1", "a2"}, {"b0", "b1"}}) + "{\nafter the end\n}\n");
    m_files.LoadFileTXT("context01", 0);
    EXPECT_EQ(Slot(0, 0), (Lines{"a0", "a1", "a2"}));
    EXPECT_EQ(Slot(0, 1), (Lines{"b0", "b1"}));
    EXPECT_TRUE(Slot(0, 2).empty());

    m_files.SetLanguageCodeSource([] { return 1; });
    EXPECT_EQ(m_files.GetGameUIFileTXT(0, 2), "");
    EXPECT_EQ(m_files.GetGameUIFileTXT(0, 1), "b1");
    m_files.SetLanguageCodeSource([] { return 0; });
    EXPECT_EQ(m_files.GetGameUIFileTXT(0, 2), "a2");
    // A language whose block the file lacks.
    m_files.SetLanguageCodeSource([] { return 8; });
    EXPECT_EQ(m_files.GetGameUIFileTXT(0, 0), "");
}

TEST_F(TextTableTest, LookupsOutsideTheTableGiveEmptyText) {
    m_files.LoadFileTXTData(formats::WriteTextTable({{"x", "y"}}), 5);
    EXPECT_EQ(m_files.GetGameUIFileTXT(5, 1), "y");
    for (auto [table, line] : std::vector<std::pair<int, int>>{{5, -1}, {5, 2}, {6, 0}, {-1, 0}, {69, 0}})
        EXPECT_EQ(m_files.GetGameUIFileTXT(table, line), "") << table << "," << line;
    // Slots run from 0 to 9, so 10 is the first one out of range.
    for (int slot : {-1, 10, 99}) {
        m_files.SetLanguageCodeSource([slot] { return slot; });
        EXPECT_EQ(m_files.GetGameUIFileTXT(5, 0), "") << slot;
    }
}

TEST_F(TextTableTest, BlocksPastTheTenthSlotStayOutOfOtherTables) {
    std::vector<Lines> blocks;
    for (int b = 0; b < 13; ++b)
        blocks.push_back({"block" + std::to_string(b)});
    plat::LogCapture log;
    m_files.LoadFileTXTData(formats::WriteTextTable(blocks), 7);
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(Slot(7, s), (Lines{"block" + std::to_string(s)}));
    // Were the surplus blocks stored by running index at ten slots a table, block 10 of table 7
    // would be entry 80, which is slot 0 of table 8.
    for (int s = 0; s < 10; ++s)
        EXPECT_EQ(m_files.GetGameUIFileTXTCount(8, s), 0);
    // Three blocks are surplus, yet the message comes once for the file.
    EXPECT_EQ(log.Count("more blocks than 10 language slots"), 1);
}

TEST_F(TextTableTest, MissingTableLogsAndStaysEmpty) {
    plat::LogCapture log;
    m_files.LoadFileTXT("context_shop01", 35);
    // LoadFileTXT is given the bare name and adds the ".txt.ccz" itself.
    EXPECT_EQ(log.Count("2-2. TXT is null (context_shop01.txt.ccz)"), 1);
    EXPECT_FALSE(m_files.IsLoadedTXT(35));
    EXPECT_EQ(m_files.GetGameUIFileTXT(35, 0), "");
}

TEST_F(TextTableTest, LoadedTableIsKeptUntilReset) {
    WriteTable("context_tools01", formats::WriteTextTable({{"first"}}));
    m_files.LoadFileTXT("context_tools01", 49);
    WriteTable("context_tools01", formats::WriteTextTable({{"second"}, {"zweite"}}));
    // The file has changed, but slot 0 is filled, so this load is skipped and "first" stays.
    m_files.LoadFileTXT("context_tools01", 49);
    EXPECT_EQ(Slot(49, 0), (Lines{"first"}));

    m_files.ResetGameUIFileTXT(49);
    EXPECT_FALSE(m_files.IsLoadedTXT(49));
    m_files.LoadFileTXT("context_tools01", 49);
    EXPECT_EQ(Slot(49, 0), (Lines{"second"}));
    EXPECT_EQ(Slot(49, 1), (Lines{"zweite"}));

    m_files.ResetAllGameUIFileTXT();
    EXPECT_EQ(Slot(49, 1), Lines{});
}

TEST_F(TextTableTest, ResetLooksOnlyAtSlotZero) {
    // A first block of nothing but a dropped comment: the table counts as not loaded, so reset
    // leaves slot 1 alone and a second load reads the file again.
    WriteTable("context_battleship01", "  //x\n}\n{\nslot one\n}\n#\n");
    m_files.LoadFileTXT("context_battleship01", 46);
    EXPECT_FALSE(m_files.IsLoadedTXT(46));
    EXPECT_EQ(Slot(46, 1), (Lines{"slot one"}));
    m_files.ResetGameUIFileTXT(46);
    EXPECT_EQ(Slot(46, 1), (Lines{"slot one"}));
    m_files.LoadFileTXT("context_battleship01", 46);
    // Loading appends to a slot and does not clear it. With slot 0 empty the skip does not apply,
    // so the same line arrives twice.
    EXPECT_EQ(Slot(46, 1), (Lines{"slot one", "slot one"}));
    // The first token of a file is a line even when it is a brace.
    m_files.LoadFileTXTData("}\n{\nnext\n}\n#\n", 10);
    // The "}" is stored as text and block 0 stays open; the "{" after it only separates, so "next"
    // joins the same slot.
    EXPECT_EQ(Slot(10, 0), (Lines{"}", "next"}));
}

TEST_F(TextTableTest, CompressedTablesReadTheSame) {
    // A raw line break would split the second text in the file, so it has to travel as a backslash
    // and be turned back by the reader.
    const std::vector<Lines> blocks = {{"Start", "Line one\nLine two"}, {"Début"}};
    for (bool gzip : {false, true}) {
        const std::string name = gzip ? "context_heroname02" : "context_heroname01";
        WriteTable(name, formats::WriteTextTable(blocks, true), true, gzip);
        int table = gzip ? 66 : 65;
        m_files.LoadFileTXT(name, table);
        EXPECT_EQ(Slot(table, 0), blocks[0]) << gzip;
        EXPECT_EQ(Slot(table, 1), blocks[1]) << gzip;
    }
}

TEST_F(TextTableTest, BasicContextTablesAndTheLineLog) {
    for (int n = 1; n <= 22; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "context%02d", n);
        WriteTable(name, formats::WriteTextTable({{"table " + std::to_string(n - 1)}}));
    }
    WriteTable("context_wave01", formats::WriteTextTable({{"wave"}}));
    m_files.SetTrace(true);
    plat::LogCapture log;
    m_files.LoadFileContextBasic();
    // File numbers start at 1 and table numbers at 0: context01 fills table 0 and context22 fills
    // table 21. The wave file goes to table 23, which leaves 22 empty.
    for (int t = 0; t < 22; ++t)
        EXPECT_EQ(m_files.GetGameUIFileTXT(t, 0), "table " + std::to_string(t));
    EXPECT_EQ(m_files.GetGameUIFileTXT(23, 0), "wave");
    EXPECT_EQ(m_files.GetGameUIFileTXT(22, 0), "");
    // The trace prints the table number plus one, so table 23 appears as context_24.
    EXPECT_TRUE(log.Contains("context_01, [0] table 0"));
    EXPECT_TRUE(log.Contains("context_24, [0] wave"));
    // Loading the basic tables leaves the flag at 0; the LoadFileTXT overload without arguments
    // sets it.
    EXPECT_EQ(m_files.m_bLoaded, 0);
    m_files.LoadFileTXT();
    EXPECT_EQ(m_files.m_bLoaded, 1);
}

TEST_F(TextTableTest, PlainFileReaders) {
    m_dir.Write("raw.txt", std::string("12345"));
    // Starting at -1 shows that the readers really write the size, including the 0 for a missing
    // file.
    long size = -1;
    EXPECT_EQ(m_files.LoadData("raw", &size).size(), 5u);
    EXPECT_EQ(size, 5);
    EXPECT_TRUE(m_files.LoadData("none", &size).empty());
    EXPECT_EQ(size, 0);
    auto buffer = m_files.Load("raw", &size);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.get()), size_t(size)), "12345");
    // An empty name and an empty file both give a null buffer, so callers have to test the pointer
    // before using it.
    EXPECT_FALSE(m_files.Load("", &size));
    m_dir.Write("empty.txt", std::string());
    EXPECT_FALSE(m_files.Load("empty", &size));
    EXPECT_EQ(size, 0);

    m_dir.Write("stage.txt", std::string("a,b (c)"));
    plat::LogCapture log;
    m_files.LoadFileStageTXT("stage", 0);
    // The stage reader logs its pieces even with the trace off, here "c" as piece 2 of table 0,
    // and stores nothing in the table.
    EXPECT_TRUE(log.Contains("context_01, [2] c"));
    EXPECT_FALSE(m_files.IsLoadedTXT(0));
}

TEST_F(TextTableTest, WriterOnlyWritesTablesThatReadBackTheSame) {
    // Trailing empty blocks are left out; a table without lines is the empty text, which loads nothing.
    m_files.LoadFileTXTData(formats::WriteTextTable({{"a"}, {"b"}, {}, {}}), 12);
    EXPECT_EQ(Slot(12, 0), (Lines{"a"}));
    EXPECT_EQ(Slot(12, 1), (Lines{"b"}));
    EXPECT_TRUE(Slot(12, 2).empty());
    EXPECT_EQ(formats::WriteTextTable({{}, {}}), "");
    m_files.LoadFileTXTData(formats::WriteTextTable({{}}), 13);
    EXPECT_FALSE(m_files.IsLoadedTXT(13));

    // What the reader would shift, split or stop at is refused.
    const std::vector<std::vector<Lines>> refused = {
        {{"a"}, {}, {"c"}},  // the empty block would vanish and "c" land in slot 1
        {{"a"}, {"#", "x"}}, // a "#" right after a block's end ends the file
        {{"a"}, {"x}y"}},    // "}" cuts the first line of a later block
        {{"a", "}"}},        // a block end
        {{"a{b"}},           // a delimiter
    };
    // The failure message reads the first line of the last block, so a new case must end in a
    // block that has at least one line.
    for (const auto& blocks : refused)
        EXPECT_THROW(formats::WriteTextTable(blocks), std::invalid_argument) << blocks.back().front();
    // The same texts are ordinary lines elsewhere.
    m_files.LoadFileTXTData(formats::WriteTextTable({{"#", "x}y"}, {"b", "#"}}), 14);
    EXPECT_EQ(Slot(14, 0), (Lines{"#", "x}y"}));
    EXPECT_EQ(Slot(14, 1), (Lines{"b", "#"}));
}

// Unbalanced braces load as before; one line per file names the first fault by row and word.
TEST_F(TextTableTest, UnbalancedBracesAreSaidOncePerFile) {
    // Rows and blocks are counted from 1 in the message, so "block 2" is language slot 1. The
    // first fault is named and later ones are only counted: in "two faults" the "{" in row 3 is
    // reported and the stray "}" in row 6 becomes "(1 more)".
    const struct {
        const char* name;
        const char* file;
        Lines slot0, slot1;
        const char* line; // after "CXSystemFiles: context05: "
    } cases[] = {
        {"last block not closed", "{\na\n}\n{\nb\n", {"a"}, {"b"}, "row 5, word \"b\": block 2 has no '}'"},
        {"opened twice", "{\na\n{\nb\n}\n#\n", {"a", "b"}, {}, "row 3, word \"{\": '{' inside an open block"},
        {"brace inside a line", "{\nx{y\n}\n#\n", {"x", "y"}, {}, "row 2, word \"{\": '{' inside an open block"},
        {"closed twice", "{\na\n}\n}\n{\nb\n}\n#\n", {"a"}, {"b"}, "row 4, word \"}\": '}' without its '{'"},
        {"no opening", "first\nnext\n}\n#\n", {"first", "next"}, {}, "row 1, word \"first\": a line outside any block"},
        {"two faults", "{\na\n{\nb\n}\n}\n#\n", {"a", "b"}, {}, "row 3, word \"{\": '{' inside an open block (1 more)"},
    };
    for (const auto& c : cases) {
        WriteTable("context05", c.file);
        // Without this reset the lines of the preceding case would still fill slot 0 and the new
        // file would not be read.
        m_files.ResetGameUIFileTXT(4);
        plat::LogCapture log;
        m_files.LoadFileTXT("context05", 4);
        EXPECT_EQ(Slot(4, 0), c.slot0) << c.name;
        EXPECT_EQ(Slot(4, 1), c.slot1) << c.name;
        // The first count proves there is a single message for the file, the second that it is the
        // expected one.
        EXPECT_EQ(log.Count("CXSystemFiles: context05: "), 1) << c.name;
        EXPECT_EQ(log.Count(std::string("CXSystemFiles: context05: ") + c.line), 1) << c.name;
    }
    // A "}" within a line and a "#" inside a block are plain text here, so no fault may be logged.
    WriteTable("context05", formats::WriteTextTable({{"a", "x}y", "#"}, {"b"}}));
    m_files.ResetGameUIFileTXT(4);
    plat::LogCapture log;
    m_files.LoadFileTXT("context05", 4);
    EXPECT_EQ(Slot(4, 0), (Lines{"a", "x}y", "#"}));
    EXPECT_FALSE(log.Contains("CXSystemFiles: context05: "));
}
