// The nation change window over a real lobby scene: its pages, the grid, the stored nation, the reset
// of the PVP choice and the uploads at closing.
#include "ui/lobby/arcade/ArcadeFixture.h"

#include "platform/Screenshot.h"
#include "state/CXGameUIGameServer.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

using arcade_test::ArcadeTest;

namespace {

constexpr float kPrevX = 120, kNextX = 1016, kArrowY = 320;
constexpr float kCloseX = 945, kCloseY = 75;

class NationChangeTest : public ArcadeTest {
protected:
    CXGameUIScene& OpenNation(int stored) {
        Stored() = stored;
        CXGameUIScene& s = ArcadeLobby();
        s.m_iNationChange = 1;
        Step();
        return s;
    }
    int64_t& Stored() { return ExtWord(CXFileIOOptionsExt::OFS_NATION); }
    // The flag of nation n on its page.
    static PVRTVec2 Flag(int n) { return PVRTVec2(267.0f + 60 * (n % 11), 85.0f + 47 * ((n / 11) % 11)); }
    void TapFlag(int n) {
        Tap(Flag(n).x, Flag(n).y);
        Step();
    }
    void TapAt(float x, float y) {
        Tap(x, y);
        Step(); // a button takes a new press one frame after its click
    }
    size_t Posts(const std::string& folder, size_t from) const {
        size_t n = 0;
        for (size_t i = from; i < sent.size(); ++i)
            if (sent[i].request.method == plat::HttpMethod::Post && sent[i].request.url.find(folder) != std::string::npos) ++n;
        return n;
    }
};

} // namespace

TEST_F(NationChangeTest, OpensOnThePageOfTheStoredNation) {
    struct Case {
        int stored, page, afterNext;
    };
    const Case cases[] = {
        {130, 1, 0}, {121, 1, 0}, {120, 0, 1}, {234, 1, 0},
        {242, 2, 1},  // a damaged record: a page without flags, either arrow leads to page 1
        {-5, 0, 1},
        {-200, -1, 0}, // signed division: page -1, whose cells are no nations
    };
    for (const Case& c : cases) {
        CXGameUIScene& s = OpenNation(c.stored);
        EXPECT_EQ(s.m_iNationPage, c.page) << c.stored;
        EXPECT_EQ(s.m_iNationChange, 2) << c.stored;
        TapAt(kNextX, kArrowY);
        EXPECT_EQ(s.m_iNationPage, c.afterNext) << c.stored;
    }
    // Page -1 again: its cells store nothing.
    CXGameUIScene& s = OpenNation(-200);
    TapFlag(0);
    EXPECT_EQ(Stored(), -200);
    TapAt(kPrevX, kArrowY);
    EXPECT_EQ(s.m_iNationPage, 0) << "-1 - 1 is below 0: the page goes up instead";
    // Page 2: the previous arrow also leads to page 1.
    CXGameUIScene& t = OpenNation(242);
    TapAt(kPrevX, kArrowY);
    EXPECT_EQ(t.m_iNationPage, 1);
}

TEST_F(NationChangeTest, GridCellsStoreTheirNationAtByteEightyAndInSlotZero) {
    Audible(101);
    CXGameUIScene& s = OpenNation(0);
    int plays = Plays();
    TapFlag(57);
    EXPECT_EQ(Stored(), 57);
    EXPECT_EQ(Data().m_tGamePVPPlayer[0].iNation, 57);
    EXPECT_EQ(Plays(), plays + 1);
    // Page 1: its last row holds 231..234; the cells beside them are empty.
    TapAt(kNextX, kArrowY);
    ASSERT_EQ(s.m_iNationPage, 1);
    TapFlag(231);
    EXPECT_EQ(Stored(), 231);
    TapFlag(234);
    EXPECT_EQ(Stored(), 234);
    plays = Plays();
    Tap(Flag(234).x + 60, Flag(234).y); // where 235 would be
    Step();
    EXPECT_EQ(Stored(), 234);
    EXPECT_EQ(Plays(), plays);
    // Two touches in one row: the first cell counts; a touch in a later row is tested as well.
    Touch(TOUCH_PHASE_BEGAN, Flag(121).x, Flag(121).y);
    Touch(TOUCH_PHASE_BEGAN, Flag(122).x, Flag(122).y);
    Step();
    EXPECT_EQ(Stored(), 121);
    Touch(TOUCH_PHASE_BEGAN, Flag(123).x, Flag(123).y);
    Touch(TOUCH_PHASE_BEGAN, Flag(132).x, Flag(132).y);
    Step();
    EXPECT_EQ(Stored(), 132);
    ReloadFromDisk();
    EXPECT_EQ(Stored(), 132);
    EXPECT_EQ(IO().m_pXFileIOOptionsExt->m_pClass->Word(80), 132);
}

