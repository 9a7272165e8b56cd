// The battle item: its gauge and counters, its drawing, and the player-side use decision (touch, automatic
// tactics, forced uses by the hit code, refusals and gates).
#include "ItemsFixture.h"

#include "battle/objects/CXItem.h"
#include "stage/CXGameUIStage.h"

#include <GLES2/gl2.h>

#include <algorithm>

using namespace items_test;

namespace {

class ItemTest : public ItemsTest {
protected:
    // The sum of the colour bytes in a square around a screen point, drawn on a black frame.
    long Ink(float x, float y, int r = 20) {
        long sum = 0;
        for (int dy = -r; dy <= r; dy += 2)
            for (int dx = -r; dx <= r; dx += 2) {
                const auto p = m_gl.Pixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
                sum += p[0] + p[1] + p[2];
            }
        return sum;
    }
    long DrawnInk(float x, float y) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ItemFrame();
        return Ink(x, y);
    }
    XBattleGAS& Side(int s) { return Scene().m_XBattleGAS[s]; }
};

TEST_F(ItemTest, CoverOnlyWhileTheGaugeCharges) {
    ASSERT_TRUE(m_gl.Ok());
    Base(0);
    CXGameUIItem* item = Item(CXGameUIItem::ID_TYPE_METEOR);
    item->m_XCoolTime.fFullHP = 750;
    item->m_XCoolTime.fHP = 750;
    const long full = DrawnInk(956, 45);
    EXPECT_GT(full, 0) << "the icon is drawn at the first slot";
    item->m_XCoolTime.fFullHP = 0;
    item->m_XCoolTime.fHP = 0;
    EXPECT_EQ(DrawnInk(956, 45), full) << "no gauge, no cover";
    item->m_XCoolTime.fFullHP = 750;
    item->m_XCoolTime.fHP = 100;
    EXPECT_NE(DrawnInk(956, 45), full) << "a charging gauge is covered";
}

TEST_F(ItemTest, GaugeFrozenWhileTheOwnSideIsHeld) {
    struct Case {
        int32_t XBattleGAS::*word;
    };
    for (Case c : {Case{&XBattleGAS::m_iHalt}, Case{&XBattleGAS::m_iStunTick}, Case{&XBattleGAS::m_iNotReady}}) {
        CXGameUIItem item;
        item.m_XCoolTime.fFullHP = 10;
        item.m_XCoolTime.fRate = 1;
        Side(0).*c.word = 1;
        item.OnCheck();
        EXPECT_FLOAT_EQ(item.m_XCoolTime.fHP, 0);
        Side(0).*c.word = 0;
        item.OnCheck();
        EXPECT_FLOAT_EQ(item.m_XCoolTime.fHP, 1);
        // The other side's hold does not touch it; the charge stops at full.
        Side(1).*c.word = 1;
        for (int i = 0; i < 20; ++i)
            item.OnCheck();
        EXPECT_FLOAT_EQ(item.m_XCoolTime.fHP, 10);
        Side(1).*c.word = 0;
    }
}

TEST_F(ItemTest, TextsOfUsesAndCountDown) {
    struct Case {
        int64_t uses;
        float price;
        const char* text;
    };
    for (Case c : {Case{1, 0, ""}, {2, 0, "2"}, {1234, 0, "1,234"}, {3, 150, ""}}) {
        CXGameUIItem item;
        item.m_iUseCount = c.uses;
        item.m_fBattleGAS = c.price;
        EXPECT_EQ(item.GetUseCountText(), c.text) << c.uses;
    }
    CXGameUIItem count;
    count.m_iType = CXGameUIItem::ID_TYPE_NUCLEARBOMB_COUNTDOWN;
    EXPECT_EQ(count.GetCountDownSeconds(), 10);
    for (int i = 0; i < 400; ++i)
        count.OnCheck();
    EXPECT_EQ(count.m_iCountDown, 0);
    EXPECT_EQ(count.GetCountDownSeconds(), 0);
}

