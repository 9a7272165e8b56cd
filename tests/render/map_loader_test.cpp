// The battle map set-up (cameras and bases per mode and battleship) and the tile map text.
#include "battle/core/CXCamera.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "formats/SdfWriter.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "render/CXGeometry.h"
#include "render/CXMapLoader.h"
#include "render/CXRenderCamera.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <vector>

namespace {

class MapLoaderTest : public ::testing::Test {
protected:
    // The camera, manager and loader take pointers to members declared before them, so the
    // declaration order below must stay. CXGeometry is static and is reset for every test.
    MapLoaderTest() : m_camera(&m_world), m_manager(&m_camera, &m_world), m_loader(&m_camera, &m_world) {
        CXGeometry::ResetAll();
        CXGeometry::Reset();
        m_view.pXObjManager = &m_manager;
        m_view.pXRenderCamera = &m_camera;
        CXCreateObj::SetView(&m_view);
        // The type is noted before anything is created, so m_types shows what SetMap asked for
        // even if creation fails. Group -1 means that no group was given and takes the
        // one-argument path.
        m_world.fnCreateObj = [this](int type, int group) -> CXObj* {
            m_types.push_back(type);
            auto* p = dynamic_cast<CXPlayer*>(group == -1 ? CXCreateObj::Set(type) : CXCreateObj::SetGroup(type, group));
            // A height of 100 puts the bases at y 1728 - 100 = 1628, which the placement checks
            // rely on.
            if (p && p->m_iGroup == 7) p->m_fAir = 100; // the bases' standing height
            return p;
        };
    }
    ~MapLoaderTest() override { CXCreateObj::SetView(nullptr); }
    std::vector<CXObj*> Group(int g) {
        // New objects wait in the manager until this call moves them into the group lists; without
        // it the list could miss what SetMap has just added.
        m_manager.OBM_ListAddProc();
        return m_manager.m_listObj[g];
    }
    XBattleWorld m_world;
    CXRenderCamera m_camera;
    CXObjManager m_manager;
    CXMapLoader m_loader;
    XCreateView m_view;
    std::vector<int> m_types;
};

} // namespace

TEST_F(MapLoaderTest, CamerasAndBasesStandAtTheirPlaces) {
    plat::LogCapture log;
    m_loader.SetMap();
    auto cams = Group(3);
    ASSERT_EQ(cams.size(), 3u);
    for (CXObj* c : cams)
        EXPECT_EQ(CXPVRTVec3(c->m_vTransform), PVRTVec3(702, 1620, 600));
    EXPECT_EQ(m_camera.m_pMainCamera[1].Get(), cams[0]);
    EXPECT_EQ(m_camera.m_pMainCamera[0].Get(), cams[1]);
    EXPECT_EQ(m_camera.m_pMainCamera[2].Get(), cams[2]);
    EXPECT_EQ(m_camera.m_pTarget.Get(), cams[2]);
    // Half the 1136-wide screen is taken off the camera's x: 702 - 568 = 134, the number in the
    // log line.
    EXPECT_EQ(CXPVRTVec3(m_camera.m_vWorldInit), PVRTVec3(702 - 568, 1050, 600));
    EXPECT_TRUE(log.Contains("XGames->m_pXCamera->m_vWorldInit, 134.00"));

    CXObj* player = m_world.pPlayerBase;
    CXObj* enemy = m_world.pEnemyBase;
    ASSERT_TRUE(player && enemy);
    EXPECT_EQ(player->m_iType, 541);
    EXPECT_EQ(CXPVRTVec3(player->m_vTransform), PVRTVec3(810, 1628, 600));
    EXPECT_EQ(player->m_XRenderDESC.bFlip, 0);
    EXPECT_EQ(static_cast<CXPlayer*>(player)->m_iSideIndex, 0);
    EXPECT_EQ(CXPVRTVec3(m_world.vPlayerBasePos), PVRTVec3(810, 1628, 600));
    EXPECT_EQ(enemy->m_iType, 541);
    EXPECT_EQ(CXPVRTVec3(enemy->m_vTransform), PVRTVec3(4833, 1628, 600));
    EXPECT_EQ(enemy->m_XRenderDESC.bFlip, 1);
    EXPECT_EQ(static_cast<CXPlayer*>(enemy)->m_iSideIndex, 1);
}

