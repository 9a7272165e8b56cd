// The battle's scenery on the real factory and object manager: layer piece counts by set, variant and
// length, the backdrop figure, the particles, the stage-type obstacles and the rain.
#include "shell/UIHostFixture.h"

#include "battle/core/CXBackGnd.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "render/CXRenderCamera.h"
#include "stage/XStageCreateInit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// UIHostFixture is a base class here, so the tests call Stage(), Params() and Scene() directly,
// and the constructor can use the host because the base is built first. The campaign mode matters
// to the rain tests, as the weather runs only in modes 0 to 3.
class BackGndTest : public testing::Test, public shell_test::UIHostFixture {
protected:
    BackGndTest() {
        CXGames* games = CXSystems::GetGames();
        games->Create(CXGames::SLOT_CAMERA);
        games->Create(CXGames::SLOT_OBJMANAGER);
        Params().m_iGameMode = ID_BATTLEMODE_CAMPAIGN;
    }

    XBattleWorld& World() { return CXSystems::GetGames()->m_XBattleWorld; }
    CXObjManager& Manager() { return *CXGames::GetObjManager(); }

    // The old table is released before its pointer is replaced. The rows are held by the scene but
    // their count by the stage, so the two must change together.
    void SetTable(std::vector<XStageCreateInit> rows) {
        Scene().ReleaseStageCreateInit();
        Scene().m_pXStageCreateInit = new XStageCreateInit[rows.size()];
        std::copy(rows.begin(), rows.end(), Scene().m_pXStageCreateInit);
        Stage().m_iStageCreateCount = static_cast<int>(rows.size());
    }
    // The comments below name a record's fields by word number: vStep starts at word 8, vStepTick
    // at word 11 and vBonus at word 14.
    static XStageCreateInit Event(int kind, PVRTVec3 param = {}, PVRTVec3 step = {}, PVRTVec3 stepTick = {}) {
        XStageCreateInit r;
        r.iKind = kind;
        r.vParam = param;
        r.vStep = step;
        r.vStepTick = stepTick;
        return r;
    }
    // A campaign table of length factor m (0: no area record), variant c and the no-foreground word.
    void Table(int m, int c, int u = 0, float figure = 0) {
        std::vector<XStageCreateInit> rows;
        // The length counts only when a kind-30 record is present; without one the layers have
        // their shortest form. A right edge of 100 gives factor 1 and 5401 gives factor 2, so m
        // above 2 would still build factor 2.
        if (m > 0) {
            rows.push_back(Event(30));
            Params().m_fBattleAreaPosMaxX = m == 1 ? 100.0f : 5401.0f;
        }
        // Word 8 is the variant, word 9 the backdrop figure and word 11 the no-foreground switch.
        rows.push_back(Event(34, {}, {float(c), figure, 0}, {float(u), 0, 0}));
        SetTable(rows);
    }
    // The objects the step queued, by type (group -1: any group).
    int Count(int type, int group = -1) {
        // Looks at the queue of objects waiting to be added, not at the live list. OBM_ListAddProc
        // empties that queue, so a test calls it first when it wants to count one step alone.
        int n = 0;
        for (CXObj* o : Manager().m_listAddObj)
            if (o->m_iType == type && (group < 0 || o->m_iGroup == group)) ++n;
        return n;
    }
    // Keeps the order of the queue, which the position and layout tests rely on when they compare
    // by index.
    std::vector<CXObj*> Of(int type) {
        std::vector<CXObj*> out;
        for (CXObj* o : Manager().m_listAddObj)
            if (o->m_iType == type) out.push_back(o);
        return out;
    }
    // Queues a first base and also sets the world's pointer to it; the obstacles and the front
    // line are measured from these two pointers.
    CXPlayer* AddBase(bool bPlayer, float x) {
        auto* base = new CXPlayer();
        base->m_iType = bPlayer ? 541 : 542;
        base->m_iGroup = 7;
        base->m_vTransform = PVRTVec3(x, 1728, 600);
        Manager().OBM_SendAddObjMsg(base);
        (bPlayer ? World().pPlayerBase : World().pEnemyBase) = base;
        return base;
    }
};

