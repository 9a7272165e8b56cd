// The result screen: rolling numbers, its buttons and countdown, the advertisement bonus, and the view
// restarts every end screen leaves through.
#include "stage/CXGameUIStage.h"

#include "battle/core/CXPlayer.h"
#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "shell/CXButton.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXViewEntry.h"
#include "stage/CXGameUIScript.h"
#include "stage/StageEndAccess.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOOptions.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>
#include <cmath>

using namespace stage_end;

namespace {

constexpr int c_iSheetResult = 15;
constexpr PVRTVec3 c_vWhite(1, 1, 1);
constexpr PVRTVec3 c_vCream(0.996f, 0.980f, 0.871f);

// The result screen's buttons.
constexpr XEndButton c_XRetry{1, 5, {568, 525}};
constexpr XEndButton c_XNext{5, 1, {698, 525}};
// Shares its place with the left lobby button; m_bResultMainMenu decides which of the two is drawn
// and tested, so they are never both active.
constexpr XEndButton c_XMainMenu{2, 6, {438, 525}};
constexpr PVRTVec2 c_vBonusPoint(908, 525);

// The lobby button sits in the middle where modes 5 and 8 have no next button.
XEndButton LobbyButton(int mode) {
    const bool bMiddle = mode == ID_BATTLEMODE_COMBAT || mode == ID_BATTLEMODE_SHOWDOWN;
    return {2, 2, bMiddle ? PVRTVec2(568, 525) : PVRTVec2(438, 525)};
}

CXGameInBuy* Buy() { return CXGameInBuy::ms_pSingleton; }

void Banner() {
    if (CXGameInBuy* b = Buy()) b->OnVisibleBannerView(0);
}

// Used by both restarts, so a new run of this mode begins with no damage, wave 0 and level 10,
// whether it is left by next or by retry.
void ResetZoruzirazov(CXGameUIParams& p) {
    p.m_iDamagedZoruzirazov = 0;
    p.m_iWaveZoruzirazov = 0;
    p.m_iWaveZoruzirazovLV = 10;
}

int Clicked(CXGameUIStage& s, const XEndButton& b) { return IsEndButton(s.m_pXButton, b); }

// Player base HP in percent of its full HP (a full HP below 1 counts as 1).
float BaseHPPercent(const CXPlayer& b) {
    const float full = std::max(1.0f, static_cast<float>(b.m_fHPMax));
    return 100.0f * static_cast<float>(b.m_fHP) / full;
}

void DrawButton(const CXGameUIStage& s, const XEndButton& b, const std::string& label, bool bBlink = false) {
    DrawEndButton(s.m_pXButton, b, label, bBlink, s.m_iFrameCount);
}

} // namespace

// ---- Rolling ----

void CXGameUIStage::OnMoveGameResult() {
    // Frame 0 means that no result is running, and the numbers keep their values.
    if (m_iGameResultFrame == 0) return;
    XGameResult& r = m_XGameResult;
    const bool bDone = m_iGameResultDoneFrame != 0;
    // Moves one shown number towards its target, or sets it to the target once the roll is done.
    // The target is converted to the shown field's type first, so the two are compared in the same
    // type.
    auto roll = [bDone](auto& d, auto v) {
        using T = std::remove_reference_t<decltype(d)>;
        const T target = static_cast<T>(v);
        if (bDone) {
            d = target;
            return;
        }
        // The step is one percent of the target, cut to a whole number and at least 1: 5000 moves
        // by 50 and takes 100 calls from 0, while 30 moves by 1 and takes 30. Without the minimum,
        // targets below 100 would never move.
        const T step = std::max<T>(1, static_cast<T>(std::trunc(static_cast<double>(target) * 0.01)));
        d += step;
        // The clamp catches the last step, and it also keeps a target of 0 at 0 although the step
        // is 1.
        if (d > target) d = target;
    };
    roll(r.fShowScore, r.fResultScore);
    roll(r.iShowGold, r.iResultGold);
    roll(r.fShowBonus, r.fGetBonus);
    roll(r.fShowKillScore, r.fKillScore);
    roll(r.fShowCurrentScore, r.fCurrentScore);
    roll(r.fShowGetGold, r.fGetGold);
    roll(r.fShowGems, r.iGetGems);
    roll(r.fShowKills, r.fGetKills);
    // The score alone ends the roll. bDone was read at the start, so the other numbers jump to
    // their targets on the next call, even if they are still far behind.
    if (!bDone && r.fShowScore >= r.fResultScore) m_iGameResultDoneFrame = 1;
}

