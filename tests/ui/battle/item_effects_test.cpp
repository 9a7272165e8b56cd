// The effects of a player-side item use: units healed, frozen, converted, shielded, spirited and cloned,
// the counter items of the enemy, the cooling-time boosters, the meteor and lightning rains, the nuclear
// bomb's two steps and the defence placements.
#include "ItemsFixture.h"

#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/ItemUse.h"

#include <cstring>
#include <vector>

using namespace items_test;

namespace {

// Drives one player-side item through a real tap and reads what it did straight from the object
// lists, the scene and the records. A typical test builds both bases, adds units to group 10 (the
// player's) or group 9 (the enemy's) and calls UseNow, which runs an item frame, taps the item and
// then runs the manager's add pass. Only after that pass are created objects searched for, by name
// through Named or by sheet and motion through CountFx. The constructor picks game mode 3, and
// tests of other modes set their own before the use.
class ItemEffectTest : public ItemsTest {
protected:
    ItemEffectTest() {
        // Paired with the destructor's DeleteSingleton, so that each test starts with its own
        // instance and leaves none behind.
        m_names = MakeSingleton<CXGameUISingletons>();
        Params().m_iGameMode = 3;
        Game().fStage[Params().m_iCampaignSlot] = 30; // campaign items need a cleared stage
    }
    ~ItemEffectTest() override { DeleteSingleton<CXGameUISingletons>(); }