TEST_F(BackGndTest, PieceCountsFollowSetVariantAndLength) {
    // The counts grow in a straight line with m. In set 0 the far layer has 11 + 10m pieces and
    // the ground 7 + 6m, so m = 2 gives 31 and 19.
    struct Case {
        int set, m, c, u;
        int far, ground, middle, near4, second, fore;
    } cases[] = {
        // set 0: layer 3 needs c not 2, layer 4 and the foreground c not 0
        {0, 0, 0, 0, 11, 7, 7, 0, 0, 0},
        {0, 1, 1, 0, 21, 13, 13, 17, 0, 12},
        {0, 2, 2, 0, 31, 19, 0, 25, 0, 18},
        {0, 1, 1, 1, 21, 13, 13, 17, 0, 0},
        // set 1: no layer 4
        {1, 0, 1, 0, 7, 7, 7, 0, 0, 6},
        {1, 2, 0, 0, 19, 19, 19, 0, 0, 0},
        // set 5: layer 3 always, the second layer-4 row without c
        {5, 0, 0, 0, 11, 7, 9, 0, 7, 0},
        {5, 1, 2, 0, 21, 13, 17, 13, 0, 12},
        // set 6: the second row at its own spacing
        {6, 1, 0, 0, 17, 13, 13, 0, 15, 0},
    };
    for (const Case& k : cases) {
        // Empties the add queue, or the pieces of the previous case would be counted again.
        Manager().OBM_ListAddProc();
        Stage().m_iBackGndStageID = k.set;
        // Table writes the right edge only when m is above 0, so the value of the case before has
        // to be cleared here.
        Params().m_fBattleAreaPosMaxX = 0;
        Table(k.m, k.c, k.u);
        Stage().OnCreateBackGnd();
        const std::string at = "set " + std::to_string(k.set) + " m " + std::to_string(k.m) + " c " +
                               std::to_string(k.c) + " u " + std::to_string(k.u);
        EXPECT_EQ(Stage().m_iBackGndVariant, k.c) << at;
        EXPECT_EQ(Count(601), k.far) << at;
        EXPECT_EQ(Count(602), k.ground) << at;
        EXPECT_EQ(Count(603), k.middle) << at;
        EXPECT_EQ(Count(604, 2), k.near4) << at;
        EXPECT_EQ(Count(605, 2), k.second) << at;
        // Foreground pieces are of type 604 or 605 depending on the set, and share those types
        // with the layer-4 rows. Only the group tells them apart: 14 for the foreground, 2 for the
        // rows.
        EXPECT_EQ(Count(604, 14) + Count(605, 14), k.fore) << at;
    }
}

TEST_F(BackGndTest, Set4HasItsVariantRowAndStopsTheRain) {
    Stage().m_iBackGndStageID = 4;
    Stage().m_iRainStartFrame = 100;
    Table(0, 1);
    Stage().OnCreateBackGnd();
    EXPECT_EQ(Count(601, 2), 9);
    EXPECT_EQ(Count(604, 2), 16) << "both layer-4 rows with c = 1";
    EXPECT_EQ(Count(603), 0);
    EXPECT_EQ(Count(604, 14), 7);
    // The start of 100 set above is overwritten, and the end of 1 puts every later battle frame
    // past the window.
    EXPECT_EQ(Stage().m_iRainStartFrame, 0);
    EXPECT_EQ(Stage().m_iRainEndFrame, 1);
}

TEST_F(BackGndTest, PiecesStandOneWidthApartWithTheirNumbersAndMotions) {
    Stage().m_iBackGndStageID = 0;
    Table(0, 1);
    Stage().OnCreateBackGnd();
    const std::vector<CXObj*> far = Of(601);
    ASSERT_EQ(far.size(), 11u);
    for (size_t i = 0; i < far.size(); ++i) {
        auto* p = static_cast<CXBackGnd*>(far[i]);
        // The first piece stands one width left of the origin: piece 0 at -1227.6, piece 1 at 0,
        // piece 2 at 1227.6.
        EXPECT_FLOAT_EQ(p->m_vTransform.x, (float(i) - 1) * 1227.6f) << i;
        EXPECT_FLOAT_EQ(p->m_vTransform.y, 1548);
        EXPECT_FLOAT_EQ(p->m_vScale.x, 0.6f);
        EXPECT_FLOAT_EQ(p->m_vScale.z, 0);
        EXPECT_FLOAT_EQ(p->m_fClipMargin, 512);
        EXPECT_EQ(p->m_iBackGndIndex, int(i));
        // The six motions repeat along the row, so piece 7 has motion 1 again.
        EXPECT_EQ(p->m_iMotionBackGnd, int(i) % 6);
    }
    // Set 6's second layer-4 row sits half a piece further along.
    Manager().OBM_ListAddProc();
    // The table from above is still in place, so set 6 is built with variant 1 and no area record.
    Stage().m_iBackGndStageID = 6;
    Stage().OnCreateBackGnd();
    EXPECT_FLOAT_EQ(Of(605).front()->m_vTransform.x, -1024);
    EXPECT_FLOAT_EQ(Of(605).back()->m_vTransform.x, 7 * 2048 - 1024);
}