TEST_F(MapLoaderTest, PlayerBaseTypeByBattleshipChoice) {
    struct Case {
        int choice, type;
    } cases[] = {{0, 541}, {1, 542}, {2, 543}, {3, 547}, {4, 547}, {5, 547}, {6, 547}};
    for (const Case& c : cases) {
        m_world.iBattleship = c.choice;
        // Preload asks the factory for the player base and then the enemy base, so two types are
        // recorded and the first is the player's.
        m_world.bPreload = 1;
        m_types.clear();
        m_loader.SetMap();
        ASSERT_EQ(m_types.size(), 2u);
        EXPECT_EQ(m_types[0], c.type) << "choice " << c.choice;
        EXPECT_EQ(m_world.iPlayerBattleship, c.choice);
    }
    // The stage's own answer wins over the default list.
    m_world.fnBattleshipHasNot = [](int type) { return type == 541; };
    // Choice 0 gave 541 above; with 541 refused it falls back to 547, the type that choices 3 to 6
    // also get.
    m_world.iBattleship = 0;
    m_types.clear();
    m_loader.SetMap();
    EXPECT_EQ(m_types[0], 547);
}

TEST_F(MapLoaderTest, EnemyBaseKindEightAddsTwoEffectsAfterTheAreaExtension) {
    m_world.iEnemyBaseKind = 8;
    // The extension is added to the enemy base's usual x, 4833 + 540 = 5373, and the effects have
    // to follow it.
    m_world.fBattleAreaPosMaxX = 540;
    m_loader.SetMap();
    CXObj* enemy = m_world.pEnemyBase;
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->m_iType, 549);
    EXPECT_FLOAT_EQ(enemy->m_vTransform.x, 5373);
    auto fx = Group(13);
    ASSERT_EQ(fx.size(), 2u);
    // The two effects stand 0.1 to either side of the base's depth of 600, so the three never
    // share a depth.
    EXPECT_FLOAT_EQ(fx[0]->m_vTransform.z, 600.1f);
    EXPECT_FLOAT_EQ(fx[1]->m_vTransform.z, 599.9f);
    EXPECT_FLOAT_EQ(fx[0]->m_vTransform.x, 5373);
    EXPECT_EQ(fx[1]->m_XRenderDESC.bFlip, 1);
    for (CXObj* o : fx) {
        const auto* f = dynamic_cast<CXFx*>(o);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->m_iDeleteTick, 0);
        EXPECT_EQ(f->m_bHoldLastFrame, 1); // they stay for the whole battle
        EXPECT_EQ(f->m_bDeleteAnimationEnd, 0);
    }
    EXPECT_FLOAT_EQ(CXGeometry::m_fWorldPosX, 0); // only the waves mode pins the camera
}

TEST_F(MapLoaderTest, WavesModePinsTheCameraBeforeTheEnemyBase) {
    m_world.iGameMode = 3;
    m_world.fBattleAreaPosMaxX = 540;
    m_loader.SetMap();
    EXPECT_FLOAT_EQ(m_world.pEnemyBase->m_vTransform.x, 5373);
    // The camera is pinned 1400 short of the extended base: 5373 - 1400 = 3973.
    EXPECT_FLOAT_EQ(CXGeometry::m_fWorldPosX, 3973);
}

TEST_F(MapLoaderTest, PreloadOnlyAsksTheFactoryForTheBases) {
    m_world.bPreload = 1;
    m_loader.SetMap();
    EXPECT_EQ(m_types, (std::vector<int>{541, 541}));
    EXPECT_EQ(m_camera.m_pTarget.Get(), nullptr);
    EXPECT_EQ(m_world.pPlayerBase.Get(), nullptr);
    EXPECT_EQ(m_world.pEnemyBase.Get(), nullptr);
    // The bases do exist after a preload, but they are left at the origin and are not entered in
    // the world.
    ASSERT_FALSE(Group(7).empty());
    for (CXObj* b : Group(7))
        EXPECT_EQ(CXPVRTVec3(b->m_vTransform), PVRTVec3());
    m_world.bPreload = 0;
    m_loader.SetMap();
    EXPECT_NE(m_camera.m_pTarget.Get(), nullptr);
    EXPECT_NE(m_world.pEnemyBase.Get(), nullptr);
}

