/*
 * Backs the gift window with title lookup, list length, touch scrolling and the receive-all grant.
 * Scroll keeps its state in the caller's XListScroll and passes this list's numbers to
 * list_scroll::Scroll, with ScrollRows giving the length it works with. ReceiveAll changes the
 * loaded records in memory first and saves them together at the end.
 */
#include "ui/lobby/windows/GiftWindowRules.h"

#include "ui/lobby/windows/ListScroll.h"

#include "platform/Log.h"
#include "shell/CXMouse.h"
#include "state/CXFileIO.h"
#include "state/SaturatingAdd.h"

#include <algorithm>
#include <cmath>

namespace gift_window {
namespace {

// The row step is the same 102 that RowY in the header uses, so rows and scroll limits move
// together only if both change.
constexpr float c_fRowStep = 102, c_fTop = 200, c_fDragSpeed = 2.5f;
const PVRTVec2 c_vListAt(160, 205), c_vListSize(976, 380);

} // namespace

int TitleLine(int source) {
    static const int kLines[12] = {15, 72, 73, 74, 52, 16, 19, 20, 23, 46, 16, 47};
    return source >= 0 && source < 12 ? kLines[source] : -1;
}

int ScrollRows(int used) {
    // Three is the shortest length whose lower stop is not above zero: -2 * 102 + 200 = -4. Two
    // rows would give 98, and the spring-back would push the offset up and down every other frame.
    return used == 0 ? CXGameUIScene::c_iGiftSlots : std::max(used, 3);
}

int64_t& ReviewCounter(CXFileIOOptions& options) {
    return options.iValue88[3]; // file bytes 112..119
}

void Scroll(CXGameUIScene::XListScroll& s, const CXMouse& mouse, int rows) {
    // A one-point move gives a speed of 1.65, under the 2.5 dead zone, and shifts nothing; two
    // points give 3.3 and do.
    static const list_scroll::XListScrollRule c_XRule{PVRTVec4(c_vListAt.x, c_vListAt.y, c_vListSize.x, c_vListSize.y),
                                                     1.65f, c_fDragSpeed, c_fRowStep, c_fTop, false};
    list_scroll::Scroll(s, mouse, rows, c_XRule);
}

bool ReceiveAll(CXFileIO& io) {
    if (!io.m_pXFileIOGameGift || !io.m_pXFileIOGame) return false;
    CXFileIOGameGift& record = *io.m_pXFileIOGameGift->m_pClass;
    XGameIO& game = io.m_pXFileIOGame->m_pClass->m_XGameIO;
    const int64_t oldGold = game.fGold, oldGems = game.fGems, oldStone = game.fStone;
    bool any = false;
    for (XGameGiftSlot& slot : record.m_XSlots) {
        if (!slot.bUsed) continue;
        any = true;
        slot.bUsed = slot.bNew = 0;
        int64_t* currency = slot.iCurrency == 0   ? &game.fGold
                            : slot.iCurrency == 1 ? &game.fGems
                            : slot.iCurrency == 2 ? &game.fStone
                                                  : nullptr;
        if (currency) *currency = SaturatingAdd(*currency, slot.fAmount);
    }
    // A used slot counts even when its currency is dropped, so its freeing still gets saved.
    if (!any) return false;
    io.OnSaveGroup({CXFileIO::SLOT_GAME, CXFileIO::SLOT_GAMEEXT, CXFileIO::SLOT_GAMEEQUIP, CXFileIO::SLOT_GAMEGIFT});
    plat::Log("ReceiveAll: gold +%lld, gems +%lld, stones +%lld", static_cast<long long>(game.fGold - oldGold),
              static_cast<long long>(game.fGems - oldGems), static_cast<long long>(game.fStone - oldStone));
    return true;
}

} // namespace gift_window
