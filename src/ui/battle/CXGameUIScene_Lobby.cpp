// The lobby window chain: which layer takes the input each frame, and the lobby's drawing order.
#include "ui/battle/CXGameUIScene.h"

#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"
#include "shell/CXEngine.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "shell/RecordBytes.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <iterator>

namespace {

using Scene = CXGameUIScene;

// One window of the chain: its move step answers the stop value (its open word or the step's own
// answer), its draw step draws it while open.
struct XLobbyWindow {
    // Both steps are plain function pointers, so a row holds no state of its own. A nonzero answer
    // from the move step ends the input walk for the frame.
    int (*move)(Scene&);
    void (*draw)(Scene&);
};

// The word is read after the move step has run. A window that clears its word in its own step
// answers 0, and the windows after it still move in the same frame.
#define OPEN_WORD_WINDOW(name, word)                                                                                   \
    {[](Scene& s) {                                                                                                    \
         s.OnMove##name();                                                                                             \
         return s.word;                                                                                                \
     },                                                                                                                \
     [](Scene& s) { s.OnDraw##name(); }}
// For windows whose move step itself says whether it took the frame; its return value is passed on
// unchanged.
#define ANSWER_WINDOW(name)                                                                                            \
    {[](Scene& s) { return s.OnMove##name(); }, [](Scene& s) { s.OnDraw##name(); }}

// The windows in input order; the first open one takes the frame.
enum {
    // These values index c_XLobbyWindows, so a new window needs its name here and its row there at
    // the same position.
    W_PERSONALITY, W_NATION_CHANGE, W_REWARD_TYPE, W_ADS_FULLSCREEN, W_CONFIRM_LEVELUP, W_VIDEO_TIMER, W_VIDEO_DAILY,
    W_EVENT_DAILY, W_SERVER_GIFT, W_VIDEO, W_MENU_QUEST, W_NEW_RELEASE, W_PREMIUM_PACK, W_NEW_COSTUME_SET,
    W_ID_INFORMATION, W_SERVER_UPLOAD, W_SERVER_DOWNLOAD, W_SETTINGS, W_EVENT_PAID, W_SHARK_RANKINGS, W_RANKINGS,
    W_PVP_FRIENDS, W_MODE_PVP, W_MODE_ARCADE, W_ZOMBIES, W_COMBAT, W_POWERUP, W_WEAPONS, W_BATTLESHIP, W_LABS,
    W_BOOSTER, W_DEFENSE, W_SUITS, W_MECHANIC, W_COSTUME, W_HERO, W_COUNT
};

// Row order is input priority: moving a row changes which window wins when two are open.
const XLobbyWindow c_XLobbyWindows[] = {
    OPEN_WORD_WINDOW(GamePersonality, m_bOpenGamePersonality),
    OPEN_WORD_WINDOW(NationChange, m_bOpenNationChange),
    OPEN_WORD_WINDOW(GameRewardType, m_iGameRewardType),
    OPEN_WORD_WINDOW(ADS_FullScreen, m_iADS_FullScreen),
    ANSWER_WINDOW(ConfirmLevelUp),
    OPEN_WORD_WINDOW(GameVideoTimer, m_iGameVideoTimer),
    OPEN_WORD_WINDOW(GameVideoDaily, m_iGameVideoDaily),
    OPEN_WORD_WINDOW(GameEventDaily, m_iGameEventDaily),
    OPEN_WORD_WINDOW(GameServerGift, m_iGameServerGift),
    OPEN_WORD_WINDOW(GameVideo, m_bOpenVideo),
    OPEN_WORD_WINDOW(GameMenuQuest, m_iGameMenuQuest),
    ANSWER_WINDOW(GameNewReleaseDownload),
    ANSWER_WINDOW(GameEventPremiumPack),
    // The new-costume picture is drawn by the lobby drawing itself.
    {[](Scene& s) { return s.OnMoveGameNewCostumeSet(); }, [](Scene&) {}},
    OPEN_WORD_WINDOW(GameIDInformation, m_bOpenIDInformation),
    OPEN_WORD_WINDOW(GameServerUpload, m_bOpenServerUpload),
    OPEN_WORD_WINDOW(GameServerDownload, m_bOpenServerDownload),
    OPEN_WORD_WINDOW(GameSettings, m_bOpenSettings),
    OPEN_WORD_WINDOW(GameEventPaid, m_iGameEventPaid),
    OPEN_WORD_WINDOW(UISharkRankings, m_bOpenSharkRankings),
    // The ranking screens share one state word.
    {[](Scene& s) {
         // All four steps run before the shared word is read, so a change made by any of them
         // counts in this frame.
         s.OnMoveUIRankingButton();
         s.OnMoveUIRanking();
         s.OnMoveUINation();
         s.OnMoveUIRankingCreate();
         return s.m_iUIRanking;
     },
     [](Scene& s) {
         s.OnDrawUIRankingButton();
         s.OnDrawUINation();
         s.OnDrawUIRankingCreate();
     }},
    {[](Scene& s) {
         s.OnMoveUIPVPFriends();
         return s.m_bOpenPVPFriends;
     },
     [](Scene& s) {
         s.OnDrawUIPVPFriends();
         // Drawn second, so the showdown friend list lies over the friends window.
         s.OnDrawGameShowdownListFriend();
     }},
    OPEN_WORD_WINDOW(GameModePVP, m_bOpenPVP),
    OPEN_WORD_WINDOW(GameModeArcade, m_bOpenArcade),
    {[](Scene& s) {
         s.OnMoveUIBattleZombiesMode();
         // Two words are folded into one answer: with m_iBattleZombiesMode 0 and m_bOpenZombies02
         // 1 the row still answers 1 and stops the walk.
         return s.m_iBattleZombiesMode != 0 || s.m_bOpenZombies02 != 0 ? 1 : 0;
     },
     [](Scene& s) { s.OnDrawUIBattleZombiesMode(); }},
    OPEN_WORD_WINDOW(UIBattleCombatmode, m_bOpenCombat),
    OPEN_WORD_WINDOW(MainMenuPowerUp, m_bOpenPowerUp),
    OPEN_WORD_WINDOW(MainMenuWeapons, m_bOpenWeapons),
    OPEN_WORD_WINDOW(MainMenuBattleShip, m_bOpenBattleShip),
    OPEN_WORD_WINDOW(MainMenuLabs, m_bOpenLabs),
    OPEN_WORD_WINDOW(MainMenuBooster, m_bOpenBooster),
    OPEN_WORD_WINDOW(MainMenuDefense, m_bOpenDefense),
    OPEN_WORD_WINDOW(MainMenuSuits, m_bOpenSuits),
    OPEN_WORD_WINDOW(MainMenuMechanic, m_bOpenMechanic),
    OPEN_WORD_WINDOW(MainMenuCostume, m_bOpenCostume),
    OPEN_WORD_WINDOW(MainMenuHero, m_bOpenHero),
};
// This catches a missing or extra row only. Two swapped rows still compile, and the drawing lists
// would then pick the wrong window.
static_assert(std::size(c_XLobbyWindows) == W_COUNT);

#undef OPEN_WORD_WINDOW
#undef ANSWER_WINDOW

// The drawing order is not the input order: the age choice comes last of the windows, under only the
// shop and the pop-ups.
constexpr int c_iDrawBelowCostume[] = {
    W_EVENT_PAID, W_SETTINGS, W_ID_INFORMATION, W_SERVER_UPLOAD, W_SERVER_DOWNLOAD, W_ADS_FULLSCREEN, W_RANKINGS,
    W_MODE_PVP, W_MODE_ARCADE, W_PVP_FRIENDS, W_SHARK_RANKINGS, W_ZOMBIES, W_COMBAT, W_MENU_QUEST, W_NATION_CHANGE,
    W_HERO, W_POWERUP, W_COSTUME, W_SUITS, W_MECHANIC, W_BOOSTER, W_DEFENSE, W_LABS, W_BATTLESHIP, W_WEAPONS,
};
// The two lists hold 25 and 10 windows; with the new-costume picture drawn between them, that
// makes the 36 of W_COUNT. Nothing checks this at compile time: a window left out of both lists
// takes input but is not drawn.
constexpr int c_iDrawAboveCostume[] = {
    W_PREMIUM_PACK, W_NEW_RELEASE, W_VIDEO, W_SERVER_GIFT, W_REWARD_TYPE, W_EVENT_DAILY, W_VIDEO_DAILY,
    W_VIDEO_TIMER, W_CONFIRM_LEVELUP, W_PERSONALITY,
};

constexpr int c_iLobbyMusic = 7;
// The lobby button whose toggle darkens the screen and whose position carries the tutorial hint.
constexpr int c_iHintEntry = 352;

// Answers the battle UI only when it holds this very scene. Otherwise callers get null and act as
// if there were no shop and no pop-ups.
CXRenderBattleUI* Host(const Scene& scene) {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host && host->GetScene() == &scene ? host : nullptr;
}

// The menu list also holds buttons that the lobby does not show; this filter lets through just the
// ids 372 to 374.
bool IsShopButton(const CXGameUIBattleMiniShop* b) { return b && b->m_iID >= 372 && b->m_iID <= 374; }

// Each entry's step in list order; the list end is read again after every call.
template <class Step> void WalkList(std::vector<CXGameUIBattleMiniShop*>& list, bool (*filter)(const CXGameUIBattleMiniShop*), Step step) {
    // Walking by index keeps the loop valid when a step adds buttons, since growth of the vector
    // would invalidate iterators.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && (!filter || filter(list[i]))) step(*list[i]);
}

// Answers the first entry with the id, or null when there is none, as some lobby buttons are
// created only under conditions.
const CXGameUIBattleMiniShop* FindEntry(const std::vector<CXGameUIBattleMiniShop*>& list, int id) {
    for (const CXGameUIBattleMiniShop* b : list)
        if (b && b->m_iID == id) return b;
    return nullptr;
}

} // namespace

int CXGameUIScene::IsShopOpen() const {
    const CXRenderBattleUI* host = Host(*this);
    return host && host->m_pXGameUIShop && host->m_pXGameUIShop->IsOpen() ? 1 : 0;
}

// A new window needs its word here as well as its row in the table. The shop and the pop-ups are
// not counted; IsShopOpen answers for the shop.
bool CXGameUIScene::IsLobbyWindowOpen() const {
    // Only the open words are read here: the move steps are not run for a question.
    const int words[] = {
        m_bOpenGamePersonality, m_bOpenNationChange, m_iGameRewardType, m_iADS_FullScreen, m_iConfirmLevelUpID,
        m_iGameVideoTimer, m_iGameVideoDaily, m_iGameEventDaily, m_iGameServerGift, m_bOpenVideo, m_iGameMenuQuest,
        m_iGameNewReleaseDownload, m_iGameEventPremiumPack, m_iGameNewCostumeSet, m_bOpenIDInformation, m_bOpenServerUpload,
        m_bOpenServerDownload, m_bOpenSettings, m_iGameEventPaid, m_bOpenSharkRankings, m_iUIRanking,
        m_bOpenPVPFriends, m_bOpenPVP, m_bOpenArcade, m_iBattleZombiesMode, m_bOpenZombies02, m_bOpenCombat, m_bOpenPowerUp,
        m_bOpenWeapons, m_bOpenBattleShip, m_bOpenLabs, m_bOpenBooster, m_bOpenDefense, m_bOpenSuits, m_bOpenMechanic,
        m_bOpenCostume, m_bOpenHero,
    };
    for (int w : words)
        if (w) return true;
    return false;
}

// Runs the input of one frame from the top layer down: pop-ups, then the shop, then the window
// chain, then the buttons. The first layer that is active returns, so the ones below it get no
// step in that frame.
void CXGameUIScene::OnMoveUIMiniShop() {
    // The empty-deck alert runs for 90 frames.
    if (m_iMiniShopAlertTick > 0 && ++m_iMiniShopAlertTick > 90) m_iMiniShopAlertTick = 0;
    // Testing for equality starts the loop on that tick and not on later ones. If the UI is paused
    // at tick 20, the start is skipped.
    if (m_iTick == 20 && m_bUIPause == 0) {
        if (CXMusic* music = CXMusic::ms_pSingleton) {
            music->StopLoop();
            CXMusic::OnPlayWave(c_iLobbyMusic, -1, 1, music->m_fVolumeMusic);
        }
    }
    CXRenderBattleUI* host = Host(*this);
    if (host) {
        // Both steps run before the list is copied, so what they change in m_vecPopUp already
        // counts in this frame's walk.
        host->OBM_MessageProc();
        host->OBM_ListAddProc();
        // Newest first: it takes depth 0.
        const std::vector<CXGameUIPopUp*> walk(host->m_vecPopUp.rbegin(), host->m_vecPopUp.rend());
        // With pop-ups A, B and C added in that order, C gets depth 0, B 1 and A 2; null entries
        // use up no depth. The walk is over a copy, so OnTransform may change the list itself, but
        // the pop-ups must stay alive until the loop ends.
        int depth = 0;
        for (CXGameUIPopUp* popUp : walk) {
            if (!popUp) continue;
            // Set before OnTransform, so the pop-up already has this frame's depth while it moves.
            popUp->m_iDepth = depth++;
            popUp->OnTransform();
        }
        // The copy is tested, not the live list: a pop-up that closes in this very frame still
        // keeps the input from the layers below.
        if (!walk.empty()) return;
    }
    if (IsShopOpen()) {
        if (host && host->m_pXGameUIShop) host->m_pXGameUIShop->OnTransform();
        return;
    }
    // Closed windows ahead of the open one get their move step too; those after it do not.
    for (const XLobbyWindow& window : c_XLobbyWindows)
        if (window.move(*this) != 0) return;
    WalkList(m_vMiniShopLobby, nullptr, [](CXGameUIBattleMiniShop& b) { b.OnTransform(); });
    WalkList(m_vMiniShopMenu, IsShopButton, [](CXGameUIBattleMiniShop& b) { b.OnTransform(); });
    // Reached only when no layer above took the frame, so the stage gets new levels once the
    // windows are closed.
    SetPlayerBaseLV();
}

void CXGameUIScene::OnDrawUIMiniShop() {
    // The pause word climbs one step per draw, from 1 to 2 to 3, and stays at 3. The else keeps it
    // from taking both steps in one draw.
    if (m_bUIPause == 1)
        m_bUIPause = 2;
    else if (m_bUIPause == 2)
        m_bUIPause = 3;
    CXRenderBattleUI* host = Host(*this);
    const bool shop = IsShopOpen() != 0;
    // This is a shorter list than the one in IsLobbyWindowOpen: the power-up, weapons, defence and
    // arcade windows, for example, leave the buttons drawn behind them.
    const int windows[] = {m_bOpenPVPFriends, m_bOpenShowdownAddFriend, m_bOpenShowdownListFriend, m_bOpenSuits,
                           m_bOpenMechanic, m_bOpenHero, m_bOpenCostume, m_bOpenLabs, m_bOpenBattleShip, m_bOpenCombat,
                           m_bOpenPVP, m_iBattleZombiesMode, m_bOpenZombies02, m_bOpenSettings, m_iUIRanking,
                           m_iGameServerGift, m_bOpenVideo, m_bOpenIDInformation, m_bOpenServerUpload,
                           m_bOpenServerDownload};
    // m_bOpenBooster is more than a yes or no here: at 1 or 2 the buttons are still drawn, from 3
    // on they are hidden.
    bool layer = !shop && m_bLobbyHide == 0 && m_iGameTutorial < 3 && m_bOpenBooster < 3;
    for (int w : windows)
        if (w) layer = false;
    if (m_iGameStartTick == 0) {
        CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, 0.5f), nullptr);
        const CXViewEntry* view = CXEngine::GetCurrentView();
        const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
        const int mode = params ? params->m_iGameMode : 0;
        if (view && view->m_iNextViewID == 1 && (mode == 1 || mode == 2)) layer = false;
        const CXGameUIBattleMiniShop* hint = FindEntry(m_vMiniShopLobby, c_iHintEntry);
        // This second shade comes on top of the first; with ordinary alpha blending 0.5 times
        // 0.65, about a third of the brightness, is left.
        if (hint && hint->m_iToggle != 0) CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, 0.35f), nullptr);
    }
    // A pause with its background word set draws the buttons even when the tests above cleared the
    // layer.
    if (layer || (m_bUIPause != 0 && m_bUIPauseBackground != 0)) {
        WalkList(m_vMiniShopLobby, nullptr, [](CXGameUIBattleMiniShop& b) { b.OnRender2D(); });
        WalkList(m_vMiniShopMenu, IsShopButton, [](CXGameUIBattleMiniShop& b) { b.OnRender2D(); });
        OnDrawUIMiniShopTutorial();
    }
    // Later entries paint over earlier ones. Each draw step is called whether its window is open
    // or not.
    for (int w : c_iDrawBelowCostume)
        c_XLobbyWindows[w].draw(*this);
    OnDrawGameNewCostumeSet();
    for (int w : c_iDrawAboveCostume)
        c_XLobbyWindows[w].draw(*this);
    if (!host) return;
    if (shop && host->m_pXGameUIShop) host->m_pXGameUIShop->OnRender2D();
    // Oldest first, so the newest is on top.
    const std::vector<CXGameUIPopUp*> popUps = host->m_vecPopUp;
    // Again a copy, so a pop-up may change the list while it is drawn.
    for (CXGameUIPopUp* popUp : popUps)
        if (popUp) popUp->OnRender2D();
}

