// The arcade lobby over a real lobby scene and recorded server requests: where the run stands, the
// opponent downloads and their failures, the buttons, the faces and the battle start.
#include "ui/lobby/arcade/ArcadeFixture.h"

#include "formats/StatTableWriter.h"
#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "render/VXSPRITE.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/lobby/arcade/ArcadeRules.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

using arcade_test::ArcadeTest;

namespace {

constexpr float kStartX = 986, kStartY = 570;
constexpr float kRefreshX = 1000, kRefreshY = 45;

// Stat rows of heroes 1..62 for the life of the object.
struct HeroRows {
    HeroRows() {
        std::vector<formats::StatRow> rows(62);
        for (int t = 1; t <= 62; ++t) {
            rows[t - 1].row.iID = t;
            rows[t - 1].row.fScale = 1;
        }
        MakeSingleton<CXStateLoader>()->LoadData(formats::WriteStatTable(rows), 0);
    }
    ~HeroRows() { DeleteSingleton<CXStateLoader>(); }
};

class ArcadeLobbyTest : public ArcadeTest {
protected:
    // Frames until the battle start hands over to the lobby buttons (the window closes).
    int WalkToBattle(CXGameUIScene& s, int limit = 400) {
        for (int i = 0; i < limit; ++i) {
            if (s.m_iGameModeArcade == 0) return i;
            Step();
        }
        return -1;
    }
};

} // namespace

TEST_F(ArcadeLobbyTest, PlayCountsPlaceThePlayerAndPayThePointOfTheComingBattle) {
    struct Case {
        int p;
        int here;
        bool refresh;
        bool newOpponents;
        int gold, gems; // of the battle START starts
    };
    const Case cases[] = {
        {0, 0, true, true, 60, 0},    // point 1 pays gold: (1 + 1 / 8) x 10 + 50
        {7, 7, false, false, 0, 2},   // point 0 (slot 12) pays gems, at least 2
        {8, 0, false, true, 70, 0},   // every eighth opening asks for new opponents
        {9, 1, false, false, 0, 2},   // point 2 (slot 14): trunc(80 x 0.01) = 0, so 2
        {400, 0, false, true, 500, 0} // the cap: 450 + 50
    };
    for (const Case& c : cases) {
        const std::string name = "play count " + std::to_string(c.p);
        // The lobby again, as the view comes back from the battle before.
        Params().m_iBattleStartRequest = 0;
        Params().m_iGameMode = 0;
        view.m_iNextViewID = 0;
        CXGameUIScene& s = OpenArcade(c.p);
        EXPECT_EQ(s.m_iArcadePlayCountShown, c.p) << name;
        EXPECT_EQ(s.m_vArcadePawn.x, arcade::c_vArcadeMapPoints[c.here].x) << name;
        EXPECT_EQ(s.m_vArcadePawn.y, arcade::c_vArcadeMapPoints[c.here].y) << name;
        EXPECT_EQ(Sent("update/_Read_File.php", from).size(), c.newOpponents ? 1u : 0u) << name;
        EXPECT_EQ(Drawn("SCORE: " + CXSystemFilesText::GetComma(c.p)), c.p != 0) << name;
        EXPECT_FALSE(Drawn("Loading")) << name;
        // The refresh button is offered at the run's start only.
        const size_t before = sent.size();
        Tap(kRefreshX, kRefreshY);
        EXPECT_EQ(Sent("update/_Read_File.php", before).size(), c.refresh ? 1u : 0u) << name;
        AnswerDownloads(before);
        ASSERT_GE(SettleDownloads(), 0) << name;

        Tap(kStartX, kStartY);
        EXPECT_EQ(Data().m_iGameArcadePlayCount, c.p + 1) << name;
        ASSERT_GE(WalkToBattle(s), 0) << name;
        const int k = (c.p + 1) % 8;
        EXPECT_EQ(Params().m_iBattlePVPReward, c.gold) << name;
        EXPECT_EQ(Params().m_iBattleRewardGems, c.gems) << name;
        EXPECT_EQ(Params().m_iGameVSPlayType, -4) << name;
        EXPECT_EQ(Data().m_iGameVSBackGroundID, arcade::c_iArcadeBackGround[c.here]) << name;
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(Data().m_tGamePVPPlayer[n].strNickname, Data().m_tGameArcadePlayer[k].strNickname) << name;
            EXPECT_EQ(Data().m_tGamePVPPlayer[n].iNation, Data().m_tGameArcadePlayer[k].iNation) << name;
            EXPECT_EQ(Data().m_tGamePVPPlayer[n].iCommander, Data().m_iGameArcadeEnemyInitialID - 1) << name;
        }
        EXPECT_EQ(Data().m_tGamePVPPlayer[0].strNickname, "Me") << name;
        EXPECT_EQ(Data().m_tGamePVPPlayer[0].iCommander, Data().m_iGameArcadePlayerInitialID - 1) << name;
        EXPECT_EQ(s.m_pXSpriteUI[39], nullptr) << name;
        EXPECT_EQ(s.m_pXSpriteUI[62], nullptr) << name;
        for (int id = 32; id <= 39; ++id) EXPECT_EQ(Net().m_XRequest[id].bSend, 0) << name;
    }
}

