// The buy-or-raise rules of the entries that are not units: tools, battleship parts, factory and
// defence items, suits, costumes and mechanics.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "platform/Log.h"
#include "render/XStatePlayer.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIScript.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameEquip.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayer.h"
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

using Button = CXGameUIBattleMiniShop;
using namespace minishop_move;

namespace {

// Bounds put on the gold price of a level-up for tools, battleship parts and suits, after the
// growth formula has run.
constexpr int64_t c_iGoldFloor = 10, c_iGoldCeiling = 600000;

// Level caps of battleship parts 223..238.
constexpr int c_iBasesLevelUpMax[16] = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 0, 0, 0, 0};

using item_tables::c_iSuits;
// Gold price of raising a suit from level 0; each saved level adds 5% of this base. Suit 0 at
// level 10 costs 20000 + 0.5 * 20000 = 30000. The last two suits start at the gold ceiling, so
// only their stone price grows.
constexpr int c_iSuitsGoldPrice[c_iSuits] = {20000,  24000,  28800,  40000,  48000,  57600,  69120,
                                             100000, 120000, 300000, 300000, 220000, 500000, 500000,
                                             500000, 550000, 550000, 550000, 600000, 600000};
// Stone price by the same 5% rule, but without a clamp: suit 0 at level 10 costs 60.
constexpr int c_iSuitsStonePrice[c_iSuits] = {40,  48,  58,   80,   96,   115,  138,  200,  240, 600,
                                              600, 400, 1000, 1000, 1000, 1200, 1200, 1200, 1400, 1400};
// The initialiser fills the first eight suits and leaves the rest 0, and a 0 makes BuySuit skip
// its unlock test.
constexpr int c_iSuitsUnlock[c_iSuits] = {1, 2, 3, 4, 5, 6, 7, 8};
// The sale table of suits not owned, which the shop sells on paid days: none in this content.
constexpr int c_iSuitsSale[c_iSuits] = {};
// Indexed directly by id - 140000, so the ids handed to BuyMechanic must stay within
// 140000..140002.
constexpr int c_iMechanicsLevelUpMax[3] = {10, 10, 10};

// Stat rows (table kind, row) of the defence items that carry a price.
struct XDefenceRow {
    int id, kind, row;
};
// An id without a row here ends up with price 0, which sends BuyDefenceItem down its rewarded-ad
// path. Adding a row therefore turns an ad item into one bought with gems.
constexpr XDefenceRow c_XDefenceRows[] = {{296, 3, 54}, {297, 3, 57}, {298, 3, 59}, {302, 3, 60}, {303, 3, 61}, {304, 4, 12}};


// The pop-up is handed to the battle UI; without one it is deleted here, as nobody else holds it.
void Notice(const std::string& text, int action = 0) {
    auto* p = new CXGameUIPopUp();
    p->SetDisappear(text, 1);
    p->m_iID = action;
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI())
        host->OBM_SendAddObjMsg(p);
    else
        delete p;
}

// The member pointer picks which record to save. A missing file object or record is skipped
// silently.
void SaveRecord(auto CXFileIO::*member) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->*member) (io->*member)->OnSave();
}

bool InBattle(const minishop_buy::XBuy& x) { return x.scene.m_iGameStartTick != 0; }

// The battle's player base (its battleship) takes a new level while a battle runs.
void ResetShip(const minishop_buy::XBuy& x, int64_t level) {
    if (CXObj* ship = x.scene.GetBattleBasePlayer()) CXGameUIPlayer::ResetBattleShipLV(ship, static_cast<float>(level), 0);
}

} // namespace

