// The combat lobby window under scripted touches on the demo save: opening and the load step, the
// set-up and the gold rule, difficulty and reward level, START against close, the battle start, the
// nickname cut and the drawn "Commander".
#include "../touch/TouchFixture.h"

#include "shell/CXViewEntry.h"
#include "shell/CXEngine.h"
#include "shell/CXGamesMain.h"
#include "net/CXNetwork.h"
#include "platform/Node.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "state/CXFileIODeviceID.h"
#include "state/CXGameUISingletons.h"
#include "ui/lobby/combat/CombatLobby.h"
#include "ui/lobby/combat/CombatTables.h"

#include <cstring>

using namespace touch_test;
using namespace combat_tables;

namespace {

// Opening is only half done when Open() returns: m_bOpenCombat is 1 and no frame has run. The
// first LobbyFrame() moves it to 2, and the second loads the sheets, runs the set-up and moves it
// to 3, which is why the tests run two frames before they read a prize or press START.
class CombatLobbyTest : public TouchTest {
protected:
    CXGameUIScene& Open() {
        LoadDemoSave();
        CXGameUIScene& s = Lobby(false);
        s.LoadSpriteGameBattle(68); // the lobby's shared sheet: close, the frames of the touch controls
        s.OnOpenUIBattleCombatmode();
        return s;
    }
    int64_t Word(int offset) { return scene_records::OptionsExtWord(offset); }
    // Takes the position from the lobby's own control record, so a moved control does not break
    // the taps.
    void TapControl(int id) { Tap(PVRTVec2(combat_lobby::Control(id).vPos.x, combat_lobby::Control(id).vPos.y)); }
    // The expected prize: the base plus 30% of it per reward level, cut to a whole number. A base
    // of 100 gives 100 at level 0 and 160 at level 2.
    static int Gold(int z, int64_t level) { return static_cast<int>(static_cast<float>(z) + 0.3f * static_cast<float>(z * level)); }
};

TEST_F(CombatLobbyTest, OpensLoadsSetsUpAndPricesTheBattle) {
    CXGameUIScene& s = Open();
    EXPECT_EQ(s.m_bOpenCombat, 1);
    EXPECT_EQ(Word(OFS_COMBAT_VSMODE), 1) << "team size 1 when never set";
    LobbyFrame();
    EXPECT_EQ(s.m_bOpenCombat, 2) << "the opening step only asks";
    EXPECT_EQ(s.m_iBattleVSmodeMatch, 1);
    EXPECT_EQ(s.m_pXSpriteUI[36], nullptr) << "sheets load on the next step";
    EXPECT_EQ(Params().m_iBasesPerSide, 1);
    LobbyFrame();
    EXPECT_EQ(s.m_bOpenCombat, 3);
    EXPECT_NE(s.m_pXSpriteUI[36], nullptr);
    EXPECT_EQ(s.m_iBattleVSmodeMatch, 2) << "the set-up ran once";
    // The two levels are added because one of these entries may stay at 0; a non-zero sum shows
    // that opponents were built.
    EXPECT_NE(Params().m_XGameVSPlayer[1][0].iLV + Params().m_XGameVSPlayer[1][1].iLV, 0);
    // Computed from the reward the set-up has just stored, so it can only be read after the second
    // frame. A reward of 420 gives 525; the floor of 1 keeps the prize from being zero.
    const int z = std::max(1, static_cast<int>(static_cast<float>(Params().m_iBattlePVPReward) * 1.25f));
    EXPECT_EQ(s.m_iBattleCombatGoldBase, z);
    EXPECT_EQ(Params().m_iBattleCombatGold, Gold(z, Word(OFS_COMBAT_REWARD_LEVEL)));
    for (int k = 0; k < 10; ++k) LobbyFrame();
    EXPECT_EQ(s.m_iBattleVSmodeMatch, 0) << "ten steps after a set-up the request is spent";
    EXPECT_EQ(s.m_iBattleVSmodeSlot[1], 0);
    // Placed once the set-up request is spent, so the doubled base comes from the frame's own
    // pricing and not from newly drawn opponents.
    scene_buttons::SetBattleItemCount(Params().m_XFactoryItems[0][6], 1);
    LobbyFrame();
    EXPECT_EQ(s.m_iBattleCombatGoldBase, 2 * z) << "factory item 6 doubles the prize";
}

TEST_F(CombatLobbyTest, DifficultyAsksForNewOpponentsRewardLevelDoesNot) {
    CXGameUIScene& s = Open();
    // Two frames open and set up, ten more spend the request; 14 leaves two to spare.
    for (int k = 0; k < 14; ++k) LobbyFrame();
    ASSERT_EQ(s.m_iBattleVSmodeMatch, 0);
    const int64_t d0 = Word(OFS_COMBAT_DIFFICULTY);
    TapControl(combat_lobby::XControl::ID_DIFFICULTY);
    EXPECT_EQ(Word(OFS_COMBAT_DIFFICULTY), (d0 + 1) % 3);
    EXPECT_NE(s.m_iBattleVSmodeMatch, 0) << "new opponents asked";
    // The request raised by the difficulty tap has to run out first, or the zero expected after
    // the reward tap would prove nothing.
    for (int k = 0; k < 14; ++k) LobbyFrame();
    const int64_t level = Word(OFS_COMBAT_REWARD_LEVEL);
    TapControl(combat_lobby::XControl::ID_REWARD_UP);
    EXPECT_EQ(Word(OFS_COMBAT_REWARD_LEVEL), level >= 2 ? 0 : level + 1);
    EXPECT_EQ(s.m_iBattleVSmodeMatch, 0) << "the reward level asks for nothing";
    TapControl(combat_lobby::XControl::ID_REWARD_DOWN);
    TapControl(combat_lobby::XControl::ID_REWARD_DOWN);
    // One step up and two down end one below the start, with wrap-around: 0 goes 1, 0, 2, and 2
    // goes 0, 2, 1.
    EXPECT_EQ(Word(OFS_COMBAT_REWARD_LEVEL), level <= 0 ? 2 : level - 1);
    EXPECT_EQ(Params().m_iBattleCombatGold, Gold(s.m_iBattleCombatGoldBase, Word(OFS_COMBAT_REWARD_LEVEL)));
}

// "1vs1" with team size 2 stored sets 1 and asks again for the sides whose second copy has no user;
// a pick past the names the list holds is not requested.
TEST_F(CombatLobbyTest, OneVersusOneAsksOnlyForListedNames) {
    Open();
    scene_records::SetOptionsExtWord(OFS_COMBAT_VSMODE, 2);
    LobbyFrame();
    LobbyFrame();
    CXGameUISingletons& data = *CXGameUISingletons::ms_pSingleton;
    // Fills indexes 0 to 49 only. Side k picks from 50k to 50k + 49, so even side 1 starts just
    // past the filled names.
    for (int i = 0; i < 50; ++i) data.m_strGamePVPDevice[i] = "p" + std::to_string(i);
    data.m_tGamePVPSavedID[2].strUserID = "kept";
    TapControl(combat_lobby::XControl::ID_ONE_VS_ONE);
    EXPECT_EQ(Word(OFS_COMBAT_VSMODE), 1);
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(data.m_strGamePVPFile[k].empty()) << "picks 50 and up name nobody";
    // The first tap left 1 stored; 3 makes the second tap a change of team size again.
    scene_records::SetOptionsExtWord(OFS_COMBAT_VSMODE, 3);
    // 300 names cover the highest possible pick, 50 * 5 + 49 = 299.
    for (int i = 0; i < 300; ++i) data.m_strGamePVPDevice[i] = "p" + std::to_string(i);
    TapControl(combat_lobby::XControl::ID_ONE_VS_ONE);
    for (int k = 1; k <= 5; ++k) {
        const std::string& name = data.m_strGamePVPFile[k];
        if (k == 2) {
            EXPECT_TRUE(name.empty()) << "a kept second copy is not asked for again";
            continue;
        }
        ASSERT_FALSE(name.empty()) << k;
        // Drops the leading "p" to get the index back: "p163" gives 163, which lies in side 3's
        // range of 150 to 199.
        const int n = std::stoi(name.substr(1));
        EXPECT_TRUE(n >= 50 * k && n < 50 * k + 50) << name;
    }
}

TEST_F(CombatLobbyTest, StartKeepsTheSheetsAndTheBattleStartsInModeFive) {
    CXGameUIScene& s = Open();
    LobbyFrame();
    LobbyFrame();
    TapControl(combat_lobby::XControl::ID_START);
    EXPECT_EQ(s.m_bOpenCombat, 0);
    EXPECT_EQ(Params().m_iBattleCombatReady, 1);
    EXPECT_EQ(Params().m_iBasesPerSide, Word(OFS_COMBAT_VSMODE));
    EXPECT_NE(s.m_pXSpriteUI[36], nullptr) << "START keeps the sheets";
    s.OnOpenUIBattleCombatmode();
    EXPECT_EQ(s.m_bOpenCombat, 0) << "an armed battle is started, not reopened";
    // Starting uses up the ready flag that START had set and raises the start request in its
    // place.
    ASSERT_EQ(s.OnStartBattleCombatmode(), 1);
    EXPECT_EQ(Params().m_iGameMode, 5);
    EXPECT_EQ(Params().m_iBattleCombatReady, 0);
    EXPECT_EQ(Params().m_iBattleStartRequest, 1);
    EXPECT_NE(view.IsNextView(), 0);
}

TEST_F(CombatLobbyTest, CloseFreesTheSheetsAndClearsThePrize) {
    CXGameUIScene& s = Open();
    LobbyFrame();
    LobbyFrame();
    // Without a prize before closing, the zero checked below would hold even if close cleared
    // nothing.
    ASSERT_NE(Params().m_iBattleCombatGold, 0);
    view.m_bBackClicked = 1; // the back key counts as the close control
    LobbyFrame();
    EXPECT_EQ(s.m_bOpenCombat, 0);
    EXPECT_EQ(Params().m_iBattleCombatGold, 0);
    EXPECT_EQ(Params().m_iBasesPerSide, 0);
    EXPECT_EQ(Params().m_iBattleCombatReady, 0);
    EXPECT_EQ(s.m_pXSpriteUI[36], nullptr);
}

TEST_F(CombatLobbyTest, NicknameIsCutAtACharacterAndNeverDrawnEmpty) {
    // The text is 128 bytes long. A plain cut at 127 would keep the first half of the last
    // character, so the whole character has to go and 126 bytes remain.
    std::string text(126, 'a');
    text += "\xC3\xA9"; // a two-byte character across the 127th byte
    CXGameUIScene& s = Open();
    CXFileIODeviceID* id = IO().m_pXFileIODeviceID->GetClass();
    combat_lobby::StoreNickname(text);
    EXPECT_EQ(std::string(id->strNickname), std::string(126, 'a'));
    // Stored over the longer name, so any leftover tail of it would show up here.
    combat_lobby::StoreNickname("short");
    EXPECT_STREQ(id->strNickname, "short");
    std::memset(id->strNickname, 0, sizeof id->strNickname);
    LobbyFrame();
    LobbyFrame();
    // Read from the device record, so the default is written there and not just shown on screen.
    EXPECT_STREQ(id->strNickname, "Commander");
    (void)s;
}

} // namespace