TEST_F(BackGndTest, LengthFactorAndVariantSources) {
    // Each started 5400 of length adds one, and an exact multiple still belongs to the lower
    // factor. Even length 0 gives 1, so the shortest layers come only from a missing area record.
    EXPECT_EQ(CXGameUIStage::GetBackGndLengthFactor(0), 1);
    EXPECT_EQ(CXGameUIStage::GetBackGndLengthFactor(5400), 1);
    EXPECT_EQ(CXGameUIStage::GetBackGndLengthFactor(5401), 2);
    EXPECT_EQ(CXGameUIStage::GetBackGndLengthFactor(10801), 3);
    // Without a kind-34 record the variant follows the stage index by 150s.
    SetTable({Event(31)});
    Stage().m_iBackGndStageID = 1;
    // Both edges are tried: 149 is still variant 0, 150 and 299 are variant 1, and 300 is back to
    // 0.
    for (int64_t index : {0, 149, 150, 299, 300}) {
        Params().m_iCurrentStage = index;
        Stage().OnCreateBackGnd();
        EXPECT_EQ(Stage().m_iBackGndVariant, index >= 150 && index < 300 ? 1 : 0) << index;
    }
    // A negative set gives the fallback far layer only.
    Manager().OBM_ListAddProc();
    Stage().m_iBackGndStageID = -1;
    Stage().OnCreateBackGnd();
    EXPECT_EQ(Count(601), 7);
    // The whole queue is as long as the far layer, so nothing else was made. Later tests use set
    // -1 to keep the scenery small.
    EXPECT_EQ(Manager().m_listAddObj.size(), 7u);
}