    // A player item used by a tap on its slot (the first slot of the row).
    void TapUse(CXGameUIItem* item) {
        // The frame has to come first: the tap is aimed at m_vPos as it stands after that frame.
        ItemFrame();
        Tap(item->m_vPos.x, item->m_vPos.y);
    }
    // A player item of a type used by a tap.
    CXGameUIItem* UseNow(int type, float power = 50) {
        // The power is written before the tap because the tap is what applies it. The default of
        // 50 stands for half: a heal gives a unit of 1000 full HP 500 back.
        CXGameUIItem* i = Item(type);
        i->m_fPower = power;
        TapUse(i);
        // Objects made by the use are looked up in the manager's lists, so the add pass runs
        // before the test gets control back.
        m_manager.OBM_ListAddProc();
        return i;
    }
    // A unit as the factory makes it for a side (its class among its creation words), with HP, joined to its
    // group and this frame's unit list.
    CXPlayer* Made(int type, int group) {
        auto* p = dynamic_cast<CXPlayer*>(CXCreateObj::SetGroup(type, group));
        EXPECT_NE(p, nullptr) << type;
        // An ASSERT cannot stand in a function that returns a value, so a failed cast is reported
        // and null handed back. Callers check for null before they use the unit.
        if (!p) return nullptr;
        m_manager.OBM_ListAddProc();
        // Any group other than 10 is treated as the enemy here: it stands at x 2000 and goes into
        // the enemy unit list below.
        p->m_vTransform = PVRTVec3(group == 10 ? 1000.0f : 2000.0f, 1728, 0);
        p->m_pXSprite = &m_sprite;
        p->m_fHP = p->m_fHPMax = 1000;
        (group == 10 ? m_manager.m_vPlayerUnits : m_manager.m_vEnemyUnits).push_back(p);
        return p;
    }
    // The cast to T is unchecked, so the caller must ask for the class that objects of this name
    // really have. Deactivated objects are left out, and the result keeps the list's order, which
    // lets a test take the newest match as the last one.
    template <class T = CXObj> std::vector<T*> Named(int group, const char* name) {
        std::vector<T*> out;
        for (CXObj* o : m_manager.m_listObj[group])
            if (o->m_szName == name && !o->IsDeactive()) out.push_back(static_cast<T*>(o));
        return out;
    }
    // The sheet is compared by address, which relies on GetAppendSDF giving the same pointer for
    // the same id. Unlike Named, this count does not pass over deactivated objects.
    int CountFx(int sprite, int motion) {
        int n = 0;
        for (CXObj* o : m_manager.m_listObj[13])
            if (o->GetMotion() == motion && o->m_pXSprite == AppendSprite(sprite)) ++n;
        return n;
    }
    VXSPRITE* AppendSprite(int id) { return CXGames::GetSprite()->GetAppendSDF(id); }
    CXGameUISingletons* m_names = nullptr;
};

// Power 50 adds half of each unit's own full HP and stops at the top: 100 of 1000 becomes 600,
// while 900 would reach 1400 and is held at 1000.
TEST_F(ItemEffectTest, HealRaisesHPByThePowerOfTheFullHPUpToFull) {
    Base(0);
    Base(1);
    struct Case {
        int64_t hp, expected;
    };
    std::vector<CXPlayer*> units;
    for (Case c : {Case{100, 600}, Case{900, 1000}, Case{1000, 1000}})
        units.push_back(Unit(10, c.hp));
    // A ridden object is healed by its own maximum; HP above 2^24 keeps its digits.
    CXPlayer* ride = AddActor(751, 7, 500);
    // Half of 4000 is 2000, so 1000 has to become 3000. Healing by the rider's maximum would give
    // only 1500.
    ride->m_fHP = 1000;
    ride->m_fHPMax = 4000;
    // The ridden object is in group 7 and not among the units; the heal reaches it through its
    // rider's target slot.
    units[0]->m_ppTarget[CXPlayer::ID_TARGET_BOX] = ride;
    CXPlayer* big = Unit(10, 40000001);
    // Floats of this size lie 4 apart, so a maximum of 40000003 that passed through one would come
    // back as 40000004.
    big->m_fHPMax = 40000003;
    CXGameUIItem* heal = Item(CXGameUIItem::ID_TYPE_HEAL);
    heal->m_fPower = 50;
    // With two uses the item still has one left after the tap, so its count can be read
    // afterwards.
    heal->m_iUseCount = 2;
    TapUse(heal);
    EXPECT_EQ(units[0]->m_fHP, 600);
    EXPECT_EQ(units[1]->m_fHP, 1000);
    EXPECT_EQ(units[2]->m_fHP, 1000);
    EXPECT_EQ(ride->m_fHP, 3000);
    EXPECT_EQ(big->m_fHP, 40000003);
    EXPECT_EQ(units[0]->m_XGlow.iFrames, 150);
    EXPECT_EQ(heal->m_iUseCount, 1);
    EXPECT_EQ(Scene().m_iHealTick, 1);
    m_manager.OBM_ListAddProc();
    // Three units from the table and the big one make four. The ridden object is healed as well
    // but gets no icon and is not counted.
    EXPECT_EQ(CountFx(758, 8), 4) << "one heal icon a unit";
    EXPECT_EQ(Items().m_iFxCount, 4) << "every unit reached counts toward the text budget";
}

// An item's glow starts the glow counter behind the unit at 1; the unit's frame checks count it on and it
// ends after the item's length.
TEST_F(ItemEffectTest, AnItemsGlowShowsBehindTheUnitForItsLength) {
    Base(0);
    Base(1);
    CXPlayer* u = Unit(10, 100);
    UseNow(CXGameUIItem::ID_TYPE_HEAL);
    EXPECT_EQ(u->m_iGlowTick, 1);
    int frames = 0;
    // The limit of 400 turns a glow that never ends into a failed count instead of an endless
    // loop.
    while (u->m_iGlowTick != 0 && frames < 400) {
        u->OnCheck(); // the unit's own frame check counts its timers
        u->OnRender2D();
        ++frames;
    }
    EXPECT_EQ(frames, 150);
    EXPECT_EQ(u->m_XGlow.iFrames, 0);
}

// Eight healed units show five texts, yet the counter reads 8: it goes on counting after the texts
// have stopped.
TEST_F(ItemEffectTest, FloatingTextsStopAtTheBudget) {
    Base(0);
    Base(1);
    for (int i = 0; i < 8; ++i)
        Unit(10, 100);
    UseNow(CXGameUIItem::ID_TYPE_HEAL);
    // A floating text is told from the other effects in group 13 by its delete tick of 20 together
    // with font id -999.
    int texts = 0;
    for (CXObj* o : m_manager.m_listObj[13])
        if (auto* fx = dynamic_cast<CXFx*>(o); fx && fx->m_iDeleteTick == 20 && fx->m_iFontID == -999) ++texts;
    EXPECT_EQ(texts, 5);
    EXPECT_EQ(Items().m_iFxCount, 8);
}

TEST_F(ItemEffectTest, FreezeTakesAFifthAndFreezesUnitsAndShots) {
    Base(0);
    Base(1);
    // An HP that does not divide by five shows the rounding: four fifths of 999 is 799.2, which is
    // cut to 799. Taking away a fifth already cut to 199 would leave 800.
    CXPlayer* a = Unit(9, 999);
    CXPlayer* stim = Unit(9, 1000);
    // A running stimpack is moved on to 358 by the freeze, not reset to 0.
    stim->m_iStimpack = 1;
    CXPlayer* boosted = Unit(9, 500);
    boosted->m_iBoostTick = 3;
    // Ending the boost means putting its tick on its length, so 3 jumps to 450 here.
    boosted->m_iBoostLength = 450;
    CXPlayer* mine = Unit(10, 1000);
    // Group 11 holds the enemy's shots. The freeze marks them through m_iItemsState and gives them
    // no ice block, so the count at the end is three, one for each enemy unit.
    auto* shot = AddActor<CXShoot>(426, 11, 500);
    shot->m_fHP = 1;
    UseNow(CXGameUIItem::ID_TYPE_FREEZE);
    EXPECT_EQ(a->m_fHP, 799);
    EXPECT_EQ(stim->m_iStimpack, 358);
    EXPECT_EQ(boosted->m_iBoostTick, 450) << "a plain freeze ends a running boost";
    for (CXPlayer* p : {a, stim, boosted})
        EXPECT_EQ(p->m_bIced, 1);
    EXPECT_EQ(mine->m_bIced, 0);
    EXPECT_EQ(mine->m_fHP, 1000);
    EXPECT_EQ(shot->m_iItemsState, 5);
    EXPECT_EQ(Named(13, "Fx_ID_SPRITE_FX_PARTICLE12_ICED").size(), 3u);
}

// Four ordinary enemies compete for three conversions, so exactly one has to stay behind. A
// converted unit keeps three tenths of its HP, 300 of 1000, and its attack rate drops by 0.7.
TEST_F(ItemEffectTest, ConvertTakesThreeNonMastersKeepingAThirdOfTheirHP) {
    Base(0);
    Base(1);
    CXPlayer* master = Made(1, 9); // an opponent's hero 1, of a master class
    ASSERT_NE(master, nullptr);
    std::vector<CXPlayer*> enemies;
    for (int i = 0; i < 4; ++i)
        enemies.push_back(Unit(9, 1000));
    UseNow(CXGameUIItem::ID_TYPE_CONVERT);
    m_manager.OBM_ListAddProc();
    int converted = 0;
    // Which three change sides is left open; only their number and the state of each converted
    // unit are fixed.
    for (CXPlayer* p : enemies)
        if (p->m_bConverted) {
            ++converted;
            EXPECT_EQ(p->m_iGroup, 10);
            EXPECT_EQ(p->m_fHP, 300);
            EXPECT_FLOAT_EQ(p->m_fAttackRate, -0.7f);
        }
    EXPECT_EQ(converted, 3);
    EXPECT_EQ(master->m_bConverted, 0);
    EXPECT_EQ(master->m_iGroup, 9);
    EXPECT_EQ(Named(13, "Fx_Particle03_Comma").size(), 3u);
}

// The conversion passes over the two master classes the factory gives (2 and 3): of one enemy of each class
// only those of classes 0 and 1 change sides.
TEST_F(ItemEffectTest, ConvertPassesOverTheMasterClasses) {
    Base(0);
    Base(1);
    struct Row {
        int type, cls;
        bool converted;
    };
    // Two of the four qualify, which is below the limit of three conversions. A unit that stays
    // was therefore passed over for its class and not because the item had run out.
    const Row rows[] = {{20, 2, false}, {1, 3, false}, {110, 0, true}, {115, 1, true}};
    std::vector<CXPlayer*> units;
    for (const Row& r : rows) {
        units.push_back(Made(r.type, 9));
        ASSERT_NE(units.back(), nullptr);
    }
    UseNow(CXGameUIItem::ID_TYPE_CONVERT);
    m_manager.OBM_ListAddProc();
    for (size_t i = 0; i < units.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "type " << rows[i].type);
        // The class is checked along with the outcome, so a changed factory table shows up as such
        // and not as a puzzling conversion result.
        EXPECT_EQ(units[i]->m_iPlayerType, rows[i].cls);
        EXPECT_EQ(units[i]->m_bConverted, rows[i].converted ? 1 : 0);
        EXPECT_EQ(units[i]->m_iGroup, rows[i].converted ? 10 : 9);
    }
}

