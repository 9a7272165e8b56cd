// The stage's scene script on a real object manager fed by a small factory: gates, the load pass, the
// map rule, the stage-type-2 step, the PVP objects, the dispatch table and the scripted moments.
#include "shell/UIHostFixture.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXFx.h"
#include "render/CXRenderCamera.h"
#include "render/VXSPRITE.h"
#include "stage/CXGameUIScript.h"
#include "stage/SceneScriptRows.h"
#include "state/CXFileIOGameExt.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

namespace {

using Button = CXGameUIBattleCreateButton;
using namespace scene_script;

// Runs the scene script with as little set up per test as possible: the constructor leaves the
// camera and object manager slots filled, the clock running and both bases standing, so a test
// adds units or buttons and then calls Script or Run with a stage number and a battle frame. What
// the script creates passes through the fnCreateObj lambda into made, and Made and Named read it
// back from there.
class SceneScriptTest : public testing::Test, public shell_test::UIHostFixture {
protected:
    SceneScriptTest() {
        // Thirty motions of one frame each. The motions point into m_frames and the sprite points
        // into m_motions, so both vectors must have their full size before the loop and must not
        // be resized after it.
        m_motions.assign(30, VXSPRITEMOTION{});
        m_frames.assign(30, VXSPRITEFRAME{});
        for (int m = 0; m < 30; ++m) {
            m_motions[m].nFrameCount = 1;
            m_motions[m].fDelay = 1;
            m_motions[m].pFrame = &m_frames[m];
        }
        m_sprite.pMotion = m_motions.data();
        m_sprite.nSprCount = 30;
        CXGames* games = CXSystems::GetGames();
        games->Create(CXGames::SLOT_CAMERA);
        games->Create(CXGames::SLOT_OBJMANAGER);
        // The lambda captures the fixture, so it may be called only while the fixture lives. Type
        // 619 becomes a CXFx and any other type a plain CXPlayer, which is enough for tests that
        // only count objects by type.
        World().fnCreateObj = [this](int type, int group) -> CXObj* {
            CXPlayer* p = type == 619 ? new CXFx() : new CXPlayer();
            // The fixture sheet has one frame a motion: effects stay until a test looks at them.
            if (auto* fx = dynamic_cast<CXFx*>(p)) fx->m_bDeleteAnimationEnd = 0;
            p->m_iType = type;
            // Group 0 and up is kept as asked; a negative group becomes 13.
            p->m_iGroup = group >= 0 ? group : 13;
            p->m_pXSprite = &m_sprite;
            Manager().OBM_SendAddObjMsg(p);
            // The entry goes in with an empty link and the pointer is assigned in place, so this
            // push copies no bound link. The type is stored beside the link because it must still
            // be countable when the link reads empty.
            made.push_back({type, CXObjLink()});
            made.back().second = p;
            return p;
        };
        // Mode 0 leads to the stage cases. The gate test shows that modes 3 and 5 stop the script,
        // and the PVP test switches to mode 1.
        Params().m_iGameMode = 0;
        Scene().m_bBattleRunning = 1;
        // The map scene has been shown: map stages go on to their cases.
        Panel().m_bMapSceneOff = 1;
        // Later numbers rest on these two positions. The release test, for example, puts units at
        // 5900 and 6100, on either side of 1000 past the enemy base.
        playerBase = AddBase(10, 1000);
        enemyBase = AddBase(9, 5000);
    }

    XBattleWorld& World() { return CXSystems::GetGames()->m_XBattleWorld; }
    CXObjManager& Manager() { return *CXGames::GetObjManager(); }
    CXGameUIScript& Panel() { return *Scene().m_pXGameUIScript; }

    // The group argument only picks the side: 10 gives type 541 and the player link, any other
    // value 542 and the enemy link, while the base's own m_iGroup is 7 either way. The 1000 HP
    // makes half HP 500 in the rescue test.
    CXPlayer* AddBase(int group, float x) {
        auto* base = new CXPlayer();
        base->m_iType = group == 10 ? 541 : 542;
        base->m_iGroup = 7;
        base->m_vTransform = PVRTVec3(x, 1728, 600);
        base->m_vCheckAreaPos = x;
        base->m_fHP = base->m_fHPMax = 1000;
        Manager().OBM_SendAddObjMsg(base);
        Manager().OBM_ListAddProc();
        (group == 10 ? World().pPlayerBase : World().pEnemyBase) = base;
        return base;
    }

    // Sets m_iCurTick directly, since many scripted moments wait for one tick of a unit, and a
    // test can so start right on it. The unit is not entered in made, so Made and Named report
    // only what the factory created. The scale of 1 and the 100 HP let a resize be read off as a
    // plain factor: 0.8 gives 80 HP.
    CXPlayer* AddUnit(int group, int type, float x, int tick = 1) {
        auto* u = new CXPlayer();
        u->m_iType = type;
        u->m_iGroup = group;
        u->m_pXSprite = &m_sprite;
        u->m_vTransform = PVRTVec3(x, 1728, 600);
        u->m_fHP = u->m_fHPMax = 100;
        u->m_iCurTick = tick;
        u->m_vScale = PVRTVec3(1, 1, 1);
        Manager().OBM_SendAddObjMsg(u);
        Manager().OBM_ListAddProc();
        return u;
    }

