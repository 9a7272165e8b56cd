// Campaign battles started as the game starts them, over the demo package and a save, whose units take
// the values the battle reads from the lobby's choices and the save: the version gate of the older heroes,
// the bought battle items, the replay rule of the rewards, the gold booster, the player's level, the display
// option and the enemy base the stage fields.
#include "ui/battle/CampaignFixture.h"

#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXItem.h"
#include "render/CXRenderCamera.h"
#include "render/VXSPRITE.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/XGameVSPlayer.h"
#include "state/XSaveTableEntry.h"
#include "stage/XStageCreateInit.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/SceneRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

using campaign_test::CampaignTest;

namespace {

void SetSelected(XGameBattleItem& entry, int64_t count) {
    entry.bEnable = count != 0;
    std::memcpy(&entry.iValue[1], &count, sizeof count);
}

class WorldValuesPlay : public CampaignTest {
protected:
    using CampaignTest::CampaignTest;

    static int Count(int type) {
        int n = 0;
        for (const std::vector<CXObj*>& list : Objects()->m_listObj)
            for (const CXObj* o : list)
                if (o && o->m_iType == type) ++n;
        return n;
    }
    // Kills `count` enemy 124s, one at a time, by a hard hit of a player hero; each death runs its frames.
    // `each` runs after each death; `done`, when given, ends the kills early once it holds.
    void KillEnemies(int count, const std::function<void()>& each = nullptr,
                     const std::function<bool()>& done = nullptr) {
        CXPlayer* hitter = MakeUnit(18, 1500);
        ASSERT_NE(hitter, nullptr);
        const CXObjLink hitterLink(hitter);
        for (int k = 0; k < count; ++k) {
            CXPlayer* enemy = MakeUnit(124, 1600);
            ASSERT_NE(enemy, nullptr);
            const CXObjLink link(enemy);
            ASSERT_TRUE(StepUntil([&] { return link.As<CXPlayer>() && link.As<CXPlayer>()->m_bCollideLanding; }, 120));
            auto* h = hitterLink.As<CXPlayer>();
            ASSERT_NE(h, nullptr);
            h->m_fAP = 100000000;
            h->m_pXStatePlayer = nullptr; // the hit takes the plain attack value
            h->m_fHP = h->m_fHPMax = 100000000;
            const double kills = World()->m_fKillCount;
            m_iLastAP = link.As<CXPlayer>()->m_fAP;
            link.As<CXPlayer>()->OnSendMessage(CXObj::MSG_HIT, h);
            ASSERT_TRUE(StepUntil([&] { return World()->m_fKillCount > kills; }, 240)) << "enemy " << k << " dies";
            if (each) each();
            if (done && done()) return;
        }
    }
    int64_t m_iLastAP = 0; // the attack of the last enemy killed

    // Save preparation: the player's level, the level of the player's own unit record.
    static std::function<void()> AtPlayerLevel(int64_t level) {
        return [level] {
            CXFileIO* io = CXSystemBasic::GetFileIO();
            const int unit = io->m_pXFileIOGame->GetClass()->m_XGameIO.iPlayerUnit;
            io->m_pXFileIOGameExt->m_pClass->m_XUnits[0][unit].fUnitLV = level;
        };
    }
};

// Hero 13 is offered only from game version 9: below it the hero is a dark figure. Battle item 1 (the
// first factory item) raises the hero's HP by half.
class VersionAndItems : public WorldValuesPlay {
protected:
    VersionAndItems() : WorldValuesPlay(0, [] { Params().m_iGameVersion[1] = 8; }) {}
};

TEST_F(VersionAndItems, OlderHeroesDarkUntilTheirVersionAndTheHPItemRaisesHP) {
    ASSERT_TRUE(StepToHUD());
    struct Case {
        int version;
        bool dark;
    };
    for (const Case c : {Case{8, true}, Case{9, false}}) {
        Params().m_iGameVersion[1] = c.version;
        CXPlayer* hero = MakeUnit(13, 700);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->m_iTintMode == 2 && hero->m_vTintColour.x == 0 && hero->m_vTintColour.w == 1, c.dark)
            << "version " << c.version;
        Step();
        if (!c.dark) Screenshot("world_hero13_colour.png");
    }

