// Puts pending gifts straight into the gift record's free slots, so they are saved with whatever
// granted them.
#pragma once

#include <vector>

struct XGameIO;
struct XGameUIGift;
class CXFileIOGameGift;

// Copies every gift of the list not yet stored into a free slot (marked new) and marks it stored; when
// the slots cannot hold them all, adds every such gift to its currency in the game record instead.
// Answers the number of gifts handled. Nothing is saved.
int StoreGiftsInRecord(std::vector<XGameUIGift*>& gifts, CXFileIOGameGift& record, XGameIO& game);
