// The free-rewards page's input: its switch, the four video offers, their ad requests and the credit of
// each video watched to the end while the page is open.
#include "ui/lobby/shop/CXGameUIShop.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/CXGameUINPCManager.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/shop/CXGameUIShop_FreeGems.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

using namespace free_gems;

namespace {

constexpr int c_iSheetParts = 68;
// The offer at place k uses the button slot 30 + k, so the slots 30 to 33 belong to the four
// cards. The drawing code reads the pressed state from the same slots, so both bases have to
// change together.
constexpr int c_iSwitchButton = 23, c_iOfferButton = 30;
// The video kinds the running ad pays (m_iVideoRewardKind).
enum : int { KIND_NONE = 0, KIND_GOLD = 1, KIND_GEMS = 3, KIND_SPEED2X = 4, KIND_BOOSTER = 5 };
const char* const c_szLoadingAd = "Loading Ad...";

CXRenderBattleUI* Host() { return CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr; }
CXGameUIScene* Scene() {
    CXRenderBattleUI* host = Host();
    return host ? host->GetScene() : nullptr;
}
CXGameUIStage* Stage() {
    CXRenderBattleUI* host = Host();
    return host ? host->GetStage() : nullptr;
}
// Null until the file object and its options-extension holder both exist. Callers return early on
// null, so the page takes no input before there is a record to read.
CXFileIOOptionsExt* Ext() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
}
// Writes the options-extension record alone. That is enough for the switch and for a refilled
// allowance; the credits save through a group instead, because they change other records too.
void SaveExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->m_pXFileIOOptionsExt) io->m_pXFileIOOptionsExt->OnSave();
}
int64_t Now() { return static_cast<int64_t>(plat::clock::Time()); }

bool PopUpsEmpty() {
    const CXRenderBattleUI* host = Host();
    return !host || host->m_vecPopUp.empty();
}

// Takes the pop-up over from the caller: it goes to the host or, without one, is deleted here. The
// pointer must not be used after this call.
void Queue(CXGameUIPopUp* popUp) {
    if (CXRenderBattleUI* host = Host())
        host->OBM_SendAddObjMsg(popUp);
    else
        delete popUp;
}

// A message with one OK button.
void Message(int table, int line) {
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_OK;
    popUp->m_iID = 0;
    popUp->SetMessage(lobby_window::Text(table, line), 0);
    Queue(popUp);
}

bool AnyAdMissing(CXGameInBuy& buy) {
    return !buy.IsInterstitialAdRequest() || !buy.IsRewardedInterstitialAdRequest() || !buy.IsRewardedAdRequest();
}

void LoadingAd(CXGameInBuy& buy) {
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->CreateAcknowledged(c_szLoadingAd);
    buy.OnLoadAdmobAds();
}

// The request of a rewarded ad; currency offers (gold, gems) store their kind here, the speed and booster
// offers before their press. Without a network the ad is still asked for: the platform refuses it.
void RequestAd(int kind, bool currency) {
    CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    CXGameUIScene* scene = Scene();
    if (!buy) return;
    // Neither branch returns. Whether the toast was shown or missing ads were asked for, the steps
    // below still store the kind and ask for the rewarded ad.
    if (!buy->IsConnectedNetwork())
        buy->DrawTextToast(lobby_window::Text(19, 41));
    else if (AnyAdMissing(*buy))
        LoadingAd(*buy);
    // OnMoveFreeGems looks at this kind when a video has finished, so it has to be in place before
    // the ad is asked for.
    if (currency && scene) scene->m_iVideoRewardKind = kind;
    buy->IsRewardedAd();
    if (!buy->IsRewardedAdRequest()) {
        auto* popUp = new CXGameUIPopUp();
        popUp->SetDisappear(lobby_window::Text(3, 25), 1);
        Queue(popUp);
    }
    if (CXGameInBilling::m_bRewardedAdUse == 0) CXGameInBilling::m_bRewardedAdUse = 1;
    if (CXGameUIStage* stage = Stage()) stage->OnVisibleRewardedAd(0);
    // The speed and booster offers release the touches themselves, after their MoveGamePack call
    // returns, so this branch is left to gold and gems.
    if (currency) {
        lobby_window::ReleaseTouches();
        if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->m_bFreeAlertOff = 0;
    }
}

// Every finished video counts for the daily and weekly video quests (saved with the credit's group).
void CountVideoQuests(CXGameUIScene* scene) {
    if (!scene) return;
    scene->SetGameMenuQuestLv(0, 4, 1, 0);
    scene->SetGameMenuQuestLv(1, 4, 1, 0);
}

// Centres of the cards: x is 237, 457, 677 and 897 for k from 0 to 3. The drawing code works out
// the same places, and a card moved in one of them would no longer match its touch area.
PVRTVec3 OfferPos(int k) { return PVRTVec3(237.0f + 220.0f * static_cast<float>(k), 397, 0); }

} // namespace

