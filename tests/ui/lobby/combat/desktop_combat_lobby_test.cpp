// The combat lobby in the running application over a copy of the demo save that offers the mode (its
// date-check word set), against the loopback server: opened by a tap on the lobby's combat button,
// difficulty 2 and reward level 1 set by taps on the window's controls, START pressed and the battle
// started by a second tap on the combat button. The records on disk keep the choices, and the battle is a
// mode-5 battle whose enemy buttons are the armies the lobby built.
#include "shell/InProcessApp.h"

#include "constants/ConstantSettings.h"
#include "net/CXNetwork.h"
#include "platform/Clock.h"
#include "platform/Director.h"
#include "platform/HttpClient.h"
#include "platform/Screenshot.h"
#include "shell/CXApplication.h"
#include "shell/CXEngine.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "tools/gameserver/LoopbackServer.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/combat/CombatLobby.h"
#include "ui/lobby/combat/CombatTables.h"
#include "ui/lobby/pvp/PVPLobby.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
using combat_lobby::XControl;

class DesktopCombatLobbyTest : public shell_test::InProcessAppTest {
protected:
    void CopyServerFolder() {
        InProcessAppTest::CopyServerFolder();
        // No served gift: its window would open over the lobby by itself.
        fs::remove(fs::path(www.Path()) / "ad/zezorararavirezivid/game_gift/demo-0001.txt");
    }
    // Taps a control until the record word shows the press (a tap can land before the window reads).
    void TapUntil(int control, const std::function<bool()>& done) {
        const XControl& c = combat_lobby::Control(control);
        for (int i = 0; i < 6 && !done(); ++i) {
            Tap(c.vPos.x, c.vPos.y);
            ASSERT_TRUE(Steps(3));
        }
    }
    static CXGameUIParams& Params() { return *CXGameUIParams::ms_pSingleton; }
    static int64_t Word(int offset) { return CXSystemBasic::GetFileIO()->m_pXFileIOOptionsExt->GetClass()->Word(offset); }
    // The set-up done and its request spent.
    static bool SetUpDone() { return Scene()->m_bOpenCombat > 2 && Scene()->m_iBattleVSmodeMatch == 0; }
    // The save offers the combat mode: the lobby then makes its combat button.
    void OfferCombat() {
        CXFileIO records;
        records.m_pXFileIOOptionsExt->OnLoad();
        records.m_pXFileIOOptionsExt->GetClass()->Word(pvp_lobby::OFS_DATE_CHECK) = 1;
        records.OnSaveGroup({CXFileIO::SLOT_OPTIONSEXT});
    }
    // Taps the lobby's combat button until done() holds.
    bool TapCombatButtonUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 6 && !done(); ++i) {
            Tap(975, 180);
            if (!Steps(3)) return false;
        }
        return done();
    }
};

} // namespace

