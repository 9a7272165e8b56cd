/*
 * Checks how whitespace-separated stat text becomes rows, and what a loader does with short,
 * damaged or missing tables. The helpers build row text, either by hand as numbered columns or
 * from a filled record through the table writer. The text goes straight to LoadData with a kind
 * number, or into a package file that Load reads by name. Rows are then looked up by kind and id
 * with GetXState, or by kind and position with GetXStateAt. Loads append to a kind, so tests that
 * run many cases make a new loader for each.
 */
#include "render/CXStateLoader.h"
#include "render/CXStateReader.h"

#include "PackageFixture.h"
#include "formats/StatTableWriter.h"
#include "platform/Log.h"

#include <bit>
#include <cstdio>

namespace {

// Columns 1-69 as the numbers 1..69 (reals get ".5"), then the three list counts given.
std::string ScalarColumns(int iID) {
    std::string text = std::to_string(iID);
    // The spaces around each number make the search match whole numbers: column 3 looks for " 3 ",
    // which the text " 13 " does not contain.
    const std::string ints = " 13 21 23 25 28 34 35 38 42 46 50 54 ";
    for (int c = 2; c <= 69; ++c) {
        bool isInt = ints.find(" " + std::to_string(c) + " ") != std::string::npos;
        text += " " + std::to_string(c) + (isInt ? "" : ".5");
    }
    return text;
}

// The shortest complete row: 69 scalar columns and a zero count for each of the parts, the frame
// delays and the attacks, 72 words in all.
std::string EmptyRow(int iID) {
    return ScalarColumns(iID) + " 0 0 0";
}

// Counts the steps from a space into a word. Just the space separates words here, which suits text
// from ScalarColumns but not text with line breaks.
int TokenCount(const std::string& text) {
    int n = 0;
    bool in = false;
    for (char c : text) {
        bool delim = c == ' ';
        if (!delim && !in) ++n;
        in = !delim;
    }
    return n;
}

// A row with all three lists filled. The attacks differ by their number: motions 11 to 14, fAP 100
// to 400 and iLV 1 to 4, so a wrong index shows up in the value read.
formats::StatRow SampleRow(int iID) {
    formats::StatRow r;
    r.row.iID = iID;
    r.row.fScale = 1.25f;
    r.row.vCollide = {40.0f, 80.0f, 10.0f};
    r.row.fScaleRand = 7.0f;
    r.row.iMoveID = 3;
    r.row.fHP = 1200.0f;
    r.row.fSpeed = 2.5f;
    r.row.fAttackMin = 0.5f;
    r.row.fAttackMax = 1.25f;
    r.parts = {{-2, 1.5f, -3.25f, 50.0f}, {4, 0.0f, 2.0f, 25.0f}};
    r.frameDelays = {{7, 150.0f}};
    for (int a = 1; a <= 4; ++a) {
        XAttack attack{};
        attack.iMotion = 10 + a;
        attack.fAP = 100.0f * float(a);
        attack.fMaxHP = 100.0f;
        attack.fMaxDist = 300.0f;
        attack.iDelayMaxInit = a;
        attack.fRate = 33.5f;
        attack.fFinishAttack = 20.0f;
        attack.iFinishAttack = 2;
        attack.iLV = a;
        r.attacks.push_back(attack);
    }
    return r;
}

class StatTableTest : public PackageFixture {
protected:
    StatTableTest() { m_loader.SetDumpOutput(nullptr); }
    CXStateLoader m_loader;
};

} // namespace