TEST_F(MapLoaderTest, MissingBasesAreSkipped) {
    // With null from the factory, SetMap must return without following it and leave the player
    // base and the camera target unset.
    m_world.fnCreateObj = [](int, int) -> CXObj* { return nullptr; };
    m_loader.SetMap();
    EXPECT_EQ(m_world.pPlayerBase.Get(), nullptr);
    EXPECT_EQ(m_camera.m_pTarget.Get(), nullptr);
}

TEST(MapTileTest, TileTextGivesRecordsAndThreeLayers) {
    // The text is an object count, 13 numbers per object, then for each layer its index, rows,
    // columns and cells. The id is the first number of a record, and the four other checked fields
    // are the fifth to eighth. The digit in a heading such as Layer0 belongs to the word and is
    // not read as a number.
    CXMapLoader loader;
    loader.LoadData("1 (7 0 0 0 1 2 3 4 0 0 0 0 0) Layer0 0 1 3 (4 5 6) Layer1 1 1 3 (1 0 0) Layer2 2 1 3 (0 0 1)");
    ASSERT_EQ(loader.m_iObjectCount, 1);
    const auto& o = loader.m_pObject[0];
    EXPECT_EQ(std::vector<int>({o.iID, o.bSkip, o.iCreateID, o.iItemID, o.iValue}), std::vector<int>({7, 1, 2, 3, 4}));
    EXPECT_EQ(loader.m_iTileY, 1);
    EXPECT_EQ(loader.m_iTileX, 3);
    EXPECT_EQ(loader.m_pLayer0, (CXMapLoader::Layer{{4, 5, 6}}));
    EXPECT_EQ(loader.m_pLayer1, (CXMapLoader::Layer{{1, 0, 0}}));
    EXPECT_EQ(loader.m_pLayer2, (CXMapLoader::Layer{{0, 0, 1}}));
    loader.Release();
    EXPECT_TRUE(loader.m_pLayer0.empty());
    EXPECT_TRUE(loader.m_pLayer2.empty());
}

TEST(MapTileTest, ShortAndBrokenTextsKeepWhatWasRead) {
    CXMapLoader cut;
    // The count stays at the announced 2, but a record cut short is not stored: the second has a 9
    // in the text and still reads as id 0.
    cut.LoadData("2 (1 0 0 0 0 5 6 0 0 0 0 0 0) (9 0 0");
    EXPECT_EQ(cut.m_iObjectCount, 2);
    EXPECT_EQ(cut.m_pObject[0].iCreateID, 5);
    EXPECT_EQ(cut.m_pObject[1].iID, 0); // left unset
    EXPECT_TRUE(cut.m_pLayer0.empty());

    CXMapLoader signs;
    // The layer is 2 x 2; signs are accepted, and 7.9 loses its fraction and becomes 7.
    signs.LoadData("0 Layer0 0 2 2 (-3 +4 5 7.9)");
    EXPECT_EQ(signs.m_pLayer0, (CXMapLoader::Layer{{-3, 4}, {5, 7}}));
    EXPECT_TRUE(signs.m_pLayer1.empty());

    // Numbers past the int range are held at its ends, never wrapped: a size of 2^32 + 1 is no 1.
    {
        plat::LogCapture log;
        CXMapLoader wide;
        wide.LoadData("0 Layer0 0 1 2 (4294967297 -99999999999)");
        EXPECT_EQ(wide.m_pLayer0, (CXMapLoader::Layer{{INT32_MAX, INT32_MIN}}));
        EXPECT_EQ(log.Count("past the int range"), 1);
        CXMapLoader wrapped;
        // Wrapped to 32 bits the row count would be 1 and the cell 5 would load; held at INT32_MAX
        // it is refused.
        wrapped.LoadData("0 0 4294967297 1 (5)");
        EXPECT_TRUE(wrapped.m_pLayer0.empty());
        EXPECT_EQ(log.Count("refused"), 1);
    }

    plat::LogCapture log;
    CXMapLoader huge;
    // One loader takes six bad sizes in a row, these four and the two fuzzed texts, which gives
    // the six refusals counted below. 100000 x 100000 is 10,000,000,000 cells, more than 32 bits
    // can count.
    huge.LoadData("0 0 -1 5");
    huge.LoadData("0 0 100000 100000");
    // Zero sizes, found by fuzzing: one input asked for 388,697,195 rows of width 0 (9 GB of rows), one
    // for no rows of width 1,504,774,371 (a 6 GB row).
    huge.LoadData("0 0 5000000 0");
    huge.LoadData("0 0 0 5000000");
    const char fuzzed[] = "1# `(7 0Q\377\377\377\377\377\377\377'0 0\0\0\0\0\0\0\0\0 1 2 1 1 40 0 0\0\0\0\0\0\0 2 1 "
                          "777777777771\03640(00 ";
    // The text holds zero bytes, so its length is passed on; a plain char pointer would end at the
    // first of them. The 1 taken off is the closing zero of the literal.
    huge.LoadData(std::string(fuzzed, sizeof fuzzed - 1));
    const char fuzzedWide[] = "2 (?\317\035\342\342\342\342\342\342\342\342\342\342\342\342/\342\34255=555555555555\000"
                              "\342\362\342\342\342\214\3420\342\342\342\342\214\342\342\3427  0";
    huge.LoadData(std::string(fuzzedWide, sizeof fuzzedWide - 1));
    EXPECT_TRUE(huge.m_pLayer0.empty());
    EXPECT_EQ(huge.m_iTileY, 0);
    EXPECT_EQ(log.Count("refused"), 6);
    CXMapLoader empty;
    empty.LoadData("words only");
    EXPECT_EQ(empty.m_iObjectCount, 0);
}

