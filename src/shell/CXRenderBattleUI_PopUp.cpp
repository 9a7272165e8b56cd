// The pop-up answers: what each pop-up id does with its answer, and the back-key exit question.
#include "shell/CXRenderBattleUI.h"

#include "net/XNetNames.h"

#include "constants/ConstantSettings.h"

#include "platform/Log.h"
#include "platform/Clock.h"
#include "render/CXSystemFiles.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXViewEntry.h"
#include "shell/RecordBytes.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXGameUINetWork.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "state/SaturatingAdd.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// Returns an empty string when the system files are not there, so a pop-up built from it still
// appears, with blank text.
std::string UIText(int table, int line) {
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    return files ? files->GetGameUIFileTXT(table, line) : std::string();
}

CXFileIO* IO() {
    return CXSystemBasic::GetFileIO();
}

// Folds two null cases into one: a missing holder and a holder whose record is missing both give
// null. Callers must test the CXFileIO pointer first, because the holder is read from it before
// this call.
template <class T> T* Rec(CXFileIOBase<T>* holder) {
    return holder ? holder->m_pClass : nullptr;
}

// Sets a 64-bit value of the options record and saves it.
void SetOption(int byte, int64_t value) {
    CXFileIO* io = IO();
    if (!io || !Rec(io->m_pXFileIOOptions)) return;
    record::Set64(*io->m_pXFileIOOptions->m_pClass, byte, value);
    io->m_pXFileIOOptions->OnSave();
}

// Adds to a counter in the extra options record and saves at once. The sum goes through
// SaturatingAdd, so a counter near the end of the 64-bit range cannot wrap round to a negative
// value.
void AddOptionExt(int byte, int64_t delta) {
    CXFileIO* io = IO();
    if (!io || !Rec(io->m_pXFileIOOptionsExt)) return;
    int64_t& word = io->m_pXFileIOOptionsExt->m_pClass->Word(byte);
    word = SaturatingAdd(word, delta);
    io->m_pXFileIOOptionsExt->OnSave();
}

// Gives a pointer into the live game record, not a copy. Changes made through it are in memory at
// once but reach the file only when the caller goes on to save. It is null when the file object,
// its game holder or the record is missing, so each caller tests it.
XGameIO* Game() {
    CXFileIO* io = IO();
    return io && Rec(io->m_pXFileIOGame) ? &io->m_pXFileIOGame->m_pClass->m_XGameIO : nullptr;
}

void SaveGame() {
    if (CXFileIO* io = IO(); io && io->m_pXFileIOGame) io->m_pXFileIOGame->OnSave();
}

void OpenLink(int link) {
    CXGameUINetWork::OpenGameLink(link);
}

void HideBanner() {
    if (CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->OnVisibleBannerView(0);
}

// Percent-encodes everything but the unreserved characters, so an id cannot add mail fields.
std::string EncodeMailText(const std::string& text) {
    return netnames::UrlEncode(text);
}

std::string SupportMailAddress() {
    return constants::GetSetting(constants::Setting::SupportMail);
}

} // namespace

// Builds a mailto link whose subject carries the progress and whose body carries the device id.
// Missing records do not stop it: without a game record the progress counts as 0, and without a
// device record the id stays empty.
std::string CXRenderBattleUI::GetSupportMailLink() {
    int64_t progress = 0;
    if (XGameIO* game = Game()) {
        int slot = CXGameUIParams::ms_pSingleton ? CXGameUIParams::ms_pSingleton->m_iCampaignSlot : 0;
        // The slot indexes eight entries, 0 to 7. Anything else, such as 8 or -1, falls back to
        // slot 0 instead of reading past the array.
        if (slot < 0 || slot >= 8) slot = 0;
        progress = game->fStage[slot];
    }
    std::string device;
    // strnlen stops after 127 characters, so an id that fills its buffer without a terminating
    // zero is still copied within bounds.
    if (CXFileIO* io = IO(); io && Rec(io->m_pXFileIODeviceID))
        device.assign(io->m_pXFileIODeviceID->m_pClass->strUserID,
                      strnlen(io->m_pXFileIODeviceID->m_pClass->strUserID, 127));
    // Progress is stored from zero and sent from one: a stored 4 goes out as 5. The progress and
    // device texts are encoded because a raw & or = in them would be read as part of the link's
    // own fields.
    std::string link = "mailto:" + SupportMailAddress() + "?" + "subject=" + "ZezoraraRavirezivid" + "_" +
                       EncodeMailText(CXSystemFiles::GetComma(progress + 1)) + "_" + "v" + CXSystemFiles::ToString(0) +
                       "." + CXSystemFiles::ToString(0) + "." + CXSystemFiles::ToString(1) + "_" +
                       CXSystemFiles::ToString(9) + "_MyGameID" + "&body=" + EncodeMailText(device) +
                       "(DoNotRemoveMyGameID)";
    return link;
}