TEST_F(StatTableTest, RowOfExactly72Tokens) {
    const std::string row = EmptyRow(1);
    ASSERT_EQ(TokenCount(row), 72);
    m_loader.LoadData(row + " #", 0);
    ASSERT_EQ(m_loader.GetXStateCount(0), 1);
    const XStatePlayer* r = m_loader.GetXState(0, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->fScale, 2.5f);
    EXPECT_EQ(r->vCollide.z, 5.5f);
    EXPECT_EQ(r->fScaleRand, 8.5f);
    EXPECT_EQ(r->iMoveID, 13);
    EXPECT_EQ(r->iDelayAttackCountID, 25);
    EXPECT_EQ(r->iLV, 38);
    EXPECT_EQ(r->iPatternID, 54);
    EXPECT_EQ(r->fLV, 55.5f);
    EXPECT_EQ(r->fHP, 56.5f);
    EXPECT_EQ(r->fCritical, 67.5f);
    // Columns 68 and 69 are percentages, stored as fractions: 68.5 becomes 0.685.
    EXPECT_FLOAT_EQ(r->fAttackMin, 0.685f);
    EXPECT_FLOAT_EQ(r->fAttackMax, 0.695f);
    EXPECT_EQ(r->iPartsMax, 0);
    EXPECT_EQ(r->iAttackMax, 0);
    // A count of 0 leaves the list pointer null, and the getters then return null for index 0
    // instead of clamping into a list that is not there.
    EXPECT_EQ(r->pXParts, nullptr);
    EXPECT_EQ(r->pXAniFrameDelay, nullptr);
    EXPECT_EQ(r->pXAttack, nullptr);
    EXPECT_EQ(r->GetAttack(0), nullptr);
    EXPECT_EQ(r->GetFrameDelay(0), nullptr);
    EXPECT_EQ(r->GetParts(0), nullptr);

    // Word indices that the actor code reads.
    struct Word {
        int index;
        float value;
    };
    // Word indices are not column numbers. Up to the lists a word is its column less 1, so column
    // 2 is word 1. The list fields sit in between, and after them a word is its column plus 7, so
    // column 55 is word 62. GetWord returns an int, so the bits of a real must be cast back.
    for (Word w : {Word{1, 2.5f}, Word{62, 55.5f}, Word{63, 56.5f}, Word{71, 64.5f}, Word{72, 65.5f}})
        EXPECT_EQ(std::bit_cast<float>(r->GetWord(w.index)), w.value) << w.index;
    EXPECT_EQ(r->GetWord(0), 1);
    EXPECT_EQ(r->GetWord(12), 13);
    EXPECT_EQ(r->GetWord(54), 0);
    EXPECT_EQ(r->GetWord(56), 0); // a list pointer reads as 0
    EXPECT_EQ(r->GetWord(80), 0);
    EXPECT_EQ(r->GetWord(-1), 0);
}

TEST_F(StatTableTest, WrittenRowsReadBackWithTheirLists) {
    m_loader.LoadData(formats::WriteStatTable({SampleRow(5), SampleRow(6)}), 1);
    ASSERT_EQ(m_loader.GetXStateCount(1), 2);
    const XStatePlayer* r = m_loader.GetXState(1, 6);
    ASSERT_NE(r, nullptr);
    // Id 6 was written second, so the lookup by id and the lookup by position 1 must give the same
    // row.
    EXPECT_EQ(r, m_loader.GetXStateAt(1, 1));
    EXPECT_EQ(r->fScale, 1.25f);
    EXPECT_EQ(r->vCollide.y, 80.0f);
    EXPECT_EQ(r->fHP, 1200.0f);
    EXPECT_FLOAT_EQ(r->fAttackMax, 1.25f);
    ASSERT_EQ(r->iPartsMax, 2);
    EXPECT_EQ(r->GetParts(0)->iID, -2);
    EXPECT_EQ(r->GetParts(0)->sy, -3.25f);
    EXPECT_EQ(r->GetParts(1)->fHP, 25.0f);
    ASSERT_EQ(r->iAniFrameDelayMax, 1);
    // Index 5 in a list of one gives its only record: frame delays clamp as the attacks do.
    EXPECT_EQ(r->GetFrameDelay(5)->fDelay, 150.0f);
    ASSERT_EQ(r->iAttackMax, 4);
    // Attack index clamped into the list.
    EXPECT_EQ(r->GetAttack(-3)->iMotion, 11);
    EXPECT_EQ(r->GetAttack(2)->fAP, 300.0f);
    EXPECT_EQ(r->GetAttack(99)->iMotion, 14);
    EXPECT_EQ(r->GetAttack(3)->fRate, 33.5f);
    EXPECT_EQ(r->GetAttack(3)->iFinishAttack, 2);
    EXPECT_EQ(r->GetAttack(3)->iLV, 4);
}