// One pass of the page's input: preload the ads, handle the switch, refresh the gold and gems
// offers, read the four buttons, then pay a finished video. A press and its payment usually fall
// in different passes, joined by m_iVideoRewardKind. While the pop-up of a won booster is up the
// whole pass is skipped; DrawPopUpBoosterIDVideoAD ends that state.
void CXGameUIShop::OnMoveFreeGems() {
    if (m_iBoosterPopUp != 0) return;
    CXGameUIScene* scene = Scene();
    CXFileIOOptionsExt* ext = Ext();
    if (!scene || !ext) return;
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    VXSPRITE* parts = scene->m_pXSpriteUI[c_iSheetParts];

    // m_bAdPreload is set even when no ad was missing, so this block asks once and does not repeat
    // the request on later passes.
    if (buy && buy->m_bDisableAds == 0 && buy->GetDeviceSDKVersion() != 0 && buy->GetLoadAdmobAds() != 0 &&
        m_bAdPreload == 0) {
        if (AnyAdMissing(*buy)) LoadingAd(*buy);
        m_bAdPreload = 1;
    }

    const int on = ext->Word(OFS_SWITCH) != 0 ? 1 : 0;
    if (lobby_window::Button(m_pXButton[c_iSwitchButton], parts, 8, on ? 3 : 2, PVRTVec3(0.8f, 0.8f, 1),
                             PVRTVec3(167, 227, 0))) {
        const int now = on ? 0 : 1;
        ext->Word(OFS_SWITCH) = now;
        SaveExt();
        CXMusic::OnPlayWave(101, -1, 0, -1);
        if (now == 1) scene->m_iFreeAlertCount = 0;
        if (data) data->m_bFreeAlertOff = now;
    }

    // The gold offer lives in the lobby's mini shop entry with id 327. If the list has none, gold
    // stays null, the gold button is not read and no gold can be paid.
    CXGameUIBattleMiniShop* gold = nullptr;
    const int goldAmount = GoldAmount(*ext);
    const int goldReady = CXGameUINPCManager::GetRemainTime(static_cast<int>(ext->Word(OFS_GOLD_TIME)), c_iGoldPeriod) == 0;
    for (CXGameUIBattleMiniShop* b : scene->m_vMiniShopLobby) {
        if (!b || b->m_iID != 327) continue;
        b->m_iBonusGoldADS = goldAmount;
        // Readiness is latched: the elapsed period sets the count to 1, and here it goes back to 0
        // when a gold video is paid. The gems flag below works the same way.
        if (goldReady) b->m_iBuyCount = 1;
        gold = b;
    }
    // Taken before the credit raises the counter, so the player is paid the amount on the card.
    // With 3 gems videos counted this is 7, and after the credit the next offer is 9.
    const int gemsAmount = GemsAmount(*ext);
    if (CXGameUINPCManager::GetRemainTime(static_cast<int>(ext->Word(OFS_GEMS_TIME)), c_iGemsPeriod) == 0)
        scene->m_bFreeGemsReady = 1;

    // Gold and gems wait until no pop-up is open and no gift or reward is pending, because their
    // credit fills the scene's reward fields again.
    const bool idle = PopUpsEmpty() && scene->m_iGameServerGift == 0 && scene->m_iGameRewardType == 0;
    const PVRTVec3 one(1, 1, 1);
    // The button is tested last, so a card that is still waiting is not asked for a press at all.
    if (gold && gold->m_iBuyCount == 1 && idle &&
        lobby_window::Button(m_pXButton[c_iOfferButton], parts, 9, 0, one, OfferPos(0)))
        RequestAd(KIND_GOLD, true);
    if (scene->m_bFreeGemsReady == 1 && idle &&
        lobby_window::Button(m_pXButton[c_iOfferButton + 1], parts, 9, 0, one, OfferPos(1)))
        RequestAd(KIND_GEMS, true);
    if (lobby_window::Button(m_pXButton[c_iOfferButton + 2], parts, 9, 0, one, OfferPos(2))) {
        // Set here because RequestAd leaves the kind alone for offers that are not currency.
        scene->m_iVideoRewardKind = KIND_SPEED2X;
        MoveGamePack2XADS(2);
        lobby_window::ReleaseTouches();
    }
    // Called on every pass that gets this far, not just after a press, since the video ends later.
    // The handler checks the kind before it polls, so it does not ask about a video that belongs
    // to another offer.
    OnMoveGamePack2XADS();
    if (lobby_window::Button(m_pXButton[c_iOfferButton + 3], parts, 9, 0, one, OfferPos(3))) {
        scene->m_iVideoRewardKind = KIND_BOOSTER;
        MoveGamePack3XADS(3);
        lobby_window::ReleaseTouches();
    }
    OnMoveGamePack3XADS();

    const int kind = scene->m_iVideoRewardKind;
    if ((kind != KIND_GOLD && kind != KIND_GEMS) || !lobby_window::PollRewardedVideo()) return;
    CountVideoQuests(scene);
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const int currency = kind == KIND_GOLD ? 0 : 1;
    // Without the gold entry the amount is 0 and the credit is skipped below; then just the quest
    // counts are saved.
    const int64_t amount = kind == KIND_GOLD ? (gold ? gold->m_iBonusGoldADS : 0) : gemsAmount;
    if (kind == KIND_GEMS || gold) {
        if (gold && kind == KIND_GOLD) gold->m_iBuyCount = 0;
        if (kind == KIND_GEMS) scene->m_bFreeGemsReady = 0;
        // The counters, the pending reward and the quest counts land together or not at all.
        if (io) CreditCurrency(*io, currency, amount, Now());
        // The reward is left pending in the scene: 0 stands for gold and 1 for gems. The type set
        // to 1 also holds back both currency buttons through the idle test until it is cleared.
        scene->m_iGameRewardBonus = currency;
        scene->m_fGameRewardBonus = amount;
        scene->m_iGameRewardType = 1;
    } else if (io) {
        io->OnSaveGroup({CXFileIO::SLOT_GAMEMENUQUEST});
    }
    // Back to none, so another finished video pays no currency until gold or gems is pressed
    // again.
    scene->m_iVideoRewardKind = KIND_NONE;
}

