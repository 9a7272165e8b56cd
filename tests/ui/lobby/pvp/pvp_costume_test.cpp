// The costume sprites of downloaded players: one load per key, the sheet names, failed sprite files,
// keys the battle costumes hold, and the release that keeps a texture a battle costume still shows.
#include "ui/battle/SceneFixture.h"

#include "formats/SdfWriter.h"
#include "platform/Log.h"
#include "platform/Screenshot.h"
#include "platform/TextureCache.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"

using scene_test::SceneTest;

namespace {

class PVPCostumeTest : public SceneTest {
protected:
    ~PVPCostumeTest() override {
        Scene().ReleasePVPCostumeList();
        CXGameUIPlayType::ms_pSingleton->ReleaseBattleCostume();
        CXTextureLoader::Release();
    }
    // A 2 x 2 texture and, unless `textureOnly`, a sprite file of one motion.
    void Sheet(const std::string& name, bool textureOnly = false) {
        const unsigned char rgba[16] = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
        ASSERT_TRUE(plat::WritePNG(package.File(name + ".png"), rgba, 2, 2));
        if (!textureOnly) package.Write(name + ".sdf", formats::WriteSdf(formats::SingleModuleSdf(2, 2)));
    }
    std::vector<VXSPRITE*>& List() { return Scene().m_tPVPCostumeList; }
    testing_support::HeadlessGL gl;
};

TEST_F(PVPCostumeTest, OneSpritePerKeyUnderItsSheetName) {
    Sheet("player06_03");
    Sheet("enemy29_03");
    {
        plat::LogCapture log;
        Scene().CreatePVPCostumeList(5, 0);
        EXPECT_TRUE(log.Contains("Cancel, CreatePVPCostumeList"));
    }
    EXPECT_TRUE(List().empty());

    Scene().CreatePVPCostumeList(5, 2);
    Scene().CreatePVPCostumeList(5, 2);
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List()[0]->iKey, 12);
    EXPECT_EQ(List()[0]->bLoaded, 1);
    ASSERT_NE(List()[0]->pBitmap, nullptr);

    Scene().CreatePVPCostumeList(40, 2); // enemy sheet 29, costume 3
    ASSERT_EQ(List().size(), 2u);
    EXPECT_EQ(List()[1]->iKey, 82);
    EXPECT_EQ(List()[1]->bLoaded, 1);
    // Another hero and costume with a key already held counts as loaded.
    Scene().CreatePVPCostumeList(4, 4);
    EXPECT_EQ(List().size(), 2u);
    Scene().OnTransform();
    Scene().OnRender2D();
}

TEST_F(PVPCostumeTest, AFailedSpriteFileStillJoinsTheList) {
    Sheet("player08_02", true);
    plat::LogCapture quiet;
    Scene().CreatePVPCostumeList(7, 1);
    ASSERT_EQ(List().size(), 1u);
    EXPECT_EQ(List()[0]->bLoaded, 0);
    Scene().CreatePVPCostumeList(7, 1);
    Scene().CreatePVPCostumeList(6, 3); // the same key 15
    EXPECT_EQ(List().size(), 1u);
    // Neither file: an empty sprite still stands for the key.
    Scene().CreatePVPCostumeList(9, 1);
    ASSERT_EQ(List().size(), 2u);
    EXPECT_EQ(List()[1]->pBitmap, nullptr);
    Scene().ReleasePVPCostumeList();
    EXPECT_TRUE(List().empty());
}

TEST_F(PVPCostumeTest, KeysOfTheBattleCostumesAreNotLoadedAgain) {
    Sheet("player04_02");
    CXGameUIPlayType::ms_pSingleton->CreateBattleCostume(2, 3, 1);
    ASSERT_EQ(CXGameUIPlayType::ms_pSingleton->m_pvBattleCostume[2].size(), 1u);
    Scene().CreatePVPCostumeList(3, 1);
    Scene().CreatePVPCostumeList(2, 3); // key 7 too
    EXPECT_TRUE(List().empty());
    // Sides 4 and 5 are not looked at.
    CXGameUIPlayType::ms_pSingleton->ReleaseBattleCostume();
    Sheet("player02_02");
    CXGameUIPlayType::ms_pSingleton->CreateBattleCostume(5, 1, 1);
    Scene().CreatePVPCostumeList(1, 1);
    EXPECT_EQ(List().size(), 1u);
}

TEST_F(PVPCostumeTest, ReleaseKeepsATextureABattleCostumeShows) {
    Sheet("player04_02");
    Sheet("player10_02");
    Scene().CreatePVPCostumeList(3, 1);
    Scene().CreatePVPCostumeList(9, 1);
    ASSERT_EQ(List().size(), 2u);
    // The battle costume of the same sheet borrows the cached texture.
    CXGameUIPlayType::ms_pSingleton->CreateBattleCostume(0, 3, 1);
    ASSERT_EQ(CXGameUIPlayType::ms_pSingleton->m_pvBattleCostume[0].size(), 1u);
    plat::Texture* shown = CXGameUIPlayType::ms_pSingleton->m_pvBattleCostume[0][0]->pBitmap->pTexture;
    ASSERT_NE(shown, nullptr);
    Scene().ReleasePVPCostumeList();
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(plat::TextureCache::Get().GetTextureForKey("player04_02.png"), shown);
    EXPECT_EQ(plat::TextureCache::Get().GetTextureForKey("player10_02.png"), nullptr);
    // The battle costume still draws; when it goes, the texture goes with it.
    Scene().OnTransform();
    Scene().OnRender2D();
    CXGameUIPlayType::ms_pSingleton->ReleaseBattleCostume();
    EXPECT_EQ(plat::TextureCache::Get().GetTextureForKey("player04_02.png"), nullptr);
}

} // namespace
