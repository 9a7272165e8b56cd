// Presses of the lobby menu buttons 327-358 and 392: windows, upgrade screens, shop, rankings, versus,
// the battle start, the pause commands and the stage-select toggle, as rows {id, condition, action}.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "render/CXSystemFiles.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "state/GameRecords.h"
#include "state/XGameUISharing.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopMove.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <cstdio>
#include <iterator>

using Button = CXGameUIBattleMiniShop;
using namespace minishop_move;

namespace {

// What every row reads, taken once per press.
struct XMenu {
    Button& b;
    CXGameUIScene& scene;
    CXGameUIParams* params;
    CXGameUISingletons* data;
    CXGameUIStage* stage;
    int64_t progress;
    int64_t guide; // the lobby guide step
    int mode;
    bool paused;
};

bool GuideTest(const XMenu& m) { return m.guide != 0; }
bool Paused(const XMenu& m) { return m.paused; }

// Upgrade screens stay shut in the campaign until something of theirs is owned, unless the guide has
// moved on past the progress given.
bool Offered(const XMenu& m, int64_t pastProgress, bool owned) {
    if (m.mode != 0) return true;
    if (m.guide != 0 && m.progress > pastProgress) return true;
    return owned;
}

bool OwnsTableEntry(bool defence) {
    const XGameIO* g = minishop::Game();
    if (!g) return false;
    for (int i = 0; i < 30; ++i) {
        const XGameTableEntry& e = (defence ? g->XTableB : g->XTableA)[i];
        if (e.iKey != 0 && (e.fValue != 0 || e.iExtra != 0)) return true;
    }
    return false;
}

bool OwnsLab() {
    const XGameIO* g = minishop::Game();
    if (!g) return false;
    for (int i = 0; i < 14; ++i)
        if (g->XUnitsB[i].bOpen != 0 && g->XUnitsB[i].fUnitLV != 0) return true;
    return false;
}

bool OwnsHero() {
    for (int i = 0; i < 29; ++i) {
        if (i == 12) continue;
        const XPlayerLevelIO* r = minishop::UnitRecord(0, i);
        if (r && r->bOpen != 0) return true;
    }
    return false;
}

bool OwnsBattleShipPart() {
    const CXFileIOBattleShip* ship = minishop::BattleShip();
    if (!ship) return false;
    for (int i = 0; i < 12; ++i)
        if (i != 6 && ship->m_XBattleShips[i].bOpen != 0) return true;
    return false;
}

bool BoosterOpen(const XMenu& m) { return m.scene.m_bOpenBooster != 0; }

void EndUpgradeScreen() {
    if (CXMouse* mouse = CXSystems::GetMouse()) mouse->Release();
    Sound(83);
}

// The scene keeps the selection and sub-screen of the screen below an overlay screen.
void KeepScreen(XMenu& m) {
    m.scene.m_iMiniShopKeptSelectID = m.scene.m_iSelectedID;
    m.scene.m_iMiniShopKeptScreen = m.scene.m_iMiniShopScreen;
}

void OpenScreen(XMenu& m, int* open, int screen, int family) {
    if (open) *open = 1;
    m.scene.m_iMiniShopScreen = screen;
    m.scene.m_iSelectedID = m.scene.m_XSelection[family].iSelectedID;
    m.scene.m_iMiniShopHintCount[0] = 1;
}

// ---- 328, 349, 358: windows ----
void PressSettings(XMenu& m) {
    m.scene.m_bOpenSettings = 1;
    Sound(100);
    const int timer = m.scene.m_iMiniShopHintTimer;
    if (!m.paused && Word(448) == 1 && !minishop::IsPopUpOpen() && (timer == 0 || timer >= 90)) {
        SetWord(448, 2);
        SaveOptionsExt();
    }
}

void PressGift(XMenu& m) {
    Sound(100);
    m.scene.m_iGameServerGift = 1;
    if (m.data && m.data->m_iGiftNotice == 1) m.data->m_iGiftNotice = 2;
}

void PressQuest(XMenu& m) {
    Sound(100);
    m.scene.m_iGameMenuQuest = 1;
    if (m.data && m.data->m_iQuestNotice == 1) m.data->m_iQuestNotice = 2;
}

// ---- 338, 339, 340, 341, 357: upgrade screens ----
// The campaign keeps these shut until a stage is cleared or something of theirs is owned; a press on a
// shut one does nothing. The labs and battleship buttons lie under the booster page while it is open.
bool BelowBoosters(const XMenu& m) { return !BoosterOpen(m); }
bool CanBooster(const XMenu& m) { return Offered(m, 2, OwnsTableEntry(false)); }
bool CanLabs(const XMenu& m) { return BelowBoosters(m) && Offered(m, 2, OwnsLab()); }
bool CanBattleShip(const XMenu& m) { return BelowBoosters(m) && Offered(m, 8, OwnsBattleShipPart()); }
bool CanDefence(const XMenu& m) { return Offered(m, 8, OwnsTableEntry(true)); }
bool CanHero(const XMenu& m) { return Offered(m, 0, OwnsHero()); }

bool StageTutorial(const XMenu& m) { return m.stage && m.stage->m_bTutorialFlag != 0; }

void PressBooster(XMenu& m) {
    KeepScreen(m);
    OpenScreen(m, &m.scene.m_bOpenBooster, 1, 7);
    EndUpgradeScreen();
}

void PressLabs(XMenu& m) {
    int& step = m.scene.m_iLobbyTutorialStep;
    if (m.mode == 0 && (m.progress == 3 || m.progress == 4) && step == 5 && StageTutorial(m)) step = 6;
    OpenScreen(m, &m.scene.m_bOpenLabs, 0, 4);
    EndUpgradeScreen();
}

void PressHero(XMenu& m) {
    int& step = m.scene.m_iLobbyTutorialStep;
    const int64_t p = m.progress;
    if (StageTutorial(m)) {
        if (p == 1 || p == 2 || p == 5 || p == 6) {
            if (step == 5) step = 6;
        } else if (p != 0 && step == 101) {
            step = 102;
        }
    }
    m.scene.m_bOpenHero = 1;
    const int tab = m.scene.m_iMiniShopUnitTab;
    if (tab >= 0 && tab <= 3) m.scene.m_iSelectedID = m.scene.m_XSelection[tab].iSelectedID;
    if (m.data) m.data->m_bGameAlertIcon = 0;
    // The hero screen waits one frame before it takes input, except over a paused campaign battle.
    if (!m.paused) m.scene.m_iHeroWindowCount = 1;
    EndUpgradeScreen();
}

void PressBattleShip(XMenu& m) {
    OpenScreen(m, &m.scene.m_bOpenBattleShip, 5, 5);
    for (Button* e : m.scene.m_vMiniShopBattleShip)
        if (e && e->m_iID >= 223 && e->m_iID <= 239) e->m_iCheckCount = 5;
    if (m.data) m.data->m_bGameAlertIcon03 = 0;
    EndUpgradeScreen();
}

void PressDefence(XMenu& m) {
    KeepScreen(m);
    OpenScreen(m, &m.scene.m_bOpenDefense, 2, 8);
    EndUpgradeScreen();
}

// ---- 327, 392, 346: the shop ----
bool CanShop(const XMenu& m) {
    if (!CXGameUIShop::IsPlayGameVersion() || m.b.m_iBuyCount > 1) return false;
    if (m.b.m_iID != 392) return true;
    const CXGameUIStage* st = m.stage;
    // The offer's button takes presses in a battle's frames 30 to 299 only, never in the lobby, where the
    // gift button lies under it.
    const int frame = m.scene.m_iGameStartTick;
    return st && st->m_iGameOverFrame == 0 && st->m_iStageClearFrame == 0 && st->m_XStageQuest.iType == 29 &&
           frame >= 30 && frame <= 299;
}

void OpenShop(int tab) {
    if (CXGameUIShop* shop = minishop::Shop()) shop->Set(tab);
    if (CXGameUIScene* s = minishop::Scene()) s->ResetGetColonyBonus();
}

void PressShop(XMenu& m) {
    if (m.b.m_iID == 392 && m.mode == 0) {
        if (!m.params || m.params->m_iStageType != 0) return;
        m.scene.SetUIPause();
    }
    // Past frame 299 the offer's button hides for the rest of the battle.
    if (m.scene.m_iGameStartTick != 0 && m.scene.m_iGameStartTick < 300) m.scene.m_iGameStartTick = 300;
    OpenShop(4);
    if (m.data) m.data->m_bSeenShop = 1;
    Sound(100);
}

bool CanEventShop(const XMenu& m) {
    return CXGameUIShop::IsPlayGameVersion() && (m.scene.m_iGameStartTick == 0 || m.paused);
}

void PressEventShop(XMenu&) {
    Sound(102);
    OpenShop(3);
    if (Word(OFS_GUIDE_STEP) == 4) {
        SetWord(OFS_GUIDE_STEP, 5);
        SaveOptionsExt();
    }
}

// ---- 330: rankings ----
void PressRankings(XMenu& m) {
    if (m.progress <= 3) {
        const std::string second = minishop::Text(19, 32);
        PopUp(3, 0, minishop::Text(19, 31), &second);
        return;
    }
    Sound(100);
    XGameUISharing::PlayGameGoogleSignIn();
    // The board opens on the saved tab (the word the ranking readers sort by), in a battle on its mode's.
    if (m.scene.m_iGameStartTick != 0 && m.mode <= 3) SetWord(OFS_OPTIONSEXT_RANKING_TAB, m.mode);
    m.scene.SetBattlePlayerRanking(static_cast<int>(Word(OFS_OPTIONSEXT_RANKING_TAB)));
    CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    if (buy && !buy->IsConnectedNetwork()) buy->DrawTextToast(minishop::Text(19, 41));
}

// ---- 331: versus ----
bool CanVersus(const XMenu& m) { return !m.paused && GuideTest(m); }

void LoadTable(const char* format, int n, int slot) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->LoadFileTXT(name, slot);
}