TEST_F(ArcadeLobbyTest, DownloadedOpponentsNameThePointsAndTheBattleStartsInModeTwoThroughTheLobbyButtons) {
    CXGameUIScene& s = OpenArcade(0);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Data().m_tGameArcadePlayer[k].strNickname, "Opp" + std::to_string(k));
    Step();
    for (int k = 1; k < 8; ++k) EXPECT_TRUE(Drawn("Opp" + std::to_string(k))) << k;
    EXPECT_TRUE(Drawn("Me"));
    EXPECT_TRUE(Drawn("START"));
    EXPECT_NE(Data().m_iGameArcadeEnemyInitialID, 0) << "the generated side has a commander";
    EXPECT_EQ(Data().m_iGameArcadePlayerInitialID, 1) << "the player's only usable face";

    Audible(67);
    const int plays = Plays();
    Tap(kStartX, kStartY);
    // The pawn walks in the drawing: to point 1, mirrored once it stepped left.
    const PVRTVec3 start = s.m_vArcadePawn;
    Step();
    EXPECT_NE(s.m_vArcadePawn.x, start.x);
    EXPECT_EQ(s.m_iArcadePawnFlip, 0) << "point 1 lies right of point 0";
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_GT(Plays(), plays) << "the pawn's sound";
    ASSERT_GE(WalkToBattle(s), 0);
    // The lobby buttons run in the frame the window closes: the battle button starts game mode 2.
    EXPECT_EQ(s.m_iVersusMatchBase, 0) << "taken by the battle button";
    EXPECT_EQ(Params().m_iGameMode, 2);
    EXPECT_EQ(Params().m_iBattleStartRequest, 1);
}

TEST_F(ArcadeLobbyTest, AnUnansweredRequestIsDroppedAfterNinetyFramesAndAMissingOpponentKeepsItsSlot) {
    Data().m_tGameArcadePlayer[3].strNickname = "Kept";
    CXGameUIScene& s = ArcadeLobby();
    from = sent.size();
    Tap(975, 290);
    // The list arrives with only 60 names: picks past them name no file and are answered empty.
    std::string list;
    for (int i = 0; i < 60; ++i) list += "p" + std::to_string(i) + ".txt\n";
    Answer(Sent("update/_Read_File.php", from).at(0), list + "#");
    const auto opponents = Sent("update/", from);
    int answered = 0;
    for (const plat::HttpRequest& r : opponents) {
        if (r.url.find("_Read_File") != std::string::npos) continue;
        // Opponent 2 never answers; 3 answers empty (the file it named is not there).
        if (answered == 2) {
            ++answered;
            continue;
        }
        Answer(r, answered == 3 ? std::string() : PlayerText("Opp" + std::to_string(answered), 5));
        ++answered;
    }
    int frames = 0;
    while (s.m_iVSModeMatch == 1 && frames < 200) {
        EXPECT_TRUE(Net().m_XRequest[34].bSend != 0 || s.m_iVSModeMatchFrames >= 91) << frames;
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 88);
    EXPECT_LE(frames, 92);
    EXPECT_EQ(Net().m_XRequest[34].bSend, 0);
    EXPECT_EQ(Data().m_tGameArcadePlayer[3].strNickname, "Kept") << "an empty answer keeps the slot";
    EXPECT_EQ(s.m_iVSModeMatch, 2) << "the opponent side was generated with what arrived";
}