    CXPlayer* plain = MakeUnit(18, 700);
    ASSERT_NE(plain, nullptr);
    const int64_t hp = plain->m_fHPMax;
    ASSERT_GT(hp, 0);
    SetSelected(Params().m_XFactoryItems[0][0], 1);
    CXPlayer* raised = MakeUnit(18, 700);
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->m_fHPMax, static_cast<int64_t>(static_cast<double>(hp) * 1.5));
    EXPECT_EQ(raised->m_fHP, raised->m_fHPMax);
}

// The gem roll of a campaign kill hits one kill in a hundred; a stage below the saved progress is a replay
// and rolls none. The same seeded kills on a first play do give gems.
class Replay : public WorldValuesPlay {
protected:
    explicit Replay(int64_t progress = 5)
        : WorldValuesPlay(0, [progress] {
              CXSystemBasic::GetFileIO()->m_pXFileIOGame->GetClass()->m_XGameIO.fStage[0] = progress;
          }) {}
    int Gems() { return Count(647) + World()->m_iGetGems; }
};
class FirstPlay : public Replay {
protected:
    FirstPlay() : Replay(0) {}
    // A first play's battle: a hero takes a gem worth 1, or a little more than a hundredth of the stage's
    // cap, then `kills` kills seeded alike follow; the most gems on the field (or counted) after a kill, and
    // the battle's gems after the taken one.
    void KillAfterTakingAGem(bool pastAHundredth, int kills, int& gems, int64_t& earned) {
        ASSERT_TRUE(StepToHUD());
        CXPlayer* taker = MakeUnit(18, 700);
        ASSERT_NE(taker, nullptr);
        const CXObjLink takerLink(taker);
        auto* gem = ObjCast<CXItem>(World()->fnCreateObj(647, -1));
        ASSERT_NE(gem, nullptr);
        gem->m_fHP = pastAHundredth ? static_cast<int64_t>(0.01f * Stage()->m_fBattleGemsLimit) + 1 : 1;
        gem->OnSendMessage(CXObj::MSG_HIT, takerLink.Get());
        Step();
        earned = Stage()->GetBattleGems();
        std::srand(kKillSeed);
        gems = 0;
        KillEnemies(kills, [&] { gems = std::max(gems, Gems()); });
    }
    // The seed whose rolls give a gem at the 11th kill (a roll gives one in about a hundred kills).
    static constexpr unsigned kKillSeed = 1;
};

// Battle items open once the first stage was cleared.
class ItemsOpen : public Replay {
protected:
    ItemsOpen() : Replay(1) {}
};

// The base-energy item tapped in the battle: the stage's word reaches the player's first base, whose HP
// bar turns it back and starts the refill; within fifty frames the base is whole again.
TEST_F(ItemsOpen, BaseEnergyRefillsThePlayersFirstBase) {
    ASSERT_TRUE(StepToHUD());
    auto* base = World()->pPlayerBase.As<CXBox>();
    ASSERT_NE(base, nullptr);
    const CXObjLink baseLink(base);
    base->m_fHP = base->m_fHPMax * 3 / 10; // at most half: the item takes
    auto* item = new CXGameUIItem();
    item->m_iType = CXGameUIItem::ID_TYPE_BASEENERGY;
    item->m_iCreateID = 496;
    Scene()->m_pXGameUIItemManager->AppendItem(item);
    Step();
    Tap(956, 45); // the first slot
    auto box = [&] { return baseLink.As<CXBox>(); };
    ASSERT_TRUE(StepUntil([&] { return box() && box()->m_fHPBarTick != 0; }, 5)) << "the refill starts";
    EXPECT_EQ(Stage()->m_iBaseEnergy, 0) << "the HP bar turns the word back";
    ASSERT_TRUE(StepUntil([&] { return box() && box()->m_fHP == box()->m_fHPMax; }, 50));
    EXPECT_EQ(box()->m_fHPBarTick, 0);
}

