// The buy-or-raise action of the buy, level-up and power-up buttons: the dispatch by the selected family,
// the shared shortage, report and finish steps, and the rules for heroes, droids, bugs and devils.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "platform/Log.h"
#include "render/XStatePlayer.h"
#include "shell/CXMusic.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystemGameServer.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIOGame.h"
#include "state/XPlayerLevelIO.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/ItemTables.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopBuy.h"
#include "ui/lobby/buttons/MiniShopMove.h"
#include "ui/lobby/buttons/MiniShopPanel.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>
#include <cmath>
#include <iterator>

using Button = CXGameUIBattleMiniShop;
using namespace minishop_move;

namespace minishop_buy {

// Callers pass 1 when gems are short and 2 when gold is short. They leave right afterwards, before
// anything is charged or raised.
void Shortage(int tab) {
    if (CXGameUIShop* shop = minishop::Shop()) shop->Set(tab);
    Sound(101);
}

// Without a game server the report is dropped silently; the purchase itself does not depend on it.
void Report(int key, int64_t value) {
    if (CXSystemGameServer* server = CXSystemBasic::GetGameServer()) server->OnSendGameServer(94, key, value);
}

void ReportCurrencies(const XGameIO& game) {
    Report(10, game.fGold);
    Report(12, game.fGems);
}

void LogPurchase(int id, int page, int64_t gold, int64_t gems) {
    plat::Log("purchase: id %d, page %d, gold -%lld, gems -%lld", id, page, static_cast<long long>(gold),
              static_cast<long long>(gems));
}

// The last step of a purchase. The balances are written as the values read at the press minus the
// price, so 500 gems at a price of 60 become 440, and a balance changed by other code in between
// would be overwritten. Callers must set x.gems and x.gold and change the unit records first,
// because both saves happen here.
void Finish(XBuy& x, bool reports) {
    x.game.fGems = x.G - x.gems;
    x.game.fGold = x.D - x.gold;
    LogPurchase(x.s, x.page, x.gold, x.gems);
    SaveGame();
    SaveGameExt();
    // A price of zero, as in the free tutorial steps, plays neither sound.
    if (x.gems > 0) Sound(102);
    if (x.gold > 0) Sound(57);
    if (reports) ReportCurrencies(x.game);
}

// Starts the lobby effect with 1 as its first tick for a hero's main level and 0 for the power-up
// pages. The word set to 1 here is the one EffectRunning tests, so tutorial presses on heroes are
// held back until it is cleared.
void Effect(CXGameUIStage* stage, int rise) {
    if (!stage) return;
    stage->m_iStageLobbyTutorial = 1;
    stage->m_iStageLobbyTutorialTick = rise;
    stage->m_bStageLobbyEffectPending = 1;
}

bool TutorialFlag(const XBuy& x) { return x.stage && x.stage->m_bTutorialFlag != 0; }
bool EffectRunning(const XBuy& x) { return x.stage && x.stage->m_iStageLobbyTutorial != 0; }

// Limits the price to minimum..6000, then rounds down to two leading digits: 1234 becomes 1200,
// 256 becomes 250, and 47 stays. The minimum must not exceed 6000, as std::clamp requires ordered
// bounds.
int64_t RoundedPrice(float v, int64_t minimum) {
    const int64_t w = std::clamp<int64_t>(static_cast<int64_t>(v), minimum, 6000);
    if (w >= 1000) return w / 100 * 100;
    if (w >= 100) return w / 10 * 10;
    return w;
}

} // namespace minishop_buy

using namespace minishop_buy;