TEST_F(ItemTest, BombWithoutItsBaseKeepsItsSlotUndrawn) {
    ASSERT_TRUE(m_gl.Ok());
    Params().m_iGameMode = 3; // in the versus modes a bomb without its base goes at once
    CXGameUIItem* bomb = Item(CXGameUIItem::ID_TYPE_NUCLEARBOMB);
    CXGameUIItem* heal = Item(CXGameUIItem::ID_TYPE_HEAL);
    EXPECT_EQ(DrawnInk(956, 45), 0);
    EXPECT_FLOAT_EQ(bomb->m_vPos.x, 956);
    EXPECT_FLOAT_EQ(heal->m_vPos.x, 886);
    EXPECT_GT(Ink(886, 45), 0);
    Base(0);
    EXPECT_GT(DrawnInk(956, 45), 0);
}

// ---- The use decision ----

class DecisionTest : public ItemTest {
protected:
    DecisionTest() {
        Params().m_iGameMode = 3; // no crowd rule, automatic rules allowed
        m_pBase = Base(0);
        Base(1);
    }
    // Whether a used-up item has left the player's list (its last use deletes it).
    bool Gone(const CXGameUIItem* item) {
        const auto& list = Items().m_listItem[0];
        return std::find(list.begin(), list.end(), item) == list.end();
    }
    // Frames of the item layer; the uses the item made.
    int64_t Run(CXGameUIItem* item, int frames) {
        const int64_t before = item->m_iUseCount;
        for (int i = 0; i < frames; ++i) {
            ItemFrame();
            if (Gone(item)) return before;
        }
        return before - item->m_iUseCount;
    }
    void TapItem(CXGameUIItem* item) {
        ItemFrame(); // placed in the row
        Tap(item->m_vPos.x, item->m_vPos.y);
    }
    CXBox* m_pBase = nullptr;
};

TEST_F(DecisionTest, AutomaticGatesOfTwentyFramesAndThirtyPerCent) {
    m_world.bAutoToggle = 1;
    CXGameUIItem* item = Item(21); // decided "use" by every rule
    item->m_iUseCount = 1000;
    EXPECT_EQ(Run(item, 20), 0) << "nothing in the first 20 frames";
    const int64_t uses = Run(item, 300);
    EXPECT_GT(uses, 300 * 60 / 100);
    EXPECT_LT(uses, 300 * 80 / 100);
}

TEST_F(DecisionTest, HealByHandCountsEveryUnitAutomaticOnlyTheHurt) {
    CXPlayer* unit = Unit(10, 800);
    CXGameUIItem* heal = Item(CXGameUIItem::ID_TYPE_HEAL);
    heal->m_iUseCount = 5;
    m_world.bAutoToggle = 1;
    EXPECT_EQ(Run(heal, 60), 0) << "no unit at half HP";
    TapItem(heal);
    EXPECT_EQ(heal->m_iUseCount, 4) << "a touch heals whoever lives";
    unit->m_fHP = 500;
    EXPECT_GT(Run(heal, 60), 0);
}

TEST_F(DecisionTest, RefusalNotices) {
    struct Case {
        int type;
        bool stimpacked, enemies;
        int notice;
    };
    for (Case c : {Case{CXGameUIItem::ID_TYPE_SHIELD, true, true, 11}, {CXGameUIItem::ID_TYPE_ZOMBIEBOMB, false, false, 8},
                   {CXGameUIItem::ID_TYPE_FREEZE, false, false, 8}, {CXGameUIItem::ID_TYPE_HEAL, false, false, 0}}) {
        CXPlayer* unit = Unit(10);
        unit->m_iStimpack = c.stimpacked;
        CXPlayer* enemy = c.enemies ? Unit(9) : nullptr;
        Scene().m_iHintKind = Scene().m_iTipTick = 0;
        CXGameUIItem* item = Item(c.type);
        TapItem(item);
        EXPECT_EQ(Scene().m_iHintKind, c.notice) << c.type;
        EXPECT_EQ(Gone(item), c.notice == 0) << c.type;
        EXPECT_EQ(Scene().m_iTipTick != 0, c.notice != 0) << c.type;
        Items().Release();
        unit->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        if (enemy) enemy->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
        m_manager.m_vPlayerUnits.clear();
        m_manager.m_vEnemyUnits.clear();
    }
}

