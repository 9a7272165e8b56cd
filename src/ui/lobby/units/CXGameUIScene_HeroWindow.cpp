// The hero window's input: opening and loading, the card list's scrolling, the cards and deck rows run
// with the list offset, the deck checks that can refuse a close, and the close that saves.
#include "ui/battle/CXGameUIScene.h"

#include "constants/LayoutConstants.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "render/CXSystemFiles.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/units/HeroWindowAccess.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cmath>

using namespace hero_window;
using Button = CXGameUIBattleMiniShop;
using ButtonList = std::vector<CXGameUIBattleMiniShop*>;

namespace {

// Per unit tab: the card ids a selection is kept to, the deck ids of its family row, the pop-up line of
// an empty family and the unit records that count as owned.
struct XUnitTab {
    int firstCard, lastCard;
    int firstDeck, lastDeck;
    int emptyLine;
    int ownedRecords;
};
// Indexed by unit tab. The card range and the record count agree: 108 to 169 are 62 cards for 62
// records, and the other families have two of each.
constexpr XUnitTab c_XUnitTabs[4] = {
    {108, 169, 45, 52, 9, 62},
    {393, 394, 10000, 10007, 10, 2},
    {406, 407, 20000, 20007, 11, 2},
    {419, 420, 30000, 30007, 12, 2},
};
constexpr int c_iHeroTab = 0, c_iDevilTab = 3;

// The card list's touch area and drag rule.
const PVRTVec2 c_vListAt = RectAt(c_vMenuListRect[0]), c_vListSize = RectSize(c_vMenuListRect[0]);
// A finger step of 4 becomes 6.6, passes the threshold and scrolls by 19.8 this frame. A step of 3
// gives 4.95 and is ignored.
constexpr float c_fDragGain = 1.65f, c_fDragThreshold = 5.0f, c_fDragSpeed = 3.0f;

// The sheets and text tables the window loads, and what its close frees.
constexpr int c_iHeroNameText = 65, c_iHeroRoleText = 63, c_iHeroRole2Text = 64;

bool IsBattlePhase(const CXGameUIScene& s) { return s.m_iGameStartTick != 0; }

void BannerHook() {
    if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->OnVisibleBannerView(0);
}

// Null while there is no battle UI host, so callers test the result.
CXGameUIShop* Shop() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host ? host->m_pXGameUIShop : nullptr;
}

int CountOwned(int family, int records) {
    int n = 0;
    for (int i = 0; i < records; ++i)
        if (IsOwned(family, i)) ++n;
    return n;
}

// Hidden cards are left out, so the scroll range follows the cards that are visible.
int CountVisible(const ButtonList& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Button* b) { return b && b->m_bVisible; }));
}

// The scroll-to of a list: (target - offset) x 0.5 a frame until the step is small or 90 frames passed.
void ScrollTo(int& counter, int& entry, float target, float offset, float& speed) {
    // Counter 0 means no scroll-to is running, and a speed set by dragging passes through
    // untouched.
    if (counter == 0) return;
    // Each frame covers half the remaining way: a distance of 64 gives steps of 32, 16, 8 and so
    // on. The caller adds the step to the offset.
    if (target != offset) speed = (target - offset) * 0.5f;
    const bool expired = counter > 89;
    ++counter;
    // Entry is cleared together with the counter, so the next request starts fresh. The last small
    // step is kept in speed and still applied.
    if (std::fabs(speed) < 0.5f || expired) counter = entry = 0;
}

} // namespace