namespace {

// ---- Heroes ----

constexpr int c_iHeroesNoOneTime[] = {17, 18, 21, 23}; // heroes 125, 126, 129, 131: no pages 18 and 19

// Takes the hero's index (id - 108), not the id.
bool NoOneTimeUpgrades(int k) { return std::find(std::begin(c_iHeroesNoOneTime), std::end(c_iHeroesNoOneTime), k) != std::end(c_iHeroesNoOneTime); }

// The levels of pages 1, 2 and 3 as one report value.
int64_t PagesValue(const XPlayerLevelIO& r) {
    // Each page gets three decimal digits, page 1 the lowest: levels 5, 12 and 3 give 3012005.
    const float v = static_cast<float>(r.XPartsLevel[0].fLV) + 1000.0f * static_cast<float>(r.XPartsLevel[1].fLV) +
                    1000000.0f * static_cast<float>(r.XPartsLevel[2].fLV);
    return static_cast<int64_t>(v);
}

// The hero that pages 20 of heroes 146-148 (152) and 150, 165 (151) lead to; 0 for the others.
int LinkedHero(int s) {
    if (s >= 146 && s <= 148) return 152;
    if (s == 150 || s == 165) return 151;
    return 0;
}

// Moves the lobby to another hero as if it had been picked: both id words, the closed power-up
// page, the selected entry and a released mouse. The entry pointer changes only if the hero list
// holds an entry with that id.
void MoveSelection(XBuy& x, int id) {
    x.scene.m_iSelectedID = x.scene.m_iMiniShopSelectHero = id;
    x.scene.m_bOpenPowerUp = 0;
    for (Button* e : x.scene.m_vMiniShopHeroes)
        if (e && e->m_iID == id) x.scene.m_pMiniShopSelect = e;
    if (CXMouse* mouse = CXSystems::GetMouse()) mouse->Release();
}

void Offer(int action, const std::string& text) {
    PopUp(6, action, text);
}

// The progress values at which a running lobby effect blocks hero purchases while a tutorial step
// is active.
bool IsTutorialProgress(int64_t p) { return p == 1 || p == 2 || p == 5 || p == 6; }

// A page of a unit not owned yet: the disappearing notice 35.
void NotOwnedNotice() {
    auto* p = new CXGameUIPopUp();
    p->SetDisappear(minishop::Text(3, 0), 1);
    p->m_iID = 35;
    // The battle UI takes the notice over once it is sent; without that host it has to be deleted
    // here or it would leak.
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI())
        host->OBM_SendAddObjMsg(p);
    else
        delete p;
}

