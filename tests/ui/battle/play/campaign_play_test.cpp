// Campaign battles played in the whole program by scripted touches alone, seeded, every frame drawn: stage 1
// from the drag hint to the result screen and to the game-over screen, and stage 2 with a base mineral
// booster owned in the save and selected for the battle.
#include "ui/battle/CampaignFixture.h"

#include "battle/objects/CXBox.h"
#include "render/CXSystemFiles.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/XGameVSPlayer.h"
#include "state/XSaveTableEntry.h"
#include "state/CXFileIOOptionsExt.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "shell/CXRenderBattleUI.h"

#include <cstring>
#include <regex>
#include <set>

using campaign_test::CampaignTest;

namespace {

// Lines the demo package's text tables do not carry are drawn as "<table> line <n>": every screen of the
// first battle (HUD, pause menu, result, game over) must draw none.
std::set<std::string>& Placeholders() {
    static std::set<std::string> seen;
    return seen;
}

bool IsPlaceholder(const std::string& text) {
    static const std::regex pattern(R"(^\S+( \d+)? (line|줄) \d+$)");
    return std::regex_search(text, pattern);
}

// Replaces the fixture's text watch (a member, so it is made after the fixture): keeps the frame's texts
// and every placeholder drawn.
struct PlaceholderWatch {
    PlaceholderWatch() {
        Placeholders().clear();
        CXRender2D::m_pfnTextWatch = [](int font, const std::string& text, PVRTVec2 pos, float size, PVRTVec3 colour) {
            campaign_test::Drawn().push_back({font, text, pos, size, colour});
            if (IsPlaceholder(text)) Placeholders().insert(text);
        };
    }
    static void ExpectNone() {
        std::string drawn;
        for (const std::string& t : Placeholders()) drawn += " \"" + t + "\"";
        EXPECT_TRUE(Placeholders().empty()) << "placeholder captions drawn:" << drawn;
    }
};

// The positions at which the tutorial hand (UI sheet 18, motion 1) is drawn in the frames watched.
std::vector<PVRTVec3>& Hands() {
    static std::vector<PVRTVec3> at;
    return at;
}

class Stage1Play : public CampaignTest {
protected:
    void TearDown() override {
        CXRender2D::m_pfnSpriteWatch = nullptr;
        PlaceholderWatch::ExpectNone();
    }
    // One frame with the sprite watch on: whether the hand points at the button (60 above its centre).
    bool HandOver(const CXGameUIBattleCreateButton* b) {
        Hands().clear();
        CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* sprite, PVRTVec3 pos, PVRTVec3, PVRTVec3, const XRenderDESC& desc) {
            if (sprite && sprite == Scene()->m_pXSpriteUI[18] && desc.iCurMotion == 1) Hands().push_back(pos);
        };
        Step();
        CXRender2D::m_pfnSpriteWatch = nullptr;
        for (const PVRTVec3& p : Hands())
            if (p.x == b->m_vPos.x && p.y == b->m_vPos.y - 60) return true;
        return false;
    }
    PlaceholderWatch m_watch;

    // The opening every stage-1 play shares: the drag ends the hint, hero 18 goes out, the base buys a
    // level, and the HUD shows the minerals and the pulse.
    void PlayOpening() {
        ASSERT_TRUE(StepToHUD());
        ASSERT_TRUE(StepUntil([] { return Scene()->m_bDragHintShown != 0; }, 30)) << "the drag hint shows";
        Screenshot("stage1_01_drag_hint.png");
        CXGameUIBattleCreateButton* hero = PlayerButton(CXGameUIBattleCreateButton::ID_TYPE_UNIT, 18);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->m_bEnable, 0) << "hero 18 waits for the drag";
        Drag(800, 400, 300);
        EXPECT_EQ(Scene()->m_iTutorialStep, 1) << "the first drag ends the hint";
        Step();
        EXPECT_EQ(Scene()->m_bDragHintShown, 0);
        EXPECT_EQ(hero->m_bEnable, 1) << "and enables hero 18's button";