// The shield item's bubble on hero 1 sits on the hand of its attack motion: the tool point of the frame
// on the sheet the battle loaded for the hero, measured from the motion's first frame.
TEST_F(ItemsOpen, AShieldSitsOnTheToolPointOfTheLoadedSheet) {
    ASSERT_TRUE(StepToHUD());
    World()->fnCreateBattlePlayer(0, 1); // its sheet joins the player's list, as a troop crate's does
    CXPlayer* hero = MakeUnit(1, 700);
    ASSERT_NE(hero, nullptr);
    const CXObjLink link(hero);
    ASSERT_NE(hero->m_pXSprite, nullptr);
    ASSERT_GT(hero->m_pXSprite->nSprCount, 11);
    const VXSPRITEMOTION& attack = hero->m_pXSprite->pMotion[11];
    ASSERT_GT(attack.nFrameCount, 3);
    const VXSPRITEFRAME& first = attack.pFrame[0];
    const VXSPRITEFRAME& later = attack.pFrame[3];
    ASSERT_NE(later.iPivotX, first.iPivotX) << "the hand moves between the frames";

    // A shield in the player's item slots, tapped.
    auto* item = new CXGameUIItem();
    item->m_iType = CXGameUIItem::ID_TYPE_SHIELD;
    item->m_fPower = 50;
    item->m_iCreateID = 496;
    Scene()->m_pXGameUIItemManager->AppendItem(item);
    Step();
    Tap(956, 45); // the first slot
    Step();
    hero = link.As<CXPlayer>();
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->m_bItemShield, 1);
    CXFx* shield = nullptr;
    for (CXObj* o : Objects()->m_listObj[13])
        if (auto* f = ObjCast<CXFx>(o); f && f->m_szName == "Fx-ID_SPRITE_FX_PARTICLE12" && f->GetMaster() == hero)
            shield = f;
    ASSERT_NE(shield, nullptr);
    const CXObjLink shieldLink(shield);

    hero->SetMotion(11);
    hero->m_bAnimationEnable = 0;
    auto offsetAt = [&](int frame) {
        link.As<CXPlayer>()->SetFrame(frame);
        Step();
        return shieldLink.As<CXFx>()->m_vTransform - link.As<CXPlayer>()->m_vTransform;
    };
    const PVRTVec3 at0 = offsetAt(0);
    const PVRTVec3 at3 = offsetAt(3);
    ASSERT_NE(shieldLink.Get(), nullptr);
    const float sx = std::fabs(link.As<CXPlayer>()->m_vScale.x);
    const float sy = link.As<CXPlayer>()->m_vScale.y;
    EXPECT_FLOAT_EQ(std::fabs(at3.x - at0.x), std::fabs(static_cast<float>(later.iPivotX - first.iPivotX)) * sx);
    EXPECT_FLOAT_EQ(at3.y - at0.y, static_cast<float>(later.iPivotY - first.iPivotY) * sy);
    Screenshot("world_shield_tool_point.png");
}

TEST_F(Replay, AReplayedStageRollsNoGems) {
    ASSERT_TRUE(StepToHUD());
    ASSERT_EQ(World()->m_iCampaignProgress, 5);
    std::srand(5);
    int gems = 0;
    KillEnemies(150, [&] { gems = std::max(gems, Gems()); });
    EXPECT_EQ(gems, 0);
}

// A gem comes with about one kill in a hundred, so the first play kills until one comes: 1000 kills without
// one would take odds of 1 in 20000, whatever the seeded draws before them.
TEST_F(FirstPlay, TheSameKillsOnAFirstPlayGiveGems) {
    ASSERT_TRUE(StepToHUD());
    std::srand(5);
    int gems = 0;
    KillEnemies(1000, [&] { gems = std::max(gems, Gems()); }, [&] { return gems > 0; });
    EXPECT_GT(gems, 0);
}

// Kills stop dropping gems once the battle's gems pass 1 % of the stage's cap. The same seeded kills drop a
// gem after a gem worth 1 was taken, and none after one worth a little more than a hundredth of the cap
// (and less than the whole cap).
TEST_F(FirstPlay, SeededKillsDropAGemWhileTheBattlesGemsAreBelowAHundredthOfTheCap) {
    int gems = 0;
    int64_t earned = 0;
    KillAfterTakingAGem(false, 30, gems, earned);
    EXPECT_LE(static_cast<float>(earned), 0.01f * Stage()->m_fBattleGemsLimit);
    EXPECT_GT(gems, 0);
}