// ---- Input ----

bool CXGameUIStage::IsAdsBonusOffered() const {
    const CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    const CXFileIOOptions* o = Options();
    if (buy && buy->m_bDisableAds != 0) return false;
    if (o && o->bVIP != 0) return false;
    if (Progress() <= 1 || m_bAdsBonusTaken) return false;
    return m_iAdsBonusGold != 0 || m_iAdsBonusGems != 0;
}

// A chain of gates that must stay in this order: panels and tutorial steps hold the input back,
// three modes go to their own handlers, and only then are the left button, retry, bonus and next
// tried in turn.
void CXGameUIStage::OnMoveButtonGameResult() {
    CXGameUIScene* scene = Scene();
    const int mode = Mode();
    const bool bCampaign = mode == ID_BATTLEMODE_CAMPAIGN;
    if (m_iGameResultFrame == 0 || IsNextView() || m_bNewHero) return;
    // A story scene or the quest's reward panel takes the touches first.
    const CXGameUIScript* panel = scene ? scene->m_pXGameUIScript : nullptr;
    if ((panel && panel->m_bScenePlaying) || IsStageQuestRewardPending()) return;
    // Every pointer step waits as 1003 does: the countdown would start the next stage under the pointer.
    if (bCampaign && scene && IsResultPointerStep(scene->m_iTutorialStep)) return;
    if (m_iGameResultFrame == 150)
        if (CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton) play->SetGameSpeedEx(0);
    switch (mode) {
    case ID_BATTLEMODE_PVP: OnMoveGameClearPVP(); return;
    case ID_BATTLEMODE_ARCADE: OnMoveGameClearArcade(); return;
    case ID_BATTLEMODE_ZORUZIRAZOV: OnMoveGameClearZoruzirazov(); return;
    default: break;
    }
    if (bCampaign && scene) {
        const int64_t progress = Progress();
        // The tutorial step that blocks the buttons depends on progress: step 4 for progress 1 to
        // 6, step 100 otherwise.
        const int wait = progress >= 1 && progress <= 6 ? 4 : 100;
        if (scene->m_iTutorialStep == wait) return;
    }
    // The first call that passes the gates only arms the buttons. OnDrawGameResult shows them once
    // this counter is set, and clicks count from the next call on.
    if (m_iGameResultButtonFrame == 0) {
        m_iGameResultButtonFrame = 1;
        // Scripted runs tap the buttons once this line is out: the panels before them take a varying time.
        plat::Log("battle result: the buttons take input (mode %d)", mode);
        return;
    }
    if (SetDrawGameReview()) return;
    // Read before the retry step, because the ad reward paid there sets m_bAdsBonusTaken and would
    // change the answer within this call.
    const bool bOffered = IsAdsBonusOffered();

    // Left button: the main-menu offer or the lobby.
    if (m_bResultMainMenu ? Clicked(*this, c_XMainMenu) : Clicked(*this, LobbyButton(mode))) {
        LeaveBattle(m_bResultMainMenu ? 83 : 102, m_bResultMainMenu != 0);
        return;
    }

    // Tells the next step that the retry step has already taken and cleared the finished-ad flags,
    // which can no longer be read after that.
    bool bPaid = false;
    if (OnMoveResultRetry(bPaid)) return;
    if (bOffered) OnMoveResultAdsBonus();
    // The next step also runs the countdown, so the automatic start of the next stage exists only
    // in the campaign.
    if (bCampaign && !IsNextView()) OnMoveResultNext(bPaid);
}

