// The draw step's faces through real GL: gates, tints, locks, the shake and every lobby menu face's rules.
#include "MiniShopFixture.h"

#include "render/CXSprite.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameGift.h"
#include "state/CXFileIOGameMenuQuest.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <cstdlib>
#include <cstring>
#include <functional>

using namespace minishop_test;

namespace {

// Each test puts state into the save, scene or params, draws one button and reads back the
// recorded sprites and texts. The recordings cover the last Draw and nothing earlier, so counts
// don't add up over several draws, and a result has to be read before the next Draw replaces it.
class FacesTest : public MiniShopTest {
protected:
    FacesTest() {
        // Loaded rows read back as "t<table>.<row>", so an expected "t12.10" means row 10 of table
        // 12 was drawn. Tests that look for rows of tables 7 or 65 load those themselves.
        for (int t : {1, 12, 15}) Texts(t, 70);
        Params().m_iGameVersion[1] = 9; // the play version: 327, 346 and 392 show
    }
    // The tests treat 0 as before the tutorial and use 1 or 2 for a tutorial under way.
    void Tutorial(int64_t step) { ExtWord(88) = step; }
    // Progress is kept per campaign slot, so this writes the slot that Params selects at the
    // moment of the call.
    void SetProgress(int64_t p) { Game().fStage[Params().m_iCampaignSlot] = p; }
    // Face draws of the button's own sheet in the last step.
    size_t Faces(int slot = 12) const { return Of(slot).size(); }
};

TEST_F(FacesTest, NothingOnTheFirstFrameOrWhileHidden) {
    MiniShop& b = Button(328);
    b.m_iTick = 0;
    Draw(b);
    EXPECT_TRUE(sprites.empty() && texts.empty());
    // Past the first frame now, so the hidden flag alone must hold the drawing back.
    b.m_iTick = 1;
    b.m_bVisible = 0;
    Draw(b);
    EXPECT_TRUE(sprites.empty() && texts.empty());
}

TEST_F(FacesTest, ListFamiliesShowOnlyOnTheirTabOrPage) {
    struct Case {
        int id;
        int tab, page;
        bool shown;
    };
    // Heroes and tools follow the tab and ignore the page: 110 shows on tab 0 even with page 3.
    // The other ids follow the page: 260 needs page 1, 300 page 2 and 225 page 5.
    const Case cases[] = {
        {110, 0, 3, true}, {110, 1, 0, false}, {190, 2, 0, true}, {190, 0, 1, false}, {260, 0, 1, true},
        {300, 0, 2, true}, {300, 0, 5, false}, {225, 0, 5, true}, {225, 0, 0, false},
    };
    for (const Case& c : cases) {
        MiniShop& b = Button(c.id, 33);
        Scene().m_iMiniShopUnitTab = c.tab;
        Scene().m_iMiniShopScreen = c.page;
        Draw(b);
        EXPECT_EQ(!sprites.empty(), c.shown) << c.id << " tab " << c.tab << " page " << c.page;
    }
}

TEST_F(FacesTest, LocksOverHeroesAndBasesAndGreyDeckSlots) {
    // Locks come from sheet 33 while the buttons below are made on sheet 12, so Of(33) counts
    // locks without any face among them.
    Sheet(33);
    Scene().m_iMiniShopScreen = 5;
    struct Case {
        int id;
        int unlocked;
        bool lock;
    };
    // The unlocked flag doesn't decide alone: 175 keeps its lock with the flag set, and 169 has
    // none with the flag clear. For the bases 230 and 225 the lock agrees with the flag. Page 5 is
    // set above because the bases draw on no other page.
    for (const Case c : {Case{175, 1, true}, Case{182, 0, true}, Case{169, 0, false}, Case{230, 0, true}, Case{225, 1, false}}) {
        MiniShop& b = Button(c.id, 12);
        b.m_bUnlocked = c.unlocked;
        Draw(b);
        const std::vector<XDrawn> locks = Of(33);
        ASSERT_EQ(locks.size(), c.lock ? 1u : 0u) << c.id;
        if (c.lock) {
            EXPECT_EQ(locks[0].desc.iCurMotion, 21);
            EXPECT_FLOAT_EQ(locks[0].scale.x, 0.6f);
        }
    }
    // Closed deck slots: darker while empty.
    struct Slot {
        int open, unit;
        int blend;
        float grey;
    };
    for (const Slot s : {Slot{1, 50, 0, 0}, Slot{0, -1, 2, 0.45f}, Slot{0, 50, 2, 0.75f}}) {
        MiniShop& b = Button(45);
        b.m_bOpen = s.open;
        b.m_iPlayerID = s.unit;
        Draw(b);
        ASSERT_EQ(Faces(), 1u);
        EXPECT_EQ(Of(12)[0].desc.iBlend, s.blend);
        // An untinted slot has no grey to compare, so its colour is left unchecked.
        if (s.blend) {
            EXPECT_FLOAT_EQ(Of(12)[0].desc.vColor.x, s.grey);
        }
    }
    Scene().m_iMiniShopUnitTab = 1; // the hero deck hides behind other unit tabs
    Draw(Button(46));
    EXPECT_TRUE(sprites.empty());
}

TEST_F(FacesTest, NewDeckSlotsByTheirSavedState) {
    MiniShop& front = Button(40000);
    front.m_bOpen = 0;
    front.m_iPlayerID = 50;
    // The slot stays closed and keeps unit 50 throughout; word 920 alone moves it from no face (0)
    // to a tinted one (1) to the override (2).
    ExtWord(920) = 0;
    Draw(front);
    EXPECT_EQ(Faces(), 0u);
    ExtWord(920) = 1;
    Draw(front);
    ASSERT_EQ(Faces(), 1u);
    EXPECT_EQ(Of(12)[0].desc.iBlend, 2);
    ExtWord(920) = 2; // the override: untinted in front, grey behind
    Draw(front);
    EXPECT_EQ(Of(12)[0].desc.iBlend, 0);
    // Marks the slot as lying behind. The override no longer applies there, and the grey is the
    // 0.75 of a closed slot that holds a unit.
    front.m_iNewDeck = 1;
    Draw(front);
    EXPECT_FLOAT_EQ(Of(12)[0].desc.vColor.x, 0.75f);
    // The second row waits until it is bought or the scene shows it.
    MiniShop& second = Button(40008);
    Draw(second);
    EXPECT_EQ(Faces(), 0u);
    Scene().m_bNewDeckSecondRow = 1;
    Draw(second);
    EXPECT_EQ(Faces(), 1u);
}

TEST_F(FacesTest, ShakingSlotsTurnPastTenAndJitterWithTwoDraws) {
    MiniShop& b = Button(47);
    b.m_bShake = 1;
    b.m_fShakeSpeed = 5;
    b.m_fShakeDir = 1;
    // One step of 5 takes 5.5 to 10.5, past the limit of 10. The direction flips in that frame but
    // the angle isn't clamped, so the next step runs back to 5.5.
    b.m_fShakeAngle = 5.5f;
    // Peeks at the next three numbers, then seeds again so that the draw meets the same sequence.
    // If the draw takes exactly two, the following rand() gives the third; one call more or less
    // in the drawing code fails the check on after.
    std::srand(21);
    const int r1 = std::rand(), r2 = std::rand(), after = std::rand();
    std::srand(21);
    Draw(b);
    EXPECT_FLOAT_EQ(b.m_fShakeAngle, 10.5f); // kept this frame
    EXPECT_FLOAT_EQ(b.m_fShakeDir, -1);
    const XDrawn d = Of(12).at(0);
    EXPECT_FLOAT_EQ(d.rot.z, 10.5f);
    // The remainder 0, 1 or 2 less 1 gives a jitter of -1, 0 or 1 pixel. The first number goes to
    // x and the second to y, so swapping the two calls in the drawing code would show here.
    EXPECT_FLOAT_EQ(d.pos.x, 300.0f + static_cast<float>(r1 % 3 - 1));
    EXPECT_FLOAT_EQ(d.pos.y, 300.0f + static_cast<float>(r2 % 3 - 1));
    EXPECT_EQ(std::rand(), after);
    Draw(b);
    EXPECT_FLOAT_EQ(b.m_fShakeAngle, 5.5f); // turned back
    EXPECT_FLOAT_EQ(b.m_vPos.x, 300);        // the jitter is for the frame only
}

// Each menu face's shown test: a face, faceless (labels follow) or the step ends.
TEST_F(FacesTest, MenuFacesShownTests) {
    CXGameUISingletons& data = *CXGameUISingletons::ms_pSingleton;
    struct Case {
        const char* name;
        int id;
        // Runs after the reset in the loop below, so a case states just what differs from an idle
        // lobby at version 9.
        std::function<void()> set;
        size_t faces;
    };
    const Case cases[] = {
        {"330 before the tutorial", 330, [] {}, 0},
        {"330 in the tutorial", 330, [&] { Tutorial(1); }, 1},
        {"338 nothing held", 338, [] {}, 0},
        {"338 a booster held", 338, [&] { Game().XTableA[4] = {1, 0, 0, 2}; }, 1},
        {"338 tutorial past stage 2", 338, [&] { Tutorial(1), SetProgress(3); }, 1},
        {"339 a lab", 339, [&] { Game().XUnitsB[2].bOpen = 1, Game().XUnitsB[2].fUnitLV = 1; }, 1},
        {"339 an unlevelled lab", 339, [&] { Game().XUnitsB[2].bOpen = 1; }, 0},
        {"340 hero 12 does not count", 340, [&] { IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][12].bOpen = 1; }, 0},
        {"340 a hero owned", 340, [&] { IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][3].bOpen = 1; }, 1},
        {"341 another mode", 341, [&] { Params().m_iGameMode = 2; }, 1},
        {"341 part 6 does not count", 341, [&] { IO().m_pXFileIOBattleShip->m_pClass->m_XBattleShips[6].bOpen = 1; }, 0},
        {"343 in the lobby", 343, [] {}, 0},
        {"343 paused", 343, [&] { Scene().m_bUIPause = 1; }, 1},
        {"345 paused with the gift timer", 345, [&] { Scene().m_bUIPause = 1, Scene().m_iGiftWindowTimer = 4; }, 0},
        {"346 older version", 346, [&] { Params().m_iGameVersion[1] = 8; }, 0},
        {"349 in the tutorial", 349, [&] { Tutorial(2); }, 1},
        {"352 paused", 352, [&] { Tutorial(1), Scene().m_bUIPause = 1; }, 0},
        {"357 a defence item", 357, [&] { Game().XTableB[0] = {1, 0, 1, 0}; }, 1},
        {"358 before the tutorial", 358, [] {}, 0},
        {"331 the PVP state 3", 331, [&] { Tutorial(1), Params().m_iPVPState = 3; }, 0},
        {"332 paused", 332, [&] { Scene().m_bUIPause = 1; }, 0},
        {"379 in the pause menu", 379, [&] { Scene().m_bUIPause = 2; }, 0},
        {"382 before the tutorial", 382, [] {}, 0},
        {"385 no new version", 385, [] {}, 0},
    };
    // The cases share one fixture, so every value that a case's set function changes is put back
    // first. A new case that touches another field needs its reset added here, or it leaks into
    // the cases after it.
    for (const Case& c : cases) {
        Tutorial(0);
        SetProgress(0);
        Params().m_iGameMode = 0;
        Params().m_iPVPState = 0;
        Params().m_iGameVersion[1] = 9;
        Scene().m_bUIPause = 0;
        Scene().m_iGiftWindowTimer = 0;
        std::memset(static_cast<void*>(&Game().XTableA[0]), 0, sizeof Game().XTableA);
        std::memset(static_cast<void*>(&Game().XTableB[0]), 0, sizeof Game().XTableB);
        for (XPlayerLevelIO& u : Game().XUnitsB) u = {};
        // Clears the open flags alone, for the whole first row, which covers heroes 3 and 12 used
        // above.
        for (XPlayerLevelIO& u : IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0]) u.bOpen = 0;
        IO().m_pXFileIOBattleShip->m_pClass->m_XBattleShips[6].bOpen = 0;
        data.m_bGameDataChanged = 0;
        c.set();
        MiniShop& b = Button(c.id);
        Draw(b);
        EXPECT_EQ(Faces(), c.faces) << c.name;
    }
}

