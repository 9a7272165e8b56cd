#include "StateFixture.h"

#include "formats/PkmWriter.h"
#include "formats/SdfWriter.h"
#include "formats/StatTableWriter.h"
#include "platform/FileUtils.h"
#include "platform/Log.h"
#include "platform/Screenshot.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "render/CXStateLoader.h"
#include "render/CXTextureLoader.h"
#include "render/XRenderDESC.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

TEST(SpriteNames, FileNamesAndKeys) {
    const struct {
        int type;
        const char* player;
        const char* enemy;
    } units[] = {{5, "player05", "player05"},   {26, "enemy24", "player26"},    {40, "enemy28", "player40"},
                 {58, "enemy80", "player58"},   {106, "player106", "enemy01"},  {139, "player139", "enemy33"},
                 {141, "player141", "enemy04"}, {723, "player723", "enemy618"}, {724, "player724", ""},
                 {750, "enemy02", ""},          {759, "enemy110", ""},          {760, "enemy201", ""},
                 {784, "enemy315", ""}};
    for (const auto& u : units) {
        EXPECT_EQ(CXGameUIPlayType::GetBattlePlayerName(u.type), u.player) << u.type;
        EXPECT_EQ(CXGameUIPlayType::GetBattleEnemyName(u.type), u.enemy) << u.type;
    }
    EXPECT_EQ(CXGameUIPlayType::GetBattleCostumeName(0, 0), "player01_01");
    EXPECT_EQ(CXGameUIPlayType::GetBattleCostumeName(37, 2), "player38_03");
    EXPECT_EQ(CXGameUIPlayType::GetBattleCostumeName(38, 1), "enemy27_02");
    EXPECT_EQ(CXGameUIPlayType::GetBattleCostumeName(41, 1), "enemy30_02");
    EXPECT_EQ(CXGameUIPlayType::GetBattleEnemyCostumeName(36, 1, 1), "enemy37_02_02");
    EXPECT_EQ(CXGameUIPlayType::GetBattleCostumeKey(38, 1), 77);
    EXPECT_EQ(CXGameUIPlayType::GetBattleEnemyCostumeKey(36, 1, 101), 1000 + 72 + 1010000);
}

TEST(SpriteNames, CostumeFactors) {
    float bonus = -1, flat = -1;
    CXGameUIPlayType::SetBattleCostumeParams(0, bonus, flat);
    EXPECT_EQ(bonus, -1);
    CXGameUIPlayType::SetBattleCostumeParams(3, bonus, flat);
    EXPECT_FLOAT_EQ(bonus, 0.14f);
    EXPECT_FLOAT_EQ(flat, 0.6f);
}

// A host whose flags and bank the test sets.
struct TestHost : XBattleSpriteHost {
    bool reload = false, reloadBattle = false;
    CXSprite* bank = nullptr;
    bool IsReloadTexture() const override { return reload; }
    bool IsReloadBattleTexture() const override { return reloadBattle; }
    CXSprite* GetSpriteBank() const override { return bank; }
};

struct SpriteListTest : ::testing::Test {
    testing_support::HeadlessGL gl;
    testing_support::TempDir package;
    std::unique_ptr<CXGameUIPlayType> playType = std::make_unique<CXGameUIPlayType>();