namespace {

// With a server client on the main layer: opening asks for the player list only; a pending download
// holds the set-up until the wait reaches 91, then it is abandoned; the nickname box blocks the
// controls until a touch elsewhere closes it.
class CombatLobbyNetTest : public CombatLobbyTest {
protected:
    // The layer is set on the engine before the network is created, because the client sits on
    // that layer.
    CombatLobbyNetTest() {
        m_engine->m_pGamesMain = new CXGamesMain();
        m_engine->OnCreateNetwork();
    }
    // The engine's pointer is cleared before the layer is released, so it never points at a freed
    // layer; draining the pool then lets go of objects still waiting for release.
    ~CombatLobbyNetTest() override {
        CXGamesMain* layer = m_engine->m_pGamesMain;
        m_engine->m_pGamesMain = nullptr;
        layer->Release();
        plat::DrainAutoreleasePool();
    }
    // Returns a reference into the client's own request table, so a test can fake a pending
    // download by writing to it.
    XNetRequestState& State(int id) { return CXEngine::GetNetwork()->m_XRequest[id]; }
};

TEST_F(CombatLobbyNetTest, WaitsForDownloadsUpToTheLimit) {
    CXGameUIScene& s = Open();
    LobbyFrame();
    for (int id = 26; id <= 30; ++id) EXPECT_EQ(State(id).bSend, 0) << "only the list is asked for at first";
    // Wipes what opening has sent, so that the two requests set below are the only ones pending.
    for (int id = 25; id <= 30; ++id) State(id) = XNetRequestState{};
    State(26).bSend = 1; // side 1's download holds nothing
    State(28).bSend = 1;
    // Starts just short of the limit: the next two frames count to 90 and 91, and the third gives
    // up and runs the set-up in the same step.
    s.m_iBattleVSmodeWait = 89;
    LobbyFrame();
    EXPECT_EQ(s.m_iBattleVSmodeMatch, 1) << "waiting: no set-up";
    EXPECT_EQ(s.m_iBattleVSmodeWait, 90);
    LobbyFrame();
    EXPECT_EQ(s.m_iBattleVSmodeWait, 91);
    EXPECT_EQ(s.m_iBattleVSmodeMatch, 1);
    LobbyFrame();
    EXPECT_EQ(State(28).bSend, 0) << "abandoned at 91";
    EXPECT_EQ(State(26).bSend, 1) << "request 26 is not watched";
    EXPECT_EQ(s.m_iBattleVSmodeMatch, 2) << "the set-up ran with what arrived";
}

TEST_F(CombatLobbyNetTest, NicknameBoxBlocksTheControlsUntilClosed) {
    CXGameUIScene& s = Open();
    LobbyFrame();
    // A list request left pending could hold the set-up back, and the frames below need it to
    // finish.
    for (int id = 25; id <= 30; ++id) State(id) = XNetRequestState{}; // no server: nothing arrives
    for (int k = 0; k < 14; ++k) LobbyFrame();
    ASSERT_EQ(s.m_iBattleVSmodeMatch, 0);
    TapControl(combat_lobby::XControl::ID_NICKNAME);
    ASSERT_NE(m_engine->m_pGamesMain->GetChildByTag(3), nullptr) << "the box opened";
    Touch(1, PVRTVec2(100, 570), PVRTVec2(100, 570));
    LobbyFrame();
    EXPECT_EQ(m_engine->m_pGamesMain->GetChildByTag(3), nullptr) << "a touch elsewhere closes the box";
    // The request was 0 before the touch, so a control pressed through the box that asks for
    // opponents would show here.
    EXPECT_EQ(s.m_iBattleVSmodeMatch, 0) << "and presses nothing under it";
}

} // namespace