TEST_F(FacesTest, RankingsGreyUntilStageFourAndTheShopCaptionShrinks) {
    // One inner list per language, 0 to 2, each giving its own text for row 11, the shop caption.
    Texts(7, 70, {{{11, "Shopper"}}, {{11, "Shoppings"}}, {{11, "Shop!!"}}});
    Tutorial(1);
    for (const auto& [progress, grey] : {std::pair{3, true}, std::pair{4, false}}) {
        SetProgress(progress);
        Draw(Button(330));
        EXPECT_EQ(Of(12).at(0).desc.iBlend, grey ? 2 : 0) << progress;
        const XText* caption = FindText("t7.12");
        ASSERT_NE(caption, nullptr);
        EXPECT_FLOAT_EQ(caption->colour.x, grey ? 0.75f : 1.0f) << progress;
    }
    struct Caption {
        int language;
        const char* text;
        float size;
    };
    // The sizes multiply: language 0 shrinks "Shopper" to 0.9 * 33 = 29.7, language 1 takes
    // another 0.95 for 28.215, and "Shop!!" keeps the full 33.
    for (const Caption c : {Caption{0, "Shopper", 0.9f * 33}, Caption{1, "Shoppings", 0.9f * 0.95f * 33},
                            Caption{2, "Shop!!", 33.0f}}) {
        // The lambda copies the language, so the source stays valid after this loop variable is
        // gone.
        CXSystemBasic::GetSystemFiles()->SetLanguageCodeSource([l = c.language] { return l; });
        const char* text = c.text;
        const float size = c.size;
        Draw(Button(327));
        const XText* caption = FindText(text);
        ASSERT_NE(caption, nullptr) << text;
        EXPECT_FLOAT_EQ(caption->size, size) << text;
    }
    // The source sits on an object reached through a static accessor, not on the fixture, so it is
    // taken off again before other tests run.
    CXSystemBasic::GetSystemFiles()->SetLanguageCodeSource(nullptr);
}

