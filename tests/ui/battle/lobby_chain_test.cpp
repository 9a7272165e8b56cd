// The lobby window chain: which layer takes the frame, the lobby music, the drawing order's layer rules
// and the lobby hint.
#include "SceneFixture.h"

#include "formats/OggVorbisWriter.h"
#include "formats/SdfWriter.h"
#include "platform/AudioEngine.h"
#include "platform/Screenshot.h"
#include "render/CXTextureLoader.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/GameRecords.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>

using scene_test::SceneTest;

namespace {

// A lobby button that writes its id into a shared log at each step.
struct ProbeButton : CXGameUIBattleMiniShop {
    explicit ProbeButton(int id, std::vector<int>* moved, std::vector<int>* drawn) : m_moved(moved), m_drawn(drawn) {
        m_iID = id;
    }
    void OnTransform() override { m_moved->push_back(m_iID); }
    void OnRender2D() override { m_drawn->push_back(m_iID); }
    std::vector<int>* m_moved;
    std::vector<int>* m_drawn;
};

// A pop-up that logs its depth when it moves and its id when it is drawn.
struct ProbePopUp : CXGameUIPopUp {
    ProbePopUp(int id, std::vector<int>* depths, std::vector<int>* drawn) : m_depths(depths), m_drawn(drawn) { m_iID = id; }
    void OnTransform() override { m_depths->push_back(m_iID * 10 + m_iDepth); }
    void OnRender2D() override { m_drawn->push_back(m_iID); }
    std::vector<int>* m_depths;
    std::vector<int>* m_drawn;
};

class LobbyChainTest : public SceneTest {
protected:
    LobbyChainTest() {
        // The scene's own lobby buttons make way for probes in the lists the chain walks.
        Scene().ReleaseBattleMiniShop();
        for (int id : {327, 352, 385}) Lobby().push_back(new ProbeButton(id, &moved, &drawn));
        for (int id : {359, 372, 373}) Scene().m_vMiniShopMenu.push_back(new ProbeButton(id, &moved, &drawn));
    }
    std::vector<CXGameUIBattleMiniShop*>& Lobby() { return Scene().m_vMiniShopLobby; }
    bool LobbyRan() { return std::count(moved.begin(), moved.end(), 327) != 0; }
    std::vector<int> moved, drawn;
};

TEST_F(LobbyChainTest, NothingOpenRunsTheEntriesThenTheShopButtonsThenTheBaseCopy) {
    Game().XUnitsB[3].fUnitLV = 7;
    Game().XUnitsB[0].fUnitLV = 5;
    CXFileIOBattleShip& ships = *IO().m_pXFileIOBattleShip->m_pClass;
    ships.m_XBattleShips[0].fUnitLV = 9; // the record's first word replaces upgrade 0
    Scene().OnMoveUIMiniShop();
    EXPECT_EQ(moved, (std::vector<int>{327, 352, 385, 372, 373}));
    EXPECT_EQ(Stage().m_XSideStat[0][3].fLV, 7);
    EXPECT_EQ(Stage().m_XSideStat[0][0].fLV, 9);
}

TEST_F(LobbyChainTest, TwoPopUpsTakeTheFrameNewestFirst) {
    std::vector<int> depths, popDrawn;
    host->OBM_SendAddObjMsg(new ProbePopUp(1, &depths, &popDrawn));
    host->OBM_SendAddObjMsg(new ProbePopUp(2, &depths, &popDrawn));
    Scene().OnMoveUIMiniShop(); // the queued pop-ups join the vector in this step
    EXPECT_EQ(depths, (std::vector<int>{20, 11}));
    EXPECT_TRUE(moved.empty());
    testing_support::HeadlessGL gl;
    Scene().OnDrawUIMiniShop();
    EXPECT_EQ(popDrawn, (std::vector<int>{1, 2})); // oldest first: the newest on top
}

TEST_F(LobbyChainTest, TheShopOverAWindowRunsAlone) {
    CXGameUIShop& shop = *host->m_pXGameUIShop;
    shop.Set(3);
    Scene().m_bOpenHero = 1;
    const int frame = shop.m_iFrame;
    moved.clear();
    Scene().OnMoveUIMiniShop();
    EXPECT_EQ(shop.m_iFrame, frame + 1); // the open page gives the shop the frame
    // Only the shop's own menu buttons move with it.
    EXPECT_EQ(moved, (std::vector<int>{372, 373}));
}

TEST_F(LobbyChainTest, EveryOpenWindowHoldsTheLobbyButtons) {
    // The age choice first: it is what a first start opens, and it blocks every lobby entry.
    int CXGameUIScene::*const words[] = {
        &CXGameUIScene::m_bOpenGamePersonality, &CXGameUIScene::m_bOpenNationChange,
        &CXGameUIScene::m_iGameRewardType,      &CXGameUIScene::m_iADS_FullScreen,
        &CXGameUIScene::m_iConfirmLevelUpID,  &CXGameUIScene::m_iGameVideoTimer,
        &CXGameUIScene::m_iGameVideoDaily,      &CXGameUIScene::m_iGameEventDaily,
        &CXGameUIScene::m_iGameServerGift,      &CXGameUIScene::m_bOpenVideo,
        &CXGameUIScene::m_iGameMenuQuest,       &CXGameUIScene::m_iGameNewReleaseDownload,
        &CXGameUIScene::m_iGameEventPremiumPack,     &CXGameUIScene::m_iGameNewCostumeSet,
        &CXGameUIScene::m_bOpenIDInformation,   &CXGameUIScene::m_bOpenServerUpload,
        &CXGameUIScene::m_bOpenServerDownload,  &CXGameUIScene::m_bOpenSettings,
        &CXGameUIScene::m_iGameEventPaid,       &CXGameUIScene::m_bOpenSharkRankings,
        &CXGameUIScene::m_iUIRanking,        &CXGameUIScene::m_bOpenPVPFriends,
        &CXGameUIScene::m_bOpenPVP,             &CXGameUIScene::m_bOpenArcade,
        &CXGameUIScene::m_iBattleZombiesMode,         &CXGameUIScene::m_bOpenZombies02,
        &CXGameUIScene::m_bOpenCombat,          &CXGameUIScene::m_bOpenPowerUp,
        &CXGameUIScene::m_bOpenWeapons,         &CXGameUIScene::m_bOpenBattleShip,
        &CXGameUIScene::m_bOpenLabs,            &CXGameUIScene::m_bOpenBooster,
        &CXGameUIScene::m_bOpenDefense,         &CXGameUIScene::m_bOpenSuits,
        &CXGameUIScene::m_bOpenMechanic,        &CXGameUIScene::m_bOpenCostume,
        &CXGameUIScene::m_bOpenHero,
    };
    Game().XUnitsB[3].fUnitLV = 7;
    // The picture windows hold the lobby once their picture is loaded, the offers only past the lobby's
    // first step.
    testing_support::HeadlessGL gl;
    plat::files::SetSearchPaths({package.Path(), testing_support::PackageDir()});
    Ext().Word(CXFileIOOptionsExt::OFS_LOBBY_STEP) = 1;
    // The shark rankings' first opening queues its tutorial notice, which would hold the lobby.
    Ext().Word(OFS_OPTIONSEXT_SHARK_TUTORIAL_SEEN) = 1;
    for (size_t i = 0; i < std::size(words); ++i) {
        Scene().*words[i] = 1;
        EXPECT_TRUE(Scene().IsLobbyWindowOpen()) << i;
        Scene().OnMoveUIMiniShop();
        EXPECT_TRUE(moved.empty()) << i;
        EXPECT_EQ(Stage().m_XSideStat[0][3].fLV, 0) << i; // no base copy either
        Scene().*words[i] = 0;
    }
    EXPECT_FALSE(Scene().IsLobbyWindowOpen());
    Scene().OnMoveUIMiniShop();
    EXPECT_TRUE(LobbyRan());
}

TEST_F(LobbyChainTest, AFirstStartOpensTheAgeChoiceAndItBlocksTheLobby) {
    // A fresh save has no age choice: the first frame opens it.
    testing_support::HeadlessGL gl;
    CXGameUIScene& s = RebuildScene();
    Frame();
    EXPECT_EQ(s.m_bOpenGamePersonality, 2); // opened, then counted by its own step
    EXPECT_FALSE(s.m_vMiniShopLobby.empty());
    std::vector<int> probeMoved, probeDrawn;
    s.m_vMiniShopLobby.push_back(new ProbeButton(999, &probeMoved, &probeDrawn));
    Frame();
    EXPECT_TRUE(probeMoved.empty());
    EXPECT_EQ(probeDrawn.size(), 1u); // the age choice is drawn over the lobby layer
    s.m_bOpenGamePersonality = 0;
    Frame();
    EXPECT_EQ(probeMoved.size(), 1u);
}

TEST_F(LobbyChainTest, LobbyMusicStartsAtTickTwentyAndNotWhilePaused) {
    ASSERT_TRUE(formats::WriteOggTone(package.File("wave08.ogg"), 1.0));
    CXMusic& music = *CXMusic::ms_pSingleton;
    for (int paused : {1, 0}) {
        music.m_iLoopID = plat::AudioEngine::kInvalidAudioId;
        Scene().m_bUIPause = paused;
        for (int tick : {19, 21, 20}) {
            Scene().m_iTick = tick;
            Scene().OnMoveUIMiniShop();
            const bool started = music.m_iLoopID != plat::AudioEngine::kInvalidAudioId;
            EXPECT_EQ(started, tick == 20 && !paused) << tick << " paused " << paused;
        }
    }
    // A lobby scene reaches tick 20 after its twentieth drawn frame.
    testing_support::HeadlessGL gl;
    music.m_iLoopID = plat::AudioEngine::kInvalidAudioId;
    CXGameUIScene& s = RebuildScene();
    s.m_bUIPause = 0;
    for (int f = 0; f < 20; ++f)
        Frame();
    EXPECT_EQ(music.m_iLoopID, plat::AudioEngine::kInvalidAudioId);
    Frame();
    EXPECT_NE(music.m_iLoopID, plat::AudioEngine::kInvalidAudioId);
}

TEST_F(LobbyChainTest, LobbyLayerHidesUnderTheFullWindowsAndTheShop) {
    testing_support::HeadlessGL gl;
    struct Case {
        const char* name;
        std::function<void(CXGameUIScene&)> set;
        bool drawn;
    };
    const Case cases[] = {
        {"nothing open", [](CXGameUIScene&) {}, true},
        {"booster opening (1)", [](CXGameUIScene& s) { s.m_bOpenBooster = 1; }, true},
        {"booster opening (2)", [](CXGameUIScene& s) { s.m_bOpenBooster = 2; }, true},
        {"booster open (3)", [](CXGameUIScene& s) { s.m_bOpenBooster = 3; }, false},
        {"hero window", [](CXGameUIScene& s) { s.m_bOpenHero = 1; }, false},
        {"friend list", [](CXGameUIScene& s) { s.m_bOpenShowdownListFriend = 1; }, false},
        {"second zombies word", [](CXGameUIScene& s) { s.m_bOpenZombies02 = 1; }, false},
        {"age choice (drawn over the layer)", [](CXGameUIScene& s) { s.m_bOpenGamePersonality = 1; }, true},
        {"shop", [this](CXGameUIScene&) { host->m_pXGameUIShop->m_iTab = 2; }, false},
        {"lobby hidden by 336", [](CXGameUIScene& s) { s.m_bLobbyHide = 1; }, false},
        {"game tutorial 3", [](CXGameUIScene& s) { s.m_iGameTutorial = 3; }, false},
        {"game tutorial 2", [](CXGameUIScene& s) { s.m_iGameTutorial = 2; }, true},
        {"paused in the background", [](CXGameUIScene& s) {
             s.m_bLobbyHide = 1;
             s.m_bUIPause = 3;
             s.m_bUIPauseBackground = 1;
         }, true},
        {"versus view change", [this](CXGameUIScene&) {
             Params().m_iGameMode = 1;
             view.m_iNextViewID = 1;
         }, false},
        {"campaign view change", [this](CXGameUIScene&) { view.m_iNextViewID = 1; }, true},
    };
    for (const Case& c : cases) {
        CXGameUIScene& s = Scene();
        s.m_bOpenBooster = s.m_bOpenHero = s.m_bOpenShowdownListFriend = s.m_bOpenZombies02 = 0;
        s.m_bOpenGamePersonality = s.m_bLobbyHide = s.m_iGameTutorial = 0;
        s.m_bUIPause = s.m_bUIPauseBackground = 0;
        host->m_pXGameUIShop->m_iTab = 0;
        Params().m_iGameMode = 0;
        view.m_iNextViewID = 0;
        c.set(s);
        drawn.clear();
        s.OnDrawUIMiniShop();
        // A window that covers the layer may draw menu buttons over itself (the hero window draws 359 and the
        // shop's currency buttons).
        if (!c.drawn) std::erase_if(drawn, [](int id) { return id == 359 || (id >= 372 && id <= 374); });
        EXPECT_EQ(!drawn.empty(), c.drawn) << c.name;
        // An opening booster page draws the shop's currency buttons over the layer as well.
        const std::vector<int> overlay = s.m_bOpenBooster != 0 ? std::vector<int>{372, 373} : std::vector<int>{};
        std::vector<int> expected{327, 352, 385, 372, 373};
        expected.insert(expected.end(), overlay.begin(), overlay.end());
        if (c.drawn) {
            EXPECT_EQ(drawn, expected) << c.name;
        }
    }
    view.m_iNextViewID = 0;
}

TEST_F(LobbyChainTest, PauseStateStepsOncePerDrawnFrame) {
    testing_support::HeadlessGL gl;
    Scene().m_bUIPause = 1;
    const int expected[] = {2, 3, 3};
    for (int e : expected) {
        Scene().OnDrawUIMiniShop();
        EXPECT_EQ(Scene().m_bUIPause, e);
    }
}

class LobbyHintTest : public LobbyChainTest {
protected:
    ~LobbyHintTest() override { CXTextureLoader::Release(); }
    // Sheet 18 with a motion 1 of one frame whose delay is 0.
    void HintSheet() {
        const unsigned char rgba[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
        ASSERT_TRUE(plat::WritePNG(package.File("ui_battle05.png"), rgba, 2, 2));
        formats::SdfFile file = formats::SingleModuleSdf(2, 2);
        formats::SdfMotion motion = file.motions[0];
        motion.delayPercent = 0;
        file.motions = {motion, motion};
        package.Write("ui_battle05.sdf", formats::WriteSdf(file));
    }
    testing_support::HeadlessGL gl;
};

TEST_F(LobbyHintTest, ShownOnlyWithTheLobbyFlagAndNothingInTheWay) {
    HintSheet();
    ASSERT_EQ(CXGameUIScene::GetSpriteGameBattleName(18), "ui_battle05");
    using namespace scene_records;
    struct Case {
        const char* name;
        std::function<void()> set;
        bool shown;
    };
    std::vector<int> depths;
    const Case cases[] = {
        {"lobby flag 0", [] { SetOptionsExtWord(OFS_LOBBY_FLAG, 0); }, false},
        {"hint done", [] { SetOptionsExtWord(OFS_LOBBY_HINT_DONE, 1); }, false},
        {"paused", [this] { Scene().m_bUIPause = 3; }, false},
        {"a pop-up", [&] { Open(CXGameUIPopUp::TYPE_OK, 0), host->OBM_ListAddProc(); }, false},
        {"second hold word", [] { CXGameUISingletons::ms_pSingleton->m_bBattleHold02 = 1; }, false},
        {"shown", [] {}, true}, // last: the sheet stays loaded from here on
    };
    for (const Case& c : cases) {
        host->Release();
        SetOptionsExtWord(OFS_LOBBY_FLAG, 1);
        SetOptionsExtWord(OFS_LOBBY_HINT_DONE, 0);
        CXGameUISingletons::ms_pSingleton->m_bBattleHold02 = 0;
        Scene().m_bUIPause = 0;
        c.set();
        // A frame delay of 0 counts as 1 at every tick.
        for (int tick : {0, 7}) {
            Scene().m_iTick = tick;
            Scene().OnDrawUIMiniShopTutorial();
        }
        EXPECT_EQ(Scene().m_pXSpriteUI[18] != nullptr, c.shown) << c.name;
    }
}

} // namespace