    // The list is chosen by bEnemy and m_iTypeBase by side, independently of each other, so a
    // caller has to keep the two in agreement.
    Button* AddButton(bool bEnemy, int type, int side, int id = 0) {
        auto* b = new Button();
        b->m_iType = type;
        b->m_iTypeBase = side;
        b->m_iID = id;
        (bEnemy ? Scene().m_vBattleUnitEnemy : Scene().m_vBattleUnitPlayer).push_back(b);
        return b;
    }

    // Stage number n at battle frame f: the script alone, then with the world's frame and its draw pass.
    void Script(int n, int f) {
        // Tests use stage numbers from 1, the parameter counts from 0: stage 18 is stored as 17.
        Params().m_iCurrentStage = n - 1;
        Scene().m_iBattleFrame = f;
        Stage().SetSceneScript();
    }
    // The message and list steps come last, so removals and additions asked for during the script
    // or the draw pass are worked off before the next call. Tests that read a value exactly as the
    // script left it use Script, because the world's frame may change it.
    void Run(int n, int f) {
        Script(n, f);
        Manager().OnTransform();
        Manager().OnRender2D();
        Manager().OBM_MessageProc();
        Manager().OBM_ListAddProc();
    }

    // Objects the factory made (counted even once gone) and the live ones of a name.
    int Made(int type) const {
        int n = 0;
        for (const auto& m : made) n += m.first == type;
        return n;
    }
    std::vector<CXFx*> Named(const char* name) const {
        std::vector<CXFx*> out;
        // The null check drops links that have gone empty as well as objects that are no CXFx, so
        // only type 619 can ever be listed.
        for (const auto& m : made)
            if (auto* fx = m.second.As<CXFx>(); fx && fx->GetCompareName(name)) out.push_back(fx);
        return out;
    }