// Works in stages that must keep their order: redirect to a linked hero, unlock test, repair of
// the saved level, ownership and cap tests, price, offer or shortage, and only then the change to
// the record and Finish. Every refusal returns before the apply stage, so a refused press costs
// nothing. An unowned hero is bought with gems, the main level costs gold, and the pages use one
// or the other.
void BuyHero(XBuy& x) {
    Button& b = x.b;
    if (b.m_bUnlocked == 0) return;
    // Two offsets are in use: hero 108 has index 0 in the unit records and price tables, but its
    // stat row is number 1.
    const int s = x.s, k = s - 108;
    XPlayerLevelIO* r = minishop::UnitRecord(0, k);
    if (!r) return;
    const XStatePlayer* row = minishop::StatRow(0, s - 107);
    const float X = row ? row->fBuildMineral / 300 : 0;
    const int64_t C = b.GetHeroesLevelUpMax(k, 0);
    int64_t B = row ? Button::GetBuyHeroCost(Button::c_XGameBuyUnitCost, 0, X, k) : 0;
    const bool owned = r->bOpen != 0;
    const int page = x.page;
    int& step = x.scene.m_iLobbyTutorialStep;
    CXGameUIShop* shop = minishop::Shop();

    // This stands before the ownership tests, so the page leads on even from a hero not owned yet:
    // hero 146 selects 152. If the linked hero is already owned, the press does nothing.
    if (page == 20 && LinkedHero(s) != 0) {
        const XPlayerLevelIO* linked = minishop::UnitRecord(0, LinkedHero(s) - 108);
        if (linked && linked->bOpen != 0) return;
        MoveSelection(x, LinkedHero(s));
        return;
    }
    const int S = Button::GetHeroUnlockStage(k);
    // An unlock stage of 0 means no condition. Owned heroes skip the test, so they can still be
    // raised when the progress is below it.
    if (page == 0 && !owned && S > 0 && x.P < S) {
        Sound(100);
        // The special offer appears once for the hero: its id is remembered in the shop, and the
        // next press on the same hero brings only the plain message.
        if (CXGameUIShop::IsGameBuyEventUnits(s) && shop && shop->m_iGameBuyOffer != s) {
            shop->m_iGameBuyOffer = s;
            Offer(31, minishop::Text(15, 41) + "\n" + minishop::Text(8, 11));
        } else {
            PopUp(3, 0, minishop::Text(15, 41));
        }
        return;
    }
    if (page == 0 && x.mode == 0 && x.P == 1 && step != 0 && EffectRunning(x)) return;

    const int64_t L = r->fUnitLV;
    // The cap is exclusive, so with C = 50 a saved level of 60 is set back to 49. L keeps the
    // value read before the repair, and the cap test further down still stops the press.
    if (L >= C - 1) r->fUnitLV = C >= 1 ? C - 1 : 0;
    if (L < 0) r->fUnitLV = 0;
    int64_t U = row ? Button::GetLevelUpHeroCost(Button::c_XGameBuyUnitCost, 0, X, L) : 10;

    if (!owned && page != 0) {
        NotOwnedNotice();
        return;
    }
    if (page == 0 && L >= C - 1) {
        // The message is left out when the button already carries its maximum mark.
        if (b.m_bLevelMax == 0) PopUp(3, 0, minishop::Text(15, 40));
        return;
    }
    if (x.mode == 0 && step != 0) {
        const bool tutorial = TutorialFlag(x);
        if ((x.P == 2 || x.P == 5 || x.P == 6) && step == 6 && page == 0 && tutorial) return;
        // The first tutorial raise is free. The prices must be cleared here, before they are
        // copied into gems and gold, so that an empty balance cannot block the tutorial.
        if (x.P == 1 && step == 6 && page == 0 && tutorial) B = U = 0;
        if (IsTutorialProgress(x.P) && EffectRunning(x)) return;
    }

    // Prices.
    int64_t gems = 0, gold = 0;
    // The price for a hero without a stat row. The division by 50 is done in whole numbers first:
    // a base of 10800 gives 216, then 21.6, cut to 21 gems. The result is never below 10 or above
    // 6000.
    const auto defaultGems = [&] {
        const float v = static_cast<float>(Button::c_iHeroPriceBase[k] / 50) * 0.1f;
        return std::clamp<int64_t>(static_cast<int64_t>(v), 10, 6000);
    };
    if (!owned) {
        gems = B;
    } else if (page == 0) {
        gold = U;
    } else if (page >= 1 && page <= 17) {
        const int64_t Lp = r->XPartsLevel[page - 1].fLV;
        // Pages 1 to 17 end at level 30: a page at 29 can be raised once more, a page at 30 is
        // refused before any price is worked out.
        if (Lp > 29) return;
        // Each level already reached adds a tenth of the base: at page level 5 the factor is 1.5.
        // The level is thus part of y, which is why the cost functions below get level 0.
        const float y = X * (1.0f + 0.1f * static_cast<float>(Lp));
        if (page == 1 || page == 17) {
            gold = row ? Button::GetLevelUpHeroCost(Button::c_XGameBuyUnitCost, 6, y, 0) : 0;
        } else {
            // Later skill pages cost more, a tenth per page: page 2 has factor 1.0 and page 7 has
            // 1.5.
            const float z = y * (1.0f + 0.1f * static_cast<float>(page - 2));
            gems = row ? std::clamp<int64_t>(Button::GetLevelUpHeroCost(Button::c_XGameBuyUnitCost, 7, z, 0), 10, 6000)
                       : defaultGems();
        }
    } else if (page == 18 || page == 19) {
        // Pages 18 and 19 are bought once. Applying them adds 100 to the page level, and this
        // nonzero test then refuses a second purchase.
        if (r->XPartsLevel[page - 1].fLV != 0 || NoOneTimeUpgrades(k)) return;
        // Page 18 costs gems that grow by a factor of 1.2 per unit of X: X = 20 gives about 383,
        // rounded down to 380. Page 19 costs gold instead.
        if (page == 18)
            gems = row ? RoundedPrice(powf(1.2f, X) * 10.0f, 10) : defaultGems();
        else
            gold = row ? Button::GetLevelUpHeroCost(Button::c_XGameBuyUnitCost, 5, X, 0) : 0;
    } else {
        gems = defaultGems();
    }
    // In tutorial step 7 the power-up page is free. This comes after the pricing and before the
    // shortage tests, so those see zero.
    if (x.mode == 0 && (x.P == 2 || x.P == 5 || x.P == 6) && step == 7 && TutorialFlag(x) && page != 0) gems = gold = 0;

    // Offers and shortages.
    if (!owned && B > 0) {
        // The offer is held back while the stage points a hint at something or has one waiting;
        // having no stage counts as no hint.
        const bool hintFree = !x.stage || (x.stage->m_iStageHintTarget == 0 && x.stage->m_iStageHintTargetNext == 0);
        if (CXGameUIShop::IsGameBuyEventUnits(s) && hintFree && shop && shop->m_iGameBuyOffer != s) {
            shop->m_iGameBuyOffer = s;
            Sound(100);
            Offer(30, minishop::Text(8, 11));
            return;
        }
        if (x.G < B) return Shortage(1);
    }
    if (owned && gems > 0 && x.G < gems) return Shortage(1);
    if (gold > x.D) return Shortage(2);

    // Apply.
    x.gems = gems;
    // From here on nothing refuses the purchase any more; Finish subtracts exactly these two
    // amounts.
    x.gold = gold;
    if (!owned) {
        r->bOpen = 1;
        // The new hero is placed in a battle slot if possible. A result of 0 during a pause brings
        // up a message and sets the stage's notice word; the purchase goes through either way.
        const int placed = x.scene.SetBuyPlayerBattleSlotHeroes(k, b.m_bOpen);
        Report(3 * k + 2, r->fUnitLV);
        if (x.paused && placed == 0) {
            PopUp(3, 0, minishop::Text(3, 15) + "\n" + minishop::Text(3, 16));
            if (x.stage) x.stage->m_bStageNotice = 1;
        }
    } else if (page == 0) {
        // The saved level rises first, because the units already in the battle take over the new
        // level in the call below.
        ++r->fUnitLV;
        Report(3 * k + 2, r->fUnitLV);
        Button::SetPlayerUpgradeLevelUp(s);
        Effect(x.stage, 1);
        if (x.mode == 0 && x.P == 1 && step == 6 && TutorialFlag(x)) {
            x.gems = x.gold = 0;
            // The free raise moves the lobby tutorial from step 6 to step 7, the step in which the
            // power-up pages are free.
            step = 7;
        }
    } else {
        switch (page) {
        case 1:
            ++r->XPartsLevel[0].fLV;
            Button::SetPlayerHPLevelUp(s);
            Effect(x.stage, 0);
            break;
        case 17:
            ++r->XPartsLevel[16].fLV;
            Button::SetPlayerBlockingLevelUp(s);
            Effect(x.stage, 0);
            break;
        case 18:
            r->XPartsLevel[17].fLV += 100;
            // The production buttons of the battle are rebuilt at once so that they match the page
            // just bought.
            x.scene.ResetBattleCreateButtons();
            Effect(x.stage, 0);
            break;
        case 19:
            r->XPartsLevel[18].fLV += 100;
            Effect(x.stage, 0);
            break;
        default:
            if (page >= 2 && page <= 16) {
                // Page numbers start at 1 and the level array at 0, so page 2 is stored in entry
                // 1.
                ++r->XPartsLevel[page - 1].fLV;
                Button::SetPlayerSkillLevelUp(s);
                Effect(x.stage, 0);
            }
            break;
        }
        // Each tutorial stage waits for one particular page: 17 at progress 2, 18 at progress 5,
        // 19 at progress 6. Buying another page leaves the tutorial at step 7.
        const bool ends = (page == 17 && x.P == 2) || (page == 18 && x.P == 5) || (page == 19 && x.P == 6);
        if (x.mode == 0 && ends && step == 7 && TutorialFlag(x)) {
            x.scene.m_bOpenPowerUp = 0;
            step = 8;
            if (x.stage) x.stage->SetStageGameTutorialDrawMiniShop(1);
            x.gems = x.gold = 0;
        }
        // A hint waiting for page 18 at progress 7 is marked by target -2. The purchase moves it
        // to -1 and starts its timer.
        if (x.mode == 0 && page == 18 && x.P == 7 && x.stage && x.stage->m_iStageHintTarget == -2) {
            x.stage->m_iStageHintTarget = -1;
            x.stage->m_iStageHintTimer = 1;
        }
        Report(3 * k + 3, PagesValue(*r));
    }
    Finish(x);
}