void CXGameUIScene::OnMoveMainMenuHero() {
    // m_bOpenHero is a frame counter rather than a flag: 0 is closed, 2 queues the loads, 3 waits
    // for them and sorts, and later values count the frames the window has been open.
    int& open = m_bOpenHero;
    if (lobby_window::IsNextView() || open == 0) return;
    // A hold of 1 keeps the window back for two calls: the first raises the text flag and counts
    // to 2, the second clears the hold. The window's own work starts with the third.
    if (m_iMainMenuHoldCount != 0) {
        if (m_iMainMenuHoldCount == 2) {
            m_iMainMenuHoldCount = 0;
        } else {
            m_bLoadMenuText = 1;
            ++m_iMainMenuHoldCount;
        }
        return;
    }
    if (StartLobbyWindow(open)) {
        if (m_iMiniShopUnitTab >= 0 && m_iMiniShopUnitTab <= 3) {
            const XUnitTab& t = c_XUnitTabs[m_iMiniShopUnitTab];
            // Keeps the selection inside the tab's cards, so an id of 107 on the hero tab becomes
            // 108.
            m_iSelectedID = std::clamp(m_iSelectedID, t.firstCard, t.lastCard);
            // The panel shows the hero the list rings: an opener (the lobby button, a new hero's card, the
            // tutorial's pointer) names the card by the selected id alone.
            if (m_iMiniShopUnitTab == c_iHeroTab) m_iMiniShopSelectHero = m_iSelectedID;
        }
        return;
    }
    if (open == 2 && m_vLoadMenu.empty()) {
        // The flag is up just while these loads are queued and is lowered again below.
        m_bLoadMenuQueue = 1;
        QueueLobbyWindowLoads({66, 67, 68, 13, 17, 22, 32, 33, 34, 35}, {});
        CreateSpritePlayerFaceID();
        CreateSpritePlayerBodyID();
        QueueLobbyWindowLoads({}, {{"context_heroname%02d", 1, c_iHeroNameText},
                                   {"context_herorole%02d", 1, c_iHeroRoleText},
                                   {"context_herorole%02d", 2, c_iHeroRole2Text}});
        m_bLoadMenuQueue = 0;
        // OnMoveMainMenuHeroList scrolls by touch just while these three are 0, so a swipe left
        // over from an earlier opening would block the list.
        m_XMiniShopDeckTouch.fMoved = m_XMiniShopDeckTouch.fSwipe = 0;
        m_XMiniShopDeckTouch.vTouchStart.x = 0;
        const CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton;
        const int tab = std::clamp(m_iMiniShopUnitTab, 0, 3);
        // Outside battle the cards are sorted at each opening. During battle that happens here
        // just when the family's preview sprites had to be created first.
        if (!IsBattlePhase(*this)) {
            SetBattleHeroesSort();
        } else if (types && types->m_pvShopPlayer[tab].empty()) {
            OnLoadShopPlayer(m_iMiniShopUnitTab, 0);
            SetBattleHeroesSort();
        }
    } else if (open == 3) {
        // Returning before the increment holds the window at 3 until the load list has drained, so
        // the sort and the first input wait for it.
        if (!m_vLoadMenu.empty()) return;
        SetBattleHeroesSort();
    }
    ++open;

    const int tab = m_iMiniShopUnitTab;
    CXGameUIStage* stage = Stage(*this);
    const bool paused = m_bUIPause != 0;
    // While guided, input reaches the deck rows and the close button but not the deck bar or the
    // card list. The step waits until the counter is at least 5 and stands back for stage tutorial
    // 1 in the pause menu.
    const bool guided = OptionsEntry(c_iGuidedDeckEntry) == 1 && open >= 5 && !(paused && stage && stage->GetStageTutorialID() == 1);
    if (guided) {
        // Walking by index reads size and element afresh each round, so the loop holds even if
        // OnTransform changes the row.
        for (ButtonList* row : {&GetDeckRow(tab), &m_vMiniShopNewDeck, &m_vMiniShopNewDeck02})
            for (size_t i = 0; i < row->size(); ++i)
                if (Button* b = (*row)[i]) b->OnTransform();
    } else {
        OnMoveBattleSlot();
    }
    if (IsLobbyWindowClosePressed()) {
        const int oldTab = tab;
        const int saved = static_cast<int>(scene_records::OptionsExtWord(scene_records::OFS_ARMY_FAMILY));
        // The tab goes back to the saved army family before the check, which therefore needs
        // oldTab. A refused close leaves the window open on the saved tab.
        m_iMiniShopUnitTab = saved;
        if (saved >= 0 && saved <= 3) m_iSelectedID = m_XSelection[saved].iSelectedID;
        m_iMiniShopEffectTick = m_iMiniShopDeckSortTick = 0;
        const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
        const bool skip = data && data->m_iGameUISkipDeckCheck != 0;
        // The deck check is passed over with the skip flag set, at campaign progress 0 and during
        // battle; the window then closes at once.
        if (!skip && scene_records::GetCampaignProgress() != 0 && !IsBattlePhase(*this) && !CheckHeroWindowClose(oldTab)) return;
        CloseMainMenuHero();
        return;
    }
    if (!guided) OnMoveMainMenuHeroList();
}