    // Plain pointers beside the world's own links. A test can empty a world link, as the
    // stage-type-2 test does, and still hold the base here.
    CXPlayer* playerBase = nullptr;
    CXPlayer* enemyBase = nullptr;
    // Kept in creation order. Tests that loop over several stages clear it, so that each round
    // counts from zero.
    std::vector<std::pair<int, CXObjLink>> made;
    VXSPRITE m_sprite{};
    std::vector<VXSPRITEMOTION> m_motions;
    std::vector<VXSPRITEFRAME> m_frames;
};

// ---- Frame step ----

TEST_F(SceneScriptTest, GatesStopTheScriptBeforeAnyAction) {
    // Each row trips a single gate and leaves the others open, so a failure names the gate that
    // let the script through.
    struct Case {
        const char* what;
        int running, clear, gameOver, mode;
    } cases[] = {
        {"clock stopped", 0, 0, 0, 0},
        {"cleared", 1, 1, 0, 0},
        {"lost", 1, 0, 1, 0},
        {"mode 3", 1, 0, 0, 3},
        {"mode 5", 1, 0, 0, 5},
    };
    for (const Case& c : cases) {
        Scene().m_bBattleRunning = c.running;
        Stage().m_iStageClearFrame = c.clear;
        Stage().m_iGameOverFrame = c.gameOver;
        Params().m_iGameMode = c.mode;
        Scene().m_bStageTitleDone = 0;
        Run(18, 2970); // stage 18's panel frame; stage 1's banner rule would also show
        Run(1, 5);
        EXPECT_TRUE(Scene().m_XGameDrawUIBattleInformation.strTitle.empty() &&
                    Scene().m_XGameDrawUIBattleInformation.iSpriteSlot == 0)
            << c.what;
        EXPECT_EQ(Scene().m_bStageTitleDone, 0) << c.what;
    }
}

// A raised m_bStageTitleDone is the sign that the banner is skipped. Stages 8 and 9 are the
// counter-examples that must leave it at 0, and the flag is cleared before each run because an
// earlier stage has set it.
TEST_F(SceneScriptTest, StagesOneToSevenSkipTheStartBanner) {
    for (int n = 1; n <= 9; ++n) {
        Scene().m_bStageTitleDone = 0;
        Run(n, 1);
        EXPECT_EQ(Scene().m_bStageTitleDone, n <= 7 ? 1 : 0) << n;
    }
    // Frame 0 outside the load pass runs nothing.
    Scene().m_bStageTitleDone = 0;
    Run(1, 0);
    EXPECT_EQ(Scene().m_bStageTitleDone, 0);
}

TEST_F(SceneScriptTest, LoadPassOnlyMarksTheStage) {
    // The stored value is the stage counted from 0, so 181 leaves 180. Stages 3, 19 and 205 leave
    // the 0 written before the run; 205 and 206 are neighbours with different results, so an error
    // of one in the stage number shows up.
    struct Case {
        int n;
        int64_t stored;
    } cases[] = {{181, 180}, {3, 0}, {19, 0}, {401, 400}, {206, 205}, {205, 0}};
    for (const Case& c : cases) {
        Stage().m_fScriptDefaultStage = 0;
        Scene().m_bBattleRunning = 0; // the clock has not started while the view loads
        Stage().m_bSceneScriptLoading = 1;
        Run(c.n, 0);
        Stage().m_bSceneScriptLoading = 0;
        EXPECT_EQ(Stage().m_fScriptDefaultStage, c.stored) << c.n;
    }
    // The load pass of a scripted stage makes nothing.
    Stage().m_bSceneScriptLoading = 1;
    // Type 108 is one of the units the stage 8 choreography moves on frame 2, so an action that
    // slipped through would have something to act on.
    AddUnit(9, 108, 4000);
    Run(8, 2);
    Stage().m_bSceneScriptLoading = 0;
    EXPECT_TRUE(made.empty());
}

// A stored 180 shows that the host's load reached the script with the flag raised. The flag must
// be back at 0 afterwards, because a script that still sees it does no stage actions.
TEST_F(SceneScriptTest, HostRaisesTheLoadFlagAroundItsLoadPasses) {
    Params().m_iBattleMode = 0;
    Params().m_iCurrentStage = 180;
    host->OnLoadObjects();
    EXPECT_EQ(Stage().m_fScriptDefaultStage, 180);
    EXPECT_EQ(Stage().m_bSceneScriptLoading, 0);
}

TEST_F(SceneScriptTest, MapStagesStartTheMapSceneAndStopTheClock) {
    // Stage 7 starts its story instead, once per run.
    CXGameUISingletons::ms_pSingleton->m_bStoryShown = 1;
    for (int n = 7; n <= 20; ++n) {
        for (int forced : {0, 1}) {
            // All three panel flags are set again for each round, since the previous round may
            // have started a map scene and a scene already shown would not start again.
            Panel().m_bMapSceneOff = Panel().m_bMapScene = 0;
            Panel().m_bMapSceneForced = forced;
            Scene().m_bBattleRunning = 1;
            Run(n, 50);
            // Unforced, the rule picks 10, 12, 15, 17 and 20. Stage 7 would also match, as 7 % 5
            // is 2, but the lower bound of 8 keeps it out even when forced.
            const bool map = n >= 8 && (n % 5 == 0 || n % 5 == 2 || forced);
            EXPECT_EQ(Scene().m_bBattleRunning, map ? 0 : 1) << n << " forced " << forced;
        }
    }
    // The frame the map starts runs no stage action; once shown the stage's actions run.
    Panel().m_bMapSceneOff = Panel().m_bMapScene = Panel().m_bMapSceneForced = 0;
    Scene().m_bBattleRunning = 1;
    // Type 125 on tick 3 is due for the 0.8 resize, so a scale still at 1 proves that the stage's
    // case did not run on the frame the map started.
    CXPlayer* unit = AddUnit(9, 125, 4000, 3);
    Run(10, 50);
    EXPECT_EQ(Scene().m_bBattleRunning, 0);
    EXPECT_FLOAT_EQ(unit->m_vScale.x, 1.0f);
    // The test restarts the clock itself but leaves the panel flags as the first frame set them.
    // The tick is set to 3 again as well, because the resize needs exactly that tick and the
    // world's frame has run in between.
    Scene().m_bBattleRunning = 1;
    unit->m_iCurTick = 3;
    Script(10, 51);
    EXPECT_FLOAT_EQ(unit->m_vScale.x, 0.8f);
}

TEST_F(SceneScriptTest, StageSevenStartsTheStoryOncePerRun) {
    Run(7, 1);
    EXPECT_EQ(Scene().m_bBattleRunning, 0);
    EXPECT_EQ(CXGameUISingletons::ms_pSingleton->m_bStoryShown, 1);
    // The next battle of stage 7 in the same run keeps its clock.
    Stage().m_bSceneEventDone = 0;
    // Clearing m_bSceneEventDone and restarting the clock imitates a new battle. m_bStoryShown is
    // left at 1, and it alone has to keep the story from starting again.
    Scene().m_bBattleRunning = 1;
    Run(7, 1);
    EXPECT_EQ(Scene().m_bBattleRunning, 1);
}

TEST_F(SceneScriptTest, StageTypeTwoUpgradesOnceAfterItsFrame) {
    Params().m_iStageType = 2;
    // The step waits for a frame greater than this one: 600 changes nothing, 601 applies it.
    Params().m_iStageTypeFrame = 600;
    Params().m_iStageTypeCount = 3;
    Button* plain = AddButton(true, Button::ID_TYPE_BASE, 1);
    Button* producer = AddButton(true, Button::ID_TYPE_STAGE, 1);
    const int lv0 = plain->m_iBaseLV;
    Scene().m_XBattleGAS[1].m_fGAS = 5;
    Scene().m_XBattleGAS[1].m_fGASMax = 100;
    Run(19, 600);
    EXPECT_EQ(Params().m_iStageTypeFrame, 600);
    Run(19, 601);
    EXPECT_EQ(Params().m_iStageTypeFrame, 0);
    // Only the ID_TYPE_BASE button gains the three levels; the ID_TYPE_STAGE button stays at 0.
    // The frame is zeroed along with the step, and frame 602 confirms that no further levels are
    // added.
    EXPECT_EQ(plain->m_iBaseLV, lv0 + 3);
    EXPECT_EQ(producer->m_iBaseLV, 0);
    const float filled = Scene().m_XBattleGAS[1].m_fGAS;
    // Compared with the maximum as it stands after the step and not with the 100 set above, so the
    // check still holds if the step changes the maximum too.
    EXPECT_EQ(filled, Scene().m_XBattleGAS[1].m_fGASMax);
    Run(19, 602);
    EXPECT_EQ(plain->m_iBaseLV, lv0 + 3);

    // A stage without a case never runs the step.
    Params().m_iStageTypeFrame = 600;
    Run(181, 700);
    EXPECT_EQ(Params().m_iStageTypeFrame, 600);
    // Nor a case whose base is missing.
    World().pEnemyBase.Reset();
    Run(19, 700);
    EXPECT_EQ(Params().m_iStageTypeFrame, 600);
}

TEST_F(SceneScriptTest, PvpObjectsFollowTheSavedOptionAndTheMap) {
    // With option 0 the map decides, 8 placing objects and 5 not; with options 1 and 2 objects are
    // placed on map 5 too.
    struct Case {
        int64_t option;
        int map;
        bool placed;
    } cases[] = {{0, 5, false}, {0, 8, true}, {1, 5, true}, {2, 5, true}, {2, 8, true}};
    for (const Case& c : cases) {
        Stage().m_bStageObjectsPlaced = 0;
        Stage().m_bStageObjectUnitsPlaced = 0;
        made.clear();
        Params().m_iGameMode = 1;
        Params().m_iBattleSelectedStage = c.map;
        Ext().Word(1008) = c.option;
        Stage().m_iBackGndStageID = 0;
        // A fixed seed for each row, so that draws from rand() repeat from one test run to the
        // next.
        std::srand(7);
        Run(1, 10);
        EXPECT_EQ(Stage().m_bStageObjectsPlaced, c.placed ? 1 : 0) << c.option << " " << c.map;
    }
    // Another background set never places anything, so the request repeats.
    Stage().m_bStageObjectsPlaced = 0;
    Stage().m_iBackGndStageID = 3;
    Run(1, 11);
    EXPECT_EQ(Stage().m_bStageObjectsPlaced, 0);
}

TEST_F(SceneScriptTest, DispatchTableMatchesTheStageLists) {
    // The six expected counts add up to 400, so a stage moved from one list to another upsets two
    // of them. The probes below then pin single stages, which counts alone could not do.
    int count[CASE_COUNT] = {};
    for (int i = 0; i < c_iStages; ++i) ++count[GetSceneCase(i)];
    EXPECT_EQ(count[CASE_NONE], 172);
    EXPECT_EQ(count[CASE_PLAIN_NOBASE], 2);
    EXPECT_EQ(count[CASE_PLAIN], 131);
    EXPECT_EQ(count[CASE_SETPIECE], 24);
    EXPECT_EQ(count[CASE_OBJECTS], 14);
    EXPECT_EQ(count[CASE_SCRIPTED], 57);
    struct Probe {
        int n;
        ESceneCase c;
    } probes[] = {{1, CASE_PLAIN_NOBASE}, {2, CASE_PLAIN_NOBASE}, {3, CASE_SCRIPTED}, {12, CASE_PLAIN},
                  {18, CASE_SCRIPTED},    {20, CASE_OBJECTS},     {181, CASE_NONE},    {197, CASE_SCRIPTED},
                  {250, CASE_SETPIECE},   {270, CASE_PLAIN},      {399, CASE_NONE},    {400, CASE_PLAIN}};
    // GetSceneCase counts stages from 0 while FindScriptStage and FindObjectRequest take the
    // number from 1, hence the - 1 here and the + 1 in the loop below. Index 399 is the last valid
    // one; -1 and 400 must give CASE_NONE.
    for (const Probe& p : probes) EXPECT_EQ(GetSceneCase(p.n - 1), p.c) << p.n;
    EXPECT_EQ(GetSceneCase(-1), CASE_NONE);
    EXPECT_EQ(GetSceneCase(400), CASE_NONE);
    // Every scripted stage has its rows, every object stage its request.
    for (int i = 0; i < c_iStages; ++i) {
        if (GetSceneCase(i) == CASE_SCRIPTED) {
            EXPECT_NE(FindScriptStage(i + 1), nullptr) << i + 1;
        }
        if (GetSceneCase(i) == CASE_OBJECTS) {
            EXPECT_NE(FindObjectRequest(i + 1), nullptr) << i + 1;
        }
    }
    EXPECT_EQ(GetSetPieceItem(293), 649);
    EXPECT_EQ(GetSetPieceItem(260), 648);
}

TEST_F(SceneScriptTest, SetPieceAndObjectRequestsPlaceOnSetZeroOnly) {
    // Stages 171 and 250 place on sets 3 and 2, so the set does not bind them. Stage 20 has an
    // object request, which is met on set 0 and refused on set 2, and 270 is a plain stage that
    // places nothing even on set 0.
    struct Case {
        int n, set;
        bool placed;
    } cases[] = {{171, 3, true}, {250, 2, true}, {20, 0, true}, {20, 2, false}, {270, 0, false}};
    for (const Case& c : cases) {
        Stage().m_bStageObjectsPlaced = Stage().m_bStageObjectUnitsPlaced = 0;
        Stage().m_iBackGndStageID = c.set;
        Run(c.n, 5);
        EXPECT_EQ(Stage().m_bStageObjectsPlaced, c.placed ? 1 : 0) << c.n;
        EXPECT_EQ(Stage().m_iBackGndSpriteStage, -1);
    }
}

// ---- Actions ----

TEST_F(SceneScriptTest, FrameActionsOfAStageRunOnTheirFrames) {
    // The panel comes at 5070, 60 frames ahead of the bomb at 5130.
    Run(100, 5070);
    EXPECT_FALSE(Scene().m_XGameDrawUIBattleInformation.iSpriteSlot == 0);
    Script(100, 5130);
    ASSERT_EQ(Named("Fx_ID_SPRITE_SHOOT12").size(), 1u);
    CXFx* bomb = Named("Fx_ID_SPRITE_SHOOT12")[0];
    // 600 past the player base at 1000. Script was used for this frame, so the position is read
    // before the world's frame can move the bomb.
    EXPECT_FLOAT_EQ(bomb->m_vTransform.x, 1600);
    EXPECT_EQ(bomb->m_fHP, 10000000);
    EXPECT_EQ(CXGames::GetRenderCamera()->m_pTarget.Get(), bomb);
    Run(100, 5131);
    Script(100, 19500);
    ASSERT_EQ(Named("Fx_ID_SPRITE_SHOOT11").size(), 1u);
    CXFx* missile = Named("Fx_ID_SPRITE_SHOOT11")[0];
    EXPECT_FLOAT_EQ(missile->m_vTransform.x, 6000);
    // 840.00006f is the next single above 840. EXPECT_EQ therefore pins the rounding of the
    // calculation, where EXPECT_FLOAT_EQ would accept a plain 840 as well.
    EXPECT_EQ(missile->m_vCollide.x, 840.00006f);
    Run(100, 19501);
    // Frame 15000 is run after 19501: these actions go by the frame number they are given and not
    // by the order of the calls.
    Run(100, 15000);
    Run(100, 24000);
    int supporters = 0;
    for (CXFx* fx : Named("Fx_ID_SPRITE_SHOOT10")) {
        ++supporters;
        // Both supporters share one effect name and are told apart by their jump speed. The box
        // has none along x and carries its drop point in m_vFontColor.x; the other carries its
        // start tick in m_iSpriteID. These fields hold script data here, not a colour or a sprite.
        if (fx->m_vJumpSpeed.x == 0) {
            EXPECT_FLOAT_EQ(fx->m_vFontColor.x, -1800) << "the supply box's drop point";
            EXPECT_FLOAT_EQ(fx->m_vTransform.y, 1098);
        } else {
            EXPECT_FLOAT_EQ(fx->m_vJumpSpeed.y, 19);
            EXPECT_EQ(fx->m_iSpriteID, 70) << "the troop drop's start tick";
        }
    }
    // Without this count the loop would pass when no supporter was made at all.
    EXPECT_EQ(supporters, 2);
}

TEST_F(SceneScriptTest, BombIsSkippedOnceThePlayerBaseIsGone) {
    // The base object stays in the world with 0 HP. The panel of frame 5070 does not look at it,
    // so only the bomb is left out.
    playerBase->m_fHP = 0;
    Run(100, 5070);
    EXPECT_NE(Scene().m_XGameDrawUIBattleInformation.iSpriteSlot, 0);
    Run(100, 5130);
    EXPECT_TRUE(Named("Fx_ID_SPRITE_SHOOT12").empty());
}

// Adds a deck to the fixture for stage 3, which shows its panel on frame 1170 and gives unit 19 on
// frame 1200.
class HeroGiftTest : public SceneScriptTest {
protected:
    // Three deck rows of two buttons each; the first row's first button is in use.
    void Deck(int usedFirstRow, int heroInSecondRow) {
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 2; ++k) {
                // The ids come out as 1, 2, 11, 12, 21 and 22. None is 19, so a button showing 19
                // can only have got it from the gift. In buttons a button stands at row * 2 + k,
                // which makes buttons[1] the second of the first row.
                Button* b = AddButton(false, Button::ID_TYPE_UNIT, 0, row * 10 + k + 1);
                b->m_iDeckRow = row;
                b->m_bDeckOpen = row == 0 && k == 0;
                buttons.push_back(b);
            }
        // Eight used slots fill the first row, as the full-row test needs; a single one leaves
        // room for the gift.
        for (int s = 0; s < usedFirstRow; ++s) Params().m_XBattleDeckSlot[0][s] = {1, 50 + s, 0};
        if (heroInSecondRow) Params().m_XBattleDeckSlot[1][0] = {1, 63, 0};
    }
    CXFileIOGameExt& GameExt() { return *IO().m_pXFileIOGameExt->m_pClass; }
    std::vector<Button*> buttons;
};

