// The enemy side's item tactics and effects: the first-frame and 30 % skips, the crowd rule of the strike
// items, the meteor's waits and low-base rule, the lightning's blocks, the enemy's defence boxes with their
// overlays, the enemy freeze, and a seeded battle of enemy items that ends in a recorded state.
#include "ItemsFixture.h"

#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "render/CXSurface.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/ItemUse.h"

#include <string>
#include <vector>

using namespace items_test;

namespace {

// Runs the enemy's items frame by frame and watches their use counts to learn when each decides to
// act. Enemy gives an item so many uses that it cannot run out, and FirstUse reports the frame of
// the first use or -1, so a test can require both a use and the lack of one. Crowd, Bubble and
// hand-made ice blocks set up the situations the decisions react to. The enemy's decisions draw
// from rand, so tests that rely on a certain frame seed it just before the search.
class ItemEnemyTest : public ItemsTest {
protected:
    ItemEnemyTest() {
        MakeSingleton<CXGameUISingletons>();
        Params().m_iGameMode = 3;
        m_P = Base(0);
        m_E = Base(1);
        m_P->m_vTransform.x = 400;
        m_E->m_vTransform.x = 3000;
        Scene().m_iGameStartTick = 1000;
        Game().fStage[Params().m_iCampaignSlot] = 30; // campaign items need a cleared stage
    }
    ~ItemEnemyTest() override { DeleteSingleton<CXGameUISingletons>(); }

    // An enemy item with many uses, so that each use shows as one fewer.
    CXGameUIItem* Enemy(int type) {
        CXGameUIItem* i = Item(type, 1);
        i->m_iUseCount = 1000;
        return i;
    }
    // The frame of the first use within n frames (-1: none).
    int FirstUse(CXGameUIItem* item, int n) {
        // Frames are counted from this call, not from the item's first frame. The search stops at
        // the first use, so a later call on the same item goes on from there.
        const int64_t uses = item->m_iUseCount;
        for (int f = 0; f < n; ++f) {
            ItemFrame();
            m_manager.OBM_ListAddProc();
            if (item->m_iUseCount != uses) return f;
        }
        return -1;
    }
    void Crowd(int n) {
        for (int i = 0; i < n; ++i)
            Unit(10);
    }
    // Counts active objects only; one that is deactivated but still listed does not add to the
    // number.
    size_t Named(int group, const char* name) {
        size_t n = 0;
        for (CXObj* o : m_manager.m_listObj[group])
            n += o->m_szName == name && !o->IsDeactive();
        return n;
    }
    // A player unit under a shield bubble.
    void Bubble() {
        CXPlayer* u = Unit(10);
        auto* fx = dynamic_cast<CXFx*>(CXCreateObj::Set(619));
        // The enemy rules find a bubble by its name and by the unit in its target slot, so both
        // have to be set. The long delete tick keeps it there for the whole search.
        fx->SetName("Fx-ID_SPRITE_FX_PARTICLE12");
        fx->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = u;
        fx->m_iDeleteTick = 10000;
        m_manager.OBM_ListAddProc();
    }

