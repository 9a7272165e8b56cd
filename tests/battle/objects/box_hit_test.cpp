// A box taking hits: automatic base items, barricade, hit window, defence points, side rules, rewards and
// what a destroyed box leaves behind.
#include "BoxFixture.h"

#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/MyBitmap.h"

#include <cmath>

using namespace box_test;

namespace {

// Attackers hit boxes through MSG_HIT, and the tests read what the hit leaves in HP, defence
// points, side resources, particles and dropped objects. Two bases of 10000 HP, the player's and
// the enemy's, are set up for each test, so a tenth of full HP, the cap of one hit, is 1000. Most
// tests go through Hit, which closes the hit window and puts a unit beside the box first; tests of
// the window itself send the message directly. World flags such as the game mode, stage clear and
// game over decide whether a base can be hurt at all, so tests that hit repeatedly set them back
// between hits.
class BoxHitTest : public BoxTest {
protected:
    void SetUp() override {
        LoadRows(2, {BaseRow(0, 10000), BaseRow(1, 10000)});
        m_pBase = AddBase(541, 0, 1000);
        m_pEnemy = AddBase(540, 1, 5000);
        Frame();
    }
    // One hit from the attacker with the hit window closed again.
    void Hit(CXBox* b, CXObj* pAttacker) {
        // An open window takes the hit into its count but not off the HP. Without this reset,
        // several hits sent with no frames between them would hurt the box just once.
        b->m_XMotionDamage.Reset(); // the hit window closed
        // Next to the box: the damage test cuts hits from beyond 500.
        if (auto* a = dynamic_cast<CXPlayer*>(pAttacker)) a->m_vTransform.x = b->m_vTransform.x - 100;
        b->OnSendMessage(CXObj::MSG_HIT, pAttacker);
    }
    size_t CountFx() { return Made<CXFx>(619).size(); }