TEST_F(ItemEffectTest, ShieldsUseTheEnemysCounterItemChargesThenTurnPlain) {
    Base(0);
    Base(1);
    // The record is a handle on stored values: it is const here, yet SetCount and Charge write
    // through it, and reading it after the uses shows what they took. Side 1 is the enemy.
    const item_use::XLobbyRecord r = item_use::LobbyRecord(1, 271);
    ASSERT_TRUE(r);
    r.SetCount(5);
    r.Charge() = 2;
    std::vector<int> breaks;
    // The uses run against 2 charges and a count of 5. The first two take one of each and give a
    // break count of 1; the third finds no charge, gives 0 and leaves the count at 3.
    for (int use = 0; use < 3; ++use) {
        // Each pass adds a unit and the earlier ones stay, so the last use meets three units and
        // three bubbles remain.
        CXPlayer* u = Unit(10);
        UseNow(CXGameUIItem::ID_TYPE_SHIELD);
        EXPECT_EQ(u->m_bItemShield, 1);
        breaks.push_back(u->m_iShieldBreakCount);
    }
    EXPECT_EQ(breaks, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(r.Charge(), 0);
    EXPECT_EQ(r.Count(), 3);
    m_manager.OBM_ListAddProc();
    EXPECT_EQ(Named(13, "Fx-ID_SPRITE_FX_PARTICLE12").size(), 3u) << "earlier bubbles are paid away, one a unit";
}

TEST_F(ItemEffectTest, ShieldSkipsTransformingUnitsAndBubblesBySize) {
    Base(0);
    Base(1);
    CXPlayer* turning = Unit(10);
    // A transform tick other than 0 marks the unit as turning. It gets neither the shield flag nor
    // a bubble, so the single bubble found below belongs to the droid.
    turning->m_iTransformTick = 3;
    CXPlayer* droid = Unit(10);
    droid->m_iType = 755;
    droid->m_vScale = PVRTVec3(1, 1, 1);
    // Type, scale and collision box are fixed by hand because the bubble's size and offset are
    // checked as exact numbers. This droid's bubble is one and a half times as wide as it is high,
    // 2.325 to 1.55.
    droid->m_vCollide = PVRTVec3(40, 100, 0);
    UseNow(CXGameUIItem::ID_TYPE_SHIELD);
    m_manager.OBM_ListAddProc();
    EXPECT_EQ(turning->m_bItemShield, 0) << "a transforming unit is passed over";
    const auto bubbles = Named<CXFx>(13, "Fx-ID_SPRITE_FX_PARTICLE12");
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_FLOAT_EQ(bubbles[0]->m_vScale.x, 2.325f);
    EXPECT_FLOAT_EQ(bubbles[0]->m_vScale.y, 1.55f);
    EXPECT_FLOAT_EQ(bubbles[0]->m_vLinkOffset.y, -20);
    EXPECT_EQ(Items().m_bAutoItemPlayer[2], 0);
}

TEST_F(ItemEffectTest, SpiritAndCloneReachTheirLimits) {
    Base(0);
    Base(1);
    auto heroes = [&](int n) {
        std::vector<CXPlayer*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(Unit(10)); // type 1: a hero that may carry a spirit
        return out;
    };
    // The clone makes at most eight; the clones it makes are not cloned or spirited again.
    const std::vector<CXPlayer*> units = heroes(10);
    // The types are switched between the two items: 754 while cloning, then 1 for the spirits.
    for (CXPlayer* p : units)
        p->m_iType = 754; // a droid: the hero's one-of-a-kind rules stay out of it
    UseNow(CXGameUIItem::ID_TYPE_CLONE);
    int clones = 0;
    // Clones join the player's own group, so they are told from the ten originals by m_bClone
    // alone.
    for (CXObj* o : m_manager.m_listObj[10])
        if (auto* p = dynamic_cast<CXPlayer*>(o); p && p->m_bClone) {
            ++clones;
            EXPECT_EQ(p->m_iAppearDelay, 20);
            EXPECT_FLOAT_EQ(p->m_fAttackRate, 0.5f);
        }
    EXPECT_EQ(clones, 8);
    for (CXPlayer* p : units)
        p->m_iType = 1; // heroes may carry a spirit
    UseNow(CXGameUIItem::ID_TYPE_SPIRIT);
    int spirits = 0;
    // Group 10 holds nothing but players in this test, which the unchecked cast depends on. The
    // flag is 0 or 1, so the sum is the number of spirits.
    for (CXObj* o : m_manager.m_listObj[10])
        spirits += static_cast<CXPlayer*>(o)->m_bSpirit;
    EXPECT_EQ(spirits, 3);
    // Taking off the originals' spirits has to leave 0; anything above that would be a spirit on a
    // clone.
    for (CXPlayer* p : units)
        spirits -= p->m_bSpirit;
    EXPECT_EQ(spirits, 0) << "the spirits went to the first units";
}

TEST_F(ItemEffectTest, TheSpiritFaceShowsTheSidesTypeOneSheetElseTheUnitsOwn) {
    Base(0);
    Base(1);
    CXPlayer* unit = Unit(10);
    unit->m_iType = 2; // a hero of its own sheet: the face is not its own only by the type-1 sheet
    UseNow(CXGameUIItem::ID_TYPE_SPIRIT);
    std::vector<CXFx*> faces = Named<CXFx>(13, "ID_CREATE_SPIRIT_FACE");
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0]->m_pXSprite, unit->m_pXSprite) << "no type-1 sheet in the side's list: the unit's own";
    EXPECT_EQ(faces[0]->GetMotion(), 1);

    m_playType.CreateBattlePlayer(0, 1, 0); // the player side's list takes the sheet of type 1
    // The sheet must be found before it is compared, or a null here could match a face that has no
    // sheet at all.
    const VXSPRITE* spirit = CXGameUIPlayType::FindSprite(m_playType.m_pvBattlePlayer[0], 1);
    ASSERT_NE(spirit, nullptr);
    CXPlayer* second = Unit(10);
    second->m_iType = 2;
    UseNow(CXGameUIItem::ID_TYPE_SPIRIT);
    faces = Named<CXFx>(13, "ID_CREATE_SPIRIT_FACE");
    // The first unit keeps its face and gets no second one, so two faces mean one a unit, and the
    // later one is at index 1.
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[1]->m_pXSprite, spirit);
    EXPECT_EQ(faces[1]->GetMotion(), 1);
}

