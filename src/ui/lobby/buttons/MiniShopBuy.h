// The buy-or-raise action's shared state and steps: the start values, shortages, reports and the finish.
#pragma once

#include <cstdint>

class CXGameUIBattleMiniShop;
class CXGameUIScene;
class CXGameUIStage;
struct XGameIO;
struct XEquipEntry;

namespace minishop_buy {

// One press: the balances and progress taken once, the prices the rules charge, and what they touch.
struct XBuy {
    CXGameUIBattleMiniShop& b; // the pressed button
    CXGameUIScene& scene;
    CXGameUIStage* stage;
    XGameIO& game;
    int s;          // the selected id
    int page;       // the power-up window's page, 0 the main page
    int touchPress; // 0 when a hint, not a touch, pressed
    int64_t G, D;   // gems and gold at the start
    int64_t P;      // campaign progress
    int mode;
    bool paused;
    int64_t gems = 0, gold = 0; // the prices charged
};

// The shop opened on the gem (1) or gold (2) tab with the shortage sound.
void Shortage(int tab);
// Request 94 with a key and a value (the client drops it after marking its state record).
void Report(int key, int64_t value);
// Gold (key 10), then gems (key 12) as the record holds them.
void ReportCurrencies(const XGameIO& game);
// The purchase line every lobby purchase logs: the selected id, the power-up page (0 the main one) and the
// gold and gems it took.
void LogPurchase(int id, int page, int64_t gold, int64_t gems);
// The balances written from the start values, the game and extended records saved, the sound of the
// currency paid and the currency reports.
void Finish(XBuy& x, bool reports = true);
// The stage's level-up effect: counter 1, the rise flag, the pending word.
void Effect(CXGameUIStage* stage, int rise);
bool TutorialFlag(const XBuy& x);
bool EffectRunning(const XBuy& x);
// The rounded gem price of a v taken whole: limited to [minimum, 6000], then down to 10s or 100s.
int64_t RoundedPrice(float v, int64_t minimum);

void BuyTool(XBuy& x);
void BuyBattleShipPart(XBuy& x);
void BuyFactoryItem(XBuy& x);
void BuyDefenceItem(XBuy& x);
void BuySuit(XBuy& x);
void BuyCostume(XBuy& x);
void BuyMechanic(XBuy& x);
// Non-zero: suit u must be unlocked before it can be taken.
int SuitUnlock(int u);
// The first int of an equipment entry's word at a byte (16 the wearer, 20 its slot, 24 the unlock word).
int32_t& EquipWord(XEquipEntry& e, int byte);
// The level cap of battleship part b (223 + b); part 16 (239) takes the panel's cap.
int64_t BaseLevelCap(int b);

} // namespace minishop_buy