        // Hero 18 once its charge is full.
        ASSERT_TRUE(StepUntil(
            [&] {
                return hero->m_XCoolTime.fHP >= hero->m_XCoolTime.fFullHP &&
                       Scene()->m_XBattleGAS[0].m_fGAS >= hero->m_fBattleGAS;
            },
            1800));
        EXPECT_TRUE(HandOver(hero)) << "at step 1 the tutorial hand points at the charged hero";
        Tap(hero->m_vPos.x, hero->m_vPos.y);
        ASSERT_TRUE(StepUntil([] { return CountUnits(Objects()->m_vPlayerUnits, 18) > 0; }, 60)) << "hero 18 is out";
        EXPECT_EQ(Scene()->m_iTutorialStep, 2);
        EXPECT_FALSE(HandOver(hero)) << "and leaves it once the hero is out";
        Screenshot("stage1_02_hero_sent.png");

        // The base level.
        CXGameUIBattleCreateButton* base = PlayerButton(CXGameUIBattleCreateButton::ID_TYPE_BASE, -1);
        ASSERT_NE(base, nullptr);
        const int level = base->m_iBaseLV;
        EXPECT_TRUE(HandOver(base)) << "at step 2 the hand points at the base level";
        ASSERT_TRUE(StepUntil([&] { return Scene()->m_XBattleGAS[0].m_fGAS >= base->m_fBattleGAS; }, 1200));
        Tap(base->m_vPos.x, base->m_vPos.y);
        ASSERT_TRUE(StepUntil([&] { return base->m_iBaseLV > level; }, 30)) << "a base level is bought";
        EXPECT_EQ(Scene()->m_iTutorialStep, 3);
        EXPECT_EQ(Scene()->m_iHintStep, 1) << "the capacity pulse starts";

        // The HUD: minerals over capacity at x 220, the pulse on the capacity, the pause button.
        const auto capacity = static_cast<int64_t>(Scene()->m_XBattleGAS[0].m_fGASMax);
        const std::string shown = "  " + CXSystemFiles::GetComma(capacity);
        bool bPulse = false;
        for (int f = 0; f < 20 && !bPulse; ++f) {
            Step();
            int copies = 0;
            for (const campaign_test::DrawnText& t : campaign_test::Drawn())
                if (t.strText == shown && t.vPos.x == 220 && t.vPos.y == 35) ++copies;
            bPulse = copies == 2;
        }
        EXPECT_TRUE(bPulse) << "the capacity drawn a second time in the pulse colour";
        ASSERT_NE(FindText("/"), nullptr);
        EXPECT_EQ(FindText("/")->vPos.x, 220);
        Screenshot("stage1_03_base_level_pulse.png");
    }
};

TEST_F(Stage1Play, WinsToTheResultScreen) {
    PlayOpening();
    // From here on only taps: hero 18 whenever it is charged and affordable, until the enemy base falls.
    CXGameUIBattleCreateButton* hero = PlayerButton(CXGameUIBattleCreateButton::ID_TYPE_UNIT, 18);
    ASSERT_NE(hero, nullptr);
    auto* enemyBase = dynamic_cast<CXPlayer*>(World()->pEnemyBase.Get());
    ASSERT_NE(enemyBase, nullptr);
    const CXObjLink baseLink(enemyBase);
    const int64_t fullHP = enemyBase->m_fHP;
    bool bEnemyOut = false, bBaseStruck = false, bShotBattle = false;
    for (int f = 0; f < 12000 && World()->iStageClear == 0; ++f) {
        ASSERT_EQ(World()->iGameOver, 0) << "the player's base fell at frame " << f;
        if (hero->m_bEnable && hero->m_XCoolTime.fHP >= hero->m_XCoolTime.fFullHP &&
            Scene()->m_XBattleGAS[0].m_fGAS >= hero->m_fBattleGAS)
            Tap(hero->m_vPos.x, hero->m_vPos.y);
        else
            Step();
        if (!bEnemyOut && CountUnits(Objects()->m_vEnemyUnits, 124) > 0) bEnemyOut = true;
        if (!bShotBattle && CountUnits(Objects()->m_vPlayerUnits, 18) >= 3 && bEnemyOut) {
            Screenshot("stage1_04_battle.png");
            bShotBattle = true;
        }
        const auto* b = baseLink.As<CXPlayer>();
        if (!bBaseStruck && b && b->m_fHP < fullHP) {
            bBaseStruck = true;
            Screenshot("stage1_04b_base_struck.png");
            // The stage's three waves (frames 150, 300 and 600) have fired: each raised the enemy base's level.
            const auto* box = dynamic_cast<const CXBox*>(b);
            ASSERT_NE(box, nullptr);
            EXPECT_GE(box->m_iBoxLevel, 6);
        }
    }
    EXPECT_TRUE(bEnemyOut) << "the enemy produces its 124s";
    EXPECT_TRUE(bBaseStruck) << "the heroes strike the enemy base";
    ASSERT_NE(World()->iStageClear, 0) << "the enemy base falls to the heroes";
    ASSERT_TRUE(StepUntil([] { return Stage()->m_bGameResultSet != 0; }, 300));
    ASSERT_TRUE(StepUntil([] { return Stage()->m_iGameResultDoneFrame != 0; }, 300));
    Step();
    Screenshot("stage1_05_result.png");
    EXPECT_EQ(FindText("/"), nullptr) << "only the speed and auto buttons stay over the result";
}

