// The item manager (versus rate tables, drop events, versus drops, the row, the enable test, the spirit
// id) and the cool-time gauges (row, end, slot timers).
#include "ItemsFixture.h"

#include "battle/objects/CXItem.h"
#include "state/CXFileIOGameExt.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include <algorithm>
#include <cstring>
#include <set>

using namespace items_test;

namespace {

using Button = CXGameUIBattleCreateButton;

// Adds two helpers to the item fixture: one queues a started drop event on the battle scene, the
// other counts the pick-ups lying on the field.
class ManagerTest : public ItemsTest {
protected:
    // A drop event of kind 31 (enemy side) or 32 (player side) that has started: chance 100, any unit.
    Button* DropEvent(int kind, int id, int count, float repeat = 0) {
        auto* b = new Button();
        b->m_iTypeBase = kind == 31 ? 1 : 0;
        b->m_iType = Button::ID_TYPE_GAMEPLAY;
        b->m_iID = kind;
        b->m_iStartTick = 1;
        b->m_iTick = 1;
        // This field carries the id of the thing to drop, 654 for instance, and not a number of
        // drops; that number goes into m_vIndexSaved.x below.
        b->m_iCount = id;
        // The position doubles as the drop condition: x is the chance in percent, y the unit type
        // filter and z the HP threshold, where 0 leaves the last two unset.
        b->m_vPos = PVRTVec3(100, 0, 0);
        b->m_vIndexSaved = PVRTVec3(static_cast<float>(count), 0, repeat);
        b->m_iProduced = count;
        (kind == 31 ? Scene().m_vBattleCreateEnemy : Scene().m_vBattleCreateButton).push_back(b);
        return b;
    }
    // The add step runs first so that pick-ups created since the last frame are already in list 8.
    // Nothing is removed, so the result accumulates over a test.
    int PickUps(int type) {
        m_manager.OBM_ListAddProc();
        return static_cast<int>(std::count_if(m_manager.m_listObj[8].begin(), m_manager.m_listObj[8].end(),
                                              [type](CXObj* o) { return o->m_iType == type; }));
    }
};

TEST_F(ManagerTest, VersusRateTablesTakeAVariantAndEachPoolTimeOnce) {
    std::srand(5);
    Items().InitializeItemsRate();
    for (const XItemsRate* table : {Items().m_pItemsRatePlayer, Items().m_pItemsRateEnemy}) {
        ASSERT_NE(table, nullptr);
        // The table does not say which variant it was rolled from, so it is found by comparing
        // rates and cool times. fTime stays out of the comparison because most kinds draw it from
        // the pool. -1 means that no variant matches.
        int variant = -1;
        for (int v = 0; v < CXGameUIItemManager::c_iRateVariants && variant < 0; ++v) {
            bool same = true;
            for (int k = 0; k < CXGameUIItemManager::c_iRateKinds; ++k)
                same = same && table[k].fRate == CXGameUIItemManager::c_XItemsRate[v][k].fRate &&
                       table[k].fCoolTime == CXGameUIItemManager::c_XItemsRate[v][k].fCoolTime;
            if (same) variant = v;
        }
        ASSERT_GE(variant, 0) << "the rates and cool times of one variant";
        // Declared per table: a time may appear once on the player's side and once on the enemy's,
        // but not twice on the same side.
        std::set<float> times;
        for (int k = 0; k < CXGameUIItemManager::c_iRateKinds; ++k) {
            const float t = table[k].fTime;
            // Kinds 7 to 10 keep the time written in their variant instead of drawing one from the
            // pool.
            if (k >= 7 && k <= 10) {
                EXPECT_FLOAT_EQ(t, CXGameUIItemManager::c_XItemsRate[variant][k].fTime) << k;
                continue;
            }
            // A zero marks a kind without a time; several kinds may have it, so it must not reach
            // the uniqueness check.
            if (t == 0) continue;
            EXPECT_TRUE(std::count(std::begin(CXGameUIItemManager::c_iItemsRateTime),
                                   std::end(CXGameUIItemManager::c_iItemsRateTime), static_cast<int>(t)))
                << k;
            EXPECT_TRUE(times.insert(t).second) << "time " << t << " used twice";
        }
    }
    // Outside the versus modes no table is built.
    CXGameUIItemManager other;
    Params().m_iGameMode = 0;
    other.InitializeItemsRate();
    EXPECT_EQ(other.m_pItemsRatePlayer, nullptr);
}

TEST_F(ManagerTest, KindWithoutCoolTimeDropsOnceASide) {
    Scene().m_iGameStartTick = 100;
    // The parentheses zero the arrays, so every kind except the one set below has rate 0 and
    // cannot drop by chance.
    Items().m_pItemsRatePlayer = new XItemsRate[16]();
    Items().m_pItemsRateEnemy = new XItemsRate[16]();
    Items().m_pItemsRatePlayer[0] = {100, 1, 0};
    Items().m_pItemsRateEnemy[1] = {100, 1, 0};
    Items().m_iTick = 1; // the tables are this test's
    CXPlayer* enemy = Unit(9);
    CXPlayer* player = Unit(10);
    Items().CreateEnemyItemsPVP(enemy);
    EXPECT_EQ(PickUps(654), 1);
    // The player-side call returns the created item or null, while the enemy-side call throws a
    // pick-up that has to be counted on the field.
    ASSERT_NE(Items().CreatePlayerItemsPVP(player), nullptr);
    // Leaves plenty of frames for a counter to run down, so the refusals that follow cannot be put
    // down to a short wait.
    for (int i = 0; i < 200; ++i)
        ItemFrame();
    Items().CreateEnemyItemsPVP(enemy);
    EXPECT_EQ(PickUps(654), 1) << "the kind's counter never returns to 0";
    EXPECT_EQ(Items().CreatePlayerItemsPVP(player), nullptr);
}

TEST_F(ManagerTest, DropEventCounts) {
    Params().m_iGameMode = 0;
    CXPlayer* enemy = Unit(9);
    CXPlayer* player = Unit(10);
    Button* pickUps = DropEvent(31, 654, 2);
    Button* items = DropEvent(32, 655, 2);
    // Five rounds exceed what either event may give, so a drop beyond the limit would show in the
    // counts.
    for (int i = 0; i < 5; ++i) {
        // After a drop the start tick may lie ahead of the event's tick; catching up makes the
        // event due again without running the frames between.
        pickUps->m_iTick = std::max(pickUps->m_iTick, pickUps->m_iStartTick);
        items->m_iTick = std::max(items->m_iTick, items->m_iStartTick);
        // The last argument tells a death (0) from a hit (1).
        Items().CreateEnemyItemsStage(enemy, 0);
        Items().CreatePlayerItemsStage(player, 0);
    }
    EXPECT_EQ(PickUps(654), 2) << "kind 31 with count 2";
    EXPECT_EQ(pickUps->m_iState, Button::ID_STATE_FINISHED);
    // A player unit's death pays the other side: the item goes straight into list 1, the enemy's.
    // The limits differ too, since count 2 gives three items here but two pick-ups for kind 31.
    EXPECT_EQ(Items().m_listItem[1].size(), 3u) << "kind 32 with count 2";
    EXPECT_EQ(items->m_iState, Button::ID_STATE_FINISHED);
    EXPECT_EQ(Items().m_listItem[1].front()->m_iType, CXGameUIItem::ID_TYPE_RAGE);
    // A hit drops only with a unit filter and an HP threshold.
    Button* onHit = DropEvent(31, 654, 0);
    // The new event still has filter and threshold 0, and the earlier kind-31 event is finished,
    // so the count has to stay at 2.
    Items().CreateEnemyItemsStage(enemy, 1);
    EXPECT_EQ(PickUps(654), 2);
    onHit->m_vPos = PVRTVec3(100, static_cast<float>(enemy->m_iType), 50);
    enemy->m_fHP = 500;
    Items().CreateEnemyItemsStage(enemy, 1);
    EXPECT_EQ(PickUps(654), 3);
}

TEST_F(ManagerTest, TheEnemyWeaponLevelOfTheStageRaisesThePlayerSidesDropChance) {
    // The seed makes the run repeatable. Even without it, 200 passes in a row at 91.8 % would come
    // up about 4 times in 100 million.
    std::srand(11);
    Params().m_iGameMode = 0;
    CXPlayer* player = Unit(10);
    // The stage the drops read: the scene's own, the one its battle sets up.
    CXGameUIStage& stage = *Scene().m_pXGameUIStage;
    // Drops at 90 %: level 0 makes it 91.8 %, the enemy level of a late stage (its number x 0.04, at least
    // 5 here) more than 100 %.
    auto drops = [&](int64_t stageIndex) {
        Params().m_iCurrentStage = stageIndex;
        // Recomputes the side stats for the stage index just set; without it the drops would still
        // read the levels of the previous stage.
        stage.OnSetInit();
        // The list keeps the items of earlier calls, so the result is the growth and not the size.
        const size_t before = Items().m_listItem[1].size();
        // One roll an event: an event whose roll failed would be rolled again at the next death.
        for (int i = 0; i < 200; ++i) {
            Button* b = DropEvent(32, 655, 0);
            b->m_vPos.x = 90;
            Items().CreatePlayerItemsStage(player, 0);
            // Start tick 0 takes the event out of play, whether it dropped or not, so the next
            // call rolls just the new event and 200 is the highest possible result.
            b->m_iStartTick = 0;
        }
        return Items().m_listItem[1].size() - before;
    };
    EXPECT_LT(drops(0), 200u) << "stage 1: the enemy weapon level is 0";
    // Has to be read before the next drops call, which sets the stats up again for stage 151.
    EXPECT_EQ(stage.m_XSideStat[1][11].fLV, 0);
    EXPECT_EQ(drops(150), 200u) << "stage 151: level 5 makes every roll pass";
    EXPECT_GE(stage.m_XSideStat[1][11].fLV, 5);
    // Had the roll used the player's level instead, the chance would have stayed at 91.8 % and 200
    // drops out of 200 would not be expected.
    EXPECT_EQ(stage.m_XSideStat[0][11].fLV, 0) << "the player's own level leaves the roll at 91.8 %";
}

TEST_F(ManagerTest, RowOfTenAndTheCampaignGate) {
    std::vector<CXGameUIItem*> row;
    for (int i = 0; i < 10; ++i)
        row.push_back(Item(CXGameUIItem::ID_TYPE_HEAL + i % 3));
    ItemFrame();
    for (int i = 0; i < 9; ++i) {
        // Slots run leftwards in steps of 70, from x 956 for the first item to 956 - 560 = 396 for
        // the ninth.
        EXPECT_FLOAT_EQ(row[i]->m_vPos.x, 956.0f - 70 * i) << i;
        EXPECT_FLOAT_EQ(row[i]->m_vPos.y, 45) << i;
    }
    // The tenth item wraps to the right end of a second row, 70 lower: 45 + 70 = 115.
    EXPECT_FLOAT_EQ(row[9]->m_vPos.x, 956);
    EXPECT_FLOAT_EQ(row[9]->m_vPos.y, 115);
    // A campaign before the first cleared stage steps and draws nothing.
    Params().m_iGameMode = 0;
    Game().fStage[Params().m_iCampaignSlot] = 0;
    // An unchanged tick after the next frame shows that the item was not stepped, which the
    // drawing alone could not tell.
    const uint32_t tick = row[0]->m_iTick;
    ItemFrame();
    EXPECT_EQ(row[0]->m_iTick, tick);
    EXPECT_EQ(Items().IsEnableItemUse(), 0);
    Game().fStage[Params().m_iCampaignSlot] = 1;
    EXPECT_EQ(Items().IsEnableItemUse(), 1);
}

TEST_F(ManagerTest, SpiritIdRules) {
    auto heroes = IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0];
    // The owned list holds zero-based hero indices, and low and high are the inclusive bounds of
    // the resulting id; they differ where the id is drawn at random.
    struct Case {
        int id;
        std::vector<int> owned;
        int low, high;
    };
    // A given id is stored plus one, so 3 becomes 4. Indices 54 and 56 are heroes 55 and 57: four
    // owned heroes would otherwise give 1 to 4, but this pair moves the range to 9 to 12.
    const Case cases[] = {
        {3, {0, 1, 2}, 4, 4},          // a given id is final
        {0, {5}, 1, 1},                // one owned hero: 1
        {0, {0, 4, 9}, 1, 3},          // 1..n, whichever heroes are owned
        {-2, {0, 1, 54, 56}, 9, 12},   // two of heroes 55-57 override
    };
    std::srand(9);
    for (const Case& c : cases) {
        for (auto& h : heroes) h.bOpen = 0;
        for (int i : c.owned) heroes[i].bOpen = 1;
        // A new manager for each case, because the id is fixed by the first call.
        CXGameUIItemManager m;
        m.SetItemSpiritID(c.id);
        EXPECT_GE(m.m_iSpiritID, c.low) << c.id;
        EXPECT_LE(m.m_iSpiritID, c.high) << c.id;
        const int first = m.m_iSpiritID;
        // If this second call were accepted the id would become 8.
        m.SetItemSpiritID(7);
        EXPECT_EQ(m.m_iSpiritID, first) << "chosen once";
    }
}

