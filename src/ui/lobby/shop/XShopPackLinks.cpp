/*
 * Connects the pack-granting code to the shop, the scene and the other interface objects by
 * forwarding each call to whichever of them does the work. The shop and scene are looked up anew
 * on each use and not cached, so a call made while they are absent does nothing or returns a
 * fallback value. Control can pass through here twice: a pack grant enters the shop, and the
 * shop's grants ask XGamePackLinks::Get() for a deck slot, which ends in the scene when this
 * object is the registered one.
 */
#include "ui/lobby/shop/XShopPackLinks.h"

#include "battle/core/CXObj.h"
#include "net/CXNetwork.h"
#include "shell/CXEngine.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <string>
#include <vector>

namespace {

CXRenderBattleUI* Host() { return CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr; }

CXGameUIShop* Shop() {
    CXRenderBattleUI* host = Host();
    return host ? host->m_pXGameUIShop : nullptr;
}

CXGameUIScene* Scene() {
    CXRenderBattleUI* host = Host();
    return host ? host->GetScene() : nullptr;
}

// Unlike the shop's own count-up, the step is taken as given: it is not divided by 30, and a 0 is
// not raised to 1.
void StartCounter(int currency, int64_t from, int64_t step) {
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    CXGameUIScene::XMoneyCountUp& c = scene->m_XMoneyCountUp[currency];
    c.bActive = 1;
    c.fStart = from;
    c.fStep = static_cast<float>(step);
}

} // namespace

// The object is built on the first call and lives until the program ends, so the pointer
// registered below stays valid.
XShopPackLinks& XShopPackLinks::Instance() {
    static XShopPackLinks links;
    return links;
}

// Links registered earlier are kept, so calling this again changes nothing.
void XShopPackLinks::RegisterIfNone() {
    if (!XGamePackLinks::GetRegistered()) XGamePackLinks::Set(&Instance());
}

// 0 is also the answer without a shop, so it does not prove that a shop is there.
int XShopPackLinks::GetShopPage() const {
    const CXGameUIShop* shop = Shop();
    return shop ? shop->m_iTab : 0;
}

void XShopPackLinks::SetShopVIP() {
    if (CXGameUIShop* shop = Shop()) shop->m_bVIP = 1;
}

void XShopPackLinks::SetBuyPlayer(int pack) {
    if (CXGameUIShop* shop = Shop()) shop->SetBuyPlayer(pack);
}

void XShopPackLinks::SetBuySuits(int pack) {
    if (CXGameUIShop* shop = Shop()) shop->SetBuySuits(pack);
}

void XShopPackLinks::GamePackGold(int64_t gold, int gems, int stone, int notice) {
    if (CXGameUIShop* shop = Shop())
        shop->GamePackGold(static_cast<float>(gold), static_cast<float>(gems), static_cast<float>(stone), notice);
}

void XShopPackLinks::GamePackFactory(int count, int notice) {
    if (CXGameUIShop* shop = Shop()) shop->GamePackFactory(count, notice);
}

void XShopPackLinks::GamePackMineral(int days, int notice) {
    if (CXGameUIShop* shop = Shop()) shop->GamePackMineral(days, notice);
}

bool XShopPackLinks::IsFactoryWindowOpen() const {
    const CXGameUIScene* scene = Scene();
    return scene && scene->m_bOpenBooster != 0;
}

// The shop is reset before the factory window's flag is set, the same order the new-deck step uses
// for the Hero window.
void XShopPackLinks::ResetShopAndOpenFactory() {
    if (CXGameUIShop* shop = Shop()) shop->Reset();
    if (CXGameUIScene* scene = Scene()) scene->m_bOpenBooster = 1;
}

int XShopPackLinks::GetSelectedItemID() const {
    const CXGameUIScene* scene = Scene();
    return scene ? scene->m_iSelectedID : -1;
}

int XShopPackLinks::GetSelectedHero() const {
    const CXGameUIScene* scene = Scene();
    const int id = scene ? scene->m_iMiniShopSelectHero : 0;
    // Ids 108 to 182 become records 0 to 74. Without a scene the id is 0, which falls outside the
    // range and gives -1.
    return id >= 108 && id <= 182 ? id - 108 : -1;
}