TEST_F(HeroGiftTest, GiftTakesTheFirstFreeButtonOfTheFirstRowWithRoom) {
    Deck(1, 1);
    Run(3, 1170);
    EXPECT_NE(Scene().m_XGameDrawUIBattleInformation.iSpriteSlot, 0);
    Run(3, 1200);
    EXPECT_EQ(buttons[1]->m_iID, 19);
    EXPECT_EQ(buttons[1]->m_iState, 2);
    EXPECT_EQ(buttons[1]->m_bDeckOpen, 1);
    for (int k : {0, 2, 3, 4, 5}) EXPECT_NE(buttons[k]->m_iID, 19) << k;
    EXPECT_EQ(Stage().m_bSceneStepDone, 1);
}

TEST_F(HeroGiftTest, FullFirstRowEndsTheSearchWithoutAGift) {
    // Rows 1 and 2 have free buttons, yet the search does not go on to them once row 0 is full.
    // The step still counts as done, so the gift is not tried again later.
    Deck(8, 0);
    Run(3, 1170);
    EXPECT_NE(Scene().m_XGameDrawUIBattleInformation.iSpriteSlot, 0);
    Run(3, 1200);
    for (Button* b : buttons) EXPECT_NE(b->m_iID, 19);
    EXPECT_EQ(Stage().m_bSceneStepDone, 1);
}