// In mode 0 the cheaper unit gets more boosters: 3 at a price of 1000, 2 at 2000 and 1 at 6000.
// Mode 1 differs only at 1000, where it gives 2.
TEST_F(ItemEffectTest, CoolingTimeBoostersByPriceAndMode) {
    using Button = CXGameUIBattleCreateButton;
    struct Case {
        int mode;
        float price;
        int count;
    };
    for (Case c : {Case{0, 1000, 3}, Case{0, 2000, 2}, Case{0, 6000, 1}, Case{1, 1000, 2}, Case{1, 2000, 2},
                   Case{1, 6000, 1}}) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.price);
        Params().m_iGameMode = c.mode;
        Base(0);
        Base(1);
        // The button belongs to the test and the scene only borrows the pointer, so it is taken
        // out of the scene's list before it is deleted.
        auto* b = new Button();
        b->m_iType = Button::ID_TYPE_UNIT;
        b->m_iID = 1;
        b->m_bReady = b->m_bDeckOpen = 1;
        b->m_fBattleGAS = c.price;
        Scene().m_vBattleCreateButton.push_back(b);
        UseNow(CXGameUIItem::ID_TYPE_COOLINGTIME);
        EXPECT_EQ(b->m_iBoosterCount, c.count);
        EXPECT_EQ(Scene().m_XBattleGAS[0].m_iCoolingTick, 1);
        Scene().m_vBattleCreateButton.pop_back();
        delete b;
    }
}