TEST_F(FacesTest, GiftAndQuestBadgesCountAndMoveTheirNoticeOnce) {
    Sheet(22);
    Tutorial(1);
    CXGameUISingletons& data = *CXGameUISingletons::ms_pSingleton;
    auto* gift = reinterpret_cast<unsigned char*>(IO().m_pXFileIOGameGift->m_pClass);
    const int32_t one = 1;
    // Entries are 192 bytes apart, each with two claim words, at 0 and 96. Entry 0 adds two and
    // the second word of entry 24 adds one, which makes the badge's 3; the write to entry 25 must
    // add nothing.
    std::memcpy(gift + 0, &one, 4);
    std::memcpy(gift + 96, &one, 4);
    std::memcpy(gift + 24 * 192 + 96, &one, 4);
    std::memcpy(gift + 25 * 192, &one, 4); // past the 25 entries
    Draw(Button(349));
    ASSERT_NE(FindText("3"), nullptr);
    EXPECT_EQ(Of(22).size(), 1u);
    EXPECT_EQ(data.m_iGiftNotice, 1);
    // A notice of 2 takes the sheet 22 badge away although the three gifts are still there to
    // claim.
    data.m_iGiftNotice = 2;
    Draw(Button(349));
    EXPECT_EQ(Of(22).size(), 0u);

    auto* quests = reinterpret_cast<unsigned char*>(IO().m_pXFileIOGameMenuQuest->m_pClass);
    const int claimable[] = {0, 4, 32, 37, 96, 100, 109, 1120, 1121, 5, 38};
    // Quest records are 24 bytes apart with the claim word first.
    for (int e : claimable) std::memcpy(quests + e * 24, &one, 4);
    MiniShop& quest = Button(358);
    // A stale frame on the button: the face must set its own frame 0 and not draw with what was
    // left there.
    quest.m_XRenderDESC.iCurFrame = 2;
    Draw(quest); // 9 of the 11 lie in the counted ranges
    EXPECT_NE(FindText("9"), nullptr);
    EXPECT_EQ(FindText("!"), nullptr);
    EXPECT_EQ(Of(12).at(0).desc.iCurFrame, 0);
    // Entry 1122 is signed by its own "!" and also moves the quest notice to 1.
    std::memcpy(quests + 1122 * 24, &one, 4);
    Draw(Button(358));
    EXPECT_NE(FindText("!"), nullptr);
    EXPECT_EQ(data.m_iQuestNotice, 1);
}

