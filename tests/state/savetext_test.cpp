/*
 * Checks the text form in which a player's saved game travels, from the records in memory to the
 * text and back. CXNetwork gathers the records of a CXFileIO into an XGameUploadDatas, writes that
 * as lines of comma-separated values, reads such a text through CXSaveTextTokenizer, and restores
 * a read record into the CXFileIO. The fixture gives each test its own folder and records; most
 * tests set a few values through its accessors, run one of these steps and compare. The format has
 * no field names, so the order of the tokens alone decides where a value lands.
 */
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "render/CXSystemFilesText.h"
#include "state/CXFileIO.h"
#include "net/CXNetwork.h"
#include "state/CXSaveTextTokenizer.h"
#include "state/SaveTextConstants.h"
#include "support/SourcePath.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <sstream>

using testing_support::TempDir;

namespace {

// Owns one set of save records per test. Tests change them in place, and the next CXNetwork call
// works on the changed values.
class SaveTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is set before CXFileIO is built, so that whatever the records load or save
        // stays inside the test's folder.
        plat::files::SetWritablePath(m_dir.Path());
        m_io = std::make_unique<CXFileIO>();
        // Texts are only written once the device has its user id.
        std::strcpy(Device().strUserID, "me");
    }
    // The writable path is global, so it is put back here, while m_dir still exists; the members
    // are destroyed only after TearDown.
    void TearDown() override { plat::files::Reset(); }

    XGameDataLinks Links() { return {*m_io, 0, 77}; }
    // These accessors return references into the records m_io owns, not copies; an assignment
    // through them changes what is gathered next.
    XGameIO& Game() { return m_io->m_pXFileIOGame->GetClass()->m_XGameIO; }
    CXFileIOGameExt& GameExt() { return *m_io->m_pXFileIOGameExt->GetClass(); }
    CXFileIOOptions& Options() { return *m_io->m_pXFileIOOptions->GetClass(); }
    CXFileIOOptionsExt& Ext() { return *m_io->m_pXFileIOOptionsExt->GetClass(); }
    CXFileIODeviceID& Device() { return *m_io->m_pXFileIODeviceID->GetClass(); }
    CXFileIOBattleShip& Ships() { return *m_io->m_pXFileIOBattleShip->GetClass(); }
    CXFileIOGameEquip& Equip() { return *m_io->m_pXFileIOGameEquip->GetClass(); }

    // A player with a value in every kind of exchanged field.
    void FillKnownPlayer() {
        std::strcpy(Device().strUserID, "u1234abcd");
        std::strcpy(Device().strNickname, "Pilot7");
        Game().fStage[0] = 57;
        // Above the 32-bit range, so a narrowing anywhere on the way to the text or back would
        // show.
        Game().fGold = 3000000000LL;
        Game().fGems = 42;
        Game().fStone = 7;
        Options().fBuyGold = 1200;
        Options().fBuyGems = 30;
        using E = CXFileIOOptionsExt;
        // Each pair is a word offset and its value. The tier is left out on purpose of the checks:
        // the rating 2700 must yield tier 2600 by itself.
        const std::pair<int, int64_t> ext[] = {
            {E::OFS_EXTVALUE104, 5},  {E::OFS_PVPWIN, 11},        {E::OFS_PVPLOSE, 4},     {E::OFS_SPEEDPACKA, 1},
            {E::OFS_NATION, 221},     {E::OFS_EXTVALUE896, 9},    {E::OFS_EXTVALUE680, 8}, {E::OFS_EXTVALUE696, 6},
            {E::OFS_PVPRATING, 2700}, {E::OFS_PVPRATINGMAX, 3100}};
        for (auto [ofs, v] : ext)
            Ext().Word(ofs) = v;
        // Block 1 gets an open slot and block 2 only a type in a closed one, so the deck 2 flag
        // must come out 1 and the deck 3 flag 0.
        GameExt().m_XBattleSlot[1][0] = {1, 50, 9};
        GameExt().m_XBattleSlot[2][7] = {0, 70, 0};
        XPlayerLevelIO& u3 = GameExt().m_XUnits[0][3];
        u3.bOpen = 1;
        u3.fUnitLV = 12;
        u3.iValue08 = 1234; // not exchanged
        // Twenty different levels, 1 to 20, so that a swapped or skipped entry cannot go
        // unnoticed.
        for (int i = 0; i < 20; ++i)
            u3.XPartsLevel[i].fLV = i + 1;
        GameExt().m_XUnits[0][499] = {};
        GameExt().m_XUnits[0][499].bOpen = 1;
        GameExt().m_XUnits[0][499].fUnitLV = 99;
        GameExt().m_XUnits[0][505].fUnitLV = 5; // gathered, not written
        Ships().m_XBattleShips[6].fUnitLV = 3;
        Game().XUnitsB[2].fUnitLV = 4;
        Game().XTableA[0] = {0, 0, 55, 0}; // key 0: written as value 0
        Game().XTableA[1] = {7, 0, 70, 0};
        Game().XTableB[63] = {3, 0, -2, 0};
        Equip().m_XEquipA[0][5].fValue = 9; // key 0, written as stored
        Equip().m_XEquipA[1][10].iKey = 4;
        Equip().m_XEquipA[1][10].fValue = 40;
    }

    TempDir m_dir;
    std::unique_ptr<CXFileIO> m_io;
};

