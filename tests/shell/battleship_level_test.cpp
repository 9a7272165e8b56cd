// Re-levelling the running battleship: the stage's side stats, the ship's stats at the new level, its
// parts and the pack grant that asks for it during a battle.
#include "UIHostFixture.h"

#include "battle/objects/CXBox.h"
#include "formats/StatTableWriter.h"
#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "state/CXGameUIPlayer.h"
#include "state/XGamePackLinks.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include <memory>
#include <vector>

using shell_test::UIHostFixture;

namespace {

// The shop's offers page with one selected item; everything else is the default links.
struct ShopSelection : XGamePackLinks {
    int item = -1;
    ShopSelection() { XGamePackLinks::Set(this); }
    ~ShopSelection() override { XGamePackLinks::Set(nullptr); }
    int GetShopPage() const override { return 1; }
    int GetSelectedItemID() const override { return item; }
};

class BattleShipLevelTest : public ::testing::Test, public UIHostFixture {
protected:
    BattleShipLevelTest() {
        formats::StatRow r;
        r.row.iID = 1;
        r.row.fHP = 1000.5f;
        r.row.fDP = 40;
        r.row.fHPParam = 0.1f;
        r.row.fDPParam = 0.05f;
        r.row.fAPParam = 0.2f;
        for (float ap : {30.0f, 200.0f}) {
            XAttack a{};
            a.iMotion = 1;
            a.fAP = ap;
            r.attacks.push_back(a);
        }
        plat::LogCapture quiet;
        loader->LoadData(formats::WriteStatTable({r}), 2);
        ship = std::make_unique<CXBox>();
        ship->m_pXStatePlayer = loader->GetXState(2, 1);
        ship->m_mapAttackID = {{10, 2}}; // motion 10 fires attack 2 (200 AP)
        ship->CreateModule(2);
        ship->m_bPartsDestroyed = 1;
        ship->m_fAPRate = 0.5f;
        ship->m_fHPAdd = 10;
    }
    CXFileIOBattleShip& Ships() { return *IO().m_pXFileIOBattleShip->m_pClass; }

    std::unique_ptr<CXStateLoader> loader = std::make_unique<CXStateLoader>();
    std::unique_ptr<CXBox> ship;
};

} // namespace

TEST_F(BattleShipLevelTest, LevelUpDuringABattleChangesTheShipAtOnce) {
    CXFileIOBattleShip& ships = Ships();
    ships.iBattleShip = 2;
    ships.m_XBattleShips[2].bOpen = 1;
    ships.m_XBattleShips[2].fUnitLV = 4;
    ships.m_XBattleShips[2].XPartsLevel[0].fLV = 7; // word 5: stat 1
    ShopSelection shop;
    shop.item = 225; // battleship record 2 gains a level

    // No battle yet: the record changes, no ship is touched.
    Params().m_iPackNumber = 45;
    Params().OnCompleteInApps();
    EXPECT_EQ(Ships().m_XBattleShips[2].fUnitLV, 5);
    EXPECT_EQ(ship->m_fAP, 0);

    // The base skills of side 0 charge full at once; other sides and kinds keep their charge.
    struct Made { int type, side, id; float hp; };
    const Made made[] = {{3, 0, 0, 1}, {3, 0, 2, 1}, {3, 1, 0, 1}, {1, 0, 1, 1}, {3, 0, 3, 1}};
    for (const Made& m : made) {
        auto* b = new CXGameUIBattleCreateButton();
        b->m_iType = m.type;
        b->m_iTypeBase = m.side;
        b->m_iID = m.id;
        b->m_XCoolTime.fHP = m.hp;
        b->m_XCoolTime.fFullHP = 90;
        Scene().m_vBattleCreateButton.push_back(b);
    }

    CXSystems::GetGames()->m_XBattleWorld.pPlayerBase = ship.get();
    Params().m_iPackNumber = 45;
    Params().OnCompleteInApps();
    EXPECT_EQ(Ships().m_XBattleShips[2].fUnitLV, 6);
    EXPECT_EQ(Stage().m_XSideStat[0][0].fLV, 6);
    EXPECT_EQ(Stage().m_XSideStat[0][1].fLV, 7);
    EXPECT_EQ(Stage().m_XSideStat[0][0].iKind, 2);
    EXPECT_EQ(Params().m_bSideStatSet, 1);
    EXPECT_EQ(ship->m_fLV, 6);
    EXPECT_EQ(ship->m_fAP, 660);  // 200 x 2.2 x 1.5
    EXPECT_EQ(ship->m_fHP, 1610); // 1000 x 1.6 + 10
    EXPECT_EQ(ship->m_fHPMax, 1610);
    EXPECT_EQ(ship->m_fDP, 52); // 40 x 1.3, no bonuses
    EXPECT_EQ(ship->m_fDPMax, 52);
    EXPECT_EQ(ship->m_pXModule[0].bDisable + ship->m_pXModule[1].bDisable, 2);
    EXPECT_EQ(ship->m_bPartsDestroyed, 0);
    std::vector<float> charges;
    for (CXGameUIBattleCreateButton* b : Scene().m_vBattleCreateButton)
        charges.push_back(b->m_XCoolTime.fHP);
    EXPECT_EQ(charges, (std::vector<float>{90, 90, 1, 1, 1}));
}

TEST_F(BattleShipLevelTest, DirectCallsTruncateTheLevelAndStoreSmallResultsAsZero) {
    ship->m_fAPAdd = -1000;
    ship->m_fHPRate = -1;
    CXGameUIPlayer::ResetBattleShipLV(ship.get(), 2.9f, 0);
    EXPECT_EQ(ship->m_fLV, 2);
    EXPECT_EQ(ship->m_fAP, 0);  // floored at 0.1, stored 0
    EXPECT_EQ(ship->m_fHP, 10); // 0 + 10
    EXPECT_EQ(ship->m_fDP, 44); // 40 x 1.1
    EXPECT_EQ(Params().m_bSideStatSet, 1);

    // No object, or an object without a stat row: nothing happens.
    CXGameUIPlayer::ResetBattleShipLV(nullptr, 5, 0);
    CXBox bare;
    bare.m_fHP = 3;
    CXGameUIPlayer::ResetBattleShipLV(&bare, 5, 0);
    EXPECT_EQ(bare.m_fHP, 3);
    EXPECT_EQ(bare.m_fLV, 0);
}