TEST_F(StatTableTest, Tokenising) {
    // The first columns written in different ways; the rest of the row follows as plain numbers.
    const std::string rest = EmptyRow(1).substr(EmptyRow(1).find(" 3.5 "));
    struct Case {
        // The text after the head starts at column 3, so a head must yield exactly two words.
        // "1e3" does: its letter splits it into 1 and 3.
        const char* head; // columns 1 and 2
        int iID;
        float fScale;
    };
    const Case cases[] = {
        {"5 2", 5, 2.0f},
        {"5\n2\n", 5, 2.0f},
        {"5,2,", 5, 2.0f},
        {"[5] (2)", 5, 2.0f},
        {"{5};2|", 5, 2.0f},
        {"iID=5 fScale:2", 5, 2.0f},
        {"id_5 scale%2/", 5, 2.0f},
        {"Unit note 5 2", 5, 2.0f},
        {"\r\n\t5\r\n2", 5, 2.0f},
        {"7 -2.5", 7, -2.5f},
        {"7 +.25", 7, 0.25f},
        {"# 2", 0, 2.0f},     // a lone "#" first is column 1
        {"- 2", 0, 2.0f},     // a lone minus reads as 0
        {"9 *3", 9, 0.0f},    // not a number
        {"9 1.5.7", 9, 1.5f}, // the leading number of the token
        // Letters inside numbers split them.
        {"1e3", 1, 3.0f},
        {"0x10", 0, 10.0f},
        {"2E-1", 2, -1.0f},
    };
    for (const Case& c : cases) {
        CXStateLoader loader;
        loader.SetDumpOutput(nullptr);
        loader.LoadData(std::string(c.head) + rest, 0);
        ASSERT_EQ(loader.GetXStateCount(0), 1) << c.head;
        EXPECT_EQ(loader.GetXStateAt(0, 0)->iID, c.iID) << c.head;
        EXPECT_EQ(loader.GetXStateAt(0, 0)->fScale, c.fScale) << c.head;
        // Column 3 guards the word count: if a head gave one word too many or too few, 3.5 would
        // land in another field.
        EXPECT_EQ(loader.GetXStateAt(0, 0)->vCollide.x, 3.5f) << c.head;
    }
}

TEST_F(StatTableTest, EndsOfTheTable) {
    const std::string one = EmptyRow(1);
    struct Case {
        const char* name;
        std::string text;
        int rows;
        // The id expected in the second row. The "#1" case needs 0: substr(2) cuts the id and its
        // space off the row, "#1" takes that column, and it reads as 0 because it is not a number.
        // It does not end the table as a lone "#" does.
        int secondID = 2;
    };
    // A row is kept once its text reaches the attack count. In "cut inside the parts" the count 2
    // asks for eight words, four a part, and six follow, so the row is dropped and the complete
    // row before it stays.
    const std::vector<Case> cases = {
        {"empty", "", 0},
        {"letters only", "no numbers at all here", 0},
        {"hash after a row", one + " # " + EmptyRow(2), 1},
        {"no hash", one + "\n" + EmptyRow(2), 2},
        {"hash-one starts a row of id 0", one + " #1 " + EmptyRow(2).substr(2), 2, 0},
        // "#" inside an unfinished row is a column; the row then runs out of text and is dropped.
        {"truncated row before hash", one + " " + ScalarColumns(2).substr(0, 40) + " #", 1},
        {"cut inside the parts", one + " " + ScalarColumns(2) + " 2 1 1 1 1 1 1", 1},
        {"cut before the attack count", one + " " + ScalarColumns(2) + " 0 0", 1},
    };
    for (const Case& c : cases) {
        CXStateLoader loader;
        loader.SetDumpOutput(nullptr);
        loader.LoadData(c.text, 2);
        EXPECT_EQ(loader.GetXStateCount(2), c.rows) << c.name;
        if (c.rows == 2) {
            EXPECT_EQ(loader.GetXStateAt(2, 1)->iID, c.secondID) << c.name;
        }
    }
}

TEST_F(StatTableTest, CutInsideTheAttackListKeepsTheCompleteAttacks) {
    formats::StatRow r = SampleRow(3);
    std::string text = formats::WriteStatTable({r});
    // Cut the fourth attack short and drop the "#".
    text.resize(text.size() - 2);
    // The search starts ahead of the closing line break, so it finds the break before the last
    // line. Ten characters of that line are kept, which ends the text within the fourth attack.
    text.resize(text.rfind('\n', text.size() - 2) + 1 + 10);
    m_loader.LoadData(text, 0);
    ASSERT_EQ(m_loader.GetXStateCount(0), 1);
    const XStatePlayer* row = m_loader.GetXState(0, 3);
    // The stored count falls from 4 to the three complete attacks, so clamping index 99 gives the
    // third, motion 13. A text that ends inside the parts loses the whole row instead.
    EXPECT_EQ(row->iAttackMax, 3);
    EXPECT_EQ(row->GetAttack(99)->iMotion, 13);
    EXPECT_EQ(row->iPartsMax, 2);
}