TEST_F(ArcadeLobbyTest, CountdownRunsOnlyWhileNotBusyAndStartsWithoutSound) {
    CXGameUIScene& s = OpenArcade(0);
    Audible(102);
    // Refresh: the countdown restarts at 9 and waits for the new downloads.
    const size_t before = sent.size();
    Tap(kRefreshX, kRefreshY);
    EXPECT_EQ(s.m_iArcadeCountdown, 9);
    for (int i = 0; i < 80; ++i) Step();
    EXPECT_EQ(s.m_iArcadeCountdown, 9) << "busy while the downloads are pending";
    AnswerDownloads(before);
    const int plays = Plays();
    int frames = 0;
    while (s.m_iArcadeStart == 0 && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_GT(frames, 9 * 30);
    EXPECT_LE(frames, 11 * 30);
    EXPECT_EQ(s.m_iArcadeCountdown, 0);
    EXPECT_EQ(Data().m_iGameArcadePlayCount, 1);
    EXPECT_EQ(Plays(), plays) << "the automatic start plays no sound";
}

TEST_F(ArcadeLobbyTest, AnOpponentWithThePlayersNameAsksForNewOnesTenFramesAfterTheGeneration) {
    CXGameUIScene& s = ArcadeLobby();
    from = sent.size();
    Tap(975, 290);
    Step();
    Step();
    AnswerDownloads(from);
    Step();
    ASSERT_EQ(s.m_iVSModeMatch, 2) << "generated in the frame after the answers";
    // An opponent side made from the player's own file.
    Data().m_tGamePVPPlayer[3].strNickname = "Me";
    const size_t before = sent.size();
    int frames = 0;
    while (Sent("update/_Read_File.php", before).empty() && frames < 30) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 9);
    EXPECT_EQ(s.m_iVSModeMatch, 1);
    // START waits for the new downloads.
    Tap(kStartX, kStartY);
    EXPECT_EQ(s.m_iArcadeStart, 0);
    EXPECT_EQ(Data().m_iGameArcadePlayCount, 0);
    AnswerDownloads(before);
    ASSERT_GE(SettleDownloads(), 0);
    Tap(kStartX, kStartY);
    EXPECT_NE(s.m_iArcadeStart, 0);
}

TEST_F(ArcadeLobbyTest, APlayerWithoutANicknameIsNotTakenForHisOwnOpponent) {
    SetNickname("");
    CXGameUIScene& s = OpenArcade(0);
    const size_t before = sent.size();
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_TRUE(Sent("update/_Read_File.php", before).empty());
    EXPECT_EQ(s.m_iVSModeMatch, 0);
}

TEST_F(ArcadeLobbyTest, FacesTakeOnlyUsableHeroesAndOnlyTheFirstTouchedCell) {
    Own(7);                 // owned, but in no open deck slot
    Own(3);
    Deck(1, 2, 3);          // second row
    CXGameUIScene& s = OpenArcade(0);
    Audible(101);
    auto touchCell = [&](std::initializer_list<int> cells) {
        for (int i : cells) {
            const PVRTVec3 c = arcade::FaceCell(i);
            Touch(TOUCH_PHASE_BEGAN, c.x, c.y);
        }
        Step();
    };
    int plays = Plays();
    touchCell({1}); // hero 7
    EXPECT_EQ(Data().m_iGameArcadePlayerInitialID, 1);
    EXPECT_EQ(Plays(), plays);
    touchCell({2}); // hero 3
    EXPECT_EQ(Data().m_iGameArcadePlayerInitialID, 3);
    EXPECT_EQ(s.m_iArcadeFaceIndex, 2);
    EXPECT_EQ(Plays(), plays + 1);
    // Two cells at once: only the lower-indexed one is tried, even when its hero is not usable.
    touchCell({1, 0});
    EXPECT_EQ(Data().m_iGameArcadePlayerInitialID, 1);
    touchCell({2, 1});
    EXPECT_EQ(Data().m_iGameArcadePlayerInitialID, 1) << "cell 1 (hero 7) was the one tested";
}