TEST_F(ItemEffectTest, BaseEnergyFillsTheResourceAndStartsTheFullCounter) {
    Base(0, 400); // a base above half its HP refuses the item
    Base(1);
    Scene().m_XBattleGAS[0].m_fGASMax = 500;
    Scene().m_XBattleGAS[0].m_fGAS = 20;
    UseNow(CXGameUIItem::ID_TYPE_BASEENERGY);
    EXPECT_FLOAT_EQ(Scene().m_XBattleGAS[0].m_fGAS, 500);
    // The frame counts below start from 1, so the test stops here if the counter has not started:
    // nine more checks then bring it to 10.
    ASSERT_EQ(Scene().m_iBattleGASFullTick, 1);
    // The stage tutorial's title reads frames 10 to 360 of the counter.
    for (int i = 0; i < 9; ++i) Scene().OnCheck();
    EXPECT_EQ(Scene().m_iBattleGASFullTick, 10);
    for (int i = 0; i < 400; ++i) Scene().OnCheck();
    // Only passing 360 is required, since the title reads no further; where the counter ends is
    // left open.
    EXPECT_GT(Scene().m_iBattleGASFullTick, 360);
}

TEST_F(ItemEffectTest, MeteorRainIsSeededAndStartsTheEnemyWait) {
    CXBox* p = Base(0);
    CXBox* e = Base(1);
    p->m_vTransform.x = 400;
    p->m_vCollide.x = 200;
    e->m_vTransform.x = 3000;
    // This is an enemy item that is never used itself. It is here because the player's meteor
    // starts the wait on the enemy's one.
    CXGameUIItem* wait = Item(CXGameUIItem::ID_TYPE_METEOR, 1);
    // The same seed can give other numbers with another C library, so the checks below are ranges
    // and not recorded positions.
    std::srand(5);
    UseNow(CXGameUIItem::ID_TYPE_METEOR);
    const auto meteors = Named<CXShoot>(12, "Shoot-ID_SPRITE_METEOR");
    ASSERT_EQ(meteors.size(), 33u);
    for (size_t i = 0; i < meteors.size(); ++i) {
        const CXShoot* m = meteors[i];
        // The first three meteors start at or left of x 0, the other thirty across the 2500 units
        // from -50 on. The test tells them apart by their order in the list.
        if (i < 3) {
            EXPECT_LE(m->m_vTransform.x, 0);
            EXPECT_GE(m->m_vTransform.x, -499);
        } else {
            EXPECT_GE(m->m_vTransform.x, -50);
            EXPECT_LT(m->m_vTransform.x, -50 + 2500);
        }
        EXPECT_GT(m->m_vTransform.y, 550);
        EXPECT_LE(m->m_vTransform.y, 700);
        EXPECT_GE(m->m_vScale.x, 1.3f);
        EXPECT_LE(m->m_vScale.x, 2.2001f);
        EXPECT_GE(m->m_iStartTick, 1);
        EXPECT_LE(m->m_iStartTick, 50);
        EXPECT_EQ(m->m_bEnable, 0) << "waits for its start";
        EXPECT_FLOAT_EQ(m->m_vStartMoveDelta.x, 20);
    }
    // The tick may already have moved on from 1, so only a started wait is required. Its length is
    // drawn from 180 to 269.
    EXPECT_GE(wait->m_iRunTick, 1);
    EXPECT_GE(wait->m_iRunLength, 180);
    EXPECT_LT(wait->m_iRunLength, 270);
}