// Reads a text the way a download is read: the first token is taken off here and handed over along
// with the tokenizer, which stands behind it. A text without any token leaves the target
// untouched. With into given, the result is in that record and the returned one is merely a fresh
// record.
std::unique_ptr<XGameUploadDatas> Parse(const std::string& text, XGameUploadDatas* into = nullptr) {
    auto d = std::make_unique<XGameUploadDatas>();
    XGameUploadDatas& target = into ? *into : *d;
    CXSaveTextTokenizer tokens(text);
    if (auto first = tokens.Next(c_strSaveTextNumberDelimiters))
        CXNetwork::SetGameDownloadDatas(target, tokens, *first);
    return d;
}

// The path is built from this source file's place, so golden files are found whatever the working
// directory is.
std::string GoldenPath(const std::string& name) {
    return (testing_support::SourceFolder(__FILE__) / "data" / name).string();
}

// Read as binary, since the comparison is byte for byte. A file that cannot be opened gives an
// empty string, which then fails the comparison.
std::string ReadGolden(const std::string& name) {
    std::ifstream in(GoldenPath(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Cuts at line feeds and keeps empty lines, because the format has some and tests count by index:
// "a\n\nb\n" gives "a", "" and "b". Bytes after the last line feed are not returned but fail the
// expectation below.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    EXPECT_EQ(start, text.size()) << "the text ends with a line feed";
    return lines;
}

// The header of a save text followed by however much of the rest a case needs.
std::string Header(const std::string& userID, const std::string& state, const std::string& nickname) {
    return userID + "\n" + state + ", 5, 6, 7, 8, \n9, 10, 11, \n\n1, 0, 1, 0, \n221, " + nickname +
           "\n12, 13, 14, \n\n";
}

} // namespace

// Compares the whole text first, then single lines, so that a failure also tells which part of the
// format moved.
TEST_F(SaveTextTest, KnownRecordGivesTheGoldenText) {
    FillKnownPlayer();
    std::string text = CXNetwork::SetGameUploadDatas(Links(), nullptr);
    // GAME_WRITE_GOLDEN writes the current code's text instead of comparing; the next run compares.
    if (std::getenv("GAME_WRITE_GOLDEN")) {
        std::ofstream(GoldenPath("savetext_golden.txt"), std::ios::binary) << text;
        GTEST_SKIP() << "golden text written to " << GoldenPath("savetext_golden.txt");
    }
    EXPECT_EQ(text, ReadGolden("savetext_golden.txt"));

    std::vector<std::string> lines = Lines(text);
    // 138 + 40 + 8 gives 186 lines. This is an ASSERT because the checks below index into the
    // vector.
    ASSERT_EQ(lines.size(), 138u + 5 * 8 + 8);
    EXPECT_EQ(lines[0], "u1234abcd");
    EXPECT_EQ(lines[1], "1, 57, 3000000000, 42, 7, ");
    EXPECT_EQ(lines[5], "221, Pilot7");
    EXPECT_EQ(lines[6], "11, 4, 77, ");
    // A deck slot is written as its open flag and its type; the third word of the slot is missing
    // here.
    EXPECT_EQ(lines[8].substr(0, 20), "(1, 62,), (1, -1,), ");
    const std::string emptyUnit = "(0, 0, (0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,)), ";
    EXPECT_EQ(lines[14].substr(0, emptyUnit.size()), emptyUnit);
    // Units share one line, and the three before unit 3 are empty, so skipping three times the
    // length of an empty unit lands on it: open, level 12, then levels 1, 2 and so on.
    EXPECT_EQ(lines[14].substr(3 * emptyUnit.size(), 12), "(1, 12, (1,2");
    EXPECT_EQ(lines.back(), "3100, ");
}

// Takes the same records along two ways, gathered directly and through the text, and expects equal
// values. Members that do not travel are checked against zero instead.
TEST_F(SaveTextTest, WriterAndReaderAgreeOnEveryExchangedMember) {
    FillKnownPlayer();
    auto gathered = std::make_unique<XGameUploadDatas>();
    CXNetwork::SetGameLoadDatas(Links(), *gathered);
    auto d = Parse(CXNetwork::SetGameUploadDatas(Links(), nullptr));

    EXPECT_EQ(d->strUserID, "u1234abcd");
    EXPECT_EQ(d->strNickname, "Pilot7");
    EXPECT_EQ(d->iState, 1);
    EXPECT_EQ(d->fGold, 3000000000LL);
    EXPECT_EQ(d->fStage, 57);
    // Derived from the rating 2700, since no tier was set in the records.
    EXPECT_EQ(d->iPVPTier, 2600);
    EXPECT_EQ(d->bDeck2, 1); // deck block 1 has an open slot
    EXPECT_EQ(d->bDeck3, 0);
    // Compares all bytes of a record, so a value that slipped into a member nobody lists here
    // fails too, such as the 1234 in iValue08.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // The members differ in width, and one list needs one pair type, hence the casts to int64_t in
    // the last rows.
    for (auto [mine, theirs] : {std::pair(gathered->fStage, d->fStage),
                                {gathered->fGems, d->fGems},
                                {gathered->fStone, d->fStone},
                                {gathered->fBuyGold, d->fBuyGold},
                                {gathered->fBuyGems, d->fBuyGems},
                                {gathered->fExtValue104, d->fExtValue104},
                                {gathered->fPVPWin, d->fPVPWin},
                                {gathered->fPVPLose, d->fPVPLose},
                                {gathered->fRankingScore, d->fRankingScore},
                                {gathered->fExtValue896, d->fExtValue896},
                                {gathered->fExtValue680, d->fExtValue680},
                                {gathered->fExtValue696, d->fExtValue696},
                                {gathered->fPVPRating, d->fPVPRating},
                                {gathered->fPVPRatingMax, d->fPVPRatingMax},
                                {int64_t(gathered->iSpeedPackA), int64_t(d->iSpeedPackA)},
                                {int64_t(gathered->iNation), int64_t(d->iNation)},
                                {int64_t(gathered->iBattleShip), int64_t(d->iBattleShip)},
                                {int64_t(gathered->iSoundVolume), int64_t(d->iSoundVolume)},
                                {int64_t(gathered->iMusicVolume), int64_t(d->iMusicVolume)}})
        EXPECT_EQ(mine, theirs);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(d->XDeck1[i].bOpen, gathered->XDeck1[i].bOpen);
        EXPECT_EQ(d->XDeck2[i].iType, gathered->XDeck2[i].iType);
        EXPECT_EQ(d->XDeck3[i].iType, gathered->XDeck3[i].iType);
        EXPECT_EQ(d->XDeck2[i].iValue, 0); // the third word does not travel
    }
    // Units: bOpen, level and the twenty upgrade levels, nothing else, and only the first 500.
    XPlayerLevelIO expected = {};
    // Built from zero, so everything not set here must have arrived as zero.
    expected.bOpen = 1;
    expected.fUnitLV = 12;
    for (int i = 0; i < 20; ++i)
        expected.XPartsLevel[i].fLV = i + 1;
    EXPECT_TRUE(same(d->XUnits[3], expected));
    EXPECT_EQ(d->XUnits[499].fUnitLV, 99);
    // The record held 5 here, but the text ends at unit 499.
    EXPECT_EQ(d->XUnits[505].fUnitLV, 0);
    EXPECT_EQ(d->XUnits[17].bOpen, 1);
    EXPECT_EQ(d->XBattleShips[6].fUnitLV, 3);
    EXPECT_EQ(d->XBattleShips[6].bOpen, 1);
    EXPECT_EQ(d->XUnitsB[2].fUnitLV, 4);
    EXPECT_EQ(d->XUnitsB[2].bOpen, 1);
    // The 55 stored under key 0 is gone, while the equipment entry checked below keeps its 9
    // although its key is 0.
    EXPECT_TRUE(same(d->XTableA[0], XGameTableEntry{}));
    EXPECT_TRUE(same(d->XTableA[1], (XGameTableEntry{7, 0, 70, 0})));
    EXPECT_TRUE(same(d->XTableB[63], (XGameTableEntry{3, 0, -2, 0})));
    EXPECT_EQ(d->XEquipA[5].fValue, 9);
    EXPECT_EQ(d->XEquipB[10].iKey, 4);
    EXPECT_EQ(d->XEquipB[10].fValue, 40);
}