TEST_F(ArcadeLobbyTest, OpeningChecksTheChosenFace) {
    struct Case {
        int chosen;
        int expected;
        const char* why;
    };
    Own(3);
    Deck(2, 5, 3);
    Own(8); // owned, in no open slot
    const Case cases[] = {
        {0, 1, "none chosen: the first usable face of the list"},
        {3, 3, "a usable choice stays"},
        {8, 1, "owned but out of the decks: searched again"},
        {9, 9, "not owned: stays chosen"},
    };
    for (const Case& c : cases) {
        Data().m_iGameArcadePlayerInitialID = c.chosen;
        CXGameUIScene& s = OpenArcade(1);
        EXPECT_EQ(Data().m_iGameArcadePlayerInitialID, c.expected) << c.why;
        const int* at = std::find(std::begin(arcade::c_iArcadeFaceList), std::end(arcade::c_iArcadeFaceList), c.expected);
        EXPECT_EQ(s.m_iArcadeFaceIndex, at - std::begin(arcade::c_iArcadeFaceList)) << c.why;
    }
    // No usable face at all: the face at the index becomes the choice. Hero 13 is a master without a face.
    Deck(0, 0, 1, false);
    Deck(2, 5, 3, false);
    Own(13);
    Deck(0, 1, 13);
    Data().m_iGameArcadePlayerInitialID = 0;
    CXGameUIScene& s = OpenArcade(1);
    EXPECT_EQ(s.m_iArcadeFaceIndex, 0);
    EXPECT_EQ(Data().m_iGameArcadePlayerInitialID, arcade::c_iArcadeFaceList[0]);
}

TEST_F(ArcadeLobbyTest, ClosingShowsTheHintTwiceAndThenNoMore) {
    for (int round = 0; round < 3; ++round) {
        CXGameUIScene& s = OpenArcade(1);
        host->OBM_ListAddProc();
        const size_t popUps = host->m_vecPopUp.size();
        Tap(20, 43);
        EXPECT_EQ(s.m_iGameModeArcade, 0) << round;
        EXPECT_EQ(s.m_pXSpriteUI[39], nullptr) << round;
        host->OBM_ListAddProc();
        EXPECT_EQ(host->m_vecPopUp.size(), popUps + (round < 2 ? 1 : 0)) << round;
        for (CXGameUIPopUp* p : std::vector<CXGameUIPopUp*>(host->m_vecPopUp)) host->OBM_SendDelObjMsg(p);
        host->OBM_MessageProc();
    }
    // The back key closes like the button.
    CXGameUIScene& s = OpenArcade(1);
    Back();
    Step();
    EXPECT_EQ(s.m_iGameModeArcade, 0);
    ReloadFromDisk();
    EXPECT_EQ(ExtWord(44 * 16), 2);
}

TEST_F(ArcadeLobbyTest, AContinuedRunMayRefreshAndStartingClearsTheContinue) {
    Data().m_iGameArcadeContinued = 1;
    CXGameUIScene& s = OpenArcade(9);
    Audible(102);
    const size_t before = sent.size();
    Tap(kRefreshX, kRefreshY);
    EXPECT_EQ(Sent("update/_Read_File.php", before).size(), 1u);
    AnswerDownloads(before);
    ASSERT_GE(SettleDownloads(), 0);
    const int plays = Plays();
    Tap(kStartX, kStartY);
    EXPECT_EQ(Plays(), plays + 1) << "START's sound";
    EXPECT_EQ(Data().m_iGameArcadeContinued, 0);
    EXPECT_EQ(Data().m_iGameArcadePlayCount, 10);
    EXPECT_NE(s.m_iArcadeStart, 0);
}

TEST_F(ArcadeLobbyTest, TheControlToggleFlipsAndIsSaved) {
    OpenArcade(1);
    Tap(1080, 45);
    EXPECT_EQ(ExtWord(33 * 16 + 8), 1);
    for (int i = 0; i < 2; ++i) {
        Step(); // a button takes a new press one frame after its click
        Tap(1080, 45);
    }
    ReloadFromDisk();
    EXPECT_EQ(ExtWord(33 * 16 + 8), 1);
}

TEST_F(ArcadeLobbyTest, ArcadeSheetWithoutItsSpriteFileLeavesTheSlotEmptyAndTheWindowLoading) {
    namespace fs = std::filesystem;
    // Only the texture is found: the sprite file is missing.
    fs::copy_file(fs::path(testing_support::PackageDir()) / "ui_battle16.png", fs::path(package.Path()) / "ui_battle16.png");
    plat::files::SetSearchPaths({package.Path()});
    CXGameUIScene& s = ArcadeLobby();
    Data().m_iGameArcadePlayCount = 1;
    s.m_iGameModeArcade = 1;
    Step();
    Step();
    EXPECT_EQ(s.m_pXSpriteUI[39], nullptr);
    EXPECT_TRUE(s.IsArcadeLoading());
    Step();
    EXPECT_TRUE(Drawn("Loading"));
}