TEST_F(FacesTest, HeroCaptionBlinksOnlyOutsideThePauseMenu) {
    Params().m_iGameMode = 1;
    Scene().m_iMiniShopUnitTab = 2;
    // Counter values 3 and 11 hide the caption while 0 and 4 show it. The last case repeats 3 with
    // the pause menu open, where the caption has to stay.
    for (const auto& [blink, paused, shown] : {std::tuple{0, 0, true}, std::tuple{3, 0, false}, std::tuple{4, 0, true},
                                              std::tuple{11, 0, false}, std::tuple{3, 1, true}}) {
        Scene().m_iHeroButtonBlink = blink;
        Scene().m_bUIPause = paused;
        Draw(Button(340));
        EXPECT_EQ(FindText("t12.10") != nullptr, shown) << blink << " " << paused;
    }
}

TEST_F(FacesTest, PvpLinesInAndOutOfASeason) {
    Texts(7, 70);
    Tutorial(1);
    SetProgress(20);
    XGamePvPSeasonInfo& season = CXGameUIScene::m_tXGamePvPSeasonInfo;
    // The season record is a static member that outlives a test, so it is emptied before use as
    // well as at the end. An empty record stands for no season.
    season = {};
    Draw(Button(331, 33));
    EXPECT_NE(FindText("PvP"), nullptr);
    EXPECT_NE(FindText("t7.47"), nullptr);
    EXPECT_NE(FindText("t7.52"), nullptr);
    // The heading lies at 273 without a season and at 272 during one, so the two layouts are told
    // apart by a single pixel.
    EXPECT_FLOAT_EQ(FindText("PvP")->pos.y, 300 + 7 - 34);
    season.m_iPVPSeasonKey = 12;
    season.m_iPVPSeasonValue = 9;
    season.m_iPVPSeasonDays = 3;
    season.m_iPVPSeasonHours = 4;
    Draw(Button(331, 33));
    EXPECT_NE(FindText("t7.61 5"), nullptr);
    // Three days and four hours, each followed by its unit text from rows 63 and 64.
    EXPECT_NE(FindText("t7.62: 3t7.63 4t7.64"), nullptr);
    EXPECT_FLOAT_EQ(FindText("PvP")->pos.y, 300 - 28);
    Params().m_iPVPState = 1; // a search running: its own line, grey
    Draw(Button(331, 33));
    EXPECT_NE(FindText("t7.59"), nullptr);
    EXPECT_EQ(Of(33).at(0).desc.iBlend, 2);
    season = {};
    season.m_iPVPSeasonRankPosition = -1;
}