// Stage 1's timed events in the whole program, each checked at its own frame while the battle runs on:
// the waves at 150, 300 and 600 raise the enemy base by 1, 2 and 3 levels and refill its minerals, the cut
// lives from 600 to 1800, the gate holds the enemy's production from 1350 to 1650 and the kill bonus (10 % more)
// lasts from 30 to 3000. The frame is the kill bonus's count; an event ends in the turn after its last
// frame, one frame either way by where its turn falls.
TEST_F(Stage1Play, TimedEventsActAtTheirFrames) {
    using Button = CXGameUIBattleCreateButton;
    ASSERT_TRUE(StepToHUD());
    ASSERT_TRUE(StepUntil([] { return Scene()->m_bDragHintShown != 0; }, 30));
    Drag(800, 400, 300);
    Button *base = nullptr, *cut = nullptr, *gate = nullptr, *bonus = nullptr;
    int waves = 0;
    for (Button* b : Scene()->m_vBattleCreateEnemy) {
        if (!b) continue;
        if (b->m_iType == Button::ID_TYPE_BASE && b->m_iTypeBase == 1) base = b;
        if (b->m_iType != Button::ID_TYPE_GAMEPLAY) continue;
        waves += b->m_iKind == 3;
        if (b->m_iKind == 12) cut = b;
        if (b->m_iKind == 73) gate = b;
        if (b->m_iKind == 37) bonus = b;
    }
    ASSERT_EQ(waves, 3);
    ASSERT_TRUE(base && cut && gate && bonus);
    ASSERT_LT(bonus->m_iTick, 150) << "the events count from the battle's first frame";
    XBattleGAS& enemy = Scene()->m_XBattleGAS[1];
    CXGameUIBattleCreateButton* hero = PlayerButton(CXGameUIBattleCreateButton::ID_TYPE_UNIT, 18);
    ASSERT_NE(hero, nullptr);
    bool bPressed = false;
    int raised = 0, cutEnd = 0, gateEnd = 0, madeBefore = 0, madeHeld = 0;
    while (bonus->m_iTick <= 3001) {
        ASSERT_EQ(World()->iGameOver, 0) << "at frame " << bonus->m_iTick;
        const int t = bonus->m_iTick, level = base->m_iBaseLV;
        const size_t units = Objects()->m_vEnemyUnits.size();
        const int raise = t == 150 ? 1 : t == 300 ? 2 : t == 600 ? 3 : 0;
        if (raise) enemy.m_fGAS = 0;
        // Hero 18 whenever it is charged and affordable (a press, the release on the next frame) holds the
        // enemy off the base until the events are over.
        if (bPressed) {
            Touch(plat::TouchPhase::Ended, hero->m_vPos.x, hero->m_vPos.y, hero->m_vPos.x, hero->m_vPos.y);
            bPressed = false;
        } else if (hero->m_bEnable && hero->m_XCoolTime.fHP >= hero->m_XCoolTime.fFullHP &&
                   Scene()->m_XBattleGAS[0].m_fGAS >= hero->m_fBattleGAS) {
            Touch(plat::TouchPhase::Began, hero->m_vPos.x, hero->m_vPos.y, hero->m_vPos.x, hero->m_vPos.y);
            bPressed = true;
        }
        ASSERT_TRUE(Step());
        ASSERT_EQ(bonus->m_iTick, t + 1) << "one event frame a program frame";
        if (raise) {
            EXPECT_EQ(base->m_iBaseLV, level + raise) << "wave at " << t;
            EXPECT_FLOAT_EQ(enemy.m_fGAS, enemy.m_fGASMax) << "refilled at " << t;
            ++raised;
        }
        if (t == 900) {
            EXPECT_EQ(cut->m_iState, Button::ID_STATE_LIVE);
        }
        if (t == 1500) {
            EXPECT_EQ(gate->m_iState, Button::ID_STATE_LIVE);
            EXPECT_EQ(cut->m_iState, Button::ID_STATE_LIVE) << "the cut's end counts from its start";
        }
        if (!cutEnd && cut->m_iState == Button::ID_STATE_FINISHED) cutEnd = t;
        if (!gateEnd && gate->m_iState == Button::ID_STATE_FINISHED) gateEnd = t;
        const bool made = Objects()->m_vEnemyUnits.size() > units;
        if (t < 1350) madeBefore += made;
        if (t > 1352 && t < 1649) madeHeld += made;
        if (t == 29 || t == 31 || t == 3000 || t == 3001) {
            EXPECT_FLOAT_EQ(World()->m_fEarnRatePlayer, t == 29 || t == 3001 ? 0.0f : 10.0f) << t;
        }
    }
    EXPECT_EQ(raised, 3);
    EXPECT_NEAR(cutEnd, 600 + 1200, 1);
    EXPECT_NEAR(gateEnd, 1650, 1);
    EXPECT_GT(madeBefore, 0) << "the enemy produces before the gate";
    EXPECT_EQ(madeHeld, 0) << "and nothing while it holds";
}