    SpriteListTest() { plat::files::SetSearchPaths({package.Path()}); }
    ~SpriteListTest() override {
        playType->ReleaseBattleCostume();
        playType->ReleaseBattlePlayer();
        playType.reset();
        CXTextureLoader::Release();
        plat::files::Reset();
    }
    // A 2 x 2 texture and, unless `textureOnly`, a sprite file of one motion.
    void Sheet(const std::string& name, bool textureOnly = false) {
        const unsigned char rgba[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
        ASSERT_TRUE(plat::WritePNG(package.File(name + ".png"), rgba, 2, 2));
        if (!textureOnly) package.Write(name + ".sdf", formats::WriteSdf(formats::SingleModuleSdf(2, 2)));
    }
    std::vector<int> Keys(const std::vector<VXSPRITE*>& list) const {
        std::vector<int> keys;
        for (const VXSPRITE* s : list)
            keys.push_back(s ? s->iKey : -1);
        return keys;
    }
};

TEST_F(SpriteListTest, PlayerSheetsWithCompanionsAndBorrowing) {
    Sheet("enemy28");
    Sheet("enemy52");
    playType->CreateBattlePlayer(0, 40, 0);
    EXPECT_EQ(Keys(playType->m_pvBattlePlayer[0]), (std::vector<int>{45, 40}));
    const VXSPRITE* own = playType->m_pvBattlePlayer[0][1];
    EXPECT_EQ(own->bLoaded, 1);
    EXPECT_NE(own->pBitmap, nullptr);
    EXPECT_EQ(own->iShare, 0);
    playType->CreateBattlePlayer(0, 40, 0); // present: nothing more
    EXPECT_EQ(playType->m_pvBattlePlayer[0].size(), 2u);

    // Side 3 finds the textures cached and borrows side 0's records.
    playType->CreateBattlePlayer(3, 40, 0);
    ASSERT_EQ(Keys(playType->m_pvBattlePlayer[3]), (std::vector<int>{45, 40}));
    const VXSPRITE* borrowed = playType->m_pvBattlePlayer[3][1];
    EXPECT_EQ(borrowed->iShare, 1);
    EXPECT_EQ(borrowed->pBitmap, own->pBitmap);
    EXPECT_EQ(borrowed->pMotion, own->pMotion);

    // Releasing the lender hands its sheet to the borrower, which stays usable.
    playType->ReleaseBattlePlayer(0, 0);
    EXPECT_TRUE(playType->m_pvBattlePlayer[0].empty());
    ASSERT_EQ(playType->m_pvBattlePlayer[3].size(), 2u);
    EXPECT_EQ(playType->m_pvBattlePlayer[3][1]->iShare, 0);
    EXPECT_EQ(playType->m_pvBattlePlayer[3][1]->pMotion[0].nFrameCount, 1);
}

// A battle set-up's sheets go through a load batch: nothing is listed while it is open, then the
// lists hold what one-by-one loads make, in the order asked, with the same log lines, and sheets whose
// pictures were decoded and sprite files read and parsed on workers draw the same pixels. A picture
// that is missing or does not decode, or a damaged sprite file, fails as it does one by one.
TEST_F(SpriteListTest, ABatchMakesTheSheetsOfOneByOneLoadsAndTheyDrawTheSamePixels) {
    // 4 x 2 texels: red left, blue right; a frame of two modules side by side.
    std::vector<unsigned char> rgba(4 * 2 * 4), rgb(4 * 2 * 3);
    for (int i = 0; i < 8; ++i) {
        const bool left = i % 4 < 2;
        rgba[size_t(i) * 4] = left ? 255 : 0, rgba[size_t(i) * 4 + 2] = left ? 0 : 255, rgba[size_t(i) * 4 + 3] = 255;
        rgb[size_t(i) * 3] = rgba[size_t(i) * 4], rgb[size_t(i) * 3 + 2] = rgba[size_t(i) * 4 + 2];
    }
    formats::SdfFile file = formats::SingleModuleSdf(2, 2);
    formats::SdfModule blue;
    blue.srcX1 = 2, blue.srcX2 = 4, blue.srcY2 = 2, blue.dstX = 2;
    file.motions[0].frames[0].modules.push_back(blue);
    file.motions.emplace_back(); // a motion of no frames: the parse says so in a debug line
    enum class Picture { Png, EtcWithAlpha, TruncatedPng, Missing, DamagedSheet };
    const struct {
        int type;
        const char* name;
        Picture picture;
    } sheets[] = {{5, "player05", Picture::Png},          {6, "player06", Picture::EtcWithAlpha},
                  {7, "player07", Picture::TruncatedPng}, {8, "player08", Picture::Missing},
                  {9, "player09", Picture::DamagedSheet}, {40, "enemy28", Picture::Png},
                  {45, "enemy52", Picture::Png}};
    for (const auto& sheet : sheets) {
        const std::string name = sheet.name;
        if (sheet.picture == Picture::DamagedSheet) {
            std::vector<unsigned char> cut = formats::WriteSdf(file);
            cut.resize(cut.size() - 8); // the trailer runs past the end
            package.Write(name + ".sdf", cut);
        } else {
            package.Write(name + ".sdf.ccz", formats::WriteSdfCompressed(file));
        }
        if (sheet.picture == Picture::EtcWithAlpha) {
            const std::vector<unsigned char> alpha(4 * 2, 255);
            package.Write(name + ".pkm", formats::MakePKM(rgb.data(), 4, 2));
            package.Write(name + "_a.pkm", formats::MakeAlphaPKM(alpha.data(), 4, 2));
        } else if (sheet.picture != Picture::Missing) {
            ASSERT_TRUE(plat::WritePNG(package.File(name + ".png"), rgba.data(), 4, 2));
        }
        if (sheet.picture == Picture::TruncatedPng) {
            std::vector<unsigned char> whole = package.Read(name + ".png");
            whole.resize(whole.size() / 2);
            package.Write(name + ".png", whole);
        }
    }
    // What each listed sheet draws, 10 times its size, one beside the other, as the frame's pixels.
    const auto draw = [&] {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        float x = 100;
        for (VXSPRITE* sheet : playType->m_pvBattlePlayer[0]) {
            XRenderDESC desc;
            CXRender2D::DrawSpriteSDF(sheet, {x, 200, 0}, {}, {10, 10, 1}, &desc);
            x += 50;
        }
        std::vector<std::array<unsigned char, 4>> pixels;
        for (int y = 195; y < 225; y += 3)
            for (int x = 95; x < 95 + 50 * int(playType->m_pvBattlePlayer[0].size()); x += 3)
                pixels.push_back(gl.Pixel(x, y));
        return pixels;
    };
    const auto load = [&](bool batch) {
        if (batch) playType->BeginLoadBatch();
        for (int type : {5, 6, 7, 8, 9, 40, 5}) // 40 makes its companion 45 first; the last 5 is listed by then
            playType->CreateBattlePlayer(0, type, 0);
        if (batch) {
            EXPECT_TRUE(playType->m_pvBattlePlayer[0].empty());
            playType->EndLoadBatch();
        }
    };
    // Each listed sheet's loaded flag, motions and align.
    const auto shapes = [&] {
        std::vector<int> v;
        for (const VXSPRITE* s : playType->m_pvBattlePlayer[0])
            v.insert(v.end(), {s->bLoaded, s->nSprCount, s->iAlignScale});
        return v;
    };
    // Every line of a load, but the notes of what workers did.
    const auto said = [](const plat::LogCapture& log) {
        std::vector<std::string> lines = log.Lines();
        std::erase_if(lines, [](const std::string& line) { return line.find("on a worker") != std::string::npos; });
        return lines;
    };
    std::vector<std::string> plainLines;
    {
        plat::LogCapture log(plat::LogLevel::Debug);
        load(false);
        plainLines = said(log);
        EXPECT_EQ(log.Count("Image: broken PNG player07.png"), 1);
        EXPECT_EQ(log.Count("Failed: CXTextureLoader::Load player07.png"), 1);
        EXPECT_EQ(log.Count("not found: CXTextureLoader::Load player08.png"), 1);
        EXPECT_EQ(log.Count("damaged file (player09.sdf): trailer past the end"), 1);
        EXPECT_EQ(log.Count("(1) FrameInfoHeader.nFrameCount (0)"), 4);
        EXPECT_EQ(log.Count("on a worker"), 0);
    }
    const std::vector<int> keys = Keys(playType->m_pvBattlePlayer[0]);
    const std::vector<int> plainShapes = shapes();
    const auto pixels = draw();
    ASSERT_EQ(keys, (std::vector<int>{5, 6, 9, 45, 40}));
    EXPECT_EQ(plainShapes, (std::vector<int>{1, 2, 100, 1, 2, 100, 0, 0, 100, 1, 2, 100, 1, 2, 100}));
    ASSERT_EQ(pixels.size(), 10u * 84u);
    EXPECT_NE(std::count(pixels.begin(), pixels.end(), std::array<unsigned char, 4>{255, 0, 0, 255}), 0);
    EXPECT_NE(std::count(pixels.begin(), pixels.end(), std::array<unsigned char, 4>{0, 0, 255, 255}), 0);
    playType->ReleaseBattlePlayer();
    CXTextureLoader::Release();

    {
        plat::LogCapture log(plat::LogLevel::Debug);
        load(true);
        EXPECT_EQ(said(log), plainLines);
        for (const char* picture : {"player05.png", "player06.pkm", "player09.png", "enemy28.png", "enemy52.png"})
            EXPECT_TRUE(log.Contains(std::string("Load ") + picture + ", decoded on a worker")) << picture;
        for (const char* sheet : {"player05.sdf.ccz", "player06.sdf.ccz", "enemy28.sdf.ccz", "enemy52.sdf.ccz"})
            EXPECT_TRUE(log.Contains(std::string("SDF ") + sheet + ", parsed on a worker")) << sheet;
    }
    EXPECT_EQ(Keys(playType->m_pvBattlePlayer[0]), keys);
    for (const VXSPRITE* s : playType->m_pvBattlePlayer[0])
        EXPECT_EQ(s->iShare, 0);
    EXPECT_EQ(shapes(), plainShapes);
    EXPECT_EQ(draw(), pixels);
}

TEST_F(SpriteListTest, AlternateKeyAndEnemySheets) {
    Sheet("enemy24");
    playType->CreateBattleEnemy(1, 129, 0, 0, 0); // the enemy-side type of the same sheet
    EXPECT_EQ(Keys(playType->m_pvBattlePlayer[1]), (std::vector<int>{129}));
    playType->CreateBattlePlayer(0, 26, 0);
    ASSERT_EQ(Keys(playType->m_pvBattlePlayer[0]), (std::vector<int>{26}));
    EXPECT_EQ(playType->m_pvBattlePlayer[0][0]->pBitmap, playType->m_pvBattlePlayer[1][0]->pBitmap);

    // An enemy sheet cached already adds nothing to another side; "only" companions have no own sheet.
    playType->CreateBattleEnemy(2, 129, 0, 0, 0);
    EXPECT_TRUE(playType->m_pvBattlePlayer[2].empty());
    Sheet("enemy90");
    playType->CreateBattleEnemy(2, 196, 0, 0, 0);
    EXPECT_EQ(Keys(playType->m_pvBattlePlayer[2]), (std::vector<int>{195}));
    // Missing textures add nothing; a missing sprite file keeps the texture without motions.
    playType->CreateBattleEnemy(2, 300, 0, 0, 0);
    Sheet("enemy96", true);
    playType->CreateBattleEnemy(2, 201, 0, 0, 0);
    ASSERT_EQ(Keys(playType->m_pvBattlePlayer[2]), (std::vector<int>{195, 201}));
    EXPECT_EQ(playType->m_pvBattlePlayer[2][1]->bLoaded, 0);
    EXPECT_EQ(playType->m_pvBattlePlayer[2][1]->nSprCount, 0);
}

TEST_F(SpriteListTest, CostumesAndEnemyCostumeParts) {
    Sheet("enemy27_02");
    {
        plat::LogCapture log;
        playType->CreateBattleCostume(0, 38, 0);
        EXPECT_TRUE(log.Contains("Cancel, CreateBattleCostume"));
        playType->CreateBattleEnemyCostume(0, 1, 0, 1);
        EXPECT_TRUE(log.Contains("Cancel, CreateBattleEnemyCostume"));
    }
    playType->CreateBattleCostume(0, 38, 1);
    ASSERT_EQ(Keys(playType->m_pvBattleCostume[0]), (std::vector<int>{77}));
    XRenderDESC desc;
    VXSPRITE* sprite = nullptr;
    playType->GetBattleCostume(desc, 0, 38, 0, sprite); // costume 0: untouched
    EXPECT_EQ(desc.pBitmap, nullptr);
    EXPECT_EQ(sprite, nullptr);
    playType->GetBattleCostume(desc, 0, 38, 1, sprite);
    EXPECT_EQ(sprite, playType->m_pvBattleCostume[0][0]);
    EXPECT_EQ(desc.pBitmap, sprite->pBitmap);
    playType->ResetBattleCostume(0, 38, 1);
    EXPECT_TRUE(playType->m_pvBattleCostume[0].empty());

    // Enemy type 106 loads its costume part (texture only) before its own sheet.
    Sheet("enemy01_02_02", true);
    Sheet("enemy01");
    playType->CreateBattleEnemy(4, 106, 0, 0, 0);
    ASSERT_EQ(Keys(playType->m_pvBattleCostume[4]), (std::vector<int>{11000}));
    EXPECT_EQ(playType->m_pvBattleCostume[4][0]->nSprCount, 0);
    EXPECT_EQ(Keys(playType->m_pvBattlePlayer[4]), (std::vector<int>{106}));
    VXSPRITE* part = nullptr;
    playType->GetBattleEnemyCostume(desc, 4, 0, 1, 1, part);
    EXPECT_EQ(part, playType->m_pvBattleCostume[4][0]);
}

TEST_F(SpriteListTest, LoadsAreQueuedWhileTheHostLoads) {
    CXSprite bank;
    TestHost host;
    host.bank = &bank;
    playType->m_pXSpriteHost = &host;
    Sheet("player05");

    host.reload = true;
    playType->CreateBattlePlayer(0, 5, 1);
    playType->CreateBattlePlayer(0, 5, 1); // queued once per key and side
    playType->CreateBattlePlayer(1, 5, 1);
    playType->CreateBattleCostume(2, 4, 1);
    playType->CreateBattleEnemy(3, 150, 0, 0, 0);
    playType->CreateBattleEnemyCostume(3, 2, 1, 5); // only the second flag queues these: loaded now
    ASSERT_EQ(bank.m_pvXSpriteLoading.size(), 4u);
    const CXSpriteLoading* first = bank.m_pvXSpriteLoading[0];
    EXPECT_EQ(first->iKind, CXGameUIPlayType::ID_KIND_PLAYER);
    EXPECT_EQ(first->strName, "player05");
    EXPECT_EQ(first->iID, 5);
    EXPECT_EQ(first->iSubID, 0);
    EXPECT_EQ(first->bNullBmp, 1); // keep-name: the frame option
    EXPECT_EQ(first->bPassPNG, 0); // no alternate key
    EXPECT_EQ(first->iCount, 5);
    EXPECT_EQ(bank.m_pvXSpriteLoading[1]->iSubID, 1);
    EXPECT_EQ(bank.m_pvXSpriteLoading[2]->iKind, CXGameUIPlayType::ID_KIND_COSTUME);
    EXPECT_EQ(bank.m_pvXSpriteLoading[3]->iKind, CXGameUIPlayType::ID_KIND_ENEMY);
    EXPECT_TRUE(playType->m_pvBattlePlayer[0].empty());

    host.reload = false;
    host.reloadBattle = true;
    playType->CreateBattleEnemyCostume(3, 2, 1, 5);
    playType->CreateBattleEnemy(0, 148, 0, 0, 0); // 147 first, then 148 with 147 as its alternate
    ASSERT_EQ(bank.m_pvXSpriteLoading.size(), 7u);
    const CXSpriteLoading* part = bank.m_pvXSpriteLoading[4];
    EXPECT_EQ(part->iKind, CXGameUIPlayType::ID_KIND_ENEMY_COSTUME);
    EXPECT_EQ(part->iSubID, 3);
    EXPECT_EQ(part->iCount, 15);
    EXPECT_EQ(part->strName, "enemy03_02_06");
    const CXSpriteLoading* alt = bank.m_pvXSpriteLoading[6];
    EXPECT_EQ(alt->iID, 148);
    EXPECT_EQ(alt->bPassPNG, 147); // the source key of the enemy sheet

    // Immediate loads never wait.
    Sheet("enemy50");
    playType->CreateBattleEnemy(5, 155, 0, 0, 1);
    EXPECT_EQ(Keys(playType->m_pvBattlePlayer[5]), (std::vector<int>{155}));
}

TEST_F(SpriteListTest, ShopSprites) {
    Sheet("player05");
    Sheet("player07");
    Sheet("ui_face07", true);
    playType->CreateBattlePlayer(0, 5, 0);
    playType->CreateShopPlayer(0, 5); // drawn from the battle sheet: a null entry
    playType->CreateShopPlayer(0, 7);
    playType->CreateShopPlayer(0, 7);
    playType->CreateShopPlayer(4, 7); // no such list
    ASSERT_EQ(Keys(playType->m_pvShopPlayer[0]), (std::vector<int>{-1, 7}));
    const VXSPRITE* shop = playType->m_pvShopPlayer[0][1];
    EXPECT_EQ(shop->pBitmap, nullptr); // no unit type has a face texture
    EXPECT_EQ(shop->bLoaded, 1);
    EXPECT_EQ(shop->nSprCount, 1);
    playType->ReleaseShopPlayer(1);
    EXPECT_TRUE(playType->m_pvShopPlayer[0].empty());
}

// The hero row's shop flag cuts the shop sheet to 22 motions; without it (or without a row) 32 are
// read. Rows from the table files never carry the flag.
TEST_F(SpriteListTest, ShopSheetMotionLimitFollowsTheStatRow) {
    formats::SdfFile file = formats::SingleModuleSdf(2, 2);
    file.motions.resize(40, file.motions[0]);
    const unsigned char rgba[16] = {};
    for (const char* name : {"player08", "player09", "player11", "enemy02"}) {
        ASSERT_TRUE(plat::WritePNG(package.File(std::string(name) + ".png"), rgba, 2, 2));
        package.Write(std::string(name) + ".sdf", formats::WriteSdf(file));
    }
    CXStateLoader loader;
    formats::StatRow flagged, plain;
    flagged.row.iID = 8;
    plain.row.iID = 9;
    {
        plat::LogCapture quiet;
        loader.LoadData(formats::WriteStatTable({flagged, plain}), 0);
    }
    EXPECT_EQ(loader.GetXState(0, 8)->bShopMotion, 0);
    const_cast<XStatePlayer*>(loader.GetXState(0, 8))->bShopMotion = 1; // as a table that had the flag
    const struct { int type, motions; } cases[] = {{8, 22}, {9, 32}, {11, 32}, {750, 21}};
    for (const auto& c : cases) {
        playType->CreateShopPlayer(1, c.type);
        ASSERT_FALSE(playType->m_pvShopPlayer[1].empty());
        EXPECT_EQ(playType->m_pvShopPlayer[1].back()->nSprCount, c.motions) << c.type;
    }
}

TEST_F(SpriteListTest, CostumeLevelsBySide) {
    StateRecords records;
    auto params = std::make_unique<CXGameUIParams>();
    // Side 0 reads the float costume value of the hero's saved record (type 62 is record 17).
    records.GameExt().m_XUnits[0][17].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].SetValueFloat(2.7f);
    params->m_XGameVSPlayer[1][61].iCostume = 3;
    float bonus = 0, flat = 0;
    playType->GetBattleCostumeParams(0, 61, bonus, flat);
    EXPECT_FLOAT_EQ(bonus, 0.12f);
    EXPECT_FLOAT_EQ(flat, 0.4f);
    playType->GetBattleCostumeParams(1, 61, bonus, flat);
    EXPECT_FLOAT_EQ(bonus, 0.14f);
    bonus = flat = 0;
    playType->GetBattleCostumeParams(1, 60, bonus, flat);
    playType->GetBattleCostumeParams(2, 500, bonus, flat);
    EXPECT_EQ(bonus, 0);
}

} // namespace