void PressVersus(XMenu& m) {
    const int state = m.params ? m.params->m_iPVPState : 0;
    if (state == 3) return;
    if (state == 1 || state == 2) {
        Toast(minishop::Text(1, state == 2 ? 71 : 70));
        if (CXNetwork* net = CXEngine::GetNetwork()) {
            XGameServerUpdate update;
            update.Reset();
            net->OnSend(9, &update);
        }
        return;
    }
    if (m.progress <= 13) {
        const std::string second = minishop::Text(19, 23);
        PopUp(3, 0, minishop::Text(19, 22), &second);
        return;
    }
    // The versus notice is the PVP notice request: it is taken below, once the window opens.
    if (m.scene.m_iMiniShopUnitTab == 0 && DeckCount(0) == 0) {
        PopUp(3, 19, minishop::Text(23, 9));
        FlagEmptySlots(0);
        return;
    }
    m.scene.m_bOpenPVP = 1;
    if (Word(OFS_PVP_FIRST_OPEN) == 0) SetWord(OFS_PVP_FIRST_OPEN, 1);
    m.scene.SetBattleVSmodeMatch();
    m.scene.SetBattleVSmodeSwitch(1);
    LoadTable("context_tutorial%02d", 4, 33);
    LoadTable("context_pvp%02d", 1, 22);
    LoadTable("context_findfriend%02d", 1, 38);
    if (Word(OFS_PVP_TIPS) < 3) {
        auto* tip = new CXGameUIPopUp();
        tip->SetDisappear(minishop::Text(33, 1), 1);
        tip->m_iDuration = 2700;
        tip->m_fTextSize *= 1.2f;
        if (CXRenderBattleUI* host = CXSystems::GetBattleUI())
            host->OBM_SendAddObjMsg(tip);
        else
            delete tip;
        const bool season = CXGameUIScene::m_tXGamePvPSeasonInfo.m_iPVPSeasonKey != 0;
        const std::string message = minishop::Text(33, season ? 6 : 4);
        if (CXGameUIPopUp* p = PopUp(3, 0, message)) p->m_strTitle = minishop::Text(33, season ? 5 : 3);
        SetWord(OFS_PVP_TIPS, Word(OFS_PVP_TIPS) + 1);
        SaveOptionsExt();
    }
    // A PVP result that moved the rating asks for the first PVP notice at the next opening.
    if (m.data && m.data->m_bGameDataChanged != 0) {
        m.data->m_bGameDataChanged = 0;
        m.scene.m_iConfirmLevelUpID = 331;
    }
    Sound(65);
}