TEST_F(DecisionTest, ARagedUnitRunsItsBoostOutAndCountsForTheNextRage) {
    CXPlayer* unit = Unit(10, 800);
    CXGameUIItem* rage = Item(CXGameUIItem::ID_TYPE_RAGE);
    rage->m_iUseCount = 5;
    TapItem(rage);
    ASSERT_EQ(rage->m_iUseCount, 4);
    EXPECT_EQ(unit->m_iBoostTick, 1);
    m_world.bAutoToggle = 1;
    EXPECT_EQ(Run(rage, 60), 0) << "a unit with a running boost is not counted";
    // The unit's own frames count the boost up to its length, then end it.
    int frames = 0;
    while (unit->m_iBoostTick != 0 && frames < 1000) {
        ASSERT_EQ(unit->m_iBoostTick, frames + 1);
        m_manager.OnTransform();
        ++frames;
    }
    EXPECT_EQ(frames, 450) << "the boost runs from 1 to its length 450, then ends";
    EXPECT_GT(Run(rage, 60), 0) << "once its boost has run out the unit counts again";
}

TEST_F(DecisionTest, ATouchedRageCountsTheEffectsBesideTheUnitsAndShots) {
    // No unit and no shot on the field: a rage is refused with notice 9.
    CXGameUIItem* rage = Item(CXGameUIItem::ID_TYPE_RAGE);
    TapItem(rage);
    EXPECT_FALSE(Gone(rage));
    EXPECT_EQ(Scene().m_iHintKind, 9);
    // A live effect with HP (a strike's effect object) is enough for the touch.
    auto* fx = dynamic_cast<CXPlayer*>(CXCreateObj::Set(619));
    ASSERT_NE(fx, nullptr);
    fx->m_fHP = fx->m_fHPMax = 100;
    m_manager.OBM_ListAddProc();
    ASSERT_EQ(fx->m_iGroup, 13);
    Scene().m_iHintKind = 0;
    TapItem(rage);
    EXPECT_TRUE(Gone(rage));
    EXPECT_EQ(Scene().m_iHintKind, 0);
}

TEST_F(DecisionTest, StimpackAndCoolingTimeExcludeEachOther) {
    Unit(10);
    Side(0).m_iCoolingTick = 1;
    CXGameUIItem* stim = Item(CXGameUIItem::ID_TYPE_STIMPACKS);
    TapItem(stim);
    EXPECT_FALSE(Gone(stim)) << "no stimpack while the cooling time runs";
    Side(0).m_iCoolingTick = 0;
    Side(0).m_iStunTick = 1;
    CXGameUIItem* cool = Item(CXGameUIItem::ID_TYPE_COOLINGTIME);
    TapItem(cool);
    EXPECT_FALSE(Gone(cool));
    EXPECT_EQ(Scene().m_iHintKind, 5);
    Side(0).m_iStunTick = 0;
    TapItem(stim);
    EXPECT_TRUE(Gone(stim));
}

TEST_F(DecisionTest, ForbiddingQuestStopsOnlyTheAutomaticUse) {
    for (int type = 1; type <= 13; ++type) EXPECT_GT(CXGameUIItem::GetForbiddingQuest(type), 6) << type;
    Unit(10, 400);
    m_world.bAutoToggle = 1;
    m_ui.m_pXGameUIStage->m_XStageQuest.iType = 7;
    CXGameUIItem* heal = Item(CXGameUIItem::ID_TYPE_HEAL);
    heal->m_iUseCount = 2;
    EXPECT_EQ(Run(heal, 80), 0);
    TapItem(heal);
    EXPECT_EQ(heal->m_iUseCount, 1);
    m_ui.m_pXGameUIStage->m_XStageQuest.iType = 8; // another item's quest
    EXPECT_EQ(Run(heal, 80), 1);
}

