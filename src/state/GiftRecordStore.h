// Puts the gift list into the gift record's free slots, so the gifts are saved with whatever granted
// them; the gift window's store step and a pack's delivery share it.
#pragma once

#include <vector>

struct XGameIO;
struct XGameUIGift;
class CXFileIOGameGift;

// Copies every gift of the list that is in use and not stored yet into a free slot (marked new) and
// marks it stored. When the used slots and the list together pass the record's slots, nothing is
// stored: every such gift of gold, gems or stones is added to its currency in the game record at once
// (other currencies are dropped), and granted gets a copy of each, in list order, for its pop-up.
// Answers true in that case. Nothing is saved.
bool StoreGiftsInRecord(std::vector<XGameUIGift*>& gifts, CXFileIOGameGift& record, XGameIO& game,
                        std::vector<XGameUIGift>& granted);
