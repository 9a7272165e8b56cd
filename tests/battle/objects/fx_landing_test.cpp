// Effect contacts and landings: bounces and rests by name, crates that become items, troop crates that
// release their unit, effects that hurt several objects in one frame, the burst on a box.
#include "FxFixture.h"
#include "ShotFixture.h"

#include "battle/objects/CXItem.h"

#include <cmath>

using namespace fx_test;

namespace {

// Some tests call OnCollideLanding directly to look at one contact at a time; others step real
// frames until the effect has landed by itself.
class LandingTest : public FxTest {
protected:
    // An enabled effect falling onto the ground line.
    CXFx* Falling(const char* szName, float fSpeedY = 6) {
        // The ground line is at y 1728 and y grows downward, so the effect starts 8 above it. A
        // positive jump speed falls and a negative one rises.
        CXFx* fx = Make(619, PVRTVec3(700, 1720, 600));
        fx->SetName(szName);
        fx->m_bEnable = 1;
        fx->m_bJump = 1;
        fx->m_XMotionDamage.vJump.y = fSpeedY;
        m_manager.OBM_ListAddProc();
        return fx;
    }
    // Queued objects join their lists first, so one made a moment ago is counted too. Objects of
    // another class in the same group and deactivated ones are left out.
    template <class T> std::vector<T*> Live(int iGroup) {
        m_manager.OBM_ListAddProc();
        std::vector<T*> out;
        for (CXObj* o : m_manager.m_listObj[iGroup])
            if (auto* p = dynamic_cast<T*>(o); p && !p->IsDeactive()) out.push_back(p);
        return out;
    }
};

TEST_F(LandingTest, CommonBounceHopsAtHalfItsFirstSpeedThenRests) {
    CXFx* fx = Falling("Fx-Debris-Any", 12);
    fx->m_iJumpCountMax = 2;
    fx->m_XMotionDamage.fJumpStartY = -10;
    fx->OnCollideLanding(nullptr);
    // Half of the kept first speed: -10 gives a hop of -5, whatever the falling speed of 12 was.
    EXPECT_FLOAT_EQ(fx->m_XMotionDamage.vJump.y, -5);
    EXPECT_EQ(fx->m_iDeleteTick, 30);
    EXPECT_EQ(fx->m_iDeleteAlpha, 19);
    EXPECT_EQ(fx->m_iJumpCount, 1);
    EXPECT_EQ(fx->m_bRotatePath, 1);
    // With no first speed kept the reduced falling speed is the hop.
    fx->m_XMotionDamage.vJump.y = 8;
    fx->OnCollideLanding(nullptr);
    // The first hop used up the kept speed, so the hop now comes from the fall: a tenth of 8,
    // turned upward.
    EXPECT_FLOAT_EQ(fx->m_XMotionDamage.vJump.y, -0.8f);
    EXPECT_EQ(fx->m_iJumpCount, 2);
    // Two landings are counted and the maximum is 2, so this third one is the rest: the speed goes
    // to zero, the life becomes 90 ticks and the effect is put on the ground line.
    fx->m_XMotionDamage.vJump.y = 3;
    fx->OnCollideLanding(nullptr);
    EXPECT_EQ(fx->m_XMotionDamage.vJump.y, 0);
    EXPECT_EQ(fx->m_iDeleteTick, 90);
    EXPECT_FLOAT_EQ(fx->m_vTransform.y, 1728);

    CXFx* soft = Falling("Fx-Debris-Any", 12);
    soft->m_XMotionDamage.fJumpStartY = -3;
    soft->OnCollideLanding(nullptr);
    EXPECT_EQ(soft->m_XMotionDamage.vJump.y, 0); // no hop
    // A landing that goes straight to rest is still counted.
    EXPECT_EQ(soft->m_iJumpCount, 1);
    EXPECT_EQ(soft->m_iDeleteTick, 90);
}

TEST_F(LandingTest, ThrownDebrisFallsRestsAndEndsThroughRealFrames) {
    CXFx* fx = Falling("Fx-Debris-Any", -10);
    fx->m_vTransform.y = 1600;
    fx->m_iJumpCountMax = 2;
    // The link turns null when the object is deleted. The raw pointer stays as it was, so it may
    // be read only while the link still holds.
    const CXObjLink l(fx);
    int landings = 0, last = 0;
    for (int i = 0; i < 200 && l.Get(); ++i) {
        Frame();
        // A changed jump count is how the loop notices a landing; at that moment the effect must
        // not have sunk below the ground line.
        if (l.Get() && fx->m_iJumpCount != last) {
            ++landings;
            last = fx->m_iJumpCount;
            EXPECT_LE(fx->m_vTransform.y, 1728.0f);
        }
    }
    EXPECT_GE(landings, 1);
    EXPECT_EQ(l.Get(), nullptr); // its life ends it
}

TEST_F(LandingTest, TroopCrateReleasesItsUnitAtItsFirstContact) {
    struct Row {
        int iDropLife, iMode;
        int iProtect, bProtect, iInvincible;
    };
    // A drop life of 6000 gives 600 ticks of both protection and invincibility. Without a drop
    // life they are 90 and 120. In mode 1 the same 6000 gives no protection and 60 ticks of
    // invincibility.
    for (const Row r : {Row{6000, 0, 600, 1, 600}, Row{0, 0, 90, 1, 120}, Row{6000, 1, 0, 0, 60}}) {
        m_world.iGameMode = r.iMode; // PVP troops get no protection
        CXFx* box = Falling("BoxItem_Troops01");
        box->m_iTypeSwap = 1;
        box->m_iDropGroup = 10;
        box->m_iDropLife = r.iDropLife;
        box->m_iSideIndex = 0;
        // The crate passes its picture modules on to the unit, which is why the unit's module
        // count is checked against 3 below.
        box->CreateModule(3);
        // Taken anew in each pass, because the units of earlier rows are still in the list.
        const size_t before = Live<CXPlayer>(10).size();
        const CXObjLink l(box);
        // The crate starts just above the ground, so a few frames are enough. It may be
        // deactivated or already deleted when the loop ends, and both count as gone.
        for (int i = 0; i < 10 && l.Get() && !box->IsDeactive(); ++i)
            Frame();
        ASSERT_TRUE(!l.Get() || box->IsDeactive());
        const auto units = Live<CXPlayer>(10);
        ASSERT_EQ(units.size(), before + 1);
        const CXPlayer* u = units.back();
        EXPECT_EQ(u->m_iType, 1);
        EXPECT_EQ(u->m_bProtect, r.bProtect);
        EXPECT_EQ(u->m_iReflectHoldTicks, r.iProtect);
        EXPECT_EQ(u->m_iInvincibleMax, r.iInvincible);
        EXPECT_EQ(u->m_bDropUnit, 1);
        EXPECT_EQ(u->m_iModuleCount, 3);
    }
    // A crate whose unit can not be made just goes.
    CXFx* bad = Falling("BoxItem_Troops01");
    // 0 is no id of the factory, so no unit comes back, and the crate must cope with the null and
    // still deactivate itself.
    bad->m_iTypeSwap = 0;
    bad->m_iDropGroup = 10;
    const size_t before = Live<CXPlayer>(10).size();
    bad->OnCollideLanding(nullptr);
    EXPECT_TRUE(bad->IsDeactive());
    EXPECT_EQ(Live<CXPlayer>(10).size(), before);
}

TEST_F(LandingTest, SupplyCrateBecomesItsItemWithLifeAndHelpLabel) {
    CXFx* box = Falling("BoxItem_Supply01");
    box->m_iDropLife = 9000;
    box->m_iTypeSwap = 648;
    box->m_iDropTargetGroup = 9;
    // Two bounces, then the rest.
    box->OnCollideLanding(nullptr);
    EXPECT_EQ(box->GetMotion(), 3);
    EXPECT_FALSE(box->IsDeactive());
    // The landing before this one turned the speed into a hop, so it is set to falling again for
    // the next contact.
    box->m_XMotionDamage.vJump.y = 4;
    box->OnCollideLanding(nullptr);
    box->m_XMotionDamage.vJump.y = 4;
    box->OnCollideLanding(nullptr);
    EXPECT_TRUE(box->IsDeactive());
    const auto items = Live<CXItem>(8);
    ASSERT_EQ(items.size(), 1u);
    const CXItem* it = items[0];
    EXPECT_EQ(it->m_iType, 648);
    // The crate's drop life becomes the life of the item, which keeps the crate's name as well.
    EXPECT_EQ(it->m_iItemLife, 9000);
    EXPECT_EQ(it->m_szName, "BoxItem_Supply01");
    EXPECT_EQ(it->GetMotion(), 4);
    EXPECT_EQ(it->m_iItemTouch, 1);
    EXPECT_EQ(it->m_iDropTargetGroup, 9);
    EXPECT_FLOAT_EQ(it->m_vTransform.y, 1728);
    const CXFx* label = nullptr;
    for (CXFx* f : Live<CXFx>(13))
        if (f->m_szName == "Fx_Particle_Explain") label = f;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetMaster(), it);
    EXPECT_EQ(label->m_iDeleteTick, 360);
    // Three times the item's collision height, and negative because up is negative, so the label
    // hangs well above the item.
    EXPECT_FLOAT_EQ(label->m_vLinkOffset.y, -3 * it->m_vCollide.y);

