// The scene's sheet loaders (numbered sheets, the battle sprite families, the queued base sprite, the
// background key, the menu queue's caption), the unit icon frames and the battle helpers.
#include "SceneFixture.h"

#include "battle/core/CXObjManager.h"
#include "formats/SdfWriter.h"
#include "formats/StatTableWriter.h"
#include "platform/Log.h"
#include "platform/SaveWriter.h"
#include "platform/Screenshot.h"
#include "render/CXSpriteLoading.h"
#include "render/CXStateLoader.h"
#include "render/CXTextureLoader.h"
#include "render/DrawFixture.h"
#include "render/VXSPRITE.h"
#include "ui/lobby/shop/CXGameUIShop.h"

using scene_test::SceneTest;

namespace {

class SheetsTest : public SceneTest {
protected:
    // Sprites go before the texture loader is released, and the GL context outlives both because
    // members are destroyed after this body.
    ~SheetsTest() override {
        Scene().ReleaseSpriteBattleObjects();
        Scene().ReleaseBattleShipVxSprite();
        Scene().ReleaseBackGndVxSprite();
        CXTextureLoader::Release();
    }
    // A 2 x 2 texture and, unless `textureOnly`, a sprite file of one motion.
    void Sheet(const std::string& name, bool textureOnly = false) {
        const unsigned char rgba[16] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
        ASSERT_TRUE(plat::WritePNG(package.File(name + ".png"), rgba, 2, 2));
        if (!textureOnly) package.Write(name + ".sdf", formats::WriteSdf(formats::SingleModuleSdf(2, 2)));
    }
    testing_support::HeadlessGL gl;
};

// Sheet numbers map to names through a table with gaps and no visible order. A number without a
// name, such as 4, gives an empty string, and loading it returns null instead of trying a file.
TEST_F(SheetsTest, NumberedSheetNames) {
    EXPECT_EQ(CXGameUIScene::GetSpriteGameBattleName(13), "ui_battle02");
    EXPECT_EQ(CXGameUIScene::GetSpriteGameBattleName(1), "shoot03");
    EXPECT_EQ(CXGameUIScene::GetSpriteGameBattleName(4), "");
    EXPECT_EQ(Scene().LoadSpriteGameBattle(4), nullptr);
    EXPECT_EQ(CXGameUIScene::GetSpriteGameBattleName(67), "ui_shop09_01");
}

// Item ids are stored under the id plus 644, so 2005 becomes key 2649 and 4 becomes 648, whereas
// the particle id 625 is already its key. File numbers count from 1: item 4 reads item05.
TEST_F(SheetsTest, FamilyIdsFilesAndFrames) {
    Sheet("item02_05", true);
    Sheet("item05");
    Sheet("fx_particle05");
    VXSPRITE* variant = Scene().SetLoadSpriteItems(2005);
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->iKey, 2649);
    EXPECT_EQ(variant->bLoaded, 0); // a texture variant is drawn with its base sheet's frames
    VXSPRITE* item = Scene().SetLoadSpriteItems(4);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->iKey, 648);
    EXPECT_EQ(item->bLoaded, 1);
    // Comparing pointers proves that the second request returned the stored sprite; a second load
    // would also raise the count at the end.
    EXPECT_EQ(Scene().SetLoadSpriteItems(4), item); // found by its id, not loaded again
    VXSPRITE* particle = Scene().SetLoadSpriteFxParticle(625);
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->iKey, 625);
    // A missing texture stores nothing.
    EXPECT_EQ(Scene().SetLoadSpriteBox(40), nullptr);
    // Two items and one particle sheet; the box whose texture is missing left no entry behind.
    EXPECT_EQ(Scene().m_vSpriteObjects.size(), 3u);
}

// While the reload flag is set and the host queues its loads, a request returns null and only adds
// a job of kind 11. The caller has to ask again after the queue has run.
TEST_F(SheetsTest, BaseSpriteQueuedUnderTheReloadFlagIsFoundAfterTheQueue) {
    Sheet("base03");
    host->m_bLoadQueued = 1;
    Scene().m_bReloadBattle = 1;
    EXPECT_EQ(Scene().SetLoadSpriteBattleShip(2, 0), nullptr);
    Scene().m_bReloadBattle = 0;
    CXSprite& bank = *CXGames::GetSprite();
    ASSERT_EQ(bank.m_pvXSpriteLoading.size(), 1u);
    EXPECT_EQ(bank.m_pvXSpriteLoading[0]->iKind, 11);
    DrainLoading();
    VXSPRITE* ship = Scene().SetLoadSpriteBattleShip(2, 0);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->iKey, 543);
    // A count of one shows that the later request found the sprite stored by the queue and didn't
    // add a second copy under the same key.
    EXPECT_EQ(Scene().m_vSpriteBattleShip.size(), 1u);
}