// Returns true once the restart has been requested. If an advertisement comes up, the click is
// held back and m_iAdsButton = 3 remembers that retry is waiting; later calls finish the job when
// m_bAdsClosed is set.
bool CXGameUIStage::OnMoveResultRetry(bool& bPaid) {
    bool bClick = Clicked(*this, c_XRetry) != 0;
    CXGameUIScene* scene = Scene();
    if (bClick && scene && scene->IsVisibleAdInterstitial(m_iAdsStep)) {
        m_iAdsButton = 3;
        bClick = false;
    }
    if (m_iAdsButton == 3) {
        // The reward and the restart are separate: a finished ad pays, but only a closed ad lets
        // the battle restart. An ad closed early therefore restarts without the reward.
        if (IsRewardedAdDone()) {
            ClearRewardedAdFlags();
            GetVisibleAdFullReward();
            VideoQuests();
            bPaid = true;
        }
        if (m_bAdsClosed) bClick = true;
    }
    if (!bClick) return false;
    PlayWave(62);
    SetRenderRetry();
    if (CXGameUIParams* params = Params()) {
        params->m_iBattleStartRequest = 1;
        // Outside the campaign the settlement's leave flag would turn the restart into a campaign battle.
        params->m_iResetBattleRequest = params->m_iGameMode == ID_BATTLEMODE_CAMPAIGN ? 1 : 0;
        params->m_iMissionStage = 0;
    }
    ReleaseStageGameTutorialText();
    return true;
}

void CXGameUIStage::OnMoveResultAdsBonus() {
    const int bGems = m_iAdsBonusGems != 0 ? 1 : 0;
    bool bClick = IsSheetButton(m_pXButton[4], c_iSheetResult, 5, bGems, c_vBonusPoint) != 0;
    CXGameUIScene* scene = Scene();
    // The tutorial presses the button itself in states 1 and 3. The state is advanced in the same
    // step, 1 to 2 or 3 to 4, so each of them causes one press only.
    if (scene && (scene->m_iAdsBonusTutorial[0] == 1 || scene->m_iAdsBonusTutorial[0] == 3) &&
        scene->m_iAdsBonusTutorial[1] == 0) {
        bClick = true;
        ++scene->m_iAdsBonusTutorial[0];
    }
    CXGameInBuy* buy = Buy();
    if (bClick) {
        if (buy && !buy->IsConnectedNetwork()) {
            buy->DrawTextToast(Text(19, 41));
        } else if (buy) {
            // If one of the three ad kinds is not ready, all are requested again. The rewarded one
            // is then asked once more, and if it is still missing the player gets a toast.
            if (!buy->IsInterstitialAdRequest() || !buy->IsRewardedInterstitialAdRequest() || !buy->IsRewardedAdRequest()) {
                if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->CreateAcknowledged("Loading Ad...");
                buy->OnLoadAdmobAds();
            }
            if (!buy->IsRewardedAdRequest()) {
                if (CXRenderBattleUI* host = Host()) {
                    auto* p = new CXGameUIPopUp();
                    p->m_iType = CXGameUIPopUp::TYPE_TOAST;
                    p->m_strToast = Text(3, 25);
                    host->OBM_SendAddObjMsg(p);
                }
            }
        }
        Banner();
        OnVisibleRewardedAd(0);
        // Puts the countdown far back so that the next stage does not start while the ad is
        // showing; at one step per 60 calls, 99 lasts well over 5900 calls.
        m_iCountDown = 99;
    }
    // The ad finishes long after the click, so this is asked on every call. Clearing the flags
    // right away keeps one finished ad from paying twice.
    if (!IsRewardedAdDone()) return;
    ClearRewardedAdFlags();
    // From here IsAdsBonusOffered returns false, which removes the button and ends the calls to
    // this method.
    m_bAdsBonusTaken = 1;
    if (scene) {
        scene->m_iAdsBonusTutorial[0] = 0;
        scene->m_iAdsBonusTutorial[1] = 1;
    }
    if (XGameIO* g = Game()) {
        g->fGems += m_iAdsBonusGems;
        g->fGold += m_iAdsBonusGold;
    }
    // Saved only after both amounts were added, so the stored game holds the whole bonus.
    SaveGame();
    const std::string line = Text(1, 20);
    AddPopUp(CXGameUIPopUp::TYPE_OK, 0, &line, 1);
    VideoQuests();
}

