// Equipment: weapon parts, suits, the suit shield and life, carried objects.
#include "PlayerFixture.h"

#include "render/MyBitmap.h"

using namespace player_test;

namespace {

class EquipTest : public PlayerTest {
protected:
    EquipTest() {
        LoadRows(0, {UnitRow(1)});
        LoadRows(1, {UnitRow(1)});
    }
    CXPlayer* Unit(int iType, int iGroup) {
        CXPlayer* p = AddUnit(iType, iGroup, 1000);
        p->m_fHP = p->m_fHPMax = 1000;
        p->m_vScale = PVRTVec3(1, 1, 1);
        return p;
    }
};

} // namespace

TEST_F(EquipTest, WeaponPartsAreThrownWhenTheRoundsRunOut) {
    CXPlayer* p = Unit(26, 9);
    p->SetXPartsInitial();
    EXPECT_EQ(p->m_iXPartsAmmo, 40);
    ASSERT_EQ(p->m_iModuleCount, 1);
    const int made = m_iCreated;
    // With rounds left a part that is not shown (no bitmap) stays.
    p->m_pXModule[0].pBitmap = nullptr;
    p->SetXPartsEnd();
    EXPECT_EQ(m_iCreated, made);
    // Shown: it flies off as an effect and disappears from the unit. The factory's effects start
    // without collision, as plain effects do; the thrown part must turn it on to land.
    m_world.fnCreateObj = [this](int type, int group) {
        auto* o = dynamic_cast<CXPlayer*>(Create(type, group));
        if (o) o->m_bCollideEnable = o->m_bGroundCollide = 0;
        return o;
    };
    _MyBitmap shown;
    p->m_pXModule[0].pBitmap = &shown;
    p->SetXPartsEnd();
    EXPECT_EQ(m_iCreated, made + 1);
    EXPECT_EQ(p->m_pXModule[0].pBitmap, nullptr);
    m_manager.OBM_ListAddProc();
    const CXPlayer* thrown = nullptr;
    for (CXObj* o : m_manager.m_listObj[13])
        if (o->m_szName == "Enemy21_Boom03") thrown = dynamic_cast<const CXPlayer*>(o);
    ASSERT_NE(thrown, nullptr);
    EXPECT_EQ(thrown->m_bGroundCollide, 1);
    EXPECT_EQ(thrown->m_bCollideEnable, 1);
    // Type 25 never throws its weapon.
    CXPlayer* q = Unit(25, 9);
    q->SetXPartsInitial();
    EXPECT_EQ(q->m_iXPartsAmmo, 621);
    const int made2 = m_iCreated;
    q->SetXPartsEnd();
    EXPECT_EQ(m_iCreated, made2);
}

TEST_F(EquipTest, SuitFactorsApplyWithTheirLimits) {
    CXPlayer* p = Unit(1, 10);
    p->m_fSpeedRun = 5;
    p->m_fMoveHeight = 3;
    float k[22] = {};
    k[0] = 0.5f;  // HP x 1.5
    k[7] = -0.5f; // never below the old values
    k[17] = 1.5f; // extra-life share, at most 1
    k[19] = 12;   // timed buff, at least 30
    p->m_pSuitsFactor = k;
    int bShield = 0;
    p->SetCreateSuitsID(bShield);
    EXPECT_EQ(p->m_fHP, 1500);
    EXPECT_FLOAT_EQ(p->m_fSpeedRun, 5);
    EXPECT_FLOAT_EQ(p->m_fMoveHeight, 3);
    EXPECT_FLOAT_EQ(p->m_fShieldRate, 1);
    EXPECT_EQ(p->m_iInvincibleSuitsLimit, 30);
    EXPECT_EQ(bShield, 0);
    k[19] = 45;
    k[12] = 1;
    p->SetCreateSuitsID(bShield);
    EXPECT_EQ(p->m_iInvincibleSuitsLimit, 45);
    EXPECT_EQ(bShield, 1);
    // A rider of a mechanic gets no suits.
    CXPlayer* r = Unit(1, 10);
    r->m_iMechanicID = 140000;
    r->m_pSuitsFactor = k;
    r->SetCreateSuitsID(bShield);
    EXPECT_EQ(r->m_fHP, 1000);
}