// The key joins the set and the sheet id as set x 10000 + id: set 2 and id 602 give 20602. The
// file name counts the set from 1, hence backgnd03.
TEST_F(SheetsTest, BackgroundKeyOfTheSetWithoutOverride) {
    Sheet("backgnd03_02");
    Scene().m_iBackGndStageID = 2;
    // The scene and the stage state each hold a set number; they are kept equal here, so that no
    // override comes into play.
    Stage().m_iBackGndStageID = 2;
    // The file already exists at this point, so the null shows that this call looks up sheets
    // loaded by the jobs and doesn't load one itself.
    EXPECT_EQ(Scene().SetLoadSpriteBackGnd(602), nullptr); // before the background jobs ran
    host->m_bLoadQueued = 1;
    auto* job = new CXSpriteLoading;
    job->strName = "backgnd03_02";
    job->iID = 1;
    job->iKind = 5;
    CXGames::GetSprite()->m_pvXSpriteLoading.push_back(job);
    DrainLoading();
    VXSPRITE* sheet = Scene().SetLoadSpriteBackGnd(602);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->iKey, 20602);
}

// The caption is the share of jobs done: index 5 of 10 gives 50%. At index 0 it shows 1% and not
// 0%, and a short queue, here the three jobs left after seven are removed, gives no caption.
TEST_F(SheetsTest, MenuQueueCaption) {
    CXGameUIScene& s = Scene();
    s.m_bLoadMenuText = 1;
    for (int i = 0; i < 10; ++i) {
        auto* job = new CXSpriteLoading;
        job->iKind = 10;
        job->iID = 20;
        s.m_vLoadMenu.push_back(job);
    }
    s.m_iLoadMenuIndex = 5;
    EXPECT_EQ(s.GetLoadingMenuPercent(), "50%");
    s.m_iLoadMenuIndex = 0;
    EXPECT_EQ(s.GetLoadingMenuPercent(), "1%");
    for (int i = 0; i < 7; ++i) {
        delete s.m_vLoadMenu.back();
        s.m_vLoadMenu.pop_back();
    }
    EXPECT_EQ(s.GetLoadingMenuPercent(), "");
}

// Two calls are needed. The first loads the only queued sheet and still returns false; the next
// finds nothing left to load, empties the queue and returns true. A caller must therefore keep
// calling until it gets true.
TEST_F(SheetsTest, MenuQueueLoadsQueuedSheetsAndEmpties) {
    Sheet("ui_battle02");
    CXGameUIScene& s = Scene();
    s.m_bLoadMenuQueue = 1;
    EXPECT_EQ(s.LoadSpriteGameBattle(13), nullptr);
    ASSERT_EQ(s.m_vLoadMenu.size(), 1u);
    s.m_bLoadMenuQueue = 0;
    EXPECT_FALSE(s.OnLoadingTextureMenu());
    EXPECT_NE(s.m_pXSpriteUI[13], nullptr);
    EXPECT_TRUE(s.OnLoadingTextureMenu());
    EXPECT_TRUE(s.m_vLoadMenu.empty());
}

// ---- Unit icons ----

class IconTest : public draw_test::DrawTest, public shell_test::UIHostFixture {
protected:
    // Builds the least that an icon needs: a stat row for hero 0 and droid 2, and a sprite of
    // three motions with six frames each. Hero rows are numbered from 1, so hero 0 is row 1.
    void SetUp() override {
        DrawTest::SetUp();
        MakeSingleton<CXStateLoader>();
        formats::StatRow hero;
        hero.row.iID = 1;
        hero.row.fScale = 1;
        formats::StatRow droid = hero;
        droid.row.iID = 10004; // droid 2
        CXStateLoader::ms_pSingleton->LoadData(formats::WriteStatTable({hero, droid}), 0);
        CXStateLoader::ms_pSingleton->LoadData(formats::WriteStatTable({droid}), 1);
        formats::SdfFile file = formats::SingleModuleSdf(2, 2);
        formats::SdfMotion motion = file.motions[0];
        motion.delayPercent = 1000; // delay 10
        motion.frames.assign(6, motion.frames[0]);
        file.motions = {motion, motion, motion};
        m_sprite = MakeSprite(file, MakeBitmap(draw_test::Solid(2, 2, 255, 0, 0), 2, 2));
    }
    // The stat loader was made after the drawing fixture, so it is removed first.
    void TearDown() override {
        DeleteSingleton<CXStateLoader>();
        DrawTest::TearDown();
    }
    VXSPRITE* m_sprite = nullptr;
};

