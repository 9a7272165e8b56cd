#include "UIHostFixture.h"

#include "formats/SdfWriter.h"
#include "platform/Screenshot.h"
#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"

#include <gtest/gtest.h>

#include <memory>

using shell_test::UIHostFixture;

namespace {

class BattleSpriteQueueTest : public ::testing::Test, public UIHostFixture {
protected:
    ~BattleSpriteQueueTest() override {
        // The textures go while the context is still there.
        PlayType().ReleaseBattleCostume();
        PlayType().ReleaseBattlePlayer();
        CXTextureLoader::Release();
    }
    CXSprite& Bank() { return *CXGames::GetSprite(); }
    CXGameUIPlayType& PlayType() { return *CXGameUIPlayType::ms_pSingleton; }
    // A 2 x 2 texture and, unless `textureOnly`, a sprite file of one motion.
    void Sheet(const std::string& name, bool textureOnly = false) {
        const unsigned char rgba[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
        ASSERT_TRUE(plat::WritePNG(package.File(name + ".png"), rgba, 2, 2));
        if (!textureOnly) package.Write(name + ".sdf", formats::WriteSdf(formats::SingleModuleSdf(2, 2)));
    }
    void Sheets() {
        Sheet("player05");      // type 5
        Sheet("enemy24");       // player type 26, alternate key 129
        Sheet("player01_02");   // hero 0, costume 1: key 1
        Sheet("enemy01");       // enemy type 106
        Sheet("enemy01_02_02"); // its costume part 1: key 11000
        Sheet("enemy42");       // enemy type 147
        Sheet("enemy43");       // enemy type 148, on 147's texture
    }
    // The same creations in every test, spread over the six sides.
    void Create() {
        CXGameUIPlayType& p = PlayType();
        p.CreateBattlePlayer(0, 5, 1);
        p.CreateBattlePlayer(0, 26, 0);
        p.CreateBattlePlayer(1, 5, 1);
        p.CreateBattlePlayer(1, 26, 0);
        p.CreateBattleCostume(2, 0, 1);
        p.CreateBattleCostume(3, 0, 1);
        p.CreateBattleEnemy(4, 106, 0, 0, 0);
        p.CreateBattleEnemy(5, 148, 0, 0, 0);
    }
    static std::vector<int> Keys(const std::vector<VXSPRITE*>& list) {
        std::vector<int> keys;
        for (const VXSPRITE* s : list)
            keys.push_back(s ? s->iKey : -1);
        return keys;
    }
    // The keys each side's unit and costume lists hold once Create() has been loaded.
    void ExpectCreatedKeys() {
        const std::vector<int> units[] = {{5, 26}, {5, 26}, {}, {}, {106}, {147, 148}};
        const std::vector<int> costumes[] = {{}, {}, {1}, {1}, {11000}, {}};
        for (int side = 0; side < CXGameUIPlayType::ID_BATTLE_SIDES; ++side) {
            EXPECT_EQ(Keys(PlayType().m_pvBattlePlayer[side]), units[side]) << side;
            EXPECT_EQ(Keys(PlayType().m_pvBattleCostume[side]), costumes[side]) << side;
        }
    }
    static VXSPRITE* Find(const std::vector<VXSPRITE*>& list, int key) {
        VXSPRITE* s = CXGameUIPlayType::FindSprite(list, key);
        EXPECT_NE(s, nullptr) << key;
        return s;
    }

    testing_support::HeadlessGL gl;
};

} // namespace

TEST(BattleSpriteHost, EachNewHostTakesOverAndOnlyTheRegisteredOneClearsIt) {
    UIHostFixture fixture;
    CXGameUIPlayType& playType = *CXGameUIPlayType::ms_pSingleton;
    EXPECT_EQ(playType.m_pXSpriteHost, fixture.host);
    // The next view's host is made before the old one goes.
    auto older = std::make_unique<CXRenderBattleUI>();
    auto newer = std::make_unique<CXRenderBattleUI>();
    EXPECT_EQ(playType.m_pXSpriteHost, newer.get());
    older->m_bReloadTexture = 1;
    EXPECT_FALSE(playType.m_pXSpriteHost->IsReloadTexture()); // the flags asked are the new host's
    newer->m_bReloadBattleTexture = 1;
    EXPECT_TRUE(playType.m_pXSpriteHost->IsReloadBattleTexture());
    EXPECT_EQ(playType.m_pXSpriteHost->GetSpriteBank(), CXGames::GetSprite());
    older.reset();
    EXPECT_EQ(playType.m_pXSpriteHost, newer.get());
    newer.reset();
    EXPECT_EQ(playType.m_pXSpriteHost, nullptr);
}

TEST_F(BattleSpriteQueueTest, WhileTheHostLoadsTheSpritesAreQueuedAndTheRunnerFillsTheSideLists) {
    Sheets();
    host->m_bReloadTexture = 1;
    host->m_bReloadBattleTexture = 1;
    Create();
    for (const auto& list : PlayType().m_pvBattlePlayer)
        EXPECT_TRUE(list.empty());
    for (const auto& list : PlayType().m_pvBattleCostume)
        EXPECT_TRUE(list.empty());

    // kind, key, side, frame option, source or share value, batch length
    const struct {
        int kind, key, side, option, alt, count;
    } expected[] = {
        {6, 5, 0, 1, 0, 5},   {6, 26, 0, 0, 129, 5},  {6, 5, 1, 1, 0, 5},      {6, 26, 1, 0, 129, 5},
        {7, 1, 2, 0, 0, 5},   {7, 1, 3, 0, 0, 5},     {9, 11000, 4, 0, 0, 15}, {8, 106, 4, 0, 0, 5},
        {8, 147, 5, 0, 0, 5}, {8, 148, 5, 0, 147, 5},
    };
    const std::vector<CXSpriteLoading*>& jobs = Bank().m_pvXSpriteLoading;
    ASSERT_EQ(jobs.size(), std::size(expected));
    for (size_t i = 0; i < jobs.size(); ++i) {
        const auto& e = expected[i];
        EXPECT_EQ(jobs[i]->iKind, e.kind) << i;
        EXPECT_EQ(jobs[i]->iID, e.key) << i;
        EXPECT_EQ(jobs[i]->iSubID, e.side) << i;
        EXPECT_EQ(jobs[i]->bNullBmp, e.option) << i;
        EXPECT_EQ(jobs[i]->bPassPNG, e.alt) << i;
        EXPECT_EQ(jobs[i]->iCount, e.count) << i;
    }
    EXPECT_EQ(jobs[4]->strName, "player01_02");
    EXPECT_EQ(jobs[6]->strName, "enemy01_02_02");
    // Asked again while queued: nothing more (another side counts only for unit sheets).
    PlayType().CreateBattlePlayer(1, 26, 0);
    PlayType().CreateBattleEnemy(3, 106, 0, 0, 0);
    PlayType().CreateBattleEnemy(0, 148, 0, 0, 0);
    EXPECT_EQ(jobs.size(), std::size(expected));

    // The host clears its flags; the view drains the queue over frames, a batch per kind.
    host->m_bReloadTexture = 0;
    host->m_bReloadBattleTexture = 0;
    host->m_bLoadQueued = 1;
    EXPECT_EQ(DrainLoading(), (std::vector<int>{4, 6, 7}));
    EXPECT_TRUE(Bank().m_pvXSpriteLoading.empty());

    ExpectCreatedKeys();
    const auto& units = PlayType().m_pvBattlePlayer;
    const auto& costumes = PlayType().m_pvBattleCostume;

    // The first side loads the textures; the second borrows them.
    VXSPRITE* own5 = Find(units[0], 5);
    VXSPRITE* own26 = Find(units[0], 26);
    VXSPRITE* copy5 = Find(units[1], 5);
    VXSPRITE* shared26 = Find(units[1], 26);
    ASSERT_TRUE(own5 && own26 && copy5 && shared26);
    EXPECT_NE(own5->pBitmap, nullptr);
    EXPECT_EQ(own5->bLoaded, 1);
    EXPECT_NE(own5->pFileName, nullptr); // keep-name handed on as the frame option
    EXPECT_EQ(own26->pFileName, nullptr);
    EXPECT_EQ(own5->iShare, 0);
    EXPECT_EQ(own26->bKeepBitmap, 0); // a texture of its own is freed with it
    // No share value: a copy of the first side's record.
    EXPECT_EQ(copy5->pBitmap, own5->pBitmap);
    EXPECT_EQ(copy5->pMotion, own5->pMotion);
    EXPECT_EQ(copy5->iShare, 1);
    // A share value: the texture is borrowed and kept, the frames are its own.
    EXPECT_EQ(shared26->pBitmap, own26->pBitmap);
    EXPECT_NE(shared26->pMotion, own26->pMotion);
    EXPECT_EQ(shared26->bLoaded, 1);
    EXPECT_EQ(shared26->iShare, 0);
    EXPECT_EQ(shared26->bKeepBitmap, 1);

    VXSPRITE* costume = Find(costumes[2], 1);
    VXSPRITE* costumeCopy = Find(costumes[3], 1);
    ASSERT_TRUE(costume && costumeCopy);
    EXPECT_NE(costume->pBitmap, nullptr);
    EXPECT_EQ(costumeCopy->pBitmap, costume->pBitmap);
    EXPECT_EQ(costumeCopy->iShare, 1);

    VXSPRITE* part = Find(costumes[4], 11000);
    ASSERT_TRUE(part);
    EXPECT_NE(part->pBitmap, nullptr);
    EXPECT_EQ(part->nSprCount, 0); // a costume part is a texture only

    VXSPRITE* source = Find(units[5], 147);
    VXSPRITE* onSource = Find(units[5], 148);
    ASSERT_TRUE(source && onSource);
    EXPECT_EQ(onSource->pBitmap, source->pBitmap);
    EXPECT_EQ(onSource->bKeepBitmap, 1);
    EXPECT_EQ(onSource->bLoaded, 1);
}

TEST_F(BattleSpriteQueueTest, WithTheFlagsClearTheSpritesLoadAtOnce) {
    Sheets();
    Create();
    EXPECT_TRUE(Bank().m_pvXSpriteLoading.empty());
    ExpectCreatedKeys();
    const auto& units = PlayType().m_pvBattlePlayer;
    VXSPRITE* own = Find(units[0], 5);
    VXSPRITE* borrowed = Find(units[1], 5);
    ASSERT_TRUE(own && borrowed);
    EXPECT_EQ(borrowed->pBitmap, own->pBitmap);
    EXPECT_EQ(borrowed->iShare, 1);
}

TEST_F(BattleSpriteQueueTest, TheFirstFlagQueuesUnitSheetsAndCostumesButNotEnemyCostumeParts) {
    Sheets();
    host->m_bReloadTexture = 1;
    PlayType().CreateBattleEnemy(4, 106, 0, 0, 0);
    PlayType().CreateBattleCostume(2, 0, 1);
    // The part loads now; the enemy sheet and the hero costume wait.
    EXPECT_EQ(Keys(PlayType().m_pvBattleCostume[4]), (std::vector<int>{11000}));
    ASSERT_EQ(Bank().m_pvXSpriteLoading.size(), 2u);
    EXPECT_EQ(Bank().m_pvXSpriteLoading[0]->iKind, CXGameUIPlayType::ID_KIND_ENEMY);
    EXPECT_EQ(Bank().m_pvXSpriteLoading[1]->iKind, CXGameUIPlayType::ID_KIND_COSTUME);
    host->m_bReloadTexture = 0;
    host->m_bLoadQueued = 1;
    DrainLoading();
    EXPECT_EQ(Keys(PlayType().m_pvBattlePlayer[4]), (std::vector<int>{106}));
    EXPECT_EQ(Keys(PlayType().m_pvBattleCostume[2]), (std::vector<int>{1}));
}