// True lets the close go on. False keeps the window open, after marking what the player has to
// look at.
bool CXGameUIScene::CheckHeroWindowClose(int tab) {
    if (tab < 0 || tab > 3) return true;
    const XUnitTab& t = c_XUnitTabs[tab];
    // A locked family refuses the close and leaves the tab to return to in the params; the caller
    // has already put the saved family in m_iMiniShopUnitTab.
    if (tab != c_iHeroTab && !IsUnitTabUnlocked(tab)) {
        if (CXGameUIParams* params = CXGameUIParams::ms_pSingleton) params->m_iMainMenuUnitTabPending = m_iMiniShopUnitTab;
        return false;
    }
    // One owned unit of the family is enough; everything below deals with a family that has none.
    if (CountOwned(tab, t.ownedRecords) != 0) return true;
    // Droids, bugs and devils are placed only into the first extra deck.
    std::vector<ButtonList*> extra = {&m_vMiniShopNewDeck};
    if (tab == c_iHeroTab) extra.push_back(&m_vMiniShopNewDeck02);
    for (const ButtonList* row : extra) {
        // A deck already on the front page needs no pop-up. On the hero tab both extra decks are
        // looked at, so two pop-ups can be asked for.
        if (row->empty() || !row->front() || row->front()->m_iNewDeck == 0) continue;
        PopUp(Text(23, t.emptyLine));
        // A running alert is not restarted.
        if (m_iMiniShopAlertTick == 0) m_iMiniShopAlertTick = 1;
    }
    // Marks the empty front-page slots of the family's own row, filtered by id.
    for (Button* b : GetDeckRow(tab))
        if (b && b->m_iID >= t.firstDeck && b->m_iID <= t.lastDeck && b->m_iNewDeck == 0 && b->m_bOpen == 0) b->m_iAlertEmpty = 1;
    for (ButtonList* row : extra)
        for (Button* b : *row) {
            if (!b) continue;
            // The extra rows are read up to their first entry off the front page; what follows is
            // not marked.
            if (b->m_iNewDeck != 0) break;
            if (b->m_bOpen == 0) b->m_iAlertEmpty = 1;
        }
    return false;
}