TEST_F(BackGndTest, FigureFormsAndTheDarkTint) {
    // The tint's red changes the figure as well as its colour: in set 0, red 0.5 gives motion 2 at
    // scale 1.6, while 0 and 0.6 give motion 1 at scale 2. In set 2 the word 9 chooses the form,
    // and only form 2 brings particles.
    struct Case {
        int set;
        float figure; // kind 34 word 9
        float red;
        int made, motion;
        float scale;
        int particles;
    } cases[] = {
        {0, 1, 0, 1, 1, 2.0f, 0},  {0, 1, 0.5f, 1, 2, 1.6f, 0}, {0, 1, 0.6f, 1, 1, 2.0f, 0},
        {2, 1, 0, 1, 3, 3.0f, 0},  {2, 2, 0, 1, 2, 1.6f, 8},   {0, 0, 0, 0, 0, 0, 0},
        {5, 1, 0, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        Manager().OBM_ListAddProc();
        Stage().m_iBackGndStageID = k.set;
        Stage().m_vBackGndTint = PVRTVec3(k.red, 0, 0);
        Table(0, 0, 0, k.figure);
        Stage().OnCreateBackGnd();
        std::vector<CXObj*> figures;
        // The figure and its particles are both of type 619; group 1 marks the figure, and the
        // rest are counted as particles.
        for (CXObj* o : Of(619))
            if (o->m_iGroup == 1) figures.push_back(o);
        const std::string at = "set " + std::to_string(k.set) + " word 9 " + std::to_string(k.figure);
        ASSERT_EQ(int(figures.size()), k.made) << at;
        EXPECT_EQ(int(Of(619).size()) - k.made, k.particles) << at;
        // Without a figure the list is empty and front() must not be called.
        if (!k.made) continue;
        CXObj* f = figures.front();
        EXPECT_EQ(f->GetMotion(), k.motion) << at;
        EXPECT_FLOAT_EQ(f->m_vScale.x, k.scale) << at;
        EXPECT_FLOAT_EQ(f->m_vTransform.x, 1512);
        EXPECT_EQ(f->m_bClipping, 0);
        EXPECT_EQ(f->m_XRenderDESC.iBlend, k.red != 0 ? 2 : 0) << at;
        if (k.red != 0) {
            // Red 0.5 gives 0.95; red 0.6 would give 1.14 and is held at 0.999.
            EXPECT_FLOAT_EQ(f->m_XRenderDESC.vColor.x, std::min(k.red * 1.9f, 0.999f));
        }
    }
}

TEST_F(BackGndTest, ObstacleLayoutsOfStageType7AndMissingBases) {
    Params().m_iStageType = 7;
    Stage().m_iBackGndStageID = -1;
    SetTable({Event(31)});
    // With the bases at 1000 and 5000, the outer obstacles stand 400 inside each base, at 1400 and
    // 4600, and the middle one halfway, at 3000. Layouts 2 and 3 put a second one 1440 further in
    // from one side: 1400 + 1440 = 2840 and 4600 - 1440 = 3160.
    struct Case {
        int value;
        std::vector<float> xs;
    } cases[] = {
        {0, {1400, 4600}}, {1, {1400, 4600, 3000}}, {2, {1400, 2840}}, {3, {4600, 3160}}, {4, {3000}}, {5, {}},
    };
    AddBase(true, 1000);
    AddBase(false, 5000);
    for (const Case& k : cases) {
        Manager().OBM_ListAddProc();
        Params().m_iStageTypeValue = k.value;
        Stage().OnCreateBackGnd();
        std::vector<float> xs;
        for (CXObj* o : Of(440)) {
            xs.push_back(o->m_vTransform.x);
            EXPECT_FLOAT_EQ(o->m_vScale.x, 1.4f);
        }
        // Compares the order too: layout 3 is built from the enemy's side, so 4600 comes first.
        EXPECT_EQ(xs, k.xs) << "layout " << k.value;
    }
    // Types 7 and 8 without both first bases place nothing, and say so once.
    World().pEnemyBase = nullptr;
    // The capture starts before the loop, so the single line counted at the end covers both stage
    // types.
    plat::LogCapture log;
    for (int type : {7, 8}) {
        Manager().OBM_ListAddProc();
        Params().m_iStageType = type;
        Params().m_iStageTypeValue = 0;
        Stage().OnCreateBackGnd();
        EXPECT_EQ(Count(440) + Count(442) + Count(607), 0) << type;
    }
    EXPECT_EQ(log.Count("no obstacles without both first bases"), 1);
}

TEST_F(BackGndTest, FrontLineFromTheAreaRecordIsTheWorldsToo) {
    AddBase(true, 1000);
    AddBase(false, 5000);
    Stage().m_iBackGndStageID = -1;
    // The 25 is a percentage of the way from the player's base to the enemy's: 1000 + 25 % of 4000
    // = 2000.
    SetTable({Event(30, {25, 0, 0})});
    Stage().OnCreateBackGnd();
    EXPECT_FLOAT_EQ(Stage().m_fFrontLinePosX, 2000);
    EXPECT_FLOAT_EQ(float(World().fFrontLine), 2000);
    // Written through the world and read back from the stage and the scene: the three share one
    // set number.
    World().iBackGndStageID = 3;
    EXPECT_EQ(Stage().m_iBackGndStageID, 3);
    EXPECT_EQ(int(Scene().m_iBackGndStageID), 3);
}

// Starts with an open rain window from frame 100, a grey tint of 0.5, and one far and one ground
// piece. Both pieces are taken out of the add queue, so they are live and the queue is empty when
// drops are counted.
class RainTest : public BackGndTest {
protected:
    RainTest() {
        Stage().m_iRainStartFrame = 100;
        Stage().m_vBackGndTint = PVRTVec3(0.5f, 0.5f, 0.5f);
        far = static_cast<CXBackGnd*>(World().fnCreateObj(601, 2));
        ground = static_cast<CXBackGnd*>(World().fnCreateObj(602, 2));
        Manager().OBM_ListAddProc();
    }
    // Jumps straight to a battle frame. The frames between are never run, so the shade has to
    // follow from the frame number and not from steps added up.
    void At(int frame) {
        World().iBattleFrame = frame;
        Stage().OnRealTimeBackGnd();
    }
    CXBackGnd* far = nullptr;
    CXBackGnd* ground = nullptr;
};

TEST_F(RainTest, TheSceneryDarkensFromTheWindowsStartUntilTheTint) {
    At(99);
    EXPECT_EQ(ground->m_XRenderDESC.iBlend, 0) << "before the window";
    At(100);
    EXPECT_FLOAT_EQ(ground->m_XRenderDESC.vColor.x, 0.99f) << "full brightness, held at 0.99";
    At(600);
    EXPECT_FLOAT_EQ(ground->m_XRenderDESC.vColor.x, 0.75f) << "the tint x 1.5 once reached";
    EXPECT_FLOAT_EQ(far->m_XRenderDESC.vColor.x, 0.5f) << "far layers take the tint itself";
    EXPECT_EQ(ground->m_XRenderDESC.iBlend, 2);
    At(5000);
    EXPECT_FLOAT_EQ(ground->m_XRenderDESC.vColor.x, 0.75f) << "never darker than the tint";
}

TEST_F(RainTest, ClosedWindowCrowdingAndReducedEffectsStopIt) {
    // The end frame still belongs to the window: 200 is the last frame that may paint, and 201
    // leaves the colours alone.
    Stage().m_iRainEndFrame = 200;
    At(200);
    const float painted = ground->m_XRenderDESC.vColor.x;
    At(201);
    EXPECT_FLOAT_EQ(ground->m_XRenderDESC.vColor.x, painted) << "the colours stay as last painted";
    // An end of 0 leaves the window open, so from here on only the flag or the tint can stop the
    // painting. Each one is put back before the next is tried, so that each is tested alone.
    Stage().m_iRainEndFrame = 0;
    World().bBattleUnits = 1; // the object manager's units-present flag
    At(700);
    EXPECT_FLOAT_EQ(ground->m_XRenderDESC.vColor.x, painted);
    World().bBattleUnits = 0;
    World().bReducedEffects = 1;
    At(700);
    EXPECT_FLOAT_EQ(ground->m_XRenderDESC.vColor.x, painted);
    World().bReducedEffects = 0;
    Stage().m_vBackGndTint = PVRTVec3();
    At(700);
    EXPECT_FLOAT_EQ(ground->m_XRenderDESC.vColor.x, painted) << "no tint, no darkening";
}

TEST_F(RainTest, OneSeededDropAFrameAtTheCamera) {
    Stage().m_bRainDrops = 1;
    CXGames::GetRenderCamera()->m_vPos.x = 2000;
    std::srand(7);
    // Draws the two numbers the stage will draw, in the same order, x before z; the same seed is
    // then set again. Another rand() call before the drop would break the match.
    const int rx = std::rand() % 1400, rz = std::rand() % 100;
    std::srand(7);
    At(150);
    const std::vector<CXObj*> drops = Of(619);
    ASSERT_EQ(drops.size(), 1u);
    // The drop falls within 700 to either side of the camera: with the camera at 2000, x runs from
    // 1300 to 2699.
    EXPECT_FLOAT_EQ(drops[0]->m_vTransform.x, 2000.0f + float(rx) - 700);
    EXPECT_FLOAT_EQ(drops[0]->m_vTransform.y, 1000);
    EXPECT_FLOAT_EQ(drops[0]->m_vTransform.z, 550.0f + float(rz));
    EXPECT_FLOAT_EQ(drops[0]->m_vMoveDelta.y, 50);
    EXPECT_EQ(drops[0]->m_szName, "Fx_ID_CREATE_FX_PARTICLE01");
    Params().m_iGameMode = ID_BATTLEMODE_WAVE;
    At(151);
    // The queue was not emptied, so a count that stays at 1 means that frame 151 added nothing.
    EXPECT_EQ(Of(619).size(), 1u) << "no weather outside modes 0-3";
}

} // namespace

