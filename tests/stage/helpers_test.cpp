// Hero body layouts, blood colours, the booster display, the tutorial title and the enemy costume modules.
#include "shell/UIHostFixture.h"

#include "battle/core/CXPlayer.h"
#include "platform/Texture.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSpriteLoading.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XPartsModule.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIJoyStick.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace {

// Each pair is a hero id and the layout it should get, where layout 0 means that none of the four
// predicates accepts the hero. The ids sit on both sides of each change of layout: 9 is still
// layout 1, 10 starts layout 2, 12 ends it and 13 is back to layout 1.
TEST(StageBodyLayouts, EachRangeEdge) {
    struct Case {
        int hero, layout;
    };
    const Case kCases[] = {{0, 0},  {1, 1},  {9, 1},  {10, 2}, {12, 2}, {13, 1}, {19, 1}, {20, 3}, {25, 3}, {26, 1},
                           {38, 1}, {39, 0}, {44, 0}, {45, 1}, {46, 3}, {47, 3}, {48, 4}, {49, 3}, {50, 3}, {51, 1},
                           {52, 3}, {55, 3}, {56, 1}, {57, 3}, {58, 0}, {59, 3}, {60, 1}, {61, 3}, {70, 3}, {71, 0}};
    for (const Case& c : kCases) {
        const int got[] = {CXGameUIStage::IsSpritePlayerIDBody01(c.hero), CXGameUIStage::IsSpritePlayerIDBody02(c.hero),
                           CXGameUIStage::IsSpritePlayerIDBody03(c.hero), CXGameUIStage::IsSpritePlayerIDBody04(c.hero)};
        // Layouts count from 1 and the array from 0, hence the shift. Checking all four answers
        // also proves that the layouts do not overlap for these heroes.
        for (int layout = 1; layout <= 4; ++layout)
            EXPECT_EQ(got[layout - 1], layout == c.layout ? 1 : 0) << "hero " << c.hero << " layout " << layout;
        EXPECT_EQ(CXGameUIStage::IsSpritePlayerIDFace(c.hero), 0);
    }
}

TEST(StageBloodColours, CountsZeroOneAndTwenty) {
    // Counts 0 and 1 share one fixed colour, so these checks need no seed.
    for (int count : {0, 1}) {
        const PVRTVec4 c = CXGameUIStage::GetPlayerBloodColor(count);
        EXPECT_FLOAT_EQ(c.x, 80 / 255.0f);
        EXPECT_FLOAT_EQ(c.y, 1.0f);
        EXPECT_FLOAT_EQ(c.z, 120 / 255.0f);
        EXPECT_FLOAT_EQ(c.w, 1.0f);
    }
    // A fixed seed makes the draws repeatable on a given C library, and 600 draws leave
    // practically no chance of missing one of the fifteen entries.
    std::srand(5);
    std::set<float> reds;
    for (int i = 0; i < 600; ++i) reds.insert(CXGameUIStage::GetPlayerBloodColor(20).x);
    // Fifteen entries, two of them with red 0 and 80.
    EXPECT_EQ(reds.size(), 13u);
    // The set looks for an equal float without tolerance, so the helper has to arrive at exactly
    // the value of 50 / 255.0f.
    EXPECT_EQ(reds.count(50 / 255.0f), 1u);
}

TEST(StageBoosterDisplay, IconPlaces) {
    EXPECT_FLOAT_EQ(CXGameUIStage::GetBoosterUsePos(0, 1, 0).x, 555);
    // Three icons stand 80 apart around 555, the place of a single icon: 555 - 80, 555 and 555 +
    // 80.
    const float xs[] = {475, 555, 635};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(CXGameUIStage::GetBoosterUsePos(i, 3, 90).x, xs[i]);
        EXPECT_FLOAT_EQ(CXGameUIStage::GetBoosterUsePos(i, 3, 90).y, 470);
    }
    EXPECT_FLOAT_EQ(CXGameUIStage::GetBoosterUsePos(0, 3, 100).y, 450);
    EXPECT_EQ(CXGameUIStage::GetBoosterUseBlend(90), 0);
    // From 91 to 104 the argument grows by 13 and the blend falls by 13, from 18 to 5. The check
    // at 200 shows that it stays at 5 afterwards.
    EXPECT_EQ(CXGameUIStage::GetBoosterUseBlend(91), 18);
    EXPECT_EQ(CXGameUIStage::GetBoosterUseBlend(104), 5);
    EXPECT_EQ(CXGameUIStage::GetBoosterUseBlend(200), 5);
}