// The descriptor is passed by reference here, so the chosen frame can be read back. The last flag
// decides its source: with 0 it comes from the tick, with 1 the frame already in the descriptor is
// kept and only wrapped, 8 mod 6 = 2, and the tick of 130 has no say.
TEST_F(IconTest, HeroFrameFromTickAndKeptFrame) {
    XRenderDESC desc;
    desc.iCurMotion = 2;
    Scene().DrawRenderPlayerIcon(0, PVRTVec3(100, 100, 0), PVRTVec3(1, 1, 1), desc, PVRTVec4(), 130, 0, 0, 0, 0,
                                 m_sprite);
    EXPECT_EQ(desc.iCurFrame, 1); // 130 / 10 = 13, mod 6
    desc.iCurFrame = 8;
    Scene().DrawRenderPlayerIcon(0, PVRTVec3(100, 100, 0), PVRTVec3(1, 1, 1), desc, PVRTVec4(), 130, 0, 0, 0, 1,
                                 m_sprite);
    EXPECT_EQ(desc.iCurFrame, 2);
    // A motion past the sprite's draws nothing and keeps the frame.
    desc.iCurMotion = 5;
    desc.iCurFrame = 4;
    Scene().DrawRenderPlayerIcon(0, PVRTVec3(100, 100, 0), PVRTVec3(1, 1, 1), desc, PVRTVec4(), 130, 0, 0, 0, 0,
                                 m_sprite);
    EXPECT_EQ(desc.iCurFrame, 4);
}

// Index 70 is lowered to 62, whose row 63 exists, and tick 40 over delay 10 gives frame 4. With
// the PVP window open the index isn't lowered; no row matches, so the function leaves before it
// touches the frame.
TEST_F(IconTest, HeroIndexClampedOutsideTheOtherSidesWindows) {
    formats::StatRow last;
    last.row.iID = 63; // hero 62
    last.row.fScale = 1;
    CXStateLoader::ms_pSingleton->LoadData(formats::WriteStatTable({last}), 0);
    XRenderDESC desc;
    desc.iCurFrame = 3;
    Scene().DrawRenderPlayerIcon(70, PVRTVec3(), PVRTVec3(1, 1, 1), desc, PVRTVec4(), 40, 0, 0, 0, 0, m_sprite);
    EXPECT_EQ(desc.iCurFrame, 4); // drawn as hero 62
    desc.iCurFrame = 3;
    Scene().m_bOpenPVP = 1;
    Scene().DrawRenderPlayerIcon(70, PVRTVec3(), PVRTVec3(1, 1, 1), desc, PVRTVec4(), 40, 0, 0, 0, 0, m_sprite);
    EXPECT_EQ(desc.iCurFrame, 3); // kept as 70: no stat row, nothing drawn
}

TEST_F(IconTest, DroidIndexClampedUnlessNoCheck) {
    CXGameUIPlayType::ms_pSingleton->m_pvBattlePlayer[0] = {m_sprite};
    // The droid's sprite is found in the battle player list by its key, and 752 is the key for
    // droid 2, the index to which 5 is lowered.
    m_sprite->iKey = 752; // droid 2
    // The descriptor is taken by value: the drawn frame is seen in the pixels, not the caller's record.
    XRenderDESC desc;
    // The screen is cleared to black before each draw, so a red value of 255 inside the 20-fold
    // enlarged icon can only come from that draw.
    Clear(0, 0, 0);
    Scene().DrawRenderDroidsIcon(5, PVRTVec3(300, 300, 0), PVRTVec3(20, 20, 1), desc, PVRTVec4(), 0, 0, 0, 0);
    EXPECT_EQ(At(305, 305)[0], 255);
    Clear(0, 0, 0);
    Scene().DrawRenderDroidsIcon(5, PVRTVec3(300, 300, 0), PVRTVec3(20, 20, 1), desc, PVRTVec4(), 0, 0, 1, 0);
    EXPECT_EQ(At(305, 305)[0], 0); // index 5 kept: no stat row, nothing drawn
    // The list holds a plain pointer to the fixture's sprite, so it is emptied before that sprite
    // goes away.
    CXGameUIPlayType::ms_pSingleton->m_pvBattlePlayer[0].clear();
}