TEST_F(DecisionTest, NuclearBombAndItsCountDown) {
    Unit(9);
    m_world.bAutoToggle = 1;
    CXGameUIItem* bomb = Item(CXGameUIItem::ID_TYPE_NUCLEARBOMB);
    EXPECT_EQ(Run(bomb, 80), 0) << "never automatic";
    CXGameUIItem* count = Item(CXGameUIItem::ID_TYPE_NUCLEARBOMB_COUNTDOWN);
    count->m_bSlot = 0;
    count->m_vPos = PVRTVec3(668, 220, 0);
    m_world.bAutoToggle = 0;
    TapItem(bomb);
    EXPECT_FALSE(Gone(bomb)) << "a second bomb waits for the countdown";
    EXPECT_EQ(Items().m_iCurrentID, 7);
    TapItem(count);
    EXPECT_TRUE(Gone(count)) << "a touch detonates the countdown";
    CXGameUIItem* late = Item(CXGameUIItem::ID_TYPE_NUCLEARBOMB_COUNTDOWN);
    late->m_bSlot = 0;
    late->m_iCountDown = 1;
    ItemFrame();
    ItemFrame();
    EXPECT_TRUE(Gone(late)) << "a finished countdown goes at once";
}

// With automatic play on, an air fighter picked up on the field (used below half the base's HP) waits for
// the window that a hit on the player's base opens: with the base at 40 % it stays unused until the hit.
TEST_F(DecisionTest, AnAutomaticBaseItemIsUsedOnlyWhileTheBasesHitWindowRuns) {
    m_world.bAutoToggle = 1;
    m_pBase->m_fHP = 400;
    CXPlayer* foe = Unit(9);
    CXCreateObj::Set(666)->OnSendMessage(CXObj::MSG_HIT, nullptr); // the air fighter's pick-up, taken
    CXGameUIItem* fighter = Items().FindItem(0, CXGameUIItem::ID_TYPE_AIRFIGHTER);
    ASSERT_NE(fighter, nullptr);
    struct Row {
        bool hit, used;
    };
    for (Row r : {Row{false, false}, Row{true, true}}) {
        if (r.hit) m_pBase->OnSendMessage(CXObj::MSG_HIT, foe);
        ASSERT_EQ(Scene().m_iBaseHitTick != 0, r.hit) << "the window is the base's own";
        ASSERT_GT(m_pBase->m_fHP, 0);
        EXPECT_EQ(Run(fighter, 90) > 0, r.used) << "hit " << r.hit;
    }
}

TEST_F(DecisionTest, ForcedUsesOfTheHitCode) {
    m_world.bAutoToggle = 1;
    Unit(10);
    Unit(9);
    CXGameUIItem* shield = Item(CXGameUIItem::ID_TYPE_SHIELD);
    shield->m_iUseCount = 3;
    CXGameUIItem* baseShield = Item(CXGameUIItem::ID_TYPE_BASESHIELD);
    baseShield->m_iUseCount = 3;
    ItemFrame();
    // A unit hit: the first shield item runs once, forced, and stays usable.
    ASSERT_EQ(m_world.vSideItems[0].size(), 2u);
    XBattleWorld::XSideItem unitHit = m_world.vSideItems[0][0];
    m_world.fnMoveSideItem(0, unitHit);
    EXPECT_EQ(shield->m_iUseCount, 2);
    EXPECT_EQ(shield->m_bForceUse, 0);
    EXPECT_EQ(shield->m_bUsed, 0);
    // The decision arms the automatic shield; the shield it applied disarms it again.
    EXPECT_EQ(Items().m_bAutoItemPlayer[CXGameUIItemManager::ID_COUNTITEM_SHIELD], 0);
    EXPECT_EQ(static_cast<CXPlayer*>(m_manager.m_listObj[10].front())->m_bItemShield, 1);
    // A base hit below 30 %: the base's hit code forces the base shield through the world's mirror and
    // marks the entry used there; the item takes no further use.
    m_pBase->m_fHP = 250;
    XBattleWorld::XSideItem baseHit = m_world.vSideItems[0][1];
    ASSERT_EQ(baseHit.iKind, CXGameUIItem::ID_TYPE_BASESHIELD);
    m_world.fnMoveSideItem(0, baseHit);
    m_world.vSideItems[0][1].bUsed = 1;
    EXPECT_EQ(baseShield->m_iUseCount, 2);
    ItemFrame();
    EXPECT_EQ(baseShield->m_bUsed, 1);
    EXPECT_EQ(Run(baseShield, 60), 0);
}

} // namespace