class StageHelpersTest : public testing::Test, public shell_test::UIHostFixture {};

TEST_F(StageHelpersTest, BoosterDisplayFlagsProducersAndEnds) {
    auto* unit = new CXGameUIBattleCreateButton();
    // Only this button gets the unit type. The other keeps its default type and must come out of
    // the whole display without the flag.
    unit->m_iType = CXGameUIBattleCreateButton::ID_TYPE_UNIT;
    auto* base = new CXGameUIBattleCreateButton();
    Scene().m_vBattleUnitPlayer = {unit, base};
    Stage().m_vBoosterUse = {261, 263, 270};
    int frames = 0;
    // The drawing call itself empties the queue when the display ends. The limit of 200 turns a
    // display that doesn't end into a failed check instead of a hang.
    while (!Stage().m_vBoosterUse.empty() && frames < 200) {
        Stage().OnDrawGameBoosterUse();
        ++frames;
        // The counter has already been raised here, so this looks at the state after the thirtieth
        // call. The flag must appear on the thirty-first, not earlier.
        if (frames == 30) {
            EXPECT_EQ(unit->m_bBoosterUse[0], 0);
        }
        if (frames == 31) {
            EXPECT_EQ(unit->m_bBoosterUse[0], 1);
        }
    }
    EXPECT_EQ(frames, 106);
    // The frame counter has to return to 0 with the emptied queue, so that the next boosters start
    // their display from the beginning.
    EXPECT_EQ(Stage().m_iBoosterUseFrame, 0);
    EXPECT_EQ(base->m_bBoosterUse[0], 0);
    EXPECT_EQ(unit->m_bBoosterUseShown[1], 1);

    // The display waits while the HUD slides.
    Stage().m_vBoosterUse = {261};
    Scene().m_fHUDSlide[1] = 4;
    Stage().OnDrawGameBoosterUse();
    EXPECT_EQ(Stage().m_iBoosterUseFrame, 0);
}

TEST_F(StageHelpersTest, SecondTitleCountsTheQuestFailureInTheCampaignOnly) {
    // The stage value and the failure count stay the same for both modes, so the mode alone
    // decides whether the title raises the count from 1 to 2.
    Game().fStage[Params().m_iCampaignSlot] = 10;
    Stage().m_XStageQuest.iFailed = 1;
    Params().m_iGameMode = 1;
    Stage().DrawStageTutorialTitle();
    EXPECT_EQ(Stage().m_XStageQuest.iFailed, 1);
    Params().m_iGameMode = 0;
    // The box's lines take their fonts: the first -1000, the second of this title -1000 too.
    static std::vector<int> fonts;
    // The list is static because a lambda without captures is needed for the plain function
    // pointer. It therefore outlives a run and must be emptied first.
    fonts.clear();
    CXRender2D::m_pfnTextWatch = [](int font, const std::string&, PVRTVec2, float, PVRTVec3) { fonts.push_back(font); };
    Stage().DrawStageTutorialTitle();
    // The watch is global to the renderer, so it is removed before later drawing can add to the
    // list.
    CXRender2D::m_pfnTextWatch = nullptr;
    EXPECT_EQ(fonts, (std::vector<int>{-1000, -1000}));
    EXPECT_EQ(Stage().m_XStageQuest.iFailed, 2);
    // A running game over and, further down, a switched-off title must each keep the count at 2.
    // The frame is set back to 0 in between so that the second check depends on the title flag
    // alone.
    Stage().m_iGameOverFrame = 1;
    Stage().DrawStageTutorialTitle();
    EXPECT_EQ(Stage().m_XStageQuest.iFailed, 2);
    Stage().m_iGameOverFrame = 0;
    Stage().m_bTutorialTitle = 0;
    Stage().DrawStageTutorialTitle();
    EXPECT_EQ(Stage().m_XStageQuest.iFailed, 2);
}