// The drag hint keeps hero 18's button off until the first drag, and nothing else waits for it: the
// enemy's first producer sends its 124 and the first wave raises its base while the hint still shows.
TEST_F(Stage1Play, TheEnemysTimelineRunsUnderTheDragHint) {
    using Button = CXGameUIBattleCreateButton;
    ASSERT_TRUE(StepToHUD());
    ASSERT_TRUE(StepUntil([] { return Scene()->m_bDragHintShown != 0; }, 30));
    Button* base = nullptr;
    for (Button* b : Scene()->m_vBattleCreateEnemy)
        if (b && b->m_iType == Button::ID_TYPE_BASE && b->m_iTypeBase == 1) base = b;
    ASSERT_NE(base, nullptr);
    const Button* hero = PlayerButton(Button::ID_TYPE_UNIT, 18);
    ASSERT_NE(hero, nullptr);
    const int level = base->m_iBaseLV;
    ASSERT_TRUE(StepUntil([] { return CountUnits(Objects()->m_vEnemyUnits, 124) > 0; }, 300))
        << "the first 124 comes out before any drag";
    ASSERT_TRUE(StepUntil([&] { return base->m_iBaseLV > level; }, 300)) << "the wave at 150 raises the enemy base";
    EXPECT_NE(Scene()->m_bDragHintShown, 0) << "the hint still waits";
    EXPECT_EQ(Scene()->m_iTutorialStep, 0);
    EXPECT_EQ(hero->m_bEnable, 0) << "and hero 18's button with it";
}

TEST_F(Stage1Play, LosesToTheGameOverScreen) {
    PlayOpening();
    // No more heroes: the 124s walk to the player's base and bring it down.
    ASSERT_TRUE(StepUntil([] { return World()->iGameOver != 0 || World()->iStageClear != 0; }, 8000));
    ASSERT_NE(World()->iGameOver, 0);
    ASSERT_TRUE(StepUntil([] { return Stage()->m_iGameOverFrame >= 100; }, 300));
    Screenshot("stage1_06_gameover.png");
    EXPECT_EQ(Scene()->m_bUIPause, 0);
}

