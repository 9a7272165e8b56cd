// The free-rewards page's record rules: amounts, allowances, the booster pick and the credits.
#include "ui/lobby/shop/CXGameUIShop_FreeGems.h"

#include "platform/Log.h"
#include "state/CXFileIO.h"
#include "ui/lobby/CXGameUINPCManager.h"
#include "ui/lobby/windows/RewardGrant.h"

#include <algorithm>
#include <cstdlib>

namespace free_gems {
namespace {

CXFileIOOptionsExt* Ext(CXFileIO& io) {
    return io.m_pXFileIOOptionsExt ? io.m_pXFileIOOptionsExt->m_pClass : nullptr;
}

// Index ranges of the booster pick by r = rand() % 100: below 80 the first 3, ... 99 all 14.
struct XBoosterOdds {
    // Exclusive upper bound for r. The rows must rise and end at 100, because the first row above
    // r wins.
    int iBelow;
    int iChoices;
};
// The first three prizes are in every range, so together they come up in about 88 of 100 picks: 80
// + 5 + 2 + 0.75 + 0.2.
constexpr XBoosterOdds c_XBoosterOdds[] = {{80, 3}, {90, 6}, {96, 9}, {99, 12}, {100, 14}};

} // namespace

// The first video pays 3000. With one counted the offer is 104, and it grows by 4 a video until it
// stays at 2000 from 475 videos on.
int GoldAmount(const CXFileIOOptionsExt& ext) {
    if (ext.Word(OFS_GOLD_FIRST) == 0) return 3000;
    const float count = static_cast<float>(ext.Word(OFS_GOLD_COUNT));
    return static_cast<int>(std::min(100.0f + 4.0f * count, 2000.0f));
}

// The first video pays 30, then 3, 5, 7 and so on; from 10 counted videos the sum passes 20 and is
// cut to it.
int GemsAmount(const CXFileIOOptionsExt& ext) {
    if (ext.Word(OFS_GEMS_FIRST) == 0) return 30;
    const int64_t amount = 1 + 2 * ext.Word(OFS_GEMS_COUNT);
    return static_cast<int>(std::min<int64_t>(amount, 20));
}

bool IsSpeedOwned(const CXFileIOOptionsExt& ext) {
    return ext.Word(OFS_SPEED2X_OWNED) != 0 || ext.Word(OFS_SPEED3X_OWNED) != 0;
}

bool RefillAllowance(CXFileIOOptionsExt& ext, XAllowance a) {
    // A cycle with a video left is not topped up, however old it is.
    if (ext.Word(a.iLeft) > 0) return false;
    if (CXGameUINPCManager::GetRemainTime(static_cast<int>(ext.Word(a.iTime)), c_iAllowanceCycle) != 0) return false;
    ext.Word(a.iLeft) = 2;
    return true;
}

int AllowanceLength(const CXFileIOOptionsExt& ext, XAllowance a) {
    return ext.Word(a.iLeft) < 1 ? c_iAllowanceCycle : c_iAllowanceGap;
}

int AllowanceRemain(const CXFileIOOptionsExt& ext, XAllowance a) {
    return CXGameUINPCManager::GetRemainTime(static_cast<int>(ext.Word(a.iTime)), AllowanceLength(ext, a));
}

void CountAllowance(CXFileIOOptionsExt& ext, XAllowance a, int64_t now) {
    ext.Word(a.iTime) = now;
    int64_t& left = ext.Word(a.iLeft);
    // Goes from 2 to 1 to 0 and turns a negative count into 0. The new count also picks the next
    // wait through AllowanceLength.
    left = left < 2 ? 0 : left - 1;
}

int PickBooster() {
    const int r = std::rand() % 100;
    int choices = c_iBoosterCount;
    for (const XBoosterOdds& o : c_XBoosterOdds)
        if (r < o.iBelow) {
            choices = o.iChoices;
            break;
        }
    return c_iBoosterTable[std::rand() % choices];
}

int FactoryIndex(int booster) {
    // Keeps the index within 0 to 127: 259 gives 0, 278 gives 19, and ids above 386 give 127.
    // Booster 0 would share index 0 with 259, which is why CreditBooster tests for 0 first.
    return booster < 259 ? 0 : std::min(booster, 386) - 259;
}

void CreditCurrency(CXFileIO& io, int kind, int64_t amount, int64_t now) {
    CXFileIOOptionsExt* ext = Ext(io);
    // Without the record nothing is changed and no reward is left pending.
    if (!ext) return;
    if (kind == 0) {
        ext->Word(OFS_GOLD_TIME) = now;
        ++ext->Word(OFS_GOLD_COUNT);
        if (ext->Word(OFS_GOLD_FIRST) == 0) ext->Word(OFS_GOLD_FIRST) = 1;
    } else {
        ++ext->Word(OFS_GEMS_COUNT);
        ext->Word(OFS_GEMS_TIME) = now;
        if (ext->Word(OFS_GEMS_FIRST) == 0) ext->Word(OFS_GEMS_FIRST) = 1;
    }
    reward_grant::SavePending(io, kind, amount, {CXFileIO::SLOT_OPTIONSEXT, CXFileIO::SLOT_GAMEMENUQUEST});
}

void CreditSpeed2X(CXFileIO& io, int64_t now) {
    CXFileIOOptionsExt* ext = Ext(io);
    if (!ext) return;
    CountAllowance(*ext, c_XSpeed2X, now);
    // Added to what is left, not set: 120 seconds become 720.
    ext->Word(OFS_SPEED2X_LEFT) += c_iSpeedSeconds;
    ext->Word(OFS_SPEED_OPTION) = 1;
    io.OnSaveGroup({CXFileIO::SLOT_OPTIONSEXT, CXFileIO::SLOT_GAMEMENUQUEST});
}

void CreditBooster(CXFileIO& io, int booster, int64_t now) {
    CXFileIOOptionsExt* ext = Ext(io);
    if (!ext) return;
    // Counts before the prize is looked at, so a video without a booster uses up the allowance
    // too.
    CountAllowance(*ext, c_XBooster, now);
    if (booster != 0 && io.m_pXFileIOGame && io.m_pXFileIOGame->m_pClass) {
        XGameTableEntry& item = io.m_pXFileIOGame->m_pClass->m_XGameIO.XTableA[FactoryIndex(booster)];
        item.iKey = 1;
        item.fValue += 1;
    }
    io.OnSaveGroup({CXFileIO::SLOT_GAME, CXFileIO::SLOT_OPTIONSEXT, CXFileIO::SLOT_GAMEMENUQUEST});
}

} // namespace free_gems