// ---- 333: the arcade ----
void PressArcade(XMenu& m) {
    if (m.paused) {
        // The pause menu of an arcade battle resumes it; any other battle's refuses, as its other lobby
        // actions do.
        if (m.mode == 2)
            Button::SetGamePlayResume();
        else
            PopUp(3, 0, minishop::Text(3, 1));
        return;
    }
    if (DeckCount(0) == 0 || m.scene.IsEnableBattleArcadeMode() == 0) {
        PopUp(3, 0, minishop::Text(23, DeckCount(0) == 0 ? 9 : 16));
        FlagEmptySlots(0);
        return;
    }
    const int plays = m.data ? m.data->m_iGameArcadePlayCount : 0;
    m.scene.m_iGameModeArcade = 1;
    plat::LogDebug("XSingletons->m_iGameArcadePlayCount, %d", plays);
    m.scene.SetBattleVSmodeMatch();
    if (plays % 8 == 0 && m.scene.m_iArcadeKeepOpponents == 0) m.scene.SetBattleArcadeModeSwitch(1);
    m.scene.m_iArcadeKeepOpponents = 0;
    Sound(65);
}

// ---- 332: the battle start ----
bool CanBattle(const XMenu& m) { return !m.paused && !(m.params && m.params->m_iCombatChoice != 0); }