    // The same crate without a drop life rests and fades.
    CXFx* empty = Falling("BoxItem_Supply01");
    // Counts the two bounces as done, so the single call below is the rest.
    empty->m_iJumpCount = 2;
    empty->OnCollideLanding(nullptr);
    EXPECT_FALSE(empty->IsDeactive());
    EXPECT_EQ(empty->m_iDeleteTick, 90);
}

TEST_F(LandingTest, WeaponCrateBecomesAKind21ItemOfEighteenHundredTicks) {
    CXFx* w = Falling("BoxItem_Weapon01");
    w->m_iDropLife = 77;
    w->m_iJumpCount = 2;
    w->OnCollideLanding(nullptr);
    const auto items = Live<CXItem>(8);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->m_iType, 646);
    EXPECT_EQ(items[0]->m_iBoxType, 21);
    EXPECT_EQ(items[0]->m_iItemLife, 1800);
    // The crate's 77 is carried over in its own field and does not shorten the item's life, which
    // is a fixed 1800 here.
    EXPECT_EQ(items[0]->m_iDropLife, 77);
    EXPECT_FLOAT_EQ(items[0]->m_vCollide.x, 120);
}

TEST_F(LandingTest, ThrownHeadLandsRestsAndEnds) {
    CXPlayer* u = AddUnit(1, 10, 700);
    u->m_vTransform.y = 1600;
    XAttackDamage d;
    d.iParam = 71;
    auto* head = dynamic_cast<CXFx*>(u->OnCreateID(CXPlayer::ID_CREATE_FX_PARTS01, &d));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->m_szName, "ID_CREATE_FX_PARTS01-HEAD");
    const CXObjLink l(head);
    bool bLanded = false;
    for (int i = 0; i < 300 && l.Get(); ++i) {
        Frame();
        if (!l.Get()) break;
        // The delete tick stays zero while the head is in the air, so the first value other than
        // zero marks the landing.
        bLanded |= head->m_iDeleteTick != 0; // its first landing gives it a life
        if (bLanded) {
            EXPECT_LE(head->m_vTransform.y, 1728.0f);
        }
    }
    EXPECT_TRUE(bLanded);
    EXPECT_EQ(l.Get(), nullptr); // and the life ends it
}