    CXBox* m_P = nullptr;
    CXBox* m_E = nullptr;
};

// The frames an unforced enemy decision skips with a seed: the first 20, then those whose 30 % roll came up.
int FirstUnskipped(unsigned seed) {
    std::srand(seed);
    // The roll stands on the left of the && so that it is drawn on each frame, the first 20
    // included. Swapping the two tests would use fewer random numbers and give a different frame.
    for (int f = 0;; ++f)
        if (!CXSurface::IsRandom(100, 30) && f >= 20) return f;
}

TEST_F(ItemEnemyTest, BoostersAreUsedOnTheFirstUnskippedFrame) {
    struct Case {
        int type, lobbyItem;
    };
    for (Case c : {Case{CXGameUIItem::ID_TYPE_MINERALBOOSTER, 269}, Case{CXGameUIItem::ID_TYPE_BASEENERGY, 270}}) {
        SCOPED_TRACE(c.type);
        const item_use::XLobbyRecord r = item_use::LobbyRecord(1, c.lobbyItem);
        r.SetCount(4);
        const float gas = Scene().m_XBattleGAS[1].m_fGAS;
        CXGameUIItem* item = Enemy(c.type);
        const int expected = FirstUnskipped(40 + c.type);
        // Working out the expected frame has used up random numbers, so the same seed is set again
        // before the item runs.
        std::srand(40 + c.type);
        EXPECT_EQ(FirstUse(item, 200), expected);
        EXPECT_EQ(r.Count(), 3) << "one lobby item spent";
        EXPECT_FLOAT_EQ(Scene().m_XBattleGAS[1].m_fGAS, gas) << "the base energy has no enemy effect";
        // The used item is removed, with one more frame after the message, before the next case
        // adds its own.
        Items().OBM_SendDelObjMsg(item);
        ItemFrame();
    }
}

TEST_F(ItemEnemyTest, StrikesWithoutTheCrowdRuleGoAtOnceWithItOnlyOverABubble) {
    struct Case {
        int type;
        const char* made;
        int group;
    };
    for (Case c : {Case{CXGameUIItem::ID_TYPE_AIRFIGHTER, "Fx_Item_AirFighter", 13},
                   Case{CXGameUIItem::ID_TYPE_NUCLEARBOMB, "eShoot-ID_SPRITE_NUCLEARBOMB", 11}}) {
        SCOPED_TRACE(c.type);
        // The second half of each pass leaves mode 1 behind, so mode 3 is set again for the next
        // type.
        Params().m_iGameMode = 3;
        CXGameUIItem* free = Enemy(c.type);
        EXPECT_GE(FirstUse(free, 100), 20);
        EXPECT_EQ(Named(c.group, c.made), 1u);
        Items().OBM_SendDelObjMsg(free);
        ItemFrame();
        // Versus, play type 0: nothing without a bubble on a player unit.
        Params().m_iGameMode = 1;
        Crowd(6);
        CXGameUIItem* held = Enemy(c.type);
        // Six player units and 200 frames are not enough in this mode; a single bubble then
        // releases the same item within 60 frames.
        EXPECT_EQ(FirstUse(held, 200), -1);
        Bubble();
        EXPECT_NE(FirstUse(held, 60), -1);
        // The first strike's object still counts, so two means one from each mode.
        EXPECT_EQ(Named(c.group, c.made), 2u);
        // This also removes the bubble, so the next type starts its versus half without one.
        for (CXObj* o : m_manager.m_listObj[13])
            o->m_iState = CXObj::STATE_DEACTIVE;
        Items().OBM_SendDelObjMsg(held);
        ItemFrame();
    }
}

TEST_F(ItemEnemyTest, EnemyNuclearBombNeedsThePlayerBase) {
    CXGameUIItem* bomb = Enemy(CXGameUIItem::ID_TYPE_NUCLEARBOMB);
    Scene().m_pBattleBase.Get(0); // the slot stays, the base goes
    *m_world.GetBaseSlot(0) = nullptr;
    // In this mode the bomb goes within 100 frames when the base stands, so it is the null base
    // that holds it here.
    EXPECT_EQ(FirstUse(bomb, 200), -1);
    EXPECT_EQ(Named(11, "eShoot-ID_SPRITE_NUCLEARBOMB"), 0u);
}

TEST_F(ItemEnemyTest, MeteorWaitsThenFiresByChanceOrOnALowBase) {
    // Enough player units that the crowd test never holds.
    Crowd(12);
    CXGameUIItem* meteor = Enemy(CXGameUIItem::ID_TYPE_METEOR);
    std::srand(9);
    const int first = FirstUse(meteor, 400);
    EXPECT_GE(first, 300) << "not before the item's frame 300";
    EXPECT_EQ(Named(11, "eShoot-ID_SPRITE_METEOR"), 33u);
    // Within frame 300, only the wait the player's meteor started lets a 1 % chance fire it.
    CXGameUIItem* early = Enemy(CXGameUIItem::ID_TYPE_METEOR);
    early->m_iRunTick = 1;
    // From tick 1 to length 50 the wait has 49 frames left, numbers 0 to 48, so 49 is the first
    // frame that can fire.
    early->m_iRunLength = 50;
    std::srand(9);
    // The search ends at 299 to stay clear of the rule for frame 300. A result of -1, no use at
    // all, also fails the check below.
    const int chance = FirstUse(early, 299);
    EXPECT_GT(chance, 48) << "not while the wait runs";
    Items().OBM_SendDelObjMsg(meteor);
    Items().OBM_SendDelObjMsg(early);
    ItemFrame();
}

TEST_F(ItemEnemyTest, MeteorOnALowBaseFiresWithoutPlayerUnitsAndNotOverIce) {
    m_E->m_fHP = 60; // below 7 %
    CXGameUIItem* meteor = Enemy(CXGameUIItem::ID_TYPE_METEOR);
    std::srand(4);
    // There is no player unit on the field yet, so the low base alone has to bring the meteor on.
    EXPECT_NE(FirstUse(meteor, 2000), -1);
    // An ice block on a player unit holds it.
    CXPlayer* u = Unit(10);
    auto* ice = dynamic_cast<CXFx*>(CXCreateObj::Set(619));
    ice->SetName("Fx_ID_SPRITE_FX_PARTICLE12_ICED");
    ice->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = u;
    // The block must outlast the 2000 frames searched below, or the meteor could fire once it had
    // melted.
    ice->m_iDeleteTick = 100000;
    m_manager.OBM_ListAddProc();
    EXPECT_EQ(FirstUse(meteor, 2000), -1);
}

TEST_F(ItemEnemyTest, LightningBlockedAtTheUnitLimitAndWhileCooling) {
    Crowd(12);
    // The enemy's item looks at the player's side of the resource records: unit limit, unit total
    // and cooling.
    XBattleGAS& player = Scene().m_XBattleGAS[0];
    struct Case {
        int limit, cooling;
        bool used;
    };
    // A total of 12 against a limit of 12 blocks the item and so does a running cooling tick. A
    // limit of 0 does not block, although 12 is above it.
    for (Case c : {Case{12, 0, false}, Case{0, 1, false}, Case{0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.cooling);
        player.m_iUnitMax = c.limit;
        player.iUnitTotal = 12;
        player.m_iCoolingTick = c.cooling;
        CXGameUIItem* bolt = Enemy(CXGameUIItem::ID_TYPE_LIGHTNING);
        // Each case starts from the same seed, so the outcomes differ by the limit and the cooling
        // and not by the rolls.
        std::srand(12);
        EXPECT_EQ(FirstUse(bolt, 600) != -1, c.used);
        Items().OBM_SendDelObjMsg(bolt);
        ItemFrame();
    }
    // Twelve bolts over all three cases are one use's worth, so the two blocked cases made none.
    EXPECT_EQ(Named(11, "eShoot-ID_SPRITE_LIGHTNING"), 12u);
    EXPECT_EQ(m_P->m_iItemTimer, 1);
}

TEST_F(ItemEnemyTest, DefenceBoxesOfTheEnemyWithTheirCampaignOverlays) {
    struct Case {
        int mode;
        size_t overlays;
    };
    for (Case c : {Case{0, 2}, Case{3, 0}}) {
        SCOPED_TRACE(c.mode);
        Params().m_iGameMode = c.mode;
        // The resource is ten times the item's price of 100, so the price cannot be what holds the
        // box back.
        Scene().m_XBattleGAS[1].m_fGAS = 1000;
        Crowd(6);
        const item_use::XLobbyRecord r = item_use::DefenseRecord(1, 297);
        r.SetCount(2);
        CXGameUIItem* d = Enemy(24);
        d->m_iCreateID = 496;
        d->m_iDefenseID = 297;
        d->m_fBattleGAS = 100;
        ASSERT_NE(FirstUse(d, 400), -1);
        CXBox* box = nullptr;
        for (CXObj* o : m_manager.m_listObj[7])
            if (o->m_iType == 496 && !o->IsDeactive()) box = static_cast<CXBox*>(o);
        ASSERT_NE(box, nullptr);
        // The offsets are those of the player's type 24, 500 along x by the base's facing and 60
        // in z.
        EXPECT_FLOAT_EQ(box->m_vTransform.x, m_E->m_vTransform.x + (m_E->IsFlip() ? 500 : -500));
        EXPECT_FLOAT_EQ(box->m_vTransform.z, m_E->m_vTransform.z + 60);
        EXPECT_EQ(box->m_iBoxSide, 9);
        EXPECT_EQ(box->IsFlip(), 1);
        EXPECT_EQ(r.Count(), 1);
        // Overlays can be in group 13 or in group 2, so both are added up.
        size_t overlays = Named(13, "Fx_Defense57");
        for (CXObj* o : m_manager.m_listObj[2])
            overlays += o->m_szName == "Fx_Defense57" && !o->IsDeactive();
        EXPECT_EQ(overlays, c.overlays);
        // While the box stands, no second one.
        box->m_fHP = 100;
        EXPECT_EQ(FirstUse(d, 200), -1);
        // The box and the effects in both groups are put out, or the next mode would count these
        // overlays too and find this box still standing.
        box->m_iState = CXObj::STATE_DEACTIVE;
        for (CXObj* o : m_manager.m_listObj[2])
            o->m_iState = CXObj::STATE_DEACTIVE;
        for (CXObj* o : m_manager.m_listObj[13])
            o->m_iState = CXObj::STATE_DEACTIVE;
        Items().OBM_SendDelObjMsg(d);
        ItemFrame();
    }
}

TEST_F(ItemEnemyTest, EnemyFreezeTakesAFifthOfThePlayerUnitsAndFreezesTheirShots) {
    CXPlayer* a = Unit(10, 1000);
    CXPlayer* enemy = Unit(9, 1000);
    auto* shot = AddActor<CXShoot>(425, 12, 500);
    shot->m_fHP = 1;
    CXGameUIItem* freeze = Enemy(CXGameUIItem::ID_TYPE_FREEZE);
    // Forcing the use passes the first-frame and random skips, so one direct call to OnMoveEnemy
    // is enough and no seed is needed.
    freeze->m_bForceUse = 1;
    freeze->OnMoveEnemy();
    EXPECT_EQ(freeze->m_iUseCount, 999);
    EXPECT_EQ(a->m_fHP, 800);
    EXPECT_EQ(a->m_bIced, 1);
    // Group 12 holds the player's shots. The item's own side keeps its HP, while the player's unit
    // drops from 1000 to 800.
    EXPECT_EQ(enemy->m_fHP, 1000);
    EXPECT_EQ(shot->m_iItemsState, 5);
}

TEST_F(ItemEnemyTest, EnemyChargedShieldUsesUpTheCounterItemOfThePlayer) {
    // Charges are taken from the other side's record, so an enemy shield reads side 0. Only the
    // charge goes down; when the player uses a charged shield, the enemy's count goes down with
    // it.
    const item_use::XLobbyRecord r = item_use::LobbyRecord(0, 271);
    r.SetCount(3);
    r.Charge() = 1;
    CXPlayer* a = Unit(9);
    Unit(10);
    // An ice block on an own unit makes the shield go at once.
    auto* ice = dynamic_cast<CXFx*>(CXCreateObj::Set(619));
    ice->SetName("Fx_ID_SPRITE_FX_PARTICLE12_ICED");
    ice->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = a;
    ice->m_iDeleteTick = 100000;
    m_manager.OBM_ListAddProc();
    CXGameUIItem* shield = Enemy(CXGameUIItem::ID_TYPE_SHIELD);
    // One frame has to do: with the ice there the decision does not sit out its first 20 frames.
    ItemFrame();
    EXPECT_EQ(shield->m_iUseCount, 999);
    EXPECT_EQ(a->m_bItemShield, 1);
    EXPECT_EQ(a->m_iShieldBreakCount, 1) << "a charged use";
    EXPECT_EQ(r.Charge(), 0);
    EXPECT_EQ(r.Count(), 3) << "the battle count stays";
    EXPECT_EQ(Items().m_bAutoItemEnemy[2], 0) << "the applied shield clears the armed flag";
}

TEST_F(ItemEnemyTest, AHitForcesTheEnemyShieldOnlyOnceAShieldDecisionArmedIt) {
    CXPlayer* v = Unit(9);
    CXPlayer* a = Unit(10);
    CXGameUIItem* shield = Enemy(CXGameUIItem::ID_TYPE_SHIELD);
    // A hit that leaves the unit at 70 %: deferred damage lands exactly.
    auto hit = [&] {
        // With 1000 HP a hit of 300 leaves 700, so a dropped hit and a landed one are easy to tell
        // apart.
        v->m_fDamagedAPDelay = 300;
        v->OnSendMessage(CXObj::MSG_DAMAGE, a);
    };
    hit();
    EXPECT_EQ(v->m_bItemShield, 0) << "no enemy shield decision has run: nothing is armed";
    EXPECT_EQ(shield->m_iUseCount, 1000);
    EXPECT_EQ(v->m_fHP, 700);
    // Full HP again, so that the second hit starts from the same state as the first and differs
    // only in the armed flag.
    v->m_fHP = 1000;
    // The deciding frame depends on the rolls, so the loop runs until the flag is set and gives up
    // after 200 frames.
    for (int f = 0; f < 200 && Items().m_bAutoItemEnemy[2] == 0; ++f) ItemFrame();
    ASSERT_EQ(Items().m_bAutoItemEnemy[2], 1) << "the decision arms the flag";
    EXPECT_EQ(shield->m_iUseCount, 1000) << "an unforced decision makes no use";
    hit();
    EXPECT_EQ(v->m_bItemShield, 1) << "the armed hit forces the shield";
    EXPECT_EQ(shield->m_iUseCount, 999);
    EXPECT_EQ(v->m_fHP, 1000) << "the hit is dropped against the new shield";
}

TEST_F(ItemEnemyTest, SeededBattleOfEnemyItemsEndsInARecordedState) {
    Params().m_iGameMode = 3;
    for (int i = 0; i < 6; ++i) {
        Unit(10, 900);
        Unit(9, 400);
    }
    m_E->m_fHP = 250;
    m_E->m_bBoxAttack = 1;
    m_E->m_iBoxLevel = 3;
    Scene().m_XBattleGAS[1].m_fGASMax = 4000;
    Scene().m_XBattleGAS[1].m_fGAS = 1000;
    for (int type : {1, 2, 3, 4, 6, 7, 9, 10, 11, 14, 16, 17, 18, 19, 20}) {
        CXGameUIItem* i = Item(type, 1);
        i->m_iUseCount = 3;
        i->m_fPower = 50;
    }
    // Seeded after the set-up, so nothing drawn there can shift the battle. The result rests on
    // the order and number of draws: one roll more or fewer in any decision can change the
    // recorded text.
    std::srand(2026);
    for (int f = 0; f < 900; ++f) {
        ItemFrame();
        m_manager.OBM_ListAddProc();
    }
    // Used-up items leave the list; the others show their uses left.
    std::string dump;
    // Types 1, 10, 14, 17 and 18 are missing from the recorded text because they spent all three
    // uses. An entry such as 3:3 was never used.
    for (const CXGameUIItem* i : Items().m_listItem[1])
        dump += std::to_string(i->m_iType) + ":" + std::to_string(i->m_iUseCount) + " ";
    int64_t hp = 0;
    for (CXObj* o : m_manager.m_listObj[9])
        hp += static_cast<CXPlayer*>(o)->m_fHP;
    // The last two numbers are the summed HP of group 9 and the size of the enemy's shot list,
    // which here includes deactivated entries.
    dump += "| " + std::to_string(hp) + " " + std::to_string(m_manager.m_listObj[11].size());
    EXPECT_EQ(dump, "2:2 3:3 4:3 6:2 7:2 9:3 11:1 16:3 19:3 20:3 | 11310 36");
}

} // namespace