TEST_F(ManagerTest, ColonyAttackGivesTheEnemyEightItemsAndThrowsEightPickUps) {
    Params().m_iGameMode = 0;
    Params().m_iStageType = 6;
    Scene().CreateColonyItemAttack();
    EXPECT_TRUE(Items().m_listItem[1].empty()) << "no player base";
    Base(0);
    Params().m_iStageType = 0;
    Scene().CreateColonyItemAttack();
    EXPECT_TRUE(Items().m_listItem[1].empty()) << "another stage type";
    Params().m_iStageType = 6;
    Scene().CreateColonyItemAttack();
    ASSERT_EQ(Items().m_listItem[1].size(), 8u);
    // The items are expected in list order as types 1 to 8, each once.
    int type = 1;
    for (const CXGameUIItem* item : Items().m_listItem[1]) {
        EXPECT_EQ(item->m_iType, type);
        EXPECT_FLOAT_EQ(item->m_fPower, type == 1 || type == 6 || type == 7 ? 50 : 100) << type;
        ++type;
    }
    // The ids are the item types plus 653. Exactly one of each also shows that the two refused
    // calls above threw nothing, as the count covers the whole test.
    for (int id = 654; id <= 661; ++id) EXPECT_EQ(PickUps(id), 1) << id;
}