// The PVP notice request a PVP result leaves (pvp_test) signs the PVP button past stage 13.
TEST_F(FacesTest, ThePvpButtonSignsAPendingPvpNotice) {
    CXSprite* bank = CXGames::GetSprite();
    // Registers bank sprite 760, because the signs are recognised by comparing a draw's sprite
    // with this bank entry.
    bank->AppendSDF(nullptr, "", 760, "", 1);
    bank->MakeAppendSdf(800);
    Texts(7, 70);
    Tutorial(1);
    auto signs = [&] {
        int n = 0;
        // The comparison adds 0 or 1, which counts the draws of sprite 760 in motion 2.
        for (const XDrawn& d : sprites) n += d.sprite == bank->GetAppendSDF(760) && d.desc.iCurMotion == 2;
        return n;
    };
    SetProgress(20);
    Draw(Button(331, 33));
    EXPECT_EQ(signs(), 0);
    CXGameUISingletons::ms_pSingleton->m_bGameDataChanged = 1;
    Draw(Button(331, 33));
    EXPECT_EQ(signs(), 1);
    // The notice is still pending from the step before, so the lower progress alone must take the
    // sign away.
    SetProgress(13);
    Draw(Button(331, 33));
    EXPECT_EQ(signs(), 0) << "not before the PVP lobby opens";
}

TEST_F(FacesTest, BattleButtonPlateStageLineAndBlink) {
    SetProgress(4);
    Params().m_iCurrentStage = 2;
    MiniShop& b = Button(332);
    b.m_iTick = 12; // 12 mod 10 = 2: the blink frame
    Draw(b);
    const std::vector<XDrawn> faces = Of(12);
    ASSERT_EQ(faces.size(), 4u); // plate, face, blink, plate again
    EXPECT_EQ(faces[0].desc.iCurFrame, 3);
    EXPECT_EQ(faces[2].desc.iBlend, 3);
    EXPECT_EQ(faces[3].desc.iBlend, 3);
    EXPECT_NE(FindText("BATTLE"), nullptr);
    // Stage indices start at 0, so current stage 2 reads as 3.
    EXPECT_NE(FindText("t12.8 3"), nullptr);
    Tutorial(1);
    Params().m_iGameMode = 1;
    Draw(b);
    // With the tutorial under way and mode 1 set, one of the four draws drops out. The stage line
    // now takes progress 4 + 1 = 5 in place of stage 2 + 1 = 3.
    EXPECT_EQ(Of(12).size(), 3u);
    EXPECT_NE(FindText("t12.8 5"), nullptr); // the progress in mode 1
}