namespace minishop_buy {

// The offset is in bytes and must be a multiple of 4: byte 24 is word 6. The result is a reference
// into the entry, so writing to it changes the record, and the offsets depend on the layout of
// XEquipEntry.
int32_t& EquipWord(XEquipEntry& e, int byte) { return reinterpret_cast<int32_t*>(&e)[byte / 4]; }

int SuitUnlock(int u) { return u >= 0 && u < c_iSuits ? c_iSuitsUnlock[u] : 0; }

// Parts past the first 16 read the tool table at b + 16: id 239 is part 16, which takes tool entry
// 32 and so a cap of 300. Anything outside both tables gets 0, which the buy code treats as having
// no levels.
int64_t BaseLevelCap(int b) {
    if (b >= 0 && b < 16) return c_iBasesLevelUpMax[b];
    const int t = b + 223 - 207;
    return t >= 0 && t < Button::c_iToolsCount ? Button::c_iToolsLevelUpMax[t] : 0;
}

// The first purchase costs gems and opens the tool; later ones cost gold and raise it. Both add
// one to the saved level. The refusals come before any charge, and the price is left in x.gems or
// x.gold before Finish is called.
void BuyTool(XBuy& x) {
    const int t = x.s - 184;
    XPlayerLevelIO& tool = x.game.XUnitsB[t];
    // This call also resets m_bLevelMax and sets it again if the table cap is reached, so it has
    // to run before the flag is tested below.
    const int64_t C = x.b.GetToolsLevelUpMax(t, 0);
    const int64_t cap = t < Button::c_iToolsCount ? Button::c_iToolsLevelUpMax[t] : 0;
    const float X = static_cast<float>(Button::GetToolsBuild(t)) / 300;
    int64_t B = RoundedPrice(powf(1.25f, X) * 30.0f, 30);
    const bool owned = tool.bOpen != 0;
    const int64_t L = tool.fUnitLV;
    // For an owned tool with X = 1 and level 2 the base is 2 * 800 = 1600, grown by 1.3 twice to
    // about 2704 and rounded down to 2700. A tool not yet owned has no gold price.
    int64_t U = owned ? std::clamp<int64_t>(Button::GetLevelUpHeroCost(Button::c_XGameBuyUnitCost, 2, X, L), c_iGoldFloor, c_iGoldCeiling) : 0;
    // Levels are saved from 0 while C counts them, so with C = 20 the last saved level is 19.
    if (L >= C - 1) {
        // A tool without levels keeps its saved value.
        if (cap >= 1) tool.fUnitLV = std::min(C - 1, cap - 1);
        // A clear flag means that lobby progress, not the table cap, holds the level down, and
        // only then is the player told. Stage tutorial 2 counts this refusal as a step.
        if (x.b.m_bLevelMax == 0) {
            PopUp(3, 0, minishop::Text(15, 40));
            if (x.stage && x.stage->GetStageTutorialID() == 2) ++x.scene.m_iLobbyTutorialStep;
        }
        return;
    }
    int& step = x.scene.m_iLobbyTutorialStep;
    const bool tutorialProgress = x.mode == 0 && (x.P == 3 || x.P == 4);
    if (tutorialProgress && step != 0) {
        // The tutorial purchase is free: with both prices at 0 neither shortage test below can
        // stop it for lack of gems.
        if (step == 6 && TutorialFlag(x) && x.page == 0) B = U = 0;
        // Leaves before the level or the prices in x change, so a tap during the effect buys
        // nothing.
        if (EffectRunning(x)) return;
    }
    if (!owned && B > 0) {
        if (x.G < B) return Shortage(1);
        x.gems = B;
    }
    if (x.D < U) return Shortage(2);
    x.gold = U;
    ++tool.fUnitLV;
    if (!owned) {
        tool.bOpen = 1;
        // Moves the tutorial from step 6 to 7 and clears both prices before Finish sees them. The
        // step must still be 6 here, so it is changed last.
        if (tutorialProgress && step == 6 && TutorialFlag(x)) {
            if (x.stage) {
                x.stage->m_iStageLobbyTutorial = 1;
                x.stage->m_bStageLobbyEffectPending = 1;
                x.stage->SetStageGameTutorialDrawMiniShop(1);
            }
            step = 7;
            x.gems = x.gold = 0;
        }
    } else if (x.s == 188 && x.stage) {
        // For these four quests, raising tool 188 also compares the units' minerals with the
        // base's and shows a notice when the units have less. Quest 28 asks for kind 13, the
        // others for 12. The purchase itself is not affected.
        const int quest = x.stage->m_XStageQuest.iType;
        if (quest == 21 || quest == 22 || quest == 23 || quest == 28) {
            const int unit = static_cast<int>(CXGameUIStage::GetUnitMineralPlayers(quest == 28 ? 13 : 12));
            if (unit < CXGameUIStage::GetBaseMineralPlayers()) Notice(minishop::Text(3, 21));
        }
    }
    Finish(x);
    if (t == 0 && InBattle(x)) ResetShip(x, tool.fUnitLV);
}

// Works like BuyTool, but the level lives in the battleship record, which is why that record is
// saved separately after Finish. A newly bought part also becomes the one in use.
void BuyBattleShipPart(XBuy& x) {
    const int b = x.s - 223;
    CXFileIOBattleShip* ship = minishop::BattleShip();
    if (!ship) return;
    if (x.scene.m_iBattleShipHint == 1) x.scene.m_iBattleShipHint = 0;
    XPlayerLevelIO& part = ship->m_XBattleShips[b];
    const int64_t M = BaseLevelCap(b);
    // Stat rows run one ahead of the parts: id 223 is part 0 but row 1. Without a row the part
    // opens free of gems and a level costs 10 gold.
    const XStatePlayer* row = minishop::StatRow(2, x.s - 222);
    const int64_t L = part.fUnitLV;
    int64_t B = 0, U = 10;
    if (row) {
        const float X = row->fBuildMineral / 300;
        B = RoundedPrice(powf(1.25f, X) * 30.0f, 30);
        U = std::clamp<int64_t>(Button::GetLevelUpHeroCost(Button::c_XGameBuyUnitCost, 1, X, L), c_iGoldFloor, c_iGoldCeiling);
    }
    // With a cap of 30 this stops at saved level 29. A cap of 0 stops even level 0, so such a part
    // can be neither opened nor raised.
    if (L >= M - 1) {
        // A part without levels keeps its saved value.
        if (M >= 1) part.fUnitLV = M - 1;
        return;
    }
    if (part.bOpen != 0) {
        if (x.D < U) return Shortage(2);
        ++part.fUnitLV;
        x.gold = U;
    } else {
        CXGameUIShop* shop = minishop::Shop();
        if (B > 0) {
            // An event part with a gem price needs two taps: the first stores its id as the offer
            // and shows the pop-up, the second finds the same id and goes on to buy. Tapping
            // another event part in between starts the offer over.
            if (CXGameUIShop::IsGameBuyEventBases(x.s) && shop && shop->m_iGameBuyOffer != x.s) {
                shop->m_iGameBuyOffer = x.s;
                Sound(100);
                PopUp(6, 30, minishop::Text(8, 11));
                return;
            }
            if (x.G < B) return Shortage(1);
        }
        if (x.D < 0) return;
        part.bOpen = 1;
        ship->iBattleShip = b;
        ++part.fUnitLV;
        x.gems = B;
    }
    Finish(x, false);
    SaveRecord(&CXFileIO::m_pXFileIOBattleShip);
    // Raising a part that is not in use leaves the ship in the running battle as it is.
    if (InBattle(x) && ship->iBattleShip == b) ResetShip(x, part.fUnitLV);
}

// Charges and saves by itself instead of going through Finish, so the grant and the deduction must
// both be in place before SaveGame.
void BuyFactoryItem(XBuy& x) {
    const int i = x.s - 259;
    XGameTableEntry& e = x.game.XTableA[i];
    CXGameUIScript* script = x.scene.m_pXGameUIScript;
    // Shown once, on the first attempt during a battle, and does not stop the purchase. The
    // counter goes up even if the gems then fall short.
    if (InBattle(x) && script && script->m_iLobbyNotice[0] == 0) {
        Notice(minishop::Text(3, 7));
        ++script->m_iLobbyNotice[0];
        if (x.stage) x.stage->m_bStageNotice = 1;
    }
    // Each 300 of price base multiplies the price by 1.5: a base of 300 gives 15 and 600 gives
    // 22.5 before rounding.
    const int64_t price = RoundedPrice(powf(1.5f, static_cast<float>(item_tables::FactoryItemPriceBase(i)) / 300) * 10.0f, 10);
    if (x.G < price) return Shortage(1);
    // This entry trades gems for the selected button's bonus gold, so its stock is not raised.
    // With no button selected the bonus is 0.
    if (x.s == 268) {
        const int bonus = x.scene.m_pMiniShopSelect ? x.scene.m_pMiniShopSelect->m_iBonusGoldADS : 0;
        x.game.fGold += bonus;
        x.D = x.game.fGold;
        plat::LogDebug("m_pMiniShopSelect->m_iBonusGoldADS = %d", bonus);
    } else {
        ++e.fValue;
    }
    e.iKey = 1;
    if (x.scene.m_iVersusMatchBase != 0)
        if (CXGameUIParams* p = minishop::Params()) p->m_XFactoryItems[0][i].bEnable = 1;
    x.gems = price;
    x.game.fGems = x.G - price;
    LogPurchase(x.s, x.page, 0, price);
    SaveGame();
    SaveGameExt();
    Sound(102);
}

// Three outcomes: refused by stage, sent to the rewarded ad when the price is 0, or bought with
// gems and added to the stock.
void BuyDefenceItem(XBuy& x) {
    const int e = x.s - 296;
    XGameTableEntry& entry = x.game.XTableB[e];
    CXGameUIScript* script = x.scene.m_pXGameUIScript;
    if (InBattle(x) && script && script->m_iLobbyNotice[1] == 0) {
        Notice(minishop::Text(3, 7));
        ++script->m_iLobbyNotice[1];
    }
    // The stage limit applies only until the entry's key is set by a first purchase; after that S
    // is 0 and the test is skipped.
    const int S = entry.iKey != 0 ? 0 : CXGameUIStage::GetDefenseBuyStageMax(x.s);
    if (S != 0 && x.P < S) {
        Sound(100);
        PopUp(3, 0, minishop::Text(15, 41));
        return;
    }
    const XStatePlayer* row = nullptr;
    for (const XDefenceRow& r : c_XDefenceRows)
        if (r.id == x.s) row = minishop::StatRow(r.kind, r.row);
    // A build value of 300 gives 1.17 * 30 = 35.1 before rounding.
    const int64_t price = row ? RoundedPrice(powf(1.17f, row->fBuildMineral / 300) * 30.0f, 30) : 0;
    if (price == 0) {
        // The rewarded-ad item: the grant waits for the ad's completion.
        CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
        // The notice appears when there is no buy object or no request is under way, yet the item
        // is still recorded as selected below. Nothing is charged, counted or saved on this path.
        if (buy) buy->IsRewardedAd();
        if (!buy || buy->IsRewardedAdRequest() == 0) Notice(minishop::Text(3, 25));
        if (CXGameInBilling::m_bRewardedAdUse == 0) CXGameInBilling::m_bRewardedAdUse = 1;
        if (x.stage) x.stage->OnVisibleRewardedAd(0);
        if (x.scene.m_pMiniShopSelect) x.scene.m_pMiniShopSelect->m_iRewardedAdID = x.s;
        x.scene.m_iSelectedID = x.s;
        x.scene.m_pMiniShopSelect = &x.b;
        return;
    }
    if (x.G < price) return Shortage(1);
    ++entry.fValue;
    entry.iKey = 1;
    if (x.scene.m_iVersusMatchBase != 0)
        if (CXGameUIParams* p = minishop::Params()) p->m_XDefenseItems[0][e].bEnable = 1;
    x.game.fGems = x.G - price;
    LogPurchase(x.s, x.page, 0, price);
    SaveGame();
    SaveGameExt();
    Sound(102);
}

// Taking a suit costs nothing but needs its unlock word; raising an owned one costs gold and stone
// together. Both currencies are checked before either is taken.
void BuySuit(XBuy& x) {
    const int u = x.s - 100145;
    CXFileIOGameEquip* equip = minishop::Equip();
    if (!equip || u < 0 || u >= c_iSuits) return;
    XEquipEntry& suit = equip->m_XEquipA[0][u];
    const bool owned = suit.iKey != 0;
    if (!owned && c_iSuitsSale[u] != 0 && Button::IsGamePaidDay(1, nullptr)) return; // sold in the shop
    const int64_t L = suit.fValue;
    const float g = static_cast<float>(c_iSuitsGoldPrice[u]), st = static_cast<float>(c_iSuitsStonePrice[u]);
    const float grow = static_cast<float>(L) * 0.05f;
    const int64_t gold = owned ? std::clamp<int64_t>(static_cast<int64_t>(g + grow * g), c_iGoldFloor, c_iGoldCeiling) : 0;
    const int64_t stone = owned ? static_cast<int64_t>(st + grow * st) : 0;
    if (L >= item_tables::SuitLevelCap(u) - 1) return;
    // Suits with an unlock entry stay shut until the word at byte 24 of their record is set.
    if (!owned && EquipWord(suit, 24) == 0 && c_iSuitsUnlock[u] != 0) return Notice(minishop::Text(2, 0));
    if (stone != 0 && stone > x.game.fStone) {
        PopUp(3, 0, minishop::Text(2, 3));
        return;
    }
    if (gold > x.D) return Shortage(2);
    // Taking a suit sets only its key and leaves the saved level alone, unlike tools, whose first
    // purchase also adds a level.
    if (owned)
        ++suit.fValue;
    else
        suit.iKey = 1;
    x.game.fGold = x.D - gold;
    x.game.fStone = std::max<int64_t>(0, x.game.fStone - stone);
    x.game.fGems = x.G;
    LogPurchase(x.s, x.page, gold, 0);
    SaveGame();
    SaveGameExt();
    SaveRecord(&CXFileIO::m_pXFileIOGameEquip);
    if (owned) Sound(57);
    ReportCurrencies(x.game);
    Report(14, x.game.fStone);
}

// Two ids per hero: 120005 gives h = 2 and v = 1, and is accepted only while hero id 110 is
// selected. Both variants are free; the choice is kept in fLV.
void BuyCostume(XBuy& x) {
    const int h = (x.s - 120000) / 2, v = x.s % 2;
    if (x.b.m_bUnlocked == 0 || x.scene.m_iMiniShopSelectHero != 108 + h) return;
    XPlayerLevelIO* hero = minishop::UnitRecord(0, h);
    if (!hero) return;
    XPartsLevelEntry& costume = hero->XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME];
    // A non-zero value means a costume was taken before, so this only switches the variant.
    // Variant 0 stores a value of 0, so the lower path keeps running until variant 1 is taken.
    if (costume.GetValueFloat() != 0) {
        Sound(103);
        costume.fLV = v;
        SaveGame();
        SaveGameExt();
        return;
    }
    if (x.D < 0) return Shortage(2);
    costume.fLV = v;
    costume.SetValueFloat(static_cast<float>(v));
    x.game.fGold = x.D;
    LogPurchase(x.s, x.page, 0, 0);
    SaveGame();
    SaveGameExt();
    SaveRecord(&CXFileIO::m_pXFileIOGameEquip);
}

// Taking a mechanic is free and sets only its key; each later level costs a flat 10 gold, up to
// saved level 9.
void BuyMechanic(XBuy& x) {
    const int m = x.s - 140000;
    CXFileIOGameEquip* equip = minishop::Equip();
    if (!equip) return;
    XEquipEntry& mech = equip->m_XEquipA[1][m];
    const bool owned = mech.iKey != 0;
    const int64_t price = owned ? 10 : 0;
    if (mech.fValue >= c_iMechanicsLevelUpMax[m] - 1) return;
    if (price > x.D) return Shortage(2);
    if (owned)
        ++mech.fValue;
    else
        mech.iKey = 1;
    x.game.fGold = x.D - price;
    x.game.fGems = x.G;
    LogPurchase(x.s, x.page, price, 0);
    SaveGame();
    SaveGameExt();
    SaveRecord(&CXFileIO::m_pXFileIOGameEquip);
    if (owned) Sound(57);
}

} // namespace minishop_buy