TEST_F(HeroGiftTest, OwnedHeroGetsNoPanelAndNoGiftButTheTypeTwoStepRuns) {
    Deck(1, 0);
    // The unit table counts from 0, so index 18 goes with unit 19, the id the gift would give.
    GameExt().m_XUnits[0][18].bOpen = 1;
    Params().m_iStageType = 2;
    // 1000 lies before 1170, so the stage-type-2 step is already due on the first run. The 0 at
    // the end shows that leaving out the gift does not leave out this step.
    Params().m_iStageTypeFrame = 1000;
    Run(3, 1170);
    EXPECT_EQ(Scene().m_XGameDrawUIBattleInformation.iSpriteSlot, 0);
    Run(3, 1200);
    for (Button* b : buttons) EXPECT_NE(b->m_iID, 19);
    EXPECT_EQ(Params().m_iStageTypeFrame, 0);
}

TEST_F(SceneScriptTest, RescueComesOnceAndHealsOnlyAtHalf) {
    // Half of 1000 is 500, so 499 and 400 are both raised to 500. On stage 29 the maximum becomes
    // 3000 and half of it 1500, so 1790 stays as it is although the rescue object still comes.
    struct Case {
        int n;
        int64_t hp;  // of 1000 (stage 29 triples the maximum on frame 2)
        int64_t after;
    } cases[] = {{105, 499, 500}, {146, 400, 500}, {29, 1790, 1790}};
    for (const Case& c : cases) {
        Stage().m_bSceneRescueDone = 0;
        playerBase->m_fHP = playerBase->m_fHPMax = 1000;
        made.clear();
        Run(c.n, 2);
        // The HP is lowered only after frame 2, because stage 29 changes the maximum on that
        // frame.
        playerBase->m_fHP = c.hp;
        Run(c.n, 3);
        EXPECT_EQ(playerBase->m_fHP, c.after) << c.n;
        EXPECT_EQ(Made(660), 1) << c.n;
        // The HP now falls to 249, 200 and 895, below half on every row, and still no second
        // rescue may come.
        playerBase->m_fHP = c.hp / 2;
        Run(c.n, 4);
        EXPECT_EQ(Made(660), 1) << c.n;
    }
}