// Gathers every way to go on into one click: the expired countdown, the button, the back key and
// ad step 1. Returns true once the next battle has been requested.
bool CXGameUIStage::OnMoveResultNext(bool bRetryPaid) {
    bool bClick = false;
    ++m_iCountDownFrame;
    // Drops by one every 60 calls and fires below zero, not at zero. A count of 10 with the frame
    // counter at 0 runs out on call 660.
    if (m_iCountDownFrame % 60 == 0) --m_iCountDown;
    if (m_iCountDown < 0) {
        m_iCountDown = 0;
        bClick = true;
    }
    if (Clicked(*this, c_XNext)) bClick = true;
    int back = 0;
    if (CXViewEntry* v = View()) v->GetBackClicked(back);
    if (back) bClick = true;
    // Step 1 counts as a click just once, because it moves to 2 here; the new step is also what
    // the interstitial check below receives.
    if (m_iAdsStep == 1) {
        bClick = true;
        m_iAdsStep = 2;
    }
    CXGameUIScene* scene = Scene();
    // As in the retry step, a visible ad holds the click back. The value 1 marks next as the
    // waiting button, where retry uses 3.
    if (bClick && scene && scene->IsVisibleAdInterstitial(m_iAdsStep)) {
        m_iAdsButton = 1;
        bClick = false;
    }
    if (m_iAdsButton == 1) {
        const bool bDone = IsRewardedAdDone();
        if (bDone) ClearRewardedAdFlags();
        if (bDone || bRetryPaid) {
            GetVisibleAdFullReward();
            VideoQuests();
        }
        if (m_bAdsClosed) bClick = true;
    }
    if (!bClick) return false;
    PlayWave(62);
    SetRenderBattle();
    ReleaseStageGameTutorialText();
    // Unlike the campaign retry, this leaves m_iResetBattleRequest at 0 and clears the battle's
    // parameters through ResetBattleGameParams.
    if (CXGameUIParams* params = Params()) {
        params->m_iBattleStartRequest = 1;
        params->m_iResetBattleRequest = 0;
        params->ResetBattleGameParams();
    }
    return true;
}

// ---- View restarts and advertisements ----

void CXGameUIStage::SetRenderBattle() {
    ReleaseTouches();
    RequestNextView();
    if (CXGameUIScene* s = Scene()) s->m_bUIPause = 0;
    Banner();
    CXGameUIParams* params = Params();
    if (!params) return;
    // The stage moves on only while it is behind the progress: with progress 5, stage 4 becomes 5
    // and stage 5 stays. A replay of an older stage thus leads to the one after it, never past the
    // progress.
    if (params->m_iGameMode == ID_BATTLEMODE_CAMPAIGN && params->m_iCurrentStage < Progress()) ++params->m_iCurrentStage;
    if (params->m_iGameMode == ID_BATTLEMODE_CAMPAIGN || params->m_iGameMode == ID_BATTLEMODE_ZORUZIRAZOV)
        ResetZoruzirazov(*params);
    params->m_iBasesPerSide = 0;
    SaveGame();
}

// Restarts the same battle: the stage number is left alone and nothing is saved here.
// m_bRetryRequested marks the restart as a retry.
void CXGameUIStage::SetRenderRetry() {
    CXGameUIParams* params = Params();
    if (params && params->m_iGameMode == ID_BATTLEMODE_ZORUZIRAZOV) ResetZoruzirazov(*params);
    ReleaseTouches();
    RequestNextView();
    if (CXGameUIScene* s = Scene()) s->m_bUIPause = 0;
    Banner();
    m_bRetryRequested = 1;
}