TEST_F(StatTableTest, CountsAndConversionsOfSpecialColumns) {
    // iPartsMax -1 reads no parts; fFinishAttack is read as an integer; fAttackMin is percent.
    std::string text = ScalarColumns(4);
    text.replace(text.rfind(" 68.5 "), 6, " 50 ");
    // The counts are -1 parts, 0 frame delays and 1 attack, and the other 17 words are that
    // attack. Its 2.7 is cut to 2, not rounded to 3.
    text += " -1 0 1 5 10 0 100 0 200 1 2 3 4 50 0 2.7 3 0 1 0";
    m_loader.LoadData(text, 3);
    const XStatePlayer* r = m_loader.GetXState(3, 4);
    ASSERT_NE(r, nullptr);
    // The count is stored as read, so code that uses iPartsMax directly must take a negative value
    // as an empty list.
    EXPECT_EQ(r->iPartsMax, -1);
    EXPECT_EQ(r->GetParts(0), nullptr);
    EXPECT_FLOAT_EQ(r->fAttackMin, 0.5f);
    ASSERT_EQ(r->iAttackMax, 1);
    EXPECT_EQ(r->GetAttack(0)->fFinishAttack, 2.0f);
    EXPECT_EQ(r->GetAttack(0)->iFinishAttack, 3);
    EXPECT_EQ(r->GetAttack(0)->fMaxDist, 200.0f);
}

TEST_F(StatTableTest, KindsTablesAndTheFirstRowWins) {
    const char* files[] = {"state_player", "state_enemy", "state_base", "state_box", "state_shoot"};
    for (int k = 0; k < 5; ++k) {
        // Both rows of a table share id 12, and the second has fHP -1. The lookup must give the
        // first, whose fHP runs from 100 for kind 0 to 500 for kind 4, so a table loaded into the
        // wrong kind is noticed as well.
        formats::StatRow a = SampleRow(12), b = SampleRow(12);
        a.row.fHP = float(100 * (k + 1));
        b.row.fHP = -1.0f;
        WriteTable(files[k], formats::WriteStatTable({a, b}), k % 2 == 1);
    }
    plat::LogCapture log;
    m_loader.LoadPlayer();
    m_loader.LoadEnemy();
    m_loader.LoadBase();
    m_loader.LoadBox();
    m_loader.LoadShoot();
    // The number in the log is one above the kind: state_enemy is kind 1 and logs 2.
    EXPECT_TRUE(log.Contains("CXStateLoader::Load, state_enemy, 2,"));
    EXPECT_TRUE(log.Contains("CXStateLoader::Load, state_shoot, 5,"));
    for (int k = 0; k < 5; ++k) {
        ASSERT_NE(m_loader.GetXState(k, 12), nullptr) << k;
        EXPECT_EQ(m_loader.GetXState(k, 12)->fHP, float(100 * (k + 1))) << k;
        EXPECT_EQ(m_loader.GetXState(k, 13), nullptr) << k;
    }
    // Kinds that none of the five loads fills give null, and so does a negative kind.
    for (int k : {5, 6, 7, -1})
        EXPECT_EQ(m_loader.GetXState(k, 12), nullptr) << k;

    m_loader.Release();
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(m_loader.GetXState(k, 12), nullptr) << k;
}

TEST_F(StatTableTest, LoadingAgainAppendsAndKeepsRowsInPlace) {
    std::vector<formats::StatRow> rows;
    for (int id = 0; id < 40; ++id)
        rows.push_back(SampleRow(id));
    WriteTable("state_enemy", formats::WriteStatTable(rows));
    m_loader.Load("state_enemy", 1);
    // Callers keep pointers to rows and to their attacks, so later loads must not move or free
    // either of them.
    const XStatePlayer* held = m_loader.GetXState(1, 7);
    const XAttack* attack = held->GetAttack(1);
    for (int i = 0; i < 5; ++i)
        m_loader.Load("state_enemy", 1);
    // Six loads of 40 rows, with no duplicates removed. Position 47 is therefore id 7 of the
    // second load, while the lookup by id still finds position 7.
    EXPECT_EQ(m_loader.GetXStateCount(1), 240);
    // The row an actor holds is still the first load's, at the same address.
    EXPECT_EQ(m_loader.GetXState(1, 7), held);
    EXPECT_EQ(held->GetAttack(1), attack);
    EXPECT_EQ(attack->fAP, 200.0f);
    EXPECT_EQ(m_loader.GetXStateAt(1, 47)->iID, 7);
}