// title, text and extra are line numbers in text table 19; a negative extra leaves the third text
// blank. popUpID is the id that SetPopUp later switches on, so 0, which has no case there, makes a
// notice whose answer does nothing. The new pop-up is handed on through the add-object message and
// is not deleted here.
void CXRenderBattleUI::SendNotice(int type, int popUpID, int title, int text, int extra, int visibleTick) {
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = type;
    popUp->m_iID = popUpID;
    const std::string texts[4] = {UIText(19, title), UIText(19, text), extra >= 0 ? UIText(19, extra) : "", ""};
    popUp->SetMessage(texts, 0);
    // The value is only a switch: any non-zero number turns the tick on, and the number itself is
    // not passed on.
    if (visibleTick) popUp->SetVisibleTick();
    OBM_SendAddObjMsg(popUp);
}

// Opens the shop's event page. With named true, key is looked up to find the event index; with
// named false, key is ignored and the shop keeps the index it already has.
void CXRenderBattleUI::SetShopEventPage(int key, bool named) {
    CXGameUIShop* shop = m_pXGameUIShop;
    if (!shop) return;
    const int index = named ? CXGameUIShop::GetGameEventIndexID(key) : shop->m_iGameEventIndex;
    shop->m_iGameEventIndex = index;
    // An index outside 0 to 7 takes the last entry of the pack table, though the index itself is
    // stored unchanged.
    const int pack = CXGameUIShop::c_iGameEventPackIndex[index >= 0 && index < 8 ? index : 7];
    shop->m_iGameEventPack = pack;
    shop->Set(3);
    shop->m_bGameEventView = 1;
    shop->SetEventCashEnable();
    shop->ResetCashScroll();
    // Four events share a row: index 3 is in row 0, index 5 in row 1.
    shop->m_iGameEventRow = index / 4;
    shop->m_iGameEventShowPack = pack;
}

// Turns a back click into the exit question. The method belongs to the base class, so the cast
// finds out whether this host is the battle UI; any other host only has its click consumed.
void CXRenderBaseUI::OnCheckPopUp(int popUpID) {
    CXViewEntry* view = m_pView;
    if (!view || !view->m_bBackClicked) return;
    auto* host = dynamic_cast<CXRenderBattleUI*>(this);
    CXGameUIScene* scene = host ? host->GetScene() : nullptr;
    // Asks only in an idle lobby: no other pop-up open, no game started, no lobby window, tutorial
    // or mini shop in the way. The tests run left to right, so host and scene are proved non-null
    // before their members are read.
    const bool offer = host && view->m_iState == 1 && host->m_vecPopUp.empty() && view->m_iViewID == 1 &&
                       host->m_pXGameUI && scene && scene->m_iGameStartTick == 0 && !scene->IsLobbyWindowOpen() &&
                       scene->m_iGameTutorial == 0 &&
                       !scene->IsActiveMiniShop(352);
    if (offer) {
        auto* popUp = new CXGameUIPopUp();
        popUp->m_iType = CXGameUIPopUp::TYPE_QUESTION;
        popUp->m_iID = popUpID;
        const std::string texts[4] = {UIText(19, 44), UIText(19, 45), "", ""};
        popUp->SetMessage(texts, 0);
        host->OBM_SendAddObjMsg(popUp);
    }
    // The click is used up even when the question was not offered. Otherwise a click made while
    // another pop-up was open would stay pending and raise the question as soon as that one
    // closed.
    view->m_bBackClicked = 0;
}