TEST_F(ItemEffectTest, RainsOverBasesWithoutWidthOrDistance) {
    // W = 0 and an enemy base of width 0: every draw stays, nothing divides by zero.
    CXBox* p = Base(0);
    CXBox* e = Base(1);
    p->m_vCollide.x = 0;
    e->m_vCollide.x = 0;
    e->m_vTransform.x = p->m_vTransform.x;
    UseNow(CXGameUIItem::ID_TYPE_METEOR);
    UseNow(CXGameUIItem::ID_TYPE_LIGHTNING);
    EXPECT_EQ(Named(12, "Shoot-ID_SPRITE_METEOR").size(), 33u);
    const auto bolts = Named<CXShoot>(12, "Shoot-ID_SPRITE_LIGHTNING");
    ASSERT_EQ(bolts.size(), 12u);
    for (const CXShoot* b : bolts) {
        // A base without width leaves the bolts no spread, so each falls exactly on its x.
        EXPECT_FLOAT_EQ(b->m_vTransform.x, e->m_vTransform.x);
        EXPECT_GE(b->m_iStartTick, 15);
        EXPECT_LT(b->m_iStartTick, 45);
        EXPECT_EQ(b->m_fAP, 20);
    }
    EXPECT_EQ(e->m_iItemTimer, 1);
}

