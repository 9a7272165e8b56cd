// The free-rewards page's saved values and record rules: offer amounts, the two video allowances, the
// booster pick, and each watched video's credit committed in one group with the quest record.
#pragma once

#include <cstdint>

class CXFileIO;
class CXFileIOOptionsExt;

namespace free_gems {

// Byte offsets in the options-extension record (entry k: iSaved at 16k, iCount at 16k + 8).
enum : int {
    OFS_GOLD_TIME = 64,        // entry 4 iSaved: last gold video
    OFS_GOLD_COUNT = 104,      // entry 6 iCount: gold videos watched
    OFS_GOLD_FIRST = 136,      // entry 8 iCount: 1 once the first gold video was watched
    OFS_GEMS_FIRST = 144,      // entry 9 iSaved: 1 once the first gems video was watched
    OFS_GEMS_COUNT = 264,      // entry 16 iCount: gems videos watched
    OFS_GEMS_TIME = 272,       // entry 17 iSaved: last gems video
    OFS_SPEED3X_OWNED = 528,   // entry 33 iSaved
    OFS_SPEED_OPTION = 544,    // entry 34 iSaved: selected game speed 0..2
    OFS_SPEED2X_OWNED = 560,   // entry 35 iSaved
    OFS_BOOSTER_TIME = 568,    // entry 35 iCount: last booster video
    OFS_SPEED3X_LEFT = 576,    // entry 36 iSaved: seconds of triple speed left
    OFS_BOOSTER_VIDEOS = 584,  // entry 36 iCount: booster videos left in the cycle
    OFS_SPEED2X_LEFT = 768,    // entry 48 iSaved: seconds of double speed left
    OFS_SPEED2X_TIME = 776,    // entry 48 iCount: last 2X video
    OFS_SPEED2X_VIDEOS = 792,  // entry 49 iCount: 2X videos left in the cycle
    OFS_SWITCH = 800,          // entry 50 iSaved: the page's alert switch
};

constexpr int c_iGoldPeriod = 480, c_iGemsPeriod = 720;
constexpr int c_iAllowanceGap = 1800, c_iAllowanceCycle = 7200;
constexpr int c_iSpeedSeconds = 600;

// The booster offer's prizes (factory lobby entries); the first three come most often.
constexpr int c_iBoosterCount = 14;
constexpr int c_iBoosterTable[c_iBoosterCount] = {259, 261, 263, 265, 278, 271, 272, 269, 270, 273, 274, 275, 276, 277};

// A video allowance: two videos a cycle at least 30 minutes apart, the next cycle two hours after the second.
struct XAllowance {
    int iTime; // last video's time
    int iLeft; // videos left in the cycle
};
constexpr XAllowance c_XSpeed2X{OFS_SPEED2X_TIME, OFS_SPEED2X_VIDEOS};
constexpr XAllowance c_XBooster{OFS_BOOSTER_TIME, OFS_BOOSTER_VIDEOS};

int GoldAmount(const CXFileIOOptionsExt& ext);
int GemsAmount(const CXFileIOOptionsExt& ext);
// Double or triple speed owned for good.
bool IsSpeedOwned(const CXFileIOOptionsExt& ext);

// A new cycle of two videos once the last one is two hours old; true when it refilled (the caller saves).
bool RefillAllowance(CXFileIOOptionsExt& ext, XAllowance a);
// The cool-down of the allowance: its length (1800 with videos left, else 7200) and the seconds left (0 ready).
int AllowanceLength(const CXFileIOOptionsExt& ext, XAllowance a);
int AllowanceRemain(const CXFileIOOptionsExt& ext, XAllowance a);
// A watched video: its time, and one video less (none left when it was the last or below).
void CountAllowance(CXFileIOOptionsExt& ext, XAllowance a, int64_t now);

// The booster id: r = rand() % 100, then a second draw picks the index among the first 3, 6, 9, 12 or 14.
int PickBooster();
// The factory table index of a booster id.
int FactoryIndex(int booster);

// Credits of watched videos. Each changes the records and commits them in one group together with the
// quest record (the caller has already counted the quests in memory).
// Gold (kind 0) and gems (kind 1): the cool-down and counters, and the reward left pending in the
// rewards window, which grants it when collected.
void CreditCurrency(CXFileIO& io, int kind, int64_t amount, int64_t now);
// Double speed: 600 seconds more and speed 1 selected.
void CreditSpeed2X(CXFileIO& io, int64_t now);
// A booster: its factory entry owned with one more charge (booster 0 gives nothing); the allowance counts.
void CreditBooster(CXFileIO& io, int booster, int64_t now);

} // namespace free_gems