TEST_F(StatTableTest, MissingTableLogsAndKeepsTheKind) {
    WriteTable("state_box", formats::WriteStatTable({SampleRow(1)}));
    m_loader.Load("state_box", 3);
    m_dir.Write("state_box.txt", std::string());
    plat::LogCapture log;
    m_loader.Load("missing_table", 3);
    EXPECT_EQ(log.Count("2-2. TXT is null (missing_table.txt.ccz)"), 1);
    EXPECT_FALSE(log.Contains("CXStateLoader::Load, missing_table"));
    // The failed load leaves the kind as it was, with the one row loaded earlier.
    EXPECT_EQ(m_loader.GetXStateCount(3), 1);
    m_loader.LoadData(EmptyRow(1), 9);
    EXPECT_TRUE(log.Contains("kind 9 out of range"));
}

TEST_F(StatTableTest, SingletonAndTableDump) {
    EXPECT_EQ(CXStateLoader::ms_pSingleton, &m_loader);
    {
        CXStateLoader other;
        // The newest loader takes over the singleton. Destroying it sets the pointer to null and
        // does not bring back m_loader, although that still exists and is used below.
        EXPECT_EQ(CXStateLoader::ms_pSingleton, &other);
    }
    EXPECT_EQ(CXStateLoader::ms_pSingleton, nullptr);

    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    // The dump is written while the text is parsed, so the output has to be set before LoadData.
    m_loader.SetDumpOutput(out);
    formats::StatRow r = SampleRow(8);
    r.attacks.resize(1);
    m_loader.LoadData(formats::WriteStatTable({r}), 0);
    std::rewind(out);
    std::string dump;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, out))
        dump.append(buffer, n);
    std::fclose(out);
    // The dump shows values as stored, not as written in the table: fAttackMin appears as the
    // fraction 0.50, not as a percentage.
    for (const char* expected :
         {"iID: 8 \n", "fScale: 1.25 \n", "vCollide.y: 80.00 \n", "fScale Rand: 7.00 \n", "fAttackMin: 0.50 \n",
          "iPartsMax: 2 \n", "XParts.iID: -2 XParts.sx: 1.50 ", "XParts.fHP: 50.00 \n",
          "XAniFrameDelay.iID: 7 XAniFrameDelay.fDelay: 150.00 \n", "Attack: 1 \n", "iMotion: 11, fAP: 100.00, ",
          "XAttack fRate: 33.50, ", "fFinishAttack: 20.00, ", "iLV: 1, \n"})
        EXPECT_NE(dump.find(expected), std::string::npos) << expected;
}

// The dump prints every value exactly as "%s: %d%s" and "%s: %.2f%s" would, ties and extremes too.
TEST(StatTableDumpTest, ValuesAreWrittenAsPrintfWritesThem) {
    // Letters end a token, so large and tiny values are written out.
    const char* const kTokens[] = {"0.125", "0.375", "2.675", "-0.004", "-7.5", "1000000000000000000000000000000",
                                   "340282346638528859811704183484516925440", "1000000000000000000000000000000000000000000000",
                                   "0.000000000000000000000000000000000000000000001", "123456789", "-2147483648",
                                   "2147483647", "0"};
    // 0.125 and 0.375 are exact in binary and so are true ties at two decimals, while 2.675 is
    // not. -0.004 rounds to zero but keeps its sign. The expected text comes from snprintf on the
    // value just read, so this compares the formatting and not the parsing.
    for (const char* token : kTokens) {
        SCOPED_TRACE(token);
        std::string dump;
        CXStateReader reader(token, &dump);
        float f = 0;
        ASSERT_TRUE(reader.Float("fValue", f, " \n"));
        char expected[512];
        std::snprintf(expected, sizeof expected, "fValue: %.2f \n", double(f));
        EXPECT_EQ(dump, expected);

        dump.clear();
        // The first reader has used up the token, so the integer pass needs a reader of its own.
        CXStateReader ints(token, &dump);
        int i = 0;
        ASSERT_TRUE(ints.Int("iValue", i, ", "));
        std::snprintf(expected, sizeof expected, "iValue: %d, ", i);
        EXPECT_EQ(dump, expected);
    }
}