void CXGameUIScene::OnDrawUIMiniShopTutorial() {
    using namespace scene_records;
    // The hint needs the lobby flag set and its done word still 0. The pause test matters because
    // the caller also gets here while paused.
    if (OptionsExtWord(OFS_LOBBY_HINT_DONE) != 0 || m_bUIPause != 0 || OptionsExtWord(OFS_LOBBY_FLAG) == 0) return;
    const CXRenderBattleUI* host = Host(*this);
    if (host && !host->m_vecPopUp.empty()) return;
    if (const CXGameUISingletons* singletons = CXGameUISingletons::ms_pSingleton; singletons && singletons->m_bBattleHold02)
        return;
    PVRTVec3 pos;
    const CXGameUIBattleMiniShop* entry = FindEntry(m_vMiniShopLobby, c_iHintEntry);
    if (entry && entry->m_bShow[0] && entry->m_bShow[1]) pos = entry->m_vPos;
    // With the entry at its starting place of 905, 505 the hint is drawn at 905, 485.
    pos.y -= 20;
    VXSPRITE* sheet = LoadSpriteGameBattle(18);
    if (!sheet) return;
    XRenderDESC desc;
    desc.iCurMotion = 1;
    // Motion 1 exists only when the sheet has more than one, so the count is checked before
    // pMotion[1] is read.
    if (sheet->pMotion && sheet->nSprCount > 1)
        desc.iCurFrame = GetFrameOfTick(m_iTick, sheet->pMotion[1].fDelay, sheet->pMotion[1].nFrameCount);
    CXRender2D::DrawSpriteSDF(sheet, pos, PVRTVec3(), PVRTVec3(1, 1, 1), &desc);
}

// Copies saved levels into the stage's side 0 table. The order matters: the battleship record is
// applied second, over the values of the game record.
void CXGameUIScene::SetPlayerBaseLV() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!m_pXGameUIStage || !io) return;
    XSideStat* table = m_pXGameUIStage->m_XSideStat[0];
    if (io->m_pXFileIOGame) {
        const XGameIO& game = io->m_pXFileIOGame->GetClass()->m_XGameIO;
        for (int k = 0; k < 14; ++k)
            table[k].fLV = game.XUnitsB[k].fUnitLV;
    }
    if (io->m_pXFileIOBattleShip) {
        // The battleship record's own words replace five of the upgrades.
        static constexpr struct {
            int record;
            // Byte offset into the battleship record: the pair 8, 72 fills table[8].fLV from
            // offset 72. A change to that record's layout must be carried over here.
            size_t byte;
        } kOverrides[] = {{0, 0}, {1, 40}, {2, 56}, {8, 72}, {10, 312}};
        const CXFileIOBattleShip& ships = *io->m_pXFileIOBattleShip->GetClass();
        for (const auto& o : kOverrides)
            table[o.record].fLV = record::Get64(ships, o.byte);
    }
}