TEST_F(StageHelpersTest, CameraTutorialClearsTheControlledFlagBeforeTheFirstWin) {
    CXPlayer unit;
    unit.m_bPlayerMade = 1;
    // Three conditions are tried in turn: a stage value of 3 keeps the flag, so does stage 0 with
    // hint step 1, and only stage 0 with step 0 clears it.
    Game().fStage[Params().m_iCampaignSlot] = 3;
    Stage().SetCameraControllerTutorial(&unit);
    EXPECT_EQ(unit.m_bPlayerMade, 1);
    Game().fStage[Params().m_iCampaignSlot] = 0;
    SetJoyStickHintStep(1, false); // the hint has started: the step leaves units alone
    Stage().SetCameraControllerTutorial(&unit);
    EXPECT_EQ(unit.m_bPlayerMade, 1);
    SetJoyStickHintStep(0, false);
    Stage().SetCameraControllerTutorial(&unit);
    EXPECT_EQ(unit.m_bPlayerMade, 0);
    // A null unit must be accepted; the check is simply that the call returns.
    Stage().SetCameraControllerTutorial(nullptr);
}

// Costume part images stand in the play types' costume list of side 1 under their keys.
class CostumeTest : public StageHelpersTest {
protected:
    // The lists belong to a singleton that outlives the test and hold plain pointers to the
    // sprites below. This body runs before the members are destroyed, so no list is left pointing
    // at freed sprites.
    ~CostumeTest() override {
        for (auto* list : {&CXGameUIPlayType::ms_pSingleton->m_pvBattleCostume[1],
                           &CXGameUIPlayType::ms_pSingleton->m_pvBattlePlayer[1]})
            list->clear();
    }
    // The key counts type and variant from zero: type 115, variant 3, part 2 gives 9, 2 and 201.
    _MyBitmap* AddPart(int type, int variant, int part) {
        return Add(CXGameUIPlayType::ms_pSingleton->m_pvBattleCostume[1],
                   CXGameUIPlayType::GetBattleEnemyCostumeKey(type - 106, variant - 1, 100 * part + 1));
    }
    _MyBitmap* AddOwnSheet(int type) { return Add(CXGameUIPlayType::ms_pSingleton->m_pvBattlePlayer[1], type); }
    _MyBitmap* Add(std::vector<VXSPRITE*>& list, int key) {
        m_bitmaps.push_back(std::make_unique<_MyBitmap>());
        m_sprites.push_back(std::make_unique<VXSPRITE>());
        m_sprites.back()->iKey = key;
        m_sprites.back()->pBitmap = m_bitmaps.back().get();
        list.push_back(m_sprites.back().get());
        return m_bitmaps.back().get();
    }
    // Returns the unit's total module count after the call, including modules it had before.
    int Dress(CXPlayer& unit, int type, int variant) {
        unit.m_iType = type;
        Stage().SetEnemyBattleCostumeStage(&unit, type, variant);
        return unit.m_iModuleCount;
    }
    // The fixture owns the images and sprites. Holding them by pointer keeps their addresses valid
    // while the vectors grow.
    std::vector<std::unique_ptr<_MyBitmap>> m_bitmaps;
    std::vector<std::unique_ptr<VXSPRITE>> m_sprites;
};

TEST_F(CostumeTest, VariantZeroAndPartCounts) {
    CXPlayer keep;
    // Two modules made beforehand show that variant 0 leaves the unit as it was.
    keep.CreateModule(2);
    EXPECT_EQ(Dress(keep, 109, 0), 2);
    CXPlayer a, b;
    EXPECT_EQ(Dress(a, 109, 4), 6);
    EXPECT_EQ(Dress(b, 109, 5), 7);
    EXPECT_EQ(b.m_iCostumeID, 4);
    // Parts without images take the not-loaded places.
    EXPECT_FLOAT_EQ(a.m_pXModule[5].vSrcPos.x, 17);
    EXPECT_FLOAT_EQ(a.m_pXModule[5].vSrcPos.y, 317);
    EXPECT_EQ(a.m_pXModule[5].pBitmap, nullptr);
    EXPECT_FLOAT_EQ(a.m_pXModule[0].vSrcPos.x, 0);
}