// Raising both values to at least 1 prevents a division by zero. Tick 7 with delay 0 counts as 7
// steps, and 7 mod 6 = 1; with a count of 0 the frame is 7 mod 1 = 0.
TEST(FrameOfTickTest, DelayOrCountBelowOneCountsAsOne) {
    EXPECT_EQ(CXGameUIScene::GetFrameOfTick(130, 10, 6), 1);
    EXPECT_EQ(CXGameUIScene::GetFrameOfTick(7, 0, 6), 1);
    EXPECT_EQ(CXGameUIScene::GetFrameOfTick(7, 0.5f, 0), 0);
}

// ---- Battle helpers ----

class HelpersTest : public SceneTest {
protected:
    HelpersTest() { CXSystems::GetGames()->Create(CXGames::SLOT_OBJMANAGER); }
    // The lists hold many copies of a pointer to one member of this fixture, so they are emptied
    // before that member is destroyed.
    ~HelpersTest() override {
        for (auto& list : CXGames::GetObjManager()->m_listObj) list.clear();
    }
    // Replaces the group's list with n pointers to the same dummy. That is enough for the counting
    // helpers, which need the list sizes and not distinct objects.
    void Fill(int group, int n) {
        auto& list = CXGames::GetObjManager()->m_listObj[group];
        list = std::vector<CXObj*>(static_cast<size_t>(n), &m_dummy);
    }
    CXObj m_dummy;
};

TEST_F(HelpersTest, BaseLookupsTakeTheFirstBaseOfEachCamp) {
    EXPECT_EQ(Scene().GetBattleBasePlayer(), nullptr);
    CXBox& second = Base(2);
    CXBox& third = Base(3);
    EXPECT_EQ(Scene().GetBattleBasePlayer(), &second);
    EXPECT_EQ(Scene().GetBattleBaseEnemy(), &third);
    // Base 0 is added last and still wins over base 2, so the lookup goes by group number and not
    // by the order of creation. Even groups belong to the player and odd ones to the enemy.
    CXBox& first = Base(0);
    EXPECT_EQ(Scene().GetBattleBasePlayer(), &first);
}

// Groups 10 and 12 are added up. The total is returned only above the limit: 400 + 501 = 901 is
// reported, while exactly 900 gives 0. The stored total is updated in both cases, so it can be 900
// when the answer is 0.
TEST_F(HelpersTest, ObjectLimits) {
    Fill(10, 400);
    Fill(12, 501);
    EXPECT_EQ(Scene().GetBattleUnitTotal(), 901);
    Fill(12, 500);
    EXPECT_EQ(Scene().GetBattleUnitTotal(), 0);
    EXPECT_EQ(Scene().m_iBattleUnitTotal, 900);
    Ext().Word(752) = 1;
    // With the option word set the limit is lower: 601 objects, well under 900, are already
    // reported.
    Fill(12, 201);
    EXPECT_EQ(Scene().GetBattleUnitTotal(), 601);
    Ext().Word(752) = 0;
    // The unit limit answers the unit count without storing the total.
    Fill(10, 41);
    Fill(12, 0);
    // A marker that no count can produce, to show whether the next call writes the total.
    Scene().m_iBattleUnitTotal = -1;
    EXPECT_EQ(Scene().IsNotDrawStatus(40), 41);
    EXPECT_EQ(Scene().m_iBattleUnitTotal, -1);
    Fill(10, 21);
    Ext().Word(752) = 1; // the unit limit halves
    // The limit of 40 becomes 20, so 21 units are enough to be over it.
    EXPECT_EQ(Scene().IsNotDrawStatus(40), 21);
    // A limit of 0 turns the unit check off; otherwise 21 units would be over it. The call then
    // goes on to the total check, which stores 21 and finds it within the limit.
    EXPECT_EQ(Scene().IsNotDrawStatus(0), 0);
    EXPECT_EQ(Scene().m_iBattleUnitTotal, 21);
    // The world's hook is the scene's.
    EXPECT_EQ(World().fnIsNotDrawStatus(40), 21);
}

