// The battle's loading: the table index and background set, the load-time records, the background
// jobs, the zombie table, the opponents' groups, bosses and the extra enemy sides.
#include "ButtonsFixture.h"

#include "formats/SdfWriter.h"
#include "platform/Screenshot.h"
#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "render/CXTextureLoader.h"
#include "render/DrawFixture.h"
#include "render/VXSPRITE.h"
#include "state/CXGameUIPlayType.h"

#include <memory>

using scene_test::ButtonsTest;

namespace {

using Button = CXGameUIBattleCreateButton;

class LoadingTest : public ButtonsTest {
protected:
    // The loading jobs are raw pointers that a test may queue without ever draining, so they are
    // deleted here and the list is emptied, leaving no dangling entries in the bank. The bank can
    // be absent, hence the check.
    ~LoadingTest() override {
        if (CXSprite* bank = CXGames::GetSprite()) {
            for (CXSpriteLoading* job : bank->m_pvXSpriteLoading)
                delete job;
            bank->m_pvXSpriteLoading.clear();
        }
    }
};

// Each case feeds a stage number and type to SetLoadBattleStage and reads back the table index.
// From stage 400 on the index is the stage less 100, so 437 gives 337 and 400 gives 300, while 399
// stays 399. A negative stage is clamped to 0.
TEST_F(LoadingTest, TableIndexAndBackgroundSet) {
    struct Case {
        int64_t stage;
        int type;
        int64_t marker;
        int64_t index;
        int set; // -1: the stage's own table sets it
    };
    const Case cases[] = {
        {437, 0, 0, 337, -1}, {400, 0, 0, 300, -1}, {399, 0, 0, 399, -1}, {-5, 0, 0, 0, -1},
        {95, 10, 0, 0, -1},   // stage type 10 always reads table 0
        {405, 0, 0, 305, 3},  // 405 / 30 = 13: 13 % 5 (table 306 has no kind 34)
        {405, 0, 1, 305, 1},  // 13 % 6 with the scene-script marker
        {305, 0, 0, 305, 0},  // 10 % 5
        {305, 0, 1, 305, 4},  // 10 % 6
    };
    for (const Case& c : cases) {
        Params().m_iGameMode = 0;
        Params().m_iCurrentStage = c.stage;
        Params().m_iStageType = c.type;
        Stage().m_fScriptDefaultStage = c.marker;
        Scene().SetLoadBattleStage();
        EXPECT_EQ(Scene().m_iStageCreateIndex, c.index) << c.stage;
        // A set of -1 means that the case makes no claim about the background set; only the index
        // and the copy in the stage state are checked then.
        if (c.set >= 0) {
            EXPECT_EQ(Scene().m_iBackGndStageID, c.set) << c.stage << " marker " << c.marker;
        }
        EXPECT_EQ(Stage().m_iBackGndStageID, Scene().m_iBackGndStageID);
    }
    // Versus and arcade keep the set their lobby chose and have no table.
    Params().m_iGameMode = 1;
    // A set of 6 is planted first, so the check below shows that versus mode leaves the value
    // alone. The table pointer must be null as well, since the campaign cases before it left a
    // table selected.
    Scene().m_iBackGndStageID = 6;
    Scene().SetLoadBattleStage();
    EXPECT_EQ(Scene().m_pXStageCreateInit, nullptr);
    EXPECT_EQ(Scene().m_iBackGndStageID, 6);
}

// One record of each load-time kind goes through ReadStageLoadRecords, and each lands in a
// different place: parameters, stage state, scene or world. The fields are reused by kind:
// iTickStart is the area extent for event 30, the first rain frame for 33 and the enemy base kind
// for 76.
TEST_F(LoadingTest, LoadTimeRecords) {
    XStageCreateInit area = Event(30), rain = Event(33), scenery = Event(34), base = Event(76);
    area.iTickStart = 5400;
    rain.iTickStart = 100;
    rain.iTickEnd = 900;
    // The tint is packed as three decimal digits, one a channel in tenths: 345 becomes 0.3, 0.4
    // and 0.5.
    rain.vStep.z = 345;
    scenery.vParam = PVRTVec3(13, 2, 0);
    base.iTickStart = 3;
    base.vParam = PVRTVec3(7, 1.5f, 0);
    Table({area, rain, scenery, base});
    Params().m_iGameMode = 0;
    // The result is one more than the number of records given to Table: 5 for these four, and 4
    // for the three records further down.
    EXPECT_EQ(Scene().ReadStageLoadRecords(0, 1), 5);
    EXPECT_FLOAT_EQ(Params().m_fBattleAreaPosMaxX, 5400);
    EXPECT_EQ(Stage().m_iRainStartFrame, 100);
    EXPECT_EQ(Stage().m_iRainEndFrame, 900);
    EXPECT_EQ(Stage().m_bRainDrops, 1);
    EXPECT_NEAR(Stage().m_vBackGndTint.x, 0.3f, 1e-6);
    EXPECT_NEAR(Stage().m_vBackGndTint.y, 0.4f, 1e-6);
    EXPECT_NEAR(Stage().m_vBackGndTint.z, 0.5f, 1e-6);
    EXPECT_EQ(Scene().m_iBackGndStageSub, 2);
    EXPECT_EQ(Stage().m_XSideStat[1][0].fLV, 7);
    EXPECT_FLOAT_EQ(Stage().m_fEnemyBaseHPRate, 1.5f);
    EXPECT_EQ(World().iEnemyBaseKind, 3);
    // Code 0 leaves the tint; a later record overrides an earlier one.
    XStageCreateInit plain = Event(33), later = Event(34);
    later.vParam.x = 4;
    Table({plain, scenery, later});
    Scene().ReadStageLoadRecords(0, 0);
    EXPECT_NEAR(Stage().m_vBackGndTint.x, 0.3f, 1e-6);
    EXPECT_EQ(Scene().ReadStageLoadRecords(0, 0), 4);
}

// File names count sets and sheets from 1, while the ids count from 0: set 5 reads backgnd06 and
// its fifth sheet has iID 4. A sub-set of 2 replaces the first sheet alone, with backgnd02_01;
// sheets 2 to 5 still come from the set itself.
TEST_F(LoadingTest, BackgroundJobsWithTheAlternativeFirstSheet) {
    Scene().m_iBackGndStageID = 5;
    Scene().m_iBackGndStageSub = 2;
    Scene().OnLoadBattleObjects();
    const auto& jobs = CXGames::GetSprite()->m_pvXSpriteLoading;
    ASSERT_EQ(jobs.size(), 5u);
    EXPECT_EQ(jobs[0]->strName, "backgnd02_01");
    EXPECT_EQ(jobs[1]->strName, "backgnd06_02");
    EXPECT_EQ(jobs[4]->strName, "backgnd06_05");
    EXPECT_EQ(jobs[4]->iKind, 5);
    EXPECT_EQ(jobs[4]->iCount, 5);
    EXPECT_EQ(jobs[4]->iID, 4);
}

TEST_F(LoadingTest, ZombieSources) {
    struct Case {
        int type;
        bool found;
        int id;
        const char* file;
    };
    // Types 724 to 743 are the known range, and 723 and 744 sit just outside it. The ids are not a
    // plain offset from the type: 725 gives 1, but 737 gives 16 and 743 gives 23.
    const Case cases[] = {{724, true, 110, "enemy05"}, {725, true, 1, "player01"}, {737, true, 16, "player16"},
                          {743, true, 23, "player23"}, {744, false, -1, "x"},       {723, false, -1, "x"}};
    for (const Case& c : cases) {
        // The outputs start with marker values, because a type that isn't found must leave both of
        // them untouched.
        int id = -1;
        std::string file = "x";
        EXPECT_EQ(CXGameUIScene::GetLoadZombieFile(c.type, id, file), c.found) << c.type;
        EXPECT_EQ(id, c.id) << c.type;
        EXPECT_EQ(file, c.file) << c.type;
    }
}

class LoadingSheetsTest : public LoadingTest {
protected:
    // The battle players are released before the textures, and the GL context, being a member, is
    // destroyed only after this body has run. The base class then deletes the jobs that are left.
    ~LoadingSheetsTest() override {
        if (CXGameUIPlayType* p = CXGameUIPlayType::ms_pSingleton) p->ReleaseBattlePlayer();
        CXTextureLoader::Release();
    }
    void Sheet(const std::string& name) {
        const unsigned char rgba[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
        ASSERT_TRUE(plat::WritePNG(package.File(name + ".png"), rgba, 2, 2));
        package.Write(name + ".sdf", formats::WriteSdf(formats::SingleModuleSdf(2, 2)));
    }
    testing_support::HeadlessGL gl;
};

// With three bases a side the further opponent groups are loaded too; with 0 or 4 only group 0 is.
// All six groups are filled each time, so an empty list comes from the base count and not from a
// lack of data.
TEST_F(LoadingSheetsTest, OpponentGroupsByBaseCount) {
    Sheet("player05");
    for (int bases : {3, 0, 4}) {
        // The lists live in the play type singleton and outlast a pass, so they are emptied before
        // the next base count is tried.
        CXGameUIPlayType::ms_pSingleton->ReleaseBattlePlayer();
        Params().m_iBasesPerSide = bases;
        for (int g = 0; g < 6; ++g) {
            Params().m_XGameVSPlayer[g][4].iLV = 2;
            Params().m_XGameVSPlayer[g][4].UnitID() = 5;
        }
        Scene().OnLoadBattlePlayer();
        const auto& lists = CXGameUIPlayType::ms_pSingleton->m_pvBattlePlayer;
        EXPECT_EQ(lists[0].size(), 1u) << bases;
        EXPECT_EQ(lists[5].size(), bases == 3 ? 1u : 0u) << bases;
        EXPECT_EQ(lists[1].size(), bases == 3 ? 1u : 0u) << bases;
    }
}

class BossTest : public LoadingTest {
protected:
    BossTest() {
        Base(1).m_vTransform = PVRTVec3(4000, 1728, 600);
        // Stands in for the world's object factory. The fixture owns each object through `made`,
        // and the scene gets a plain pointer, which stays valid when the vector grows because only
        // the owning pointers move.
        World().fnCreateObj = [this](int type, int group) -> CXObj* {
            made.push_back(std::make_unique<CXPlayer>());
            made.back()->m_iType = type;
            made.back()->m_iGroup = group;
            return made.back().get();
        };
        Params().m_iGameMode = 0;
        Params().m_iStageType = 10;
        Params().m_iBossID = 37; // hero file and hero row 37
        Params().m_iCurrentStage = 100;
    }
    // The hook captures this fixture and the boss table points into `made`, so both are cleared
    // before the members are destroyed.
    ~BossTest() override {
        World().fnCreateObj = nullptr;
        for (CXObj*& b : Params().m_pBossObjects)
            b = nullptr;
    }
    std::vector<std::unique_ptr<CXPlayer>> made;
};

TEST_F(BossTest, ThreeBossesStandAThousandLeftOfTheBaseInDepthSteps) {
    Params().m_iBossCount = 3;
    Params().m_fBossParam = 0;
    CXPlayer tied;
    m_bases.back()->m_pBossLink = &tied;
    Scene().OnLoadBattleObjectsSub();
    ASSERT_EQ(made.size(), 3u);
    // The depth starts 60 in front of the base's 600 and grows by 120 a boss, less 0.01: 539.99,
    // 659.99 and 779.99.
    const float z[3] = {600 - 60 - 0.01f, 600 + 60 - 0.01f, 600 + 180 - 0.01f};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Params().m_pBossObjects[k], made[k].get());
        EXPECT_FLOAT_EQ(made[k]->m_vTransform.x, 3000);
        EXPECT_NEAR(made[k]->m_vTransform.z, z[k], 1e-3) << k;
        EXPECT_EQ(made[k]->m_fLV, 3);                  // 100 x 0.03
        EXPECT_FLOAT_EQ(made[k]->m_fAttackRate, 0.5f); // strength 0 counts as 0.5
        EXPECT_EQ(made[k]->m_bBoss, 1);
        EXPECT_EQ(made[k]->m_iGroup, 9);
        EXPECT_EQ(made[k]->m_pBossLink.Get(), &tied) << "the base's link is copied";
        EXPECT_EQ(made[k]->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Get(), nullptr);
    }
    EXPECT_EQ(Params().m_iWaveLV, 10);
}