// ---- Droids, bugs and devils ----

struct XUnitFamily {
    int first, count, block;
    int price[16];
    bool reports;
};

// Rows are droids, bugs and devils; BuyUnit receives the row number. The blocks 3, 4 and 5 are the
// unit record blocks the battle start test reads for tabs 1 to 3. Only droid purchases are
// reported to the server.
const XUnitFamily c_XUnitFamilies[3] = {
    {393, 12, 3, {10800, 15600, 26400, 48960, 92160, 102000, 115000, 216000, 324000, 486000, 0, 0}, true},
    {406, 12, 4, {2650, 16500, 25200, 45000, 83600, 105500, 200000, 330000, 396000, 514800, 0, 0}, false},
    {419, 16, 5,
     {11200, 24700, 72500, 86000, 130000, 173000, 261000, 392000, 548800, 588000, 617400, 648270, 680683, 714717, 750453, 0},
     false},
};

bool FamilyUnlocked(const CXGameUIScene& scene, int f) {
    switch (f) {
    case 0: return scene.IsPlayerDroidsUnlock() != 0;
    case 1: return scene.IsPlayerBugsUnlock() != 0;
    default: return scene.IsPlayerDevilzUnlock() != 0;
    }
}

// Raises pages 1 to 3 of an owned unit for gems. Page 0 changes nothing here, and page 18 only
// leads to an offer. A locked unit or family ends the press silently, while a page of a unit not
// owned brings the notice.
void BuyUnit(XBuy& x, int f) {
    const XUnitFamily& fam = c_XUnitFamilies[f];
    const int u = x.s - fam.first;
    // Devils 435 to 439 lie past the devil tables: they have no rule.
    if (u < 0 || u >= fam.count) return;
    if (x.b.m_bUnlocked == 0 || !FamilyUnlocked(x.scene, f)) return;
    XPlayerLevelIO* r = minishop::UnitRecord(fam.block, u);
    if (!r) return;
    if (r->bOpen == 0) {
        // No cap is supplied for the main page: buying and the main level stay as saved.
        if (x.page == 0) return;
        NotOwnedNotice();
        return;
    }
    if (x.page >= 1 && x.page <= 3) {
        // A reference into the record, so both the repair and the raise below write straight to
        // the saved level.
        int64_t& Lp = r->XPartsLevel[x.page - 1].fLV;
        const int64_t M = item_tables::UnitPageCap(f, u);
        // The cap is exclusive. A level at or above M - 1 is set to M - 1 and nothing is charged
        // or saved here.
        if (Lp >= M - 1) {
            Lp = M - 1;
            return;
        }
        const int base = fam.price[u];
        // The base grows by 5 percent per level and a twentieth of it is the gem price. The first
        // droid with base 10800 at level 4 gives 12960 / 20 = 648 on page 1, 907 on page 2 and
        // 1101 on page 3.
        int64_t v = static_cast<int64_t>(static_cast<float>(base) + static_cast<float>(Lp) * 0.05f * static_cast<float>(base)) / 20;
        float second = 1.4f, third = 1.7f;
        if (f == 2) {
            const XStatePlayer* row = minishop::StatRow(1, x.s + 9882);
            // For a devil whose second attack is no stronger than its first, the factors change
            // places and page 2 becomes the dearer one. The attack count is tested first because
            // GetAttack(1) needs a second attack.
            if (row && row->iAttackMax >= 2 && row->GetAttack(1)->fAP <= row->GetAttack(0)->fAP) std::swap(second, third);
        }
        if (x.page == 2) v = static_cast<int64_t>(static_cast<float>(v) * second);
        if (x.page == 3) v = static_cast<int64_t>(static_cast<float>(v) * third);
        // High bases reach the upper limit at once: 486000 / 20 is 24300 and is cut to 6000.
        const int64_t price = std::clamp<int64_t>(v, 10, 6000);
        if (x.G < price) return Shortage(1);
        // The level goes up before the report, which carries the new page levels.
        ++Lp;
        if (fam.reports) Report(3 * u + 3, PagesValue(*r));
        x.gems = price;
        Finish(x);
        return;
    }
    if (x.page == 18 && r->XPartsLevel[17].fLV == 0) {
        Sound(100);
        // Page 18 is not sold for gems here. A touch opens the offer once and remembers the unit;
        // a press made by a hint, or a second touch on the same unit, only plays the sound.
        if (x.touchPress != 0 && x.scene.m_iGameBuyOfferPowerUp != x.s) {
            x.scene.m_iGameBuyOfferPowerUp = x.s;
            Offer(36, minishop::Text(8, 11));
        }
    }
}

} // namespace