// Order counts here: the battle is resumed first, both saves follow, and then the sheets and
// tables are freed.
void CXGameUIScene::CloseMainMenuHero() {
    m_bOpenHero = 0;
    CXGameUIStage* stage = Stage(*this);
    if (stage) stage->m_bHintFlag = stage->m_iLobbyHintCount = 0;
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->m_iCloseRequest = 0;
    // Opened from a running battle, the window has to give back what was stopped: battle buttons,
    // pause and music. The flag is cleared so that the next close from the lobby skips this.
    if (m_iMainMenuHeroFromBattle == 1) {
        ResetBattleCreateButtons();
        ResetUIPause();
        if (CXMusic* music = CXMusic::ms_pSingleton) music->ResumeAll();
        BannerHook();
        if (CXGameUIShop* shop = Shop()) shop->Reset();
        m_iMainMenuHeroFromBattle = 0;
    }
    SaveOptionsExt();
    SaveGameExt();
    BannerHook();
    CloseLobbyWindow(101, {}, {});
    // Sheet 60 is kept while the mechanic window is open.
    if (m_bOpenMechanic == 0) ReleaseSpriteGameBattle(60);
    ReleaseSpriteGameBattle(26);
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles())
        for (int slot : {65, 66, 67, 68, 63, 64})
            files->ResetGameUIFileTXT(slot);
    // Read after the branch above, which may already have called ResetUIPause.
    if (m_bUIPause != 0) {
        ReleaseSpritePlayerBodyID();
        // Either of the first two hint values ends the pause too, clears all three and frees text
        // table 30.
        if (stage && (stage->m_iPauseHint[0] != 0 || stage->m_iPauseHint[1] != 0)) {
            ResetUIPause();
            stage->m_iPauseHint[0] = stage->m_iPauseHint[1] = stage->m_iPauseHint[2] = 0;
            if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->ResetGameUIFileTXT(30);
        }
    }
    // -1 stands for no highlighted row.
    m_iMainMenuDeckRowHighlight[0] = m_iMainMenuDeckRowHighlight[1] = -1;
    ResetNewDeckPosition();
    if (CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton) types->ReleaseShopPlayer(1);
    ResetLobbyWindowLoads();
}