void ClearPendingBattle(CXGameUIParams& p, bool keepBaseCount) {
    p.m_iCombatChoice = 0;
    if (!keepBaseCount) p.m_iBasesPerSide = 0;
    p.ResetGetSuits();
}

void SaveBoth() {
    SaveGame();
    SaveGameExt();
}

void PressBattle(XMenu& m) {
    const int tab = m.scene.m_iMiniShopUnitTab;
    if (tab >= 0 && tab <= 3 && DeckCount(tab) == 0) {
        // The deck alert: the notice and the empty slots flagged by the readiness test.
        m.b.IsBattleStartReady();
        m.scene.m_iVersusMatchBase = 0;
        return;
    }
    // Scripted runs check that a battle was started from the lobby by this line.
    plat::Log("lobby: BATTLE pressed (unit tab %d)", tab);
    if (m.scene.m_iGameStartTick == 0) {
        m.scene.m_iGameStartTick = 1;
        m.scene.ResetCreateBattleShip();
        m.scene.ResetBattleCreateButtons();
        if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->OnVisibleBannerView(0);
    }
    if (CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton) types->ReleaseShopPlayer(1);
    CXGameUIParams* p = m.params;
    if (p) p->m_iGameMode = 0;
    CXViewEntry* view = CXEngine::GetCurrentView();
    bool restart = true;
    if (m.scene.m_iVersusMatchBase != 0) {
        if (p) {
            p->m_iCombatChoice = 0;
            p->m_iGameMode = m.scene.m_bArcadeChoice ? 2 : 1;
        }
    } else {
        if (p) ClearPendingBattle(*p, p->m_iStageType != 0);
        if (view) {
            // The fade starts over; an older stage's rebuild then fades out under the black cover, so
            // the switch happens behind black even after a battle that loaded in this view.
            view->m_iFadeMode = 0;
            view->m_bFade = 1;
            view->m_iFadeTick = 0;
            if (p && p->m_iCurrentStage < m.progress) view->m_bFadeRect = 1;
        }
        for (int sheet : {12, 32, 33, 68})
            m.scene.ReleaseSpriteGameBattle(sheet);
        if (m.data) m.data->m_bBattleHold = 0;
        if (m.progress == 0) {
            if (CXFileIOGameExt* ext = minishop::GameExt()) {
                ext->m_XBattleSlot[0][0].bOpen = 1;
                ext->m_XBattleSlot[0][0].iType = 62;
            }
        }
        // The newest stage loads into this view; an older one is played after a rebuild.
        if (p && p->m_iCurrentStage == m.progress) restart = false;
    }
    if (restart) {
        m.scene.m_iGameStartTick = 0;
        if (p) p->m_iBattleStartRequest = 1;
        if (view) view->m_iNextViewID = 1;
        XGameUISharing::SetGameStartTick(0);
        if (m.scene.m_iVersusMatchBase != 0 && p) p->m_iBasesPerSide = m.scene.m_iVersusMatchBase;
        m.scene.m_iVersusMatchBase = 0;
    }
    if (Word(OFS_GUIDE_STEP) == 0) SetWord(OFS_GUIDE_STEP, 1);
    m.scene.OnSetFactoryLV();
    m.scene.OnSetDefenseLV();
    Sound(65);
    SaveBoth();
    SaveOptionsExt();
}

