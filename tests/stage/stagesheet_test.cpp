// The stage sheet converter: the notation it reads, what it refuses (with file and line), the file it
// writes and the committed sheets themselves.
#include "stagegen/StageSheet.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using stagegen::SheetStage;

const char* const kSheet = R"(#### Stage 7

`GetStageCreateInit7`: 5 records (2 unit, 3 event).

| id | kind | cap | start | end | w5 | w6 | w16 |
|---|---|---|---|---|---|---|---|
| 156 | 51 | 4 | 150 |  |  |  | 10002 |
| 149 | 53 | 1 | 10500 | -1 | -2400 | -2 |  |

- kind 30: at -810
- kinds 9-14: k11 at 30-1500
- kind 7: at 900-1800 n=3 w11=2 w12=0.15 w13=0.1
)";

// Also checks that the reader sets an error text exactly when it fails. On failure it returns no
// stages, so a caller's size assertion stops the test before any record is indexed.
std::vector<SheetStage> Read(const std::string& text, std::string* error = nullptr) {
    std::vector<SheetStage> stages;
    std::string e;
    const bool ok = stagegen::ReadSheet(text, "sheet.txt", stages, e);
    if (error) *error = e;
    EXPECT_EQ(ok, e.empty()) << e;
    return ok ? stages : std::vector<SheetStage>{};
}

TEST(StageSheet, ReadsEveryWordOfTheNotation) {
    std::vector<SheetStage> stages = Read(kSheet);
    ASSERT_EQ(stages.size(), 1u);
    const std::vector<XStageCreateInit>& r = stages[0].records;
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].iUnitID, 156);
    EXPECT_EQ(r[0].iCount, 4);
    EXPECT_EQ(r[0].iTickStart, 150);
    EXPECT_EQ(r[0].iKind, 51);
    EXPECT_EQ(r[0].vBonus.z, 10002);
    // A negative end tick is kept as written and not taken for a blank.
    EXPECT_EQ(r[1].iTickEnd, -1);
    EXPECT_EQ(r[1].vParam.x, -2400);
    EXPECT_EQ(r[1].vParam.y, -2);
    EXPECT_EQ(r[2].iKind, 30);
    // The minus sign belongs to the number here, while in "30-1500" the dash separates start from
    // end. With no range given, the end stays 0.
    EXPECT_EQ(r[2].iTickStart, -810);
    EXPECT_EQ(r[2].iTickEnd, 0);
    // On the line for kinds 9-14 each record names its own kind, here with k11.
    EXPECT_EQ(r[3].iKind, 11);
    EXPECT_EQ(r[3].iTickStart, 30);
    EXPECT_EQ(r[3].iTickEnd, 1500);
    // n= fills iCount, and w11 to w13 fill the three parts of vStepTick.
    EXPECT_EQ(r[4].iCount, 3);
    EXPECT_EQ(r[4].vStepTick.x, 2);
    EXPECT_EQ(r[4].vStepTick.y, 0.15f); // the nearest single-precision value
    EXPECT_EQ(r[4].vStepTick.z, 0.1f);
    const XStageCreateInit zero{};
    // Compares the 12 four-byte words from vParam to the end of the record, words 5 to 16, bit by
    // bit. A value left over from another record would show here.
    EXPECT_EQ(std::memcmp(&r[2].vParam, &zero.vParam, 12 * 4), 0);
}

