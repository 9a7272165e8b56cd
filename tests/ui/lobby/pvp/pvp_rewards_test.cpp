// The PVP lobby's rewards: the tier-up gold, the supply after three wins in a row, the season reward
// and its information window; what they grant is found in the game record on disk.
#include "PVPLobbyFixture.h"

#include "state/CXFileIOOptionsExt.h"

using namespace pvp_lobby_test;

namespace {

class PVPLobbyRewardsTest : public PVPLobbyTest {
protected:
    XGameIO& OnDiskGame() {
        plat::files::SaveWriter::Get().Wait();
        IO().m_pXFileIOGame->OnLoad();
        return Game();
    }
    int64_t Items(const XGameTableEntry (&table)[128]) {
        int64_t n = 0;
        for (const XGameTableEntry& e : table) n += e.fValue;
        return n;
    }
    // The screen centre: inside the reward windows' panels too.
    void TapAnywhere() { Touch(1, PVRTVec2(568, 320)); }
    XGamePvPSeasonInfo& Season() { return CXGameUIScene::m_tXGamePvPSeasonInfo; }
};

TEST_F(PVPLobbyRewardsTest, AWinWithANewBestTierAndAStreakOfThreePaysTierGoldThenTheSupply) {
    using namespace pvp_lobby;
    // A win in tier 1 that reaches tier 2 with the third win in a row.
    SetWord(OFS_OPTIONSEXT_PVP_SCORE, 980);
    SetWord(OFS_OPTIONSEXT_PVP_TIER_FLOOR, 500);
    SetWord(OFS_OPTIONSEXT_PVP_TIER, 1);
    SetWord(OFS_OPTIONSEXT_PVP_BEST_TIER_FLOOR, 500);
    Play().m_iGamePvPWinCount = 2;
    Play().m_iGamePvPSupply = 2;
    Stage().SetPvPClearWin();
    ASSERT_EQ(Play().m_iPVPNewBestTierFloor, 1000);
    ASSERT_EQ(Play().m_iGamePvPSupply, 3);
    const int64_t gold = Game().fGold, gems = Game().fGems;
    const int64_t items = Items(Game().XTableA) + Items(Game().XTableB);

    Open();
    // The notice holds every button and the supply; touches in its first 30 frames collect nothing.
    for (int i = 0; i < 30; ++i) {
        TapAnywhere();
        Step();
    }
    EXPECT_EQ(Game().fGold, gold);
    EXPECT_EQ(Scene().m_iOpenBattlePvPSupplyReward, 0) << "the supply waits for the notice";
    EXPECT_NE(Scene().m_bOpenPVP, 0) << "the close button is off too";
    TapAnywhere();
    Step();
    EXPECT_EQ(Play().m_iPVPNewBestTierFloor, 0);
    EXPECT_EQ(OnDiskGame().fGold, gold + 300) << "tier 2's gold, saved with it";
    std::srand(4);
    Step();
    EXPECT_EQ(Scene().m_iOpenBattlePvPSupplyReward, 1);
    EXPECT_EQ(Play().m_iGamePvPSupply, 0);
    const XGameIO& disk = OnDiskGame();
    const bool gemSupply = Scene().m_fBattlePvPSupplyGems != 0;
    EXPECT_EQ(disk.fGems, gems + (gemSupply ? 30 : 0));
    EXPECT_EQ(Items(disk.XTableA) + Items(disk.XTableB), items + (gemSupply ? 0 : 1));
}

TEST_F(PVPLobbyRewardsTest, SupplyTableEdges) {
    // The supply of every first and second roll as the table gives them.
    auto booster = [](int r2) {
        static const int ids[] = {278, 278, 271, 271, 272, 272, 269, 269, 274, 273,
                                  276, 275, 278, 271, 272, 269, 274, 273, 276, 275};
        return ids[r2 / 5];
    };
    auto defence = [](int r2) { return r2 < 30 ? 296 : r2 < 60 ? 297 : r2 < 80 ? 298 : r2 < 90 ? 302 : r2 < 95 ? 303 : 304; };
    bool seen[3] = {};
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::srand(seed);
        const int r1 = std::rand() % 100;
        const int r2 = std::rand() % 100;
        const int expected = r1 < 20 ? 0 : r1 < 70 ? booster(r2) : defence(r2);
        seen[r1 < 20 ? 0 : r1 < 70 ? 1 : 2] = true;
        Scene().m_iOpenBattlePvPSupplyReward = 0;
        Play().m_iGamePvPSupply = 3;
        std::srand(seed);
        Scene().MoveBattlePvPSupplyReward();
        ASSERT_EQ(static_cast<int>(Scene().m_fBattlePvPSupplyItemID), expected) << seed << " " << r1 << " " << r2;
        ASSERT_EQ(Scene().m_fBattlePvPSupplyGems, expected == 0 ? 30.0f : 0.0f) << seed;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(PVPLobbyRewardsTest, SupplyShowEndsByATouchFromFrame60OrAfter270Frames) {
    Play().m_iGamePvPSupply = 3;
    Scene().MoveBattlePvPSupplyReward();
    ASSERT_EQ(Scene().m_iOpenBattlePvPSupplyReward, 1);
    while (Scene().m_iOpenBattlePvPSupplyReward < 29) Scene().MoveBattlePvPSupplyReward();
    TapAnywhere();
    Scene().MoveBattlePvPSupplyReward();
    Mouse().Release();
    EXPECT_EQ(Scene().m_iOpenBattlePvPSupplyReward, 31) << "a touch on frame 30 only counts on";
    while (Scene().m_iOpenBattlePvPSupplyReward < 59) Scene().MoveBattlePvPSupplyReward();
    TapAnywhere();
    Scene().MoveBattlePvPSupplyReward();
    Mouse().Release();
    EXPECT_EQ(Scene().m_iOpenBattlePvPSupplyReward, 0) << "ended on frame 60";
    // Untouched: shown on 270 frames, then gone; nothing starts again without three new wins.
    Play().m_iGamePvPSupply = 3;
    int shown = 0;
    for (int i = 0; i < 400; ++i) {
        Scene().MoveBattlePvPSupplyReward();
        const int c = Scene().m_iOpenBattlePvPSupplyReward;
        if (c >= 1 && c <= 270) ++shown;
    }
    EXPECT_EQ(shown, 270);
    EXPECT_EQ(Scene().m_iOpenBattlePvPSupplyReward, 0);
}

TEST_F(PVPLobbyRewardsTest, SeasonClaimsByTier) {
    const struct {
        int tier, bonus;
        int64_t gems, gold, boosters, defences;
        int count269;
    } cases[] = {{0, 0, 50, 10000, 0, 0, 0}, {0, 800, 850, 10000, 0, 0, 0}, {6, 3500, 5500, 500000, 15, 10, 4}};
    for (const auto& c : cases) {
        for (auto& e : Game().XTableA) e = XGameTableEntry{};
        for (auto& e : Game().XTableB) e = XGameTableEntry{};
        const int64_t gems = Game().fGems, gold = Game().fGold;
        Season().m_iPVPSeasonTier = c.tier;
        Season().m_iPVPSeasonRankBonus = c.bonus;
        Season().m_iPVPSeasonRankPosition = 3;
        Scene().m_iOpenBattlePvPSeasonReward = 1;
        Scene().MoveBattlePvPSeasonReward();
        ASSERT_EQ(Scene().m_iOpenBattlePvPSeasonReward, 2) << "waiting for the claim";
        TapAnywhere(); // inside the panel
        Scene().MoveBattlePvPSeasonReward();
        Mouse().Release();
        EXPECT_EQ(Scene().m_iOpenBattlePvPSeasonReward, 0);
        EXPECT_EQ(Scene().m_iOpenBattlePvPSeasonRewardInfo, 1) << "the claim opens the information";
        EXPECT_EQ(Season().m_iPVPSeasonRankPosition, 0);
        const XGameIO& disk = OnDiskGame();
        EXPECT_EQ(disk.fGems - gems, c.gems) << c.tier;
        EXPECT_EQ(disk.fGold - gold, c.gold) << c.tier;
        EXPECT_EQ(Items(disk.XTableA), c.boosters) << c.tier;
        EXPECT_EQ(Items(disk.XTableB), c.defences) << c.tier;
        EXPECT_EQ(disk.XTableA[269 - 259].fValue, c.count269);
        EXPECT_EQ(disk.XTableA[269 - 259].iKey, c.count269 ? 1 : 0);
        // The information window closes by a tap; its step then does nothing.
        Scene().MoveBattlePvPSeasonRewardInfo();
        TapAnywhere();
        Scene().MoveBattlePvPSeasonRewardInfo();
        Mouse().Release();
        EXPECT_EQ(Scene().m_iOpenBattlePvPSeasonRewardInfo, 0);
        Scene().MoveBattlePvPSeasonRewardInfo();
        EXPECT_EQ(Scene().m_iOpenBattlePvPSeasonRewardInfo, 0);
    }
}

TEST_F(PVPLobbyRewardsTest, SeasonRankShowsLoadingOrThePlace) {
    Scene().m_iOpenBattlePvPSeasonReward = 4; // the dots follow the counter
    const struct {
        int position;
        const char* shown;
    } cases[] = {{0, "Loading.."}, {1, "#1"}, {120, "#120"}};
    for (const auto& c : cases) {
        Season().m_iPVPSeasonRankPosition = c.position;
        texts.clear();
        Scene().DrawBattlePvPSeasonReward();
        EXPECT_TRUE(Drawn(c.shown)) << c.position;
    }
}

// The information's tier table draws its names at 27, a long one (seven characters or more) at 0.9 of that.
TEST_F(PVPLobbyRewardsTest, TheInformationShrinksItsLongTierNames) {
    Scene().m_iOpenBattlePvPSeasonRewardInfo = 1;
    Scene().MoveBattlePvPSeasonRewardInfo(); // loads its sheet and its text table
    texts.clear();
    Scene().DrawBattlePvPSeasonRewardInfo();
    const auto sizeOf = [&](const std::string& text) {
        for (const minishop_test::XText& t : texts)
            if (t.text == text) return t.size;
        return 0.0f;
    };
    EXPECT_FLOAT_EQ(sizeOf("GOLD"), 27.0f);
    EXPECT_FLOAT_EQ(sizeOf("LEGEND"), 27.0f);
    EXPECT_FLOAT_EQ(sizeOf("PLATINUM"), 27.0f * 0.9f);
    EXPECT_FLOAT_EQ(sizeOf("DIAMOND"), 27.0f * 0.9f);
    EXPECT_FLOAT_EQ(sizeOf("Boost"), 32.0f);
    EXPECT_FLOAT_EQ(sizeOf("Bonus gems come with the season reward."), 30.0f);
}

// The note at the panel's foot is drawn at 30 up to 40 characters, and past that smaller by its length.
TEST_F(PVPLobbyRewardsTest, TheInformationShrinksALongNoteByItsLength) {
    constexpr int kTable = 27, kLines = 27, kNote = 19; // the information's text table and its note line
    Scene().m_iOpenBattlePvPSeasonRewardInfo = 1;
    Scene().MoveBattlePvPSeasonRewardInfo();
    CXSystemFiles& files = *CXSystemBasic::GetSystemFiles();
    std::vector<std::string> lines;
    for (int l = 0; l < kLines; ++l) lines.push_back(files.GetGameUIFileTXT(kTable, l));
    const struct {
        size_t length;
        float size;
    } cases[] = {{40, 30.0f}, {80, 15.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        std::string note;
        while (note.size() < c.length) note += "Season note ";
        note.resize(c.length);
        std::string body = "{\n";
        for (int l = 0; l < kLines; ++l) body += (l == kNote ? note : lines[size_t(l)]) + "\n";
        files.ResetGameUIFileTXT(kTable);
        files.LoadFileTXTData(body + "}\n#\n", kTable);
        texts.clear();
        Scene().DrawBattlePvPSeasonRewardInfo();
        const auto drawn =
            std::find_if(texts.begin(), texts.end(), [&](const minishop_test::XText& t) { return t.text == note; });
        ASSERT_NE(drawn, texts.end());
        EXPECT_FLOAT_EQ(drawn->size, c.size);
    }
}

TEST_F(PVPLobbyRewardsTest, TheInformationWindowHoldsTheLobbysButtons) {
    Open();
    StepTo(5);
    Click(At(AREA_SEASON));
    EXPECT_GT(Scene().m_iOpenBattlePvPSeasonRewardInfo, 0);
    Click(PVRTVec2(20, 43)); // the lobby's close button is off while it is open
    EXPECT_NE(Scene().m_bOpenPVP, 0);
    EXPECT_GT(Scene().m_iOpenBattlePvPSeasonRewardInfo, 0);
    TapAnywhere();
    Step();
    EXPECT_EQ(Scene().m_iOpenBattlePvPSeasonRewardInfo, 0);
    EXPECT_NE(Scene().m_bOpenPVP, 0);
}

} // namespace