void CXGameUIStage::OnVisibleRewardedAd(int bInterstitial) {
    CXGameInBuy* buy = Buy();
    // While the consent message takes this request, no ad is started and the ad flags keep their
    // values.
    if (CXGameInBilling::m_bGDPRMessage && buy && buy->GetGDPRMessage()) return;
    // Cleared before the ad is shown, so a completion left over from an earlier ad cannot be taken
    // for this one.
    CXGameInBilling::m_bRewardedAdCompleted = 0;
    CXGameInBilling::m_bRewardedAdUse = 1;
    if (!buy) return;
    if (bInterstitial) {
        if (!buy->IsRewardedInterstitialAdRequest()) buy->OnLoadRewardedInterstitialAd();
        if (buy->IsRewardedInterstitialAdRequest())
            buy->OnRewardedInterstitialAd();
        else
            buy->OnLoadAdmobAds();
    } else {
        // Asks for a load if no ad is ready and then checks again. An ad that is ready now is
        // shown; otherwise a general load is requested and nothing is shown in this call.
        if (!buy->IsRewardedAdRequest()) buy->OnLoadRewardedVideoAd();
        if (buy->IsRewardedAdRequest())
            buy->OnRewardedAd();
        else
            buy->OnLoadAdmobAds();
    }
}

// bDone is only ever set to 1 and is left as it was when no ad has finished, so the caller must
// start it at 0. Clearing the flags makes each finished ad count once.
void CXGameUIStage::SetEnableAdFullReward(int& bDone) {
    if (!IsRewardedAdDone()) return;
    bDone = 1;
    ClearRewardedAdFlags();
}

// The fixed reward of 100 gold for the ads shown on retry and next. It also sets m_bAdsBonusTaken,
// so the separate bonus button is no longer offered afterwards.
void CXGameUIStage::GetVisibleAdFullReward() {
    m_bAdsBonusTaken = 1;
    if (XGameIO* g = Game()) g->fGold += 100;
    SaveGame();
    const std::string line = Text(1, 20);
    AddPopUp(CXGameUIPopUp::TYPE_OK, 47, &line, 1);
}

void CXGameUIStage::ResetVisibleAdFullReward() {
    if (CXGameInBuy* buy = Buy())
        buy->ResetAdsParams();
    else
        CXGameInBilling::ResetAdsParams();
}

// Returns 1 only when the question was opened, and the caller then skips its buttons for that
// call.
int CXGameUIStage::SetDrawGameReview() {
    if (m_bGameReviewAsked) return 0;
    // Set before the conditions are checked, so they are tried once; a failed condition is not
    // tested again while this flag stays set.
    m_bGameReviewAsked = 1;
    CXFileIOOptions* o = Options();
    if (!o || o->bReviewOpened != 0 || BattleCount(*o) < 9 || !CXGameUIShop::IsPlayGameVersion()) return 0;
    const std::string lines[4] = {Text(19, 19), Text(19, 20), Text(19, 21), ""};
    AddPopUp(CXGameUIPopUp::TYPE_QUESTION, 14, lines, 4);
    return 1;
}

void CXGameUIStage::ResetGameResultStar() {
    for (int& v : m_iGameResultStar) v = 0;
}

// ---- Drawing ----

