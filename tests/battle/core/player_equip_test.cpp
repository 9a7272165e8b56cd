// Equipment: weapon parts, suits, the suit shield and life, carried objects.
#include "PlayerFixture.h"

#include "battle/objects/CXBox.h"
#include "render/MyBitmap.h"
#include "state/XGameVSPlayer.h"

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

namespace {

// Suit and mechanic tables as the battle hands them to the actors.
class SuitedTest : public EquipTest {
protected:
    SuitedTest() {
        LoadRows(1, {UnitRow(10004)}); // the special unit 752
        m_world.pPlayerSuits = m_playerSuits;
        m_world.pEnemySuits = m_enemySuits;
    }
    CXPlayer* SetUp(int iType, int iGroup, int iSlot) {
        CXPlayer* p = AddActor(iType, iGroup, 1000);
        p->m_iVSPlayerIndex = iSlot;
        p->Initialize();
        return p;
    }
    CXBox* Mechanic(const CXPlayer* p) {
        m_manager.OBM_ListAddProc();
        return p->m_ppTarget[CXPlayer::ID_TARGET_BOX].As<CXBox>();
    }
    XGameSuitFactors m_playerSuits[4][XGAME_PLAYER_UNITS] = {};
    XGameEnemySuit m_enemySuits[XGAME_PLAYER_SLOTS][XGAME_PLAYER_UNITS] = {};
};

} // namespace

// The set-up picks the factor record by slot and type; its HP and attack factors raise the unit.
TEST_F(SuitedTest, FactorRecordBySlotAndTypeRaisesHPAndAttack) {
    const int64_t hp0 = SetUp(1, 10, 0)->m_fHP, ap0 = SetUp(1, 10, 0)->m_fAP;
    const int64_t hp752 = SetUp(752, 10, 0)->m_fHP;
    struct Row {
        int type, slot;
        float* k; // the record the unit must read
        int64_t hpBase;
    };
    const Row rows[] = {
        {1, 0, m_playerSuits[0][0].k, hp0},       // player table, group 0, entry type - 1
        {752, 0, m_playerSuits[1][2].k, hp752},   // group 1, entry type - 750
        {1, 3, m_enemySuits[3][0].XFactors.k, hp0}, // slot 3's enemy table
    };
    for (const Row& r : rows) {
        r.k[0] = 0.5f; // HP x 1.5
        r.k[1] = 1.0f; // attack x 2
        CXPlayer* p = SetUp(r.type, 10, r.slot);
        EXPECT_EQ(p->m_fHP, static_cast<int64_t>(static_cast<double>(r.hpBase) * 1.5)) << r.type << "/" << r.slot;
        EXPECT_EQ(p->m_fHPMax, p->m_fHP);
        if (r.type == 1) {
            EXPECT_EQ(p->m_fAP, 2 * ap0) << r.slot;
        }
        r.k[0] = r.k[1] = 0;
    }
    // A suit shield asked by the record is made at set-up; types outside the tables get nothing.
    m_playerSuits[0][0].k[12] = 1;
    CXPlayer* s = SetUp(1, 10, 0);
    EXPECT_NE(s->m_ppTarget[CXPlayer::ID_TARGET_SHIELD].Get(), nullptr);
    EXPECT_EQ(SetUp(300, 10, 0)->m_ppTarget[CXPlayer::ID_TARGET_SHIELD].Get(), nullptr);
}