    CXBox* m_pBase = nullptr;
    CXBox* m_pEnemy = nullptr;
};

TEST_F(BoxHitTest, AutomaticBaseItemFiresAtThirtyPercentInsteadOfTheHit) {
    CXPlayer* foe = AddAttacker(9, 100);
    int fired = 0;
    m_world.fnMoveSideItem = [&](int side, XBattleWorld::XSideItem&) {
        EXPECT_EQ(side, 0);
        ++fired;
    };
    m_world.vSideItems[0].push_back({7, 0, 0});
    // The share is taken before the hit is applied. 3001 of 10000 is still above 30 %, so the
    // first hit goes through although it leaves 2901; the second finds 29.01 % and sets the item
    // off.
    m_pBase->m_fHP = 3001;
    Hit(m_pBase, foe);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(m_pBase->m_fHP, 2901);
    Hit(m_pBase, foe); // 29 %: the item fires and the hit does nothing
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(m_pBase->m_fHP, 2901);
    EXPECT_EQ(m_world.vSideItems[0][0].bUsed, 1);
    // The item is marked used, so the hit below 30 % costs HP again.
    Hit(m_pBase, foe);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(m_pBase->m_fHP, 2801);
}

TEST_F(BoxHitTest, BarricadeInFrontWithinTwelveHundredCutsTheHit) {
    CXPlayer* foe = AddAttacker(9, 1000);
    CXBox* bar = AddBox(499, 0);
    Frame();
    bar->m_bEnable = 1;
    bar->m_fHP = 100;
    bar->m_iSideGroup = 10;
    struct Case {
        float x, y;
        int64_t loss;
    };
    // Protected: 5 % of the hit, and the cap falls to 2.5 % of full HP (250): 50. Unprotected: 1000.
    const Case cases[] = {
        {2200, 1728, 50}, {2201, 1728, 1000}, {1000, 1728, 1000}, {2200, 1428, 50}, {2200, 1427, 1000}};
    for (const Case& c : cases) {
        bar->m_vTransform = PVRTVec3(c.x, c.y, 600);
        const int64_t before = m_pBase->m_fHP;
        Hit(m_pBase, foe);
        EXPECT_EQ(before - m_pBase->m_fHP, c.loss) << c.x << ", " << c.y;
    }
    float fAP = 100;
    bar->m_vTransform = PVRTVec3(2200, 1728, 600);
    // Asked for side 9 while the barricade belongs to side 10, the call returns 0 and leaves the
    // attack value as it was.
    EXPECT_EQ(CXBox::SetBoxDefenseBarricadeAP(fAP, m_pBase, 9, m_pBase->m_vTransform), 0); // another side's
    EXPECT_FLOAT_EQ(fAP, 100);
}

TEST_F(BoxHitTest, CapsAtATenthOfFullHPAndTheHitWindowSwallowsTheSecondHit) {
    CXPlayer* foe = AddAttacker(9, 5000);
    Hit(m_pBase, foe);
    EXPECT_EQ(m_pBase->m_fHP, 9000);
    EXPECT_EQ(m_pBase->m_XMotionDamage.iHitCount, 1);
    m_pBase->OnSendMessage(CXObj::MSG_HIT, foe); // window still open
    EXPECT_EQ(m_pBase->m_fHP, 9000);
    EXPECT_EQ(m_pBase->m_XMotionDamage.iHitCount, 2);
    EXPECT_EQ(m_world.bPlayerBaseHit, 1);
    // The window of five frames closes by itself in the box's check step.
    int frames = 0;
    // The limit of 20 frames ends the loop if the window stays open.
    while (m_pBase->m_XMotionDamage.iHit != 0 && frames < 20) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    // Sent without Hit, whose reset would hide whether the window really closed by itself. The
    // loss of 1000 proves that it did.
    m_pBase->OnSendMessage(CXObj::MSG_HIT, foe);
    EXPECT_EQ(m_pBase->m_fHP, 8000);
}

TEST_F(BoxHitTest, DefencePointsAbsorbAndBreakWithTheBreakingEffect) {
    CXPlayer* foe = AddAttacker(9, 100);
    m_pBase->m_fDP = m_pBase->m_fDPMax = 150;
    m_pBase->CreateModule(6); // slots without pictures: no part can switch
    Hit(m_pBase, foe);
    EXPECT_EQ(m_pBase->m_fDP, 50);
    EXPECT_EQ(m_pBase->m_fHP, 10000);
    const size_t before = CountFx();
    // 50 points are left against a hit of 100: they take half, and the other 50 come off the HP,
    // 10000 - 50 = 9950.
    Hit(m_pBase, foe);
    EXPECT_EQ(m_pBase->m_fDP, 0);
    EXPECT_EQ(m_pBase->m_fHP, 9950);
    // The break plays although no part changed: 20 debris and 50 smoke pieces, beside the hit's particles.
    EXPECT_GE(CountFx() - before, 70u);
}

TEST_F(BoxHitTest, HitParticlesOfABaseStopAfterFiveBursts) {
    // An attack of 1 takes only 6 HP in all, so the base stays far from its part and item limits.
    // No frames run between the hits, so no particle can expire and the count can only grow.
    CXPlayer* foe = AddAttacker(9, 1);
    size_t last = CountFx();
    for (int i = 1; i <= 6; ++i) {
        Hit(m_pBase, foe);
        const size_t now = CountFx();
        if (i <= 5) {
            EXPECT_GT(now, last) << i;
        }
        if (i == 6) {
            EXPECT_EQ(now, last);
        }
        last = now;
    }
    EXPECT_EQ(m_pBase->m_bHitFxFull, 1);
}

// A base's hit throws a piece of itself and a piece of rubble (kept on its last frame where it comes to
// rest): each rises and flies off to one side in its first frames.
TEST_F(BoxHitTest, ABasesHitDebrisFliesUpAndOut) {
    // The rubble's sprite (621): three motions of eight frames, as long as a thrown piece lives.
    std::vector<VXSPRITEFRAME> frames(24);
    std::vector<VXSPRITEMOTION> motions(3);
    for (int m = 0; m < 3; ++m) {
        motions[m].nFrameCount = 8;
        motions[m].fDelay = 1;
        // Each motion points into the shared frame list: motion 0 starts at frame 0, motion 1 at
        // 8, motion 2 at 16. The list must not be resized after this, or the pointers would
        // dangle.
        motions[m].pFrame = &frames[static_cast<size_t>(m) * 8];
    }
    VXSPRITE rubbleSprite{};
    rubbleSprite.pMotion = motions.data();
    rubbleSprite.nSprCount = 3;
    CXSprite bank;
    // The bank is looked up by sprite number. Every entry but 621 stays null, so only the rubble
    // has a picture here.
    bank.m_pvXSpriteIndex.assign(700, nullptr);
    bank.m_pvXSpriteIndex[621] = &rubbleSprite;
    CXRender2D::m_pSpriteBank = &bank;
    CXPlayer* foe = AddAttacker(9, 1);
    std::srand(1); // its rubble starts on the first frame of its motion (on the last, it goes as that ends)
    Hit(m_pBase, foe);
    const std::vector<CXFx*> own = Named("Enemy27_Boom01");
    ASSERT_EQ(own.size(), 1u);
    std::vector<CXFx*> rubble;
    for (CXFx* f : Made<CXFx>(619))
        if (f->GetNameID() == CXFx::NAME_NONE && f->m_bHoldLastFrame) rubble.push_back(f); // not a smoke puff
    ASSERT_EQ(rubble.size(), 1u);
    struct Piece {
        const char* what;
        // A link instead of a plain pointer, so that the test can ask after the four frames
        // whether the piece is still there.
        CXObjLink link;
        PVRTVec3 at;
    };
    Piece pieces[] = {{"own piece", own[0], own[0]->m_vTransform}, {"rubble", rubble[0], rubble[0]->m_vTransform}};
    for (int i = 0; i < 4; ++i)
        Frame();
    for (const Piece& p : pieces) {
        const auto* fx = p.link.As<CXFx>();
        ASSERT_NE(fx, nullptr) << p.what;
        // Screen y grows downward, so a piece that rises has a smaller y.
        EXPECT_LT(fx->m_vTransform.y, p.at.y - 20) << p.what << " up";
        // The piece may fly to either side, so only the distance counts.
        EXPECT_GE(std::fabs(fx->m_vTransform.x - p.at.x), 12) << p.what << " out";
    }
    // The sprite, its motions and the bank are locals of this test. The objects that may point to
    // them must go first, and the shared bank pointer is cleared before the bank itself ends.
    m_manager.Release();
    CXRender2D::m_pSpriteBank = nullptr;
}

TEST_F(BoxHitTest, EnemyBasesTakeNoDamageInWaveModesAndTimedStages) {
    CXPlayer* hero = AddAttacker(10, 100);
    struct Case {
        int iMode, iStageType, bLoses;
    };
    // Modes 3, 4 and 7 protect the enemy base with stage type 0 already. In mode 0 the stage types
    // 1, 5 and 12 do, while the same type 5 in mode 1 lets the hit through.
    const Case cases[] = {{3, 0, 0}, {4, 0, 0}, {7, 0, 0}, {0, 5, 0}, {0, 1, 0}, {0, 12, 0}, {1, 5, 1}, {0, 0, 1}};
    for (const Case& c : cases) {
        m_world.iGameMode = c.iMode;
        m_world.iStageType = c.iStageType;
        const int64_t before = m_pEnemy->m_fHP;
        Hit(m_pEnemy, hero);
        EXPECT_EQ(before != m_pEnemy->m_fHP, c.bLoses != 0) << c.iMode << "/" << c.iStageType;
    }
    // With this switch on, a stage of type 12 no longer protects the enemy base.
    m_world.iStage12Switch = 1;
    m_world.iGameMode = 0;
    m_world.iStageType = 12;
    const int64_t before = m_pEnemy->m_fHP;
    Hit(m_pEnemy, hero);
    EXPECT_LT(m_pEnemy->m_fHP, before);
}

TEST_F(BoxHitTest, BasesOfAnEndedSideTakeNoHits) {
    CXPlayer* hero = AddAttacker(10, 100);
    CXPlayer* foe = AddAttacker(9, 100);
    m_world.iGameOver = 1;
    Hit(m_pEnemy, hero);
    EXPECT_EQ(m_pEnemy->m_fHP, 10000);
    // An ignored hit does not start the enemy base's hit tick either.
    EXPECT_EQ(m_world.m_iEnemyBaseHitTick, 0);
    m_world.iGameOver = 0;
    m_world.iStageClear = 1;
    Hit(m_pBase, foe);
    EXPECT_EQ(m_pBase->m_fHP, 10000);
    // The stage is set back to running first, so that only the base energy can be what stops the
    // next hit.
    m_world.iStageClear = 0;
    m_world.iBaseEnergy = 1;
    Hit(m_pBase, foe);
    EXPECT_EQ(m_pBase->m_fHP, 10000);
}

TEST_F(BoxHitTest, RewardForADestroyedBaseIsLimitedByTheSideCapacity) {
    CXPlayer* hero = AddAttacker(10, 100);
    m_world.m_fEarnLVPlayer = 10; // rate 2 x (1 + 0) x 10 = 20: earn = full HP x 0.045
    // Slots 0, 2 and 4 belong to the player's side, and each receives the reward on its own. Slot
    // 1 is an enemy slot and must stay at 0.
    for (int i : {0, 2, 4}) {
        m_world.m_XBattleGAS[i][XBattleWorld::GAS_CAPACITY] = 5000;
        m_world.m_XBattleGAS[i][XBattleWorld::GAS_AMOUNT] = 0;
    }
    // Below the reward of 1567.5, so this slot fills to its capacity of 1000 and the rest is lost.
    m_world.m_XBattleGAS[4][XBattleWorld::GAS_CAPACITY] = 1000;
    m_pBase->m_iBoxLevel = 10; // limit = 0.3 x 5000 = 1500
    // The share grows with the rate as 0.025 + rate / 1000, here 0.045. 100000 x 0.045 = 4500 is
    // well over the limit of 1500, and of what lies beyond the limit only a small part is added.
    m_pEnemy->m_fHPMax = 100000;
    m_pEnemy->m_fHP = 1;
    Hit(m_pEnemy, hero);
    // 4500 > 1500: 1500 + 1500 x 0.045.
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT], 1567.5f);
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[2][XBattleWorld::GAS_AMOUNT], 1567.5f);
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[4][XBattleWorld::GAS_AMOUNT], 1000.0f);
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[1][XBattleWorld::GAS_AMOUNT], 0.0f);
    // The base stays, hidden, disabled and kept.
    EXPECT_FALSE(m_pEnemy->IsDeactive());
    EXPECT_EQ(m_pEnemy->m_bDraw, 0);
    EXPECT_EQ(m_pEnemy->m_bEnable, 0);
    EXPECT_EQ(m_pEnemy->m_bKeepOnRemove, 0);
    EXPECT_EQ(m_world.iStageClear, 1);
}