TEST_F(SceneScriptTest, FlyerStagesClearThirtyFramesAfterTheFreeze) {
    for (int n : {4, 11}) {
        Stage().m_iSceneClearDelay = 0;
        Stage().m_iStageClearFrame = 0;
        Stage().m_bStageObjectsPlaced = 0;
        // The first stage of the loop moves this base from 5000 to 6500, so it is put back before
        // the second one runs.
        enemyBase->m_vTransform.x = enemyBase->m_vCheckAreaPos = 5000;
        made.clear();
        CXPlayer* enemy = AddUnit(9, 144, 4000);
        Run(n, 2);
        EXPECT_FLOAT_EQ(enemyBase->m_vTransform.x, 6500) << n;
        EXPECT_FLOAT_EQ(Scene().m_fBattleAreaMaxX, 5750) << n;
        EXPECT_EQ(Named("Fx_Map_Back03_05").size(), 3u) << n;
        Run(n, 91);
        EXPECT_EQ(Stage().m_iSceneClearDelay, 0) << n;
        // With the enemy alive on frame 91 the delay stays at 0. Its death starts the delay at 1
        // on frame 92, together with the freeze.
        enemy->m_fHP = 0;
        Run(n, 92);
        ASSERT_EQ(Stage().m_iSceneClearDelay, 1) << n;
        EXPECT_EQ(playerBase->m_bMoveStop, 1) << n;
        // Frames 93 to 121 must not clear the stage yet. Frame 122 does, 30 frames after the
        // freeze on 92.
        for (int k = 0; k < 29; ++k) {
            Run(n, 93 + k);
            EXPECT_EQ(Stage().m_iStageClearFrame, 0) << n << " " << k;
        }
        Run(n, 122);
        EXPECT_EQ(Stage().m_iStageClearFrame, 1) << n;
        // Lifts the freeze, or the bases would still be stopped when the next stage of the loop
        // starts.
        Stage().SetObjectMoveStop(0);
    }
}