TEST_F(ArcadeLobbyTest, RefusalsAndTheTestsOfTheDecks) {
    CXGameUIScene& s = ArcadeLobby();
    // Deck rows: a master in an open slot enables the arcade; an unset id counts as hero s + 1 in row 0.
    EXPECT_EQ(s.IsEnableBattleArcadeMode(), 1);
    Deck(0, 0, 18); // 18 is no master
    EXPECT_EQ(s.IsEnableBattleArcadeMode(), 0);
    GameExt().m_XBattleSlot[0][3].bOpen = 1;
    GameExt().m_XBattleSlot[0][3].iType = -1; // hero 4
    EXPECT_EQ(s.IsEnableBattleArcadeMode(), 1);
    EXPECT_EQ(s.IsEnableBattleArcadePlayerFace(4), 1);
    GameExt().m_XBattleSlot[1][3] = GameExt().m_XBattleSlot[0][3];
    GameExt().m_XBattleSlot[0][3].bOpen = 0;
    EXPECT_EQ(s.IsEnableBattleArcadePlayerFace(4), 0) << "an unset id in a later row is no hero";
    EXPECT_EQ(s.IsEnableBattleArcadeMode(), 0);
    // The button refuses with a pop-up and opens nothing.
    Own(18);
    host->OBM_ListAddProc();
    const size_t popUps = host->m_vecPopUp.size();
    Tap(975, 290);
    host->OBM_ListAddProc();
    EXPECT_EQ(s.m_iGameModeArcade, 0);
    EXPECT_EQ(host->m_vecPopUp.size(), popUps + 1);

    // The reward query: gold on odd points, gems (with the flag) on even ones.
    Data().m_iGameArcadePlayCount = 16;
    int gems = 0;
    EXPECT_EQ(s.GetCurrentGameArcadeModeGold(3, gems), 100);
    EXPECT_EQ(gems, 0);
    EXPECT_EQ(s.GetCurrentGameArcadeModeGold(4, gems), 2);
    EXPECT_EQ(gems, 1);
}

TEST_F(ArcadeLobbyTest, BackFromAResultTheLobbyReopensTheArcadeOnTheSameOpponents) {
    Data().m_iGameArcadePlayCount = 8;
    Params().m_iReturnArcade = 1;
    from = sent.size();
    CXGameUIScene& s = ArcadeLobby();
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_GE(s.m_iGameModeArcade, 3);
    EXPECT_EQ(Params().m_iReturnArcade, 0);
    EXPECT_EQ(s.m_iArcadeKeepOpponents, 0) << "cleared by the opening";
    EXPECT_TRUE(Sent("update/_Read_File.php", from).empty()) << "a multiple of 8, but the run goes on";
}

TEST_F(ArcadeLobbyTest, TheSetUpCopiesTheDeckRowsWithCostumesAndSuitsIntoTheVSTables) {
    HeroRows rows; // the rebuild enables only buttons whose hero has a row
    Own(3);
    Own(5);
    Deck(0, 1, 5, false); // a closed slot is not copied
    Deck(1, 2, 3);
    XPartsLevelEntry& costume = GameExt().m_XUnits[0][0].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME];
    costume.SetValueFloat(2.7f);
    costume.fLV = 12345;
    GameExt().m_XUnits[0][4].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV = 777;
    CXGameUIScene& s = ArcadeLobby();
    // Left from an earlier battle: the set-up zeroes the tables first.
    Params().m_XGameVSPlayer[0][20].iLV = 9;
    Params().m_XGameNewDeck02[0][0].iLV = 9;
    Tap(975, 290);
    Step(); // opening frame
    ASSERT_EQ(s.m_iGameModeArcade, 2);
    // The rebuild leaves a button's suit word alone; only a non-zero one is copied.
    for (CXGameUIBattleCreateButton* b : s.m_vNewDeckButton[0])
        if (b && b->m_iID == 1) b->m_iEquippedSuit = 100150;
    Step(); // set-up frame
    const XGameVSPlayer& hero1 = Params().m_XGameVSPlayer[0][0];
    EXPECT_EQ(hero1.iCostume, 2) << "the costume value, truncated";
    EXPECT_EQ(hero1.iCostumeID, 12345);
    EXPECT_EQ(hero1.EquippedSuit(), 100150);
    EXPECT_EQ(Params().m_XGameVSPlayer[0][4].iCostumeID, 0) << "hero 5's slot is closed";
    EXPECT_EQ(Params().m_XGameVSPlayer[0][20].iLV, 0);
    EXPECT_EQ(Params().m_XGameNewDeck02[0][0].iLV, 0);
    // Row 2 by position among the row's buttons: hero 3 in slot 2, without a suit.
    const CXGameUIBattleCreateButton* second = s.m_vNewDeckButton[1].size() > 2 ? s.m_vNewDeckButton[1][2] : nullptr;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_iID, 3);
    EXPECT_EQ(Params().m_XGameNewDeck[0][2].EquippedSuit(), 0);
}