// The ranking text separates its fields with bars, so a bar inside the nickname would move all
// fields behind it.
TEST_F(SaveTextTest, RankingTextReplacesBarsInTheNickname) {
    std::strcpy(Device().strNickname, "Ace|One");
    Ext().Word(CXFileIOOptionsExt::OFS_NATION) = 221;
    XGameUploadExt ext{12.5f, 0.0f};
    EXPECT_EQ(CXNetwork::SetGameUploadRankings(Links(), &ext), "12.5|0|221|Ace_One|0|0|0|0|0|0|");
    // A blank is dropped and a colon becomes an underscore, which turns "A b:c" into "Ab_c".
    std::strcpy(Device().strNickname, "A b:c");
    Ext().Word(CXFileIOOptionsExt::OFS_PVPRATING) = 1600;
    // Six significant digits are written, so 1234567 becomes 1.23457e+06.
    ext = {1234567.0f, -2.0f};
    // The 1500 before the rating 1600 is the tier derived from it.
    EXPECT_EQ(CXNetwork::SetGameUploadRankings(Links(), &ext), "1.23457e+06|-2|221|Ab_c|0|0|1500|1600|0|0|");
    EXPECT_EQ(CXNetwork::SetGameUploadRankings(Links(), nullptr), "");
}

TEST_F(SaveTextTest, RankingTextKeepsItsPointUnderADecimalCommaLocale) {
    // The hosting process may switch the numeric locale (a Java VM does); the server reads '.'.
    const std::string build = "localedef -i de_DE -f UTF-8 " + m_dir.File("de_DE.UTF-8") + " >/dev/null 2>&1";
    // The locale is compiled into the test's folder, so none has to be installed; where that fails
    // the test is skipped.
    if (std::system(build.c_str()) != 0) GTEST_SKIP() << "no locale with a decimal comma can be built here";
    // Has to come before setlocale, which looks in this folder for the locale just built.
    setenv("LOCPATH", m_dir.Path().c_str(), 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    // Proves that the comma is in force. Without this check the test would pass under any locale
    // that uses a point.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%g", 12.5);
    ASSERT_STREQ(probe, "12,5");
    XGameUploadExt ext{12.5f, 0.25f};
    std::string text = CXNetwork::SetGameUploadRankings(Links(), &ext);
    // The numeric locale belongs to the whole process, so it is switched back before anything else
    // formats a number.
    std::setlocale(LC_NUMERIC, "C");
    // Eight characters reach just past the second point, so both values are covered.
    EXPECT_EQ(text.substr(0, 8), "12.5|0.2");
}

// Covers two things the writer works out itself: the VIP flag, which it stores back into the
// options, and the ranking score it takes from the passed scores.
TEST_F(SaveTextTest, WriterVIPRuleAndRankingScore) {
    struct Case {
        // Either 50000 gold or 500 gems bought is enough, and so is pack B alone. 49999 and 499
        // together are not, so the two amounts are not added up.
        int64_t buyGold, buyGems, packA, packB, vip;
    } cases[] = {{50000, 0, 0, 0, 1}, {49999, 499, 0, 0, 0}, {0, 500, 0, 0, 1}, {0, 0, 0, 1, 1}};
    for (const Case& c : cases) {
        // Cleared each round, or the 1 of the first case could hide a wrong result in a later one.
        Options().bVIP = 0;
        Options().fBuyGold = c.buyGold;
        Options().fBuyGems = c.buyGems;
        Ext().Word(CXFileIOOptionsExt::OFS_SPEEDPACKA) = c.packA;
        Ext().Word(CXFileIOOptionsExt::OFS_SPEEDPACKB) = c.packB;
        // Called for its effect on bVIP; the text is dropped.
        CXNetwork::SetGameUploadDatas(Links(), nullptr);
        EXPECT_EQ(Options().bVIP, c.vip) << c.buyGold << " " << c.buyGems;
    }
    // The fraction is cut off, not rounded: 250.9 gives 250.
    XGameUploadExt score{250.9f, 0.0f};
    EXPECT_EQ(Parse(CXNetwork::SetGameUploadDatas(Links(), &score))->fRankingScore, 250);
    // A first value of 0 counts as no score, so the 77 from Links is written; the 7 in second
    // place is not used for it.
    XGameUploadExt second{0.0f, 7.0f};
    EXPECT_EQ(Parse(CXNetwork::SetGameUploadDatas(Links(), &second))->fRankingScore, 77);
    // Beyond 64 bits the score is held at the largest value.
    XGameUploadExt huge{1e30f, 0.0f};
    EXPECT_EQ(Parse(CXNetwork::SetGameUploadDatas(Links(), &huge))->fRankingScore, std::numeric_limits<int64_t>::max());
    XGameUploadExt nearLimit{9.21e18f, 0.0f}; // still inside the 64-bit range
    EXPECT_EQ(Parse(CXNetwork::SetGameUploadDatas(Links(), &nearLimit))->fRankingScore, static_cast<int64_t>(9.21e18f));
}

TEST_F(SaveTextTest, GatheringGivesAnEmptyNicknameADefaultAndSavesIt) {
    std::strcpy(Device().strUserID, "player9");
    const std::string generated = CXSystemFilesText::GetGenerateNickname("player9");
    // rfind with position 0 only tests the start of the string.
    ASSERT_EQ(generated.rfind("Commander_", 0), 0u);
    auto d = std::make_unique<XGameUploadDatas>();
    CXNetwork::SetGameLoadDatas(Links(), *d);
    EXPECT_EQ(d->strNickname, generated);
    // A second CXFileIO sees only what is on disk, so this proves the generated name was saved and
    // not just set in memory.
    CXFileIO reread;
    reread.m_pXFileIODeviceID->OnLoad();
    EXPECT_EQ(reread.m_pXFileIODeviceID->GetClass()->strNickname, generated);

    // With this id only the id itself is gathered: the 5 gold stay out, and the nickname left in d
    // by the first call is cleared.
    std::strcpy(Device().strUserID, "_example");
    Game().fGold = 5;
    CXNetwork::SetGameLoadDatas(Links(), *d);
    EXPECT_EQ(d->strUserID, "_example");
    EXPECT_EQ(d->fGold, 0);
    EXPECT_EQ(d->iState, 0);
    EXPECT_TRUE(d->strNickname.empty());
}

// Restoring corrects and derives values on the way into the records, so the test spoils a gathered
// record and looks at what arrives.
TEST_F(SaveTextTest, RestoreAppliesItsRules) {
    auto d = std::make_unique<XGameUploadDatas>();
    CXNetwork::SetGameLoadDatas(Links(), *d);
    // Held at 99999, in the records and in d itself, and the tier follows from the held value.
    d->fPVPRating = 150000;
    d->XDeck2[3].bOpen = 1;
    // Entry 19 is worked out from the entries before it. Levels 3 and 2 in entries 12 and 11 give
    // value 1.0 and level 1; unit 5, where only entry 12 is set to 2, gets 1.0 but level 0.
    XPartsLevelEntry* parts = d->XUnits[4].XPartsLevel;
    parts[12].fLV = 3;
    parts[11].fLV = 2;
    d->XUnits[5].XPartsLevel[12].fLV = 2;
    d->iSpeedPackA = 1;
    d->iSpeedPackB = 1;
    // Cut to 127 characters.
    d->strNickname = std::string(200, 'n');
    CXNetwork::SetGameSaveDatas(Links(), *d);
    using E = CXFileIOOptionsExt;
    EXPECT_EQ(Ext().Word(E::OFS_PVPRATING), 99999);
    EXPECT_EQ(d->fPVPRating, 99999);
    EXPECT_EQ(Ext().Word(E::OFS_PVPTIER), 3200);
    EXPECT_EQ(Ext().Word(E::OFS_DECK2), 1);
    EXPECT_EQ(Ext().Word(E::OFS_DECK2COUNT), 3);
    EXPECT_EQ(Ext().Word(E::OFS_SPEEDOPTION), 2);
    const XPartsLevelEntry& costume = GameExt().m_XUnits[0][4].XPartsLevel[19];
    EXPECT_EQ(costume.GetValueFloat(), 1.0f);
    EXPECT_EQ(costume.fLV, 1);
    EXPECT_EQ(GameExt().m_XUnits[0][5].XPartsLevel[19].GetValueFloat(), 1.0f);
    EXPECT_EQ(GameExt().m_XUnits[0][5].XPartsLevel[19].fLV, 0);
    EXPECT_EQ(std::strlen(Device().strNickname), 127u);

    // The tier in d is not trusted: with 0 there, 2700 still gives 2600.
    d->fPVPRating = 2700;
    d->iPVPTier = 0;
    CXNetwork::SetGameSaveDatas(Links(), *d);
    EXPECT_EQ(Ext().Word(E::OFS_PVPTIER), 2600);
}

// A text may end anywhere. What was read up to that point is stored and all else in the record
// keeps its value, which the test makes visible with marker values.
TEST_F(SaveTextTest, ReaderStopsWhereTheTextStops) {
    struct Case {
        const char* name;
        std::string text;
        int32_t state;
        int64_t gold;      // 99 = kept
        int32_t slot1Open; // 4 = kept
    } cases[] = {
        {"negative state", "id9, -1, 5, 6, 7, 8", -1, 99, 4},
        {"after line 7", Header("id9", "1", "Nick"), 1, 6, 4},
        {"inside deck 1", Header("id9", "1", "Nick") + "(1, 62,), (1,", 1, 6, 1},
        {"zero byte after line 7", Header("id9", "1", "Nick") + std::string(1, '\0') + "(1, 62,), (1, 5,), ", 1, 6, 4},
    };
    // "inside deck 1" ends after the open flag of slot 1, so the flag becomes 1 while the type
    // keeps its 4. A negative state ends reading at once, and a zero byte ends the text although
    // valid slots follow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = std::make_unique<XGameUploadDatas>();
        d->fGold = 99;
        d->XDeck1[1] = {4, 4, 4};
        d->XUnits[0].fUnitLV = 9;
        Parse(c.text, d.get());
        EXPECT_EQ(d->strUserID, "id9");
        EXPECT_EQ(d->iState, c.state);
        EXPECT_EQ(d->fGold, c.gold);
        EXPECT_EQ(d->XDeck1[1].bOpen, c.slot1Open);
        EXPECT_EQ(d->XDeck1[1].iType, 4);
        EXPECT_EQ(d->XUnits[0].fUnitLV, 9);
        if (c.state > 0) {
            EXPECT_EQ(d->strNickname, "Nick");
            EXPECT_EQ(d->fRankingScore, 14);
        }
    }
}