TEST_F(FirstPlay, KillsDropNoGemsOnceTheBattlesGemsPassAHundredthOfTheCap) {
    int gems = 0;
    int64_t earned = 0;
    KillAfterTakingAGem(true, 30, gems, earned);
    const float cap = Stage()->m_fBattleGemsLimit;
    EXPECT_GT(static_cast<float>(earned), 0.01f * cap);
    EXPECT_LT(static_cast<float>(earned), cap);
    EXPECT_EQ(gems, 0);
    EXPECT_EQ(Stage()->GetBattleGems(), earned);
}

// Gold: a kill's coin carries half the killer's attack capped at 100, doubled by the gold booster (battle
// item 7); taken, it adds its value raised by 2 % per level of the player's saved level.
class GoldLevel : public WorldValuesPlay {
protected:
    explicit GoldLevel(int64_t level = 10)
        : WorldValuesPlay(0, AtPlayerLevel(level)) {}
    // Kills until one drops a coin (at most 80 kills); the coin, or null.
    CXItem* KillForCoin() {
        for (int tries = 0; tries < 80; ++tries) {
            KillEnemies(1);
            for (const std::vector<CXObj*>& list : Objects()->m_listObj)
                for (CXObj* o : list)
                    if (auto* item = ObjCast<CXItem>(o); item && item->m_iType == 646) return item;
        }
        return nullptr;
    }
};
class GoldLevelFive : public GoldLevel {
protected:
    GoldLevelFive() : GoldLevel(5) {}
};

TEST_F(GoldLevel, KillGoldFollowsTheBoosterAndThePlayerLevel) {
    ASSERT_TRUE(StepToHUD());
    ASSERT_EQ(World()->m_iGoldLevel, 10);
    ASSERT_EQ(World()->iPlayerLV, 10);
    std::srand(5);
    CXPlayer* taker = MakeUnit(18, 700);
    ASSERT_NE(taker, nullptr);
    const CXObjLink takerLink(taker);
    for (const int64_t booster : {0, 1}) {
        SetSelected(Params().m_XFactoryItems[0][6], booster);
        CXItem* coin = KillForCoin();
        // Halved in float before the booster doubles it: an odd attack keeps its half.
        const auto value = static_cast<int64_t>(std::clamp(static_cast<float>(m_iLastAP) / 2, 1.0f, 100.0f) *
                                                (booster ? 2.0f : 1.0f));
        ASSERT_NE(coin, nullptr) << "a kill drops a coin (booster " << booster << ")";
        EXPECT_EQ(coin->m_fHP, value) << "booster " << booster;
        // Taken: its value plus 2 % per player level.
        const float before = Stage()->m_XGameResult.fGetGold;
        const float v = static_cast<float>(coin->m_fHP);
        coin->OnSendMessage(CXObj::MSG_HIT, takerLink.Get());
        EXPECT_FLOAT_EQ(Stage()->m_XGameResult.fGetGold, before + v + v * 0.02f * 10) << "booster " << booster;
        Step();
    }
}

// A campaign kill drops a coin 18 times in 100 while the battle has earned less than 30 % of the stage's
// cap, 9 times in 100 below the cap and never above it; what counts as earned is the coins taken.
TEST_F(GoldLevel, KillGoldDoublesEarlyAndStopsAtTheStagesCap) {
    ASSERT_TRUE(StepToHUD());
    const float cap = Stage()->m_fBattleGemsLimit;
    ASSERT_GE(cap, 300);
    CXPlayer* taker = MakeUnit(18, 700);
    ASSERT_NE(taker, nullptr);
    const CXObjLink takerLink(taker);
    // Coins dropped over some kills, each cleared away untaken.
    auto drops = [&](int kills) {
        int n = 0;
        KillEnemies(kills, [&] {
            for (const std::vector<CXObj*>& list : Objects()->m_listObj)
                for (CXObj* o : list)
                    if (o && o->m_iType == 646 && !o->IsDeactive()) {
                        ++n;
                        o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
                    }
        });
        return n;
    };
    // A coin of the battle's own kind taken by the hero: it raises the stage's earnings to `total`.
    auto earn = [&](float total) {
        auto* coin = ObjCast<CXItem>(World()->fnCreateObj(646, -1));
        ASSERT_NE(coin, nullptr);
        const float add = (total - Stage()->m_XGameResult.fGetGold) / 1.2f; // level 10: +20 %
        coin->m_fHP = static_cast<int64_t>(add);
        coin->OnSendMessage(CXObj::MSG_HIT, takerLink.Get());
        Step();
    };
    std::srand(9);
    const int early = drops(80);
    earn(0.6f * cap);
    const int later = drops(80);
    earn(1.2f * cap);
    const int capped = drops(30);
    EXPECT_GT(early, later);
    EXPECT_GT(later, 0);
    EXPECT_EQ(capped, 0);
}