TEST_F(HelpersTest, LevelScalingAndTheWaveSave) {
    float v = 10;
    // The value is scaled by 1 + rate x level: 1 - 0.2 x 6 is negative, so the result stops at 0.
    // With 0.1 and level 2 the factor is 1.2 and 10 becomes 12.
    EXPECT_FLOAT_EQ(Scene().GetChangedNormalLV(v, -0.2f, 6), 0);
    v = 10;
    EXPECT_FLOAT_EQ(Scene().GetChangedNormalLV(v, 0.1f, 2), 12);
    Params().m_iGameMode = 4;
    Params().m_iDamagedWave = 0;
    // A wave without damage writes nothing, so the marker word stays 0. After damage the marker,
    // the damage and the gold are stored, with the gold cut to a whole number: 12.9 becomes 12.
    Scene().SetWaveModeSaved();
    EXPECT_EQ(Ext().Word(320), 0);
    Params().m_iDamagedWave = 5000;
    Stage().m_XGameResult.fGetGold = 12.9f;
    Scene().SetWaveModeSaved();
    EXPECT_EQ(Ext().Word(320), 1);
    EXPECT_EQ(Ext().Word(328), 5000);
    EXPECT_EQ(Ext().Word(336), 12);
    // Waits for the save writer, so that no write is still pending when the fixture is taken down.
    plat::files::SaveWriter::Get().Wait();
}

TEST_F(HelpersTest, BattleMenuWindowsAndResets) {
    EXPECT_EQ(Scene().IsOpenBattleMenuWindow(), 0);
    Scene().m_bOpenBattleShip = 1;
    EXPECT_EQ(Scene().IsOpenBattleMenuWindow(), 1);
    Scene().m_bOpenBattleShip = 0;
    // The shop panel over the lobby counts as an open window: a tap then picks up no item.
    host->m_pXGameUIShop->Set(CXGameUIShop::ID_TAB_FREE);
    EXPECT_EQ(Scene().IsOpenBattleMenuWindow(), 1);
    host->m_pXGameUIShop->Reset();
    EXPECT_EQ(Scene().IsOpenBattleMenuWindow(), 0);
    Scene().m_XMoneyCountUp[1] = {1, 40, 2.0f};
    Scene().m_iColonyBonusLast = 9;
    Scene().ResetGetColonyBonus();
    EXPECT_EQ(Scene().m_XMoneyCountUp[1].bActive, 0);
    EXPECT_EQ(Scene().m_iColonyBonusLast, 0);
    Scene().m_pSelectRect[1][47] = 3;
    Scene().ResetSelectRect();
    EXPECT_EQ(Scene().m_pSelectRect[1][47], 0);
    EXPECT_TRUE(CXGameUIScene::IsObjectDevilzID(406));
    EXPECT_FALSE(CXGameUIScene::IsObjectDevilzID(421));
}

} // namespace

namespace {

// The stat row is loaded first because an icon without one isn't drawn at all, which would hide
// the list check. A one-entry list has no entry 2, so nothing may be read or drawn; with three
// entries the sprite at index 2 appears.
TEST_F(IconTest, FallbackEntryOnlyWithinItsList) {
    // No battle sprite for bug 2: the bug list's entry 2 is used only when the list holds it.
    CXGameUIPlayType& playType = *CXGameUIPlayType::ms_pSingleton;
    formats::StatRow bug;
    bug.row.iID = 10203;
    bug.row.fScale = 1;
    CXStateLoader::ms_pSingleton->LoadData(formats::WriteStatTable({bug}), 1);
    XRenderDESC desc;
    playType.m_pvShopPlayer[2] = {m_sprite};
    Clear(0, 0, 0);
    Scene().DrawRenderBugsIcon(2, PVRTVec3(300, 300, 0), PVRTVec3(20, 20, 1), desc, PVRTVec4(), 0, 0, 1, 0);
    EXPECT_EQ(At(305, 305)[0], 0);
    playType.m_pvShopPlayer[2] = {nullptr, nullptr, m_sprite};
    Scene().DrawRenderBugsIcon(2, PVRTVec3(300, 300, 0), PVRTVec3(20, 20, 1), desc, PVRTVec4(), 0, 0, 1, 0);
    EXPECT_EQ(At(305, 305)[0], 255);
    playType.m_pvShopPlayer[2].clear();
}

} // namespace