// The pause from the HUD's button: the backdrop with its title over the frozen battle.
TEST_F(Stage1Play, PauseButtonOpensTheBackdrop) {
    ASSERT_TRUE(StepToHUD());
    Steps(2);
    Tap(35, 35);
    ASSERT_EQ(Scene()->m_bUIPause, 1);
    const int frozen = Scene()->m_iGameStartTick;
    Steps(3);
    EXPECT_EQ(Scene()->m_iGameStartTick, frozen) << "the battle is frozen";
    for (int n : {12, 32, 33, 68}) EXPECT_NE(Scene()->m_pXSpriteUI[n], nullptr) << "pause sheet " << n;
    ASSERT_NE(FindText("PAUSE"), nullptr);
    EXPECT_EQ(FindText("PAUSE")->vPos.y, 195);
    Screenshot("stage1_07_pause.png");
    // The menu's resume: the pause closes, its sheets go and the battle runs on with its buttons rebuilt.
    CXGameUIBattleMiniShop::SetGamePlayResume();
    EXPECT_EQ(Scene()->m_bUIPause, 0);
    for (int n : {12, 32, 33, 68}) EXPECT_EQ(Scene()->m_pXSpriteUI[n], nullptr) << "pause sheet " << n;
    Steps(2);
    EXPECT_GT(Scene()->m_iGameStartTick, frozen);
    EXPECT_NE(PlayerButton(CXGameUIBattleCreateButton::ID_TYPE_UNIT, 18), nullptr);
    EXPECT_NE(PlayerButton(CXGameUIBattleCreateButton::ID_TYPE_BASE, -1), nullptr);
}

// A level bought in the pause menu of the running battle: the hero on the field takes it at once, full
// HP and the level-up effect, and keeps it when the battle runs on.
TEST_F(Stage1Play, PauseMenuRaiseReachesTheHeroOnTheField) {
    PlayOpening();
    ASSERT_TRUE(StepUntil([] { return CountUnits(Objects()->m_vPlayerUnits, 18) > 0; }, 60));
    Tap(35, 35);
    ASSERT_EQ(Scene()->m_bUIPause, 1);
    Steps(2);

    std::vector<CXPlayer*> heroes;
    for (CXObj* o : Objects()->m_vPlayerUnits)
        if (auto* p = dynamic_cast<CXPlayer*>(o); p && p->m_iType == 18 && p->m_fHP != 0) heroes.push_back(p);
    ASSERT_FALSE(heroes.empty());
    for (CXPlayer* p : heroes) {
        p->m_fHP = p->m_fHPMax / 2;
        p->m_bLevelChanged = 0;
        auto* slave = dynamic_cast<CXPlayer*>(p->m_ppTarget[CXPlayer::ID_TARGET_SLAVE].Get());
        ASSERT_TRUE(slave == nullptr || slave->GetMotion() != 21) << "no level-up effect yet";
    }
    // Hero 18 is record 125 - 108; enough gold and gems for the raise.
    XGameIO& game = CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO;
    game.fGold = 10000000;
    game.fGems = 100000;
    XPlayerLevelIO& record = CXSystemBasic::GetFileIO()->m_pXFileIOGameExt->m_pClass->m_XUnits[0][125 - 108];
    ASSERT_EQ(record.bOpen, 1) << "the deck's hero is owned";
    const int64_t level = record.fUnitLV;
    for (CXPlayer* p : heroes) ASSERT_EQ(p->m_fLV, level) << "the hero came out at the saved level";

    // The level button of the pause menu's hero page, pressed on hero 125.
    CXGameUIBattleMiniShop* raise = nullptr;
    for (CXGameUIBattleMiniShop* b : Scene()->m_vMiniShopMenu)
        if (b && b->m_iID == 360) raise = b;
    ASSERT_NE(raise, nullptr);
    Scene()->m_iSelectedID = 125;
    Scene()->m_bOpenPowerUp = 0;
    raise->OnPressBuy(1);
    ASSERT_EQ(record.fUnitLV, level + 1);
    EXPECT_LT(game.fGold, 10000000);
    for (CXPlayer* p : heroes) {
        EXPECT_EQ(p->m_fLV, level + 1);
        EXPECT_EQ(p->m_fHP, p->m_fHPMax) << "the raise refills the hero";
        EXPECT_EQ(p->m_bLevelChanged, 1);
        auto* fx = dynamic_cast<CXPlayer*>(p->m_ppTarget[CXPlayer::ID_TARGET_SLAVE].Get());
        ASSERT_NE(fx, nullptr) << "the level-up effect rides on the hero";
        EXPECT_EQ(fx->GetMotion(), 21) << "the level-up sheet's motion";
    }
    Steps(2);
    Screenshot("stage1_08_pause_raise.png");

    CXGameUIBattleMiniShop::SetGamePlayResume();
    ASSERT_EQ(Scene()->m_bUIPause, 0);
    const int tick = Scene()->m_iGameStartTick;
    Steps(30);
    EXPECT_GT(Scene()->m_iGameStartTick, tick) << "the battle runs on";
    for (CXObj* o : Objects()->m_vPlayerUnits)
        if (auto* p = dynamic_cast<CXPlayer*>(o); p && p->m_iType == 18 && p->m_fHP != 0) {
            EXPECT_EQ(p->m_fLV, level + 1) << "every hero 18 on the field fights at the new level";
        }
}