// A coin flies to the gold counter and is taken within 100 of it, or 100 + 5 x the scroll step while a
// drag scrolls the view: a coin let go at the view's centre is taken in the drag's first frames, later
// without one.
TEST_F(GoldLevel, ThePickUpRadiusGrowsWhileADragScrollsTheView) {
    ASSERT_TRUE(StepToHUD());
    ASSERT_TRUE(StepUntil([] { return Scene()->m_bDragHintShown != 0; }, 30));
    CXRenderCamera* cam = CXGames::GetRenderCamera();
    ASSERT_NE(cam, nullptr);
    // Frames until a coin let go at the view's centre is taken.
    auto framesToTake = [&](bool bDrag) {
        float x = 800;
        if (bDrag) {
            Touch(plat::TouchPhase::Began, x, 300, x, 300);
            Step();
        }
        auto* coin = ObjCast<CXItem>(World()->fnCreateObj(646, -1));
        if (!coin) return -1;
        const CXObjLink link(coin);
        coin->m_vTransform = PVRTVec3(cam->m_vPos.x, cam->m_vPos.y, 600);
        coin->m_iCurTick = 95; // old enough to fly
        int frames = 0;
        while (link.Get() && !coin->IsDeactive() && frames < 60) {
            if (bDrag) {
                Touch(plat::TouchPhase::Moved, x - 40, 300, x, 300);
                x -= 40;
            }
            Step();
            ++frames;
            if (bDrag && frames == 1) {
                EXPECT_NE(Scene()->m_fMapCameraSpeed, 0) << "the drag scrolls";
            }
        }
        if (bDrag) {
            Touch(plat::TouchPhase::Ended, x, 300, x, 300);
            Steps(40);
        }
        return frames;
    };
    const int still = framesToTake(false);
    const int dragged = framesToTake(true);
    EXPECT_GT(still, 3);
    EXPECT_LE(dragged, 2);
}

// At player level 5 a taken coin adds its value raised by 10 %.
TEST_F(GoldLevelFive, ACoinTakenAtLevelFiveAddsTenPercent) {
    ASSERT_TRUE(StepToHUD());
    ASSERT_EQ(World()->iPlayerLV, 5);
    std::srand(5);
    CXPlayer* taker = MakeUnit(18, 700);
    ASSERT_NE(taker, nullptr);
    const CXObjLink takerLink(taker);
    CXItem* coin = KillForCoin();
    ASSERT_NE(coin, nullptr);
    const float before = Stage()->m_XGameResult.fGetGold;
    const float v = static_cast<float>(coin->m_fHP);
    ASSERT_GT(v, 0);
    coin->OnSendMessage(CXObj::MSG_HIT, takerLink.Get());
    EXPECT_FLOAT_EQ(Stage()->m_XGameResult.fGetGold, before + v * 1.1f);
}

} // namespace

namespace {

// The Zoruzirazov wave mode: a kill adds a tenth of its score points to the mode's score, which the result
// screens read from the parameter block.
class WaveScore : public WorldValuesPlay {
protected:
    WaveScore() : WorldValuesPlay(0, [] { Params().m_iGameMode = 3; }) {}
};

TEST_F(WaveScore, AModeThreeKillRaisesTheWaveScore) {
    ASSERT_TRUE(StepToHUD());
    ASSERT_EQ(Params().m_iGameMode, 3);
    const int64_t before = Params().m_iDamagedZoruzirazov;
    CXPlayer* hitter = MakeUnit(18, 1500);
    ASSERT_NE(hitter, nullptr);
    CXPlayer* enemy = MakeUnit(124, 1600);
    ASSERT_NE(enemy, nullptr);
    const CXObjLink link(enemy);
    // Full HP of 100000: 100 score points, a tenth of them to the wave score.
    enemy->m_fHP = enemy->m_fHPMax = 100000;
    hitter->m_fAP = 100000000;
    hitter->m_pXStatePlayer = nullptr;
    const double kills = World()->m_fKillCount;
    enemy->OnSendMessage(CXObj::MSG_HIT, hitter);
    ASSERT_TRUE(StepUntil([&] { return World()->m_fKillCount > kills; }, 240));
    EXPECT_EQ(Params().m_iDamagedZoruzirazov, before + 10);
    EXPECT_EQ(World()->m_iModeCounter[3], Params().m_iDamagedZoruzirazov);
}

} // namespace