TEST_F(SuitedTest, TheSavedMechanicIsMadeRiddenAndLeftWithTheSuits) {
    _MyBitmap costume;
    VXSPRITE costumeSprite = m_sprite;
    costumeSprite.pBitmap = &costume;
    m_world.fnGetCostumeSprite = [&](int, int) { return &costumeSprite; };
    m_world.fnGetHeroMechanic = [](int hero) { return hero == 0 ? 140001 : 0; };
    // Not made while its sheet is not loaded: the hero keeps the id and stays drawn.
    CXPlayer* bare = SetUp(1, 10, 0);
    EXPECT_EQ(bare->m_iMechanicID, 140001);
    EXPECT_EQ(Mechanic(bare), nullptr);
    EXPECT_EQ(bare->m_bDraw, 1);

    m_world.fnGetMechanicSprite = [this](int i) { return i == 1 ? &m_sprite : nullptr; };
    m_playerSuits[0][0].k[0] = 0.5f;
    const int64_t hp = bare->m_fHP; // the suit did not apply to a rider
    CXPlayer* p = SetUp(1, 10, 0);
    EXPECT_EQ(p->m_fHP, hp);
    CXBox* m = Mechanic(p);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_iType, 596);
    EXPECT_EQ(m->GetMaster(), p);
    EXPECT_EQ(m->m_iGroup, 10);
    EXPECT_EQ(p->m_bDraw, 0);
    EXPECT_EQ(p->m_bActive, 0) << "inside, the rider is no target";
    ASSERT_EQ(m->m_iModuleCount, 4);
    EXPECT_FLOAT_EQ(m->m_pXModule[0].vSrcPos.x, 8);
    EXPECT_EQ(m->m_pXModule[0].pBitmap, &costume);
    EXPECT_FLOAT_EQ(m->m_pXModule[0].vSrcReplaceSize.x, 110);
    // Ridden: the hero moves with the mechanic.
    m->m_vTransform.x = 1300;
    Frame();
    EXPECT_FLOAT_EQ(p->m_vTransform.x, m->m_vTransform.x);
    // Destroyed: the hero jumps off on foot and its suit applies.
    CXPlayer* attacker = AddUnit(1, 9, 1500);
    m->OnSendMessage(CXObj::MSG_REMOVE, attacker);
    EXPECT_EQ(p->m_iMechanicID, 0);
    EXPECT_EQ(p->m_bDraw, 1);
    EXPECT_EQ(p->m_bActive, 1);
    EXPECT_EQ(p->m_fHP, static_cast<int64_t>(static_cast<double>(hp) * 1.5));
}

// A special unit made by the factory stands for an entry of its block and never rides the hero's mechanic.
TEST_F(SuitedTest, FactorySpecialUnitsNeverRideTheSavedMechanic) {
    m_world.fnGetHeroMechanic = [](int) { return 140001; };
    struct Row {
        int type, kind, mechanic;
    };
    for (const Row r : {Row{1, 0, 140001}, Row{752, 1, 0}}) {
        auto* p = ObjCast<CXPlayer>(Create(r.type, 10));
        ASSERT_TRUE(p);
        m_manager.OBM_ListAddProc();
        EXPECT_EQ(p->m_iUnitTableKind, r.kind) << r.type;
        EXPECT_EQ(p->m_iTypeOrigin, r.type);
        p->m_pXSprite = &m_sprite;
        p->Initialize();
        EXPECT_EQ(p->m_iMechanicID, r.mechanic) << r.type;
    }
}

TEST_F(SuitedTest, EnemySlotsReadTheMechanicFromTheirSuitEntry) {
    m_world.fnGetMechanicSprite = [this](int) { return &m_sprite; };
    m_enemySuits[2][0].iHeader[0] = 100150; // a suit word: no mechanic
    m_enemySuits[2][0].iHeader[4] = 140000;
    CXPlayer* e = SetUp(1, 9, 2);
    CXBox* m = Mechanic(e);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_iType, 595);
    EXPECT_EQ(m->m_iModuleCount, 9);
    EXPECT_EQ(m->m_iTargetGroup, 10);
    EXPECT_EQ(m->m_pXModule[0].pBitmap, nullptr); // no costume, the hero's own bitmap: none here
    // Special units never ride.
    CXPlayer* s = AddActor(752, 9, 1000);
    s->m_iUnitTableKind = 1;
    s->m_iVSPlayerIndex = 2;
    s->Initialize();
    EXPECT_EQ(s->m_iMechanicID, 0);
}