// The receiving side's reward level and bonus percent, with the versus stage's factor 1 + 5 x stage.
TEST_F(BoxHitTest, RewardForADestroyedBaseTakesTheVersusStageAndTheReceiversBonus) {
    struct Case {
        bool bPlayerReceives;
        float fAmount;
    };
    m_world.m_iBattleSelectedStage = 1;
    m_world.m_fEarnLVPlayer = 1;  // rate 2 x 6 x 1 = 12: earn = 10000 x 0.037 = 370
    m_world.m_fEarnRatePlayer = 10; // + 10 %
    m_world.m_fEarnLVEnemy = 2;   // rate 24: earn = 10000 x 0.049 = 490, no bonus
    // The player's bonus lifts 370 by a tenth to 407. The enemy's 490 stays as it is, because the
    // bonus is kept for the player alone.
    for (const Case c : {Case{true, 407}, Case{false, 490}}) {
        // A set stage clear flag would make the player's base ignore the hit of the second case.
        m_world.iStageClear = m_world.iGameOver = 0; // the first destruction ends the battle
        // All six slots are emptied, so the reward of the first case does not show up in the
        // second.
        for (int i = 0; i < 6; ++i) {
            m_world.m_XBattleGAS[i][XBattleWorld::GAS_CAPACITY] = 5000;
            m_world.m_XBattleGAS[i][XBattleWorld::GAS_AMOUNT] = 0;
        }
        CXBox* victim = c.bPlayerReceives ? m_pEnemy : m_pBase;
        victim->m_fHPMax = 10000;
        victim->m_fHP = 1;
        Hit(victim, AddAttacker(c.bPlayerReceives ? 10 : 9, 100));
        const int receiver = c.bPlayerReceives ? 0 : 1;
        EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[receiver][XBattleWorld::GAS_AMOUNT], c.fAmount) << c.bPlayerReceives;
        EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[1 - receiver][XBattleWorld::GAS_AMOUNT], 0.0f) << c.bPlayerReceives;
    }
}