namespace {

// The world reads the scene's battle clock and pause and the stage's end words as they stand: a stopped
// clock stops the units' battle ticks, the pause menu holds the area check, and a game over holds the
// player side's attacks while the enemy side still fights.
class SceneWords : public WorldValuesPlay {
protected:
    SceneWords() : WorldValuesPlay(0, [] {}) {}
};

TEST_F(SceneWords, TheWorldFollowsTheScenesClockPauseAndTheStagesEnd) {
    ASSERT_TRUE(StepToHUD());
    ASSERT_EQ(Scene()->m_bBattleRunning, 1);
    CXPlayer* hero = MakeUnit(18, 700);
    ASSERT_NE(hero, nullptr);
    const CXObjLink link(hero);
    CXPlayer* enemy = MakeUnit(124, 1600);
    ASSERT_NE(enemy, nullptr);
    const CXObjLink enemyLink(enemy);

    const int ticks = link.As<CXPlayer>()->m_iBattleTick;
    Step();
    EXPECT_EQ(link.As<CXPlayer>()->m_iBattleTick, ticks + 1);
    Scene()->m_bBattleRunning = 0; // as a cut scene stops the clock
    Step();
    Step();
    EXPECT_EQ(link.As<CXPlayer>()->m_iBattleTick, ticks + 1);
    EXPECT_EQ(World()->bBattleRun, 0);
    Scene()->m_bBattleRunning = 1;

    // Pushed behind its own base: the area check puts it back in front, but not while the pause menu is open.
    Scene()->SetUIPause();
    ASSERT_NE(World()->iPause[0], 0);
    CXPlayer* h = link.As<CXPlayer>();
    ASSERT_NE(h, nullptr);
    auto* base = World()->pPlayerBase.As<CXPlayer>();
    ASSERT_NE(base, nullptr);
    const float left = base->m_vCheckAreaPos;
    h->m_vTransform.x = left - 300;
    h->OnCheckArea();
    EXPECT_EQ(h->m_vTransform.x, left - 300);
    Scene()->ResetUIPause();
    EXPECT_EQ(World()->iPause[0], 0);
    h->OnCheckArea();
    EXPECT_GT(h->m_vTransform.x, left - 300);

    // A game over holds the player side's attacks only.
    EXPECT_EQ(h->IsSideAttackHeld(), 0);
    Stage()->m_iGameOverFrame = 1;
    EXPECT_EQ(h->IsSideAttackHeld(), 1);
    EXPECT_EQ(enemyLink.As<CXPlayer>()->IsSideAttackHeld(), 0);
    Stage()->m_iGameOverFrame = 0;
}

} // namespace

namespace {

// The bases, defence objects and troop crates take their levels from where the game keeps them: the
// player's base from the chosen battleship's saved level (through the stage's side tables), a defence
// object from its saved slot level (through the parameter block's defence table).
class SavedLevels : public WorldValuesPlay {
protected:
    SavedLevels()
        : WorldValuesPlay(0, [] {
              CXFileIO* io = CXSystemBasic::GetFileIO();
              CXFileIOBattleShip* ships = io->m_pXFileIOBattleShip->GetClass();
              ships->m_XBattleShips[ships->iBattleShip].fUnitLV = 7;
              XGameTableEntry& barricade = io->m_pXFileIOGame->GetClass()->m_XGameIO.XTableB[0]; // item 296
              barricade.iKey = 1;
              barricade.fValue = 2;
              barricade.iExtra = 4;
          }) {}
};

TEST_F(SavedLevels, BaseAndDefenceLevelsAreTheSavedOnes) {
    ASSERT_TRUE(StepToHUD());
    auto* base = World()->pPlayerBase.As<CXPlayer>();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->m_fLV, 7);
    EXPECT_EQ(Stage()->m_XSideStat[0][0].fLV, 7);
    auto* enemyBase = World()->pEnemyBase.As<CXPlayer>();
    ASSERT_NE(enemyBase, nullptr);
    EXPECT_EQ(enemyBase->m_fLV, Stage()->m_XSideStat[1][0].fLV);


