/*
 * Carries one reward from the moment its source is spent until the player collects it. SavePending
 * writes it into the gift record's book, GetPending reads it back, also after a restart, and
 * Collect pays it out and empties the book. Both writers change the records in memory first and
 * then save them with a single OnSaveGroup call, so payment and clearing belong to the same
 * commit.
 */
#include "ui/lobby/windows/RewardGrant.h"

#include "state/CXFileIO.h"
#include "state/SaturatingAdd.h"

#include <vector>

namespace reward_grant {
namespace {

int64_t* Currency(CXFileIO& io, int kind) {
    if (!io.m_pXFileIOGame || !io.m_pXFileIOGame->m_pClass) return nullptr;
    XGameIO& game = io.m_pXFileIOGame->m_pClass->m_XGameIO;
    switch (kind) {
    case 0: return &game.fGold;
    case 1: return &game.fGems;
    case 2: return &game.fStone;
    default: return nullptr;
    }
}

XGameGiftBook* Book(const CXFileIO& io) {
    return io.m_pXFileIOGameGift && io.m_pXFileIOGameGift->m_pClass ? &io.m_pXFileIOGameGift->m_pClass->m_XBook
                                                                      : nullptr;
}

// A block written for the first time starts the daily claim counter at the day counter: days before
// this layout were claimed under the old one.
void Validate(const CXFileIO& io, XGameGiftBook& book) {
    // Any value other than 1 counts as unwritten; once it is 1 the claim counter is never started
    // again here.
    if (book.bValid == 1) return;
    book.bValid = 1;
    book.fDailyClaimed = io.m_pXFileIOOptionsExt && io.m_pXFileIOOptionsExt->m_pClass
                             ? io.m_pXFileIOOptionsExt->m_pClass->Word(CXFileIOOptionsExt::OFS_DAILY_COUNT)
                             : 0;
}

} // namespace

bool SavePending(CXFileIO& io, int kind, int64_t amount, std::initializer_list<int32_t> sourceSlots) {
    XGameGiftBook* book = Book(io);
    if (!book) return false;
    // This has to come before the save, as GetPending ignores a book that is not marked valid.
    Validate(io, *book);
    // The book holds a single reward, so a second call replaces one still waiting.
    book->bRewardOpen = 1;
    book->iRewardKind = kind;
    book->fRewardAmount = amount;
    std::vector<int32_t> slots(sourceSlots);
    slots.push_back(CXFileIO::SLOT_GAMEGIFT);
    io.OnSaveGroup(slots);
    return true;
}

bool GetPending(const CXFileIO& io, int& kind, int64_t& amount) {
    const XGameGiftBook* book = Book(io);
    // The valid mark is checked first, so the fields of an unwritten book are not taken for a
    // reward. kind and amount stay untouched on false.
    if (!book || book->bValid != 1 || book->bRewardOpen == 0) return false;
    kind = book->iRewardKind;
    amount = book->fRewardAmount;
    return true;
}

int64_t Collect(CXFileIO& io, int kind, int64_t amount) {
    XGameGiftBook* book = Book(io);
    int64_t* currency = Currency(io, kind);
    // Kinds without a currency answer 0 here, which does not mean an empty balance.
    const int64_t before = currency ? *currency : 0;
    // The grant uses the kind and amount passed in, not those stored in the book.
    if (currency) *currency = SaturatingAdd(*currency, amount);
    if (book) {
        Validate(io, *book);
        book->bRewardOpen = 0;
        book->iRewardKind = 0;
        book->fRewardAmount = 0;
    }
    // The gift record is saved for every kind, because the book was cleared even if no currency
    // changed. Gems add the game record; stones add the game and equipment records.
    std::vector<int32_t> slots{CXFileIO::SLOT_GAMEGIFT};
    if (currency) slots.push_back(CXFileIO::SLOT_GAME);
    if (kind == 2) slots.push_back(CXFileIO::SLOT_GAMEEQUIP);
    io.OnSaveGroup(slots);
    return before;
}

} // namespace reward_grant