TEST_F(BoxHitTest, HPIsReducedInDoubleAboveTwoToTheTwentyFour) {
    CXPlayer* hero = AddAttacker(10, 3);
    m_pEnemy->m_fHPMax = 100000000;
    // One above 2^24, the first whole number a float cannot hold. In float it would become
    // 16777216 and end at 16777213; in double the 3 comes off exactly.
    m_pEnemy->m_fHP = 16777217;
    Hit(m_pEnemy, hero);
    EXPECT_EQ(m_pEnemy->m_fHP, 16777214);
}

TEST_F(BoxHitTest, ItemEffectWordsAndTipsOfTheBases) {
    auto* shot = static_cast<CXShoot*>(Make(426, -1));
    shot->SetName("eShoot-ID_SPRITE_LIGHTNING");
    shot->m_fAP = 10;
    m_manager.OBM_ListAddProc();
    m_world.iBaseEnergy = 1; // the enemy's lightning goes through the protection
    int saved = 0;
    m_world.fnSaveOptionsExt = [&] { ++saved; };
    Hit(m_pBase, shot);
    EXPECT_EQ(m_pBase->m_fHP, 9990);
    // 1 is the first tick of the lightning timer, which the box's check step then counts on.
    EXPECT_FLOAT_EQ(m_world.m_XBattleGAS[0][XBattleWorld::GAS_LIGHTNING], 1.0f);
    EXPECT_EQ(m_world.m_iHintKind, 6);
    EXPECT_EQ(m_world.iLightningTips, 1);
    EXPECT_EQ(saved, 1);
}