TEST_F(NationChangeTest, ANewNationResetsThePVPChoiceAndClosingUploadsOnce) {
    CXGameUIScene& s = OpenNation(7);
    auto fill = [&] {
        s.CreateRanking(1);
        s.CreateRanking(4);
        s.m_iPVPFriendsSlot = 3;
        s.m_strSearchText = "Rival";
        s.m_iMatchValue = 2;
    };
    fill();
    size_t before = sent.size();
    TapFlag(7); // the stored nation: saved again, nothing reset
    EXPECT_EQ(s.m_tGameRankingList[1].size(), 1u);
    EXPECT_EQ(s.m_iPVPFriendsSlot, 3);
    EXPECT_EQ(s.m_strSearchText, "Rival");
    EXPECT_EQ(sent.size(), before);
    TapFlag(8);
    EXPECT_TRUE(s.m_tGameRankingList[1].empty());
    EXPECT_TRUE(s.m_tGameRankingList[4].empty());
    EXPECT_EQ(s.m_iPVPFriendsSlot, 0);
    EXPECT_TRUE(s.m_strSearchText.empty()) << "the selected opponent's name";
    EXPECT_EQ(s.m_iMatchValue, 0);
    EXPECT_EQ(s.m_iVSModeMatch, 1);
    EXPECT_EQ(sent.size(), before + 1) << "a new opponent search";
    fill();
    TapFlag(9);
    EXPECT_TRUE(s.m_tGameRankingList[1].empty());
    EXPECT_EQ(sent.size(), before + 2);
    EXPECT_EQ(Stored(), 9);
    // Nothing is uploaded while the window is open; closing uploads the save and both scores once.
    EXPECT_EQ(Posts("/", 0), 0u);
    before = sent.size();
    TapAt(kCloseX, kCloseY);
    EXPECT_EQ(s.m_iNationChange, 0);
    EXPECT_EQ(Posts("update/", before), 1u);
    EXPECT_EQ(Posts("stage01/", before), 1u);
    EXPECT_EQ(Posts("pvp01/", before), 1u);
    EXPECT_EQ(sent.size(), before + 3);
    // The list mode 2 keeps the PVP choice.
    ExtWord(30 * 16) = 2;
    CXGameUIScene& t = OpenNation(9);
    t.CreateRanking(1);
    TapFlag(10);
    EXPECT_EQ(t.m_tGameRankingList[1].size(), 1u);
    EXPECT_EQ(Stored(), 10);
}

TEST_F(NationChangeTest, TheFlagSheetStaysForThePVPLobbyAndTheBackKeyCloses) {
    CXGameUIScene& s = OpenNation(3);
    ASSERT_NE(s.m_pXSpriteUI[62], nullptr);
    s.m_bOpenPVP = 1; // opened from the PVP lobby's flag
    Back();
    Step();
    EXPECT_EQ(s.m_iNationChange, 0);
    EXPECT_NE(s.m_pXSpriteUI[62], nullptr);
    EXPECT_EQ(s.m_pXSpriteUI[22], nullptr);
    s.m_bOpenPVP = 0;
    s.m_iNationChange = 1;
    Step();
    TapAt(kCloseX, kCloseY);
    EXPECT_EQ(s.m_iNationChange, 0);
    EXPECT_EQ(s.m_pXSpriteUI[62], nullptr) << "neither the PVP lobby nor the friends window is open";
}

TEST_F(NationChangeTest, BothPagesDrawTheirFlags) {
    testing_support::TempDir shots;
    OpenNation(5);
    Step();
    for (const char* name : {"nation_page0.png", "nation_page1.png"}) {
        const std::string path = shots.File(name);
        ASSERT_TRUE(plat::SaveScreenshot(path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u) << name;
        if (const char* dir = std::getenv("LOBBY_WINDOW_SHOTS")) plat::SaveScreenshot(std::string(dir) + "/" + name);
        TapAt(kNextX, kArrowY);
        Step();
    }
}