TEST_F(ArcadeLobbyTest, FacesShowTheirHeroesBodySheetInsideTheirCellsAndCommandersStandOnTheBottom) {
    HeroRows rows;
    Own(7);
    Deck(0, 1, 7);
    Own(11);
    Deck(0, 2, 11);
    CXGameUIScene& s = OpenArcade(0);
    struct Drawn {
        const VXSPRITE* sprite;
        PVRTVec3 pos, scale;
        int motion;
    };
    static std::vector<Drawn>* drawn = nullptr;
    std::vector<Drawn> list;
    drawn = &list;
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3, PVRTVec3 scale,
                                      const XRenderDESC& desc) {
        drawn->push_back({sprite, pos, scale, desc.iCurMotion});
    };
    Step();
    CXRender2D::m_pfnSpriteWatch = nullptr;
    ASSERT_NE(s.m_pXSpriteUI[71], nullptr) << "the face sheet is loaded all the same";
    for (const Drawn& d : list)
        EXPECT_NE(d.sprite, s.m_pXSpriteUI[71]) << "nothing is drawn from the face sheet";
    // Every face, usable or not, is its hero's figure from the body sheet of its layout, whose motion is the hero
    // number, the figure's picture (frame box 0, moved by the frame's tool point) inside the cell's frame.
    for (int i = 0; i < arcade::c_iFaces; ++i) {
        const int hero = arcade::c_iArcadeFaceList[i];
        int motion = -1;
        const VXSPRITE* body = s.GetSpritePlayerBodyID(hero - 1, motion);
        ASSERT_NE(body, nullptr) << hero;
        ASSERT_EQ(motion, hero);
        PVRTVec2 at, size;
        ASSERT_TRUE(lobby_window::ElementRect(s.m_pXSpriteUI[39], 1, 0, PVRTVec3(0.7f, 0.7f, 0.7f), arcade::FaceCell(i),
                                              at, size));
        int found = 0;
        for (const Drawn& d : list) {
            if (d.sprite != body || d.motion != hero || std::fabs(d.pos.y - arcade::FaceCell(i).y) > 75) continue;
            ++found;
            const VXSPRITEFRAME& f = body->pMotion[hero].pFrame[0];
            const float l = d.pos.x + d.scale.x * float(f.rcBoxLeft[0] + f.iPivotX),
                        r = d.pos.x + d.scale.x * float(f.rcBoxRight[0] + f.iPivotX);
            const float t = d.pos.y + d.scale.y * float(f.rcBoxTop[0] + f.iPivotY),
                        b = d.pos.y + d.scale.y * float(f.rcBoxBottom[0] + f.iPivotY);
            EXPECT_GT(b - t, 0.8f * size.y) << "hero " << hero << ": a figure that fills its cell";
            EXPECT_GE(l, at.x - 0.01f) << hero;
            EXPECT_LE(r, at.x + size.x + 0.01f) << hero;
            EXPECT_GE(t, at.y - 0.01f) << hero;
            EXPECT_LE(b, at.y + size.y + 0.01f) << hero;
        }
        EXPECT_EQ(found, 1) << "hero " << hero;
    }
    // The player's commander (hero 1) at the left stands on the screen's bottom: the body sheet's motion is the hero
    // number.
    ASSERT_NE(s.m_pXSpriteUI[72], nullptr);
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const Drawn& d) {
        return d.sprite == s.m_pXSpriteUI[72] && d.pos.x == 200 && d.pos.y == 580 && d.motion == 1;
    }));
}