TEST_F(FacesTest, CurrencyCountersCountUpCapAndShorten) {
    CXGameUIShop& shop = *host->m_pXGameUIShop;
    Game().fGold = 12345678901LL;
    MiniShop& gold = Button(373);
    shop.m_iTab = 2;
    Draw(gold);
    EXPECT_NE(FindText("9,999,999,999"), nullptr);
    EXPECT_EQ(Of(12).at(0).desc.iCurFrame, 2);
    shop.m_iTab = 0;
    Draw(gold);
    // The cap comes before the shortening, since 12,345,678,901 would otherwise give 12,345M. The
    // millions are cut and not rounded, or 9,999,999,999 would read 10,000M.
    EXPECT_NE(FindText("9,999M"), nullptr);
    EXPECT_EQ(Of(12).at(0).desc.iCurFrame, 0);
    // Counting gems after a grant of 3000 (100 a frame): the shown value steps up from the amount before
    // and stops at the saved amount; the gold counter does not count.
    Game().fGems = 250;
    // Starts from 50: the first draw shows 150 and the second 250. The third would reach 350 but
    // is held at the 250 saved gems, although the grant was 3000.
    lobby_window::StartCountUp(Scene(), CXGameUIScene::ID_MONEY_GEMS, 50, 3000);
    MiniShop& gems = Button(372);
    Draw(gems);
    EXPECT_NE(FindText("150"), nullptr);
    EXPECT_EQ(Of(12).at(0).desc.iCurFrame, 2);
    Draw(gems);
    Draw(gems);
    EXPECT_NE(FindText("250"), nullptr);
    // The count-up record itself advances with each draw and rests at the saved amount.
    EXPECT_EQ(Scene().m_XMoneyCountUp[CXGameUIScene::ID_MONEY_GEMS].fStart, 250);
    Draw(gold);
    EXPECT_NE(FindText("9,999M"), nullptr);
    // Opening the shop from a counter ends the count-up.
    Scene().ResetGetColonyBonus();
    Draw(gems);
    EXPECT_EQ(Of(12).at(0).desc.iCurFrame, 0);
}

TEST_F(FacesTest, DefenceUpgradeCostUntilLevelTwentyNine) {
    MiniShop& item = Button(296);
    Scene().m_iSelectedID = 296;
    // The upgrade button reads its item through the scene's selection, set both as id and as
    // pointer, so item has to stay valid while more buttons are made below.
    Scene().m_pMiniShopSelect = &item;
    Sheet(32);
    for (const auto& [level, max] : {std::pair{28, false}, std::pair{29, true}}) {
        // Item 296 is backed by row 0 of the table, with its level in the last field. At 28 one
        // upgrade is left; at 29 the button says MAX and both its face and the sheet 32 icon turn
        // grey.
        Game().XTableB[0] = {1, 0, 3, level};
        Draw(Button(369));
        EXPECT_EQ(FindText("t15.11: MAX") != nullptr, max) << level;
        EXPECT_EQ(Of(12).at(0).desc.iBlend, max ? 2 : 0) << level;
        EXPECT_EQ(Of(32).at(0).desc.iBlend, max ? 2 : 0) << level;
    }
    item.m_bUnlocked = 0; // a locked selection: no face
    Draw(Button(369));
    EXPECT_TRUE(Of(12).empty());
}

TEST_F(FacesTest, StagePlateNumberSizeAndStageArrows) {
    Tutorial(1);
    // Index 998 shows "999" at 60. Index 999 shows "1,000", one digit and a comma longer, and
    // drops to 54.
    for (const auto& [stage, size] : {std::pair{998, 60.0f}, std::pair{999, 54.0f}}) {
        Params().m_iCurrentStage = stage;
        Draw(Button(382));
        const XText* n = FindText(CXSystemFiles::GetComma(stage + 1));
        ASSERT_NE(n, nullptr);
        EXPECT_FLOAT_EQ(n->size, size);
        EXPECT_NE(FindText("t12.8"), nullptr);
    }
    Params().m_iCurrentStage = 0;
    Draw(Button(379));
    EXPECT_EQ(Of(12).at(0).desc.iBlend, 12); // cannot go lower
    // Stage 2 lies below progress 3, so the arrow 380 still has a stage to go to and stays
    // untinted.
    SetProgress(3);
    Params().m_iCurrentStage = 2;
    Draw(Button(380));
    EXPECT_EQ(Of(12).at(0).desc.iBlend, 0);
}