TEST_F(ManagerTest, BattleStartTakesTheSavedAutoPlayOption) {
    int32_t on = 1;
    // The option is a 32-bit word at byte 52 of the game record; memcpy writes it without needing
    // an aligned or typed pointer.
    std::memcpy(reinterpret_cast<unsigned char*>(&Game()) + 52, &on, sizeof on);
    Scene().FillBattleWorld();
    EXPECT_EQ(m_world.bAutoToggle, 1);
    // The second round shows that the option is copied both ways and not merely switched on.
    on = 0;
    std::memcpy(reinterpret_cast<unsigned char*>(&Game()) + 52, &on, sizeof on);
    Scene().FillBattleWorld();
    EXPECT_EQ(m_world.bAutoToggle, 0);
}

// ---- Cool-time gauges ----

CXGameUIItemCoolTime* Gauge(int side, int slot, float time, int unit = 1) {
    // The gauge is handed to the list by AppendGauge and deleted by the list's drawing once it has
    // ended, so a test must not use the pointer after that.
    auto* g = new CXGameUIItemCoolTime();
    g->m_iSide = side;
    g->m_iSlot = slot;
    g->m_iUnitID = unit;
    g->m_fScale = 0.8f;
    g->m_fTimeRate = 1;
    g->m_fTimeMax = time;
    return g;
}