// Gathers the selection, page, balances and progress once, then hands them to the rule of the
// selected family. The balances are a snapshot, and Finish works out the new ones from it, so the
// rules should not change gold or gems in the save themselves.
void CXGameUIBattleMiniShop::OnPressBuy(int touchPress) {
    CXGameUIScene* scene = minishop::Scene();
    XGameIO* game = minishop::Game();
    if (!scene || !game) return;
    XBuy x{*this, *scene, minishop::Stage(), *game, scene->m_iSelectedID, scene->m_bOpenPowerUp, touchPress,
           game->fGems, game->fGold, minishop::Progress(), minishop::GameMode(), minishop::IsPauseMenu()};
    // The id ranges do not overlap, so the order of the tests is free. Ids in the gaps, such as
    // 405 or 418, match no rule and the press does nothing.
    const int s = x.s;
    if (s >= 108 && s <= 182) return BuyHero(x);
    if (s >= 393 && s <= 404) return BuyUnit(x, 0);
    if (s >= 406 && s <= 417) return BuyUnit(x, 1);
    if (s >= 419 && s <= 439) return BuyUnit(x, 2);
    if (s >= 184 && s <= 221) return BuyTool(x);
    if (s >= 223 && s <= 239) return BuyBattleShipPart(x);
    // Battleship stats 241-252 have no cap here: they stay as saved.
    if (s >= 259 && s <= 294) return BuyFactoryItem(x);
    if (s >= 296 && s <= 325) return BuyDefenceItem(x);
    if (s >= 100145 && s <= 100171) return BuySuit(x);
    if (s >= 120000 && s <= 120083) return BuyCostume(x);
    if (s >= 140000 && s <= 140002) return BuyMechanic(x);
}