// ---- 343, 344, 345: pause commands ----
void PressPauseQuestion(XMenu& m) {
    const bool leave = m.b.m_iID == 343;
    const std::string text = minishop::Text(1, leave ? 58 : 59);
    CXGameUIPopUp* p = PopUp(4, leave ? 5 : 4, m.mode == 1 ? std::string() : text);
    if (p && m.mode == 1) p->m_strTitle = text;
    SaveOptionsExt();
}

void PressResume(XMenu&) { Button::SetGamePlayResume(); }

// ---- 352: the stage-select toggle ----
void PressStageSelect(XMenu& m) {
    Button& b = m.b;
    b.m_iToggle = b.m_iToggle ? 0 : 1;
    Sound(100);
    if (b.m_iToggle && m.params) {
        const int64_t route = Word(OFS_STAGE_ROUTE);
        const int64_t saved = Word(route == 0 ? OFS_STAGE_CHOICE : OFS_STAGE_CHOICE02);
        if (saved != 0 && route == 0) m.params->m_iCurrentStage = saved;
        if (saved != 0 && route == 1) m.params->m_iCurrentStage02 = saved;
    }
    for (Button* e : m.scene.m_vMiniShopLobby)
        if (e && e->m_iID >= 379 && e->m_iID <= 384) e->m_bVisible = b.m_iToggle;
    if (!m.paused && Word(448) == 0 && !minishop::IsPopUpOpen()) {
        m.scene.m_iMiniShopHintTimer = 1;
        SetWord(448, 1);
        SaveOptionsExt();
        PopUp(3, 0, minishop::Text(1, 50));
    }
    SaveOptionsExt();
    if (CXMouse* mouse = CXSystems::GetMouse()) mouse->Release();
}

// ---- 335: combat ----
bool CanCombat(const XMenu& m) { return !m.paused && minishop::IsCombatOpen(); }

// Opens the combat lobby, or starts the battle START armed there.
void PressCombat(XMenu& m) {
    if (m.params && m.params->m_iBattleCombatReady != 0)
        m.scene.OnStartBattleCombatmode();
    else
        m.scene.OnOpenUIBattleCombatmode();
}

struct XMenuRow {
    int id;
    bool (*condition)(const XMenu&); // null: none
    void (*action)(XMenu&);
};

const XMenuRow c_XMenuRows[] = {
    {327, CanShop, PressShop},
    {328, nullptr, PressSettings},
    {330, GuideTest, PressRankings},
    {331, CanVersus, PressVersus},
    {332, CanBattle, PressBattle},
    {333, nullptr, PressArcade},
    {335, CanCombat, PressCombat},
    {338, CanBooster, PressBooster},
    {339, CanLabs, PressLabs},
    {340, CanHero, PressHero},
    {341, CanBattleShip, PressBattleShip},
    {343, Paused, PressPauseQuestion},
    {344, Paused, PressPauseQuestion},
    {345, Paused, PressResume},
    {346, CanEventShop, PressEventShop},
    {349, GuideTest, PressGift},
    {352, [](const XMenu& m) { return !m.paused && GuideTest(m); }, PressStageSelect},
    {357, CanDefence, PressDefence},
    {358, GuideTest, PressQuest},
    {392, CanShop, PressShop},
};

} // namespace

void CXGameUIBattleMiniShop::OnPressMenu(int) {
    CXGameUIScene* scene = minishop::Scene();
    if (!scene) return;
    const XMenuRow* row = nullptr;
    for (const XMenuRow& r : c_XMenuRows)
        if (r.id == m_iID) row = &r;
    if (!row) return;
    XMenu m{*this,
            *scene,
            minishop::Params(),
            minishop::Singletons(),
            minishop::Stage(),
            minishop::Progress(),
            Word(OFS_GUIDE_STEP),
            minishop::GameMode(),
            minishop::IsPauseMenu()};
    if (row->condition && !row->condition(m)) return;
    row->action(m);
}