class Stage2Booster : public CampaignTest {
protected:
    // Progress 1, one base mineral booster owned, selected in the parameter block as the lobby's item
    // buttons do.
    Stage2Booster()
        : CampaignTest(1, [] {
              XGameIO& game = CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO;
              game.fStage[0] = 1;
              XGameTableEntry& owned = game.XTableA[269 - 259];
              owned.iKey = 1;
              owned.fValue = 1;
              XGameBattleItem& selected = Params().m_XFactoryItems[0][269 - 259];
              selected.bEnable = 1;
              const int64_t count = 1;
              std::memcpy(&selected.iValue[1], &count, sizeof count);
          }) {}
    static CXGameUIItem* PlayerItem(int type) {
        for (CXGameUIItem* item : Scene()->m_pXGameUIItemManager->m_listItem[0])
            if (item && item->m_iType == type) return item;
        return nullptr;
    }
};

TEST_F(Stage2Booster, ItemRowTakesTheBoosterTap) {
    ASSERT_TRUE(StepToHUD());
    ASSERT_NE(Scene()->m_pXGameUIItemManager, nullptr);
    CXGameUIItem* booster = PlayerItem(CXGameUIItem::ID_TYPE_MINERALBOOSTER);
    ASSERT_NE(booster, nullptr) << "the selected booster is in the item row";
    EXPECT_EQ(booster->m_iUseCount, 1);
    ASSERT_TRUE(StepUntil([&] { return booster->m_XCoolTime.fHP >= booster->m_XCoolTime.fFullHP; }, 900));
    Screenshot("stage2_booster_row.png");
    Tap(booster->m_vPos.x, booster->m_vPos.y);
    ASSERT_TRUE(StepUntil([] { return PlayerItem(CXGameUIItem::ID_TYPE_MINERALBOOSTER) == nullptr; }, 30))
        << "the tap uses the one booster";
    // The booster upgrades the base: its button runs automatic level-ups, and the pop-up names it.
    EXPECT_EQ(Scene()->m_bMineralBoosterPlayer, 1);
    CXGameUIBattleCreateButton* base = PlayerButton(CXGameUIBattleCreateButton::ID_TYPE_BASE, -1);
    ASSERT_NE(base, nullptr);
    EXPECT_GT(base->m_iAutoUpgrade, 0);
    auto Toast = [] {
        CXRenderBattleUI* host = CXSystems::GetBattleUI();
        for (const CXGameUIPopUp* p : host->m_vecPopUp)
            if (p && p->m_strToast == "Base Mineral Booster") return true;
        for (const CXGameUIPopUp* p : host->m_listPopUpAdd)
            if (p && p->m_strToast == "Base Mineral Booster") return true;
        return false;
    };
    EXPECT_TRUE(StepUntil(Toast, 30)) << "the pop-up shows";
    Screenshot("stage2_booster_used.png");
}

} // namespace