TEST_F(SaveTextTest, NicknameWithABlankShiftsTheNumbers) {
    // The blank splits the name into two tokens. "Who" is taken as the wins and reads as 0, and
    // the 12 meant for them becomes the losses.
    auto d = Parse(Header("id9", "1", "Dr. Who"));
    EXPECT_EQ(d->strNickname, "Dr.");
    EXPECT_EQ(d->fPVPWin, 0); // "Who" is no number
    EXPECT_EQ(d->fPVPLose, 12);
}

TEST_F(SaveTextTest, HugeNumbersSaturateAndTextsAreBounded) {
    // Longer than the 127 bytes a text field may hold.
    std::string longID(300, 'i');
    std::string longName = std::string(126, 'n') + "\xC3\xA9" + "tail"; // a two-byte character across byte 127
    std::string text = longID + "\n1, 99999999999999999999, -99999999999999999999, 3000000000, 8, \n9, 10, 11, \n\n" +
                       "1, 0, 1, 0, \n99999999999, " + longName + "\n12, 13, 14, \n\n";
    auto d = Parse(text);
    EXPECT_EQ(d->strUserID.size(), 127u);
    EXPECT_EQ(d->fStage, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(d->fGold, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(d->fGems, 3000000000LL);
    EXPECT_EQ(d->iNation, std::numeric_limits<int32_t>::max());
    // The cut at 127 would fall inside the two-byte character, so the character is left out whole
    // and 126 bytes remain.
    EXPECT_EQ(d->strNickname, std::string(126, 'n'));
    // Still in step: the cut-off rest of the name was not taken for the next token.
    EXPECT_EQ(d->fPVPWin, 12);

    // Leading digits count and the rest is ignored; without a digit the result is 0. The two
    // limits themselves must pass unchanged.
    for (auto [token, value] : {std::pair<const char*, int64_t>{"42abc", 42},
                                {"abc", 0},
                                {"-7", -7},
                                {"+8", 8},
                                {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
                                {"9223372036854775807", std::numeric_limits<int64_t>::max()},
                                {"-", 0}})
        EXPECT_EQ(CXSaveTextTokenizer::ToInt64(token), value) << token;
    EXPECT_EQ(CXSaveTextTokenizer::ToInt32("-3000000000"), std::numeric_limits<int32_t>::min());
}

TEST_F(SaveTextTest, StrayBytesAreReadWithoutHarm) {
    // A fixed seed, so a failing round can be repeated.
    std::mt19937 rng(4);
    std::string good = CXNetwork::SetGameUploadDatas(Links(), nullptr);
    for (int round = 0; round < 40; ++round) {
        std::string text = good.substr(0, rng() % good.size());
        for (int i = 0; i < 200; ++i)
            text[rng() % text.size()] = static_cast<char>(rng());
        auto d = std::make_unique<XGameUploadDatas>();
        CXNetwork::SetUserIDGamePVP(text, *d);
        // The length limit has to hold for damaged texts as well.
        EXPECT_LE(d->strUserID.size(), XGameUploadDatas::TEXT_MAX);
        EXPECT_LE(d->strNickname.size(), XGameUploadDatas::TEXT_MAX);
    }
    // Bytes with no structure at all; here it is enough that the call returns.
    std::string binary(5000, '\0');
    for (char& c : binary)
        c = static_cast<char>(rng());
    auto d = std::make_unique<XGameUploadDatas>();
    CXNetwork::SetUserIDGamePVP(binary, *d);
}

TEST_F(SaveTextTest, OtherPlayersTextFillsTheRecord) {
    auto d = std::make_unique<XGameUploadDatas>();
    d->bLoaded = 0;
    d->fGold = 3;
    CXNetwork::SetUserIDGamePVP("", *d);
    // Made of delimiters only, so like the empty text it has no token, and the record stays as it
    // was, bLoaded included.
    CXNetwork::SetUserIDGamePVP(" ,\n(", *d);
    EXPECT_EQ(d->fGold, 3);
    EXPECT_EQ(d->bLoaded, 0);

    std::strcpy(Device().strUserID, "zed");
    std::strcpy(Device().strNickname, "Zed");
    Game().fGold = 1000;
    std::string text = CXNetwork::SetGameUploadDatas(Links(), nullptr);
    CXNetwork::SetUserIDGamePVP(text, *d);
    EXPECT_EQ(d->strUserID, "zed");
    EXPECT_EQ(d->fGold, 1000);
    EXPECT_EQ(d->bLoaded, 1);

    // A text written with an empty nickname field takes the next token; one ending there gets a default.
    auto e = std::make_unique<XGameUploadDatas>();
    CXNetwork::SetUserIDGamePVP("p1\n1, 2, 3, 4, 5, \n6, 7, 8, \n\n0, 0, 0, 0, \n7, ", *e);
    EXPECT_EQ(e->strNickname, CXSystemFilesText::GetGenerateNickname("p1"));
    EXPECT_EQ(e->iNation, 7);
}

TEST_F(SaveTextTest, AFurtherRecordAfterAHundredTokensOverwritesOrEnds) {
    // Written before the gold is set, so this record carries gold 0 and can be told from the
    // second one with 321.
    std::string one = CXNetwork::SetGameUploadDatas(Links(), nullptr);
    std::string gap;
    for (int i = 0; i < 100; ++i)
        gap += "0 ";
    Game().fGold = 321;
    std::strcpy(Device().strUserID, "second");
    std::string two = CXNetwork::SetGameUploadDatas(Links(), nullptr);
    // Reading goes on behind a complete record: after a hundred more tokens, a second record
    // replaces the first.
    auto d = Parse(one + gap + two);
    EXPECT_EQ(d->strUserID, "second");
    EXPECT_EQ(d->fGold, 321);

    plat::LogCapture log;
    // A "#" where the second record would begin ends reading instead. It is logged once, and the
    // gold stays at the 0 of the first record.
    auto e = Parse(one + gap + "# " + two);
    EXPECT_EQ(log.Count("#end "), 1);
    EXPECT_EQ(e->fGold, 0);
}