TEST_F(SceneScriptTest, SpeakerThatDiesBeforeItsTickNeverSpeaks) {
    CXPlayer* speaker = AddUnit(9, 159, 4000, 100);
    Run(37, 2);
    EXPECT_EQ(Stage().m_pScenePlayers[0].Get(), speaker);
    // The speaker was taken into slot 0 at tick 100 and dies before tick 119, when its line is
    // due. The slot is emptied, so reaching 119 afterwards makes no text.
    speaker->m_fHP = 0;
    speaker->m_iCurTick = 110;
    Run(37, 3);
    speaker->m_iCurTick = 119;
    Run(37, 4);
    EXPECT_TRUE(Named("Fx_Particle03_SystemFont").empty());
    EXPECT_EQ(Stage().m_pScenePlayers[0].Get(), nullptr);

    // A live one speaks at t1 and is forgotten at t2.
    Stage().m_bSceneTargetFound = 0;
    CXPlayer* other = AddUnit(9, 159, 4000, 118);
    Run(37, 4);
    // The ticks are set by hand to land on both moments: 119 makes the line and 149, thirty ticks
    // later, empties the slot. The unit itself is alive throughout.
    other->m_iCurTick = 119;
    Run(37, 5);
    ASSERT_EQ(Named("Fx_Particle03_SystemFont").size(), 1u);
    EXPECT_EQ(Named("Fx_Particle03_SystemFont")[0]->m_iDeleteTick, 90);
    other->m_iCurTick = 149;
    Run(37, 6);
    EXPECT_EQ(Stage().m_pScenePlayers[0].Get(), nullptr);
}

TEST_F(SceneScriptTest, ScenePlayerSlotsReadEmptyOnceTheUnitIsDeleted) {
    CXPlayer* speaker = AddUnit(9, 108, 4000, 100);
    Run(14, 2);
    ASSERT_EQ(Stage().m_pScenePlayers[0].Get(), speaker);
    speaker->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
    // The removal is worked off by the message step inside Run, hence several frames. After that
    // speaker may point to a deleted object and must not be used; only the slot's link is read.
    for (int f = 3; f < 8; ++f) Run(14, f);
    EXPECT_EQ(Stage().m_pScenePlayers[0].Get(), nullptr);
}

TEST_F(SceneScriptTest, ReleaseEmptiesDeadAndStrayUnits) {
    // With the enemy base at 5000, 6100 is 1100 past it and is released, while 5900 is 900 past it
    // and stays. The unit at -500 lies far outside the player base but is still on tick 0, and it
    // stays too.
    CXPlayer* dead = AddUnit(9, 110, 3000, 5);
    CXPlayer* stray = AddUnit(9, 111, 6100, 5);
    CXPlayer* near = AddUnit(9, 112, 5900, 5);
    CXPlayer* fresh = AddUnit(9, 113, -500, 0);
    Stage().m_pScenePlayers[0] = dead;
    Stage().m_pScenePlayers[1] = stray;
    Stage().m_pScenePlayers[2] = near;
    Stage().m_pScenePlayers[3] = fresh;
    dead->m_fHP = 0;
    dead->m_iHitCountTick = 3; // still in its post-hit window
    Stage().ReleaseScenePlayer(playerBase, enemyBase);
    EXPECT_EQ(Stage().m_pScenePlayers[0].Get(), nullptr);
    EXPECT_EQ(dead->m_iHitCountTick, 0) << "the release clears its hit counter";
    EXPECT_EQ(Stage().m_pScenePlayers[1].Get(), nullptr);
    EXPECT_EQ(Stage().m_pScenePlayers[2].Get(), near);
    EXPECT_EQ(Stage().m_pScenePlayers[3].Get(), fresh);
    Manager().OBM_MessageProc();
    // Without the player base nothing is released.
    near->m_fHP = 0;
    // The third unit is now dead and would be emptied like the first, so a slot that keeps it
    // shows that the missing base stopped the whole release.
    Stage().ReleaseScenePlayer(nullptr, enemyBase);
    EXPECT_EQ(Stage().m_pScenePlayers[2].Get(), near);
}