// The same item gives its bolts 20 AP in mode 3. Here mode 0 and stage type 12 are set before the
// use, and the AP is 0.
TEST_F(ItemEffectTest, LightningDealsNoDamageOnCampaignStageType12) {
    Params().m_iGameMode = 0;
    Params().m_iStageType = 12;
    Base(0);
    Base(1);
    UseNow(CXGameUIItem::ID_TYPE_LIGHTNING);
    for (const CXShoot* b : Named<CXShoot>(12, "Shoot-ID_SPRITE_LIGHTNING"))
        EXPECT_EQ(b->m_fAP, 0);
}

TEST_F(ItemEffectTest, AnItemsIconToastLeavesTheBattleItsInput) {
    Base(0);
    Base(1);
    UseNow(CXGameUIItem::ID_TYPE_LIGHTNING);
    // Pop-ups are kept by the host and not by the object manager, so the host needs its own add
    // pass before its list is read.
    host->OBM_ListAddProc();
    ASSERT_EQ(host->m_vecPopUp.size(), 1u);
    const CXGameUIPopUp* toast = host->m_vecPopUp[0];
    EXPECT_EQ(toast->m_strToast, "Stun Base");
    EXPECT_EQ(toast->m_iKind, 3);
    // The battle under the flying icon still takes its taps.
    EXPECT_EQ(toast->m_bPassive, 1);
}

TEST_F(ItemEffectTest, NuclearBombCountsDownThenDetonates) {
    Base(0);
    Base(1);
    UseNow(CXGameUIItem::ID_TYPE_NUCLEARBOMB);
    ASSERT_EQ(Named(13, "Fx_ID_SPRITE_NUCLEARBOMB").size(), 1u);
    // The first step leaves a second item in the player's list that carries the countdown. It
    // takes no slot in the row and sits at its own x.
    CXGameUIItem* count = Items().FindItem(0, CXGameUIItem::ID_TYPE_NUCLEARBOMB_COUNTDOWN);
    ASSERT_NE(count, nullptr);
    EXPECT_FLOAT_EQ(count->m_vPos.x, 668);
    EXPECT_EQ(count->m_bSlot, 0);
    EXPECT_EQ(count->GetCountDownSeconds(), 10);
    // Ten seconds have to run out within 310 item frames. The search in the condition ends the
    // loop as soon as the countdown item is gone, and the checks after it also catch one that
    // never ends.
    for (int i = 0; i < 310 && Items().FindItem(0, CXGameUIItem::ID_TYPE_NUCLEARBOMB_COUNTDOWN); ++i) {
        ItemFrame();
        m_manager.OBM_ListAddProc();
    }
    EXPECT_EQ(Items().FindItem(0, CXGameUIItem::ID_TYPE_NUCLEARBOMB_COUNTDOWN), nullptr);
    EXPECT_TRUE(Named(13, "Fx_ID_SPRITE_NUCLEARBOMB").empty());
    EXPECT_EQ(Named(12, "Shoot-ID_SPRITE_NUCLEARBOMB").size(), 1u) << "the bomb's release drops the shot";
}