TEST_F(CostumeTest, LoadedPartsAtTheirPlacesWithAdjustments) {
    std::vector<_MyBitmap*> images;
    // The images are registered before dressing, and each module must then carry the image of its
    // own part number.
    for (int part = 0; part < 9; ++part) images.push_back(AddPart(115, 3, part));
    CXPlayer unit;
    ASSERT_EQ(Dress(unit, 115, 3), 9);
    const float places[9][2] = {{351, 22}, {511, 2}, {323, 176}, {249, 319}, {371, 319},
                                {498, 321}, {597, 318}, {12, 477}, {21, 301}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(unit.m_pXModule[i].pBitmap, images[i]) << i;
        EXPECT_FLOAT_EQ(unit.m_pXModule[i].vSrcPos.x, places[i][0]) << i;
        EXPECT_FLOAT_EQ(unit.m_pXModule[i].vSrcPos.y, places[i][1]) << i;
    }
    AddPart(125, 5, 0);
    CXPlayer mask;
    ASSERT_EQ(Dress(mask, 125, 5), 1);
    EXPECT_FLOAT_EQ(mask.m_pXModule[0].vSrcPos.x, 331);
    // This part also shifts where it is drawn, by -130 and -15, besides having a source place.
    EXPECT_EQ(mask.m_pXModule[0].vDstOffset[0], -130);
    EXPECT_EQ(mask.m_pXModule[0].vDstOffset[1], -15);
}

TEST_F(CostumeTest, OwnSheetRectanglesOfType174) {
    _MyBitmap* sheet = AddOwnSheet(174);
    CXPlayer unit;
    ASSERT_EQ(Dress(unit, 174, 2), 3);
    EXPECT_EQ(unit.m_pXModule[0].pBitmap, sheet);
    EXPECT_FLOAT_EQ(unit.m_pXModule[0].vSrcPos.x, 699);
    EXPECT_FLOAT_EQ(unit.m_pXModule[0].vSrcReplace.x, 860);
    EXPECT_FLOAT_EQ(unit.m_pXModule[0].vSrcReplaceSize.y, 346);
    EXPECT_FLOAT_EQ(unit.m_pXModule[1].vSrcReplace.y, 4);
    // The third module gets no bitmap even though the sheet is present; only its source place is
    // set.
    EXPECT_EQ(unit.m_pXModule[2].pBitmap, nullptr);
    EXPECT_FLOAT_EQ(unit.m_pXModule[2].vSrcPos.x, 442);
}

TEST_F(CostumeTest, AppendingTypesGrowByOneModuleEachCall) {
    CXPlayer unit;
    Dress(unit, 133, 2);
    // The same unit is dressed again without a reset, so the count carries on to 3 and then 4. The
    // newest module is the last one, index 3, and takes the image of that call's variant.
    EXPECT_EQ(Dress(unit, 133, 2), 3);
    _MyBitmap* image = AddPart(133, 3, 0);
    EXPECT_EQ(Dress(unit, 133, 3), 4);
    EXPECT_EQ(unit.m_pXModule[3].pBitmap, image);
    EXPECT_FLOAT_EQ(unit.m_pXModule[3].vSrcPos.x, 43);
}

TEST_F(CostumeTest, PreloadAsksForEveryPartCode) {
    // While the battle's textures reload the parts are queued on the bank, so the requests can be read.
    struct QueueHost : XBattleSpriteHost {
        bool IsReloadBattleTexture() const override { return true; }
        CXSprite* GetSpriteBank() const override { return CXGames::GetSprite(); }
    } host;
    CXGameUIPlayType::ms_pSingleton->m_pXSpriteHost = &host;
    // With no unit to dress, the call only requests the images.
    Stage().SetEnemyBattleCostumeStage(nullptr, 117, 2);
    Stage().SetEnemyBattleCostumeStage(nullptr, 174, 2); // its parts come from its own sheet
    // The host is a local object, so the singleton must let go of it before the test returns.
    CXGameUIPlayType::ms_pSingleton->m_pXSpriteHost = nullptr;
    std::vector<std::string> names;
    for (const CXSpriteLoading* job : CXGames::GetSprite()->m_pvXSpriteLoading) names.push_back(job->strName);
    // Type 117 becomes 12 in the name (117 - 106 + 1), followed by the variant and the part code,
    // which rises by 100 for each part. The order counts too, and type 174 must add nothing.
    const std::vector<std::string> want = {"enemy12_02_02", "enemy12_02_102", "enemy12_02_202",
                                           "enemy12_02_302", "enemy12_02_402", "enemy12_02_502"};
    EXPECT_EQ(names, want);
}

} // namespace