TEST_F(BoxHitTest, DestroyedHydrantSpraysFromTheGroundLine) {
    CXPlayer* hero = AddAttacker(10, 100);
    // The box hangs 228 above the ground line at 1728, so a spray that started at the box's own
    // height would be told apart.
    CXBox* b = AddBox(444, 2000, 1500);
    b->m_bHitDebris = 1;
    Frame();
    b->m_fHP = 50;
    Hit(b, hero);
    EXPECT_TRUE(b->IsDeactive());
    std::vector<CXShoot*> shots = Made<CXShoot>(425);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shots[0]->GetCompareName("Shoot_FireHydrant"));
    EXPECT_EQ(shots[0]->m_fAP, 10);
    EXPECT_EQ(shots[0]->m_fHP, static_cast<int64_t>(CXShoot::GetBattleShootRateHP(10, 1)));
    EXPECT_FLOAT_EQ(shots[0]->m_vTransform.y, 1728);
    // The spray belongs to whoever destroyed the hydrant, not to the hydrant.
    EXPECT_EQ(shots[0]->GetOwner(), hero);
    // The spray strikes as the box's shot, not as its owner's: the victim shows its bar and takes the
    // box-shot push.
    CXPlayer* foe = AddAttacker(9, 100, 2100);
    foe->SetMotion(1);
    int res = 0;
    foe->SetPlayerHits(shots[0], -1, res);
    EXPECT_EQ(foe->m_bShowHPBar, 1);
    EXPECT_EQ(res, 32);
}