    // A barricade placed by the player, as the item manager places it.
    auto* box = ObjCast<CXBox>(World()->fnCreateObj(493, 10));
    ASSERT_NE(box, nullptr);
    box->m_vTransform.x = 900;
    box->SetBaseIndex(0);
    const CXObjLink link(box);
    Step();
    ASSERT_NE(link.As<CXBox>(), nullptr);
    EXPECT_EQ(link.As<CXBox>()->m_fLV, 4);
}

} // namespace

namespace {

// The help label of a landed supply crate shows while the player's saved tutorial word, the level of the
// player's own unit record, is 39 or less.
class CrateLabel : public WorldValuesPlay {
protected:
    explicit CrateLabel(int64_t level)
        : WorldValuesPlay(0, AtPlayerLevel(level)) {}
    // A squad without heroes (support event 66) drops a supply crate; once the crate has landed as its item,
    // whether that item carries a label.
    bool LandedCrateHasLabel() {
        XStageCreateInit squad{};
        squad.iKind = 66;
        squad.iTickStart = 5;
        squad.vStep = PVRTVec3(8, 0, 0);
        squad.vStepTick = PVRTVec3(2, 0, 0);
        Scene()->m_iTutorialStep = 1; // past the drag hint
        Scene()->CreateEventButtons(&squad, 1);
        const CXItem* item = nullptr;
        EXPECT_TRUE(StepUntil(
            [&] {
                for (CXObj* o : Objects()->m_listObj[8])
                    if (auto* it = ObjCast<CXItem>(o); it && it->m_szName == "BoxItem_Supply01") item = it;
                return item != nullptr;
            },
            900))
            << "the crate lands";
        Step();
        for (CXObj* o : Objects()->m_listObj[13])
            if (auto* f = ObjCast<CXFx>(o); f && f->m_szName == "Fx_Particle_Explain" && item && f->GetMaster() == item)
                return true;
        return false;
    }
};
class CrateLabelLevel39 : public CrateLabel {
protected:
    CrateLabelLevel39() : CrateLabel(39) {}
};
class CrateLabelLevel40 : public CrateLabel {
protected:
    CrateLabelLevel40() : CrateLabel(40) {}
};

TEST_F(CrateLabelLevel39, ALandedCrateIsLabelledUpToLevel39) {
    ASSERT_TRUE(StepToHUD());
    EXPECT_TRUE(LandedCrateHasLabel());
}

TEST_F(CrateLabelLevel40, ALandedCrateIsNotLabelledFromLevel40) {
    ASSERT_TRUE(StepToHUD());
    EXPECT_FALSE(LandedCrateHasLabel());
}

} // namespace

namespace {

// With the display option that reduces the effects, a base's ground shadow goes as the base's set-up makes
// it: the set-up runs while the view loads, before the battle's start. The player's base (type 547) casts
// one; the enemy's 546 none at all.
class ReducedEffects : public WorldValuesPlay {
protected:
    ReducedEffects()
        : WorldValuesPlay(0, [] { Ext().Word(scene_records::OFS_DISPLAY_OPTION) = 1; }) {}
};

TEST_F(ReducedEffects, ThePlayersBaseStandsWithoutAGroundShadow) {
    ASSERT_TRUE(StepToHUD());
    const CXObj* base = World()->pPlayerBase.Get();
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->m_iType, 547);
    for (const CXObj* o : Objects()->m_listObj[13])
        EXPECT_FALSE(o->m_iType == 622 && !o->IsDeactive() && o->m_vTransform.x == base->m_vTransform.x);
}