// Works out one scroll step from a drag or a running scroll-to, applies and bounds it, and then
// runs the cards and decks, so the cards are handled at their new offset.
void CXGameUIScene::OnMoveMainMenuHeroList() {
    const int tab = m_iMiniShopUnitTab;
    // The first entry stands for the whole row; a row in motion blocks touch scrolling.
    const auto moving = [](const ButtonList& row) { return !row.empty() && row.front() && row.front()->m_iMoveStep != 0; };
    const bool busy = moving(m_vMiniShopNewDeck) || moving(m_vMiniShopNewDeck02);
    const XMiniShopDeckTouch& dt = m_XMiniShopDeckTouch;
    float speed = 0;
    CXMouse* mouse = CXSystems::GetMouse();
    // All three touch values must be 0, so a deck swipe and a list drag can't run together.
    if (mouse && !busy && dt.fMoved == 0 && dt.fSwipe == 0 && dt.vTouchStart.x == 0) {
        // Touching the list cancels a running scroll-to, which would otherwise pull against the
        // finger.
        if (mouse->IsTouched(1, c_vListAt, c_vListSize, nullptr) == 1) {
            if (tab == c_iHeroTab) m_iMiniShopScrollRequest = m_iMiniShopScrollTarget = 0;
            if (tab == c_iDevilTab) m_iMainMenuDevilzScrollTo[0] = m_iMainMenuDevilzScrollTo[1] = 0;
        }
        XTouchControl t;
        if (mouse->IsTouched(2, c_vListAt, c_vListSize, &t) == 1) {
            const float gained = (t.y - t.prevY) * c_fDragGain;
            if (std::fabs(gained) > c_fDragThreshold) {
                speed = c_fDragSpeed * gained;
                if (tab == c_iDevilTab) {
                    m_iMainMenuDevilzScrollTo[0] = m_iMainMenuDevilzScrollTo[1] = 0;
                    // The locked devil list doesn't follow a drag.
                    if (!IsPlayerDevilzUnlock()) speed = 0;
                }
                if (tab == c_iHeroTab) m_iMiniShopScrollRequest = m_iMiniShopScrollTarget = 0;
            }
        }
    }
    // The other two families hold two cards each and don't scroll.
    if (tab == c_iHeroTab || tab == c_iDevilTab) {
        PVRTVec3& offset = m_vMainMenuUnitScroll[tab];
        int& counter = tab == c_iHeroTab ? m_iMiniShopScrollRequest : m_iMainMenuDevilzScrollTo[0];
        int& entry = tab == c_iHeroTab ? m_iMiniShopScrollTarget : m_iMainMenuDevilzScrollTo[1];
        // Whole threes of the entry give the row. Entry 7 gives row 2 and a hero target of -67.5.
        // Entries below 6 give row 1, whose target of 22.5 lies past the top and is stopped at 0
        // below.
        const int rows = std::max(entry / 3, 1);
        const float target = tab == c_iHeroTab ? 22.5f - 90.0f * static_cast<float>(rows - 1) : 100.0f - 80.0f * static_cast<float>(rows);
        ScrollTo(counter, entry, target, offset.y, speed);
        // Rounded up to full rows. 62 visible heroes make 21 rows and a lower bound of -1687.5;
        // two visible devils make one row and a bound of 0, so that list stays put.
        const int listRows = (CountVisible(m_vMiniShopUnits[tab]) + 2) / 3;
        const float lower = tab == c_iHeroTab ? std::min(0.0f, 22.5f - 90.0f * static_cast<float>(std::max(listRows - 2, 0)))
                                              : std::min(0.0f, 180.0f - 80.0f * static_cast<float>(std::max(listRows, 2)));
        offset.y += speed;
        // Hitting either end also stops the scroll-to, and clearing speed lets the cards below
        // count this frame as still.
        if (offset.y > 0 || offset.y < lower) {
            offset.y = std::clamp(offset.y, lower, 0.0f);
            counter = entry = 0;
            speed = 0;
        }
        // Copied out each frame, so the singleton holds the current offset of both scrolling tabs.
        if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) {
            data->m_vMainMenuUnitScrollSaved[tab][0] = offset.x;
            data->m_vMainMenuUnitScrollSaved[tab][1] = offset.y;
            data->m_vMainMenuUnitScrollSaved[tab][2] = offset.z;
        }
    }
    for (size_t i = 0; i < m_vMiniShopMenu.size(); ++i)
        if (Button* b = m_vMiniShopMenu[i]; b && b->m_iID == 359) b->OnTransform();
    if (tab >= 0 && tab <= 3) {
        // A copy, so all cards of this frame use the same offset even if a button's handler
        // changes the stored one.
        const PVRTVec3 offset = m_vMainMenuUnitScroll[tab];
        ButtonList& cards = m_vMiniShopUnits[tab];
        // The last argument is 0 in a frame that scrolls and 1 in one where the list stands still.
        for (size_t i = 0; i < cards.size(); ++i)
            if (cards[i]) MoveLobbyListButton(*cards[i], offset, speed != 0 ? 0 : 1);
        const XUnitTab& t = c_XUnitTabs[tab];
        ButtonList& deck = GetDeckRow(tab);
        for (size_t i = 0; i < deck.size(); ++i)
            if (Button* b = deck[i]; b && b->m_iID >= t.firstDeck && b->m_iID <= t.lastDeck) b->OnTransform();
    }
    for (ButtonList* row : {&m_vMiniShopNewDeck, &m_vMiniShopNewDeck02})
        for (size_t i = 0; i < row->size(); ++i)
            if (Button* b = (*row)[i]) b->OnTransform();
    SetPlayerBaseLV();
    if (CXGameUIShop* shop = Shop()) shop->OnMoveMiniShop();
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    // Starts the guided deck step once eight heroes are owned, as many as the main deck has slots
    // (45 to 52). Moving the entry from 0 to 1 makes this a one-time switch, which
    // OnMoveMainMenuHero reads on its next call.
    if (OptionsEntry(c_iGuidedDeckEntry) == 0 && tab == c_iHeroTab && !(data && data->m_iGameUISkipDeckCheck != 0) &&
        CountOwned(0, 62) >= 8)
        SetOptionsEntry(c_iGuidedDeckEntry, 1);
}