TEST_F(BoxHitTest, DropBoxGivesItsItemToTheEnemyOrDropsNothingForABaseShot) {
    CXPlayer* foe = AddAttacker(9, 100);
    int given = -1;
    // The callback receives the item when the enemy side destroys the box, so nothing has to lie
    // on the ground to be picked up.
    m_world.fnSetEnemyItems = [&](int k) { given = k; };
    CXBox* b = AddBox(444, 2000, 1500);
    Frame();
    b->m_iBoxType = CXBox::ID_TYPE_BOX_ITEM_SHEET;
    b->m_bHitDebris = 1;
    b->m_iTypeSwap = 659;
    b->m_fHP = 1;
    Hit(b, foe);
    EXPECT_EQ(given, 5);
    CXBox* c = AddBox(445, 2500, 1500);
    Frame();
    c->m_iBoxType = CXBox::ID_TYPE_BOX_ITEM_SHEET;
    c->m_bHitDebris = 1;
    c->m_iTypeSwap = 659;
    c->m_fHP = 1;
    // Cleared, as the 5 of the first box would otherwise still stand here and hide whether the
    // callback ran again.
    given = -1;
    Hit(c, m_pEnemy); // a base's own attack (group 7)
    EXPECT_EQ(given, -1);
    EXPECT_TRUE(Made(659).empty());
}

TEST_F(BoxHitTest, ResetTargetAPCapsByCreatorAndMaximum) {
    auto* shot = static_cast<CXShoot*>(Make(426, -1));
    m_manager.OBM_ListAddProc();
    shot->m_iCreatorGroup = 7;
    float fAP = 5000;
    m_pBase->ResetTargetAP(fAP, shot, nullptr);
    EXPECT_FLOAT_EQ(fAP, 10); // a tenth of a percent of 10000
    shot->m_iCreatorGroup = 9;
    // The method changes the value it is given, so the 5000 is set anew.
    fAP = 5000;
    m_pBase->m_fDamageMax = 300;
    m_pBase->ResetTargetAP(fAP, shot, nullptr);
    EXPECT_FLOAT_EQ(fAP, 300);
}