TEST_F(EquipTest, SuitShieldScaleAndSuitLife) {
    CXPlayer* p = Unit(752, 10);
    p->CreateSuitsShield();
    CXPlayer* s = p->m_ppTarget[CXPlayer::ID_TARGET_SHIELD].As<CXPlayer>();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->m_vScale.x, 1.25f);
    EXPECT_EQ(s->m_fHP, 500);
    EXPECT_EQ(s->m_szName, "Fx-ID_SUITS_SHIELD");
    p->m_fShieldRate = 0.5f;
    p->CreateSuitsLife();
    EXPECT_FLOAT_EQ(p->m_fSuitsLife, 500);
    EXPECT_FLOAT_EQ(p->m_fSuitsLifeMax, 1000);
    EXPECT_EQ(p->m_fHP, 1500);
    EXPECT_EQ(p->m_fHPMax, 1500);
}

TEST_F(EquipTest, CarriedObjectKindsAndNames) {
    CXPlayer* p = Unit(1, 10);
    p->CreateParts(500); // 1000 or less: kind 0
    EXPECT_EQ(p->m_iPartsKind, 0);
    EXPECT_FLOAT_EQ(p->m_fPartsHP, 5);
    p->CreateParts(1031);
    EXPECT_FLOAT_EQ(p->m_fPartsHPMax, 800);
    p->CreateParts(5000); // beyond the table: its last kind
    EXPECT_EQ(p->m_iPartsKind, 41);
    p->SetCreateGameItemName("drone");
    p->SetCreateGameItemName("");
    EXPECT_EQ(p->m_pGameItemName, "drone");
}

TEST_F(EquipTest, WeaponItemDropsAtOnceBelowOneFifthOfHP) {
    CXPlayer* p = Unit(153, 9);
    p->m_iXItemsTick = 50;
    p->SetXItemsEnd();
    EXPECT_EQ(p->m_iXItemsTick, 49);
    const int made = m_iCreated;
    p->m_fHP = 150;
    p->SetXItemsEnd();
    EXPECT_EQ(p->m_iXItemsTick, 0);
    EXPECT_EQ(m_iCreated, made + 1);
    EXPECT_EQ(p->GetMotion(), 1);
}

TEST_F(EquipTest, DroppedWeaponItemTakesTheItemKindsSpriteAndFlies) {
    VXSPRITE other = m_sprite;
    m_world.fnGetBattleSprite = [&](int, int iID) { return iID == 153 ? &other : nullptr; };
    CXPlayer* p = Unit(153, 9);
    p->m_iXItemsTick = 1;
    p->SetXItemsEnd();
    m_manager.OBM_ListAddProc();
    const CXPlayer* item = nullptr;
    for (CXObj* o : m_manager.m_listObj[13])
        if (o->m_szName == "BoxItem_Weapon01") item = dynamic_cast<const CXPlayer*>(o);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_pXSprite, &other);
    EXPECT_EQ(item->GetMotion(), 27);
    EXPECT_EQ(item->m_bMoveBackward, 0);
    EXPECT_EQ(item->m_bGroundCollide, 1);
    EXPECT_EQ(item->m_pXStatePlayer, p->m_pXStatePlayer);
}

TEST_F(EquipTest, SkillUpBannerAtLevelFourteenOnlyBelowShownWordSix) {
    CXPlayer* p = Unit(1, 10);
    p->m_fLV = 14;
    p->m_iSkillShown = 6;
    const int made = m_iCreated;
    p->SetPlayerSkillUp();
    EXPECT_EQ(m_iCreated, made);
    p->m_iSkillShown = 5;
    p->SetPlayerSkillUp();
    EXPECT_EQ(m_iCreated, made + 1);
    p->m_fLV = 13; // no step for this level
    p->SetPlayerSkillUp();
    EXPECT_EQ(m_iCreated, made + 1);
}