TEST(StageSheet, RefusesAnythingElseWithFileAndLine) {
    struct Case {
        const char* from;
        const char* to;
        const char* error;
    };
    const Case kCases[] = {
        {"- kind 30: at -810", "- kind 30: at -810 x=3", "sheet.txt:10: unknown token \"x=3\""},
        {"- kind 30: at -810", "- kind 30: on -810", "sheet.txt:10: a record starts with \"at\""},
        {"k11 at 30-1500", "k15 at 30-1500", "sheet.txt:11: a record of kinds 9-14 starts with k9 to k14"},
        {"n=3 w11=2 w12=0.15", "n=3 w12=0.15 w11=2", "sheet.txt:12: words out of order"},
        {"n=3 w11=2", "w11=2 n=3", "sheet.txt:12: unknown token \"n=3\""},
        {"w13=0.1", "w13=0", "sheet.txt:12: bad value"},
        {"w13=0.1", "w17=0.1", "sheet.txt:12: unknown token"},
        {"5 records (2 unit", "6 records (2 unit", "sheet.txt:3: count line does not add up"},
        {"5 records (2 unit, 3 event)", "6 records (2 unit, 4 event)", "sheet.txt:1: stage 7 has 5 records"},
        {"5 records (2 unit, 3 event)", "5 records (3 unit, 2 event)", "sheet.txt:1: stage 7 has 5 records"},
        {"`GetStageCreateInit7`", "`GetStageCreateInit8`", "sheet.txt:3: count line of another stage"},
        {"| id | kind | cap | start | end |", "| id | kind | start | cap | end |", "sheet.txt:5: column 3 must be \"cap\""},
        {"| w5 | w6 | w16 |\n|---|---|---|---|---|---|---|---|", "| w5 | w6 |\n|---|---|---|---|---|---|---|",
         "sheet.txt:7: row has the wrong number of cells"},
        {"| w5 | w6 |", "| w5 | speed |", "sheet.txt:5: unknown column \"speed\""},
        {"| 150 |  |  |  | 10002 |", "| 150 |  | 7.5 |  | 10002 |", "sheet.txt:7: not a whole number: \"7.5\""},
        {"| 156 | 51 | 4 |", "| 156 | 51 | four |", "sheet.txt:7: not a whole number: \"four\""},
        {"\n- kind 30", "\nSome prose.\n- kind 30", "sheet.txt:10: not a line of a stage sheet"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.to);
        std::string text = kSheet;
        const size_t at = text.find(c.from);
        // Stops here if the text to replace is gone, before replace() gets an invalid position.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::strlen(c.from), c.to);
        std::string error;
        std::vector<SheetStage> stages;
        EXPECT_FALSE(stagegen::ReadSheet(text, "sheet.txt", stages, error));
        // rfind with position 0 matches at the start only, so the message must begin with file and
        // line, while more text may follow the expected part.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(StageSheet, WritesConstRowsWithIndexesAndCountAssert) {
    // The whole file is compared as text, spacing included. Whole values are written without a
    // suffix, and fractions get an f so that they are float literals. The row comments count from
    // 0, and the file's first stage is padded to three digits in the array name.
    std::vector<SheetStage> stages = Read(kSheet);
    const std::string expected = R"(// Campaign stages 1-10, written by tools/stagegen from sheets/stages1-10.txt.
#include "stage/defs/StageDefs.h"

#include <iterator>

namespace {

// Stage 7: 5 records (2 unit, 3 event)
constexpr XStageCreateInit kStage007[] = {
    {156, 4, 150, 0, 51, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 10002}}, // 0
    {149, 1, 10500, -1, 53, {-2400, -2, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, // 1
    {0, 0, -810, 0, 30, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, // 2
    {0, 0, 30, 1500, 11, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, // 3
    {0, 3, 900, 1800, 7, {0, 0, 0}, {0, 0, 0}, {2, 0.15f, 0.1f}, {0, 0, 0}}, // 4
};
static_assert(std::size(kStage007) == 5);

} // namespace

constinit const XStageRows g_XStageRows001[10] = {
    kStage007,
};
)";
    // The 1 is the file's first stage, which gives "stages 1-10" and the array's number. The
    // stages passed in are listed in order, so stage 7 alone takes the first slot.
    EXPECT_EQ(stagegen::WriteDefsFile(1, stages), expected);
}

TEST(StageSheet, SheetFilesAreNamedByTheirRange) {
    EXPECT_EQ(stagegen::SheetFirstStage("stages101-110.txt"), 101);
    EXPECT_EQ(stagegen::SheetFirstStage("stages391-400.txt"), 391);
    // Zero means "not a sheet name". The names fail in turn for covering eleven stages, for
    // starting at 100 instead of 101, for a trailing character, for leading zeros and for having
    // no range.
    for (const char* bad : {"stages101-111.txt", "stages100-109.txt", "stages101-110.txt~", "stages0101-0110.txt", "x.txt"})
        EXPECT_EQ(stagegen::SheetFirstStage(bad), 0) << bad;
    EXPECT_EQ(stagegen::DefsFileName(101), "StageDefs101.cpp");
}

TEST(StageSheet, ConvertStopsOnAFolderThatIsNotTenStagesASheet) {
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir.File("sheets"));
    std::filesystem::create_directory(dir.File("out"));
    std::string text = kSheet;
    // The heading and the count line must name the same stage, so both are changed. What is then
    // left to refuse is that the sheet holds one stage instead of ten.
    text.replace(text.find("Stage 7"), 7, "Stage 1");
    text.replace(text.find("Init7"), 5, "Init1");
    dir.Write("sheets/stages1-10.txt", text);
    std::string error;
    EXPECT_FALSE(stagegen::ConvertSheets(dir.File("sheets"), dir.File("out"), error));
    EXPECT_EQ(error, "sheets/stages1-10.txt: holds stages 1 on, not the ten from 1");
    // A refused folder must leave no output file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("out/StageDefs001.cpp")));

    // The one-stage sheet is still in the folder, so this also requires that the stray file name
    // is the fault reported.
    dir.Write("sheets/notes.txt", "");
    EXPECT_FALSE(stagegen::ConvertSheets(dir.File("sheets"), dir.File("out"), error));
    EXPECT_NE(error.find("not a sheet of ten stages"), std::string::npos) << error;
}

// The committed sheets convert to exactly the committed files (the build's CTest does the same by
// running the converter program; this one also names the first differing line).
TEST(StageSheet, CommittedSheetsGiveTheCommittedFiles) {
    testing_support::TempDir out;
    const std::string src = testing_support::SourceDir();
    std::string error;
    ASSERT_TRUE(stagegen::ConvertSheets(src + "/tools/stagegen/sheets", out.Path(), error)) << error;
    int files = 0;
    // Walks the freshly written files and looks up the committed file of the same name for each.
    for (const auto& entry : std::filesystem::directory_iterator(out.Path())) {
        ++files;
        std::ifstream a(entry.path()), b(src + "/src/stage/defs/" + entry.path().filename().string());
        ASSERT_TRUE(b) << entry.path().filename();
        std::string la, lb;
        for (int line = 1; std::getline(a, la); ++line) {
            // Tells a committed file that ends early from one with a differing line.
            ASSERT_TRUE(std::getline(b, lb)) << entry.path().filename() << " ends at line " << line;
            ASSERT_EQ(la, lb) << entry.path().filename() << ":" << line;
        }
        // The loop ends with the written file, so extra lines at the end of the committed one need
        // this separate check.
        EXPECT_FALSE(std::getline(b, lb)) << entry.path().filename() << " is longer";
    }
    // With no output at all the loop would compare nothing and the test would pass.
    EXPECT_GE(files, 1);
}

} // namespace