TEST_F(FacesTest, InBattleShopOnlyInQuestBattlesAndItsPlace) {
    Stage().m_XStageQuest.iType = 29;
    MiniShop& lobbyShop = Button(327);
    // Drawing the in-battle shop also writes the gold bonus to the lobby's shop button, which it
    // can reach just through this list; the check on m_iBonusGoldADS depends on it.
    Scene().m_vMiniShopLobby.push_back(&lobbyShop);
    MiniShop& b = Button(392, 0);
    b.m_iSpriteSlot = 12;
    // In the lobby, with the offer's lobby counter running, and in a battle's first frames: not drawn.
    Scene().m_iShopOfferTimer = 120;
    Draw(b);
    EXPECT_TRUE(Of(12).empty());
    Scene().m_iGameStartTick = 10;
    Draw(b);
    EXPECT_TRUE(Of(12).empty());
    Scene().m_iGameStartTick = 120;
    Draw(b);
    ASSERT_EQ(Of(12).size(), 1u);
    // The draw moves and scales the button itself: it now stands at x 70 with scale 0.7, wherever
    // it was created.
    EXPECT_FLOAT_EQ(b.m_vPos.x, 70);
    EXPECT_FLOAT_EQ(b.m_vScale.x, 0.7f);
    EXPECT_NE(FindText("x3,000"), nullptr); // a fresh save's gold bonus
    EXPECT_EQ(lobbyShop.m_iBonusGoldADS, 3000);
    Stage().m_iGameOverFrame = 1;
    Draw(b);
    EXPECT_TRUE(Of(12).empty());
    // Takes the test's own button out again, leaving the scene's list as it was found.
    Scene().m_vMiniShopLobby.pop_back();
}

} // namespace

namespace {

TEST_F(FacesTest, EquipButtonsByOwnedAndWornWithTheUnitPreview) {
    Texts(65, 70);
    Scene().m_iMiniShopSelectHero = 112;
    // Hero 112 is index 4, counted from 108. The saved level starts at 0, so 6 is shown as "Lv7".
    IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][4].fUnitLV = 6;
    auto* equip = reinterpret_cast<unsigned char*>(IO().m_pXFileIOGameEquip->m_pClass);
    struct Case {
        int owned, worn;
        const char* caption;
        int blend;
    };
    MiniShop& b = Button(375);
    Scene().m_iSelectedID = 100150;
    // Worn picks the caption, row 7 instead of 8, and not owned adds the grey tint.
    for (const Case c : {Case{0, 0, "t15.8", 2}, Case{1, 0, "t15.8", 0}, Case{1, 1, "t15.7", 0}}) {
        const int32_t owned = c.owned, worn = c.worn;
        // Equipment records are 40 bytes apart, with the owned word at 0 and the worn word at 16;
        // entry 5 belongs to the suit selected above.
        std::memcpy(equip + 5 * 40, &owned, 4);
        std::memcpy(equip + 5 * 40 + 16, &worn, 4);
        b.m_iTick = 12; // a blink frame
        Draw(b);
        EXPECT_NE(FindText(c.caption), nullptr) << c.owned << c.worn;
        EXPECT_EQ(Of(12).at(0).desc.iBlend, c.blend) << c.owned << c.worn;
        // On a blink frame the face is drawn a second time just for a suit that is owned and not
        // yet worn, the one state in which pressing the button would equip it.
        EXPECT_EQ(Of(12).size(), c.owned && !c.worn ? 2u : 1u) << c.owned << c.worn;
        EXPECT_NE(FindText("Lv7"), nullptr);
        EXPECT_NE(FindText("t65.4"), nullptr);
    }
    Scene().m_iSelectedID = 100200; // no suit selected: faceless
    Draw(b);
    EXPECT_TRUE(Of(12).empty());
}

} // namespace