// Stage 81's speaker, beaten below half its HP, turns the first frame it stands: it drops its attack whole,
// the delays and the pause it had running included, and its target.
TEST_F(SceneScriptTest, AFleeingActorDropsItsRunningAttack) {
    CXPlayer* target = AddUnit(10, 1, 3500);
    CXPlayer* u = AddUnit(9, 128, 4000, 200);
    u->m_bAreaCheck = 1;
    u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = target;
    u->m_iAttackMotion = 10;
    u->m_iAttackDelayInit = 20;
    u->m_iAttackDelayAfter = 30;
    u->m_iAttackPause = 40;
    u->m_iAttackDelayDone = 4;
    u->SetMotion(12); // attacking: not turned yet
    u->m_fHP = 40;
    Script(81, 300);
    ASSERT_EQ(Stage().m_pScenePlayers[0].Get(), u) << "the speaker";
    EXPECT_EQ(u->m_bScriptStop, 0);
    u->SetMotion(1);
    Script(81, 301);
    ASSERT_EQ(u->m_bScriptStop, 1) << "turned";
    // Turning lifts the HP to half of the maximum of 100, so 40 becomes 50.
    EXPECT_EQ(u->m_fHP, 50);
    EXPECT_EQ(u->GetMotion(), 3);
    EXPECT_EQ(u->m_iAttackMotion, 0);
    EXPECT_EQ(u->m_iAttackDelayInit, 0);
    EXPECT_EQ(u->m_iAttackDelayAfter, 0);
    EXPECT_EQ(u->m_iAttackPause, 0);
    EXPECT_EQ(u->m_iAttackDelayDone, 0);
    EXPECT_EQ(u->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), nullptr);
}

TEST_F(SceneScriptTest, TickThreeResizeAndBossVariant) {
    // Two units of the same type, one tick apart: the resize applies on tick 3 exactly, and a unit
    // already on tick 4 is passed over for good.
    CXPlayer* small = AddUnit(9, 125, 4000, 3);
    CXPlayer* late = AddUnit(9, 125, 4000, 4);
    CXPlayer* boss = AddUnit(9, 109, 4000, 10);
    // The unit and the button share id 109 and kind 55; the script uses this pair to set the state
    // of the button that belongs to the boss.
    boss->m_iProduceKind = 55;
    Button* event = AddButton(true, 1, 1, 109);
    event->m_iKind = 55;
    Run(21, 50);
    // Stage 21 resizes 125 only without event flags: small has none.
    EXPECT_FLOAT_EQ(small->m_vScale.x, 0.8f);
    EXPECT_EQ(small->m_fHPMax, 80);
    EXPECT_FLOAT_EQ(late->m_vScale.x, 1.0f);
    EXPECT_FLOAT_EQ(boss->m_vScale.x, 1.3f);
    // The boss gets 1.7 times its 100 HP and is filled to the new maximum, while its size grows
    // only by 1.3.
    EXPECT_EQ(boss->m_fHPMax, 170);
    EXPECT_EQ(boss->m_fHP, 170);
    EXPECT_EQ(boss->m_iTintMode, 2);
    EXPECT_EQ(event->m_iState, 1);
    EXPECT_EQ(Stage().m_bSceneTargetFound, 1);
    Run(21, 51);
    // m_bSceneTargetFound keeps the second frame from applying the variant again, which would give
    // 1.3 * 1.3 = 1.69.
    EXPECT_FLOAT_EQ(boss->m_vScale.x, 1.3f);
}

TEST_F(SceneScriptTest, StoryChoreographyOfStageEight) {
    CXPlayer* a = AddUnit(9, 108, 4000);
    CXPlayer* c = AddUnit(9, 109, 4000);
    CXPlayer* b = AddUnit(9, 111, 4000);
    Run(8, 2);
    // Offsets from where the units were added at x 4000 and z 600: 50 and 400 along x, 20 in
    // depth.
    EXPECT_FLOAT_EQ(a->m_vTransform.x, 4050);
    EXPECT_FLOAT_EQ(c->m_vTransform.z, 620);
    EXPECT_FLOAT_EQ(b->m_vTransform.x, 4400);
    EXPECT_FLOAT_EQ(b->m_vScale.x, 1.25f);
    EXPECT_EQ(Panel().m_bScenePlaying, 1);
    EXPECT_EQ(Made(448), 2);
    Run(8, 39);
    Run(8, 129);
    EXPECT_EQ(Named("Fx_Particle03_SystemFont").size(), 1u);
    EXPECT_EQ(Named("Fx_Particle03_Comma").size(), 2u);
    Run(8, 149);
    EXPECT_EQ(Panel().m_bScenePlaying, 0);
    // Motion and move delta are put into a known state first, so the 10 and motion 3 read
    // afterwards can only come from the script on frame 301.
    b->SetMotion(1);
    b->m_vMoveDelta = PVRTVec3();
    Script(8, 301);
    EXPECT_FLOAT_EQ(b->m_vMoveDelta.x, 10);
    EXPECT_EQ(b->GetMotion(), 3);
    Run(8, 302);
    // The two objects of type 448 date from frame 2; later frames of the scene must not add more.
    EXPECT_EQ(Made(448), 2);
}

} // namespace
