// One use of a battle item: its context and the steps that share it.
#pragma once

#include "state/XGameVSPlayer.h"
#include "ui/battle/ItemEffects.h"

#include <cstdint>
#include <cstring>

class CXGameUIItem;
class CXBox;

namespace item_use {

struct XUse {
    const item_fx::XSide& side;
    CXGameUIItem& item;
    int r1 = 0, r2 = 0;     // the first two random numbers of the frame (player side)
    CXBox* own = nullptr;   // the side's first base
    CXBox* foe = nullptr;   // the opponent's first base
    bool bCharged = false;  // a shield or freeze that the opponent's counter item charged
    int iReached = 0;       // units the unit pass reached
};

// A side's battle record of a lobby item from 259 on: its charge counter and count (null outside).
struct XLobbyRecord {
    XGameBattleItem* pItem = nullptr;
    explicit operator bool() const { return pItem != nullptr; }
    int32_t& Charge() const { return pItem->bEnable; }
    int64_t Count() const { return pItem ? pItem->Count() : 0; }
    void SetCount(int64_t c) const {
        if (pItem) pItem->SetCount(c);
    }
    // One less, never below 0.
    void Spend() const { SetCount(Count() > 0 ? Count() - 1 : 0); }
};
XLobbyRecord LobbyRecord(int side, int id);
// The same for a defence item from 296 on.
XLobbyRecord DefenseRecord(int side, int id);
float EffectVolume();

// Placement, payment, unit and side effects; false when the use is not made (no accounting).
bool Use(CXGameUIItem& item, const item_fx::XSide& side, int r1, int r2);
void PlaceDefense(XUse& u);
bool RunSideEffect(XUse& u);

} // namespace item_use