TEST_F(ItemEffectTest, DefencePlacementsByFacing) {
    struct Case {
        int type, object;
        float dx, dz;
    };
    // The x offset follows the base's facing and the z offset does not. Type 24 beside a base at x
    // 2000, z 600 lands at 2500 or 1500, and at z 660 either way.
    const Case cases[] = {{23, 489, 800, 0}, {24, 496, 500, 60}, {25, 498, 500, -80},
                          {26, 499, 1300, 0}, {27, 500, 1100, 80}};
    for (int facing : {1, 0})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.type << " facing " << facing);
            CXBox* p = Base(0);
            p->m_vTransform = PVRTVec3(2000, 1728, 600);
            p->SetFlip(facing);
            Base(1);
            CXGameUIItem* d = Item(c.type);
            // The id stays 489 for every row while the expected object changes, so the item's type
            // decides what is placed.
            d->m_iCreateID = 489;
            // The refund is a whole number: 120.7 is cut to 120, not rounded to 121.
            d->m_fBattleGAS = 120.7f;
            ItemFrame(); // placed on its first frame while the first base stands, touched or not
            m_manager.OBM_ListAddProc();
            CXBox* placed = nullptr;
            // The base is in this same list, so the search has to pass over it as well as over
            // deactivated boxes.
            for (CXObj* o : m_manager.m_listObj[7])
                if (o->m_iType == c.object && o != p && !o->IsDeactive()) placed = static_cast<CXBox*>(o);
            ASSERT_NE(placed, nullptr);
            EXPECT_FLOAT_EQ(placed->m_vTransform.x, 2000 + (facing ? c.dx : -c.dx));
            EXPECT_FLOAT_EQ(placed->m_vTransform.z, 600 + c.dz);
            EXPECT_EQ(placed->m_iBoxSide, 10);
            EXPECT_EQ(placed->IsFlip(), facing);
            EXPECT_EQ(placed->m_iRefund, 120);
            EXPECT_NE(placed->m_pXInstallButton, nullptr) << "it waits for the player to install it";
            // Both facings place the same object types, so a box left active could be found again
            // in a later pass.
            placed->m_iState = CXObj::STATE_DEACTIVE;
        }
}

TEST_F(ItemEffectTest, TheBarrierWaitsForItsInstallButtonWithItsPriceAndAutoShare) {
    CXBox* p = Base(0);
    p->m_vTransform = PVRTVec3(2000, 1728, 600);
    Base(1);
    CXGameUIItem* d = Item(CXGameUIItem::ID_TYPE_DEFENSE06);
    // The price is cut to whole units as with the boxes, 250.5 to 250, but it is kept as an
    // install cost on an effect in group 13 and not as a refund on a box.
    d->m_fBattleGAS = 250.5f;
    d->m_fParam = 0.15f;
    ItemFrame();
    m_manager.OBM_ListAddProc();
    CXFx* placed = nullptr;
    for (CXObj* o : m_manager.m_listObj[13])
        if (o->m_iType == 439 && !o->IsDeactive()) placed = static_cast<CXFx*>(o);
    ASSERT_NE(placed, nullptr);
    // The barrier exists from the first frame but stays disabled, with its button not yet pressed.
    EXPECT_EQ(placed->m_bEnable, 0);
    ASSERT_NE(placed->m_pXInstallButton, nullptr);
    EXPECT_EQ(placed->m_pXInstallButton->m_iPressed, 0);
    EXPECT_EQ(placed->m_iInstallCost, 250);
    EXPECT_FLOAT_EQ(placed->m_fInstallAutoHP, 0.15f);
}

} // namespace
