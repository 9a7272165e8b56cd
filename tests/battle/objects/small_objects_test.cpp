// The in-battle button, the vehicle and the equipment: they ignore hits, go on removal, and their small
// set-up operations.
#include "battle/core/WorldFixture.h"
#include "battle/objects/CXPlayerEquipment.h"
#include "battle/objects/CXUIButton.h"
#include "battle/objects/CXVehicle.h"

using namespace world_test;

TEST_F(WorldTest, ButtonsVehiclesAndEquipmentIgnoreHitsAndGoOnRemoval) {
    CXObj* made[] = {CXCreateObj::Set(643), CXCreateObj::Set(673), CXCreateObj::Set(700)};
    Frame();
    for (CXObj* o : made) {
        SCOPED_TRACE(o->m_iType);
        // The link is what the test checks after removal: it reads null once the object is gone,
        // while the raw pointer must not be used any more.
        CXObjLink link = o;
        auto* p = static_cast<CXPlayer*>(o);
        // An HP above 0 leaves the later removal message as the only reason for the object to go.
        p->m_fHP = 50;
        o->OnSendMessage(CXObj::MSG_HIT, nullptr);
        o->OnSendMessage(CXObj::MSG_DAMAGE, nullptr);
        Frame();
        ASSERT_NE(link.Get(), nullptr);
        EXPECT_EQ(o->IsDeactive(), 0);
        o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        Frame();
        EXPECT_EQ(link.Get(), nullptr);
    }
}

TEST_F(WorldTest, ButtonSidesAndGunCount) {
    auto* a = static_cast<CXUIButton*>(CXCreateObj::Set(643));
    auto* b = static_cast<CXUIButton*>(CXCreateObj::Set(643));
    auto* c = static_cast<CXUIButton*>(CXCreateObj::Set(643));
    a->m_iButtonKind = 1;
    b->m_iButtonKind = 2;
    c->m_iButtonKind = 3; // a walk button is no gun
    c->SetGroupBase(1);
    EXPECT_EQ(c->m_bAuto, 1);
    a->SetGroupBase(0);
    EXPECT_EQ(a->m_bAuto, 0);
    // The count is read once the new buttons are in the object lists. Kinds 1 and 2 on side 0 give
    // 2, and the kind 3 button on side 1 adds nothing to either side.
    m_manager.OBM_ListAddProc();
    EXPECT_EQ(a->GetBattleGunCount(), 2);
    // Moving b to side 2 takes it out of the count of side 0, so a is left counting only itself.
    b->SetGroupBase(2);
    EXPECT_EQ(a->GetBattleGunCount(), 1);
    EXPECT_EQ(c->GetBattleGunCount(), 0);
}

TEST_F(WorldTest, BirdEquipmentTakesItsRow) {
    struct Bird {
        int type, kind, period;
        float ox, oy, ax, ay;
    };
    for (const Bird& b : {Bird{706, 7, 150, -100, 0, 200, 50}, Bird{707, 6, 210, -150, 50, 250, 50},
                          Bird{708, 5, 270, -100, 100, -150, 0}}) {
        SCOPED_TRACE(b.type);
        auto* e = static_cast<CXPlayerEquipment*>(CXCreateObj::Set(b.type));
        // The 5 and the 9 are leftovers that SetAttackBirds has to overwrite with 0. Without them
        // the zero checks below could pass on untouched fields.
        e->m_vLinkOffset.z = 5;
        e->m_iEquipSpare = 9;
        e->SetAttackBirds();
        EXPECT_EQ(e->m_iEquipKind, b.kind);
        EXPECT_EQ(e->m_iEquipPeriod, b.period);
        EXPECT_FLOAT_EQ(e->m_vLinkOffset.x, b.ox);
        EXPECT_FLOAT_EQ(e->m_vLinkOffset.y, b.oy);
        EXPECT_FLOAT_EQ(e->m_vLinkOffset.z, 0);
        EXPECT_FLOAT_EQ(e->m_vAttackOffset.x, b.ax);
        EXPECT_FLOAT_EQ(e->m_vAttackOffset.y, b.ay);
        EXPECT_EQ(e->m_iEquipSpare, 0);
    }
    // Type 709 gets no period from SetAttackBirds, so its timer setting stays 0.
    auto* plain = static_cast<CXPlayerEquipment*>(CXCreateObj::Set(709));
    plain->m_fAP = 3;
    plain->SetAttackBirds();
    EXPECT_EQ(plain->m_iEquipPeriod, 0);
    Frame(); // the first frame takes the creator's attack multiplier
    EXPECT_FLOAT_EQ(plain->m_fAPRate, 3);
    EXPECT_EQ(static_cast<CXVehicle*>(CXCreateObj::Set(673))->m_iExitTick, 450);
}