void CXGameUIStage::OnDrawGameResult() {
    if (m_iGameResultFrame == 0) return;
    // The screen darkens by 0.05 per frame and reaches its full 0.5 at frame 10.
    DrawBlack(std::min(0.5f, 0.05f * static_cast<float>(m_iGameResultFrame)));
    // The calls stop at the first panel that claims the screen, so the order is their priority:
    // quest reward, new hero, hero offer, then tutorial. The result itself is drawn only when none
    // of them does.
    if (DrawGotStageQuestReward() || DrawGotNewHero() || DrawBuyNewHero() || DrawGameStageTutorial() || IsNextView())
        return;
    const int mode = Mode();
    switch (mode) {
    case ID_BATTLEMODE_PVP:
        OnDrawGameVictoryPvP();
        OnDrawGameDefeatPvP();
        return;
    case ID_BATTLEMODE_ARCADE: OnDrawGameClearArcade(); return;
    case ID_BATTLEMODE_ZORUZIRAZOV: OnDrawGameClearZoruzirazov(); return;
    default: break;
    }
    for (int n : {15, 16, 32}) Sheet(n);
    const CXGameUIParams* params = Params();
    const bool bCampaign = mode == ID_BATTLEMODE_CAMPAIGN;
    const int64_t stage = params ? params->GetCurrentStage() : 0;
    // The stage counts from 0 here, so this means the first nine stages. They leave out the table
    // of rows below and move the remaining parts lower to fill the space.
    const bool bEarly = bCampaign && stage < 9;
    const float W = CXSurface::m_vSize.x;
    const float y0 = bEarly ? 190 : 130;
    const XGameResult& r = m_XGameResult;

    DrawSheet(c_iSheetResult, 2, 0, W / 2, y0, 1);
    const CXPlayer* base = PlayerBase();
    // The factor 0.06 leaves some room at the top: 100 percent gives 6, cut to 5 by the clamp, 90
    // still gives 5, 60 gives 3 and 10 gives 0, raised to 1. Without a base the score decides, one
    // star per 100.
    int stars = base ? static_cast<int>(0.06f * BaseHPPercent(*base)) : static_cast<int>(r.fCurrentScore / 100);
    stars = std::clamp(stars, 1, 5);
    // One star is added every five frames up to the earned number, so three stars are complete at
    // frame 15.
    DrawSheet(c_iSheetResult, 1, std::min(m_iGameResultFrame / 5, stars), W / 2, y0, 0.7f);
    DrawText(-1000, Text(15, 68), W / 2, y0 + 50, 60, c_vCream, 1);

    if (m_iGameResultButtonFrame != 0) {
        if (mode != ID_BATTLEMODE_COMBAT && mode != ID_BATTLEMODE_SHOWDOWN) {
            std::string label = Text(1, 39);
            if (bCampaign) {
                const int mission = params ? params->m_iMissionStage : 0;
                label = mission == 0 ? Text(1, 48) : mission == 10 ? Text(1, 49) : Text(15, 6);
                label += " " + CXSystemFilesText::GetComma(m_iCountDown);
            }
            DrawButton(*this, c_XNext, label);
        }
        DrawButton(*this, c_XRetry, Text(1, 39));
        if (m_bResultMainMenu)
            DrawButton(*this, c_XMainMenu, Text(1, 66), true);
        else
            DrawButton(*this, LobbyButton(mode), Text(1, 40));
        if (IsAdsBonusOffered()) {
            const float scale = m_pXButton[4].m_iPressed ? 1.1f : 1.0f;
            DrawSheet(c_iSheetResult, 5, m_iAdsBonusGems != 0 ? 1 : 0, c_vBonusPoint.x, c_vBonusPoint.y, scale);
            std::string amount = "+";
            float size = 45;
            if (m_iAdsBonusGold != 0) {
                amount += CXSystemFilesText::GetComma(m_iAdsBonusGold);
                if (m_iAdsBonusGold >= 1000000) size = 40.5f;
            }
            if (m_iAdsBonusGems != 0) {
                amount += CXSystemFilesText::GetComma(m_iAdsBonusGems);
                if (m_iAdsBonusGems >= 1000000) size *= 0.9f;
            }
            DrawText(-999, amount, 963, 525, size, c_vCream, 2);
        }
    }
    if (mode == ID_BATTLEMODE_WAVE || mode == ID_BATTLEMODE_COMBAT || mode == ID_BATTLEMODE_ZOMBIES)
        DrawText(-998, "SCORE\n" + CXSystemFilesText::GetComma(static_cast<int64_t>(r.fShowScore)), W / 2, 275, 45,
                 c_vWhite, 1);

    const int progress = m_iTimeAttackProgress[0], goal = m_iTimeAttackProgress[1];
    if (bCampaign && progress != 0) {
        DrawSheet(14, 11, 0, W / 2, 280, 1);
        // The share is kept within 0 and 1, and a goal of 0 or less gives a full bar instead of a
        // division by zero.
        const float fill = goal > 0 ? std::clamp(static_cast<float>(progress) / goal, 0.0f, 1.0f) : 1.0f;
        CXRender2D::DrawSprite(768, W / 2, 243, 1, 1, 0, 0, nullptr);
        // The sprite's centre moves by half of what its width gains, so the left end stays in
        // place. At a share of 0.25 the centre is at W / 2 - 112.5, and the marker below, moving
        // by 300 times the share, is at W / 2 - 75.
        CXRender2D::DrawSprite(755, W / 2 - 150 + 150 * fill, 243, fill, 1, 0, 0, nullptr);
        const std::string line = Text(4, 14) + ": " + CXSystemFilesText::GetComma(progress) +
                                 Text(9, progress > 1 ? 6 : 7) + ", " + Text(4, progress < goal ? 16 : 15) + "!!";
        DrawText(-1000, line, W / 2, 224, 29, c_vWhite, 1);
        DrawText(-1000, CXSystemFilesText::GetComma(goal) + "M", 700, 243, 29, c_vWhite, 2);
        DrawText(-1000, CXSystemFilesText::GetComma(progress) + "M", W / 2 - 150 + 300 * fill, 243, 29, c_vWhite, 1);
        DrawSheet(17, 28, 4, W / 2 - 150 + 300 * fill, 243, 1);
    }

    if (!bEarly) {
        DrawSheet(c_iSheetResult, 4, 0, W / 2, 392, 0.55f, 16);
        // Stages are shown counting from 1, and the number is capped at 10,000,000 to fit the row.
        const int64_t number = std::min<int64_t>(stage + 1, 10000000);
        const std::string first = Text(12, 8) + " " + CXSystemFilesText::GetComma(number);
        char hp[32];
        std::snprintf(hp, sizeof hp, "%.1f", base ? BaseHPPercent(*base) : 0.0f);
        struct Row {
            float y;
            std::string label, value;
            PVRTVec3 color;
        } rows[] = {
            {347, first, CXSystemFilesText::GetComma(std::min<int64_t>(static_cast<int64_t>(r.fCurrentScore / 10), 999999)), c_vCream},
            {376, Text(15, 55), hp, c_vCream},
            {406, Text(15, 69), CXSystemFilesText::GetComma(r.iMaxCombo), PVRTVec3(1.0f, 0.4f, 0.157f)},
            {437, Text(15, 56), CXSystemFilesText::GetComma(static_cast<int64_t>(r.fGetKills)), c_vCream},
        };
        for (size_t i = 0; i < std::size(rows); ++i) {
            const bool bLong = CXSystemFilesText::GetConvertStringLength(rows[i].label) > 10;
            // Labels longer than 10 by the converted length get a smaller size so that they do not
            // run into the right-aligned values. The first row is a little larger than the others.
            const float size = i == 0 ? (bLong ? 40.5f : 45.0f) : (bLong ? 36.0f : 40.0f);
            DrawText(-1000, rows[i].label, 440, rows[i].y, size, i == 2 ? rows[i].color : c_vWhite, 0);
            DrawText(-999, rows[i].value, 695, rows[i].y, 40, rows[i].color, 2);
        }
    }

    const float y = bEarly ? 320 : 260;
    DrawSheet(c_iSheetResult, 3, 0, W / 2, y, 0.55f, 16);
    DrawSheet(c_iSheetResult, 3, 1, W / 2, y, 0.55f);
    const int64_t gold = game_result::ShownGold(r);
    // Five digits and more are drawn smaller and start 10 further left, which keeps them clear of
    // the gems beside them.
    const bool bBig = gold >= 10000;
    DrawText(-999, "x" + CXSystemFilesText::GetComma(gold), W / 2 - 80 - (bBig ? 10 : 0), y, bBig ? 49.5f : 55, c_vWhite, 0);
    // The final amount decides whether gems are shown, while the number drawn is the rolling one,
    // so the icon is there from the start of the roll.
    if (bCampaign && r.iGetGems != 0) {
        DrawSheet(14, 9, 2, 621, 310, 1);
        DrawText(-999, CXSystemFilesText::GetComma(static_cast<int64_t>(r.fShowGems)), W / 2 + 80, y, 55, c_vWhite, 0);
    }
    // Drawn last so that the tutorial lies over the finished result screen.
    DrawStageGameTutorial();
}