TEST(MapTileTest, LoadReadsPlainThenCompressedAndLogsWhenBothAreMissing) {
    testing_support::TempDir dir;
    plat::files::SetSearchPaths({dir.Path()});
    dir.Write("plain.txt", std::string("0 0 1 1 (8)"));
    const std::string text = "0 0 1 2 (3 4)";
    // compressBound gives the largest size the result can need; compress then sets size to what it
    // used, and the buffer is cut to it. The file is a bare zlib stream with no header written
    // before it, and Load must accept that.
    std::vector<unsigned char> packed(compressBound(text.size()));
    uLongf size = packed.size();
    ASSERT_EQ(compress(packed.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size()), Z_OK);
    packed.resize(size);
    dir.Write("packed.txt.ccz", packed);

    CXMapLoader a, b, c;
    a.Load("plain");
    EXPECT_EQ(a.m_pLayer0, (CXMapLoader::Layer{{8}}));
    b.Load("packed");
    EXPECT_EQ(b.m_pLayer0, (CXMapLoader::Layer{{3, 4}}));
    plat::LogCapture log;
    c.Load("absent");
    EXPECT_TRUE(log.Contains("2-2. TXT is null (absent.txt.ccz)"));
    plat::files::Reset();
}

TEST(MapTileTest, SetTileLoadsByNameAndTheStageTileUnlessSwitchedOff) {
    testing_support::TempDir dir;
    plat::files::SetSearchPaths({dir.Path()});
    dir.Write("tile_named.txt", std::string("1 (7 0 0 0 1 2 3 4 0 0 0 0 0) Layer0 0 1 3 (4 5 6) Layer1 1 1 3 (1 0 0) "
                                            "Layer2 2 1 3 (0 0 1)"));
    dir.Write("tile_stage01.txt", std::string("0 0 1 2 (9 9)"));
    CXMapLoader named;
    named.SetTile("tile_named");
    ASSERT_EQ(named.m_iObjectCount, 1);
    EXPECT_EQ(named.m_pObject[0].iCreateID, 2);
    EXPECT_EQ(named.m_iTileX, 3);
    EXPECT_EQ(named.m_pLayer2, (CXMapLoader::Layer{{0, 0, 1}}));

    CXMapLoader off, stage;
    // With the switch set, SetTile loads nothing although tile_stage01.txt is there to be found;
    // the same call on stage, without the switch, reads that file.
    off.m_bNoTile = 1;
    off.SetTile();
    EXPECT_EQ(off.m_iTileX, 0);
    stage.SetTile();
    EXPECT_EQ(stage.m_pLayer0, (CXMapLoader::Layer{{9, 9}}));
    plat::files::Reset();
}