namespace {

TEST_F(BackGndTest, QuestRecordSetsUpTheStageQuestOnlyOnANewStage) {
    // With five stages cleared, index 5 is the first new stage and index 4 a replay.
    Game().fStage[0] = 5; // five stages cleared
    Stage().m_iBackGndStageID = -1;
    XStageCreateInit quest = Event(36, {25, 1, 0}, {500, 20, 0});
    quest.vBonus = PVRTVec3(7, 2, 0);
    SetTable({quest});
    Params().m_iCurrentStage = 4; // a replay
    Stage().OnCreateBackGnd();
    EXPECT_EQ(Stage().m_XStageQuest.bTextLoaded, 0);
    EXPECT_EQ(Stage().m_XStageQuest.iType, 0);
    Params().m_iCurrentStage = 5;
    Stage().OnCreateBackGnd();
    const CXGameUIStage::XStageQuest& q = Stage().m_XStageQuest;
    EXPECT_EQ(q.bTextLoaded, 1);
    EXPECT_EQ(q.bPanel, 1);
    EXPECT_EQ(q.iType, 25);
    EXPECT_EQ(q.iShowReward, 1);
    // The record holds no 5400, so both the count and the limit come from quest type 25.
    EXPECT_EQ(q.iCount, 5400);
    EXPECT_EQ(q.iTimeLimit, 5400);
    EXPECT_FLOAT_EQ(q.fGold, 500) << "gold, word 8";
    EXPECT_FLOAT_EQ(q.fGems, 20) << "gems, word 9";
    EXPECT_FLOAT_EQ(q.fItemID, 7) << "item id, word 14";
    // Type 34 needs a saved charge of item 296.
    SetTable({Event(36, {34, 0, 0})});
    // Clears the quest left by the record before; otherwise its loaded and panel flags would still
    // read 1.
    Stage().m_XStageQuest = {};
    Stage().OnCreateBackGnd();
    EXPECT_EQ(Stage().m_XStageQuest.bTextLoaded, 0);
    EXPECT_EQ(Stage().m_XStageQuest.bPanel, 0);
}

// Sheets the load queue makes carry their number as the key: the pieces and the bases find them.
TEST_F(BackGndTest, QueuedSheetsAreFoundByTheirKey) {
    VXSPRITE sheet{};
    // No sheet number to match, so the sheet can be found only by its key.
    sheet.iID = -1;
    // The key is the piece type plus 10000 times the set: 10602 for the ground layer of set 1. The
    // set number below has to agree with it.
    sheet.iKey = 602 + 10000 * 1;
    World().iBackGndStageID = 1;
    World().vBackGndSprites = {&sheet};
    auto* piece = static_cast<CXBackGnd*>(World().fnCreateObj(602, 2));
    piece->SetSpriteBackGnd();
    EXPECT_EQ(piece->m_pXSprite, &sheet);
    auto* ship = new VXSPRITE{};
    ship->iID = -1;
    // A base's sheet has the plain type as its key, with no set added.
    ship->iKey = 541;
    Scene().m_vSpriteBattleShip.push_back(ship);
    EXPECT_EQ(Scene().SetLoadSpriteBattleShip(0, 0), ship);
    Manager().OBM_ListAddProc();
}

} // namespace

namespace {

// The battle UI root builds the scenery at the view's object loading and runs the weather first in
// its update.
TEST_F(BackGndTest, TheUIRootBuildsTheSceneryAndRunsTheWeather) {
    Stage().m_iBackGndStageID = 1;
    Table(0, 1);
    host->m_pXGameUI->OnLoadObjects();
    // The same 7 far pieces that set 1 gives without an area record when the stage is called
    // directly.
    EXPECT_EQ(Count(601), 7);
    // Takes the scenery out of the queue, so that the 619 counted below was made by the update.
    Manager().OBM_ListAddProc();
    Stage().m_iRainStartFrame = 10;
    Stage().m_bRainDrops = 1;
    // Frame 20 lies inside the window opened at 10, so the update is due to make a drop.
    World().iBattleFrame = 20;
    host->m_pXGameUI->OnTransform();
    host->m_pXGameUI->OnRender2D();
    EXPECT_GE(Count(619), 1) << "a drop of this frame";
}

} // namespace
