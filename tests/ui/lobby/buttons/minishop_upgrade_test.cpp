// Lobby upgrades carried into a running battle: the produced units of the raised hero, the defence
// objects of a raised item, and the level-up effect on the units on the field.
#include "PanelFixture.h"

#include "battle/core/CXObjManager.h"
#include "battle/objects/CXBox.h"
#include "state/CXFileIOGame.h"

#include <memory>
#include <vector>

using namespace minishop_test;

namespace {

class UpgradeTest : public PanelTest {
protected:
    UpgradeTest() {
        CXGames* games = CXSystems::GetGames();
        games->Create(CXGames::SLOT_CAMERA);
        games->Create(CXGames::SLOT_OBJMANAGER);
    }
    ~UpgradeTest() override {
        Objects().m_vPlayerUnits.clear();
        for (auto& list : Objects().m_listObj) list.clear();
    }
    CXObjManager& Objects() { return *CXGames::GetObjManager(); }
    XPlayerLevelIO& Hero(int id) { return IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][id - 108]; }
    // A produced unit of hero `heroId` with its stat row and an attack table.
    CXPlayer& Unit(int heroId, int64_t hp = 10) {
        auto p = std::make_unique<CXPlayer>();
        p->m_iType = heroId - 107;
        p->m_iGroup = 10;
        p->m_iCreateType = 9;
        p->m_fHP = hp;
        p->m_fHPMax = 100;
        p->m_fDPMax = 40;
        p->m_pXStatePlayer = CXStateLoader::ms_pSingleton->GetXState(0, heroId - 107);
        const int n = p->m_pXStatePlayer ? p->m_pXStatePlayer->iAttackMax : 0;
        p->m_iAttackActionCount = n;
        p->m_piAttackAction.reset(new int32_t[2 * n + 2]());
        Objects().m_vPlayerUnits.push_back(p.get());
        m_units.push_back(std::move(p));
        return *m_units.back();
    }
    static bool HasEffect(const CXPlayer& p) { return p.m_ppTarget[CXPlayer::ID_TARGET_SLAVE].Get() != nullptr; }
    std::vector<std::unique_ptr<CXPlayer>> m_units;
};

TEST_F(UpgradeTest, LevelUpReachesEveryLiveUnitOfTheHero) {
    Hero(117).fUnitLV = 6; // type 10: its third attack opens at level 5
    CXPlayer& a = Unit(117);
    CXPlayer& b = Unit(117);
    CXPlayer& dead = Unit(117, 0);
    CXPlayer& off = Unit(117);
    off.m_iState = CXObj::STATE_DEACTIVE;
    CXPlayer& other = Unit(109);
    MiniShop::SetPlayerUpgradeLevelUp(117);
    for (CXPlayer* p : {&a, &b}) {
        EXPECT_EQ(p->m_fLV, 6);
        EXPECT_EQ(p->m_fHP, 100);
        EXPECT_EQ(p->m_fDP, 40);
        EXPECT_EQ(p->m_bLevelChanged, 1);
        EXPECT_EQ(p->m_piAttackAction[2 * 2], 1);
        EXPECT_EQ(p->m_piAttackAction[0], 0); // no level need: left as it was
        EXPECT_TRUE(HasEffect(*p));
    }
    EXPECT_EQ(dead.m_fLV, 0);
    EXPECT_EQ(dead.m_fHP, 0);
    EXPECT_EQ(off.m_fLV, 6);
    EXPECT_FALSE(HasEffect(off));
    EXPECT_EQ(other.m_fLV, 0);
    EXPECT_EQ(other.m_fHP, 10);
}

TEST_F(UpgradeTest, SkillPageTakesItsAttackByKey) {
    struct Case {
        int page;
        int key;
    } const cases[] = {{0, 10}, {1, 10}, {2, 10}, {20, 21}};
    for (const Case& c : cases) {
        CXPlayer& p = Unit(117);
        p.m_mapAttackID[c.key] = 4;
        Scene().m_bOpenPowerUp = c.page;
        MiniShop::SetPlayerSkillLevelUp(117);
        EXPECT_EQ(p.m_piAttackAction[2 * 3], 1) << c.page;
        EXPECT_EQ(p.m_fHP, 100) << c.page;
        Objects().m_vPlayerUnits.clear();
    }
    // A missing key leaves the unit as it is.
    CXPlayer& p = Unit(117);
    p.m_mapAttackID[11] = 2;
    Scene().m_bOpenPowerUp = 2;
    MiniShop::SetPlayerSkillLevelUp(117);
    EXPECT_EQ(p.m_fHP, 10);
    EXPECT_EQ(p.m_mapAttackID.count(10), 1u);
    // A unit with an empty attack table is refilled with nothing enabled.
    Objects().m_vPlayerUnits.clear();
    CXPlayer& bare = Unit(117);
    bare.m_iAttackActionCount = 0;
    bare.m_mapAttackID[10] = 3;
    MiniShop::SetPlayerSkillLevelUp(117);
    EXPECT_EQ(bare.m_fHP, 100);
}

TEST_F(UpgradeTest, GuardKeepsAValueAlreadyThere) {
    CXPlayer& kept = Unit(117);
    kept.m_fGuardValue = 7;
    CXPlayer& fresh = Unit(117);
    MiniShop::SetPlayerBlockingLevelUp(117);
    EXPECT_EQ(kept.m_fGuardValue, 7);
    EXPECT_EQ(fresh.m_fGuardValue, fresh.m_fGuard);
    EXPECT_EQ(fresh.m_fHP, 100);
}

TEST_F(UpgradeTest, DefenceItemLevelReachesItsObjects) {
    Game().XTableB[303 - 296].iExtra = 3;
    std::vector<std::unique_ptr<CXBox>> boxes;
    auto box = [&](int type, bool row) -> CXBox& {
        boxes.push_back(std::make_unique<CXBox>());
        CXBox& b = *boxes.back();
        b.m_iType = type;
        b.m_iGroup = 7;
        b.m_iBoxType = CXBox::ID_TYPE_BOX_DEFENCE;
        b.m_fHP = 5;
        b.m_fHPMax = 50;
        if (row) b.m_pXStatePlayer = CXStateLoader::ms_pSingleton->GetXState(3, 54);
        Objects().m_listObj[7].push_back(&b);
        return b;
    };
    CXBox& turret = box(500, true);
    CXBox& support = box(501, false);
    CXBox& plain = box(500, true);
    plain.m_iBoxType = 0;
    MiniShop::SetDefenseUpgradeLevelUp(303);
    EXPECT_EQ(turret.m_fLV, 3);
    EXPECT_EQ(turret.m_fHP, 50);
    EXPECT_EQ(support.m_fHP, 5); // no stat row: only its second level word
    EXPECT_EQ(support.m_iLevelSecond, 3 + 4);
    EXPECT_EQ(plain.m_fLV, 0);
    // Items without objects of their own change nothing.
    MiniShop::SetDefenseUpgradeLevelUp(299);
    EXPECT_EQ(turret.m_fHP, 50);
    Objects().m_listObj[7].clear();
}

} // namespace