void CXGameUIShop::MoveGamePack2XADS(int) {
    CXFileIOOptionsExt* ext = Ext();
    if (!ext || IsSpeedOwned(*ext)) return;
    // The refill has to come before the checks. With no videos left, CountAllowance would keep the
    // count at 0 and the next wait would be 7200 seconds; after a refill the first video leaves 1
    // and the wait is 1800.
    if (RefillAllowance(*ext, c_XSpeed2X)) SaveExt();
    if (ext->Word(OFS_SPEED2X_LEFT) != 0 || AllowanceRemain(*ext, c_XSpeed2X) != 0) {
        Message(35, 43);
        return;
    }
    RequestAd(KIND_SPEED2X, false);
}

// Unlike double speed, a booster can be asked for whatever speed is owned or still running; the
// allowance alone decides.
void CXGameUIShop::MoveGamePack3XADS(int) {
    CXFileIOOptionsExt* ext = Ext();
    if (!ext) return;
    if (RefillAllowance(*ext, c_XBooster)) SaveExt();
    if (AllowanceRemain(*ext, c_XBooster) != 0) {
        Message(35, 43);
        return;
    }
    RequestAd(KIND_BOOSTER, false);
}

void CXGameUIShop::OnMoveGamePack2XADS() {
    CXGameUIScene* scene = Scene();
    CXFileIOOptionsExt* ext = Ext();
    CXFileIO* io = CXSystemBasic::GetFileIO();
    // The records are checked before the poll, so a finished video is not asked for while there is
    // nowhere to write its credit.
    if (!scene || !ext || !io || IsSpeedOwned(*ext) || scene->m_iVideoRewardKind != KIND_SPEED2X) return;
    if (!lobby_window::PollRewardedVideo()) return;
    // Counted before the credit, because CreditSpeed2X commits the quest record in its group.
    CountVideoQuests(scene);
    CreditSpeed2X(*io, Now());
    // Brings the running game to the speed that CreditSpeed2X has just stored as selected.
    if (CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton) play->SetGameSpeed(1);
    Message(1, 20);
    plat::LogDebug("Speed3x bVideoComplete, %lld, %lld", static_cast<long long>(ext->Word(OFS_SPEED2X_TIME)),
                   static_cast<long long>(ext->Word(OFS_SPEED2X_LEFT)));
    // The kind stays 4: a further finished video pays double speed again.
}

void CXGameUIShop::OnMoveGamePack3XADS() {
    CXGameUIScene* scene = Scene();
    CXFileIOOptionsExt* ext = Ext();
    CXFileIO* io = CXSystemBasic::GetFileIO();
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (!scene || !ext || !io || scene->m_iVideoRewardKind != KIND_BOOSTER) return;
    if (!lobby_window::PollRewardedVideo()) return;
    CountVideoQuests(scene);
    const int booster = data ? data->m_iVideoBoosterID : 0;
    CreditBooster(*io, booster, Now());
    // A nonzero id also proves that data is not null, so it can be used freely inside this block.
    if (booster != 0) {
        // The id must be cleared first, as SetBoosterIDVideoAD picks a prize only when none is
        // set. The won id is kept in m_iBoosterPopUpID for the pop-up, while the card moves on to
        // the next prize.
        data->m_iVideoBoosterID = 0;
        m_iBoosterPopUp = 1;
        m_iBoosterPopUpID = booster;
        SetBoosterIDVideoAD();
    }
    Message(1, 20);
    plat::LogDebug("Speed3x bVideoComplete, %lld, %lld", static_cast<long long>(ext->Word(OFS_BOOSTER_TIME)),
                   static_cast<long long>(ext->Word(OFS_SPEED3X_LEFT)));
}

// Keeps a prize that is already chosen, so repeated calls cannot change the booster shown on the
// card before it is won.
void CXGameUIShop::SetBoosterIDVideoAD() {
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (!data || data->m_iVideoBoosterID != 0) return;
    data->m_iVideoBoosterID = PickBooster();
}