// A campaign stage whose table names no enemy base fights base 546, the enemy side's base kind 5: at stage
// indexes 1 and 2 with 40 % of its HP and no DP. The demo package's row gives it HP 5000 and DP 500 at the
// level 0 of these early stages.
struct XEarlyBase {
    int iStage;
    int64_t iHP, iDP;
};
void PrintTo(const XEarlyBase& c, std::ostream* os) {
    *os << "stage index " << c.iStage;
}
class EarlyEnemyBase : public WorldValuesPlay, public ::testing::WithParamInterface<XEarlyBase> {
protected:
    EarlyEnemyBase() : WorldValuesPlay(GetParam().iStage) {}
};

TEST_P(EarlyEnemyBase, StandsAsBase546) {
    const XEarlyBase& c = GetParam();
    auto* base = World()->pEnemyBase.As<CXBox>();
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->m_iType, 546);
    ASSERT_EQ(base->m_fLV, 0);
    EXPECT_EQ(base->m_fHP, c.iHP);
    EXPECT_EQ(base->m_fHPMax, c.iHP);
    EXPECT_EQ(base->m_fDP, c.iDP);
    EXPECT_EQ(base->m_fDPMax, c.iDP);
}

INSTANTIATE_TEST_SUITE_P(StageIndexes, EarlyEnemyBase,
                         ::testing::Values(XEarlyBase{0, 5000, 500}, XEarlyBase{1, 2000, 0}, XEarlyBase{2, 2000, 0},
                                           XEarlyBase{3, 5000, 500}),
                         [](const auto& info) { return "Index" + std::to_string(info.param.iStage); });

// Stage 165's table gives the enemy base model 4 (type 545) a level: that base stands over its map effect,
// the frozen motion 12 of its own sheet just behind it.
class LevelledEnemyBase : public WorldValuesPlay {
protected:
    LevelledEnemyBase() : WorldValuesPlay(164) {}
};

TEST_F(LevelledEnemyBase, StandsOverItsMapEffect) {
    auto* base = World()->pEnemyBase.As<CXBox>();
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->m_iType, 545);
    EXPECT_EQ(base->m_fLV, 20);
    int effects = 0;
    for (const CXObj* o : Objects()->m_listObj[2]) {
        const auto* fx = dynamic_cast<const CXFx*>(o);
        if (fx && fx->m_pXSprite == base->m_pXSprite && fx->GetMotion() == 12) {
            ++effects;
            EXPECT_NEAR(fx->m_vTransform.z, base->m_vTransformInit.z - 0.1f, 0.01f) << "behind the base";
            EXPECT_EQ(fx->m_bAnimationEnable, 0);
        }
    }
    EXPECT_EQ(effects, 1);
}

// The result's battle score takes, beside the kills, a hundredth of every enemy box a player unit
// destroys and 30 for each destroyed weapon box.
class BoxScores : public WorldValuesPlay {
protected:
    BoxScores() : WorldValuesPlay(0, [] {}) {}
};

TEST_F(BoxScores, DestroyedBoxesAndTheWeaponBoxReachTheBattleScore) {
    ASSERT_TRUE(StepToHUD());
    std::srand(5);
    for (int k = 0; k < 40 && World()->m_fScore <= 100; ++k)
        KillEnemies(1);
    const float kills = World()->m_fScore;
    ASSERT_GT(kills, 100) << "the kills alone pass the campaign's floor";
    CXPlayer* hero = MakeUnit(18, 1500);
    ASSERT_NE(hero, nullptr);
    hero->m_fAP = 100000000;
    hero->m_pXStatePlayer = nullptr; // the hit takes the plain attack value
    float boxes = 0;
    for (int type : {504, 505}) {
        auto* box = ObjCast<CXBox>(World()->fnCreateObj(type, -1));
        ASSERT_NE(box, nullptr) << type;
        box->m_vTransform = PVRTVec3(1600, 1728, 600);
        const CXObjLink link(box);
        Step();
        ASSERT_NE(link.Get(), nullptr) << type;
        boxes += static_cast<float>(box->m_fHPMax) * 0.01f;
        box->OnSendMessage(CXObj::MSG_HIT, hero);
        ASSERT_TRUE(StepUntil([&] { return link.Get() == nullptr; }, 240)) << type << " is destroyed";
    }
    ASSERT_GT(boxes, 0);
    Stage()->OnSetStageClear(1);
    EXPECT_FLOAT_EQ(Stage()->m_XGameResult.fCurrentScore, kills + boxes + 30);
}

} // namespace