// A damaged table loads as before; one line per file names the first fault by row and word.
TEST_F(StatTableTest, DamagedTablesSayOnceWhatWasWrong) {
    const std::string one = EmptyRow(1) + "\n";
    // Puts a word in place of one column, found by its text: " 13 " for column 13 and " N.5 " for
    // the others. It fits neither the other integer columns nor column 69, which has no space
    // after it.
    auto withColumn = [](int iID, int column, const std::string& word) {
        std::string text = ScalarColumns(iID);
        const std::string at = " " + std::to_string(column) + (column == 13 ? " " : ".5 ");
        text.replace(text.find(at), at.size(), " " + word + " ");
        return text;
    };
    // Row 1 is sound in each case, so the fault is reported in row 2. The word quoted for a cut
    // text is the last one read: 40 characters of row 2 end in the first digit of 11.5, hence "1".
    // With two faults the line names the first and adds the number of the rest.
    const struct {
        const char* name;
        std::string text;
        int rows;
        std::string line; // after "CXStateLoader: state_box: "
    } cases[] = {
        {"int past the range", one + "99999999999" + EmptyRow(2).substr(1), 2,
         "row 2, word \"99999999999\": past the int range, read as 2147483647"},
        {"float past the range", one + withColumn(2, 2, "1" + std::string(40, '0')) + " 0 0 0", 2,
         "row 2, word \"1000000000000000000000000000000000000000...\": not a finite number, read as an infinity"},
        {"not a number", one + withColumn(2, 13, "-") + " 0 0 0", 2, "row 2, word \"-\": not a number, read as 0"},
        // Letters vanish between the numbers: the row comes one word short.
        {"NaN", one + withColumn(2, 3, "NaN") + " 0 0 0", 1,
         "row 2, word \"0\": the text ends inside row 2; the row is dropped"},
        {"cut row", one + ScalarColumns(2).substr(0, 40), 1,
         "row 2, word \"1\": the text ends inside row 2; the row is dropped"},
        {"count of 2e9 parts", one + ScalarColumns(2) + " 2000000000 0 0", 1,
         "row 2, word \"0\": the text ends inside row 2; the row is dropped"},
        {"count of 2e9 attacks", one + ScalarColumns(2) + " 0 0 2000000000 1 2 3", 2,
         "row 2, word \"3\": the text ends inside the attacks of row 2; kept with 0"},
        {"count below 0", one + ScalarColumns(2) + " -3 0 0", 2,
         "row 2, word \"-3\": iPartsMax below 0, read as no records"},
        {"two faults", one + "99999999999" + ScalarColumns(2).substr(1) + " -3 0 0", 2,
         "row 2, word \"99999999999\": past the int range, read as 2147483647 (1 more)"},
    };
    for (const auto& c : cases) {
        WriteTable("state_box", c.text);
        CXStateLoader loader;
        loader.SetDumpOutput(nullptr);
        plat::LogCapture log;
        loader.Load("state_box", 3);
        EXPECT_EQ(loader.GetXStateCount(3), c.rows) << c.name;
        // The bare prefix is counted first, so a second line with other wording would fail as
        // well. The next check then compares the text itself.
        EXPECT_EQ(log.Count("CXStateLoader: state_box: "), 1) << c.name;
        EXPECT_EQ(log.Count("CXStateLoader: state_box: " + c.line), 1) << c.name;
    }
    // The value stored is what the conversion always gave.
    WriteTable("state_box", one + "99999999999" + EmptyRow(2).substr(1));
    m_loader.Load("state_box", 3);
    // The id too large for an int was stored as the largest int, and the row can be found under
    // that id.
    EXPECT_NE(m_loader.GetXState(3, INT_MAX), nullptr);
    // A sound table says nothing.
    WriteTable("state_box", formats::WriteStatTable({SampleRow(1), SampleRow(2)}));
    // The capture begins after the damaged load above, so the lines it sees come from the sound
    // table.
    plat::LogCapture log;
    m_loader.Load("state_box", 3);
    EXPECT_FALSE(log.Contains("CXStateLoader: state_box: "));
}