TEST_F(ManagerTest, GaugeRowBySlotAndTheSlotTimers) {
    CXGameUIItemCoolTime* five = Gauge(0, 5, 100);
    CXGameUIItemCoolTime* one = Gauge(0, 1, 100);
    CXGameUIItemCoolTime* three = Gauge(0, 3, 100);
    // Added out of slot order on purpose: the row must sort by slot, and slots 1, 3 and 5 stand 64
    // apart with no gap for the empty ones.
    for (CXGameUIItemCoolTime* g : {five, one, three}) Gauges().AppendGauge(g);
    CXGameUIItemCoolTime* nine = Gauge(1, 9, 100);
    Gauges().AppendGauge(nine);
    ItemFrame();
    EXPECT_FLOAT_EQ(one->m_vPos.x, 504);
    EXPECT_FLOAT_EQ(three->m_vPos.x, 568);
    EXPECT_FLOAT_EQ(five->m_vPos.x, 632);
    EXPECT_FLOAT_EQ(one->m_vPos.y, 486);
    EXPECT_EQ(Gauges().m_iSlotTimeEnemy[7], 2) << "slot 9 counts as 7 (set, then one step)";
    // Seven zeros mean that the enemy gauge touched no timer besides entry 7.
    EXPECT_EQ(std::count(std::begin(Gauges().m_iSlotTimeEnemy), std::end(Gauges().m_iSlotTimeEnemy), 0), 7);
    EXPECT_EQ(Gauges().m_iSlotTimePlayer[1], 2);
}

TEST_F(ManagerTest, GaugeEndsOnItsLastStepAndClearsTheBoosters) {
    CXGameUIItemCoolTime* mine = Gauge(0, 0, 300, 751);
    Gauges().AppendGauge(mine);
    auto* button = new Button();
    button->m_iTypeBase = 1;
    button->m_iType = Button::ID_TYPE_UNIT;
    // Matches the unit id of the enemy gauge below; that match is how the gauge's end finds the
    // button whose booster it clears.
    button->m_iID = 752;
    button->m_bBooster = 1;
    Scene().m_vBattleCreateEnemy.push_back(button);
    Gauges().AppendGauge(Gauge(1, 2, 5, 752));
    // One step short of the 300 of the player's gauge, but far past the 5 of the enemy's, which
    // ends and is deleted within the loop.
    for (int i = 0; i < 299; ++i) {
        Gauges().OnTransform();
        Gauges().OnRender2D();
    }
    EXPECT_FALSE(mine->IsDeactive());
    EXPECT_EQ(button->m_bBooster, 0) << "the enemy gauge's end";
    EXPECT_EQ(Gauges().m_list[1].size(), 0u);
    Gauges().OnTransform();
    // The ended gauge can still be read here because deletion waits for OnRender2D.
    EXPECT_TRUE(mine->IsDeactive());
    EXPECT_FLOAT_EQ(mine->m_fTime / mine->m_fTimeMax, 1) << "a full cover on its last drawing";
    Gauges().OnTransform(); // stepped again before the draw: queued twice, deleted once
    Gauges().OnRender2D();
    EXPECT_TRUE(Gauges().m_list[0].empty());
}

} // namespace