// Uses the shot fixture for its victims and still boxes, which record hits or stay in place.
class ContactTest : public shot_test::ShotTest {};

TEST_F(ContactTest, HurtingEffectHitsEveryObjectInContactAndIsHitBack) {
    auto* fx = dynamic_cast<CXFx*>(m_world.fnCreateObj(619, -1));
    fx->SetName("Fx_ID_SPRITE_SHOOT11");
    fx->m_vTransform = PVRTVec3(1000, 1728, 0);
    fx->m_bEnable = fx->m_bCollideEffect = 1;
    fx->m_iCollideGroup = 9;
    fx->m_fAttackRate = 0.1f;
    // Large enough that the blows it gets back from three victims can't end it before the checks.
    fx->m_fHP = fx->m_fHPMax = 1000000;
    // The box starts 300 to the left of the effect, at 700, and reaches over the victims at 900,
    // 1000 and 1100.
    fx->m_vAttackBox[0] = PVRTVec4(-300, -200, 600, 200);
    m_manager.OBM_ListAddProc();
    shot_test::Target* a = Victim(9, 900);
    shot_test::Target* b = Victim(9, 1000);
    shot_test::Target* c = Victim(9, 1100);
    // Stands at the same place as b but in group 10, so only the collide group of 9 can keep it
    // from being hit.
    shot_test::Target* own = Victim(10, 1000);
    c->m_fHPMax = 5000;
    fx->OnAttackCollide();
    for (shot_test::Target* t : {a, b, c})
        EXPECT_EQ(t->m_vHits.size(), 1u);
    EXPECT_TRUE(own->m_vHits.empty());
    EXPECT_EQ(fx->m_iHitCount, 3);
    // The attack value is worked out again for each victim, so the last one's stays: 0.1 * 5000 =
    // 500 from c, which was made last of the three.
    EXPECT_EQ(fx->m_fAP, 500); // a tenth of the last victim's full HP
}

TEST_F(ContactTest, BurstParticleBurstsOnTheFirstBoxItOverlaps) {
    shot_test::StillBox* box = Box(541, 1000);
    box->m_vCollide = PVRTVec3(200, 200, 0);
    auto* fx = dynamic_cast<CXFx*>(m_world.fnCreateObj(619, -1));
    fx->SetName("Fx_ID_CREATE_FX_PARTICLE01");
    fx->m_vTransform = PVRTVec3(1000, 1650, 0);
    fx->m_vCollide = PVRTVec3(20, 20, 0);
    fx->m_iCollideType = 0;
    fx->m_bEnable = 1;
    box->m_vMoveDelta.x = 30; // moving away does not matter
    m_manager.OBM_ListAddProc();
    const size_t before = Objects<CXFx>(13).size();
    fx->OnCollideBox();
    EXPECT_TRUE(fx->IsDeactive());
    // The burst effect is only queued by the contact, so it has to join its list before it can be
    // counted.
    m_manager.OBM_ListAddProc();
    EXPECT_EQ(Objects<CXFx>(13).size(), before + 1);
}

} // namespace