// A count of 11 is cut to 8. A boss id outside the known ranges creates nothing, whatever the
// count.
TEST_F(BossTest, AtMostEightBossesAndNoneOutsideTheRanges) {
    Params().m_iBossCount = 11;
    Scene().OnLoadBattleObjectsSub();
    EXPECT_EQ(made.size(), 8u);
    made.clear();
    Params().m_iBossID = 51; // no range
    Scene().OnLoadBattleObjectsSub();
    EXPECT_TRUE(made.empty());
}

// Stage type 3 adds side 3, and type 4 adds sides 3 and 5. Type 5 adds them only when extra sides
// are requested, while type 7 ignores the request.
TEST_F(LoadingTest, ExtraEnemySidesByStageType) {
    struct Case {
        int type, extraSides;
        bool side3, side5;
    };
    const Case cases[] = {{3, 0, true, false}, {4, 0, true, true}, {5, 2, true, true}, {5, 0, false, false}, {7, 2, false, false}};
    for (const Case& c : cases) {
        // A new scene for each case, so that enemy buttons made for the previous stage type can't
        // be counted again.
        RebuildScene();
        Params().m_iGameMode = 0;
        Params().m_iStageType = c.type;
        Params().m_iExtraEnemySides = c.extraSides;
        Table({Unit(106, 51)});
        // Only side 1 gets a mineral maximum here; finding 700 on side 3 below shows that the
        // extra side takes it over.
        Scene().m_XBattleGAS[1].m_fGASMax = 700;
        Scene().OnLoadBattleEnemies();
        const auto bases3 = OfType(Scene().m_vBattleCreateEnemy, Button::ID_TYPE_BASE, 3);
        const auto bases5 = OfType(Scene().m_vBattleCreateEnemy, Button::ID_TYPE_BASE, 5);
        EXPECT_EQ(!bases3.empty(), c.side3) << c.type << " " << c.extraSides;
        EXPECT_EQ(!bases5.empty(), c.side5) << c.type << " " << c.extraSides;
        if (c.side3) {
            EXPECT_FLOAT_EQ(Scene().m_XBattleGAS[3].m_fGASMax, 700);
            EXPECT_EQ(OfType(Scene().m_vBattleCreateEnemy, Button::ID_TYPE_SKILL, 3).size(), 3u);
            const auto units = OfType(Scene().m_vBattleCreateEnemy, Button::ID_TYPE_STAGE, 3);
            ASSERT_EQ(units.size(), 1u);
            EXPECT_FLOAT_EQ(units[0]->m_fBattleGAS, 1001); // enemy row 1
            // With a single unit in the table, the side's highest unit cost is that unit's own
            // cost.
            EXPECT_FLOAT_EQ(Scene().m_fUnitGASMax[3], 1001);
        }
    }
}

} // namespace