TEST_F(DesktopCombatLobbyTest, TapsSetTheBattleUpAndItStartsInModeFiveWithTheBuiltArmies) {
    CopyDemoSave();
    OfferCombat();
    CopyServerFolder();
    gameserver::LoopbackServer server(www.Path());
    ASSERT_TRUE(server.Ok());
    constants::SetSetting(constants::Setting::ServerRoot, server.Root());
    // The armies are rolled with the C generator: one seed, the same armies in every run.
    plat::clock::SetRandomSeed(7);
    Start();
    ASSERT_TRUE(StepUntil([] {
        CXNetwork* net = CXEngine::GetNetwork();
        if (!net || !InLobby()) return false;
        for (int id : {7, 8, 9, 14, 60})
            if (net->m_XRequest[id].bRecv != 1) return false;
        return true;
    }));
    // A window the start-up put over the lobby (a notice, the away reward) is closed with the back key.
    ASSERT_TRUE(Steps(30));
    for (int i = 0; i < 10 && Scene()->IsLobbyWindowOpen(); ++i) {
        CXEngine::GetCurrentView()->m_bBackClicked = 1;
        ASSERT_TRUE(Steps(20));
    }
    ASSERT_FALSE(Scene()->IsLobbyWindowOpen());

    ASSERT_TRUE(TapCombatButtonUntil([] { return Scene()->m_bOpenCombat != 0; })) << "the combat button opens the window";
    ASSERT_TRUE(StepUntil([] { return Scene()->m_bOpenCombat > 2; }, 60));
    Shot("desktop_combat_lobby_waiting.png");
    ASSERT_TRUE(StepUntil(SetUpDone));
    ASSERT_TRUE(Steps(5));
    Shot("desktop_combat_lobby_set_up.png");
    EXPECT_NE(Params().m_XGameVSPlayer[1][0].iLV + Params().m_XGameVSPlayer[1][1].iLV, 0) << "side 1 has an army";

    // Difficulty cycles 0, 1, 2 and asks for new opponents each time; the reward level steps by its arrows.
    for (int i = 0; i < 6 && Word(combat_tables::OFS_COMBAT_DIFFICULTY) != 2; ++i) {
        const int64_t d = Word(combat_tables::OFS_COMBAT_DIFFICULTY);
        TapUntil(XControl::ID_DIFFICULTY, [&] { return Word(combat_tables::OFS_COMBAT_DIFFICULTY) != d; });
        ASSERT_NE(Word(combat_tables::OFS_COMBAT_DIFFICULTY), d) << "the difficulty control took no tap";
        ASSERT_TRUE(StepUntil(SetUpDone));
    }
    ASSERT_EQ(Word(combat_tables::OFS_COMBAT_DIFFICULTY), 2);
    for (int i = 0; i < 6 && Word(combat_tables::OFS_COMBAT_REWARD_LEVEL) != 1; ++i) {
        const int64_t r = Word(combat_tables::OFS_COMBAT_REWARD_LEVEL);
        TapUntil(XControl::ID_REWARD_UP, [&] { return Word(combat_tables::OFS_COMBAT_REWARD_LEVEL) != r; });
        ASSERT_NE(Word(combat_tables::OFS_COMBAT_REWARD_LEVEL), r) << "the reward arrow took no tap";
    }
    ASSERT_EQ(Word(combat_tables::OFS_COMBAT_REWARD_LEVEL), 1);
    EXPECT_EQ(Scene()->m_iBattleVSmodeMatch, 0) << "the reward level asks for nothing";
    const int64_t teamSize = Word(combat_tables::OFS_COMBAT_VSMODE);
    ASSERT_TRUE(Steps(5));
    Shot("desktop_combat_lobby_difficulty_2.png");

    TapUntil(XControl::ID_START, [] { return Params().m_iBattleCombatReady == 1; });
    ASSERT_EQ(Params().m_iBattleCombatReady, 1);
    EXPECT_EQ(Scene()->m_bOpenCombat, 0);
    // The armies START keeps: side 1's deck, record by record.
    std::array<XGameVSPlayer, 62> side1{};
    std::copy(std::begin(Params().m_XGameVSPlayer[1]), std::begin(Params().m_XGameVSPlayer[1]) + 62, side1.begin());
    int armed = 0;
    for (const XGameVSPlayer& r : side1) armed += r.iLV != 0;
    ASSERT_GT(armed, 0);

    // Records reloaded from disk hold the choices.
    {
        CXFileIO records;
        records.m_pXFileIOOptionsExt->OnLoad();
        const CXFileIOOptionsExt& ext = *records.m_pXFileIOOptionsExt->GetClass();
        EXPECT_EQ(ext.Word(combat_tables::OFS_COMBAT_DIFFICULTY), 2);
        EXPECT_EQ(ext.Word(combat_tables::OFS_COMBAT_REWARD_LEVEL), 1);
        EXPECT_EQ(ext.Word(combat_tables::OFS_COMBAT_VSMODE), teamSize);
        EXPECT_GE(teamSize, 1);
    }

    // The armed battle starts from the same button.
    ASSERT_TRUE(TapCombatButtonUntil([] { return Params().m_iBattleCombatReady == 0; }));
    EXPECT_EQ(Params().m_iGameMode, 5);
    ASSERT_TRUE(StepUntil([] {
        CXViewEntry* view = CXEngine::GetCurrentView();
        return view && Scene() && Scene()->m_iBattleSetUps > 0 && Scene()->m_iBattleLoadStep >= 4;
    }, 600));
    ASSERT_TRUE(Steps(60));
    Shot("desktop_combat_battle.png");
    EXPECT_EQ(Params().m_iGameMode, 5);
    EXPECT_EQ(Params().m_iBasesPerSide, teamSize);
    // Side 1's unit buttons are the lobby's records: one a record with a level, of the record's family.
    int buttons = 0;
    for (const auto* b : Scene()->m_vBattleUnitEnemy) {
        if (!b || b->m_iTypeBase != 1) continue;
        ++buttons;
        ASSERT_TRUE(b->m_iIndex >= 0 && b->m_iIndex < 62);
        const XGameVSPlayer& r = side1[static_cast<size_t>(b->m_iIndex)];
        EXPECT_NE(r.iLV, 0) << b->m_iIndex;
        EXPECT_EQ(b->m_iUnitFamily, r.iFamily) << b->m_iIndex;
    }
    EXPECT_EQ(buttons, armed);
}