TEST_F(BoxHitTest, BasePartsSwitchAtFortyFiveTwentyAndZeroPercent) {
    _MyBitmap picture{};
    m_pBase->CreateModule(6);
    for (int i = 0; i < 6; ++i) {
        m_pBase->m_pXModule[i].pBitmap = &picture;
        m_pBase->m_pXModule[i].bDisable = i >= 3;
    }
    // One character for each slot from 0 to 5: o for a part that shows, - for a hidden one.
    const auto Shown = [&] {
        std::string s;
        for (int i = 0; i < 6; ++i)
            s += m_pBase->m_pXModule[i].bDisable ? '-' : 'o';
        return s;
    };
    m_pBase->m_fHP = 5000;
    m_pBase->SetBoxDestroyPartsHP(0);
    EXPECT_EQ(Shown(), "ooo---");
    // 44 % is just under the 45 % limit, so slots 0-2 give way to slots 3-5.
    m_pBase->m_fHP = 4400;
    m_pBase->SetBoxDestroyPartsHP(0);
    EXPECT_EQ(Shown(), "---ooo");
    m_pBase->m_fHP = 1500; // the 20 % event: once
    m_pBase->SetBoxDestroyPartsHP(0);
    // At 15 % only one pair changes: slot 0 comes back and slot 3 goes. The flag below records
    // that this has happened, and it keeps the next call at the same HP from switching or breaking
    // anything.
    EXPECT_EQ(Shown(), "o---oo");
    EXPECT_EQ(m_pBase->m_bPartsDestroyed, 1);
    const size_t before = Made<CXFx>(619).size();
    m_pBase->SetBoxDestroyPartsHP(0); // nothing switches, no break
    EXPECT_EQ(Made<CXFx>(619).size(), before);
    m_pBase->m_fHP = 0;
    m_pBase->SetBoxDestroyPartsHP(0);
    EXPECT_EQ(Shown(), "ooo---"); // slot 5 shown: 0-2 back, 3-5 hidden
    // The picture is a local of this test, so the slots let go of it before it ends and the base
    // is released.
    for (int i = 0; i < 6; ++i)
        m_pBase->m_pXModule[i].pBitmap = nullptr;
}

TEST_F(BoxHitTest, ItemBoxThrowsItsCarriedItemNamedByItsDropWords) {
    CXPlayer* hero = AddAttacker(10, 100);
    VXSPRITE item{};
    m_world.fnFindItemSprite = [&item](int id) { return id == 650 ? &item : nullptr; };
    struct Case {
        int iDropValue, iDropLife;
        const char* szName;
    };
    // The first word alone tells the plain item from the other two; when it is 1, the second word
    // picks between them.
    const Case cases[] = {{0, 0, "BoxItem_Item01"}, {1, 0, "Enemy21_Boom03"}, {1, 1, "BoxItem_Weapon01"}};
    for (const Case& c : cases) {
        CXBox* b = AddBox(444, 2000, 1500);
        Frame();
        b->m_iBoxType = CXBox::ID_TYPE_BOX_ITEM_SPRITE;
        b->m_bHitDebris = 1;
        b->m_iTypeSwap = 650;
        b->m_iDropValue = c.iDropValue;
        b->m_iDropLife = c.iDropLife;
        b->m_vScale = PVRTVec3(1, 1, 1);
        b->m_fHP = 1;
        Hit(b, hero);
        std::vector<CXFx*> made = Named(c.szName);
        ASSERT_EQ(made.size(), 1u) << c.szName;
        EXPECT_EQ(made[0]->m_pXSprite, &item);
        EXPECT_EQ(made[0]->m_iDropLife, 6000);
        // The item starts 45 to the right of the box and 125 above it: 2000 + 45 and 1500 - 125.
        EXPECT_FLOAT_EQ(made[0]->m_vTransform.x, 2045);
        EXPECT_FLOAT_EQ(made[0]->m_vTransform.y, 1375);
        // The thrown item holds a pointer to the local sprite, so it is removed, and a frame is
        // run, before the next case.
        made[0]->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
    }
}

TEST_F(BoxHitTest, PVPBasesCarryTheirSidesFlag) {
    m_world.iGameMode = 1;
    std::vector<XGameUploadDatas> sides(6);
    sides[1].iNation = 3;
    sides[1].strNickname = "Ivo";
    m_world.pSideDatas = sides.data();
    // The two bases of SetUp had their first frame before the mode was set to 1, so this new one
    // is the only base with a flag. Its index 1 picks the entry of the side data that is shown.
    CXBox* e = AddBase(540, 1, 6000);
    Frame();
    std::vector<CXFx*> flags = Named("Fx_Particle_Nation");
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0]->GetOwner(), e);
    EXPECT_EQ(flags[0]->m_strFontTitle, "Ivo");
    EXPECT_FLOAT_EQ(flags[0]->m_vLinkOffset.x, 80); // the enemy base faces -x
}

} // namespace