int XShopPackLinks::GetShownBattleShip() const {
    const CXGameUIScene* scene = Scene();
    const int id = scene ? scene->m_XSelection[5].iSelectedID : 0;
    // Ids 223 to 239 become ships 0 to 16, so entry 234 is ship 11; anything else gives -1.
    return id >= 223 && id <= 239 ? id - 223 : -1;
}

// The pause menu is where a battle sells: the units a pack grants there sit the running battle out, which
// the pack's notices tell. In the lobby they simply join the deck.
bool XShopPackLinks::IsPopUpEnabled() const {
    const CXGameUIScene* scene = Scene();
    return scene && scene->m_bUIPause != 0;
}

// Makes the same test as InBattle in the shop's granting code, so the two should change together.
bool XShopPackLinks::IsInBattle() const {
    CXRenderBattleUI* host = Host();
    CXGames* games = CXSystems::ms_pSingleton ? CXSystems::GetGames() : nullptr;
    return host && host->GetStage() && games && games->m_XBattleWorld.pPlayerBase.Get();
}

void XShopPackLinks::StartGemCounter(int64_t from, int64_t step) { StartCounter(CXGameUIScene::ID_MONEY_GEMS, from, step); }

void XShopPackLinks::StartGoldCounter(int64_t from, int64_t step) { StartCounter(CXGameUIScene::ID_MONEY_GOLD, from, step); }

void XShopPackLinks::ResetNewDeckPosition() {
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    scene->ResetNewDeckPosition();
    // The row flag is cleared along with the position, so the new deck is not left on its second
    // row.
    scene->m_bNewDeckSecondRow = 0;
}

// A granted unit joins the first free deck slot of its family, as a bought one does.
void XShopPackLinks::SetBuyPlayerBattleSlotHeroes(int n, int enabled) {
    if (CXGameUIScene* scene = Scene()) scene->SetBuyPlayerBattleSlotHeroes(n, enabled);
}

void XShopPackLinks::SetBuyPlayerBattleSlotDroids(int n, int enabled) {
    if (CXGameUIScene* scene = Scene()) scene->SetBuyPlayerBattleSlotDroids(n, enabled);
}

void XShopPackLinks::SetBuyPlayerBattleSlotBugs(int n, int enabled) {
    if (CXGameUIScene* scene = Scene()) scene->SetBuyPlayerBattleSlotBugs(n, enabled);
}

void XShopPackLinks::SetBuyPlayerBattleSlotDevils(int n, int enabled) {
    if (CXGameUIScene* scene = Scene()) scene->SetBuyPlayerBattleSlotDevils(n, enabled);
}

// Only stores the id and level in the scene's level-up confirmation fields; nothing is drawn here.
void XShopPackLinks::ShowUnitLevel(int itemID, int64_t level) {
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    scene->m_iConfirmLevelUpID = itemID;
    scene->m_fConfirmLevelUpLV = static_cast<float>(level);
}

// Queues one pop-up with two texts joined by a line break, and a second one for a new deck. Each
// text needs a pop-up object of its own, and none is created without a host.
void XShopPackLinks::ShowPackPopUps(bool newDeck) {
    CXRenderBattleUI* host = Host();
    if (!host) return;
    std::vector<std::string> texts = {lobby_window::Text(3, 15) + "\n" + lobby_window::Text(3, 16)};
    if (newDeck) texts.push_back(lobby_window::Text(7, 23));
    for (const std::string& text : texts) {
        auto* popUp = new CXGameUIPopUp();
        popUp->SetDisappear(text, 1);
        host->OBM_SendAddObjMsg(popUp);
    }
}

// The gift button's notice: shown again, though the player had turned it off by opening the gift window.
void XShopPackLinks::RaiseGiftAlert() {
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->m_iGiftNotice = 1;
}

void XShopPackLinks::ShowGiftGrants(const std::vector<XGameUIGift>& granted) {
    // Called on the class and not on an object, so it needs no scene lookup.
    CXGameUIScene::ShowGiftGrants(granted);
}

void XShopPackLinks::ResetViewBattle() {
    if (CXGameUIScene* scene = Scene()) scene->ResetViewBattle();
}

void XShopPackLinks::UploadSaveText(int request) {
    // Without a network object the request is dropped, not kept for later.
    if (CXNetwork* network = CXEngine::GetNetwork()) network->OnPost(request, nullptr);
}