// Works in two passes: SetPopUp first acts on the answer of each pop-up, and only then is
// OnCheckResult called on them. result is shared by the whole first pass, so if two pop-ups set
// it, the later one decides which notice follows.
void CXRenderBattleUI::OnCheckPopUp() {
    int result = 0;
    for (CXGameUIPopUp* popUp : m_vecPopUp)
        SetPopUp(popUp, result);
    for (CXGameUIPopUp* popUp : m_vecPopUp)
        if (popUp) popUp->OnCheckResult();
    // The notice after result 14 carries id 15, so its own answer comes back to SetPopUp and
    // raises one more notice. That one, like the notice for result 23, has id 0 and ends the
    // chain.
    if (result == 14)
        SendNotice(CXGameUIPopUp::TYPE_OK, 15, 34, 35, 36, 1);
    else if (result == 23)
        SendNotice(CXGameUIPopUp::TYPE_OK, 0, 34, 35, 36, 0);
    // Runs last with id 22, the case in SetPopUp that carries out the exit.
    CXRenderBaseUI::OnCheckPopUp(22);
}

// Acts on one pop-up: the id picks the case, and the answer, mostly 1 or 2, picks what happens in
// it. The singletons, scene, stage and shop may each be missing, so the cases test them before
// use.
void CXRenderBattleUI::SetPopUp(CXGameUIPopUp* popUp, int& result) {
    if (!popUp) return;
    const int id = popUp->m_iID;
    const int answer = popUp->m_iResult;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    CXGameUIScene* scene = GetScene();
    CXGameUIStage* stage = GetStage();
    CXGameUIShop* shop = m_pXGameUIShop;
    // Without params the mode is -1, which matches none of the mode branches. A mode of 0 or more
    // therefore also proves that params is not null.
    const int mode = params ? params->m_iBattleMode : -1;
    // Turns a pop-up id into the address of its flag: 8 is third in the order, so it gives
    // m_iBattleEndChoice[2]. Without params, or for an id not in the list, it gives null and raise
    // then writes nothing.
    const auto choice = [&](int popUpOf) -> int32_t* {
        // The four end-of-battle choice flags in block order: pop-ups 7, 6, 8, 9.
        static const int kOrder[4] = {7, 6, 8, 9};
        for (int i = 0; i < 4; ++i)
            if (params && kOrder[i] == popUpOf) return &params->m_iBattleEndChoice[i];
        return nullptr;
    };
    const auto raise = [&](int popUpOf, int32_t value) {
        if (int32_t* flag = choice(popUpOf)) *flag = value;
    };
    // The common end of a battle that was given up. Stage and scene are tested separately, so one
    // still gets its calls when the other is missing.
    const auto gameOverRetry = [&] {
        if (stage) {
            stage->OnSetGameOver();
            stage->SetRenderRetry();
        }
        if (scene) scene->SetWaveModeSaved();
    };
    // Withdraws a pending battle start and asks for a reset instead. Case 4 sets these two
    // requests the other way round in modes 2 and 3, where the battle is to start again.
    const auto endSpecial = [&] {
        if (!params) return;
        params->m_iBattleStartRequest = 0;
        params->m_iResetBattleRequest = 1;
        params->m_iMissionChain = 0;
    };
    const auto lowerCounter = [&] {
        if (data && data->m_iGameBattleCounter > 0) --data->m_iGameBattleCounter;
    };
    // Shared by pop-ups 6 to 9. Raising the pop-up's own flag depends on the mode being 0 to 3;
    // lowering the listed flags, the game over and the reset request happen in every mode.
    const auto endChoice = [&](int raised, std::initializer_list<int> cleared) {
        if (mode >= 0 && mode <= 3) {
            raise(raised, 1);
            // Pop-up 6 in mode 1 adds one to the counter at byte 128, as giving up through case 4
            // does in that mode. Pop-up 8 in mode 2 lowers the battle counter, as case 5 does.
            if (raised == 6 && mode == 1) AddOptionExt(128, 1);
            if (raised == 8 && mode == 2) lowerCounter();
        }
        for (int other : cleared)
            raise(other, 0);
        gameOverRetry();
        endSpecial();
    };
    // Gives the option byte of the current review step. Each option takes eight bytes, so steps 0,
    // 1 and 2 give 88, 96 and 104. Any other step, or missing params, gives -1, which callers must
    // test before writing.
    const auto reviewOption = [&]() -> int {
        const int r = params ? params->m_iReviewStep : -1;
        return r >= 0 && r <= 2 ? 88 + 8 * r : -1;
    };

    // Giving a battle up settles it: its saves land as one group.
    std::optional<CXSaveGather> saves;
    // saves is declared outside the switch so that the group stays open until this method returns
    // and covers whatever the case saves. For other ids or answers it stays empty and saves go out
    // singly.
    if (id >= 4 && id <= 9 && answer == 1) saves.emplace(IO(), "battle given up");
    switch (id) {
    case 1:
    case 2:
        plat::LogDebug(id == 1 ? "ID_POPUP_BUYGEM: " : "ID_POPUP_BUYGOLD: ");
        // The pop-up id doubles as the value given to the shop: 1 or 2.
        if (shop) shop->Set(id);
        break;
    case 3:
        if (answer == 1 && stage) {
            stage->OnSetGameOver();
            stage->SetRenderShop();
        }
        break;
    case 4:
        if (answer != 1) break;
        CXMusic::OnPlayWave(62, -1, 0, -1.0f);
        if (!params) break;
        if (mode == 0) {
            gameOverRetry();
            params->m_iResetBattleRequest = 1;
            params->m_iMissionChain = 0;
        } else if (mode == 1) {
            raise(6, 1);
            AddOptionExt(128, 1);
            // The same steps as gameOverRetry, written out so that the PvP loss is set after the
            // stage calls and before the scene's wave mode call.
            if (stage) {
                stage->OnSetGameOver();
                stage->SetRenderRetry();
                stage->SetPvPClearLose();
            }
            if (scene) scene->SetWaveModeSaved();
            endSpecial();
        } else if (mode == 2 || mode == 3) {
            gameOverRetry();
            if (mode == 2) params->m_iOpponentData = 1;
            params->m_iBattleStartRequest = 1;
            // mode was read before gameOverRetry ran, so writing it back makes the new battle
            // start in the mode that was just given up.
            params->m_iBattleMode = mode;
            params->m_iResetBattleRequest = 0;
            params->m_iMissionChain = 0;
        }
        break;
    case 5:
        if (answer != 1) break;
        if (mode == 3 && params) {
            params->m_iWaveZoruzirazovLV = 10;
            params->m_iDamagedZoruzirazov = 0;
            params->m_iWaveZoruzirazov = 0;
        } else if (mode == 2) {
            raise(8, 1);
            lowerCounter();
        } else if (mode == 1 && stage) {
            stage->SetPvPClearLose();
        }
        gameOverRetry();
        endSpecial();
        break;
    case 6:
        if (answer == 1) endChoice(6, {7, 8});
        break;
    case 7:
        if (answer == 1) endChoice(7, {6, 8});
        break;
    case 8:
        if (answer == 1) endChoice(8, {7, 6});
        break;
    case 9:
        if (answer == 1) endChoice(9, {7, 6, 8});
        break;
    case 10:
        if (answer == 1) m_bAnswer10 = 1;
        break;
    case 11:
        if (answer == 1 || answer == 2) m_iAnswer11 = answer;
        break;
    case 12:
        // Here it is answer 2, not 1, that opens the support mail.
        if (answer == 2 && CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->OnOpenUrl(GetSupportMailLink());
        break;
    case 13:
        if (answer == 1)
            OpenLink(1);
        else
            SetOption(112, 0);
        break;
    case 14:
        if (answer == 1) {
            OpenLink(2);
            SetOption(48, 1);
            if (XGameIO* game = Game()) {
                // Both rewards are added before the single save, so gems and gold reach the file
                // together.
                game->fGems = SaturatingAdd(game->fGems, 100);
                game->fGold = SaturatingAdd(game->fGold, 10000);
                SaveGame();
            }
            plat::LogDebug("ID_POPUP_REVIEW: ");
            // Only marks that a notice is due. OnCheckPopUp sends it after both of its passes over
            // the pop-up list.
            result = 14;
        } else {
            SetOption(112, 0);
        }
        break;
    case 15:
        if (answer == 1) SendNotice(CXGameUIPopUp::TYPE_OK, 0, 37, 38, 39, 0);
        break;
    case 16:
        if (answer != 1 || !scene) break;
        for (CXGameUIBattleMiniShop* button : scene->m_vMiniShopLobby) {
            // The list holds the lobby's mini shop buttons, and only those with id 327 take part
            // in this reward.
            if (!button || button->m_iID != 327) continue;
            button->m_iBuyCount = 0;
            if (params) ++params->m_iFreeGoldCount;
            if (CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->OnInterstitialAd();
            if (CXFileIO* io = IO(); io && Rec(io->m_pXFileIOOptionsExt)) {
                // Word gives a reference into the record, so the time at byte 64 and the count at
                // byte 104 are changed in place, and one save covers both.
                io->m_pXFileIOOptionsExt->m_pClass->Word(64) = static_cast<int64_t>(plat::clock::Time());
                int64_t& count = io->m_pXFileIOOptionsExt->m_pClass->Word(104);
                count = SaturatingAdd(count, 1);
                io->m_pXFileIOOptionsExt->OnSave();
            }
            if (XGameIO* game = Game()) {
                game->fGold = SaturatingAdd(game->fGold, button->m_iBonusGoldADS);
                SaveGame();
            }
            SendNotice(CXGameUIPopUp::TYPE_OK, 0, 34, 35, 36, 0);
        }
        break;
    case 17:
        if (answer == 1) OpenLink(7);
        break;
    case 19:
        if (answer == 1 && scene) scene->m_bOpenHeroWindow = 1;
        break;
    case 20:
        // The continue costs 100 gold and needs at least that much, so the balance cannot go below
        // zero: 100 leaves 0. With 99, answer 1 falls to the branch below and ends the continue
        // just as answer 2 does. With no answer yet, neither branch runs.
        if (answer == 1 && Game() && Game()->fGold >= 100) {
            Game()->fGold -= 100;
            // The gold holds the loss's consolation, which lands only with the standing the loss changed:
            // both go as one group, ahead of the settlement that saves them again.
            if (CXFileIO* io = IO()) io->OnSaveGroup({CXFileIO::SLOT_GAME, CXFileIO::SLOT_OPTIONSEXT});
            if (data) data->m_bGamePopUp20 = 1;
            if (stage) {
                stage->m_bArcadeContinueEnd = 0;
                stage->m_bArcadeContinueTaken = 1;
            }
        } else if ((answer == 1 || answer == 2) && stage) {
            stage->m_bArcadeContinueEnd = 1;
        }
        break;
    case 21:
        if (answer != 1) break;
        if (scene) scene->ReleaseSpriteGameBattle(68);
        if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->ResetGameUIFileTXT(39);
        break;
    case 22:
        // Answer to the question raised by the base class's OnCheckPopUp. Only answer 1 sets the
        // exit flag, while either answer hides the banner.
        if (answer == 1 && m_pView) m_pView->m_bExit = 1;
        if (answer == 1 || answer == 2) HideBanner();
        break;
    case 23: {
        const int byte = reviewOption();
        if (byte < 0) break;
        // The step's option is set whatever the answer is; only the gold depends on answer 1.
        SetOption(byte, 1);
        if (answer == 1) {
            // params needs no test here: a byte of 0 or more can only come from reviewOption when
            // params exists.
            const int r = params->m_iReviewStep;
            if (XGameIO* game = Game()) {
                // The reward grows with the step: 1000 gold for step 0, 2000 for step 1 and 3000
                // for step 2.
                game->fGold = SaturatingAdd(game->fGold, 1000LL * r + 1000);
                SaveGame();
            }
            plat::LogDebug("ID_POPUP_REVIEW01, %lld", static_cast<long long>(r));
            result = 23;
        }
        break;
    }
    case 24:
    case 25:
        if (answer == 1) result = id;
        break;
    case 28:
        if (data) data->m_bGamePopUp28[0] = data->m_bGamePopUp28[1] = 1;
        break;
    case 29:
        if (answer == 1) {
            m_iCostumeLVID = 1;
        } else if (answer == 2) {
            m_iCostumeLVID = 0;
            m_iCostumeLVID3 = 0;
        }
        break;
    case 30:
    case 31:
        // The offer on sale decides the event page: a unit offer looks up key 37, a base offer key
        // 25. For other offers the shop's current event index is kept, and the 0 passed as key is
        // not used.
        if (answer != 1 || !shop) break;
        if (CXGameUIShop::IsGameBuyEventUnits(shop->m_iGameBuyOffer))
            SetShopEventPage(37, true);
        else if (CXGameUIShop::IsGameBuyEventBases(shop->m_iGameBuyOffer))
            SetShopEventPage(25, true);
        else
            SetShopEventPage(0, false);
        break;
    case 32:
    case 33:
    case 34: {
        if (answer != 1 || !shop) break;
        // The offer range whose event pack the page opens, its key and the page value it sets.
        struct OfferPage {
            int first, last, key, page;
        };
        // One row for each id, starting at 32. Id 33 takes the second row, so offer 410 lies
        // within 406 to 415, looks up key 46 and sets page 2. An offer outside its row's range
        // keeps the current event index, and a page of -1 means the page value is left alone.
        static const OfferPage kPages[3] = {{393, 402, 45, 0}, {406, 415, 46, 2}, {419, 426, 15, -1}};
        const OfferPage& row = kPages[id - 32];
        const bool named = shop->m_iGameBuyOffer >= row.first && shop->m_iGameBuyOffer <= row.last;
        SetShopEventPage(row.key, named);
        if (named && row.page >= 0) shop->m_iGameEventPage = row.page;
        break;
    }
    case 35:
        if ((answer == 1 || answer == 2) && scene) {
            scene->m_bOpenOfferWindow = 1;
            scene->m_iOfferWindowValue = 0;
        }
        break;
    case 36:
    case 37:
        if (answer != 1 || !shop) break;
        SetShopEventPage(31, true);
        // Ids 36 and 37 open the same event and differ only in this display value.
        shop->m_iGameEventDisplay = id == 36 ? 2 : 4;
        break;
    case 38:
        if (answer == 1) ResetEquipSuits();
        break;
    case 39:
        if (answer == 1) ResetEquipMechanic();
        break;
    case 40:
        if (answer != 1) break;
        // Puts the saved next view back as the view to go to, on the engine's current view.
        if (CXViewEntry* view = CXEngine::GetCurrentView()) view->m_iNextViewID = view->m_iSavedNextViewID;
        if (scene) scene->m_bUIPause = 0;
        if (params) params->m_iResetBattleRequest = 1;
        break;
    case 41:
        if (answer != 1) break;
        // The loop variable is a reference, so negative selections become 0 in the pop-up itself.
        for (int& value : popUp->m_iSelect)
            if (value < 0) value = 0;
        if (scene) {
            scene->m_strSearchText.clear();
            scene->ResetSelectRect();
            scene->ReleaseRanking(4);
            scene->m_iMatchValue = 0;
            // An opponent of 0 means none was chosen: the search text, selection and ranking are
            // still cleared, but no match is set up.
            if (popUp->m_iOpponent != 0) {
                scene->SetBattleVSmodeMatch();
                scene->SetBattleVSmodeEach(popUp->m_iOpponent, -1);
            }
        }
        break;
    case 42:
        if (answer == 1) AddOptionExt(944, 1);
        break;
    case 44:
        if (answer != 1) break;
        // The gift is allocated here and its raw pointer goes into the shared gift list. It is
        // added before SaveGameGift runs, and that call is made even when there is no scene.
        if (data) data->m_vGameUIGift.push_back(new XGameUIGift(XGameUIGift::ID_GOLD, 9999999, 8));
        CXGameUIScene::SaveGameGift(scene);
        if (scene) scene->m_iGameServerGift = 1;
        break;
    case 45:
        if (answer == 1 && scene) scene->m_bGameServerUploadClose = 1;
        break;
    case 46:
        if (answer != 1) break;
        if (scene) scene->m_bGameServerDownloadClose = 1;
        // Raised before ResetViewBattle, so the hold is already in place while the view is being
        // reset.
        if (data) data->m_bGameDateResetHold = 1;
        if (scene) scene->ResetViewBattle();
        break;
    case 47:
        if (answer == 1 && stage) stage->m_bPopUp47 = 1;
        break;
    case 48:
        if (answer == 1 && CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->OnReloadUmpFormUpdate();
        break;
    default: break;
    }
}
